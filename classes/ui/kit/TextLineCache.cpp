#include "ui/kit/TextLineCache.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

QStaticText plainLine(const QString &text)
{
    QStaticText line(text);
    line.setTextFormat(Qt::PlainText);
    return line;
}

} // namespace

const TextLineCache::Line &TextLineCache::lineFor(QPainter &painter, const QString &text, int elideWidth)
{
    if (!m_hasFont || painter.font() != m_font) {
        m_lines.clear();
        m_font = painter.font();
        m_hasFont = true;
    }
    const QPair<QString, int> key(text, elideWidth);
    auto it = m_lines.constFind(key);
    if (it != m_lines.constEnd())
        return *it;
    if (m_lines.size() >= m_capacity)
        m_lines.clear();
    // Laid out once: its width is the layout's; a text too wide is elided
    // and laid out again.
    const QFontMetricsF metrics(m_font, painter.device());
    Line line{plainLine(text), 0, metrics.height()};
    line.text.prepare(QTransform(), m_font);
    line.width = line.text.size().width();
    if (elideWidth >= 0 && line.width > elideWidth) {
        line.text = plainLine(metrics.elidedText(text, Qt::ElideRight, elideWidth));
        line.text.prepare(QTransform(), m_font);
        line.width = line.text.size().width();
    }
    return *m_lines.insert(key, std::move(line));
}

void TextLineCache::draw(QPainter &painter, const QRectF &rect, Qt::Alignment alignment, const QString &text,
                         bool elide)
{
    if (text.isEmpty())
        return;
    const Line &line = lineFor(painter, text, elide ? int(rect.width()) : -1);
    double x = rect.left();
    if (alignment & Qt::AlignRight)
        x = rect.right() - line.width;
    else if (alignment & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - line.width) / 2;
    double y = rect.top();
    if (alignment & Qt::AlignBottom)
        y = rect.bottom() - line.height;
    else if (alignment & Qt::AlignVCenter)
        y = rect.top() + (rect.height() - line.height) / 2;
    painter.drawStaticText(QPointF(x, y), line.text);
}

void TextLineCache::draw(QPainter &painter, const QPointF &topLeft, const QString &text)
{
    if (!text.isEmpty())
        painter.drawStaticText(topLeft, lineFor(painter, text, -1).text);
}

const QStaticText &CachedTextLine::layoutFor(const QString &text, const QFont &font)
{
    if (!m_hasFont || font != m_font) {
        m_layouts.clear();
        m_ready = false;
        m_font = font;
        m_hasFont = true;
        m_lineHeight = QFontMetricsF(font).height();
    }
    auto it = m_layouts.constFind(text);
    if (it != m_layouts.constEnd())
        return *it;
    if (m_layouts.size() >= m_capacity)
        m_layouts.clear();
    QStaticText line = plainLine(text);
    line.prepare(QTransform(), font);
    return *m_layouts.insert(text, std::move(line));
}

CachedTextLine::Extent CachedTextLine::extentOf(const QString &text, const QFont &font,
                                                const QPaintDevice *device) const
{
    if (m_hasFont && font == m_font) {
        const auto it = m_layouts.constFind(text);
        if (it != m_layouts.constEnd())
            return {it->size().width(), m_lineHeight};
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
    if (!m_ready || text != m_source || painter.font() != m_font) {
        m_last = layoutFor(text, painter.font());
        m_source = text;
        m_ready = true;
    }
    painter.drawStaticText(topLeft, m_last);
}
