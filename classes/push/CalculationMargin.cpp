// The account's margin figures and the margin of open orders.
#include <QSet>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include "push/Calculation.h"
#include "push/CalculationSupport.h"
#include "push/CalculationText.h"

using namespace calc;

namespace {

// What one order-margin computation reads, taken once per operation.
struct OrderMarginContext
{
    const PairIndex &pairs;
    const RateIndex &rates;
};

double legPrice(const OrderSearchDtos *leg)
{
    if (!leg)
        return 1;
    switch (leadingInt(leg->orderType)) {
    case 2:
        return leadingDouble(leg->orderPrice);
    case 3:
        return leadingDouble(leg->triggerPrice);
    default:
        return 1;
    }
}

// The fixed-rate margin text of a group's first row, or nothing when the row
// keeps its margin.
std::optional<QString> fixedRateMarginText(const OrderSearchDtos &first, const OrderSearchDtos *second,
                                           const OrderMarginContext &context)
{
    if (leadingInt(first.orderDiv) != 1 || !Calculation::isOpenOrderStatus(first.orderStatus))
        return std::nullopt;
    double price = 0;
    const int subId = leadingInt(first.orderSubId);
    if (subId == 1) {
        switch (leadingInt(first.orderType)) {
        case 1:
        case 10: {
            const auto rate = first.symbolCode ? context.rates.first.value(*first.symbolCode) : nullptr;
            const int side = leadingInt(first.buySellType);
            if (rate && side == Buy)
                price = leadingDouble(rate->askRate);
            else if (rate && side == Sell)
                price = leadingDouble(rate->bidRate);
            break;
        }
        case 2:
        case 11:
            price = leadingDouble(first.orderPrice);
            break;
        case 3:
        case 12:
            price = leadingDouble(first.triggerPrice);
            break;
        default:
            break;
        }
    } else if (subId == 11) {
        price = std::max(legPrice(&first), legPrice(second));
    } else {
        price = isEmpty(first.orderPrice) ? 0 : leadingDouble(first.orderPrice);
    }

    const auto pair = context.pairs.code(first.symbolCode);
    if (!pair)
        return std::nullopt;
    const double lotAmount = double(leadingInt64(pair->lotAmount));
    const double marginRate = leadingDouble(pair->marginRate);
    const QString text = textOrEmpty(pair->symbolText);
    double conversion = 1;
    if (!containsJPY(text)) {
        const auto conversionPair = context.pairs.text(yenConversionText(text));
        const auto row = conversionPair ? context.rates.first.value(textOrEmpty(conversionPair->symbolCode)) : nullptr;
        // Without the conversion rate the order keeps the margin it had.
        if (!row || isEmpty(row->bidRate))
            return std::nullopt;
        conversion = leadingDouble(row->bidRate);
    }
    if (price == 0)
        return std::nullopt;
    const double qty = double(leadingInt64(first.orderQty));
    return int64Text(saturatingTrunc(std::ceil(conversion * (lotAmount * (qty * (price * marginRate))))));
}

void fixedRateMargin(OrderSearchDtos &first, const OrderSearchDtos *second, const OrderMarginContext &context)
{
    if (auto margin = fixedRateMarginText(first, second, context))
        first.orderRequiredMargin = std::move(*margin);
}

void groupWalk(QList<OrderSearchDtos> &orders, const OrderMarginContext &context)
{
    std::stable_sort(orders.begin(), orders.end(),
                     [](const OrderSearchDtos &a, const OrderSearchDtos &b) { return a.compare(b) < 0; });
    qsizetype i = 0;
    while (i < orders.size()) {
        const int subId = leadingInt(orders.at(i).orderSubId);
        const OrderSearchDtos *next = i + 1 < orders.size() ? &orders.at(i + 1) : nullptr;
        switch (subId) {
        case 1:
            fixedRateMargin(orders[i], nullptr, context);
            i += 1;
            break;
        case 11:
        case 4:
            fixedRateMargin(orders[i], next, context);
            i += 2;
            break;
        case 13:
            fixedRateMargin(orders[i], next, context);
            i += 3;
            break;
        default:
            i += 1;
            break;
        }
    }
}

} // namespace

namespace {

double factsLegPrice(const OrderFacts *leg)
{
    if (!leg)
        return 1;
    switch (leg->orderType) {
    case 2:
        return leg->price;
    case 3:
        return leg->trigger;
    default:
        return 1;
    }
}

// The fixed-rate margin of a group's first row, or nothing when it keeps its margin.
std::optional<qint64> marginValue(const OrderFacts &f, const OrderFacts *second, const OrderMarginBook::PairMargin &m)
{
    if (f.orderDiv != 1 || !f.open)
        return std::nullopt;
    double price = 0;
    if (f.subId == 1) {
        switch (f.orderType) {
        case 1:
        case 10:
            if (m.rated && f.side == Buy)
                price = m.ask;
            else if (m.rated && f.side == Sell)
                price = m.bid;
            break;
        case 2:
        case 11:
            price = f.price;
            break;
        case 3:
        case 12:
            price = f.trigger;
            break;
        default:
            break;
        }
    } else if (f.subId == 11) {
        price = std::max(factsLegPrice(&f), factsLegPrice(second));
    } else {
        price = f.priceEmpty ? 0 : f.price;
    }
    if (!m.known || price == 0)
        return std::nullopt;
    const double qty = double(f.qty);
    return saturatingTrunc(std::ceil(m.conversion * (m.lotAmount * (qty * (price * m.marginRate)))));
}

// The walk of the group sort: only a group's first row can take a new margin
// (its other legs are only read). f(k, margin) for every walk row k that
// takes one.
template <class F>
void walkGroups(const OrderMarginBook::Walk &walk, F &&f)
{
    const size_t count = walk.rows.size();
    const OrderMarginBook::WalkRow *rows = walk.rows.data();
    for (size_t i = 0; i < count;) {
        const OrderFacts &first = rows[i].facts;
        const OrderFacts *next = i + 1 < count ? &rows[i + 1].facts : nullptr;
        size_t legs = 1;
        bool computed = true;
        switch (first.subId) {
        case 1:
            next = nullptr;
            break;
        case 11:
        case 4:
            legs = 2;
            break;
        case 13:
            legs = 3;
            break;
        default:
            computed = false;
            break;
        }
        if (computed) {
            if (const auto margin = marginValue(first, next, walk.perCode[size_t(rows[i].slot)].pair))
                f(i, *margin);
        }
        i += legs;
    }
}

// saturatingTrunc(std::ceil(value)), inline.
inline qint64 ceilWhole(double value)
{
    const double up = std::ceil(value);
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (up < limit && up > -limit)
        return qint64(up);
    if (std::isnan(up))
        return 0;
    return up > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

// The margin of a walk row (a group's first row) under the pairs' figures,
// as marginValue gives it, from the row's recipe.
inline std::optional<qint64> stepMargin(const OrderMarginBook::Walk &walk, const OrderMarginBook::Step &step)
{
    using Step = OrderMarginBook::Step;
    const Step::Kind kind = step.kind();
    if (kind == Step::NoMargin)
        return std::nullopt;
    const OrderMarginBook::PairMargin &m = walk.perCode[step.slot()].pair;
    if (!m.known)
        return std::nullopt;
    if (kind == Step::Product)
        return ceilWhole(m.conversion * step.value);
    const double price = !m.rated ? 0 : kind == Step::FromAsk ? m.ask : m.bid;
    if (price == 0)
        return std::nullopt;
    const double qty = step.value;
    return ceilWhole(m.conversion * (m.lotAmount * (qty * (price * m.marginRate))));
}

// The recipes of the walk's rows, once its pair records are read, and the
// steps made of them.
void readRecipes(OrderMarginBook::Walk &walk)
{
    using Row = OrderMarginBook::WalkRow;
    using Step = OrderMarginBook::Step;
    walk.steps.assign(walk.rows.size(), Step());
    for (size_t k = 0; k < walk.rows.size(); ++k) {
        Row &r = walk.rows[k];
        Step &step = walk.steps[k];
        step.row = qint32(r.row);
        step.kindAndSlot = quint32(r.slot) << 2;
        const OrderFacts &f = r.facts;
        const OrderMarginBook::PairMargin &m = walk.perCode[size_t(r.slot)].pair;
        if (!r.computed || f.orderDiv != 1 || !f.open || !m.hasPair)
            continue;
        if (r.market) {
            // A market order of neither side takes no price: it keeps its margin.
            if (f.side == Buy || f.side == Sell) {
                step.kindAndSlot |= f.side == Buy ? Step::FromAsk : Step::FromBid;
                step.value = double(f.qty);
            }
            continue;
        }
        // Every other margin's price is the row's own (or its legs').
        const OrderFacts *second = r.hasSecond ? &walk.rows[k + 1].facts : nullptr;
        double price = 0;
        if (f.subId == 1)
            price = f.orderType == 2 || f.orderType == 11 ? f.price : f.orderType == 3 || f.orderType == 12 ? f.trigger : 0;
        else if (f.subId == 11)
            price = std::max(factsLegPrice(&f), factsLegPrice(second));
        else
            price = f.priceEmpty ? 0 : f.price;
        if (price == 0)
            continue;
        step.kindAndSlot |= Step::Product;
        step.value = m.lotAmount * (double(f.qty) * (price * m.marginRate));
    }
}

// What the margins of a walk's pairs read of the pair records.
void readPairRecords(OrderMarginBook::Walk &walk, const PairIndex &pairs)
{
    walk.conversionCodes.assign(size_t(walk.codes.size()), std::nullopt);
    for (qsizetype c = 0; c < walk.codes.size(); ++c) {
        OrderMarginBook::PairMargin &m = walk.perCode[size_t(c)].pair;
        m = OrderMarginBook::PairMargin();
        const auto pair = pairs.byCode.value(walk.codes.at(c));
        if (!pair)
            continue;
        m.hasPair = true;
        m.lotAmount = double(leadingInt64(pair->lotAmount));
        m.marginRate = leadingDouble(pair->marginRate);
        const QString text = textOrEmpty(pair->symbolText);
        m.offYen = !containsJPY(text);
        if (m.offYen) {
            if (const auto conversionPair = pairs.text(yenConversionText(text)))
                walk.conversionCodes[size_t(c)] = textOrEmpty(conversionPair->symbolCode);
        }
    }
    walk.recordsRead = true;
}

// What they read of the rates.
void readPairRates(OrderMarginBook::Walk &walk, const RateSlots &rates)
{
    const size_t count = walk.perCode.size();
    if (walk.rateLayout != rates.layout()) {
        for (size_t c = 0; c < count; ++c) {
            OrderMarginBook::Walk::Code &code = walk.perCode[c];
            const std::optional<QString> &conversionCode = walk.conversionCodes[c];
            code.rateSlot = rates.firstSlot(walk.codes.at(qsizetype(c)));
            code.conversionSlot = conversionCode ? rates.firstSlot(*conversionCode) : -1;
        }
        walk.rateLayout = rates.layout();
    }
    for (size_t c = 0; c < count; ++c) {
        OrderMarginBook::Walk::Code &code = walk.perCode[c];
        OrderMarginBook::PairMargin &m = code.pair;
        const qsizetype own = code.rateSlot;
        const qsizetype conversion = code.conversionSlot;
        m.rated = false;
        m.ask = m.bid = 0;
        if (own >= 0) {
            m.rated = true;
            const auto &p = rates.pricesAt(own);
            m.ask = p.ask;
            m.bid = p.bid;
        }
        m.known = m.hasPair;
        m.conversion = 1;
        if (m.hasPair && m.offYen) {
            // Without the conversion rate the orders keep the margins they had.
            if (conversion < 0 || rates.bidEmptyAt(conversion))
                m.known = false;
            else
                m.conversion = rates.pricesAt(conversion).bid;
        }
    }
}

} // namespace

void Calculation::calculatingRatePushForOrderList(const RatePushData &rate)
{
    platform::Locker locker(m_calculationLock);
    if (m_services->currencyPairMarginCalculationSystem() != FixedRateSystem)
        return;
    const auto pairList = m_cache->getSoftArrMarketConditionServerForCalculating();
    static const OptionalText noText;
    const OptionalText &pushedPairText = rate.marketCondition ? rate.marketCondition->symbolText : noText;
    const void *walkHint = rate.marketCondition.get();
    OrderMarginBook &book = m_orderMarginBook;
    book.pairsSeen(pairList);
    // The orders of the pairs the rate moves (its own, and for a yen pair the
    // crosses quoted in its base currency), in the order of the group walk.
    auto codesOf = [&] {
        const QString pushedText = textOrEmpty(pushedPairText);
        QSet<QString> codes;
        if (rate._symbolCode)
            codes.insert(*rate._symbolCode);
        if (containsJPY(pushedText)) {
            const QString base = baseOf(pushedText);
            for (const auto &pair : pairList) {
                if (pair && pair->symbolCode && quoteOf(textOrEmpty(pair->symbolText)) == base)
                    codes.insert(*pair->symbolCode);
            }
        }
        return codes;
    };
    // The rate list is read before the order list's edit (which must not
    // take another set's lock), once.
    bool ratesRead = false;
    auto walkOf = [&](bool mayReadRates) -> OrderMarginBook::Walk * {
        OrderMarginBook::Walk *known = book.knownWalk(walkHint, rate._symbolCode, pushedPairText);
        OrderMarginBook::Walk &walk = known
            ? *known
            : book.walk(OrderMarginBook::WalkKey{rate._symbolCode, textOrEmpty(pushedPairText)}, codesOf, walkHint);
        if (walk.rows.empty())
            return nullptr;
        if (!walk.recordsRead) {
            readPairRecords(walk, m_pairIndex.of(pairList));
            readRecipes(walk);
        }
        if (!ratesRead) {
            if (!mayReadRates)
                return nullptr;
            // The count is read before the list (a change in between
            // only makes the next look read every slot).
            const quint64 generation = m_cache->rateListGeneration();
            // (The pushed prices as the rate row step read them.)
            book.rates().readTexts({&m_pushedBid.text, m_pushedBid.value}, {&m_pushedAsk.text, m_pushedAsk.value});
            book.rates().sync(m_cache->getSoftArrRateListForCalculating(), generation, m_rateWrittenGeneration,
                              m_rateWrittenSlot);
            ratesRead = true;
        }
        readPairRates(walk, book.rates());
        return &walk;
    };

    // Today's way for a list with rows sharing a name: the changed rows go
    // back by name, every stored row of a name taking the given row.
    auto refreshByName = [&](const OrderList &orders) {
        const OrderMarginBook::Walk *walk = walkOf(true);
        if (!walk)
            return;
        const size_t count = walk->rows.size();
        std::vector<std::optional<QString>> margins(count);
        walkGroups(*walk, [&](size_t k, qint64 margin) { margins[k] = int64Text(margin); });
        auto withMargin = [&](size_t k) -> DataProvider::OrderRow {
            const DataProvider::OrderRow &stored = orders.at(walk->rows[k].row);
            if (!margins[k])
                return stored;
            auto copy = std::make_shared<OrderSearchDtos>(*stored);
            copy->orderRequiredMargin = *margins[k];
            return copy;
        };
        OrderList changed;
        for (size_t k = 0; k < count; ++k) {
            const OrderSearchDtos &o = *orders.at(walk->rows[k].row);
            if (walk->uniqueNames) {
                if (margins[k] && o.orderRequiredMargin != *margins[k])
                    changed.append(withMargin(k));
            } else {
                // A row goes back when its new margin differs from the stored
                // margin of the last row of its name.
                const OptionalText &before = orders.at(walk->rows[size_t(walk->rows[k].lastOfName)].row)->orderRequiredMargin;
                if (before != (margins[k] ? margins[k] : o.orderRequiredMargin))
                    changed.append(withMargin(k));
            }
        }
        if (!changed.isEmpty()) {
            m_cache->arrOrderListForCalculatingUpdateRelated(changed);
            book.invalidate();
        }
    };
    auto refreshFromSnapshot = [&] {
        const quint64 seen = m_cache->orderListGeneration();
        const OrderList orders = m_cache->getSoftArrOrderListForCalculating();
        book.rebuild(orders, seen);
        refreshByName(orders);
    };

    // The book is read again only when somebody else changed the list.
    const quint64 seen = m_cache->orderListGeneration();
    if (!book.current(seen) || !book.regular()) {
        const OrderList orders = m_cache->getSoftArrOrderListForCalculating();
        book.rebuild(orders, seen);
        if (!book.regular()) {
            refreshByName(orders);
            return;
        }
    }
    // The names whose rows change, by the rule of the write-back by name: a
    // row goes back when its margin (the new one, or else its stored one)
    // differs from the stored margin of the last row of its name in the
    // walk, and every row of a name takes the last row of it that goes back.
    auto visitName = [&](const OrderMarginBook::Walk &walk, size_t n) {
        using Step = OrderMarginBook::Step;
        const Step *steps = walk.steps.data();
        const size_t first = size_t(walk.nameStart[n]);
        const size_t last = size_t(walk.nameStart[n + 1]) - 1;
        const qsizetype before = steps[last].row;
        qint64 stored = 0;
        const bool storedKnown = book.storedMargin(before, stored);
        auto pend = [&](qsizetype winner, std::optional<qint64> margin) {
            book.pending().emplace_back(margin.value_or(0), winner, n, margin.has_value());
        };
        if (first == last) {
            // (A row that takes no margin keeps the stored one.)
            const std::optional<qint64> margin = stepMargin(walk, steps[first]);
            if (margin && !(storedKnown && stored == *margin))
                pend(before, margin);
            return;
        }
        size_t winner = last + 1;
        std::optional<qint64> winnerMargin;
        for (size_t j = first; j <= last; ++j) {
            const std::optional<qint64> margin = stepMargin(walk, steps[j]);
            const bool changed =
                margin ? !(storedKnown && stored == *margin) : !book.sameStoredMargin(steps[j].row, before);
            if (changed) {
                winner = j;
                winnerMargin = margin;
            }
        }
        if (winner != last + 1)
            pend(steps[winner].row, winnerMargin);
    };
    auto sameBits = [](double a, double b) { return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b); };
    // The names to visit: all of them at the walk's first refresh; later the
    // names the last refresh changed and those reading a code whose figures
    // or rows changed since (only the market orders' names when only the
    // pair's own rate moved).
    OrderMarginBook::Walk *planned = nullptr;
    quint64 plannedEpoch = 0;
    auto plan = [&](OrderMarginBook::Walk &walk) {
        planned = &walk;
        plannedEpoch = book.walksEpoch();
        book.pending().clear();
        const size_t names = size_t(walk.nameCount);
        std::vector<int> &candidates = book.candidates();
        candidates.clear();
        bool all = !walk.ran;
        if (!all) {
            candidates = walk.changedNames;
            for (size_t c = 0; c < walk.perCode.size(); ++c) {
                const OrderMarginBook::Walk::Code &code = walk.perCode[c];
                const OrderMarginBook::PairMargin &now = code.pair;
                const OrderMarginBook::Walk::Seen *settled = &code.seen;
                bool rowsKept = book.codeWrites(code.codeId) == code.seenWrites;
                if (!rowsKept) {
                    // Another walk refreshed the code's names since, made the same way.
                    if (const OrderMarginBook::Walk::Seen *other = book.codeSettledAs(walk, c)) {
                        settled = other;
                        rowsKept = true;
                    }
                }
                const OrderMarginBook::Walk::Seen &was = *settled;
                const bool conversionKept = rowsKept && now.known == was.known && sameBits(now.conversion, was.conversion);
                const bool rateKept = conversionKept && now.rated == was.rated && sameBits(now.ask, was.ask)
                    && sameBits(now.bid, was.bid);
                const std::vector<int> *list = !conversionKept ? &walk.namesOf[c]
                    : !rateKept                               ? &walk.marketNamesOf[c]
                                                              : nullptr;
                if (list)
                    candidates.insert(candidates.end(), list->begin(), list->end());
            }
            all = candidates.size() * 2 > names;
        }
        constexpr size_t Ahead = 8;
        const OrderMarginBook::Step *steps = walk.steps.data();
        const size_t count = walk.steps.size();
        if (all) {
            for (size_t k = 0; k < count && k < Ahead; ++k)
                book.prefetchStored(steps[k].row);
            for (size_t n = 0; n < names; ++n) {
                if (const size_t ahead = size_t(walk.nameStart[n + 1]) + Ahead - 1; ahead < count)
                    book.prefetchStored(steps[ahead].row);
                visitName(walk, n);
            }
            return;
        }
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        for (const int n : candidates)
            book.prefetchStored(steps[walk.nameStart[size_t(n) + 1] - 1].row);
        for (const int n : candidates)
            visitName(walk, size_t(n));
    };
    // What the refresh of a walk read, once its changes are in the book.
    auto settle = [&](OrderMarginBook::Walk &walk) {
        for (size_t c = 0; c < walk.perCode.size(); ++c) {
            OrderMarginBook::Walk::Code &code = walk.perCode[c];
            const OrderMarginBook::PairMargin &m = code.pair;
            code.seen = {m.known, m.rated, m.conversion, m.ask, m.bid};
            book.codeSettled(walk, c, code.seen);
            code.seenWrites = book.codeWrites(code.codeId);
        }
        walk.changedNames.clear();
        for (const OrderMarginBook::NameWrite &w : book.pending())
            walk.changedNames.push_back(int(w.name()));
        walk.ran = true;
    };
    OrderMarginBook::Walk *walk = walkOf(true);
    if (!walk)
        return;
    plan(*walk);
    if (book.pending().empty()) {
        settle(*walk);
        return;
    }
    bool byName = false;
    bool rowsReplaced = false;
    OrderMarginTexts &texts = book.texts();
    texts.use(m_cache);
    const quint64 written = m_cache->editOrderListDeferring(texts, [&](OrderList &list, quint64 generation) {
        if (generation - 1 != book.generation()) {
            // Somebody else changed the list since it was read (and so made
            // the kept margins first).
            texts.apply(list);
            book.rebuild(list, generation - 1);
            byName = !book.regular();
            OrderMarginBook::Walk *again = byName ? nullptr : walkOf(false);
            if (again)
                plan(*again);
            else
                book.pending().clear();
        }
        // The new margins are kept back as numbers. Rows taking another row's
        // text that is no whole number, and rows taken over by name, are
        // written at once, after the kept margins.
        qint64 copied = 0;
        std::vector<std::pair<size_t, int>> &takeOvers = book.takeOvers();
        takeOvers.clear();
        bool applyFirst = false;
        for (size_t p = 0; p < book.pending().size(); ++p) {
            const OrderMarginBook::NameWrite &w = book.pending()[p];
            const OrderMarginBook::NameInfo &info = planned->nameInfo[w.name()];
            if (!info.uniform)
                takeOvers.emplace_back(p, info.group);
            if (!info.uniform || (!w.computed() && !book.storedMargin(w.winner, copied)))
                applyFirst = true;
        }
        if (applyFirst)
            texts.apply(list);
        // Rows of a name holding the same texts each take the margin in place
        // (the walk planned lists the rows of each of its names' groups).
        for (const OrderMarginBook::NameWrite &w : book.pending()) {
            const OrderMarginBook::NameInfo &info = planned->nameInfo[w.name()];
            if (!info.uniform)
                continue;
            const bool computed = w.computed();
            const bool known = computed || book.storedMargin(w.winner, copied);
            const qint64 margin = computed ? w.margin : copied;
            const OrderMarginBook::Walk::Member *members = planned->members.data();
            for (auto *m = members + info.membersBegin; m != members + info.membersEnd; ++m) {
                if (computed) {
                    texts.keep(m->row, margin);
                    book.marginWritten(m->row, margin, m->codeId);
                } else if (m->row != w.winner) {
                    if (known)
                        texts.keep(m->row, margin);
                    else
                        writableRow(list[m->row]).orderRequiredMargin = list.at(w.winner)->orderRequiredMargin;
                    book.marginCopied(w.winner, m->row);
                }
            }
        }
        // Rows of a name holding other texts all take the winner row (which
        // makes the walks again: the groups were taken before).
        for (const auto &[p, group] : takeOvers) {
            const OrderMarginBook::NameWrite &w = book.pending()[p];
            if (w.computed()) {
                writeInt64Text(writableRow(list[w.winner]).orderRequiredMargin, w.margin);
                book.marginWritten(w.winner, w.margin);
            }
            const DataProvider::OrderRow winnerRow = list.at(w.winner);
            for (const qsizetype *m = book.membersBegin(group); m != book.membersEnd(group); ++m) {
                if (*m == w.winner)
                    continue;
                list[*m] = winnerRow;
                book.rowCopied(w.winner, *m);
            }
            book.setUniform(group);
            rowsReplaced = true;
        }
        book.written(generation);
        // (Rows taken over by name made the walks again.)
        if (planned && book.walksEpoch() == plannedEpoch)
            settle(*planned);
        return generation;
    });
    if (byName) {
        refreshFromSnapshot();
        return;
    }
    // Margins are not what the order lots count; rows taken over by name may be.
    if (!rowsReplaced)
        m_orderLotsBook.marginsWritten(written);
}

void Calculation::calculatingRatePushForOrderListFixedRate(QList<OrderSearchDtos> &orders) const
{
    platform::Locker locker(m_calculationLock);
    const OrderMarginContext context{m_pairIndex.of(m_cache->getSoftArrMarketConditionServerForCalculating()),
                                     m_rateIndex.of(m_cache->getSoftArrRateListForCalculating())};
    groupWalk(orders, context);
}

void Calculation::calculatingRatePushForOrderListFixedRate(OrderSearchDtos &first, const OrderSearchDtos *second,
                                                           const OrderSearchDtos *) const
{
    platform::Locker locker(m_calculationLock);
    const OrderMarginContext context{m_pairIndex.of(m_cache->getSoftArrMarketConditionServerForCalculating()),
                                     m_rateIndex.of(m_cache->getSoftArrRateListForCalculating())};
    fixedRateMargin(first, second, context);
}

void Calculation::calculatingRatePushForOrderListFixedAmount(OrderSearchDtos &order) const
{
    platform::Locker locker(m_calculationLock);
    const PairIndex &pairs = m_pairIndex.of(m_cache->getSoftArrMarketConditionServerForCalculating());
    const auto pair = pairs.code(order.symbolCode);
    const OptionalText perLotText =
        pair ? (leadingInt(order.buySellType) == Buy ? pair->buyMargin : pair->sellMargin) : std::nullopt;
    const qint64 perLot = std::max<qint64>(100, leadingInt64(perLotText));
    order.orderRequiredMargin = int64Text(leadingInt64(order.orderQty) * perLot);
}

void Calculation::syncPairEntries(const DataProvider::MarketConditionList &pairs)
{
    if (pairs.constData() != m_pairEntriesList.constData() || pairs.size() != m_pairEntriesList.size()
        || m_pairEntries.size() != size_t(pairs.size())) {
        m_pairEntriesList = pairs;
        m_pairEntries.assign(size_t(pairs.size()), PairEntryFacts());
        m_firstEntryOfCode.clear();
        for (qsizetype p = 0; p < pairs.size(); ++p) {
            const auto &pair = pairs.at(p);
            PairEntryFacts &e = m_pairEntries[size_t(p)];
            if (!pair)
                continue;
            e.present = true;
            e.hasCode = pair->symbolCode.has_value();
            e.code = textOrEmpty(pair->symbolCode);
            e.sellPerLot = leadingInt64(pair->sellMargin);
            e.buyPerLot = leadingInt64(pair->buyMargin);
            e.quote = quoteOf(textOrEmpty(pair->symbolText));
            if (!m_firstEntryOfCode.contains(e.code))
                m_firstEntryOfCode.insert(e.code, p);
        }
        m_pairEntriesSummaryEpoch = 0;
        m_accountLotsValid = false;
        m_relatedOfText.clear();
        ++m_heldVersion;
    }
    if (m_pairEntriesSummaryEpoch != m_summaryEpoch) {
        for (PairEntryFacts &e : m_pairEntries)
            e.summaryRow = e.present && e.hasCode ? m_summaryIndex.value(e.code, -1) : -1;
        m_pairEntriesSummaryEpoch = m_summaryEpoch;
        ++m_heldVersion;
    }
}

Calculation::RateMoves Calculation::rateMoves(quint64 &lastSeen, const RatePushData *rate)
{
    const quint64 generation = m_cache->rateListGeneration();
    RateMoves moves = RateMoves::All;
    if (generation == lastSeen && lastSeen != 0)
        moves = RateMoves::None;
    else if (lastSeen != 0 && generation == lastSeen + 1 && rate && m_chainStep && generation == m_chainRateGeneration
             && rate->_symbolCode == m_chainCode)
        moves = RateMoves::Pushed; // the chain's own rate row is the one change since
    lastSeen = generation;
    return moves;
}

namespace {

// Two texts alike by their storage (one of them held, so neither changes).
inline bool sharesText(const QString &a, const QString &b) { return a.constData() == b.constData() && a.size() == b.size(); }

bool sameOptionalText(const OptionalText &a, const OptionalText &b)
{
    if (!a || !b)
        return !a && !b;
    return sharesText(*a, *b) || *a == *b;
}

} // namespace

const std::vector<qsizetype> &Calculation::leverageCodesOf(const RatePushData *rate, const QString &pushedText)
{
    const MarketConditionDtos *record = rate ? rate->marketCondition.get() : nullptr;
    static const OptionalText noCode;
    const OptionalText &code = rate ? rate->_symbolCode : noCode;
    // (Records lie a fixed stride apart: the address is mixed before it
    // picks a home slot; a record stays in one of the four slots from there.)
    const size_t home = size_t((quint64(quintptr(record)) * 0x9E3779B97F4A7C15ull) >> 57);
    LeverageCodes *free = nullptr;
    for (size_t probe = 0; probe < 4; ++probe) {
        const size_t at = (home + probe) % m_leverageCodes.size();
        LeverageCodes &slot = m_leverageCodes[at];
        if (!m_leverageCodesValid[at]) {
            if (!free)
                free = &slot;
            continue;
        }
        if (m_leverageCodesRecord[at] != record)
            continue;
        // The record is held, so its address names it (and its text); the
        // maps held tell they were not made again since.
        if (slot.epoch == m_positionBook.epoch() && slot.byText.isSharedWith(m_codesByConversionText)
            && slot.byCode.isSharedWith(m_codesByConversionCode) && sameOptionalText(slot.code, code))
            return slot.codes;
        free = &slot;
        break;
    }
    LeverageCodes &kept = free ? *free : m_leverageCodes[home];
    kept.codes.clear();
    if (code) {
        const qsizetype pushed = pushedCodeIndex(rate);
        if (pushed >= 0)
            kept.codes.push_back(pushed);
        const auto byCode = m_codesByConversionCode.constFind(*code);
        if (byCode != m_codesByConversionCode.constEnd())
            kept.codes.insert(kept.codes.end(), byCode->begin(), byCode->end());
    }
    // Conversion pairs are yen pairs: a text without "JPY" converts none.
    const auto byText =
        containsJPY(pushedText) ? m_codesByConversionText.constFind(pushedText) : m_codesByConversionText.constEnd();
    if (byText != m_codesByConversionText.constEnd())
        kept.codes.insert(kept.codes.end(), byText->begin(), byText->end());
    const size_t at = size_t(&kept - m_leverageCodes.data());
    m_leverageCodesValid[at] = true;
    m_leverageCodesRecord[at] = record;
    kept.record = rate ? rate->marketCondition : nullptr;
    kept.code = code;
    kept.epoch = m_positionBook.epoch();
    kept.byText = m_codesByConversionText;
    kept.byCode = m_codesByConversionCode;
    return kept.codes;
}

void Calculation::calculatingRatePushForMargin(const RatePushData *rate)
{
    platform::Locker locker(m_calculationLock);
    const auto pairList = m_cache->getSoftArrMarketConditionServerForCalculating();
    syncPositionBook();
    syncSummaryFacts();
    syncPairEntries(pairList);
    const PositionBook &book = m_positionBook;

    // 1. Margin the open new orders would add. The open order lots of each
    // pair depend on the orders only; they are counted again only when an
    // order changed in a field the count reads.
    {
        const OrderLotsBook::Lots &orderedLots = m_orderLotsBook.lots(*m_cache);
        // The lots per pair entry, looked up again only when the count changed.
        bool same = m_accountLotsValid;
        if constexpr (requires { orderedLots.isSharedWith(m_accountLots); })
            same = same && orderedLots.isSharedWith(m_accountLots);
        else
            same = same && orderedLots == m_accountLots;
        if (!same) {
            m_accountLots = orderedLots;
            m_accountLotsValid = true;
            for (PairEntryFacts &e : m_pairEntries) {
                if (!e.present)
                    continue;
                const auto [sellOrdered, buyOrdered] = orderedLots.value(e.code, {0, 0});
                e.sellOrdered = sellOrdered;
                e.buyOrdered = buyOrdered;
            }
            ++m_heldVersion;
        }
    }
    // 1-2. The sums are integers: made again only when an input changed.
    if (m_accountHeldSeen != m_heldVersion) {
        m_accountHeldSeen = m_heldVersion;
        m_accountOnOrder = 0;
        m_accountRequired = 0;
    for (const PairEntryFacts &e : m_pairEntries) {
        if (!e.present)
            continue;
        qint64 sellHeld = 0;
        qint64 buyHeld = 0;
        qint64 held = 0;
        if (e.summaryRow >= 0) {
            const SummaryRowFacts &k = m_summaryFacts[size_t(e.summaryRow)];
            sellHeld = k.heldSell;
            buyHeld = k.heldBuy;
            held = k.heldMargin;
        }
        const qint64 sellTotal = sellHeld + e.sellOrdered;
        const qint64 buyTotal = buyHeld + e.buyOrdered;
        m_accountOnOrder += (buyTotal < sellTotal ? sellTotal * e.sellPerLot : buyTotal * e.buyPerLot) - held;
    }

    // 2. Margin of the positions.
    for (const SummaryRowFacts &k : m_summaryFacts)
        m_accountRequired += k.heldMargin;
    }
    const qint64 onOrder = m_accountOnOrder;
    const qint64 required = m_accountRequired;

    // 3-4. Swap and profit and loss, with and without locked positions.
    const PositionBook::Totals &totals = book.totals();
    const qint64 profitLoss = totals.total;

    // 7. Leverage: per pair the larger of the buy and sell notionals in yen.
    static const QString noText;
    const QString &pushedText = rate && rate->marketCondition && rate->marketCondition->symbolText
        ? *rate->marketCondition->symbolText
        : noText;
    bool ratesKnown = true;
    double total = 0;
    const RateMoves moves = rateMoves(m_accountRateGeneration, rate);
    m_chainStep = false;
    if (book.regular()) {
        syncCodeFacts(pairList);
        const QStringList &codes = book.codes();
        const bool all = moves == RateMoves::All || !m_leverageValid || m_leverageEpoch != book.epoch();
        m_leverageEpoch = book.epoch();
        m_leverageValid = true;
        if (all || m_leverageLots.size() != size_t(codes.size())) {
            // Per code its buy and sell lots in the order of rowsOf, and
            // the terms and whether its rates are known as last made.
            m_leverageLots.assign(size_t(codes.size()), LeverageLots());
            for (qsizetype c = 0; c < codes.size(); ++c) {
                LeverageLots &lots = m_leverageLots[size_t(c)];
                for (const qsizetype i : book.rowsOf(c)) {
                    const PositionFacts &p = book.facts(i);
                    (p.side == Buy ? lots.buy : lots.sell).push_back(double(p.qty));
                }
            }
            m_leverageReads.assign(size_t(codes.size()), LeverageReads());
            m_leverageOwn.assign(size_t(codes.size()), LeverageOwn());
            m_leverageTerms.resize(size_t(codes.size()));
            m_leverageKnown.resize(size_t(codes.size()));
            m_leverageUnknown = 0;
            for (qsizetype c = 0; c < codes.size(); ++c) {
                m_leverageTerms[size_t(c)] = m_codeFacts[size_t(c)].term;
                m_leverageKnown[size_t(c)] = m_codeFacts[size_t(c)].known;
                m_leverageUnknown += m_codeFacts[size_t(c)].known ? 0 : 1;
            }
        }
        std::vector<qsizetype> &visit = m_leverageVisit;
        visit.clear();
        if (all) {
            visit.resize(size_t(codes.size()));
            std::iota(visit.begin(), visit.end(), qsizetype(0));
        } else {
            // The pushed pair, the pairs converting through it, and the
            // pairs that converted through the last pushed rate itself,
            // each once.
            if (m_leverageVisitStamp.size() != size_t(codes.size()))
                m_leverageVisitStamp.assign(size_t(codes.size()), 0);
            const quint64 stamp = ++m_leverageVisitCount;
            auto add = [&](qsizetype c) {
                if (c >= 0 && c < codes.size() && m_leverageVisitStamp[size_t(c)] != stamp) {
                    m_leverageVisitStamp[size_t(c)] = stamp;
                    visit.push_back(c);
                }
            };
            for (const qsizetype c : m_leverageFromPush)
                add(c);
            for (const qsizetype c : leverageCodesOf(rate, pushedText))
                add(c);
        }
        m_leverageFromPush.clear();
        bool termsChanged = all || !m_leverageTotalValid;
        // The first term that changed (the running sums before it stay).
        size_t firstChanged = termsChanged ? 0 : size_t(codes.size());
        if (!visit.empty()) {
            const DataProvider::RateList rateList = m_cache->getSoftArrRateListForCalculating();
            if (all || m_leverageRateSlot.size() != size_t(codes.size())) {
                // The first slot of each code (rows keep their slots while
                // only the pushed pair's row is replaced).
                QHash<QString, qsizetype> firstSlots;
                firstSlots.reserve(rateList.size());
                for (qsizetype i = 0; i < rateList.size(); ++i) {
                    const RateRow &row = rateList.at(i);
                    if (row && row->symbolCode && !firstSlots.contains(*row->symbolCode))
                        firstSlots.insert(*row->symbolCode, i);
                }
                m_leverageRateSlot.assign(size_t(codes.size()), -1);
                m_leverageConversionSlot.assign(size_t(codes.size()), -1);
                for (qsizetype c = 0; c < codes.size(); ++c) {
                    m_leverageRateSlot[size_t(c)] = firstSlots.value(codes.at(c), -1);
                    const OptionalText &conversionCode = m_codeFacts[size_t(c)].conversionCode;
                    if (conversionCode)
                        m_leverageConversionSlot[size_t(c)] = firstSlots.value(*conversionCode, -1);
                }
            }
            // The first row of a code, at its slot when the slot still holds it.
            auto firstRow = [&](const QString &code, qsizetype slot) -> const PriceAndQuotationDtos * {
                if (slot >= 0 && slot < rateList.size()) {
                    const RateRow &row = rateList.at(slot);
                    if (row && row->symbolCode
                        && (row->symbolCode->constData() == code.constData() || *row->symbolCode == code))
                        return row.get();
                }
                for (const auto &row : rateList) {
                    if (row && row->symbolCode && *row->symbolCode == code)
                        return row.get();
                }
                return nullptr;
            };
            // A price text read as a number: the pushed rate's own texts
            // (held by the rate row step, so a field sharing their storage
            // holds them) are read already.
            auto price = [&](TextRead &read, const OptionalText &field) -> double {
                if (field && !field->isEmpty()) {
                    if (sharesText(*field, m_pushedBid.text))
                        return m_pushedBid.value;
                    if (sharesText(*field, m_pushedAsk.text))
                        return m_pushedAsk.value;
                }
                return read.read(field);
            };
            // While only the pushed pair's rate row moved (or none), the other
            // pairs' own rows are those last read.
            const qsizetype pushedIndex = pushedCodeIndex(rate);
            // The conversion row last read in this visit and its bid.
            const PriceAndQuotationDtos *conversionRow = nullptr;
            double conversionBid = 0;
            for (const qsizetype c : visit) {
                CodeFacts &f = m_codeFacts[size_t(c)];
                LeverageReads &reads = m_leverageReads[size_t(c)];
                LeverageOwn &own = m_leverageOwn[size_t(c)];
                if (all || !own.valid || c == pushedIndex) {
                    const PriceAndQuotationDtos *pairRate = firstRow(codes.at(c), m_leverageRateSlot[size_t(c)]);
                    own.known = pairRate && !isEmpty(pairRate->bidRate) && !isEmpty(pairRate->askRate);
                    own.rated = pairRate && f.pair;
                    own.bid = own.rated ? price(reads.bid, pairRate->bidRate) : 0;
                    own.ask = own.rated ? price(reads.ask, pairRate->askRate) : 0;
                    own.valid = true;
                }
                bool known = own.known;
                double conversion = 1;
                bool fromPush = false;
                if (f.pair && f.offYen) {
                    if (pushedText == f.conversionText && rate && !isEmpty(rate->_bidRate)) {
                        conversion = price(reads.conversion, rate->_bidRate);
                        fromPush = true;
                    } else {
                        const PriceAndQuotationDtos *row =
                            f.conversionCode ? firstRow(*f.conversionCode, m_leverageConversionSlot[size_t(c)]) : nullptr;
                        if (row && !isEmpty(row->bidRate)) {
                            if (row != conversionRow) {
                                conversionRow = row;
                                conversionBid = price(reads.conversion, row->bidRate);
                            }
                            conversion = conversionBid;
                        } else {
                            known = false;
                        }
                    }
                }
                if (fromPush)
                    m_leverageFromPush.push_back(c);
                const bool rated = own.rated;
                const double bid = own.bid;
                const double ask = own.ask;
                if (f.known != known)
                    termsChanged = true;
                f.known = known;
                if (bool(m_leverageKnown[size_t(c)]) != known) {
                    m_leverageKnown[size_t(c)] = known;
                    m_leverageUnknown += known ? -1 : 1;
                }
                if (f.leverageValid && f.rated == rated && sameBits(f.bid, bid) && sameBits(f.ask, ask)
                    && sameBits(f.conversion, conversion))
                    continue;
                termsChanged = true;
                firstChanged = std::min(firstChanged, size_t(c));
                double buyNotional = 0;
                double sellNotional = 0;
                if (rated) {
                    const double lotAmount = double(f.lotAmountWhole);
                    const LeverageLots &lots = m_leverageLots[size_t(c)];
                    // The two sums side by side (each in its own order).
                    const size_t both = std::min(lots.buy.size(), lots.sell.size());
                    for (size_t i = 0; i < both; ++i) {
                        buyNotional += lotAmount * (lots.buy[i] * bid) * conversion;
                        sellNotional += lotAmount * (lots.sell[i] * ask) * conversion;
                    }
                    for (size_t i = both; i < lots.buy.size(); ++i)
                        buyNotional += lotAmount * (lots.buy[i] * bid) * conversion;
                    for (size_t i = both; i < lots.sell.size(); ++i)
                        sellNotional += lotAmount * (lots.sell[i] * ask) * conversion;
                }
                f.leverageValid = true;
                f.rated = rated;
                f.bid = bid;
                f.ask = ask;
                f.conversion = conversion;
                f.term = std::max(buyNotional, sellNotional);
                m_leverageTerms[size_t(c)] = f.term;
            }
        }
        // The pair terms added in code order (again only when a term changed).
        if (termsChanged) {
            // The running sum after each term is kept: a changed term adds
            // again from the sum before it, in the same order.
            const size_t count = size_t(codes.size());
            if (m_leverageRunningSums.size() != count)
                firstChanged = 0;
            m_leverageRunningSums.resize(count);
            const double *terms = m_leverageTerms.data();
            double *running = m_leverageRunningSums.data();
            double sum = firstChanged == 0 ? 0.0 : running[firstChanged - 1];
            for (size_t c = firstChanged; c < count; ++c) {
                sum += terms[c];
                running[c] = sum;
            }
            m_leverageTotal = count == 0 ? 0.0 : running[count - 1];
            m_leverageRatesKnown = m_leverageUnknown == 0;
            m_leverageTotalValid = true;
        }
        total = m_leverageTotal;
        ratesKnown = m_leverageRatesKnown;
    } else {
        m_leverageValid = false;
        m_leverageTotalValid = false;
        const PositionList positions = m_cache->getSoftArrPositionListForCalculating();
        const PairIndex &pairs = m_pairIndex.of(pairList);
        const RateIndex &rates = m_rateIndex.of(m_cache->getSoftArrRateListForCalculating());
        double buyNotional = 0;
        double sellNotional = 0;
        DataProvider::RateRow pairRate;
        DataProvider::MarketConditionRow pairRecord;
        double conversion = 1;
        // At the first position of a pair: its rate, record and conversion.
        auto startPair = [&](const OptionalText &code) {
            pairRate = code ? rates.first.value(*code) : nullptr;
            pairRecord = pairs.code(code);
            conversion = 1;
            if (!hasPrices(pairRate))
                ratesKnown = false;
            if (!pairRecord)
                return;
            const PairIndex::Conversion &known = *pairs.conversionOf.constFind(*code);
            if (known.offYen) {
                if (pushedText == known.conversionText && rate && !isEmpty(rate->_bidRate)) {
                    conversion = leadingDouble(rate->_bidRate);
                } else {
                    const auto &conversionPair = known.conversionPair;
                    const auto row = conversionPair ? rates.first.value(textOrEmpty(conversionPair->symbolCode)) : nullptr;
                    if (row && !isEmpty(row->bidRate))
                        conversion = m_rateIndex.prices(row).bid;
                    else
                        ratesKnown = false;
                }
            }
        };
        const QList<const PositionSearchDtos *> sorted = sortedByPairAndSide(positions);
        OptionalText current;
        bool started = false;
        for (const PositionSearchDtos *p : sorted) {
            if (!started || p->symbolCode != current) {
                if (started)
                    total += std::max(buyNotional, sellNotional);
                buyNotional = sellNotional = 0;
                started = true;
                current = p->symbolCode;
                startPair(current);
            }
            if (!pairRate || !pairRecord)
                continue;
            const double lotAmount = double(leadingInt64(pairRecord->lotAmount));
            const double lots = double(leadingInt64(p->exitPossibleQty));
            if (leadingInt(p->side) == Buy)
                buyNotional += lotAmount * (lots * leadingDouble(pairRate->bidRate)) * conversion;
            else
                sellNotional += lotAmount * (lots * leadingDouble(pairRate->askRate)) * conversion;
        }
        total += std::max(buyNotional, sellNotional);
    }

    const double alertRatio = m_services->currencyPairAlertRatio();
    const double lossCutRatio = m_services->currencyPairLossCutRatio();
    // The texts are kept back until the record is next read (AccountFigureTexts).
    m_cache->editAccountDetailDeferring(m_accountTexts, [&](std::optional<AccountMarginInfoDto> &stored, quint64 generation) {
        if (!stored) {
            m_accountGeneration = 0;
            return;
        }
        AccountFigureTexts &texts = m_accountTexts;
        if (generation - 1 != m_accountGeneration || m_accountGeneration == 0) {
            m_accountCash = leadingDouble(stored->cashAmount);
            m_accountPayment = leadingInt64(stored->paymentScheduledAmount);
            texts.forget();
        }
        m_accountGeneration = generation;
        texts.put(AccountFigureTexts::OnOrderMargin, onOrder);
        texts.put(AccountFigureTexts::RequiredMargin, required);
        texts.put(AccountFigureTexts::Swap, totals.swap);
        texts.put(AccountFigureTexts::SwapWithoutLock, totals.swapWithoutLock);
        texts.put(AccountFigureTexts::ProfitLoss, profitLoss);
        texts.put(AccountFigureTexts::ProfitLossWithoutLock, totals.totalWithoutLock);

        // 5-6. Received margin and maintenance ratio.
        const double cash = m_accountCash;
        const qint64 received = saturatingTrunc(cash + double(profitLoss));
        texts.put(AccountFigureTexts::ReceivedMargin, received);
        const double ratio = required == 0 ? 0 : double(received) / double(required) * 100;
        texts.putRatio(AccountFigureTexts::MaintenanceRatio, ratio);

        // 7. While a rate it needs is missing the leverage keeps its last figure.
        if (ratesKnown) {
            const double value = received != 0 ? total / double(received) * 100 : 0;
            texts.putRatio(AccountFigureTexts::Leverage, std::floor(value) / 100);
        }

        // 8-11. What remains free, what can be paid out, the thresholds.
        const qint64 deduction = onOrder + required + m_accountPayment;
        texts.put(AccountFigureTexts::OrderCapacity, received - deduction);
        texts.put(AccountFigureTexts::PaymentPossible,
                  saturatingTrunc((profitLoss > 0 ? cash : double(received)) - double(deduction)));
        texts.put(AccountFigureTexts::AlarmBase, saturatingTrunc(std::round(alertRatio * double(required))));
        texts.put(AccountFigureTexts::LossCutBase, saturatingTrunc(std::round(lossCutRatio * double(required))));
    });
}
