// The chart family's design, display-switch and price-axis requests
// (ChartRequestsAnswer).
#include "chart/alerts/ChartDataWindows.h"
#include "chart/alerts/RunOnHeap.h"
#include "chart/design/ChartDesignSettingWinCtrl.h"
#include "chart/design/ChartDisplaySettingDlg.h"
#include "chart/design/PriceAxisScaleSettingDlgCtrl.h"
#include "chart/screen/ChartRequestsAnswer.h"
#include "chart/settings/ChartSettingDelegate.h"
#include "chartmodel/settings/ChartSettings.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "ui/kit/ModalWindow.h"

namespace {

// Turns the display dialog's delegate calls into one plain callback: Decide runs it, Cancel does
// nothing. The dialog is given its address, so it must outlive the run.
class DecideHandler : public ChartSettingDisplayDlgDelegate
{
public:
    explicit DecideHandler(std::function<void()> decided)
        : m_decided(std::move(decided))
    {
    }
    void actDecideChartDisplaySettingDlg() override
    {
        if (m_decided)
            m_decided();
    }
    void actCancelChartDisplaySettingDlg() override {}

private:
    std::function<void()> m_decided;
};

// Passes the record from the price-scale dialog's Done on to the caller's handler, and does
// nothing if that handler is empty.
class DoneHandler : public ChartPriceDelegate
{
public:
    explicit DoneHandler(ChartRequests::ObjectHandler done)
        : m_done(std::move(done))
    {
    }
    void actDonePriceScaleDlg(const std::shared_ptr<ChartSettingsPriceAxisScale> &settings) override
    {
        if (m_done)
            m_done(settings);
    }

private:
    ChartRequests::ObjectHandler m_done;
};

// A record with every switch off and the labels on the left: what a chart
// without a switches record shows.
std::shared_ptr<ChartSettingDisplayDlg> switchesOff()
{
    auto record = std::make_shared<ChartSettingDisplayDlg>();
// The flag list expands this macro once for each switch. Just the field name is used; the default
// that the list carries for a switch is ignored, so a switch added to the list also starts off
// here.
#define CVN_SWITCH_OFF(field, key, def, guarded) record->field = false;
    CVN_CHART_DISPLAY_DLG_FLAGS(CVN_SWITCH_OFF)
#undef CVN_SWITCH_OFF
    record->averagePriceDisplayPosition = 0;
    return record;
}

} // namespace

void ChartRequestsAnswer::showChartDesignSetting(const platform::ObjectPtr &settings, QWidget *parent,
                                                 ObjectHandler apply)
{
    CVN_ASSERT(platform::isMainThread(), return );
    const auto chart = std::dynamic_pointer_cast<ChartSettings>(settings);
    if (!chart)
        return;
    // Lives on the stack for the whole modal run, because the window keeps a pointer to it rather
    // than a share in it.
    ChartSettingApplyHandler handler(std::move(apply));
    // Of no window: it runs modally on its own, over the parent's window.
    runOnHeap(new ChartDesignSettingWinCtrl(chart), [&](ChartDesignSettingWinCtrl &window) {
        window.setDelegate(&handler);
        // The size has to be settled before the centring, which would otherwise work from the size
        // the window had before and leave it off centre.
        window.adjustSize();
        centerWindowOnWindow(&window, parent);
        showModalWindowAboveParent(&window, nullptr);
    });
}

void ChartRequestsAnswer::showChartDisplaySetting(const platform::ObjectPtr &settings, QWidget *parent,
                                                  std::function<void()> decided)
{
    CVN_ASSERT(platform::isMainThread(), return );
    const auto chart = std::dynamic_pointer_cast<ChartSettings>(settings);
    if (!chart)
        return;
    std::shared_ptr<ChartSettingDisplayDlg> record = chart->displayDlgSettings();
    // Remembers that the chart had no record of its own, since record is filled in just below and
    // can no longer tell.
    const bool fresh = !record;
    if (fresh)
        record = switchesOff();
    // The new record joins the chart at Decide, so a cancelled dialog leaves the chart without
    // one. It is set before decided() runs, because that callback redraws the chart and has to
    // find the switches there. The captures are by value, which keeps chart and record alive as
    // long as the handler.
    DecideHandler handler([chart, record, fresh, decided] {
        if (fresh)
            chart->setDisplayDlgSettings(record);
        if (decided)
            decided();
    });
    // The dialog works on the chart's own record when there is one, and otherwise on the one with
    // all switches off.
    runOnHeap(new ChartDisplaySettingDlg(record, parent), [&](ChartDisplaySettingDlg &dialog) {
        dialog.setSettingDisplayDlgDelegate(&handler);
        ChartDataWindows::runModal(&dialog, parent);
    });
}

void ChartRequestsAnswer::showPriceAxisScaleSetting(const platform::ObjectPtr &axis, QWidget *parent,
                                                    ObjectHandler done)
{
    CVN_ASSERT(platform::isMainThread(), return );
    const auto record = std::dynamic_pointer_cast<ChartSettingsPriceAxisScale>(axis);
    if (!record)
        return;
    // The handler takes over the callback and must stay alive until runModal has returned, as the
    // dialog reaches it by pointer.
    DoneHandler handler(std::move(done));
    runOnHeap(new PriceAxisScaleSettingDlgCtrl(record, parent), [&](PriceAxisScaleSettingDlgCtrl &dialog) {
        dialog.setPriceScaleDelegate(&handler);
        ChartDataWindows::runModal(&dialog, parent);
    });
}
