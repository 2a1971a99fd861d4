#pragma once
// The cached chart series of the pairs as the chart feed last gave them to
// the push calculation. Most pairs have none, and a pair's series change
// only when a chart loads one: while the feed is the same and its change
// count (ChartFeed::seriesChanges) has not moved, a pair's series are those
// looked up before, and a rate needs neither the feed's lock nor its lookup.
// A feed that does not count its changes is asked every time.
//
// Used under the calculation lock only.
#include <QList>
#include <QString>
#include <array>
#include "push/ChartFeed.h"

namespace calc {

class ChartSeriesMemo
{
public:
    // The feed's series of the code, as chartDataPocketsWithSymbolCode gives them.
    const QList<ChartPocket> &series(const ChartFeed &feed, const QString &code);

private:
    struct Entry
    {
        // The code: its first four characters and its size (the whole code
        // for the usual codes of a few digits), and the text.
        quint64 chars = 0;
        qsizetype size = -1; // -1: unused
        QString code;
        const ChartFeed *feed = nullptr;
        quint64 installs = 0;
        quint64 changes = 0;
        QList<ChartPocket> series;
    };
    // Open addressing: a code lies in the first of Probes entries from its
    // own that is free or holds it (else in its own, in another's place).
    static constexpr size_t Probes = 4;
    std::array<Entry, 256> m_entries;
    QList<ChartPocket> m_asked; // a feed's that does not count its changes
};

} // namespace calc
