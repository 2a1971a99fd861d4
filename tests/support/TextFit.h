#pragma once
// Texts that do not fit the widget that shows them, found by walking a widget
// tree: a test of a window's look fails on a label, button or pop-up whose
// text is wider (or taller) than the room the widget gives it, and names the
// widget and both widths.
//
// Looked at, for each widget under the root that is visible to it (the root
// included): labels (each line of a one-line label against its contents
// width and height; a word-wrapped label against the height it needs at its
// width), push, tool, check and radio buttons (the text against the style's
// contents rectangle, beside the indicator or the icon), other buttons by
// their width, the current text of a combo box against its edit field, and a
// menu bar that hides menus behind its extension button ("»"), once, with
// the hidden menus' titles. Texts the widget elides itself are not looked at.
#include <QList>
#include <QString>

class QWidget;

namespace testsupport {

struct ClippedText
{
    QString widget; // class and object name, and the path of named parents
    QString text;
    int needed = 0; // points the text needs
    int room = 0;   // points the widget gives it
    bool vertical = false;
};

QList<ClippedText> clippedTexts(const QWidget *root);
// The tables under root (support/ItemCells.h): a cell whose text is wider
// than its column (the delegate's size hint against the column's width), a
// row lower than the line of its cells' font, and a header title wider or
// higher than its section, where the list draws them at the size in force.
// One entry per column of a table (its widest text that does not fit, with
// the count of the others), one per table for its rows.
QList<ClippedText> clippedCells(const QWidget *root);
// One line per text, for a test's failure message; empty when all fit.
QString describeClippedTexts(const QList<ClippedText> &clipped);

} // namespace testsupport
