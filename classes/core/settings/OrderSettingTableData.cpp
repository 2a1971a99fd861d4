/*
 * Builds, copies and archives one pair's row of order defaults. Fresh rows are filled in one
 * factory, and the archive holds just the texts of the steppers, so decoding rebuilds each stepper
 * from its text. Copying takes a different path from decoding: whole-number steppers go through
 * their number and the trail stepper through its text.
 */
#include "core/settings/OrderSettingTableData.h"

namespace {
// Encoding and decoding share these keys. Changing a text here makes decoding miss the field in
// archives already written.
const QString kCurrencyCode = QStringLiteral("currencyCodeKey");
const QString kCurrencyText = QStringLiteral("currencyTextKey");
const QString kLotNum = QStringLiteral("lotNumKey");
const QString kTrailMargin = QStringLiteral("trailMarginKey");
const QString kAllowedSlip = QStringLiteral("allowedSlipKey");
const QString kAllowableSpread = QStringLiteral("allowableSpreadKey");
const QString kLimitMargin = QStringLiteral("limitMarginKey");
const QString kStoplossMargin = QStringLiteral("stoplossMarginKey");
const QString kCloseLimitMargin = QStringLiteral("closeLimitMarginKey");
const QString kCloseStoplossMargin = QStringLiteral("closeStoplossMarginKey");

// Passing the number on lets the new stepper form its own text. A blank allowableSpread therefore
// reads "0" in a copied row.
WholeNumberStepperValue fromNumber(const WholeNumberStepperValue &source)
{
    WholeNumberStepperValue v;
    v.setValueNum(source.valueNum);
    return v;
}

// The trail width is handed over as text, so a blank trail is not forced through a number.
TrailStepperValue fromText(const TrailStepperValue &source)
{
    TrailStepperValue v;
    v.setValue(source.value);
    return v;
}

WholeNumberStepperValue wholeFrom(const OptionalText &text)
{
    WholeNumberStepperValue v;
    v.setValue(text);
    return v;
}

// Returns a new stepper by value, so decoding replaces whatever the field held before.
TrailStepperValue trailFrom(const OptionalText &text)
{
    TrailStepperValue v;
    v.setValue(text);
    return v;
}
} // namespace

OrderSettingTableData::OrderSettingTableData(const OrderSettingTableData &other)
    : platform::ArchivedObject(other),
      currencyCode(other.currencyCode),
      currencyText(other.currencyText),
      lotNum(fromNumber(other.lotNum)),
      trailMargin(fromText(other.trailMargin)),
      allowedSlip(fromNumber(other.allowedSlip)),
      allowableSpread(fromNumber(other.allowableSpread)),
      limitMargin(fromNumber(other.limitMargin)),
      stoplossMargin(fromNumber(other.stoplossMargin)),
      closeLimitMargin(fromNumber(other.closeLimitMargin)),
      closeStoplossMargin(fromNumber(other.closeStoplossMargin))
{
}

// Both texts are present but empty, which is different from an absent code.
std::shared_ptr<OrderSettingTableData> OrderSettingTableData::initWithDefault()
{
    return initDefaultValueWithMarKetConditon(QString(), QString());
}

std::shared_ptr<OrderSettingTableData> OrderSettingTableData::initDefaultValueWithMarKetConditon(
    const OptionalText &symbolCode, const OptionalText &symbolText)
{
    // The trail and the spread start blank, meaning no width is filled in, while the lot, slip and
    // four margins start with numbers. Blank is given as an empty text, not as "0".
    auto row = std::make_shared<OrderSettingTableData>();
    row->currencyCode = symbolCode;
    row->currencyText = symbolText;
    row->lotNum.setValue(QStringLiteral("1"));
    row->trailMargin.setValue(QString());
    row->allowedSlip.setValue(QStringLiteral("50"));
    row->allowableSpread.setValue(QString());
    row->limitMargin.setValue(QStringLiteral("500"));
    row->stoplossMargin.setValue(QStringLiteral("500"));
    row->closeLimitMargin.setValue(QStringLiteral("500"));
    row->closeStoplossMargin.setValue(QStringLiteral("500"));
    return row;
}

// The number of a whole-number stepper is not written, since setValue is given the text again on
// decoding.
void OrderSettingTableData::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeString(currencyCode, kCurrencyCode);
    coder.encodeString(currencyText, kCurrencyText);
    coder.encodeString(lotNum.value, kLotNum);
    coder.encodeString(trailMargin.value, kTrailMargin);
    coder.encodeString(allowedSlip.value, kAllowedSlip);
    coder.encodeString(allowableSpread.value, kAllowableSpread);
    coder.encodeString(limitMargin.value, kLimitMargin);
    coder.encodeString(stoplossMargin.value, kStoplossMargin);
    coder.encodeString(closeLimitMargin.value, kCloseLimitMargin);
    coder.encodeString(closeStoplossMargin.value, kCloseStoplossMargin);
}

void OrderSettingTableData::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    currencyCode = coder.decodeStringForKey(kCurrencyCode);
    currencyText = coder.decodeStringForKey(kCurrencyText);
    lotNum = wholeFrom(coder.decodeStringForKey(kLotNum));
    trailMargin = trailFrom(coder.decodeStringForKey(kTrailMargin));
    allowedSlip = wholeFrom(coder.decodeStringForKey(kAllowedSlip));
    // An archive without this key gives an empty text, the same start as a fresh row from the
    // factory, instead of an absent one.
    allowableSpread = wholeFrom(coder.containsValueForKey(kAllowableSpread)
                                    ? coder.decodeStringForKey(kAllowableSpread)
                                    : OptionalText(QString()));
    limitMargin = wholeFrom(coder.decodeStringForKey(kLimitMargin));
    stoplossMargin = wholeFrom(coder.decodeStringForKey(kStoplossMargin));
    closeLimitMargin = wholeFrom(coder.decodeStringForKey(kCloseLimitMargin));
    closeStoplossMargin = wholeFrom(coder.decodeStringForKey(kCloseStoplossMargin));
}
