/*
 * Keeps the process-wide chart feed in an atomic pointer and falls back to a feed that does
 * nothing, so callers of installed() need no null check.
 */
#include "push/ChartFeed.h"
#include <atomic>

namespace {

class NoSeries final : public ChartFeed
{
public:
    QList<ChartPocket> chartDataPocketsWithSymbolCode(const QString &) const override { return {}; }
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

} // namespace

ChartFeed *ChartFeed::installed()
{
    ChartFeed *feed = g_feed.load(std::memory_order_acquire);
    return feed ? feed : &g_noSeries;
}

// Takes no ownership: the feed must live while it can be used. Null brings the empty feed back.
void ChartFeed::install(ChartFeed *feed)
{
    g_feed.store(feed, std::memory_order_release);
}
