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
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPair>
#include <QRectF>
#include <QRgba64>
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

// Cells of a list redrawn at every tick (a rate list's prices): a filled
// rectangle with one line of text on it. A cell once drawn is kept as an
// image in the format of the device it went to, and a cell of the same text,
// colours, size and font is copied from it instead of having its glyphs
// blended again: the same pixels, since the image is drawn as the cell
// would be, at the same fraction of a pixel. A cell is drawn directly (and
// not kept) where a copy could differ: a painter that is not the raster
// engine's on an image, with a transform other than a scale of whole device
// pixels, an opacity or a composition mode of its own; a background that is
// not opaque. A copied cell shows nothing outside its rectangle: the ink of
// a text taller than its cell is cut at the cell's edges there, as the
// style's own item cells cut it.
//
// The images go when the font or the device's format, scale or resolution
// changes. The kept images are two generations of up to half the capacity
// each: when the newer is full the older goes, and a cell found in the older
// moves to the newer (the cells in use stay while the others are forgotten).
// GUI thread.
class TextCellImages
{
public:
    explicit TextCellImages(int capacity = 8192)
        : m_capacity(capacity)
    {
    }

    // Fills `cell` with `background` and draws `text` in `textRect` with
    // `alignment`, in the painter's font and `textColor`, elided at the
    // right when wider than `textRect`: as QPainter::fillRect and
    // TextLineCache::draw draw them. Sets the painter's pen and may clip it
    // to the cell: draw between save() and restore().
    void draw(QPainter &painter, const QRect &cell, const QColor &background, const QColor &textColor,
              const QRect &textRect, Qt::Alignment alignment, const QString &text);
    // The layouts the cells' texts are drawn from (for a cell drawn directly).
    TextLineCache &lines() { return m_lines; }

    // Images kept (tests).
    int keptCount() const { return int(m_newer.size() + m_older.size()); }
    // Off: every cell is drawn directly (tests compare the two).
    void setKeepsImages(bool on);

private:
    struct Key
    {
        QString text;
        QSize size;
        QRect textRect;
        int alignment = 0;
        quint64 background = 0;
        quint64 textColor = 0;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed) noexcept;
    // What every kept image was drawn for.
    struct Target
    {
        QImage::Format format = QImage::Format_Invalid;
        qreal scale = 0;
        int dpiX = 0;
        int dpiY = 0;
        QFont font;
        int hints = 0;
        bool operator==(const Target &) const = default;
    };
    // What a cell keeps: the pixels its text changed in the filled cell
    // (none for a text that changed none), and where they lie in the cell.
    struct Kept
    {
        QImage ink;
        QPoint at;
    };
    // The kept pixels of a cell, made when it has none yet.
    const Kept &keptFor(QPainter &painter, const Key &key, qreal scale, const QColor &background,
                        const QColor &textColor);
    void drawDirectly(QPainter &painter, const QRect &cell, const QColor &background, const QColor &textColor,
                      const QRect &textRect, Qt::Alignment alignment, const QString &text);

    int m_capacity;
    bool m_keeps = true;
    TextLineCache m_lines;
    Target m_target;
    QHash<Key, Kept> m_newer;
    QHash<Key, Kept> m_older;
    // Where a missing cell is drawn before it is copied out.
    QImage m_scratch;
};
