// Notices (general and the customer's own) and news.
#pragma once

class ServiceRouter;

class InformationHandlers
{
public:
    // `newsCount` headlines, newest first, ten minutes apart.
    static void install(ServiceRouter &router, int newsCount = 24);
};
