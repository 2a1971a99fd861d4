#pragma once
// The history family: the history area's windows (the history area
// answers). The base opens none. GUI thread.
class HistoryRequests
{
public:
    virtual ~HistoryRequests() = default;

    // The history search window, and whether there is one (the menu's item
    // follows it).
    virtual void openHistorySearch() {}
    virtual bool canOpenHistorySearch() const { return false; }
};

HistoryRequests &historyRequests();
void setHistoryRequests(HistoryRequests *answer);
