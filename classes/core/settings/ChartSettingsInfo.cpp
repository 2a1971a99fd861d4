/*
 * Builds and archives a chart screen's setting record, whose default content comes from a factory
 * function installed at run time and guarded by a mutex.
 */
#include "core/settings/ChartSettingsInfo.h"

#include <QMutex>

namespace {
const QString kSettings = QStringLiteral("CHART_SETTINGS");

QMutex &factoryLock()
{
    static QMutex lock;
    return lock;
}

ChartSettingsInfo::ChartSettingsFactory &factory()
{
    static ChartSettingsInfo::ChartSettingsFactory f;
    return f;
}
} // namespace

void ChartSettingsInfo::setDefaultChartSettingsFactory(ChartSettingsFactory f)
{
    QMutexLocker locker(&factoryLock());
    factory() = std::move(f);
}

std::shared_ptr<ChartSettingsInfo> ChartSettingsInfo::initWithDefault()
{
    auto info = std::make_shared<ChartSettingsInfo>();
    ChartSettingsFactory f;
    {
        // Only the copy is made under the lock. The factory runs after it is released, so it may
        // itself call setDefaultChartSettingsFactory without deadlock.
        QMutexLocker locker(&factoryLock());
        f = factory();
    }
    if (f) info->settings = f();
    return info;
}

void ChartSettingsInfo::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeObject(settings, kSettings);
}

void ChartSettingsInfo::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    settings = coder.decodeObjectForKey(kSettings);
}
