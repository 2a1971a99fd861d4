#pragma once
// Short fixed series for the indicator tests, written oldest bar first as
// one reads a chart from left to right, and a check of a whole line: the
// listed entries and no value anywhere else.
#include <gtest/gtest.h>

#include <map>
#include "chartmodel/calc/ChartCalc.h"

namespace charttest {

struct Bar
{
    double open, high, low, close;
};

// The bars oldest first, then `emptyFront` empty slots at the newest end.
inline ChartSlots barsOf(std::initializer_list<Bar> oldestFirst, int emptyFront = 0)
{
    ChartSlots s(emptyFront);
    for (auto it = std::rbegin(oldestFirst); it != std::rend(oldestFirst); ++it)
        s.append(CandleData(it->low, it->high, it->open, it->close, 0));
    return s;
}

// Bars whose four prices are the close.
inline ChartSlots closesOf(std::initializer_list<double> oldestFirst, int emptyFront = 0)
{
    ChartSlots s(emptyFront);
    for (auto it = std::rbegin(oldestFirst); it != std::rend(oldestFirst); ++it)
        s.append(CandleData(*it, *it, *it, *it, 0));
    return s;
}

using Expected = std::map<int, double>;

// One row of a table of cases of a whole-series line.
struct LineCase
{
    const char *what;
    ChartSlots series;
    int period;
    Expected expected;
};

// Runs every case through the computation of a period.
template <class Calc>
void expectLines(std::initializer_list<LineCase> cases, Calc calc);

// Exactly the entries listed have values (within 1e-9), all others none.
inline void expectLine(const ChartValues &line, size_t size, const Expected &expected, const char *what = "")
{
    ASSERT_EQ(line.size(), size) << what;
    for (size_t i = 0; i < line.size(); ++i) {
        const auto it = expected.find(int(i));
        if (it == expected.end())
            EXPECT_TRUE(std::isnan(line[i])) << what << " index " << i << " holds " << line[i];
        else
            EXPECT_NEAR(line[i], it->second, 1e-9) << what << " index " << i;
    }
}

inline bool allNoValue(const ChartValues &line)
{
    for (double v : line)
        if (!std::isnan(v))
            return false;
    return true;
}

template <class Calc>
void expectLines(std::initializer_list<LineCase> cases, Calc calc)
{
    for (const LineCase &c : cases)
        expectLine(calc(c.series, c.period), size_t(c.series.size()), c.expected, c.what);
}

} // namespace charttest
