// Password, target-rate mails, notification mails, automatic settlement
// and the server-saved setting.
#pragma once

class ServiceRouter;

class SettingHandlers
{
public:
    static void install(ServiceRouter &router);
};
