// A long seeded sequence of rates and executions over a few hundred
// positions and orders in yen pairs and crosses, under both margin systems.
// After every step every figure the screens can see (rate rows, day bars,
// positions, orders, summary rows, account record, pair map) is written out
// as text; the digest of each step's text must match the recorded one.
//
// The recording was made with the straightforward row-by-row calculation; any
// faster way through the chain must give the same texts. To record anew (only
// after a deliberate change of a figure): CVN_RECORD_SEQUENCE=1 push_tests
// --gtest_filter='CalculationSequence*'.
#include <QCryptographicHash>
#include <QFile>
#include <QTextStream>
#include <random>
#include "core/NumberText.h"
#include "calculation/CalculationFixture.h"

namespace {

// One offered pair of the test market. The Sequence constructor turns a row into the pair's
// conditions, its first rate and its day bar; random positions and orders are priced around mid,
// which stays fixed here while the moving rate lives in m_mid.
struct PairSpec
{
    const char *code;
    const char *text;
    int digits;
    const char *lotAmount;
    double mid;
    const char *sellMargin;
    const char *buyMargin;
};

// Yen pairs, crosses through a stored yen pair, a cross whose yen pair is not
// offered (NZD/CHF), a pair whose rate row starts without prices (CAD/JPY),
// and a pair without a summary row (AUD/JPY).
const PairSpec kPairs[] = {
    {"1", "USD/JPY", 3, "10000", 150.0, "40000", "40000"}, {"2", "EUR/JPY", 3, "10000", 162.0, "45000", "44000"},
    {"3", "GBP/JPY", 3, "1000", 190.0, "80", "52000"},     {"4", "EUR/USD", 5, "10000", 1.08, "30000", "30000"},
    {"5", "GBP/USD", 5, "100000", 1.27, "50000", "50000"}, {"6", "AUD/USD", 5, "10000", 0.66, "20000", "21000"},
    {"7", "EUR/GBP", 5, "10000", 0.85, "35000", "35000"},  {"8", "NZD/CHF", 5, "10000", 0.54, "15000", "15000"},
    {"9", "CAD/JPY", 3, "10000", 110.0, "30000", "30000"}, {"10", "AUD/JPY", 3, "10000", 98.0, "25000", "25000"},
    {"11", "TRY/JPY", 2, "100000", 4.6, "4000", "4000"},
};
constexpr int kPairCount = int(std::size(kPairs));

// Builds a filled market and then drives it step by step with random rates and execution batches.
// Every choice comes from one generator, so two objects with the same system that are given the
// same steps run identically. Adding, removing or reordering a pick() shifts all later choices and
// makes the recorded files useless.
class Sequence
{
public:
    explicit Sequence(int system)
        : m_random(20240105u + unsigned(system))
    {
        m.services.system = system;
        m.services.alertRatio = 1.0;
        m.services.lossCutRatio = 0.5;
        DataProvider::MarketConditionList pairs;
        DataProvider::RateList rates;
        DataProvider::OHLCList bars;
        for (const PairSpec &s : kPairs) {
            auto p = MarketFixture::pair(s.code, s.text, QByteArray::number(s.digits).constData());
            p->lotAmount = txt(s.lotAmount);
            p->sellMargin = txt(s.sellMargin);
            p->buyMargin = txt(s.buyMargin);
            p->marginRate = txt(std::string_view(s.code) == "3" ? "0.05" : "0.04");
            pairs.append(p);
            m.lookup.add(*p->symbolCode, *p->symbolText, *p->lotAmount, *p->decimalEffectiveDigit);
            // Appended in the order of kPairs, so that an index into kPairs is also the index of
            // the pair's moving rate.
            m_mid.append(s.mid);
            auto r = std::make_shared<PriceAndQuotationDtos>();
            r->symbolCode = p->symbolCode;
            if (std::string_view(s.code) != "9") {
                r->bidRate = formatFixed(s.digits, s.mid);
                r->askRate = formatFixed(s.digits, s.mid + spread(s));
            }
            r->previousClosePrice = formatFixed(s.digits, s.mid * 0.999);
            rates.append(r);
            // Pair 8 starts without a day bar. Pair 9 does get one, but its high and low stay
            // unset because its rate row has no prices to copy.
            if (std::string_view(s.code) != "8") {
                auto bar = std::make_shared<OHLCData>();
                bar->symbolCode = p->symbolCode;
                bar->askHighPrice = r->askRate;
                bar->bidLowPrice = r->bidRate;
                bar->logTime = txt("2024.01.05.09.00.00");
                bars.append(bar);
            }
        }
        m.cache.setSoftArrMarketConditionServerForCalculating(pairs);
        m.cache.setSoftArrRateListForCalculating(rates);
        // The same row objects go into the list and under their codes, so both ways of finding a
        // rate lead to one row.
        for (const auto &r : rates)
            m.cache.setRateBySymbolCode(*r->symbolCode, r);
        m.cache.setSoftChartOHLCDataForCalculating(bars);

        DataProvider::PositionList positions;
        // These take the ids P1 to P300; positions opened later by executions continue from P301.
        for (int k = 0; k < 300; ++k)
            positions.append(std::make_shared<PositionSearchDtos>(randomPosition()));
        m.cache.setSoftArrPositionListForCalculating(positions);
        PositionSummaryDto summary;
        for (const PairSpec &s : kPairs) {
            if (std::string_view(s.code) != "10")
                summary.otcPositionDtos.append(MarketFixture::summaryRow(s.code, "0", "0", "0"));
        }
        m.cache.setSoftPositionSummaryForCalculating(summary);

        DataProvider::OrderList orders;
        // A group has one to three orders, so the list starts with 100 to 300 rows, and the legs
        // of a group stand next to each other.
        for (int k = 0; k < 100; ++k) {
            for (const OrderSearchDtos &o : randomOrderGroup())
                orders.append(std::make_shared<OrderSearchDtos>(o));
        }
        m.cache.setSoftArrOrderListForCalculating(orders);

        AccountMarginInfoDto account;
        account.cashAmount = txt("5000000");
        account.paymentScheduledAmount = txt("12000");
        m.cache.setAccountDetailForCalculating(account);
        // These two calls come last because they work on the cache filled above; the first step
        // expects the pair map and the summary to be in place.
        m.calc->getDistinctSymbolCode();
        m.calc->reCalculatingPositionSummaryFirstLoad();
    }

    // One step (a rate when ratesOnly); the text of what the screens see
    // afterwards (unless not looked at: the step's first line alone, and
    // nothing is read).
    QString step(int k, bool look = true, bool ratesOnly = false)
    {
        // About four steps in five are rates and the rest executions. With ratesOnly the roll is
        // not drawn at all, so such a step uses the generator differently from a mixed one and
        // cannot be compared with the recording.
        const int roll = ratesOnly ? 0 : pick(100);
        QString kind;
        if (roll < 80) {
            // About one rate in fifty goes through the chain as a replay.
            const bool replay = pick(50) == 0;
            RatePushData r = randomRate(k);
            const bool stored = bool(m.calc->calculatingRateChain(r, replay));
            // The remembered rate is the one handed to the next execution batch. Replays and rates
            // the chain dropped must not replace it, and until a first one is kept the batch gets
            // a null pointer.
            if (stored && !replay)
                m_lastRate = r;
            kind = QStringLiteral("rate %1%2%3")
                       .arg(textOrEmpty(r._symbolCode), replay ? " replay" : "", stored ? "" : " dropped");
        } else {
            DealtingNotificationData execution = randomExecution(k);
            const auto result = m.calc->calculatingExecutionBatch(execution, m_lastRate ? &*m_lastRate : nullptr);
            // A list that is absent is written as nil and an empty one as 0, so a change from one
            // to the other shows in the step's first line.
            auto count = [](const auto &list) { return list ? QString::number(list->size()) : QStringLiteral("nil"); };
            kind = QStringLiteral("execution positions %1 orders %2 settled %3 opened %4")
                       .arg(count(result.positions), count(result.orders), count(result.settleDealings),
                            count(result.openDealings));
            // The rate given to an opened dealing is not among the texts of screens(), so it is
            // added to the first line, where the comparison still covers it.
            if (result.openDealings) {
                for (const auto &d : *result.openDealings)
                    kind += QStringLiteral(" [%1 %2]")
                                .arg(textOrEmpty(d->dto().positionId), textOrEmpty(d->dto().newsExecRate));
            }
        }
        // Without a look screens() is not called at all. Calling it and dropping the text would
        // still read the figures and defeat the tests that read them now and then.
        return look ? kind + u'\n' + screens() : kind;
    }

    MarketFixture m;

private:
    // The spread depends on the digits: EUR/USD at 1.08000 is asked at 1.08012, TRY/JPY at 4.60 is
    // asked at 4.63, and the three-digit pairs add 0.004.
    static double spread(const PairSpec &s) { return s.digits == 5 ? 0.00012 : s.digits == 2 ? 0.03 : 0.004; }
    // Gives 0 to n - 1, and n must not be zero, so callers check that a list has rows first. The
    // raw output of mt19937 is fixed by the C++ standard, while the standard distributions may
    // differ between libraries and would tie the recording to one of them.
    int pick(int n) { return int(m_random() % unsigned(n)); }
    const PairSpec &randomPair() { return kPairs[pick(kPairCount)]; }

    PositionSearchDtos randomPosition()
    {
        const PairSpec &s = randomPair();
        PositionSearchDtos p;
        p.positionId = QStringLiteral("P%1").arg(m_nextPosition++);
        // The counter has already moved on, so the first position is P1 with the entry order E2.
        // An execution that opens a position uses this entry id as its order id.
        p.entryCiOrderid = QStringLiteral("E%1").arg(m_nextPosition);
        p.symbolCode = txt(s.code);
        p.side = txt(pick(2) ? "1" : "2");
        p.exitPossibleQty = QString::number(1 + pick(30));
        p.positionQty = p.exitPossibleQty;
        // The price lies within 2% of the starting mid: for USD/JPY a draw of 2000 gives 150 x
        // 1.02 = 153.000.
        p.execPrice = formatFixed(s.digits, s.mid * (1 + (pick(2001) - 1000) / 50000.0));
        p.openSwapProfitLoss = QString::number(pick(2001) - 1000);
        p.totalProfitLoss = p.openSwapProfitLoss;
        // About one position in six gets lock status 1, which gives the figures without locked
        // positions something to differ by.
        p.positionLockStatus = pick(6) == 0 ? 1 : 2;
        p.execDateTime = txt("2024.01.04.12.00.00");
        return p;
    }

    // Makes one order or a set of legs that share an id and a pair. Each leg draws its own side,
    // lots, price, status, division and margin.
    QList<OrderSearchDtos> randomOrderGroup()
    {
        const PairSpec &s = randomPair();
        const QString id = QString::number(m_nextOrder++);
        auto leg = [&](const char *sub, const char *type) {
            OrderSearchDtos o;
            o.orderId = id;
            o.orderSubId = txt(sub);
            o.symbolCode = txt(s.code);
            o.buySellType = txt(pick(2) ? "1" : "2");
            o.orderQty = QString::number(1 + pick(10));
            o.orderType = txt(type);
            // Within 1% of the starting mid, so 148.500 to 151.500 for USD/JPY. The price is drawn
            // even for the types that store none, which keeps the number of draws in a leg the
            // same for every type.
            const QString price = formatFixed(s.digits, s.mid * (1 + (pick(201) - 100) / 10000.0));
            // Types 3 and 12 carry the price as a trigger, types 1 and 10 carry none, and the
            // others carry it as the order price.
            if (std::string_view(type) == "3" || std::string_view(type) == "12")
                o.triggerPrice = price;
            else if (std::string_view(type) != "1" && std::string_view(type) != "10")
                o.orderPrice = price;
            const int status = pick(10);
            // Seven in ten orders get status 3; 9, 23 and 1 take one in ten each.
            o.orderStatus = txt(status < 7 ? "3" : status == 7 ? "9" : status == 8 ? "23" : "1");
            o.orderDiv = txt(pick(8) ? "1" : "2");
            o.orderRequiredMargin = QString::number(pick(100000));
            return o;
        };
        static const char *const types[] = {"1", "2", "3", "10", "11", "12", "9"};
        switch (pick(5)) {
        case 0: { // OCO: same side or opposite sides
            // A braced list is evaluated from left to right, so the first leg makes its draws
            // before the second. Function arguments have no such order, and passing the legs that
            // way could change the sequence between compilers.
            QList<OrderSearchDtos> g{leg("11", "2"), leg("12", "3")};
            // Half of the groups are forced onto one side and the others keep independent draws,
            // so about three in four end up with both legs on the same side.
            if (pick(2))
                g[1].buySellType = g[0].buySellType;
            return g;
        }
        case 1:
            return {leg("4", "2"), leg("5", "3")};
        case 2:
            return {leg("13", "2"), leg("14", "2"), leg("15", "3")};
        default:
            // Two of the five draws end here, so about 40% of the groups are single orders.
            return {leg("1", types[pick(7)])};
        }
    }

    RatePushData randomRate(int k)
    {
        // The one index past the table stands for a code the market does not know.
        const int i = pick(kPairCount + 1);
        if (i == kPairCount)
            return m.rate("99", "1.000", "1.001"); // a pair without a rate row
        const PairSpec &s = kPairs[i];
        // Each quote moves the pair's rate by at most 0.25%: from 150 the highest draw gives
        // 150.375. The move is kept even when the chain then drops the rate.
        m_mid[i] *= 1 + (pick(2001) - 1000) / 400000.0;
        const double bid = m_mid[i];
        // The time follows the step number: step 125 is stamped 10:02:05, or 10:02:04 in the one
        // case in eight that uses the shifted second, so times within a pair do not simply rise.
        const QString time = QStringLiteral("2024.01.05.%1.%2.%3")
                                 .arg(10 + k / 3600, 2, 10, QLatin1Char('0'))
                                 .arg((k / 60) % 60, 2, 10, QLatin1Char('0'))
                                 .arg(pick(8) == 0 ? (k + 59) % 60 : k % 60, 2, 10, QLatin1Char('0'));
        // The zero prices are placeholders, replaced by the texts in the pair's own digits.
        RatePushData r = m.rate(s.code, "0", "0", time.toLatin1().constData());
        r._bidRate = formatFixed(s.digits, bid);
        r._askRate = formatFixed(s.digits, bid + spread(s));
        r._seq = QString::number(k);
        return r;
    }

    DealtingNotificationData randomExecution(int k)
    {
        DealtingNotificationData data;
        // Both lists are taken once, before the records are made. Records of one batch do not see
        // each other's effects, and two of them may pick the same position or order.
        const DataProvider::PositionList positions = m.cache.getSoftArrPositionListForCalculating();
        const DataProvider::OrderList orders = m.cache.getSoftArrOrderListForCalculating();
        const int records = 1 + pick(3);
        for (int n = 0; n < records; ++n) {
            // Of ten draws three change a position, two settle one, two open one, one touches a
            // stored order and two add an order group. With no positions the first five also open
            // one, and with no orders the eighth adds a group, so a record is made in every case.
            const int what = pick(10);
            if (what < 3 && !positions.isEmpty()) { // a changed position
                const auto &stored = positions.at(pick(int(positions.size())));
                PushPositionSettlement changed = settlementOf(*stored);
                // Takes off up to two lots but leaves at least one: 2 lots with a draw of 2 give
                // max(1, 0) = 1.
                changed.exitPossibleQty =
                    QString::number(std::max<qint64>(1, leadingInt64(stored->exitPossibleQty) - pick(3)));
                // Moves the swap by -20 to 20, so the totals change even when the lots stay the
                // same.
                changed.openSwapProfitLoss = QString::number(leadingInt64(stored->openSwapProfitLoss) + pick(41) - 20);
                if (pick(10) == 0)
                    changed.positionLockStatus = txt(stored->positionLockStatus == 1 ? "2" : "1");
                data.arrayPushPositionSetlement.append(changed);
            } else if (what < 5 && !positions.isEmpty()) { // a settled position and its order
                const auto &stored = positions.at(pick(int(positions.size())));
                PushPositionSettlement gone = settlementOf(*stored);
                gone.symbolCode = txt("");
                data.arrayPushPositionSetlement.append(gone);
                PushOrderDetail settle;
                settle.orderId = QStringLiteral("S%1").arg(k);
                settle.orderSubId = txt("1");
                settle.symbolCode = stored->symbolCode;
                settle.orderStatus = txt("18");
                // The settling order is on the opposite side of the position it closes: side 1 is
                // settled by 2.
                settle.buySellType = txt(stored->side == txt("1") ? "2" : "1");
                settle.execQty = stored->exitPossibleQty;
                settle.positionId = stored->positionId;
                settle.executeDate = txt("2024.01.05.11.00.00");
                settle.execPrice = stored->execPrice;
                settle.orderDiv = txt("2");
                data.arrayPushOrderDetail.append(settle);
            } else if (what < 7) { // a new position from an executed order
                // The position is made up here and not stored directly; it reaches the cache
                // through the batch, together with the order that opened it.
                const PositionSearchDtos fresh = randomPosition();
                data.arrayPushPositionSetlement.append(settlementOf(fresh));
                PushOrderDetail opened;
                // The order id equals the position's entry order id, which ties the two records of
                // this batch together. The dereference is sound because randomPosition() sets that
                // id every time.
                opened.orderId = *fresh.entryCiOrderid;
                opened.orderSubId = txt("1");
                opened.symbolCode = fresh.symbolCode;
                opened.orderStatus = txt("17");
                opened.buySellType = fresh.side;
                opened.execQty = fresh.exitPossibleQty;
                opened.executeDate = txt("2024.01.05.11.00.00");
                opened.execPrice = fresh.execPrice;
                opened.orderDiv = txt("1");
                data.arrayPushOrderDetail.append(opened);
            } else if (what < 8 && !orders.isEmpty()) { // an order executed, cancelled or changed
                const auto &stored = orders.at(pick(int(orders.size())));
                PushOrderDetail o = detailOf(*stored);
                const int change = pick(3);
                // The draws 0, 1 and 2 give the statuses 17, 8 and 23, and the last one also
                // brings new lots.
                o.orderStatus = txt(change == 0 ? "17" : change == 1 ? "8" : "23");
                if (change == 2)
                    o.orderQty = QString::number(1 + pick(10));
                data.arrayPushOrderDetail.append(o);
            } else { // a new order group
                for (const OrderSearchDtos &o : randomOrderGroup())
                    data.arrayPushOrderDetail.append(detailOf(o));
            }
        }
        return data;
    }

    // Puts a position into the form of a pushed record, which callers then alter. The lock status
    // turns from a number into text, and the valuation fields are not carried over, so the
    // calculation has to supply them.
    static PushPositionSettlement settlementOf(const PositionSearchDtos &p)
    {
        PushPositionSettlement s;
        s.positionId = p.positionId;
        s.symbolCode = p.symbolCode;
        s.side = p.side;
        s.entryCiOrderId = p.entryCiOrderid;
        s.execDateTime = p.execDateTime;
        s.positionQty = p.positionQty;
        s.exitPossibleQty = p.exitPossibleQty;
        s.execPrice = p.execPrice;
        s.openSwapProfitLoss = p.openSwapProfitLoss;
        s.positionLockStatus = QString::number(p.positionLockStatus);
        return s;
    }

    // The order's required margin is not carried over: the random margin of a generated order
    // stays behind when the order arrives by push.
    static PushOrderDetail detailOf(const OrderSearchDtos &o)
    {
        PushOrderDetail d;
        d.orderId = o.orderId;
        d.orderSubId = o.orderSubId;
        d.symbolCode = o.symbolCode;
        d.orderQty = o.orderQty;
        d.orderType = o.orderType;
        d.orderPrice = o.orderPrice;
        d.orderDiv = o.orderDiv;
        d.triggerPrice = o.triggerPrice;
        d.buySellType = o.buySellType;
        d.orderStatus = o.orderStatus;
        return d;
    }

    // Writes every row in list order, one line each with a letter for its kind, so a changed order
    // of rows counts as a difference too. All of it is read through the getters for the screens.
    QString screens() const
    {
        QString out;
        QTextStream s(&out);
        // A missing text is written as ~ and an empty one as nothing, so the two stay distinct in
        // the digest.
        auto f = [&s](const char *name, const OptionalText &t) {
            s << ' ' << name << '=' << (t ? *t : QStringLiteral("~"));
        };
        for (const auto &r : m.cache.getSoftArrRateListForUpdatingUI()) {
            s << "R";
            f("c", r->symbolCode), f("b", r->bidRate), f("a", r->askRate), f("o", r->openPrice), f("h", r->highPrice);
            f("ht", r->highTime), f("l", r->lowPrice), f("lt", r->lowTime), f("cr", r->changeRatio),
                f("t", r->calcTime);
            f("tx", r->currpairText), f("q", r->seq);
            s << '\n';
        }
        for (const auto &b : m.cache.getSoftChartOHLCDataForUpdatingUI()) {
            s << "B";
            f("c", b->symbolCode), f("ah", b->askHighPrice), f("al", b->askLowPrice), f("ac", b->askClosePrice);
            f("bh", b->bidHighPrice), f("bl", b->bidLowPrice), f("bc", b->bidClosePrice), f("t", b->logTime);
            s << '\n';
        }
        for (const auto &p : m.cache.getSoftArrPositionListForUpdatingUI()) {
            s << "P";
            f("id", p->positionId), f("c", p->symbolCode), f("s", p->side), f("q", p->exitPossibleQty);
            f("e", p->execPrice), f("sw", p->openSwapProfitLoss), f("pip", p->pipProfitLoss);
            f("yr", p->yenConvertRate), f("u", p->unfixedYenProfitLoss), f("tot", p->totalProfitLoss);
            f("ev", p->evaluationPrice);
            // Seventeen significant digits are enough to tell any two doubles apart, so even a
            // difference in the last bit of the unit shows.
            s << " lk=" << p->positionLockStatus << " plu=" << QString::number(p->profitLossUnit, 'g', 17) << '\n';
        }
        for (const auto &o : m.cache.getSoftArrOrderListForUpdatingUI()) {
            s << "O";
            f("id", o->orderId), f("sub", o->orderSubId), f("c", o->symbolCode), f("st", o->orderStatus);
            f("q", o->orderQty), f("p", o->orderPrice), f("tr", o->triggerPrice), f("m", o->orderRequiredMargin);
            s << '\n';
        }
        for (const auto &r : m.cache.getSoftArrOtcPositionSummaryDtosForUpdatingUI()) {
            s << "S";
            f("c", r.symbolCode), f("bq", r.buyExitPossibleQty), f("bp", r.buyExecPrice), f("bpip", r.buyPipProfitLoss);
            f("bu", r.buyUnfixedYenProfit), f("bpl", r.buyPositionProfitLoss), f("sq", r.sellExitPossibleQty);
            f("sp", r.sellExecPrice), f("spip", r.sellPipProfitLoss), f("su", r.sellUnfixedYenProfit);
            f("spl", r.sellPositionProfitLoss), f("tsw", r.totalOpenSwapProfitLoss),
                f("tpl", r.totalPositionProfitLoss);
            f("m", r.orderRequiredMargin), f("bqn", r.buyExitPossibleQtyWithoutLockPosition);
            f("bpln", r.buyPositionProfitLossWithoutLockPosition), f("sqn", r.sellExitPossibleQtyWithoutLockPosition);
            f("spln", r.sellPositionProfitLossWithoutLockPosition),
                f("tpln", r.totalPositionProfitLossWithoutLockPosition);
            f("bpn", r.buyExecPriceWithoutLock), f("spn", r.sellExecPriceWithoutLock);
            s << '\n';
        }
        if (const auto a = m.cache.getAccountDetailForUpdatingUI()) {
            s << "A";
            f("rm", a->receivedMargin), f("mmr", a->marginMaintenanceRatio), f("ppl", a->positionProfitLoss);
            f("osw", a->openSwapProfitLoss), f("orm", a->orderRequiredMargin), f("oorm", a->onOrderRequirdMargin);
            f("oc", a->orderCapacity), f("ppa", a->paymentPossibleAmount), f("al", a->alarmBaseAmount);
            f("lc", a->lossCutBaseAmount), f("lev", a->nowLeverage),
                f("ppln", a->positionProfitLossWithoutLockPosition);
            f("oswn", a->openSwapProfitLossWithoutLockPosition);
            s << '\n';
        }
        const auto dic = m.calc->posListDic();
        // Sorted, so the text does not depend on the order in which the map hands out its keys.
        QStringList keys = dic.keys();
        keys.sort();
        s << "D";
        for (const QString &key : keys)
            s << ' ' << key << '=' << dic.value(key);
        s << '\n';
        s.flush();
        return out;
    }

    std::mt19937 m_random;
    QList<double> m_mid;
    // Empty until a live rate has been stored.
    std::optional<RatePushData> m_lastRate;
    // Both counters only go up, so a generated id is not handed out twice in a run.
    int m_nextPosition = 1;
    int m_nextOrder = 5000;
};

QString digest(const QString &text)
{
    // Keeps 16 of the 40 hex digits, 64 bits, which is plenty to notice a difference and keeps the
    // recorded lines short.
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

class CalculationSequence : public ::testing::TestWithParam<int>
{};

TEST_P(CalculationSequence, EveryStepGivesTheRecordedFigures)
{
    constexpr int Steps = 3000;
    const int system = GetParam();
    const QString path =
        QStringLiteral(CVN_SOURCE_DIR "/tests/calculation/data/calculation_sequence_system%1.txt").arg(system);
    const bool record = qEnvironmentVariableIsSet("CVN_RECORD_SEQUENCE");

    Sequence sequence(system);
    QStringList lines;
    QString last;
    for (int k = 0; k < Steps; ++k) {
        last = sequence.step(k);
        // A line holds the step number, the digest of the whole text and the step's first line, so
        // a mismatch names the kind of step at once.
        lines.append(QStringLiteral("%1 %2 %3").arg(k).arg(digest(last), last.section(u'\n', 0, 0)));
    }
    // The calculating and the screens' copies hold the same rows.
    EXPECT_EQ(sequence.m.cache.getSoftArrPositionListForCalculating(),
              sequence.m.cache.getSoftArrPositionListForUpdatingUI());
    // This compares shared pointers, so it asks for the same row objects on both sides and not
    // just equal texts.
    EXPECT_EQ(sequence.m.cache.getSoftArrOrderListForCalculating(),
              sequence.m.cache.getSoftArrOrderListForUpdatingUI());

    if (record) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        // The full text of the last step follows the digests, as a readable sample of the figures
        // behind them.
        file.write((lines.join(u'\n') + QStringLiteral("\n--- last step\n") + last).toUtf8());
        // A recording run ends as skipped, because it has compared nothing.
        GTEST_SKIP() << "recorded " << path.toStdString();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    const QString recorded = QString::fromUtf8(file.readAll());
    const qsizetype split = recorded.indexOf(QStringLiteral("\n--- last step\n"));
    ASSERT_GT(split, 0);
    const QStringList expected = recorded.left(split).split(u'\n');
    ASSERT_EQ(expected.size(), lines.size());
    // Stops at the first difference: later steps build on the same state and would mostly differ
    // as well.
    for (qsizetype k = 0; k < lines.size(); ++k)
        ASSERT_EQ(lines.at(k), expected.at(k)) << "first differing step " << k;
    // The marker is 15 characters long, with its line breaks before and after, so mid() starts
    // right at the recorded text.
    EXPECT_EQ(last, recorded.mid(split + 15));
}

// The chain keeps its rates for the positions, summary and account until
// they are read: read only now and then (executions read them too), the
// figures are at every look those of the recording, made rate by rate.
TEST_P(CalculationSequence, FiguresReadNowAndThenAreThoseOfEveryStep)
{
    constexpr int Steps = 3000;
    const int system = GetParam();
    const QString path =
        QStringLiteral(CVN_SOURCE_DIR "/tests/calculation/data/calculation_sequence_system%1.txt").arg(system);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    const QString recorded = QString::fromUtf8(file.readAll());
    const QStringList expected = recorded.left(recorded.indexOf(QStringLiteral("\n--- last step\n"))).split(u'\n');
    // Makes expected.at(k) valid for every step and catches a recording made with another number
    // of steps.
    ASSERT_EQ(expected.size(), Steps);

    Sequence sequence(system);
    // The gaps have their own generator. Drawing them from the sequence's would change its steps,
    // and they would no longer match the recording.
    std::mt19937 gaps(7u + unsigned(system));
    int looks = 0;
    int nextLook = 0;
    for (int k = 0; k < Steps; ++k) {
        // The last step is looked at in any case, so rates kept since the previous look are
        // checked too.
        const bool look = k == nextLook || k == Steps - 1;
        const QString text = sequence.step(k, look);
        if (!look)
            continue;
        ++looks;
        nextLook = k + 1 + int(gaps() % 40u); // 1 to 40 steps between looks
        ASSERT_EQ(QStringLiteral("%1 %2 %3").arg(k).arg(digest(text), text.section(u'\n', 0, 0)), expected.at(k))
            << "step " << k;
    }
    // Holds for any draw: with gaps of at most 40, reaching step 2999 from step 0 takes at least
    // 76 looks, and 3000 / 40 is 75.
    EXPECT_GT(looks, Steps / 40);
}

// Long runs of rates alone (replays among them) between two looks, after
// executions have changed the positions and orders, against the same steps
// looked at after every one.
TEST_P(CalculationSequence, LongRunsOfRatesReadOnceGiveTheFiguresOfEveryRate)
{
    constexpr int Mixed = 600;
    constexpr int Steps = Mixed + 1500;
    // Both objects start from the same seed and are given the same steps, so they differ only in
    // how often they are read. They are compared with each other, as steps of rates alone are not
    // in the recording.
    Sequence everyRate(GetParam());
    Sequence now(GetParam());
    std::mt19937 gaps(11u + unsigned(GetParam()));
    // The first step of rates alone is looked at, and the gaps start from there.
    int nextLook = Mixed;
    for (int k = 0; k < Steps; ++k) {
        const bool ratesOnly = k >= Mixed;
        const QString every = everyRate.step(k, true, ratesOnly);
        const bool look = k < Mixed || k == nextLook || k == Steps - 1;
        const QString text = now.step(k, look, ratesOnly);
        if (!look)
            continue;
        if (ratesOnly)
            nextLook = k + 1 + int(gaps() % 300u); // 1 to 300 rates between looks
        // Compares the full texts and not digests, so a failure shows the figures that differ.
        ASSERT_EQ(text, every) << "step " << k;
    }
}

// The number selects the margin system, and it is also part of the seed and of the recording's
// file name, so a new value needs a recording of its own.
INSTANTIATE_TEST_SUITE_P(BothMarginSystems, CalculationSequence, ::testing::Values(1, 2));

} // namespace
