/*
 * Opens report pages in the browser for a day, a month or a period, and marks in a calendar the
 * days that have a report. windowDidLoad() fills the year and month lists that the pop-up handlers
 * read, so it has to run before them. A month change fetches the report days, and those days
 * decide which calendar clicks lead on. A click on such a day, openWebBalace() and openWebProfit()
 * all go through openOneTimePage(), which gets the address on a worker and hands it to
 * updateGUI().
 */
#include "account/TradeReportDlgCtrl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "WebService/WebService.h"
#include "account/AccountServiceCall.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "ui/calendar/CalendarView.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/BrowserUrl.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/WindowHelpers.h"

namespace {

using accountservice::Outcome;

const QString kClassName = QStringLiteral("TradeReportDlgCtrl");

// 3 gives "03" and 12 gives "12". The padding lets profitPeriod() join year and month into a
// number that sorts by time: 2024 and 03 make 202403.
QString twoDigits(int month)
{
    return QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
}

struct DaysReply
{
    std::optional<QJsonArray> days;
    NSCustomResult result;
};

struct UrlReply
{
    OptionalText url;
    NSCustomResult result;
};

QComboBox *newPopup(QWidget *parent, const char *name)
{
    auto *popup = new QComboBox(parent);
    popup->setObjectName(QString::fromLatin1(name));
    popup->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return popup;
}

} // namespace

// Keeps the date it is given, so that the year list, the month limits and the calendar's range all
// rest on one day while the window is open. The label names matter: colorAndLaguage() chooses
// texts by them.
TradeReportDlgCtrl::TradeReportDlgCtrl(const QDate &today, QWidget *parent)
    : AccountDialog(kClassName, parent),
      m_today(today)
{
    AccountWindowParts &p = parts();
    m_calendarView = new CalendarView(2, QRect(0, 0, 320, 260), this);
    m_calendarView->setObjectName(QStringLiteral("calendarView"));
    m_calendarView->setFixedSize(320, 260);
    m_popupBalanceYear = newPopup(this, "popupBalanceYear");
    m_popupBalanceMonth = newPopup(this, "popupBalanceMonth");
    m_popupProfitBeginYear = newPopup(this, "popupProfitBeginYear");
    m_popupProfitBeginMonth = newPopup(this, "popupProfitBeginMonth");
    m_popupProfitEndYear = newPopup(this, "popupProfitEndYear");
    m_popupProfitEndMonth = newPopup(this, "popupProfitEndMonth");
    m_btnBalance = p.newButton("btnBalance", "TRS_Btn_DisplayTradeBalanceReport");
    m_btnProfit = p.newButton("btnProfit", "TRS_Btn_DisplayProfitLossStatement");
    m_btnClose = p.newButton("btnClose", "TRS_Btn_Close");
    p.addTooltip(m_btnBalance, "TRS_BTN_BALANCE_TOOLTIP");
    p.addTooltip(m_btnProfit, "TRS_BTN_PROFIT_TOOLTIP");
    p.addTooltip(m_btnClose, "TRS_BTN_CLOSE_TOOLTIP");

    auto *balance = new QHBoxLayout;
    balance->addWidget(m_popupBalanceYear);
    balance->addWidget(p.newLabel("lblBalanceYear"));
    balance->addWidget(m_popupBalanceMonth);
    balance->addWidget(p.newLabel("lblBalanceMonth"));
    balance->addStretch(1);
    balance->addWidget(m_btnBalance);
    auto *profit = new QHBoxLayout;
    profit->addWidget(m_popupProfitBeginYear);
    profit->addWidget(p.newLabel("lblProfitStartYear"));
    profit->addWidget(m_popupProfitBeginMonth);
    profit->addWidget(p.newLabel("lblProfitStartMonth"));
    // A wave dash between the begin and the end (U+FF5E).
    profit->addWidget(p.newLabel("lblSeperator", QString(QChar(0xFF5E))));
    profit->addWidget(m_popupProfitEndYear);
    profit->addWidget(p.newLabel("lblProfitEndYear"));
    profit->addWidget(m_popupProfitEndMonth);
    profit->addWidget(p.newLabel("lblProfitEndMonth"));
    auto *reports = new QVBoxLayout;
    reports->addWidget(p.newLabel("lblBalance"));
    reports->addLayout(balance);
    reports->addSpacing(16);
    reports->addWidget(p.newLabel("lblProfit"));
    reports->addLayout(profit);
    reports->addLayout(AccountWindowParts::buttonRow({m_btnProfit}));
    reports->addStretch(1);
    auto *body = new QHBoxLayout;
    body->addWidget(m_calendarView, 0, Qt::AlignTop);
    body->addSpacing(12);
    body->addLayout(reports, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(AccountWindowParts::buttonRow({m_btnClose}));

    connect(m_btnBalance, &QPushButton::clicked, this, [this] { btnBalanceAction(); });
    connect(m_btnProfit, &QPushButton::clicked, this, [this] { btnProfitAction(); });
    connect(m_btnClose, &QPushButton::clicked, this, [this] { btnClose(); });
    // activated is emitted for a choice by the user, not for setCurrentIndex(), so the handlers
    // can set other pop-ups without setting each other off. The month pop-ups have no handler; a
    // period out of order by month alone is caught in profitPeriod().
    connect(m_popupBalanceYear, &QComboBox::activated, this, [this] { popupBalanceYearAction(); });
    connect(m_popupProfitBeginYear, &QComboBox::activated, this, [this] { popupProfitBeginYearAction(); });
    connect(m_popupProfitEndYear, &QComboBox::activated, this, [this] { popupProfitEndYearAction(); });
}

void TradeReportDlgCtrl::windowDidLoad()
{
    m_yearNow = QString::number(m_today.year());
    m_monthNow = twoDigits(m_today.month());
    const QDate firstOfMonth(m_today.year(), m_today.month(), 1);
    // The last day of the current month: from 1 February 2024, one month on is 1 March and one day
    // back is 29 February.
    const QDate latest = firstOfMonth.addMonths(1).addDays(-1);
    const QString profitYear = m_today.year() - 1 < 2008 ? QStringLiteral("2008") : QString::number(m_today.year() - 1);

    m_calendarView->setDelegate(this);
    m_calendarView->setIsHightlightToday(false);
    m_calendarView->setMinimumDate(QDateTime(QDate(2008, 1, 1), QTime(0, 0)));
    m_calendarView->setMaximumDate(QDateTime(latest, QTime(0, 0)));
    m_calendarView->setArrShowingImage({});
    m_calendarView->setMonthShowing(QDateTime(firstOfMonth, QTime(0, 0)));

    for (int year = 2008; year <= m_today.year(); ++year)
        m_arrayYear.append(QString::number(year));
    for (int month = 1; month <= 12; ++month) {
        m_arrayMonth.append(twoDigits(month));
        // In March this list is 01 to 03. It serves the balance month when the current year is
        // chosen, so that no later month can be picked.
        if (month <= m_today.month())
            m_arrayMonthToNow.append(twoDigits(month));
    }
    fill(m_popupBalanceYear, m_arrayYear, m_yearNow);
    fill(m_popupBalanceMonth, m_arrayMonthToNow, m_monthNow);
    fill(m_popupProfitBeginYear, m_arrayYear, profitYear);
    fill(m_popupProfitEndYear, m_arrayYear, profitYear);
    fill(m_popupProfitBeginMonth, m_arrayMonth, QStringLiteral("01"));
    fill(m_popupProfitEndMonth, m_arrayMonth, QStringLiteral("12"));
    colorAndLaguage();
    finishChangeMonthOrYear(QDateTime(m_today, QTime(0, 0)));
}

void TradeReportDlgCtrl::fill(QComboBox *popup, const QStringList &items, const QString &selected)
{
    popup->clear();
    popup->addItems(items);
    // indexOf() gives -1 for a text not in the list, and the lower limit turns that into the first
    // entry.
    popup->setCurrentIndex(std::max(0, int(items.indexOf(selected))));
}

void TradeReportDlgCtrl::colorAndLaguage()
{
    setWindowTitle(text("TRS_TradeReportScreen"));
    for (const QPointer<QLabel> &label : parts().labels()) {
        if (!label)
            continue;
        // The suffixes serve several labels at once: lblBalanceYear, lblProfitStartYear and
        // lblProfitEndYear all get the year text. A name that fits no branch, such as
        // lblSeperator, keeps the text it was created with.
        const QString name = label->objectName();
        if (name == u"lblBalance")
            label->setText(text("TRS_TradeBalanceReport"));
        else if (name == u"lblProfit")
            label->setText(text("TRS_ProfitLossStatement"));
        else if (name.endsWith(u"Year"))
            label->setText(text("TRS_Year"));
        else if (name.endsWith(u"Month"))
            label->setText(text("TRS_Month"));
    }
}

bool TradeReportDlgCtrl::isLocked() const
{
    return isWindowInputLocked(this);
}

// ---------------------------------------------------------------------------
// The report days

void TradeReportDlgCtrl::finishChangeMonthOrYear(const QDateTime &monthShowing)
{
    // The reply handler releases this lock ahead of its early returns, so a refusal or an outdated
    // month does not leave it held.
    lockWindowInput(m_btnClose);
    const QDate date = monthShowing.date();
    const QString month = QStringLiteral("%1.%2").arg(date.year()).arg(twoDigits(date.month()));
    // Remembers the latest request. If 2024.03 is asked for and then 2024.04, the answer for
    // 2024.03 no longer matches and its days are dropped.
    m_monthAskedFor = month;
    accountservice::call<DaysReply>(
        this, QStringLiteral("Corvane.TradeReportUpdatePDF_Icon"),
        [month](WebService &service) {
            DaysReply reply;
            reply.days = service.getBusinessReportDay(
                month, reply.result, methodTag(kClassName, QStringLiteral("finishChangeMonthOrYear:")));
            return reply;
        },
        [this, month](const DaysReply &reply) {
            ++m_answersTaken;
            unlockWindowInput(m_btnClose);
            if (accountservice::outcomeOf(reply.result) == Outcome::Refused) {
                showAlertWhenError(textOrEmpty(reply.result.message));
                return;
            }
            // An answer for a month the calendar has left marks nothing.
            if (month != m_monthAskedFor)
                return;
            QList<QDateTime> days;
            // No list at all is treated like an empty one and clears the earlier marks. Entries
            // that do not read as a date are skipped.
            for (const QJsonValue &value : reply.days.value_or(QJsonArray()))
                if (const OptionalDate day = dateFromServerText(value.toString()))
                    days.append(*day);
            // calendar() checks clicks against this list, so it has to hold the same days as the
            // ones marked in the view.
            m_arrayImageDateTime = days;
            m_calendarView->setArrShowingImage(days);
            m_calendarView->updateCalendarContainer();
        });
}

void TradeReportDlgCtrl::calendar(CalendarView *, const QDateTime &didSelectDate)
{
    const QDate day = didSelectDate.date();
    const bool hasReport = std::any_of(m_arrayImageDateTime.cbegin(), m_arrayImageDateTime.cend(),
                                       [day](const QDateTime &d) { return d.date() == day; });
    if (!hasReport)
        return;
    m_dateSelectedString = day.toString(QStringLiteral("yyyy.MM.dd"));
    const QString date = m_dateSelectedString;
    openOneTimePage(
        QStringLiteral("TradeReportDlgCtrl.TradeReport"), QStringLiteral("startWebServiceOpenWebCalendar"),
        [date](WebService &service, NSCustomResult &result, const QString &tag) {
            return service.getOneTimeUrlTradeReport(date, result, tag);
        },
        false);
}

// ---------------------------------------------------------------------------
// The balance report and the statement

void TradeReportDlgCtrl::openWebBalace()
{
    if (isLocked())
        return;
    // The pop-ups are read here on the GUI thread; the worker gets only the finished text, such as
    // "2024.03".
    const QString month =
        QStringLiteral("%1.%2").arg(m_popupBalanceYear->currentText(), m_popupBalanceMonth->currentText());
    openOneTimePage(
        QStringLiteral("TradeReportDlgCtrl.BalanceReport"), QStringLiteral("startWebServiceOpenWebBalce"),
        [month](WebService &service, NSCustomResult &result, const QString &tag) {
            return service.getOneTimeUrlBSReport(month, result, tag);
        },
        false);
}

// Checks a period and formats it for the service. refusal holds the key of an error text when the
// period is not accepted; from and to are filled in either way, so the caller has to look at
// refusal first.
TradeReportDlgCtrl::Period TradeReportDlgCtrl::profitPeriod(const QString &beginYear, const QString &beginMonth,
                                                            const QString &endYear, const QString &endMonth)
{
    Period period;
    const qint64 begin = leadingInt64(beginYear + beginMonth);
    const qint64 end = leadingInt64(endYear + endMonth);
    // With year and month joined, one year apart is a difference of 100. From 202402 to 202501 it
    // is 99, twelve months counting both ends, and accepted; up to 202502 it is 100 and refused.
    if (end - begin >= 100)
        period.refusal = "TRS_Error_Content_1";
    else if (end < begin)
        period.refusal = "TRS_Error_Content";
    period.from = QStringLiteral("%1.%2").arg(beginYear, beginMonth);
    period.to = QStringLiteral("%1.%2").arg(endYear, endMonth);
    return period;
}

void TradeReportDlgCtrl::openWebProfit()
{
    if (isLocked())
        return;
    const Period period = profitPeriod(m_popupProfitBeginYear->currentText(), m_popupProfitBeginMonth->currentText(),
                                       m_popupProfitEndYear->currentText(), m_popupProfitEndMonth->currentText());
    if (period.refusal) {
        AlertDlgCtrl alert(text("TRS_Error_Title"), text(period.refusal));
        alert.showAlertWindow(this);
        return;
    }
    openOneTimePage(
        QStringLiteral("Corvane.TradeReport.WebProfit"), QStringLiteral("openWebProfit"),
        [period](WebService &service, NSCustomResult &result, const QString &tag) {
            return service.getOneTimeUrlPLReport(period.from, period.to, result, tag);
        },
        true);
}

// request runs on the worker, so it may use only its captured copies and its arguments, not the
// widgets. It returns the address and reports its outcome through the NSCustomResult reference.
void TradeReportDlgCtrl::openOneTimePage(
    const QString &queueName, const QString &step,
    std::function<OptionalText(WebService &, NSCustomResult &, const QString &)> request, bool locking)
{
    // openWebProfit() asks for the lock, the two other callers do not. The reply handler captures
    // the same flag, so it unlocks only what was locked here, and does so before updateGUI() can
    // show an alert.
    if (locking)
        lockWindowInput(m_btnClose);
    const QString tag = methodTag(kClassName, step);
    accountservice::call<UrlReply>(
        this, queueName,
        [request, tag](WebService &service) {
            UrlReply reply;
            reply.url = request(service, reply.result, tag);
            return reply;
        },
        [this, locking](const UrlReply &reply) {
            ++m_answersTaken;
            if (locking)
                unlockWindowInput(m_btnClose);
            m_customResult = reply.result;
            updateGUI(reply.url, reply.result);
        });
}

void TradeReportDlgCtrl::updateGUI(const OptionalText &url, const NSCustomResult &result)
{
    if (accountservice::outcomeOf(result) == Outcome::Refused) {
        showAlertWhenError(textOrEmpty(result.message));
        return;
    }
    // An outcome other than a refusal shows no message here: without an address nothing is opened
    // and the window stays as it is.
    if (url && !url->isEmpty())
        BrowserUrl::openOneTimeUrl(*url, this);
}

void TradeReportDlgCtrl::showAlertWhenError(const QString &message)
{
    AlertDlgCtrl alert(text("CM_DLG_WD_Error_Title"), message);
    centerWindowOnWindow(&alert, this);
    showModalWindowAboveParent(&alert, this);
}

// ---------------------------------------------------------------------------
// Pop-up rules

void TradeReportDlgCtrl::popupBalanceYearAction()
{
    const QString month = m_popupBalanceMonth->currentText();
    // Suppose it is March and month 11 of an earlier year is shown: choosing the current year
    // shortens the list to 01 to 03, 11 is no longer in it and 01 is selected. A month found in
    // the new list is kept.
    const QStringList &months = m_popupBalanceYear->currentText() == m_yearNow ? m_arrayMonthToNow : m_arrayMonth;
    fill(m_popupBalanceMonth, months, months.contains(month) ? month : QStringLiteral("01"));
}

void TradeReportDlgCtrl::popupProfitBeginYearAction()
{
    keepProfitPeriodInOrder(true);
}

void TradeReportDlgCtrl::popupProfitEndYearAction()
{
    keepProfitPeriodInOrder(false);
}

// Called after the user picks a year; beginMoved tells which end that was. When the begin year
// lies before the end year, any months are in order and nothing changes.
void TradeReportDlgCtrl::keepProfitPeriodInOrder(bool beginMoved)
{
    const int beginYear = m_popupProfitBeginYear->currentText().toInt();
    const int endYear = m_popupProfitEndYear->currentText().toInt();
    if (beginYear > endYear) {
        // The year moved past the other end carries its month along.
        QComboBox *fromYear = beginMoved ? m_popupProfitBeginYear : m_popupProfitEndYear;
        QComboBox *fromMonth = beginMoved ? m_popupProfitBeginMonth : m_popupProfitEndMonth;
        (beginMoved ? m_popupProfitEndYear : m_popupProfitBeginYear)->setCurrentIndex(fromYear->currentIndex());
        (beginMoved ? m_popupProfitEndMonth : m_popupProfitBeginMonth)->setCurrentIndex(fromMonth->currentIndex());
    } else if (beginYear == endYear
               && m_popupProfitEndMonth->currentIndex() < m_popupProfitBeginMonth->currentIndex()) {
        // With 2022.10 to 2023.03, moving the begin year to 2023 gives months 10 and 03, which are
        // swapped to make 2023.03 to 2023.10. The index is saved first because the next line
        // overwrites it.
        const int begin = m_popupProfitBeginMonth->currentIndex();
        m_popupProfitBeginMonth->setCurrentIndex(m_popupProfitEndMonth->currentIndex());
        m_popupProfitEndMonth->setCurrentIndex(begin);
    }
}
