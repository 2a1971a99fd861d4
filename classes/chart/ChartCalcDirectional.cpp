// Multi-stage indicators: DMI, MACD and RVI.
#include "chart/ChartCalc.h"

#include "chart/ChartCalc_p.h"

using namespace chartcalc;

// Computes indicators that feed one smoothed line into the next, with slot 0 the newest and each
// stage working from the oldest slot towards it. calcDMI prepares the raw moves and passes them
// through the calcDMI helpers in a fixed order: averages, directional lines, their difference, its
// average, and the mean of two such averages. The helpers write into lines the caller has already
// sized and filled with "no value", and return early without touching them when a period doesn't
// fit. calcMACD and calcRVI do their stages within a single pass over the slots.
DMIData ChartCalc::calcDMI(const ChartSlots &series, int trValue, int pdiValue, int mdiValue, int adxValue,
                           int adxrValue)
{
    const qsizetype n = series.size();
    const int count = int(n);
    ChartValues tr = noValues(n), pdm = noValues(n), mdm = noValues(n);
    // The oldest slot has no older neighbour to compare with, so it stays without a value;
    // calcDMIMA counts on that when it places its seed.
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (!series[i] || !series[i + 1])
            continue;
        const CandleData &now = *series[i];
        const CandleData &before = *series[i + 1];
        tr[size_t(i)] = std::max({now.high - now.low, now.high - before.close, before.close - now.low});
        // Just the larger of the two moves counts, and equal moves count for neither. High 110 and
        // low 98 after high 105 and low 100 give up 5 and down 2, so pdm is 5 and mdm 0.
        const double up = now.high - before.high;
        const double down = before.low - now.low;
        pdm[size_t(i)] = (up > down && up > 0) ? up : 0;
        mdm[size_t(i)] = (down > up && down > 0) ? down : 0;
    }
    // All three averages must exist before calcDMIDI runs, and each later call reads the line
    // written by the one before it, so the calls can't be reordered.
    ChartValues trMa = noValues(n), pdmMa = noValues(n), mdmMa = noValues(n);
    calcDMIMA(tr, trMa, trValue, count);
    calcDMIMA(pdm, pdmMa, pdiValue, count);
    calcDMIMA(mdm, mdmMa, mdiValue, count);
    DMIData d;
    setNoValues(n, {&d.pdiPoints, &d.mdiPoints, &d.adxPoints, &d.adxrPoints});
    calcDMIDI(trMa, pdmMa, mdmMa, d.pdiPoints, d.mdiPoints, count);
    ChartValues dx = noValues(n);
    calcDMIDX(d.pdiPoints, d.mdiPoints, dx, count);
    calcDMIADX(dx, adxValue, d.adxPoints, count);
    calcDMIADXR(d.adxPoints, adxrValue, d.adxrPoints, count);
    return d;
}

void ChartCalc::calcDMIMA(const ChartValues &inValue, ChartValues &outMaValue, int it, int count)
{
    const qsizetype n = std::min<qsizetype>({count, qsizetype(inValue.size()), qsizetype(outMaValue.size())});
    const qsizetype p = it;
    // The seed needs p inputs besides the oldest slot, so p must stay below n; this also keeps n -
    // p - 1 from going negative.
    if (p < 1 || p >= n)
        return;
    // Seeded with the mean of the p oldest defined inputs (the oldest slot
    // has none), then Wilder's average; a NaN input carries to every newer one.
    double sum = 0;
    // With n = 10 and p = 3 the seed is the mean of entries 6, 7 and 8 and lands in entry 6.
    for (qsizetype j = n - p - 1; j <= n - 2; ++j)
        sum += inValue[size_t(j)];
    outMaValue[size_t(n - p - 1)] = sum / double(p);
    // The previous average weighs p - 1 parts and the new input one: with p = 3, an average of 4
    // and an input of 7 give (8 + 7) / 3 = 5.
    for (qsizetype k = n - p - 2; k >= 0; --k)
        outMaValue[size_t(k)] = (outMaValue[size_t(k + 1)] * double(p - 1) + inValue[size_t(k)]) / double(p);
}

void ChartCalc::calcDMIDI(const ChartValues &trMaValue, const ChartValues &pdmMaValue, const ChartValues &mdmMaValue,
                          ChartValues &outPdiDmi, ChartValues &outMdiDmi, int count)
{
    const qsizetype n = std::min<qsizetype>({count, qsizetype(trMaValue.size()), qsizetype(pdmMaValue.size()),
                                             qsizetype(mdmMaValue.size()), qsizetype(outPdiDmi.size()),
                                             qsizetype(outMdiDmi.size())});
    auto di = [](double trMa, double dmMa) {
        if (!hasChartValue(trMa) || !hasChartValue(dmMa))
            return kChartNoValue;
        // An average range of 0 means prices didn't move, and gives 0 instead of a division by
        // zero. Otherwise the move is a percentage of the range: 3 of 12 gives 25.
        return trMa > 0 ? dmMa / trMa * 100 : 0.0;
    };
    for (qsizetype i = 0; i < n; ++i) {
        outPdiDmi[size_t(i)] = di(trMaValue[size_t(i)], pdmMaValue[size_t(i)]);
        outMdiDmi[size_t(i)] = di(trMaValue[size_t(i)], mdmMaValue[size_t(i)]);
    }
}

void ChartCalc::calcDMIDX(const ChartValues &pdiDmi, const ChartValues &mdiDmi, ChartValues &outDxValue, int count)
{
    const qsizetype n = std::min<qsizetype>(
        {count, qsizetype(pdiDmi.size()), qsizetype(mdiDmi.size()), qsizetype(outDxValue.size())});
    for (qsizetype i = 0; i < n; ++i) {
        const double plus = pdiDmi[size_t(i)], minus = mdiDmi[size_t(i)];
        // Directional lines of 25 and 15 give 10 / 40 * 100 = 25. When both are 0 the result is 0,
        // which keeps the division defined.
        if (!hasChartValue(plus) || !hasChartValue(minus))
            outDxValue[size_t(i)] = kChartNoValue;
        else
            outDxValue[size_t(i)] = plus + minus == 0 ? 0 : std::abs(plus - minus) / (plus + minus) * 100;
    }
}

void ChartCalc::calcDMIADX(const ChartValues &dxValue, int adx, ChartValues &outAdxDmi, int count)
{
    const qsizetype n = std::min<qsizetype>({count, qsizetype(dxValue.size()), qsizetype(outAdxDmi.size())});
    const qsizetype q = adx;
    if (q < 1 || q >= n)
        return;
    // m becomes the oldest entry with a value, since the earlier averages leave the old end empty.
    // With 30 slots and periods of 14, DX begins at entry 15, so an adx of 14 puts the seed at
    // entry 2.
    qsizetype m = n - 1;
    while (m >= 0 && !hasChartValue(dxValue[size_t(m)]))
        --m;
    // Fewer than q entries from m to the newest can't fill the seed window.
    if (m < 0 || m - q + 1 < 0)
        return;
    double sum = 0;
    for (qsizetype j = m - q + 1; j <= m; ++j)
        sum += dxValue[size_t(j)];
    outAdxDmi[size_t(m - q + 1)] = sum / double(q);
    // The same weighting as in calcDMIMA, so a DX entry without a value also leaves the newer ones
    // without.
    for (qsizetype k = m - q; k >= 0; --k)
        outAdxDmi[size_t(k)] = (outAdxDmi[size_t(k + 1)] * double(q - 1) + dxValue[size_t(k)]) / double(q);
}

void ChartCalc::calcDMIADXR(const ChartValues &adxValue, double adxr, ChartValues &outAdxrDmi, int count)
{
    const qsizetype n = std::min<qsizetype>({count, qsizetype(adxValue.size()), qsizetype(outAdxrDmi.size())});
    // The negated comparison refuses NaN too, and the upper bound is checked before adxr is cut to
    // an integer.
    if (!(adxr >= 1) || adxr >= double(n))
        return;
    const qsizetype r = qsizetype(adxr);
    qsizetype m = n - 1;
    while (m >= 0 && !hasChartValue(adxValue[size_t(m)]))
        --m;
    // Averages the entry with the one r slots older. Where that older entry lies between m and the
    // end it has no value, and neither has the sum: with m = 20 and r = 14 the newest seven
    // entries, 0 to 6, get a figure.
    for (qsizetype k = 0; k <= m; ++k)
        outAdxrDmi[size_t(k)] = k + r > n - 1 ? kChartNoValue : (adxValue[size_t(k)] + adxValue[size_t(k + r)]) * 0.5;
}

MACDData ChartCalc::calcMACD(const ChartSlots &series, int shortEMA, int signal, int longEMA)
{
    const qsizetype n = series.size();
    MACDData d;
    setNoValues(n, {&d.mMacdVal, &d.mSignalVal, &d.mSeperationVal});
    const qsizetype s = shortEMA, l = longEMA, g = signal;
    if (s < 1 || l < 1)
        return d;
    // One exponential average carried from visit to visit, oldest slot first.
    struct Ema
    {
        qsizetype period;
        double value = kChartNoValue;
        void visit(const ChartSlots &series, qsizetype j, qsizetype x)
        {
            // j counts slots from the oldest, empty ones included, so the first period - 1 slots
            // only fill the window.
            if (j < period - 1)
                return;
            if (j == period - 1) {
                double sum = 0;
                int bars = 0;
                for (qsizetype w = x; w < std::min(series.size(), x + period); ++w) {
                    if (series[w]) {
                        sum += series[w]->close;
                        ++bars;
                    }
                }
                value = ratio(sum, bars);
                return;
            }
            // An exponential average with weight 2 / (period + 1): period 3, average 10 and close
            // 14 give (28 + 20) / 4 = 12. It isn't called for an empty slot, so the average passes
            // over a gap unchanged.
            value = (2 * series[x]->close + double(period - 1) * value) / double(period + 1);
        }
    };
    Ema shortAverage{s}, longAverage{l};
    // The difference first exists at visit max(s, l) - 1, and the signal needs g of them. For 12,
    // 26 and 9 that is visit 25, and 9 + 26 - 2 = 33 closes the ninth.
    const qsizetype signalStart = g + std::max(s, l) - 2;
    for (qsizetype j = 0; j < n; ++j) {
        const qsizetype x = n - 1 - j;
        if (!series[x])
            continue;
        shortAverage.visit(series, j, x);
        longAverage.visit(series, j, x);
        const double difference = (shortAverage.value - longAverage.value) * 100;  // NaN when either is
        d.mMacdVal[size_t(x)] = difference;
        if (g < 1 || j < signalStart)
            continue;
        // The first signal is the mean of the g differences so far; the older ones are already
        // stored because the walk starts at the oldest slot.
        double sig;
        if (j == signalStart) {
            double sum = 0;
            int values = 0;
            for (qsizetype w = x; w < std::min(n, x + g); ++w) {
                if (hasChartValue(d.mMacdVal[size_t(w)])) {
                    sum += d.mMacdVal[size_t(w)];
                    ++values;
                }
            }
            sig = ratio(sum, values);
        } else {
            // The previous signal is read from the next older slot, which has none if that slot is
            // empty. A missing term then counts as 0 with the weights unchanged: for g = 9 and a
            // difference of 50, a previous signal of 40 gives 42, and no previous one gives 10.
            const double previous = x + 1 < n ? d.mSignalVal[size_t(x + 1)] : kChartNoValue;
            const bool hasMacd = hasChartValue(difference), hasPrevious = hasChartValue(previous);
            if (hasMacd && hasPrevious)
                sig = (2 * difference + double(g - 1) * previous) / double(g + 1);
            else if (hasMacd)
                sig = 2 * difference / double(g + 1);
            else if (hasPrevious)
                sig = double(g - 1) * previous / double(g + 1);
            else
                sig = kChartNoValue;
        }
        d.mSignalVal[size_t(x)] = sig;
        d.mSeperationVal[size_t(x)] = difference - sig;
    }
    return d;
}

RVIData ChartCalc::calcRVI(const ChartSlots &series, int offset)
{
    const qsizetype n = series.size();
    RVIData d;
    setNoValues(n, {&d.rviPoints, &d.signalPoints});
    const qsizetype N = offset;
    if (N < 1)
        return d;
    ChartValues co = noValues(n), hl = noValues(n), num = noValues(n), den = noValues(n);
    // Going from oldest to newest lets one pass do every stage, since each reads only its own and
    // older slots.
    for (qsizetype x = n - 1; x >= 0; --x) {
        if (!series[x])
            continue;
        co[size_t(x)] = series[x]->close - series[x]->open;
        hl[size_t(x)] = series[x]->high - series[x]->low;
        // Weights 1, 2, 2, 1 over four slots, divided by their sum: 1, 2, 3, 4 give 15 / 6 = 2.5.
        // The three oldest slots lack the older neighbours.
        if (x <= n - 4) {
            num[size_t(x)] = (co[size_t(x)] + 2 * co[size_t(x + 1)] + 2 * co[size_t(x + 2)] + co[size_t(x + 3)]) / 6;
            den[size_t(x)] = (hl[size_t(x)] + 2 * hl[size_t(x + 1)] + 2 * hl[size_t(x + 2)] + hl[size_t(x + 3)]) / 6;
        } else {
            num[size_t(x)] = 0;
            den[size_t(x)] = 0;
        }
        // The window ends at x + N - 1, at most n - 4, so the zeros set for the three oldest slots
        // never enter a sum. With n = 20 and N = 10 the oldest result is at 7.
        if (x <= n - N - 3) {
            double sumNum = 0, sumDen = 0;
            for (qsizetype w = x; w < x + N; ++w) {
                sumNum += num[size_t(w)];
                sumDen += den[size_t(w)];
            }
            d.rviPoints[size_t(x)] = ratio(sumNum, sumDen);
        }
        // Three slots further on than the line itself, because the signal reads that line up to x
        // + 3: in the same example it begins at 4 and reads 4 to 7.
        if (x <= n - N - 6) {
            const ChartValues &r = d.rviPoints;
            d.signalPoints[size_t(x)] =
                (r[size_t(x)] + 2 * r[size_t(x + 1)] + 2 * r[size_t(x + 2)] + r[size_t(x + 3)]) / 6;
        }
    }
    return d;
}
