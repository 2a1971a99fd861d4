#pragma once
// What the calculation needs of the service client and the application
// delegate beyond the pair lookups: the account's margin system and ratios
// from the market conditions, the pair's display text, and the deal sound.
// The session installs its implementation (CalculationServicesBridge, which
// the session owns, over the service client and the application state) and
// takes it back before it goes; what is installed is not owned here. Until
// then a default answers (no margin system, ratios 0, no sound).
#include <QString>
#include "platform/Types.h"

class CalculationServices
{
public:
    virtual ~CalculationServices() = default;

    // 2 fixed-rate margin system, 1 fixed-amount margin system.
    virtual int currencyPairMarginCalculationSystem() const = 0;
    virtual double currencyPairAlertRatio() const = 0;
    virtual double currencyPairLossCutRatio() const = 0;
    // The execution sound (unless the user muted it). Must not block.
    virtual void playDealSound() = 0;
};

CalculationServices *calculationServices();
void setCalculationServices(CalculationServices *services);
