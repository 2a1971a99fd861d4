// The grid, marker, display-flag, price-axis and trend-line tool records of a
// chart: defaults from the theme files, archive round trips, archives that
// lack later keys or hold the older colour objects, and copies. (Series and
// label records run with the indicator records' shared checks.)
#include <gtest/gtest.h>

#include "chartmodel/records/ArchivedColor.h"
#include "chartmodel/records/ChartSettingDisplayDlg.h"
#include "chartmodel/records/ChartSettingsDetail.h"
#include "chartmodel/records/ChartSettingsDisplay.h"
#include "chartmodel/records/ChartSettingsGeneral.h"
#include "chartmodel/records/ChartSettingsPriceAxisScale.h"
#include "chartmodel/ChartPaneTestSupport.h"
#include "chartmodel/RecordLayoutChecks.h"
#include "chartmodel/records/SettingTrendLineToolBarView.h"
#include "support/FakePairLookup.h"

namespace {

using namespace chartrecords;

// The record type's own layout() decides which fields are compared, so the calls below follow
// whatever fields a layout lists. Pass exactColors as false after an archive round trip, where
// colours come back as opaque codes, and as true for a copy, which has to keep the colour as it
// is.
template <class R>
void expectSameRecord(const R &a, const R &b, bool exactColors)
{
    expectSameFields(a, b, R::layout(), exactColors);
}

// Default records take their colours from the theme in force. The grid test ends on the white
// theme, so blue is set both before and after each test to keep the tests independent of their
// order.
class AppearanceRecords : public ::testing::Test
{
protected:
    void SetUp() override { useTheme(QStringLiteral("blue")); }
    void TearDown() override { useTheme(QStringLiteral("blue")); }
};

TEST_F(AppearanceRecords, GridDefaultsComeFromBothThemeFiles)
{
    // Base names of the theme entries. Each stands for two entries in a theme file, so "bgColor"
    // is looked up as "bgColor_black" and as "bgColor_white".
    const char *colors[] = {"bgColor",           "verMiniScaleColor", "verScaleColor",  "verSubScaleColor",
                            "verCycleColor1",    "verCycleColor2",    "verCycleColor3", "verCycleColor4",
                            "horMiniScaleColor", "horScaleColor"};
    for (const QString &theme : {QStringLiteral("blue"), QStringLiteral("white")}) {
        useTheme(theme);
        // The expected values are read from the theme file itself, so a change of a colour there
        // needs no change here. An empty map would turn each flag entry into false, hence the stop
        // on the next line.
        const QVariantMap entries = chartSectionsOfFile(theme).value("Chart.BaseSetting.GeneralSetting").toMap();
        ASSERT_FALSE(entries.isEmpty());
        const auto plain = ChartSettingsGeneral::init();
        const auto black = ChartSettingsGeneral::initWithDefaultBlack();
        const auto white = ChartSettingsGeneral::initWithDefaultWhite();
        const auto &layout = ChartSettingsGeneral::layout();
        for (const char *name : colors) {
            // The member is found through the layout by its theme entry, which checks the
            // name-to-member pairing along with the value. The assertion that follows has to come
            // before field is dereferenced, as a name missing from the layout gives the end
            // iterator.
            const auto field = std::find_if(layout.fields.begin(), layout.fields.end(),
                                            [&](const auto &f) { return f.themeEntry == QLatin1String(name); });
            ASSERT_NE(field, layout.fields.end()) << name;
            // std::get by type throws if the layout lists this entry with a member of another
            // type, so a colour entry tied to a flag or a number fails here.
            const auto member = std::get<OptionalColor ChartSettingsGeneral::*>(field->member);
            const auto expectBlack =
                ColorCorvane::initWithHTMLString(entries.value(QLatin1String(name) + "_black").toString());
            const auto expectWhite =
                ColorCorvane::initWithHTMLString(entries.value(QLatin1String(name) + "_white").toString());
            // Both colours must have been parsed. Two empty values compare equal, so without this
            // an entry missing from the theme file could pass against an empty member.
            ASSERT_TRUE(expectBlack && expectWhite) << name;
            // A plain init takes the black set for its colours, in both themes. Its flags differ
            // from that set: they are off whatever the theme says.
            EXPECT_EQ((*plain).*member, expectBlack) << name;
            EXPECT_EQ((*black).*member, expectBlack) << name;
            EXPECT_EQ((*white).*member, expectWhite) << name;
        }
        // The three theme flags: off for init, the entries for the two sets.
        const struct
        {
            // Pointers to members let one loop read the same flag from the three records.
            bool ChartSettingsGeneral::*member;
            const char *entry;
        } flags[] = {{&ChartSettingsGeneral::showVerMiniScale, "showVerMiniScale"},
                     {&ChartSettingsGeneral::showVerSubScale, "showVerSubScale"},
                     {&ChartSettingsGeneral::showHorMiniScale, "showHorMiniScale"}};
        for (const auto &f : flags) {
            EXPECT_FALSE((*plain).*f.member) << f.entry;
            EXPECT_EQ((*black).*f.member, entries.value(QLatin1String(f.entry) + "_black").toBool()) << f.entry;
            EXPECT_EQ((*white).*f.member, entries.value(QLatin1String(f.entry) + "_white").toBool()) << f.entry;
        }
        // These values are the same for the three ways of making a record and in both themes,
        // unlike the flags above.
        for (const auto &r : {plain, black, white}) {
            EXPECT_TRUE(r->showVerScale && r->showVerCycle1 && r->showVerCycle2 && r->showVerCycle3 && r->showVerCycle4
                        && r->showHorScale);
            EXPECT_EQ(r->verSubScaleLineType, 0);
        }
    }
}

TEST_F(AppearanceRecords, GridAndMarkerRecordsRoundTripWithOpaqueColours)
{
    auto general = ChartSettingsGeneral::initWithDefaultWhite();
    // Filling and comparing both go by the same layout, so what is filled here is what is compared
    // after the round trip.
    fillDistinct(*general, ChartSettingsGeneral::layout());
    const auto generalBack = roundTrip(*general);
    ASSERT_TRUE(generalBack);
    expectSameRecord(*general, *generalBack, false);
    // The comparison above leaves exact colours out, so the alpha is checked here: a colour stored
    // as a code comes back with alpha 255.
    EXPECT_EQ(generalBack->bgColor->alpha(), 255);

    auto display = ChartSettingsDisplay::init();
    fillDistinct(*display, ChartSettingsDisplay::layout());
    display->linePositionColor.reset(); // empty: code 0, black
    const auto displayBack = roundTrip(*display);
    ASSERT_TRUE(displayBack);
    // An empty colour does not survive as empty; it is written as code 0 and read as black. The
    // source is brought to that value before the comparison, otherwise this field would differ.
    display->linePositionColor = rgb(0);
    expectSameRecord(*display, *displayBack, false);

    // A copy changed leaves its source as it was.
    const auto generalCopy = general->copyWithZone();
    // Nothing is archived in a copy, so the colours must match exactly, alpha included.
    expectSameRecord(*general, *generalCopy, true);
    // One colour and one flag are changed on the copy. If the two records shared their data, the
    // source would show the same values in the two checks that follow.
    generalCopy->bgColor = QColor(1, 2, 3);
    generalCopy->showHorScale = !general->showHorScale;
    EXPECT_NE(general->bgColor, QColor(1, 2, 3));
    EXPECT_NE(general->showHorScale, generalCopy->showHorScale);
    EXPECT_EQ(display->copyWithZone()->lineOpenOrderColor, display->lineOpenOrderColor);

    // The keys are the record's own, "Typer" included.
    const QByteArray archive = platform::KeyedArchiver::archivedDataWithRootObject(*general);
    // The archive holds its keys as readable text, so a byte search finds them. The spelling is
    // part of the stored format: with a corrected spelling, archives written under these keys
    // would no longer supply the two line types.
    EXPECT_TRUE(archive.contains("verSubScaleLineTyperKey"));
    EXPECT_TRUE(archive.contains("verCycleLineTyper2Key"));
}

TEST_F(AppearanceRecords, MarkerDefaultsAndArchivesBeforeTheAveragePriceLines)
{
    const auto fresh = ChartSettingsDisplay::init();
    EXPECT_EQ(fresh->iconOpenOrderTriggerColor, rgb(0xCBFEC2));
    EXPECT_EQ(fresh->lineSellAverageContractPriceColor, rgb(0x3E3EDE));
    // A new record starts with line type 1 here, while an archive without the key gives 0, as
    // checked further down. The default of a new record and the value for an absent key are
    // separate rules.
    EXPECT_EQ(fresh->openOrderLineType, 1);
    EXPECT_EQ(fresh->positionLineType, 0);
    EXPECT_TRUE(fresh->showIconTriggerRate && fresh->showLineSellAverageContractPrice);

    // Without the six later keys: both lines shown, solid and thin, in their
    // colours; every other absent key reads off, 0 or black.
    const auto older = readFixture<ChartSettingsDisplay>([](platform::KeyedArchiver &c) {
        // An integer under this key makes the record read its colours as codes, so 0x010203
        // becomes red 1, green 2, blue 3, and a colour key that is absent becomes black.
        c.encodeInt32(0x010203, "iconPositionColorKey");
        c.encodeBool(true, "showLinePositionKey");
    });
    // A plain read of an absent flag would give false and hide both lines. These two flags
    // therefore need their own value for archives that lack them, as do the two colours below.
    EXPECT_TRUE(older->showLineBuyAverageContractPrice && older->showLineSellAverageContractPrice);
    EXPECT_EQ(older->buyAverageContractPriceLineType, 0);
    EXPECT_EQ(older->lineBuyAverageContractPriceColor, rgb(0xFF1F1F));
    EXPECT_EQ(older->lineSellAverageContractPriceColor, rgb(0x3E3EDE));
    EXPECT_EQ(older->iconPositionColor, rgb(0x010203));
    EXPECT_TRUE(older->showLinePosition);
    EXPECT_FALSE(older->showIconPosition);
    EXPECT_EQ(older->openOrderLineType, 0);
    EXPECT_EQ(older->lineTriggerRateColor, rgb(0));

    // Present later keys are read, the colours in the record's form.
    const ArchivedColor green(QColor(0, 255, 0, 100));
    const auto objects = readFixture<ChartSettingsDisplay>([&](platform::KeyedArchiver &c) {
        // An object under this key puts the record's colours in object form. The alpha of 100 then
        // survives, which it would not as a code, and linePositionColor, which has no key here,
        // reads as empty instead of black.
        c.encodeObject(&green, "iconPositionColorKey");
        c.encodeObject(&green, "lineSellAverageContractPriceColorKey");
        c.encodeBool(false, "showLineBuyAverageContractPriceKey");
        // The line type is taken from the archive as it stands; 5 comes back as 5, where an absent
        // key would give 0.
        c.encodeInt32(5, "sellAverageContractPriceLineTypeKey");
    });
    EXPECT_EQ(objects->iconPositionColor, QColor(0, 255, 0, 100));
    EXPECT_EQ(objects->lineSellAverageContractPriceColor, QColor(0, 255, 0, 100));
    // The average-price colours fall back to their default in the object form too, where an
    // ordinary colour such as linePositionColor is left empty.
    EXPECT_EQ(objects->lineBuyAverageContractPriceColor, rgb(0xFF1F1F)); // absent: its default
    EXPECT_EQ(objects->linePositionColor, std::nullopt);                 // present form, no object
    EXPECT_FALSE(objects->showLineBuyAverageContractPrice);
    EXPECT_EQ(objects->sellAverageContractPriceLineType, 5);
}

TEST_F(AppearanceRecords, GridColoursReadAsObjectsWhenTheFirstColourKeyHoldsOne)
{
    const ArchivedColor blue(QColor(0, 0, 255));
    const auto objects = readFixture<ChartSettingsGeneral>([&](platform::KeyedArchiver &c) {
        c.encodeObject(&blue, "verMiniScaleColorKey");
        c.encodeObject(&blue, "bgColorKey");
        // An integer among objects: since verMiniScaleColorKey holds an object, this key is read
        // as an object as well, finds none, and leaves the colour empty instead of 0x112233.
        c.encodeInt32(0x112233, "verScaleColorKey");
    });
    EXPECT_EQ(objects->verMiniScaleColor, QColor(0, 0, 255));
    EXPECT_EQ(objects->bgColor, QColor(0, 0, 255));
    EXPECT_EQ(objects->verScaleColor, std::nullopt);

    // A code under the first key (bgColorKey is not the first) keeps codes.
    const auto codes = readFixture<ChartSettingsGeneral>([&](platform::KeyedArchiver &c) {
        // verMiniScaleColorKey is absent here, and that too makes the record read codes. The
        // object under bgColorKey does not count as a code, so bgColor becomes 0, black, while
        // verScaleColor takes its integer.
        c.encodeObject(&blue, "bgColorKey");
        c.encodeInt32(0x112233, "verScaleColorKey");
    });
    EXPECT_EQ(codes->bgColor, rgb(0));
    EXPECT_EQ(codes->verScaleColor, rgb(0x112233));
}

TEST_F(AppearanceRecords, DetailTextSizesAddedLaterReadElevenWhenAbsent)
{
    const auto read =
        readFixture<ChartSettingsDetail>([](platform::KeyedArchiver &c) { c.encodeInt32(14, "timeAxisTextSize"); });
    EXPECT_EQ(read->priceCrosslineTextSize, 11);
    EXPECT_EQ(read->timeCrosslineTextSize, 11);
    EXPECT_EQ(read->currentRateTextSize, 11);
    // This size is not among the later ones, so its absent key reads 0 although a new record has
    // 11.
    EXPECT_EQ(read->priceAxisTextSize, 0);
    EXPECT_EQ(read->timeAxisTextSize, 14);
    const auto fresh = ChartSettingsDetail::init();
    // The sizes are compared as one list, so a failure prints them together. The 12 is
    // timeAxisTextSize; the others are 11.
    EXPECT_EQ((QList<int>{fresh->priceAxisTextSize, fresh->priceCrosslineTextSize, fresh->timeCrosslineTextSize,
                          fresh->timeAxisTextSize, fresh->currentRateTextSize, fresh->displayTechnicalTextSize,
                          fresh->topLeft4ValueTextSize}),
              (QList<int>{11, 11, 11, 12, 11, 11, 11}));
    const QByteArray archive = platform::KeyedArchiver::archivedDataWithRootObject(*fresh);
    // The search includes the key tags, so it matches the whole key and not part of a longer one.
    // These keys end without the "Key" suffix that the other records use.
    EXPECT_TRUE(archive.contains("<key>priceAxisTextColor</key>"));
    EXPECT_TRUE(archive.contains("<key>topLeft4ValueTextSize</key>"));
}

TEST_F(AppearanceRecords, DisplayFlagsKeysAddedLater)
{
    const ChartSettingDisplayDlg fresh;
    EXPECT_TRUE(fresh.displayComment && fresh.displayAlert && fresh.displayPriceAtTurningPoint
                && fresh.displayCurrentRate);
    EXPECT_FALSE(fresh.displayPosition || fresh.displayOpenOrder || fresh.displayCloseOrder
                 || fresh.displayTurningPointAlert || fresh.displayAverageContractPrice);
    // This is 1 both in a new record and in an archive that lacks the key, unlike displayComment,
    // which is on in the first and off in the second.
    EXPECT_EQ(fresh.averagePriceDisplayPosition, 1);

    const auto older = readFixture<ChartSettingDisplayDlg>(
        [](platform::KeyedArchiver &c) { c.encodeBool(true, "displayPositionKey"); });
    EXPECT_FALSE(older->displayComment); // absent: off, although a new record shows comments
    EXPECT_TRUE(older->displayPosition);
    EXPECT_FALSE(older->displayAverageContractPrice);
    EXPECT_EQ(older->averagePriceDisplayPosition, 1);

    ChartSettingDisplayDlg changed;
    changed.displayComment = false;
    changed.displayAverageContractPrice = true;
    // 0 differs from the 1 that an absent key would give, so reading it back proves that the value
    // was written.
    changed.averagePriceDisplayPosition = 0;
    const auto back = roundTrip(changed);
    EXPECT_FALSE(back->displayComment);
    EXPECT_TRUE(back->displayAverageContractPrice && back->displayAlert);
    EXPECT_EQ(back->averagePriceDisplayPosition, 0);
}

TEST_F(AppearanceRecords, PriceAxisScaleOlderArchivesAndCopies)
{
    const ChartSettingsPriceAxisScale fresh;
    EXPECT_EQ(fresh.pipVal, 0);
    // Not-a-number compares unequal to everything, itself included, so an equality check could not
    // pass here.
    EXPECT_TRUE(std::isnan(fresh.minVal) && std::isnan(fresh.maxVal));
    EXPECT_EQ(fresh.code, QStringLiteral("2001"));

    // autoScaleKey stands in for scaleTypeKey when the latter is absent: false gives type 1, while
    // true or no key at all gives 0. When both are there scaleTypeKey wins, so {false, 2} gives 2
    // and not 1.
    const struct
    {
        std::optional<bool> autoScale;
        std::optional<int> scaleType;
        int expected;
    } types[] = {{false, std::nullopt, 1}, {true, std::nullopt, 0}, {std::nullopt, std::nullopt, 0}, {false, 2, 2}};
    for (const auto &t : types) {
        const auto read = readFixture<ChartSettingsPriceAxisScale>([&](platform::KeyedArchiver &c) {
            if (t.autoScale)
                c.encodeBool(*t.autoScale, "autoScaleKey");
            if (t.scaleType)
                c.encodeInt32(*t.scaleType, "scaleTypeKey");
        });
        EXPECT_EQ(read->scaleType, t.expected);
        EXPECT_EQ(read->upPip, 500);
        EXPECT_EQ(read->downPip, 500);
        // An absent pip value reads 1, though a new record starts with 0. Likewise code is empty
        // below, where a new record has "2001".
        EXPECT_EQ(read->pipVal, 1);
        EXPECT_TRUE(read->autoWidthLine);
        EXPECT_EQ(read->minVal, 0.0); // read as found, not not-a-number
        EXPECT_EQ(read->code, std::nullopt);
    }

    QObject chart;
    ChartSettingsPriceAxisScale scale;
    scale.scaleType = 2;
    scale.upPip = 120;
    scale.downPip = 80;
    scale.pipVal = 5;
    scale.autoWidthLine = false;
    // 101.5 and 110.25 have exact binary forms, which lets the round trip be checked with plain
    // equality.
    scale.minVal = 101.5;
    scale.maxVal = 110.25;
    scale.code = QStringLiteral("2003");
    // A link to a live object, here one on the stack. It belongs to the record it was set on, so
    // the copy has to start with null.
    scale.chartViewContainerGetCurrentMinMax = &chart;
    const auto copy = std::static_pointer_cast<ChartSettingsPriceAxisScale>(scale.copy());
    EXPECT_EQ(copy->chartViewContainerGetCurrentMinMax, nullptr);
    // The round trip starts from the copy, so a field lost by either the copy or the archive shows
    // up in the checks below.
    const auto back = roundTrip(*copy);
    EXPECT_EQ(back->scaleType, 2);
    EXPECT_EQ(back->upPip, 120);
    EXPECT_EQ(back->downPip, 80);
    EXPECT_EQ(back->pipVal, 5);
    EXPECT_FALSE(back->autoWidthLine);
    EXPECT_EQ(back->minVal, 101.5);
    EXPECT_EQ(back->maxVal, 110.25);
    EXPECT_EQ(back->code, QStringLiteral("2003"));
}

TEST_F(AppearanceRecords, TrendLineToolStateArchiveAndCopies)
{
    SettingTrendLineToolBarView tool;
    // Set to true, the opposite of what is expected after the round trip, so that a false there
    // shows the flag was left out of the archive.
    tool.isOpen = true;
    tool.isMagnet = true;
    tool.trendLineOption = SettingTrendLineToolBarView::ToolFiboFan;
    tool.lineWidth = 3;
    tool.lineStyle = 4;
    tool.trendLineColor = QColor(10, 20, 30, 40);
    tool.changeTrendTypeLastPosition = QPointF(12.5, 40);
    tool.rect = QRectF(1, 2, 300, 60);
    const auto back = roundTrip(tool);
    EXPECT_FALSE(back->isOpen); // never archived
    EXPECT_TRUE(back->isMagnet);
    EXPECT_EQ(back->trendLineOption, 3);
    EXPECT_EQ(back->lineWidth, 3);
    EXPECT_EQ(back->lineStyle, 4);
    // 10, 20, 30 in hexadecimal are 0A, 14, 1E. The alpha of 40 is not part of the code and is
    // lost.
    EXPECT_EQ(back->trendLineColor, rgb(0x0A141E)); // a code: opaque
    EXPECT_EQ(back->changeTrendTypeLastPosition, QPointF(12.5, 40));
    EXPECT_EQ(back->rect, QRectF(1, 2, 300, 60));

    // With no keys at all the record reads zeros and black. These are not the creation values,
    // which have a white colour.
    const auto empty = readFixture<SettingTrendLineToolBarView>([](platform::KeyedArchiver &) {});
    EXPECT_EQ(empty->trendLineColor, rgb(0));
    EXPECT_EQ(empty->trendLineOption, 0);
    EXPECT_EQ(empty->rect, QRectF(0, 0, 0, 0));
    const ArchivedColor teal(QColor(0, 128, 128, 200));
    const auto older = readFixture<SettingTrendLineToolBarView>(
        [&](platform::KeyedArchiver &c) { c.encodeObject(&teal, "trendLineColorKey"); });
    EXPECT_EQ(older->trendLineColor, QColor(0, 128, 128, 200));

    // Whether the colour is the user's choice: archived, and read from an
    // archive before the flag as chosen for any colour but the default white.
    EXPECT_FALSE(SettingTrendLineToolBarView().chosenTrendLineColor());
    // White is also the default, so the colour alone cannot tell a chosen white from an untouched
    // one. The flag set by chooseTrendLineColor does, and it must survive both the archive and
    // copyValues.
    SettingTrendLineToolBarView chosenWhite;
    chosenWhite.chooseTrendLineColor(QColor::fromRgbF(1, 1, 1, 1));
    EXPECT_EQ(roundTrip(chosenWhite)->chosenTrendLineColor(), OptionalColor(QColor::fromRgbF(1, 1, 1, 1)));
    EXPECT_FALSE(roundTrip(SettingTrendLineToolBarView())->chosenTrendLineColor());
    EXPECT_EQ(chosenWhite.copyValues()->chosenTrendLineColor(), chosenWhite.trendLineColor);
    // Writes the colour without the flag, so the reader has to decide from the colour: 0xFFFFFF
    // counts as the default and gives nothing, 0xFF9900 counts as chosen.
    const auto beforeFlag = [](int code) {
        return readFixture<SettingTrendLineToolBarView>(
            [code](platform::KeyedArchiver &c) { c.encodeInt32(code, "trendLineColorKey"); });
    };
    EXPECT_FALSE(beforeFlag(0xFFFFFF)->chosenTrendLineColor());
    EXPECT_EQ(beforeFlag(0xFF9900)->chosenTrendLineColor(), OptionalColor(rgb(0xFF9900)));
    // An absent colour reads as black, which is not the default white, so even an archive with no
    // keys counts as having a chosen colour.
    EXPECT_EQ(empty->chosenTrendLineColor(), OptionalColor(rgb(0)));
    EXPECT_EQ(older->chosenTrendLineColor(), OptionalColor(QColor(0, 128, 128, 200)));

    // The dialog's record reads as the tool-bar record; its copies are tool-bar records.
    const auto dlg = readFixture<SettingTrendLineToolDlg>(
        [](platform::KeyedArchiver &c) { c.encodeInt32(7, "trendLineOptionKey"); });
    // The checks below dereference dlg, so a failed read has to stop the test here.
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->trendLineOption, 7);
    EXPECT_EQ(dlg->copy()->className(), SettingTrendLineToolBarView::staticClassName());
    EXPECT_EQ(dlg->copyValues()->className(), SettingTrendLineToolBarView::staticClassName());
}

class SharedTrendLineTool : public ChartStoreTest
{};

TEST_F(SharedTrendLineTool, CreationValuesLoadSaveAndCopyFromAChart)
{
    const auto shared = SettingTrendLineToolBarView::getSettingTrendLineTool();
    EXPECT_EQ(shared->trendLineOption, 8);
    EXPECT_EQ(shared->lineWidth, 1);
    EXPECT_EQ(shared->lineStyle, 0);
    EXPECT_EQ(shared->trendLineColor, QColor::fromRgbF(1, 1, 1, 1));
    EXPECT_EQ(shared->rect, QRectF(465, 630, 295, 55));
    // The same pointer comes back for a second request: callers share one record, and a change
    // through one is seen by the others.
    EXPECT_EQ(SettingTrendLineToolBarView::getSettingTrendLineTool(), shared);

    // Nothing saved: a load leaves no shared record, a save saves nothing,
    // and the next request makes the creation values again.
    SettingTrendLineToolBarView::loadSettingForTrendLineTool();
    SettingTrendLineToolBarView::saveSettingForTrendLineTool();
    EXPECT_EQ(SettingInfo::getSettingInfo()->getSettingForTrendLineToolData(), nullptr);
    const auto again = SettingTrendLineToolBarView::getSettingTrendLineTool();
    // The load dropped the shared record, so this request had to make a new one. Whoever still
    // holds the earlier pointer no longer sees the shared state.
    EXPECT_NE(again, shared);
    EXPECT_EQ(again->trendLineOption, 8);

    // A chart's tool bar hands its state to the floating window's record.
    SettingTrendLineToolBarView chartTool;
    chartTool.trendLineOption = SettingTrendLineToolBarView::ToolHorizontalLine;
    chartTool.lineWidth = 2;
    chartTool.isOpen = true;
    chartTool.copyTrendLineSettingFromCombine2Separate();
    // again was fetched before the hand-over and shows the new values, so the shared record is
    // changed in place and not replaced. ToolHorizontalLine is 6.
    EXPECT_EQ(again->trendLineOption, 6);
    EXPECT_EQ(again->lineWidth, 2);
    // The open state is handed over although it is left out of the archive.
    EXPECT_TRUE(again->isOpen);

    SettingTrendLineToolBarView::saveSettingForTrendLineTool();
    // Dropping the shared record makes the next request read what was saved. It has to follow the
    // save, which takes its values from that record; option 6 instead of the creation value 8
    // shows that the saved data was used.
    SettingTrendLineToolBarView::resetSharedInstanceForTesting();
    const auto loaded = SettingTrendLineToolBarView::getSettingTrendLineTool();
    EXPECT_EQ(loaded->trendLineOption, 6);
    EXPECT_EQ(loaded->lineWidth, 2);
}

} // namespace
