#include "WebService/dto/HeadLineDtos.h"
#include "WebService/dto/JsonFields.h"

namespace {
constexpr JsonFields::TextField<HeadLineDtos> kHeadLineDtosFields[] = {
    {&HeadLineDtos::vendorId, "vendorId"},
    {&HeadLineDtos::newsId, "newsId"},
    {&HeadLineDtos::announceDate, "announceDate"},
    {&HeadLineDtos::headLine, "headLine"},
    {&HeadLineDtos::registrationDateTime, "registrationDateTime"},
    {&HeadLineDtos::correctionDateTime, "correctionDateTime"},
    {&HeadLineDtos::detailExistFlg, "detailExistFlg"},
};
constexpr JsonFields::TextField<NewsDetails> kNewsDetailsFields[] = {
    {&NewsDetails::announceDate, "announceDate"},
    {&NewsDetails::headLine, "headLine"},
    {&NewsDetails::newsContent, "newsContent"},
};
constexpr JsonFields::TextField<SecurListSearchResultDtos> kSecurListSearchResultDtosFields[] = {
    {&SecurListSearchResultDtos::symbolCode, "symbolCode"},
    {&SecurListSearchResultDtos::dayCount, "dayCount"},
    {&SecurListSearchResultDtos::swapSell, "swapSell"},
    {&SecurListSearchResultDtos::swapBuy, "swapBuy"},
    {&SecurListSearchResultDtos::liquidationPrice, "liquidationPrice"},
};
} // namespace

HeadLineDtos HeadLineDtos::fromJson(const QJsonObject &object)
{
    HeadLineDtos r;
    JsonFields::readFields(r, object, kHeadLineDtosFields);
    return r;
}

NewsDetails NewsDetails::fromJson(const QJsonObject &object)
{
    NewsDetails r;
    JsonFields::readFields(r, object, kNewsDetailsFields);
    return r;
}

SecurListSearchResultDtos SecurListSearchResultDtos::fromJson(const QJsonObject &object)
{
    SecurListSearchResultDtos r;
    JsonFields::readFields(r, object, kSecurListSearchResultDtosFields);
    return r;
}
