#pragma once
// The history family: the history area's windows (the history area
// answers). The base opens none (a fault: CVN_UNANSWERED). GUI thread.
#include "mainwindow/api/RequestFamily.h"

class HistoryRequests
{
public:
    virtual ~HistoryRequests() = default;

    // The history search window, and whether there is one (the menu's item
    // follows it).
    virtual void openHistorySearch() { CVN_UNANSWERED("openHistorySearch"); }
    virtual bool canOpenHistorySearch() const { return false; }
};

HistoryRequests &historyRequests();
void setHistoryRequests(HistoryRequests *answer);
