/*
 * Computes averages, bands, oscillators and trend lines over a chart's slots. A higher index is an
 * older slot, and the slots before the first bar may be empty. The usual function finds that bar
 * with firstBar(), fills its result with NaN and walks from the oldest slot to the newest bar,
 * carrying a running sum, a smoothed average or a window's extreme, so a step costs little
 * whatever the period. A window of p at slot k covers k to k + p - 1, and NaN marks a slot without
 * a value. Some functions build on others, and no state outlives a call.
 */
#include "IndicatorReferences.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace benchref {

namespace {

// Stands for "no value": arithmetic carries it on and comparisons with it are false, which the
// functions below rely on instead of testing each input.
const double NaN = std::numeric_limits<double>::quiet_NaN();
// `__extension__` keeps pedantic builds from warning about the 128-bit type, which rci() uses for
// exact whole-number sums.
__extension__ using Wide = __int128;

// One value per slot, all NaN, so a function writes only the slots it has a value for.
ChartValues line(qsizetype n)
{
    return ChartValues(size_t(n), NaN);
}

// The close of a slot; none for an empty one.
double close(const ChartSlots &s, qsizetype k)
{
    return s[k] ? s[k]->close : NaN;
}

// The index of the newest bar, or size() when no slot holds one; a loop from the oldest slot down
// to it then does nothing.
qsizetype firstBar(const ChartSlots &s)
{
    qsizetype i = 0;
    while (i < s.size() && !s[i])
        ++i;
    return i;
}

// The extreme of a window that moves one slot towards the newer slots: a
// queue of slots on an array, the oldest first.
template <bool Largest>
struct Queue
{
    // Both arrays run in step. Live entries lie in [head, tail), their slots falling and their
    // values strictly monotonic, so the window's extreme is at head. One place more than the
    // window is enough, because push() comes before expire().
    std::vector<qsizetype> slot;
    std::vector<double> value;
    qsizetype head = 0, tail = 0;
    explicit Queue(qsizetype length)
        : slot(size_t(length + 1)),
          value(size_t(length + 1))
    {
    }
    void push(qsizetype k, double v)
    {
        // An older value that the new one equals or beats can never be the extreme again, as it
        // also leaves the window sooner. For a maximum, 5, 3, then 4 leaves 5, 4.
        while (tail > head && (Largest ? value[size_t(tail - 1)] <= v : value[size_t(tail - 1)] >= v))
            --tail;
        // At most `length` entries are live before a push, so a full array means head > 0 and the
        // slide frees a place. Copying towards the front is sound although the ranges overlap.
        if (tail == qsizetype(slot.size())) { // slide the queue back to the start of its array
            std::copy(slot.begin() + head, slot.begin() + tail, slot.begin());
            std::copy(value.begin() + head, value.begin() + tail, value.begin());
            tail -= head;
            head = 0;
        }
        slot[size_t(tail)] = k;
        value[size_t(tail++)] = v;
    }
    // Drops entries from slot firstOut on, the older side. With a window of 3 at slot 6, firstOut
    // is 9 and slots 6 to 8 stay.
    void expire(qsizetype firstOut)
    {
        while (head < tail && slot[size_t(head)] >= firstOut)
            ++head;
    }
    // Does not test for an empty queue: the window must hold at least one bar.
    double front() const { return value[size_t(head)]; }
};

// The highest high and lowest low of the same window of `length` slots. step() has to be called
// for each slot in turn, from the oldest to the newest.
struct Range
{
    Queue<true> highs;
    Queue<false> lows;
    qsizetype length;
    explicit Range(qsizetype p)
        : highs(p),
          lows(p),
          length(p)
    {
    }
    void step(const ChartSlots &s, qsizetype k)
    {
        if (s[k]) {
            highs.push(k, s[k]->high);
            lows.push(k, s[k]->low);
        }
        // Done for an empty slot too, since the window moves on even when nothing was pushed.
        highs.expire(k + length);
        lows.expire(k + length);
    }
    double mid() const { return (highs.front() + lows.front()) * 0.5; }
};

} // namespace

// The mean of the bars of each window (empty slots neither add nor count).
ChartValues sma(const ChartSlots &s, int p)
{
    const qsizetype n = s.size(), e = firstBar(s);
    ChartValues out = line(n);
    double sum = 0;
    int bars = 0;
    for (qsizetype k = n - 1; k >= e; --k) {
        if (s[k]) {
            sum += s[k]->close;
            ++bars;
        }
        // The slot just left behind by the window; it is taken off only if it was a bar, matching
        // what was added.
        if (k + p < n && s[k + p]) {
            sum -= s[k + p]->close;
            --bars;
        }
        // Slot n - p is the oldest with a full window. As the slot itself must be a bar, the count
        // is at least 1 here. With p = 3, closes 10 and 14 around an empty slot give 24 / 2 = 12.
        if (k <= n - p && s[k])
            out[size_t(k)] = sum / bars;
    }
    return out;
}

// The mean of the closes of each window, an empty slot's close none.
ChartValues meanOfCloses(const ChartSlots &s, int p)
{
    const qsizetype n = s.size(), e = firstBar(s);
    ChartValues out = line(n);
    double sum = 0;
    for (qsizetype k = n - 1; k >= e; --k) {
        // An empty slot adds NaN, and taking it off later does not restore the sum, so each newer
        // value is NaN as well. sma() above skips such slots instead.
        sum += close(s, k);
        if (k + p < n)
            sum -= close(s, k + p);
        if (k <= n - p)
            out[size_t(k)] = sum / p;
    }
    return out;
}

// Exponential average seeded with the plain mean of the oldest p slots, which must all be bars.
// With p = 3, closes 1, 2, 3 seed 2, and a next close of 4 gives (4 - 2) * 0.5 + 2 = 3. Fewer than
// p slots from the first bar on leave the line all NaN.
ChartValues ema(const ChartSlots &s, int p)
{
    const qsizetype n = s.size(), e = firstBar(s);
    ChartValues out = line(n);
    if (n - e < p)
        return out;
    double v = 0;
    for (qsizetype j = n - p; j < n; ++j)
        v += s[j]->close;
    v /= p;
    out[size_t(n - p)] = v;
    const double alpha = 2.0 / (p + 1.0);
    // An empty slot keeps its NaN and leaves v as it was, so the next bar smooths on from the last
    // bar's average.
    for (qsizetype k = n - p - 1; k >= e; --k)
        if (s[k])
            out[size_t(k)] = v = (s[k]->close - v) * alpha + v;
    return out;
}

namespace {

// The bands over n slots whose first bar is e, their closes as `closeOf`
// gives them (a slot's or a column's).
template <class Close>
Lines bollingerOver(qsizetype n, qsizetype e, Close closeOf, int p, const double k[3], bool cover)
{
    Lines out(7, line(n));
    // Read before anything else, so there must be at least one bar. Slots newer than the first bar
    // count as holding its close, which lets the bands run on into the empty slots.
    const double c0 = closeOf(e);
    auto closeAt = [&](qsizetype j) { return j < e ? c0 : closeOf(j); };
    double *lines[7];
    for (int i = 0; i < 7; ++i)
        lines[i] = out[size_t(i)].data();
    auto put = [&](qsizetype i, double mean, double sigma) {
        lines[0][i] = mean;
        for (int b = 0; b < 3; ++b) {
            lines[1 + 2 * b][i] = mean + k[b] * sigma;
            lines[2 + 2 * b][i] = mean - k[b] * sigma;
        }
    };
    // With cover, the sliding sum goes on while a window still holds two or more real slots; from
    // e - p + 1 on it would see only c0. With e = 26 and p = 20 the sum stops at slot 8, and slots
    // 6 and 7 get c0 and no width directly.
    const qsizetype newest = cover ? std::max<qsizetype>(e - p + 2, 0) : e;
    if (cover)
        for (qsizetype i = std::max<qsizetype>(e - p, 0); i <= e - p + 1; ++i)
            put(i, c0, 0);
    double sum = 0, squares = 0;
    for (qsizetype i = n - 1; i >= newest; --i) {
        const double c = closeAt(i);
        sum += c;
        squares += c * c;
        if (i + p < n) {
            const double old = closeAt(i + p);
            sum -= old;
            squares -= old * old;
        }
        // Sample deviation from running sums, so p must be above 1. Closes 1, 2, 3 have sum 6 and
        // squares 14: (14 - 36 / 3) / 2 = 1, and the bands for k = 2 are 4 and 0. The max() keeps
        // a rounding error below zero away from the square root.
        if (i <= n - p)
            put(i, sum / p, std::sqrt(std::max(0.0, (squares - sum * sum / p) / (p - 1))));
    }
    return out;
}

} // namespace

// Empty slots reach the sums as NaN through close().
Lines bollinger(const ChartSlots &s, int p, const double k[3], bool cover)
{
    return bollingerOver(
        s.size(), firstBar(s), [&](qsizetype j) { return close(s, j); }, p, k, cover);
}

// The same mean as sma() over slots, from flat arrays: a nonzero `bar` marks a slot that counts,
// and the close of any other is not read.
ChartValues sma(const ChartBarColumns &c, int p)
{
    const qsizetype n = c.size();
    qsizetype e = 0;
    while (e < n && !c.bar[size_t(e)])
        ++e;
    ChartValues out = line(n);
    const double *close = c.close.data();
    const unsigned char *bar = c.bar.data();
    double sum = 0;
    int bars = 0;
    for (qsizetype k = n - 1; k >= e; --k) {
        if (bar[k]) {
            sum += close[k];
            ++bars;
        }
        if (k + p < n && bar[k + p]) {
            sum -= close[k + p];
            --bars;
        }
        if (k <= n - p && bar[k])
            out[size_t(k)] = sum / bars;
    }
    return out;
}

Lines bollinger(const ChartBarColumns &c, int p, const double k[3], bool cover)
{
    qsizetype e = 0;
    while (e < c.size() && !c.bar[size_t(e)])
        ++e;
    // The flags serve only to find the first bar; after that the close column is read as it is,
    // empty slots included.
    const double *closes = c.close.data();
    return bollingerOver(
        c.size(), e, [closes](qsizetype j) { return closes[j]; }, p, k, cover);
}

// Seven band lines at 1, 2 and 3 deviations, then an eighth with the closes moved to older slots.
// With a lag of 21, slot 0's close stands at slot 20; closes that would pass the oldest slot are
// dropped.
Lines superBollinger(const ChartSlots &s, int p, int lag)
{
    const double k[3] = {1, 2, 3};
    Lines out = bollinger(s, p, k, false);
    const qsizetype n = s.size(), e = firstBar(s);
    ChartValues lagging = line(n);
    for (qsizetype k2 = e; k2 + lag - 1 < n; ++k2)
        lagging[size_t(k2 + lag - 1)] = close(s, k2);
    out.push_back(std::move(lagging));
    return out;
}

// The mean, then the pair at a percent and the pair at b percent from it. A mean of 150 with a =
// 0.2 gives 150.3 and 149.7.
Lines envelope(const ChartSlots &s, int p, double a, double b)
{
    const ChartValues mean = meanOfCloses(s, p);
    Lines out(5, line(s.size()));
    for (size_t i = 0; i < mean.size(); ++i) {
        out[0][i] = mean[i];
        out[1][i] = mean[i] + mean[i] / 100 * a;
        out[2][i] = mean[i] - mean[i] / 100 * a;
        out[3][i] = mean[i] + mean[i] / 100 * b;
        out[4][i] = mean[i] - mean[i] / 100 * b;
    }
    return out;
}

namespace {

// Three midpoints, the first span from two of them and the second from the
// third, shifted `shift` slots newer, and the lagging close.
Lines cloud(const ChartSlots &s, int first, int second, int third, int lag, qsizetype shift)
{
    const qsizetype n = s.size(), e = firstBar(s);
    Lines out(5, line(n));
    Range a(first), b(second), c(third);
    for (qsizetype k = n - 1; k >= e; --k) {
        a.step(s, k);
        b.step(s, k);
        c.step(s, k);
        // A midpoint counts only once its window is full: k + first <= n is the same test as k <=
        // n - first.
        const double ma = k + first <= n ? a.mid() : NaN, mb = k + second <= n ? b.mid() : NaN;
        out[0][size_t(k)] = ma;
        out[1][size_t(k)] = mb;
        if (k + lag - 1 < n)
            out[2][size_t(k + lag - 1)] = close(s, k);
        // The spans are written `shift` slots newer, so they can reach the empty slots before the
        // first bar; what would fall past slot 0 is dropped.
        if (k - shift >= 0 && k + first <= n && k + second <= n) {
            out[3][size_t(k - shift)] = (ma + mb) * 0.5;
            out[4][size_t(k - shift)] = k + third <= n ? c.mid() : NaN;
        }
    }
    return out;
}

} // namespace

Lines ichimoku(const ChartSlots &s, int standard, int turning, int preceding1st, int preceding2nd, int lag)
{
    // The shift counts the bar's own slot: a setting of 26 moves the spans 25 slots.
    return cloud(s, standard, turning, preceding2nd, lag, preceding1st - 1);
}

Lines spanModel(const ChartSlots &s, int spanA, int spanB, int standard)
{
    // No shift, so the spans stand at the bars they come from, and the standard period doubles as
    // the lag.
    return cloud(s, standard, spanA, spanB, standard, 0);
}

// For each bar, the highest high of the `high` slots before it, the lowest low of the `low` slots
// before it, and their midpoint.
Lines hl(const ChartSlots &s, int high, int low)
{
    const qsizetype n = s.size(), e = firstBar(s);
    Lines out(3, line(n));
    Queue<true> highs(high);
    Queue<false> lows(low);
    int emptyHigh = 0, emptyLow = 0; // empty slots in each window
    for (qsizetype i = n - 1; i >= e; --i) {
        if (s[i]) {
            // Read before the bar is pushed, so the queues cover only the slots before it, i + 1
            // to i + high. The window must be full and free of empty slots.
            if (i + high <= n - 1 && emptyHigh == 0)
                out[0][size_t(i)] = highs.front();
            if (i + low <= n - 1 && emptyLow == 0)
                out[1][size_t(i)] = lows.front();
            // NaN as long as either side is missing.
            out[2][size_t(i)] = (out[0][size_t(i)] + out[1][size_t(i)]) * 0.5;
            highs.push(i, s[i]->high);
            lows.push(i, s[i]->low);
        } else {
            ++emptyHigh;
            ++emptyLow;
        }
        // The counters move on with the queues: after this step both describe the window that the
        // next newer slot will look back on.
        if (i + high < n && !s[i + high])
            --emptyHigh;
        if (i + low < n && !s[i + low])
            --emptyLow;
        highs.expire(i + high);
        lows.expire(i + low);
    }
    return out;
}

// A stop that trails the price and changes sides when a bar crosses it. The oldest four slots must
// exist and be bars: they set the first direction and extremes.
Lines parabolic(const ChartSlots &s, double initial, double maximum, double acceleration)
{
    const qsizetype n = s.size(), e = firstBar(s);
    Lines out(2, line(n)); // sell, buy
    double hi = -1e300, lo = 1e300, closes = 0;
    for (qsizetype j = n - 4; j < n; ++j) {
        hi = std::max({hi, s[j]->open, s[j]->high});
        lo = std::min({lo, s[j]->open, s[j]->low});
        closes += s[j]->close;
    }
    // Up when the newest of the four closes is above their mean; the stop then starts at the low
    // and the extreme at the high, or the reverse.
    bool up = s[n - 4]->close > closes / 4;
    double ep = up ? hi : lo, sar = up ? lo : hi, af = initial, highest = hi, lowest = lo;
    for (qsizetype k = n - 5; k >= e; --k) {
        if (!s[k])
            continue;
        const double H = s[k]->high, L = s[k]->low;
        // Moves the stop towards the extreme by the fraction af: stop 100, extreme 110 and af 0.02
        // give 100.2.
        double next = (ep - sar) * af + sar;
        // The stop may not pass the lows (rising) or highs (falling) of the two slots before it.
        // The first bar after the seed, and bars beside an empty slot, go without this limit.
        if (k != n - 5 && s[k + 1] && s[k + 2])
            next =
                up ? std::min({next, s[k + 1]->low, s[k + 2]->low}) : std::max({next, s[k + 1]->high, s[k + 2]->high});
        const bool wasUp = up;
        const double before = ep;
        const bool reversed = up ? next > L : H > next;
        if (reversed) {
            // The new stop is the old trend's extreme, this bar included. The extremes and af then
            // start afresh from this bar.
            sar = up ? std::max(highest, H) : std::min(L, lowest);
            ep = up ? L : H;
            up = !up;
            highest = H;
            lowest = L;
            af = initial;
        } else {
            ep = up ? std::max({highest, H, ep}) : std::min({lowest, L, ep});
            highest = std::max(highest, H);
            lowest = std::min(lowest, L);
            sar = next;
            // af grows only when the trend reaches a new extreme, and no further than the maximum.
            if (ep != before)
                af = std::min(af + acceleration, maximum);
        }
        // The stop goes to the side held before this bar. On a reversal the other side gets its
        // first stop too, so both lines have a value at that bar.
        out[wasUp ? 1 : 0][size_t(k)] = next;
        out[wasUp ? 0 : 1][size_t(k)] = reversed ? sar : NaN;
    }
    return out;
}

// Averaged candles. The oldest two slots must be bars: the oldest only seeds the first open and
// gets no candle, and the walk ends at the first empty slot.
ChartSlots heiken(const ChartSlots &s, int digits)
{
    const qsizetype n = s.size();
    ChartSlots out(n);
    const double scale = std::pow(10.0, digits);
    // Cuts to `digits` decimals, rounding down. The small addend saves a value stored a hair under
    // its decimal: 110122.99999999 becomes 110123, not 110122.
    auto cut = [scale](double x) { return std::floor(x * scale + 1e-7) / scale; };
    auto mean4 = [](const CandleData &b) { return (b.open + b.high + b.low + b.close) / 4; };
    double open = cut(mean4(*s[n - 1])), close = cut(mean4(*s[n - 2]));
    for (qsizetype k = n - 2; k >= 0 && s[k]; --k) {
        CandleData b(s[k]->low, s[k]->high, 0, 0, s[k]->date);
        b.sDate = s[k]->sDate;
        if (k < n - 2) {
            // The open needs the previous candle's open and close, so it is worked out before
            // close is overwritten.
            open = cut((open + close) * 0.5);
            close = cut(mean4(*s[k]));
        }
        b.open = open;
        b.close = close;
        out[k] = b;
    }
    return out;
}

// Share of rises in all movement, in percent. The oldest p + 1 slots must exist and be bars: they
// give the p changes whose plain means seed the averages. With p = 2, a rise of 3 and a fall of 1
// give 1.5 and 0.5, so 75. No movement at all counts as 100.
ChartValues rsi(const ChartSlots &s, int p)
{
    const qsizetype n = s.size(), e = firstBar(s);
    ChartValues out = line(n);
    const qsizetype k = n - p - 1;
    double up = 0, down = 0;
    for (qsizetype j = k; j < k + p; ++j) {
        const double c = s[j]->close - s[j + 1]->close;
        (c < 0 ? down : up) += std::abs(c);
    }
    up /= p;
    down /= p;
    out[size_t(k)] = up + down == 0 ? 100 : up / (up + down) * 100;
    for (qsizetype i = k - 1; i >= e; --i) {
        // A change needs both closes; without one the averages carry over unchanged.
        if (!s[i] || !s[i + 1])
            continue;
        const double c = s[i]->close - s[i + 1]->close;
        up = (up * (p - 1) + (c < 0 ? 0 : c)) / p;
        down = (down * (p - 1) + (c < 0 ? -c : 0)) / p;
        out[size_t(i)] = up + down == 0 ? 100 : up / (up + down) * 100;
    }
    return out;
}

ChartValues williams(const ChartSlots &s, int p)
{
    const qsizetype n = s.size(), e = firstBar(s);
    ChartValues out = line(n);
    Range r(p);
    for (qsizetype k = n - 1; k >= e; --k) {
        r.step(s, k);
        if (k <= n - p && s[k]) {
            const double hh = r.highs.front(), ll = r.lows.front();
            // Runs from 0 at the window's low to 100 at its high: high 110, low 100 and close 108
            // give 80. A window without range has no value.
            out[size_t(k)] = hh == ll ? NaN : 100 - (hh - s[k]->close) * 100 / (hh - ll);
        }
    }
    return out;
}

ChartValues ultimate(const ChartSlots &s, int p1, int p2, int p3)
{
    const qsizetype n = s.size(), e = firstBar(s);
    ChartValues out = line(n);
    const int periods[3] = {p1, p2, p3};
    double bp[3] = {}, tr[3] = {};
    auto pressure = [&](qsizetype i, double &b, double &t) {
        if (!s[i]) {
            b = t = NaN;
            return;
        }
        // The oldest slot has no close before it, so its own low and high stand in and its range
        // is just high less low.
        const double previous = i == n - 1 ? s[i]->low : close(s, i + 1);
        const double trueLow = std::min(s[i]->low, previous);
        b = s[i]->close - trueLow;
        t = std::max(s[i]->high, i == n - 1 ? s[i]->high : previous) - trueLow;
    };
    for (qsizetype k = n - 1; k >= e; --k) {
        double b, t;
        pressure(k, b, t);
        double sum = 0;
        for (int x = 0; x < 3; ++x) {
            bp[x] += b;
            tr[x] += t;
            if (k + periods[x] < n) {
                double ob, ot;
                // Worked out again rather than stored; the same inputs give exactly what was added
                // when the slot entered.
                pressure(k + periods[x], ob, ot);
                bp[x] -= ob;
                tr[x] -= ot;
            }
            // Weights 4, 2 and 1 for the three periods, hence the division by 7 below.
            sum += (x == 0 ? 4 : x == 1 ? 2 : 1) * bp[x] / tr[x];
        }
        // Waits for the third period's window only, so p3 has to be the longest of the three.
        if (k <= n - p3)
            out[size_t(k)] = sum / 7 * 100;
    }
    return out;
}

// Here k is a period and j the slot. Each line starts later than the one it is made from: with n =
// 100, k = 9 and d = sd = 3, the lines start at slots 91, 89 and 87.
Lines stochastic(const ChartSlots &s, int k, int d, int sd)
{
    const qsizetype n = s.size(), e = firstBar(s);
    Lines out(3, line(n));
    Range r(k);
    ChartValues num = line(n), den = line(n);
    double sumNum = 0, sumDen = 0, sumD = 0;
    for (qsizetype j = n - 1; j >= e; --j) {
        r.step(s, j);
        if (j > n - k || !s[j])
            continue;
        num[size_t(j)] = s[j]->close - r.lows.front();
        den[size_t(j)] = r.highs.front() - r.lows.front();
        out[0][size_t(j)] = den[size_t(j)] == 0 ? 100 : num[size_t(j)] * 100 / den[size_t(j)];
        sumNum += num[size_t(j)];
        sumDen += den[size_t(j)];
        if (j + d <= n - k) {
            sumNum -= num[size_t(j + d)];
            sumDen -= den[size_t(j + d)];
        }
        if (j > n - k - d + 1)
            continue;
        // A ratio of two sums over d slots, not a mean of the first line's values, so slots with a
        // wide range weigh more.
        out[1][size_t(j)] = sumDen == 0 ? 100 : sumNum * 100 / sumDen;
        sumD += out[1][size_t(j)];
        if (j + sd <= n - k - d + 1)
            sumD -= out[1][size_t(j + sd)];
        if (j <= n - k - d - sd + 2)
            out[2][size_t(j)] = sumD / sd;
    }
    return out;
}

ChartValues rci(const ChartSlots &s, int p)
{
    // The closes' ranks over the whole series, a Fenwick tree of how many
    // closes of the window have each rank and the sum of their slots.
    const qsizetype n = s.size(), e = firstBar(s);
    ChartValues out = line(n);
    std::vector<std::pair<double, qsizetype>> order;
    for (qsizetype j = e; j < n; ++j)
        order.push_back({close(s, j), j});
    // Equal closes get the same rank below, 0 being the lowest. Every slot from the first bar on
    // must hold a bar, since NaN has no place in a sort.
    std::sort(order.begin(), order.end());
    std::vector<int> rank(size_t(n), 0);
    int r = 0;
    for (size_t x = 0; x < order.size(); ++x) {
        if (x > 0 && order[x].first != order[x - 1].first)
            ++r;
        rank[size_t(order[x].second)] = r;
    }
    std::vector<long long> count(size_t(r + 2)), slotSums(size_t(r + 2));
    // Count and slot sum of the ranks below `at`. The tree is 1-based, so add() stores rank r at
    // index r + 1, hence the size of r + 2.
    auto prefix = [&](int at, long long &c, long long &sum) {
        c = sum = 0;
        for (int x = at; x > 0; x &= x - 1) {
            c += count[size_t(x)];
            sum += slotSums[size_t(x)];
        }
    };
    auto add = [&](int at, long long c, long long sum) {
        for (int x = at + 1; x < int(count.size()); x += x & -x) {
            count[size_t(x)] += c;
            slotSums[size_t(x)] += sum;
        }
    };
    long long inside = 0;
    // With price ranks from 1 for the highest close, ties sharing their mean rank, J is the sum of
    // slot * (2 * rank - 1), and T is the sum of t^3 - t over groups of t equal closes. Both are
    // whole numbers, so no rounding error builds up as the window slides.
    Wide J = 0, T = 0;
    auto change = [&](qsizetype j, int sign) {
        long long belowC, belowS, uptoC, uptoS;
        prefix(rank[size_t(j)], belowC, belowS);
        prefix(rank[size_t(j)] + 1, uptoC, uptoS);
        const long long eq = uptoC - belowC, eqS = uptoS - belowS, above = inside - uptoC;
        if (sign > 0) {
            // The new close adds its own term and pushes each lower close down a rank (2 per slot
            // number) and each equal one half a rank (1 per slot number). The other branch undoes
            // this, with eq and eqS then including the slot itself.
            J += Wide(j) * (2 * above + eq + 1) + 2 * Wide(belowS) + eqS;
            T += 3 * Wide(eq) * (eq + 1);
        } else {
            J -= Wide(j) * (2 * above + eq) + 2 * Wide(belowS) + (eqS - j);
            T -= 3 * Wide(eq) * (eq - 1);
        }
        add(rank[size_t(j)], sign, sign * j);
        inside += sign;
    };
    const Wide P = p, P2 = P * (P + 1) * (2 * P + 1) / 6;
    const double divisor = double(p) * (double(p) * double(p) - 1);
    for (qsizetype i = n - 1; i >= e; --i) {
        change(i, 1);
        if (i + p < n)
            change(i + p, -1);
        if (i <= n - p) {
            // Four times the sum of squared rank differences, which stays whole even with half
            // ranks. For closes 3, 2, 1 in slots 0 to 2: J = 13, T = 0, P2 = 14, so 112 - 24 - 4 *
            // (13 + 9) = 0, and the result is 100.
            const Wide sum4 = 8 * P2 - T / 3 - 2 * P * (P + 1) - 4 * (J - (i - 1) * P * P);
            out[size_t(i)] = (1 - 6 * (double(sum4) * 0.25) / divisor) * 100;
        }
    }
    return out;
}

Lines psychological(const ChartSlots &s, int a, int b, int c)
{
    const qsizetype n = s.size(), e = firstBar(s);
    Lines out(3, line(n));
    // Beside an empty slot the comparison is with NaN, so it counts as no rise.
    auto up = [&](qsizetype j) { return close(s, j) > close(s, j + 1) ? 1 : 0; };
    int rises = 0;
    double sumB = 0, sumC = 0;
    for (qsizetype j = n - 2; j >= e; --j) {
        rises += up(j);
        if (j + a <= n - 2)
            rises -= up(j + a);
        // The first change is at slot n - 2, so a changes are complete at n - a - 1. The two later
        // lines are means of b and then c values of the line before, each starting that much
        // newer.
        if (j > n - a - 1)
            continue;
        out[0][size_t(j)] = rises * 100.0 / a;
        sumB += out[0][size_t(j)];
        if (j + b <= n - a - 1)
            sumB -= out[0][size_t(j + b)];
        if (j > n - a - b)
            continue;
        out[1][size_t(j)] = sumB / b;
        sumC += out[1][size_t(j)];
        if (j + c <= n - a - b)
            sumC -= out[1][size_t(j + c)];
        if (j <= n - a - b - c + 1)
            out[2][size_t(j)] = sumC / c;
    }
    return out;
}

ChartValues roc(const ChartSlots &s, int p)
{
    const qsizetype n = s.size(), e = firstBar(s);
    ChartValues out = line(n);
    // The period counts both ends: p = 10 compares a close with the one 9 slots before it. 110
    // against 100 gives 110.
    for (qsizetype k = e; k <= n - p; ++k)
        out[size_t(k)] = close(s, k) / close(s, k + p - 1) * 100;
    return out;
}

ChartValues rateDeviation(const ChartSlots &s, int p)
{
    ChartValues out = meanOfCloses(s, p);
    // Close over mean, 1 being at the mean: 102 against 100 gives 1.02. Each slot reads its mean
    // just before overwriting it.
    for (qsizetype k = firstBar(s); k < s.size(); ++k)
        out[size_t(k)] = (close(s, k) - out[size_t(k)]) / out[size_t(k)] + 1;
    return out;
}

Lines dmi(const ChartSlots &s, int tr, int pdi, int mdi, int adx, int adxr)
{
    const qsizetype n = s.size(), e = firstBar(s);
    Lines out(4, line(n)); // +DI, -DI, ADX, ADXR
    const int periods[3] = {tr, pdi, mdi};
    double average[3] = {};
    auto moves = [&](qsizetype i, double m[3]) {
        const CandleData &now = *s[i], &before = *s[i + 1];
        m[0] = std::max({now.high - now.low, now.high - before.close, before.close - now.low});
        const double upMove = now.high - before.high, downMove = before.low - now.low;
        // Only the larger of the two moves counts; equal moves count for neither side.
        m[1] = upMove > downMove && upMove > 0 ? upMove : 0;
        m[2] = downMove > upMove && downMove > 0 ? downMove : 0;
    };
    double adxValue = 0;
    qsizetype adxFirst = -1, dxCount = 0;
    for (qsizetype k = n - 2; k >= e; --k) {
        if (!s[k] || !s[k + 1])
            continue;
        double m[3];
        moves(k, m);
        bool ready = true;
        for (int x = 0; x < 3; ++x) {
            // The oldest move is at slot n - 2, so this slot completes the first `period` moves.
            // Newer ones are smoothed with weight 1 / period. The division happens at this slot
            // alone, so it and the one before it must be bars.
            const qsizetype seed = n - periods[x] - 1;
            if (k > seed) {
                average[x] += m[x]; // the seed's sum
                ready = false;
            } else if (k == seed) {
                average[x] = (average[x] + m[x]) / periods[x];
            } else {
                average[x] = (average[x] * (periods[x] - 1) + m[x]) / periods[x];
            }
        }
        if (!ready)
            continue;
        const double plus = average[0] > 0 ? average[1] / average[0] * 100 : 0;
        const double minus = average[0] > 0 ? average[2] / average[0] * 100 : 0;
        out[0][size_t(k)] = plus;
        out[1][size_t(k)] = minus;
        const double dx = plus + minus == 0 ? 0 : std::abs(plus - minus) / (plus + minus) * 100;
        ++dxCount;
        // The first adx values are summed, the last of them turns the sum into a mean, and later
        // ones are smoothed.
        if (dxCount < adx) {
            adxValue += dx;
            continue;
        }
        adxValue = dxCount == adx ? (adxValue + dx) / adx : (adxValue * (adx - 1) + dx) / adx;
        out[2][size_t(k)] = adxValue;
        if (adxFirst < 0)
            adxFirst = k;
        // The value adxr slots older exists only from adxFirst, the oldest slot with one, towards
        // the newer slots.
        if (k + adxr <= adxFirst)
            out[3][size_t(k)] = (adxValue + out[2][size_t(k + adxr)]) * 0.5;
    }
    return out;
}

Lines macd(const ChartSlots &s, int shortPeriod, int signal, int longPeriod)
{
    const ChartValues a = ema(s, shortPeriod), b = ema(s, longPeriod);
    const qsizetype n = s.size(), e = firstBar(s);
    Lines out(3, line(n)); // MACD, signal, histogram
    double sig = 0;
    qsizetype values = 0;
    for (qsizetype k = n - 1; k >= e; --k) {
        out[0][size_t(k)] = (a[size_t(k)] - b[size_t(k)]) * 100;
        // NaN until both averages have started, and at empty slots; these do not count towards the
        // signal's start.
        if (std::isnan(out[0][size_t(k)]))
            continue;
        ++values;
        // Sums the first `signal` values, which the division below turns into the seed, then
        // smooths: with signal = 9 the new value weighs 0.2 and the old signal 0.8.
        sig = values <= signal ? sig + out[0][size_t(k)] : (2 * out[0][size_t(k)] + (signal - 1) * sig) / (signal + 1);
        if (values < signal)
            continue;
        if (values == signal)
            sig /= signal;
        out[1][size_t(k)] = sig;
        out[2][size_t(k)] = out[0][size_t(k)] - sig;
    }
    return out;
}

Lines rvi(const ChartSlots &s, int p)
{
    const qsizetype n = s.size(), e = firstBar(s);
    Lines out(2, line(n));
    // Smooths four slots with weights 1, 2, 2, 1. The three oldest slots lack older neighbours and
    // give 0, so the running sums need no special start.
    auto weighted = [&](qsizetype x, bool range) {
        if (x > n - 4)
            return 0.0;
        auto of = [&](qsizetype j) {
            if (!s[j])
                return NaN;
            return range ? s[j]->high - s[j]->low : s[j]->close - s[j]->open;
        };
        return (of(x) + 2 * of(x + 1) + 2 * of(x + 2) + of(x + 3)) / 6;
    };
    double num = 0, den = 0;
    for (qsizetype x = n - 1; x >= e; --x) {
        num += weighted(x, false);
        den += weighted(x, true);
        if (x + p < n) {
            num -= weighted(x + p, false);
            den -= weighted(x + p, true);
        }
        // The first smoothed value is at slot n - 4, so p of them are in at n - p - 3; the second
        // line needs four values of the first and starts three slots later.
        if (x <= n - p - 3)
            out[0][size_t(x)] = num / den;
        if (x <= n - p - 6) {
            const ChartValues &r = out[0];
            out[1][size_t(x)] = (r[size_t(x)] + 2 * r[size_t(x + 1)] + 2 * r[size_t(x + 2)] + r[size_t(x + 3)]) / 6;
        }
    }
    return out;
}

} // namespace benchref
