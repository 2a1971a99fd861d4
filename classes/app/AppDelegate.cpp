#include "app/AppDelegate.h"

#include <QCoreApplication>

#include "app/CVNApplication.h"
#include "chart/ChartModel.h"
#include "platform/Sound.h"
#include "ui/SoundEffectBackend.h"

namespace {

AppSession::Options withAreas(AppSession::Options options)
{
    options.installWindowAreas = [](WebService *service) { installChartModel(service); };
    options.setInitialToolTipDelay = [](int milliseconds) {
        if (auto *app = qobject_cast<CVNApplication *>(QCoreApplication::instance()))
            app->setInitialToolTipDelay(milliseconds);
    };
    return options;
}

} // namespace

AppDelegate::AppDelegate()
    : AppDelegate(Options{})
{
}

AppDelegate::AppDelegate(Options options)
    : AppSession(withAreas(std::move(options)))
    , m_soundBackend(std::make_unique<SoundEffectBackend>())
{
    platform::setSoundBackend(m_soundBackend.get());
}

AppDelegate::~AppDelegate()
{
    if (platform::soundBackend() == m_soundBackend.get())
        platform::setSoundBackend(nullptr);
}
