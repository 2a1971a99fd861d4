// The trade reports against the local trading service, opened on 15 March
// 2025 (the service's clock pinned there): the pop-ups and the period of
// the statement as they start, the report days of the shown month marked,
// each report's one-time address asked for with its date and handed to
// the browser (never to the log), a period the statement refuses asked for
// nowhere, and the service's refusals told with their own message.
#include <QComboBox>
#include <QMutex>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "AccountTestSupport.h"
#include "WebService/ConnectionUtils.h"
#include "account/TradeReportDlgCtrl.h"
#include "core/LocalizedText.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/calendar/CalendarItemData.h"
#include "ui/calendar/CalendarView.h"
#include "ui/calendar/DateButton.h"

using namespace accounttest;

namespace {

const QString kDays = QStringLiteral("businessReportService/getBusinessReportDay");
const QString kTrade = QStringLiteral("oneTimeService/getOneTimeUrlTradeReport");
const QString kBalance = QStringLiteral("oneTimeService/getOneTimeUrlBSReport");
const QString kProfit = QStringLiteral("oneTimeService/getOneTimeUrlPLReport");

class TradeReportSimTest : public AccountSimTest<TradeReportSimTest>
{
protected:
    const char *pinnedClock() const override { return "2025.03.15.12.00.00"; }
    void SetUp() override
    {
        AccountSimTest::SetUp();
        if (HasFatalFailure())
            return;
        window = std::make_unique<TradeReportDlgCtrl>(QDate(2025, 3, 15));
        window->show();
        ASSERT_TRUE(waitFor([this] { return window->answersTaken() == 1 && !window->isLocked(); }));
    }
    void TearDown() override
    {
        if (window) {
            ASSERT_TRUE(waitFor([] { return accountservice::activeCount() == 0; }));
            window->close();
        }
        window.reset();
        AccountSimTest::TearDown();
    }
    // Clicks the day in the calendar (false when the grid does not show it).
    bool click(const QDate &day)
    {
        for (DateButton *button : window->calendarView()->dateButtons())
            if (button->data() && button->data()->date && button->data()->date->date() == day) {
                window->calendarView()->dateButtonPressed(button);
                return true;
            }
        return false;
    }
    static QStringList items(const QComboBox *popup)
    {
        QStringList out;
        for (int i = 0; i < popup->count(); ++i)
            out.append(popup->itemText(i));
        return out;
    }
    // Waits until the window has taken one more answer.
    bool answered(int before)
    {
        return waitFor([&] { return window->answersTaken() > before && !window->isLocked(); });
    }

    std::unique_ptr<TradeReportDlgCtrl> window;
};

} // namespace

TEST_F(TradeReportSimTest, OpensOnTheMonthAndYearOfTheLocalClockWithLastYearsStatement)
{
    EXPECT_EQ(window->yearNow(), QStringLiteral("2025"));
    EXPECT_EQ(window->monthNow(), QStringLiteral("03"));
    const QStringList years = items(window->popupBalanceYear());
    EXPECT_EQ(years.first(), QStringLiteral("2008"));
    EXPECT_EQ(years.last(), QStringLiteral("2025"));
    EXPECT_EQ(window->popupBalanceYear()->currentText(), QStringLiteral("2025"));
    EXPECT_EQ(items(window->popupBalanceMonth()), (QStringList{"01", "02", "03"}));
    EXPECT_EQ(window->popupBalanceMonth()->currentText(), QStringLiteral("03"));
    EXPECT_EQ(window->popupProfitBeginYear()->currentText(), QStringLiteral("2024"));
    EXPECT_EQ(window->popupProfitBeginMonth()->currentText(), QStringLiteral("01"));
    EXPECT_EQ(window->popupProfitEndYear()->currentText(), QStringLiteral("2024"));
    EXPECT_EQ(window->popupProfitEndMonth()->currentText(), QStringLiteral("12"));
    EXPECT_EQ(window->calendarView()->maximumDate()->date(), QDate(2025, 3, 31));
    EXPECT_EQ(window->calendarView()->minimumDate()->date(), QDate(2008, 1, 1));

    ASSERT_EQ(session.countOf(kDays), 1);
    EXPECT_EQ(session.requestsTo(kDays).at(0).value(QStringLiteral("reportDate")).toString(),
              QStringLiteral("2025.03"));
    // The weekdays before today have a report.
    QList<QDate> marked;
    for (const QDateTime &d : window->arrayImageDateTime())
        marked.append(d.date());
    EXPECT_EQ(marked.size(), 10);
    EXPECT_TRUE(marked.contains(QDate(2025, 3, 3)));
    EXPECT_FALSE(marked.contains(QDate(2025, 3, 1))) << "a Saturday";

    // The balance year back to this year: the months up to now, 01 when
    // the month chosen lies beyond them.
    window->popupBalanceYear()->setCurrentText(QStringLiteral("2024"));
    window->popupBalanceYearAction();
    EXPECT_EQ(items(window->popupBalanceMonth()).size(), 12);
    window->popupBalanceMonth()->setCurrentText(QStringLiteral("11"));
    window->popupBalanceYear()->setCurrentText(QStringLiteral("2025"));
    window->popupBalanceYearAction();
    EXPECT_EQ(items(window->popupBalanceMonth()), (QStringList{"01", "02", "03"}));
    EXPECT_EQ(window->popupBalanceMonth()->currentText(), QStringLiteral("01"));

    // The begin year moved past the end carries its month along.
    window->popupProfitBeginMonth()->setCurrentText(QStringLiteral("05"));
    window->popupProfitBeginYear()->setCurrentText(QStringLiteral("2025"));
    window->popupProfitBeginYearAction();
    EXPECT_EQ(window->popupProfitEndYear()->currentText(), QStringLiteral("2025"));
    EXPECT_EQ(window->popupProfitEndMonth()->currentText(), QStringLiteral("05"));
}

TEST_F(TradeReportSimTest, EachReportsAddressIsAskedForWithItsDatesAndOpenedUnlogged)
{
    // A marked day: its daily report.
    int before = window->answersTaken();
    ASSERT_TRUE(click(QDate(2025, 3, 3)));
    ASSERT_TRUE(answered(before));
    ASSERT_EQ(session.countOf(kTrade), 1);
    EXPECT_EQ(session.requestsTo(kTrade).at(0).value(QStringLiteral("date")).toString(), QStringLiteral("2025.03.03"));
    EXPECT_EQ(window->dateSelectedString(), QStringLiteral("2025.03.03"));
    // A day without one: nothing.
    ASSERT_TRUE(click(QDate(2025, 3, 1)));
    processMainEvents(50);
    EXPECT_EQ(session.countOf(kTrade), 1);

    // The balance report of the month chosen.
    window->popupBalanceYear()->setCurrentText(QStringLiteral("2024"));
    window->popupBalanceYearAction();
    window->popupBalanceMonth()->setCurrentText(QStringLiteral("11"));
    before = window->answersTaken();
    window->btnBalanceButton()->click();
    ASSERT_TRUE(answered(before));
    ASSERT_EQ(session.countOf(kBalance), 1);
    EXPECT_EQ(session.requestsTo(kBalance).at(0).value(QStringLiteral("month")).toString(), QStringLiteral("2024.11"));

    // The statement as it starts: the previous year.
    before = window->answersTaken();
    window->btnProfitButton()->click();
    ASSERT_TRUE(answered(before));
    ASSERT_EQ(session.countOf(kProfit), 1);
    const QJsonObject period = session.requestsTo(kProfit).at(0);
    EXPECT_EQ(period.value(QStringLiteral("from")).toString(), QStringLiteral("2024.01"));
    EXPECT_EQ(period.value(QStringLiteral("to")).toString(), QStringLiteral("2024.12"));

    const QList<QUrl> opened = browser.urls();
    ASSERT_EQ(opened.size(), 3);
    for (const QUrl &url : opened) {
        EXPECT_EQ(url.scheme(), QStringLiteral("https"));
        const QString token = QUrlQuery(url).queryItemValue(QStringLiteral("token"));
        ASSERT_FALSE(token.isEmpty());
        EXPECT_FALSE(logged().contains(token)) << "a one-time address never reaches the log";
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());

    // Thirteen months, or an end before the begin: refused here, asked for nowhere.
    window->popupProfitBeginYear()->setCurrentText(QStringLiteral("2023"));
    window->popupProfitBeginMonth()->setCurrentText(QStringLiteral("06"));
    window->popupProfitEndMonth()->setCurrentText(QStringLiteral("06"));
    window->btnProfitButton()->click();
    window->popupProfitBeginYear()->setCurrentText(QStringLiteral("2024"));
    window->popupProfitBeginMonth()->setCurrentText(QStringLiteral("07"));
    window->btnProfitButton()->click();
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes().at(0).message, localizedString(QStringLiteral("TRS_Error_Content_1")));
    EXPECT_EQ(boxes.boxes().at(1).message, localizedString(QStringLiteral("TRS_Error_Content")));
    EXPECT_EQ(boxes.boxes().at(1).title, localizedString(QStringLiteral("TRS_Error_Title")));
    EXPECT_EQ(session.countOf(kProfit), 1);
}

// No browser on the machine: a marked day and each report button say so in
// a box over the report window, which runs modally as the menu opens it.
TEST_F(TradeReportSimTest, WithoutABrowserEachReportSaysSoOverTheWindow)
{
    window->hide();
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    browser.setOpens(false);
    boxes.setHolding(true);
    const auto shownAlert = []() -> AlertDlgCtrl * {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *a = qobject_cast<AlertDlgCtrl *>(w); a && a->isVisible())
                return a;
        return nullptr;
    };
    const std::pair<const char *, std::function<void()>> asks[] = {
        {"a marked day", [&] { ASSERT_TRUE(click(QDate(2025, 3, 3))); }},
        {"the balance report", [&] { window->btnBalanceButton()->click(); }},
        {"the statement", [&] { window->btnProfitButton()->click(); }},
    };
    for (const auto &[name, ask] : asks) {
        SCOPED_TRACE(name);
        const int before = window->answersTaken();
        const qsizetype handed = browser.urls().size();
        ask();
        ASSERT_TRUE(answered(before));
        EXPECT_EQ(browser.urls().size(), handed + 1);
        ASSERT_TRUE(waitFor([&] { return shownAlert() != nullptr; }));
        AlertDlgCtrl *alert = shownAlert();
        EXPECT_EQ(alert->lcAlertMesage(), localizedString(QStringLiteral("BrowserUrl_NotOpened")));
        ASSERT_TRUE(alert->windowHandle());
        EXPECT_EQ(alert->windowHandle()->transientParent(), window->windowHandle()) << "over the report window";
        alert->actOk();
        ASSERT_TRUE(waitFor([&] { return shownAlert() == nullptr; }));
    }
    boxes.setHolding(false);
}

TEST_F(TradeReportSimTest, RefusalsAreToldWithTheirMessageAndACentralCodeClearsTheMarks)
{
    session.fault(kBalance, QStringLiteral("result"), QStringLiteral("WCDA_REPORT_0002"), 1,
                  QStringLiteral("no balance report"));
    int before = window->answersTaken();
    window->btnBalanceButton()->click();
    ASSERT_TRUE(answered(before));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().at(0).title, localizedString(QStringLiteral("CM_DLG_WD_Error_Title")));
    EXPECT_EQ(boxes.boxes().at(0).message, QStringLiteral("no balance report"));
    EXPECT_TRUE(browser.urls().isEmpty()) << "nothing opens";

    // The report days refused: the message, the marks as they were.
    const int marks = int(window->arrayImageDateTime().size());
    session.fault(kDays, QStringLiteral("result"), QStringLiteral("WCDA_REPORT_0001"), 1, QStringLiteral("no days"));
    before = window->answersTaken();
    window->calendarView()->moveCalendarToPreviousMonth();
    ASSERT_TRUE(answered(before));
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes().at(1).message, QStringLiteral("no days"));
    EXPECT_EQ(window->arrayImageDateTime().size(), marks);

    // A code the application reports itself: no box here, no marks.
    session.fault(kDays, QStringLiteral("result"), QStringLiteral("WCDA_COMMON_0003"));
    before = window->answersTaken();
    window->calendarView()->moveCalendarToPreviousMonth();
    ASSERT_TRUE(answered(before));
    EXPECT_EQ(boxes.boxes().size(), 2);
    EXPECT_TRUE(window->arrayImageDateTime().isEmpty());
    EXPECT_EQ(session.requestsTo(kDays).last().value(QStringLiteral("reportDate")).toString(),
              QStringLiteral("2025.01"));
    // Clicking any day then asks for nothing.
    EXPECT_TRUE(click(QDate(2025, 1, 6)));
    processMainEvents(50);
    EXPECT_EQ(session.countOf(kTrade), 0);
}
