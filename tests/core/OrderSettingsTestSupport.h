#pragma once
// A settings store of its own plus a service pair list the test sets, a
// fresh process-wide order settings instance and no new pairs.
#include "core/AppState.h"
#include "core/StoreTestSupport.h"
#include "core/settings/OrderSettings.h"

class OrderSettingsTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        OrderSettings::resetSharedInstanceForTesting();
        AppState::resetNewPairStateForTesting();
        OrderSettings::setServicePairSource([this] { return m_service; });
    }
    void TearDown() override
    {
        OrderSettings::setServicePairSource(nullptr);
        OrderSettings::resetSharedInstanceForTesting();
        AppState::resetNewPairStateForTesting();
        StoreTest::TearDown();
    }

    // The service offers these pairs ("code:text" or a bare code, text "<code>/JPY").
    void setService(const QStringList &codes)
    {
        m_service.clear();
        for (const QString &code : codes)
            m_service.append({code, code + QStringLiteral("/JPY")});
    }

    static std::shared_ptr<MarketCondition> pair(const QString &code)
    {
        auto mc = std::make_shared<MarketCondition>();
        mc->symbolCode = code;
        mc->symbolText = code + QStringLiteral("/JPY");
        return mc;
    }

    // The new pairs of this login.
    static void setNewPairs(const QStringList &codes)
    {
        StoredPairList list;
        for (const QString &code : codes)
            list.append(pair(code));
        AppState::setIsHadNewCurrencyPair(true);
        AppState::setArrNewCurrencyPairIsUpdated(list);
    }

    template <class Rows> static QStringList codes(const Rows &rows)
    {
        QStringList out;
        for (const auto &row : rows)
            out.append(row ? textOrEmpty(row->currencyCode) : QStringLiteral("<null>"));
        return out;
    }

    QList<OrderSettings::ServicePair> m_service;
};
