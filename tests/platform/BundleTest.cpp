/*
 * Checks how the program finds its build values, resources, helper programs and per-user folders.
 * Resource lookups are tried against three places in order of precedence: beside the executable,
 * the installed data folder, and the copy compiled in under ":/". The folder tests redirect
 * StandardFolders through a test root or through environment variables. Both are state of the
 * whole process, so a test that changes them puts them back for the tests that run after it.
 */
#include <gtest/gtest.h>
#include "BuildConfig.h"
#include "platform/Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace platform;

namespace {

// Masks off the file-type bits, leaving permissions plus the set-id and sticky bits. A failed stat
// gives 0, which matches none of the modes expected below, so a missing folder fails the
// comparison.
mode_t modeOf(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

} // namespace

TEST(Bundle, InfoValuesComeFromTheBuildConfiguration)
{
    EXPECT_EQ(Bundle::infoValue(QStringLiteral("CFBundleShortVersionString")),
              QString::fromUtf8(BuildConfig::shortVersionString));
    EXPECT_EQ(Bundle::infoValue(QStringLiteral("SaveSettingFileName")),
              QString::fromUtf8(BuildConfig::saveSettingFileName));
    EXPECT_EQ(Bundle::infoValue(QStringLiteral("CFBundleName")), QString::fromUtf8(BuildConfig::productTitle));
    // An unknown key gives a null string, which Qt tells apart from a merely empty one.
    EXPECT_TRUE(Bundle::infoValue(QStringLiteral("NoSuchKey")).isNull());
}

TEST(Bundle, FindsCompiledInResourcesByNameAndType)
{
    // Three spellings of one resource: the type without a dot, the type with a dot, and the whole
    // file name with an empty type.
    const struct
    {
        const char *name;
        const char *type;
    } found[] = {{"config", "xml"}, {"config", ".xml"}, {"config.xml", ""}};
    for (const auto &c : found) {
        SCOPED_TRACE(c.name);
        const QString path = Bundle::resourcePath(QString::fromUtf8(c.name), QString::fromUtf8(c.type));
        EXPECT_EQ(path, QStringLiteral(":/config.xml"));
    }
    // Reads the file from the source tree, so the compiled-in bytes are compared with their origin
    // and not with a second lookup.
    QFile source(QStringLiteral(CVN_SOURCE_DIR "/resources/config.xml"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const auto bytes = Bundle::readResource(QStringLiteral("config"), QStringLiteral("xml"));
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, source.readAll());

    // "config" fails because no type is guessed for it. Paths with "." or ".." segments are
    // refused as written, even "sub/../config.xml", which would reduce to a resource that exists.
    const char *missing[] = {"config", "no-such-file.xml", "", "../resources/config.xml", "/etc/passwd",
                             "./config.xml", "sub/../config.xml"};
    for (const char *name : missing) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Bundle::resourcePath(QString::fromUtf8(name)).isNull());
        EXPECT_FALSE(Bundle::readResource(QString::fromUtf8(name)).has_value());
    }
}

TEST(Bundle, AFileBesideTheExecutableComesBeforeTheCompiledInOne)
{
    // A resource no other test reads: test programs run side by side in one
    // folder, so a file put beside them is seen by all of them.
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/resources");
    const QString file = dir + QStringLiteral("/se03-a.wav");
    // The file must not be there yet, because the test deletes it at the end.
    ASSERT_FALSE(QFileInfo::exists(file));
    ASSERT_TRUE(QDir().mkpath(dir));
    {
        // The inner scope closes the file, so its bytes are written out before the lookup reads
        // them.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("installed copy");
    }
    // With the compiled-in copy present as well, the result below shows precedence and not a
    // fallback.
    ASSERT_TRUE(QFileInfo::exists(QStringLiteral(":/se03-a.wav")));
    const QString path = Bundle::resourcePath(QStringLiteral("se03-a"), QStringLiteral("wav"));
    const auto bytes = Bundle::readResource(QStringLiteral("se03-a"), QStringLiteral("wav"));
    // Both results are already held in variables, so the file can go before they are checked.
    // rmdir removes the folder only when it is empty, so anything else in it stays.
    QFile::remove(file);
    QDir().rmdir(dir);
    EXPECT_EQ(path, file);
    EXPECT_EQ(bytes.value_or(QByteArray()), QByteArray("installed copy"));
}

TEST(Bundle, ProgramPaths)
{
    EXPECT_EQ(Bundle::executablePath(), QCoreApplication::applicationFilePath());
    EXPECT_EQ(Bundle::relaunchProgramPath(), QCoreApplication::applicationDirPath() + QStringLiteral("/relaunch"));
}

TEST(StandardFolders, TestRootHoldsBothFoldersAndPreferencesAreForTheUserAlone)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    StandardFolders::setTestRoot(root.path());
    const QString prefs = StandardFolders::preferencesFolder();
    const QString docs = StandardFolders::documentsFolder();
    EXPECT_EQ(prefs, root.path() + QStringLiteral("/config"));
    EXPECT_EQ(docs, root.path() + QStringLiteral("/Documents"));
    EXPECT_TRUE(QFileInfo(prefs).isDir());
    EXPECT_TRUE(QFileInfo(docs).isDir());
    EXPECT_EQ(modeOf(prefs), mode_t(0700));

    // A folder that already exists keeps the permissions it has.
    StandardFolders::setTestRoot(QString());
    // The folder is made before StandardFolders sees it and gets its mode from chmod, since the
    // mode mkdir gives depends on the umask. Reading back 0750 and not 0700 shows that an existing
    // folder is left as it was.
    QTemporaryDir other;
    ASSERT_TRUE(QDir().mkdir(other.path() + QStringLiteral("/config")));
    ::chmod(QFile::encodeName(other.path() + QStringLiteral("/config")).constData(), 0750);
    StandardFolders::setTestRoot(other.path());
    EXPECT_EQ(modeOf(StandardFolders::preferencesFolder()), mode_t(0750));

    // Clears the root again; the next tests expect folders derived from the environment.
    StandardFolders::setTestRoot(QString());
}

TEST(StandardFolders, RealFoldersFollowTheUsersConfigurationAndHome)
{
    QTemporaryDir fakeHome;
    ASSERT_TRUE(fakeHome.isValid());
    // qgetenv gives a null array for a variable that is not set. The restore step relies on this
    // to choose between unsetting XDG_CONFIG_HOME and writing its old value back.
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(fakeHome.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(fakeHome.path() + QStringLiteral("/.config")));
    const QString prefs = StandardFolders::preferencesFolder();
    const QString docs = StandardFolders::documentsFolder();
    // The environment is restored before the expectations, since the two paths have been captured
    // by now.
    qputenv("HOME", savedHome);
    if (savedConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfig);

    EXPECT_EQ(prefs, fakeHome.path() + QStringLiteral("/.config/Corvane"));
    EXPECT_EQ(modeOf(prefs), mode_t(0700));
    EXPECT_EQ(docs, fakeHome.path() + QStringLiteral("/Documents"));
    EXPECT_TRUE(QFileInfo(docs).isDir());
}

TEST(Bundle, AnInstalledClientFindsItsHelperAndResourcesBesideItsFolder)
{
    // <prefix>/bin holds the client; the helper and the resources are where
    // the install puts them, relative to it.
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    // cleanPath folds the steps that lead up out of bin, so the result can be compared with a
    // plain path below the prefix. The checks after it build on one another in this one tree: each
    // write changes what the next lookup finds.
    const QString helper = QDir::cleanPath(bin + QStringLiteral("/" CVN_LIBEXEC_FROM_BIN "/relaunch"));
    const QString data = QDir::cleanPath(bin + QStringLiteral("/" CVN_DATA_FROM_BIN "/resources"));
    EXPECT_EQ(helper, prefix.filePath(QStringLiteral("libexec/corvane/relaunch")));
    EXPECT_EQ(data, prefix.filePath(QStringLiteral("share/corvane/resources")));
    // Creates the parent folders first, and returns true only if the file opened and took all the
    // bytes. The file closes when the lambda returns, so the next lookup sees it complete.
    const auto write = [](const QString &path, const QByteArray &text) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    ASSERT_TRUE(QDir().mkpath(bin));

    // Nothing installed: the helper beside the executable, the compiled-in
    // resources.
    EXPECT_EQ(Bundle::relaunchProgramPathIn(bin), bin + QStringLiteral("/relaunch"));
    EXPECT_EQ(Bundle::resourcePathIn(bin, QStringLiteral("config"), QStringLiteral("xml")), QStringLiteral(":/config.xml"));

    // Installed: the helper (only when it can run) and the installed copy.
    ASSERT_TRUE(write(helper, "#!/bin/sh\n"));
    EXPECT_EQ(Bundle::relaunchProgramPathIn(bin), bin + QStringLiteral("/relaunch")) << "not executable yet";
    // Nothing but the permissions changes here, so the switch from bin to libexec comes from the
    // execute bit.
    QFile(helper).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(Bundle::relaunchProgramPathIn(bin), helper);
    // A library the client loads later: the installed one once it is there.
    const QString library = QStringLiteral("libcvn_webengine.so");
    EXPECT_EQ(Bundle::helperPathIn(bin, library), bin + QLatin1Char('/') + library);
    // This file is written without an execute bit: for a library, being there is enough, unlike
    // for the relaunch helper.
    ASSERT_TRUE(write(prefix.filePath(QStringLiteral("libexec/corvane/")) + library, "ELF"));
    EXPECT_EQ(Bundle::helperPathIn(bin, library), prefix.filePath(QStringLiteral("libexec/corvane/")) + library);
    ASSERT_TRUE(write(data + QStringLiteral("/config.xml"), "installed"));
    ASSERT_TRUE(write(data + QStringLiteral("/icons/corvane-16.png"), "icon"));
    EXPECT_EQ(Bundle::resourcePathIn(bin, QStringLiteral("config"), QStringLiteral("xml")), data + QStringLiteral("/config.xml"));
    EXPECT_EQ(Bundle::resourcePathIn(bin, QStringLiteral("icons/corvane-16"), QStringLiteral("png")),
              data + QStringLiteral("/icons/corvane-16.png"));
    // A subfolder inside the name is accepted, as with the icon above, but a name that climbs out
    // of the resources gives null.
    EXPECT_TRUE(Bundle::resourcePathIn(bin, QStringLiteral("../../bin/x")).isNull());

    // A copy beside the executable comes first.
    ASSERT_TRUE(write(bin + QStringLiteral("/resources/config.xml"), "beside"));
    EXPECT_EQ(Bundle::resourcePathIn(bin, QStringLiteral("config"), QStringLiteral("xml")),
              bin + QStringLiteral("/resources/config.xml"));
}

TEST(StandardFolders, TestsRunInAHomeOfTheirOwn)
{
    // The test main points HOME and the XDG folders into a temporary root,
    // so the real folders of a test are never the user's.
    const QString root = QDir::tempPath() + QStringLiteral("/cvn-test-home-");
    EXPECT_TRUE(QDir::homePath().startsWith(root)) << QDir::homePath().toStdString();
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        EXPECT_TRUE(qEnvironmentVariable(variable).startsWith(root)) << variable;
    // No test root is set here, so the two folders come from the environment the test main
    // prepared.
    EXPECT_TRUE(StandardFolders::preferencesFolder().startsWith(root));
    EXPECT_TRUE(StandardFolders::documentsFolder().startsWith(root));
}
