// Input formatters: the decision on whole proposed texts, and what a field
// holding a formatter shows after keystrokes and pastes.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ui/formatters/CustomNSFormatter.h"
#include "ui/formatters/Validate100Character.h"
#include "ui/formatters/Validate128Character.h"
#include "ui/formatters/Validate32Character.h"
#include "ui/formatters/Validate8Character.h"
#include "ui/formatters/ValidateAmount10Char.h"
#include "ui/formatters/ValidateBollinger.h"
#include "ui/formatters/ValidateDouble3dot5.h"
#include "ui/formatters/ValidateDouble5dot3.h"
#include "ui/formatters/ValidateEnvelop.h"
#include "ui/formatters/ValidateIntFrom0To100.h"
#include "ui/formatters/ValidateIntFrom0To999.h"
#include "ui/formatters/ValidateIntFrom0To999999999.h"
#include "ui/formatters/ValidateIntFromMinus999999999To999999999.h"
#include "ui/formatters/ValidateInterger.h"
#include "ui/formatters/ValidateParabolic.h"
#include "ui/formatters/ValidatePassword.h"
#include "ui/formatters/ValidatePositiveInterger.h"
#include "ui/formatters/ValidatePositiveInterger10Character.h"
#include "ui/formatters/ValidatePositiveInterger12Character.h"
#include "ui/formatters/ValidatePositiveInterger4Character.h"
#include "ui/formatters/ValidatePositiveInterger9Character.h"
#include "ui/formatters/ValidatePositiveIntergerFrom0To23.h"
#include "ui/formatters/ValidatePositiveIntergerFrom0To59.h"
#include "ui/formatters/ValidatePositiveIntergerFrom1To400.h"
#include "ui/formatters/ValidatePossitiveDouble3dot5.h"
#include "ui/formatters/ValidatePossitiveDouble4dot4.h"
#include "ui/formatters/ValidatePossitiveDouble4dot6.h"
#include "ui/formatters/ValidatePossitiveDouble5dot3.h"
#include "ui/formatters/ValidatePossitiveDouble5dot5.h"
#include "ui/formatters/ValidatePossitiveDouble6dot2.h"
#include "ui/formatters/ValidatePossitiveDouble6dot4.h"
#include "ui/formatters/ValidatePossitiveDouble7dot1.h"
#include "ui/formatters/ValidatePossitiveDouble7dot3.h"
#include "ui/formatters/ValidatePossitiveDouble8dot2.h"
#include "ui/formatters/ValidatePossitiveDouble9dot1.h"
#include "ui/formatters/ValidateTrailValue.h"
#include "ui/formatters/ValidateUserName.h"
#include "ui/formatters/ValidateWithCustomeFormat.h"

namespace {

using Decision = CustomNSFormatter::Decision;
using Factory = std::function<std::unique_ptr<CustomNSFormatter>()>;

// Gives a factory for a formatter that needs no set-up. Nothing is built while the tables are
// filled; the formatter comes into being when a loop calls the factory, so rows that name the same
// type still work on separate objects.
template <class T>
Factory make()
{
    // The lambda yields a unique_ptr<T>, which Factory turns into a unique_ptr to the base, so T
    // must derive publicly from CustomNSFormatter or the table row does not compile.
    return [] { return std::make_unique<T>(); };
}

// The counterpart of make() for the one formatter that gets its rule as data: the pattern is set
// before the formatter is handed out, so the loops can treat it like the others.
Factory customFormat(const QString &pattern)
{
    // The pattern is captured by value because the factory runs long after this call has returned.
    // Most rows pass a temporary, and a captured reference to it would dangle by then.
    return [pattern] {
        auto f = std::make_unique<ValidateWithCustomeFormat>();
        f->setNumberFormat(pattern);
        // Naming the base type here makes the lambda return exactly what Factory promises. The
        // move empties f, so the caller is the single owner.
        return std::unique_ptr<CustomNSFormatter>(std::move(f));
    };
}

// Short names keep one table row to one line. Both are constants copied into Case::expected, so no
// row can change the outcome another row expects.
const Decision A = Decision::accept();
const Decision R = Decision::refuse();
// The expected outcome when a text is swapped for another instead of being turned down. The
// argument is the full replacement text, not just the bound: for 0To23, "025" expects to("023"),
// with the leading zero kept.
Decision to(const char *limit) { return Decision::replaceBy(QString::fromLatin1(limit)); }

// One decision to check. The rows are filled by position, so the order of the fields matters:
// original and proposed are both QString, and swapping them would still compile.
struct Case
{
    // Only printed when a check fails. The factory alone picks the formatter, so a label and its
    // factory have to be kept in step by hand.
    const char *rule;
    Factory factory;
    // The text before the edit. It is empty except in the three 8Character rows, whose outcome
    // depends on whether the text grows or shrinks.
    QString original;
    QString proposed;
    Decision expected;
};

// Puts a decision into words for the failure message. The replacement is part of the text, so that
// a swap to "59" where "23" was expected can be read straight from the output.
std::string describe(const Decision &d)
{
    // There is no default label, so a compiler that checks switches over enumerations can point
    // out a kind that is added later and not handled here.
    switch (d.kind) {
    case Decision::Accept: return "accept";
    case Decision::Refuse: return "refuse";
    case Decision::Replace: return "replace by " + d.replacement.toStdString();
    }
    // Reached only if kind holds none of the three values; it also gives the function a result on
    // every path.
    return "?";
}

// Twelve characters, chosen to be over the limit of eight even after one is removed. The decision
// table and the Backspace test both use it, so shortening it to nine or fewer would take away what
// they check.
const QString k12 = QStringLiteral("abcdefghijkl");

} // namespace

// Asks the formatters directly, with no field involved. Texts can therefore be judged that typing
// would not reach, such as "1234567890" for a rule that already stops at nine digits.
TEST(InputFormatters, DecideEveryRuleOnWholeTexts)
{
    // Rows of one rule stand together and mark its borders. In 0To100, "101" and "999" become
    // "100", but "1000" is refused: a fourth digit is not brought back to the limit. In
    // Minus999999999 the sign uses one of nine places, so "-12345678" passes and "-123456789" does
    // not, while a lone "-" passes as the start of a number. Go by the expected values rather than
    // the labels: the 1To400 rows accept "450" and "1000" and swap "1001" for "1000".
    const Case cases[] = {
        {"Interger", make<ValidateInterger>(), "", "abc-1.5", A},
        {"TrailValue", make<ValidateTrailValue>(), "", "x", A},
        {"PositiveInterger", make<ValidatePositiveInterger>(), "", "", A},
        {"PositiveInterger", make<ValidatePositiveInterger>(), "", "0012", A},
        {"PositiveInterger", make<ValidatePositiveInterger>(), "", "12a", R},
        {"PositiveInterger", make<ValidatePositiveInterger>(), "", "-1", R},

        {"0To999999999", make<ValidateIntFrom0To999999999>(), "", "", A},
        {"0To999999999", make<ValidateIntFrom0To999999999>(), "", "0", A},
        {"0To999999999", make<ValidateIntFrom0To999999999>(), "", "05", A},
        {"0To999999999", make<ValidateIntFrom0To999999999>(), "", "00", R},
        {"0To999999999", make<ValidateIntFrom0To999999999>(), "", "999999999", A},
        {"0To999999999", make<ValidateIntFrom0To999999999>(), "", "1234567890", R},
        {"0To999999999", make<ValidateIntFrom0To999999999>(), "", "-5", R},
        {"Minus999999999", make<ValidateIntFromMinus999999999To999999999>(), "", "-12345678", A},
        {"Minus999999999", make<ValidateIntFromMinus999999999To999999999>(), "", "-123456789", R},
        {"Minus999999999", make<ValidateIntFromMinus999999999To999999999>(), "", "-", A},
        {"Minus999999999", make<ValidateIntFromMinus999999999To999999999>(), "", "1-", R},
        {"0To999", make<ValidateIntFrom0To999>(), "", "999", A},
        {"0To999", make<ValidateIntFrom0To999>(), "", "1000", R},
        {"0To999", make<ValidateIntFrom0To999>(), "", "007", R},

        {"0To100", make<ValidateIntFrom0To100>(), "", "", A},
        {"0To100", make<ValidateIntFrom0To100>(), "", "100", A},
        {"0To100", make<ValidateIntFrom0To100>(), "", "101", to("100")},
        {"0To100", make<ValidateIntFrom0To100>(), "", "999", to("100")},
        {"0To100", make<ValidateIntFrom0To100>(), "", "1000", R},
        {"0To100", make<ValidateIntFrom0To100>(), "", "5a", R},

        {"1To400", make<ValidatePositiveIntergerFrom1To400>(), "", "0", A},
        {"1To400", make<ValidatePositiveIntergerFrom1To400>(), "", "00", R},
        {"1To400", make<ValidatePositiveIntergerFrom1To400>(), "", "450", A},
        {"1To400", make<ValidatePositiveIntergerFrom1To400>(), "", "1000", A},
        {"1To400", make<ValidatePositiveIntergerFrom1To400>(), "", "1001", to("1000")},
        {"1To400", make<ValidatePositiveIntergerFrom1To400>(), "", "07", A},

        {"Bollinger", make<ValidateBollinger>(), "", "0.", A},
        {"Bollinger", make<ValidateBollinger>(), "", "0.5", A},
        {"Bollinger", make<ValidateBollinger>(), "", "00", R},
        {"Bollinger", make<ValidateBollinger>(), "", "0.0", A},
        {"Bollinger", make<ValidateBollinger>(), "", "100", A},
        {"Bollinger", make<ValidateBollinger>(), "", "100.01", to("100")},
        {"Bollinger", make<ValidateBollinger>(), "", "1.234", R},
        {"Bollinger", make<ValidateBollinger>(), "", "12345", R},
        {"Envelop", make<ValidateEnvelop>(), "", "1000", A},
        {"Envelop", make<ValidateEnvelop>(), "", "1000.5", to("1000")},
        {"Envelop", make<ValidateEnvelop>(), "", "12345", to("1000")},
        {"Envelop", make<ValidateEnvelop>(), "", "123456", R},
        {"Parabolic", make<ValidateParabolic>(), "", "0.02", A},
        {"Parabolic", make<ValidateParabolic>(), "", "1.5", to("1")},
        {"Parabolic", make<ValidateParabolic>(), "", "0.0001", R},
        {"Parabolic", make<ValidateParabolic>(), "", "000", R},

        {"Double3dot5", make<ValidateDouble3dot5>(), "", "-123.12345", A},
        {"Double3dot5", make<ValidateDouble3dot5>(), "", "00", A},
        {"Double3dot5", make<ValidateDouble3dot5>(), "", "1234", R},
        {"Double5dot3", make<ValidateDouble5dot3>(), "", "00", R},
        {"Double5dot3", make<ValidateDouble5dot3>(), "", "-12345.123", A},
        {"Double5dot3", make<ValidateDouble5dot3>(), "", "1.1234", R},

        {"Possitive5dot3", make<ValidatePossitiveDouble5dot3>(), "", "", A},
        {"Possitive5dot3", make<ValidatePossitiveDouble5dot3>(), "", "00", R},
        {"Possitive5dot3", make<ValidatePossitiveDouble5dot3>(), "", "12345.123", A},
        {"Possitive5dot3", make<ValidatePossitiveDouble5dot3>(), "", "123456", R},
        {"Possitive5dot3", make<ValidatePossitiveDouble5dot3>(), "", "1.1234", R},
        {"Possitive5dot3", make<ValidatePossitiveDouble5dot3>(), "", "-1", R},
        {"Possitive7dot1", make<ValidatePossitiveDouble7dot1>(), "", "1234567.1", A},
        {"Possitive7dot1", make<ValidatePossitiveDouble7dot1>(), "", "1.12", R},
        {"Possitive6dot2", make<ValidatePossitiveDouble6dot2>(), "", "123456.12", A},
        {"Possitive6dot2", make<ValidatePossitiveDouble6dot2>(), "", "1234567", R},
        {"Possitive4dot4", make<ValidatePossitiveDouble4dot4>(), "", "1234.1234", A},
        {"Possitive4dot4", make<ValidatePossitiveDouble4dot4>(), "", "12345", R},
        {"Possitive3dot5", make<ValidatePossitiveDouble3dot5>(), "", "123.12345", A},
        {"Possitive3dot5", make<ValidatePossitiveDouble3dot5>(), "", "1.123456", R},
        {"Possitive5dot5", make<ValidatePossitiveDouble5dot5>(), "", "12345.12345", A},
        {"Possitive5dot5", make<ValidatePossitiveDouble5dot5>(), "", "123456", R},
        {"Possitive9dot1", make<ValidatePossitiveDouble9dot1>(), "", "123456789.1", A},
        {"Possitive9dot1", make<ValidatePossitiveDouble9dot1>(), "", "1234567890", R},
        {"Possitive8dot2", make<ValidatePossitiveDouble8dot2>(), "", "12345678.12", A},
        {"Possitive8dot2", make<ValidatePossitiveDouble8dot2>(), "", "1.123", R},
        {"Possitive7dot3", make<ValidatePossitiveDouble7dot3>(), "", "1234567.123", A},
        {"Possitive7dot3", make<ValidatePossitiveDouble7dot3>(), "", "12345678", R},
        {"Possitive6dot4", make<ValidatePossitiveDouble6dot4>(), "", "123456.1234", A},
        {"Possitive6dot4", make<ValidatePossitiveDouble6dot4>(), "", "1.12345", R},
        {"Possitive4dot6", make<ValidatePossitiveDouble4dot6>(), "", "1234.123456", A},
        {"Possitive4dot6", make<ValidatePossitiveDouble4dot6>(), "", "1.1234567", R},
        // A leading zero may carry one more integer digit.
        {"Possitive4dot4", make<ValidatePossitiveDouble4dot4>(), "", "01234", A},

        {"0To23", make<ValidatePositiveIntergerFrom0To23>(), "", "", A},
        {"0To23", make<ValidatePositiveIntergerFrom0To23>(), "", "23", A},
        {"0To23", make<ValidatePositiveIntergerFrom0To23>(), "", "25", to("23")},
        {"0To23", make<ValidatePositiveIntergerFrom0To23>(), "", "025", to("023")},
        {"0To23", make<ValidatePositiveIntergerFrom0To23>(), "", "00", R},
        {"0To23", make<ValidatePositiveIntergerFrom0To23>(), "", "123", R},
        {"0To59", make<ValidatePositiveIntergerFrom0To59>(), "", "59", A},
        {"0To59", make<ValidatePositiveIntergerFrom0To59>(), "", "60", to("59")},
        {"0To59", make<ValidatePositiveIntergerFrom0To59>(), "", "075", to("059")},
        {"0To59", make<ValidatePositiveIntergerFrom0To59>(), "", "5x", R},

        {"9Character", make<ValidatePositiveInterger9Character>(), "", "123456789", A},
        {"9Character", make<ValidatePositiveInterger9Character>(), "", "1234567890", R},
        {"9Character", make<ValidatePositiveInterger9Character>(), "", "00", R},
        {"9Character", make<ValidatePositiveInterger9Character>(), "", "000", A},
        {"4Character", make<ValidatePositiveInterger4Character>(), "", "1234", A},
        {"4Character", make<ValidatePositiveInterger4Character>(), "", "12345", R},

        {"10Character", make<ValidatePositiveInterger10Character>(), "", "1,234,567,890", A},
        {"10Character", make<ValidatePositiveInterger10Character>(), "", "12,345,678,901", R},
        {"10Character", make<ValidatePositiveInterger10Character>(), "", "12a", R},
        // Digits of other scripts count toward the limit and are refused by the pattern.
        {"10Character", make<ValidatePositiveInterger10Character>(), "", QString::fromUtf8("１２"), R},
        {"12Character", make<ValidatePositiveInterger12Character>(), "", "123,456,789,012", A},
        {"12Character", make<ValidatePositiveInterger12Character>(), "", "1234567890123", R},

        {"Amount10Char", make<ValidateAmount10Char>(), "", "abc", A},
        {"Amount10Char", make<ValidateAmount10Char>(), "", "1,234,567,890 yen", A},
        {"Amount10Char", make<ValidateAmount10Char>(), "", "12345678901", R},

        {"128Character", make<Validate128Character>(), "", QString(128, u'x'), A},
        {"128Character", make<Validate128Character>(), "", QString(129, u'x'), R},
        {"100Character", make<Validate100Character>(), "", QString(100, u'x'), A},
        {"100Character", make<Validate100Character>(), "", QString(101, u'x'), R},
        {"32Character", make<Validate32Character>(), "", QString(32, u'x'), A},
        {"32Character", make<Validate32Character>(), "", QString(33, u'x'), R},
        {"8Character", make<Validate8Character>(), "abcdefgh", "abcdefghi", R},
        {"8Character", make<Validate8Character>(), k12, k12.left(11), A},
        {"8Character", make<Validate8Character>(), k12.left(11), k12, R},

        {"UserName", make<ValidateUserName>(), "", "abcDEF0123456789", A},
        {"UserName", make<ValidateUserName>(), "", "abcDEF01234567890", R},
        {"UserName", make<ValidateUserName>(), "", "ab-c", R},
        {"Password", make<ValidatePassword>(), "", "abcdefABC1234", A},
        {"Password", make<ValidatePassword>(), "", "abcdefABC12345", R},
        {"Password", make<ValidatePassword>(), "", "pass word", R},

        {"CustomeFormat 3.2", customFormat(ValidateWithCustomeFormat::decimalPattern(3, 2)), "", "123.45", A},
        {"CustomeFormat 3.2", customFormat(ValidateWithCustomeFormat::decimalPattern(3, 2)), "", "1234", R},
        {"CustomeFormat 3.2", customFormat(ValidateWithCustomeFormat::decimalPattern(3, 2)), "", "1.234", R},
        {"CustomeFormat 3.2", customFormat(ValidateWithCustomeFormat::decimalPattern(3, 2)), "", "00", R},
        {"CustomeFormat signed", customFormat("^-?[0-9]{0,11}"), "", "-12345678901", A},
        // A broken pattern lets nothing through rather than failing.
        {"CustomeFormat broken", customFormat("([0-9"), "", "1", R},
    };
    for (const Case &c : cases) {
        // A new formatter for each row, destroyed at the end of the pass, so a pattern or any
        // other state cannot carry over and the rows may be reordered freely.
        const auto formatter = c.factory();
        // The proposed text goes first here, the reverse of the order in Case. Swapped, the step
        // from twelve to eleven characters would be judged as growth, and the 8Character rows
        // would fail.
        const Decision got = formatter->isPartialStringValid(c.proposed, c.original);
        // The comparison is wrapped in EXPECT_TRUE so that the message can be written with
        // describe(). A failure does not stop the loop, so one run reports all the rows that
        // differ.
        EXPECT_TRUE(got == c.expected) << c.rule << ": \"" << c.proposed.toStdString() << "\" gave "
                                       << describe(got) << ", expected " << describe(c.expected);
    }
}

// Pins how a number is read from the front of a text: reading stops at the first character that
// does not fit, and a text with no number gives 0. That matters for half-typed texts, which have
// to yield some value.
TEST(InputFormatters, ReadLeadingNumbersAsTheFieldsDo)
{
    EXPECT_EQ(CustomNSFormatter::leadingInteger("25abc"), 25);
    // Blanks before the number are skipped and the sign counts.
    EXPECT_EQ(CustomNSFormatter::leadingInteger("  -7"), -7);
    // No digits gives 0, the same as the text "0", so the result alone cannot tell a caller
    // whether a number was there.
    EXPECT_EQ(CustomNSFormatter::leadingInteger("abc"), 0);
    EXPECT_EQ(CustomNSFormatter::leadingInteger(""), 0);
    // Twenty digits do not fit an int. The result stops at the largest 32-bit value instead of
    // wrapping round, so a range check on it still sees a large number.
    EXPECT_EQ(CustomNSFormatter::leadingInteger("99999999999999999999"), 2147483647);
    // The smallest 32-bit value is written as a subtraction because 2147483648 by itself does not
    // fit an int, and negating it would give a wider type.
    EXPECT_EQ(CustomNSFormatter::leadingInteger("-99999999999999999999"), -2147483647 - 1);
    EXPECT_DOUBLE_EQ(CustomNSFormatter::leadingDouble("1.5x"), 1.5);
    // A digit before the point is not required.
    EXPECT_DOUBLE_EQ(CustomNSFormatter::leadingDouble(".5"), 0.5);
    // What a field holds halfway through typing "0.5"; it has to read as zero rather than fail.
    EXPECT_DOUBLE_EQ(CustomNSFormatter::leadingDouble("0."), 0.0);
    // A sign with no digits yet, the first step of typing a negative number, also reads as zero.
    EXPECT_DOUBLE_EQ(CustomNSFormatter::leadingDouble("-"), 0.0);
}

namespace {

// One typing run in a real field. The keys arrive one at a time, so each is judged against what
// the earlier ones left behind, and shown can differ from both keys and any prefix of it.
struct Typing
{
    const char *rule;
    Factory factory;
    QString start;   // text in the field before typing
    QString keys;    // typed at the end of the text
    QString shown;   // the field's text afterwards
};

} // namespace

// Checks that decisions become the right field contents: a refused key leaves the text as it was
// and the next key is tried on that text, while a replacement takes the place of the whole text.
TEST(InputFormatters, FieldsShowWhatTheRulesLetThroughKeyByKey)
{
    // Refused keys drop out and typing goes on. For 0To23, "007" runs "0", then "00" refused, then
    // "07". For Possitive5dot3, the sixth digit of "123456.1234" is refused, the point and three
    // decimals follow "12345", and the last 4 is refused, leaving "12345.123". Amount10Char drops
    // the eleventh digit but takes the x after it, because only digits count toward its limit.
    const Typing cases[] = {
        {"0To999999999", make<ValidateIntFrom0To999999999>(), "", "1234567890", "123456789"},
        {"0To999999999", make<ValidateIntFrom0To999999999>(), "", "005", "05"},
        {"0To100", make<ValidateIntFrom0To100>(), "", "101", "100"},
        {"0To100", make<ValidateIntFrom0To100>(), "", "1009", "100"},
        {"1To400", make<ValidatePositiveIntergerFrom1To400>(), "", "00", "0"},
        {"1To400", make<ValidatePositiveIntergerFrom1To400>(), "", "1001", "1000"},
        {"Bollinger", make<ValidateBollinger>(), "", "100.01", "100"},
        {"Bollinger", make<ValidateBollinger>(), "", "0.123", "0.12"},
        {"Parabolic", make<ValidateParabolic>(), "", "1.5", "1"},
        {"0To23", make<ValidatePositiveIntergerFrom0To23>(), "", "25", "23"},
        {"0To23", make<ValidatePositiveIntergerFrom0To23>(), "", "025", "023"},
        {"0To23", make<ValidatePositiveIntergerFrom0To23>(), "", "007", "07"},
        {"Possitive5dot3", make<ValidatePossitiveDouble5dot3>(), "", "123456.1234", "12345.123"},
        {"UserName", make<ValidateUserName>(), "", "abc-def", "abcdef"},
        {"Amount10Char", make<ValidateAmount10Char>(), "", "12345678901x", "1234567890x"},
        {"8Character", make<Validate8Character>(), "", "abcdefghij", "abcdefgh"},
        {"CustomeFormat 3.2", customFormat(ValidateWithCustomeFormat::decimalPattern(3, 2)), "", "1234.567",
         "123.56"},
    };
    for (const Typing &c : cases) {
        QLineEdit field;
        // The start text is set before the formatter is attached, so it is in place whatever the
        // rule would say about it.
        field.setText(c.start);
        // release() ends the unique_ptr's ownership at the hand-over. Passing get() instead would
        // destroy the formatter at the end of this statement, while the field is still meant to
        // consult it.
        c.factory().release()->attachTo(&field);
        // The keys must extend the text, so the cursor goes behind its last character. The cast is
        // there because size() may be wider than the int the setter takes.
        field.setCursorPosition(int(field.text().size()));
        // Sends a press and a release for each character in turn, straight to the widget, so the
        // field does not have to be shown.
        QTest::keyClicks(&field, c.keys);
        // Both sides become std::string so that a mismatch is printed as readable text.
        EXPECT_EQ(field.text().toStdString(), c.shown.toStdString()) << c.rule << " typing " << c.keys.toStdString();
    }
}

// A rule on length must not trap a text that is already too long: eleven characters are still over
// eight, yet going from twelve to eleven is accepted because the text gets shorter. This is the
// field's side of the k12 rows in the decision table.
TEST(InputFormatters, ShorteningAnOverLongTextIsLetThrough)
{
    QLineEdit field;
    field.setText(k12); // put there by the program, past the rule
    (new Validate8Character)->attachTo(&field);
    // Backspace removes the character before the cursor, so from the end it takes the "l" and
    // leaves k12.left(11).
    field.setCursorPosition(int(k12.size()));
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), k12.left(11));
    // One more letter would make twelve characters again, longer than before and over the limit,
    // so the text stays at eleven.
    QTest::keyClick(&field, Qt::Key_Z); // growing it again is refused
    EXPECT_EQ(field.text(), k12.left(11));
}

// A paste is one edit with one decision on the resulting text. Nothing is trimmed to fit: 200
// letters in a field for 128 leave it empty, where typing them would have filled it up to the
// limit.
TEST(InputFormatters, PastedTextsAreJudgedWhole)
{
    struct Paste
    {
        const char *rule;
        Factory factory;
        QString start;
        // Goes in behind start; the formatter judges the two joined together, not this part alone.
        QString pasted;
        QString shown;
    };
    // Pasting "345,678,901" behind "12" gives eleven digits, one too many, so "12" stays, although
    // the pasted part alone has only nine. "1,234,567,890" passes because the commas do not count.
    // "250" and "99" show that a replacement works for pastes too.
    const Paste cases[] = {
        {"0To100", make<ValidateIntFrom0To100>(), "", "250", "100"},
        {"0To100", make<ValidateIntFrom0To100>(), "5", "x", "5"},
        {"10Character", make<ValidatePositiveInterger10Character>(), "", "1,234,567,890", "1,234,567,890"},
        {"10Character", make<ValidatePositiveInterger10Character>(), "12", "345,678,901", "12"},
        {"Password", make<ValidatePassword>(), "", "secret pass", ""},
        {"0To59", make<ValidatePositiveIntergerFrom0To59>(), "", "99", "59"},
        {"128Character", make<Validate128Character>(), "", QString(200, u'a'), ""},
    };
    for (const Paste &c : cases) {
        QLineEdit field;
        field.setText(c.start);
        c.factory().release()->attachTo(&field);
        field.setCursorPosition(int(field.text().size()));
        // The clipboard belongs to the whole application, so each row has to set its own text
        // right before pasting or it would paste that of the row before.
        QApplication::clipboard()->setText(c.pasted);
        field.paste();
        // The pasted text is cut to 20 characters in the message only, so the 200-letter row does
        // not flood the output.
        EXPECT_EQ(field.text().toStdString(), c.shown.toStdString()) << c.rule << " pasting "
                                                                     << c.pasted.left(20).toStdString();
    }
}
