/*
 * Turns a service record into a finished history row, then serves its texts by column identifier.
 * Each row type inherits its record type, so a field holds the raw code in the `record` argument
 * and the display text in the row; conversions have to read `record`. The functions in historyrows
 * hold the rules that the builders share, such as pair decimals, method texts and expiry texts.
 * valueForKey goes through a static table of member pointers, and rowKey builds the row's id from
 * the fields already converted.
 */
#include "history/HistoryRowModels.h"

#include <QHash>
#include <utility>

#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "core/CodeTables.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "core/Utils.h"

namespace {

// A missing text and an empty one count as the same here; the builders use this to choose between
// a field and its fallback.
bool isEmptyOrAbsent(const OptionalText &text)
{
    return !text || text->isEmpty();
}

// The display texts of a row model by the column identifier: each entry
// names the record field that holds the text.
template <class Record>
using FieldTable = QHash<QString, OptionalText Record::*>;

// An identifier without an entry gives nothing, and so does a known field that was left unset, so
// the caller cannot tell the two apart.
template <class Record>
OptionalText fieldOf(const FieldTable<Record> &table, const Record &record, const QString &identifier)
{
    const auto it = table.constFind(identifier);
    return it == table.constEnd() ? std::nullopt : record.*(it.value());
}

} // namespace

namespace historyrows {

// Nothing comes back in three cases: no code, a code the lookup does not find, and a pair found
// without a display text.
OptionalText pairText(const OptionalText &symbolCode)
{
    if (!symbolCode)
        return std::nullopt;
    const auto pair = marketConditionLookup()->searchMarketConditionFromCode(*symbolCode);
    return pair ? pair->symbolText : std::nullopt;
}

// 0 is returned for a missing or unknown pair as well as for a pair without decimals. A caller
// that must tell these apart has to look the pair up itself, as OrderHistoryConfirmModel does for
// its order price.
int pairDigits(const OptionalText &symbolCode)
{
    if (!symbolCode)
        return 0;
    const auto pair = marketConditionLookup()->searchMarketConditionFromCode(*symbolCode);
    return pair ? leadingInt(pair->decimalEffectiveDigit) : 0;
}

std::pair<OptionalText, OptionalText> methodAndCondition(const OptionalText &orderSubId, const OptionalText &orderType)
{
    const int method = leadingInt(orderSubId);
    const QString streaming = localizedString(QStringLiteral("CODE_ORDER_SUB_2"));
    // The order type is not consulted for methods 2, 7 and 8. The presence check sends a record
    // without a method code to the last return, whatever number leadingInt makes of it.
    if (orderSubId && method == 2)
        return {localizedString(QStringLiteral("CODE_ORDER_SUB_1")), streaming};
    const OptionalText methodText = columnCellText(orderSubId, 2);
    if (orderSubId && (method == 7 || method == 8))
        return {methodText, streaming};
    // With method "1", for example, the method text comes from column kind 2 and the condition
    // from the order type through column kind 11.
    return {methodText, columnCellText(orderType, 11)};
}

std::pair<OptionalText, OptionalText> expiryAndStartTime(const OrderSearchDtos &record)
{
    const int type = leadingInt(record.orderType);
    const int expiry = leadingInt(record.orderExpireType);
    // The service's dotted time becomes a colon form, so "23.59" reads "23:59". Both parts go in
    // through one arg call, so a percent sign in the first could not be taken for a marker.
    const auto dateAndTime = [&record] {
        QString time = textOrEmpty(record.orderExpireTime);
        time.replace(QLatin1Char('.'), QLatin1Char(':'));
        return QStringLiteral("%1 %2").arg(
            textOrEmpty(serverDateDisplayText(record.orderExpireDate, QStringLiteral("yy/MM/dd"))), time);
    };
    // For these order types the date and time fill one of the two texts and the other is empty:
    // with expiry kind 6 they are the expiry, with another kind they are the start time.
    if (type == 10 || type == 11 || type == 12) {
        if (expiry == 6)
            return {dateAndTime(), QString()};
        return {QString(), dateAndTime()};
    }
    // The second text is unset here, not empty. OrderHistoryModel turns it into an empty start
    // time, while OrderHistoryConfirmModel passes it on unset as the reserved time.
    if (expiry == 6)
        return {dateAndTime(), std::nullopt};
    if (expiry == 8)
        return {serverDateDisplayText(record.orderExpireDate, QStringLiteral("yy/MM/dd")), QString()};
    return {columnCellText(record.orderExpireType, 16), QString()};
}

OptionalText convertTo_Number_xxx_ForYenconvert(const OptionalText &rate)
{
    if (!rate)
        return rate;
    const QString text = *rate;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // "110" becomes "110.0000", while an empty text stays empty instead of turning into bare
    // decimals.
    if (point < 0)
        return text.isEmpty() ? text : text + QStringLiteral(".0000");
    const qsizetype decimals = text.size() - point - 1;
    // In "1.5" the point is at 1 and the size is 3, which leaves one decimal and gives "1.500";
    // "1.25" gives "1.250". Three or more decimals, or a point with nothing after it, go back
    // unchanged.
    if (decimals == 1)
        return text + QStringLiteral("00");
    if (decimals == 2)
        return text + QStringLiteral("0");
    return text;
}

// "1,234,567" becomes "1234567".
OptionalText removeCommaCharacter(const OptionalText &text)
{
    if (!text)
        return text;
    QString out = *text;
    out.remove(QLatin1Char(','));
    return out;
}

} // namespace historyrows

using namespace historyrows;

// ---------------------------------------------------------------------------
// Order history

std::shared_ptr<const OrderHistoryModel> OrderHistoryModel::initWithDto(const OrderSearchDtos &record)
{
    auto row = std::make_shared<OrderHistoryModel>();
    // Writes through `r` land in the record part of the row. The row can be changed only in this
    // method, since it is handed out as a pointer to const.
    OrderSearchDtos &r = *row;
    r = OrderSearchDtos();
    // The decimals are looked up by the raw pair code in `record`; the row's own symbolCode will
    // hold the display text.
    const int digits = pairDigits(record.symbolCode);
    r.orderReceivedDate = columnCellText(record.orderReceivedDate, 4);
    r.orderId = record.orderId;
    r.symbolCode = pairText(record.symbolCode);
    // Both fields come from one call because the condition text depends on the method code as well
    // as on the order type.
    std::tie(r.orderSubId, r.orderType) = methodAndCondition(record.orderSubId, record.orderType);
    r.buySellType = record.buySellType;
    r.orderDiv = columnCellText(record.orderDiv, 13);
    r.straddle = columnCellText(record.straddle, 22);
    // The quantities are rebuilt from an integer, so these two cells hold a number text even when
    // the record has no value.
    r.orderQty = QString::number(leadingInt(record.orderQty));
    r.execQty = QString::number(leadingInt(record.execQty));
    // The trigger price when the order has one, else the order price.
    r.orderPrice = isEmptyOrAbsent(record.triggerPrice) ? record.orderPrice : record.triggerPrice;
    r.adjPrice = fixedDecimalText(record.adjPrice, digits);
    r.execPrice = fixedDecimalText(record.execPrice, digits);
    // The activation price belongs to the trigger's pair when there is one, so it takes that
    // pair's decimals. With an order pair of 5 decimals and a trigger pair of 3, it is formatted
    // with 3 and the other prices with 5.
    const int activateDigits =
        isEmptyOrAbsent(record.triggerSymbolCode) ? digits : pairDigits(record.triggerSymbolCode);
    r.activatePrice = fixedDecimalText(record.activatePrice, activateDigits);
    r.activateDateTime = serverDateTimeDisplayText(record.activateDateTime);
    // The execution time, or the cancel time of an order never executed.
    r.orderCancelDateTime =
        columnCellText(isEmptyOrAbsent(record.executeDate) ? record.orderCancelDateTime : record.executeDate, 4);
    r.orderStatus = columnCellText(record.orderStatus, 9);
    const auto [expire, start] = expiryAndStartTime(record);
    r.orderExpireType = expire;
    // The rule may leave the start time unset; this column then shows an empty text.
    r.startTime = start.value_or(QString());
    r.slippage = record.slippage;
    r.pipSpread = record.pipSpread;
    r.acceptSpread = record.acceptSpread;
    r.correctDetailFlag = record.correctDetailFlag;
    r.closeSeq = closeSequenceText(leadingInt(record.closeSeq));
    r.closeOption = closeOptionText(leadingInt(record.closeOption));
    r.triggerSymbolCode = pairText(record.triggerSymbolCode);
    // Codes other than "1" and "2", and a missing one, leave the cell empty.
    const QString monitor = textOrEmpty(record.triggerMonitorRate);
    r.triggerMonitorRate = monitor == u"1" ? QStringLiteral("BID")
        : monitor == u"2"                  ? QStringLiteral("ASK")
                                           : QString();
    r.repeatInterval =
        textOrEmpty(record.repeatInterval) == u"1" ? localizedString(QStringLiteral("HSC_repeatEveryDay")) : QString();
    // Without an end date the field stays unset, unlike the repeat interval above, which becomes
    // an empty text.
    if (record.repeatEndDate)
        r.repeatEndDate = serverDateDisplayText(record.repeatEndDate, QStringLiteral("yy/MM/dd"));
    return row;
}

OptionalText OrderHistoryModel::valueForKey(const QString &identifier) const
{
    // Built on the first call, with the thread-safe start the language gives a local static, and
    // only read afterwards. A new column needs an entry here, or its cells find nothing.
    static const FieldTable<OrderSearchDtos> fields = {
        {QStringLiteral("orderReceivedDate"), &OrderSearchDtos::orderReceivedDate},
        {QStringLiteral("orderId"), &OrderSearchDtos::orderId},
        {QStringLiteral("symbolCode"), &OrderSearchDtos::symbolCode},
        {QStringLiteral("orderSubId"), &OrderSearchDtos::orderSubId},
        {QStringLiteral("buySellType"), &OrderSearchDtos::buySellType},
        {QStringLiteral("orderDiv"), &OrderSearchDtos::orderDiv},
        {QStringLiteral("straddle"), &OrderSearchDtos::straddle},
        {QStringLiteral("closeSeq"), &OrderSearchDtos::closeSeq},
        {QStringLiteral("closeOption"), &OrderSearchDtos::closeOption},
        {QStringLiteral("orderQty"), &OrderSearchDtos::orderQty},
        {QStringLiteral("execQty"), &OrderSearchDtos::execQty},
        {QStringLiteral("orderType"), &OrderSearchDtos::orderType},
        {QStringLiteral("orderPrice"), &OrderSearchDtos::orderPrice},
        {QStringLiteral("adjPrice"), &OrderSearchDtos::adjPrice},
        {QStringLiteral("execPrice"), &OrderSearchDtos::execPrice},
        {QStringLiteral("orderCancelDateTime"), &OrderSearchDtos::orderCancelDateTime},
        {QStringLiteral("orderStatus"), &OrderSearchDtos::orderStatus},
        {QStringLiteral("activateDateTime"), &OrderSearchDtos::activateDateTime},
        {QStringLiteral("activatePrice"), &OrderSearchDtos::activatePrice},
        {QStringLiteral("orderExpireType"), &OrderSearchDtos::orderExpireType},
        {QStringLiteral("startTime"), &OrderSearchDtos::startTime},
        {QStringLiteral("slippage"), &OrderSearchDtos::slippage},
        {QStringLiteral("pipSpread"), &OrderSearchDtos::pipSpread},
        {QStringLiteral("acceptSpread"), &OrderSearchDtos::acceptSpread},
        {QStringLiteral("triggerSymbolCode"), &OrderSearchDtos::triggerSymbolCode},
        {QStringLiteral("triggerMonitorRate"), &OrderSearchDtos::triggerMonitorRate},
        {QStringLiteral("repeatInterval"), &OrderSearchDtos::repeatInterval},
        {QStringLiteral("repeatEndDate"), &OrderSearchDtos::repeatEndDate},
        {QStringLiteral("correctDetailFlag"), &OrderSearchDtos::correctDetailFlag},
    };
    // The cast is needed for the template: the table and the row have to give the same Record
    // type, and the table is made for the base.
    return fieldOf(fields, static_cast<const OrderSearchDtos &>(*this), identifier);
}

// The second part is the method's display text, since initWithDto has replaced the code by then.
// The key may therefore differ between display languages.
QString OrderHistoryModel::rowKey() const
{
    return textOrEmpty(orderId) + QLatin1Char('/') + textOrEmpty(orderSubId);
}

// ---------------------------------------------------------------------------
// Dealing history

std::shared_ptr<const DealingHistoryRowModel> DealingHistoryRowModel::initWithDto(const ContractSearchDtos &record)
{
    auto row = std::make_shared<DealingHistoryRowModel>();
    ContractSearchDtos &r = *row;
    // Fields that are not assigned below, such as a settlement rate held back, keep the values
    // that init() gives.
    r = ContractSearchDtos::init();
    const int digits = pairDigits(record.symbolCode);
    r.execId = record.execId;
    r.settleExecDate = columnCellText(record.settleExecDate, 26);
    r.orderId = record.orderId;
    r.positionId = record.positionId;
    // The raw code is kept apart because symbolCode is about to hold the pair's display text.
    row->currencyPair = record.symbolCode;
    r.symbolCode = pairText(record.symbolCode);
    r.straddle = columnCellText(record.straddle, 22);
    std::tie(r.orderSubId, r.orderType) = methodAndCondition(record.orderSubId, record.orderType);
    r.settleType = columnCellText(record.settleType, 25);
    r.rate = fixedDecimalText(record.rate, digits);
    r.side = record.side;
    row->sellBuy = record.side;
    r.execQty = record.execQty;
    r.newsExecDate = columnCellText(record.newsExecDate, 26);
    r.newsExecRate = fixedDecimalText(record.newsExecRate, digits);
    const OptionalText settleRate = fixedDecimalText(record.settleExecRate, digits);
    // The test is on the formatted text: when it is exactly "0" the rate is not stored.
    if (settleRate && *settleRate != u"0")
        r.settleExecRate = settleRate;
    const QString pips = decimalText(record.pipProfitLoss);
    // A "0" from decimalText is shown only when the raw text is itself "0". For other raw texts
    // that end up as "0", a missing one included, the cell is empty.
    r.pipProfitLoss = pips != u"0" ? pips : textOrEmpty(record.pipProfitLoss) == u"0" ? QStringLiteral("0") : QString();
    r.yenConvertRate = convertTo_Number_xxx_ForYenconvert(record.yenConvertRate);
    r.totalProfitLoss = record.totalProfitLoss;
    r.commission = record.commission;
    r.swapProfitLoss = record.swapProfitLoss;
    r.settleProfitLoss = record.settleProfitLoss;
    // Both channel fields take the record's channelName, so the "channel" column shows that text;
    // the record's own channel is not read.
    r.channel = record.channelName;
    r.channelName = record.channelName;
    // This reads the converted dates of the row, so it has to come after both have been assigned.
    row->dateSort = isEmptyOrAbsent(r.settleExecDate) ? r.newsExecDate : r.settleExecDate;
    return row;
}

OptionalText DealingHistoryRowModel::valueForKey(const QString &identifier) const
{
    static const FieldTable<ContractSearchDtos> fields = {
        {QStringLiteral("settleExecDate"), &ContractSearchDtos::settleExecDate},
        {QStringLiteral("orderId"), &ContractSearchDtos::orderId},
        {QStringLiteral("positionId"), &ContractSearchDtos::positionId},
        {QStringLiteral("symbolCode"), &ContractSearchDtos::symbolCode},
        {QStringLiteral("straddle"), &ContractSearchDtos::straddle},
        {QStringLiteral("orderSubId"), &ContractSearchDtos::orderSubId},
        {QStringLiteral("settleType"), &ContractSearchDtos::settleType},
        {QStringLiteral("orderType"), &ContractSearchDtos::orderType},
        {QStringLiteral("rate"), &ContractSearchDtos::rate},
        {QStringLiteral("side"), &ContractSearchDtos::side},
        {QStringLiteral("execQty"), &ContractSearchDtos::execQty},
        {QStringLiteral("newsExecDate"), &ContractSearchDtos::newsExecDate},
        {QStringLiteral("newsExecRate"), &ContractSearchDtos::newsExecRate},
        {QStringLiteral("settleExecRate"), &ContractSearchDtos::settleExecRate},
        {QStringLiteral("pipProfitLoss"), &ContractSearchDtos::pipProfitLoss},
        {QStringLiteral("yenConvertRate"), &ContractSearchDtos::yenConvertRate},
        {QStringLiteral("totalProfitLoss"), &ContractSearchDtos::totalProfitLoss},
        {QStringLiteral("commission"), &ContractSearchDtos::commission},
        {QStringLiteral("swapProfitLoss"), &ContractSearchDtos::swapProfitLoss},
        {QStringLiteral("settleProfitLoss"), &ContractSearchDtos::settleProfitLoss},
        {QStringLiteral("channel"), &ContractSearchDtos::channel},
    };
    // These two fields belong to the row class and not to the record, so the table of record
    // member pointers cannot hold them.
    if (identifier == u"currencyPair")
        return currencyPair;
    if (identifier == u"dateSort")
        return dateSort;
    return fieldOf(fields, static_cast<const ContractSearchDtos &>(*this), identifier);
}

// The execution id is enough when present. Otherwise order, position and settlement type are
// joined, as in "A1/P7/" followed by the type's display text; missing parts leave the slashes in
// place.
QString DealingHistoryRowModel::rowKey() const
{
    if (!isEmptyOrAbsent(execId))
        return *execId;
    return textOrEmpty(orderId) + QLatin1Char('/') + textOrEmpty(positionId) + QLatin1Char('/')
        + textOrEmpty(settleType);
}

// ---------------------------------------------------------------------------
// Cash-flow history

std::shared_ptr<const TransferHistoryModel> TransferHistoryModel::initWithDto(const CashFlowHistoryDtos &record)
{
    auto row = std::make_shared<TransferHistoryModel>();
    CashFlowHistoryDtos &r = *row;
    // An amount shown as "0" is blanked, while a missing one stays unset. The comparison is made
    // on the converted text, after column kind 12 has been applied.
    const auto amount = [](const OptionalText &value) -> OptionalText {
        const OptionalText text = columnCellText(value, 12);
        return text && *text == u"0" ? OptionalText(QString()) : text;
    };
    r.cashFlowId = record.cashFlowId;
    r.cashFlowAcceptDateTime = columnCellText(record.cashFlowAcceptDateTime, 4);
    r.valueDate = columnCellText(record.valueDate, 4);
    // The type text is worked out from the division code, not from the record's cashFlowType. The
    // raw code is kept beside it, but valueForKey has no entry for it.
    r.cashFlowType = cashFlowSubjectKey(record.cashFlowDivision);
    r.cashFlowDivision = record.cashFlowDivision;
    r.foundAmount = amount(record.foundAmount);
    r.bookDepositAmount = amount(record.bookDepositAmount);
    r.depositAmount = amount(record.depositAmount);
    r.cashFlowStatus = cashFlowKeyForType(record.cashFlowStatus, 2);
    return row;
}

OptionalText TransferHistoryModel::valueForKey(const QString &identifier) const
{
    static const FieldTable<CashFlowHistoryDtos> fields = {
        {QStringLiteral("cashFlowId"), &CashFlowHistoryDtos::cashFlowId},
        {QStringLiteral("cashFlowAcceptDateTime"), &CashFlowHistoryDtos::cashFlowAcceptDateTime},
        {QStringLiteral("valueDate"), &CashFlowHistoryDtos::valueDate},
        {QStringLiteral("cashFlowType"), &CashFlowHistoryDtos::cashFlowType},
        {QStringLiteral("foundAmount"), &CashFlowHistoryDtos::foundAmount},
        {QStringLiteral("bookDepositAmount"), &CashFlowHistoryDtos::bookDepositAmount},
        {QStringLiteral("depositAmount"), &CashFlowHistoryDtos::depositAmount},
        {QStringLiteral("cashFlowStatus"), &CashFlowHistoryDtos::cashFlowStatus},
    };
    return fieldOf(fields, static_cast<const CashFlowHistoryDtos &>(*this), identifier);
}

// The id is copied unconverted from the record; a record without one has an empty key.
QString TransferHistoryModel::rowKey() const
{
    return textOrEmpty(cashFlowId);
}

// ---------------------------------------------------------------------------
// Order change history

std::shared_ptr<const OrderHistoryConfirmModel> OrderHistoryConfirmModel::initWithDto(const OrderSearchDtos &record)
{
    auto row = std::make_shared<OrderHistoryConfirmModel>();
    OrderSearchDtos &r = *row;
    // The pair itself is needed as well as its decimals: 0 digits could mean an unknown pair, and
    // the order price must then stay as the service sent it.
    const auto pair =
        record.symbolCode ? marketConditionLookup()->searchMarketConditionFromCode(*record.symbolCode) : nullptr;
    const int digits = pairDigits(record.symbolCode);
    r.orderId = record.orderId;
    r.correctionCompleteDateTime = columnCellText(record.correctionCompleteDateTime, 4);
    r.buySellType = record.buySellType;
    r.orderDiv = columnCellText(record.orderDiv, 13);
    r.straddle = columnCellText(record.straddle, 22);
    r.orderAmount = record.orderAmount;
    std::tie(r.orderSubId, r.orderType) = methodAndCondition(record.orderSubId, record.orderType);
    // The trigger price wins when present. Unlike in OrderHistoryModel, the chosen price is then
    // formatted, provided that the pair is known and names its decimals.
    OptionalText price = isEmptyOrAbsent(record.triggerPrice) ? record.orderPrice : record.triggerPrice;
    if (!isEmptyOrAbsent(price) && pair && !isEmptyOrAbsent(pair->decimalEffectiveDigit))
        price = fixedDecimalText(price, leadingInt(pair->decimalEffectiveDigit));
    r.orderPrice = price;
    r.pipSpread = record.pipSpread.value_or(QString());
    r.adjPrice = fixedDecimalText(record.adjPrice, digits);
    const std::optional<double> activate = parseNumberText(record.activatePrice);
    // Only a number above zero is formatted. A missing, zero, negative or unreadable activation
    // price gives an empty cell.
    r.activatePrice = !isEmptyOrAbsent(record.activatePrice) && activate && *activate > 0
        ? fixedDecimalText(record.activatePrice, digits)
        : OptionalText(QString());
    r.activateDateTime = serverDateTimeDisplayText(record.activateDateTime);
    const auto [expire, reserved] = expiryAndStartTime(record);
    r.orderExpireType = expire;
    // This may be unset, as it is for expiry kind 6 on an order type other than 10, 11 and 12.
    r.reservedTime = reserved;
    r.repeatInterval =
        textOrEmpty(record.repeatInterval) == u"1" ? localizedString(QStringLiteral("HSC_repeatEveryDay")) : QString();
    if (record.repeatEndDate)
        r.repeatEndDate = serverDateDisplayText(record.repeatEndDate, QStringLiteral("yy/MM/dd"));
    r.closeSeq = closeSequenceText(leadingInt(record.closeSeq));
    r.closeOption = closeOptionText(leadingInt(record.closeOption));
    return row;
}

OptionalText OrderHistoryConfirmModel::valueForKey(const QString &identifier) const
{
    // The order id is stored in the row but has no entry here, so asking for "orderId" gives
    // nothing.
    static const FieldTable<OrderSearchDtos> fields = {
        {QStringLiteral("correctionCompleteDateTime"), &OrderSearchDtos::correctionCompleteDateTime},
        {QStringLiteral("orderSubId"), &OrderSearchDtos::orderSubId},
        {QStringLiteral("buySellType"), &OrderSearchDtos::buySellType},
        {QStringLiteral("orderDiv"), &OrderSearchDtos::orderDiv},
        {QStringLiteral("straddle"), &OrderSearchDtos::straddle},
        {QStringLiteral("closeSeq"), &OrderSearchDtos::closeSeq},
        {QStringLiteral("closeOption"), &OrderSearchDtos::closeOption},
        {QStringLiteral("orderAmount"), &OrderSearchDtos::orderAmount},
        {QStringLiteral("orderType"), &OrderSearchDtos::orderType},
        {QStringLiteral("orderPrice"), &OrderSearchDtos::orderPrice},
        {QStringLiteral("pipSpread"), &OrderSearchDtos::pipSpread},
        {QStringLiteral("adjPrice"), &OrderSearchDtos::adjPrice},
        {QStringLiteral("activateDateTime"), &OrderSearchDtos::activateDateTime},
        {QStringLiteral("activatePrice"), &OrderSearchDtos::activatePrice},
        {QStringLiteral("orderExpireType"), &OrderSearchDtos::orderExpireType},
        {QStringLiteral("reservedTime"), &OrderSearchDtos::reservedTime},
        {QStringLiteral("repeatInterval"), &OrderSearchDtos::repeatInterval},
        {QStringLiteral("repeatEndDate"), &OrderSearchDtos::repeatEndDate},
    };
    return fieldOf(fields, static_cast<const OrderSearchDtos &>(*this), identifier);
}

// The key is the completion time in its display form, and is empty when that text is missing.
QString OrderHistoryConfirmModel::rowKey() const
{
    return textOrEmpty(correctionCompleteDateTime);
}
