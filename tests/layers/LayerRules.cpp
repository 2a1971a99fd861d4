/*
 * Checks a source tree against a table of layers: which area may include or link which, by rank,
 * public face, room and use of Qt Widgets. readLayerTable turns the table's text into areas, and
 * graphViolations takes those and walks the tree twice, once through the include lines of the
 * sources and once through the link lists in the CMake files. Both walks put their questions to
 * the same small rule functions, which answer with a reason, or with a null string when the use is
 * allowed. A reason becomes one line of the report, with the place where it was found.
 */
#include "layers/LayerRules.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace layers {

namespace {

// The area of files that lie directly in classes/, in no folder of their own. readLayerTable
// refuses a table without it, so these files have an entry to be judged by.
const QString kProgram = QStringLiteral("corvane");

// A file that can't be opened gives an empty list, so a folder without a CMakeLists.txt simply has
// nothing to check. Text mode turns CRLF into a plain newline on reading.
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// The area a path under classes/ belongs to ("" when outside the tree).
QString areaOf(const QString &classesDir, const QString &filePath)
{
    // A path outside the tree comes back starting with "..", or still absolute when it lies on
    // another Windows drive, so both forms are tested.
    const QString relative = QDir(classesDir).relativeFilePath(QFileInfo(filePath).absoluteFilePath());
    if (relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative))
        return QString();
    // "push/cache/DataProvider.h" gives "push"; "main.cpp" has no slash and gives the program's
    // area.
    const qsizetype slash = relative.indexOf(QLatin1Char('/'));
    return slash < 0 ? kProgram : relative.left(slash);
}

// The room (the folder under the area's folder) a path under classes/
// belongs to: "" for a file directly in the area's folder or outside the tree.
QString roomOf(const QString &classesDir, const QString &filePath)
{
    const QString relative = QDir(classesDir).relativeFilePath(QFileInfo(filePath).absoluteFilePath());
    if (relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative))
        return QString();
    // "push/cache/DataProvider.h" has three parts and gives "cache", while "push/DataProvider.h"
    // has two and gives "". Deeper folders still count to the room at the second place.
    const QStringList parts = relative.split(QLatin1Char('/'));
    return parts.size() > 2 ? parts[1] : QString();
}

// Why a file of the room `fromRoom` of the area may not include a header
// of its room `toRoom`, or a null text when it may: of its own area a room
// uses only itself and rooms of a lower rank.
QString roomBroken(const Area &area, const QString &fromRoom, const QString &toRoom)
{
    // An unlisted room gets no answer here, because the ranks below would read as 0 for it. Files
    // that stand in such a folder are reported by placeBroken.
    if (area.rooms.isEmpty() || fromRoom == toRoom || !area.rooms.contains(fromRoom) || !area.rooms.contains(toRoom))
        return QString();
    const int from = area.rooms.value(fromRoom), to = area.rooms.value(toRoom);
    const QString fromName = area.name + QLatin1Char('/') + fromRoom, toName = area.name + QLatin1Char('/') + toRoom;
    if (to < from)
        return QString();
    // The two-name arg() fills %3 and %4 in one step, so a percent sign in the first name can't be
    // taken for the next place to fill.
    if (to > from)
        return QStringLiteral("the room %1 (rank %2) includes of %3 only its own room and lower ones; %4 has rank %5")
            .arg(fromName)
            .arg(from)
            .arg(area.name, toName)
            .arg(to);
    return QStringLiteral("the rooms %1 and %2 share rank %3 and never include one another")
        .arg(fromName, toName)
        .arg(from);
}

// Why a file of an area with rooms stands where it does not belong (directly
// in the area's folder, or in a folder that is no room), or a null text.
QString placeBroken(const Area &area, const QString &room)
{
    // With rooms listed, "" for a file directly in the area's folder is not among them, so it
    // falls through to the first message.
    if (area.rooms.isEmpty() || area.rooms.contains(room))
        return QString();
    if (room.isEmpty())
        return QStringLiteral("%1 has rooms and keeps its files in them").arg(area.name);
    return QStringLiteral("the folder %1/%2 is not a room of %1 in the layer table").arg(area.name, room);
}

// Why `from` may not use `to`, or a null text when it may.
QString ruleBroken(const Area &from, const Area &to)
{
    // Rank 3 may use rank 2, but neither rank 4 nor another area of rank 3. Uses inside one area
    // pass here and are left to roomBroken.
    if (from.name == to.name || to.rank < from.rank)
        return QString();
    if (to.rank > from.rank)
        return QStringLiteral("%1 (rank %2) may use only its own area and lower ones; %3 has rank %4")
            .arg(from.name)
            .arg(from.rank)
            .arg(to.name)
            .arg(to.rank);
    // The fourth place takes the hint for window areas or an empty string, so that the marker
    // never stays in the message.
    return QStringLiteral("%1 and %2 share rank %3 and never use one another%4")
        .arg(from.name, to.name)
        .arg(from.rank)
        .arg(from.window ? QStringLiteral(" (a window area opens another's windows through the request families of "
                                          "mainwindow/api/)")
                         : QString());
}

// Why the window area `from` may not include the file `target` (relative to
// classes/) of the area `to`, or a null text when it may: of an area with a
// public face only the face's folder.
QString faceBroken(const Area &from, const Area &to, const QString &target)
{
    if (!from.window || from.name == to.name || to.face.isEmpty())
        return QString();
    // The closing slash makes the match end at a folder name: the face "api" admits "api/X.h" but
    // not "apiother/X.h".
    const QString face = to.name + QLatin1Char('/') + to.face + QLatin1Char('/');
    if (target.startsWith(face))
        return QString();
    return QStringLiteral("%1 is a window area and includes of %2 only its public face %3; %4 is internal")
        .arg(from.name, to.name, face, target);
}

// The file an include names, as the compiler finds it: the including
// file's folder first, then classes/ (angle includes: classes/ only).
QString resolveInclude(const QString &classesDir, const QString &includingFile, const QString &path, bool quoted)
{
    if (quoted) {
        const QFileInfo beside(QFileInfo(includingFile).absoluteDir(), path);
        if (beside.isFile())
            return beside.absoluteFilePath();
    }
    const QFileInfo fromRoot(QDir(classesDir), path);
    // An empty result means the header is not in the tree, as with Qt's and the standard library's
    // own.
    return fromRoot.isFile() ? fromRoot.absoluteFilePath() : QString();
}

// Why the widget-free area `from` may not use `to`, or a null text.
QString widgetsBroken(const Area &from, const Area &to)
{
    // The rule runs one way: an area with widgets may use one without. Rank doesn't help here, so
    // even a lower area is refused if it is not marked nowidgets.
    if (!from.noWidgets || to.noWidgets || from.name == to.name)
        return QString();
    return QStringLiteral("%1 links no Qt Widgets and uses only areas that link none; %2 links them")
        .arg(from.name, to.name);
}

// Compares the path as written in the include line, so the set has to hold the spellings used
// there, such as "QLabel". Headers named through the module folder are caught without being in the
// set.
bool isWidgetHeader(const QString &path, const QSet<QString> &widgetHeaders)
{
    return path == QLatin1String("QtWidgets") || path.startsWith(QLatin1String("QtWidgets/"))
        || widgetHeaders.contains(path);
}

// Adds at most one violation for each include line, the first rule that is broken. A file whose
// own area or room is unknown is reported once and its includes are left unread, since there is
// nothing to judge them by.
void checkIncludes(const QString &classesDir, const QHash<QString, Area> &areas, const QSet<QString> &widgetHeaders,
                   QStringList &violations)
{
    // Captures the opening sign, which tells quoted from angle includes, and the path. The match
    // starts at the line's beginning, so an include behind // is not counted; conditional blocks
    // are not evaluated.
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
    const QDir root(classesDir);
    QDirIterator it(classesDir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files.append(it.next());
    // The iterator promises no order; sorting keeps the report the same from run to run.
    files.sort();
    for (const QString &file : files) {
        const QString name = root.relativeFilePath(file);
        const QString fromName = areaOf(classesDir, file);
        if (!areas.contains(fromName)) {
            violations.append(QStringLiteral("classes/%1: the folder %2 is not in the layer table")
                                  .arg(name, fromName));
            continue;
        }
        const QString fromRoom = roomOf(classesDir, file);
        if (const QString why = placeBroken(areas.value(fromName), fromRoom); !why.isNull()) {
            violations.append(QStringLiteral("classes/%1: %2").arg(name, why));
            continue;
        }
        const QStringList lines = readLines(file);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QRegularExpressionMatch m = include.match(lines[i]);
            if (!m.hasMatch())
                continue;
            const bool quoted = m.captured(1) == QLatin1String("\"");
            const QString target = resolveInclude(classesDir, file, m.captured(2), quoted);
            // A header from outside has no area, so the one question left is whether it brings
            // widgets into an area that links none.
            if (target.isEmpty()) {
                if (areas.value(fromName).noWidgets && isWidgetHeader(m.captured(2), widgetHeaders))
                    violations.append(QStringLiteral("classes/%1:%2 includes <%3>: %4 links no Qt Widgets")
                                          .arg(name)
                                          .arg(i + 1)
                                          .arg(m.captured(2), fromName));
                continue;
            }
            // A quoted path can climb out of classes/ with "../"; such a target belongs to no area
            // and is passed over.
            const QString toName = areaOf(classesDir, target);
            if (toName.isEmpty())
                continue;
            // The order matters: an unknown area gets its reason here, so the checks below, which
            // run while the reason is null, never look up an area that is missing from the table.
            QString why = areas.contains(toName)
                ? ruleBroken(areas.value(fromName), areas.value(toName))
                : QStringLiteral("the folder %1 is not in the layer table").arg(toName);
            if (why.isNull())
                why = faceBroken(areas.value(fromName), areas.value(toName), root.relativeFilePath(target));
            if (why.isNull())
                why = widgetsBroken(areas.value(fromName), areas.value(toName));
            // Rooms rank files within a single area; between areas the face decides instead.
            if (why.isNull() && toName == fromName)
                why = roomBroken(areas.value(fromName), fromRoom, roomOf(classesDir, target));
            if (!why.isNull())
                violations.append(QStringLiteral("classes/%1:%2 includes \"%3\": %4")
                                      .arg(name)
                                      .arg(i + 1)
                                      .arg(m.captured(2), why));
        }
    }
}

// Judges the link lists by area rank and widgets alone, as a link names a whole area and no folder
// in it. The using area is the first argument of the call, while the folder serves just to name
// the file in the report.
void checkLinks(const QString &classesDir, const QHash<QString, Area> &areas, QStringList &violations)
{
    // The second capture runs to the next closing parenthesis and crosses line ends, which is why
    // the file's lines are joined again before matching.
    static const QRegularExpression call(QStringLiteral(R"(cvn_add_area\s*\(\s*(\w+)([^)]*)\))"));
    static const QRegularExpression library(QStringLiteral(R"(\bcvn_(\w+))"));
    // Takes in any module whose name ends in Widgets, such as Qt6::Widgets and Qt6::OpenGLWidgets,
    // and PrintSupport, which itself builds on Qt Widgets.
    static const QRegularExpression widgetModule(QStringLiteral(R"(\bQt6::(\w*Widgets|PrintSupport)\b)"));
    const QDir root(classesDir);
    for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString cmake = root.filePath(folder + QStringLiteral("/CMakeLists.txt"));
        const QString text = readLines(cmake).join(QLatin1Char('\n'));
        auto calls = call.globalMatch(text);
        while (calls.hasNext()) {
            const QRegularExpressionMatch m = calls.next();
            const QString fromName = m.captured(1);
            if (!areas.contains(fromName))
                continue; // reported with the folder's files
            if (areas.value(fromName).noWidgets) {
                auto modules = widgetModule.globalMatch(m.captured(2));
                while (modules.hasNext())
                    violations.append(QStringLiteral("classes/%1/CMakeLists.txt links Qt6::%2: %3 links no Qt Widgets")
                                          .arg(folder, modules.next().captured(1), fromName));
            }
            auto libraries = library.globalMatch(m.captured(2));
            while (libraries.hasNext()) {
                const QString toName = libraries.next().captured(1);
                if (!areas.contains(toName))
                    continue; // not an area (cvn_resources)
                QString why = ruleBroken(areas.value(fromName), areas.value(toName));
                if (why.isNull())
                    why = widgetsBroken(areas.value(fromName), areas.value(toName));
                if (!why.isNull())
                    violations.append(QStringLiteral("classes/%1/CMakeLists.txt links cvn_%2: %3")
                                          .arg(folder, toName, why));
            }
        }
    }
}

} // namespace

// Stops at the first fault, writes it to `error` if that is not null, and returns nothing, so a
// caller never gets half a table. Area lines are handled in the first pass and face and room lines
// afterwards, so these may stand above the area they name. A fault in an area line is therefore
// told before one in a face line higher up.
std::optional<QHash<QString, Area>> readLayerTable(const QString &text, QString *error)
{
    QHash<QString, Area> areas;
    // The line's index is kept with its fields so that the later passes can still name the line in
    // an error.
    QList<std::pair<qsizetype, QStringList>> faces, rooms;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Cuts the line at the first #, so "3 push # streams" leaves "3 push". Trimming also
        // prevents an empty first field when the line is indented.
        const QString line = lines[i].section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QRegularExpression(QStringLiteral("\\s+")));
        if (fields.value(0) == QLatin1String("face")) {
            faces.append({i, fields});
            continue;
        }
        if (fields.value(0) == QLatin1String("room")) {
            rooms.append({i, fields});
            continue;
        }
        bool isNumber = false;
        Area area;
        // Missing fields read as empty through value(), so a short line ends in the message below
        // and not in an access out of range. "4 history window" gives rank 4, area history and the
        // window flag.
        area.rank = fields.value(0).toInt(&isNumber);
        area.name = fields.value(1);
        const QString kind = fields.value(2);
        QString why;
        if (!isNumber || area.rank < 1 || area.name.isEmpty() || fields.size() > 3)
            why = QStringLiteral("a line holds a rank, an area and an optional kind");
        else if (!kind.isEmpty() && kind != QLatin1String("window") && kind != QLatin1String("program")
                 && kind != QLatin1String("nowidgets"))
            why = QStringLiteral("the kind %1 is none of window, program and nowidgets").arg(kind);
        else if (areas.contains(area.name))
            why = QStringLiteral("%1 is listed twice").arg(area.name);
        if (!why.isEmpty()) {
            if (error)
                *error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
            return std::nullopt;
        }
        // The kind "program" is accepted but sets no flag; the program's area is recognised by its
        // name.
        area.window = kind == QLatin1String("window");
        area.noWidgets = kind == QLatin1String("nowidgets");
        areas.insert(area.name, area);
    }
    for (const auto &[i, fields] : std::as_const(faces)) {
        QString why;
        if (fields.size() != 3)
            why = QStringLiteral("a face line holds the word face, an area and a folder");
        else if (!areas.contains(fields[1]))
            why = QStringLiteral("the face of %1, an area not listed").arg(fields[1]);
        else if (!areas[fields[1]].face.isEmpty())
            why = QStringLiteral("%1 has two faces").arg(fields[1]);
        if (!why.isEmpty()) {
            if (error)
                *error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
            return std::nullopt;
        }
        // operator[] would quietly add an area that is not there, so the listing has to be checked
        // before this point. The field count comes first of all, as it guards the direct indexing.
        areas[fields[1]].face = fields[2];
    }
    for (const auto &[i, fields] : std::as_const(rooms)) {
        bool isNumber = false;
        const int rank = fields.value(2).toInt(&isNumber);
        QString why;
        // "room push 2 cache" gives the area push a room cache of rank 2. Room ranks are compared
        // within their area and have no bearing on the area's own rank.
        if (fields.size() != 4 || !isNumber || rank < 1)
            why = QStringLiteral("a room line holds the word room, an area, a rank and a folder");
        else if (!areas.contains(fields[1]))
            why = QStringLiteral("a room of %1, an area not listed").arg(fields[1]);
        else if (areas[fields[1]].rooms.contains(fields[3]))
            why = QStringLiteral("the room %1/%2 is listed twice").arg(fields[1], fields[3]);
        if (!why.isEmpty()) {
            if (error)
                *error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
            return std::nullopt;
        }
        areas[fields[1]].rooms.insert(fields[3], rank);
    }
    if (!areas.contains(kProgram)) {
        if (error)
            *error = QStringLiteral("the program %1 is not listed").arg(kProgram);
        return std::nullopt;
    }
    return areas;
}

// Lists include violations first, then those of the links; an empty list means that no rule was
// found broken. A classesDir that does not exist has nothing to walk and gives an empty list too,
// so the caller has to make sure of the path.
QStringList graphViolations(const QString &classesDir, const QHash<QString, Area> &areas,
                            const QSet<QString> &widgetHeaders)
{
    QStringList violations;
    checkIncludes(classesDir, areas, widgetHeaders, violations);
    checkLinks(classesDir, areas, violations);
    return violations;
}

} // namespace layers
