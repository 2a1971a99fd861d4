#pragma once
// Notices: rows of the notice list, the header of one notice, one notice in full.
#include <QJsonObject>
#include <optional>
#include "platform/Types.h"

// One element of the reply list "informationDtos".
struct InformationDtos
{
    OptionalText informationId;
    OptionalText displayStartDateTime;
    OptionalText headLine;
    OptionalText channel;

    static InformationDtos fromJson(const QJsonObject &object);
};

// The reply object "informationDto" of a notice detail.
struct InformationDto
{
    OptionalText informationId;
    OptionalText displayStartDateTime;
    OptionalText headLine;
    OptionalText channel;

    static InformationDto fromJson(const QJsonObject &object);
};

// One notice with its text.
struct InformationDetail
{
    OptionalText operationNumber;
    OptionalText informationContent;
    std::optional<InformationDto> informationDto;

    // From a notice-detail reply: "operationNumber" and "informationContent"
    // from its top level, the header from its "informationDto" object (no
    // header when the reply has no such object).
    static InformationDetail fromReply(const QJsonObject &reply);
};
