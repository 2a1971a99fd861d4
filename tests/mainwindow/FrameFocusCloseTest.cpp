// The selected frame of a tab, the looks of active and inactive frames,
// closing frames, the screen's title and buttons, and the tooltips.
#include "FrameTestSupport.h"

#include <QLabel>
#include <QMenu>
#include <thread>
#include "core/LocalizedText.h"
#include "core/ScreenKind.h"
#include "mainwindow/BorderView.h"
#include "platform/NotificationCenter.h"
#include "ui/kit/TooltipSetting.h"
#include "support/Wait.h"

using namespace frametest;

namespace {

using FrameFocusClose = FrameTest;

// Gathers every selected frame of the tab instead of stopping at the first, so a comparison with a
// one-element list fails when nothing is selected and also when two frames are.
QList<MainView *> selectedViews(const FakeTab &tab)
{
    QList<MainView *> out;
    // Direct children only: a view nested deeper inside a frame's screen is not counted as a frame
    // of the tab.
    for (MainView *v : tab.findChildren<MainView *>(QString(), Qt::FindDirectChildrenOnly))
        if (v->selected())
            out.append(v);
    return out;
}

} // namespace

// The second frame is added last and starts out selected, so the click has to move the selection,
// the stacking order and the looks from one frame to the other.
TEST_F(FrameFocusClose, ClickingATitleBarMakesThatFrameTheTopAndOnlySelectedOne)
{
    MovableViewCtr::Ptr first = tab.addFrame(QRectF(100, 100, 400, 300));
    MovableViewCtr::Ptr second = tab.addFrame(QRectF(300, 200, 400, 300));
    RecordingScreen *firstScreen = FakeTab::screenOf(first);
    RecordingScreen *secondScreen = FakeTab::screenOf(second);
    // Adding the frames has already recorded calls. Cleared here, the lists below hold the calls
    // of the click alone, and a hook called twice would fail the comparison.
    firstScreen->hooks.clear();
    secondScreen->hooks.clear();

    QTest::mouseClick(first->controls().tabarView, Qt::LeftButton, Qt::NoModifier, QPoint(60, 15));
    EXPECT_EQ(selectedViews(tab), QList<MainView *>{first->view()});
    // Qt keeps a parent's children in stacking order, so the last child is the one drawn over its
    // siblings.
    EXPECT_EQ(tab.children().last(), first->view()); // top-most
    EXPECT_EQ(tab.frames.last(), first);             // the tab was told
    EXPECT_EQ(firstScreen->hooks, QStringList{"viewBecomeKey"});
    EXPECT_EQ(secondScreen->hooks, QStringList{"viewResignKey"});
    // Active and inactive looks: the images' forms follow.
    EXPECT_EQ(first->controls().closeBtn->image(), "close");
    EXPECT_EQ(second->controls().closeBtn->image(), "close_deactive");
    EXPECT_EQ(second->controls().gearBtn->image(), "gear_deactive");
    EXPECT_EQ(first->controls().borderLeft->borderColor(), ColorDataBases::ratePanelBorder().value());
    EXPECT_EQ(second->controls().borderLeft->borderColor(), ColorDataBases::borderColorDeactive().value());
    EXPECT_EQ(first->controls().labelTitle->palette().color(QPalette::WindowText),
              ColorDataBases::colorWindowTitleSelect().value());
    // A click on the selected frame changes nothing.
    firstScreen->hooks.clear();
    QTest::mouseClick(first->controls().tabarView, Qt::LeftButton, Qt::NoModifier, QPoint(60, 15));
    EXPECT_TRUE(firstScreen->hooks.isEmpty());
}

// The last argument asks for the active form (true) or the inactive one (false). What follows the
// separator is dropped first, so "close_click" becomes "close_deactive" and not
// "close_click_deactive"; a name without a separator, such as "normal", just gains the ending.
TEST(FrameImages, ActiveAndInactiveFormsOfAnImageName)
{
    EXPECT_EQ(FrameTitleBar::getSubStringFrom("minimize_click", u'_', true), "minimize");
    EXPECT_EQ(FrameTitleBar::getSubStringFrom("minimize_deactive", u'_', true), "minimize");
    EXPECT_EQ(FrameTitleBar::getSubStringFrom("normal", u'_', false), "normal_deactive");
    EXPECT_EQ(FrameTitleBar::getSubStringFrom("close_click", u'_', false), "close_deactive");
    // Every image the frames name exists in both themes.
    for (int theme : {0, 1}) {
        ThemeScope scope(theme);
        // Ten bases in three forms make 30 names; the empty form is the plain active image. With
        // the four single names below, 34 images are looked up in each theme.
        for (const char *base : {"minimize", "maximize", "normal", "close", "gear", "paint", "menu", "detach",
                                 "attach", "topwin"})
            for (const char *form : {"", "_click", "_deactive"})
                EXPECT_FALSE(frameImageNamed(QString(base) + form).isNull()) << base << form << " theme " << theme;
        for (const char *name : {"topwin_on", "topwin_on_click", "title_bg", "title_bg_deactive"})
            EXPECT_FALSE(frameImageNamed(name).isNull()) << name << " theme " << theme;
    }
}

// With three frames, the new selection tells the top-most remaining one (middle) from the oldest
// one (bottom).
TEST_F(FrameFocusClose, ClosingTheSelectedFrameSelectsTheTopMostOther)
{
    MovableViewCtr::Ptr bottom = tab.addFrame(QRectF(0, 0, 300, 200));
    MovableViewCtr::Ptr middle = tab.addFrame(QRectF(50, 50, 300, 200));
    MovableViewCtr::Ptr top = tab.addFrame(QRectF(100, 100, 300, 200));
    RecordingScreen *screen = FakeTab::screenOf(top);
    screen->hooks.clear();
    // A QPointer turns null when its object is destroyed and does not keep it alive, so it can
    // show below when the screen really goes.
    QPointer<RecordingScreen> watch(screen);

    QTest::mouseClick(top->controls().closeBtn, Qt::LeftButton);
    EXPECT_EQ(selectedViews(tab), QList<MainView *>{middle->view()});
    EXPECT_EQ(tab.calls.count("closeView"), 1);
    EXPECT_EQ(tab.frames.size(), 2);
    // The screen heard of it, in this order, and left the fan-out.
    EXPECT_EQ(screen->hooks.mid(screen->hooks.indexOf("viewWillDisappear")),
              (QStringList{"viewWillDisappear", "viewWillClose"}));
    EXPECT_FALSE(screen->isInFanOut());
    // Its Window-menu item (a rate list: menu 533, item 5331) goes.
    ASSERT_EQ(hooks.removedMenus.size(), 1);
    // The same pair as the entry for type 3 in the table of EachScreenTypeClosesItsWindowMenuItem.
    EXPECT_EQ(hooks.removedMenus.first(), std::make_pair(533, 5331));
    // Let go by the tab, the frame and its screen go once the call is over.
    top.reset();
    // The test's own reference is gone, yet the screen still lives: the deletion is deferred. The
    // close began in a click on the frame's own button, which must outlive its handler;
    // flushDeletes then carries the deletion out.
    EXPECT_TRUE(watch);
    flushDeletes();
    EXPECT_FALSE(watch);

    // Closing a frame that is not selected changes no selection.
    bottom->closeMDIWindow();
    EXPECT_EQ(selectedViews(tab), QList<MainView *>{middle->view()});
}

TEST_F(FrameFocusClose, AMinimisedFrameLeavesTheListOfBarsWhenItCloses)
{
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(0, 0, 300, 200));
    frame->minBtnClick();
    // Without this check the empty list at the end would also pass if the frame had never been
    // minimised.
    ASSERT_EQ(tab.minimized.size(), 1);
    frame->closeBtnClick();
    EXPECT_TRUE(tab.minimized.isEmpty());
}

// The position in the table is the screen type: type 2 gives menu 544 with item 5440, type 14
// gives 577 with 5778. A pair of zeros stands for a type without a Window-menu item.
TEST(FrameWindowMenu, EachScreenTypeClosesItsWindowMenuItem)
{
    const std::pair<int, int> expected[] = {{533, 5332}, {533, 5333}, {544, 5440}, {533, 5331}, {533, 5330},
                                            {533, 5335}, {0, 0},      {0, 0},      {0, 0},      {533, 5334},
                                            {533, 5336}, {533, 5338}, {533, 5339}, {0, 0},      {577, 5778}};
    // An ASSERT, because the loop below runs to kScreenKindsEnd and would read past the table if a
    // kind were added without its line.
    ASSERT_EQ(std::size(expected), size_t(kScreenKindsEnd)) << "a line for every number up to the last kind";
    for (int type = 0; type < kScreenKindsEnd; ++type)
        EXPECT_EQ(MovableViewCtr::windowMenuTagsOfScreenType(type), expected[type]) << type;
    // Numbers just outside the range, on either side, give the pair of zeros and no error.
    EXPECT_EQ(MovableViewCtr::windowMenuTagsOfScreenType(kScreenKindsEnd), std::make_pair(0, 0));
    EXPECT_EQ(MovableViewCtr::windowMenuTagsOfScreenType(-1), std::make_pair(0, 0));
}

TEST_F(FrameFocusClose, TheScreenChoosesItsTitleAndItsButtons)
{
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(100, 100, 500, 300));
    // The delegate the screen talks to is the frame itself. The test makes its requests through
    // this pointer, as a screen would, and reads the results from the frame's controls.
    MDIDelegate *asked = FakeTab::screenOf(frame)->mdiDelegate();
    ASSERT_EQ(asked, frame.get());
    EXPECT_EQ(asked->getMovableViewCtrl(), frame.get());

    asked->setScreenTitle(QStringLiteral("Rate list"));
    EXPECT_EQ(frame->controls().labelTitle->text(), "Rate list");
    asked->setScreenTitle(QString()); // nothing
    EXPECT_EQ(frame->screenTitle(), "Rate list");
    // From another thread the title arrives on the GUI thread.
    std::thread([asked] { asked->setScreenTitle(QStringLiteral("Rates")); }).join();
    // The join only ensures that the call was made. The label changes later, on the GUI thread, so
    // the test has to wait for it.
    EXPECT_TRUE(testsupport::waitFor([&] { return frame->controls().labelTitle->text() == "Rates"; }));

    // Buttons: shown and hidden as the screen says; the title ends before
    // the first button right of it.
    asked->showMenuButton(false);
    asked->showPaintButton(false);
    EXPECT_TRUE(frame->controls().menuBtn->isHidden());
    EXPECT_TRUE(frame->controls().paintBtn->isHidden());
    EXPECT_FALSE(frame->controls().gearBtn->isHidden());
    // The gear button ends 2 points before the switcher button: the hidden buttons leave no gap.
    EXPECT_EQ(frame->controls().gearBtn->x() + frame->controls().gearBtn->width() + 2,
              frame->controls().switcherBtn->x());
    // QRect::right() is x + width - 1, so the 1 leads to the true edge and the 3 is the space
    // between the title and the button.
    EXPECT_EQ(frame->controls().labelTitle->geometry().right() + 1 + 3, frame->controls().gearBtn->x());
    asked->showDisplayButton(true);
    asked->setDisplayButtonTitle(QStringLiteral("Show"));
    EXPECT_FALSE(frame->controls().displayBtn->isHidden());
    EXPECT_EQ(frame->controls().displayBtn->text(), "Show");
    EXPECT_EQ(frame->controls().displayBtn->x() + frame->controls().displayBtn->width() + 2,
              frame->controls().gearBtn->x());
    // A minimised bar shows none of them; restored, they come back.
    frame->minBtnClick();
    EXPECT_TRUE(frame->controls().gearBtn->isHidden());
    EXPECT_TRUE(frame->controls().displayBtn->isHidden());
    frame->minBtnClick();
    EXPECT_FALSE(frame->controls().gearBtn->isHidden());
    // Restoring does not simply show every button: the one the screen had hidden before the
    // minimising stays hidden.
    EXPECT_TRUE(frame->controls().menuBtn->isHidden());

    QMenu gear;
    asked->setGearContext(&gear);
    EXPECT_EQ(frame->controls().gearBtn->menu(), &gear);
    asked->setGearContext(nullptr); // nothing
    EXPECT_EQ(frame->controls().gearBtn->menu(), &gear);

    asked->setScreenType(9);
    EXPECT_EQ(frame->screenSetting()->screenType, 9);
    // Only the size changes; the origin stays at (100, 100). The content is then 446 x 288: 4
    // points less in width, and 30 for the title bar and 2 more in height.
    asked->setFramesize(QSizeF(450, 320));
    EXPECT_EQ(frameRect(frame), QRectF(100, 100, 450, 320));
    // The content area holds the screen below the title bar.
    EXPECT_EQ(frame->contentCtr()->size(), QSize(450 - 4, 320 - 30 - 2));

    asked->closeMDIWindowFromViewCtrl();
    EXPECT_TRUE(tab.frames.isEmpty());
}

TEST_F(FrameFocusClose, TooltipsFollowTheMenuSettingAndTheButtonsState)
{
    bool show = true;
    // The source refers to the local variable show, so it has to be replaced before the test
    // returns; the last line does that with an empty source.
    TooltipSetting::setSource([&show] { return show; });
    MovableViewCtr::Ptr frame = tab.addFrame(QRectF(100, 100, 500, 300));
    EXPECT_EQ(frame->controls().minBtn->toolTip(), localizedString("Standard_Tooltip_Button_Minimize"));
    EXPECT_EQ(frame->controls().maxBtn->toolTip(), localizedString("Standard_Tooltip_Button_Maximize"));
    EXPECT_EQ(frame->controls().switcherBtn->toolTip(), localizedString("Standard_Tooltip_Button_Switcher_MDI"));
    EXPECT_EQ(frame->controls().gearBtn->toolTip(), localizedString("Gear_Tooltip"));
    frame->maxBtnClick();
    EXPECT_EQ(frame->controls().maxBtn->toolTip(), localizedString("Standard_Tooltip_Button_Restore"));
    // A screen that sets its own gear tooltip keeps it.
    frame->setSetOtherGearTooltip(true);
    // With the flag set, the frame leaves this button's tooltip alone, even when the setting turns
    // the others off.
    frame->controls().gearBtn->setToolTip("own");
    show = false;
    // Changing the variable tells nobody. The frames refresh their tooltips on this notification.
    platform::NotificationCenter::defaultCenter().postNotificationName(TooltipSetting::kChangeTooltipNotification);
    EXPECT_TRUE(frame->controls().maxBtn->toolTip().isEmpty());
    EXPECT_TRUE(frame->controls().closeBtn->toolTip().isEmpty());
    EXPECT_EQ(frame->controls().gearBtn->toolTip(), "own");
    TooltipSetting::setSource({});
}

// A window that installed the frames' hooks and has gone leaves the frames
// on their defaults: no call reaches into it.
TEST(FrameHooks, TheHooksOfAWindowThatHasGoneAreDropped)
{
    // Held by pointer so that the test decides when the window is destroyed; the hooks' lambda
    // keeps only a raw pointer to it.
    auto window = std::make_unique<QWidget>();
    int calls = 0;
    FrameHooks hooks;
    hooks.tabViewSize = [&calls] { ++calls; return QSizeF(800, 600); };
    hooks.mainWindow = [w = window.get()] { return w; };
    FrameHooks::setHooks(hooks);
    EXPECT_TRUE(bool(FrameHooks::hooks().tabViewSize));

    // Another window's hooks replace them; the first one going changes nothing.
    QWidget other;
    // Only mainWindow changes in the struct, and that is what ties a set of hooks to its window.
    // The other window now owns the set, so the end of the first must not clear it.
    hooks.mainWindow = [&other] { return &other; };
    FrameHooks::setHooks(hooks);
    window.reset();
    ASSERT_TRUE(bool(FrameHooks::hooks().mainWindow));
    EXPECT_EQ(FrameHooks::hooks().mainWindow(), &other);

    auto third = std::make_unique<QWidget>();
    hooks.mainWindow = [w = third.get()] { return w; };
    FrameHooks::setHooks(hooks);
    third.reset();
    // The whole set goes with its window, including tabViewSize, which does not itself refer to
    // the window.
    EXPECT_FALSE(bool(FrameHooks::hooks().tabViewSize));
    EXPECT_FALSE(bool(FrameHooks::hooks().mainWindow));
    // The checks above only ask whether tabViewSize is set. A count of zero shows that installing,
    // replacing and dropping the hooks never called it.
    EXPECT_EQ(calls, 0);
}
