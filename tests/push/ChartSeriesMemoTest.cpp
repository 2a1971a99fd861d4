// The chart series the push calculation keeps between rates: a pair's
// series are looked up again whenever the feed's change count moves or
// another feed is installed, a feed that does not count is asked every
// time, the memo answers as the feed itself does, and a pushed rate reaches
// a series stored after earlier rates of its pair found none.
#include <gtest/gtest.h>
#include <mutex>
#include "calculation/Calculation.h"
#include "push/chart/ChartFeed.h"
#include "push/memos/ChartSeriesMemo.h"

namespace {

class FakeFeed final : public ChartFeed
{
public:
    explicit FakeFeed(bool counts)
        : m_counts(counts)
    {
    }

    QList<ChartPocket> chartDataPocketsWithSymbolCode(const QString &symbolCode) const override
    {
        std::lock_guard lock(m_mutex);
        ++lookups;
        return m_pockets.value(symbolCode);
    }
    std::optional<quint64> seriesChanges() const override
    {
        if (!m_counts)
            return std::nullopt;
        std::lock_guard lock(m_mutex);
        return m_changes;
    }
    void processingRate(const ChartRateRow &rate, QList<CandleData> &, platform::LockObject &, const QString &,
                        const QString &) override
    {
        folded.append(*rate->bidRate);
    }
    void processingCachedRate(const QList<ChartRateRow> &, QList<CandleData> &, platform::LockObject &, const QString &,
                              const QString &) override
    {
    }

    // A series (with one bar, so that rates are folded into it) for the code.
    std::shared_ptr<ChartSavedData> store(const QString &code)
    {
        auto series = std::make_shared<ChartSavedData>();
        series->dataArrayChart.append(CandleData(1, 1, 1, 1, 0));
        std::lock_guard lock(m_mutex);
        m_pockets[code].append(
            ChartPocket{QStringLiteral("2"), QStringLiteral("5"), code + QStringLiteral(" 2 5"), series});
        ++m_changes;
        return series;
    }

    mutable int lookups = 0;
    QStringList folded;

private:
    const bool m_counts;
    mutable std::mutex m_mutex;
    QHash<QString, QList<ChartPocket>> m_pockets;
    quint64 m_changes = 0;
};

// Asked n times for the codes in turn (each at its place in the list when
// placed, as the chart step gives a rate's slot): the lookups the feed saw.
int lookupsFor(calc::ChartSeriesMemo &memo, FakeFeed &feed, const QStringList &codes, int n, bool placed)
{
    const int before = feed.lookups;
    for (int i = 0; i < n; ++i)
        for (qsizetype c = 0; c < codes.size(); ++c)
            memo.series(feed, codes[c], placed ? c : -1);
    return feed.lookups - before;
}

TEST(ChartSeriesMemo, LooksAgainOnlyWhenTheFeedChangesOrIsAnother)
{
    for (const bool placed : {false, true}) {
        SCOPED_TRACE(placed);
        const qsizetype two = placed ? 1 : -1; // the place of "2"
        const QStringList codes{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("12"),
                                QStringLiteral("1234567")};
        FakeFeed feed(true);
        calc::ChartSeriesMemo memo;
        EXPECT_EQ(lookupsFor(memo, feed, codes, 5, placed), codes.size());
        EXPECT_TRUE(memo.series(feed, QStringLiteral("2"), two).isEmpty());

        // A series stored: every code is looked up again once, and the pair's
        // series is the new one.
        const auto stored = feed.store(QStringLiteral("2"));
        EXPECT_EQ(lookupsFor(memo, feed, codes, 5, placed), codes.size());
        ASSERT_EQ(memo.series(feed, QStringLiteral("2"), two).size(), 1);
        EXPECT_EQ(memo.series(feed, QStringLiteral("2"), two).first().savedData, stored);
        // A code equal to one kept, held in another text, is the same code.
        EXPECT_EQ(memo.series(feed, QString::fromLatin1("2"), two).size(), 1);
        EXPECT_EQ(lookupsFor(memo, feed, codes, 1, placed), 0);

        // Another feed, counting from zero too: its own series.
        FakeFeed other(true);
        EXPECT_TRUE(memo.series(other, QStringLiteral("2"), two).isEmpty());
        EXPECT_EQ(other.lookups, 1);
        // The same feed installed again is looked up again.
        ChartFeed *installed = ChartFeed::installed();
        ChartFeed::install(&feed);
        EXPECT_EQ(lookupsFor(memo, feed, {QStringLiteral("1"), QStringLiteral("2")}, 3, placed), 2);
        ChartFeed::install(installed == ChartFeed::installed() ? nullptr : installed);
    }
}

// A place answers for the code it was last asked for only: a slot of the
// rate list that another pair's row takes (a list made again) gives that
// pair's series.
TEST(ChartSeriesMemo, PlaceTakenByAnotherCodeGivesThatCodesSeries)
{
    FakeFeed feed(true);
    calc::ChartSeriesMemo memo;
    feed.store(QStringLiteral("7"));
    const QString seven = QStringLiteral("7");
    const QString eight = QStringLiteral("8");
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const bool isSeven = i % 2 == 0;
        EXPECT_EQ(memo.series(feed, isSeven ? seven : eight, 0).size(), isSeven ? 1 : 0);
        EXPECT_EQ(memo.series(feed, isSeven ? eight : seven, 3).size(), isSeven ? 0 : 1);
    }
    // Each code was looked up once; the places were answered from the codes' memo.
    EXPECT_EQ(feed.lookups, 2);
}

TEST(ChartSeriesMemo, FeedThatDoesNotCountIsAskedEveryTime)
{
    FakeFeed feed(false);
    calc::ChartSeriesMemo memo;
    EXPECT_EQ(lookupsFor(memo, feed, {QStringLiteral("1")}, 4, true), 4);
    feed.store(QStringLiteral("1"));
    EXPECT_EQ(memo.series(feed, QStringLiteral("1")).size(), 1);
}

// The memo answers what the feed itself answers (its plain twin: asking
// the feed every time), for alike codes, places given, left out, taken by
// other codes and beyond those kept, while series are stored now and then.
TEST(ChartSeriesMemo, AnswersAsTheFeedItself)
{
    const QStringList codes{QString(),
                            QStringLiteral("1"),
                            QStringLiteral("12"),
                            QStringLiteral("1234"),
                            QStringLiteral("12345"),
                            QStringLiteral("12346"),
                            QString::fromUtf16(u"1234\u00e9"),
                            QString::fromUtf16(u"\u3042\u3044")};
    const qsizetype places[] = {-1, 0, 1, 2, 4095, 4096, 100000};
    FakeFeed feed(true);
    calc::ChartSeriesMemo memo;
    const auto savedOf = [](const QList<ChartPocket> &pockets) {
        QList<const ChartSavedData *> saved;
        for (const ChartPocket &p : pockets)
            saved.append(p.savedData.get());
        return saved;
    };
    for (int step = 0; step < 3000; ++step) {
        const QString &code = codes.at((step * 5) % codes.size());
        const qsizetype place = places[size_t(step * 3) % std::size(places)];
        if (step % 97 == 0)
            feed.store(codes.at((step / 97) % codes.size()));
        const QList<ChartPocket> fromFeed = feed.chartDataPocketsWithSymbolCode(code);
        ASSERT_EQ(savedOf(memo.series(feed, code, place)), savedOf(fromFeed)) << "step " << step << " place " << place;
    }
}

// Through the chart step: rates of a pair without a series fold nowhere;
// once a chart has stored one, the next rate of the pair is folded into it.
TEST(ChartSeriesMemo, RateReachesASeriesStoredAfterEarlierRatesFoundNone)
{
    for (const bool counts : {true, false}) {
        SCOPED_TRACE(counts);
        FakeFeed feed(counts);
        ChartFeed::install(&feed);
        DataProvider cache;
        Calculation calculation(&cache);
        auto push = [&](const char *code, const char *bid) {
            auto row = std::make_shared<PriceAndQuotationDtos>();
            row->symbolCode = QString::fromLatin1(code);
            row->calcTime = QStringLiteral("2026.01.13.10.17.40");
            row->bidRate = QString::fromLatin1(bid);
            row->askRate = QString::fromLatin1(bid);
            calculation.calculatingRatePushForChart(row);
        };
        push("1", "150.100");
        push("2", "1.08100");
        feed.store(QStringLiteral("1"));
        push("1", "150.200");
        push("2", "1.08200");
        push("1", "150.300");
        EXPECT_EQ(feed.folded, (QStringList{QStringLiteral("150.200"), QStringLiteral("150.300")}));
        ChartFeed::install(nullptr);
    }
}

} // namespace
