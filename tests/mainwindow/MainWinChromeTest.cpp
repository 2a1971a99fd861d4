// The main window's chrome: the login line, the margin status bar's widths,
// hiding and showing the bars, the toolbar buttons' looks and clicks, the
// desktop background, and what the toolbar's order and quick-order buttons
// open with.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QStyleHints>
#include <QScopeGuard>
#include <QSet>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "BuildConfig.h"
#include "core/LocalizedText.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/OrderInitialSettings.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/QuickOrderSetting.h"
#include "mainwindow/DesktopBackgroundView.h"
#include "mainwindow/HoverButton.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/MainWindowImages.h"
#include "mainwindow/MarginStatusBar.h"
#include "mainwindow/api/OrderRequests.h"
#include "mainwindow/api/PositionRequests.h"
#include "mainwindow/api/QuickOrderRequests.h"
#include "push/cache/DataProvider.h"
#include "core/SettingInfo.h"
#include "support/Overlap.h"
#include "support/RecordingBrowser.h"
#include "support/SoftAsserts.h"
#include "support/Wait.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/theme/ThemeUtils.h"

namespace {

class MainWinChromeTest : public ::testing::Test
{
protected:
    void SetUp() override { OrderSettings::resetSharedInstanceForTesting(); }
    void TearDown() override { OrderSettings::resetSharedInstanceForTesting(); }
};

// The window 900 x 700 on screen, the margin bar's captions in the language
// set and every figure seven digits long.
void showMarginBar(MainWinCtr &window)
{
    window.bars().initStringDisplay();
    for (QLabel *value : window.marginStatusValues())
        value->setText(QStringLiteral("3,011,102"));
    window.resize(900, 700);
    window.show();
}

void click(QWidget *w, QEvent::Type type, QPoint at)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST_F(MainWinChromeTest, TheLoginLineMakesFullWidthDigitsAsciiAndShowsTheCrossOrderText)
{
    const QString name = QStringLiteral("Ｔ１２３");
    const QString withCross =
        MainWinBars::loginInfoText(name, QStringLiteral("demo01"), QStringLiteral("2024.01.05.09.30.15"), true);
    const QString without =
        MainWinBars::loginInfoText(name, QStringLiteral("demo01"), QStringLiteral("2024.01.05.09.30.15"), false);
    // Only the digits change; the full-width letter stays.
    EXPECT_TRUE(withCross.startsWith(QStringLiteral("Ｔ123"))) << withCross.toStdString();
    EXPECT_TRUE(withCross.contains(QStringLiteral("(demo01) \t ")));
    EXPECT_TRUE(withCross.contains(localizedString(QStringLiteral("MW_cross_order"))));
    EXPECT_TRUE(without.contains(QStringLiteral("(demo01) \t\t ")));
    EXPECT_FALSE(without.contains(localizedString(QStringLiteral("MW_cross_order"))));
    EXPECT_TRUE(withCross.endsWith(QStringLiteral("24/01/05 09:30:15"))) << withCross.toStdString();
}

TEST_F(MainWinChromeTest, TheMarginStatusBarSharesItsWidthByTheWidestValue)
{
    const struct
    {
        double width;
        int widest, ellipsis;
        double label;
        int value;
    } cases[] = {
        {1200, 70, 30, 100, 100},  // 6 x 70 <= 600: twelfths
        {1200, 140, 30, 60, 140},  // 6 x 140 > 600: labels take the rest
        {1200, 190, 50, 50, 150},  // the rest is less than "...": labels "...", values the others
        {1200, 190, 200, 100, 100} // "..." wider than the values: twelfths again
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.widest);
        const MainWinBars::MarginBarWidths w = MainWinBars::marginStatusWidths(c.width, c.widest, c.ellipsis);
        EXPECT_DOUBLE_EQ(w.label, c.label);
        EXPECT_EQ(w.value, c.value);
    }
}

TEST_F(MainWinChromeTest, HidingABarTwiceMovesTheOthersOnceAndShowingPutsThemBack)
{
    MainWinCtr window({});
    window.resize(1100, 700);
    window.show(); // a hidden window is laid out when it is shown
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.width(), 1100);
    const QRect toolbar = window.toolbar()->geometry();
    const QRect content = window.contentView()->geometry();
    window.bars().hideMarginStatusBar(true);
    const QRect movedToolbar = window.toolbar()->geometry();
    window.bars().hideMarginStatusBar(true);
    EXPECT_EQ(window.toolbar()->geometry(), movedToolbar);
    EXPECT_LT(movedToolbar.y(), toolbar.y());
    EXPECT_GT(window.contentView()->height(), content.height());
    window.bars().hideMarginStatusBar(false);
    EXPECT_EQ(window.toolbar()->geometry(), toolbar);
    EXPECT_EQ(window.contentView()->geometry(), content);

    window.bars().hideToolbar(true);
    window.bars().hideNewsMarquee(true);
    EXPECT_EQ(window.contentView()->y(), window.marginStatusBar()->height());
    window.answers().showToolbar(true);
    window.answers().showNewsMarquee(true);
    EXPECT_EQ(window.contentView()->geometry(), content);

    // The application's menu bar across the top: every bar starts below it.
    window.bars().setMenuBarHeight(28);
    EXPECT_EQ(window.marginStatusBar()->y(), 28);
    EXPECT_EQ(window.toolbar()->geometry(), toolbar.translated(0, 28));
    EXPECT_EQ(window.contentView()->geometry(), content.adjusted(0, 28, 0, 0));
}

TEST_F(MainWinChromeTest, AToolbarButtonShowsItsLookAndSendsItsActionOnlyForAClickInside)
{
    // The sell button's action opens an order window: an answer that takes it.
    struct Orders : OrderRequests
    {
        void showOpenOrder(const OpenOrderParam &, QWidget *) override {}
    } orders;
    setOrderRequests(&orders);
    const auto restore = qScopeGuard([] { setOrderRequests(nullptr); });
    MainWinCtr window({});
    window.bars().initThemeDisplay();
    HoverButton *sell = window.toolbarButtons().first();
    EXPECT_EQ(window.toolbarButtons().size(), 11);
    int actions = 0;
    QObject::connect(sell, &HoverButton::action, [&] { ++actions; });
    const QString base = themePrefixedName(QStringLiteral("toolbar_sell"));
    EXPECT_EQ(sell->image().toImage(), mainWindowImage(base).toImage());

    window.bars().changeBgButton(sell, 2);
    EXPECT_EQ(sell->image().toImage(), mainWindowImage(base + QStringLiteral("_rollover")).toImage());
    // Pressed, dragged off and released outside: nothing, and the normal look.
    click(sell, QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_EQ(sell->mouseInMode(), 3);
    EXPECT_EQ(sell->image().toImage(), mainWindowImage(base + QStringLiteral("_click")).toImage());
    click(sell, QEvent::MouseButtonRelease, QPoint(-20, 5));
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(sell->mouseInMode(), 1);
    EXPECT_EQ(sell->image().toImage(), mainWindowImage(base).toImage());

    // A double click sends the action twice.
    click(sell, QEvent::MouseButtonPress, QPoint(5, 5));
    click(sell, QEvent::MouseButtonRelease, QPoint(5, 5));
    click(sell, QEvent::MouseButtonDblClick, QPoint(5, 5));
    click(sell, QEvent::MouseButtonRelease, QPoint(5, 5));
    EXPECT_EQ(actions, 2);
    // The second click of a multiple click that comes later than the
    // double-click interval after the last action sends nothing.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    click(sell, QEvent::MouseButtonDblClick, QPoint(5, 5));
    click(sell, QEvent::MouseButtonRelease, QPoint(5, 5));
    EXPECT_EQ(actions, 2);
}

// The package-order button, as the menu's item, follows the positions
// family: without a package-order window it is faded and a click opens
// nothing; once the family offers one, the button opens it.
TEST_F(MainWinChromeTest, ThePackageOrderButtonFollowsWhetherTheWindowCanBeOpened)
{
    MainWinCtr window({});
    window.bars().initThemeDisplay();
    HoverButton *package = window.toolbarButtons().at(2);
    EXPECT_EQ(package->objectName(), QStringLiteral("toolbar_packageOrder"));
    struct Positions : PositionRequests
    {
        bool offered = false;
        int opened = 0;
        void openPackageOrder() override { ++opened; }
        bool canOpenPackageOrder() const override { return offered; }
    } positions;
    setPositionRequests(&positions);
    const auto press = [&] {
        click(package, QEvent::MouseButtonPress, QPoint(5, 5));
        click(package, QEvent::MouseButtonRelease, QPoint(5, 5));
    };
    const auto drawn = [&] { return package->grab().toImage(); };

    const auto enter = [&] {
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), package->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(package, &e);
    };

    // Made without a package-order window: faded, no rollover, no action.
    EXPECT_FALSE(package->isEnabled());
    const QImage fadedLook = drawn();
    enter();
    EXPECT_EQ(package->mouseInMode(), 1);
    press();
    EXPECT_EQ(positions.opened, 0);

    positions.offered = true;
    window.bars().followFamilies();
    EXPECT_TRUE(package->isEnabled());
    EXPECT_NE(drawn(), fadedLook);
    press();
    EXPECT_EQ(positions.opened, 1);

    // Withdrawn under the pointer: the rollover goes with it.
    enter();
    EXPECT_EQ(package->mouseInMode(), 2);
    positions.offered = false;
    window.bars().followFamilies();
    EXPECT_FALSE(package->isEnabled());
    EXPECT_EQ(package->mouseInMode(), 1);
    EXPECT_EQ(drawn(), fadedLook);
    press();
    EXPECT_EQ(positions.opened, 1);
    setPositionRequests(nullptr);
}

// The new-account button hands its page to the browser; a machine without
// a browser is told so in a box over the main window.
TEST_F(MainWinChromeTest, TheNewAccountButtonOpensItsPageOrSaysItCannot)
{
    testsupport::RecordingBrowser browser;
    MainWinCtr window({});
    window.bars().initThemeDisplay();
    window.show();
    auto *button = window.findChild<QPushButton *>(QStringLiteral("imgOpenNewAccount"));
    ASSERT_TRUE(button);
    button->click();
    ASSERT_EQ(browser.urls().size(), 1);
    EXPECT_EQ(browser.urls().first(), QUrl(QString::fromUtf8(BuildConfig::newAccountUrl)));

    browser.setOpens(false);
    button->click();
    EXPECT_EQ(browser.urls().size(), 2);
    const auto shownAlert = []() -> AlertDlgCtrl * {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *a = qobject_cast<AlertDlgCtrl *>(w); a && a->isVisible())
                return a;
        return nullptr;
    };
    ASSERT_TRUE(testsupport::waitFor([&] { return shownAlert() != nullptr; }));
    AlertDlgCtrl *alert = shownAlert();
    EXPECT_EQ(alert->lcAlertMesage(), localizedString(QStringLiteral("BrowserUrl_NotOpened")));
    ASSERT_TRUE(alert->windowHandle());
    EXPECT_EQ(alert->windowHandle()->transientParent(), window.windowHandle());
    alert->actOk();
    EXPECT_TRUE(testsupport::waitFor([&] { return shownAlert() == nullptr; }));
}

TEST_F(MainWinChromeTest, TheDesktopBackgroundDrawsTheLogoTwentyFromTheRightAndFiftyFromTheBottom)
{
    DesktopBackgroundView view;
    const QSize logo = view.logoImage().size();
    ASSERT_FALSE(logo.isEmpty());
    EXPECT_EQ(view.logoRect(QSize(800, 600)), QRect(800 - logo.width() - 20, 600 - 50 - logo.height(), logo.width(),
                                                    logo.height()));
    EXPECT_TRUE(view.bgColor().isValid());
}

TEST_F(MainWinChromeTest, TheNewOrderButtonsOpenWithTheInitialValuesAndTheFirstPair)
{
    DataProvider cache;
    auto usd = std::make_shared<MarketCondition>();
    usd->symbolCode = QStringLiteral("1");
    usd->symbolText = QStringLiteral("USD/JPY");
    auto eur = std::make_shared<MarketCondition>();
    eur->symbolText = QStringLiteral("EUR/USD");
    cache.setSoftArrMarketConditionStoredForCalculating({usd, eur});
    MainWinCtr::Dependencies deps;
    deps.dataProvider = &cache;
    MainWinCtr window(deps);
    const auto settings = OrderSettings::getOrderSettings();
    auto initial = std::make_shared<OrderInitialSettings>(*settings->orderInitial());
    initial->openMethod = 0;
    initial->openExeType = 100;
    settings->setOrderInitial(initial);

    // Fakes of the order and quick-order families.
    struct Openers : OrderRequests, QuickOrderRequests
    {
        QStringList opened;
        void showOpenOrder(const OpenOrderParam &p, QWidget *) override
        {
            opened.append(QStringLiteral("order %1 %2 %3 %4 %5 %6")
                              .arg(p.orderType)
                              .arg(p.orderBuySell)
                              .arg(p.orderCondition)
                              .arg(textOrEmpty(p.orderLotNumber), p.currencyPair.value_or(QString()))
                              .arg(p.rateIndicate));
        }
        void showRepeatDesignatedOrder(const OpenOrderParam &p, QWidget *) override
        {
            opened.append(QStringLiteral("repeat %1 %2").arg(p.orderType).arg(p.orderBuySell));
        }
        void openQuickOrder(int layout) override { opened.append(QStringLiteral("quick %1").arg(layout)); }
    } openers;
    QStringList &opened = openers.opened;
    setOrderRequests(&openers);
    setQuickOrderRequests(&openers);

    window.answers().buyOrderClick();
    window.answers().sellOrderClick();
    window.answers().openRepeatDesignatedOrderClick();
    EXPECT_EQ(opened, (QStringList{QStringLiteral("order 4 1 100 -1 USD/JPY 0"), QStringLiteral("order 4 2 100 -1 USD/JPY 0"),
                                   QStringLiteral("repeat 4 2")}));

    // The quick-order button by the quick-order setting: 1 standard, 2
    // horizontal, anything else the large layout.
    opened.clear();
    for (int choice : {0, 1, 2, 7}) {
        auto quick = std::make_shared<QuickOrderSetting>(*settings->quickOrderSetting());
        quick->cbDefaultOrderScreen = choice;
        settings->setQuickOrderSetting(quick);
        window.answers().historySearchClick();
    }
    EXPECT_EQ(opened, (QStringList{QStringLiteral("quick 3"), QStringLiteral("quick 1"), QStringLiteral("quick 2"),
                                   QStringLiteral("quick 3")}));
    // Without the families a click reaches the base, which reports the
    // button enabled by mistake and opens nothing.
    setOrderRequests(nullptr);
    setQuickOrderRequests(nullptr);
    testsupport::SoftAssertScope asserts;
    window.answers().buyOrderClick();
    window.answers().historySearchClick();
    EXPECT_EQ(asserts.messages().size(), 2);
    EXPECT_EQ(opened.size(), 4);
}

// The English captions of the margin status bar are long: at every width of
// the window each figure keeps its distance from the caption after it (a
// caption that fills its room stands off the figure before it), and each
// caption's text stands off its own figure's box.
TEST_F(MainWinChromeTest, TheMarginBarsFiguresNeverRunIntoTheCaptionsAfterThem)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    const int language = store->languageType();
    const auto restore = qScopeGuard([&] { store->setLanguageType(language); });
    store->setLanguageType(1);
    MainWinCtr window({});
    showMarginBar(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int width = 900; width <= 1800; width += 9) {
        window.resize(width, 700);
        ASSERT_TRUE(testsupport::settleLayouts(&window));
        const auto overlaps = testsupport::overlappingControls(window.marginStatusBar());
        EXPECT_TRUE(overlaps.isEmpty()) << width << ":\n" << testsupport::describeOverlaps(overlaps).toStdString();
        const QList<QLabel *> captions = window.marginStatusLabels();
        const QList<QLabel *> figures = window.marginStatusValues();
        for (int i = 0; i < captions.size(); ++i) {
            // The right-aligned text ends where the caption's contents end.
            const QLabel *caption = captions.at(i);
            const int textEnd = caption->x() + caption->contentsRect().right() + 1;
            EXPECT_GE(figures.at(i)->x() - textEnd, MarginStatusBar::kCaptionGap)
                << width << ": " << caption->text().toStdString();
        }
    }
}

// Each caption of the margin status bar takes its size on its own, at every
// width of the window in both languages: 12 points where its text fits its
// room at 12, else 10; what is drawn fits its room, the caption whole where
// it fits at its size (the narrowest English bars cut a long caption with
// "…"). One that fits at 12 is never drawn at 10 for a neighbour's sake.
TEST_F(MainWinChromeTest, EachMarginBarCaptionIsSizedOnItsOwn)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    const int language = store->languageType();
    const auto restore = qScopeGuard([&] { store->setLanguageType(language); });
    for (int shown : {1, 0}) {
        SCOPED_TRACE(shown == 1 ? "English" : "Japanese");
        store->setLanguageType(shown);
        MainWinCtr window({});
        showMarginBar(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QSet<double> sizes;
        for (int width = 900; width <= 1800; width += 25) {
            window.resize(width, 700);
            ASSERT_TRUE(testsupport::settleLayouts(&window));
            for (const QLabel *caption : window.marginStatusLabels()) {
                const QString text = MarginStatusBar::captionOf(caption);
                const int room = caption->contentsRect().width();
                QFont at12 = caption->font();
                at12.setPointSizeF(12);
                const bool fitsAt12 = MarginStatusBar::widthOfString(text, at12) <= room;
                SCOPED_TRACE(testing::Message() << width << " px: " << text.toStdString() << " in " << room);
                EXPECT_EQ(caption->font().pointSizeF(), fitsAt12 ? 12 : MarginStatusBar::kSmallLabelPointSize);
                EXPECT_LE(MarginStatusBar::widthOfString(caption->text(), caption->font()), room) << "it fits";
                if (MarginStatusBar::widthOfString(text, caption->font()) <= room) {
                    EXPECT_EQ(caption->text(), text) << "the caption whole";
                } else {
                    EXPECT_TRUE(caption->text().endsWith(u'…')) << caption->text().toStdString();
                }
                sizes.insert(caption->font().pointSizeF());
            }
        }
        EXPECT_TRUE(sizes.contains(12));
    }
}
