/*
 * Reports a broken contract: in fatal mode it aborts with the message, otherwise it writes the
 * message once per site and returns, so that the macro's action can run. The fatal flag is a lone
 * atomic, while the sink and the set of reported sites change together under one mutex.
 */
#include "platform/Assert.h"

#include <QMutex>
#include <QSet>
#include <QString>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include "platform/SystemConsole.h"

namespace platform {

namespace {

#ifdef CVN_ASSERT_FATAL
constexpr bool kFatalByDefault = true;
#else
constexpr bool kFatalByDefault = false;
#endif

std::atomic<bool> g_fatal{kFatalByDefault};

QMutex &sinkMutex()
{
    static QMutex mutex;
    return mutex;
}

std::function<void(const QString &)> &sink()
{
    static std::function<void(const QString &)> installed;
    return installed;
}

// The sites reported to the present sink (guarded by the sink's mutex).
QSet<QString> &reportedSites()
{
    static QSet<QString> sites;
    return sites;
}

} // namespace

bool assertsAreFatal()
{
    // Relaxed order is enough, as the flag guards no other data.
    return g_fatal.load(std::memory_order_relaxed);
}

void setAssertsFatal(bool fatal)
{
    g_fatal.store(fatal, std::memory_order_relaxed);
}

void setAssertSink(std::function<void(const QString &)> replacement)
{
    const QMutexLocker lock(&sinkMutex());
    sink() = std::move(replacement);
    reportedSites().clear();
}

void reportAssert(const char *condition, const char *file, int line)
{
    const QString message =
        QStringLiteral("Contract broken: \"%1\" in %2:%3").arg(QLatin1String(condition), QLatin1String(file)).arg(line);
    if (assertsAreFatal()) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        std::fflush(stderr);
        std::abort();
    }
    const QMutexLocker lock(&sinkMutex());
    const QString site = QLatin1String(file) + QLatin1Char(':') + QString::number(line);
    if (reportedSites().contains(site))
        return;
    reportedSites().insert(site);
    // Runs with the mutex held, so a sink must neither call setAssertSink() nor fail an assert
    // itself: the mutex is not recursive.
    if (sink())
        sink()(message);
    else
        writeToSystemConsole(message);
}

} // namespace platform
