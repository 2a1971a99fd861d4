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

// The file a save of path writes: path itself, or, where path is a
// symbolic link, the file the link leads to (through a chain of links);
// nothing for a link that leads nowhere or round a loop of links.
std::optional<QString> savedFileOf(const QString &path);

// A symbolic link on the way to a file that keeps its saves from reaching
// it: the file itself or a folder above it is a link whose target (through
// a chain of links, and the links of the folders on the target's way) does
// not exist, or whose links go round in a loop.
struct DeadLink
{
    QString link;       // the link, as it stands on the way to the file
    QString target;     // what it names, made absolute
    bool loops = false; // round a loop of links (else to nothing)

    // "<link> is a link to <target>, which ...", for the log.
    QString text() const;
};
// The first such link from the root down; nothing where every link on the
// way leads somewhere (the file, or folders from some point on, may still
// be missing: a save makes them).
std::optional<DeadLink> deadLinkOn(const QString &path);

// Writes a file atomically: a temporary file beside it ("<name>.saving-"
// and six letters or digits), on the disk before it is renamed over the
// file. The file gets the given permissions. A symbolic link is saved
// through (savedFileOf): the temporary is made beside the link's target and
// renamed onto it, and the link stays; a link that leads nowhere or round
// a loop fails the write (kind OpenError) and stays as it was. Answers
// false, with a reason in *error (for the log) and its kind in *kind, on
// failure; the file then holds what it held.
bool writeFile(const QString &path, const QVariant &root, QString *error = nullptr,
               QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner,
               QFileDevice::FileError *kind = nullptr);

// Removes what saves of the file at path left behind: a process killed
// between writing the temporary file and renaming it leaves the temporary
// (beside the link's target for a link).
// Only names of that form go: a user's own copy beside the file (such as
// "<name>.backup") stays. Only for a file no other process saves meanwhile.
// Answers how many were removed.
int removeStaleTemporaries(const QString &path);

} // namespace platform::PropertyList
