// Transfers out of the account, payment cancellation, swap-point transfer
// and the profit and loss summary (the cash-flow history is HistoryHandlers').
#pragma once

class ServiceRouter;

class MoneyHandlers
{
public:
    static void install(ServiceRouter &router);
};
