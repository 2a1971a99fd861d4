// Notices (general and the customer's own) and news.
#pragma once

class ServiceRouter;

class InformationHandlers
{
public:
    static void install(ServiceRouter &router);
};
