/*
 * Draws single text lines through kept layouts, so that a repaint of unchanged text costs a
 * comparison or a hash lookup. Both caches take the font from the painter, drop their lines when
 * it differs, and fill a miss through LaidOutLine::layOut, which picks table glyphs or static
 * text. TextLineCache hands out references into its hash, good only until the next insertion;
 * CachedTextLine copies the line it shows out of its hash.
 */
#include "ui/kit/TextLineCache.h"

#include <QFontMetricsF>
#include <QPainter>
#include "platform/KeptText.h"

namespace {

QStaticText plainLine(const QString &text)
{
    QStaticText line(text);
    line.setTextFormat(Qt::PlainText);
    return line;
}

} // namespace

void LaidOutLine::layOut(const QString &source, const QFont &font, const NumericGlyphs *table)
{
    // Set in both cases: when the glyphs are used, this text waits unprepared for a painter that
    // cannot take them.
    text = plainLine(source);
    NumericGlyphs::Line line;
    hasGlyphs = table && NumericGlyphs::covers(source) && table->layOut(source, line);
    prepared = !hasGlyphs;
    if (hasGlyphs) {
        width = line.size.width();
        height = line.size.height();
        glyphs = std::move(line);
        return;
    }
    glyphs = NumericGlyphs::Line();
    text.prepare(QTransform(), font);
    width = text.size().width();
    height = text.size().height();
}

void LaidOutLine::draw(QPainter &painter, const QPointF &topLeft, const QFont &font)
{
    if (hasGlyphs && NumericGlyphs::paintsLikeStaticText(painter)) {
        if (painter.pen().style() != Qt::NoPen)
            NumericGlyphs::draw(painter, topLeft, glyphs);
        return;
    }
    // The first painter the glyph path does not suit: the text is shaped now, and later paints of
    // this line skip the step.
    if (!prepared) {
        text.prepare(QTransform(), font);
        prepared = true;
    }
    painter.drawStaticText(topLeft, text);
}

LaidOutLine &TextLineCache::lineFor(QPainter &painter, const QString &text, int elideWidth)
{
    if (!m_hasFont || painter.font() != m_font) {
        m_lines.clear();
        m_font = painter.font();
        m_hasFont = true;
        m_lineHeight = QFontMetricsF(m_font, painter.device()).height();
        m_table = NumericGlyphs::forFont(m_font, painter.device());
    }
    // The width is part of the key, -1 for never elided: one text drawn at limits 80 and 90 has
    // two entries.
    auto it = m_lines.find(QPair<QString, int>(text, elideWidth));
    if (it != m_lines.end())
        return *it;
    // The whole cache goes at once, with no record of use: at a capacity of 4096, the 4097th
    // distinct pair empties it and becomes its only entry.
    if (m_lines.size() >= m_capacity)
        m_lines.clear();
    const QPair<QString, int> key(platform::keptText(text), elideWidth);
    // Laid out once: its width is the layout's; a text too wide is elided
    // and laid out again.
    LaidOutLine line;
    line.layOut(key.first, m_font, m_table.get());
    if (elideWidth >= 0 && line.width > elideWidth) {
        const QFontMetricsF metrics(m_font, painter.device());
        line.layOut(metrics.elidedText(key.first, Qt::ElideRight, elideWidth), m_font, m_table.get());
    }
    return *m_lines.insert(key, std::move(line));
}

void TextLineCache::draw(QPainter &painter, const QRectF &rect, Qt::Alignment alignment, const QString &text,
                         bool elide)
{
    if (text.isEmpty())
        return;
    // Must run before m_lineHeight is read below, since it refreshes that on a font change. The
    // limit drops the fraction: a rect 80.6 wide elides at 80.
    LaidOutLine &line = lineFor(painter, text, elide ? int(rect.width()) : -1);
    double x = rect.left();
    if (alignment & Qt::AlignRight)
        x = rect.right() - line.width;
    else if (alignment & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - line.width) / 2;
    double y = rect.top();
    if (alignment & Qt::AlignBottom)
        y = rect.bottom() - m_lineHeight;
    else if (alignment & Qt::AlignVCenter)
        y = rect.top() + (rect.height() - m_lineHeight) / 2;
    line.draw(painter, QPointF(x, y), m_font);
}

void TextLineCache::draw(QPainter &painter, const QPointF &topLeft, const QString &text)
{
    if (!text.isEmpty())
        lineFor(painter, text, -1).draw(painter, topLeft, m_font);
}

const LaidOutLine &CachedTextLine::layoutFor(const QString &text, QPainter &painter)
{
    const QFont &font = painter.font();
    if (!m_hasFont || font != m_font) {
        m_layouts.clear();
        // The line in m_last was laid out in the old font, so it no longer counts as current.
        m_ready = false;
        m_font = font;
        m_hasFont = true;
        m_lineHeight = QFontMetricsF(font).height();
        m_table = NumericGlyphs::forFont(font, painter.device());
    }
    auto it = m_layouts.constFind(text);
    if (it != m_layouts.constEnd())
        return *it;
    if (m_layouts.size() >= m_capacity)
        m_layouts.clear();
    const QString kept = platform::keptText(text);
    LaidOutLine line;
    line.layOut(kept, font, m_table.get());
    return *m_layouts.insert(kept, std::move(line));
}

CachedTextLine::Extent CachedTextLine::extentOf(const QString &text, const QFont &font,
                                                const QPaintDevice *device) const
{
    if (m_hasFont && font == m_font) {
        const auto it = m_layouts.constFind(text);
        if (it != m_layouts.constEnd())
            return {it->width, m_lineHeight};
    }
    // A text not drawn yet is laid out by the paint that draws it, in the
    // font as the painter resolves it.
    const QFontMetricsF metrics = device ? QFontMetricsF(font, device) : QFontMetricsF(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void CachedTextLine::draw(QPainter &painter, const QPointF &topLeft, const QString &text)
{
    if (text.isEmpty())
        return;
    // A repaint of the same text in the same font skips even the hash lookup. m_last is a copy, so
    // emptying m_layouts at capacity does not touch the line shown.
    if (!m_ready || text != m_source || painter.font() != m_font) {
        m_last = layoutFor(text, painter);
        m_source = platform::keptText(text);
        m_ready = true;
    }
    m_last.draw(painter, topLeft, m_font);
}
