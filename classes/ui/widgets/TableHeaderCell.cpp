#include "ui/widgets/TableHeaderCell.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include "appearance/ColorDataBases.h"

QFont TableHeaderCell::effectiveFont(QWidget *view) const
{
    if (font)
        return *font;
    return view ? view->font() : QFont();
}

QSize TableHeaderCell::neededSize(QWidget *view) const
{
    // A few points on each side keep the title off the section's frame.
    constexpr int kSideMargin = 3;
    const QFontMetricsF metrics(effectiveFont(view));
    const double width = title.isEmpty() ? 0.0 : metrics.horizontalAdvance(title) + 2 * kSideMargin;
    // The title's line is centred, then lowered: the section holds it when
    // it is as high as the line and twice the offset.
    return QSize(int(std::ceil(width)), int(std::ceil(metrics.height() + 2 * std::abs(titleOffset()))));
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
