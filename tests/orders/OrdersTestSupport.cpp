#include "OrdersTestSupport.h"

#include "core/ServerTime.h"
#include "core/SettingInfo.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/OrderSettings.h"
#include "orders/inputs/ActivatePriceOpenOrderVC.h"
#include "orders/inputs/OrderRateView2Ctrl.h"
#include "orders/inputs/OrderRateViewCtrl.h"
#include "orders/inputs/RateTrailOpenOrderVC.h"
#include "platform/Bundle.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/calendar/CalendarThemeManager.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/design/DesignSettingData.h"
#include "ui/kit/UiSettingsHooks.h"

namespace orderstest {

namespace {
int g_themeType = 0;
} // namespace

PairTable::PairTable()
{
    setMarketConditionLookup(this);
}

PairTable::~PairTable()
{
    setMarketConditionLookup(nullptr);
}

void PairTable::add(const QString &code, const QString &text, const QString &digits, const QString &lotAmount,
                    const QString &orderMaxLot)
{
    auto pair = std::make_shared<MarketConditionDtos>();
    pair->symbolCode = code;
    pair->symbolText = text;
    pair->decimalEffectiveDigit = digits;
    pair->lotAmount = lotAmount;
    pair->orderMaxLot = orderMaxLot;
    m_byCode.insert(code, pair);
    m_byText.insert(text, pair);
    m_order.append(pair);
}

std::shared_ptr<const MarketConditionDtos> PairTable::searchMarketConditionFromCode(const QString &code) const
{
    return m_byCode.value(code);
}

std::shared_ptr<const MarketConditionDtos> PairTable::searchMarketConditionFromText(const QString &text) const
{
    return m_byText.value(text);
}

void OrdersTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    platform::StandardFolders::setTestRoot(m_dir.path());
    SettingInfo::resetSharedInstanceForTesting();
    m_pairs.add(QStringLiteral("1"), kUsdJpy, QStringLiteral("3"), QStringLiteral("10000"), QStringLiteral("500"));
    m_pairs.add(QStringLiteral("2"), kEurUsd, QStringLiteral("5"), QStringLiteral("10000"), QStringLiteral("300"));
    m_pairs.add(QStringLiteral("3"), kEurJpy, QStringLiteral("3"), QStringLiteral("10000"), QStringLiteral("500"));
    OrderSettings::setServicePairSource([this] {
        QList<OrderSettings::ServicePair> list;
        for (const auto &pair : m_pairs.pairs())
            list.append({pair->symbolCode, pair->symbolText});
        return list;
    });
    OrderSettings::resetSharedInstanceForTesting();
    setDataProvider(&m_cache);
    setShownPairs({kUsdJpy, kEurUsd, kEurJpy});
    setRate(kUsdJpy, QStringLiteral("110.480"), QStringLiteral("110.500"));
    setRate(kEurUsd, QStringLiteral("1.12340"), QStringLiteral("1.12360"));
    setRate(kEurJpy, QStringLiteral("124.120"), QStringLiteral("124.150"));
    setServerDateTimeProvider([] { return OptionalText(QStringLiteral("2026.03.12.10.00.00")); });
    loadTheme(0);
}

void OrdersTest::TearDown()
{
    setServerDateTimeProvider({});
    setDataProvider(nullptr);
    OrderSettings::setServicePairSource({});
    OrderSettings::resetSharedInstanceForTesting();
    SettingInfo::resetSharedInstanceForTesting();
    platform::StandardFolders::setTestRoot(QString());
}

QString OrdersTest::symbolCodeOf(const QString &pairText)
{
    return textOrEmpty(marketConditionLookup()->searchSymbolCodeFromText(pairText));
}

void OrdersTest::setRate(const QString &pairText, const QString &bid, const QString &ask)
{
    DataProvider::RateList rows;
    for (const auto &row : m_cache.getSoftArrRateListForCalculating()) {
        if (row->currpairText != pairText)
            rows.append(row);
    }
    auto rate = std::make_shared<PriceAndQuotationDtos>();
    rate->symbolCode = symbolCodeOf(pairText);
    rate->currpairText = pairText;
    rate->bidRate = bid;
    rate->askRate = ask;
    rows.append(rate);
    m_cache.setSoftArrRateListForCalculating(rows);
}

void OrdersTest::removeRate(const QString &pairText)
{
    DataProvider::RateList rows;
    for (const auto &row : m_cache.getSoftArrRateListForCalculating()) {
        if (row->currpairText != pairText)
            rows.append(row);
    }
    m_cache.setSoftArrRateListForCalculating(rows);
}

void OrdersTest::setShownPairs(const QStringList &shown, const QStringList &hidden)
{
    DataProvider::StoredMarketConditionList stored;
    const auto add = [&](const QString &text, bool enable) {
        const auto pair = m_pairs.searchMarketConditionFromText(text);
        auto entry = MarketCondition::initWithMarketConditionDto(*pair);
        entry->enable = enable;
        stored.append(entry);
    };
    for (const QString &text : shown)
        add(text, true);
    for (const QString &text : hidden)
        add(text, false);
    m_cache.setSoftArrMarketConditionStoredForCalculating(stored);
}

std::shared_ptr<OrderSettingTableData> OrdersTest::settingsRow(const QString &pairText)
{
    return OrderSettings::getOrderSettings()->getSettingsWithCurrencyCode(symbolCodeOf(pairText));
}

std::shared_ptr<PipOrderSettingTableData> OrdersTest::pipRow(const QString &pairText)
{
    return OrderSettings::getOrderSettings()->getPipSettingsWithCurrencyCode(symbolCodeOf(pairText));
}

void OrdersTest::loadTheme(int themeType)
{
    g_themeType = themeType;
    UiSettingsHooks hooks;
    hooks.themeType = [] { return g_themeType; };
    setUiSettingsHooks(hooks);
    ColorDataBases::reset();
    ColorDataBases::loadColorDatabasesWithThemeName(themeType == 0 ? QStringLiteral("blue") : QStringLiteral("white"));
    DesignSettingData::reset();
    CalendarThemeManager::reset(); // the date pickers take the theme just loaded
}

// ---- The window stand-in ----------------------------------------------------------

FakeOrderWindow::FakeOrderWindow(QWidget *parent)
    : QWidget(parent)
{
    settings = std::make_shared<OrderSettings>(*OrderSettings::getOrderSettings());
    const QString empty = QStringLiteral("");
    for (InputMultiOrderDto *leg : {&first, &second, &third})
        *leg = InputMultiOrderDto::initWithData(empty, empty, empty, empty, empty, empty, empty, empty, empty, empty,
                                                empty, empty, empty, empty, empty, empty, empty, empty, empty, empty);
}

FakeOrderWindow::~FakeOrderWindow() = default;

void FakeOrderWindow::validateAtViewCtrl(BaseOrderTypeViewCtrl *, std::unique_ptr<AlertDlgCtrl> alert)
{
    alerts.append({alert->lcAlertTitle(), alert->lcAlertMesage()});
}

std::unique_ptr<OrderRateViewCtrl> FakeOrderWindow::getCurrentOrderRateCtrl()
{
    return std::move(heldOrderRate);
}

ActivatePriceOpenOrderVC *FakeOrderWindow::activation()
{
    if (!m_activation) {
        m_activation = new ActivatePriceOpenOrderVC(this);
        m_activation->view();
        // Hidden until a page moves it into its container.
        m_activation->hide();
    }
    return m_activation;
}

RateTrailOpenOrderVC *FakeOrderWindow::trail()
{
    if (!m_trail) {
        m_trail = new RateTrailOpenOrderVC(this);
        m_trail->view();
        // Hidden until a page moves it into its container.
        m_trail->hide();
    }
    return m_trail;
}

RateTrailOpenOrderVC *FakeOrderWindow::getCurrentRateTrail2OpenOrderVC()
{
    if (!m_trail2) {
        m_trail2 = new RateTrailOpenOrderVC(this);
        m_trail2->view();
        // Hidden until a page moves it into its container.
        m_trail2->hide();
    }
    return m_trail2;
}

static OrderRateView2Ctrl *madeOnce(QPointer<OrderRateView2Ctrl> &slot, QWidget *parent)
{
    if (!slot) {
        slot = new OrderRateView2Ctrl(parent);
        slot->view();
        slot->hide();
    }
    return slot;
}

OrderRateView2Ctrl *FakeOrderWindow::getCurrentOrderRateDONE()
{
    return madeOnce(m_done, this);
}

OrderRateView2Ctrl *FakeOrderWindow::getCurrentOrderRateOCO1()
{
    return madeOnce(m_oco1, this);
}

OrderRateView2Ctrl *FakeOrderWindow::getCurrentOrderRateOCO2()
{
    return madeOnce(m_oco2, this);
}

InputMultiOrderDto openingLeg(const QString &pairText, const QString &orderType, const QString &side,
                              const QString &qty, const QString &straddle, const QString &expireType)
{
    const QString empty = QStringLiteral("");
    InputMultiOrderDto leg = InputMultiOrderDto::initWithData(empty, empty, empty, empty, empty, empty, empty, empty,
                                                              empty, empty, empty, empty, empty, empty, empty, empty,
                                                              empty, empty, empty, empty);
    leg.symbolCode = OrdersTest::symbolCodeOf(pairText);
    leg.orderType = orderType;
    leg.side = side;
    leg.orderQty = qty;
    leg.straddle = straddle;
    leg.openClose = straddle == QStringLiteral("1") ? QStringLiteral("1") : QStringLiteral("2");
    leg.orderExpireType = expireType;
    leg.orderSubId = QStringLiteral("1");
    return leg;
}

} // namespace orderstest
