/*
 * Walks a widget tree from its root and reports each pair of controls or label texts whose visible
 * rectangles intersect. collect() gathers the candidates depth first, cutting each one's rectangle
 * down to what its parents show, and overlappingControls() compares every candidate with those
 * after it. All rectangles are in the root's coordinates, which is what makes them comparable.
 * Nothing is changed in the tree, and describeOverlaps() only turns the result into text.
 */
#include "support/Overlap.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStringList>
#include <QTextDocument>

#include "support/ItemCells.h"

namespace testsupport {

namespace {

// The widget is borrowed from the tree, so an entry is good only while that tree lives.
struct Shown
{
    const QWidget *widget;
    QRect rect; // in root's coordinates
};

// The rectangle of root's coordinates in which the widget's part r shows:
// what every parent up to root leaves of it.
QRect visiblePart(const QWidget *widget, QRect r, const QWidget *root)
{
    r = QRect(widget->mapTo(root, r.topLeft()), r.size());
    // Only parents cut the rectangle. A sibling lying on top takes nothing away, since that is the
    // very case to be found.
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        r &= QRect(w->mapTo(root, QPoint(0, 0)), w->size());
        if (w == root || w->isWindow())
            break;
    }
    return r;
}

QString plainText(const QLabel *label)
{
    const QString text = label->text();
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
    return text;
}

// The part of a label its text takes, as the label aligns it; empty for a
// label without a text.
QRect textRect(const QLabel *label)
{
    const QString text = plainText(label);
    // A label showing a pixmap counts as having no text, so it is never a candidate.
    if (text.trimmed().isEmpty() || !label->pixmap().isNull())
        return QRect();
    const QRect frame =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    // Wrapped text may fill any line, so the whole frame stands for it instead of a measured
    // width.
    if (label->wordWrap())
        return frame;
    const QFontMetrics metrics(label->font());
    int width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    // The first line takes the font's height and each further one a line spacing: three lines take
    // height + 2 * lineSpacing.
    const int height = metrics.height() + int(lines.size() - 1) * metrics.lineSpacing();
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    // QRect::right() is left + width - 1, hence the + 1. In a frame from 0 to 99, a text 40 wide
    // starts at 60 when aligned right and at 30 when centred.
    const int x = align & Qt::AlignRight ? frame.right() + 1 - width
        : align & Qt::AlignHCenter       ? frame.left() + (frame.width() - width) / 2
                                         : frame.left() + std::max(0, label->indent());
    const int y = align & Qt::AlignTop ? frame.top()
        : align & Qt::AlignBottom      ? frame.bottom() + 1 - height
                                       : frame.top() + (frame.height() - height) / 2;
    // A point more on each side: a text that touches its neighbour runs
    // into it.
    return QRect(x - 1, y, width + 2, height);
}

bool isControl(const QWidget *widget)
{
    if (qobject_cast<const QScrollBar *>(widget))
        return false;
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget)
        || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
        || qobject_cast<const QAbstractSlider *>(widget);
}

bool holds(const QWidget *outer, const QWidget *inner)
{
    for (const QWidget *w = inner->parentWidget(); w; w = w->parentWidget())
        if (w == outer)
            return true;
    return false;
}

void collect(const QWidget *widget, const QWidget *root, QList<Shown> &out)
{
    // isVisibleTo() asks about visibility relative to root, so a tree whose root is not on screen
    // can be examined too.
    if (widget != root && !widget->isVisibleTo(root))
        return;
    QRect part;
    if (auto *label = qobject_cast<const QLabel *>(widget))
        part = textRect(label);
    else if (isControl(widget))
        part = widget->rect();
    if (!part.isEmpty()) {
        const QRect r = visiblePart(widget, part, root);
        if (!r.isEmpty())
            out.append({widget, r});
    }
    // The parts of a control (a spin box's edit field, a combo box's) are
    // the control.
    if (isControl(widget))
        return;
    // Child windows such as dialogs and pop-ups are left out: they lie over their parent by
    // design.
    for (const QObject *child : widget->children())
        if (auto *w = qobject_cast<const QWidget *>(child); w && !w->isWindow())
            collect(w, root, out);
}

QString rectText(const QRect &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

QList<OverlappingControls> overlappingControls(const QWidget *root)
{
    QList<OverlappingControls> out;
    if (!root)
        return out;
    QList<Shown> shown;
    collect(root, root, shown);
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const Shown &a = shown.at(i), &b = shown.at(j);
            // Rectangles that merely adjoin do not intersect: 0 to 9 and 10 to 19 are apart. As
            // collect() stops at controls, holds() matters for what sits inside a label.
            if (!a.rect.intersects(b.rect) || holds(a.widget, b.widget) || holds(b.widget, a.widget))
                continue;
            out.append({widgetName(a.widget, root), widgetName(b.widget, root), a.rect, b.rect});
        }
    return out;
}

QString describeOverlaps(const QList<OverlappingControls> &overlaps)
{
    QStringList lines;
    for (const OverlappingControls &o : overlaps)
        lines.append(QStringLiteral("%1 %2 overlaps %3 %4")
                         .arg(o.first, rectText(o.firstRect), o.second, rectText(o.secondRect)));
    return lines.join(QLatin1Char('\n'));
}

} // namespace testsupport
