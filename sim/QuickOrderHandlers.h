// Placing new and composite orders (the only handlers of these two
// operations). A streaming first leg (the quick-order windows' one-click
// orders, alone or with their settlement legs: sub id 2, 7 or 8, a limit at
// the price the customer saw) whose rate lies within its allowed slip goes
// in as a market order. The account's order rules then judge every order
// (DemoAccount::checkOrderTypeRules): a streaming order fills at once, or is
// refused beyond its slip or accepted spread.
#pragma once

class ServiceRouter;

class QuickOrderHandlers
{
public:
    static void install(ServiceRouter &router);
};
