#pragma once
// What the chart panes need of the chart's alert, comment and tool dialogs:
// the shared lists of price alerts and chart comments, the trend-line
// properties window and the trend-line limit dialog. The dialogs install an
// implementation; until then the base keeps no alerts and no comments, loads
// nothing into a properties window and, for the limit dialog, tells the user
// in a plain box that the line was not added (answered as cancelled). GUI
// thread.
#include <QList>
#include <QString>
#include <memory>
#include "core/Notifications.h"

class ChartAlertData;
class ChartCommentData;
class QWidget;
class TrendLine;

class ChartToolDialogServices
{
public:
    using AlertList = QList<std::shared_ptr<ChartAlertData>>;
    using CommentList = QList<std::shared_ptr<ChartCommentData>>;

    virtual ~ChartToolDialogServices() = default;

    // The shared alert list (the records themselves, not copies).
    virtual AlertList getDataAlert() { return {}; }
    // Stores the list and posts the alert notification.
    virtual void setDataAlert(const AlertList &alerts) { Q_UNUSED(alerts); }
    // Stores the list without the notification.
    virtual void setDataAlertWithoutRefresh(const AlertList &alerts) { Q_UNUSED(alerts); }
    // The shared comment list (the records themselves).
    virtual CommentList getDataComments() { return {}; }

    // Loads a copy of the line into the one trend-line properties window.
    virtual void setupChangeTrendTypeDlgWithTrendLine(const std::shared_ptr<TrendLine> &line) { Q_UNUSED(line); }

    // The answer of the trend-line limit dialog, run modally over the window.
    struct LimitationAnswer
    {
        bool isOKPush = false;
        // 0 delete all lines of the pair, 1 the first n, 2 the last n, 3 none.
        int selectedRow = 3;
        // n, 1 to 75.
        int clearNumber = 1;
    };
    virtual LimitationAnswer runTrendlineLimitationDlg(QWidget *parent, const QString &currencyText);
};

ChartToolDialogServices *chartToolDialogServices();
// nullptr restores the base. Not owned.
void setChartToolDialogServices(ChartToolDialogServices *services);
