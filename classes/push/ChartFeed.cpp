#include "push/ChartFeed.h"
#include <atomic>

namespace {

class NoSeries final : public ChartDataProvider
{
public:
    QList<std::shared_ptr<ChartPocket>> chartDataPocketsWithSymbolCode(const QString &) const override { return {}; }
};

class NoFolding final : public ChartUtils
{
public:
    void processingRate(const ChartRateRow &, ChartSavedData &, platform::LockObject &, int, int) override {}
    void processingCachedRate(const QList<ChartRateRow> &, ChartSavedData &, platform::LockObject &, int, int) override {}
};

NoSeries g_noSeries;
NoFolding g_noFolding;
std::atomic<ChartDataProvider *> g_provider{nullptr};
std::atomic<ChartUtils *> g_utils{nullptr};

} // namespace

ChartDataProvider *ChartDataProvider::getDataProvider()
{
    ChartDataProvider *p = g_provider.load(std::memory_order_acquire);
    return p ? p : &g_noSeries;
}

void ChartDataProvider::setDataProvider(ChartDataProvider *provider)
{
    g_provider.store(provider, std::memory_order_release);
}

ChartUtils *ChartUtils::instance()
{
    ChartUtils *u = g_utils.load(std::memory_order_acquire);
    return u ? u : &g_noFolding;
}

void ChartUtils::setInstance(ChartUtils *utils)
{
    g_utils.store(utils, std::memory_order_release);
}
