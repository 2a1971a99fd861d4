/*
 * Dresses QTableViews for the list windows: themed headers, fonts, row heights, corner widgets,
 * scroll bars and context menus, with a few helpers for widgets and arrow images. The header
 * functions share one pattern: what the old header carries is read first, a new header is
 * installed, which deletes the old one, and the sizes and cells are then put on the new one. Cell
 * fonts live in the column delegates and are reached through columnDataFont and setColumnDataFont.
 * Sizes and colours come from the theme and settings functions when a function is called, so these
 * have to be called again after a setting changes.
 */
#include "ui/kit/ListWindowUtils.h"

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QScroller>
#include <QTableView>
#include <cmath>
#include "core/Utils.h"
#include "ui/widgets/CVNTableHeaderView.h"
#include "appearance/ColorDataBases.h"
#include "ui/design/DesignSettingData.h"
#include "ui/widgets/HeaderTableCellCustom.h"
#include "ui/widgets/TableCellDelegate.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/widgets/TransparentView.h"
#include "appearance/UiSettingsHooks.h"

namespace {

// A header cell's own title wins over the model's header data, so a title set on the header
// survives when the cells are rebuilt.
QString columnTitle(const QTableView *table, int column)
{
    if (auto *h = qobject_cast<CVNTableHeaderView *>(table->horizontalHeader()))
        if (auto cell = h->headerCell(column))
            return cell->title;
    return table->model() ? table->model()->headerData(column, Qt::Horizontal).toString() : QString();
}

int columnCount(const QTableView *table) { return table->model() ? table->model()->columnCount() : 0; }

// The section sizes and visibility of a header, taken before the table
// replaces (and deletes) it.
struct SectionSnapshot
{
    QList<int> sizes;
    QList<bool> hidden;

    SectionSnapshot(const QHeaderView *from, int count)
    {
        for (int c = 0; c < count; ++c) {
            sizes << from->sectionSize(c);
            hidden << from->isSectionHidden(c);
        }
    }
    // The header must already be installed on the table: before that it has no sections, and
    // resizing them would do nothing.
    void applyTo(QHeaderView *to) const
    {
        for (int c = 0; c < sizes.size(); ++c) {
            to->resizeSection(c, sizes.at(c));
            to->setSectionHidden(c, hidden.at(c));
        }
    }
};

std::shared_ptr<HeaderTableCellCustom> themedCell(const QString &title, const QFont &font, int pointSize)
{
    auto cell = std::make_shared<HeaderTableCellCustom>(title);
    cell->setShouldChangeTitleFont(true);
    cell->textColor = ColorDataBases::colorString();
    cell->alignment = Qt::AlignCenter;
    QFont f = font;
    // A size of 0 or less means that none is set; the font then keeps the size it came with.
    if (pointSize > 0)
        f.setPointSizeF(pointSize);
    cell->setCustomFont(f);
    return cell;
}

} // namespace

// Answers the table's themed header, putting one in place of a plain header when needed. A
// replaced header is deleted, so pointers to it that a caller took earlier are no longer valid.
CVNTableHeaderView *cvnHeaderOf(QTableView *table)
{
    if (!table)
        return nullptr;
    if (auto *h = qobject_cast<CVNTableHeaderView *>(table->horizontalHeader()))
        return h;
    QHeaderView *old = table->horizontalHeader();
    // Sizes, font and stretch setting are read while the old header still exists;
    // setHorizontalHeader below deletes it.
    const SectionSnapshot sections(old, columnCount(table));
    auto *header = new CVNTableHeaderView(table);
    header->setFont(old->font());
    header->setStretchLastSection(old->stretchLastSection());
    table->setHorizontalHeader(header);
    sections.applyTo(header);
    return header;
}

namespace {

// The cell delegate that draws a column: its own, or the table's (a list's
// cells, drawn in the list's colours) when it has none.
TableCellDelegate *cellDelegateOf(const QTableView *table, int column)
{
    if (auto *own = qobject_cast<TableCellDelegate *>(table->itemDelegateForColumn(column)))
        return own;
    // A delegate of another type draws this column, so the table-wide one does not apply to it and
    // its font would be the wrong answer.
    if (table->itemDelegateForColumn(column))
        return nullptr;
    return qobject_cast<TableCellDelegate *>(table->itemDelegate());
}

} // namespace

QFont columnDataFont(const QTableView *table, int column)
{
    if (TableCellDelegate *d = cellDelegateOf(table, column); d && d->cellFont())
        return *d->cellFont();
    return table->font();
}

void setColumnDataFont(QTableView *table, int column, const QFont &font)
{
    // A table whose cells a delegate of its own draws keeps it (a plain
    // delegate put over it would draw its cells in the style's colours).
    TableCellDelegate *d = cellDelegateOf(table, column);
    if (!d) {
        // The view does not take ownership of a delegate, so the table is made its parent and
        // deletes it.
        d = new TableCellDelegate(table);
        table->setItemDelegateForColumn(column, d);
    }
    // Where the column falls back on the table's delegate, that object is shared, and the font is
    // set for the other columns that fall back on it too.
    d->setCellFont(font);
}

void setFieldTextColor(QTableView *, int, TableCellDelegate *cell, const QColor &colour)
{
    if (cell)
        cell->textColor = colour;
}

void applyCustomHeaderCells(QTableView *table)
{
    CVNTableHeaderView *header = cvnHeaderOf(table);
    if (!header)
        return;
    for (int c = 0; c < columnCount(table); ++c) {
        const auto old = header->headerCell(c);
        // The title is read through the old cell, so the new cell must be built before
        // setHeaderCell replaces it.
        auto cell = std::make_shared<HeaderTableCellCustom>(columnTitle(table, c));
        cell->setShouldChangeTitleFont(false);
        cell->font = old && old->font ? *old->font : header->font();
        // The header's face is the theme's: so is the colour of a title
        // that brings none of its own.
        cell->textColor = old && old->textColor
            ? *old->textColor
            : ColorDataBases::colorString().value_or(header->palette().color(QPalette::ButtonText));
        header->setHeaderCell(c, cell);
    }
}

// Rebuilds each header cell in the theme's colour. With useMenuFontSize the titles are also
// centred and take the menu's point size; without it they keep their old font.
void applyThemedHeaderCells(QTableView *table, bool useMenuFontSize)
{
    CVNTableHeaderView *header = cvnHeaderOf(table);
    if (!header)
        return;
    for (int c = 0; c < columnCount(table); ++c) {
        const auto old = header->headerCell(c);
        const QFont oldFont = old && old->font ? *old->font : header->font();
        auto cell = std::make_shared<HeaderTableCellCustom>(columnTitle(table, c));
        cell->setShouldChangeTitleFont(useMenuFontSize);
        cell->textColor = ColorDataBases::colorString();
        if (useMenuFontSize) {
            cell->alignment = Qt::AlignCenter;
            QFont f = oldFont;
            // Without a menu size the old size is set again, so the font is unchanged.
            f.setPointSizeF(menuFontPointSize() > 0 ? menuFontPointSize() : oldFont.pointSizeF());
            cell->setCustomFont(f);
        } else {
            cell->font = oldFont;
        }
        header->setHeaderCell(c, cell);
    }
}

void applyTableFontSize(QTableView *table)
{
    if (!table)
        return;
    const int size = menuFontPointSize();
    const double scale = fontSizeScale();
    for (int c = 0; c < columnCount(table); ++c) {
        QFont f = columnDataFont(table, c);
        if (size > 0)
            f.setPointSizeF(size);
        setColumnDataFont(table, c, f);
        // The width is scaled from its present value, so a second call at the same scale widens
        // again: 80 at a scale of 1.25 becomes 100, then 125.
        table->setColumnWidth(c, int(std::lround(table->columnWidth(c) * scale)));
    }
    table->viewport()->update();
}

void applyListRowHeights(QTableView *table)
{
    if (!table)
        return;
    // The default section size is bounded by the minimum, which otherwise follows the style and
    // font; lowering it first lets small row heights through.
    table->verticalHeader()->setMinimumSectionSize(1);
    table->verticalHeader()->setDefaultSectionSize(tableRowHeight());
    if (auto *header = qobject_cast<CVNTableHeaderView *>(table->horizontalHeader()))
        header->setFixedHeaderHeight(tableHeaderHeight());
    else
        table->horizontalHeader()->setFixedHeight(tableHeaderHeight());
}

void applyPlainTableFont(QTableView *table)
{
    if (!table)
        return;
    const QFont font = listFont();
    // The old size has to be read before setFont. From 12 to 15 points the ratio is 1.25 and a
    // column of 80 becomes 100; a repeated call finds equal sizes and leaves the widths alone. A
    // font sized in pixels reports -1 here, and the ratio stays 1.
    const double last = table->font().pointSizeF();
    const double ratio = last > 0 ? font.pointSizeF() / last : 1.0;
    table->setFont(font);
    // The sizes are floating point numbers, so a tiny difference counts as none.
    if (std::abs(ratio - 1.0) > 1e-6)
        for (int c = 0; c < columnCount(table); ++c)
            table->setColumnWidth(c, int(std::lround(table->columnWidth(c) * ratio)));
    // The theme's header, its titles centred in the list font.
    if (!qobject_cast<CVNTableHeaderView *>(table->horizontalHeader()))
        installTableHeaderView(table);
    table->horizontalHeader()->setFont(font);
    applyThemedHeaderCells(table, true);
    applyListRowHeights(table);
}

void applyPlainTableBackground(QTableView *table)
{
    if (!table)
        return;
    const OptionalColor background = ColorDataBases::colorTableBackground();
    // A theme without a table background leaves the palette as it is.
    if (!background)
        return;
    QPalette palette = table->palette();
    palette.setColor(QPalette::Base, *background);
    table->setPalette(palette);
}

void setPlainTableDesignFont(QTableView *table)
{
    if (table)
        table->setFont(UiSettings::appFontWithSize(12)); // the list font at the default size
}

int tableHeightForOneRow(const QTableView *table)
{
    if (!table)
        return 0;
    // The horizontal scroll bar is counted whether it shows or not, so the row is not covered when
    // it appears. With a frame of 1, a header of 22, a row of 18 and a bar of 15 the height is 57.
    return 2 * table->frameWidth() + tableHeaderHeight() + tableRowHeight()
        + table->horizontalScrollBar()->sizeHint().height();
}

// Puts a fresh themed header on the table, even over one that is themed already, and carries over
// font, stretch setting, sizes, visibility and header cells. The column that stood at the left
// edge is scrolled back there afterwards.
void installTableHeaderView(QTableView *table, QWidget *viewToRedisplay)
{
    if (!table)
        return;
    QHeaderView *old = table->horizontalHeader();
    const int count = columnCount(table);
    // The column at the left edge of the visible part.
    double x = old->offset();
    int showColumn = 0;
    for (int c = 0; c < count; ++c) {
        if (old->isSectionHidden(c))
            continue;
        x -= old->sectionSize(c);
        // With an offset of 130 and widths of 100 and 60, x goes to 30 and then -30, so column 1
        // is the one at the edge. At an offset of exactly 100 the first column is fully scrolled
        // out and x is 0, which also leads to column 1.
        if (x < 0) {
            showColumn = c;
            break;
        }
    }
    // Keep what the old header carried: sizes, visibility and the header cells.
    QHash<int, std::shared_ptr<TableHeaderCell>> cells;
    if (auto *oldCvn = qobject_cast<CVNTableHeaderView *>(old))
        for (int c = 0; c < count; ++c)
            if (auto cell = oldCvn->headerCell(c))
                cells.insert(c, cell);
    const SectionSnapshot sections(old, count);
    // A header hidden on purpose stays hidden; otherwise the new one shows,
    // also on a table that is on screen already (a child made then would not).
    const bool hidden = old->isHidden() && old->testAttribute(Qt::WA_WState_ExplicitShowHide);
    auto *header = new CVNTableHeaderView(table);
    header->setFont(old->font());
    header->setStretchLastSection(old->stretchLastSection());
    header->setFixedHeaderHeight(tableHeaderHeight());
    table->setHorizontalHeader(header);
    header->setHidden(hidden);
    // The sizes must be in place before sectionPosition is asked below, since a position is the
    // sum of the sizes before it.
    sections.applyTo(header);
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        header->setHeaderCell(it.key(), it.value());
    if (count > 0) {
        // Scrolling by pixel takes the section's position and scrolling by item its visual index.
        // The column lands flush with the left edge, even if it was partly scrolled out before.
        const int position = header->sectionPosition(showColumn);
        table->horizontalScrollBar()->setValue(
            table->horizontalScrollMode() == QAbstractItemView::ScrollPerPixel ? position : header->visualIndex(showColumn));
    }
    header->viewport()->update();
    if (viewToRedisplay)
        viewToRedisplay->update();
}

void applyTableFontSettings(QTableView *table, QWidget *viewToRedisplay)
{
    if (!table)
        return;
    // This installs a themed header, so cvnHeaderOf below finds that one and header is not null in
    // the loop.
    installTableHeaderView(table, viewToRedisplay);
    const int size = menuFontPointSize();
    double ratio = fontSizeScaleRatio();
    if (ratio <= 0)
        ratio = 1.0; // the last size is unknown: leave the widths as they are
    const QFont appFont = UiSettings::appFontWithSize(size > 0 ? size : 12);
    CVNTableHeaderView *header = cvnHeaderOf(table);
    for (int c = 0; c < columnCount(table); ++c) {
        const QFont current = columnDataFont(table, c);
        QFont f = appFont;
        // The family and size come from the application font, while bold and italic stay as each
        // column had them.
        f.setBold(current.bold());
        f.setItalic(current.italic());
        if (std::abs(current.pointSizeF() - f.pointSizeF()) > 1e-6)
            table->setColumnWidth(c, int(std::lround(table->columnWidth(c) * ratio)));
        setColumnDataFont(table, c, f);
        header->setHeaderCell(c, themedCell(columnTitle(table, c), header->font(), size));
    }
    table->viewport()->update();
}

// Gives the table a header 22 high, a corner view to match and 12-point cell fonts. The kind of
// header depends on the cells found: with none the table gets a plain QHeaderView, otherwise a
// themed header that takes them over.
void setupTableHeader(QTableView *table)
{
    if (!table)
        return;
    constexpr int kHeaderHeight = 22;
    QHeaderView *old = table->horizontalHeader();
    const int count = columnCount(table);
    const SectionSnapshot sections(old, count);
    // The header cells belong to the columns: a header that carries some
    // passes them on to the new one.
    QHash<int, std::shared_ptr<TableHeaderCell>> cells;
    if (auto *oldCvn = qobject_cast<CVNTableHeaderView *>(old))
        for (int c = 0; c < count; ++c)
            if (auto cell = oldCvn->headerCell(c))
                cells.insert(c, cell);
    QHeaderView *header = nullptr;
    if (cells.isEmpty()) {
        header = new QHeaderView(Qt::Horizontal, table);
        header->setFixedHeight(kHeaderHeight);
    } else {
        auto *cvn = new CVNTableHeaderView(table);
        cvn->setFixedHeaderHeight(kHeaderHeight);
        for (auto it = cells.cbegin(); it != cells.cend(); ++it)
            cvn->setHeaderCell(it.key(), it.value());
        header = cvn;
    }
    // A QHeaderView made by hand does not react to clicks until told to, unlike the one a
    // QTableView brings along.
    header->setSectionsClickable(true);
    header->setFont(old->font());
    header->setStretchLastSection(old->stretchLastSection());
    table->setHorizontalHeader(header);
    sections.applyTo(header);

    // The corner view above the vertical scroller, as high as the header;
    // a second call replaces the first one's.
    delete tableCornerView(table);
    // Made without a parent; addScrollBarWidget below hands it to the table. Its name is what
    // tableCornerView looks for on the next call.
    TransparentView *corner = newTransparentView();
    corner->setObjectName(QStringLiteral("cornerView"));
    corner->setFixedHeight(kHeaderHeight);
    table->addScrollBarWidget(corner, Qt::AlignTop);

    const QFont f = UiSettings::appFontWithSize(12);
    for (int c = 0; c < count; ++c)
        setColumnDataFont(table, c, f);
}

TransparentView *tableCornerView(QTableView *table)
{
    if (!table)
        return nullptr;
    // The settings button's corner is also a TransparentView at the top, so the type alone does
    // not tell the two apart; the name does.
    for (QWidget *w : table->scrollBarWidgets(Qt::AlignTop))
        if (auto *corner = qobject_cast<TransparentView *>(w); corner && corner->objectName() == QLatin1String("cornerView"))
            return corner;
    return nullptr;
}

namespace {
const QString kTableSettingsCorner = QStringLiteral("tableSettingsCorner");

QWidget *tableSettingsCorner(QTableView *table)
{
    for (QWidget *w : table->scrollBarWidgets(Qt::AlignTop))
        if (w->objectName() == kTableSettingsCorner)
            return w;
    return nullptr;
}
} // namespace

// Puts a flat button into the corner above the vertical scroll bar and answers it. A second call
// answers the button already there and adds nothing.
QPushButton *installTableSettingsButton(QTableView *table)
{
    if (!table)
        return nullptr;
    if (QWidget *corner = tableSettingsCorner(table))
        return corner->findChild<QPushButton *>();
    TransparentView *corner = newTransparentView();
    corner->setObjectName(kTableSettingsCorner);
    auto *button = new QPushButton(corner);
    button->setObjectName(QStringLiteral("tableSettingButton"));
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    QPixmap image = themedImageNamed(QStringLiteral("gridview_menu"));
    // Without a themed image the icon is drawn here: three bars of 10 x 2 at y = 1, 4 and 7 in a
    // transparent 12 x 10 picture.
    if (image.isNull()) {
        image = QPixmap(12, 10);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        const QColor bars = ColorDataBases::colorString().value_or(QColor(Qt::gray));
        for (int y : {1, 4, 7})
            painter.fillRect(QRect(1, y, 10, 2), bars);
    }
    button->setIcon(QIcon(image));
    // Scroll bar widgets show only together with their scroll bar, so the button would vanish from
    // a short list if the bar were shown as needed.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->addScrollBarWidget(corner, Qt::AlignTop);
    // Comes after addScrollBarWidget because it finds the corner through the table's scroll bar
    // widgets.
    layoutTableSettingsButton(table);
    return button;
}

// No layout manages the corner, so this is to be called again when the header's height or the
// scroll bar's width changes. A table without the button is left alone.
void layoutTableSettingsButton(QTableView *table)
{
    QWidget *corner = table ? tableSettingsCorner(table) : nullptr;
    auto *button = corner ? corner->findChild<QPushButton *>() : nullptr;
    if (!button)
        return;
    const int h = table->horizontalHeader()->height();
    const int w = table->verticalScrollBar()->sizeHint().width();
    corner->setFixedSize(w, h);
    button->setGeometry(0, 0, w, h);
    button->setIconSize(QSize(12, 10));
}

void updateTableScrollers(QTableView *table, QAbstractScrollArea *companion)
{
    if (!table)
        return;
    hideBannerSubviews(table);
    const QScrollBar *vertical = table->verticalScrollBar();
    const int verticalWidth = vertical && vertical->isVisible() ? vertical->width() : 0;
    // A table 300 wide with a visible bar of 15 gives 286: columns totalling 286 need no
    // horizontal bar, 287 do.
    const int visibleWidth = table->width() - verticalWidth + 1;
    const bool needed = table->horizontalHeader()->length() > visibleWidth;
    const auto policy = needed ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    table->setHorizontalScrollBarPolicy(policy);
    // Both get the same policy, so the bar takes room in both or in neither.
    if (companion)
        companion->setHorizontalScrollBarPolicy(policy);
}

void hideBannerSubviews(QWidget *view)
{
    if (!view)
        return;
    for (QWidget *child : view->findChildren<QWidget *>()) {
        // Compares the exact class name, so subclasses are not matched; findChildren also searches
        // nested children.
        if (qstrcmp(child->metaObject()->className(), "NSBannerView") == 0 && !child->isHidden()) {
            child->hide();
            child->updateGeometry();
        }
    }
}

void disableScrollElasticity(QAbstractScrollArea *scrollView)
{
    // QScroller::scroller() creates a scroller when there is none, so hasScroller() is asked
    // first.
    if (!scrollView || !QScroller::hasScroller(scrollView->viewport()))
        return;
    QScroller *scroller = QScroller::scroller(scrollView->viewport());
    QScrollerProperties properties = scroller->scrollerProperties();
    const QVariant off = QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff);
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, off);
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, off);
    // scrollerProperties() gave a copy; the changes take effect only when it is set back.
    scroller->setScrollerProperties(properties);
}

// Opens the menu for the cell under the pointer. Outside the cells, or at a row from rowCount on,
// nothing opens and the answer is false.
bool showTableContextMenu(QTableView *table, QTableView *companion, qsizetype rowCount, QMenu *menu,
                          const QPoint &globalPos)
{
    if (!table || !menu)
        return false;
    const QPoint local = table->viewport()->mapFromGlobal(globalPos);
    const int row = table->rowAt(local.y());
    const int column = table->columnAt(local.x());
    if (row < 0 || row >= rowCount || column < 0 || column >= columnCount(table))
        return false;
    QItemSelectionModel *selection = table->selectionModel();
    // A click on a row already selected keeps the selection, so the menu can act on several rows;
    // any other row becomes the only one selected, in the companion too.
    if (!selection || !selection->isRowSelected(row, QModelIndex())) {
        for (QTableView *t : {table, companion}) {
            if (!t || !t->selectionModel() || !t->model() || row >= t->model()->rowCount())
                continue;
            t->selectionModel()->select(t->model()->index(row, 0),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            // NoUpdate moves the current cell without touching the selection just made.
            t->selectionModel()->setCurrentIndex(t->model()->index(row, 0), QItemSelectionModel::NoUpdate);
        }
    }
    // popup() returns at once: true means that the menu was opened, not that an entry was chosen.
    menu->popup(globalPos);
    return true;
}

TransparentView *newTransparentView(QWidget *parent) { return new TransparentView(parent); }

void shrinkFontToFit(QWidget *control)
{
    if (!control)
        return;
    const QRect frame = control->geometry();
    const QFont original = control->font();
    // Tries the present size first and then goes down by 0.1 point until the size hint fits the
    // frame. When no size fits, the original font is put back; a font sized in pixels reports -1
    // and skips the loop.
    for (double s = original.pointSizeF(); s > 0; s -= 0.1) {
        QFont f = original;
        f.setPointSizeF(s);
        control->setFont(f);
        const QSize fitted = control->sizeHint();
        if (fitted.width() <= frame.width() && fitted.height() <= frame.height()) {
            control->setGeometry(frame);
            return;
        }
    }
    control->setGeometry(frame);
    control->setFont(original);
}

QImage makeArrowImage(int type, double width, double height)
{
    const int w = int(width), h = int(height);
    // Fractions are cut off, so 16.9 becomes 16; a side of 0 gives a null image, which is returned
    // as it is.
    QImage image(std::max(w, 0), std::max(h, 0), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    const auto design = DesignSettingData::getDesignSettingData();
    OptionalColor colour;
    if (design)
        colour = type == 0 ? design->order_increaseValueArrowColor()
                 : type == 1 ? design->order_decreaseValueArrowColor() : design->order_sellBuyArrowColor();
    // Without a colour the caller still gets an image of the size asked for, fully transparent.
    if (!colour)
        return image;
    // The corners are given with the origin at the bottom left.
    auto pt = [h](double x, double y) { return QPointF(x, h - y); };
    QPainterPath path;
    // Type 0 points up, type 1 down and any other type to the right. For type 0 and a height of
    // 10, pt turns the base at y = 0 into 10, the bottom row edge, and the tip at 10 into 0.
    if (type == 0) {
        path.moveTo(pt(0, 0)); path.lineTo(pt(w, 0)); path.lineTo(pt(w / 2.0, h));
    } else if (type == 1) {
        path.moveTo(pt(0, h)); path.lineTo(pt(w, h)); path.lineTo(pt(w / 2.0, 0));
    } else {
        path.moveTo(pt(0, 0)); path.lineTo(pt(0, h)); path.lineTo(pt(w, h / 2.0));
    }
    path.closeSubpath();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, colour->toRgb());
    return image;
}
