/*
 * Paints table cells as a Qt item delegate. paint wraps drawCell in a painter save and restore,
 * and drawCell resolves the look through lookOf before layering background, optional frame and
 * text. Drawing is const, yet it goes through one mutable line cache shared by the delegate's
 * cells.
 */
#include "rates/CustomTextFieldCell.h"

#include <QPainter>

#include "ui/theme/ColorDataBases.h"

CustomTextFieldCell::CustomTextFieldCell(QObject *parent) : QStyledItemDelegate(parent) {}

CustomTextFieldCell::Look CustomTextFieldCell::plainLook(const QStyleOptionViewItem &option)
{
    return Look{option.palette.color(QPalette::Base), option.palette.color(QPalette::Text), false};
}

QRect CustomTextFieldCell::titleRectForBounds(const QRect &bounds)
{
    return bounds.adjusted(3, 0, -3, 0);
}

CustomTextFieldCell::Look CustomTextFieldCell::lookOf(const QStyleOptionViewItem &option,
                                                      const QModelIndex &index) const
{
    Look look = plainLook(option);
    // Without a callback the plain look stands.
    if (m_willDisplay)
        m_willDisplay(look, index);
    return look;
}

void CustomTextFieldCell::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    drawCell(*painter, option, index, false);
    painter->restore();
}

void CustomTextFieldCell::drawCell(QPainter &painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                                   bool fontSet) const
{
    const Look look = lookOf(option, index);
    painter.fillRect(option.rect, look.background);
    if (look.bordered) {
        // A theme without a rollover colour gets a frame in the cell's text colour.
        const QColor frame = ColorDataBases::ratePanelPriceRolloverBackground().value_or(look.text);
        painter.setPen(QPen(frame, 1.0));
        painter.setBrush(Qt::NoBrush);
        // The half-point inset keeps the 1-point stroke inside the cell: for a width of 100 from x
        // 0, the side lines are centred on 0.5 and 99.5.
        painter.drawRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        const QVariant align = index.data(Qt::TextAlignmentRole);
        const Qt::Alignment alignment =
            align.isValid() ? Qt::Alignment(align.toInt()) : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
        const QRect rect = titleRectForBounds(option.rect);
        if (!fontSet)
            painter.setFont(option.font);
        painter.setPen(look.text);
        // Only the horizontal part of the model's alignment counts; vertical flags are replaced by
        // centring.
        m_lines.draw(painter, rect, (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, text, true);
    }
}
