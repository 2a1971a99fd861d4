/*
 * Turns one order record into a table row. initWithDto prepares the display texts once and keeps
 * numbers parsed from the record beside them; text() then serves a column by its identifier, and
 * sortKey() prefers the number where the text would sort wrongly. The table of text fields drives
 * both text() and the equality test. A row also holds on to its record, which gives the raw codes
 * and a quick way to tell that nothing changed.
 */
#include "positions/orderlist/OrderModel.h"

#include <QHash>
#include <functional>
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "core/CodeTables.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "core/Utils.h"
#include "ui/kit/KeyedSortFilterProxy.h"

namespace {

QString textOfCode(const OptionalText &code, int columnType)
{
    return textOrEmpty(columnCellText(code, columnType));
}

std::shared_ptr<const MarketConditionDtos> pairOf(const OptionalText &code)
{
    // A missing or empty code is answered without a lookup. Callers have to check for null in
    // either case, since the lookup may find no pair.
    if (!code || code->isEmpty())
        return nullptr;
    return marketConditionLookup()->searchMarketConditionFromCode(*code);
}

QString pairText(const OptionalText &code)
{
    const auto pair = pairOf(code);
    return pair ? textOrEmpty(pair->symbolText) : QString();
}

int pairDigits(const OptionalText &code)
{
    const auto pair = pairOf(code);
    // An unknown pair counts as 0 digits.
    return pair ? leadingInt(pair->decimalEffectiveDigit) : 0;
}

QString shortDate(const OptionalText &date)
{
    return textOrEmpty(serverDateDisplayText(date, QStringLiteral("yy/MM/dd")));
}

bool isTimeSpecified(int orderType)
{
    // For these conditions initWithDto puts the date and time into startTime, unless the expiry
    // type is 6.
    return orderType == 10 || orderType == 11 || orderType == 12;
}

using TextField = QString OrderModel::*;
// Maps a column identifier to the member holding its text. operator== walks the same table, so a
// text added here becomes both readable as a column and part of the comparison.
const QHash<QString, TextField> &textFields()
{
    static const QHash<QString, TextField> fields{
        {QStringLiteral("orderId"), &OrderModel::orderId},
        {QStringLiteral("positionId"), &OrderModel::positionId},
        {QStringLiteral("orderStatus"), &OrderModel::orderStatus},
        {QStringLiteral("symbolCode"), &OrderModel::symbolCode},
        {QStringLiteral("orderSubId"), &OrderModel::orderSubId},
        {QStringLiteral("buySellType"), &OrderModel::buySellType},
        {QStringLiteral("orderDiv"), &OrderModel::orderDiv},
        {QStringLiteral("straddle"), &OrderModel::straddle},
        {QStringLiteral("closeSeq"), &OrderModel::closeSeq},
        {QStringLiteral("closeOption"), &OrderModel::closeOption},
        {QStringLiteral("orderType"), &OrderModel::orderType},
        {QStringLiteral("orderPrice"), &OrderModel::orderPrice},
        {QStringLiteral("adjPrice"), &OrderModel::adjPrice},
        {QStringLiteral("orderQty"), &OrderModel::orderQty},
        {QStringLiteral("orderReceivedDate"), &OrderModel::orderReceivedDate},
        {QStringLiteral("activateDateTime"), &OrderModel::activateDateTime},
        {QStringLiteral("activatePrice"), &OrderModel::activatePrice},
        {QStringLiteral("orderExpireType"), &OrderModel::orderExpireType},
        {QStringLiteral("startTime"), &OrderModel::startTime},
        {QStringLiteral("slippage"), &OrderModel::slippage},
        {QStringLiteral("acceptSpread"), &OrderModel::acceptSpread},
        {QStringLiteral("triggerSymbolCode"), &OrderModel::triggerSymbolCode},
        {QStringLiteral("triggerMonitorRate"), &OrderModel::triggerMonitorRate},
        {QStringLiteral("repeatInterval"), &OrderModel::repeatInterval},
        {QStringLiteral("repeatEndDate"), &OrderModel::repeatEndDate},
        {QStringLiteral("pipSpread"), &OrderModel::pipSpread},
        {QStringLiteral("orderRequiredMargin"), &OrderModel::orderRequiredMargin},
    };
    return fields;
}

} // namespace

OrderModel::Ptr OrderModel::initWithDto(const Record &record)
{
    // No record gives no row, so callers that may pass null have to check the result.
    if (!record)
        return nullptr;
    const OrderSearchDtos &r = *record;
    auto m = std::make_shared<OrderModel>();
    m->orderSearchDTos = record;
    m->orderId = textOrEmpty(r.orderId);
    m->positionId = textOrEmpty(r.positionId);
    m->orderIdAndSubID = m->orderId + textOrEmpty(r.orderSubId);

    m->orderStatus = textOfCode(r.orderStatus, 9);
    // The number is kept because texts compare character by character, which would put 10 before
    // 9.
    m->orderStatusCompare = leadingInt64(r.orderStatus);

    m->currencyPairCode = textOrEmpty(r.symbolCode);
    // Despite its name, symbolCode holds the pair's display text, which the pair filter compares
    // with its entries; the code itself is in currencyPairCode.
    m->symbolCode = pairText(r.symbolCode);

    const int method = leadingInt(r.orderSubId);
    const int condition = leadingInt(r.orderType);
    m->orderSubIdCompare = method;
    m->orderTypeCompare = condition;
    // A streaming order reads as a normal order of the streaming condition;
    // the streaming IF legs keep their IF text.
    const QString streaming = textOfCode(QStringLiteral("2"), 2);
    // Method 2 shows the text of method 1 with the streaming condition. Methods 7 and 8 keep their
    // own method text and also show streaming; method 3, for one, shows its own method and
    // condition. The numbers stored above keep the real codes, so sorting and leg matching are not
    // affected.
    if (method == 2) {
        m->orderSubId = textOfCode(QStringLiteral("1"), 2);
        m->orderType = streaming;
    } else {
        m->orderSubId = textOfCode(r.orderSubId, 2);
        m->orderType = method == 7 || method == 8 ? streaming : textOfCode(r.orderType, 11);
    }

    // Left as the raw code, unlike the fields around it; whoever shows or filters it has to
    // convert it.
    m->buySellType = textOrEmpty(r.buySellType);
    m->orderDiv = textOfCode(r.orderDiv, 13);
    m->orderDivCompare = leadingInt64(r.orderDiv);
    m->straddle = textOfCode(r.straddle, 22);

    // Expiry and time specification.
    const int expiry = leadingInt(r.orderExpireType);
    // Without a specified time, expiry type 8 shows its date and other types their code text.
    // Otherwise date and time are joined, and type 6 decides the place: condition 10 with type 6
    // fills orderExpireType, condition 10 with another type fills startTime. The other field stays
    // empty.
    if (!isTimeSpecified(condition) && expiry != 6) {
        m->startTime.clear();
        m->orderExpireType = expiry == 8 ? shortDate(r.orderExpireDate) : textOfCode(r.orderExpireType, 16);
    } else {
        m->orderExpireType.clear();
        // The time arrives with dots, so 15.30 becomes 15:30.
        const QString when = shortDate(r.orderExpireDate) + u' ' + textOrEmpty(r.orderExpireTime).replace(u'.', u':');
        if (expiry == 6)
            m->orderExpireType = when;
        else
            m->startTime = when;
    }

    // A trigger price takes precedence over the order price. The sort value is parsed from the
    // text chosen here, so the order of the rows matches what they show.
    m->orderPrice = isNonEmptyText(r.triggerPrice) ? *r.triggerPrice : textOrEmpty(r.orderPrice);
    m->orderPriceCompare = leadingDouble(m->orderPrice);

    int digits = pairDigits(r.symbolCode);
    // Has to be formatted before digits may change: with 3 digits for the order's pair and 5 for
    // the trigger pair, adjPrice gets 3 and activatePrice gets 5.
    m->adjPrice = textOrEmpty(fixedDecimalText(r.adjPrice, digits));
    if (isNonEmptyText(r.triggerSymbolCode))
        digits = pairDigits(r.triggerSymbolCode);
    m->activatePrice = textOrEmpty(fixedDecimalText(r.activatePrice, digits));
    m->activatePriceCompare = leadingDouble(m->activatePrice);
    m->activateDateTime = serverDateTimeDisplayText(r.activateDateTime);

    m->orderQty = textOrEmpty(r.orderQty);
    m->orderQtyCompare = leadingInt64(r.orderQty);
    m->orderRequiredMarginCompare = leadingDouble(r.orderRequiredMargin);
    const QString margin = textOfCode(r.orderRequiredMargin, 19);
    // A margin of 0 is shown as an empty cell, while the sort value above stays a number.
    m->orderRequiredMargin = margin == u"0" ? QString() : margin;

    m->orderReceivedDate = textOfCode(r.orderReceivedDate, 4);
    m->slippage = textOrEmpty(r.slippage);
    m->pipSpread = textOrEmpty(r.pipSpread);
    m->pipSpreadCompare = leadingInt64(r.pipSpread);
    m->cancelableFlag = textOrEmpty(r.cancelableFlag);
    m->correctableFlag = textOrEmpty(r.correctableFlag);
    m->acceptSpread = textOrEmpty(r.acceptSpread);

    // A pair that is not found leaves symbolSequence at its initial value.
    if (const auto pair = pairOf(r.symbolCode))
        m->symbolSequence = pair->symbolSequence;

    m->closeSeqCompare = leadingInt64(r.closeSeq);
    m->closeSeq = closeSequenceText(int(m->closeSeqCompare));
    m->closeOption = closeOptionText(leadingInt(r.closeOption));

    m->triggerSymbolCode = pairText(r.triggerSymbolCode);
    const QString monitor = textOrEmpty(r.triggerMonitorRate);
    // Any value but 1 and 2, a missing one included, shows nothing.
    m->triggerMonitorRate = monitor == u"1" ? QStringLiteral("BID")
        : monitor == u"2"                   ? QStringLiteral("ASK")
                                            : QString();

    m->repeatInterval =
        textOrEmpty(r.repeatInterval) == u"1" ? localizedString(QStringLiteral("OLS_Repeat_Daily")) : QString();
    m->repeatEndDate = shortDate(r.repeatEndDate);
    return m;
}

QString OrderModel::text(const QString &identifier) const
{
    // An unknown identifier yields a null member pointer, which must not be dereferenced; the test
    // turns it into an empty text.
    const TextField field = textFields().value(identifier);
    return field ? this->*field : QString();
}

QVariant OrderModel::sortKey(const QString &identifier) const
{
    // Holds the columns whose text does not sort in a useful order: quantities go by number, so 9
    // comes before 10, and pairs by their sequence instead of their name. A column not listed here
    // sorts by its text.
    static const QHash<QString, std::function<QVariant(const OrderModel &)>> keys{
        {QStringLiteral("orderStatus"), [](const OrderModel &m) { return QVariant(m.orderStatusCompare); }},
        {QStringLiteral("symbolCode"), [](const OrderModel &m) { return QVariant(m.symbolSequence); }},
        {QStringLiteral("orderSubId"), [](const OrderModel &m) { return QVariant(m.orderSubIdCompare); }},
        {QStringLiteral("orderDiv"), [](const OrderModel &m) { return QVariant(m.orderDivCompare); }},
        {QStringLiteral("closeSeq"), [](const OrderModel &m) { return QVariant(m.closeSeqCompare); }},
        {QStringLiteral("orderType"), [](const OrderModel &m) { return QVariant(m.orderTypeCompare); }},
        {QStringLiteral("orderQty"), [](const OrderModel &m) { return QVariant(m.orderQtyCompare); }},
        {QStringLiteral("pipSpread"), [](const OrderModel &m) { return QVariant(m.pipSpreadCompare); }},
        {QStringLiteral("orderPrice"),
         [](const OrderModel &m) {
             // An empty price gets the proxy's key for absent values, which keeps it distinct from
             // a real price of 0.
             return m.orderPrice.isEmpty() ? KeyedSortFilterProxy::absentKey() : QVariant(m.orderPriceCompare);
         }},
        {QStringLiteral("activatePrice"),
         [](const OrderModel &m) {
             return m.activatePrice.isEmpty() ? KeyedSortFilterProxy::absentKey() : QVariant(m.activatePriceCompare);
         }},
        {QStringLiteral("orderRequiredMargin"),
         [](const OrderModel &m) { return QVariant(m.orderRequiredMarginCompare); }},
    };
    if (const auto it = keys.constFind(identifier); it != keys.constEnd())
        return (*it)(*this);
    return text(identifier);
}

int OrderModel::orderTypeCode() const
{
    // Reads the record because orderType holds a display text, which for streaming orders is not
    // even that of the record's condition. A row without a record gives 0.
    return orderSearchDTos ? leadingInt(orderSearchDTos->orderType) : 0;
}

int OrderModel::orderSubIdCode() const
{
    return orderSearchDTos ? leadingInt(orderSearchDTos->orderSubId) : 0;
}

int OrderModel::orderDivCode() const
{
    return orderSearchDTos ? leadingInt(orderSearchDTos->orderDiv) : 0;
}

bool OrderModel::operator==(const OrderModel &other) const
{
    if (orderSearchDTos == other.orderSearchDTos)
        return true; // made from the very same record
    for (auto it = textFields().cbegin(); it != textFields().cend(); ++it)
        if (this->*(it.value()) != other.*(it.value()))
            return false;
    // These are not in the table of texts but still matter: the flags decide the buttons and the
    // sequence decides the sort order, so a change in one of them makes the rows differ.
    return cancelableFlag == other.cancelableFlag && correctableFlag == other.correctableFlag
        && symbolSequence == other.symbolSequence;
}
