#pragma once
// The application bundle: information values, resources and the standard
// folders of the user.
#include <QByteArray>
#include <QString>
#include <optional>

namespace platform::Bundle {

// Information values: "CFBundleShortVersionString", "CFBundleName",
// "SaveSettingFileName". A null QString for an unknown key.
QString infoValue(const QString &key);

// Path of a resource (name plus optional type/extension), looked up first
// beside the executable under "resources/" (a build folder), then in the
// installed data folder (<prefix>/share/corvane/resources beside
// <prefix>/bin) and last among the compiled-in resources (":/"). A null
// QString when there is none.
QString resourcePath(const QString &name, const QString &type = QString());
std::optional<QByteArray> readResource(const QString &name, const QString &type = QString());

QString executablePath();
// Path of the relaunch helper: the installed one (<prefix>/libexec/corvane
// beside <prefix>/bin) when it is there, otherwise the one beside the
// executable (a build folder).
QString relaunchProgramPath();
// The same lookup for another helper file of the client (a library it loads
// when first needed).
QString helperPath(const QString &fileName);

// The same lookups for an executable in the given folder.
QString resourcePathIn(const QString &executableDir, const QString &name, const QString &type = QString());
QString relaunchProgramPathIn(const QString &executableDir);
QString helperPathIn(const QString &executableDir, const QString &fileName);

} // namespace platform::Bundle

namespace platform::StandardFolders {

// Stands for the Preferences folder of the user's library: the XDG
// configuration folder of the application (created for the user alone, 0700).
QString preferencesFolder();
// The user's documents folder (created when missing).
QString documentsFolder();

// Tests point both folders below one root: <root>/config and <root>/Documents.
// An empty root restores the real folders.
void setTestRoot(const QString &root);

} // namespace platform::StandardFolders
