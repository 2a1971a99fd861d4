#pragma once
// The state of the service client, shared by the four parts of its
// implementation (WebService.cpp, WebServiceQueries.cpp, WebServiceOrders.cpp,
// WebServiceAccount.cpp); nothing outside the client includes it.
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <atomic>
#include <memory>
#include <optional>
#include "WebService/ConnectionUtils.h"
#include "WebService/WebService.h"
#include "WebService/dto/UserInfoDto.h"

struct WebServicePrivate
{
    WebServicePrivate(std::unique_ptr<ConnectionUtils> connector, const QUrl &url, const QUrl &urlFree,
                      const QUrl &urlPush)
        : m_connector(std::move(connector)), m_baseUrl(url), m_baseUrlFree(urlFree), m_baseUrlPush(urlPush)
    {
    }

    std::unique_ptr<ConnectionUtils> m_connector;
    QUrl m_baseUrl;
    QUrl m_baseUrlFree;
    QUrl m_baseUrlPush;

    mutable QMutex m_stateMutex;
    std::optional<UserInfoDto> m_userInfo;
    OptionalText m_result;
    WebService::CloseSettingsProvider m_closeSettings;
    WebService::BusinessDayListProvider m_businessDays;
    QStringList m_lastBusinessDays;

    mutable QMutex m_pairMutex;
    QHash<QString, WebService::PairRow> m_currencyPairsDictWithKeyCode;
    QHash<QString, WebService::PairRow> m_currencyPairsDictWithKeyText;
    // Moved under m_pairMutex after each change of the two above.
    std::atomic<quint64> m_pairChanges{0};
    double m_alertRatio = 0;
    double m_lossCutRatio = 0;
    int m_marginCalculationSystem = 0;

    // Requests under way that change orders or money (isChangeUnderWay).
    std::atomic<int> m_changesUnderWay{0};
};

// Stands while an operation that places, changes, cancels or settles an
// order, or moves money, waits for its reply.
class ChangeUnderWay
{
public:
    explicit ChangeUnderWay(WebServicePrivate &d)
        : m_count(d.m_changesUnderWay)
    {
        ++m_count;
    }
    ~ChangeUnderWay() { --m_count; }
    ChangeUnderWay(const ChangeUnderWay &) = delete;
    ChangeUnderWay &operator=(const ChangeUnderWay &) = delete;

private:
    std::atomic<int> &m_count;
};
