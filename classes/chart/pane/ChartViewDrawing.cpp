// The pane's drawing pass and the drawing operations of bars and indicator
// series: candles, the bid and ask band, value lines (joined across gaps or
// broken at them), the area between two lines, bands and histogram bars,
// with the hit tests that walk the same shapes.
#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>
#include <cmath>
#include "chartmodel/ChartUtils.h"
#include "chart/pane/ChartView.h"
#include "chartmodel/series/ChartViewColors.h"
#include "appearance/UiSettingsHooks.h"

using chartcolors::colorOf;

namespace {

bool isNumber(double v)
{
    // NaN is the only value that counts as missing here; infinities and zero pass as numbers.
    return !std::isnan(v);
}
double valueAt(const ChartValues &values, qsizetype i)
{
    // An index outside the array reads as a missing value, so callers can walk start to start +
    // count without clamping the range to the array's length.
    return i >= 0 && size_t(i) < values.size() ? values[size_t(i)] : kChartNoValue;
}

// The non-zero winding test of a closed polygon.
bool polygonHolds(const QPolygonF &polygon, const QPointF &p)
{
    // Fewer than three points enclose no area. containsPoint closes the polygon itself, so the
    // first point need not be repeated for this test.
    return polygon.size() >= 3 && polygon.containsPoint(p, Qt::WindingFill);
}

} // namespace

// ---- The drawing pass -----------------------------------------------------------

void ChartView::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends the painter before the changed regions are read and another update
        // is requested.
        QPainter painter(this);
        // The region as the painter's clip, so that what lies wholly
        // outside it is skipped, not only clipped.
        painter.setClipRegion(event->region());
        // This call empties both changed regions before it draws, so what is read after it comes
        // from this pass alone.
        drawWithPainter(painter);
    }
    // What the pass changed in the series picture or the legend and the
    // region painted did not cover (values that moved after the region was
    // asked for) is painted next.
    const QRegion missing = m_seriesLayerChanged.united(m_legend.changed()).subtracted(event->region());
    // The records are emptied only after missing has been built from them. update() queues a later
    // paint event instead of painting at once, so there is no recursion, and the repeats stop as
    // soon as a pass changes nothing outside its region.
    m_seriesLayerChanged = QRegion();
    m_legend.forgetChanged();
    if (!missing.isEmpty())
        update(missing);
}

// One complete pass on the given painter. The records of the previous pass are emptied first,
// because drawing fills them again.
void ChartView::drawWithPainter(QPainter &painter)
{
    ChartContext context(painter, height());
    context.setAntialiasingAllowed(m_antialiasingAllowed);
    // Without a clip the context is given no region, so nothing is skipped on that account.
    if (painter.hasClipping())
        context.setDrawnRegion(painter.clipRegion());
    m_seriesLayerChanged = QRegion();
    m_legend.forgetChanged();
    m_currentLineRects.clear();
    drawRect(context);
    // Emitted once drawRect has returned and released its candle lock, but while the painter is
    // still active.
    emit drawn();
}

// Derives the pane's measures from the widget's size, the margins and the text sizes. The plot's
// height is not among them: it depends on heightInfo, which drawRect works out next.
void ChartView::updateGeometryFromFrame()
{
    ChartViewData &v = *d;
    const auto detail = v.detailSettings;
    const double timeSize = detail ? detail->timeAxisTextSize : 11;
    const double techSize = detail ? detail->displayTechnicalTextSize : 11;
    const double valueSize = detail ? detail->topLeft4ValueTextSize : 11;
    // The date row is at least 16 high, however small the configured text is.
    v.heightDateText = std::max(16.0, ChartUtils::getTextSize(QStringLiteral("T"), int(timeSize)).height());
    v.hFirstInfoLineTechChart = ChartUtils::getTextSize(QStringLiteral("T"), int(techSize)).height();
    v.hFirstInfoLinePrimaryChart =
        ChartUtils::getTextSize(QStringLiteral("T"), int(valueSize)).height() * (v.makingType == 9 ? 2 : 1);
    v.wChartView = width();
    v.hChartView = height();
    v.xChart = v.marginLeft;
    // The context's y grows upwards, so the bottom margin is the plot's y origin and yChart +
    // hChart is its upper edge.
    v.yChart = v.marginBottom;
    v.wChart = v.wChartView - v.marginLeft - v.marginRight;
    // Width of one bar slot: a view 500 wide with margins of 10 and 40 and a unitCount of 90 gives
    // slots of 5. drawRect returns early when unitCount is zero or less, before it divides by this
    // width.
    v.unitWidth = v.wChart / v.unitCount;
}

// The order matters here: geometry first, then the header heights, the plot height that depends on
// them, the bar under the mouse, the value range, and last the layers from back to front. The
// candle lock is held throughout, so the bars cannot change between measuring and drawing.
void ChartView::drawRect(ChartContext &context)
{
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    updateGeometryFromFrame();
    const double W = v.wChartView, H = v.hChartView;
    const double P = v.hFirstInfoLinePrimaryChart, T = v.hFirstInfoLineTechChart, D = v.heightDateText;
    const int n = v.priceLegendLineCount();
    QRectF band;
    if (v.chartView != ChartViewData::PricePane) {
        // With T = 14 a shown legend takes 16 off the plot height and its band fills 13 units just
        // under the pane's top edge. Hidden, it shrinks to a strip of 2 and takes 5.
        v.heightInfo = v.isInfoHidden ? 5 : T + 2;
        band = v.isInfoHidden ? QRectF(1, H - 3, W - 2, 2) : QRectF(1, H - T, W - 2, T - 1);
    } else {
        // The price pane stacks its value row, n legend lines and the date row: P = 15, n = 2, T =
        // 14 and D = 16 take 59, or 35 when the legend is hidden. The band covers just the n
        // legend lines directly below the value row, and stays empty when n is 0.
        v.heightInfo = v.isInfoHidden ? P + 4 + D : P + n * T + D;
        if (v.isInfoHidden)
            band = QRectF(1, H - P - 4, W - 2, 4);
        else if (n > 0)
            band = QRectF(1, H - P - n * T, W - 2, n * T);
    }
    // What is left between the margins: H = 400, margins of 5 and 20 and a heightInfo of 59 leave
    // 316.
    v.hChart = H - v.marginTop - v.marginBottom - v.heightInfo;

    const auto detail = v.detailSettings;
    // The fills and frames take the plot rectangle as it stands now (the
    // range's recomputation below may move it; the grid takes it after).
    FrameFills fills;
    fills.width = W;
    fills.height = H;
    fills.legendHeight = P;
    fills.band = band;
    fills.plot = QRectF(v.xChart, v.yChart, v.wChart, v.hChart);
    fills.pricePane = v.chartView == ChartViewData::PricePane;
    fills.paneColor = m_bgChartViewColor;
    fills.axisColor = colorOf(detail ? detail->priceAxisAndTimeAxisBackgroundColor : std::nullopt);
    fills.valuesColor = colorOf(detail ? detail->topLeft4ValueBackgroundColor : std::nullopt);
    fills.bandColor = colorOf(detail ? detail->displayTechnicalDetailBackgroundColor : std::nullopt);
    fills.plotColor = colorOf(v.generalSettings ? v.generalSettings->bgColor : std::nullopt);
    // A pane that cannot fill its slots counts as having no bars: 40 entries with a unitCount of
    // 60 paint the frame and nothing else.
    const bool noBars = !(v.validDataCount > 0) || H < 0 || v.candleArr.size() < v.unitCount || v.unitCount <= 0;
    // With bars on screen the fills are handed to drawSeriesLayer further down. They are painted
    // directly here only when the pass ends early or when printing, since drawPageToPrint does not
    // receive them.
    if (noBars || m_isPrintMode)
        m_grid.drawFrameWithContext(context, fills);
    if (noBars)
        return;

    // The bar under the mouse.
    if (isNumber(m_mouseX) && v.unitWidth > 0) {
        // Slots are counted from the left but bars from the right, so the index is mirrored. With
        // xChart = 10, unitWidth = 5, unitStart = 20 and unitCount = 60, a mouse at 33 is in slot
        // 4 and gives bar 20 + 60 - 1 - 4 = 75. Outside the plot the previous index is kept, and
        // lastValidUnitMoving moves only onto slots that hold a bar.
        const double u = std::floor((m_mouseX - v.xChart) / v.unitWidth);
        if (u >= 0 && u < v.unitCount) {
            v.curUnitMoving = v.unitStart + v.unitCount - 1 - u;
            if (v.isBar(qsizetype(v.curUnitMoving)))
                v.lastValidUnitMoving = v.curUnitMoving;
        }
        // The same mapping for a dragged comment, shifted by the point at which it was grabbed, so
        // it follows the comment and not the mouse.
        const double uc = std::floor((m_mouseX - m_icons.commentGrabOffset() - v.xChart) / v.unitWidth);
        if (uc >= 0 && uc < v.unitCount)
            v.curCommentUnitMoving = v.unitStart + v.unitCount - 1 - uc;
    }

    if (m_isPrintMode) {
        // Printing recomputes on each pass; the cached state of the screen branch below is neither
        // used nor changed.
        v.recalc();
        drawPageToPrint(context);
    } else {
        const QRectF frameNow(0, 0, W, H);
        // The value range is recomputed here only on the first pass, after a change of size or on
        // request. Other passes keep the scale they find.
        if (!m_hasDrawn || frameNow != m_rectBeforeResize || m_needResizeLayers) {
            m_needResizeLayers = false;
            m_hasDrawn = true;
            m_rectBeforeResize = frameNow;
            v.recalcMinMax();
            v.updateAlertShapes();
        }
        if (m_needReDrawing) {
            // The flag is cleared before the work, so a request raised during the work is kept for
            // the next pass. Only the alert shapes are refreshed on this path, not the range.
            m_needReDrawing = false;
            v.updateAlertShapes();
        }
        if (v.chartView == ChartViewData::PricePane && m_needRenotifyTrendlineChange) {
            m_needRenotifyTrendlineChange = false;
            handleTrendlineChange(false);
        }
        // From here each call paints over the one before: series, legend, contract price line,
        // current price line, cross line, and the shapes on top.
        drawSeriesLayer(context, fills);
        drawChartInfoWithContext(context);
        drawContractPriceLineWithContext(context);
        drawCurrentLineWithContext(context);
        if (m_crosslineEnable)
            drawCrossLineWithContext(context);
        m_shapes.draw(context, m_icons.iconDrag(), m_isMouseDragged);
    }
}

// Draws the page straight to the context instead of through the series layer, so the trend lines
// need a call of their own here.
void ChartView::drawPageToPrint(ChartContext &context)
{
    // drawRect already holds this lock when it calls here, so the lock has to allow the same
    // thread to take it again.
    platform::Locker lock(*d->synchronizedCandleArr);
    drawChartInfoWithContext(context);
    drawChartWithContext(context);
    drawTrendLinesWithContext(context);
    drawContractPriceLineWithContext(context);
    drawCurrentLineWithContext(context);
    if (m_crosslineEnable)
        drawCrossLineWithContext(context);
    // Passes false for dragging, so a drag in progress on screen has no effect on the printed
    // shapes.
    m_shapes.draw(context, m_icons.iconDrag(), false);
}

void ChartView::drawStringInRectWithContext(ChartContext &context, const QString &string, const QRectF &rect,
                                            const QFont &font, const QColor &color, bool underline) const
{
    // The text is recorded before it is drawn, here and in the point variant below. Text drawn by
    // calling ChartUtils directly would not be recorded.
    recordText(string);
    ChartUtils::drawStringInRectWithContext(context, string, rect, font, color,
                                            underline ? ChartUtils::UnderlineStyle::Single
                                                      : ChartUtils::UnderlineStyle::None);
}

void ChartView::drawStringAtPointWithContext(ChartContext &context, const QString &string, double x, double y,
                                             const QFont &font, const QColor &color) const
{
    recordText(string);
    ChartViewInterface::drawStringAtPointWithContext(context, string, x, y, font, color);
}

// ---- Candles --------------------------------------------------------------------

void ChartView::drawCandleWithContext(ChartContext &context, const ChartSlots &data, const QColor &upBorderColor,
                                      const QColor &upFillColor, const QColor &downBorderColor,
                                      const QColor &downFillColor, const QColor &noChangeColor, bool showUpFillColor,
                                      bool showDownFillColor, int start, int count) const
{
    // While collecting, the call only reports which bars it would show and paints nothing. The
    // other drawing operations of bars and series make the same early return.
    if (m_collecting) {
        collectShownBars(data, start, count, false);
        return;
    }
    const ChartViewData &v = *d;
    ChartContextStateSaver saver(context);
    context.setShouldAntialias(true);
    ChartUtils::setLineStyleForContext(context, 0);
    // The bars never overlap, so filling every body and then stroking the
    // outlines of one colour as one path draws what one bar after the other
    // would. Bodies are filled one by one: the rasteriser fills a single
    // rectangle far faster than an outline of many.
    QList<QRectF> upFill, downFill;
    // One outline path per direction: close above open, close below open, and both equal.
    QPainterPath upStroke, downStroke, flatStroke;
    // A price label at a turning point, kept until all candles are drawn so that no later candle
    // covers it.
    struct Mark
    {
        double x, y;
        // True for a label at a low. It decides both the side of the wick's end the label goes on
        // and its colour.
        bool low;
        double price;
    };
    QList<Mark> marks;
    const bool showTurning = v.displaySettings && v.displaySettings->displayPriceAtTurningPoint;
    const double w = v.unitWidth;
    // A label can be wider than its bar's slot. When only a patch is repainted the slot test is
    // widened by this reach, or a label that hangs into the patch from a bar outside it would be
    // cut off there.
    const double reach = isPatching() ? turningMarkReach() : 0;
    for (int k = 0; k < count; ++k) {
        const qsizetype i = qsizetype(start) + k;
        // An empty slot is skipped but still uses up its k, so the gap stays visible and older
        // bars keep their places.
        if (i < 0 || i >= data.size() || !data[i])
            continue;
        const CandleData &bar = *data[i];
        // k = 0 is the rightmost slot. With xChart = 10, wChart = 300 and w = 5 it spans 305 to
        // 310, and k = 2 starts at 295.
        const double left = v.xChart + v.wChart - (k + 1) * w;
        if (!reachesPatch(left - reach, left + w + reach))
            continue;
        // The box takes the middle 80% of the slot and the wick its centre. For left = 100 and w =
        // 10 the box runs from 101 to 109, the wick is at 105 and the body, one unit in from each
        // side, runs from 102 to 108.
        const double boxLeft = left + 0.1 * w;
        const double boxWidth = 0.8 * w;
        const double wick = boxLeft + 0.4 * w;
        const bool rising = bar.open < bar.close;
        const bool falling = bar.open > bar.close;
        QPainterPath &stroke = rising ? upStroke : (falling ? downStroke : flatStroke);
        // The lower wick ends at the body's edge instead of crossing it, so it never shows inside
        // a body that is not filled. A low equal to the open or the close leaves no wick. The
        // upper wick mirrors this.
        if (bar.low < bar.open && bar.low < bar.close) {
            stroke.moveTo(wick, v.yOfValue(bar.low));
            stroke.lineTo(wick, v.yOfValue(std::min(bar.open, bar.close)));
        }
        if (bar.high > bar.open && bar.high > bar.close) {
            stroke.moveTo(wick, v.yOfValue(std::max(bar.open, bar.close)));
            stroke.lineTo(wick, v.yOfValue(bar.high));
        }
        if (bar.open != bar.close) {
            const double y0 = v.yOfValue(bar.open);
            // The height carries the sign of the move, while the rectangle needs its smaller y and
            // a positive height. Open 12, close 10 and scale 4 give h = -8, so the rectangle
            // starts 8 below the open's y and is 8 high.
            const double h = (bar.close - bar.open) * v.scale;
            const QRectF body = QRectF(boxLeft + 1, std::min(y0, y0 + h), boxWidth - 2, std::abs(h));
            if (rising && showUpFillColor)
                upFill.append(body);
            if (falling && showDownFillColor)
                downFill.append(body);
            // The outline is added whether or not the body is filled, so switching a fill off
            // leaves a hollow candle.
            stroke.addRect(body);
        } else {
            // With open equal to close there is no body, so a level stroke across the whole box
            // marks the price.
            stroke.moveTo(boxLeft, v.yOfValue(bar.open));
            stroke.lineTo(boxLeft + boxWidth, v.yOfValue(bar.open));
        }
        // The two marks are independent: a bar that is both a low and a high turning point gets
        // two labels.
        if (showTurning && bar.lowTurningPoint)
            marks.append({wick, v.yOfValue(bar.low), true, bar.low});
        if (showTurning && bar.highTurningPoint)
            marks.append({wick, v.yOfValue(bar.high), false, bar.high});
    }
    // Both fills come before the strokes, so the outlines lie over the bodies' edges.
    context.setFillColor(upFillColor);
    context.fillRects(upFill);
    context.setFillColor(downFillColor);
    context.fillRects(downFill);
    context.setStrokeColor(upBorderColor);
    context.strokePath(upStroke);
    context.setStrokeColor(downBorderColor);
    context.strokePath(downStroke);
    context.setStrokeColor(noChangeColor);
    context.strokePath(flatStroke);
    if (!marks.isEmpty()) {
        const QFont font = UiSettings::appFontWithSize(11);
        const QColor valley = colorOf(v.primarySettings ? v.primarySettings->turningPointValleyColor : std::nullopt);
        const QColor mountain =
            colorOf(v.primarySettings ? v.primarySettings->turningPointMountainColor : std::nullopt);
        for (const Mark &m : marks) {
            const QString text = QString::number(ChartUtils::round(m.price, v.decimalDigit), 'f', v.decimalDigit);
            const QSizeF size = ChartUtils::stringToSize(text, font);
            const double tw = std::ceil(size.width()), th = std::ceil(size.height());
            // Labels are centred on the wick. As y grows upwards, a low's label hangs below its
            // price and a high's label stands on its price.
            const QRectF rect = m.low ? QRectF(m.x - tw / 2, m.y - th, tw, th) : QRectF(m.x - tw / 2, m.y, tw, th);
            drawStringInRectWithContext(context, text, rect, font, m.low ? valley : mountain);
        }
    }
    context.setShouldAntialias(true);
}

// ---- The bid and ask band -------------------------------------------------------

void ChartView::drawBidAskLineWithContext(ChartContext &context, const QColor &downColor, const QColor &upColor,
                                          const QColor &fillColor, bool showFill, int upLineStyle, int downLineStyle,
                                          int start, int count) const
{
    // This operation reads candleArr itself, where the candle operation is handed its slots, so it
    // takes the lock before the first access.
    platform::Locker lock(*d->synchronizedCandleArr);
    const ChartViewData &v = *d;
    if (m_collecting) {
        collectShownBars(v.candleArr, start, count, true);
        return;
    }
    ChartContextStateSaver saver(context);
    const qsizetype e = qsizetype(start) + count;
    // A line needs two slots, so a count of 1 or less draws nothing.
    if (start >= e - 1)
        return;
    // Empty slots at the newest end are skipped; later ones are not tolerated. For slots 0 to 4
    // with slot 0 empty the band runs over 1 to 4, but if slot 3 is empty too nothing is drawn. A
    // single bar in the last slot also draws nothing.
    qsizetype f = start;
    while (f <= e - 2 && !v.isBar(f))
        ++f;
    if (f > e - 2)
        return;
    for (qsizetype i = f + 1; i < e; ++i)
        if (!v.isBar(i))
            return; // a gap after the first bar: nothing this pass
    QPolygonF bid, ask;
    // Both lines get a point for the same slots, so they have equal length and can be joined end
    // to end below.
    for (qsizetype i = f; i < e; ++i) {
        bid.append(QPointF(v.slotCenter(i), v.yOfValue(v.candleArr[i]->bidClose)));
        ask.append(QPointF(v.slotCenter(i), v.yOfValue(v.candleArr[i]->askClose)));
    }
    if (showFill) {
        ChartContextStateSaver fillSaver(context);
        context.setShouldAntialias(false);
        // The outline runs along the bid from newest to oldest and returns along the ask from
        // oldest to newest. Appending the ask in its own order would make the outline cross
        // itself.
        QPolygonF outline = bid;
        for (qsizetype i = ask.size() - 1; i >= 0; --i)
            outline.append(ask[i]);
        QPainterPath area;
        area.addPolygon(outline);
        area.closeSubpath();
        context.setFillColor(fillColor);
        context.fillPath(area);
    }
    // The lines come after the fill so that they stay visible on its edges. The down style and
    // colour belong to the bid, the up ones to the ask.
    ChartUtils::setLineStyleForContext(context, downLineStyle);
    context.setStrokeColor(downColor);
    strokePolyline(context, bid);
    ChartUtils::setLineStyleForContext(context, upLineStyle);
    context.setStrokeColor(upColor);
    strokePolyline(context, ask);
}

// ---- Value lines ----------------------------------------------------------------

void ChartView::drawPolylineRangeWithContext(ChartContext &context, const ChartValues &data, const QColor &color,
                                             int lineStyle, int start, int count) const
{
    if (data.empty())
        return;
    if (m_collecting) {
        collectShown(ShownLine, start, count, {&data});
        return;
    }
    const ChartViewData &v = *d;
    ChartContextStateSaver saver(context);
    context.setShouldAntialias(true);
    ChartUtils::setLineStyleForContext(context, lineStyle);
    context.setStrokeColor(color);
    const qsizetype end = qsizetype(start) + count;
    qsizetype i = start;
    while (i < end && !isNumber(valueAt(data, i)))
        ++i;
    // No value at all, or just one in the last slot, leaves no segment to draw.
    if (i >= end - 1)
        return;
    // Points above the plot are held at its upper edge: with yChart = 20 and hChart = 300 a value
    // at y = 350 is drawn at 320. Nothing is held at the lower edge. The hit test applies the same
    // limit.
    const double top = v.yChart + v.hChart;
    QPolygonF points;
    points.reserve(end - i);
    for (qsizetype j = i; j < end; ++j) {
        const double value = valueAt(data, j);
        // Missing values are left out without ending the line, so 5, none, 7 becomes one straight
        // segment from 5 to 7.
        if (isNumber(value))
            points.append(QPointF(v.slotCenter(j), std::min(v.yOfValue(value), top)));
    }
    if (points.size() >= 2)
        strokePolyline(context, points);
}

// Strokes one connected line with the style and colour already set on the context. A line of fewer
// than two points draws nothing, so callers may pass short runs.
void ChartView::strokePolyline(ChartContext &context, const QPolygonF &line) const
{
    // Lines are stroked from their left end: a dash pattern and the pieces
    // below start at the oldest point, so that new values at the newest end
    // move no dash or piece before them.
    QPolygonF points = line;
    // The callers collect points from the newest slot to the oldest, which is right to left, so
    // their lines are normally reversed here.
    if (points.size() >= 2 && points.first().x() > points.last().x())
        std::reverse(points.begin(), points.end());
    // Lines wider than a point are stroked in pieces of 32 segments: the
    // outline of a long wide line makes the rasteriser several times slower
    // than the same line in pieces (which share their end points).
    const qsizetype piece = context.lineWidth() > 1 ? 32 : points.size();
    // Segment k joins points k and k + 1. Only its horizontal extent is compared with the patch.
    const auto segmentReaches = [&](qsizetype k) {
        return reachesPatch(std::min(points[k].x(), points[k + 1].x()), std::max(points[k].x(), points[k + 1].x()));
    };
    // A wide line of 100 points is stroked as points 0 to 32, 32 to 64, 64 to 96 and 96 to 99. A
    // thin line has piece equal to its size and goes round once.
    for (qsizetype s = 0; s + 1 < points.size(); s += piece) {
        const qsizetype last = std::min(points.size() - 1, s + piece);
        if (isPatching()) {
            // A patch strokes the pieces that reach it as they are, and of a
            // line in one piece the segments that reach it and one more each
            // side (a join, a dash carried on from the line's start).
            qsizetype first = -1, final = -1;
            // Finds the first and last segment of this piece that reach the patch; a piece with
            // none is skipped.
            for (qsizetype k = s; k < last; ++k) {
                if (segmentReaches(k)) {
                    if (first < 0)
                        first = k;
                    final = k;
                }
            }
            if (first < 0)
                continue;
            if (piece == points.size()) {
                // The widened indices are not clamped here: first - 1 can be -1 and final + 1 can
                // be one past the last segment, so strokePolylineSegments has to accept both.
                context.strokePolylineSegments(points, first - 1, final + 1);
                continue;
            }
        }
        if (piece == points.size()) {
            // The segment range includes its end, and a line of n points has its last segment at n
            // - 2.
            context.strokePolylineSegments(points, 0, points.size() - 2);
            continue;
        }
        // A piece is stroked as a line of its own (its dashes start at
        // its first point).
        context.strokePolylineSegments(points.mid(s, last - s + 1), 0, last - s - 1);
    }
}

// Differs from the joined line in two ways: a missing value ends the current run, and points are
// not held at the plot's upper edge. The values 1, 2, none, 3, 4 give two separate runs.
void ChartView::drawPolylineRangeIncludeBrokenWithContext(ChartContext &context, const ChartValues &data,
                                                          const QColor &color, int lineStyle, int start,
                                                          int count) const
{
    if (data.empty())
        return;
    if (m_collecting) {
        collectShown(ShownLine, start, count, {&data});
        return;
    }
    const ChartViewData &v = *d;
    ChartContextStateSaver saver(context);
    context.setShouldAntialias(true);
    ChartUtils::setLineStyleForContext(context, lineStyle);
    context.setStrokeColor(color);
    const qsizetype end = qsizetype(start) + count;
    qsizetype i = start;
    while (i < end && !isNumber(valueAt(data, i)))
        ++i;
    if (i >= end - 1)
        return;
    // Thin solid pieces go to the painter as one path: each piece is drawn
    // as it would be alone, without the cost of a stroke per piece (the
    // parabolic's runs are many and short).
    const bool together = context.strokesAsHairlines();
    QPainterPath all;
    QPolygonF piece;
    // Ends the current run. A run of one point draws nothing, and an empty one, as between two
    // neighbouring gaps, is harmless. Runs gathered in the common path are tested against the
    // patch here; the others are tested in strokePolyline.
    const auto flush = [&] {
        if (!together)
            strokePolyline(context, piece);
        else if (piece.size() >= 2 && reachesPatch(piece.boundingRect().left(), piece.boundingRect().right()))
            all.addPolygon(piece);
        piece.clear();
    };
    for (qsizetype j = i; j < end; ++j) {
        const double value = valueAt(data, j);
        if (!isNumber(value)) {
            flush();
            continue;
        }
        piece.append(QPointF(v.slotCenter(j), v.yOfValue(value)));
    }
    // The last run has no gap after it to end it.
    flush();
    if (!all.isEmpty())
        context.strokePath(all);
}

// ---- The area between two lines ---------------------------------------------------

namespace {

// The closed regions of the area fill, each with the line-1-above flag: the
// way along line 1, the crossing, and the way back along line 2.
struct AreaRegion
{
    QPolygonF outline;
    // Chooses the fill colour. Equal values count as not above.
    bool line1Above = false;
};

} // namespace

// Splits the space between the lines into regions in which one line stays on the same side of the
// other. The walk ends at the first slot after the start where either line has no value, so
// nothing is filled beyond such a gap. Drawing and hit test both use this, which keeps the
// clickable area equal to the painted one.
static QList<AreaRegion> areaRegions(const ChartViewData &v, const ChartValues &line1, const ChartValues &line2,
                                     int start, int count)
{
    QList<AreaRegion> regions;
    const qsizetype end = qsizetype(start) + count;
    qsizetype m = start;
    while (m < end && !isNumber(valueAt(line1, m)))
        ++m;
    if (m >= end)
        return regions;
    AreaRegion region;
    region.line1Above = valueAt(line1, m) > valueAt(line2, m);
    region.outline.append(QPointF(v.slotCenter(m), v.yOfValue(valueAt(line1, m))));
    qsizetype last = m;
    const auto backAlongLine2 = [&](AreaRegion &r, qsizetype from, qsizetype to) {
        for (qsizetype k = from; k >= to; --k) {
            const double b = valueAt(line2, k);
            if (isNumber(b))
                r.outline.append(QPointF(v.slotCenter(k), v.yOfValue(b)));
        }
    };
    for (qsizetype j = m + 1; j < end; ++j) {
        const double a = valueAt(line1, j), b = valueAt(line2, j);
        if (!isNumber(a) || !isNumber(b))
            break;
        const bool above = a > b;
        if (above == region.line1Above) {
            region.outline.append(QPointF(v.slotCenter(j), v.yOfValue(a)));
        } else {
            const QPointF cross = ChartView::intersectPoint(
                v.slotCenter(j - 1), v.yOfValue(valueAt(line1, j - 1)), v.slotCenter(j), v.yOfValue(a),
                v.slotCenter(j - 1), v.yOfValue(valueAt(line2, j - 1)), v.slotCenter(j), v.yOfValue(b));
            region.outline.append(cross);
            // The finished region returns only as far as m, its own first slot. The crossing ends
            // this region and begins the next, so the two touch without a gap, and m then moves to
            // j.
            backAlongLine2(region, j - 1, m);
            regions.append(region);
            region = AreaRegion();
            region.line1Above = above;
            region.outline.append(cross);
            region.outline.append(QPointF(v.slotCenter(j), v.yOfValue(a)));
            m = j;
        }
        last = j;
    }
    // The region still open at the end has no crossing to close it, so it is closed and added
    // here.
    backAlongLine2(region, last, m);
    regions.append(region);
    return regions;
}

void ChartView::drawAreaWithContext(ChartContext &context, const ChartValues &data, const ChartValues &line2,
                                    const QColor &color1, const QColor &color2, const QColor &fillColor1,
                                    const QColor &fillColor2, int line1Style, int line2Style, bool showFill,
                                    bool showLine1, bool showLine2, int start, int count) const
{
    if (data.empty() || line2.empty())
        return;
    if (m_collecting) {
        collectShown(ShownLine, start, count, {&data, &line2});
        return;
    }
    ChartContextStateSaver saver(context);
    if (showFill) {
        // The fills without antialiasing (the lines over their edges are
        // antialiased): an antialiased fill of a long outline costs the
        // rasteriser several times as much.
        ChartContextStateSaver fillSaver(context);
        context.setShouldAntialias(false);
        for (const AreaRegion &region : areaRegions(*d, data, line2, start, count)) {
            // A patch fills the regions that reach it, each outline cut
            // to its edges near the patch.
            const QRectF bounds = region.outline.boundingRect();
            // Only the horizontal extent decides whether a region needs painting in a patch.
            if (!reachesPatch(bounds.left(), bounds.right()))
                continue;
            QPainterPath path;
            path.addPolygon(patchedFillOutline(context, region.outline));
            path.closeSubpath();
            context.setFillColor(region.line1Above ? fillColor2 : fillColor1);
            context.fillPath(path);
        }
    }
    // The lines are drawn after the fill and join across gaps, so they can continue past the slot
    // where the fill ended.
    if (showLine1)
        drawPolylineRangeWithContext(context, data, color1, line1Style, start, count);
    if (showLine2)
        drawPolylineRangeWithContext(context, line2, color2, line2Style, start, count);
}

// ---- Bands ----------------------------------------------------------------------

namespace {

// The geometry of one band, shared by its drawing and its hit test: the closed outline for the
// fill, and the two edges as separate lines.
struct BandShape
{
    QPolygonF outline;
    QPolygonF lower, upper;
    // Stays false when the range has fewer than two slots, or when neither edge has a value before
    // the last slot. The polygons are then empty.
    bool valid = false;
};

BandShape bandShape(const ChartViewData &v, const ChartValues &upper, const ChartValues &lower, int start, int count)
{
    BandShape shape;
    const qsizetype e = qsizetype(start) + count;
    if (start >= e - 1)
        return shape;
    qsizetype f = start;
    while (f < e - 1 && !isNumber(valueAt(lower, f)) && !isNumber(valueAt(upper, f)))
        ++f;
    if (f >= e - 1)
        return shape;
    shape.valid = true;
    qsizetype last = f;
    shape.outline.append(QPointF(v.slotCenter(f), v.yOfValue(valueAt(lower, f))));
    // The outline follows the lower edge up to its first gap and returns along the upper edge from
    // that same slot. If the lower edge has values in slots 0 to 3 and 5 to 8, the fill covers 0
    // to 3.
    for (qsizetype i = f + 1; i < e && isNumber(valueAt(lower, i)); ++i) {
        shape.outline.append(QPointF(v.slotCenter(i), v.yOfValue(valueAt(lower, i))));
        last = i;
    }
    for (qsizetype i = last; i >= f; --i)
        if (isNumber(valueAt(upper, i)))
            shape.outline.append(QPointF(v.slotCenter(i), v.yOfValue(valueAt(upper, i))));
    shape.lower.append(QPointF(v.slotCenter(f), v.yOfValue(valueAt(lower, f))));
    shape.upper.append(QPointF(v.slotCenter(f), v.yOfValue(valueAt(upper, f))));
    // The edges skip missing values instead of stopping, so in that example the lower line has
    // points in all eight slots and spans the gap.
    for (qsizetype i = f + 1; i < e; ++i) {
        if (isNumber(valueAt(lower, i)))
            shape.lower.append(QPointF(v.slotCenter(i), v.yOfValue(valueAt(lower, i))));
        if (isNumber(valueAt(upper, i)))
            shape.upper.append(QPointF(v.slotCenter(i), v.yOfValue(valueAt(upper, i))));
    }
    return shape;
}

// Tests each segment in turn with the tolerance of ifLineWithStart. The line is not closed here,
// so callers that want the closing side tested append the first point themselves.
bool polylineHolds(const QPolygonF &line, const QPointF &p)
{
    for (qsizetype i = 1; i < line.size(); ++i)
        if (ChartView::ifLineWithStart(line[i - 1], line[i], p))
            return true;
    return false;
}

} // namespace

void ChartView::drawEnvelopPreLineWithContext(ChartContext &context, const ChartValues &data,
                                              const ChartValues &downLine, const QColor &lineColor,
                                              const QColor &fillColor, bool showFill, int lineStyle, int start,
                                              int count) const
{
    if (data.empty() || downLine.empty())
        return;
    if (m_collecting) {
        collectShown(ShownLine, start, count, {&data, &downLine});
        return;
    }
    ChartContextStateSaver saver(context);
    // data is the upper edge and downLine the lower one.
    const BandShape shape = bandShape(*d, data, downLine, start, count);
    if (!shape.valid)
        return;
    if (showFill) {
        ChartContextStateSaver fillSaver(context);
        context.setShouldAntialias(false);
        QPainterPath path;
        path.addPolygon(patchedFillOutline(context, shape.outline));
        path.closeSubpath();
        context.setFillColor(fillColor);
        context.fillPath(path);
    }
    ChartUtils::setLineStyleForContext(context, lineStyle);
    context.setStrokeColor(lineColor);
    // Both edges share one style and colour and are stroked even when the fill is off.
    strokePolyline(context, shape.lower);
    strokePolyline(context, shape.upper);
}

// ---- Histogram ------------------------------------------------------------------

void ChartView::drawMACDBarWithContext(ChartContext &context, const ChartValues &data, const QColor &borderUpColor,
                                       const QColor &fillUpColor, const QColor &borderDownColor,
                                       const QColor &fillDownColor, int start, int count) const
{
    if (data.empty())
        return;
    if (m_collecting) {
        collectShown(ShownColumns, start, count, {&data});
        return;
    }
    const ChartViewData &v = *d;
    ChartContextStateSaver saver(context);
    QList<QRectF> upBars, downBars;
    QPainterPath up, down;
    // The y of value 0, from which the bars grow up or down. With yChart = 20, min = -5 and scale
    // = 10 it is 70, and a value of -2 gives a bar from 50 to 70.
    const double zero = v.yChart - v.min * v.scale;
    for (int k = 0; k < count; ++k) {
        const double value = valueAt(data, qsizetype(start) + k);
        if (!isNumber(value))
            continue;
        const double left = v.xChart + v.wChart - (k + 1) * v.unitWidth;
        if (!reachesPatch(left, left + v.unitWidth))
            continue;
        const double h = value * v.scale;
        // A bar takes the whole slot, so neighbouring bars touch. A value of zero has no height
        // and goes with the rising colour.
        const QRectF rect(left, std::min(zero, zero + h), v.unitWidth, std::abs(h));
        (value < 0 ? downBars : upBars).append(rect);
        (value < 0 ? down : up).addRect(rect);
    }
    context.setFillColor(fillUpColor);
    context.fillRects(upBars);
    context.setStrokeColor(borderUpColor);
    context.strokePath(up);
    context.setFillColor(fillDownColor);
    context.fillRects(downBars);
    context.setStrokeColor(borderDownColor);
    context.strokePath(down);
}

// ---- Hit tests ------------------------------------------------------------------

bool ChartView::isPolylineRangeContainsPoint(const ChartValues &data, int start, int count, const QPointF &point) const
{
    if (data.empty())
        return false;
    platform::Locker lock(*d->synchronizedCandleArr);
    const ChartViewData &v = *d;
    const qsizetype end = qsizetype(start) + count;
    qsizetype i = start;
    while (i < end && !isNumber(valueAt(data, i)))
        ++i;
    if (i >= end - 1)
        return false;
    // Has to match the limit used in drawPolylineRangeWithContext, or a line held at the upper
    // edge could not be hit where it is seen.
    const double top = v.yChart + v.hChart;
    QPointF last(v.slotCenter(i), std::min(v.yOfValue(valueAt(data, i)), top));
    for (qsizetype j = i + 1; j < end; ++j) {
        const double value = valueAt(data, j);
        // A gap is bridged as in the joined line, so the stretch across it can be hit too.
        if (!isNumber(value))
            continue;
        const QPointF next(v.slotCenter(j), std::min(v.yOfValue(value), top));
        if (ifLineWithStart(last, next, point))
            return true;
        last = next;
    }
    return false;
}

bool ChartView::isAreaContainsPoint(const ChartValues &data, const ChartValues &line2, int start, int count,
                                    bool showFill, bool showLine1, bool showLine2, const QPointF &point) const
{
    if (data.empty() || line2.empty())
        return false;
    // The line tests below take this lock again while it is held here, so this too relies on a
    // lock that can be taken repeatedly by one thread.
    platform::Locker lock(*d->synchronizedCandleArr);
    if (showFill) {
        for (const AreaRegion &region : areaRegions(*d, data, line2, start, count)) {
            // The first point is repeated so that the closing side is tested as well. Testing the
            // edges besides the inside lets a point just outside the fill count as a hit.
            QPolygonF closed = region.outline;
            if (!closed.isEmpty())
                closed.append(closed.first());
            if (polylineHolds(closed, point) || polygonHolds(region.outline, point))
                return true;
        }
    }
    if (showLine1 && isPolylineRangeContainsPoint(data, start, count, point))
        return true;
    // A line that is not shown cannot be hit by itself, though its stretch along a shown fill
    // still can, as an edge of the region.
    return showLine2 && isPolylineRangeContainsPoint(line2, start, count, point);
}

bool ChartView::isEnvelopPreLineContainsPoint(const ChartValues &data, const ChartValues &downLine, int start,
                                              int count, bool showFill, const QPointF &point) const
{
    if (data.empty() || downLine.empty())
        return false;
    platform::Locker lock(*d->synchronizedCandleArr);
    const BandShape shape = bandShape(*d, data, downLine, start, count);
    if (!shape.valid)
        return false;
    QPolygonF closed = shape.outline;
    if (!closed.isEmpty())
        closed.append(closed.first());
    // The outline's sides, including those joining the two edges at its ends, count as hits even
    // without a fill. Only the inside depends on showFill.
    if (polylineHolds(closed, point))
        return true;
    if (showFill && polygonHolds(shape.outline, point))
        return true;
    // Reaches the parts of the edges that lie beyond the slot where the outline stopped.
    return polylineHolds(shape.lower, point) || polylineHolds(shape.upper, point);
}

// Intersects the two lines through the given point pairs, extended without end. Neither pair may
// be vertical and the slopes must differ, since both differences are divisors. For (0, 10) to (4,
// 14) and (0, 12) to (4, 12) the slopes are 1 and 0, the intercepts 10 and 12, and the result is
// (2, 12).
QPointF ChartView::intersectPoint(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                  double y4)
{
    const double s1 = (y2 - y1) / (x2 - x1);
    const double s2 = (y4 - y3) / (x4 - x3);
    const double b1 = y1 - s1 * x1;
    const double b2 = y3 - s2 * x3;
    const double x = (b2 - b1) / (s1 - s2);
    return QPointF(x, b1 + s1 * x);
}

// True when the point is within 5 units of either end, or within a strip reaching 5 units to each
// side of the segment.
bool ChartView::ifLineWithStart(const QPointF &start, const QPointF &end, const QPointF &point)
{
    const auto near = [&](const QPointF &a) {
        const double dx = point.x() - a.x(), dy = point.y() - a.y();
        return dx * dx + dy * dy - 25 <= 0;
    };
    if (near(start) || near(end))
        return true;
    const double dx = end.x() - start.x(), dy = end.y() - start.y();
    // A vertical segment gets its angle directly, because dy / dx would divide by zero.
    const double a = start.x() == end.x() ? M_PI / 2 : std::atan(dy / dx);
    const double c = std::cos(a), s = std::sin(a);
    const double px = point.x() - start.x(), py = point.y() - start.y();
    // The point's offset from the start, turned so that u runs along the segment and w across it.
    // For a segment from (0, 0) to (10, 0), the point (4, 3) has u = 4 and w = 3 and hits, while
    // (4, 6) misses.
    const double u = px * c + py * s;
    const double w = py * c - px * s;
    const double length = dx * c + dy * s;
    // atan gives no angle beyond a quarter turn, so a segment running to the left, or straight
    // down, has a negative length. The range then starts at that length: an end at (-10, 0)
    // accepts u from -10 up to 0.
    const double left = std::min(0.0, length);
    return u >= left && u < left + std::abs(length) && w >= -5 && w < 5;
}

void ChartView::drawChartInfoWithContext(ChartContext &context)
{
    m_legend.draw(context, legendCursor(), height());
}

ChartLegend::Cursor ChartView::legendCursor() const
{
    // The values are matched by position, so their order has to follow the members of
    // ChartLegend::Cursor.
    return {m_crosslineEnable, m_isMouseDragged};
}

ChartGridPainter::Look ChartView::gridLook() const
{
    // The request to change colours counts only in print mode, so leaving it set does not affect
    // the screen. These values are also matched by position.
    return {m_isPrintMode && m_needChangeColorAtPrinting, m_antialiasingAllowed, m_recordsTexts};
}
