#include "chart/raster/LevelLines.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>
#include "chart/raster/RasterBlend.h"
#include "chartmodel/common/RasterFastPaths.h"
#include "chartmodel/common/KeptFew.h"

namespace {

// The windows of a level line drawn over nothing (see strokeLevelLine()):
// three of 16 columns side by side, 8 rows.
constexpr int kLevelWindow = 16, kLevelRows = 8;

// What the windows' pixels are drawn from: the pen's colour and width, the
// line's ends and height in the first window, the other windows' starts
// from the first's.
struct LevelLineKey
{
    QRgba64 color;
    int spec;
    double width;
    double from, to, y;
    int middle, end;
    // A line up (its windows stacked, `y` its x within them).
    bool upright = false;
    bool operator==(const LevelLineKey &other) const
    {
        return color == other.color && spec == other.spec && width == other.width && from == other.from
            && to == other.to && y == other.y && middle == other.middle && end == other.end && upright == other.upright;
    }
};

struct LevelLineWindows
{
    std::vector<quint32> pixels; // rows of the three windows side by side
};

// The windows of the level lines asked for last (a few): the cross line's
// stay where the mouse left them rate after rate (and a rate comes back to
// the prices it had), while a drawing of them costs a scratch image, a
// painter and three strokes. `draw` draws them on a transparent image of
// the windows' size.
const LevelLineWindows &levelLineWindows(const LevelLineKey &key, const std::function<void(QImage &)> &draw,
                                         QSize size = QSize(3 * kLevelWindow, kLevelRows))
{
    thread_local KeptFew<LevelLineKey, LevelLineWindows> kept(8);
    if (const LevelLineWindows *windows = kept.find(key))
        return *windows;
    QImage scratch(size, QImage::Format_ARGB32_Premultiplied);
    scratch.fill(0);
    draw(scratch);
    LevelLineWindows windows{std::vector<quint32>(size_t(size.width()) * size_t(size.height()))};
    for (int r = 0; r < size.height(); ++r) {
        const quint32 *row = reinterpret_cast<const quint32 *>(scratch.constScanLine(r));
        std::copy(row, row + size.width(), windows.pixels.begin() + ptrdiff_t(r) * size.width());
    }
    // (A new price's line each rate gives way first, the cross line's kept.)
    return kept.keep(LevelLineKey(key), std::move(windows));
}

// The image a live repaint's level line is set on pixel by pixel, or null
// where the painter must stroke the line.
QImage *levelLineTarget(ChartContext &context)
{
    if (!rasterfastpaths::enabled())
        return nullptr;
    QPainter &painter = context.painter();
    QPaintDevice *device = painter.device();
    if (!context.drawnRegion() || context.recorder() || !context.shouldAntialias() || !context.strokesAsHairlines()
        || !device || device->devType() != QInternal::Image || !painter.deviceTransform().isIdentity()
        || painter.opacity() < 1.0 || !(context.alpha() >= 1.0)
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    QImage *target = static_cast<QImage *>(device);
    if (target->format() != QImage::Format_ARGB32_Premultiplied && target->format() != QImage::Format_RGB32)
        return nullptr;
    return target;
}

// Whether a level line's three windows hold what its pixels are set from:
// the middle window the same all along the line, the ends' windows equal
// to it from 8 pixels in, and nothing on the outer pixels across the line.
// `at(w, along, across)` reads window w's pixel; `between` is given the
// middle window's pixels across the line.
template <typename At>
bool levelWindowsAgree(const At &at, quint32 (&between)[kLevelRows])
{
    for (int a = 0; a < kLevelRows; ++a) {
        between[a] = at(1, kLevelWindow / 2, a);
        for (int l = 0; l < kLevelWindow; ++l)
            if (at(1, l, a) != between[a])
                return false;
        for (int l = 8; l < kLevelWindow; ++l)
            if (at(0, l, a) != between[a] || at(2, kLevelWindow - 1 - l, a) != between[a])
                return false;
    }
    if (between[0] != 0 || between[kLevelRows - 1] != 0)
        return false;
    for (int l = 0; l < kLevelWindow; ++l)
        if (at(0, l, 0) || at(0, l, kLevelRows - 1) || at(2, l, 0) || at(2, l, kLevelRows - 1))
            return false;
    return true;
}

} // namespace

namespace levellines {

bool strokeLevelLine(ChartContext &context, double y, double x0, double x1)
{
    QImage *const image = levelLineTarget(context);
    if (!image)
        return false;
    QImage &target = *image;
    QPainter &painter = context.painter();
    const QRegion *region = context.drawnRegion();
    const double yd = context.paneHeight() - y;
    if (!std::isfinite(yd) || !std::isfinite(x0) || !std::isfinite(x1) || std::abs(yd) > 1e6 || x0 < -1e6 || x1 > 1e6)
        return false;
    const int first = int(std::floor(std::min(x0, x1))), last = int(std::floor(std::max(x0, x1)));
    if (last - first < 48)
        return false;
    const int row = int(std::floor(yd));
    // Windows of the scratch: its start from `first - 4`, its end up to
    // `last + 4`, and 16 columns between.
    const int starts[3] = {first - 4, (first + last) / 2 - kLevelWindow / 2, last + 4 - kLevelWindow};
    // The line's ends in the first window and the windows' distances set
    // what the painter is given in each (shifts of whole pixels, exact):
    // the windows of a line drawn before with the same key are its.
    const QColor color = context.strokeColor();
    const LevelLineKey key{color.rgba64(), int(color.spec()),           context.lineWidth(),   x0 - starts[0],
                           x1 - starts[0], yd - (row - kLevelRows / 2), starts[1] - starts[0], starts[2] - starts[0]};
    const LevelLineWindows &windows = levelLineWindows(key, [&](QImage &scratch) {
        QPainter on(&scratch);
        on.setRenderHint(QPainter::Antialiasing, true);
        QPen pen = context.pen();
        pen.setStyle(Qt::SolidLine);
        QPainterPath line(QPointF(x0, yd));
        line.lineTo(QPointF(x1, yd));
        for (int w = 0; w < 3; ++w) {
            on.resetTransform();
            on.setClipRect(QRect(w * kLevelWindow, 0, kLevelWindow, kLevelRows));
            on.translate(w * kLevelWindow - starts[w], kLevelRows / 2 - row);
            on.strokePath(line, pen);
        }
    });
    constexpr int kWindow = kLevelWindow, kRows = kLevelRows;
    const auto at = [&](int w, int x, int r) { return windows.pixels[size_t(r * 3 * kWindow + w * kWindow + x)]; };
    // The pixels between: the middle window's, the same in every column of
    // it and beside the ends' windows; nothing on the scratch's first and
    // last rows.
    quint32 between[kRows];
    if (!levelWindowsAgree(at, between))
        return false;
    const QRect clip = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : target.rect();
    const int top = row - kRows / 2;
    const QRect rows = QRect(first - 4, top, last - first + 8, kRows).intersected(target.rect()).intersected(clip);
    context.noteTouched(QRectF(rows));
    for (int sr = 1; sr + 1 < kRows; ++sr) {
        const quint32 *scratchRow = windows.pixels.data() + size_t(sr * 3 * kWindow);
        if (std::all_of(scratchRow, scratchRow + 3 * kWindow, [](quint32 p) { return p == 0; }))
            continue;
        const int py = top + sr;
        if (py < rows.top() || py > rows.bottom())
            continue;
        quint32 *pixels = reinterpret_cast<quint32 *>(target.scanLine(py));
        const quint32 t = between[sr];
        for (const QRect &part : *region) {
            if (py < part.top() || py > part.bottom())
                continue;
            const int from = std::max(part.left(), rows.left()), to = std::min(part.right(), rows.right());
            // The start's window, the columns between, the end's window.
            const int startEnd = std::min(to + 1, first + 12), endStart = std::max(from, last - 12);
            for (int px = from; px < startEnd; ++px)
                rasterblend::blendOver(pixels[px], scratchRow[px - starts[0]]);
            const int middleFrom = std::max(from, first + 12), middleEnd = std::min(to + 1, last - 12);
            if (middleFrom < middleEnd)
                rasterblend::blendOver(pixels + middleFrom, t, middleEnd - middleFrom);
            for (int px = endStart; px <= to; ++px)
                rasterblend::blendOver(pixels[px], scratchRow[2 * kWindow + px - starts[2]]);
        }
    }
    return true;
}

bool strokeUprightLine(ChartContext &context, double x, double y0, double y1)
{
    QImage *const image = levelLineTarget(context);
    if (!image)
        return false;
    QImage &target = *image;
    QPainter &painter = context.painter();
    const QRegion *region = context.drawnRegion();
    const double yd0 = context.paneHeight() - y0, yd1 = context.paneHeight() - y1;
    if (!std::isfinite(x) || !std::isfinite(yd0) || !std::isfinite(yd1) || std::abs(x) > 1e6 || std::abs(yd0) > 1e6
        || std::abs(yd1) > 1e6)
        return false;
    const int first = int(std::floor(std::min(yd0, yd1))), last = int(std::floor(std::max(yd0, yd1)));
    if (last - first < 48)
        return false;
    const int column = int(std::floor(x));
    constexpr int kWindow = kLevelWindow, kColumns = kLevelRows;
    const int starts[3] = {first - 4, (first + last) / 2 - kWindow / 2, last + 4 - kWindow};
    const QColor color = context.strokeColor();
    const LevelLineKey key{color.rgba64(),        int(color.spec()),     context.lineWidth(),
                           yd0 - starts[0],       yd1 - starts[0],       x - (column - kColumns / 2),
                           starts[1] - starts[0], starts[2] - starts[0], true};
    const LevelLineWindows &windows = levelLineWindows(
        key,
        [&](QImage &scratch) {
            QPainter on(&scratch);
            on.setRenderHint(QPainter::Antialiasing, true);
            QPen pen = context.pen();
            pen.setStyle(Qt::SolidLine);
            QPainterPath line(QPointF(x, yd0));
            line.lineTo(QPointF(x, yd1));
            for (int w = 0; w < 3; ++w) {
                on.resetTransform();
                on.setClipRect(QRect(0, w * kWindow, kColumns, kWindow));
                on.translate(kColumns / 2 - column, w * kWindow - starts[w]);
                on.strokePath(line, pen);
            }
        },
        QSize(kColumns, 3 * kWindow));
    // Window w's pixel at column c and row r.
    const auto at = [&](int w, int c, int r) { return windows.pixels[size_t((w * kWindow + r) * kColumns + c)]; };
    quint32 between[kColumns];
    if (!levelWindowsAgree([&](int w, int along, int across) { return at(w, across, along); }, between))
        return false;
    const QRect clip = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : target.rect();
    const int left = column - kColumns / 2;
    const QRect columns =
        QRect(left, first - 4, kColumns, last - first + 8).intersected(target.rect()).intersected(clip);
    context.noteTouched(QRectF(columns));
    uchar *bits = target.bits();
    const qsizetype perLine = target.bytesPerLine();
    for (int sc = 1; sc + 1 < kColumns; ++sc) {
        bool inked = false;
        for (int w = 0; w < 3 && !inked; ++w)
            for (int r = 0; r < kWindow && !inked; ++r)
                inked = at(w, sc, r) != 0;
        if (!inked)
            continue;
        const int px = left + sc;
        if (px < columns.left() || px > columns.right())
            continue;
        for (const QRect &part : *region) {
            if (px < part.left() || px > part.right())
                continue;
            const int from = std::max(part.top(), columns.top()), to = std::min(part.bottom(), columns.bottom());
            for (int py = from; py <= to; ++py) {
                quint32 &pixel = reinterpret_cast<quint32 *>(bits + py * perLine)[px];
                // The start's window, the rows between, the end's window.
                if (py < first + 12)
                    rasterblend::blendOver(pixel, at(0, sc, py - starts[0]));
                else if (py > last - 12)
                    rasterblend::blendOver(pixel, at(2, sc, py - starts[2]));
                else
                    rasterblend::blendOver(pixel, between[sc]);
            }
        }
    }
    return true;
}

} // namespace levellines
