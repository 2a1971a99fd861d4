#pragma once
// Transport errors of a request, coded as the URL-loading error codes the
// service client reports in its log and boxes (-1001 is a time-out).
#include <QNetworkReply>
#include <QSslError>
#include <QList>
#include <QString>

struct TransportError
{
    int code = 0;                 // one of the codes below, never 0 for an error
    QString localizedDescription; // what went wrong, in the system's words

    static constexpr int unknown = -998;
    static constexpr int cancelled = -999;
    static constexpr int badURL = -1000;
    static constexpr int timedOut = -1001;
    static constexpr int unsupportedURL = -1002;
    static constexpr int cannotFindHost = -1003;
    static constexpr int cannotConnectToHost = -1004;
    static constexpr int networkConnectionLost = -1005;
    static constexpr int tooManyRedirects = -1007;
    static constexpr int notConnectedToInternet = -1009;
    static constexpr int badServerResponse = -1011;
    static constexpr int userAuthenticationRequired = -1013;
    static constexpr int cannotDecodeContentData = -1016;
    static constexpr int cannotParseResponse = -1017;
    static constexpr int requiresSecureConnection = -1022;
    static constexpr int dataLengthExceedsMaximum = -1103;
    static constexpr int secureConnectionFailed = -1200;
    static constexpr int certificateHasBadDate = -1201;
    static constexpr int certificateUntrusted = -1202;
    static constexpr int certificateHasUnknownRoot = -1203;
    static constexpr int certificateNotYetValid = -1204;
    static constexpr int clientCertificateRequired = -1206;
    static constexpr int httpProxyConnectionFailure = 306;
    static constexpr int httpBadProxyCredentials = 307;

    // The fixed English text of a code (for the log); "UNKNOWN ERROR!" for a
    // code outside the table.
    static QString description(int code);
    // What the user is told of the code, in the language chosen now (the
    // system's own words come in its language, whatever the user chose).
    static QString userText(int code);
    // The codes of the table, in table order.
    static QList<int> knownCodes();
    // The service's certificate was not trusted: untrusted, of an unknown
    // root, expired or not yet valid.
    static bool isCertificateFailure(int code);

    // The code of a failed exchange. sslErrors are those reported during the
    // handshake (they tell an untrusted certificate from other failures).
    static int codeForNetworkError(QNetworkReply::NetworkError error, const QList<QSslError> &sslErrors);
};
