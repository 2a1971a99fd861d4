#pragma once
// One pushed rate of one pair, built from one piece of an "MKT" line's "r".
#include <QList>
#include <QStringView>
#include <memory>
#include <optional>
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "push/records/PushData.h"
#include "push/records/PushRecordHandler.h"

struct RatePushData : PushData
{
    OptionalText _symbolCode;
    OptionalText _calcTime;
    OptionalText _askRate;
    OptionalText _bidRate;
    OptionalText _seq;
    // Attached by the push dispatch (null when built).
    std::shared_ptr<const MarketConditionDtos> marketCondition;

    // A piece is "code,time,ask,bid,seq" (further fields ignored). With fewer
    // than five fields the five stay without value; _kind is "MKT" always.
    static RatePushData initWithString(const QString &piece);
    // _symbolCode, _askRate and _bidRate from a rate row; the rest stay unset.
    static RatePushData initWithRate(const PriceAndQuotationDtos &row);
    // One record per ";"-separated piece of the line's "r", in order (an empty
    // piece after a trailing ";" gives a record without fields), but none of
    // a piece of five fields or more whose ask or bid is no finite decimal
    // (push/records/RefusedFigures.h): that rate is dropped, and the log told.
    static QList<RatePushData> listFromLine(const QJsonObject &line);
    // The same of the text of an "r".
    static QList<RatePushData> listFromText(QString r);
    // The same records appended to a list of records.
    static void appendFromText(QString r, QList<PushRecord> &records);
    // The same of one of several texts in one block, the receive queue's
    // way: the size characters from "from", followed by a zero or by a
    // character of no text (written: it becomes the zero of the last field).
    // The fields share the block; its characters past the text, and none
    // before, may be written by the next reads, and nothing else may write
    // it while they are read. The rates are read one by one into one
    // record, each handed to the handler before the next is read (a rate
    // the readers above drop is not): the record is read again from rate to
    // rate, whatever the handler left in it, and its fields that already
    // share the block (those the handler gave back from an earlier rate of
    // the block) only move to their new place.
    static void handOnFromBlock(QString &block, qsizetype from, qsizetype size, PushRecord &record,
                                const PushRecordHandler &handler, bool replay);

    // The text of "r" of an "MKT" line in the form the service sends, read by
    // a direct scan instead of the JSON reader: one object of the two keys
    // "kind" (the text "MKT") and "r" (a text), in either order, with JSON
    // white space between the parts, whose texts hold printable ASCII
    // characters only and no escape. Nothing for any other line, which the
    // JSON reader reads as it reads every other line (and gives the same
    // records for a line the scan reads). withinOneLine: no line break
    // counts as white space (a frame that holds one is no single line).
    static std::optional<QStringView> scanMarketLine(QStringView line, bool withinOneLine = false);
};
