/*
 * Paints the button in two passes so that only the label's rectangle changes.
 */
#include "ui/widgets/TrailButtonCell.h"

#include <QStyleOptionButton>
#include <QStylePainter>

TrailButtonCell::TrailButtonCell(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

QRect TrailButtonCell::drawingRectForBounds(const QRect &standard)
{
    QRect r = standard;
    r.setWidth(74);
    return r;
}

void TrailButtonCell::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The bevel needs option.rect to be still the full button; the rectangle is replaced only
    // afterwards, for the label.
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    option.rect = drawingRectForBounds(style()->subElementRect(QStyle::SE_PushButtonContents, &option, this));
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}
