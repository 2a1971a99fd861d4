#pragma once
// What the order window's pages and sub-views read of the rest of the
// program, set up for one test: a settings store below a temporary folder,
// the order settings made from a small pair table (USD/JPY with 3 digits,
// EUR/USD with 5, EUR/JPY with 3), the pairs' current rates and the user's
// shown pairs in the data cache, the server date, the theme. And a stand-in
// for the order window that records what the pages ask of it.
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "WebService/MarketConditionLookup.h"
#include "core/settings/OrderSettingTableData.h"
#include "core/settings/PipOrderSettingTableData.h"
#include "orders/pages/BaseOrderTypeViewCtrl.h"
#include "push/cache/DataProvider.h"

class ActivatePriceOpenOrderVC;
class OrderRateView2Ctrl;
class OrderRateViewCtrl;
class RateTrailOpenOrderVC;

namespace orderstest {

// The pair table of the tests.
class PairTable : public MarketConditionLookup
{
public:
    PairTable();
    ~PairTable() override;
    void add(const QString &code, const QString &text, const QString &digits, const QString &lotAmount,
             const QString &orderMaxLot);
    std::shared_ptr<const MarketConditionDtos> searchMarketConditionFromCode(const QString &code) const override;
    std::shared_ptr<const MarketConditionDtos> searchMarketConditionFromText(const QString &text) const override;
    QList<std::shared_ptr<const MarketConditionDtos>> pairs() const { return m_order; }

private:
    QHash<QString, std::shared_ptr<const MarketConditionDtos>> m_byCode;
    QHash<QString, std::shared_ptr<const MarketConditionDtos>> m_byText;
    QList<std::shared_ptr<const MarketConditionDtos>> m_order;
};

inline const QString kUsdJpy = QStringLiteral("USD/JPY");
inline const QString kEurUsd = QStringLiteral("EUR/USD");
inline const QString kEurJpy = QStringLiteral("EUR/JPY");

// The fixture every order test starts from.
class OrdersTest : public ::testing::Test
{
public:
    static QString symbolCodeOf(const QString &pairText);

protected:
    void SetUp() override;
    void TearDown() override;

    // The pair's current rate row in the data cache (replaces the old one).
    void setRate(const QString &pairText, const QString &bid, const QString &ask);
    void removeRate(const QString &pairText);
    // The user's shown pairs, in order (the others stored but not shown).
    void setShownPairs(const QStringList &shown, const QStringList &hidden = {});
    // The per-pair order settings row of the shared order settings.
    std::shared_ptr<OrderSettingTableData> settingsRow(const QString &pairText);
    std::shared_ptr<PipOrderSettingTableData> pipRow(const QString &pairText);
    // The theme table (0 blue, 1 white) and the design colours made anew.
    void loadTheme(int themeType);

    QTemporaryDir m_dir;
    PairTable m_pairs;
    DataProvider m_cache;
};

// The order window as far as a page talks to it.
class FakeOrderWindow : public QWidget, public BaseOrderTypeViewCtrlDelegate
{
public:
    explicit FakeOrderWindow(QWidget *parent = nullptr);
    ~FakeOrderWindow() override;

    // What the pages reported.
    struct Alert
    {
        QString title;
        QString message;
    };
    QList<Alert> alerts;
    int resizeCount = 0;
    QList<QWidget *> keyViewList;
    QWidget *firstResponder = nullptr;
    int pairChoices = 0;
    int sideChoices = 0;
    QString pipInfo;

    // State the pages read.
    std::shared_ptr<OrderSettings> settings;
    std::shared_ptr<OpenOrderParam> openParam;
    InputMultiOrderDto first;
    InputMultiOrderDto second;
    InputMultiOrderDto third;
    std::optional<DateTimeData> dateTime;
    std::shared_ptr<OrderParamSetting> composite;
    bool busy = false;
    bool choiceFromStreaming = false;
    OptionalText pairSelected;
    bool selectPairWhenMarketOrTrail = false;
    bool activatePriceVisible = false;
    std::unique_ptr<OrderRateViewCtrl> heldOrderRate;

    // The window's own sub-views (made on first request).
    ActivatePriceOpenOrderVC *activation();
    RateTrailOpenOrderVC *trail();

    // ---- BaseOrderTypeViewCtrlDelegate ----
    void resizeLayoutAtViewCtrl(BaseOrderTypeViewCtrl *) override { ++resizeCount; }
    void updateNextKeyViewListAtViewCtrl(BaseOrderTypeViewCtrl *, const QList<QWidget *> &views) override
    {
        keyViewList = views;
    }
    void choiceSellBuyAtViewCtrl(BaseOrderTypeViewCtrl *, RadioMatrix *) override { ++sideChoices; }
    void choiceCurrencyPairAtViewCtrl(BaseOrderTypeViewCtrl *, QComboBox *) override { ++pairChoices; }
    void choiceCrossOrderAtViewCtrl(BaseOrderTypeViewCtrl *, RadioMatrix *) override {}
    void choiceExecutionConditionAtViewCtrl(BaseOrderTypeViewCtrl *, RadioMatrix *) override {}
    void choiceRadioSellBuy2AtViewCtrl(BaseOrderTypeViewCtrl *, RadioMatrix *) override {}
    void validateAtViewCtrl(BaseOrderTypeViewCtrl *, std::unique_ptr<AlertDlgCtrl> alert) override;
    void mouseLeftClick() override {}
    void loadHourAndMinute() override {}
    void makeFirstResponderWithObject(QWidget *object) override { firstResponder = object; }
    std::unique_ptr<OrderRateViewCtrl> getCurrentOrderRateCtrl() override;
    bool isAvaiableCurrentOrderRateCtrl() override { return heldOrderRate != nullptr; }
    OrderRateView2Ctrl *getCurrentOrderRateDONE() override;
    OrderRateView2Ctrl *getCurrentOrderRateOCO1() override;
    OrderRateView2Ctrl *getCurrentOrderRateOCO2() override;
    ActivatePriceOpenOrderVC *getCurrentActivatePriceOpenOrderVC() override { return activation(); }
    RateTrailOpenOrderVC *getCurrentRateTrailOpenOrderVC() override { return trail(); }
    RateTrailOpenOrderVC *getCurrentRateTrail2OpenOrderVC() override;
    void updateLblPipInfo(const QString &text) override { pipInfo = text; }
    std::shared_ptr<OpenOrderParam> getOpenOrderParam() override { return openParam; }
    std::shared_ptr<OrderSettings> localOrderSettings() override { return settings; }
    std::shared_ptr<const PriceAndQuotationDtos> pDto() override { return m_pDto; }
    void setPDto(const std::shared_ptr<const PriceAndQuotationDtos> &dto) override { m_pDto = dto; }
    InputMultiOrderDto &inputOrderDtoFirst() override { return first; }
    InputMultiOrderDto &inputOrderDtoSecond() override { return second; }
    InputMultiOrderDto &inputOrderDtoThird() override { return third; }
    std::optional<DateTimeData> &dateTimeData() override { return dateTime; }
    std::shared_ptr<OrderParamSetting> lstCompositData() override { return composite; }
    void setLstCompositData(const std::shared_ptr<OrderParamSetting> &record) override { composite = record; }
    bool isBusyToOrder() override { return busy; }
    void setIsBusyToOrder(bool value) override { busy = value; }
    bool isChoiceNewCurrencyPairFromStreaming() override { return choiceFromStreaming; }
    void setIsChoiceNewCurrencyPairFromStreaming(bool value) override { choiceFromStreaming = value; }
    OptionalText currencyPairIsSelected() override { return pairSelected; }
    void setCurrencyPairIsSelected(const QString &pairText) override { pairSelected = pairText; }
    bool isSelectCPairWhenMarketOrTrail() override { return selectPairWhenMarketOrTrail; }
    void setIsSelectCPairWhenMarketOrTrail(bool value) override { selectPairWhenMarketOrTrail = value; }
    bool isActivatePriceVisible() override { return activatePriceVisible; }

private:
    QPointer<ActivatePriceOpenOrderVC> m_activation;
    QPointer<RateTrailOpenOrderVC> m_trail;
    QPointer<RateTrailOpenOrderVC> m_trail2;
    QPointer<OrderRateView2Ctrl> m_done;
    QPointer<OrderRateView2Ctrl> m_oco1;
    QPointer<OrderRateView2Ctrl> m_oco2;
    std::shared_ptr<const PriceAndQuotationDtos> m_pDto;
};

// A first leg as the order window builds it when it opens.
InputMultiOrderDto openingLeg(const QString &pairText, const QString &orderType, const QString &side,
                              const QString &qty, const QString &straddle = QStringLiteral("1"),
                              const QString &expireType = QStringLiteral("3"));

} // namespace orderstest
