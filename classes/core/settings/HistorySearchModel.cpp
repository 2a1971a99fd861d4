/*
 * Writes a history search condition to a keyed archive and restores it from there, field by field.
 * Writing and reading share one set of key constants, so each field finds its value by name and
 * not by position. Titles, codes and dates are stored side by side; neither method derives one
 * from another or checks that they agree.
 */
#include "core/settings/HistorySearchModel.h"

namespace {
// These texts are the stored format: changing one leaves the value in existing archives under a
// key that is no longer read. A new field needs a key here plus a line in both methods below, or
// it is lost on saving.
const QString kSearchingHistory = QStringLiteral("HSM_searchingHistory");
const QString kDuration = QStringLiteral("HSM_duration");
const QString kCurrencyPair = QStringLiteral("HSM_currencyPair");
const QString kDealingType = QStringLiteral("HSM_dealingType");
const QString kSellBuyType = QStringLiteral("HSM_sellBuyType");
const QString kRecepTransferType = QStringLiteral("HSM_recepTransferType");
const QString kSubject = QStringLiteral("HSM_subject");
const QString kFromDate = QStringLiteral("HSM_fromDate");
const QString kFromTime = QStringLiteral("HSM_fromTime");
const QString kToDate = QStringLiteral("HSM_toDate");
const QString kToTime = QStringLiteral("HSM_toTime");
const QString kStrTimeFrom = QStringLiteral("HSM_strTimeFrom");
const QString kStrTimeTo1 = QStringLiteral("HSM_strTimeTo1");
const QString kDealingTypeEnum = QStringLiteral("HSM_dealingTypeEnum");
const QString kCurrencyPairEnum = QStringLiteral("HSM_currencyPairEnum");
const QString kSellBuyTypeEnum = QStringLiteral("HSM_sellBuyTypeEnum");
const QString kRecepTransferTypeEnum = QStringLiteral("HSM_recepTransferTypeEnum");
const QString kSubjectEnum = QStringLiteral("HSM_subjectEnum");
const QString kDurationEnum = QStringLiteral("HSM_durationEnum");
} // namespace

void HistorySearchModel::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeString(searchingHistory, kSearchingHistory);
    coder.encodeString(duration, kDuration);
    coder.encodeString(currencyPair, kCurrencyPair);
    coder.encodeString(dealingType, kDealingType);
    coder.encodeString(sellBuyType, kSellBuyType);
    coder.encodeString(recepTransferType, kRecepTransferType);
    coder.encodeString(subject, kSubject);
    // Date and time of each end of the period are separate optional date-times, stored under four
    // keys and not merged into one moment.
    coder.encodeDate(fromDate, kFromDate);
    coder.encodeDate(fromTime, kFromTime);
    coder.encodeDate(toDate, kToDate);
    coder.encodeDate(toTime, kToTime);
    coder.encodeString(strTimeFrom, kStrTimeFrom);
    coder.encodeString(strTimeTo1, kStrTimeTo1);
    // The codes are stored as texts beside their titles, so "-1" for all comes back as the same
    // text, without a number conversion.
    coder.encodeString(dealingTypeEnum, kDealingTypeEnum);
    coder.encodeString(currencyPairEnum, kCurrencyPairEnum);
    coder.encodeString(sellBuyTypeEnum, kSellBuyTypeEnum);
    coder.encodeString(recepTransferTypeEnum, kRecepTransferTypeEnum);
    coder.encodeString(subjectEnum, kSubjectEnum);
    coder.encodeString(durationEnum, kDurationEnum);
}

void HistorySearchModel::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    // Each field is assigned, so reading into a model already in use replaces its whole condition
    // and leaves nothing of the former search.
    searchingHistory = coder.decodeStringForKey(kSearchingHistory);
    duration = coder.decodeStringForKey(kDuration);
    currencyPair = coder.decodeStringForKey(kCurrencyPair);
    dealingType = coder.decodeStringForKey(kDealingType);
    sellBuyType = coder.decodeStringForKey(kSellBuyType);
    recepTransferType = coder.decodeStringForKey(kRecepTransferType);
    subject = coder.decodeStringForKey(kSubject);
    fromDate = coder.decodeDateForKey(kFromDate);
    fromTime = coder.decodeDateForKey(kFromTime);
    toDate = coder.decodeDateForKey(kToDate);
    toTime = coder.decodeDateForKey(kToTime);
    strTimeFrom = coder.decodeStringForKey(kStrTimeFrom);
    strTimeTo1 = coder.decodeStringForKey(kStrTimeTo1);
    dealingTypeEnum = coder.decodeStringForKey(kDealingTypeEnum);
    currencyPairEnum = coder.decodeStringForKey(kCurrencyPairEnum);
    sellBuyTypeEnum = coder.decodeStringForKey(kSellBuyTypeEnum);
    recepTransferTypeEnum = coder.decodeStringForKey(kRecepTransferTypeEnum);
    subjectEnum = coder.decodeStringForKey(kSubjectEnum);
    durationEnum = coder.decodeStringForKey(kDurationEnum);
}
