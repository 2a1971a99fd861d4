#include "chart/raster/ChartKeptDrawing.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <limits>
#include <utility>
#include "chart/raster/RasterBlend.h"
#include "chartmodel/common/RasterFastPaths.h"

namespace {

bool premultiplied32(const QImage &image)
{
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

// Keeps each drawing's pixels as it is drawn over nothing: before the next
// drawing (and at the end) the pixels the last one set within the region
// are taken off the image, which is left transparent again.
class ChartKeptDrawing::Recording : public ChartContext::Recorder
{
public:
    Recording(ChartKeptDrawing &kept, QImage &image, const QRegion &region)
        : m_kept(kept),
          m_image(image),
          m_region(region)
    {
    }
    void drawing(const QRectF &deviceBounds, bool blendsOnce) override
    {
        take();
        m_pending = true;
        // A pixel of antialiasing beside the bounds, and one to spare.
        m_bounds = deviceBounds.toAlignedRect().adjusted(-2, -2, 2, 2);
        if (!blendsOnce)
            m_refused = true;
    }
    void text(ChartContext &context, const Line *line, std::function<void(ChartContext &)> draw) override
    {
        take();
        if (line && keptAsGlyphs(context, *line, draw))
            return;
        m_kept.m_steps.push_back({{}, std::move(draw)});
    }
    void take()
    {
        if (!m_pending)
            return;
        m_pending = false;
        Step step;
        for (const QRect &part : m_region) {
            const QRect r = part.intersected(m_bounds);
            for (int y = r.top(); y <= r.bottom(); ++y) {
                quint32 *row = reinterpret_cast<quint32 *>(m_image.scanLine(y));
                int x = r.left();
                while (x <= r.right()) {
                    if (row[x] == 0) {
                        ++x;
                        continue;
                    }
                    const int from = x;
                    const size_t offset = m_kept.m_pixels.size();
                    while (x <= r.right() && row[x] != 0) {
                        m_kept.m_pixels.push_back(row[x]);
                        row[x] = 0;
                        ++x;
                    }
                    step.runs.push_back({y, from, x - from, offset});
                }
            }
        }
        if (!step.runs.empty())
            m_kept.m_steps.push_back(std::move(step));
    }
    // A line of text kept as its glyphs' pixels, one drawing a glyph (the
    // painter blends each glyph's coverage once, but neighbouring glyphs may
    // share a pixel): kept when the glyphs drawn one by one set what the
    // text sets, over nothing and over a background of every kind of pixel.
    bool keptAsGlyphs(ChartContext &context, const Line &line, const std::function<void(ChartContext &)> &draw)
    {
        QPainter &painter = context.painter();
        QTextLayout layout(line.text, line.font, painter.device());
        layout.beginLayout();
        QTextLine laid = layout.createLine();
        layout.endLayout();
        if (!laid.isValid() || laid.textLength() != line.text.size())
            return false;
        const QPointF origin = line.baseline - QPointF(0, laid.ascent());
        // The glyphs' ink stays within a line's height of the line (the
        // leftovers of a drawing beyond it are found at the end).
        const double h = laid.height();
        const QRect inkBounds =
            QRectF(origin.x() - h, origin.y() - h, laid.naturalTextWidth() + 2 * h, 3 * h).toAlignedRect();
        const size_t firstStep = m_kept.m_steps.size(), firstPixel = m_kept.m_pixels.size();
        const auto forget = [&] {
            m_kept.m_steps.resize(firstStep);
            m_kept.m_pixels.resize(firstPixel);
        };
        keepGlyphsOneByOne(context, line, layout, origin);
        const size_t glyphsEnd = m_kept.m_steps.size();
        const QRect box = boundsOf(firstStep, glyphsEnd);
        const bool same = glyphsSetWhatTextSets(context, draw, box, firstStep, glyphsEnd, inkBounds);
        if (!same || firstStep == glyphsEnd) {
            forget();
            m_pending = true;
            m_bounds = inkBounds;
            take();
            forget();
            return firstStep == glyphsEnd && same;
        }
        return true;
    }
    // Each glyph of the laid-out line drawn as the text draws it (its
    // opacity, antialiasing, font and colour), one step a glyph.
    void keepGlyphsOneByOne(ChartContext &context, const Line &line, const QTextLayout &layout, QPointF origin)
    {
        QPainter &painter = context.painter();
        painter.save();
        painter.setOpacity(line.opacity);
        painter.setRenderHint(QPainter::Antialiasing, context.antialiasingAllowed());
        painter.setRenderHint(QPainter::TextAntialiasing, context.antialiasingAllowed());
        painter.setFont(line.font);
        painter.setPen(line.color);
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < indexes.size(); ++i) {
                QGlyphRun one = run;
                one.setGlyphIndexes({indexes[i]});
                one.setPositions({positions[i]});
                // The glyph's box, a pixel of antialiasing beside it (a pixel
                // missed goes with the next glyph, which the check below finds).
                m_pending = true;
                m_bounds = one.boundingRect().translated(origin).toAlignedRect().adjusted(-2, -2, 2, 2);
                painter.drawGlyphRun(origin, one);
                take();
            }
        }
        painter.restore();
    }
    // Whether the glyphs kept in the steps firstStep .. glyphsEnd, blended
    // in turn, set within the box what the text itself sets, over nothing
    // and over a background of assorted pixels, and the text sets nothing
    // beyond the box within inkBounds. Leaves the box transparent.
    bool glyphsSetWhatTextSets(ChartContext &context, const std::function<void(ChartContext &)> &draw, const QRect &box,
                               size_t firstStep, size_t glyphsEnd, const QRect &inkBounds)
    {
        // The text itself over nothing, then over a background of assorted
        // pixels, against the glyphs blended in turn over the same.
        const auto drawText = [&] {
            context.setRecorder(nullptr);
            draw(context);
            context.setRecorder(this);
        };
        bool same = true;
        for (const bool overNothing : {true, false}) {
            std::vector<quint32> expected;
            quint32 seed = 0x9e3779b9u;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                quint32 *row = reinterpret_cast<quint32 *>(m_image.scanLine(y));
                for (int x = box.left(); x <= box.right(); ++x) {
                    seed = seed * 1664525u + 1013904223u;
                    row[x] = overNothing ? 0 : 0xff000000u | (seed >> 8);
                }
            }
            std::vector<quint32> background;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                const quint32 *row = reinterpret_cast<const quint32 *>(m_image.constScanLine(y));
                background.insert(background.end(), row + box.left(), row + box.right() + 1);
            }
            expected = background;
            for (size_t k = firstStep; k < glyphsEnd; ++k)
                for (const Run &run : m_kept.m_steps[k].runs)
                    for (int i = 0; i < run.length; ++i)
                        rasterblend::blendOver(
                            expected[size_t(run.y - box.top()) * size_t(box.width()) + size_t(run.x + i - box.left())],
                            m_kept.m_pixels[run.offset + size_t(i)]);
            drawText();
            for (int y = box.top(); y <= box.bottom() && same; ++y) {
                const quint32 *row = reinterpret_cast<const quint32 *>(m_image.constScanLine(y));
                same = std::equal(row + box.left(), row + box.right() + 1,
                                  expected.begin() + ptrdiff_t(y - box.top()) * box.width());
            }
            // What the text set beyond the glyphs' box.
            if (same) {
                for (int y = box.top(); y <= box.bottom(); ++y) {
                    quint32 *row = reinterpret_cast<quint32 *>(m_image.scanLine(y));
                    std::fill(row + box.left(), row + box.right() + 1, 0u);
                }
                m_pending = true;
                m_bounds = inkBounds;
                const size_t before = m_kept.m_steps.size();
                take();
                same = m_kept.m_steps.size() == before;
            }
            clearBox(box);
            if (!same)
                break;
        }
        return same;
    }
    QRect boundsOf(size_t first, size_t end) const
    {
        QRect box;
        for (size_t k = first; k < end; ++k)
            for (const Run &run : m_kept.m_steps[k].runs)
                box |= QRect(run.x, run.y, run.length, 1);
        return box;
    }
    void clearBox(const QRect &box)
    {
        for (int y = box.top(); y <= box.bottom(); ++y) {
            quint32 *row = reinterpret_cast<quint32 *>(m_image.scanLine(y));
            std::fill(row + box.left(), row + box.right() + 1, 0u);
        }
    }
    // Whether every drawing kept what it set: nothing is left on the image
    // beside what a drawing told.
    bool refused() const
    {
        if (m_refused)
            return true;
        for (const QRect &r : m_region)
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const quint32 *row = reinterpret_cast<const quint32 *>(m_image.constScanLine(y));
                for (int x = r.left(); x <= r.right(); ++x)
                    if (row[x] != 0)
                        return true;
            }
        return false;
    }

private:
    ChartKeptDrawing &m_kept;
    QImage &m_image;
    const QRegion &m_region;
    bool m_pending = false;
    QRect m_bounds;
    bool m_refused = false;
};

QImage *ChartKeptDrawing::imageOf(const ChartContext &context)
{
    QPaintDevice *device = context.painter().device();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    QImage *image = static_cast<QImage *>(device);
    return premultiplied32(*image) ? image : nullptr;
}

void ChartKeptDrawing::clear()
{
    m_key.clear();
    m_region = QRegion();
    m_kept = false;
    m_steps.clear();
    m_pixels.clear();
    m_inOrder.clear();
    m_inOrderPixels.clear();
    m_inOrderStride = -1;
    m_hasTexts = false;
}

bool ChartKeptDrawing::record(const ChartContext &context, const QByteArray &key, const QRegion &region,
                              const std::function<void(ChartContext &)> &draw)
{
    clear();
    m_key = key;
    m_region = region;
    if (!rasterfastpaths::enabled())
        return false;
    const QPainter &like = context.painter();
    const QImage *target = imageOf(context);
    const QRect bounds = region.boundingRect();
    if (!target || !like.deviceTransform().isIdentity() || !like.hasClipping() || region.isEmpty()
        || !target->rect().contains(bounds))
        return false;
    // The drawing as the context would draw it: the device's size and
    // resolution, the painter's settings and clip, the region drawn.
    QImage image(target->size(), QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(target->dotsPerMeterX());
    image.setDotsPerMeterY(target->dotsPerMeterY());
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHints(like.renderHints());
    painter.setFont(like.font());
    painter.setLayoutDirection(like.layoutDirection());
    painter.setClipRegion(like.clipRegion());
    ChartContext recording(painter, context.paneHeight());
    recording.setAntialiasingAllowed(context.antialiasingAllowed());
    recording.setDrawnRegion(region);
    Recording recorder(*this, image, region);
    recording.setRecorder(&recorder);
    draw(recording);
    recorder.take();
    painter.end();
    if (recorder.refused()) {
        m_steps.clear();
        m_pixels.clear();
        return false;
    }
    m_hasTexts = std::any_of(m_steps.begin(), m_steps.end(), [](const Step &step) { return bool(step.text); });
    m_kept = true;
    return true;
}

bool ChartKeptDrawing::drawOver(ChartContext &context, const QByteArray &key, const QRegion &region) const
{
    // Only over the region it was kept under: a drawing under another
    // region may leave out other parts of itself (dashes, subpaths), which
    // can move the antialiased pixels of a wide stroke's outline.
    if (!m_kept || key != m_key || region != m_region)
        return false;
    QImage *target = imageOf(context);
    if (!target || !context.painter().deviceTransform().isIdentity()
        || !target->rect().contains(m_region.boundingRect()))
        return false;
    uchar *bits = target->bits();
    const qsizetype perLine = target->bytesPerLine();
    if (!m_hasTexts && perLine % 4 == 0
        && qint64(perLine / 4) * target->height() <= qint64(std::numeric_limits<quint32>::max())) {
        const qsizetype stride = perLine / 4;
        if (m_inOrderStride != stride) {
            struct Pixel
            {
                quint32 at, value;
            };
            std::vector<Pixel> pixels;
            pixels.reserve(m_pixels.size());
            for (const Step &step : m_steps)
                for (const Run &run : step.runs)
                    for (int i = 0; i < run.length; ++i)
                        pixels.push_back(
                            {quint32(qsizetype(run.y) * stride + run.x + i), m_pixels[run.offset + size_t(i)]});
            std::stable_sort(pixels.begin(), pixels.end(), [](const Pixel &a, const Pixel &b) { return a.at < b.at; });
            // The n-th drawing over a pixel goes in layer n (the drawings'
            // order kept for each pixel; pixels apart in any order).
            std::vector<std::pair<size_t, size_t>> layered; // (layer, index into pixels)
            layered.reserve(pixels.size());
            for (size_t k = 0; k < pixels.size(); ++k) {
                const size_t layer = k > 0 && pixels[k].at == pixels[k - 1].at ? layered.back().first + 1 : 0;
                layered.push_back({layer, k});
            }
            std::stable_sort(layered.begin(), layered.end(),
                             [](const auto &a, const auto &b) { return a.first < b.first; });
            m_inOrder.clear();
            m_inOrderPixels.clear();
            m_layerEnds.clear();
            for (size_t k = 0; k < layered.size(); ++k) {
                if (k > 0 && layered[k].first != layered[k - 1].first)
                    m_layerEnds.push_back(k);
                m_inOrder.push_back(pixels[layered[k].second].at);
                m_inOrderPixels.push_back(pixels[layered[k].second].value);
            }
            m_layerEnds.push_back(layered.size());
            m_inOrderStride = stride;
        }
        quint32 *pixels = reinterpret_cast<quint32 *>(bits);
        const quint32 *at = m_inOrder.data(), *values = m_inOrderPixels.data();
        size_t k = 0;
        for (const size_t end : m_layerEnds) {
#if defined(__SSE2__)
            // Four pixels at a time: no pixel comes twice in a layer.
            for (; k + 4 <= end; k += 4) {
                const quint32 *a = at + k;
                const __m128i under =
                    _mm_set_epi32(int(pixels[a[3]]), int(pixels[a[2]]), int(pixels[a[1]]), int(pixels[a[0]]));
                const __m128i out =
                    rasterblend::blendOver4(under, _mm_loadu_si128(reinterpret_cast<const __m128i *>(values + k)));
                pixels[a[0]] = quint32(_mm_cvtsi128_si32(out));
                pixels[a[1]] = quint32(_mm_cvtsi128_si32(_mm_srli_si128(out, 4)));
                pixels[a[2]] = quint32(_mm_cvtsi128_si32(_mm_srli_si128(out, 8)));
                pixels[a[3]] = quint32(_mm_cvtsi128_si32(_mm_srli_si128(out, 12)));
            }
#endif
            for (; k < end; ++k)
                rasterblend::blendOver(pixels[at[k]], values[k]);
        }
        ++m_drawnOver;
        return true;
    }
    for (const Step &step : m_steps) {
        if (step.text) {
            step.text(context);
            continue;
        }
        for (const Run &run : step.runs) {
            quint32 *row = reinterpret_cast<quint32 *>(bits + run.y * perLine) + run.x;
            const quint32 *pixels = m_pixels.data() + run.offset;
            for (int i = 0; i < run.length; ++i)
                rasterblend::blendOver(row[i], pixels[i]);
        }
    }
    ++m_drawnOver;
    return true;
}
