// corvane-sim: the local trading service for tests and the demo.
#include "DemoAccount.h"
#include "FaultInjector.h"
#include "HistoryHandlers.h"
#include "InformationHandlers.h"
#include "MarketHandlers.h"
#include "MoneyHandlers.h"
#include "OneTimeHandlers.h"
#include "OrderHandlers.h"
#include "QuickOrderHandlers.h"
#include "PushHub.h"
#include "QueryHandlers.h"
#include "RequestRecorder.h"
#include "ServiceRouter.h"
#include "SessionHandlers.h"
#include "SettingHandlers.h"
#include "SimServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

// Exits with 2 for a bad --port, --seed or --tick-ms and with 1 when the certificate or a port
// fails, so a script can tell a wrong call from a failed start.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvane-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local trading service on loopback (test certificate)."));
    parser.addHelpOption();
    const QCommandLineOption portOpt(
        QStringLiteral("port"),
        QStringLiteral("TLS port on 127.0.0.1 (default 18443, the port of the test build; 0 chooses one)."),
        QStringLiteral("N"), QStringLiteral("18443"));
    const QCommandLineOption seedOpt(QStringLiteral("seed"),
                                     QStringLiteral("Seed of the demo data and rates (default 1)."),
                                     QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption controlOpt(QStringLiteral("control-port"),
                                        QStringLiteral("Also serve /sim/ over plain HTTP on this port (0 chooses one)."),
                                        QStringLiteral("M"));
    const QCommandLineOption tickOpt(
        QStringLiteral("tick-ms"),
        QStringLiteral("Milliseconds between rate moves (default 500; 0 keeps rates still)."), QStringLiteral("T"),
        QStringLiteral("500"));
    const QCommandLineOption certOpt(
        QStringLiteral("cert-dir"),
        QStringLiteral("Folder of test-server.crt/.key (default: sim/certs of the source tree)."),
        QStringLiteral("DIR"), QStringLiteral(CVN_SIM_CERT_DIR));
    const QCommandLineOption newsOpt(QStringLiteral("news-count"),
                                     QStringLiteral("Number of news headlines (default 24)."), QStringLiteral("count"),
                                     QStringLiteral("24"));
    parser.addOptions({portOpt, seedOpt, controlOpt, tickOpt, certOpt, newsOpt});
    // process() ends the program itself for --help or an unknown option, so the lines below see a
    // command line that parsed.
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOpt).toUInt(&ok);
    // The range is checked before the cast to quint16 further down, which would turn 65536 into 0
    // and so ask for a port of the system's choosing.
    if (!ok || port > 65535) {
        std::fprintf(stderr, "corvane-sim: bad --port\n");
        return 2;
    }
    const quint64 seed = parser.value(seedOpt).toULongLong(&ok);
    if (!ok) {
        std::fprintf(stderr, "corvane-sim: bad --seed\n");
        return 2;
    }
    const int tickMs = parser.value(tickOpt).toInt(&ok);
    if (!ok || tickMs < 0) {
        std::fprintf(stderr, "corvane-sim: bad --tick-ms\n");
        return 2;
    }

    // Declaration order matters from here on: the router, the push hub and the servers are built
    // on objects above them, and locals are destroyed in reverse, so the account outlives them.
    DemoAccount account(seed);
    ServiceRouter router(account);
    SessionHandlers::install(router);
    MarketHandlers::install(router);
    QueryHandlers::install(router);
    OrderHandlers::install(router);
    QuickOrderHandlers::install(router);
    // The news count is clamped instead of refused: -3 gives 0 and 9000 gives 5000. A text that is
    // no number gives 0 too, as toInt() returns 0 for it.
    InformationHandlers::install(router, qBound(0, parser.value(newsOpt).toInt(), 5000));
    MoneyHandlers::install(router);
    SettingHandlers::install(router);
    OneTimeHandlers::install(router);
    HistoryHandlers::install(router);
    FaultInjector faults;
    RequestRecorder recorder;
    PushHub push(account, recorder);
    const SimParts parts{account, router, faults, recorder, push};

    SimServer server(SimServer::Role::Service, parts);
    QString error;
    if (!server.useTls(parser.value(certOpt), &error)) {
        std::fprintf(stderr, "corvane-sim: %s\n", qPrintable(error));
        return 1;
    }
    // With --port 0 the real port is known only from the return value, so the addresses below are
    // built from bound; a 0 coming back means that listening failed.
    const quint16 bound = server.listenLoopback(quint16(port));
    if (bound == 0) {
        std::fprintf(stderr, "corvane-sim: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    router.setPublicBase(QStringLiteral("https://127.0.0.1:%1/free/").arg(bound));

    // Declared outside the block so that the control server lives until app.exec() has returned.
    std::unique_ptr<SimServer> control;
    quint16 controlBound = 0;
    if (parser.isSet(controlOpt)) {
        const uint cport = parser.value(controlOpt).toUInt(&ok);
        control = std::make_unique<SimServer>(SimServer::Role::ControlOnly, parts);
        // A text that is no number, or a port above 65535, becomes 0 and leaves the same way as a
        // failed listen; --control-port 0 still reaches listenLoopback.
        controlBound = ok && cport <= 65535 ? control->listenLoopback(quint16(cport)) : 0;
        if (controlBound == 0) {
            std::fprintf(stderr, "corvane-sim: cannot listen for controls on 127.0.0.1:%s\n",
                         qPrintable(parser.value(controlOpt)));
            return 1;
        }
    }

    account.rates().start(tickMs);
    std::printf("corvane-sim listening on https://127.0.0.1:%u/\n", unsigned(bound));
    if (controlBound)
        std::printf("corvane-sim controls on http://127.0.0.1:%u/sim/\n", unsigned(controlBound));
    // Output to a pipe is usually buffered. Without the flush, a program waiting for these lines
    // to learn the ports could wait for good, since exec() does not return meanwhile.
    std::fflush(stdout);
    return app.exec();
}
