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
    static const QStringList modes = {"result", "broken", "empty", "delay", "lost"};
    Fault f;
    f.path = normalise(simutil::text(spec, "path"));
    f.mode = simutil::text(spec, "mode");
    f.result = simutil::text(spec, "result");
    f.message = simutil::text(spec, "message");
    f.delayMs = int(simutil::toInt(simutil::text(spec, "delayMs")));
    f.remaining = spec.contains(QStringLiteral("count")) ? int(simutil::toInt(simutil::text(spec, "count"))) : 1;
    if (f.remaining <= 0)
        f.remaining = -1;
    if (f.path.isEmpty()) {
        *error = QStringLiteral("path is required");
        return false;
    }
    if (!modes.contains(f.mode)) {
        *error = QStringLiteral("mode must be one of result, broken, empty, delay, lost");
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
    for (int i = 0; i < m_faults.size(); ++i) {
        Fault &f = m_faults[i];
        if (f.path != p && f.path != u"*")
            continue;
        const Fault hit = f;
        if (f.remaining > 0 && --f.remaining == 0)
            m_faults.removeAt(i);
        return hit;
    }
    return std::nullopt;
}

QJsonArray FaultInjector::list() const
{
    QJsonArray a;
    for (const Fault &f : m_faults)
        a.append(QJsonObject{{QStringLiteral("path"), f.path},
                             {QStringLiteral("mode"), f.mode},
                             {QStringLiteral("result"), f.result},
                             {QStringLiteral("delayMs"), f.delayMs},
                             {QStringLiteral("count"), f.remaining}});
    return a;
}
