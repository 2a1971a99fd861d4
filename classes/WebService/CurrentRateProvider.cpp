#include "WebService/CurrentRateProvider.h"
#include <atomic>

namespace {

class NoRates final : public CurrentRateProvider
{
public:
    std::shared_ptr<const PriceAndQuotationDtos> currentRate(const QString &) const override { return {}; }
};

NoRates g_noRates;
std::atomic<CurrentRateProvider *> g_provider{nullptr};

} // namespace

CurrentRateProvider *currentRateProvider()
{
    CurrentRateProvider *provider = g_provider.load(std::memory_order_acquire);
    return provider ? provider : &g_noRates;
}

void setCurrentRateProvider(CurrentRateProvider *provider)
{
    g_provider.store(provider, std::memory_order_release);
}
