/*
 * Supplies fallback behaviour for the delegate interface and keeps the process-wide pointer to the
 * installed delegate. Callers go through appDelegate(), which answers the installed object or,
 * while the pointer is null, a built-in one that logs instead of opening boxes. The virtuals
 * defined here log, do nothing or answer a neutral value, so a delegate overrides only what it
 * needs.
 */
#include "core/AppDelegateInterface.h"
#include "core/PullErrorTable.h"
#include "core/SharedRequestState.h"

#include <QDebug>
#include <atomic>

namespace {

class DefaultAppDelegate final : public AppDelegateInterface
{
public:
    void showParseJsonError(const QString &message) override
    {
        qWarning().noquote() << "processing error:" << message;
    }
    int logMode() const override { return 0; }
};

DefaultAppDelegate &defaultDelegate()
{
    static DefaultAppDelegate instance;
    return instance;
}

std::atomic<AppDelegateInterface *> g_delegate{nullptr};

} // namespace

OptionalText AppDelegateInterface::processPullError(const OptionalText &code)
{
    // The leading :: selects the free function; without it the call would find this member again
    // and recurse without end.
    return ::processPullError(code);
}

void AppDelegateInterface::showCommonErrorBox(const QString &text)
{
    qWarning().noquote() << "session-ending error:" << text;
}

void AppDelegateInterface::showPullErrorBox(const QString &text)
{
    qWarning().noquote() << "session-ending result:" << text;
}

void AppDelegateInterface::showPushErrorBox(const QString &message)
{
    qWarning().noquote() << "push error:" << message;
}

void AppDelegateInterface::showHeartBeatTimeoutWarningBox()
{
    qWarning().noquote() << "push heartbeat timed out";
}

void AppDelegateInterface::showMaintenaceFishedMessageBox()
{
    qWarning().noquote() << "maintenance finished";
}

int AppDelegateInterface::showServerSavedSettingBox(const QString &title, const QString &message, const QString &)
{
    qWarning().noquote() << "server-saved setting changed:" << title << message;
    return 0;
}

void AppDelegateInterface::serverSavedSettingChanged()
{
}

SharedRequestState &AppDelegateInterface::requestState()
{
    // One state for the process unless a delegate keeps its own.
    static SharedRequestState state;
    return state;
}

AppDelegateInterface *appDelegate()
{
    // One load into a local keeps the null test and the answer consistent when another thread
    // swaps the delegate in between.
    AppDelegateInterface *d = g_delegate.load();
    return d ? d : &defaultDelegate();
}

void setAppDelegate(AppDelegateInterface *delegate)
{
    // Only the pointer changes hands. A caller that already fetched the earlier delegate may still
    // be using it, so its owner must keep it alive until such calls have ended.
    g_delegate.store(delegate);
}
