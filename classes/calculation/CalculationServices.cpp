/*
 * Keeps one process-wide pointer to the installed services, swapped and read atomically, and
 * answers with a built-in default while that pointer is null.
 */
#include "calculation/CalculationServices.h"
#include <atomic>

namespace {

class DefaultServices final : public CalculationServices
{
public:
    int currencyPairMarginCalculationSystem() const override { return 0; }
    double currencyPairAlertRatio() const override { return 0; }
    double currencyPairLossCutRatio() const override { return 0; }
    void playDealSound() override {}
};

DefaultServices g_default;
std::atomic<CalculationServices *> g_services{nullptr};

} // namespace

CalculationServices *calculationServices()
{
    CalculationServices *s = g_services.load(std::memory_order_acquire);
    return s ? s : &g_default;
}

void setCalculationServices(CalculationServices *services)
{
    // Null brings the default back; this release pairs with the getter's acquire load.
    g_services.store(services, std::memory_order_release);
}
