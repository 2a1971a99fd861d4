#pragma once
// The frame of one cell of a rate panel's grid: it holds the cell
// (RatePanelViewCell) over its whole bounds, passes the panel's model,
// setting and design changes on, runs the cell's layout pass when asked
// (refresh), and reports the presses, drags and releases that are not on the
// cell's price buttons or lot controls to its cell-view delegate (the panel).
// GUI thread.
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <memory>

class KeyLoopDelegate;
class MyCellView;
#include "rates/RatePanelColorTextField.h"
class RatePanelFlippedView;
class RatePanelViewCell;
class RatePanelViewCtrSetting;
class TextStepperViewDelegate;
struct RatePanelViewCellModel;

class MyCellViewDelegate
{
public:
    virtual ~MyCellViewDelegate() = default;
    // A drag begins: the cell's top-left corner in window coordinates.
    virtual void didCell(MyCellView *cell, const QPointF &startDraggingAtPoint) = 0;
    // The cell moved: its top-left corner in window coordinates.
    virtual void onCellDraggingAtPoint(const QPointF &point) = 0;
    // The button was released (also when no drag began).
    virtual void didCellStopDraggingAtPoint(const QPointF &point) = 0;
    // The cell view being dragged, or null.
    virtual MyCellView *cellDragging() const = 0;
};

class MyCellView : public QWidget
{
    Q_OBJECT
public:
    explicit MyCellView(QWidget *parent = nullptr);
    ~MyCellView() override;

    RatePanelViewCell *cell() const { return m_cell.get(); }
    void setData(const std::shared_ptr<RatePanelViewCellModel> &data);
    const std::shared_ptr<RatePanelViewCellModel> &data() const { return m_data; }
    // A new model of the same pair: shown like setData, and the header is
    // redrawn when the spread changed (or either spread is not a number).
    void updateCell(const std::shared_ptr<RatePanelViewCellModel> &data);
    void setLotDelegate(TextStepperViewDelegate *delegate);
    void setTabDelegate(KeyLoopDelegate *delegate);
    void setCellViewDelegate(MyCellViewDelegate *delegate) { m_cellViewDelegate = delegate; }
    RatePanelColorTextField *getLotView() const;
    void setSetting(const std::shared_ptr<RatePanelViewCtrSetting> &setting);
    void changeAnimationMethod();
    void applyDesignSetting();
    // The cell lays itself out for the frame's size.
    void refresh();
    // The panel's container (the buttons' key-screen question).
    void setRootView(RatePanelFlippedView *root);
    // Where the press grabbed the cell: x from its left edge, y from its top.
    QPointF pointDownOnCell() const { return m_pointDownOnCell; }
    // A point of the frame on one of the cell's controls (price buttons, lot
    // field, lot stepper).
    bool isOnControl(const QPointF &point) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The event's point in the coordinates of the frame's window.
    QPointF windowPointOf(const QMouseEvent &event) const;
    QPointF topLeftInWindow(const QPointF &windowPos) const;

    std::unique_ptr<RatePanelViewCell> m_cell;
    std::shared_ptr<RatePanelViewCellModel> m_data;
    QPointF m_pointDownOnCell;
    MyCellViewDelegate *m_cellViewDelegate = nullptr;
};
