/*
 * Keeps an ordered list of armed faults and hands out at most one for a request. Control input
 * passes the checks in add() before it reaches the list, and take() then matches requests against
 * it, so both bring paths to one form with normalise(). The two counters of a fault, the requests
 * to let pass and the requests left to hit, live in that list and are counted down in take().
 */
#include "FaultInjector.h"

#include "SimUtil.h"

QString FaultInjector::normalise(const QString &path)
{
    QString p = path;
    while (p.startsWith(u'/'))
        p.remove(0, 1);
    if (p.startsWith(QStringLiteral("fx/")))
        p.remove(0, 3);
    return p;
}

bool FaultInjector::add(const QJsonObject &spec, QString *error)
{
    static const QStringList modes = {"result", "broken", "empty", "delay", "hold", "lost"};
    Fault f;
    f.path = normalise(simutil::text(spec, "path"));
    f.mode = simutil::text(spec, "mode");
    f.result = simutil::text(spec, "result");
    f.message = simutil::text(spec, "message");
    f.delayMs = int(simutil::toInt(simutil::text(spec, "delayMs")));
    f.remaining = spec.contains(QStringLiteral("count")) ? int(simutil::toInt(simutil::text(spec, "count"))) : 1;
    // A count of 0 or less is stored as -1, which take() never counts down, so the fault stays
    // until clear().
    if (f.remaining <= 0)
        f.remaining = -1;
    f.skip = int(simutil::toInt(simutil::text(spec, "after")));
    if (f.skip < 0) {
        *error = QStringLiteral("after must be 0 or more");
        return false;
    }
    if (f.path.isEmpty()) {
        *error = QStringLiteral("path is required");
        return false;
    }
    if (!modes.contains(f.mode)) {
        *error = QStringLiteral("mode must be one of result, broken, empty, delay, hold, lost");
        return false;
    }
    if (f.mode == u"result" && f.result.isEmpty()) {
        *error = QStringLiteral("mode result needs a result code");
        return false;
    }
    if (f.mode == u"delay" && (f.delayMs <= 0 || f.delayMs > 600000)) {
        *error = QStringLiteral("mode delay needs delayMs between 1 and 600000");
        return false;
    }
    m_faults.append(f);
    return true;
}

std::optional<Fault> FaultInjector::take(const QString &requestPath)
{
    const QString p = normalise(requestPath);
    std::optional<Fault> hit;
    int hitIndex = -1;
    // The loop runs on after a hit so that later faults still count this request. With A (after 0,
    // count 1) and B (after 1, count 1) on one path, request 1 takes A and lowers B's skip to 0,
    // and request 2 takes B.
    for (int i = 0; i < m_faults.size(); ++i) {
        Fault &f = m_faults[i];
        if (f.path != p && f.path != u"*")
            continue;
        // Every fault that still lets requests pass counts this one.
        if (f.skip > 0) {
            --f.skip;
            continue;
        }
        if (!hit) {
            hit = f;
            hitIndex = i;
        }
    }
    // hit is a copy made before the countdown, so removing the spent entry leaves the returned
    // fault intact.
    if (hit && m_faults[hitIndex].remaining > 0 && --m_faults[hitIndex].remaining == 0)
        m_faults.removeAt(hitIndex);
    return hit;
}

QJsonArray FaultInjector::list() const
{
    QJsonArray a;
    for (const Fault &f : m_faults)
        a.append(QJsonObject{{QStringLiteral("path"), f.path},
                             {QStringLiteral("mode"), f.mode},
                             {QStringLiteral("result"), f.result},
                             {QStringLiteral("delayMs"), f.delayMs},
                             {QStringLiteral("after"), f.skip},
                             {QStringLiteral("count"), f.remaining}});
    return a;
}
