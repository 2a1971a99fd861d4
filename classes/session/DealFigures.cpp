/*
 * Fetches the account, position summary and profit and loss figures with blocking service calls
 * and writes what was answered into the data cache. The initial load's step and the full reread
 * share one helper that stores and recomputes the position summary. The reread goes on after a
 * failed query, so one missing figure does not keep the others from being refreshed.
 */
#include "session/DealFigures.h"

#include "WebService/WebService.h"
#include "WebService/dto/AccountMarginInfoDto.h"
#include "WebService/dto/PositionSummaryDto.h"
#include "core/settings/MarginStatusBarSetting.h"
#include "core/settings/OrderSettings.h"
#include "platform/Lock.h"
#include "calculation/Calculation.h"
#include "push/cache/DataProvider.h"
#include "push/cache/OrdersAndPositionsSearch.h"

namespace dealfigures {

namespace {

// Present and not "OK".
bool isRefused(const NSCustomResult &envelope)
{
    return envelope.result && !envelope.isOK();
}

// The new summary has to be in the cache before the recalculation starts. With no summary the held
// one stays, and the recalculation still runs.
void storePositionSummary(DataProvider &cache, Calculation *calculation,
                          const std::optional<PositionSummaryDto> &summary)
{
    if (summary)
        cache.setSoftPositionSummaryForCalculating(*summary);
    if (calculation) {
        calculation->reCalculatingPositionSummaryFirstLoad();
        calculation->getDistinctSymbolCode();
    }
}

} // namespace

bool readAccount(WebService &service, DataProvider &cache)
{
    const std::optional<AccountMarginInfoDto> account = service.getAccountInfo();
    if (account)
        cache.setAccountDetailForCalculating(*account);
    return account.has_value();
}

bool readPositionSummary(WebService &service, DataProvider &cache, Calculation &calculation, NSCustomResult &errorMsg)
{
    const std::optional<PositionSummaryDto> summary = service.getPositionSummary(errorMsg, QString());
    // An envelope without a result is not a refusal: the summary is still recomputed and the
    // answer is true.
    if (isRefused(errorMsg))
        return false;
    storePositionSummary(cache, &calculation, summary);
    return true;
}

ProfitLossSummaryResultDto profitLossSummary(WebService &service, NSCustomResult &errorMsg)
{
    bool calendarBase = false;
    if (const auto orderSettings = OrderSettings::getOrderSettings()) {
        if (const auto bar = orderSettings->marginStatusBarSetting())
            calendarBase = bar->isCalendarBase;
    }
    return service.getProfitLossSummaryServiceWithCalendarBase(calendarBase, errorMsg);
}

bool rereadAll(WebService &service, DataProvider &cache, Calculation *calculation)
{
    const bool listsRead = OrdersAndPositionsSearch::reload(service, cache, calculation);
    NSCustomResult summaryMsg;
    const std::optional<PositionSummaryDto> summary = service.getPositionSummary(summaryMsg, QString());
    // Stricter than readPositionSummary: here a reply without a result counts as not read.
    const bool summaryRead = summary && summaryMsg.isOK();
    // Recomputed for the positions the cache holds now, in any case.
    if (listsRead || summaryRead) {
        // Taken after both queries have returned, so this lock is not held across them, and
        // released at the end of the block, before the account query.
        std::optional<platform::Locker> locked;
        if (calculation)
            locked.emplace(calculation->calculationLock());
        storePositionSummary(cache, calculation, summaryRead ? summary : std::nullopt);
    }
    const bool accountRead = readAccount(service, cache);
    NSCustomResult profitLossMsg;
    const ProfitLossSummaryResultDto profitLoss = profitLossSummary(service, profitLossMsg);
    if (profitLossMsg.isOK())
        cache.setProfitlossSummary(profitLoss);
    // Lists read but summary refused, for example: the positions are recomputed, the held summary
    // is not replaced, and the answer is false.
    return listsRead && summaryRead && accountRead && profitLossMsg.isOK();
}

} // namespace dealfigures
