#pragma once
// News headlines and articles, and the swap points of a trading day.
#include <QJsonObject>
#include "platform/Types.h"

struct HeadLineDtos
{
    OptionalText vendorId;
    OptionalText newsId;
    OptionalText announceDate;
    OptionalText headLine;
    OptionalText registrationDateTime;
    OptionalText correctionDateTime;
    OptionalText detailExistFlg;

    // One element of the reply list "headLineDtos".
    static HeadLineDtos fromJson(const QJsonObject &object);
};

struct NewsDetails
{
    OptionalText announceDate;
    OptionalText headLine;
    OptionalText newsContent;

    // From the top level of a news-detail reply.
    static NewsDetails fromJson(const QJsonObject &object);
};

struct SecurListSearchResultDtos
{
    OptionalText symbolCode;
    OptionalText dayCount;
    OptionalText swapSell;
    OptionalText swapBuy;
    OptionalText liquidationPrice;

    // One element of the reply list "securListSearchResultDtos".
    static SecurListSearchResultDtos fromJson(const QJsonObject &object);
};
