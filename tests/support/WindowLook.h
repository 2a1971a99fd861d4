#pragma once
// A window as a person looks at it: its picture goes to the test output
// folder, and the checks of the support folder tell what is wrong with it,
// one finding a line, each naming the check, the widget and the figures:
//
// - "cut": a text wider than the room its widget gives it, where the widget
//   would cut it or end it with "…" (labels, buttons, pop-ups, a menu bar's
//   hidden menus, table cells and header titles: TextFit.h);
// - "low": a text higher than its room (a table row or a header lower than
//   the line of its font, a label's or a button's text cut at the top or
//   the bottom: TextFit.h);
// - "overlap": two controls one over the other (Overlap.h);
// - "contrast": a text too close to its background (captions, cells,
//   header titles and button texts read off the picture: Contrast.h).
#include <QList>
#include <QString>

class QWidget;

namespace testsupport {

struct LookFinding
{
    QString check; // "cut", "low", "overlap", "contrast"
    QString detail;
    QString line() const { return check + QStringLiteral(": ") + detail; }
};

// Lays the window out as it shows, saves its picture as <name>.png in the
// test output folder and answers the findings.
QList<LookFinding> lookAt(QWidget *window, const QString &name);

} // namespace testsupport
