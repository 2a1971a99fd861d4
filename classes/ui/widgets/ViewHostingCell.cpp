/*
 * Draws a cell in layers while placing a live widget over it. willDisplay runs first, then the
 * hosted view is moved into the list's viewport if needed, and last come the background fills and
 * the title.
 */
#include "ui/widgets/ViewHostingCell.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QPainter>

QRectF ViewHostingCell::titleRectForBounds(const QRectF &bounds, const QFont &font) const
{
    const double h = QFontMetricsF(font).height();
    return QRectF(bounds.x() + 2, bounds.y() + (bounds.height() - h) / 2, bounds.width() - 4, h);
}

void ViewHostingCell::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    willDisplay(index);
    auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    if (extView && view) {
        // No parent means the view is not in a list yet. Later drawings skip this, so a view its
        // owner has shown or hidden stays that way.
        const bool adding = !extView->parentWidget();
        if (adding) {
            extView->setParent(view->viewport());
            // setParent hides a widget, so its visibility has to be set afterwards.
            extView->setVisible(!m_behaviour.hiddenWhenAdded);
        }
        if (adding || m_behaviour.frameEveryDrawing)
            extView->setGeometry(option.rect);
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    painter->save();
    if (m_behaviour.fillsBackground && bgColor)
        painter->fillRect(option.rect, *bgColor);
    // The interior: its background row, then the title.
    std::optional<QColor> interior = m_behaviour.interiorFromBgColor ? bgColor : std::nullopt;
    if (!m_behaviour.interiorFromBgColor && opt.backgroundBrush.style() != Qt::NoBrush)
        interior = opt.backgroundBrush.color();
    // Painted over the first fill, so an opaque interior colour hides bgColor.
    if (interior)
        painter->fillRect(option.rect, *interior);
    if (!opt.text.isEmpty()) {
        const QRectF title = titleRectForBounds(option.rect, opt.font);
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(QPalette::Text));
        painter->drawText(title, int(opt.displayAlignment | Qt::TextSingleLine),
                          QFontMetricsF(opt.font).elidedText(opt.text, Qt::ElideRight, title.width()));
    }
    painter->restore();
}
