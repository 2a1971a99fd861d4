/*
 * Checks the texts a user sees, from reading the string tables to choosing a language and turning
 * codes into words. The parser tests hand bytes straight to StringsTable::parse, while the others
 * mostly go through localizedString, which takes the language from the open store. The StoreTest
 * cases therefore set the language before they look a text up, and the plain cases that name
 * Japanese texts count on no store being open. A further group reads the program's sources and
 * tables under CVN_SOURCE_DIR, so the source tree must be there when the tests run.
 */
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include "core/CodeTables.h"
#include "core/LocalizedText.h"
#include "core/PullErrorTable.h"
#include "core/StoreTestSupport.h"
#include "core/StringsTable.h"
#include "core/settings/TabSetting.h"

namespace {

// Reads a table that is built into the program as a resource. A file that cannot be opened gives
// an empty table and no failure, so each caller needs a check that an empty table would not pass.
QHash<QString, QString> resourceTable(const QString &name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return StringsTable::parse(f.readAll());
}

} // namespace

TEST(StringsTable, ReadsEntriesEscapesAndComments)
{
    // The text opens with the UTF-8 byte-order mark, which must not become part of the first
    // entry. The entries after it cover quoted and bare keys, loose spacing, a value that runs
    // over a line end, and one key given twice.
    const QByteArray text = "\xEF\xBB\xBF/* header\n comment */\n"
                            "\"plain\" = \"Plain text\";\n"
                            "// a line comment\n"
                            "\"escapes\" = \"a\\\"b\\\\c\\nd\\te\\U00e9\";\n"
                            "  \"spaced\"\t=\t\"x\" ;  /* trailing */\n"
                            "bare_key = \"bare\";\n"
                            "\"multi\" = \"line one\nline two\";\n"
                            "\"日本語\" = \"買い\";\n"
                            "\"dup\" = \"first\";\n\"dup\" = \"second\";\n";
    const auto table = StringsTable::parse(text);
    EXPECT_EQ(table.value("plain"), "Plain text");
    // The escape \U takes four hex digits here, so 00e9 becomes the single character é.
    EXPECT_EQ(table.value("escapes"), QString::fromUtf8("a\"b\\c\nd\te\u00e9"));
    EXPECT_EQ(table.value("spaced"), "x");
    EXPECT_EQ(table.value("bare_key"), "bare");
    EXPECT_EQ(table.value("multi"), "line one\nline two");
    EXPECT_EQ(table.value(QString::fromUtf8("日本語")), QString::fromUtf8("買い"));
    // For a key given twice the later entry wins.
    EXPECT_EQ(table.value("dup"), "second");
    // Eight entries are written, but the repeated key counts once. A larger number would mean that
    // part of a comment was read as an entry.
    EXPECT_EQ(table.size(), 7);

    // UTF-16 with a byte-order mark.
    QByteArray utf16("\xFF\xFE", 2);
    const QString src = QStringLiteral("\"k\" = \"v\";");
    // The size is doubled because append counts bytes while size() counts 16-bit units. The bytes
    // go in the host's order, which has to agree with the little-endian mark FF FE put before
    // them.
    utf16.append(reinterpret_cast<const char *>(src.utf16()), src.size() * 2);
    EXPECT_EQ(StringsTable::parse(utf16).value("k"), "v");
}

TEST(StringsTable, BrokenLinesAreSkippedAndReadingGoesOn)
{
    struct Case
    {
        const char *name;
        QByteArray text;
        QStringList keys; // what must be read
    };
    // The broken entry is named "a" wherever it has a readable name, and "b" is the sound one. In
    // the first case the value of "a" is readable, but the missing semicolon drops the entry, and
    // reading picks up again at "b".
    const QList<Case> cases = {
        {"missing semicolon", "\"a\" = \"1\"\n\"b\" = \"2\";\n", {"b"}},
        {"missing equals", "\"a\" \"1\";\n\"b\" = \"2\";\n", {"b"}},
        {"missing value", "\"a\" = ;\n\"b\" = \"2\";\n", {"b"}},
        {"stray characters", "%%%\n\"b\" = \"2\";\n", {"b"}},
        {"unterminated quote at the end", "\"b\" = \"2\";\n\"a\" = \"never closed", {"b"}},
        {"unterminated comment", "\"b\" = \"2\";\n/* never closed \"c\" = \"3\";", {"b"}},
        {"bad unicode escape", "\"a\" = \"\\Uzz\";\n\"b\" = \"2\";\n", {"b"}},
        {"backslash at the end", "\"b\" = \"2\";\n\"a\" = \"\\", {"b"}},
        {"invalid UTF-8", "\"b\" = \"2\";\n\"\xff\xfe\" = \"\xc3\";\n", {"b"}},
        {"empty", "", {}},
        {"only a comment", "// nothing", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = StringsTable::parse(c.text);
        for (const QString &key : c.keys)
            EXPECT_TRUE(table.contains(key)) << key.toStdString();
        // These two checks hold for all the cases: "a" is never completed, and "c" stands only
        // inside a comment that does not end.
        EXPECT_FALSE(table.contains("a"));
        EXPECT_FALSE(table.contains("c"));
    }
}

TEST(StringsTable, NeverCrashesOnRandomInput)
{
    // The seed is fixed, so a failing round comes back on the next run with the same input.
    QRandomGenerator random(20240601);
    // The alphabet is made of characters the parser acts on, digits for the \U escape, and the
    // three UTF-8 bytes of one kana. Picked singly, those bytes mostly form broken sequences.
    const QByteArray alphabet = "\"\\=;/*\n \tabcU0e9\xe3\x81\x82";
    for (int round = 0; round < 2000; ++round) {
        QByteArray text;
        // The upper bound is excluded, so lengths run from 0 to 63 and empty input is covered too.
        const int length = random.bounded(64);
        for (int i = 0; i < length; ++i)
            text.append(alphabet.at(random.bounded(alphabet.size())));
        StringsTable::parse(text); // must return, whatever it reads
    }
    SUCCEED();
}

TEST_F(StoreTest, TextsFollowTheLanguageSetting)
{
    const QString key = QStringLiteral("ERR_TITLE");
    const auto ja = resourceTable(":/localizable-ja.strings");
    const auto en = resourceTable(":/localizable-en.strings");
    ASSERT_TRUE(ja.contains(key));
    ASSERT_TRUE(en.contains(key));
    // If both languages had the same text, the checks below could not tell which table was used.
    ASSERT_NE(ja.value(key), en.value(key));

    // No store open: Japanese.
    EXPECT_EQ(localizedString(key), ja.value(key));

    // From here on there is a store to ask for the language. The check without a store has to come
    // before this call.
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    struct Case
    {
        int language;
        QString expected;
        bool isNull;
    };
    // Language 0 is Japanese and 1 is English. Any other number, above or below, gives a null text
    // and does not fall back to one of the two.
    const QList<Case> cases = {
        {0, ja.value(key), false},
        {1, en.value(key), false},
        {2, QString(), true},
        {-1, QString(), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        store->setLanguageType(c.language);
        const QString text = localizedString(key);
        EXPECT_EQ(text, c.expected);
        // QString treats a null and an empty text as equal, so the comparison above cannot tell
        // them apart and null is checked on its own.
        EXPECT_EQ(text.isNull(), c.isNull);
    }

    // A key the table lacks shows the key itself, in either language.
    for (int language : {0, 1}) {
        store->setLanguageType(language);
        EXPECT_EQ(localizedString("NO_SUCH_KEY_ANYWHERE"), "NO_SUCH_KEY_ANYWHERE");
    }
}

TEST(StringTables, HoldEveryKeyTheProgramLooksUp)
{
    const auto ja = resourceTable(":/localizable-ja.strings");
    const auto en = resourceTable(":/localizable-en.strings");
    ASSERT_FALSE(ja.isEmpty());
    ASSERT_FALSE(en.isEmpty());

    // Keys come from three places: the code tables, the pull error table and the calls found in
    // the sources. The set drops those named in more than one.
    QSet<QString> keys;
    for (const QString &k : codeTableTextKeys())
        keys.insert(k);
    for (const QString &k : pullErrorTextKeys())
        keys.insert(k);
    // Matches a call whose argument begins with a string literal, bare or wrapped in
    // QStringLiteral, QString or a u prefix. A key held in a variable is not seen and has to come
    // from one of the other lists. The last quote is written with a backslash because a bracket
    // followed by a bare quote would end the raw string.
    const QRegularExpression call(
        QStringLiteral(R"(localizedString\(\s*(?:QStringLiteral\(\s*|QString\(\s*|u)?"((?:[^"\\]|\\.)+)\")"));
    QDirIterator it(QStringLiteral(CVN_SOURCE_DIR "/classes"), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ++files;
        const QString source = QString::fromUtf8(f.readAll());
        for (auto m = call.globalMatch(source); m.hasNext();) {
            // Group 1 is the literal without its quotes, in the spelling the source gives it.
            const QString key = m.next().captured(1);
            // Keys built from a pattern ("sound_%1") are listed below.
            if (!key.contains(QLatin1Char('%')))
                keys.insert(key);
        }
    }
    // Adds sound_1, sound_2 and sound_3, which the scan leaves out because the call holds only the
    // pattern. A fourth sound needs a higher limit here.
    for (int sound = 1; sound <= 3; ++sound)
        keys.insert(QStringLiteral("sound_%1").arg(sound));
    // With a wrong directory or a pattern that no longer matches, the scan would add no keys and
    // the loop below could pass without checking them. This count and the known key guard against
    // that.
    EXPECT_GT(files, 0);
    EXPECT_TRUE(keys.contains("ERR_PROCCESS_CONTENT")); // the scan itself works
    for (const QString &key : keys) {
        // EXPECT lets the loop go on, so one run lists every missing key for both languages.
        EXPECT_TRUE(ja.contains(key)) << "Japanese table lacks " << key.toStdString();
        EXPECT_TRUE(en.contains(key)) << "English table lacks " << key.toStdString();
    }
    // Formats keep their arguments in both languages.
    for (const QString &key : {QStringLiteral("ERR_PROCCESS_CONTENT"), QStringLiteral("ECDA_INTERCEPTOR_000")})
        EXPECT_EQ(ja.value(key).count("%@"), en.value(key).count("%@")) << key.toStdString();
}

TEST(CodeTables, CodesGiveTheirTexts)
{
    using Fn = std::function<OptionalText(const OptionalText &)>;
    // No code at all is a different input from the empty text t(""), and the functions may answer
    // the two differently.
    const OptionalText none;
    auto t = [](const char *s) { return OptionalText(QString::fromUtf8(s)); };
    struct Case
    {
        const char *function;
        // A std::function lets the plain functions share the table with the lambdas that fix the
        // second argument of cashFlowKeyForType.
        Fn fn;
        OptionalText code;
        OptionalText expected;
    };
    // Unknown codes do not all end alike: sideText gives no text for 3, while orderTypeText gives
    // an empty text for 99, and a caller can tell these apart. The side code 1.0 counts as 1.
    // Where the expected value is itself looked up, the test pins the key and leaves the wording
    // to the table.
    const QList<Case> cases = {
        {"sideText", sideText, t("1"), t("買")},
        {"sideText", sideText, t("2"), t("売")},
        {"sideText", sideText, t("1.0"), t("買")},
        {"sideText", sideText, t("3"), none},
        {"sideText", sideText, none, none},
        {"rateAlertConditionText", rateAlertConditionText, t("1"), t("指定値段以上になったら")},
        {"rateAlertConditionText", rateAlertConditionText, t("6"), t("前日安値以下になったら")},
        {"rateAlertConditionText", rateAlertConditionText, t(""), none},
        {"rateAlertConditionText", rateAlertConditionText, t("7"), none},
        {"orderTypeText", orderTypeText, t("1"), t("成行")},
        {"orderTypeText", orderTypeText, t("11"), t("時間指定指値")},
        {"orderTypeText", orderTypeText, t("16"), t("トリガートレール")},
        {"orderTypeText", orderTypeText, t("17"), localizedString("OLS_BIDASK_STOP_LOSS")},
        {"orderTypeText", orderTypeText, t("99"), t("")},
        {"orderTypeText", orderTypeText, t("abc"), t("")},
        {"orderTypeText", orderTypeText, none, none},
        {"chartOrderTypeText", chartOrderTypeText, t("1"), t("")},
        {"chartOrderTypeText", chartOrderTypeText, t("9"), t("")},
        {"chartOrderTypeText", chartOrderTypeText, t("12"), t("時間指定逆指")},
        {"chartOrderTypeText", chartOrderTypeText, t("18"), localizedString("OLS_OTHER_CURRENCY_TRIGGER")},
        {"chartOrderTypeText", chartOrderTypeText, none, none},
        {"orderSubIdText", orderSubIdText, t("13"), t("IF")},
        {"orderSubIdText", orderSubIdText, t("7"), t("IF")},
        {"orderSubIdText", orderSubIdText, t("10"), t("done")},
        {"orderSubIdText", orderSubIdText, t("15"), t("IF-OCO2")},
        {"orderSubIdText", orderSubIdText, t("3"), none},
        {"orderDivisionText", orderDivisionText, t("4"), t("決済（検索用）")},
        {"orderDivisionText", orderDivisionText, t("5"), none},
        {"orderStatusText", orderStatusText, t("17"), t("成立 (新規)")},
        {"orderStatusText", orderStatusText, t("23"), t("注文中（変更済）")},
        {"orderStatusText", orderStatusText, t("26"), t("レート配信待ち（変更）")},
        {"orderStatusText", orderStatusText, t("2"), none},
        {"expiryTypeText", expiryTypeText, t("3"), t("GTC")},
        {"expiryTypeText", expiryTypeText, t("8"), t("")},
        {"expiryTypeText", expiryTypeText, t("6"), none},
        {"executionKindText", executionKindText, t("2"), t("決済約定")},
        {"executionKindText", executionKindText, t("0"), none},
        {"yesNoText", yesNoText, t("1"), t("あり")},
        {"yesNoText", yesNoText, t("2"), t("なし")},
        {"yesNoText", yesNoText, none, none},
        {"cashFlowSubjectKey", cashFlowSubjectKey, t("-1"), localizedString("HSC_subject1")},
        {"cashFlowSubjectKey", cashFlowSubjectKey, t("6"), localizedString("THW_subjectCampaign")},
        {"cashFlowSubjectKey", cashFlowSubjectKey, t("7"), none},
        {"cashFlowStatusKey", cashFlowStatusKey, t("4"), localizedString("THW_statusEstablished")},
        {"cashFlowStatusKey", cashFlowStatusKey, t("2"), none},
        {"cashFlowKeyForType 1", [](const OptionalText &c) { return cashFlowKeyForType(c, 1); }, t("3"),
         localizedString("THW_subjectTransferAmount")},
        {"cashFlowKeyForType 2", [](const OptionalText &c) { return cashFlowKeyForType(c, 2); }, t("8"),
         localizedString("THW_statusCorrect")},
        {"cashFlowKeyForType 3", [](const OptionalText &c) { return cashFlowKeyForType(c, 3); }, t("1"), none},
    };
    for (const Case &c : cases) {
        // The code is optional, so it is read only after checking that it has a value.
        SCOPED_TRACE(std::string(c.function) + " of " + (c.code ? c.code->toStdString() : "(none)"));
        EXPECT_EQ(c.fn(c.code), c.expected);
    }
    // The answer has three states: 1 is buy, 2 is sell, and any other code, such as the 0 tried
    // here, has to give no value rather than false.
    EXPECT_EQ(sideImageIsBuy(t("1")), std::optional<bool>(true));
    EXPECT_EQ(sideImageIsBuy(t("2")), std::optional<bool>(false));
    EXPECT_EQ(sideImageIsBuy(t("0")), std::nullopt);
}

TEST(CodeTables, CellTextsByColumnType)
{
    auto t = [](const char *s) { return OptionalText(QString::fromUtf8(s)); };
    const OptionalText none;
    struct Case
    {
        // The column type picks how the value is read. Types 4 and 26 are times: dots are ignored,
        // so 2020.12.01.10.15 becomes 20/12/01 10:15:00, and a bare date gets midnight. Types 12
        // and 19 are numbers with grouped thousands.
        int type;
        OptionalText value;
        // An empty text and no text are separate results. A time of ten digits or with month 13
        // gives an empty text, while a missing value or an unknown column type such as 99 gives
        // none.
        OptionalText expected;
    };
    // Numbers keep their sign and up to three decimals in these cases: -1234.5 becomes -1,234.5,
    // and 999.9999 rounds up to 1,000 and gains its separator after the rounding. Text that is no
    // number shows as 0 and not as an empty cell.
    const QList<Case> cases = {
        {2, t("11"), t("OCO1")},
        {4, t("20201201101530"), t("20/12/01 10:15:30")},
        {4, t("2020.12.01"), t("20/12/01 00:00:00")},
        {4, t("2020.12.01.10.15"), t("20/12/01 10:15:00")},
        {4, t("2020120110"), t("")},
        {4, t("20201332"), t("")},
        {4, none, none},
        {26, t("20201201"), t("20/12/01 00:00:00")},
        {5, t("20201201"), none},
        {7, t("2"), t("売")},
        {8, t("1"), none},
        {9, t("20"), t("期限切れ")},
        {11, t("99"), t("")},
        {12, t("1234567.891"), t("1,234,567.891")},
        {12, t("-1234.5"), t("-1,234.5")},
        {12, t("1000"), t("1,000")},
        {12, t("abc"), t("0")},
        {19, t("999.9999"), t("1,000")},
        {13, t("2"), t("指定決済")},
        {16, t("1"), t("当日")},
        {22, t("2"), t("なし")},
        {25, t("1"), t("新規約定")},
        {99, t("1"), none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " of " + (c.value ? c.value->toStdString() : "(none)"));
        EXPECT_EQ(columnCellText(c.value, c.type), c.expected);
    }
}

TEST(PullErrorTable, CentralCodesGiveTheirTexts)
{
    const OptionalText none;
    const QString serviceError = localizedString("FRMA_ERMA_F_E");
    const QString interceptor = localizedString("ECDA_INTERCEPTOR_000");
    // Without the placeholder the replacement below would change nothing, and the first case would
    // no longer test it.
    ASSERT_TRUE(interceptor.contains("%@"));
    QString interceptorText = interceptor;
    // The placeholder becomes a line break in the finished text, so the user never sees the raw
    // %@.
    interceptorText.replace("%@", "\n");
    // The whole code ECDA_INTERCEPTOR_0000 has its own text. Other codes that begin with a capital
    // E or F share the service error, down to the single letter E. Of the codes with W only the
    // two listed ones have a text: WCDA_COMMON_0003 gives one, its neighbour 0004 gives none.
    const QList<std::pair<OptionalText, OptionalText>> cases = {
        {QStringLiteral("ECDA_INTERCEPTOR_0000"), interceptorText},
        {QStringLiteral("ECDA_INTERCEPTOR_0001"), serviceError},
        {QStringLiteral("E"), serviceError},
        {QStringLiteral("FRMA_SOMETHING"), serviceError},
        {QStringLiteral("WCDA_COMMON_0003"), localizedString("WCDA_COMMON_0003")},
        {QStringLiteral("WRMA_SORRY_0001"), localizedString("WRMA_SORRY_0001")},
        {QStringLiteral("WCDA_COMMON_0004"), none},
        {QStringLiteral("OK"), none},
        {QStringLiteral("eLower"), none},
        {QStringLiteral(""), none},
        {none, none},
    };
    for (const auto &[code, expected] : cases) {
        SCOPED_TRACE(code ? code->toStdString() : "(none)");
        // No value means that the code is not dealt with here, which differs from an empty
        // message.
        EXPECT_EQ(processPullError(code), expected);
    }
}

TEST(PullErrorTable, CentrallyHandledResultCodes)
{
    // The yes-or-no side of the rule above: a capital E or F at the start, or one of two W codes
    // in full. Lower case does not count, so "fatal" is false where "FATAL" is true. A null text
    // and a missing code are both false.
    const std::pair<OptionalText, bool> cases[] = {
        {QStringLiteral("ECDA_INTERCEPTOR_0000"), true},
        {QStringLiteral("EOTC_ORDER_0012"), true},
        {QStringLiteral("FATAL"), true},
        {QStringLiteral("E"), true},
        {QStringLiteral("WCDA_COMMON_0003"), true},
        {QStringLiteral("WRMA_SORRY_0001"), true},
        {QStringLiteral("WCDA_COMMON_0004"), false},
        {QStringLiteral("WOTC_ORDER_0001"), false},
        {QStringLiteral("eCDA_INTERCEPTOR_0000"), false},
        {QStringLiteral("fatal"), false},
        {QStringLiteral("OK"), false},
        {QString(), false},
        {std::nullopt, false},
    };
    for (const auto &[code, handled] : cases)
        EXPECT_EQ(isHandledServerError(code), handled) << code.value_or("<none>").toStdString();
}

namespace {

// Japanese text is told by its characters: the kana (hiragana, katakana and
// their extensions), the CJK ideographs (unified, extensions and
// compatibility forms, supplementary planes included), the CJK symbols and
// punctuation (「」、。), the enclosed and compatibility CJK signs (㈱ ㍿) and
// the full-width and half-width forms (％, （）, ｱ).
bool isJapaneseCodePoint(char32_t c)
{
    // Both ends of each range are included. The character U+20B9F falls in the last range, while é
    // (U+00E9) and the arrow → (U+2192) fall in none. The parameter is 32 bits wide because the
    // last two ranges lie beyond 16 bits.
    return (c >= 0x3000 && c <= 0x33FF)       // CJK punctuation, kana, enclosed, compatibility
           || (c >= 0x3400 && c <= 0x4DBF)    // ideographs, extension A
           || (c >= 0x4E00 && c <= 0x9FFF)    // unified ideographs
           || (c >= 0xF900 && c <= 0xFAFF)    // compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)    // CJK compatibility forms
           || (c >= 0xFF00 && c <= 0xFFEF)    // full-width and half-width forms
           || (c >= 0x1B000 && c <= 0x1B16F)  // kana supplement and extension
           || (c >= 0x20000 && c <= 0x3FFFF); // ideographs of the supplementary planes
}

// The Japanese characters of a text, with the lines they are on: written
// out, or spelt as escapes (\uXXXX, \UXXXXXXXX, or UTF-8 bytes \xE3\x81\x82).
QStringList japaneseIn(const QString &text)
{
    QStringList found;
    // A line number is the count of line breaks before the position, plus one. The position is in
    // UTF-16 units, because that is what left() counts.
    const auto lineOf = [&text](qsizetype at) { return text.left(at).count(u'\n') + 1; };
    // Whole code points are needed: in UTF-16 a supplementary ideograph is two surrogates, and
    // neither of them lies in a Japanese range.
    const QList<uint> codePoints = text.toUcs4();
    qsizetype offset = 0; // UTF-16 position of the code point
    for (uint c : codePoints) {
        const char32_t codePoint = c;
        if (isJapaneseCodePoint(codePoint))
            found.append(QStringLiteral("line %1: %2").arg(lineOf(offset)).arg(QString::fromUcs4(&codePoint, 1)));
        // A code point above 0xFFFF takes two UTF-16 units. Counting one would let the offset fall
        // behind the text and could report a line too early.
        offset += codePoint > 0xFFFF ? 2 : 1;
    }
    static const QRegularExpression unicodeEscape(QStringLiteral(R"(\\u([0-9A-Fa-f]{4})|\\U([0-9A-Fa-f]{8}))"));
    for (auto m = unicodeEscape.globalMatch(text); m.hasNext();) {
        const auto match = m.next();
        // Only one of the two groups takes part in a match: group 1 for the four-digit form, group
        // 2 for the eight-digit one.
        const QString digits = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        if (isJapaneseCodePoint(char32_t(digits.toUInt(nullptr, 16))))
            found.append(QStringLiteral("line %1: %2").arg(lineOf(match.capturedStart())).arg(match.captured()));
    }
    // Neighbouring byte escapes are taken as one run, since a Japanese character in UTF-8 spans
    // several bytes and a single byte cannot be judged alone.
    static const QRegularExpression byteEscapes(QStringLiteral(R"((?:\\x[0-9A-Fa-f]{2})+)"));
    for (auto m = byteEscapes.globalMatch(text); m.hasNext();) {
        const auto match = m.next();
        // Splitting the run at each \x leaves pairs of hex digits, and each pair becomes one byte.
        // The run \xe6\x8e\xa5 gives three bytes, which decode to U+63A5.
        QByteArray bytes;
        for (const QString &hex : match.captured().split(QStringLiteral("\\x"), Qt::SkipEmptyParts))
            bytes.append(char(hex.toUInt(nullptr, 16)));
        // Bytes that are not valid UTF-8 decode to the replacement character U+FFFD. It lies
        // outside the ranges, so a lone \xff is no hit.
        for (uint c : QString::fromUtf8(bytes).toUcs4()) {
            if (isJapaneseCodePoint(c)) {
                found.append(QStringLiteral("line %1: %2").arg(lineOf(match.capturedStart())).arg(match.captured()));
                // One hit reports the whole run, so the rest of it is not looked at. Written-out
                // characters are reported one by one instead.
                break;
            }
        }
    }
    return found;
}

} // namespace

TEST(StringTables, JapaneseTextLivesOnlyInTheJapaneseTable)
{
    // The check itself: written, escaped and byte-spelt Japanese is seen,
    // other text is not.
    EXPECT_EQ(japaneseIn(QStringLiteral("a\n接続エラー")).size(), 5);
    EXPECT_EQ(japaneseIn(QStringLiteral("100％")).size(), 1);
    // The raw string keeps the backslash, so the checked text holds the six characters of the
    // escape and not the ideograph itself.
    EXPECT_EQ(japaneseIn(QStringLiteral(R"(x = "\u63a5";)")).size(), 1);
    EXPECT_EQ(japaneseIn(QStringLiteral(R"(x = "\xe6\x8e\xa5";)")).size(), 1);
    EXPECT_EQ(japaneseIn(QStringLiteral(R"(x = "\U00020B9F";)")).size(), 1);
    // These are signs beyond ASCII that English text may use, together with escapes for a Latin
    // letter and a stray byte. None of them may count as Japanese.
    EXPECT_TRUE(japaneseIn(QStringLiteral(R"(the server’s → "\u00e9" "\xff" … é ×)")).isEmpty());
    EXPECT_EQ(japaneseIn(QStringLiteral("a\nb\nログ")).first(), QStringLiteral("line 3: ロ"));

    // Every file under classes/, whatever its kind, must be UTF-8 (a file in
    // another encoding could hide Japanese from this check) and hold no
    // Japanese: not in a literal, not in a comment.
    QDirIterator it(QStringLiteral(CVN_SOURCE_DIR "/classes"), QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        // With the stateless flag a character cut off at the end of the file counts as an error; a
        // decoder that keeps state would hold those bytes back for a next call.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder(f.readAll());
        // The error is asked for only after the text has been turned into a QString, because that
        // conversion does the decoding.
        EXPECT_FALSE(decoder.hasError()) << path.toStdString() << " is not UTF-8";
        for (const QString &hit : japaneseIn(text))
            ADD_FAILURE() << path.toStdString() << " " << hit.toStdString()
                          << ": a text the user sees belongs in the string tables";
    }
    // A wrong directory would give no files and so no hits. The floor of 100 keeps that from
    // passing as a clean result.
    EXPECT_GT(files, 100);

    // The English table holds every key of the Japanese one, and none of its
    // texts is Japanese.
    QFile jaFile(QStringLiteral(CVN_SOURCE_DIR "/resources/localizable-ja.strings"));
    QFile enFile(QStringLiteral(CVN_SOURCE_DIR "/resources/localizable-en.strings"));
    ASSERT_TRUE(jaFile.open(QIODevice::ReadOnly));
    ASSERT_TRUE(enFile.open(QIODevice::ReadOnly));
    const auto ja = StringsTable::parse(jaFile.readAll());
    const auto en = StringsTable::parse(enFile.readAll());
    ASSERT_FALSE(ja.isEmpty());
    // The two loops check opposite directions, so together they require both tables to have the
    // same set of keys.
    for (auto entry = ja.cbegin(); entry != ja.cend(); ++entry)
        EXPECT_TRUE(en.contains(entry.key())) << "English table lacks " << entry.key().toStdString();
    // The real-time transfer's acceptance number stands between corner
    // brackets in both languages: that format is the one English text with
    // Japanese punctuation.
    const QString fixedBrackets = QStringLiteral("RTC_tran_acceptance");
    for (auto entry = en.cbegin(); entry != en.cend(); ++entry) {
        EXPECT_TRUE(ja.contains(entry.key())) << "Japanese table lacks " << entry.key().toStdString();
        QString value = entry.value();
        // Only these two brackets (U+3010 and U+3011) are taken out, and only for this key. Any
        // other Japanese character in the same text is still reported.
        if (entry.key() == fixedBrackets)
            value.remove(QChar(0x3010)).remove(QChar(0x3011));
        EXPECT_TRUE(japaneseIn(value).isEmpty()) << "English text of " << entry.key().toStdString();
    }
}

TEST_F(StoreTest, CodeTableTextsFollowTheLanguage)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    auto t = [](const char *s) { return OptionalText(QString::fromUtf8(s)); };
    struct Case
    {
        // The functions tested here take nothing but the code, so a plain function pointer is
        // enough.
        OptionalText (*fn)(const OptionalText &);
        const char *code;
        const char *japanese;
        const char *english;
    };
    // Some texts are the same in both languages, such as GTC and IF, while others differ only in
    // case or spacing, as done and DONE or OCO1 and OCO 1. The comparison is exact, so these small
    // differences are part of what is pinned.
    const Case cases[] = {
        {sideText, "1", "買", "Buy"},
        {orderTypeText, "11", "時間指定指値", "Timed limit"},
        {chartOrderTypeText, "3", "逆指", "Stop"},
        {orderStatusText, "23", "注文中（変更済）", "Ordered (changed)"},
        {expiryTypeText, "3", "GTC", "GTC"},
        {orderSubIdText, "7", "IF", "IF"},
        {orderSubIdText, "10", "done", "DONE"},
        {orderSubIdText, "11", "OCO1", "OCO 1"},
        {orderSubIdText, "14", "IF-OCO1", "IFO OCO 1"},
        {yesNoText, "2", "なし", "No"},
    };
    // The functions are called again after each change of language with the store still open, so a
    // text remembered from the first pass would fail in the second.
    for (int language : {0, 1}) {
        store->setLanguageType(language);
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.code << " in language " << language);
            EXPECT_EQ(c.fn(t(c.code)), t(language == 0 ? c.japanese : c.english));
        }
    }
}

// A key named twice in a table (two areas adding the same key) leaves one of
// two texts unseen, whichever the reader keeps.
TEST(StringTables, NameEachKeyOnce)
{
    // Works on the raw text, because the parser keeps one entry per key and would hide the repeat.
    // The multi-line option lets ^ match at the start of each line. Only quoted keys that open a
    // line are seen, so an entry commented out with two slashes is not counted. The delimiter re
    // is needed because the pattern holds a bracket followed by a quote.
    const QRegularExpression entry(QStringLiteral(R"re(^\s*"((?:[^"\\]|\\.)+)"\s*=)re"),
                                   QRegularExpression::MultilineOption);
    for (const char *name : {"localizable-ja.strings", "localizable-en.strings"}) {
        QFile file(QStringLiteral(CVN_SOURCE_DIR "/resources/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QString text = QString::fromUtf8(file.readAll());
        QSet<QString> seen;
        for (auto m = entry.globalMatch(text); m.hasNext();) {
            const QString key = m.next().captured(1);
            // The check comes before the insert, so the first sighting passes and each later one
            // is reported.
            EXPECT_FALSE(seen.contains(key)) << name << " names " << key.toStdString() << " twice";
            seen.insert(key);
        }
        // Guards against a pattern that matches nothing, since an empty set has no repeats.
        EXPECT_GT(seen.size(), 100) << name;
    }
}

// A tab made with its default name shows it in the language of the day,
// whichever language it was made in; a name the user gave stays as given.
TEST_F(StoreTest, ATabsDefaultNameFollowsTheLanguageAndAGivenNameStays)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    // The language is passed in directly, so both expected names are known before the store's
    // setting changes.
    const QString ja = localizedStringForLanguage(QStringLiteral("MW_tabDefault"), 0);
    const QString en = localizedStringForLanguage(QStringLiteral("MW_tabDefault"), 1);
    ASSERT_NE(ja, en);
    struct Case
    {
        // The tab is made under the first language and its name is asked for under the second.
        int languageMade, languageShown;
        OptionalText given;
        QString shown;
    };
    // A default name made in Japanese shows in English after the switch, and the other way round,
    // so the name must be looked up when it is shown. The given names cross the same switch
    // unchanged, even a Japanese name shown under English.
    const Case cases[] = {
        {0, 1, std::nullopt, en},
        {1, 0, std::nullopt, ja},
        {1, 1, std::nullopt, en},
        {0, 1, QStringLiteral("FX"), QStringLiteral("FX")},
        {1, 0, QStringLiteral("チャート"), QStringLiteral("チャート")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.languageMade << " to " << c.languageShown);
        store->setLanguageType(c.languageMade);
        auto tab = TabSetting::initWithDefault();
        // Only a given name replaces the one the tab was made with. Without it the default stays
        // in place, which is the state under test.
        if (c.given)
            tab->tabName = c.given;
        store->setLanguageType(c.languageShown);
        EXPECT_EQ(tab->shownName(), c.shown);
    }
}

// One term for one thing: the texts that speak of 両建 in Japanese name it
// "cross" in English (a tooltip may explain it), never "hedge" beside it.
TEST(StringTables, CrossOrdersHaveOneEnglishTerm)
{
    const auto ja = resourceTable(":/localizable-ja.strings");
    const auto en = resourceTable(":/localizable-en.strings");
    int named = 0;
    for (auto it = ja.cbegin(); it != ja.cend(); ++it) {
        // Entries whose Japanese text does not hold the term are passed over, and so are keys that
        // the English table lacks; other tests report those.
        if (!it.value().contains(QStringLiteral("両建")) || !en.contains(it.key()))
            continue;
        const QString english = en.value(it.key());
        // The part "ross" fits both Cross and cross without ignoring case. The true or false
        // result adds 1 or 0 to the count.
        named += english.contains(QStringLiteral("ross"));
        // The stem "hedg" catches hedge, hedged and hedging, in capitals or not.
        EXPECT_FALSE(english.contains(QStringLiteral("hedg"), Qt::CaseInsensitive))
            << qPrintable(it.key()) << ": " << qPrintable(english);
    }
    // A text with the Japanese term need not say cross, but more than ten must. This also fails
    // when a table could not be read, since the loop would then count nothing.
    EXPECT_GT(named, 10);
}
