/*
 * Turns one position record of the trading service into the values a position list shows and sorts
 * by. initWithServiceData copies the fields as texts and adds the symbol's text and sequence from
 * the market conditions. appendSettle builds a settlement column run by run, and plainText joins
 * the runs again. text and sortKey find a column by its identifier, through two tables of member
 * pointers and a few names they test themselves.
 */
#include "positions/PositionListModel.h"

#include <QHash>
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "ui/kit/KeyedSortFilterProxy.h"

namespace {

using TextField = QString PositionListModel::*;
// Built on the first call and shared by the models: it holds no row's data, just which member
// belongs to which identifier.
const QHash<QString, TextField> &textFields()
{
    static const QHash<QString, TextField> fields{
        {QStringLiteral("positionId"), &PositionListModel::positionId},
        {QStringLiteral("symbolCodeString"), &PositionListModel::symbolCodeString},
        {QStringLiteral("side"), &PositionListModel::side},
        {QStringLiteral("positionQty"), &PositionListModel::positionQty},
        {QStringLiteral("exitPossibleQty"), &PositionListModel::exitPossibleQty},
        {QStringLiteral("execPrice"), &PositionListModel::execPrice},
        {QStringLiteral("evaluationPrice"), &PositionListModel::evaluationPrice},
        {QStringLiteral("pipProfitLoss"), &PositionListModel::pipProfitLoss},
        {QStringLiteral("unfixedYenProfitLoss"), &PositionListModel::unfixedYenProfitLoss},
        {QStringLiteral("openSwapProfitLoss"), &PositionListModel::openSwapProfitLoss},
        {QStringLiteral("totalProfitLoss"), &PositionListModel::totalProfitLoss},
        {QStringLiteral("lossCut"), &PositionListModel::lossCut},
        {QStringLiteral("symbolCode"), &PositionListModel::symbolCode},
    };
    return fields;
}

using SettleField = PositionListModel::SettleText PositionListModel::*;
const QHash<QString, SettleField> &settleFields()
{
    static const QHash<QString, SettleField> fields{
        {QStringLiteral("settleLimitString"), &PositionListModel::settleLimitString},
        {QStringLiteral("settleStopString"), &PositionListModel::settleStopString},
        {QStringLiteral("settleTrailString"), &PositionListModel::settleTrailString},
        {QStringLiteral("settleTriggerPriceString"), &PositionListModel::settleTriggerPriceString},
    };
    return fields;
}

} // namespace

// Gives null for a null record, so callers must test the result. An absent field becomes the empty
// text here, but the model also keeps the record, where absent and empty can still be told apart.
std::shared_ptr<PositionListModel> PositionListModel::initWithServiceData(const Record &record)
{
    if (!record)
        return nullptr;
    const PositionSearchDtos &r = *record;
    auto m = std::make_shared<PositionListModel>();
    m->record = record;
    m->positionId = textOrEmpty(r.positionId);
    m->version = textOrEmpty(r.version);
    m->symbolCode = textOrEmpty(r.symbolCode);
    m->side = textOrEmpty(r.side);
    m->exitPossibleQty = textOrEmpty(r.exitPossibleQty);
    m->execPrice = textOrEmpty(r.execPrice);
    m->evaluationPrice = textOrEmpty(r.evaluationPrice);
    m->unfixedYenProfitLoss = textOrEmpty(r.unfixedYenProfitLoss);
    m->entryCiOrderid = textOrEmpty(r.entryCiOrderid);
    m->positionQty = textOrEmpty(r.positionQty);
    m->openSwapProfitLoss = textOrEmpty(r.openSwapProfitLoss);
    m->totalProfitLoss = textOrEmpty(r.totalProfitLoss);
    m->checkSettlementFlag = textOrEmpty(r.checkSettlementFlag);
    m->pipProfitLoss = textOrEmpty(r.pipProfitLoss);
    m->yenConvertRate = r.yenConvertRate;
    m->positionLockStatus = r.positionLockStatus;
    m->execDateTime = compactTimestampText(r.execDateTime);
    // Without a symbol code the lookup is skipped. When no pair is found the symbol's text and
    // sequence keep their initial values and the model is still returned.
    if (const auto pair =
            r.symbolCode ? marketConditionLookup()->searchMarketConditionFromCode(*r.symbolCode) : nullptr) {
        m->symbolCodeString = textOrEmpty(pair->symbolText);
        m->symbolSequence = pair->symbolSequence;
    }
    return m;
}

QString PositionListModel::plainText(const SettleText &text)
{
    QString out;
    for (const SettleRun &run : text)
        out += run.text;
    return out;
}

// Later values bring a slash with them. Before a marked value the slash is a run of its own, so
// that the mark covers the value alone: 150.10 unmarked, then 149.50 marked, gives the runs
// "150.10", "/" and "149.50".
void PositionListModel::appendSettle(SettleText &text, const QString &value, bool marked)
{
    if (text.isEmpty()) {
        text.append({value, marked});
        return;
    }
    if (marked) {
        text.append({QStringLiteral("/"), false});
        text.append({value, true});
    } else {
        text.append({QStringLiteral("/") + value, false});
    }
}

QString PositionListModel::text(const QString &identifier) const
{
    // For an unknown identifier value() gives a null member pointer, so the search goes on below
    // and ends with the empty text.
    if (const TextField field = textFields().value(identifier))
        return this->*field;
    if (const SettleField field = settleFields().value(identifier))
        return plainText(this->*field);
    if (identifier == u"execDateTime")
        return textOrEmpty(execDateTime);
    if (identifier == u"positionLockStatus")
        return QString::number(positionLockStatus);
    return QString();
}

QVariant PositionListModel::sortKey(const QString &identifier) const
{
    if (identifier == u"symbolCodeString")
        return symbolSequence;
    if (identifier == u"positionLockStatus")
        return positionLockStatus;
    if (identifier == u"execDateTime")
        return textOrEmpty(execDateTime);
    // An empty settlement column gets the proxy's key for absent values, not a number that could
    // be taken for a price. With several prices the first one counts: "150.10/149.50" sorts as
    // 150.10.
    if (const SettleField field = settleFields().value(identifier)) {
        const QString plain = plainText(this->*field);
        return plain.isEmpty() ? KeyedSortFilterProxy::absentKey() : QVariant(leadingDouble(plain));
    }
    return leadingDouble(text(identifier));
}
