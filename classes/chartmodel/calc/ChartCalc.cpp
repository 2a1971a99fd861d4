// Range scan, array utilities and the moving-average family.
#include "chartmodel/calc/ChartCalc.h"

#include <algorithm>
#include <type_traits>
#include <QLocale>
#include "chartmodel/calc/ChartCalcKernels.h"
#include "chartmodel/calc/ChartCalc_p.h"

using namespace chartcalc;

ChartSlots chartSlotsFromBars(const QList<CandleData> &bars, qsizetype emptyFront)
{
    ChartSlots out;
    out.reserve(std::max<qsizetype>(emptyFront, 0) + bars.size());
    for (qsizetype i = 0; i < emptyFront; ++i)
        out.append(std::nullopt);
    for (const CandleData &bar : bars)
        out.append(bar);
    return out;
}

ChartBarColumns ChartBarColumns::of(const ChartSlots &series)
{
    ChartBarColumns c;
    const size_t n = size_t(series.size());
    c.close.assign(n, kChartNoValue);
    c.high.assign(n, kChartNoValue);
    c.low.assign(n, kChartNoValue);
    c.bar.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        if (const ChartSlot &slot = series[qsizetype(i)]) {
            c.close[i] = slot->close;
            c.high[i] = slot->high;
            c.low[i] = slot->low;
            c.bar[i] = 1;
        }
    }
    return c;
}

ChartBarColumns ChartBarColumns::withEmptyFront(qsizetype count) const
{
    ChartBarColumns c;
    const size_t k = size_t(std::max<qsizetype>(count, 0));
    for (auto [to, from] : {std::pair{&c.close, &close}, {&c.high, &high}, {&c.low, &low}}) {
        to->assign(k, kChartNoValue);
        to->insert(to->end(), from->begin(), from->end());
    }
    c.bar.assign(k, 0);
    c.bar.insert(c.bar.end(), bar.begin(), bar.end());
    return c;
}

double truncateToDigits(double x, int d)
{
    return truncateToScale(x, std::pow(10.0, d));
}

// --- Range scan and array utilities -----------------------------------------

MinMax &ChartCalc::calcMinMaxFromMinMax(const ChartValues *values, MinMax &minMax, int start, int count)
{
    if (!values)
        return minMax;
    const qsizetype end = std::min<qsizetype>(qsizetype(values->size()), qsizetype(start) + count);
    // A window holds up to every bar of a series, read on each recalc: four
    // lanes keep the comparisons from waiting on one another. No value (NaN)
    // fails both comparisons and leaves a lane's ends as they were.
    const double *v = values->data();
    constexpr int kLanes = 4;
    double lo[kLanes], hi[kLanes];
    std::fill(lo, lo + kLanes, minMax.min);
    std::fill(hi, hi + kLanes, minMax.max);
    qsizetype i = std::max(start, 0);
    for (; i + kLanes <= end; i += kLanes)
        for (int k = 0; k < kLanes; ++k) {
            lo[k] = v[i + k] < lo[k] ? v[i + k] : lo[k];
            hi[k] = v[i + k] > hi[k] ? v[i + k] : hi[k];
        }
    for (; i < end; ++i) {
        lo[0] = v[i] < lo[0] ? v[i] : lo[0];
        hi[0] = v[i] > hi[0] ? v[i] : hi[0];
    }
    for (int k = 0; k < kLanes; ++k) {
        minMax.min = lo[k] < minMax.min ? lo[k] : minMax.min;
        minMax.max = hi[k] > minMax.max ? hi[k] : minMax.max;
    }
    const double maxd = std::numeric_limits<double>::max();
    if (minMax.min != maxd && minMax.max == -maxd)
        minMax.max = minMax.min;
    if (minMax.max != -maxd && minMax.min == maxd)
        minMax.min = minMax.max;
    return minMax;
}

std::optional<MinMax> ChartCalc::calcMinMax(const ChartValues *values, int start, int count)
{
    if (!values)
        return std::nullopt;
    MinMax minMax;
    calcMinMaxFromMinMax(values, minMax, start, count);
    return minMax;
}

namespace {
template <class Takes>
double extremeOfArray(const ChartValues &array, int count, Takes takes)
{
    if (array.empty())
        return kChartNoValue;
    double result = array[0];
    const qsizetype end = std::min<qsizetype>(qsizetype(array.size()), count);
    for (qsizetype i = 1; i < end; ++i) {
        const double v = array[size_t(i)];
        // A NaN entry 0 takes nothing: a comparison with NaN is false.
        if (hasChartValue(v) && takes(result, v))
            result = v;
    }
    return result;
}
} // namespace

double ChartCalc::minOfArray(const ChartValues &array, int count)
{
    return extremeOfArray(array, count, [](double cur, double v) { return v <= cur; });
}

double ChartCalc::maxOfArray(const ChartValues &array, int count)
{
    return extremeOfArray(array, count, [](double cur, double v) { return v >= cur; });
}

double ChartCalc::sumOfArray(const ChartValues &array, int count)
{
    double sum = 0;
    const qsizetype end = std::min<qsizetype>(qsizetype(array.size()), count);
    for (qsizetype i = 0; i < end; ++i)
        if (hasChartValue(array[size_t(i)]))
            sum += array[size_t(i)];
    return sum;
}

// --- Moving averages ----------------------------------------------------------

namespace {

template <class Series>
ChartWalk beginPeriodLine(const PeriodLineKernel &kernel, const Series &series, ChartValues &result,
                          PeriodLineKernel::State &state)
{
    const int period = kernel.period, start = kernel.start, count = kernel.count;
    result = noValues(count);
    const qsizetype n = series.size();
    if (period < 1)
        return {};
    const qsizetype first = std::max<qsizetype>(start, 0);
    state.last = std::min<qsizetype>(qsizetype(start) + count - 1, n - period);
    if (state.last < first)
        return {};
    state.oldest = state.last + period - 1;
    return {state.oldest, first};
}

} // namespace

ChartWalk PeriodLineKernel::begin(const ChartSlots &series, Result &result, State &state) const
{
    return beginPeriodLine(*this, series, result, state);
}

ChartWalk PeriodLineKernel::begin(const ChartBarColumns &series, Result &result, State &state) const
{
    return beginPeriodLine(*this, series, result, state);
}

void PeriodLineKernel::walk(const ChartSlots &s, Result &result, State &state, qsizetype from, qsizetype to) const
{
    walkOver(readerOf(s), result, state, from, to);
}

void PeriodLineKernel::walk(const ChartBarColumns &s, Result &result, State &state, qsizetype from, qsizetype to) const
{
    walkOver(readerOf(s), result, state, from, to);
}

template <class Reader>
void PeriodLineKernel::walkOver(const Reader &s, Result &result, State &state, qsizetype from, qsizetype to) const
{
    // Carried in locals, kept in registers.
    const qsizetype p = period, oldest = state.oldest, last = state.last, first = start;
    double sum = state.sum;
    qsizetype bars = state.bars, sinceSum = state.sinceSum;
    double *const means = result.data();
    // Slot k joins the window; once the window is full the slot p older
    // leaves it, read again (a walk from a kept state finds the older slots
    // as the walk that kept it left them), and every slot has an entry.
    const auto step = [&](qsizetype k, auto full) {
        if (s.bar(k)) {
            sum += s.close(k);
            ++bars;
        }
        if constexpr (full) {
            if (s.bar(k + p)) {
                sum -= s.close(k + p);
                --bars;
            }
        }
        // Summed afresh now and then, so that no rounding builds up, and at
        // every slot while the sum is not finite: a close that is not finite
        // is in the window, or has just left it.
        if (resumNow(sinceSum, p) || !std::isfinite(sum)) [[unlikely]] {
            sum = 0;
            for (qsizetype j = k; j < std::min(k + p, oldest + 1); ++j)
                if (s.bar(j))
                    sum += s.close(j);
        }
        if (!full && k > last)
            return;
        means[k - first] = s.bar(k) ? sum / double(bars) : kChartNoValue;
    };
    // The window is full from the slot p newer than the oldest on.
    const qsizetype lastFilling = std::max(to, oldest - p + 1);
    for (qsizetype k = from; k >= lastFilling; --k)
        step(k, std::false_type());
    for (qsizetype k = std::min(from, oldest - p); k >= to; --k)
        step(k, std::true_type());
    state.sum = sum;
    state.bars = bars;
    state.sinceSum = sinceSum;
}

ChartValues ChartCalc::calcPeriodLine(const ChartSlots &series, int period, int start, int count)
{
    return runKernel(PeriodLineKernel{period, start, count}, series);
}

ChartValues ChartCalc::calcPeriodLine(const ChartBarColumns &series, int period, int start, int count)
{
    return runKernel(PeriodLineKernel{period, start, count}, series);
}

ChartWalk EMAKernel::begin(const ChartSlots &series, Result &result, State &state) const
{
    const qsizetype n = series.size();
    result = noValues(n);
    const qsizetype f = firstBar(series);
    if (period < 1 || f == n || period + f > n)
        return {};
    double sum = 0;
    for (qsizetype j = n - period; j < n; ++j)
        sum += closeOf(series, j);
    state.previous = sum / period;
    result[size_t(n - period)] = state.previous;
    return {n - period - 1, f};
}

void EMAKernel::walk(const ChartSlots &s, Result &result, State &saved, qsizetype from, qsizetype to) const
{
    // Carried in a local, kept in registers.
    State state = std::move(saved);
    const double alpha = 2.0 / (period + 1.0);
    double previous = state.previous;
    for (qsizetype i = from; i >= to; --i) {
        if (!s[i]) {
            result[size_t(i)] = kChartNoValue; // the average carries over the gap
            continue;
        }
        previous = (s[i]->close - previous) * alpha + previous;
        result[size_t(i)] = previous;
    }
    state.previous = previous;
    saved = std::move(state);
}

ChartValues ChartCalc::calcEMA(const ChartSlots &series, int period, int, int)
{
    return runKernel(EMAKernel{period}, series);
}

ChartValues ChartCalc::calcGMMA(const ChartSlots &series, int period, int start, int count)
{
    return calcEMA(series, period, start, count);
}

namespace {

ChartValues *bollingerLine(BollingerData &d, int i)
{
    ChartValues *const lines[] = {&d.stdPoints,   &d.preA1Points, &d.preA2Points, &d.preB1Points,
                                  &d.preB2Points, &d.preC1Points, &d.preC2Points};
    return lines[i];
}

} // namespace

template <class Series>
ChartWalk BollingerKernel::beginOver(const Series &series, Result &result, State &state) const
{
    const qsizetype n = series.size();
    for (int i = 0; i < 7; ++i)
        *bollingerLine(result, i) = noValues(n);
    const qsizetype e = firstBar(series);
    if (period < 1 || e == n)
        return {};
    state.first = e;
    // With the cover the newest close stands in for the empty slots before
    // the first bar, down to the window whose newest slot is e - p + 2 (cut
    // at index 0); the two windows newer still hold it alone.
    const qsizetype newest = cover ? std::max<qsizetype>(e - period + 2, 0) : e;
    return {n - 1, std::min(newest, e)};
}

ChartWalk BollingerKernel::begin(const ChartSlots &series, Result &result, State &state) const
{
    return beginOver(series, result, state);
}

ChartWalk BollingerKernel::begin(const ChartBarColumns &series, Result &result, State &state) const
{
    return beginOver(series, result, state);
}

void BollingerKernel::walk(const ChartSlots &s, Result &d, State &saved, qsizetype from, qsizetype to) const
{
    walkOver(readerOf(s), d, nullptr, 0, saved, from, to);
}

void BollingerKernel::walk(const ChartBarColumns &s, Result &d, State &saved, qsizetype from, qsizetype to) const
{
    walkOver(readerOf(s), d, nullptr, 0, saved, from, to);
}

void BollingerKernel::walkWithLag(const ChartSlots &s, Result &d, ChartValues *lagging, qsizetype lag, State &saved,
                                  qsizetype from, qsizetype to) const
{
    walkOver(readerOf(s), d, lagging, lag, saved, from, to);
}

namespace {

// sum + x, the rounding of the addition added to `rounding` (the exact
// two-sum: no condition on the sizes).
inline void addKeepingRounding(double &sum, double &rounding, double x)
{
    const double t = sum + x;
    const double back = t - sum;
    rounding += (sum - (t - back)) + (x - back);
    sum = t;
}

} // namespace

template <class Reader>
void BollingerKernel::walkOver(const Reader &s, Result &d, ChartValues *lagging, qsizetype lag, State &saved,
                               qsizetype from, qsizetype to) const
{
    // Carried in a local, kept in registers.
    State state = saved;
    const qsizetype n = s.size();
    const qsizetype p = period;
    const qsizetype e = state.first;
    // A window of one close has no sample standard deviation (divisor p - 1):
    // the middle line only.
    const bool hasSigma = p > 1;
    double *const lines[7] = {d.stdPoints.data(),   d.preA1Points.data(), d.preA2Points.data(), d.preB1Points.data(),
                              d.preB2Points.data(), d.preC1Points.data(), d.preC2Points.data()};
    const auto put = [&](qsizetype i, double mean, double sigma) {
        lines[0][i] = mean;
        for (int b = 0; b < 3; ++b) {
            lines[1 + 2 * b][i] = hasSigma ? mean + factors[b] * sigma : kChartNoValue;
            lines[2 + 2 * b][i] = hasSigma ? mean - factors[b] * sigma : kChartNoValue;
        }
    };
    const auto closeAt = [&](qsizetype j) { return j < e ? state.newestClose : s.close(j); };
    // Multiplications where a division by p or p - 1 would be.
    const double perClose = 1.0 / double(p), perSample = hasSigma ? 1.0 / double(p - 1) : 0;
    // The window of slot k summed as its own: its closes, then the squared
    // distances from their mean.
    const auto sumWindow = [&](qsizetype k) {
        double sum = 0, rounding = 0;
        for (qsizetype j = k; j < k + p; ++j)
            addKeepingRounding(sum, rounding, closeAt(j));
        const double mean = (sum + rounding) * perClose;
        double squares = 0;
        for (qsizetype j = k; j < k + p; ++j)
            squares += (closeAt(j) - mean) * (closeAt(j) - mean);
        state.sum = sum;
        state.sumRounding = rounding;
        state.mean = mean;
        state.deviations = squares;
        state.moved = 0;
    };
    for (qsizetype k = from; k >= to; --k) {
        if (k == e) {
            state.newestClose = s.close(e);
            if (cover)
                for (qsizetype i = e - p; i <= e - p + 1; ++i)
                    if (i >= 0)
                        put(i, state.newestClose, 0);
        }
        // Slot k's close joins the window, the one p older leaves it.
        const double close = closeAt(k);
        if (lagging && k >= e && k + lag < n)
            (*lagging)[size_t(k + lag)] = close;
        const bool leaves = k + p < n;
        const double leaving = leaves ? closeAt(k + p) : 0;
        state.notFinite += (std::isfinite(close) ? 0 : 1) - (leaves && !std::isfinite(leaving) ? 1 : 0);
        if (k > n - p)
            continue; // the window is not full yet
        if (state.notFinite > 0) {
            // A close that is not finite: the window's own sums, as any sum
            // of it gives them.
            state.running = false;
            double sum = 0;
            for (qsizetype j = k; j < k + p; ++j)
                sum += closeAt(j);
            const double mean = sum / double(p);
            double squares = 0;
            if (hasSigma)
                for (qsizetype j = k; j < k + p; ++j)
                    squares += (closeAt(j) - mean) * (closeAt(j) - mean);
            put(k, mean, hasSigma ? std::sqrt(squares / double(p - 1)) : 0);
            continue;
        }
        if (!state.running || !leaves) {
            sumWindow(k);
            state.running = true;
        } else {
            // The sum moves by the joining close less the leaving one: that
            // difference and its rounding, then its addition and its.
            const double meanBefore = state.mean;
            double step = 0, stepRounding = 0;
            addKeepingRounding(step, stepRounding, close);
            addKeepingRounding(step, stepRounding, -leaving);
            addKeepingRounding(state.sum, state.sumRounding, step);
            state.sumRounding += stepRounding;
            state.mean = (state.sum + state.sumRounding) * perClose;
            const double change = step * ((close - state.mean) + (leaving - meanBefore));
            state.deviations += change;
            state.moved += std::abs(change);
            // The moves' rounding would show beside what is left of the
            // squares (and a window of equal closes keeps exactly none).
            if (state.moved > 1e3 * state.deviations) [[unlikely]]
                sumWindow(k);
        }
        put(k, state.mean, hasSigma ? std::sqrt(std::max(state.deviations, 0.0) * perSample) : 0);
    }
    saved = state;
}

BollingerData ChartCalc::calcBollinger(const ChartSlots &series, int stdPeriod, double preAPeriod, double preBPeriod,
                                       double preCPeriod, bool showCover)
{
    return runKernel(BollingerKernel{stdPeriod, {preAPeriod, preBPeriod, preCPeriod}, showCover}, series);
}

BollingerData ChartCalc::calcBollinger(const ChartBarColumns &series, int stdPeriod, double preAPeriod,
                                       double preBPeriod, double preCPeriod, bool showCover)
{
    return runKernel(BollingerKernel{stdPeriod, {preAPeriod, preBPeriod, preCPeriod}, showCover}, series);
}

ChartWalk SuperBollingerKernel::begin(const ChartSlots &series, Result &result, State &state) const
{
    result.bollingerLines = std::make_shared<BollingerData>();
    state.bandSteps = bands.begin(series, *result.bollingerLines, state.bands);
    const qsizetype n = series.size();
    result.arrIchikouLine = noValues(n);
    const qsizetype first = firstBar(series);
    if (first == n)
        return {};
    return {n - 1, first};
}

void SuperBollingerKernel::walk(const ChartSlots &s, Result &result, State &saved, qsizetype from, qsizetype to) const
{
    // The close drawn standardRange - 1 slots back in time: step k sets the
    // entry of the slot that lag older.
    ChartValues *lagging = standardRange >= 1 ? &result.arrIchikouLine : nullptr;
    const qsizetype lag = qsizetype(standardRange) - 1;
    // The bands walk the same slots (the first bar to the oldest slot).
    if (!saved.bandSteps.empty()) {
        bands.walkWithLag(s, *result.bollingerLines, lagging, lag, saved.bands, from, to);
        return;
    }
    for (qsizetype k = std::min(from, s.size() - 1 - lag); lagging && k >= to; --k)
        (*lagging)[size_t(k + lag)] = closeOf(s, k);
}

SuperBollingerData ChartCalc::calcSuperBollingerData(const ChartSlots &series, int tp, int standardRange)
{
    return runKernel(SuperBollingerKernel{BollingerKernel{tp, {1.0, 2.0, 3.0}, false}, standardRange}, series);
}

ChartWalk EnvelopeKernel::begin(const ChartSlots &series, Result &d, State &state) const
{
    setNoValues(count, {&d.stdPoints, &d.preAUpPoints, &d.preADownPoints, &d.preBUpPoints, &d.preBDownPoints});
    const qsizetype n = series.size();
    if (!(period >= 1) || period > double(n))
        return {};
    const qsizetype p = qsizetype(period);
    const qsizetype first = firstBar(series, start);
    state.last = std::min<qsizetype>(qsizetype(start) + count - 1, n - p);
    if (state.last < first)
        return {};
    state.oldest = state.last + p - 1;
    state.closes.reserve(p);
    return {state.oldest, first};
}

void EnvelopeKernel::walk(const ChartSlots &s, Result &d, State &saved, qsizetype from, qsizetype to) const
{
    // Carried in a local, kept in registers.
    State state = std::move(saved);
    const qsizetype p = qsizetype(period);
    for (qsizetype k = from; k >= to; --k) {
        state.take(s, k, p);
        if (k > state.last)
            continue;
        const double mean = state.mean(p);
        const size_t i = size_t(k - start);
        d.stdPoints[i] = mean;
        d.preAUpPoints[i] = mean + mean / 100 * percentA;
        d.preADownPoints[i] = mean - mean / 100 * percentA;
        d.preBUpPoints[i] = mean + mean / 100 * percentB;
        d.preBDownPoints[i] = mean - mean / 100 * percentB;
    }
    saved = std::move(state);
}

ENVELOPData ChartCalc::calcENVELOP(const ChartSlots &series, int start, int count, double envelopStd,
                                   double envelopPreA, double envelopPreB)
{
    return runKernel(EnvelopeKernel{start, count, envelopStd, envelopPreA, envelopPreB}, series);
}

QString ChartCalc::dateToString(const std::optional<QDateTime> &date, const QString &format)
{
    if (!date)
        return QStringLiteral("");
    return QLocale::system().toString(*date, format);
}
