#pragma once
// Detaching a screen frame into a window of its own (its SwitcherWindowCtr)
// and attaching it back into its tab, the window's level (kept in front or
// not), the child windows that follow the frame between the two, and the
// frame's part of the placement record while detached. One of the frame's
// collaborators (MovableViewCtr::detacher()), made with the frame and living
// as long as it; it owns the detached window and the flags below and
// reaches the frame through its public face.
//
// Rectangles of the window are in global (screen) coordinates. GUI thread;
// showSDI hops there from another thread and waits.
#include <QRectF>
#include <QSizeF>
#include <memory>

class MDIDelegate;
class MovableViewCtr;
class QWidget;
class SettingScreen;
class SwitcherWindowCtr;
namespace platform {
struct Notification;
}

class FrameDetacher final
{
public:
    explicit FrameDetacher(MovableViewCtr &frame);
    ~FrameDetacher();
    FrameDetacher(const FrameDetacher &) = delete;
    FrameDetacher &operator=(const FrameDetacher &) = delete;

    // The window, made for a frame the main window gives a screen (the
    // delegate is the frame); a stand-in frame has none. releaseWindow
    // closes it down before the frame's view goes.
    void makeWindow(MDIDelegate *frame);
    void releaseWindow();
    SwitcherWindowCtr *switcherWindow() const { return m_switcherWindow.get(); }
    // The widget is the detached window (once it is loaded).
    bool isOwnWindow(const QWidget *widget) const;

    // ---- Detach and attach ----
    // The detach button: detach, or attach back at the place the frame had.
    void switcherBtnClick();
    void showSDI();
    void showMDI();
    // Keeps the flag and closes the window; with true the screen stays open.
    void setHidenSwitcherWindow(bool hiden);
    // The window closes: the screen too, unless the window was only hidden.
    void closeSwitcherWindow();
    void setMinSizeSwitcherWindow(const QSizeF &size);
    // A rectangle given in the coordinates of the view's superview, in
    // global (screen) coordinates.
    QRectF convertToWindowFromView(const QRectF &rect, QWidget *view) const;
    void setTitle(const QString &title);

    // ---- Keep in front ----
    void windowFloatingClick();
    void setWindowFloatingState();
    void updateForegroundSetting(const platform::Notification &notification);

    // ---- The placement record ----
    // The window's frame from the record's rectSDI.
    void buildFromSetting(const SettingScreen &record);
    // The record takes the window's frame (once it has had one).
    void writeToRecord(SettingScreen &record) const;

    // ---- State ----
    bool isSDI() const { return m_isSDI; }
    bool isHidenSwitcherWindow() const { return m_isHidenSwitcherWindow; }
    bool isNeedUpdateForegroundSettingWhenReturnMDI() const { return m_isNeedUpdateForegroundSettingWhenReturnMDI; }
    QRectF frameOfViewBeforeMoveToSDI() const { return m_frameOfViewBeforeMoveToSDI; }
    // True until the first detach after loading.
    bool isFirstLoaded() const { return m_isFirstLoaded; }
    void setIsFirstLoaded(bool value) { m_isFirstLoaded = value; }

private:
    bool isViewInTab() const;
    void childWindowsToMainWindow();

    MovableViewCtr &m_frame;
    std::unique_ptr<SwitcherWindowCtr> m_switcherWindow;
    bool m_isSDI = false;
    bool m_isHidenSwitcherWindow = false;
    bool m_isNeedUpdateForegroundSettingWhenReturnMDI = false;
    bool m_isFirstLoaded = true;
    QRectF m_frameOfViewBeforeMoveToSDI;
    // The window has been given a frame (from the record or by a detach),
    // so its frame is worth keeping in the record.
    bool m_hasWindowFrame = false;
};
