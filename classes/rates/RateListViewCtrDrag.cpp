// Dragging a row of the rate list: inside the list it moves the pair, on a
// chart or an order window it gives the pair to that window.
#include <QFrame>
#include <QHeaderView>
#include <QMouseEvent>

#include "rates/RateListViewCtr.h"
#include "core/settings/MarketCondition.h"
#include "rates/RateListTableModel.h"
#include "rates/RatePairDrag.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/widgets/TextStepperViewForOrderSetting.h"
#include "ui/theme/ThemeUtils.h"

bool RateListViewCtr::myCurrencyPairSettingContainsSymbolText(const QString &symbolText)
{
    return RatePairDrag::myCurrencyPairSettingContainsSymbolText(symbolText);
}

void RateListViewCtr::setColumnDisplayForDragView()
{
    // The drag row shows the list's columns in their order and widths.
    const int width = m_columns->copyTo(m_controls.idTableDragView->horizontalHeader());
    const int height = tableRowHeight();
    m_controls.idTableDragView->verticalHeader()->setDefaultSectionSize(height);
    m_controls.dragView->resize(width, height);
    m_controls.idTableDragView->setGeometry(0, 0, width, height);
    if (m_draggedTextStepperView)
        m_draggedTextStepperView->setVisible(!m_controls.mnItemHideLot->isChecked());
}

void RateListViewCtr::onMouseDownInRow(int row, const QPoint &windowPoint)
{
    Q_UNUSED(windowPoint)
    m_draggedRowIndex = row < m_dataList.size() ? row : -1;
    if (m_draggedRowIndex < 0)
        return;
    setColumnDisplayForDragView();
    // The drag row: the dragged row alone, its lot shown in a copy of the field.
    m_dragModel->setRows(QList<Row>{m_dataList.at(row)});
    if (TextStepperViewForOrderSetting *stepper = stepperAt(row)) {
        const QModelIndex lot = m_dragModel->index(0, int(columnIdentifiers().indexOf(QStringLiteral("lot"))));
        if (m_controls.idTableDragView->indexWidget(lot) != m_draggedTextStepperView) {
            // A drag of another row took the previous row out of the drag
            // table, and the table deletes the stepper it held with it: the
            // new row gets a stepper of its own.
            if (!m_draggedTextStepperView || m_draggedTextStepperView->parent())
                m_draggedTextStepperView = newDraggedStepper();
            m_controls.idTableDragView->setIndexWidget(lot, m_draggedTextStepperView);
        }
        m_draggedTextStepperView->setValue(stepper->value());
    }
}

void RateListViewCtr::onMouseDragged(const QMouseEvent &event)
{
    if (m_draggedRowIndex < 0)
        return;
    const QPoint viewportPoint = event.position().toPoint();
    const QPoint inContent = m_controls.idTableView->viewport()->mapTo(m_controls.contentView, viewportPoint);
    if (m_controls.dragView->isHidden()) {
        m_controls.dragView->show();
        m_controls.dragView->raise();
        m_controls.idTableDragView->viewport()->update();
    }
    m_controls.dragView->move(inContent.x(), inContent.y() - m_controls.dragView->height());
    const int under = m_controls.idTableView->rowAtPoint(viewportPoint);
    if (under != m_movedIntoRowIndex) {
        m_movedIntoRowIndex = under;
        m_controls.idTableView->viewport()->update();
    }
    const QPoint global = event.globalPosition().toPoint();
    const QPoint topLeft(global.x(), global.y() - m_controls.dragView->height());
    RatePairDrag &drag = RatePairDrag::dragWindowFor(RatePairDrag::RateList);
    if (!drag.isVisible())
        drag.show(m_controls.dragView->grab(), window(), topLeft);
    drag.moveTo(topLeft);
}

void RateListViewCtr::endDrag()
{
    m_draggedRowIndex = -1;
    m_movedIntoRowIndex = -1;
    m_controls.dragView->hide();
    m_controls.idTableView->viewport()->update();
}

void RateListViewCtr::onMouseUpInRow(int row, const QPoint &windowPoint)
{
    if (m_draggedRowIndex < 0 || m_draggedRowIndex >= m_dataList.size()) {
        endDrag();
        return;
    }
    const qint64 dragged = m_draggedRowIndex;
    const QString pairText = m_dataList.at(int(dragged))->currpairText.value_or(QString());
    const QPoint global = window()->mapToGlobal(windowPoint);
    const RatePairDrag::Drop drop = RatePairDrag::findDropTarget(this, global);
    PairRecords reordered;
    bool reorder = false;
    if (drop.inside && row >= 0) {
        // The pair of the dragged row moves to the release row.
        PairRecordPtr moved;
        for (const PairRecordPtr &pair : std::as_const(m_dataDisplay))
            if (pair && pair->symbolCode == m_dataList.at(int(dragged))->symbolCode)
                moved = pair;
        reordered = m_dataDisplay;
        if (moved) {
            reordered.removeOne(moved);
            // The release row counts the shown rows; the pair goes before the
            // pair that row shows (or last).
            const int target = std::min<int>(row, int(m_dataList.size()) - 1);
            PairRecordPtr before;
            for (const PairRecordPtr &pair : std::as_const(m_dataDisplay))
                if (pair && target >= 0 && pair->symbolCode == m_dataList.at(target)->symbolCode)
                    before = pair;
            qsizetype at = before && before != moved ? reordered.indexOf(before) : -1;
            if (at >= 0 && target > dragged)
                ++at; // moving down: after the pair now at the release row
            if (before == moved)
                at = m_dataDisplay.indexOf(moved);
            if (at < 0 || at > reordered.size())
                at = reordered.size();
            reordered.insert(at, moved);
            reorder = true;
        }
    }
    endDrag();
    if (reorder)
        finishSetVisibleCurrPairs(reordered, PairRecords());
    else if (!drop.inside)
        RatePairDrag::dropOnTarget(drop, pairText);
    RatePairDrag::dragWindowFor(RatePairDrag::RateList).close();
}
