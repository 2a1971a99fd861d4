#pragma once
// The process-wide URL session: one network thread that owns the one
// QNetworkAccessManager (and with it the cookie store shared by every
// request). Callers on any thread hand an exchange to it and block until the
// reply, the error or the time-out; the GUI thread waits in a local event loop
// that only takes posted and timer events, so hand-offs to it keep working.
//
// Every exchange keeps one rule: TLS, or plain HTTP to a loopback host only
// (for the first address and every redirect). The network thread ends before
// the application object goes (Qt's network clean-up needs it); afterwards
// every exchange is refused.
//
// A blocking exchange can be cancelled through a stop token: the caller is
// released at once with a "cancelled" error and no data, and the reply is
// aborted on the network thread. A reply and a cancel that come at the same
// time are decided under the exchange's lock: the caller gets either the
// whole reply or the cancellation, never a mix.
#include <QByteArray>
#include <QList>
#include <QNetworkCookie>
#include <QNetworkRequest>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include "WebService/TransportError.h"

class QObject;
class QTimer;

// What one exchange brought back.
struct UrlSessionResponse
{
    std::optional<QByteArray> data;        // the reply body; absent after a transport error
    bool hasResponse = false;              // an HTTP response (status line and headers) arrived
    int statusCode = 0;                    // HTTP status, not examined by the machinery
    QList<QNetworkCookie> setCookies;      // the cookies the response set
    std::optional<TransportError> error;   // absent on success
};

class SharedUrlSession
{
public:
    static SharedUrlSession &shared();

    // Largest reply body accepted; a longer one ends the exchange with an error.
    static constexpr qint64 maximumReplySize = 64LL * 1024 * 1024;

    // Sends one POST and blocks the calling thread until it completes or
    // timeoutMs have passed (the exchange is then aborted and reported as a
    // time-out), or until `cancel` asks for a stop (from any thread): then it
    // returns at once with the error TransportError::cancelled, and nothing
    // is sent when the stop was asked for before the call. Never call it from
    // the network thread itself.
    UrlSessionResponse post(const QNetworkRequest &request, const QByteArray &body, int timeoutMs,
                            std::stop_token cancel = {});

    // Sends one GET without blocking. `done` runs on the main thread with
    // what came back, unless `context` has gone by then; a body longer than
    // maxBytes ends the exchange with an error.
    void get(const QNetworkRequest &request, qint64 maxBytes, int timeoutMs, QObject *context,
             std::function<void(const UrlSessionResponse &)> done);

    // The time-out of one exchange, started with its reply on the network
    // thread and owned by `owner` (the reply): onTimeOut runs once,
    // timeoutMs later, never sooner. A precise timer: a coarse one of 20 s
    // or more keeps whole seconds only and fires up to half a second early.
    static QTimer *startTimeOut(QObject *owner, int timeoutMs, std::function<void()> onTimeOut);

    ~SharedUrlSession();
    SharedUrlSession(const SharedUrlSession &) = delete;
    SharedUrlSession &operator=(const SharedUrlSession &) = delete;

private:
    SharedUrlSession();
    std::unique_ptr<class SharedUrlSessionPrivate> d;
};
