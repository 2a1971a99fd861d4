// The drawn chart object as a record: the defaults a new object takes from
// the user's trend-line settings, its interval visibility, its archive with
// the fallbacks of older archives, its copies and the shared list.
#include <gtest/gtest.h>

#include "chartmodel/ChartPaneTestSupport.h"
#include "chartmodel/drawn/TrendLine.h"
#include "chartmodel/drawn/TrendlineData.h"
#include "core/settings/TrendlineSetting.h"
#include "support/ArchiveFixture.h"
#include "support/FakePairLookup.h"

namespace {

using testsupport::readFixture;
using testsupport::roundTrip;

// The thirteen interval flags in interval order.
QList<bool> intervalFlags(const TrendLine &t)
{
    // Position i here has to agree with TrendLine::indexFromAshi, which gives 0 for 1, 9 for 720
    // and 12 for 43200. The expected lists below are built by index, so moving an entry would
    // compare the wrong intervals.
    return {t.showInterval1M,  t.showInterval5M,   t.showInterval10M,  t.showInterval15M, t.showInterval30M,
            t.showInterval60M, t.showInterval2H,   t.showInterval4H,   t.showInterval8H,  t.showInterval12H,
            t.showIntervalDay, t.showIntervalWeek, t.showIntervalMonth};
}

// Expects a count from 0 to 13, since a larger one would index past the list. firstOn(6) turns on
// the flags from 1M to 60M and leaves 2H and above off.
QList<bool> firstOn(int count)
{
    QList<bool> flags(13, false);
    for (int i = 0; i < count; ++i)
        flags[i] = true;
    return flags;
}

class TrendLineRecord : public ChartStoreTest
{
protected:
    // Tests write through this pointer and expect later objects to show the change, so it has to
    // reach the live setting and not a copy.
    std::shared_ptr<TrendlineSetting> defaults() { return OrderSettings::getOrderSettings()->trendlineSetting(); }

    // The default ashi of 5 gives an object of a bar chart. An ashi of 0 would make it a tick
    // object.
    static std::shared_ptr<TrendLine> make(qint32 type, qint32 ashi = 5)
    {
        return TrendLine::initWithStart(FixedChartView::at(600, 110), QColor(255, 0, 0), type, QStringLiteral("2001"),
                                        0, 1.5, 2, ashi);
    }
};

TEST_F(TrendLineRecord, NewObjectsTakeTheUsersDefaults)
{
    auto setting = defaults();
    ASSERT_TRUE(setting);
    // These values must be in place before the first make(), because an object takes its defaults
    // while it is being built.
    setting->horizontalPriceAxis = 2;
    setting->showEndExtendLine = true;
    setting->endExtendLineStyle = 4;
    setting->showFiboFanLevel23_6 = true;
    // The fan's display and the expansion's position are set to values that differ from what the
    // other kinds end up with. A kind reading another kind's setting would show up in the checks
    // below.
    setting->fiboFanLevelDisplay = 0;
    setting->fiboExpanLevelDisplayPosition = 2;

    const auto straight = make(TrendLine::TypeStraight);
    EXPECT_EQ(straight->pStart, FixedChartView::at(600, 110));
    EXPECT_TRUE(straight->pEnd.isEmpty());
    EXPECT_TRUE(straight->pExpan.isEmpty());
    // Only the start is set so far, and an object without an end is not valid yet.
    EXPECT_FALSE(straight->isValid());
    EXPECT_EQ(straight->horizontalPriceAxis, 2);
    EXPECT_TRUE(straight->showEndExtendLine);
    EXPECT_EQ(straight->endExtendLineStyle, 4);
    EXPECT_EQ(straight->fLineWidth, 1.5);
    EXPECT_EQ(straight->lineStyle, 2);
    EXPECT_FALSE(straight->isTick);
    // Level flags before a tool's own defaults: 100.0 off but for
    // retracements and expansions.
    EXPECT_FALSE(straight->showFiboLevel100_0);
    EXPECT_TRUE(straight->showFiboLevel161_8);
    EXPECT_EQ(straight->fiboLevelDisplay, 1);

    EXPECT_TRUE(make(TrendLine::TypeFiboRetracement)->showFiboLevel100_0);
    const auto expansion = make(TrendLine::TypeFiboExpansion);
    EXPECT_TRUE(expansion->showFiboLevel100_0);
    EXPECT_EQ(expansion->fiboLevelDisplayPosition, 2);
    const auto fan = make(TrendLine::TypeFiboFan);
    EXPECT_TRUE(fan->showFiboLevel23_6);
    EXPECT_EQ(fan->fiboLevelDisplay, 0);
    // The 2 set for expansions does not reach the fan, which reads its own position.
    EXPECT_EQ(fan->fiboLevelDisplayPosition, 0);
    EXPECT_FALSE(fan->showFiboLevel100_0);

    const auto onTick =
        TrendLine::initWithStart(FixedChartView::at(0, 100), QColor(0, 0, 255), 1, QStringLiteral("2001"), 7, 1, 0, 0);
    EXPECT_TRUE(onTick->isTick);
}

TEST_F(TrendLineRecord, IntervalFlagsFollowTheDisplayTypeOfTheKind)
{
    // Type 0 turns on all flags, type 1 only the chart's own interval, and type 2 every interval
    // up to and including it. For 60 the index is 5, so type 1 sets f[5] and type 2 the first 5 +
    // 1 = 6 flags. An ashi of 0 has index -1, which leaves none.
    const struct
    {
        int displayType;
        int ashi;
        QList<bool> flags;
        // The expected showAllInterval. It is not derived from the flags: type 2 at 43200 turns on
        // all thirteen and still leaves it false.
        bool all;
    } cases[] = {
        {0, 60, QList<bool>(13, true), true},
        {1, 60,
         [] {
             QList<bool> f(13, false);
             f[5] = true;
             return f;
         }(),
         false},
        {2, 60, firstOn(6), false},
        {2, 43200, firstOn(13), false},
        {1, 0, QList<bool>(13, false), false}, // a tick chart has no interval
        {2, 0, QList<bool>(13, false), false},
    };
    for (const auto &c : cases) {
        TrendlineSetting setting;
        setting.horDisplayType = c.displayType;
        // A fresh line for each case, so that no flag set by an earlier case can carry over.
        TrendLine line;
        line.type = TrendLine::TypeHorizontal;
        line.startEstimateValueWith(setting, c.ashi);
        EXPECT_EQ(intervalFlags(line), c.flags) << c.displayType << " " << c.ashi;
        EXPECT_EQ(line.showAllInterval, c.all) << c.displayType << " " << c.ashi;
    }
    // Another display type sets nothing; another kind counts as type 0.
    TrendlineSetting odd;
    // 7 is none of the handled types. The 5M flag is set beforehand so that both a reset and a
    // newly set flag would be noticed.
    odd.verDisplayType = 7;
    TrendLine vertical;
    vertical.type = TrendLine::TypeVertical;
    vertical.showInterval5M = true;
    vertical.startEstimateValueWith(odd, 60);
    EXPECT_EQ(intervalFlags(vertical), [] {
        QList<bool> f(13, false);
        f[1] = true;
        return f;
    }());
    TrendLine unknown;
    unknown.type = 4;
    unknown.startEstimateValueWith(odd, 60);
    EXPECT_TRUE(unknown.showAllInterval);

    EXPECT_EQ(TrendLine::indexFromAshi(1), 0);
    EXPECT_EQ(TrendLine::indexFromAshi(720), 9);
    EXPECT_EQ(TrendLine::indexFromAshi(43200), 12);
    // Only exact interval lengths have an index; 0 and 2 match none and give -1.
    EXPECT_EQ(TrendLine::indexFromAshi(0), -1);
    EXPECT_EQ(TrendLine::indexFromAshi(2), -1);
}

TEST_F(TrendLineRecord, VisibilityOnAChart)
{
    TrendLine line;
    line.currency = QStringLiteral("2001");
    line.showInterval15M = true;
    // Only the 15M flag is on. The currency must match, and on a tick chart the line must be a
    // tick line too. The last case has an interval without an index (2), which hides nothing,
    // unlike 5, whose flag is off.
    const struct
    {
        const char *code;
        bool tick;
        int ashi;
        bool lineIsTick;
        bool shown;
    } cases[] = {
        {"2001", false, 15, false, true}, {"2001", false, 5, false, false}, {"2002", false, 15, false, false},
        {"2001", true, 0, false, false},  {"2001", true, 0, true, true},    {"2001", false, 2, false, true},
    };
    for (const auto &c : cases) {
        line.isTick = c.lineIsTick;
        EXPECT_EQ(line.isShownOnChart(QString::fromLatin1(c.code), c.tick, c.ashi), c.shown)
            << c.code << " " << c.tick << " " << c.ashi;
    }
    line.isTick = false;
    // The same 5 minute chart hid the line in the second case; showAllInterval overrides the
    // single flags.
    line.showAllInterval = true;
    EXPECT_TRUE(line.isShownOnChart(QStringLiteral("2001"), false, 5));
}

TEST_F(TrendLineRecord, ValidityLooksAtStartAndEndOnly)
{
    TrendLine line;
    line.pStart = FixedChartView::at(0, 100);
    line.pEnd = MyPointStruct::empty();
    EXPECT_FALSE(line.isValid());
    // A point counts as empty only when date and price are both -1.
    line.pEnd = MyPointStruct{-1, 5, 0, 0, 0, 0}; // date -1 alone is not empty
    EXPECT_TRUE(line.isValid());
    // The end is still set from the step above, so the start alone makes this invalid.
    line.pStart = MyPointStruct{-1, -1, 3, 4, 5, 6}; // the other fields are not looked at
    EXPECT_FALSE(line.isValid());
}

TEST_F(TrendLineRecord, ArchiveRoundTripAndTheStateLeftOut)
{
    auto line = make(TrendLine::TypeFiboExpansion);
    // Six different numbers, so that two fields swapped in the archive would not go unnoticed.
    line->pEnd = MyPointStruct{1200.5, 112.25, 900, 2, 3, 5};
    line->pExpan = FixedChartView::at(1800, 105);
    line->mColor = QColor(10, 200, 30, 128);
    // 1.25 is exact in single precision, so it comes back unchanged; 0.1 further down does not.
    line->fLineWidth = 1.25;
    line->isSelected = true;
    // The status, grabbed anchor and pixel points get values other than their defaults, so that
    // finding the defaults after the round trip proves they were not archived.
    line->status = TrendLine::StatusAnchorGrabbed;
    line->rotatedPoint = TrendLine::AnchorExpansion;
    line->pStartInPixel = QPointF(3, 4);
    line->oldEnd = QPointF(7, 8);
    line->showInterval2H = false;
    line->showAllInterval = false;
    line->verticalTimeAxis = 1;
    line->fiboLevelDisplayPosition = 1;

    const auto back = roundTrip(*line);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pStart, line->pStart);
    EXPECT_EQ(back->pEnd, line->pEnd);
    EXPECT_EQ(back->pExpan, line->pExpan);
    EXPECT_EQ(back->mColor, QColor(10, 200, 30, 128)); // an object: alpha kept
    EXPECT_EQ(back->fLineWidth, 1.25);
    EXPECT_TRUE(back->isSelected);
    EXPECT_EQ(back->currency, QStringLiteral("2001"));
    EXPECT_EQ(back->type, TrendLine::TypeFiboExpansion);
    EXPECT_EQ(intervalFlags(*back), intervalFlags(*line));
    EXPECT_FALSE(back->showAllInterval);
    EXPECT_EQ(back->verticalTimeAxis, 1);
    EXPECT_EQ(back->fiboLevelDisplayPosition, 1);
    EXPECT_EQ(back->status, 0);
    EXPECT_EQ(back->rotatedPoint, 0);
    EXPECT_EQ(back->pStartInPixel, QPointF());
    EXPECT_EQ(back->oldEnd, QPointF());

    // Widths are kept in single precision.
    line->fLineWidth = 0.1;
    EXPECT_EQ(roundTrip(*line)->fLineWidth, double(0.1f));

    const QByteArray archive = platform::KeyedArchiver::archivedDataWithRootObject(*line);
    // Stored archives are read by these key names. Renaming one would make existing data fall back
    // to defaults.
    EXPECT_TRUE(archive.contains("corvane.trendline.pStart.relateDate"));
    EXPECT_TRUE(archive.contains("corvane.trendline.showIntervalMonth"));
}

TEST_F(TrendLineRecord, OlderArchivesReadTheirFallbacks)
{
    // Only the type and the start's date are written, so everything else checked below comes from
    // a fallback.
    const auto bare = readFixture<TrendLine>([](platform::KeyedArchiver &c) {
        c.encodeInt32(TrendLine::TypeFiboRetracement, "corvane.trendline.type");
        c.encodeDouble(300, "corvane.trendline.pStart.date");
    });
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->pStart, (MyPointStruct{300, 0, 0, 0, 0, 0}));
    // A missing end reads as all zeros, which is not the empty point (-1, -1). A missing expansion
    // point does read as empty.
    EXPECT_EQ(bare->pEnd, (MyPointStruct{0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(bare->pExpan.isEmpty()); // no ".date" entry
    EXPECT_TRUE(bare->showAllInterval);
    EXPECT_EQ(intervalFlags(*bare), QList<bool>(13, true));
    EXPECT_EQ(bare->horizontalPriceAxis, 3);
    EXPECT_EQ(bare->verticalTimeAxis, 3);
    EXPECT_EQ(bare->startExtendLineStyle, 1);
    EXPECT_EQ(bare->endExtendLineStyle, 1);
    EXPECT_TRUE(bare->showFiboLevelDefault);
    EXPECT_TRUE(bare->showFiboLevel00_0 && bare->showFiboLevel38_2 && bare->showFiboLevel423_6);
    EXPECT_FALSE(bare->showFiboLevel23_6 || bare->showFiboLevel78_6);
    // This fallback depends on the kind, so the type has to be known before the flag is settled.
    // The straight line below gets false from an equally bare archive.
    EXPECT_TRUE(bare->showFiboLevel100_0); // a retracement
    EXPECT_EQ(bare->fiboLevelDisplay, 1);
    // Colour and currency have no substitute value and stay unset.
    EXPECT_EQ(bare->mColor, std::nullopt);
    EXPECT_EQ(bare->currency, std::nullopt);

    const auto straight = readFixture<TrendLine>(
        [](platform::KeyedArchiver &c) { c.encodeInt32(TrendLine::TypeStraight, "corvane.trendline.type"); });
    EXPECT_FALSE(straight->showFiboLevel100_0);
}

TEST_F(TrendLineRecord, CopiesLeaveOutPixelPointsAndTheCopyToolMark)
{
    auto line = make(TrendLine::TypeStraight);
    line->pEnd = FixedChartView::at(1200, 115);
    line->status = TrendLine::StatusAnchorGrabbed;
    line->rotatedPoint = TrendLine::AnchorEnd;
    line->oldStart = QPointF(1, 2);
    line->pEndInPixel = QPointF(5, 6);
    line->doubleHighlight = true;
    const auto copy = line->copyValues();
    EXPECT_EQ(copy->pEnd, line->pEnd);
    // Unlike the archive, a copy keeps the status, the grabbed anchor and the old points.
    EXPECT_EQ(copy->status, 1);
    EXPECT_EQ(copy->rotatedPoint, 1);
    EXPECT_EQ(copy->oldStart, QPointF(1, 2));
    EXPECT_EQ(copy->mColor, line->mColor);
    EXPECT_EQ(copy->pEndInPixel, QPointF());
    EXPECT_FALSE(copy->isDoubleHighlight());
    // Changing the copy must not reach the line it came from.
    copy->currency = QStringLiteral("2002");
    EXPECT_EQ(line->currency, QStringLiteral("2001"));
}

TEST_F(TrendLineRecord, SharedListHandsOutCopiesAndFollowsTheStore)
{
    TrendlineData *data = TrendlineData::getInstance();
    EXPECT_TRUE(data->listOfTrendLines().isEmpty());

    auto line = make(TrendLine::TypeStraight);
    line->pEnd = FixedChartView::at(1200, 115);
    data->setListOfTrendLines({line});
    auto handedOut = data->listOfTrendLines();
    ASSERT_EQ(handedOut.size(), 1);
    // The pointers differ, so the caller holds its own object and can edit it without touching the
    // list.
    EXPECT_NE(handedOut[0], line);
    handedOut[0]->pEnd.price = 99;
    EXPECT_EQ(data->listOfTrendLines()[0]->pEnd.price, 115); // unchanged until stored again
    data->setListOfTrendLines(handedOut);
    EXPECT_EQ(data->listOfTrendLines()[0]->pEnd.price, 99);

    // Saving has to come before sweepout(), which empties the list in memory but keeps the same
    // instance.
    data->save();
    TrendlineData::sweepout();
    EXPECT_EQ(TrendlineData::getInstance(), data);
    EXPECT_TRUE(data->listOfTrendLines().isEmpty());

    // After reset() the next getInstance() loads from the store, so the price of 99 shows that
    // save() wrote the edited line. The pointer is fetched again instead of using the old one.
    TrendlineData::reset();
    TrendlineData *reloaded = TrendlineData::getInstance();
    ASSERT_EQ(reloaded->listOfTrendLines().size(), 1);
    EXPECT_EQ(reloaded->listOfTrendLines()[0]->pEnd.price, 99);

    // A store without a list loads an empty one.
    SettingInfo::getSettingInfo()->saveTrendlinesArray(std::nullopt);
    // Without this reset the list loaded earlier would still be in memory, and the cleared store
    // would not be read.
    TrendlineData::reset();
    EXPECT_TRUE(TrendlineData::getInstance()->listOfTrendLines().isEmpty());
}

} // namespace
