/*
 * Turns the loosely typed values of a JSON reply into optional texts and gathers three of them
 * into an envelope, decoding the message last when the caller asks for it.
 */
#include "WebService/NSCustomResult.h"

#include "core/Utils.h"

#include <cmath>

OptionalText NSCustomResult::textOfValue(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // Whole numbers below 9.0e15, within the range where a double holds integers exactly, are
        // printed as integers: 1200000 gives "1200000", with no exponent. Others, such as 1.5,
        // take the form below, whose 17 significant digits are enough to identify the double.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15)
            return QString::number(value.toInteger(qint64(d)));
        return QString::number(d, 'g', 17);
    }
    default:
        return std::nullopt;
    }
}

NSCustomResult NSCustomResult::fromReply(const std::optional<QJsonObject> &reply, MessageForm form)
{
    NSCustomResult envelope;
    if (!reply)
        return envelope;
    envelope.result = textOfValue(reply->value(QLatin1String("result")));
    envelope.operationNumber = textOfValue(reply->value(QLatin1String("operationNumber")));
    envelope.message = textOfValue(reply->value(QLatin1String("message")));
    return form == MessageForm::decoded ? withMessageDecoded(envelope) : envelope;
}

NSCustomResult NSCustomResult::withMessageDecoded(NSCustomResult result)
{
    if (const OptionalText decoded = decodeServerMessage(result.message))
        result.message = decoded;
    return result;
}
