// Records built from captured-style pushed lines, and lines with keys missing.
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QRandomGenerator>
#include "support/FakePairLookup.h"
#include "push/records/DealtingNotificationData.h"
#include "push/records/EventNotificationPushData.h"
#include "push/records/PushRecord.h"
#include "push/records/RatePushData.h"
#include "core/AppDelegateInterface.h"
#include "core/NumberText.h"
#include "support/MainLog.h"

namespace {

OptionalText t(const char *s) { return QString::fromUtf8(s); }

class PushRecords : public ::testing::Test
{
protected:
    PushRecords()
    {
        pairs.add("1", "USD/JPY", "10000", "3");
        pairs.add("9", "ZAR/JPY", "10000", "0");
    }
    FakePairLookup pairs;
};

TEST_F(PushRecords, RateLineGivesOneRecordPerPieceInOrder)
{
    const QJsonObject line = jsonObject(R"({"kind":"MKT","r":"1,2024.01.05.10.00.01,2,3,77;4,2024.01.05.10.00.02,6,7,78,extra;5,x,1,2;"})");
    PushData base;
    base.initWithData(line);
    EXPECT_EQ(base._kind, t("MKT"));
    const QList<RatePushData> rates = RatePushData::listFromLine(line);
    ASSERT_EQ(rates.size(), 4);
    EXPECT_EQ(rates[0]._symbolCode, t("1"));
    EXPECT_EQ(rates[0]._calcTime, t("2024.01.05.10.00.01"));
    EXPECT_EQ(rates[0]._askRate, t("2"));
    EXPECT_EQ(rates[0]._bidRate, t("3"));
    EXPECT_EQ(rates[0]._seq, t("77"));
    EXPECT_EQ(rates[1]._askRate, t("6"));
    EXPECT_EQ(rates[1]._bidRate, t("7"));
    EXPECT_EQ(rates[1]._seq, t("78")); // the sixth field is ignored
    // Four fields, and the empty piece after the trailing ";": no fields.
    for (int i : {2, 3}) {
        EXPECT_EQ(rates[i]._kind, t("MKT"));
        EXPECT_FALSE(rates[i]._symbolCode);
        EXPECT_FALSE(rates[i]._bidRate);
        EXPECT_FALSE(rates[i]._seq);
    }
    EXPECT_TRUE(RatePushData::listFromLine(jsonObject(R"({"kind":"MKT"})")).isEmpty());
}

// The records of a line as splitting "r" at ";" and each piece at "," makes
// them, but none of a rate whose ask or bid is no finite decimal.
QList<RatePushData> splitReference(const QJsonObject &line)
{
    QList<RatePushData> rates;
    const QJsonValue r = line.value(QLatin1StringView("r"));
    if (r.isUndefined() || r.isNull() || r.isArray() || r.isObject())
        return rates;
    const QString text = r.isString() ? r.toString() : r.isBool() ? QString::number(r.toBool() ? 1 : 0)
                                                                   : QString::number(r.toDouble(), 'f', QLocale::FloatingPointShortest);
    for (const QString &piece : text.split(u';')) {
        RatePushData rate;
        rate._kind = QStringLiteral("MKT");
        const QStringList parts = piece.split(u',');
        if (parts.size() >= 5 && (!finiteDecimal(parts[2]) || !finiteDecimal(parts[3])))
            continue; // dropped
        if (parts.size() >= 5) {
            rate._symbolCode = parts[0];
            rate._calcTime = parts[1];
            rate._askRate = parts[2];
            rate._bidRate = parts[3];
            rate._seq = parts[4];
        }
        rates.append(rate);
    }
    return rates;
}

// Every field of the two rates alike (set or not, and the same text).
// The texts one after another, each followed by a zero, as the rate queue
// holds them; starts takes where each begins.
QString blockOfTexts(const QStringList &texts, QList<qsizetype> &starts)
{
    QString block;
    for (const QString &text : texts) {
        starts.append(block.size());
        block += text;
        block += QChar(u'\0');
    }
    return block;
}

void expectSameRate(const RatePushData &a, const RatePushData &e, const QString &where)
{
    EXPECT_EQ(a._kind, e._kind) << qPrintable(where);
    const OptionalText RatePushData::*fields[] = {&RatePushData::_symbolCode, &RatePushData::_calcTime,
                                                  &RatePushData::_askRate, &RatePushData::_bidRate,
                                                  &RatePushData::_seq};
    for (auto field : fields) {
        ASSERT_EQ(bool(a.*field), bool(e.*field)) << qPrintable(where);
        if (a.*field) {
            EXPECT_EQ(*(a.*field), *(e.*field)) << qPrintable(where);
            EXPECT_EQ((a.*field)->isNull(), (e.*field)->isNull()) << qPrintable(where);
            EXPECT_EQ((a.*field)->utf16()[(a.*field)->size()], 0) << qPrintable(where);
        }
    }
}

// The rates of a line read by every reader: from the parsed line, and
// appended behind records already there (the held-back list, and a receive
// queue's batch, which grows as it takes them).
TEST_F(PushRecords, RateLineReadsEveryPieceAsASplitAtTheSeparatorsWould)
{
    const char *lines[] = {
        R"({"kind":"MKT","r":""})",
        R"({"kind":"MKT","r":";"})",
        R"({"kind":"MKT","r":";1,t,2,3,4"})",
        R"({"kind":"MKT","r":",,,,"})",
        R"({"kind":"MKT","r":"1,,2,,;,,,"})",
        R"({"kind":"MKT","r":"1,,2,3,;,,,"})",
        R"({"kind":"MKT","r":"1,t,2,3,4,5,6,7;2,t,2,3;3,t,2,3,4;;"})",
        R"({"kind":"MKT","r":"1,t,2,3,4,"})",
        R"({"kind":"MKT","r":"é,t,2,3,4;日,t,2,3,4"})",
        R"({"kind":"MKT","r":150})",
        R"({"kind":"MKT","r":null})",
        R"({"kind":"MKT","r":["1,t,2,3,4"]})",
    };
    for (const char *text : lines) {
        const QJsonObject line = jsonObject(text);
        const QList<RatePushData> expected = splitReference(line);
        const QList<RatePushData> actual = RatePushData::listFromLine(line);
        ASSERT_EQ(actual.size(), expected.size()) << text;
        for (qsizetype i = 0; i < actual.size(); ++i)
            expectSameRate(actual[i], expected[i], QStringLiteral("%1 piece %2").arg(QString::fromUtf8(text)).arg(i));
        const QJsonValue r = line.value(QLatin1StringView("r"));
        if (r.isString()) {
            // Behind an event, and behind enough rates that the batch grows.
            const PushRecord event(EventNotificationPushData::initWithData(jsonObject(R"({"kind":"EVE","type":"2"})")));
            QList<PushRecord> held{event};
            for (int round = 0; round < 3; ++round)
                RatePushData::appendFromText(r.toString(), held);
            ASSERT_EQ(held.size(), 1 + 3 * expected.size()) << text;
            const auto *first = std::get_if<EventNotificationPushData>(&held[0]);
            ASSERT_TRUE(first) << text;
            EXPECT_EQ(first->_type, t("2"));
            for (qsizetype i = 1; i < held.size(); ++i) {
                const auto *rate = std::get_if<RatePushData>(&held[i]);
                ASSERT_TRUE(rate) << text;
                expectSameRate(*rate, expected[(i - 1) % expected.size()],
                               QStringLiteral("%1 record %2").arg(QString::fromUtf8(text)).arg(i));
            }
        }
        const QString piece = line.value(QLatin1StringView("r")).toString().section(u';', 0, 0);
        const QStringList parts = piece.split(u',');
        const bool firstDropped = parts.size() >= 5 && (!finiteDecimal(parts[2]) || !finiteDecimal(parts[3]));
        if (!expected.isEmpty() && !firstDropped) {
            const RatePushData single = RatePushData::initWithString(piece);
            EXPECT_EQ(single._symbolCode, expected[0]._symbolCode) << text;
            EXPECT_EQ(single._seq, expected[0]._seq) << text;
        }
    }
}

// Figures a record is dropped for: no finite decimal, or empty. (No ","
// among them: in a rate's piece that is the separator.)
const char *const kNoFiniteDecimals[] = {"NaN",    "nan", "inf",   "-inf",  "1e999",  "-1e999",
                                         "1e-999", "",    "1.2.3", "0x1p3", " 150.2", "150.2 "};

// The code and sequence number of each rate of a list of records.
QString codesAndSeqs(const QList<PushRecord> &records)
{
    QStringList out;
    for (const PushRecord &record : records) {
        const RatePushData &rate = std::get<RatePushData>(record);
        out.append(rate._symbolCode.value_or(QStringLiteral("-")) + u'#' + rate._seq.value_or(QStringLiteral("-")));
    }
    return out.join(u' ');
}

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A rate whose ask or bid is no finite decimal is dropped by every reader
// of the rates: the direct scan of the usual line and the JSON reader, the
// held-back list's, and the receive queue's reading of its block; the
// rates beside it in the line are read as ever.
TEST_F(PushRecords, RateWithAPriceThatIsNoFiniteDecimalIsDroppedByEveryReader)
{
    const QString kept = QStringLiteral("1#1 2#3");
    for (const char *bad : kNoFiniteDecimals) {
        for (const bool inAsk : {true, false}) {
            const QString price = QString::fromLatin1(bad);
            const QString other = QStringLiteral("150.2");
            const QString r = QStringLiteral("1,t,150.100,150.103,1;1,u,%1,%2,2;2,v,1.10,1.12,3")
                                  .arg(inAsk ? price : other, inAsk ? other : price);
            SCOPED_TRACE(r.toStdString());
            const QString line = QStringLiteral("{\"kind\":\"MKT\",\"r\":\"%1\"}").arg(r);
            ASSERT_TRUE(RatePushData::scanMarketLine(line));
            EXPECT_EQ(codesAndSeqs(readPushLine(line).records), kept);
            EXPECT_EQ(codesAndSeqs(readPushLineAsJson(line).records), kept);
            // A line the scan leaves to the JSON reader.
            const QString escaped = QString(line).replace(QStringLiteral(",u,"), QStringLiteral(",\\u0075,"));
            ASSERT_FALSE(RatePushData::scanMarketLine(escaped));
            EXPECT_EQ(codesAndSeqs(readPushLine(escaped).records), kept);

            QList<PushRecord> held;
            RatePushData::appendFromText(r, held);
            EXPECT_EQ(codesAndSeqs(held), kept);

            // Behind the line's text in the block, one of a dropped rate alone.
            const QStringList texts{r, QStringLiteral("1,w,%1,%1,4").arg(price)};
            QList<qsizetype> starts;
            QString block = blockOfTexts(texts, starts);
            QList<PushRecord> handed;
            PushRecord record;
            for (qsizetype i = 0; i < texts.size(); ++i)
                RatePushData::handOnFromBlock(
                    block, starts[i], texts[i].size(), record, [&](PushRecord &&rate, bool) { handed.append(rate); },
                    false);
            EXPECT_EQ(codesAndSeqs(handed), kept);
        }
    }
}

// The figures of a pushed execution that are read: an order or position
// that carries one that is no finite decimal is left out of the execution
// (the others stay), as is a position that lacks one it needs; an order's
// figures, and a position's swap, may be absent or empty, and a position
// that is gone needs none.
TEST_F(PushRecords, ExecutionRecordWithAFigureThatIsNoFiniteDecimalIsLeftOut)
{
    const auto idsOf = [](const DealtingNotificationData &execution) {
        QStringList ids;
        for (const PushOrderDetail &order : execution.arrayPushOrderDetail)
            ids.append(order.orderId.value_or(QStringLiteral("-")));
        for (const PushPositionSettlement &position : execution.arrayPushPositionSetlement)
            ids.append(position.positionId.value_or(QStringLiteral("-")));
        return ids.join(u' ');
    };
    const QString goodOrder = QStringLiteral(R"({"id":"O1","s":"1","q":"2","p":"105.5","ep":"105.5","eq":"2"})");
    const QString goodPosition = QStringLiteral(R"({"id":"P1","s":"1","q":"2","epq":"2","ep":"105.5","op":"-12"})");
    // The record under test first, a good one of its kind behind it.
    const auto execution = [&](const QString &order, const QString &position) {
        return DealtingNotificationData::initWithData(
            jsonObject(QStringLiteral(R"({"kind":"ORD","ord":[%1,%2],"pos":[%3,%4]})")
                           .arg(order, goodOrder, position, goodPosition)
                           .toUtf8()
                           .constData()),
            &pairs);
    };
    const QJsonObject order = jsonObject(R"({"id":"O2","s":"1","q":"1","p":"105.5","ep":"105.5","eq":"1"})");
    const QJsonObject position = jsonObject(R"({"id":"P2","s":"1","q":"1","epq":"1","ep":"105.5","op":"0"})");
    for (const char *bad : kNoFiniteDecimals) {
        if (!*bad)
            continue; // (empty below)
        for (const char *key : {"q", "p", "tr", "ep", "eq", "a", "ac"}) {
            SCOPED_TRACE(QStringLiteral("order %1 \"%2\"").arg(QLatin1String(key), QLatin1String(bad)).toStdString());
            QJsonObject changed = order;
            changed.insert(QLatin1String(key), QLatin1String(bad));
            EXPECT_EQ(idsOf(execution(compact(changed), goodPosition)), QStringLiteral("O1 P1 P1"));
        }
        for (const char *key : {"q", "epq", "ep", "op"}) {
            SCOPED_TRACE(
                QStringLiteral("position %1 \"%2\"").arg(QLatin1String(key), QLatin1String(bad)).toStdString());
            QJsonObject changed = position;
            changed.insert(QLatin1String(key), QLatin1String(bad));
            EXPECT_EQ(idsOf(execution(goodOrder, compact(changed))), QStringLiteral("O1 O1 P1"));
        }
    }
    // An absent or empty figure is no refusal: the valuation reads it as
    // it always has (a quantity 0, a price without profit).
    for (const char *key : {"q", "epq", "ep", "op"}) {
        SCOPED_TRACE(key);
        QJsonObject changed = position;
        changed.insert(QLatin1String(key), QString());
        EXPECT_EQ(idsOf(execution(goodOrder, compact(changed))), QStringLiteral("O1 O1 P2 P1"));
        changed.remove(QLatin1String(key));
        EXPECT_EQ(idsOf(execution(goodOrder, compact(changed))), QStringLiteral("O1 O1 P2 P1"));
    }
    EXPECT_EQ(idsOf(execution(QStringLiteral(R"({"id":"O2","s":"1","p":"","tr":"","ep":"","a":""})"),
                              QStringLiteral(R"({"id":"P2","s":"1","q":"1","epq":"1","ep":"105.5","op":""})"))),
              QStringLiteral("O2 O1 P2 P1"));
    EXPECT_EQ(idsOf(execution(QStringLiteral(R"({"id":"O2"})"), QStringLiteral(R"({"id":"P2","s":"","ep":"NaN"})"))),
              QStringLiteral("O2 O1 P2 P1"));
}

class LoggingDelegate : public AppDelegateInterface
{
public:
    void showParseJsonError(const QString &) override {}
    int logMode() const override { return 1; }
};

// A dropped record is told in the log, one line a record naming its kind
// and the field; of the rates, which come many a second, the first of each
// pair only.
TEST_F(PushRecords, DroppedRecordsAreToldInTheLogRatesOncePerPair)
{
    LoggingDelegate delegate;
    setAppDelegate(&delegate);
    // Pairs of this run alone (the log tells a pair's rates once a process).
    const QString run = QString::number(QRandomGenerator::global()->generate64(), 36);
    const auto refusedLines = [&run] {
        QStringList out;
        for (const QString &line : todaysMainLogLines())
            if (line.contains(QStringLiteral("Push refused: ")) && line.contains(run))
                out.append(line);
        return out;
    };
    const QStringList before = refusedLines();
    for (int i = 0; i < 50; ++i) {
        (void)readPushLine(QStringLiteral(R"({"kind":"MKT","r":"A%1,t,NaN,1.5,%2;B%1,t,1.5,inf,%2"})").arg(run).arg(i));
        QList<PushRecord> held;
        RatePushData::appendFromText(QStringLiteral("A%1,t,1e999,1.5,1").arg(run), held);
    }
    (void)DealtingNotificationData::initWithData(
        jsonObject(QStringLiteral(R"({"kind":"ORD","ord":[{"id":"O7","s":"C%1","ep":"NaN"}],
                                      "pos":[{"id":"P7","s":"C%1","q":"1","epq":"nan","ep":"1.5"}]})")
                       .arg(run)
                       .toUtf8()
                       .constData()),
        &pairs);
    (void)DealtingNotificationData::initWithData(
        jsonObject(
            QStringLiteral(R"({"kind":"ORD","ord":[{"id":"O8","s":"C%1","p":"inf"}]})").arg(run).toUtf8().constData()),
        &pairs);
    QStringList lines = refusedLines();
    lines.erase(lines.begin(), lines.begin() + before.size());
    const QString expected[] = {
        QStringLiteral(R"("MKT" rate of pair "A%1" dropped: _askRate "NaN")"),
        QStringLiteral(R"("MKT" rate of pair "B%1" dropped: _bidRate "inf")"),
        QStringLiteral(R"("ORD" order "O7" of pair "C%1" dropped: execPrice "NaN")"),
        QStringLiteral(R"("ORD" position "P7" of pair "C%1" dropped: exitPossibleQty "nan")"),
        QStringLiteral(R"("ORD" order "O8" of pair "C%1" dropped: orderPrice "inf")"),
    };
    ASSERT_EQ(lines.size(), qsizetype(std::size(expected))) << qPrintable(lines.join(u'\n'));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_TRUE(lines[i].contains(expected[i].arg(run))) << qPrintable(lines[i]);
    setAppDelegate(nullptr);
}

// Lines appended one by one to the held-back list grow it the way
// appending does, not by the line: a long initial load would otherwise
// copy everything held before at every frame.
TEST_F(PushRecords, RatesAppendedLineByLineGrowTheListAsAppendingDoes)
{
    QList<PushRecord> held;
    int heldMoves = 0;
    for (int i = 0; i < 4000; ++i) {
        const PushRecord *heldRoom = held.constData();
        // (One piece, then two: both grow the list as appending does.)
        const QString text =
            i % 2 ? QStringLiteral("1,t,2,3,%1;2,t,2,3,%1").arg(i) : QStringLiteral("1,t,2,3,%1").arg(i);
        RatePushData::appendFromText(text, held);
        heldMoves += held.constData() != heldRoom;
    }
    ASSERT_EQ(held.size(), 6000);
    EXPECT_LE(heldMoves, 20);
    EXPECT_EQ(std::get<RatePushData>(held.last())._seq, t("3999"));
    EXPECT_EQ(std::get<RatePushData>(held.last())._symbolCode, t("2"));
}

// The fields of a line share one block of text: each must still behave as
// a text of its own (terminated, and changed without touching the others).
TEST_F(PushRecords, RateFieldsAreIndependentTexts)
{
    const QJsonObject line = jsonObject(R"({"kind":"MKT","r":"12,2024.01.05.10.00.01,150.123,150.120,77,x;13,t,1.5,1.4,78"})");
    QList<RatePushData> rates = RatePushData::listFromLine(line);
    ASSERT_EQ(rates.size(), 2);
    for (const RatePushData &rate : rates) {
        for (const OptionalText *field : {&rate._symbolCode, &rate._calcTime, &rate._askRate, &rate._bidRate, &rate._seq}) {
            ASSERT_TRUE(*field);
            EXPECT_EQ((*field)->utf16()[(*field)->size()], 0) << (*field)->toStdString();
        }
    }
    rates[0]._symbolCode->append(QStringLiteral("-more-text-than-the-block-had-room-for"));
    rates[0]._askRate->replace(0, 3, QStringLiteral("9"));
    EXPECT_EQ(rates[0]._symbolCode, t("12-more-text-than-the-block-had-room-for"));
    EXPECT_EQ(rates[0]._askRate, t("9.123"));
    EXPECT_EQ(rates[0]._calcTime, t("2024.01.05.10.00.01"));
    EXPECT_EQ(rates[0]._bidRate, t("150.120"));
    EXPECT_EQ(rates[0]._seq, t("77"));
    EXPECT_EQ(rates[1]._symbolCode, t("13"));
    EXPECT_EQ(rates[1]._seq, t("78"));

    // The last text left over the block may change in place.
    QString seq = *rates[1]._seq;
    rates.clear();
    seq.append(QStringLiteral("9"));
    seq.prepend(QStringLiteral("0"));
    EXPECT_EQ(seq, QStringLiteral("0789"));
    EXPECT_EQ(seq.utf16()[seq.size()], 0);
}

// The rate queue reads the texts of a batch from one block, each text
// followed by a zero: the rates are those of each text read alone, each
// field ends at its own zero, and every field holds the block once (the
// block is its holder's alone again when they go).
TEST_F(PushRecords, TextsReadFromOneBlockGiveTheRatesOfEachText)
{
    const QStringList texts{QString(),
                            QStringLiteral(";"),
                            QStringLiteral("1,t,2,3,4"),
                            QStringLiteral("1,t,2,3"),
                            QStringLiteral("1,t,2,3,4,5,6;2,t,2,3,4;;"),
                            QStringLiteral(",,,,"),
                            QStringLiteral("11,u,5,6,7"),
                            QStringLiteral("12,2024.01.05.10.00.01,150.123,150.120,77")};
    QList<qsizetype> starts;
    QString block = blockOfTexts(texts, starts);
    // Each rate as the receive queue hands it on, kept (a copy shares the
    // block, as a rate row keeps its fields).
    QList<RatePushData> rates;
    std::vector<qsizetype> firstOfText;
    PushRecord record;
    const PushRecordHandler keep = [&](PushRecord &&r, bool) { rates.append(std::get<RatePushData>(r)); };
    for (qsizetype i = 0; i < texts.size(); ++i) {
        firstOfText.push_back(rates.size());
        RatePushData::handOnFromBlock(block, starts[i], texts[i].size(), record, keep, false);
    }
    record = PushRecord();
    firstOfText.push_back(rates.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QList<RatePushData> alone = RatePushData::listFromText(texts[i]);
        ASSERT_EQ(alone.size(), firstOfText[i + 1] - firstOfText[i]) << texts[i].toStdString();
        for (qsizetype k = 0; k < alone.size(); ++k) {
            const RatePushData &rate = rates.at(firstOfText[i] + k);
            expectSameRate(rate, alone[k], texts[i] + QStringLiteral(" piece %1").arg(k));
            for (const OptionalText *field :
                 {&rate._symbolCode, &rate._calcTime, &rate._askRate, &rate._bidRate, &rate._seq}) {
                if (*field) {
                    EXPECT_EQ((*field)->utf16()[(*field)->size()], 0) << texts[i].toStdString();
                }
            }
        }
    }
    // A field changed copies itself out, and leaves the next text's alone.
    RatePushData &last = rates[firstOfText[texts.size() - 1]];
    RatePushData &before = rates[firstOfText[texts.size() - 2]];
    before._seq->append(QStringLiteral("-longer-than-its-room"));
    EXPECT_EQ(last._symbolCode, t("12"));
    EXPECT_EQ(last._seq, t("77"));
    EXPECT_FALSE(block.isDetached());
    rates.clear();
    EXPECT_TRUE(block.isDetached());
}

// The rate queue reads every rate of a batch into one record it reads again
// from rate to rate, whatever the handler left there: the fields given back
// from an earlier rate of the block (as the dispatch swaps them out of the
// current rate's room), a field changed, the record moved away or turned
// into another kind. Each rate handed on is that of its text read alone,
// without a pair record, and every field still holds the block once.
TEST_F(PushRecords, RatesHandedOnFromOneRecordAreThoseOfEachText)
{
    const QStringList texts{QStringLiteral("1,t,2.5,3,4"),
                            QStringLiteral("12,u,150.123,150.120,77"),
                            QStringLiteral("1,t,2,3"),
                            QStringLiteral("2,v,1.25,1.5,5;3,w,7,8,9;"),
                            QString(),
                            QStringLiteral("4,x,10,11,12,13"),
                            QStringLiteral("5,y,20,21,22"),
                            QStringLiteral("6,z,30,31,32"),
                            QStringLiteral("7,a,40,41,42"),
                            QStringLiteral("8,b,50,51,52")};
    QList<qsizetype> starts;
    QString block = blockOfTexts(texts, starts);
    QList<RatePushData> expected;
    for (const QString &text : texts)
        expected += RatePushData::listFromText(text);

    RatePushData room; // what the dispatch keeps, swapped with the record
    QList<RatePushData> handed;
    PushRecord kept;
    const auto pair = std::make_shared<const MarketConditionDtos>();
    const PushRecordHandler handler = [&](PushRecord &&record, bool replay) {
        EXPECT_TRUE(replay);
        ASSERT_TRUE(std::holds_alternative<RatePushData>(record));
        RatePushData &rate = std::get<RatePushData>(record);
        const qsizetype n = handed.size();
        ASSERT_LT(n, expected.size());
        EXPECT_FALSE(rate.marketCondition);
        switch (n % 4) {
        case 0:
            handed.append(rate);
            kept = std::move(record);
            break;
        case 1:
            handed.append(rate);
            record = EventNotificationPushData();
            break;
        case 2:
            // Changed before anybody copies it: the field finds the block
            // shared, and the next field's characters stay.
            if (rate._askRate) {
                rate._askRate->append(QStringLiteral("-changed-past-its-room"));
                EXPECT_EQ(rate._bidRate, expected[n]._bidRate);
                EXPECT_EQ(rate._seq, expected[n]._seq);
                rate._askRate = expected[n]._askRate;
            }
            handed.append(rate);
            rate.marketCondition = pair;
            break;
        default:
            handed.append(rate);
            for (OptionalText RatePushData::*field :
                 {&RatePushData::_symbolCode, &RatePushData::_calcTime, &RatePushData::_askRate,
                  &RatePushData::_bidRate, &RatePushData::_seq})
                (room.*field).swap(rate.*field);
            break;
        }
    };
    PushRecord record;
    for (qsizetype i = 0; i < texts.size(); ++i)
        RatePushData::handOnFromBlock(block, starts[i], texts[i].size(), record, handler, true);
    // The copies taken as the rates went share the block and still read
    // their own characters; once they and the record are gone, the block is
    // its holder's alone again.
    ASSERT_EQ(handed.size(), expected.size());
    for (qsizetype i = 0; i < handed.size(); ++i)
        expectSameRate(handed[i], expected[i], QStringLiteral("rate %1").arg(i));
    EXPECT_FALSE(block.isDetached());
    handed.clear();
    room = RatePushData();
    kept = PushRecord();
    record = PushRecord();
    EXPECT_TRUE(block.isDetached());

    // The first rate of a block nobody else holds yet: a field changed
    // finds the block shared all the same.
    QString alone = QStringLiteral("1,t,2.5,3,4") + QChar(u'\0');
    int rates = 0;
    RatePushData::handOnFromBlock(
        alone, 0, alone.size() - 1, record,
        [&](PushRecord &&r, bool) {
            RatePushData &rate = std::get<RatePushData>(r);
            rate._askRate->append(QStringLiteral("-changed"));
            EXPECT_EQ(rate._bidRate, t("3"));
            EXPECT_EQ(rate._seq, t("4"));
            ++rates;
        },
        false);
    EXPECT_EQ(rates, 1);
}

TEST_F(PushRecords, RateFromRateRowCarriesOnlyCodeAndPrices)
{
    PriceAndQuotationDtos row;
    row.symbolCode = t("1");
    row.bidRate = t("150.100");
    row.askRate = t("150.103");
    row.calcTime = t("2024.01.05.10.00.01");
    const RatePushData rate = RatePushData::initWithRate(row);
    EXPECT_EQ(rate._symbolCode, t("1"));
    EXPECT_EQ(rate._askRate, t("150.103"));
    EXPECT_FALSE(rate._kind);
    EXPECT_FALSE(rate._calcTime);
    EXPECT_FALSE(rate._seq);
}

TEST_F(PushRecords, EventKeepsUsableTargetsAndBuildsTheSetting)
{
    const QJsonObject line = jsonObject(R"({"kind":"EVE","type":"11","status":"1","target":["","null",1000,null],
        "targetSub":["500"],"targetSub3":["1"],"targetSub4":["0"],"targetSub5":["2024/01/05 15:30:00"],
        "targetSub6":["2"],"targetSub7":["1"],"targetSub8":["1"],"targetSub9":["2024/02/01"],
        "registrationDateTime":"2024.01.05.15.00.00"})");
    const auto event = EventNotificationPushData::initWithData(line);
    EXPECT_EQ(event._kind, t("EVE"));
    EXPECT_EQ(event._type, t("11"));
    EXPECT_EQ(event._target, QStringList{QStringLiteral("1000")});
    EXPECT_TRUE(event._targetSub2.isEmpty());
    EXPECT_EQ(event._registrationDateTime, t("2024.01.05.15.00.00"));
    const AutoSettlementSettingSearchDto setting = event.autoSettlementSetting();
    EXPECT_EQ(setting.autoSettlementFlg, t("1"));
    EXPECT_EQ(setting.autoSettlementCriterion, t("1")); // no targetSub2
    EXPECT_EQ(setting.upperBaseAmount, t("1000"));
    EXPECT_EQ(setting.lowerBaseAmount, t("500"));
    EXPECT_EQ(setting.orderDeleteFlg, t("1"));
    EXPECT_EQ(setting.specifiedSettlementDate, t("2024/01/05"));
    EXPECT_EQ(setting.specifiedSettlementTime, t("15:30"));
    EXPECT_EQ(setting.timeOrderRepeatEndDate, t("2024/02/01"));
}

TEST_F(PushRecords, EventWithMissingKeysHasEmptyListsAndAbsentTexts)
{
    const auto event = EventNotificationPushData::initWithData(jsonObject(R"({"kind":"EVE","type":null,"targetSub5":["2024/01"]})"));
    EXPECT_FALSE(event._type);
    EXPECT_FALSE(event._status);
    EXPECT_TRUE(event._target.isEmpty());
    // A short date-time text is read as far as it reaches.
    const auto setting = event.autoSettlementSetting();
    EXPECT_EQ(setting.specifiedSettlementDate, t("2024/01"));
    EXPECT_EQ(setting.specifiedSettlementTime, t(""));
    EXPECT_EQ(setting.upperBaseAmount, t(""));
    EXPECT_FALSE(setting.autoSettlementFlg);
}

TEST_F(PushRecords, ExecutionLineReadsOrdersAndPositionsWithPairDigits)
{
    const QJsonObject line = jsonObject(R"({"kind":"ORD","cf":"1","t":"2024.01.05.10.00.00",
        "ord":[{"id":"100","v":"3","ids":"1","s":"1","q":"2","t":"2","p":"105.5","tr":"104","bs":"1","os":"17",
                "ep":"105.5004","eq":"2","a":"","ac":"1","dv":"1","pid":"P1","red":"20240201"},
               {"id":"101","ids":"1","s":"1","p":"","tr":"105.5","ep":""},
               {"id":"102","s":"9","ep":"110.7"},
               {"id":"103","s":"77","p":"1.23456789"}, 5],
        "pos":[{"id":"P1","v":"2","s":"1","bs":"2","oid":"100","ed":"2024.01.05.10.00.00","q":"2","epq":"2",
                "ep":"105.5","op":"-12","pls":"1"},{"id":"P2","s":""}]})");
    const auto execution = DealtingNotificationData::initWithData(line);
    EXPECT_EQ(execution._kind, t("ORD"));
    EXPECT_EQ(execution.cashUpdateFlag, t("1"));
    EXPECT_EQ(execution.registrationDateTime, t("2024.01.05.10.00.00"));
    ASSERT_EQ(execution.arrayPushOrderDetail.size(), 4);
    const PushOrderDetail &first = execution.arrayPushOrderDetail[0];
    EXPECT_EQ(first.orderPrice, t("105.500"));
    EXPECT_EQ(first.triggerPrice, t("104")); // beside an order price it stays as sent
    EXPECT_EQ(first.execPrice, t("105.500"));
    EXPECT_EQ(first.adjPrice, t(""));
    EXPECT_EQ(first.activatePrice, t("1.000"));
    EXPECT_EQ(first.repeatEndDate, t("20240201"));
    EXPECT_FALSE(first.slippage);
    const PushOrderDetail &stop = execution.arrayPushOrderDetail[1];
    EXPECT_EQ(stop.orderPrice, t(""));
    EXPECT_EQ(stop.triggerPrice, t("105.500"));
    EXPECT_EQ(stop.execPrice, t(""));
    EXPECT_EQ(execution.arrayPushOrderDetail[2].execPrice, t("111")); // 0 digits
    EXPECT_EQ(execution.arrayPushOrderDetail[3].orderPrice, t("1.23456789")); // unknown pair

    const OrderSearchDtos row = first.getOrderSearchDtos();
    EXPECT_EQ(row.orderId, t("100"));
    EXPECT_EQ(row.version, t("3"));
    EXPECT_EQ(row.positionId, t("P1"));
    EXPECT_EQ(row.repeatEndDate, t("20240201"));
    EXPECT_FALSE(row.orderRequiredMargin);

    ASSERT_EQ(execution.arrayPushPositionSetlement.size(), 2);
    const PositionSearchDtos position = execution.arrayPushPositionSetlement[0].getPositionSearchDtos();
    EXPECT_EQ(position.entryCiOrderid, t("100"));
    EXPECT_EQ(position.execPrice, t("105.500"));
    EXPECT_EQ(position.openSwapProfitLoss, t("-12"));
    EXPECT_EQ(position.positionLockStatus, 1);
    EXPECT_EQ(position.exitPossibleQty, t("2"));
    EXPECT_EQ(execution.arrayPushPositionSetlement[1].symbolCode, t(""));
    EXPECT_EQ(execution.arrayPushPositionSetlement[1].getPositionSearchDtos().positionLockStatus, 0);
}

TEST_F(PushRecords, ExecutionLineWithoutArraysGivesEmptyLists)
{
    const auto execution = DealtingNotificationData::initWithData(jsonObject(R"({"kind":"ORD","ord":null})"));
    EXPECT_TRUE(execution.arrayPushOrderDetail.isEmpty());
    EXPECT_TRUE(execution.arrayPushPositionSetlement.isEmpty());
    EXPECT_FALSE(execution.cashUpdateFlag);
}

TEST_F(PushRecords, ClientLinesAndErrorMessage)
{
    EXPECT_EQ(pushBeaconLine(), QStringLiteral("{\"kind\":\"BCN\"}"));
    EXPECT_EQ(pushAuthRequestLine(QStringLiteral("k1"), QStringLiteral("s2")),
              QStringLiteral("{\"kind\":\"ARQ\",\"authKey\":\"k1\",\"sessionId\":\"s2\"}"));
    EXPECT_EQ(pushErrorMessage(jsonObject(R"({"kind":"ERR","message":"stopped } now","code":"9"})")), t("stopped } now"));
    EXPECT_FALSE(pushErrorMessage(jsonObject(R"({"kind":"ERR"})")));
}

} // namespace
