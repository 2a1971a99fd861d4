#include "ui/kit/NumericGlyphs.h"

#include <QFontMetricsF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <climits>
#include <cmath>

namespace {

int toFixed(double value)
{
    return int(std::lround(value * 64));
}

double toReal(int fixed)
{
    return fixed / 64.0;
}

// A text laid out by the shaper as a static text lays out its line.
struct Shaped
{
    QList<QGlyphRun> runs;
    QRectF box;
};

Shaped shape(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLeadingIncluded(true);
    // As a static text of no set width: the longest line there is.
    line.setLineWidth(INT_MAX / 256);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    return {layout.glyphRuns(), layout.boundingRect()};
}

// Whether the raster engine draws a font's glyphs from their outlines: past
// the size of the glyph images it keeps (in pixels, as an untransformed
// painter draws them).
bool drawnFromOutlines(const QRawFont &font)
{
    static const int largestImage = [] {
        const int set = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        return set > 0 ? set : 64;
    }();
    return font.pixelSize() > largestImage;
}

} // namespace

int NumericGlyphs::slotOf(QChar ch)
{
    static const std::array<qint8, 128> slotOfCode = [] {
        std::array<qint8, 128> s;
        s.fill(-1);
        for (qsizetype i = 0; i < kCharacters.size(); ++i)
            s[kCharacters[i].unicode()] = qint8(i);
        return s;
    }();
    return ch.unicode() < 128 ? slotOfCode[ch.unicode()] : -1;
}

bool NumericGlyphs::covers(QStringView text)
{
    for (const QChar ch : text)
        if (slotOf(ch) < 0)
            return false;
    return true;
}

std::shared_ptr<const NumericGlyphs> NumericGlyphs::forFont(const QFont &font, const QPaintDevice *device)
{
    const QFont resolved = device ? QFont(font, device) : font;
    const int dpi = device ? device->logicalDpiY() : 0;
    // A font's description (its families, size, weight, style, hinting,
    // kerning, spacing and decorations) and its resolution decide its glyphs
    // and their places. A few fonts a process.
    struct Entry
    {
        QFont font;
        int dpi;
        std::shared_ptr<const NumericGlyphs> table;
    };
    // The rate panel's fonts follow its size, so the tables of sizes not
    // used for a while go (a cache holding one keeps it).
    static QList<Entry> tables;
    for (qsizetype i = tables.size() - 1; i >= 0; --i) {
        if (tables[i].dpi == dpi && tables[i].font == resolved) {
            if (i != tables.size() - 1)
                tables.move(i, tables.size() - 1);
            return tables.constLast().table;
        }
    }
    if (tables.size() >= kKeptTables)
        tables.removeFirst();
    tables.append(Entry{resolved, dpi, build(resolved)});
    return tables.constLast().table;
}

std::shared_ptr<const NumericGlyphs> NumericGlyphs::build(const QFont &font)
{
    if (font.underline() || font.overline() || font.strikeOut())
        return nullptr;
    auto table = std::make_shared<NumericGlyphs>();
    // Each character doubled gives its glyph and its advance.
    for (int i = 0; i < kCount; ++i) {
        const QChar ch = kCharacters[i];
        const Shaped twice = shape(QString(2, ch), font);
        if (twice.runs.size() != 1)
            return nullptr;
        const QGlyphRun &run = twice.runs.first();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        if (glyphs.size() != 2 || places.size() != 2 || glyphs[0] != glyphs[1] || places[0].x() != 0)
            return nullptr;
        if (i == 0) {
            table->m_rawFont = run.rawFont();
            table->m_baseline = toFixed(places[0].y());
            table->m_lineHeight = twice.box.height();
        } else if (run.rawFont() != table->m_rawFont || toFixed(places[0].y()) != table->m_baseline) {
            return nullptr;
        }
        table->m_glyphs[i] = glyphs[0];
        table->m_advances[i] = toFixed(places[1].x());
        // A line's width takes in how far its last glyph reaches past its
        // advance.
        const QRectF box = QFontMetricsF(font).tightBoundingRect(QString(ch));
        if (!box.isEmpty())
            table->m_boxes[i] = QRect(QPoint(toFixed(box.left()), toFixed(box.top())),
                                      QPoint(toFixed(box.right()), toFixed(box.bottom())));
        table->m_lastOverhang[i] = toFixed(shape(QString(ch), font).box.width()) - table->m_advances[i];
    }
    // Every pair as the table places it, in one line holding each pair
    // ("000102..."): the same glyphs from the same font at the same places.
    QString pairs;
    pairs.reserve(2 * kCount * kCount);
    for (const QChar a : kCharacters)
        for (const QChar b : kCharacters)
            pairs.append(a).append(b);
    QList<quint32> glyphs;
    QList<QPointF> places;
    for (const QGlyphRun &run : shape(pairs, font).runs) {
        if (run.rawFont() != table->m_rawFont)
            return nullptr;
        glyphs.append(run.glyphIndexes());
        places.append(run.positions());
    }
    if (glyphs.size() != pairs.size() || places.size() != pairs.size())
        return nullptr;
    int x = 0;
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        const int slot = slotOf(pairs[i]);
        if (glyphs[i] != table->m_glyphs[slot] || toFixed(places[i].x()) != x
            || toFixed(places[i].y()) != table->m_baseline)
            return nullptr;
        x += table->m_advances[slot];
    }
    // A line's size: its advances and its last glyph's overhang.
    for (const QChar ch : kCharacters) {
        for (const QString &text : {QString(2, ch), QString(kCharacters[0]) + ch}) {
            Line line;
            if (table->layOut(text, line) && line.size != shape(text, font).box.size())
                return nullptr;
        }
    }
    // The outlines as the face gives them now, kept for every drawing.
    if (drawnFromOutlines(table->m_rawFont) && !(font.styleStrategy() & QFont::NoAntialias)) {
        table->m_outlined = true;
        for (int i = 0; i < kCount; ++i)
            table->m_outlines[i] = table->m_rawFont.pathForGlyph(table->m_glyphs[i]);
    }
    return table;
}

QList<double> NumericGlyphs::prefixAdvances(QStringView text) const
{
    QList<double> advances;
    advances.reserve(text.size() + 1);
    int x = 0;
    advances.append(0);
    for (const QChar ch : text) {
        x += m_advances[slotOf(ch)];
        advances.append(toReal(x));
    }
    return advances;
}

double NumericGlyphs::advance(QStringView text) const
{
    int x = 0;
    for (const QChar ch : text)
        x += m_advances[slotOf(ch)];
    return toReal(x);
}

QRectF NumericGlyphs::glyphBounds(QStringView text) const
{
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN, x = 0;
    for (const QChar ch : text) {
        const int slot = slotOf(ch);
        const QRect &box = m_boxes[slot];
        if (!box.isNull()) {
            left = std::min(left, (x & ~63) + box.left());
            right = std::max(right, ((x + 63) & ~63) + box.right());
            top = std::min(top, box.top());
            bottom = std::max(bottom, box.bottom());
        }
        x += m_advances[slot];
    }
    if (left > right)
        return QRectF();
    return QRectF(QPointF(toReal(left), toReal(top)), QPointF(toReal(right), toReal(bottom)));
}

bool NumericGlyphs::layOut(QStringView text, Line &line) const
{
    if (text.isEmpty() || text.back() == QLatin1Char(' '))
        return false;
    QList<quint32> glyphs;
    QList<QPointF> places;
    glyphs.reserve(text.size());
    places.reserve(text.size());
    const double baseline = toReal(m_baseline);
    line.outlined = m_outlined;
    line.outline = QPainterPath();
    // As the engine fills a text's outlines.
    line.outline.setFillRule(Qt::WindingFill);
    int x = 0;
    for (const QChar ch : text) {
        const int slot = slotOf(ch);
        glyphs.append(m_glyphs[slot]);
        places.append(QPointF(toReal(x), baseline));
        if (m_outlined)
            line.outline.addPath(m_outlines[slot].translated(places.constLast()));
        x += m_advances[slot];
    }
    line.glyphs = QGlyphRun();
    line.glyphs.setRawFont(m_rawFont);
    line.glyphs.setGlyphIndexes(glyphs);
    line.glyphs.setPositions(places);
    line.size = QSizeF(toReal(x + m_lastOverhang[slotOf(text.back())]), m_lineHeight);
    return true;
}

bool NumericGlyphs::paintsLikeStaticText(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster
        && painter.deviceTransform().type() <= QTransform::TxTranslate;
}

void NumericGlyphs::draw(QPainter &painter, const QPointF &topLeft, const Line &line)
{
    if (!line.outlined) {
        painter.drawGlyphRun(topLeft, line.glyphs);
        return;
    }
    // The glyphs where a glyph run puts them (at whole 1/64 pixels: the
    // line's places are), antialiased as the engine antialiases a text
    // drawn from outlines.
    const QPointF at(std::round(topLeft.x() * 64) / 64, std::round(topLeft.y() * 64) / 64);
    const QTransform transform = painter.transform();
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    if (!antialiased && painter.testRenderHint(QPainter::TextAntialiasing))
        painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(at);
    painter.fillPath(line.outline, painter.pen().brush());
    painter.setTransform(transform);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}
