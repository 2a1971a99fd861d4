#pragma once
// The news family: the news area's windows (the news area answers). The
// base opens none (a fault: CVN_UNANSWERED). GUI thread.
#include "mainwindow/api/RequestFamily.h"

class NewsRequests
{
public:
    virtual ~NewsRequests() = default;

    // The notice window, modal over the main window (the toolbar's notice
    // button opens it).
    virtual void showNotification() { CVN_UNANSWERED("showNotification"); }
    // There is a notice window (without one the button shows the notices
    // in a plain box).
    virtual bool canShowNotification() const { return false; }
};

NewsRequests &newsRequests();
void setNewsRequests(NewsRequests *answer);
