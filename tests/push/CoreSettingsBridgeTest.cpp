// The links between the data cache and the core's settings: the lot lookup
// reads the order settings' rows, the order settings take their pairs from
// the service's list in the cache, and the stored pair list lives in the cache.
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "core/AppState.h"
#include "core/SettingInfo.h"
#include "core/settings/OrderSettings.h"
#include "platform/Bundle.h"
#include "push/cache/CommonUtils.h"
#include "push/cache/CoreSettingsBridge.h"
#include "push/cache/DataProvider.h"

namespace {

DataProvider::MarketConditionRow servicePair(const QString &code)
{
    auto pair = std::make_shared<MarketConditionDtos>();
    pair->symbolCode = code;
    pair->symbolText = code + QStringLiteral("/JPY");
    return pair;
}

} // namespace

TEST(CoreSettingsBridge, LinksTheOrderSettingsAndThePairListsToTheCache)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    platform::StandardFolders::setTestRoot(dir.path());
    SettingInfo::resetSharedInstanceForTesting();
    OrderSettings::resetSharedInstanceForTesting();
    DataProvider cache;
    setDataProvider(&cache);
    cache.setSoftArrMarketConditionServerForCalculating({servicePair("1"), servicePair("2")});
    {
        AppState state;
        CoreSettingsBridge bridge(&state);
        const auto settings = OrderSettings::getOrderSettings();
        ASSERT_EQ(settings->tableData().size(), 2);
        EXPECT_EQ(settings->tableData().at(1)->currencyText, OptionalText("2/JPY"));
        settings->tableData().at(1)->lotNum.setValue(QStringLiteral("5"));
        EXPECT_EQ(CommonUtils::getLotNumberFromCurrencyPairCode(QStringLiteral("2")), QStringLiteral("5"));
        EXPECT_EQ(CommonUtils::getLotNumberFromCurrencyPairCode(QStringLiteral("1")), QStringLiteral("1"));
        EXPECT_EQ(CommonUtils::getLotNumberFromCurrencyPairCode(QStringLiteral("8")), QString());

        auto stored = std::make_shared<MarketCondition>();
        stored->symbolCode = QStringLiteral("2");
        state.setMarketConditionStored(StoredPairList{stored});
        ASSERT_EQ(cache.getSoftArrMarketConditionStoredForCalculating().size(), 1);
        EXPECT_EQ(cache.getSoftArrMarketConditionStoredForCalculating().at(0), stored);
    }
    // The links are taken back with the bridge.
    EXPECT_EQ(CommonUtils::getLotNumberFromCurrencyPairCode(QStringLiteral("2")), QString());
    EXPECT_TRUE(OrderSettings::servicePairs().isEmpty());
    setDataProvider(nullptr);
    OrderSettings::resetSharedInstanceForTesting();
    SettingInfo::resetSharedInstanceForTesting();
    platform::StandardFolders::setTestRoot(QString());
}
