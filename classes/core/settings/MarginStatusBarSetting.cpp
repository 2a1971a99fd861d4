/*
 * Holds the margin status bar's figures as two lists of label keys, hidden and shown, along with
 * the period flag. The defaults put six figures on show and fifteen in the hidden list. Reading
 * restores both lists first and then adds figures an older archive does not know.
 */
#include "core/settings/MarginStatusBarSetting.h"

namespace {
const QString kIsCalendarBase = QStringLiteral("MarginSetting.isCalendarBase");
const QString kDataNonDisplay = QStringLiteral("DATA_NON_DISPLAY_KEY");
const QString kDataDisplay = QStringLiteral("DATA_DISPLAY_KEY");

// Named because the defaults and the check on reading must use the same text for these two.
const QString kValuationLoss = QStringLiteral("MW_valuationLossLabel");
const QString kEntryExecQty = QStringLiteral("HSC_entryExecQtyTitle");
} // namespace

std::shared_ptr<MarginStatusBarSetting> MarginStatusBarSetting::initWithDefault()
{
    auto s = std::make_shared<MarginStatusBarSetting>();
    s->isCalendarBase = true;
    s->dataNonDisplay = {
        QStringLiteral("MW_orderableAmountLabel"), QStringLiteral("MW_transferableAmountLabel"),
        QStringLiteral("MW_transferRequestAmountLabel"), QStringLiteral("MW_positionProfitLossLabel"),
        QStringLiteral("MW_unrealizedSwapLabel"), QStringLiteral("MW_alertBaseAmountLabel"),
        QStringLiteral("MW_lossCutBaseAmountLabel"), QStringLiteral("MW_leverageLabel"),
        kValuationLoss, kEntryExecQty,
        QStringLiteral("HSC_settlementTotalAmountTitle"), QStringLiteral("HSC_pipProfitLossTitle_Pure"),
        QStringLiteral("HSC_swapProfitLossTitle_Pure"), QStringLiteral("HSC_totalProfitOnDayTitle_Pure"),
        QStringLiteral("HSC_totalSettlementProfitTitle_Pure"),
    };
    // Six entries, which fills the bar up to kMaxShown.
    s->dataDisplay = {
        QStringLiteral("MW_depositMarginLabel"), QStringLiteral("MW_effectiveMarginLabel"),
        QStringLiteral("MW_minMarginRequireLabel"), QStringLiteral("MW_orderMarginLabel"),
        QStringLiteral("MW_profitLossLabel"), QStringLiteral("MW_effectiveRateLabel"),
    };
    return s;
}

void MarginStatusBarSetting::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeBool(isCalendarBase, kIsCalendarBase);
    coder.encodeStringArray(dataNonDisplay, kDataNonDisplay);
    coder.encodeStringArray(dataDisplay, kDataDisplay);
}

void MarginStatusBarSetting::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    dataNonDisplay = coder.decodeStringArrayForKey(kDataNonDisplay);
    dataDisplay = coder.decodeStringArrayForKey(kDataDisplay);
    // Looks in both lists, because the user may have moved a figure to the shown one; checking the
    // hidden list alone would add it a second time. Both lists must therefore be read before this
    // runs.
    const auto inEither = [this](const QString &key) {
        return dataNonDisplay.contains(key) || dataDisplay.contains(key);
    };
    if (!inEither(kValuationLoss)) dataNonDisplay.append(kValuationLoss);
    // This one key stands for a group of six: if it is in neither list, all six are appended to
    // the hidden list, and if it is found, the other five are taken to be there too. An archive
    // that has it is left as it is, so repeated saving and reading adds no duplicates.
    if (!inEither(kEntryExecQty)) {
        dataNonDisplay << kEntryExecQty << QStringLiteral("HSC_settlementTotalAmountTitle")
                       << QStringLiteral("HSC_pipProfitLossTitle_Pure") << QStringLiteral("HSC_swapProfitLossTitle_Pure")
                       << QStringLiteral("HSC_totalSettlementProfitTitle_Pure")
                       << QStringLiteral("HSC_totalProfitOnDayTitle_Pure");
    }
    isCalendarBase = coder.decodeBoolForKey(kIsCalendarBase);
}
