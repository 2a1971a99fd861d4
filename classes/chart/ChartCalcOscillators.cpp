// Oscillators: RSI, Williams %R, ultimate oscillator, stochastics, RCI,
// psychological line, rate of change and rate deviation.
#include "chart/ChartCalc.h"

#include "chart/ChartCalc_p.h"

using namespace chartcalc;

// Measures where the latest closes stand against recent prices, for series whose slot 0 is the
// newest and whose older slots follow at higher indices. A window at slot i reaches to i + period
// - 1, and the loops end where it would pass the oldest slot. calcWillam, calcROC and calcROD
// return count entries counted from start; the others return one entry per slot. calcStochastic
// and calcPCI build each line from the one before, so each further line begins closer to the
// newest slot, and a period below 1 ends the chain with the earlier lines kept.
ChartValues ChartCalc::calcRSI(const ChartSlots &series, int period)
{
    const qsizetype n = series.size();
    ChartValues out = noValues(n);
    const qsizetype p = period;
    // p changes need p + 1 closes, so a series of exactly p slots has no result.
    if (p < 1 || n <= p)
        return out;
    // The change at j, from the older slot j+1 to slot j: a fall is a loss
    // of its size, anything else a gain.
    auto change = [&](qsizetype j, double &gain, double &loss) {
        const double c = series[j]->close - series[j + 1]->close;
        gain = c < 0 ? 0 : c;
        loss = c < 0 ? -c : 0;
    };
    // The share of gains in all movement: 3 up and 1 down give 75. A window without movement gives
    // 100.
    auto value = [](double u, double dn) { return u + dn == 0 ? 100.0 : u / (u + dn) * 100; };
    // The oldest slot with p changes behind it. Its plain averages seed the smoothing; if it is
    // empty, the smoothing starts from 0 instead.
    const qsizetype k = n - p - 1;
    double up = 0, down = 0;
    if (series[k]) {
        for (qsizetype j = k; j < k + p; ++j) {
            if (!series[j] || !series[j + 1])
                continue;  // left out, but still counted in the divisor
            double gain, loss;
            change(j, gain, loss);
            up += gain;
            down += loss;
        }
        up /= double(p);
        down /= double(p);
        out[size_t(k)] = value(up, down);
    }
    for (qsizetype i = k - 1; i >= 0; --i) {
        // A change needs both neighbours. Across a gap the slot gets no value and both averages
        // are carried on unchanged.
        if (!series[i] || !series[i + 1])
            continue;
        double gain, loss;
        change(i, gain, loss);
        // Each new change weighs one part in p: with p = 14, an average gain of 1 and a new gain
        // of 2.4 become 15.4 / 14 = 1.1.
        up = (up * double(p - 1) + gain) / double(p);
        down = (down * double(p - 1) + loss) / double(p);
        out[size_t(i)] = value(up, down);
    }
    return out;
}

ChartValues ChartCalc::calcWillam(const ChartSlots &series, int period, int start, int count)
{
    ChartValues out = noValues(count);
    const qsizetype n = series.size();
    const qsizetype p = period;
    // No window fits: nothing to set aside room for (a period may come from
    // a damaged settings file).
    if (p < 1 || p > n)
        return out;
    // The two buffers are reused for each window and refilled completely, so nothing is left over
    // from the one before.
    ChartValues lows = noValues(p), highs = noValues(p);
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype e = qsizetype(start) + i;
        if (n < e + p)
            break;
        // Besides sparing empty slots, this puts a bar in entry 0 of both buffers, which
        // minOfArray and maxOfArray need since they start from that entry.
        if (!isBar(series, e))
            continue;
        for (qsizetype j = 0; j < p; ++j) {
            const ChartSlot &slot = series[e + j];
            lows[size_t(j)] = slot ? slot->low : kChartNoValue;
            highs[size_t(j)] = slot ? slot->high : kChartNoValue;
        }
        const double lowest = minOfArray(lows, int(p));
        const double highest = maxOfArray(highs, int(p));
        // A window whose high equals its low has no value.
        const double r = ratio((highest - series[e]->close) * 100, highest - lowest);
        // Turned round so that a close at the window's high gives 100 and one at its low 0: high
        // 110, low 100 and close 108 give 100 - 20 = 80.
        out[size_t(i)] = 100 - r;
    }
    return out;
}

ChartValues ChartCalc::calcUosi(const ChartSlots &series, int period1, int period2, int period3)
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
        // The oldest slot has no previous close, so its own low and high stand alone.
        if (i == n - 1) {
            bp[size_t(i)] = b.close - b.low;
            tr[size_t(i)] = b.high - b.low;
        } else {
            const double previousClose = closeOf(series, i + 1);
            // The previous close widens the bar's range to take in a gap between bars: high 106,
            // low 101, close 105 after a close of 100 give a pressure of 5 in a range of 6.
            const double trueLow = std::min(b.low, previousClose);
            bp[size_t(i)] = b.close - trueLow;
            tr[size_t(i)] = std::max(b.high, previousClose) - trueLow;
        }
    }
    // Buying pressure against true range over the window at k, cut at the
    // oldest slot; no value when the true range sums to 0.
    auto average = [&](qsizetype k, qsizetype p) {
        double sumBp = 0, sumTr = 0;
        for (qsizetype j = k; j < std::min(n, k + p); ++j) {
            sumBp += bp[size_t(j)];
            sumTr += tr[size_t(j)];
        }
        return ratio(sumBp, sumTr);
    };
    for (qsizetype k = e; k < n; ++k) {
        // period3 alone decides where the line ends; windows of the other two periods may be cut
        // short there if they are longer.
        if (k > n - period3)
            break;
        if (!series[k])
            continue;
        // The weights 4, 2 and 1 add up to 7: averages of 0.5, 0.6 and 0.3 give 3.5 / 7, shown as
        // 50.
        out[size_t(k)] = (4 * average(k, period1) + 2 * average(k, period2) + average(k, period3)) / 7 * 100;
    }
    return out;
}

StochasticData ChartCalc::calcStochastic(const ChartSlots &series, int kPeriod, int dPeriod, int sdPeriod)
{
    const qsizetype n = series.size();
    StochasticData d;
    setNoValues(n, {&d.kPoints, &d.dPoints, &d.sdPoints});
    const qsizetype pK = kPeriod, pD = dPeriod, pS = sdPeriod;
    const qsizetype e = firstBar(series);
    if (pK < 1)
        return d;
    // Numerator and range are kept apart because the second line divides their sums and doesn't
    // average the first line. Numerators 2 and 6 over ranges 4 and 8 give 50 and 75, but together
    // 8 / 12, about 66.7.
    ChartValues num = noValues(n), den = noValues(n);
    for (qsizetype j = e; j <= n - pK; ++j) {
        if (!series[j])
            continue;
        // Slot j is a bar, so both infinities are replaced within the window, and empty slots can
        // simply be skipped.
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
        // A window without any range gives 100 rather than a division by zero; the second line
        // follows the same rule.
        d.kPoints[size_t(j)] = den[size_t(j)] == 0 ? 100 : num[size_t(j)] * 100 / den[size_t(j)];
    }
    if (pD < 1)
        return d;
    // The last usable window ends at n - pK, the oldest slot with a numerator. With 20 slots and
    // periods 9, 3 and 3 the three lines reach back to slots 11, 9 and 7.
    for (qsizetype j = e; j <= n - pK - pD + 1; ++j) {
        double sumNum = 0, sumDen = 0;
        for (qsizetype w = j; w < j + pD; ++w) {
            sumNum += num[size_t(w)];
            sumDen += den[size_t(w)];
        }
        d.dPoints[size_t(j)] = sumDen == 0 ? 100 : sumNum * 100 / sumDen;
    }
    if (pS < 1)
        return d;
    for (qsizetype j = e; j <= n - pK - pD - pS + 2; ++j) {
        double sum = 0;
        for (qsizetype w = j; w < j + pS; ++w)
            sum += d.dPoints[size_t(w)];
        d.sdPoints[size_t(j)] = sum / double(pS);
    }
    return d;
}

ChartValues ChartCalc::calcRCI(const ChartSlots &series, int period)
{
    const qsizetype n = series.size();
    ChartValues out = noValues(n);
    const qsizetype p = period;
    // A window of one close has no rank correlation (the divisor p(p^2 - 1) is 0).
    if (p < 2)
        return out;
    const double divisor = double(p) * (double(p) * double(p) - 1);
    // Each slot compares every close of its window with every other, so the work grows with the
    // square of the period.
    for (qsizetype i = firstBar(series); i <= n - p; ++i) {
        double sum = 0;
        for (qsizetype j = i; j < i + p; ++j) {
            const double c = closeOf(series, j);
            // equal counts the close itself, hence the - 1 below: in 5, 5, 3 each 5 has the rank 1
            // + 0 + 1 / 2 = 1.5.
            int above = 0, equal = 0;
            for (qsizetype w = i; w < i + p; ++w) {
                const double other = closeOf(series, w);
                above += other > c;
                equal += other == c;
            }
            // Tied closes share the mean of their ranks.
            const double priceRank = 1 + above + (equal - 1) / 2.0;
            // Rank 1 is the newest date and the highest close, so a steady rise matches both
            // orders.
            const double dateRank = double(j - i + 1);
            sum += (priceRank - dateRank) * (priceRank - dateRank);
        }
        // Runs from 100 for a steady rise to -100 for a steady fall: with three falling closes the
        // squares are 4, 0 and 4, and 1 - 6 * 8 / 24 = -1.
        out[size_t(i)] = (1 - 6 * sum / divisor) * 100;
    }
    return out;
}

PCIData ChartCalc::calcPCI(const ChartSlots &series, int pciVal, int pciPerVal, int pciSlowPerVal)
{
    const qsizetype n = series.size();
    PCIData d;
    setNoValues(n, {&d.pciPoints, &d.pciPercentPoints, &d.pciSlowPercentPoints});
    const qsizetype a = pciVal, b = pciPerVal, c = pciSlowPerVal;
    const qsizetype v = firstBar(series);
    if (v == n || a < 1)
        return d;
    // An unchanged close is no rise. The oldest slot has nothing to compare with and keeps 0, but
    // the windows below stop before it.
    ChartValues up(size_t(n), 0);
    for (qsizetype j = v; j <= n - 2; ++j)
        up[size_t(j)] = closeOf(series, j) > closeOf(series, j + 1) ? 1 : 0;
    for (qsizetype j = v; j <= n - a - 1; ++j) {
        double rises = 0;
        for (qsizetype w = j; w < j + a; ++w)
            rises += up[size_t(w)];
        // The share of rises among a changes: 9 of 12 give 75.
        d.pciPoints[size_t(j)] = rises * 100 / double(a);
    }
    // The mean of `period` entries of a line from j.
    auto mean = [](const ChartValues &line, qsizetype j, qsizetype period) {
        double sum = 0;
        for (qsizetype w = j; w < j + period; ++w)
            sum += line[size_t(w)];
        return sum / double(period);
    };
    if (b < 1)
        return d;
    // The bound keeps the window on entries pciPoints really has, whose oldest is n - a - 1; the
    // slow line below is bounded by this one in the same way.
    for (qsizetype j = v; j <= n - a - b; ++j)
        d.pciPercentPoints[size_t(j)] = mean(d.pciPoints, j, b);
    if (c < 1)
        return d;
    for (qsizetype j = v; j <= n - a - b - c + 1; ++j)
        d.pciSlowPercentPoints[size_t(j)] = mean(d.pciPercentPoints, j, c);
    return d;
}

namespace {
// The frame of the rate of change and the rate deviation: entry i of slot
// start + i, from the first bar on, until a window passes the oldest slot.
template <class Entry>
ChartValues windowedFromFirstBar(const ChartSlots &series, int start, int count, int period, Entry entry)
{
    ChartValues out = noValues(count);
    if (period < 1)
        return out;
    const qsizetype n = series.size();
    for (qsizetype e = firstBar(series, start); e < qsizetype(start) + count; ++e) {
        // Once a window fails to fit, the older ones can't either. entry can therefore read slots
        // e to e + period - 1 without checks of its own.
        if (n < e + period)
            break;
        out[size_t(e - start)] = entry(e);
    }
    return out;
}
} // namespace

ChartValues ChartCalc::calcROC(const ChartSlots &series, int start, int count, int value)
{
    return windowedFromFirstBar(series, start, count, value, [&](qsizetype e) {
        // value counts both ends, so 10 compares slot e with e + 9. The result is a level around
        // 100, not a difference: a close of 110 against 100 gives 110.
        return ratio(closeOf(series, e), closeOf(series, e + value - 1)) * 100;
    });
}

ChartValues ChartCalc::calcROD(const ChartSlots &series, int start, int count, int value)
{
    return windowedFromFirstBar(series, start, count, value, [&](qsizetype e) {
        double sum = 0;
        for (qsizetype j = e; j < e + value; ++j)
            sum += closeOf(series, j);
        const double mean = sum / value;
        // The deviation from the mean is shifted by 1, so a close on the mean gives 1, and 105
        // against a mean of 100 gives 1.05. Unlike calcROC it isn't scaled to a percentage.
        return ratio(closeOf(series, e) - mean, mean) + 1;
    });
}
