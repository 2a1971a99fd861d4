/*
 * Recomputes each indicator from its definition, over slots where index 0 is the newest bar and a
 * window starting at i reaches towards higher, older indexes. Every function first fills its
 * result lines with kChartNoValue and then overwrites only positions whose window fits the series,
 * so bad periods and short series still return lines of full length. Some functions cover the
 * whole series; those taking start and count index their results relative to start. The helpers
 * map empty slots, indexes out of range and zero divisors to the same no-value mark.
 */
#pragma once
// The direct forms of the indicators whose one-pass walks keep running sums
// in place of a sum of every window: each window summed afresh, in the order
// the chart model summed it before the walks. The one-pass results must stay
// within 1e-9 of these (IndicatorOnePassTest.cpp).
#include <algorithm>
#include <cmath>
#include "chartmodel/calc/ChartCalc.h"

namespace reference {

inline ChartValues noValues(qsizetype n)
{
    // Clamping comes before the cast, since a negative count converted to size_t would ask for an
    // enormous vector.
    return ChartValues(size_t(std::max<qsizetype>(n, 0)), kChartNoValue);
}
inline bool isBar(const ChartSlots &s, qsizetype i)
{
    return i >= 0 && i < s.size() && s[i].has_value();
}
// Returns the series size when no bar follows, or from itself when that already lies past the end.
// Callers rely on this: their window checks then fail at once.
inline qsizetype firstBar(const ChartSlots &s, qsizetype from = 0)
{
    qsizetype i = std::max<qsizetype>(from, 0);
    while (i < s.size() && !s[i])
        ++i;
    return i;
}
inline double closeOf(const ChartSlots &s, qsizetype i)
{
    return isBar(s, i) ? s[i]->close : kChartNoValue;
}
inline double ratio(double a, double b)
{
    return b == 0 ? kChartNoValue : a / b;
}

inline ChartValues periodLine(const ChartSlots &series, int period, int start, int count)
{
    ChartValues out = noValues(count);
    if (period < 1)
        return out;
    const qsizetype n = series.size();
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype at = start + i;
        if (n < at + period)
            break;
        // An empty slot at the window's start leaves no value, but gaps further in are skipped and
        // the divisor counts bars only. Closes 10, empty, 20 with period 3 give 30 / 2 = 15. As
        // the first slot is a bar, the divisor is at least 1.
        if (!isBar(series, at))
            continue;
        double sum = 0;
        int bars = 0;
        for (qsizetype j = at; j < at + period; ++j) {
            if (series[j]) {
                sum += series[j]->close;
                ++bars;
            }
        }
        out[size_t(i)] = sum / bars;
    }
    return out;
}

inline BollingerData bollinger(const ChartSlots &series, int stdPeriod, double preA, double preB, double preC,
                               bool showCover)
{
    const qsizetype n = series.size();
    BollingerData d;
    // The order matters to put: the mean comes first, then an upper and lower line per band, so
    // band b sits at 1 + 2b and 2 + 2b.
    ChartValues *const lines[] = {&d.stdPoints,   &d.preA1Points, &d.preA2Points, &d.preB1Points,
                                  &d.preB2Points, &d.preC1Points, &d.preC2Points};
    for (ChartValues *line : lines)
        *line = noValues(n);
    const qsizetype p = stdPeriod;
    const qsizetype e = firstBar(series);
    if (p < 1 || e == n)
        return d;
    // The deviation divides by p - 1, so a period of 1 has none: the mean is still written while
    // the bands keep no value.
    const bool hasSigma = p > 1;
    const double k[] = {preA, preB, preC};
    auto put = [&](qsizetype i, double mean, double sigma) {
        d.stdPoints[size_t(i)] = mean;
        for (int b = 0; b < 3; ++b) {
            (*lines[1 + 2 * b])[size_t(i)] = hasSigma ? mean + k[b] * sigma : kChartNoValue;
            (*lines[2 + 2 * b])[size_t(i)] = hasSigma ? mean - k[b] * sigma : kChartNoValue;
        }
    };
    const double c0 = series[e]->close;
    qsizetype from = e;
    if (showCover) {
        // In these two windows every close equals c0, counting the covered slots and the bar at e,
        // so mean and deviation are set directly. With e = 5 and p = 3 they are 2 and 3, and the
        // summing loop starts at 4.
        for (qsizetype i = e - p; i <= e - p + 1; ++i)
            if (i >= 0)
                put(i, c0, 0);
        from = std::max<qsizetype>(e - p + 2, 0);
    }
    auto closeAt = [&](qsizetype j) { return j < e ? c0 : closeOf(series, j); };
    for (qsizetype i = from; i <= n - p; ++i) {
        double sum = 0;
        for (qsizetype j = i; j < i + p; ++j)
            sum += closeAt(j);
        const double mean = sum / double(p);
        double squares = 0;
        if (hasSigma)
            for (qsizetype j = i; j < i + p; ++j)
                squares += (closeAt(j) - mean) * (closeAt(j) - mean);
        put(i, mean, hasSigma ? std::sqrt(squares / double(p - 1)) : 0);
    }
    return d;
}

inline ENVELOPData envelope(const ChartSlots &series, int start, int count, double envelopStd, double preA, double preB)
{
    ENVELOPData d;
    for (ChartValues *line : {&d.stdPoints, &d.preAUpPoints, &d.preADownPoints, &d.preBUpPoints, &d.preBDownPoints})
        *line = noValues(count);
    const qsizetype n = series.size();
    // The negated comparison also rejects NaN, and the upper bound keeps the cast below in range.
    // The cast drops the fraction: 20.9 becomes 20.
    if (!(envelopStd >= 1) || envelopStd > double(n))
        return d;
    const qsizetype p = qsizetype(envelopStd);
    for (qsizetype e = firstBar(series, start); e < qsizetype(start) + count; ++e) {
        if (n < e + p)
            break;
        double sum = 0;
        for (qsizetype j = e; j < e + p; ++j)
            sum += closeOf(series, j);
        const double mean = sum / double(p);
        const size_t i = size_t(e - start);
        d.stdPoints[i] = mean;
        // The factors are percentages: a mean of 200 with preA 1.5 gives 203 and 197.
        d.preAUpPoints[i] = mean + mean / 100 * preA;
        d.preADownPoints[i] = mean - mean / 100 * preA;
        d.preBUpPoints[i] = mean + mean / 100 * preB;
        d.preBDownPoints[i] = mean - mean / 100 * preB;
    }
    return d;
}

inline ChartValues uosi(const ChartSlots &series, int period1, int period2, int period3)
{
    const qsizetype n = series.size();
    ChartValues out = noValues(n);
    if (period1 < 1 || period2 < 1 || period3 < 1)
        return out;
    const qsizetype e = firstBar(series);
    ChartValues bp = noValues(n), tr = noValues(n);
    for (qsizetype i = e; i < n; ++i) {
        if (!series[i])
            continue;
        const CandleData &b = *series[i];
        // The oldest bar has no previous close, so its true range is just its own high minus low.
        if (i == n - 1) {
            bp[size_t(i)] = b.close - b.low;
            tr[size_t(i)] = b.high - b.low;
        } else {
            const double previousClose = closeOf(series, i + 1);
            const double trueLow = std::min(b.low, previousClose);
            bp[size_t(i)] = b.close - trueLow;
            tr[size_t(i)] = std::max(b.high, previousClose) - trueLow;
        }
    }
    auto average = [&](qsizetype k, qsizetype p) {
        double sumBp = 0, sumTr = 0;
        // Only period3 limits which positions are computed, so a longer period1 or period2 is cut
        // off at the oldest bar.
        for (qsizetype j = k; j < std::min(n, k + p); ++j) {
            sumBp += bp[size_t(j)];
            sumTr += tr[size_t(j)];
        }
        return ratio(sumBp, sumTr);
    };
    for (qsizetype k = e; k < n; ++k) {
        if (k > n - period3)
            break;
        if (!series[k])
            continue;
        // The weights 4, 2 and 1 add up to 7; three averages of 0.5 give 3.5 / 7 * 100 = 50.
        out[size_t(k)] = (4 * average(k, period1) + 2 * average(k, period2) + average(k, period3)) / 7 * 100;
    }
    return out;
}

inline StochasticData stochastic(const ChartSlots &series, int kPeriod, int dPeriod, int sdPeriod)
{
    const qsizetype n = series.size();
    StochasticData d;
    d.kPoints = d.dPoints = d.sdPoints = noValues(n);
    const qsizetype pK = kPeriod, pD = dPeriod, pS = sdPeriod;
    const qsizetype e = firstBar(series);
    if (pK < 1)
        return d;
    ChartValues num = noValues(n), den = noValues(n);
    for (qsizetype j = e; j <= n - pK; ++j) {
        if (!series[j])
            continue;
        double hi = -std::numeric_limits<double>::infinity();
        double lo = std::numeric_limits<double>::infinity();
        for (qsizetype w = j; w < j + pK; ++w) {
            if (series[w]) {
                hi = std::max(hi, series[w]->high);
                lo = std::min(lo, series[w]->low);
            }
        }
        num[size_t(j)] = series[j]->close - lo;
        den[size_t(j)] = hi - lo;
        d.kPoints[size_t(j)] = den[size_t(j)] == 0 ? 100 : num[size_t(j)] * 100 / den[size_t(j)];
    }
    if (pD < 1)
        return d;
    for (qsizetype j = e; j <= n - pK - pD + 1; ++j) {
        double sumNum = 0, sumDen = 0;
        for (qsizetype w = j; w < j + pD; ++w) {
            sumNum += num[size_t(w)];
            sumDen += den[size_t(w)];
        }
        // A ratio of sums, not a mean of the K values: num 1 and 3 over den 2 and 10 give about
        // 33.3, where averaging 50 and 30 would give 40.
        d.dPoints[size_t(j)] = sumDen == 0 ? 100 : sumNum * 100 / sumDen;
    }
    if (pS < 1)
        return d;
    // Each stage shortens the line further. With 20 slots and periods 5, 3 and 3, K ends at index
    // 15, D at 13 and SD at 11.
    for (qsizetype j = e; j <= n - pK - pD - pS + 2; ++j) {
        double sum = 0;
        for (qsizetype w = j; w < j + pS; ++w)
            sum += d.dPoints[size_t(w)];
        d.sdPoints[size_t(j)] = sum / double(pS);
    }
    return d;
}

inline PCIData pci(const ChartSlots &series, int pciVal, int pciPerVal, int pciSlowPerVal)
{
    const qsizetype n = series.size();
    PCIData d;
    d.pciPoints = d.pciPercentPoints = d.pciSlowPercentPoints = noValues(n);
    const qsizetype a = pciVal, b = pciPerVal, c = pciSlowPerVal;
    const qsizetype v = firstBar(series);
    if (v == n || a < 1)
        return d;
    ChartValues up(size_t(n), 0);
    // Only a strictly higher close counts as a rise. The last slot has nothing older to compare
    // with and keeps its 0, which is why the windows below stop short of it.
    for (qsizetype j = v; j <= n - 2; ++j)
        up[size_t(j)] = closeOf(series, j) > closeOf(series, j + 1) ? 1 : 0;
    for (qsizetype j = v; j <= n - a - 1; ++j) {
        double rises = 0;
        for (qsizetype w = j; w < j + a; ++w)
            rises += up[size_t(w)];
        d.pciPoints[size_t(j)] = rises * 100 / double(a);
    }
    auto mean = [](const ChartValues &line, qsizetype j, qsizetype period) {
        double sum = 0;
        for (qsizetype w = j; w < j + period; ++w)
            sum += line[size_t(w)];
        return sum / double(period);
    };
    if (b < 1)
        return d;
    for (qsizetype j = v; j <= n - a - b; ++j)
        d.pciPercentPoints[size_t(j)] = mean(d.pciPoints, j, b);
    if (c < 1)
        return d;
    for (qsizetype j = v; j <= n - a - b - c + 1; ++j)
        d.pciSlowPercentPoints[size_t(j)] = mean(d.pciPercentPoints, j, c);
    return d;
}

inline ChartValues rateDeviation(const ChartSlots &series, int start, int count, int value)
{
    ChartValues out = noValues(count);
    if (value < 1)
        return out;
    const qsizetype n = series.size();
    for (qsizetype e = firstBar(series, start); e < qsizetype(start) + count; ++e) {
        if (n < e + value)
            break;
        double sum = 0;
        for (qsizetype j = e; j < e + value; ++j)
            sum += closeOf(series, j);
        const double mean = sum / value;
        // This equals close over mean, 1.03 for a close of 103 and a mean of 100.
        out[size_t(e - start)] = ratio(closeOf(series, e) - mean, mean) + 1;
    }
    return out;
}

inline RVIData rvi(const ChartSlots &series, int offset)
{
    const qsizetype n = series.size();
    RVIData d;
    d.rviPoints = d.signalPoints = noValues(n);
    const qsizetype N = offset;
    if (N < 1)
        return d;
    ChartValues co = noValues(n), hl = noValues(n), num = noValues(n), den = noValues(n);
    // Runs from oldest to newest because each position reads the results already stored at x + 1
    // to x + 3.
    for (qsizetype x = n - 1; x >= 0; --x) {
        if (!series[x])
            continue;
        co[size_t(x)] = series[x]->close - series[x]->open;
        hl[size_t(x)] = series[x]->high - series[x]->low;
        if (x <= n - 4) {
            num[size_t(x)] = (co[size_t(x)] + 2 * co[size_t(x + 1)] + 2 * co[size_t(x + 2)] + co[size_t(x + 3)]) / 6;
            den[size_t(x)] = (hl[size_t(x)] + 2 * hl[size_t(x + 1)] + 2 * hl[size_t(x + 2)] + hl[size_t(x + 3)]) / 6;
        } else {
            num[size_t(x)] = 0;
            den[size_t(x)] = 0;
        }
        // The last window ends at n - 4, the oldest slot with a full weighted average, so the
        // zeros stored beyond it are never summed.
        if (x <= n - N - 3) {
            double sumNum = 0, sumDen = 0;
            for (qsizetype w = x; w < x + N; ++w) {
                sumNum += num[size_t(w)];
                sumDen += den[size_t(w)];
            }
            d.rviPoints[size_t(x)] = ratio(sumNum, sumDen);
        }
        if (x <= n - N - 6) {
            const ChartValues &r = d.rviPoints;
            d.signalPoints[size_t(x)] =
                (r[size_t(x)] + 2 * r[size_t(x + 1)] + 2 * r[size_t(x + 2)] + r[size_t(x + 3)]) / 6;
        }
    }
    return d;
}

} // namespace reference
