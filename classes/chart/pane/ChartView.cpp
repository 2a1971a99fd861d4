// The pane: creation, properties, the point mapping between view positions
// and chart points, and the small operations around them.
#include "chart/pane/ChartView.h"

#include <QMouseEvent>
#include <cmath>
#include <utility>
#include "chartmodel/bars/ChartTime.h"
#include "chartmodel/common/ChartUtils.h"
#include "chart/pane/ChartViewDelegate.h"
#include "chart/tools/TrendLineToolBarViewDelegate.h"
#include "chartmodel/records/SettingTrendLineToolBarView.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "ui/theme/ThemeUtils.h"
#include "core/Notifications.h"

// The collaborators are built in the order the class declares them, and that order matters: d
// comes first because others share it, the drawing pass precedes the point mapping and series
// painter, and the series painter precedes the dispatch. Several receive a reference to a pane
// that is still under construction.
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
    // Qt no longer clears the background before paintEvent, so the drawing pass has to cover the
    // area it is asked to paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends move events only while a button is held, and the pointer could
    // not be followed across the pane.
    setMouseTracking(true);
    // The widget size is whole pixels, so 300.7 becomes 300, and a negative height becomes 0. The
    // data below is given the untruncated figures.
    resize(int(frame.width()), int(std::max(0.0, frame.height())));
    {
        platform::Locker l(*d->synchronizedCandleArr);
        d->setFrame(frame.width(), frame.height());
    }
    if (chartType == ChartViewData::PricePane) {
        auto &center = platform::NotificationCenter::defaultCenter();
        // The callbacks hold this guarded pointer instead of a plain this, because a call handed
        // to the GUI thread can run after the pane has been destroyed. It is therefore tested
        // again at the moment of use.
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
            // Taken out before the handover, because the notification is only borrowed for the
            // length of this callback. The captured shared pointer keeps the line alive until the
            // GUI thread gets to it.
            const auto line = n.object.value<std::shared_ptr<TrendLine>>();
            onGui([line](ChartView &pane) { pane.m_trendLines.trendLinePropertiesDidChanged(line); });
        });
    }
}

ChartView::~ChartView()
{
    // Registration used this pointer as the key, so it has to be withdrawn before the address
    // becomes invalid. Technical panes registered nothing but pass through here too.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// ---- Properties ---------------------------------------------------------------

int ChartView::priType() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->view().priType;
}

void ChartView::setPriType(int value)
{
    d->setPriType(value);
}

// Defines a getter and setter pair that forwards to the bars' members of the same names under the
// lock. CVN_BARS_INT(unitStart, setUnitStart) yields ChartView::unitStart() and
// ChartView::setUnitStart(int). The setters ask for no redraw.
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

void ChartView::setTechType(int value)
{
    d->setTechType(value);
}

void ChartView::setStdType(int value)
{
    d->setStdType(value);
}

void ChartView::setMakingType(int value)
{
    d->setMakingType(value);
}

void ChartView::setDataType(int value)
{
    d->setDataType(value);
}

void ChartView::setValidDataCount(int value)
{
    platform::Locker l(*d->synchronizedCandleArr);
    d->bars().setValidDataCount(value);
}

QString ChartView::code() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->view().code;
}

// The turning point is forgotten only when the data's setter returns true, so a call that returns
// false leaves the alert state as it was.
void ChartView::setCode(const QString &newCode)
{
    if (d->setCode(newCode))
        m_lines.forgetTurningPoint();
}

QString ChartView::codeText() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->view().codeText;
}

int ChartView::ashi() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->view().ashi;
}

void ChartView::setAshi(int value)
{
    platform::Locker l(*d->synchronizedCandleArr);
    // Compared before the new value is stored, since afterwards the old one is lost. Going from 5
    // to 15 forgets the turning point; setting 5 again keeps it. One lock covers both the
    // comparison and the write.
    if (value != d->view().ashi)
        m_lines.forgetTurningPoint();
    d->setAshi(value);
}

// Hands over the bars alone. The window and the valid count have their own setters, and the caller
// asks for the redraw.
void ChartView::setCandleArr(const ChartSlots &bars)
{
    platform::Locker l(*d->synchronizedCandleArr);
    d->bars().setCandleArr(bars);
}

void ChartView::setMarginRight(double value)
{
    platform::Locker l(*d->synchronizedCandleArr);
    d->setMarginRight(value);
}

double ChartView::marginLeft() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->view().marginLeft;
}

bool ChartView::isInfoHidden() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->view().isInfoHidden;
}

void ChartView::setIsInfoHidden(bool hidden)
{
    platform::Locker l(*d->synchronizedCandleArr);
    d->setInfoHidden(hidden);
}

// The flag belongs to the GUI thread and is written without the lock.
void ChartView::setCrosslineEnable(bool enable)
{
    m_crosslineEnable = enable;
    redraw();
}

void ChartView::setIndicatorSettings(ChartIndicatorKind kind, const platform::ObjectPtr &record)
{
    platform::Locker l(*d->synchronizedCandleArr);
    // The table row for the kind decides which record is set, so this method needs no case for
    // each indicator.
    chartIndicator(kind).setPaneRecord(*d, record);
}

void ChartView::setDisplaySettings(const std::shared_ptr<ChartSettingDisplayDlg> &s)
{
    platform::Locker l(*d->synchronizedCandleArr);
    // The member pointer names the record to replace; the price-axis setter uses the same call
    // with another member.
    d->setSettingsRecord(&ChartPaneView::displaySettings, s);
}

void ChartView::setPriceAxisScaleSettings(const std::shared_ptr<ChartSettingsPriceAxisScale> &s)
{
    {
        // The lock's scope ends here, before the range is recomputed and the redraw requested. The
        // new record must be in place first, because the range is worked out afterwards.
        platform::Locker l(*d->synchronizedCandleArr);
        d->setSettingsRecord(&ChartPaneView::priceAxisScaleSettings, s);
    }
    // A technical pane only stores the record.
    if (d->chartView == ChartViewData::PricePane) {
        d->recalcMinMax();
        m_drawing.setNeedReDrawing(true);
        redraw();
    }
}

std::shared_ptr<ChartSettingsPriceAxisScale> ChartView::priceAxisScaleSettings() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->view().priceAxisScaleSettings;
}

// The price pane reads its backup field and a technical pane its display field. getMaxCurrent
// makes the same choice, and the two must stay matched or a drag would start from ends of
// different ranges.
double ChartView::getMinCurrent() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->chartView == ChartViewData::PricePane ? d->view().ldismin_backup : d->view().minDisplay;
}

double ChartView::getMaxCurrent() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->chartView == ChartViewData::PricePane ? d->view().ldismax_backup : d->view().maxDisplay;
}

double ChartView::scale() const
{
    platform::Locker l(*d->synchronizedCandleArr);
    return d->view().scale;
}

// Does nothing on a technical pane. With isRedraw false only the level is stored, and the caller
// has to see to the range and the redraw.
void ChartView::changePriceAxisOfChart(double level, bool isRedraw)
{
    if (d->chartView != ChartViewData::PricePane)
        return;
    {
        platform::Locker l(*d->synchronizedCandleArr);
        d->setPriceAxisLevel(level);
    }
    if (isRedraw) {
        // The range comes before the redraw request, so that the next drawing pass finds the new
        // ends.
        d->recalcMinMax();
        m_drawing.setNeedReDrawing(true);
        redraw();
    }
}

void ChartView::resetLocalVariable()
{
    platform::Locker l(*d->synchronizedCandleArr);
    // -1 stands for no bar, because 0 is itself a slot number.
    d->lastValidUnitMoving = -1;
    d->curUnitMoving = 0;
}

// Only schedules a paint: Qt merges several requests into one paintEvent, and the pane has not
// been drawn yet when this returns.
void ChartView::redraw()
{
    update();
}

// Limits the paint to the region the drawing pass reports. If that region is empty, Qt schedules
// nothing.
void ChartView::redrawLive()
{
    update(m_drawing.liveUpdateRegion());
}

void ChartView::redrawAfterSettingDisplay()
{
    redraw();
}
