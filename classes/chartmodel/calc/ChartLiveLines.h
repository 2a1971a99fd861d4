#pragma once
// The indicator lines of one pane kept from one recalc to the next, so that
// a live refresh (a pushed rate folded into the newest bar, nothing else
// changed) carries each of them on from the newest bar (ChartLiveIndicator)
// instead of computing it over every bar again: the values are the same,
// bit for bit.
//
// A line sits at a place the pane names (one per line it shows) with the
// kernel it was computed with; another kernel there, or other parameters,
// starts it afresh. Used under the pane's candle lock, one thread at a time.
#include <algorithm>
#include <map>
#include <memory>
#include "chartmodel/calc/ChartLiveIndicator.h"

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
    }
    bool carriedOnly() const { return m_carriedOnly; }
    qsizetype olderReach() const { return m_olderReach; }

    // The kernel's values over the series: carried on from the newest bar
    // when `live` and the place holds the same kernel, computed over every
    // bar otherwise (the indicator itself computes afresh where the series
    // changed in more than its newest bar).
    template <class Kernel, class Series = ChartSlots>
    const typename Kernel::Result &line(int place, const Kernel &kernel, const Series &series, bool live)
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
            return held->indicator.compute(series);
        }
        const typename Kernel::Result &result =
            live ? held->indicator.updateNewest(series) : held->indicator.compute(series);
        m_carriedOnly = m_carriedOnly && held->indicator.carriedOn();
        return result;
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
    };
    std::map<int, std::unique_ptr<Entry>> m_lines;
    bool m_carriedOnly = true;
    qsizetype m_olderReach = 0;
};
