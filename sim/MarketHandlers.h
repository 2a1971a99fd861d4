// Pairs, business days, prices, chart data, market status and swap points.
#pragma once

class ServiceRouter;

class MarketHandlers
{
public:
    static void install(ServiceRouter &router);
};
