#pragma once
// Lines of text drawn on every repaint and changed seldom (prices, pairs'
// names, the cells of a list): each is laid out once and kept until its
// text, its width or the painter's font changes, so a repaint only places
// glyphs that were shaped before. Drawn as QPainter::drawText would draw the
// same single line in the same rectangle (elided to fit its width when
// asked). Plain text, never markup.
//
// A cache per widget (or per delegate); it forgets everything when the font
// changes and when it has grown past its capacity. GUI thread.
#include <QFont>
#include <QHash>
#include <QPair>
#include <QRectF>
#include <QStaticText>
#include <QString>

class QPainter;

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
    struct Line
    {
        QStaticText text;
        double width = 0;
        double height = 0;
    };
    const Line &lineFor(QPainter &painter, const QString &text, int elideWidth);

    int m_capacity;
    QFont m_font;
    bool m_hasFont = false;
    QHash<QPair<QString, int>, Line> m_lines;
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
    QSizeF size() const { return m_ready ? m_last.size() : QSizeF(); }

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
    const QStaticText &layoutFor(const QString &text, const QFont &font);

    int m_capacity;
    QStaticText m_last;
    QString m_source;
    bool m_ready = false;
    // The font every kept layout is made in, and its line height.
    QFont m_font;
    bool m_hasFont = false;
    double m_lineHeight = 0;
    QHash<QString, QStaticText> m_layouts;
};
