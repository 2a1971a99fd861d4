/*
 * Creates, copies and archives the pip row of one currency pair. Only the text of each stepper is
 * stored, and decoding feeds it back through setValue on a fresh stepper. The copy constructor
 * likewise fills new steppers from values instead of copying the stepper objects.
 */
#include "core/settings/PipOrderSettingTableData.h"

namespace {
const QString kClosePipLimit = QStringLiteral("closePipLimitKey");
const QString kClosePipStoploss = QStringLiteral("closePipStoplossKey");
const QString kClosePipTrail = QStringLiteral("closePipTrailKey");
const QString kCurrencyCode = QStringLiteral("pipCurrencyCodeKey");
const QString kCurrencyText = QStringLiteral("pipCurrencyTextKey");
} // namespace

PipOrderSettingTableData::PipOrderSettingTableData(const PipOrderSettingTableData &other)
    : platform::ArchivedObject(other), currencyCode(other.currencyCode), currencyText(other.currencyText)
{
    // The two whole-number steppers are carried over by their number and the trail by its text.
    // Any other state of the source steppers stays behind.
    closePipLimit.setValueNum(other.closePipLimit.valueNum);
    closePipStoploss.setValueNum(other.closePipStoploss.valueNum);
    closePipTrail.setValue(other.closePipTrail.value);
}

std::shared_ptr<PipOrderSettingTableData> PipOrderSettingTableData::initWithDefault()
{
    return initDefaultValueWithMarKetConditon(QString(), QString());
}

std::shared_ptr<PipOrderSettingTableData> PipOrderSettingTableData::initDefaultValueWithMarKetConditon(
    const OptionalText &symbolCode, const OptionalText &symbolText)
{
    auto row = std::make_shared<PipOrderSettingTableData>();
    // The start values enter through setValue, the same path that decoding uses, so both kinds of
    // row are filled alike.
    row->closePipLimit.setValue(QStringLiteral("500"));
    row->closePipStoploss.setValue(QStringLiteral("500"));
    row->closePipTrail.setValue(QString());
    row->currencyCode = symbolCode;
    row->currencyText = symbolText;
    return row;
}

void PipOrderSettingTableData::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeString(currencyCode, kCurrencyCode);
    coder.encodeString(currencyText, kCurrencyText);
    coder.encodeString(closePipLimit.value, kClosePipLimit);
    coder.encodeString(closePipStoploss.value, kClosePipStoploss);
    coder.encodeString(closePipTrail.value, kClosePipTrail);
}

void PipOrderSettingTableData::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    currencyCode = coder.decodeStringForKey(kCurrencyCode);
    currencyText = coder.decodeStringForKey(kCurrencyText);
    // Replaced by a new stepper before the text is set, so decoding into a used row starts without
    // the earlier stepper's state.
    closePipLimit = {};
    closePipLimit.setValue(coder.decodeStringForKey(kClosePipLimit));
    closePipStoploss = {};
    closePipStoploss.setValue(coder.decodeStringForKey(kClosePipStoploss));
    closePipTrail = {};
    closePipTrail.setValue(coder.decodeStringForKey(kClosePipTrail));
}
