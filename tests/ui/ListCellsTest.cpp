// List functions, header cells and hosted-view cells, drawn offscreen in both themes.
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScroller>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "core/ServerTime.h"
#include "UiTestDoubles.h"
#include "core/LocalizedText.h"
#include "ui/widgets/ButtonCell.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/ButtonViewDelegate.h"
#include "ui/widgets/CVNTableHeaderView.h"
#include "ui/widgets/CustomTextFieldCellWithView.h"
#include "ui/widgets/CustomViewCell.h"
#include "ui/widgets/CustomViewCellForPosList.h"
#include "appearance/ColorDataBases.h"
#include "ui/design/DesignSettingData.h"
#include "ui/widgets/HeaderTableCellCustom.h"
#include "ui/widgets/HeaderTableNoBorder.h"
#include "ui/widgets/ImageCellCustom.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/theme/ThemeUtils.h"

namespace {

// Runs its tests once for theme index 0 and once for 1, the values given at the end of the file.
// The theme is loaded before the design data is reset, and the reset is repeated after the test,
// so that neither an earlier theme's design data nor this one's carries over into the next test.
class ListCells : public testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        uitest::installFakeSettings();
        uitest::loadTheme(GetParam());
        DesignSettingData::reset();
    }
    void TearDown() override { DesignSettingData::reset(); }
};

// For tests that need only theme 0. The design data is not reset here, so a test that depends on
// it has to do that itself, as the arrow image test does.
class ListFunctions : public testing::Test
{
protected:
    void SetUp() override
    {
        uitest::installFakeSettings();
        uitest::loadTheme(0);
    }
};

// Gives each cell the text "row.column", so row 1, column 2 holds "1.2". A view does not take
// ownership of its model, so callers keep the pointer and declare it before the table: locals are
// destroyed in reverse order, and the model then outlives the view.
std::unique_ptr<QStandardItemModel> makeModel(int rows, int columns)
{
    auto model = std::make_unique<QStandardItemModel>(rows, columns);
    for (int c = 0; c < columns; ++c)
        model->setHeaderData(c, Qt::Horizontal, QStringLiteral("Column %1").arg(c));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            model->setData(model->index(r, c), QStringLiteral("%1.%2").arg(r).arg(c));
    return model;
}

// Callers compare most counts with a margin, because the smoothing of text and lines differs
// between fonts and systems.
int countPixels(const QImage &image, const std::function<bool(QColor)> &test)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixelColor(x, y)))
                ++n;
    return n;
}

// Calls the delegate's paint directly, so the table need not be shown; it supplies the cell size,
// font and palette. The image holds just the one cell and the option's rectangle starts at its
// origin, so a column 80 wide and a row 25 high give an 80 x 25 image wherever the cell lies in
// the table.
QImage paintCell(QStyledItemDelegate &cell, QTableView &table, const QModelIndex &index)
{
    QImage image(table.columnWidth(index.column()), table.rowHeight(index.row()), QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so without this fill the counts could include leftovers
    // that the cell never drew.
    image.fill(Qt::black);
    QPainter p(&image);
    QStyleOptionViewItem option;
    option.initFrom(table.viewport());
    option.widget = &table;
    option.rect = image.rect();
    option.font = table.font();
    cell.paint(&p, option, index);
    return image;
}

} // namespace

// A column is widened by the ratio of the new size to the last one, and only if its own font size
// differs from the new one. Column 1 already has 22 points and keeps its 80, while column 2 goes
// from 60 to 60 x 22 / 12 = 110, which the last part of the test builds on.
TEST_F(ListFunctions, FontSettingsWidenOnlyColumnsWhoseSizeChanges)
{
    auto model = makeModel(3, 3);
    QTableView table;
    table.setModel(model.get());
    table.setColumnWidth(0, 100);
    table.setColumnWidth(1, 80);
    table.setColumnWidth(2, 60);
    QFont twelve = table.font();
    twelve.setPointSizeF(12);
    QFont bold22 = twelve;
    bold22.setPointSizeF(22);
    bold22.setBold(true);
    setColumnDataFont(&table, 0, twelve);
    setColumnDataFont(&table, 1, bold22);
    setColumnDataFont(&table, 2, twelve);

    uitest::fakeSettings().lastFontSizeIndex = 1; // 12 points
    uitest::fakeSettings().fontSizeIndex = 4;     // 22 points
    applyTableFontSettings(&table);
    EXPECT_EQ(table.columnWidth(0), 183); // 100 x 22 / 12
    EXPECT_EQ(table.columnWidth(1), 80);
    EXPECT_EQ(columnDataFont(&table, 0).pointSizeF(), 22);
    EXPECT_TRUE(columnDataFont(&table, 1).bold()); // the traits stay
    auto *header = qobject_cast<CVNTableHeaderView *>(table.horizontalHeader());
    ASSERT_TRUE(header);
    // As high as the rows at least, and as a title of 22 points lowered
    // as its cell draws it.
    EXPECT_EQ(header->height(), tableHeaderHeight());
    EXPECT_GE(header->height(), 22 + 13);
    // The header cells must be of this class for the fields below to be readable; the cast gives
    // null for another class and the assertion then stops the test.
    auto cell = std::dynamic_pointer_cast<HeaderTableCellCustom>(header->headerCell(2));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->shouldChangeTitleFont());
    EXPECT_EQ(cell->title, "Column 2");
    EXPECT_EQ(cell->font->pointSizeF(), 22);

    // An unknown last size does not zero the widths.
    uitest::fakeSettings().lastFontSizeIndex = 7;
    // Index 0 is 10 points. The fonts still change to it, but with no valid last size there is no
    // ratio to apply, so the width stays at 183.
    uitest::fakeSettings().fontSizeIndex = 0;
    applyTableFontSettings(&table);
    EXPECT_EQ(table.columnWidth(0), 183);
    EXPECT_EQ(columnDataFont(&table, 0).pointSizeF(), 10);

    // The plain size function scales from the current widths each time.
    uitest::fakeSettings().fontSizeIndex = 3; // 17 points: x 1.7
    // Scales against a base of 10 points without looking at the last size, so repeated calls add
    // up: 110 x 1.7 = 187, then 187 x 1.7 = 317.9, rounded to 318.
    applyTableFontSize(&table);
    EXPECT_EQ(table.columnWidth(2), 187); // 110 (widened with column 0) x 1.7
    applyTableFontSize(&table);
    EXPECT_EQ(table.columnWidth(2), 318);
}

// Replacing the header must not lose the column widths, and the scroll position moves back to the
// start of the column that was cut at the left edge. The columns start at 0, 100, 180 and 480, so
// an offset of 150 lies inside column 1 and becomes 100.
TEST_F(ListFunctions, NewHeaderKeepsColumnsAndShowsTheLeftmostVisibleOne)
{
    auto model = makeModel(4, 4);
    QTableView table;
    table.setModel(model.get());
    // Makes the scroll bar count pixels; in the per-item mode its value would be a column number
    // and 150 would be out of range.
    table.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table.resize(200, 150);
    for (int c = 0; c < 4; ++c)
        table.setColumnWidth(c, c == 0 ? 100 : c == 1 ? 80 : 300);
    // The table is shown before scrolling so that its layout has given the scroll bar a range that
    // reaches 150. The assertion on the offset stops the test if that did not happen.
    table.show();
    table.horizontalScrollBar()->setValue(150);
    ASSERT_EQ(table.horizontalHeader()->offset(), 150);

    uitest::fakeSettings().fontSizeIndex = 2;
    // Index 2 stands for 14 points, and the header is 13 pixels higher than the number of points,
    // here 27.
    installTableHeaderView(&table);
    auto *header = qobject_cast<CVNTableHeaderView *>(table.horizontalHeader());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->height(), 14 + 13);
    EXPECT_EQ(table.columnWidth(0), 100);
    EXPECT_EQ(table.columnWidth(2), 300);
    EXPECT_EQ(table.horizontalScrollBar()->value(), 100); // column 1 at the left edge

    // The fixed standard header keeps the columns too.
    setupTableHeader(&table);
    EXPECT_EQ(table.horizontalHeader()->height(), 22);
    EXPECT_EQ(table.columnWidth(1), 80);
    EXPECT_EQ(columnDataFont(&table, 3).pointSizeF(), 12);
}

// The request is decided by the row under the pointer and by the number of rows passed in, not by
// the model's own count. The companion has its own model and selection, and row numbers are what
// links the two lists.
TEST_F(ListFunctions, ContextMenuSelectsTheRowUnderThePointer)
{
    auto model = makeModel(5, 2);
    auto companionModel = makeModel(5, 1);
    QTableView table, companion;
    table.setModel(model.get());
    companion.setModel(companionModel.get());
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(QAbstractItemView::ExtendedSelection);
    table.resize(300, 400);
    table.show();
    QMenu menu;
    menu.addAction("Settle");
    // Gives a point 3 pixels below the top edge of the row, in screen coordinates as a context
    // menu request carries them. It is computed on each call, so it follows the current layout.
    const auto globalAt = [&](int row) {
        return table.viewport()->mapToGlobal(QPoint(10, table.rowViewportPosition(row) + 3));
    };
    auto *sel = table.selectionModel();
    // Two selected rows, 1 and 2, let the checks tell a kept selection (two rows) from a replaced
    // one (one row).
    sel->select(model->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    sel->select(model->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    // Below the last row: no menu, the selection stays.
    EXPECT_FALSE(showTableContextMenu(&table, &companion, 5, &menu,
                                      table.viewport()->mapToGlobal(QPoint(10, table.rowViewportPosition(4) + 60))));
    // Row 4 is no entry of a list of 4 rows.
    EXPECT_FALSE(showTableContextMenu(&table, &companion, 4, &menu, globalAt(4)));
    EXPECT_EQ(sel->selectedRows().size(), 2);

    // On a selected row of a multiple selection: the selection stays.
    EXPECT_TRUE(showTableContextMenu(&table, &companion, 5, &menu, globalAt(2)));
    // The menu is closed by hand so that the next request does not start with it still open.
    menu.hide();
    EXPECT_EQ(sel->selectedRows().size(), 2);

    // On an unselected row: that row alone, in both lists.
    EXPECT_TRUE(showTableContextMenu(&table, &companion, 5, &menu, globalAt(3)));
    menu.hide();
    // An assertion, because first() on the next line needs at least one selected row.
    ASSERT_EQ(sel->selectedRows().size(), 1);
    EXPECT_EQ(sel->selectedRows().first().row(), 3);
    EXPECT_TRUE(companion.selectionModel()->isRowSelected(3, QModelIndex()));
}

// Direction 0 is up, 1 is down and 2 is right. For each arrow one pixel near the middle of the
// wide side must be filled and one corner beside the tip must be empty, so an arrow turned the
// wrong way fails.
TEST_F(ListFunctions, ArrowImagesPointTheirWay)
{
    DesignSettingData::reset();
    // The fractions are cut off: 7.6 x 9.2 gives an image of 7 x 9, where rounding would give 8 x
    // 9.
    const QImage up = makeArrowImage(0, 7.6, 9.2);
    const QImage down = makeArrowImage(1, 7, 9);
    const QImage right = makeArrowImage(2, 7, 9);
    ASSERT_EQ(up.size(), QSize(7, 9));
    // Needs more than half opacity, so a faintly smoothed edge pixel does not count as part of the
    // arrow.
    const auto filled = [](const QImage &i, int x, int y) { return qAlpha(i.pixel(x, y)) > 128; };
    EXPECT_TRUE(filled(up, 3, 7));
    EXPECT_FALSE(filled(up, 0, 0));
    EXPECT_TRUE(filled(down, 3, 1));
    EXPECT_FALSE(filled(down, 0, 8));
    EXPECT_TRUE(filled(right, 1, 4));
    EXPECT_FALSE(filled(right, 6, 0));
    const auto design = DesignSettingData::getDesignSettingData();
    ASSERT_TRUE(design->order_increaseValueArrowColor());
    // Compares the colour at a point inside the arrow, away from the blended edges, with the
    // design's colour for rising values.
    EXPECT_EQ(up.pixelColor(3, 7).rgb(), design->order_increaseValueArrowColor()->rgb());
    DesignSettingData::reset();
}

// The title is centred and then lowered by a font size index. A cell that does not change its
// title font uses index 1, whatever the setting is; one that does uses the current setting. With
// index 3 and a title 16 high in bounds of 30, the tops are 7 + 1 = 8 and 7 + 3 = 10.
TEST_P(ListCells, HeaderTitlesSitByTheFontSizeIndex)
{
    QWidget view;
    HeaderTableCellCustom cell(QStringLiteral("Rate"));
    const QRectF bounds(0, 0, 100, 30);
    uitest::fakeSettings().fontSizeIndex = 3;
    const QRectF plain = cell.drawingRectForBounds(bounds, &view);
    cell.setShouldChangeTitleFont(true);
    const QRectF sized = cell.drawingRectForBounds(bounds, &view);
    EXPECT_DOUBLE_EQ(sized.y() - plain.y(), 2.0); // index 3 instead of 1
    const double centred = (bounds.height() - plain.height()) / 2;
    EXPECT_DOUBLE_EQ(plain.y(), centred + 1);

    // Both cells draw; only the blue theme has the white top line.
    for (TableHeaderCell *c : std::initializer_list<TableHeaderCell *>{new HeaderTableCellCustom("Rate"),
                                                                       new HeaderTableNoBorder("Rate")}) {
        QImage image(100, 24, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        c->drawWithFrame(&p, QRectF(0, 0, 100, 24), false, &view);
        // Painting ends here, before the pixels are copied and counted.
        p.end();
        // Looks at the topmost row alone, 100 pixels. The limits of 90 and 10 leave room for a few
        // differing pixels at the ends or from other drawing, yet keep the two themes clearly
        // apart.
        const int whiteTop = countPixels(image.copy(0, 0, 100, 1), [](QColor pixel) { return pixel == QColor(Qt::white); });
        if (GetParam() == 0)
            EXPECT_GT(whiteTop, 90);
        else
            EXPECT_LT(whiteTop, 10);
        // The image has 2400 pixels, so more than 1000 changed ones can't come from the title
        // alone and show that the background was filled as well.
        EXPECT_GT(countPixels(image, [](QColor pixel) { return pixel != QColor(Qt::black); }), 1000);
        // The list holds plain pointers, so each cell is deleted here. The checks above are
        // EXPECT, which carry on after a failure, so this line is still reached.
        delete c;
    }
}

// The text colour set on the cell is used up by the next paint; after that the text is white
// again. Code that wants a coloured text has to set the colour before each drawing.
TEST_P(ListCells, ImageCellTextColourLastsOneDrawing)
{
    auto model = makeModel(1, 1);
    QTableView table;
    table.setModel(model.get());
    table.setColumnWidth(0, 80);
    table.setRowHeight(0, 25);
    ImageCellCustom cell;
    cell.string = QStringLiteral("WWWW");
    cell.colorBackGround = QColor(Qt::black);
    cell.txtColor = QColor(Qt::red);
    // A range instead of pure red, since smoothed letters blend with the black background; only
    // the strong pixels are counted.
    const auto reddish = [](QColor c) { return c.red() > 150 && c.green() < 80 && c.blue() < 80; };
    const auto whitish = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; };
    const QImage first = paintCell(cell, table, model->index(0, 0));
    // Paints the same cell object with nothing set in between, so the difference between the two
    // images comes from the state the first paint left behind.
    const QImage second = paintCell(cell, table, model->index(0, 0));
    EXPECT_GT(countPixels(first, reddish), 5);
    EXPECT_EQ(countPixels(second, reddish), 0);
    EXPECT_GT(countPixels(second, whitish), 5);
}

// Painting has a side effect in these cells: it moves a real widget into the table's viewport and
// places it over the cell. The button cell and the position list cell place theirs at the first
// paint only, the plain view cell at each paint, and the text field cell places its view while it
// is hidden.
TEST_P(ListCells, HostedViewsMoveInOnceOrFollowTheCell)
{
    auto model = makeModel(2, 3);
    QTableView table;
    table.setModel(model.get());
    table.resize(400, 200);
    QWidget following, fixed, stepper;
    ButtonView rowButton(QStringLiteral("Close"));
    // The button cell finds its control through the model, under this role of the painted index;
    // the other three cells have it in a field. It is stored as a QObject pointer, the type named
    // explicitly, and the model does not own it.
    model->setData(model->index(0, 0), QVariant::fromValue<QObject *>(&rowButton), TableCellRoles::ObjectValue);

    ButtonCell buttonCell;
    CustomViewCell viewCell;
    CustomViewCellForPosList posCell;
    CustomTextFieldCellWithView fieldCell;
    viewCell.extView = &following;
    viewCell.bgColor = QColor(Qt::darkBlue);
    posCell.extView = &fixed;
    fieldCell.extView = &stepper;
    // Only the hosted widgets' geometry is checked afterwards, so the image is never filled or
    // read. It merely gives the painter a target. The index is column 1, away from the one that
    // carries the button.
    auto paintAt = [&](QStyledItemDelegate &cell, const QRect &rect) {
        QImage image(400, 200, QImage::Format_ARGB32);
        QPainter p(&image);
        QStyleOptionViewItem option;
        option.initFrom(table.viewport());
        option.widget = &table;
        option.rect = rect;
        cell.paint(&p, option, model->index(0, 1));
    };
    // Same as above for the button cell, but with the index that holds the button.
    auto paintButton = [&](const QRect &rect) {
        QImage image(400, 200, QImage::Format_ARGB32);
        QPainter p(&image);
        QStyleOptionViewItem option;
        option.initFrom(table.viewport());
        option.widget = &table;
        option.rect = rect;
        buttonCell.paint(&p, option, model->index(0, 0));
    };

    paintButton(QRect(0, 0, 60, 20));
    EXPECT_EQ(rowButton.parentWidget(), table.viewport());
    // Inset by 3 on the left and right: x = 0 + 3 and width = 60 - 6 = 54. Placed again for the
    // wider cell, the button would be 84 wide.
    EXPECT_EQ(rowButton.geometry(), QRect(3, 0, 54, 20));
    paintButton(QRect(0, 0, 90, 20)); // the column grew: the control keeps its frame
    EXPECT_EQ(rowButton.geometry(), QRect(3, 0, 54, 20));

    paintAt(viewCell, QRect(10, 0, 50, 20));
    // A second paint 40 pixels lower stands for a scrolled row; the view has to move along with
    // it.
    paintAt(viewCell, QRect(10, 40, 50, 20));
    EXPECT_EQ(following.parentWidget(), table.viewport());
    EXPECT_EQ(following.geometry(), QRect(10, 40, 50, 20));
    paintAt(posCell, QRect(10, 0, 50, 20));
    paintAt(posCell, QRect(10, 40, 50, 20));
    EXPECT_EQ(fixed.geometry(), QRect(10, 0, 50, 20));
    paintAt(fieldCell, QRect(70, 20, 50, 20));
    EXPECT_EQ(stepper.parentWidget(), table.viewport());
    EXPECT_TRUE(stepper.isHidden());
    EXPECT_EQ(stepper.geometry(), QRect(70, 20, 50, 20));

    // Copies share the hosted view.
    std::unique_ptr<CustomViewCell> copy(viewCell.copy());
    EXPECT_EQ(copy->extView, &following);
    // The viewport deletes the children it still has when it is destroyed. Detached, these stack
    // objects belong to their scope alone.
    following.setParent(nullptr);
    rowButton.setParent(nullptr);
    fixed.setParent(nullptr);
    stepper.setParent(nullptr);
}

// The flag chooses between the size from the settings (14 points) and the font the header already
// had (9 points). The last part shows that the plain form takes over what the current cells carry.
TEST_F(ListFunctions, ThemedHeaderCellsTakeTheMenuSizeOrKeepTheHeaderFont)
{
    auto model = makeModel(2, 2);
    QTableView table;
    table.setModel(model.get());
    QFont headerFont = table.horizontalHeader()->font();
    headerFont.setPointSizeF(9);
    table.horizontalHeader()->setFont(headerFont);
    uitest::fakeSettings().fontSizeIndex = 2; // 14 points

    applyThemedHeaderCells(&table, false);
    // Fetched once and used after the later calls too, so those calls must keep this header object
    // and only deal with its cells.
    auto *header = qobject_cast<CVNTableHeaderView *>(table.horizontalHeader());
    ASSERT_TRUE(header);
    auto cell = std::dynamic_pointer_cast<HeaderTableCellCustom>(header->headerCell(1));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->title, "Column 1");
    EXPECT_FALSE(cell->shouldChangeTitleFont());
    EXPECT_EQ(cell->font->pointSizeF(), 9);
    EXPECT_EQ(cell->textColor, ColorDataBases::colorString());

    applyThemedHeaderCells(&table, true);
    // Fetched again after each call, because the header may hold a new cell object by then.
    cell = std::dynamic_pointer_cast<HeaderTableCellCustom>(header->headerCell(1));
    EXPECT_TRUE(cell->shouldChangeTitleFont());
    EXPECT_EQ(cell->font->pointSizeF(), 14);
    EXPECT_EQ(cell->alignment, Qt::AlignCenter);

    // The plain form keeps the current cell's font and colour.
    cell->textColor = QColor(Qt::yellow);
    applyCustomHeaderCells(&table);
    cell = std::dynamic_pointer_cast<HeaderTableCellCustom>(header->headerCell(1));
    EXPECT_FALSE(cell->shouldChangeTitleFont());
    EXPECT_EQ(cell->textColor, QColor(Qt::yellow));
    EXPECT_EQ(cell->font->pointSizeF(), 14);
    // The header draws through its cells.
    table.resize(300, 100);
    EXPECT_FALSE(table.grab().isNull());
}

// The test is the sum of the column widths against the table's width: 100 + 100 = 200 fits into
// 300, while 100 + 400 = 500 does not. The companion has no columns of its own here and simply
// gets the same policy, which keeps the two lists equally high.
TEST_F(ListFunctions, HorizontalScrollerOnlyWhenTheColumnsAreWider)
{
    auto model = makeModel(2, 2);
    QTableView table, companion;
    table.setModel(model.get());
    table.resize(300, 100);
    table.setColumnWidth(0, 100);
    table.setColumnWidth(1, 100);
    updateTableScrollers(&table, &companion);
    EXPECT_EQ(table.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(companion.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    table.setColumnWidth(1, 400);
    updateTableScrollers(&table, &companion);
    EXPECT_EQ(table.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(companion.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(ListFunctions, ScrollElasticityIsSwitchedOff)
{
    QTableView table;
    disableScrollElasticity(&table); // no kinetic scrolling: nothing to change
    // Creates the scroller on the viewport, the widget that disableScrollElasticity works on in an
    // item view.
    QScroller::grabGesture(table.viewport(), QScroller::LeftMouseButtonGesture);
    disableScrollElasticity(&table);
    // Read after the second call; properties are returned by value, so an earlier copy would still
    // show the old policies.
    const auto properties = QScroller::scroller(table.viewport())->scrollerProperties();
    EXPECT_EQ(properties.scrollMetric(QScrollerProperties::VerticalOvershootPolicy)
                  .value<QScrollerProperties::OvershootPolicy>(),
              QScrollerProperties::OvershootAlwaysOff);
    EXPECT_EQ(properties.scrollMetric(QScrollerProperties::HorizontalOvershootPolicy)
                  .value<QScrollerProperties::OvershootPolicy>(),
              QScrollerProperties::OvershootAlwaysOff);
    QScroller::ungrabGesture(table.viewport());
}

// The font gets smaller until the size the widget asks for fits into its frame. If no size fits,
// the original font is kept, so a control that is far too small is not left with a tiny one.
TEST_F(ListFunctions, ShrinkFontToFitKeepsTheFrame)
{
    QLabel label(QStringLiteral("USD/JPY 150.123 settled"));
    QFont f = label.font();
    f.setPointSizeF(20);
    label.setFont(f);
    label.setGeometry(5, 6, 120, 30);
    shrinkFontToFit(&label);
    EXPECT_EQ(label.geometry(), QRect(5, 6, 120, 30));
    EXPECT_LT(label.font().pointSizeF(), 20);
    EXPECT_LE(label.sizeHint().width(), 120);

    // Nothing fits (a button's frame is never smaller than its bezel): the font stays.
    QPushButton button(QStringLiteral("Settle"));
    button.setFont(f);
    button.setGeometry(5, 6, 4, 4);
    shrinkFontToFit(&button);
    EXPECT_EQ(button.font().pointSizeF(), 20);
    EXPECT_EQ(button.geometry(), QRect(5, 6, 4, 4));
}

// One click reaches the delegate through both of its methods, once with the row number and once
// with the view. After disable() a second click must reach neither, so the list still holds just 4
// and the count stays at 1.
TEST(ButtonView, ClickTellsTheDelegateTheRow)
{
    // Declared before the view, so it outlives the view that points to it as its delegate.
    struct Recorder : ButtonViewDelegate
    {
        QList<int> rows;
        int views = 0;
        void onButtonClick(int row) override { rows << row; }
        void clickButtonView(ButtonView *) override { ++views; }
    } recorder;
    ButtonView view;
    EXPECT_EQ(view.button()->text(), localizedString(QStringLiteral("PSU_processCloseOrder")));
    view.setRowNumber(4);
    view.setDelegate(&recorder);
    QTest::mouseClick(view.button(), Qt::LeftButton);
    view.disable();
    QTest::mouseClick(view.button(), Qt::LeftButton);
    EXPECT_EQ(recorder.rows, QList<int>{4});
    EXPECT_EQ(recorder.views, 1);
}

// Names the runs after the theme, so a failure reads as "/Blue" or "/White" instead of an index.
INSTANTIATE_TEST_SUITE_P(BothThemes, ListCells, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int> &param) { return param.param == 0 ? "Blue" : "White"; });
