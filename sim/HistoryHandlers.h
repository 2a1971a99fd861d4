// The history searches: orders, dealings and cash flows of a period with
// their filters, and the change records of one order, over the account's
// records and its archive (HistoryArchive), paged by 100 and sorted by the
// field names the client sends for its columns.
#pragma once

class ServiceRouter;

class HistoryHandlers
{
public:
    static void install(ServiceRouter &router);
};
