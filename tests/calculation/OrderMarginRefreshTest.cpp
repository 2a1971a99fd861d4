// The rate-driven refresh of order margins keeps what it read of the order
// list between rates: changes made by others between two rates, screens
// holding the list, and rows sharing a name must give the figures a fresh
// calculation gives.
#include "calculation/CalculationFixture.h"
#include "calculation/CalculationText.h"

namespace {

QStringList orderTexts(const DataProvider &cache)
{
    QStringList texts;
    for (const auto &o : cache.getSoftArrOrderListForUpdatingUI()) {
        texts.append(QStringList{textOrEmpty(o->orderId), textOrEmpty(o->orderSubId), textOrEmpty(o->symbolCode),
                                 textOrEmpty(o->buySellType), textOrEmpty(o->orderQty),
                                 o->orderRequiredMargin.value_or(QStringLiteral("<unset>"))}
                         .join(u'/'));
    }
    return texts;
}

OptionalText onOrderMargin(const DataProvider &cache)
{
    const auto account = cache.getAccountDetailForUpdatingUI();
    return account ? account->onOrderRequirdMargin : std::nullopt;
}

// Market orders of the yen pair and the cross, limit orders, an OCO pair and
// a stop, so that every rate moves some margin.
DataProvider::OrderList mixedOrders()
{
    return {MarketFixture::order("10", "1", "1", "1", "1", "1", ""),
            MarketFixture::order("11", "11", "1", "2", "2", "2", "149.500"),
            MarketFixture::order("11", "12", "1", "2", "2", "3", "", "151.500"),
            MarketFixture::order("12", "1", "2", "2", "3", "1", ""),
            MarketFixture::order("13", "1", "2", "1", "1", "2", "1.09000"),
            MarketFixture::order("14", "1", "3", "1", "4", "3", "", "166.000"),
            MarketFixture::order("15", "1", "3", "2", "1", "1", "")};
}

// The same operations on two markets: one calculation kept for the whole
// sequence, and a new calculation for every rate.
struct KeptAndFresh
{
    MarketFixture kept;
    MarketFixture fresh;

    template <class F>
    void both(F &&f)
    {
        f(kept);
        f(fresh);
    }
    void rate(const char *code, const char *bid, const char *ask)
    {
        kept.calc->calculatingRateChain(kept.rate(code, bid, ask), false);
        fresh.calc = std::make_unique<Calculation>(&fresh.cache, &fresh.lookup, &fresh.services);
        fresh.calc->getDistinctSymbolCode();
        fresh.calc->calculatingRateChain(fresh.rate(code, bid, ask), false);
    }
    void expectSame(const char *step)
    {
        SCOPED_TRACE(step);
        EXPECT_EQ(orderTexts(kept.cache), orderTexts(fresh.cache));
        EXPECT_EQ(onOrderMargin(kept.cache), onOrderMargin(fresh.cache));
    }
};

TEST(OrderMarginRefresh, ChangesBetweenRatesAreSeenByTheKeptCalculation)
{
    KeptAndFresh m;
    m.both([](MarketFixture &f) { f.cache.setSoftArrOrderListForCalculating(mixedOrders()); });
    m.rate("1", "150.100", "150.104");
    m.rate("2", "1.10200", "1.10210");
    m.expectSame("first rates");

    // A limit order's quantity changes while its stored margin stays: only a
    // fresh read of the row shows that the next rate (at the same prices, so
    // no other margin moves) moves its margin.
    m.both([](MarketFixture &f) {
        auto changed = std::make_shared<OrderSearchDtos>(*f.storedOrder("13", "1"));
        changed->orderQty = txt("5");
        f.cache.arrOrderListForCalculatingReplaceObjectAtIndex(4, changed);
    });
    const OptionalText before = m.kept.storedOrder("13", "1")->orderRequiredMargin;
    m.rate("2", "1.10200", "1.10210");
    m.expectSame("quantity changed, margin kept");
    EXPECT_NE(m.kept.storedOrder("13", "1")->orderRequiredMargin, before);

    // An execution replaces an order (another quantity and side) while the
    // walks of both pairs are known.
    m.both([](MarketFixture &f) {
        f.cache.arrOrderListForCalculatingReplaceObjectAtIndex(3,
                                                               MarketFixture::order("12", "1", "2", "1", "7", "1", ""));
    });
    m.rate("2", "1.10300", "1.10310");
    m.expectSame("replaced order, own pair");
    m.rate("1", "150.300", "150.304");
    m.expectSame("replaced order, through the yen pair");

    // Orders come and go.
    m.both([](MarketFixture &f) {
        f.cache.arrOrderListForCalculatingRemoveObject(MarketFixture::order("10", "1", "1", "1", "1", "1", ""));
        f.cache.arrOrderListForCalculatingAddObject(MarketFixture::order("16", "1", "2", "1", "5", "2", "1.08000"));
    });
    m.rate("1", "150.500", "150.504");
    m.expectSame("removed and added orders");

    // A loader puts a whole new list in place, with other pairs at the same places.
    m.both([](MarketFixture &f) {
        DataProvider::OrderList orders = mixedOrders();
        std::reverse(orders.begin(), orders.end());
        f.cache.setSoftArrOrderListForCalculating(orders);
    });
    m.rate("3", "165.200", "165.205");
    m.rate("1", "150.700", "150.704");
    m.rate("2", "1.10400", "1.10410");
    m.expectSame("list set by a loader");
}

TEST(OrderMarginRefresh, ScreenHoldingTheListKeepsItsMargins)
{
    MarketFixture m;
    m.cache.setSoftArrOrderListForCalculating(mixedOrders());
    m.calc->calculatingRateChain(m.rate("1", "150.100", "150.104"), false);
    const OptionalText first = m.storedOrder("10", "1")->orderRequiredMargin;
    ASSERT_TRUE(first);

    const DataProvider::OrderList held = m.cache.getSoftArrOrderListForUpdatingUI();
    const DataProvider::OrderRow heldRow = held.at(0);
    m.calc->calculatingRateChain(m.rate("1", "150.900", "150.904"), false);

    EXPECT_EQ(heldRow->orderRequiredMargin, first);
    EXPECT_EQ(held.at(0)->orderRequiredMargin, first);
    const auto now = m.storedOrder("10", "1");
    EXPECT_NE(now->orderRequiredMargin, first);
    EXPECT_NE(now.get(), heldRow.get());
}

TEST(OrderMarginRefresh, RowNobodyHoldsIsWrittenInPlace)
{
    MarketFixture m;
    m.cache.setSoftArrOrderListForCalculating(mixedOrders());
    m.calc->calculatingRateChain(m.rate("1", "150.100", "150.104"), false);
    const OptionalText first = m.storedOrder("10", "1")->orderRequiredMargin;
    const OrderSearchDtos *row = m.storedOrder("10", "1").get();

    m.calc->calculatingRateChain(m.rate("1", "150.900", "150.904"), false);
    EXPECT_EQ(m.storedOrder("10", "1").get(), row);
    EXPECT_NE(m.storedOrder("10", "1")->orderRequiredMargin, first);
}

TEST(OrderMarginRefresh, RowsSharingANameAllTakeTheLastChangedRow)
{
    // Two legs named alike in one pair, and a third of that name in another
    // pair: the margin written back by name replaces every row of the name.
    KeptAndFresh m;
    m.both([](MarketFixture &f) {
        f.cache.setSoftArrOrderListForCalculating({MarketFixture::order("60", "1", "1", "1", "1", "1", ""),
                                                   MarketFixture::order("61", "1", "3", "1", "1", "2", "165.000"),
                                                   MarketFixture::order("60", "1", "1", "2", "2", "1", ""),
                                                   MarketFixture::order("60", "1", "3", "1", "5", "2", "164.000")});
    });
    m.rate("1", "150.100", "150.104");
    m.expectSame("first rate");

    // The margin of a lone copy of the last leg.
    MarketFixture lone;
    lone.cache.setSoftArrOrderListForCalculating({MarketFixture::order("60", "1", "1", "2", "2", "1", "")});
    lone.calc->calculatingRateChain(lone.rate("1", "150.100", "150.104"), false);
    const OptionalText margin = lone.storedOrder("60", "1")->orderRequiredMargin;
    ASSERT_TRUE(margin);

    const DataProvider::OrderList orders = m.kept.cache.getSoftArrOrderListForCalculating();
    for (const qsizetype i : {0, 2, 3}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(orders.at(i)->symbolCode, txt("1"));
        EXPECT_EQ(orders.at(i)->buySellType, txt("2"));
        EXPECT_EQ(orders.at(i)->orderQty, txt("2"));
        EXPECT_EQ(orders.at(i)->orderRequiredMargin, margin);
    }

    // Later rates of both pairs keep the rows of the name alike.
    m.rate("3", "165.300", "165.305");
    m.rate("1", "150.500", "150.504");
    m.expectSame("later rates");
    const DataProvider::OrderList later = m.kept.cache.getSoftArrOrderListForCalculating();
    EXPECT_NE(later.at(0)->orderRequiredMargin, margin);
    EXPECT_EQ(later.at(0)->orderRequiredMargin, later.at(2)->orderRequiredMargin);
    EXPECT_EQ(later.at(0)->orderRequiredMargin, later.at(3)->orderRequiredMargin);

    // An unset order number is not the empty one.
    m.both([](MarketFixture &f) {
        auto unset = std::make_shared<OrderSearchDtos>(*MarketFixture::order("", "1", "1", "1", "1", "1", ""));
        unset->orderId.reset();
        f.cache.setSoftArrOrderListForCalculating({MarketFixture::order("", "1", "1", "2", "3", "1", ""), unset});
    });
    m.rate("1", "150.700", "150.704");
    m.expectSame("unset and empty order numbers");
}

TEST(OrderMarginRefresh, RowsSharingANameTellTheLowestWholeNumberFromAnUnsetMargin)
{
    // Closing orders keep their margins; of each name the first row stands
    // before the second in the walk. A row whose kept margin differs from the
    // stored margin of the name's last row goes back by name.
    constexpr const char *lowest = "-9223372036854775808";
    struct Case
    {
        const char *id;
        std::optional<const char *> first, second; // stored margins (nullopt: unset)
        const char *expectedQty;                   // of the second row afterwards
        std::optional<const char *> expectedMargin;
    };
    const Case cases[] = {
        {"70", lowest, std::nullopt, "1", lowest}, // the first row goes back over the second
        {"71", std::nullopt, lowest, "1", std::nullopt},
        {"72", lowest, lowest, "2", lowest}, // alike: nothing goes back
    };
    MarketFixture f;
    DataProvider::OrderList orders;
    for (const Case &c : cases) {
        for (const bool second : {false, true}) {
            auto o = std::make_shared<OrderSearchDtos>(
                *MarketFixture::order(c.id, "1", "1", "1", second ? "2" : "1", "2", "149.000"));
            o->orderDiv = txt("2");
            const std::optional<const char *> margin = second ? c.second : c.first;
            o->orderRequiredMargin = margin ? txt(*margin) : std::nullopt;
            orders.append(o);
        }
    }
    orders.append(MarketFixture::order("73", "1", "1", "1", "1", "1", ""));
    f.cache.setSoftArrOrderListForCalculating(orders);
    f.calc->calculatingRateChain(f.rate("1", "150.100", "150.104"), false);
    f.calc->calculatingRateChain(f.rate("1", "150.200", "150.204"), false);
    const DataProvider::OrderList after = f.cache.getSoftArrOrderListForCalculating();
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case &c = cases[k];
        SCOPED_TRACE(c.id);
        const auto &second = after.at(qsizetype(2 * k + 1));
        EXPECT_EQ(second->orderQty, txt(c.expectedQty));
        EXPECT_EQ(second->orderRequiredMargin, c.expectedMargin ? txt(*c.expectedMargin) : std::nullopt);
    }
}

// The orders of mixedOrders, a row standing twice in the list, two rows
// sharing a name with other texts, and a closing order holding a margin that
// is no whole number.
DataProvider::OrderList ordersWithNames()
{
    DataProvider::OrderList orders = mixedOrders();
    const DataProvider::OrderRow twice = MarketFixture::order("20", "1", "3", "2", "2", "1", "");
    orders.append(twice);
    orders.append(MarketFixture::order("21", "1", "1", "1", "1", "2", "149.800"));
    orders.append(twice);
    orders.append(MarketFixture::order("21", "1", "2", "2", "3", "1", ""));
    auto closing = std::make_shared<OrderSearchDtos>(*MarketFixture::order("22", "1", "1", "1", "1", "2", "149.000"));
    closing->orderDiv = txt("2");
    closing->orderRequiredMargin = txt("-");
    orders.append(closing);
    return orders;
}

TEST(OrderMarginRefresh, MarginsKeptBackUntilReadAreThoseOfAListReadAfterEveryRate)
{
    // Both markets take the same rates; only the twin's list is read (by a
    // screen and by a snapshot) after each of them.
    MarketFixture kept;
    MarketFixture twin;
    auto both = [&](auto &&f) {
        f(kept);
        f(twin);
    };
    QStringList twinTexts;
    auto rate = [&](const char *code, const char *bid, const char *ask) {
        both([&](MarketFixture &f) { f.calc->calculatingRateChain(f.rate(code, bid, ask), false); });
        twinTexts = orderTexts(twin.cache);
        twin.cache.getSoftArrOrderListForCalculating();
    };
    both([](MarketFixture &f) { f.cache.setSoftArrOrderListForCalculating(ordersWithNames()); });

    rate("1", "150.100", "150.104");
    rate("2", "1.10200", "1.10210");
    rate("3", "165.200", "165.205");
    rate("1", "150.300", "150.304");
    rate("1", "150.200", "150.204");
    rate("2", "1.10300", "1.10310");
    EXPECT_EQ(orderTexts(kept.cache), twinTexts);
    EXPECT_EQ(onOrderMargin(kept.cache), onOrderMargin(twin.cache));

    // A replace right after a rate, before anybody read the list: the kept
    // margins are made first, so the other rows keep them.
    rate("1", "150.500", "150.504");
    both([](MarketFixture &f) {
        auto changed = std::make_shared<OrderSearchDtos>(*f.cache.getSoftArrOrderListForUpdatingUI().at(4));
        changed->orderQty = txt("6");
        f.cache.arrOrderListForCalculatingReplaceObjectAtIndex(4, changed);
    });
    twinTexts = orderTexts(twin.cache);
    rate("2", "1.10400", "1.10410");
    rate("1", "150.600", "150.604");
    EXPECT_EQ(orderTexts(kept.cache), twinTexts);

    // A loader's list after a rate: nothing kept of the old list reaches it.
    rate("3", "165.400", "165.405");
    rate("1", "150.700", "150.704");
    both([](MarketFixture &f) {
        DataProvider::OrderList orders = ordersWithNames();
        std::reverse(orders.begin(), orders.end());
        f.cache.setSoftArrOrderListForCalculating(orders);
    });
    EXPECT_EQ(orderTexts(kept.cache), orderTexts(twin.cache));
    for (const auto &o : kept.cache.getSoftArrOrderListForCalculating())
        EXPECT_EQ(o->orderRequiredMargin, o->orderId == txt("22") ? txt("-") : std::nullopt);
    rate("3", "165.500", "165.505");
    rate("1", "150.800", "150.804");
    rate("2", "1.10500", "1.10510");
    EXPECT_EQ(orderTexts(kept.cache), twinTexts);

    // A calculation that goes leaves its kept margins in the list.
    rate("1", "150.900", "150.904");
    kept.calc.reset();
    EXPECT_EQ(orderTexts(kept.cache), twinTexts);
}

// The chain keeps a cross's margins back as the figures of the walk that
// refreshed them last. Two legs of a three-leg group of the yen pair take the
// cross's next order as their third leg in the yen pair's walk (which visits
// both pairs) but not in the cross's own, so that order's margin follows the
// cross's rates alone; and a yen rate without a bid leaves the cross's
// margins as they stood. Read now and then, the list is what a list read
// after every rate shows.
TEST(OrderMarginRefresh, MarginsKeptAsFiguresFollowTheWalkThatMadeThem)
{
    auto orders = [] {
        return DataProvider::OrderList{MarketFixture::order("30", "13", "1", "1", "2", "2", "149.000"),
                                       MarketFixture::order("30", "14", "1", "2", "2", "2", "151.000"),
                                       MarketFixture::order("31", "1", "2", "1", "3", "2", "1.09500"),
                                       MarketFixture::order("32", "1", "2", "2", "1", "1", ""),
                                       MarketFixture::order("33", "1", "1", "1", "4", "1", "")};
    };
    struct Step
    {
        const char *code;
        const char *bid;
        const char *ask;
        bool read; // the kept market's list read after it
    };
    const Step steps[] = {
        {"2", "1.10200", "1.10210", false}, {"1", "150.300", "150.304", false}, {"1", "150.400", "150.404", true},
        {"2", "1.10300", "1.10310", false}, {"1", "150.500", "150.504", false}, {"2", "1.10400", "1.10410", false},
        {"1", "", "150.604", false},        {"2", "1.10500", "1.10510", false}, {"1", "150.700", "150.704", false},
        {"1", "150.800", "150.804", true},  {"2", "1.10600", "1.10610", false}, {"1", "150.900", "150.904", false},
    };
    MarketFixture kept;
    MarketFixture twin;
    kept.cache.setSoftArrOrderListForCalculating(orders());
    twin.cache.setSoftArrOrderListForCalculating(orders());
    QStringList first;
    for (const Step &step : steps) {
        SCOPED_TRACE(std::string(step.code) + " " + step.bid);
        kept.calc->calculatingRateChain(kept.rate(step.code, step.bid, step.ask), false);
        twin.calc->calculatingRateChain(twin.rate(step.code, step.bid, step.ask), false);
        const QStringList twinTexts = orderTexts(twin.cache);
        if (first.isEmpty())
            first = twinTexts;
        if (step.read) {
            EXPECT_EQ(orderTexts(kept.cache), twinTexts);
        }
    }
    EXPECT_EQ(orderTexts(kept.cache), orderTexts(twin.cache));
    EXPECT_EQ(onOrderMargin(kept.cache), onOrderMargin(twin.cache));
    // (The cross's limit order kept the margin of the cross's last rate
    // through the yen rates after it.)
    EXPECT_NE(orderTexts(twin.cache), first);
}

// A yen rate without a bid (read as 0) gives the yen pair's selling market
// order no price: the order keeps the margin of the pair's rate before, whose
// figures were kept, and the rows the yen rate does price take its figures.
TEST(OrderMarginRefresh, AYenRateWithoutABidLeavesTheMarginsKeptBeforeIt)
{
    MarketFixture kept;
    MarketFixture twin;
    DataProvider::OrderList orders = mixedOrders();
    orders.append(MarketFixture::order("16", "1", "1", "2", "2", "1", "")); // selling USD/JPY at market
    kept.cache.setSoftArrOrderListForCalculating(orders);
    twin.cache.setSoftArrOrderListForCalculating(orders);
    const char *const rates[][3] = {{"2", "1.10300", "1.10310"},
                                    {"1", "", "150.304"},
                                    {"2", "1.10400", "1.10410"},
                                    {"1", "150.400", "150.404"},
                                    {"1", "", "150.504"}};
    for (size_t k = 0; k < std::size(rates); ++k) {
        const auto &r = rates[k];
        SCOPED_TRACE(std::string(r[0]) + " " + r[1]);
        kept.calc->calculatingRateChain(kept.rate(r[0], r[1], r[2]), false);
        twin.calc->calculatingRateChain(twin.rate(r[0], r[1], r[2]), false);
        const QStringList twinTexts = orderTexts(twin.cache);
        // (Read after each rate without a bid only.)
        if (k == 1 || k + 1 == std::size(rates)) {
            EXPECT_EQ(orderTexts(kept.cache), twinTexts);
        }
    }
}

// Margins kept back as figures (of the cross, and of a row standing twice in
// the list) are written before a rate whose write-back takes rows over by
// name, which makes the walks again; and the rows the take-over leaves as one
// row standing twice are kept back from then on.
TEST(OrderMarginRefresh, KeptFiguresAreWrittenBeforeATakeOverByName)
{
    MarketFixture kept;
    MarketFixture twin;
    kept.cache.setSoftArrOrderListForCalculating(ordersWithNames());
    twin.cache.setSoftArrOrderListForCalculating(ordersWithNames());
    const char *const rates[][3] = {{"3", "165.300", "165.305"}, {"2", "1.10300", "1.10310"},
                                    {"1", "150.300", "150.304"}, {"3", "165.400", "165.405"},
                                    {"1", "150.400", "150.404"}, {"2", "1.10400", "1.10410"},
                                    {"3", "165.500", "165.505"}, {"1", "150.500", "150.504"}};
    QStringList twinTexts;
    for (size_t k = 0; k < std::size(rates); ++k) {
        const auto &r = rates[k];
        kept.calc->calculatingRateChain(kept.rate(r[0], r[1], r[2]), false);
        twin.calc->calculatingRateChain(twin.rate(r[0], r[1], r[2]), false);
        twinTexts = orderTexts(twin.cache);
        // (The second rate takes the rows of order 21 over.)
        if (k == 1) {
            EXPECT_EQ(orderTexts(kept.cache), twinTexts);
        }
    }
    EXPECT_EQ(orderTexts(kept.cache), twinTexts);
    EXPECT_EQ(onOrderMargin(kept.cache), onOrderMargin(twin.cache));
}

// Most chain rates keep their walk's figures at once. Rates of a pair no
// order reads, a pair list replaced between rates (the kept figures are of
// the old one) and a yen rate without a bid (the cross's figures are not
// complete) each take another way; read now and then, the kept calculation's
// list is what a new calculation for every rate shows.
TEST(OrderMarginRefresh, RatesKeptAtOnceGiveTheMarginsOfANewCalculation)
{
    // Orders of USD/JPY and EUR/USD only: EUR/JPY's walk has no row.
    auto orders = [] {
        return DataProvider::OrderList{MarketFixture::order("40", "1", "1", "1", "1", "1", ""),
                                       MarketFixture::order("41", "1", "1", "2", "2", "2", "149.500"),
                                       MarketFixture::order("42", "1", "2", "1", "3", "1", ""),
                                       MarketFixture::order("43", "1", "2", "2", "1", "2", "1.09000")};
    };
    // Another pair list: EUR/USD's record made anew at another margin rate,
    // the other records as they were.
    auto newPairs = [](MarketFixture &f) {
        DataProvider::MarketConditionList pairs = f.cache.getSoftArrMarketConditionServerForCalculating();
        for (auto &p : pairs) {
            if (p->symbolCode == txt("2")) {
                auto copy = std::make_shared<MarketConditionDtos>(*p);
                copy->marginRate = txt("0.05");
                p = copy;
            }
        }
        f.cache.setSoftArrMarketConditionServerForCalculating(pairs);
    };
    struct Step
    {
        const char *code;
        const char *bid;
        const char *ask;
        bool newPairs; // before the rate
        bool read;     // the kept market's list after it
    };
    const Step steps[] = {
        {"2", "1.10200", "1.10210", false, false}, {"1", "150.100", "150.104", false, false},
        {"3", "165.200", "165.205", false, true},  {"2", "1.10300", "1.10310", false, false},
        {"1", "150.150", "150.154", false, false}, {"3", "165.300", "165.305", false, false},
        {"1", "150.200", "150.204", true, true},   {"2", "1.10400", "1.10410", false, false},
        {"1", "", "150.304", false, false},        {"2", "1.10500", "1.10510", false, true},
        {"1", "150.400", "150.404", false, false}, {"2", "1.10600", "1.10610", false, false},
    };
    KeptAndFresh markets;
    markets.both([&](MarketFixture &f) { f.cache.setSoftArrOrderListForCalculating(orders()); });
    const QStringList before = orderTexts(markets.fresh.cache);
    for (const Step &step : steps) {
        const std::string what = std::string(step.code) + " " + step.bid;
        if (step.newPairs)
            markets.both(newPairs);
        markets.rate(step.code, step.bid, step.ask);
        if (step.read)
            markets.expectSame(what.c_str());
    }
    markets.expectSame("the last rate");
    EXPECT_NE(orderTexts(markets.fresh.cache), before);
}

TEST(IntegerText, ReadsOnlyTheTextAnIntegerIsWrittenAs)
{
    const struct
    {
        OptionalText text;
        bool whole;
        qint64 value;
    } cases[] = {
        {txt("0"), true, 0},
        {txt("-5"), true, -5},
        {txt("120800"), true, 120800},
        {txt("9223372036854775807"), true, std::numeric_limits<qint64>::max()},
        {txt("-9223372036854775808"), true, std::numeric_limits<qint64>::min()},
        {txt("9223372036854775808"), false, 0},
        {txt("007"), false, 0},
        {txt("-0"), false, 0},
        {txt("+1"), false, 0},
        {txt("1.0"), false, 0},
        {txt(" 1"), false, 0},
        {txt(""), false, 0},
        {std::nullopt, false, 0},
        {QString(QChar(0xFF11)), false, 0}, // a full-width digit
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.value_or(QStringLiteral("<unset>")).toStdString());
        qint64 value = 0;
        EXPECT_EQ(calc::readInt64Text(c.text, value), c.whole);
        if (c.whole) {
            EXPECT_EQ(value, c.value);
        }
    }
}

TEST(IntegerText, WritesOnlyATextNobodyElseHolds)
{
    OptionalText field = QString::number(123456);
    const QChar *storage = field->constData();
    calc::writeInt64Text(field, 654321);
    EXPECT_EQ(field, txt("654321"));
    EXPECT_EQ(field->constData(), storage); // in place

    const QString shared = *field;
    calc::writeInt64Text(field, -42);
    EXPECT_EQ(field, txt("-42"));
    EXPECT_EQ(shared, QStringLiteral("654321"));

    OptionalText unset;
    calc::writeInt64Text(unset, std::numeric_limits<qint64>::min());
    EXPECT_EQ(unset, txt("-9223372036854775808"));
}

// The write in place alone: over a text of its own with room only; any other
// field stays as it is (unset, shared, without room, raw characters).
TEST(IntegerText, WritesInPlaceOnlyOverItsOwnRoom)
{
    OptionalText own = QString::number(-1234567);
    const QChar *storage = own->constData();
    EXPECT_TRUE(calc::writeInt64TextInPlace(own, 7));
    EXPECT_EQ(own, txt("7"));
    EXPECT_TRUE(calc::writeInt64TextInPlace(own, -1000000));
    EXPECT_EQ(own, txt("-1000000"));
    EXPECT_EQ(own->constData(), storage);

    OptionalText unset;
    EXPECT_FALSE(calc::writeInt64TextInPlace(unset, 5));
    EXPECT_FALSE(unset);

    OptionalText shared = QString::number(99);
    const QString holder = *shared;
    EXPECT_FALSE(calc::writeInt64TextInPlace(shared, 11));
    EXPECT_EQ(shared, txt("99"));
    EXPECT_EQ(holder, QStringLiteral("99"));

    OptionalText small = QString::number(5);
    small->squeeze();
    if (small->capacity() < 20) {
        EXPECT_FALSE(calc::writeInt64TextInPlace(small, std::numeric_limits<qint64>::min()));
        EXPECT_EQ(small, txt("5"));
    }

    static const char16_t raw[] = u"12345";
    OptionalText rawField = QString::fromRawData(reinterpret_cast<const QChar *>(raw), 5);
    EXPECT_FALSE(calc::writeInt64TextInPlace(rawField, 1));
    EXPECT_EQ(QStringView(raw), u"12345");
}

} // namespace

namespace {

TEST(OrderMarginRates, SlotsFollowTheListTheyAreGiven)
{
    calc::RateSlots known;
    DataProvider::RateList rates{MarketFixture::rateRow("1", "150.000", "150.003", "149.500"),
                                 MarketFixture::rateRow("2", "1.10090", "1.10100", "1.10000"),
                                 MarketFixture::rateRow("1", "151.000", "151.003", "149.500")};
    known.sync(rates);
    const quint64 layout = known.layout();
    ASSERT_EQ(known.firstSlot(QStringLiteral("1")), 0);
    EXPECT_EQ(known.pricesAt(0).ask, 150.003);
    EXPECT_EQ(known.firstSlot(QStringLiteral("3")), -1);

    // A row of the same code put in place of another: its prices, same known.
    rates[1] = MarketFixture::rateRow("2", "1.20000", "", "1.10000");
    known.sync(rates);
    EXPECT_EQ(known.layout(), layout);
    EXPECT_EQ(known.pricesAt(1).bid, 1.2);
    EXPECT_TRUE(!known.bidEmptyAt(1));
    rates[0] = MarketFixture::rateRow("1", "", "150.500", "149.500");
    known.sync(rates);
    EXPECT_TRUE(known.bidEmptyAt(0));
    EXPECT_EQ(known.pricesAt(0).ask, 150.5);

    // A row of another code: the slots are made again.
    rates[0] = MarketFixture::rateRow("3", "165.000", "165.005", "164.000");
    known.sync(rates);
    EXPECT_NE(known.layout(), layout);
    EXPECT_EQ(known.firstSlot(QStringLiteral("1")), 2);
    EXPECT_EQ(known.firstSlot(QStringLiteral("3")), 0);
    EXPECT_EQ(known.pricesAt(2).bid, 151.0);

    // Rows dropped and made anew many times (a new row may take a dropped
    // row's place in memory): always the new row's prices.
    for (int k = 0; k < 50; ++k) {
        const QString bid = QString::number(160 + k) + QStringLiteral(".000");
        rates[0].reset();
        rates[0] = MarketFixture::rateRow("3", bid.toUtf8().constData(), "170.000", "164.000");
        known.sync(rates);
        ASSERT_EQ(known.pricesAt(0).bid, 160.0 + k);
    }
}

TEST(OrderMarginRates, WrittenRowTakenOnlyWhenItIsTheOneChange)
{
    // Slots synced to a list at count 5; then one row is written.
    auto synced = [] {
        calc::RateSlots known;
        const DataProvider::RateList rates{MarketFixture::rateRow("1", "150.000", "150.003", "149.500"),
                                           MarketFixture::rateRow("2", "1.10090", "1.10100", "1.10000")};
        known.sync(rates, 5, 0, -1);
        return known;
    };
    const DataProvider::RateRow ownCode = MarketFixture::rateRow("2", "1.20000", "1.20010", "1.10000");
    const DataProvider::RateRow otherCode = MarketFixture::rateRow("3", "165.000", "165.005", "164.000");
    const DataProvider::RateRow longerCode = MarketFixture::rateRow("21", "1.20000", "1.20010", "1.10000");
    struct Case
    {
        const char *what;
        quint64 generation, written;
        qsizetype slot;
        const DataProvider::RateRow &row;
        bool taken;
    };
    const Case cases[] = {
        {"the one change, the slot's code", 6, 6, 1, ownCode, true},
        {"a change before the write", 7, 7, 1, ownCode, false},
        {"a change after the write", 7, 6, 1, ownCode, false},
        {"no write known", 6, 0, -1, ownCode, false},
        {"a slot past the list", 6, 6, 2, ownCode, false},
        {"another code in the slot", 6, 6, 1, otherCode, false},
        {"a longer code in the slot", 6, 6, 1, longerCode, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        calc::RateSlots known = synced();
        const quint64 layout = known.layout();
        ASSERT_EQ(known.syncWritten(c.generation, c.written, c.slot, c.row), c.taken);
        EXPECT_EQ(known.layout(), layout);
        EXPECT_EQ(known.pricesAt(1).bid, c.taken ? 1.2 : 1.1009);
        EXPECT_EQ(known.pricesAt(0).ask, 150.003);
    }
    // Slots never synced to a counted list take no written row.
    calc::RateSlots fresh;
    fresh.sync(DataProvider::RateList{MarketFixture::rateRow("2", "1.10090", "1.10100", "1.10000")});
    EXPECT_FALSE(fresh.syncWritten(1, 1, 0, ownCode));
}

// A written row taken without its ownership: rows written and dropped many
// times (a new row may take a dropped row's place in memory), each then
// read with the whole list, give the list's row's prices.
TEST(OrderMarginRates, WholeListReadAfterWrittenRowsGivesItsRows)
{
    calc::RateSlots known;
    DataProvider::RateList rates{MarketFixture::rateRow("1", "150.000", "150.003", "149.500")};
    known.sync(rates, 1, 0, -1);
    quint64 generation = 1;
    for (int k = 0; k < 50; ++k) {
        SCOPED_TRACE(k);
        const QByteArray written = (QString::number(160 + k) + QStringLiteral(".000")).toUtf8();
        rates[0].reset();
        rates[0] = MarketFixture::rateRow("1", written.constData(), "170.000", "149.500");
        ++generation;
        ASSERT_TRUE(known.syncWritten(generation, generation, 0, rates[0]));
        ASSERT_EQ(known.pricesAt(0).bid, 160.0 + k);
        // Another row in its place, told by the list alone.
        const QByteArray listed = (QString::number(200 + k) + QStringLiteral(".000")).toUtf8();
        rates[0].reset();
        rates[0] = MarketFixture::rateRow("1", listed.constData(), "170.000", "149.500");
        generation += 2;
        known.sync(rates, generation, 0, -1);
        ASSERT_EQ(known.pricesAt(0).bid, 200.0 + k);
        // The same row again: its prices stay.
        known.sync(rates, ++generation, 0, -1);
        ASSERT_EQ(known.pricesAt(0).bid, 200.0 + k);
    }
}

// The written row's prices sharing the storage of texts read already take
// their values (either text for either price); any other price is read.
TEST(OrderMarginRates, WrittenRowTakesThePricesReadAlready)
{
    const DataProvider::RateRow row = MarketFixture::rateRow("2", "1.20000", "1.20010", "1.10000");
    const QString &bid = *row->bidRate;
    const QString &ask = *row->askRate;
    const QString sameCharacters = QStringLiteral("1.20000"); // the bid's characters, not its storage
    using Read = calc::RateSlots::ReadText;
    struct Case
    {
        const char *what;
        Read first, second;
        double bidTaken, askTaken;
    };
    const Case cases[] = {
        {"none", Read(), Read(), 1.2, 1.2001},
        {"both in order", Read{&bid, 7}, Read{&ask, 8}, 7, 8},
        {"both the other way", Read{&ask, 8}, Read{&bid, 7}, 7, 8},
        {"the bid alone", Read{&bid, 7}, Read(), 7, 1.2001},
        {"the same characters elsewhere", Read{&sameCharacters, 7}, Read(), 1.2, 1.2001},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        calc::RateSlots known;
        known.sync(DataProvider::RateList{MarketFixture::rateRow("2", "1.10090", "1.10100", "1.10000")}, 5, 0, -1);
        ASSERT_TRUE(known.syncWritten(6, 6, 0, row, c.first, c.second));
        EXPECT_EQ(known.pricesAt(0).bid, c.bidTaken);
        EXPECT_EQ(known.pricesAt(0).ask, c.askTaken);
    }
}

} // namespace

namespace {

// The margins kept back are written into the list when it is read; a row
// already holding its margin's text stays the row a screen holds.
TEST(OrderMarginTexts, WritesOnlyTheRowsWhoseMarginTextDiffers)
{
    struct Case
    {
        const char *what;
        const char *stored; // nullptr: unset
        qint64 kept;
        bool written;
    };
    const Case cases[] = {
        {"the same whole number", "1200", 1200, false},
        {"another whole number", "1300", 1200, true},
        {"the same number written otherwise", "01200", 1200, true},
        {"unset", nullptr, 0, true},
        {"the same below zero", "-7", -7, false},
        {"the lowest whole number", "-9223372036854775808", std::numeric_limits<qint64>::min(), false},
        {"a number of another length", "120", 1200, true},
    };
    DataProvider::OrderList list;
    for (const Case &c : cases) {
        auto row = std::make_shared<OrderSearchDtos>(*MarketFixture::order("1", "1", "1", "1", "1", "2", "150.000"));
        row->orderRequiredMargin = c.stored ? txt(c.stored) : std::nullopt;
        list.append(row);
    }
    const DataProvider::OrderList held = list; // the screens' copy
    calc::OrderMarginTexts texts;
    for (qsizetype i = 0; i < list.size(); ++i)
        texts.keep(i, cases[i].kept);
    ASSERT_TRUE(texts.pending());
    texts.apply(list);
    EXPECT_FALSE(texts.pending());
    for (qsizetype i = 0; i < list.size(); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.what);
        EXPECT_EQ(list.at(i)->orderRequiredMargin, QString::number(c.kept));
        EXPECT_EQ(list.at(i).get() != held.at(i).get(), c.written);
        EXPECT_EQ(held.at(i)->orderRequiredMargin, c.stored ? txt(c.stored) : std::nullopt);
    }

    // Every margin as the rows hold it: neither a row nor the list is copied.
    const DataProvider::OrderList again = list;
    for (qsizetype i = 0; i < list.size(); ++i)
        texts.keep(i, cases[i].kept);
    texts.apply(list);
    EXPECT_EQ(list.constData(), again.constData());
}

} // namespace
