// The chart settings record: its two default sets, its archive with the
// rules for archives that lack keys, its deep copy, and the summaries the
// template dialogs show.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cstring>
#include <functional>
#include <limits>
#include "chartmodel/records/ArchivedColor.h"
#include "chartmodel/settings/ChartSettings.h"
#include "chartmodel/ChartPaneTestSupport.h"
#include "core/LocalizedText.h"
#include "support/ArchiveFixture.h"
#include "support/FakePairLookup.h"

namespace {

using testsupport::readFixture;
using testsupport::roundTrip;

// Every record field of the record, by name, in the declared order.
QList<QPair<QString, platform::ObjectPtr>> recordsOf(const ChartSettings &s)
{
    // Both lists of properties come from macros that call the macro passed to them once per entry.
    // The tests that walk this result therefore cover a newly declared record without a change
    // here.
    QList<QPair<QString, platform::ObjectPtr>> out;
// The property name becomes the text of the pair and also the getter that is called, so name and
// record cannot drift apart. The technical records below add the slot number from slot 2 on:
// stoSettings, stoSettings2, stoSettings3. ArchiveWithoutKeys relies on these endings.
#define CVN_LIST_RECORD(prop, Setter, Class, key, made, fresh) out.append({QStringLiteral(#prop), s.prop()});
    CVN_CHART_SETTINGS_RECORDS(CVN_LIST_RECORD)
#undef CVN_LIST_RECORD
#define CVN_LIST_TECH(prop, Setter, Class, key, all)                  \
    for (int slot = 1; slot <= ChartSettings::kTechSlotCount; ++slot) \
        out.append({QStringLiteral(#prop) + (slot > 1 ? QString::number(slot) : QString()), s.prop##ForSlot(slot)});
    CVN_CHART_SETTINGS_TECH(CVN_LIST_TECH)
#undef CVN_LIST_TECH
    return out;
}

// Records are compared by their archived bytes, which spares the tests a field-by-field
// comparison. A null record gives an empty array, so two nulls count as equal.
QByteArray archiveOf(const platform::ObjectPtr &record)
{
    return record ? platform::KeyedArchiver::archivedDataWithRootObject(*record) : QByteArray();
}

// Adds nothing to ChartStoreTest. The name groups the tests of the record itself apart from those
// of its summaries.
class ChartSettingsRecord : public ChartStoreTest
{};

// A number of one of the settings' records: stored as a damaged file may
// hold it, and read back.
struct RangeCase
{
    // Printed when the case fails, as the failing check sits in a loop and its position does not
    // tell the row.
    const char *what;
    // Values travel as double so that one table can hold 32-bit, 64-bit and floating-point fields
    // as well as NaN. A double holds each 32-bit integer exactly, so nothing is rounded on the way
    // for those.
    std::function<void(ChartSettings &, double)> set;
    std::function<double(const ChartSettings &)> get;
    // What is put into the field before archiving, and what the field must hold after reading.
    double stored, read;
};
// Expands to two lambdas with a comma between them, which fill the set and get members of a
// RangeCase in that order. A stored value must fit the given type, because converting a double
// outside an integer type's range is undefined. That is why the large 64-bit cases name qint64 and
// stop at 2 to the power of 62.
#define CVN_FIELD(record, field, Type)                               \
    [](ChartSettings &s, double v) { s.record()->field = Type(v); }, \
        [](const ChartSettings &s) { return double(s.record()->field); }

TEST_F(ChartSettingsRecord, BothDefaultSets)
{
    // Numbers, flags and texts must be the same in both sets, so one loop body serves the two.
    for (const auto &s : {ChartSettings::initDefautValueWithBlackBG(), ChartSettings::initDefautValueWithWhiteBG()}) {
        EXPECT_EQ(s->unitCount, 100);
        EXPECT_EQ(s->unitStart, -1);
        EXPECT_EQ(s->ashi(), QStringLiteral("5"));
        EXPECT_EQ(s->code(), QStringLiteral("2001"));
        EXPECT_TRUE(s->bid);
        EXPECT_FALSE(s->ask);
        EXPECT_TRUE(s->crosslineEnable);
        EXPECT_EQ(s->marginRight, 64.0);
        EXPECT_EQ(s->stdType, 0);
        for (int slot = 1; slot <= 8; ++slot)
            EXPECT_EQ(s->techTypeForSlot(slot), 0);
        EXPECT_EQ(s->shownTechnicalPaneCount(), 0);
        // An unset optional is something else than an empty text or list, hence the comparison
        // with nullopt.
        EXPECT_EQ(s->lastDateSearch(), std::nullopt);
        EXPECT_EQ(s->percentArray(), std::nullopt);
        EXPECT_EQ(s->lastTrendLineSelected(), nullptr);
        for (const auto &[name, record] : recordsOf(*s))
            if (name != QLatin1String("lastTrendLineSelected")) {
                EXPECT_TRUE(record) << name.toStdString();
            }
    }

    // The two sets differ only in the records the theme initialisers make.
    const auto black = ChartSettings::initDefautValueWithBlackBG();
    const auto white = ChartSettings::initDefautValueWithWhiteBG();
    // These records are expected to be identical in both themes. A record moved to a theme
    // initialiser with different colours has to leave this list.
    const QStringList plainMade = {"detailSettings",     "displaySettings",          "priceAxisScaleSettings",
                                   "displayDlgSettings", "trendLineToolDlgSettings", "trendLineToolBarViewSettings"};
    const auto blackRecords = recordsOf(*black);
    const auto whiteRecords = recordsOf(*white);
    for (int i = 0; i < blackRecords.size(); ++i) {
        const QString &name = blackRecords[i].first;
        if (name == QLatin1String("lastTrendLineSelected"))
            continue;
        // Records outside the list are not compared here. A few of them are checked for a
        // difference further down.
        if (plainMade.contains(name)) {
            EXPECT_EQ(archiveOf(blackRecords[i].second), archiveOf(whiteRecords[i].second)) << name.toStdString();
        }
    }
    // Without their records the two archives are the same.
    auto withoutRecords = [](const ChartSettings &s) {
        // The records are cleared on a copy because the checks after this lambda still read the
        // records of the originals.
        auto c = s.copyWithZone();
#define CVN_CLEAR_RECORD(prop, Setter, Class, key, made, fresh) c->set##Setter(nullptr);
        // Clears the records that exist once. The technical ones follow with eight setters each,
        // slot 1 having no number in its name and slots 2 to 8 carrying theirs.
        CVN_CHART_SETTINGS_RECORDS(CVN_CLEAR_RECORD)
#undef CVN_CLEAR_RECORD
#define CVN_CLEAR_TECH(prop, Setter, Class, key, all) \
    c->set##Setter(nullptr);                          \
    c->set##Setter##2(nullptr);                       \
    c->set##Setter##3(nullptr);                       \
    c->set##Setter##4(nullptr);                       \
    c->set##Setter##5(nullptr);                       \
    c->set##Setter##6(nullptr);                       \
    c->set##Setter##7(nullptr);                       \
    c->set##Setter##8(nullptr);
        CVN_CHART_SETTINGS_TECH(CVN_CLEAR_TECH)
#undef CVN_CLEAR_TECH
        return platform::KeyedArchiver::archivedDataWithRootObject(*c);
    };
    // Catches a difference in any archived number, flag or text, including fields that the loop at
    // the top does not name.
    EXPECT_EQ(withoutRecords(*black), withoutRecords(*white));
    EXPECT_NE(black->generalSettings()->bgColor, white->generalSettings()->bgColor);
    EXPECT_NE(black->primarySettings()->lineRateColor, white->primarySettings()->lineRateColor);
    // A late slot is compared on purpose: it shows that the theme reaches further than the first
    // slot of an indicator.
    EXPECT_NE(archiveOf(black->stoSettings5()), archiveOf(white->stoSettings5()));
    // A black record's sub-records are the theme's black ones.
    EXPECT_EQ(archiveOf(black->macdSettings8()), archiveOf(ChartSettingsMACD::initWithDefaultBlack()));
    EXPECT_EQ(archiveOf(white->smaSettings()), archiveOf(ChartSettingsSMA::initWithDefaultWhite()));
}

// Fields get values that differ from the defaults, and the enum values are checked as plain
// numbers. Changing the number behind a name would alter the meaning of files already stored, and
// it would fail here.
TEST_F(ChartSettingsRecord, ArchiveRoundTrip)
{
    auto s = ChartSettings::initDefautValueWithWhiteBG();
    s->ask = true;
    s->priType = ChartSettings::PriBidAskLine;
    // The overlays are bit flags in one number. These two are 1 and 512, so the value read back is
    // 513.
    s->stdType = ChartSettings::StdSMA | ChartSettings::StdHL;
    s->techType1 = ChartSettings::TechRVI;
    s->techType8 = ChartSettings::TechMACD;
    s->techChart7IsInfoHidden = true;
    s->unitCount = 250;
    s->unitStart = 12;
    s->currencyPairLinkType = 2;
    s->directionMode = ChartSettings::DirectionFree;
    s->trendLineDisplay = ChartSettings::TrendLineToolPalette;
    // The sum is 0.30000000000000004, not 0.3. A format that keeps too few digits would lose the
    // last bits, and the check below compares the bytes of the two doubles to notice it.
    s->marginRight = 0.1 + 0.2; // not a short binary fraction
    s->setAshi(std::nullopt);   // a tick chart
    s->setCode(QStringLiteral("2003"));
    s->setLastDateSearch(QStringLiteral("2024/01/05"));
    s->setCurrentDate(QStringLiteral(""));
    s->setPercentArray(QList<double>{0.7, 0.3});
    // An empty list must come back as an empty list and not as an unset one.
    s->setPercentArray2(QList<double>{});
    // One field is changed in a single slot of two indicators. If two slots shared an archive key,
    // the value would turn up in the wrong slot or get lost.
    s->stoSettings6()->kPeriod = 33;
    s->rviSettings2()->offset = 3;
    s->generalSettings()->showVerSubScale = true;
    s->priceAxisScaleSettings()->scaleType = 1;
    auto line = std::make_shared<TrendLine>();
    line->type = TrendLine::TypeVertical;
    line->pStart = FixedChartView::at(60, 101);
    s->setLastTrendLineSelected(line);
    // A record set to null differs from a key that is missing. Null has to stay null here, while
    // ArchiveWithoutKeys expects a fresh display record.
    s->setDisplaySettings(nullptr);

    const auto back = roundTrip(*s);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->bid && back->ask);
    EXPECT_EQ(back->priType, 2);
    EXPECT_EQ(back->stdType, 513);
    EXPECT_EQ(back->techType1, 129);
    EXPECT_EQ(back->techType8, 128);
    // Slots 1 and 8 hold a type, the other six are 0, so two panes are shown. The hidden info of
    // slot 7 does not count.
    EXPECT_EQ(back->shownTechnicalPaneCount(), 2);
    EXPECT_TRUE(back->techChart7IsInfoHidden);
    EXPECT_EQ(back->unitCount, 250);
    EXPECT_EQ(back->unitStart, 12);
    EXPECT_EQ(back->currencyPairLinkType, 2);
    EXPECT_EQ(back->directionMode, 1);
    EXPECT_EQ(back->trendLineDisplay, 2);
    EXPECT_EQ(std::memcmp(&back->marginRight, &s->marginRight, sizeof(double)), 0);
    EXPECT_EQ(back->ashi(), std::nullopt);
    EXPECT_EQ(back->code(), QStringLiteral("2003"));
    EXPECT_EQ(back->lastDateSearch(), QStringLiteral("2024/01/05"));
    EXPECT_EQ(back->currentDate(), QStringLiteral(""));
    EXPECT_EQ(back->percentArray(), (QList<double>{0.7, 0.3}));
    EXPECT_EQ(back->percentArray2(), QList<double>{});
    EXPECT_EQ(back->stoSettings6()->kPeriod, 33);
    EXPECT_EQ(back->rviSettings2()->offset, 3);
    EXPECT_TRUE(back->generalSettings()->showVerSubScale);
    EXPECT_EQ(back->priceAxisScaleSettings()->scaleType, 1);
    ASSERT_TRUE(back->lastTrendLineSelected());
    EXPECT_EQ(back->lastTrendLineSelected()->pStart, line->pStart);
    // An empty record is written as an empty value: it stays empty.
    EXPECT_EQ(back->displaySettings(), nullptr);
    // Every other record reads back through its own archive.
    const auto before = recordsOf(*s);
    // The two lists have the same order, so an index pairs each record with its restored one. The
    // display record is null on both sides and compares as two empty arrays.
    const auto after = recordsOf(*back);
    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ(archiveOf(before[i].second), archiveOf(after[i].second)) << before[i].first.toStdString();
}

// A damaged file (or one of another program) may hold any number: every
// indicator record read comes back within what the settings window allows,
// the nearer bound for a value outside, a line style outside 0 to 5 as 0,
// the default for a value that is not a number; values inside stay.
TEST_F(ChartSettingsRecord, IndicatorValuesOutsideTheirRangesComeBackInside)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const double int32Max = std::numeric_limits<qint32>::max(), int32Min = std::numeric_limits<qint32>::min();
    // Rows sit on and just beyond the limits: a period of 1 or 1000 stays, 0 becomes 1 and 1001
    // becomes 1000. The factors have ranges of their own, up to 100 for Bollinger, 1000 for the
    // envelope and 1 for the parabolic values. NaN has no nearer bound, so it gives the field's
    // default, 3.0 or 0.02 here. Line styles are choices and not amounts, so 9 becomes 0 and not
    // 5.
    const RangeCase cases[] = {
        {"Williams period", CVN_FIELD(willamSettings, mediumPeriod, qint32), int32Max, 1000},
        {"RSI period, slot 3", CVN_FIELD(rsiSettings3, shortPeriod, qint32), -5, 1},
        {"RCI period, slot 8", CVN_FIELD(rciSettings8, longPeriod, qint32), 0, 1},
        {"deviation period, slot 7", CVN_FIELD(rateSettings7, shortPeriod, qint32), int32Min, 1},
        {"ROC period at the top", CVN_FIELD(rocSettings2, shortPeriod, qint32), 1000, 1000},
        {"SMA period at the bottom", CVN_FIELD(smaSettings, longPeriod, qint32), 1, 1},
        {"EMA period", CVN_FIELD(emaSettings, mediumPeriod, qint32), 1001, 1000},
        {"HL 64-bit period", CVN_FIELD(hlSettings, periodHBand, qint64), double(qint64(1) << 40), 1000},
        {"HL negative period", CVN_FIELD(hlSettings, periodLBand, qint64), -double(qint64(1) << 62), 1},
        {"Bollinger period", CVN_FIELD(bollSettings, stdPeriod, qint32), int32Max, 1000},
        {"Bollinger factor", CVN_FIELD(bollSettings, PreAPeriod, double), 250, 100},
        {"Bollinger negative factor", CVN_FIELD(bollSettings, PreCPeriod, double), -1, 0},
        {"Bollinger factor not a number", CVN_FIELD(bollSettings, PreBPeriod, double), NaN, 3.0},
        {"envelope factor", CVN_FIELD(envSettings, PreAPeriod, double), 5000.5, 1000},
        {"envelope factor inside", CVN_FIELD(envSettings, PreBPeriod, double), 999.75, 999.75},
        {"parabolic maximum", CVN_FIELD(paraSettings, maxPeriod, double), 7, 1},
        {"parabolic start not a number", CVN_FIELD(paraSettings, initPeriod, double), NaN, 0.02},
        {"parabolic step", CVN_FIELD(paraSettings, accelerationPeriod, double), -0.5, 0},
        {"GMMA period", CVN_FIELD(gmmaSettings, long6Period, qint32), int32Min, 1},
        {"Ichimoku span period", CVN_FIELD(ichiSettings, precedind2ndLine, qint32), 1e6, 1000},
        {"span model period", CVN_FIELD(spanSettings, spanBPeriod, qint32), 9999, 1000},
        {"super Bollinger period", CVN_FIELD(sbollSettings, sbollTPPeriod, qint32), 0, 1},
        {"stochastics period, slot 4", CVN_FIELD(stoSettings4, sdPeriod, qint32), int32Max, 1000},
        {"psychological period", CVN_FIELD(psySettings, percentPCI, qint32), -3, 1},
        {"DMI distance, slot 2", CVN_FIELD(dmiSettings2, adxr, qint32), 5000, 1000},
        {"MACD signal, slot 5", CVN_FIELD(macdSettings5, signal, qint32), 0, 1},
        {"ultimate oscillator period", CVN_FIELD(uosiSettings, uosiValue3, qint32), 2000, 1000},
        {"RVI period, slot 6", CVN_FIELD(rviSettings6, offset, qint32), 0, 1},
        {"SMA line style", CVN_FIELD(smaSettings, shortLineType, qint32), 9, 0},
        {"DMI line style", CVN_FIELD(dmiSettings, adxrLineType, qint32), -2, 0},
        {"stochastics line style inside", CVN_FIELD(stoSettings, kLineType, qint32), 5, 5},
        {"parabolic line style", CVN_FIELD(paraSettings, sellLineType, qint32), 40, 0},
    };
    // One chart carries the whole table through a single archive. This works because no two rows
    // name the same field; a second row for a field would overwrite the first before it was
    // checked.
    auto s = ChartSettings::initDefautValueWithBlackBG();
    for (const RangeCase &c : cases)
        c.set(*s, c.stored);
    // The records themselves store what they are given.
    EXPECT_EQ(s->willamSettings()->mediumPeriod, std::numeric_limits<qint32>::max());
    // The limits take effect on this trip and not when a field is assigned, as the check before it
    // shows.
    const auto back = roundTrip(*s);
    ASSERT_TRUE(back);
    for (const RangeCase &c : cases)
        EXPECT_EQ(c.get(*back), c.read) << c.what;
    // Nothing else of a record changes.
    EXPECT_EQ(back->willamSettings()->shortPeriod, s->willamSettings()->shortPeriod);
    // Together with the line above, this shows that correcting one field leaves its neighbours in
    // the same record as they were.
    EXPECT_EQ(back->bollSettings()->showPreA, s->bollSettings()->showPreA);
}

// The design, display and price-axis records as a damaged settings file may
// hold them come back as the design window, the display switches and the
// scale dialog can show them.
TEST_F(ChartSettingsRecord, AppearanceValuesOutsideTheirRangesComeBackInside)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Amounts go to the nearer bound: a text size of 0 becomes 10, 400 becomes 22, and 20000 pips
    // become 9999. A code without a matching choice falls back to 0 instead, as scale type 5 and
    // line style 9 do.
    const RangeCase cases[] = {
        {"grid line style", CVN_FIELD(generalSettings, verCycleLineType3, qint32), 9, 0},
        {"grid line style inside", CVN_FIELD(generalSettings, horScaleLineType, qint32), 4, 4},
        {"rate line style", CVN_FIELD(primarySettings, lineRateType, qint32), -1, 0},
        {"order line style", CVN_FIELD(displaySettings, openOrderLineType, qint32), 40, 0},
        {"average price line style", CVN_FIELD(displaySettings, sellAverageContractPriceLineType, qint32), 6, 0},
        {"price axis text size", CVN_FIELD(detailSettings, priceAxisTextSize, qint32), 0, 10},
        {"time axis text size", CVN_FIELD(detailSettings, timeAxisTextSize, qint32), 400, 22},
        {"current rate text size inside", CVN_FIELD(detailSettings, currentRateTextSize, qint32), 13, 13},
        {"average label place", CVN_FIELD(displayDlgSettings, averagePriceDisplayPosition, qint32), 7, 1},
        {"average label left", CVN_FIELD(displayDlgSettings, averagePriceDisplayPosition, qint32), 0, 0},
        {"scale type", CVN_FIELD(priceAxisScaleSettings, scaleType, qint32), 5, 0},
        {"pips above", CVN_FIELD(priceAxisScaleSettings, upPip, qint32), 20000, 9999},
        {"pips below", CVN_FIELD(priceAxisScaleSettings, downPip, qint32), -4, 0},
        {"scale line spacing", CVN_FIELD(priceAxisScaleSettings, pipVal, qint32), 123456, 9999},
    };
    auto s = ChartSettings::initDefautValueWithBlackBG();
    // Each row makes its own trip, unlike in the indicator test, because the average label place
    // appears in two rows, first with 7 and then with 0. The values of earlier rows stay in the
    // chart while later ones are checked.
    for (const RangeCase &c : cases) {
        c.set(*s, c.stored);
        const auto back = roundTrip(*s);
        ASSERT_TRUE(back);
        EXPECT_EQ(c.get(*back), c.read) << c.what;
    }
    // A bound that is no number reads as not set.
    s->priceAxisScaleSettings()->maxVal = inf;
    // Infinity comes back as NaN, the mark for a bound that is not set. NaN is unequal to itself,
    // so the check needs isnan and could not use EXPECT_EQ.
    EXPECT_TRUE(std::isnan(roundTrip(*s)->priceAxisScaleSettings()->maxVal));

    // An older file's colour objects: an opacity the colour wells cannot hold
    // is raised to theirs, another kept.
    const ArchivedColor faint(QColor::fromRgbF(1, 0, 0, 0.05));
    // The pair lies on both sides of the lowest opacity of 0.3: 0.05 is raised to it and 0.5 is
    // kept.
    const ArchivedColor half(QColor::fromRgbF(0, 1, 0, 0.5));
    // The archive is written by hand, because a current record would not necessarily write its
    // colours as objects. The nested fixture gives the class name the reader is to find, and the
    // keys not written here count as missing.
    const auto older = readFixture<ChartSettings>([&](platform::KeyedArchiver &c) {
        const testsupport::FixtureRecord display(QStringLiteral("ChartSettingsDisplay"),
                                                 [&](platform::KeyedArchiver &d) {
                                                     d.encodeObject(&faint, "iconPositionColorKey");
                                                     d.encodeObject(&half, "lineOpenOrderColorKey");
                                                 });
        c.encodeObject(&display, "displaySettingKey");
    });
    ASSERT_TRUE(older && older->displaySettings());
    // QColor keeps its channels as integers, so an opacity such as 0.3 comes back only nearly the
    // same and the check allows a small difference.
    EXPECT_NEAR(older->displaySettings()->iconPositionColor->alphaF(), 0.3, 1e-3);
    EXPECT_NEAR(older->displaySettings()->lineOpenOrderColor->alphaF(), 0.5, 1e-3);
}

#undef CVN_FIELD

// Missing keys do not bring the default set back. Numbers read as 0 and flags as false, so the
// unit count is 0 and not 100. Whether a record is left null or freshly made depends on which one
// it is, and the loop works that out from the name.
TEST_F(ChartSettingsRecord, ArchiveWithoutKeys)
{
    const auto s = readFixture<ChartSettings>([](platform::KeyedArchiver &) {});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->unitCount, 0);
    EXPECT_EQ(s->unitStart, 0);
    EXPECT_EQ(s->marginRight, 0.0);
    EXPECT_FALSE(s->bid || s->ask || s->crosslineEnable);
    EXPECT_EQ(s->code(), std::nullopt);
    EXPECT_EQ(s->ashi(), std::nullopt);
    const QStringList empty = {"generalSettings",        "primarySettings",    "detailSettings",
                               "priceAxisScaleSettings", "displayDlgSettings", "trendLineToolDlgSettings",
                               "lastTrendLineSelected"};
    for (const auto &[name, record] : recordsOf(*s)) {
        // Slot 1 has no number, so a bare ending means slot 1. Names ending in Settings3 to
        // Settings8 match neither test.
        const bool slotOneOrTwo = name.endsWith(QLatin1String("Settings")) || name.endsWith(QLatin1String("Settings2"));
        const bool overlay =
            QStringList{"smaSettings",  "emaSettings",   "ichiSettings", "bollSettings", "gmmaSettings",
                        "spanSettings", "sbollSettings", "hlSettings",   "paraSettings", "envSettings"}
                .contains(name);
        // The pattern is tied to the start of the name and open at its end, so stoSettings and
        // stoSettings8 both match while displaySettings does not.
        const bool technical =
            name.contains(QRegularExpression("^(sto|rsi|rate|psy|dmi|rci|roc|macd|willam|uosi|heiken|rvi)Settings"));
        // For technical records, slots 1 and 2 stay null and later slots get a fresh record,
        // except that rvi gets one in each slot. So rsiSettings2 is null, while rsiSettings3 and
        // rviSettings are made. The overlays, the display record and the tool bar record are made
        // too.
        bool expectRecord;
        if (empty.contains(name))
            expectRecord = false;
        else if (technical)
            expectRecord = !slotOneOrTwo || name.startsWith(QLatin1String("rvi"));
        else
            expectRecord = overlay || name == QLatin1String("displaySettings")
                || name == QLatin1String("trendLineToolBarViewSettings");
        // The pointer is reduced to a flag, as only its presence matters in this loop.
        EXPECT_EQ(bool(record), expectRecord) << name.toStdString();
    }
    // Fresh records are made with their plain initialisers.
    EXPECT_EQ(archiveOf(s->smaSettings()), archiveOf(ChartSettingsSMA::init()));
    EXPECT_EQ(archiveOf(s->displaySettings()), archiveOf(ChartSettingsDisplay::init()));
}

TEST_F(ChartSettingsRecord, EmptyValuesUnderAKey)
{
    // The keys exist here but hold something other than a usable record, and the outcome depends
    // on the key. The same empty map leaves the display record null and yields a new SMA record.
    const auto s = readFixture<ChartSettings>([](platform::KeyedArchiver &c) {
        c.encodeVariant(QVariantMap(), "displaySettingKey");
        c.encodeVariant(QVariantMap(), "SMAKey");
        c.encodeString(QStringLiteral("not a record"), "generalKey");
        // An entry that is no number is dropped without rejecting the list. The others keep their
        // order and their duplicates, so three entries become two.
        c.encodeVariant(QVariantList{0.5, QStringLiteral("x"), 0.5}, "percentArrayKey");
    });
    EXPECT_EQ(s->displaySettings(), nullptr); // present but empty: stays empty
    EXPECT_NE(s->smaSettings(), nullptr);     // a fresh one
    EXPECT_EQ(s->generalSettings(), nullptr); // no record there
    EXPECT_EQ(s->percentArray(), (QList<double>{0.5, 0.5}));
}

TEST_F(ChartSettingsRecord, ReadingLoadsTheBlueTableOnlyWhenNoneIsLoaded)
{
    // The reset comes first so that the white table is the one in force, whatever was loaded
    // earlier.
    ColorDataBases::reset();
    ColorDataBases::loadColorDatabasesWithThemeName(QStringLiteral("white"));
    // A plain initialiser takes its colours from the loaded table, so this colour shows which
    // table is in force when a record is made.
    const auto whiteSma = ChartSettingsSMA::init()->shortColor;
    const auto s = readFixture<ChartSettings>([](platform::KeyedArchiver &) {});
    // The fresh SMA record was made during reading. Had reading loaded the blue table over the
    // white one, its colour would be the blue one.
    EXPECT_EQ(s->smaSettings()->shortColor, whiteSma);

    ColorDataBases::reset();
    ColorDataBases::installColorDatabases(std::nullopt);
    ColorDataBases::reset(); // nothing loaded since the reset
    const auto t = readFixture<ChartSettings>([](platform::KeyedArchiver &) {});
    // No test code loaded a table after the reset, so the one found here was loaded by reading.
    ASSERT_TRUE(ColorDataBases::getChartBaseSettingColorDatabase());
    // The blue theme is loaded only now, to compute the expected colour. Loading it before the
    // read would hide whether reading loads a table itself.
    useBlueTheme();
    EXPECT_EQ(t->smaSettings()->shortColor, ChartSettingsSMA::init()->shortColor);
}

// The changes are made on the copy and looked for in the original. A shared list or record would
// carry them over.
TEST_F(ChartSettingsRecord, CopiesAreDeep)
{
    auto s = ChartSettings::initDefautValueWithBlackBG();
    s->setPercentArray(QList<double>{0.6, 0.4});
    s->unitCount = 77;
    auto line = std::make_shared<TrendLine>();
    s->setLastTrendLineSelected(line);
    auto dialogState = std::make_shared<SettingTrendLineToolDlg>();
    s->setTrendLineToolDlgSettings(dialogState);

    const auto copy = s->copyWithZone();
    EXPECT_EQ(copy->unitCount, 77);
    EXPECT_EQ(copy->code(), s->code());
    // The list is taken out by value, extended and set again, giving the copy three entries while
    // the original must still have two.
    auto shares = *copy->percentArray();
    shares.append(0.1);
    copy->setPercentArray(shares);
    EXPECT_EQ(s->percentArray()->size(), 2);
    copy->primarySettings()->showUpFill = false;
    EXPECT_TRUE(s->primarySettings()->showUpFill);
    copy->stoSettings4()->kPeriod = 1;
    // This holds as long as the default period of slot 4 is not 1, the value just given to the
    // copy.
    EXPECT_NE(s->stoSettings4()->kPeriod, 1);
    EXPECT_NE(copy->lastTrendLineSelected(), line);
    // The state was set as a SettingTrendLineToolDlg, yet the copy has to report the class name of
    // SettingTrendLineToolBarView.
    EXPECT_EQ(copy->trendLineToolDlgSettings()->className(), SettingTrendLineToolBarView::staticClassName());
    const auto recordsBefore = recordsOf(*s);
    const auto recordsCopied = recordsOf(*copy);
    for (int i = 0; i < recordsBefore.size(); ++i) {
        // Null records are left out, because a null and its null copy would be equal pointers
        // without anything being shared.
        if (recordsBefore[i].second) {
            EXPECT_NE(recordsBefore[i].second, recordsCopied[i].second) << recordsBefore[i].first.toStdString();
        }
    }
    EXPECT_EQ(s->copy()->className(), QStringLiteral("ChartSettings"));
}

// --- summaries ---------------------------------------------------------------

QString t(const char *key)
{
    // Expected texts are built from looked-up words, so the tests follow the loaded language table
    // and do not depend on one language's wording.
    return localizedString(QString::fromLatin1(key));
}

// Adds one known currency pair to the store fixture, because the one-line summary begins with the
// pair's name.
class ChartSettingsSummaries : public ChartStoreTest
{
protected:
    void SetUp() override
    {
        // The base part is set up before the pair is added.
        ChartStoreTest::SetUp();
        // 2001 is the code both default sets carry, so a default chart resolves to USD/JPY. Code
        // 9999, used further down, is not added and yields no name.
        pairs.add(QStringLiteral("2001"), QStringLiteral("USD/JPY"), QStringLiteral("10000"), QStringLiteral("3"));
    }
    FakePairLookup pairs;
};

TEST_F(ChartSettingsSummaries, IntervalAndChartTypeTexts)
{
    auto s = ChartSettings::initDefautValueWithBlackBG();
    // The interval is a text holding minutes. 240 divided by 60 gives 4 hours, 1440 is one day,
    // 10080 is seven days and 43200 is thirty days. An unset interval means ticks, and a number
    // that is not offered, such as 2, gives no text.
    const struct
    {
        OptionalText ashi;
        QString text;
    } intervals[] = {
        {std::nullopt, QStringLiteral("Tick")},
        {QStringLiteral("5"), "5" + t("CINF_MIN")},
        {QStringLiteral("240"), "4" + t("CINF_HOUR")},
        {QStringLiteral("1440"), t("CINF_DAY")},
        {QStringLiteral("10080"), t("CINF_WEEK")},
        {QStringLiteral("43200"), t("CINF_MONTH")},
        {QStringLiteral("2"), QString()},
        {QStringLiteral(""), QString()},
    };
    for (const auto &i : intervals) {
        s->setAshi(i.ashi);
        // The fallback word only labels the failing case, since an unset interval has nothing to
        // print.
        EXPECT_EQ(s->getAshiText(), i.text) << i.ashi.value_or("none").toStdString();
    }

    // The bid flag picks the ending. Type 2 shows both prices and so takes no ending even though
    // the flag is false. Type 4 has no name, which leaves the ending alone.
    const struct
    {
        qint32 type;
        bool bid;
        QString text;
    } types[] = {
        {0, true, t("CINF_CANDLE") + "(BID)"}, {1, false, t("CINF_LINE") + "(ASK)"},
        {3, true, t("CINF_HIEKIN") + "(BID)"}, {2, false, QStringLiteral("BID&ASK")},
        {4, true, QStringLiteral("(BID)")},    {4, false, QStringLiteral("(ASK)")},
    };
    for (const auto &c : types) {
        s->priType = c.type;
        s->bid = c.bid;
        EXPECT_EQ(s->getChartTypeText(), c.text) << c.type;
    }
    s->unitCount = 80;
    EXPECT_EQ(s->getCountText(), "80" + t("CINF_ITEM_COUNT"));
}

TEST_F(ChartSettingsSummaries, OverlayAndTechnicalNames)
{
    auto s = ChartSettings::initDefautValueWithBlackBG();
    // The bit just above the ten overlays: it matches none of them, so the text is empty.
    s->stdType = 1024;
    EXPECT_EQ(s->getStdChartText(), QString());
    // 1023 is the sum of the ten lowest bits, which turns on each overlay. The joined text also
    // fixes the order in which they are listed.
    s->stdType = 1023;
    const QStringList all = {t("CSCD_SMA"),     t("CSCD_EMA"),  t("CSCD_Ichi"), t("CSCD_Boll"),  t("CSCD_Para"),
                             t("CSCD_Envelop"), t("CSCD_GMMA"), t("CSCD_Span"), t("CSCD_SBoll"), t("CSCD_HL")};
    EXPECT_EQ(s->getStdChartText(), all.join(", "));
    // Technical types are single codes and not flags: 129 is a name of its own and not 128
    // combined with 1.
    EXPECT_EQ(ChartSettings::getTechChartText(129), t("CSCD_RVI"));
    EXPECT_EQ(ChartSettings::getTechChartText(2048), t("CSCD_Hekein"));
    // 3 gives nothing although 1 and 128 have names, which again shows that codes are not split
    // into bits.
    for (const qint32 unknown : {0, 3, 130, 256})
        EXPECT_EQ(ChartSettings::getTechChartText(unknown), QString()) << unknown;
}

TEST_F(ChartSettingsSummaries, WholeSettingInOneLine)
{
    auto s = ChartSettings::initDefautValueWithBlackBG();
    // The untouched default set shows the order of the parts: pair, interval, chart type with its
    // price side, then the count of 100.
    EXPECT_EQ(s->chartSettingDetailsToString(),
              "USD/JPY, 5" + t("CINF_MIN") + ", " + t("CINF_CANDLE") + "(BID), 100" + t("CINF_ITEM_COUNT"));

    // 3 is the sum of the first two overlay flags, so SMA and EMA are listed. The technical names
    // follow in slot order: 128 in slot 1, 1 in slot 3, then 128 again in slot 6.
    s->stdType = 3;
    s->techType1 = 128;
    s->techType3 = 1;
    s->techType5 = 130; // no name: adds nothing
    s->techType6 = 128; // named twice
    EXPECT_EQ(s->chartSettingDetailsToString(),
              "USD/JPY, 5" + t("CINF_MIN") + ", " + t("CINF_CANDLE") + "(BID), 100" + t("CINF_ITEM_COUNT") + ", "
                  + t("CSCD_SMA") + ", " + t("CSCD_EMA") + ", " + t("CSCD_MACD") + ", " + t("CSCD_STO") + ", "
                  + t("CSCD_MACD"));

    // A pair or an interval without text leaves no separator behind.
    s->stdType = 0;
    // Slot 5 keeps its code 130, so the cases below also confirm that an unnamed type adds neither
    // text nor separator.
    s->techType1 = s->techType3 = s->techType6 = 0;
    const QString rest = t("CINF_CANDLE") + "(BID), 100" + t("CINF_ITEM_COUNT");
    struct Case
    {
        const char *code;
        const char *ashi;
        QString expected;
    };
    // The rows leave out both leading parts, then the pair alone, then the interval alone. With
    // code 9999 and interval 5 the line starts directly with the interval.
    for (const Case &c : {Case{"9999", "2", rest}, Case{"9999", "5", "5" + t("CINF_MIN") + ", " + rest},
                          Case{"2001", "2", "USD/JPY, " + rest}}) {
        // Names the code and interval in a failure message, as the three rows share one check.
        SCOPED_TRACE(std::string(c.code) + " " + c.ashi);
        s->setCode(QString::fromLatin1(c.code));
        s->setAshi(QString::fromLatin1(c.ashi));
        EXPECT_EQ(s->chartSettingDetailsToString(), c.expected);
    }
}

} // namespace
