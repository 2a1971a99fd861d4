#pragma once
// Whether two readings of one pushed line agree: the direct scan of an "MKT"
// line (readPushLine) against the JSON reader alone (readPushLineAsJson).
// Shared by the scan's tests and its fuzz program.
#include <QString>
#include "push/records/PushRecord.h"

namespace testsupport {

inline QString describeText(const OptionalText &t)
{
    return !t         ? QStringLiteral("(none)")
        : t->isNull() ? QStringLiteral("(null)")
                      : QLatin1Char('"') + *t + QLatin1Char('"');
}

// What differs between the two readings (empty when they agree): whether
// the line is an object, its kind, and every record field by field.
inline QString pushLineDifference(const PushLine &a, const PushLine &b)
{
    if (a.object != b.object)
        return QStringLiteral("object %1 against %2").arg(a.object).arg(b.object);
    if (a.kind != b.kind || a.kind.isNull() != b.kind.isNull())
        return QStringLiteral("kind \"%1\" against \"%2\"").arg(a.kind, b.kind);
    if (a.records.size() != b.records.size())
        return QStringLiteral("%1 records against %2").arg(a.records.size()).arg(b.records.size());
    for (qsizetype i = 0; i < a.records.size(); ++i) {
        if (a.records.at(i).index() != b.records.at(i).index())
            return QStringLiteral("record %1 of another kind").arg(i);
        const auto *x = std::get_if<RatePushData>(&a.records.at(i));
        const auto *y = std::get_if<RatePushData>(&b.records.at(i));
        if (!x)
            continue; // events and executions are read by the JSON reader either way
        if (x->marketCondition != y->marketCondition)
            return QStringLiteral("record %1: pair record").arg(i);
        const std::pair<const char *, const OptionalText RatePushData::*> fields[] = {
            {"_kind", &RatePushData::_kind},         {"_symbolCode", &RatePushData::_symbolCode},
            {"_calcTime", &RatePushData::_calcTime}, {"_askRate", &RatePushData::_askRate},
            {"_bidRate", &RatePushData::_bidRate},   {"_seq", &RatePushData::_seq}};
        for (const auto &[name, field] : fields) {
            const OptionalText &p = x->*field;
            const OptionalText &q = y->*field;
            if (bool(p) != bool(q) || (p && (*p != *q || p->isNull() != q->isNull())))
                return QStringLiteral("record %1: %2 %3 against %4")
                    .arg(i)
                    .arg(QLatin1String(name), describeText(p), describeText(q));
        }
    }
    return QString();
}

} // namespace testsupport
