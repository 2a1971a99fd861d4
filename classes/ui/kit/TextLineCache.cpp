#include "ui/kit/TextLineCache.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>
#include <optional>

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

size_t qHash(const TextCellImages::Key &key, size_t seed) noexcept
{
    return qHashMulti(seed, key.text, key.size.width(), key.size.height(), key.textRect.x(), key.textRect.y(),
                      key.textRect.width(), key.textRect.height(), key.alignment, key.background, key.textColor);
}

namespace {

bool whole(qreal v)
{
    return v == std::floor(v);
}

} // namespace

void TextCellImages::setKeepsImages(bool on)
{
    m_keeps = on;
    m_newer.clear();
    m_older.clear();
}

void TextCellImages::drawDirectly(QPainter &painter, const QRect &cell, const QColor &background,
                                  const QColor &textColor, const QRect &textRect, Qt::Alignment alignment,
                                  const QString &text)
{
    painter.fillRect(cell, background);
    painter.setPen(textColor);
    m_lines.draw(painter, textRect, alignment, text, true);
}

void TextCellImages::draw(QPainter &painter, const QRect &cell, const QColor &background, const QColor &textColor,
                          const QRect &textRect, Qt::Alignment alignment, const QString &text)
{
    // A copy is the same pixels only where the cell lands on whole device
    // pixels of an image, drawn over as the cell itself would be.
    const QPaintEngine *engine = painter.paintEngine();
    const QTransform device = painter.deviceTransform();
    const qreal scale = device.m11();
    const QPointF origin = device.map(QPointF(cell.topLeft()));
    const bool copyable = m_keeps && m_capacity > 0 && engine && engine->type() == QPaintEngine::Raster
        && engine->paintDevice() && engine->paintDevice()->devType() == QInternal::Image
        && device.type() <= QTransform::TxScale && scale > 0 && device.m22() == scale && whole(origin.x())
        && whole(origin.y()) && whole(cell.width() * scale) && whole(cell.height() * scale) && painter.opacity() == 1.0
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver && background.alpha() == 255
        && !cell.isEmpty();
    if (!copyable) {
        drawDirectly(painter, cell, background, textColor, textRect, alignment, text);
        return;
    }
    const Kept &kept = keptFor(painter,
                               Key{text, cell.size(), textRect.translated(-cell.topLeft()), int(alignment),
                                   background.rgba64(), textColor.rgba64()},
                               scale, background, textColor);
    // Within the cell alone: where the cell lies in one rectangle of what is
    // being painted, the copy is a copy of rows of pixels.
    painter.setClipRect(cell, Qt::IntersectClip);
    painter.fillRect(cell, background);
    if (!kept.ink.isNull())
        painter.drawImage(QPointF(cell.topLeft() + kept.at), kept.ink);
}

const TextCellImages::Kept &TextCellImages::keptFor(QPainter &painter, const Key &key, qreal scale,
                                                    const QColor &background, const QColor &textColor)
{
    const QPaintDevice *device = painter.device();
    const auto *surface = static_cast<const QImage *>(painter.paintEngine()->paintDevice());
    const Target target{surface->format(),     scale,          device->logicalDpiX(),
                        device->logicalDpiY(), painter.font(), int(painter.renderHints())};
    if (!(target == m_target)) {
        m_newer.clear();
        m_older.clear();
        m_scratch = QImage();
        m_target = target;
    }
    if (auto it = m_newer.constFind(key); it != m_newer.constEnd())
        return *it;
    // A cell of the older generation moves to the newer; a full newer one
    // becomes the older, and what the older held goes.
    std::optional<Kept> older;
    if (auto it = m_older.find(key); it != m_older.end()) {
        older = std::move(*it);
        m_older.erase(it);
    }
    if (m_newer.size() >= std::max(1, m_capacity / 2)) {
        m_older = std::move(m_newer);
        m_newer = {};
    }
    if (older)
        return *m_newer.insert(key, std::move(*older));

    const QSize pixels(qRound(key.size.width() * scale), qRound(key.size.height() * scale));
    if (m_scratch.width() < pixels.width() || m_scratch.height() < pixels.height()) {
        m_scratch = QImage(pixels.expandedTo(m_scratch.size()), target.format);
        m_scratch.setDotsPerMeterX(qRound(target.dpiX / 0.0254));
        m_scratch.setDotsPerMeterY(qRound(target.dpiY / 0.0254));
    }
    m_scratch.setDevicePixelRatio(scale);
    QPainter p(&m_scratch);
    p.setRenderHints(painter.renderHints());
    p.setFont(painter.font());
    p.fillRect(QRect(QPoint(0, 0), key.size), background);
    const bool plainPixels = m_scratch.depth() == 32 && scale == std::floor(scale);
    const quint32 plain = plainPixels ? reinterpret_cast<const quint32 *>(m_scratch.constScanLine(0))[0] : 0;
    p.setPen(textColor);
    m_lines.draw(p, key.textRect, Qt::Alignment(key.alignment), key.text, true);
    p.end();
    if (!plainPixels) {
        QImage ink = m_scratch.copy(QRect(QPoint(0, 0), pixels));
        ink.setDevicePixelRatio(scale);
        return *m_newer.insert(key, Kept{std::move(ink), QPoint(0, 0)});
    }
    // Only the pixels the text changed are kept (the rest is the fill),
    // in whole points.
    QRect changed;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(m_scratch.constScanLine(y));
        int first = 0;
        while (first < pixels.width() && line[first] == plain)
            ++first;
        if (first == pixels.width())
            continue;
        int last = pixels.width() - 1;
        while (line[last] == plain)
            --last;
        changed |= QRect(first, y, last - first + 1, 1);
    }
    if (changed.isEmpty())
        return *m_newer.insert(key, Kept{});
    const int step = int(scale);
    const QRect points(QPoint(changed.left() / step, changed.top() / step),
                       QPoint(changed.right() / step, changed.bottom() / step));
    QImage ink = m_scratch.copy(QRect(points.topLeft() * step, points.size() * step));
    ink.setDevicePixelRatio(scale);
    return *m_newer.insert(key, Kept{std::move(ink), points.topLeft()});
}
