#pragma once
// The chart family: the chart area's windows, those that other areas open
// and the dialogs of the chart screens (the chart area answers). The base
// opens none (a fault: CVN_UNANSWERED); each opening request has its query,
// which the controls that open it follow. GUI thread.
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

    // ---- The dialogs a chart screen opens (the chart area's own) ----
    // Settings records travel as the chart's records (ChartSettings,
    // ChartSettingsPriceAxisScale), which this face does not name.
    using ObjectHandler = std::function<void(const platform::ObjectPtr &record)>;

    // The comment editor adding a comment of the pair (symbol code) on the
    // bar that starts at `barDate` (seconds since 1970), modal over parent.
    virtual void showCommentAsAddNew(const QString &symbolCode, double barDate, QWidget *parent)
    {
        (void)symbolCode, (void)barDate, (void)parent;
        CVN_UNANSWERED("showCommentAsAddNew");
    }
    // The comment (tab 0) or alert (tab 1) list with the row selected (-1
    // none), over parent.
    virtual void showOtherChartData(int tabIndex, int selectedIndex, QWidget *parent)
    {
        (void)tabIndex, (void)selectedIndex, (void)parent;
        CVN_UNANSWERED("showOtherChartData");
    }
    // Whether the comment editor and the comment and alert list exist.
    virtual bool canShowComments() const { return false; }
    // The template chooser, modal over parent: `apply` gets the chosen
    // template's settings, a ChartSettings decoded for this chooser alone
    // (the opener may keep it whole, as a chart does, or take one part of
    // it, as the indicator settings and design windows do for the page they
    // show), `cancelled` runs when it is cancelled by its cancel button.
    // Its existence is canUseTemplates.
    virtual void showTemplateApply(QWidget *parent, ObjectHandler apply, std::function<void()> cancelled = {})
    {
        (void)parent, (void)apply, (void)cancelled;
        CVN_UNANSWERED("showTemplateApply");
    }
    // Saves the settings as a user template (modal over parent).
    virtual void showTemplateSave(const platform::ObjectPtr &settings, QWidget *parent)
    {
        (void)settings, (void)parent;
        CVN_UNANSWERED("showTemplateSave");
    }
    // Keeps the settings of a closing chart as the last-chart template (the
    // base keeps nothing).
    virtual void saveLastChartTemplate(const platform::ObjectPtr &settings) { (void)settings; }
    // The design window on the chart's settings; `apply` on Done and Apply.
    virtual void showChartDesignSetting(const platform::ObjectPtr &settings, QWidget *parent, ObjectHandler apply)
    {
        (void)settings, (void)parent, (void)apply;
        CVN_UNANSWERED("showChartDesignSetting");
    }
    virtual bool canShowChartDesignSetting() const { return false; }
    // The display settings dialog on the chart's settings; `decided` on
    // Decide.
    virtual void showChartDisplaySetting(const platform::ObjectPtr &settings, QWidget *parent,
                                         std::function<void()> decided)
    {
        (void)settings, (void)parent, (void)decided;
        CVN_UNANSWERED("showChartDisplaySetting");
    }
    virtual bool canShowChartDisplaySetting() const { return false; }
    // The price-axis scale dialog on a copy of the chart's record; `done`
    // gets the edited record.
    virtual void showPriceAxisScaleSetting(const platform::ObjectPtr &axis, QWidget *parent, ObjectHandler done)
    {
        (void)axis, (void)parent, (void)done;
        CVN_UNANSWERED("showPriceAxisScaleSetting");
    }
    virtual bool canShowPriceAxisScaleSetting() const { return false; }
    // The trend-line limit dialog for the pair (display text), run modally
    // over parent: what the user chose.
    struct TrendlineLimitation
    {
        bool isOKPush = false;
        // 0 delete all lines of the pair, 1 the first n, 2 the last n, 3 none.
        int selectedRow = 3;
        // n, 1 to 75.
        int clearNumber = 1;
    };
    virtual TrendlineLimitation runTrendlineLimitationDlg(QWidget *parent, const QString &currencyText)
    {
        (void)parent, (void)currencyText;
        CVN_UNANSWERED("runTrendlineLimitationDlg");
        return {};
    }
    virtual bool canRunTrendlineLimitationDlg() const { return false; }
};

ChartRequests &chartRequests();
void setChartRequests(ChartRequests *answer);
