#pragma once
// The cached chart series of the pairs as the chart feed last gave them to
// the push calculation. Most pairs have none, and a pair's series change
// only when a chart loads one: while the feed is the same and its change
// count (ChartFeed::seriesChanges) has not moved, a pair's series are those
// looked up before, and a rate needs neither the feed's lock nor its lookup.
// A feed that does not count its changes is asked every time. The memo is a
// fast path: its plain twin is the feed itself, asked at every rate, and
// the memo answers as it does (tests/push/ChartSeriesMemoTest.cpp compares
// them).
//
// Used under the calculation lock only.
#include <QList>
#include <QString>
#include <vector>
#include "push/chart/ChartFeed.h"
#include "push/memos/CodeMemo.h"

namespace calc {

class ChartSeriesMemo
{
public:
    // The feed's series of the code, as chartDataPocketsWithSymbolCode gives
    // them; valid until the next call. place: where the code's answer may
    // be kept besides (the rate list slot of the rate's row), or -1. (Inline:
    // the chart step asks at every rate, and mostly the place answers.)
    const QList<ChartPocket> &series(const ChartFeed &feed, const QString &code, qsizetype place = -1)
    {
        const quint64 installs = ChartFeed::installCount();
        const std::optional<quint64> changes = feed.seriesChanges();
        if (!changes)
            return askAgain(feed, code);
        // (Looked up after the count was read: a change under way now moves
        // the count, and a later rate looks again.)
        const MemoStamp stamp{&feed, installs, *changes};
        if (size_t(place) < m_placed.size()) {
            const Placed &placed = m_placed[size_t(place)];
            if (placed.stamp == stamp && sameChars(placed.code, code))
                return placed.value;
        }
        return lookUp(feed, code, stamp, place);
    }

private:
    // The answer last given at a place: for its code, at its stamp.
    struct Placed
    {
        MemoStamp stamp; // none: no feed
        QString code;
        QList<ChartPocket> value;
    };
    // (A code's few characters, compared one by one: no call.)
    static bool sameChars(const QString &a, const QString &b)
    {
        const qsizetype size = a.size();
        if (size != b.size())
            return false;
        const QChar *const x = a.constData();
        const QChar *const y = b.constData();
        if (x == y)
            return true;
        for (qsizetype i = 0; i < size; ++i) {
            if (x[i] != y[i])
                return false;
        }
        return true;
    }
    // The code's series by its characters (kept per code), then kept at the
    // place too.
    const QList<ChartPocket> &lookUp(const ChartFeed &feed, const QString &code, const MemoStamp &stamp,
                                     qsizetype place);
    // A feed's that does not count its changes, asked anew.
    const QList<ChartPocket> &askAgain(const ChartFeed &feed, const QString &code);

    // The places kept, at most this many (a rate list's slots).
    static constexpr qsizetype MaxPlaces = 4096;
    std::vector<Placed> m_placed;
    CodeMemo<QList<ChartPocket>> m_kept;
    QList<ChartPocket> m_asked; // a feed's that does not count its changes
};

} // namespace calc
