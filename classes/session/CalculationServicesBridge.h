#pragma once
// What the live calculation asks of the running client: the account's margin
// system and ratios as the service client read them from the market
// conditions, and the execution sound of the application state.
#include "calculation/CalculationServices.h"

class AppState;
class WebService;

class CalculationServicesBridge final : public CalculationServices
{
public:
    // Neither is owned; both must outlive the bridge. Installs itself as the
    // process-wide calculation services and uninstalls itself when destroyed.
    CalculationServicesBridge(const WebService *service, AppState *state);
    ~CalculationServicesBridge() override;
    CalculationServicesBridge(const CalculationServicesBridge &) = delete;
    CalculationServicesBridge &operator=(const CalculationServicesBridge &) = delete;

    int currencyPairMarginCalculationSystem() const override;
    double currencyPairAlertRatio() const override;
    double currencyPairLossCutRatio() const override;
    // Starts the sound and returns (sounds play on their own).
    void playDealSound() override;

private:
    const WebService *m_service;
    AppState *m_state;
};
