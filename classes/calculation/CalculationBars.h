#pragma once
// The bars a pushed rate moves: the pair's day bar in the data cache (its
// high, low and close prices and time) and the bar series of the loaded
// charts (through the installed chart feed, push/chart/ChartFeed.h). The day
// bar reads the pushed prices as read (and reads them itself); the chart step
// the rate row the chain wrote and its slot (ChainState).
//
// Owns the first slot of each code in the bar list with the figures read
// from the bars, and the chart feed's series of the pairs; guarded by the
// calculation lock (every call runs under it). The series' bars are guarded
// by each series' own lock besides (ChartSavedData::chartSavedDataForSync),
// taken around its change.
#include <QHash>
#include <QList>
#include "calculation/CalculationShared.h"
#include "push/memos/ChartSeriesMemo.h"

namespace calc {

class Bars
{
public:
    explicit Bars(Shared &shared)
        : m_shared(shared)
    {
    }
    Bars(const Bars &) = delete;
    Bars &operator=(const Bars &) = delete;

    // The rate folded into its pair's day bar.
    void dayBar(const RatePushData &rate);
    // The rate row folded into the bar series of the charts of its pair.
    void chartSeries(const DataProvider::RateRow &row);

private:
    // The figures read from the bar in a slot, valid while the bar list's
    // change count is the one kept (nobody else changed the list since).
    struct BarSlotFigures
    {
        const OHLCData *bar = nullptr;
        double askHigh = 0;
        double askLow = 0;
        double bidHigh = 0;
        double bidLow = 0;
    };

    Shared &m_shared;
    QHash<QString, qsizetype> m_barSlots;
    FirstSlotMemo m_barSlotsMemo;
    QList<BarSlotFigures> m_barFigures;
    quint64 m_barSlotsGeneration = 0;
    // The chart feed's series of the pairs.
    ChartSeriesMemo m_chartSeries;
};

} // namespace calc
