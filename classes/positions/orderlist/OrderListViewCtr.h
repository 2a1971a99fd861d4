#pragma once
// The order list (screen type 0): every open order leg of the account, one
// row a leg, from the data cache's order snapshot and kept current by the
// push layer: a full rebuild when orders come or go, the rows of the
// changed orders refreshed otherwise and with each 1.0 s snapshot. Above the
// table four filters (pair, order kind, side, execution condition), the
// cancel button with its pull-down and the change button; the frame's gear
// menu prints the list, its paint menu opens the list colours.
//
// GUI thread (the push hooks arrive there through the screen's adapter).
#include "positions/orderlist/OrderTableController.h"

class QComboBox;

class OrderListViewCtr : public OrderTableController
{
    Q_OBJECT
public:
    static constexpr int kScreenType = int(ScreenKind::OrderList);

    explicit OrderListViewCtr(QWidget *parent = nullptr);

    // The cancel dialog opened from an order list is on show.
    static bool checkOrderCancelIsShowing();

    // ---- Screen hooks ----
    using NSBaseViewController::refreshUIWithData;
    using NSBaseViewController::updateListInScreen;
    void refreshUI() override;
    void refreshUIWithData(const push::OrderList &orders) override;
    void updateListInScreen(const push::OrderList &orders) override;
    bool isSavedAfterClose() const override { return true; }
    // The column setting, into the framework's local setting (once set up).
    void saveLocalSetting() override;

    // ---- Filters ----
    QComboBox *popUp_currencyPair() const { return m_popUpCurrencyPair; }
    QComboBox *popUp_otherType() const { return m_popUpOtherType; }
    QComboBox *popUp_sellBuy() const { return m_popUpSellBuy; }
    QComboBox *popUp_executionCondition() const { return m_popUpExecutionCondition; }
    // A row passes every chosen filter.
    bool passesFilters(const OrderModel &row) const;
    // After the user chose a filter item: nothing selected, the rows filtered anew.
    void filterChanged();

    // ---- Printing ----
    QAction *gearMenuItem1() const { return m_gearMenuItem1; }
    void clickGearMenuItem1();
    // The caption lines of the print.
    QStringList printCaptions() const;

protected:
    void awakeFromNib() override;

    QStringList defaultShownColumns() const override;
    QStringList defaultHiddenColumns() const override;
    QList<std::pair<QString, bool>> versionUpColumns() const override;
    Rows legsToCancel(const Rows &selected) const override;
    bool canChange(const OrderModel &row) const override;
    void updateButtons() override;

private:
    void buildFilters();
    void rebuild(const push::OrderList &orders);
    void addItemCurrencyPair();
    void setToolTips();

    QComboBox *m_popUpCurrencyPair = nullptr;
    QComboBox *m_popUpOtherType = nullptr;
    QComboBox *m_popUpSellBuy = nullptr;
    QComboBox *m_popUpExecutionCondition = nullptr;
    QAction *m_gearMenuItem1 = nullptr;
};
