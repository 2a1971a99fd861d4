#include "support/Wait.h"

#include <QTest>

namespace testsupport {

::testing::AssertionResult waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    if (QTest::qWaitFor(condition, timeoutMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(the condition did not hold within " << timeoutMs << " ms)";
}

} // namespace testsupport
