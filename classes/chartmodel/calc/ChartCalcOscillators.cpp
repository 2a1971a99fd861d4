// Oscillators: RSI, Williams %R, ultimate oscillator, stochastics, RCI,
// psychological line, rate of change and rate deviation.
#include "chartmodel/calc/ChartCalc.h"

#include <algorithm>
#include "chartmodel/calc/ChartCalcKernels.h"
#include "chartmodel/calc/ChartCalc_p.h"

using namespace chartcalc;

namespace {

// The relative strength of average gains against average losses.
double strength(double up, double down)
{
    return up + down == 0 ? 100.0 : up / (up + down) * 100;
}

// The change at j, from the older slot j+1 to slot j: a fall is a loss of
// its size, anything else a gain.
void changeAt(const ChartSlots &s, qsizetype j, double &gain, double &loss)
{
    const double c = s[j]->close - s[j + 1]->close;
    gain = c < 0 ? 0 : c;
    loss = c < 0 ? -c : 0;
}

} // namespace

ChartWalk RSIKernel::begin(const ChartSlots &series, Result &result, State &state) const
{
    const qsizetype n = series.size();
    result = noValues(n);
    const qsizetype p = period;
    if (p < 1 || n <= p)
        return {};
    // Seeded with the plain means over the oldest window.
    const qsizetype k = n - p - 1;
    if (series[k]) {
        for (qsizetype j = k; j < k + p; ++j) {
            if (!series[j] || !series[j + 1])
                continue; // left out, but still counted in the divisor
            double gain, loss;
            changeAt(series, j, gain, loss);
            state.up += gain;
            state.down += loss;
        }
        state.up /= double(p);
        state.down /= double(p);
        result[size_t(k)] = strength(state.up, state.down);
    }
    return {k - 1, 0};
}

void RSIKernel::walk(const ChartSlots &s, Result &result, State &saved, qsizetype from, qsizetype to) const
{
    // Carried in a local, kept in registers.
    State state = std::move(saved);
    const double p = period;
    for (qsizetype i = from; i >= to; --i) {
        if (!s[i] || !s[i + 1]) {
            result[size_t(i)] = kChartNoValue;
            continue;
        }
        double gain, loss;
        changeAt(s, i, gain, loss);
        state.up = (state.up * (p - 1) + gain) / p;
        state.down = (state.down * (p - 1) + loss) / p;
        result[size_t(i)] = strength(state.up, state.down);
    }
    saved = std::move(state);
}

ChartValues ChartCalc::calcRSI(const ChartSlots &series, int period)
{
    return runKernel(RSIKernel{period}, series);
}

ChartWalk WilliamsKernel::begin(const ChartSlots &series, Result &result, State &state) const
{
    result = noValues(count);
    const qsizetype n = series.size();
    const qsizetype p = period;
    // No window fits: nothing to set aside room for (a period may come from
    // a damaged settings file).
    if (p < 1 || p > n)
        return {};
    const qsizetype first = std::max<qsizetype>(start, 0);
    state.last = std::min<qsizetype>(qsizetype(start) + count - 1, n - p);
    if (state.last < first)
        return {};
    state.highs.reserve(p);
    state.lows.reserve(p);
    return {state.last + p - 1, first};
}

void WilliamsKernel::walk(const ChartSlots &s, Result &result, State &saved, qsizetype from, qsizetype to) const
{
    // Carried in a local, kept in registers.
    State state = std::move(saved);
    for (qsizetype k = from; k >= to; --k) {
        if (s[k]) {
            state.highs.push(k, s[k]->high);
            state.lows.push(k, s[k]->low);
        }
        state.highs.expire(k + period);
        state.lows.expire(k + period);
        if (k > state.last)
            continue;
        double value = kChartNoValue;
        if (s[k]) {
            // The window's extremes, taking slot k's own first: one that is
            // not a number stays the extreme.
            const CandleData &b = *s[k];
            const double lowest = std::isnan(b.low) ? b.low : state.lows.value();
            const double highest = std::isnan(b.high) ? b.high : state.highs.value();
            // A window whose high equals its low has no value.
            value = 100 - ratio((highest - b.close) * 100, highest - lowest);
        }
        result[size_t(k - start)] = value;
    }
    saved = std::move(state);
}

ChartValues ChartCalc::calcWillam(const ChartSlots &series, int period, int start, int count)
{
    return runKernel(WilliamsKernel{period, start, count}, series);
}

namespace {

// Buying pressure and true range of slot i, against the close of the older
// slot (the oldest slot: against its own low and high); none for an empty slot.
void pressureAt(const ChartSlots &s, qsizetype i, double previousClose, double &pressure, double &range)
{
    if (!s[i]) {
        pressure = range = kChartNoValue;
        return;
    }
    const CandleData &b = *s[i];
    if (i == s.size() - 1) {
        pressure = b.close - b.low;
        range = b.high - b.low;
        return;
    }
    const double trueLow = std::min(b.low, previousClose);
    pressure = b.close - trueLow;
    range = std::max(b.high, previousClose) - trueLow;
}

} // namespace

ChartWalk UltimateKernel::begin(const ChartSlots &series, Result &result, State &state) const
{
    const qsizetype n = series.size();
    result = noValues(n);
    for (int period : periods)
        if (period < 1)
            return {};
    const qsizetype e = firstBar(series);
    // Only the third period decides where the line starts; the windows of
    // the other two are cut at the oldest slot.
    state.last = n - periods[2];
    if (state.last < e)
        return {};
    qsizetype longest = 1;
    for (int x = 0; x < 3; ++x) {
        state.averages[x].period = std::min<qsizetype>(periods[x], n);
        longest = std::max(longest, state.averages[x].period);
    }
    state.values.reserve(longest);
    return {n - 1, e};
}

void UltimateKernel::walk(const ChartSlots &s, Result &result, State &saved, qsizetype from, qsizetype to) const
{
    // Carried in a local, kept in registers.
    State state = std::move(saved);
    const qsizetype n = s.size();
    for (qsizetype k = from; k >= to; --k) {
        state.values.moveTo(k);
        double pressure, range;
        pressureAt(s, k, state.olderClose, pressure, range);
        state.olderClose = closeOf(s, k);
        double averages[3];
        for (int x = 0; x < 3; ++x) {
            Average &a = state.averages[x];
            // The slot a period older leaves (read before slot k takes its
            // place of the ring, which it shares with the longest window's).
            if (k + a.period < n) {
                const auto &[oldPressure, oldRange] = state.values.at(a.period);
                a.pressure.remove(oldPressure);
                a.range.remove(oldRange);
            }
            a.pressure.add(pressure);
            a.range.add(range);
        }
        state.values.at(0) = {pressure, range};
        for (int x = 0; x < 3; ++x) {
            Average &a = state.averages[x];
            const qsizetype end = std::min(n, k + a.period);
            if (resumNow(a.sinceSum, a.period)) {
                a.pressure.reset(0);
                a.range.reset();
                for (qsizetype j = k; j < end; ++j) {
                    a.pressure.add(state.values.at(j - k).first);
                    a.range.add(state.values.at(j - k).second);
                }
            }
            if (a.pressure.sure() && a.range.sure()) {
                averages[x] = ratio(a.pressure.total(0), a.range.total());
            } else {
                double sumBp = 0, sumTr = 0;
                for (qsizetype j = k; j < end; ++j) {
                    sumBp += state.values.at(j - k).first;
                    sumTr += state.values.at(j - k).second;
                }
                averages[x] = ratio(sumBp, sumTr);
            }
        }
        result[size_t(k)] =
            k <= state.last && s[k] ? (4 * averages[0] + 2 * averages[1] + averages[2]) / 7 * 100 : kChartNoValue;
    }
    saved = std::move(state);
}

ChartValues ChartCalc::calcUosi(const ChartSlots &series, int period1, int period2, int period3)
{
    return runKernel(UltimateKernel{{period1, period2, period3}}, series);
}

ChartWalk StochasticKernel::begin(const ChartSlots &series, Result &d, State &state) const
{
    const qsizetype n = series.size();
    setNoValues(n, {&d.kPoints, &d.dPoints, &d.sdPoints});
    const qsizetype pK = kPeriod, pD = dPeriod, pS = sdPeriod;
    const qsizetype e = firstBar(series);
    if (pK < 1 || n - pK < e)
        return {};
    state.lastK = n - pK;
    state.range.reserve(pK);
    if (pD >= 1 && n - pK - pD + 1 >= e) {
        state.lastD = n - pK - pD + 1;
        state.fractions.reserve(pD);
        if (pS >= 1 && n - pK - pD - pS + 2 >= e)
            state.lastSD = n - pK - pD - pS + 2;
    }
    return {n - 1, e};
}

void StochasticKernel::walk(const ChartSlots &s, Result &d, State &saved, qsizetype from, qsizetype to) const
{
    // Carried in a local, kept in registers.
    State state = std::move(saved);
    const qsizetype pD = dPeriod, pS = sdPeriod;
    for (qsizetype j = from; j >= to; --j) {
        state.range.step(s, j);
        if (j > state.lastK)
            continue;
        const size_t at = size_t(j);
        const double num = s[j] ? s[j]->close - state.range.low() : kChartNoValue;
        const double den = s[j] ? state.range.high() - state.range.low() : kChartNoValue;
        d.kPoints[at] = !s[j] ? kChartNoValue : den == 0 ? 100 : num * 100 / den;
        if (state.lastD < 0)
            continue;
        // %D: the sums of the numerators and divisors of %K over its window.
        state.fractions.moveTo(j);
        if (j + pD <= state.lastK) {
            const auto &[oldNum, oldDen] = state.fractions.at(pD);
            state.numSum.remove(oldNum);
            state.denSum.remove(oldDen);
        }
        state.fractions.at(0) = {num, den};
        state.numSum.add(num);
        state.denSum.add(den);
        const qsizetype dEnd = std::min(j + pD, state.lastK + 1);
        if (resumNow(state.sinceD, pD)) {
            state.numSum.reset(0);
            state.denSum.reset();
            for (qsizetype w = j; w < dEnd; ++w) {
                state.numSum.add(state.fractions.at(w - j).first);
                state.denSum.add(state.fractions.at(w - j).second);
            }
        }
        if (j > state.lastD)
            continue;
        double sumNum;
        double divisor;
        if (state.numSum.sure() && state.denSum.sure()) {
            sumNum = state.numSum.total(0);
            divisor = state.denSum.total();
        } else {
            sumNum = 0;
            divisor = 0;
            for (qsizetype w = j; w < j + pD; ++w) {
                sumNum += state.fractions.at(w - j).first;
                divisor += state.fractions.at(w - j).second;
            }
        }
        d.dPoints[at] = divisor == 0 ? 100 : sumNum * 100 / divisor;
        if (state.lastSD < 0)
            continue;
        // Slow %D: the mean of %D over its window.
        if (j + pS <= state.lastD)
            state.dSum.remove(d.dPoints[size_t(j + pS)]);
        state.dSum.add(d.dPoints[at]);
        const qsizetype sdEnd = std::min(j + pS, state.lastD + 1);
        if (resumNow(state.sinceSD, pS)) {
            state.dSum.reset(d.dPoints[at]);
            for (qsizetype w = j; w < sdEnd; ++w)
                state.dSum.add(d.dPoints[size_t(w)]);
        }
        if (j > state.lastSD)
            continue;
        double mean;
        if (state.dSum.sure()) {
            mean = state.dSum.mean(pS);
        } else {
            double sum = 0;
            for (qsizetype w = j; w < j + pS; ++w)
                sum += d.dPoints[size_t(w)];
            mean = sum / double(pS);
        }
        d.sdPoints[at] = mean;
    }
    saved = std::move(state);
}

StochasticData ChartCalc::calcStochastic(const ChartSlots &series, int kPeriod, int dPeriod, int sdPeriod)
{
    return runKernel(StochasticKernel{kPeriod, dPeriod, sdPeriod}, series);
}

namespace {

__extension__ using Wide = __int128;

// The RCI of a sum of squared rank differences.
double rankCorrelation(Wide fourTimesSum, qsizetype p)
{
    // The sum is a multiple of 1/4: exact as a double below 2^51.
    const double sum = double(fourTimesSum) * 0.25;
    const double divisor = double(p) * (double(p) * double(p) - 1);
    return (1 - 6 * sum / divisor) * 100;
}

// Four times the sum of the squared differences between price rank and date
// rank over the window of p slots at i, ranked afresh. Tied closes share
// the mean of their ranks; a close that is not a number ranks 0.5 and
// leaves the others' ranks alone.
Wide directRankSum(const ChartSlots &s, qsizetype i, qsizetype p, std::vector<std::pair<double, qsizetype>> &closes)
{
    Wide sum = 0;
    closes.clear();
    for (qsizetype j = i; j < i + p; ++j) {
        const double c = closeOf(s, j);
        const qsizetype twiceDate = 2 * (j - i + 1);
        if (std::isnan(c)) {
            sum += Wide(1 - twiceDate) * (1 - twiceDate);
            continue;
        }
        closes.push_back({c, twiceDate});
    }
    std::sort(closes.begin(), closes.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (size_t a = 0; a < closes.size();) {
        size_t b = a;
        while (b < closes.size() && closes[b].first == closes[a].first)
            ++b;
        // Ranks a+1 .. b shared: twice their mean is a + b + 1.
        const qsizetype twiceRank = qsizetype(a + b + 1);
        for (size_t x = a; x < b; ++x)
            sum += Wide(twiceRank - closes[x].second) * (twiceRank - closes[x].second);
        a = b;
    }
    return sum;
}

// The windows of one run, ranked in a tree: a Fenwick tree over the ranks of
// the run's closes holding, per rank, how many closes of the window have it
// and the sum of their slots. The sum of squared rank differences follows
// from two sums kept as closes come and go:
//   J = sum over closes x, y of the window of slot(x) * s(y, x), where
//       s(y, x) is 2 when y is above x, 1 when equal (x itself included);
//   T = sum over groups of t tied closes of t^3 - t;
// for the window at i (all p closes numbers, date rank slot - i + 1):
//   4 sum = 8 P2 - T / 3 - 2 p (p + 1) - 4 (J - (i - 1) p^2),
//   P2 = p (p + 1) (2 p + 1) / 6.
class RankRun
{
public:
    RankRun(const ChartSlots &s, qsizetype oldestSlot, qsizetype newestSlot, qsizetype p)
        : m_base(newestSlot),
          m_p(p)
    {
        // The slots' ranks among the run's closes (-1: not a number).
        const qsizetype m = oldestSlot - newestSlot + 1;
        std::vector<std::pair<double, qint32>> order;
        order.reserve(size_t(m));
        m_rank.assign(size_t(m), -1);
        for (qsizetype j = newestSlot; j <= oldestSlot; ++j) {
            const double c = closeOf(s, j);
            if (!std::isnan(c))
                order.push_back({c, qint32(j - newestSlot)});
        }
        std::sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        qint32 rank = -1;
        for (size_t x = 0; x < order.size(); ++x) {
            if (x == 0 || order[x].first != order[x - 1].first)
                ++rank;
            m_rank[size_t(order[x].second)] = rank;
        }
        m_tree.assign(size_t(rank + 2), Node{});
    }

    void insert(qsizetype slot)
    {
        const qint32 r = m_rank[size_t(slot - m_base)];
        if (r < 0) {
            ++m_notNumbers;
            return;
        }
        const qsizetype j = slot - m_base;
        const Node below = prefix(r), upTo = prefix(r + 1);
        const qsizetype equal = upTo.count - below.count, above = m_count - upTo.count;
        const qint64 equalSlots = upTo.slotSum - below.slotSum;
        m_j += Wide(j) * (2 * above + equal + 1) + 2 * Wide(below.slotSum) + equalSlots;
        m_t += Wide(3) * equal * (equal + 1);
        add(r, 1, j);
        ++m_count;
    }

    void remove(qsizetype slot)
    {
        const qint32 r = m_rank[size_t(slot - m_base)];
        if (r < 0) {
            --m_notNumbers;
            return;
        }
        const qsizetype j = slot - m_base;
        const Node below = prefix(r), upTo = prefix(r + 1);
        const qsizetype equal = upTo.count - below.count, above = m_count - upTo.count;
        const qint64 equalSlots = upTo.slotSum - below.slotSum;
        m_j -= Wide(j) * (2 * above + equal) + 2 * Wide(below.slotSum) + (equalSlots - j);
        m_t -= Wide(3) * equal * (equal - 1);
        add(r, -1, -j);
        --m_count;
    }

    // Four times the sum for the window at slot i; nothing when a close of
    // the window is not a number.
    std::optional<Wide> rankSum(qsizetype i) const
    {
        if (m_notNumbers > 0)
            return std::nullopt;
        const Wide p = m_p;
        const Wide p2 = p * (p + 1) * (2 * p + 1) / 6;
        const Wide s = m_j - Wide(i - m_base - 1) * p * p;
        return 8 * p2 - m_t / 3 - 2 * p * (p + 1) - 4 * s;
    }

private:
    struct Node
    {
        qint64 slotSum = 0;
        qsizetype count = 0;
    };
    // Over the ranks below r.
    Node prefix(qint32 r) const
    {
        Node sum;
        for (size_t x = size_t(r); x > 0; x &= x - 1) {
            sum.slotSum += m_tree[x].slotSum;
            sum.count += m_tree[x].count;
        }
        return sum;
    }
    void add(qint32 r, qsizetype count, qint64 slotSum)
    {
        for (size_t x = size_t(r) + 1; x < m_tree.size(); x += x & (~x + 1)) {
            m_tree[x].slotSum += slotSum;
            m_tree[x].count += count;
        }
    }

    qsizetype m_base; // slots are kept relative to the run's newest slot
    qsizetype m_p;
    std::vector<qint32> m_rank;
    std::vector<Node> m_tree;
    qsizetype m_count = 0, m_notNumbers = 0;
    Wide m_j = 0, m_t = 0;
};

} // namespace

ChartWalk RCIKernel::begin(const ChartSlots &series, Result &result, State &) const
{
    const qsizetype n = series.size();
    result = noValues(n);
    const qsizetype p = period;
    // A window of one close has no rank correlation (the divisor p(p^2 - 1) is 0).
    const qsizetype first = firstBar(series);
    if (p < 2 || n - p < first)
        return {};
    return {n - 1, first};
}

void RCIKernel::walk(const ChartSlots &s, Result &result, State &, qsizetype from, qsizetype to) const
{
    const qsizetype n = s.size();
    const qsizetype p = period;
    const qsizetype first = firstBar(s);
    std::vector<std::pair<double, qsizetype>> closes;
    const qsizetype newest = std::max(to, first);
    const qsizetype oldest = std::min(from, n - p);
    // The windows older than the first bar's, in runs whose tree is small
    // enough to stay in the processor's caches.
    const qsizetype run = std::max<qsizetype>(4 * p, 256);
    for (qsizetype top = oldest; top >= std::max(newest, first + 1); top -= run) {
        const qsizetype bottom = std::max({top - run + 1, newest, first + 1});
        RankRun ranks(s, top + p - 1, bottom, p);
        for (qsizetype j = top; j < top + p; ++j)
            ranks.insert(j);
        for (qsizetype i = top; i >= bottom; --i) {
            if (i < top) {
                ranks.remove(i + p);
                ranks.insert(i);
            }
            const std::optional<Wide> sum = ranks.rankSum(i);
            result[size_t(i)] = rankCorrelation(sum ? *sum : directRankSum(s, i, p, closes), p);
        }
    }
    // The first bar's window: a live rate moves its newest close.
    if (newest == first && first <= oldest)
        result[size_t(first)] = rankCorrelation(directRankSum(s, first, p, closes), p);
}

ChartValues ChartCalc::calcRCI(const ChartSlots &series, int period)
{
    return runKernel(RCIKernel{period}, series);
}

ChartWalk PCIKernel::begin(const ChartSlots &series, Result &d, State &state) const
{
    const qsizetype n = series.size();
    setNoValues(n, {&d.pciPoints, &d.pciPercentPoints, &d.pciSlowPercentPoints});
    const qsizetype a = line, b = average, c = slowAverage;
    const qsizetype v = firstBar(series);
    if (v == n || a < 1 || n - a - 1 < v)
        return {};
    state.lastLine = n - a - 1;
    state.olderClose = closeOf(series, n - 1);
    if (b >= 1 && n - a - b >= v) {
        state.lastPercent = n - a - b;
        if (c >= 1 && n - a - b - c + 1 >= v)
            state.lastSlow = n - a - b - c + 1;
    }
    return {n - 2, v};
}

void PCIKernel::walk(const ChartSlots &s, Result &d, State &state, qsizetype from, qsizetype to) const
{
    // Carried in locals, kept in registers; the lines written through their
    // data, which the walk does not move.
    const qsizetype n = s.size();
    const qsizetype a = line, b = average, c = slowAverage;
    const double lineLength = double(a), percentLength = double(b), slowLength = double(c);
    const qsizetype lastLine = state.lastLine, lastPercent = state.lastPercent, lastSlow = state.lastSlow;
    double *const lines = d.pciPoints.data();
    double *const percents = d.pciPercentPoints.data();
    double *const slows = d.pciSlowPercentPoints.data();
    qsizetype rises = state.rises, sincePercent = state.sincePercent, sinceSlow = state.sinceSlow;
    double olderClose = state.olderClose, percentSum = state.percentSum, slowSum = state.slowSum;
    // The average of the line, and the average of that: plain running sums
    // (the line's values are finite), summed afresh now and then.
    const auto slide = [](qsizetype j, double &sum, qsizetype &since, const double *values, qsizetype period,
                          qsizetype last) {
        if (j + period <= last)
            sum -= values[j + period];
        sum += values[j];
        if (resumNow(since, period)) [[unlikely]] {
            sum = 0;
            for (qsizetype w = j; w < std::min(j + period, last + 1); ++w)
                sum += values[w];
        }
    };
    for (qsizetype j = from; j >= to; --j) {
        // 1 for a rise against the older slot; the rise of the slot a older
        // leaves, read again (a walk from a kept state finds the older slots
        // as the walk that kept it left them).
        const double close = closeWithin(s, j);
        const int up = close > olderClose ? 1 : 0;
        olderClose = close;
        if (j + a <= n - 2)
            rises -= closeWithin(s, j + a) > closeWithin(s, j + a + 1) ? 1 : 0;
        rises += up;
        if (j > lastLine)
            continue;
        lines[j] = double(rises) * 100 / lineLength;
        if (lastPercent < 0)
            continue;
        slide(j, percentSum, sincePercent, lines, b, lastLine);
        if (j > lastPercent)
            continue;
        percents[j] = percentSum / percentLength;
        if (lastSlow < 0)
            continue;
        slide(j, slowSum, sinceSlow, percents, c, lastPercent);
        if (j <= lastSlow)
            slows[j] = slowSum / slowLength;
    }
    state.rises = rises;
    state.sincePercent = sincePercent;
    state.sinceSlow = sinceSlow;
    state.olderClose = olderClose;
    state.percentSum = percentSum;
    state.slowSum = slowSum;
}

PCIData ChartCalc::calcPCI(const ChartSlots &series, int pciVal, int pciPerVal, int pciSlowPerVal)
{
    return runKernel(PCIKernel{pciVal, pciPerVal, pciSlowPerVal}, series);
}

namespace {

// The rate of change and the rate deviation: entry i of slot start + i, from
// the first bar on, until a window of `value` slots passes the oldest slot
// (`last` the newest slot of a whole window).
ChartWalk windowOfCloses(const ChartSlots &series, int start, int count, int value, qsizetype &last)
{
    const qsizetype first = firstBar(series, start);
    last = std::min<qsizetype>(qsizetype(start) + count - 1, series.size() - value);
    if (last < first)
        return {};
    return {last + value - 1, first};
}

} // namespace

ChartWalk ROCKernel::begin(const ChartSlots &series, Result &result, State &state) const
{
    result = noValues(count);
    if (value < 1)
        return {};
    return windowOfCloses(series, start, count, value, state.last);
}

void ROCKernel::walk(const ChartSlots &s, Result &result, State &state, qsizetype from, qsizetype to) const
{
    // Against the close value - 1 slots older; the walk's slots older than
    // the oldest entry have none.
    const qsizetype last = state.last, older = value - 1;
    double *const entries = result.data();
    for (qsizetype e = std::min(from, last); e >= to; --e)
        entries[e - start] = ratio(closeWithin(s, e), closeWithin(s, e + older)) * 100;
}

ChartValues ChartCalc::calcROC(const ChartSlots &series, int start, int count, int value)
{
    return runKernel(ROCKernel{start, count, value}, series);
}

ChartWalk RateDeviationKernel::begin(const ChartSlots &series, Result &result, State &state) const
{
    result = noValues(count);
    if (value < 1)
        return {};
    const ChartWalk walk = windowOfCloses(series, start, count, value, state.last);
    if (walk.empty())
        return {};
    state.oldest = walk.oldest;
    state.closes.reserve(value);
    return walk;
}

void RateDeviationKernel::walk(const ChartSlots &s, Result &result, State &saved, qsizetype from, qsizetype to) const
{
    // Carried in a local, kept in registers.
    State state = std::move(saved);
    const qsizetype p = value;
    for (qsizetype e = from; e >= to; --e) {
        const double close = state.take(s, e, p);
        if (e > state.last)
            continue;
        const double mean = state.mean(p);
        // The close against its moving average, 1 meaning on it.
        result[size_t(e - start)] = ratio(close - mean, mean) + 1;
    }
    saved = std::move(state);
}

ChartValues ChartCalc::calcROD(const ChartSlots &series, int start, int count, int value)
{
    return runKernel(RateDeviationKernel{start, count, value}, series);
}
