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
// The frame owns its view, its screen (whose view sits in the content area)
// and its detached window. GUI thread, except setScreenTitle.
#include <QColor>
#include <QCursor>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <memory>
#include <optional>
#include "mainwindow/ChildMovableViewDelegate.h"
#include "mainwindow/FrameButton.h"
#include "mainwindow/FrameMover.h"
#include "mainwindow/FrameTitleBar.h"
#include "mainwindow/api/MDIDelegate.h"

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
    static inline const QString kZoomingNotification = QStringLiteral("NOTIFICATION_ZOOMING");
    // Posted by the foreground settings page; the object is the new
    // keep-in-front choice (a number read as a boolean).
    static inline const QString kForegroundSettingNotification =
        QStringLiteral("NOTIFICAION_CHANGE_FOREGROUND_SETTING");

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

    // What the frames read of the main window. The main window installs it;
    // a member left empty answers its default. (The menu's part is the menu
    // family's: MenuRequests.)
    struct Hooks
    {
        // The size of the main window's tab view (default: the frame's tab).
        std::function<QSizeF()> tabViewSize;
        // The menu setting isZooming (default false).
        std::function<bool()> isZooming;
        // The main window (default: the shell family's window()).
        std::function<QWidget *()> mainWindow;
    };
    // Kept until the next call, or until the window hooks.mainWindow answers
    // at the call is destroyed.
    static void setHooks(Hooks hooks);
    static const Hooks &hooks();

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
    MovableViewCtrDelegate *delegate() const { return m_delegate; }
    void setDelegate(MovableViewCtrDelegate *delegate) { m_delegate = delegate; }
    // Keeps a copy of the record (never the caller's object), loads the view
    // and rebuilds the frame from it (buildFromSetting).
    void setScreenSetting(const std::shared_ptr<SettingScreen> &setting);
    // The private record itself (null until a record was set, for a frame
    // made with initWithNibName).
    const std::shared_ptr<SettingScreen> &screenSetting() const { return m_screenSetting; }
    // The record brought up to date with the frame's rectangles, state and
    // the screen's own settings; the private record itself, not a copy.
    const std::shared_ptr<SettingScreen> &getScreenSetting();
    SwitcherWindowCtr *switcherWindow() const { return m_switcherWindow.get(); }
    QString screenTitle() const { return m_screenTitle; }
    double getHeaderHeight() const { return kHeaderHeight; }

    // ---- Focus, z-order, closing ----
    void bringViewToTop(QWidget *view);
    void makeFocus() override;
    void makeViewToSelected(bool selected) override;
    // The active (isActive) or inactive form of an image name: the name up
    // to its first separator, the inactive form followed by "_deactive".
    static QString getSubStringFrom(const QString &imageName, QChar separator, bool isActive)
    {
        return FrameTitleBar::getSubStringFrom(imageName, separator, isActive);
    }
    // The close button (sender unused): a minimised frame first leaves the
    // tab's list of minimised bars, then closeMDIWindow.
    void closeBtnClick();
    void onCloseMenuItem();
    void closeMDIWindow();
    // The Window-menu item of a screen type that closing removes (menu tag,
    // item tag; 0, 0 for a type outside 0 to 14).
    static std::pair<int, int> windowMenuTagsOfScreenType(int screenType);
    void viewWillAppear();
    void viewWillDisappear();
    void displayBtnClick();
    void gearBtnClick() {}
    void paintBtnClick() {}
    void menuBtnClick() {}
    void mainViewResizing() override;

    // ---- The title bar (its looks, buttons and tooltips) ----
    FrameTitleBar &titleBar() { return m_titleBar; }
    // The screen sets the gear button's tooltip itself.
    void setSetOtherGearTooltip(bool value) override { m_titleBar.setSetOtherGearTooltip(value); }
    void setGearToolTip(const QString &tooltip) override { m_titleBar.setGearToolTip(tooltip); }

    // ---- Window states and saved placement ----
    void minimizeWindow();
    void maximizeWindow();
    void minBtnClick();
    void maxBtnClick();
    void onMinimizeMenuItem();
    void onMaximizeMenuItem();
    void onRestoreMenuItem();
    void doubleClick(QMouseEvent *event) override;
    // A maximised frame returns to normal (before the tab arranges).
    void backToNormalMDI();
    void setLogoMenuItemsAndTitleBarButtonsStatus();
    void allowAutoresizing(bool allow);
    bool hasDefaultAutoresizingMask();
    void setAllBorderEnable(bool enable);
    void setAllCornerEnable(bool enable);
    void setBorderEnable(bool enable, int borderType);
    void setCornerEnable(bool enable, int cornerType);
    // A free place for the minimised bar / this frame's bar rectangle, asked
    // by the other frames of the tab.
    QRectF getMinimizeRect();
    QRectF getMinimizeFrame();
    static bool checkIntersectRect(const QRectF &rect1, const QRectF &rect2);
    void buildFromSetting();
    // Applies a saved minimised or maximised state (the tab calls it once
    // the view is in the tab).
    void setMinimizeAndMaximize();
    void recalculateRatioZoom();
    void windowIsZooming();

    // ---- Moving, resizing, snapping (the mover's) ----
    FrameMover &mover() { return m_mover; }
    void onMouseDown(QMouseEvent *event) override { m_mover.onMouseDown(event); }
    void letMoving(QMouseEvent *event) override { m_mover.letMoving(event); }
    // The record takes the moved frame (a minimised bar keeps its place).
    void finishMoving() override;
    void resizeByBorder(int borderType, QMouseEvent *event) override { m_mover.resizeByBorder(borderType, event); }
    void resizeByCorner(int cornerType, QMouseEvent *event) override { m_mover.resizeByCorner(cornerType, event); }
    void finishResizeBorder() override { m_mover.finishResizeBorder(); }
    void didMoveToSuperview() override { m_mover.updateCursorWithRect(viewFrame()); }
    std::optional<QCursor> getCursorFromCorner(int cornerType) const { return m_mover.getCursorFromCorner(cornerType); }
    QSizeF magnetProccess(const QRectF &rect, bool top, bool bottom, bool left, bool right)
    {
        return m_mover.magnetProccess(rect, top, bottom, left, right);
    }
    static float getHorizonOffset(const QPointF &point1, const QPointF &point2, const QPointF &point3,
                                  const QPointF &point4, float magnetLen)
    {
        return FrameMover::getHorizonOffset(point1, point2, point3, point4, magnetLen);
    }
    static float getVerticalOffset(const QPointF &point1, const QPointF &point2, const QPointF &point3,
                                   const QPointF &point4, float magnetLen)
    {
        return FrameMover::getVerticalOffset(point1, point2, point3, point4, magnetLen);
    }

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
    void setViewFrame(const QRectF &frame);

    // ---- Detaching and attaching ----
    void switcherBtnClick();
    void showSDI();
    void showMDI();
    // Keeps the flag and closes the window; with true the screen stays open.
    void setHidenSwitcherWindow(bool hiden);
    void windowFloatingClick();
    void setWindowFloatingState();
    void updateForegroundSetting(const platform::Notification &notification);
    // A rectangle given in the coordinates of the view's superview, in
    // global (screen) coordinates.
    QRectF convertToWindowFromView(const QRectF &rect, QWidget *view) const;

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
    void setMinSizeSwitcherWindow(const QSizeF &size) override;
    MovableViewCtr *getMovableViewCtrl() override { return this; }
    void closeSwitcherWindow() override;
    void closeMDIWindowFromViewCtrl() override { closeBtnClick(); }
    QWidget *detachedWindow() override;
    bool isShowSummary() const override;
    void setIsShowSummary(bool show) override;

    // ---- State ----
    int btnClicked() const { return m_btnClicked; }
    int currentStateRestoreWindow() const { return m_currentStateRestoreWindow; }
    QRectF restoreFrame() const { return m_restoreFrame; }
    QRectF minimizeFrame() const { return m_minimizeFrame; }
    QRectF parentRectAtCalcTime() const { return m_parentRectAtCalcTime; }
    QRectF ratioZoom() const { return m_ratioZoom; }
    quint64 autoresizingMask() const { return m_autoresizingMask; }
    bool isMinimized() const { return m_isMinimized; }
    bool isfirstMinimize() const { return m_isfirstMinimize; }
    bool canMoving() const { return m_mover.canMoving(); }
    bool isDefaultSetting() const { return m_isDefaultSetting; }
    bool isFirstLoaded() const { return m_isFirstLoaded; }
    void setIsFirstLoaded(bool value) { m_isFirstLoaded = value; }
    bool isSDI() const { return m_isSDI; }
    bool isHidenSwitcherWindow() const { return m_isHidenSwitcherWindow; }
    bool isNeedUpdateForegroundSettingWhenReturnMDI() const { return m_isNeedUpdateForegroundSettingWhenReturnMDI; }
    QRectF frameOfViewBeforeMoveToSDI() const { return m_frameOfViewBeforeMoveToSDI; }

    // ---- The parts of the view (valid once the view is loaded) ----
    const Controls &controls() const { return m_ui; }

private:
    explicit MovableViewCtr(bool withWindow);
    static Ptr adopt(MovableViewCtr *frame);

    // Loading (MovableViewCtr.cpp).
    void loadView();
    void awakeFromNib();
    void updateContentCtr(NSBaseViewController *screen);
    void layoutParts();
    bool isViewInTab() const;
    // What the frame reads of the main window (Hooks).
    QSizeF mainTabViewSize() const;
    static bool menuIsZooming();
    static QWidget *mainWindow();

    // Window states (MovableViewCtrStates.cpp).
    void applyStateRectangle(const QRectF &target, int code, std::optional<quint64> mask);

    // Detaching (MovableViewCtrDetach.cpp).
    void childWindowsToMainWindow();

    bool m_viewLoaded = false;
    bool m_awoken = false;
    QPointer<MainView> m_view;
    QPointer<NSBaseViewController> m_contentCtr;
    MovableViewCtrDelegate *m_delegate = nullptr;
    std::shared_ptr<SettingScreen> m_screenSetting;
    std::unique_ptr<SwitcherWindowCtr> m_switcherWindow;
    QString m_screenTitle;
    int m_btnClicked = kStateNormal;
    int m_currentStateRestoreWindow = kRestoreNormal;
    QRectF m_restoreFrame;
    QRectF m_minimizeFrame;
    QRectF m_parentRectAtCalcTime;
    QRectF m_ratioZoom;
    quint64 m_autoresizingMask = 0;
    bool m_isMinimized = false;
    bool m_isfirstMinimize = true;
    bool m_isDefaultSetting = true;
    bool m_isFirstLoaded = true;
    bool m_isSDI = false;
    bool m_isHidenSwitcherWindow = false;
    bool m_isNeedUpdateForegroundSettingWhenReturnMDI = false;
    QRectF m_frameOfViewBeforeMoveToSDI;
    // The detached window has been given a frame (from the record or by a
    // detach), so its frame is worth keeping in the record.
    bool m_hasWindowFrame = false;

    Controls m_ui;
    // Last: it works on the parts above.
    FrameMover m_mover{*this};
    FrameTitleBar m_titleBar{*this};
};
