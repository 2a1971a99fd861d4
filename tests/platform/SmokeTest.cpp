/*
 * Checks that the configured strings keep their fixed lengths and that exactly one of three broker
 * flags is set.
 */
#include <gtest/gtest.h>
#include "BuildConfig.h"
#include <cstring>

TEST(BuildConfiguration, KeysHaveTheirFixedLengths)
{
    EXPECT_EQ(std::strlen(BuildConfig::settingsKey), 32u);
    EXPECT_EQ(std::strlen(BuildConfig::apiKey), 8u);
    EXPECT_EQ(int(BuildConfig::isMainBrokerBuild) + int(BuildConfig::isSecondBrokerBuild)
                  + int(BuildConfig::isThirdBrokerBuild), 1);
}
