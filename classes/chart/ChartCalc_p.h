#pragma once
// Helpers shared by the indicator computations.
#include <algorithm>
#include "chart/ChartCalc.h"

namespace chartcalc {

inline ChartValues noValues(qsizetype n) { return ChartValues(size_t(std::max<qsizetype>(n, 0)), kChartNoValue); }

// Every line n entries without a value.
inline void setNoValues(qsizetype n, std::initializer_list<ChartValues *> lines)
{
    for (ChartValues *line : lines)
        *line = noValues(n);
}

inline bool isBar(const ChartSlots &s, qsizetype i) { return i >= 0 && i < s.size() && s[i].has_value(); }

// The first slot from `from` on that holds a bar; s.size() when none does.
inline qsizetype firstBar(const ChartSlots &s, qsizetype from = 0)
{
    qsizetype i = std::max<qsizetype>(from, 0);
    while (i < s.size() && !s[i])
        ++i;
    return i;
}

// The close of a slot; no value for an empty slot.
inline double closeOf(const ChartSlots &s, qsizetype i) { return isBar(s, i) ? s[i]->close : kChartNoValue; }

// (highest high + lowest low) x 0.5 over the bars of the window of p slots
// at i (cut at the oldest slot); no value when it holds no bar.
inline double midpoint(const ChartSlots &s, qsizetype i, qsizetype p)
{
    double hi = -std::numeric_limits<double>::infinity();
    double lo = std::numeric_limits<double>::infinity();
    bool any = false;
    const qsizetype end = std::min(s.size(), i + p);
    for (qsizetype j = std::max<qsizetype>(i, 0); j < end; ++j) {
        if (!s[j])
            continue;
        any = true;
        hi = std::max(hi, s[j]->high);
        lo = std::min(lo, s[j]->low);
    }
    return any ? (hi + lo) * 0.5 : kChartNoValue;
}

// a / b, or no value when b is 0 (or either has none).
inline double ratio(double a, double b) { return b == 0 ? kChartNoValue : a / b; }

} // namespace chartcalc
