// The indicator parameter records of a chart: theme defaults for both chart
// backgrounds, archive round trips, archives that lack keys or hold the older
// colour objects, and copies.
#include <gtest/gtest.h>

#include <QFile>
#include "chartmodel/RecordLayoutChecks.h"
#include "support/ArchiveFixture.h"
#include "chartmodel/records/ArchivedColor.h"
#include "chartmodel/indicators/ChartSettingPsychological.h"
#include "chartmodel/indicators/ChartSettingRCI.h"
#include "chartmodel/indicators/ChartSettingROC.h"
#include "chartmodel/indicators/ChartSettingUOSI.h"
#include "chartmodel/indicators/ChartSettingWillam.h"
#include "chartmodel/indicators/ChartSettingsBoll.h"
#include "chartmodel/indicators/ChartSettingsDMI.h"
#include "chartmodel/indicators/ChartSettingsEMA.h"
#include "chartmodel/indicators/ChartSettingsEnvelop.h"
#include "chartmodel/indicators/ChartSettingsGMMA.h"
#include "chartmodel/indicators/ChartSettingsHL.h"
#include "chartmodel/indicators/ChartSettingsHeiken.h"
#include "chartmodel/indicators/ChartSettingsIchimoku.h"
#include "chartmodel/indicators/ChartSettingsMACD.h"
#include "chartmodel/indicators/ChartSettingsParabolic.h"
#include "chartmodel/records/ChartSettingsPrimary.h"
#include "chartmodel/records/ChartSettingsDetail.h"
#include "chartmodel/indicators/ChartSettingsRSI.h"
#include "chartmodel/indicators/ChartSettingsRVI.h"
#include "chartmodel/indicators/ChartSettingsRateDeviation.h"
#include "chartmodel/indicators/ChartSettingsSBoll.h"
#include "chartmodel/indicators/ChartSettingsSMA.h"
#include "chartmodel/indicators/ChartSettingsSpan.h"
#include "chartmodel/indicators/ChartSettingsStochastic.h"
#include "platform/PropertyList.h"
#include "appearance/ColorDataBases.h"

namespace {

using namespace chartrecords;

// Typed fixture: the tests on it run once for each class listed in Records. The installed theme
// outlives a single test, so blue is put back both before and after each one. Without that, a test
// that ends on the white theme would change the colours the next record's init picks up.
template <class R>
class IndicatorRecord : public ::testing::Test
{
protected:
    void SetUp() override { useTheme(QStringLiteral("blue")); }
    void TearDown() override { useTheme(QStringLiteral("blue")); }
};

using Records = ::testing::Types<ChartSettingsSMA, ChartSettingsRSI, ChartSettingsRateDeviation, ChartSettingRCI,
                                 ChartSettingROC, ChartSettingWillam, ChartSettingsEMA, ChartSettingsGMMA,
                                 ChartSettingPsychological, ChartSettingUOSI, ChartSettingsStochastic, ChartSettingsDMI,
                                 ChartSettingsMACD, ChartSettingsBoll, ChartSettingsEnvelop, ChartSettingsSBoll,
                                 ChartSettingsSpan, ChartSettingsIchimoku, ChartSettingsHL, ChartSettingsParabolic,
                                 ChartSettingsRVI, ChartSettingsHeiken, ChartSettingsPrimary, ChartSettingsDetail>;
// Each typed test is instantiated for every class in the list, so a class added there must at
// least offer layout, init, both background initialisers, staticClassName, className and
// copyWithZone, or the file stops compiling.
TYPED_TEST_SUITE(IndicatorRecord, Records);

// Each theme file holds every colour entry the records read, and the three
// initialisers take them: init and the black set the "_black" entries, the
// white set the "_white" ones (the HL band one entry for both).
TYPED_TEST(IndicatorRecord, DefaultColoursAreTheEntriesOfBothThemeFiles)
{
    using R = TypeParam;
    // The layout is a table of the record's fields, each with its archive key, its theme entry and
    // a variant of member pointers. The typed tests walk this table rather than naming members, so
    // a member that has no row in it is not compared here.
    const auto &layout = R::layout();
    for (const QString &theme : {QStringLiteral("blue"), QStringLiteral("white")}) {
        useTheme(theme);
        const QVariantMap section = chartSectionsOfFile(theme).value(layout.section).toMap();
        ASSERT_FALSE(section.isEmpty()) << layout.section.toStdString();
        const auto plain = R::init();
        const auto black = R::initWithDefaultBlack();
        const auto white = R::initWithDefaultWhite();
        for (const auto &f : layout.fields) {
            // get_if gives null when the field is not a colour, which skips numbers and flags.
            // Otherwise m points to a member pointer, so the later expressions apply .* to *m: one
            // star belongs to the member access, the other reads the variant's content.
            auto m = std::get_if<OptionalColor OwnerOf<R>::*>(&f.member);
            if (!m)
                continue;
            // With themeSuffix set, an entry "x" is looked up as "x_black" and "x_white". Without
            // it both names are "x", so the black and the white expectation are the same colour.
            const QString blackName = f.themeEntry + (layout.themeSuffix ? "_black" : "");
            const QString whiteName = f.themeEntry + (layout.themeSuffix ? "_white" : "");
            ASSERT_TRUE(section.contains(blackName)) << theme.toStdString() << " " << blackName.toStdString();
            ASSERT_TRUE(section.contains(whiteName)) << theme.toStdString() << " " << whiteName.toStdString();
            const OptionalColor expectBlack = ColorCorvane::initWithHTMLString(section.value(blackName).toString());
            const OptionalColor expectWhite = ColorCorvane::initWithHTMLString(section.value(whiteName).toString());
            // Two empty optionals compare equal, so an entry that parses to no colour has to stop
            // the test here. Otherwise a record that found nothing would pass the three
            // comparisons below.
            ASSERT_TRUE(expectBlack && expectWhite) << blackName.toStdString();
            EXPECT_EQ((*plain).**m, expectBlack) << f.key.toStdString();
            EXPECT_EQ((*black).**m, expectBlack) << f.key.toStdString();
            EXPECT_EQ((*white).**m, expectWhite) << f.key.toStdString();
        }
        // Numbers and flags do not depend on the background.
        auto whiteColorsOnBlack = R::initWithDefaultBlack();
        // Only the colours are replaced on a record made for black. If it then equals the white
        // record field by field, the two initialisers agree on every number and flag in the
        // layout.
        layout.setThemeColors(*whiteColorsOnBlack, ChartBackground::White);
        expectSameFields(*whiteColorsOnBlack, *white, layout, true);
    }
}

TYPED_TEST(IndicatorRecord, ArchiveRoundTripKeepsEveryFieldWithOpaqueColours)
{
    using R = TypeParam;
    const auto &layout = R::layout();
    auto record = R::init();
    fillDistinct(*record, layout);
    const auto back = roundTrip(*record);
    ASSERT_TRUE(back) << R::staticClassName().toStdString();
    expectSameFields(*record, *back, layout, false);
    for (const auto &f : layout.fields) {
        // Colours are archived as plain RGB codes with no alpha part, so whatever transparency the
        // record had, the colour read back is opaque. The half-transparent red further down comes
        // back as 0xFF0000 in the same way.
        if (auto m = std::get_if<OptionalColor OwnerOf<R>::*>(&f.member)) {
            EXPECT_EQ(((*back).**m)->alpha(), 255) << f.key.toStdString();
        }
    }
}

// Without its keys a record reads zero values and black colours, not its
// defaults (the keys that came later are covered on their own below).
TYPED_TEST(IndicatorRecord, ArchiveWithoutKeysReadsZeroValuesAndBlack)
{
    using R = TypeParam;
    const auto &layout = R::layout();
    // The callback writes nothing, so every lookup made while reading this record misses.
    const auto read = readFixture<R>([](platform::KeyedArchiver &) {});
    ASSERT_TRUE(read);
    for (const auto &f : layout.fields) {
        // Optional fields keep their defaults when the key is absent, so the zero expectation does
        // not hold for them.
        if (f.optional)
            continue;
        // The generic lambda is instantiated once for each member pointer type in the variant. T
        // is the type of the member itself, with the reference that decltype yields for an lvalue
        // removed.
        std::visit(
            [&](auto m) {
                using T = std::remove_reference_t<decltype((*read).*m)>;
                // Colours need their own branch: T{} would be an empty optional, whereas a missing
                // colour key in an archive of codes reads as code 0, which is black.
                if constexpr (isColor<T>)
                    EXPECT_EQ((*read).*m, rgb(0)) << f.key.toStdString();
                else
                    EXPECT_EQ((*read).*m, T{}) << f.key.toStdString();
            },
            f.member);
    }
}

TYPED_TEST(IndicatorRecord, CopyIsOfTheSameClassAndIndependent)
{
    using R = TypeParam;
    const auto &layout = R::layout();
    auto source = R::init();
    fillDistinct(*source, layout);
    const std::shared_ptr<R> copy = source->copyWithZone();
    ASSERT_TRUE(copy);
    // The static type says nothing about the object behind the pointer, so the class name is asked
    // of the copy itself. A copy made as a base class would show up here.
    EXPECT_EQ(copy->className(), R::staticClassName());
    expectSameFields(*source, *copy, layout, true);

    // A second record filled in the same way stands for the source's original state. It has to be
    // separate from source, because comparing source with itself could not reveal a change.
    auto again = R::init();
    fillDistinct(*again, layout);
    fillDistinct(*copy, layout);
    // Every field of the copy is overwritten: colours get a fixed value, flags are flipped and
    // numbers become 7. Any storage shared with source would carry the change over and break the
    // comparison that follows.
    for (const auto &f : layout.fields)
        std::visit(
            [&](auto m) {
                using T = std::remove_reference_t<decltype((*copy).*m)>;
                if constexpr (isColor<T>)
                    (*copy).*m = QColor(1, 2, 3);
                else if constexpr (std::is_same_v<T, bool>)
                    (*copy).*m = !((*copy).*m);
                else
                    (*copy).*m = T(7);
            },
            f.member);
    expectSameFields(*again, *source, layout, true);
}

// ---------------------------------------------------------------------------

TEST(IndicatorRecordDefaults, NumbersAndFlagsOfInit)
{
    // These plain tests do not use the fixture, so each one installs the theme it depends on.
    useTheme(QStringLiteral("blue"));
    const auto dmi = ChartSettingsDMI::init();
    EXPECT_EQ(dmi->tr, 2);
    EXPECT_EQ(dmi->pdi, 14);
    EXPECT_EQ(dmi->adxr, 14);
    EXPECT_TRUE(dmi->showPDI && dmi->showMDI && dmi->showADX);
    EXPECT_FALSE(dmi->showADXR);

    const auto willam = ChartSettingWillam::init();
    EXPECT_FALSE(willam->showShort);
    EXPECT_TRUE(willam->showMedium);
    EXPECT_EQ(willam->mediumPeriod, 13);

    const auto rate = ChartSettingsRateDeviation::init();
    EXPECT_EQ(rate->shortLineType, 1);
    EXPECT_EQ(rate->mediumLineType, 2);
    EXPECT_EQ(rate->longLineType, 0);
    EXPECT_FALSE(rate->showMedium);

    const auto ema = ChartSettingsEMA::init();
    EXPECT_EQ(ema->shortPeriod, 5);
    EXPECT_EQ(ema->mediumPeriod, 12);
    EXPECT_EQ(ema->longPeriod, 26);
    // By default the EMA draws its short and long lines but not the medium one, although the
    // medium period is still set to 12.
    EXPECT_TRUE(ema->showShort && !ema->showMedium && ema->showLong);

    const auto gmma = ChartSettingsGMMA::init();
    EXPECT_EQ(gmma->short3Period, 8);
    EXPECT_EQ(gmma->long6Period, 60);
    EXPECT_TRUE(gmma->showLong4);

    const auto boll = ChartSettingsBoll::init();
    EXPECT_EQ(boll->stdPeriod, 21);
    EXPECT_EQ(boll->PreCPeriod, 4.0);
    EXPECT_FALSE(boll->showCoverFill);

    const auto para = ChartSettingsParabolic::init();
    // EXPECT_EQ compares doubles exactly. That works because the defaults are plain literals; a
    // default reached by arithmetic could differ in its last bit and would need a tolerance.
    EXPECT_EQ(para->initPeriod, 0.02);
    EXPECT_EQ(para->maxPeriod, 0.2);
    EXPECT_EQ(para->accelerationPeriod, 0.01);
    EXPECT_EQ(para->buyLineType, 4);

    const auto uosi = ChartSettingUOSI::initWithDefaultWhite();
    EXPECT_EQ(uosi->uosiValue1, 7);
    EXPECT_EQ(uosi->uosiValue3, 28);
    EXPECT_TRUE(uosi->showUOSI);

    EXPECT_EQ(ChartSettingPsychological::init()->PCI, 12);
    EXPECT_EQ(ChartSettingsHL::init()->periodHBand, 20);
    EXPECT_EQ(ChartSettingsIchimoku::init()->precedind2ndLine, 52);
    EXPECT_EQ(ChartSettingsSpan::init()->spanBPeriod, 52);
    EXPECT_EQ(ChartSettingsRVI::init()->offset, 10);
}

// Keys that do not follow the field names are written exactly so.
TEST(IndicatorRecordArchive, KeysThatDoNotFollowTheFieldNames)
{
    useTheme(QStringLiteral("blue"));
    auto ema = ChartSettingsEMA::init();
    ema->showMedium = true;
    const auto emaRead = readFixture<ChartSettingsEMA>([](platform::KeyedArchiver &c) {
        // The spelling "Meidum" is part of the archive format. Reading under a tidied key would
        // miss the entry and give false, the zero value for a flag.
        c.encodeBool(true, "showMeidumEMAKey");
        c.encodeInt32(33, "mediumEMAValueKey");
        // A decoy under the SMA's key: the expected period is 33, so reading 44 would mean that
        // the two averages share a key.
        c.encodeInt32(44, "mediumSMAValueKey");
    });
    EXPECT_TRUE(emaRead->showMedium);
    EXPECT_EQ(emaRead->mediumPeriod, 33);

    // The signal colour lives under "macdsignalColorKey".
    const auto macd = readFixture<ChartSettingsMACD>([](platform::KeyedArchiver &c) {
        c.encodeInt32(0x102030, "macdColorKey");
        c.encodeInt32(0x405060, "macdUpborderColorKey");
        c.encodeInt32(0x708090, "signalColorKey");
    });
    EXPECT_EQ(macd->macdColor, rgb(0x102030));
    EXPECT_EQ(macd->borderBarUpColor, rgb(0x405060));
    // The code under "signalColorKey" is ignored, since that is not the key the record reads. The
    // record is in code form, so its own missing key gives black and not an empty colour.
    EXPECT_EQ(macd->signalColor, rgb(0));

    const auto psy = readFixture<ChartSettingPsychological>(
        [](platform::KeyedArchiver &c) { c.encodeInt32(20, "shortPSYValueKey"); });
    EXPECT_EQ(psy->PCI, 20);
    EXPECT_EQ(psy->percentPCI, 0);
    EXPECT_EQ(psy->slowPCI, 0);

    // An SMA archive read as an RSI finds none of its keys.
    auto sma = ChartSettingsSMA::init();
    const auto asRsi = readFixture<ChartSettingsRSI>([&sma](platform::KeyedArchiver &c) { sma->encodeWithCoder(c); });
    EXPECT_EQ(asRsi->shortPeriod, 0);
    EXPECT_FALSE(asRsi->showShort);
    EXPECT_EQ(asRsi->shortColor, rgb(0));

    // HL periods are 64-bit entries.
    auto hl = ChartSettingsHL::init();
    // Neither value fits in 32 bits, and the low 32 bits of both are zero. An entry cut to 32 bits
    // would therefore come back as 0 instead of something that looks nearly right.
    hl->periodHBand = qint64(1) << 40;
    hl->periodLBand = -(qint64(1) << 35);
    const auto hlBack = roundTrip(*hl);
    EXPECT_EQ(hlBack->periodHBand, qint64(1) << 40);
    EXPECT_EQ(hlBack->periodLBand, -(qint64(1) << 35));
}

TEST(IndicatorRecordArchive, ColourFormIsDecidedOnTheFirstColourKey)
{
    useTheme(QStringLiteral("blue"));
    // Older archives: a colour object under the first key makes every colour
    // an object, and a key without one an empty colour.
    const ArchivedColor halfRed(QColor(255, 0, 0, 128));
    const auto older = readFixture<ChartSettingsSMA>([&halfRed](platform::KeyedArchiver &c) {
        c.encodeObject(&halfRed, "shortSMAColorKey");
        c.encodeObject(&halfRed, "mediumSMAColorKey");
        // An integer among objects: the form was settled by the first key, so this entry is read
        // as an object, yields none, and leaves the long colour empty instead of green.
        c.encodeInt32(0x00FF00, "longSMAColorKey");
    });
    EXPECT_EQ(older->shortColor, QColor(255, 0, 0, 128));
    EXPECT_EQ(older->mediumColor, QColor(255, 0, 0, 128));
    EXPECT_EQ(older->longColor, std::nullopt);
    // An empty colour is written back as code 0.
    const auto rewritten = roundTrip(*older);
    // Writing always uses codes, so one save turns an empty colour into black and drops the alpha
    // of 128. After that the archive no longer tells empty from black.
    EXPECT_EQ(rewritten->longColor, rgb(0));
    EXPECT_EQ(rewritten->shortColor, rgb(0xFF0000));

    // A negative first code selects the object form too: integers read as
    // objects give nothing.
    const auto negative = readFixture<ChartSettingsStochastic>([](platform::KeyedArchiver &c) {
        c.encodeInt32(-1, "kColorKey");
        c.encodeInt32(0x123456, "dColorKey");
    });
    EXPECT_EQ(negative->kColor, std::nullopt);
    EXPECT_EQ(negative->dColor, std::nullopt);
    // In object form an absent key and an entry of the wrong kind both give an empty colour. In
    // code form the absent key would give black.
    EXPECT_EQ(negative->sdColor, std::nullopt);

    // A missing first key reads as code 0: the rest are codes.
    const auto codes = readFixture<ChartSettingsStochastic>([](platform::KeyedArchiver &c) {
        c.encodeInt32(0x123456, "dColorKey");
        c.encodeInt32(0xABCDEF, "sdColorKey");
    });
    EXPECT_EQ(codes->kColor, rgb(0));
    EXPECT_EQ(codes->dColor, rgb(0x123456));
    EXPECT_EQ(codes->sdColor, rgb(0xABCDEF));

    // UOSI has one colour, which decides for itself.
    const auto uosi = readFixture<ChartSettingUOSI>(
        [&halfRed](platform::KeyedArchiver &c) { c.encodeObject(&halfRed, "UOSIColorKey"); });
    EXPECT_EQ(uosi->uosiColor, QColor(255, 0, 0, 128));
    // Code 0 falls on the code side of the boundary, as only negative values select objects. The
    // sell colour, which has no key here, is therefore black and not empty.
    EXPECT_EQ(readFixture<ChartSettingsParabolic>([](platform::KeyedArchiver &c) {
                  c.encodeInt32(0, "paraColorBuy");
              })->sellColor,
              rgb(0));
}

TEST(IndicatorRecordArchive, KeysThatCameLaterKeepTheirDefaults)
{
    useTheme(QStringLiteral("blue"));
    const auto fresh = ChartSettingsBoll::init();
    const auto boll = readFixture<ChartSettingsBoll>([](platform::KeyedArchiver &c) {
        c.encodeInt32(0x112233, "stdBollColorKey");
        c.encodeDouble(2.5, "preABollValueKey");
    });
    EXPECT_TRUE(boll->showPreC);
    EXPECT_FALSE(boll->showPreCFill);
    EXPECT_EQ(boll->PreCPeriod, 4.0);
    EXPECT_EQ(boll->PreCLineType, 0);
    // The expected band-C colour is taken from a fresh record because it depends on the installed
    // theme. Contrast PreAColor below, whose missing key gives black: only the later keys fall
    // back to what init had set.
    EXPECT_EQ(boll->PreCColor, fresh->PreCColor);
    EXPECT_EQ(boll->PreAPeriod, 2.5);
    EXPECT_EQ(boll->PreBPeriod, 0.0);
    EXPECT_FALSE(boll->showPreA);
    EXPECT_EQ(boll->PreAColor, rgb(0));
    // Present band-C keys are read, in the form of the record.
    const auto bollC = readFixture<ChartSettingsBoll>([](platform::KeyedArchiver &c) {
        c.encodeBool(false, "preCBollShowKey");
        c.encodeInt32(0x445566, "preCBollColorKey");
    });
    EXPECT_FALSE(bollC->showPreC);
    EXPECT_EQ(bollC->PreCColor, rgb(0x445566));

    // The span model's clouds: blue and red whatever the background and form.
    for (const bool objects : {false, true}) {
        const ArchivedColor green(QColor(0, 255, 0));
        const auto span = readFixture<ChartSettingsSpan>([&](platform::KeyedArchiver &c) {
            if (objects)
                c.encodeObject(&green, "spanAColorKey");
            else
                c.encodeInt32(0x00FF00, "spanAColorKey");
        });
        EXPECT_EQ(span->spanAColor, rgb(0x00FF00));
        EXPECT_EQ(span->spanCloud1Color, rgb(0x0000FF));
        EXPECT_EQ(span->spanCloud2Color, rgb(0xFF0000));
        // Span B has no key in either run and so shows which form was taken: empty for objects,
        // black for codes. The two clouds have no keys either, yet hold their own colours in both
        // runs.
        EXPECT_EQ(span->spanBColor, objects ? OptionalColor() : rgb(0));
    }
}

// The envelope archives, copies and reads only its own fields: the band-C
// fields and the cover flag come back with the Bollinger defaults.
TEST(IndicatorRecordArchive, EnvelopeKeepsOnlyItsOwnFields)
{
    useTheme(QStringLiteral("blue"));
    auto env = ChartSettingsEnvelop::initWithDefaultWhite();
    // The band-C fields and the cover flag are moved away from the Bollinger defaults, so that
    // carrying them over would be noticed. stdPeriod is a field of the envelope itself and must
    // survive.
    env->PreCPeriod = 9.5;
    env->showCoverFill = true;
    env->showPreC = false;
    env->PreCColor = QColor(1, 2, 3);
    env->stdPeriod = 40;
    const auto bollDefaults = ChartSettingsBoll::init();
    // The archive and the copy must lose the same fields, so both results go through one set of
    // checks. The braced list only deduces if both calls return the same pointer type.
    for (const auto &back : {roundTrip(*env), env->copyWithZone()}) {
        EXPECT_EQ(back->stdPeriod, 40);
        EXPECT_EQ(back->PreCPeriod, 4.0);
        EXPECT_FALSE(back->showCoverFill);
        EXPECT_TRUE(back->showPreC);
        // The colour returns as Bollinger init sets it, even though env was created for the white
        // background.
        EXPECT_EQ(back->PreCColor, bollDefaults->PreCColor);
    }
    EXPECT_EQ(env->copyWithZone()->stdColor, env->stdColor);
    // Its keys are not the Bollinger ones.
    const auto read = readFixture<ChartSettingsEnvelop>([](platform::KeyedArchiver &c) {
        c.encodeInt32(30, "stdBollValueKey");
        c.encodeInt32(25, "stdEnvValueKey");
    });
    EXPECT_EQ(read->stdPeriod, 25);
}

// A theme without the chart sections: only init falls back to fixed colours;
// the background sets leave the colours empty, and empty colours are
// written as code 0.
TEST(IndicatorRecordDefaults, ThemeWithoutChartSectionsLeavesFallbacksOrNothing)
{
    // This replaces the theme for the whole process, so the test has to reinstall blue at its end.
    // The checks in between are EXPECTs, which carry on after a failure and so do not skip that
    // step.
    ColorDataBases::installColorDatabases(QVariantMap{{"General", QVariantMap{}}});
    const auto gmma = ChartSettingsGMMA::init();
    EXPECT_EQ(gmma->short1Color, rgb(0x00CCCC));
    EXPECT_EQ(gmma->short6Color, rgb(0x00CCCC));
    EXPECT_EQ(gmma->long1Color, rgb(0xFF0000));
    EXPECT_EQ(ChartSettingsGMMA::initWithDefaultWhite()->long3Color, std::nullopt);
    EXPECT_EQ(ChartSettingsGMMA::initWithDefaultBlack()->short2Color, std::nullopt);

    const auto boll = ChartSettingsBoll::init();
    // Within the Bollinger record only band C has a fixed fallback; the standard line stays empty
    // even after init.
    EXPECT_EQ(boll->PreCColor, rgb(0xA0B0FF));
    EXPECT_EQ(boll->stdColor, std::nullopt);
    EXPECT_EQ(ChartSettingsBoll::initWithDefaultBlack()->PreCColor, std::nullopt);

    const auto rvi = ChartSettingsRVI::init();
    EXPECT_EQ(rvi->rviColor, rgb(0x00CCCC));
    EXPECT_EQ(rvi->signalColor, rgb(0xFF0000));
    EXPECT_EQ(ChartSettingsRVI::initWithDefaultWhite()->rviColor, std::nullopt);

    const auto sboll = ChartSettingsSBoll::init();
    EXPECT_EQ(sboll->sbollPlus3Color, rgb(0x00BFFF));
    EXPECT_EQ(sboll->sbollTPColor, rgb(0x0000FF));
    EXPECT_EQ(sboll->sbollChikouLineColor, rgb(0xFF00FF));
    EXPECT_EQ(sboll->sbollFillMinus2Color, rgb(0xFF0000));
    const auto sbollWhite = ChartSettingsSBoll::initWithDefaultWhite();
    EXPECT_EQ(sbollWhite->sbollFillPlus1Color, std::nullopt);
    // Reading back cannot restore the missing colour: the empty value was written as code 0 and so
    // returns as black.
    EXPECT_EQ(roundTrip(*sbollWhite)->sbollFillPlus1Color, rgb(0));

    const auto span = ChartSettingsSpan::init();
    EXPECT_EQ(span->spanAColor, rgb(0x0000FF));
    EXPECT_EQ(span->spanBColor, rgb(0xFF0000));
    EXPECT_EQ(span->spanChikouColor, rgb(0xFF00FF));
    EXPECT_EQ(span->spanCloud2Color, rgb(0xFF0000));

    // No fallback elsewhere.
    EXPECT_EQ(ChartSettingsSMA::init()->shortColor, std::nullopt);
    EXPECT_EQ(ChartSettingsHeiken::init()->candleUpFillColor, std::nullopt);
    useTheme(QStringLiteral("blue"));
}

} // namespace
