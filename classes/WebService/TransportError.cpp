/*
 * Turns a failed exchange into one numeric error code and turns such a code into text. The
 * session's network thread passes Qt's error and the collected TLS errors to codeForNetworkError,
 * which picks the code by a fixed mapping and consults the TLS errors only when the handshake
 * failed. From there the number alone is enough: description finds the fixed English text in a
 * hash built from the table below, while userText chooses a localization key. The functions keep
 * no state between calls apart from that hash, which is filled on first use and then only read.
 */
#include "WebService/TransportError.h"

#include <QHash>
#include "core/LocalizedText.h"
#include "platform/Format.h"
#include <utility>

namespace {

// Positive and negative codes share this one table, so a code must be unique across both groups.
// The row order is visible outside, because knownCodes returns it as it stands. A code that
// codeForNetworkError can return needs a row here, or its description becomes the "UNKNOWN ERROR!"
// fallback.
const std::pair<int, const char *> kDescriptions[] = {
    {1, "The DNS lookup failed."},
    {2, "An unknown error occurred (a name server failure, for example)."},
    {100, "The SOCKS server rejected access because it does not support connections with the requested SOCKS version."},
    {101, "The version of SOCKS requested by the server is not supported."},
    {110, "Request rejected or failed by the server."},
    {111, "Request rejected because SOCKS server cannot connect to identd on the client."},
    {112, "Request rejected because the client program and identd report different user-ids."},
    {113, "The status code returned by the server is unknown."},
    {120, "The stream is not in a state that allows the requested operation."},
    {121, "The address type returned is not supported."},
    {122, "The SOCKS server refused the client connection because of bad login credentials."},
    {123, "The requested method is not supported."},
    {124, "The client and server could not find a mutually agreeable authentication method."},
    {200, "The server returned an unexpected status code."},
    {300, "The client and server could not agree on a supported authentication type."},
    {301, "The credentials provided for an authenticated connection were rejected by the server."},
    {302, "The connection to the server was dropped. This usually indicates a highly overloaded server."},
    {303, "The HTTP server response could not be parsed."},
    {304, "Too many HTTP redirects occurred before reaching a page that did not redirect the client to another page. This usually indicates a redirect loop."},
    {305, "The requested URL could not be retrieved."},
    {306, "A connection could not be established to the HTTP proxy."},
    {307, "The authentication credentials provided for logging into the proxy were rejected."},
    {308, "An error occurred with the proxy autoconfiguration file."},
    {309, "The authentication credentials provided by the proxy autoconfiguration file were rejected."},
    {310, "A connection could not be established to the HTTPS proxy."},
    {311, "The HTTPS proxy returned an unexpected status code, such as a 3xx redirect."},
    {-73000, "An error from DNS discovery."},
    {-72007, "A timeout occurred."},
    {-72006, "Invalid data was passed to a network service function."},
    {-72005, "The search or service was cancelled."},
    {-72004, "A required argument was not provided or was not valid."},
    {-72003, "A new search could not be started because a search is already in progress."},
    {-72002, "kCFNetServiceErrorNotFound Not used."},
    {-72001, "An attempt was made to use a name that is already in use."},
    {-72000, "kCFNetServiceErrorUnknown An unknown error occurred."},
    {-4000, "The cookie file cannot be parsed."},
    {-3007, "The download failed because decoding of the downloaded data failed to complete."},
    {-3006, "The download failed because decoding of the downloaded data failed mid-stream."},
    {-3005, "The file cannot be moved."},
    {-3004, "The file cannot be removed."},
    {-3003, "The file cannot be written."},
    {-3002, "The file cannot be closed."},
    {-3001, "The file cannot be opened."},
    {-3000, "The file cannot be created."},
    {-2000, "The connection failed because it is being required to return a cached resource, but one is not available."},
    {-1206, "The secure connection failed because the server requires a client certificate."},
    {-1205, "The secure connection failed because the client’s certificate was rejected."},
    {-1204, "The secure connection failed because the server’s certificate is not yet valid."},
    {-1203, "The secure connection failed because the server’s certificate has an unknown root."},
    {-1202, "The secure connection failed because the server’s certificate is not trusted."},
    {-1201, "The secure connection failed because the server’s certificate has an invalid date."},
    {-1200, "The secure connection failed for an unknown reason."},
    {-1103, "The length of the resource data exceeds the maximum allowed."},
    {-1102, "The file operation failed because it does not have permission to read the file."},
    {-1101, "The file operation failed because the file is a directory."},
    {-1100, "The file operation failed because the file does not exist."},
    {-1022, "The connection failed because a secure connection is required."},
    {-1021, "The connection failed because its request’s body stream was exhausted."},
    {-1020, "The connection failed because data use is currently not allowed on the device."},
    {-1019, "The connection failed because a call is active."},
    {-1018, "The connection failed because international roaming is disabled on the device."},
    {-1017, "The connection cannot parse the server’s response."},
    {-1016, "The connection cannot decode data encoded with an unknown content encoding."},
    {-1015, "The connection cannot decode data encoded with a known content encoding."},
    {-1014, "The resource retrieved by the connection is zero bytes."},
    {-1013, "The connection failed because authentication is required."},
    {-1012, "The connection failed because the user cancelled required authentication."},
    {-1011, "The connection received an invalid server response."},
    {-1010, "The connection was redirected to a nonexistent location."},
    {-1009, "The connection failed because the device is not connected to the internet."},
    {-1008, "The connection’s resource is unavailable."},
    {-1007, "The HTTP connection failed due to too many redirects."},
    {-1006, "The connection failed because the DNS lookup failed."},
    {-1005, "The connection failed because the network connection was lost."},
    {-1004, "The connection failed because a connection cannot be made to the host."},
    {-1003, "The connection failed because the host could not be found."},
    {-1002, "The connection failed due to an unsupported URL scheme."},
    {-1001, "The connection timed out."},
    {-1000, "The connection failed due to a malformed URL."},
    {-999, "The connection was cancelled."},
    {-998, "kCFURLErrorUnknown An unknown error occurred."},
    {-1, "NSURLErrorUnknown"},
};

const QHash<int, QString> &descriptionTable()
{
    // The lambda runs once, on the first call. C++ makes the initialization of a local static
    // thread-safe, so a first use from several threads at once still builds one table, and the
    // const reference handed out stays valid until static destruction.
    static const QHash<int, QString> table = [] {
        QHash<int, QString> t;
        // insert replaces an existing value, so of two rows with the same code the later text
        // would win. The texts are read as UTF-8 because some contain a typographic apostrophe.
        for (const auto &[code, text] : kDescriptions)
            t.insert(code, QString::fromUtf8(text));
        return t;
    }();
    return table;
}

// Reduces the handshake's errors to one code. The first entry that is a real error decides and the
// rest are not looked at: a list of self-signed, then expired gives certificateUntrusted (-1202),
// the reverse order gives certificateHasBadDate (-1201).
int codeForSslErrors(const QList<QSslError> &errors)
{
    for (const QSslError &e : errors) {
        switch (e.error()) {
        case QSslError::CertificateExpired:
            return TransportError::certificateHasBadDate;
        case QSslError::CertificateNotYetValid:
            return TransportError::certificateNotYetValid;
        // This break leaves only the switch, so the loop goes on to the next entry.
        case QSslError::NoError:
            break;
        // Whatever is not a date problem counts as untrusted, an unknown root included;
        // certificateHasUnknownRoot is not produced here.
        default:
            return TransportError::certificateUntrusted;
        }
    }
    // Reached with an empty list, or one holding nothing but NoError: the handshake failed without
    // a certificate error to blame.
    return TransportError::secureConnectionFailed;
}

} // namespace

QString TransportError::description(int code)
{
    const auto &table = descriptionTable();
    // constFind keeps a miss distinguishable from a stored text and adds nothing to the shared
    // table. Code 0, for example, has no row and ends in the fallback.
    const auto it = table.constFind(code);
    return it == table.cend() ? QStringLiteral("UNKNOWN ERROR!") : it.value();
}

// Several codes may share one message, so the text can't be mapped back to a code. The localized
// string is looked up on each call and not kept here, unlike the English table.
QString TransportError::userText(int code)
{
    const char *key = nullptr;
    switch (code) {
    case cannotConnectToHost:
        key = "ERR_NET_CANNOT_CONNECT";
        break;
    case networkConnectionLost:
        key = "ERR_NET_CONNECTION_LOST";
        break;
    case cannotFindHost:
        key = "ERR_NET_HOST_NOT_FOUND";
        break;
    case notConnectedToInternet:
        key = "ERR_NET_OFFLINE";
        break;
    case secureConnectionFailed:
    case clientCertificateRequired:
        key = "ERR_NET_SECURE_CONNECTION_FAILED";
        break;
    case requiresSecureConnection:
        key = "ERR_NET_SECURE_CONNECTION_REQUIRED";
        break;
    case httpProxyConnectionFailure:
    case httpBadProxyCredentials:
        key = "ERR_NET_PROXY";
        break;
    case tooManyRedirects:
        key = "ERR_NET_REDIRECTS";
        break;
    case dataLengthExceedsMaximum:
        key = "ERR_NET_REPLY_TOO_LARGE";
        break;
    case badServerResponse:
    case cannotParseResponse:
    case cannotDecodeContentData:
        key = "ERR_NET_BAD_REPLY";
        break;
    case userAuthenticationRequired:
        key = "ERR_NET_AUTHENTICATION";
        break;
    // Codes without a message of their own return here with the number in the text, among them
    // timedOut (-1001) and the certificate codes -1201 to -1204. Since this branch returns, key is
    // never null after the switch; a new case must set it before its break.
    default:
        return platform::format(localizedString(QStringLiteral("ERR_NET_OTHER")), QString::number(code));
    }
    return localizedString(QString::fromLatin1(key));
}

// Walks the array and not the hash, because QHash iterates in no defined order.
QList<int> TransportError::knownCodes()
{
    QList<int> codes;
    for (const auto &entry : kDescriptions)
        codes.append(entry.first);
    return codes;
}

// secureConnectionFailed (-1200) gives false: it stands for a handshake that failed with no
// certificate error reported.
bool TransportError::isCertificateFailure(int code)
{
    return code == certificateHasBadDate || code == certificateUntrusted || code == certificateHasUnknownRoot
        || code == certificateNotYetValid;
}

// Meant for a real failure: NoError has no case and would come out as -1.
int TransportError::codeForNetworkError(QNetworkReply::NetworkError error, const QList<QSslError> &sslErrors)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return cannotConnectToHost;
    case QNetworkReply::RemoteHostClosedError:
        return networkConnectionLost;
    case QNetworkReply::HostNotFoundError:
        return cannotFindHost;
    case QNetworkReply::TimeoutError:
        return timedOut;
    // An abort of the reply ends in this error whatever its reason. The session's worker also
    // aborts on its own time-out, a refused redirect and an oversized body, so it checks its flags
    // for those before asking for a code here.
    case QNetworkReply::OperationCanceledError:
        return cancelled;
    case QNetworkReply::SslHandshakeFailedError:
        return codeForSslErrors(sslErrors);
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return notConnectedToInternet;
    case QNetworkReply::TooManyRedirectsError:
        return tooManyRedirects;
    case QNetworkReply::InsecureRedirectError:
        return requiresSecureConnection;
    // All of these become 306, so a proxy that timed out is reported as a proxy failure and not as
    // timedOut.
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::UnknownProxyError:
        return httpProxyConnectionFailure;
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return httpBadProxyCredentials;
    // When an HTTP status arrived, the worker treats this error as an ordinary response and
    // doesn't ask for a code.
    case QNetworkReply::AuthenticationRequiredError:
        return userAuthenticationRequired;
    case QNetworkReply::ProtocolUnknownError:
        return unsupportedURL;
    case QNetworkReply::ProtocolInvalidOperationError:
        return badServerResponse;
    case QNetworkReply::ProtocolFailure:
        return cannotParseResponse;
    case QNetworkReply::UnknownNetworkError:
        return unknown;
    // -1 has its own row in the table, so description still finds a text for it, while userText
    // shows the general message with the number.
    default:
        return -1;
    }
}
