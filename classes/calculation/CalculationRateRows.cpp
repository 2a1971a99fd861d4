// The rate row of each pushed rate.
#include "calculation/CalculationRateRows.h"
#include "core/HeldText.h"
#include "calculation/CalculationSupport.h"
#include "calculation/CalculationText.h"

namespace calc {

namespace {

// Gives the field the text, unless it holds that very text already (as a
// reused row of the same pair mostly does): no count of the text changes.
[[gnu::always_inline]] inline void setText(OptionalText &field, const OptionalText &text)
{
    if (!holdsSameText(field, text))
        assignHeldText(field, text);
}

// Sets the field to the number's "%.*f" text: the text of the first of the
// candidates that holds it, else that text written into the field (over its
// characters when nobody shares them, as in a row that came back to the
// pool). True when it is the first's.
bool setFixed(OptionalText &field, int digits, double value, const OptionalText &first, const OptionalText &second)
{
    const FixedText text(digits, value);
    if (text.size < 0) {
        field = formatFixed(digits, value);
    } else if (text.is(first)) {
        setText(field, first);
        return true;
    } else if (text.is(second)) {
        setText(field, second);
    } else {
        calc::setLatin1Text(field, text.buffer, text.size);
    }
    return false;
}

} // namespace

RateRows::RateRow RateRows::write(const RatePushData &rate, RateRow *oldRow)
{
    ChainState &chain = m_shared.chain;
    if (oldRow)
        *oldRow = nullptr;
    if (!rate._symbolCode)
        return nullptr;
    const QString &code = *rate._symbolCode;
    const int digits = rate.marketCondition ? leadingInt(rate.marketCondition->decimalEffectiveDigit) : 0;
    const double ask = readPrice(m_shared.pushed.ask, rate._askRate);
    const double bid = readPrice(m_shared.pushed.bid, rate._bidRate);
    // The chain's record of the code without a copy, else the one looked up.
    const DataProvider::MarketConditionRow lookedUp =
        chain.recordTaken ? nullptr : chain.recordOf(code, m_shared.pairs);
    const MarketConditionDtos *const pair = chain.recordTaken ? chain.record.get() : lookedUp.get();

    // The first row of the code, found under the list's lock.
    qsizetype index = -1;
    quint64 before = 0;
    auto find = [&](const DataProvider::RateList &rates, quint64 generation) -> qsizetype {
        before = generation;
        // (Mostly the list the slots were made for: known without a call.)
        if (generation != m_rateSlotsGeneration
            && indexFirstSlots(rates, generation, m_rateSlots, m_rateSlotsGeneration)) {
            m_rateSlotsMemo.forget();
            m_rateFigures.assign(size_t(rates.size()), RateSlotFigures());
            m_rateCodesUnique = m_rateSlots.size()
                == std::count_if(rates.cbegin(), rates.cend(), [](const RateRow &r) { return r && r->symbolCode; });
        }
        index = m_rateSlotsMemo.find(m_rateSlots, code);
        if (oldRow) {
            if (m_rateCodesUnique) {
                if (index >= 0)
                    *oldRow = rates.at(index);
            } else {
                for (auto it = rates.crbegin(); it != rates.crend(); ++it) {
                    if (*it && (*it)->symbolCode == code) {
                        *oldRow = *it;
                        break;
                    }
                }
            }
        }
        return index;
    };
    auto make = [&](const PriceAndQuotationDtos &stored) -> RateRow {
        RateSlotFigures &figures = m_rateFigures[size_t(index)];
        if (figures.row != &stored) {
            figures = RateSlotFigures();
            figures.row = &stored;
            figures.storedTexts = ++m_storedTextsMarks;
            figures.close = leadingDouble(stored.previousClosePrice);
            figures.high = leadingDouble(stored.highPrice);
            figures.low = leadingDouble(stored.lowPrice);
        }
        // The new row, field by field: the stored row's fields but those the
        // rate sets (a field added to the row must be added here). The row
        // comes from the pool, one of the slot's that came back: it holds the
        // fields of the row it was (mostly of the same pair), which setText
        // keeps where they are the same texts.
        static_assert(sizeof(PriceAndQuotationDtos)
                      == 17 * sizeof(OptionalText) + sizeof(LazyFixedText) + sizeof(qint64));
        quint64 *storedTexts = nullptr;
        std::shared_ptr<PriceAndQuotationDtos> made = m_rateRows.take(size_t(index), &storedTexts);
        PriceAndQuotationDtos &row = *made;
        // The texts copied from the stored row as they are (a row made for
        // the slot since its stored row came from elsewhere holds them).
        if (*storedTexts != figures.storedTexts) {
            *storedTexts = figures.storedTexts;
            setText(row.symbolCode, stored.symbolCode);
            setText(row.closePrice, stored.closePrice);
            setText(row.previousClosePrice, stored.previousClosePrice);
            setText(row.strUnit, stored.strUnit);
            setText(row.strRateTimeHigh, stored.strRateTimeHigh);
            setText(row.strRateTimeLow, stored.strRateTimeLow);
            setText(row.strTimeCal, stored.strTimeCal);
        }
        // (Every rate brings its own texts of these.)
        assignHeldText(row.seq, rate._seq);
        // Prices as pushed when they have the pair's digits already (ask and
        // bid are the pushed texts read).
        auto pushedFixed = [&](OptionalText &field, double value, const OptionalText &pushed, const OptionalText &old,
                               ReadPrice &read) {
            if (pushed && isFixedPrice(read, *pushed, digits)) {
                assignHeldText(field, pushed);
                return true;
            }
            return setFixed(field, digits, value, pushed, old);
        };
        const bool askAsPushed = pushedFixed(row.askRate, ask, rate._askRate, stored.askRate, m_shared.pushed.ask);
        const bool bidAsPushed = pushedFixed(row.bidRate, bid, rate._bidRate, stored.bidRate, m_shared.pushed.bid);
        // The change is made when first read: most rows are read by no screen.
        row.changeRatio.setFixedLater(digits, bid - figures.close);
        setText(row.openPrice, isEmpty(stored.openPrice) ? rate._bidRate : stored.openPrice);
        // The day's high follows the bid, the low the ask.
        if (isEmpty(stored.highPrice) || bid > figures.high) {
            setText(row.highPrice, row.bidRate);
            setText(row.highTime, rate._calcTime);
            figures.high = bidAsPushed ? bid : leadingDouble(row.highPrice);
        } else {
            setText(row.highPrice, stored.highPrice);
            setText(row.highTime, stored.highTime);
        }
        if (isEmpty(stored.lowPrice) || figures.low > ask) {
            setText(row.lowPrice, row.askRate);
            setText(row.lowTime, rate._calcTime);
            figures.low = askAsPushed ? ask : leadingDouble(row.lowPrice);
        } else {
            setText(row.lowPrice, stored.lowPrice);
            setText(row.lowTime, stored.lowTime);
        }
        assignHeldText(row.calcTime, rate._calcTime);
        static const OptionalText noText;
        setText(row.currpairText, pair ? pair->symbolText : noText);
        row.lot = stored.lot;
        figures.row = made.get();
        return made;
    };
    RateRow stored = m_shared.cache.replaceRateForCalculating(find, make);
    if (stored) {
        ++m_rateSlotsGeneration; // this change keeps every code in its slot
        chain.rateWrittenGeneration = before + 1;
        chain.rateWrittenSlot = index;
    }
    return stored;
}

} // namespace calc
