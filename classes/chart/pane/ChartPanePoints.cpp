// The pane's point mapping: chart points to pane positions and back.
#include "chart/pane/ChartPanePoints.h"

#include <QLocale>
#include <QWidget>
#include <cmath>
#include "chart/pane/ChartPaneTexts.h"
#include "chart/tools/TrendLineToolBarViewDelegate.h"
#include "chartmodel/bars/ChartTime.h"

namespace {

// A chart point's date (seconds since 2001) as a bar time and back.
double barTime(double pointDate)
{
    return pointDate + kChartPointEpochOffset;
}
double pointDate(double barTimeValue)
{
    return barTimeValue - kChartPointEpochOffset;
}

} // namespace

ChartPanePoints::ChartPanePoints(std::shared_ptr<ChartViewData> data, const QWidget &pane, const ChartPaneTexts &texts)
    : d(std::move(data)),
      m_pane(pane),
      m_texts(texts)
{
}

double ChartPanePoints::marginLeft() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->view().marginLeft;
}

double ChartPanePoints::marginBottom() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->view().marginBottom;
}

void ChartPanePoints::drawStringAtPointWithContext(ChartContext &context, const QString &string, double x, double y,
                                                   const QFont &font, const QColor &color) const
{
    m_texts.drawStringAtPointWithContext(context, string, x, y, font, color);
}

// The four values are read under one lock, so a layout change cannot mix old and new ones.
QRectF ChartPanePoints::getBoundsChart() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return QRectF(d->view().xChart, d->view().yChart, d->view().wChart, d->view().hChart);
}

QRectF ChartPanePoints::frame() const
{
    return QRectF(0, 0, m_pane.width(), m_pane.height());
}

int ChartPanePoints::getDecimalDigit() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->view().decimalDigit;
}

ChartSlot ChartPanePoints::getUnitAt(double x) const
{
    platform::Locker l(*d->synchronizedCandleArr);
    // Written as a negated comparison so that NaN is refused along with zero and negative widths.
    if (!(d->view().unitWidth > 0) || std::isinf(d->view().unitWidth))
        return std::nullopt;
    const double u = std::floor((x - d->view().xChart) / d->view().unitWidth);
    if (std::isnan(u) || u < 0 || u >= d->bars().unitCount())
        return std::nullopt;
    // Columns count from the left, but the bars are stored newest first, so the index runs the
    // other way. With unitStart 0 and 100 units, column 99 is bar 0 and column 0 is bar 99. A
    // column beyond either end of the bars gives no slot.
    const qsizetype e = qsizetype(d->bars().unitStart()) + d->bars().unitCount() - 1 - qsizetype(u);
    if (e < 0 || e >= d->bars().candleArr().size())
        return std::nullopt;
    return bars()[e];
}

// ---- Chart points -------------------------------------------------------------

MyPointStruct ChartPanePoints::getMyPointFromPoint(const QPointF &plotPoint) const
{
    return getMyPointInTimeAxisFromPoint(plotPoint);
}

MyPointStruct ChartPanePoints::getMyPointInTimeAxisFromPoint(const QPointF &plotPoint) const
{
    platform::Locker l(*d->synchronizedCandleArr);
    MyPointStruct result{0, 0, 0, 0, 0, -1};
    // The point counts from the plot's own corner, so xChart and yChart are not subtracted here as
    // they are in getUnitAt. The price is set before the checks, so it is valid even without bars,
    // when the date stays 0.
    result.price = plotPoint.y() / d->view().scale + d->view().min;
    const qsizetype n = d->bars().candleArr().size();
    const qsizetype newest = d->newestIndex();
    if (d->bars().validDataCount() <= 0 || n == 0 || !d->isBar(newest) || !(d->view().unitWidth > 0))
        return result;
    const qsizetype k = qsizetype(std::floor(plotPoint.x() / d->view().unitWidth));
    const qsizetype e = qsizetype(d->bars().unitStart()) + d->bars().unitCount() - 1 - k;
    const double interval = d->view().ashi * 60.0;
    // One slot beyond the bars is worth ashi minutes, or one second when ashi is 0.
    const double step = d->view().ashi == 0 ? 1.0 : interval;
    // Right of the newest bar the date is projected. With newest 0, e -5 and ashi 5 it lies 5
    // steps, or 1500 seconds, after the newest bar. That bar's date and the distance are stored
    // too, so reCalcMyPointFromMyPoint can place the point again when new bars arrive.
    if (e < newest) {
        const qsizetype r = newest - e;
        result.date = pointDate(bars()[newest]->date + double(r) * step);
        result.relateDate = pointDate(bars()[newest]->date);
        result.range = qint32(r);
        result.ashi = d->view().ashi;
    } else if (e < n) {
        const qsizetype at = d->isBar(e) ? e : newest;
        result.date = pointDate(bars()[at]->date);
    } else {
        // Left of the oldest bar the date is projected backwards: with 200 slots, index 201 lies
        // two steps before slot 199.
        const qsizetype oldest = n - 1;
        const double oldestDate = d->isBar(oldest) ? bars()[oldest]->date : bars()[newest]->date;
        result.date = pointDate(oldestDate - double(e + 1 - n) * step);
    }
    return result;
}

MyPointStruct ChartPanePoints::getMyPointInMagnetFromPoint(const QPointF &plotPoint) const
{
    const bool magnet = m_tlDelegate && m_tlDelegate->isMagnet();
    platform::Locker l(*d->synchronizedCandleArr);
    // The calls to getMyPointFromPoint take the same lock again while it is held here, so it has
    // to allow nested locking by one thread.
    if (!magnet || d->view().ashi == 0)
        return getMyPointFromPoint(plotPoint);
    const qsizetype n = d->bars().candleArr().size();
    const qsizetype newest = d->newestIndex();
    if (d->bars().validDataCount() <= 0 || n == 0 || !d->isBar(newest) || !(d->view().unitWidth > 0))
        return getMyPointFromPoint(plotPoint);
    const qsizetype k = qsizetype(std::floor(plotPoint.x() / d->view().unitWidth));
    const qsizetype e = qsizetype(d->bars().unitStart()) + d->bars().unitCount() - 1 - k;
    // Right of the newest bar there is no price to snap to, so the free point is used.
    if (e < newest)
        return getMyPointFromPoint(plotPoint);
    // Left of the oldest bar the point snaps to the oldest one; an empty slot falls back to the
    // newest bar.
    qsizetype at = e >= n ? n - 1 : e;
    if (!d->isBar(at))
        at = newest;
    const CandleData &bar = *bars()[at];
    MyPointStruct result{pointDate(bar.date), 0, 0, 0, 0, -1};
    const double m = plotPoint.y() / d->view().scale + d->view().min;
    // Type 1 snaps to the close, type 2 to the nearer of the bid and ask closes, the rest to the
    // nearer of high and low. With low 1.10 and high 1.20, a mouse at 1.16 gives 1.20 and one at
    // 1.14 gives 1.10. The exact middle takes the lower price.
    switch (d->view().priType) {
    case 1:
        result.price = bar.close;
        break;
    case 2: {
        const double h = std::max(bar.bidClose, bar.askClose);
        const double lo = std::min(bar.bidClose, bar.askClose);
        result.price = m > (h + lo) / 2 ? h : lo;
        break;
    }
    default:
        result.price = m > (bar.low + bar.high) / 2 ? bar.high : bar.low;
        break;
    }
    return result;
}

QPointF ChartPanePoints::getLocationFromMyPoint(const MyPointStruct &point) const
{
    platform::Locker l(*d->synchronizedCandleArr);
    const double y = d->view().yChart + (point.price - d->view().min) * d->view().scale;
    const qsizetype n = d->bars().candleArr().size();
    const qsizetype newest = d->newestIndex();
    if (d->bars().validDataCount() <= 0 || n == 0 || !d->isBar(newest))
        return QPointF(d->view().xChart, y);
    const double p = barTime(point.date);
    // The half unit puts x in the middle of the slot. With unitStart 0, 100 units and a width of
    // 8, bar 0 lies at xChart + 99.5 * 8, which is xChart + 796. An index outside the visible
    // units gives an x beside the plot.
    const auto xOf = [&](qsizetype index) {
        return d->view().xChart
            + (double(d->bars().unitStart()) + d->bars().unitCount() - 1 - double(index) + 0.5) * d->view().unitWidth;
    };
    // The walk below goes back from the newest bar: its answer is kept.
    if (const std::optional<qsizetype> known = d->knownSlotOfTime(p))
        return QPointF(xOf(*known), y);
    const double newestDate = bars()[newest]->date;
    // These are lengths in minutes; for them the search by the same day below is left out.
    const bool wholeDays = d->view().ashi == 1440 || d->view().ashi == 10080 || d->view().ashi == 43200;
    const qint64 pDay = chartTokyoDayNumber(p);
    qsizetype index = -1;
    qsizetype sameDay = -1;
    qsizetype oldest = -1;
    for (qsizetype j = 0; j < n; ++j) {
        if (!bars()[j] || bars()[j]->date == 0)
            continue;
        const CandleData &bar = *bars()[j];
        oldest = j;
        if (bar.date <= p && p < bar.dateMax) {
            index = j;
            break;
        }
        // The walk goes back in time, so this ends as the earliest bar seen so far on the Tokyo
        // day of p.
        if (!wholeDays && std::abs(bar.date - p) <= 86400 && chartTokyoDayNumber(bar.date) == pDay)
            sameDay = j;
        // The time falls in a gap between bars. A bar of the same Tokyo day is preferred to the
        // older neighbour: for 08:30, with bars at 09:00 and on the evening before, the 09:00 bar
        // is taken.
        if (p <= newestDate && p > bar.date) {
            index = sameDay >= 0 ? sameDay : j;
            break;
        }
    }
    if (index < 0) {
        // Times beyond the bars are counted in steps and rounded up. With newest 0 and ashi 5, a
        // time 12 minutes after the newest bar gives index -3, three slots to its right.
        const double step = d->view().ashi == 0 ? 1.0 : d->view().ashi * 60.0;
        const double oldestDate = oldest >= 0 ? bars()[oldest]->date : newestDate;
        if (oldestDate >= p)
            index = (n - 1) + qsizetype(std::ceil((oldestDate - p) / step));
        else
            index = newest - qsizetype(std::ceil((p - newestDate) / step));
    }
    // The index is kept and not x, because x changes with scrolling and zooming.
    d->noteSlotOfTime(p, index);
    return QPointF(xOf(index), y);
}

MyPointStruct ChartPanePoints::reCalcMyPointFromMyPoint(const MyPointStruct &point) const
{
    platform::Locker l(*d->synchronizedCandleArr);
    // Only a point set right of the newest bar, in the interval shown now, has to be moved; a
    // point on a bar has range 0.
    if (point.range <= 0 || point.ashi != d->view().ashi)
        return point;
    const qsizetype n = d->bars().candleArr().size();
    const qsizetype newest = d->newestIndex();
    if (d->bars().validDataCount() <= 0 || !d->isBar(newest))
        return point;
    const double relate = barTime(point.relateDate);
    // Counts the slots that have come in since the point was set, by finding the bar it was
    // measured from. 0 means that bar is still the newest and -1 that it was not found; both leave
    // the point unchanged.
    qsizetype behind = -1;
    for (qsizetype j = newest; j < n; ++j) {
        if (bars()[j] && bars()[j]->date == relate) {
            behind = j - newest;
            break;
        }
    }
    if (behind <= 0)
        return point;
    MyPointStruct result = point;
    const double step = d->view().ashi == 0 ? 1.0 : d->view().ashi * 60.0;
    // With range 5 and two newer slots, the point now lies 3 steps after the newest bar. With
    // seven newer slots the bars have passed it, and it belongs to the bar at newest + 2.
    const qsizetype r = point.range - behind;
    if (r <= 0) {
        const qsizetype at = newest + behind - point.range;
        if (!d->isBar(at))
            return point;
        // The point takes the real bar's date, plus its offset in steps. Range 0 makes it a normal
        // bar point, which later calls return as it is.
        result.date = pointDate(bars()[at]->date + point.offset * step);
        result.relateDate = 0;
        result.range = 0;
    } else {
        const double newestDate = bars()[newest]->date;
        result.relateDate = pointDate(newestDate);
        result.range = qint32(r);
        result.date = pointDate(newestDate + double(r) * step + point.offset * step);
    }
    return result;
}

// Takes no lock itself, so the callers must hold it. The end of a bar belongs to the next one, and
// a time in a gap or outside the bars gives -1.
qsizetype ChartPanePoints::barHolding(double date) const
{
    const double t = barTime(date);
    for (qsizetype j = 0; j < d->bars().candleArr().size(); ++j) {
        if (!bars()[j] || bars()[j]->date == 0)
            continue;
        if (bars()[j]->date <= t && t < bars()[j]->dateMax)
            return j;
    }
    return -1;
}

double ChartPanePoints::getDateOfNextCandleFromDate(double date) const
{
    platform::Locker l(*d->synchronizedCandleArr);
    const qsizetype j = barHolding(date);
    // Newer bars have smaller indexes, so the next candle is at j - 1. Without one, the date moves
    // on by one interval.
    if (j > 0 && d->isBar(j - 1))
        return pointDate(bars()[j - 1]->date);
    return date + d->view().ashi * 60.0;
}

double ChartPanePoints::getDateOfPreviousCandleFromDate(double date) const
{
    platform::Locker l(*d->synchronizedCandleArr);
    const qsizetype j = barHolding(date);
    // The older neighbour is at j + 1; past the oldest bar or an empty slot the date goes back by
    // one interval.
    if (j >= 0 && j + 1 < d->bars().candleArr().size() && d->isBar(j + 1))
        return pointDate(bars()[j + 1]->date);
    return date - d->view().ashi * 60.0;
}

QString ChartPanePoints::getStrFromDate(double date) const
{
    const int interval = [this] {
        platform::Locker l(*d->synchronizedCandleArr);
        return d->view().ashi;
    }();
    const QDateTime when = chartDateTime(barTime(date));
    // A fixed locale keeps the texts independent of the user's language settings.
    const QLocale enUS(QLocale::English, QLocale::UnitedStates);
    if (interval == 43200)
        return enUS.toString(when, QStringLiteral("yyyy/MM"));
    if (interval == 1440 || interval == 10080)
        return enUS.toString(when, QStringLiteral("yyyy/MM/dd"));
    // Everything shorter than a day shows the time alone, and so does ashi 0.
    return enUS.toString(when, QStringLiteral("HH:mm"));
}
