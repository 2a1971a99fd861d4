#pragma once
// The paging block of the paged list queries.
#include <QJsonObject>
#include "platform/Types.h"

struct TableResultConditionDto
{
    OptionalText pageIndex;
    OptionalText pageRowSize;
    OptionalText sortname;
    OptionalText sortorder;
    OptionalText totalCount;
    OptionalText totalPageCount;
    OptionalText currentRowTo;
    OptionalText currentRowFrom;
    OptionalText count;

    // From a reply's "pagingResultDto" object.
    static TableResultConditionDto fromJson(const QJsonObject &object);
    // The request block "tableResultConditionDto": "pageIndex", "pageRowSize",
    // and with withSort also "sortname" and "sortorder" (unset fields as "").
    QJsonObject toJson(bool withSort = true) const;
};
