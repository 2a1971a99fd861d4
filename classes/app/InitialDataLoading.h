#pragma once
// What the application delegate and the login window use of the initial data
// load that follows a successful login.
//
// The login window starts the load (startInitialLoad) on a thread of its own;
// the load shows its progress and any error through InitialLoadView, and at
// its end hands over to the main window start. The load thread then stays
// alive as the notice-poll thread until the session's push service stops.
#include <QString>
#include "platform/Types.h"

// The login window's inputs, taken when the load starts.
struct LoginInputs
{
    QString username;
    QString usernameTmp;
    QString password;
    QString passwordTmp;
    int themeType = 0;     // 0 blue, 1 white
    int languageType = 0;  // 0 Japanese, 1 English
    bool isSaveUsername = false;
    bool isSavePassword = false;
};

// The login window as the load sees it. Every call but showError is made on
// the GUI thread while the load thread waits for it to return.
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
    // The status line at a value: "ログイン", "マスタ取得中...(1-1)" ... "サーバ接続中...".
    static QString statusText(int value);
    // The percent line: "%i％完了" of value × 10.
    static QString percentText(int value);
};

class InitialDataLoading
{
public:
    virtual ~InitialDataLoading() = default;

    // The start-up has read the settings store, the user settings and the
    // stored pair list: a load may now read them. A load started before waits
    // here (an automatic login starts before the start-up has finished).
    virtual void openStartupGate() = 0;

    // Starts the load on a new thread. The view must outlive the load.
    // Ignored while a load of this object is still running.
    virtual void startInitialLoad(const LoginInputs &inputs, InitialLoadView *view) = 0;

    // NO from start-up, and again from the push start of the load until its
    // last data step; pushed records are held back meanwhile.
    virtual bool isFinishPullAtInitial() const = 0;

    // Ends the notice poll; the load thread then finishes. Any thread.
    virtual void stopTimerGetNotification() = 0;
};
