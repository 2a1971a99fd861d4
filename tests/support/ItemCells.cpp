/*
 * Finds the tables and headers that show under a root widget and lists the texts they draw, each
 * with its rectangle, its font and the size it needs. shownHeaders builds on shownTables, and
 * their results are what cellTexts and sectionTexts take. Texts and sizes are asked of the
 * delegate or header that does the drawing, so they follow its formatting and not just the model's
 * data. Rectangles are in the coordinates of the viewport, scrolling included.
 */
#include "support/ItemCells.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMetaMethod>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>

namespace testsupport {

namespace {

// What Qt keeps protected, read as the view and the delegate read it
// themselves when they draw.
struct ViewAccess : QTableView
{
    using QTableView::initViewItemOption;
};
// No object of these types is made. The using line makes the protected name reachable, and the
// member pointer taken through it still belongs to the Qt base class, so it can be applied to a
// plain delegate, view or header without a cast. The calls stay virtual and reach overrides.
struct DelegateAccess : QStyledItemDelegate
{
    using QStyledItemDelegate::initStyleOption;
};
struct HeaderAccess : QHeaderView
{
    using QHeaderView::sectionSizeFromContents;
};

// For a widget below root, isVisibleTo asks whether it would show if root did, so a root that is
// not on the screen still has its tables listed.
bool shownIn(const QWidget *widget, const QWidget *root)
{
    return widget == root ? widget->isVisible() || !widget->isWindow() : widget->isVisibleTo(root);
}

// A child widget of the viewport that covers the cell's middle.
bool coveredByWidget(const QTableView *table, const QRect &cell)
{
    for (const QObject *child : table->viewport()->children()) {
        const auto *w = qobject_cast<const QWidget *>(child);
        if (w && w->isVisibleTo(table->viewport()) && w->geometry().contains(cell.center()))
            return true;
    }
    return false;
}

// Calls a method by name on headers whose class is not known here. It must be known to the
// meta-object system and take one int; without it the answer is false and result is left as it
// was. The connection has to be direct, as a queued call cannot return a value.
template <class R>
bool invokeIfThere(const QObject *object, const char *method, R &result, int logical)
{
    const QMetaObject *meta = object->metaObject();
    const QByteArray signature = QByteArray(method) + "(int)";
    if (meta->indexOfMethod(signature.constData()) < 0)
        return false;
    return QMetaObject::invokeMethod(const_cast<QObject *>(object), method, Qt::DirectConnection,
                                     QReturnArgument<R>(QMetaType::fromType<R>().name(), result), Q_ARG(int, logical));
}

} // namespace

// Gives the path from the outside in, leaving out unnamed parents, for instance: form / QTableView
// "list". The widget itself is named even when its object name is empty.
QString widgetName(const QWidget *widget, const QWidget *root)
{
    QStringList path;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() || w == widget)
            path.prepend(w == widget ? QStringLiteral("%1 \"%2\"")
                                           .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                                     : w->objectName());
        if (w == root)
            break;
    }
    return path.join(QStringLiteral(" / "));
}

QList<const QTableView *> shownTables(const QWidget *root)
{
    QList<const QTableView *> out;
    if (!root)
        return out;
    // A root that is itself a table is taken without the tests below; cellTexts answers an empty
    // list if it has no model.
    if (auto *table = qobject_cast<const QTableView *>(root))
        out.append(table);
    // (A window of its own among root's children is not part of root.)
    for (const QTableView *table : root->findChildren<QTableView *>())
        if (shownIn(table, root) && table->window() == root->window() && table->model())
            out.append(table);
    return out;
}

QList<const QHeaderView *> shownHeaders(const QWidget *root)
{
    QList<const QHeaderView *> out;
    for (const QTableView *table : shownTables(root)) {
        const QHeaderView *header = table->horizontalHeader();
        if (header && shownIn(header, root) && header->count() > 0)
            out.append(header);
    }
    return out;
}

QList<CellText> cellTexts(const QTableView *table, int maxRows)
{
    QList<CellText> out;
    const QAbstractItemModel *model = table ? table->model() : nullptr;
    if (!model)
        return out;
    const int rows = std::min(model->rowCount(table->rootIndex()), maxRows);
    for (int row = 0; row < rows; ++row) {
        if (table->isRowHidden(row))
            continue;
        for (int column = 0; column < model->columnCount(table->rootIndex()); ++column) {
            if (table->isColumnHidden(column) || table->columnWidth(column) <= 0)
                continue;
            const QModelIndex index = model->index(row, column, table->rootIndex());
            const QRect rect = table->visualRect(index);
            // A cell that shows only in part is kept with its full rectangle. One with a widget
            // over its middle is left out, since its text is not what is seen.
            if (rect.isEmpty() || !rect.intersects(table->viewport()->rect()) || table->indexWidget(index)
                || coveredByWidget(table, rect))
                continue;
            QStyleOptionViewItem option;
            (table->*&ViewAccess::initViewItemOption)(&option);
            option.rect = rect;
            CellText cell{table, index, rect, QString(), option.font, 0};
            QAbstractItemDelegate *delegate = table->itemDelegateForIndex(index);
            // The view's option is filled in first, because initStyleOption changes the font only
            // where the model names one. Its text is the one formatted for display.
            if (auto *styled = qobject_cast<QStyledItemDelegate *>(delegate)) {
                (styled->*&DelegateAccess::initStyleOption)(&option, index);
                cell.text = option.text;
                cell.font = option.font;
            } else {
                cell.text = index.data(Qt::DisplayRole).toString();
            }
            if (cell.text.trimmed().isEmpty())
                continue;
            cell.neededWidth = delegate ? delegate->sizeHint(option, index).width() : 0;
            out.append(cell);
        }
    }
    return out;
}

QList<SectionText> sectionTexts(const QHeaderView *header)
{
    QList<SectionText> out;
    if (!header || !header->model())
        return out;
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical) || header->sectionSize(logical) <= 0)
            continue;
        SectionText section;
        section.header = header;
        section.logical = logical;
        // With two sections of 100 before it and the header scrolled by 50, a section starts at
        // 150.
        section.rect =
            QRect(header->sectionViewportPosition(logical), 0, header->sectionSize(logical), header->height());
        // A header that draws its sections itself names their titles and
        // fonts; the others draw the model's title in their own font.
        const bool drawsItself = invokeIfThere(header, "sectionTitle", section.title, logical);
        // An empty title from the header's own method is not replaced by the model's; the section
        // is skipped below.
        if (!drawsItself)
            section.title = header->model()->headerData(logical, header->orientation(), Qt::DisplayRole).toString();
        if (!invokeIfThere(header, "sectionFont", section.font, logical))
            section.font = header->font();
        if (section.title.trimmed().isEmpty())
            continue;
        // The width with the style's margins (and the sort mark where it
        // shows); the height the title's line (what the style adds around
        // it is the header's to give or not), or what a header that draws
        // its sections itself places the title in.
        const QSize needed = (header->*&HeaderAccess::sectionSizeFromContents)(logical);
        section.neededWidth = needed.width();
        section.neededHeight = drawsItself ? needed.height() : QFontMetrics(section.font).height();
        out.append(section);
    }
    return out;
}

} // namespace testsupport
