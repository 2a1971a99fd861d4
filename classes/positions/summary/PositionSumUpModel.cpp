/*
 * Turns a pair's summary record from the service into a display row and hands out its values by
 * column identifier. The row is filled once: most fields are copied as text, and the display name,
 * the valuation without swap and the summed pips are worked out on the way. Afterwards text() just
 * looks up the finished fields, so a table can read cells without knowing the struct. A new column
 * needs its field set in the factory and listed in the lookup table.
 */
#include "positions/summary/PositionSumUpModel.h"

#include <QHash>
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "core/NumberText.h"
#include "platform/Format.h"

namespace {

// An empty quantity becomes "0", but an unset one stays unset, so a missing value can still be
// told from a zero.
OptionalText zeroWhenEmpty(const OptionalText &text)
{
    if (text && text->isEmpty())
        return QStringLiteral("0");
    return text;
}

} // namespace

PositionSumUpModel PositionSumUpModel::initWithDataFromService(const OtcPositionSummaryDtos &s)
{
    PositionSumUpModel m;
    // symbolCodeString stays unset when the record has no code or the lookup does not know the
    // pair.
    if (s.symbolCode)
        if (const auto pair = marketConditionLookup()->searchMarketConditionFromCode(*s.symbolCode))
            m.symbolCodeString = pair->symbolText;
    m.symbolCode = s.symbolCode;
    m.buyExitPossibleQty = zeroWhenEmpty(s.buyExitPossibleQty);
    m.buyExecPrice = s.buyExecPrice;
    m.buyEvaluationPrice = s.buyEvaluationPrice;
    m.buyOpenSwapProfitLoss = s.buyOpenSwapProfitLoss;
    m.buySettlementFlag = s.buySettlementFlag;
    m.sellExitPossibleQty = zeroWhenEmpty(s.sellExitPossibleQty);
    m.sellExecPrice = s.sellExecPrice;
    m.sellEvaluationPrice = s.sellEvaluationPrice;
    m.sellOpenSwapProfitLoss = s.sellOpenSwapProfitLoss;
    m.sellSettlementFlag = s.sellSettlementFlag;
    m.totalPositionProfitLoss = s.totalPositionProfitLoss;
    m.totalOpenSwapProfitLoss = s.totalOpenSwapProfitLoss;
    m.orderRequiredMargin = s.orderRequiredMargin;
    // Uses the totals copied above, so it must come after them. Totals of "1500" and "200" give
    // "1300.000000", as %f writes six decimals.
    m.positionProfitLoss = platform::format(
        QStringLiteral("%f"), leadingDouble(m.totalPositionProfitLoss) - leadingDouble(m.totalOpenSwapProfitLoss));
    // Adds whole pips: "12" and "-5" give "7".
    m.pipProfitLoss =
        platform::format(QStringLiteral("%ld"), leadingInt64(s.sellPipProfitLoss) + leadingInt64(s.buyPipProfitLoss));
    m.sellUnfixedYenProfit = s.sellUnfixedYenProfit;
    m.buyUnfixedYenProfit = s.buyUnfixedYenProfit;
    m.totalPositionProfitLossWithoutLockPosition = s.totalPositionProfitLossWithoutLockPosition;
    m.sellPositionProfitLossWithoutLockPosition = s.sellPositionProfitLossWithoutLockPosition;
    m.buyPositionProfitLossWithoutLockPosition = s.buyPositionProfitLossWithoutLockPosition;
    return m;
}

QString PositionSumUpModel::text(const QString &identifier) const
{
    using Field = OptionalText PositionSumUpModel::*;
    // Built once, on the first call. A field missing here reads as empty text even if it is set:
    // buyEvaluationPrice is copied above but has no entry.
    static const QHash<QString, Field> fields{
        {QStringLiteral("symbolCodeString"), &PositionSumUpModel::symbolCodeString},
        {QStringLiteral("symbolCode"), &PositionSumUpModel::symbolCode},
        {QStringLiteral("sellExitPossibleQty"), &PositionSumUpModel::sellExitPossibleQty},
        {QStringLiteral("sellExecPrice"), &PositionSumUpModel::sellExecPrice},
        {QStringLiteral("buyExitPossibleQty"), &PositionSumUpModel::buyExitPossibleQty},
        {QStringLiteral("buyExecPrice"), &PositionSumUpModel::buyExecPrice},
        {QStringLiteral("orderRequiredMargin"), &PositionSumUpModel::orderRequiredMargin},
        {QStringLiteral("positionProfitLoss"), &PositionSumUpModel::positionProfitLoss},
        {QStringLiteral("totalOpenSwapProfitLoss"), &PositionSumUpModel::totalOpenSwapProfitLoss},
        {QStringLiteral("totalPositionProfitLoss"), &PositionSumUpModel::totalPositionProfitLoss},
        {QStringLiteral("sellUnfixedYenProfit"), &PositionSumUpModel::sellUnfixedYenProfit},
        {QStringLiteral("buyUnfixedYenProfit"), &PositionSumUpModel::buyUnfixedYenProfit},
        {QStringLiteral("totalPositionProfitLossWithoutLockPosition"),
         &PositionSumUpModel::totalPositionProfitLossWithoutLockPosition},
        {QStringLiteral("sellPositionProfitLossWithoutLockPosition"),
         &PositionSumUpModel::sellPositionProfitLossWithoutLockPosition},
        {QStringLiteral("buyPositionProfitLossWithoutLockPosition"),
         &PositionSumUpModel::buyPositionProfitLossWithoutLockPosition},
        {QStringLiteral("pipProfitLoss"), &PositionSumUpModel::pipProfitLoss},
    };
    // An unknown identifier yields a null member pointer, which must be tested before it is
    // applied to the row.
    const Field field = fields.value(identifier);
    return field ? textOrEmpty(this->*field) : QString();
}
