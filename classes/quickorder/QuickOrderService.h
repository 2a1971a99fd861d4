#pragma once
// What a quick-order window asks of the rest of the program, as two small
// interfaces, so that its order machine (QuickOrderCore) runs in tests
// against fakes:
// - QuickOrderService: the service operations (blocking; called on the
//   window's serial queue "QuickOrder.PlaceOrder", never the GUI thread);
// - QuickOrderMarket: the pair records and the data cache's rows (GUI
//   thread).
// sessionQuickOrderService() and sessionQuickOrderMarket() answer them from
// the session: its service client (the session services) and the data cache.
#include <QStringList>
#include <optional>
#include "WebService/NSCustomResult.h"
#include "WebService/SettlementCheck.h"
#include "WebService/dto/InputOrderDto.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/OtcPositionSummaryDtos.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "platform/Types.h"
#include "push/records/PushRecords.h"

class QuickOrderService
{
public:
    virtual ~QuickOrderService() = default;
    virtual OptionalText executeNormalOrder(const InputOrderDto &dto, NSCustomResult &errorMsg,
                                            const QString &screenId) = 0;
    virtual OptionalText executeCompositOrder(const InputMultiOrderDto &first, const InputMultiOrderDto &second,
                                              const InputMultiOrderDto &third, NSCustomResult &errorMsg,
                                              const QString &screenId) = 0;
    virtual std::optional<QStringList> executeAllSettlement(const QString &symbolCode, const QString &buySellType,
                                                            NSCustomResult &errorMsg, const QString &screenId) = 0;
    struct AllSettlementFOK
    {
        QString symbolCode;
        QString buySellType;
        QString checkQtyFlg;
        QString allSettlementQty;
        QString price;
        QString slippagePrice;
        QString acceptSpread;
        QString clientTickId;
        QString clientTickCalcDateTime;
    };
    virtual std::optional<QStringList> executeAllSettlementFOK(const AllSettlementFOK &request,
                                                               NSCustomResult &errorMsg, const QString &screenId) = 0;
    // Whether the positions of the scope are gone at the service now (the
    // rule of a close-and-reverse, WebService/SettlementCheck).
    virtual SettlementState settlementState(const SettlementScope &scope) = 0;
    // After a request whose reply was lost: everything a deal changes read
    // again from the service (the session services' re-read: orders,
    // positions, summary, account), so the lists show what it holds.
    virtual void reloadOrdersAndPositions() = 0;
};

class QuickOrderMarket
{
public:
    virtual ~QuickOrderMarket() = default;
    // The pair record of a display text; null for an unknown pair.
    virtual std::shared_ptr<const MarketConditionDtos> pairOfText(const QString &symbolText) const = 0;
    virtual std::shared_ptr<const MarketConditionDtos> pairOfCode(const QString &symbolCode) const = 0;
    // The data cache's live rate row of a symbol code; null when none.
    virtual push::RateRow liveRate(const QString &symbolCode) const = 0;
    // The data cache's calculating rate row of a pair's display text.
    virtual push::RateRow rateOfText(const QString &symbolText) const = 0;
    // The data cache's position summary rows (the copy for the screens).
    virtual push::SummaryRowList summaryRows() const = 0;
    // The shown pairs' display texts, in the stored order.
    virtual QStringList shownPairs() const = 0;
    // A stored pair of the text is shown.
    virtual bool isShownPair(const QString &symbolText) const = 0;
};

// The session's answers (the session services' client, the data cache).
QuickOrderService &sessionQuickOrderService();
QuickOrderMarket &sessionQuickOrderMarket();
