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
    const QFontMetricsF metrics(m_font, painter.device());
    QString shown = text;
    if (elideWidth >= 0 && metrics.horizontalAdvance(text) > elideWidth)
        shown = metrics.elidedText(text, Qt::ElideRight, elideWidth);
    Line line{plainLine(shown), metrics.horizontalAdvance(shown), metrics.height()};
    line.text.prepare(QTransform(), m_font);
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

CachedTextLine::Extent CachedTextLine::extentOf(const QString &text, const QFont &font, const QPaintDevice *device)
{
    // Laid out in the font as a painter on the device resolves it, so the
    // draw finds the layout as it needs it.
    const QFont onDevice = device ? QFont(font, device) : font;
    const QStaticText &line = layoutFor(text, onDevice);
    return {line.size().width(), m_lineHeight};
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
