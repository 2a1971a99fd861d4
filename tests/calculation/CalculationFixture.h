/*
 * Builds a calculation that is ready for its first rate. Constructing MarketFixture fills the
 * cache and the pair lookup from the static row builders, then makes a Calculation on pointers to
 * the fixture's own cache, lookup and services. A test makes a push with rate(), hands it to calc
 * and reads the results back from the same cache, row by row through the stored finders or as one
 * text from chainFigures. Each fixture owns its stores, so two of them can be fed the same rates
 * and compared.
 */
#pragma once
// A small market for the calculation tests: three pairs, their rate rows,
// positions, summary rows, orders and the account, in one data cache.
#include <gtest/gtest.h>
#include "support/FakePairLookup.h"
#include "calculation/Calculation.h"

// The result holds a value even for an empty literal, so a comparison such as p->symbolCode ==
// txt(code) is false for a record whose field was left unset.
inline OptionalText txt(const char *s)
{
    return QString::fromUtf8(s);
}

// The settings are plain fields read afresh at each call. A test may therefore change them after
// the fixture has built its calculation, as the account text tests do with system in SetUp.
class FakeCalculationServices : public CalculationServices
{
public:
    int system = 2;
    double alertRatio = 1.0;
    double lossCutRatio = 0.5;
    int sounds = 0;
    int currencyPairMarginCalculationSystem() const override { return system; }
    double currencyPairAlertRatio() const override { return alertRatio; }
    double currencyPairLossCutRatio() const override { return lossCutRatio; }
    void playDealSound() override { ++sounds; }
};

struct MarketFixture
{
    DataProvider cache;
    FakePairLookup lookup;
    FakeCalculationServices services;
    // Declared last so that it is destroyed first: it works on pointers to the three members
    // above, and a calculation that goes still writes its last figures into the cache.
    std::unique_ptr<Calculation> calc;

    static std::shared_ptr<MarketConditionDtos> pair(const char *code, const char *text, const char *digits,
                                                     const char *margin = "40000")
    {
        auto p = std::make_shared<MarketConditionDtos>();
        p->symbolCode = txt(code);
        p->symbolText = txt(text);
        p->decimalEffectiveDigit = txt(digits);
        p->lotAmount = txt("10000");
        p->marginRate = txt("0.04");
        p->sellMargin = txt(margin);
        p->buyMargin = txt(margin);
        return p;
    }

    static DataProvider::RateRow rateRow(const char *code, const char *bid, const char *ask, const char *close)
    {
        auto r = std::make_shared<PriceAndQuotationDtos>();
        r->symbolCode = txt(code);
        r->bidRate = txt(bid);
        r->askRate = txt(ask);
        r->previousClosePrice = txt(close);
        return r;
    }

    // qty fills both the held and the exitable quantity, and swap both the open swap and the
    // total, so a new position's total is its swap alone, without any price profit: P1 starts with
    // 10 in both.
    static DataProvider::PositionRow position(const char *id, const char *code, const char *side, const char *qty,
                                              const char *exec, const char *swap = "0", int lock = 2)
    {
        auto p = std::make_shared<PositionSearchDtos>();
        p->positionId = txt(id);
        p->symbolCode = txt(code);
        p->side = txt(side);
        p->exitPossibleQty = txt(qty);
        p->positionQty = txt(qty);
        p->execPrice = txt(exec);
        p->openSwapProfitLoss = txt(swap);
        p->totalProfitLoss = txt(swap);
        p->positionLockStatus = lock;
        return p;
    }

    // id and sub together name an order. One that waits for a trigger passes an empty price, as
    // 50/11 does with its trigger at 151.000; the others here give only a price.
    static DataProvider::OrderRow order(const char *id, const char *sub, const char *code, const char *side,
                                        const char *qty, const char *type, const char *price, const char *trigger = "")
    {
        auto o = std::make_shared<OrderSearchDtos>();
        o->orderId = txt(id);
        o->orderSubId = txt(sub);
        o->symbolCode = txt(code);
        o->buySellType = txt(side);
        o->orderQty = txt(qty);
        o->orderType = txt(type);
        o->orderPrice = txt(price);
        o->triggerPrice = txt(trigger);
        o->orderStatus = txt("3");
        o->orderDiv = txt("1");
        return o;
    }

    static OtcPositionSummaryDtos summaryRow(const char *code, const char *sell, const char *buy, const char *margin)
    {
        OtcPositionSummaryDtos row;
        row.symbolCode = txt(code);
        row.sellExitPossibleQty = txt(sell);
        row.buyExitPossibleQty = txt(buy);
        row.orderRequiredMargin = txt(margin);
        return row;
    }

    // The push text carries the ask before the bid, the reverse of the parameters: code 1 with bid
    // 150.120 and ask 150.124 becomes "1,2024.01.05.10.00.01,150.124,150.120,1". Rates share one
    // time unless the test passes its own.
    RatePushData rate(const char *code, const char *bid, const char *ask, const char *time = "2024.01.05.10.00.01")
    {
        RatePushData r = RatePushData::initWithString(
            QStringLiteral("%1,%2,%3,%4,1")
                .arg(QLatin1String(code), QLatin1String(time), QLatin1String(ask), QLatin1String(bid)));
        // The text names the pair only by its code, so the pair's record is attached here. It is
        // null for a code the cache does not hold.
        r.marketCondition = lookupPair(code);
        return r;
    }

    std::shared_ptr<const MarketConditionDtos> lookupPair(const char *code)
    {
        for (const auto &p : cache.getSoftArrMarketConditionServerForCalculating()) {
            if (p->symbolCode == txt(code))
                return p;
        }
        return nullptr;
    }

    // The stores are filled first, so that getDistinctSymbolCode, called last, finds the whole
    // market in place. A test that makes its own Calculation on these stores calls it too before
    // the first rate.
    MarketFixture()
    {
        // EUR/USD is quoted in dollars, so its profit in yen also depends on USD/JPY: a rate for
        // pair 1 can move P3, a position in pair 2. No position or order is in pair 3.
        const DataProvider::MarketConditionList pairs{pair("1", "USD/JPY", "3"), pair("2", "EUR/USD", "5"),
                                                      pair("3", "EUR/JPY", "3")};
        cache.setSoftArrMarketConditionServerForCalculating(pairs);
        // The lookup gets its lot amount and digits from the same records as the cache, so the two
        // sources agree.
        for (const auto &p : pairs)
            lookup.add(*p->symbolCode, *p->symbolText, *p->lotAmount, *p->decimalEffectiveDigit);
        // The order matters: tests replace rows by index, counting on pair 1 at index 0 and pair 2
        // at index 1.
        const DataProvider::RateList rates{rateRow("1", "150.000", "150.003", "149.500"),
                                           rateRow("2", "1.10090", "1.10100", "1.10000"),
                                           rateRow("3", "165.000", "165.005", "164.000")};
        cache.setSoftArrRateListForCalculating(rates);
        for (const auto &r : rates)
            cache.setRateBySymbolCode(*r->symbolCode, r);
        cache.setSoftArrPositionListForCalculating({position("P1", "1", "1", "2", "150.000", "10"),
                                                    position("P2", "1", "1", "2", "150.250"),
                                                    position("P3", "2", "2", "1", "1.10000")});
        // The quantities must match the positions above: P1 and P2, side 1, give 2 + 2 = 4 on the
        // buy side of pair 1, and P3, side 2, gives 1 on the sell side of pair 2.
        PositionSummaryDto summary;
        summary.otcPositionDtos = {summaryRow("1", "0", "4", "240200"), summaryRow("2", "1", "0", "0")};
        cache.setSoftPositionSummaryForCalculating(summary);
        // An OCO pair whose legs are not adjacent, with a limit order between them.
        cache.setSoftArrOrderListForCalculating({order("50", "11", "1", "2", "2", "3", "", "151.000"),
                                                 order("51", "1", "1", "1", "1", "2", "149.000"),
                                                 order("50", "12", "1", "2", "2", "2", "149.000")});
        // Only the cash side is given; the margin figures have no value until the calculation
        // writes them.
        AccountMarginInfoDto account;
        account.cashAmount = txt("1000000");
        account.paymentScheduledAmount = txt("0");
        cache.setAccountDetailForCalculating(account);
        calc = std::make_unique<Calculation>(&cache, &lookup, &services);
        calc->getDistinctSymbolCode();
    }

    DataProvider::PositionRow storedPosition(const char *id) const
    {
        for (const auto &p : cache.getSoftArrPositionListForCalculating()) {
            if (p->positionId == txt(id))
                return p;
        }
        return nullptr;
    }
    // Returns a copy, which does not follow later rates; fetch the row again after each push.
    std::optional<OtcPositionSummaryDtos> storedSummary(const char *code) const
    {
        for (const auto &r : cache.getSoftArrOtcPositionSummaryDtosForCalculating()) {
            if (r.symbolCode == txt(code))
                return r;
        }
        return std::nullopt;
    }
    // Both ids are needed: the legs of order 50 share the first, and a search by it alone would
    // stop at 50/11 and never reach 50/12.
    DataProvider::OrderRow storedOrder(const char *id, const char *sub) const
    {
        for (const auto &o : cache.getSoftArrOrderListForCalculating()) {
            if (o->orderId == txt(id) && o->orderSubId == txt(sub))
                return o;
        }
        return nullptr;
    }
};

// Every figure the rate chain writes, as the screens' copies show them
// (screens: true) or as the calculating copies hold them: the positions'
// profits, the orders' margins, the summary rows and the account ("~" for a
// field without value).
inline QString chainFigures(const DataProvider &cache, bool screens)
{
    const auto text = [](const OptionalText &t) { return t ? *t : QStringLiteral("~"); };
    // Rows are added in the order the cache lists them, so two results are equal only if the order
    // of the rows matches as well as their figures.
    QString out;
    const auto positions =
        screens ? cache.getSoftArrPositionListForUpdatingUI() : cache.getSoftArrPositionListForCalculating();
    for (const auto &p : positions) {
        // Seventeen significant digits keep any two different doubles apart: 0.1 + 0.2 prints as
        // 0.30000000000000004 and 0.3 as 0.29999999999999999, while the default of six would show
        // both as 0.3.
        out += QStringList{text(p->positionId),
                           text(p->pipProfitLoss),
                           text(p->yenConvertRate),
                           text(p->unfixedYenProfitLoss),
                           text(p->totalProfitLoss),
                           text(p->evaluationPrice),
                           QString::number(p->profitLossUnit, 'g', 17)}
                   .join(u' ')
            + u'\n';
    }
    const auto orders = screens ? cache.getSoftArrOrderListForUpdatingUI() : cache.getSoftArrOrderListForCalculating();
    for (const auto &o : orders)
        out += text(o->orderId) + u'/' + text(o->orderSubId) + u' ' + text(o->orderRequiredMargin) + u'\n';
    const auto rows = screens ? cache.getSoftArrOtcPositionSummaryDtosForUpdatingUI()
                              : cache.getSoftArrOtcPositionSummaryDtosForCalculating();
    for (const auto &r : rows) {
        out += QStringList{text(r.symbolCode),
                           text(r.buyExecPrice),
                           text(r.buyPipProfitLoss),
                           text(r.buyPositionProfitLoss),
                           text(r.sellExecPrice),
                           text(r.sellPipProfitLoss),
                           text(r.sellPositionProfitLoss),
                           text(r.totalPositionProfitLoss),
                           text(r.orderRequiredMargin)}
                   .join(u' ')
            + u'\n';
    }
    // The account's texts may be held back until somebody reads the record, so this read also
    // brings them up to the last rate.
    const auto account = screens ? cache.getAccountDetailForUpdatingUI() : cache.getAccountDetailForCalculating();
    if (account) {
        out += QStringList{text(account->receivedMargin),      text(account->positionProfitLoss),
                           text(account->orderRequiredMargin), text(account->onOrderRequirdMargin),
                           text(account->nowLeverage),         text(account->marginMaintenanceRatio)}
                   .join(u' ');
    }
    return out;
}
