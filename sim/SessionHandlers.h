// Login, logout and the consent to pending documents.
#pragma once

class ServiceRouter;

class SessionHandlers
{
public:
    static void install(ServiceRouter &router);
};
