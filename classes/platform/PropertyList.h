#pragma once
// XML property lists: the container of the settings file, "Configure", the
// theme lists and "minpip".
//
// Values are QVariants of these kinds only:
//   dictionary QVariantMap, array QVariantList, string QString,
//   integer qint64, real double, boolean bool, data QByteArray, date QDateTime (UTC).
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QFileDevice>
#include <optional>

namespace platform::PropertyList {

// Parses the XML form. Answers nullopt, with a reason in *error, for anything
// that is not a well-formed property list of the kinds above.
std::optional<QVariant> read(const QByteArray &xml, QString *error = nullptr);

// Writes the XML form (with the standard header and DOCTYPE).
QByteArray write(const QVariant &root);

// Reads a file; nullopt when it cannot be read or is not a property list.
std::optional<QVariant> readFile(const QString &path, QString *error = nullptr);

// Writes a file atomically: a temporary file beside it ("<name>.saving-"
// and six letters or digits), on the disk before it is renamed over the
// file. The file gets the given permissions. Answers false, with a reason
// in *error (for the log) and its kind in *kind, on failure; the file then
// holds what it held.
bool writeFile(const QString &path, const QVariant &root, QString *error = nullptr,
               QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner,
               QFileDevice::FileError *kind = nullptr);

// Removes what saves of the file at path left behind: a process killed
// between writing the temporary file and renaming it leaves the temporary.
// Only names of that form go: a user's own copy beside the file (such as
// "<name>.backup") stays. Only for a file no other process saves meanwhile.
// Answers how many were removed.
int removeStaleTemporaries(const QString &path);

} // namespace platform::PropertyList
