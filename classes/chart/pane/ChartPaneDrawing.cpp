// The pane's drawing pass: its geometry, the fills it measures, the layers
// it draws in order, the texts of the legend, axes and labels.
#include "chart/pane/ChartPaneDrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>
#include <cmath>
#include "chartmodel/common/ChartUtils.h"
#include "chart/pane/ChartView.h"
#include "chartmodel/series/ChartViewColors.h"
#include "appearance/UiSettingsHooks.h"

using chartcolors::colorOf;

namespace {

bool isNumber(double v)
{
    return !std::isnan(v);
}
} // namespace

ChartPaneDrawing::ChartPaneDrawing(ChartView &pane)
    : m_pane(pane),
      d(pane.data()),
      m_legend(d, *this),
      m_grid(d, *this),
      m_shapes(d)
{
}

// ---- The drawing pass -----------------------------------------------------------

void ChartPaneDrawing::paintEvent(QPaintEvent *event)
{
    QRegion now;
    {
        QPainter painter(&m_pane);
        now = paintRegion(painter, event->region());
    }
    if (!now.isEmpty())
        m_pane.update(now);
}

QRegion ChartPaneDrawing::paintRegion(QPainter &painter, const QRegion &region)
{
    // The region as the painter's clip, so that what lies wholly outside
    // it is skipped, not only clipped.
    painter.setClipRegion(region);
    drawWithPainter(painter);
    ++m_paintPasses;
    // What the pass changed in the series picture or the legend and the
    // region did not cover: values that moved after the region was asked
    // for. A recalc since then is a refresh whose region is still to be
    // asked for (each refresh asks after its recalc), and that region takes
    // it: the refresh costs one pass. Without one, it is painted next.
    // Beyond the pane is nothing to paint (the legend's ink is reckoned
    // around its texts, past the pane's edges), so none of it is asked for.
    const QRegion missing =
        m_pane.series().takeChanged().united(m_legend.changed()).intersected(m_pane.rect()).subtracted(region);
    m_legend.forgetChanged();
    m_owed -= region;
    if (missing.isEmpty())
        return {};
    bool recalcSince;
    {
        platform::Locker lock(*d->synchronizedCandleArr);
        recalcSince = m_regionAsked && d->recalcCount() != m_regionRecalcs;
    }
    if (!recalcSince)
        return missing;
    m_owed += missing;
    return {};
}

void ChartPaneDrawing::drawWithPainter(QPainter &painter)
{
    // Each drawing of the pass sets the painter's antialiasing for itself
    // (a stroke, fill or text within its own saved state). The pass starts
    // with the setting most of them take: the raster engine makes its clip
    // anew from the clip operations whenever antialiasing changes, and
    // under a clip of many rectangles (a live repaint's region) that took
    // a third of the repaint. The kept pictures are drawn with the same
    // setting, and a drawing that takes the other makes the clip anew as
    // before, so every pixel stays as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, m_antialiasingAllowed);
    ChartContext context(painter, m_pane.height());
    context.setAntialiasingAllowed(m_antialiasingAllowed);
    if (painter.hasClipping()) {
        context.setDrawnRegion(painter.clipRegion());
    } else if (painter.deviceTransform().isIdentity() && painter.device()) {
        // A pass with no clip at all (into an image) takes the device as its
        // clip: the raster engine sets the pixels of a one-pixel line itself
        // under a clip of one rectangle, and hands them to its span blends
        // one by one without any; the pixels are the same (a widget's paint
        // always has its region as the clip).
        painter.setClipRect(QRect(0, 0, painter.device()->width(), painter.device()->height()));
    }
    m_pane.series().forgetChanged();
    m_legend.forgetChanged();
    m_pane.lines().forgetCurrentLineRects();
    drawRect(context);
    painter.restore();
    emit m_pane.drawn();
}

void ChartPaneDrawing::updateGeometryFromFrame()
{
    ChartViewData &v = *d;
    const auto detail = v.view().detailSettings;
    const double timeSize = detail ? detail->timeAxisTextSize : 11;
    const double techSize = detail ? detail->displayTechnicalTextSize : 11;
    const double valueSize = detail ? detail->topLeft4ValueTextSize : 11;
    v.setTextHeights(std::max(16.0, ChartUtils::getTextSize(QStringLiteral("T"), int(timeSize)).height()),
                     ChartUtils::getTextSize(QStringLiteral("T"), int(techSize)).height(),
                     ChartUtils::getTextSize(QStringLiteral("T"), int(valueSize)).height()
                         * (v.view().makingType == 9 ? 2 : 1));
    v.setFrame(m_pane.width(), m_pane.height());
    v.takeUnitWidth();
}

void ChartPaneDrawing::drawRect(ChartContext &context)
{
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    updateGeometryFromFrame();
    const double W = v.view().wChartView, H = v.view().hChartView;
    const double P = v.view().hFirstInfoLinePrimaryChart, T = v.view().hFirstInfoLineTechChart;
    const int n = v.priceLegendLineCount();
    QRectF band;
    if (v.chartView != ChartViewData::PricePane)
        band = v.view().isInfoHidden ? QRectF(1, H - 3, W - 2, 2) : QRectF(1, H - T, W - 2, T - 1);
    else if (v.view().isInfoHidden)
        band = QRectF(1, H - P - 4, W - 2, 4);
    else if (n > 0)
        band = QRectF(1, H - P - n * T, W - 2, n * T);
    v.layOutPlot();

    const auto detail = v.view().detailSettings;
    // The fills and frames take the plot rectangle as it stands now (the
    // range's recomputation below may move it; the grid takes it after).
    FrameFills fills;
    fills.width = W;
    fills.height = H;
    fills.legendHeight = P;
    fills.band = band;
    fills.plot = QRectF(v.view().xChart, v.view().yChart, v.view().wChart, v.view().hChart);
    fills.pricePane = v.chartView == ChartViewData::PricePane;
    fills.paneColor = m_pane.bgChartViewColor();
    fills.axisColor = colorOf(detail ? detail->priceAxisAndTimeAxisBackgroundColor : std::nullopt);
    fills.valuesColor = colorOf(detail ? detail->topLeft4ValueBackgroundColor : std::nullopt);
    fills.bandColor = colorOf(detail ? detail->displayTechnicalDetailBackgroundColor : std::nullopt);
    fills.plotColor = colorOf(v.view().generalSettings ? v.view().generalSettings->bgColor : std::nullopt);
    const bool noBars = !(v.bars().validDataCount() > 0) || H < 0 || v.bars().candleArr().size() < v.bars().unitCount()
        || v.bars().unitCount() <= 0;
    if (noBars || m_isPrintMode)
        m_grid.drawFrameWithContext(context, fills);
    if (noBars)
        return;

    // The bar under the mouse.
    if (isNumber(m_pane.mouse().mouseX()) && v.view().unitWidth > 0) {
        const double u = std::floor((m_pane.mouse().mouseX() - v.view().xChart) / v.view().unitWidth);
        if (u >= 0 && u < v.bars().unitCount()) {
            v.curUnitMoving = v.bars().unitStart() + v.bars().unitCount() - 1 - u;
            if (v.isBar(qsizetype(v.curUnitMoving)))
                v.lastValidUnitMoving = v.curUnitMoving;
        }
        const double uc = std::floor((m_pane.mouse().mouseX() - m_pane.icons().commentGrabOffset() - v.view().xChart)
                                     / v.view().unitWidth);
        if (uc >= 0 && uc < v.bars().unitCount())
            v.curCommentUnitMoving = v.bars().unitStart() + v.bars().unitCount() - 1 - uc;
    }

    if (m_isPrintMode) {
        v.recalc();
        drawPageToPrint(context);
    } else {
        const QRectF frameNow(0, 0, W, H);
        if (!m_hasDrawn || frameNow != m_rectBeforeResize || m_needResizeLayers) {
            m_needResizeLayers = false;
            m_hasDrawn = true;
            m_rectBeforeResize = frameNow;
            v.recalcMinMax();
            v.updateAlertShapes();
        }
        if (m_needReDrawing) {
            m_needReDrawing = false;
            v.updateAlertShapes();
        }
        m_pane.trendLines().paneDrawn();
        drawSeriesLayer(context, fills);
        drawChartInfoWithContext(context);
        m_pane.lines().drawContractPriceLineWithContext(context);
        m_pane.lines().drawCurrentLineWithContext(context);
        drawCrossLineWithContext(context);
        m_shapes.draw(context, m_pane.icons().iconDrag(), m_pane.mouse().isMouseDragged());
    }
}

void ChartPaneDrawing::drawPageToPrint(ChartContext &context)
{
    platform::Locker lock(*d->synchronizedCandleArr);
    drawChartInfoWithContext(context);
    drawChartWithContext(context);
    m_pane.trendLines().drawTrendLinesWithContext(context);
    m_pane.lines().drawContractPriceLineWithContext(context);
    m_pane.lines().drawCurrentLineWithContext(context);
    drawCrossLineWithContext(context);
    m_shapes.draw(context, m_pane.icons().iconDrag(), false);
}

void ChartPaneDrawing::drawStringInRectWithContext(ChartContext &context, const QString &string, const QRectF &rect,
                                                   const QFont &font, const QColor &color, bool underline) const
{
    recordText(string);
    ChartUtils::drawStringInRectWithContext(context, string, rect, font, color,
                                            underline ? ChartUtils::UnderlineStyle::Single
                                                      : ChartUtils::UnderlineStyle::None);
}

void ChartPaneDrawing::drawStringAtPointWithContext(ChartContext &context, const QString &string, double x, double y,
                                                    const QFont &font, const QColor &color) const
{
    recordText(string);
    m_pane.points().ChartViewInterface::drawStringAtPointWithContext(context, string, x, y, font, color);
}

void ChartPaneDrawing::drawCrossLineWithContext(ChartContext &context)
{
    if (m_pane.crosslineEnable())
        m_pane.lines().drawCrossLineWithContext(context, m_pane.mouse().crossLinePoint(), true);
}

void ChartPaneDrawing::drawChartInfoWithContext(ChartContext &context)
{
    // A print copy draws the legend before the series picture.
    m_legend.draw(context, legendCursor(), m_pane.height(), m_isPrintMode ? QByteArray() : m_pane.series().key());
}

ChartLegend::Cursor ChartPaneDrawing::legendCursor() const
{
    return {m_pane.crosslineEnable(), m_pane.mouse().isMouseDragged()};
}

ChartGridPainter::Look ChartPaneDrawing::gridLook() const
{
    return {m_isPrintMode && m_needChangeColorAtPrinting, m_antialiasingAllowed, m_recordsTexts};
}

// ---- The bars and series ----------------------------------------------------------

void ChartPaneDrawing::drawChartWithContext(ChartContext &context, bool withGrid)
{
    platform::Locker lock(*d->synchronizedCandleArr);
    if (d->view().hChart <= 0)
        return;
    if (withGrid)
        m_grid.drawGridWithContext(context, gridLook());
    m_pane.dispatch().drawIndicatorsWithContext(context);
}
