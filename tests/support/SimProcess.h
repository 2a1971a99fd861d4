// Runs the local trading service (build/bin/corvane-sim) as a child process
// for a test: starts it on a free loopback port, reads the port from its
// first output line, and stops it again. Also offers blocking JSON requests
// to it over TLS with the test certificate trusted and peer checks on.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QNetworkReply>
#include <QPair>
#include <QProcess>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

#include <gtest/gtest.h>

struct SimHttpReply {
    int status = 0;
    QByteArray body;
    QJsonObject json;            // the body when it is a JSON object
    bool isJson = false;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorString;
    QList<QPair<QByteArray, QByteArray>> headers;
    qint64 elapsedMs = 0;
    QByteArray header(const QByteArray &name) const;
};

class SimProcess
{
public:
    SimProcess();
    ~SimProcess();
    SimProcess(const SimProcess &) = delete;
    SimProcess &operator=(const SimProcess &) = delete;

    // Starts the service with "--port 0" and the extra arguments; false
    // (see errorText) when it does not report its port within the time, or
    // when ctest runs the test as another kind than "sim".
    bool start(const QStringList &extraArgs = {}, int timeoutMs = 15000);
    void stop();
    bool isRunning() const;
    // Stops the process where it stands (SIGSTOP) and lets it go on
    // (SIGCONT): a service that takes connections and answers nothing.
    bool pause();
    bool resume();

    quint16 port() const { return m_port; }
    QUrl baseUrl() const;     // https://127.0.0.1:<port>/
    QUrl serviceUrl() const;  // .../fx/
    QUrl freeUrl() const;     // .../free/
    QUrl pushUrl() const;     // .../push/
    QString errorText() const { return m_error; }

    static QString certificatePath();
    // The test certificate's PEM text (empty when it cannot be read).
    static QByteArray certificatePem();
    // TLS settings that trust the test certificate, with peer verification on.
    static QSslConfiguration trustingConfiguration();

    // Blocking requests (path relative to baseUrl, e.g. "fx/loginService/login").
    SimHttpReply post(const QString &path, const QJsonObject &body,
                      const QList<QPair<QByteArray, QByteArray>> &headers = {}, int timeoutMs = 30000) const;
    SimHttpReply postRaw(const QString &path, const QByteArray &body, const QSslConfiguration &tls,
                         const QList<QPair<QByteArray, QByteArray>> &headers = {}, int timeoutMs = 30000) const;
    SimHttpReply get(const QString &path, int timeoutMs = 30000) const;

    // ---- The service's test controls (see sim/README.md) ----
    // The bodies (JSON) of the requests to a service path
    // ("orderService/..."), in the order they came.
    QList<QJsonObject> requestsTo(const QString &servicePath) const;
    int countOf(const QString &servicePath) const { return int(requestsTo(servicePath).size()); }
    // How the service answers orders with executions ("mode"); false when refused.
    bool setExecutions(const QString &mode) const;
    void releaseHeldExecutions() const;
    int heldReplies() const;
    // Settlements at market accepted but dealt only dealAfterMs later (0:
    // when released; below 0: at once again); false when refused.
    bool holdSettlementDeals(int dealAfterMs) const;
    // Deals the held settlements now; how many.
    int releaseSettlementDeals() const;
    // A fault for the next `count` requests of the path, once `after` of
    // them have passed untouched; false when refused.
    struct FaultSpec
    {
        QString result;
        QString message;
        int count = 1;
        int delayMs = 0;
        int after = 0;
    };
    bool armFault(const QString &path, const QString &mode, const FaultSpec &spec) const;

    // Convenience for service tests: logs in and returns the session id (empty on failure).
    QString login(const QString &userId = QStringLiteral("demo01"),
                  const QString &password = QStringLiteral("demo-pass")) const;
    static QJsonObject loginBody(const QString &userId, const QString &password);

private:
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    QString m_error;
};

// A fixture whose tests share one running service: started once for the
// suite with Derived::simArguments(), cleared before each test (after the
// Base fixture's own SetUp). A fixture with more to set up calls
// SimSuiteTest::SetUp() first and stops on a fatal failure.
template <class Derived, class Base = ::testing::Test>
class SimSuiteTest : public Base
{
protected:
    static void SetUpTestSuite()
    {
        sim = new SimProcess;
        started = sim->start(Derived::simArguments());
    }
    static void TearDownTestSuite()
    {
        delete sim;
        sim = nullptr;
    }
    void SetUp() override
    {
        Base::SetUp();
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_TRUE(started) << sim->errorText().toStdString();
        ASSERT_EQ(sim->post(QStringLiteral("sim/reset"), {}).status, 200);
    }

    static inline SimProcess *sim = nullptr;
    static inline bool started = false;
};
