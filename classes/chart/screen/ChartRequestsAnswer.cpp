#include "chart/screen/ChartRequestsAnswer.h"

#include <QPointer>
#include "chart/settings/ChartSettingDelegate.h"
#include "chart/settings/ChartSettingRootWinCtrl.h"
#include "chartmodel/records/ChartSettings.h"
#include "chart/screen/ChartViewCtr.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"

namespace {

// The opener's handler as the window's delegate, for one modal run.
class ApplyHandler : public ChartSettingDelegate
{
public:
    explicit ApplyHandler(std::function<void(const platform::ObjectPtr &)> apply)
        : m_apply(std::move(apply))
    {
    }
    void applySetting(const std::shared_ptr<ChartSettings> &settings) override
    {
        if (m_apply)
            m_apply(settings);
    }

private:
    std::function<void(const platform::ObjectPtr &)> m_apply;
};

} // namespace

void ChartRequestsAnswer::openChartSettings(const platform::ObjectPtr &settings, int selectedChart, QWidget *parent,
                                            std::function<void(const platform::ObjectPtr &settings)> apply)
{
    CVN_ASSERT(platform::isMainThread(), return );
    const auto chart = std::dynamic_pointer_cast<ChartSettings>(settings);
    if (!chart)
        return;
    ApplyHandler handler(std::move(apply));
    // On the heap: should the parent go during the run, it takes the window.
    QPointer<ChartSettingRootWinCtrl> window = new ChartSettingRootWinCtrl(chart, selectedChart, parent);
    window->setDelegate(&handler);
    window->showModalDialog(chart, parent);
    delete window.data();
}

QString ChartRequestsAnswer::currencyPairOfLinkGroup(int group) const
{
    CVN_ASSERT(platform::isMainThread(), return QString());
    return ChartViewCtr::currencyPairOfLinkGroup(group);
}

ChartRequestsAnswer &chartRequestsAnswer()
{
    static ChartRequestsAnswer answer;
    return answer;
}
