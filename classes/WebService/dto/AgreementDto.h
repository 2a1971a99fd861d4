#pragma once
// A pending document consent, delivered with the login reply.
#include <QJsonObject>
#include "platform/Types.h"

struct AgreementDto
{
    OptionalText documentUrl;
    // "0": nothing to consent to; "1": consent pending, may be postponed;
    // any other value: consent required now.
    OptionalText deadlineFlag;
    OptionalText deadlineDate;
    OptionalText consentDocumentId;
    OptionalText canAgreementMsg;
    OptionalText cantAgreementMsg;

    // From the login reply's "agreementDto" object; an empty object gives a
    // record whose fields all have no value.
    static AgreementDto fromJson(const QJsonObject &object);
};
