// The lines over the bars: the current price with its box on the price
// axis, the average buy and sell prices of the pair's positions, the cross
// line with its date and value boxes; and the turning-point alert.
#include "chart/pane/ChartPriceLines.h"

#include <QImage>
#include <algorithm>
#include <QLocale>
#include <QPainter>
#include <QPen>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>
#include "WebService/dto/OtcPositionSummaryDtos.h"
#include "chartmodel/records/ChartTexts.h"
#include "chartmodel/bars/ChartTime.h"
#include "chartmodel/ChartUtils.h"
#include "chartmodel/KeptFew.h"
#include "ui/theme/ThemeUtils.h"
#include "chart/pane/ChartKeptDrawing.h"
#include "chart/pane/ChartView.h"
#include "chartmodel/series/ChartViewColors.h"
#include "chart/pane/ChartViewDelegate.h"
#include "core/CodeTables.h"
#include "core/LocalizedText.h"
#include "push/DataProvider.h"
#include "appearance/UiSettingsHooks.h"

using chartcolors::colorOf;

namespace {

const QColor kCrossGrey = QColor::fromRgbF(0.47, 0.47, 0.47, 1);

// The text centred in a box: the text frame is 10 points wider than the
// rectangle it is given, so the rectangle is the box less 10 points.
void centredText(const ChartPaneDrawing &pane, ChartContext &context, const QString &text, const QRectF &box,
                 const QFont &font, const QColor &color)
{
    pane.recordText(text);
    ChartUtils::drawStringInRectWithContext(context, text, QRectF(box.x(), box.y(), box.width() - 10, box.height()),
                                            font, color, ChartUtils::AlignCenter);
}

QString priceText(double price, int digits)
{
    return charttexts::fixed(ChartUtils::round(price, digits), digits);
}

// A box filled and framed in a thin solid line.
void framedBox(ChartContext &context, const QRectF &box, const QColor &fill, const QColor &border)
{
    ChartContextStateSaver saver(context);
    context.setFillColor(fill);
    context.fillRect(box);
    context.setStrokeColor(border);
    ChartUtils::setLineStyleForContext(context, 0);
    context.strokeRect(box);
}

// The date of a bar as the cross line's box shows it for the interval; the
// last one is kept (the cross line shows the same bar pass after pass, and
// a date's text took a locale, a time zone's offset and a format each).
QString crossDateText(double date, int ashi)
{
    const QString format = ashi == 43200  ? QStringLiteral("yyyy/MM")
        : (ashi == 1440 || ashi == 10080) ? QStringLiteral("yyyy/MM/dd")
                                          : QStringLiteral("yyyy/MM/dd HH:mm");
    struct Last
    {
        double date = 0;
        QString format;
        QString text;
    };
    thread_local Last last;
    if (last.text.isEmpty() || last.date != date || last.format != format) {
        const QLocale enUS(QLocale::English, QLocale::UnitedStates);
        last = {date, format, enUS.toString(chartDateTime(date), format)};
    }
    return last.text;
}

// The date of the bar under the cross line in a box on the time axis (the
// bar of the press while the cross line is on).
void drawCrossDate(const ChartPaneDrawing &pane, ChartContext &context, const ChartViewData &v, double x,
                   bool crossline)
{
    const auto detail = v.detailSettings;
    const qsizetype index = qsizetype(crossline ? v.lastUnitMouseDown : v.lastValidUnitMoving);
    if (index >= 0 && index < v.candleArr.size() && v.curUnitMoving < v.candleArr.size() && v.isBar(index)) {
        const CandleData &bar = *std::as_const(v.candleArr)[index];
        const QString text = crossDateText(bar.date, v.ashi);
        const QFont font = UiSettings::appFontWithSize(detail ? detail->timeCrosslineTextSize : 11);
        const QSizeF size = ChartUtils::stringToSize(text, font);
        const double w = size.width(), h = size.height();
        double x0 = x - w / 2;
        if (x0 < v.xChart)
            x0 = v.xChart;
        else if (x + w > v.xChart + v.wChart)
            x0 = v.xChart + v.wChart - w;
        const QRectF box(x0 - 2.5, v.yChart + v.hChart + v.heightDateText - h, w + 5, h);
        // Nothing of the box and its text (whose ink stays within a line's
        // height of its frame, 10 points wider) reaches a region apart.
        if (!context.reachesDrawnRegion(context.toDevice(box).adjusted(-h - 10, -h, h + 10, h)))
            return;
        framedBox(context, box, colorOf(detail ? detail->timeCrosslineBackgroundColor : std::nullopt),
                  colorOf(detail ? detail->borderOfTimeCrosslineColor : std::nullopt));
        centredText(pane, context, text, box, font, colorOf(detail ? detail->timeCrosslineTextColor : std::nullopt));
    }
}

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

// A level line (straight across, y in pane coordinates) of a live repaint,
// its pixels set from a drawing of a few columns of it: a one-pixel
// antialiased pen sets the same pixel values along such a line wherever
// its ends lie, but those within a few pixels of its ends, and under a
// clip of a rectangle the same pixels within the rectangle as the whole
// line. So the line is drawn over nothing in three windows of 16 columns
// (at its start, its end and between), and each pixel of the region
// beside it is blended with its window's, or with the pixels between.
// False, drawing nothing, where that does not hold or cannot be told (the
// painter then strokes the line).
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
                ChartKeptDrawing::blendOver(pixels[px], scratchRow[px - starts[0]]);
            const int middleFrom = std::max(from, first + 12), middleEnd = std::min(to + 1, last - 12);
            if (middleFrom < middleEnd)
                ChartKeptDrawing::blendOver(pixels + middleFrom, t, middleEnd - middleFrom);
            for (int px = endStart; px <= to; ++px)
                ChartKeptDrawing::blendOver(pixels[px], scratchRow[2 * kWindow + px - starts[2]]);
        }
    }
    return true;
}

// The line up of a live repaint (x and y in pane coordinates) as
// strokeLevelLine() sets a line across: three windows of 16 rows (at its
// ends and between) stacked in a scratch 8 columns wide, each pixel of the
// region beside it set from its window's, or from the pixels between.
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
                    ChartKeptDrawing::blendOver(pixel, at(0, sc, py - starts[0]));
                else if (py > last - 12)
                    ChartKeptDrawing::blendOver(pixel, at(2, sc, py - starts[2]));
                else
                    ChartKeptDrawing::blendOver(pixel, between[sc]);
            }
        }
    }
    return true;
}

} // namespace

ChartPriceLines::ChartPriceLines(ChartView &pane)
    : m_pane(pane),
      d(pane.data())
{
    m_bgCrosslineColor = isBlueTheme() ? QColor::fromRgbF(0.6, 0.8, 0.85, 0.9) : QColor::fromRgbF(0.8, 0.8, 0.8, 0.9);
    m_bgCurColor = isBlueTheme() ? QColor::fromRgbF(0, 0.25, 0.45, 0.9) : QColor::fromRgbF(0.53, 0.53, 0.53, 0.9);
}

void ChartPriceLines::drawCurrentLineWithContext(ChartContext &context)
{
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    if (v.hChart <= 0 || v.chartView != ChartViewData::PricePane || v.validDataCount <= 0
        || v.candleArr.size() < v.validDataCount || !v.isBar(v.newestIndex()))
        return;
    const CandleData &bar = *std::as_const(v.candleArr)[v.newestIndex()];
    ChartContextStateSaver saver(context);
    QList<double> prices;
    if (v.priType == 2)
        prices = {bar.bidClose, bar.askClose};
    else
        prices = {bar.close};
    const auto detail = v.detailSettings;
    const QFont font = UiSettings::appFontWithSize(detail ? detail->currentRateTextSize : 11);
    for (double p : prices) {
        if (!(p >= v.min && p <= v.max))
            continue;
        const QString text = priceText(p, v.decimalDigit);
        const QSizeF size = ChartUtils::stringToSize(text, font);
        const double w = std::ceil(size.width()), h = std::ceil(size.height());
        const double yp = v.yOfValue(p);
        const QRectF box = v.marginRight - 2 > w
            ? QRectF(v.xChart + v.wChart + 1, yp - h / 2 + 1, v.marginRight - 2, h)
            : QRectF(v.xChart + v.wChart + v.marginRight - 1 - w, yp - h / 2 + 1, w, h);
        {
            ChartContextStateSaver boxSaver(context);
            context.setFillColor(colorOf(detail ? detail->currentRateBackgroundColor : std::nullopt));
            context.fillRect(box);
            context.setStrokeColor(colorOf(detail ? detail->currentRateBorderColor : std::nullopt));
            context.setLineWidth(1);
            context.clearLineDash();
            context.strokeRect(box);
        }
        centredText(m_pane.drawing(), context, text, box, font,
                    colorOf(detail ? detail->currentRateTextColor : std::nullopt));
        // The rows of the line and its box, for the next live refresh.
        const QRect rows = context.toDevice(box).toAlignedRect();
        m_currentLineRects.append(QRect(0, rows.top() - 2, int(v.wChartView), rows.height() + 4));
        if (v.displaySettings && v.displaySettings->displayCurrentRate && m_willDrawCurrentLine) {
            ChartContextStateSaver lineSaver(context);
            context.setShouldAntialias(true);
            context.setStrokeColor(colorOf(v.primarySettings ? v.primarySettings->lineRateColor : std::nullopt));
            ChartUtils::setLineStyleForContext(context, v.primarySettings ? v.primarySettings->lineRateType : 0);
            if (!strokeLevelLine(context, yp, v.xChart, box.x()))
                context.strokeLine(QPointF(v.xChart, yp), QPointF(box.x(), yp));
        }
    }
}

void ChartPriceLines::drawContractPriceLineWithContext(ChartContext &context)
{
    ChartViewData &v = *d;
    if (!v.displaySettings || !v.displaySettings->displayAverageContractPrice)
        return;
    platform::Locker lock(*d->synchronizedCandleArr);
    if (v.hChart <= 0 || v.chartView != ChartViewData::PricePane || v.validDataCount <= 0
        || v.candleArr.size() < v.validDataCount || !v.mainDisplaySettings)
        return;
    DataProvider *cache = dataProvider();
    if (!cache)
        return;
    std::optional<OtcPositionSummaryDtos> summary;
    for (const OtcPositionSummaryDtos &row : cache->getSoftArrOtcPositionSummaryDtosForUpdatingUI()) {
        if (row.symbolCode && *row.symbolCode == v.code) {
            summary = row;
            break;
        }
    }
    if (!summary)
        return;
    ChartContextStateSaver saver(context);
    const QFont font = UiSettings::appFontWithSize(11);
    const ChartSettingsDisplay &display = *v.mainDisplaySettings;
    const auto side = [&](bool show, const OptionalText &priceTextValue, const char *sideCode,
                          const OptionalColor &lineColor, int lineType) {
        if (!show || !priceTextValue || priceTextValue->isEmpty())
            return;
        bool ok = false;
        const double p = priceTextValue->toDouble(&ok);
        if (!ok || !(p >= v.min && p <= v.max))
            return;
        const QString text =
            sideText(QString::fromLatin1(sideCode)).value_or(QString()) + u' ' + priceText(p, v.decimalDigit);
        const double h = std::ceil(ChartUtils::stringToSize(text, font).height());
        const double y = v.yOfValue(p);
        QRectF box(v.xChart + v.wChart + 1, y - 8, v.marginRight - 2, h + 4);
        if (v.displaySettings->averagePriceDisplayPosition == 0)
            box.moveLeft(v.xChart + v.wChart - v.marginRight + 2);
        framedBox(context, box, chartcolors::withAlpha(lineColor, 0.8), colorOf(lineColor));
        centredText(m_pane.drawing(), context, text, box, font, QColor(255, 255, 255));
        ChartContextStateSaver lineSaver(context);
        context.setShouldAntialias(true);
        context.setStrokeColor(colorOf(lineColor));
        ChartUtils::setLineStyleForContext(context, lineType);
        context.strokeLine(QPointF(v.xChart, y), QPointF(box.x(), y));
    };
    side(display.showLineSellAverageContractPrice, summary->sellExecPrice, "2",
         display.lineSellAverageContractPriceColor, display.sellAverageContractPriceLineType);
    side(display.showLineBuyAverageContractPrice, summary->buyExecPrice, "1", display.lineBuyAverageContractPriceColor,
         display.buyAverageContractPriceLineType);
}

void ChartPriceLines::drawCrossLineWithContext(ChartContext &context, const QPointF &at, bool crossline)
{
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    if (v.hChart <= 0)
        return;
    ChartContextStateSaver saver(context);
    const double x = at.x(), y = at.y();
    const auto greyLine = [&](const QPointF &a, const QPointF &b) {
        ChartContextStateSaver lineSaver(context);
        context.setStrokeColor(kCrossGrey);
        ChartUtils::setLineStyleForContext(context, 0);
        // The line across, set from its kept windows where it can be.
        if (a.y() != b.y() || !strokeLevelLine(context, a.y(), a.x(), b.x()))
            context.strokeLine(a, b);
    };
    if (x >= v.xChart && x <= v.xChart + v.wChart) {
        ChartContextStateSaver lineSaver(context);
        context.setStrokeColor(kCrossGrey);
        ChartUtils::setLineStyleForContext(context, 0);
        // The line up, set from its kept windows where it can be.
        if (!strokeUprightLine(context, x, v.yChart, v.yChart + v.hChart))
            context.strokeLine(QPointF(x, v.yChart), QPointF(x, v.yChart + v.hChart));
    }

    const auto detail = v.detailSettings;
    if (v.chartView == ChartViewData::PricePane && !std::isnan(x))
        drawCrossDate(m_pane.drawing(), context, v, x, crossline);

    if (std::isnan(y) || y < v.yChart || y > v.yChart + v.hChart)
        return;
    const double value = (y - v.yChart) / v.scale + v.min;
    QString text;
    if (v.chartView == ChartViewData::PricePane) {
        text = priceText(value, v.decimalDigit);
    } else {
        const ChartIndicatorRow *row = chartTechnicalOfType(v.techType);
        const ChartValueAxis axis = row ? row->valueAxis(v) : ChartValueAxis{};
        const qint64 whole = std::isnan(value) ? 0 : qint64(std::ceil(value));
        if (axis.cross == ChartValueAxis::Whole)
            text = QString::number(whole);
        else if (axis.cross == ChartValueAxis::HundredLess)
            text = QString::number(std::isnan(value) ? 0 : 100 - whole);
        else
            text = priceText(value, axis.crossDigits);
    }
    const QFont font = UiSettings::appFontWithSize(detail ? detail->priceCrosslineTextSize : 11);
    const QSizeF size = ChartUtils::stringToSize(text, font);
    const double w = std::ceil(size.width()), h = std::ceil(size.height());
    double bx, bw;
    if (v.marginRight - 1 > w) {
        bx = v.xChart + v.wChart;
        bw = v.marginRight - 1;
    } else {
        bx = v.xChart + v.wChart + v.marginRight - 1 - w;
        bw = w;
    }
    const double by = y - h / 2 + 1;
    // The tag, its text (as the date's box) and the line up to it.
    const QRectF tagBounds(bx - h / 2, by, bw + h / 2, h);
    const bool tagShows = context.reachesDrawnRegion(context.toDevice(tagBounds).adjusted(-h - 10, -h, h + 10, h));
    if (!tagShows) {
        greyLine(QPointF(v.xChart, y + 1), QPointF(bx - h / 2, y + 1));
        return;
    }
    QPainterPath tag;
    tag.moveTo(bx, by);
    tag.lineTo(bx + bw, by);
    tag.lineTo(bx + bw, by + h);
    tag.lineTo(bx, by + h);
    tag.lineTo(bx - h / 2, by + h / 2);
    tag.closeSubpath();
    {
        ChartContextStateSaver tagSaver(context);
        context.setFillColor(colorOf(detail ? detail->priceCrosslineBackgroundColor : std::nullopt));
        context.fillPath(tag);
        context.setStrokeColor(colorOf(detail ? detail->borderOfPriceCrosslineColor : std::nullopt));
        ChartUtils::setLineStyleForContext(context, 0);
        context.strokePath(tag);
    }
    m_pane.drawing().recordText(text);
    ChartUtils::drawStringInRectWithContext(context, text, QRectF(bx - 5, by, bw, h), font,
                                            colorOf(detail ? detail->priceCrosslineTextColor : std::nullopt),
                                            ChartUtils::AlignCenter);
    greyLine(QPointF(v.xChart, y + 1), QPointF(bx - h / 2, y + 1));
}

// ---- The turning-point alert --------------------------------------------------------

void ChartPriceLines::checkAndShowTurningPointAlert(const ChartSlots &bars)
{
    int kind, digits, interval;
    QString pairText;
    std::shared_ptr<ChartSettingDisplayDlg> display;
    {
        platform::Locker lock(*d->synchronizedCandleArr);
        kind = d->priType;
        digits = d->decimalDigit;
        interval = d->ashi;
        pairText = d->codeText;
        display = d->displaySettings;
    }
    if (kind != 0 && kind != 3)
        return;
    const auto newest = std::find_if(bars.cbegin(), bars.cend(), [](const ChartSlot &s) { return s.has_value(); });
    if (newest == bars.cend())
        return;
    const CandleData bar = **newest;
    if (!display || !display->displayTurningPointAlert)
        return;
    const QString intervalText =
        ChartUtils::ashiToString(interval == 0 ? OptionalText() : OptionalText(QString::number(interval)));
    const auto offer = [&](const char *key, double price) {
        const QString message = charttexts::substituteTextArguments(localizedString(QString::fromLatin1(key)),
                                                                    {pairText, intervalText, priceText(price, digits)});
        if (m_pane.delegate() && m_pane.delegate()->showTurningPointAlert(message))
            m_lastTurningPointTime = bar.date;
    };
    if (bar.lowTurningPoint && m_lastTurningPointTime != bar.date && bar.close <= bar.low)
        offer("CDS_TurningPointBottomAlertMessage", bar.low);
    if (bar.highTurningPoint && m_lastTurningPointTime != bar.date && bar.close >= bar.high)
        offer("CDS_TurningPointTopAlertMessage", bar.high);
}
