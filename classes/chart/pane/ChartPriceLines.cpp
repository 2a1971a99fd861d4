// The lines over the bars: the current price with its box on the price
// axis, the average buy and sell prices of the pair's positions, the cross
// line with its date and value boxes; and the turning-point alert.
#include "chart/pane/ChartPriceLines.h"

#include <QImage>
#include <algorithm>
#include <QLocale>
#include <QPainter>
#include <QPen>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>
#include "WebService/dto/OtcPositionSummaryDtos.h"
#include "chartmodel/records/ChartTexts.h"
#include "chartmodel/bars/ChartTime.h"
#include "chartmodel/common/ChartUtils.h"
#include "ui/theme/ThemeUtils.h"
#include "chart/pane/ChartView.h"
#include "chart/raster/LevelLines.h"
#include "chartmodel/series/ChartViewColors.h"
#include "chart/pane/ChartViewDelegate.h"
#include "core/CodeTables.h"
#include "core/LocalizedText.h"
#include "push/cache/DataProvider.h"
#include "appearance/UiSettingsHooks.h"

using chartcolors::colorOf;
using levellines::strokeLevelLine;
using levellines::strokeUprightLine;

namespace {

const QColor kCrossGrey = QColor::fromRgbF(0.47, 0.47, 0.47, 1);

// The text centred in a box: the text frame is 10 points wider than the
// rectangle it is given, so the rectangle is the box less 10 points.
void centredText(const ChartPaneDrawing &pane, ChartContext &context, const QString &text, const QRectF &box,
                 const QFont &font, const QColor &color)
{
    pane.recordText(text);
    ChartUtils::drawStringInRectWithContext(context, text, QRectF(box.x(), box.y(), box.width() - 10, box.height()),
                                            font, color, ChartUtils::AlignCenter);
}

// Rounds to the pair's digits before formatting, so the formatter gets a value already cut to
// them. The axis boxes and the alert messages both use it, so one price reads the same in each.
QString priceText(double price, int digits)
{
    return charttexts::fixed(ChartUtils::round(price, digits), digits);
}

// A box filled and framed in a thin solid line.
void framedBox(ChartContext &context, const QRectF &box, const QColor &fill, const QColor &border)
{
    // The saver puts the colours and the line style back when the function ends. The fill goes
    // first, since a fill after the stroke would cover the inner half of the border.
    ChartContextStateSaver saver(context);
    context.setFillColor(fill);
    context.fillRect(box);
    context.setStrokeColor(border);
    ChartUtils::setLineStyleForContext(context, 0);
    context.strokeRect(box);
}

// The date of a bar as the cross line's box shows it for the interval; the
// last one is kept (the cross line shows the same bar pass after pass, and
// a date's text took a locale, a time zone's offset and a format each).
QString crossDateText(double date, int ashi)
{
    // The interval counts minutes: 1440 is 24 × 60, one day; 10080 is 7 × 1440, a week; 43200 is
    // 30 × 1440 and stands for a month, so its bars show no day. Every other interval adds the
    // time of day.
    const QString format = ashi == 43200  ? QStringLiteral("yyyy/MM")
        : (ashi == 1440 || ashi == 10080) ? QStringLiteral("yyyy/MM/dd")
                                          : QStringLiteral("yyyy/MM/dd HH:mm");
    struct Last
    {
        double date = 0;
        QString format;
        QString text;
    };
    // One kept text per thread, so passes on different threads need no lock for it.
    thread_local Last last;
    // An empty text means that nothing is kept yet. The format is compared along with the date,
    // because a bar of the same date reads differently after a change of interval.
    if (last.text.isEmpty() || last.date != date || last.format != format) {
        // A fixed locale keeps the digits the same whatever the system's language is.
        const QLocale enUS(QLocale::English, QLocale::UnitedStates);
        last = {date, format, enUS.toString(chartDateTime(date), format)};
    }
    return last.text;
}

// The date of the bar under the cross line in a box on the time axis (the
// bar of the press while the cross line is on).
void drawCrossDate(const ChartPaneDrawing &pane, ChartContext &context, const ChartViewData &v, double x,
                   bool crossline)
{
    const auto detail = v.view().detailSettings;
    const qsizetype index = qsizetype(crossline ? v.lastUnitMouseDown : v.lastValidUnitMoving);
    // The index picks the bar, but the unit under the mouse now must also lie below the number of
    // slots, else no date is drawn. isBar comes last, after the bounds, and guards the dereference
    // of the slot below.
    if (index >= 0 && index < v.bars().candleArr().size() && v.curUnitMoving < v.bars().candleArr().size()
        && v.isBar(index)) {
        const CandleData &bar = *std::as_const(v.bars().candleArr())[index];
        const QString text = crossDateText(bar.date, v.view().ashi);
        const QFont font = UiSettings::appFontWithSize(detail ? detail->timeCrosslineTextSize : 11);
        const QSizeF size = ChartUtils::stringToSize(text, font);
        const double w = size.width(), h = size.height();
        double x0 = x - w / 2;
        if (x0 < v.view().xChart)
            x0 = v.view().xChart;
        else if (x + w > v.view().xChart + v.view().wChart)
            x0 = v.view().xChart + v.view().wChart - w;
        // The box is 2.5 points wider than the text on each side, and its bottom rests on the
        // bottom of the date strip. With yChart 10, hChart 200, heightDateText 16 and h 14 it runs
        // from 212 to 226.
        const QRectF box(x0 - 2.5, v.view().yChart + v.view().hChart + v.view().heightDateText - h, w + 5, h);
        // Nothing of the box and its text (whose ink stays within a line's
        // height of its frame, 10 points wider) reaches a region apart.
        if (!context.reachesDrawnRegion(context.toDevice(box).adjusted(-h - 10, -h, h + 10, h)))
            return;
        framedBox(context, box, colorOf(detail ? detail->timeCrosslineBackgroundColor : std::nullopt),
                  colorOf(detail ? detail->borderOfTimeCrosslineColor : std::nullopt));
        centredText(pane, context, text, box, font, colorOf(detail ? detail->timeCrosslineTextColor : std::nullopt));
    }
}

} // namespace

ChartPriceLines::ChartPriceLines(ChartView &pane)
    : m_pane(pane),
      d(pane.data())
{
    m_bgCrosslineColor = isBlueTheme() ? QColor::fromRgbF(0.6, 0.8, 0.85, 0.9) : QColor::fromRgbF(0.8, 0.8, 0.8, 0.9);
    m_bgCurColor = isBlueTheme() ? QColor::fromRgbF(0, 0.25, 0.45, 0.9) : QColor::fromRgbF(0.53, 0.53, 0.53, 0.9);
}

// Draws a box on the price axis for each current price within the visible range, and a line up to
// that box if the settings ask for it. It appends the rows it touched to m_currentLineRects and
// does not clear that list itself.
void ChartPriceLines::drawCurrentLineWithContext(ChartContext &context)
{
    // Held until the last box is drawn: `bar` below is a reference into the candle list, which
    // must not change meanwhile.
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    if (v.view().hChart <= 0 || v.chartView != ChartViewData::PricePane || v.bars().validDataCount() <= 0
        || v.bars().candleArr().size() < v.bars().validDataCount() || !v.isBar(v.newestIndex()))
        return;
    const CandleData &bar = *std::as_const(v.bars().candleArr())[v.newestIndex()];
    ChartContextStateSaver saver(context);
    // Type 2 has two current prices, bid and ask, and so gets two boxes and two lines; the other
    // types show the close alone.
    QList<double> prices;
    if (v.view().priType == 2)
        prices = {bar.bidClose, bar.askClose};
    else
        prices = {bar.close};
    const auto detail = v.view().detailSettings;
    const QFont font = UiSettings::appFontWithSize(detail ? detail->currentRateTextSize : 11);
    for (double p : prices) {
        // Written as a negated range test so that NaN, which fails both comparisons, is skipped
        // too.
        if (!(p >= v.view().min && p <= v.view().max))
            continue;
        const QString text = priceText(p, v.view().decimalDigit);
        const QSizeF size = ChartUtils::stringToSize(text, font);
        const double w = std::ceil(size.width()), h = std::ceil(size.height());
        const double yp = v.yOfValue(p);
        // A text that fits gets a box filling the margin; a wider one gets a box of its own width
        // that reaches left over the plot. Both end at the same right edge. With xChart 0, wChart
        // 400 and marginRight 50, a text of 40 gives 401 to 449 and one of 60 gives 389 to 449.
        const QRectF box = v.view().marginRight - 2 > w
            ? QRectF(v.view().xChart + v.view().wChart + 1, yp - h / 2 + 1, v.view().marginRight - 2, h)
            : QRectF(v.view().xChart + v.view().wChart + v.view().marginRight - 1 - w, yp - h / 2 + 1, w, h);
        {
            ChartContextStateSaver boxSaver(context);
            context.setFillColor(colorOf(detail ? detail->currentRateBackgroundColor : std::nullopt));
            context.fillRect(box);
            context.setStrokeColor(colorOf(detail ? detail->currentRateBorderColor : std::nullopt));
            context.setLineWidth(1);
            // Makes the border solid whatever dash the context carried in.
            context.clearLineDash();
            context.strokeRect(box);
        }
        centredText(m_pane.drawing(), context, text, box, font,
                    colorOf(detail ? detail->currentRateTextColor : std::nullopt));
        // The rows of the line and its box, for the next live refresh.
        const QRect rows = context.toDevice(box).toAlignedRect();
        // Two spare rows above and below take in the border's stroke: a box on rows 100 to 113
        // records 98 to 115. The rows are recorded even when the line itself is not drawn, because
        // the box is.
        m_currentLineRects.append(QRect(0, rows.top() - 2, int(v.view().wChartView), rows.height() + 4));
        if (v.view().displaySettings && v.view().displaySettings->displayCurrentRate && m_willDrawCurrentLine) {
            ChartContextStateSaver lineSaver(context);
            context.setShouldAntialias(true);
            context.setStrokeColor(
                colorOf(v.view().primarySettings ? v.view().primarySettings->lineRateColor : std::nullopt));
            ChartUtils::setLineStyleForContext(context,
                                               v.view().primarySettings ? v.view().primarySettings->lineRateType : 0);
            // The quick way returns false when it can't draw the line, and the ordinary stroke
            // then does it. Both stop at the box's left edge, which lies inside the plot when the
            // box is wider than the margin.
            if (!strokeLevelLine(context, yp, v.view().xChart, box.x()))
                context.strokeLine(QPointF(v.view().xChart, yp), QPointF(box.x(), yp));
        }
    }
}

void ChartPriceLines::drawContractPriceLineWithContext(ChartContext &context)
{
    ChartViewData &v = *d;
    if (!v.view().displaySettings || !v.view().displaySettings->displayAverageContractPrice)
        return;
    platform::Locker lock(*d->synchronizedCandleArr);
    if (v.view().hChart <= 0 || v.chartView != ChartViewData::PricePane || v.bars().validDataCount() <= 0
        || v.bars().candleArr().size() < v.bars().validDataCount() || !v.view().mainDisplaySettings)
        return;
    DataProvider *cache = dataProvider();
    if (!cache)
        return;
    // The matching row is copied out, so it stays valid after the loop even if the list walked is
    // a temporary. The first row with the pane's code wins; rows without a code are passed over.
    std::optional<OtcPositionSummaryDtos> summary;
    for (const OtcPositionSummaryDtos &row : cache->getSoftArrOtcPositionSummaryDtosForUpdatingUI()) {
        if (row.symbolCode && *row.symbolCode == v.view().code) {
            summary = row;
            break;
        }
    }
    if (!summary)
        return;
    ChartContextStateSaver saver(context);
    const QFont font = UiSettings::appFontWithSize(11);
    const ChartSettingsDisplay &display = *v.view().mainDisplaySettings;
    // Draws one side's box and line, or nothing if the side is switched off or its price is
    // missing, unreadable or outside the visible range.
    const auto side = [&](bool show, const OptionalText &priceTextValue, const char *sideCode,
                          const OptionalColor &lineColor, int lineType) {
        if (!show || !priceTextValue || priceTextValue->isEmpty())
            return;
        bool ok = false;
        const double p = priceTextValue->toDouble(&ok);
        if (!ok || !(p >= v.view().min && p <= v.view().max))
            return;
        const QString text =
            sideText(QString::fromLatin1(sideCode)).value_or(QString()) + u' ' + priceText(p, v.view().decimalDigit);
        const double h = std::ceil(ChartUtils::stringToSize(text, font).height());
        const double y = v.yOfValue(p);
        QRectF box(v.view().xChart + v.view().wChart + 1, y - 8, v.view().marginRight - 2, h + 4);
        // Position 0 puts the box inside the plot, flush with its right edge. With xChart 0,
        // wChart 400 and marginRight 50 it moves from 401–449 to 352–400, and the line below,
        // which ends at the box's left edge, gets shorter with it.
        if (v.view().displaySettings->averagePriceDisplayPosition == 0)
            box.moveLeft(v.view().xChart + v.view().wChart - v.view().marginRight + 2);
        framedBox(context, box, chartcolors::withAlpha(lineColor, 0.8), colorOf(lineColor));
        centredText(m_pane.drawing(), context, text, box, font, QColor(255, 255, 255));
        ChartContextStateSaver lineSaver(context);
        context.setShouldAntialias(true);
        context.setStrokeColor(colorOf(lineColor));
        ChartUtils::setLineStyleForContext(context, lineType);
        context.strokeLine(QPointF(v.view().xChart, y), QPointF(box.x(), y));
    };
    // Sell is drawn before buy, so where the two prices lie close together the buy box is on top.
    side(display.showLineSellAverageContractPrice, summary->sellExecPrice, "2",
         display.lineSellAverageContractPriceColor, display.sellAverageContractPriceLineType);
    side(display.showLineBuyAverageContractPrice, summary->buyExecPrice, "1", display.lineBuyAverageContractPriceColor,
         display.buyAverageContractPriceLineType);
}

// Either coordinate may be NaN: without x there is no upright line or date, without y no level
// line or value tag. `crossline` only chooses which bar the date is taken from.
void ChartPriceLines::drawCrossLineWithContext(ChartContext &context, const QPointF &at, bool crossline)
{
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    if (v.view().hChart <= 0)
        return;
    ChartContextStateSaver saver(context);
    const double x = at.x(), y = at.y();
    // Used at both exits below. The quick way is tried only for a level line, both ends at the
    // same y; any other line goes straight to strokeLine.
    const auto greyLine = [&](const QPointF &a, const QPointF &b) {
        ChartContextStateSaver lineSaver(context);
        context.setStrokeColor(kCrossGrey);
        ChartUtils::setLineStyleForContext(context, 0);
        // The line across, set from its kept windows where it can be.
        if (a.y() != b.y() || !strokeLevelLine(context, a.y(), a.x(), b.x()))
            context.strokeLine(a, b);
    };
    if (x >= v.view().xChart && x <= v.view().xChart + v.view().wChart) {
        ChartContextStateSaver lineSaver(context);
        context.setStrokeColor(kCrossGrey);
        ChartUtils::setLineStyleForContext(context, 0);
        // The line up, set from its kept windows where it can be.
        if (!strokeUprightLine(context, x, v.view().yChart, v.view().yChart + v.view().hChart))
            context.strokeLine(QPointF(x, v.view().yChart), QPointF(x, v.view().yChart + v.view().hChart));
    }

    const auto detail = v.view().detailSettings;
    if (v.chartView == ChartViewData::PricePane && !std::isnan(x))
        drawCrossDate(m_pane.drawing(), context, v, x, crossline);

    // NaN needs its own test here, because both comparisons are false for it and would let it
    // through.
    if (std::isnan(y) || y < v.view().yChart || y > v.view().yChart + v.view().hChart)
        return;
    const double value = (y - v.view().yChart) / v.view().scale + v.view().min;
    QString text;
    if (v.chartView == ChartViewData::PricePane) {
        text = priceText(value, v.view().decimalDigit);
    } else {
        const ChartIndicatorRow *row = chartTechnicalOfType(v.view().techType);
        const ChartValueAxis axis = row ? row->valueAxis(v) : ChartValueAxis{};
        // NaN is turned into 0 first, as converting it to an integer is undefined. Otherwise the
        // value is rounded up: 30.2 gives 31, which a Whole axis shows as 31 and a HundredLess
        // axis as 100 - 31 = 69.
        const qint64 whole = std::isnan(value) ? 0 : qint64(std::ceil(value));
        if (axis.cross == ChartValueAxis::Whole)
            text = QString::number(whole);
        else if (axis.cross == ChartValueAxis::HundredLess)
            text = QString::number(std::isnan(value) ? 0 : 100 - whole);
        else
            text = priceText(value, axis.crossDigits);
    }
    const QFont font = UiSettings::appFontWithSize(detail ? detail->priceCrosslineTextSize : 11);
    const QSizeF size = ChartUtils::stringToSize(text, font);
    const double w = std::ceil(size.width()), h = std::ceil(size.height());
    double bx, bw;
    // The tag's body starts right at the plot's edge if the text fits the margin, else it grows
    // left over the plot. With xChart 0, wChart 400 and marginRight 50, a text of 40 gives 400 to
    // 449 and one of 60 gives 389 to 449.
    if (v.view().marginRight - 1 > w) {
        bx = v.view().xChart + v.view().wChart;
        bw = v.view().marginRight - 1;
    } else {
        bx = v.view().xChart + v.view().wChart + v.view().marginRight - 1 - w;
        bw = w;
    }
    // The extra point puts the tag's middle at y + 1, the height at which the level line is drawn,
    // so the line meets the tip. For y 100 and h 14 the top is 94 and the tip is at 101.
    const double by = y - h / 2 + 1;
    // The tag, its text (as the date's box) and the line up to it.
    const QRectF tagBounds(bx - h / 2, by, bw + h / 2, h);
    const bool tagShows = context.reachesDrawnRegion(context.toDevice(tagBounds).adjusted(-h - 10, -h, h + 10, h));
    // The line spans the whole plot and may cross the region being drawn even when the tag
    // doesn't, so it is still drawn here.
    if (!tagShows) {
        greyLine(QPointF(v.view().xChart, y + 1), QPointF(bx - h / 2, y + 1));
        return;
    }
    QPainterPath tag;
    // A rectangle with a point on its left side at half height, reaching h / 2 beyond the body.
    tag.moveTo(bx, by);
    tag.lineTo(bx + bw, by);
    tag.lineTo(bx + bw, by + h);
    tag.lineTo(bx, by + h);
    tag.lineTo(bx - h / 2, by + h / 2);
    tag.closeSubpath();
    {
        ChartContextStateSaver tagSaver(context);
        context.setFillColor(colorOf(detail ? detail->priceCrosslineBackgroundColor : std::nullopt));
        context.fillPath(tag);
        context.setStrokeColor(colorOf(detail ? detail->borderOfPriceCrosslineColor : std::nullopt));
        ChartUtils::setLineStyleForContext(context, 0);
        context.strokePath(tag);
    }
    m_pane.drawing().recordText(text);
    // The text frame is 10 points wider than this rectangle, so starting 5 points early centres
    // the text on the body without the tip. For bx 400 and bw 49 the frame is 395 to 454, with its
    // middle at 424.5.
    ChartUtils::drawStringInRectWithContext(context, text, QRectF(bx - 5, by, bw, h), font,
                                            colorOf(detail ? detail->priceCrosslineTextColor : std::nullopt),
                                            ChartUtils::AlignCenter);
    greyLine(QPointF(v.view().xChart, y + 1), QPointF(bx - h / 2, y + 1));
}

// ---- The turning-point alert --------------------------------------------------------

void ChartPriceLines::checkAndShowTurningPointAlert(const ChartSlots &bars)
{
    // Offers an alert when the newest bar is a turning point and its close stands at that extreme.
    // m_lastTurningPointTime holds the date of the last bar whose alert was shown, so a bar that
    // has had its alert isn't offered again on the next call.
    int kind, digits, interval;
    QString pairText;
    std::shared_ptr<ChartSettingDisplayDlg> display;
    {
        // The lock covers only the copying of the settings and is released before the delegate is
        // called, so showing an alert doesn't hold up other users of the candles. The copied
        // shared pointer keeps the display settings alive.
        platform::Locker lock(*d->synchronizedCandleArr);
        kind = d->view().priType;
        digits = d->view().decimalDigit;
        interval = d->view().ashi;
        pairText = d->view().codeText;
        display = d->view().displaySettings;
    }
    if (kind != 0 && kind != 3)
        return;
    // Takes the first slot that holds a bar, so `bars` must run from the newest to the oldest.
    const auto newest = std::find_if(bars.cbegin(), bars.cend(), [](const ChartSlot &s) { return s.has_value(); });
    if (newest == bars.cend())
        return;
    const CandleData bar = **newest;
    if (!display || !display->displayTurningPointAlert)
        return;
    // An interval of 0 is passed on as no interval at all, not as the text "0".
    const QString intervalText =
        ChartUtils::ashiToString(interval == 0 ? OptionalText() : OptionalText(QString::number(interval)));
    const auto offer = [&](const char *key, double price) {
        const QString message = charttexts::substituteTextArguments(localizedString(QString::fromLatin1(key)),
                                                                    {pairText, intervalText, priceText(price, digits)});
        // The date is kept only if the delegate reports the alert as shown. With no delegate, or a
        // refusal, the same bar is offered again on the next call.
        if (m_pane.delegate() && m_pane.delegate()->showTurningPointAlert(message))
            m_lastTurningPointTime = bar.date;
    };
    // With a low of 150.10, a close of 150.10 raises the alert and one of 150.12 does not: the
    // price has already left the extreme.
    if (bar.lowTurningPoint && m_lastTurningPointTime != bar.date && bar.close <= bar.low)
        offer("CDS_TurningPointBottomAlertMessage", bar.low);
    // If the bottom alert was just shown for this bar, the dates now match and the top alert is
    // skipped; if it was refused, the top one can still be offered.
    if (bar.highTurningPoint && m_lastTurningPointTime != bar.date && bar.close >= bar.high)
        offer("CDS_TurningPointTopAlertMessage", bar.high);
}
