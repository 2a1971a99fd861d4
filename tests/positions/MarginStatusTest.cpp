// The margin status screen: the figures and their colours from a table of
// account records, the display modes and the description, the setting
// restored and saved back, the printed page, and rows and figures whole at
// every text size.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <gtest/gtest.h>

#include "PositionsTestSupport.h"
#include "WebService/dto/AccountMarginInfoDto.h"
#include "core/LocalizedText.h"
#include "core/settings/DealingHistorySetting.h"
#include "support/FontSizeChoice.h"
#include "positions/common/ListCellDelegate.h"
#include "positions/margin/MarginStatusViewCtrl.h"
#include "push/cache/DataProvider.h"
#include "support/TestOutput.h"
#include "ui/kit/ListPrinter.h"
#include "ui/widgets/CustomColorsNSView.h"
#include "ui/widgets/MyBevelView.h"

using namespace positionstest;

namespace {

// A record as the data cache holds it (its fields as given, not as read
// from a reply).
AccountMarginInfoDto account(Fields fields)
{
    using M = OptionalText AccountMarginInfoDto::*;
    // Maps each name used in the test tables to a pointer to the record's member, so one loop can
    // fill any of these fields from text. A field that a new case needs must be added here first.
    static const QHash<QString, M> members = {
        {QStringLiteral("cashAmount"), &AccountMarginInfoDto::cashAmount},
        {QStringLiteral("receivedMargin"), &AccountMarginInfoDto::receivedMargin},
        {QStringLiteral("onOrderRequirdMargin"), &AccountMarginInfoDto::onOrderRequirdMargin},
        {QStringLiteral("orderCapacity"), &AccountMarginInfoDto::orderCapacity},
        {QStringLiteral("paymentPossibleAmount"), &AccountMarginInfoDto::paymentPossibleAmount},
        {QStringLiteral("lossCutBaseAmount"), &AccountMarginInfoDto::lossCutBaseAmount},
        {QStringLiteral("positionProfitLoss"), &AccountMarginInfoDto::positionProfitLoss},
        {QStringLiteral("openSwapProfitLoss"), &AccountMarginInfoDto::openSwapProfitLoss},
        {QStringLiteral("positionProfitLossWithoutLockPosition"),
         &AccountMarginInfoDto::positionProfitLossWithoutLockPosition},
        {QStringLiteral("marginMaintenanceRatio"), &AccountMarginInfoDto::marginMaintenanceRatio},
        {QStringLiteral("nowLeverage"), &AccountMarginInfoDto::nowLeverage},
    };
    // Fields the caller doesn't name keep their default, which is not the same as giving them "":
    // in the cases below a missing swap shows "0", an empty one shows nothing.
    AccountMarginInfoDto r;
    for (const auto &[k, v] : fields) {
        // For a name not in the table, value() gives a null member pointer. The expectation then
        // reports the misspelt name, and the check after it keeps the null pointer from being
        // applied to the record.
        const M member = members.value(QLatin1String(k));
        EXPECT_TRUE(member) << k;
        if (member)
            r.*member = QString::fromUtf8(v);
    }
    return r;
}

QColor colourOf(const QLabel *label)
{
    // WindowText is the palette role a QLabel draws its text with, so the colour is read without
    // rendering anything.
    return label->palette().color(QPalette::WindowText);
}

} // namespace

TEST(MarginStatusTest, FiguresAndTheirColoursFollowTheAccountRecord)
{
    // Declared before the screen, so it is destroyed after it; the global pointer set next refers
    // to this local object.
    DataProvider cache;
    setDataProvider(&cache);
    MarginStatusViewCtrl screen;
    screen.ensureLoaded();
    const QColor plus = ListCellDelegate::signColor(1);
    const QColor zero = ListCellDelegate::signColor(0);
    const QColor minus = ListCellDelegate::signColor(-1);
    const QColor common = ListCellDelegate::commonTextColor();
    // If these colours were equal, the checks below could not tell a gain from a loss or from
    // zero, so the test stops here.
    ASSERT_NE(plus, minus);
    ASSERT_NE(plus, zero);

    struct Expect
    {
        int number;
        const char *text;
        // The colour: +1, 0, -1 by sign, 2 the list's common colour.
        int colour;
    };
    struct Case
    {
        const char *name;
        std::optional<AccountMarginInfoDto> record;
        QList<Expect> figures;
    };
    // Figure 4 is the position profit less the swap: 5000 - (-200) gives "5,200", and -100 -
    // (-100) gives "0" in the zero colour. Figure 14 is the profit as given. Amounts are read up
    // to the first character that doesn't belong to a number, so "1,000abc" gives "1,000" and "x"
    // gives "0", while blank text stays blank. A maintenance ratio below one (0 or 0.75) is left
    // blank, but a leverage of "0.00" is shown. Figures marked 2 keep the common colour even when
    // negative, as figure 3 does.
    const QList<Case> cases = {
        {"grouped amounts",
         account({{"cashAmount", "1234567"},
                  {"receivedMargin", "-1234567"},
                  {"onOrderRequirdMargin", ""},
                  {"orderCapacity", "1,000abc"},
                  {"paymentPossibleAmount", "  "},
                  {"lossCutBaseAmount", "x"}}),
         {{1, "1,234,567", 2},
          {3, "-1,234,567", 2},
          {2, "", 2},
          {5, "1,000", 2},
          {7, "", 2},
          {10, "0", 2},
          // Missing fields are 0.
          {8, "0", 2},
          {9, "0", 2},
          {13, "0", 2}}},
        {"profit and swap",
         account({{"positionProfitLoss", "5000"},
                  {"openSwapProfitLoss", "-200"},
                  {"positionProfitLossWithoutLockPosition", "-20"}}),
         {{4, "5,200", 1}, {6, "-200", -1}, {14, "5,000", 1}, {15, "-20", -1}}},
        {"even",
         account({{"positionProfitLoss", "-100"}, {"openSwapProfitLoss", "-100"}}),
         {{4, "0", 0}, {6, "-100", -1}, {14, "-100", -1}, {15, "0", 0}}},
        {"empty profit",
         account({{"positionProfitLoss", ""}, {"openSwapProfitLoss", ""}}),
         {{4, "0", 0}, {6, "", 0}, {14, "0", 0}}},
        {"rate and leverage zero",
         account({{"marginMaintenanceRatio", "0"}, {"nowLeverage", "0.00"}}),
         {{11, "", 2}, {12, "0.00", 2}}},
        {"rate below one", account({{"marginMaintenanceRatio", "0.75"}}), {{11, "", 2}, {12, "", 2}}},
        {"rate",
         account({{"marginMaintenanceRatio", "245.30"}, {"nowLeverage", "25.12"}}),
         {{11, "245.30", 2}, {12, "25.12", 2}}},
        {"no record", std::nullopt, {{1, "0", 2}, {4, "0", 0}, {11, "", 2}, {12, "", 2}, {14, "0", 0}}},
    };
    // One screen serves all the cases, so each refresh must also replace what the previous one
    // left: the last case has to blank the "245.30" of the case before it.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        screen.refreshUIBody(c.record);
        for (const Expect &e : c.figures) {
            const QLabel *value = screen.figure(e.number).value;
            ASSERT_TRUE(value);
            EXPECT_EQ(value->text(), QString::fromUtf8(e.text)) << "figure " << e.number;
            // The 2 is tested first, because it would otherwise pass as a positive sign and ask
            // for the gain colour.
            const QColor want = e.colour == 2 ? common : e.colour > 0 ? plus : e.colour == 0 ? zero : minus;
            EXPECT_EQ(colourOf(value), want) << "figure " << e.number;
        }
    }
    // Nothing given: the data cache's record, as the push layer's tick asks.
    cache.setAccountDetailForCalculating(account({{"cashAmount", "42"}}));
    // The last case left figure 1 at "0", so "42" can only come from the cache.
    screen.refreshUI();
    EXPECT_EQ(screen.figure(1).value->text(), QStringLiteral("42"));
    setDataProvider(nullptr);
}

TEST(MarginStatusTest, TheDisplayModeAndTheDescriptionAreRestoredAndSavedBack)
{
    DataProvider cache;
    setDataProvider(&cache);
    struct Case
    {
        int savedStatus;
        int savedDescription;
        int status;
        // The description shown: of that figure, or none.
        int shown;
    };
    // A saved mode of 2 falls back to the standard display, 0. Description 15 is still a known
    // one, while 16 is not and none is shown.
    for (const Case &c : {Case{1, 3, 1, 3}, Case{2, 0, 0, 0}, Case{0, 16, 0, 0}, Case{0, 15, 0, 15}}) {
        SCOPED_TRACE(testing::Message() << c.savedStatus << " " << c.savedDescription);
        auto saved = std::make_shared<DealingHistorySetting>();
        saved->lastDisplayStatus = c.savedStatus;
        saved->lastDescriptionSelected = c.savedDescription;
        MarginStatusViewCtrl screen;
        screen.setLocalSetting(saved);
        screen.resize(800, 320);
        screen.ensureLoaded();
        screen.show();
        EXPECT_EQ(screen.lastDisplayStatus(), c.status);
        const bool simple = c.status == 1;
        // isHidden() tells whether the widget itself was hidden, whatever the state of its
        // parents, so it reflects the display mode alone.
        EXPECT_EQ(screen.figure(1).descriptionButton->isHidden(), simple);
        EXPECT_EQ(screen.figure(1).formula->isHidden(), simple);
        EXPECT_EQ(screen.descriptionLabel()->isHidden(), simple);
        if (c.shown > 0) {
            EXPECT_FALSE(screen.descriptionLabel()->text().isEmpty());
        }
        // Saved back as it was, an unknown description too.
        screen.saveLocalSetting();
        // The setting comes back through a base pointer; the cast gives null if it is of another
        // type, and the assertion stops the test before it is used.
        const auto back = std::dynamic_pointer_cast<DealingHistorySetting>(screen.localSetting());
        ASSERT_TRUE(back);
        // The mode is saved as corrected, so a saved 2 comes back as 0, unlike the description
        // below it.
        EXPECT_EQ(back->lastDisplayStatus, c.status);
        EXPECT_EQ(back->lastDescriptionSelected, c.savedDescription);
    }

    // The display button toggles the modes: a title takes three quarters of
    // its cell in the standard display, half in the simple one.
    MarginStatusViewCtrl screen;
    screen.resize(800, 320);
    screen.ensureLoaded();
    screen.show();
    // Measures the widths anew at each call, so it can be used after every toggle. The cast avoids
    // an integer division, which would give 0, and the tolerance allows for widths in whole
    // pixels.
    const auto share = [&] {
        const auto &f = screen.figure(1);
        return double(f.titleBackground->width()) / f.cell->width();
    };
    EXPECT_NEAR(share(), 0.75, 0.01);
    screen.setDisplayStatus();
    EXPECT_EQ(screen.lastDisplayStatus(), 1);
    EXPECT_NEAR(share(), 0.5, 0.01);
    EXPECT_TRUE(screen.figure(4).descriptionButton->isHidden());
    EXPECT_TRUE(screen.figure(4).formula->isHidden());
    screen.setDisplayStatus();
    EXPECT_EQ(screen.lastDisplayStatus(), 0);
    EXPECT_NEAR(share(), 0.75, 0.01);
    EXPECT_FALSE(screen.figure(4).formula->isHidden());
    // A description button shows its figure's description and is kept.
    screen.figure(6).descriptionButton->click();
    // click() runs its slots before returning, so the text can be read at once. Comparing with the
    // localized string keeps the check independent of the language.
    EXPECT_EQ(screen.descriptionLabel()->text(), localizedString(QStringLiteral("MSV_Unrealized_Swap_Des")));
    EXPECT_EQ(screen.lastDescriptionSelected(), 6);
    setDataProvider(nullptr);
}

TEST(MarginStatusTest, ThePrintItemPrintsTheGridOnOnePage)
{
    DataProvider cache;
    setDataProvider(&cache);
    cache.setAccountDetailForCalculating(account({{"cashAmount", "3000000"}, {"positionProfitLoss", "-1500"}}));
    MarginStatusViewCtrl screen;
    screen.resize(800, 320);
    screen.ensureLoaded();
    screen.show();
    screen.refreshUI();
    const QImage capture = screen.captureImage();
    ASSERT_FALSE(capture.isNull());
    // The whole grid, its eight rows.
    EXPECT_GE(capture.height(), screen.rows().last()->geometry().bottom() - screen.rows().first()->y());
    const QString pdf = QDir(testsupport::testOutputDir()).filePath(QStringLiteral("margin-status-print.pdf"));
    // A file left by an earlier run would let the checks below pass without anything being
    // printed.
    QFile::remove(pdf);
    bool asked = false;
    // Stands in for the print panel. The format and file name are set before paint runs, since a
    // QPrinter's output can't be redirected once painting has begun.
    setPrintPanelForTesting([&](QPrinter &printer, const std::function<void(QPrinter &)> &paint) {
        asked = true;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        paint(printer);
        return true;
    });
    screen.gearMenuItem1()->trigger();
    // The hook holds references to locals of this test, so it is removed before they go.
    setPrintPanelForTesting(nullptr);
    EXPECT_TRUE(asked);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The character after "/Page" matters: without it the "/Type /Pages" node of the page tree
    // would be counted too, giving 2 for a single page.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1) << "one page";
    setDataProvider(nullptr);
}

TEST(MarginStatusTest, AtEveryTextSizeRowsHoldTheirLineAndFiguresShowWhole)
{
    DataProvider cache;
    setDataProvider(&cache);
    cache.setAccountDetailForCalculating(
        account({{"cashAmount", "3000000"}, {"receivedMargin", "3007056"}, {"positionProfitLoss", "-7056"}}));
    testsupport::FontSizeChoice fontSize;
    for (int index = 0; index <= 4; ++index) {
        SCOPED_TRACE(index);
        // The size is chosen before the screen is made, so each round builds and lays out a new
        // screen at that size.
        fontSize.choose(index, false);
        // Narrower than the screen's own size at the larger texts.
        MarginStatusViewCtrl screen;
        screen.resize(990, 450);
        screen.ensureLoaded();
        screen.show();
        screen.refreshUI();
        for (int number = 1; number <= MarginStatusViewCtrl::kFigureCount; ++number) {
            const MarginStatusViewCtrl::Figure &f = screen.figure(number);
            // Some numbers may have no value label; they are passed over before any label is used.
            if (!f.value)
                continue;
            SCOPED_TRACE(f.title->text().toStdString());
            const QFontMetrics metrics = f.value->fontMetrics();
            EXPECT_GE(f.value->height(), metrics.height());
            EXPECT_GE(f.title->height(), f.title->fontMetrics().height());
            // The advance is the width of the full text on one line, so a narrower label would cut
            // the figure.
            EXPECT_GE(f.value->width(), metrics.horizontalAdvance(f.value->text()));
            // A formula shown fits its place.
            if (f.formula->isVisibleTo(&screen)) {
                EXPECT_LE(f.formula->fontMetrics().horizontalAdvance(f.formula->text()), f.formula->width());
            }
        }
    }
    // Clears the global pointer before the cache it refers to is destroyed.
    setDataProvider(nullptr);
}
