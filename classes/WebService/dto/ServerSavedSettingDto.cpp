#include "WebService/dto/ServerSavedSettingDto.h"
#include "WebService/dto/JsonFields.h"

namespace {
constexpr JsonFields::TextField<ServerSavedSettingDto> kFields[] = {
    {&ServerSavedSettingDto::serverSavedSetting, "serverSavedSetting"},
    {&ServerSavedSettingDto::straddle, "straddle"},
    {&ServerSavedSettingDto::closeSeq, "closeSeq"},
    {&ServerSavedSettingDto::closeOption, "closeOption"},
};
} // namespace

ServerSavedSettingDto ServerSavedSettingDto::fromJson(const QJsonObject &object)
{
    ServerSavedSettingDto r;
    JsonFields::readFields(r, object, kFields);
    return r;
}
