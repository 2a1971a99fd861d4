#pragma once
// The texts a table draws in its cells and in its column header, as its
// delegates and its header lay them out: for each cell its text, the font
// its delegate draws it in and the width it asks for (the delegate's size
// hint), and for each header section its title and the size the header
// asks for it (sectionSizeFromContents, which a header that draws its
// sections itself answers for its own drawing). What TextFit checks for
// room and Contrast reads off a picture.
//
// Cells a widget lies over (a button or a stepper the list hosts in the
// cell) are left out: the widget is what shows there.
#include <QFont>
#include <QList>
#include <QModelIndex>
#include <QRect>
#include <QString>

class QHeaderView;
class QTableView;
class QWidget;

namespace testsupport {

struct CellText
{
    const QTableView *table = nullptr;
    QModelIndex index;
    QRect rect; // in the table's viewport
    QString text;
    QFont font;
    int neededWidth = 0;
};

struct SectionText
{
    const QHeaderView *header = nullptr;
    int logical = -1;
    QRect rect; // in the header's viewport
    QString title;
    QFont font;
    int neededWidth = 0;
    int neededHeight = 0;
};

// The tables and column headers under root that root shows (root included).
QList<const QTableView *> shownTables(const QWidget *root);
QList<const QHeaderView *> shownHeaders(const QWidget *root);

// The cells of the table's first rows (at most maxRows) in every column it
// shows that have a text and show in its viewport, in part at least (a row
// scrolled out of sight is no row a person reads).
QList<CellText> cellTexts(const QTableView *table, int maxRows = 60);
// The sections the header shows, with their titles.
QList<SectionText> sectionTexts(const QHeaderView *header);

// "Class "name" / parent / …", the widget as the checks' messages name it.
QString widgetName(const QWidget *widget, const QWidget *root);

} // namespace testsupport
