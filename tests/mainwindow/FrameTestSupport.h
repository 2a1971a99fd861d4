#pragma once
// What the tests of the screen frames share: a tab that answers the frames
// as the tab content area does (a window of its own, shown offscreen), a
// screen that records the hooks it is sent, the theme, the frames' hooks,
// and mouse drags given in the tab's coordinates.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "core/settings/SettingScreen.h"
#include "mainwindow/FrameHooks.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/api/MenuRequests.h"
#include "mainwindow/MovableViewCtrDelegate.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "mainwindow/SwitcherWindowCtr.h"
#include "mainwindow/TabContentViewDelegate.h"
#include "mainwindow/TabarView.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/kit/UiSettingsHooks.h"

namespace frametest {

// The theme of a test (0 blue, 1 white), loaded afresh.
struct ThemeScope
{
    explicit ThemeScope(int themeType)
    {
        UiSettingsHooks hooks;
        hooks.themeType = [themeType] { return themeType; };
        setUiSettingsHooks(hooks);
        ColorDataBases::reset();
        ColorDataBases::loadColorDatabasesWithThemeName(themeType == 0 ? "blue" : "white");
    }
    ~ThemeScope()
    {
        setUiSettingsHooks(UiSettingsHooks());
        ColorDataBases::reset();
    }
};

// A screen that writes down every hook of the frame it is sent.
class RecordingScreen : public NSBaseViewController
{
public:
    explicit RecordingScreen(QSize size = QSize(300, 200))
        : NSBaseViewController(QStringLiteral("RecordingScreen"))
    {
        resize(size);
    }
    QStringList hooks;
    // With a minimum, the resize rectangles are raised to it as the history
    // screens do (the bottom kept when the top moves).
    std::optional<QSizeF> minimum;
    QList<bool> needChangeY;
    bool savedAfterClose = false;

    void viewWillAppear() override { hooks << "viewWillAppear"; }
    void viewWillDisappear() override { hooks << "viewWillDisappear"; }
    void viewWillClose() override { hooks << "viewWillClose"; }
    void viewDidChangedToMDI() override { hooks << "viewDidChangedToMDI"; }
    void viewDidChangedToSDI() override { hooks << "viewDidChangedToSDI"; }
    void viewBecomeKey() override { hooks << "viewBecomeKey"; }
    void viewResignKey() override { hooks << "viewResignKey"; }
    void willUpdateViewWhenClickButton(int state) override { hooks << QStringLiteral("will %1").arg(state); }
    void didUpdateViewWhenClickButton(int state) override { hooks << QStringLiteral("did %1").arg(state); }
    void saveLocalSetting() override { hooks << "saveLocalSetting"; }
    bool isSavedAfterClose() const override { return savedAfterClose; }
    QRectF editRectBeforeChange(const QRectF &rect, bool changeY) const override
    {
        const_cast<RecordingScreen *>(this)->needChangeY << changeY;
        if (!minimum)
            return rect;
        QRectF r = rect;
        if (r.width() < minimum->width())
            r.setWidth(minimum->width());
        if (r.height() < minimum->height()) {
            const double added = minimum->height() - r.height();
            r.setHeight(minimum->height());
            if (changeY)
                r.moveTop(r.y() - added);
        }
        return r;
    }
    int count(const QString &hook) const { return int(hooks.count(hook)); }
};

// The tab content area as the frames see it: a shown window of its own.
class FakeTab : public QWidget, public MovableViewCtrDelegate, public TabContentViewDelegate
{
public:
    explicit FakeTab(QSize size = QSize(1000, 700))
    {
        setWindowFlag(Qt::Window);
        resize(size);
        move(40, 50);
        show();
    }
    ~FakeTab() override
    {
        for (const MovableViewCtr::Ptr &frame : frames)
            frame->setDelegate(nullptr);
    }

    QList<MovableViewCtr::Ptr> frames;
    QList<MovableViewCtr *> minimized;
    bool magnet = false;
    QStringList calls;

    // A frame holding a recording screen, added as the tab content area
    // adds one (record given, view on top, saved state applied).
    MovableViewCtr::Ptr addFrame(const QRectF &rect, const std::function<void(SettingScreen &)> &edit = {},
                                 NSBaseViewController *screen = nullptr)
    {
        MovableViewCtr::Ptr frame = MovableViewCtr::initWithNibName();
        frame->setContentCtr(screen ? screen : new RecordingScreen);
        frame->setDelegate(this);
        frame->switcherWindow()->setTabDelegate(this);
        auto record = SettingScreen::initWithDefault();
        record->screenType = 3;
        record->rectMDI = rect;
        if (edit)
            edit(*record);
        frame->setScreenSetting(record);
        frames.append(frame);
        if (frame->screenSetting()->isMDI) {
            MainView *view = frame->view();
            view->setParent(this);
            view->show();
            frame->setMinimizeAndMaximize();
            frame->bringViewToTop(view);
        } else {
            frame->showSDI();
        }
        frame->viewWillAppear();
        return frame;
    }
    static RecordingScreen *screenOf(const MovableViewCtr::Ptr &frame)
    {
        return static_cast<RecordingScreen *>(frame->contentCtr());
    }

    void addViewToMinimizeList(MovableViewCtr *frame) override { minimized.append(frame); }
    void removeViewOutMinimizeList(MovableViewCtr *frame) override { minimized.removeAll(frame); }
    QList<MovableViewCtr *> getListMinimizeView() override { return minimized; }
    QList<MovableViewCtr *> getAllMDIView() override
    {
        QList<MovableViewCtr *> out;
        for (const MovableViewCtr::Ptr &f : frames)
            if (f->screenSetting()->isMDI)
                out.append(f.get());
        return out;
    }
    bool isEnableMagnet() override { return magnet; }
    void updateScreenToTop(MovableViewCtr *frame) override
    {
        for (qsizetype i = 0; i < frames.size(); ++i)
            if (frames.at(i).get() == frame) {
                frames.move(i, frames.size() - 1);
                break;
            }
    }
    void closeView(MovableViewCtr *frame) override
    {
        calls << "closeView";
        frames.removeIf([frame](const MovableViewCtr::Ptr &f) { return f.get() == frame; });
    }
    void reshowView(MovableViewCtr *frame) override
    {
        calls << "reshowView";
        if (!frame)
            return;
        frame->view()->setParent(this);
        frame->view()->show();
        frame->bringViewToTop(frame->view());
    }
    void updateMDI(bool isMDI, MovableViewCtr *) override { calls << (isMDI ? "updateMDI yes" : "updateMDI no"); }
    void windowDidFocused(NSBaseWindowController *) override { calls << "windowDidFocused"; }
};

// The frames' hooks for a test: the tab's size as the main window's tab
// view, the zoom setting, the main window, and a fake menu family that
// writes down the Window-menu removals. A scope made inside another one
// takes the menu family over from it and gives it back when it ends.
struct HookScope : MenuRequests
{
    explicit HookScope(FakeTab *tab, QWidget *mainWindow = nullptr)
        : m_outer(innermost())
    {
        FrameHooks hooks;
        hooks.tabViewSize = [tab] { return QSizeF(tab->size()); };
        hooks.isZooming = [this] { return zooming; };
        hooks.mainWindow = [mainWindow] { return mainWindow; };
        FrameHooks::setHooks(hooks);
        if (m_outer)
            setMenuRequests(nullptr);
        setMenuRequests(this);
        innermost() = this;
    }
    ~HookScope() override
    {
        setMenuRequests(nullptr);
        if (m_outer)
            setMenuRequests(m_outer);
        innermost() = m_outer;
        FrameHooks::setHooks(FrameHooks());
    }
    void removeStateSubmenuInTag(int menu, int item) override { removedMenus.append({menu, item}); }
    bool zooming = false;
    QList<std::pair<int, int>> removedMenus;

private:
    static HookScope *&innermost()
    {
        static HookScope *scope = nullptr;
        return scope;
    }
    HookScope *m_outer;
};

// Where a point of the tab is in a widget's own coordinates.
inline QPoint inWidget(QWidget *widget, const QWidget *tab, QPointF tabPoint)
{
    return widget->mapFromGlobal(tab->mapToGlobal(tabPoint.toPoint()));
}

// A press at `from`, moves in steps and a release at `to`, all in the tab's
// coordinates, sent to the grip (the title bar, an edge or a corner).
inline void drag(QWidget *grip, const QWidget *tab, QPointF from, QPointF to, int steps = 4)
{
    QTest::mousePress(grip, Qt::LeftButton, Qt::NoModifier, inWidget(grip, tab, from));
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(grip, inWidget(grip, tab, from + (to - from) * i / steps));
    QTest::mouseRelease(grip, Qt::LeftButton, Qt::NoModifier, inWidget(grip, tab, to));
}

inline QRectF frameRect(const MovableViewCtr::Ptr &frame) { return QRectF(frame->view()->geometry()); }

// The deferred deletions (frames let go, windows closed) happen now.
inline void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A test of frames in a tab of the blue theme with the tab's hooks; the
// frames go with the test.
class FrameTest : public testing::Test
{
protected:
    ThemeScope theme{0};
    FakeTab tab;
    HookScope hooks{&tab};
    void TearDown() override
    {
        tab.frames.clear();
        flushDeletes();
    }
};

} // namespace frametest
