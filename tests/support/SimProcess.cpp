/*
 * Runs the local trading service as a child process and talks to it over HTTPS. start() launches
 * it, reads the port it announces on its output and keeps that port for every URL built later, so
 * requests make sense only between a successful start() and stop(). The request methods all end in
 * run(), which blocks until the reply is complete. The methods that steer the service post to its
 * sim/ paths, and their results tell only what the service answered.
 */
#include "SimProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <sys/types.h>

// The first match wins, whatever its case. A missing header and one with an empty value both give
// an empty array.
QByteArray SimHttpReply::header(const QByteArray &name) const
{
    for (const auto &[k, v] : headers)
        if (k.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

SimProcess::SimProcess() = default;

SimProcess::~SimProcess()
{
    // Gives the service a chance to end by itself, where QProcess's own destructor would kill it
    // at once.
    stop();
}

QString SimProcess::certificatePath()
{
    return QStringLiteral(CVN_SOURCE_DIR "/sim/certs/test-server.crt");
}

QByteArray SimProcess::certificatePem()
{
    QFile file(certificatePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QSslConfiguration SimProcess::trustingConfiguration()
{
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    // The test certificate joins the default authorities and verification stays on, so a server
    // with a certificate none of them vouches for is still refused.
    QList<QSslCertificate> cas = conf.caCertificates();
    cas += QSslCertificate::fromPath(certificatePath(), QSsl::Pem);
    conf.setCaCertificates(cas);
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return conf;
}

bool SimProcess::start(const QStringList &extraArgs, int timeoutMs)
{
    // A second start() replaces the service that is running, and the port may change with it.
    stop();
    m_error.clear();
    // ctest tells a test its kind; only a sim test is counted for the service
    // it starts (see cvn_add_test_area), so others must not start one.
    const QString kind = qEnvironmentVariable("CVN_TEST_KIND");
    // An unset kind, as when the program is run by hand, is let through.
    if (!kind.isEmpty() && kind != QLatin1String("sim")) {
        m_error = QStringLiteral("this test starts the local trading service but ctest runs it as a %1 test: "
                                 "name its suite ...SimTest")
                      .arg(kind);
        return false;
    }
    m_process = std::make_unique<QProcess>();
    // Error output is kept apart so that it cannot break up the line the port is read from; it is
    // used only in the failure message.
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->start(QStringLiteral(CVN_SIM_BINARY), QStringList{QStringLiteral("--port"), QStringLiteral("0")} + extraArgs);
    if (!m_process->waitForStarted(timeoutMs)) {
        m_error = QStringLiteral("cannot start %1: %2").arg(QStringLiteral(CVN_SIM_BINARY), m_process->errorString());
        m_process.reset();
        return false;
    }
    static const QRegularExpression line(QStringLiteral("^corvane-sim listening on https://127\\.0\\.0\\.1:(\\d+)/\\s*$"));
    QElapsedTimer timer;
    timer.start();
    QByteArray seen;
    while (timer.elapsed() < timeoutMs) {
        // At least 1 ms is asked for because QProcess takes -1 as no limit: with 5000 ms allowed
        // and 5001 gone, the wait would never end.
        if (!m_process->canReadLine() && !m_process->waitForReadyRead(int(std::max<qint64>(1, timeoutMs - timer.elapsed())))) {
            // A service that has ended will report nothing more, so the rest of the timeout is not
            // waited out.
            if (m_process->state() == QProcess::NotRunning)
                break;
            continue;
        }
        while (m_process->canReadLine()) {
            // readLine() keeps the line's end, which the pattern's trailing \s* takes. Lines
            // before the announcement are passed over but kept for the error message.
            const QByteArray l = m_process->readLine();
            seen += l;
            const auto m = line.match(QString::fromUtf8(l));
            if (m.hasMatch()) {
                m_port = quint16(m.captured(1).toUInt());
                return true;
            }
        }
    }
    // Built before stop(), which destroys the process and its unread error output with it.
    m_error = QStringLiteral("no port reported; output: %1 %2")
                  .arg(QString::fromUtf8(seen), QString::fromUtf8(m_process->readAllStandardError()));
    stop();
    return false;
}

void SimProcess::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        // A service held by pause() cannot act on this signal while it is stopped, so it runs into
        // the 3 seconds and is then killed, which works on a stopped process too.
        m_process->terminate();
        if (!m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
    }
    m_process.reset();
    m_port = 0;
}

bool SimProcess::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

// The stopped service keeps its sockets open, so clients meet silence and not a closed connection.
// isRunning() stays true meanwhile.
bool SimProcess::pause()
{
    return m_process && m_process->state() == QProcess::Running && ::kill(pid_t(m_process->processId()), SIGSTOP) == 0;
}

bool SimProcess::resume()
{
    return m_process && m_process->state() == QProcess::Running && ::kill(pid_t(m_process->processId()), SIGCONT) == 0;
}

QUrl SimProcess::baseUrl() const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(m_port));
}

// The trailing slash matters to later resolving: "a/b" against ".../fx/" gives ".../fx/a/b", while
// against ".../fx" it would replace "fx".
QUrl SimProcess::serviceUrl() const { return baseUrl().resolved(QUrl(QStringLiteral("fx/"))); }
QUrl SimProcess::freeUrl() const { return baseUrl().resolved(QUrl(QStringLiteral("free/"))); }
QUrl SimProcess::pushUrl() const { return baseUrl().resolved(QUrl(QStringLiteral("push/"))); }

namespace {

// A null body makes a GET, and any other, even an empty one, a POST. The nested event loop goes on
// delivering this thread's events while it waits, so timers and slots may run during the call.
SimHttpReply run(const QUrl &url, const QByteArray *body, const QSslConfiguration &tls,
                 const QList<QPair<QByteArray, QByteArray>> &headers, int timeoutMs)
{
    QNetworkAccessManager nam;
    QNetworkRequest req(url);
    req.setSslConfiguration(tls);
    // A transfer that stalls this long is aborted, which also emits finished and so ends the loop
    // below. If no response had arrived, the status is then 0.
    req.setTransferTimeout(timeoutMs);
    for (const auto &[k, v] : headers)
        req.setRawHeader(k, v);
    if (body && !req.hasRawHeader("Content-Type"))
        req.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QElapsedTimer timer;
    timer.start();
    QNetworkReply *reply = body ? nam.post(req, *body) : nam.get(req);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply finished already would not emit the signal again, and the loop would never quit.
    if (!reply->isFinished())
        loop.exec();
    SimHttpReply out;
    out.elapsedMs = timer.elapsed();
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.body = reply->readAll();
    out.error = reply->error();
    out.errorString = reply->errorString();
    for (const auto &pair : reply->rawHeaderPairs())
        out.headers.append(pair);
    // A body that is not a JSON object, an array included, leaves json empty, so callers can look
    // up fields without checking first.
    const QJsonDocument doc = QJsonDocument::fromJson(out.body);
    out.isJson = doc.isObject();
    out.json = doc.object();
    reply->deleteLater();
    return out;
}

} // namespace

SimHttpReply SimProcess::post(const QString &path, const QJsonObject &body,
                              const QList<QPair<QByteArray, QByteArray>> &headers, int timeoutMs) const
{
    return postRaw(path, QJsonDocument(body).toJson(QJsonDocument::Compact), trustingConfiguration(), headers,
                   timeoutMs);
}

SimHttpReply SimProcess::postRaw(const QString &path, const QByteArray &body, const QSslConfiguration &tls,
                                 const QList<QPair<QByteArray, QByteArray>> &headers, int timeoutMs) const
{
    return run(baseUrl().resolved(QUrl(path)), &body, tls, headers, timeoutMs);
}

SimHttpReply SimProcess::get(const QString &path, int timeoutMs) const
{
    return run(baseUrl().resolved(QUrl(path)), nullptr, trustingConfiguration(), {}, timeoutMs);
}

QJsonObject SimProcess::loginBody(const QString &userId, const QString &password)
{
    return QJsonObject{{QStringLiteral("loginInfoDto"),
                        QJsonObject{{QStringLiteral("userId"), userId}, {QStringLiteral("password"), password}}},
                       {QStringLiteral("companyId"), QStringLiteral("1")},
                       {QStringLiteral("channel"), QStringLiteral("12")},
                       {QStringLiteral("appliVer"), QStringLiteral("0121010000/Mac OS X 10.15.0")},
                       {QStringLiteral("checkAppliVer"), QStringLiteral("0121010000")},
                       {QStringLiteral("apiKey"), QStringLiteral("TESTAPI1")},
                       {QStringLiteral("locale"), QStringLiteral("1")},
                       {QStringLiteral("reLoginFlag"), QStringLiteral("0")}};
}

// Gives the session id, or an empty string when the result is not OK. A failed transfer ends there
// too, as its json has no result.
QString SimProcess::login(const QString &userId, const QString &password) const
{
    const SimHttpReply r = post(QStringLiteral("fx/loginService/login"), loginBody(userId, password));
    if (r.json.value(QStringLiteral("result")).toString() != u"OK")
        return {};
    return r.json.value(QStringLiteral("userInfoDto")).toObject().value(QStringLiteral("sessionId")).toString();
}

QList<QJsonObject> SimProcess::requestsTo(const QString &servicePath) const
{
    QList<QJsonObject> out;
    const QJsonArray all = get(QStringLiteral("sim/requests")).json.value(QStringLiteral("requests")).toArray();
    for (const QJsonValue &v : all) {
        const QJsonObject r = v.toObject();
        // The whole path must match, so servicePath comes without a leading slash:
        // "loginService/login" finds "/fx/loginService/login". The order of the service's list is
        // kept.
        if (r.value(QStringLiteral("path")).toString() == QStringLiteral("/fx/") + servicePath)
            out.append(r.value(QStringLiteral("json")).toObject());
    }
    return out;
}

bool SimProcess::setExecutions(const QString &mode) const
{
    return post(QStringLiteral("sim/executions"), {{QStringLiteral("mode"), mode}}).status == 200;
}

void SimProcess::releaseHeldExecutions() const
{
    post(QStringLiteral("sim/executions/release"), {});
}

bool SimProcess::holdSettlementDeals(int dealAfterMs) const
{
    // A negative delay goes back to live dealing: -1 sends only mode "live", while 0 sends mode
    // "hold" with dealAfterMs 0.
    const QJsonObject body = dealAfterMs < 0
        ? QJsonObject{{QStringLiteral("mode"), QStringLiteral("live")}}
        : QJsonObject{{QStringLiteral("mode"), QStringLiteral("hold")}, {QStringLiteral("dealAfterMs"), dealAfterMs}};
    return post(QStringLiteral("sim/settlements"), body).status == 200;
}

// Returns the number the service says it dealt; a failed request gives 0 as well.
int SimProcess::releaseSettlementDeals() const
{
    return post(QStringLiteral("sim/settlements/release"), {}).json.value(QStringLiteral("dealt")).toInt();
}

int SimProcess::heldReplies() const
{
    return get(QStringLiteral("sim/executions")).json.value(QStringLiteral("heldReplies")).toInt();
}

bool SimProcess::armFault(const QString &path, const QString &mode, const FaultSpec &spec) const
{
    QJsonObject f{
        {QStringLiteral("path"), path}, {QStringLiteral("mode"), mode}, {QStringLiteral("count"), spec.count}};
    // Optional fields are sent only when set: delayMs 200 with the others left empty or zero sends
    // path, mode, count and delayMs.
    if (!spec.result.isEmpty())
        f.insert(QStringLiteral("result"), spec.result);
    if (!spec.message.isEmpty())
        f.insert(QStringLiteral("message"), spec.message);
    if (spec.delayMs > 0)
        f.insert(QStringLiteral("delayMs"), spec.delayMs);
    if (spec.after > 0)
        f.insert(QStringLiteral("after"), spec.after);
    return post(QStringLiteral("sim/fault"), f).status == 200;
}
