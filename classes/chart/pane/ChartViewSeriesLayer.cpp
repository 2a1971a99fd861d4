// The pane's side of its series picture (ChartSeriesPainter): every input
// the picture is drawn from but the shown values (its key), the passes that
// draw it, and the region a live refresh repaints.
#include <QPainter>
#include <QPaintEvent>
#include <QScopeGuard>
#include <cmath>
#include <utility>
#include "chartmodel/series/ChartLayerKey.h"
#include "chartmodel/records/ChartSettingDisplayDlg.h"
#include "chartmodel/records/ChartSettingsDetail.h"
#include "chartmodel/records/ChartSettingsDisplay.h"
#include "chartmodel/records/ChartSettingsPrimary.h"
#include "chartmodel/common/ChartUtils.h"
#include "chart/pane/ChartPaneDrawing.h"
#include "chart/pane/ChartView.h"
#include "appearance/UiSettingsHooks.h"

using chartlayerkey::put;
using chartlayerkey::putRecord;

QByteArray ChartPaneDrawing::seriesGeometry() const
{
    const ChartViewData &v = *d;
    QByteArray g;
    for (double value : {v.view().min, v.view().max, v.view().scale, v.view().xChart, v.view().yChart, v.view().wChart,
                         v.view().hChart, v.view().unitWidth, v.view().wChartView, v.view().hChartView})
        put(g, value);
    for (int value : {v.bars().startDis(), v.bars().countDis(), v.bars().unitStart(), v.bars().unitCount(),
                      v.bars().validDataCount()})
        put(g, value);
    put(g, v.bars().candleArr().size());
    // The dates of the shown slots (a new bar moves every slot).
    v.putSlotDates(g, v.bars().startDis(), qsizetype(v.bars().startDis()) + v.bars().countDis() - 1);
    return g;
}

QByteArray ChartPaneDrawing::seriesLayerKey(const FrameFills &fills) const
{
    const ChartViewData &v = *d;
    QByteArray key = m_grid.frameAndGridKey(fills, gridLook());
    const QByteArray geometry = seriesGeometry();
    put(key, geometry);
    for (int value :
         {v.view().stdType, v.view().priType, v.view().makingType, v.view().ashi, v.chartView, v.view().techType})
        put(key, value);
    put(key, v.view().code);
    putRecord(key, v.view().primarySettings.get());
    for (const ChartIndicatorRow &row : chartIndicatorTable())
        row.putPaneRecord(key, v);
    putRecord(key, v.view().mainDisplaySettings.get());
    put(key, v.view().displaySettings != nullptr);
    if (v.view().displaySettings)
        put(key, v.view().displaySettings->displayPriceAtTurningPoint);
    put(key, m_pane.trendLines().trendLinesKey(geometry, m_antialiasingAllowed));
    // The texts' font (turning-point prices).
    put(key, UiSettings::appFontWithSize(11));
    return key;
}

// ---- The passes ------------------------------------------------------------------------

void ChartPaneDrawing::drawSeriesDirect(ChartContext &context, const FrameFills &fills)
{
    m_grid.drawFrameAndGridLayer(context, fills, gridLook());
    drawChartWithContext(context, false);
    m_pane.trendLines().drawTrendLinesWithContext(context);
}

void ChartPaneDrawing::dropSeriesLayer()
{
    m_pane.series().drop();
}

ChartSeriesPainter::Pass ChartPaneDrawing::seriesPass(const FrameFills &fills)
{
    return {[this, &fills] { return seriesLayerKey(fills); }, seriesGeometry(),
            [this, &fills](ChartContext &context) { drawSeriesDirect(context, fills); },
            [this](ChartContext &context) { drawChartWithContext(context, false); }};
}

void ChartPaneDrawing::drawSeriesLayer(ChartContext &context, const FrameFills &fills)
{
    platform::Locker lock(*d->synchronizedCandleArr);
    // Texts are drawn on the device while they are being recorded.
    m_pane.series().drawLayer(context, fills, m_recordsTexts, seriesPass(fills));
}

// ---- A live refresh --------------------------------------------------------------------

QRegion ChartPaneDrawing::liveUpdateRegion()
{
    const QRegion all(m_pane.rect());
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    // The paint that follows tells a recalc after this one by the count;
    // what an earlier paint left for this region is in it.
    m_regionAsked = true;
    m_regionRecalcs = v.recalcCount();
    const QRegion owed = std::exchange(m_owed, QRegion());
    if (!m_hasDrawn || m_isPrintMode)
        return all;
    if (!m_scratchPainter)
        m_scratchPainter = std::make_unique<QPainter>(&m_scratch);
    QPainter &scratchPainter = *m_scratchPainter;
    // Each gathering meets the painter as it was made.
    scratchPainter.save();
    const auto restore = qScopeGuard([&scratchPainter] { scratchPainter.restore(); });
    ChartContext scratchContext(scratchPainter, m_pane.height());
    const auto columns = m_pane.series().changedColumns(
        scratchContext, seriesGeometry(), [this](ChartContext &context) { drawChartWithContext(context, false); });
    if (!columns)
        return all;
    QRegion region = *columns + owed;
    // The legend's texts that changed, the old current-price lines and the
    // new.
    region += m_legend.changesNow(scratchContext, legendCursor(), m_pane.height(), m_pane.series().key());
    for (const QRect &r : m_pane.lines().currentLineRects())
        region += r;
    if (v.chartView == ChartViewData::PricePane && v.isBar(v.newestIndex())) {
        const CandleData &bar = *std::as_const(v.bars().candleArr())[v.newestIndex()];
        const auto detail = v.view().detailSettings;
        const double textHeight =
            ChartUtils::stringToSize(QStringLiteral("8"),
                                     UiSettings::appFontWithSize(detail ? detail->currentRateTextSize : 11))
                .height();
        for (double p : v.view().priType == 2 ? QList<double>{bar.bidClose, bar.askClose} : QList<double>{bar.close}) {
            if (!(p >= v.view().min && p <= v.view().max))
                continue;
            const double y = v.view().hChartView - v.yOfValue(p);
            region += QRect(0, int(std::floor(y - textHeight / 2 - 3)), m_pane.width(), int(std::ceil(textHeight + 6)));
        }
    }
    // What lies beyond the pane (the legend's ink is reckoned around its
    // texts, past the pane's edges) no paint covers.
    region &= all;
    m_legend.noteRegionAsked(region);
    return region;
}
