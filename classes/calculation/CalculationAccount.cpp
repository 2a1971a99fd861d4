// The account's figures.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include "calculation/CalculationAccount.h"
#include "calculation/CalculationSupport.h"
#include "calculation/CalculationText.h"

namespace calc {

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

// The steps of the account figures (Account::value), under the calculation
// lock. It owns the account state; value brings the facts it reads up to
// date before it runs.
struct Account::AccountRefresh
{
    // What the account reads of the other parts' state: the position book
    // and its code facts, the held figures it shares with the summary, the
    // summary's row facts, the order lots and the services' ratios.
    struct Views
    {
        const PositionBook &book;
        const std::vector<CodeFacts> &codeFacts;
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

Account::AccountRefresh::AccountRefresh(AccountState &own, const PartInputs &inputs, const Views &views,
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

const std::vector<qsizetype> &Account::AccountRefresh::leverageCodesOf()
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

void Account::AccountRefresh::syncOrderedLots()
{
    const OrderLotsBook::Lots &orderedLots = view.orderLots.lots(in.cache);
    // The lots per pair entry, looked up again only when the count changed.
    bool same = state.accountLotsValid && state.accountLotsEntries == view.held.pairEntriesVersion;
    if constexpr (requires { orderedLots.isSharedWith(state.accountLots); })
        same = same && orderedLots.isSharedWith(state.accountLots);
    else
        same = same && orderedLots == state.accountLots;
    if (same)
        return;
    state.accountLots = orderedLots;
    state.accountLotsValid = true;
    state.accountLotsEntries = view.held.pairEntriesVersion;
    for (PairEntryFacts &e : view.held.pairEntries) {
        if (!e.present)
            continue;
        const auto [sellOrdered, buyOrdered] = orderedLots.value(e.code, {0, 0});
        e.sellOrdered = sellOrdered;
        e.buyOrdered = buyOrdered;
    }
    ++view.held.heldVersion;
}

void Account::AccountRefresh::sumMargins()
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

void Account::AccountRefresh::startLeverage()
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
        const LeverageFigures &g = state.leverageFigures[size_t(c)];
        state.leverageTerms[size_t(c)] = g.term;
        state.leverageKnown[size_t(c)] = g.known;
        state.leverageUnknown += g.known ? 0 : 1;
    }
}

void Account::AccountRefresh::listVisits()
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

void Account::AccountRefresh::findRateSlots(const DataProvider::RateList &rateList)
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

void Account::AccountRefresh::valueTerms(const DataProvider::RateList &rateList)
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
        const CodeFacts &f = view.codeFacts[size_t(c)];
        LeverageFigures &g = state.leverageFigures[size_t(c)];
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
        if (g.known != known)
            termsChanged = true;
        g.known = known;
        if (bool(state.leverageKnown[size_t(c)]) != known) {
            state.leverageKnown[size_t(c)] = known;
            state.leverageUnknown += known ? -1 : 1;
        }
        if (g.valid && g.rated == rated && sameBits(g.bid, bid) && sameBits(g.ask, ask)
            && sameBits(g.conversion, conversion))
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
        g.valid = true;
        g.rated = rated;
        g.bid = bid;
        g.ask = ask;
        g.conversion = conversion;
        g.term = std::max(buyNotional, sellNotional);
        state.leverageTerms[size_t(c)] = g.term;
    }
}

void Account::AccountRefresh::addTerms()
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

void Account::AccountRefresh::leverageFromBook()
{
    const PositionBook &book = view.book;
    // (Code facts made again since the last look: every term afresh, from
    // figures made afresh with them.)
    if (state.codeFactsSeen != view.codeFactsVersion || state.leverageFigures.size() != view.codeFacts.size()) {
        state.codeFactsSeen = view.codeFactsVersion;
        state.leverageValid = false;
        state.leverageFigures.assign(view.codeFacts.size(), LeverageFigures());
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

void Account::AccountRefresh::leverageFromRows()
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

void Account::AccountRefresh::writeFigures(std::optional<AccountMarginInfoDto> &stored, quint64 generation)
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

void Account::AccountRefresh::run()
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

void Account::value(const RatePushData *rate)
{
    const Positions &positions = m_positions;
    const AccountRefresh::Views views{positions.book(),
                                      positions.codeFacts(),
                                      positions.codeFactsVersion(),
                                      positions.codesByConversionText(),
                                      positions.codesByConversionCode(),
                                      m_shared.held,
                                      m_summary.facts(),
                                      m_orders.orderLots(),
                                      m_shared.services};
    AccountRefresh refresh(m_state, m_shared.inputs(), views, rate);
    m_positions.syncBook();
    m_summary.syncFacts();
    m_shared.held.sync(refresh.pairList, m_summary.rowIndex(), m_summary.epoch());
    ChainState &chain = m_shared.chain;
    refresh.moves = m_kept.rateMoves(m_state.accountRateGeneration, rate, chain, m_shared.cache);
    chain.positionStep = false;
    refresh.pushedIndex = m_shared.records.codeIndex(rate, m_positions.book());
    if (m_positions.book().regular())
        m_positions.syncCodeFacts(refresh.pairList);
    refresh.run();
}

} // namespace calc
