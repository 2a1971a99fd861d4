// The legend at the top of a pane: the indicator titles with the values of
// one bar (the bar under the cross line while it is on, the newest bar
// otherwise), and on the price pane the bar's date, open, high, low and
// close. It records where each underlined title stands and where the legend
// band lies, for the mouse.
#include <QFontMetricsF>
#include <QLocale>
#include <cmath>
#include <utility>
#include "chartmodel/bars/ChartTime.h"
#include "chartmodel/ChartUtils.h"
#include "chartmodel/series/ChartIndicators.h"
#include "chart/pane/ChartView.h"
#include "chartmodel/series/ChartViewColors.h"
#include "core/LocalizedText.h"
#include "platform/Format.h"
#include "appearance/UiSettingsHooks.h"

using chartcolors::colorOf;

namespace {

QString k(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

} // namespace

// QRectF's own comparison accepts approximately equal rectangles, so the four numbers are compared
// one by one with exact equality. An item moved by a tiny fraction of a pixel therefore counts as
// changed and is repainted.
bool ChartView::LegendItem::operator==(const LegendItem &other) const
{
    return text == other.text && rect.x() == other.rect.x() && rect.y() == other.rect.y()
        && rect.width() == other.rect.width() && rect.height() == other.rect.height() && font == other.font
        && color == other.color && underline == other.underline;
}

// Can stay const because the list it fills belongs to the caller that set m_legendRecording.
// Outside drawChartInfoWithContext and layOutLegend the pointer is null and nothing is recorded.
void ChartView::recordLegendItem(const QString &text, const QRectF &rect, const QFont &font, const QColor &color,
                                 bool underline) const
{
    if (m_legendRecording)
        m_legendRecording->append({text, rect, font, color, underline});
}

// Draws the legend while collecting its items, then leaves in m_legendChanged the region where
// this legend differs from the one drawn before.
void ChartView::drawChartInfoWithContext(ChartContext &context)
{
    LegendItems items;
    m_legendRecording = &items;
    drawLegendWithContext(context);
    // The pointer refers to a local list, so it must be reset before this method returns.
    m_legendRecording = nullptr;
    // The comparison has to come before the move below, which overwrites the previous items.
    m_legendChanged = legendDifference(m_legendItems, items);
    m_legendItems = std::move(items);
}

// Runs the same code as a real pass with m_legendLayoutOnly set, so the positions it returns
// cannot drift from those of the drawn legend. The caller gets the items; the units, title
// rectangles and band that the run overwrites are put back afterwards.
ChartView::LegendItems ChartView::layOutLegend(ChartContext &context)
{
    // Held over the saving, the run and the restoring. drawLegendWithContext takes the same lock
    // again inside, so it has to be one that its owner can take twice.
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    // What the pass itself records of its legend is left as it was.
    const double lastUnitMouseDown = v.lastUnitMouseDown, lastValidUnitMoving = v.lastValidUnitMoving;
    // QList shares its data until one side is written to, so this copy costs little, and the
    // changes made during the run leave it untouched.
    const QList<ChartTypeInfoRect> typeRects = v.arrChartTypeInfoRect;
    const QRectF infoArea = m_infoAreaRect;
    LegendItems items;
    m_legendRecording = &items;
    m_legendLayoutOnly = true;
    drawLegendWithContext(context);
    m_legendLayoutOnly = false;
    m_legendRecording = nullptr;
    v.lastUnitMouseDown = lastUnitMouseDown;
    v.lastValidUnitMoving = lastValidUnitMoving;
    v.arrChartTypeInfoRect = typeRects;
    m_infoAreaRect = infoArea;
    return items;
}

// Gives the region to repaint, in widget coordinates with y growing downwards, while the items are
// recorded with y growing upwards. It is empty when both lists hold the same items.
QRegion ChartView::legendDifference(const LegendItems &before, const LegendItems &now) const
{
    // A text is laid out from its rectangle's left, in a frame 10 points
    // wider, its line centred in the rectangle's height: its ink stays within
    // half a line's height of that. A rule is a line of one pixel.
    const double paneHeight = height();
    const auto ink = [&](const LegendItem &item) {
        // Turns the rectangle over: in a pane 300 high, an item at y 270 with height 14 gets the
        // top 300 - 270 - 14 = 16.
        const QRectF r(item.rect.x(), paneHeight - item.rect.y() - item.rect.height(), item.rect.width(),
                       item.rect.height());
        // An item without text is a rule, as blackLine in drawPriceChartInfo records it; two
        // pixels around it cover the stroke.
        if (item.text.isEmpty())
            return r.adjusted(-2, -2, 2, 2).toAlignedRect();
        const double h = QFontMetricsF(item.font).height() / 2;
        return r.adjusted(-h, -h, 10 + h, h).toAlignedRect();
    };
    QRegion region;
    // With different counts the same index no longer means the same item, so both legends are
    // repainted whole.
    if (before.size() != now.size()) {
        for (const LegendItems *items : {&before, &now})
            for (const LegendItem &item : *items)
                region += ink(item);
        return region;
    }
    for (qsizetype i = 0; i < now.size(); ++i) {
        if (before[i] == now[i])
            continue;
        // Both places are needed: the old one to wipe the former text, the new one to show the
        // present text.
        region += ink(before[i]);
        region += ink(now[i]);
    }
    return region;
}

void ChartView::drawLegendWithContext(ChartContext &context)
{
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    const double W = v.wChartView, H = v.hChartView, T = v.hFirstInfoLineTechChart;
    qsizetype i;
    // Chooses the bar and stores its index, which drawPriceChartInfo reads back, so this must run
    // before it. During a drag the index stored in lastUnitMouseDown stays as it is; otherwise the
    // cross line's present unit replaces it. Without a cross line the newest bar goes to
    // lastValidUnitMoving.
    if (m_crosslineEnable) {
        if (m_isMouseDragged) {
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
        drawPriceChartInfo(context, int(i));
        return;
    }
    // Reached by technical panes alone, as the price pane has returned above. A hidden legend
    // keeps a strip 5 high at the top edge as its band, the height recalcHeightInfo reserves for
    // it.
    if (v.isInfoHidden) {
        m_infoAreaRect = QRectF(0, H - 5, W, 5);
        return;
    }
    // Without an indicator there is no title, so the rectangle of a former one must not stay
    // behind for the mouse.
    if (v.techType == 0)
        v.arrChartTypeInfoRect.clear();
    if (const ChartIndicatorRow *row = chartTechnicalOfType(v.techType))
        draw4digitInfosWithContext(context, 0, row->legend(v, i), v.techType);
    m_infoAreaRect = QRectF(0, H - T + 1, W, T - 1);
}

void ChartView::drawInfosWithContext(ChartContext &context, int idx, const ChartLegendLine &line, int stdChartType)
{
    const QString &title = line.title;
    ChartViewData &v = *d;
    const double H = v.hChartView, P = v.hFirstInfoLinePrimaryChart, T = v.hFirstInfoLineTechChart;
    const double y = H - P - idx * T;
    // A line that would start less than 3 above the pane's bottom edge is left out together with
    // its values.
    if (y < 3.0)
        return;
    const auto detail = v.detailSettings;
    const QFont font = UiSettings::appFontWithSize(detail ? detail->displayTechnicalTextSize : 11);
    const QColor textColor = colorOf(detail ? detail->displayTechnicalTextColor : std::nullopt);
    const QSizeF size = ChartUtils::stringToSize(title, font);
    QRectF rect(v.xChart, y, std::ceil(size.width()), std::ceil(size.height()));
    drawStringInRectWithContext(context, title, rect, font, textColor, stdChartType >= 0);
    if (stdChartType >= 0) {
        bool found = false;
        // An entry of the same type is updated in place, so the list holds at most one rectangle
        // per type. The removal in drawPriceChartInfo relies on this when it stops at the first
        // match.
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
    for (const ChartLegendEntry &entry : line.entries) {
        // NaN marks a bar without a value and shows as dashes. The lower bound of 0 keeps a
        // negative decimalDigit from being passed on as a precision.
        const QString value = std::isnan(entry.value)
            ? QStringLiteral("----")
            : QString::number(ChartUtils::round(entry.value, v.decimalDigit), 'f', std::max(0, v.decimalDigit));
        // A parameter goes in brackets between name and value: name MA, parameter 5 and value
        // 101.25 give MA[5]101.25.
        const QString text = entry.parameter ? entry.name + u'[' + *entry.parameter + u']' + value : entry.name + value;
        const QSizeF s = ChartUtils::stringToSize(text, font);
        rect = QRectF(rect.x() + rect.width() + 2.0, y, std::ceil(s.width()), std::ceil(s.height()));
        drawStringInRectWithContext(context, text, rect, font, entry.color);
    }
}

// The technical pane's counterpart of drawInfosWithContext. There is no bar line above it, so idx
// counts from 0: with H 100 and T 14 the title stands at y 86. The number of decimals comes from
// the legend line itself, not from the pane's decimalDigit.
void ChartView::draw4digitInfosWithContext(ChartContext &context, int idx, const ChartLegendLine &line,
                                           int stdChartType)
{
    const QString &title = line.title;
    ChartViewData &v = *d;
    const double H = v.hChartView, T = v.hFirstInfoLineTechChart;
    const double y = H - (idx + 1) * T;
    if (y < 3.0)
        return;
    const auto detail = v.detailSettings;
    const QFont font = UiSettings::appFontWithSize(detail ? detail->displayTechnicalTextSize : 11);
    const QColor textColor = colorOf(detail ? detail->displayTechnicalTextColor : std::nullopt);
    const QSizeF size = ChartUtils::stringToSize(title, font);
    QRectF rect(v.xChart, y, std::ceil(size.width()), std::ceil(size.height()));
    drawStringInRectWithContext(context, title, rect, font, textColor, true);
    if (stdChartType >= 0) {
        // The title rectangle is kept in the first entry, which is overwritten whatever type it
        // held, so changing the indicator adds no second entry.
        if (v.arrChartTypeInfoRect.isEmpty())
            v.arrChartTypeInfoRect.append({stdChartType, rect});
        else
            v.arrChartTypeInfoRect.first() = {stdChartType, rect};
    }
    for (const ChartLegendEntry &entry : line.entries) {
        const QString value =
            std::isnan(entry.value) ? QStringLiteral("----") : QString::number(entry.value, 'f', line.digits);
        const QString text = entry.parameter ? entry.name + u'[' + *entry.parameter + u']' + value : entry.name + value;
        const QSizeF s = ChartUtils::stringToSize(text, font);
        rect = QRectF(rect.x() + rect.width() + 2.0, y, std::ceil(s.width()), std::ceil(s.height()));
        drawStringInRectWithContext(context, text, rect, font, entry.color);
    }
}

// Lays the legend out from the top down: the bar line, a rule, one line per shown overlay, the
// Heikin-Ashi line, a closing rule. `index` selects the indicator values, while the bar line reads
// the units stored by drawLegendWithContext. Each way out sets m_infoAreaRect.
void ChartView::drawPriceChartInfo(ChartContext &context, int index)
{
    ChartViewData &v = *d;
    const double W = v.wChartView, H = v.hChartView, P = v.hFirstInfoLinePrimaryChart;
    const double T = v.hFirstInfoLineTechChart;
    const auto detail = v.detailSettings;

    // The bar of the bar line.
    const qsizetype j = qsizetype(v.isInfoHidden ? v.lastValidUnitMoving
                                                 : (m_crosslineEnable ? v.lastUnitMouseDown : v.lastValidUnitMoving));
    // The newest end of the array is at index 0, so the first filled slot is the newest bar.
    const auto firstBar = [&]() -> std::optional<CandleData> {
        for (const ChartSlot &slot : std::as_const(v.candleArr))
            if (slot)
                return slot;
        return std::nullopt;
    };
    std::optional<CandleData> bar;
    // An index outside the array and an empty slot both fall back to the newest bar. With no bar
    // at all the text is left out, but the rules and indicator lines still follow.
    if (j >= 0 && j < v.countPoint && j < v.candleArr.size())
        bar = std::as_const(v.candleArr)[j] ? std::as_const(v.candleArr)[j] : firstBar();
    else
        bar = firstBar();
    if (bar) {
        const QLocale enUS(QLocale::English, QLocale::UnitedStates);
        const bool days = v.ashi == 1440 || v.ashi == 43200 || v.ashi == 10080;
        const QString date = enUS.toString(chartDateTime(bar->date),
                                           days ? QStringLiteral("yyyy/MM/dd") : QStringLiteral("yyyy/MM/dd HH:mm"));
        const int size = detail ? detail->topLeft4ValueTextSize : 11;
        const QFont font = UiSettings::appFontWithSize(size);
        const QColor color = colorOf(detail ? detail->topLeft4ValueTextColor : std::nullopt);
        const int dd = v.decimalDigit;
        // A line wider than the pane ends in an ellipsis rather than at the
        // pane's edge.
        const QFontMetricsF metrics(font);
        // On a very narrow pane the remaining width would be negative, hence the lower bound of 0.
        const auto fitted = [&](const QString &text, double x) {
            return metrics.elidedText(text, Qt::ElideRight, std::max(0.0, W - x - 2));
        };
        if (v.makingType == 9) {
            const QString bid =
                platform::format(QStringLiteral("%@ BID %@:%.*f %@:%.*f %@:%.*f %@:%.*f"), date, k("CMW_OPEN_PRICE"),
                                 dd, bar->bidOpen, k("CMW_HIGH_PRICE"), dd, bar->bidHigh, k("CMW_LOW_PRICE"), dd,
                                 bar->bidLow, k("CMW_CLOSE_PRICE"), dd, bar->bidClose);
            const QString ask =
                platform::format(QStringLiteral("ASK %@:%.*f %@:%.*f %@:%.*f %@:%.*f"), k("CMW_OPEN_PRICE"), dd,
                                 bar->askOpen, k("CMW_HIGH_PRICE"), dd, bar->askHigh, k("CMW_LOW_PRICE"), dd,
                                 bar->askLow, k("CMW_CLOSE_PRICE"), dd, bar->askClose);
            // The ask line carries no date, so it is indented by the width of the date that starts
            // the bid line above it.
            const double askX = v.xChart + ChartUtils::getTextSize(date, size).width();
            drawStringAtPointWithContext(context, fitted(bid, v.xChart), v.xChart, H - P / 2, font, color);
            drawStringAtPointWithContext(context, fitted(ask, askX), askX, H - P, font, color);
        } else {
            const QString line =
                platform::format(QStringLiteral("%@ %@:%.*f %@:%.*f %@:%.*f %@:%.*f"), date, k("CMW_OPEN_PRICE"), dd,
                                 bar->open, k("CMW_HIGH_PRICE"), dd, bar->high, k("CMW_LOW_PRICE"), dd, bar->low,
                                 k("CMW_CLOSE_PRICE"), dd, bar->close);
            drawStringAtPointWithContext(context, fitted(line, v.xChart), v.xChart, H - P, font, color);
        }
    }
    const auto blackLine = [&](double y) {
        // Recorded before the layout-only return, so that a layout run lists the rules too. The
        // recorded row runs from y - 1 to y, and the stroke below goes through its middle.
        recordLegendItem(QString(), QRectF(0, y - 1, W, 1), QFont(), QColor(0, 0, 0), false);
        if (m_legendLayoutOnly)
            return;
        ChartContextStateSaver saver(context);
        context.setShouldAntialias(false);
        context.setStrokeColor(QColor(0, 0, 0));
        ChartUtils::setLineStyleForContext(context, 0);
        context.strokeLine(QPointF(0, y - 0.5), QPointF(W, y - 0.5));
    };
    blackLine(H - P - 1);
    // Leaves a band 4 high between two rules: with H 300 and P 16 they are at 283 and 279, and the
    // band covers 279 to 283. recalcHeightInfo reserves the same 4.
    if (v.isInfoHidden) {
        blackLine(H - P - 5);
        m_infoAreaRect = QRectF(0, H - P - 5, W, 4);
        return;
    }

    const qsizetype i = index;
    int line = 1;
    for (const ChartIndicatorRow &row : chartIndicatorTable()) {
        if (!row.isOverlay())
            continue;
        if (!(v.stdType & row.code)) {
            // An overlay that has been switched off must not keep a title the mouse could still
            // find.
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
    if (v.priType == 3) {
        // One decimal more than the pane's prices, the same decimalDigit + 1 that recalc hands to
        // the Heikin-Ashi kernel.
        const int hd = v.decimalDigit + 1;
        QString title;
        if (v.heikenData && i >= 0 && i < v.heikenData->size() && (*v.heikenData)[i]) {
            const CandleData &b = *(*v.heikenData)[i];
            title = platform::format(QStringLiteral("%@ : %@%.*f %@%.*f %@%.*f %@%.*f"), k("CSCD_Hekein"),
                                     k("CMW_OPEN_PRICE"), hd, b.open, k("CMW_HIGH_PRICE"), hd, b.high,
                                     k("CMW_LOW_PRICE"), hd, b.low, k("CMW_CLOSE_PRICE"), hd, b.close);
        } else {
            title =
                platform::format(QStringLiteral("%@ : %@----- %@----- %@----- %@-----"), k("CSCD_Hekein"),
                                 k("CMW_OPEN_PRICE"), k("CMW_HIGH_PRICE"), k("CMW_LOW_PRICE"), k("CMW_CLOSE_PRICE"));
        }
        drawInfosWithContext(context, line, {title, {}}, -1);
        ++line;
    }
    const int rows = line - 1;
    // `line` started at 1, so no indicator line was drawn here; there is no band and no closing
    // rule.
    if (rows == 0) {
        m_infoAreaRect = QRectF();
        return;
    }
    // With H 300, P 16, T 14 and two rows this is 254. The band then reaches up to 282, just under
    // the stroke of the rule at 283.
    const double yb = H - P - rows * T - 2;
    blackLine(yb);
    m_infoAreaRect = QRectF(0, yb, W, rows * T);
}
