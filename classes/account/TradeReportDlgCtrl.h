#pragma once
// The trade reports: the daily report of a day (a month calendar marks the
// days that have one), the monthly balance report of a month and the
// profit-and-loss statement of up to twelve whole months. The window shows
// no report itself: for each it asks the service for a one-time address
// and hands it to the browser (https only; the address never reaches the
// log). Opened by the menu (AccountWindows), run modally.
//
// The report days of the shown month are asked for whenever the calendar
// moves ("Corvane.TradeReportUpdatePDF_Icon"), and the statement's address
// on "Corvane.TradeReport.WebProfit"; the window ignores the mouse while
// either runs. The daily and balance addresses are asked for on workers of
// their own without locking it.
//
// GUI thread.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>

#include "WebService/NSCustomResult.h"
#include "account/AccountDialog.h"
#include "ui/calendar/CalendarDelegate.h"

class CalendarView;
class WebService;
class QComboBox;

class TradeReportDlgCtrl : public AccountDialog, public CalendarDelegate
{
    Q_OBJECT
public:
    // `today`: the local clock's date (tests give another).
    explicit TradeReportDlgCtrl(const QDate &today = QDate::currentDate(), QWidget *parent = nullptr);

    // ---- Actions ----
    void btnBalanceAction() { openWebBalace(); }
    void btnProfitAction() { openWebProfit(); }
    void btnClose() { closeWindow(); }
    void popupBalanceYearAction();
    void popupProfitBeginYearAction();
    void popupProfitEndYearAction();

    // ---- The calendar ----
    void finishChangeMonthOrYear(const QDateTime &monthShowing) override;
    void calendar(CalendarView *view, const QDateTime &didSelectDate) override;

    // The period of the statement: "yyyy.MM" of its begin and end, or the
    // key of the message that refuses it.
    struct Period
    {
        QString from;
        QString to;
        const char *refusal = nullptr;
    };
    static Period profitPeriod(const QString &beginYear, const QString &beginMonth, const QString &endYear,
                               const QString &endMonth);

    const QString &yearNow() const { return m_yearNow; }
    const QString &monthNow() const { return m_monthNow; }
    const QList<QDateTime> &arrayImageDateTime() const { return m_arrayImageDateTime; }
    const QString &dateSelectedString() const { return m_dateSelectedString; }
    const NSCustomResult &customResult() const { return m_customResult; }
    // A request that locks the window runs.
    bool isLocked() const;
    // Requests whose answer was taken (report days and addresses).
    int answersTaken() const { return m_answersTaken; }

    CalendarView *calendarView() const { return m_calendarView; }
    QComboBox *popupBalanceYear() const { return m_popupBalanceYear; }
    QComboBox *popupBalanceMonth() const { return m_popupBalanceMonth; }
    QComboBox *popupProfitBeginYear() const { return m_popupProfitBeginYear; }
    QComboBox *popupProfitBeginMonth() const { return m_popupProfitBeginMonth; }
    QComboBox *popupProfitEndYear() const { return m_popupProfitEndYear; }
    QComboBox *popupProfitEndMonth() const { return m_popupProfitEndMonth; }
    QPushButton *btnBalanceButton() const { return m_btnBalance; }
    QPushButton *btnProfitButton() const { return m_btnProfit; }
    QPushButton *btnCloseButton() const { return m_btnClose; }

protected:
    void windowDidLoad() override;

private:
    void colorAndLaguage();
    void openWebBalace();
    void openWebProfit();
    // Asks for a one-time address on a worker and opens it.
    void openOneTimePage(const QString &queueName, const QString &step,
                         std::function<OptionalText(WebService &, NSCustomResult &, const QString &)> request,
                         bool locking);
    void keepProfitPeriodInOrder(bool beginMoved);
    void updateGUI(const OptionalText &url, const NSCustomResult &result);
    void showAlertWhenError(const QString &message);
    static void fill(QComboBox *popup, const QStringList &items, const QString &selected);

    QDate m_today;
    QString m_yearNow;
    QString m_monthNow;
    QStringList m_arrayYear;
    QStringList m_arrayMonth;
    QStringList m_arrayMonthToNow;
    QList<QDateTime> m_arrayImageDateTime;
    QString m_dateSelectedString;
    QString m_monthAskedFor;
    NSCustomResult m_customResult;
    int m_answersTaken = 0;

    CalendarView *m_calendarView = nullptr;
    QComboBox *m_popupBalanceYear = nullptr;
    QComboBox *m_popupBalanceMonth = nullptr;
    QComboBox *m_popupProfitBeginYear = nullptr;
    QComboBox *m_popupProfitBeginMonth = nullptr;
    QComboBox *m_popupProfitEndYear = nullptr;
    QComboBox *m_popupProfitEndMonth = nullptr;
    QPushButton *m_btnBalance = nullptr;
    QPushButton *m_btnProfit = nullptr;
    QPushButton *m_btnClose = nullptr;
};
