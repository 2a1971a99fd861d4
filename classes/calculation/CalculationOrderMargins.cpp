// The margin of open orders.
#include <QSet>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include "calculation/CalculationOrderMargins.h"
#include "calculation/CalculationSupport.h"
#include "calculation/CalculationText.h"

namespace calc {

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
    if (leadingInt(first.orderDiv) != 1 || !isOpenOrderStatus(first.orderStatus))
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
            price = f.orderType == 2 || f.orderType == 11 ? f.price
                : f.orderType == 3 || f.orderType == 12   ? f.trigger
                                                          : 0;
        else if (f.subId == 11)
            price = std::max(factsLegPrice(&f), factsLegPrice(second));
        else
            price = f.priceEmpty ? 0 : f.price;
        if (price == 0)
            continue;
        step.kindAndSlot |= Step::Product;
        step.value = m.lotAmount * (double(f.qty) * (price * m.marginRate));
    }
    // A name of more rows is kept back only while its recipes are one.
    for (size_t n = 0; n + 1 < walk.nameStart.size(); ++n) {
        const size_t first = size_t(walk.nameStart[n]);
        const size_t end = size_t(walk.nameStart[n + 1]);
        const Step *recipe = nullptr;
        bool same = true;
        for (size_t k = first; k < end && same; ++k) {
            const Step &step = walk.steps[k];
            if (step.kind() == Step::NoMargin)
                continue;
            if (!recipe)
                recipe = &step;
            else
                same = step.kindAndSlot == recipe->kindAndSlot && sameBits(step.value, recipe->value);
        }
        if (!same) {
            for (size_t k = first; k < end; ++k)
                walk.perCode[size_t(walk.rows[k].slot)].keepable = false;
        }
    }
    walk.keepsEvery = !walk.takesOver && std::all_of(walk.perCode.cbegin(), walk.perCode.cend(), [](const auto &code) {
        return code.keepable && code.codeId >= 0;
    });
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
    bool complete = true;
    OrderMarginBook::Walk::Code *const codes = walk.perCode.data();
    for (size_t c = 0; c < count; ++c)
        complete = OrderMarginBook::readRates(codes[c], rates) && complete;
    walk.ratesComplete = complete;
}

} // namespace

// The steps of the margin refresh of the open orders for one pushed rate
// (refreshAtRate), under the calculation lock. It owns the
// order margin state and reads only the part inputs beside it.
struct OrderMargins::OrderMarginRefresh
{
    using Walk = OrderMarginBook::Walk;

    OrderMarginRefresh(OrderMarginState &own, const PartInputs &inputs, const RatePushData &pushed);

    using Quick = OrderMarginBook::Quick;
    // The refresh of a rate chain's rate whose walk keeps every code's
    // figures (mostly every rate), without the refresh's other steps
    // (OrderMarginBook::keepAtRate); when it says RatesRead run is to
    // read the rates no more.
    static Quick keepAtOnce(OrderMarginState &state, const PartInputs &in, const RatePushData &rate);
    // The order margins a rate chain kept back as figures, made and written
    // (writeKept).
    static void writeKeptMargins(OrderMarginState &state, const PartInputs &in);
    void run();
    // The pair codes the rate moves: its own, and for a yen pair the crosses
    // quoted in its base currency.
    QSet<QString> movedCodes() const;
    // The walk of the orders of the moved pairs, in the order of the group
    // walk, with its pairs' figures read; null when it has no rows, or when
    // the rate list would have to be read and may not be.
    Walk *walkOf(bool mayReadRates);
    // Today's way for a list with rows sharing a name: the changed rows go
    // back by name, every stored row of a name taking the given row.
    void refreshByName(const OrderList &orders);
    void refreshFromSnapshot();
    // The names whose rows change, by the rule of the write-back by name: a
    // row goes back when its margin (the new one, or else its stored one)
    // differs from the stored margin of the last row of its name in the
    // walk, and every row of a name takes the last row of it that goes back.
    void visitName(const Walk &walk, size_t n);
    // The names to visit: all of them at the walk's first refresh; later the
    // names the last refresh changed and those reading a code whose figures
    // or rows changed since (only the market orders' names when only the
    // pair's own rate moved).
    void plan(Walk &walk);
    // What the refresh of a walk read, once its changes are in the book.
    void settle(Walk &walk);
    // The planned margins written into the order list (the deferring edit's
    // body); the list's change count after it.
    quint64 writeBack(OrderList &list, quint64 generation);
    // The margins kept back as figures, of codes last refreshed by one walk,
    // made and written.
    void writeKept(const OrderMarginBook::KeptFigures *begin, const OrderMarginBook::KeptFigures *end);

    OrderMarginState &state;
    const PartInputs in;
    const RatePushData &rate;
    OrderMarginBook &book;
    const StepPairs stepPairs;
    const DataProvider::MarketConditionList &pairList;
    const OptionalText &pushedPairText;
    const void *walkHint;
    // The rate list is read before the order list's edit (which must not
    // take another set's lock), once.
    bool ratesRead = false;
    Walk *planned = nullptr;
    quint64 plannedEpoch = 0;
    // Set by writeBack: the list was found irregular, or rows were taken over by name.
    bool byName = false;
    bool rowsReplaced = false;
    // writeKept runs; writeBack found the list changed by somebody else
    // and wrote nothing.
    bool writingKept = false;
    bool keptDropped = false;
};

namespace {
// (Made before any code runs: reading it takes no guard.)
constinit const OptionalText noPairText;

const OptionalText &pairTextOf(const RatePushData &rate)
{
    return rate.marketCondition ? rate.marketCondition->symbolText : noPairText;
}
} // namespace

OrderMargins::OrderMarginRefresh::OrderMarginRefresh(OrderMarginState &own, const PartInputs &inputs,
                                                     const RatePushData &pushed)
    : state(own),
      in(inputs),
      rate(pushed),
      book(own.orderMarginBook),
      stepPairs(inputs.chain, inputs.cache),
      pairList(stepPairs.list),
      pushedPairText(pairTextOf(pushed)),
      walkHint(pushed.marketCondition.get())
{
}

QSet<QString> OrderMargins::OrderMarginRefresh::movedCodes() const
{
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
}

OrderMarginBook::Walk *OrderMargins::OrderMarginRefresh::walkOf(bool mayReadRates)
{
    Walk *known = book.knownWalk(walkHint, rate._symbolCode, pushedPairText);
    Walk &walk = known ? *known
                       : book.walk(
                           OrderMarginBook::WalkKey{rate._symbolCode, textOrEmpty(pushedPairText)},
                           [this] { return movedCodes(); }, walkHint);
    if (walk.rows.empty())
        return nullptr;
    if (!walk.recordsRead) {
        readPairRecords(walk, in.pairIndex.of(pairList));
        readRecipes(walk);
    }
    if (!ratesRead) {
        if (!mayReadRates)
            return nullptr;
        // The count is read before the list (a change in between
        // only makes the next look read every slot).
        const quint64 generation = in.cache.rateListGeneration();
        // (The pushed prices as the rate row step read them.)
        const RateSlots::ReadText bid{&in.pushed.bid.text, in.pushed.bid.value};
        const RateSlots::ReadText ask{&in.pushed.ask.text, in.pushed.ask.value};
        // The rate chain's own write is the row it holds: then no list.
        if (!in.chain.writtenRow
            || !book.rates().syncWritten(generation, in.chain.rateWrittenGeneration, in.chain.rateWrittenSlot,
                                         *in.chain.writtenRow, bid, ask)) {
            book.rates().readTexts(bid, ask);
            book.rates().sync(in.cache.getSoftArrRateListForCalculating(), generation, in.chain.rateWrittenGeneration,
                              in.chain.rateWrittenSlot);
        }
        ratesRead = true;
    }
    readPairRates(walk, book.rates());
    return &walk;
}

void OrderMargins::OrderMarginRefresh::refreshByName(const OrderList &orders)
{
    const Walk *walk = walkOf(true);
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
            const OptionalText &before =
                orders.at(walk->rows[size_t(walk->rows[k].lastOfName)].row)->orderRequiredMargin;
            if (before != (margins[k] ? margins[k] : o.orderRequiredMargin))
                changed.append(withMargin(k));
        }
    }
    if (!changed.isEmpty()) {
        in.cache.arrOrderListForCalculatingUpdateRelated(changed);
        book.invalidate();
    }
}

void OrderMargins::OrderMarginRefresh::refreshFromSnapshot()
{
    const quint64 seen = in.cache.orderListGeneration();
    const OrderList orders = in.cache.getSoftArrOrderListForCalculating();
    book.rebuild(orders, seen);
    refreshByName(orders);
}

void OrderMargins::OrderMarginRefresh::visitName(const Walk &walk, size_t n)
{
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
}

void OrderMargins::OrderMarginRefresh::plan(Walk &walk)
{
    planned = &walk;
    plannedEpoch = book.walksEpoch();
    book.pending().clear();
    // (Every name is of a kept code: none is visited.)
    if (walk.allKeptNow)
        return;
    const size_t names = size_t(walk.nameCount);
    std::vector<int> &candidates = book.candidates();
    candidates.clear();
    const OrderMarginBook::Step *steps = walk.steps.data();
    // (A kept code's names are rows of that code alone.)
    auto keptName = [&](int n) { return walk.perCode[steps[walk.nameStart[size_t(n)]].slot()].keptNow; };
    bool all = !walk.ran;
    if (!all) {
        for (const int n : walk.changedNames) {
            if (!keptName(n))
                candidates.push_back(n);
        }
        for (size_t c = 0; c < walk.perCode.size(); ++c) {
            const Walk::Code &code = walk.perCode[c];
            if (code.keptNow)
                continue;
            if (code.visitAll) {
                candidates.insert(candidates.end(), walk.namesOf[c].begin(), walk.namesOf[c].end());
                continue;
            }
            const OrderMarginBook::PairMargin &now = code.pair;
            const Walk::Seen *settled = &code.seen;
            bool rowsKept = book.codeWrites(code.codeId) == code.seenWrites;
            if (!rowsKept) {
                // Another walk refreshed the code's names since, made the same way.
                if (const Walk::Seen *other = book.codeSettledAs(walk, c)) {
                    settled = other;
                    rowsKept = true;
                }
            }
            const Walk::Seen &was = *settled;
            const bool conversionKept = rowsKept && now.known == was.known && sameBits(now.conversion, was.conversion);
            const bool rateKept =
                conversionKept && now.rated == was.rated && sameBits(now.ask, was.ask) && sameBits(now.bid, was.bid);
            const std::vector<int> *list = !conversionKept ? &walk.namesOf[c]
                : !rateKept                                ? &walk.marketNamesOf[c]
                                                           : nullptr;
            if (list)
                candidates.insert(candidates.end(), list->begin(), list->end());
        }
        all = candidates.size() * 2 > names;
    }
    constexpr size_t Ahead = 8;
    const size_t count = walk.steps.size();
    if (all) {
        for (size_t k = 0; k < count && k < Ahead; ++k)
            book.prefetchStored(steps[k].row);
        for (size_t n = 0; n < names; ++n) {
            if (const size_t ahead = size_t(walk.nameStart[n + 1]) + Ahead - 1; ahead < count)
                book.prefetchStored(steps[ahead].row);
            if (!keptName(int(n)))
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
}

void OrderMargins::OrderMarginRefresh::settle(Walk &walk)
{
    for (size_t c = 0; c < walk.perCode.size(); ++c) {
        Walk::Code &code = walk.perCode[c];
        const OrderMarginBook::PairMargin &m = code.pair;
        code.seen = {m.known, m.rated, m.conversion, m.ask, m.bid};
        book.codeSettled(walk, c, code.seen);
        code.seenWrites = book.codeWrites(code.codeId);
    }
    walk.changedNames.clear();
    for (const OrderMarginBook::NameWrite &w : book.pending())
        walk.changedNames.push_back(int(w.name()));
    walk.ran = true;
}

quint64 OrderMargins::OrderMarginRefresh::writeBack(OrderList &list, quint64 generation)
{
    OrderMarginTexts &texts = book.texts();
    if (generation - 1 != book.generation()) {
        // Somebody else changed the list since it was read (and so made
        // the kept margins first).
        texts.apply(list);
        if (writingKept) {
            // It replaced the rows the kept figures were for, as it would
            // have replaced their margins.
            book.invalidate();
            book.pending().clear();
            keptDropped = true;
            return generation;
        }
        book.rebuild(list, generation - 1);
        byName = !book.regular();
        Walk *again = byName ? nullptr : walkOf(false);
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
        const Walk::Member *members = planned->members.data();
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
    // (Rows taken over by name made the walks again. The figures written
    // from kept ones are not what the walk's pairs stand at.)
    if (planned && book.walksEpoch() == plannedEpoch && !writingKept)
        settle(*planned);
    return generation;
}

void OrderMargins::OrderMarginRefresh::writeKept(const OrderMarginBook::KeptFigures *begin,
                                                 const OrderMarginBook::KeptFigures *end)
{
    Walk &walk = *begin->walk;
    writingKept = true;
    planned = &walk;
    plannedEpoch = book.walksEpoch();
    book.pending().clear();
    // A kept code's names are rows of that code alone: its figures make their margins.
    for (const OrderMarginBook::KeptFigures *k = begin; k != end; ++k) {
        walk.perCode[k->slot].pair = k->pair;
        for (const int n : walk.namesOf[k->slot])
            visitName(walk, size_t(n));
    }
    if (book.pending().empty())
        return;
    OrderMarginTexts &texts = book.texts();
    texts.use(&in.cache);
    const quint64 written = in.cache.editOrderListDeferring(
        texts, [this](OrderList &list, quint64 generation) { return writeBack(list, generation); });
    if (!keptDropped)
        state.orderLotsBook.marginsWritten(written);
}

void OrderMargins::writeKept()
{
    OrderMarginRefresh::writeKeptMargins(m_state, m_shared.inputs());
}

void OrderMargins::OrderMarginRefresh::writeKeptMargins(OrderMarginState &state, const PartInputs &in)
{
    OrderMarginBook &book = state.orderMarginBook;
    if (!book.figuresKept())
        return;
    const std::vector<OrderMarginBook::KeptFigures> kept = book.takeKeptFigures();
    // (A list somebody replaced since replaced the rows they were for.)
    if (!book.current(in.cache.orderListGeneration()) || !book.regular()) {
        book.invalidate();
        return;
    }
    static const RatePushData noRate;
    for (size_t i = 0; i < kept.size();) {
        size_t j = i + 1;
        while (j < kept.size() && kept[j].walk == kept[i].walk)
            ++j;
        OrderMarginRefresh refresh(state, in, noRate);
        refresh.writeKept(kept.data() + i, kept.data() + j);
        if (refresh.keptDropped)
            return;
        i = j;
    }
}

void OrderMargins::OrderMarginRefresh::run()
{
    // (Another pair list makes the walks the kept figures name again.)
    if (book.figuresKept() && !book.samePairs(pairList))
        writeKeptMargins(state, in);
    book.pairsSeen(pairList);
    // The book is read again only when somebody else changed the list.
    const quint64 seen = in.cache.orderListGeneration();
    if (!book.current(seen) || !book.regular()) {
        const OrderList orders = in.cache.getSoftArrOrderListForCalculating();
        book.rebuild(orders, seen);
        if (!book.regular()) {
            refreshByName(orders);
            return;
        }
    }
    Walk *walk = walkOf(true);
    if (!walk)
        return;
    // Mostly every code of the walk keeps its figures: then no name is
    // visited, and the refresh settles at once.
    if (in.chain.inRateChain && walk->keepsEvery && walk->ratesComplete && book.keepEvery(*walk)) {
        book.pending().clear();
        walk->changedNames.clear();
        walk->ran = true;
        return;
    }
    // Within a rate chain the margins of the codes whose rows each take
    // one from their pair's figures are kept back as those figures, and
    // made when the list is next read or changed (the kept rates'
    // valuation); the other codes' names are refreshed now.
    // A take-over by name makes the walks again, which the kept figures
    // name: such a walk keeps none, and the kept ones are written first.
    if ((walk->takesOver && book.figuresKept()) || !book.keepFigures(*walk, in.chain.inRateChain && !walk->takesOver)) {
        // The kept ones first, as their rates came first.
        writeKeptMargins(state, in);
        if (!book.current(in.cache.orderListGeneration())) {
            run();
            return;
        }
        // (Their figures were the walks' for a while.)
        walk = walkOf(true);
        if (!walk)
            return;
        book.keepFigures(*walk, in.chain.inRateChain && !walk->takesOver);
    }
    plan(*walk);
    if (book.pending().empty()) {
        settle(*walk);
        return;
    }
    OrderMarginTexts &texts = book.texts();
    texts.use(&in.cache);
    const quint64 written = in.cache.editOrderListDeferring(
        texts, [this](OrderList &list, quint64 generation) { return writeBack(list, generation); });
    if (byName) {
        refreshFromSnapshot();
        return;
    }
    // Margins are not what the order lots count; rows taken over by name may be.
    if (!rowsReplaced)
        state.orderLotsBook.marginsWritten(written);
}

// (Inline: the rate chain's every rate comes this way.)
[[gnu::always_inline]] inline OrderMarginBook::Quick OrderMargins::OrderMarginRefresh::keepAtOnce(
    OrderMarginState &state, const PartInputs &in, const RatePushData &rate)
{
    // Within a rate chain, with its pair list, which the book's walks were
    // made for (so run writes no kept figures first), and its rate row; the
    // book current.
    OrderMarginBook &book = state.orderMarginBook;
    if (!in.chain.inRateChain || !in.chain.pairsTaken || !in.chain.writtenRow || !book.samePairs(in.chain.pairs)
        || !book.current(in.cache.orderListGeneration()) || !book.regular())
        return Quick::NotRead;
    // The rates as walkOf reads them.
    OrderMarginBook::ChainRate chain;
    chain.hint = rate.marketCondition.get();
    chain.code = &rate._symbolCode;
    chain.pairText = &pairTextOf(rate);
    chain.rateGeneration = in.cache.rateListGeneration();
    chain.writtenGeneration = in.chain.rateWrittenGeneration;
    chain.writtenSlot = in.chain.rateWrittenSlot;
    chain.written = in.chain.writtenRow;
    chain.bid = {&in.pushed.bid.text, in.pushed.bid.value};
    chain.ask = {&in.pushed.ask.text, in.pushed.ask.value};
    return book.keepAtRate(chain);
}

void OrderMargins::refreshAtRate(const RatePushData &rate)
{
    if (m_shared.services.currencyPairMarginCalculationSystem() != FixedRateSystem)
        return;
    const PartInputs in = m_shared.inputs();
    const OrderMarginRefresh::Quick quick = OrderMarginRefresh::keepAtOnce(m_state, in, rate);
    if (quick == OrderMarginRefresh::Quick::Done)
        return;
    OrderMarginRefresh refresh(m_state, in, rate);
    refresh.ratesRead = quick == OrderMarginRefresh::Quick::RatesRead;
    refresh.run();
}

void OrderMargins::fixedRate(QList<OrderSearchDtos> &orders) const
{
    const OrderMarginContext context{
        m_shared.pairIndex.of(m_shared.cache.getSoftArrMarketConditionServerForCalculating()),
        m_shared.rateIndex.of(m_shared.cache.getSoftArrRateListForCalculating())};
    groupWalk(orders, context);
}

void OrderMargins::fixedRate(OrderSearchDtos &first, const OrderSearchDtos *second) const
{
    const OrderMarginContext context{
        m_shared.pairIndex.of(m_shared.cache.getSoftArrMarketConditionServerForCalculating()),
        m_shared.rateIndex.of(m_shared.cache.getSoftArrRateListForCalculating())};
    fixedRateMargin(first, second, context);
}

void OrderMargins::fixedAmount(OrderSearchDtos &order) const
{
    const PairIndex &pairs = m_shared.pairIndex.of(m_shared.cache.getSoftArrMarketConditionServerForCalculating());
    const auto pair = pairs.code(order.symbolCode);
    const OptionalText perLotText =
        pair ? (leadingInt(order.buySellType) == Buy ? pair->buyMargin : pair->sellMargin) : std::nullopt;
    const qint64 perLot = std::max<qint64>(100, leadingInt64(perLotText));
    order.orderRequiredMargin = int64Text(leadingInt64(order.orderQty) * perLot);
}

} // namespace calc
