// The read-only searches of the service client: orders, positions,
// dealings, the position summary and the lock, notices, news and swap
// points, chart data and the initial prices.
#include "WebService/WebService.h"
#include "WebService/WebService_p.h"
#include "WebService/dto/ChartDtos.h"
#include "WebService/dto/ContractSearchDtos.h"
#include "WebService/dto/HeadLineDtos.h"
#include "WebService/dto/InformationDtos.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "WebService/dto/PositionSummaryDto.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "WebService/dto/TableResultConditionDto.h"
#include "WebService/dto/TickDtos.h"

#include "WebService/dto/JsonFields.h"
#include "core/NumberText.h"
#include "WebService/dto/MarketConditionDtos.h"

namespace {

QJsonObject pagingBlock(const QString &pageRowSize, const QString &pageIndex)
{
    return QJsonObject{{QStringLiteral("pageRowSize"), pageRowSize}, {QStringLiteral("pageIndex"), pageIndex}};
}

QJsonObject pagingBlock(const QString &pageRowSize, const QString &pageIndex, const QString &sortname,
                        const QString &sortorder)
{
    QJsonObject block = pagingBlock(pageRowSize, pageIndex);
    block.insert(QStringLiteral("sortname"), sortname);
    block.insert(QStringLiteral("sortorder"), sortorder);
    return block;
}

int countOf(const ConnectionUtils::Reply &reply, const char *key)
{
    return reply ? JsonFields::integer(*reply, QLatin1String(key)) : 0;
}

TableResultConditionDto pagingOf(const QJsonObject &reply)
{
    return TableResultConditionDto::fromJson(JsonFields::object(reply, QStringLiteral("pagingResultDto")));
}

} // namespace

// ---- Orders, positions and contracts ----

std::optional<QList<OrderSearchDtos>> WebService::getOrderInformationByCondition(
    OrderSearchConditionDto &condition, TableResultConditionDto &pageResult, NSCustomResult &errorMsg,
    const OptionalText &screenId)
{
    const QJsonObject body = withSession({{QStringLiteral("orderSearchConditionDto"), condition.toJson()}});
    const ConnectionUtils::Reply reply =
        postForWindow(QStringLiteral("orderSearchService/getOrderInfomationByCondition"), body,
                      "getOrderInformationByCondition:pageResult:errorMsg:screenId:", screenId, errorMsg);
    const int count = countOf(reply, "orderSearchDtosCnt");
    if (count >= 1) {
        const QList<OrderSearchDtos> orders =
            JsonFields::records<OrderSearchDtos>(*reply, QStringLiteral("orderSearchDtos"),
                                                 [this](const QJsonObject &o) { return OrderSearchDtos::fromJson(o, this); });
        pageResult = pagingOf(*reply);
        return orders;
    }
    // An empty later page (rows vanished meanwhile): ask for the first page.
    if (count == 0 && leadingInt(condition.tableResultCondtionDto.pageIndex) >= 2) {
        condition.tableResultCondtionDto.pageIndex = QStringLiteral("1");
        pageResult.pageIndex = QStringLiteral("1");
        return getOrderInformationByCondition(condition, pageResult, errorMsg, screenId);
    }
    return std::nullopt;
}

std::optional<QList<OrderSearchDtos>> WebService::getOrderDetailByCondition(const QString &orderId,
                                                                            const QString &pageRowSize,
                                                                            const QString &pageIndex,
                                                                            TableResultConditionDto &pageResult,
                                                                            NSCustomResult &errorMsg,
                                                                            const OptionalText &screenId)
{
    const QJsonObject body = withSession({
        {QStringLiteral("orderId"), orderId},
        {QStringLiteral("tableResultConditionDto"), pagingBlock(pageRowSize, pageIndex)},
    });
    const ConnectionUtils::Reply reply =
        postForWindow(QStringLiteral("orderSearchDetailService/getOrderDetailByCondition"), body,
                      "getOrderDetailByCondition:pageRowSize:pageIndex:pageResult:errorMsg:screenId:", screenId,
                      errorMsg);
    if (countOf(reply, "orderSearchDtosCnt") < 1)
        return std::nullopt;
    const QList<OrderSearchDtos> rows =
        JsonFields::records<OrderSearchDtos>(*reply, QStringLiteral("orderSearchDtos"),
                                             [this](const QJsonObject &o) { return OrderSearchDtos::fromJson(o, this); });
    pageResult = pagingOf(*reply);
    return rows;
}

std::optional<QList<ContractSearchDtos>> WebService::getContractInformationByCondition(
    const QString &execDateTimeFrom, const QString &execDateTimeTo, const QString &symbolCode,
    const QString &settleType, const QString &side, TableResultConditionDto &pagingResut, DealingTotal &dealingTotal,
    NSCustomResult &errorMsg, const OptionalText &screenId)
{
    const QJsonObject condition{
        {QStringLiteral("execDateTimeFrom"), execDateTimeFrom},
        {QStringLiteral("execDateTimeTo"), execDateTimeTo},
        {QStringLiteral("symbolCode"), symbolCode},
        {QStringLiteral("settleType"), settleType},
        {QStringLiteral("side"), side},
        {QStringLiteral("tableResultConditionDto"), pagingResut.toJson(true)},
    };
    const QJsonObject body = withSession({{QStringLiteral("contractSearchConditionDto"), condition}});
    const ConnectionUtils::Reply reply = postForWindow(
        QStringLiteral("contractSearchService/getContractInfomationByCondition"), body,
        "getContractInformationByCondition:execDateTimeTo:symbolCode:settleType:side:pagingResut:dealingTotal:"
        "errorMsg:screenId:",
        screenId, errorMsg);
    setResult(errorMsg.result);
    const int count = countOf(reply, "contractSearchDtosCnt");
    if (count >= 1) {
        const QList<ContractSearchDtos> rows =
            JsonFields::records<ContractSearchDtos>(*reply, QStringLiteral("contractSearchDtos"));
        pagingResut = pagingOf(*reply);
        dealingTotal = DealingTotal::fromJson(*reply);
        return rows;
    }
    if (count == 0 && leadingInt(pagingResut.pageIndex) >= 2) {
        pagingResut.pageIndex = QStringLiteral("1");
        return getContractInformationByCondition(execDateTimeFrom, execDateTimeTo, symbolCode, settleType, side,
                                                 pagingResut, dealingTotal, errorMsg, screenId);
    }
    return std::nullopt;
}

QList<PositionSearchDtos> WebService::getPositionInformationByCondition(
    PositionSearchConditionDto &condition, const QString &pageRowSize, const QString &pageIndex,
    const QString &sortname, const QString &sortorder, TableResultConditionDto &pageResult,
    OptionalText &losscutOTCFlag, NSCustomResult &errorMsg, const QStringList &array)
{
    const QJsonObject searchCondition{
        {QStringLiteral("symbolCode"), QStringLiteral("")},
        {QStringLiteral("side"), QStringLiteral("")},
        {QStringLiteral("tableResultConditionDto"), pagingBlock(pageRowSize, pageIndex, sortname, sortorder)},
        {QStringLiteral("positionIds"), QJsonArray::fromStringList(array)},
    };
    const QJsonObject body = withSession({{QStringLiteral("positionSearchConditionDto"), searchCondition}});
    const ConnectionUtils::Reply reply = postPlain(
        QStringLiteral("positionSearchService/getPositionInfomationByCondition"), body,
        "getPositionInformationByCondition:pageRowSize:pageIndex:sortname:sortorder:pageResult:losscutOTCFlag:"
        "errorMsg:array:",
        errorMsg);
    const QJsonObject r = reply.value_or(QJsonObject());
    if (countOf(reply, "positiontSearchDtosCnt") < 0)
        return {};
    // Also without a reply: an empty list, and the out-parameters without values.
    pageResult = pagingOf(r);
    condition = PositionSearchConditionDto::fromJson(JsonFields::object(r, QStringLiteral("positionSearchConditionDto")));
    losscutOTCFlag = JsonFields::text(r, QStringLiteral("losscutOTCFlag"));
    return JsonFields::records<PositionSearchDtos>(r, QStringLiteral("positiontSearchDtos"), [this](const QJsonObject &o) {
        return PositionSearchDtos::fromJson(o, this);
    });
}

std::optional<PositionSummaryDto> WebService::getPositionSummary(NSCustomResult &errorMsg, const QString &symbolCode)
{
    const QJsonObject body = withSession({{QStringLiteral("symbolCode"), symbolCode}});
    const ConnectionUtils::Reply reply = postPlain(QStringLiteral("positionSearchService/getPositionSummary"), body,
                                                   "getPositionSummary:symbolCode:", errorMsg);
    if (!reply || !JsonFields::hasObject(*reply, QStringLiteral("positiontSummaryDto")))
        return std::nullopt;
    return PositionSummaryDto::fromJson(JsonFields::object(*reply, QStringLiteral("positiontSummaryDto")));
}

void WebService::positionLockService(const QList<PositionSearchDtos> &positions, const QString &newStatus,
                                     NSCustomResult &errorMsg, const OptionalText &screenId)
{
    QJsonArray locks;
    for (const PositionSearchDtos &position : positions) {
        locks.append(QJsonObject{
            {QStringLiteral("positionId"), JsonFields::wire(position.positionId)},
            {QStringLiteral("positionLockStatus"), newStatus},
        });
    }
    postWithInterval(QStringLiteral("positionLockService/update"), withSession({{QStringLiteral("positionLockDtos"), locks}}),
                     "positionLockService:newStatus:errorMsg:screenId:", screenId, errorMsg);
}

// ---- Notices, news and swap points ----

std::optional<QList<InformationDtos>> WebService::searchInformation(const QString &deliveryDateFrom,
                                                                    const QString &deliveryDateTo,
                                                                    const QString &pageRowSize,
                                                                    const QString &pageIndex,
                                                                    TableResultConditionDto &pageResult,
                                                                    NSCustomResult &errorMsg, bool customerInfo,
                                                                    const OptionalText &screenId)
{
    const QJsonObject body = withSession({
        {QStringLiteral("informationSearchConditionDto"),
         QJsonObject{{QStringLiteral("deliveryDateFrom"), deliveryDateFrom},
                     {QStringLiteral("deliveryDateTo"), deliveryDateTo}}},
        {QStringLiteral("tableResultConditionDto"), pagingBlock(pageRowSize, pageIndex)},
    });
    const QString path = customerInfo ? QStringLiteral("customerInformationSearchService/searchInformation")
                                      : QStringLiteral("informationSearchService/searchInformation");
    const ConnectionUtils::Reply reply =
        postForWindow(path, body, "searchInformation:deliveryDateTo:pageRowSize:pageIndex:pageResult:errorMsg:"
                                  "customerInfo:screenId:",
                      screenId, errorMsg);
    if (countOf(reply, "informationDtosCnt") < 1)
        return std::nullopt;
    pageResult = pagingOf(*reply);
    return JsonFields::records<InformationDtos>(*reply, QStringLiteral("informationDtos"));
}

std::optional<InformationDetail> WebService::getInformationDetail(const QString &informationId,
                                                                  NSCustomResult &errorMsg, bool isCustomer,
                                                                  const OptionalText &screenId)
{
    const QJsonObject body = withSession({
        {QStringLiteral("informationId"), informationId},
        {QStringLiteral("informationDataType"), QStringLiteral("1")},
    });
    const QString path = isCustomer ? QStringLiteral("customerInformationDetailService/getInformationDetail")
                                    : QStringLiteral("informationDetailService/getInformationDetail");
    const ConnectionUtils::Reply reply =
        postForWindow(path, body, "getInformationDetail:errorMsg:isCustomer:screenId:", screenId, errorMsg);
    setResult(errorMsg.result);
    if (!reply || !errorMsg.isOK())
        return std::nullopt;
    return InformationDetail::fromReply(*reply);
}

std::optional<QList<HeadLineDtos>> WebService::searchNews(const QString &deliveryDateFrom,
                                                          const QString &deliveryDateTo,
                                                          const QStringList &vendorIDs, const QString &pageRowSize,
                                                          const QString &pageIndex,
                                                          TableResultConditionDto &pageResult,
                                                          NSCustomResult &errorMsg, const OptionalText &screenId)
{
    const QJsonObject condition{
        {QStringLiteral("deliveryDateFrom"), deliveryDateFrom},
        {QStringLiteral("deliveryDateTo"), deliveryDateTo},
        {QStringLiteral("vendorIds"), QJsonArray::fromStringList(vendorIDs)},
        {QStringLiteral("tableResultConditionDto"), pagingBlock(pageRowSize, pageIndex)},
    };
    const QJsonObject body = withSession({{QStringLiteral("headLineSearchConditionDto"), condition}});
    const ConnectionUtils::Reply reply = d->m_connector->postNews(
        serviceUrl(QStringLiteral("newsSearchService/searchNewsRequiredVendorId")), body,
        tag("searchNews:deliveryDateTo:vendorIDs:pageRowSize:pageIndex:pageResult:errorMsg:screenId:"), screenId);
    errorMsg = NSCustomResult::fromReply(reply);
    const int count = countOf(reply, "newsDtosCnt");
    if (count >= 1) {
        pageResult = pagingOf(*reply);
        return JsonFields::records<HeadLineDtos>(*reply, QStringLiteral("headLineDtos"));
    }
    if (count == 0 && leadingInt(pageIndex) >= 2)
        return searchNews(deliveryDateFrom, deliveryDateTo, vendorIDs, pageRowSize, QStringLiteral("1"), pageResult,
                          errorMsg, screenId);
    return std::nullopt;
}

std::optional<NewsDetails> WebService::getNewsDetail(const QString &vendorId, const QString &newsId,
                                                     NSCustomResult &errorMsg, const OptionalText &screenId)
{
    const QJsonObject body = withSession({{QStringLiteral("vendorId"), vendorId}, {QStringLiteral("newsId"), newsId}});
    const ConnectionUtils::Reply reply = postForWindow(QStringLiteral("newsDetailService/getNewsDetail"), body,
                                                       "getNewsDetail:newsId:errorMsg:screenId:", screenId, errorMsg);
    setResult(errorMsg.result);
    if (!reply || !errorMsg.isOK())
        return std::nullopt;
    return NewsDetails::fromJson(*reply);
}

std::optional<QList<SecurListSearchResultDtos>> WebService::searchSwap(const QString &tradeDate,
                                                                       NSCustomResult &errorMsg,
                                                                       const OptionalText &screenId)
{
    const QJsonObject body = withSession({{QStringLiteral("tradeDate"), tradeDate}});
    const ConnectionUtils::Reply reply = postForWindow(QStringLiteral("securitiesLiquidationLogService/searchSwap"),
                                                       body, "searchSwap:errorMsg:screenId:", screenId, errorMsg);
    if (countOf(reply, "securListSearchResultDtosCnt") < 1)
        return std::nullopt;
    return JsonFields::records<SecurListSearchResultDtos>(*reply, QStringLiteral("securListSearchResultDtos"));
}

// ---- Chart data and prices ----

namespace {

QJsonObject chartBody(const char *listKey, const QJsonArray &items, const QString &companyId, const QString &channel,
                      const QString &locale)
{
    return QJsonObject{
        {QLatin1String(listKey), items},
        {QStringLiteral("companyId"), companyId},
        {QStringLiteral("channel"), channel},
        {QStringLiteral("locale"), locale},
    };
}

} // namespace

std::optional<QList<ChartDtos>> WebService::getChartLog(const QList<ChartDataDtos> &items, const QString &companyId,
                                                        const QString &channel, const QString &locale,
                                                        NSCustomResult &errorMsg, const OptionalText &screenId)
{
    QJsonArray list;
    for (const ChartDataDtos &item : items)
        list.append(item.toChartLogJson());
    const ConnectionUtils::Reply reply =
        postForWindow(QStringLiteral("chartLogService/getChartLog"),
                      withSession(chartBody("chartDataDtos", list, companyId, channel, locale)),
                      "getChartLog:companyId:channel:locale:errorMsg:screenId:", screenId, errorMsg);
    if (countOf(reply, "chartDtosCnt") < 1)
        return std::nullopt;
    return JsonFields::records<ChartDtos>(*reply, QStringLiteral("chartDtos"));
}

std::optional<QList<ChartDtos>> WebService::getPastChartLog(const QList<PastChartDataDtos> &items,
                                                            const QString &companyId, const QString &channel,
                                                            const QString &locale, NSCustomResult &errorMsg,
                                                            const OptionalText &screenId)
{
    QJsonArray list;
    for (const PastChartDataDtos &item : items)
        list.append(item.toJson());
    const ConnectionUtils::Reply reply =
        postForWindow(QStringLiteral("chartLogService/getPastChartLog"),
                      withSession(chartBody("pastChartDataDtos", list, companyId, channel, locale)),
                      "getPastChartLog:companyId:channel:locale:errorMsg:screenId:", screenId, errorMsg);
    if (countOf(reply, "chartDtosCnt") < 1)
        return std::nullopt;
    return JsonFields::records<ChartDtos>(*reply, QStringLiteral("chartDtos"));
}

std::optional<QList<TickDtos>> WebService::getTickLog(const QList<ChartDataDtos> &items, const QString &companyId,
                                                      const QString &channel, const QString &locale,
                                                      NSCustomResult &errorMsg, const OptionalText &screenId)
{
    QJsonArray list;
    for (const ChartDataDtos &item : items)
        list.append(item.toTickLogJson());
    const ConnectionUtils::Reply reply =
        postForWindow(QStringLiteral("chartLogService/getTickLog"),
                      withSession(chartBody("chartDataDtos", list, companyId, channel, locale)),
                      "getTickLog:companyId:channel:locale:errorMsg:screenId:", screenId, errorMsg);
    if (countOf(reply, "tickDtosCnt") < 1)
        return std::nullopt;
    return JsonFields::records<TickDtos>(*reply, QStringLiteral("tickDtos"));
}

std::optional<WebService::RateList> WebService::getInitPriceListAndSettings(const QStringList &symbolCodes,
                                                                            const QString &companyId,
                                                                            const QString &channel,
                                                                            const QString &locale,
                                                                            NSCustomResult &errorMsg)
{
    const QJsonObject body = withSession({
        {QStringLiteral("symbolCode"), QJsonArray::fromStringList(symbolCodes)},
        {QStringLiteral("companyId"), companyId},
        {QStringLiteral("channel"), channel},
        {QStringLiteral("locale"), locale},
    });
    const ConnectionUtils::Reply reply =
        postPlain(QStringLiteral("nowPriceService/getInitPriceListAndSettings"), body,
                  "getInitPriceListAndSettings:companyId:channel:locale:errorMsg:", errorMsg);
    if (countOf(reply, "priceAndQuotationDtosCnt") < 1)
        return std::nullopt;

    RateList rows;
    for (PriceAndQuotationDtos price :
         JsonFields::records<PriceAndQuotationDtos>(*reply, QStringLiteral("priceAndQuotationDtos"))) {
        const QString code = textOrEmpty(price.symbolCode);
        const PairRow pair = searchMarketConditionFromCode(code);
        price.strUnit = pair ? pair->lotAmount : std::nullopt;
        const OptionalText text = searchSymbolTextFromCode(code);
        price.currpairText = text ? text : price.symbolCode;
        const OptionalText digits = pair ? pair->decimalEffectiveDigit : std::nullopt;
        price.bidRate = makeRate(price.bidRate, digits);
        price.askRate = makeRate(price.askRate, digits);
        rows.append(std::make_shared<PriceAndQuotationDtos>(std::move(price)));
    }
    return rows;
}
