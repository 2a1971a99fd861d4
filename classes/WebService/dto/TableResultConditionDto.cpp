#include "WebService/dto/TableResultConditionDto.h"
#include "WebService/dto/JsonFields.h"

namespace {
using F = JsonFields::TextField<TableResultConditionDto>;
constexpr F kFields[] = {
    {&TableResultConditionDto::pageIndex, "pageIndex"},
    {&TableResultConditionDto::pageRowSize, "pageRowSize"},
    {&TableResultConditionDto::sortname, "sortname"},
    {&TableResultConditionDto::sortorder, "sortorder"},
    {&TableResultConditionDto::totalCount, "totalCount"},
    {&TableResultConditionDto::totalPageCount, "totalPageCount"},
    {&TableResultConditionDto::currentRowTo, "currentRowTo"},
    {&TableResultConditionDto::currentRowFrom, "currentRowFrom"},
    {&TableResultConditionDto::count, "count"},
};
constexpr F kPageFields[] = {
    {&TableResultConditionDto::pageIndex, "pageIndex"},
    {&TableResultConditionDto::pageRowSize, "pageRowSize"},
};
constexpr F kSortFields[] = {
    {&TableResultConditionDto::sortname, "sortname"},
    {&TableResultConditionDto::sortorder, "sortorder"},
};
} // namespace

TableResultConditionDto TableResultConditionDto::fromJson(const QJsonObject &object)
{
    TableResultConditionDto r;
    JsonFields::readFields(r, object, kFields);
    return r;
}

QJsonObject TableResultConditionDto::toJson(bool withSort) const
{
    QJsonObject o = JsonFields::writeFields(*this, kPageFields);
    if (withSort)
        JsonFields::writeFields(o, *this, kSortFields);
    return o;
}
