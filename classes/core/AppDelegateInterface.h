#pragma once
// What the non-window code of the program needs of the application delegate.
// The application delegate implements it; tests install a recorder. Until one
// is installed, a harmless default answers (boxes are only logged). The
// virtuals that are not pure have those harmless defaults too.
#include <QString>
#include "platform/Types.h"

class SharedRequestState;

class AppDelegateInterface
{
public:
    virtual ~AppDelegateInterface() = default;

    // The processing-error box (shown on the main thread; the caller waits).
    virtual void showParseJsonError(const QString &message) = 0;

    // The log mode read at start-up (0 nothing, 1 important only, 2 all).
    virtual int logMode() const = 0;

    // The text of a result code that ends the session, or nothing (also for
    // no code). Callers show it instead of the service's message. The default
    // answers from the central result-code table.
    virtual OptionalText processPullError(const OptionalText &code);

    // The session-ending box for a transport error of a request, and the one
    // for a result code that has a central text (main thread; the caller waits).
    virtual void showCommonErrorBox(const QString &text);
    virtual void showPullErrorBox(const QString &text);

    // The push cookie cycle and the time-out marks by screen tag, shared by
    // every request thread (one lock inside).
    virtual SharedRequestState &requestState();

    // The application is the active one (the charts' hover help waits for
    // it). The default answers true.
    virtual bool appActived() const { return true; }

    // false from start-up until the initial load after login has ended; pushed
    // records are held back meanwhile. Read on the main thread.
    virtual bool isFinishPullAtInitial() const { return true; }

    // The boxes of the push connection that end the session: an "ERR" line's
    // message, and the lost heartbeat (main thread; the caller waits).
    virtual void showPushErrorBox(const QString &message);
    virtual void showHeartBeatTimeoutWarningBox();

    // The box that ends the session when a maintenance has finished (main
    // thread; the caller waits).
    virtual void showMaintenaceFishedMessageBox();

    // The box telling that the settings saved on the server were changed
    // elsewhere: shown modally at floating level over the main window with
    // the given texts. Main thread. Answers how it was closed: 1 the OK
    // button, 0 the window's close button (the default answers 0).
    virtual int showServerSavedSettingBox(const QString &title, const QString &message, const QString &okButton);
    // Logs out saving the settings, after the box above was closed with OK.
    // Main thread.
    virtual void serverSavedSettingChanged();
};

// The installed delegate, or the default one. Never null.
AppDelegateInterface *appDelegate();
// Installs a delegate (nullptr restores the default). Not owned.
void setAppDelegate(AppDelegateInterface *delegate);
