#pragma once
// Long random bar series for the one-pass indicator tests, the same on every
// platform (only the raw numbers of mt19937_64 are used), the lines of each
// result holder, and digests of lines that tell two results apart bit for
// bit.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>
#include "chartmodel/calc/ChartCalc.h"

namespace charttest {

struct SeriesShape
{
    const char *name;
    std::uint64_t seed;
    int bars;
    int emptyFront; // the future area
    double start;   // first price
    double step;    // largest move of a bar, a share of the price when `relative`
    bool relative;
    int digits;        // prices are cut to this many decimals: closes tie
    int gapEvery = 0;  // an empty slot every so many bars (0: none)
    int flatEvery = 0; // a stretch of `flatLength` bars of one price every so many bars
    int flatLength = 0;
};

// Bars oldest first in the making, stored index 0 newest as a chart lists them.
inline ChartSlots randomSeries(const SeriesShape &shape)
{
    std::mt19937_64 random(shape.seed);
    auto uniform = [&] { return double(random() >> 11) * 0x1.0p-53; }; // [0, 1)
    const double scale = std::pow(10.0, shape.digits);
    auto cut = [&](double x) { return std::round(x * scale) / scale; };
    std::vector<ChartSlot> oldestFirst;
    double price = shape.start;
    int flatLeft = 0;
    for (int i = 0; i < shape.bars; ++i) {
        if (shape.gapEvery > 0 && i % shape.gapEvery == shape.gapEvery - 1) {
            oldestFirst.push_back(std::nullopt);
            continue;
        }
        if (shape.flatEvery > 0 && i % shape.flatEvery == shape.flatEvery / 2)
            flatLeft = shape.flatLength;
        if (flatLeft > 0) {
            --flatLeft;
            const double c = cut(price);
            oldestFirst.push_back(CandleData(c, c, c, c, 0));
            continue;
        }
        const double open = price;
        const double move = (uniform() - 0.5) * shape.step;
        price = shape.relative ? price * std::exp(move) : std::max(price + move, shape.step);
        const double wick = shape.relative ? price * shape.step * 0.5 : shape.step * 0.5;
        const double high = std::max(open, price) + uniform() * wick;
        const double low = std::max(std::min(open, price) - uniform() * wick, 1.0 / scale);
        oldestFirst.push_back(CandleData(cut(low), cut(high), cut(open), cut(price), 1000.0 * i));
    }
    ChartSlots s(shape.emptyFront);
    for (auto it = oldestFirst.rbegin(); it != oldestFirst.rend(); ++it)
        s.append(*it);
    return s;
}

inline std::vector<SeriesShape> randomShapes()
{
    return {
        // A day of minutes near 150, three decimals, flat stretches.
        {"walk", 1, 3000, 26, 150, 0.08, false, 3, 0, 500, 40},
        // Five decimals near 1.1 with a gap now and then.
        {"gaps", 2, 1500, 5, 1.1, 0.0015, false, 5, 113, 300, 25},
        // Shorter than the longer periods.
        {"short", 3, 60, 3, 100, 0.5, false, 2},
        // Prices that wander far from where they start.
        {"wide", 4, 2000, 0, 50, 0.06, true, 4, 0, 700, 12},
    };
}

using Lines = std::vector<ChartValues>;

inline Lines linesOf(const BollingerData &d)
{
    return {d.stdPoints, d.preA1Points, d.preA2Points, d.preB1Points, d.preB2Points, d.preC1Points, d.preC2Points};
}
inline Lines linesOf(const ENVELOPData &d)
{
    return {d.stdPoints, d.preAUpPoints, d.preADownPoints, d.preBUpPoints, d.preBDownPoints};
}
inline Lines linesOf(const IchimokuData &d)
{
    return {d.arrStandardLine, d.arrTurningLine, d.arrDelayLine, d.arr1stPrecedingSpan, d.arr2ndPrecedingSpan};
}
inline Lines linesOf(const SpanModelData &d)
{
    return {d.arrKijunLine, d.arrTenkanLine, d.arrSpanALine, d.arrSpanBLine, d.arrIchikouLine};
}
inline Lines linesOf(const HLData &d)
{
    return {d.arrHBand, d.arrLBand, d.arrIntermedia};
}
inline Lines linesOf(const PARABOLICData &d)
{
    return {d.sellPoints, d.buyPoints};
}
inline Lines linesOf(const StochasticData &d)
{
    return {d.kPoints, d.dPoints, d.sdPoints};
}
inline Lines linesOf(const PCIData &d)
{
    return {d.pciPoints, d.pciPercentPoints, d.pciSlowPercentPoints};
}
inline Lines linesOf(const DMIData &d)
{
    return {d.pdiPoints, d.mdiPoints, d.adxPoints, d.adxrPoints};
}
inline Lines linesOf(const MACDData &d)
{
    return {d.mMacdVal, d.mSignalVal, d.mSeperationVal};
}
inline Lines linesOf(const RVIData &d)
{
    return {d.rviPoints, d.signalPoints};
}
inline Lines linesOf(const ChartValues &line)
{
    return {line};
}
inline Lines linesOf(const SuperBollingerData &d)
{
    Lines out = d.bollingerLines ? linesOf(*d.bollingerLines) : Lines();
    out.push_back(d.arrIchikouLine);
    return out;
}
// Heikin-Ashi bars as lines: the four prices, the time, the two marks (an
// empty slot: no value in every line).
inline Lines linesOf(const std::optional<ChartSlots> &bars)
{
    Lines out(7);
    if (!bars)
        return out;
    for (const ChartSlot &b : *bars) {
        const double v[7] = {b ? b->open : kChartNoValue,
                             b ? b->high : kChartNoValue,
                             b ? b->low : kChartNoValue,
                             b ? b->close : kChartNoValue,
                             b ? b->date : kChartNoValue,
                             b ? double(b->highTurningPoint) : kChartNoValue,
                             b ? double(b->lowTurningPoint) : kChartNoValue};
        for (int i = 0; i < 7; ++i)
            out[size_t(i)].push_back(v[i]);
    }
    return out;
}

// FNV-1a over the values; every NaN counts as one value, and -0 as 0.
class Digest
{
public:
    void add(double v)
    {
        if (std::isnan(v)) {
            byte(0x7f);
            return;
        }
        if (v == 0)
            v = 0;
        unsigned char bytes[sizeof v];
        std::memcpy(bytes, &v, sizeof v);
        for (unsigned char b : bytes)
            byte(b);
    }
    void add(const ChartValues &line)
    {
        add(double(line.size()));
        for (double v : line)
            add(v);
    }
    std::uint64_t value() const { return m_hash; }

private:
    void byte(unsigned char b)
    {
        m_hash ^= b;
        m_hash *= 1099511628211ull;
    }
    std::uint64_t m_hash = 14695981039346656037ull;
};

} // namespace charttest
