/*
 * Builds table rows from position records and answers, for a column's identifier, what its cell
 * holds, what it sorts by and whether it differs between two rows. Two hash tables map identifiers
 * to members of the row; text and sortKey look them up at every call, while CellDiff and SortKeyOf
 * resolve the column once through ColumnField and then read members directly. Rows share string
 * buffers with their records and with the rows they were copied from, which keeps comparing cheap.
 * Several functions list the same fields or columns by hand, so a new one has to be entered in
 * each of them.
 */
#include "positions/positionlist/PositionListModel.h"

#include <QHash>
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "ui/kit/KeyedSortFilterProxy.h"
#include "ui/kit/KeyedTableModel.h"

namespace {

using TextField = QString PositionListModel::*;
const QHash<QString, TextField> &textFields()
{
    // Built at the first call and only read afterwards, so lookups from several threads need no
    // lock. An identifier that is not here makes value() return a null member pointer, which the
    // callers test as false. execDateTime cannot be listed, being an optional and not a QString.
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

namespace {

// The same characters held once: what a row copied from a record.
bool sameText(const QString &a, const QString &b)
{
    // Texts sharing one buffer are equal without their characters being read; the full comparison
    // runs only for equal lengths in separate buffers. A null and an empty text count as the same.
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

// A record's text into a row, left alone where the row holds it already.
void take(QString &to, const OptionalText &from)
{
    // An absent text becomes an empty one, so the row no longer tells the two apart.
    if (!from) {
        if (!to.isEmpty())
            to = QString();
    } else if (!sameText(to, *from)) {
        // Shares the record's buffer. When the text is equal the row keeps its old buffer instead,
        // so comparing it with the row it was copied from ends at the pointer test in sameText.
        to = *from;
    }
}

// The texts a row copies from its record as they are.
void copyTexts(PositionListModel &m, const PositionSearchDtos &r)
{
    take(m.positionId, r.positionId);
    take(m.version, r.version);
    take(m.symbolCode, r.symbolCode);
    take(m.side, r.side);
    take(m.exitPossibleQty, r.exitPossibleQty);
    take(m.execPrice, r.execPrice);
    take(m.evaluationPrice, r.evaluationPrice);
    take(m.unfixedYenProfitLoss, r.unfixedYenProfitLoss);
    take(m.entryCiOrderid, r.entryCiOrderid);
    take(m.positionQty, r.positionQty);
    take(m.openSwapProfitLoss, r.openSwapProfitLoss);
    take(m.totalProfitLoss, r.totalProfitLoss);
    take(m.checkSettlementFlag, r.checkSettlementFlag);
    take(m.pipProfitLoss, r.pipProfitLoss);
    // Stays optional, unlike the texts above: a row can still tell a missing rate from an empty
    // one.
    m.yenConvertRate = r.yenConvertRate;
    m.positionLockStatus = r.positionLockStatus;
}

void setPair(PositionListModel &m, const PositionSearchDtos &r)
{
    // Cleared first because updatedWith passes a copy that still holds the previous pair. With a
    // missing or unknown code the row ends with an empty text and order 0, not with the old pair's
    // name beside the new code.
    m.symbolCodeString.clear();
    m.symbolSequence = 0;
    if (const auto pair =
            r.symbolCode ? marketConditionLookup()->searchMarketConditionFromCode(*r.symbolCode) : nullptr) {
        m.symbolCodeString = textOrEmpty(pair->symbolText);
        m.symbolSequence = pair->symbolSequence;
    }
}

} // namespace

std::shared_ptr<PositionListModel> PositionListModel::initWithServiceData(const Record &record)
{
    if (!record)
        return nullptr;
    const PositionSearchDtos &r = *record;
    auto m = std::make_shared<PositionListModel>();
    m->record = record;
    copyTexts(*m, r);
    m->execDateTime = compactTimestampText(r.execDateTime);
    setPair(*m, r);
    return m;
}

std::shared_ptr<PositionListModel> PositionListModel::updatedWith(const PositionListModel &before, const Record &record)
{
    // Without an earlier record there is nothing to compare against, so the row is made whole, and
    // the settlement texts and loss-cut mark of `before` are not carried over.
    if (!record || !before.record)
        return initWithServiceData(record);
    const PositionSearchDtos &r = *record;
    const PositionSearchDtos &was = *before.record;
    // The copy brings along the settlement texts and the loss-cut mark, which copyTexts does not
    // touch.
    auto m = std::make_shared<PositionListModel>(before);
    m->record = record;
    copyTexts(*m, r);
    // Compares the records' raw texts, since the row holds only the shortened form.
    if (r.execDateTime != was.execDateTime)
        m->execDateTime = compactTimestampText(r.execDateTime);
    if (r.symbolCode != was.symbolCode)
        setPair(*m, r);
    return m;
}

bool PositionListModel::isFigureColumn(const QString &identifier)
{
    // The same four columns as in the constructor of SortKeyOf; the two lists have to change
    // together.
    return identifier == u"evaluationPrice" || identifier == u"pipProfitLoss" || identifier == u"unfixedYenProfitLoss"
        || identifier == u"totalProfitLoss";
}

namespace {

bool sameOptional(const OptionalText &a, const OptionalText &b)
{
    // Absent and empty differ here although take() makes the same row of both. The answer then
    // errs towards a full change, which costs work but loses nothing.
    if (a.has_value() != b.has_value())
        return false;
    return !a || sameText(*a, *b);
}

} // namespace

// Also true for two equal records. A field added to copyTexts that is not a figure has to be added
// here as well, or its change would pass for a mere change of figures.
bool PositionListModel::differsOnlyInFigures(const PositionSearchDtos &a, const PositionSearchDtos &b)
{
    // Every field a row takes from its record, the figures aside.
    return a.positionLockStatus == b.positionLockStatus && sameOptional(a.positionId, b.positionId)
        && sameOptional(a.version, b.version) && sameOptional(a.symbolCode, b.symbolCode)
        && sameOptional(a.side, b.side) && sameOptional(a.exitPossibleQty, b.exitPossibleQty)
        && sameOptional(a.execPrice, b.execPrice) && sameOptional(a.entryCiOrderid, b.entryCiOrderid)
        && sameOptional(a.positionQty, b.positionQty) && sameOptional(a.openSwapProfitLoss, b.openSwapProfitLoss)
        && sameOptional(a.checkSettlementFlag, b.checkSettlementFlag) && sameOptional(a.execDateTime, b.execDateTime);
}

PositionListModel::ColumnField::ColumnField(const QString &identifier)
{
    // The pair has to be tested before the hash lookup: symbolCodeString is in textFields too and
    // would become a plain text column, losing its order in the pair list. An unknown identifier
    // leaves the kind at none.
    if (identifier == u"execDateTime") {
        kind = Kind::time;
    } else if (identifier == u"positionLockStatus") {
        kind = Kind::lock;
    } else if (identifier == u"symbolCodeString") {
        kind = Kind::pair;
    } else if (const TextField field = textFields().value(identifier)) {
        kind = Kind::text;
        text = field;
    } else if (const SettleField settleField = settleFields().value(identifier)) {
        kind = Kind::settle;
        settle = settleField;
    }
}

PositionListModel::CellDiff::CellDiff(const QString &identifier)
    : m_field(identifier)
{
}

bool PositionListModel::CellDiff::differs(const PositionListModel &a, const PositionListModel &b) const
{
    switch (m_field.kind) {
    case ColumnField::Kind::none:
        return false;
    case ColumnField::Kind::text:
        return !sameText(a.*m_field.text, b.*m_field.text);
    case ColumnField::Kind::settle:
        // Compares the runs with their marks, so a price that only loses its mark counts as a
        // difference and its colour is drawn anew.
        return a.*m_field.settle != b.*m_field.settle;
    case ColumnField::Kind::time:
        return a.execDateTime != b.execDateTime;
    case ColumnField::Kind::lock:
        return a.positionLockStatus != b.positionLockStatus;
    case ColumnField::Kind::pair:
        // The order counts as well as the text, because the column sorts by it.
        return a.symbolCodeString != b.symbolCodeString || a.symbolSequence != b.symbolSequence;
    }
    return false;
}

QString PositionListModel::plainText(const SettleText &text)
{
    QString out;
    for (const SettleRun &run : text)
        out += run.text;
    return out;
}

// Appending 150.00 unmarked and then 151.50 marked gives three runs, "150.00", "/" and "151.50",
// which plainText joins to "150.00/151.50". With 151.50 unmarked there are two runs, "150.00" and
// "/151.50".
void PositionListModel::appendSettle(SettleText &text, const QString &value, bool marked)
{
    if (text.isEmpty()) {
        text.append({value, marked});
        return;
    }
    if (marked) {
        // The separator is a run of its own so that the mark covers the price alone.
        text.append({QStringLiteral("/"), false});
        text.append({value, true});
    } else {
        text.append({QStringLiteral("/") + value, false});
    }
}

QString PositionListModel::text(const QString &identifier) const
{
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
    // Taken before the general case at the end, which would find the pair's display text and read
    // a number from it.
    if (identifier == u"symbolCodeString")
        return symbolSequence;
    if (identifier == u"positionLockStatus")
        return positionLockStatus;
    // With year, month and day in front, text order is time order: "24/12/31 23:59:59" comes
    // before "25/01/01 00:00:00".
    if (identifier == u"execDateTime")
        return textOrEmpty(execDateTime);
    if (const SettleField field = settleFields().value(identifier)) {
        const QString plain = plainText(this->*field);
        // An empty text would otherwise read as 0 and sort among the prices. With several prices
        // the first one decides: "150.00/151.50" sorts as 150.00.
        return plain.isEmpty() ? KeyedSortFilterProxy::absentKey() : QVariant(leadingDouble(plain));
    }
    return leadingDouble(text(identifier));
}

PositionListModel::SortKeyOf::SortKeyOf(const QString &identifier)
    : m_field(identifier)
{
    // For other columns m_figure stays null, which is what isFigure tests.
    if (identifier == u"evaluationPrice")
        m_figure = &PositionSearchDtos::evaluationPrice;
    else if (identifier == u"pipProfitLoss")
        m_figure = &PositionSearchDtos::pipProfitLoss;
    else if (identifier == u"unfixedYenProfitLoss")
        m_figure = &PositionSearchDtos::unfixedYenProfitLoss;
    else if (identifier == u"totalProfitLoss")
        m_figure = &PositionSearchDtos::totalProfitLoss;
}

void PositionListModel::SortKeyOf::read(const PositionListModel &row, SortKeyValue &out) const
{
    // As sortKey gives them.
    out = SortKeyValue();
    // Each case mirrors a branch of sortKey; a change to one belongs in the other, or the same
    // column would sort differently by the two routes.
    switch (m_field.kind) {
    case ColumnField::Kind::none:
        return;
    case ColumnField::Kind::text:
        out.number = leadingDouble(row.*m_field.text);
        return;
    case ColumnField::Kind::settle: {
        const QString plain = plainText(row.*m_field.settle);
        if (plain.isEmpty())
            out.kind = SortKeyValue::Kind::absent;
        else
            out.number = leadingDouble(plain);
        return;
    }
    case ColumnField::Kind::time:
        out.kind = SortKeyValue::Kind::text;
        out.text = textOrEmpty(row.execDateTime);
        return;
    case ColumnField::Kind::lock:
        out.number = row.positionLockStatus;
        return;
    case ColumnField::Kind::pair:
        out.number = row.symbolSequence;
        return;
    }
}

void PositionListModel::SortKeyOf::readRecord(const PositionSearchDtos &from, SortKeyValue &out) const
{
    // The row's figure is the record's text as it is (copyTexts).
    out = SortKeyValue();
    // For a column that is no figure, `out` is left at its default, so isFigure should be asked
    // first.
    if (m_figure)
        out.number = leadingDouble(from.*m_figure);
}

const OptionalText *PositionListModel::SortKeyOf::figureField(const PositionSearchDtos &from) const
{
    // Points into the record passed in, so it is valid only while that record lives.
    return m_figure ? &(from.*m_figure) : nullptr;
}
