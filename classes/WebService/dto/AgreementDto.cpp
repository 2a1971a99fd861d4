#include "WebService/dto/AgreementDto.h"
#include "WebService/dto/JsonFields.h"

namespace {
using F = JsonFields::TextField<AgreementDto>;
constexpr F kFields[] = {
    {&AgreementDto::documentUrl, "documentUrl"},
    {&AgreementDto::deadlineFlag, "deadlineFlag"},
    {&AgreementDto::deadlineDate, "deadlineDate"},
    {&AgreementDto::consentDocumentId, "consentDocumentId"},
    {&AgreementDto::canAgreementMsg, "canAgreementMsg"},
    {&AgreementDto::cantAgreementMsg, "cantAgreementMsg"},
};
} // namespace

AgreementDto AgreementDto::fromJson(const QJsonObject &object)
{
    AgreementDto r;
    JsonFields::readFields(r, object, kFields);
    return r;
}
