// Pieces of the initial load that need no service: the notice dates as shown
// and the progress display's values and texts.
#include <gtest/gtest.h>

#include "session/InitialDataLoader.h"

namespace {

TEST(InitialLoadStepsTest, NoticeStartTimesAreShownInTheLanguageOfTheSettings)
{
    struct Case
    {
        OptionalText in;
        int language;
        OptionalText out;
    };
    const QList<Case> cases = {
        {QStringLiteral("2020.12.01.16.13.44"), 1, QStringLiteral("12/01/2020")},
        {QStringLiteral("2020.12.01.16.13.44"), 0, QStringLiteral("2020年12月01日")},
        // Unreadable texts and no text stay as they came.
        {QStringLiteral("tomorrow"), 1, QStringLiteral("tomorrow")},
        {std::nullopt, 0, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(InitialDataLoader::noticeDisplayDate(c.in, c.language), c.out) << c.in.value_or(QStringLiteral("(none)")).toStdString();
}

TEST(InitialLoadStepsTest, ProgressTextsFollowTheValue)
{
    const QStringList expected = {
        QStringLiteral("ログイン"),           QStringLiteral("マスタ取得中...(1-1)"), QStringLiteral("マスタ取得中...(1-2)"),
        QStringLiteral("マスタ取得中...(2-1)"), QStringLiteral("マスタ取得中...(2-2)"), QStringLiteral("マスタ取得中...(2-3)"),
        QStringLiteral("マスタ取得中...(2-4)"), QStringLiteral("マスタ取得中...(2-5)"), QStringLiteral("サーバ接続中..."),
        QStringLiteral("サーバ接続中..."),     QStringLiteral("サーバ接続中..."),
    };
    for (int n = 0; n <= 10; ++n) {
        EXPECT_EQ(LoadProgress::statusText(n), expected.at(n)) << n;
        EXPECT_EQ(LoadProgress::percentText(n), QStringLiteral("%1％完了").arg(n * 10));
    }
    EXPECT_EQ(LoadProgress::advanced(10), 10);
    EXPECT_EQ(LoadProgress::advanced(-1), 0);
}

} // namespace
