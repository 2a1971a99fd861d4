// Sound, stored-pair and order-preference records.
#include <gtest/gtest.h>
#include "core/settings/AlertSetting.h"
#include "core/settings/DeleteTrendlineSetting.h"
#include "core/settings/ForegroundSetting.h"
#include "core/settings/LotNumberSetting.h"
#include "core/settings/MarginStatusBarSetting.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/OrderInitialSettings.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettingTableData.h"
#include "core/settings/PipOrderSettingTableData.h"
#include "core/settings/QuickOrderSetting.h"
#include "core/settings/RateSetting.h"
#include "core/settings/SoundSetting.h"
#include "core/settings/TrendlineSetting.h"
#include "support/ArchiveFixture.h"

using namespace testsupport;
using platform::KeyedArchiver;

namespace {

// The type shares no base class with the real record and is local to this file, so the functions
// that take it can rely only on its member names. Keep those names as the settings code reads
// them.
struct PairRecord   // the fields of the service's pair record that a stored pair takes over
{
    OptionalText symbolCode = QStringLiteral("3");
    OptionalText symbolText = QStringLiteral("EUR/JPY");
    qint32 symbolSequence = 4;
    OptionalText lotAmount = QStringLiteral("10000");
    OptionalText orderMaxLot = QStringLiteral("100");
    OptionalText positionMaxLot = QStringLiteral("1000");
    OptionalText sellMargin = QStringLiteral("40000");
    OptionalText buyMargin = QStringLiteral("41000");
    // Has a value so that the later checks for an empty MarketCondition::marginRate show the field
    // being left out, not just an empty source.
    OptionalText marginRate = QStringLiteral("0.04");
    OptionalText decimalEffectiveDigit = QStringLiteral("3");
    OptionalText decimalEffectiveDigitBasicPips = QStringLiteral("2");
    OptionalText priceQuotation = QStringLiteral("1");
    OptionalText yenEvaluationSymbolCode = QStringLiteral("3");
};

} // namespace

TEST(SoundSetting, RoundTripKeepsEveryFieldButThePlayerState)
{
    // The values set below differ from what a missing key would give, such as volume 80 against
    // the fallback 50 and isRepeat false against true, so a field that is not stored fails its
    // check.
    auto s = SoundSetting::initWithDefault();
    s->isDealMute = true;
    s->dealValue = 70;
    s->alertValue = 20;
    s->dealSoundPath = QStringLiteral("/tmp/deal.wav");
    s->alertSoundPath = QStringLiteral("/tmp/alert.wav");
    s->dealSoundPlayType = 5;
    s->alertSoundPlayType = 2;
    s->percent = 0.25;
    // Set to Playing because Stopped is also what a missing key gives; only from Playing does the
    // check after the round trip show that the state is dropped.
    s->soundState = SoundSetting::Playing;
    s->volume = 80;
    s->isRepeat = false;
    s->isOnTemporaryInPlayBtn = true;
    s->isOffTemporaryInPauseBtn = true;

    const auto r = roundTrip(*s);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isDealMute);
    // Left at its default while isDealMute was switched on, so a mix-up of the two mute keys would
    // show up here.
    EXPECT_FALSE(r->isAlertMute);
    EXPECT_EQ(r->dealValue, 70);
    EXPECT_EQ(r->alertValue, 20);
    EXPECT_EQ(r->dealSoundPath, s->dealSoundPath);
    EXPECT_EQ(r->alertSoundPath, s->alertSoundPath);
    EXPECT_EQ(r->dealSoundPlayType, 5);
    EXPECT_EQ(r->alertSoundPlayType, 2);
    // 0.25 is an exact binary fraction, so storing it cannot bring in a rounding difference.
    EXPECT_DOUBLE_EQ(r->percent, 0.25);
    EXPECT_EQ(r->soundState, SoundSetting::Stopped);   // never comes back playing
    EXPECT_EQ(r->volume, 80);
    EXPECT_FALSE(r->isRepeat);
    EXPECT_TRUE(r->isOnTemporaryInPlayBtn);
    EXPECT_TRUE(r->isOffTemporaryInPauseBtn);
}

TEST(SoundSetting, OlderArchivesReadTheirFallbacks)
{
    // Only one key is written, so every other field goes down the path for a missing key.
    const auto r = readFixture<SoundSetting>([](KeyedArchiver &a) { a.encodeBool(true, "SOUND_IS_ALERT_MUTE"); });
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isAlertMute);
    EXPECT_EQ(r->soundState, 0);
    // Volume and repeat have fallbacks of their own, 50 and true, while the two levels and percent
    // below read as plain zero.
    EXPECT_EQ(r->volume, 50);
    EXPECT_TRUE(r->isRepeat);
    EXPECT_FALSE(r->isOnTemporaryInPlayBtn);
    EXPECT_FALSE(r->isOffTemporaryInPauseBtn);
    // This is not the default of a new record: a fresh instance starts dealValue at 50, but an
    // archive without the key gives 0.
    EXPECT_EQ(r->dealValue, 0);
    EXPECT_EQ(r->alertValue, 0);
    EXPECT_DOUBLE_EQ(r->percent, 0.0);
    EXPECT_FALSE(r->dealSoundPath.has_value());

    // Present keys of the wrong type read as zero values, not as the fallbacks.
    const auto w = readFixture<SoundSetting>([](KeyedArchiver &a) {
        a.encodeString(QStringLiteral("loud"), "SOUND_VOLUME");
        // An integer 1 is not accepted as a true flag: isRepeat then reads false, although leaving
        // the key out altogether would give true.
        a.encodeInt32(1, "SOUND_IS_REPEAT");
        a.encodeBool(true, "SOUND_DEAL_PATH");
    });
    ASSERT_TRUE(w);
    EXPECT_EQ(w->volume, 0);
    EXPECT_FALSE(w->isRepeat);
    EXPECT_FALSE(w->dealSoundPath.has_value());
}

TEST(SoundSetting, SoundNamesAndSharedInstance)
{
    // An empty optional stands for a type that has no sound name, which is a different result from
    // an empty text.
    struct Case { qint32 type; OptionalText deal; OptionalText alert; };
    // Only type 0 gives the deal and alert sounds different names; types 1 and 3 share one name
    // for both. Numbers outside the table, negative ones included, give no name instead of falling
    // back to type 0.
    const Case cases[] = {
        {0, QStringLiteral("contract"), QStringLiteral("alert")},
        {1, QStringLiteral("zou01"), QStringLiteral("zou01")},
        {3, QStringLiteral("se03-a"), QStringLiteral("se03-a")},
        {4, std::nullopt, std::nullopt},
        {5, std::nullopt, std::nullopt},
        {-1, std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SoundSetting::dealSoundFileNameWithType(c.type), c.deal) << c.type;
        EXPECT_EQ(SoundSetting::alertSoundFileNameWithType(c.type), c.alert) << c.type;
    }

    // The write goes through one call and is read through a second, which holds only if both
    // return the same shared object.
    SoundSetting::getSoundSetting()->dealValue = 10;
    EXPECT_EQ(SoundSetting::getSoundSetting()->dealValue, 10);
    // Drops the shared object, so the next getSoundSetting() builds a new one: dealValue goes from
    // the 10 set above back to the default 50.
    SoundSetting::reset();
    const auto fresh = SoundSetting::getSoundSetting();
    EXPECT_EQ(fresh->dealValue, 50);
    EXPECT_EQ(fresh->soundState, SoundSetting::Stopped);
    EXPECT_TRUE(fresh->isRepeat);
    // The shared object would outlive this test, so it is dropped again and a later test in the
    // same process starts from the defaults.
    SoundSetting::reset();
}

TEST(MarketCondition, StoredPairKeepsItsFieldsAndNoPlaceSurvives)
{
    const PairRecord dto;
    const auto mc = MarketCondition::initWithMarketConditionDto(dto);
    EXPECT_TRUE(mc->enable);
    EXPECT_EQ(mc->sortIndex, MarketCondition::kNoPlace);
    // The source record carries "0.04", yet the stored pair starts without a margin rate.
    EXPECT_FALSE(mc->marginRate.has_value());

    // The casts give the braced list a single element type, without which the loop does not
    // compile. kNoPlace has to come back as itself, place 0 has to survive as a real place, and
    // 0x7fffffff is the largest signed 32-bit number.
    for (quint64 index : {MarketCondition::kNoPlace, quint64(0), quint64(7), quint64(0x7fffffff)}) {
        mc->sortIndex = index;
        const auto r = roundTrip(*mc);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->sortIndex, index);
        EXPECT_EQ(r->symbolCode, dto.symbolCode);
        EXPECT_EQ(r->symbolText, dto.symbolText);
        EXPECT_EQ(r->symbolSequence, 4);
        EXPECT_EQ(r->lotAmount, dto.lotAmount);
        EXPECT_EQ(r->orderMaxLot, dto.orderMaxLot);
        EXPECT_EQ(r->positionMaxLot, dto.positionMaxLot);
        EXPECT_EQ(r->sellMargin, dto.sellMargin);
        EXPECT_EQ(r->buyMargin, dto.buyMargin);
        EXPECT_EQ(r->decimalEffectiveDigit, dto.decimalEffectiveDigit);
        EXPECT_EQ(r->decimalEffectiveDigitBasicPips, dto.decimalEffectiveDigitBasicPips);
        EXPECT_EQ(r->priceQuotation, dto.priceQuotation);
        EXPECT_EQ(r->yenEvaluationSymbolCode, dto.yenEvaluationSymbolCode);
        EXPECT_TRUE(r->enable);
        EXPECT_FALSE(r->marginRate.has_value());
    }

    // Gives the source a rate first, so that the empty field in the copy shows that copyValues()
    // leaves it out.
    mc->marginRate = QStringLiteral("0.05");
    const auto copy = mc->copyValues();
    EXPECT_FALSE(copy->marginRate.has_value());
    // Changing the copy must not reach the original, whose enable flag is checked next.
    copy->enable = false;
    EXPECT_TRUE(mc->enable);

    // Ordered by sequence, not by the user's place.
    MarketCondition a, b;
    // The two orders are set against each other: by sequence a (2) comes after b (1), while by
    // place a (0) would come before b (5). A positive a.compare(b) can therefore only come from
    // the sequence.
    a.symbolSequence = 2; a.sortIndex = 0;
    b.symbolSequence = 1; b.sortIndex = 5;
    EXPECT_GT(a.compare(b), 0);
    EXPECT_LT(b.compare(a), 0);
}

TEST(OrderPreferences, InitialAndOperationSettingsRoundTrip)
{
    auto init = OrderInitialSettings::initWithDefault();
    init->crossOrder = 1; init->expiration = 8; init->openExeType = 11; init->closeExeType = 100;
    init->ifDoneOCOCrossOrder = 2; init->pipcrossOrder = 1; init->openMethod = 3; init->closeMethod = 2;
    const auto ri = roundTrip(*init);
    ASSERT_TRUE(ri);
    // Tuples compare all eight numbers in one assertion. The fields on the left must stay in the
    // same order as the numbers on the right.
    EXPECT_EQ(std::tuple(ri->crossOrder, ri->expiration, ri->openExeType, ri->closeExeType, ri->ifDoneOCOCrossOrder,
                         ri->pipcrossOrder, ri->openMethod, ri->closeMethod),
              std::tuple(1, 8, 11, 100, 2, 1, 3, 2));

    OrderOperationSettings op;   // every switch set, every number changed
    op.orderDlg = op.orderDlgStreaming = op.confirmScreen = op.confirmAllClose = op.confirmScreenStreaming = true;
    op.dealAcceptance = op.dealAcceptancePackageOrder = op.oneClick = op.oneClickDotenOrder = op.positionLock = true;
    op.allowableSpread = op.notDisplayAllowableSpreadAlert = op.notDisplayRepeatDesignatedAlert = true;
    op.notDisplayOver8ChartWarning = op.bidAskStopLoss = op.swapPointTransfer = true;
    // Each number differs from the default checked at the end of this test (1, 1, 1 and 0), so
    // falling back to a default cannot pass for a stored value.
    op.singleClose = 2; op.closeSeq = 4; op.closeOption = 2; op.linkSetting = 2;
    const auto ro = roundTrip(op);
    ASSERT_TRUE(ro);
    for (bool v : {ro->orderDlg, ro->orderDlgStreaming, ro->confirmScreen, ro->confirmAllClose,
                   ro->confirmScreenStreaming, ro->dealAcceptance, ro->dealAcceptancePackageOrder, ro->oneClick,
                   ro->oneClickDotenOrder, ro->positionLock, ro->allowableSpread, ro->notDisplayAllowableSpreadAlert,
                   ro->notDisplayRepeatDesignatedAlert, ro->notDisplayOver8ChartWarning, ro->bidAskStopLoss,
                   ro->swapPointTransfer})
        EXPECT_TRUE(v);
    EXPECT_EQ(std::tuple(ro->singleClose, ro->closeSeq, ro->closeOption, ro->linkSetting), std::tuple(2, 4, 2, 2));

    const auto d = OrderOperationSettings::initWithDefault();
    EXPECT_TRUE(d->confirmScreen && d->confirmAllClose && d->dealAcceptance);
    EXPECT_FALSE(d->confirmScreenStreaming || d->oneClick || d->positionLock);
    EXPECT_EQ(std::tuple(d->singleClose, d->closeSeq, d->closeOption, d->linkSetting), std::tuple(1, 1, 1, 0));
}

// Both settings are read by the same rule: the integer key is used if present, otherwise the older
// flag is translated, YES to 1 and NO to 2, and with neither key the result is 1.
TEST(OrderPreferences, SettlementSequenceAndOptionFallBackToTheOlderKeys)
{
    struct Case {
        const char *name;
        // An empty optional means that the key is not written at all, which differs from writing 0
        // or NO.
        std::optional<qint32> current;
        std::optional<bool> older;
        qint32 expected;
    };
    // In the "current wins" row the older flag alone would give 1, so the expected 3 shows that
    // the integer key was the one used.
    const Case cases[] = {
        {"older NO", std::nullopt, false, 2},
        {"older YES", std::nullopt, true, 1},
        {"current wins", 3, true, 3},
        {"neither", std::nullopt, std::nullopt, 1},
    };
    for (const auto &c : cases) {
        const auto r = readFixture<OrderOperationSettings>([&c](KeyedArchiver &a) {
            if (c.current) { a.encodeInt32(*c.current, "closeSeqKey"); a.encodeInt32(*c.current, "closeOptionKey"); }
            if (c.older) {
                a.encodeBool(*c.older, "isFIFOCloseSeqKey");
                a.encodeBool(*c.older, "isNoResponseCloseOptionKey");
            }
        });
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(r->closeSeq, c.expected) << c.name;
        // The 3 comes back for the option as well, so reading passes the stored number on without
        // limiting it to the codes that have a text.
        EXPECT_EQ(r->closeOption, c.expected) << c.name;
    }

    // Written before the later switches existed: those read NO or 0, the rest as stored.
    const auto old = readFixture<OrderOperationSettings>([](KeyedArchiver &a) {
        a.encodeBool(true, "confirmScreenKey");
        a.encodeBool(true, "oneClickKey");
        a.encodeInt32(2, "singleCloseKey");
    });
    ASSERT_TRUE(old);
    EXPECT_TRUE(old->confirmScreen);
    EXPECT_TRUE(old->oneClick);
    EXPECT_EQ(old->singleClose, 2);
    EXPECT_FALSE(old->positionLock);
    EXPECT_FALSE(old->swapPointTransfer);
    EXPECT_EQ(old->linkSetting, 0);
    // A new record has this switch on, so the false here shows that a missing key does not bring
    // back the default.
    EXPECT_FALSE(old->dealAcceptance);   // read unconditionally: absent is NO

    const auto noOpen = readFixture<OrderInitialSettings>([](KeyedArchiver &a) { a.encodeInt32(2, "crossOrderKey"); });
    ASSERT_TRUE(noOpen);
    EXPECT_EQ(noOpen->openExeType, 0);
    EXPECT_EQ(noOpen->openMethod, 0);
    EXPECT_EQ(noOpen->crossOrder, 2);
}

TEST(OrderPreferences, PerPairRows)
{
    const PairRecord pair;
    auto row = OrderSettingTableData::initDefaultValueWithMarKetConditon(pair);
    EXPECT_EQ(row->currencyCode, pair.symbolCode);
    EXPECT_EQ(row->currencyText, pair.symbolText);
    EXPECT_EQ(row->lotNum.value, QStringLiteral("1"));
    // A stepper holds its content twice, as text in value and as a number in valueNum; the checks
    // in this test use whichever form matters.
    EXPECT_EQ(row->allowedSlip.valueNum, 50);
    EXPECT_EQ(row->limitMargin.value, QStringLiteral("500"));
    // Qt treats a null and an empty QString as equal, so this comparison accepts either.
    EXPECT_EQ(row->allowableSpread.value, QString());
    // A second row made from the same pair shows that rows do not share their steppers: setting
    // its lot number to 3 leaves the first at 1.
    auto second = OrderSettingTableData::initDefaultValueWithMarKetConditon(pair);
    second->lotNum.setValue(QStringLiteral("3"));
    EXPECT_EQ(row->lotNum.value, QStringLiteral("1"));

    // A lot number of -1 does not survive to the other side of the archive: it ends as empty text
    // with the number 0. The trail margin follows another rule and keeps its fraction, 1.5 as text
    // and as number.
    row->lotNum.setValue(QStringLiteral("-1"));
    row->trailMargin.setValue(QStringLiteral("1.5"));
    row->closeStoplossMargin.setValue(QStringLiteral("250"));
    auto r = roundTrip(*row);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->lotNum.value, QString());
    EXPECT_EQ(r->lotNum.valueNum, 0);
    EXPECT_EQ(r->trailMargin.value, QStringLiteral("1.5"));
    EXPECT_DOUBLE_EQ(r->trailMargin.valueNum, 1.5);
    EXPECT_EQ(r->closeStoplossMargin.valueNum, 250);
    EXPECT_EQ(r->currencyText, pair.symbolText);

    // Written before the allowable spread existed.
    const auto old = readFixture<OrderSettingTableData>([](KeyedArchiver &a) {
        a.encodeString(QStringLiteral("1"), "currencyCodeKey");
        a.encodeString(QStringLiteral("7"), "lotNumKey");
    });
    ASSERT_TRUE(old);
    EXPECT_EQ(old->allowableSpread.value, QString());
    EXPECT_EQ(old->lotNum.valueNum, 7);
    EXPECT_EQ(old->currencyCode, QStringLiteral("1"));

    // Copies set whole-number steppers from the numbers: empty becomes "0".
    const auto copy = std::dynamic_pointer_cast<OrderSettingTableData>(second->copy());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->allowableSpread.value, QStringLiteral("0"));
    EXPECT_EQ(copy->lotNum.value, QStringLiteral("3"));
    // The trail margin takes fractions and is not rebuilt from its number, so its empty text stays
    // empty where the allowable spread turned into "0".
    EXPECT_EQ(copy->trailMargin.value, QString());
    EXPECT_EQ(copy->currencyText, pair.symbolText);
    copy->lotNum.setValue(QStringLiteral("9"));
    EXPECT_EQ(second->lotNum.value, QStringLiteral("3"));

    auto pip = PipOrderSettingTableData::initDefaultValueWithMarKetConditon(pair);
    pip->closePipLimit.setValue(QStringLiteral("30"));
    pip->closePipTrail.setValue(QStringLiteral("0.5"));
    const auto rp = roundTrip(*pip);
    ASSERT_TRUE(rp);
    EXPECT_EQ(rp->closePipLimit.value, QStringLiteral("30"));
    // Never set in this test, so the 500 is the row's own default carried through the archive
    // beside the two changed values.
    EXPECT_EQ(rp->closePipStoploss.value, QStringLiteral("500"));
    EXPECT_EQ(rp->closePipTrail.value, QStringLiteral("0.5"));
    EXPECT_EQ(rp->currencyCode, pair.symbolCode);
    EXPECT_EQ(rp->currencyText, pair.symbolText);
}

TEST(OrderPreferences, LotPresets)
{
    auto lots = LotNumberSetting::initWithDefault();
    EXPECT_EQ(lots->lotNumberArray, (QStringList{"1", "5", "10", "50", "100", "500"}));
    // Replaces the whole list: the six presets are gone afterwards, not extended by the two new
    // ones.
    lots->updateLotNumberArrayWithArray({"1", "2"});
    EXPECT_EQ(lots->lotNumberArray, (QStringList{"1", "2"}));
    const auto copy = std::dynamic_pointer_cast<LotNumberSetting>(lots->copy());
    // Appending to the copy must leave the source at two entries, so the copy needs a list that is
    // independent of it.
    copy->lotNumberArray.append("3");
    EXPECT_EQ(lots->lotNumberArray.size(), 2);
    EXPECT_EQ(roundTrip(*lots)->lotNumberArray, (QStringList{"1", "2"}));
    // An empty list is accepted as it is and does not bring the presets back. The same holds below
    // for an archive without the key.
    lots->updateLotNumberArrayWithArray({});
    EXPECT_TRUE(lots->lotNumberArray.isEmpty());

    const auto none = readFixture<LotNumberSetting>([](KeyedArchiver &) {});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->lotNumberArray.isEmpty());
}

TEST(OrderPreferences, QuickOrderSettingReadsAllOrNothing)
{
    auto q = QuickOrderSetting::initWithDefault();
// CVN_QUICK_ORDER_BOOLS calls the macro it is given once per switch, with the field and its
// default. Storing the opposite of each default makes a switch that falls back to its default
// fail, and a switch added to the list is covered here without further edits.
#define CVN_FLIP(field, def) q->field = !(def);
    CVN_QUICK_ORDER_BOOLS(CVN_FLIP)
#undef CVN_FLIP
    q->cbDefaultOrderScreen = 2;
    q->allCloseOrderMethod = 1;
    const auto r = roundTrip(*q);
    ASSERT_TRUE(r);
// #field turns the member name into text, so a failure inside the expansion names the switch
// concerned.
#define CVN_SAME(field, def) EXPECT_EQ(r->field, !(def)) << #field;
    CVN_QUICK_ORDER_BOOLS(CVN_SAME)
#undef CVN_SAME
    EXPECT_EQ(r->cbDefaultOrderScreen, 2);
    EXPECT_EQ(r->allCloseOrderMethod, 1);

    // cbCommonItemKey decides how the whole record is read. With it present, the other values come
    // from the archive, and those that are missing read as false or 0, not as their defaults.
    const auto withCommon = readFixture<QuickOrderSetting>([](KeyedArchiver &a) { a.encodeBool(true, "cbCommonItemKey"); });
    ASSERT_TRUE(withCommon);
    EXPECT_TRUE(withCommon->cbCommonItem);
    EXPECT_FALSE(withCommon->cbShowDotenConfirmScreen);
    EXPECT_FALSE(withCommon->cbHorizontalItem1);
    EXPECT_EQ(withCommon->cbDefaultOrderScreen, 0);

    // Another key is present but cbCommonItemKey is not, so every switch in the list gets its
    // default and the default screen is 1, where the case above gave 0.
    const auto without = readFixture<QuickOrderSetting>([](KeyedArchiver &a) { a.encodeBool(true, "cbLargeItemKey"); });
    ASSERT_TRUE(without);
    const auto d = QuickOrderSetting::initWithDefault();
#define CVN_DEFAULT(field, def) EXPECT_EQ(without->field, def) << #field;
    CVN_QUICK_ORDER_BOOLS(CVN_DEFAULT)
#undef CVN_DEFAULT
    EXPECT_EQ(without->cbDefaultOrderScreen, 1);

    struct Case { qint32 stored; QuickOrderSetting::DefaultScreen screen; };
    // The stored numbers 0, 1 and 2 map to the large, standard and horizontal screens. The unknown
    // number 5 gives the large screen, not the standard one that an archive without
    // cbCommonItemKey leads to.
    for (const Case c : {Case{0, QuickOrderSetting::LargeScreen}, Case{1, QuickOrderSetting::StandardScreen},
                         Case{2, QuickOrderSetting::HorizontalScreen}, Case{5, QuickOrderSetting::LargeScreen}}) {
        QuickOrderSetting s;
        s.cbDefaultOrderScreen = c.stored;
        EXPECT_EQ(s.defaultScreen(), c.screen) << c.stored;
    }
}

TEST(OrderPreferences, MarginStatusBarAddsNewerFiguresOnce)
{
    const auto d = MarginStatusBarSetting::initWithDefault();
    EXPECT_TRUE(d->isCalendarBase);
    EXPECT_EQ(d->dataDisplay.size(), 6);
    EXPECT_EQ(d->dataNonDisplay.size(), 15);
    const auto rd = roundTrip(*d);
    ASSERT_TRUE(rd);
    EXPECT_EQ(rd->dataDisplay, d->dataDisplay);
    EXPECT_EQ(rd->dataNonDisplay, d->dataNonDisplay);
    EXPECT_TRUE(rd->isCalendarBase);

    const QStringList shown = {"MW_depositMarginLabel", "MW_profitLossLabel"};
    const QStringList hidden = {"MW_leverageLabel"};
    const auto old = readFixture<MarginStatusBarSetting>([&](KeyedArchiver &a) {
        a.encodeStringArray(shown, "DATA_DISPLAY_KEY");
        a.encodeStringArray(hidden, "DATA_NON_DISPLAY_KEY");
    });
    ASSERT_TRUE(old);
    // The stored hidden entry stays first and seven names that were in neither list follow it,
    // making eight. Order counts, because the lists are compared element by element.
    const QStringList expectedHidden = {"MW_leverageLabel", "MW_valuationLossLabel", "HSC_entryExecQtyTitle",
                                        "HSC_settlementTotalAmountTitle", "HSC_pipProfitLossTitle_Pure",
                                        "HSC_swapProfitLossTitle_Pure", "HSC_totalSettlementProfitTitle_Pure",
                                        "HSC_totalProfitOnDayTitle_Pure"};
    EXPECT_EQ(old->dataNonDisplay, expectedHidden);
    EXPECT_EQ(old->dataDisplay, shown);
    EXPECT_FALSE(old->isCalendarBase);   // absent: trading-day base
    // Storing the extended record and reading it again must leave the hidden list at eight names;
    // adding without looking for existing names would repeat seven of them.
    const auto again = roundTrip(*old);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->dataNonDisplay, expectedHidden);

    // The valuation loss is already shown, so it must not be added to the hidden list too. Five of
    // the HSC_ names are in neither list and still are not added: finding HSC_entryExecQtyTitle is
    // enough here to leave that group alone.
    const auto shownValuation = readFixture<MarginStatusBarSetting>([](KeyedArchiver &a) {
        a.encodeStringArray({"MW_valuationLossLabel"}, "DATA_DISPLAY_KEY");
        a.encodeStringArray({"HSC_entryExecQtyTitle"}, "DATA_NON_DISPLAY_KEY");
    });
    ASSERT_TRUE(shownValuation);
    EXPECT_EQ(shownValuation->dataNonDisplay, QStringList{"HSC_entryExecQtyTitle"});

    auto copy = std::dynamic_pointer_cast<MarginStatusBarSetting>(d->copy());
    copy->dataDisplay.removeFirst();
    EXPECT_EQ(d->dataDisplay.size(), 6);
}

TEST(OrderPreferences, SmallRecordsReadZeroWhenKeysAreMissing)
{
    EXPECT_EQ(readFixture<RateSetting>([](KeyedArchiver &) {})->orderMethod, 0);
    // A missing key gives 0, whereas a new record starts with method 2, as checked further down.
    EXPECT_EQ(readFixture<AlertSetting>([](KeyedArchiver &) {})->alertMethod, 0);
    const auto fg = readFixture<ForegroundSetting>([](KeyedArchiver &) {});
    EXPECT_FALSE(fg->orderScreen);
    // The exception to the test's name: without its key the delete method reads 3, not 0.
    EXPECT_EQ(readFixture<DeleteTrendlineSetting>([](KeyedArchiver &) {})->deleteMethod, 3);

    auto rate = RateSetting::initWithDefault();
    EXPECT_EQ(rate->orderMethod, RateSetting::NewOrderWindow);
    // stopLossPip stays off between two switches that are on, so a mix-up with either neighbour
    // changes the tuple compared below.
    rate->orderMethod = 3; rate->limitPip = true; rate->trailPip = true;
    const auto rr = roundTrip(*rate);
    EXPECT_EQ(std::tuple(rr->orderMethod, rr->limitPip, rr->stopLossPip, rr->trailPip), std::tuple(3, true, false, true));
    auto alert = AlertSetting::initWithDefault();
    EXPECT_EQ(alert->alertMethod, 2);
    alert->alertMethod = 1;
    EXPECT_EQ(roundTrip(*alert)->alertMethod, 1);
    auto fore = ForegroundSetting::initWithDefault();
    EXPECT_TRUE(fore->orderScreen);
    // Both flags are set against what they would otherwise be read as or start with: orderScreen
    // is on in a new record, and otherScreen has to come back on.
    fore->orderScreen = false; fore->otherScreen = true;
    const auto rf = roundTrip(*fore);
    EXPECT_FALSE(rf->orderScreen);
    EXPECT_TRUE(rf->otherScreen);
    auto del = DeleteTrendlineSetting::initWithDefault();
    del->deleteMethod = 1;
    EXPECT_EQ(roundTrip(*del)->deleteMethod, 1);
}

TEST(OrderPreferences, TrendlineDefaultsAndFallbacks)
{
    auto t = TrendlineSetting::initWithDefault();
    // On in a new record but off when an older archive lacks the key, as checked below. Default
    // and fallback are therefore separate values in the field lists and must not be merged.
    EXPECT_TRUE(t->showFiboFanLevel38_2);
// The field lists pass three arguments: the member, its default and its fallback for a missing
// key. The macros here ignore the fallback, since a round trip writes every key.
#define CVN_FLIP(field, def, fallback) t->field = !(def);
// Adding 7 moves each number away from its own default, so a default of 1 is stored as 8 and a
// lost key cannot go unnoticed.
#define CVN_BUMP(field, def, fallback) t->field = (def) + 7;
    CVN_TRENDLINE_BOOLS(CVN_FLIP)
    CVN_TRENDLINE_INTS(CVN_BUMP)
#undef CVN_FLIP
#undef CVN_BUMP
    const auto r = roundTrip(*t);
    ASSERT_TRUE(r);
#define CVN_SAME_BOOL(field, def, fallback) EXPECT_EQ(r->field, !(def)) << #field;
#define CVN_SAME_INT(field, def, fallback) EXPECT_EQ(r->field, (def) + 7) << #field;
    CVN_TRENDLINE_BOOLS(CVN_SAME_BOOL)
    CVN_TRENDLINE_INTS(CVN_SAME_INT)
#undef CVN_SAME_BOOL
#undef CVN_SAME_INT

    // Written before the fan existed: the fan has the default set on, 38.2 % off.
    const auto old = readFixture<TrendlineSetting>([](KeyedArchiver &a) {
        a.encodeBool(false, "showFiboExpanLevelDefaultKey");
        a.encodeInt32(2, "horizontalPriceAxisKey");
    });
    ASSERT_TRUE(old);
    // The expansion's default set is stored as off, yet the fan's reads on: a missing fan key
    // takes its own fallback and does not follow the expansion.
    EXPECT_TRUE(old->showFiboFanLevelDefault);
    EXPECT_FALSE(old->showFiboFanLevel38_2);
    EXPECT_TRUE(old->showFiboFanLevel50_0);
    EXPECT_TRUE(old->showFiboFanLevel61_8);
    EXPECT_EQ(old->fiboFanLevelDisplay, 1);
    EXPECT_FALSE(old->showFiboExpanLevelDefault);
    EXPECT_EQ(old->horizontalPriceAxis, 2);
    // Number fields without a key have fallbacks of their own too, 3 here and 1 for the line style
    // below, not a common zero.
    EXPECT_EQ(old->verticalTimeAxis, 3);
    EXPECT_EQ(old->startExtendLineStyle, 1);

    // The reverse case: the stored false for the fan must win over its fallback of true, while the
    // expansion and retracement sets, whose keys are missing, read as on.
    const auto fanOff = readFixture<TrendlineSetting>([](KeyedArchiver &a) { a.encodeBool(false, "showFiboFanLevelDefaultKey"); });
    ASSERT_TRUE(fanOff);
    EXPECT_FALSE(fanOff->showFiboFanLevelDefault);
    EXPECT_TRUE(fanOff->showFiboExpanLevelDefault);
    EXPECT_TRUE(fanOff->showFiboRetraceLevelDefault);
}

TEST(OrderPreferences, CopiesAreIndependentAndKeepTheirClass)
{
    const QList<platform::ObjectPtr> records = {
        OrderInitialSettings::initWithDefault(), OrderOperationSettings::initWithDefault(),
        QuickOrderSetting::initWithDefault(),    RateSetting::initWithDefault(),
        AlertSetting::initWithDefault(),         MarginStatusBarSetting::initWithDefault(),
        ForegroundSetting::initWithDefault(),    TrendlineSetting::initWithDefault(),
        DeleteTrendlineSetting::initWithDefault(), LotNumberSetting::initWithDefault(),
        SoundSetting::initWithDefault(),
    };
    // Everything runs through the base pointer, so copy() must be overridden in each class. The
    // class name check catches a copy that comes back as another type.
    for (const auto &record : records) {
        const auto copy = record->copy();
        ASSERT_TRUE(copy);
        EXPECT_NE(copy.get(), record.get());
        EXPECT_EQ(copy->className(), record->className());
        // The call names no expected class, so the unarchiver has to find the type from the data
        // alone. A record class it cannot rebuild gives null here.
        const auto stored = platform::KeyedUnarchiver::unarchiveObjectWithData(
            KeyedArchiver::archivedDataWithRootObject(*record));
        ASSERT_TRUE(stored) << record->className().toStdString();
        EXPECT_EQ(stored->className(), record->className());
    }
    auto op = OrderOperationSettings::initWithDefault();
    auto opCopy = std::dynamic_pointer_cast<OrderOperationSettings>(op->copy());
    opCopy->confirmScreen = false;
    EXPECT_TRUE(op->confirmScreen);
}
