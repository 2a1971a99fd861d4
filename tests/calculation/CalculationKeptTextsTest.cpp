// The rate chain keeps the texts of the rows it values back until somebody
// reads or changes the set. Whatever the reads, replaces and loaders in
// between, every reader must see what it would have seen had each rate
// written its rows at once.
#include <random>
#include "core/NumberText.h"
#include "calculation/CalculationFixture.h"
#include "push/cache/PushFastPaths.h"
#include "support/PositionFields.h"

namespace {

QString text(const OptionalText &t)
{
    return t ? *t : QStringLiteral("~");
}

// A seeded walk of rates over the fixture's three pairs.
class RateWalk
{
public:
    explicit RateWalk(unsigned seed)
        : m_random(seed)
    {
    }
    RatePushData next(MarketFixture &m)
    {
        const int pair = int(m_random() % 3);
        const int digits = pair == 1 ? 5 : 3;
        double &mid = m_mid[pair];
        mid += (int(m_random() % 9) - 4) * (pair == 1 ? 0.00003 : 0.003);
        const QByteArray bid = formatFixed(digits, mid).toUtf8();
        const QByteArray ask = formatFixed(digits, mid + (pair == 1 ? 0.0001 : 0.004)).toUtf8();
        const char *codes[] = {"1", "2", "3"};
        return m.rate(codes[pair], bid.constData(), ask.constData());
    }
    unsigned roll(unsigned n) { return m_random() % n; }

private:
    std::mt19937 m_random;
    double m_mid[3] = {150.0, 1.10095, 165.0};
};

class CalculationKeptTexts : public ::testing::TestWithParam<int>
{};

// Two caches take the same rates, replaces and loads; one is read after
// every rate, the other now and then, by a screen or by a snapshot.
TEST_P(CalculationKeptTexts, ReadsNowAndThenSeeWhatReadsAfterEveryRateSee)
{
    MarketFixture everyRate;
    MarketFixture sometimes;
    everyRate.services.system = sometimes.services.system = GetParam();
    RateWalk walk(20240105u + unsigned(GetParam()));
    RateWalk twin(20240105u + unsigned(GetParam()));

    // What a loader or an execution does to both caches alike.
    auto change = [](MarketFixture &m, unsigned what, int step) {
        switch (what) {
        case 0: { // a changed row put back at its index
            const auto stored = m.cache.getSoftArrPositionListForCalculating();
            auto copy = std::make_shared<PositionSearchDtos>(*stored.at(step % stored.size()));
            copy->openSwapProfitLoss = QString::number(step);
            m.cache.arrPositionListForCalculatingReplaceObjectAtIndex(step % stored.size(), copy);
            break;
        }
        case 1: // a new position
            m.cache.arrPositionListForCalculatingAddObject(MarketFixture::position(
                QByteArray("N" + QByteArray::number(step)).constData(), "2", "1", "1", "1.10100"));
            break;
        case 2: // a loader's whole list
            m.cache.setSoftArrPositionListForCalculating({MarketFixture::position("L1", "1", "2", "3", "150.100", "5"),
                                                          MarketFixture::position("L2", "3", "1", "1", "165.010"),
                                                          MarketFixture::position("L3", "2", "2", "2", "1.10050")});
            break;
        default: { // a position gone
            const auto stored = m.cache.getSoftArrPositionListForCalculating();
            if (stored.size() > 1)
                m.cache.arrPositionListForCalculatingRemoveObject(stored.first());
            break;
        }
        }
    };

    for (int step = 0; step < 600; ++step) {
        const RatePushData a = walk.next(everyRate);
        const RatePushData b = twin.next(sometimes);
        everyRate.calc->calculatingRateChain(a, false);
        sometimes.calc->calculatingRateChain(b, false);
        const QString expected = chainFigures(everyRate.cache, false);
        ASSERT_EQ(expected, chainFigures(everyRate.cache, true)) << "step " << step;

        const unsigned roll = walk.roll(20);
        twin.roll(20);
        if (roll < 3) {
            ASSERT_EQ(chainFigures(sometimes.cache, roll == 0), expected) << "step " << step;
        } else if (roll == 3) {
            const unsigned what = walk.roll(4);
            twin.roll(4);
            change(everyRate, what, step);
            change(sometimes, what, step);
        }
    }
    EXPECT_EQ(chainFigures(sometimes.cache, true), chainFigures(everyRate.cache, true));
}

INSTANTIATE_TEST_SUITE_P(BothMarginSystems, CalculationKeptTexts, ::testing::Values(1, 2));

// A cross is valued by the rates of its conversion pair and by its own; of
// the rates kept between two reads, the conversion's may come before or
// after the cross's own. Each order, read once after every few rates, gives
// what reads after every rate give, under both margin systems.
TEST(CalculationKeptTexts, CrossesReadOnceGiveTheFiguresOfEveryRateInEveryOrder)
{
    struct Step
    {
        const char *code;
        double bid;
    };
    struct Case
    {
        const char *name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"own rate after the conversion", {{"1", 150.100}, {"2", 1.10150}}},
        {"own rate before the conversion", {{"2", 1.10150}, {"1", 150.100}}},
        {"a yen cross between", {{"1", 150.100}, {"3", 165.100}, {"2", 1.10150}}},
        {"the conversion again after the own rate", {{"1", 150.100}, {"2", 1.10150}, {"3", 165.100}, {"1", 150.200}}},
    };
    for (const int system : {1, 2}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(::testing::Message() << c.name << ", system " << system);
            MarketFixture every;
            MarketFixture once;
            every.services.system = once.services.system = system;
            const QString before = chainFigures(once.cache, true);
            // Each pass moves every price on; the first fills what the chain keeps.
            for (int pass = 0; pass < 3; ++pass) {
                for (const Step &step : c.steps) {
                    const bool yen = std::string_view(step.code) != "2";
                    const int digits = yen ? 3 : 5;
                    const double bid = step.bid + pass * (yen ? 0.070 : 0.00070);
                    const QByteArray bidText = formatFixed(digits, bid).toUtf8();
                    const QByteArray askText = formatFixed(digits, bid + (yen ? 0.004 : 0.0001)).toUtf8();
                    every.calc->calculatingRateChain(every.rate(step.code, bidText, askText), false);
                    chainFigures(every.cache, false);
                    once.calc->calculatingRateChain(once.rate(step.code, bidText, askText), false);
                }
                ASSERT_EQ(chainFigures(once.cache, true), chainFigures(every.cache, true)) << "pass " << pass;
            }
            EXPECT_NE(chainFigures(once.cache, true), before);
        }
    }
}

// A cross whose position came after the pair map was made is moved by its
// conversion's rate, not by its own: read once, it shows its valuation at
// the rates as they stand when read (here the cross's own rate came after
// its conversion's).
TEST(CalculationKeptTexts, CrossMissingFromThePairMapReadOnceIsValuedThroughItsConversion)
{
    MarketFixture m;
    const DataProvider::PositionList all = m.cache.getSoftArrPositionListForCalculating();
    m.cache.setSoftArrPositionListForCalculating({all.at(0), all.at(1)});
    m.calc->getDistinctSymbolCode();
    m.cache.arrPositionListForCalculatingAddObject(all.at(2));
    // Twice, so that what the chain keeps of each pair is there the second time.
    for (const auto &[usd, eur] : {std::pair{"150.100", "1.10150"}, std::pair{"150.200", "1.10250"}}) {
        const QByteArray usdAsk = formatFixed(3, leadingDouble(txt(usd)) + 0.004).toUtf8();
        const QByteArray eurAsk = formatFixed(5, leadingDouble(txt(eur)) + 0.0001).toUtf8();
        m.calc->calculatingRateChain(m.rate("1", usd, usdAsk), false);
        m.calc->calculatingRateChain(m.rate("2", eur, eurAsk), false);
        const auto p3 = m.cache.getSoftArrPositionListForUpdatingUI().at(2);
        // P3: a sell of one lot at 1.10000, valued at the cross's ask and the
        // conversion's ask (a loss): (1.10000 - ask) * 10,000 * USD/JPY ask.
        const double ask = leadingDouble(txt(eurAsk));
        const double yen = std::trunc((1.10000 - ask) * 10000 * leadingDouble(txt(usdAsk)) - 1e-8);
        EXPECT_EQ(text(p3->evaluationPrice), QString::fromLatin1(eurAsk)) << usd;
        EXPECT_EQ(text(p3->yenConvertRate), QString::fromLatin1(usdAsk)) << usd;
        EXPECT_EQ(text(p3->pipProfitLoss), QString::number(qRound((1.10000 - ask) * 100000))) << usd;
        EXPECT_EQ(text(p3->unfixedYenProfitLoss), QString::number(qint64(yen))) << usd;
    }
}

// A screen's copy taken while texts were kept back shows them written, and
// keeps its figures while later rates are kept back again.
TEST(CalculationKeptTexts, ScreenCopiesShowKeptTextsAndStayAsTaken)
{
    MarketFixture m;
    m.calc->calculatingRateChain(m.rate("1", "150.120", "150.124"), false);
    m.calc->calculatingRateChain(m.rate("1", "150.200", "150.204"), false);
    const auto screen = m.cache.getSoftArrPositionListForUpdatingUI();
    // P1: buy 2 lots at 150.000, valued at the bid 150.200: 200 pips, 4,000 yen.
    ASSERT_EQ(text(screen.at(0)->pipProfitLoss), u"200");
    EXPECT_EQ(text(screen.at(0)->unfixedYenProfitLoss), u"4000");
    EXPECT_EQ(text(screen.at(0)->evaluationPrice), u"150.200");

    m.calc->calculatingRateChain(m.rate("1", "149.900", "149.904"), false);
    EXPECT_EQ(text(screen.at(0)->pipProfitLoss), u"200");
    EXPECT_EQ(text(m.cache.getSoftArrPositionListForUpdatingUI().at(0)->pipProfitLoss), u"-100");
}

// The writes kept by a calculation are made when it goes, and when another
// calculation starts changing the same set.
TEST(CalculationKeptTexts, KeptTextsOutliveTheirCalculation)
{
    MarketFixture reference;
    MarketFixture m;
    const RatePushData first = m.rate("1", "150.120", "150.124");
    const RatePushData second = m.rate("3", "165.300", "165.305");
    reference.calc->calculatingRateChain(first, false);
    reference.calc->calculatingRateChain(second, false);

    m.calc->calculatingRateChain(first, false);
    // Another calculation on the same cache takes the next rate.
    Calculation other(&m.cache, &m.lookup, &m.services);
    other.getDistinctSymbolCode();
    other.calculatingRateChain(second, false);
    m.calc.reset();
    EXPECT_EQ(chainFigures(m.cache, false), chainFigures(reference.cache, false));

    const RatePushData third = m.rate("1", "150.500", "150.504");
    reference.calc->calculatingRateChain(third, false);
    {
        Calculation last(&m.cache, &m.lookup, &m.services);
        last.getDistinctSymbolCode();
        last.calculatingRateChain(third, false);
    }
    EXPECT_EQ(chainFigures(m.cache, true), chainFigures(reference.cache, true));
}

// Rows of the same figures share their texts within one read when a screen
// holds the rows, and a row a screen holds is copied only when its figures
// move: the texts are those of the rows' own numbers, the held rows keep
// what they showed. Rows nobody holds take the same figures' characters
// into their own texts, and a text a screen kept (not its row) keeps what
// it showed. USD/JPY: four buys and two sells of one price and lot count, a
// buy of another lot count and a sell at a loss with a negative swap; the
// rates lead up, up by as many digits, down, the same rate again, back, to
// zero profit and up again.
TEST(CalculationKeptTexts, RowsOfOneFigureShareTextsAndHeldRowsStayAsTaken)
{
    for (const bool holdRows : {true, false}) {
        SCOPED_TRACE(holdRows ? "the screen holds the rows" : "the screen keeps the texts only");
        MarketFixture m;
        DataProvider::PositionList rows;
        for (int i = 0; i < 4; ++i)
            rows.append(MarketFixture::position(QByteArray("B" + QByteArray::number(i)).constData(), "1", "1", "2",
                                                "150.000", "10"));
        rows.append(MarketFixture::position("S0", "1", "2", "2", "150.000", "10"));
        rows.append(MarketFixture::position("S1", "1", "2", "2", "150.000", "10"));
        rows.append(MarketFixture::position("B9", "1", "1", "7", "150.000", "0"));
        rows.append(MarketFixture::position("S9", "1", "2", "3", "149.000", "-25"));
        m.cache.setSoftArrPositionListForCalculating(rows);
        m.calc->getDistinctSymbolCode();

        // The row's texts from its numbers alone (lot 10,000, three digits).
        auto expected = [](const PositionSearchDtos &p, double bid, double ask) {
            const bool buy = *p.side == u"1";
            const double exec = leadingDouble(p.execPrice);
            const calc::PairValuation v{bid, ask, 1, 1, 10000, 1000};
            const calc::PositionValue value(exec, leadingInt64(p.exitPossibleQty), buy, v);
            return QStringList{calc::wholeText(value.pips(v)), calc::wholeText(value.whole),
                               QString::number(leadingInt64(p.openSwapProfitLoss) + qint64(value.whole))}
                .join(u' ');
        };
        auto shown = [](const PositionSearchDtos &p) {
            return QStringList{text(p.pipProfitLoss), text(p.unfixedYenProfitLoss), text(p.totalProfitLoss)}.join(u' ');
        };
        struct Step
        {
            const char *bid, *ask;
        };
        const Step steps[] = {{"150.120", "150.124"}, {"150.130", "150.134"}, {"149.880", "149.884"},
                              {"149.880", "149.884"}, {"150.120", "150.124"}, {"150.000", "150.000"},
                              {"151.999", "152.003"}};
        DataProvider::PositionList held;
        QStringList heldTexts;
        // The rows' texts as a screen's cells may keep them, and what they
        // read when kept (copies of the characters).
        std::vector<OptionalText> kept;
        std::vector<std::string> keptWas;
        for (const Step &step : steps) {
            m.calc->calculatingRateChain(m.rate("1", step.bid, step.ask), false);
            const DataProvider::PositionList now = m.cache.getSoftArrPositionListForUpdatingUI();
            ASSERT_EQ(now.size(), rows.size());
            for (qsizetype i = 0; i < now.size(); ++i) {
                EXPECT_EQ(shown(*now.at(i)),
                          expected(*now.at(i), leadingDouble(txt(step.bid)), leadingDouble(txt(step.ask))))
                    << text(now.at(i)->positionId).toStdString() << " at " << step.bid;
                if (!held.isEmpty()) {
                    // What the earlier read showed is still what it shows.
                    EXPECT_EQ(shown(*held.at(i)), heldTexts.at(i));
                    // The same figures: the same row.
                    EXPECT_EQ(now.at(i) == held.at(i), heldTexts.at(i) == shown(*now.at(i)))
                        << text(now.at(i)->positionId).toStdString() << " at " << step.bid;
                }
            }
            for (size_t k = 0; k < kept.size(); ++k)
                EXPECT_EQ(text(kept[k]).toStdString(), keptWas[k]) << "at " << step.bid;
            if (holdRows) {
                // Rows of one figure hold one text.
                EXPECT_EQ(now.at(0)->pipProfitLoss->constData(), now.at(3)->pipProfitLoss->constData());
                EXPECT_EQ(now.at(4)->totalProfitLoss->constData(), now.at(5)->totalProfitLoss->constData());
                held = now;
                heldTexts.clear();
                for (const auto &row : now)
                    heldTexts.append(shown(*row));
            } else {
                kept.clear();
                keptWas.clear();
                for (const auto &row : now) {
                    for (const OptionalText *field :
                         {&row->pipProfitLoss, &row->unfixedYenProfitLoss, &row->totalProfitLoss}) {
                        kept.push_back(*field);
                        keptWas.push_back(text(*field).toStdString());
                    }
                }
            }
        }
    }
}

} // namespace

// A screen takes the positions at every read and holds them until the next,
// as the lists' tick does, while rates move them and now and then a row is
// put back changed. Each read gives, field by field, what the plain path
// gives (every row a screen holds copied afresh when written), the rows a
// screen holds keep what they showed, and a row the screen has let go is
// written again at a later read instead of a new copy being made.
TEST(CalculationKeptTexts, HeldReadsEqualFreshCopiesAndTheRowsLetGoAreWrittenAgain)
{
    MarketFixture reusing;
    MarketFixture plain;
    RateWalk walk(20261231u);
    RateWalk twin(20261231u);
    const auto asPlain = [](auto &&f) {
        pushfastpaths::setEnabled(false);
        f();
        pushfastpaths::setEnabled(true);
    };
    DataProvider::PositionList held;
    std::vector<std::string> heldFields;
    // The rows of the read before the one held, let go since.
    std::vector<std::weak_ptr<const PositionSearchDtos>> letGo;
    int writtenAgain = 0;
    for (int step = 0; step < 400; ++step) {
        const RatePushData a = walk.next(reusing);
        const RatePushData b = twin.next(plain);
        reusing.calc->calculatingRateChain(a, false);
        asPlain([&] { plain.calc->calculatingRateChain(b, false); });
        const unsigned roll = walk.roll(8);
        twin.roll(8);
        if (roll == 0) { // a row put back with another swap and lot count
            for (MarketFixture *m : {&reusing, &plain}) {
                const auto stored = m->cache.getSoftArrPositionListForCalculating();
                auto copy = std::make_shared<PositionSearchDtos>(*stored.at(step % stored.size()));
                copy->openSwapProfitLoss = QString::number(step);
                copy->exitPossibleQty = QString::number(1 + step % 3);
                const auto put = [&] {
                    m->cache.arrPositionListForCalculatingReplaceObjectAtIndex(step % stored.size(), copy);
                };
                if (m == &plain)
                    asPlain(put);
                else
                    put();
            }
            continue;
        }
        if (roll > 3)
            continue;
        const DataProvider::PositionList now = reusing.cache.getSoftArrPositionListForUpdatingUI();
        DataProvider::PositionList fresh;
        asPlain([&] { fresh = plain.cache.getSoftArrPositionListForUpdatingUI(); });
        ASSERT_EQ(now.size(), fresh.size());
        for (qsizetype i = 0; i < now.size(); ++i)
            ASSERT_EQ(positionFields(*now.at(i)), positionFields(*fresh.at(i))) << "step " << step << " row " << i;
        for (size_t i = 0; i < heldFields.size(); ++i)
            ASSERT_EQ(positionFields(*held.at(qsizetype(i))), heldFields[i]) << "step " << step << " row " << i;
        for (const auto &row : now) {
            const bool wasLetGo =
                std::any_of(letGo.begin(), letGo.end(), [&](const auto &w) { return w.lock() == row; });
            writtenAgain += wasLetGo && !held.contains(row);
        }
        letGo.assign(held.begin(), held.end());
        held = now;
        heldFields.clear();
        for (const auto &row : held)
            heldFields.push_back(positionFields(*row));
    }
    EXPECT_GT(writtenAgain, 0);
}
