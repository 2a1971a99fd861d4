#include "push/records/RefusedFigures.h"
#include <QSet>
#include <mutex>
#include "core/Log.h"
#include "core/NumberText.h"

namespace {

const QString kRefused = QStringLiteral("Push refused: ");

// The pairs whose dropped rates the log has been told of (by the first
// characters of their codes), and how many it keeps apart at most: a
// stream of made-up pair codes must not grow it.
constexpr qsizetype kPairsTold = 256;
constexpr qsizetype kCodeKept = 64;
std::mutex g_pairsMutex;
QSet<QString> g_pairsTold;

// A pushed text as the log shows it: quoted and cut to a few characters.
QString shown(QStringView text)
{
    constexpr qsizetype kShown = 40;
    return QLatin1Char('"') + text.left(kShown).toString()
        + (text.size() > kShown ? QStringLiteral("...\"") : QStringLiteral("\""));
}

QString shown(const OptionalText &text)
{
    return text ? shown(QStringView(*text)) : QStringLiteral("(none)");
}

} // namespace

namespace pushfigures {

bool isUsableFigure(const OptionalText &figure)
{
    return !figure || figure->isEmpty() || finiteDecimal(figure);
}

void logRefusedRate(QStringView pair, const char *field, QStringView text)
{
    const QString code = pair.left(kCodeKept).toString();
    bool last = false;
    {
        std::lock_guard lock(g_pairsMutex);
        if (g_pairsTold.size() > kPairsTold || g_pairsTold.contains(code))
            return;
        g_pairsTold.insert(code);
        last = g_pairsTold.size() > kPairsTold;
    }
    if (last) {
        writeLog(kRefused,
                 QStringLiteral("\"MKT\" rates of more than %1 pairs dropped: those of further pairs are not logged")
                     .arg(kPairsTold),
                 true);
        return;
    }
    writeLog(kRefused,
             QStringLiteral("\"MKT\" rate of pair %1 dropped: %2 %3 is no finite decimal; the pair keeps its last "
                            "rate (its later dropped rates are not logged)")
                 .arg(shown(pair), QLatin1StringView(field), shown(text)),
             true);
}

void logRefusedExecutionRecord(const char *record, const OptionalText &id, const OptionalText &pair,
                               const Refused &figure)
{
    writeLog(kRefused,
             QStringLiteral("\"ORD\" %1 %2 of pair %3 dropped: %4 %5 is no finite decimal; the %1 stays as it was")
                 .arg(QLatin1StringView(record), shown(id), shown(pair), QLatin1StringView(figure.field),
                      shown(*figure.text)),
             true);
}

} // namespace pushfigures
