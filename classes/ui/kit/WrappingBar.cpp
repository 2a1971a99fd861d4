/*
 * Lays out a bar's controls in rows, with one routine for both measuring and placing. Leading and
 * trailing items share one list, split at m_leading, so each insertion or removal has to keep that
 * index right. arrange() first sorts the shown items into rows and then walks the rows;
 * heightForWidth() runs it without moving anything, setGeometry() with placing. Both therefore
 * agree on where the rows break.
 */
#include "ui/kit/WrappingBar.h"

#include <QWidget>
#include <QWidgetItem>
#include <algorithm>

WrappingBar::WrappingBar(QWidget *parent)
    : QLayout(parent)
{
}

WrappingBar::~WrappingBar()
{
    // The layout owns its items but not their widgets: deleting a QWidgetItem leaves the widget
    // alone. takeAt answers null once the list is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void WrappingBar::addLeading(QWidget *widget)
{
    addChildWidget(widget);
    // Goes in after the last leading item: A, T with m_leading 1 becomes A, B, T with m_leading 2.
    m_items.insert(m_leading++, new QWidgetItem(widget));
    invalidate();
}

void WrappingBar::addTrailing(QWidget *widget)
{
    addChildWidget(widget);
    m_items.append(new QWidgetItem(widget));
    invalidate();
}

void WrappingBar::addItem(QLayoutItem *item)
{
    // An item added this way counts as trailing, because m_leading stays as it is.
    m_items.append(item);
}

int WrappingBar::count() const
{
    return int(m_items.size());
}

QLayoutItem *WrappingBar::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem *WrappingBar::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    // Without this the first trailing item would slip into the leading group.
    if (index < m_leading)
        --m_leading;
    return m_items.takeAt(index);
}

QSize WrappingBar::sizeHint() const
{
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem *item : m_items)
        if (!item->isEmpty()) {
            width += item->sizeHint().width();
            height = std::max(height, item->sizeHint().height());
            ++shown;
        }
    const QMargins m = contentsMargins();
    // Hidden items add neither width nor a gap, and the max keeps an empty bar from counting minus
    // one gap.
    return {width + std::max(0, shown - 1) * spacing() + m.left() + m.right(), height + m.top() + m.bottom()};
}

QSize WrappingBar::minimumSize() const
{
    // The bar can wrap down to one control per row, so its widest control sets the least width.
    QSize size;
    for (const QLayoutItem *item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->sizeHint());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

int WrappingBar::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

int WrappingBar::heightOf(const QWidget *bar, int width)
{
    return width > 0 && bar->layout() ? bar->layout()->totalHeightForWidth(width) : bar->sizeHint().height();
}

void WrappingBar::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int WrappingBar::arrange(const QRect &rect, bool place) const
{
    const QMargins m = contentsMargins();
    const QRect room = rect.marginsRemoved(m);
    const int gap = spacing();
    // The rows, each a list of items, the trailing ones in rows of their own
    // unless they fit after the last leading row.
    QList<QList<QLayoutItem *>> rows{{}};
    int rowWidth = 0;
    const auto widthOf = [gap](const QList<QLayoutItem *> &row) {
        int w = 0;
        for (const QLayoutItem *item : row)
            w += item->sizeHint().width();
        return w + std::max(0, int(row.size()) - 1) * gap;
    };
    QList<QLayoutItem *> trailing;
    for (int i = 0; i < m_items.size(); ++i) {
        QLayoutItem *item = m_items.at(i);
        if (item->isEmpty())
            continue;
        if (i >= m_leading) {
            trailing.append(item);
            continue;
        }
        const int w = item->sizeHint().width();
        // The first item of a row is accepted even when it is wider than the room, so no empty row
        // arises. With room 100 and gap 10, widths 40 and 50 fill a row exactly (40 + 10 + 50) and
        // a following 30 starts the next.
        if (!rows.last().isEmpty() && rowWidth + gap + w > room.width()) {
            rows.append(QList<QLayoutItem *>());
            rowWidth = 0;
        }
        rowWidth += (rows.last().isEmpty() ? 0 : gap) + w;
        rows.last().append(item);
    }
    // Trailing controls: after the leading row when they fit there (with a
    // gap of their own), else wrapped onto rows of their own.
    int trailingRow = -1;
    if (!trailing.isEmpty()) {
        // With no leading item shown, the trailing ones take the first row. Otherwise two gaps
        // part the groups: room 200, gap 10, leading 90 and trailing 80 need 190 and share the
        // row, while trailing 100 would need 210 and wraps.
        if (rows.last().isEmpty() || rowWidth + 2 * gap + widthOf(trailing) <= room.width()) {
            trailingRow = int(rows.size()) - 1;
        } else {
            rows.append(QList<QLayoutItem *>());
            trailingRow = int(rows.size()) - 1;
        }
        // Holds only the trailing items of the current row, so leading ones beside them are not
        // measured again.
        QList<QLayoutItem *> row;
        for (QLayoutItem *item : trailing) {
            if (!row.isEmpty() && widthOf(row) + gap + item->sizeHint().width() > room.width()) {
                rows.append(QList<QLayoutItem *>());
                row.clear();
            }
            row.append(item);
            rows.last().append(item);
        }
    }
    int y = room.top();
    for (int r = 0; r < rows.size(); ++r) {
        const QList<QLayoutItem *> &row = rows.at(r);
        if (row.isEmpty())
            continue;
        int height = 0;
        for (const QLayoutItem *item : row)
            height = std::max(height, item->sizeHint().height());
        if (place) {
            // The leading items from the left, the trailing ones from the right.
            int x = room.left();
            QList<QLayoutItem *> right;
            for (QLayoutItem *item : row) {
                if (r >= trailingRow && trailing.contains(item)) {
                    right.append(item);
                    continue;
                }
                const QSize s = item->sizeHint();
                item->setGeometry(QRect(x, y + (height - s.height()) / 2, s.width(), s.height()));
                x += s.width() + gap;
            }
            // QRect::right() is the last pixel inside, so one more gives the edge. Going backwards
            // from there puts the item added last at the far right and keeps the order of adding.
            int end = room.right() + 1;
            for (auto it = right.crbegin(); it != right.crend(); ++it) {
                const QSize s = (*it)->sizeHint();
                end -= s.width();
                (*it)->setGeometry(QRect(end, y + (height - s.height()) / 2, s.width(), s.height()));
                end -= gap;
            }
        }
        // The gap goes between rows only: heights 30 and 24 with gap 6 make 60, plus the margins.
        y += height + (r + 1 < rows.size() ? gap : 0);
    }
    return y - room.top() + m.top() + m.bottom();
}
