#pragma once
// What a screen asks of the frame that hosts it (its mdiDelegate): the
// title, the screen type, the title-bar buttons and their menus, the frame's
// size, focus and the detached window. MovableViewCtr answers it; a window
// that hosts a screen outside the main window (the package order window)
// may answer it too. Every operation is optional: the defaults do nothing.
//
// GUI thread, except setScreenTitle, which any thread may call (the frame
// hands the work to the GUI thread without waiting).
#include <QSizeF>
#include <QString>

class MovableViewCtr;
class QMenu;
class QWidget;

class MDIDelegate
{
public:
    virtual ~MDIDelegate() = default;

    // The screen's title (a null text changes nothing).
    virtual void setScreenTitle(const QString &title) { (void)title; }
    // The screen-type number kept in the frame's placement record.
    virtual void setScreenType(long screenType) { (void)screenType; }
    // Which of the screen's own title-bar buttons are shown.
    virtual void showGearButton(bool show) { (void)show; }
    virtual void showPaintButton(bool show) { (void)show; }
    virtual void showMenuButton(bool show) { (void)show; }
    virtual void showDisplayButton(bool show) { (void)show; }
    // The menus those buttons open (null changes nothing; not owned).
    virtual void setGearContext(QMenu *menu) { (void)menu; }
    virtual void setPaintContext(QMenu *menu) { (void)menu; }
    virtual void setMenuContext(QMenu *menu) { (void)menu; }
    virtual void setDisplayButtonTitle(const QString &title) { (void)title; }
    // The screen sets the gear button's tooltip itself (the frame leaves it).
    virtual void setSetOtherGearTooltip(bool own) { (void)own; }
    // The gear button's tooltip, for a screen that sets it itself (the empty
    // text removes it).
    virtual void setGearToolTip(const QString &tooltip) { (void)tooltip; }
    // The frame's size (title bar included).
    virtual void setFramesize(const QSizeF &size) { (void)size; }
    // The frame becomes the active frame of its tab.
    virtual void makeViewFocus() {}
    // The smallest size of the detached window.
    virtual void setMinSizeSwitcherWindow(const QSizeF &size) { (void)size; }
    // The frame itself (null for a host that is no frame).
    virtual MovableViewCtr *getMovableViewCtrl() { return nullptr; }
    // The frame's own window while it is detached; null while attached.
    virtual QWidget *detachedWindow() { return nullptr; }
    // The detached window is closing.
    virtual void closeSwitcherWindow() {}
    // The screen closes itself through its frame.
    virtual void closeMDIWindowFromViewCtrl() {}
};
