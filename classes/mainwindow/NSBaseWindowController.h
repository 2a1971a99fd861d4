#pragma once
// The base of the window a detached screen moves into (SwitcherWindowCtr):
// a controller that owns one top-level window, places it at its start
// frame, keeps it a child of its parent window across miniaturising (the
// parent is remembered while the window is miniaturised and the window is
// ordered above it again when it comes back), and tells the tab when the
// window becomes the active one.
//
// The window's events become the delegate operations below (close,
// activation, miniaturise and back); a subclass overrides them and calls the
// base. Window frames are in global coordinates (y down) and include the
// title bar the desktop draws. GUI thread.
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QWidget>

class TabContentViewDelegate;

class NSBaseWindowController : public QObject
{
    Q_OBJECT
public:
    // With a window (owned from now on), or with none: the window is then
    // made the first time it is asked for (loadWindow, windowDidLoad).
    explicit NSBaseWindowController(QWidget *window = nullptr, QObject *parent = nullptr);
    ~NSBaseWindowController() override;

    QWidget *window();
    bool isWindowLoaded() const { return m_window != nullptr; }
    // Shows the window, brings it to the front and activates it.
    void showWindow();
    // Called once, after the window was made.
    virtual void windowDidLoad() {}

    QRectF startFrame() const { return m_startFrame; }
    // Stores the frame; a frame that is not empty is applied at once.
    void setStartFrame(const QRectF &frame);
    // The tab content area that holds the screen (not owned). A tab that is
    // a QObject is watched: once it is gone, it is no longer told anything
    // (an activation can still be on its way when a tab closes).
    TabContentViewDelegate *tabDelegate() const;
    void setTabDelegate(TabContentViewDelegate *delegate);
    // The parent window remembered while the window is miniaturised.
    QWidget *parentWindow() const { return m_parentWindow; }

    // ---- Window delegate (from the window's events) ----
    // The window closes: it leaves its parent's child windows.
    virtual void windowWillClose();
    // It became the active window: the tab is told (windowDidFocused).
    virtual void windowDidBecomeKey();
    virtual void windowDidResignKey() {}
    // It is miniaturised: the parent is remembered and the window leaves it.
    virtual void windowWillMiniaturize();
    // It came back: a remembered parent takes it again, ordered above it.
    virtual void windowDidDeminiaturize();

    // The frame of a top-level window (title bar included) and how to give
    // it one.
    static QRectF windowFrame(const QWidget *window);
    static void setWindowFrame(QWidget *window, const QRectF &frame);

protected:
    // Makes the window (the stand-in of the window's layout file).
    virtual QWidget *loadWindow();
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The window is being maximised by the desktop / comes back from it.
    virtual void windowDidZoom(bool zoomed) { (void)zoomed; }

private:
    void adoptWindow(QWidget *window);

    QPointer<QWidget> m_window;
    QRectF m_startFrame;
    TabContentViewDelegate *m_tabDelegate = nullptr;
    QPointer<QObject> m_tabDelegateObject; // the tab as a QObject, when it is one
    bool m_tabDelegateWatched = false;
    QPointer<QWidget> m_parentWindow;
};
