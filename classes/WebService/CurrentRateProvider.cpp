/*
 * Keeps one process-wide provider pointer that starts at an object knowing no rate, so order code
 * can ask for a rate before any provider is installed.
 */
#include "WebService/CurrentRateProvider.h"
#include "platform/Installed.h"

namespace {

class NoRates final : public CurrentRateProvider
{
public:
    std::shared_ptr<const PriceAndQuotationDtos> currentRate(const QString &) const override { return {}; }
};

NoRates g_noRates;
platform::Installed<CurrentRateProvider> g_provider(&g_noRates);

} // namespace

CurrentRateProvider *currentRateProvider()
{
    return g_provider.get();
}

void setCurrentRateProvider(CurrentRateProvider *provider)
{
    g_provider.set(provider);
}
