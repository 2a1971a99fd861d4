/*
 * Builds the default main window layout and stores or restores it, tabs included. The screen size
 * comes from an installed provider, shared by the whole process and guarded by a mutex; only the
 * default layout asks for it.
 */
#include "core/settings/MainWinSetting.h"

#include <QMutex>
#include "core/settings/NestedArchiveList.h"

namespace {
const QString kMainRect = QStringLiteral("MAIN_WIN_MAIN_RECT");
const QString kSelectedTabIndex = QStringLiteral("MAIN_WIN_SELECTED_TAB_INEX");   // stored so, without the D
const QString kArrayTab = QStringLiteral("MAIN_WIN_ARRAY_TAB");
const QString kIsFullScreen = QStringLiteral("MAIN_WIN_IS_FULL_SCREEN");

QMutex &providerLock()
{
    // Created on first use, so the provider can be installed even during static initialisation.
    static QMutex lock;
    return lock;
}

MainWinSetting::MainScreenSizeProvider &provider()
{
    static MainWinSetting::MainScreenSizeProvider p;
    return p;
}
} // namespace

void MainWinSetting::setMainScreenSizeProvider(MainScreenSizeProvider p)
{
    QMutexLocker locker(&providerLock());
    provider() = std::move(p);
}

std::shared_ptr<MainWinSetting> MainWinSetting::initWithDefault()
{
    MainScreenSizeProvider p;
    {
        QMutexLocker locker(&providerLock());
        // Copied under the lock but called after it is released, since a provider that took this
        // non-recursive lock again would deadlock.
        p = provider();
    }
    const QSizeF screen = (p ? p() : std::nullopt).value_or(QSizeF(0, 0));
    auto s = std::make_shared<MainWinSetting>();
    // On 1920 x 1080 the origin is (448, 156); with no screen the size counts as 0 x 0, giving
    // (-512, -384).
    s->mainRect = QRectF((screen.width() - 1024) * 0.5, (screen.height() - 768) * 0.5, 1024, 768);
    s->arrayTab.append(TabSetting::initWithDefault());
    return s;
}

void MainWinSetting::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeRect(mainRect, kMainRect);
    coder.encodeInt32(qint32(selectedTabIndex), kSelectedTabIndex);
    nestedarchive::encodeList(coder, arrayTab, kArrayTab);
    coder.encodeBool(isFullScreen, kIsFullScreen);
}

void MainWinSetting::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    mainRect = coder.decodeRectForKey(kMainRect);
    selectedTabIndex = quint64(qint64(coder.decodeInt32ForKey(kSelectedTabIndex)));
    arrayTab = nestedarchive::decodeList<TabSetting>(coder, kArrayTab);
    isFullScreen = coder.containsValueForKey(kIsFullScreen) ? coder.decodeBoolForKey(kIsFullScreen) : false;
}
