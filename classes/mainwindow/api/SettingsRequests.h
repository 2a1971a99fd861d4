#pragma once
// The settings family: the settings windows on a page (the settings area
// answers). The base opens none (a fault: CVN_UNANSWERED). GUI thread.
#include "mainwindow/api/RequestFamily.h"

class QWidget;

class SettingsRequests
{
public:
    virtual ~SettingsRequests() = default;

    // The order settings and the design settings window on a page, modal
    // (order settings page 12: the margin status bar's figures, which the
    // bar's double click asks for).
    virtual void openOrderSettingScreenWithInitialViewCtrlIdx(int index)
    {
        (void)index;
        CVN_UNANSWERED("openOrderSettingScreenWithInitialViewCtrlIdx");
    }
    virtual void openDesignSettingScreenWithInitialViewCtrlIdx(int index)
    {
        (void)index;
        CVN_UNANSWERED("openDesignSettingScreenWithInitialViewCtrlIdx");
    }
    // A chart's order settings command: page 0 centred over the chart's
    // window, refused with the order settings alert over it while a
    // new-order window is open.
    virtual void openOrderSettingScreenOverWindow(QWidget *window)
    {
        (void)window;
        CVN_UNANSWERED("openOrderSettingScreenOverWindow");
    }
    // There is an order settings window (the menu's item follows it).
    virtual bool canOpenOrderSettings() const { return false; }
};

SettingsRequests &settingsRequests();
void setSettingsRequests(SettingsRequests *answer);
