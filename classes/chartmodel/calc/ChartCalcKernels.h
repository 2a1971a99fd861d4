#pragma once
// The indicators of ChartCalc as walks over a chart's slots from the oldest
// to the newest, each step updating running state: window sums, queues of a
// window's extremes, averages carried from bar to bar; RCI keeps a rank tree.
// Every indicator is linear in the bars whatever its periods.
//
// A kernel is a value of the indicator's parameters with
//   Result     the holder it fills;
//   State      what it carries from one step to the next (a copyable value);
//   ChartWalk begin(series, result, state)
//              makes the result (no value everywhere), sets the state before
//              the first step and answers the steps to walk; it reads the bars
//              of no slot newer than the first step (it may look which slots
//              hold bars);
//   void walk(series, result, state, from, to)
//              the steps from slot `from` down to slot `to` (from >= to).
//              Step k reads slot k and older slots only (and entries of the
//              result that older steps set) and sets every entry it decides,
//              a value or none: the same steps from the same state give the
//              same entries.
// Kernels of the same parameters compare equal.
// ChartCalc runs a kernel over the whole series (runKernel); a
// ChartLiveIndicator keeps the state reached just before the newest bar and
// walks the newest steps again when a live rate moves that bar.
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>
#include "chartmodel/calc/ChartCalc.h"
#include "chartmodel/calc/ChartCalc_p.h"

// The steps a kernel walks: slots `oldest` down to `newest`; none when
// oldest < newest.
struct ChartWalk
{
    qsizetype oldest = -1;
    qsizetype newest = 0;
    bool empty() const { return oldest < newest; }
};

namespace chartcalc {

// The sum of a window of values that moves one slot at a time. Finite values
// are summed as their distance from a base value, so a window of prices near
// 150 keeps its digits in the sum of squares; values that are not finite are
// counted instead. A window holding a value that is not a number sums to
// NaN, as any sum of it would; one holding an infinity is not `sure`: the
// caller sums it itself, as the order of the sum decides between an infinity
// and NaN. The caller sums the window afresh now and then (reset, then add)
// so that rounding never builds up over a long series.
template <bool Squares = false>
class WindowSum
{
public:
    void reset(double base)
    {
        m_base = std::isfinite(base) ? base : 0;
        m_sum = 0;
        m_squares = 0;
        m_added = 0;
        m_notNumbers = 0;
        m_infinities = 0;
    }
    void add(double v)
    {
        if (!std::isfinite(v)) {
            ++(std::isnan(v) ? m_notNumbers : m_infinities);
            return;
        }
        const double x = v - m_base;
        m_sum += x;
        if constexpr (Squares) {
            m_squares += x * x;
            m_added += x * x;
        }
    }
    void remove(double v)
    {
        if (!std::isfinite(v)) {
            --(std::isnan(v) ? m_notNumbers : m_infinities);
            return;
        }
        const double x = v - m_base;
        m_sum -= x;
        if constexpr (Squares)
            m_squares -= x * x;
    }
    bool sure() const { return m_infinities == 0 || m_notNumbers > 0; }
    bool finite() const { return m_infinities == 0 && m_notNumbers == 0; }
    // For a sure window of `count` values:
    double total(qsizetype count) const { return m_notNumbers ? kChartNoValue : m_sum + m_base * double(count); }
    double mean(qsizetype count) const { return m_notNumbers ? kChartNoValue : m_base + m_sum / double(count); }
    // The sum of the squared distances from the mean; NaN when it is lost
    // in the rounding of the squares added since the reset (a window of
    // nearly equal values: sum it afresh).
    double deviations(qsizetype count) const
    {
        if (m_notNumbers)
            return kChartNoValue;
        const double d = m_squares - m_sum * m_sum / double(count);
        return d > 1e-9 * m_added ? d : kChartNoValue;
    }

private:
    double m_base = 0;
    double m_sum = 0;
    double m_squares = 0;
    double m_added = 0; // the squares added since the reset: the size of their rounding
    qsizetype m_notNumbers = 0;
    qsizetype m_infinities = 0;
};

// How often a window of `period` values is summed afresh: once a period,
// and for plain sums no more often than every 1,024 steps, so that short
// windows do not sum every value twice. Sums of squares are summed afresh
// every period: their base drifts from the window's values, and the squares
// of the distance swamp the window's own spread.
inline bool resumNow(qsizetype &since, qsizetype period, qsizetype atLeast = 1024)
{
    if (++since < std::max(period, atLeast))
        return false;
    since = 0;
    return true;
}

// A window sum that is also a divisor: besides the sum it counts the values
// that are not 0 and sums their sizes, so that a window of zeros sums to 0
// exactly and a sum that cancelled to nearly nothing is known to be unsure.
class DivisorSum
{
public:
    void reset()
    {
        m_sum.reset(0);
        m_sizes = 0;
        m_nonZero = 0;
    }
    void add(double v)
    {
        m_sum.add(v);
        if (v != 0 && std::isfinite(v)) {
            m_sizes += std::abs(v);
            ++m_nonZero;
        }
    }
    void remove(double v)
    {
        m_sum.remove(v);
        if (v != 0 && std::isfinite(v)) {
            m_sizes -= std::abs(v);
            --m_nonZero;
        }
    }
    // The sum stands for the window's own: not when an infinity is in it or
    // when it cancelled to within rounding of the values' sizes.
    bool sure() const
    {
        if (!m_sum.finite())
            return m_sum.sure();
        return m_nonZero == 0 || std::abs(m_sum.total(0)) > 1e-9 * m_sizes;
    }
    // For a sure window: 0 exactly for a window of zeros.
    double total() const { return m_nonZero == 0 && m_sum.finite() ? 0.0 : m_sum.total(0); }

private:
    WindowSum<false> m_sum;
    double m_sizes = 0;
    qsizetype m_nonZero = 0;
};

// The largest (Largest) or smallest value of a window that moves one slot
// at a time towards the newer slots: a queue of the slots whose value may
// still become the window's extreme, the oldest first. A slot is pushed with
// its value (NaN values are not pushed); slots older than the window are
// dropped from the front.
template <bool Largest>
class WindowExtreme
{
public:
    // Room for a window of `length` slots; call once before the first push.
    void reserve(qsizetype length)
    {
        const auto size = std::bit_ceil(size_t(std::max<qsizetype>(length, 1)) + 1);
        m_slots.assign(size, 0);
        m_values.assign(size, 0);
        m_mask = size - 1;
    }
    void push(qsizetype slot, double v)
    {
        if (std::isnan(v))
            return;
        // A newer slot outlasts the older ones: those it equals or beats never
        // become the extreme again.
        while (m_count > 0) {
            const double back = m_values[(m_head + m_count - 1) & m_mask];
            if (Largest ? back > v : back < v)
                break;
            --m_count;
        }
        const size_t at = (m_head + m_count) & m_mask;
        m_slots[at] = slot;
        m_values[at] = v;
        ++m_count;
    }
    // Drops the slots from `firstOut` on (the older ones).
    void expire(qsizetype firstOut)
    {
        while (m_count > 0 && m_slots[m_head] >= firstOut) {
            m_head = (m_head + 1) & m_mask;
            --m_count;
        }
    }
    // The extreme; -inf (+inf) for a window without values.
    double value() const
    {
        if (m_count == 0)
            return Largest ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return m_values[m_head];
    }

private:
    std::vector<qsizetype> m_slots;
    std::vector<double> m_values;
    size_t m_mask = 0, m_head = 0, m_count = 0;
};

// The highest high and the lowest low of the bars of a window of `length`
// slots that moves towards the newer slots, and how many bars it holds (a
// high or low that is not a number is passed over, its bar still counts).
// Its walk starts at the oldest slot of the series.
class WindowRange
{
public:
    void reserve(qsizetype length)
    {
        m_length = length;
        m_highs.reserve(length);
        m_lows.reserve(length);
    }
    bool reserved() const { return m_length > 0; }
    qsizetype length() const { return m_length; }
    // Slot k joins; the slot `length` older leaves.
    void step(const ChartSlots &s, qsizetype k)
    {
        if (s[k]) {
            m_highs.push(k, s[k]->high);
            m_lows.push(k, s[k]->low);
            ++m_bars;
        }
        const qsizetype out = k + m_length;
        if (out < s.size() && s[out])
            --m_bars;
        m_highs.expire(out);
        m_lows.expire(out);
    }
    double high() const { return m_highs.value(); }
    double low() const { return m_lows.value(); }
    qsizetype bars() const { return m_bars; }
    // (highest high + lowest low) x 0.5; no value for a window without bars.
    double midpoint() const { return m_bars > 0 ? (high() + low()) * 0.5 : kChartNoValue; }

private:
    qsizetype m_length = 0;
    qsizetype m_bars = 0;
    WindowExtreme<true> m_highs;
    WindowExtreme<false> m_lows;
};

// The values of the last `length` slots of a walk, each at the place slot %
// length, so a value leaves as the slot `length` newer takes its place (read
// it first). The walk moves it one slot newer at a time.
template <class T>
class SlotRing
{
public:
    void reserve(qsizetype length)
    {
        m_values.assign(size_t(std::max<qsizetype>(length, 1)), T{});
        m_slot = -1;
    }
    // The walk is at slot k.
    void moveTo(qsizetype k)
    {
        if (k == m_slot - 1) [[likely]]
            m_at = m_at == 0 ? qsizetype(m_values.size()) - 1 : m_at - 1;
        else
            m_at = placeOf(k, qsizetype(m_values.size()));
        m_slot = k;
    }
    // The value of the slot `older` slots older than the walk's (0 to length).
    T &at(qsizetype older)
    {
        const qsizetype size = qsizetype(m_values.size());
        const qsizetype place = m_at + older;
        return m_values[size_t(place >= size ? place - size : place)];
    }

private:
    // A division, kept out of every step's way (and out of line, so the ring
    // itself can stay in registers).
    [[gnu::noinline, gnu::cold]] static qsizetype placeOf(qsizetype k, qsizetype size) { return k % size; }

    std::vector<T> m_values;
    qsizetype m_at = 0, m_slot = -1;
};

// A moving window of the `period` newest closes, walked from the oldest
// slot to the newest: the moving average under the envelope and the rate
// deviation.
struct CloseMeanWindow
{
    qsizetype oldest = 0, last = 0;
    SlotRing<double> closes; // of the window
    WindowSum<> sum;
    qsizetype sinceSum = 0;

    // The walk at slot k: its close enters the window (the one `period`
    // slots older leaves); answers the close.
    double take(const ChartSlots &s, qsizetype k, qsizetype period)
    {
        closes.moveTo(k);
        const double close = closeOf(s, k);
        if (k + period <= oldest)
            sum.remove(closes.at(period));
        closes.at(0) = close;
        sum.add(close);
        const qsizetype inWindow = std::min(period, oldest - k + 1);
        if (resumNow(sinceSum, period)) {
            sum.reset(close);
            for (qsizetype j = 0; j < inWindow; ++j)
                sum.add(closes.at(j));
        }
        return close;
    }
    // The mean of the window (a full one: k at most last).
    double mean(qsizetype period)
    {
        if (sum.sure())
            return sum.mean(period);
        double total = 0;
        for (qsizetype j = 0; j < period; ++j)
            total += closes.at(j);
        return total / double(period);
    }
};

template <class Kernel, class Series>
typename Kernel::Result runKernel(const Kernel &kernel, const Series &series)
{
    typename Kernel::Result result;
    typename Kernel::State state;
    const ChartWalk walk = kernel.begin(series, result, state);
    if (!walk.empty())
        kernel.walk(series, result, state, walk.oldest, walk.newest);
    return result;
}

} // namespace chartcalc

// The kernels, one per ChartCalc operation (the parameters as there).
#define CVN_CHART_KERNEL_STEPS                                                     \
    ChartWalk begin(const ChartSlots &series, Result &result, State &state) const; \
    void walk(const ChartSlots &series, Result &result, State &state, qsizetype from, qsizetype to) const;

struct PeriodLineKernel
{
    using Result = ChartValues;
    struct State
    {
        qsizetype oldest = 0, last = 0; // the walk's oldest slot; the oldest slot with an entry
        double sum = 0;                 // of the window's closes
        qsizetype bars = 0, sinceSum = 0;
    };
    int period, start, count;
    CVN_CHART_KERNEL_STEPS
    // The same over the series' columns.
    ChartWalk begin(const ChartBarColumns &series, Result &result, State &state) const;
    void walk(const ChartBarColumns &series, Result &result, State &state, qsizetype from, qsizetype to) const;
    bool operator==(const PeriodLineKernel &) const = default;
    template <class Reader>
    void walkOver(const Reader &series, Result &result, State &state, qsizetype from, qsizetype to) const;
};

struct EMAKernel
{
    using Result = ChartValues;
    struct State
    {
        double previous = kChartNoValue;
    };
    int period;
    CVN_CHART_KERNEL_STEPS
    bool operator==(const EMAKernel &) const = default;
};

struct BollingerKernel
{
    using Result = BollingerData;
    // The window's mean and spread carried from step to step: the sum of
    // its closes with the rounding of every addition kept beside it, and the
    // sum of the squared distances from the mean, moved by each close that
    // joins and leaves as the mean moves; that sum is summed afresh from the
    // window's own closes once the moves' sizes since it was (`moved`) make
    // its rounding matter beside it, and while a close that is not finite is
    // in the window the window is summed as its own.
    struct State
    {
        qsizetype first = 0; // the first bar
        double newestClose = kChartNoValue;
        double sum = 0, sumRounding = 0, mean = 0;
        double deviations = 0, moved = 0;
        qsizetype notFinite = 0; // closes of the window
        bool running = false;    // the sums stand for the window
    };
    int period;
    double factors[3];
    bool cover;
    CVN_CHART_KERNEL_STEPS
    // The same over the series' columns.
    ChartWalk begin(const ChartBarColumns &series, Result &result, State &state) const;
    void walk(const ChartBarColumns &series, Result &result, State &state, qsizetype from, qsizetype to) const;
    bool operator==(const BollingerKernel &) const = default;
    // The walk, also setting each bar's close `lag` slots older in `lagging`
    // when there is one (the super Bollinger's lagging line).
    void walkWithLag(const ChartSlots &series, Result &result, ChartValues *lagging, qsizetype lag, State &state,
                     qsizetype from, qsizetype to) const;
    template <class Series>
    ChartWalk beginOver(const Series &series, Result &result, State &state) const;
    template <class Reader>
    void walkOver(const Reader &series, Result &result, ChartValues *lagging, qsizetype lag, State &state,
                  qsizetype from, qsizetype to) const;
};

struct SuperBollingerKernel
{
    using Result = SuperBollingerData;
    struct State
    {
        BollingerKernel::State bands;
        ChartWalk bandSteps;
    };
    BollingerKernel bands;
    int standardRange;
    CVN_CHART_KERNEL_STEPS
    bool operator==(const SuperBollingerKernel &) const = default;
    // How many slots older than its own a step sets an entry (the lagging line).
    qsizetype olderReach() const { return std::max(standardRange - 1, 0); }
};

struct EnvelopeKernel
{
    using Result = ENVELOPData;
    using State = chartcalc::CloseMeanWindow;
    int start, count;
    double period, percentA, percentB;
    CVN_CHART_KERNEL_STEPS
    bool operator==(const EnvelopeKernel &) const = default;
};

// Ichimoku (both forms) and the span model: the high-low midpoints of
// three windows, the first two averaged into the first span and the third
// the second span, both stored `shift` slots newer, and a lagging close.
template <class Holder>
struct CloudKernel
{
    using Result = Holder;
    struct State
    {
        chartcalc::WindowRange standard, turning, span2;
        qsizetype first = 0; // the first bar
        qsizetype size = 0;  // entries of every line
        qsizetype shift = 0;
    };
    enum class Form { Ichimoku, IchimokuWindow, SpanModel };
    struct Lines
    {
        ChartValues Holder::*standard;
        ChartValues Holder::*turning;
        ChartValues Holder::*lagging;
        ChartValues Holder::*span1;
        ChartValues Holder::*span2;
        bool operator==(const Lines &) const = default;
    };
    Form form;
    Lines lines;
    int standardRange, turningRange, span2Range;
    int lag;                       // the lagging line shows the close lag - 1 slots back
    int preceding1st = 0;          // Ichimoku: the forward shift + 1; below 1 no spans
    int startIndex = 0, count = 0; // the windowed form
    CVN_CHART_KERNEL_STEPS
    bool operator==(const CloudKernel &) const = default;
    // How many slots older than its own a step sets an entry (the lagging line).
    qsizetype olderReach() const { return std::max(lag - 1, 0); }
};

// The kernels of calcIchimoku (both forms) and calcSpanModel.
CloudKernel<IchimokuData> ichimokuKernel(int standardRange, int turningRange, int preceding1st, int preceding2nd,
                                         int delayRange);
CloudKernel<IchimokuData> ichimokuKernel(int startIndex, int count, int standardRange, int turningRange,
                                         int preceding1st, int preceding2nd, int delayRange);
CloudKernel<SpanModelData> spanModelKernel(int spanA, int spanB, int standardRange);

struct HLKernel
{
    using Result = HLData;
    // The extreme of the `period` slots before a slot; it has a value only
    // when all of them hold bars with a value there.
    template <bool Highs>
    struct Band
    {
        qint64 period = 0;
        bool fits = false;
        qsizetype invalid = 0; // slots of the window without a value
        chartcalc::WindowExtreme<Highs> extreme;
    };
    struct State
    {
        Band<true> high;
        Band<false> low;
    };
    qint64 periodHBand, periodLBand;
    CVN_CHART_KERNEL_STEPS
    bool operator==(const HLKernel &) const = default;
};

struct ParabolicKernel
{
    using Result = PARABOLICData;
    struct State
    {
        bool up = false;
        double highest = 0, lowest = 0, ep = 0, sar = 0, af = 0;
    };
    double initial, maximum, acceleration;
    CVN_CHART_KERNEL_STEPS
    bool operator==(const ParabolicKernel &) const = default;
};

struct HeikenKernel
{
    using Result = std::optional<ChartSlots>;
    struct State
    {
        double previousOpen = 0, previousClose = 0;
        bool ended = false; // an empty slot: it and every newer one stay empty
    };
    int decimalDigit;
    CVN_CHART_KERNEL_STEPS
    bool operator==(const HeikenKernel &) const = default;
};

struct RSIKernel
{
    using Result = ChartValues;
    struct State
    {
        double up = 0, down = 0;
    };
    int period;
    CVN_CHART_KERNEL_STEPS
    bool operator==(const RSIKernel &) const = default;
};

struct WilliamsKernel
{
    using Result = ChartValues;
    struct State
    {
        qsizetype last = 0;
        chartcalc::WindowExtreme<true> highs;
        chartcalc::WindowExtreme<false> lows;
    };
    int period, start, count;
    CVN_CHART_KERNEL_STEPS
    bool operator==(const WilliamsKernel &) const = default;
};

struct UltimateKernel
{
    using Result = ChartValues;
    // Buying pressure against true range over one window.
    struct Average
    {
        qsizetype period = 0, sinceSum = 0;
        chartcalc::WindowSum<> pressure;
        chartcalc::DivisorSum range;
    };
    struct State
    {
        Average averages[3];
        // Buying pressure and true range of the slots of the longest window.
        chartcalc::SlotRing<std::pair<double, double>> values;
        double olderClose = kChartNoValue; // of the slot the last step walked
        qsizetype last = 0;
    };
    int periods[3];
    CVN_CHART_KERNEL_STEPS
    bool operator==(const UltimateKernel &) const = default;
};

struct StochasticKernel
{
    using Result = StochasticData;
    struct State
    {
        chartcalc::WindowRange range;
        // The numerators and divisors of %K of the window of %D.
        chartcalc::SlotRing<std::pair<double, double>> fractions;
        chartcalc::WindowSum<> numSum;
        chartcalc::DivisorSum denSum;
        chartcalc::WindowSum<> dSum;
        qsizetype sinceD = 0, sinceSD = 0;
        qsizetype lastK = -1, lastD = -1, lastSD = -1; // the oldest slot of each line with a value
    };
    int kPeriod, dPeriod, sdPeriod;
    CVN_CHART_KERNEL_STEPS
    bool operator==(const StochasticKernel &) const = default;
};

// RCI carries nothing from step to step: the newest window is ranked
// afresh, the older ones in a rank tree built for each run of windows.
struct RCIKernel
{
    using Result = ChartValues;
    struct State
    {};
    int period;
    CVN_CHART_KERNEL_STEPS
    bool operator==(const RCIKernel &) const = default;
};

struct PCIKernel
{
    using Result = PCIData;
    struct State
    {
        qsizetype rises = 0, sincePercent = 0, sinceSlow = 0; // the rises of the line's window
        double olderClose = kChartNoValue;                    // of the slot the last step walked
        qsizetype lastLine = -1, lastPercent = -1, lastSlow = -1;
        double percentSum = 0, slowSum = 0;
    };
    int line, average, slowAverage;
    CVN_CHART_KERNEL_STEPS
    bool operator==(const PCIKernel &) const = default;
};

struct ROCKernel
{
    using Result = ChartValues;
    struct State
    {
        qsizetype last = 0;
    };
    int start, count, value;
    CVN_CHART_KERNEL_STEPS
    bool operator==(const ROCKernel &) const = default;
};

struct RateDeviationKernel
{
    using Result = ChartValues;
    using State = chartcalc::CloseMeanWindow;
    int start, count, value;
    CVN_CHART_KERNEL_STEPS
    bool operator==(const RateDeviationKernel &) const = default;
};

struct DMIKernel
{
    using Result = DMIData;
    // One Wilder average of true ranges or moves: seeded with the mean of
    // its `period` oldest inputs at slot seedAt, then carried.
    struct Average
    {
        qsizetype period = 0, seedAt = -1; // seedAt -1: no average
        double value = kChartNoValue;
    };
    struct State
    {
        Average tr, pdm, mdm;
        // ADX: the oldest slot with a DX decides where its average starts;
        // until then the DX of the last adx slots, by slot modulo adx.
        qsizetype adx = 0, firstDX = -1, adxSeedAt = -1;
        std::vector<double> dx;
        double adxValue = kChartNoValue;
        // ADXR: from the oldest slot with an ADX on.
        qsizetype adxr = 0, firstADX = -1;
    };
    int trValue, pdiValue, mdiValue, adxValue, adxrValue;
    CVN_CHART_KERNEL_STEPS
    bool operator==(const DMIKernel &) const = default;
};

struct MACDKernel
{
    using Result = MACDData;
    struct State
    {
        double shortAverage = kChartNoValue, longAverage = kChartNoValue;
    };
    int shortEMA, signal, longEMA;
    CVN_CHART_KERNEL_STEPS
    bool operator==(const MACDKernel &) const = default;
};

struct RVIKernel
{
    using Result = RVIData;
    struct State
    {
        chartcalc::SlotRing<std::pair<double, double>> sums; // num and den of the window's slots
        chartcalc::WindowSum<> num;
        chartcalc::DivisorSum den;
        qsizetype sinceSum = 0;
    };
    int offset;
    CVN_CHART_KERNEL_STEPS
    bool operator==(const RVIKernel &) const = default;
};

#undef CVN_CHART_KERNEL_STEPS
