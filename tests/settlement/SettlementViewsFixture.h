#pragma once
// The fixture of the settlement views without the service: a sealed
// settings store, a pair table (USD/JPY with 3 decimals, EUR/USD with 5),
// the shared order settings over those pairs, rate rows in a data cache of
// its own, the login's server date, and a copy of the order settings with
// the USD/JPY settlement distances at 50 pips.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/ServerTime.h"
#include "core/SettingInfo.h"
#include "core/settings/OrderSettingTableData.h"
#include "core/settings/OrderSettings.h"
#include "platform/Bundle.h"
#include "push/cache/DataProvider.h"
#include "support/FakePairLookup.h"

class SettlementViewsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        platform::StandardFolders::setTestRoot(m_dir.path());
        SettingInfo::resetSharedInstanceForTesting();
        m_pairs.add(QStringLiteral("1"), QStringLiteral("USD/JPY"), QStringLiteral("10000"), QStringLiteral("3"));
        m_pairs.add(QStringLiteral("9"), QStringLiteral("EUR/USD"), QStringLiteral("10000"), QStringLiteral("5"));
        OrderSettings::setServicePairSource([] {
            return QList<OrderSettings::ServicePair>{{QStringLiteral("1"), QStringLiteral("USD/JPY")},
                                                     {QStringLiteral("9"), QStringLiteral("EUR/USD")}};
        });
        OrderSettings::resetSharedInstanceForTesting();
        setDataProvider(&m_cache);
        setRate("1", "USD/JPY", "110.000", "110.003");
        setRate("9", "EUR/USD", "1.10000", "1.10002");
        setServerDateTimeProvider([] { return OptionalText(QStringLiteral("2026.03.12.10.00.00")); });
        m_settings = std::make_shared<OrderSettings>(*OrderSettings::getOrderSettings());
        auto row = m_settings->getSettingsWithCurrencyCode(QStringLiteral("1"));
        row->closeLimitMargin.setValueNum(50);
        row->closeStoplossMargin.setValueNum(50);
    }
    void TearDown() override
    {
        setServerDateTimeProvider({});
        setDataProvider(nullptr);
        OrderSettings::setServicePairSource({});
        OrderSettings::resetSharedInstanceForTesting();
        SettingInfo::resetSharedInstanceForTesting();
        platform::StandardFolders::setTestRoot(QString());
    }
    void setRate(const char *code, const char *pair, const char *bid, const char *ask)
    {
        DataProvider::RateList rows;
        for (const auto &r : m_cache.getSoftArrRateListForCalculating())
            if (r->symbolCode != QLatin1String(code))
                rows.append(r);
        auto rate = std::make_shared<PriceAndQuotationDtos>();
        rate->symbolCode = QLatin1String(code);
        rate->currpairText = QLatin1String(pair);
        rate->bidRate = QLatin1String(bid);
        rate->askRate = QLatin1String(ask);
        rows.append(rate);
        m_cache.setSoftArrRateListForCalculating(rows);
    }

    QTemporaryDir m_dir;
    FakePairLookup m_pairs;
    DataProvider m_cache;
    std::shared_ptr<OrderSettings> m_settings;
};
