// CVN_ASSERT: the product's soft form reports a site once and recovers; the
// form of the tests and the sanitizer builds ends the program.
#include <QStringList>
#include <gtest/gtest.h>
#include "platform/Assert.h"
#include "support/SoftAsserts.h"

namespace {

// One site, taken as often as asked; -1 is the fallback of a broken contract.
int checkedIndex(int index)
{
    CVN_ASSERT(index >= 0, return -1);
    return index;
}

class SoftAsserts : public ::testing::Test
{
protected:
    QStringList messages() const { return m_soft.messages(); }
    testsupport::SoftAssertScope m_soft;
};

} // namespace

TEST_F(SoftAsserts, ReportOnceASiteAndTakeTheActionEachTime)
{
    EXPECT_EQ(checkedIndex(3), 3);
    EXPECT_TRUE(messages().isEmpty());

    EXPECT_EQ(checkedIndex(-2), -1);
    EXPECT_EQ(checkedIndex(-5), -1);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("index >= 0")));
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("AssertTest.cpp:")));

    // Another site is reported on its own.
    int fallback = 7;
    CVN_ASSERT(fallback == 0, fallback = 0);
    EXPECT_EQ(fallback, 0);
    EXPECT_EQ(messages().size(), 2);
}

TEST(FatalAssertsDeathTest, EndTheProgramWithTheCondition)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The test main makes them fatal; the child of the death test starts so.
    ASSERT_TRUE(platform::assertsAreFatal());
    EXPECT_DEATH(checkedIndex(-1), "Contract broken: \"index >= 0\"");
}
