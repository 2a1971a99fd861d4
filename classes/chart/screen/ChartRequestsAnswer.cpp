/*
 * Opens the windows for indicator settings, chart templates and the trend-line limit, and looks up
 * the pair of a link group. Each request first asserts that it is on the main thread, and those
 * given settings as a general ObjectPtr cast them to ChartSettings before any window is made. The
 * template windows share one helper over runOnHeap, while the trend-line dialog is created and
 * deleted by hand because its answers are read after the run. Choices come back through the
 * callbacks the caller passed in, or as the returned value for the trend-line limit.
 */
#include "chart/screen/ChartRequestsAnswer.h"

#include <QPointer>
#include "chart/settings/ChartSettingDelegate.h"
#include "chart/settings/ChartSettingRootWinCtrl.h"
#include "chartmodel/settings/ChartSettings.h"
#include "chart/screen/ChartViewCtr.h"
#include "chart/alerts/RunOnHeap.h"
#include "chart/templates/AddNewChartCtrl.h"
#include "chart/templates/TemplateApplyCtrl.h"
#include "chart/templates/TemplateManagementCtrl.h"
#include "chart/templates/TemplateSaveCtrl.h"
#include "chart/tools/TrendlineLimitationDlg.h"
#include "chartmodel/templates/ChartTemplateStore.h"
#include "mainwindow/api/ScreenRequests.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"

namespace {

// Runs a template window modally over the parent.
template <class Window>
void runTemplateWindow(Window *window, QWidget *parent)
{
    runOnHeap(window, [parent](Window &w) { w.showModalDialog(parent); });
}

} // namespace

void ChartRequestsAnswer::openChartSettings(const platform::ObjectPtr &settings, int selectedChart, QWidget *parent,
                                            std::function<void(const platform::ObjectPtr &settings)> apply)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // The cast gives null both for a null pointer and for an object of another type, so the one
    // check below covers both cases.
    const auto chart = std::dynamic_pointer_cast<ChartSettings>(settings);
    if (!chart)
        return;
    // The window gets the address of this local, so the handler has to stay in place until the
    // modal run is over; declaring it inside the lambda would tie it to a shorter life.
    ChartSettingApplyHandler handler(std::move(apply));
    runOnHeap(new ChartSettingRootWinCtrl(chart, selectedChart, parent), [&](ChartSettingRootWinCtrl &window) {
        window.setDelegate(&handler);
        window.showModalDialog(chart, parent);
    });
}

QString ChartRequestsAnswer::currencyPairOfLinkGroup(int group) const
{
    CVN_ASSERT(platform::isMainThread(), return QString());
    return ChartViewCtr::currencyPairOfLinkGroup(group);
}

void ChartRequestsAnswer::addChartWithTemplate()
{
    CVN_ASSERT(platform::isMainThread(), return );
    QWidget *main = shellRequests().window();
    // The chosen chart does not come back through this call: the callback passes it to the screens
    // family, which adds it. The same main window serves as parent and as the window to run over.
    runTemplateWindow(
        new AddNewChartCtrl(
            [](const std::shared_ptr<ChartSettings> &settings) { screenRequests().addChartWithSetting(settings); },
            main),
        main);
}

void ChartRequestsAnswer::manageTemplates()
{
    CVN_ASSERT(platform::isMainThread(), return );
    QWidget *main = shellRequests().window();
    runTemplateWindow(new TemplateManagementCtrl(main), main);
}

void ChartRequestsAnswer::showTemplateApply(QWidget *parent, ObjectHandler apply, std::function<void()> cancelled)
{
    CVN_ASSERT(platform::isMainThread(), return );
    auto *window = new TemplateApplyCtrl(
        [apply](const std::shared_ptr<ChartSettings> &settings) {
            // Calling an empty std::function throws, so a caller that passes no handler simply
            // gets no answer.
            if (apply)
                apply(settings);
        },
        std::move(cancelled), parent);
    runTemplateWindow(window, parent);
}

void ChartRequestsAnswer::showTemplateSave(const platform::ObjectPtr &settings, QWidget *parent)
{
    CVN_ASSERT(platform::isMainThread(), return );
    const auto chart = std::dynamic_pointer_cast<ChartSettings>(settings);
    if (!chart)
        return;
    runTemplateWindow(new TemplateSaveCtrl(chart, parent), parent);
}

void ChartRequestsAnswer::saveLastChartTemplate(const platform::ObjectPtr &settings)
{
    CVN_ASSERT(platform::isMainThread(), return );
    // Anything that is not a ChartSettings leaves the stored last-chart template as it was.
    if (const auto chart = std::dynamic_pointer_cast<ChartSettings>(settings))
        ChartTemplateStore::saveLastChartTemplate(chart);
}

ChartRequests::TrendlineLimitation ChartRequestsAnswer::runTrendlineLimitationDlg(QWidget *parent,
                                                                                  const QString &currencyText)
{
    CVN_ASSERT(platform::isMainThread(), return {});
    // On the heap: should the parent go during the run, it takes the dialog.
    QPointer<TrendlineLimitationDlg> dialog =
        new TrendlineLimitationDlg(currencyText, parent ? parent->window() : nullptr);
    dialog->showModalWindowWithParentWindow(parent);
    TrendlineLimitation chosen;
    // The QPointer turns null if the dialog was destroyed during the run. The answers then stay at
    // the defaults of TrendlineLimitation instead of being read from a dead object.
    if (dialog) {
        chosen.isOKPush = dialog->isOKPush();
        chosen.selectedRow = int(dialog->selectedRow());
        chosen.clearNumber = int(dialog->clearNumber());
    }
    // After a normal run this frees the dialog; if the parent already took it, data() is null and
    // the delete does nothing.
    delete dialog.data();
    return chosen;
}

ChartRequestsAnswer &chartRequestsAnswer()
{
    // Built at the first call and shared by every later one, so all callers work with the same
    // object.
    static ChartRequestsAnswer answer;
    return answer;
}
