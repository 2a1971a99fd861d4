// The chart screen's price alerts and comments: the context commands that
// open the editors and the list, and what those windows ask of the screen.
#include <QDate>
#include <QTimeZone>
#include "chart/alerts/ChartSenderScope.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/screen/ChartScreenCommands.h"
#include "chart/screen/ChartViewCtr.h"
#include "chartmodel/drawn/ChartCommentData.h"
#include "chartmodel/records/ChartSettingDisplayDlg.h"
#include "chartmodel/settings/ChartSettings.h"
#include "mainwindow/api/ChartRequests.h"
#include "ui/calendar/PopupDatePicker.h"

namespace {

// Both settings references of the screen (the container's and its own).
template <class Fn>
void forEachDisplaySettings(const std::shared_ptr<ChartSettings> &own, ChartViewContainer *container, Fn fn)
{
    // Either reference may be null, and so may its switches record; those are skipped. When both
    // refer to the same settings, fn runs twice on one record, so it has to be something that can
    // be repeated, such as setting a flag to true.
    const std::shared_ptr<ChartSettings> theirs = container ? container->settings() : nullptr;
    for (const auto &settings : {theirs, own})
        if (settings)
            if (const auto display = settings->displayDlgSettings())
                fn(*display);
}

} // namespace

void ChartScreenCommands::chartSelectMenuAlertAt(double value)
{
    // Has to stay open across the request: showChartAlertAsAddNew reads the current sender while
    // it builds the dialog. As a local it ends when the request returns.
    ChartSenderScope sender(this);
    chartRequests().showChartAlertAsAddNew(m_screen.getCurrentCurrencyPair(), value, m_screen.chartView()->bid(),
                                           m_screen.chartWindow());
}

void ChartScreenCommands::chartSelectMenuComment(double date)
{
    ChartSenderScope sender(this);
    chartRequests().showCommentAsAddNew(m_screen.chartView()->code(), date, m_screen.chartWindow());
}

void ChartScreenCommands::chartEditComment(int index)
{
    ChartSenderScope sender(this);
    // The index picks the comment on tab 0; chartEditAlert does the same for alerts on tab 1, and
    // both ask canShowComments first.
    if (chartRequests().canShowComments())
        chartRequests().showOtherChartData(0, index, m_screen.chartWindow());
}

void ChartScreenCommands::chartEditAlert(int index)
{
    ChartSenderScope sender(this);
    if (chartRequests().canShowComments())
        chartRequests().showOtherChartData(1, index, m_screen.chartWindow());
}

void ChartScreenCommands::openOtherChartDataDlg(int index)
{
    ChartSenderScope sender(this);
    chartRequests().showOtherChartData(0, index, m_screen.chartWindow());
}

void ChartScreenCommands::displayAlertsOnChart()
{
    // Sets the flag in the container's settings and in the screen's, so that the two agree
    // whichever is read next. The redraw has to follow, as changing the record alone draws
    // nothing.
    forEachDisplaySettings(m_screen.settings(), m_screen.chartView(),
                           [](ChartSettingDisplayDlg &d) { d.displayAlert = true; });
    m_screen.chartView()->redrawAfterSettingDisplay();
}

void ChartScreenCommands::displayCommentsOnChart()
{
    forEachDisplaySettings(m_screen.settings(), m_screen.chartView(),
                           [](ChartSettingDisplayDlg &d) { d.displayComment = true; });
    m_screen.chartView()->redrawAfterSettingDisplay();
}

void ChartScreenCommands::showAlertOnChart(const QString &currencyPairText)
{
    // The pair is switched first, so that the redraw that follows already concerns the alert's own
    // pair.
    m_screen.toolbar().setCurrencyPairFromCodeText(currencyPairText);
    displayAlertsOnChart();
}

void ChartScreenCommands::doChartCommentDisplayAction(const std::shared_ptr<ChartCommentData> &comment)
{
    // The date and the code are both needed below and are dereferenced without further checks.
    if (!comment || !comment->date || !comment->code)
        return;
    // Three months before the comment's day; a day past the month's end
    // carries into the next month.
    const QDate day = comment->date->date();
    // Going back from the first of the month keeps addMonths from shortening the day. For a
    // comment of 31 May this gives 1 February, and 30 days more give 3 March, or 2 March in a leap
    // year; going back from 31 May directly would stop at the end of February.
    const QDate month = QDate(day.year(), day.month(), 1).addMonths(-3);
    const QDate from = month.addDays(day.day() - 1);
    ChartScreenToolbar &bars = m_screen.toolbar();
    // The toolbar may have no date picker; the chart is still moved by changeSearchDate below. The
    // picker gets midnight in the comment's own time zone, so that it shows the intended day.
    if (PopupDatePicker *picker = bars.controls().datePicker)
        picker->setDateValue(QDateTime(from, QTime(0, 0), comment->date->timeZone()));
    bars.setCurrencyPairFromCode(*comment->code);
    bars.setInterval(QStringLiteral("1440"));
    // Comes after the pair and the interval are chosen, so that the date is looked up for the
    // chart the comment belongs to.
    m_screen.chartView()->changeSearchDate(from);
    displayCommentsOnChart();
}
