#pragma once
// Points HOME and the XDG folders of this process into a temporary root of
// its own, so that nothing a test runs reaches the user's home: not the log
// files, not the settings store, not Qt's own settings, not a child process
// (the local trading service, the client, the relaunch helper) that
// inherits the environment. Made first thing in a test program, before the
// application object; the root is removed when the program ends.
//
// Header only: the GoogleTest programs (support/TestMain.cpp) and the fuzz
// programs (fuzz/FuzzSupport.h) both use it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

class SealedHome
{
public:
    SealedHome()
        : m_root(QDir::tempPath() + QStringLiteral("/cvn-test-home-XXXXXX"))
    {
        if (!m_root.isValid()) {
            std::fprintf(stderr, "cannot make a temporary home: %s\n", qPrintable(m_root.errorString()));
            std::abort();
        }
        const QString home = m_root.path() + QStringLiteral("/home");
        point("HOME", home);
        point("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
        point("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
        point("XDG_STATE_HOME", home + QStringLiteral("/.local/state"));
        point("XDG_CACHE_HOME", home + QStringLiteral("/.cache"));
        // Qt wants the runtime folder for the user alone.
        point("XDG_RUNTIME_DIR", m_root.path() + QStringLiteral("/runtime"));
        QFile::setPermissions(m_root.path() + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QString homePath() const { return m_root.path() + QStringLiteral("/home"); }

private:
    static void point(const char *variable, const QString &folder)
    {
        QDir().mkpath(folder);
        qputenv(variable, QFile::encodeName(folder));
    }

    QTemporaryDir m_root;
};
