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
    // The active and the inactive look.
    void onViewBecomeKey();
    void onViewResignKey();
    // The active (isActive) or inactive form of an image name: the name up
    // to its first separator, the inactive form followed by "_deactive".
    static QString getSubStringFrom(const QString &imageName, QChar separator, bool isActive);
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
    void changeStandardTooltip();
    void displayBtnClick();
    void gearBtnClick() {}
    void paintBtnClick() {}
    void menuBtnClick() {}
    void mainViewResizing() override;
    void resizeTitleFrame();
    // The screen sets the gear button's tooltip itself.
    bool setOtherGearTooltip() const { return m_setOtherGearTooltip; }
    void setSetOtherGearTooltip(bool value) override { m_setOtherGearTooltip = value; }
    void setGearToolTip(const QString &tooltip) override;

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

    // ---- Moving, resizing, snapping ----
    void onMouseDown(QMouseEvent *event) override;
    void letMoving(QMouseEvent *event) override;
    void finishMoving() override;
    void resizeByBorder(int borderType, QMouseEvent *event) override;
    void resizeByCorner(int cornerType, QMouseEvent *event) override;
    void finishResizeBorder() override;
    void didMoveToSuperview() override;
    void updateCursorWithRect(const QRectF &rect);
    // The current cursor of a corner (nothing for another number).
    std::optional<QCursor> getCursorFromCorner(int cornerType) const;
    // The snap of a rectangle against the tab's attached frames and the tab:
    // width the x offset, height the y offset (0 for no snap).
    QSizeF magnetProccess(const QRectF &rect, bool top, bool bottom, bool left, bool right);
    static float getHorizonOffset(const QPointF &point1, const QPointF &point2, const QPointF &point3,
                                  const QPointF &point4, float magnetLen);
    static float getVerticalOffset(const QPointF &point1, const QPointF &point2, const QPointF &point3,
                                   const QPointF &point4, float magnetLen);

    // ---- Detaching and attaching ----
    void switcherBtnClick();
    void showSDI();
    void showMDI();
    // Keeps the flag and closes the window; with true the screen stays open.
    void setHidenSwitcherWindow(bool hiden);
    void windowFloatingClick();
    void setWindowFloatingState();
    void updateForegroundSetting(const platform::Notification &notification);
    void hideMaxMinCloseBtn();
    void showMaxMinCloseBtn();
    // A rectangle given in the coordinates of the view's superview, in
    // global (screen) coordinates.
    QRectF convertToWindowFromView(const QRectF &rect, QWidget *view) const;

    // ---- MDIDelegate ----
    void setScreenTitle(const QString &title) override;
    void setScreenType(long screenType) override;
    // Once the view is loaded the choice shows at once (in the states that
    // show the screen's buttons).
    void showGearButton(bool show) override;
    void showPaintButton(bool show) override;
    void showMenuButton(bool show) override;
    void showDisplayButton(bool show) override;
    void setGearContext(QMenu *menu) override;
    void setPaintContext(QMenu *menu) override;
    void setMenuContext(QMenu *menu) override;
    void setDisplayButtonTitle(const QString &title) override;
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
    bool canMoving() const { return m_canMoving; }
    bool hideDisplayBtn() const { return m_hideDisplayBtn; }
    bool hideGearBtn() const { return m_hideGearBtn; }
    bool hidePaintBtn() const { return m_hidePaintBtn; }
    bool hideMenuBtn() const { return m_hideMenuBtn; }
    bool isDefaultSetting() const { return m_isDefaultSetting; }
    bool isFirstLoaded() const { return m_isFirstLoaded; }
    void setIsFirstLoaded(bool value) { m_isFirstLoaded = value; }
    bool isSDI() const { return m_isSDI; }
    bool isHidenSwitcherWindow() const { return m_isHidenSwitcherWindow; }
    bool isNeedUpdateForegroundSettingWhenReturnMDI() const { return m_isNeedUpdateForegroundSettingWhenReturnMDI; }
    QRectF frameOfViewBeforeMoveToSDI() const { return m_frameOfViewBeforeMoveToSDI; }
    QPointF dragNormal() const { return m_dragNormal; }

    // ---- The parts of the view (valid once the view is loaded) ----
    TabarView *tabarView() const { return m_tabarView; }
    QLabel *labelTitle() const { return m_labelTitle; }
    LeftMouseContextMenuImageView *icon() const { return m_icon; }
    QMenu *iconMenu() const { return m_iconMenu; }
    QAction *restoreMenuItem() const { return m_restoreMenuItem; }
    QAction *moveMenuItem() const { return m_moveMenuItem; }
    QAction *sizeMenuItem() const { return m_sizeMenuItem; }
    QAction *minimizeMenuItem() const { return m_minimizeMenuItem; }
    QAction *maximizeMenuItem() const { return m_maximizeMenuItem; }
    QAction *closeMenuItem() const { return m_closeMenuItem; }
    TitleBarMenuButton *displayBtn() const { return m_displayBtn; }
    TitleBarMenuButton *gearBtn() const { return m_gearBtn; }
    TitleBarMenuButton *paintBtn() const { return m_paintBtn; }
    TitleBarMenuButton *menuBtn() const { return m_menuBtn; }
    TitleBarButton *switcherBtn() const { return m_switcherBtn; }
    TitleBarButton *minBtn() const { return m_minBtn; }
    TitleBarButton *maxBtn() const { return m_maxBtn; }
    TitleBarButton *closeBtn() const { return m_closeBtn; }
    TitleBarButton *windowFloatingButton() const { return m_windowFloatingButton; }
    ContentView *contentView() const { return m_contentView; }
    BorderView *borderTop() const { return m_borderTop; }
    BorderView *borderLeft() const { return m_borderLeft; }
    BorderView *borderRight() const { return m_borderRight; }
    BorderView *borderBottom() const { return m_borderBottom; }
    CornerView *upperLeftCorner() const { return m_upperLeftCorner; }
    CornerView *lowerLeftCorner() const { return m_lowerLeftCorner; }
    CornerView *upperRightCorner() const { return m_upperRightCorner; }
    CornerView *lowerRightCorner() const { return m_lowerRightCorner; }

private:
    explicit MovableViewCtr(bool withWindow);
    static Ptr adopt(MovableViewCtr *frame);

    // Loading (MovableViewCtr.cpp).
    void loadView();
    void awakeFromNib();
    void updateContentCtr(NSBaseViewController *screen);
    void layoutParts();
    // The tab (the delegate's widget, else the view's superview unless that
    // is the detached window) and its size.
    QWidget *tabView() const;
    QSizeF tabSize() const;
    bool isViewInTab() const;
    QRectF viewFrame() const;
    void setViewFrame(const QRectF &frame);
    void setTitleColor(const std::optional<QColor> &color);
    QList<FrameHandleView *> handles() const;
    void applyButtonImages(bool active);
    // The image and its pressed image; with followFocus the inactive form
    // while the frame is not the selected one.
    void setButtonImages(FrameImageButton<QAbstractButton> *button, const QString &name, bool followFocus = true);
    void showScreenButtons();
    // What the frame reads of the main window (Hooks).
    QSizeF mainTabViewSize() const;
    static bool menuIsZooming();
    static QWidget *mainWindow();

    // Window states (MovableViewCtrStates.cpp).
    void applyStateRectangle(const QRectF &target, int code, std::optional<quint64> mask);

    // Moving and resizing (MovableViewCtrMoving.cpp).
    QPointF pointerInTab(const QMouseEvent *event) const;
    void doMoving(const QPointF &pointer);
    void applyResizedRect(const QRectF &rect, bool needChangeY);
    void putResponderAside();

    // Detaching (MovableViewCtrDetach.cpp).
    void placeTitleBarButtons(bool detached);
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
    bool m_canMoving = true;
    bool m_hideDisplayBtn = true;
    bool m_hideGearBtn = false;
    bool m_hidePaintBtn = false;
    bool m_hideMenuBtn = false;
    bool m_setOtherGearTooltip = false;
    bool m_isDefaultSetting = true;
    bool m_isFirstLoaded = true;
    bool m_isSDI = false;
    bool m_isHidenSwitcherWindow = false;
    bool m_isNeedUpdateForegroundSettingWhenReturnMDI = false;
    QRectF m_frameOfViewBeforeMoveToSDI;
    QPointF m_dragNormal;
    QPointer<QWidget> m_lastResponder;
    bool m_respondersPutAside = false;
    // The detached window has been given a frame (from the record or by a
    // detach), so its frame is worth keeping in the record.
    bool m_hasWindowFrame = false;
    QPointer<QMenu> m_gearMenu;
    QPointer<QMenu> m_paintMenu;
    QPointer<QMenu> m_menuMenu;
    QString m_displayButtonTitle;

    TabarView *m_tabarView = nullptr;
    QLabel *m_labelTitle = nullptr;
    LeftMouseContextMenuImageView *m_icon = nullptr;
    QMenu *m_iconMenu = nullptr;
    QAction *m_restoreMenuItem = nullptr;
    QAction *m_moveMenuItem = nullptr;
    QAction *m_sizeMenuItem = nullptr;
    QAction *m_minimizeMenuItem = nullptr;
    QAction *m_maximizeMenuItem = nullptr;
    QAction *m_closeMenuItem = nullptr;
    TitleBarMenuButton *m_displayBtn = nullptr;
    TitleBarMenuButton *m_gearBtn = nullptr;
    TitleBarMenuButton *m_paintBtn = nullptr;
    TitleBarMenuButton *m_menuBtn = nullptr;
    TitleBarButton *m_switcherBtn = nullptr;
    TitleBarButton *m_minBtn = nullptr;
    TitleBarButton *m_maxBtn = nullptr;
    TitleBarButton *m_closeBtn = nullptr;
    TitleBarButton *m_windowFloatingButton = nullptr;
    ContentView *m_contentView = nullptr;
    BorderView *m_borderTop = nullptr;
    BorderView *m_borderLeft = nullptr;
    BorderView *m_borderRight = nullptr;
    BorderView *m_borderBottom = nullptr;
    CornerView *m_upperLeftCorner = nullptr;
    CornerView *m_lowerLeftCorner = nullptr;
    CornerView *m_upperRightCorner = nullptr;
    CornerView *m_lowerRightCorner = nullptr;
};
