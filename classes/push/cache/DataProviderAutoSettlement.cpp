// The automatic-settlement setting of the data cache, kept apart from the
// other data sets because it is the one that reaches the notification centre.
#include "platform/NotificationCenter.h"
#include "push/cache/DataProvider.h"

void DataProvider::setAutoSettlementSettingSearchDtoForCalculating(const AutoSettlementSettingSearchDto &setting)
{
    platform::Locker locker(m_autoSettlement.lock);
    m_autoSettlement.uiView();
    if (!m_autoSettlement.calculating)
        m_autoSettlement.calculating = AutoSettlementSettingSearchDto{};
    if (!m_autoSettlement.calculating->updateWithAutoSettlementSettingSearchDto(setting))
        return;
    // Published at once: the calculating setting may be created above without
    // being shown.
    m_autoSettlement.ui = m_autoSettlement.calculating;
    m_autoSettlement.uiStale = false;
    // Observers run on this thread while the lock is held and may read the
    // setting back (the lock is re-entrant).
    platform::NotificationCenter::defaultCenter().postNotificationName(autoSettlementNotificationName());
}

std::optional<AutoSettlementSettingSearchDto> DataProvider::getAutoSettlementSettingSearchDtoForUpdatingUI() const
{
    return m_autoSettlement.getUi();
}
