/*
 * Pictures a window and gathers what several checks find in it into one list. lookAt settles the
 * layout first, because the picture and the checks that walk the widgets have to describe the same
 * state. The contrast checks take both the picture and the window, the others the window alone.
 */
#include "support/WindowLook.h"

#include <QAbstractButton>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTextStream>
#include <QWidget>

#include "support/Contrast.h"
#include "support/Overlap.h"
#include "support/TestOutput.h"
#include "support/TextFit.h"
#include "support/Wait.h"

namespace testsupport {

namespace {

// The window's widgets, one a line, indented by depth, with their
// geometries in the window and what they show (CVN_GALLERY_TREE set: for a
// person who looks into a finding).
void writeTree(const QWidget *widget, const QWidget *root, int depth, QTextStream &out)
{
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(widget))
        text = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    // mapTo needs root to be an ancestor of the widget or the widget itself, which the walk down
    // from root ensures.
    const QPoint at = widget->mapTo(root, QPoint(0, 0));
    // Visibility is taken relative to root, so a window not yet shown doesn't mark its whole tree
    // hidden; root itself is never marked.
    out << QString(depth * 2, u' ') << widget->metaObject()->className() << " \"" << widget->objectName() << "\" ("
        << at.x() << "," << at.y() << " " << widget->width() << "x" << widget->height() << ")"
        << (widget->isVisibleTo(root) || widget == root ? "" : " hidden") << (text.isEmpty() ? "" : " \"" + text + "\"")
        << "\n";
    // Child windows such as dialogs are skipped: they have a parent here but lie outside this
    // window's picture.
    for (const QObject *child : widget->children())
        if (auto *w = qobject_cast<const QWidget *>(child); w && !w->isWindow())
            writeTree(w, root, depth + 1, out);
}

void addFits(const QList<ClippedText> &clipped, QList<LookFinding> &out)
{
    // Each text is described in a list of its own, so that it becomes a finding of its own.
    for (const ClippedText &c : clipped)
        out.append({c.vertical ? QStringLiteral("low") : QStringLiteral("cut"), describeClippedTexts({c})});
}

} // namespace

QList<LookFinding> lookAt(QWidget *window, const QString &name)
{
    QList<LookFinding> out;
    // A null window gives an empty list and writes no picture.
    if (!window)
        return out;
    // Style and fonts have to be applied before the layout is measured, as they change the size
    // hints.
    window->ensurePolished();
    (void)settleLayouts(window);
    const QImage picture = window->grab().toImage();
    (void)picture.save(testOutputDir() + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG");
    if (qEnvironmentVariableIsSet("CVN_GALLERY_TREE")) {
        QFile file(testOutputDir() + QLatin1Char('/') + name + QStringLiteral(".txt"));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            QTextStream stream(&file);
            writeTree(window, window, 0, stream);
        }
    }
    addFits(clippedTexts(window), out);
    addFits(clippedCells(window), out);
    for (const OverlappingControls &o : overlappingControls(window))
        out.append({QStringLiteral("overlap"), describeOverlaps({o})});
    for (const QString &line : unreadableCaptions(picture, window) + unreadableCells(picture, window)
             + unreadableButtonTexts(picture, window))
        out.append({QStringLiteral("contrast"), line});
    return out;
}

} // namespace testsupport
