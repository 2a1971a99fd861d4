#pragma once
// The checker of the library graph: reads the table of areas and ranks
// (classes/layers.txt) and walks a source tree for includes and library
// links that break it.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace layers {

struct Area
{
    QString name;
    int rank = 0;
    bool window = false;
    // Links no Qt Widgets: of the areas it uses only those that link none,
    // and no header of Qt Widgets.
    bool noWidgets = false;
    // The area's public face for the window areas: the one folder of the
    // area ("api") whose headers a window area may include; empty: all.
    QString face;
    // The area's rooms (its folders) by rank: a file of a room includes of
    // its own area only its room's headers and those of rooms of a lower
    // rank. Empty: the area's folders are not ranked.
    QHash<QString, int> rooms;
};

// The areas by name, or nothing with the reason in `error` (a line without
// a rank and a name, an unknown kind, an area listed twice, no "corvane",
// a face of an area not listed or given twice, a room of an area not listed,
// without a rank or listed twice). A line "face AREA FOLDER" gives an area
// its public face; a line "room AREA RANK FOLDER" ranks a folder of an area
// among its rooms; the kind "nowidgets" marks an area that links no Qt
// Widgets.
std::optional<QHash<QString, Area>> readLayerTable(const QString &text, QString *error);

// Every include and library link under `classesDir` that the table forbids,
// one readable line each ("file:line includes ... : rule"); empty when the
// tree keeps the graph. Includes are resolved as the compiler does for
// quoted ones (the including file's folder first, then classes/); of the
// headers outside the tree (generated, system, Qt) only those of Qt Widgets
// are checked: the names in `widgetHeaders` (the files of Qt's QtWidgets
// include folder) and any "QtWidgets/..." path, in an area that links no
// widgets. Of an area with rooms every file is in a room that is listed, and
// includes within the area keep the rooms' ranks.
QStringList graphViolations(const QString &classesDir, const QHash<QString, Area> &areas,
                            const QSet<QString> &widgetHeaders = {});

} // namespace layers
