#pragma once
// A screen of one of the main window's tabs and the tab itself, as the menu
// sees them: the menu lists the chart and history screens of the current
// tab, ticks the Information items of the screens it shows and runs the
// state commands of its submenus on them. The main window's tab entries
// (ScreenInfo) and tab content areas (TabContentView) answer. GUI thread.
#include <QList>
#include <QString>
#include <memory>

class TabScreen
{
public:
    virtual ~TabScreen() = default;

    // The screen's type, -1 while the entry holds no screen with a record.
    virtual int tabScreenType() const = 0;
    // The frame's title (empty while the screen has set none).
    virtual QString tabScreenTitle() const = 0;
    // The tag of the screen's entry in the menu (0: none).
    virtual qint64 menuTag() const = 0;
    virtual void setMenuTag(qint64 tag) = 0;
    // The frame is attached in its tab (false: in its own window).
    virtual bool isAttached() const = 0;
    // Brings the screen forward: its frame to the top of the tab, or its
    // detached window to the front.
    virtual void bringToFront() = 0;

    // The commands of a state submenu, as the frame's own buttons do them
    // (attached: restore, minimise, maximise, detach, to the top-left of the
    // tab, close; detached: the window restored, minimised, maximised on its
    // screen, attached again, to the top-left of its screen, closed).
    enum class Command { Restore, Minimise, Maximise, Detach, Attach, TopLeft, Close };
    virtual void runCommand(Command command) = 0;
};

using TabScreenPtr = std::shared_ptr<TabScreen>;

class ScreenTab
{
public:
    virtual ~ScreenTab() = default;
    // Every screen of the tab, bottom-most first.
    virtual QList<TabScreenPtr> tabScreens() const = 0;
    // The chart and history screens the menu lists, in the order they came.
    virtual QList<TabScreenPtr> tabScreensInMenu() const = 0;
};
