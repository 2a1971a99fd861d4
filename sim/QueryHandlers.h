// Account figures and the searches over orders, dealings and positions,
// plus the position lock.
#pragma once

class ServiceRouter;

class QueryHandlers
{
public:
    static void install(ServiceRouter &router);
};
