// The notices window against the local trading service: the two lists,
// selecting a notice asks its content (general or personal) and clears the
// other list's selection; the service's HTML shows without its script and
// without loading anything; only http(s) links reach the browser.
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "NewsTestSupport.h"
#include "WebService/dto/TableResultConditionDto.h"
#include "news/NotificationCtrl.h"
#include "news/SafeHtmlView.h"

namespace {

using newstest::NewsSession;
using newstest::RecordingBrowser;

// Runs the notices window against a session on the simulated service. SetUp starts the session and
// fetches the general and the personal list, and deps() hands both to the window as callbacks, so
// a test can compare what the window shows with the very records it was given. A test then selects
// a row, waits until detailRepliesShown reaches the next count, and reads the window, the requests
// the service received and the addresses the browser recorded. The layout test at the end needs
// neither session nor window.
class NoticesSimTest : public SimSuiteTest<NoticesSimTest>
{
public:
    static QStringList simArguments() { return {QStringLiteral("--tick-ms"), QStringLiteral("0")}; }

protected:
    void SetUp() override
    {
        SimSuiteTest::SetUp();
        // A fatal assertion leaves only the function it stands in, so the base SetUp returns here
        // even after failing. Without this check *sim could be dereferenced with no service behind
        // it.
        if (HasFatalFailure())
            return;
        QString why;
        ASSERT_TRUE(session.start(*sim, &why)) << why.toStdString();
        // One call serves both lists and only the customer flag differs: the first pass fills
        // general, the second personal. Paging and error are new in each pass, so nothing carries
        // over.
        for (bool customer : {false, true}) {
            TableResultConditionDto paging;
            NSCustomResult e;
            const auto list = runOnWorker([&] {
                return session.client->searchInformation(QString(), QString(), QStringLiteral("100"),
                                                         QStringLiteral("1"), paging, e, customer, QString());
            });
            // A list that did not arrive ends SetUp before it is dereferenced, and GoogleTest then
            // skips the test body.
            ASSERT_TRUE(list);
            (customer ? personal : general) = *list;
        }
    }
    // GoogleTest calls this after a failed SetUp too, so stop() also runs for a session that never
    // started.
    void TearDown() override { session.stop(); }

    // The callbacks hold this and read the lists when called, so the window must not outlive the
    // fixture. Each test keeps its window as a local, which is gone before TearDown.
    NotificationCtrl::Dependencies deps()
    {
        NotificationCtrl::Dependencies d;
        d.notificationList = [this] { return general; };
        d.notificationListCustomer = [this] { return personal; };
        d.customerName = [] { return QStringLiteral("Demo Taro"); };
        return d;
    }
    // Gives the index of the first record with this id, or -1. The tests use the index as the
    // table row too, which holds as long as the table keeps the list's order.
    static int rowOf(const QList<InformationDtos> &list, const QString &id)
    {
        for (int i = 0; i < list.size(); ++i)
            if (list.at(i).informationId == id)
                return i;
        return -1;
    }

    NewsSession session;
    RecordingBrowser browser;
    QList<InformationDtos> general;
    QList<InformationDtos> personal;
};

TEST_F(NoticesSimTest, ANoticeShowsWithoutItsScriptAndOnlyWebLinksReachTheBrowser)
{
    NotificationCtrl window(deps());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.infoTable()->rowCount(), general.size());
    EXPECT_EQ(window.customerInfoTable()->rowCount(), personal.size());
    EXPECT_TRUE(window.personalNotiLabel()->text().startsWith(QStringLiteral("Demo Taro")));
    const int row = rowOf(general, QStringLiteral("N2001"));
    // With -1 the selection would pick nothing and general.at(row) further down would be out of
    // range, so the test ends here.
    ASSERT_GE(row, 0);
    window.infoTable()->selectRow(row);
    // The content is asked for asynchronously. The count of replies shown tells that this one has
    // arrived and is on display, which the checks below rely on.
    ASSERT_TRUE(testsupport::waitFor([&] { return window.detailRepliesShown() == 1; }));
    const auto requests = session.requestsTo(QStringLiteral("informationDetailService/getInformationDetail"));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.constFirst().value(QStringLiteral("informationId")).toString(), QStringLiteral("N2001"));
    EXPECT_EQ(window.newsDetailTxtView()->toPlainText(), general.at(row).headLine);
    SafeHtmlView *content = window.newsDetailWebView();
    const QString shown = content->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("メンテナンス"))) << shown.toStdString();
    // The script neither ran nor shows as text.
    EXPECT_FALSE(shown.contains(QStringLiteral("script ran")));
    // The plain text could lack the script while the document still carried it, so the markup is
    // searched as well.
    EXPECT_FALSE(content->toHtml().contains(QStringLiteral("document.title")));
    // Nothing in the notice loads: not its image, not a file.
    EXPECT_FALSE(
        content->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("https://www.example.com/tracker.png")))
            .isValid());
    EXPECT_FALSE(
        content->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("file:///etc/passwd"))).isValid());
    // Links: javascript: and file: are ignored; https goes to the browser and the notice stays.
    const QString before = content->toHtml();
    // Emitting the signal stands in for a click and reaches the view's own handling of links,
    // without needing a link to each of these addresses in the notice.
    emit content->anchorClicked(QUrl(QStringLiteral("javascript:alert(1)")));
    emit content->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    EXPECT_TRUE(browser.urls().isEmpty());
    emit content->anchorClicked(QUrl(QStringLiteral("https://www.example.com/maintenance")));
    ASSERT_EQ(browser.urls().size(), 1);
    EXPECT_EQ(browser.urls().constFirst(), QUrl(QStringLiteral("https://www.example.com/maintenance")));
    // Equal markup before and after shows that the view did not follow the link itself and replace
    // the notice.
    EXPECT_EQ(content->toHtml(), before);
    // Traced: a stays, b goes with its script despite the capitals, the attribute and the space in
    // the closing tag, c stays, d goes with its style, e stays, and f goes because an unclosed
    // script runs to the end. That leaves "ace".
    EXPECT_TRUE(SafeHtmlView::withoutScripts(QStringLiteral("a<SCRIPT type=x>b</script >c<style>d</style>e<script>f"))
                == QStringLiteral("ace"));
}

TEST_F(NoticesSimTest, SelectingInOneListClearsTheOtherAndAsksItsOwnService)
{
    NotificationCtrl window(deps());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.infoTable()->selectRow(0);
    ASSERT_TRUE(testsupport::waitFor([&] { return window.detailRepliesShown() == 1; }));
    window.customerInfoTable()->selectRow(1);
    // The count runs on over the window's life, so the second selection is awaited as 2, not as 1
    // again.
    ASSERT_TRUE(testsupport::waitFor([&] { return window.detailRepliesShown() == 2; }));
    EXPECT_TRUE(window.infoTable()->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(window.newsDetailTxtView()->toPlainText(), personal.at(1).headLine);
    const auto customer = session.requestsTo(QStringLiteral("customerInformationDetailService/getInformationDetail"));
    ASSERT_EQ(customer.size(), 1);
    EXPECT_EQ(customer.constFirst().value(QStringLiteral("informationId")).toString(), personal.at(1).informationId);
    // A refusal keeps the headline and empties the content.
    session.fault(QStringLiteral("informationDetailService/getInformationDetail"), QStringLiteral("result"),
                  QStringLiteral("WCDA_INFORMATION_0001"));
    // The fault set just above is on the general service, hence a row of the general list. A
    // refused reply counts as shown too, which is why the wait is for 3.
    window.infoTable()->selectRow(2);
    ASSERT_TRUE(testsupport::waitFor([&] { return window.detailRepliesShown() == 3; }));
    // The headline comes from the list record and not from the reply, so it is there even when the
    // content is refused.
    EXPECT_EQ(window.newsDetailTxtView()->toPlainText(), general.at(2).headLine);
    EXPECT_TRUE(window.newsDetailWebView()->toPlainText().trimmed().isEmpty());
    // Return closes the window.
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
}

// The expected heights fit 16 plus 14 for each whole 398 in the width: 397 holds none and gives
// 16, 398 holds one and gives 30, 800 holds two (796) and gives 44.
TEST(NoticeLayout, HeadlineAreaGrowsByLinesOf398Points)
{
    EXPECT_EQ(NotificationCtrl::headlineHeightForWidth(397), 16);
    EXPECT_EQ(NotificationCtrl::headlineHeightForWidth(398), 30);
    EXPECT_EQ(NotificationCtrl::headlineHeightForWidth(800), 44);
}

} // namespace
