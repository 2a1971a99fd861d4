// TEMPORARY: stand-ins for the bundle, main-thread, log and method-tag
// functions whose implementations are not on this branch yet. Remove this
// file as soon as they are merged (the linker will then report duplicates).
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
QString infoValue(const QString &key)
{
    if (key == QLatin1String("SaveSettingFileName"))
        return QString::fromUtf8(BuildConfig::saveSettingFileName);
    return QString();
}
} // namespace platform::Bundle

namespace platform::StandardFolders {
QString preferencesFolder() { return rootOr(QStringLiteral("config"), QDir::homePath() + QStringLiteral("/.config/corvane")); }
QString documentsFolder() { return rootOr(QStringLiteral("Documents"), QDir::homePath() + QStringLiteral("/Documents")); }
void setTestRoot(const QString &root)
{
    QMutexLocker l(&g_rootMutex);
    g_testRoot = root;
}
} // namespace platform::StandardFolders

namespace platform {
bool isMainThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}
void runOnMainAndWait(std::function<void()> fn)
{
    if (isMainThread() || !QCoreApplication::instance()) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), fn, Qt::BlockingQueuedConnection);
}
} // namespace platform

void writeLog(const QString &, const OptionalText &, bool) {}

QString methodTag(const QString &className, const QString &methodName)
{
    return className + QLatin1Char('\\') + methodName;
}
