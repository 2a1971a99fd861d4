// The pane's side of its series picture (ChartSeriesPainter): every input
// the picture is drawn from but the shown values (its key), the passes that
// draw it, and the region a live refresh repaints.
#include <QPainter>
#include <QPaintEvent>
#include <cmath>
#include "chartmodel/series/ChartLayerKey.h"
#include "chartmodel/records/ChartSettingDisplayDlg.h"
#include "chartmodel/records/ChartSettingsDetail.h"
#include "chartmodel/records/ChartSettingsDisplay.h"
#include "chartmodel/records/ChartSettingsPrimary.h"
#include "chartmodel/ChartUtils.h"
#include "chart/pane/ChartView.h"
#include "chartmodel/drawn/TrendLine.h"
#include "appearance/UiSettingsHooks.h"

using chartlayerkey::put;
using chartlayerkey::putRecord;

namespace {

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
    for (const ChartIndicatorRow &row : chartIndicatorTable())
        row.putPaneRecord(key, v);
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

// ---- The passes ------------------------------------------------------------------------

void ChartView::drawSeriesDirect(ChartContext &context, const FrameFills &fills)
{
    m_grid.drawFrameAndGridLayer(context, fills, gridLook());
    drawChartWithContext(context, false);
    drawTrendLinesWithContext(context);
}

void ChartView::dropSeriesLayer()
{
    m_series.drop();
}

ChartSeriesPainter::Pass ChartView::seriesPass(const FrameFills &fills)
{
    return {[this, &fills] { return seriesLayerKey(fills); }, seriesGeometry(),
            [this, &fills](ChartContext &context) { drawSeriesDirect(context, fills); },
            [this](ChartContext &context) { drawChartWithContext(context, false); }};
}

void ChartView::drawSeriesLayer(ChartContext &context, const FrameFills &fills)
{
    platform::Locker lock(*d->synchronizedCandleArr);
    // Texts are drawn on the device while they are being recorded.
    m_series.drawLayer(context, fills, m_recordsTexts, seriesPass(fills));
}

// ---- A live refresh --------------------------------------------------------------------

QRegion ChartView::liveUpdateRegion()
{
    const QRegion all(rect());
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    if (!m_hasDrawn || m_isPrintMode)
        return all;
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter scratchPainter(&scratch);
    ChartContext scratchContext(scratchPainter, height());
    const auto columns = m_series.changedColumns(
        scratchContext, seriesGeometry(), [this](ChartContext &context) { drawChartWithContext(context, false); });
    if (!columns)
        return all;
    QRegion region = *columns;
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
