// The push stream: frames as they arrive (byte 0xFF separates frames in the
// input, since it never occurs in UTF-8 text), cut into lines with the carry
// between frames, each line parsed and read by every record reader, whose
// records carry no figure that is no finite decimal.
#include <QJsonDocument>
#include <QJsonObject>
#include "FuzzSupport.h"
#include "push/lines/PushLineSplitter.h"
#include "core/NumberText.h"
#include "push/records/PushRecord.h"
#include "support/FakePairLookup.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzStartApplication();
    // Pairs the execution records look up; they stay for the whole run.
    static FakePairLookup *pairs = new FakePairLookup;
    pairs->add(QStringLiteral("1"), QStringLiteral("USD/JPY"), QStringLiteral("10000"), QStringLiteral("3"));
    pairs->add(QStringLiteral("2"), QStringLiteral("EUR/USD"), QStringLiteral("10000"), QStringLiteral("5"));
    pairs->add(QStringLiteral("9"), QStringLiteral("ZAR/JPY"), QStringLiteral("10000"), QStringLiteral("0"));
    pairs->add(QStringLiteral("7"), QStringLiteral("BAD/PAIR"), QStringLiteral("x"), QStringLiteral("-40"));
    return 0;
}

// The fields of a pushed rate are texts over one block of the line: each
// ends with its zero, and changing one leaves the others as they were.
static void checkRateFields(RatePushData rate)
{
    OptionalText *fields[] = {&rate._symbolCode, &rate._calcTime, &rate._askRate, &rate._bidRate, &rate._seq};
    QStringList before;
    for (OptionalText *field : fields) {
        if (*field)
            FUZZ_CHECK(field->value().utf16()[field->value().size()] == 0);
        before.append(*field ? QString(field->value().constData(), field->value().size()) : QString());
    }
    for (int changed = 0; changed < 5; ++changed) {
        if (!*fields[changed])
            continue;
        fields[changed]->value().append(QStringLiteral(",;x"));
        before[changed] += QStringLiteral(",;x");
        for (int i = 0; i < 5; ++i)
            FUZZ_CHECK(*fields[i] ? fields[i]->value() == before.at(i) : before.at(i).isNull());
    }
}

// A figure a record may leave out: absent, empty or a finite decimal.
static bool optionalFigure(const OptionalText &figure)
{
    return !figure || figure->isEmpty() || finiteDecimal(figure);
}

// No record read carries a figure that is no finite decimal, and a rate
// has both its prices.
static void checkFigures(const PushRecord &record)
{
    if (const auto *rate = std::get_if<RatePushData>(&record); rate && rate->_symbolCode)
        FUZZ_CHECK(finiteDecimal(rate->_askRate) && finiteDecimal(rate->_bidRate));
    if (const auto *execution = std::get_if<DealtingNotificationData>(&record)) {
        for (const PushOrderDetail &o : execution->arrayPushOrderDetail)
            FUZZ_CHECK(optionalFigure(o.orderQty) && optionalFigure(o.orderPrice) && optionalFigure(o.triggerPrice)
                       && optionalFigure(o.execPrice) && optionalFigure(o.execQty) && optionalFigure(o.adjPrice)
                       && optionalFigure(o.activatePrice));
        for (const PushPositionSettlement &p : execution->arrayPushPositionSetlement)
            FUZZ_CHECK(!p.symbolCode || p.symbolCode->isEmpty()
                       || (optionalFigure(p.positionQty) && optionalFigure(p.exitPossibleQty)
                           && optionalFigure(p.execPrice) && optionalFigure(p.openSwapProfitLoss)));
    }
}

static void readLine(const QJsonObject &line)
{
    PushData base;
    base.initWithData(line);
    (void)pushErrorMessage(line);
    // Every reader on every line: a line of one kind carrying the keys of
    // another must not hurt either.
    const QString kinds[] = {PushKind::Market, PushKind::Event, PushKind::Order,
                             line.value(QLatin1String("kind")).toString()};
    for (const QString &kind : kinds) {
        for (const PushRecord &record : pushRecordsOfLine(kind, line)) {
            (void)isExecution(record);
            checkFigures(record);
            if (const auto *rate = std::get_if<RatePushData>(&record))
                checkRateFields(*rate);
            if (const auto *event = std::get_if<EventNotificationPushData>(&record))
                (void)event->autoSettlementSetting();
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    PushLineSplitter splitter;
    const QList<QByteArray> frames = fuzzBytes(data, size).split('\xff');
    for (const QByteArray &frame : frames) {
        for (const QString &line : splitter.split(QString::fromUtf8(frame))) {
            FUZZ_CHECK(PushLineSplitter::braceBalance(line) == 0);
            FUZZ_CHECK(line.size() <= PushLineSplitter::MaxLineLength);
            const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8());
            if (doc.isObject())
                readLine(doc.object());
        }
        const QString carry = splitter.carry();
        FUZZ_CHECK(carry.size() <= PushLineSplitter::MaxLineLength);
        FUZZ_CHECK(carry.isEmpty() || PushLineSplitter::braceBalance(carry) > 0);
    }
    return 0;
}
