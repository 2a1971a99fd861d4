/*
 * Finds the program's own files around the running executable, and the user's folders, which it
 * creates on demand. The plain lookups pass executableDir() to their "In" twins, which try the
 * candidate places in order. readResource() builds on resourcePath(), so a name refused there is
 * never opened. The folder functions first ask for a test root, shared between threads under a
 * mutex, then use the Qt locations and, failing these, the home folder.
 */
#include "platform/Bundle.h"

#include "BuildConfig.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace platform::Bundle {

namespace {

// applicationDirPath() needs a QCoreApplication. Before there is one the folder comes from
// /proc/self/exe through executablePath(), so lookups work that early too.
QString executableDir()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(executablePath()).absolutePath();
}

// A resource name is a relative path below the resources: no absolute path
// and no step out of it, whoever supplied the name.
bool isSafeResourceName(const QString &fileName)
{
    if (fileName.isEmpty() || fileName.startsWith(u'/') || fileName.contains(u'\\') || fileName.contains(u'\0'))
        return false;
    const auto parts = QStringView(fileName).split(u'/');
    for (const auto &part : parts) {
        // Empty parts come from "a//b" or a slash at the end. "icons/a.png" passes,
        // "icons/../a.png" does not.
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
    }
    return true;
}

QString resourceFileName(const QString &name, const QString &type)
{
    // "png" and ".png" both turn "logo" into "logo.png"; without a type the name stands as given.
    QString ext = type;
    if (ext.startsWith(u'.'))
        ext.remove(0, 1);
    return ext.isEmpty() ? name : name + u'.' + ext;
}

} // namespace

QString infoValue(const QString &key)
{
    if (key == u"CFBundleShortVersionString")
        return QString::fromUtf8(BuildConfig::shortVersionString);
    if (key == u"SaveSettingFileName")
        return QString::fromUtf8(BuildConfig::saveSettingFileName);
    if (key == u"CFBundleName")
        return QString::fromUtf8(BuildConfig::productTitle);
    return QString();
}

QString resourcePath(const QString &name, const QString &type)
{
    return resourcePathIn(executableDir(), name, type);
}

QString resourcePathIn(const QString &executableDir, const QString &name, const QString &type)
{
    const QString fileName = resourceFileName(name, type);
    // Checked after joining, so a type such as "/../x" is refused as well as a bad name.
    if (!isSafeResourceName(fileName))
        return QString();
    const QString folders[] = {
        executableDir + QStringLiteral("/resources/"),
        executableDir + QStringLiteral("/" CVN_DATA_FROM_BIN "/resources/"),
    };
    // The first folder holding the file wins, so the order of the array is the order of
    // preference. A directory of that name does not count.
    for (const QString &folder : folders) {
        const QString path = folder + fileName;
        if (QFileInfo(path).isFile())
            return QDir::cleanPath(path);
    }
    const QString compiled = QStringLiteral(":/") + fileName;
    if (QFileInfo(compiled).isFile())
        return compiled;
    return QString();
}

std::optional<QByteArray> readResource(const QString &name, const QString &type)
{
    const QString path = resourcePath(name, type);
    if (path.isNull())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll() returns the bytes it got before a failure, so without this check a cut-off
    // resource would pass as a whole one.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

QString executablePath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString relaunchProgramPath()
{
    return relaunchProgramPathIn(executableDir());
}

QString relaunchProgramPathIn(const QString &executableDir)
{
    const QFileInfo installed(executableDir + QStringLiteral("/" CVN_LIBEXEC_FROM_BIN "/relaunch"));
    // The helper is started as a program, so a file without execute permission is passed over. The
    // fallback below is returned untested and may name nothing that exists.
    if (installed.isFile() && installed.isExecutable())
        return QDir::cleanPath(installed.filePath());
    return executableDir + QStringLiteral("/relaunch");
}

QString helperPath(const QString &fileName)
{
    return helperPathIn(executableDir(), fileName);
}

QString helperPathIn(const QString &executableDir, const QString &fileName)
{
    // Asks only for a file, not for execute permission, since a helper may be a library to load.
    const QFileInfo installed(executableDir + QStringLiteral("/" CVN_LIBEXEC_FROM_BIN "/") + fileName);
    if (installed.isFile())
        return QDir::cleanPath(installed.filePath());
    return executableDir + QLatin1Char('/') + fileName;
}

} // namespace platform::Bundle

namespace platform::StandardFolders {

namespace {

QMutex g_rootMutex;
QString g_testRoot;

// Hands out a copy made under the lock, so the caller can go on using it while another thread sets
// a new root.
QString testRoot()
{
    QMutexLocker lock(&g_rootMutex);
    return g_testRoot;
}

QString homeFolder()
{
    QString home = QDir::homePath();
    return home.isEmpty() ? QStringLiteral("/tmp") : home;
}

// Creates the parents as usual and the folder itself for the user alone.
// A folder that is already there keeps its permissions.
void ensurePrivateFolder(const QString &path)
{
    if (QFileInfo(path).isDir())
        return;
    const QString parent = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(parent)) {
        qWarning("Cannot create folder %s", qPrintable(parent));
        return;
    }
    // The mode is given at creation, so the folder is at no moment open to others; mkpath()
    // followed by chmod() would leave such a gap.
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0) {
        if (errno != EEXIST)
            qWarning("Cannot create folder %s: %s", native.constData(), std::strerror(errno));
        return; // made meanwhile by another thread or process: left as it is
    }
    // The umask may have taken bits away, never added them; make it exact.
    ::chmod(native.constData(), 0700);
}

void ensureFolder(const QString &path)
{
    if (!QFileInfo(path).isDir() && !QDir().mkpath(path))
        qWarning("Cannot create folder %s", qPrintable(path));
}

} // namespace

// The folder is checked for, and made if missing, at each call. A failure is only logged: the path
// is returned all the same, and later file operations will fail.
QString preferencesFolder()
{
    QString folder;
    const QString root = testRoot();
    if (!root.isEmpty()) {
        folder = root + QStringLiteral("/config");
    } else {
        QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        if (config.isEmpty())
            config = homeFolder() + QStringLiteral("/.config");
        folder = config + QStringLiteral("/Corvane");
    }
    ensurePrivateFolder(folder);
    return folder;
}

QString documentsFolder()
{
    QString folder;
    const QString root = testRoot();
    if (!root.isEmpty()) {
        folder = root + QStringLiteral("/Documents");
    } else {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty())
            folder = homeFolder() + QStringLiteral("/Documents");
    }
    ensureFolder(folder);
    return folder;
}

void setTestRoot(const QString &root)
{
    QMutexLocker lock(&g_rootMutex);
    // Made absolute now, so a later change of the working directory does not move the test
    // folders.
    g_testRoot = root.isEmpty() ? QString() : QDir::cleanPath(QDir(root).absolutePath());
}

} // namespace platform::StandardFolders
