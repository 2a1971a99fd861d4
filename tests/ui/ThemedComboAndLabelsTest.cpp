// The combo box with the theme's arrow, the highlight and vertically centred
// labels, the corner view of list headers and the installation of the
// theme hooks.
#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "UiTestDoubles.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/widgets/CVNTableHeaderView.h"
#include "ui/calendar/CalendarThemeManager.h"
#include "appearance/ColorDataBases.h"
#include "ui/widgets/CustomComboBoxCell.h"
#include "ui/widgets/CustomHighlightCell.h"
#include "ui/widgets/CustomPopUpButton.h"
#include "ui/theme/DialogThemeColors.h"
#include "ui/widgets/HeaderTableCellCustom.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/widgets/TextFieldVertical.h"
#include "ui/widgets/TransparentView.h"
#include "appearance/UiSettingsHooks.h"
#include "ui/kit/UiWiring.h"

namespace {

// Runs the widget tests under both themes; the parameter is 0 for blue and 1 for white.
class ThemedControls : public testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        uitest::installFakeSettings();
        uitest::loadTheme(GetParam());
        // Arrow buttons take their theme from this shared manager, so it is reset on both sides of
        // a test and nothing kept there under one theme carries over to the other.
        CalendarThemeManager::reset();
    }
    void TearDown() override
    {
        CalendarThemeManager::reset();
        uitest::loadTheme(0);
    }
};

// Draws the widget without its window background onto a transparent image. Pixels the widget does
// not paint keep alpha 0, which the highlight test uses to find where the background ends.
QImage render(QWidget &w)
{
    QImage image(w.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Compares the colour without b's alpha but requires the pixel to be opaque. An unpainted pixel is
// transparent black and must not pass for a painted black one.
bool same(QRgb a, const QColor &b) { return (a & 0xFFFFFF) == (b.rgb() & 0xFFFFFF) && qAlpha(a) == 255; }

} // namespace

// ---- CustomComboBoxCell / CustomPopUpButton ----

TEST_P(ThemedControls, ComboBoxPlacesItsArrowAndClickCatcherOnEveryDrawing)
{
    CustomComboBoxCell combo;
    combo.addItems({"Shift-JIS", "UTF-8"});
    EXPECT_EQ(combo.button(), nullptr); // made on the first drawing
    EXPECT_EQ(combo.fakeBtn(), nullptr);

    struct Case
    {
        QSize size;
        QRect arrow, fake;
    };
    // The arrow is 21 pixels square and starts 22 from the right edge: 200 - 22 = 178. The click
    // catcher runs from the left to one column past that start, 179 wide. Its top is (height - 21)
    // / 2 rounded down, 2 for 26 and 5 for 31, and the arrow sits one pixel higher.
    const Case cases[] = {
        {{200, 26}, {178, 1, 21, 21}, {0, 2, 179, 21}},
        {{120, 31}, {98, 4, 21, 21}, {0, 5, 99, 21}},
    };
    combo.show();
    for (const Case &c : cases) {
        // The positions are read after a drawing, since that is when the combo box creates and
        // places its two helpers.
        combo.resize(c.size);
        combo.grab(); // one drawing
        ASSERT_NE(combo.button(), nullptr);
        ASSERT_NE(combo.fakeBtn(), nullptr);
        EXPECT_EQ(combo.button()->geometry(), c.arrow) << c.size.width();
        EXPECT_EQ(combo.fakeBtn()->geometry(), c.fake) << c.size.width();
    }
    // Made once: the same views move.
    CustomPopUpButton *arrow = combo.button();
    combo.resize(150, 26);
    combo.grab();
    EXPECT_EQ(combo.button(), arrow);
    // Several drawings have taken place by now; creating the arrow in each one would have piled up
    // children.
    EXPECT_EQ(combo.findChildren<CustomPopUpButton *>().size(), 1);
    // The catcher lies over the text and must not take the keyboard focus when it is clicked.
    EXPECT_EQ(combo.fakeBtn()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(arrow->theme(), CalendarThemeManager::getThemeManager());
}

TEST_P(ThemedControls, AClickOnTheTextOrTheArrowDropsTheListDown)
{
    CustomComboBoxCell combo;
    combo.addItems({"Shift-JIS", "Unicode", "UTF-8"});
    combo.resize(200, 26);
    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    // Forces a drawing, so that the catcher and the arrow exist before the mouse events are sent
    // to them.
    combo.grab();
    ASSERT_NE(combo.fakeBtn(), nullptr);

    QTest::mouseClick(combo.fakeBtn(), Qt::LeftButton, {}, QPoint(20, 10));
    EXPECT_TRUE(combo.view()->isVisible());
    combo.hidePopup();
    EXPECT_FALSE(combo.view()->isVisible());

    // A press on the arrow shows the pressed image until the list ends.
    CustomPopUpButton *arrow = combo.button();
    // 2 is the resting state and 0 the pressed one. Opening the list through the text leaves the
    // arrow at rest.
    EXPECT_EQ(arrow->mouseStatus(), 2);
    // Only a press is sent, with no release: the list already opens on the press, and it is
    // hidePopup that returns the arrow to rest.
    QTest::mousePress(arrow, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(arrow->mouseStatus(), 0);
    EXPECT_EQ(arrow->imageName(), arrow->theme()->popImageClick());
    EXPECT_TRUE(combo.view()->isVisible());
    combo.hidePopup();
    EXPECT_EQ(arrow->mouseStatus(), 2);
    EXPECT_EQ(arrow->imageName(), arrow->theme()->popImage());
}

TEST_P(ThemedControls, PopUpArrowIsPressedOnlyWhileTheMouseIsDownAndFramedInTheThemeBorder)
{
    QWidget holder;
    holder.resize(40, 40);
    // Owned by the holder. With no combo box around it, the release itself has to bring the arrow
    // back to rest.
    auto *arrow = new CustomPopUpButton(&holder);
    arrow->setGeometry(5, 5, 21, 21);
    holder.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&holder));
    QTest::mousePress(arrow, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(arrow->mouseStatus(), 0);
    QTest::mouseRelease(arrow, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(arrow->mouseStatus(), 2);

    const auto border = arrow->theme()->borderColor();
    ASSERT_TRUE(border.has_value());
    const QImage image = render(*arrow);
    // Samples the left column, the right column (20 is the last of 21) and the top row, away from
    // the corners.
    EXPECT_TRUE(same(image.pixel(0, 10), *border));
    EXPECT_TRUE(same(image.pixel(20, 10), *border));
    EXPECT_TRUE(same(image.pixel(10, 0), *border));
}

// ---- CustomHighlightCell / TextFieldVertical ----

TEST_P(ThemedControls, HighlightCoversOnlyTheTextPlusFivePoints)
{
    const bool blue = GetParam() == 0;
    CustomHighlightCell cell(QStringLiteral("USD"));
    cell.resize(200, 20);
    const double w = cell.drawnWidth();
    // The width follows the text and the font, not the cell, which is 200 wide here.
    EXPECT_DOUBLE_EQ(w, QFontMetricsF(cell.font()).horizontalAdvance("USD") + 5);

    struct Case
    {
        bool bordered;
        QRectF outer;
        std::optional<QRectF> inner;
    };
    // Without a border there is no inner rectangle. With one, blue moves the outer rectangle half
    // a point left and white does not. For w = 30 the inner one spans 1 to 28 across and 1.5 to
    // 18.5 down in blue, and 0.5 to 28.5 and 0.5 to 18.5 in white.
    const Case cases[] = {
        {false, {0, 0, w, 20}, std::nullopt},
        {true, blue ? QRectF(-0.5, 0, w, 20) : QRectF(0, 0, w, 20),
         blue ? QRectF(1, 1.5, w - 3, 17) : QRectF(0.5, 0.5, w - 2, 18)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bordered);
        cell.setBordered(c.bordered);
        EXPECT_EQ(cell.outerRect(), c.outer);
        EXPECT_EQ(cell.innerRect(), c.inner);
        // The title starts 2 points after the left edge of the outer rectangle: at 1.5 in blue
        // with a border, otherwise at 2.
        EXPECT_DOUBLE_EQ(cell.titleRect().x(), (c.bordered && blue ? -0.5 : 0.0) + 2);
        EXPECT_DOUBLE_EQ(cell.titleRect().center().y(), 10.0);
    }

    // Drawn: the background stops after the text, the rest of the field stays empty.
    QFont small = cell.font();
    small.setPixelSize(8); // the text keeps clear of the lowest rows
    cell.setFont(small);
    // Measured again because the smaller font has changed the drawn width; w still belongs to the
    // old font.
    const int right = int(cell.drawnWidth());
    const QColor background(10, 200, 30), frame(200, 10, 30);
    cell.setBackgroundColor(background);
    cell.setBorderColor(frame);
    // Searches the whole image, since the place of the frame depends on the theme.
    const auto contains = [](const QImage &image, const QColor &colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (same(image.pixel(x, y), colour))
                    return true;
        return false;
    };
    // The border is turned off on the same cell in the second pass, so the frame colour must also
    // disappear again.
    for (bool bordered : {true, false}) {
        SCOPED_TRACE(bordered);
        cell.setBordered(bordered);
        const QImage image = render(cell);
        EXPECT_TRUE(same(image.pixel(right - 3, 17), background));
        EXPECT_EQ(contains(image, frame), bordered);
        // Samples every seventh column to the right of the highlight; alpha 0 means nothing was
        // painted there.
        for (int x = right + 1; x < image.width(); x += 7)
            EXPECT_EQ(qAlpha(image.pixel(x, 17)), 0) << x;
    }
}

TEST(TextFieldVertical, TextIsOneLineHighInTheMiddleOfATallField)
{
    TextFieldVertical field(QStringLiteral("Lots"));
    const double line = QFontMetricsF(field.font()).height();
    field.resize(120, 60);
    EXPECT_DOUBLE_EQ(field.titleRect().height(), line);
    EXPECT_DOUBLE_EQ(field.titleRect().center().y(), 30.0);
    EXPECT_DOUBLE_EQ(field.titleRect().width(), 120.0);
    // Not taller than a line: the field's own rectangle.
    field.resize(120, int(line) - 2);
    // Centring a full line in a field 2 or more points lower would push the text out at the top
    // and bottom, so the field's own rectangle is used instead.
    EXPECT_EQ(field.titleRect(), QRectF(field.contentsRect()));
}

// ---- setupTableHeader / newTransparentView ----

TEST_P(ThemedControls, FixedHeaderGetsOneCornerViewAndKeepsTheColumnsHeaderCells)
{
    QStandardItemModel model(30, 2);
    model.setHorizontalHeaderLabels({"Item", "Colour"});
    QTableView table;
    table.setModel(&model);
    table.resize(300, 200);
    // Keeps the scroller on show, so there is a space above it for the corner view to fill.
    table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The custom cells go in first, because the header setup that follows must keep them along
    // with their titles.
    applyCustomHeaderCells(&table);
    setupTableHeader(&table);
    setupTableHeader(&table); // again: still one corner
    auto *header = qobject_cast<CVNTableHeaderView *>(table.horizontalHeader());
    ASSERT_NE(header, nullptr);
    ASSERT_NE(header->headerCell(1), nullptr);
    EXPECT_EQ(header->headerCell(1)->title, "Colour");
    EXPECT_NE(dynamic_cast<HeaderTableCellCustom *>(header->headerCell(0).get()), nullptr);

    TransparentView *corner = tableCornerView(&table);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(table.findChildren<TransparentView *>().size(), 1);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    // The heights are read once the table is on screen, when its layout has been done.
    EXPECT_EQ(header->height(), 22);
    EXPECT_EQ(corner->height(), 22);
    EXPECT_TRUE(corner->isVisible());
    // Beside the header, above the vertical scroller.
    const QPoint cornerTop = corner->mapTo(&table, QPoint(0, 0));
    // Header, corner and scroller may have different parents, so their positions are compared in
    // the table's coordinates.
    EXPECT_EQ(cornerTop.y(), header->mapTo(&table, QPoint(0, 0)).y());
    EXPECT_GE(cornerTop.x(), header->mapTo(&table, QPoint(header->width(), 0)).x());
    EXPECT_LE(corner->mapTo(&table, QPoint(0, corner->height())).y(),
              table.verticalScrollBar()->mapTo(&table, QPoint(0, 0)).y());
    const QImage image = render(*corner);
    EXPECT_TRUE(same(image.pixel(corner->width() / 2, corner->height() / 2), *ColorDataBases::colorTheme()));

    // A plain header stays a plain one.
    QTableView plainTable;
    plainTable.setModel(&model);
    setupTableHeader(&plainTable);
    EXPECT_EQ(qobject_cast<CVNTableHeaderView *>(plainTable.horizontalHeader()), nullptr);
    EXPECT_NE(tableCornerView(&plainTable), nullptr);

    QWidget parent;
    TransparentView *made = newTransparentView(&parent);
    EXPECT_EQ(made->parentWidget(), &parent);
}

INSTANTIATE_TEST_SUITE_P(BothThemes, ThemedControls, testing::Values(0, 1));

// ---- installUiThemeHooks ----

TEST(UiThemeHooks, DialogsReadTheThemeAndTheUiClassesTheApplicationFont)
{
    uitest::installFakeSettings();
    // Empty sources disconnect the dialogs from the theme, whatever ran earlier in the process, so
    // the palette colours are the starting point.
    DialogThemeColors::setColorThemeSource({});
    DialogThemeColors::setColorStringSource({});
    const QColor paletteWindow = QApplication::palette().color(QPalette::Active, QPalette::Window);
    const QColor paletteText = QApplication::palette().color(QPalette::Active, QPalette::WindowText);

    // A theme colour that differs from the palette's, so the test sees the source.
    uitest::loadTheme(0);
    ASSERT_TRUE(ColorDataBases::colorTheme());
    ASSERT_NE(*ColorDataBases::colorTheme(), paletteWindow);
    EXPECT_EQ(DialogThemeColors::colorTheme(), paletteWindow); // not yet connected

    // Set before the hooks are installed, so that the check at the end can show that this setting
    // still gets through.
    uitest::fakeSettings().fontSizeIndex = 3;
    installUiThemeHooks();
    // The hooks are installed once and the theme changes afterwards, so the dialogs must read the
    // colour at the time of the call and not keep one from the installation.
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        uitest::loadTheme(theme);
        EXPECT_EQ(DialogThemeColors::colorTheme(), *ColorDataBases::colorTheme());
        EXPECT_EQ(DialogThemeColors::colorString(), *ColorDataBases::colorString());
    }
    const QFont expected = ApplicationFont::shared().appFontWithSize(13);
    EXPECT_EQ(UiSettings::appFontWithSize(13), expected);
    EXPECT_EQ(UiSettings::appFontWithSize(13).pointSizeF(), 13);
    // The other hooks stay as they were.
    EXPECT_EQ(UiSettings::menuFontSizeIndex(), 3);

    // With no theme loaded the dialogs fall back to the palette.
    ColorDataBases::reset();
    // Reset alone would leave the last theme in use; installing an empty value is what removes the
    // table.
    ColorDataBases::installColorDatabases(std::nullopt);
    EXPECT_EQ(DialogThemeColors::colorTheme(), paletteWindow);
    EXPECT_EQ(DialogThemeColors::colorString(), paletteText);

    // The sources are shared by the whole process and no fixture clears them here, so the test
    // disconnects them and reloads theme 0 by hand.
    DialogThemeColors::setColorThemeSource({});
    DialogThemeColors::setColorStringSource({});
    uitest::installFakeSettings();
    uitest::loadTheme(0);
}
