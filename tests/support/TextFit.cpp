/*
 * Measures the text that widgets draw against the room they have, and records what is cut off with
 * the space needed and the space there. clippedTexts walks a widget tree and hands labels,
 * buttons, combo boxes and menu bars to a check of their own; clippedCells does the same for table
 * cells, rows and header sections, whose texts and rectangles come from the ItemCells helpers.
 * Both return plain lists, which describeClippedTexts turns into lines for a test's failure
 * message. Sizes are read as they stand, so the widgets must be laid out before the call.
 */
#include "support/TextFit.h"

#include "support/ItemCells.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QHeaderView>
#include <QStyleOption>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QVariant>
#include <QHash>
#include <algorithm>
#include <climits>

namespace testsupport {

namespace {

// The text as drawn: mnemonics gone, rich text as its plain text.
QString shownText(const QString &text, Qt::TextFormat format)
{
    // Markup has to go before measuring: "<b>Buy</b>" counts as three letters, and a "<br>"
    // becomes the line break that the callers split at.
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
    return text;
}

// The text of a button or menu entry without its shortcut marks, where "&&" stands for one real
// ampersand.
QString withoutMnemonic(QString text)
{
    // The pairs are parked as \x01 while single marks are removed, or they would vanish too:
    // "&Save && Close" becomes "Save \x01 Close" and then "Save & Close".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// The advance width of the longest line; lines are measured apart because a line break starts
// again at the left and adds no width.
int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The font the widget draws its text in: its "drawnFont" property when it
// has one (a widget that makes its text smaller to fit), else its font.
QFont drawnFont(const QWidget *widget)
{
    // Without the property the variant is invalid and cannot convert, so the widget's own font is
    // taken.
    const QVariant drawn = widget->property("drawnFont");
    return drawn.canConvert<QFont>() ? drawn.value<QFont>() : widget->font();
}

// True only for the area's viewport itself, not for its scroll bars or other children; a widget
// without a parent gives false.
bool isScrollViewport(const QWidget *widget)
{
    const auto *area = qobject_cast<const QAbstractScrollArea *>(widget->parentWidget());
    return area && area->viewport() == widget;
}

// The part of the widget its parents leave visible, in its own coordinates.
// What a scroll area's viewport leaves out is scrolled away, not cut (the
// cell buttons of a row the list shows in part).
QRect unclipped(const QWidget *widget)
{
    // Starts with the whole widget and cuts it down by one ancestor after another, up to the
    // window or the first viewport. The result is empty when nothing of the widget is left.
    QRect visible = widget->rect();
    for (const QWidget *w = widget; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        // The viewport and everything above it are left out of the cut, so a widget scrolled out
        // of sight still counts as whole.
        if (isScrollViewport(parent))
            break;
        // The parent's rectangle is moved into the widget's coordinates. For a widget 40 wide at x
        // 90 in a parent 100 wide it runs from -90 to 9, which leaves columns 0 to 9 of the
        // widget.
        visible &= QRect(widget->mapFrom(parent, QPoint(0, 0)), parent->size());
    }
    return visible;
}

// The first and last rows of the glyphs' ink of lines whose block starts at top.
std::pair<int, int> inkRows(const QFontMetrics &metrics, const QStringList &lines, int top)
{
    // These start values survive when all lines are blank; compared with a real rectangle they
    // then report nothing cut.
    int inkTop = INT_MAX, inkBottom = INT_MIN;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A blank line has no ink but still takes its place, since the baseline below is worked
        // out from the line's index.
        if (lines[i].trimmed().isEmpty())
            continue;
        // This rectangle is relative to the baseline, so its top is normally negative. With top 4,
        // ascent 12 and line spacing 15, the second line's baseline is 31, and ink starting at -9
        // begins at row 22.
        const QRect ink = metrics.tightBoundingRect(lines[i]);
        const int baseline = top + metrics.ascent() + int(i) * metrics.lineSpacing();
        inkTop = std::min(inkTop, baseline + ink.top());
        inkBottom = std::max(inkBottom, baseline + ink.bottom());
    }
    return {inkTop, inkBottom};
}

// Reports a label at most twice, once for width and once for height; a word-wrapped one is judged
// by height alone.
void checkLabel(const QLabel *label, const QWidget *root, QList<ClippedText> &out)
{
    if (label->text().isEmpty() || label->pixmap().isNull() == false)
        return;
    const QString text = shownText(label->text(), label->textFormat());
    if (text.trimmed().isEmpty())
        return;
    const QRect frame =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    // What the label's parents leave of it (a label pushed out of a box of
    // fixed size is cut as well).
    const QRect room = frame & unclipped(label);
    // A negative indent means that none was set, and counts here as no indent.
    const int indent = std::max(0, label->indent());
    // Wrapped text adapts to the width, so lines that are too long show up as extra height. The
    // label works out that height itself, with its own font and margins, hence the comparison with
    // its full height.
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            out.append({widgetName(label, root), text, needed, label->height(), true});
        return;
    }
    const QFontMetrics metrics(drawnFont(label));
    const int width = widestLine(metrics, text);
    if (width > room.width() - indent)
        out.append({widgetName(label, root), text, width, room.width() - indent, false});
    // Vertically, the ink of the glyphs (not the line's ascent and descent)
    // where the alignment puts the lines.
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The first line counts with its full height and each further one with the line spacing:
    // height 16 and spacing 17 make 33 for two lines.
    const int block = metrics.height() + int(lines.size() - 1) * metrics.lineSpacing();
    const Qt::Alignment align = label->alignment();
    // The lines are placed in the frame, not in the visible room, because a parent that cuts the
    // label does not move its text. For a block of 33 in a frame from row 0 to 39, top gives 0,
    // bottom 39 + 1 - 33 = 7 and centred (40 - 33) / 2 = 3.
    const int top = align & Qt::AlignTop ? frame.top()
        : align & Qt::AlignBottom        ? frame.bottom() + 1 - block
                                         : frame.top() + (frame.height() - block) / 2;
    const auto [inkTop, inkBottom] = inkRows(metrics, lines, top);
    // Position counts here, not just size: ink that would fit but lies partly outside the room is
    // reported, so the needed height can be smaller than the room given with it.
    if (inkTop < room.top() || inkBottom > room.bottom())
        out.append({widgetName(label, root), text, inkBottom - inkTop + 1, room.height(), true});
}

// Compares the text with the room the style leaves for it, which depends on the kind of button;
// other kinds get their full width.
void checkButton(const QAbstractButton *button, const QWidget *root, QList<ClippedText> &out)
{
    const QString text = withoutMnemonic(button->text());
    if (text.trimmed().isEmpty())
        return;
    const QFontMetrics metrics(drawnFont(button));
    const int width = widestLine(metrics, text);
    QStyle *style = button->style();
    int room = button->width();
    // The indicator takes part of the width, and only the style knows how much, so it is asked for
    // the contents rectangle.
    if (qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        const bool check = qobject_cast<const QCheckBox *>(button);
        const QRect contents = style->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
        // The label is drawn from the contents' left, after the style's spacing.
        room = contents.width();
    } else if (auto *push = qobject_cast<const QPushButton *>(button)) {
        // The option repeats what the button would pass when painting, since a style may base the
        // contents rectangle on the icon or the flat look.
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = text;
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        room = style->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
        // The icon and a gap of 4 share the contents with the text: 80 wide with an icon of 16
        // leaves 60.
        if (!push->icon().isNull())
            room -= push->iconSize().width() + 4;
    } else if (auto *tool = qobject_cast<const QToolButton *>(button)) {
        // Such a button draws no text, so its text cannot be cut. With no icon set, the check goes
        // on.
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return;
        room = tool->contentsRect().width();
        if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !tool->icon().isNull())
            room -= tool->iconSize().width() + 4;
    }
    if (width > room)
        out.append({widgetName(button, root), text, width, room, false});
    // Vertically, the ink of the text centred in a push or tool button's
    // face against what its parents leave of it (a radio button or a check
    // box draws its text on the indicator's line, not centred).
    if (!qobject_cast<const QPushButton *>(button) && !qobject_cast<const QToolButton *>(button))
        return;
    const QStringList lines = text.split(QLatin1Char('\n'));
    const int block = metrics.height() + int(lines.size() - 1) * metrics.lineSpacing();
    // The start may be negative when the block is higher than the button; that is reported only if
    // the ink itself leaves the visible part.
    const auto [inkTop, inkBottom] = inkRows(metrics, lines, (button->height() - block) / 2);
    const QRect shown = unclipped(button);
    if (inkTop < shown.top() || inkBottom > shown.bottom())
        out.append({widgetName(button, root), text, inkBottom - inkTop + 1, shown.height(), true});
}

// Checks the current entry only, not the others in the list. An editable box is skipped, as its
// line edit can scroll the text.
void checkCombo(const QComboBox *combo, const QWidget *root, QList<ClippedText> &out)
{
    if (combo->isEditable() || combo->currentText().isEmpty())
        return;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.currentText = combo->currentText();
    option.currentIcon = combo->itemIcon(combo->currentIndex());
    option.iconSize = combo->iconSize();
    option.frame = combo->hasFrame();
    // The edit field is what the style leaves beside the arrow and the frame; an icon of the
    // current entry takes its share of it below.
    QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    int room = field.width();
    if (!option.currentIcon.isNull())
        room -= option.iconSize.width() + 4;
    const int width = QFontMetrics(combo->font()).horizontalAdvance(option.currentText);
    if (width > room)
        out.append({widgetName(combo, root), option.currentText, width, room, false});
}

// Qt shows this extension button when the entries do not fit in the bar; while it is missing or
// hidden there is nothing to report. Hidden entries are gathered into one record for the whole
// bar.
void checkMenuBar(const QMenuBar *bar, const QWidget *root, QList<ClippedText> &out)
{
    const auto *extension = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    if (!extension || !extension->isVisibleTo(bar))
        return;
    QStringList hidden;
    int needed = 0;
    for (QAction *action : bar->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        const QRect at = bar->actionGeometry(action);
        needed = std::max(needed, at.right() + 1);
        // An entry with an empty rectangle got no place in the bar, and one that reaches the
        // button's left edge is covered. With the button at x 300, an entry ending at 299 is still
        // shown and one ending at 300 is not.
        if (at.isEmpty() || at.right() >= extension->x())
            hidden.append(withoutMnemonic(action->text()));
    }
    if (!hidden.isEmpty())
        out.append({widgetName(bar, root) + " (behind \u00bb)", hidden.join(QStringLiteral(", ")), needed,
                    extension->x(), false});
}

void checkOne(const QWidget *widget, const QWidget *root, QList<ClippedText> &out)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        checkLabel(label, root, out);
    else if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        checkButton(button, root, out);
    else if (auto *combo = qobject_cast<const QComboBox *>(widget))
        checkCombo(combo, root, out);
    else if (auto *bar = qobject_cast<const QMenuBar *>(widget))
        checkMenuBar(bar, root, out);
}

// Visits a widget before its children. Visibility is asked relative to the root, so a root that
// was never shown can be checked, while a hidden child is skipped with everything in it. Child
// windows, such as dialogs, are left out and need a call of their own.
void walk(const QWidget *widget, const QWidget *root, QList<ClippedText> &out)
{
    if (widget != root && !widget->isVisibleTo(root))
        return;
    checkOne(widget, root, out);
    for (const QObject *child : widget->children())
        if (auto *w = qobject_cast<const QWidget *>(child); w && !w->isWindow())
            walk(w, root, out);
}

} // namespace

// A null root gives an empty list.
QList<ClippedText> clippedTexts(const QWidget *root)
{
    QList<ClippedText> out;
    if (root)
        walk(root, root, out);
    return out;
}

// Keeps the report short: a table adds at most one record for each column, one for rows that are
// too low and one for a first row that does not fit.
QList<ClippedText> clippedCells(const QWidget *root)
{
    QList<ClippedText> out;
    for (const QTableView *table : shownTables(root)) {
        const QString name = widgetName(table, root);
        // Per column, the widest text that does not fit.
        QHash<int, ClippedText> widest;
        // How many clipped cells a column has besides the one kept in widest.
        QHash<int, int> more;
        int lowestRow = 0, tallestLine = 0;
        QString lowRowText;
        for (const CellText &cell : cellTexts(table)) {
            const int column = cell.index.column();
            if (cell.neededWidth > cell.rect.width()) {
                const QString title = table->model()->headerData(column, Qt::Horizontal).toString();
                ClippedText clipped{QStringLiteral("%1 cell (row %2, column %3 \"%4\")")
                                        .arg(name)
                                        .arg(cell.index.row())
                                        .arg(column)
                                        .arg(title),
                                    cell.text, cell.neededWidth, cell.rect.width(), false};
                if (!widest.contains(column)) {
                    widest.insert(column, clipped);
                } else {
                    // Whichever cell is kept, the other one is counted. The larger shortfall wins,
                    // not the longer text, and the first stays on a tie: shortfalls of 5, 12 and 8
                    // keep the 12 and count 2 more.
                    ++more[column];
                    if (widest[column].needed - widest[column].room < clipped.needed - clipped.room)
                        widest[column] = clipped;
                }
            }
            const int line = QFontMetrics(cell.font).height();
            // Both values start at 0, so the first line higher than its cell is taken. A line of
            // 18 in a cell of 15 lacks 3; a later one of 20 in 16 lacks 4 and replaces it.
            if (line > cell.rect.height() && line - cell.rect.height() > tallestLine - lowestRow) {
                lowestRow = cell.rect.height();
                tallestLine = line;
                lowRowText = cell.text;
            }
        }
        // The hash has no fixed order, so the columns are sorted to give the same report on every
        // run.
        QList<int> columns = widest.keys();
        std::sort(columns.begin(), columns.end());
        for (int column : columns) {
            ClippedText c = widest.value(column);
            if (more.value(column) > 0)
                c.widget += QStringLiteral(" and %1 more of its cells").arg(more.value(column));
            out.append(c);
        }
        if (tallestLine > 0)
            out.append({name + QStringLiteral(" rows"), lowRowText, tallestLine, lowestRow, true});
        // A list with rows shows one whole at least.
        const int rows = table->model()->rowCount(table->rootIndex());
        // Cells may all fit their own rectangles while the table is squeezed too low to show them,
        // so the first row's height is compared with the viewport. A disabled table is exempt.
        if (rows > 0 && table->isEnabled()) {
            const int firstRow = table->rowHeight(0);
            const int shown = table->viewport()->height();
            if (firstRow > shown)
                out.append({name + QStringLiteral(" shows none of its %1 rows whole").arg(rows),
                            table->model()->index(0, 0, table->rootIndex()).data().toString(), firstRow, shown, true});
        }
    }
    for (const QHeaderView *header : shownHeaders(root)) {
        const QString name = widgetName(header, root);
        for (const SectionText &section : sectionTexts(header)) {
            const QString where = QStringLiteral("%1 section %2").arg(name).arg(section.logical);
            if (section.neededWidth > section.rect.width())
                out.append({where, section.title, section.neededWidth, section.rect.width(), false});
            // Height is compared with the whole header rather than the section's rectangle; a
            // section can be reported both for this and for its width.
            if (section.neededHeight > header->height())
                out.append({where, section.title, section.neededHeight, header->height(), true});
        }
    }
    return out;
}

// One line for each record, for example: okButton: "Cancel" needs 62 points wide, has 50. An empty
// list gives an empty string.
QString describeClippedTexts(const QList<ClippedText> &clipped)
{
    QStringList lines;
    for (const ClippedText &c : clipped)
        lines.append(QStringLiteral("%1: \"%2\" needs %3 points %4, has %5")
                         .arg(c.widget, c.text)
                         .arg(c.needed)
                         .arg(c.vertical ? QStringLiteral("high") : QStringLiteral("wide"))
                         .arg(c.room));
    return lines.join(QLatin1Char('\n'));
}

} // namespace testsupport
