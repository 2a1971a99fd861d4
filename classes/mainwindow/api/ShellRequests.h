#pragma once
// The shell family: what the window areas ask of the main window itself
// (the main window answers). The base has no main window. GUI thread.
class QMouseEvent;
class QString;
class QWidget;

class ShellRequests
{
public:
    virtual ~ShellRequests() = default;

    // The main window: the default parent of the windows of the areas, what
    // an attached window is kept above. Null while there is none.
    virtual QWidget *window() { return nullptr; }
    // The main window is in full-screen mode (a detached window then stays
    // its child).
    virtual bool isFullscreenMode() { return false; }
    // A left or right press in the main window outside the frame that has
    // the focus (window coordinates in the event): the attached frame under
    // it takes it, as a press on the tab does.
    virtual void mouseDownOnMainWin(QMouseEvent *event) { (void)event; }
    // The main window's close button: the quit confirmation, or saving as
    // the quit setting says, logging out and quitting.
    virtual void closeWindow() {}
    // The quit confirmation's answer: saves the settings as told (every
    // setting with true), logs out at the service and ends the application.
    virtual void quitApplication(bool save) { (void)save; }
    // The margin status bar anew from the shared order settings (its items)
    // and the latest account figures.
    virtual void refreshMarginStatusBar() {}
    // The login line anew, with the cross-order text when crossOrder.
    virtual void setLoginInfo(bool crossOrder) { (void)crossOrder; }
    // The allowable-spread alert over the window (the main window when
    // none), not modal; its "do not show again" switches it off in the order
    // settings. Any thread.
    virtual void showAllowableSpreadAlert(QWidget *window) { (void)window; }
    // The turning-point alert of a chart (the sound, and the box unless the
    // alert setting wants the sound alone): true when it was given, false
    // when too many boxes are open. The base has none to give.
    virtual bool showTurningPointAlert(const QString &message)
    {
        (void)message;
        return false;
    }
};

ShellRequests &shellRequests();
void setShellRequests(ShellRequests *answer);
