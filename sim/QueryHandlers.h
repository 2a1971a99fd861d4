// Account figures, the position search and summary, and the position lock
// (the history searches are HistoryHandlers').
#pragma once

class ServiceRouter;

class QueryHandlers
{
public:
    static void install(ServiceRouter &router);
};
