// The kept text blocks of the pushed lines: a block is written again only
// once nobody else holds it, and the records read into one carry the same
// fields as records read into a new text.
#include <gtest/gtest.h>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include "push/PushRecord.h"
#include "push/ReusedTexts.h"

namespace {

QString fieldsOf(const QList<PushRecord> &records)
{
    QStringList out;
    for (const PushRecord &record : records) {
        const RatePushData &rate = std::get<RatePushData>(record);
        QStringList fields;
        for (const OptionalText *f : {&rate._symbolCode, &rate._calcTime, &rate._askRate, &rate._bidRate, &rate._seq})
            fields.append(f->has_value() ? **f + u'#' + QString::number((*f)->size()) : QStringLiteral("-"));
        out.append(fields.join(u'|'));
    }
    return out.join(u' ');
}

QString lineOf(int n)
{
    return QStringLiteral("%1,20261228 00:%2,%3.%4,%3.%5,%6")
        .arg(n % 2 ? QStringLiteral("USDJPY") : QStringLiteral("EURUSD"))
        .arg(n % 60, 2, 10, QChar(u'0'))
        .arg(100 + n % 50)
        .arg(n % 1000, 3, 10, QChar(u'0'))
        .arg((n + 7) % 1000, 3, 10, QChar(u'0'))
        .arg(n);
}

TEST(ReusedTextsTest, AHeldBlockIsNeverWrittenAndAFreeOneIsUsedAgain)
{
    push::ReusedTexts texts(2);
    QString held = texts.textOf(u"USDJPY,1,2,3,4");
    const QString copy = held; // another holder
    const QChar *heldBlock = held.constData();
    held = QString();
    for (int i = 0; i < 20; ++i) {
        const QString line = lineOf(i);
        const QString text = texts.textOf(line);
        EXPECT_EQ(text, line);
        EXPECT_NE(text.constData(), heldBlock);
    }
    EXPECT_EQ(copy, QStringLiteral("USDJPY,1,2,3,4"));
    EXPECT_LE(texts.keptCount(), 2);

    // Once only the kept ones hold them, the blocks serve again.
    const QChar *first = texts.textOf(lineOf(100)).constData();
    const QChar *second = texts.textOf(lineOf(101)).constData();
    EXPECT_EQ(texts.textOf(lineOf(102)).constData(), first);
    EXPECT_EQ(texts.textOf(lineOf(103)).constData(), second);

    // A line longer than a block's room takes a new block, whole.
    const QString longLine = QString(400, u'x');
    const QString made = texts.textOf(longLine);
    EXPECT_EQ(made, longLine);
    EXPECT_EQ(texts.textOf(QStringView()), QString());
}

TEST(ReusedTextsTest, RecordsOfKeptBlocksAreTheRecordsOfNewTexts)
{
    push::ReusedTexts texts(3);
    const QStringList lines = {
        QStringLiteral("USDJPY,20261228 00:01:02,157.123,157.120,1"),
        QStringLiteral("EURUSD,t,1.1,1.0,2;GBPJPY,t,199.5,199.4,3,extra"),
        QStringLiteral("a,b,c"), // too few fields
        QStringLiteral("USDJPY,t,1,2,3;"),
        QStringLiteral(""),
        QStringLiteral(";;"),
        QString(300, u'9') + QStringLiteral(",t,1,2,3"),
        QStringLiteral("X,t,1,2,3"),
    };
    // Every line read twice, the records of the first pass held throughout.
    std::vector<QList<PushRecord>> kept;
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString &line : lines) {
            QList<PushRecord> expected;
            RatePushData::appendFromText(line, expected);
            QList<PushRecord> read;
            RatePushData::appendFromText(line, texts, read);
            EXPECT_EQ(fieldsOf(read), fieldsOf(expected)) << qPrintable(line);
            if (pass == 0)
                kept.push_back(read);
        }
    }
    for (size_t i = 0; i < kept.size(); ++i) {
        QList<PushRecord> expected;
        RatePushData::appendFromText(lines.at(qsizetype(i)), expected);
        EXPECT_EQ(fieldsOf(kept[i]), fieldsOf(expected)) << qPrintable(lines.at(qsizetype(i)));
    }
}

// A reader on another thread checks every record it is handed, holds the
// texts of the last few a while (as rows and screens do) and lets them go
// there; the connection's thread meanwhile reads line after line into the
// kept blocks. No field may change under its reader.
TEST(ReusedTextsTest, FieldsStayWholeWhileAnotherThreadHoldsThem)
{
    constexpr int Lines = 20000;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::pair<int, QList<PushRecord>>> handed;
    bool done = false;
    int wrong = 0;

    std::thread reader([&] {
        std::deque<std::pair<int, QList<PushRecord>>> holding;
        auto check = [&](const std::pair<int, QList<PushRecord>> &item) {
            QList<PushRecord> expected;
            RatePushData::appendFromText(lineOf(item.first), expected);
            if (fieldsOf(item.second) != fieldsOf(expected))
                ++wrong;
        };
        for (;;) {
            std::pair<int, QList<PushRecord>> item;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return done || !handed.empty(); });
                if (handed.empty())
                    break;
                item = std::move(handed.front());
                handed.pop_front();
            }
            check(item);
            holding.push_back(std::move(item));
            if (holding.size() > 5) {
                check(holding.front()); // still as it was handed over
                holding.pop_front();
            }
        }
        for (const auto &item : holding)
            check(item);
    });

    push::ReusedTexts texts(8);
    for (int n = 0; n < Lines; ++n) {
        QList<PushRecord> records;
        RatePushData::appendFromText(lineOf(n), texts, records);
        std::lock_guard lock(mutex);
        handed.emplace_back(n, std::move(records));
        wake.notify_one();
    }
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    wake.notify_one();
    reader.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_LE(texts.keptCount(), 8);
}

} // namespace
