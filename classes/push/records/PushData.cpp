/*
 * Reads the kind and the error message from received lines and builds the two lines the client
 * sends.
 */
#include "push/records/PushData.h"
#include "WebService/dto/JsonFields.h"
#include "platform/Format.h"

void PushData::initWithData(const QJsonObject &line)
{
    _kind = JsonFields::text(line, QStringLiteral("kind"));
}

QString pushBeaconLine()
{
    return QStringLiteral("{\"kind\":\"BCN\"}");
}

QString pushAuthRequestLine(const QString &authKey, const QString &sessionId)
{
    return platform::format(QStringLiteral("{\"kind\":\"ARQ\",\"authKey\":\"%@\",\"sessionId\":\"%@\"}"), authKey,
                            sessionId);
}

// Does not check the kind, so the caller decides which lines are errors.
OptionalText pushErrorMessage(const QJsonObject &line)
{
    return JsonFields::text(line, QStringLiteral("message"));
}
