/*
 * Measures how well texts stand out in a rendered picture of a widget tree and lists those below
 * kReadableContrast. The unreadable functions walk the widgets under root, cut out the part that
 * shows and hand it to a reader that counts pixels by exact colour; captions take just their
 * background that way and their ink from the palette. Widget coordinates serve directly as pixel
 * positions, so rootPicture must show root from its top left corner at one pixel per unit.
 */
#include "support/Contrast.h"

#include "support/ItemCells.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHash>
#include <QSet>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

namespace testsupport {

namespace {

// Undoes the sRGB curve for a channel in 0..1, because the weights of luminance() apply to linear
// light: 0.5 gives (0.555 / 1.055)^2.4, about 0.214.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &colour)
{
    const QColor c = colour.toRgb();
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// Channels apart by more than a third of the range in one of them at least.
bool farApart(QRgb a, QRgb b)
{
    // The three differences are added before the test: greys 16 apart give 48 and still count as
    // near, greys 17 apart give 51 and count as far.
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 48;
}

// How many pixels of each colour the rectangle holds, and the commonest.
QHash<QRgb, int> colourCounts(const QImage &image, const QRect &rect)
{
    // Keys get full alpha, so pixels that differ in alpha alone are counted as one colour.
    QHash<QRgb, int> counts;
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    return counts;
}

// Needs at least one entry, which callers check first. On a tie the colour met first stays, and
// QHash promises no order, so either may come back.
QRgb commonestColour(const QHash<QRgb, int> &counts)
{
    QRgb commonest = counts.constBegin().key();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (it.value() > counts.value(commonest))
            commonest = it.key();
    return commonest;
}

} // namespace

// The order of the colours does not matter. The 0.05 keeps the divisor above zero when the darker
// one is black.
double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TextColours textColoursIn(const QImage &image, const QRect &rect)
{
    const QHash<QRgb, int> counts = colourCounts(image, rect);
    TextColours out;
    if (counts.isEmpty())
        return out;
    const QRgb background = commonestColour(counts);
    out.background = QColor(background);
    int best = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (farApart(it.key(), background) && it.value() > best) {
            best = it.value();
            out.text = QColor(it.key());
        }
    return out;
}

std::string CaptionColours::describe() const
{
    return (text + QStringLiteral(": ") + ink.name() + QStringLiteral(" on ") + background.name()).toStdString();
}

std::optional<CaptionColours> captionColours(const QImage &rootPicture, const QWidget *root, const QWidget *widget)
{
    QRect caption;
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        caption = label->contentsRect();
        text = label->text();
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget);
               button && (qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button))) {
        // The style's contents rectangle lies beside the indicator, so the indicator's own pixels
        // stay out of the count for the background.
        QStyleOptionButton option;
        option.initFrom(button);
        const QStyle::SubElement contents =
            qobject_cast<const QCheckBox *>(button) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
        caption = button->style()->subElementRect(contents, &option, button);
        text = button->text();
    }
    // Other kinds of widget arrive here with both still empty; a label that shows a picture has no
    // text.
    if (text.isEmpty() || caption.isEmpty())
        return std::nullopt;
    CaptionColours out;
    out.text = text;
    // Active is named outright, so an enabled widget is judged by the same colours whether or not
    // its window has the focus.
    out.ink =
        widget->palette().color(widget->isEnabled() ? QPalette::Active : QPalette::Disabled, widget->foregroundRole());
    out.background = textColoursIn(rootPicture, caption.translated(widget->mapTo(root, QPoint()))).background;
    return out;
}

// Looks at the widgets below root, not at root itself, and does not need root to be on the screen.
QStringList unreadableCaptions(const QImage &rootPicture, const QWidget *root)
{
    QStringList out;
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        // (A window of its own among root's children is not in its picture.)
        if (!widget->isVisibleTo(root) || !widget->isEnabled() || widget->window() != root->window())
            continue;
        const auto seen = captionColours(rootPicture, root, widget);
        if (seen && seen->contrast() < kReadableContrast)
            out.append(widget->objectName() + u' ' + QString::fromStdString(seen->describe()));
    }
    return out;
}

namespace {

// Of the colours counted, the one of most contrast on the background among
// those that are more than a few stray pixels.
QColor strongestInk(const QHash<QRgb, int> &counts, const QColor &background)
{
    int total = 0;
    for (int n : counts)
        total += n;
    // The threshold is 2% of the pixels handed in, but at least 2: 400 pixels ask for 8 of one
    // colour, 60 for 2. When no colour reaches it the ink stays invalid.
    const int least = std::max(2, total / 50);
    QColor ink;
    double most = 0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() < least)
            continue;
        const double c = contrastRatio(QColor(it.key()), background);
        if (c > most) {
            most = c;
            ink = QColor(it.key());
        }
    }
    return ink;
}

// The background of a flat rectangle (its commonest colour) and the ink of
// the text on it (the strongest of the colours far from it).
TextColours inkOnFlat(const QImage &image, const QRect &rect)
{
    const QHash<QRgb, int> counts = colourCounts(image, rect);
    TextColours out;
    if (counts.isEmpty())
        return out;
    const QRgb background = commonestColour(counts);
    out.background = QColor(background);
    // Near shades of the background are dropped first, so the threshold in strongestInk is a share
    // of the far pixels and not of the whole rectangle, where a short text could fall below it.
    QHash<QRgb, int> far;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        if (farApart(it.key(), background))
            far.insert(it.key(), it.value());
    out.text = strongestInk(far, out.background);
    return out;
}

} // namespace

// Works in two steps: each row files its text pixels under that row's own background, then one ink
// is chosen and the background that holds most of it is looked up. A row's shade of the gradient
// is thus not taken for text.
TextColours textColoursOnGradient(const QImage &image, const QRect &rect)
{
    TextColours out;
    const QRect inside = rect.intersected(image.rect());
    if (inside.width() < 4 || inside.height() < 1)
        return out;
    // Width 4, the least let through, gives strips of 1 and a middle of 2; width 20 gives 5 and
    // 10; width 100 is capped at 6 and leaves 88.
    const int strip = std::clamp(inside.width() / 4, 1, 6);
    QHash<QRgb, int> text;
    QHash<QRgb, QHash<QRgb, int>> backgroundUnder; // text colour -> row backgrounds
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        QList<QRgb> row;
        for (int x = inside.left(); x < inside.left() + strip; ++x)
            row.append(image.pixel(x, y) | 0xFF000000u);
        for (int x = inside.right() - strip + 1; x <= inside.right(); ++x)
            row.append(image.pixel(x, y) | 0xFF000000u);
        // The strips have to lie clear of the text: a row with an ink pixel in a strip adds none
        // of that ink, since a text pixel must be far from each strip pixel of its row.
        for (int x = inside.left() + strip; x <= inside.right() - strip; ++x) {
            const QRgb p = image.pixel(x, y) | 0xFF000000u;
            if (std::all_of(row.cbegin(), row.cend(), [p](QRgb b) { return farApart(p, b); })) {
                ++text[p];
                ++backgroundUnder[p][row.first()];
            }
        }
    }
    // The glyphs' edges blend the ink into the background: the ink is the
    // colour farthest from it that is not a stray pixel.
    out.text = strongestInk(text, QColor(image.pixel(inside.left(), inside.center().y())));
    // Here the background stays unset too, unlike in inkOnFlat, which gives one even without text.
    if (!out.text.isValid())
        return out;
    // rgb() answers with full alpha, as the keys were stored, so this finds the ink's own entry.
    const QHash<QRgb, int> &under = backgroundUnder[out.text.rgb()];
    int most = 0;
    for (auto it = under.constBegin(); it != under.constEnd(); ++it)
        if (it.value() > most) {
            most = it.value();
            out.background = QColor(it.key());
        }
    return out;
}

namespace {

QString colourLine(const QString &where, const QString &text, const TextColours &seen)
{
    return QStringLiteral("%1 \"%2\": %3 on %4 (%5:1)")
        .arg(where, text, seen.text.name(), seen.background.name())
        .arg(seen.contrast(), 0, 'f', 2);
}

// The part of a widget's rectangle r (in its own coordinates) that shows
// in root, in root's coordinates.
QRect shownPart(const QWidget *widget, const QRect &r, const QWidget *root)
{
    // Clips by the widget and each parent below root: a cell 100 wide of which the viewport shows
    // 60 comes back 60 wide, one scrolled out of it comes back empty.
    QRect out(widget->mapTo(root, r.topLeft()), r.size());
    for (const QWidget *w = widget; w && w != root && !w->isWindow(); w = w->parentWidget())
        out &= QRect(w->mapTo(root, QPoint(0, 0)), w->size());
    return out;
}

} // namespace

QStringList unreadableCells(const QImage &rootPicture, const QWidget *root)
{
    QStringList out;
    for (const QTableView *table : shownTables(root)) {
        if (!table->isEnabled())
            continue;
        const QWidget *viewport = table->viewport();
        // One line per column: the first cell that does not read.
        QSet<int> told;
        // Cells with under half their width showing, or cut in height, are passed over. They do
        // not mark the column as told, so a later row can still be reported for it.
        for (const CellText &cell : cellTexts(table)) {
            const QRect part = shownPart(viewport, cell.rect, root);
            if (told.contains(cell.index.column()) || part.width() < cell.rect.width() / 2
                || part.height() < cell.rect.height())
                continue;
            const TextColours seen = inkOnFlat(rootPicture, part);
            if (seen.text.isValid() && seen.contrast() < kReadableContrast) {
                told.insert(cell.index.column());
                out.append(colourLine(QStringLiteral("%1 cell (row %2, column %3)")
                                          .arg(widgetName(table, root))
                                          .arg(cell.index.row())
                                          .arg(cell.index.column()),
                                      cell.text, seen));
            }
        }
    }
    for (const QHeaderView *header : shownHeaders(root)) {
        if (!header->isEnabled())
            continue;
        for (const SectionText &section : sectionTexts(header)) {
            // The rows of the title's line (the section's frame and its
            // lines above and below the title are not behind it).
            const int band = std::min(section.rect.height() - 4, section.neededHeight);
            // For a section 24 high and a title 15 high the band is 15 and the centre row 11, so
            // rows 4 to 18 are read.
            const QRect line(section.rect.left() + 3, section.rect.center().y() - band / 2, section.rect.width() - 6,
                             band);
            const QRect part = shownPart(header->viewport(), line, root);
            if (part.width() < section.rect.width() / 2)
                continue;
            const TextColours seen = textColoursOnGradient(rootPicture, part);
            if (seen.text.isValid() && seen.contrast() < kReadableContrast)
                out.append(
                    colourLine(QStringLiteral("%1 section %2").arg(widgetName(header, root)).arg(section.logical),
                               section.title, seen));
        }
    }
    return out;
}

QStringList unreadableButtonTexts(const QImage &rootPicture, const QWidget *root)
{
    QStringList out;
    for (const QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (!(qobject_cast<const QPushButton *>(button) || qobject_cast<const QToolButton *>(button))
            || !button->isVisibleTo(root) || !button->isEnabled() || button->text().trimmed().isEmpty()
            || button->window() != root->window())
            continue;
        // Qt draws the text of an icon-only tool button that has no icon, so just those with an
        // icon are passed over.
        if (auto *tool = qobject_cast<const QToolButton *>(button);
            tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            continue;
        // The rows of the text's line, inside the button's frame.
        const int band = std::min(button->height() - 6, QFontMetrics(button->font()).height());
        const QRect line(3, (button->height() - band) / 2, button->width() - 6, band);
        const QRect part = shownPart(button, line, root);
        if (part.width() < line.width() / 2 || part.height() < line.height())
            continue;
        const TextColours seen = textColoursOnGradient(rootPicture, part);
        if (seen.text.isValid() && seen.contrast() < kReadableContrast)
            out.append(colourLine(widgetName(button, root), button->text(), seen));
    }
    return out;
}

} // namespace testsupport
