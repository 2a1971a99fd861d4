// Dragging a cell of the rate panel: inside the panel it moves the pair to
// the place of the cell under the pointer, on a chart or an order window it
// gives the pair to that window.
#include <algorithm>

#include "rates/RatePanelViewCtr.h"
#include "WebService/MarketConditionLookup.h"
#include "core/settings/MarketCondition.h"
#include "rates/RatePairDrag.h"
#include "rates/RatePanelFlippedView.h"
#include "rates/RatePanelViewCellModel.h"

bool RatePanelViewCtr::myCurrencyPairSettingContainsSymbolText(const QString &symbolText)
{
    return RatePairDrag::myCurrencyPairSettingContainsSymbolText(symbolText);
}

void RatePanelViewCtr::didCell(MyCellView *cell, const QPointF &startDraggingAtPoint)
{
    if (!cell)
        return;
    m_cellDragging = cell;
    m_cellDraggingId = int(cellViews().indexOf(cell));

    // The floating copy: the cell as it looks now, with the panel's setting.
    {
        MyCellView copy;
        copy.setAttribute(Qt::WA_DontShowOnScreen);
        copy.setGeometry(QRect(QPoint(0, 0), cell->size()));
        copy.setSetting(m_setting);
        copy.setData(cell->data());
        copy.show(); // its parts are drawn only once shown
        copy.refresh();
        QWidget *parentWindow = cell->window();
        RatePairDrag::dragWindowFor(RatePairDrag::RatePanel)
            .show(copy.grab(), parentWindow, parentWindow->mapToGlobal(startDraggingAtPoint.toPoint()));
    }
    // In front of the other cells while it moves.
    cell->raise();
}

void RatePanelViewCtr::onCellDraggingAtPoint(const QPointF &point)
{
    if (!m_cellDragging)
        return;
    RatePairDrag::dragWindowFor(RatePairDrag::RatePanel)
        .moveTo(m_cellDragging->window()->mapToGlobal(point.toPoint()));
}

void RatePanelViewCtr::didCellStopDraggingAtPoint(const QPointF &point)
{
    RatePairDrag &dragWindow = RatePairDrag::dragWindowFor(RatePairDrag::RatePanel);
    if (!m_cellDragging) {
        // A cell that went away during its drag (the pairs were rebuilt)
        // leaves nothing floating behind.
        if (m_cellDraggingId >= 0) {
            m_cellDraggingId = -1;
            dragWindow.close();
        }
        return;
    }
    MyCellView *dragged = m_cellDragging;
    const QString pairText = dragged->data() ? dragged->data()->symbolText : QString();
    QWidget *own = window();
    const RatePairDrag::Drop drop = RatePairDrag::findDropTarget(this, own->mapToGlobal(point.toPoint()));

    // The cell under the release point, the dragged one aside.
    const QList<MyCellView *> cells = cellViews();
    const qsizetype n = cells.size();
    const QPointF inContainer = m_container->mapFrom(own, point);
    qsizetype f = -1;
    for (qsizetype i = 0; i < n; ++i)
        if (cells[i] != dragged && QRectF(cells[i]->geometry()).contains(inContainer))
            f = i;
    // The dragged cell is the last one now. Moving the cells from k on
    // behind it puts it in the target's place, or back in its own (k = d).
    const qsizetype d = std::clamp<qsizetype>(m_cellDraggingId, 0, n);
    qsizetype k = d;
    if (drop.inside && f >= 0)
        k = f >= d ? f + 1 : f;
    for (qsizetype i = k; i < n; ++i)
        if (cells[i] != dragged)
            cells[i]->raise();
    takeOrderOfCells();

    m_cellDragging = nullptr;
    m_cellDraggingId = -1;
    placeCellsOnGrid(getPanelInformationWidthNumberOfCells(int(n)), cellViews());
    if (!drop.inside)
        RatePairDrag::dropOnTarget(drop, pairText);
    dragWindow.close();
}

void RatePanelViewCtr::takeOrderOfCells()
{
    const QList<MyCellView *> cells = cellViews();
    QStringList texts;
    for (MyCellView *cell : cells)
        texts.append(cell->data() ? cell->data()->symbolText : QString());

    // The models, newest first, in the cells' order.
    {
        QList<std::shared_ptr<RatePanelViewCellModel>> reordered;
        QList<std::shared_ptr<RatePanelViewCellModel>> rest = m_listOfCells;
        for (const QString &text : std::as_const(texts))
            for (qsizetype i = 0; i < rest.size(); ++i)
                if (rest[i] && rest[i]->symbolText == text) {
                    reordered.append(rest.takeAt(i));
                    break;
                }
        m_listOfCells = reordered + rest;
    }

    // The pairs of the cells in the cells' order. A pair that has no cell
    // (no rate has come for it yet) keeps its place in the list; the shown
    // pairs fill the other places.
    if (!m_setting)
        return;
    RatePanelViewCtrSetting::PairList shown;
    for (const QString &text : std::as_const(texts)) {
        const OptionalText code = marketConditionLookup()->searchSymbolCodeFromText(text);
        std::shared_ptr<MarketCondition> pair = code ? getCurrencyPairInformationFromSymbolCode(*code) : nullptr;
        if (!pair)
            for (const auto &candidate : std::as_const(m_setting->listOfCurrencyPairs))
                if (candidate && candidate->symbolText == text) {
                    pair = candidate;
                    break;
                }
        if (pair && !shown.contains(pair))
            shown.append(pair);
    }
    RatePanelViewCtrSetting::PairList pairs = m_setting->listOfCurrencyPairs;
    qsizetype next = 0;
    for (auto &slot : pairs)
        if (next < shown.size() && shown.contains(slot))
            slot = shown[next++];
    m_setting->listOfCurrencyPairs = pairs;
}
