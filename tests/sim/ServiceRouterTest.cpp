// The service's table of operations, in process: one handler an operation.
#include "DemoAccount.h"
#include "ServiceRouter.h"

#include <gtest/gtest.h>

namespace {

// A second handler of an operation used to replace the first without a
// word, so that editing the first changed nothing: the service now ends at
// its start and names the operation.
TEST(ServiceRouterDeathTest, ASecondHandlerOfAnOperationEndsTheStart)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    DemoAccount account(1);
    ServiceRouter router(account);
    const ServiceHandler handler = [](const ServiceCall &) { return ServiceReply::ok(); };
    router.add(QStringLiteral("normalOrderService/executeNormalOrder"), handler);
    router.add(QStringLiteral("orderDeleteService/executeOrderDelete"), handler);
    router.add(QStringLiteral("loginService/login"), handler, 0);
    EXPECT_EQ(router.paths().size(), 3);
    EXPECT_DEATH(router.add(QStringLiteral("normalOrderService/executeNormalOrder"), handler),
                 "normalOrderService/executeNormalOrder.*twice");
    EXPECT_DEATH(router.add(QStringLiteral("loginService/login"), handler, ServiceRouter::RawMessage),
                 "loginService/login.*twice");
}

} // namespace
