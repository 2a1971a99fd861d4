#include "rates/CustomTextFieldCell.h"

#include <QPainter>
#include <cmath>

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
    return lookOf(plainLook(option), index);
}

CustomTextFieldCell::Look CustomTextFieldCell::lookOf(Look plain, const QModelIndex &index) const
{
    if (m_willDisplay)
        m_willDisplay(plain, index);
    return plain;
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
    const QString text = index.data(Qt::DisplayRole).toString();
    if (index.row() >= 0 && index.column() >= 0) {
        const int columns = index.model() ? index.model()->columnCount(index.parent()) : 0;
        if (columns != m_paintedColumns) {
            m_painted.clear();
            m_paintedColumns = columns;
        }
        const size_t slot = size_t(index.row()) * size_t(columns) + size_t(index.column());
        if (index.column() < columns) {
            if (slot >= m_painted.size())
                m_painted.resize(slot + 1);
            m_painted[slot] = Painted{option.rect, look, text};
        }
    }
    painter.fillRect(option.rect, look.background);
    if (look.bordered) {
        const QColor frame = ColorDataBases::ratePanelPriceRolloverBackground().value_or(look.text);
        painter.setPen(QPen(frame, 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (!text.isEmpty()) {
        const QVariant align = index.data(Qt::TextAlignmentRole);
        const Qt::Alignment alignment =
            align.isValid() ? Qt::Alignment(align.toInt()) : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
        const QRect rect = titleRectForBounds(option.rect);
        if (!fontSet)
            painter.setFont(option.font);
        painter.setPen(look.text);
        m_lines.draw(painter, rect, (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, text, true);
    }
}

QRect CustomTextFieldCell::changedPart(const QRect &bounds, Qt::Alignment alignment, const QString &painted,
                                       const QString &now, const QFont &font) const
{
    if (painted == now)
        return QRect();
    const NumericGlyphs *glyphs = m_lines.glyphTableFor(font);
    if (!glyphs || painted.isEmpty() || now.isEmpty() || !NumericGlyphs::covers(painted)
        || !NumericGlyphs::covers(now))
        return bounds;
    const std::optional<double> paintedWidth = glyphs->lineWidth(painted);
    const std::optional<double> nowWidth = glyphs->lineWidth(now);
    // As draw places the line (TextLineCache: elided past the rectangle's
    // whole width, aligned within it).
    const QRectF rect = titleRectForBounds(bounds);
    const int room = int(rect.width());
    if (!paintedWidth || !nowWidth || *paintedWidth > room || *nowWidth > room)
        return bounds;
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    const bool left = !(horizontal & (Qt::AlignRight | Qt::AlignHCenter));
    if (!left && *paintedWidth != *nowWidth)
        return bounds;
    double x = rect.left();
    if (horizontal & Qt::AlignRight)
        x = rect.right() - *nowWidth;
    else if (horizontal & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - *nowWidth) / 2;
    qsizetype same = 0;
    while (same < painted.size() && same < now.size() && painted[same] == now[same])
        ++same;
    // The glyphs from the first that differs, in either text; a point more
    // either way for antialiasing and the line's fractional place.
    const double start = x + glyphs->advance(QStringView(now).left(same));
    const QRectF paintedInk = glyphs->glyphBounds(QStringView(painted).mid(same));
    const QRectF nowInk = glyphs->glyphBounds(QStringView(now).mid(same));
    double reach = 0;
    if (!paintedInk.isNull())
        reach = std::min(reach, paintedInk.left());
    if (!nowInk.isNull())
        reach = std::min(reach, nowInk.left());
    const int from = int(std::floor(start + reach)) - 2;
    if (from <= bounds.left())
        return bounds;
    return QRect(QPoint(from, bounds.top()), bounds.bottomRight());
}

const CustomTextFieldCell::Painted *CustomTextFieldCell::paintedAt(int row, int column) const
{
    if (row < 0 || column < 0 || column >= m_paintedColumns)
        return nullptr;
    const size_t slot = size_t(row) * size_t(m_paintedColumns) + size_t(column);
    return slot < m_painted.size() && m_painted[slot].rect.isValid() ? &m_painted[slot] : nullptr;
}
