// The chart screen's price alerts and comments: the context commands that
// open the editors and the list, and what those windows ask of the screen.
#include <QDate>
#include <QTimeZone>
#include "chart/alerts/ChartSenderScope.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/screen/ChartViewCtr.h"
#include "chartmodel/drawn/ChartCommentData.h"
#include "chartmodel/records/ChartSettingDisplayDlg.h"
#include "chartmodel/records/ChartSettings.h"
#include "mainwindow/api/ChartRequests.h"
#include "ui/calendar/PopupDatePicker.h"

namespace {

// Both settings references of the screen (the container's and its own).
template <class Fn>
void forEachDisplaySettings(const std::shared_ptr<ChartSettings> &own, ChartViewContainer *container, Fn fn)
{
    // Either reference may be null and is then skipped. When both point to the same record, fn
    // runs on it twice, so fn has to give the same result on a second run, as setting a flag to
    // true does.
    const std::shared_ptr<ChartSettings> theirs = container ? container->settings() : nullptr;
    for (const auto &settings : {theirs, own})
        if (settings)
            if (const auto display = settings->displayDlgSettings())
                fn(*display);
}

} // namespace

void ChartViewCtr::chartSelectMenuAlertAt(double value)
{
    // The sender object is a named local so that it lives until the method returns and spans the
    // request below; an unnamed temporary would be gone before the call.
    ChartSenderScope sender(this);
    chartRequests().showChartAlertAsAddNew(getCurrentCurrencyPair(), value, m_chartView->bid(), chartWindow());
}

void ChartViewCtr::chartSelectMenuComment(double date)
{
    ChartSenderScope sender(this);
    chartRequests().showCommentAsAddNew(m_chartView->code(), date, chartWindow());
}

void ChartViewCtr::chartEditComment(int index)
{
    ChartSenderScope sender(this);
    // The first argument picks the kind of entry: 0 here for a comment, 1 in chartEditAlert.
    if (chartRequests().canShowComments())
        chartRequests().showOtherChartData(0, index, chartWindow());
}

void ChartViewCtr::chartEditAlert(int index)
{
    ChartSenderScope sender(this);
    if (chartRequests().canShowComments())
        chartRequests().showOtherChartData(1, index, chartWindow());
}

void ChartViewCtr::openOtherChartDataDlg(int index)
{
    ChartSenderScope sender(this);
    chartRequests().showOtherChartData(0, index, chartWindow());
}

void ChartViewCtr::displayAlertsOnChart()
{
    // The flag goes into both records before the redraw, so it holds whichever of the two is read.
    forEachDisplaySettings(m_settings, m_chartView, [](ChartSettingDisplayDlg &d) { d.displayAlert = true; });
    m_chartView->redrawAfterSettingDisplay();
}

void ChartViewCtr::displayCommentsOnChart()
{
    forEachDisplaySettings(m_settings, m_chartView, [](ChartSettingDisplayDlg &d) { d.displayComment = true; });
    m_chartView->redrawAfterSettingDisplay();
}

void ChartViewCtr::showAlertOnChart(const QString &currencyPairText)
{
    m_toolbar->setCurrencyPairFromCodeText(currencyPairText);
    displayAlertsOnChart();
}

void ChartViewCtr::doChartCommentDisplayAction(const std::shared_ptr<ChartCommentData> &comment)
{
    // A comment without a date or a code changes nothing on the screen.
    if (!comment || !comment->date || !comment->code)
        return;
    // Three months before the comment's day; a day past the month's end
    // carries into the next month.
    const QDate day = comment->date->date();
    // Counting from the first of the month keeps addMonths from clamping the day. For 31 May 2024
    // this gives 1 February, and the 30 days added next lead to 2 March; addMonths(-3) on the day
    // itself would stop at 29 February.
    const QDate month = QDate(day.year(), day.month(), 1).addMonths(-3);
    const QDate from = month.addDays(day.day() - 1);
    ChartScreenToolbar &bars = *m_toolbar;
    if (PopupDatePicker *picker = bars.controls().datePicker)
        picker->setDateValue(QDateTime(from, QTime(0, 0), comment->date->timeZone()));
    bars.setCurrencyPairFromCode(*comment->code);
    bars.setInterval(QStringLiteral("1440"));
    // The pair and the interval are chosen before this, so the date search comes after both
    // changes. It also runs when there is no picker to show the date.
    m_chartView->changeSearchDate(from);
    displayCommentsOnChart();
}
