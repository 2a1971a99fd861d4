#pragma once
// One indicator of a chart kept current while live rates move its newest bar.
//
// compute() computes the indicator over a series as ChartCalc does and keeps
// the state its walk reached just before the newest bar (the first bar from
// index 0). updateNewest() takes a series that differs from the last one in
// that bar only, which is how the bar cache changes a series between two new
// bars: a pushed rate folded into the open bar. It walks again only the
// steps from that bar on, from the kept state, and gives the values
// compute() would give, bit for bit. Any other change of the series (a new
// bar, a reload, other slots changed) calls for compute(); updateNewest()
// itself computes afresh when the number of slots or the newest bar's slot
// changed, or when the newest bar lies where the computation starts (the
// seed of an average over the oldest bars).
//
//   ChartLiveIndicator<RSIKernel> rsi(RSIKernel{14});
//   rsi.compute(series);           // a load, new settings, a new bar
//   rsi.updateNewest(series);      // a live refresh within the open bar
//   draw(rsi.result());
//
// The kernels (chart/ChartCalcKernels.h) take the parameters of their
// ChartCalc operations in the same order. Used on one thread at a time.
#include <utility>
#include "chartmodel/calc/ChartCalcKernels.h"

template <class Kernel>
class ChartLiveIndicator
{
public:
    using Result = typename Kernel::Result;

    explicit ChartLiveIndicator(Kernel kernel)
        : m_kernel(std::move(kernel))
    {
    }

    // The series is the chart's slots, or their columns where the kernel
    // walks those (ChartBarColumns).
    template <class Series = ChartSlots>
    const Result &compute(const Series &series)
    {
        m_result = Result();
        m_carried = false;
        typename Kernel::State state;
        m_walk = m_kernel.begin(series, m_result, state);
        m_size = series.size();
        m_newest = chartcalc::firstBar(series);
        m_resumable = !m_walk.empty() && m_newest >= m_walk.newest && m_newest <= m_walk.oldest;
        if (!m_resumable) {
            if (!m_walk.empty())
                m_kernel.walk(series, m_result, state, m_walk.oldest, m_walk.newest);
            return m_result;
        }
        if (m_walk.oldest > m_newest)
            m_kernel.walk(series, m_result, state, m_walk.oldest, m_newest + 1);
        m_beforeNewest = state;
        m_kernel.walk(series, m_result, state, m_newest, m_walk.newest);
        return m_result;
    }

    template <class Series = ChartSlots>
    const Result &updateNewest(const Series &series)
    {
        if (!m_resumable || series.size() != m_size || chartcalc::firstBar(series) != m_newest)
            return compute(series);
        typename Kernel::State state = m_beforeNewest;
        m_kernel.walk(series, m_result, state, m_newest, m_walk.newest);
        m_carried = true;
        return m_result;
    }

    const Result &result() const { return m_result; }
    const Kernel &kernel() const { return m_kernel; }
    // Whether the last computation kept a state to go on from.
    bool resumable() const { return m_resumable; }
    // Whether the last call went on from the kept state: the entries it set
    // are those of the steps from the newest bar on (the newest bar's slot
    // and the newer ones, and what those steps set older, a lagging line),
    // every other entry as it was.
    bool carriedOn() const { return m_carried; }
    // The oldest slot those entries lie in: the newest bar's, or older by
    // the kernel's reach (a lagging line).
    qsizetype carriedTo() const
    {
        if constexpr (requires { m_kernel.olderReach(); })
            return m_newest + m_kernel.olderReach();
        return m_newest;
    }

private:
    Kernel m_kernel;
    Result m_result{};
    typename Kernel::State m_beforeNewest{};
    ChartWalk m_walk;
    qsizetype m_size = 0, m_newest = 0;
    bool m_resumable = false;
    bool m_carried = false;
};
