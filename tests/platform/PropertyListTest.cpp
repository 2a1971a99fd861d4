/*
 * Exercises reading and writing XML property lists, first in memory and then on disk. The
 * in-memory tests send values through the writer and back, or feed the reader hand-written text
 * that it must accept or refuse with a reason. The file tests each work in a temporary folder of
 * their own and check what a save leaves there: contents, permissions, links and stray files. One
 * of them lowers a limit of the whole process and has to put it back before it checks its results.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointF>
#include <QTimeZone>
#include <cmath>
#include <QTemporaryDir>
#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <vector>
#include "platform/PropertyList.h"

namespace PL = platform::PropertyList;

namespace {

// Wraps a body in the standard header and root element, so that a case built with it differs from
// a good file only in its body. Cases about the header or the root spell out their whole text
// instead.
QByteArray plist(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n"
           + body + "\n</plist>\n";
}

// Sample values that must come back with the same type. Integers are therefore qint64 and lists
// QVariantList: a plain int or a QStringList is converted on the way and would fail the type
// check.
QVariantMap everyKind()
{
    QVariantMap inner{{QStringLiteral("deep"), QVariantList{qint64(1), QVariantList{QStringLiteral("x")}}}};
    // Several entries are here for their edge cases. A bare carriage return in "lines" would be
    // turned into a line feed by XML parsing, so the writer has to escape it; "whole real" must
    // not come back as an integer; "data" starts with a zero byte, so its length of 10 is given
    // explicitly.
    return QVariantMap{
        {QStringLiteral("string"), QStringLiteral("plain & <escaped> \"text\"")},
        {QStringLiteral("unicode \u65e5\u672c\u8a9e"), QStringLiteral("\u5186 \U0001F600 caf\u00e9")},
        {QStringLiteral("empty"), QString()},
        {QStringLiteral("spaces"), QStringLiteral("  leading and trailing  ")},
        {QStringLiteral("lines"), QStringLiteral("line1\r\nline2\nline3\ttab")},
        {QStringLiteral("int"), qint64(42)},
        {QStringLiteral("negative"), qint64(-7)},
        {QStringLiteral("max"), std::numeric_limits<qint64>::max()},
        {QStringLiteral("min"), std::numeric_limits<qint64>::min()},
        {QStringLiteral("real"), 0.1},
        {QStringLiteral("big real"), -1.5e300},
        {QStringLiteral("whole real"), 3.0},
        {QStringLiteral("yes"), true},
        {QStringLiteral("no"), false},
        {QStringLiteral("data"), QByteArray("\x00\x01\xff binary", 10)},
        {QStringLiteral("no data"), QByteArray()},
        {QStringLiteral("date"), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58), Qt::UTC)},
        {QStringLiteral("array"), QVariantList{QStringLiteral("a"), qint64(2), true, QVariantMap{}}},
        {QStringLiteral("empty array"), QVariantList{}},
        {QStringLiteral("dict"), inner},
    };
}

// Applied to the permissions Qt reports before they are compared exactly, so that flags outside
// the mask, such as ReadUser, cannot make the comparison fail.
const QFileDevice::Permissions kPermissionBits(0x7077);

} // namespace

TEST(PropertyList, EveryKindSurvivesARoundTripWithItsType)
{
    const QVariantMap original = everyKind();
    QString error;
    const auto back = PL::read(PL::write(original), &error);
    ASSERT_TRUE(back.has_value()) << error.toStdString();
    ASSERT_EQ(back->typeId(), QMetaType::QVariantMap);
    const QVariantMap map = back->toMap();
    // Comparing the keys first catches entries that were added as well as lost ones; the loop
    // below walks only the original's keys.
    EXPECT_EQ(map.keys(), original.keys());
    for (auto it = original.begin(); it != original.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        // The type needs a check of its own because QVariant compares numbers by value across
        // types: 3.0 read back as the integer 3 would still pass the next line.
        EXPECT_EQ(map.value(it.key()).typeId(), it.value().typeId());
        EXPECT_EQ(map.value(it.key()), it.value());
    }
}

TEST(PropertyList, WriterUsesTheStandardHeader)
{
    // Looks for fragments rather than the whole text, so indentation and line breaks may change
    // without failing the test.
    const QByteArray xml = PL::write(QVariantMap{{QStringLiteral("k"), qint64(1)}});
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_TRUE(xml.contains("<!DOCTYPE plist PUBLIC"));
    EXPECT_TRUE(xml.contains("<plist version=\"1.0\">"));
    EXPECT_TRUE(xml.contains("<key>k</key>"));
    EXPECT_TRUE(xml.contains("<integer>1</integer>"));
}

TEST(PropertyList, WriterConvertsOtherIntegerKindsAndOtherDates)
{
    // These types have no exact counterpart in the format and come back as the nearest one: int as
    // qint64, float as double, QStringList as QVariantList. 0.5 is exact in binary, so widening it
    // leaves it equal. The date is 09:00 at an offset of 9 * 3600 seconds, which is 00:00 UTC on
    // the same day.
    const QVariantMap in{{QStringLiteral("int"), int(-5)},
                         {QStringLiteral("float"), 0.5f},
                         {QStringLiteral("strings"), QStringList{QStringLiteral("a"), QStringLiteral("b")}},
                         {QStringLiteral("local date"),
                          QDateTime(QDate(2020, 1, 1), QTime(9, 0), QTimeZone(9 * 3600))}};
    const auto back = PL::read(PL::write(in));
    ASSERT_TRUE(back);
    const QVariantMap map = back->toMap();
    EXPECT_EQ(map.value(QStringLiteral("int")), QVariant(qint64(-5)));
    EXPECT_EQ(map.value(QStringLiteral("float")), QVariant(0.5));
    EXPECT_EQ(map.value(QStringLiteral("strings")), QVariant(QVariantList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(map.value(QStringLiteral("local date")).toDateTime(),
              QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC));
}

TEST(PropertyList, ReaderToleratesCommentsWhitespaceAndBareForms)
{
    // Four spellings of the same dictionary, a = 5: with comments and spaces around the number,
    // without any header, with a plus sign and comments outside the root, and with a UTF-8 byte
    // order mark in front.
    const QByteArray cases[] = {
        plist("<!-- a comment --><dict>\n\t<key>a</key>  <!-- between -->\n\t<integer> 5 </integer>\n</dict>"),
        "<plist><dict><key>a</key><integer>5</integer></dict></plist>",
        "<?xml version=\"1.0\"?>\n<!-- lead -->\n<plist version=\"1.0\"><dict><key>a</key><integer>+5</integer></dict></plist>\n<!-- tail -->\n",
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist><dict><key>a</key><integer>5</integer></dict></plist>",
    };
    for (const auto &xml : cases) {
        SCOPED_TRACE(xml.toStdString());
        QString error;
        const auto v = PL::read(xml, &error);
        ASSERT_TRUE(v.has_value()) << error.toStdString();
        EXPECT_EQ(*v, QVariant(QVariantMap{{QStringLiteral("a"), qint64(5)}}));
    }
}

TEST(PropertyList, ReaderAcceptsValuesWrittenByOtherWriters)
{
    struct Case
    {
        QByteArray body;
        QVariant value;
    };
    // Forms that are valid but need not match what our writer produces. Character references,
    // entities and CDATA join into one string; line breaks and tabs inside base64 are skipped, so
    // the two pieces decode to "hello"; an empty element and its self-closing form mean the same.
    const Case cases[] = {
        {"<string>caf&#233; &amp; <![CDATA[<raw>]]></string>", QStringLiteral("caf\u00e9 & <raw>")},
        {"<string/>", QString()},
        {"<data>\n\taGVs\n\tbG8=\n</data>", QByteArray("hello")},
        {"<real>1e3</real>", 1000.0},
        {"<real>-.5</real>", -0.5},
        {"<real>nan</real>", std::nan("")},
        {"<real>-infinity</real>", -HUGE_VAL},
        {"<integer>-9223372036854775808</integer>", std::numeric_limits<qint64>::min()},
        {"<true/>", true},
        {"<false></false>", false},
        {"<array/>", QVariantList{}},
        {"<dict/>", QVariantMap{}},
        {"<date>2001-01-01T00:00:00Z</date>", QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        QString error;
        const auto v = PL::read(plist(c.body), &error);
        ASSERT_TRUE(v.has_value()) << error.toStdString();
        EXPECT_EQ(v->typeId(), c.value.typeId());
        // NaN is not equal to itself, so an ordinary comparison would fail even for a correct
        // result.
        if (c.value.typeId() == QMetaType::Double && std::isnan(c.value.toDouble()))
            EXPECT_TRUE(std::isnan(v->toDouble()));
        else
            EXPECT_EQ(*v, c.value);
    }
}

TEST(PropertyList, MalformedInputIsRejectedWithAReason)
{
    // Properly closed, so that the depth of 600 is the only thing wrong with it.
    QByteArray deep;
    for (int i = 0; i < 600; ++i)
        deep += "<array>";
    for (int i = 0; i < 600; ++i)
        deep += "</array>";
    // 100000 levels, none of them closed. A reader that recursed without a limit could run out of
    // stack here before it ever noticed the missing end tags.
    QByteArray veryDeep;
    for (int i = 0; i < 100000; ++i)
        veryDeep += "<dict><key>k</key>";

    struct Case
    {
        const char *name;
        QByteArray xml;
    };
    // Keep each case to the fault its name tells: the loop checks only that there is some reason,
    // not which one. "truncated" keeps 120 bytes, which ends inside the DOCTYPE line. The two
    // integer range cases are one step beyond qint64 at either end. In "entity bomb" every level
    // repeats the one below it many times, so a short input would expand to a very long string.
    const Case cases[] = {
        {"empty input", ""},
        {"not XML", "this is not xml at all"},
        {"JSON", "{\"a\": 1}"},
        {"truncated", plist("<dict><key>a</key><string>x</string>").left(120)},
        {"unclosed dict", plist("<dict><key>a</key><string>x</string>")},
        {"wrong root", "<dict><key>a</key><integer>1</integer></dict>"},
        {"html root", "<html><body/></html>"},
        {"empty plist", plist("")},
        {"two values", plist("<string>a</string><string>b</string>")},
        {"text in plist", plist("hello <string>a</string>")},
        {"unknown tag", plist("<dict><key>a</key><number>1</number></dict>")},
        {"bad integer", plist("<integer>12abc</integer>")},
        {"real as integer", plist("<integer>1.5</integer>")},
        {"empty integer", plist("<integer></integer>")},
        {"integer overflow", plist("<integer>9223372036854775808</integer>")},
        {"integer underflow", plist("<integer>-9223372036854775809</integer>")},
        {"bad real", plist("<real>1,5</real>")},
        {"bad base64 character", plist("<data>aGVs*bG8=</data>")},
        {"bad base64 padding", plist("<data>a===</data>")},
        {"bad date", plist("<date>2024-13-01T00:00:00Z</date>")},
        {"date without zone", plist("<date>2024-01-01T00:00:00</date>")},
        {"date of other form", plist("<date>01/02/2024</date>")},
        {"content in true", plist("<true>yes</true>")},
        {"element inside string", plist("<string>a<b/>c</string>")},
        {"undeclared entity", plist("<string>a&foo;b</string>")},
        // Declared UTF-7, "+2Ps-" decodes to an unpaired surrogate, which no
        // property list can hold (nor write back).
        {"text no property list can hold",
         "<?xml version=\"1.0\" encoding=\"UTF-7\"?><plist version=\"1.0\"><dict><key>a+2Ps-</key>"
         "<string>x</string></dict></plist>"},
        {"duplicated key", plist("<dict><key>a</key><true/><key>a</key><false/></dict>")},
        {"key without value", plist("<dict><key>a</key></dict>")},
        {"two keys in a row", plist("<dict><key>a</key><key>b</key><true/></dict>")},
        {"value without key", plist("<dict><true/></dict>")},
        {"key in array", plist("<array><key>a</key></array>")},
        {"text in dict", plist("<dict>stray<key>a</key><true/></dict>")},
        {"second root", plist("<true/>") + "<plist><true/></plist>"},
        {"wrong version", "<plist version=\"2.0\"><true/></plist>"},
        {"deep nesting", plist(deep)},
        {"very deep unclosed nesting", plist(veryDeep)},
        {"entity bomb", "<?xml version=\"1.0\"?><!DOCTYPE plist [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
                        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
                        "<plist><string>&d;&d;&d;&d;&d;&d;&d;&d;</string></plist>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(PL::read(c.xml, &error).has_value());
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(PropertyList, NestingUpToTheLimitIsRead)
{
    // 500 nested arrays must be read while the 600 of the malformed cases are refused, so the
    // reader's limit may only move between those two depths. The integer makes sure that the
    // innermost array can still hold a value.
    QByteArray nested;
    for (int i = 0; i < 500; ++i)
        nested += "<array>";
    nested += "<integer>1</integer>";
    for (int i = 0; i < 500; ++i)
        nested += "</array>";
    QString error;
    EXPECT_TRUE(PL::read(plist(nested), &error).has_value()) << error.toStdString();
}

TEST(PropertyList, FilesAreWrittenAtomicallyWithTheGivenPermissions)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("settings.plist"));
    const QVariantMap first{{QStringLiteral("a"), QStringLiteral("first")}};
    const QVariantMap second{{QStringLiteral("a"), QStringLiteral("second")}};

    QString error;
    // No permissions are passed, so this also pins the default: read and write for the owner
    // alone.
    ASSERT_TRUE(PL::writeFile(path, first, &error)) << error.toStdString();
    EXPECT_EQ(QFileInfo(path).permissions() & kPermissionBits,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The file exists by now, so this shows that the given permissions replace those of the old
    // file instead of being inherited from it.
    ASSERT_TRUE(PL::writeFile(path, second, &error,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    EXPECT_EQ(QFileInfo(path).permissions() & kPermissionBits,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    const auto back = PL::readFile(path, &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(*back, QVariant(second));
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("settings.plist")});
}

TEST(PropertyList, FileFailuresAreReportedAndLeaveTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    EXPECT_FALSE(PL::readFile(dir.filePath(QStringLiteral("missing.plist")), &error));
    EXPECT_FALSE(error.isEmpty());

    const QString garbage = dir.filePath(QStringLiteral("garbage.plist"));
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The length is passed because the first byte is zero, which would end the text at once if
        // it were taken as a C string.
        f.write("\x00\x01garbage", 9);
    }
    // Cleared before each call that should fail; otherwise a message left by the call before would
    // satisfy the check.
    error.clear();
    EXPECT_FALSE(PL::readFile(garbage, &error));
    EXPECT_FALSE(error.isEmpty());

    error.clear();
    // Missing folders are not made on the way: the save fails instead.
    EXPECT_FALSE(PL::writeFile(dir.filePath(QStringLiteral("no/such/folder/x.plist")), QVariantMap{}, &error));
    EXPECT_FALSE(error.isEmpty());

    // A value the format cannot hold is refused instead of being dropped.
    const QString path = dir.filePath(QStringLiteral("kept.plist"));
    // The good file that every refused save below has to leave alone.
    ASSERT_TRUE(PL::writeFile(path, QVariantMap{{QStringLiteral("a"), true}}));
    struct Case
    {
        const char *name;
        QVariant value;
    };
    // Each value fails for its own reason: a type without a counterpart, a character XML 1.0 does
    // not allow, a date that is not valid, a number one above the qint64 maximum, and no value at
    // all. The date and the first two sit inside a dictionary, so a writer that skipped bad
    // entries would save a file with data missing.
    const Case refused[] = {
        {"unsupported kind", QVariantMap{{QStringLiteral("p"), QPointF(1, 2)}}},
        {"control character", QVariantMap{{QStringLiteral("s"), QStringLiteral("a\x01b")}}},
        {"invalid date", QVariantMap{{QStringLiteral("d"), QDateTime()}}},
        {"unsigned beyond the signed range", QVariantList{QVariant(quint64(1) << 63)}},
        {"nothing", QVariant()},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.name);
        error.clear();
        EXPECT_FALSE(PL::writeFile(path, c.value, &error));
        EXPECT_FALSE(error.isEmpty());
        // Read again after each refusal, so the case that damaged the file is the one the trace
        // names.
        EXPECT_EQ(PL::readFile(path), QVariant(QVariantMap{{QStringLiteral("a"), true}}));
    }
}

// A disk that fills up part way through the write (here a file size limit,
// which holds root too): the write fails and the old file stays whole,
// where the commit used to put the torn new one in its place.
TEST(PropertyList, AWriteCutShortLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("settings.plist"));
    // Saved before the limit is lowered, since these 3000 characters would not fit under it
    // either.
    const QVariantMap old{{QStringLiteral("a"), QString(3000, u'o')}};
    ASSERT_TRUE(PL::writeFile(path, old));
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray oldBytes = before.readAll();
    before.close();

    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit unlimited = limit;
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write returns an error instead, so this has to come before the limit is lowered.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes. The hard one stays, which lets the process raise the soft limit
    // again without special rights.
    limit.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    QString error;
    // The results are only stored here and checked once the limit is back, because the limit
    // covers every file this process writes, including a test log.
    const bool written = PL::writeFile(path, QVariantMap{{QStringLiteral("a"), QString(6000, u'n')}}, &error);
    // Larger than the write buffer: the write itself comes back short.
    const bool writtenLarge = PL::writeFile(path, QVariantMap{{QStringLiteral("a"), QString(40000, u'n')}});
    // The limit goes back first and the signal handler second, so no write can meet the low limit
    // with the default handler in place.
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_FALSE(writtenLarge);
    EXPECT_FALSE(error.isEmpty());
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    // Compares raw bytes rather than parsed values, so even a rewrite with equal contents but
    // other formatting would show.
    EXPECT_EQ(after.readAll(), oldBytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("settings.plist")});
}

// A settings file that is a symbolic link (to a file kept elsewhere, maybe
// through a second link): a save goes through the link to its target, which
// keeps the link's readers in step, and leaves no temporary in either
// folder; what a killed save leaves beside the target is found from the
// link. A link that leads nowhere fails the save and stays as it was.
TEST(PropertyList, ALinkIsSavedThroughToItsTarget)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("kept")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("config")));
    const QString target = dir.filePath(QStringLiteral("kept/settings.plist"));
    const QString middle = dir.filePath(QStringLiteral("kept/current.plist"));
    const QString link = dir.filePath(QStringLiteral("config/settings.plist"));
    // The first entry is what the link itself points to, the last is the real file. The second
    // chain therefore reads link, middle, target.
    const QStringList chains[] = {{target}, {middle, target}};
    for (const QStringList &chain : chains) {
        SCOPED_TRACE(chain.size() == 1 ? "one link" : "a chain of two");
        ASSERT_TRUE(PL::writeFile(target, QVariantMap{{QStringLiteral("a"), QStringLiteral("old")}}));
        // QFile::link does not replace an existing name, so the links of the previous round have
        // to go first. In the first round there is nothing to remove, and the result is ignored.
        QFile::remove(link);
        QFile::remove(middle);
        ASSERT_TRUE(QFile::link(chain.first(), link));
        if (chain.size() == 2) {
            ASSERT_TRUE(QFile::link(target, middle));
        }
        // The canonical path is expected because the temporary folder may itself lie behind a
        // link.
        EXPECT_EQ(PL::savedFileOf(link), QFileInfo(target).canonicalFilePath());

        const QVariantMap saved{{QStringLiteral("a"), QStringLiteral("new")}};
        QString error;
        ASSERT_TRUE(PL::writeFile(link, saved, &error)) << error.toStdString();
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link was replaced";
        // symLinkTarget follows a single step. In the chain of two this must still be middle; a
        // save that pointed the link straight at the target would fail here.
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), QFileInfo(chain.first()).absoluteFilePath());
        EXPECT_EQ(PL::readFile(target), QVariant(saved));
        EXPECT_EQ(QFileInfo(target).permissions() & kPermissionBits, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // QDir::System makes the listing include links that lead nowhere, which Qt leaves out
        // otherwise.
        EXPECT_EQ(QDir(dir.filePath(QStringLiteral("config"))).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("settings.plist")});
        // The folder holds the target alone or the target and middle, so its count equals the
        // length of the chain: 1 or 2. One more would be a leftover temporary.
        EXPECT_EQ(
            QDir(dir.filePath(QStringLiteral("kept"))).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
            chain.size());

        // Stands in for what a killed save leaves behind. The name is built on the target's path,
        // not the link's, and has to keep the form that removeStaleTemporaries recognises.
        QFile killedSave(target + QStringLiteral(".saving-Ab12Cd"));
        ASSERT_TRUE(killedSave.open(QIODevice::WriteOnly));
        killedSave.close();
        EXPECT_EQ(PL::removeStaleTemporaries(link), 1);
        EXPECT_FALSE(killedSave.exists());
    }

    QFile::remove(middle);
    QFile::remove(link);
    // The link is made while the target still exists and the target is removed afterwards, which
    // leaves a link that leads nowhere.
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(QFile::remove(target));
    EXPECT_EQ(PL::savedFileOf(link), std::nullopt);
    QString error;
    // Starts as NoError, so the check for OpenError below proves that the failed save set it.
    QFileDevice::FileError kind = QFileDevice::NoError;
    EXPECT_FALSE(PL::writeFile(link, QVariantMap{}, &error, QFileDevice::ReadOwner | QFileDevice::WriteOwner, &kind));
    // The message must name the missing target, as the link's own path would not tell the user
    // what is gone.
    EXPECT_TRUE(error.contains(target)) << error.toStdString();
    EXPECT_EQ(kind, QFileDevice::OpenError);
    EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link that leads nowhere was replaced";
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("config"))).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("settings.plist")});
}

// A link on a file's way that leads nowhere or round a loop of links (the
// file's own, through a chain of links or into a folder link that loops,
// or a folder's above it) is found as the first such link from the root,
// named with what it points to. A save fails and writes nothing: no file
// takes the link's place, no link is changed, nothing is made where they
// point.
TEST(PropertyList, ALinkThatLoopsOrLeadsNowhereIsFoundAndNotWrittenOver)
{
    // Both paths are relative to the test's folder; the at() helper below makes them absolute
    // before the link is created.
    struct Link
    {
        const char *link;
        const char *target;
    };
    // The link to be found is the first one met on the file's own path. With "d" and "e" in a
    // loop, "config/s.plist" is reported itself, since only a plain folder comes before it, while
    // for "d/sub/s.plist" it is "d". loops tells how following ends, so it is true for
    // "config/s.plist" although that link is not part of the loop.
    const struct
    {
        const char *what;
        std::vector<Link> links; // in the test's folder, which also holds "config/"
        const char *file;        // the file saved
        Link dead;               // the link found, and what it points to
        bool loops;
    } cases[] = {
        {"a link to a file that is gone",
         {{"config/s.plist", "kept/s.plist"}},
         "config/s.plist",
         {"config/s.plist", "kept/s.plist"},
         false},
        {"a link to a link to nothing",
         {{"config/s.plist", "config/next.plist"}, {"config/next.plist", "kept/s.plist"}},
         "config/s.plist",
         {"config/s.plist", "config/next.plist"},
         false},
        {"a link to itself",
         {{"config/s.plist", "config/s.plist"}},
         "config/s.plist",
         {"config/s.plist", "config/s.plist"},
         true},
        {"a loop of two",
         {{"config/s.plist", "config/loop.plist"}, {"config/loop.plist", "config/s.plist"}},
         "config/s.plist",
         {"config/s.plist", "config/loop.plist"},
         true},
        {"a loop of three",
         {{"config/s.plist", "config/b.plist"},
          {"config/b.plist", "config/c.plist"},
          {"config/c.plist", "config/s.plist"}},
         "config/s.plist",
         {"config/s.plist", "config/b.plist"},
         true},
        {"a link into a folder link that loops",
         {{"config/s.plist", "d/s.plist"}, {"d", "e"}, {"e", "d"}},
         "config/s.plist",
         {"config/s.plist", "d/s.plist"},
         true},
        {"a folder link to a folder that is gone", {{"linked", "gone"}}, "linked/s.plist", {"linked", "gone"}, false},
        {"a folder link in a loop",
         {{"linked", "other"}, {"other", "linked"}},
         "linked/s.plist",
         {"linked", "other"},
         true},
        {"a link in a folder link that loops", {{"d", "e"}, {"e", "d"}}, "d/sub/s.plist", {"d", "e"}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("config")));
        const auto at = [&dir](const char *name) { return dir.filePath(QString::fromLatin1(name)); };
        // A symbolic link can be created before its target exists, so the links of a loop can be
        // made in any order.
        for (const Link &l : c.links)
            ASSERT_TRUE(QFile::link(at(l.target), at(l.link))) << l.link;
        // Lists the test's folder and "config", and adds to each link what it points to. A link
        // replaced by a file, or pointed elsewhere, then differs from the first listing even
        // though its name is the same.
        const auto entries = [&dir] {
            QStringList all;
            for (const QString &folder : {QString(), QStringLiteral("config")})
                for (const QFileInfo &e :
                     QDir(dir.filePath(folder))
                         .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
                    all.append(e.fileName() + (e.isSymLink() ? QStringLiteral(" -> ") + e.symLinkTarget() : QString()));
            return all;
        };
        const QStringList before = entries();

        const auto dead = PL::deadLinkOn(at(c.file));
        ASSERT_TRUE(dead.has_value());
        EXPECT_EQ(dead->link, at(c.dead.link));
        EXPECT_EQ(dead->target, at(c.dead.target));
        EXPECT_EQ(dead->loops, c.loops);
        // Where the dead link is a folder above the file, the file itself is not a link, and
        // savedFileOf is left unchecked for it.
        if (QFileInfo(at(c.file)).isSymLink()) {
            EXPECT_EQ(PL::savedFileOf(at(c.file)), std::nullopt);
        }

        QString error;
        QFileDevice::FileError kind = QFileDevice::NoError;
        EXPECT_FALSE(PL::writeFile(at(c.file), QVariantMap{{QStringLiteral("a"), QStringLiteral("new")}}, &error,
                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner, &kind));
        // Only some error is required here, as the cases fail in different ways: a missing target,
        // a loop, or a folder that cannot be reached.
        EXPECT_NE(kind, QFileDevice::NoError);
        EXPECT_TRUE(error.contains(at(c.file))) << error.toStdString();
        EXPECT_EQ(entries(), before) << "the save changed or made something";
    }

    // Links that lead somewhere, and what is merely missing, are no dead link.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("kept")));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("kept")), dir.filePath(QStringLiteral("config"))));
    ASSERT_TRUE(PL::writeFile(dir.filePath(QStringLiteral("kept/s.plist")), QVariantMap{}));
    // "s.plist" leads to its file through two links, its own and the folder link "config", and
    // neither may be taken for dead. "config/missing.plist" passes a working link to a name that
    // does not exist, and "missing/a/b.plist" meets no link at all.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("config/s.plist")), dir.filePath(QStringLiteral("s.plist"))));
    for (const char *name : {"s.plist", "config/s.plist", "config/missing.plist", "missing/a/b.plist"})
        EXPECT_EQ(PL::deadLinkOn(dir.filePath(QString::fromLatin1(name))), std::nullopt) << name;
}
