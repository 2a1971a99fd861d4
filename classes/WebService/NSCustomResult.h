#pragma once
// The result envelope of a service operation: the reply's "result",
// "message" and "operationNumber". A fresh value per call; all three stay
// absent when no reply was obtained (transport error, unreadable reply).
#include <QJsonObject>
#include <QJsonValue>
#include <optional>
#include "platform/Types.h"

struct NSCustomResult
{
    OptionalText result;           // "OK" on success, otherwise the service's code
    OptionalText message;          // the service's text (as a rule percent-decoded)
    OptionalText operationNumber;  // the service's reference number of the operation

    // How the message of the reply is kept.
    enum class MessageForm { decoded, asReceived };

    bool isOK() const { return result && *result == QLatin1String("OK"); }

    // Fills an envelope from a reply; no reply gives an empty envelope. The
    // decoded form runs the message through decodeServerMessage; when the
    // message is not a valid percent-encoding it is kept as received.
    static NSCustomResult fromReply(const std::optional<QJsonObject> &reply,
                                    MessageForm form = MessageForm::decoded);
    // The envelope of an operation whose message is kept as received, with
    // the message decoded as the decoded form does (kept as it is when it is
    // no valid percent-encoding): for the window that shows it.
    static NSCustomResult withMessageDecoded(NSCustomResult result);

    // A JSON value as a record field text: strings as they are, numbers and
    // booleans in decimal form; a missing key, null, a list or an object gives
    // no value.
    static OptionalText textOfValue(const QJsonValue &value);

    bool operator==(const NSCustomResult &) const = default;
};
