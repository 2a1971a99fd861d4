/*
 * Copies a currency-pair entry and moves it through the keyed archive. Most fields are optional
 * texts stored as they are, so amounts and margins pass through without number conversion. The
 * place in the user's order is the exception: it is a 64-bit value in memory and a 32-bit one in
 * the archive. The margin rate takes no part in copying or storing.
 */
#include "core/settings/MarketCondition.h"

namespace {
const QString kSymbolCode = QStringLiteral("mc_symbolCodeKey");
const QString kLotAmount = QStringLiteral("mc_lotAmountKey");
const QString kOrderMaxLot = QStringLiteral("mc_orderMaxLotKey");
const QString kPositionMaxLot = QStringLiteral("mc_positionMaxLotKey");
const QString kSellMargin = QStringLiteral("mc_sellMarginKey");
const QString kBuyMargin = QStringLiteral("mc_buyMarginKey");
const QString kDecimalDigit = QStringLiteral("mc_decimalEffectiveDigitKey");
const QString kDecimalDigitBasicPips = QStringLiteral("mc_decimalEffectiveDigitBasicPipsKey");
const QString kPriceQuotation = QStringLiteral("mc_priceQuotationKey");
const QString kYenEvaluationSymbolCode = QStringLiteral("mc_yenEvaluationSymbolCodeKey");
const QString kSymbolText = QStringLiteral("mc_symbolTextKey");
const QString kEnable = QStringLiteral("mc_enableKey");
const QString kSortIndex = QStringLiteral("mc_sortIndexKey");
const QString kSymbolSequence = QStringLiteral("mc_symbolSequence");
} // namespace

// Written out by hand so that marginRate can be left out: a copy starts with it empty even when
// the source has one. A new field must be added to this list as well, otherwise copyValues()
// silently drops it. The order follows the declarations in the class, which is the order in which
// C++ initialises members.
MarketCondition::MarketCondition(const MarketCondition &other)
    : platform::ArchivedObject(other),
      symbolCode(other.symbolCode),
      symbolText(other.symbolText),
      symbolSequence(other.symbolSequence),
      lotAmount(other.lotAmount),
      orderMaxLot(other.orderMaxLot),
      positionMaxLot(other.positionMaxLot),
      sellMargin(other.sellMargin),
      buyMargin(other.buyMargin),
      decimalEffectiveDigit(other.decimalEffectiveDigit),
      decimalEffectiveDigitBasicPips(other.decimalEffectiveDigitBasicPips),
      priceQuotation(other.priceQuotation),
      yenEvaluationSymbolCode(other.yenEvaluationSymbolCode),
      enable(other.enable),
      sortIndex(other.sortIndex)
{
}

void MarketCondition::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    // Keys, not the order of these lines, link a value to its field, so the order may differ from
    // the class, but each key must match the one used on reading.
    coder.encodeString(symbolCode, kSymbolCode);
    coder.encodeString(lotAmount, kLotAmount);
    coder.encodeString(orderMaxLot, kOrderMaxLot);
    coder.encodeString(positionMaxLot, kPositionMaxLot);
    coder.encodeString(sellMargin, kSellMargin);
    coder.encodeString(buyMargin, kBuyMargin);
    coder.encodeString(decimalEffectiveDigit, kDecimalDigit);
    coder.encodeString(decimalEffectiveDigitBasicPips, kDecimalDigitBasicPips);
    coder.encodeString(priceQuotation, kPriceQuotation);
    coder.encodeString(yenEvaluationSymbolCode, kYenEvaluationSymbolCode);
    coder.encodeString(symbolText, kSymbolText);
    coder.encodeBool(enable, kEnable);
    // The low 32 bits; read back sign-extended, so "no place" survives.
    coder.encodeInt32(qint32(quint32(sortIndex & 0xffffffffu)), kSortIndex);
    coder.encodeInt32(symbolSequence, kSymbolSequence);
}

void MarketCondition::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    symbolCode = coder.decodeStringForKey(kSymbolCode);
    lotAmount = coder.decodeStringForKey(kLotAmount);
    orderMaxLot = coder.decodeStringForKey(kOrderMaxLot);
    positionMaxLot = coder.decodeStringForKey(kPositionMaxLot);
    sellMargin = coder.decodeStringForKey(kSellMargin);
    buyMargin = coder.decodeStringForKey(kBuyMargin);
    decimalEffectiveDigit = coder.decodeStringForKey(kDecimalDigit);
    decimalEffectiveDigitBasicPips = coder.decodeStringForKey(kDecimalDigitBasicPips);
    priceQuotation = coder.decodeStringForKey(kPriceQuotation);
    yenEvaluationSymbolCode = coder.decodeStringForKey(kYenEvaluationSymbolCode);
    symbolText = coder.decodeStringForKey(kSymbolText);
    enable = coder.decodeBoolForKey(kEnable);
    // The step through qint64 extends the sign: kNoPlace is stored as -1 and widens back to all 64
    // bits set. Without the sign it would return as 4294967295, an ordinary place. Places from 0
    // to 2147483647 come back unchanged.
    sortIndex = quint64(qint64(coder.decodeInt32ForKey(kSortIndex)));
    symbolSequence = coder.decodeInt32ForKey(kSymbolSequence);
}
