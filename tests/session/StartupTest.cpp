// The start-up sequence: the settings file of a first run, an unreadable
// settings file (or one whose entries do not read), a folder that cannot be
// written (also its one-client lock, and a lock that is no file), a settings
// file that is a link (and links on its way that lead nowhere or loop), and
// the automatic login flags.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "AppTestSupport.h"
#include "core/LocalizedText.h"
#include "platform/Format.h"
#include "platform/PropertyList.h"
#include "platform/Bundle.h"
#include "support/ReadOnlyFolder.h"
#include "support/WindowLook.h"
#include "ui/dialogs/AlertDlgCtrl.h"

using namespace apptest;

class StartupTest : public AppFixture
{
protected:
    // The settings file made a symbolic link to "kept/settings.plist" in the
    // test's folder, which is not created; answers the link's target (the
    // empty text when the link could not be made).
    QString linkTheSettingsFile()
    {
        const QString path = SettingInfo::settingFilePathForUser();
        const QString target = m_dir.path() + QStringLiteral("/kept/settings.plist");
        const bool linked = QDir().mkpath(QFileInfo(target).absolutePath())
            && QDir().mkpath(QFileInfo(path).absolutePath()) && QFile::link(target, path);
        return linked ? target : QString();
    }
};

namespace {

const QString kUnreadableText =
    QStringLiteral("個人設定ファイルの読み込みに失敗しました。ファイルの初期化を実行しログインします");

QStringList brokenFiles(const QString &settingsPath)
{
    const QFileInfo info(settingsPath);
    return QDir(info.absolutePath()).entryList({info.fileName() + QStringLiteral(".broken-*")}, QDir::Files);
}

} // namespace

TEST_F(StartupTest, FirstRunCreatesTheSettingsFileAndShowsTheLoginWindow)
{
    const QString path = SettingInfo::settingFilePathForUser();
    ASSERT_FALSE(QFile::exists(path));

    AppSession &app = start();

    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(app.isStartupComplete());
    ASSERT_NE(app.loginWinCrl(), nullptr);
    EXPECT_TRUE(app.loginWinCrl()->isVisible());
    EXPECT_NE(app.service(), nullptr);
    EXPECT_NE(app.dataProvider(), nullptr);
    EXPECT_EQ(app.checkAppliVer(), WebService::applicationVersionCode());
    EXPECT_TRUE(app.checkAppliVer().startsWith(QStringLiteral("0121")));
    EXPECT_EQ(app.checkAppliVer().size(), 10);
    EXPECT_EQ(m_relauncher.launches().size(), 0);
    // Nothing was pressed: no automatic login on a first run.
    EXPECT_EQ(app.loginWinCrl()->loginAttempts(), 0);
}

// The system version the login sends is the one the start-up logs and keeps.
TEST_F(StartupTest, TheLoginSendsTheSystemVersionTheStartUpLogs)
{
    AppSession &app = start();
    const QString system = WebService::applicationVersionText(app.checkAppliVer()).section(u'/', 1); // "Name a.b.c"
    const QStringList numbers = system.section(u' ', -1).split(u'.');
    ASSERT_EQ(numbers.size(), 3) << qPrintable(system);
    EXPECT_EQ(numbers.at(0).toInt(), app.OSXversionMajor()) << qPrintable(system);
    EXPECT_EQ(numbers.at(1).toInt(), app.OSXversionMinor()) << qPrintable(system);

    QString osLine;
    for (const QString &line : todaysMainLogLines())
        if (line.contains(QStringLiteral("] OS           : ")))
            osLine = line;
    EXPECT_TRUE(osLine.contains(system.section(u' ', 0, 0) + QStringLiteral(" Version ") + numbers.at(0)))
        << qPrintable(osLine) << " / " << qPrintable(system);
}

// A file that does not read, and one that reads but whose user settings do
// not decrypt: the user is told (in the language the file names, when it
// can be read), the file is kept aside as it was and the program starts
// again on defaults.
TEST_F(StartupTest, UnreadableSettingsFileIsMovedAsideAndTheProgramRelaunches)
{
    QVariantMap damaged;
    damaged.insert(SettingInfo::keyText(SettingInfo::kFlagDeployed), SettingInfo::encryptText(QStringLiteral("1")));
    damaged.insert(SettingInfo::keyText(SettingInfo::kLanguageStyle), SettingInfo::encryptText(QStringLiteral("1")));
    damaged.insert(SettingInfo::keyText(SettingInfo::kUserSetting), QByteArray("not encrypted at all"));
    const struct
    {
        const char *what;
        std::optional<QVariantMap> dictionary; // else the bytes below
        QString message;
    } cases[] = {
        {"no property list", std::nullopt, kUnreadableText},
        {"user settings that do not decrypt", damaged,
         localizedStringForLanguage(QStringLiteral("ERR_SETTING_FILE_UNREADABLE"), 1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SettingInfo::resetSharedInstanceForTesting();
        const QString path = SettingInfo::settingFilePathForUser();
        if (c.dictionary) {
            ASSERT_TRUE(platform::PropertyList::writeFile(path, *c.dictionary));
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("this is not a property list");
        }
        QByteArray before;
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            before = file.readAll();
        }

        const qsizetype launchesBefore = m_relauncher.launches().size();
        const int terminationsBefore = m_relauncher.terminations();
        AppSession &app = start();

        EXPECT_EQ(app.loginWinCrl(), nullptr);
        EXPECT_EQ(app.service(), nullptr);
        EXPECT_FALSE(QFile::exists(path));
        const QStringList moved = brokenFiles(path);
        ASSERT_EQ(moved.size(), 1);
        const QString keptPath = QFileInfo(path).absolutePath() + u'/' + moved.first();
        QFile kept(keptPath);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), before);

        AlertDlgCtrl *box = app.errorBox();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        EXPECT_FALSE(box->isModal());
        // What happened, and where the old file is.
        EXPECT_TRUE(box->lcAlertMesage().startsWith(c.message + u'\n')) << box->lcAlertMesage().toStdString();
        EXPECT_TRUE(box->lcAlertMesage().contains(keptPath)) << box->lcAlertMesage().toStdString();
        EXPECT_EQ(m_relauncher.launches().size(), launchesBefore);

        box->actOk();

        const auto launches = m_relauncher.launches();
        ASSERT_EQ(launches.size(), launchesBefore + 1);
        EXPECT_EQ(launches.last().program, platform::Bundle::relaunchProgramPath());
        EXPECT_EQ(
            launches.last().arguments,
            (QStringList{platform::Bundle::executablePath(), QString::number(QCoreApplication::applicationPid())}));
        EXPECT_EQ(m_relauncher.terminations(), terminationsBefore + 1);

        // The next start finds no file and creates a new one.
        EXPECT_NE(reopenStore(), nullptr);
        EXPECT_TRUE(QFile::exists(path));
        setAppDelegate(nullptr);
        m_delegate.reset();
        QFile::remove(path);
        QFile::remove(keptPath);
    }
}

TEST_F(StartupTest, SettingsFolderThatCannotBeWrittenQuitsInsteadOfRelaunching)
{
    // The preferences folder's place is taken by a file: nothing can be
    // created there, and a relaunch would fail the same way.
    const QString folder = m_dir.path() + QStringLiteral("/config");
    QDir().rmpath(folder);
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    AppSession &app = start();

    ASSERT_EQ(SettingInfo::existingSettingInfo(), nullptr);
    AlertDlgCtrl *box = app.errorBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->lcAlertMesage().contains(folder)) << box->lcAlertMesage().toStdString();
    EXPECT_NE(box->lcAlertMesage(), kUnreadableText);

    box->actOk();
    EXPECT_EQ(m_relauncher.launches().size(), 0);
    EXPECT_EQ(m_relauncher.terminations(), 1);
}

TEST_F(StartupTest, AutomaticLoginFlagsPressLoginOnceAndAreClearedAfterStartUp)
{
    struct Case
    {
        bool autoLogin;
        bool initialMenuClicked;
        int expectedAttempts;
    };
    const Case cases[] = {{false, false, 0}, {true, false, 1}, {true, true, 1}, {false, true, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "autoLogin " << c.autoLogin << " initialMenuClicked "
                                        << c.initialMenuClicked);
        SettingInfo *store = reopenStore();
        ASSERT_NE(store, nullptr);
        store->setIsSaveUsername(true);
        store->rememberLoginCredentials(QStringLiteral("demo01"), QStringLiteral("demo-pass"));
        store->setIsAutoLogin(c.autoLogin);
        store->setIsInitialMenuClicked(c.initialMenuClicked);
        ASSERT_TRUE(store->saveSettingsToFile());
        SettingInfo::resetSharedInstanceForTesting();

        AppSession &app = start();
        LoginWinCtrl *login = app.loginWinCrl();
        ASSERT_NE(login, nullptr);
        EXPECT_EQ(login->loginAttempts(), c.expectedAttempts);
        // Nothing listens at the service address: the attempt ends in the
        // connection error.
        if (c.expectedAttempts > 0) {
            EXPECT_TRUE(waitFor([login] { return !login->isLoginRunning(); }));
            // The error reaches the window through a hand-off to the GUI thread.
            EXPECT_TRUE(waitFor([login] { return login->errorTF->toPlainText() == QStringLiteral("接続エラー"); }))
                << login->errorTF->toPlainText().toStdString();
            EXPECT_TRUE(login->loginBtn->isVisible());
        }
        m_delegate.reset();

        SettingInfo *after = reopenStore();
        ASSERT_NE(after, nullptr);
        EXPECT_FALSE(after->isAutoLogin());
        EXPECT_FALSE(after->isInitialMenuClicked());
    }
}

TEST_F(StartupTest, LoadThreadsWaitUntilTheStartUpHasFinished)
{
    m_delegate = std::make_unique<AppSession>(options());
    std::atomic<bool> released{false};
    QThread *waiter = QThread::create([this, &released] {
        m_delegate->waitUntilStartupComplete();
        released = true;
    });
    waiter->start();
    QTest::qWait(100);
    EXPECT_FALSE(released.load());

    setAppDelegate(m_delegate.get());
    m_delegate->applicationWillFinishLaunching();
    EXPECT_TRUE(waitFor([&released] { return released.load(); }, 5000));
    waiter->wait();
    delete waiter;
}

// A settings file that is a symbolic link to a file kept elsewhere: the
// start's save goes to that file and the link stays. A link whose file is
// gone is told (naming both) and kept; the program quits, as a relaunch
// would find it again.
TEST_F(StartupTest, ASettingsFileThatIsALinkIsSavedThroughAndOneLeadingNowhereIsTold)
{
    const QString path = SettingInfo::settingFilePathForUser();
    const QString target = linkTheSettingsFile();
    ASSERT_FALSE(target.isEmpty());

    {
        SCOPED_TRACE("a link to a file");
        ASSERT_TRUE(platform::PropertyList::writeFile(target, QVariantMap()));
        AppSession &app = start();
        ASSERT_NE(app.loginWinCrl(), nullptr);
        SettingInfo *store = SettingInfo::existingSettingInfo();
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(QFileInfo(path).isSymLink()) << "the start's save replaced the link";
        EXPECT_EQ(platform::PropertyList::readFile(target), QVariant(store->settingDatabases()));
        setAppDelegate(nullptr);
        m_delegate.reset();
    }

    SCOPED_TRACE("a link to a file that is gone");
    ASSERT_TRUE(QFile::remove(target));
    SettingInfo::resetSharedInstanceForTesting();
    AppSession &app = start();
    EXPECT_EQ(SettingInfo::existingSettingInfo(), nullptr);
    EXPECT_EQ(app.loginWinCrl(), nullptr);
    AlertDlgCtrl *box = app.errorBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->lcAlertMesage(),
              platform::format(localizedStringForLanguage(QStringLiteral("ERR_SETTING_FILE_LINK_LEADS_NOWHERE"), 0),
                               path, target));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(target));
    box->actOk();
    EXPECT_EQ(m_relauncher.launches().size(), 0);
    EXPECT_EQ(m_relauncher.terminations(), 1);
}

// A link on the settings file's way that goes round a loop of links (the
// file's own, or a folder link its link leads into), or the settings
// folder a link that leads nowhere or round a loop: told as such, naming
// the link and where it points, in a box that reads whole; the links stay
// as they were and nothing is made where they point; the program quits,
// as a relaunch would find them again. So also when the start is told that
// the one-client lock cannot be written, as a folder link that leads
// nowhere keeps the lock from being made.
TEST_F(StartupTest, ALinkOnTheSettingsFilesWayThatLoopsOrLeadsNowhereIsToldAndKept)
{
    const QString path = SettingInfo::settingFilePathForUser();
    const QString folder = QFileInfo(path).absolutePath();
    const auto at = [this](const char *name) { return m_dir.filePath(QString::fromLatin1(name)); };
    struct Link
    {
        QString link;
        QString target;
    };
    const struct
    {
        const char *what;
        QList<Link> links;
        const char *key;
        QStringList named; // after the settings file: the link (a folder's) and where it points
    } cases[] = {
        {"the file's link to itself", {{path, path}}, "ERR_SETTING_FILE_LINK_LOOPS", {path}},
        {"a loop of two",
         {{path, at("kept/loop.plist")}, {at("kept/loop.plist"), path}},
         "ERR_SETTING_FILE_LINK_LOOPS",
         {at("kept/loop.plist")}},
        {"a loop of three",
         {{path, at("kept/b.plist")}, {at("kept/b.plist"), at("kept/c.plist")}, {at("kept/c.plist"), path}},
         "ERR_SETTING_FILE_LINK_LOOPS",
         {at("kept/b.plist")}},
        {"a link into a folder link that loops",
         {{path, at("d/settings.plist")}, {at("d"), at("e")}, {at("e"), at("d")}},
         "ERR_SETTING_FILE_LINK_LOOPS",
         {at("d/settings.plist")}},
        {"the settings folder a link to a folder that is gone",
         {{folder, at("gone")}},
         "ERR_SETTING_FOLDER_LINK_LEADS_NOWHERE",
         {folder, at("gone")}},
        {"the settings folder in a loop of links",
         {{folder, at("other")}, {at("other"), folder}},
         "ERR_SETTING_FOLDER_LINK_LOOPS",
         {folder, at("other")}},
    };
    ASSERT_TRUE(QDir().mkpath(at("kept")));
    const auto entries = [this] {
        QStringList all;
        QDirIterator it(m_dir.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo e(it.next());
            if (!e.filePath().contains(QStringLiteral("/Documents")))
                all.append(e.filePath() + (e.isSymLink() ? QStringLiteral(" -> ") + e.symLinkTarget() : QString()));
        }
        all.sort();
        return all;
    };
    for (const auto &c : cases) {
        for (const bool lockNotWritten : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (lockNotWritten ? ", the lock not written" : ""));
            ASSERT_TRUE(QDir(folder).removeRecursively());
            if (c.links.first().link != folder) {
                ASSERT_TRUE(QDir().mkpath(folder));
            }
            for (const Link &l : c.links)
                ASSERT_TRUE(QFile::link(l.target, l.link)) << l.link.toStdString();
            const QStringList before = entries();
            SettingInfo::resetSharedInstanceForTesting();
            const int terminationsBefore = m_relauncher.terminations();

            m_delegate = std::make_unique<AppSession>(options());
            setAppDelegate(m_delegate.get());
            if (lockNotWritten)
                m_delegate->settingsFolderNotWritable(QStringLiteral("the lock cannot be written"));
            else
                m_delegate->applicationWillFinishLaunching();

            EXPECT_EQ(SettingInfo::existingSettingInfo(), nullptr);
            EXPECT_EQ(SettingInfo::openError(), SettingInfo::OpenError::LinkLeadsNowhere);
            EXPECT_EQ(m_delegate->loginWinCrl(), nullptr);
            AlertDlgCtrl *box = m_delegate->errorBox();
            ASSERT_NE(box, nullptr);
            QString expected = localizedStringForLanguage(QString::fromLatin1(c.key), 0);
            ASSERT_EQ(expected.count(QStringLiteral("%@")), c.named.size() + 1) << "no text of its own";
            expected = c.named.size() == 1 ? platform::format(expected, path, c.named.at(0))
                                           : platform::format(expected, path, c.named.at(0), c.named.at(1));
            EXPECT_EQ(box->lcAlertMesage(), expected);
            EXPECT_EQ(entries(), before) << "a link was changed, or something made";
            if (!lockNotWritten) {
                QStringList findings;
                for (const testsupport::LookFinding &f :
                     testsupport::lookAt(box, QStringLiteral("startup-link-%1").arg(&c - cases)))
                    findings.append(f.line());
                EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
            }
            box->actOk();
            EXPECT_EQ(m_relauncher.launches().size(), 0);
            EXPECT_EQ(m_relauncher.terminations(), terminationsBefore + 1);
            setAppDelegate(nullptr);
            m_delegate.reset();
            for (const Link &l : c.links)
                QFile::remove(l.link);
        }
    }
}

// A file that does not read behind a settings link, in a folder that is
// read-only: it cannot be kept aside and replaced, and the box says that
// the file cannot be read and its folder is read-only (in the language the
// file names, when that much of it reads), not that the settings folder
// cannot be written. The file and the link stay as they were, and the
// program quits, as a relaunch would find the file again.
TEST_F(StartupTest, AnUnreadableFileBehindALinkInAReadOnlyFolderIsToldSo)
{
    const QString path = SettingInfo::settingFilePathForUser();
    const QString target = linkTheSettingsFile();
    ASSERT_FALSE(target.isEmpty());
    const QString keptFolder = QFileInfo(target).absolutePath();
    QVariantMap damaged;
    damaged.insert(SettingInfo::keyText(SettingInfo::kFlagDeployed), SettingInfo::encryptText(QStringLiteral("1")));
    damaged.insert(SettingInfo::keyText(SettingInfo::kLanguageStyle), SettingInfo::encryptText(QStringLiteral("1")));
    damaged.insert(SettingInfo::keyText(SettingInfo::kUserSetting), QByteArray("not encrypted at all"));
    const QByteArray whole = platform::PropertyList::write(damaged);
    const struct
    {
        const char *what;
        QByteArray bytes;
        int language;
    } cases[] = {
        {"a torn file", whole.left(whole.size() / 2), 0},
        {"user settings that do not decrypt, in English", whole, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        }
        testsupport::ReadOnlyFolder readOnly(keptFolder);
        if (!readOnly.holds())
            GTEST_SKIP() << "this file system lets the superuser write any folder";
        SettingInfo::resetSharedInstanceForTesting();
        const int terminationsBefore = m_relauncher.terminations();

        AppSession &app = start();
        EXPECT_EQ(SettingInfo::existingSettingInfo(), nullptr);
        EXPECT_EQ(app.loginWinCrl(), nullptr);
        AlertDlgCtrl *box = app.errorBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->lcAlertMesage(),
                  platform::format(localizedStringForLanguage(
                                       QStringLiteral("ERR_SETTING_FILE_UNREADABLE_FOLDER_READ_ONLY"), c.language),
                                   target, keptFolder));
        EXPECT_TRUE(box->lcAlertMesage().contains(keptFolder)) << box->lcAlertMesage().toStdString();
        QStringList findings;
        for (const testsupport::LookFinding &f :
             testsupport::lookAt(box, QStringLiteral("startup-read-only-%1").arg(c.language)))
            findings.append(f.line());
        EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
        ASSERT_TRUE(QFileInfo(path).isSymLink()) << "the link was replaced";
        EXPECT_EQ(QFileInfo(path).symLinkTarget(), target);
        {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), c.bytes);
        }
        EXPECT_TRUE(brokenFiles(target).isEmpty());
        EXPECT_TRUE(brokenFiles(path).isEmpty());
        box->actOk();
        EXPECT_EQ(m_relauncher.launches().size(), 0);
        EXPECT_EQ(m_relauncher.terminations(), terminationsBefore + 1);
        setAppDelegate(nullptr);
        m_delegate.reset();
    }
}

// A settings file that is a link to a file cut short: the torn file is kept
// beside itself, the link stays and leads to a fresh file, and the next
// start saves through it.
TEST_F(StartupTest, ATornFileBehindASettingsLinkIsKeptBesideItAndTheLinkStays)
{
    const QString path = SettingInfo::settingFilePathForUser();
    const QString target = linkTheSettingsFile();
    ASSERT_FALSE(target.isEmpty());
    QVariantMap saved;
    saved.insert(SettingInfo::keyText(SettingInfo::kFlagDeployed), SettingInfo::encryptText(QStringLiteral("1")));
    const QByteArray whole = platform::PropertyList::write(saved);
    const QByteArray torn = whole.left(whole.size() / 2);
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(torn), torn.size());
    }

    AppSession &app = start();
    EXPECT_EQ(SettingInfo::existingSettingInfo(), nullptr);
    AlertDlgCtrl *box = app.errorBox();
    ASSERT_NE(box, nullptr);
    const QStringList copies = brokenFiles(target);
    ASSERT_EQ(copies.size(), 1);
    const QString copy = QFileInfo(target).absolutePath() + u'/' + copies.first();
    EXPECT_EQ(box->lcAlertMesage(),
              kUnreadableText + u'\n'
                  + platform::format(localizedStringForLanguage(QStringLiteral("ERR_SETTING_FILE_KEPT"), 0), copy));
    {
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), torn);
    }
    EXPECT_TRUE(brokenFiles(path).isEmpty()) << "the link was moved aside";
    ASSERT_TRUE(QFileInfo(path).isSymLink()) << "the link was replaced";
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), target);
    EXPECT_EQ(platform::PropertyList::readFile(target), QVariant(QVariantMap()));
    box->actOk();
    EXPECT_EQ(m_relauncher.launches().size(), 1);

    // The next start opens the fresh file, and its saves reach the linked folder.
    SettingInfo *store = reopenStore();
    ASSERT_NE(store, nullptr);
    store->setLanguageType(1);
    ASSERT_TRUE(store->saveSettingsToFile());
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(platform::PropertyList::readFile(target), QVariant(store->settingDatabases()));
}

// The settings folder holds a settings file but its one-client lock cannot
// be taken: it cannot be written (the disk full), or it is no file that can
// be used (a folder in its place) and cannot be replaced. No login window,
// and the box says which, in the file's language, and reads whole; closing
// it quits.
TEST_F(StartupTest, ALockThatCannotBeTakenIsToldInTheFilesLanguage)
{
    const QString lockPath =
        QDir(platform::StandardFolders::preferencesFolder()).filePath(QStringLiteral(".corvane.lock"));
    for (const bool broken : {false, true}) {
        for (const int language : {0, 1}) {
            SCOPED_TRACE(testing::Message() << (broken ? "broken" : "not writable") << ", language " << language);
            SettingInfo *store = reopenStore();
            ASSERT_NE(store, nullptr);
            store->setLanguageType(language);
            ASSERT_TRUE(store->saveSettingsToFile());
            SettingInfo::resetSharedInstanceForTesting();
            const int terminationsBefore = m_relauncher.terminations();

            m_delegate = std::make_unique<AppSession>(options());
            setAppDelegate(m_delegate.get());
            if (broken)
                m_delegate->settingsLockBroken(lockPath, QStringLiteral("the lock file is not a file"));
            else
                m_delegate->settingsFolderNotWritable(QStringLiteral("the lock cannot be written"));

            EXPECT_TRUE(m_delegate->isStartupComplete());
            EXPECT_EQ(m_delegate->loginWinCrl(), nullptr);
            AlertDlgCtrl *box = m_delegate->errorBox();
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isVisible());
            const QString expected = broken
                ? platform::format(localizedStringForLanguage(QStringLiteral("ERR_SETTING_LOCK_BROKEN"), language),
                                   lockPath)
                : platform::format(
                    localizedStringForLanguage(QStringLiteral("ERR_SETTING_FOLDER_NOT_WRITABLE"), language),
                    platform::StandardFolders::preferencesFolder());
            EXPECT_EQ(box->lcAlertMesage(), expected);
            QStringList findings;
            for (const testsupport::LookFinding &f : testsupport::lookAt(
                     box, QStringLiteral("startup-lock-%1-%2").arg(broken ? "broken" : "not-writable").arg(language)))
                findings.append(f.line());
            EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
            box->actOk();
            EXPECT_EQ(m_relauncher.launches().size(), 0);
            EXPECT_EQ(m_relauncher.terminations(), terminationsBefore + 1);
            setAppDelegate(nullptr);
            m_delegate.reset();
        }
    }
}
