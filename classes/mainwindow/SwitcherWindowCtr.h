#pragma once
// The window of a detached screen: the frame's whole view (title bar
// included) moves into it when the screen is detached, and back into its tab
// when it is attached (MovableViewCtr::showSDI, showMDI). Made by its frame
// together with the frame and owned by it; the window itself is made when it
// is first used.
//
// Closing the window with its close box closes the screen, unless the frame
// only hides it (isHidenSwitcherWindow, the tab that is left). The window's
// level is the frame record's isFloatingWindow: 0 normal, 7 kept in front
// of the other windows. Child windows (dialogs opened over the screen) move
// with it and stay above it (ui/ChildWindows.h). GUI thread.
#include <QRectF>
#include <QSizeF>
#include "mainwindow/NSBaseWindowController.h"

class MDIDelegate;
class MainView;

class SwitcherWindowCtr : public NSBaseWindowController
{
    Q_OBJECT
public:
    // The smallest window (the frame may set another, setMinSizeSwitcherWindow).
    static constexpr double kMinimumWidth = 200.0;
    static constexpr double kMinimumHeight = 200.0;

    explicit SwitcherWindowCtr(QObject *parent = nullptr);
    ~SwitcherWindowCtr() override;

    // The frame (not owned).
    MDIDelegate *mdiDelegate() const { return m_mdiDelegate; }
    void setMdiDelegate(MDIDelegate *delegate) { m_mdiDelegate = delegate; }
    // The window is miniaturised.
    bool isMinimized() const { return m_isMinimized; }
    void setIsMinimized(bool minimized) { m_isMinimized = minimized; }
    // The frame to go back to from the zoomed (maximised) state: from the
    // record, from the start of a resize (windowWillStartLiveResize) or the
    // frame the window had when the desktop maximised it.
    QRectF restoreRect() const { return m_restoreRect; }
    void setRestoreRect(const QRectF &rect) { m_restoreRect = rect; }

    // The area of the window that holds the frame's view, and the frame
    // views in it.
    QWidget *contentView();
    QList<MainView *> mainViews();
    // The window's level: 0 normal, anything above floats in front.
    qint64 level();
    void setLevel(qint64 level);
    void setMinSize(const QSizeF &size);

    // ---- Window delegate ----
    void windowDidLoad() override;
    // Closes the child windows, leaves the parent, tells the frame
    // (closeSwitcherWindow).
    void windowWillClose() override;
    // The tab is told; the frame views take the active look.
    void windowDidBecomeKey() override;
    void windowDidResignKey() override;
    void windowWillMiniaturize() override;
    void windowDidDeminiaturize() override;
    // A resize of the window begins: restoreRect takes the window's frame.
    void windowWillStartLiveResize();
    // The frame the zoom button gives: the default frame (the main screen's
    // visible area) when it has that area's size and the window is not that
    // size yet; otherwise restoreRect, or the default frame while
    // restoreRect is all zero.
    QRectF windowWillUseStandardFrame(const QRectF &defaultFrame);

protected:
    QWidget *loadWindow() override;
    // Maximised by the desktop (its zoom button), restoreRect takes the
    // frame the window had; back from it, the window takes restoreRect.
    void windowDidZoom(bool zoomed) override;

private:
    MDIDelegate *m_mdiDelegate = nullptr;
    bool m_isMinimized = false;
    QRectF m_restoreRect;
};
