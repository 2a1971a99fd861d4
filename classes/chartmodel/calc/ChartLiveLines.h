#pragma once
// The indicator lines of one pane kept from one recalc to the next, so that
// a live refresh (a pushed rate folded into the newest bar, nothing else
// changed) carries each of them on from the newest bar (ChartLiveIndicator)
// instead of computing it over every bar again: the values are the same,
// bit for bit.
//
// A line sits at a place the pane names (one per line it shows) with the
// kernel it was computed with; another kernel there, or other parameters,
// starts it afresh, and so does a line the last recalc did not ask for (the
// bars may have changed anywhere since). Used under the pane's candle lock,
// one thread at a time.
//
// The pane keeps its own copy of each result (lineInto()): a line carried
// on copies into it only the entries its steps from the newest bar set,
// where the copy holds the line's result of the call before (the copy the
// same object, brought up to it by that call); any other copy takes the
// whole result.
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <type_traits>
#include "chartmodel/calc/ChartLiveIndicator.h"

namespace chartlive {

// The value lines of a result holder that holds nothing else, in member
// order (a holder of another shape fails to compile here).
template <class Holder>
auto valueLines(Holder &h)
{
    constexpr size_t n = sizeof(Holder) / sizeof(ChartValues);
    static_assert(sizeof(Holder) == n * sizeof(ChartValues), "a holder of value lines only");
    if constexpr (n == 2) {
        auto &[a, b] = h;
        return std::array{&a, &b};
    } else if constexpr (n == 3) {
        auto &[a, b, c] = h;
        return std::array{&a, &b, &c};
    } else if constexpr (n == 4) {
        auto &[a, b, c, d] = h;
        return std::array{&a, &b, &c, &d};
    } else if constexpr (n == 5) {
        auto &[a, b, c, d, e] = h;
        return std::array{&a, &b, &c, &d, &e};
    } else {
        static_assert(n == 7, "a holder of 2 to 5 or 7 lines");
        auto &[a, b, c, d, e, f, g] = h;
        return std::array{&a, &b, &c, &d, &e, &f, &g};
    }
}

// Whether `copy` holds the entries of `result` from `shift` on (copy[i] is
// result[i + shift]) in every line, entry for entry.
inline bool fits(const ChartValues &copy, const ChartValues &result, qsizetype shift)
{
    return qsizetype(copy.size()) + shift == qsizetype(result.size());
}
inline bool fits(const ChartSlots &copy, const ChartSlots &result, qsizetype shift)
{
    return copy.size() + shift == result.size();
}
inline bool fits(const BollingerData &copy, const BollingerData &result, qsizetype shift);
inline bool fits(const SuperBollingerData &copy, const SuperBollingerData &result, qsizetype shift)
{
    // The copy's bands are a holder of their own (copyWhole()).
    return copy.bollingerLines && result.bollingerLines && copy.bollingerLines != result.bollingerLines
        && fits(*copy.bollingerLines, *result.bollingerLines, shift)
        && fits(copy.arrIchikouLine, result.arrIchikouLine, shift);
}
inline bool fits(const MACDData &copy, const MACDData &result, qsizetype shift)
{
    return fits(copy.mSignalVal, result.mSignalVal, shift) && fits(copy.mMacdVal, result.mMacdVal, shift)
        && fits(copy.mSeperationVal, result.mSeperationVal, shift);
}
template <class Holder>
bool fits(const Holder &copy, const Holder &result, qsizetype shift)
{
    const auto to = valueLines(copy);
    const auto from = valueLines(result);
    for (size_t i = 0; i < to.size(); ++i)
        if (!fits(*to[i], *from[i], shift))
            return false;
    return true;
}
inline bool fits(const BollingerData &copy, const BollingerData &result, qsizetype shift)
{
    return fits<BollingerData>(copy, result, shift);
}

template <class T>
bool fits(const std::optional<T> &copy, const std::optional<T> &result, qsizetype shift)
{
    return copy && result && fits(*copy, *result, shift);
}
// The entries of the result's slots 0 .. `last` into a copy that fits().
inline void copyNewest(ChartSlots &copy, const ChartSlots &result, qsizetype shift, qsizetype last)
{
    const qsizetype end = std::min<qsizetype>(copy.size(), last - shift + 1);
    for (qsizetype i = 0; i < end; ++i)
        copy[i] = result[i + shift];
}
inline void copyNewest(ChartValues &copy, const ChartValues &result, qsizetype shift, qsizetype last)
{
    const qsizetype end = std::min<qsizetype>(qsizetype(copy.size()), last - shift + 1);
    if (end > 0)
        std::copy(result.begin() + shift, result.begin() + shift + end, copy.begin());
}
template <class Holder>
void copyNewest(Holder &copy, const Holder &result, qsizetype shift, qsizetype last);
inline void copyNewest(SuperBollingerData &copy, const SuperBollingerData &result, qsizetype shift, qsizetype last)
{
    // Written into bands no other copy holds.
    if (copy.bollingerLines.use_count() > 1)
        copy.bollingerLines = std::make_shared<BollingerData>(*copy.bollingerLines);
    copyNewest(*copy.bollingerLines, *result.bollingerLines, shift, last);
    copyNewest(copy.arrIchikouLine, result.arrIchikouLine, shift, last);
}
inline void copyNewest(MACDData &copy, const MACDData &result, qsizetype shift, qsizetype last)
{
    copy.mSize = result.mSize;
    copyNewest(copy.mSignalVal, result.mSignalVal, shift, last);
    copyNewest(copy.mMacdVal, result.mMacdVal, shift, last);
    copyNewest(copy.mSeperationVal, result.mSeperationVal, shift, last);
}
template <class Holder>
void copyNewest(Holder &copy, const Holder &result, qsizetype shift, qsizetype last)
{
    const auto to = valueLines(copy);
    const auto from = valueLines(result);
    for (size_t i = 0; i < to.size(); ++i)
        copyNewest(*to[i], *from[i], shift, last);
}

template <class T>
void copyNewest(std::optional<T> &copy, const std::optional<T> &result, qsizetype shift, qsizetype last)
{
    copyNewest(*copy, *result, shift, last);
}

// The whole result into the copy, as a value of its own: the super
// Bollinger's bands, a holder the result shares, copied too.
template <class Copy, class Result>
void copyWhole(Copy &copy, const Result &result)
{
    copy = result;
    if constexpr (std::is_same_v<Result, SuperBollingerData>)
        if (result.bollingerLines)
            copy->bollingerLines = std::make_shared<BollingerData>(*result.bollingerLines);
}

} // namespace chartlive

struct ChartLiveLines
{
    // The bars of the last recalc.
    ChartSlots previous;

    // What the lines asked for since startRecalc() changed: nothing but the
    // entries of the steps from the newest bar on, when every line went on
    // from its kept state (carriedOnly), and of those the oldest lies
    // olderReach() slots older than the newest bar (a lagging line).
    void startRecalc()
    {
        m_carriedOnly = true;
        m_olderReach = 0;
        ++m_recalcs;
    }
    bool carriedOnly() const { return m_carriedOnly; }
    qsizetype olderReach() const { return m_olderReach; }

    // The kernel's values over the series: carried on from the newest bar
    // when `live` and the place holds the same kernel, asked for at the last
    // recalc (or at this one), computed over every bar otherwise (the
    // indicator itself computes afresh where the series changed in more than
    // its newest bar).
    template <class Kernel, class Series = ChartSlots>
    const typename Kernel::Result &line(int place, const Kernel &kernel, const Series &series, bool live)
    {
        return run(place, kernel, series, live).indicator.result();
    }

    // line() into the pane's copy of the result, `copy` or (a holder kept
    // in an optional) its value.
    template <class Kernel, class Series, class Copy>
    void lineInto(Copy &copy, int place, const Kernel &kernel, const Series &series, bool live)
    {
        lineInto(copy, place, kernel, series, live, 0,
                 [](Copy &c, const typename Kernel::Result &r) { chartlive::copyWhole(c, r); });
    }
    // The same into a copy of the result's entries from `shift` on (copy[i]
    // is result[i + shift]) that `whole(copy, result)` makes whole.
    template <class Kernel, class Series, class Copy, class Whole>
    void lineInto(Copy &copy, int place, const Kernel &kernel, const Series &series, bool live, qsizetype shift,
                  Whole whole)
    {
        Held<Kernel> &held = run(place, kernel, series, live);
        const typename Kernel::Result &result = held.indicator.result();
        const bool fromLast = held.indicator.carriedOn() && held.copy == &copy && held.copyCall + 1 == held.calls;
        if constexpr (std::is_same_v<Copy, typename Kernel::Result>) {
            if (fromLast && chartlive::fits(copy, result, shift))
                chartlive::copyNewest(copy, result, shift, held.indicator.carriedTo());
            else
                whole(copy, result);
        } else {
            if (fromLast && copy && chartlive::fits(*copy, result, shift))
                chartlive::copyNewest(*copy, result, shift, held.indicator.carriedTo());
            else
                whole(copy, result);
        }
        held.copy = &copy;
        held.copyCall = held.calls;
    }

private:
    struct Entry
    {
        virtual ~Entry() = default;
    };
    template <class Kernel>
    struct Held final : Entry
    {
        explicit Held(const Kernel &kernel)
            : indicator(kernel)
        {
        }
        ChartLiveIndicator<Kernel> indicator;
        quint64 calls = 0;          // computations and carries so far
        quint64 recalc = 0;         // the recalc of the last
        const void *copy = nullptr; // the copy lineInto() brought up to
        quint64 copyCall = 0;       // the call it brought it up to
    };

    template <class Kernel, class Series>
    Held<Kernel> &run(int place, const Kernel &kernel, const Series &series, bool live)
    {
        std::unique_ptr<Entry> &entry = m_lines[place];
        auto *held = dynamic_cast<Held<Kernel> *>(entry.get());
        if constexpr (requires { kernel.olderReach(); })
            m_olderReach = std::max<qsizetype>(m_olderReach, kernel.olderReach());
        if (!held || !(held->indicator.kernel() == kernel)) {
            auto fresh = std::make_unique<Held<Kernel>>(kernel);
            held = fresh.get();
            entry = std::move(fresh);
            m_carriedOnly = false;
            live = false;
        }
        // A line left out of a recalc went on from bars that recalc may
        // have changed anywhere.
        const bool asked = held->calls == 0 || held->recalc + 1 == m_recalcs || held->recalc == m_recalcs;
        if (live && asked)
            held->indicator.updateNewest(series);
        else
            held->indicator.compute(series);
        m_carriedOnly = m_carriedOnly && held->indicator.carriedOn();
        ++held->calls;
        held->recalc = m_recalcs;
        return *held;
    }

    std::map<int, std::unique_ptr<Entry>> m_lines;
    bool m_carriedOnly = true;
    qsizetype m_olderReach = 0;
    quint64 m_recalcs = 0;
};
