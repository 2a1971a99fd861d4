// The shared price-alert and comment lists: a trip through the settings
// file (also of records written before the bell place and the colour were
// kept), saved values out of range brought into range or dropped, and what
// the alert check reads and disarms under the list's lock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "chartmodel/ChartPaneTestSupport.h"
#include "chartmodel/drawn/ChartAlertData.h"
#include "chartmodel/drawn/ChartCommentData.h"
#include "platform/NotificationCenter.h"
#include "support/ArchiveFixture.h"

namespace {

using testsupport::FixtureRecord;

// Tests the shared alert and comment lists through their static accessors, with SettingInfo as the
// store behind them. One test saves both lists, adds records holding fewer keys, reopens the
// settings and compares what comes back. The second feeds tables of values straight to fromStored,
// with no file involved. The third takes a snapshot, edits a copy of it as the alert check would
// and hands both to disarmFired. The lists are static state shared by the whole process, so each
// test depends on the base fixture starting it with none held.
class ChartAlertList : public ChartStoreTest
{
protected:
    // Sets bid and ask as opposites, so one flag picks the side. The alert comes out armed,
    // because isValid stays as init() leaves it and the disarming test relies on that being true.
    static std::shared_ptr<ChartAlertData> alertAt(double rate, bool bid = true, const char *code = "USD/JPY")
    {
        auto a = ChartAlertData::init();
        a->code = QLatin1String(code);
        a->alertVal = rate;
        a->bid = bid;
        a->ask = !bid;
        return a;
    }
    // Counts the posts of a notification while the object lives.
    struct Posts
    {
        explicit Posts(const QString &name)
        {
            platform::NotificationCenter::defaultCenter().addObserver(&owner, name,
                                                                      [this](const platform::Notification &) { ++n; });
        }
        // The observer's lambda captures this, so it has to be removed before the object goes. The
        // destructor body runs while owner and n still exist.
        ~Posts() { platform::NotificationCenter::defaultCenter().removeObserver(&owner); }
        QObject owner;
        int n = 0;
    };
};

TEST_F(ChartAlertList, BothListsSurviveTheFileIncludingRecordsWrittenBeforeTheirNewerKeys)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    auto alert = alertAt(151.25, false);
    alert->ratioX = 0.4;
    alert->index = 3;
    alert->isValid = false;
    // An alert of an older file: no bell place was kept.
    const FixtureRecord oldAlert(ChartAlertData::staticClassName(), [](platform::KeyedArchiver &c) {
        // Neither an ask key nor a place key is written, so the reader has to fill in both: ask
        // comes back false and ratioX 0.
        c.encodeString(QStringLiteral("EUR/USD"), QStringLiteral("codeKey"));
        c.encodeBool(true, QStringLiteral("bidKey"));
        c.encodeBool(true, QStringLiteral("isValidKey"));
        c.encodeDouble(1.0875, QStringLiteral("alertValKey"));
    });
    ChartAlertData::setDataAlert({alert});
    ChartAlertData::save();
    // This is a copy of the stored list, so the appended record reaches the store only through
    // saveAlertData. It also has to follow save(), which puts the typed list there first.
    QList<platform::ObjectPtr> alerts = *store->getAlertData();
    alerts.append(std::make_shared<FixtureRecord>(oldAlert));
    store->saveAlertData(alerts);

    auto comment = ChartCommentData::init();
    comment->strComment = QStringLiteral("breakout\nup");
    comment->code = QStringLiteral("1");
    comment->date = QDateTime(QDate(2024, 5, 31), QTime(9, 0), Qt::UTC);
    comment->displayMethod = 3;
    comment->fontSize = 13;
    // A comment of an older file: no colour.
    const FixtureRecord oldComment(ChartCommentData::staticClassName(), [](platform::KeyedArchiver &c) {
        c.encodeInt32(12, QStringLiteral("fontSizeKey"));
        c.encodeString(QStringLiteral("old"), QStringLiteral("strCommentKey"));
    });
    ChartCommentData::setDataComments({comment});
    ChartCommentData::save();
    QList<platform::ObjectPtr> comments = *store->getCommentData();
    comments.append(std::make_shared<FixtureRecord>(oldComment));
    store->saveCommentData(comments);
    store->saveUserSettingWithUserId(QStringLiteral("demo01"));
    ASSERT_TRUE(store->lastSaveError().isEmpty());

    forgetShared();
    SettingInfo *again = reopen();
    ASSERT_NE(again, nullptr);
    // Loads under the same user id the settings were saved with; both restored lists are read
    // after this.
    again->updateUserSettingWithUserId(QStringLiteral("demo01"));

    const ChartAlertData::List restored = ChartAlertData::getDataAlert();
    ASSERT_EQ(restored.size(), 2);
    EXPECT_EQ(restored[0]->code, QStringLiteral("USD/JPY"));
    EXPECT_EQ(restored[0]->alertVal, 151.25);
    EXPECT_FALSE(restored[0]->bid);
    EXPECT_TRUE(restored[0]->ask);
    EXPECT_FALSE(restored[0]->isValid);
    EXPECT_EQ(restored[0]->index, 3);
    EXPECT_EQ(restored[0]->ratioX, 0.4);
    EXPECT_EQ(restored[1]->code, QStringLiteral("EUR/USD"));
    EXPECT_TRUE(restored[1]->isValid);
    EXPECT_FALSE(restored[1]->ask);
    EXPECT_EQ(restored[1]->ratioX, 0.0); // a missing key reads 0: the left place

    const ChartCommentData::List restoredComments = ChartCommentData::getDataComments();
    ASSERT_EQ(restoredComments.size(), 2);
    EXPECT_EQ(restoredComments[0]->strComment, QStringLiteral("breakout\nup"));
    EXPECT_EQ(restoredComments[0]->date, comment->date);
    EXPECT_EQ(restoredComments[0]->code, QStringLiteral("1"));
    EXPECT_EQ(restoredComments[0]->displayMethod, 3);
    // No colour was set on this comment, yet it comes back black, while the record without the key
    // has no colour at all. The two cases must stay distinct.
    EXPECT_EQ(restoredComments[0]->color, QColor(0, 0, 0));
    EXPECT_EQ(restoredComments[1]->strComment, QStringLiteral("old"));
    EXPECT_EQ(restoredComments[1]->fontSize, 12);
    EXPECT_FALSE(restoredComments[1]->color.has_value());
}

TEST_F(ChartAlertList, SavedValuesOutOfRangeAreBroughtIntoRangeOrDropped)
{
    struct AlertCase
    {
        double rate;
        double ratioX;
        bool kept;
        double ratioAfter;
    };
    // A bell place of 7 or NaN becomes -1, and -1 itself is left alone. A bad rate drops the whole
    // alert, though a rate of 0 is still kept. ratioAfter is not read for dropped rows.
    const AlertCase alertCases[] = {
        {150.0, 0.5, true, 0.5},       {150.0, -1.0, true, -1.0},
        {150.0, 7.0, true, -1.0},      {150.0, std::nan(""), true, -1.0},
        {0.0, 0.0, true, 0.0},         {-0.5, 0.5, false, 0},
        {std::nan(""), 0.5, false, 0}, {std::numeric_limits<double>::infinity(), 0.5, false, 0},
        {1e12, 0.5, false, 0},
    };
    QList<platform::ObjectPtr> stored;
    for (const AlertCase &c : alertCases) {
        auto a = alertAt(c.rate);
        a->ratioX = c.ratioX;
        stored.append(a);
    }
    const ChartAlertData::List alerts = ChartAlertData::fromStored(stored);
    // Counts the kept rows only, since dropped alerts leave no gap in the result. Five of the nine
    // rows are kept, so next ends at 5, which must also be the list's size.
    qsizetype next = 0;
    for (const AlertCase &c : alertCases) {
        if (!c.kept)
            continue;
        ASSERT_LT(next, alerts.size());
        EXPECT_EQ(alerts[next]->alertVal, c.rate);
        EXPECT_EQ(alerts[next]->ratioX, c.ratioAfter) << "rate " << c.rate << " place " << c.ratioX;
        ++next;
    }
    EXPECT_EQ(alerts.size(), next);

    struct CommentCase
    {
        qint32 fontSize, displayMethod, textLength;
        qint32 fontAfter, methodAfter, lengthAfter;
    };
    // Comments are corrected and never dropped: method -2 becomes 0 and 77 the last method, while
    // a text of 101 characters is cut to 100 and one of exactly 100 stays whole.
    const CommentCase commentCases[] = {
        {13, 0, 10, 13, 0, 10},
        {0, 5, 100, kMinCommentFontSize, 5, 100},
        {500, -2, 101, kMaxCommentFontSize, 0, 100},
        {-3, 77, 5000, kMinCommentFontSize, kLastDisplayMethod, 100},
    };
    stored.clear();
    for (const CommentCase &c : commentCases) {
        auto comment = ChartCommentData::init();
        comment->fontSize = c.fontSize;
        comment->displayMethod = c.displayMethod;
        comment->strComment = QString(c.textLength, QLatin1Char('x'));
        stored.append(comment);
    }
    const ChartCommentData::List comments = ChartCommentData::fromStored(stored);
    // Equal sizes let the loop pair result and row by index.
    ASSERT_EQ(comments.size(), std::size(commentCases));
    for (qsizetype i = 0; i < comments.size(); ++i) {
        EXPECT_EQ(comments[i]->fontSize, commentCases[i].fontAfter) << i;
        EXPECT_EQ(comments[i]->displayMethod, commentCases[i].methodAfter) << i;
        EXPECT_EQ(comments[i]->strComment->size(), commentCases[i].lengthAfter) << i;
    }
}

TEST_F(ChartAlertList, TheCheckDisarmsOnlyWhatItFiredAndPostsNothing)
{
    // No list held: the check reads nothing and never loads the list.
    EXPECT_TRUE(ChartAlertData::snapshotForCheck().isEmpty());

    auto fired = alertAt(150.0);
    auto twin = alertAt(150.0); // the same alert: disarmed with it
    auto other = alertAt(150.0, false);
    ChartAlertData::setDataAlert({fired, twin, other});
    // Created after setDataAlert, so the post made by that call is not counted.
    Posts updated(kAlertUpdatedNotification);

    QList<ChartAlertData::Watched> before = ChartAlertData::snapshotForCheck();
    ASSERT_EQ(before.size(), 3);
    QList<ChartAlertData::Watched> after = before;
    // Marks the second entry alone as fired. The first alert has equal values and is still
    // expected to stay armed.
    after[1].isValid = false;
    EXPECT_TRUE(ChartAlertData::disarmFired(before, after));
    EXPECT_TRUE(fired->isValid);
    EXPECT_FALSE(twin->isValid);
    EXPECT_TRUE(other->isValid);
    EXPECT_EQ(updated.n, 0);

    // Between the snapshot and the disarming the user moved the alert (a
    // drag puts a copy in its place) or re-armed a disarmed one: neither
    // is touched.
    before = ChartAlertData::snapshotForCheck();
    auto moved = alertAt(151.0);
    ChartAlertData::setDataAlertWithoutRefresh({moved, twin, other});
    // Has to come after the snapshot, which recorded this alert as disarmed. Entry 1 is then false
    // both before and after, so it does not count as fired and the re-arming survives.
    twin->isValid = true;
    after = before;
    after[0].isValid = false;
    after[1].isValid = false;
    // Entry 0 did go from armed to fired, but it was taken at 150.0 and the list now holds 151.0
    // there. With nothing disarmed the result is false.
    EXPECT_FALSE(ChartAlertData::disarmFired(before, after));
    EXPECT_TRUE(moved->isValid);
    EXPECT_TRUE(twin->isValid);

    // setDataAlert posts once; the list's records are the records themselves.
    ChartAlertData::setDataAlert({fired});
    // The count runs from the creation of updated, so it also shows that
    // setDataAlertWithoutRefresh and both disarmFired calls posted nothing.
    EXPECT_EQ(updated.n, 1);
    // Compares the pointers, not the values: an equal copy would fail.
    EXPECT_EQ(ChartAlertData::getDataAlert().first(), fired);
}

} // namespace
