// The pane: creation, properties, the point mapping between view positions
// and chart points, and the small operations around them.
#include "chart/pane/ChartView.h"

#include <QMouseEvent>
#include <cmath>
#include <utility>
#include "chartmodel/bars/ChartTime.h"
#include "chartmodel/ChartUtils.h"
#include "chart/pane/ChartViewDelegate.h"
#include "chart/tools/TrendLineToolBarViewDelegate.h"
#include "chartmodel/records/SettingTrendLineToolBarView.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "ui/theme/ThemeUtils.h"
#include "core/Notifications.h"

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

ChartView::ChartView(const QRectF &frame, int chartType, std::shared_ptr<platform::LockObject> lock, QWidget *parent)
    : QWidget(parent),
      d(std::make_shared<ChartViewData>(chartType, std::move(lock))),
      m_legend(d, *this),
      m_grid(d, *this),
      m_shapes(d),
      m_series(d, *this),
      m_icons(d, *this)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(int(frame.width()), int(std::max(0.0, frame.height())));
    m_bgCrosslineColor = isBlueTheme() ? QColor::fromRgbF(0.6, 0.8, 0.85, 0.9) : QColor::fromRgbF(0.8, 0.8, 0.8, 0.9);
    m_bgCurColor = isBlueTheme() ? QColor::fromRgbF(0, 0.25, 0.45, 0.9) : QColor::fromRgbF(0.53, 0.53, 0.53, 0.9);
    {
        platform::Locker l(*d->synchronizedCandleArr);
        d->wChartView = frame.width();
        d->hChartView = frame.height();
        d->xChart = d->marginLeft;
        d->yChart = d->marginBottom;
        d->wChart = d->wChartView - d->marginLeft - d->marginRight;
        d->hChart = d->hChartView - d->marginTop - d->marginBottom;
    }
    m_autoMoveChartTimer.setInterval(50);
    connect(&m_autoMoveChartTimer, &QTimer::timeout, this, &ChartView::autoMoveChart);
    if (chartType == ChartViewData::PricePane) {
        m_trendline = TrendlineData::getInstance()->listOfTrendLines();
        auto &center = platform::NotificationCenter::defaultCenter();
        QPointer<ChartView> self(this);
        // Delivered at once on the GUI thread (where every pane posts), else
        // handed over to it.
        const auto onGui = [self](std::function<void(ChartView &)> fn) {
            if (platform::isMainThread()) {
                if (self)
                    fn(*self);
                return;
            }
            platform::runOnMain(self.data(), [self, fn] {
                if (self)
                    fn(*self);
            });
        };
        center.addObserver(this, TRENDLINE_NOTIFICATION, [onGui](const platform::Notification &) {
            onGui([](ChartView &pane) { pane.handleTrendlineChange(true); });
        });
        center.addObserver(this, kDrawTrendLineNotification, [onGui](const platform::Notification &) {
            onGui([](ChartView &pane) { pane.handleToolDialogOpenAndChanged(); });
        });
        center.addObserver(this, kTrendLineChangeComplete, [onGui](const platform::Notification &n) {
            const auto line = n.object.value<std::shared_ptr<TrendLine>>();
            onGui([line](ChartView &pane) { pane.trendLinePropertiesDidChanged(line); });
        });
    }
}

ChartView::~ChartView()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// ---- Properties ---------------------------------------------------------------

#define CVN_DATA_INT(getter, setter, field)            \
    int ChartView::getter() const                      \
    {                                                  \
        platform::Locker l(*d->synchronizedCandleArr); \
        return d->field;                               \
    }                                                  \
    void ChartView::setter(int value)                  \
    {                                                  \
        platform::Locker l(*d->synchronizedCandleArr); \
        d->field = value;                              \
    }
CVN_DATA_INT(techType, setTechType, techType)
CVN_DATA_INT(stdType, setStdType, stdType)
CVN_DATA_INT(priType, setPriType, priType)
CVN_DATA_INT(makingType, setMakingType, makingType)
CVN_DATA_INT(dataType, setDataType, dataType)
CVN_DATA_INT(unitStart, setUnitStart, unitStart)
CVN_DATA_INT(unitCount, setUnitCount, unitCount)
CVN_DATA_INT(validDataCount, setValidDataCount, validDataCount)
#undef CVN_DATA_INT

QString ChartView::code() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->code;
}

void ChartView::setCode(const QString &newCode)
{
    if (d->setCode(newCode))
        m_lastTurningPointTime.reset();
}

QString ChartView::codeText() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->codeText;
}

int ChartView::ashi() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->ashi;
}

void ChartView::setAshi(int value)
{
    platform::Locker l(*d->synchronizedCandleArr);
    if (value != d->ashi)
        m_lastTurningPointTime.reset();
    d->ashi = value;
}

ChartSlots ChartView::candleArr() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->candleArr;
}

void ChartView::setCandleArr(const ChartSlots &bars)
{
    platform::Locker l(*d->synchronizedCandleArr);
    d->candleArr = bars;
}

double ChartView::marginTop() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->marginTop;
}

double ChartView::marginRight() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->marginRight;
}

void ChartView::setMarginRight(double value)
{
    platform::Locker l(*d->synchronizedCandleArr);
    d->marginRight = value;
}

double ChartView::marginLeft() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->marginLeft;
}

double ChartView::marginBottom() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->marginBottom;
}

bool ChartView::isInfoHidden() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->isInfoHidden;
}

void ChartView::setIsInfoHidden(bool hidden)
{
    platform::Locker l(*d->synchronizedCandleArr);
    d->isInfoHidden = hidden;
}

void ChartView::setCrosslineEnable(bool enable)
{
    m_crosslineEnable = enable;
    redraw();
}

#define CVN_DATA_RECORD(setter, Type, field)               \
    void ChartView::setter(const std::shared_ptr<Type> &s) \
    {                                                      \
        platform::Locker l(*d->synchronizedCandleArr);     \
        d->field = s;                                      \
    }
CVN_DATA_RECORD(setGeneralSettings, ChartSettingsGeneral, generalSettings)
CVN_DATA_RECORD(setDetailSettings, ChartSettingsDetail, detailSettings)
CVN_DATA_RECORD(setMainDisplaySettings, ChartSettingsDisplay, mainDisplaySettings)
CVN_DATA_RECORD(setPrimarySettings, ChartSettingsPrimary, primarySettings)
CVN_DATA_RECORD(setDisplaySettings, ChartSettingDisplayDlg, displaySettings)
#undef CVN_DATA_RECORD

void ChartView::setIndicatorSettings(ChartIndicatorKind kind, const platform::ObjectPtr &record)
{
    platform::Locker l(*d->synchronizedCandleArr);
    chartIndicator(kind).setPaneRecord(*d, record);
}

void ChartView::setPriceAxisScaleSettings(const std::shared_ptr<ChartSettingsPriceAxisScale> &s)
{
    {
        platform::Locker l(*d->synchronizedCandleArr);
        d->priceAxisScaleSettings = s;
    }
    if (d->chartView == ChartViewData::PricePane) {
        d->recalcMinMax();
        m_needReDrawing = true;
        redraw();
    }
}

std::shared_ptr<ChartSettingsPriceAxisScale> ChartView::priceAxisScaleSettings() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->priceAxisScaleSettings;
}

double ChartView::getMinCurrent() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->chartView == ChartViewData::PricePane ? d->ldismin_backup : d->minDisplay;
}

double ChartView::getMaxCurrent() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->chartView == ChartViewData::PricePane ? d->ldismax_backup : d->maxDisplay;
}

double ChartView::min() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->min;
}

double ChartView::max() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->max;
}

double ChartView::scale() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->scale;
}

void ChartView::changePriceAxisOfChart(double level, bool isRedraw)
{
    if (d->chartView != ChartViewData::PricePane)
        return;
    {
        platform::Locker l(*d->synchronizedCandleArr);
        d->priceAxisLevel = level;
    }
    if (isRedraw) {
        d->recalcMinMax();
        m_needReDrawing = true;
        redraw();
    }
}

void ChartView::resetLocalVariable()
{
    platform::Locker l(*d->synchronizedCandleArr);
    d->lastValidUnitMoving = -1;
    d->curUnitMoving = 0;
}

void ChartView::redraw()
{
    update();
}

void ChartView::redrawAfterSettingDisplay()
{
    drawBackgroundLayer();
    drawShapeObjLayer(m_isMouseDragged);
    redraw();
}

QRectF ChartView::getBoundsChart() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return QRectF(d->xChart, d->yChart, d->wChart, d->hChart);
}

QRectF ChartView::frame() const
{
    return QRectF(0, 0, width(), height());
}

int ChartView::getDecimalDigit() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->decimalDigit;
}

ChartSlot ChartView::getUnitAt(double x) const
{
    platform::Locker l(*d->synchronizedCandleArr);
    if (!(d->unitWidth > 0) || std::isinf(d->unitWidth))
        return std::nullopt;
    const double u = std::floor((x - d->xChart) / d->unitWidth);
    if (std::isnan(u) || u < 0 || u >= d->unitCount)
        return std::nullopt;
    const qsizetype e = qsizetype(d->unitStart) + d->unitCount - 1 - qsizetype(u);
    if (e < 0 || e >= d->candleArr.size())
        return std::nullopt;
    return bars()[e];
}

// ---- Chart points -------------------------------------------------------------

MyPointStruct ChartView::getMyPointFromPoint(const QPointF &plotPoint) const
{
    return getMyPointInTimeAxisFromPoint(plotPoint);
}

MyPointStruct ChartView::getMyPointInTimeAxisFromPoint(const QPointF &plotPoint) const
{
    platform::Locker l(*d->synchronizedCandleArr);
    MyPointStruct result{0, 0, 0, 0, 0, -1};
    result.price = plotPoint.y() / d->scale + d->min;
    const qsizetype n = d->candleArr.size();
    const qsizetype newest = d->newestIndex();
    if (d->validDataCount <= 0 || n == 0 || !d->isBar(newest) || !(d->unitWidth > 0))
        return result;
    const qsizetype k = qsizetype(std::floor(plotPoint.x() / d->unitWidth));
    const qsizetype e = qsizetype(d->unitStart) + d->unitCount - 1 - k;
    const double interval = d->ashi * 60.0;
    const double step = d->ashi == 0 ? 1.0 : interval;
    if (e < newest) {
        const qsizetype r = newest - e;
        result.date = pointDate(bars()[newest]->date + double(r) * step);
        result.relateDate = pointDate(bars()[newest]->date);
        result.range = qint32(r);
        result.ashi = d->ashi;
    } else if (e < n) {
        const qsizetype at = d->isBar(e) ? e : newest;
        result.date = pointDate(bars()[at]->date);
    } else {
        const qsizetype oldest = n - 1;
        const double oldestDate = d->isBar(oldest) ? bars()[oldest]->date : bars()[newest]->date;
        result.date = pointDate(oldestDate - double(e + 1 - n) * step);
    }
    return result;
}

MyPointStruct ChartView::getMyPointInMagnetFromPoint(const QPointF &plotPoint) const
{
    const bool magnet = m_tlDelegate && m_tlDelegate->isMagnet();
    platform::Locker l(*d->synchronizedCandleArr);
    if (!magnet || d->ashi == 0)
        return getMyPointFromPoint(plotPoint);
    const qsizetype n = d->candleArr.size();
    const qsizetype newest = d->newestIndex();
    if (d->validDataCount <= 0 || n == 0 || !d->isBar(newest) || !(d->unitWidth > 0))
        return getMyPointFromPoint(plotPoint);
    const qsizetype k = qsizetype(std::floor(plotPoint.x() / d->unitWidth));
    const qsizetype e = qsizetype(d->unitStart) + d->unitCount - 1 - k;
    if (e < newest)
        return getMyPointFromPoint(plotPoint);
    qsizetype at = e >= n ? n - 1 : e;
    if (!d->isBar(at))
        at = newest;
    const CandleData &bar = *bars()[at];
    MyPointStruct result{pointDate(bar.date), 0, 0, 0, 0, -1};
    const double m = plotPoint.y() / d->scale + d->min;
    switch (d->priType) {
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

QPointF ChartView::getLocationFromMyPoint(const MyPointStruct &point) const
{
    platform::Locker l(*d->synchronizedCandleArr);
    const double y = d->yChart + (point.price - d->min) * d->scale;
    const qsizetype n = d->candleArr.size();
    const qsizetype newest = d->newestIndex();
    if (d->validDataCount <= 0 || n == 0 || !d->isBar(newest))
        return QPointF(d->xChart, y);
    const double p = barTime(point.date);
    const double newestDate = bars()[newest]->date;
    const bool wholeDays = d->ashi == 1440 || d->ashi == 10080 || d->ashi == 43200;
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
        if (!wholeDays && std::abs(bar.date - p) <= 86400 && chartTokyoDayNumber(bar.date) == pDay)
            sameDay = j;
        if (p <= newestDate && p > bar.date) {
            index = sameDay >= 0 ? sameDay : j;
            break;
        }
    }
    if (index < 0) {
        const double step = d->ashi == 0 ? 1.0 : d->ashi * 60.0;
        const double oldestDate = oldest >= 0 ? bars()[oldest]->date : newestDate;
        if (oldestDate >= p)
            index = (n - 1) + qsizetype(std::ceil((oldestDate - p) / step));
        else
            index = newest - qsizetype(std::ceil((p - newestDate) / step));
    }
    const double x = d->xChart + (double(d->unitStart) + d->unitCount - 1 - double(index) + 0.5) * d->unitWidth;
    return QPointF(x, y);
}

MyPointStruct ChartView::reCalcMyPointFromMyPoint(const MyPointStruct &point) const
{
    platform::Locker l(*d->synchronizedCandleArr);
    if (point.range <= 0 || point.ashi != d->ashi)
        return point;
    const qsizetype n = d->candleArr.size();
    const qsizetype newest = d->newestIndex();
    if (d->validDataCount <= 0 || !d->isBar(newest))
        return point;
    const double relate = barTime(point.relateDate);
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
    const double step = d->ashi == 0 ? 1.0 : d->ashi * 60.0;
    const qsizetype r = point.range - behind;
    if (r <= 0) {
        const qsizetype at = newest + behind - point.range;
        if (!d->isBar(at))
            return point;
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

double ChartView::getDateOfNextCandleFromDate(double date) const
{
    platform::Locker l(*d->synchronizedCandleArr);
    const double t = barTime(date);
    for (qsizetype j = 0; j < d->candleArr.size(); ++j) {
        if (!bars()[j] || bars()[j]->date == 0)
            continue;
        const CandleData &bar = *bars()[j];
        if (bar.date <= t && t < bar.dateMax) {
            if (j > 0 && d->isBar(j - 1))
                return pointDate(bars()[j - 1]->date);
            break;
        }
    }
    return date + d->ashi * 60.0;
}

double ChartView::getDateOfPreviousCandleFromDate(double date) const
{
    platform::Locker l(*d->synchronizedCandleArr);
    const double t = barTime(date);
    for (qsizetype j = 0; j < d->candleArr.size(); ++j) {
        if (!bars()[j] || bars()[j]->date == 0)
            continue;
        const CandleData &bar = *bars()[j];
        if (bar.date <= t && t < bar.dateMax) {
            if (j + 1 < d->candleArr.size() && d->isBar(j + 1))
                return pointDate(bars()[j + 1]->date);
            break;
        }
    }
    return date - d->ashi * 60.0;
}

QString ChartView::getStrFromDate(double date) const
{
    const int interval = ashi();
    const QDateTime when = chartDateTime(barTime(date));
    const QLocale enUS(QLocale::English, QLocale::UnitedStates);
    if (interval == 43200)
        return enUS.toString(when, QStringLiteral("yyyy/MM"));
    if (interval == 1440 || interval == 10080)
        return enUS.toString(when, QStringLiteral("yyyy/MM/dd"));
    return enUS.toString(when, QStringLiteral("HH:mm"));
}
