#pragma once
// The chart family: the chart area's windows that other areas open (the
// chart area answers). The base opens none (a fault: CVN_UNANSWERED). GUI
// thread.
#include <QString>
#include <functional>
#include "mainwindow/api/RequestFamily.h"
#include "platform/KeyedArchive.h"

class QWidget;

class ChartRequests
{
public:
    virtual ~ChartRequests() = default;

    // The price-alert editor, modal over the parent, adding an alert of the
    // pair at the price on the bid (bid true) or on the ask.
    virtual void showChartAlertAsAddNew(const QString &code, double alertVal, bool bid, QWidget *parent)
    {
        (void)code, (void)alertVal, (void)bid, (void)parent;
        CVN_UNANSWERED("showChartAlertAsAddNew");
    }
    // The list of chart comments and alerts, modal over the main window.
    virtual void showCommentChartListDlg() { CVN_UNANSWERED("showCommentChartListDlg"); }
    // Whether the alert editor and the comment and alert list exist (the
    // "add alert" and list items of every screen follow these).
    virtual bool canShowChartAlert() const { return false; }
    virtual bool canShowCommentChartList() const { return false; }
    // The new-chart dialog (it adds a chart with the template's settings to
    // the selected tab) and the template manager, modal over the main window;
    // whether they exist (the menu's items follow it).
    virtual void addChartWithTemplate() { CVN_UNANSWERED("addChartWithTemplate"); }
    virtual void manageTemplates() { CVN_UNANSWERED("manageTemplates"); }
    virtual bool canUseTemplates() const { return false; }

    // The chart settings window (indicators), modal over the parent, on the
    // chart's settings record (a ChartSettings), which it edits in place,
    // opening at the row of its outline (2: the first overlay); `apply` gets
    // the record on Done and on Apply. The base opens nothing.
    virtual void openChartSettings(const platform::ObjectPtr &settings, int selectedChart, QWidget *parent,
                                   std::function<void(const platform::ObjectPtr &settings)> apply)
    {
        (void)settings, (void)selectedChart, (void)parent, (void)apply;
        CVN_UNANSWERED("openChartSettings");
    }
    // The pair of the first chart of the main window's selected tab in the
    // pair-link group (a quick-order window joining the group takes it);
    // empty when no such chart shows.
    virtual QString currencyPairOfLinkGroup(int group) const
    {
        (void)group;
        return QString();
    }
};

ChartRequests &chartRequests();
void setChartRequests(ChartRequests *answer);
