#include "core/AppDelegateInterface.h"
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
    OptionalText processPullError(const OptionalText &) override { return std::nullopt; }
    void showCommonErrorBox(const QString &text) override
    {
        qWarning().noquote() << "session-ending error:" << text;
    }
    void showPullErrorBox(const QString &text) override
    {
        qWarning().noquote() << "session-ending result:" << text;
    }
    SharedRequestState &requestState() override { return m_requestState; }

private:
    SharedRequestState m_requestState;
};

DefaultAppDelegate &defaultDelegate()
{
    static DefaultAppDelegate instance;
    return instance;
}

std::atomic<AppDelegateInterface *> g_delegate{nullptr};

} // namespace

AppDelegateInterface *appDelegate()
{
    AppDelegateInterface *d = g_delegate.load();
    return d ? d : &defaultDelegate();
}

void setAppDelegate(AppDelegateInterface *delegate)
{
    g_delegate.store(delegate);
}
