// The window states of a screen frame driven by its buttons and its title
// bar: minimised bars and their places, maximising, restoring, the codes,
// tags and images of each state; the placement record captured from the
// frame and the frame rebuilt from it; the proportions kept when the main
// window is resized.
#include "FrameTestSupport.h"

#include <QAction>
#include "core/settings/LocalScreenSetting.h"
#include "mainwindow/BorderView.h"
#include "mainwindow/ContentView.h"
#include "mainwindow/CornerView.h"
#include "platform/NotificationCenter.h"

using namespace frametest;

namespace {

class FrameStates : public FrameTest
{
protected:
    static void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void doubleClickTitle(const MovableViewCtr::Ptr &frame)
    {
        QWidget *bar = frame->controls().tabarView;
        const QPoint at(60, 15);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, at);
    }
};

// What the title bar shows in a state.
struct TitleBar
{
    int btnClicked, maxTag, minTag;
    const char *maxImage, *minImage;
    bool contentShown, screenButtonsShown, detachShown, edgesEnabled, canMove;
    bool restoreItem, minimizeItem, maximizeItem;
};

void expectTitleBar(const MovableViewCtr::Ptr &frame, const TitleBar &t)
{
    EXPECT_EQ(frame->states().btnClicked(), t.btnClicked);
    EXPECT_EQ(frame->controls().maxBtn->tag(), t.maxTag);
    EXPECT_EQ(frame->controls().minBtn->tag(), t.minTag);
    // The selected frame shows the active forms, with the pressed images.
    EXPECT_EQ(frame->controls().maxBtn->image(), t.maxImage);
    EXPECT_EQ(frame->controls().maxBtn->alternateImage(), QString(t.maxImage) + "_click");
    EXPECT_EQ(frame->controls().minBtn->image(), t.minImage);
    EXPECT_EQ(!frame->controls().contentView->isHidden(), t.contentShown);
    EXPECT_EQ(!frame->controls().gearBtn->isHidden(), t.screenButtonsShown);
    EXPECT_EQ(!frame->controls().switcherBtn->isHidden(), t.detachShown);
    EXPECT_EQ(frame->controls().borderLeft->enabled(), t.edgesEnabled);
    EXPECT_EQ(frame->controls().lowerRightCorner->enabled(), t.edgesEnabled);
    EXPECT_EQ(frame->mover().canMoving(), t.canMove);
    EXPECT_EQ(frame->controls().restoreMenuItem->isEnabled(), t.restoreItem);
    EXPECT_EQ(frame->controls().minimizeMenuItem->isEnabled(), t.minimizeItem);
    EXPECT_EQ(frame->controls().maximizeMenuItem->isEnabled(), t.maximizeItem);
}

const TitleBar kNormal{101, 1111, 1113, "maximize", "minimize", true, true, true, true, true, false, true, true};
const TitleBar kMinimized{102, 1111, 1114, "maximize", "normal", false, false, false, false, true, true, false, true};
const TitleBar kMinimizedFromMaximized{103, 1111, 1114, "maximize", "normal", false, false, false, false, true,
                                       true, false, true};
const TitleBar kMaximized{104, 1112, 1113, "normal", "minimize", true, true, true, false, false, true, true, false};

} // namespace

TEST_F(FrameStates, MinimisingAndRestoringByTheButton)
{
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(100, 100, 400, 300));
    RecordingScreen *screen = FakeTab::screenOf(frame);
    expectTitleBar(frame, kNormal);

    click(frame->controls().minBtn);
    // The first bar takes the tab's bottom-left corner.
    EXPECT_EQ(frameRect(frame), QRectF(0, 670, 200, 30));
    expectTitleBar(frame, kMinimized);
    EXPECT_TRUE(frame->states().isMinimized());
    EXPECT_EQ(tab.minimized, QList<MovableViewCtr *>{frame.get()});
    EXPECT_EQ(frame->view()->autoresizingMask(), MainView::MaxXMargin | MainView::MinYMargin);
    EXPECT_EQ(screen->hooks.mid(screen->hooks.size() - 2), (QStringList{"will 102", "did 102"}));
    // A bar can be moved; its place is its slot from now on.
    drag(frame->controls().tabarView, &tab, {60, 680}, {360, 480});
    EXPECT_EQ(frameRect(frame), QRectF(300, 470, 200, 30));

    click(frame->controls().minBtn);
    EXPECT_EQ(frameRect(frame), QRectF(100, 100, 400, 300));
    expectTitleBar(frame, kNormal);
    EXPECT_EQ(screen->hooks.mid(screen->hooks.size() - 2), (QStringList{"will 101", "did 101"}));
    // The restored frame stays in the tab's list and keeps its slot.
    EXPECT_EQ(tab.minimized.size(), 1);
    frame->minBtnClick();
    EXPECT_EQ(frameRect(frame), QRectF(300, 470, 200, 30));
    frame->onRestoreMenuItem();
    EXPECT_EQ(frameRect(frame), QRectF(100, 100, 400, 300));
}

TEST_F(FrameStates, MinimisedBarsFillTheBottomRowsFromTheLeft)
{
    FakeTab narrow(QSize(650, 500));
    HookScope narrowHooks(&narrow);
    QList<MovableViewCtr::Ptr> frames;
    for (int i = 0; i < 5; ++i)
        frames.append(narrow.addFrame(QRectF(20 * i, 20 * i, 300, 200)));
    for (const MovableViewCtr::Ptr &f : frames)
        f->minBtnClick();
    // Three bars fit in 650 points; the row above starts again at x 0.
    const QRectF expected[] = {{0, 470, 200, 30}, {200, 470, 200, 30}, {400, 470, 200, 30},
                               {0, 440, 200, 30}, {200, 440, 200, 30}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(frameRect(frames.at(i)), expected[i]) << i;
    // A freed slot is taken by the next frame minimised for the first time.
    frames.at(1)->closeBtnClick();
    EXPECT_EQ(narrow.minimized.size(), 4);
    MovableViewCtr::Ptr late = narrow.addFrame(QRectF(50, 50, 300, 200));
    late->minBtnClick();
    EXPECT_EQ(frameRect(late), QRectF(200, 470, 200, 30));
    narrow.frames.clear();
    flushDeletes();
}

TEST_F(FrameStates, AMinimisedBarKeepsItsDistanceFromTheTabsBottom)
{
    tab.resize(1000, 600);
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(100, 100, 400, 300));
    frame->minBtnClick();
    EXPECT_EQ(frameRect(frame), QRectF(0, 570, 200, 30));
    frame->minBtnClick();
    tab.resize(1000, 700);
    frame->minBtnClick();
    EXPECT_EQ(frameRect(frame), QRectF(0, 670, 200, 30));
}

TEST_F(FrameStates, MaximisingMinimisingAndRestoringFollowTheStateTable)
{
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(100, 100, 400, 300));
    click(frame->controls().maxBtn);
    EXPECT_EQ(frameRect(frame), QRectF(0, 0, 1000, 700));
    expectTitleBar(frame, kMaximized);
    // A maximised frame does not move.
    drag(frame->controls().tabarView, &tab, {60, 15}, {300, 300});
    EXPECT_EQ(frameRect(frame), QRectF(0, 0, 1000, 700));
    // It follows the tab.
    tab.resize(900, 650);
    EXPECT_EQ(frameRect(frame), QRectF(0, 0, 900, 650));
    tab.resize(1000, 700);

    click(frame->controls().minBtn);
    expectTitleBar(frame, kMinimizedFromMaximized);
    EXPECT_EQ(frameRect(frame), QRectF(0, 670, 200, 30));
    // Restoring the bar maximises again; restoring once more gives the
    // rectangle from before the maximise.
    click(frame->controls().minBtn);
    expectTitleBar(frame, kMaximized);
    EXPECT_EQ(frameRect(frame), QRectF(0, 0, 1000, 700));
    click(frame->controls().maxBtn);
    expectTitleBar(frame, kNormal);
    EXPECT_EQ(frameRect(frame), QRectF(100, 100, 400, 300));

    // Minimised from normal, then maximised: restoring gives the rectangle
    // from before the minimise.
    frame->minBtnClick();
    frame->maxBtnClick();
    expectTitleBar(frame, kMaximized);
    frame->onRestoreMenuItem();
    EXPECT_EQ(frameRect(frame), QRectF(100, 100, 400, 300));
}

TEST_F(FrameStates, ADoubleClickOnTheTitleBarMaximisesAndRestores)
{
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(100, 100, 400, 300));
    doubleClickTitle(frame);
    EXPECT_EQ(frame->states().btnClicked(), 104);
    EXPECT_EQ(frameRect(frame), QRectF(0, 0, 1000, 700));
    doubleClickTitle(frame);
    EXPECT_EQ(frame->states().btnClicked(), 101);
    EXPECT_EQ(frameRect(frame), QRectF(100, 100, 400, 300));
    // The tab arranging its frames brings a maximised one back first.
    frame->maxBtnClick();
    frame->backToNormalMDI();
    EXPECT_EQ(frameRect(frame), QRectF(100, 100, 400, 300));
    EXPECT_TRUE(frame->view()->selected());
    frame->backToNormalMDI(); // not maximised: nothing
    EXPECT_EQ(frame->states().btnClicked(), 101);
}

TEST_F(FrameStates, TheRecordKeepsTheRectangleBeforeAMinimiseOrMaximise)
{
    struct Case
    {
        const char *name;
        std::function<void(MovableViewCtr &)> act;
        int btnClickedState, stateRestoreWindow;
        QRectF minimizeFrame;
    };
    const Case cases[] = {
        {"normal", [](MovableViewCtr &) {}, 101, 0, {}},
        {"minimised", [](MovableViewCtr &f) { f.minBtnClick(); }, 102, 1, {0, 670, 200, 30}},
        {"maximised", [](MovableViewCtr &f) { f.maxBtnClick(); }, 104, 2, {}},
        {"minimised from maximised", [](MovableViewCtr &f) {
             f.maxBtnClick();
             f.minBtnClick();
         }, 103, 1,
         {0, 670, 200, 30}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeTab fresh;
        HookScope freshHooks(&fresh);
        MovableViewCtr::Ptr frame = fresh.addFrame(QRectF(120, 80, 400, 300));
        c.act(*frame);
        const std::shared_ptr<SettingScreen> &record = frame->getScreenSetting();
        EXPECT_EQ(record.get(), frame->screenSetting().get()); // the private record itself
        EXPECT_EQ(record->rectMDI, QRectF(120, 80, 400, 300));
        EXPECT_EQ(record->btnClickedState, c.btnClickedState);
        EXPECT_EQ(record->stateRestoreWindow, c.stateRestoreWindow);
        EXPECT_EQ(record->minimizeFrame, c.minimizeFrame);

        // A frame built from the record comes back in the same state.
        const std::shared_ptr<SettingScreen> saved = record->copyValues();
        MovableViewCtr::Ptr rebuilt = fresh.addFrame(QRectF(), [&saved](SettingScreen &r) {
            r.rectMDI = saved->rectMDI;
            r.stateRestoreWindow = saved->stateRestoreWindow;
            r.btnClickedState = saved->btnClickedState;
            r.minimizeFrame = saved->minimizeFrame;
            r.parentRectAtCalcTime = saved->parentRectAtCalcTime;
        });
        EXPECT_EQ(rebuilt->states().btnClicked(), c.btnClickedState);
        if (c.stateRestoreWindow != 0) {
            EXPECT_EQ(rebuilt->screenSetting()->stateRestoreWindow, -1); // applied
        }
        if (c.btnClickedState == 104) {
            EXPECT_EQ(frameRect(rebuilt), QRectF(0, 0, 1000, 700));
        } else if (c.btnClickedState != 101) {
            EXPECT_EQ(frameRect(rebuilt), c.minimizeFrame);
        }
        rebuilt->onRestoreMenuItem();
        // A bar minimised from the maximised state restores to maximised.
        EXPECT_EQ(rebuilt->states().btnClicked(), c.btnClickedState == 103 ? 104 : 101);
        if (c.btnClickedState != 103) {
            EXPECT_EQ(frameRect(rebuilt), QRectF(120, 80, 400, 300));
        }
        fresh.frames.clear();
        flushDeletes();
    }
}

TEST_F(FrameStates, TheFrameKeepsACopyOfItsRecordAndTheScreensOwnSetting)
{
    MovableViewCtr::Ptr frame = MovableViewCtr::initWithNibName();
    auto *screen = new RecordingScreen;
    frame->setContentCtr(screen);
    frame->setDelegate(&tab);
    auto record = SettingScreen::initWithDefault();
    record->rectMDI = QRectF(10, 20, 300, 200);
    record->localSetting = LocalScreenSetting::initWithDefault();
    frame->setScreenSetting(record);
    tab.frames.append(frame);
    // The screen was given its setting and its frame while it was installed.
    EXPECT_EQ(screen->mdiDelegate(), frame.get());
    ASSERT_NE(screen->localSetting(), nullptr);
    EXPECT_NE(screen->localSetting(), record->localSetting);

    record->rectMDI = QRectF(0, 0, 1, 1); // the caller's record is not the frame's
    EXPECT_EQ(frame->screenSetting()->rectMDI, QRectF(10, 20, 300, 200));
    EXPECT_NE(frame->screenSetting().get(), record.get());

    const auto stored = LocalScreenSetting::initWithDefault();
    screen->setLocalSetting(stored);
    screen->hooks.clear();
    const std::shared_ptr<SettingScreen> &captured = frame->getScreenSetting();
    EXPECT_EQ(screen->hooks, QStringList{"saveLocalSetting"});
    ASSERT_NE(captured->localSetting, nullptr);
    EXPECT_NE(captured->localSetting, stored); // a copy of its own
    // An attached frame never detached has no window frame to keep.
    EXPECT_TRUE(captured->rectSDI.isNull());
}

TEST_F(FrameStates, WithZoomOnFramesKeepTheirShareOfTheMainWindow)
{
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(100, 70, 250, 140));
    EXPECT_EQ(frame->states().ratioZoom(), QRectF(0.1, 0.1, 0.25, 0.2));
    auto &center = platform::NotificationCenter::defaultCenter();

    tab.resize(2000, 1400);
    center.postNotificationName(MovableViewCtr::kZoomingNotification);
    EXPECT_EQ(frameRect(frame), QRectF(100, 70, 250, 140)); // zoom off: nothing moves

    tab.resize(1000, 700);
    center.postNotificationName(MovableViewCtr::kZoomingNotification);
    hooks.zooming = true;
    tab.resize(2000, 1400);
    center.postNotificationName(MovableViewCtr::kZoomingNotification);
    EXPECT_EQ(frameRect(frame), QRectF(200, 140, 500, 280));
    // Never below 200 x 80: a share of 0.1 of 1000 points is 200, not 100.
    frame->setFramesize(QSizeF(200, 140));
    tab.resize(1000, 700);
    EXPECT_NEAR(frame->states().ratioZoom().width(), 0.1, 1e-9);
    tab.resize(800, 560);
    center.postNotificationName(MovableViewCtr::kZoomingNotification);
    EXPECT_EQ(frameRect(frame).size(), QSizeF(200, 80));
    // Minimised frames stay where they are.
    frame->minBtnClick();
    const QRectF bar = frameRect(frame);
    tab.resize(1000, 700);
    center.postNotificationName(MovableViewCtr::kZoomingNotification);
    EXPECT_EQ(frameRect(frame).size(), bar.size());
}

TEST(MainViewAutoresizing, EachMaskKeepsItsSides)
{
    struct Case
    {
        quint64 mask;
        QRect expected;
    };
    // A (100, 50, 300, 200) view in a superview going from 1000 x 700 to 1100 x 800.
    const Case cases[] = {
        {MainView::MaxXMargin | MainView::MaxYMargin, {100, 50, 300, 200}}, // top-left corner
        {MainView::MaxXMargin | MainView::MinYMargin, {100, 150, 300, 200}}, // bottom-left corner
        {MainView::WidthSizable | MainView::HeightSizable, {100, 50, 400, 300}},
        {MainView::NotSizable, {100, 50, 300, 200}},
        {MainView::MinXMargin | MainView::WidthSizable, {125, 50, 375, 200}}, // shared by their lengths
    };
    for (const Case &c : cases)
        EXPECT_EQ(MainView::autoresizedRect(QRect(100, 50, 300, 200), c.mask, QSize(1000, 700), QSize(1100, 800)),
                  c.expected)
            << c.mask;
}
