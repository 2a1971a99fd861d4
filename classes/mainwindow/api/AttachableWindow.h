#pragma once
// The base of the windows that belong over the main window (the order
// windows, and the settlement, quick-order, change and repeat windows to
// come): attached, the window is a child of its parent window (the opener's
// window, else the main window) at level 3, kept in front of it and hidden
// with it while the parent is minimised; detached, it is a window of its
// own at level 0, or 7 kept in front. The base owns
// - the switcher (attach/detach), floating (level 0/7) and gear buttons of
//   the window's title bar, their images and tooltips;
// - the placement: shown over the opener attached, or restored in a saved
//   frame, level and mode without taking the focus, and the placement the
//   window's saved record keeps (placementToSave);
// - the registration: the window's push adapter (ui/kit/PushReceiverAdapter)
//   in the window registry under its class, which also lists it for the
//   order-dialog memory (the window answers OrderWindowRestorable), and its
//   tag and entry in the window-management menu (MenuRequests);
// - the close path: out of the parent, the tag back to its pool, the menu
//   entry gone, the adapter closed.
// A window derives, builds its views with the title bar buttons on its
// title bar (buildTitleBarButtons), registers once (registerWindow) and
// calls closeAttachable in its close path.
//
// GUI thread.
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QStringList>
#include <memory>
#include <optional>
#include "core/OrderDialogsSetting.h"
#include "core/WindowRegistry.h"
#include "ui/kit/DynamicWindow.h"
#include "ui/kit/PushReceiverAdapter.h"

class LeftMouseContextMenuButton;
class QPushButton;

class AttachableWindow : public DynamicWindow,
                         public PushReceiverHooks,
                         public OrderWindowRestorable,
                         public WindowMenuEntry
{
    Q_OBJECT
public:
    // Window levels: attached, detached, detached and kept on top.
    static constexpr int kLevelAttached = 3;
    static constexpr int kLevelNormal = 0;
    static constexpr int kLevelTop = 7;

    // The attachable windows that exist, in the order they were made.
    static QList<QPointer<AttachableWindow>> openWindows();
    // The main window was miniaturised: the attached visible windows hide
    // (and are marked); restored: the marked ones show again.
    static void windowWillMiniaturize();
    static void windowDidDeminiaturize();
    // The active or inactive form of an image name ("gear" / "gear_deactive").
    static QString getSubStringFrom(const QString &imageName, const QString &separator, bool isActive);

    explicit AttachableWindow(const QString &objectName);
    ~AttachableWindow() override;

    // The window's views are built (until then key changes touch nothing).
    virtual bool isWindowLoaded() const { return true; }

    // ---- Attached and detached ----
    bool isSDI() const { return m_isSDI; }
    bool checkSDI() const { return m_isSDI; }
    int windowLevel() const { return m_windowLevel; }
    void switchToMDI();
    void switchToSDI();
    void swicherButtonClick();
    void windowFloatingButtonClick();
    void setWindowFloatingState();
    void updateWindowFloatingImg();
    void updateGearButtonFrame();
    bool getIsMinimizeByMainWin() const { return m_isMinimizeByMainWin; }
    void setIsMinimizeByMainWin(bool value) { m_isMinimizeByMainWin = value; }
    // The parent the window attaches to (the main window); null when none.
    QWidget *customParentWindow() const { return m_customParentWindow; }
    // The window is kept above the parent (the parent's child window).
    bool isChildOfParent() const;
    bool isBecomeKey() const { return m_isBecomeKey; }
    virtual void onWindowBecomeKey();
    virtual void onWindowResignKey();
    // Shown again after a hide: the parent brought up, the window its child.
    void reshow();

    // ---- Registration ----
    int index() const { return m_index; }
    const std::shared_ptr<PushReceiverAdapter> &pushAdapter() const { return m_adapter; }
    int windowMenuTag() const override { return m_index; }
    QString windowMenuTitle() const override { return m_menuTitle; }

    // ---- The title bar buttons ----
    QPushButton *swicherButton() const { return m_swicherButton; }
    QPushButton *windowFloatingButton() const { return m_windowFloatingButton; }
    LeftMouseContextMenuButton *gearButton() const { return m_gearButton; }

protected:
    // The registry entry under the class, the first free tag of the pool and
    // the menu entry with the title. False (nothing kept) when the class is
    // full.
    bool registerWindow(WindowClass windowClass, QStringList &tagPool, const QString &menuTitle);
    // A new title of the window's menu entry.
    void retitleMenuEntry(const QString &menuTitle);
    void setWindowLevel(int level) { m_windowLevel = level; }

    // The window's entry in the window-management menu: added with its tag
    // and title, retitled, removed. By default an order window's entry (the
    // menu family's addStateMenuNormalOrderWithIndex, retitled with
    // addStateMenuQuickOrderWithIndex, removeNormalOrderMenuAtIndex); a
    // window of another kind answers its own and then calls closeAttachable
    // in its own close path (from the base's destructor only the base's
    // answer runs).
    virtual void addWindowMenuEntry(int tag, const QString &title);
    virtual void retitleWindowMenuEntry(int tag, const QString &title);
    virtual void removeWindowMenuEntry(int tag);

    // The three buttons on the title bar, each of the size; hidden floating
    // button (the window starts attached).
    void buildTitleBarButtons(QWidget *titleBar, const QSize &buttonSize);
    // Lays the buttons out from the right edge of a title bar `width` wide.
    void layOutTitleBarButtons(int width, int top);
    // The starting mode: attached images, the level of the foreground
    // setting (floating on top or not), not detached.
    void initTitleBar(bool keepOnTop);

    // Where the window shows: a saved frame, level and mode.
    struct SavedPlacement
    {
        QRectF frame;
        int windowLevel = kLevelNormal;
        bool isSDI = false;
    };
    // Over the opener's window (else the main window): in the saved
    // placement without taking the focus, or attached, in front and active.
    void showOverOpener(QObject *sender, const std::optional<SavedPlacement> &saved);
    // The placement to save: the window's frame, level and mode.
    SavedPlacement placementToSave() const;

    // The close path of the base; once.
    void closeAttachable();

    // The images of the buttons for the key state and mode.
    void refreshTitleBarButtonImages();
    static void setButtonImage(QPushButton *button, const QString &name, const QString &alternate);
    // The title bar's background picture for the key state.
    QPixmap titleBarBackground() const;

    // What a window adds: its whole title bar's look (by default the
    // buttons' images), its own buttons after the three moved, its tooltips
    // (by default the switcher's and the floating button's).
    virtual void refreshTitleBar() { refreshTitleBarButtonImages(); }
    virtual void titleBarButtonsMoved() {}
    virtual void changeToolTip();

    bool event(QEvent *e) override;

    // The parent for the window (the main window), brought up when hidden;
    // the window its child (kept in front of it) or not.
    QWidget *makeSureParent();
    void attachToParent(bool attach);

private:
    void applyWindowLevel(int level);
    // The switcher's image, the minimise button, the title bar and tooltips of a mode.
    void setModeOfWindow(const QString &switcherImage, bool minimizable);

    std::shared_ptr<PushReceiverAdapter> m_adapter;
    QStringList *m_tagPool = nullptr;
    int m_index = 0;
    QString m_menuTitle;
    bool m_closed = false;
    QPointer<QWidget> m_customParentWindow;
    bool m_isSDI = false;
    int m_windowLevel = kLevelNormal;
    bool m_isBecomeKey = false;
    bool m_isMinimizeByMainWin = false;
    QPushButton *m_swicherButton = nullptr;
    QPushButton *m_windowFloatingButton = nullptr;
    LeftMouseContextMenuButton *m_gearButton = nullptr;
    QString m_swicherImage = QStringLiteral("detach");
    QString m_gearImage = QStringLiteral("gear");
};
