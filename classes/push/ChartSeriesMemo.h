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
#include "push/ChartFeed.h"
#include "push/CodeMemo.h"

namespace calc {

class ChartSeriesMemo
{
public:
    // The feed's series of the code, as chartDataPocketsWithSymbolCode gives them.
    const QList<ChartPocket> &series(const ChartFeed &feed, const QString &code);

private:
    CodeMemo<QList<ChartPocket>> m_kept;
    QList<ChartPocket> m_asked; // a feed's that does not count its changes
};

} // namespace calc
