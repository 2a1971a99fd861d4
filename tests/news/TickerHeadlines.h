#pragma once
// A headline for the ticker's tests: its id, its time of announcement (the
// ticker shows "hh.mm" as "hh:mm") and its text.
#include <QString>
#include "WebService/dto/HeadLineDtos.h"

namespace newstest {

inline HeadLineDtos headline(const QString &id, const QString &time, const QString &text)
{
    HeadLineDtos record;
    record.newsId = id;
    record.announceDate = QStringLiteral("2026/12/28 %1:00").arg(time);
    record.headLine = text;
    return record;
}

} // namespace newstest
