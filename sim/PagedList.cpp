/*
 * Sorts its own copy of the rows if asked, cuts out one page and reports the page, size and totals
 * it really used, which can differ from the requested ones.
 */
#include "PagedList.h"

#include "SimUtil.h"

#include <algorithm>

using namespace simutil;

QJsonArray PagedList::page(QList<QJsonObject> rows, const QJsonObject &paging, QJsonObject *pagingResult)
{
    const QString sortname = text(paging, "sortname");
    const QString sortorder = text(paging, "sortorder");
    if (!sortname.isEmpty()) {
        const bool desc = sortorder.compare(QStringLiteral("DESC"), Qt::CaseInsensitive) == 0;
        // Stable, so rows with equal keys keep the caller's order, in descending order too,
        // because the comparison is turned round and not the result.
        std::stable_sort(rows.begin(), rows.end(), [&](const QJsonObject &a, const QJsonObject &b) {
            const QString x = text(a.value(sortname));
            const QString y = text(b.value(sortname));
            bool okX = false, okY = false;
            const double dx = x.toDouble(&okX), dy = y.toDouble(&okY);
            // Two numeric texts compare as numbers, so "9" sorts before "10"; otherwise they
            // compare as text.
            const int c = okX && okY ? (dx < dy ? -1 : dx > dy ? 1 : 0) : x.compare(y);
            return desc ? c > 0 : c < 0;
        });
    }
    const qint64 total = rows.size();
    qint64 size = toInt(text(paging, "pageRowSize"));
    qint64 index = toInt(text(paging, "pageIndex"));
    // Zero or less means all rows on one page. The minimum of 1 keeps the page count below from
    // dividing by zero.
    if (size <= 0)
        size = std::max<qint64>(1, total);
    if (index <= 0)
        index = 1;
    // With 25 rows, size 10 and page 3, from is 20: rows 20 to 24 go out, reported as 21 to 25 of
    // 3 pages. A page past the end is empty and reports 0 to 0.
    const qint64 from = (index - 1) * size;
    QJsonArray out;
    for (qint64 i = from; i < std::min(total, from + size); ++i)
        out.append(rows[int(i)]);
    const qint64 pages = total == 0 ? 0 : (total + size - 1) / size;
    QJsonObject r;
    r.insert(QStringLiteral("pageIndex"), num(index));
    r.insert(QStringLiteral("pageRowSize"), num(size));
    r.insert(QStringLiteral("sortname"), sortname);
    r.insert(QStringLiteral("sortorder"), sortorder);
    r.insert(QStringLiteral("totalCount"), num(total));
    r.insert(QStringLiteral("totalPageCount"), num(pages));
    r.insert(QStringLiteral("currentRowFrom"), out.isEmpty() ? QStringLiteral("0") : num(from + 1));
    r.insert(QStringLiteral("currentRowTo"), out.isEmpty() ? QStringLiteral("0") : num(from + out.size()));
    r.insert(QStringLiteral("count"), num(out.size()));
    *pagingResult = r;
    return out;
}
