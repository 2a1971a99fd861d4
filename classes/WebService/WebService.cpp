// The frame of the service client: creation, the session of the signed-in
// user, the pair tables, the business days and the account, the market
// status, the account-wide settings and the profit and loss summary.
#include "WebService/WebService.h"
#include "WebService/WebService_p.h"
#include "WebService/dto/AccountMarginInfoDto.h"
#include "WebService/dto/AutoSettlementSettingSearchDto.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/MarketStatus.h"
#include "WebService/dto/ProfitLossSummaryResultDto.h"
#include "WebService/dto/ServerSavedSettingDto.h"
#include "WebService/dto/UserInfoDto.h"

#include <QDate>
#include <QTime>
#include <algorithm>

#include "BuildConfig.h"
#include "WebService/dto/JsonFields.h"
#include "core/NumberText.h"
#include "core/ServerTime.h"
#include "core/TextHelpers.h"
#include "core/Utils.h"
#include "platform/Format.h"

namespace {

// Builds JSON request bodies, posts them on the calling thread and turns the replies into records,
// while keeping state that later calls depend on. A successful login stores the user record, from
// which sessionId() and withSession() feed later bodies. The pair query fills two lookup tables
// for the search methods, and the business-day query leaves a list the profit and loss summary can
// fall back on. Session state and pair tables sit behind separate mutexes. A new client also
// becomes the process-wide source of pair lookups and server time, until it is destroyed or
// another takes its place.
const QString kClassName = QStringLiteral("WebService");
const QString kDottedDateTime = QStringLiteral("yyyy.MM.dd.HH.mm.ss");
// Ten characters long, and the same as the start of kDottedDateTime, so left(10) of a full
// date-time text yields a text in this form.
const QString kDottedDate = QStringLiteral("yyyy.MM.dd");

} // namespace

// ---- Creation ----

WebService::WebService()
    : WebService(QUrl(QString::fromUtf8(BuildConfig::serviceBaseUrl)),
                 QUrl(QString::fromUtf8(BuildConfig::serviceFreeUrl)),
                 QUrl(QString::fromUtf8(BuildConfig::pushBaseUrl)))
{
}

// The private object owns the connection, so the reference mConnector() hands out lives exactly as
// long as this client.
WebService::WebService(const QUrl &url, const QUrl &urlFree, const QUrl &urlPush)
    : d(std::make_unique<WebServicePrivate>(std::make_unique<ConnectionUtils>(), url, urlFree, urlPush))
{
    install();
}

WebService::WebService(const QUrl &url, const QUrl &urlFree, const QUrl &urlPush,
                       const QByteArray &trustedCertificatePem)
    : d(std::make_unique<WebServicePrivate>(std::make_unique<ConnectionUtils>(trustedCertificatePem), url, urlFree,
                                            urlPush))
{
    install();
}

namespace {
// The client whose login gives the server time (the last one made).
const WebService *g_serverTimeSource = nullptr;
} // namespace

// Both constructors that build the private object end here, after it exists, because the installed
// lookup and time provider read through it. A second client simply takes over both roles from the
// first.
void WebService::install()
{
    setMarketConditionLookup(this);
    g_serverTimeSource = this;
    // The lambda holds a bare pointer to this client, so the destructor has to remove it before
    // the object goes.
    setServerDateTimeProvider([this] { return serverDateTime(); });
}

WebService::~WebService()
{
    // The test keeps an older client from removing the lookup of a newer one: if A is created,
    // then B, the end of A leaves B installed.
    if (marketConditionLookup() == this)
        setMarketConditionLookup(nullptr);
    // Whatever lookup replaced this one since: a client that goes no longer
    // answers the server time.
    if (g_serverTimeSource == this) {
        // A stored function cannot be compared with another, so this pointer is what tells whether
        // the installed provider is still this client's own.
        g_serverTimeSource = nullptr;
        setServerDateTimeProvider({});
    }
}

// The three URL getters return references into the private object; a caller that outlives the
// client needs a copy.
const QUrl &WebService::mBaseUrl() const
{
    return d->m_baseUrl;
}

const QUrl &WebService::mBaseUrlFree() const
{
    return d->m_baseUrlFree;
}

const QUrl &WebService::mBaseUrlPush() const
{
    return d->m_baseUrlPush;
}

ConnectionUtils &WebService::mConnector()
{
    return *d->m_connector;
}

// ---- Shared request frame ----

QUrl WebService::serviceUrl(const QString &path) const
{
    // Works on a copy, so the configured base stays as it was given.
    QUrl base = d->m_baseUrl;
    // A base without its closing "/" would lose its last segment when resolved.
    if (!base.path().endsWith(QLatin1Char('/')))
        base.setPath(base.path() + QLatin1Char('/'));
    // With a base path of "/app", the path "loginService/login" would resolve to
    // "/loginService/login"; with the slash added it becomes "/app/loginService/login". Paths are
    // passed without a leading "/", since one would replace the base path altogether.
    return base.resolved(QUrl(path));
}

QString WebService::tag(const char *selector)
{
    return methodTag(kClassName, QString::fromLatin1(selector));
}

// Takes the body by value, so the caller's object is unchanged. A "sessionId" already in it is
// overwritten, and the id is read at the moment of the call, so bodies are built after the login
// they belong to.
QJsonObject WebService::withSession(QJsonObject body) const
{
    body.insert(QStringLiteral("sessionId"), sessionId());
    return body;
}

void WebService::setResult(const OptionalText &result)
{
    QMutexLocker locker(&d->m_stateMutex);
    d->m_result = result;
}

// The envelope is filled whether or not a reply came, so callers can test errorMsg without looking
// at the reply first. The code behind mResult() is not touched here; operations that record it
// call setResult() or resultIsOK() themselves.
ConnectionUtils::Reply WebService::postForWindow(const QString &path, const QJsonObject &body, const char *selector,
                                                 const OptionalText &screenId, NSCustomResult &errorMsg)
{
    ConnectionUtils::Reply reply = d->m_connector->post(serviceUrl(path), body, tag(selector), screenId);
    errorMsg = NSCustomResult::fromReply(reply);
    return reply;
}

ConnectionUtils::Reply WebService::postPlain(const QString &path, const QJsonObject &body, const char *selector,
                                             NSCustomResult &errorMsg)
{
    ConnectionUtils::Reply reply = d->m_connector->post(serviceUrl(path), body, tag(selector));
    errorMsg = NSCustomResult::fromReply(reply);
    return reply;
}

ConnectionUtils::Reply WebService::postWithInterval(const QString &path, const QJsonObject &body,
                                                    const char *selector, const OptionalText &screenId,
                                                    NSCustomResult &errorMsg)
{
    // Differs from postForWindow() in passing the interval explicitly, which selects another
    // overload of post().
    ConnectionUtils::Reply reply =
        d->m_connector->post(serviceUrl(path), body, ConnectionUtils::defaultInterval, tag(selector), screenId);
    errorMsg = NSCustomResult::fromReply(reply);
    return reply;
}

// Reads the envelope from the reply again instead of taking the caller's, so it needs nothing but
// the reply. The code is recorded before the test, so mResult() also shows the code of a failed
// operation, and nothing when no reply came.
bool WebService::resultIsOK(const ConnectionUtils::Reply &reply)
{
    const NSCustomResult envelope = NSCustomResult::fromReply(reply);
    setResult(envelope.result);
    return envelope.isOK();
}

bool WebService::isChangeUnderWay() const
{
    // An atomic counter rather than a flag: with two changes waiting, the end of one still leaves
    // 1 and the answer stays true. No mutex is needed, so the question never waits for a session
    // call.
    return d->m_changesUnderWay.load() > 0;
}

// ---- Session ----

std::optional<UserInfoDto> WebService::mUserInfo() const
{
    // The record is copied out under the lock, so the caller can read its copy while another
    // thread signs in.
    QMutexLocker locker(&d->m_stateMutex);
    return d->m_userInfo;
}

void WebService::setMUserInfo(const std::optional<UserInfoDto> &userInfo)
{
    QMutexLocker locker(&d->m_stateMutex);
    d->m_userInfo = userInfo;
}

QString WebService::sessionId() const
{
    QMutexLocker locker(&d->m_stateMutex);
    // Test and read happen under one lock, so the user record cannot be replaced between them.
    return d->m_userInfo ? textOrEmpty(d->m_userInfo->sessionId) : QString();
}

// The text is the one stored with the user record at login. It does not advance with time; the
// difference between the clocks is kept separately in deltaClientServerTime.
OptionalText WebService::serverDateTime() const
{
    QMutexLocker locker(&d->m_stateMutex);
    return d->m_userInfo ? d->m_userInfo->serverDateTime : std::nullopt;
}

OptionalText WebService::mResult() const
{
    QMutexLocker locker(&d->m_stateMutex);
    return d->m_result;
}

void WebService::setCloseSettingsProvider(CloseSettingsProvider provider)
{
    QMutexLocker locker(&d->m_stateMutex);
    d->m_closeSettings = std::move(provider);
}

void WebService::setBusinessDayListProvider(BusinessDayListProvider provider)
{
    QMutexLocker locker(&d->m_stateMutex);
    d->m_businessDays = std::move(provider);
}

QStringList WebService::businessDayList() const
{
    // The provider is copied under the lock and called after its release, so a provider that asks
    // this client for session data, or takes long, does not run with the state mutex held.
    BusinessDayListProvider provider;
    {
        QMutexLocker locker(&d->m_stateMutex);
        // An installed provider wins even when it returns an empty list; the stored list serves
        // only while none is installed.
        if (!d->m_businessDays)
            return d->m_lastBusinessDays;
        provider = d->m_businessDays;
    }
    return provider();
}

QString WebService::applicationVersionCode(const QString &shortVersion)
{
    // For "1.2.3" the result is "0121010203". Missing parts are read as empty texts by value(), so
    // a short version such as "1.2" does not run past the list, and parts after the third are
    // ignored. Two digits is a minimum width: a part of 100 would lengthen the code.
    const QStringList parts = shortVersion.split(QLatin1Char('.'));
    QString code = QStringLiteral("0121");
    for (int i = 0; i < 3; ++i)
        code += platform::format(QStringLiteral("%02d"), leadingInt(parts.value(i)));
    return code;
}

QString WebService::applicationVersionCode()
{
    return applicationVersionCode(QString::fromUtf8(BuildConfig::shortVersionString));
}

QString WebService::applicationVersionText(const QString &versionCode)
{
    // The running system's name and its version as "%d.%d.%d", the same the
    // start-up logs: for example "0121020304/Debian 12.0.0".
    return platform::format(QStringLiteral("%@/%@ %@"), versionCode, systemName(),
                            systemVersionDigits(systemVersionText()));
}

std::optional<UserInfoDto> WebService::loginWithUserId(const QString &userId, const QString &password,
                                                       const QString &companyId, const QString &channel,
                                                       const QString &appliVer, const QString &checkAppliVer,
                                                       const QString &apiKey, const QString &locale,
                                                       const QString &reLoginFlag, NSCustomResult &errorMsg)
{
    const QJsonObject body{
        {QStringLiteral("loginInfoDto"),
         QJsonObject{{QStringLiteral("userId"), userId}, {QStringLiteral("password"), password}}},
        {QStringLiteral("companyId"), companyId},
        {QStringLiteral("channel"), channel},
        {QStringLiteral("appliVer"), appliVer},
        {QStringLiteral("checkAppliVer"), checkAppliVer},
        {QStringLiteral("apiKey"), apiKey},
        {QStringLiteral("locale"), locale},
        {QStringLiteral("reLoginFlag"), reLoginFlag},
    };
    // Posted directly instead of through postPlain(), which would replace the envelope even
    // without a reply and would decode the message. The body carries no session id, as this call
    // is what obtains one.
    const ConnectionUtils::Reply reply = d->m_connector->post(
        serviceUrl(QStringLiteral("loginService/login")), body,
        tag("loginWithUserId:password:companyId:channel:appliVer:checkAppliVer:apiKey:locale:reLoginFlag:errorMsg:"));
    // Without a reply the method leaves before anything is stored: the recorded result and any
    // earlier user record stay as they were.
    if (!reply)
        return std::nullopt;
    errorMsg = NSCustomResult::fromReply(reply, NSCustomResult::MessageForm::asReceived);
    // Recorded before the test, so a refused login can be read from mResult(). The stored user
    // record changes only further down, after an "OK".
    setResult(errorMsg.result);
    if (!errorMsg.isOK())
        return std::nullopt;

    UserInfoDto user = UserInfoDto::fromLoginReply(*reply);
    // Without a readable server time the clocks count as equal. The server
    // states Tokyo wall time, whatever the machine's zone.
    const std::optional<QDateTime> server = serverDateTimeFromText(user.serverDateTime);
    // Seconds to add to the machine's clock to get the server's. With the server at 12:00:05 and
    // the machine at 12:00:00 the value is 5.0; a machine running ahead gives a negative value.
    // Both sides are milliseconds since the epoch, so zones play no part in the subtraction.
    user.deltaClientServerTime =
        server ? double(server->toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch()) / 1000.0 : 0.0;
    // Stored last, once the clock difference is set, so other threads never see a half-filled
    // record.
    setMUserInfo(user);
    return user;
}

bool WebService::logout(NSCustomResult &errorMsg)
{
    // Sends the session id of the stored user record and marks the request as the logout for the
    // connection through IsLogout::yes.
    const ConnectionUtils::Reply reply =
        d->m_connector->post(serviceUrl(QStringLiteral("loginService/logout")), withSession({}), tag("logout:"),
                          IsLogout::yes);
    errorMsg = NSCustomResult::fromReply(reply);
    setResult(errorMsg.result);
    return errorMsg.isOK();
}

// ---- Pairs ----

std::optional<WebService::PairList> WebService::getMarketCondition(NSCustomResult &errorMsg)
{
    const ConnectionUtils::Reply reply = postPlain(QStringLiteral("orderRuleService/getMarketCondition"),
                                                   withSession({}), "getMarketCondition:", errorMsg);
    if (!reply)
        return std::nullopt;
    const QJsonObject &r = *reply;
    // Taken only after the reply is in, so lookups on other threads are not held up by the
    // network. It stays held to the end of the method, so readers see the ratios and both tables
    // change together.
    QMutexLocker locker(&d->m_pairMutex);
    d->m_alertRatio = leadingDouble(JsonFields::text(r, QStringLiteral("alertRatio")));
    d->m_lossCutRatio = leadingDouble(JsonFields::text(r, QStringLiteral("lossCutRatio")));
    d->m_marginCalculationSystem = JsonFields::integer(r, QStringLiteral("marginCalculationSystem"));
    // The ratios and the calculation system are already stored at this point, so a reply without
    // pairs still updates them. The tables and the change number then stay as they are.
    if (JsonFields::integer(r, QStringLiteral("marketConditionDtosCnt")) < 1)
        return std::nullopt;

    PairList pairs;
    for (const MarketConditionDtos &pair :
         JsonFields::records<MarketConditionDtos>(r, QStringLiteral("marketConditionDtos"))) {
        // The returned list and both tables share one immutable row. A caller holding a row can go
        // on reading it after a later query has put a new one in the tables.
        auto row = std::make_shared<const MarketConditionDtos>(pair);
        pairs.append(row);
        // If a code or text occurs twice, lookups find the later row, while the returned list
        // holds both. Entries whose key is not in this reply are left in place.
        d->m_currencyPairsDictWithKeyCode.insert(textOrEmpty(row->symbolCode), row);
        d->m_currencyPairsDictWithKeyText.insert(textOrEmpty(row->symbolText), row);
    }
    // Raised after both tables are filled and before the mutex is released, so whoever sees the
    // new number and then looks up a pair gets the new rows. One query counts as one change,
    // however many pairs it brings.
    d->m_pairChanges.fetch_add(1, std::memory_order_acq_rel);
    // Stable, so pairs that compare as equal keep the order of the reply. Only the returned list
    // is sorted; the tables are reached by key.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const PairRow &a, const PairRow &b) { return a->compare(*b) < 0; });
    return pairs;
}

WebService::PairRow WebService::searchMarketConditionFromCode(const QString &symbolCode) const
{
    QMutexLocker locker(&d->m_pairMutex);
    // An unknown code gives a null pointer, which the callers below test before reading the row.
    return d->m_currencyPairsDictWithKeyCode.value(symbolCode);
}

WebService::PairRow WebService::searchMarketConditionFromText(const QString &symbolText) const
{
    QMutexLocker locker(&d->m_pairMutex);
    return d->m_currencyPairsDictWithKeyText.value(symbolText);
}

std::optional<quint64> WebService::pairChanges() const
{
    // Read without the pair mutex, so polling for changes does not wait for a refill. The acquire
    // pairs with the release in getMarketCondition().
    return d->m_pairChanges.load(std::memory_order_acquire);
}

OptionalText WebService::searchSymbolTextFromCode(const QString &symbolCode) const
{
    const PairRow pair = searchMarketConditionFromCode(symbolCode);
    return pair ? pair->symbolText : std::nullopt;
}

// An unknown pair answers 0, the same as a pair without decimals. A caller that must tell them
// apart looks up the row itself.
int WebService::searchDecimalDigitFromCode(const QString &symbolCode) const
{
    const PairRow pair = searchMarketConditionFromCode(symbolCode);
    return pair ? leadingInt(pair->decimalEffectiveDigit) : 0;
}

int WebService::searchMarketConditionPipFromCode(const QString &symbolCode) const
{
    return searchDecimalDigitFromCode(symbolCode);
}

// Here too 0 stands for an unknown pair as well as for a stored sequence of 0.
int WebService::searchSymbolSequenceFromSymBolCode(const QString &symbolCode) const
{
    const PairRow pair = searchMarketConditionFromCode(symbolCode);
    return pair ? pair->symbolSequence : 0;
}

double WebService::currencyPairAlertRatio() const
{
    QMutexLocker locker(&d->m_pairMutex);
    return d->m_alertRatio;
}

double WebService::currencyPairLossCutRatio() const
{
    QMutexLocker locker(&d->m_pairMutex);
    return d->m_lossCutRatio;
}

int WebService::currencyPairMarginCalculationSystem() const
{
    QMutexLocker locker(&d->m_pairMutex);
    return d->m_marginCalculationSystem;
}

// ---- Business days and account ----

std::optional<QStringList> WebService::getBusinessDayList(const QString &startDate, const QString &dayCount,
                                                          NSCustomResult &errorMsg)
{
    const QJsonObject body = withSession(
        {{QStringLiteral("businessDayDto"),
          QJsonObject{{QStringLiteral("startDate"), startDate}, {QStringLiteral("dayCount"), dayCount}}}});
    const ConnectionUtils::Reply reply =
        postPlain(QStringLiteral("businessDayService/getBusinessDayList"), body,
                  "getBusinessDayList:dayCount:errorMsg:", errorMsg);
    // Leaving here keeps the list of the last successful query, so a failed request does not empty
    // what businessDayList() falls back on.
    if (!reply || JsonFields::integer(*reply, QStringLiteral("businessDaysCnt")) < 1)
        return std::nullopt;
    // A count without a list gives an empty list.
    const QStringList days = JsonFields::texts(*reply, QStringLiteral("businessDays"));
    QMutexLocker locker(&d->m_stateMutex);
    d->m_lastBusinessDays = days;
    return days;
}

std::optional<AccountMarginInfoDto> WebService::getAccountInfo(NSCustomResult &errorMsg)
{
    const ConnectionUtils::Reply reply =
        postPlain(QStringLiteral("accountReferenceService/getAccountInfo"), withSession({}), "getAccountInfo:",
                  errorMsg);
    // Recorded before the reply is tested; without a reply this clears the code of the previous
    // operation.
    setResult(errorMsg.result);
    // Presence of the object decides, not the result code, so callers interested in the code read
    // errorMsg or mResult().
    if (!reply || !JsonFields::hasObject(*reply, QStringLiteral("accountMarginInfoDto")))
        return std::nullopt;
    return AccountMarginInfoDto::fromJson(JsonFields::object(*reply, QStringLiteral("accountMarginInfoDto")));
}

std::optional<AccountMarginInfoDto> WebService::getAccountInfo()
{
    NSCustomResult discarded;
    return getAccountInfo(discarded);
}

// ---- Market status, automatic settlement, server-saved setting ----

std::optional<MarketStatus> WebService::getMarketStatus(NSCustomResult &errorMsg, const OptionalText &screenId)
{
    // Carries no session id, so the status can be asked for before a login.
    const QJsonObject body{
        {QStringLiteral("companyId"), QStringLiteral("1")},
        {QStringLiteral("channel"), QStringLiteral("12")},
        {QStringLiteral("locale"), QStringLiteral("1")},
    };
    const ConnectionUtils::Reply reply = postForWindow(QStringLiteral("marketStatusService/getMarketStatus"), body,
                                                       "getMarketStatus:screenId:", screenId, errorMsg);
    // A reply alone is not enough: a status is built only from one whose result is "OK".
    if (!reply || !errorMsg.isOK())
        return std::nullopt;
    return MarketStatus::fromJson(*reply);
}

AutoSettlementSettingSearchDto WebService::getAutoSettlementSettingSearchDto(NSCustomResult &errorMsg)
{
    const ConnectionUtils::Reply reply = postPlain(QStringLiteral("autoSettlementService/getSetting"),
                                                   withSession({}), "getAutoSettlementSettingSearchDto:", errorMsg);
    // A missing reply is treated as an empty object, so a record comes back in every case. The
    // caller has to check errorMsg to tell real settings from an unfilled record.
    return AutoSettlementSettingSearchDto::fromJson(
        JsonFields::object(reply.value_or(QJsonObject()), QStringLiteral("autoSettlementSettingSearchDto")));
}

bool WebService::updateAutoSettlementSettingSearchDto(const AutoSettlementSettingSearchDto &dto,
                                                      NSCustomResult &errorMsg, const OptionalText &screenId)
{
    const QJsonObject body = withSession({{QStringLiteral("autoSettlementSettingSearchDto"), dto.toJson()}});
    // The returned reply is dropped on purpose: the verdict is already in errorMsg, which is what
    // the next line tests.
    postForWindow(QStringLiteral("autoSettlementService/update"), body,
                  "updateAutoSettlementSettingSearchDto:errorMsg:screenId:", screenId, errorMsg);
    return errorMsg.isOK();
}

ServerSavedSettingDto WebService::getServerSavedSettingDto(NSCustomResult &errorMsg)
{
    const ConnectionUtils::Reply reply = postPlain(QStringLiteral("serverSavedSettingService/getSetting"),
                                                   withSession({}), "getServerSavedSettingDto:", errorMsg);
    // As with the automatic settlement setting, a record is returned even after a failure, and
    // errorMsg is what shows it.
    return ServerSavedSettingDto::fromJson(
        JsonFields::object(reply.value_or(QJsonObject()), QStringLiteral("serverSavedSettingDto")));
}

// ---- Profit and loss summary ----

ProfitLossSummarySearchConditionDto WebService::profitLossSearchCondition(bool calendarBase,
                                                                          const QStringList &businessDays,
                                                                          const OptionalText &serverDateTime,
                                                                          const QDateTime &now)
{
    // The base day: the first business day when the server time lies after
    // its midnight, otherwise the server's own date. Without business days
    // the server date serves, and without a usable server date-time the date
    // of the machine's clock. Every day, hour and text here is the server's:
    // Tokyo's, whatever the machine's zone.
    const QTimeZone &tokyo = serverTimeZone();
    // Same moment, only expressed in Tokyo time, so the hour test and the formatted texts below do
    // not depend on the zone of the argument.
    const QDateTime serverNow = now.toTimeZone(tokyo);
    // An empty list gives an empty text here, which parses to an invalid date and so drops out of
    // the first choice below.
    const QString firstDay = businessDays.value(0);
    const std::optional<QDateTime> serverTime = serverDateTimeFromText(serverDateTime);
    const QDate businessDay = QDate::fromString(firstDay, kDottedDate);
    QString baseDay;
    // With Monday as first business day, a server time of Tuesday 01:00 gives Monday. A server
    // time of Saturday 10:00, before that Monday, gives Saturday through the second branch. The
    // second branch needs only a readable date in the first ten characters, so it still works when
    // the time part cannot be parsed.
    if (businessDay.isValid() && serverTime && *serverTime > businessDay.startOfDay(tokyo))
        baseDay = firstDay;
    else if (serverDateTime && QDate::fromString(serverDateTime->left(10), kDottedDate).isValid())
        baseDay = serverDateTime->left(10);
    else
        baseDay = serverNow.date().toString(kDottedDate);

    ProfitLossSummarySearchConditionDto condition;
    if (calendarBase) {
        // The calendar window opens at midnight of the base day, whatever the current hour.
        condition.dateTimeFrom = baseDay + QStringLiteral(".00.00.00");
    } else {
        const int startHour = tradingDayStartHour(now);
        QDateTime start(QDate::fromString(baseDay, kDottedDate), QTime(startHour, 0), tokyo);
        // Before the start hour, the trading day opened on the previous date. Taking a start hour
        // of 7 and Tuesday as base day, a clock at 03:15 gives Monday 07:00, while 07:00 or later
        // gives Tuesday 07:00. Tokyo has no daylight saving time, so 86400 seconds move the date
        // by exactly one day and keep the hour.
        if (serverNow.time().hour() < startHour)
            start = start.addSecs(-86400);
        condition.dateTimeFrom = start.toString(kDottedDateTime);
    }
    // Counted from the given moment, not from the base day. The addition carries over midnight:
    // 23:30 becomes 00.30.00 of the next date if the seconds are zero.
    condition.dateTimeTo = serverNow.addSecs(3600).toString(kDottedDateTime);
    condition.sumRange = QStringLiteral("1");
    condition.symbolCode = QStringLiteral("");
    condition.cashFlowType = QStringLiteral("");
    condition.cashFlowDivision = QStringLiteral("");
    return condition;
}

ProfitLossSummaryResultDto WebService::getProfitLossSummaryServiceWithCalendarBase(bool calendarBase,
                                                                                  NSCustomResult &errorMsg)
{
    // The clock is read once and passed in, so the start hour, the day step and the end of the
    // window rest on the same moment. The business days and the login's server time are fetched
    // first, each under its own short lock.
    const ProfitLossSummarySearchConditionDto condition =
        profitLossSearchCondition(calendarBase, businessDayList(), serverDateTime(), QDateTime::currentDateTime());
    const QJsonObject body =
        withSession({{QStringLiteral("profitLossSummarySearchConditionDto"), condition.toJson()}});
    const ConnectionUtils::Reply reply =
        postPlain(QStringLiteral("profitLossSummarySearchService/getProfitLossPeriodSummary"), body,
                  "getProfitLossSummaryServiceWithCalendarBase:errorMsg:", errorMsg);
    // The summary comes back under "searchDto". Without a reply the record is built from an empty
    // object, so errorMsg has to be checked before its figures are used.
    return ProfitLossSummaryResultDto::fromJson(
        JsonFields::object(reply.value_or(QJsonObject()), QStringLiteral("searchDto")));
}
