/*
 * Answers the quick-order interfaces from the running session. Orders, settlements and pair
 * records go to the session's service client, rates and position rows to the data cache. Neither
 * object holds a client or cache of its own: each call asks for the current one and gives an empty
 * answer when there is none, so a window can call at a time without a session. Both objects are
 * without state and shared by their callers.
 */
#include "quickorder/QuickOrderService.h"

#include "WebService/WebService.h"
#include "core/NumberText.h"
#include "core/settings/MarketCondition.h"
#include "mainwindow/api/SessionServices.h"
#include "push/cache/CommonUtils.h"
#include "push/cache/DataProvider.h"

namespace {

// Passes the operations on in the calling thread. Without a client an order or settlement returns
// nullopt and leaves errorMsg as the caller passed it, so an empty result can come without an
// error text.
class SessionService final : public QuickOrderService
{
public:
    OptionalText executeNormalOrder(const InputOrderDto &dto, NSCustomResult &errorMsg,
                                    const QString &screenId) override
    {
        WebService *web = sessionServices().service();
        return web ? web->executeNormalOrder(dto, errorMsg, screenId) : std::nullopt;
    }
    OptionalText executeCompositOrder(const InputMultiOrderDto &first, const InputMultiOrderDto &second,
                                      const InputMultiOrderDto &third, NSCustomResult &errorMsg,
                                      const QString &screenId) override
    {
        WebService *web = sessionServices().service();
        return web ? web->executeCompositOrder(first, second, third, errorMsg, screenId) : std::nullopt;
    }
    std::optional<QStringList> executeAllSettlement(const QString &symbolCode, const QString &buySellType,
                                                    NSCustomResult &errorMsg, const QString &screenId) override
    {
        WebService *web = sessionServices().service();
        return web ? web->executeAllSettlement(symbolCode, buySellType, errorMsg, screenId) : std::nullopt;
    }
    std::optional<QStringList> executeAllSettlementFOK(const AllSettlementFOK &r, NSCustomResult &errorMsg,
                                                       const QString &screenId) override
    {
        WebService *web = sessionServices().service();
        if (!web)
            return std::nullopt;
        // The request's fields are all QString, so two of them swapped here would still compile;
        // their order has to follow the client's parameters.
        return web->executeAllSettlementFOK(r.symbolCode, r.buySellType, r.checkQtyFlg, r.allSettlementQty, r.price,
                                            r.slippagePrice, r.acceptSpread, r.clientTickId, r.clientTickCalcDateTime,
                                            errorMsg, screenId);
    }
    SettlementState settlementState(const SettlementScope &scope) override
    {
        WebService *web = sessionServices().service();
        // Without a client the answer is Unknown, so that a missing session is not taken for
        // positions that are gone.
        return web ? readSettlementState(*web, scope) : SettlementState::Unknown;
    }
    void reloadOrdersAndPositions() override { sessionServices().reloadOrdersAndPositions(); }
};

class SessionMarket final : public QuickOrderMarket
{
public:
    std::shared_ptr<const MarketConditionDtos> pairOfText(const QString &symbolText) const override
    {
        WebService *web = sessionServices().service();
        return web ? web->searchMarketConditionFromText(symbolText) : nullptr;
    }
    std::shared_ptr<const MarketConditionDtos> pairOfCode(const QString &symbolCode) const override
    {
        WebService *web = sessionServices().service();
        return web ? web->searchMarketConditionFromCode(symbolCode) : nullptr;
    }
    push::RateRow liveRate(const QString &symbolCode) const override
    {
        DataProvider *cache = dataProvider();
        return cache ? cache->getRateBySymbolCode(symbolCode, false) : nullptr;
    }
    push::RateRow rateOfText(const QString &symbolText) const override
    {
        // The cache is checked for presence only; the lookup itself goes through CommonUtils and
        // is not given the pointer.
        return dataProvider() ? CommonUtils::findRateInformationFromSymbolText(symbolText) : nullptr;
    }
    push::SummaryRowList summaryRows() const override
    {
        DataProvider *cache = dataProvider();
        // An empty list can mean no cache as well as no positions; callers cannot tell the two
        // apart.
        return cache ? cache->getSoftArrOtcPositionSummaryDtosForUpdatingUI() : push::SummaryRowList();
    }
    // Builds the list anew at each call, leaving out null entries and pairs that are not enabled.
    QStringList shownPairs() const override
    {
        QStringList out;
        if (DataProvider *cache = dataProvider())
            for (const auto &pair : cache->getSoftArrMarketConditionStoredForUpdatingUI())
                if (pair && pair->enable)
                    out.append(textOrEmpty(pair->symbolText));
        return out;
    }
    // Compares the whole text with case, and builds the full list for each question.
    bool isShownPair(const QString &symbolText) const override { return shownPairs().contains(symbolText); }
};

} // namespace

QuickOrderService &sessionQuickOrderService()
{
    // Made at the first call and kept until the program ends, so the reference stays valid and
    // callers must not delete it. The same goes for the market below.
    static SessionService service;
    return service;
}

QuickOrderMarket &sessionQuickOrderMarket()
{
    static SessionMarket market;
    return market;
}
