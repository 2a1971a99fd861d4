// One client per settings folder: the first holds the folder, a later one
// does not and asks the first to show itself; another folder is another
// client's, and a folder let go is free again.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/SingleInstance.h"
#include "support/Wait.h"

TEST(SingleInstance, TheFirstHoldsTheFolderAndALaterStartAsksItToShow)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("config/Corvane"));
    int shown = 0;
    {
        platform::SingleInstance first(folder);
        ASSERT_TRUE(first.isFirst());
        first.onShowRequested([&shown] { ++shown; });

        platform::SingleInstance second(folder);
        EXPECT_FALSE(second.isFirst());
        EXPECT_TRUE(second.askFirstToShow());
        ASSERT_TRUE(testsupport::waitFor([&] { return shown == 1; }));

        platform::SingleInstance elsewhere(root.filePath(QStringLiteral("other")));
        EXPECT_TRUE(elsewhere.isFirst());
        EXPECT_NE(platform::SingleInstance::socketPathFor(folder),
                  platform::SingleInstance::socketPathFor(root.filePath(QStringLiteral("other"))));
    }
    platform::SingleInstance again(folder);
    EXPECT_TRUE(again.isFirst());
    EXPECT_EQ(shown, 1);
}
