// Trend overlays (Ichimoku, span model, HL band, parabolic SAR) and
// Heikin-Ashi bars.
#include "chartmodel/calc/ChartCalc.h"

#include "chartmodel/calc/ChartCalcKernels.h"
#include "chartmodel/calc/ChartCalc_p.h"

using namespace chartcalc;

// Prepares a walk from the oldest slot, n - 1, down towards the newest, 0. It fixes the span shift
// and the line sizes, reserves the windows and returns the slots walk() has to visit; walk()
// writes by index and relies on the sizes set here.
template <class Holder>
ChartWalk CloudKernel<Holder>::begin(const ChartSlots &series, Result &result, State &state) const
{
    const qsizetype n = series.size();
    const qsizetype S = standardRange, T = turningRange, P2 = span2Range;
    const qsizetype longest = std::max(S, T);
    const qsizetype g = firstBar(series);
    state.first = g;
    switch (form) {
    case Form::Ichimoku:
        // The spans are stored s slots newer than the slot they are computed
        // at: in the future area when the series is long enough, less far
        // otherwise.
        state.size = n;
        // With ranges 26 and 9, preceding1st 26, n = 66 and g = 26 there are 40 slots from the
        // newest bar back, fewer than 52, so the shift is 40 - 26 + 1 = 15. The oldest slot with
        // both lines, 40, then stores its spans at slot 25, one newer than the newest bar.
        state.shift = n - g < longest + preceding1st ? n - g - longest + 1 : qsizetype(preceding1st) - 1;
        break;
    case Form::SpanModel:
        // No shift when the series is long enough.
        state.size = n;
        state.shift = longest < n - g ? 0 : n - g - longest + 1;
        break;
    case Form::IchimokuWindow:
        state.shift = count < longest + preceding1st ? 1 - longest : qsizetype(preceding1st) - 1;
        // For a longest window of 26 and preceding1st 26, a count of 100 gives a shift of 25 and
        // 125 entries, while a count of 40 gives a shift of -25 and 15 entries. The clamp keeps a
        // small count from producing a negative size.
        state.size = std::max<qsizetype>(count + state.shift, 0);
        break;
    }
    for (ChartValues Holder::*line : {lines.standard, lines.turning, lines.lagging, lines.span1, lines.span2})
        result.*line = noValues(state.size);
    // Room only for the windows that fit the series.
    for (const auto &[range, w] : {std::pair{&state.standard, S}, {&state.turning, T}, {&state.span2, P2}})
        if (w > 0 && w <= n)
            range->reserve(w);
    // g equal to n means the series has no bar, so nothing is walked and the lines keep their
    // no-value fill. Otherwise the walk stops at the newest bar; slots newer than that can still
    // receive shifted spans.
    if (form != Form::IchimokuWindow)
        return g == n ? ChartWalk{} : ChartWalk{n - 1, g};
    const qsizetype newest = std::max<qsizetype>(startIndex, 0);
    // True when no entry of the window falls on a slot of the series, because it starts past the
    // oldest slot, lies wholly below slot 0 or the series is empty.
    if (state.size == 0 || std::min<qsizetype>(startIndex + state.size - 1, n - 1) < newest)
        return {};
    // The newer slots whose closes lag into the window are walked too.
    return {n - 1, std::max<qsizetype>(startIndex - std::max(lag - 1, 0), 0)};
}

// Steps the sliding windows slot by slot from old to new and writes each line's value as it goes.
// Slots must come in falling order without gaps, since each midpoint is built from the slots
// stepped before it.
template <class Holder>
void CloudKernel<Holder>::walk(const ChartSlots &s, Result &result, State &saved, qsizetype from, qsizetype to) const
{
    // Carried in a local, kept in registers.
    State state = std::move(saved);
    const qsizetype n = s.size();
    const qsizetype S = standardRange, T = turningRange, P2 = span2Range;
    // The span model draws its spans whatever preceding1st holds; the Ichimoku forms need it to be
    // at least 1.
    const bool spans = form == Form::SpanModel || preceding1st >= 1;
    ChartValues &standardLine = result.*lines.standard, &turningLine = result.*lines.turning;
    ChartValues &laggingLine = result.*lines.lagging;
    ChartValues &span1Line = result.*lines.span1, &span2Line = result.*lines.span2;
    // A midpoint whose window ends within the series; empty slots passed over.
    auto midpointOf = [&](const WindowRange &range, qsizetype w, qsizetype k) {
        // The window of slot k covers k to k + w - 1. With n = 100 and w = 26, slot 74 is the
        // oldest with a midpoint. The test also fails for a range that begin() left unreserved, so
        // an unstepped range is not asked for its midpoint.
        return w > 0 && k + w <= n ? range.midpoint() : kChartNoValue;
    };
    const qsizetype shift = state.shift;
    for (qsizetype k = from; k >= to; --k) {
        for (WindowRange *range : {&state.standard, &state.turning, &state.span2})
            if (range->reserved())
                range->step(s, k);
        const double standard = midpointOf(state.standard, S, k);
        const double turning = midpointOf(state.turning, T, k);
        if (form != Form::IchimokuWindow) {
            // An empty slot inside the walk is given its window's midpoint here, whereas the
            // windowed form below blanks it.
            standardLine[size_t(k)] = standard;
            turningLine[size_t(k)] = turning;
            // The close shown lag - 1 slots back in time.
            if (lag >= 1 && k + lag - 1 < n)
                laggingLine[size_t(k + lag - 1)] = closeOf(s, k);
            // A negative shift (a series shorter than the longer line's
            // window) never has both lines.
            const qsizetype at = k - shift;
            // Spans that would land newer than slot 0 are dropped.
            if (!spans || shift < 0 || at < 0)
                continue;
            const bool both = hasChartValue(standard) && hasChartValue(turning);
            span1Line[size_t(at)] = both ? (standard + turning) * 0.5 : kChartNoValue;
            span2Line[size_t(at)] = both ? midpointOf(state.span2, P2, k) : kChartNoValue;
            continue;
        }
        // The windowed form: entry i belongs to slot start + i; its lagging
        // line tests only the lag, for the bars of the window.
        const qsizetype size = state.size;
        // Has to come before the entry test below: a slot newer than the window has no entry of
        // its own, yet its close may lag into it. With startIndex 100 and lag 26, the close of
        // slot 75 goes to entry 75 + 25 - 100 = 0.
        if (lag >= 1) {
            const qsizetype i = k + lag - 1 - startIndex;
            if (i >= 0 && i < size)
                laggingLine[size_t(i)] = isBar(s, k + lag - 1) ? closeOf(s, k) : kChartNoValue;
        }
        const qsizetype i = k - startIndex;
        if (i < 0 || i >= size)
            continue;
        const bool bar = isBar(s, k);
        standardLine[size_t(i)] = bar ? standard : kChartNoValue;
        turningLine[size_t(i)] = bar ? turning : kChartNoValue;
        // A positive shift moves the spans to newer entries, a negative one to older entries, so
        // both ends are checked.
        const qsizetype at = i - shift;
        if (!spans || at < 0 || at >= size)
            continue;
        const bool both = bar && hasChartValue(standard) && hasChartValue(turning);
        span1Line[size_t(at)] = both ? (standard + turning) * 0.5 : kChartNoValue;
        // Needs just the bar and its own window, so it can have a value where the first span has
        // none; the other forms require both lines for it.
        span2Line[size_t(at)] = bar ? midpointOf(state.span2, P2, k) : kChartNoValue;
    }
    // Hands the windows back for a later call. The state was moved out of saved at the top, so the
    // loop skips slots with continue; a return there would lose it.
    saved = std::move(state);
}

// The member templates are defined in this source file, so each holder type used elsewhere needs
// its instantiation here.
template struct CloudKernel<IchimokuData>;
template struct CloudKernel<SpanModelData>;

namespace {

using IchimokuKernel = CloudKernel<IchimokuData>;
// Matched to the fields of Lines by position. The pointers share one type, so swapping two would
// still compile and exchange the drawn lines.
constexpr IchimokuKernel::Lines kIchimokuLines{&IchimokuData::arrStandardLine, &IchimokuData::arrTurningLine,
                                               &IchimokuData::arrDelayLine, &IchimokuData::arr1stPrecedingSpan,
                                               &IchimokuData::arr2ndPrecedingSpan};

} // namespace

// preceding2nd is the window length of the second span, not a second shift: both spans are moved
// by the shift that begin() derives from preceding1st.
CloudKernel<IchimokuData> ichimokuKernel(int standardRange, int turningRange, int preceding1st, int preceding2nd,
                                         int delayRange)
{
    return {IchimokuKernel::Form::Ichimoku,
            kIchimokuLines,
            standardRange,
            turningRange,
            preceding2nd,
            delayRange,
            preceding1st};
}

// The window's start and count lead the parameters but close the kernel's initializer, which is
// positional.
CloudKernel<IchimokuData> ichimokuKernel(int startIndex, int count, int standardRange, int turningRange,
                                         int preceding1st, int preceding2nd, int delayRange)
{
    return {IchimokuKernel::Form::IchimokuWindow,
            kIchimokuLines,
            standardRange,
            turningRange,
            preceding2nd,
            delayRange,
            preceding1st,
            startIndex,
            count};
}

// spanA is the window of the turning line and spanB that of the second span. standardRange serves
// twice, as the standard line's window and as the lag. No preceding1st is passed, as this form
// does not read it.
CloudKernel<SpanModelData> spanModelKernel(int spanA, int spanB, int standardRange)
{
    using Kernel = CloudKernel<SpanModelData>;
    const Kernel::Lines lines{&SpanModelData::arrKijunLine, &SpanModelData::arrTenkanLine,
                              &SpanModelData::arrIchikouLine, &SpanModelData::arrSpanALine,
                              &SpanModelData::arrSpanBLine};
    return {Kernel::Form::SpanModel, lines, standardRange, spanA, spanB, standardRange};
}

IchimokuData ChartCalc::calcIchimoku(const ChartSlots &series, int standardRange, int turningRange, int preceding1st,
                                     int preceding2nd, int delayRange)
{
    return runKernel(ichimokuKernel(standardRange, turningRange, preceding1st, preceding2nd, delayRange), series);
}

IchimokuData ChartCalc::calcIchimoku(const ChartSlots &series, int startIndex, int count, int standardRange,
                                     int turningRange, int preceding1st, int preceding2nd, int delayRange)
{
    return runKernel(
        ichimokuKernel(startIndex, count, standardRange, turningRange, preceding1st, preceding2nd, delayRange), series);
}

SpanModelData ChartCalc::calcSpanModel(const ChartSlots &series, int spanA, int spanB, int standardRange)
{
    return runKernel(spanModelKernel(spanA, spanB, standardRange), series);
}

ChartWalk HLKernel::begin(const ChartSlots &series, Result &d, State &state) const
{
    const qsizetype n = series.size();
    setNoValues(n, {&d.arrHBand, &d.arrLBand, &d.arrIntermedia});
    if (n == 0)
        return {};
    auto prepare = [n](auto &band, qint64 period) {
        band.period = period;
        // A band looks at the slots before its own, so a period of n has no slot it could serve.
        // The check precedes the cast to qsizetype, which may be narrower than qint64.
        band.fits = period >= 1 && period <= n - 1;
        if (band.fits)
            band.extreme.reserve(qsizetype(period));
    };
    prepare(state.high, periodHBand);
    prepare(state.low, periodLBand);
    return {n - 1, 0};
}

// Keeps one sliding extreme per band and a count of the window's slots without a value, so a band
// is known without rescanning its period.
void HLKernel::walk(const ChartSlots &s, Result &d, State &saved, qsizetype from, qsizetype to) const
{
    // Carried in a local, kept in registers.
    State state = std::move(saved);
    const qsizetype n = s.size();
    auto highOf = [&](qsizetype j) { return s[j] ? s[j]->high : kChartNoValue; };
    auto lowOf = [&](qsizetype j) { return s[j] ? s[j]->low : kChartNoValue; };
    // The extreme of the `period` slots before slot i (the band's window);
    // none when one of them is past the oldest slot, empty, or has no value.
    auto band = [&](const auto &b, qsizetype i) {
        // With n = 100 and a period of 20, slot 79 is the oldest with a band, taken from slots 80
        // to 99.
        return b.fits && b.period <= n - 1 - i && b.invalid == 0 ? b.extreme.value() : kChartNoValue;
    };
    // Slot i joins the windows of the newer slots; the slot `period` older
    // leaves them.
    auto join = [&](auto &b, qsizetype i, auto valueOf) {
        if (!b.fits)
            return;
        const double v = valueOf(i);
        if (hasChartValue(v))
            b.extreme.push(i, v);
        else
            ++b.invalid;
        // With a period of 3, once slot 10 has joined, slot 13 leaves and slots 10 to 12 remain,
        // the window of slot 9.
        const qsizetype out = i + qsizetype(b.period);
        // Undoes the count made when that slot joined. Indexes from n on were never counted, hence
        // the bound.
        if (out < n && !hasChartValue(valueOf(out)))
            --b.invalid;
        b.extreme.expire(out);
    };
    for (qsizetype i = from; i >= to; --i) {
        const size_t at = size_t(i);
        if (s[i] && hasChartValue(s[i]->high)) {
            d.arrHBand[at] = band(state.high, i);
            d.arrLBand[at] = band(state.low, i);
            d.arrIntermedia[at] = (d.arrHBand[at] + d.arrLBand[at]) * 0.5; // NaN when either is
        } else {
            d.arrHBand[at] = d.arrLBand[at] = d.arrIntermedia[at] = kChartNoValue;
        }
        // Joined after the bands are stored, so a bar is not measured against its own high or low.
        // Empty slots join too and blank the bands until they leave the window.
        join(state.high, i, highOf);
        join(state.low, i, lowOf);
    }
    saved = std::move(state);
}

HLData ChartCalc::calcHL(const ChartSlots &series, qint64 periodHBand, qint64 periodLBand)
{
    return runKernel(HLKernel{periodHBand, periodLBand}, series);
}

ChartWalk ParabolicKernel::begin(const ChartSlots &series, Result &d, State &state) const
{
    const qsizetype n = series.size();
    setNoValues(n, {&d.sellPoints, &d.buyPoints});
    // Four bars seed the trend, and the walk starts at the fifth oldest. The check below makes the
    // six oldest slots filled, so the seed loop may dereference its bars untested.
    if (n < 6)
        return {};
    for (qsizetype j = n - 6; j < n; ++j)
        if (!series[j])
            return {};
    // Seed from the four oldest bars.
    double hi = -std::numeric_limits<double>::infinity();
    double lo = std::numeric_limits<double>::infinity();
    double closes = 0;
    for (qsizetype j = n - 4; j < n; ++j) {
        const CandleData &b = *series[j];
        hi = std::max({hi, b.open, b.high, b.low, b.close});
        lo = std::min({lo, b.open, b.high, b.low, b.close});
        closes += b.close;
    }
    // Closes of 10, 11, 12 and 13, oldest first, average 11.5, and the newest, 13, is above it, so
    // the trend starts upwards. A tie starts it downwards. The stop begins at the extreme opposite
    // to the trend.
    state.up = series[n - 4]->close > closes / 4;
    state.highest = hi;
    state.lowest = lo;
    state.ep = state.up ? hi : lo;
    state.sar = state.up ? lo : hi;
    state.af = initial;
    return {n - 5, firstBar(series)};
}

void ParabolicKernel::walk(const ChartSlots &s, Result &d, State &saved, qsizetype from, qsizetype to) const
{
    // Carried in a local, kept in registers.
    State st = std::move(saved);
    const qsizetype n = s.size();
    for (qsizetype k = from; k >= to; --k) {
        const size_t at = size_t(k);
        if (!s[k]) {
            // Outside the series the chart builds: no point, state kept.
            d.buyPoints[at] = d.sellPoints[at] = kChartNoValue;
            continue;
        }
        const double H = s[k]->high;
        const double L = s[k]->low;
        // Moves the stop towards the extreme point by the factor af: from 100 with an extreme of
        // 110 and af 0.02 it goes to 100.2.
        double provisional = (st.ep - st.sar) * st.af + st.sar;
        // The first walked bar takes the seed's stop as it is. For the later ones k + 2 is at most
        // n - 4, inside the series.
        if (k != n - 5) {
            // Not beyond the lows (highs) of the two bars before.
            for (qsizetype j = k + 1; j <= k + 2; ++j)
                if (s[j])
                    provisional = st.up ? std::min(provisional, s[j]->low) : std::max(provisional, s[j]->high);
        }
        // Kept because a reversal flips st.up, while the stop that was hit belongs to the points
        // of the old trend.
        const bool wasUp = st.up;
        const double previousEp = st.ep;
        bool reversed;
        if (wasUp) {
            reversed = provisional > L;
            if (reversed) {
                // The old trend's high becomes the new stop, so it is read before highest restarts
                // from this bar. With highest 110, H 108, L 99 and a stop of 100.2, the stop turns
                // to 110 and the extreme to 99; buyPoints gets 100.2 and sellPoints 110.
                st.sar = std::max(st.highest, H);
                st.highest = H;
                st.lowest = L;
                st.up = false;
                st.ep = L;
            } else {
                st.ep = std::max({st.highest, H, st.ep});
                st.highest = std::max(st.highest, H);
                st.lowest = std::min(st.lowest, L);
                st.sar = provisional;
            }
        } else {
            reversed = H > provisional;
            if (reversed) {
                st.sar = std::min(L, st.lowest);
                st.highest = H;
                st.lowest = L;
                st.up = true;
                st.ep = H;
            } else {
                st.ep = std::min({L, st.lowest, st.ep});
                st.highest = std::max(st.highest, H);
                st.lowest = std::min(st.lowest, L);
                st.sar = provisional;
            }
        }
        // Tested first, since a reversal changes the extreme as well. Otherwise the factor grows
        // just on bars that set a new extreme, up to maximum.
        if (reversed)
            st.af = initial;
        else if (st.ep != previousEp)
            st.af = std::min(st.af + acceleration, maximum);
        // The stop that was hit, and on a reversal the start of the new trend.
        (wasUp ? d.buyPoints : d.sellPoints)[at] = provisional;
        (wasUp ? d.sellPoints : d.buyPoints)[at] = reversed ? st.sar : kChartNoValue;
    }
    saved = std::move(st);
}

PARABOLICData ChartCalc::calcPARABOLIC(const ChartSlots &series, double parabolicInit, double parabolicMax,
                                       double parabolicAcc)
{
    return runKernel(ParabolicKernel{parabolicInit, parabolicMax, parabolicAcc}, series);
}

namespace {

double mean4(const CandleData &b)
{
    return (b.open + b.high + b.low + b.close) / 4;
}

// Takes over the source bar's own high, low and dates; open and close are left for the caller to
// set.
CandleData heikenBarFor(const CandleData &src)
{
    CandleData b;
    b.high = src.high;
    b.low = src.low;
    b.date = src.date;
    b.sDate = src.sDate;
    return b;
}

} // namespace

ChartWalk HeikenKernel::begin(const ChartSlots &series, Result &result, State &state) const
{
    const qsizetype n = series.size();
    result.reset();
    // Leaves the result without a value, which calcHeiken() passes on to its caller. The two
    // oldest bars are both needed for the first open and close.
    if (n < 2 || !series[n - 1] || !series[n - 2])
        return {};
    result.emplace(n); // every slot empty to begin with
    const double scale = std::pow(10.0, decimalDigit);
    CandleData oldest = heikenBarFor(*series[n - 2]);
    // The first bar sits at n - 2 and opens at the mean of the bar before it; slot n - 1 stays
    // empty.
    oldest.open = truncateToScale(mean4(*series[n - 1]), scale);
    oldest.close = truncateToScale(mean4(*series[n - 2]), scale);
    (*result)[n - 2] = oldest;
    state.previousOpen = oldest.open;
    state.previousClose = oldest.close;
    // For n = 2 this is {-1, 0}, a range over which the loop in walk() makes no pass.
    return {n - 3, 0};
}

void HeikenKernel::walk(const ChartSlots &s, Result &result, State &saved, qsizetype from, qsizetype to) const
{
    // Carried in a local, kept in registers.
    State state = std::move(saved);
    // Requires a result that begin() has filled.
    ChartSlots &out = *result;
    const double scale = std::pow(10.0, decimalDigit);
    for (qsizetype k = from; k >= to; --k) {
        // Each open is built from the bar before, so the chain cannot continue across a gap. The
        // flag lives in the state and so holds for later calls too.
        if (state.ended || !s[k]) {
            state.ended = true; // this slot and every newer one stay empty
            out[k] = std::nullopt;
            continue;
        }
        CandleData b = heikenBarFor(*s[k]);
        b.close = truncateToScale(mean4(*s[k]), scale);
        // Uses the previous bar's stored, already scaled values: 10.5 and 11.5 give an open of 11.
        // Both are replaced only after this bar is computed.
        b.open = truncateToScale((state.previousOpen + state.previousClose) * 0.5, scale);
        b.highTurningPoint = s[k]->highTurningPoint;
        b.lowTurningPoint = s[k]->lowTurningPoint;
        state.previousOpen = b.open;
        state.previousClose = b.close;
        out[k] = b;
    }
    saved = std::move(state);
}

std::optional<ChartSlots> ChartCalc::calcHeiken(const ChartSlots &series, int decimalDigit)
{
    return runKernel(HeikenKernel{decimalDigit}, series);
}
