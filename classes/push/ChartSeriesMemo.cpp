#include "push/ChartSeriesMemo.h"
#include <algorithm>

namespace calc {

const QList<ChartPocket> &ChartSeriesMemo::series(const ChartFeed &feed, const QString &code)
{
    const quint64 installs = ChartFeed::installCount();
    const std::optional<quint64> changes = feed.seriesChanges();
    if (!changes) {
        m_asked = feed.chartDataPocketsWithSymbolCode(code);
        return m_asked;
    }
    const qsizetype size = code.size();
    quint64 chars = 0;
    const QChar *text = code.constData();
    for (qsizetype i = 0; i < std::min<qsizetype>(size, 4); ++i)
        chars |= quint64(text[i].unicode()) << (16 * i);
    const size_t home = size_t(((chars ^ quint64(size)) * 0x9E3779B97F4A7C15ull) >> 56);
    Entry *entry = nullptr;
    for (size_t probe = 0; probe < Probes && !entry; ++probe) {
        Entry &e = m_entries[(home + probe) % m_entries.size()];
        if (e.size < 0 || (e.size == size && e.chars == chars && (size <= 4 || e.code == code)))
            entry = &e;
    }
    if (!entry)
        entry = &m_entries[home % m_entries.size()];
    Entry &e = *entry;
    if (e.size != size || e.chars != chars || e.feed != &feed || e.installs != installs || e.changes != *changes
        || (size > 4 && e.code != code)) {
        // (Looked up after the count was read: a change under way now
        // moves the count, and a later rate looks again.)
        e.series = feed.chartDataPocketsWithSymbolCode(code);
        e.chars = chars;
        e.size = size;
        e.code = code;
        e.feed = &feed;
        e.installs = installs;
        e.changes = *changes;
    }
    return e.series;
}

} // namespace calc
