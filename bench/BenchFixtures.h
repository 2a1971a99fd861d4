#pragma once
// What the benchmarks share: the pair lookup and the calculation's services
// they run the push path with, and the processor-time clocks they print.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <time.h>

#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "calculation/CalculationServices.h"

// As the service client looks pairs up: a hash under a lock, whose changes
// are counted. (Read the tables as you like; change them through add().)
class BenchLookup : public MarketConditionLookup
{
public:
    QHash<QString, std::shared_ptr<const MarketConditionDtos>> byCode, byText;
    void add(const std::shared_ptr<const MarketConditionDtos> &pair)
    {
        QMutexLocker lock(&m_mutex);
        byCode.insert(pair->symbolCode.value_or(QString()), pair);
        byText.insert(pair->symbolText.value_or(QString()), pair);
        m_changes.fetch_add(1, std::memory_order_acq_rel);
    }
    std::shared_ptr<const MarketConditionDtos> searchMarketConditionFromCode(const QString &c) const override
    {
        QMutexLocker lock(&m_mutex);
        return byCode.value(c);
    }
    std::shared_ptr<const MarketConditionDtos> searchMarketConditionFromText(const QString &t) const override
    {
        QMutexLocker lock(&m_mutex);
        return byText.value(t);
    }
    std::optional<quint64> pairChanges() const override { return m_changes.load(std::memory_order_acquire); }

private:
    // The lock the service client takes for its pair tables.
    mutable QMutex m_mutex;
    std::atomic<quint64> m_changes{0};
};

class BenchServices : public CalculationServices
{
public:
    int currencyPairMarginCalculationSystem() const override { return 2; }
    double currencyPairAlertRatio() const override { return 1.0; }
    double currencyPairLossCutRatio() const override { return 0.5; }
    void playDealSound() override {}
};

inline qint64 cpuClockNs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The calling thread's processor time (the GUI thread's, called there).
inline qint64 guiThreadCpuNs()
{
    return cpuClockNs(CLOCK_THREAD_CPUTIME_ID);
}

// The whole process's processor time, every thread.
inline qint64 processCpuNs()
{
    return cpuClockNs(CLOCK_PROCESS_CPUTIME_ID);
}

// The GUI thread's share of the wall time while its event loop runs for
// `seconds` (called there); `started` runs once the clocks have been read.
inline double guiThreadShareOver(int seconds, const std::function<void()> &started = {})
{
    const qint64 cpuStart = guiThreadCpuNs();
    if (started)
        started();
    QElapsedTimer run;
    run.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return double(guiThreadCpuNs() - cpuStart) / double(run.nsecsElapsed());
}
