// Account services of the service client: cash-flow history, transfers and
// payment cancellation, swap transfer, password, target-rate and mail
// settings, reports, the document consent and the one-time URLs.
#include "WebService/WebService.h"
#include "WebService/WebService_p.h"
#include "WebService/dto/CashFlowHistoryDtos.h"
#include "WebService/dto/InputOrderDto.h"
#include "WebService/dto/MailSettingDto.h"
#include "WebService/dto/TableResultConditionDto.h"

#include "WebService/dto/JsonFields.h"
#include "core/NumberText.h"

// ---- Cash flows and transfers ----

std::optional<QList<CashFlowHistoryDtos>> WebService::searchCashFlowHistory(
    const QString &cashFlowAcceptDateFrom, const QString &cashFlowAcceptDateTo, const QString &cashFlowDivision,
    const QString &cashFlowType, const QString &cashFlowStatus, TransferTotal &transferTotal,
    TableResultConditionDto &pagingResult, NSCustomResult &errorMsg, const OptionalText &screenId)
{
    // The page asked for decides, further down, whether an empty answer is worth a second try from
    // page 1.
    const int requestedPage = leadingInt(pagingResult.pageIndex);
    const QJsonObject condition{
        {QStringLiteral("cashFlowAcceptDateFrom"), cashFlowAcceptDateFrom},
        {QStringLiteral("cashFlowAcceptDateTo"), cashFlowAcceptDateTo},
        {QStringLiteral("cashFlowDivision"), cashFlowDivision},
        {QStringLiteral("cashFlowType"), cashFlowType},
        {QStringLiteral("cashFlowStatus"), cashFlowStatus},
        {QStringLiteral("tableResultConditionDto"), pagingResult.toJson(true)},
    };
    const QJsonObject body = withSession({{QStringLiteral("cashFlowSearchConditionDto"), condition}});
    // The text names the method and then its parameters from the second one on, each followed by a
    // colon; the first, here cashFlowAcceptDateFrom, has no label. The other calls build theirs
    // the same way, so a changed parameter list means a changed text.
    const ConnectionUtils::Reply reply = postForWindow(
        QStringLiteral("cashFlowHistorySearchService/searchCashFlowHistory"), body,
        "searchCashFlowHistory:cashFlowAcceptDateTo:cashFlowDivision:cashFlowType:cashFlowStatus:transferTotal:"
        "pagingResult:errorMsg:screenId:",
        screenId, errorMsg);
    // The count field steers what follows, not the length of the list. A missing reply counts as 0
    // and so takes the same way as an empty page.
    const int count = reply ? JsonFields::integer(*reply, QStringLiteral("cashFlowHistoryDtosCnt")) : 0;
    if (count >= 1) {
        const QList<CashFlowHistoryDtos> rows =
            JsonFields::records<CashFlowHistoryDtos>(*reply, QStringLiteral("cashFlowHistoryDtos"));
        // Paging and total are replaced only when rows came. With no rows the caller keeps the
        // total it passed in, and of the paging object at most pageIndex has changed.
        pagingResult = TableResultConditionDto::fromJson(JsonFields::object(*reply, QStringLiteral("pagingResultDto")));
        transferTotal = TransferTotal::fromJson(*reply);
        return rows;
    }
    // A later page can be empty because the list has shrunk or the filter is narrower. Asked for
    // page 3 with a count of 0, the code sets pageIndex to "1" and searches again; if that is
    // empty too, 1 >= 2 is false and the result is nullopt. The second try therefore never leads
    // to a third.
    if (count == 0 && requestedPage >= 2) {
        pagingResult.pageIndex = QStringLiteral("1");
        // The new page number travels inside pagingResult, which the repeated call turns into its
        // condition again. The caller's object is the one changed, so its page display follows the
        // jump back to page 1.
        return searchCashFlowHistory(cashFlowAcceptDateFrom, cashFlowAcceptDateTo, cashFlowDivision, cashFlowType,
                                     cashFlowStatus, transferTotal, pagingResult, errorMsg, screenId);
    }
    return std::nullopt;
}

// Posts through the connector directly, so the address, the tag and errorMsg are handled here and
// not by postForWindow. The return value depends on whether bondTransferDto is in the reply, not
// on the result code, so a caller has to look at errorMsg as well.
std::optional<BondTransferDto> WebService::getBondTransferInfo(NSCustomResult &errorMsg,
                                                               const OptionalText &screenId)
{
    const ConnectionUtils::Reply reply =
        d->m_connector->post(serviceUrl(QStringLiteral("bondTransferService/getBondTransferInfo")), withSession({}),
                          tag("getBondTransferInfo:screenId:"), screenId);
    // Without a reply there is nothing to read a result from, and errorMsg keeps what the caller
    // passed in.
    if (!reply)
        return std::nullopt;
    // Filled before the check for the object, so that a reply without bondTransferDto still hands
    // the server's result to the caller along with nullopt.
    errorMsg = NSCustomResult::fromReply(reply, NSCustomResult::MessageForm::asReceived);
    if (!JsonFields::hasObject(*reply, QStringLiteral("bondTransferDto")))
        return std::nullopt;
    return BondTransferDto::fromJson(JsonFields::object(*reply, QStringLiteral("bondTransferDto")));
}

namespace {

// The confirm and execute steps share this body, which keeps the amount and type in the same shape
// for both. It holds no session; the callers add that with withSession.
QJsonObject bondTransferBody(const QString &transferAmount, const QString &cashFlowType)
{
    return QJsonObject{{QStringLiteral("bondTransferDto"),
                        QJsonObject{{QStringLiteral("transferAmount"), transferAmount},
                                    {QStringLiteral("cashFlowType"), cashFlowType}}}};
}

} // namespace

// The step before executeBondTransfer: same body, but it returns the server's view of the transfer
// instead of an id. The outcomes are those of getBondTransferInfo: no reply leaves errorMsg alone,
// a reply without the object sets it and gives nullopt.
std::optional<BondTransferDto> WebService::confirmBondTransfer(const QString &transferAmount,
                                                               const QString &cashFlowType, NSCustomResult &errorMsg,
                                                               const OptionalText &screenId)
{
    const ConnectionUtils::Reply reply =
        d->m_connector->post(serviceUrl(QStringLiteral("bondTransferService/confirmBondTransfer")),
                          withSession(bondTransferBody(transferAmount, cashFlowType)),
                          tag("confirmBondTransfer:cashFlowType:errorMsg:screenId:"), screenId);
    if (!reply)
        return std::nullopt;
    errorMsg = NSCustomResult::fromReply(reply, NSCustomResult::MessageForm::asReceived);
    if (!JsonFields::hasObject(*reply, QStringLiteral("bondTransferDto")))
        return std::nullopt;
    return BondTransferDto::fromJson(JsonFields::object(*reply, QStringLiteral("bondTransferDto")));
}

// Takes the same two values as confirmBondTransfer and nothing from that call's result, so the
// caller must pass the values that were confirmed. The id is read without a look at the result
// code; errorMsg tells whether the transfer was accepted.
OptionalText WebService::executeBondTransfer(const QString &transferAmount, const QString &cashFlowType,
                                             NSCustomResult &errorMsg, const OptionalText &screenId)
{
    // A named local, so it lives until the function returns, by whichever return, and covers both
    // the call and the reading of its reply. An unnamed temporary would end on this very line.
    const ChangeUnderWay underWay(*d);
    const ConnectionUtils::Reply reply =
        d->m_connector->post(serviceUrl(QStringLiteral("bondTransferService/executeBondTransfer")),
                          withSession(bondTransferBody(transferAmount, cashFlowType)),
                          tag("executeBondTransfer:cashFlowType:errorMsg:screenId:"), screenId);
    if (!reply)
        return std::nullopt;
    errorMsg = NSCustomResult::fromReply(reply, NSCustomResult::MessageForm::asReceived);
    return JsonFields::text(JsonFields::object(*reply, QStringLiteral("bondTransferDto")),
                            QStringLiteral("cashFlowId"));
}

// Despite its short name this cancels a payment request: cashFlowId picks the entry, and the path
// leads to cancelPaymentRequestService. True means that the server's result was OK.
bool WebService::request(const QString &cashFlowId, NSCustomResult &errorMsg, const OptionalText &screenId)
{
    const ChangeUnderWay underWay(*d);
    const QJsonObject body = withSession({{QStringLiteral("cashFlowId"), cashFlowId}});
    const ConnectionUtils::Reply reply = postForWindow(QStringLiteral("cancelPaymentRequestService/request"), body,
                                                       "request:errorMsg:screenId:", screenId, errorMsg);
    return resultIsOK(reply);
}

// Sends all positions in one request and returns nothing, so errorMsg is the caller's only word on
// the outcome. It goes through postWithInterval, as the order calls do, and not through
// postForWindow.
void WebService::executeTransferAmout(const QList<SwapTransferPositionDto> &positions, const QString &andSessionId,
                                      NSCustomResult &errorMsg, const OptionalText &screenId)
{
    const ChangeUnderWay underWay(*d);
    Q_UNUSED(andSessionId) // the signed-in user's session goes out
    QJsonArray rows;
    // The rows keep the order of the list. An empty list is not stopped here; it goes out as an
    // empty array.
    for (const SwapTransferPositionDto &position : positions)
        rows.append(position.toJson());
    const QJsonObject body = withSession({{QStringLiteral("swapTransferPositionDtos"), rows}});
    postWithInterval(QStringLiteral("swapTransferService/executeSwapTransfer"), body,
                     "executeTransferAmout:andSessionId:errorMsg:screenId:", screenId, errorMsg);
}

// ---- Password, target-rate and mail settings ----

bool WebService::update(const QString &loginPasswordOld, const QString &loginPasswordNew1, NSCustomResult &errorMsg,
                        const OptionalText &screenId)
{
    // Neither password is checked or compared here. Empty or equal values go out as given, and the
    // server's result decides.
    const QJsonObject body = withSession({{QStringLiteral("passwordChangeDto"),
                                           QJsonObject{{QStringLiteral("loginPasswordOld"), loginPasswordOld},
                                                       {QStringLiteral("loginPasswordNew1"), loginPasswordNew1}}}});
    const ConnectionUtils::Reply reply = postForWindow(QStringLiteral("passwordChangeService/update"), body,
                                                       "update:loginPasswordNew1:errorMsg:screenId:", screenId,
                                                       errorMsg);
    return resultIsOK(reply);
}

// No settings and a failed call both come back as nullopt, never as an empty list made from a
// count of 0. To tell the two apart a caller needs errorMsg.
std::optional<QList<SpecifiedRateSettingDtos>> WebService::getSpecifiedRateSetting(NSCustomResult &errorMsg,
                                                                                   const OptionalText &screenId)
{
    const ConnectionUtils::Reply reply =
        postForWindow(QStringLiteral("specifiedRateSettingService/getSpecifiedRateSetting"), withSession({}),
                      "getSpecifiedRateSetting:screenId:", screenId, errorMsg);
    if (!reply || JsonFields::integer(*reply, QStringLiteral("specifiedRateSettingDtosCnt")) < 1)
        return std::nullopt;
    return JsonFields::records<SpecifiedRateSettingDtos>(*reply, QStringLiteral("specifiedRateSettingDtos"));
}

// The five values go out as text, just as passed, with no check of price or date here. On success
// the setting is built from the server's reply and not from the arguments, so it shows what the
// server answered, which may hold more than was sent.
std::optional<SpecifiedRateSettingDtos> WebService::confirmAndUpdate(const QString &mailAddress,
                                                                     const QString &symbolCode,
                                                                     const QString &triggerCondition,
                                                                     const QString &settingPrice,
                                                                     const QString &expireDate,
                                                                     NSCustomResult &errorMsg,
                                                                     const OptionalText &screenId)
{
    const QJsonObject setting{
        {QStringLiteral("mailAddress"), mailAddress},
        {QStringLiteral("symbolCode"), symbolCode},
        {QStringLiteral("triggerCondition"), triggerCondition},
        {QStringLiteral("settingPrice"), settingPrice},
        {QStringLiteral("expireDate"), expireDate},
    };
    const ConnectionUtils::Reply reply =
        postForWindow(QStringLiteral("specifiedRateSettingService/confirmAndUpdate"),
                      withSession({{QStringLiteral("specifiedRateSettingDto"), setting}}),
                      "confirmAndUpdate:symbolCode:triggerCondition:settingPrice:expireDate:errorMsg:screenId:",
                      screenId, errorMsg);
    // The reply is dereferenced right after this check with no test of its own, so resultIsOK has
    // to be false for a missing reply. The mail setting, report and one-time URL calls rely on the
    // same rule.
    if (!resultIsOK(reply))
        return std::nullopt;
    return SpecifiedRateSettingDtos::fromJson(JsonFields::object(*reply, QStringLiteral("specifiedRateSettingDto")));
}

// Uses the same specifiedRateSettingDto key as confirmAndUpdate, but with the settingId alone; the
// server needs no other field from here to find the setting.
bool WebService::cancelSetting(const QString &settingId, NSCustomResult &errorMsg, const OptionalText &screenId)
{
    const QJsonObject body = withSession(
        {{QStringLiteral("specifiedRateSettingDto"), QJsonObject{{QStringLiteral("settingId"), settingId}}}});
    const ConnectionUtils::Reply reply = postForWindow(QStringLiteral("specifiedRateSettingService/cancelSetting"),
                                                       body, "cancelSetting:errorMsg:screenId:", screenId, errorMsg);
    return resultIsOK(reply);
}

std::optional<MailSettingDto> WebService::getMailDeliverySetting(NSCustomResult &errorMsg,
                                                                 const OptionalText &screenId)
{
    const ConnectionUtils::Reply reply =
        postForWindow(QStringLiteral("mailDeliverySettingService/getMailDeliverySetting"), withSession({}),
                      "getMailDeliverySetting:screenId:", screenId, errorMsg);
    if (!resultIsOK(reply))
        return std::nullopt;
    return MailSettingDto::fromJson(JsonFields::object(*reply, QStringLiteral("mailSettingDto")));
}

// Sends the whole DTO under the key that getMailDeliverySetting reads, not just the changed
// fields. A caller that changes one switch should start from the fetched settings, or the others
// go out as they stand in its DTO.
bool WebService::updateMailDeliverySetting(const MailSettingDto &dto, NSCustomResult &errorMsg,
                                           const OptionalText &screenId)
{
    const ConnectionUtils::Reply reply =
        postForWindow(QStringLiteral("mailDeliverySettingService/updateMailDeliverySetting"),
                      withSession({{QStringLiteral("mailSettingDto"), dto.toJson()}}),
                      "updateMailDeliverySetting:errorMsg:screenId:", screenId, errorMsg);
    return resultIsOK(reply);
}

// ---- Reports, agreements and one-time URLs ----

std::optional<QJsonArray> WebService::getBusinessReportDay(const QString &reportDate, NSCustomResult &errorMsg,
                                                           const OptionalText &screenId)
{
    const ConnectionUtils::Reply reply =
        postForWindow(QStringLiteral("businessReportService/getBusinessReportDay"),
                      withSession({{QStringLiteral("reportDate"), reportDate}}),
                      "getBusinessReportDay:errorMsg:screenId:", screenId, errorMsg);
    // The order of the two tests matters: the count is read from the reply only after the result
    // is known to be OK. An OK result with 0 days also gives nullopt.
    if (!resultIsOK(reply) || JsonFields::integer(*reply, QStringLiteral("reportDaysCnt")) < 1)
        return std::nullopt;
    // A count without a list gives an empty list.
    return JsonFields::array(*reply, QStringLiteral("reportDays"));
}

bool WebService::executeAllAgreement(const QString &consentDocumentId, NSCustomResult &errorMsg,
                                     const OptionalText &screenId)
{
    const ConnectionUtils::Reply reply =
        postForWindow(QStringLiteral("agreementService/executeAllAgreement"),
                      withSession({{QStringLiteral("consentDocumentId"), consentDocumentId}}),
                      "executeAllAgreement:errorMsg:screenId:", screenId, errorMsg);
    return resultIsOK(reply);
}

// Common path of the one-time URL methods: it adds the session, posts and picks oneTimeURL from
// the reply. The selector is handed in so that the call is tagged with the public method's name
// and not with this helper's.
OptionalText WebService::oneTimeUrl(const QString &path, const QJsonObject &body, const char *selector,
                                    NSCustomResult &errorMsg, const OptionalText &screenId)
{
    const ConnectionUtils::Reply reply = postForWindow(path, withSession(body), selector, screenId, errorMsg);
    // A refused or missing reply gives a text that is present, not nullopt, so has_value() does
    // not tell success from failure here. errorMsg does.
    if (!resultIsOK(reply))
        return QStringLiteral("");
    return JsonFields::text(*reply, QStringLiteral("oneTimeURL"));
}

OptionalText WebService::getOneTimeUrlTradeReport(const QString &date, NSCustomResult &errorMsg,
                                                  const OptionalText &screenId)
{
    return oneTimeUrl(QStringLiteral("oneTimeService/getOneTimeUrlTradeReport"), {{QStringLiteral("date"), date}},
                      "getOneTimeUrlTradeReport:errorMsg:screenId:", errorMsg, screenId);
}

// The second date goes out under the key "to", while the selector keeps the parameter's name,
// toDate. The two names are independent and must not be brought into line.
OptionalText WebService::getOneTimeUrlPLReport(const QString &from, const QString &toDate, NSCustomResult &errorMsg,
                                               const OptionalText &screenId)
{
    return oneTimeUrl(QStringLiteral("oneTimeService/getOneTimeUrlPLReport"),
                      {{QStringLiteral("from"), from}, {QStringLiteral("to"), toDate}},
                      "getOneTimeUrlPLReport:toDate:errorMsg:screenId:", errorMsg, screenId);
}

OptionalText WebService::getOneTimeUrlBSReport(const QString &month, NSCustomResult &errorMsg,
                                               const OptionalText &screenId)
{
    return oneTimeUrl(QStringLiteral("oneTimeService/getOneTimeUrlBSReport"), {{QStringLiteral("month"), month}},
                      "getOneTimeUrlBSReport:errorMsg:screenId:", errorMsg, screenId);
}

// Defines one whole method for URLs that need nothing but the session. #method makes the selector
// from the C++ name, while the path comes from the second argument, which must be a string literal
// because it is joined to "oneTimeService/" at compile time. getOneTimeUrlMyNumberRegistration,
// for example, gets the selector "getOneTimeUrlMyNumberRegistration:screenId:" but posts to
// oneTimeService/getOneTimeUrlImageUpload.
#define CVN_ONE_TIME_URL(method, servicePath)                                                                         \
    OptionalText WebService::method(NSCustomResult &errorMsg, const OptionalText &screenId)                           \
    {                                                                                                                 \
        return oneTimeUrl(QStringLiteral("oneTimeService/" servicePath), {}, #method ":screenId:", errorMsg,          \
                          screenId);                                                                                  \
    }

// Renaming a method in this list changes its selector but leaves its path as it is, so the second
// argument must stay even where it repeats the first.
CVN_ONE_TIME_URL(getOneTimeUrlDeposit, "getOneTimeUrlDeposit")
CVN_ONE_TIME_URL(getOneTimeUrlBOLogin, "getOneTimeUrlBOLogin")
CVN_ONE_TIME_URL(getOneTimeUrlBOTransfer, "getOneTimeUrlBOTransfer")
CVN_ONE_TIME_URL(getOneTimeUrlOrvalChart, "getOneTimeUrlOrvalChart")
CVN_ONE_TIME_URL(getOneTimeUrlPredictiveChart, "getOneTimeUrlPredictiveChart")
CVN_ONE_TIME_URL(getOneTimeUrlBankAccount, "getOneTimeUrlBankAccount")
CVN_ONE_TIME_URL(getOneTimeUrlDocAgreementLog, "getOneTimeUrlDocAgreementLog")
// The selector has no "Url"; the path does.
CVN_ONE_TIME_URL(getOneTimeServerSavedSetting, "getOneTimeUrlServerSavedSetting")
CVN_ONE_TIME_URL(getOneTimeUrlMyNumberRegistration, "getOneTimeUrlImageUpload")
CVN_ONE_TIME_URL(getOneTimeUrlAggregatedTransactionData, "getOneTimeUrlSelfAnalysis")
CVN_ONE_TIME_URL(getOneTimeUrlBexomChart, "getOneTimeUrlBexomChart")
CVN_ONE_TIME_URL(getOneTimeUrlBexomChartBasic, "getOneTimeUrlBexomChartBasic")

#undef CVN_ONE_TIME_URL
