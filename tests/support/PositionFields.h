#pragma once
// Every field of a position row as one text, to compare two rows whole
// (an unset field is "~", a settlement array its compact JSON).
#include <QJsonDocument>
#include <QStringList>
#include <string>
#include "WebService/dto/PositionSearchDtos.h"

inline std::string positionFields(const PositionSearchDtos &p)
{
    QStringList out;
    for (const OptionalText *text :
         {&p.entryCiOrderid, &p.positionQty, &p.openSwapProfitLoss, &p.totalProfitLoss, &p.checkSettlementFlag,
          &p.pipProfitLoss, &p.positionId, &p.version, &p.symbolCode, &p.side, &p.execDateTime, &p.exitPossibleQty,
          &p.remainLot, &p.execPrice, &p.evaluationPrice, &p.unfixedYenProfitLoss, &p.yenConvertRate})
        out.append(*text ? **text : QStringLiteral("~"));
    for (const std::optional<QJsonArray> *array : {&p.settleLimit, &p.settleStop, &p.settleTrail})
        out.append(*array ? QString::fromUtf8(QJsonDocument(**array).toJson(QJsonDocument::Compact))
                          : QStringLiteral("~"));
    out.append(QString::number(p.positionLockStatus));
    out.append(QString::number(p.profitLossUnit, 'g', 17));
    return out.join(u'|').toStdString();
}
