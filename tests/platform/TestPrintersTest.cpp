// A failed expectation on Qt's values says what the values were, as a
// person reads them.
#include <QString>
#include <QStringList>
#include "platform/Types.h"
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST(TestPrinters, AFailedComparisonOfQtValuesShowsTheirTexts)
{
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QString(QStringLiteral("売")), QString(QStringLiteral("買"))), "\"買\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QByteArray("ab"), QByteArray("cd")), "QByteArray(\"cd\")");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringList{QStringLiteral("x")}, QStringList{QStringLiteral("y")}), "\"y\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(OptionalText(QStringLiteral("1")), OptionalText()), "\"1\"");
}
