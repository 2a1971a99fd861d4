// From the login to the main window against the local trading service: the
// login window closes and the main window opens on the firm's default
// layout at the first start, the layout left at the end of a session comes
// back at the next start, and the gallery of the main window in both themes.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include "app/MainWindowSimFixture.h"
#include "core/settings/MainWinSetting.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/PlaceholderScreen.h"
#include "mainwindow/TabContentView.h"
#include "orders/OrderWinCtrl.h"

using namespace apptest;

namespace {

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
};

} // namespace

TEST_F(MainWindowSimTest, TheFirstStartOpensTheDefaultLayoutAndTheNextStartTheLayoutAsItWasLeft)
{
    MainWinCtr *window = logIn();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isLoadedFromSetting());
    TabContentView *tab = window->getSelectedTabContent();
    ASSERT_NE(tab, nullptr);
    QList<int> types;
    for (const auto &[type, rect] : screensOf(tab))
        types.append(type);
    // The firm's default layout: order list, rate panel, positions, rate list, summary.
    EXPECT_EQ(types, (QList<int>{0, 4, 1, 3, 9}));
    for (const ScreenInfoPtr &info : tab->arrScreenInfo())
        EXPECT_NE(dynamic_cast<PlaceholderScreen *>(info->screen->contentCtr()), nullptr);
    // The screens are in the fan-out of the first tab.
    EXPECT_TRUE(window->checkExistScreen(3));
    EXPECT_TRUE(window->checkExistInCurrentScreen(9));
    EXPECT_FALSE(window->checkExistScreen(2));

    // The user moves the rate list and quits with saving.
    MovableViewCtr *rateList = nullptr;
    for (const ScreenInfoPtr &info : tab->arrScreenInfo())
        if (info->screen->screenSetting()->screenType == 3)
            rateList = info->screen.get();
    ASSERT_NE(rateList, nullptr);
    rateList->view()->move(40, 60);
    rateList->finishMoving();
    const QList<std::pair<int, QRect>> left = screensOf(tab);
    window->updateMainWinSetting(true);
    endSession();

    MainWinCtr *again = logIn();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(screensOf(again->getSelectedTabContent()), left);
}

TEST_F(MainWindowSimTest, GalleryTheMainWindowWithTheDefaultLayoutInBothThemes)
{
    const QString outDir = qEnvironmentVariable("CVN_TEST_OUTPUT");
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        SettingInfo::resetSharedInstanceForTesting();
        MainWinCtr *window = logIn(theme);
        ASSERT_NE(window, nullptr);
        QCoreApplication::processEvents(); // at the size the layout was built for
        const QImage image = window->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 20);
        if (!outDir.isEmpty()) {
            QDir().mkpath(outDir);
            EXPECT_TRUE(image.save(QStringLiteral("%1/mainwindow-default-%2.png")
                                       .arg(outDir, theme == 0 ? QStringLiteral("blue") : QStringLiteral("white"))));
        }
        endSession();
    }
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
    window->sellOrderClick();
    ASSERT_TRUE(waitFor([&] { return openOrderWindow() != nullptr; }, 10000));
    openOrderWindow()->close();
}
