// Turning points of a bar list (ChartDataProvider): index 0 the newest bar.
#include <algorithm>
#include "chartmodel/bars/ChartDataProvider.h"

namespace {

// The extremes of a window start from these, so a low above 10000 or a high
// below -10000 never counts as one.
constexpr double kLowStart = 10000.0;
constexpr double kHighStart = -10000.0;
// A window of the first pass: the bar and the 20 older ones.
constexpr qsizetype kWindow = 21;
// A mark survives when none of this many newer bars goes beyond it.
constexpr qsizetype kConfirmation = 5;

// The untouched start values also serve as the "previous window" of the first window examined.
struct Extremes
{
    double lowest = kLowStart;
    double highest = kHighStart;
};

// Both ends are included and must be valid indexes.
Extremes extremesOf(const QList<CandleData> &data, qsizetype from, qsizetype to)
{
    Extremes e;
    for (qsizetype i = from; i <= to; ++i) {
        e.lowest = std::min(e.lowest, data.at(i).low);
        e.highest = std::max(e.highest, data.at(i).high);
    }
    return e;
}

} // namespace

// Works in three passes whose order matters: mark candidates, drop those that newer bars exceed,
// then make highs and lows alternate. Old marks are cleared first, so a list of fewer than 21 bars
// ends up with none.
void ChartDataProvider::calcTurningPoint(QList<CandleData> &data, int /*bidAsk*/) const
{
    const qsizetype n = data.size();
    for (CandleData &bar : data) {
        bar.lowTurningPoint = false;
        bar.highTurningPoint = false;
    }

    // A bar whose window (it and the 20 older bars) reaches a new extreme.
    if (n >= kWindow) {
        Extremes previous;
        // Runs from old to new, with s the newest bar of its window. With 30 bars the first window
        // is 9 to 29, so the 20 oldest bars never get a mark.
        for (qsizetype s = n - kWindow; s >= 0; --s) {
            const Extremes window = extremesOf(data, s, s + kWindow - 1);
            CandleData &bar = data[s];
            // The window's low must differ from the one before, and this bar must hold it. A bar
            // that only equals a low still in the window gets no mark; once that low drops out, a
            // higher one can be marked.
            if (window.lowest != previous.lowest)
                bar.lowTurningPoint = bar.low == window.lowest;
            if (window.highest != previous.highest)
                bar.highTurningPoint = bar.high == window.highest;
            previous = window;
        }
    }

    // Kept only when none of the next five newer bars goes beyond the mark.
    for (qsizetype i = n - 1; i >= 0; --i) {
        // The window is cut at index 0, so the five newest bars are tested against fewer newer
        // ones and bar 0 only against itself. Their marks may disappear as new bars arrive. A
        // newer bar with an equal high or low does not remove a mark.
        const Extremes window = extremesOf(data, std::max<qsizetype>(0, i - kConfirmation), i);
        CandleData &bar = data[i];
        if (bar.high != window.highest)
            bar.highTurningPoint = false;
        if (bar.low != window.lowest)
            bar.lowTurningPoint = false;
    }

    turningPointLogicSettlement(data);
}

// Walks from the oldest bar to the newest, remembering the last accepted mark and its index, so
// that a later, more extreme mark of the same kind can take its place. Needs the confirmed marks
// of calcTurningPoint.
void ChartDataProvider::turningPointLogicSettlement(QList<CandleData> &data) const
{
    enum class State { None, AfterHigh, AfterLow };
    State state = State::None;
    double lastHigh = 0;
    qsizetype lastHighAt = -1;
    double lastLow = 0;
    qsizetype lastLowAt = -1;

    for (qsizetype i = data.size() - 1; i >= 0; --i) {
        CandleData &bar = data[i];
        switch (state) {
        case State::None:
            if (bar.highTurningPoint) {
                lastHigh = bar.high;
                lastHighAt = i;
                state = State::AfterHigh;
            }
            if (bar.lowTurningPoint) {
                lastLow = bar.low;
                lastLowAt = i;
                state = State::AfterLow;
            }
            break;
        case State::AfterHigh:
            // With no low in between, a high of 150.50 after one of 150.20 replaces it. An equal
            // or smaller high loses its own mark, so the earlier of two equal highs stays.
            if (bar.highTurningPoint && bar.high > lastHigh && !bar.lowTurningPoint) {
                data[lastHighAt].highTurningPoint = false;
                lastHigh = bar.high;
                lastHighAt = i;
            } else if (bar.highTurningPoint && !(bar.high > lastHigh)) {
                bar.highTurningPoint = false;
            }
            // Tested after the step above on purpose: a bar with both marks whose high was just
            // dropped still counts as a low.
            if (bar.lowTurningPoint && !bar.highTurningPoint) {
                lastLow = bar.low;
                lastLowAt = i;
                state = State::AfterLow;
            }
            break;
        case State::AfterLow:
            // The mirror case: after a low of 149.80, one of 149.60 takes over, and a following
            // 149.70 is dropped.
            if (bar.lowTurningPoint && bar.low < lastLow && !bar.highTurningPoint) {
                data[lastLowAt].lowTurningPoint = false;
                lastLow = bar.low;
                lastLowAt = i;
            } else if (bar.lowTurningPoint && !(bar.low < lastLow)) {
                bar.lowTurningPoint = false;
            }
            if (bar.highTurningPoint && !bar.lowTurningPoint) {
                lastHigh = bar.high;
                lastHighAt = i;
                state = State::AfterHigh;
            }
            break;
        }
        // One bar does not tell whether its high or its low came first, so a bar still holding
        // both marks keeps neither.
        if (bar.highTurningPoint && bar.lowTurningPoint) {
            bar.highTurningPoint = false;
            bar.lowTurningPoint = false;
        }
    }
}

// Here end is excluded, unlike in extremesOf, and both limits are cut to the list. An equal low
// does not fail the test, and an empty range answers true.
bool ChartDataProvider::isLowestInRangeStart(int start, int end, double value, const QList<CandleData> &array) const
{
    for (qsizetype i = std::max(0, start); i < std::min<qsizetype>(end, array.size()); ++i)
        if (array.at(i).low < value)
            return false;
    return true;
}

// For a value of 150.50, a high of 150.50 in the range still passes and 150.60 fails.
bool ChartDataProvider::isHighestInRangeStart(int start, int end, double value, const QList<CandleData> &array) const
{
    for (qsizetype i = std::max(0, start); i < std::min<qsizetype>(end, array.size()); ++i)
        if (array.at(i).high > value)
            return false;
    return true;
}
