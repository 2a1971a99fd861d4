// Placing, changing and cancelling orders, and settling positions.
#pragma once

class ServiceRouter;

class OrderHandlers
{
public:
    static void install(ServiceRouter &router);
};
