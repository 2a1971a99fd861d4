/*
 * Turns each paint event into a mainViewResize call, skipped while no delegate is set.
 */
#include "ui/widgets/MainViewMarginStatusView.h"

MainViewMarginStatusView::MainViewMarginStatusView(QWidget *parent)
    : QWidget(parent)
{
}

void MainViewMarginStatusView::paintEvent(QPaintEvent *)
{
    if (m_delegate)
        m_delegate->mainViewResize();
}
