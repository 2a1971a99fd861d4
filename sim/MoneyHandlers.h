// Cash-flow history, transfers out of the account, payment cancellation,
// swap-point transfer and the profit and loss summary.
#pragma once

class ServiceRouter;

class MoneyHandlers
{
public:
    static void install(ServiceRouter &router);
};
