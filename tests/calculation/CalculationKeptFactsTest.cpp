// What the rate chain keeps between two rates (parsed positions, pair sums,
// summary and account figures, texts written in place) must never show:
// after a loader replaced a data set, the chain gives what a calculation
// that kept nothing gives; a copy a screen holds keeps its figures; the
// in-place decimal texts equal the general ones.
#include <limits>
#include <random>
#include <vector>
#include "core/NumberText.h"
#include "calculation/CalculationBook.h"
#include "calculation/CalculationFixture.h"
#include "calculation/CalculationSupport.h"
#include "calculation/CalculationText.h"

namespace {

QString text(const OptionalText &t)
{
    return t ? *t : QStringLiteral("~");
}

// Every figure of the positions, the summary rows and the account.
QString figures(const DataProvider &cache)
{
    QString out;
    for (const auto &p : cache.getSoftArrPositionListForCalculating()) {
        out += QStringLiteral("P %1 %2 %3 %4 %5 %6 %7 %8\n")
                   .arg(text(p->positionId), text(p->pipProfitLoss), text(p->yenConvertRate),
                        text(p->unfixedYenProfitLoss), text(p->totalProfitLoss), text(p->evaluationPrice))
                   .arg(p->profitLossUnit, 0, 'g', 17)
                   .arg(p->positionLockStatus);
    }
    for (const auto &r : cache.getSoftArrOtcPositionSummaryDtosForCalculating()) {
        out += QStringList{text(r.symbolCode),
                           text(r.buyExitPossibleQty),
                           text(r.buyExecPrice),
                           text(r.buyPipProfitLoss),
                           text(r.buyPositionProfitLoss),
                           text(r.sellExitPossibleQty),
                           text(r.sellExecPrice),
                           text(r.sellPipProfitLoss),
                           text(r.sellPositionProfitLoss),
                           text(r.totalPositionProfitLoss),
                           text(r.totalOpenSwapProfitLoss),
                           text(r.orderRequiredMargin),
                           text(r.totalPositionProfitLossWithoutLockPosition),
                           text(r.buyExecPriceWithoutLock),
                           text(r.sellExecPriceWithoutLock)}
                   .join(u' ')
            + u'\n';
    }
    if (const auto a = cache.getAccountDetailForCalculating()) {
        out += QStringList{text(a->receivedMargin),      text(a->marginMaintenanceRatio),
                           text(a->positionProfitLoss),  text(a->openSwapProfitLoss),
                           text(a->orderRequiredMargin), text(a->onOrderRequirdMargin),
                           text(a->orderCapacity),       text(a->paymentPossibleAmount),
                           text(a->alarmBaseAmount),     text(a->lossCutBaseAmount),
                           text(a->nowLeverage)}
                   .join(u' ');
    }
    return out;
}

// The same data in another cache (rows copied), with a calculation that
// has seen nothing yet.
void cloneInto(const MarketFixture &from, MarketFixture &to)
{
    to.services.system = from.services.system;
    DataProvider::RateList rates;
    for (const auto &r : from.cache.getSoftArrRateListForCalculating()) {
        rates.append(std::make_shared<PriceAndQuotationDtos>(*r));
        to.cache.setRateBySymbolCode(*r->symbolCode, rates.last());
    }
    to.cache.setSoftArrRateListForCalculating(rates);
    DataProvider::PositionList positions;
    for (const auto &p : from.cache.getSoftArrPositionListForCalculating())
        positions.append(std::make_shared<PositionSearchDtos>(*p));
    to.cache.setSoftArrPositionListForCalculating(positions);
    DataProvider::OrderList orders;
    for (const auto &o : from.cache.getSoftArrOrderListForCalculating())
        orders.append(std::make_shared<OrderSearchDtos>(*o));
    to.cache.setSoftArrOrderListForCalculating(orders);
    to.cache.setSoftPositionSummaryForCalculating(*from.cache.getSoftPositionSummaryForCalculating());
    to.cache.setAccountDetailForCalculating(*from.cache.getAccountDetailForCalculating());
    to.calc = std::make_unique<Calculation>(&to.cache, &to.lookup, &to.services);
    to.calc->getDistinctSymbolCode();
}

class CalculationKeptFacts : public ::testing::TestWithParam<int>
{};

// Loaders replace whole sets between two rates: the same count of
// positions in the same pairs and sides but other lots, prices and swaps,
// summary rows with other quantities and margins, an account with other
// cash. The next rates must read them.
TEST_P(CalculationKeptFacts, ReplacedSetsBetweenRatesAreReadAgain)
{
    MarketFixture m;
    m.services.system = GetParam();
    const RatePushData rates[] = {m.rate("1", "150.120", "150.124"), m.rate("2", "1.10150", "1.10160"),
                                  m.rate("3", "165.100", "165.105"), m.rate("1", "150.080", "150.084")};
    for (const auto &r : rates)
        m.calc->calculatingRateChain(r, false);

    struct Case
    {
        const char *name;
        std::function<void(MarketFixture &)> load;
    };
    const Case cases[] = {
        {"positions",
         [](MarketFixture &f) {
             f.cache.setSoftArrPositionListForCalculating(
                 {MarketFixture::position("P1", "1", "1", "5", "149.500", "40"),
                  MarketFixture::position("P2", "1", "1", "1", "150.500", "-7", 1),
                  MarketFixture::position("P3", "2", "2", "3", "1.09000", "3")});
         }},
        {"positions in other pairs",
         [](MarketFixture &f) {
             f.cache.setSoftArrPositionListForCalculating(
                 {MarketFixture::position("P7", "2", "1", "2", "1.10500"),
                  MarketFixture::position("P8", "3", "2", "4", "166.000", "11")});
             f.calc->getDistinctSymbolCode();
         }},
        {"summary",
         [](MarketFixture &f) {
             PositionSummaryDto summary;
             summary.otcPositionDtos = {MarketFixture::summaryRow("2", "4", "1", "123456"),
                                        MarketFixture::summaryRow("1", "0", "9", "777")};
             f.cache.setSoftPositionSummaryForCalculating(summary);
         }},
        {"account",
         [](MarketFixture &f) {
             AccountMarginInfoDto account = *f.cache.getAccountDetailForCalculating();
             account.cashAmount = txt("2500000");
             account.paymentScheduledAmount = txt("3000");
             account.receivedMargin = txt("1");
             f.cache.setAccountDetailForCalculating(account);
         }},
        {"rates",
         [](MarketFixture &f) {
             auto list = f.cache.getSoftArrRateListForCalculating();
             for (auto &r : list) {
                 auto copy = std::make_shared<PriceAndQuotationDtos>(*r);
                 copy->bidRate = formatFixed(*r->symbolCode == u"2" ? 5 : 3, leadingDouble(r->bidRate) * 1.01);
                 copy->askRate = formatFixed(*r->symbolCode == u"2" ? 5 : 3, leadingDouble(r->askRate) * 1.01);
                 f.cache.setRateBySymbolCode(*r->symbolCode, copy);
                 r = copy;
             }
             f.cache.setSoftArrRateListForCalculating(list);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.load(m);
        MarketFixture fresh;
        cloneInto(m, fresh);
        for (const RatePushData &r : {m.rate("2", "1.10170", "1.10180"), m.rate("1", "150.050", "150.054")}) {
            m.calc->calculatingRateChain(r, false);
            fresh.calc->calculatingRateChain(r, false);
            EXPECT_EQ(figures(m.cache), figures(fresh.cache));
        }
    }
}

// A screen's copy and a snapshot taken before a rate keep their figures
// while the chain changes the rows in place; the next rate after the screen
// let go changes them in place again.
TEST_P(CalculationKeptFacts, CopiesTakenBeforeARateKeepTheirFigures)
{
    MarketFixture m;
    m.services.system = GetParam();
    m.calc->calculatingRateChain(m.rate("1", "150.120", "150.124"), false);
    m.calc->calculatingRateChain(m.rate("2", "1.10150", "1.10160"), false);

    const auto screenPositions = m.cache.getSoftArrPositionListForUpdatingUI();
    const auto heldRow = m.cache.getSoftArrPositionListForCalculating().at(0);
    const auto screenSummary = m.cache.getSoftArrOtcPositionSummaryDtosForUpdatingUI();
    const auto screenAccount = m.cache.getAccountDetailForUpdatingUI();
    auto positionTexts = [](const DataProvider::PositionList &list) {
        QStringList out;
        for (const auto &p : list)
            out << text(p->pipProfitLoss) + u' ' + text(p->totalProfitLoss) + u' ' + text(p->evaluationPrice);
        return out;
    };
    auto summaryTexts = [](const DataProvider::SummaryRowList &rows) {
        QStringList out;
        for (const auto &r : rows)
            out << text(r.buyPositionProfitLoss) + u' ' + text(r.buyPipProfitLoss) + u' ' + text(r.orderRequiredMargin);
        return out;
    };
    const QStringList positionsBefore = positionTexts(screenPositions);
    const QString heldBefore = text(heldRow->totalProfitLoss);
    const QStringList summaryBefore = summaryTexts(screenSummary);
    const QString accountBefore = text(screenAccount->positionProfitLoss) + text(screenAccount->nowLeverage);

    m.calc->calculatingRateChain(m.rate("1", "151.000", "151.004"), false);

    EXPECT_EQ(positionTexts(screenPositions), positionsBefore);
    EXPECT_EQ(text(heldRow->totalProfitLoss), heldBefore);
    EXPECT_EQ(summaryTexts(screenSummary), summaryBefore);
    EXPECT_EQ(text(screenAccount->positionProfitLoss) + text(screenAccount->nowLeverage), accountBefore);
    // The calculating copies moved, and the screens see the new figures now.
    EXPECT_NE(positionTexts(m.cache.getSoftArrPositionListForUpdatingUI()), positionsBefore);
    EXPECT_NE(summaryTexts(m.cache.getSoftArrOtcPositionSummaryDtosForUpdatingUI()), summaryBefore);
    EXPECT_NE(text(m.cache.getAccountDetailForUpdatingUI()->positionProfitLoss),
              text(screenAccount->positionProfitLoss));

    // The same figures as a calculation that kept nothing.
    MarketFixture fresh;
    cloneInto(m, fresh);
    const RatePushData next = m.rate("1", "150.500", "150.504");
    m.calc->calculatingRateChain(next, false);
    fresh.calc->calculatingRateChain(next, false);
    EXPECT_EQ(figures(m.cache), figures(fresh.cache));
}

INSTANTIATE_TEST_SUITE_P(BothMarginSystems, CalculationKeptFacts, ::testing::Values(1, 2));

TEST(CalculationText, FloorDecimalFieldsTakeTheGeneralTexts)
{
    std::vector<double> values{0,        -0.0,      0.1 + 0.2, 1.0 / 3,   -1.0 / 3, 2.5,       -2.5,   0.005,
                               -0.005,   0.0049999, 99.999,    -99.999,   1e-7,     -1e-7,     5e-324, -5e-324,
                               123456.7, -0.001,    -0.0001,   -9.995,    1e15,     -8.9e15,   9.1e15, 1e22,
                               -1e23,    150.1255,  1.10005,   -0.999999, 0.999999, 12.3456789};
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const double magnitude = std::pow(10.0, double(int(random() % 14)) - 6);
        values.push_back((double(random() % 2000001) - 1000000.0) / 1000000.0 * magnitude);
    }
    for (const double v : values) {
        for (const auto &[maxFraction, minFraction] :
             {std::pair{2, 0}, std::pair{3, 3}, std::pair{5, 5}, std::pair{0, 0}, std::pair{4, 1}}) {
            const QString expected = calc::floorDecimal(v, maxFraction, minFraction);
            OptionalText field = QStringLiteral("old");
            calc::setFloorDecimalText(field, v, maxFraction, minFraction);
            ASSERT_EQ(field, expected) << v << ' ' << maxFraction;
        }
    }
}

TEST(CalculationText, WholeAndIntegerTextsWrittenInPlace)
{
    for (const double v : {0.0, -0.0, 1.0, -1.0, 12345.0, -9.0e15, 8.99e15, 9.5e15, -1e300}) {
        OptionalText field;
        calc::setWholeText(field, v);
        EXPECT_EQ(field, calc::wholeText(v)) << v;
        // Over a longer and a shorter text, and over a text shared with another.
        OptionalText longer = QStringLiteral("-123456789012345678");
        const QString shared = *longer;
        calc::setWholeText(longer, v);
        EXPECT_EQ(longer, calc::wholeText(v));
        EXPECT_EQ(shared, QStringLiteral("-123456789012345678"));
    }
    OptionalText field = QStringLiteral("42");
    EXPECT_FALSE(calc::setInt64Text(field, 42));
    EXPECT_TRUE(calc::setInt64Text(field, std::numeric_limits<qint64>::min()));
    EXPECT_EQ(field, QString::number(std::numeric_limits<qint64>::min()));
}

// The integer texts, written into a field of every state the rows hold: no
// text yet, the same text, a shorter and a longer one, an empty one, one
// somebody else holds (who keeps it), one with no room of its own. The
// text is QString::number's; setInt64Text says whether the field changed.
TEST(CalculationText, IntegerTextsOverEveryKindOfField)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    std::vector<qint64> values{0, 1, -1, 9, 10, -10, 99, 100, -100, 101, 12345, -99999, 1000000, -4000,
                               // Either side of 32 bits, and past them with zeros
                               // and a pair split where the digits go on in 32 bits.
                               4294967295, 4294967296, -4294967296, 10000000000, -429496729601, 999999999999999999,
                               1000000000000000000, max, max - 1, min, min + 1};
    // Either side of every change in the number of digits, and of powers of two.
    for (qint64 p = 10;; p *= 10) {
        for (const qint64 v : {p - 1, p, p + 1})
            values.insert(values.end(), {v, -v});
        if (p > max / 10)
            break; // (1e18: the last power of ten a qint64 holds)
    }
    for (int bit = 1; bit < 63; ++bit) {
        const qint64 p = qint64(1) << bit;
        values.insert(values.end(), {p - 1, p, -p, -(p - 1)});
    }
    for (const qint64 v : values) {
        const QString want = QString::number(v);
        const QString fieldStates[] = {QString(), want, QStringLiteral("7"), QStringLiteral("-123456789012345678901"),
                                       QStringLiteral("")};
        for (int state = -1; state < int(std::size(fieldStates)) * 2; ++state) {
            // -1: unset; then each text alone, then each shared with another holder.
            OptionalText field;
            QString other;
            if (state >= 0) {
                field = fieldStates[state % std::size(fieldStates)];
                field->detach();
                if (state >= int(std::size(fieldStates)))
                    other = *field;
            }
            const QString otherBefore(other.constData(), other.size()); // (its own characters)
            const bool differed = !field || *field != want;
            OptionalText written = field;
            if (written)
                written->detach();
            EXPECT_EQ(calc::setInt64Text(field, v), differed) << v << " state " << state;
            EXPECT_EQ(field, want) << v << " state " << state;
            calc::writeInt64Text(written, v);
            EXPECT_EQ(written, want) << v << " state " << state;
            // The text made once, compared, then written over the field's state.
            OptionalText made = field;
            if (state >= 0) {
                made = fieldStates[state % std::size(fieldStates)];
                made->detach();
            }
            const calc::Int64Text text(v);
            EXPECT_EQ(text.heldBy(made), made == want) << v << " state " << state;
            text.writeTo(made);
            EXPECT_EQ(made, want) << v << " state " << state;
            EXPECT_TRUE(text.heldBy(made)) << v << " state " << state;
            EXPECT_EQ(other, otherBefore);
        }
        // A text made from raw characters has no storage of its own to write over.
        static const char16_t raw[] = u"-55555555555555555555";
        OptionalText rawField = QString::fromRawData(reinterpret_cast<const QChar *>(raw), 21);
        calc::setInt64Text(rawField, v);
        EXPECT_EQ(rawField, want);
        EXPECT_EQ(QStringView(raw), u"-55555555555555555555");
    }
}

// The book's pass over a pair's rows gives each row the total its own
// valuation gives (the swap plus the whole yen of PositionValue) and moves the
// pair sums and the account totals to what the rows now hold: for usual
// prices, for amounts past the range of the fast integer cut (9e15 and
// beyond, past the 64-bit range, not a number), for locked rows and for both
// sides.
TEST(PositionBookRevalue, TotalsAreEachRowsOwnValuation)
{
    DataProvider::PositionList list;
    const char *execs[] = {"150.123", "149.9", "0.001", "150.5", "0", "151"};
    for (int i = 0; i < 24; ++i) {
        const QByteArray id = "P" + QByteArray::number(i);
        const QByteArray qty = QByteArray::number(1 + i % 5);
        auto row = MarketFixture::position(id.constData(), i % 3 ? "1" : "2", i % 2 ? "1" : "2", qty.constData(),
                                           execs[i % 6], i % 4 ? "17" : "-3", i % 5 ? 2 : 1);
        list.append(row);
    }
    calc::PositionBook book;
    book.rebuild(list);
    ASSERT_TRUE(book.regular());
    struct Prices
    {
        double bid, ask, conversionBid, conversionAsk, lotAmount;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // (A lot of 1e15 takes the rows bought near zero past 9e15 yen, both ways.)
    const Prices cases[] = {
        {150.2, 150.203, 1, 1, 10000},
        {149.001, 149.004, 1, 1, 10000},
        {1.10005, 1.10008, 150.1, 150.12, 10000},
        {150.2, 150.2, 1, 1, 1e12},
        {150.2, 150.203, 1, 1, 1e15},
        {150.2, 150.203, nan, nan, 10000},
        {150.2, 150.203, 1, 1, 0},
        {-0.0, 0.0, 1, 1, 10000},
        {150.2, 150.203, 1e3, 1e3, 1e10},
        // Past the 64-bit range both ways: the swap added holds at the limit.
        {150.2, 150.203, 1, 1, 1e17},
    };
    for (const Prices &p : cases) {
        for (qsizetype c = 0; c < book.codes().size(); ++c) {
            const calc::PairValuation v{p.bid, p.ask, p.conversionBid, p.conversionAsk, p.lotAmount, 1000};
            book.revalue(c, v);
            // The sums as the rows give them (wrapping, as the book keeps them).
            quint64 all = 0, unlocked = 0, buy = 0, buyUnlocked = 0, sell = 0, sellUnlocked = 0;
            for (const qsizetype i : book.rowsOf(c)) {
                const calc::PositionFacts &f = book.facts(i);
                const qint64 total =
                    saturatingAdd(f.swap, calc::wholeValue(calc::PositionValue(f.exec, f.qty, f.side == 1, v).whole));
                ASSERT_EQ(f.total, total) << "row " << i << " bid " << p.bid << " lot " << p.lotAmount;
                const quint64 t = quint64(total), u = f.locked ? 0 : t;
                all += t;
                unlocked += u;
                (f.side == 1 ? buy : sell) += t;
                (f.side == 1 ? buyUnlocked : sellUnlocked) += u;
            }
            const calc::PairSums &sums = book.sums(c);
            EXPECT_EQ(quint64(sums.total), all);
            EXPECT_EQ(quint64(sums.totalWithoutLock), unlocked);
            EXPECT_EQ(quint64(sums.buy.profitLoss), buy);
            EXPECT_EQ(quint64(sums.buy.profitLossWithoutLock), buyUnlocked);
            EXPECT_EQ(quint64(sums.sell.profitLoss), sell);
            EXPECT_EQ(quint64(sums.sell.profitLossWithoutLock), sellUnlocked);
        }
        qint64 total = 0, totalWithoutLock = 0;
        for (qsizetype i = 0; i < book.size(); ++i) {
            total = qint64(quint64(total) + quint64(book.facts(i).total));
            if (!book.facts(i).locked)
                totalWithoutLock = qint64(quint64(totalWithoutLock) + quint64(book.facts(i).total));
        }
        EXPECT_EQ(book.totals().total, total);
        EXPECT_EQ(book.totals().totalWithoutLock, totalWithoutLock);
    }
}

} // namespace

// The memo in front of a code's first slot answers as the table does: codes
// of every length (the memo takes up to four characters), codes the memo's
// room has one place for, a code not in the table, and the table made again
// with other slots and codes.
TEST(FirstSlotMemo, AnswersAsTheTableOfFirstSlots)
{
    QStringList codes;
    for (int i = 0; i < 600; ++i) // more codes than the memo has places
        codes.append(QString::number(i));
    codes << QStringLiteral("") << QStringLiteral("ABCDE") << QStringLiteral("X\u00e9") << QStringLiteral("12345678");
    QHash<QString, qsizetype> table;
    calc::FirstSlotMemo memo;
    auto expectTable = [&] {
        for (int round = 0; round < 2; ++round) { // the second round from the memo
            for (const QString &code : codes)
                ASSERT_EQ(memo.find(table, code), table.value(code, -1)) << code.toStdString();
        }
    };
    for (qsizetype i = 0; i < codes.size(); i += 2)
        table.insert(codes.at(i), i);
    expectTable();
    // Made again: the odd codes in, the even ones out, at other slots.
    table.clear();
    for (qsizetype i = 1; i < codes.size(); i += 2)
        table.insert(codes.at(i), 1000 + i);
    memo.forget();
    expectTable();
}
