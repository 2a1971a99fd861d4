#include "push/ChartSeriesMemo.h"

namespace calc {

const QList<ChartPocket> &ChartSeriesMemo::series(const ChartFeed &feed, const QString &code)
{
    const quint64 installs = ChartFeed::installCount();
    const std::optional<quint64> changes = feed.seriesChanges();
    if (!changes) {
        m_asked = feed.chartDataPocketsWithSymbolCode(code);
        return m_asked;
    }
    // (Looked up after the count was read: a change under way now moves the
    // count, and a later rate looks again.)
    return m_kept.value(code, MemoStamp{&feed, installs, *changes},
                        [&](const QString &c) { return feed.chartDataPocketsWithSymbolCode(c); });
}

} // namespace calc
