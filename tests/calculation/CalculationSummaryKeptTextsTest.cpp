// The summary rows' profit and loss and pips texts are written when the
// summary is next read or changed, not on every rate: whoever reads, and
// whatever change comes first, must see the rows as if every rate had
// written them. Each case runs the same rates in two caches; the twin's
// summary is read after every rate.
#include <QSet>
#include <random>
#include "core/NumberText.h"
#include "calculation/CalculationFixture.h"

namespace {

// An absent text becomes "~", so a row that never got a value differs from one holding an empty
// text.
QString text(const OptionalText &t)
{
    return t ? *t : QStringLiteral("~");
}

QString rowText(const OtcPositionSummaryDtos &r)
{
    // The size check counts optional texts: 36 entries are listed below, and one more such field
    // in the struct stops the build until it is listed. Without it a new field could differ
    // between the two caches and no test would notice.
    static_assert(sizeof(OtcPositionSummaryDtos) == 36 * sizeof(OptionalText), "a field was added: list it here");
    return QStringList{text(r.symbolCode),
                       text(r.buyExitPossibleQty),
                       text(r.buyExecPrice),
                       text(r.buyEvaluationPrice),
                       text(r.buyPipProfitLoss),
                       text(r.buyUnfixedYenProfit),
                       text(r.buyOpenSwapProfitLoss),
                       text(r.buyPositionProfitLoss),
                       text(r.buySettlementFlag),
                       text(r.sellExitPossibleQty),
                       text(r.sellExecPrice),
                       text(r.sellEvaluationPrice),
                       text(r.sellPipProfitLoss),
                       text(r.sellUnfixedYenProfit),
                       text(r.sellOpenSwapProfitLoss),
                       text(r.sellPositionProfitLoss),
                       text(r.sellSettlementFlag),
                       text(r.totalUnfixedYenProfit),
                       text(r.totalOpenSwapProfitLoss),
                       text(r.totalPositionProfitLoss),
                       text(r.orderRequiredMargin),
                       text(r.buyExitPossibleQtyWithoutLockPosition),
                       text(r.buyOpenSwapProfitLossWithoutLockPosition),
                       text(r.buyPositionProfitLossWithoutLockPosition),
                       text(r.buyUnfixedYenProfitWithoutLockPosition),
                       text(r.sellExitPossibleQtyWithoutLockPosition),
                       text(r.sellOpenSwapProfitLossWithoutLockPosition),
                       text(r.sellPositionProfitLossWithoutLockPosition),
                       text(r.sellUnfixedYenProfitWithoutLockPosition),
                       text(r.totalOpenSwapProfitLossWithoutLockPosition),
                       text(r.totalPositionProfitLossWithoutLockPosition),
                       text(r.totalUnfixedYenProfitWithoutLockPosition),
                       text(r.buyExecPriceWithoutLock),
                       text(r.buyPipProfitLossWithoutLock),
                       text(r.sellExecPriceWithoutLock),
                       text(r.sellPipProfitLossWithoutLock)}
        .join(u' ');
}

// One line per row in list order, so a missing, extra or moved row fails the comparison as surely
// as a wrong text.
QString rowsText(const DataProvider::SummaryRowList &rows)
{
    QString out;
    for (const auto &r : rows)
        out += rowText(r) + u'\n';
    return out;
}

// Goes through the account detail alone and calls none of the summary getters, so the tests can
// compare accounts without making the summary a read one.
QString accountText(const DataProvider &cache)
{
    const auto a = cache.getAccountDetailForCalculating();
    return a ? QStringList{text(a->positionProfitLoss), text(a->orderRequiredMargin), text(a->onOrderRequirdMargin),
                           text(a->receivedMargin), text(a->nowLeverage)}
                   .join(u' ')
             : QStringLiteral("none");
}

// Positions on both sides of the three pairs, one of them locked, and a
// summary row for each pair.
void load(MarketFixture &m, int system)
{
    // The margin system is set before any data goes in, so everything computed during the load
    // already runs under it.
    m.services.system = system;
    // The last argument of P4 marks the locked position; the others leave it out. Pair 1 has three
    // positions, pair 2 two and pair 3 one.
    m.cache.setSoftArrPositionListForCalculating({MarketFixture::position("P1", "1", "1", "2", "150.000", "10"),
                                                  MarketFixture::position("P2", "1", "1", "2", "150.250"),
                                                  MarketFixture::position("P3", "2", "2", "1", "1.10000"),
                                                  MarketFixture::position("P4", "1", "2", "3", "150.400", "-4", 1),
                                                  MarketFixture::position("P5", "2", "1", "1", "1.09500", "2"),
                                                  MarketFixture::position("P6", "3", "2", "2", "165.200", "7")});
    PositionSummaryDto summary;
    summary.otcPositionDtos = {MarketFixture::summaryRow("1", "3", "4", "240200"),
                               MarketFixture::summaryRow("2", "1", "1", "0"),
                               MarketFixture::summaryRow("3", "2", "0", "0")};
    m.cache.setSoftPositionSummaryForCalculating(summary);
    // The distinct symbol codes are gathered after the positions are set, and again by the case
    // below that loads other positions. The first-load sums come last, when both positions and
    // rows are in place.
    m.calc->getDistinctSymbolCode();
    m.calc->reCalculatingPositionSummaryFirstLoad();
}

// Seeded rates of the three pairs; some prices carry more digits than the
// pair's, so the rate row holds a text of its own.
class Rates
{
public:
    // The same seed gives the same rates on every run, so a failing step can be repeated.
    explicit Rates(unsigned seed)
        : m_random(seed)
    {
    }
    // Each call makes three draws in a fixed order: pair, price, digits. The fixture serves only
    // to build the push; the tests hand the one returned rate to both caches.
    RatePushData next(MarketFixture &m)
    {
        static const char *codes[] = {"1", "2", "3"};
        static const double mids[] = {150.1, 1.1012, 165.05};
        const int pair = int(m_random() % 3);
        const int digits = pair == 1 ? 5 : 3;
        const double tick = pair == 1 ? 0.00001 : 0.001;
        // The offset runs from -200 to 200 ticks. For pair "1" that is 150.1 plus or minus 0.2, so
        // bids lie between 149.900 and 150.300; for pair "2" they lie between 1.09920 and 1.10320.
        const double bid = mids[pair] + (double(m_random() % 401) - 200.0) * tick;
        // About one rate in seven is written with an extra digit: 4 instead of 3, or 6 instead of
        // 5 for pair "2".
        const int shown = m_random() % 7 == 0 ? digits + 1 : digits;
        // The byte arrays are named locals because the call below takes raw pointers into them,
        // which must stay valid until it returns.
        const QByteArray bidText = formatFixed(shown, bid).toLatin1();
        const QByteArray askText = formatFixed(shown, bid + 3 * tick).toLatin1();
        return m.rate(codes[pair], bidText.constData(), askText.constData());
    }

private:
    std::mt19937 m_random;
};

class CalculationSummaryKeptTexts : public ::testing::TestWithParam<int>
{};

// Rates between reads: each of the cache's readers sees what the twin
// (read after every rate) holds, a copy a screen took keeps its texts, and
// the account figures never wait for the texts.
TEST_P(CalculationSummaryKeptTexts, ManyRatesBetweenReadsShowWhatEveryRateWrote)
{
    MarketFixture m;
    MarketFixture twin;
    load(m, GetParam());
    load(twin, GetParam());
    Rates rates(11);
    // The read schedule has its own generator, so changing how often the summary is read does not
    // shift the sequence of rates.
    std::mt19937 random(5);
    QString twinRows;
    std::optional<DataProvider::SummaryRowList> screen;
    QString screenText;
    int reads = 0;
    QSet<QString> shownRows;
    QSet<QString> shownMargins; // of the cross, which its conversion pair's rates move under the fixed-rate system
    for (int step = 0; step < 400; ++step) {
        const RatePushData rate = rates.next(m);
        m.calc->calculatingRateChain(rate, false);
        twin.calc->calculatingRateChain(rate, false);
        // This read is what makes the twin the reference: its texts are brought up to date after
        // each rate, while the other cache may go many rates unread.
        const auto rows = twin.cache.getSoftArrOtcPositionSummaryDtosForCalculating();
        twinRows = rowsText(rows);
        shownRows.insert(twinRows);
        // Index 1 is the row of pair "2", as load() orders the rows.
        shownMargins.insert(text(rows.at(1).orderRequiredMargin));
        // Compared before the summary of the first cache is read at this step, so an account
        // figure that depended on the kept texts being written would differ here.
        ASSERT_EQ(accountText(m.cache), accountText(twin.cache)) << step;
        // About one step in six reads, roughly 67 of the 400, with gaps of random length between
        // them.
        if (random() % 6 != 0)
            continue;
        SCOPED_TRACE(step);
        QString seen;
        // The readers take turns, so each gets its share of gaps: reads 0, 4, 8 use the first
        // getter, reads 1, 5, 9 the second, and so on.
        switch (reads++ % 4) {
        case 0:
            seen = rowsText(m.cache.getSoftArrOtcPositionSummaryDtosForUpdatingUI());
            break;
        case 1:
            seen = rowsText(m.cache.getSoftPositionSummaryForCalculating()->otcPositionDtos);
            break;
        case 2:
            seen = rowsText(m.cache.getSoftPositionSummaryForUpdatingUI()->otcPositionDtos);
            break;
        default:
            seen = rowsText(m.cache.getSoftArrOtcPositionSummaryDtosForCalculating());
            break;
        }
        ASSERT_EQ(seen, twinRows);
        // Reads alternate between taking a copy and checking it. Read 0 takes one, read 1 checks
        // it after more rates and after its own read has brought the rows up to date, then drops
        // it; read 2 takes the next. A copy still tied to the cache's rows would show the newer
        // texts.
        if (screen) {
            ASSERT_EQ(rowsText(*screen), screenText);
            screen.reset();
        } else {
            screen = m.cache.getSoftArrOtcPositionSummaryDtosForUpdatingUI();
            screenText = rowsText(*screen);
        }
    }
    EXPECT_GT(reads, 40);
    // The rates moved the texts kept back.
    EXPECT_GT(shownRows.size(), 300);
    if (GetParam() == 2) {
        EXPECT_GT(shownMargins.size(), 20);
    }
    // Covers the rates that came after the last read inside the loop.
    EXPECT_EQ(rowsText(m.cache.getSoftArrOtcPositionSummaryDtosForUpdatingUI()), twinRows);
}

// A change of the summary, of the positions or a reader's own write between
// kept writes and the next read: the change lands on the rows as the rates
// left them, and the rates after it are kept and shown again.
TEST_P(CalculationSummaryKeptTexts, ChangesAfterKeptWritesComeAfterThem)
{
    struct Case
    {
        const char *name;
        // Runs separately on each fixture, and twice on each, so it must build its data afresh and
        // still work on rows it has already changed.
        std::function<void(MarketFixture &)> change;
    };
    const Case cases[] = {
        {"one row replaced",
         [](MarketFixture &f) {
             OtcPositionSummaryDtos row = MarketFixture::summaryRow("2", "5", "0", "123");
             // A text set by hand, to show whether writes kept from earlier rates wrongly land on
             // top of the new row.
             row.sellPositionProfitLoss = txt("99");
             f.cache.arrOtcPositionSummaryDtosForCalculatingReplaceObjectAtIndex(1, row);
         }},
        {"first row removed",
         [](MarketFixture &f) { f.cache.arrOtcPositionSummaryDtosForCalculatingRemoveObjectAtIndex(0); }},
        {"row added",
         [](MarketFixture &f) {
             // Symbol "4" has no position and Rates never sends it, so the rates themselves bring
             // nothing for this row.
             f.cache.arrOtcPositionSummaryDtosForCalculatingAddObject(MarketFixture::summaryRow("4", "0", "1", "0"));
         }},
        {"summary loaded",
         [](MarketFixture &f) {
             PositionSummaryDto summary;
             // The new list starts with pair "3", puts "1" second and has no "2". A write kept for
             // a row by its old index would land on the wrong pair, and rates for "2" go on
             // arriving without a row.
             summary.otcPositionDtos = {MarketFixture::summaryRow("3", "2", "0", "10"),
                                        MarketFixture::summaryRow("1", "3", "4", "20")};
             f.cache.setSoftPositionSummaryForCalculating(summary);
         }},
        {"position added to its row",
         [](MarketFixture &f) {
             const auto added = MarketFixture::position("P9", "1", "1", "6", "150.050");
             // The position goes straight to the row's sums; the test does not put it in the
             // cache's position list.
             f.calc->processPositionSummaryWhenInsert(*added);
         }},
        {"positions loaded",
         [](MarketFixture &f) {
             // Pair "2" loses its positions here while its summary row stays.
             f.cache.setSoftArrPositionListForCalculating(
                 {MarketFixture::position("P1", "1", "1", "2", "150.000", "10"),
                  MarketFixture::position("P6", "3", "2", "2", "165.200", "7")});
             f.calc->getDistinctSymbolCode();
         }},
        {"pair sums recomputed", [](MarketFixture &f) { f.calc->reCalculatingPositionSummaryFirstLoad(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh fixtures and a restarted rate sequence for each case, so no change carries over
        // into the next.
        MarketFixture m;
        MarketFixture twin;
        load(m, GetParam());
        load(twin, GetParam());
        Rates rates(23);
        // Only the twin is read after each rate; the first cache just gathers kept writes. The
        // generator is captured by reference, so the three runs of a case continue one sequence of
        // 12 + 9 + 9 = 30 rates.
        auto run = [&](int count) {
            for (int i = 0; i < count; ++i) {
                const RatePushData rate = rates.next(m);
                m.calc->calculatingRateChain(rate, false);
                twin.calc->calculatingRateChain(rate, false);
                twin.cache.getSoftArrOtcPositionSummaryDtosForUpdatingUI();
            }
        };
        run(12);
        // Nothing has read the first cache's summary since the 12 rates, so the change itself is
        // the first thing to meet the kept writes.
        c.change(m);
        c.change(twin);
        EXPECT_EQ(rowsText(m.cache.getSoftArrOtcPositionSummaryDtosForCalculating()),
                  rowsText(twin.cache.getSoftArrOtcPositionSummaryDtosForCalculating()));
        run(9);
        // The second change again meets unread writes, but this time more rates follow before
        // anything is compared. In the removal case it takes the new first row, leaving one of the
        // three.
        c.change(m);
        c.change(twin);
        run(9);
        EXPECT_EQ(rowsText(m.cache.getSoftArrOtcPositionSummaryDtosForUpdatingUI()),
                  rowsText(twin.cache.getSoftArrOtcPositionSummaryDtosForUpdatingUI()));
        EXPECT_EQ(accountText(m.cache), accountText(twin.cache));
    }
}

// A calculation that goes makes the writes it kept.
TEST_P(CalculationSummaryKeptTexts, KeptWritesMadeWhenTheCalculationGoes)
{
    MarketFixture m;
    MarketFixture twin;
    load(m, GetParam());
    load(twin, GetParam());
    Rates rates(31);
    for (int i = 0; i < 15; ++i) {
        const RatePushData rate = rates.next(m);
        m.calc->calculatingRateChain(rate, false);
        twin.calc->calculatingRateChain(rate, false);
    }
    // Here the twin too is left unread until all 15 rates are in; its calculation is still alive
    // when this read asks for the rows.
    const QString expected = rowsText(twin.cache.getSoftArrOtcPositionSummaryDtosForCalculating());
    // The calculation is destroyed while the cache lives on. The read below has no calculation
    // left to call on, so the texts must already be in the rows.
    m.calc.reset();
    EXPECT_EQ(rowsText(m.cache.getSoftArrOtcPositionSummaryDtosForUpdatingUI()), expected);
}

// The values go to load() as the margin system; the check on moving margins above applies to 2
// only.
INSTANTIATE_TEST_SUITE_P(BothMarginSystems, CalculationSummaryKeptTexts, ::testing::Values(1, 2));

} // namespace
