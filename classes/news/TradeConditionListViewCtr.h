#pragma once
// The trading-conditions screen (screen type 12): per currency pair the
// trade unit, the largest order, the position limit and the margins of a
// sell and a buy position, built once when the screen opens from the pair
// list the data cache received at login (no request). Rows keep the
// server's order; printing from the gear menu. GUI thread.
#include <QStringList>
#include "WebService/dto/MarketConditionDtos.h"
#include "mainwindow/api/NSBaseViewController.h"

class QLabel;
class QTableWidget;

struct TradeConditionListModel
{
    QString currencyPair;
    QString tradeUnit;
    QString maxOrderable;
    QString positionLimit;
    QString marginSell;
    QString marginBuy;

    // marginCalculationSystem 1: margins as amounts (grouped, no fraction);
    // otherwise the rate in whole percent ("4%").
    static TradeConditionListModel initWithMarketCondition(const MarketConditionDtos &dto, int marginCalculationSystem);
};

class TradeConditionListViewCtr : public NSBaseViewController
{
    Q_OBJECT
public:
    static constexpr int kScreenType = int(ScreenKind::TradingConditions);
    explicit TradeConditionListViewCtr(QWidget *parent = nullptr);

    bool isSavedAfterClose() const override { return true; }
    void clickGearMenuItem1();
    QStringList printCaptionLines() const;

    QTableWidget *tblData() const { return m_tblData; }
    const QList<TradeConditionListModel> &dataList() const { return m_dataList; }

protected:
    void awakeFromNib() override;
    void writeSetting() override;

private:
    void threadStartWebService();
    void changeTooltip();

    QTableWidget *m_tblData = nullptr;
    QLabel *m_lblMessage = nullptr;
    QList<TradeConditionListModel> m_dataList;
};
