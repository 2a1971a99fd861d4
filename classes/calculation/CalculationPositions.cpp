// The valuation of the open positions and the pair map of the pairs with positions.
#include "calculation/CalculationPositions.h"
#include "core/HeldText.h"
#include "platform/Format.h"
#include "calculation/CalculationSupport.h"
#include "calculation/CalculationText.h"

#include <algorithm>
#include <cstring>

namespace calc {

namespace {

// The text, or the empty text, without a copy.
const QString &textOrNone(const OptionalText &t)
{
    static const QString none;
    return t ? *t : none;
}

} // namespace

Positions::~Positions()
{
    m_shared.cache.stopDeferringPositionList(m_state.positionTexts);
}

void Positions::valueAtRate(const RatePushData &rate)
{
    // The summary and account steps of this chain know the rate row just
    // written by it.
    ChainState &chain = m_shared.chain;
    chain.positionStep = true;
    chain.positionStepRates = m_shared.cache.rateListGeneration();
    chain.positionStepCode = rate._symbolCode;
    const auto record = rate._symbolCode ? chain.recordOf(*rate._symbolCode, m_shared.pairs) : nullptr;
    bool opens = false;
    {
        platform::Locker mapLocker(m_pairMapLock);
        if (!m_gateValid || !m_gateDic.isSharedWith(m_pairMap)) {
            // The quote currencies of the crosses among the pairs with positions.
            m_gateDic = m_pairMap;
            m_gateQuotes.clear();
            for (auto it = m_gateDic.constBegin(); it != m_gateDic.constEnd(); ++it) {
                if (!containsJPY(it.value()))
                    m_gateQuotes.insert(quoteOf(it.value()));
            }
            ++m_gateEpoch;
            m_gateValid = true;
        }
        // The answer kept for the rate's record holds while the map, the
        // code and the code's own record are the ones it was found for.
        PushedRecords::Facts *facts = m_shared.records.of(rate);
        if (facts && rate._symbolCode && facts->gateEpoch == m_gateEpoch && facts->gateRecord == record
            && facts->gateCode == *rate._symbolCode) {
            opens = facts->revalue;
        } else {
            const QString code = textOrEmpty(rate._symbolCode);
            const QString text = record ? textOrEmpty(record->symbolText) : QString();
            if (!containsJPY(text)) {
                opens = m_gateDic.contains(code);
            } else {
                // A yen pair moves its own positions and the crosses quoted in its base.
                const QString base =
                    rate.marketCondition ? baseOf(textOrEmpty(rate.marketCondition->symbolText)) : QString();
                const auto own = m_gateDic.constFind(code);
                opens = (own != m_gateDic.constEnd() && containsJPY(own.value()))
                    || (!base.isEmpty() && m_gateQuotes.contains(base));
            }
            if (facts && rate._symbolCode) {
                facts->gateEpoch = m_gateEpoch;
                facts->gateCode = code;
                facts->gateRecord = record;
                facts->revalue = opens;
            }
        }
    }
    if (opens)
        revalue(rate, nullptr);
}

// How the positions of one pair are valued against the pushed rate.
struct Positions::Conversion
{
    bool value = false; // false: the rate does not move the pair, or a rate is missing
    int digits = 0;
    double lotAmount = 0;
    double bid = 0;
    double ask = 0;
    double conversionBid = 1;
    double conversionAsk = 1;
    QString conversionBidText;
    QString conversionAskText;
    // The evaluation prices of a buy and of a sell, with the pair's digits.
    QString bidText;
    QString askText;
};

void Positions::syncBook()
{
    const quint64 generation = m_shared.cache.positionListGeneration();
    if (generation == m_state.positionGeneration && m_state.positionGeneration != 0)
        return;
    // The count is read before the list: a change in between only makes
    // the next look read the list again.
    m_state.positionBook.rebuild(m_shared.cache.getSoftArrPositionListForCalculating());
    m_state.positionGeneration = generation;
}

void Positions::syncCodeFacts(const DataProvider::MarketConditionList &pairs)
{
    m_state.syncCodeFacts(pairs, m_shared.pairIndex);
}

bool Positions::PositionState::syncCodeFacts(const DataProvider::MarketConditionList &pairs, PairIndexCache &pairIndex)
{
    if (codeFactsEpoch == positionBook.epoch() && pairs.constData() == codeFactsPairs.constData()
        && pairs.size() == codeFactsPairs.size())
        return false;
    codeFactsEpoch = positionBook.epoch();
    codeFactsPairs = pairs;
    const PairIndex &index = pairIndex.of(pairs);
    const QStringList &codes = positionBook.codes();
    codeFacts.assign(size_t(codes.size()), CodeFacts());
    pushedMoves.clear();
    codesByConversionText.clear();
    codesByConversionCode.clear();
    for (qsizetype c = 0; c < codes.size(); ++c) {
        CodeFacts &f = codeFacts[size_t(c)];
        f.pair = index.byCode.value(codes.at(c));
        if (!f.pair)
            continue;
        f.text = textOrEmpty(f.pair->symbolText);
        f.jpy = containsJPY(f.text);
        f.quote = quoteOf(f.text);
        f.yenConversion = yenConversionText(f.text);
        f.digits = leadingInt(f.pair->decimalEffectiveDigit);
        f.lotAmount = double(leadingInt64(f.pair->lotAmount));
        const PairIndex::Conversion &known = *index.conversionOf.constFind(codes.at(c));
        f.lotAmountWhole = known.lotAmount;
        f.offYen = known.offYen;
        if (f.offYen) {
            f.conversionText = known.conversionText;
            if (known.conversionPair)
                f.conversionCode = textOrEmpty(known.conversionPair->symbolCode);
            codesByConversionText[f.conversionText].push_back(c);
            codesByConversionCode[textOrEmpty(f.conversionCode)].push_back(c);
        }
    }
    ++codeFactsVersion;
    return true;
}
namespace {

// The parts of a position row the valuation reads and writes (a field may
// straddle two cache lines: both are fetched).
template <class Field>
inline void prefetchField(const Field &field)
{
    __builtin_prefetch(&field, 1);
    __builtin_prefetch(reinterpret_cast<const char *>(&field) + sizeof field - 1, 1);
}

void prefetchRow(const PositionSearchDtos *row)
{
    if (!row)
        return;
    __builtin_prefetch(reinterpret_cast<const char *>(row) - 16, 1); // the counts in front of the row
    prefetchField(row->totalProfitLoss);
    prefetchField(row->pipProfitLoss);
    prefetchField(row->evaluationPrice);
    prefetchField(row->unfixedYenProfitLoss);
    prefetchField(row->yenConvertRate);
    prefetchField(row->profitLossUnit);
}

// Whether the field holds the very same characters as the text.
// (The storage pointers: a text without storage holds no characters.)
inline bool holdsText(const OptionalText &field, const QString &text)
{
    return field && field->data_ptr().data() == text.data_ptr().data() && field->size() == text.size();
}

// The field holding the text: kept when it holds the very same characters,
// else given the text (shared, inline).
inline void shareText(OptionalText &field, const QString &text)
{
    if (holdsText(field, text))
        return;
    if (field)
        assignHeldText(*field, text);
    else
        field = text;
}

// A rate text read as a number once while the same text comes.
double priceOf(CodeFacts::Price &memo, const QString &text)
{
    if (memo.text.constData() != text.constData() || memo.text.size() != text.size()) {
        memo.text = text;
        memo.value = leadingDouble(text);
    }
    return memo.value;
}

// A text's characters and the counts in front of them.
void prefetchText(const OptionalText &text)
{
    if (text) {
        const char *chars = reinterpret_cast<const char *>(text->constData());
        __builtin_prefetch(chars - 16, 1);
        __builtin_prefetch(chars, 1);
    }
}

void prefetchTexts(const PositionSearchDtos *row)
{
    if (!row)
        return;
    prefetchText(row->pipProfitLoss);
    prefetchText(row->unfixedYenProfitLoss);
    prefetchText(row->totalProfitLoss);
}

} // namespace

Positions::PushedMoves &Positions::PositionState::pushedMovesOf(const RatePushData &rate)
{
    const QString &key = textOrNone(rate._symbolCode);
    auto it = pushedMoves.find(key);
    if (it != pushedMoves.end() && it->record == rate.marketCondition)
        return *it;
    PushedMoves moves;
    moves.record = rate.marketCondition;
    moves.text = rate.marketCondition ? textOrEmpty(rate.marketCondition->symbolText) : QString();
    moves.jpy = containsJPY(moves.text);
    moves.digits = rate.marketCondition ? leadingInt(rate.marketCondition->decimalEffectiveDigit) : 0;
    moves.lotAmount = rate.marketCondition ? double(leadingInt64(rate.marketCondition->lotAmount)) : 0;
    moves.conversionText = yenConversionText(moves.text);
    moves.conversionIsPushed = moves.conversionText == moves.text;
    const qsizetype pushed = rate._symbolCode ? positionBook.codeIndex(*rate._symbolCode) : -1;
    const QString base = moves.jpy ? baseOf(moves.text) : QString();
    for (qsizetype c = 0; c < positionBook.codes().size(); ++c) {
        const CodeFacts &facts = codeFacts[size_t(c)];
        const bool own = c == pushed;
        if (!own && !(moves.jpy && facts.pair && !facts.jpy && facts.quote == base))
            continue;
        moves.targets.push_back({c, own, !own && facts.yenConversion == moves.text, size_t(positionBook.groupBegin(c)),
                                 size_t(positionBook.groupEnd(c))});
    }
    return *pushedMoves.insert(key, std::move(moves));
}

// The steps of the valuation of the positions for one pushed rate
// (revalue), under the calculation lock. It owns the position
// state; beside the part inputs it reads the pair lookup, reads the pushed
// prices anew (a kept rate's), and asks the kept rates being valued whether
// a later one values a cross as its own pair.
struct Positions::PositionValuation
{
    PositionValuation(PositionState &own, const PartInputs &inputs, PushedPrices &pushedPrices,
                      const MarketConditionLookup &pairs, const KeptRatesAhead &keptRates, const RatePushData &pushed,
                      PositionList *updated);

    void run();
    // The conversion of a pair whose own prices and text are known.
    bool convert(Conversion &c, const QString &pairText) const;
    // The evaluation prices with the pair's digits, kept in the facts (if
    // any) while the prices stay; the pushed texts themselves (given) when
    // they are those texts.
    void evaluationTexts(Conversion &c, CodeFacts *facts, const QString *givenBid = nullptr,
                         const QString *givenAsk = nullptr) const;
    // The valuation of a pair (pair: its record, or null); facts: where the
    // evaluation texts of its last valuation are kept, if anywhere.
    Conversion conversionFor(const OptionalText &code, const DataProvider::MarketConditionRow &pair,
                             CodeFacts *facts) const;
    // Values one stored row in place (a copy when anybody else holds it),
    // skipping the texts whose figures are the ones the last valuation wrote
    // there (w, when valid); the new total profit and loss.
    static qint64 revalueKnown(DataProvider::PositionRow &slot, const PositionFacts &f, RowWritten &w,
                               const Conversion &c, double scale);
    // The deferring edit's body.
    void value(PositionList &positions, quint64 generation);
    // A regular book: only the rows of the pairs the rate moves are visited
    // (the pushed pair, and for a yen pair the crosses quoted in its base).
    void valueMovedPairs(PositionList &positions, std::vector<qsizetype> &written);
    // How a target pair of the rate is valued; false when a rate it needs is missing.
    bool targetConversion(const PushedMoves &moves, const PushedMoves::Target &target, CodeFacts &facts,
                          Conversion &c) const;
    // The conversion from the pushed rate itself, or from the rate dictionary.
    bool fromPushed(const PushedMoves &moves, Conversion &c) const;
    bool fromDictionary(Conversion &c, const QString &conversionText, CodeFacts &facts) const;
    // Irregular rows: every row, each pair valued from the rows.
    void valueEveryRow(PositionList &positions, std::vector<qsizetype> &written);

    PositionState &state;
    const PartInputs in;
    PushedPrices &pushedReads;
    const MarketConditionLookup &pairLookup;
    const KeptRatesAhead &later;
    const RatePushData &rate;
    PositionList *positionUpdated;
    const StepPairs stepPairs;
    const DataProvider::MarketConditionList &pairList;
    const QString &pushedText;
    const double pushedBid;
    const double pushedAsk;
};

namespace {
const QString &pushedPairTextOf(const RatePushData &rate)
{
    static const OptionalText noPair;
    return textOrNone(rate.marketCondition ? rate.marketCondition->symbolText : noPair);
}
} // namespace

Positions::PositionValuation::PositionValuation(PositionState &own, const PartInputs &inputs,
                                                PushedPrices &pushedPrices, const MarketConditionLookup &pairs,
                                                const KeptRatesAhead &keptRates, const RatePushData &pushed,
                                                PositionList *updated)
    : state(own),
      in(inputs),
      pushedReads(pushedPrices),
      pairLookup(pairs),
      later(keptRates),
      rate(pushed),
      positionUpdated(updated),
      stepPairs(inputs.chain, inputs.cache),
      pairList(stepPairs.list),
      pushedText(pushedPairTextOf(pushed)),
      pushedBid(readPrice(pushedPrices.bid, pushed._bidRate)),
      pushedAsk(readPrice(pushedPrices.ask, pushed._askRate))
{
}

bool Positions::PositionValuation::convert(Conversion &c, const QString &pairText) const
{
    if (containsJPY(pairText)) {
        c.conversionBid = c.conversionAsk = 1;
        return true;
    }
    const QString conversionText = yenConversionText(pairText);
    if (conversionText == pushedText) {
        c.conversionBid = pushedBid;
        c.conversionAsk = pushedAsk;
        c.conversionBidText = textOrEmpty(rate._bidRate);
        c.conversionAskText = textOrEmpty(rate._askRate);
        return !isEmpty(rate._bidRate) && !isEmpty(rate._askRate);
    }
    const RateRow row = rateRowOfText(pairLookup, in.cache, conversionText);
    if (!hasPrices(row))
        return false; // missing conversion rate: the positions keep their figures
    c.conversionBid = leadingDouble(row->bidRate);
    c.conversionAsk = leadingDouble(row->askRate);
    c.conversionBidText = *row->bidRate;
    c.conversionAskText = *row->askRate;
    return true;
}

void Positions::PositionValuation::evaluationTexts(Conversion &c, CodeFacts *facts, const QString *givenBid,
                                                   const QString *givenAsk) const
{
    if (facts && facts->textsValid && facts->textDigits == c.digits && sameBits(facts->textBid, c.bid)
        && sameBits(facts->textAsk, c.ask)) {
        c.bidText = facts->bidText;
        c.askText = facts->askText;
        return;
    }
    auto fixed = [&](double value, const QString *given, ReadPrice &read) {
        // A given text is the pushed price, value read from it.
        if (given && isFixedPrice(read, *given, c.digits))
            return *given;
        const FixedText text(c.digits, value);
        if (given && text.is(*given))
            return *given;
        return text.size < 0 ? formatFixed(c.digits, value) : QString::fromLatin1(text.buffer, text.size);
    };
    c.bidText = fixed(c.bid, givenBid, pushedReads.bid);
    c.askText = fixed(c.ask, givenAsk, pushedReads.ask);
    if (facts) {
        facts->textsValid = true;
        facts->textDigits = c.digits;
        facts->textBid = c.bid;
        facts->textAsk = c.ask;
        facts->bidText = c.bidText;
        facts->askText = c.askText;
    }
}

Positions::Conversion Positions::PositionValuation::conversionFor(const OptionalText &code,
                                                                  const DataProvider::MarketConditionRow &pair,
                                                                  CodeFacts *facts) const
{
    Conversion c;
    if (code && code == rate._symbolCode) {
        c.bid = pushedBid;
        c.ask = pushedAsk;
        c.digits = rate.marketCondition ? leadingInt(rate.marketCondition->decimalEffectiveDigit) : 0;
        c.lotAmount = rate.marketCondition ? double(leadingInt64(rate.marketCondition->lotAmount)) : 0;
        c.value = convert(c, pushedText);
    } else if (pair) {
        const QString pairText = textOrEmpty(pair->symbolText);
        if (!containsJPY(pairText) && containsJPY(pushedText) && baseOf(pushedText) == quoteOf(pairText)) {
            c.digits = leadingInt(pair->decimalEffectiveDigit);
            c.lotAmount = double(leadingInt64(pair->lotAmount));
            const RateRow own = rateRowOfText(pairLookup, in.cache, pairText);
            // Without its own rate the position keeps its figures.
            if (hasPrices(own)) {
                c.bid = leadingDouble(own->bidRate);
                c.ask = leadingDouble(own->askRate);
                c.value = convert(c, pairText);
            }
        }
    }
    if (c.value)
        evaluationTexts(c, facts);
    return c;
}

qint64 Positions::PositionValuation::revalueKnown(DataProvider::PositionRow &slot, const PositionFacts &f,
                                                  RowWritten &w, const Conversion &c, double scale)
{
    PositionSearchDtos &row = writableRow(slot);
    const bool buy = f.side == Buy;
    const double diff = buy ? c.bid - f.exec : f.exec - c.ask;
    const double pips = std::round(scale * diff);
    if (!w.valid || !sameBits(w.pips, pips))
        setWholeText(row.pipProfitLoss, pips);
    const double unit = c.lotAmount * diff;
    const double amount = double(f.qty) * unit;
    double yen;
    if (amount >= 0) {
        yen = amount * c.conversionBid + 1e-8;
        shareText(row.yenConvertRate, c.conversionBidText);
        row.profitLossUnit = unit * c.conversionBid;
    } else {
        yen = amount * c.conversionAsk - 1e-8;
        shareText(row.yenConvertRate, c.conversionAskText);
        row.profitLossUnit = unit * c.conversionAsk;
    }
    const double whole = std::trunc(yen);
    qint64 total = f.total;
    if (!w.valid || !sameBits(w.whole, whole)) {
        setWholeText(row.unfixedYenProfitLoss, whole);
        total = saturatingAdd(f.swap, wholeValue(whole, *row.unfixedYenProfitLoss));
        setInt64Text(row.totalProfitLoss, total);
    }
    shareText(row.evaluationPrice, buy ? c.bidText : c.askText);
    w.pips = pips;
    w.whole = whole;
    w.valid = true;
    return total;
}

bool Positions::PositionValuation::fromPushed(const PushedMoves &moves, Conversion &c) const
{
    c.conversionBid = pushedBid;
    c.conversionAsk = pushedAsk;
    c.conversionBidText = moves.bidText;
    c.conversionAskText = moves.askText;
    return !isEmpty(rate._bidRate) && !isEmpty(rate._askRate);
}

bool Positions::PositionValuation::fromDictionary(Conversion &c, const QString &conversionText, CodeFacts &facts) const
{
    const RateRow row = rateRowOfText(pairLookup, in.cache, conversionText);
    if (!hasPrices(row))
        return false; // missing conversion rate: the positions keep their figures
    c.conversionBid = priceOf(facts.conversionBid, *row->bidRate);
    c.conversionAsk = priceOf(facts.conversionAsk, *row->askRate);
    c.conversionBidText = *row->bidRate;
    c.conversionAskText = *row->askRate;
    return true;
}

bool Positions::PositionValuation::targetConversion(const PushedMoves &moves, const PushedMoves::Target &target,
                                                    CodeFacts &facts, Conversion &c) const
{
    if (target.own) {
        c.bid = pushedBid;
        c.ask = pushedAsk;
        c.digits = moves.digits;
        c.lotAmount = moves.lotAmount;
        if (moves.jpy)
            return true;
        if (moves.conversionIsPushed)
            return fromPushed(moves, c);
        return fromDictionary(c, moves.conversionText, facts);
    }
    c.digits = facts.digits;
    c.lotAmount = facts.lotAmount;
    const RateRow own = rateRowOfText(pairLookup, in.cache, facts.text);
    // Without its own rate the position keeps its figures.
    if (!hasPrices(own))
        return false;
    c.bid = priceOf(facts.ownBid, *own->bidRate);
    c.ask = priceOf(facts.ownAsk, *own->askRate);
    return target.conversionIsPushed ? fromPushed(moves, c) : fromDictionary(c, facts.yenConversion, facts);
}
void Positions::PositionValuation::valueMovedPairs(PositionList &positions, std::vector<qsizetype> &written)
{
    PositionBook &book = state.positionBook;
    PositionTexts &kept = state.positionTexts;
    state.syncCodeFacts(pairList, in.pairIndex);
    if (state.positionTextsEpoch != book.epoch() || kept.slotCount() != size_t(positions.size())) {
        kept.apply(positions);
        kept.reset(book);
        state.positionTextsEpoch = book.epoch();
    }
    PushedMoves &moves = state.pushedMovesOf(rate);
    // The pushed texts, shared with the rows while they stay the same.
    if (moves.bidText != textOrNone(rate._bidRate))
        moves.bidText = textOrNone(rate._bidRate);
    if (moves.askText != textOrNone(rate._askRate))
        moves.askText = textOrNone(rate._askRate);
    bool conversionRated = false;
    bool conversionKnown = false;
    for (const PushedMoves::Target &target : moves.targets) {
        CodeFacts &facts = state.codeFacts[size_t(target.code)];
        // A cross this rate converts, valued later by its own kept rate.
        if (!target.own && target.conversionIsPushed && !positionUpdated
            && later.valuedLaterAsOwn(target.code, conversionRated, conversionKnown, moves.text))
            continue;
        Conversion c;
        c.value = targetConversion(moves, target, facts, c);
        if (!c.value)
            continue;
        if (target.own)
            evaluationTexts(c, &facts, &moves.bidText, &moves.askText);
        else
            evaluationTexts(c, &facts);
        if (target.begin == target.end)
            continue;
        // The rows' totals as numbers, in one pass; their texts are kept
        // back (PositionTexts).
        const PairValuation prices{c.bid, c.ask, c.conversionBid, c.conversionAsk, c.lotAmount, pow10(c.digits)};
        book.revalue(target.code, prices);
        kept.valued(target.code, prices, c.conversionBidText, c.conversionAskText, c.bidText, c.askText);
        if (positionUpdated) {
            for (size_t j = target.begin; j < target.end; ++j)
                written.push_back(book.rowAt(qsizetype(j)));
        }
    }
    // Rows handed out are written now.
    if (positionUpdated)
        kept.apply(positions);
    std::sort(written.begin(), written.end());
}

void Positions::PositionValuation::valueEveryRow(PositionList &positions, std::vector<qsizetype> &written)
{
    state.positionTexts.apply(positions);
    const PairIndex &pairs = in.pairIndex.of(pairList);
    QHash<QString, Conversion> byCode;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        if (!positions.at(i))
            continue;
        const OptionalText &code = positions.at(i)->symbolCode;
        auto it = byCode.constFind(textOrEmpty(code));
        if (it == byCode.constEnd())
            it = byCode.insert(textOrEmpty(code), conversionFor(code, pairs.code(code), nullptr));
        if (!it->value)
            continue;
        const PositionFacts facts = positionFacts(*positions.at(i));
        RowWritten fresh;
        state.positionBook.setTotal(i, revalueKnown(positions[i], facts, fresh, *it, pow10(it->digits)));
        if (positionUpdated)
            written.push_back(i);
    }
}

void Positions::PositionValuation::value(PositionList &positions, quint64 generation)
{
    if (generation - 1 != state.positionGeneration || state.positionGeneration == 0)
        state.positionBook.rebuild(positions);
    state.positionGeneration = generation;
    if (positions.isEmpty())
        return;
    std::vector<qsizetype> written;
    if (state.positionBook.regular())
        valueMovedPairs(positions, written);
    else
        valueEveryRow(positions, written);
    if (positionUpdated) {
        for (const qsizetype i : written)
            positionUpdated->append(positions.at(i));
    }
}

void Positions::PositionValuation::run()
{
    in.cache.editPositionListDeferring(
        state.positionTexts, [this](PositionList &positions, quint64 generation) { value(positions, generation); });
}

void Positions::revalue(const RatePushData &rate, PositionList *positionUpdated)
{
    const KeptRatesAhead later{*this};
    PositionValuation(m_state, m_shared.inputs(), m_shared.pushed, m_shared.pairs, later, rate, positionUpdated).run();
}

void Positions::PositionTexts::reset(const calc::PositionBook &book)
{
    const size_t rows = size_t(book.size());
    m_rowAt = book.rowsAtSlots();
    m_inputs.resize(rows);
    for (size_t slot = 0; slot < rows; ++slot) {
        const PositionFacts &f = book.factsAt(qsizetype(slot));
        m_inputs[slot] = Input{f.exec, f.qty, f.swap, f.side == Buy};
    }
    const qsizetype codes = book.codes().size();
    m_pairs.assign(size_t(codes), Pair());
    for (qsizetype c = 0; c < codes; ++c) {
        m_pairs[size_t(c)].begin = size_t(book.groupBegin(c));
        m_pairs[size_t(c)].end = size_t(book.groupEnd(c));
    }
    m_dirtyPairs.clear();
    m_written.assign(rows, RowWritten());
    m_spare.assign(rows, nullptr);
}

void Positions::PositionTexts::valued(qsizetype code, const calc::PairValuation &prices, const QString &conversionBid,
                                      const QString &conversionAsk, const QString &evaluationBid,
                                      const QString &evaluationAsk)
{
    Pair &pair = m_pairs[size_t(code)];
    if (pair.begin == pair.end)
        return;
    pair.prices = prices;
    // (Mostly the very texts the pair holds already.)
    auto keep = [](QString &kept, const QString &text) {
        if (kept.constData() != text.constData() || kept.size() != text.size() || kept.isNull() != text.isNull())
            kept = text;
    };
    keep(pair.texts[0], conversionBid);
    keep(pair.texts[1], conversionAsk);
    keep(pair.texts[2], evaluationBid);
    keep(pair.texts[3], evaluationAsk);
    if (!pair.dirty) {
        pair.dirty = true;
        m_dirtyPairs.push_back(code);
    }
}

namespace {

// The texts one apply made, by the number they were made of (a figure's
// text is a function of its number alone): rows with the same figure share
// one text instead of each formatting and holding its own (a row a screen
// holds is copied, and each text it is given then needs new storage).
// Direct-mapped; a miss makes the text as before. Figures that seldom
// repeat (the totals, whose swaps differ from row to row) would only fill
// it: once its misses far outnumber its hits it keeps no more texts, and
// only the ones it holds are shared.
template <class Number>
class TextMemo
{
public:
    // Sets the field to the number's text as write(field, value) makes it.
    template <class Write>
    [[gnu::always_inline]] void set(OptionalText &field, Number value, Write write)
    {
        quint64 bits;
        static_assert(sizeof bits == sizeof value);
        std::memcpy(&bits, &value, sizeof bits);
        Entry &e = m_entries[size_t((bits * 0x9E3779B97F4A7C15ull) >> (64 - kBits))];
        if (e.valid && e.bits == bits) {
            ++m_hits;
            take(field, e.text);
            return;
        }
        write(field, value);
        if (++m_misses > kTrialMisses && m_misses > kMissesPerHit * m_hits)
            return;
        e.bits = bits;
        assignHeldText(e.text, *field);
        e.valid = true;
    }

private:
    // The field given the kept text: its characters copied over the
    // field's own when nobody else holds them and they have room (shared,
    // the field's text would need new storage when next written), else
    // the kept text itself, shared.
    [[gnu::always_inline]] static void take(OptionalText &field, const QString &text)
    {
        if (holdsText(field, text))
            return;
        if (!putCharsInPlace(field, text.data_ptr().data(), text.size()))
            shareText(field, text);
    }
    static constexpr int kBits = 6;
    // Misses kept whatever the hits, and the misses a hit pays for after them
    // (a kept text costs an assignment and its release; a hit saves the
    // formatting, about four times that).
    static constexpr qsizetype kTrialMisses = qsizetype(1) << kBits;
    static constexpr qsizetype kMissesPerHit = 4;
    qsizetype m_hits = 0;
    qsizetype m_misses = 0;
    struct Entry
    {
        quint64 bits = 0;
        QString text;
        bool valid = false;
    };
    std::array<Entry, size_t(1) << kBits> m_entries;
};

} // namespace

void Positions::PositionTexts::apply(PositionList &rows)
{
    // The rows lie apart in memory: the next ones, then their texts, are
    // fetched ahead.
    constexpr size_t RowsAhead = 12;
    constexpr size_t TextsAhead = 6;
    m_dirty.clear();
    for (const qsizetype code : m_dirtyPairs) {
        const Pair &pair = m_pairs[size_t(code)];
        for (size_t slot = pair.begin; slot < pair.end; ++slot)
            m_dirty.push_back(qsizetype(slot));
    }
    const size_t count = m_dirty.size();
    auto rowAt = [&](size_t j) -> const PositionSearchDtos * {
        const qsizetype i = m_rowAt[size_t(m_dirty[j])];
        return i < rows.size() ? rows.at(i).get() : nullptr;
    };
    for (size_t j = 0; j < std::min(RowsAhead, count); ++j)
        prefetchRow(rowAt(j));
    for (size_t j = 0; j < std::min(TextsAhead, count); ++j)
        prefetchTexts(rowAt(j));
    auto writeWhole = [](OptionalText &field, double value) { setWholeText(field, value); };
    auto writeInt64 = [](OptionalText &field, qint64 value) { setInt64Text(field, value); };
    // A total whose whole yen moved mostly moved with it: written without
    // comparing first.
    auto writeMovedInt64 = [](OptionalText &field, qint64 value) { writeInt64Text(field, value); };
    TextMemo<double> wholeTexts; // pips and whole yen (both wholeText)
    TextMemo<qint64> totalTexts;
    size_t j = 0;
    for (const qsizetype code : m_dirtyPairs) {
        Pair &pair = m_pairs[size_t(code)];
        pair.dirty = false;
        const calc::PairValuation &v = pair.prices;
        for (size_t slot = pair.begin; slot < pair.end; ++slot, ++j) {
            if (j + RowsAhead < count)
                prefetchRow(rowAt(j + RowsAhead));
            if (j + TextsAhead < count)
                prefetchTexts(rowAt(j + TextsAhead));
            const qsizetype i = m_rowAt[slot];
            if (i >= rows.size() || !rows.at(i))
                continue;
            const Input &in = m_inputs[slot];
            const calc::PositionValue value(in.exec, in.qty, in.buy, v);
            const double pips = value.pips(v);
            RowWritten &w = m_written[slot];
            const QString &conversion = pair.texts[value.gain ? 0 : 1];
            const QString &evaluation = pair.texts[in.buy ? 2 : 3];
            const double yenUnit = value.yenUnit(v);
            // A row whose figures are those it holds is left as it is: a
            // screen holding it keeps sharing it, and no copy is made.
            if (w.valid && sameBits(w.pips, pips) && sameBits(w.whole, value.whole)) {
                const PositionSearchDtos &held = *rows.at(i);
                if (sameBits(held.profitLossUnit, yenUnit) && holdsText(held.yenConvertRate, conversion)
                    && holdsText(held.evaluationPrice, evaluation))
                    continue;
            }
            PositionSearchDtos &row = writableRow(rows[i], m_spare[slot]);
            if (!w.valid || !sameBits(w.pips, pips))
                wholeTexts.set(row.pipProfitLoss, pips, writeWhole);
            shareText(row.yenConvertRate, conversion);
            row.profitLossUnit = yenUnit;
            if (!w.valid || !sameBits(w.whole, value.whole)) {
                wholeTexts.set(row.unfixedYenProfitLoss, value.whole, writeWhole);
                const qint64 total = saturatingAdd(in.swap, wholeValue(value.whole));
                if (w.valid)
                    totalTexts.set(row.totalProfitLoss, total, writeMovedInt64);
                else
                    totalTexts.set(row.totalProfitLoss, total, writeInt64);
            }
            shareText(row.evaluationPrice, evaluation);
            w.pips = pips;
            w.whole = value.whole;
            w.valid = true;
        }
    }
    m_dirtyPairs.clear();
    m_dirty.clear();
}
void Positions::valueNew(PositionSearchDtos &row, const PositionSearchDtos *previous) const
{
    const double qty = leadingDouble(row.exitPossibleQty);
    const double swap = leadingDouble(row.openSwapProfitLoss);

    const PairIndex &pairs = m_shared.pairIndex.of(m_shared.cache.getSoftArrMarketConditionServerForCalculating());
    const auto pair = pairs.code(row.symbolCode);
    const int digits = pair ? leadingInt(pair->decimalEffectiveDigit) : 0;
    const QString text = pair ? textOrEmpty(pair->symbolText) : QString();
    const double lotAmount = pair ? leadingDouble(pair->lotAmount) : 0;

    const RateIndex &rates = m_shared.rateIndex.of(m_shared.cache.getSoftArrRateListForCalculating());
    const RateRow own = row.symbolCode ? rates.first.value(*row.symbolCode) : nullptr;

    bool known = hasPrices(own);
    double bid = known ? leadingDouble(own->bidRate) : 0;
    double ask = known ? leadingDouble(own->askRate) : 0;
    double conversionBid = 1;
    double conversionAsk = 1;
    QString conversionBidText;
    QString conversionAskText;
    if (known && !text.isEmpty() && !containsJPY(text)) {
        const auto conversionPair = pairs.text(yenConversionText(text));
        const QString code = conversionPair ? textOrEmpty(conversionPair->symbolCode) : QString();
        const RateRow conversion = rates.first.value(code);
        known = hasPrices(conversion);
        if (known) {
            conversionBid = leadingDouble(conversion->bidRate);
            conversionAsk = leadingDouble(conversion->askRate);
            conversionBidText = *conversion->bidRate;
            conversionAskText = *conversion->askRate;
        }
    }
    if (!known) {
        // Without a rate the row is not valued: a changed position keeps the
        // figures of the row it replaces, a new one has none yet.
        if (previous) {
            row.pipProfitLoss = previous->pipProfitLoss;
            row.yenConvertRate = previous->yenConvertRate;
            row.profitLossUnit = previous->profitLossUnit;
            row.unfixedYenProfitLoss = previous->unfixedYenProfitLoss;
            row.totalProfitLoss = previous->totalProfitLoss;
            row.evaluationPrice = previous->evaluationPrice;
        }
        return;
    }

    const bool buy = leadingInt(row.side) == Buy;
    const double exec = leadingDouble(row.execPrice);
    row.evaluationPrice = formatFixed(digits, buy ? bid : ask);
    double diff = buy ? bid - exec : exec - ask;
    if (isEmpty(row.execPrice))
        diff = 0;
    const double pips = pow10(digits) * diff;
    const double unit = lotAmount * diff;
    const double amount = qty * unit;
    double yen;
    double used;
    if (amount < 0 || std::isnan(amount)) {
        yen = amount * conversionAsk - 1e-8;
        row.yenConvertRate = conversionAskText;
        used = conversionAsk;
    } else {
        yen = amount * conversionBid + 1e-8;
        row.yenConvertRate = conversionBidText;
        used = conversionBid;
    }
    row.pipProfitLoss = platform::format(QStringLiteral("%f"), pips);
    row.profitLossUnit = unit * used;
    const qint64 unfixed = saturatingTrunc(yen);
    row.unfixedYenProfitLoss = int64Text(unfixed);
    row.totalProfitLoss = int64Text(saturatingTrunc(swap + double(unfixed)));
}

void Positions::readPairMap()
{
    QHash<QString, QString> map;
    for (const auto &row : m_shared.cache.getSoftArrPositionListForCalculating()) {
        if (!row || !row->symbolCode)
            continue;
        const auto pair = m_shared.pairs.searchMarketConditionFromCode(*row->symbolCode);
        if (pair && pair->symbolText)
            map.insert(*row->symbolCode, *pair->symbolText);
    }
    platform::Locker mapLocker(m_pairMapLock);
    m_pairMap = map;
}

QHash<QString, QString> Positions::pairMap() const
{
    platform::Locker mapLocker(m_pairMapLock);
    return m_pairMap;
}

void Positions::notePair(const QString &code)
{
    platform::Locker mapLocker(m_pairMapLock);
    const auto pair = m_shared.pairs.searchMarketConditionFromCode(code);
    const QString text = pair ? textOrEmpty(pair->symbolText) : QString();
    if (!text.isEmpty())
        m_pairMap.insert(code, text);
}

void Positions::forgetPair(const QString &code)
{
    platform::Locker mapLocker(m_pairMapLock);
    m_pairMap.remove(code);
}

} // namespace calc
