#include "chartmodel/common/ChartContext.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>
#include "chartmodel/common/KeptFew.h"
#include "chartmodel/common/RasterFastPaths.h"

namespace {
bool singleSegments(const QPainterPath &path);
bool meetsRegion(const QRegion &region, const QRectF &r);
std::optional<QRect> roundedToPixels(const QRectF &r);
} // namespace

ChartContext::ChartContext(QPainter &painter, double paneHeight)
    : m_painter(painter),
      m_height(paneHeight)
{
}

ChartPainterLookSaver::ChartPainterLookSaver(QPainter &painter, bool penAndFont)
    : m_painter(painter),
      m_opacity(painter.opacity()),
      m_hints(int(painter.renderHints()))
{
    if (penAndFont) {
        m_pen = painter.pen();
        m_font = painter.font();
    }
}

ChartPainterLookSaver::~ChartPainterLookSaver()
{
    if (m_pen)
        m_painter.setPen(*m_pen);
    if (m_font)
        m_painter.setFont(*m_font);
    if (m_painter.opacity() != m_opacity)
        m_painter.setOpacity(m_opacity);
    const QPainter::RenderHints hints(m_hints);
    if (m_painter.renderHints() != hints) {
        m_painter.setRenderHints(~hints, false);
        m_painter.setRenderHints(hints, true);
    }
}

QRectF ChartContext::toDevice(const QRectF &r) const
{
    return QRectF(r.x(), m_height - r.y() - r.height(), r.width(), r.height());
}

QPainterPath ChartContext::toDevice(const QPainterPath &path) const
{
    return QTransform(1, 0, 0, -1, 0, m_height).map(path);
}

void ChartContext::saveGState()
{
    m_saved.append(m_state);
}

void ChartContext::restoreGState()
{
    if (!m_saved.isEmpty())
        m_state = m_saved.takeLast();
}

QPen ChartContext::pen() const
{
    QPen pen(m_state.stroke);
    pen.setWidthF(m_state.lineWidth);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (!m_state.dash.isEmpty()) {
        // Qt counts dash lengths in pen widths; a zero width draws one device
        // pixel wide and counts as 1.
        const double unit = m_state.lineWidth > 0 ? m_state.lineWidth : 1.0;
        QList<qreal> pattern;
        for (double length : m_state.dash)
            pattern.append(length / unit);
        if (pattern.size() % 2 == 1)
            pattern.append(pattern); // an odd list repeats to make on-off pairs
        pen.setDashPattern(pattern);
        pen.setDashOffset(0);
    }
    return pen;
}

void ChartContext::applyToPainter() const
{
    m_painter.setOpacity(qBound(0.0, m_state.alpha, 1.0));
    m_painter.setRenderHint(QPainter::Antialiasing, shouldAntialias());
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, shouldAntialias());
}

void ChartContext::strokeLine(const QPointF &a, const QPointF &b)
{
    QPainterPath path(a);
    path.lineTo(b);
    strokePath(path);
}

bool ChartContext::shiftsByWholePixels(const QPainter &painter)
{
    const QTransform t = painter.deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

bool ChartContext::strokesAsHairlines() const
{
    return m_state.dash.isEmpty() && m_state.lineWidth >= 0 && m_state.lineWidth <= 1
        && m_painter.deviceTransform().type() <= QTransform::TxTranslate;
}

bool ChartContext::fillThinStraightLines(const QPainterPath &path)
{
    // Only where the painter would take its one-pixel path: no antialiasing,
    // a solid opaque pen exactly one unit wide, no scaling of the device.
    if (shouldAntialias() || !m_state.dash.isEmpty() || m_state.lineWidth != 1.0 || m_state.stroke.alpha() != 255
        || !(m_state.alpha >= 1.0) || m_painter.opacity() < 1.0
        || m_painter.compositionMode() != QPainter::CompositionMode_SourceOver || !shiftsByWholePixels(m_painter))
        return false;
    const int count = path.elementCount();
    if (count == 0 || count % 2 != 0)
        return false;
    for (int i = 0; i < count; i += 2) {
        const QPainterPath::Element a = path.elementAt(i), b = path.elementAt(i + 1);
        if (!a.isMoveTo() || !b.isLineTo() || (a.x != b.x && a.y != b.y))
            return false;
    }
    // A horizontal segment sets the pixels of its row (the row holding its
    // y) whose columns start from the x ends rounded, the last one left out;
    // a vertical one likewise. This is what the painter draws, pixel for
    // pixel, at a fraction of its cost.
    const auto along = [](double from, double to) {
        const int first = int(std::floor(std::min(from, to) + 0.5));
        const int end = int(std::floor(std::max(from, to) + 0.5));
        return std::pair{first, end - first};
    };
    for (int i = 0; i < count; i += 2) {
        const QPointF a = toDevice(QPointF(path.elementAt(i).x, path.elementAt(i).y));
        const QPointF b = toDevice(QPointF(path.elementAt(i + 1).x, path.elementAt(i + 1).y));
        if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y())
            || std::max({std::abs(a.x()), std::abs(a.y()), std::abs(b.x()), std::abs(b.y())}) > 1e6)
            return false;
    }
    if (m_touched)
        noteTouched(toDevice(path.boundingRect()).adjusted(-2, -2, 2, 2));
    // Opaque pixels set without antialiasing: what they cover shows nothing.
    noteDrawing(toDevice(path.boundingRect()).adjusted(-2, -2, 2, 2), true);
    for (int i = 0; i < count; i += 2) {
        const QPointF a = toDevice(QPointF(path.elementAt(i).x, path.elementAt(i).y));
        const QPointF b = toDevice(QPointF(path.elementAt(i + 1).x, path.elementAt(i + 1).y));
        if (a.y() == b.y()) {
            const auto [first, length] = along(a.x(), b.x());
            if (length > 0)
                m_painter.fillRect(QRect(first, int(std::floor(a.y())), length, 1), m_state.stroke);
        } else {
            const auto [first, length] = along(a.y(), b.y());
            if (length > 0)
                m_painter.fillRect(QRect(int(std::floor(a.x())), first, 1, length), m_state.stroke);
        }
    }
    return true;
}

void ChartContext::strokePath(const QPainterPath &path)
{
    const QList<double> pattern = dashPairs();
    if (pattern.isEmpty()) {
        if (!fillThinStraightLines(path))
            strokeSolid(path);
        return;
    }
    // Dashes of a thin line that fall wholly outside what the painter can
    // draw on are left out (a long line under a narrow clip has thousands).
    const std::optional<QList<QRectF>> keep = dashKeep();
    QPainterPath dashes;
    for (const QPolygonF &subpath : path.toSubpathPolygons())
        dashes.addPath(dashesOf(subpath, pattern, 0, subpath.size() - 2, keep ? &*keep : nullptr));
    strokeSolid(dashes);
}

void ChartContext::strokePolylineSegments(const QPolygonF &points, qsizetype first, qsizetype last)
{
    first = std::max<qsizetype>(first, 0);
    last = std::min<qsizetype>(last, points.size() - 2);
    if (first > last)
        return;
    const QList<double> pattern = dashPairs();
    if (pattern.isEmpty() && !shouldAntialias()) {
        const QPainterPath path = polylinePath(points, first, last);
        if (!fillThinStraightLines(path))
            strokeSolid(path);
        return;
    }
    if (pattern.isEmpty() && strokeThinPolyline(points, first, last))
        return;
    const std::optional<QList<QRectF>> keep = pattern.isEmpty() ? std::nullopt : dashKeep();
    strokeSolidOnDevice(segmentsOnDevice(points, first, last, pattern, keep ? &*keep : nullptr));
}

bool ChartContext::strokeThinPolyline(const QPolygonF &points, qsizetype first, qsizetype last)
{
    // Only where strokeSolidOnDevice hands the path to the painter as it is:
    // nothing recorded or noted, no clip of several parts to take apart, a
    // pen the raster engine's one-pixel stroker draws.
    const QPaintEngine *engine = m_painter.paintEngine();
    if (m_recorder || m_touched || !(m_state.lineWidth >= 0 && m_state.lineWidth <= 1) || !engine
        || engine->type() != QPaintEngine::Raster || m_painter.deviceTransform().type() > QTransform::TxTranslate
        || (m_hasDrawnRegion && m_drawnRegion.rectCount() > 1))
        return false;
    // The points of the path segmentsOnDevice makes, flipped, a point equal
    // to the one before left out (as QPointF compares them), and their
    // bounds; the room is kept for the next line. Points beyond the path's
    // coordinates, and a single segment (a line straight across or up is
    // cut to the region there), go as a path.
    if (last - first + 2 > 0xffff)
        return false;
    QPolygonF &device = m_devicePoints;
    device.resize(last - first + 2);
    QPointF *out = device.data();
    const QPointF *in = points.constData();
    QPointF previous = in[first];
    double left = previous.x(), right = left, top = m_height - previous.y(), bottom = top;
    qsizetype count = 0;
    for (qsizetype j = first; j <= last + 1; ++j) {
        const QPointF p = in[j];
        if (j > first && p == previous)
            continue;
        previous = p;
        const double x = p.x(), y = m_height - p.y();
        if (!(std::abs(x) <= 1e6 && std::abs(y) <= 1e6))
            return false;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        out[count++] = QPointF(x, y);
    }
    if (count < 3)
        return false;
    // A stroke that meets no part of the region draws nothing there
    // (cutToDrawnRegion leaves out such a path of several segments).
    const double reach = 2 * std::max(1.0, m_state.lineWidth) + 2;
    if (m_hasDrawnRegion
        && !meetsRegion(m_drawnRegion,
                        QRectF(QPointF(left - reach, top - reach), QPointF(right + reach, bottom + reach))))
        return true;
    // The raster engine strokes a polyline's points with a one-pixel pen
    // as it strokes the path of the same lines (each segment in turn, no
    // caps with the chart's flat ones), without making the path first.
    // The painter's pen, opacity and hints put back by hand: a saved state
    // the raster engine copies whole.
    const QPen before = m_painter.pen();
    const double opacity = m_painter.opacity();
    const QPainter::RenderHints hints = m_painter.renderHints();
    applyToPainter();
    QPen solid = pen();
    solid.setStyle(Qt::SolidLine);
    m_painter.setPen(solid);
    m_painter.drawPolyline(device.constData(), int(count));
    m_painter.setPen(before);
    if (m_painter.opacity() != opacity)
        m_painter.setOpacity(opacity);
    if (m_painter.renderHints() != hints) {
        m_painter.setRenderHints(~hints, false);
        m_painter.setRenderHints(hints, true);
    }
    return true;
}

namespace {

// The dashes of ChartContext::dashesOf, each subpath begun by a move and
// carried on by lines on `dashes` (a QPainterPath, or what holds the
// elements one would).
template <class Path>
void walkDashes(const QPolygonF &points, const QList<double> &pattern, qsizetype first, qsizetype last,
                const QList<QRectF> *keep, Path &dashes)
{
    // The walk always starts at the first point, whatever segments are
    // wanted, so that a dash's ends are the same numbers in every call.
    if (pattern.isEmpty() || points.size() < 2)
        return;
    qsizetype index = 0;      // the pattern entry the walk is in (even: on)
    double left = pattern[0]; // what is left of that entry
    last = std::min<qsizetype>(last, points.size() - 2);
    bool open = false; // the path's last subpath ends where the next piece starts
    for (qsizetype k = 0; k <= last; ++k) {
        const QPointF a = points[k], b = points[k + 1];
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        const bool wanted = k >= first;
        QPointF from = a; // where the dash being walked starts in this segment
        const auto piece = [&](const QPointF &to) {
            if (!wanted)
                return;
            const auto meets = [&](const QRectF &r) {
                return std::max(from.x(), to.x()) >= r.left() && std::min(from.x(), to.x()) <= r.right()
                    && std::max(from.y(), to.y()) >= r.top() && std::min(from.y(), to.y()) <= r.bottom();
            };
            if (keep && std::none_of(keep->begin(), keep->end(), meets)) {
                open = false;
                return;
            }
            if (!open)
                dashes.moveTo(from);
            dashes.lineTo(to);
            open = true;
        };
        double at = 0;
        while (length - at > left) {
            at += left;
            const QPointF p = a + (b - a) * (at / length);
            if (index % 2 == 0) {
                piece(p);
                open = false;
            } else {
                from = p;
            }
            index = (index + 1) % pattern.size();
            left = pattern[index];
        }
        left -= length - at;
        if (index % 2 == 0)
            piece(b);
    }
}

} // namespace

QPainterPath ChartContext::dashesOf(const QPolygonF &points, const QList<double> &pattern, qsizetype first,
                                    qsizetype last, const QList<QRectF> *keep)
{
    QPainterPath dashes;
    walkDashes(points, pattern, first, last, keep, dashes);
    return dashes;
}

namespace {

// The elements a QPainterPath made by the same moves and lines holds, in a
// room used again: it starts at a move to (0, 0), a move after a move takes
// its place, a line to the point before it (as QPointF compares them) is
// left out, and points beyond the path's coordinates are passed over.
class PathElements
{
public:
    void clear()
    {
        m_elements.clear();
        m_elements.push_back({0, 0, QPainterPath::MoveToElement});
    }
    void moveTo(const QPointF &p)
    {
        if (!valid(p))
            return;
        if (m_elements.back().type == QPainterPath::MoveToElement)
            m_elements.back() = {p.x(), p.y(), QPainterPath::MoveToElement};
        else
            m_elements.push_back({p.x(), p.y(), QPainterPath::MoveToElement});
    }
    void lineTo(const QPointF &p)
    {
        if (!valid(p) || p == QPointF(m_elements.back().x, m_elements.back().y))
            return;
        m_elements.push_back({p.x(), p.y(), QPainterPath::LineToElement});
    }
    bool isEmpty() const
    {
        return m_elements.empty() || (m_elements.size() == 1 && m_elements.back().type == QPainterPath::MoveToElement);
    }
    int elementCount() const { return int(m_elements.size()); }
    const QPainterPath::Element &elementAt(int i) const { return m_elements[size_t(i)]; }
    QPainterPath path() const
    {
        QPainterPath path;
        for (const QPainterPath::Element &e : m_elements) {
            if (e.isMoveTo())
                path.moveTo(e.x, e.y);
            else
                path.lineTo(e.x, e.y);
        }
        return path;
    }

private:
    static bool valid(const QPointF &p)
    {
        return std::isfinite(p.x()) && std::isfinite(p.y()) && std::abs(p.x()) < 1e128 && std::abs(p.y()) < 1e128;
    }
    std::vector<QPainterPath::Element> m_elements;
};

// Whether a path is single segments, as Qt tells a path of lines: moves
// and lines taking turns, a move first (a move left at the end draws
// nothing).
template <class Path>
bool singleSegmentsOf(const Path &path)
{
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i)
        if (path.elementAt(i).type != (i % 2 == 0 ? QPainterPath::MoveToElement : QPainterPath::LineToElement))
            return false;
    return count >= 2;
}

} // namespace

void ChartContext::strokePolylinesInTurn(const QList<QPolygonF> &lines)
{
    // The raster engine strokes a path of single segments (each a move and
    // a line) with a pen wider than a pixel segment by segment, each as it
    // would stroke it alone, in the path's order: such strokes that follow
    // each other go to it as one path. The others (a dash round a corner,
    // a solid piece of several segments) are outlines filled as a whole,
    // each alone, in their turn.
    const QPaintEngine *engine = m_painter.paintEngine();
    if (!(m_state.lineWidth > 1) || !engine || engine->type() != QPaintEngine::Raster || m_hasDrawnRegion || m_touched
        || m_painter.deviceTransform().type() > QTransform::TxTranslate) {
        for (const QPolygonF &line : lines)
            strokePolylineSegments(line, 0, line.size() - 2);
        return;
    }
    const QList<double> pattern = dashPairs();
    m_painter.save();
    applyToPainter();
    QPen solid = pen();
    solid.setStyle(Qt::SolidLine);
    QPainterPath segments;
    PathElements dashes;
    const auto flush = [&] {
        if (!segments.isEmpty())
            m_painter.strokePath(segments, solid);
        segments = QPainterPath();
    };
    for (const QPolygonF &line : lines) {
        if (line.size() < 2)
            continue;
        if (!pattern.isEmpty()) {
            // Dashes of one segment each are put on the device path at
            // once, flipped as toDevice() flips them. A dash whose ends the
            // path tells equal only there leaves a move alone, which draws
            // what the raster engine draws of a line of no length: nothing.
            dashes.clear();
            walkDashes(line, pattern, 0, line.size() - 2, nullptr, dashes);
            if (dashes.isEmpty())
                continue;
            if (singleSegmentsOf(dashes)) {
                for (int i = 0; i + 1 < dashes.elementCount(); i += 2) {
                    const QPainterPath::Element &a = dashes.elementAt(i), &b = dashes.elementAt(i + 1);
                    segments.moveTo(a.x, m_height - a.y);
                    segments.lineTo(b.x, m_height - b.y);
                }
                continue;
            }
            flush();
            m_painter.strokePath(toDevice(dashes.path()), solid);
            continue;
        }
        const QPainterPath path = segmentsOnDevice(line, 0, line.size() - 2, pattern, nullptr);
        if (path.isEmpty())
            continue;
        if (singleSegmentsOf(path)) {
            segments.addPath(path);
            continue;
        }
        flush();
        m_painter.strokePath(path, solid);
    }
    flush();
    m_painter.restore();
}

QPainterPath ChartContext::polylinePath(const QPolygonF &points, qsizetype first, qsizetype last)
{
    QPainterPath path(points[first]);
    for (qsizetype j = first + 1; j <= last + 1; ++j)
        path.lineTo(points[j]);
    return path;
}

QPainterPath ChartContext::segmentsOnDevice(const QPolygonF &points, qsizetype first, qsizetype last,
                                            const QList<double> &pattern, const QList<QRectF> *keep) const
{
    if (!pattern.isEmpty())
        return toDevice(dashesOf(points, pattern, first, last, keep));
    if (!shouldAntialias())
        return toDevice(polylinePath(points, first, last));
    // The path the stroke of the pane's path would take, made on the
    // device at once: its points flipped as toDevice() flips them, a point
    // equal to the one before left out as QPainterPath::lineTo() leaves it.
    QPolygonF device;
    device.reserve(last - first + 2);
    device.append(toDevice(points[first]));
    QPointF previous = points[first];
    for (qsizetype j = first + 1; j <= last + 1; ++j) {
        if (points[j] == previous)
            continue;
        previous = points[j];
        device.append(toDevice(previous));
    }
    QPainterPath path;
    path.reserve(int(device.size()) + 1);
    path.addPolygon(device);
    return path;
}

std::optional<QList<QRectF>> ChartContext::dashKeep() const
{
    // Only for lines one pixel wide, which the painter draws segment by
    // segment: the outline of a wider stroke is filled as one shape, whose
    // antialiased pixels may change with the dashes it is made of.
    if (m_state.lineWidth > 1 || m_painter.deviceTransform().type() > QTransform::TxTranslate)
        return std::nullopt;
    // What the painter can still draw on (its clip, or its window, and the
    // region the pass draws on), in pane coordinates, with a stroke's reach
    // and a pixel to spare.
    const QRectF drawable = m_painter.hasClipping() ? m_painter.clipBoundingRect() : QRectF(m_painter.window());
    QList<QRectF> keep;
    if (m_hasDrawnRegion) {
        for (const QRect &r : m_drawnRegion) {
            const QRectF part = QRectF(r).intersected(drawable);
            if (!part.isEmpty())
                keep.append(toDevice(part).adjusted(-3, -3, 3, 3));
        }
    } else {
        keep.append(toDevice(drawable).adjusted(-3, -3, 3, 3));
    }
    return keep;
}

QList<double> ChartContext::dashPairs() const
{
    if (m_state.dash.isEmpty())
        return {};
    QList<double> pattern;
    double total = 0;
    for (double length : m_state.dash) {
        const double l = std::isfinite(length) ? std::max(0.0, length) : 0.0;
        pattern.append(l);
        total += l;
    }
    if (pattern.size() % 2 == 1)
        pattern.append(QList<double>(pattern)); // an odd list repeats to make on-off pairs
    // A pattern too short to walk (nothing or a fraction of a pixel)
    // draws solid, as the painter does.
    if (!(total >= 0.05))
        return {};
    return pattern;
}

namespace {

// A wide stroke as the raster engine is given it: the path's elements and
// what of the pen and the painter sets its pixels.
struct KeptStrokeKey
{
    std::vector<double> elements; // type, x and y of each
    quint64 color = 0;
    int spec = 0;
    double width = 0;
    double miterLimit = 0;
    int cap = 0;
    int join = 0;
    int hints = 0;
    double opacity = 1;
    QRect clipBox;
    bool operator==(const KeptStrokeKey &other) const = default;
};

struct KeptStroke
{
    // What the stroke set over nothing, from the device pixel `origin`;
    // null while the stroke came once (a stroke of a new rate's piece is
    // left to the painter).
    QImage pixels;
    QPoint origin;
    int asks = 0;
};

thread_local int keptStrokeDraws = 0;

// The wide strokes asked for last (a few): a live repaint strokes the same
// pieces of a wide line rate after rate, those of the newest bars aside.
KeptStroke &keptStroke(KeptStrokeKey &&key)
{
    thread_local KeptFew<KeptStrokeKey, KeptStroke> kept(24);
    if (KeptStroke *stroke = kept.find(key))
        return *stroke;
    return kept.keep(std::move(key), KeptStroke());
}

} // namespace

bool ChartContext::strokeFromKeptPixels(const QPainterPath &path, const QPen &pen)
{
    // The raster engine fills a wide pen's outline once: each pixel it sets
    // is blended once from what it sets over nothing, which is how the
    // painter blends an image of premultiplied pixels drawn over the device
    // (see ChartKeptDrawing), under the same clip. Taken on an image of
    // that arithmetic's pixels, drawn without transformation.
    const QPaintEngine *engine = m_painter.paintEngine();
    const QPaintDevice *device = m_painter.device();
    if (!rasterfastpaths::enabled() || !(m_state.lineWidth > 1) || !m_hasDrawnRegion || m_recorder || !engine
        || engine->type() != QPaintEngine::Raster || !device || device->devType() != QInternal::Image
        || engine->paintDevice() != device || !engine->systemClip().isEmpty()
        || !m_painter.deviceTransform().isIdentity()
        || m_painter.compositionMode() != QPainter::CompositionMode_SourceOver
        || pen.color().spec() == QColor::ExtendedRgb)
        return false;
    const QImage &image = *static_cast<const QImage *>(device);
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_RGB32)
        return false;
    // The engine rasterises an outline within the bounds of its clip (the
    // device, or the clip's rectangle), and where those bounds cut the
    // outline a pixel's coverage may change by a step: the pixels are drawn
    // under the same bounds. Those of a clip of rectangles are their
    // bounds rounded, which its region shows (see OpaqueImageFill).
    QRect clipBox = image.rect();
    if (m_painter.hasClipping()) {
        const QRect regionBounds = m_painter.clipRegion().boundingRect();
        const std::optional<QRect> rounded = roundedToPixels(m_painter.clipBoundingRect());
        if (!rounded || *rounded != regionBounds)
            return false;
        clipBox &= regionBounds;
    }
    // The pixels are drawn over nothing on an image whose first pixel is
    // the device's pixel at `origin`, the painter shifted by it: a shift
    // of whole pixels the raster engine makes exactly, moving every pixel
    // it sets unchanged, for coordinates from the origin on (each less the
    // origin is a number as exact as itself). A mitred join reaches two
    // widths out, antialiasing a pixel more.
    const double reach = 2 * m_state.lineWidth + 2;
    const QRectF bounds = path.controlPointRect().adjusted(-reach, -reach, reach, reach);
    if (!(bounds.left() >= 0 && bounds.top() >= 0 && bounds.right() <= 1e6 && bounds.bottom() <= 1e6))
        return false;
    const QRect box = bounds.toAlignedRect();
    constexpr qint64 kMostPixels = 64 * 1024;
    if (qint64(box.width()) * box.height() > kMostPixels)
        return false;
    KeptStrokeKey key;
    const int count = path.elementCount();
    key.elements.reserve(size_t(count) * 3);
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element &e = path.elementAt(i);
        key.elements.insert(key.elements.end(), {double(e.type), e.x, e.y});
    }
    key.color = pen.color().rgba64();
    key.spec = int(pen.color().spec());
    key.width = pen.widthF();
    key.miterLimit = pen.miterLimit();
    key.cap = int(pen.capStyle());
    key.join = int(pen.joinStyle());
    key.hints = int(m_painter.renderHints());
    key.opacity = m_painter.opacity();
    key.clipBox = clipBox;
    KeptStroke &kept = keptStroke(std::move(key));
    if (++kept.asks < 2)
        return false;
    if (kept.pixels.isNull()) {
        QImage scratch(box.size(), QImage::Format_ARGB32_Premultiplied);
        scratch.fill(0);
        QPainter on(&scratch);
        const QPainter::RenderHints hints = m_painter.renderHints();
        on.setRenderHints(~hints, false);
        on.setRenderHints(hints, true);
        on.setOpacity(m_painter.opacity());
        on.translate(-box.left(), -box.top());
        on.setClipRect(clipBox);
        on.strokePath(path, pen);
        on.end();
        kept.pixels = std::move(scratch);
        kept.origin = box.topLeft();
    }
    // The kept pixels hold the painter's opacity.
    const double opacity = m_painter.opacity();
    m_painter.setOpacity(1.0);
    m_painter.drawImage(kept.origin, kept.pixels);
    m_painter.setOpacity(opacity);
    ++keptStrokeDraws;
    return true;
}

int ChartContext::strokesFromKeptPixels()
{
    return keptStrokeDraws;
}

void ChartContext::strokeSolid(const QPainterPath &path)
{
    if (path.isEmpty())
        return;
    strokeSolidOnDevice(toDevice(path));
}

void ChartContext::strokeSolidOnDevice(const QPainterPath &path)
{
    if (path.isEmpty())
        return;
    // A mitred join reaches two widths out, antialiasing a pixel more.
    const double reach = 2 * std::max(1.0, m_state.lineWidth) + 2;
    if (m_touched)
        noteTouched(path.boundingRect().adjusted(-reach, -reach, reach, reach));
    const QPainterPath drawn = m_hasDrawnRegion ? cutToDrawnRegion(path, reach) : path;
    if (drawn.isEmpty())
        return;
    // The stroke changes the painter's opacity and hints alone (its pen is
    // handed to it, strokes by parts clip within a state of their own).
    const ChartPainterLookSaver look(m_painter);
    applyToPainter();
    QPen solid = pen();
    solid.setStyle(Qt::SolidLine);
    const bool hairlinesByParts = m_hasDrawnRegion && m_state.lineWidth >= 0 && m_state.lineWidth <= 1
        && m_painter.opacity() >= 1.0 && m_painter.compositionMode() == QPainter::CompositionMode_SourceOver
        && shiftsByWholePixels(m_painter);
    const auto stroke = [&](const QPainterPath &p) {
        if (hairlinesByParts)
            strokeHairlinesByRegionParts(p, solid);
        else
            m_painter.strokePath(p, solid);
    };
    if (!m_recorder) {
        if (!strokeFromKeptPixels(drawn, solid))
            stroke(drawn);
    } else if (!strokeBlendsOnce(drawn) && m_state.lineWidth <= 1
               && m_painter.deviceTransform().type() <= QTransform::TxTranslate && singleSegments(drawn)) {
        // A one-pixel pen draws each single segment as it would alone: one
        // drawing a segment, each of them blending its pixels once.
        for (int i = 0; i + 1 < drawn.elementCount(); i += 2) {
            QPainterPath segment(QPointF(drawn.elementAt(i).x, drawn.elementAt(i).y));
            segment.lineTo(QPointF(drawn.elementAt(i + 1).x, drawn.elementAt(i + 1).y));
            noteDrawing(segment.boundingRect().adjusted(-reach, -reach, reach, reach), strokeBlendsOnce(segment));
            stroke(segment);
        }
    } else {
        noteDrawing(drawn.boundingRect().adjusted(-reach, -reach, reach, reach), strokeBlendsOnce(drawn));
        stroke(drawn);
    }
}

bool ChartContext::strokeBlendsOnce(const QPainterPath &path) const
{
    if (m_painter.deviceTransform().type() > QTransform::TxTranslate)
        return false;
    if (m_state.lineWidth > 1)
        return true;
    if (!shouldAntialias() && m_state.stroke.alpha() == 255 && m_state.alpha >= 1.0)
        return true;
    // One single segment: the one-pixel pen steps along it a pixel of its
    // major axis at a time.
    return path.elementCount() == 2 && path.elementAt(0).isMoveTo() && path.elementAt(1).isLineTo();
}

namespace {

// A path of single segments: move-line pairs.
bool singleSegments(const QPainterPath &path)
{
    const int count = path.elementCount();
    if (count % 2 != 0)
        return false;
    for (int i = 0; i < count; i += 2)
        if (!path.elementAt(i).isMoveTo() || !path.elementAt(i + 1).isLineTo())
            return false;
    return true;
}

bool meetsRegion(const QRegion &region, const QRectF &r)
{
    for (const QRect &part : region)
        if (r.left() <= part.right() + 1 && r.right() >= part.left() && r.top() <= part.bottom() + 1
            && r.bottom() >= part.top())
            return true;
    return false;
}

bool finiteCoordinates(double x0, double y0, double x1, double y1)
{
    return std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1)
        && std::max({std::abs(x0), std::abs(y0), std::abs(x1), std::abs(y1)}) <= 1e6;
}

struct Piece
{
    double from, to;
};
enum class Fate { Keep, Drop, Cut };

// What becomes of the segment a-b of a stroke reaching `reach` beyond it
// under `region`: kept, left out, or (straight across or up) cut into the
// pieces of `pieces`.
Fate fateOf(const QRegion &region, const QPainterPath::Element &a, const QPainterPath::Element &b, double reach,
            std::vector<Piece> &pieces)
{
    const double left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const double top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    if (!finiteCoordinates(left, top, right, bottom))
        return Fate::Keep;
    if (!meetsRegion(region, QRectF(QPointF(left - reach, top - reach), QPointF(right + reach, bottom + reach))))
        return Fate::Drop;
    const bool across = a.y == b.y;
    if (!across && a.x != b.x)
        return Fate::Keep;
    const double lo = across ? left : top, hi = across ? right : bottom;
    if (!(lo < hi))
        return Fate::Keep;
    // A straight segment across (or up) draws the same pixels along its
    // length wherever its ends lie: only the pixels within a stroke's reach
    // of its ends depend on them. Each part of the region beside it takes
    // the piece from a reach before it to a reach after it.
    pieces.clear();
    for (const QRect &part : region) {
        const bool beside = across ? a.y - reach <= part.bottom() + 1 && a.y + reach >= part.top()
                                   : a.x - reach <= part.right() + 1 && a.x + reach >= part.left();
        if (!beside)
            continue;
        const double s = (across ? part.left() : part.top()) - reach;
        const double e = (across ? part.right() : part.bottom()) + 1 + reach;
        if (e > lo && s < hi)
            pieces.push_back({std::max(lo, s), std::min(hi, e)});
    }
    if (pieces.empty())
        return Fate::Drop;
    std::sort(pieces.begin(), pieces.end(), [](const Piece &p, const Piece &q) { return p.from < q.from; });
    size_t merged = 0;
    for (size_t k = 1; k < pieces.size(); ++k) {
        if (pieces[k].from <= pieces[merged].to)
            pieces[merged].to = std::max(pieces[merged].to, pieces[k].to);
        else
            pieces[++merged] = pieces[k];
    }
    pieces.resize(merged + 1);
    if (pieces.size() == 1 && pieces[0].from == lo && pieces[0].to == hi)
        return Fate::Keep;
    return Fate::Cut;
}

} // namespace

QPainterPath ChartContext::cutToDrawnRegion(const QPainterPath &path, double reach) const
{
    // Only while pane x and y stay the painter's axes (a scale at most).
    if (m_painter.deviceTransform().type() > QTransform::TxScale)
        return path;
    // Nothing of a stroke that meets no part of the region shows, nor of
    // one subpath of it (its outline is closed: it adds nothing to the
    // coverage of the pixels beside it either).
    const int count = path.elementCount();
    if (!singleSegments(path)) {
        const QRectF bounds = path.controlPointRect();
        if (finiteCoordinates(bounds.left(), bounds.top(), bounds.right(), bounds.bottom())
            && !meetsRegion(m_drawnRegion, bounds.adjusted(-reach, -reach, reach, reach)))
            return QPainterPath();
        return path;
    }

    // A path of single segments (a line, the dashes of one): each segment
    // kept, left out, or cut into the pieces the region's rows or columns
    // hold. Most strokes within the region keep every segment: those are
    // handed on as they are, not copied.
    std::vector<Piece> pieces;
    bool changes = false;
    for (int i = 0; i < count && !changes; i += 2)
        changes = fateOf(m_drawnRegion, path.elementAt(i), path.elementAt(i + 1), reach, pieces) != Fate::Keep;
    if (!changes)
        return path;
    QPainterPath out;
    for (int i = 0; i < count; i += 2) {
        const QPainterPath::Element a = path.elementAt(i), b = path.elementAt(i + 1);
        const Fate fate = fateOf(m_drawnRegion, a, b, reach, pieces);
        if (fate == Fate::Keep) {
            out.moveTo(a.x, a.y);
            out.lineTo(b.x, b.y);
        } else if (fate == Fate::Cut) {
            // Each piece runs the way the segment ran.
            const bool across = a.y == b.y;
            const bool forward = across ? a.x < b.x : a.y < b.y;
            for (const Piece &piece : pieces) {
                const double first = forward ? piece.from : piece.to, last = forward ? piece.to : piece.from;
                out.moveTo(across ? QPointF(first, a.y) : QPointF(a.x, first));
                out.lineTo(across ? QPointF(last, a.y) : QPointF(a.x, last));
            }
        }
    }
    return out;
}

namespace {

// A path not of single segments stroked under a clip of many rectangles
// (see ChartContext::strokeHairlinesByRegionParts()).
void strokeWithinOnePart(QPainter &painter, const QRegion &region, double lineWidth, const QPainterPath &path,
                         const QPen &pen)
{
    // A path whose pixels all lie within one rectangle of the region (the
    // current rate's box) is stroked under a clip of that rectangle: the same pixels there, and none beside it. The pixels
    // it sets are those of the cells within a pixel of it. So is a
    // path of a pen one pixel wide (a width of 0 or 1: the painter's
    // one-pixel lines) whose cells meet one rectangle of the region
    // alone (the cross line's price tag across the patched columns'
    // edge): such a line's pixels under a clip of one rectangle are
    // its pixels there without the clip, whatever it crosses.
    const QRect cells = path.controlPointRect().adjusted(-1, -1, 1, 1).toAlignedRect();
    const bool onePixel = lineWidth == 0 || lineWidth == 1;
    const QRect *meeting = nullptr;
    int meetings = 0;
    for (const QRect &part : region) {
        if (part.contains(cells)) {
            meeting = &part;
            meetings = 1;
            break;
        }
        if (part.intersects(cells)) {
            meeting = &part;
            ++meetings;
        }
    }
    if (meetings == 0)
        return;
    if (meetings == 1 && (onePixel || meeting->contains(cells))) {
        painter.save();
        painter.setClipRect(*meeting, Qt::IntersectClip);
        painter.strokePath(path, pen);
        painter.restore();
        return;
    }
    painter.strokePath(path, pen);
}

} // namespace

void ChartContext::strokeHairlinesByRegionParts(const QPainterPath &path, const QPen &pen)
{
    // Under a clip of many rectangles (a live repaint's region) the raster
    // engine hands each pixel of a one-pixel line to the clip's spans on its
    // own; under a clip of one rectangle it sets the pixels itself, with the
    // same blend, as it does with no clip at all. A segment straight across
    // or up sets the same pixels along its length wherever its ends lie
    // (those within a reach of its ends aside), so each rectangle of the
    // region beside it takes the piece from a reach before the rectangle to
    // a reach after it, stroked under the clip narrowed to the rectangle:
    // every pixel the segment sets in the region is set once, as the whole
    // segment sets it. The segments are stroked in their order (a one-pixel
    // pen strokes each subpath as it would alone; the pieces of one segment
    // set pixels apart).
    const int count = path.elementCount();
    if (m_drawnRegion.rectCount() < 2) {
        m_painter.strokePath(path, pen);
        return;
    }
    if (!singleSegments(path)) {
        strokeWithinOnePart(m_painter, m_drawnRegion, m_state.lineWidth, path, pen);
        return;
    }
    // The pixels a one-pixel line sets lie within a pixel of it.
    constexpr double near = 2;
    constexpr double endReach = 4;
    QPainterPath run;
    const QRect *runPart = nullptr;
    bool runClipped = false;
    const auto flush = [&] {
        if (run.isEmpty())
            return;
        if (runClipped) {
            m_painter.save();
            m_painter.setClipRect(*runPart, Qt::IntersectClip);
            m_painter.strokePath(run, pen);
            m_painter.restore();
        } else {
            m_painter.strokePath(run, pen);
        }
        run = QPainterPath();
    };
    const auto add = [&](const QRect *part, bool clipped, const QPointF &from, const QPointF &to) {
        if (clipped != runClipped || part != runPart)
            flush();
        runPart = part;
        runClipped = clipped;
        run.moveTo(from);
        run.lineTo(to);
    };
    for (int i = 0; i < count; i += 2) {
        const QPainterPath::Element a = path.elementAt(i), b = path.elementAt(i + 1);
        const bool across = a.y == b.y, up = a.x == b.x;
        if (across == up || !finiteCoordinates(a.x, a.y, b.x, b.y)) {
            add(nullptr, false, QPointF(a.x, a.y), QPointF(b.x, b.y));
            continue;
        }
        const double at = across ? a.y : a.x;
        const double from = across ? a.x : a.y, to = across ? b.x : b.y;
        const double lo = std::min(from, to), hi = std::max(from, to);
        for (const QRect &part : m_drawnRegion) {
            const double sideLo = across ? part.top() : part.left();
            const double sideHi = (across ? part.bottom() : part.right()) + 1;
            const double alongLo = across ? part.left() : part.top();
            const double alongHi = (across ? part.right() : part.bottom()) + 1;
            if (at + near < sideLo || at - near > sideHi || hi + near < alongLo || lo - near > alongHi)
                continue;
            const double s = std::max(lo, alongLo - endReach), e = std::min(hi, alongHi + endReach);
            // Each piece runs the way the segment ran.
            const double first = from < to ? s : e, last = from < to ? e : s;
            add(&part, true, across ? QPointF(first, at) : QPointF(at, first),
                across ? QPointF(last, at) : QPointF(at, last));
        }
    }
    flush();
}

void ChartContext::fillPath(const QPainterPath &path)
{
    noteTouched(toDevice(path.boundingRect()).adjusted(-2, -2, 2, 2));
    noteDrawing(toDevice(path.boundingRect()).adjusted(-2, -2, 2, 2), true);
    const ChartPainterLookSaver look(m_painter);
    applyToPainter();
    m_painter.fillPath(toDevice(path), m_state.fill);
}

void ChartContext::fillRect(const QRectF &rect)
{
    // The painter's own rectangle fill: far cheaper than a path of one
    // rectangle, which the rasteriser treats as any outline.
    noteTouched(toDevice(rect.normalized()).adjusted(-2, -2, 2, 2));
    noteDrawing(toDevice(rect.normalized()).adjusted(-2, -2, 2, 2), true);
    const ChartPainterLookSaver look(m_painter);
    applyToPainter();
    m_painter.fillRect(toDevice(rect.normalized()), m_state.fill);
}

namespace {

// Rectangles of one opaque colour set straight into the scan lines of the
// image a painter draws on, the pixels the raster engine's own fill sets at a
// small part of its cost: it rounds each edge to the nearest pixel boundary
// and, under no clip or a clip of one rectangle, sets the colour into every
// pixel between them within the clip. Taken only where that is what the
// engine does: a 32-bit image painted without antialiasing, opacity or a
// composition mode other than SourceOver, shifted by whole pixels at most,
// clipped to one rectangle or not at all.
class OpaqueImageFill
{
public:
    static std::optional<OpaqueImageFill> of(const QPainter &painter, const QColor &color);
    // False, setting nothing, for a rectangle of coordinates too large to
    // round: it is left to the painter.
    bool fill(const QRectF &rect) const;

private:
    uchar *m_bits = nullptr;
    qsizetype m_stride = 0;
    QRect m_clip; // in the image's pixels
    double m_dx = 0, m_dy = 0;
    quint32 m_pixel = 0;
};

// A rectangle's edges rounded to the nearest pixel boundary each, as the
// raster engine rounds a fill's or a clip's; none for coordinates too large
// to round.
std::optional<QRect> roundedToPixels(const QRectF &r)
{
    const double x1 = std::min(r.left(), r.right()), x2 = std::max(r.left(), r.right());
    const double y1 = std::min(r.top(), r.bottom()), y2 = std::max(r.top(), r.bottom());
    for (const double v : {x1, x2, y1, y2})
        if (!(std::abs(v) <= 1e6))
            return std::nullopt;
    return QRect(QPoint(qRound(x1), qRound(y1)), QPoint(qRound(x2) - 1, qRound(y2) - 1));
}

std::optional<OpaqueImageFill> OpaqueImageFill::of(const QPainter &painter, const QColor &color)
{
    QPaintEngine *const engine = painter.paintEngine();
    QPaintDevice *const device = painter.device();
    if (!engine || !device || engine->type() != QPaintEngine::Raster || device->devType() != QInternal::Image
        || engine->paintDevice() != device || !engine->systemClip().isEmpty())
        return std::nullopt;
    const QImage &image = *static_cast<const QImage *>(device);
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32
        && image.format() != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    const QRgba64 rgba = color.rgba64();
    if (!color.isValid() || color.spec() == QColor::ExtendedRgb || !rgba.isOpaque())
        return std::nullopt;
    if (painter.testRenderHint(QPainter::Antialiasing) || painter.opacity() < 1.0
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy())
        || std::max(std::abs(t.dx()), std::abs(t.dy())) > 1e6)
        return std::nullopt;
    OpaqueImageFill fill;
    fill.m_clip = image.rect();
    if (painter.hasClipping()) {
        // The engine clips to each rectangle of the clip in turn, its edges
        // rounded as a fill's are: a clip of rectangles alone is their
        // bounds rounded. That it is one shows in the clip's region, the
        // same rectangle (a region of several rectangles among them leaves
        // out some of the bounds). A clip path, which the chart never sets,
        // shows only its bounds and its region: one of them shaped like a
        // rectangle is not told apart.
        const QRegion region = painter.clipRegion();
        if (region.rectCount() != 1)
            return std::nullopt;
        const std::optional<QRect> clip = roundedToPixels(t.mapRect(painter.clipBoundingRect()));
        if (!clip || *clip != region.boundingRect().translated(int(t.dx()), int(t.dy())))
            return std::nullopt;
        fill.m_clip &= *clip;
    }
    // The image's own buffer, the one the engine draws into: a shared image
    // is not detached from it.
    fill.m_bits = const_cast<uchar *>(image.constBits());
    fill.m_stride = image.bytesPerLine();
    fill.m_dx = t.dx();
    fill.m_dy = t.dy();
    fill.m_pixel = rgba.toArgb32();
    return fill;
}

bool OpaqueImageFill::fill(const QRectF &rect) const
{
    // roundedToPixels of the rectangle shifted, without making the QRect.
    const double left = rect.x() + m_dx, top = rect.y() + m_dy;
    const double right = left + rect.width(), bottom = top + rect.height();
    const double l = std::min(left, right), r = std::max(left, right);
    const double t = std::min(top, bottom), b = std::max(top, bottom);
    if (!(std::abs(l) <= 1e6 && std::abs(r) <= 1e6 && std::abs(t) <= 1e6 && std::abs(b) <= 1e6))
        return false;
    const int x1 = std::max(qRound(l), m_clip.left()), x2 = std::min(qRound(r), m_clip.right() + 1);
    const int y1 = std::max(qRound(t), m_clip.top()), y2 = std::min(qRound(b), m_clip.bottom() + 1);
    if (x2 <= x1 || y2 <= y1)
        return true;
    uchar *line = m_bits + y1 * m_stride + qsizetype(x1) * 4;
    // The chart's column runs are one or two pixels wide and many rows tall.
    switch (x2 - x1) {
    case 1:
        for (int y = y1; y < y2; ++y, line += m_stride)
            *reinterpret_cast<quint32 *>(line) = m_pixel;
        break;
    case 2:
        for (int y = y1; y < y2; ++y, line += m_stride) {
            reinterpret_cast<quint32 *>(line)[0] = m_pixel;
            reinterpret_cast<quint32 *>(line)[1] = m_pixel;
        }
        break;
    default:
        for (int y = y1; y < y2; ++y, line += m_stride)
            std::fill_n(reinterpret_cast<quint32 *>(line), x2 - x1, m_pixel);
        break;
    }
    return true;
}

} // namespace

void ChartContext::fillRects(const QList<QRectF> &rects)
{
    if (rects.isEmpty())
        return;
    const ChartPainterLookSaver look(m_painter);
    applyToPainter();
    const std::optional<OpaqueImageFill> direct = OpaqueImageFill::of(m_painter, m_state.fill);
    for (const QRectF &rect : rects) {
        const QRectF device = toDevice(rect.width() >= 0 && rect.height() >= 0 ? rect : rect.normalized());
        noteTouched(device.adjusted(-2, -2, 2, 2));
        noteDrawing(device.adjusted(-2, -2, 2, 2), true);
        if (!direct || !direct->fill(device))
            m_painter.fillRect(device, m_state.fill);
    }
}

void ChartContext::strokeRect(const QRectF &rect)
{
    QPainterPath path;
    path.addRect(rect);
    strokePath(path);
}

void ChartContext::fillEllipse(const QRectF &rect)
{
    QPainterPath path;
    path.addEllipse(rect);
    fillPath(path);
}

void ChartContext::drawImage(const QRectF &rect, const QImage &image)
{
    noteTouched(toDevice(rect).adjusted(-2, -2, 2, 2));
    noteDrawing(toDevice(rect).adjusted(-2, -2, 2, 2), true);
    const ChartPainterLookSaver look(m_painter);
    applyToPainter();
    m_painter.drawImage(toDevice(rect), image);
}
