/*
 * Fills the two halves of the widget with fixed shades chosen by isBlueTheme at each paint, so a
 * repaint picks up a changed theme.
 */
#include "ui/widgets/SeperatorView.h"

#include <QPainter>

#include "ui/theme/ThemeUtils.h"

SeperatorView::SeperatorView(QWidget *parent)
    : QWidget(parent)
{
}

QColor SeperatorView::leftColor()
{
    return isBlueTheme() ? QColor(20, 30, 60) : QColor(250, 250, 250);
}

QColor SeperatorView::rightColor()
{
    return isBlueTheme() ? QColor(100, 100, 145) : QColor(150, 150, 150);
}

void SeperatorView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Divided as a real number: a width of 3 gives two halves of 1.5 that meet without a gap.
    const double half = width() / 2.0;
    painter.fillRect(QRectF(0, 0, half, height()), leftColor());
    painter.fillRect(QRectF(half, 0, half, height()), rightColor());
}
