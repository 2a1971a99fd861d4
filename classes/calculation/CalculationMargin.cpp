// The account's margin figures and the margin of open orders.
#include <QSet>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>
#include "calculation/Calculation.h"
#include "calculation/CalculationSupport.h"
#include "calculation/CalculationText.h"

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
// (calculatingRatePushForOrderList), under the calculation lock. It owns the
// order margin state and reads only the part inputs beside it.
struct Calculation::OrderMarginRefresh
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
    // (writeKeptOrderMargins).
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

Calculation::OrderMarginRefresh::OrderMarginRefresh(OrderMarginState &own, const PartInputs &inputs,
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

QSet<QString> Calculation::OrderMarginRefresh::movedCodes() const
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

OrderMarginBook::Walk *Calculation::OrderMarginRefresh::walkOf(bool mayReadRates)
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

void Calculation::OrderMarginRefresh::refreshByName(const OrderList &orders)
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

void Calculation::OrderMarginRefresh::refreshFromSnapshot()
{
    const quint64 seen = in.cache.orderListGeneration();
    const OrderList orders = in.cache.getSoftArrOrderListForCalculating();
    book.rebuild(orders, seen);
    refreshByName(orders);
}

void Calculation::OrderMarginRefresh::visitName(const Walk &walk, size_t n)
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

void Calculation::OrderMarginRefresh::plan(Walk &walk)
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

void Calculation::OrderMarginRefresh::settle(Walk &walk)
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

quint64 Calculation::OrderMarginRefresh::writeBack(OrderList &list, quint64 generation)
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

void Calculation::OrderMarginRefresh::writeKept(const OrderMarginBook::KeptFigures *begin,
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

void Calculation::writeKeptOrderMargins()
{
    OrderMarginRefresh::writeKeptMargins(m_orders, partInputs());
}

void Calculation::OrderMarginRefresh::writeKeptMargins(OrderMarginState &state, const PartInputs &in)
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

void Calculation::OrderMarginRefresh::run()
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
[[gnu::always_inline]] inline OrderMarginBook::Quick Calculation::OrderMarginRefresh::keepAtOnce(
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

void Calculation::calculatingRatePushForOrderList(const RatePushData &rate)
{
    CalculationLocker locker(*this);
    if (m_services->currencyPairMarginCalculationSystem() != FixedRateSystem)
        return;
    const PartInputs in = partInputs();
    const OrderMarginRefresh::Quick quick = OrderMarginRefresh::keepAtOnce(m_orders, in, rate);
    if (quick == OrderMarginRefresh::Quick::Done)
        return;
    OrderMarginRefresh refresh(m_orders, in, rate);
    refresh.ratesRead = quick == OrderMarginRefresh::Quick::RatesRead;
    refresh.run();
}

void Calculation::calculatingRatePushForOrderListFixedRate(QList<OrderSearchDtos> &orders) const
{
    CalculationLocker locker(*this);
    const OrderMarginContext context{m_pairIndex.of(m_cache->getSoftArrMarketConditionServerForCalculating()),
                                     m_rateIndex.of(m_cache->getSoftArrRateListForCalculating())};
    groupWalk(orders, context);
}

void Calculation::calculatingRatePushForOrderListFixedRate(OrderSearchDtos &first, const OrderSearchDtos *second,
                                                           const OrderSearchDtos *) const
{
    CalculationLocker locker(*this);
    const OrderMarginContext context{m_pairIndex.of(m_cache->getSoftArrMarketConditionServerForCalculating()),
                                     m_rateIndex.of(m_cache->getSoftArrRateListForCalculating())};
    fixedRateMargin(first, second, context);
}

void Calculation::calculatingRatePushForOrderListFixedAmount(OrderSearchDtos &order) const
{
    CalculationLocker locker(*this);
    const PairIndex &pairs = m_pairIndex.of(m_cache->getSoftArrMarketConditionServerForCalculating());
    const auto pair = pairs.code(order.symbolCode);
    const OptionalText perLotText =
        pair ? (leadingInt(order.buySellType) == Buy ? pair->buyMargin : pair->sellMargin) : std::nullopt;
    const qint64 perLot = std::max<qint64>(100, leadingInt64(perLotText));
    order.orderRequiredMargin = int64Text(leadingInt64(order.orderQty) * perLot);
}

void Calculation::syncPairEntries(const DataProvider::MarketConditionList &pairs)
{
    if (pairs.constData() != m_held.pairEntriesList.constData() || pairs.size() != m_held.pairEntriesList.size()
        || m_held.pairEntries.size() != size_t(pairs.size())) {
        m_held.pairEntriesList = pairs;
        m_held.pairEntries.assign(size_t(pairs.size()), PairEntryFacts());
        m_held.firstEntryOfCode.clear();
        for (qsizetype p = 0; p < pairs.size(); ++p) {
            const auto &pair = pairs.at(p);
            PairEntryFacts &e = m_held.pairEntries[size_t(p)];
            if (!pair)
                continue;
            e.present = true;
            e.hasCode = pair->symbolCode.has_value();
            e.code = textOrEmpty(pair->symbolCode);
            e.sellPerLot = leadingInt64(pair->sellMargin);
            e.buyPerLot = leadingInt64(pair->buyMargin);
            e.quote = quoteOf(textOrEmpty(pair->symbolText));
            if (!m_held.firstEntryOfCode.contains(e.code))
                m_held.firstEntryOfCode.insert(e.code, p);
        }
        m_held.pairEntriesSummaryEpoch = 0;
        m_account.accountLotsValid = false;
        m_held.relatedOfText.clear();
        ++m_held.heldVersion;
    }
    if (m_held.pairEntriesSummaryEpoch != m_summary.summaryEpoch) {
        for (PairEntryFacts &e : m_held.pairEntries)
            e.summaryRow = e.present && e.hasCode ? m_summary.summaryIndex.value(e.code, -1) : -1;
        m_held.pairEntriesSummaryEpoch = m_summary.summaryEpoch;
        ++m_held.heldVersion;
    }
}

Calculation::RateMoves Calculation::rateMoves(quint64 &lastSeen, const RatePushData *rate)
{
    const quint64 generation = m_cache->rateListGeneration();
    if (m_valuingKept) {
        // Every rate row that moved since the steps last looked is a kept
        // rate's, whose steps all run in turn: each is valued as pushed.
        const bool pushed = !m_keptGap && lastSeen != 0 && (lastSeen == m_keptBase || lastSeen == generation) && rate
            && m_chainStep && generation == m_chainRateGeneration && rate->_symbolCode == m_chainCode;
        lastSeen = generation;
        return pushed ? RateMoves::Pushed : RateMoves::All;
    }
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
inline bool sharesText(const QString &a, const QString &b)
{
    return a.constData() == b.constData() && a.size() == b.size();
}

bool sameOptionalText(const OptionalText &a, const OptionalText &b)
{
    if (!a || !b)
        return !a && !b;
    return sharesText(*a, *b) || *a == *b;
}

} // namespace

// The steps of the account figures (calculatingRatePushForMargin), under the
// calculation lock. It owns the account state; calculatingRatePushForMargin
// brings the facts it reads up to date before it runs.
struct Calculation::AccountRefresh
{
    // What the account reads of the other parts' state: the position book
    // and its code facts (whose leverage figures the account keeps there),
    // the held figures it shares with the summary, the summary's row facts,
    // the order lots and the services' ratios.
    struct Views
    {
        const PositionBook &book;
        std::vector<CodeFacts> &codeFacts;
        const quint64 &codeFactsVersion;
        const QHash<QString, std::vector<qsizetype>> &codesByConversionText;
        const QHash<QString, std::vector<qsizetype>> &codesByConversionCode;
        HeldFigures &held;
        const std::vector<SummaryRowFacts> &summaryFacts;
        OrderLotsBook &orderLots;
        CalculationServices &services;
    };
    AccountRefresh(AccountState &own, const PartInputs &inputs, const Views &views, const RatePushData *pushed);

    void run();
    // 1. The open order lots of each pair entry. They depend on the orders
    // only; they are counted again only when an order changed in a field
    // the count reads.
    void syncOrderedLots();
    // 1-2. Margin the open new orders would add, and the margin of the
    // positions. The sums are integers: made again only when an input changed.
    void sumMargins();
    // 7. Leverage: per pair the larger of the buy and sell notionals in yen,
    // from the position book, visiting only the pairs the rate moves...
    void leverageFromBook();
    // ... its steps: per code the lots, and the terms as last made;
    void startLeverage();
    // the codes to visit (the pushed pair, the pairs converting through its
    // code, and those converting through its record's text, kept per
    // pushed record);
    void listVisits();
    const std::vector<qsizetype> &leverageCodesOf();
    // the first rate row slot of each code and of its conversion pair;
    void findRateSlots(const DataProvider::RateList &rateList);
    // the term of each visited code;
    void valueTerms(const DataProvider::RateList &rateList);
    // the terms added in code order.
    void addTerms();
    // 7. The same from a snapshot of irregular rows.
    void leverageFromRows();
    // 3-11. The account record's figures (the deferring edit's body).
    void writeFigures(std::optional<AccountMarginInfoDto> &stored, quint64 generation);

    AccountState &state;
    const PartInputs in;
    const Views view;
    const RatePushData *rate;
    const StepPairs stepPairs;
    const DataProvider::MarketConditionList &pairList;
    const QString &pushedText;
    // Set before run: which rate rows moved, and the book's index of the
    // pushed code (-1: none).
    RateMoves moves = RateMoves::All;
    qsizetype pushedIndex = -1;
    // The leverage's notional total, and whether every rate it needs is known.
    double total = 0;
    bool ratesKnown = true;
    // While valuing from the book: every code is visited afresh, a term
    // changed, and the first term that changed (the running sums before it stay).
    bool all = false;
    bool termsChanged = false;
    size_t firstChanged = 0;
    double alertRatio = 0;
    double lossCutRatio = 0;
};

namespace {
const QString &pushedTextOf(const RatePushData *rate)
{
    static const QString noText;
    return rate && rate->marketCondition && rate->marketCondition->symbolText ? *rate->marketCondition->symbolText
                                                                              : noText;
}
} // namespace

Calculation::AccountRefresh::AccountRefresh(AccountState &own, const PartInputs &inputs, const Views &views,
                                            const RatePushData *pushed)
    : state(own),
      in(inputs),
      view(views),
      rate(pushed),
      stepPairs(inputs.chain, inputs.cache),
      pairList(stepPairs.list),
      pushedText(pushedTextOf(pushed))
{
}

const std::vector<qsizetype> &Calculation::AccountRefresh::leverageCodesOf()
{
    const MarketConditionDtos *record = rate ? rate->marketCondition.get() : nullptr;
    static const OptionalText noCode;
    const OptionalText &code = rate ? rate->_symbolCode : noCode;
    // (Records lie a fixed stride apart: the address is mixed before it
    // picks a home slot; a record stays in one of the four slots from there.)
    const size_t home = size_t((quint64(quintptr(record)) * 0x9E3779B97F4A7C15ull) >> 57);
    LeverageCodes *free = nullptr;
    for (size_t probe = 0; probe < 4; ++probe) {
        const size_t at = (home + probe) % state.leverageCodes.size();
        LeverageCodes &slot = state.leverageCodes[at];
        if (!state.leverageCodesValid[at]) {
            if (!free)
                free = &slot;
            continue;
        }
        if (state.leverageCodesRecord[at] != record)
            continue;
        // The record is held, so its address names it (and its text); the
        // maps held tell they were not made again since.
        if (slot.epoch == view.book.epoch() && slot.byText.isSharedWith(view.codesByConversionText)
            && slot.byCode.isSharedWith(view.codesByConversionCode) && sameOptionalText(slot.code, code))
            return slot.codes;
        free = &slot;
        break;
    }
    LeverageCodes &kept = free ? *free : state.leverageCodes[home];
    kept.codes.clear();
    if (code) {
        const qsizetype pushed = pushedIndex;
        if (pushed >= 0)
            kept.codes.push_back(pushed);
        const auto byCode = view.codesByConversionCode.constFind(*code);
        if (byCode != view.codesByConversionCode.constEnd())
            kept.codes.insert(kept.codes.end(), byCode->begin(), byCode->end());
    }
    // Conversion pairs are yen pairs: a text without "JPY" converts none.
    const auto byText = containsJPY(pushedText) ? view.codesByConversionText.constFind(pushedText)
                                                : view.codesByConversionText.constEnd();
    if (byText != view.codesByConversionText.constEnd())
        kept.codes.insert(kept.codes.end(), byText->begin(), byText->end());
    const size_t at = size_t(&kept - state.leverageCodes.data());
    state.leverageCodesValid[at] = true;
    state.leverageCodesRecord[at] = record;
    kept.record = rate ? rate->marketCondition : nullptr;
    kept.code = code;
    kept.epoch = view.book.epoch();
    kept.byText = view.codesByConversionText;
    kept.byCode = view.codesByConversionCode;
    return kept.codes;
}

void Calculation::AccountRefresh::syncOrderedLots()
{
    const OrderLotsBook::Lots &orderedLots = view.orderLots.lots(in.cache);
    // The lots per pair entry, looked up again only when the count changed.
    bool same = state.accountLotsValid;
    if constexpr (requires { orderedLots.isSharedWith(state.accountLots); })
        same = same && orderedLots.isSharedWith(state.accountLots);
    else
        same = same && orderedLots == state.accountLots;
    if (same)
        return;
    state.accountLots = orderedLots;
    state.accountLotsValid = true;
    for (PairEntryFacts &e : view.held.pairEntries) {
        if (!e.present)
            continue;
        const auto [sellOrdered, buyOrdered] = orderedLots.value(e.code, {0, 0});
        e.sellOrdered = sellOrdered;
        e.buyOrdered = buyOrdered;
    }
    ++view.held.heldVersion;
}

void Calculation::AccountRefresh::sumMargins()
{
    if (state.accountHeldSeen == view.held.heldVersion)
        return;
    state.accountHeldSeen = view.held.heldVersion;
    state.accountOnOrder = 0;
    state.accountRequired = 0;
    for (const PairEntryFacts &e : view.held.pairEntries) {
        if (!e.present)
            continue;
        qint64 sellHeld = 0;
        qint64 buyHeld = 0;
        qint64 held = 0;
        if (e.summaryRow >= 0) {
            const SummaryRowFacts &k = view.summaryFacts[size_t(e.summaryRow)];
            sellHeld = k.heldSell;
            buyHeld = k.heldBuy;
            held = k.heldMargin;
        }
        const qint64 sellTotal = sellHeld + e.sellOrdered;
        const qint64 buyTotal = buyHeld + e.buyOrdered;
        state.accountOnOrder += (buyTotal < sellTotal ? sellTotal * e.sellPerLot : buyTotal * e.buyPerLot) - held;
    }
    // 2. Margin of the positions.
    for (const SummaryRowFacts &k : view.summaryFacts)
        state.accountRequired += k.heldMargin;
}

void Calculation::AccountRefresh::startLeverage()
{
    const PositionBook &book = view.book;
    const QStringList &codes = book.codes();
    // Per code its buy and sell lots in the order of rowsOf, and the terms
    // and whether its rates are known as last made.
    state.leverageLots.assign(size_t(codes.size()), LeverageLots());
    for (qsizetype c = 0; c < codes.size(); ++c) {
        LeverageLots &lots = state.leverageLots[size_t(c)];
        for (const qsizetype i : book.rowsOf(c)) {
            const PositionFacts &p = book.facts(i);
            (p.side == Buy ? lots.buy : lots.sell).push_back(double(p.qty));
        }
    }
    state.leverageReads.assign(size_t(codes.size()), LeverageReads());
    state.leverageOwn.assign(size_t(codes.size()), LeverageOwn());
    state.leverageTerms.resize(size_t(codes.size()));
    state.leverageKnown.resize(size_t(codes.size()));
    state.leverageUnknown = 0;
    for (qsizetype c = 0; c < codes.size(); ++c) {
        const CodeFacts &f = view.codeFacts[size_t(c)];
        state.leverageTerms[size_t(c)] = f.term;
        state.leverageKnown[size_t(c)] = f.known;
        state.leverageUnknown += f.known ? 0 : 1;
    }
}

void Calculation::AccountRefresh::listVisits()
{
    const qsizetype codeCount = view.book.codes().size();
    std::vector<qsizetype> &visit = state.leverageVisit;
    visit.clear();
    if (all) {
        visit.resize(size_t(codeCount));
        std::iota(visit.begin(), visit.end(), qsizetype(0));
        return;
    }
    // The pushed pair, the pairs converting through it, and the pairs that
    // converted through the last pushed rate itself, each once.
    if (state.leverageVisitStamp.size() != size_t(codeCount))
        state.leverageVisitStamp.assign(size_t(codeCount), 0);
    const quint64 stamp = ++state.leverageVisitCount;
    auto add = [&](qsizetype c) {
        if (c >= 0 && c < codeCount && state.leverageVisitStamp[size_t(c)] != stamp) {
            state.leverageVisitStamp[size_t(c)] = stamp;
            visit.push_back(c);
        }
    };
    for (const qsizetype c : state.leverageFromPush)
        add(c);
    for (const qsizetype c : leverageCodesOf())
        add(c);
}

void Calculation::AccountRefresh::findRateSlots(const DataProvider::RateList &rateList)
{
    const QStringList &codes = view.book.codes();
    if (!all && state.leverageRateSlot.size() == size_t(codes.size()))
        return;
    // The first slot of each code (rows keep their slots while only the
    // pushed pair's row is replaced).
    QHash<QString, qsizetype> firstSlots;
    firstSlots.reserve(rateList.size());
    for (qsizetype i = 0; i < rateList.size(); ++i) {
        const RateRow &row = rateList.at(i);
        if (row && row->symbolCode && !firstSlots.contains(*row->symbolCode))
            firstSlots.insert(*row->symbolCode, i);
    }
    state.leverageRateSlot.assign(size_t(codes.size()), -1);
    state.leverageConversionSlot.assign(size_t(codes.size()), -1);
    for (qsizetype c = 0; c < codes.size(); ++c) {
        state.leverageRateSlot[size_t(c)] = firstSlots.value(codes.at(c), -1);
        const OptionalText &conversionCode = view.codeFacts[size_t(c)].conversionCode;
        if (conversionCode)
            state.leverageConversionSlot[size_t(c)] = firstSlots.value(*conversionCode, -1);
    }
}

void Calculation::AccountRefresh::valueTerms(const DataProvider::RateList &rateList)
{
    const QStringList &codes = view.book.codes();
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
    // A price text read as a number: the pushed rate's own texts (held by
    // the rate row step, so a field sharing their storage holds them) are
    // read already.
    auto price = [&](TextRead &read, const OptionalText &field) -> double {
        if (field && !field->isEmpty()) {
            if (sharesText(*field, in.pushed.bid.text))
                return in.pushed.bid.value;
            if (sharesText(*field, in.pushed.ask.text))
                return in.pushed.ask.value;
        }
        return read.read(field);
    };
    // While only the pushed pair's rate row moved (or none), the other
    // pairs' own rows are those last read.
    // The conversion row last read in this visit and its bid.
    const PriceAndQuotationDtos *conversionRow = nullptr;
    double conversionBid = 0;
    for (const qsizetype c : state.leverageVisit) {
        CodeFacts &f = view.codeFacts[size_t(c)];
        LeverageReads &reads = state.leverageReads[size_t(c)];
        LeverageOwn &own = state.leverageOwn[size_t(c)];
        if (all || !own.valid || c == pushedIndex) {
            const PriceAndQuotationDtos *pairRate = firstRow(codes.at(c), state.leverageRateSlot[size_t(c)]);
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
                    f.conversionCode ? firstRow(*f.conversionCode, state.leverageConversionSlot[size_t(c)]) : nullptr;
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
            state.leverageFromPush.push_back(c);
        const bool rated = own.rated;
        const double bid = own.bid;
        const double ask = own.ask;
        if (f.known != known)
            termsChanged = true;
        f.known = known;
        if (bool(state.leverageKnown[size_t(c)]) != known) {
            state.leverageKnown[size_t(c)] = known;
            state.leverageUnknown += known ? -1 : 1;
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
            const LeverageLots &lots = state.leverageLots[size_t(c)];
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
        state.leverageTerms[size_t(c)] = f.term;
    }
}

void Calculation::AccountRefresh::addTerms()
{
    // The running sum after each term is kept: a changed term adds again
    // from the sum before it, in the same order.
    const size_t count = size_t(view.book.codes().size());
    if (state.leverageRunningSums.size() != count)
        firstChanged = 0;
    state.leverageRunningSums.resize(count);
    const double *terms = state.leverageTerms.data();
    double *running = state.leverageRunningSums.data();
    double sum = firstChanged == 0 ? 0.0 : running[firstChanged - 1];
    for (size_t c = firstChanged; c < count; ++c) {
        sum += terms[c];
        running[c] = sum;
    }
    state.leverageTotal = count == 0 ? 0.0 : running[count - 1];
    state.leverageRatesKnown = state.leverageUnknown == 0;
    state.leverageTotalValid = true;
}

void Calculation::AccountRefresh::leverageFromBook()
{
    const PositionBook &book = view.book;
    // (Code facts made again since the last look: every term afresh.)
    if (state.codeFactsSeen != view.codeFactsVersion) {
        state.codeFactsSeen = view.codeFactsVersion;
        state.leverageValid = false;
    }
    const size_t codeCount = size_t(book.codes().size());
    all = moves == RateMoves::All || !state.leverageValid || state.leverageEpoch != book.epoch();
    state.leverageEpoch = book.epoch();
    state.leverageValid = true;
    if (all || state.leverageLots.size() != codeCount)
        startLeverage();
    listVisits();
    state.leverageFromPush.clear();
    termsChanged = all || !state.leverageTotalValid;
    firstChanged = termsChanged ? 0 : codeCount;
    if (!state.leverageVisit.empty()) {
        const DataProvider::RateList rateList = in.cache.getSoftArrRateListForCalculating();
        findRateSlots(rateList);
        valueTerms(rateList);
    }
    // The pair terms added in code order (again only when a term changed).
    if (termsChanged)
        addTerms();
    total = state.leverageTotal;
    ratesKnown = state.leverageRatesKnown;
}

void Calculation::AccountRefresh::leverageFromRows()
{
    state.leverageValid = false;
    state.leverageTotalValid = false;
    const PositionList positions = in.cache.getSoftArrPositionListForCalculating();
    const PairIndex &pairs = in.pairIndex.of(pairList);
    const RateIndex &rates = in.rateIndex.of(in.cache.getSoftArrRateListForCalculating());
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
                    conversion = in.rateIndex.prices(row).bid;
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

void Calculation::AccountRefresh::writeFigures(std::optional<AccountMarginInfoDto> &stored, quint64 generation)
{
    if (!stored) {
        state.accountGeneration = 0;
        return;
    }
    AccountFigureTexts &texts = state.accountTexts;
    if (generation - 1 != state.accountGeneration || state.accountGeneration == 0) {
        state.accountCash = leadingDouble(stored->cashAmount);
        state.accountPayment = leadingInt64(stored->paymentScheduledAmount);
        texts.forget();
    }
    state.accountGeneration = generation;
    const qint64 onOrder = state.accountOnOrder;
    const qint64 required = state.accountRequired;
    // 3-4. Swap and profit and loss, with and without locked positions.
    const PositionBook::Totals &totals = view.book.totals();
    const qint64 profitLoss = totals.total;
    texts.put(AccountFigureTexts::OnOrderMargin, onOrder);
    texts.put(AccountFigureTexts::RequiredMargin, required);
    texts.put(AccountFigureTexts::Swap, totals.swap);
    texts.put(AccountFigureTexts::SwapWithoutLock, totals.swapWithoutLock);
    texts.put(AccountFigureTexts::ProfitLoss, profitLoss);
    texts.put(AccountFigureTexts::ProfitLossWithoutLock, totals.totalWithoutLock);

    // 5-6. Received margin and maintenance ratio.
    const double cash = state.accountCash;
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
    const qint64 deduction = onOrder + required + state.accountPayment;
    texts.put(AccountFigureTexts::OrderCapacity, received - deduction);
    texts.put(AccountFigureTexts::PaymentPossible,
              saturatingTrunc((profitLoss > 0 ? cash : double(received)) - double(deduction)));
    texts.put(AccountFigureTexts::AlarmBase, saturatingTrunc(std::round(alertRatio * double(required))));
    texts.put(AccountFigureTexts::LossCutBase, saturatingTrunc(std::round(lossCutRatio * double(required))));
}

void Calculation::AccountRefresh::run()
{
    syncOrderedLots();
    sumMargins();
    if (view.book.regular())
        leverageFromBook();
    else
        leverageFromRows();
    alertRatio = view.services.currencyPairAlertRatio();
    lossCutRatio = view.services.currencyPairLossCutRatio();
    // The texts are kept back until the record is next read (AccountFigureTexts).
    in.cache.editAccountDetailDeferring(
        state.accountTexts,
        [this](std::optional<AccountMarginInfoDto> &stored, quint64 generation) { writeFigures(stored, generation); });
}

void Calculation::calculatingRatePushForMargin(const RatePushData *rate)
{
    CalculationLocker locker(*this);
    const AccountRefresh::Views views{m_positions.positionBook,
                                      m_positions.codeFacts,
                                      m_positions.codeFactsVersion,
                                      m_positions.codesByConversionText,
                                      m_positions.codesByConversionCode,
                                      m_held,
                                      m_summary.summaryFacts,
                                      m_orders.orderLotsBook,
                                      *m_services};
    AccountRefresh refresh(m_account, partInputs(), views, rate);
    syncPositionBook();
    syncSummaryFacts();
    syncPairEntries(refresh.pairList);
    refresh.moves = rateMoves(m_account.accountRateGeneration, rate);
    m_chainStep = false;
    refresh.pushedIndex = pushedCodeIndex(rate);
    if (m_positions.positionBook.regular())
        syncCodeFacts(refresh.pairList);
    refresh.run();
}
