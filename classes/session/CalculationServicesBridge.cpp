/*
 * Passes the calculation's questions about the margin system and ratios to the service client, and
 * its sound request to the application state; a null service answers 0 and a null state plays
 * nothing.
 */
#include "session/CalculationServicesBridge.h"
#include "WebService/WebService.h"
#include "core/AppState.h"

CalculationServicesBridge::CalculationServicesBridge(const WebService *service, AppState *state)
    : m_service(service)
    , m_state(state)
{
    setCalculationServices(this);
}

CalculationServicesBridge::~CalculationServicesBridge()
{
    // Another bridge may have installed itself since; clearing the slot then would cut that one
    // off.
    if (calculationServices() == this)
        setCalculationServices(nullptr);
}

int CalculationServicesBridge::currencyPairMarginCalculationSystem() const
{
    return m_service ? m_service->currencyPairMarginCalculationSystem() : 0;
}

double CalculationServicesBridge::currencyPairAlertRatio() const
{
    return m_service ? m_service->currencyPairAlertRatio() : 0;
}

double CalculationServicesBridge::currencyPairLossCutRatio() const
{
    return m_service ? m_service->currencyPairLossCutRatio() : 0;
}

void CalculationServicesBridge::playDealSound()
{
    if (m_state)
        m_state->playDealSound();
}
