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

ChartView::ChartView(const QRectF &frame, int chartType, std::shared_ptr<platform::LockObject> lock, QWidget *parent)
    : QWidget(parent),
      d(std::make_shared<ChartViewData>(chartType, std::move(lock))),
      m_drawing(*this),
      m_points(d, *this, m_drawing),
      m_series(d, m_drawing),
      m_dispatch(d, m_series),
      m_icons(d, *this),
      m_lines(*this),
      m_trendLines(*this),
      m_mouse(*this)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(int(frame.width()), int(std::max(0.0, frame.height())));
    {
        platform::Locker l(*d->synchronizedCandleArr);
        d->wChartView = frame.width();
        d->hChartView = frame.height();
        d->xChart = d->marginLeft;
        d->yChart = d->marginBottom;
        d->wChart = d->wChartView - d->marginLeft - d->marginRight;
        d->hChart = d->hChartView - d->marginTop - d->marginBottom;
    }
    if (chartType == ChartViewData::PricePane) {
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
            onGui([](ChartView &pane) { pane.m_trendLines.handleTrendlineChange(true); });
        });
        center.addObserver(this, kDrawTrendLineNotification, [onGui](const platform::Notification &) {
            onGui([](ChartView &pane) { pane.m_trendLines.handleToolDialogOpenAndChanged(); });
        });
        center.addObserver(this, kTrendLineChangeComplete, [onGui](const platform::Notification &n) {
            const auto line = n.object.value<std::shared_ptr<TrendLine>>();
            onGui([line](ChartView &pane) { pane.m_trendLines.trendLinePropertiesDidChanged(line); });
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
CVN_DATA_INT(priType, setPriType, priType)
#undef CVN_DATA_INT

#define CVN_BARS_INT(getter, setter)                   \
    int ChartView::getter() const                      \
    {                                                  \
        platform::Locker l(*d->synchronizedCandleArr); \
        return d->bars().getter();                     \
    }                                                  \
    void ChartView::setter(int value)                  \
    {                                                  \
        platform::Locker l(*d->synchronizedCandleArr); \
        d->bars().setter(value);                       \
    }
CVN_BARS_INT(unitStart, setUnitStart)
CVN_BARS_INT(unitCount, setUnitCount)
#undef CVN_BARS_INT

#define CVN_DATA_SET(setter, field)                    \
    void ChartView::setter(int value)                  \
    {                                                  \
        platform::Locker l(*d->synchronizedCandleArr); \
        d->field = value;                              \
    }
CVN_DATA_SET(setTechType, techType)
CVN_DATA_SET(setStdType, stdType)
CVN_DATA_SET(setMakingType, makingType)
CVN_DATA_SET(setDataType, dataType)
#undef CVN_DATA_SET

void ChartView::setValidDataCount(int value)
{
    platform::Locker l(*d->synchronizedCandleArr);
    d->bars().setValidDataCount(value);
}

QString ChartView::code() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->code;
}

void ChartView::setCode(const QString &newCode)
{
    if (d->setCode(newCode))
        m_lines.forgetTurningPoint();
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
        m_lines.forgetTurningPoint();
    d->ashi = value;
}

void ChartView::setCandleArr(const ChartSlots &bars)
{
    platform::Locker l(*d->synchronizedCandleArr);
    d->bars().setCandleArr(bars);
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

void ChartView::setIndicatorSettings(ChartIndicatorKind kind, const platform::ObjectPtr &record)
{
    platform::Locker l(*d->synchronizedCandleArr);
    chartIndicator(kind).setPaneRecord(*d, record);
}

void ChartView::setDisplaySettings(const std::shared_ptr<ChartSettingDisplayDlg> &s)
{
    platform::Locker l(*d->synchronizedCandleArr);
    d->displaySettings = s;
}

void ChartView::setPriceAxisScaleSettings(const std::shared_ptr<ChartSettingsPriceAxisScale> &s)
{
    {
        platform::Locker l(*d->synchronizedCandleArr);
        d->priceAxisScaleSettings = s;
    }
    if (d->chartView == ChartViewData::PricePane) {
        d->recalcMinMax();
        m_drawing.setNeedReDrawing(true);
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
        m_drawing.setNeedReDrawing(true);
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

void ChartView::redrawLive()
{
    update(m_drawing.liveUpdateRegion());
}

void ChartView::redrawAfterSettingDisplay()
{
    redraw();
}
