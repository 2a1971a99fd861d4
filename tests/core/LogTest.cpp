/*
 * Runs the logging functions against a temporary documents folder and checks the files they leave
 * there: which entries are written, how lines look, who may read them and which old files go. The
 * fixture points platform::StandardFolders at the temporary root and installs a delegate that
 * supplies the log mode. Both are process-wide settings, so TearDown withdraws them again. Entries
 * are written through a queue, so a test first makes its log calls, then calls flushLogQueue(),
 * and only then reads the log files.
 */
#include <gtest/gtest.h>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <atomic>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include "core/AppDelegateInterface.h"
#include "core/Log.h"
#include "platform/Bundle.h"
#include "platform/SerialQueue.h"

namespace {

class ModeDelegate : public AppDelegateInterface
{
public:
    void showParseJsonError(const QString &) override {}
    int logMode() const override { return mode.load(); }
    // Atomic so that a thread other than the test's own may read it, as the two-writer test can
    // cause. It starts at 2, the mode in which ordinary entries are written as well as important
    // ones.
    std::atomic<int> mode{2};
};

// The date always takes eight digits, so "logmac_" gives a name of 7 + 8 + 4 = 19 characters. The
// rotation test recognises dated files by that length.
QString todayName(const QString &prefix)
{
    return prefix + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt");
}

QString readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as a null string, which looks the same as an empty file
    // to contains() and count(). Tests that must tell the two apart ask QFile::exists() as well.
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// The permission bits of a file or folder.
int modeOf(const QString &path)
{
    struct stat st{};
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky. A
    // path that cannot be read gives -1, which equals no mode, so a missing file fails the
    // comparison too.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Replaces whatever the file held, since WriteOnly alone truncates. The folder must exist already,
// because QFile creates none. ASSERT_TRUE needs a void function and leaves only this helper, not
// the calling test.
void touch(const QString &path, const QByteArray &content = "old\n")
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(path);
    f.write(content);
}

class LogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        // Must precede the documentsFolder() calls below, so that both log folders lie under the
        // temporary root.
        platform::StandardFolders::setTestRoot(m_root.path());
        setAppDelegate(&m_delegate);
        m_mainFolder = QDir(platform::StandardFolders::documentsFolder()).filePath(QStringLiteral("TovraFxMacStg"));
        m_privateFolder =
            QDir(platform::StandardFolders::documentsFolder()).filePath(QStringLiteral("Corvane_PrivateLog"));
    }
    void TearDown() override
    {
        // Entries still queued must be written while the temporary root and the delegate are in
        // place. The delegate is a member of the fixture, so its pointer is withdrawn before the
        // fixture is destroyed.
        flushLogQueue();
        setAppDelegate(nullptr);
        platform::StandardFolders::setTestRoot(QString());
    }

    QString mainLog() const { return QDir(m_mainFolder).filePath(todayName(QStringLiteral("logmac_"))); }
    QString privateLog() const { return QDir(m_privateFolder).filePath(todayName(QStringLiteral("privateLog_"))); }

    // Deleted with the fixture, after TearDown has run. GoogleTest builds a new fixture for each
    // test, so each one starts with a root of its own.
    QTemporaryDir m_root;
    ModeDelegate m_delegate;
    QString m_mainFolder;
    QString m_privateFolder;
};

TEST_F(LogTest, ModeDecidesWhichEntriesReachTheMainLogWhileThePrivateLogIsAlwaysWritten)
{
    struct Case
    {
        int mode;
        bool importantWritten;
        bool ordinaryWritten;
    };
    // Mode 1 lets only important entries through and mode 2 lets both kinds through. The values
    // outside that range, 3 and -1, behave like 0 and write nothing to the main log.
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, true, true}, {3, false, false}, {-1, false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        // Lines are appended to an existing file, so what the previous case wrote has to go before
        // this case is judged.
        QFile::remove(mainLog());
        QFile::remove(privateLog());
        m_delegate.mode = c.mode;
        writeLog(QStringLiteral("Pull response error: "), QStringLiteral("important"), true);
        writeLog(QStringLiteral("Pull request: "), QStringLiteral("ordinary"), false);
        writeLogData(QStringLiteral("Pull request: "), QByteArray("{\"body\":1}"), false);
        writePrivateLog(QStringLiteral("Linux, 6, 1"));
        flushLogQueue();

        const QString main = readAll(mainLog());
        EXPECT_EQ(main.contains(QStringLiteral("] Pull response error: important\n")), c.importantWritten);
        EXPECT_EQ(main.contains(QStringLiteral("] Pull request: ordinary\n")), c.ordinaryWritten);
        EXPECT_EQ(main.contains(QStringLiteral("] Pull request: {\"body\":1}\n")), c.ordinaryWritten);
        // When no entry passes the mode, the file must not even be created; an empty one would
        // fail here.
        EXPECT_EQ(QFile::exists(mainLog()), c.importantWritten || c.ordinaryWritten);
        EXPECT_TRUE(readAll(privateLog()).endsWith(QStringLiteral("] Linux, 6, 1\n")));
    }
}

// The last lines before a quit or a relaunch are queued while the delegate
// still stands and written after it has gone: they keep the mode in force
// when they were written.
TEST_F(LogTest, AnEntryKeepsTheModeOfItsWriterWhenTheDelegateGoesBeforeTheQueueRuns)
{
    // The promise holds the queue still: its first task waits on the future, so the entries queued
    // behind it cannot be written until set_value(). The future is shared because a lambda that
    // captures a plain std::future cannot be copied.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The name has to be that of the queue the log writes through, otherwise the entries below
    // would not be held back.
    platform::SerialQueue::named(QStringLiteral("Corvane.WriteToLocalLogFile")).async([released] { released.wait(); });
    {
        auto leaving = std::make_unique<ModeDelegate>();
        setAppDelegate(leaving.get());
        writeLog(QStringLiteral("Push Exception: "), QStringLiteral("last words"), false);
        writeLogData(QStringLiteral("Pull request: "), QByteArray("{\"last\":1}"), false);
        // The replacement has mode 0, so an entry that asked for the mode only when written would
        // be dropped and the checks below would fail. It is installed before the closing brace
        // destroys the first delegate.
        setAppDelegate(&m_delegate);
        m_delegate.mode = 0;
    }
    // Has to come before the flush, which would otherwise wait on a queue that is still blocked.
    release.set_value();
    flushLogQueue();
    const QString main = readAll(mainLog());
    EXPECT_TRUE(main.contains(QStringLiteral("] Push Exception: last words\n"))) << qPrintable(main);
    EXPECT_TRUE(main.contains(QStringLiteral("] Pull request: {\"last\":1}\n"))) << qPrintable(main);
}

// The logs hold the customer's name, figures and ids: folders 0700 and files
// 0600, also where an older version left a folder open to others.
TEST_F(LogTest, FoldersAndFilesAreTheUsersAlone)
{
    ASSERT_TRUE(QDir().mkpath(m_privateFolder));
    // Set explicitly, because the mode mkpath() gives a new folder depends on the umask of the
    // process.
    ASSERT_EQ(::chmod(QFile::encodeName(m_privateFolder).constData(), 0755), 0);
    m_delegate.mode = 2;
    writeLog(QStringLiteral("Load: "), QStringLiteral("x"), true);
    writePrivateLog(QStringLiteral("Linux, 6, 1"));
    flushLogQueue();
    // This call also creates LogMode.txt, whose permissions are checked below. The answer is 1
    // although the delegate says 2: it comes from the file, not from the delegate.
    EXPECT_EQ(readLogMode(), 1);
    for (const QString &folder : {m_mainFolder, m_privateFolder})
        EXPECT_EQ(modeOf(folder), 0700) << qPrintable(folder);
    for (const QString &file : {mainLog(), privateLog(), QDir(m_mainFolder).filePath(QStringLiteral("LogMode.txt"))})
        EXPECT_EQ(modeOf(file), 0600) << qPrintable(file);
}

TEST_F(LogTest, LinesCarryTheTimeOfDayAndAbsentTextsQueueNothing)
{
    m_delegate.mode = 2;
    writeLog(QStringLiteral("Load: "), std::nullopt, true);
    writeLogData(QStringLiteral("Pull request: "), std::nullopt, true);
    writePrivateLog(std::nullopt);
    flushLogQueue();
    // An absent text differs from an entry the mode rejects: here the mode and the importance
    // would both let it through, yet no file appears.
    EXPECT_FALSE(QFile::exists(mainLog()));
    EXPECT_FALSE(QFile::exists(privateLog()));

    writeLog(QString(), QStringLiteral("Corvane 1.0.0"), true);
    writeLog(QStringLiteral("Load: "), QStringLiteral("/tmp/a b.plist"), true);
    // A pushed frame ends in the service's line break: still one line, with
    // no empty one after it; a break inside stays.
    writeLog(QStringLiteral("Push response: "), QStringLiteral("{\"kind\":\"BCN\"}\r\n"), true);
    // Only the break at the end is dropped before the log adds its own, so this entry takes two
    // lines and the second has no time stamp.
    writeLog(QStringLiteral("Push response: "), QStringLiteral("{}\n{}\n"), true);
    flushLogQueue();
    const QString text = readAll(mainLog());
    static const QRegularExpression lines(QStringLiteral(
        "^\\[\\d\\d:\\d\\d:\\d\\d\\] Corvane 1\\.0\\.0\\n\\[\\d\\d:\\d\\d:\\d\\d\\] Load: /tmp/a b\\.plist\\n"
        "\\[\\d\\d:\\d\\d:\\d\\d\\] Push response: \\{\"kind\":\"BCN\"\\}\\n"
        "\\[\\d\\d:\\d\\d:\\d\\d\\] Push response: \\{\\}\\n\\{\\}\\n$"));
    EXPECT_TRUE(lines.match(text).hasMatch()) << qPrintable(text);
}

TEST_F(LogTest, LogModeFileIsCreatedWithOneAndReadByItsLeadingInteger)
{
    const QString path = QDir(m_mainFolder).filePath(QStringLiteral("LogMode.txt"));
    EXPECT_EQ(readLogMode(), 1);
    EXPECT_EQ(readAll(path), QStringLiteral("1"));

    struct Case
    {
        QByteArray content;
        int mode;
    };
    // Leading blanks are skipped and reading stops at the first character that is no digit, so
    // "12x" gives 12. Without a leading number the mode is 0, also for an empty file. Bytes that
    // are not valid UTF-8 give 1, the same as a newly created file.
    const Case cases[] = {{"2\n", 2}, {"  2", 2}, {"0", 0}, {"abc", 0}, {"", 0}, {"12x", 12}, {"\xff\xfe", 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        touch(path, c.content);
        EXPECT_EQ(readLogMode(), c.mode);
    }
}

TEST_F(LogTest, FolderThatCannotBeCreatedDropsTheLineAndGivesModeZero)
{
    // A plain file where the folder should be.
    touch(m_mainFolder);
    EXPECT_TRUE(logFolderPath(QStringLiteral("TovraFxMacStg")).isNull());
    // Differs from the 1 of a missing file: without a folder there is nowhere to create the file.
    EXPECT_EQ(readLogMode(), 0);
    m_delegate.mode = 2;
    writeLog(QStringLiteral("Load: "), QStringLiteral("x"), true);
    flushLogQueue();
    // The obstacle stays as it was, neither deleted nor replaced by a folder.
    EXPECT_TRUE(QFileInfo(m_mainFolder).isFile());
}

TEST_F(LogTest, NewDayKeepsFiveDatedLogsByRemovingTheOldestDayWhateverTheListingOrder)
{
    // The call is needed for its effect as well: it creates the folder that touch() writes into.
    ASSERT_FALSE(logFolderPath(QStringLiteral("TovraFxMacStg")).isNull());
    const QDate today = QDate::currentDate();
    // Created out of date order, so neither creation nor reverse order puts the oldest first.
    const int ages[] = {3, 5, 1, 4, 2};
    // Five earlier days plus today's new file make six dated logs, one more than is kept, so
    // exactly the file of five days ago has to go.
    for (int age : ages)
        touch(QDir(m_mainFolder).filePath(todayName(QStringLiteral("logmac_")).replace(
            today.toString(QStringLiteral("yyyyMMdd")), today.addDays(-age).toString(QStringLiteral("yyyyMMdd")))));
    const QString oldest = QStringLiteral("logmac_%1.txt").arg(today.addDays(-5).toString(QStringLiteral("yyyyMMdd")));
    // Same prefix and suffix but another length: never a candidate, even though it is "older".
    touch(QDir(m_mainFolder).filePath(QStringLiteral("logmac_2001.txt")));
    touch(QDir(m_mainFolder).filePath(QStringLiteral("logmac_20010101 copy.txt")));
    touch(QDir(m_mainFolder).filePath(QStringLiteral("logmac.txt")));

    m_delegate.mode = 2;
    writeLog(QStringLiteral("Load: "), QStringLiteral("first"), true);
    writeLog(QStringLiteral("Load: "), QStringLiteral("second"), true);
    flushLogQueue();

    const QStringList names = QDir(m_mainFolder).entryList(QDir::Files, QDir::Name);
    EXPECT_FALSE(names.contains(oldest)) << qPrintable(names.join(u' '));
    // The undated name is removed from the main folder when the new day's file begins, unlike in
    // the private folder, where the same name stays.
    EXPECT_FALSE(names.contains(QStringLiteral("logmac.txt")));
    EXPECT_TRUE(names.contains(QStringLiteral("logmac_2001.txt")));
    EXPECT_TRUE(names.contains(QStringLiteral("logmac_20010101 copy.txt")));
    int dated = 0;
    // Only names of the dated form have 19 characters; "logmac_2001.txt" has 15 and the copy has
    // 24, so neither is counted.
    for (const QString &n : names)
        dated += n.size() == 19 ? 1 : 0;
    EXPECT_EQ(dated, 5);
    // Today's file holds exactly the two new lines; an existing file is appended to.
    EXPECT_EQ(readAll(mainLog()).count(u'\n'), 2);
}

TEST_F(LogTest, NewDayWithFewerThanSixDatedLogsRemovesNone)
{
    ASSERT_FALSE(logFolderPath(QStringLiteral("TovraFxMacStg")).isNull());
    const QDate today = QDate::currentDate();
    for (int age = 1; age <= 4; ++age)
        touch(QDir(m_mainFolder).filePath(
            QStringLiteral("logmac_%1.txt").arg(today.addDays(-age).toString(QStringLiteral("yyyyMMdd")))));
    m_delegate.mode = 2;
    writeLog(QStringLiteral(""), QStringLiteral("x"), true);
    flushLogQueue();
    // The four earlier days and today make exactly five. The count covers all files in the folder,
    // so it also shows that writing a line creates no LogMode.txt.
    EXPECT_EQ(QDir(m_mainFolder).entryList(QDir::Files).size(), 5);
}

TEST_F(LogTest, PrivateLogRotatesItsOwnFilesAndKeepsTheUndatedMainLog)
{
    ASSERT_FALSE(logFolderPath(QStringLiteral("Corvane_PrivateLog")).isNull());
    const QDate today = QDate::currentDate();
    // There is no file for five days ago, so the one that goes is the oldest present, not one of a
    // fixed age.
    const int ages[] = {2, 6, 1, 3, 4};
    for (int age : ages)
        touch(QDir(m_privateFolder).filePath(
            QStringLiteral("privateLog_%1.txt").arg(today.addDays(-age).toString(QStringLiteral("yyyyMMdd")))));
    // Names of the other log in this folder are not this log's files.
    touch(QDir(m_privateFolder).filePath(QStringLiteral("logmac.txt")));

    writePrivateLog(QStringLiteral("Linux, osVer: 6.1"));
    flushLogQueue();

    const QStringList names = QDir(m_privateFolder).entryList(QDir::Files);
    EXPECT_FALSE(names.contains(
        QStringLiteral("privateLog_%1.txt").arg(today.addDays(-6).toString(QStringLiteral("yyyyMMdd")))));
    EXPECT_TRUE(names.contains(QStringLiteral("logmac.txt")));
    // Four earlier days, today's file and logmac.txt remain.
    EXPECT_EQ(names.size(), 6);
}

TEST_F(LogTest, EntriesFromTwoThreadsArriveWholeAndEachInItsOwnOrder)
{
    m_delegate.mode = 2;
    constexpr int perThread = 300;
    auto writer = [](char tag) {
        for (int i = 0; i < perThread; ++i)
            writeLog(QStringLiteral("T%1 ").arg(tag), QStringLiteral("entry %1 %2").arg(i).arg(QString(40, u'x')), true);
    };
    std::thread a(writer, 'a');
    std::thread b(writer, 'b');
    a.join();
    b.join();
    flushLogQueue();

    const QStringList lines = readAll(mainLog()).split(u'\n', Qt::SkipEmptyParts);
    // Fails if a line is lost, doubled or split, before the loop looks at each one.
    ASSERT_EQ(lines.size(), 2 * perThread);
    static const QRegularExpression whole(
        QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\] T([ab]) entry (\\d+) x{40}$"));
    // The next number expected from each thread. The two may interleave in any way, but the
    // entries of one thread must run 0, 1, 2 and so on without a gap.
    int next[2] = {0, 0};
    for (const QString &line : lines) {
        const auto m = whole.match(line);
        ASSERT_TRUE(m.hasMatch()) << qPrintable(line);
        const int who = m.captured(1) == QStringLiteral("a") ? 0 : 1;
        EXPECT_EQ(m.captured(2).toInt(), next[who]);
        ++next[who];
    }
}

// A file at the size cap is set aside as the next part of its day and the
// line begins a new file of the same name; parts of every day together are
// kept up to their number, the oldest going first; other files stay.
TEST_F(LogTest, AFullFileBecomesAPartOfItsDayAndTheOldestPartsGo)
{
    ASSERT_FALSE(logFolderPath(QStringLiteral("TovraFxMacStg")).isNull());
    ASSERT_FALSE(logFolderPath(QStringLiteral("Corvane_PrivateLog")).isNull());
    const QDate today = QDate::currentDate();
    const auto day = [&](int age) { return today.addDays(-age).toString(QStringLiteral("yyyyMMdd")); };
    const auto inMain = [&](const QString &name) { return QDir(m_mainFolder).filePath(name); };
    // Four parts stand here before the test writes: numbers 1 and 3 of the day before yesterday,
    // with a gap between them, and 1 and 2 of yesterday. The plain file of yesterday and the copy
    // are not parts.
    for (const QString &name :
         {QStringLiteral("logmac_%1.1.txt").arg(day(2)), QStringLiteral("logmac_%1.3.txt").arg(day(2)),
          QStringLiteral("logmac_%1.1.txt").arg(day(1)), QStringLiteral("logmac_%1.2.txt").arg(day(1)),
          QStringLiteral("logmac_%1.txt").arg(day(1)), QStringLiteral("logmac_20010101 copy.txt")})
        touch(inMain(name));
    // Today's file that the next line would take past the cap.
    const auto fill = [](const QString &path, qint64 size) {
        QFile f(path);
        // ReadWrite keeps the present content, where WriteOnly would empty the file; resize() then
        // extends it to the wanted size.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(size));
    };
    touch(mainLog());
    // Room for five bytes is left, fewer than the time stamp alone takes, so the next line cannot
    // fit.
    fill(mainLog(), kLogFileSizeCap - 5);
    m_delegate.mode = 2;
    writeLog(QStringLiteral("Load: "), QStringLiteral("first"), true);
    flushLogQueue();
    const QString todayPart1 = inMain(QStringLiteral("logmac_%1.1.txt").arg(day(0)));
    // The part keeps its size, so no piece of the new line was written to it before it was set
    // aside.
    EXPECT_EQ(QFileInfo(todayPart1).size(), kLogFileSizeCap - 5);
    EXPECT_TRUE(readAll(mainLog()).endsWith(QStringLiteral("] Load: first\n")));
    EXPECT_EQ(readAll(mainLog()).count(u'\n'), 1);
    EXPECT_EQ(modeOf(mainLog()), 0600);

    // A line that brings the file to the cap exactly stays in it.
    const qint64 line = QByteArray("[00:00:00] Load: fits\n").size();
    // The time stamp has a fixed width, so the sample line of 22 bytes measures the real one at
    // any time of day. Filling to 22 below the cap makes the file end exactly on it.
    fill(mainLog(), kLogFileSizeCap - line);
    writeLog(QStringLiteral("Load: "), QStringLiteral("fits"), true);
    flushLogQueue();
    EXPECT_EQ(QFileInfo(mainLog()).size(), kLogFileSizeCap);

    // The file is now full to the byte, so this line turns it into part 2 of today.
    writeLog(QStringLiteral("Load: "), QStringLiteral("second"), true);
    flushLogQueue();
    EXPECT_EQ(readAll(mainLog()).count(u'\n'), 1);
    QStringList names = QDir(m_mainFolder).entryList(QDir::Files, QDir::Name);
    names.removeAll(QStringLiteral("LogMode.txt"));
    // Today's two parts bring the total to six, and four are kept: both parts of the day before
    // yesterday go. Yesterday's plain file does not count towards the four and stays.
    QStringList expected{
        QStringLiteral("logmac_20010101 copy.txt"),    QStringLiteral("logmac_%1.1.txt").arg(day(1)),
        QStringLiteral("logmac_%1.2.txt").arg(day(1)), QStringLiteral("logmac_%1.txt").arg(day(1)),
        QStringLiteral("logmac_%1.1.txt").arg(day(0)), QStringLiteral("logmac_%1.2.txt").arg(day(0)),
        QStringLiteral("logmac_%1.txt").arg(day(0)),
    };
    // Both lists are sorted by the same comparison, since the order of entryList() need not match
    // it.
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected) << qPrintable(names.join(u' '));

    // The private log keeps the same rule in its own folder.
    touch(privateLog());
    fill(privateLog(), kLogFileSizeCap);
    writePrivateLog(QStringLiteral("Linux, osVer: 6.1"));
    flushLogQueue();
    EXPECT_EQ(QFileInfo(QDir(m_privateFolder).filePath(QStringLiteral("privateLog_%1.1.txt").arg(day(0)))).size(),
              kLogFileSizeCap);
    // One line break means that the old content, which had its own, left with the part.
    EXPECT_EQ(readAll(privateLog()).count(u'\n'), 1);
}

} // namespace
