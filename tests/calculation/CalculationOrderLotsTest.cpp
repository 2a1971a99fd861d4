// The open order lots the account's margin on orders counts: the second leg
// of an OCO pair on the same pair and side counts once.
#include <array>
#include <cstring>
#include <random>
#include "calculation/CalculationFixture.h"

namespace {

struct LotsCase
{
    const char *name;
    // Each order: id ("-" for none), sub id, pair code, side, lots.
    std::vector<std::array<const char *, 5>> orders;
    const char *onOrder;
};

void PrintTo(const LotsCase &c, std::ostream *os)
{
    *os << c.name;
}

// Held: USD/JPY ("1") 4 bought with 240200 margin, EUR/USD ("2") 1 sold;
// 40000 per lot: pair 1 gives max(buys, sells) x 40000 - 240200, pair 2
// max(buys, 1 + sells) x 40000.
const LotsCase kCases[] = {
    {"LegsOnOneSideCountOnce", {{"50", "11", "1", "2", "5"}, {"50", "12", "1", "2", "5"}}, "-200"},
    {"LegsOnBothSidesBothCount", {{"50", "11", "1", "2", "5"}, {"50", "12", "1", "1", "5"}}, "159800"},
    {"LegsOnTwoPairsBothCount", {{"50", "11", "1", "2", "5"}, {"50", "12", "2", "2", "5"}}, "199800"},
    {"OnlyTheNextLegIsSkipped",
     {{"50", "11", "1", "2", "5"}, {"50", "12", "1", "2", "5"}, {"50", "11", "1", "2", "5"}},
     "199800"},
    {"OtherOrdersBetweenTheLegs",
     {{"50", "11", "1", "2", "5"},
      {"51", "1", "1", "2", "1"},
      {"52", "11", "1", "2", "1"},
      {"50", "12", "1", "2", "5"}},
     "79800"},
    {"LegsWithoutIdsPairUp", {{"-", "11", "1", "2", "5"}, {"-", "12", "1", "2", "5"}}, "-200"},
    {"AnEmptyIdIsNotAMissingOne", {{"", "11", "1", "2", "5"}, {"-", "12", "1", "2", "5"}}, "199800"},
};

class CalculationOrderLots : public ::testing::TestWithParam<LotsCase>, protected MarketFixture
{};

TEST_P(CalculationOrderLots, OnOrderMarginCountsEachOpenLotOnce)
{
    const LotsCase &c = GetParam();
    DataProvider::OrderList orders;
    for (const auto &o : c.orders) {
        auto row = std::const_pointer_cast<OrderSearchDtos>(order(o[0], o[1], o[2], o[3], o[4], "2", "150.000"));
        if (std::strcmp(o[0], "-") == 0)
            row->orderId.reset();
        orders.append(row);
    }
    cache.setSoftArrOrderListForCalculating(orders);
    calc->calculatingRatePushForMargin(nullptr);
    EXPECT_EQ(cache.getAccountDetailForUpdatingUI()->onOrderRequirdMargin, txt(c.onOrder));
}

INSTANTIATE_TEST_SUITE_P(Cases, CalculationOrderLots, ::testing::ValuesIn(kCases),
                         [](const auto &param) { return std::string(param.param.name); });

// The lots are counted again only when a counted field changed: after each
// change of the order list the margin on orders equals what a calculation
// that counted nothing before makes of the same list.
TEST(CalculationOrderLotsKept, ChangedRowsAreCountedAgain)
{
    MarketFixture m;
    auto onOrder = [&](Calculation &calc) {
        calc.calculatingRatePushForMargin(nullptr);
        return m.cache.getAccountDetailForUpdatingUI()->onOrderRequirdMargin;
    };
    auto copyOf = [&](qsizetype i) {
        return std::make_shared<OrderSearchDtos>(*m.cache.getSoftArrOrderListForCalculating().at(i));
    };
    auto sameTextsNewStorage = [](const OptionalText &t) -> OptionalText {
        return t ? OptionalText(QString(t->constData(), t->size())) : std::nullopt;
    };
    struct Change
    {
        const char *name;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"other lots",
         [&] {
             auto o = copyOf(0);
             o->orderQty = txt("7");
             m.cache.arrOrderListForCalculatingReplaceObjectAtIndex(0, o);
         }},
        {"same texts in other storage",
         [&] {
             auto o = copyOf(1);
             o->orderQty = sameTextsNewStorage(o->orderQty);
             o->symbolCode = sameTextsNewStorage(o->symbolCode);
             o->orderRequiredMargin = txt("123");
             m.cache.arrOrderListForCalculatingReplaceObjectAtIndex(1, o);
         }},
        {"closed",
         [&] {
             auto o = copyOf(1);
             o->orderStatus = txt("5");
             m.cache.arrOrderListForCalculatingReplaceObjectAtIndex(1, o);
         }},
        {"other side",
         [&] {
             auto o = copyOf(2);
             o->buySellType = txt("1");
             m.cache.arrOrderListForCalculatingReplaceObjectAtIndex(2, o);
         }},
        {"other pair",
         [&] {
             auto o = copyOf(2);
             o->symbolCode = txt("2");
             m.cache.arrOrderListForCalculatingReplaceObjectAtIndex(2, o);
         }},
        {"settlement order",
         [&] {
             auto o = copyOf(0);
             o->orderDiv = txt("2");
             m.cache.arrOrderListForCalculatingReplaceObjectAtIndex(0, o);
         }},
        {"legs no longer paired",
         [&] {
             auto o = copyOf(2);
             o->orderSubId = txt("1");
             m.cache.arrOrderListForCalculatingReplaceObjectAtIndex(2, o);
         }},
        {"added",
         [&] {
             m.cache.arrOrderListForCalculatingAddObject(
                 MarketFixture::order("60", "1", "2", "1", "3", "2", "1.10000"));
         }},
        {"removed",
         [&] { m.cache.arrOrderListForCalculatingRemoveObject(m.cache.getSoftArrOrderListForCalculating().at(0)); }},
        {"without an id",
         [&] {
             auto list = m.cache.getSoftArrOrderListForCalculating();
             auto o = std::make_shared<OrderSearchDtos>(*list.at(0));
             o->orderId.reset();
             list[0] = o;
             m.cache.setSoftArrOrderListForCalculating(list);
         }},
        {"an empty slot",
         [&] {
             auto list = m.cache.getSoftArrOrderListForCalculating();
             list.insert(1, nullptr);
             m.cache.setSoftArrOrderListForCalculating(list);
         }},
    };
    onOrder(*m.calc);
    for (const Change &c : changes) {
        SCOPED_TRACE(c.name);
        c.apply();
        const OptionalText kept = onOrder(*m.calc);
        Calculation fresh(&m.cache, &m.lookup, &m.services);
        fresh.getDistinctSymbolCode();
        EXPECT_EQ(kept, onOrder(fresh));
    }
}

// A long list with repeated order numbers, rows without one, empty slots,
// closed and settlement orders: the margin on orders follows the rule
// counted here row by row (each next leg found by a scan).
TEST(CalculationOrderLotsKept, LongListsFollowTheRule)
{
    MarketFixture m;
    std::mt19937 random(20240105);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const char *codes[] = {"1", "2", "3"};
    for (int round = 0; round < 4; ++round) {
        DataProvider::OrderList orders;
        for (int k = 0; k < 400; ++k) {
            if (pick(40) == 0) {
                orders.append(nullptr);
                continue;
            }
            const QByteArray id = QByteArray::number(pick(150));
            const char *subs[] = {"1", "11", "12"};
            auto row = std::const_pointer_cast<OrderSearchDtos>(
                MarketFixture::order(id.constData(), subs[pick(3)], codes[pick(3)], pick(2) ? "1" : "2",
                                     QByteArray::number(1 + pick(5)).constData(), "2", "150.000"));
            if (pick(20) == 0)
                row->orderId.reset();
            if (pick(8) == 0)
                row->orderStatus = txt("5");
            if (pick(8) == 0)
                row->orderDiv = txt("2");
            orders.append(row);
        }
        // The rule: per pair, the open new orders' lots in list order; the
        // first later row of the same order number (or, without one, the
        // next row without one) is not counted after a leg on its side and
        // pair.
        QHash<QString, std::pair<qint64, qint64>> lots; // sell, buy
        std::vector<char> skipped(size_t(orders.size()), 0);
        for (qsizetype i = 0; i < orders.size(); ++i) {
            if (!orders.at(i) || skipped[size_t(i)])
                continue;
            const OrderSearchDtos &o = *orders.at(i);
            if (o.orderSubId == txt("11") || o.orderSubId == txt("12")) {
                for (qsizetype j = i + 1; j < orders.size(); ++j) {
                    if (orders.at(j) && orders.at(j)->orderId == o.orderId) {
                        if (orders.at(j)->buySellType == o.buySellType && orders.at(j)->symbolCode == o.symbolCode)
                            skipped[size_t(j)] = 1;
                        break;
                    }
                }
            }
            if (o.orderStatus == txt("3") && o.orderDiv == txt("1"))
                (o.buySellType == txt("2") ? lots[*o.symbolCode].first : lots[*o.symbolCode].second) +=
                    o.orderQty->toLongLong();
        }
        // Held: pair 1 4 bought with 240200 margin, pair 2 1 sold; 40000 a lot.
        const qint64 heldSell[] = {0, 1, 0}, heldBuy[] = {4, 0, 0}, heldMargin[] = {240200, 0, 0};
        qint64 expected = 0;
        for (int p = 0; p < 3; ++p) {
            const auto [sell, buy] = lots.value(QString::fromLatin1(codes[p]), {0, 0});
            expected += std::max(heldSell[p] + sell, heldBuy[p] + buy) * 40000 - heldMargin[p];
        }
        m.cache.setSoftArrOrderListForCalculating(orders);
        m.calc->calculatingRatePushForMargin(nullptr);
        EXPECT_EQ(m.cache.getAccountDetailForUpdatingUI()->onOrderRequirdMargin, QString::number(expected)) << round;
    }
}

} // namespace
