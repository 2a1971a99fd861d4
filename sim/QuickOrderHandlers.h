// Streaming orders (the quick-order windows' one-click orders, alone or with
// their settlement legs): placed at the price the customer saw, with an
// allowed slip in pips. Within the slip of the current rate the order fills
// at once at that rate; beyond it the order is accepted but not executed:
// its execution is pushed without a dealt price. Other orders take the
// plain order handlers' road.
#pragma once

class ServiceRouter;

class QuickOrderHandlers
{
public:
    // Installs itself over the plain new-order and composite-order paths
    // (after OrderHandlers::install).
    static void install(ServiceRouter &router);
};
