#pragma once
// What the non-window code of the program needs of the application delegate.
// The application delegate implements it; tests install a recorder. Until one
// is installed, a harmless default answers (boxes are only logged).
#include <QString>

class AppDelegateInterface
{
public:
    virtual ~AppDelegateInterface() = default;

    // The processing-error box (shown on the main thread; the caller waits).
    virtual void showParseJsonError(const QString &message) = 0;

    // The log mode read at start-up (0 nothing, 1 important only, 2 all).
    virtual int logMode() const = 0;
};

// The installed delegate, or the default one. Never null.
AppDelegateInterface *appDelegate();
// Installs a delegate (nullptr restores the default). Not owned.
void setAppDelegate(AppDelegateInterface *delegate);
