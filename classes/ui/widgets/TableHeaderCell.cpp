#include "ui/widgets/TableHeaderCell.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>
#include "appearance/ColorDataBases.h"

QFont TableHeaderCell::effectiveFont(QWidget *view) const
{
    if (font)
        return *font;
    return view ? view->font() : QFont();
}

void TableHeaderCell::drawTitle(QPainter *painter, const QRectF &rect, QWidget *view) const
{
    const QFont f = effectiveFont(view);
    const QColor colour = textColor ? *textColor
                                    : ColorDataBases::colorString().value_or(view ? view->palette().color(QPalette::ButtonText)
                                                                                  : QColor(Qt::black));
    painter->setFont(f);
    painter->setPen(colour);
    const QFontMetricsF metrics(f);
    const QString elided = metrics.elidedText(title, Qt::ElideRight, rect.width());
    painter->drawText(rect, int(alignment | Qt::TextSingleLine), elided);
}
