#pragma once
// What the login window needs of the application delegate.
#include <QString>
#include "platform/Types.h"

class InitialDataLoading;
class WebService;

class LoginWinCtrlDelegate
{
public:
    virtual ~LoginWinCtrlDelegate() = default;
    // The one service client.
    virtual WebService *service() = 0;
    // The check version sent with the login ("0121" + major, minor, patch).
    virtual QString checkAppliVer() const = 0;
    // The central text of a result code, or nothing.
    virtual OptionalText processPullError(const OptionalText &code) = 0;
    // Blocks until the start-up sequence has brought the stored pair list
    // and the user settings into memory (at once when it has).
    virtual void waitUntilStartupComplete() = 0;
    // Where the login hands over to the initial load.
    virtual InitialDataLoading *initialDataLoading() = 0;
    // Ends the application (the login window's close and quit actions).
    virtual void terminateApplication() = 0;
};
