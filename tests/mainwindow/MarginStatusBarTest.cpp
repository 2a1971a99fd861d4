// The margin status bar: the figure of each key from the account record and
// the day's summary (texts, sign colours, the maintenance ratio's warning
// colours at its thresholds, absent figures), the slots the setting fills,
// clearing after a maintenance, the double click, and the push layer's
// account record reaching the bar on the GUI thread.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include "core/settings/MarginStatusBarSetting.h"
#include "core/settings/MenuSetting.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/MarginStatusBar.h"
#include "mainwindow/api/SettingsRequests.h"
#include "push/receivers/PushReceiverRegistry.h"
#include "core/WindowRegistry.h"
#include "ui/design/DesignSettingData.h"
#include "MainWindowFixture.h"
#include "WebService/ConnectionTestSupport.h"

namespace {

using TC = MarginStatusBar::TextColor;
using BG = MarginStatusBar::Background;

// The base account the tests vary one figure at a time. Its received margin of 500000 lies above
// both the alarm amount of 100000 and the loss-cut amount of 50000, so no warning background shows
// unless a test lowers it. Figures not set here stay absent, which the table of keys relies on for
// its "-" rows.
AccountMarginInfoDto account()
{
    AccountMarginInfoDto r;
    r.cashAmount = QStringLiteral("1234567.89");
    r.receivedMargin = QStringLiteral("500000");
    r.orderRequiredMargin = QStringLiteral("40,000");
    r.onOrderRequirdMargin = QStringLiteral("0");
    r.positionProfitLoss = QStringLiteral("-1234");
    r.openSwapProfitLoss = QStringLiteral("-34");
    r.marginMaintenanceRatio = QStringLiteral("250.5");
    r.alarmBaseAmount = QStringLiteral("100000");
    r.lossCutBaseAmount = QStringLiteral("50000");
    r.nowLeverage = QStringLiteral("3.21");
    return r;
}

// Keeps the requested pages in call order, so a test can check both the page number and how often
// it was asked for.
class RecordingRequests : public SettingsRequests
{
public:
    void openOrderSettingScreenWithInitialViewCtrlIdx(int page) override { pages.append(page); }
    QList<int> pages;
};

// Delivers the event synchronously, so its effect can be checked on the next line without running
// the event loop. The point (5, 5) lies inside the 80 by 20 labels as well as the bar.
void sendMouse(QWidget *w, QEvent::Type type)
{
    const QPoint at(5, 5);
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Drives a bar made of plain widgets, without a main window. The labels are children of the bar
// widget, which deletes them; ctr is declared last, so it is destroyed first, while the widgets
// and the menu setting it works with still exist.
class MarginStatusBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order settings are shared by the whole process, so they are reset before and after
        // each test to keep one test's state out of the next.
        OrderSettings::resetSharedInstanceForTesting();
        // Six slots of 160 pixels, a caption and then its value, 80 each. Slot 5 has its caption
        // at 800 and its value at 880, ending at the bar's width of 960.
        for (int i = 0; i < 6; ++i) {
            labels.append(new QLabel(&bar));
            values.append(new QLabel(&bar));
            labels.back()->setGeometry(i * 160, 0, 80, 20);
            values.back()->setGeometry(i * 160 + 80, 0, 80, 20);
        }
        bar.resize(960, 20);
        menu = std::make_shared<MenuSetting>();
        ctr = std::make_unique<MarginStatusBar>(&bar, labels, values,
                                                deps());
    }
    void TearDown() override { OrderSettings::resetSharedInstanceForTesting(); }

    MarginStatusBar::Dependencies deps()
    {
        MarginStatusBar::Dependencies d;
        // Reads the member at each call instead of capturing the pointer's present value, so a
        // test can change or replace the menu setting after the bar is built.
        d.menuSetting = [this] { return menu; };
        return d;
    }
    static MarginStatusBarSetting setting(const QStringList &keys)
    {
        MarginStatusBarSetting s;
        s.dataDisplay = keys;
        return s;
    }

    QWidget bar;
    QList<QLabel *> labels;
    QList<QLabel *> values;
    std::shared_ptr<MenuSetting> menu;
    std::unique_ptr<MarginStatusBar> ctr;
};

} // namespace

TEST_F(MarginStatusBarTest, EachKeyShowsItsFigureInItsColours)
{
    // The day's total profit is left unset on purpose: its key must give "-", while the pip figure
    // set to "0" must give "0" in the zero colour.
    ProfitLossSummaryResultDto summary;
    summary.entryExecQty = QStringLiteral("12000");
    summary.pipProfitLoss = QStringLiteral("0");
    summary.swapProfitLoss = QStringLiteral("-5");
    // Expected results for the records above. 1234567.89 gives 1,234,567, where rounding would
    // give 1,234,568; the position's profit is -1234 - (-34) = -1200. An unknown key comes back as
    // its own text.
    const struct
    {
        const char *key;
        const char *text;
        TC color;
    } cases[] = {
        {"MW_depositMarginLabel", "1,234,567", TC::Basic},       // the fraction dropped
        {"MW_minMarginRequireLabel", "40,000", TC::Basic},       // commas in the input ignored
        {"MW_orderMarginLabel", "0", TC::Basic},                 // no sign colours here
        {"MW_profitLossLabel", "-1,234", TC::Minus},
        {"MW_positionProfitLossLabel", "-1,200", TC::Minus},     // profit less swap
        {"MW_unrealizedSwapLabel", "-34", TC::Minus},
        {"MW_leverageLabel", "3.21", TC::Basic},                  // unchanged
        {"MW_orderableAmountLabel", "-", TC::Basic},              // not in the record: absent, not 0
        {"MW_valuationLossLabel", "-", TC::Basic},
        {"HSC_entryExecQtyTitle", "12,000", TC::Basic},
        {"HSC_pipProfitLossTitle_Pure", "0", TC::Zero},
        {"HSC_swapProfitLossTitle_Pure", "-5", TC::Minus},
        {"HSC_totalProfitOnDayTitle_Pure", "-", TC::Basic},       // missing summary figure
        {"SOME_OTHER_KEY", "SOME_OTHER_KEY", TC::Basic},
    };
    for (const auto &c : cases) {
        const auto f = MarginStatusBar::figureFor(QLatin1String(c.key), account(), summary);
        EXPECT_EQ(f.text, QLatin1String(c.text)) << c.key;
        EXPECT_EQ(f.color, c.color) << c.key;
        EXPECT_EQ(f.background, BG::White) << c.key;
    }
    // With the -1234 row of the table, 0 and 12 complete the three sign colours of one key.
    AccountMarginInfoDto positive = account();
    positive.positionProfitLoss = QStringLiteral("0");
    EXPECT_EQ(MarginStatusBar::figureFor(QStringLiteral("MW_profitLossLabel"), positive, summary).color, TC::Zero);
    positive.positionProfitLoss = QStringLiteral("12");
    EXPECT_EQ(MarginStatusBar::figureFor(QStringLiteral("MW_profitLossLabel"), positive, summary).color, TC::Plus);

    // No account record yet, no summary: every figure absent.
    for (const char *key : {"MW_depositMarginLabel", "MW_profitLossLabel", "MW_effectiveRateLabel",
                            "HSC_entryExecQtyTitle"}) {
        // An absent figure takes the basic colour, not the zero colour, so it can't be mistaken
        // for a real 0.
        const auto f = MarginStatusBar::figureFor(QLatin1String(key), std::nullopt, std::nullopt);
        EXPECT_EQ(f.text, MarginStatusBar::kAbsent) << key;
        EXPECT_EQ(f.color, TC::Basic) << key;
    }
}

TEST_F(MarginStatusBarTest, TheMaintenanceRatioWarnsAtItsThresholds)
{
    // Two independent rules meet here. The text colour follows the ratio, split at 200; the
    // background follows the received margin against 100000 and 50000. So 250 with 90000 keeps the
    // above-200 text on a warning background, and 150 with 500000 keeps a white one. In the last
    // two rows 40000 would turn the background red, but without a usable ratio it stays white.
    const struct
    {
        const char *ratio;
        const char *received;
        const char *text;
        TC color;
        BG background;
    } cases[] = {
        {"150", "500000", "150%", TC::Below200, BG::White},     // above the alarm amount
        {"199.9", "500000", "199.9%", TC::Below200, BG::White},
        {"200", "500000", "200%", TC::Above200, BG::White},     // 200 counts as above
        {"250", "90000", "250%", TC::Above200, BG::Below200},   // below the alarm amount
        {"80", "40000", "80%", TC::Below200, BG::Red},          // below the loss-cut amount
        {"0", "40000", "", TC::Basic, BG::White},               // no ratio: no warning
        {"abc", "40000", "", TC::Basic, BG::White},
    };
    for (const auto &c : cases) {
        AccountMarginInfoDto r = account();
        r.marginMaintenanceRatio = QLatin1String(c.ratio);
        r.receivedMargin = QLatin1String(c.received);
        const auto f = MarginStatusBar::figureFor(QStringLiteral("MW_effectiveRateLabel"), r, std::nullopt);
        EXPECT_EQ(f.text, QLatin1String(c.text)) << c.ratio;
        EXPECT_EQ(f.color, c.color) << c.ratio;
        EXPECT_EQ(f.background, c.background) << c.ratio;
    }
    AccountMarginInfoDto noRatio = account();
    // A ratio missing from the record shows the absent mark, unlike "0" or "abc", which give an
    // empty text.
    noRatio.marginMaintenanceRatio.reset();
    EXPECT_EQ(MarginStatusBar::figureFor(QStringLiteral("MW_effectiveRateLabel"), noRatio, std::nullopt).text,
              MarginStatusBar::kAbsent);
}

TEST_F(MarginStatusBarTest, TheSettingFillsTheSlotsInItsOrderAndClearingEmptiesTheValues)
{
    // isVisible() is false for a child of a hidden parent, so the bar has to be shown before the
    // slots' visibility can be checked.
    bar.show();
    // Seven keys: the first six shown; the same key twice shows one figure twice.
    ctr->changeMarginStatusBarDisplay(
        setting({"MW_profitLossLabel", "MW_depositMarginLabel", "MW_profitLossLabel", "MW_effectiveRateLabel",
                 "MW_leverageLabel", "MW_orderMarginLabel", "MW_effectiveMarginLabel"}),
        account());
    EXPECT_EQ(values[0]->text(), QStringLiteral("-1,234"));
    EXPECT_EQ(values[1]->text(), QStringLiteral("1,234,567"));
    EXPECT_EQ(values[2]->text(), QStringLiteral("-1,234"));
    // Slot 5 holds the sixth key, the order margin of 0; the seventh key has no slot.
    EXPECT_EQ(values[5]->text(), QStringLiteral("0"));
    EXPECT_EQ(values[0]->palette().color(QPalette::WindowText), MarginStatusBar::colorOf(TC::Minus));
    // Slot 3 holds the ratio, 250.5, hence the colour for 200 and above.
    EXPECT_EQ(values[3]->palette().color(QPalette::WindowText), MarginStatusBar::colorOf(TC::Above200));
    for (QLabel *l : labels)
        EXPECT_TRUE(l->isVisible());

    // Two keys: the other slots hidden, labels and values.
    ctr->changeMarginStatusBarDisplay(setting({"MW_effectiveRateLabel", "MW_depositMarginLabel"}), account());
    EXPECT_EQ(values[0]->text(), QStringLiteral("250.5%"));
    for (int i = 2; i < 6; ++i) {
        EXPECT_FALSE(labels[i]->isVisible()) << i;
        EXPECT_FALSE(values[i]->isVisible()) << i;
    }
    // A label text too wide for its label at 12 points is drawn at 10; the
    // caption beside it, with room enough, keeps 12.
    labels[0]->setFixedWidth(4);
    // The font is read only after another display call, here and after each later change of width.
    ctr->changeMarginStatusBarDisplay(setting({"MW_effectiveRateLabel"}), account());
    EXPECT_EQ(labels[0]->font().pointSizeF(), 10);
    labels[1]->setFixedWidth(2000);
    ctr->changeMarginStatusBarDisplay(setting({"MW_effectiveRateLabel", "MW_depositMarginLabel"}), account());
    EXPECT_EQ(labels[0]->font().pointSizeF(), 10);
    EXPECT_EQ(labels[1]->font().pointSizeF(), 12) << "each caption sized on its own";
    // With room again the caption must return to 12 points, so an earlier reduction must not
    // stick.
    labels[0]->setFixedWidth(2000);
    ctr->changeMarginStatusBarDisplay(setting({"MW_effectiveRateLabel", "MW_depositMarginLabel"}), account());
    EXPECT_EQ(labels[0]->font().pointSizeF(), 12);
    EXPECT_EQ(labels[1]->font().pointSizeF(), 12);

    // The window's theme recolouring its labels leaves the figures' colours.
    QPalette themed = values[0]->palette();
    // The new colour is set from outside the bar and read back without running the event loop, so
    // the figure's own colour has to be restored before setPalette returns.
    themed.setColor(QPalette::WindowText, QColor(0xe6, 0xec, 0xf5));
    values[0]->setPalette(themed);
    EXPECT_EQ(values[0]->palette().color(QPalette::WindowText), MarginStatusBar::colorOf(TC::Above200));

    // Back from maintenance: values absent, colours and visibility kept.
    const QColor before = values[0]->palette().color(QPalette::WindowText);
    // The ratio's colour stays on the "-" that replaces it, whereas a figure computed as absent
    // would take the basic colour. Slot 3 was hidden by the two-key setting and must not reappear.
    ctr->clearMarginInfo();
    EXPECT_EQ(values[0]->text(), MarginStatusBar::kAbsent);
    EXPECT_EQ(values[1]->text(), MarginStatusBar::kAbsent);
    EXPECT_EQ(values[0]->palette().color(QPalette::WindowText), before);
    EXPECT_FALSE(values[3]->isVisible());
}

TEST_F(MarginStatusBarTest, ADoubleClickOpensTheSettingsPageUnlessTheBarIsHidden)
{
    RecordingRequests requests;
    setSettingsRequests(&requests);
    bar.show();
    // A single press must not open anything; only the double click does, whether it lands on a
    // value label or on the bar itself.
    sendMouse(values[2], QEvent::MouseButtonPress);
    EXPECT_TRUE(requests.pages.isEmpty());
    sendMouse(values[2], QEvent::MouseButtonDblClick);
    sendMouse(&bar, QEvent::MouseButtonDblClick);
    EXPECT_EQ(requests.pages, (QList<int>{12, 12}));

    // Changed after the bar was built, so the setting must be looked up at the time of the click.
    // The count staying at 2 shows the third double click was ignored.
    menu->isHideMarginStatusBar = true;
    sendMouse(&bar, QEvent::MouseButtonDblClick);
    EXPECT_EQ(requests.pages.size(), 2);
    // The recorder is a local object, so it is unregistered before it goes out of scope. The
    // checks above are EXPECTs, which let the test reach this line even when one fails.
    setSettingsRequests(nullptr);
}

TEST(MarginStatusBarInMainWindow, ThePushedAccountRecordReachesTheBarOnTheGuiThread)
{
    // This test doesn't use the fixture class above, so it clears the shared settings and the
    // window registry itself before building its window.
    OrderSettings::resetSharedInstanceForTesting();
    WindowRegistry::shared().clear();
    tabtest::MainWindowFixture f;
    MainWinCtr &window = f.window;
    // Has to come before the lookup below, which finds the window's receiver through the registry.
    window.openPushReceiver();
    const auto receiver = PushReceiverRegistry(WindowRegistry::shared()).receiver<MainWindowPushReceiver>();
    // Stops the test here if there is no receiver, since the worker would otherwise call through a
    // null pointer.
    ASSERT_TRUE(receiver);

    // As the push layer's one-second snapshot does, from a thread of its own.
    runOnWorker([receiver] { receiver->refreshMainWinUI(account()); });
    // The default setting: deposit first, the ratio last.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.marginStatusValues()[0]->text() == QStringLiteral("1,234,567"); },
                                5000));
    // Read without a further wait: once the first value has arrived, the last slot must have been
    // filled by the same update.
    EXPECT_EQ(window.marginStatusValues()[5]->text(), QStringLiteral("250.5%"));

    window.clearMarginInfo();
    for (QLabel *value : window.marginStatusValues())
        EXPECT_EQ(value->text(), MarginStatusBar::kAbsent);
    // The receiver is closed while its window still exists; the window itself goes only when f
    // leaves scope.
    window.closePushReceiver();
    WindowRegistry::shared().clear();
}
