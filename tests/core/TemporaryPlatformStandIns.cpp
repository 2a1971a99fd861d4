// TEMPORARY: stand-ins for the bundle, main-thread, log and method-tag
// functions whose implementations are not on this branch yet. They are weak,
// so the real implementations win once they are linked. Remove this file
// when they are all in the tree.
#include <QCoreApplication>
#include <QDir>
#include <QMetaObject>
#include <QMutex>
#include <QThread>
#include "BuildConfig.h"
#include "core/Log.h"
#include "core/Utils.h"
#include "platform/Bundle.h"
#include "platform/MainThread.h"

namespace {
QMutex g_rootMutex;
QString g_testRoot;

QString rootOr(const QString &sub, const QString &real)
{
    QMutexLocker l(&g_rootMutex);
    const QString path = g_testRoot.isEmpty() ? real : g_testRoot + QLatin1Char('/') + sub;
    QDir().mkpath(path);
    return path;
}
} // namespace

namespace platform::Bundle {
__attribute__((weak)) QString infoValue(const QString &key)
{
    if (key == QLatin1String("SaveSettingFileName"))
        return QString::fromUtf8(BuildConfig::saveSettingFileName);
    return QString();
}
} // namespace platform::Bundle

namespace platform::StandardFolders {
__attribute__((weak)) QString preferencesFolder() { return rootOr(QStringLiteral("config"), QDir::homePath() + QStringLiteral("/.config/corvane")); }
__attribute__((weak)) QString documentsFolder() { return rootOr(QStringLiteral("Documents"), QDir::homePath() + QStringLiteral("/Documents")); }
__attribute__((weak)) void setTestRoot(const QString &root)
{
    QMutexLocker l(&g_rootMutex);
    g_testRoot = root;
}
} // namespace platform::StandardFolders

namespace platform {
__attribute__((weak)) bool isMainThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}
__attribute__((weak)) void runOnMainAndWait(std::function<void()> fn)
{
    if (isMainThread() || !QCoreApplication::instance()) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), fn, Qt::BlockingQueuedConnection);
}
} // namespace platform

__attribute__((weak)) void writeLog(const QString &, const OptionalText &, bool) {}

__attribute__((weak)) QString methodTag(const QString &className, const QString &methodName)
{
    return className + QLatin1Char('\\') + methodName;
}
