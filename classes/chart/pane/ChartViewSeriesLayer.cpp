// The series picture of a pane: the fills, frames and grid, the bars, the
// indicator series and the trend lines (everything drawn under the legend)
// kept as one image with every input it was drawn from. A pass whose inputs
// are byte for byte those of the last one compares the values each series
// draws, slot by slot, with those the picture shows: where none moved the
// picture is copied as it is; where some moved (a live refresh: the newest
// bar, the newest values of the series, which Ichimoku puts 26 bars back and
// ahead) only those bar columns are drawn again, clipped, each series over
// the bars that reach them; anything else (size, range, window, dates,
// settings, trend lines, fonts, device) makes the picture in full. The
// legend, the price and cross lines and the icons are drawn over it in
// every pass. The trend lines, which no value moves, are drawn again in a
// patch too (clipped to it: their strokes and the texts that reach it).
#include <QPainter>
#include <QPaintEvent>
#include <bit>
#include <cmath>
#include "chartmodel/series/ChartLayerKey.h"
#include "chartmodel/records/ChartSettingDisplayDlg.h"
#include "chartmodel/indicators/ChartSettingPsychological.h"
#include "chartmodel/indicators/ChartSettingRCI.h"
#include "chartmodel/indicators/ChartSettingROC.h"
#include "chartmodel/indicators/ChartSettingUOSI.h"
#include "chartmodel/indicators/ChartSettingWillam.h"
#include "chartmodel/indicators/ChartSettingsBoll.h"
#include "chartmodel/indicators/ChartSettingsDMI.h"
#include "chartmodel/records/ChartSettingsDetail.h"
#include "chartmodel/records/ChartSettingsDisplay.h"
#include "chartmodel/indicators/ChartSettingsEMA.h"
#include "chartmodel/indicators/ChartSettingsEnvelop.h"
#include "chartmodel/indicators/ChartSettingsGMMA.h"
#include "chartmodel/indicators/ChartSettingsHL.h"
#include "chartmodel/indicators/ChartSettingsHeiken.h"
#include "chartmodel/indicators/ChartSettingsIchimoku.h"
#include "chartmodel/indicators/ChartSettingsMACD.h"
#include "chartmodel/indicators/ChartSettingsParabolic.h"
#include "chartmodel/records/ChartSettingsPrimary.h"
#include "chartmodel/indicators/ChartSettingsRSI.h"
#include "chartmodel/indicators/ChartSettingsRVI.h"
#include "chartmodel/indicators/ChartSettingsRateDeviation.h"
#include "chartmodel/indicators/ChartSettingsSBoll.h"
#include "chartmodel/indicators/ChartSettingsSMA.h"
#include "chartmodel/indicators/ChartSettingsSpan.h"
#include "chartmodel/indicators/ChartSettingsStochastic.h"
#include "chartmodel/ChartUtils.h"
#include "chart/pane/ChartView.h"
#include "chartmodel/drawn/TrendLine.h"
#include "appearance/UiSettingsHooks.h"

using chartlayerkey::layerFormatFor;
using chartlayerkey::put;
using chartlayerkey::putRecord;

namespace {

// How far a stroke draws beside its centre line: a mitred join of a line two
// points wide (the miter reaches two widths), a pixel of antialiasing and a
// pixel to spare.
constexpr double kStrokeReach = 6;

bool sameBits(double a, double b)
{
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}

void putTrendLine(QByteArray &key, const TrendLine *line)
{
    put(key, line != nullptr);
    if (!line)
        return;
    for (const MyPointStruct &p : {line->pStart, line->pEnd, line->pExpan})
        put(key, p);
    for (qint32 value : {line->type, line->lineStyle, line->status, line->rotatedPoint, line->startExtendLineStyle,
                         line->endExtendLineStyle, line->horizontalPriceAxis, line->verticalTimeAxis,
                         line->fiboLevelDisplay, line->fiboLevelDisplayPosition})
        put(key, value);
    for (bool flag : {line->isTick, line->isSelected, line->doubleHighlight, line->showStartExtendLine,
                      line->showEndExtendLine, line->showFiboLevelDefault, line->showAllInterval})
        put(key, flag);
#define CVN_PUT_LEVEL(field, level, def) put(key, line->field);
    CVN_TRENDLINE_LEVELS(CVN_PUT_LEVEL)
#undef CVN_PUT_LEVEL
#define CVN_PUT_INTERVAL(field, minutes) put(key, line->field);
    CVN_TRENDLINE_INTERVALS(CVN_PUT_INTERVAL)
#undef CVN_PUT_INTERVAL
    put(key, line->currency.has_value());
    if (line->currency)
        put(key, *line->currency);
    put(key, line->mColor.has_value());
    if (line->mColor)
        put(key, *line->mColor);
    put(key, line->fLineWidth);
}

} // namespace

QByteArray ChartView::seriesGeometry() const
{
    const ChartViewData &v = *d;
    QByteArray g;
    for (double value :
         {v.min, v.max, v.scale, v.xChart, v.yChart, v.wChart, v.hChart, v.unitWidth, v.wChartView, v.hChartView})
        put(g, value);
    for (int value : {v.startDis, v.countDis, v.unitStart, v.unitCount, v.validDataCount})
        put(g, value);
    put(g, v.candleArr.size());
    // The dates of the shown slots (a new bar moves every slot).
    for (qsizetype i = v.startDis; i < qsizetype(v.startDis) + v.countDis; ++i) {
        const bool bar = v.isBar(i);
        put(g, bar);
        if (bar)
            put(g, std::as_const(v.candleArr)[i]->date);
    }
    return g;
}

QByteArray ChartView::seriesLayerKey(const FrameFills &fills) const
{
    const ChartViewData &v = *d;
    QByteArray key = m_grid.frameAndGridKey(fills, gridLook());
    const QByteArray geometry = seriesGeometry();
    put(key, geometry);
    for (int value : {v.stdType, v.priType, v.makingType, v.ashi, v.chartView, v.techType})
        put(key, value);
    put(key, v.code);
    putRecord(key, v.primarySettings.get());
    putRecord(key, v.smaSettings.get());
    putRecord(key, v.emaSettings.get());
    putRecord(key, v.gmmaSettings.get());
    putRecord(key, v.spanSettings.get());
    putRecord(key, v.sbollSettings.get());
    putRecord(key, v.hlSettings.get());
    putRecord(key, v.ichiSettings.get());
    putRecord(key, v.bollSettings.get());
    putRecord(key, v.parabolicSettings.get());
    putRecord(key, v.envelopSettings.get());
    putRecord(key, v.stoSettings.get());
    putRecord(key, v.rsiSettings.get());
    putRecord(key, v.rateDeviationSettings.get());
    putRecord(key, v.pciSettings.get());
    putRecord(key, v.dmiSettings.get());
    putRecord(key, v.rciSettings.get());
    putRecord(key, v.macdSettings.get());
    putRecord(key, v.rviSettings.get());
    putRecord(key, v.rocSettings.get());
    putRecord(key, v.willamSettings.get());
    putRecord(key, v.uosiSettings.get());
    putRecord(key, v.heikenSettings.get());
    putRecord(key, v.mainDisplaySettings.get());
    put(key, v.displaySettings != nullptr);
    if (v.displaySettings)
        put(key, v.displaySettings->displayPriceAtTurningPoint);
    put(key, trendLinesKey(geometry));
    // The texts' font (turning-point prices).
    put(key, UiSettings::appFontWithSize(11).key());
    return key;
}

bool ChartView::hasTrendLinesToDraw() const
{
    return d->chartView == ChartViewData::PricePane && (!m_trendline.isEmpty() || m_selectLine || m_currentLine);
}

QByteArray ChartView::trendLinesKey(const QByteArray &geometry) const
{
    const ChartViewData &v = *d;
    QByteArray key;
    put(key, hasTrendLinesToDraw());
    if (!hasTrendLinesToDraw())
        return key;
    put(key, geometry);
    put(key, m_antialiasingAllowed);
    put(key, v.ashi);
    put(key, v.code);
    put(key, v.decimalDigit);
    // The oldest bar held (the Fibonacci tools look at it).
    put(key, v.candleArr.isEmpty() || !v.candleArr.last());
    if (!v.candleArr.isEmpty() && v.candleArr.last())
        put(key, v.candleArr.last()->date);
    // The trend lines as drawn, and the one being edited.
    put(key, m_trendline.size());
    for (const auto &line : m_trendline)
        putTrendLine(key, line.get());
    putTrendLine(key, m_selectLine.get());
    putTrendLine(key, m_currentLine.get());
    put(key, m_currentAction);
    put(key, m_isPastingLine);
    // The levels' texts.
    put(key, UiSettings::appFontWithSize(11).key());
    return key;
}

// ---- The shown values --------------------------------------------------------------

void ChartView::collectShown(ShownKind kind, int start, int count,
                             std::initializer_list<const ChartValues *> series) const
{
    ShownValues &shown = *m_collecting;
    ShownBlock block{kind, start, std::max(0, count), int(series.size()), shown.values.size()};
    shown.values.reserve(shown.values.size() + size_t(block.count) * series.size());
    for (int k = 0; k < block.count; ++k) {
        const qsizetype i = qsizetype(start) + k;
        for (const ChartValues *values : series)
            shown.values.push_back(i >= 0 && size_t(i) < values->size() ? (*values)[size_t(i)] : kChartNoValue);
    }
    shown.blocks.push_back(block);
}

void ChartView::collectShownBars(const ChartSlots &bars, int start, int count, bool bidAsk) const
{
    ShownValues &shown = *m_collecting;
    const int perSlot = bidAsk ? 3 : 7;
    ShownBlock block{bidAsk ? ShownLine : ShownBars, start, std::max(0, count), perSlot, shown.values.size()};
    for (int k = 0; k < block.count; ++k) {
        const qsizetype i = qsizetype(start) + k;
        const bool bar = i >= 0 && i < bars.size() && bars[i];
        if (!bar) {
            shown.values.insert(shown.values.end(), size_t(perSlot), kChartNoValue);
            continue;
        }
        const CandleData &b = *bars[i];
        if (bidAsk)
            shown.values.insert(shown.values.end(), {1.0, b.bidClose, b.askClose});
        else
            shown.values.insert(
                shown.values.end(),
                {1.0, b.open, b.high, b.low, b.close, b.lowTurningPoint ? 1.0 : 0.0, b.highTurningPoint ? 1.0 : 0.0});
    }
    shown.blocks.push_back(block);
}

ChartView::ShownValues ChartView::collectShownValues(ChartContext &context)
{
    ShownValues shown;
    m_collecting = &shown;
    drawChartWithContext(context, false);
    m_collecting = nullptr;
    return shown;
}

double ChartView::turningMarkReach() const
{
    const ChartViewData &v = *d;
    if (!v.displaySettings || !v.displaySettings->displayPriceAtTurningPoint)
        return 0;
    // Half the widest price text a mark can show, and a pixel.
    const QString widest = QString(qMax(1, v.decimalDigit + 6), u'8') + u'.';
    return std::ceil(ChartUtils::stringToSize(widest, UiSettings::appFontWithSize(11)).width()) / 2 + 1;
}

std::optional<QList<QPair<double, double>>> ChartView::changedSpans(const ShownValues &before,
                                                                    const ShownValues &now) const
{
    const ChartViewData &v = *d;
    if (before.blocks.size() != now.blocks.size() || before.values.size() != now.values.size())
        return std::nullopt;
    const double w = v.unitWidth;
    const double textReach = turningMarkReach();
    QList<QPair<double, double>> spans;
    for (size_t b = 0; b < now.blocks.size(); ++b) {
        const ShownBlock &was = before.blocks[b], &is = now.blocks[b];
        if (was.kind != is.kind || was.start != is.start || was.count != is.count || was.perSlot != is.perSlot)
            return std::nullopt;
        const auto at = [&](const ShownValues &s, int k, int j) {
            return s.values[is.offset + size_t(k * is.perSlot + j)];
        };
        const auto differs = [&](int k) {
            for (int j = 0; j < is.perSlot; ++j)
                if (!sameBits(at(before, k, j), at(now, k, j)))
                    return true;
            return false;
        };
        const auto drawnAt = [&](int k) {
            for (int j = 0; j < is.perSlot; ++j)
                if (!std::isnan(at(before, k, j)) || !std::isnan(at(now, k, j)))
                    return true;
            return false;
        };
        for (int k = 0; k < is.count; ++k) {
            if (!differs(k))
                continue;
            const double left = v.xChart + v.wChart - (k + 1) * w;
            if (is.kind != ShownLine) {
                const double reach = is.kind == ShownBars ? textReach : 0;
                spans.append({left - reach - kStrokeReach, left + w + reach + kStrokeReach});
                continue;
            }
            // A line's value moves the segments to the values drawn each
            // side of it (a line joins across slots without a value), the
            // area fills between them and their crossings; and the dashes of
            // a dashed line, which run from its oldest point, up to its
            // newest (nearly always this one: lines end at their newest value).
            int older = k + 1, newest = k;
            while (older < is.count && !drawnAt(older))
                ++older;
            for (int j = k - 1; j >= 0; --j)
                if (drawnAt(j))
                    newest = j;
            const double x0 = v.slotCenter(is.start + std::min(older, is.count - 1));
            const double x1 = v.slotCenter(is.start + newest);
            spans.append({x0 - kStrokeReach, x1 + kStrokeReach});
        }
    }
    std::sort(spans.begin(), spans.end());
    QList<QPair<double, double>> merged;
    for (const auto &span : spans) {
        if (!merged.isEmpty() && span.first <= merged.last().second + 1)
            merged.last().second = std::max(merged.last().second, span.second);
        else
            merged.append(span);
    }
    return merged;
}

bool ChartView::reachesPatch(double x0, double x1) const
{
    if (m_patchReach.isEmpty())
        return true;
    for (const auto &span : m_patchReach)
        if (x1 >= span.first && x0 <= span.second)
            return true;
    return false;
}

QPolygonF ChartView::patchedFillOutline(const ChartContext &context, const QPolygonF &outline) const
{
    // A fill without antialiasing sets a pixel by the edges crossing its
    // row to the left of it: a run of edges wholly beside the columns
    // crosses each row as often as one edge from its first point to its
    // last does, so the pixels in the columns stay what the whole outline
    // gives them, at the cost of the edges that reach the columns.
    if (!isPatching() || context.shouldAntialias() || outline.size() < 4)
        return outline;
    double left = m_patchReach.first().first, right = m_patchReach.first().second;
    for (const auto &span : m_patchReach) {
        left = std::min(left, span.first);
        right = std::max(right, span.second);
    }
    const qsizetype n = outline.size();
    const auto reaches = [&](qsizetype k) {
        const QPointF &a = outline[k], &b = outline[(k + 1) % n];
        return std::max(a.x(), b.x()) >= left && std::min(a.x(), b.x()) <= right;
    };
    QPolygonF cut;
    cut.reserve(n);
    for (qsizetype k = 0; k < n; ++k)
        if (reaches(k) || reaches((k + n - 1) % n))
            cut.append(outline[k]);
    return cut.size() >= 3 ? cut : QPolygonF();
}

QRect ChartView::plotDeviceRect() const
{
    const ChartViewData &v = *d;
    const double top = v.hChartView - v.yChart - v.hChart;
    return QRectF(v.xChart, top, v.wChart, v.hChart).toAlignedRect();
}

// ---- The pass ------------------------------------------------------------------------

void ChartView::drawSeriesDirect(ChartContext &context, const FrameFills &fills)
{
    m_grid.drawFrameAndGridLayer(context, fills, gridLook());
    drawChartWithContext(context, false);
    drawTrendLinesWithContext(context);
}

void ChartView::dropSeriesLayer()
{
    m_seriesLayerKey.clear();
}

void ChartView::drawSeriesLayer(ChartContext &context, const FrameFills &fills)
{
    platform::Locker lock(*d->synchronizedCandleArr);
    QPainter &painter = context.painter();
    const std::optional<QImage::Format> format = layerFormatFor(painter);
    const int w = int(fills.width), h = int(fills.height);
    const QPaintDevice *device = painter.device();
    // As for the grid's picture: only a picture of opaque pixels on the
    // device's format stands for drawing on the device; texts are drawn
    // when they are being recorded.
    if (!format || !m_seriesLayerAllowed || m_recordsTexts || fills.paneColor.alpha() != 255 || w <= 0 || h <= 0
        || w != fills.width || h != fills.height) {
        m_seriesLayer = QImage();
        dropSeriesLayer();
        m_shownValues = ShownValues();
        drawSeriesDirect(context, fills);
        return;
    }
    QByteArray key = seriesLayerKey(fills);
    put(key, int(*format));
    put(key, device->logicalDpiX());
    put(key, device->logicalDpiY());

    const bool whole = m_seriesLayer.isNull() || key != m_seriesLayerKey;
    if (whole) {
        m_seriesLayerKey.clear();
        if (m_seriesLayer.size() != QSize(w, h) || m_seriesLayer.format() != *format)
            m_seriesLayer = QImage(w, h, *format);
        m_seriesLayer.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
        m_seriesLayer.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
        if (m_seriesLayer.logicalDpiX() != device->logicalDpiX()
            || m_seriesLayer.logicalDpiY() != device->logicalDpiY()) {
            m_seriesLayer = QImage();
            dropSeriesLayer();
            drawSeriesDirect(context, fills);
            return;
        }
    }
    const auto preparePainter = [&](QPainter &p) {
        p.setRenderHints(painter.renderHints());
        p.setFont(painter.font());
        p.setLayoutDirection(painter.layoutDirection());
    };
    QPainter layerPainter(&m_seriesLayer);
    preparePainter(layerPainter);
    ChartContext layerContext(layerPainter, context.paneHeight());
    layerContext.setAntialiasingAllowed(context.antialiasingAllowed());
    ShownValues shown = collectShownValues(layerContext);
    QRegion changed;
    const auto drawWhole = [&] {
        m_recordsTrendLineBounds = true;
        drawSeriesDirect(layerContext, fills);
        m_recordsTrendLineBounds = false;
        ++m_seriesLayerDraws;
        changed = QRegion(0, 0, w, h);
    };
    if (whole) {
        drawWhole();
    } else if (const auto spans = changedSpans(m_shownValues, shown); !spans) {
        drawWhole();
    } else if (!spans->isEmpty()) {
        // The columns that changed, in the plot: the grid's picture copied
        // into them, then the series and trend lines drawn over it, each
        // over what reaches the columns.
        const QRect plot = plotDeviceRect();
        for (const auto &span : *spans) {
            const QRect column(int(std::floor(span.first)), plot.top(),
                               int(std::ceil(span.second)) - int(std::floor(span.first)), plot.height());
            changed += column.intersected(plot);
        }
        m_patchReach.clear();
        for (const QRect &r : changed)
            m_patchReach.append({r.left() - kStrokeReach, r.right() + 1 + kStrokeReach});
        layerPainter.setClipRegion(changed);
        layerContext.setDrawnRegion(changed);
        m_patchRegion = changed;
        drawSeriesDirect(layerContext, fills);
        m_patchReach.clear();
        m_patchRegion = QRegion();
        ++m_seriesLayerPatches;
    }
    layerPainter.end();
    m_seriesLayerKey = key;
    m_seriesLayerGeometry = seriesGeometry();
    m_shownValues = std::move(shown);
    m_seriesLayerChanged = changed;

    chartlayerkey::copyLayer(painter, m_seriesLayer);
}

// ---- A live refresh --------------------------------------------------------------------

QRegion ChartView::liveUpdateRegion()
{
    const QRegion all(rect());
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    if (m_seriesLayer.isNull() || m_seriesLayerKey.isEmpty() || !m_hasDrawn || m_isPrintMode
        || seriesGeometry() != m_seriesLayerGeometry)
        return all;
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter scratchPainter(&scratch);
    ChartContext scratchContext(scratchPainter, height());
    const ShownValues shown = collectShownValues(scratchContext);
    const auto spans = changedSpans(m_shownValues, shown);
    if (!spans)
        return all;
    const QRect plot = plotDeviceRect();
    QRegion region;
    double changedWidth = 0;
    for (const auto &span : *spans) {
        changedWidth += span.second - span.first;
        region += QRect(int(std::floor(span.first)), plot.top(),
                        int(std::ceil(span.second)) - int(std::floor(span.first)), plot.height())
                      .intersected(plot);
    }
    if (changedWidth > v.wChart / 2)
        return all;
    // The legend's texts that changed, the old current-price lines and the
    // new.
    region += m_legend.changesNow(scratchContext, legendCursor(), height());
    for (const QRect &r : m_currentLineRects)
        region += r;
    if (v.chartView == ChartViewData::PricePane && v.isBar(v.newestIndex())) {
        const CandleData &bar = *std::as_const(v.candleArr)[v.newestIndex()];
        const auto detail = v.detailSettings;
        const double textHeight =
            ChartUtils::stringToSize(QStringLiteral("8"),
                                     UiSettings::appFontWithSize(detail ? detail->currentRateTextSize : 11))
                .height();
        for (double p : v.priType == 2 ? QList<double>{bar.bidClose, bar.askClose} : QList<double>{bar.close}) {
            if (!(p >= v.min && p <= v.max))
                continue;
            const double y = v.hChartView - v.yOfValue(p);
            region += QRect(0, int(std::floor(y - textHeight / 2 - 3)), width(), int(std::ceil(textHeight + 6)));
        }
    }
    return region;
}

void ChartView::redrawLive()
{
    update(liveUpdateRegion());
}
