#pragma once
// Dragging a row of the rate list: a press outside the price and lot cells
// picks the row, a drag shows it floating (a one-row table with the list's
// columns, its lot in a disabled copy of the field) and marks the row under
// the pointer; the release moves the pair to the release row inside the
// list, or gives it to a chart or an order window under the pointer
// (rates/RatePairDrag.h). One of the screen's collaborators
// (RateListViewCtr::rowDrag()), made with it and living as long as it; it
// owns the drag's state and the floating row's lot field and reaches the
// screen through its public face. GUI thread.
#include <QPointer>

class QMouseEvent;
class QPoint;
class RateListViewCtr;
class TextStepperViewForOrderSetting;

class RateListRowDrag final
{
public:
    explicit RateListRowDrag(RateListViewCtr &screen)
        : m_screen(screen)
    {
    }
    ~RateListRowDrag();
    RateListRowDrag(const RateListRowDrag &) = delete;
    RateListRowDrag &operator=(const RateListRowDrag &) = delete;

    // No drag, and the floating row's lot field made (at the set-up).
    void reset();

    void onMouseDownInRow(int row, const QPoint &windowPoint);
    void onMouseDragged(const QMouseEvent &event);
    void onMouseUpInRow(int row, const QPoint &windowPoint);
    // The floating row shows the list's columns in their order and widths.
    void setColumnDisplayForDragView();

    // The dragged row and the row under the pointer (-1: none).
    qint64 draggedRowIndex() const { return m_draggedRowIndex; }
    qint64 movedIntoRowIndex() const { return m_movedIntoRowIndex; }

private:
    void endDrag();
    static TextStepperViewForOrderSetting *newDraggedStepper();

    RateListViewCtr &m_screen;
    qint64 m_draggedRowIndex = -1;
    qint64 m_movedIntoRowIndex = -1;
    QPointer<TextStepperViewForOrderSetting> m_draggedTextStepperView;
};
