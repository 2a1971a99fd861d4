#pragma once
// Page 0 of the order settings window: the values a new order window starts
// with (the working copy's orderInitial): order and settlement methods,
// cross orders for ordinary, IFD/IFO and one-click orders, the expiry and
// the execution conditions of new and settlement orders. Each pop-up item
// carries its code as tag; the selected tag is what is stored.
//
// Switching ordinary or one-click cross orders on, or IFD/IFO cross orders
// off, asks first (OK focused); any other answer puts the pop-up back.
// Nothing reaches the working copy before updateSettings.
#include "settings/BaseOrderSettingViewCtrl.h"

class QComboBox;

class InitValueSettingViewCtrl : public BaseOrderSettingViewCtrl
{
    Q_OBJECT
public:
    explicit InitValueSettingViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings, QWidget *parent = nullptr);

    const char *titleKey() const override { return "ORD_STG_menu_item_initial"; }
    void updateSettings() override;

    void initLabel();
    void initCombobox();
    void setToolTip();

    // The cross-order pop-ups' actions (the others only take the focus).
    void pushComboCrossOrder();
    void pushComboCrossOrderIF();
    void pushComboCrossOrderPip();

    QComboBox *cbOrderMethod() const { return m_cbOrderMethod; }
    QComboBox *cbClosingMethod() const { return m_cbClosingMethod; }
    QComboBox *cbCrossOrder() const { return m_cbCrossOrder; }
    QComboBox *cbCrossOrderIF() const { return m_cbCrossOrderIF; }
    QComboBox *cbCrossOrderPip() const { return m_cbCrossOrderPip; }
    QComboBox *cbExpiration() const { return m_cbExpiration; }
    QComboBox *cbOpenExeCondition() const { return m_cbOpenExeCondition; }
    QComboBox *cbCloseExeCondition() const { return m_cbCloseExeCondition; }

protected:
    void loadView() override;
    void awakeFromNib() override;

private:
    // One guarded cross-order pop-up: asks when the value goes from `from`
    // to the other one; keeps the previous value.
    void guardCrossOrder(QComboBox *popup, int &previous, int askFrom, const char *titleKey, const char *messageKey);

    QComboBox *m_cbOrderMethod = nullptr;
    QComboBox *m_cbClosingMethod = nullptr;
    QComboBox *m_cbCrossOrder = nullptr;
    QComboBox *m_cbCrossOrderIF = nullptr;
    QComboBox *m_cbCrossOrderPip = nullptr;
    QComboBox *m_cbExpiration = nullptr;
    QComboBox *m_cbOpenExeCondition = nullptr;
    QComboBox *m_cbCloseExeCondition = nullptr;
    QList<class QLabel *> m_labels;
    int m_previousCrossOrder = 0;
    int m_previousCrossOrderIf = 0;
    int m_previousCrossOrderPip = 0;
};
