// The series picture the drawing operations of bars and indicator series
// are kept in (they are drawn in ChartSeriesCandles.cpp, ChartSeriesLines.cpp
// and ChartSeriesAreas.cpp, the shown values compared in
// ChartSeriesShown.cpp).
//
// The picture holds the fills, frames and grid, the bars, the indicator
// series and the trend lines (everything drawn under the legend) with every
// input it was drawn from. A pass whose inputs are byte for byte those of
// the last one compares the values each series draws, slot by slot, with
// those the picture shows: where none moved the picture is copied as it is;
// where some moved (a live refresh: the newest bar, the newest values of the
// series, which Ichimoku puts 26 bars back and ahead) only those bar columns
// are drawn again, clipped, each series over the bars that reach them;
// anything else (size, range, window, dates, settings, trend lines, fonts,
// device) makes the picture in full. The trend lines, which no value moves,
// are drawn again in a patch too (clipped to it: their strokes and the texts
// that reach it).
#include "chart/pane/ChartSeriesPainter.h"
#include <QPainter>
#include <QPainterPath>
#include <QVarLengthArray>
#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>
#include <numeric>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include "chartmodel/common/ChartContext.h"
#include "chartmodel/common/ChartUtils.h"
#include "chartmodel/series/ChartLayerKey.h"
#include "chartmodel/series/ChartViewColors.h"
#include "chartmodel/records/ChartSettingsPrimary.h"
#include "chartmodel/records/ChartSettingsDisplay.h"
#include "appearance/UiSettingsHooks.h"
#include "chart/pane/ChartSeriesPainter_p.h"

using namespace chartseries;

using chartlayerkey::layerFormatFor;
using chartlayerkey::put;

ChartSeriesPainter::ChartSeriesPainter(std::shared_ptr<ChartViewData> data, const ChartPaneTexts &texts)
    : d(std::move(data)),
      m_texts(texts)
{
}

QRect ChartSeriesPainter::plotDeviceRect() const
{
    const ChartViewData &v = *d;
    const double top = v.view().hChartView - v.view().yChart - v.view().hChart;
    return QRectF(v.view().xChart, top, v.view().wChart, v.view().hChart).toAlignedRect();
}

QRegion ChartSeriesPainter::columnsOf(const QList<QPair<double, double>> &spans) const
{
    const QRect plot = plotDeviceRect();
    QRegion columns;
    for (const auto &span : spans) {
        const QRect column(int(std::floor(span.first)), plot.top(),
                           int(std::ceil(span.second)) - int(std::floor(span.first)), plot.height());
        columns += column.intersected(plot);
    }
    // Columns close together go as one rectangle: under a clip of one the
    // painter sets the pixels of a sloped line itself, under a clip of
    // many it blends them one by one through the clip's spans (the same
    // pixels), which costs more than the columns between.
    if (columns.rectCount() > 1) {
        qint64 area = 0;
        for (const QRect &r : columns)
            area += qint64(r.width()) * r.height();
        const QRect bounds = columns.boundingRect();
        if (qint64(bounds.width()) * bounds.height() * 4 <= area * 5)
            return QRegion(bounds);
    }
    return columns;
}

// ---- The picture -----------------------------------------------------------------------

void ChartSeriesPainter::drawLayer(ChartContext &context, const ChartGridPainter::FrameFills &fills, bool direct,
                                   const Pass &pass)
{
    QPainter &painter = context.painter();
    const std::optional<QImage::Format> format = layerFormatFor(painter);
    const int w = int(fills.width), h = int(fills.height);
    const QPaintDevice *device = painter.device();
    // As for the grid's picture: only a picture of opaque pixels on the
    // device's format stands for drawing on the device.
    if (!format || !m_allowed || direct || fills.paneColor.alpha() != 255 || w <= 0 || h <= 0 || w != fills.width
        || h != fills.height) {
        dropPicture();
        pass.drawAll(context);
        return;
    }
    QByteArray key = pass.key();
    put(key, int(*format));
    put(key, device->logicalDpiX());
    put(key, device->logicalDpiY());

    const bool whole = m_picture.isNull() || key != m_key;
    if (whole && !makePicture(*device, QSize(w, h), *format)) {
        pass.drawAll(context);
        return;
    }
    QPainter layerPainter(&m_picture);
    layerPainter.setRenderHints(painter.renderHints());
    layerPainter.setFont(painter.font());
    layerPainter.setLayoutDirection(painter.layoutDirection());
    ChartContext layerContext(layerPainter, context.paneHeight());
    layerContext.setAntialiasingAllowed(context.antialiasingAllowed());
    // With the picture's values those of this generation, only the newest
    // slots are gathered and compared (the live repaint's region gathered
    // them already).
    const bool newestOnly = !whole && gathersNewestOnly();
    const qsizetype upTo = newestOnly ? newestToGather() : -1;
    std::optional<Gathered> gathered = takeGathered(pass.geometry, upTo);
    if (gathered && whole) {
        reuseShown(std::move(gathered->shown));
        gathered.reset();
    }
    ShownValues shown = gathered ? std::move(gathered->shown) : collectShownValues(layerContext, pass.drawSeries, upTo);
    QRegion changed;
    const auto drawWhole = [&] {
        if (newestOnly) {
            reuseShown(std::move(shown));
            shown = collectShownValues(layerContext, pass.drawSeries);
        }
        m_recordsTrendLineBounds = true;
        m_justGathered = &shown;
        pass.drawAll(layerContext);
        m_justGathered = nullptr;
        m_recordsTrendLineBounds = false;
        ++m_draws;
        changed = QRegion(0, 0, w, h);
        takeShown(std::move(shown));
    };
    if (whole) {
        drawWhole();
    } else if (const auto spans = gathered ? std::move(gathered->spans) : changedSpans(m_shown, shown); !spans) {
        drawWhole();
    } else if (spans->isEmpty()) {
        if (newestOnly) {
            mergeShown(m_shown, shown);
            reuseShown(std::move(shown));
        } else {
            takeShown(std::move(shown));
        }
    } else {
        changed = columnsOf(*spans);
        drawPatch(layerContext, changed, pass);
        if (newestOnly) {
            mergeShown(m_shown, shown);
            reuseShown(std::move(shown));
        } else {
            takeShown(std::move(shown));
        }
    }
    layerPainter.end();
    m_key = key;
    m_geometry = pass.geometry;
    noteShownGeneration();
    m_changed = changed;

    chartlayerkey::copyLayer(painter, m_picture);
}

void ChartSeriesPainter::dropPicture()
{
    m_picture = QImage();
    drop();
    m_gathered.reset();
    m_shown = ShownValues();
    m_spareShown = ShownValues();
    m_shownCurrent = false;
}

bool ChartSeriesPainter::makePicture(const QPaintDevice &device, QSize size, QImage::Format format)
{
    drop();
    if (m_picture.size() != size || m_picture.format() != format)
        m_picture = QImage(size, format);
    m_picture.setDotsPerMeterX(qRound(device.logicalDpiX() / 0.0254));
    m_picture.setDotsPerMeterY(qRound(device.logicalDpiY() / 0.0254));
    if (m_picture.logicalDpiX() != device.logicalDpiX() || m_picture.logicalDpiY() != device.logicalDpiY()) {
        m_picture = QImage();
        return false;
    }
    return true;
}

void ChartSeriesPainter::drawPatch(ChartContext &layerContext, const QRegion &changed, const Pass &pass)
{
    // The columns that changed, in the plot: the grid's picture copied into
    // them, then the series and trend lines drawn over it, each over what
    // reaches the columns.
    m_patchReach.clear();
    for (const QRect &r : changed)
        m_patchReach.append({r.left() - kStrokeReach, r.right() + 1 + kStrokeReach});
    layerContext.painter().setClipRegion(changed);
    layerContext.setDrawnRegion(changed);
    m_patchRegion = changed;
    pass.drawAll(layerContext);
    m_patchReach.clear();
    m_patchRegion = QRegion();
    ++m_patches;
}

ChartSeriesPainter::Gathered ChartSeriesPainter::gatheredStamp(const QByteArray &geometry, qsizetype upTo) const
{
    const ChartViewData &v = *d;
    Gathered g;
    g.recalcs = v.recalcCount();
    g.generation = v.seriesGeneration();
    g.bars = v.bars().candleArr().constData();
    g.barCount = v.bars().candleArr().size();
    g.geometry = geometry;
    g.upTo = upTo;
    g.draws = m_draws;
    g.patches = m_patches;
    return g;
}

std::optional<ChartSeriesPainter::Gathered> ChartSeriesPainter::takeGathered(const QByteArray &geometry, qsizetype upTo)
{
    std::optional<Gathered> gathered = std::exchange(m_gathered, std::nullopt);
    if (!gathered)
        return std::nullopt;
    const Gathered now = gatheredStamp(geometry, upTo);
    if (gathered->recalcs != now.recalcs || gathered->generation != now.generation || gathered->bars != now.bars
        || gathered->barCount != now.barCount || gathered->upTo != now.upTo || gathered->draws != now.draws
        || gathered->patches != now.patches || gathered->geometry != now.geometry || geometry != m_geometry) {
        reuseShown(std::move(gathered->shown));
        return std::nullopt;
    }
    return gathered;
}

std::optional<QRegion> ChartSeriesPainter::changedColumns(ChartContext &scratch, const QByteArray &geometry,
                                                          const std::function<void(ChartContext &)> &drawSeries)
{
    if (m_gathered) {
        reuseShown(std::move(m_gathered->shown));
        m_gathered.reset();
    }
    if (!hasPicture() || geometry != m_geometry)
        return std::nullopt;
    const qsizetype upTo = gathersNewestOnly() ? newestToGather() : -1;
    ShownValues shown = collectShownValues(scratch, drawSeries, upTo);
    const auto spans = changedSpans(m_shown, shown);
    Gathered gathered = gatheredStamp(geometry, upTo);
    gathered.shown = std::move(shown);
    gathered.spans = spans;
    m_gathered = std::move(gathered);
    if (!spans)
        return std::nullopt;
    double changedWidth = 0;
    for (const auto &span : *spans)
        changedWidth += span.second - span.first;
    if (changedWidth > d->view().wChart / 2)
        return std::nullopt;
    return columnsOf(*spans);
}
