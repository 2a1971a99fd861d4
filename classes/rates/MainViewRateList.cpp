/*
 * Passes each resize to the delegate, if set, after QWidget's handling.
 */
#include "rates/MainViewRateList.h"

void MainViewRateList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_delegate)
        m_delegate->mainViewResize();
}
