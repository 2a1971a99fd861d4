// The series painter's bars: candles (bodies, wicks, the turning points'
// marks and prices) and the bid and ask band.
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

using chartcolors::colorOf;

// ---- Candles --------------------------------------------------------------------

void ChartSeriesPainter::drawCandleWithContext(ChartContext &context, const ChartSlots &data,
                                               const QColor &upBorderColor, const QColor &upFillColor,
                                               const QColor &downBorderColor, const QColor &downFillColor,
                                               const QColor &noChangeColor, bool showUpFillColor,
                                               bool showDownFillColor, int start, int count) const
{
    if (m_collecting) {
        collectShownBars(data, start, count, false);
        return;
    }
    ChartContextStateSaver saver(context);
    context.setShouldAntialias(true);
    ChartUtils::setLineStyleForContext(context, 0);
    // The bars never overlap, so filling every body and then stroking the
    // outlines of one colour as one path draws what one bar after the other
    // would. Bodies are filled one by one: the rasteriser fills a single
    // rectangle far faster than an outline of many.
    CandleShapes shapes;
    const double reach = isPatching() ? turningMarkReach() : 0;
    auto near = patchSlots(count, reach + kStrokeReach, reach + kStrokeReach);
    if (columnsDense() && reach > 0) {
        // The columns, which reach no further than their own pixels, and the
        // slots whose turning prices may reach the patch: a price is written
        // centred on its bar, and moved inside the plot near the plot's
        // edges (no further than a price's width from the edge), where it
        // reaches as far as its whole width from its bar.
        const ChartViewData &v = *d;
        const auto [x0, x1] = patchBounds();
        const double half = std::ceil(reach / 2) + 1;
        near = patchSlots(count, x0 <= v.view().xChart + reach ? reach + kStrokeReach : half,
                          x1 >= v.view().xChart + v.view().wChart - reach ? reach + kStrokeReach : half);
    }
    const auto [firstSlot, lastSlot] = wholeColumns(near.first, near.second, count);
    if (columnsDense())
        gatherCandleColumns(shapes, data, justGatheredBars(start, count), start, firstSlot, lastSlot);
    else
        gatherCandleStrokes(shapes, data, start, count, firstSlot, lastSlot, reach, showUpFillColor, showDownFillColor);
    context.setFillColor(upBorderColor);
    context.fillRects(shapes.upColumns);
    context.setFillColor(downBorderColor);
    context.fillRects(shapes.downColumns);
    context.setFillColor(noChangeColor);
    context.fillRects(shapes.flatColumns);
    context.setFillColor(upFillColor);
    context.fillRects(shapes.upFill);
    context.setFillColor(downFillColor);
    context.fillRects(shapes.downFill);
    for (const CandleShapes::GroupStrokes &g : std::as_const(shapes.groups)) {
        context.setStrokeColor(upBorderColor);
        context.strokePath(g.up);
        context.setStrokeColor(downBorderColor);
        context.strokePath(g.down);
        context.setStrokeColor(noChangeColor);
        context.strokePath(g.flat);
    }
    drawTurningMarks(context, shapes.marks);
    context.setShouldAntialias(true);
}

bool ChartSeriesPainter::showsTurningPrices() const
{
    return d->view().displaySettings && d->view().displaySettings->displayPriceAtTurningPoint;
}

const double *ChartSeriesPainter::justGatheredBars(int start, int count) const
{
    if (!m_justGathered || isPatching())
        return nullptr;
    const ShownBlock *found = nullptr;
    for (const ShownBlock &block : m_justGathered->blocks) {
        if (block.kind != ShownBars || block.start != start || block.count != count || block.gathered != count
            || block.perSlot != 7)
            continue;
        if (found)
            return nullptr; // two series of bars alike: which is which is not told
        found = &block;
    }
    return found && found->count > 0 ? m_justGathered->values.data() + found->offset : nullptr;
}

void ChartSeriesPainter::gatherCandleColumns(CandleShapes &shapes, const ChartSlots &data, const double *gathered,
                                             int start, int firstSlot, int lastSlot) const
{
    // More than one bar a pixel column: each column once, from its lowest
    // low to its highest high, in the colour of its oldest open against its
    // newest close. The values of a bar, from the bars or as gathered.
    struct Bar
    {
        double open, high, low, close;
        bool lowTurningPoint, highTurningPoint;
    };
    const auto barAt = [&](int k) -> std::optional<Bar> {
        if (gathered) {
            const double *g = gathered + size_t(k) * 7;
            if (std::isnan(g[0]))
                return std::nullopt;
            return Bar{g[1], g[2], g[3], g[4], g[5] != 0, g[6] != 0};
        }
        const qsizetype i = qsizetype(start) + k;
        if (i < 0 || i >= data.size() || !data[i])
            return std::nullopt;
        const CandleData &bar = *data[i];
        return Bar{bar.open, bar.high, bar.low, bar.close, bar.lowTurningPoint, bar.highTurningPoint};
    };
    const ChartViewData &v = *d;
    const bool showTurning = showsTurningPrices();
    const double right = v.view().xChart + v.view().wChart, w = v.view().unitWidth;
    for (int k = firstSlot; k <= lastSlot;) {
        const int column = columnOf(k);
        // The column's slots: the centre falls by w a slot.
        const int end = int(lastOfColumn(k, lastSlot, k + qsizetype((right - (k + 0.5) * w - column) / w),
                                         [this](qsizetype s) { return columnOf(int(s)); }));
        if (!reachesPatch(column, column + 1)) {
            // A column beside a patch: only the prices of its turning points
            // may reach it.
            for (; showTurning && k <= end; ++k) {
                const std::optional<Bar> found = barAt(k);
                if (!found)
                    continue;
                const qsizetype i = qsizetype(start) + k;
                if (found->lowTurningPoint)
                    shapes.marks.append({v.slotCenter(i), v.yOfValue(found->low), true, found->low});
                if (found->highTurningPoint)
                    shapes.marks.append({v.slotCenter(i), v.yOfValue(found->high), false, found->high});
            }
            k = end + 1;
            continue;
        }
        double low = std::numeric_limits<double>::infinity(), high = -low, open = 0, close = 0;
        bool any = false;
        for (; k <= end; ++k) {
            const std::optional<Bar> found = barAt(k);
            if (!found)
                continue;
            const Bar &bar = *found;
            const qsizetype i = qsizetype(start) + k;
            if (!any)
                close = bar.close; // the newest bar of the column comes first
            open = bar.open;
            low = std::min(low, bar.low);
            high = std::max(high, bar.high);
            any = true;
            if (showTurning && bar.lowTurningPoint)
                shapes.marks.append({v.slotCenter(i), v.yOfValue(bar.low), true, bar.low});
            if (showTurning && bar.highTurningPoint)
                shapes.marks.append({v.slotCenter(i), v.yOfValue(bar.high), false, bar.high});
        }
        if (!any)
            continue;
        const double y0 = v.yOfValue(low), y1 = v.yOfValue(high);
        (open < close ? shapes.upColumns : (open > close ? shapes.downColumns : shapes.flatColumns))
            .append(QRectF(column, y0, 1, std::max(y1 - y0, 1.0)));
    }
}

void ChartSeriesPainter::gatherCandleStrokes(CandleShapes &shapes, const ChartSlots &data, int start, int count,
                                             int firstSlot, int lastSlot, double reach, bool showUpFillColor,
                                             bool showDownFillColor) const
{
    // Strokes go to the painter a group of slots at a time, after every
    // body is filled; a patch strokes the whole groups it reaches.
    int firstOfGroups = firstSlot;
    int lastOfGroups = lastSlot;
    if (isPatching()) {
        const auto groupOf = [start](int k) { return (qsizetype(start) + k) / kCandleGroup; };
        while (lastOfGroups + 1 < count && groupOf(lastOfGroups + 1) == groupOf(lastSlot))
            ++lastOfGroups;
        while (firstOfGroups > 0 && groupOf(firstOfGroups - 1) == groupOf(firstSlot))
            --firstOfGroups;
    }
    qsizetype group = std::numeric_limits<qsizetype>::min();
    for (int k = firstOfGroups; k <= lastOfGroups; ++k) {
        const qsizetype i = qsizetype(start) + k;
        if (i < 0 || i >= data.size() || !data[i])
            continue;
        if (i / kCandleGroup != group) {
            group = i / kCandleGroup;
            shapes.groups.append(CandleShapes::GroupStrokes());
        }
        addCandle(shapes, *data[i], k, reach, showUpFillColor, showDownFillColor);
    }
}

void ChartSeriesPainter::addCandle(CandleShapes &shapes, const CandleData &bar, int k, double reach,
                                   bool showUpFillColor, bool showDownFillColor) const
{
    const ChartViewData &v = *d;
    const double w = v.view().unitWidth;
    const double left = v.view().xChart + v.view().wChart - (k + 1) * w;
    // Every candle of a group is stroked (the group's path as the whole
    // picture has it); the prices of those near the patch are written.
    const bool nearPatch = reachesPatch(left - reach, left + w + reach);
    const double boxLeft = left + 0.1 * w;
    const double boxWidth = 0.8 * w;
    const double wick = boxLeft + 0.4 * w;
    const bool rising = bar.open < bar.close;
    const bool falling = bar.open > bar.close;
    CandleShapes::GroupStrokes &strokes = shapes.groups.last();
    QPainterPath &stroke = rising ? strokes.up : (falling ? strokes.down : strokes.flat);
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
        const double h = (bar.close - bar.open) * v.view().scale;
        const QRectF body = QRectF(boxLeft + 1, std::min(y0, y0 + h), boxWidth - 2, std::abs(h));
        if (rising && showUpFillColor)
            shapes.upFill.append(body);
        if (falling && showDownFillColor)
            shapes.downFill.append(body);
        stroke.addRect(body);
    } else {
        stroke.moveTo(boxLeft, v.yOfValue(bar.open));
        stroke.lineTo(boxLeft + boxWidth, v.yOfValue(bar.open));
    }
    const bool showTurning = nearPatch && showsTurningPrices();
    if (showTurning && bar.lowTurningPoint)
        shapes.marks.append({wick, v.yOfValue(bar.low), true, bar.low});
    if (showTurning && bar.highTurningPoint)
        shapes.marks.append({wick, v.yOfValue(bar.high), false, bar.high});
}

void ChartSeriesPainter::drawTurningMarks(ChartContext &context, const QList<CandleShapes::Mark> &marks) const
{
    if (marks.isEmpty())
        return;
    const ChartViewData &v = *d;
    const QFont font = UiSettings::appFontWithSize(11);
    const QColor valley =
        colorOf(v.view().primarySettings ? v.view().primarySettings->turningPointValleyColor : std::nullopt);
    const QColor mountain =
        colorOf(v.view().primarySettings ? v.view().primarySettings->turningPointMountainColor : std::nullopt);
    for (const CandleShapes::Mark &m : marks) {
        const QString text =
            QString::number(ChartUtils::round(m.price, v.view().decimalDigit), 'f', v.view().decimalDigit);
        const QSizeF size = ChartUtils::stringToSize(text, font);
        const double tw = std::ceil(size.width()), th = std::ceil(size.height());
        // Centred on its bar, kept inside the pane where the bar is near an
        // edge (moved by at most half its width: see turningMarkReach).
        const double x = std::max(v.view().xChart, std::min(m.x - tw / 2, v.view().xChart + v.view().wChart - tw));
        const QRectF rect = m.low ? QRectF(x, m.y - th, tw, th) : QRectF(x, m.y, tw, th);
        m_texts.drawStringInRectWithContext(context, text, rect, font, m.low ? valley : mountain);
    }
}

// ---- The bid and ask band -------------------------------------------------------

void ChartSeriesPainter::drawBidAskLineWithContext(ChartContext &context, const QColor &downColor,
                                                   const QColor &upColor, const QColor &fillColor, bool showFill,
                                                   int upLineStyle, int downLineStyle, int start, int count) const
{
    platform::Locker lock(*d->synchronizedCandleArr);
    const ChartViewData &v = *d;
    if (m_collecting) {
        collectShownBars(v.bars().candleArr(), start, count, true);
        return;
    }
    ChartContextStateSaver saver(context);
    const qsizetype e = qsizetype(start) + count;
    if (start >= e - 1)
        return;
    qsizetype f = start;
    while (f <= e - 2 && !v.isBar(f))
        ++f;
    if (f > e - 2)
        return;
    for (qsizetype i = f + 1; i < e; ++i)
        if (!v.isBar(i))
            return; // a gap after the first bar: nothing this pass
    QPolygonF bid, ask;
    for (qsizetype i = f; i < e; ++i) {
        bid.append(QPointF(v.slotCenter(i), v.yOfValue(v.bars().candleArr()[i]->bidClose)));
        ask.append(QPointF(v.slotCenter(i), v.yOfValue(v.bars().candleArr()[i]->askClose)));
    }
    if (showFill) {
        ChartContextStateSaver fillSaver(context);
        context.setShouldAntialias(false);
        QPolygonF outline = bid;
        for (qsizetype i = ask.size() - 1; i >= 0; --i)
            outline.append(ask[i]);
        QPainterPath area;
        area.addPolygon(outline);
        area.closeSubpath();
        context.setFillColor(fillColor);
        context.fillPath(area);
    }
    ChartUtils::setLineStyleForContext(context, downLineStyle);
    context.setStrokeColor(downColor);
    strokePolyline(context, bid);
    ChartUtils::setLineStyleForContext(context, upLineStyle);
    context.setStrokeColor(upColor);
    strokePolyline(context, ask);
}
