// The order-dialog record: its 65 archive keys, the round trip, older
// archives, and the opening parameters of a reopened window.
#include <gtest/gtest.h>
#include <QSet>
#include "core/OpenOrderParam.h"
#include "core/settings/OrderParamSetting.h"
#include "platform/PropertyList.h"
#include "support/ArchiveFixture.h"

using namespace testsupport;

namespace {

// The keys of the stored format, as the settings files hold them.
const QStringList kKeys = {
    "sOrderTypeViewCtrl", "sDialogType", "sOrderMethod", "sOrderType", "sCurrencyPair", "sCurrencyPairLinkType",
    "sCrossOrder", "sLotNumber", "sAllowSlip", "sAllowableSpread", "sShowAllowableSpread",
    "sShowBidAskStopLossExecCond", "sWindowScale", "sBoldTextStyle", "sAggregationTarget", "sSellBuy1",
    "sSellBuy2", "sSellBuy3", "sPipLimit", "sPipStoploss", "sPipTrail", "sRadioType", "sRadioType2", "sRate1",
    "sRateDiff1", "sRate2", "sRateDiff2", "sRate3", "sRateTrail", "sRateTrail2", "sCheckCbCloseDlg",
    "sCheckPipLimit", "sCheckPipStoplossTrail", "sCheckPipStoploss", "sCheckPipTrail", "sCheckPipBidAskStoploss",
    "sExecuteCondition1", "sExecuteCondition2", "sExecuteCondition3", "sOrderExpireType", "sOrderExpireDate",
    "sOrderExpireHour", "sOrderExpireMinute", "sRepeatInterval", "sRepeatEndDate", "sCheckRemainDialog",
    "sCheckRemainDialogStreaming", "sCheckShowConfirm", "sCheckShowDotenButton", "sCheckShowDotenConfirmScreen",
    "sWindowLevel", "sIsSDI", "sIsActivatePriceVisible", "sWindowFrame", "sCloseDlgStatus", "sHorizontalMenu",
    "sIsSaveCurrentActivatePriceVC", "sIsCbEnableActivatePrice", "sActivatePriceStr", "sActivatePriceDouble",
    "sRadioRateTagDone", "sRateStrDONE", "sRateDiffStrDONE", "sRadioRateTagOCO", "sExeConditionOCO2",
};

// Every field away from its zero value and from its default.
std::shared_ptr<OrderParamSetting> everyFieldSet()
{
    // A field left at its default would let a lost key pass unnoticed, so a new field needs a
    // telling value here too.
    auto s = std::make_shared<OrderParamSetting>();
    s->orderTypeViewCtrl = OrderParamSetting::initWithDefaultValue(); // any record stands in
    s->dialogType = 7;
    s->orderMethod = 3;
    // The integer type is spelled out because the value sits in a variant, as do the entries of
    // horizontalMenu below.
    s->orderType = QVariant(qint64(12));
    s->currencyPair = QStringLiteral("EUR/JPY");
    s->currencyPairLinkType = 2;
    s->crossOrder = 2;
    // The grouping comma shows that the lot number is kept as text and not turned into a number.
    s->lotNumber = QStringLiteral("1,200");
    s->allowSlip = QStringLiteral("5");
    s->allowableSpread = QStringLiteral("1.5");
    s->showAllowableSpread = true;
    s->showBidAskStopLossExecCond = true;
    // 1.25 is exact in single precision, so it survives storing unchanged. The round-trip test
    // replaces it with a value that does not.
    s->windowScale = 1.25;
    s->boldTextStyle = true;
    s->aggregationTarget = 1;
    s->sellBuy1 = 2;
    s->sellBuy2 = 1;
    s->sellBuy3 = 2;
    s->pipLimit = QStringLiteral("30");
    s->pipStoploss = QStringLiteral("20");
    s->pipTrail = QStringLiteral("0.5");
    s->radioRateType = 11;
    s->radioRateType2 = 10;
    s->rate1 = QStringLiteral("150.125");
    s->rateDiff1 = QStringLiteral("12");
    s->rate2 = QStringLiteral("149.5");
    s->rateDiff2 = QStringLiteral("13");
    s->rate3 = QStringLiteral("148");
    s->rateTrail = QStringLiteral("0.4");
    s->rateTrail2 = QStringLiteral("0.6");
    s->checkCbCloseDlg = true;
    s->checkPipLimit = true;
    s->checkPipStoplossTrail = true;
    s->checkPipStoploss = true;
    s->checkPipTrail = true;
    s->checkPipBidAskStoploss = true;
    s->executeCondition1 = 2;
    s->executeCondition2 = 3;
    s->executeCondition3 = 9;
    s->orderExpireType = 8;
    // Hour, minute and second all differ from zero, so a date stored without its time would be
    // noticed.
    s->orderExpireDate = QDateTime(QDate(2027, 3, 4), QTime(5, 6, 7));
    s->orderExpireHour = QStringLiteral("9");
    s->orderExpireMinute = QStringLiteral("5");
    s->repeatInterval = QStringLiteral("60");
    s->repeatEndDate = QDateTime(QDate(2027, 4, 5), QTime(6, 7, 8));
    s->checkRemainDialog = true;
    s->checkRemainDialogStreaming = true;
    s->checkShowConfirm = true;
    s->checkShowDotenButton = true;
    s->checkShowDotenConfirmScreen = true;
    s->windowLevel = 7;
    s->isSDI = true;
    s->isActivatePriceVisible = true;
    // The fractions .5 and .25 would be lost if the frame were stored in whole numbers.
    s->windowFrame = QRectF(10.5, 20, 300, 400.25);
    // An archive without this key reads as 1, so 2 proves that the stored value was used. The
    // values 11 for the two rate tags and 9 for exeConditionOCO2 differ from their fallbacks, 10
    // and 3, in the same way.
    s->closeDlgStatus = 2;
    s->horizontalMenu = QVariantList{qint64(1), qint64(3)};
    s->isSaveCurrentActivatePriceVC = true;
    s->isCbEnableActivatePrice = true;
    s->activatePriceStr = QStringLiteral("151.000");
    s->activatePriceDouble = 151.0;
    s->radioRateTagDONE = 11;
    s->rateStrDONE = QStringLiteral("152.5");
    s->rateDiffStrDONE = QStringLiteral("40");
    s->radioRateTagOCO = 11;
    s->exeConditionOCO2 = 9;
    return s;
}

// Archives the record and returns the entries of the "$top" dictionary, where its keys lie
// directly. Comparing two such maps compares the stored form of two records.
QVariantMap storedKeys(const OrderParamSetting &record)
{
    const auto root = platform::PropertyList::read(platform::KeyedArchiver::archivedDataWithRootObject(record));
    // EXPECT does not end the function, so the next line still has to cope with a failed read; it
    // then returns an empty map.
    EXPECT_TRUE(root.has_value());
    QVariantMap top = root ? root->toMap().value(QStringLiteral("$top")).toMap() : QVariantMap();
    // The class entry belongs to the archive and is not a field; left in, it would count as a
    // sixty-sixth key.
    top.remove(QStringLiteral("$class"));
    return top;
}

} // namespace

TEST(OrderParamSettingTest, WritesExactlyTheSixtyFiveKeysOfTheFormat)
{
    ASSERT_EQ(kKeys.size(), 65);
    const QVariantMap stored = storedKeys(*everyFieldSet());
    // Compared as sets, so the order of writing is free, but a missing key and an extra key both
    // fail.
    EXPECT_EQ(QSet<QString>(stored.keyBegin(), stored.keyEnd()), QSet<QString>(kKeys.begin(), kKeys.end()));
}

TEST(OrderParamSettingTest, RoundTripKeepsEveryField)
{
    const auto original = everyFieldSet();
    original->windowScale = 1.1; // not exact in single precision
    const auto back = roundTrip(*original);
    ASSERT_TRUE(back);
    // windowScale comes back rounded to single precision; every other field as written.
    EXPECT_DOUBLE_EQ(back->windowScale, double(1.1f));
    // Takes away the one expected difference, so that the whole-record comparison can demand
    // equality everywhere else.
    back->windowScale = original->windowScale;
    EXPECT_EQ(storedKeys(*back), storedKeys(*original));
    // The map comparison alone would miss a field that the encoder writes wrongly in both records,
    // so some fields are also checked directly.
    EXPECT_EQ(back->orderMethod, 3);
    EXPECT_EQ(back->radioRateTagDONE, 11);
    EXPECT_EQ(back->horizontalMenu, (QVariantList{qint64(1), qint64(3)}));
    EXPECT_EQ(back->orderExpireDate, QDateTime(QDate(2027, 3, 4), QTime(5, 6, 7)));
    EXPECT_EQ(back->windowFrame, QRectF(10.5, 20, 300, 400.25));
    // The kind reported to the window registry is the stored dialogType, 7 in this record.
    EXPECT_EQ(back->orderDialogType(), 7);

    // A copy shares what it copies and keeps every value.
    const auto copy = std::dynamic_pointer_cast<OrderParamSetting>(original->copy());
    ASSERT_TRUE(copy);
    EXPECT_EQ(storedKeys(*copy), storedKeys(*original));
}

TEST(OrderParamSettingTest, AnOlderArchiveTakesTheDefaultsOfTheNewerKeys)
{
    // Only the keys read unconditionally, as an archive of an older version holds them.
    const auto old = readFixture<OrderParamSetting>([](platform::KeyedArchiver &c) {
        // Five keys are written and the other sixty are missing, which leaves each of those to its
        // fallback.
        c.encodeInt32(0, QStringLiteral("sDialogType"));
        c.encodeInt32(0, QStringLiteral("sOrderMethod"));
        c.encodeString(QStringLiteral("USD/JPY"), QStringLiteral("sCurrencyPair"));
        c.encodeString(QStringLiteral("3"), QStringLiteral("sLotNumber"));
        c.encodeInt32(1, QStringLiteral("sSellBuy1"));
    });
    ASSERT_TRUE(old);
    EXPECT_EQ(old->currencyPair, QStringLiteral("USD/JPY"));
    // A newer text key falls back to an empty text, whereas allowSlip below, which is read without
    // a fallback, has no value at all.
    EXPECT_EQ(old->allowableSpread, QStringLiteral(""));
    EXPECT_FALSE(old->showAllowableSpread);
    EXPECT_FALSE(old->isActivatePriceVisible);
    EXPECT_EQ(old->closeDlgStatus, 1);
    EXPECT_EQ(old->radioRateTagDONE, 10);
    EXPECT_EQ(old->radioRateTagOCO, 10);
    EXPECT_EQ(old->exeConditionOCO2, 3);
    EXPECT_EQ(old->currencyPairLinkType, 0);
    EXPECT_EQ(old->aggregationTarget, 0);
    // The fallback matters here: a plain zero for a missing number would give a window of scale 0.
    EXPECT_DOUBLE_EQ(old->windowScale, 1.0);
    EXPECT_EQ(old->activatePriceStr, QStringLiteral(""));
    EXPECT_DOUBLE_EQ(old->activatePriceDouble, 0);
    // The keys read always give their zero values when missing.
    EXPECT_FALSE(old->allowSlip.has_value());
    EXPECT_FALSE(old->orderExpireDate.has_value());
    // A missing key gives 0, not the -1 that initWithDefaultValue sets, so the two kinds of fresh
    // record are not interchangeable.
    EXPECT_EQ(old->executeCondition1, 0);
    EXPECT_EQ(old->windowFrame, QRectF());
}

TEST(OrderParamSettingTest, DefaultsAndTheOpeningParametersOfAReopenedWindow)
{
    const auto d = OrderParamSetting::initWithDefaultValue();
    EXPECT_EQ(d->orderMethod, -1);
    EXPECT_EQ(d->executeCondition1, -1);
    EXPECT_EQ(d->radioRateType, -1);
    EXPECT_EQ(d->currencyPair, QStringLiteral(""));
    // Having no value is distinct from the empty text that currencyPair gets.
    EXPECT_FALSE(d->rate3.has_value());
    // Only presence is checked for the two dates. A record read from an archive without them has
    // none.
    EXPECT_TRUE(d->orderExpireDate.has_value());
    EXPECT_TRUE(d->repeatEndDate.has_value());
    EXPECT_EQ(d->closeDlgStatus, 1);

    // A record whose side was never set opens on the buy side.
    auto s = OrderParamSetting::initWithDefaultValue();
    // The numbers 2, 7 and 3 all differ, so a value copied into the wrong parameter is caught.
    s->orderMethod = 2;
    s->lotNumber = QStringLiteral("7");
    s->executeCondition1 = 3;
    s->currencyPair = QStringLiteral("GBP/JPY");
    OpenOrderParam p = OpenOrderParam::initWithParamSetting(*s);
    EXPECT_EQ(p.orderBuySell, 1);
    // The parameter called orderType is filled from the record's orderMethod, not from its
    // orderType field.
    EXPECT_EQ(p.orderType, 2);
    EXPECT_EQ(p.orderLotNumber, QStringLiteral("7"));
    EXPECT_EQ(p.orderCondition, 3);
    EXPECT_EQ(p.currencyPair, QStringLiteral("GBP/JPY"));
    EXPECT_DOUBLE_EQ(p.rateIndicate, 0);
    s->sellBuy1 = 2;
    // A side that was set passes through unchanged; the buy side, 1, stands in only when sellBuy1
    // was left at its default.
    EXPECT_EQ(OpenOrderParam::initWithParamSetting(*s).orderBuySell, 2);
}
