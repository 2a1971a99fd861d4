// Dragging a row of the rate list: inside the list it moves the pair, on a
// chart or an order window it gives the pair to that window.
#include <QFrame>
#include <QHeaderView>
#include <QMouseEvent>

#include "rates/RateListRowDrag.h"
#include "rates/RateListViewCtr.h"
#include "core/settings/MarketCondition.h"
#include "rates/RateListTableModel.h"
#include "rates/RatePairDrag.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/widgets/TextStepperViewForOrderSetting.h"
#include "ui/theme/ThemeUtils.h"

RateListRowDrag::~RateListRowDrag()
{
    // The floating row's field belongs to the drag table once a drag has
    // shown it; until then it is ours alone.
    if (m_draggedTextStepperView && !m_draggedTextStepperView->parent())
        delete m_draggedTextStepperView;
}

void RateListRowDrag::reset()
{
    m_draggedRowIndex = -1;
    m_movedIntoRowIndex = -1;
    m_draggedTextStepperView = newDraggedStepper();
}

TextStepperViewForOrderSetting *RateListRowDrag::newDraggedStepper()
{
    auto *stepper = new TextStepperViewForOrderSetting;
    stepper->setEnabled(false);
    return stepper;
}

void RateListRowDrag::setColumnDisplayForDragView()
{
    const RateListViewCtr::Controls &ui = m_screen.controls();
    // The drag row shows the list's columns in their order and widths.
    const int width = m_screen.columns().columnBinding()->copyTo(ui.idTableDragView->horizontalHeader());
    const int height = tableRowHeight();
    ui.idTableDragView->verticalHeader()->setDefaultSectionSize(height);
    ui.dragView->resize(width, height);
    ui.idTableDragView->setGeometry(0, 0, width, height);
    if (m_draggedTextStepperView)
        m_draggedTextStepperView->setVisible(!ui.mnItemHideLot->isChecked());
}

void RateListRowDrag::onMouseDownInRow(int row, const QPoint &windowPoint)
{
    Q_UNUSED(windowPoint)
    m_draggedRowIndex = row < m_screen.dataList().size() ? row : -1;
    if (m_draggedRowIndex < 0)
        return;
    setColumnDisplayForDragView();
    const RateListViewCtr::Controls &ui = m_screen.controls();
    auto *dragModel = static_cast<RateListTableModel *>(ui.idTableDragView->model());
    // The drag row: the dragged row alone, its lot shown in a copy of the field.
    dragModel->setRows(QList<RateListViewCtr::Row>{m_screen.dataList().at(row)});
    if (TextStepperViewForOrderSetting *stepper = m_screen.stepperAt(row)) {
        const QModelIndex lot =
            dragModel->index(0, int(RateListViewCtr::columnIdentifiers().indexOf(QStringLiteral("lot"))));
        if (ui.idTableDragView->indexWidget(lot) != m_draggedTextStepperView) {
            // A drag of another row took the previous row out of the drag
            // table, and the table deletes the stepper it held with it: the
            // new row gets a stepper of its own.
            if (!m_draggedTextStepperView || m_draggedTextStepperView->parent())
                m_draggedTextStepperView = newDraggedStepper();
            ui.idTableDragView->setIndexWidget(lot, m_draggedTextStepperView);
        }
        m_draggedTextStepperView->setValue(stepper->value());
    }
}

void RateListRowDrag::onMouseDragged(const QMouseEvent &event)
{
    const RateListViewCtr::Controls &ui = m_screen.controls();
    if (m_draggedRowIndex < 0)
        return;
    const QPoint viewportPoint = event.position().toPoint();
    const QPoint inContent = ui.idTableView->viewport()->mapTo(ui.contentView, viewportPoint);
    if (ui.dragView->isHidden()) {
        ui.dragView->show();
        ui.dragView->raise();
        ui.idTableDragView->viewport()->update();
    }
    ui.dragView->move(inContent.x(), inContent.y() - ui.dragView->height());
    const int under = ui.idTableView->rowAtPoint(viewportPoint);
    if (under != m_movedIntoRowIndex) {
        m_movedIntoRowIndex = under;
        ui.idTableView->viewport()->update();
    }
    const QPoint global = event.globalPosition().toPoint();
    const QPoint topLeft(global.x(), global.y() - ui.dragView->height());
    RatePairDrag &drag = RatePairDrag::dragWindowFor(RatePairDrag::RateList);
    if (!drag.isVisible())
        drag.show(ui.dragView->grab(), m_screen.window(), topLeft);
    drag.moveTo(topLeft);
}

void RateListRowDrag::endDrag()
{
    const RateListViewCtr::Controls &ui = m_screen.controls();
    m_draggedRowIndex = -1;
    m_movedIntoRowIndex = -1;
    ui.dragView->hide();
    ui.idTableView->viewport()->update();
}

void RateListRowDrag::onMouseUpInRow(int row, const QPoint &windowPoint)
{
    if (m_draggedRowIndex < 0 || m_draggedRowIndex >= m_screen.dataList().size()) {
        endDrag();
        return;
    }
    const qint64 dragged = m_draggedRowIndex;
    const QString pairText = m_screen.dataList().at(int(dragged))->currpairText.value_or(QString());
    const QPoint global = m_screen.window()->mapToGlobal(windowPoint);
    const RatePairDrag::Drop drop = RatePairDrag::findDropTarget(&m_screen, global);
    PairRecords reordered;
    bool reorder = false;
    if (drop.inside && row >= 0) {
        // The pair of the dragged row moves to the release row.
        PairRecordPtr moved;
        for (const PairRecordPtr &pair : std::as_const(m_screen.dataDisplay()))
            if (pair && pair->symbolCode == m_screen.dataList().at(int(dragged))->symbolCode)
                moved = pair;
        reordered = m_screen.dataDisplay();
        if (moved) {
            reordered.removeOne(moved);
            // The release row counts the shown rows; the pair goes before the
            // pair that row shows (or last).
            const int target = std::min<int>(row, int(m_screen.dataList().size()) - 1);
            PairRecordPtr before;
            for (const PairRecordPtr &pair : std::as_const(m_screen.dataDisplay()))
                if (pair && target >= 0 && pair->symbolCode == m_screen.dataList().at(target)->symbolCode)
                    before = pair;
            qsizetype at = before && before != moved ? reordered.indexOf(before) : -1;
            if (at >= 0 && target > dragged)
                ++at; // moving down: after the pair now at the release row
            if (before == moved)
                at = m_screen.dataDisplay().indexOf(moved);
            if (at < 0 || at > reordered.size())
                at = reordered.size();
            reordered.insert(at, moved);
            reorder = true;
        }
    }
    endDrag();
    if (reorder)
        m_screen.finishSetVisibleCurrPairs(reordered, PairRecords());
    else if (!drop.inside)
        RatePairDrag::dropOnTarget(drop, pairText);
    RatePairDrag::dragWindowFor(RatePairDrag::RateList).close();
}
