#pragma once
// The records through which the windows hand an order, an order change, a
// settlement or a swap-point transfer to the service client. Codes (order
// type, leg, side, new or settlement, straddle, expiry) are decimal texts;
// prices and quantities are texts as the window formatted them. The records
// never convert or validate. A request carries every key of its leg: a field
// without value goes out as "".
//
// Wire codes:
//   side             1 buy, 2 sell
//   openClose        1 new, 2 settlement, 3 settlement of opposite positions (FIFO)
//   straddle         1 both sides may be held, 2 not
//   orderExpireType  1 today, 3 until cancelled, 6 until a date and time, 8 until a date
//   orderType        1 market, 2 limit, 3 stop, 9 trail, 10/11/12 time-specified
//                    market/limit/stop, 13 loss-cut, 14/15/16 trigger limit/stop/trail,
//                    17 bid/ask stop-loss, 18 other-currency trigger
//   orderSubId       1 normal, 2 streaming, 4/7/8/13 the "IF" leg, 10 the "done" leg
//                    of an IFD, 11/12 first/second OCO leg, 14/15 first/second OCO
//                    leg of an IFO
#include <QJsonObject>
#include <QString>
#include "platform/Types.h"

namespace OrderWireCode {
inline constexpr int Buy = 1;
inline constexpr int Sell = 2;
inline constexpr int OpenNew = 1;
inline constexpr int OpenSettle = 2;
inline constexpr int OpenSettleFifo = 3;
inline constexpr int StraddleAllowed = 1;
inline constexpr int StraddleNotAllowed = 2;
inline constexpr int ExpireToday = 1;
inline constexpr int ExpireGoodTillCancelled = 3;
inline constexpr int ExpireDateTime = 6;
inline constexpr int ExpireDate = 8;
inline constexpr int TypeMarket = 1;
inline constexpr int TypeLimit = 2;
inline constexpr int TypeStop = 3;
inline constexpr int TypeTrail = 9;
inline constexpr int TypeTimeMarket = 10;
inline constexpr int TypeTimeLimit = 11;
inline constexpr int TypeTimeStop = 12;
inline constexpr int TypeLossCut = 13;
inline constexpr int TypeTriggerLimit = 14;
inline constexpr int TypeTriggerStop = 15;
inline constexpr int TypeTriggerTrail = 16;
inline constexpr int TypeBidAskStopLoss = 17;
inline constexpr int TypeOtherCurrencyTrigger = 18;
inline constexpr int SubNormal = 1;
inline constexpr int SubStreaming = 2;
inline constexpr int SubIfdIf = 4;
inline constexpr int SubIf7 = 7;
inline constexpr int SubIf8 = 8;
inline constexpr int SubIfdDone = 10;
inline constexpr int SubOcoFirst = 11;
inline constexpr int SubOcoSecond = 12;
inline constexpr int SubIfoIf = 13;
inline constexpr int SubIfoOcoFirst = 14;
inline constexpr int SubIfoOcoSecond = 15;
} // namespace OrderWireCode

// One leg of a new order.
struct InputOrderDto
{
    OptionalText orderSubId;
    OptionalText symbolCode;
    OptionalText orderQty;
    OptionalText orderType;
    OptionalText slippagePrice;
    OptionalText acceptSpread;
    OptionalText side;
    OptionalText openClose;
    OptionalText orderExpireType;
    OptionalText orderExpireDate;
    OptionalText orderExpireTime;
    OptionalText price;
    OptionalText triggerPrice;
    OptionalText activatePrice;
    // Kept for the windows; never sent.
    OptionalText activateDateTime;
    OptionalText straddle;
    OptionalText adjPrice;
    OptionalText repeatInterval;
    OptionalText repeatEndDate;

    static InputOrderDto initWithData(
        const QString &orderSubId,
        const QString &symbolCode,
        const QString &orderQty,
        const QString &orderType,
        const QString &slippagePrice,
        const QString &acceptSpread,
        const QString &side,
        const QString &openClose,
        const QString &expireType,
        const QString &expireDate,
        const QString &expireTime,
        const QString &price,
        const QString &triggerPrice,
        const QString &activatePrice,
        const QString &activateDateTime,
        const QString &straddle,
        const QString &adjPrice,
        const QString &repeatInterval,
        const QString &repeatEndDate);

    // The record's keys of a new-order leg (18 keys; the service client adds
    // the client tick fields and, for straddle "2", the close fields).
    QJsonObject toNewOrderLegJson() const;
};

// The leg record of the order windows and of composite orders.
struct InputMultiOrderDto : InputOrderDto
{
    // Distance in pips from the first leg's execution price of a follow-on leg.
    OptionalText pipSpread;

    static InputMultiOrderDto initWithData(
        const QString &orderSubId,
        const QString &symbolCode,
        const QString &orderQty,
        const QString &orderType,
        const QString &slippagePrice,
        const QString &acceptSpread,
        const QString &side,
        const QString &openClose,
        const QString &expireType,
        const QString &expireDate,
        const QString &expireTime,
        const QString &price,
        const QString &triggerPrice,
        const QString &straddle,
        const QString &adjPrice,
        const QString &activatePrice,
        const QString &activateDateTime,
        const QString &pipSpread,
        const QString &repeatInterval,
        const QString &repeatEndDate);

    // A follow-on leg (second and third legs of a composite order): 14 keys.
    QJsonObject toFollowOnLegJson() const;
};

// One leg of an order change.
struct CorrectOrderDto
{
    OptionalText orderId;
    OptionalText orderQty;
    OptionalText openClose;
    OptionalText orderExpireType;
    OptionalText orderExpireDate;
    OptionalText orderExpireTime;
    // The limit price (there is no field "price").
    OptionalText orderPrice;
    OptionalText triggerPrice;
    OptionalText adjPrice;
    OptionalText pipSpread;
    OptionalText activatePrice;
    // Held for the windows; never sent.
    OptionalText activateDateTime;
    // Held for the windows; never sent.
    OptionalText repeatInterval;
    OptionalText repeatEndDate;

    static CorrectOrderDto initWithData(
        const QString &orderId,
        const QString &orderQty,
        const QString &openClose,
        const QString &orderExpireType,
        const QString &expireDate,
        const QString &expireTime,
        const QString &orderPrice,
        const QString &triggerPrice,
        const QString &adjPrice,
        const QString &pipSpread,
        const QString &activatePrice,
        const QString &activateDateTime,
        const QString &repeatInterval,
        const QString &repeatEndDate);

    // First change leg: 11 keys.
    QJsonObject toFirstLegJson() const;
    // Second and third change legs: 10 keys.
    QJsonObject toFollowOnLegJson() const;
};

// One leg of a settlement order for one position.
struct InputCloseOrderDto
{
    OptionalText orderSubId;
    OptionalText orderQty;
    OptionalText orderType;
    OptionalText slippagePrice;
    OptionalText acceptSpread;
    OptionalText orderExpireType;
    OptionalText orderExpireDate;
    OptionalText orderExpireTime;
    OptionalText price;
    OptionalText triggerPrice;
    OptionalText adjPrice;
    OptionalText activatePrice;
    // Never sent: with posSide it chooses the rate for the client tick values.
    OptionalText symbolCode;
    // Side of the position being settled: 1 buy, 2 sell. Never sent.
    OptionalText posSide;

    // Every field "".
    static InputCloseOrderDto initWithDefaultValue();

    // The record's keys of the first settlement leg (12 keys; the service
    // client adds the three client tick fields).
    QJsonObject toFirstLegJson() const;
    // The second settlement leg (the other leg of an OCO settlement): 5 keys.
    QJsonObject toSecondLegJson() const;
};

// The settlement request for one position.
struct ExitOrderDtos
{
    OptionalText positionId;
    InputCloseOrderDto inputOrderDtoOfFirst = InputCloseOrderDto::initWithDefaultValue();
    // All fields "" when the settlement has no OCO partner.
    InputCloseOrderDto inputOrderDtoOfSecond = InputCloseOrderDto::initWithDefaultValue();

    static ExitOrderDtos initWithData(const QString &positionId, const InputCloseOrderDto &firstDto,
                                      const InputCloseOrderDto &secondDto);

    // {"positionId", "inputOrderDtoOfFirst": the given first leg (with its
    // tick fields), "inputOrderDtoOfSecond": the second leg}.
    QJsonObject toJson(const QJsonObject &firstLeg) const;
};

// One row of a swap-point transfer.
struct SwapTransferPositionDto
{
    OptionalText positionId;
    // Sent under the key "swapTransferAmount".
    OptionalText swapPointAmount;

    static SwapTransferPositionDto initWithData(const QString &positionId, const QString &swapPointAmount);
    QJsonObject toJson() const;
};
