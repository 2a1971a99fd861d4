// Range scan, array utilities and the moving-average family.
#include "chart/ChartCalc.h"

#include <QLocale>
#include "chart/ChartCalc_p.h"

using namespace chartcalc;

// Turns price bars into the figures of chart lines, over slots in which index 0 is the newest and
// a slot may be empty. An average at slot i is therefore built from i and the higher, older
// indices. The lines start filled with "no value" and keep it where a full window would pass the
// oldest slot. Some methods return one entry per slot of the series, while calcPeriodLine and
// calcENVELOP return count entries, entry i standing for slot start + i. Nothing is remembered
// between calls.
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

double truncateToDigits(double x, int d)
{
    // The 1e-7 lifts a product that binary rounding left just under a whole number: 1.15 * 100
    // comes out slightly below 115 and would otherwise be cut to 1.14. floor goes towards minus
    // infinity, so -1.234 at two digits gives -1.24.
    const double scale = std::pow(10.0, d);
    return std::floor(x * scale + 1e-7) / scale;
}

// --- Range scan and array utilities -----------------------------------------

MinMax &ChartCalc::calcMinMaxFromMinMax(const ChartValues *values, MinMax &minMax, int start, int count)
{
    // The caller's range is widened in place, so several lines can be scanned one after another
    // into the same MinMax. Without a line it comes back as it was.
    if (!values)
        return minMax;
    // end is worked out from start before start is raised to 0, so a negative start shortens the
    // scan: start -2 with count 5 reads entries 0 to 2.
    const qsizetype end = std::min<qsizetype>(qsizetype(values->size()), qsizetype(start) + count);
    for (qsizetype i = std::max(start, 0); i < end; ++i) {
        const double v = (*values)[size_t(i)];
        if (!hasChartValue(v))
            continue;
        if (v < minMax.min)
            minMax.min = v;
        if (v > minMax.max)
            minMax.max = v;
    }
    // The largest double and its negative mark a side nothing has set yet. When just one side is
    // set it is copied to the other, so a range handed in with min 5 and max unset leaves as 5 to
    // 5. With neither set, both marks stay for the caller to recognise.
    const double maxd = std::numeric_limits<double>::max();
    if (minMax.min != maxd && minMax.max == -maxd)
        minMax.max = minMax.min;
    if (minMax.max != -maxd && minMax.min == maxd)
        minMax.min = minMax.max;
    return minMax;
}

std::optional<MinMax> ChartCalc::calcMinMax(const ChartValues *values, int start, int count)
{
    // Only a null line gives nullopt. A line without a usable value gives the starting MinMax
    // unchanged.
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
    // Entry 0 is the starting result whatever count says, so a count of 0 still gives array[0].
    // Callers that want an extreme past gaps need a value in entry 0.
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
    // Entries without a value are left out, so an array holding none sums to 0, not to "no value".
    double sum = 0;
    const qsizetype end = std::min<qsizetype>(qsizetype(array.size()), count);
    for (qsizetype i = 0; i < end; ++i)
        if (hasChartValue(array[size_t(i)]))
            sum += array[size_t(i)];
    return sum;
}

// --- Moving averages ----------------------------------------------------------

ChartValues ChartCalc::calcPeriodLine(const ChartSlots &series, int period, int start, int count)
{
    ChartValues out = noValues(count);
    if (period < 1)
        return out;
    const qsizetype n = series.size();
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype at = start + i;
        // The window end only moves to older slots as i grows, so the first window that doesn't
        // fit ends the whole loop.
        if (n < at + period)
            break;
        if (!isBar(series, at))
            continue;
        // Empty slots inside the window are left out of the divisor too: closes 10, empty, 14 with
        // period 3 give 24 / 2 = 12.
        double sum = 0;
        int bars = 0;
        for (qsizetype j = at; j < at + period; ++j) {
            if (series[j]) {
                sum += series[j]->close;
                ++bars;
            }
        }
        out[size_t(i)] = sum / bars;  // slot `at` is a bar: bars >= 1
    }
    return out;
}

ChartValues ChartCalc::calcEMA(const ChartSlots &series, int period, int, int)
{
    const qsizetype n = series.size();
    ChartValues out = noValues(n);
    const qsizetype f = firstBar(series);
    // Past this check n - period is at or behind the newest bar, so the seed below has a full
    // window and a valid index.
    if (period < 1 || f == n || period + f > n)
        return out;
    // The seed is the plain mean of the period oldest slots; the loop after it then walks towards
    // the newest. start and count play no part, and the result covers the whole series.
    double sum = 0;
    for (qsizetype j = n - period; j < n; ++j)
        sum += closeOf(series, j);
    double previous = sum / period;
    out[size_t(n - period)] = previous;
    // With period 3 alpha is 0.5, so an average of 10 followed by a close of 14 moves to 12.
    const double alpha = 2.0 / (period + 1.0);
    for (qsizetype i = n - period - 1; i >= f; --i) {
        if (!series[i])
            continue;  // no value; the average carries over the gap
        previous = (series[i]->close - previous) * alpha + previous;
        out[size_t(i)] = previous;
    }
    return out;
}

ChartValues ChartCalc::calcGMMA(const ChartSlots &series, int period, int start, int count)
{
    // The result has one entry per slot of the series, not count entries, because calcEMA ignores
    // start and count.
    return calcEMA(series, period, start, count);
}

BollingerData ChartCalc::calcBollinger(const ChartSlots &series, int stdPeriod, double preAPeriod, double preBPeriod,
                                       double preCPeriod, bool showCover)
{
    const qsizetype n = series.size();
    BollingerData d;
    ChartValues *const lines[] = {&d.stdPoints,   &d.preA1Points, &d.preA2Points, &d.preB1Points,
                                  &d.preB2Points, &d.preC1Points, &d.preC2Points};
    for (ChartValues *line : lines)
        *line = noValues(n);
    const qsizetype p = stdPeriod;
    const qsizetype e = firstBar(series);
    if (p < 1 || e == n)
        return d;
    // A window of one close has no sample standard deviation (divisor p - 1):
    // the middle line only.
    const bool hasSigma = p > 1;
    const double k[] = {preAPeriod, preBPeriod, preCPeriod};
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
        // The newest close stands in for the empty slots before the first
        // bar; the two newest windows hold it alone. A series with fewer
        // empty slots than the period is cut at index 0.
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
        // Sample deviation, divided by p - 1: closes 1, 2, 3 have mean 2 and squares 2, so sigma
        // is 1, and a multiplier of 2 puts the bands at 4 and 0.
        double squares = 0;
        if (hasSigma)
            for (qsizetype j = i; j < i + p; ++j)
                squares += (closeAt(j) - mean) * (closeAt(j) - mean);
        put(i, mean, hasSigma ? std::sqrt(squares / double(p - 1)) : 0);
    }
    return d;
}

SuperBollingerData ChartCalc::calcSuperBollingerData(const ChartSlots &series, int tp, int standardRange)
{
    SuperBollingerData d;
    d.bollingerLines = std::make_shared<BollingerData>(calcBollinger(series, tp, 1.0, 2.0, 3.0, false));
    const qsizetype n = series.size();
    d.arrIchikouLine = noValues(n);
    if (standardRange < 1)
        return d;
    // Each slot takes the close from lag slots nearer to the newest, which draws the close line
    // shifted into the past: with a range of 21, slot 20 shows the close of slot 0. Starting no
    // lower than lag keeps i - lag from going negative.
    const qsizetype lag = standardRange - 1;
    for (qsizetype i = std::max(firstBar(series), lag); i < n; ++i)
        d.arrIchikouLine[size_t(i)] = closeOf(series, i - lag);
    return d;
}

ENVELOPData ChartCalc::calcENVELOP(const ChartSlots &series, int start, int count, double envelopStd,
                                   double envelopPreA, double envelopPreB)
{
    ENVELOPData d;
    setNoValues(count, {&d.stdPoints, &d.preAUpPoints, &d.preADownPoints, &d.preBUpPoints, &d.preBDownPoints});
    const qsizetype n = series.size();
    // Written as a negated comparison so that a NaN period is refused as well. Both bounds are
    // checked before the conversion to an integer, which then just drops a fraction: 25.7 becomes
    // 25.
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
        // The lines begin at start, not at slot 0, hence the shift. The bands are percentages of
        // the mean: a mean of 200 with envelopPreA 5 gives 210 and 190.
        const size_t i = size_t(e - start);
        d.stdPoints[i] = mean;
        d.preAUpPoints[i] = mean + mean / 100 * envelopPreA;
        d.preADownPoints[i] = mean - mean / 100 * envelopPreA;
        d.preBUpPoints[i] = mean + mean / 100 * envelopPreB;
        d.preBDownPoints[i] = mean - mean / 100 * envelopPreB;
    }
    return d;
}

QString ChartCalc::dateToString(const std::optional<QDateTime> &date, const QString &format)
{
    if (!date)
        return QStringLiteral("");
    // Month and day names follow the system's locale, so one format can give different texts on
    // different machines.
    return QLocale::system().toString(*date, format);
}
