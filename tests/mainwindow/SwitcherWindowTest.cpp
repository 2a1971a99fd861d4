// Detaching a screen frame into its window and attaching it back, the
// window's close box and hiding, keeping it in front, dialogs over it, its
// miniaturising and its zoom frame.
#include "FrameTestSupport.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include "core/settings/ForegroundSetting.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/BorderView.h"
#include "platform/NotificationCenter.h"
#include "ui/kit/ChildWindows.h"
#include "ui/widgets/LeftMouseContextMenuImageView.h"

using namespace frametest;

namespace {

// Supplies a shown main window, a tab and the hooks that join them. Members are built in the order
// declared and destroyed in reverse, so the tab and main window whose addresses the hooks take
// exist before the hooks and outlast them. Keep that order.
class SwitcherWindow : public testing::Test
{
protected:
    ThemeScope theme{0};
    QWidget mainWindow;
    FakeTab tab;
    HookScope hooks{&tab, &mainWindow};
    void SetUp() override
    {
        mainWindow.setGeometry(0, 0, 300, 200);
        mainWindow.show();
    }
    void TearDown() override
    {
        // Runs after the test body's own frame pointers have gone and before the fixture's members
        // are destroyed, so frames released here still find the tab, the main window and the hooks
        // in place.
        tab.frames.clear();
        flushDeletes();
    }
    static QWidget *windowOf(const MovableViewCtr::Ptr &frame) { return frame->switcherWindow()->window(); }
    // Gives the window's rectangle in global coordinates, in the form the record's rectSDI is
    // compared with below.
    static QRectF windowFrame(const MovableViewCtr::Ptr &frame)
    {
        return NSBaseWindowController::windowFrame(windowOf(frame));
    }
    // One button works both ways: it detaches an attached frame and attaches a detached one. Calls
    // therefore alternate, and two in a row end in the state they began with.
    static void clickSwitcher(const MovableViewCtr::Ptr &frame)
    {
        QTest::mouseClick(frame->controls().switcherBtn, Qt::LeftButton);
    }
};

} // namespace

TEST_F(SwitcherWindow, TheFirstDetachOpensTheWindowOverTheFramesPlace)
{
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(100, 120, 400, 300));
    RecordingScreen *screen = FakeTab::screenOf(frame);
    frame->setScreenTitle(QStringLiteral("Rate list"));
    // Drops what opening the frame recorded, so the counts below belong to the detach alone.
    screen->hooks.clear();

    clickSwitcher(frame);
    QWidget *window = windowOf(frame);
    ASSERT_TRUE(window->isVisible());
    // The frame's place is relative to the tab, the window's is global. With the tab's origin at
    // (10, 40), a frame at (100, 120) must open its window at (110, 160), still 400 by 300.
    const QPoint tabOrigin = tab.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(windowFrame(frame), QRectF(tabOrigin + QPoint(100, 120), QSizeF(400, 300)));
    // The frame's whole view fills the window.
    EXPECT_EQ(frame->view()->parentWidget(), window);
    EXPECT_EQ(frame->view()->geometry(), window->rect());
    EXPECT_EQ(window->windowTitle(), "Rate list");
    // The detached title bar: keep in front instead of minimise, maximise
    // and close; the detach button attaches now.
    EXPECT_TRUE(frame->detacher().isSDI());
    // isHidden() tells whether the button itself was hidden, whatever the state of its ancestors;
    // !isVisible() would also hold when just a parent is not shown.
    EXPECT_TRUE(frame->controls().minBtn->isHidden() && frame->controls().maxBtn->isHidden()
                && frame->controls().closeBtn->isHidden());
    EXPECT_FALSE(frame->controls().windowFloatingButton->isHidden());
    EXPECT_EQ(frame->controls().switcherBtn->tag(), 1116);
    EXPECT_EQ(frame->controls().switcherBtn->image(), "attach");
    // Places count back from the bar's right edge: on a bar 400 wide the detach button is at 380,
    // and the keep-in-front button, 18 plus 2 further left, at 360.
    EXPECT_EQ(frame->controls().switcherBtn->x(), frame->controls().tabarView->width() - 18 - 2);
    EXPECT_EQ(frame->controls().windowFloatingButton->x() + 18 + 2, frame->controls().switcherBtn->x());
    EXPECT_TRUE(frame->controls().icon->isHidden());
    EXPECT_TRUE(frame->controls().labelTitle->isHidden());
    EXPECT_FALSE(frame->controls().borderLeft->enabled());
    EXPECT_FALSE(frame->mover().canMoving());
    // The record and the tab know.
    const std::shared_ptr<SettingScreen> &record = frame->screenSetting();
    EXPECT_FALSE(record->isMDI);
    // The record holds both coordinate systems: rectSDI is the window's global rectangle, while
    // rectBeforeIsSDI and rectMDI stay in the tab's coordinates. Mixing them would shift the frame
    // by the tab's origin.
    EXPECT_EQ(record->rectSDI, windowFrame(frame));
    EXPECT_EQ(record->rectBeforeIsSDI, QRectF(100, 120, 400, 300));
    EXPECT_EQ(record->rectMDI, QRectF(100, 120, 400, 300));
    EXPECT_TRUE(tab.calls.contains("updateMDI no"));
    EXPECT_EQ(screen->count("viewDidChangedToSDI"), 1);
    // Asked again while the window is shown, nothing happens.
    frame->showSDI();
    EXPECT_EQ(screen->count("viewDidChangedToSDI"), 1);
    // The record taken while detached keeps the frame's place in the tab.
    EXPECT_EQ(frame->getScreenSetting()->rectMDI, QRectF(100, 120, 400, 300));
}

TEST_F(SwitcherWindow, AttachingReturnsTheFrameWhereItWasAndTheWindowKeepsItsPlace)
{
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(100, 120, 400, 300));
    RecordingScreen *screen = FakeTab::screenOf(frame);
    clickSwitcher(frame);
    QWidget *window = windowOf(frame);
    // Moving the window makes its place differ from the one the detach gave it, so the rectSDI
    // check below fails if the record still holds the first place.
    window->move(window->pos() + QPoint(150, 40));
    const QRectF moved = windowFrame(frame);

    screen->hooks.clear();
    clickSwitcher(frame);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(frame->view()->parentWidget(), &tab);
    EXPECT_EQ(frameRect(frame), QRectF(100, 120, 400, 300));
    EXPECT_TRUE(frame->screenSetting()->isMDI);
    EXPECT_EQ(frame->screenSetting()->rectSDI, moved);
    EXPECT_EQ(frame->controls().switcherBtn->tag(), 1115);
    EXPECT_FALSE(frame->controls().minBtn->isHidden());
    EXPECT_TRUE(frame->controls().windowFloatingButton->isHidden());
    EXPECT_FALSE(frame->controls().icon->isHidden());
    EXPECT_FALSE(frame->controls().labelTitle->isHidden());
    EXPECT_TRUE(frame->controls().borderLeft->enabled());
    EXPECT_TRUE(frame->mover().canMoving());
    EXPECT_TRUE(tab.calls.contains("reshowView"));
    EXPECT_TRUE(tab.calls.contains("updateMDI yes"));
    EXPECT_EQ(screen->count("viewDidChangedToMDI"), 1);
    // The screen stays open: hiding the window is not closing it.
    EXPECT_EQ(tab.frames.size(), 1);
    EXPECT_EQ(screen->count("viewWillClose"), 0);

    // Detached again, the window opens where it was left.
    drag(frame->controls().tabarView, &tab, {150, 130}, {250, 230});
    clickSwitcher(frame);
    EXPECT_EQ(windowFrame(frame), moved);
    clickSwitcher(frame);
    // The drag took the attached frame by (100, 100), from (100, 120) to (200, 220), yet the
    // window opened at its own old place. The two positions are kept apart, and neither overwrites
    // the other.
    EXPECT_EQ(frameRect(frame), QRectF(200, 220, 400, 300));
}

TEST_F(SwitcherWindow, TheCloseBoxClosesTheScreenAndHidingOnlyHides)
{
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(100, 120, 400, 300));
    RecordingScreen *screen = FakeTab::screenOf(frame);
    clickSwitcher(frame);
    QWidget *window = windowOf(frame);

    // The tab is left: the window is hidden, the screen stays.
    frame->setHidenSwitcherWindow(true);
    EXPECT_FALSE(window->isVisible());
    // The flag is down again once the call has returned, so it cannot be used to ask whether the
    // window is hidden at the moment.
    EXPECT_FALSE(frame->detacher().isHidenSwitcherWindow());
    EXPECT_EQ(tab.frames.size(), 1);
    // Selected again: shown again where it was.
    const QRectF place = frame->screenSetting()->rectSDI;
    // The call that does nothing for a window already shown brings a hidden one back, with the
    // frame's view still inside it.
    frame->showSDI();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(windowFrame(frame), place);
    EXPECT_EQ(frame->view()->parentWidget(), window);

    // The user's close box.
    screen->hooks.clear();
    // Unlike the hiding above, close() sends a close event, and that path ends in the tab's
    // closeView and the frame leaving the tab.
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(tab.calls.count("closeView"), 1);
    EXPECT_TRUE(tab.frames.isEmpty());
    // Hooks before viewWillDisappear are ignored. From there on the list must be exactly these two
    // in this order, so a repeated viewWillClose fails as well.
    EXPECT_EQ(screen->hooks.mid(screen->hooks.indexOf("viewWillDisappear")),
              (QStringList{"viewWillDisappear", "viewWillClose"}));
}

TEST_F(SwitcherWindow, KeepingInFrontSurvivesAnAttachAndFollowsTheForegroundSetting)
{
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(100, 120, 400, 300));
    clickSwitcher(frame);
    QWidget *window = windowOf(frame);
    EXPECT_EQ(frame->switcherWindow()->level(), 0);
    EXPECT_EQ(frame->controls().windowFloatingButton->image(), "topwin");

    QTest::mouseClick(frame->controls().windowFloatingButton, Qt::LeftButton);
    // isFloatingWindow is a level and not a yes or no: 7 keeps the window in front, 0 is the
    // ordinary level, and the window's level() takes the same number.
    EXPECT_EQ(frame->screenSetting()->isFloatingWindow, 7);
    EXPECT_EQ(frame->switcherWindow()->level(), 7);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    // QWidget::setWindowFlags hides a shown widget, so staying visible across the change of the
    // stay-on-top flag is not a given.
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(frame->controls().windowFloatingButton->image(), "topwin_on");
    EXPECT_EQ(frame->controls().windowFloatingButton->alternateImage(), "topwin_on_click");
    // Attaches and detaches again; the level must come back from the record's 7 and not restart at
    // 0.
    clickSwitcher(frame);
    clickSwitcher(frame);
    EXPECT_EQ(frame->switcherWindow()->level(), 7);

    // The foreground setting changes while detached: read at the attach.
    auto &center = platform::NotificationCenter::defaultCenter();
    auto settings = OrderSettings::getOrderSettings();
    auto foreground = ForegroundSetting::initWithDefault();
    foreground->otherScreen = false;
    settings->setForegroundSetting(foreground);
    center.postNotificationName(MovableViewCtr::kForegroundSettingNotification, false);
    // While detached, the notification just raises this flag and the window stays at 7. The attach
    // then reads the stored otherScreen, false here, sets isFloatingWindow to 0 and lowers the
    // flag.
    EXPECT_TRUE(frame->detacher().isNeedUpdateForegroundSettingWhenReturnMDI());
    EXPECT_EQ(frame->switcherWindow()->level(), 7);
    clickSwitcher(frame);
    EXPECT_EQ(frame->screenSetting()->isFloatingWindow, 0);
    EXPECT_FALSE(frame->detacher().isNeedUpdateForegroundSettingWhenReturnMDI());
    // While attached the choice waits for the next detach.
    center.postNotificationName(MovableViewCtr::kForegroundSettingNotification, true);
    // The stored otherScreen is still false at this point, so the 7 follows the true carried by
    // the notification.
    EXPECT_EQ(frame->screenSetting()->isFloatingWindow, 7);
    clickSwitcher(frame);
    EXPECT_EQ(frame->switcherWindow()->level(), 7);
}

TEST_F(SwitcherWindow, ADialogOverADetachedScreenMovesToTheMainWindowAtTheAttach)
{
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(100, 120, 400, 300));
    clickSwitcher(frame);
    QWidget *window = windowOf(frame);
    // The dialog has no Qt parent. Its tie to the detached window comes from ChildWindows alone,
    // and the test owns it on the stack.
    QWidget dialog(nullptr, Qt::Dialog);
    dialog.resize(150, 100);
    dialog.show();
    dialog.move(window->pos() + QPoint(20, 20));
    ChildWindows::addChildWindow(window, &dialog);
    // It follows the window.
    window->move(window->pos() + QPoint(30, 10));
    EXPECT_EQ(dialog.pos(), window->pos() + QPoint(20, 20));

    clickSwitcher(frame);
    // The dialog has to change parents before the window is hidden; otherwise it would close with
    // the window, as the second dialog below does.
    EXPECT_EQ(ChildWindows::parentWindow(&dialog), &mainWindow);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(ChildWindows::childWindows(window).isEmpty());
    // Hiding the window closes the dialogs it holds.
    clickSwitcher(frame);
    QWidget other(nullptr, Qt::Dialog);
    other.show();
    ChildWindows::addChildWindow(window, &other);
    frame->setHidenSwitcherWindow(true);
    EXPECT_FALSE(other.isVisible());
}

TEST_F(SwitcherWindow, AMiniaturisedWindowLeavesItsParentAndComesBackToIt)
{
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(100, 120, 400, 300));
    clickSwitcher(frame);
    SwitcherWindowCtr *controller = frame->switcherWindow();
    QWidget *window = windowOf(frame);
    ChildWindows::addChildWindow(&mainWindow, window);

    window->showMinimized();
    EXPECT_TRUE(controller->isMinimized());
    // The controller remembers the parent while the ChildWindows tie is cut, and that memory is
    // what lets showNormal() restore the tie.
    EXPECT_EQ(controller->parentWindow(), &mainWindow);
    EXPECT_EQ(ChildWindows::parentWindow(window), nullptr);
    window->showNormal();
    EXPECT_FALSE(controller->isMinimized());
    EXPECT_EQ(ChildWindows::parentWindow(window), &mainWindow);

    // Without a parent it gets none.
    ChildWindows::removeChildWindow(&mainWindow, window);
    // The tie was removed before miniaturising, so the parent remembered from the first round must
    // not be brought back.
    window->showMinimized();
    window->showNormal();
    EXPECT_EQ(ChildWindows::parentWindow(window), nullptr);
    // Hidden while miniaturised, the record says so.
    window->showMinimized();
    frame->setHidenSwitcherWindow(true);
    EXPECT_TRUE(frame->screenSetting()->isMinimized);
}

TEST_F(SwitcherWindow, BecomingTheActiveWindowTellsTheTabAndSelectsTheFrame)
{
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(100, 120, 400, 300));
    clickSwitcher(frame);
    QWidget *window = windowOf(frame);
    // The events are sent by hand because real activation is up to the desktop. sendEvent delivers
    // before it returns, so the results can be checked at once.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(window, &deactivate);
    EXPECT_FALSE(frame->view()->selected());
    tab.calls.clear();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activate);
    EXPECT_TRUE(tab.calls.contains("windowDidFocused"));
    EXPECT_TRUE(frame->view()->selected());
}

TEST_F(SwitcherWindow, ADetachedRecordOpensItsWindowAndAttachesToItsFormerPlace)
{
    const QRectF saved(300, 200, 420, 320);
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(), [&saved](SettingScreen &r) {
        r.isMDI = false;
        r.rectMDI = QRectF(0, 0, 420, 290); // as a detached frame saves it
        r.rectSDI = saved;
        // The attach goes to this rectangle. rectMDI has its origin at (0, 0), so using that one
        // instead would put the frame in the tab's corner.
        r.rectBeforeIsSDI = QRectF(60, 70, 420, 290);
        r.isFloatingWindow = 7;
    });
    QWidget *window = windowOf(frame);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(windowFrame(frame), saved);
    EXPECT_EQ(frame->switcherWindow()->level(), 7);
    EXPECT_FALSE(frame->isDefaultSetting());
    clickSwitcher(frame);
    EXPECT_EQ(frame->view()->parentWidget(), &tab);
    EXPECT_EQ(frameRect(frame), QRectF(60, 70, 420, 290));
}

TEST_F(SwitcherWindow, ADetachedRecordSavedOffTheScreensOpensOnAScreen)
{
    // As saved on a screen that is gone, or at another scale.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The first rectangle ends at (-480, -380), above and left of an area starting at (0, 0). The
    // second begins past the right edge: with right() at 1919 its x is 2419.
    for (const QRectF &saved : {QRectF(-900, -700, 420, 320), QRectF(area.right() + 500, 200, 420, 320)}) {
        SCOPED_TRACE(saved.x());
        MovableViewCtr::Ptr frame = tab.addFrame(QRectF(), [&saved](SettingScreen &r) {
            r.isMDI = false;
            r.rectMDI = QRectF(0, 0, 420, 290);
            r.rectSDI = saved;
        });
        QWidget *window = windowOf(frame);
        ASSERT_TRUE(window->isVisible());
        // frameGeometry() includes the window's decorations, so the title bar must be on the
        // screen too. The size check after it shows that the window is moved and not shrunk.
        EXPECT_TRUE(area.contains(window->frameGeometry())) << window->frameGeometry().x();
        EXPECT_EQ(windowFrame(frame).size(), saved.size());
    }
}

TEST_F(SwitcherWindow, TheZoomFrameTogglesBetweenTheScreenAndTheRestoreRect)
{
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(100, 120, 400, 300));
    clickSwitcher(frame);
    SwitcherWindowCtr *controller = frame->switcherWindow();
    const QRectF screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRectF restore(50, 60, 400, 300);
    struct Case
    {
        const char *name;
        QRectF restoreRect;
        QRectF defaultFrame;
        QRectF windowFrame;
        QRectF expected;
    };
    // The answer depends on the restore rectangle, the default frame and the window's current
    // frame, so all three are set per row. In the last row the default frame is 10 narrower than
    // the screen, and the restore rectangle is the answer although the window already has it.
    const Case cases[] = {
        {"smaller window: the screen", restore, screen, restore, screen},
        {"at the screen's size: back", restore, screen, screen, restore},
        {"no restore rectangle: the screen", QRectF(), screen, screen, screen},
        {"a default frame of another size: back", restore, screen.adjusted(0, 0, -10, 0), restore, restore},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        controller->setRestoreRect(c.restoreRect);
        NSBaseWindowController::setWindowFrame(controller->window(), c.windowFrame);
        EXPECT_EQ(controller->windowWillUseStandardFrame(c.defaultFrame), c.expected);
    }
    // A live resize begins at the window's frame.
    NSBaseWindowController::setWindowFrame(controller->window(), QRectF(80, 90, 500, 350));
    // Stores the window's current frame as the restore rectangle, replacing the one left by the
    // last row of the table.
    controller->windowWillStartLiveResize();
    EXPECT_EQ(controller->restoreRect(), QRectF(80, 90, 500, 350));
    // Back from the desktop's maximise, the window returns to it.
    controller->window()->showMaximized();
    controller->window()->showNormal();
    EXPECT_EQ(windowFrame(frame), QRectF(80, 90, 500, 350));
}

namespace {
// Counts into an int that belongs to the test, so the number can still be read after the tab has
// been deleted.
class CountingTab : public QObject, public TabContentViewDelegate
{
public:
    explicit CountingTab(int *focused) : m_focused(focused) {}
    void windowDidFocused(NSBaseWindowController *) override { ++*m_focused; }

private:
    int *m_focused;
};
} // namespace

TEST(SwitcherWindowTab, AnActivationArrivingAfterItsTabWentTellsNoTab)
{
    int focused = 0;
    NSBaseWindowController controller(new QWidget(nullptr, Qt::Window));
    auto *tab = new CountingTab(&focused);
    controller.setTabDelegate(tab);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(controller.window(), &activate);
    EXPECT_EQ(focused, 1);

    delete tab;
    EXPECT_EQ(controller.tabDelegate(), nullptr);
    // The same event again, now with the delegate gone: the controller must find its tab pointer
    // null and skip the call, leaving the count at 1.
    QCoreApplication::sendEvent(controller.window(), &activate);
    EXPECT_EQ(focused, 1);
}
