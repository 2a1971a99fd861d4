// The memo of values by pair code: each code answers its own value, read
// once while the stamp stays, however alike the codes are (sizes, leading
// characters) and however many share the memo's places; and it answers as
// its plain twin does.
#include <gtest/gtest.h>
#include <QStringList>
#include "push/memos/CodeMemo.h"

namespace {

struct Reads
{
    int count = 0;
    QString operator()(const QString &code)
    {
        ++count;
        return QStringLiteral("<%1>").arg(code);
    }
};

const calc::MemoStamp kStamp{nullptr, 1, 1};

TEST(CodeMemo, AlikeCodesKeepTheirOwnValues)
{
    // Codes that differ only in size, in one of their first four
    // characters, or past the fourth.
    const QStringList codes{QString(),
                            QStringLiteral("1"),
                            QStringLiteral("12"),
                            QStringLiteral("13"),
                            QStringLiteral("123"),
                            QStringLiteral("124"),
                            QStringLiteral("1234"),
                            QStringLiteral("1235"),
                            QStringLiteral("12345"),
                            QStringLiteral("12346"),
                            QStringLiteral("1234567"),
                            QStringLiteral("2"),
                            QStringLiteral("21"),
                            QString::fromUtf16(u"\u3042\u3044")};
    calc::CodeMemo<QString> memo;
    Reads reads;
    auto read = [&reads](const QString &c) { return reads(c); };
    for (int round = 0; round < 3; ++round) {
        for (const QString &code : codes)
            EXPECT_EQ(memo.value(code, kStamp, read), QStringLiteral("<%1>").arg(code));
        EXPECT_EQ(reads.count, codes.size()) << "round " << round;
    }
    // The same code in another text is the same code.
    EXPECT_EQ(memo.value(QString::fromLatin1("12345"), kStamp, read), QStringLiteral("<12345>"));
    EXPECT_EQ(reads.count, codes.size());
}

TEST(CodeMemo, AnotherStampReadsAgain)
{
    calc::CodeMemo<QString> memo;
    Reads reads;
    auto read = [&reads](const QString &c) { return reads(c); };
    const QString code = QStringLiteral("7");
    const int source = 0;
    const calc::MemoStamp stamps[] = {kStamp, {&source, 1, 1}, {&source, 2, 1}, {&source, 2, 2}, kStamp};
    for (const calc::MemoStamp &stamp : stamps) {
        memo.value(code, stamp, read);
        EXPECT_EQ(memo.value(code, stamp, read), QStringLiteral("<7>"));
    }
    EXPECT_EQ(reads.count, int(std::size(stamps)));
}

// The codes of a market's pairs, asked in turn, are each read once.
TEST(CodeMemo, PairsAskedInTurnAreReadOnce)
{
    calc::CodeMemo<QString> memo;
    Reads reads;
    auto read = [&reads](const QString &c) { return reads(c); };
    for (int round = 0; round < 3; ++round)
        for (int i = 1; i <= 40; ++i)
            memo.value(QString::number(i), kStamp, read);
    EXPECT_EQ(reads.count, 40);
}

// More codes than the memo has places: a code may be read again after
// others took its place, never answered another code's value.
TEST(CodeMemo, CrowdedMemoNeverAnswersAnotherCode)
{
    calc::CodeMemo<QString> memo;
    Reads reads;
    auto read = [&reads](const QString &c) { return reads(c); };
    QStringList codes;
    for (int i = 0; i < 1000; ++i)
        codes.append(QString::number(i));
    for (int round = 0; round < 2; ++round) {
        for (const QString &code : codes)
            ASSERT_EQ(memo.value(code, kStamp, read), QStringLiteral("<%1>").arg(code));
    }
}

// The memo and its plain twin asked the same codes at the same stamps give
// the same values, each read at the stamp it is asked at (the memo may read
// a code again that others crowded out; the twin never does).
TEST(CodeMemo, AnswersAsItsPlainTwin)
{
    QStringList codes{QString(),
                      QStringLiteral(""),
                      QStringLiteral("1"),
                      QStringLiteral("123"),
                      QStringLiteral("1234"),
                      QStringLiteral("12345"),
                      QStringLiteral("12346"),
                      QStringLiteral("1234\u0000"),
                      QString::fromUtf16(u"1234\u00e9"),
                      QString::fromUtf16(u"\u3042\u3044\u3046\u3048\u304a"),
                      QString::fromUtf16(u"\xd83d\xde00")};
    for (int i = 0; i < 600; ++i)
        codes.append(QStringLiteral("10") + QString::number(i));
    const int source = 0;
    const calc::MemoStamp stamps[] = {kStamp, {&source, 1, 1}, {&source, 1, 2}, {&source, 2, 2}};
    calc::CodeMemo<QString> memo;
    calc::PlainCodeMemo<QString> twin;
    int memoReads = 0;
    int twinReads = 0;
    // A value names the code and the stamp it was read at.
    const auto readAt = [](const QString &code, const calc::MemoStamp &stamp) {
        return QStringLiteral("%1@%2.%3").arg(code).arg(stamp.installs).arg(stamp.changes);
    };
    // A walk that asks the codes in turn, one code many times over, and
    // codes far apart, under stamps that change now and then.
    for (int step = 0; step < 20000; ++step) {
        const qsizetype at = step % 7 == 0 ? 4 : qsizetype((step * 7919) % codes.size());
        const QString &code = codes.at(at);
        const calc::MemoStamp &stamp = stamps[size_t(step / 2500) % std::size(stamps)];
        const QString expected = readAt(code, stamp);
        const QString fromTwin = twin.value(code, stamp, [&](const QString &c) {
            ++twinReads;
            return readAt(c, stamp);
        });
        const QString fromMemo = memo.value(code, stamp, [&](const QString &c) {
            ++memoReads;
            return readAt(c, stamp);
        });
        ASSERT_EQ(fromTwin, expected) << "step " << step;
        ASSERT_EQ(fromMemo, expected) << "step " << step;
    }
    EXPECT_GE(memoReads, twinReads);
}

} // namespace
