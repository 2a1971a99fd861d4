// Renders the calendar, the date field and a themed list to PNG files in
// both themes and checks that the pictures show something.
#include <QDir>
#include <QImage>
#include <QSet>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

#include "UiTestDoubles.h"
#include "ui/calendar/CalendarThemeManager.h"
#include "ui/calendar/CalendarView.h"
#include "ui/widgets/CustomViewCell.h"
#include "ui/widgets/ImageCellCustom.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/calendar/PopupDatePicker.h"
#include "support/TestOutput.h"

namespace {

// The check runs on the file as read back from disk, so a failed or damaged write is caught as
// well as an empty picture. A failed ASSERT leaves this helper alone: the calling test goes on to
// its next picture.
void saveAndCheck(QWidget &widget, const QString &name)
{
    const QImage image = widget.grab().toImage();
    const QString path = testsupport::testOutputDir() + "/" + name + ".png";
    ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
    const QImage read(path);
    ASSERT_FALSE(read.isNull()) << path.toStdString();
    // Exact pixel values are gathered from every second row and column, so an area one pixel wide
    // can be missed. At least seven different values are needed to pass; a plain background with a
    // simple border has fewer.
    QSet<QRgb> colours;
    for (int y = 0; y < read.height(); y += 2)
        for (int x = 0; x < read.width(); x += 2)
            colours.insert(read.pixel(x, y));
    EXPECT_GT(colours.size(), 6) << name.toStdString() << " is blank";
}

// The parameter is the theme number handed to loadTheme. It also goes into the file names, so that
// the second run does not overwrite the pictures of the first.
class Gallery : public testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        uitest::installFakeSettings();
        uitest::loadTheme(GetParam());
        // The shared calendar theme outlives a theme change until it is reset, so the reset has to
        // follow loadTheme for the widgets to be drawn in the theme of this run.
        CalendarThemeManager::reset();
    }
    void TearDown() override { CalendarThemeManager::reset(); }
    QString themeName() const { return GetParam() == 0 ? "blue" : "white"; }
};

} // namespace

TEST_P(Gallery, CalendarsInBothStyles)
{
    const QDateTime today(QDate(2026, 3, 12), QTime(10, 0));
    CalendarView large(2, QRect(0, 0, 300, 310), false, true);
    large.setToday(today);
    large.setMonthShowing(today);
    // The minimum leaves 1 to 3 March outside, today is the 12th and the 18th carries a mark, so
    // one picture holds several cell looks.
    large.setMinimumDate(QDateTime(QDate(2026, 3, 4), QTime()));
    large.setArrShowingImage({QDateTime(QDate(2026, 3, 18), QTime())});
    large.updateCalendar();
    saveAndCheck(large, "CalendarView-default-" + themeName());

    CalendarView small(1, QRect(0, 0, 150, 170), true, true);
    small.setSmallStyle();
    small.setToday(today);
    small.setMonthShowing(today);
    // Here the limit is at the other end: 26 to 31 March lie after the maximum.
    small.setMaximumDate(QDateTime(QDate(2026, 3, 25), QTime()));
    small.updateCalendar();
    saveAndCheck(small, "CalendarView-small-" + themeName());
}

TEST_P(Gallery, DateFieldAndThemedList)
{
    PopupDatePicker picker;
    picker.resize(120, 22);
    picker.setDateValue(QDateTime(QDate(2026, 3, 9), QTime()));
    saveAndCheck(picker, "PopupDatePicker-" + themeName());

    QStandardItemModel model(4, 3);
    for (int c = 0; c < 3; ++c)
        model.setHeaderData(c, Qt::Horizontal, QStringList{"Pair", "Side", "Rate"}.at(c));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            model.setData(model.index(r, c), QStringLiteral("%1-%2").arg(r).arg(c));
    QTableView table;
    table.setModel(&model);
    table.resize(320, 160);
    ImageCellCustom side;
    // The cast is unchecked, so this callback must stay on an ImageCellCustom. Even rows get B on
    // blue and odd rows S on red.
    side.setWillDisplayCell([](TableCellDelegate *cell, const QModelIndex &index) {
        auto *image = static_cast<ImageCellCustom *>(cell);
        image->string = index.row() % 2 ? QStringLiteral("S") : QStringLiteral("B");
        image->colorBackGround = index.row() % 2 ? QColor("#c0392b") : QColor("#2e86c1");
    });
    table.setItemDelegateForColumn(1, &side);
    CustomViewCell rate;
    rate.setWillDisplayCell([](TableCellDelegate *cell, const QModelIndex &index) {
        static_cast<CustomViewCell *>(cell)->bgColor = index.row() % 2 ? QColor("#1b2a41") : QColor("#24344d");
    });
    table.setItemDelegateForColumn(2, &rate);
    applyTableFontSettings(&table);
    // Both delegates are assigned again after the font settings, so columns 1 and 2 are drawn by
    // them whatever that call installs. The table does not own them; they live on the stack until
    // the picture is taken.
    table.setItemDelegateForColumn(1, &side);
    table.setItemDelegateForColumn(2, &rate);
    saveAndCheck(table, "ThemedList-" + themeName());
}

// The returned text becomes the end of each test's name, so it must be unique per theme and hold
// only characters that are valid in a test name.
INSTANTIATE_TEST_SUITE_P(BothThemes, Gallery, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int> &param) { return param.param == 0 ? "Blue" : "White"; });
