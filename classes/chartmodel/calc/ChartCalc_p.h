#pragma once
// Helpers shared by the indicator computations.
#include <algorithm>
#include <cmath>
#include "chartmodel/calc/ChartCalc.h"

namespace chartcalc {

inline ChartValues noValues(qsizetype n)
{
    return ChartValues(size_t(std::max<qsizetype>(n, 0)), kChartNoValue);
}

// Every line n entries without a value.
inline void setNoValues(qsizetype n, std::initializer_list<ChartValues *> lines)
{
    for (ChartValues *line : lines)
        *line = noValues(n);
}

inline bool isBar(const ChartSlots &s, qsizetype i)
{
    return i >= 0 && i < s.size() && s[i].has_value();
}

// The first slot from `from` on that holds a bar; s.size() when none does.
inline qsizetype firstBar(const ChartSlots &s, qsizetype from = 0)
{
    qsizetype i = std::max<qsizetype>(from, 0);
    while (i < s.size() && !s[i])
        ++i;
    return i;
}

// The close of a slot; no value for an empty slot.
inline double closeOf(const ChartSlots &s, qsizetype i)
{
    return isBar(s, i) ? s[i]->close : kChartNoValue;
}

// The same for a slot known to lie within the series (a walk's slots).
inline double closeWithin(const ChartSlots &s, qsizetype i)
{
    const std::optional<CandleData> &slot = s[i];
    return slot ? slot->close : kChartNoValue;
}

// The first slot from `from` on that holds a bar; size() when none does.
inline qsizetype firstBar(const ChartBarColumns &c, qsizetype from = 0)
{
    qsizetype i = std::max<qsizetype>(from, 0);
    while (i < c.size() && !c.bar[size_t(i)])
        ++i;
    return i;
}

// How a walk reads its series: the slots themselves, or their columns. Both
// answer for a slot within the series whether it holds a bar and its close
// (no value for an empty slot).
struct SlotReader
{
    const ChartSlots &s;
    qsizetype size() const { return s.size(); }
    bool bar(qsizetype i) const { return s[i].has_value(); }
    double close(qsizetype i) const { return closeWithin(s, i); }
};

struct ColumnReader
{
    const double *closes;
    const unsigned char *bars;
    qsizetype n;
    qsizetype size() const { return n; }
    bool bar(qsizetype i) const { return bars[i] != 0; }
    double close(qsizetype i) const { return closes[i]; }
};

inline SlotReader readerOf(const ChartSlots &s)
{
    return {s};
}
inline ColumnReader readerOf(const ChartBarColumns &c)
{
    return {c.close.data(), c.bar.data(), c.size()};
}

// floor(x * scale + 1e-7) / scale: truncateToDigits with the scale 10^d.
inline double truncateToScale(double x, double scale)
{
    return std::floor(x * scale + 1e-7) / scale;
}

// a / b, or no value when b is 0 (or either has none).
inline double ratio(double a, double b)
{
    return b == 0 ? kChartNoValue : a / b;
}

} // namespace chartcalc
