// Trend overlays (Ichimoku, span model, HL band, parabolic SAR) and
// Heikin-Ashi bars.
#include "chart/ChartCalc.h"

#include "chart/ChartCalc_p.h"

using namespace chartcalc;

// Slot 0 is the newest and higher indexes are older, so a window of S slots starting at i reaches
// back in time. The delay line puts a later close on an older slot, while the spans move the other
// way, towards newer slots. Each result line has one entry per slot of the series, and what cannot
// be computed keeps kChartNoValue.
IchimokuData ChartCalc::calcIchimoku(const ChartSlots &series, int standardRange, int turningRange, int preceding1st,
                                     int preceding2nd, int delayRange)
{
    const qsizetype n = series.size();
    IchimokuData d;
    setNoValues(n, {&d.arrStandardLine, &d.arrTurningLine, &d.arrDelayLine,
                    &d.arr1stPrecedingSpan, &d.arr2ndPrecedingSpan});
    const qsizetype g = firstBar(series);
    const qsizetype S = standardRange, T = turningRange, P2 = preceding2nd, D = delayRange;
    const qsizetype longest = std::max(S, T);
    // The spans are stored s slots newer than the slot they are computed at:
    // in the future area when the series is long enough, less far otherwise.
    const qsizetype s = n - g < longest + preceding1st ? n - g - longest + 1 : qsizetype(preceding1st) - 1;
    // With S 26, T 9 and preceding1st 26, 74 slots from g to the end give s = 25, so the span
    // computed at slot 30 lands on slot 5. With only 35 slots, s = 35 - 26 + 1 = 10, which puts
    // the oldest complete window at slot g - 1. A preceding1st below 1 turns both spans off.
    const bool spans = preceding1st >= 1;
    for (qsizetype i = g; i < n; ++i) {
        const size_t at = size_t(i);
        // The bound i + S <= n is needed because midpoint cuts its window at the oldest slot and
        // would return the middle of a shorter range. With n = 100 and S = 26, slot 74 is the
        // oldest one with a value.
        d.arrStandardLine[at] = (S > 0 && i + S <= n) ? midpoint(series, i, S) : kChartNoValue;
        d.arrTurningLine[at] = (T > 0 && i + T <= n) ? midpoint(series, i, T) : kChartNoValue;
        // D counts the bar itself: with D = 26, slot i takes the close of slot i - 25, and D = 1
        // gives a bar its own close. The lower bound keeps the source slot from being newer than
        // g.
        d.arrDelayLine[at] = (D >= 1 && i >= D + g - 1) ? closeOf(series, i - D + 1) : kChartNoValue;
        // A negative shift (a series shorter than the longer line's window)
        // never has both lines.
        const qsizetype to = i - s;
        if (!spans || s < 0 || to < 0)
            continue;
        const double standard = d.arrStandardLine[at];
        const double turning = d.arrTurningLine[at];
        if (!hasChartValue(standard) || !hasChartValue(turning))
            continue;
        d.arr1stPrecedingSpan[size_t(to)] = (standard + turning) * 0.5;
        // Reached only where the first span exists. The second span also needs its own full
        // window, so with a long P2 the oldest spans have a first value and no second.
        if (P2 > 0 && i + P2 <= n)
            d.arr2ndPrecedingSpan[size_t(to)] = midpoint(series, i, P2);
    }
    return d;
}

// Computes the lines for a part of the series: entry 0 of each result belongs to slot startIndex,
// while the windows may still reach older slots beyond the part. The results are not count entries
// long: count 100, longest 26 and preceding1st 26 give s = 25 and lines of 125 entries.
IchimokuData ChartCalc::calcIchimoku(const ChartSlots &series, int startIndex, int count, int standardRange,
                                     int turningRange, int preceding1st, int preceding2nd, int delayRange)
{
    const qsizetype n = series.size();
    const qsizetype S = standardRange, T = turningRange, P2 = preceding2nd, D = delayRange;
    const qsizetype longest = std::max(S, T);
    const qsizetype s = count < longest + preceding1st ? 1 - longest : qsizetype(preceding1st) - 1;
    // With a positive s the extra older slots feed the spans: for count 100 and s 25, entry 99 is
    // filled from i = 124. A negative sum becomes 0 and gives empty lines.
    const qsizetype size = std::max<qsizetype>(count + s, 0);
    IchimokuData d;
    setNoValues(size, {&d.arrStandardLine, &d.arrTurningLine, &d.arrDelayLine,
                       &d.arr1stPrecedingSpan, &d.arr2ndPrecedingSpan});
    const bool spans = preceding1st >= 1;
    // A midpoint whose window ends within the series; empty slots passed over.
    auto windowMidpoint = [&](qsizetype o, qsizetype w) {
        return (w > 0 && o + w <= n) ? midpoint(series, o, w) : kChartNoValue;
    };
    for (qsizetype i = 0; i < size; ++i) {
        const qsizetype o = qsizetype(startIndex) + i;
        // startIndex + i may lie outside the series, so the range is checked along with the slot.
        // An empty slot gets no lines here, whereas the full-series version still takes midpoints
        // at a gap between bars.
        if (!isBar(series, o))
            continue;
        const size_t at = size_t(i);
        d.arrStandardLine[at] = windowMidpoint(o, S);
        d.arrTurningLine[at] = windowMidpoint(o, T);
        if (D >= 1 && o >= D - 1)
            d.arrDelayLine[at] = closeOf(series, o - D + 1);
        const qsizetype to = i - s;
        if (!spans || to < 0 || to >= size)
            continue;
        if (hasChartValue(d.arrStandardLine[at]) && hasChartValue(d.arrTurningLine[at]))
            d.arr1stPrecedingSpan[size_t(to)] = (d.arrStandardLine[at] + d.arrTurningLine[at]) * 0.5;
        // Does not depend on the first span, unlike in the full-series version: where S has no
        // full window but a shorter P2 has one, the second span stands alone.
        d.arr2ndPrecedingSpan[size_t(to)] = windowMidpoint(o, P2);
    }
    return d;
}

// Uses the windows of calcIchimoku with fewer settings: spanA is also the Tenkan window, and
// standardRange is both the Kijun window and the delay of the Chikou line.
SpanModelData ChartCalc::calcSpanModel(const ChartSlots &series, int spanA, int spanB, int standardRange)
{
    const qsizetype n = series.size();
    SpanModelData d;
    setNoValues(n, {&d.arrKijunLine, &d.arrTenkanLine, &d.arrSpanALine, &d.arrSpanBLine, &d.arrIchikouLine});
    const qsizetype e = firstBar(series);
    const qsizetype A = spanA, B = spanB, K = standardRange;
    const qsizetype longest = std::max(K, A);
    // No shift when the series is long enough.
    const qsizetype s = longest < n - e ? 0 : n - e - longest + 1;
    // With longest 26, 60 slots from e on give s = 0. Exactly 26 slots give s = 1: the only
    // complete window, at slot e, is then stored at e - 1, or dropped when e is 0.
    for (qsizetype i = e; i < n; ++i) {
        const size_t at = size_t(i);
        d.arrKijunLine[at] = (K > 0 && i + K <= n) ? midpoint(series, i, K) : kChartNoValue;
        d.arrTenkanLine[at] = (A > 0 && i + A <= n) ? midpoint(series, i, A) : kChartNoValue;
        d.arrIchikouLine[at] = (K >= 1 && i >= K + e - 1) ? closeOf(series, i - K + 1) : kChartNoValue;
        const qsizetype to = i - s;
        if (s < 0 || to < 0)
            continue;  // a negative shift never has both lines (see calcIchimoku)
        const double kijun = d.arrKijunLine[at];
        const double tenkan = d.arrTenkanLine[at];
        if (!hasChartValue(kijun) || !hasChartValue(tenkan))
            continue;
        d.arrSpanALine[size_t(to)] = (kijun + tenkan) * 0.5;
        if (B > 0 && i + B <= n)
            d.arrSpanBLine[size_t(to)] = midpoint(series, i, B);
    }
    return d;
}

// The bands of a bar come from older bars only. Its own high and low are left out, so a bar's high
// can lie above its own upper band.
HLData ChartCalc::calcHL(const ChartSlots &series, qint64 periodHBand, qint64 periodLBand)
{
    const qsizetype n = series.size();
    HLData d;
    setNoValues(n, {&d.arrHBand, &d.arrLBand, &d.arrIntermedia});
    // The extreme of the `period` slots before slot i; no value when one of
    // them is past the oldest slot, empty, or has no value.
    auto band = [&](qsizetype i, qint64 period, bool highs) {
        // With n = 10 and period 3, slot 6 uses slots 7 to 9 and slot 7 has no band. Comparing
        // period with n - 1 - i, instead of adding it to i, keeps a huge period from overflowing.
        if (period <= 0 || period > n - 1 - i)
            return kChartNoValue;
        double best = highs ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        for (qsizetype j = i + 1; j <= i + period; ++j) {
            if (!series[j])
                return kChartNoValue;
            const double v = highs ? series[j]->high : series[j]->low;
            if (!hasChartValue(v))
                return kChartNoValue;
            best = highs ? std::max(best, v) : std::min(best, v);
        }
        return best;
    };
    for (qsizetype i = 0; i < n; ++i) {
        if (!series[i] || !hasChartValue(series[i]->high))
            continue;
        const size_t at = size_t(i);
        d.arrHBand[at] = band(i, periodHBand, true);
        d.arrLBand[at] = band(i, periodLBand, false);
        d.arrIntermedia[at] = (d.arrHBand[at] + d.arrLBand[at]) * 0.5;  // NaN when either is
    }
    return d;
}

// Walks from old to new, because each stop depends on the trend, extreme (ep), stop (sar) and step
// factor (af) left by the bar before. The four oldest bars only seed this state and get no points.
// buyPoints carries the stop of an up trend, sellPoints that of a down trend.
PARABOLICData ChartCalc::calcPARABOLIC(const ChartSlots &series, double parabolicInit, double parabolicMax,
                                       double parabolicAcc)
{
    const qsizetype n = series.size();
    PARABOLICData d;
    setNoValues(n, {&d.sellPoints, &d.buyPoints});
    if (n < 6)
        return d;
    // The six oldest slots must all hold bars: the seed below dereferences four of them without
    // another check.
    for (qsizetype j = n - 6; j < n; ++j)
        if (!series[j])
            return d;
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
    // Closes of 100, 101, 102 and 103 from old to new average 101.5, and 103 is above that, so the
    // trend starts upwards. Equality starts it downwards.
    bool up = series[n - 4]->close > closes / 4;
    double highest = hi, lowest = lo;
    double ep = up ? hi : lo;
    double sar = up ? lo : hi;
    double af = parabolicInit;
    const qsizetype newest = firstBar(series);
    for (qsizetype k = n - 5; k >= newest; --k) {
        if (!series[k])
            continue;  // outside the series the chart builds: no point, state kept
        const double H = series[k]->high;
        const double L = series[k]->low;
        // The stop covers the fraction af of its distance to the extreme: sar 100, ep 110 and af
        // 0.02 give 100.2. If the two bars before had lows of 100.1 and 100.4, an up trend then
        // holds it at 100.1.
        double provisional = (ep - sar) * af + sar;
        if (k != n - 5) {
            // Not beyond the lows (highs) of the two bars before.
            for (qsizetype j = k + 1; j <= k + 2; ++j)
                if (series[j])
                    provisional = up ? std::min(provisional, series[j]->low) : std::max(provisional, series[j]->high);
        }
        const bool wasUp = up;
        const double previousEp = ep;
        bool reversed;
        if (wasUp) {
            // A low that only touches the stop keeps the trend. On a break the new stop is the
            // highest price since the last reversal or the seed, this bar included, and the
            // tracked range restarts from this bar alone.
            reversed = provisional > L;
            if (reversed) {
                sar = std::max(highest, H);
                highest = H;
                lowest = L;
                up = false;
                ep = L;
            } else {
                ep = std::max({highest, H, ep});
                highest = std::max(highest, H);
                lowest = std::min(lowest, L);
                sar = provisional;
            }
        } else {
            reversed = H > provisional;
            if (reversed) {
                sar = std::min(L, lowest);
                highest = H;
                lowest = L;
                up = true;
                ep = H;
            } else {
                ep = std::min({L, lowest, ep});
                highest = std::max(highest, H);
                lowest = std::min(lowest, L);
                sar = provisional;
            }
        }
        // Only a new extreme raises af: with 0.02 for both start and step, two new extremes lead
        // to 0.06, up to parabolicMax. The exact comparison works because std::max and std::min
        // return an unchanged ep bit for bit.
        if (reversed)
            af = parabolicInit;
        else if (ep != previousEp)
            af = std::min(af + parabolicAcc, parabolicMax);
        const size_t at = size_t(k);
        // The stop that was hit, and on a reversal the start of the new trend.
        (wasUp ? d.buyPoints : d.sellPoints)[at] = provisional;
        (wasUp ? d.sellPoints : d.buyPoints)[at] = reversed ? sar : kChartNoValue;
    }
    return d;
}

// Each bar's open is the middle of the previous result bar's open and close, so the result is
// built from old to new. The oldest slot only supplies the first open and stays empty in the
// result.
std::optional<ChartSlots> ChartCalc::calcHeiken(const ChartSlots &series, int decimalDigit)
{
    const qsizetype n = series.size();
    if (n < 2 || !series[n - 1] || !series[n - 2])
        return std::nullopt;
    auto mean4 = [](const CandleData &b) { return (b.open + b.high + b.low + b.close) / 4; };
    auto r = [decimalDigit](double x) { return truncateToDigits(x, decimalDigit); };
    ChartSlots out(n);  // every slot empty to begin with
    // High, low and both dates are taken over as they are; open and close are left for the caller
    // to set.
    auto barFor = [](const CandleData &src) {
        CandleData b;
        b.high = src.high;
        b.low = src.low;
        b.date = src.date;
        b.sDate = src.sDate;
        return b;
    };
    CandleData oldest = barFor(*series[n - 2]);
    oldest.open = r(mean4(*series[n - 1]));
    oldest.close = r(mean4(*series[n - 2]));
    out[n - 2] = oldest;
    double previousOpen = oldest.open, previousClose = oldest.close;
    for (qsizetype k = n - 3; k >= 0; --k) {
        if (!series[k])
            break;  // this slot and every newer one stay empty
        CandleData b = barFor(*series[k]);
        b.close = r(mean4(*series[k]));
        // The previous values were already cut to decimalDigit, so that cut carries on into later
        // bars. Taking unrounded values here would change the whole chain.
        b.open = r((previousOpen + previousClose) * 0.5);
        b.highTurningPoint = series[k]->highTurningPoint;
        b.lowTurningPoint = series[k]->lowTurningPoint;
        previousOpen = b.open;
        previousClose = b.close;
        out[k] = b;
    }
    return out;
}
