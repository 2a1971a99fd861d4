// Changing and cancelling orders, and settling positions (new and
// composite orders are placed by QuickOrderHandlers).
#pragma once

class ServiceRouter;

class OrderHandlers
{
public:
    static void install(ServiceRouter &router);
};
