// The vendor table and the texts the news screen, ticker and article window
// build from the service's fields, and the news screen's setting as the
// layout stores it (older archives included).
#include <gtest/gtest.h>

#include "news/NewsLocalSetting.h"
#include "core/LocalizedText.h"
#include "news/NewsVendors.h"
#include "news/TradeConditionListViewCtr.h"
#include "platform/KeyedArchive.h"
#include "support/ArchiveFixture.h"

namespace {

using namespace newsvendors;

// Names map to ids in the order chosen and unknown names are dropped. If nothing usable is left,
// or the all-sources entry appears anywhere in the choice, the result is the full default list.
TEST(NewsVendors, ChoicesBecomeVendorIdsNeverAskingNV24ForAll)
{
    // Ids of Halvern, ratewire, marlowWire and vestra, in the order getAllDistribution gives their
    // names. NV24's id, "6", is absent, so it is requested when chosen by name and not through a
    // fallback.
    const QStringList all = {"1", "7", "8", "2"};
    struct Case
    {
        const char *why;
        QStringList names;
        QStringList ids;
    } cases[] = {
        {"all sources", {allSources()}, all},
        {"all sources among others", {ratewire(), allSources()}, all},
        {"nothing chosen", {}, all},
        {"only unknown names", {QStringLiteral("Reuters"), QStringLiteral("3")}, all},
        {"the order of the choice", {ratewire(), halvern()}, {"7", "1"}},
        {"NV24 by name", {nv24(), marlowWire()}, {"6", "8"}},
        {"the Japanese vendor", {vestra()}, {"2"}},
        {"unknown names skipped", {QStringLiteral("x"), halvern()}, {"1"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(getIdsFromNames(c.names), c.ids) << c.why;
    EXPECT_EQ(getAllDistribution(), (QStringList{halvern(), ratewire(), marlowWire(), vestra()}));
    // Already implied by the exact list above, but this states the rule by itself, so it still
    // guards NV24 if someone extends the expected list.
    EXPECT_FALSE(getAllDistribution().contains(nv24()));
}

// Totals are cut into blocks of a hundred, and the last block ends at the total: 250 gives 1 to
// 100, 101 to 200 and 201 to 250. A block holding a single item shows just its number, as 201
// does, and zero or a negative total gives one "0U" entry.
TEST(NewsVendors, PageChoicesCoverTheTotalInRangesOfAHundred)
{
    const QString u = QStringLiteral("U");
    // Taken from the localized strings so that the expected texts follow whatever sign the loaded
    // language uses.
    const QString r = localizedString(QStringLiteral("NW_Quantity_RangeSign"));
    struct Case
    {
        int total;
        QStringList items;
    } cases[] = {
        {0, {"0U"}},
        {-3, {"0U"}},
        {1, {"1U"}},
        {2, {"1" + r + "2U"}},
        {100, {"1" + r + "100U"}},
        {101, {"1" + r + "100U", "101U"}},
        {200, {"1" + r + "100U", "101" + r + "200U"}},
        {201, {"1" + r + "100U", "101" + r + "200U", "201U"}},
        {250, {"1" + r + "100U", "101" + r + "200U", "201" + r + "250U"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(processQuantity(c.total, u), c.items) << c.total;
}

TEST(NewsVendors, ServiceDatesBecomeListTickerAndArticleTexts)
{
    EXPECT_EQ(listDateText(QStringLiteral("2024.03.05.09.07.00")), QStringLiteral("24/03/05 09:07:00"));
    // Month 13 is rejected as a date rather than rolled over into the next year.
    EXPECT_EQ(listDateText(QStringLiteral("2024.13.05.09.07.00")), std::nullopt);
    EXPECT_EQ(listDateText(std::nullopt), std::nullopt);
    EXPECT_EQ(tickerTimeText(QStringLiteral("2024.03.05.09.07.00")), QStringLiteral("09:07"));
    // A date without a time part gives the ticker an empty text, where listDateText reports bad
    // input as nullopt.
    EXPECT_EQ(tickerTimeText(QStringLiteral("2024.03.05")), QString());
    const QString heading = articleHeading(QStringLiteral("2024.03.05.09.07.00"), QStringLiteral("H"));
    // The heading drops the seconds, and the space before the two line breaks is part of the
    // expected text.
    EXPECT_EQ(heading, QStringLiteral("[24/03/05 09:07] \n\nH"));
    const QString article = articleText(heading, QStringLiteral("<b>body</b>"));
    // The divider is 24 U+2212 minus signs, not ASCII hyphens, and the body's markup passes
    // through unchanged.
    EXPECT_EQ(article, heading + QStringLiteral("\n") + QString(24, QChar(0x2212)) + QStringLiteral("\n<b>body</b>"));
    EXPECT_EQ(article.count(QChar(0x2212)), 24);
    EXPECT_FALSE(article.contains(u'-'));
}

// The id lookup also accepts what is not an id: an unknown "3" and a vendor's name both come back
// as they are, so entries stored in either form can go through it. NV24's "6" resolves too,
// although the default list leaves it out.
TEST(NewsVendors, SourcesTitleAndStoredEntries)
{
    EXPECT_EQ(titleFromDistributions(std::nullopt), titleFromDistributions(getAllDistribution()));
    EXPECT_EQ(titleFromDistributions(QStringList{ratewire(), halvern()}), QStringLiteral("ratewire, Halvern"));
    EXPECT_EQ(getNewsDeliveryFromVendorId(QStringLiteral("7")), ratewire());
    EXPECT_EQ(getNewsDeliveryFromVendorId(QStringLiteral("6")), nv24());
    EXPECT_EQ(getNewsDeliveryFromVendorId(QStringLiteral("3")), QStringLiteral("3"));
    EXPECT_EQ(getNewsDeliveryFromVendorId(halvern()), halvern());
    EXPECT_EQ(getNewsDeliveryFromVendorId(std::nullopt), QString());
}

// Reads a setting back from an archive holding just what the writer encodes, so a test can leave
// keys out. A failed read is recorded as a failure and replaced by a default setting, which lets
// callers dereference the result.
std::shared_ptr<NewsLocalSetting> roundTrip(testsupport::FixtureRecord::Writer write)
{
    auto setting = testsupport::readFixture<NewsLocalSetting>(std::move(write));
    EXPECT_TRUE(setting);
    return setting ? setting : NewsLocalSetting::initNeswLocalSetting();
}

TEST(NewsLocalSettingArchive, OlderArchivesAndMissingValuesComeBackUsable)
{
    // Stored ids become names; a single text is kept as one entry.
    auto s = roundTrip([](platform::KeyedArchiver &a) {
        a.encodeStringArray({"7", "1"}, QStringLiteral("NewsLocalSetting_currentDelivery"));
        a.encodeString(allSources(), QStringLiteral("NewsLocalSetting_lastDeliverySearch"));
    });
    EXPECT_EQ(s->currentDeliveries, (QStringList{ratewire(), halvern()}));
    EXPECT_EQ(s->lastDeliveriesSearch, QStringList{allSources()});
    // The writer stored no heights, so these are the defaults.
    EXPECT_EQ(s->heightSplitView, 404);
    EXPECT_DOUBLE_EQ(s->heightRatio, 0.633663);
    EXPECT_FALSE(s->orderSettingInfo1);
    // No current choice: both lists are the four vendors.
    s = roundTrip([](platform::KeyedArchiver &a) {
        // The stored "8" is valid, yet it is discarded: without a current choice the last search
        // is reset along with it.
        a.encodeStringArray({"8"}, QStringLiteral("NewsLocalSetting_lastDeliverySearch"));
    });
    EXPECT_EQ(s->currentDeliveries, getAllDistribution());
    EXPECT_EQ(s->lastDeliveriesSearch, getAllDistribution());
}

TEST(NewsLocalSettingArchive, EveryFieldSurvivesAndACopyHasItsOwnColumns)
{
    auto original = NewsLocalSetting::initNeswLocalSetting();
    original->newsListHeight = 210;
    original->detailViewHeight = 120;
    original->isAutoUpdate = true;
    original->lastDateSearch = QStringLiteral("2024/03/05");
    original->currentDate = QStringLiteral("2024/03/07");
    original->currentDeliveries = {halvern(), nv24()};
    original->lastDeliveriesSearch = {vestra()};
    original->lastDateLblSearch = QStringLiteral("24/03/05 10:00:00");
    original->quantity = QStringLiteral("1-100");
    original->heightSplitView = 330;
    original->heightRatio = 0.5;
    auto back = testsupport::roundTrip(*original);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->newsListHeight, 210);
    EXPECT_EQ(back->detailViewHeight, 120);
    EXPECT_TRUE(back->isAutoUpdate);
    EXPECT_EQ(back->lastDateSearch, original->lastDateSearch);
    EXPECT_EQ(back->currentDate, original->currentDate);
    EXPECT_EQ(back->currentDeliveries, original->currentDeliveries);
    EXPECT_EQ(back->lastDeliveriesSearch, original->lastDeliveriesSearch);
    EXPECT_EQ(back->lastDateLblSearch, original->lastDateLblSearch);
    EXPECT_EQ(back->quantity, original->quantity);
    EXPECT_EQ(back->heightSplitView, 330);
    // Exact comparison works because 0.5 has an exact binary form; the default ratio above needs
    // the tolerant check.
    EXPECT_EQ(back->heightRatio, 0.5);
    ASSERT_TRUE(back->orderSettingInfo);
    const auto copy = original->copyValues();
    // A shared object would let a column change in one setting show up in its copy.
    EXPECT_NE(copy->orderSettingInfo.get(), original->orderSettingInfo.get());
    EXPECT_EQ(copy->currentDeliveries, original->currentDeliveries);
}

TEST(TradeConditionRows, MarginsAsAmountsOrWholePercent)
{
    MarketConditionDtos pair;
    pair.symbolText = QStringLiteral("USD/JPY");
    pair.lotAmount = QStringLiteral("10000");
    pair.orderMaxLot = QStringLiteral("500");
    pair.positionMaxLot = QStringLiteral("3000");
    pair.sellMargin = QStringLiteral("40000.9");
    pair.buyMargin = QStringLiteral("40000");
    pair.marginRate = QStringLiteral("0.04");
    // The expected thousands separators depend on the default locale. It is process-wide, so the
    // last line sets the C locale for the tests that follow; the checks in between are EXPECTs,
    // which do not return early and skip it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto amounts = TradeConditionListModel::initWithMarketCondition(pair, 1);
    // The fraction is cut, not rounded: 40000.9 would otherwise show as 40,001.
    EXPECT_EQ(amounts.marginSell, QStringLiteral("40,000"));
    EXPECT_EQ(amounts.marginBuy, QStringLiteral("40,000"));
    EXPECT_EQ(amounts.currencyPair, QStringLiteral("USD/JPY"));
    // The trade unit keeps the service's text, without the grouping the margins get.
    EXPECT_EQ(amounts.tradeUnit, QStringLiteral("10000"));
    // With 2, and with 0 below, both sides come from marginRate instead of the sell and buy
    // amounts: 0.04 becomes 4%.
    const auto rate = TradeConditionListModel::initWithMarketCondition(pair, 2);
    EXPECT_EQ(rate.marginSell, QStringLiteral("4%"));
    EXPECT_EQ(rate.marginBuy, QStringLiteral("4%"));
    // 0.0333 is 3.33 percent, shown as a whole 3%.
    pair.marginRate = QStringLiteral("0.0333");
    EXPECT_EQ(TradeConditionListModel::initWithMarketCondition(pair, 0).marginSell, QStringLiteral("3%"));
    // A rate far beyond any integer type's range must end as 0%, not as an arbitrary number.
    pair.marginRate = QStringLiteral("1e300");
    EXPECT_EQ(TradeConditionListModel::initWithMarketCondition(pair, 0).marginSell, QStringLiteral("0%"));
    QLocale::setDefault(QLocale::c());
}

} // namespace
