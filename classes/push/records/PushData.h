#pragma once
// Records of the lines of the push stream. Every line is one JSON object whose
// "kind" names the message: "ARQ" and "BCN" (sent by the client), "ARS"
// (authentication accepted), "BCN" (beacon), "MKT" (rates), "EVE" (events),
// "ORD" (executions) and "ERR" (an error that ends the session).
//
// Every value stays the text that arrived; a key that is absent (or null)
// leaves its field without value, which is not the empty text.
#include <QJsonObject>
#include <QString>
#include "platform/Types.h"

struct PushData
{
    OptionalText _kind;

    // Sets _kind from "kind".
    void initWithData(const QJsonObject &line);
};

namespace PushKind {
inline const QString AuthRequest = QStringLiteral("ARQ");
inline const QString AuthResponse = QStringLiteral("ARS");
inline const QString Beacon = QStringLiteral("BCN");
inline const QString Market = QStringLiteral("MKT");
inline const QString Event = QStringLiteral("EVE");
inline const QString Order = QStringLiteral("ORD");
inline const QString Error = QStringLiteral("ERR");
} // namespace PushKind

// The two lines the client sends.
QString pushBeaconLine();
QString pushAuthRequestLine(const QString &authKey, const QString &sessionId);

// The "message" of an "ERR" line (nothing when absent).
OptionalText pushErrorMessage(const QJsonObject &line);
