/*
 * Lays out and paints the text at the top of a pane: the line of a bar's prices, the indicators'
 * lines and the rules between them. Each piece goes through text(), textAt() or rule(), which
 * record it as an item, paint it, or do both, so one layout path serves painting and measuring.
 * For a live repaint, changesNow() lays out without painting and returns the region that differs
 * from the last items, noteRegionAsked() stores the region to be repainted, and draw() then
 * replays the kept items if nothing they depend on has changed. Layout also writes into the pane's
 * data (bar indices, title rectangles), so those values are saved, restored and replayed along
 * with the items.
 */
#include "chart/pane/ChartLegend.h"

#include <QFontMetricsF>
#include <QLocale>
#include <cmath>
#include <utility>
#include "appearance/UiSettingsHooks.h"
#include "chartmodel/common/ChartContext.h"
#include "chartmodel/common/ChartUtils.h"
#include "chartmodel/bars/ChartTime.h"
#include "chartmodel/series/ChartIndicators.h"
#include "chartmodel/series/ChartViewColors.h"
#include "chartmodel/series/ChartViewData.h"
#include "core/LocalizedText.h"
#include "platform/Format.h"

using chartcolors::colorOf;

namespace {

QString k(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// The legend's font and text colour of the indicator lines.
QFont lineFont(const ChartViewData &v)
{
    return UiSettings::appFontWithSize(v.view().detailSettings ? v.view().detailSettings->displayTechnicalTextSize
                                                               : 11);
}
QColor lineColor(const ChartViewData &v)
{
    return colorOf(v.view().detailSettings ? v.view().detailSettings->displayTechnicalTextColor : std::nullopt);
}

} // namespace

// Compares the rectangles number by number, because QRectF's own comparison is approximate and
// would take a very small shift for no change.
bool ChartLegend::Item::operator==(const Item &other) const
{
    return text == other.text && rect.x() == other.rect.x() && rect.y() == other.rect.y()
        && rect.width() == other.rect.width() && rect.height() == other.rect.height() && font == other.font
        && color == other.color && underline == other.underline && kind == other.kind;
}

ChartLegend::ChartLegend(std::shared_ptr<ChartViewData> data, const ChartPaneTexts &texts)
    : d(std::move(data)),
      m_texts(texts)
{
}

// Takes a snapshot of what a layout depends on. It has to be taken before the layout runs, since
// the layout writes some of these fields. The bars and the detail settings are noted by address,
// for comparison only.
ChartLegend::Inputs ChartLegend::inputsNow(Cursor cursor) const
{
    const ChartViewData &v = *d;
    Inputs in;
    in.recalcs = v.recalcCount();
    in.bars = v.bars().candleArr().constData();
    in.barCount = v.bars().candleArr().size();
    in.crossline = cursor.crossline;
    in.dragging = cursor.dragging;
    in.curUnitMoving = v.curUnitMoving;
    // The bars the layout writes before it reads them are none of its
    // inputs: the bar of the press while the cross line is on and not
    // dragged (the bar under the mouse), the bar shown while it is off (the
    // newest). So a layout after a zoom or a scroll, which moves them, holds
    // for the next live refresh.
    in.lastUnitMouseDown = cursor.crossline && !cursor.dragging ? 0 : v.lastUnitMouseDown;
    // With the cross line on, the layout doesn't write this index, yet draw() puts the kept value
    // back. It therefore counts as an input, or a replay could overwrite a newer value. With the
    // information hidden, the bar line reads it too.
    in.lastValidUnitMoving = v.view().isInfoHidden || cursor.crossline ? v.lastValidUnitMoving : 0;
    in.width = v.view().wChartView;
    in.height = v.view().hChartView;
    in.primaryLine = v.view().hFirstInfoLinePrimaryChart;
    in.techLine = v.view().hFirstInfoLineTechChart;
    in.xChart = v.view().xChart;
    in.detail = v.view().detailSettings.get();
    return in;
}

// Remembers what the last layout was made from, for lastLayoutHolds(). An empty key can't vouch
// for the series, so it drops the stamp and the next changesNow() lays out afresh.
void ChartLegend::stampLayout(const Inputs &inputs, const QByteArray &seriesKey)
{
    if (seriesKey.isEmpty()) {
        m_stamp.reset();
        return;
    }
    Stamp stamp{inputs, d->seriesGeneration(), seriesKey};
    // The recalcs and the bars they read tell in the generation instead.
    stamp.inputs.recalcs = 0;
    // lastLayoutHolds() blanks the same two fields in its copy, so they compare equal. The count
    // of bars stays in the comparison, so an added bar still voids the stamp.
    stamp.inputs.bars = nullptr;
    m_stamp = std::move(stamp);
}

// Tells whether the last layout would come out the same after live recalcs, so that changesNow()
// can skip it. The key, the generation and the inputs must match, and the bars shown must lie
// outside the slots that changed.
bool ChartLegend::lastLayoutHolds(const Inputs &inputs, Cursor cursor, const QByteArray &seriesKey) const
{
    const ChartViewData &v = *d;
    if (!m_stamp || seriesKey.isEmpty() || m_stamp->seriesKey != seriesKey || !v.barsAsLastRecalc()
        || v.seriesGeneration() != m_stamp->generation)
        return false;
    Inputs now = inputs;
    now.recalcs = 0;
    now.bars = nullptr;
    if (!(now == m_stamp->inputs))
        return false;
    // The bars the legend reads (drawLegendWithContext and drawBarLine):
    // the recalcs of this generation changed the slots up to
    // liveChangedTo() at most, so those beyond it show what they showed.
    // The bar line of an empty slot shows the newest bar instead.
    const qsizetype lines = qsizetype(cursor.crossline ? (cursor.dragging ? v.lastUnitMouseDown : v.curUnitMoving)
                                                       : double(v.newestIndex()));
    // Follows drawBarLine()'s choice of bar. With the cross line on and not dragged, the layout
    // would first copy the bar under the mouse into lastUnitMouseDown, so that bar is taken from
    // `lines` here.
    const qsizetype bar =
        qsizetype(v.view().isInfoHidden || !cursor.crossline ? v.lastValidUnitMoving
                                                             : (cursor.dragging ? v.lastUnitMouseDown : double(lines)));
    const qsizetype changedTo = v.liveChangedTo();
    // With changes up to slot 0 and the cross line on slot 40, the layout holds; on slot 0 it
    // doesn't, as that bar's prices may have moved. The bounds come before the slot is read.
    return lines > changedTo && bar > changedTo && bar < v.bars().countPoint() && bar < v.bars().candleArr().size()
        && std::as_const(v.bars().candleArr())[bar].has_value();
}

void ChartLegend::draw(ChartContext &context, Cursor cursor, double paneHeight, const QByteArray &seriesKey)
{
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    // Takes the kept layout out before testing it, so it serves one pass at most: one that doesn't
    // fit is dropped and can't be replayed later over newer data.
    std::optional<Layout> laidOut = std::exchange(m_laidOut, std::nullopt);
    // The legend laid out for the region of a live repaint, while the pass
    // draws within that region and nothing it is laid out from changed:
    // its items and what the layout wrote into the pane's data.
    const QRegion *drawn = context.drawnRegion();
    // A pass without a drawn region lays out again. So does one reaching beyond the region noted,
    // because the replay is meant for that region only; a layout whose region was never noted has
    // an empty one and fails for any visible area.
    if (laidOut && drawn && laidOut->inputs == inputsNow(cursor) && drawn->subtracted(laidOut->region).isEmpty()
        && (laidOut->seriesKey.isEmpty() || laidOut->seriesKey == seriesKey)) {
        // changesNow() put the pane's former values back, so the layout's own values take effect
        // only here, together with the items they belong to.
        v.lastUnitMouseDown = laidOut->lastUnitMouseDown;
        v.lastValidUnitMoving = laidOut->lastValidUnitMoving;
        v.arrChartTypeInfoRect = laidOut->typeRects;
        m_infoAreaRect = laidOut->infoArea;
        drawItems(context, laidOut->items);
        m_changed = difference(m_items, laidOut->items, paneHeight);
        m_items = std::move(laidOut->items);
        return;
    }
    const Inputs inputs = inputsNow(cursor);
    Items items;
    m_recording = &items;
    drawLegendWithContext(context, cursor);
    m_recording = nullptr;
    // The difference needs the former items, so it is taken before they are replaced.
    m_changed = difference(m_items, items, paneHeight);
    m_items = std::move(items);
    stampLayout(inputs, seriesKey);
}

// Paints recorded items without laying them out again. When the texts are being recorded, nothing
// is left out, so that the record is complete.
void ChartLegend::drawItems(ChartContext &context, const Items &items)
{
    // An item whose ink (as difference() bounds it, a text's height being
    // at least half its line's) meets none of the region drawn is left out.
    const QRegion *drawn = m_texts.recordsTexts() ? nullptr : context.drawnRegion();
    for (const Item &item : items) {
        if (drawn) {
            const QRectF r = context.toDevice(item.rect);
            const double h = item.kind == Item::Kind::Rule ? 2 : item.rect.height();
            const QRectF ink = item.kind == Item::Kind::Rule ? r.adjusted(-h, -h, h, h) : r.adjusted(-h, -h, 10 + h, h);
            if (!drawn->intersects(ink.toAlignedRect()))
                continue;
        }
        switch (item.kind) {
        case Item::Kind::InRect:
            m_texts.drawStringInRectWithContext(context, item.text, item.rect, item.font, item.color, item.underline);
            break;
        case Item::Kind::AtPoint:
            m_texts.drawStringAtPointWithContext(context, item.text, item.rect.x(), item.rect.y(), item.font,
                                                 item.color);
            break;
        case Item::Kind::Rule:
            // rule() records its rectangle one below the y it was given, so one is added back: a
            // rule at 300 is kept at 299 and drawn at 300 again.
            drawRule(context, item.rect.y() + 1, item.rect.width());
            break;
        }
    }
}

// Finds which part of the pane the legend needs repainted, without painting. An empty region means
// its items are the same as before. The layout is kept for the next draw() in either case.
QRegion ChartLegend::changesNow(ChartContext &context, Cursor cursor, double paneHeight, const QByteArray &seriesKey)
{
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    m_laidOut.reset();
    const Inputs inputs = inputsNow(cursor);
    if (lastLayoutHolds(inputs, cursor, seriesKey)) {
        // The last layout's items, and what it wrote into the pane's data
        // (its inputs are those now, so it would write the same again).
        m_laidOut =
            Layout{inputs,         m_items,  {}, v.lastUnitMouseDown, v.lastValidUnitMoving, v.arrChartTypeInfoRect,
                   m_infoAreaRect, seriesKey};
        return QRegion();
    }
    // What the pass itself records of its legend is left as it was.
    const double lastUnitMouseDown = v.lastUnitMouseDown, lastValidUnitMoving = v.lastValidUnitMoving;
    const QList<ChartTypeInfoRect> typeRects = v.arrChartTypeInfoRect;
    const QRectF infoArea = m_infoAreaRect;
    Items items;
    m_recording = &items;
    // From here text(), textAt() and rule() only record. The flag and the recording pointer are
    // both reset right after, since the pointer refers to a local list.
    m_layoutOnly = true;
    drawLegendWithContext(context, cursor);
    m_layoutOnly = false;
    m_recording = nullptr;
    // Copies what the layout wrote before the lines below restore the old values; in the other
    // order the replay would bring back the old ones. The empty key lets draw() accept any key, as
    // the full inputs, with the recalc count and the bars, are compared there.
    Layout layout{inputs,         {},          {}, v.lastUnitMouseDown, v.lastValidUnitMoving, v.arrChartTypeInfoRect,
                  m_infoAreaRect, QByteArray()};
    v.lastUnitMouseDown = lastUnitMouseDown;
    v.lastValidUnitMoving = lastValidUnitMoving;
    v.arrChartTypeInfoRect = typeRects;
    m_infoAreaRect = infoArea;
    const QRegion region = difference(m_items, items, paneHeight);
    layout.items = std::move(items);
    m_laidOut = std::move(layout);
    stampLayout(inputs, seriesKey);
    return region;
}

// To be called after changesNow(), with the region about to be repainted. Without a kept layout it
// does nothing.
void ChartLegend::noteRegionAsked(const QRegion &region)
{
    if (m_laidOut)
        m_laidOut->region = region;
}

// Compares the items by position and returns the area covered by those that differ, in coordinates
// that run down from the pane's top.
QRegion ChartLegend::difference(const Items &before, const Items &now, double paneHeight)
{
    // A text is laid out from its rectangle's left, in a frame 10 points
    // wider, its line centred in the rectangle's height: its ink stays within
    // half a line's height of that. A rule is a line of one pixel.
    const auto ink = [&](const Item &item) {
        // Items are placed with y running up from the pane's bottom, so y is turned over: in a
        // pane 400 high, an item at 380 with height 14 starts 6 below the top.
        const QRectF r(item.rect.x(), paneHeight - item.rect.y() - item.rect.height(), item.rect.width(),
                       item.rect.height());
        if (item.text.isEmpty())
            return r.adjusted(-2, -2, 2, 2).toAlignedRect();
        // For a line height of 16, the rectangle grows by 8 to the left, above and below, and by
        // 18 to the right.
        const double h = QFontMetricsF(item.font).height() / 2;
        return r.adjusted(-h, -h, 10 + h, h).toAlignedRect();
    };
    QRegion region;
    // With a line added or removed, positions no longer pair the same items, so the ink of both
    // lists is taken whole.
    if (before.size() != now.size()) {
        for (const Items *items : {&before, &now})
            for (const Item &item : *items)
                region += ink(item);
        return region;
    }
    for (qsizetype i = 0; i < now.size(); ++i) {
        if (before[i] == now[i])
            continue;
        // Both places are needed: the old ink has to be cleared and the new ink painted, and a
        // longer or moved text covers a different area.
        region += ink(before[i]);
        region += ink(now[i]);
    }
    return region;
}

// Records, paints or does both, depending on the mode its caller set. Layout code has to go
// through this, textAt() or rule(); a text painted directly would be missing from the difference
// and from a replay.
void ChartLegend::text(ChartContext &context, const QString &string, const QRectF &rect, const QFont &font,
                       const QColor &color, bool underline)
{
    if (m_recording)
        m_recording->append({string, rect, font, color, underline, Item::Kind::InRect});
    if (!m_layoutOnly)
        m_texts.drawStringInRectWithContext(context, string, rect, font, color, underline);
}

void ChartLegend::textAt(ChartContext &context, const QString &string, double x, double y, const QFont &font,
                         const QColor &color)
{
    // The text is painted from a point, so its size is measured only for the record, rounded up so
    // that the rectangle doesn't fall short of the text.
    if (m_recording) {
        const QSizeF size = ChartUtils::stringToSize(string, font);
        m_recording->append({string, QRectF(x, y, std::ceil(size.width()), std::ceil(size.height())), font, color,
                             false, Item::Kind::AtPoint});
    }
    if (!m_layoutOnly)
        m_texts.drawStringAtPointWithContext(context, string, x, y, font, color);
}

void ChartLegend::rule(ChartContext &context, double y, double width)
{
    if (m_recording)
        m_recording->append({QString(), QRectF(0, y - 1, width, 1), QFont(), QColor(0, 0, 0), false, Item::Kind::Rule});
    if (!m_layoutOnly)
        drawRule(context, y, width);
}

// Without antialiasing, and with the line half a unit below y, the rule stays one crisp line
// instead of spreading over two rows. The saver gives the context its former settings back.
void ChartLegend::drawRule(ChartContext &context, double y, double width)
{
    ChartContextStateSaver saver(context);
    context.setShouldAntialias(false);
    context.setStrokeColor(QColor(0, 0, 0));
    ChartUtils::setLineStyleForContext(context, 0);
    context.strokeLine(QPointF(0, y - 0.5), QPointF(width, y - 0.5));
}

// The common layout path of draw() and changesNow(). Both already hold the lock, so it has to be
// one that its holder can take again.
void ChartLegend::drawLegendWithContext(ChartContext &context, Cursor cursor)
{
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    const double W = v.view().wChartView, H = v.view().hChartView, T = v.view().hFirstInfoLineTechChart;
    qsizetype i;
    // Chooses the bar to describe: the pressed one while dragging, the one under the mouse with
    // the cross line on, otherwise the newest. The last two are also stored, and must be before
    // drawBarLine() runs, since it reads the stored index and not `i`.
    if (cursor.crossline) {
        if (cursor.dragging) {
            i = qsizetype(v.lastUnitMouseDown);
        } else {
            i = qsizetype(v.curUnitMoving);
            v.lastUnitMouseDown = double(i);
        }
    } else {
        i = v.newestIndex();
        v.lastValidUnitMoving = double(i);
    }
    if (v.chartView == ChartViewData::PricePane) {
        drawPriceChartInfo(context, int(i), cursor);
        return;
    }
    if (v.view().isInfoHidden) {
        // y runs upwards, so this is a strip 5 high along the pane's top edge, left as the
        // information area while the lines are hidden.
        m_infoAreaRect = QRectF(0, H - 5, W, 5);
        return;
    }
    if (v.view().techType == 0)
        v.arrChartTypeInfoRect.clear();
    if (const ChartIndicatorRow *row = chartTechnicalOfType(v.view().techType))
        draw4digitInfosWithContext(context, 0, row->legend(v, i), v.view().techType);
    m_infoAreaRect = QRectF(0, H - T + 1, W, T - 1);
}

// Writes the entries in a row to the right of `rect`, each 2 after the end of the one before:
// after a title at 10 that is 40 wide, the first starts at 52. `rect` is a copy that moves along
// with them.
void ChartLegend::drawEntries(ChartContext &context, QRectF rect, double y, const ChartLegendLine &line,
                              const QFont &font, int digits, bool rounded)
{
    for (const ChartLegendEntry &entry : line.entries) {
        // A value that isn't a number shows as dashes, so a bar the indicator has no value for
        // keeps its place in the line. Negative digits count as 0 in the formatting.
        const QString value = std::isnan(entry.value)
            ? QStringLiteral("----")
            : QString::number(rounded ? ChartUtils::round(entry.value, digits) : entry.value, 'f', std::max(0, digits));
        const QString label =
            entry.parameter ? entry.name + u'[' + *entry.parameter + u']' + value : entry.name + value;
        const QSizeF s = ChartUtils::stringToSize(label, font);
        rect = QRectF(rect.x() + rect.width() + 2.0, y, std::ceil(s.width()), std::ceil(s.height()));
        text(context, label, rect, font, entry.color, false);
    }
}

void ChartLegend::drawInfosWithContext(ChartContext &context, int idx, const ChartLegendLine &line, int stdChartType)
{
    ChartViewData &v = *d;
    const double H = v.view().hChartView, P = v.view().hFirstInfoLinePrimaryChart, T = v.view().hFirstInfoLineTechChart;
    const double y = H - P - idx * T;
    if (y < 3.0)
        return;
    const QFont font = lineFont(v);
    const QSizeF size = ChartUtils::stringToSize(line.title, font);
    const QRectF rect(v.view().xChart, y, std::ceil(size.width()), std::ceil(size.height()));
    text(context, line.title, rect, font, lineColor(v), stdChartType >= 0);
    if (stdChartType >= 0) {
        // Keeps one rectangle per chart type: a known type has its rectangle moved, a new one is
        // appended. A negative type gets neither a rectangle nor an underline.
        bool found = false;
        for (ChartTypeInfoRect &info : v.arrChartTypeInfoRect) {
            if (info.chartType == stdChartType) {
                info.infoRect = rect;
                found = true;
                break;
            }
        }
        if (!found)
            v.arrChartTypeInfoRect.append({stdChartType, rect});
    }
    drawEntries(context, rect, y, line, font, v.view().decimalDigit, true);
}

void ChartLegend::draw4digitInfosWithContext(ChartContext &context, int idx, const ChartLegendLine &line,
                                             int stdChartType)
{
    ChartViewData &v = *d;
    const double H = v.view().hChartView, T = v.view().hFirstInfoLineTechChart;
    const double y = H - (idx + 1) * T;
    if (y < 3.0)
        return;
    const QFont font = lineFont(v);
    const QSizeF size = ChartUtils::stringToSize(line.title, font);
    const QRectF rect(v.view().xChart, y, std::ceil(size.width()), std::ceil(size.height()));
    text(context, line.title, rect, font, lineColor(v), true);
    if (stdChartType >= 0) {
        // A technical pane shows one indicator, so the first entry is overwritten rather than
        // searched for by type; after a change of indicator it then carries the new type.
        if (v.arrChartTypeInfoRect.isEmpty())
            v.arrChartTypeInfoRect.append({stdChartType, rect});
        else
            v.arrChartTypeInfoRect.first() = {stdChartType, rect};
    }
    drawEntries(context, rect, y, line, font, line.digits, false);
}

void ChartLegend::drawBarLine(ChartContext &context, Cursor cursor)
{
    ChartViewData &v = *d;
    const double W = v.view().wChartView, H = v.view().hChartView, P = v.view().hFirstInfoLinePrimaryChart;
    const auto detail = v.view().detailSettings;
    // Reads the indices drawLegendWithContext() has just stored. With the information hidden, the
    // cross line has no say and the last valid bar is shown.
    const qsizetype j =
        qsizetype(v.view().isInfoHidden ? v.lastValidUnitMoving
                                        : (cursor.crossline ? v.lastUnitMouseDown : v.lastValidUnitMoving));
    // Searches from slot 0, where the newest bars are, and skips empty slots. It stands in for an
    // index out of range or an empty slot; with no bar at all, the line is left out.
    const auto firstBar = [&]() -> std::optional<CandleData> {
        for (const ChartSlot &slot : std::as_const(v.bars().candleArr()))
            if (slot)
                return slot;
        return std::nullopt;
    };
    std::optional<CandleData> bar;
    if (j >= 0 && j < v.bars().countPoint() && j < v.bars().candleArr().size())
        bar = std::as_const(v.bars().candleArr())[j] ? std::as_const(v.bars().candleArr())[j] : firstBar();
    else
        bar = firstBar();
    if (!bar)
        return;
    const QLocale enUS(QLocale::English, QLocale::UnitedStates);
    const bool days = v.view().ashi == 1440 || v.view().ashi == 43200 || v.view().ashi == 10080;
    const QString date = enUS.toString(chartDateTime(bar->date),
                                       days ? QStringLiteral("yyyy/MM/dd") : QStringLiteral("yyyy/MM/dd HH:mm"));
    const int size = detail ? detail->topLeft4ValueTextSize : 11;
    const QFont font = UiSettings::appFontWithSize(size);
    const QColor color = colorOf(detail ? detail->topLeft4ValueTextColor : std::nullopt);
    const int dd = v.view().decimalDigit;
    // A line wider than the pane ends in an ellipsis rather than at the
    // pane's edge.
    // A line that fits is the line itself: its advance (kept per text and
    // font, and measured for its drawing anyway) tells so without the
    // elision's own layout of the text. The advance stops at a variant
    // separator, which the elision handles on its own.
    const QFontMetricsF metrics(font);
    // `room` is what remains between x and the pane's right edge, less 2: in a pane 300 wide, a
    // line at 4 has 294. It never goes below 0, even when x lies beyond the edge.
    const auto fitted = [&](const QString &line, double x) {
        const double room = std::max(0.0, W - x - 2);
        if (!line.contains(QChar(0x9c)) && ChartUtils::stringAdvance(line, font) <= room)
            return line;
        return metrics.elidedText(line, Qt::ElideRight, room);
    };
    if (v.view().makingType == 9) {
        const QString bid =
            platform::format(QStringLiteral("%@ BID %@:%.*f %@:%.*f %@:%.*f %@:%.*f"), date, k("CMW_OPEN_PRICE"), dd,
                             bar->bidOpen, k("CMW_HIGH_PRICE"), dd, bar->bidHigh, k("CMW_LOW_PRICE"), dd, bar->bidLow,
                             k("CMW_CLOSE_PRICE"), dd, bar->bidClose);
        const QString ask =
            platform::format(QStringLiteral("ASK %@:%.*f %@:%.*f %@:%.*f %@:%.*f"), k("CMW_OPEN_PRICE"), dd,
                             bar->askOpen, k("CMW_HIGH_PRICE"), dd, bar->askHigh, k("CMW_LOW_PRICE"), dd, bar->askLow,
                             k("CMW_CLOSE_PRICE"), dd, bar->askClose);
        // The ask line carries no date, so it starts where the date ends on the bid line, which
        // puts ASK roughly under BID.
        const double askX = v.view().xChart + ChartUtils::getTextSize(date, size).width();
        textAt(context, fitted(bid, v.view().xChart), v.view().xChart, H - P / 2, font, color);
        textAt(context, fitted(ask, askX), askX, H - P, font, color);
    } else {
        const QString line = platform::format(QStringLiteral("%@ %@:%.*f %@:%.*f %@:%.*f %@:%.*f"), date,
                                              k("CMW_OPEN_PRICE"), dd, bar->open, k("CMW_HIGH_PRICE"), dd, bar->high,
                                              k("CMW_LOW_PRICE"), dd, bar->low, k("CMW_CLOSE_PRICE"), dd, bar->close);
        textAt(context, fitted(line, v.view().xChart), v.view().xChart, H - P, font, color);
    }
}

// Writes a line for each overlay shown, in table order, so the lines' order doesn't follow the
// drawing rank. Returns how many rows were used, from which the caller places the lower rule.
int ChartLegend::drawOverlayLines(ChartContext &context, qsizetype i)
{
    ChartViewData &v = *d;
    int line = 1;
    for (const ChartIndicatorRow &row : chartIndicatorTable()) {
        if (!row.isOverlay())
            continue;
        if (!(v.view().stdType & row.code)) {
            // An overlay switched off loses its title rectangle, or its old place would still
            // count as a title. A type has one rectangle at most, so the search stops there, which
            // also avoids going on with shifted indices.
            for (qsizetype r = 0; r < v.arrChartTypeInfoRect.size(); ++r) {
                if (v.arrChartTypeInfoRect[r].chartType == row.code) {
                    v.arrChartTypeInfoRect.removeAt(r);
                    break;
                }
            }
            continue;
        }
        drawInfosWithContext(context, line, row.legend(v, i), row.code);
        ++line;
    }
    if (v.view().priType == 3) {
        const int hd = v.view().decimalDigit + 1;
        QString title;
        // The series may be missing, shorter than the bars or empty at this slot; dashes then
        // stand in for the prices and the line keeps its row.
        if (v.lines().heikenData && i >= 0 && i < v.lines().heikenData->size() && (*v.lines().heikenData)[i]) {
            const CandleData &b = *(*v.lines().heikenData)[i];
            title = platform::format(QStringLiteral("%@ : %@%.*f %@%.*f %@%.*f %@%.*f"), k("CSCD_Hekein"),
                                     k("CMW_OPEN_PRICE"), hd, b.open, k("CMW_HIGH_PRICE"), hd, b.high,
                                     k("CMW_LOW_PRICE"), hd, b.low, k("CMW_CLOSE_PRICE"), hd, b.close);
        } else {
            title =
                platform::format(QStringLiteral("%@ : %@----- %@----- %@----- %@-----"), k("CSCD_Hekein"),
                                 k("CMW_OPEN_PRICE"), k("CMW_HIGH_PRICE"), k("CMW_LOW_PRICE"), k("CMW_CLOSE_PRICE"));
        }
        // The -1 leaves the title without an underline or a rectangle, and the empty list means no
        // entries follow it.
        drawInfosWithContext(context, line, {title, {}}, -1);
        ++line;
    }
    // `line` is the next free row and starts at 1: two overlays and the line above leave it at 4,
    // so 3 rows were used.
    return line - 1;
}

void ChartLegend::drawPriceChartInfo(ChartContext &context, int index, Cursor cursor)
{
    ChartViewData &v = *d;
    const double W = v.view().wChartView, H = v.view().hChartView, P = v.view().hFirstInfoLinePrimaryChart;
    const double T = v.view().hFirstInfoLineTechChart;
    drawBarLine(context, cursor);
    rule(context, H - P - 1, W);
    // While hidden, a second rule 4 below the first marks a narrow strip, which becomes the
    // information area.
    if (v.view().isInfoHidden) {
        rule(context, H - P - 5, W);
        m_infoAreaRect = QRectF(0, H - P - 5, W, 4);
        return;
    }
    const int rows = drawOverlayLines(context, index);
    if (rows == 0) {
        m_infoAreaRect = QRectF();
        return;
    }
    // With a pane 400 high, a first line of 20 and two rows of 15, the last row is at 350 and this
    // rule at 348. The area then runs from 348 to 378, just under the upper rule at 379.
    const double yb = H - P - rows * T - 2;
    rule(context, yb, W);
    m_infoAreaRect = QRectF(0, yb, W, rows * T);
}
