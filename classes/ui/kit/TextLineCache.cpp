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

void CachedTextLine::draw(QPainter &painter, const QPointF &topLeft, const QString &text)
{
    if (text.isEmpty())
        return;
    if (!m_ready || text != m_source || painter.font() != m_font) {
        m_source = text;
        m_font = painter.font();
        m_text = plainLine(text);
        m_text.prepare(QTransform(), m_font);
        m_ready = true;
    }
    painter.drawStaticText(topLeft, m_text);
}
