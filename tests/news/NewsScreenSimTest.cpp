// The news screen and the ticker against the local trading service (250
// headlines of five vendors): what the screen asks for each vendor choice
// (the all-vendors order, never NV24), the page choices and paging, a day
// without news, a refusal, the article below the list fetched once; the
// ticker's request, its items and their rotation on a fixed clock, a click
// that opens the article window, its steps on the main window's strip, and
// the session's end overtaking the area's own workers before they ask.
#include <QComboBox>
#include <QDateEdit>
#include <QJsonArray>
#include <QLabel>
#include <QPaintEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>

#include "NewsTestSupport.h"
#include "news/NewsDetailWinCtrl.h"
#include "core/Utils.h"
#include "news/NewsListViewCtr.h"
#include "news/NewsMarqueeViewCtrl.h"
#include "core/LocalizedText.h"
#include "news/NewsVendors.h"
#include "platform/MainThread.h"
#include "session/AppSession.h"
#include "support/MouseWheel.h"
#include "support/RequestGate.h"
#include "support/Wait.h"
#include "ui/kit/WheelFocusRule.h"
#include "ui/widgets/CustomColorsNSView.h"

namespace {

using newstest::NewsSession;

const QString kSearch = QStringLiteral("newsSearchService/searchNewsRequiredVendorId");
const QString kDetail = QStringLiteral("newsDetailService/getNewsDetail");

QJsonObject condition(const QJsonObject &body)
{
    return body.value(QStringLiteral("headLineSearchConditionDto")).toObject();
}
QStringList vendorIds(const QJsonObject &body)
{
    QStringList out;
    for (const QJsonValue &v : condition(body).value(QStringLiteral("vendorIds")).toArray())
        out.append(v.toString());
    return out;
}

class NewsScreenSimTest : public SimSuiteTest<NewsScreenSimTest>
{
public:
    static QStringList simArguments()
    {
        return {QStringLiteral("--tick-ms"), QStringLiteral("0"), QStringLiteral("--news-count"),
                QStringLiteral("250")};
    }

protected:
    void SetUp() override
    {
        SimSuiteTest::SetUp();
        if (HasFatalFailure())
            return;
        QString why;
        ASSERT_TRUE(session.start(*sim, &why)) << why.toStdString();
    }
    void TearDown() override { session.stop(); }

    NewsSession session;
    newstest::BoxWatcher boxes;
};

TEST_F(NewsScreenSimTest, VendorChoicePagingAndAnEmptyDayAsTheServiceIsAsked)
{
    NewsListViewCtr screen;
    screen.resize(700, 500);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    ASSERT_TRUE(testsupport::waitFor([&] { return screen.loadsCompleted() == 1; }));
    EXPECT_TRUE(screen.isTimerRunning());
    // The day to search by is the service's, whatever the machine's zone.
    const OptionalDate serverNow = dateFromServerText(session.client->serverDateTime());
    ASSERT_TRUE(serverNow);
    EXPECT_EQ(screen.datePicker()->date(), serverNow->date());
    EXPECT_EQ(screen.datePicker()->maximumDate(), serverNow->date());
    auto asked = session.requestsTo(kSearch);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(vendorIds(asked.constLast()), (QStringList{"1", "7", "8", "2"}));
    const QJsonObject c = condition(asked.constLast());
    EXPECT_EQ(c.value(QStringLiteral("deliveryDateFrom")).toString(), QString());
    EXPECT_EQ(c.value(QStringLiteral("deliveryDateTo")).toString(), QString());
    const QJsonObject paging = c.value(QStringLiteral("tableResultConditionDto")).toObject();
    EXPECT_EQ(paging.value(QStringLiteral("pageRowSize")).toString(), QStringLiteral("100"));
    EXPECT_EQ(paging.value(QStringLiteral("pageIndex")).toString(), QStringLiteral("1"));
    // 250 headlines, of which NV24's 41 are not asked: 209 in three pages.
    ASSERT_EQ(screen.models().size(), 100);
    EXPECT_EQ(screen.idTableView()->rowCount(), 100);
    ASSERT_EQ(screen.popupQuantity()->count(), 3);
    EXPECT_TRUE(screen.popupQuantity()->itemText(2).startsWith(QStringLiteral("201") + localizedString(QStringLiteral("NW_Quantity_RangeSign")) + QStringLiteral("209")));
    for (const HeadLineDtos &row : screen.models())
        EXPECT_NE(row.vendorId, QStringLiteral("6"));
    // Dates as the list shows them.
    EXPECT_EQ(screen.models().constFirst().announceDate->size(), 17);

    // The third page.
    screen.quantitySelected(2);
    ASSERT_TRUE(testsupport::waitFor([&] { return screen.loadsCompleted() == 2; }));
    asked = session.requestsTo(kSearch);
    EXPECT_EQ(condition(asked.constLast())
                  .value(QStringLiteral("tableResultConditionDto"))
                  .toObject()
                  .value(QStringLiteral("pageIndex"))
                  .toString(),
              QStringLiteral("3"));
    EXPECT_EQ(screen.models().size(), 9);
    EXPECT_EQ(screen.popupQuantity()->currentIndex(), 2);

    // Two vendors, in the order chosen; the choice applies to the next load.
    screen.didSelectedDistributions({newsvendors::ratewire(), newsvendors::halvern()});
    EXPECT_EQ(screen.buttonEditDistribution()->text(), QStringLiteral("ratewire, Halvern"));
    EXPECT_EQ(session.requestsTo(kSearch).size(), 2);
    screen.searchBtnClicked();
    ASSERT_TRUE(testsupport::waitFor([&] { return screen.loadsCompleted() == 3; }));
    EXPECT_EQ(vendorIds(session.requestsTo(kSearch).constLast()), (QStringList{"7", "1"}));
    for (const HeadLineDtos &row : screen.models())
        EXPECT_TRUE(row.vendorId == QStringLiteral("7") || row.vendorId == QStringLiteral("1"));

    // A day of long ago: the day's limits, no rows, one disabled page item.
    screen.dateSpecificCheck(true);
    EXPECT_FALSE(screen.isTimerRunning());
    screen.datePicker()->setDate(QDate(2000, 1, 5));
    screen.searchBtnClicked();
    ASSERT_TRUE(testsupport::waitFor([&] { return screen.loadsCompleted() == 4; }));
    const QJsonObject day = condition(session.requestsTo(kSearch).constLast());
    EXPECT_EQ(day.value(QStringLiteral("deliveryDateFrom")).toString(), QStringLiteral("2000.01.05.00.00.00"));
    EXPECT_EQ(day.value(QStringLiteral("deliveryDateTo")).toString(), QStringLiteral("2000.01.05.23.59.59"));
    EXPECT_TRUE(screen.models().isEmpty());
    EXPECT_EQ(screen.idTableView()->rowCount(), 0);
    ASSERT_EQ(screen.popupQuantity()->count(), 1);
    EXPECT_TRUE(screen.popupQuantity()->itemText(0).startsWith(u'0'));
    EXPECT_FALSE(screen.popupQuantity()->isEnabled());
    EXPECT_TRUE(boxes.boxes().isEmpty());

    // Back to auto update: it searches at once and the timer runs again.
    screen.autoUpdateCheck(true);
    EXPECT_TRUE(screen.isTimerRunning());
    ASSERT_TRUE(testsupport::waitFor([&] { return screen.loadsCompleted() == 5; }));
    EXPECT_FALSE(screen.models().isEmpty());
    screen.closeScreen();
}

// The wheel turned over the day to search by, never clicked, leaves it: the
// next search asks for the day shown. With the focus the wheel steps it.
TEST_F(NewsScreenSimTest, TheWheelChangesTheDayToSearchByOnlyWithTheFocus)
{
    const WheelFocusRule rule;
    NewsListViewCtr screen;
    screen.resize(700, 500);
    screen.show();
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    ASSERT_TRUE(testsupport::waitFor([&] { return screen.loadsCompleted() == 1; }));
    screen.dateSpecificCheck(true);
    QDateEdit *day = screen.datePicker();
    ASSERT_TRUE(day->isEnabled());
    day->setDate(QDate(2020, 6, 15));
    screen.setFocus();
    ASSERT_FALSE(day->hasFocus());

    testsupport::turnWheel(day, -3);
    EXPECT_EQ(day->date(), QDate(2020, 6, 15));
    EXPECT_FALSE(day->hasFocus()) << "the wheel gives no focus";
    screen.searchBtnClicked();
    ASSERT_TRUE(testsupport::waitFor([&] { return screen.loadsCompleted() == 2; }));
    const QJsonObject asked = condition(session.requestsTo(kSearch).constLast());
    EXPECT_EQ(asked.value(QStringLiteral("deliveryDateFrom")).toString(), QStringLiteral("2020.06.15.00.00.00"));

    day->setFocus(Qt::TabFocusReason);
    testsupport::turnWheel(day, -3);
    EXPECT_EQ(day->date(), QDate(2017, 6, 15)) << "the year, the field's first part, steps";
    screen.closeScreen();
}

TEST_F(NewsScreenSimTest, ARefusalIsShownAndTheArticleIsFetchedOnce)
{
    NewsListViewCtr screen;
    screen.resize(700, 500);
    screen.show();
    ASSERT_TRUE(testsupport::waitFor([&] { return screen.loadsCompleted() == 1; }))
        << screen.loadsCompleted() << " searching " << screen.isSearching() << " asked "
        << session.requestsTo(kSearch).size();
    ASSERT_FALSE(screen.models().isEmpty());
    screen.idTableView()->selectRow(0);
    ASSERT_TRUE(testsupport::waitFor([&] { return screen.articlesShown() == 1; }));
    const QString headLine = textOrEmpty(screen.models().constFirst().headLine);
    EXPECT_TRUE(screen.newsDetailTxtView()->toPlainText().startsWith(headLine));
    screen.idTableView()->selectRow(1);
    ASSERT_TRUE(testsupport::waitFor([&] { return screen.articlesShown() == 2; }));
    screen.idTableView()->selectRow(0);
    ASSERT_TRUE(testsupport::waitFor([&] { return screen.articlesShown() == 3; }));
    // The first article came from the cache.
    EXPECT_EQ(session.requestsTo(kDetail).size(), 2);

    // The timer's quiet load keeps the selected headline selected.
    screen.getNewsList();
    ASSERT_TRUE(testsupport::waitFor([&] { return screen.loadsCompleted() == 2; }));
    ASSERT_FALSE(screen.idTableView()->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(screen.idTableView()->selectionModel()->selectedRows().constFirst().row(), 0);

    session.fault(kSearch, QStringLiteral("result"), QStringLiteral("WCDA_NEWS_0002"), 1, 0,
                  QStringLiteral("News is resting"));
    screen.searchBtnClicked();
    ASSERT_TRUE(testsupport::waitFor([&] { return screen.loadsCompleted() == 3 && !boxes.boxes().isEmpty(); }));
    EXPECT_EQ(boxes.boxes().constLast().message, QStringLiteral("News is resting"));
    EXPECT_TRUE(screen.models().isEmpty());
    EXPECT_TRUE(screen.searchBtn()->isEnabled());
    screen.closeScreen();
}

// The session ends while each worker of the area's own (the list's
// refresh, the ticker's headlines, the article window's article) is about
// to ask, held where it takes the service client: the end cuts them short
// and returns only once each has asked (refused unsent), so that none goes
// on with the client the session is about to take away.
TEST_F(NewsScreenSimTest, TheSessionsEndWaitsForTheWorkersAboutToAsk)
{
    struct HeldServices : testsupport::TestServices
    {
        WebService *service() override
        {
            if (held && !platform::isMainThread())
                gate.hold();
            return client;
        }
        std::atomic<bool> held{false};
        testsupport::RequestGate gate;
    } services;
    services.client = session.client.get();
    setSessionServices(nullptr);
    setSessionServices(&services);
    const auto restore = qScopeGuard([this, &services] {
        services.gate.open();
        setSessionServices(nullptr);
        setSessionServices(&session.services);
    });
    LogRecorder log;

    NewsListViewCtr screen;
    screen.show();
    ASSERT_TRUE(testsupport::waitFor([&] { return screen.loadsCompleted() == 1; }));
    services.held = true;
    screen.getNewsList();
    NewsMarqueeViewCtrl ticker;
    NewsDetailWinCtrl article;
    article.updateHeadLineDto(screen.models().constFirst());
    ASSERT_TRUE(testsupport::waitFor([&] { return services.gate.held() == 3; }));

    AppSession::endRequestsOf(*session.client);
    EXPECT_EQ(services.gate.passed(), 3) << "the session's end returned while a worker was still to ask";
    const auto notSent = [&log](const QString &path) {
        const QList<LogEntry> entries = log.withPrefix(QStringLiteral("Pull not sent: "));
        return std::count_if(entries.cbegin(), entries.cend(), [&](const LogEntry &e) { return e.text.contains(path); });
    };
    EXPECT_EQ(notSent(kSearch), 2);
    EXPECT_EQ(notSent(kDetail), 1);
    // Let go, the workers the end left behind ask and end before the windows go.
    services.gate.open();
    ASSERT_TRUE(testsupport::waitFor([&] { return notSent(kSearch) == 2 && notSent(kDetail) == 1; }));
}

TEST_F(NewsScreenSimTest, TheTickerRotatesTheFiveLatestAndOpensTheClickedOne)
{
    NewsMarqueeViewCtrl ticker;
    ticker.resize(1000, NewsMarqueeViewCtrl::kStripHeight);
    ticker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ticker));
    ASSERT_TRUE(testsupport::waitFor([&] { return ticker.repliesTaken() >= 1; }));
    const auto asked = session.requestsTo(kSearch);
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(vendorIds(asked.constFirst()), (QStringList{"1", "7", "8", "2"}));
    EXPECT_EQ(condition(asked.constFirst())
                  .value(QStringLiteral("tableResultConditionDto"))
                  .toObject()
                  .value(QStringLiteral("pageRowSize"))
                  .toString(),
              QStringLiteral("5"));
    ASSERT_EQ(ticker.arrayTempNewsList().size(), 5);
    EXPECT_FALSE(ticker.isAnimationStarted());
    EXPECT_TRUE(ticker.arrayButtons().isEmpty());

    ticker.runAnimation(true);
    ASSERT_EQ(ticker.arrayButtons().size(), 5);
    // Every time and headline whole, within the strip's height (the
    // items scroll, so each text is measured against its own part).
    const QFontMetrics metrics(ticker.itemFont());
    EXPECT_LE(metrics.height(), NewsMarqueeViewCtrl::kStripHeight);
    for (const NewsMarqueeViewCtrl::Item &item : ticker.arrayButtons()) {
        EXPECT_FALSE(item.time.isEmpty());
        EXPECT_FALSE(item.headLine.isEmpty());
        EXPECT_LE(metrics.horizontalAdvance(item.time), item.timeWidth) << item.time.toStdString();
        EXPECT_LE(metrics.horizontalAdvance(item.headLine), item.frame.width() - item.timeWidth)
            << item.headLine.toStdString();
        EXPECT_EQ(item.frame.height(), NewsMarqueeViewCtrl::kStripHeight);
    }
    double content = 0;
    for (int i = 0; i < 5; ++i) {
        const QRect item = ticker.arrayButtons().at(i).frame;
        if (i > 0) {
            const QRect previous = ticker.arrayButtons().at(i - 1).frame;
            EXPECT_EQ(item.x(), previous.x() + previous.width() + 20) << i;
        }
        content += item.width() + 30;
    }
    EXPECT_DOUBLE_EQ(ticker.newsContentWidth(), content);
    TickerPass *pass = ticker.animation();
    const int seconds = NewsMarqueeViewCtrl::passDurationSeconds(content, 1000);
    EXPECT_EQ(pass->duration(), seconds * 1000);
    // On a fixed clock: the strip enters at the right edge and leaves at the left.
    pass->pause();
    pass->setCurrentTime(0);
    EXPECT_EQ(ticker.contentX(), 1000);
    pass->setCurrentTime(pass->duration() / 2);
    EXPECT_NEAR(ticker.contentX(), 1000 - (1000 + content) / 2, 1.5);
    // A click on the second item (in strip coordinates) opens its article.
    const QRect second = ticker.arrayButtons().at(1).frame;
    const int x = ticker.contentX() + second.x() + second.width() / 2;
    ASSERT_GT(x, 0);
    ASSERT_LT(x, 1000);
    QTest::mouseClick(&ticker, Qt::LeftButton, {}, QPoint(x, 10));
    ASSERT_TRUE(ticker.newsDetailCtrl());
    NewsDetailWinCtrl *article = ticker.newsDetailCtrl();
    EXPECT_EQ(article->headLineDto().newsId, ticker.arrayNewsList().at(1).newsId);
    ASSERT_TRUE(testsupport::waitFor([&] { return article->articlesShown() == 1; }));
    EXPECT_TRUE(article->newsDetailsTextView()->toPlainText().contains(QString(24, QChar(0x2212))));
    // A click in the gap after the first item opens nothing new.
    const QRect first = ticker.arrayButtons().at(0).frame;
    EXPECT_EQ(ticker.getIndexFromOrigin(first.x() + first.width() + 10), -1);
    EXPECT_EQ(ticker.getIndexFromOrigin(first.x() + first.width()), 0);
    EXPECT_EQ(ticker.getIndexFromOrigin(second.x()), 1);
    // Closing remembers the frame.
    article->close();
    EXPECT_FALSE(NewsDetailsSetting::getNewsDetailsSetting()->frame.isEmpty());
    NewsDetailsSetting::reset();
    // Hidden, the ticker is woken by nothing but the pass's end; shown, it
    // steps again.
    ticker.hide();
    EXPECT_FALSE(pass->isStepping());
    ticker.show();
    EXPECT_TRUE(pass->isStepping());
    ticker.cancelUpdate();
    EXPECT_TRUE(ticker.arrayButtons().isEmpty());
}

TEST(NewsTicker, APassLastsTheTruncatedDistanceAtFiftyPointsASecond)
{
    EXPECT_EQ(NewsMarqueeViewCtrl::passDurationSeconds(1500, 1000), 50);
    EXPECT_EQ(NewsMarqueeViewCtrl::passDurationSeconds(1520, 1000), 50);
    EXPECT_EQ(NewsMarqueeViewCtrl::passDurationSeconds(1549, 1000), 50);
    EXPECT_EQ(NewsMarqueeViewCtrl::passDurationSeconds(1550, 1000), 51);
}

} // namespace

namespace {
// The paint events the watched widgets were sent.
struct PaintedInStrip : QObject
{
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

// On a strip of one colour (the main window's) a step of the ticker is drawn
// within the step and with no paint event: the strip beneath is not drawn
// again, no further round of the event loop is needed for it, and what the
// window shows at once is what drawing it afresh shows. (On X the ticker
// moves windows of its own instead: NewsTickerUnderXTest.)
TEST_F(NewsScreenSimTest, OnAStripOfOneColourATickerStepIsDrawnWithinTheStep)
{
    CustomColorsNSView strip;
    strip.fillColor = QColor(0x16, 0x22, 0x34);
    strip.enabledFillColor = true;
    strip.resize(900, NewsMarqueeViewCtrl::kStripHeight);
    auto *ticker = new NewsMarqueeViewCtrl(&strip);
    ticker->setSurfaceUsed(false);
    ticker->setGeometry(strip.rect());
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    ASSERT_TRUE(testsupport::waitFor([&] { return !ticker->arrayTempNewsList().isEmpty(); }));
    ticker->runAnimation(true);
    TickerPass *pass = ticker->animation();
    pass->pause();
    pass->setCurrentTime(pass->duration() / 3);
    QCoreApplication::processEvents();
    ASSERT_TRUE(ticker->testAttribute(Qt::WA_OpaquePaintEvent));

    PaintedInStrip painted;
    strip.installEventFilter(&painted);
    ticker->installEventFilter(&painted);
    const int before = ticker->contentX();
    const int drawn = ticker->stepsPaintedInWindow();
    // 50 points a second: 100 ms moves the headlines 5 points to the left.
    pass->setCurrentTime(pass->currentTime() + 100);
    const int dx = before - ticker->contentX();
    ASSERT_GE(dx, 4);
    ASSERT_LE(dx, 6);
    // Shown before the step returned, without a paint event.
    EXPECT_EQ(painted.paints, 0);
    EXPECT_EQ(ticker->stepsPaintedInWindow(), drawn + 1);
    const QImage atOnce = strip.screen()->grabWindow(strip.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    // Nothing left for the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(painted.paints, 0);
    strip.removeEventFilter(&painted);
    ticker->removeEventFilter(&painted);
    EXPECT_TRUE(atOnce == strip.grab().toImage().convertToFormat(QImage::Format_RGB32));
    const int made = ticker->picturesMade();

    // The window's pixels after the steps, against the strip drawn afresh.
    for (int step = 0; step < 10; ++step) {
        pass->setCurrentTime(pass->currentTime() + 37);
        QCoreApplication::processEvents();
    }
    const QImage shown = strip.screen()->grabWindow(strip.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage afresh = strip.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), afresh.size());
    EXPECT_TRUE(shown == afresh);
    EXPECT_EQ(ticker->picturesMade(), made);
    ticker->cancelUpdate();
}
