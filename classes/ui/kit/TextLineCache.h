#pragma once
// Lines of text drawn on every repaint and changed seldom (prices, pairs'
// names, the cells of a list): each is laid out once and kept until its
// text, its width or the painter's font changes, so a repaint only places
// glyphs that were shaped before. Drawn as QPainter::drawText would draw the
// same single line in the same rectangle (elided to fit its width when
// asked). Plain text, never markup. A text of digits and signs in a font
// whose shaper places them one by one is laid out from the font's glyph
// table (NumericGlyphs) instead of being shaped.
//
// A cache per widget (or per delegate); it forgets everything when the font
// changes and when it has grown past its capacity. It keeps its own copy of
// a text cut from a larger block (platform/KeptText.h). GUI thread.
#include <QFont>
#include <QHash>
#include <QPair>
#include <QRectF>
#include <QStaticText>
#include <QString>
#include <memory>
#include "ui/kit/NumericGlyphs.h"

class QPainter;

// A line laid out once: its glyphs from the font's table, or a static text
// (made when a painter first needs it), and its size.
struct LaidOutLine
{
    QStaticText text;
    NumericGlyphs::Line glyphs;
    bool hasGlyphs = false;
    bool prepared = false;
    // The static text's size.
    double width = 0;
    double height = 0;

    // Lays the text out in `font`, from `table` when it can.
    void layOut(const QString &source, const QFont &font, const NumericGlyphs *table);
    void draw(QPainter &painter, const QPointF &topLeft, const QFont &font);
};

class TextLineCache
{
public:
    explicit TextLineCache(int capacity = 4096)
        : m_capacity(capacity)
    {
    }

    // The text in `rect` with `alignment` (horizontal and vertical parts),
    // elided at the right when `elide` is set and it is wider than `rect`.
    void draw(QPainter &painter, const QRectF &rect, Qt::Alignment alignment, const QString &text, bool elide = false);
    // The text with its top-left corner at `topLeft`, never elided.
    void draw(QPainter &painter, const QPointF &topLeft, const QString &text);

    int size() const { return int(m_lines.size()); }
    void clear() { m_lines.clear(); }

private:
    LaidOutLine &lineFor(QPainter &painter, const QString &text, int elideWidth);

    int m_capacity;
    QFont m_font;
    bool m_hasFont = false;
    double m_lineHeight = 0;
    std::shared_ptr<const NumericGlyphs> m_table;
    QHash<QPair<QString, int>, LaidOutLine> m_lines;
};

// One line that a widget draws at one place (a price button's digits). The
// line drawn last is "the" line; the layouts of the last few texts it showed
// are kept with it (a price moves back and forth over a few values), so a
// text shown before is neither shaped nor laid out again. All of them go
// when the font changes.
class CachedTextLine
{
public:
    explicit CachedTextLine(int capacity = 64)
        : m_capacity(capacity)
    {
    }

    void draw(QPainter &painter, const QPointF &topLeft, const QString &text);
    // Whether the line drawn last is this text in this font, and its size.
    bool holds(const QString &text, const QFont &font) const { return m_ready && text == m_source && font == m_font; }
    QSizeF size() const { return m_ready ? QSizeF(m_last.width, m_last.height) : QSizeF(); }

    // The advance of a text in a font on a device (as drawn there), and the
    // font's line height: from a kept layout when the text was drawn before
    // in that font, else measured.
    struct Extent
    {
        double width = 0;
        double height = 0;
    };
    Extent extentOf(const QString &text, const QFont &font, const QPaintDevice *device) const;

    // Layouts kept (tests).
    int keptCount() const { return int(m_layouts.size()); }

private:
    const LaidOutLine &layoutFor(const QString &text, QPainter &painter);

    int m_capacity;
    LaidOutLine m_last;
    QString m_source;
    bool m_ready = false;
    // The font every kept layout is made in, and its line height.
    QFont m_font;
    bool m_hasFont = false;
    double m_lineHeight = 0;
    std::shared_ptr<const NumericGlyphs> m_table;
    QHash<QString, LaidOutLine> m_layouts;
};
