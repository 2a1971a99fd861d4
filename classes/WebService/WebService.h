#pragma once
// The service client: one method per operation of the trading service. Each
// method builds the request body from its arguments and records, posts it
// through the request machinery on the calling thread, fills the caller's
// result envelope and turns the reply into records.
//
// The client also keeps the session of the signed-in user and the pair
// tables (lookups by symbol code and by display text), which it installs as
// the process-wide MarketConditionLookup.
//
// Conventions of every operation:
// - errorMsg is the caller's result envelope; it is replaced by a fresh one
//   filled from the reply (all fields absent when no reply came back). The
//   login, the order cancellation and the three bond-transfer operations keep
//   the service's message as received and leave the envelope untouched when no
//   reply came back; every other operation percent-decodes the message.
// - screenId is the calling window's tag (it keys the time-out marks).
// - List operations give nothing when the reply's count is below 1 (the
//   position search alone gives an empty list); operations that test the
//   result answer true or false; one-time-URL operations give the empty text
//   on failure.
//
// The implementation is split by service family: WebService.cpp (frame,
// session, pairs, account-wide settings), WebServiceQueries.cpp (searches,
// news and notices, chart data and prices), WebServiceOrders.cpp (order
// execution), WebServiceAccount.cpp (money, mail and password settings,
// reports and one-time URLs).
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include "WebService/MarketConditionLookup.h"
#include "WebService/NSCustomResult.h"
#include "platform/Types.h"

// The protocol records of the operations (WebService/dto/): a caller
// includes the records it reads or fills, so a change of one record
// rebuilds only the code that uses it.
struct AccountMarginInfoDto;
struct AutoSettlementSettingSearchDto;
struct BondTransferDto;
struct CashFlowHistoryDtos;
struct ChartDataDtos;
struct ChartDtos;
struct ContractSearchDtos;
struct CorrectOrderDto;
struct DealingTotal;
struct ExitOrderDtos;
struct HeadLineDtos;
struct InformationDetail;
struct InformationDtos;
struct InputMultiOrderDto;
struct InputOrderDto;
struct MailSettingDto;
struct MarketConditionDtos;
struct MarketStatus;
struct NewsDetails;
struct OrderSearchConditionDto;
struct OrderSearchDtos;
struct PastChartDataDtos;
struct PositionSearchConditionDto;
struct PositionSearchDtos;
struct PositionSummaryDto;
struct PriceAndQuotationDtos;
struct ProfitLossSummaryResultDto;
struct ProfitLossSummarySearchConditionDto;
struct SecurListSearchResultDtos;
struct ServerSavedSettingDto;
struct SpecifiedRateSettingDtos;
struct SwapTransferPositionDto;
struct TableResultConditionDto;
struct TickDtos;
struct TransferTotal;
struct UserInfoDto;
class ConnectionUtils;
class QDateTime;
struct WebServicePrivate;

class WebService : public MarketConditionLookup
{
public:
    using PairRow = std::shared_ptr<const MarketConditionDtos>;
    using PairList = QList<PairRow>;
    using RateRow = std::shared_ptr<const PriceAndQuotationDtos>;
    using RateList = QList<RateRow>;
    // closeSeq and closeOption of the user's order operation settings.
    using CloseSettingsProvider = std::function<std::pair<int, int>()>;
    // The business-day list the application keeps ("yyyy.MM.dd" texts).
    using BusinessDayListProvider = std::function<QStringList()>;

    // The service base URL, the public pages URL (kept, unused) and the push
    // base URL; the defaults are the build's. Installs itself as the
    // process-wide pair lookup.
    WebService();
    WebService(const QUrl &url, const QUrl &urlFree, const QUrl &urlPush);
    // Also trusts the given PEM certificates (tests, other builds).
    WebService(const QUrl &url, const QUrl &urlFree, const QUrl &urlPush, const QByteArray &trustedCertificatePem);
    ~WebService() override;
    WebService(const WebService &) = delete;
    WebService &operator=(const WebService &) = delete;

    // ---- Frame and session ----
    const QUrl &mBaseUrl() const;
    const QUrl &mBaseUrlFree() const;
    const QUrl &mBaseUrlPush() const;
    ConnectionUtils &mConnector();
    // The signed-in user; nothing before the first successful login.
    std::optional<UserInfoDto> mUserInfo() const;
    void setMUserInfo(const std::optional<UserInfoDto> &userInfo);
    // The session id sent with the requests ("" before a login).
    QString sessionId() const;
    // The server date-time of the login reply (for the core's server clock).
    OptionalText serverDateTime() const;
    // The result code of the latest operation that records it.
    OptionalText mResult() const;
    // A request that places, changes, cancels or settles an order, or moves
    // money (a transfer, a withdrawal or its cancellation, a swap-point
    // transfer), waits for its reply: were the program to end now, whether
    // the service carried it out would not be known here. Any thread.
    bool isChangeUnderWay() const;

    // Where the order operations read the close fields sent with straddle "2"
    // orders (the order settings install it; until then both are 0).
    void setCloseSettingsProvider(CloseSettingsProvider provider);
    // Where the profit and loss summary reads the business days (the
    // application installs it; until then the list of this client's latest
    // business-day query).
    void setBusinessDayListProvider(BusinessDayListProvider provider);
    // The business days: the installed provider's, or the list of this
    // client's latest business-day query (the first is the current one).
    QStringList businessDayList() const;

    // The version code sent as the check version: "0121" and the two-digit
    // major, minor and patch numbers of the application's short version.
    static QString applicationVersionCode(const QString &shortVersion);
    static QString applicationVersionCode();
    // The application version sent at login: "<code>/<system> <x>.<y>.<z>",
    // the running system's name and version.
    static QString applicationVersionText(const QString &versionCode);

    // The login: the session's user record, or nothing.
    std::optional<UserInfoDto> loginWithUserId(const QString &userId, const QString &password,
                                               const QString &companyId, const QString &channel,
                                               const QString &appliVer, const QString &checkAppliVer,
                                               const QString &apiKey, const QString &locale,
                                               const QString &reLoginFlag, NSCustomResult &errorMsg);
    bool logout(NSCustomResult &errorMsg);

    // ---- Pairs ----
    std::optional<PairList> getMarketCondition(NSCustomResult &errorMsg);
    PairRow searchMarketConditionFromCode(const QString &symbolCode) const override;
    PairRow searchMarketConditionFromText(const QString &symbolText) const override;
    std::optional<quint64> pairChanges() const override;
    OptionalText searchSymbolTextFromCode(const QString &symbolCode) const;
    using MarketConditionLookup::searchSymbolCodeFromText;
    int searchDecimalDigitFromCode(const QString &symbolCode) const;
    int searchMarketConditionPipFromCode(const QString &symbolCode) const;
    int searchSymbolSequenceFromSymBolCode(const QString &symbolCode) const;
    double currencyPairAlertRatio() const;
    double currencyPairLossCutRatio() const;
    int currencyPairMarginCalculationSystem() const;

    // ---- Business days and account ----
    std::optional<QStringList> getBusinessDayList(const QString &startDate, const QString &dayCount,
                                                  NSCustomResult &errorMsg);
    std::optional<AccountMarginInfoDto> getAccountInfo(NSCustomResult &errorMsg);
    std::optional<AccountMarginInfoDto> getAccountInfo();

    // ---- Orders, positions and contracts ----
    // The paging of the request is the condition's own; on success pageResult
    // is the reply's. An empty page 2 or later is asked again as page 1.
    std::optional<QList<OrderSearchDtos>> getOrderInformationByCondition(OrderSearchConditionDto &condition,
                                                                         TableResultConditionDto &pageResult,
                                                                         NSCustomResult &errorMsg,
                                                                         const OptionalText &screenId);
    std::optional<QList<OrderSearchDtos>> getOrderDetailByCondition(const QString &orderId,
                                                                    const QString &pageRowSize,
                                                                    const QString &pageIndex,
                                                                    TableResultConditionDto &pageResult,
                                                                    NSCustomResult &errorMsg,
                                                                    const OptionalText &screenId);
    std::optional<QList<ContractSearchDtos>> getContractInformationByCondition(
        const QString &execDateTimeFrom, const QString &execDateTimeTo, const QString &symbolCode,
        const QString &settleType, const QString &side, TableResultConditionDto &pagingResut,
        DealingTotal &dealingTotal, NSCustomResult &errorMsg, const OptionalText &screenId);
    QList<PositionSearchDtos> getPositionInformationByCondition(PositionSearchConditionDto &condition,
                                                                const QString &pageRowSize,
                                                                const QString &pageIndex,
                                                                const QString &sortname,
                                                                const QString &sortorder,
                                                                TableResultConditionDto &pageResult,
                                                                OptionalText &losscutOTCFlag,
                                                                NSCustomResult &errorMsg,
                                                                const QStringList &array);
    std::optional<PositionSummaryDto> getPositionSummary(NSCustomResult &errorMsg, const QString &symbolCode);
    void positionLockService(const QList<PositionSearchDtos> &positions, const QString &newStatus,
                             NSCustomResult &errorMsg, const OptionalText &screenId);

    // ---- Notices, news and swap points ----
    std::optional<QList<InformationDtos>> searchInformation(const QString &deliveryDateFrom,
                                                            const QString &deliveryDateTo,
                                                            const QString &pageRowSize, const QString &pageIndex,
                                                            TableResultConditionDto &pageResult,
                                                            NSCustomResult &errorMsg, bool customerInfo,
                                                            const OptionalText &screenId);
    std::optional<InformationDetail> getInformationDetail(const QString &informationId, NSCustomResult &errorMsg,
                                                          bool isCustomer, const OptionalText &screenId);
    std::optional<QList<HeadLineDtos>> searchNews(const QString &deliveryDateFrom, const QString &deliveryDateTo,
                                                  const QStringList &vendorIDs, const QString &pageRowSize,
                                                  const QString &pageIndex, TableResultConditionDto &pageResult,
                                                  NSCustomResult &errorMsg, const OptionalText &screenId);
    std::optional<NewsDetails> getNewsDetail(const QString &vendorId, const QString &newsId,
                                             NSCustomResult &errorMsg, const OptionalText &screenId);
    std::optional<QList<SecurListSearchResultDtos>> searchSwap(const QString &tradeDate, NSCustomResult &errorMsg,
                                                               const OptionalText &screenId);

    // ---- Order execution ----
    // The new order's id, or nothing.
    OptionalText executeNormalOrder(const InputOrderDto &dto, NSCustomResult &errorMsg,
                                    const OptionalText &screenId);
    OptionalText executeCompositOrder(const InputMultiOrderDto &first, const InputMultiOrderDto &second,
                                      const InputMultiOrderDto &third, NSCustomResult &errorMsg,
                                      const OptionalText &screenId);
    // The third leg is sent only when given.
    bool correctOrder(const CorrectOrderDto &first, const CorrectOrderDto &second,
                      const std::optional<CorrectOrderDto> &third, NSCustomResult &errorMsg,
                      const OptionalText &screenId);
    // A first leg with an activation price has its order type remapped (2→14,
    // 3→15, 9→16) in the caller's record before it is sent.
    std::optional<QStringList> executePositionExitOrder(QList<ExitOrderDtos> &dtos, int &orderCount,
                                                        NSCustomResult &errorMsg, const QString &cancelOtherOrder,
                                                        const OptionalText &screenId);
    std::optional<QStringList> executeAllSettlement(const QString &symbolCode, const QString &buySellType,
                                                    NSCustomResult &errorMsg, const OptionalText &screenId);
    std::optional<QStringList> executeAllSettlementFOK(const QString &symbolCode, const QString &buySellType,
                                                       const QString &checkQtyFlg, const QString &allSettlementQty,
                                                       const QString &price, const QString &slippagePrice,
                                                       const QString &acceptSpread, const QString &clientTickId,
                                                       const QString &clientTickCalcDateTime,
                                                       NSCustomResult &errorMsg, const OptionalText &screenId);
    bool executeOrderDelete(const QStringList &orderIds, NSCustomResult &errorMsg, const OptionalText &screenId);

    // ---- Cash flows and transfers ----
    std::optional<QList<CashFlowHistoryDtos>> searchCashFlowHistory(
        const QString &cashFlowAcceptDateFrom, const QString &cashFlowAcceptDateTo, const QString &cashFlowDivision,
        const QString &cashFlowType, const QString &cashFlowStatus, TransferTotal &transferTotal,
        TableResultConditionDto &pagingResult, NSCustomResult &errorMsg, const OptionalText &screenId);
    std::optional<BondTransferDto> getBondTransferInfo(NSCustomResult &errorMsg, const OptionalText &screenId);
    std::optional<BondTransferDto> confirmBondTransfer(const QString &transferAmount, const QString &cashFlowType,
                                                       NSCustomResult &errorMsg, const OptionalText &screenId);
    // The new request's cash-flow id, or nothing.
    OptionalText executeBondTransfer(const QString &transferAmount, const QString &cashFlowType,
                                     NSCustomResult &errorMsg, const OptionalText &screenId);
    // Cancels a pending payment request.
    bool request(const QString &cashFlowId, NSCustomResult &errorMsg, const OptionalText &screenId);
    // The signed-in user's session id is sent, not the one given.
    void executeTransferAmout(const QList<SwapTransferPositionDto> &positions, const QString &andSessionId,
                              NSCustomResult &errorMsg, const OptionalText &screenId);

    // ---- Chart data and prices ----
    std::optional<QList<ChartDtos>> getChartLog(const QList<ChartDataDtos> &items, const QString &companyId,
                                                const QString &channel, const QString &locale,
                                                NSCustomResult &errorMsg, const OptionalText &screenId);
    std::optional<QList<ChartDtos>> getPastChartLog(const QList<PastChartDataDtos> &items, const QString &companyId,
                                                    const QString &channel, const QString &locale,
                                                    NSCustomResult &errorMsg, const OptionalText &screenId);
    std::optional<QList<TickDtos>> getTickLog(const QList<ChartDataDtos> &items, const QString &companyId,
                                              const QString &channel, const QString &locale,
                                              NSCustomResult &errorMsg, const OptionalText &screenId);
    // Each row completed with its pair's lot unit and display text and its
    // rates cut to the pair's decimals; the initial load stores the rows in
    // the data cache.
    std::optional<RateList> getInitPriceListAndSettings(const QStringList &symbolCodes, const QString &companyId,
                                                        const QString &channel, const QString &locale,
                                                        NSCustomResult &errorMsg);

    // ---- Password, target-rate and mail settings ----
    bool update(const QString &loginPasswordOld, const QString &loginPasswordNew1, NSCustomResult &errorMsg,
                const OptionalText &screenId);
    std::optional<QList<SpecifiedRateSettingDtos>> getSpecifiedRateSetting(NSCustomResult &errorMsg,
                                                                           const OptionalText &screenId);
    std::optional<SpecifiedRateSettingDtos> confirmAndUpdate(const QString &mailAddress, const QString &symbolCode,
                                                             const QString &triggerCondition,
                                                             const QString &settingPrice, const QString &expireDate,
                                                             NSCustomResult &errorMsg, const OptionalText &screenId);
    bool cancelSetting(const QString &settingId, NSCustomResult &errorMsg, const OptionalText &screenId);
    std::optional<MailSettingDto> getMailDeliverySetting(NSCustomResult &errorMsg, const OptionalText &screenId);
    bool updateMailDeliverySetting(const MailSettingDto &dto, NSCustomResult &errorMsg, const OptionalText &screenId);

    // ---- Reports, agreements and one-time URLs ----
    std::optional<QJsonArray> getBusinessReportDay(const QString &reportDate, NSCustomResult &errorMsg,
                                                   const OptionalText &screenId);
    bool executeAllAgreement(const QString &consentDocumentId, NSCustomResult &errorMsg,
                             const OptionalText &screenId);
    // With "OK" the reply's "oneTimeURL" (nothing when it has none); otherwise "".
    OptionalText getOneTimeUrlTradeReport(const QString &date, NSCustomResult &errorMsg, const OptionalText &screenId);
    OptionalText getOneTimeUrlPLReport(const QString &from, const QString &toDate, NSCustomResult &errorMsg,
                                       const OptionalText &screenId);
    OptionalText getOneTimeUrlBSReport(const QString &month, NSCustomResult &errorMsg, const OptionalText &screenId);
    OptionalText getOneTimeUrlDeposit(NSCustomResult &errorMsg, const OptionalText &screenId);
    OptionalText getOneTimeUrlBOLogin(NSCustomResult &errorMsg, const OptionalText &screenId);
    OptionalText getOneTimeUrlBOTransfer(NSCustomResult &errorMsg, const OptionalText &screenId);
    OptionalText getOneTimeUrlOrvalChart(NSCustomResult &errorMsg, const OptionalText &screenId);
    OptionalText getOneTimeUrlPredictiveChart(NSCustomResult &errorMsg, const OptionalText &screenId);
    OptionalText getOneTimeUrlBankAccount(NSCustomResult &errorMsg, const OptionalText &screenId);
    OptionalText getOneTimeUrlDocAgreementLog(NSCustomResult &errorMsg, const OptionalText &screenId);
    OptionalText getOneTimeServerSavedSetting(NSCustomResult &errorMsg, const OptionalText &screenId);
    OptionalText getOneTimeUrlMyNumberRegistration(NSCustomResult &errorMsg, const OptionalText &screenId);
    OptionalText getOneTimeUrlAggregatedTransactionData(NSCustomResult &errorMsg, const OptionalText &screenId);
    OptionalText getOneTimeUrlBexomChart(NSCustomResult &errorMsg, const OptionalText &screenId);
    OptionalText getOneTimeUrlBexomChartBasic(NSCustomResult &errorMsg, const OptionalText &screenId);

    // ---- Market status, automatic settlement, server-saved setting ----
    std::optional<MarketStatus> getMarketStatus(NSCustomResult &errorMsg, const OptionalText &screenId);
    AutoSettlementSettingSearchDto getAutoSettlementSettingSearchDto(NSCustomResult &errorMsg);
    bool updateAutoSettlementSettingSearchDto(const AutoSettlementSettingSearchDto &dto, NSCustomResult &errorMsg,
                                              const OptionalText &screenId);
    ServerSavedSettingDto getServerSavedSettingDto(NSCustomResult &errorMsg);

    // ---- Profit and loss summary ----
    ProfitLossSummaryResultDto getProfitLossSummaryServiceWithCalendarBase(bool calendarBase,
                                                                          NSCustomResult &errorMsg);
    // The request condition for a moment (any zone; reckoned in Tokyo): the window
    // starts on the base day (the first business day when the server
    // date-time lies after its midnight, else the server date), at 00:00 or
    // at the trading-day start hour; it ends one hour after now. Without
    // business days the server date is the base day, and without a server
    // date-time the date of now.
    static ProfitLossSummarySearchConditionDto profitLossSearchCondition(bool calendarBase,
                                                                        const QStringList &businessDays,
                                                                        const OptionalText &serverDateTime,
                                                                        const QDateTime &now);

private:
    // The request machinery's reply (ConnectionUtils::Reply).
    using Reply = std::optional<QJsonObject>;

    void install();
    QUrl serviceUrl(const QString &path) const;
    static QString tag(const char *selector);
    // The body with "sessionId" added.
    QJsonObject withSession(QJsonObject body) const;
    void setResult(const OptionalText &result);
    // Posts with the caller's tag (30 s) and fills the envelope (message decoded).
    Reply postForWindow(const QString &path, const QJsonObject &body, const char *selector,
                                         const OptionalText &screenId, NSCustomResult &errorMsg);
    // Posts without a tag (30 s) and fills the envelope (message decoded).
    Reply postPlain(const QString &path, const QJsonObject &body, const char *selector,
                                     NSCustomResult &errorMsg);
    // Posts with the explicit 30 s interval and the caller's tag; fills the envelope.
    Reply postWithInterval(const QString &path, const QJsonObject &body, const char *selector,
                                            const OptionalText &screenId, NSCustomResult &errorMsg);
    // Records the result, tests it for "OK".
    bool resultIsOK(const Reply &reply);
    OptionalText oneTimeUrl(const QString &path, const QJsonObject &body, const char *selector,
                            NSCustomResult &errorMsg, const OptionalText &screenId);
    // The client tick fields of a leg.
    struct ClientTick
    {
        QString price;
        QString id;
        QString calcDateTime;
    };
    static ClientTick clientTick(const QString &symbolCode, const QString &orderType, const QString &orderSubId,
                                 bool sellPrice);
    QJsonObject newOrderLeg(const InputOrderDto &dto) const;
    static std::optional<QStringList> orderIdsOf(const Reply &reply);

    // The connection, the endpoints, the session and the pair tables
    // (WebService_p.h).
    std::unique_ptr<WebServicePrivate> d;
};
