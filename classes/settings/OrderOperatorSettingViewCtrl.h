#pragma once
// Page 3 of the order settings window: the seventeen operation switches of
// the working copy's orderOperation, each a label and a pop-up. Six on/off
// options (one-click settlement, one-click close-and-reverse, position lock,
// allowable spread, bid/ask stop loss, swap-point transfer) ask before they
// are switched on, the link setting at each of its two levels; the page
// remembers each option's last value and asks only when it is switched on
// from off, and any answer but OK puts the pop-up back. The streaming
// confirmation pop-up is always disabled (its value is kept as stored).
// Changing the allowable spread shows its alert after orders again.
#include <QList>
#include "settings/BaseOrderSettingViewCtrl.h"

class QComboBox;
class QGroupBox;
class QLabel;

class OrderOperatorSettingViewCtrl : public BaseOrderSettingViewCtrl
{
    Q_OBJECT
public:
    // The rows, in the page's order.
    enum Row {
        OrderDialog,
        OrrderDialogStreamming,
        ConfirmScreen,
        ConfirmScreenStreamming,
        ConfirmScreenAllClose,
        DeakAcceptanceMsg,
        DealAcceptancePackageOrderMsg,
        RateDiffStadAmount,
        OneClickClose,
        OneClickDotenOrder,
        PositionLock,
        CloseSeq,
        CloseOption,
        AllowableSpread,
        LinkSetting,
        BidAskStopLoss,
        SwapPointTransfer,
        RowCount
    };

    explicit OrderOperatorSettingViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings,
                                          QWidget *parent = nullptr);

    const char *titleKey() const override { return "ORD_STG_menu_item_order_operation"; }
    void updateSettings() override;
    void viewIsAddedToSuperView() override { superViewDidResize(); }
    void superViewDidResize() override;

    void initLabel();
    void initCombobox();
    void setToolTip();

    // The close-sequence mapping: value 2 to 4 shows index value - 1, any
    // other 0; index 0 to 3 writes 1 to 4, anything else 1. Other pop-ups: 0.
    int getIndexOf(const QComboBox *popup, int value) const;
    int getEnumValueOf(const QComboBox *popup, int index) const;

    // The action of a row's pop-up (the guarded rows ask first).
    void pushRow(Row row);

    QComboBox *popupOf(Row row) const { return m_popups.value(row); }
    QLabel *labelOf(Row row) const { return m_labels.value(row); }
    QGroupBox *groupBox() const { return m_groupBox; }

protected:
    void loadView() override;
    void awakeFromNib() override;

private:
    void guardOnOff(Row row, bool &previous);
    void pushLinkSetting();

    QGroupBox *m_groupBox = nullptr;
    QList<QComboBox *> m_popups;
    QList<QLabel *> m_labels;
    QList<QStringList> m_items;
    bool m_previousOneclick = false;
    bool m_previousOneClickDotenOrder = false;
    bool m_previousPositionLock = false;
    bool m_previousAllowableSpread = false;
    bool m_previousBidAskStopLoss = false;
    bool m_previousSwapPointTransfer = false;
    int m_previousLinkSetting = 0;
};
