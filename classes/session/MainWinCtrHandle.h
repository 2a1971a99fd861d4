#pragma once
// What the session needs of the main window controller, which is built after
// the initial load; the main window implements it and the application
// delegate hands it over (AppSession::setMainWinCtr). Until one is set, there
// is no main window: session-ending and warning boxes are not shown.
class QWidget;

class MainWinCtrHandle
{
public:
    virtual ~MainWinCtrHandle() = default;
    // The main window (dialogs centre over it).
    virtual QWidget *window() = 0;
    // Saves every setting of the session (layout, screens, user settings).
    virtual void saveAllSettings() = 0;
    // Clears the margin figures (before the end-of-maintenance box).
    virtual void clearMarginInfo() = 0;
    // True while the main window is minimised.
    virtual bool isMinimizing() const = 0;
};
