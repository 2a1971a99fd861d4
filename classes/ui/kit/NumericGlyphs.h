#pragma once
// Texts made of digits and a few signs (prices, changes, pips, times,
// dates, a high or low with its time: "0123456789.,+-:/()" and the space)
// laid out from a table of the font's glyphs instead of a shaping pass: one
// glyph a character, each placed at the sum of the advances before it.
//
// A font gets a table only when its shaper agrees with it: every pair of
// those characters, laid out by the shaper once when the table is made,
// gives the table's glyphs at the table's places from one font (no
// kerning, no ligature, no glyph from a fallback font, no decoration).
// For any other font, and any text with another character, the callers
// keep the shaper. The glyphs are then the shaper's glyphs at its places,
// so they give the same pixels.
//
// Glyphs larger than the raster engine keeps as images (64 pixels, or
// QT_MAX_CACHED_GLYPH_SIZE) are drawn from outlines the engine asks the font
// face for at every drawing, and those move by a hair with the place within
// the pixel at which the face last made a glyph image of any size: the same
// line drawn again after a smaller text of that face gives other pixels. A
// table of such a font keeps its glyphs' outlines, taken once, and its lines
// are filled from them: a line gives the same pixels whatever was drawn
// before (the shaper's, but for that hair).
//
// Tables are shared per font and resolution; the least recently asked for
// go past a few dozen. GUI thread.
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPainterPath>
#include <QRawFont>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QStringView>
#include <array>
#include <memory>

class QPaintDevice;
class QPainter;

class NumericGlyphs
{
public:
    // The characters a table holds.
    static constexpr QStringView kCharacters = u"0123456789.,+-:/() ";

    // The table of `font` as drawn on `device` (its resolution; nothing: the
    // font's own), or null when that font keeps the shaper.
    static std::shared_ptr<const NumericGlyphs> forFont(const QFont &font, const QPaintDevice *device);

    // Whether every character of the text is in the table (an empty text is).
    static bool covers(QStringView text);

    // The advance of each prefix of a covered text: 0, the first
    // character's, ... the whole text's (length + 1 values), as the shaper
    // gives them.
    QList<double> prefixAdvances(QStringView text) const;
    // The advance of a covered text.
    double advance(QStringView text) const;

    // Where a covered text's glyph outlines reach from the start of its
    // baseline, wherever the glyphs are placed within their pixels: each
    // glyph's outline box at the whole pixels on either side of its place.
    // Holds QFontMetricsF::tightBoundingRect of the text (which joins the
    // boxes at places of its own); ink drawn by antialiasing may lie a
    // pixel further out.
    QRectF glyphBounds(QStringView text) const;

    // A covered text laid out as one line whose top-left corner is the
    // origin (the baseline at the line's ascent), as QStaticText lays it out
    // and draws it; its size is the static text's size. A text ending in a
    // space is not laid out (a line's size leaves out its trailing spaces):
    // false. A font drawn from outlines also gives the line's outlines, from
    // the same origin.
    struct Line
    {
        QGlyphRun glyphs;
        QSizeF size;
        bool outlined = false;
        QPainterPath outline;
    };
    bool layOut(QStringView text, Line &line) const;

    // Whether a painter draws a line as QPainter::drawStaticText would: the
    // raster engine and a transformation that moves by whole glyph places
    // only (a translation).
    static bool paintsLikeStaticText(const QPainter &painter);
    // A line with its top-left corner at `topLeft` in the painter's pen, on
    // a painter that paints like a static text: its outlines filled as the
    // raster engine fills a text's (its glyph places are whole 1/64 pixels,
    // antialiased as text), or its glyph run.
    static void draw(QPainter &painter, const QPointF &topLeft, const Line &line);

    NumericGlyphs() = default;

private:
    static int slotOf(QChar ch);
    static std::shared_ptr<const NumericGlyphs> build(const QFont &font);

    static constexpr int kCount = int(kCharacters.size());
    static constexpr int kKeptTables = 48;
    QRawFont m_rawFont;
    std::array<quint32, kCount> m_glyphs{};
    // In 1/64 of a pixel, as the shaper keeps them.
    std::array<int, kCount> m_advances{};
    std::array<int, kCount> m_lastOverhang{};
    // Each glyph's outline box from the start of its baseline, 1/64 pixel.
    std::array<QRect, kCount> m_boxes{};
    // A font too large for the engine's glyph images: each glyph's outline
    // from the start of its baseline.
    bool m_outlined = false;
    std::array<QPainterPath, kCount> m_outlines;
    int m_baseline = 0;
    double m_lineHeight = 0;
};
