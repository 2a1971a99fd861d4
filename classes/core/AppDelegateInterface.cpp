#include "core/AppDelegateInterface.h"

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

AppDelegateInterface *appDelegate()
{
    AppDelegateInterface *d = g_delegate.load();
    return d ? d : &defaultDelegate();
}

void setAppDelegate(AppDelegateInterface *delegate)
{
    g_delegate.store(delegate);
}
