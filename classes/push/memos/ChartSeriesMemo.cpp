/*
 * Handles the memo's slower paths: a miss is answered from the per-code table and copied to the
 * caller's place, and a feed without a change count is asked directly.
 */
#include "push/memos/ChartSeriesMemo.h"

namespace calc {

const QList<ChartPocket> &ChartSeriesMemo::lookUp(const ChartFeed &feed, const QString &code, const MemoStamp &stamp,
                                                  qsizetype place)
{
    const QList<ChartPocket> &value =
        m_kept.value(code, stamp, [&feed](const QString &c) { return feed.chartDataPocketsWithSymbolCode(c); });
    if (place < 0 || place >= MaxPlaces)
        return value;
    // Growing may move the places, but value refers into m_kept and stays valid.
    if (size_t(place) >= m_placed.size())
        m_placed.resize(size_t(place) + 1);
    Placed &placed = m_placed[size_t(place)];
    placed.stamp = stamp;
    placed.code = code;
    placed.value = value;
    return placed.value;
}

const QList<ChartPocket> &ChartSeriesMemo::askAgain(const ChartFeed &feed, const QString &code)
{
    m_asked = feed.chartDataPocketsWithSymbolCode(code);
    return m_asked;
}

} // namespace calc
