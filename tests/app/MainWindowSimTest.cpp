// From the login to the main window against the local trading service: the
// login window closes and the main window opens on the firm's default
// layout at the first start, the layout left at the end of a session comes
// back at the next start, and the gallery of the main window in both themes;
// the rate screens there show live rates and their clicks reach the order
// window and the service.
#include <QCheckBox>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "app/MainWindowSimFixture.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/screen/ChartViewCtr.h"
#include "core/settings/MainWinSetting.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/RateSetting.h"
#include "core/settings/SoundSetting.h"
#include "core/settings/UserSetting.h"
#include "core/SettingInfo.h"
#include "platform/PropertyList.h"
#include "mainwindow/DesktopBackgroundView.h"
#include "mainwindow/MainView.h"
#include "menu/MainMenuCtr.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/PlaceholderScreen.h"
#include "mainwindow/TabContentView.h"
#include "news/NotificationCtrl.h"
#include "orders/oneclick/OneClickOrders.h"
#include "orders/window/OrderWinCtrl.h"
#include "positions/orderlist/OrderListViewCtr.h"
#include "positions/combined/PositionAndOrderListCtr.h"
#include "positions/summary/PositionGatherWinCtr.h"
#include "push/cache/DataProvider.h"
#include "rates/MyAnimateBevelView.h"
#include "rates/MyCellView.h"
#include "rates/RateListViewCtr.h"
#include "rates/TableCustom.h"
#include "rates/RatePanelViewCell.h"
#include "rates/RatePanelViewCellModel.h"
#include "rates/RatePanelViewCtr.h"
#include "rates/RatesTestSupport.h"
#include "session/AppTestSupport.h"
#include "session/LoginWinCtrl.h"
#include "support/PaintCounter.h"
#include "support/SimProcess.h"
#include "support/TestOutput.h"
#include "support/TextFit.h"
#include "support/Contrast.h"
#include "ui/RenderCheck.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/TextStepperViewForOrderSetting.h"
#include "support/Wait.h"

using namespace apptest;

namespace {

// The libraries of the web engine, Qt PDF, Qt Quick and an OpenGL driver
// this process has mapped (Qt GUI itself links the small dispatch libraries
// of OpenGL and EGL, which load no driver).
QStringList mappedWebEngineAndGl()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps cannot be read")};
    static const QRegularExpression names(QStringLiteral(
        R"((WebEngine|Qt6Pdf|Qt6Quick|Qt6Qml|Qt6OpenGL|libLLVM|swrast|_dri\.so|libGLX_mesa|libEGL_mesa))"));
    QSet<QString> found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString path = QString::fromUtf8(line).section(QLatin1Char(' '), -1);
        if (names.match(path).hasMatch())
            found.insert(path);
    }
    return QStringList(found.begin(), found.end());
}

class MainWindowSimTest : public MainWindowSimFixture
{
protected:
    // The screens of a tab as (type, rectangle), bottom-most first.
    static QList<std::pair<int, QRect>> screensOf(const TabContentView *tab)
    {
        QList<std::pair<int, QRect>> out;
        for (const ScreenInfoPtr &info : tab->arrScreenInfo())
            if (TabContentView::checkNotNullScreenInfo(info.get()))
                out.append({info->screen->screenSetting()->screenType, info->screen->view()->geometry()});
        return out;
    }

    // Logged in, at the start's end: its last window, the service's
    // notices, opened beside the main window, which has taken the focus back.
    MainWinCtr *logInToTheStartsEnd()
    {
        MainWinCtr *window = logIn();
        if (!window)
            return nullptr;
        const bool notices = testsupport::waitFor(
            [] {
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (qobject_cast<NotificationCtrl *>(w) && w->isVisible())
                        return true;
                return false;
            },
            20000);
        EXPECT_TRUE(notices) << "no notices at the start";
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return notices ? window : nullptr;
    }

    // The tab's rate panel and its frame.
    static std::pair<RatePanelViewCtr *, MovableViewCtr *> ratePanelOf(const TabContentView *tab)
    {
        for (const ScreenInfoPtr &info : tab->arrScreenInfo())
            if (auto *p = dynamic_cast<RatePanelViewCtr *>(info->screen->contentCtr()))
                return {p, info->screen.get()};
        return {nullptr, nullptr};
    }

    // The price buttons of the panel's cells on screen.
    static QList<MyAnimateBevelView *> pricesOnScreen(const RatePanelViewCtr *panel)
    {
        QList<MyAnimateBevelView *> out;
        for (MyCellView *cell : panel->cellViews())
            if (panel->isCellOnScreen(cell))
                out << cell->cell()->bidView() << cell->cell()->askView();
        return out;
    }

    // Counted from a first redraw of every one of the prices on until each
    // has redrawn three times more, for the flashes of the rates that reach
    // it: the frames' chrome (a frame's view and all in it outside its
    // screen) paints nothing, nor does the tab's background beneath them.
    static void expectNoChromePaintWhileThePricesRedraw(TabContentView *tab, const QList<MovableViewCtr *> &frames,
                                                        const QList<MyAnimateBevelView *> &prices)
    {
        testsupport::PaintCounter chrome;
        QRegion underFrames;
        for (MovableViewCtr *frame : frames) {
            QWidget *screen = frame->contentCtr();
            chrome.watch(frame->view());
            for (QWidget *w : frame->view()->findChildren<QWidget *>())
                if (w != screen && !screen->isAncestorOf(w))
                    chrome.watch(w);
            underFrames += frame->view()->geometry();
        }
        // The tab's background: what it draws under the frames.
        testsupport::PaintedRegion background;
        const QList<DesktopBackgroundView *> backgrounds = tab->findChildren<DesktopBackgroundView *>();
        ASSERT_EQ(backgrounds.size(), 1);
        backgrounds.first()->installEventFilter(&background);
        underFrames.translate(backgrounds.first()->mapFrom(tab, QPoint(0, 0)));

        testsupport::PaintCounter redrawn;
        for (MyAnimateBevelView *button : prices)
            redrawn.watch(button);
        const auto eachRedrew = [&](int times) {
            for (MyAnimateBevelView *button : prices)
                if (redrawn.paints.value(button) < times)
                    return false;
            return true;
        };
        ASSERT_TRUE(testsupport::waitFor([&] { return eachRedrew(1); }, 20000));
        chrome.paints.clear();
        redrawn.paints.clear();
        background.region = QRegion();
        ASSERT_TRUE(testsupport::waitFor([&] { return eachRedrew(3); }, 20000));
        for (auto it = chrome.paints.cbegin(); it != chrome.paints.cend(); ++it)
            EXPECT_EQ(it.value(), 0) << it.key()->metaObject()->className();
        EXPECT_TRUE(background.region.intersected(underFrames).isEmpty())
            << testing::PrintToString(background.region.intersected(underFrames).boundingRect());
    }
};

} // namespace

TEST_F(MainWindowSimTest, TheFirstStartOpensTheDefaultLayoutAndTheNextStartTheLayoutAsItWasLeft)
{
    MainWinCtr *window = logIn();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isLoadedFromSetting());
    TabContentView *tab = window->tabs().getSelectedTabContent();
    ASSERT_NE(tab, nullptr);
    QList<int> types;
    for (const auto &[type, rect] : screensOf(tab))
        types.append(type);
    // The firm's default layout: order list, rate panel, positions, rate list, summary.
    EXPECT_EQ(types, (QList<int>{0, 4, 1, 3, 9}));
    // They tile the tab as it shows under the menu bar: none hangs over its
    // bottom edge, the lowest reach it.
    int lowest = 0;
    for (const auto &[type, rect] : screensOf(tab)) {
        EXPECT_TRUE(tab->rect().contains(rect)) << "screen type " << type << " at " << rect.y() << "+" << rect.height()
                                                << " in a tab " << tab->height() << " high";
        lowest = std::max(lowest, rect.bottom() + 1);
    }
    EXPECT_EQ(lowest, tab->height());
    // The areas built so far show their screens; the others their placeholders.
    RatePanelViewCtr *panel = nullptr;
    for (const ScreenInfoPtr &info : tab->arrScreenInfo()) {
        const int type = info->screen->screenSetting()->screenType;
        if (type == RateListViewCtr::kScreenType) {
            EXPECT_NE(dynamic_cast<RateListViewCtr *>(info->screen->contentCtr()), nullptr);
        } else if (type == RatePanelViewCtr::kScreenType) {
            panel = dynamic_cast<RatePanelViewCtr *>(info->screen->contentCtr());
            EXPECT_NE(panel, nullptr);
        } else if (type == OrderListViewCtr::kScreenType) {
            EXPECT_NE(dynamic_cast<OrderListViewCtr *>(info->screen->contentCtr()), nullptr);
        } else if (type == PositionAndOrderListCtr::kScreenType) {
            EXPECT_NE(dynamic_cast<PositionAndOrderListCtr *>(info->screen->contentCtr()), nullptr);
        } else if (type == PositionGatherWinCtr::kScreenType) {
            EXPECT_NE(dynamic_cast<PositionGatherWinCtr *>(info->screen->contentCtr()), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<PlaceholderScreen *>(info->screen->contentCtr()), nullptr);
        }
    }
    // The rate panel shows the configured pairs with live rates, and a
    // moving price flashes.
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(testsupport::waitFor([panel] { return !panel->cellViews().isEmpty(); }, 10000));
    EXPECT_TRUE(testsupport::waitFor(
        [panel] {
            for (MyCellView *cell : panel->cellViews())
                if (cell->cell()->bidView()->isFlashing() || cell->cell()->askView()->isFlashing())
                    return true;
            return false;
        },
        10000));
    // The screens are in the fan-out of the first tab.
    EXPECT_TRUE(window->answers().checkExistScreen(ScreenKind::RateList));
    EXPECT_TRUE(window->tabs().checkExistInCurrentScreen(9));
    EXPECT_FALSE(window->answers().checkExistScreen(ScreenKind::Chart));
    // Nothing of the web engine or of OpenGL is loaded before a web page
    // opens.
    EXPECT_EQ(mappedWebEngineAndGl(), QStringList());

    // The user moves the rate list and quits with saving.
    MovableViewCtr *rateList = nullptr;
    for (const ScreenInfoPtr &info : tab->arrScreenInfo())
        if (info->screen->screenSetting()->screenType == 3)
            rateList = info->screen.get();
    ASSERT_NE(rateList, nullptr);
    rateList->view()->move(40, 60);
    rateList->finishMoving();
    const QList<std::pair<int, QRect>> left = screensOf(tab);
    window->layoutStore().updateMainWinSetting(true);
    endSession();

    MainWinCtr *again = logIn();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(screensOf(again->tabs().getSelectedTabContent()), left);
}

// Saving all settings (the quit's and the logout's way): the main
// window's, the menu's and the sound settings go into the user settings as
// copies; after a forced end they are written to the backup entry, and the
// normal entry stays as the last normal save left it.
TEST_F(MainWindowSimTest, SavingAllSettingsFillsTheUserSettingsAndBacksUpAfterAForcedEnd)
{
    MainWinCtr *window = logIn();
    ASSERT_NE(window, nullptr);
    SettingInfo *store = SettingInfo::existingSettingInfo();
    ASSERT_NE(store, nullptr);
    const auto fileContent = [] {
        const auto content = platform::PropertyList::readFile(SettingInfo::settingFilePathForUser());
        return content ? content->toMap() : QVariantMap();
    };
    const QString normalKey = SettingInfo::keyText(SettingInfo::kUserSetting);
    const QString backupKey = SettingInfo::keyText(SettingInfo::kUserSettingBackup);
    const qint32 alertValue = SoundSetting::getSoundSetting()->alertValue;
    SoundSetting::getSoundSetting()->alertValue = 12;
    store->setDataWasBackup(false);
    ASSERT_TRUE(window->layoutStore().updateMainWinSetting(true));
    const std::shared_ptr<UserSetting> root = store->userSetting();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->soundSetting, nullptr);
    EXPECT_EQ(root->soundSetting->alertValue, 12);
    EXPECT_NE(root->soundSetting, SoundSetting::getSoundSetting()); // a copy
    EXPECT_NE(root->mainWinSetting, window->mainSetting());
    const QVariant normalBefore = fileContent().value(normalKey);
    EXPECT_TRUE(normalBefore.isValid());

    SoundSetting::getSoundSetting()->alertValue = 13;
    store->setDataWasBackup(true);
    ASSERT_TRUE(window->layoutStore().updateMainWinSetting(true));
    EXPECT_EQ(store->userSetting()->soundSetting->alertValue, 13);
    const QVariantMap file = fileContent();
    EXPECT_EQ(file.value(normalKey), normalBefore);
    EXPECT_TRUE(file.contains(backupKey));
    SoundSetting::getSoundSetting()->alertValue = alertValue;
}

// The main window at its default size in both themes and both languages:
// every text of the margin bar, the menu bar and the toolbar fits.
TEST_F(MainWindowSimTest, GalleryTheMainWindowWithTheDefaultLayoutInBothThemesAndLanguages)
{
    for (int language : {0, 1}) {
        for (int theme : {0, 1}) {
            const QString name =
                QStringLiteral("%1-%2").arg(theme == 0 ? "blue" : "white", language == 0 ? "ja" : "en");
            SCOPED_TRACE(name.toStdString());
            SettingInfo::resetSharedInstanceForTesting();
            MainWinCtr *window = logIn(theme, language);
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(testsupport::settleLayouts(window)); // at the size the layout was built for
            EXPECT_EQ(window->width(), 1024);
            // The margin status bar filled from the pushed account record.
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return window->marginStatusValues()[0]->text() != QStringLiteral("-"); }, 10000));
            rendercheck::saveAndCheck(window, QStringLiteral("mainwindow-default-") + name);
            QWidget *margin = window->findChild<QWidget *>(QStringLiteral("mMarginStatusBar"));
            QWidget *toolbar = window->findChild<QWidget *>(QStringLiteral("mToolbar"));
            ASSERT_NE(margin, nullptr);
            ASSERT_NE(toolbar, nullptr);
            QMenuBar *bar = app->mainMenuCtr()->menuBar();
            for (QWidget *part : {margin, toolbar, static_cast<QWidget *>(bar), static_cast<QWidget *>(window)}) {
                const QList<testsupport::ClippedText> clipped = testsupport::clippedTexts(part);
                EXPECT_TRUE(clipped.isEmpty()) << testsupport::describeClippedTexts(clipped).toStdString();
            }
            // The rate panel's order methods as its gear menu shows them: radio items.
            RatePanelViewCtr *panel = nullptr;
            for (const ScreenInfoPtr &info : window->tabs().getSelectedTabContent()->arrScreenInfo())
                if (auto *p = dynamic_cast<RatePanelViewCtr *>(info->screen->contentCtr()))
                    panel = p;
            ASSERT_NE(panel, nullptr);
            auto *methods = qobject_cast<QMenu *>(panel->menuItem(RatePanelViewCtr::OrderNormalItem)->parent());
            ASSERT_NE(methods, nullptr);
            methods->popup(window->mapToGlobal(QPoint(40, 40)));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(methods));
            rendercheck::saveAndCheck(methods, QStringLiteral("rate-panel-order-methods-") + name);
            methods->hide();
            // The menu titles read on the bar.
            const QImage titles = bar->grab().toImage();
            for (QAction *top : bar->actions()) {
                if (!top->isVisible())
                    continue;
                const testsupport::TextColours seen = testsupport::textColoursIn(
                    titles, bar->actionGeometry(top).adjusted(2, 3, -2, -3)); // not the bottom line
                EXPECT_GE(seen.contrast(), testsupport::kReadableContrast)
                    << top->text().toStdString() << ": " << seen.text.name().toStdString() << " on "
                    << seen.background.name().toStdString();
            }
            // The captions of the screens' check boxes and radio buttons read
            // on what is behind them.
            const QImage whole = window->grab().toImage();
            for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
                if (!button->isVisibleTo(window) || !button->isEnabled())
                    continue;
                if (const auto seen = testsupport::captionColours(whole, window, button)) {
                    EXPECT_GE(seen->contrast(), testsupport::kReadableContrast)
                        << button->objectName().toStdString() << " " << seen->describe();
                }
            }
            endSession();
        }
    }
}

// A click on the ask price of the rate panel in one-click mode buys once at
// the service, and the position comes back to the data cache.
TEST_F(MainWindowSimTest, AOneClickBuyAtTheRatePanelsAskBecomesAPosition)
{
    MainWinCtr *window = logIn();
    ASSERT_NE(window, nullptr);
    RatePanelViewCtr *panel = nullptr;
    for (const ScreenInfoPtr &info : window->tabs().getSelectedTabContent()->arrScreenInfo())
        if (auto *p = dynamic_cast<RatePanelViewCtr *>(info->screen->contentCtr()))
            panel = p;
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(testsupport::waitFor([panel] { return !panel->cellViews().isEmpty(); }, 10000));

    // One-click orders, no confirmation, no waiting for the deal report.
    auto method = std::make_shared<RateSetting>();
    method->orderMethod = RateSetting::OneClickOrder;
    OrderSettings::getOrderSettings()->setRatePanelSetting(method);
    OrderSettings::getOrderSettings()->orderOperation()->confirmScreen = false;
    OrderSettings::getOrderSettings()->orderOperation()->dealAcceptance = false;
    panel->updateScreenLayout();
    ASSERT_EQ(panel->setting()->orderMethod, 3);
    panel->viewBecomeKey();

    const auto positionsBefore = app->dataProvider()->getSoftArrPositionListForUpdatingUI().size();
    MyCellView *cell = panel->cellViews().first();
    ASSERT_FALSE(cell->data()->lot.isEmpty());
    MyAnimateBevelView *ask = cell->cell()->askView();
    QTest::mouseClick(ask, Qt::LeftButton, {}, ask->rect().center());

    auto orders = [] {
        int n = 0;
        const QJsonArray all = sim->get(QStringLiteral("sim/requests")).json.value(QStringLiteral("requests")).toArray();
        for (const QJsonValue &v : all)
            if (v.toObject().value(QStringLiteral("path")).toString()
                == QStringLiteral("/fx/normalOrderService/executeNormalOrder"))
                ++n;
        return n;
    };
    EXPECT_TRUE(testsupport::waitFor([&] { return orders() == 1; }, 15000));
    EXPECT_TRUE(testsupport::waitFor(
        [&] { return app->dataProvider()->getSoftArrPositionListForUpdatingUI().size() > positionsBefore; }, 15000));
    EXPECT_EQ(orders(), 1);
}

// While only rates move, the rate panel's frame (its title bar, edges and
// corners) and the tab's background beneath it paint nothing: each price
// redraws itself alone, also in the row that the default layout's frame
// cuts at its bottom, next to the frame's bottom edge and corner.
TEST_F(MainWindowSimTest, WhileOnlyRatesMoveTheRatePanelsFramePaintsNothing)
{
    MainWinCtr *window = logInToTheStartsEnd();
    ASSERT_NE(window, nullptr);
    TabContentView *tab = window->tabs().getSelectedTabContent();
    const auto [panel, frame] = ratePanelOf(tab);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(testsupport::waitFor([panel] { return !panel->cellViews().isEmpty(); }, 10000));
    // The price buttons shown in part: the panel's bottom cuts them.
    QList<MyAnimateBevelView *> cut;
    for (MyAnimateBevelView *button : pricesOnScreen(panel)) {
        const int top = button->mapTo(panel, QPoint(0, 0)).y();
        if (top < panel->height() && top + button->height() > panel->height())
            cut.append(button);
    }
    ASSERT_FALSE(cut.isEmpty()) << "the default layout shows no row cut at the rate panel's bottom";
    expectNoChromePaintWhileThePricesRedraw(tab, {frame}, cut);
}

// A chart opened from the menu cascades its frame over the rate panel's
// cells: the prices it covers in part redraw what shows of them, and
// neither frame, nor the tab's background beneath them, paints.
TEST_F(MainWindowSimTest, WhileOnlyRatesMoveAChartsFrameOverTheRatePanelPaintsNothing)
{
    MainWinCtr *window = logInToTheStartsEnd();
    ASSERT_NE(window, nullptr);
    TabContentView *tab = window->tabs().getSelectedTabContent();
    const auto [panel, panelFrame] = ratePanelOf(tab);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(testsupport::waitFor([panel] { return !panel->cellViews().isEmpty(); }, 10000));
    window->answers().addChartNormal();
    ChartViewCtr *chart = nullptr;
    MovableViewCtr *chartFrame = nullptr;
    ASSERT_TRUE(testsupport::waitFor(
        [&] {
            for (const ScreenInfoPtr &info : tab->arrScreenInfo())
                if (auto *c = dynamic_cast<ChartViewCtr *>(info->screen->contentCtr())) {
                    chart = c;
                    chartFrame = info->screen.get();
                }
            return chart != nullptr;
        },
        10000));
    ASSERT_TRUE(
        testsupport::waitFor([chart] { return chart->isLoaded() && chart->chartView()->firstLoaded(); }, 30000));
    ASSERT_TRUE(testsupport::settleLayouts(window));
    // The prices the chart's frame covers in part.
    const QRect chartRect = chartFrame->view()->geometry();
    QList<MyAnimateBevelView *> covered;
    for (MyAnimateBevelView *button : pricesOnScreen(panel)) {
        const QRect at(button->mapTo(tab, QPoint(0, 0)), button->size());
        if (at.intersects(chartRect) && !chartRect.contains(at))
            covered.append(button);
    }
    ASSERT_FALSE(covered.isEmpty()) << "the chart's frame at " << testing::PrintToString(chartRect)
                                    << " covers no price of the rate panel in part";
    expectNoChromePaintWhileThePricesRedraw(tab, {panelFrame, chartFrame}, covered);
}

// A right click on a price of the rate panel while another screen has the
// focus: the press activates the panel's frame, and the release opens the
// price's context menu at once.
TEST_F(MainWindowSimTest, TheFirstRightClickOnARatePanelPriceOpensItsMenu)
{
    MainWinCtr *window = logIn();
    ASSERT_NE(window, nullptr);
    MovableViewCtr *panelFrame = nullptr, *otherFrame = nullptr;
    RatePanelViewCtr *panel = nullptr;
    for (const ScreenInfoPtr &info : window->tabs().getSelectedTabContent()->arrScreenInfo()) {
        if (!TabContentView::checkNotNullScreenInfo(info.get()))
            continue;
        if (auto *p = dynamic_cast<RatePanelViewCtr *>(info->screen->contentCtr())) {
            panel = p;
            panelFrame = info->screen.get();
        } else if (!otherFrame) {
            otherFrame = info->screen.get();
        }
    }
    ASSERT_TRUE(panel && otherFrame);
    ASSERT_TRUE(testsupport::waitFor([panel] { return !panel->cellViews().isEmpty(); }, 10000));
    RatePanelViewCell *cell = panel->cellViews().first()->cell();
    MyAnimateBevelView *bid = cell->bidView();
    otherFrame->makeFocus();
    ASSERT_FALSE(bid->rootView()->isKeyView());

    QTest::mousePress(bid, Qt::RightButton, {}, bid->rect().center());
    EXPECT_TRUE(bid->rootView()->isKeyView());
    EXPECT_TRUE(panelFrame->view()->selected());
    QTest::mouseRelease(bid, Qt::RightButton, {}, bid->rect().center());
    EXPECT_TRUE(cell->menu()->isVisible());
    EXPECT_EQ(cell->type(), 2);
    cell->menu()->hide();
}

// The toolbar's sell button opens a new-order window of the order area over
// the main window.
TEST_F(MainWindowSimTest, TheToolbarsSellButtonOpensANewOrderWindow)
{
    MainWinCtr *window = logIn();
    ASSERT_NE(window, nullptr);
    const auto openOrderWindow = []() -> OrderWinCtrl * {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *order = qobject_cast<OrderWinCtrl *>(w); order && order->isVisible())
                return order;
        return nullptr;
    };
    EXPECT_EQ(openOrderWindow(), nullptr);
    window->answers().sellOrderClick();
    ASSERT_TRUE(waitFor([&] { return openOrderWindow() != nullptr; }, 10000));
    openOrderWindow()->close();
}

// ---- The rate list in the main window ----

namespace {

// The rate list of the selected tab, once it shows rows.
RateListViewCtr *rateListOf(MainWinCtr *window, MovableViewCtr **frame = nullptr)
{
    TabContentView *tab = window ? window->tabs().getSelectedTabContent() : nullptr;
    if (!tab)
        return nullptr;
    for (const ScreenInfoPtr &info : tab->arrScreenInfo())
        if (auto *list = dynamic_cast<RateListViewCtr *>(info->screen->contentCtr())) {
            if (frame)
                *frame = info->screen.get();
            EXPECT_TRUE(testsupport::waitFor([&] { return !list->dataList().isEmpty(); }, 10000));
            return list;
        }
    return nullptr;
}

bool anyRowFlashing(const RateListViewCtr *list)
{
    for (const auto &row : list->dataList())
        if (row->isFlashing())
            return true;
    return false;
}

void clickCell(RateListViewCtr *list, int row, const QString &id)
{
    TableCustom *table = list->idTableView();
    const int column = int(RateListViewCtr::columnIdentifiers().indexOf(id));
    const QPoint at = table->visualRect(table->model()->index(row, column)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, table->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &e);
    }
}

int ordersSent(SimProcess *sim)
{
    int n = 0;
    const QJsonArray all = sim->get(QStringLiteral("sim/requests")).json.value(QStringLiteral("requests")).toArray();
    for (const QJsonValue &v : all)
        n += v.toObject().value(QStringLiteral("path")).toString() ==
             QStringLiteral("/fx/normalOrderService/executeNormalOrder");
    return n;
}

} // namespace

TEST_F(MainWindowSimTest, TheRateListFlashesLiveRatesAndItsClicksReachTheOrderWindow)
{
    MainWinCtr *window = logIn();
    ASSERT_NE(window, nullptr);
    RateListViewCtr *list = rateListOf(window);
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->dataList().isEmpty());
    // Pushed rates replace the rows and flash them.
    const auto first = list->dataList().at(0);
    EXPECT_TRUE(waitFor([&] { return anyRowFlashing(list); }, 10000));
    EXPECT_TRUE(waitFor([&] { return list->dataList().at(0) != first; }, 10000));

    // The normal method: a click on the ask opens the new-order window to buy.
    ASSERT_EQ(RateListViewCtr::getOrderMethodFromOrderSetting(), RateOrderMethod::NormalOrder);
    const QString pair = list->dataList().at(0)->currpairText.value_or(QString());
    clickCell(list, 0, QStringLiteral("askRate"));
    ASSERT_TRUE(waitFor([] { return OrderWinCtrl::getNumberOfOpenWindows() == 1; }));
    OrderWinCtrl *orderWindow = OrderWinCtrl::getListOfOrderListWindowController().value(0);
    ASSERT_NE(orderWindow, nullptr);
    ASSERT_NE(orderWindow->openOrderParam(), nullptr);
    EXPECT_EQ(orderWindow->openOrderParam()->currencyPair, pair);
    EXPECT_EQ(orderWindow->openOrderParam()->orderBuySell, 1);
    orderWindow->close();
    EXPECT_TRUE(waitFor([] { return OrderWinCtrl::getNumberOfOpenWindows() == 0; }));

    // One-click: a click on the ask buys at once; the order reaches the
    // service once and becomes a position.
    list->buttonPressed(RatePanelConfirmDialog::kYesButtonTag, RateOrderMethod::OneClickOrder);
    ASSERT_EQ(RateListViewCtr::getOrderMethodFromOrderSetting(), RateOrderMethod::OneClickOrder);
    if (TextStepperViewForOrderSetting *lot = list->stepperAt(0); lot && lot->value().toInt() <= 0)
        lot->setValue(QStringLiteral("1"));
    const qsizetype positions = dataProvider()->getSoftArrPositionListForUpdatingUI().size();
    const int before = ordersSent(sim);
    ratestest::WhenModal closeResult([](QDialog *d) { d->done(0); });
    clickCell(list, 0, QStringLiteral("askRate"));
    EXPECT_TRUE(waitFor([&] { return dataProvider()->getSoftArrPositionListForUpdatingUI().size() > positions; },
                        15000));
    EXPECT_TRUE(waitFor([&] { return !OneClickOrders::isOneClickOrderInFlight(); }, 15000));
    EXPECT_EQ(ordersSent(sim) - before, 1);
}

TEST_F(MainWindowSimTest, GalleryOfTheRateListInBothThemesWhileFlashing)
{
    for (int theme : {0, 1}) {
        const QString name = theme == 0 ? QStringLiteral("blue") : QStringLiteral("white");
        SCOPED_TRACE(name.toStdString());
        MainWinCtr *window = logIn(theme);
        ASSERT_NE(window, nullptr);
        MovableViewCtr *frame = nullptr;
        RateListViewCtr *list = rateListOf(window, &frame);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(waitFor([&] { return anyRowFlashing(list); }, 10000));
        for (auto [widget, file] : {std::pair<QWidget *, QString>{window, QStringLiteral("RateList-mainwindow-")},
                                    std::pair<QWidget *, QString>{frame->view(), QStringLiteral("RateList-frame-")}}) {
            const QImage image = widget->grab().toImage();
            const QString path = testsupport::testOutputDir() + "/" + file + name + ".png";
            ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); y += 2)
                for (int x = 0; x < image.width(); x += 2)
                    colours.insert(image.pixel(x, y));
            EXPECT_GT(colours.size(), 8) << path.toStdString();
        }
        // The list scrolled to the whole lot column: the lot fields with their arrows.
        TableCustom *table = list->idTableView();
        const int lotColumn = int(RateListViewCtr::columnIdentifiers().indexOf(QStringLiteral("lot")));
        table->scrollTo(table->model()->index(0, lotColumn), QAbstractItemView::EnsureVisible);
        TextStepperViewForOrderSetting *lot = list->stepperAt(0);
        ASSERT_NE(lot, nullptr);
        ASSERT_TRUE(waitFor([&] { return !lot->stepper()->visibleRegion().isEmpty(); }));
        const QImage image = frame->view()->grab().toImage();
        const QString path = testsupport::testOutputDir() + "/RateList-lot-" + name + ".png";
        ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
        const QRect arrows(lot->stepper()->mapTo(frame->view(), QPoint(0, 0)), lot->stepper()->size());
        const QImage stepper = image.copy(arrows);
        QSet<QRgb> colours;
        for (int y = 0; y < stepper.height(); ++y)
            for (int x = 0; x < stepper.width(); ++x)
                colours.insert(stepper.pixel(x, y));
        EXPECT_GE(colours.size(), 3) << "background, border and arrows";
        endSession();
    }
}
