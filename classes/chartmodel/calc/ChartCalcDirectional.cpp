// Multi-stage indicators: DMI, MACD and RVI.
#include "chartmodel/calc/ChartCalc.h"

#include "chartmodel/calc/ChartCalcKernels.h"
#include "chartmodel/calc/ChartCalc_p.h"

using namespace chartcalc;

namespace {

// The steps of DMI, shared by its stages and its one-pass walk.
double wilderStep(double previous, double input, double p)
{
    // Wilder's smoothing: the old average weighs p - 1 parts, the new input one. With p 14, an
    // average of 10 and an input of 24 give (130 + 24) / 14 = 11. A NaN on either side makes the
    // result NaN.
    return (previous * (p - 1) + input) / p;
}

// The averaged directional movement as a percentage of the averaged true range: 0.5 against 2
// gives 25. The averages may come from different periods, so the result is not bound to stay
// within 100.
double directionalIndex(double trMa, double dmMa)
{
    if (!hasChartValue(trMa) || !hasChartValue(dmMa))
        return kChartNoValue;
    // A market without any range gives 0, not NaN: a NaN would pass through the index into
    // Wilder's average and stay in every newer ADX.
    return trMa > 0 ? dmMa / trMa * 100 : 0.0;
}

// How one-sided the movement is, from 0 (both lines equal) to 100 (one of them 0): 30 against 10
// gives 20 / 40 * 100 = 50.
double directionalMovementIndex(double plus, double minus)
{
    if (!hasChartValue(plus) || !hasChartValue(minus))
        return kChartNoValue;
    // Two zero lines count as no direction; without the test this would be 0 / 0.
    return plus + minus == 0 ? 0 : std::abs(plus - minus) / (plus + minus) * 100;
}

// True range, +DM and -DM of slot i against the older slot; none when
// either is empty or i is the oldest slot.
struct Moves
{
    double tr = kChartNoValue, pdm = kChartNoValue, mdm = kChartNoValue;
};

Moves movesAt(const ChartSlots &s, qsizetype i)
{
    Moves m;
    // The bounds test comes first, since the oldest slot has no older neighbour to read. An early
    // return leaves all three moves NaN.
    if (i + 1 >= s.size() || !s[i] || !s[i + 1])
        return m;
    const CandleData &now = *s[i];
    const CandleData &before = *s[i + 1];
    // The close before takes part so that a gap counts as range: high 105, low 103 after a close
    // of 100 gives max(2, 5, -3) = 5.
    m.tr = std::max({now.high - now.low, now.high - before.close, before.close - now.low});
    const double up = now.high - before.high;
    const double down = before.low - now.low;
    // At most one of the two movements is above 0: only the larger counts, and equal ones cancel
    // out. A high raised by 3 with a low lowered by 1 gives 3 and 0.
    m.pdm = (up > down && up > 0) ? up : 0;
    m.mdm = (down > up && down > 0) ? down : 0;
    return m;
}

} // namespace

ChartWalk DMIKernel::begin(const ChartSlots &series, Result &d, State &state) const
{
    const qsizetype n = series.size();
    setNoValues(n, {&d.pdiPoints, &d.mdiPoints, &d.adxPoints, &d.adxrPoints});
    if (n == 0)
        return {};
    // An average needs more slots than its period (the oldest has no input).
    auto prepare = [n](Average &a, int period) {
        a.period = period;
        // The seed covers the period oldest moves: with 100 slots and period 14 it stands at slot
        // 85, the mean of slots 85 to 98. -1 marks an average that never gets a value.
        a.seedAt = period >= 1 && period < n ? n - period - 1 : -1;
    };
    prepare(state.tr, trValue);
    prepare(state.pdm, pdiValue);
    prepare(state.mdm, mdiValue);
    if (adxValue >= 1 && adxValue < n) {
        state.adx = adxValue;
        // A ring for the newest q DX values, a slot's place being its index modulo q. DX is not
        // part of the result, yet the ADX seed has to add up q of them.
        state.dx.assign(size_t(adxValue), kChartNoValue);
    }
    if (adxrValue >= 1 && adxrValue < n)
        state.adxr = adxrValue;
    return {n - 1, 0};
}

// Goes from the older slot from to the newer slot to, both included. ADXR reads the ADX of older
// slots out of d, so a walk that resumes needs those entries still in place.
void DMIKernel::walk(const ChartSlots &s, Result &d, State &saved, qsizetype from, qsizetype to) const
{
    // Carried in a local, kept in registers.
    State state = std::move(saved);
    const qsizetype n = s.size();
    // Advances one average by one slot and returns it; input picks which of the three moves feeds
    // it. As it changes the state, it must run exactly once per slot for each average.
    auto average = [&](Average &a, qsizetype k, const Moves &moves, double Moves::*input) {
        if (a.seedAt < 0 || k > a.seedAt) {
            a.value = kChartNoValue;
        } else if (k == a.seedAt) {
            double sum = 0;
            // The seed reads its moves from the series again, so none need to be kept while
            // walking up to it. Slot n - 1 is left out because it has no move.
            for (qsizetype j = k; j <= n - 2; ++j)
                sum += movesAt(s, j).*input;
            a.value = sum / double(a.period);
        } else {
            // A move without a value carries to every newer average.
            a.value = wilderStep(a.value, moves.*input, double(a.period));
        }
        return a.value;
    };
    for (qsizetype k = from; k >= to; --k) {
        const size_t at = size_t(k);
        const Moves moves = movesAt(s, k);
        // Taken once and used for both lines: a second call for the same slot would smooth the
        // same range in twice.
        const double trMa = average(state.tr, k, moves, &Moves::tr);
        d.pdiPoints[at] = directionalIndex(trMa, average(state.pdm, k, moves, &Moves::pdm));
        d.mdiPoints[at] = directionalIndex(trMa, average(state.mdm, k, moves, &Moves::mdm));
        const double dx = directionalMovementIndex(d.pdiPoints[at], d.mdiPoints[at]);
        if (state.adx > 0) {
            const qsizetype q = state.adx;
            // The first DX appears where all three averages have a value, so the slowest period
            // decides. The seed needs q values from there: a first DX at slot 85 with q 14 puts it
            // at slot 72.
            if (state.firstDX < 0 && hasChartValue(dx)) {
                state.firstDX = k;
                state.adxSeedAt = k - q + 1; // fewer DX values than the period: none
            }
            double adx = kChartNoValue;
            if (state.firstDX >= 0 && state.adxSeedAt >= 0 && k <= state.adxSeedAt + q - 1) {
                if (k >= state.adxSeedAt)
                    state.dx[size_t(k % q)] = dx;
                if (k == state.adxSeedAt) {
                    double sum = 0;
                    // The seed slot's own DX was stored just above, so the ring now holds the q
                    // successive slots from k to firstDX, each in a place of its own.
                    for (qsizetype j = k; j <= state.firstDX; ++j)
                        sum += state.dx[size_t(j % q)];
                    state.adxValue = sum / double(q);
                } else if (k < state.adxSeedAt) {
                    state.adxValue = wilderStep(state.adxValue, dx, double(q));
                }
                if (k <= state.adxSeedAt)
                    adx = state.adxValue;
            }
            d.adxPoints[at] = adx;
        }
        if (state.adxr > 0) {
            if (state.firstADX < 0 && hasChartValue(d.adxPoints[at]))
                state.firstADX = k;
            const qsizetype r = state.adxr;
            // The mean of this ADX and the one r slots older: 30 now and 20 then give 25. The
            // index test keeps the read inside the array; an older slot without ADX makes the
            // result NaN.
            d.adxrPoints[at] = state.firstADX >= 0 && k + r <= n - 1
                ? (d.adxPoints[at] + d.adxPoints[size_t(k + r)]) * 0.5
                : kChartNoValue;
        }
    }
    // Hands the state back for the next walk. Since it was moved out at the start, leaving the
    // function before this line would lose it.
    saved = std::move(state);
}

DMIData ChartCalc::calcDMI(const ChartSlots &series, int trValue, int pdiValue, int mdiValue, int adxValue,
                           int adxrValue)
{
    return runKernel(DMIKernel{trValue, pdiValue, mdiValue, adxValue, adxrValue}, series);
}

// Writes only the entries that get an average; the others, and all of them when the period does
// not fit, keep what the caller put there. Slot n - 1 is taken as the oldest, also when count is
// smaller than the arrays.
void ChartCalc::calcDMIMA(const ChartValues &inValue, ChartValues &outMaValue, int it, int count)
{
    const qsizetype n = std::min<qsizetype>({count, qsizetype(inValue.size()), qsizetype(outMaValue.size())});
    const qsizetype p = it;
    // Also returns for a count of 0 or less, before an index could become negative.
    if (p < 1 || p >= n)
        return;
    // Seeded with the mean of the p oldest defined inputs (the oldest slot
    // has none), then Wilder's average; a NaN input carries to every newer one.
    double sum = 0;
    for (qsizetype j = n - p - 1; j <= n - 2; ++j)
        sum += inValue[size_t(j)];
    outMaValue[size_t(n - p - 1)] = sum / double(p);
    // Runs from older to newer, because each step reads the average just written at k + 1.
    for (qsizetype k = n - p - 2; k >= 0; --k)
        outMaValue[size_t(k)] = wilderStep(outMaValue[size_t(k + 1)], inValue[size_t(k)], double(p));
}

void ChartCalc::calcDMIDI(const ChartValues &trMaValue, const ChartValues &pdmMaValue, const ChartValues &mdmMaValue,
                          ChartValues &outPdiDmi, ChartValues &outMdiDmi, int count)
{
    const qsizetype n =
        std::min<qsizetype>({count, qsizetype(trMaValue.size()), qsizetype(pdmMaValue.size()),
                             qsizetype(mdmMaValue.size()), qsizetype(outPdiDmi.size()), qsizetype(outMdiDmi.size())});
    for (qsizetype i = 0; i < n; ++i) {
        outPdiDmi[size_t(i)] = directionalIndex(trMaValue[size_t(i)], pdmMaValue[size_t(i)]);
        outMdiDmi[size_t(i)] = directionalIndex(trMaValue[size_t(i)], mdmMaValue[size_t(i)]);
    }
}

void ChartCalc::calcDMIDX(const ChartValues &pdiDmi, const ChartValues &mdiDmi, ChartValues &outDxValue, int count)
{
    const qsizetype n =
        std::min<qsizetype>({count, qsizetype(pdiDmi.size()), qsizetype(mdiDmi.size()), qsizetype(outDxValue.size())});
    for (qsizetype i = 0; i < n; ++i)
        outDxValue[size_t(i)] = directionalMovementIndex(pdiDmi[size_t(i)], mdiDmi[size_t(i)]);
}

void ChartCalc::calcDMIADX(const ChartValues &dxValue, int adx, ChartValues &outAdxDmi, int count)
{
    const qsizetype n = std::min<qsizetype>({count, qsizetype(dxValue.size()), qsizetype(outAdxDmi.size())});
    const qsizetype q = adx;
    if (q < 1 || q >= n)
        return;
    // Skips the older entries that have no DX yet; m ends on the oldest one with a value, the
    // start of the seed window. The q values from there must fit, or nothing is written.
    qsizetype m = n - 1;
    while (m >= 0 && !hasChartValue(dxValue[size_t(m)]))
        --m;
    if (m < 0 || m - q + 1 < 0)
        return;
    double sum = 0;
    for (qsizetype j = m - q + 1; j <= m; ++j)
        sum += dxValue[size_t(j)];
    outAdxDmi[size_t(m - q + 1)] = sum / double(q);
    for (qsizetype k = m - q; k >= 0; --k)
        outAdxDmi[size_t(k)] = wilderStep(outAdxDmi[size_t(k + 1)], dxValue[size_t(k)], double(q));
}

void ChartCalc::calcDMIADXR(const ChartValues &adxValue, double adxr, ChartValues &outAdxrDmi, int count)
{
    const qsizetype n = std::min<qsizetype>({count, qsizetype(adxValue.size()), qsizetype(outAdxrDmi.size())});
    // Written as a negation so that a NaN period is turned away too. What passes lies from 1 to
    // below n, so the conversion that follows is in range; it drops the fraction, 14.7 becoming
    // 14.
    if (!(adxr >= 1) || adxr >= double(n))
        return;
    const qsizetype r = qsizetype(adxr);
    qsizetype m = n - 1;
    while (m >= 0 && !hasChartValue(adxValue[size_t(m)]))
        --m;
    for (qsizetype k = 0; k <= m; ++k)
        outAdxrDmi[size_t(k)] = k + r > n - 1 ? kChartNoValue : (adxValue[size_t(k)] + adxValue[size_t(k + r)]) * 0.5;
}

ChartWalk MACDKernel::begin(const ChartSlots &series, Result &d, State &) const
{
    const qsizetype n = series.size();
    setNoValues(n, {&d.mMacdVal, &d.mSignalVal, &d.mSeperationVal});
    // The signal period is not tested here: below 1 it costs only the signal and the histogram,
    // while the MACD line is still computed.
    if (shortEMA < 1 || longEMA < 1 || n == 0)
        return {};
    return {n - 1, 0};
}

void MACDKernel::walk(const ChartSlots &series, Result &d, State &saved, qsizetype from, qsizetype to) const
{
    // Carried in a local, kept in registers.
    State state = std::move(saved);
    const qsizetype n = series.size();
    const qsizetype s = shortEMA, l = longEMA, g = signal;
    // One exponential average carried from visit to visit, oldest slot first
    // (visit j is slot n - 1 - j, empty slots counted).
    auto visit = [&](double &value, qsizetype period, qsizetype j, qsizetype x) {
        if (j < period - 1)
            return;
        if (j == period - 1) {
            double sum = 0;
            int bars = 0;
            for (qsizetype w = x; w < std::min(n, x + period); ++w) {
                if (series[w]) {
                    sum += series[w]->close;
                    ++bars;
                }
            }
            value = ratio(sum, bars);
            return;
        }
        value = (2 * series[x]->close + double(period - 1) * value) / double(period + 1);
    };
    // The visit at which g MACD values exist: with 12, 26 and 9 the first MACD comes at visit 25
    // and the signal starts at 33, the ninth value.
    const qsizetype signalStart = g + std::max(s, l) - 2;
    for (qsizetype x = from; x >= to; --x) {
        const size_t at = size_t(x);
        const qsizetype j = n - 1 - x;
        d.mSignalVal[at] = d.mSeperationVal[at] = kChartNoValue;
        // Must come before the averages are advanced, which read the bar's close. They keep their
        // values over an empty slot.
        if (!series[x]) {
            d.mMacdVal[at] = kChartNoValue;
            continue;
        }
        visit(state.shortAverage, s, j, x);
        visit(state.longAverage, l, j, x);
        const double difference = (state.shortAverage - state.longAverage) * 100; // NaN when either is
        d.mMacdVal[at] = difference;
        if (g < 1 || j < signalStart)
            continue;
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
            // The previous signal comes from the result, not from the state, so a resumed walk
            // depends on the entry one slot older.
            const double previous = x + 1 < n ? d.mSignalVal[at + 1] : kChartNoValue;
            const bool hasMacd = hasChartValue(difference), hasPrevious = hasChartValue(previous);
            // A missing side leaves the sum but not the divisor, so it acts as 0: with g 9, a MACD
            // of 5 and no previous signal give 10 / 10 = 1.
            if (hasMacd && hasPrevious)
                sig = (2 * difference + double(g - 1) * previous) / double(g + 1);
            else if (hasMacd)
                sig = 2 * difference / double(g + 1);
            else if (hasPrevious)
                sig = double(g - 1) * previous / double(g + 1);
            else
                sig = kChartNoValue;
        }
        d.mSignalVal[at] = sig;
        d.mSeperationVal[at] = difference - sig;
    }
    saved = std::move(state);
}

MACDData ChartCalc::calcMACD(const ChartSlots &series, int shortEMA, int signal, int longEMA)
{
    return runKernel(MACDKernel{shortEMA, signal, longEMA}, series);
}

namespace {

// The weighted sums of close - open (num) and high - low (den) of slot x and
// the three older ones; 0 for the three oldest slots, none for an empty one.
double rviSumAt(const ChartSlots &s, qsizetype x, bool range)
{
    if (!s[x])
        return kChartNoValue;
    if (x > s.size() - 4)
        return 0;
    auto of = [&](qsizetype j) {
        if (!s[j])
            return kChartNoValue;
        return range ? s[j]->high - s[j]->low : s[j]->close - s[j]->open;
    };
    // Symmetric weights 1, 2, 2, 1 over their sum 6: the values 1, 2, 3, 4 give 15 / 6 = 2.5. One
    // empty slot among the four makes the sum NaN.
    return (of(x) + 2 * of(x + 1) + 2 * of(x + 2) + of(x + 3)) / 6;
}

} // namespace

ChartWalk RVIKernel::begin(const ChartSlots &series, Result &d, State &state) const
{
    const qsizetype n = series.size();
    setNoValues(n, {&d.rviPoints, &d.signalPoints});
    // Room for the window only when some window fits.
    if (offset < 1 || n - offset - 3 < 0)
        return {};
    state.sums.reserve(offset);
    return {n - 1, 0};
}

void RVIKernel::walk(const ChartSlots &s, Result &d, State &saved, qsizetype from, qsizetype to) const
{
    // Carried in a local, kept in registers.
    State state = std::move(saved);
    const qsizetype n = s.size();
    const qsizetype N = offset;
    for (qsizetype x = from; x >= to; --x) {
        // The sums of slot x join the window, those of slot x + N leave it
        // (it held the same place of the ring).
        state.sums.moveTo(x);
        const double num = rviSumAt(s, x, false), den = rviSumAt(s, x, true);
        // The leaving sums must be read and removed before the new pair is stored, which
        // overwrites their place. While x + N is past the oldest slot the window is still filling
        // and nothing leaves.
        if (x + N < n) {
            const auto &[oldNum, oldDen] = state.sums.at(N);
            state.num.remove(oldNum);
            state.den.remove(oldDen);
        }
        state.sums.at(0) = {num, den};
        state.num.add(num);
        state.den.add(den);
        const qsizetype end = std::min(x + N, n);
        // Rebuilds both totals from the ring, dropping the rounding that adding and removing left
        // in them. It comes after the new pair is stored, so slot x is included; end cuts a window
        // that is not yet full.
        if (resumNow(state.sinceSum, N)) {
            state.num.reset(0);
            state.den.reset();
            for (qsizetype w = x; w < end; ++w) {
                state.num.add(state.sums.at(w - x).first);
                state.den.add(state.sums.at(w - x).second);
            }
        }
        const size_t at = size_t(x);
        d.rviPoints[at] = d.signalPoints[at] = kChartNoValue;
        // Skipped only after the window has moved on, so that ring and totals stay in step with x.
        if (!s[x])
            continue;
        if (x <= n - N - 3) {
            // Running totals are used only when both report themselves sure; otherwise the
            // window's N pairs are added up afresh.
            if (state.num.sure() && state.den.sure()) {
                d.rviPoints[at] = ratio(state.num.total(0), state.den.total());
            } else {
                double sumNum = 0, sumDen = 0;
                for (qsizetype w = x; w < x + N; ++w) {
                    sumNum += state.sums.at(w - x).first;
                    sumDen += state.sums.at(w - x).second;
                }
                d.rviPoints[at] = ratio(sumNum, sumDen);
            }
        }
        // The signal weighs four RVI values, this one and three older, so it starts three slots
        // after the first: at slot 84 when the RVI starts at 87. One of them without a value
        // leaves no signal.
        if (x <= n - N - 6) {
            const ChartValues &r = d.rviPoints;
            d.signalPoints[at] = (r[at] + 2 * r[at + 1] + 2 * r[at + 2] + r[at + 3]) / 6;
        }
    }
    saved = std::move(state);
}

RVIData ChartCalc::calcRVI(const ChartSlots &series, int offset)
{
    return runKernel(RVIKernel{offset}, series);
}
