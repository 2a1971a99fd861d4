#pragma once
// Pages 1 and 2 of the order settings window: what a click on a rate does in
// the rate list (rateListSetting) or the rate panel (ratePanelSetting) of
// the working copy. A four-row radio group chooses the quick order, the
// normal order window, the streaming order window or a one-click order;
// three boxes add a limit, stop-loss or trail pip difference to one-click
// orders and are enabled (and kept) only while the one-click row is chosen.
// Stop loss and trail exclude each other. Every change of the order method
// shows the page's notice. The two pages are one design; each names its
// record and texts.
#include "settings/BaseOrderSettingViewCtrl.h"

class QCheckBox;
class RadioMatrix;
class RateSetting;

class OrderMethodSettingViewCtrl : public BaseOrderSettingViewCtrl
{
    Q_OBJECT
public:
    void updateSettings() override;

    void setToolTip();
    void updateCheckboxState();
    // The radio group's action (the row chosen by the user is selected).
    void pushRadioGroupOrderMethod();
    void limitChecked();
    void stoplossChecked();
    void trailChecked();

    int currentRow() const { return m_currentRow; }
    RadioMatrix *radioOrder() const { return m_radioOrder; }
    QCheckBox *chkLimitPip() const { return m_chkLimitPip; }
    QCheckBox *chkStopLossPip() const { return m_chkStopLossPip; }
    QCheckBox *chkTrailPip() const { return m_chkTrailPip; }

    // The order method of a row (0 quick, 1 normal, 2 streaming, 3 one-click)
    // and the row of a method (anything but 1 to 4: row 0).
    static int orderMethodOfRow(int row);
    static int rowOfOrderMethod(int orderMethod);

protected:
    OrderMethodSettingViewCtrl(const QString &nibName, const std::shared_ptr<OrderSettings> &orderSettings,
                               QWidget *parent);
    virtual std::shared_ptr<RateSetting> record() const = 0;
    virtual const char *noticeTitleKey() const = 0;
    virtual const char *noticeMessageKey() const = 0;

    void loadView() override;
    void awakeFromNib() override;

private:
    int m_currentRow = 0;
    RadioMatrix *m_radioOrder = nullptr;
    QCheckBox *m_chkLimitPip = nullptr;
    QCheckBox *m_chkStopLossPip = nullptr;
    QCheckBox *m_chkTrailPip = nullptr;
};

class OrderMethodRateListSettingViewCtrl : public OrderMethodSettingViewCtrl
{
    Q_OBJECT
public:
    explicit OrderMethodRateListSettingViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings,
                                                QWidget *parent = nullptr);
    const char *titleKey() const override { return "ORD_STG_menu_item_rate_list"; }

protected:
    std::shared_ptr<RateSetting> record() const override;
    const char *noticeTitleKey() const override { return "ORD_STG_rate_alert_title"; }
    const char *noticeMessageKey() const override { return "ORD_STG_rate_alert_message"; }
};

class OrderMethodRatePanelSettingViewCtrl : public OrderMethodSettingViewCtrl
{
    Q_OBJECT
public:
    explicit OrderMethodRatePanelSettingViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings,
                                                 QWidget *parent = nullptr);
    const char *titleKey() const override { return "ORD_STG_menu_item_rate_panel"; }

protected:
    std::shared_ptr<RateSetting> record() const override;
    const char *noticeTitleKey() const override { return "ORD_STG_rate_alert_title_rpn"; }
    const char *noticeMessageKey() const override { return "ORD_STG_rate_alert_message_rpn"; }
};
