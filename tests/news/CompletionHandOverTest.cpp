// The thread contract of a completion in the product's soft form: a reply
// that reaches a window on a worker, not through the hand-off to the GUI
// thread, is reported once and then handed there, so the window shows it
// and nothing of the window is touched on the worker.
#include <QStringList>
#include <gtest/gtest.h>
#include <thread>

#include "WebService/dto/HeadLineDtos.h"
#include "news/NewsMarqueeViewCtrl.h"
#include "platform/Assert.h"
#include "support/SoftAsserts.h"
#include "support/Wait.h"

namespace {

class SoftThreadContract : public ::testing::Test
{
protected:
    QStringList messages() const { return m_soft.messages(); }
    testsupport::SoftAssertScope m_soft;
};

} // namespace

TEST_F(SoftThreadContract, AReplyOnAWorkerIsReportedAndShownOnTheGuiThread)
{
    // No session: the ticker's own request ends without a reply.
    NewsMarqueeViewCtrl ticker;
    HeadLineDtos headline;
    headline.newsId = QStringLiteral("N1");
    headline.headLine = QStringLiteral("Yen firmer");

    std::thread worker([&] { ticker.responseNewsList({headline}); });
    worker.join();
    EXPECT_EQ(ticker.repliesTaken(), 0) << "the worker touched the ticker";
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("isMainThread")));

    ASSERT_TRUE(testsupport::waitFor([&] { return ticker.repliesTaken() == 1; }));
    ASSERT_EQ(ticker.arrayTempNewsList().size(), 1);
    EXPECT_EQ(ticker.arrayTempNewsList().constFirst().headLine.value_or(QString()), QStringLiteral("Yen firmer"));
}
