// The fills, frames and grid of a pane (axis labels and date lines
// included) as one picture: they depend on the pane's size, plot
// rectangle, vertical range, bar window and dates, colours and settings,
// never on the bars' prices or the series, so a pass whose bars or series
// alone changed (a pushed rate, a recomputation) copies the picture of the
// last pass instead of drawing them again. The picture is kept with every
// input it was drawn from, compared byte for byte before it is used.
#include <QPaintDevice>
#include <QPainter>
#include "chartmodel/series/ChartLayerKey.h"
#include "chartmodel/records/ChartSettingsDetail.h"
#include "chartmodel/records/ChartSettingsGeneral.h"
#include "chartmodel/records/ChartSettingsPriceAxisScale.h"
#include "chart/pane/ChartView.h"
#include "appearance/UiSettingsHooks.h"

using chartlayerkey::layerFormatFor;
using chartlayerkey::put;
using chartlayerkey::putRecord;

QByteArray ChartView::frameAndGridKey(const FrameFills &f) const
{
    const ChartViewData &v = *d;
    QByteArray key;
    key.reserve(1024 + v.unitCount * qsizetype(sizeof(double) + 1));
    // The fills and frames.
    put(key, f.width);
    put(key, f.height);
    put(key, f.legendHeight);
    put(key, f.band);
    put(key, f.plot);
    put(key, f.pricePane);
    for (const QColor &c : {f.paneColor, f.axisColor, f.valuesColor, f.bandColor, f.plotColor})
        put(key, c);
    put(key, m_antialiasingAllowed);
    // The grid: plot, range, window, kind and interval.
    for (double value : {v.xChart, v.yChart, v.wChart, v.hChart, v.unitWidth, v.min, v.max, v.marginRight})
        put(key, value);
    for (int value : {v.chartView, v.techType, v.decimalDigit, v.ashi, v.unitStart, v.unitCount})
        put(key, value);
    put(key, v.candleArr.size());
    const auto axis = v.priceAxisScaleSettings;
    put(key, axis != nullptr);
    if (axis) {
        put(key, axis->autoWidthLine);
        put(key, axis->pipVal);
    }
    putRecord(key, v.generalSettings.get());
    putRecord(key, v.detailSettings.get());
    // The fonts of the labels (the application's font may change).
    const auto detail = v.detailSettings;
    put(key, UiSettings::appFontWithSize(detail ? detail->priceAxisTextSize : 11).key());
    put(key, UiSettings::appFontWithSize(detail ? detail->timeAxisTextSize : 11).key());
    // The dates of the bar window (the date lines and their labels).
    const qsizetype leftmost = qsizetype(v.unitStart) + v.unitCount - 1;
    for (qsizetype e = leftmost; e > leftmost - v.unitCount; --e) {
        const bool bar = e >= 0 && e < v.candleArr.size() && v.candleArr[e].has_value();
        put(key, bar);
        if (bar)
            put(key, v.candleArr[e]->date);
    }
    return key;
}

void ChartView::drawFrameAndGridLayer(ChartContext &context, const FrameFills &fills)
{
    QPainter &painter = context.painter();
    const std::optional<QImage::Format> format = layerFormatFor(painter);
    const int w = int(fills.width), h = int(fills.height);
    // Only a picture that covers every pixel with opaque colour stands for
    // drawing on the device, whatever the device held before; texts are
    // drawn when they are being recorded.
    if (!format || !m_gridLayerAllowed || m_recordsTexts || fills.paneColor.alpha() != 255 || w <= 0 || h <= 0
        || w != fills.width || h != fills.height) {
        m_gridLayer = QImage();
        m_gridLayerKey.clear();
        drawFrameWithContext(context, fills);
        drawGridWithContext(context);
        return;
    }
    const QPaintDevice *device = painter.device();
    QByteArray key = frameAndGridKey(fills);
    put(key, int(*format));
    put(key, device->logicalDpiX());
    put(key, device->logicalDpiY());
    if (m_gridLayer.isNull() || key != m_gridLayerKey) {
        m_gridLayerKey.clear();
        m_gridLayer = QImage(w, h, *format);
        // Texts take the device's resolution.
        m_gridLayer.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
        m_gridLayer.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
        if (m_gridLayer.logicalDpiX() != device->logicalDpiX() || m_gridLayer.logicalDpiY() != device->logicalDpiY()) {
            m_gridLayer = QImage();
            drawFrameWithContext(context, fills);
            drawGridWithContext(context);
            return;
        }
        QPainter layerPainter(&m_gridLayer);
        layerPainter.setRenderHints(painter.renderHints());
        layerPainter.setFont(painter.font());
        layerPainter.setLayoutDirection(painter.layoutDirection());
        ChartContext layerContext(layerPainter, context.paneHeight());
        layerContext.setAntialiasingAllowed(context.antialiasingAllowed());
        drawFrameWithContext(layerContext, fills);
        drawGridWithContext(layerContext);
        layerPainter.end();
        m_gridLayerKey = key;
        ++m_gridLayerDraws;
    }
    chartlayerkey::copyLayer(painter, m_gridLayer);
}
