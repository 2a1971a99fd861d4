// A push session at the local trading service for a test: the control
// calls (connect, demo01's login, the filter on the pair codes) on a worker
// thread, as they block, and the stream up to the service's "ARS" (the
// beacon check running). For the test areas that link the push connection
// (header only: the support library does not).
#pragma once

#include <QStringList>

#include "WebService/ConnectionTestSupport.h"
#include "WebService/NSCustomResult.h"
#include "push/stream/PushService.h"
#include "support/Wait.h"

// The control calls; false with the failing call's result in *failed.
inline bool openPushSession(PushService &service, const QStringList &codes, NSCustomResult *failed = nullptr)
{
    return runOnWorker([&] {
        NSCustomResult r;
        const bool ok = service.connectPush(QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("1.0.0"),
                                            QStringLiteral("TESTAPI1"), &r)
            && service.loginPush(QStringLiteral("demo01"), &r) && service.filteringPush(codes, &r);
        if (failed)
            *failed = r;
        return ok;
    });
}

// The control calls, then the stream with the handler until the service's
// "ARS" has come.
inline ::testing::AssertionResult startPushStream(PushService &service, const QStringList &codes,
                                                  PushRecordHandler handler)
{
    NSCustomResult failed;
    if (!openPushSession(service, codes, &failed))
        return ::testing::AssertionFailure()
            << "push session not opened: " << failed.result.value_or(QString()).toStdString();
    if (!service.startWithHandler(std::move(handler)))
        return ::testing::AssertionFailure() << "push stream not started";
    if (!testsupport::waitFor([&] { return service.isCheckingBeacon(); }))
        return ::testing::AssertionFailure() << "no ARS";
    return ::testing::AssertionSuccess();
}
