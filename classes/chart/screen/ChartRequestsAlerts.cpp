// The chart family's price alert and comment requests (ChartRequestsAnswer).
#include <QDateTime>
#include "chart/alerts/ChartAlertDlgCtrl.h"
#include "chart/alerts/ChartCommentDlgCtrl.h"
#include "chart/alerts/ChartSenderScope.h"
#include "chart/alerts/OtherChartDataDlgCtrl.h"
#include "chart/alerts/RunOnHeap.h"
#include "chart/screen/ChartRequestsAnswer.h"
#include "chartmodel/bars/ChartTime.h"
#include "chartmodel/drawn/ChartAlertData.h"
#include "chartmodel/drawn/ChartCommentData.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"

// Fills a new alert record from the given price and hands it to the add-new dialog. Nothing here
// stores the alert or reports what the user did with it.
void ChartRequestsAnswer::showChartAlertAsAddNew(const QString &code, double alertVal, bool bid, QWidget *parent)
{
    CVN_ASSERT(platform::isMainThread(), return );
    auto alert = ChartAlertData::init();
    alert->code = code;
    alert->alertVal = alertVal;
    alert->bid = bid;
    // One flag settles both sides: bid true gives bid on and ask off, bid false gives the reverse,
    // so the record starts with exactly one of them set.
    alert->ask = !bid;
    // The sender is the one current at this moment, so a chart screen has to keep its
    // ChartSenderScope open around the call. The lambda holds alert by reference and so has to run
    // before this method returns.
    runOnHeap(new ChartAlertDlgCtrl(ChartSenderScope::current(), parent),
              [&](ChartAlertDlgCtrl &dialog) { dialog.showAsAddNew(alert, parent); });
}

void ChartRequestsAnswer::showCommentChartListDlg()
{
    CVN_ASSERT(platform::isMainThread(), return );
    QWidget *parent = shellRequests().window();
    // The sender is a plain nullptr here, even if a ChartSenderScope happens to be open, and the
    // main window is the parent both at construction and for the run.
    runOnHeap(new OtherChartDataDlgCtrl(1, -1, nullptr, parent),
              [&](OtherChartDataDlgCtrl &dialog) { dialog.showModalWindowWithParentWindow(parent); });
}

void ChartRequestsAnswer::showCommentAsAddNew(const QString &symbolCode, double barDate, QWidget *parent)
{
    CVN_ASSERT(platform::isMainThread(), return );
    auto comment = ChartCommentData::init();
    comment->date = chartDateTime(barDate);
    comment->code = symbolCode;
    runOnHeap(new ChartCommentDlgCtrl(ChartSenderScope::current(), parent),
              [&](ChartCommentDlgCtrl &dialog) { dialog.showAsAddNew(comment, parent); });
}

void ChartRequestsAnswer::showOtherChartData(int tabIndex, int selectedIndex, QWidget *parent)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // The chart screen asks for tab 0 to edit a comment and tab 1 to edit an alert; both numbers
    // are passed on as they came.
    runOnHeap(new OtherChartDataDlgCtrl(tabIndex, selectedIndex, ChartSenderScope::current(), parent),
              [&](OtherChartDataDlgCtrl &dialog) { dialog.showModalWindowWithParentWindow(parent); });
}
