// A text field made from a number when first read: the text formatFixed
// gives, made once, and the same for every reader.
#include <gtest/gtest.h>
#include <QString>
#include <latch>
#include <thread>
#include <vector>
#include "WebService/dto/LazyFixedText.h"
#include "core/NumberText.h"

namespace {

TEST(LazyFixedText, ReadsAsTheFixedTextOfTheNumber)
{
    struct Case
    {
        int digits;
        double value;
    };
    const Case cases[] = {
        {3, 0.623},  {3, -0.623},     {5, 0.0},    {5, -0.0}, {5, 1.0 - 1.00001}, {0, 2.5},     {2, 1e300},
        {3, 1e-300}, {40, 1.0 / 3.0}, {-1, 12.75}, {41, 1.0}, {3, qInf()},        {3, -qInf()}, {3, qQNaN()},
    };
    for (const Case &c : cases) {
        LazyFixedText field;
        field.setFixedLater(c.digits, c.value);
        const OptionalText read = field;
        ASSERT_TRUE(read.has_value()) << c.digits << ' ' << c.value;
        EXPECT_EQ(*read, formatFixed(c.digits, c.value)) << c.digits << ' ' << c.value;
        EXPECT_EQ(field, formatFixed(c.digits, c.value));
    }
}

TEST(LazyFixedText, MadeOnceAndKeptUntilSetAgain)
{
    LazyFixedText field = QStringLiteral("7.77");
    EXPECT_EQ(field, QStringLiteral("7.77"));
    field.setFixedLater(3, 1.5);
    const QChar *made = field->constData();
    EXPECT_EQ(*field, QStringLiteral("1.500"));
    EXPECT_EQ(field->constData(), made); // the second read finds it made
    // Set again: a new number, then a text, then no text.
    field.setFixedLater(1, -2.25);
    EXPECT_EQ(field, formatFixed(1, -2.25));
    field = QStringLiteral("x");
    EXPECT_EQ(field, QStringLiteral("x"));
    field = OptionalText();
    EXPECT_FALSE(field.has_value());
    EXPECT_EQ(field, OptionalText());
}

TEST(LazyFixedText, NeverChangesATextSomebodyElseHolds)
{
    LazyFixedText field = QStringLiteral("0.100");
    const OptionalText held = field; // shares the characters
    field.setFixedLater(3, 0.2);
    EXPECT_EQ(field, QStringLiteral("0.200"));
    EXPECT_EQ(held, QStringLiteral("0.100"));

    // Copies: of a field still to be made, and of a made one.
    LazyFixedText pending;
    pending.setFixedLater(2, 3.14159);
    const LazyFixedText early = pending;
    EXPECT_EQ(pending, QStringLiteral("3.14"));
    EXPECT_EQ(early, QStringLiteral("3.14"));
    const LazyFixedText late = pending;
    EXPECT_EQ(late->constData(), pending->constData());
    LazyFixedText assigned = QStringLiteral("old");
    assigned = early;
    EXPECT_EQ(assigned, pending);
}

// Readers on several threads reading fields still to be made all at once:
// each field is made once, and every reader gets that one text.
TEST(LazyFixedText, ConcurrentFirstReadsGetOneText)
{
    constexpr int kReaders = 6;
    constexpr int kFields = 200;
    std::vector<LazyFixedText> fields(kFields);
    for (int i = 0; i < kFields; ++i) {
        fields[size_t(i)] = QStringLiteral("stale text %1").arg(i);
        fields[size_t(i)].setFixedLater(5, i * 0.00001 - 0.001);
    }
    std::vector<std::vector<const QChar *>> seen(kReaders, std::vector<const QChar *>(kFields));
    std::vector<std::vector<QString>> texts(kReaders, std::vector<QString>(kFields));
    std::latch start(kReaders);
    std::vector<std::thread> readers;
    for (int r = 0; r < kReaders; ++r) {
        readers.emplace_back([&, r] {
            start.arrive_and_wait();
            for (int k = 0; k < kFields; ++k) {
                const int i = (r % 2 == 0) ? k : kFields - 1 - k; // from both ends
                const OptionalText &text = fields[size_t(i)];
                seen[size_t(r)][size_t(i)] = text->constData();
                texts[size_t(r)][size_t(i)] = *text;
            }
        });
    }
    for (std::thread &t : readers)
        t.join();
    for (int i = 0; i < kFields; ++i) {
        const QString expected = formatFixed(5, i * 0.00001 - 0.001);
        for (int r = 0; r < kReaders; ++r) {
            EXPECT_EQ(seen[size_t(r)][size_t(i)], seen[0][size_t(i)]) << i;
            EXPECT_EQ(texts[size_t(r)][size_t(i)], expected) << i;
        }
    }
}

} // namespace
