#pragma once
// The login window as the initial data load sees it, and the values and
// texts of its progress display.
#include <QString>
#include "platform/Types.h"

// Every call but showError is made on the GUI thread while the load thread
// waits for it to return.
class InitialLoadView
{
public:
    virtual ~InitialLoadView() = default;
    // One step further (the display keeps 0..10; see LoadProgress).
    virtual void updateProgressBar() = 0;
    // The load stopped: the progress view goes and the text is shown (no text:
    // the window's own connection-error text). Any thread; waits for the GUI
    // thread itself.
    virtual void showError(const OptionalText &text) = 0;
    // A modal alert over the login window (the load waits until it is closed).
    virtual void showAlert(const OptionalText &title, const OptionalText &message) = 0;
    // The hand-over: the main window is built and shown, the login window
    // closes.
    virtual void startMainWindow() = 0;
};

// The progress display's values and texts.
struct LoadProgress
{
    static constexpr int kMaximum = 10;
    // The value after one more step from `value` (kept within 0..10).
    static int advanced(int value);
    // The status line at a value: the texts of "LOAD_STATUS_LOGIN" (0),
    // "LOAD_STATUS_MASTER_1_1" ... "LOAD_STATUS_MASTER_2_5" (1 to 7) and
    // "LOAD_STATUS_CONNECTING" (8 and more); nothing below 0.
    static QString statusText(int value);
    // The percent line: the format "LOAD_PERCENT_DONE" of value × 10.
    static QString percentText(int value);
};
