/*
 * Keeps the process-wide feed pointer and install count in atomics, so lookups take no lock; a
 * feed without series answers while the pointer is null.
 */
#include "push/chart/ChartFeed.h"
#include <atomic>

namespace {

class NoSeries final : public ChartFeed
{
public:
    QList<ChartPocket> chartDataPocketsWithSymbolCode(const QString &) const override { return {}; }
    // A constant rather than nothing: the empty answer never changes, so callers may keep it
    // between rates.
    std::optional<quint64> seriesChanges() const override { return 0; }
    void processingRate(const ChartRateRow &, QList<CandleData> &, platform::LockObject &, const QString &,
                        const QString &) override
    {
    }
    void processingCachedRate(const QList<ChartRateRow> &, QList<CandleData> &, platform::LockObject &,
                              const QString &, const QString &) override
    {
    }
};

NoSeries g_noSeries;
std::atomic<ChartFeed *> g_feed{nullptr};
std::atomic<quint64> g_installs{0};

} // namespace

ChartFeed *ChartFeed::installed()
{
    ChartFeed *feed = g_feed.load(std::memory_order_acquire);
    return feed ? feed : &g_noSeries;
}

void ChartFeed::install(ChartFeed *feed)
{
    g_feed.store(feed, std::memory_order_release);
    // Counted after the store, so whoever reads the new count and then the pointer gets this feed
    // or a later one.
    g_installs.fetch_add(1, std::memory_order_acq_rel);
}

quint64 ChartFeed::installCount()
{
    return g_installs.load(std::memory_order_acquire);
}
