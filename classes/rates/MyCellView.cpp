/*
 * Fills its frame with one cell's view, hands model, setting and design calls to that cell, and
 * turns mouse input into drag reports for the delegate. A press off the controls stores the grab
 * point and is announced through didCell; moves then count while the delegate's cellDragging()
 * names this widget. The frame moves in its parent's coordinates, while the delegate is told
 * window coordinates.
 */
#include "rates/MyCellView.h"

#include <QMouseEvent>

#include "rates/RatePanelBackgroundView.h"
#include "rates/RatePanelColorTextField.h"
#include "rates/RatePanelGeometry.h"
#include "rates/RatePanelViewCell.h"
#include "rates/RatePanelViewCellModel.h"

MyCellView::MyCellView(QWidget *parent)
    : QWidget(parent), m_cell(std::make_unique<RatePanelViewCell>())
{
    m_data = m_cell->data();
    m_cell->view()->setParent(this);
    m_cell->view()->setGeometry(rect());
    // Needed after setParent, which hides the widget it moves to a new parent.
    m_cell->view()->show();
}

MyCellView::~MyCellView()
{
    // The cell's root view is a child of this frame and goes with it.
    m_cell.reset();
}

void MyCellView::setData(const std::shared_ptr<RatePanelViewCellModel> &data)
{
    m_data = data;
    m_cell->setData(data);
}

void MyCellView::updateCell(const std::shared_ptr<RatePanelViewCellModel> &data)
{
    // Taken before setData, which overwrites m_data; afterwards there would be no earlier spread
    // to compare with.
    const std::shared_ptr<RatePanelViewCellModel> old = m_data;
    setData(data);
    // The same text reads the same number (a spread that reads none is
    // redrawn either way).
    if (old && data && old->spreadRate == data->spreadRate && !data->spreadRate.isEmpty()
        && RatePanelViewCellModel::numberOf(data->spreadRate))
        return;
    const std::optional<double> oldSpread = old ? RatePanelViewCellModel::numberOf(old->spreadRate) : std::nullopt;
    const std::optional<double> newSpread = data ? RatePanelViewCellModel::numberOf(data->spreadRate) : std::nullopt;
    // Numbers are compared, not texts: 0.3 becoming 0.30 causes no redraw, while a missing model
    // or unreadable spread on either side does.
    if (!oldSpread || !newSpread || *oldSpread != *newSpread)
        m_cell->redrawHeaderViewWhenSpreadChanged();
}

void MyCellView::setLotDelegate(TextStepperViewDelegate *delegate)
{
    m_cell->setLotDelegate(delegate);
}

void MyCellView::setTabDelegate(KeyLoopDelegate *delegate)
{
    m_cell->setTabDelegate(delegate);
}

RatePanelColorTextField *MyCellView::getLotView() const
{
    return m_cell->getLotView();
}

void MyCellView::setSetting(const std::shared_ptr<RatePanelViewCtrSetting> &setting)
{
    m_cell->setSetting(setting);
}

void MyCellView::changeAnimationMethod()
{
    m_cell->changeAnimationMethod();
}

void MyCellView::applyDesignSetting()
{
    m_cell->applyDesignSetting();
}

void MyCellView::refresh()
{
    // A hidden frame has not had its resize event yet.
    if (m_cell->view()->geometry() != rect())
        m_cell->view()->setGeometry(rect());
    m_cell->doSize();
}

void MyCellView::setRootView(RatePanelFlippedView *root)
{
    m_cell->setRootView(root);
}

void MyCellView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_cell->view()->setGeometry(rect());
}

// Each rectangle is turned to y down first: in a frame 100 high, a control 20 high with its bottom
// at 10 covers 70 to 90 from the top. A zero rectangle counts as no control.
bool MyCellView::isOnControl(const QPointF &point) const
{
    // The cell's rectangles are in its layout coordinates (y up).
    const double h = height();
    for (const QRectF &r : {m_cell->bidViewFrame(), m_cell->askViewFrame(), m_cell->lotTextFieldFrame(),
                            m_cell->lotStepperFrame()})
        if (!ratepanel::isZeroRect(r) && ratepanel::flipped(r, h).contains(point))
            return true;
    return false;
}

QPointF MyCellView::windowPointOf(const QMouseEvent &event) const
{
    return mapTo(window(), event.position());
}

QPointF MyCellView::topLeftInWindow(const QPointF &windowPos) const
{
    return windowPos - m_pointDownOnCell;
}

void MyCellView::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    // The base handler ignores the press, so accepting must follow it to keep the press from
    // reaching the parent, even when no drag begins.
    event->accept();
    if (!parentWidget() || !m_cellViewDelegate || m_cellViewDelegate->cellDragging()
        || isOnControl(event->position()))
        return;
    // Must be set before didCell is called, because topLeftInWindow subtracts it.
    m_pointDownOnCell = event->position();
    m_cellViewDelegate->didCell(this, topLeftInWindow(windowPointOf(*event)));
}

void MyCellView::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    if (!m_cellViewDelegate || m_cellViewDelegate->cellDragging() != this || isOnControl(event->position()))
        return;
    // The pointer's place, taken before the frame moves under it.
    const QPointF inWindow = windowPointOf(*event);
    // With the frame at (100, 50), a grab at (10, 10) and the pointer now at (25, 10), this gives
    // (125, 60) and the frame moves to (115, 50).
    const QPointF inParent = mapToParent(event->position());
    move((inParent - m_pointDownOnCell).toPoint());
    m_cellViewDelegate->onCellDraggingAtPoint(topLeftInWindow(inWindow));
}

void MyCellView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // Passes the pointer's own point, not the cell's corner as the other two reports do.
    if (m_cellViewDelegate)
        m_cellViewDelegate->didCellStopDraggingAtPoint(windowPointOf(*event));
}
