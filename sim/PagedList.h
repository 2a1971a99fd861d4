// Paging of list replies: filters are the caller's, this cuts one page out
// of the rows by "tableResultConditionDto" and builds "pagingResultDto".
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

class PagedList
{
public:
    // `paging` is the request's paging block (possibly empty: all rows on one
    // page). Rows are sorted by "sortname"/"sortorder" when given.
    static QJsonArray page(QList<QJsonObject> rows, const QJsonObject &paging, QJsonObject *pagingResult);
};
