// The swap points of a trading day, per pair.
#pragma once

class ServiceRouter;

class SwapHandlers
{
public:
    static void install(ServiceRouter &router);
};
