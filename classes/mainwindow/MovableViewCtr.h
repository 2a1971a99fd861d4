#pragma once
// The frame of one screen of the main window: a small window drawn inside a
// tab (attached) or moved into a window of its own (detached, in its
// SwitcherWindowCtr). It has a title bar (icon with its menu, title, the
// screen's gear, paint, menu and display buttons, the detach, minimise,
// maximise and close buttons, and while detached the keep-in-front button),
// four resize edges, four resize corners and a content area that holds the
// screen's view (contentCtr). It keeps a private placement record
// (SettingScreen) that the layout saves and from which it is rebuilt.
//
// Geometry: positions are in the coordinates of the tab (origin at its
// top-left corner, y down, the tab's width W and height H). The title bar is
// 30 high; a minimised frame is a 200 x 30 bar at the tab's bottom; no
// resize makes a frame smaller than 200 x 80; a drag keeps 15 points of the
// frame inside the tab.
//
// States (btnClicked, saved as the record's btnClickedState): 101 normal,
// 102 minimised, 103 minimised from maximised, 104 maximised. Title-bar
// button tags: maxBtn 1111 maximise / 1112 restore, minBtn 1113 minimise /
// 1114 restore, switcherBtn 1115 detach / 1116 attach, menuBtn 1117,
// closeBtn 1118, gearBtn 1119, paintBtn 1120, displayBtn 1121.
//
// Who calls what:
// - the main window makes the frame (initWithNibName), gives it its screen
//   (setContentCtr) and adds it to a tab;
// - the tab content area (through MovableViewCtrDelegate the frame calls it
//   back) sets itself as delegate and the frame's record (setDelegate,
//   setScreenSetting), places the view, applies the saved state
//   (setMinimizeAndMaximize), raises it (bringViewToTop), shows and hides it
//   with the tab (viewWillAppear, viewWillDisappear, showMDI, showSDI,
//   setHidenSwitcherWindow), closes it (closeBtnClick) and reads its record
//   (getScreenSetting);
// - the screen asks through its mdiDelegate (MDIDelegate);
// - the menu commands read the button tags and send the button actions.
//
// Ownership: the frame is a QObject held through Ptr (the tab content
// area's list keeps it); releasing the last Ptr deletes it later on the GUI
// thread, so a frame may be let go inside one of its own calls (closeView).
// The frame owns its view and its screen (whose view sits in the content
// area). Its collaborators, made with it and living as long as it, own their
// parts: states() the window states and the record's rectangles
// (FrameWindowStates), detacher() the detached window (FrameDetacher),
// mover() moving and resizing (FrameMover), titleBar() the title bar's looks
// and buttons (FrameTitleBar); what the frames read of the main window is in
// FrameHooks. The methods that the tab, the main window, the menu commands
// and the screens call by name stay here and hand over to them. GUI thread,
// except setScreenTitle.
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <memory>
#include "mainwindow/ChildMovableViewDelegate.h"
#include "mainwindow/FrameButton.h"
#include "mainwindow/FrameDetacher.h"
#include "mainwindow/FrameMover.h"
#include "mainwindow/FrameTitleBar.h"
#include "mainwindow/FrameWindowStates.h"
#include "mainwindow/api/MDIDelegate.h"
#include "core/Notifications.h"

class BorderView;
class ContentView;
class CornerView;
class FrameHandleView;
class LeftMouseContextMenuImageView;
class MainView;
class MovableViewCtrDelegate;
class NSBaseViewController;
class QAction;
class QLabel;
class QMenu;
class QMouseEvent;
class SettingScreen;
class SwitcherWindowCtr;
class TabarView;
namespace platform {
struct Notification;
}

class MovableViewCtr : public QObject, public MDIDelegate, public ChildMovableViewDelegate
{
    Q_OBJECT
public:
    using Ptr = std::shared_ptr<MovableViewCtr>;

    // Window-state codes.
    enum : int {
        kStateNormal = 101,
        kStateMinimized = 102,
        kStateMinimizedFromMaximized = 103,
        kStateMaximized = 104,
    };
    // Title-bar button tags.
    enum : int {
        kTagMaximize = 1111,
        kTagRestoreFromMaximized = 1112,
        kTagMinimize = 1113,
        kTagRestoreFromMinimized = 1114,
        kTagDetach = 1115,
        kTagAttach = 1116,
        kTagMenu = 1117,
        kTagClose = 1118,
        kTagGear = 1119,
        kTagPaint = 1120,
        kTagDisplay = 1121,
    };
    // currentStateRestoreWindow and the record's stateRestoreWindow.
    enum : int { kRestoreNormal = 0, kRestoreMinimized = 1, kRestoreMaximized = 2, kRestoreApplied = -1 };
    // Window levels of the detached window (the record's isFloatingWindow).
    static constexpr qint64 kLevelNormal = 0;
    static constexpr qint64 kLevelInFront = 7;

    static constexpr double kHeaderHeight = 30.0;
    static constexpr double kMinimizedWidth = 200.0;
    static constexpr double kMinimizedHeight = 30.0;
    static constexpr double kMinimumWidth = 200.0;
    static constexpr double kMinimumHeight = 80.0;
    static constexpr double kMargin = 15.0;
    static constexpr float kMagnetLen = 10.0f;

    // Posted by the main window when it is resized (no object).
    static inline const QString &kZoomingNotification = NOTIFICATION_ZOOMING;
    // Posted by the foreground settings page; the object is the new
    // keep-in-front choice (a number read as a boolean).
    static inline const QString &kForegroundSettingNotification = NOTIFICAION_CHANGE_FOREGROUND_SETTING;

    // The parts of the view, named as its outlets (made when the view loads):
    // the title bar with its icon menu and buttons, the content area, the
    // four resize edges and the four resize corners.
    struct Controls
    {
        TabarView *tabarView = nullptr;
        QLabel *labelTitle = nullptr;
        LeftMouseContextMenuImageView *icon = nullptr;
        QMenu *iconMenu = nullptr;
        QAction *restoreMenuItem = nullptr;
        QAction *moveMenuItem = nullptr;
        QAction *sizeMenuItem = nullptr;
        QAction *minimizeMenuItem = nullptr;
        QAction *maximizeMenuItem = nullptr;
        QAction *closeMenuItem = nullptr;
        TitleBarMenuButton *displayBtn = nullptr;
        TitleBarMenuButton *gearBtn = nullptr;
        TitleBarMenuButton *paintBtn = nullptr;
        TitleBarMenuButton *menuBtn = nullptr;
        TitleBarButton *switcherBtn = nullptr;
        TitleBarButton *minBtn = nullptr;
        TitleBarButton *maxBtn = nullptr;
        TitleBarButton *closeBtn = nullptr;
        TitleBarButton *windowFloatingButton = nullptr;
        ContentView *contentView = nullptr;
        BorderView *borderTop = nullptr;
        BorderView *borderLeft = nullptr;
        BorderView *borderRight = nullptr;
        BorderView *borderBottom = nullptr;
        CornerView *upperLeftCorner = nullptr;
        CornerView *lowerLeftCorner = nullptr;
        CornerView *upperRightCorner = nullptr;
        CornerView *lowerRightCorner = nullptr;
        // The four edges and the four corners.
        QList<FrameHandleView *> handles() const;
    };

    // A frame with a fresh record and no detached window: the tab content
    // area's stand-in in a list of minimised bars.
    static Ptr init();
    // The frame the main window gives a screen: it observes the foreground
    // and tooltip notifications and has its detached window.
    static Ptr initWithNibName(const QString &nibName = QStringLiteral("MovableViewCtr"));
    ~MovableViewCtr() override;

    // ---- Creation and loading ----
    // The screen shown in the frame (owned from now on). Before the view is
    // first used it is installed when the view loads; later, at once.
    void setContentCtr(NSBaseViewController *screen);
    NSBaseViewController *contentCtr() const;
    // The frame's view, loaded on first use (the frame's nib, awakeFromNib).
    MainView *view();
    bool isViewLoaded() const { return m_viewLoaded; }
    // The tab (not owned).
    // The tab the frame is in; none once that tab has gone (a frame let go
    // waits for its deferred deletion, and may outlive its tab meanwhile).
    MovableViewCtrDelegate *delegate() const { return m_delegateObject ? m_delegate : nullptr; }
    void setDelegate(MovableViewCtrDelegate *delegate);
    // Keeps a copy of the record (never the caller's object), loads the view
    // and rebuilds the frame from it (buildFromSetting).
    void setScreenSetting(const std::shared_ptr<SettingScreen> &setting);
    // The private record itself (null until a record was set, for a frame
    // made with initWithNibName).
    const std::shared_ptr<SettingScreen> &screenSetting() const { return m_screenSetting; }
    // The record brought up to date with the frame's rectangles, state and
    // the screen's own settings; the private record itself, not a copy.
    const std::shared_ptr<SettingScreen> &getScreenSetting();
    SwitcherWindowCtr *switcherWindow() const { return m_detacher.switcherWindow(); }
    QString screenTitle() const { return m_screenTitle; }
    double getHeaderHeight() const { return kHeaderHeight; }

    // ---- Focus, z-order, closing ----
    void bringViewToTop(QWidget *view);
    void makeFocus() override;
    void makeViewToSelected(bool selected) override;
    // The close button (sender unused): a minimised frame first leaves the
    // tab's list of minimised bars, then closeMDIWindow (the icon menu's
    // close item).
    void closeBtnClick();
    void closeMDIWindow();
    // The Window-menu item of a screen type that closing removes: its row's
    // menu item (menu tag, item tag; 0, 0 for a number that is no type).
    static std::pair<int, int> windowMenuTagsOfScreenType(int screenType);
    void viewWillAppear();
    void viewWillDisappear();
    void displayBtnClick();
    void mainViewResizing() override;

    // ---- The title bar (its looks, buttons and tooltips) ----
    FrameTitleBar &titleBar() { return m_titleBar; }
    // The screen sets the gear button's tooltip itself.
    void setSetOtherGearTooltip(bool value) override { m_titleBar.setSetOtherGearTooltip(value); }
    void setGearToolTip(const QString &tooltip) override { m_titleBar.setGearToolTip(tooltip); }

    // ---- Window states and saved placement (the states') ----
    FrameWindowStates &states() { return m_states; }
    // The minimise and maximise buttons and items (also the menu commands'),
    // the restore item.
    void minBtnClick() { m_states.minBtnClick(); }
    void maxBtnClick() { m_states.maxBtnClick(); }
    void onRestoreMenuItem() { m_states.onRestoreMenuItem(); }
    void doubleClick(QMouseEvent *event) override;
    // A maximised frame returns to normal (before the tab arranges).
    void backToNormalMDI() { m_states.backToNormalMDI(); }
    bool hasDefaultAutoresizingMask() { return m_states.hasDefaultAutoresizingMask(); }
    // Applies a saved minimised or maximised state (the tab calls it once
    // the view is in the tab).
    void setMinimizeAndMaximize() { m_states.setMinimizeAndMaximize(); }
    bool isDefaultSetting() const { return m_states.isDefaultSetting(); }

    // ---- Moving, resizing, snapping (the mover's) ----
    FrameMover &mover() { return m_mover; }
    void onMouseDown(QMouseEvent *event) override { m_mover.onMouseDown(event); }
    void letMoving(QMouseEvent *event) override { m_mover.letMoving(event); }
    // The record takes the moved frame (a minimised bar keeps its place).
    void finishMoving() override { m_states.finishMoving(); }
    void resizeByBorder(int borderType, QMouseEvent *event) override { m_mover.resizeByBorder(borderType, event); }
    void resizeByCorner(int cornerType, QMouseEvent *event) override { m_mover.resizeByCorner(cornerType, event); }
    void finishResizeBorder() override { m_mover.finishResizeBorder(); }
    void didMoveToSuperview() override { m_mover.updateCursorWithRect(viewFrame()); }

    // ---- Where the frame stands (tab coordinates) ----
    // The view once loaded, else null (never loads it).
    MainView *loadedView() const;
    // The parts are made and wired (awakeFromNib has run).
    bool isAwoken() const { return m_awoken; }
    // The tab (the delegate's widget, else the view's superview unless that
    // is the detached window) and its size.
    QWidget *tabView() const;
    QSizeF tabSize() const;
    QRectF viewFrame() const;
    // The frame's height around a screen of that height (title bar, edge).
    static int frameHeightAround(int screenHeight);
    void setViewFrame(const QRectF &frame);

    // ---- Detaching and attaching (the detacher's) ----
    FrameDetacher &detacher() { return m_detacher; }
    // The detach button (also the menu command's).
    void switcherBtnClick() { m_detacher.switcherBtnClick(); }
    void showSDI() { m_detacher.showSDI(); }
    void showMDI() { m_detacher.showMDI(); }
    // Keeps the flag and closes the window; with true the screen stays open.
    void setHidenSwitcherWindow(bool hiden) { m_detacher.setHidenSwitcherWindow(hiden); }
    // The tab sets it again when it hides its detached windows.
    void setIsFirstLoaded(bool value) { m_detacher.setIsFirstLoaded(value); }

    // ---- MDIDelegate ----
    void setScreenTitle(const QString &title) override;
    void setScreenType(long screenType) override;
    // The title bar's: once the view is loaded the choice shows at once (in
    // the states that show the screen's buttons).
    void showGearButton(bool show) override { m_titleBar.showGearButton(show); }
    void showPaintButton(bool show) override { m_titleBar.showPaintButton(show); }
    void showMenuButton(bool show) override { m_titleBar.showMenuButton(show); }
    void showDisplayButton(bool show) override { m_titleBar.showDisplayButton(show); }
    void setGearContext(QMenu *menu) override { m_titleBar.setGearContext(menu); }
    void setPaintContext(QMenu *menu) override { m_titleBar.setPaintContext(menu); }
    void setMenuContext(QMenu *menu) override { m_titleBar.setMenuContext(menu); }
    void setDisplayButtonTitle(const QString &title) override { m_titleBar.setDisplayButtonTitle(title); }
    void setFramesize(const QSizeF &size) override;
    void makeViewFocus() override { makeFocus(); }
    void setMinSizeSwitcherWindow(const QSizeF &size) override { m_detacher.setMinSizeSwitcherWindow(size); }
    MovableViewCtr *getMovableViewCtrl() override { return this; }
    void closeSwitcherWindow() override { m_detacher.closeSwitcherWindow(); }
    void closeMDIWindowFromViewCtrl() override { closeBtnClick(); }
    QWidget *detachedWindow() override;
    bool isShowSummary() const override;
    void setIsShowSummary(bool show) override;

    // ---- The parts of the view (valid once the view is loaded) ----
    const Controls &controls() const { return m_ui; }

private:
    explicit MovableViewCtr(bool withWindow);

    // Loading (MovableViewCtr.cpp).
    void loadView();
    void awakeFromNib();
    void updateContentCtr(NSBaseViewController *screen);
    void layoutParts();

    bool m_viewLoaded = false;
    bool m_awoken = false;
    QPointer<MainView> m_view;
    QPointer<NSBaseViewController> m_contentCtr;
    MovableViewCtrDelegate *m_delegate = nullptr;
    QPointer<QObject> m_delegateObject; // the same tab, watched
    std::shared_ptr<SettingScreen> m_screenSetting;
    QString m_screenTitle;

    Controls m_ui;
    // Last: they work on the parts above.
    FrameWindowStates m_states{*this};
    FrameDetacher m_detacher{*this};
    FrameMover m_mover{*this};
    FrameTitleBar m_titleBar{*this};
};
