#pragma once
// What the settlement window and the change-settlement window share, as
// one design ("CloseOrderDlg"), on the frame of the settlement windows
// (SettlementWindowFrame: the title strip, the registry entry, the result
// box, the busy state and the close path): the window built from the title strip, the
// rate header, the window's own price display, the one-row position table,
// the strip of four page tabs over the page container, and the footer with
// the confirmation check box, Order and Cancel; the frame of an attachable
// window (attach and detach, on top, the trigger-mode button, the gear
// menu, the images of the key state, the tooltips); resizing around the
// page; the price display; the one result box and what its OK does; the
// order button's caption; the pushed rates and positions handed to the
// subclass on the GUI thread. The windows add their pages and their order
// road. GUI thread.
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>
#include "WebService/NSCustomResult.h"
#include "WebService/dto/InputOrderDto.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "settlement/views/CloseOrderViewDelegate.h"
#include "settlement/common/SettlementWindowFrame.h"
#include "ui/theme/ColorCorvane.h"
#include "ui/widgets/OrderTypeViewDelegate.h"
#include "ui/widgets/TrackingView.h"

class CloseOrderBaseViewCtrl;
class CloseOrderConfirmCtrl;
class CloseOrderListCtrl;
class CustomContainerView;
class CustomOrderTypeView;
class OrderSettings;
class QCheckBox;
class QLabel;
class QPushButton;
class RatePanelCtrl;

class CloseOrderDlgBase : public SettlementWindowFrame, public OrderTypeViewDelegate, public FlashViewDelegate
{
    Q_OBJECT
public:
    ~CloseOrderDlgBase() override;

    // ---- Opening parameters ----
    // The position and its pair's display text.
    void setPosItem(const std::shared_ptr<const PositionSearchDtos> &posItem);
    std::shared_ptr<const PositionSearchDtos> positionItem() const { return m_posItem; }
    QString pairTextOfPosition() const { return m_symbolCodeString; }
    qint64 orderTypeValue() const { return m_orderTypeValue; }
    void setOrderTypeValue(qint64 value) { m_orderTypeValue = value; }
    bool triggerMode() const { return m_isTriggerMode; }
    void setTriggerMode(bool triggerMode) { m_isTriggerMode = triggerMode; }

    // The window is on show for the push layer (from its showing until it
    // closes, hidden for a request included).
    bool isDisplaying() const { return isShowing(); }
    bool isWindowLoaded() const override { return m_loaded; }

    // ---- Pages ----
    CloseOrderBaseViewCtrl *currentCloseViewCtrl() const { return m_currentCloseViewCtrl; }
    // Selects the tab of the page (0 normal, 1 OCO, 2 streaming, 3 time).
    void selectOrderMethod(qint64 page);
    CustomOrderTypeView *tabOfPage(qint64 page) const;
    void relayoutWindowWithViewHeight(double height);
    // A click on a tab that is neither selected nor disabled: its page.
    void selectAtOrderTypeView(CustomOrderTypeView *orderTypeView) override { enterPage(orderTypeView); }

    // ---- Footer ----
    void updateOrderButton();
    void chkDisplayConfirmClick();
    void clickCancel();
    virtual void clickOrder() = 0;

    CloseOrderConfirmCtrl *confirmDlg() const { return m_confirmDlg.get(); }

    // ---- Push (GUI thread, through the window's push adapter) ----
    void onRateUpdated(const push::RateRow &rate) override;
    void refreshPositions(const std::optional<push::PositionList> &positions) override;
    // The row (null: the pair's current rate) into pDto and the views.
    void refreshRateData(const std::shared_ptr<const PriceAndQuotationDtos> &rate);
    void refreshPosList(const std::optional<QList<std::shared_ptr<const PositionSearchDtos>>> &positions);

    // ---- The window's own price display ----
    void presentModifiedValues(const std::shared_ptr<const PriceAndQuotationDtos> &rate);
    bool isBid() const { return m_isBid; }
    double mBIDValue() const { return m_mBIDValue; }
    double mASKValue() const { return m_mASKValue; }
    TrackingView *leftFlashView() const { return m_leftFlashView; }
    TrackingView *rightFlashView() const { return m_rightFlashView; }
    void flashViewFinishedAnimating(TrackingView *view) override;

    // ---- OrderWindowRestorable: never saved nor re-created ----
    qint32 dialogType() const override { return -1; }
    platform::ObjectPtr orderParamSettingForSave() override { return nullptr; }

    // ---- Frame ----
    void triggerModeButtonClick();
    void changeToolTip() override;
    void applyDesignSetting() override;

    // ---- Controls ----
    RatePanelCtrl *ratePanel() const { return m_ratePanel; }
    CloseOrderListCtrl *orderList() const { return m_orderList; }
    // The page's lot to settle into the position table, which shows it from
    // now on (also when the window loads its row again).
    void showLotToSettle(qint64 lot);
    QPushButton *btnOrder() const { return m_btnOrder; }
    QPushButton *btnCancel() const { return m_btnCancel; }
    QCheckBox *chkDisplayConfirm() const { return m_chkDisplayConfirm; }
    QCheckBox *chkLeaveOrder() const { return m_chkLeaveOrder; }
    QPushButton *triggerModeButton() const { return m_triggerModeButton; }
    CustomContainerView *vCloseOrderTypeContentView() const { return m_vCloseOrderTypeContentView; }
    QLabel *labelOfTab(qint64 page) const;
    QLabel *lblSymbolCurentcy() const { return m_lblSymbolCurentcy; }
    QLabel *labelBIDValue() const { return m_labelBIDValue; }
    QLabel *labelASKValue() const { return m_labelASKValue; }

protected:
    CloseOrderDlgBase(WindowClass windowClass, const QString &objectName);

    // ---- What a window gives ----
    // The window title's key, and whether the window shows its own price
    // display (themed by the side) and makes the trigger button a switch.
    virtual QString windowTitleKey() const = 0;
    virtual bool hasPriceDisplay() const = 0;
    virtual bool triggerButtonIsSwitch() const = 0;
    // Enters the page of the tab (the window's page switching).
    virtual void enterPage(CustomOrderTypeView *tab) = 0;
    // The order settings the window reads (its copy, or the shared ones).
    virtual std::shared_ptr<OrderSettings> windowOrderSettings() const = 0;
    // The current position record came (on the GUI thread).
    virtual void positionRecordChanged(const PositionSearchDtos &record) { (void)record; }
    // The record as the window's table and pages count it (the change
    // window adds the pending order's own lots to what may be settled).
    virtual PositionSearchDtos countedRecord(const PositionSearchDtos &record) const { return record; }

    // ---- Steps ----
    // Builds the window once (the layout).
    void loadWindow();
    // Showing over the opener: the parent, the title strip, the position
    // table and the rate header, the design, attached and in front.
    void showOver(QObject *sender);
    void initTabar();
    void initValue();
    void setUpExitDto(const ExitOrderDtos &dto) { m_exitDto = dto; }
    ExitOrderDtos &exitDtoRef() { return m_exitDto; }
    std::shared_ptr<const PriceAndQuotationDtos> &pDtoRef() { return m_pDto; }
    void setCurrentCloseViewCtrl(CloseOrderBaseViewCtrl *page) { m_currentCloseViewCtrl = page; }
    QMap<QString, CloseOrderBaseViewCtrl *> &closeOrderViewDic() { return m_closeOrderViewDic; }
    // Every tab unselected (labels black), the given one selected.
    void selectTab(CustomOrderTypeView *tab);
    void drawLineBorderContainerView();
    // The page's chain, then the check box, Order, Cancel; back to the
    // first control, or (loopToOrderButton) to the order button.
    void setFocusWinCtrl(bool loopToOrderButton);
    // The confirmation made for a press of Order, filled from the legs.
    CloseOrderConfirmCtrl *makeConfirmation(const QString &activateStr, const QString &titleKey);
    bool confirmChecked() const;
    int currentState() const { return m_currentState; }
    void setCurrentState(int state) { m_currentState = state; }
    void refreshTitleBar() override;
    void titleBarButtonsMoved() override;

private:
    void buildControls();
    void layOutWindow();
    void setThemeForFlashView();
    void paintPriceSide(bool bidSide, const OptionalColor &colour);
    void showPriceText(bool bidSide, const OptionalText &text);
    void updateTriggerModeButtonVisible();

    bool m_loaded = false;
    std::shared_ptr<const PositionSearchDtos> m_posItem;
    QString m_symbolCodeString;
    qint64 m_orderTypeValue = -1;
    bool m_isTriggerMode = false;
    int m_currentState = 0;
    ExitOrderDtos m_exitDto;
    std::shared_ptr<const PriceAndQuotationDtos> m_pDto;
    QMap<QString, CloseOrderBaseViewCtrl *> m_closeOrderViewDic;
    CloseOrderBaseViewCtrl *m_currentCloseViewCtrl = nullptr;
    std::unique_ptr<CloseOrderConfirmCtrl> m_confirmDlg;
    bool m_isBid = true;
    double m_mBIDValue = 0;
    double m_mASKValue = 0;

    QPushButton *m_triggerModeButton = nullptr;
    QWidget *m_ratePanelView = nullptr;
    RatePanelCtrl *m_ratePanel = nullptr;
    QWidget *m_priceDisplay = nullptr;
    TrackingView *m_leftFlashView = nullptr;
    TrackingView *m_rightFlashView = nullptr;
    QLabel *m_labelBIDFrameTitle = nullptr;
    QLabel *m_labelASKFrameTitle = nullptr;
    QLabel *m_labelBIDValue = nullptr;
    QLabel *m_labelASKValue = nullptr;
    QLabel *m_bidNumberTexts[3] = {nullptr, nullptr, nullptr};
    QLabel *m_askNumberTexts[3] = {nullptr, nullptr, nullptr};
    QLabel *m_lblSymbolCurentcy = nullptr;
    QWidget *m_vOrderList = nullptr;
    CloseOrderListCtrl *m_orderList = nullptr;
    std::optional<qint64> m_lotToSettle;
    CustomOrderTypeView *m_tabs[4] = {nullptr, nullptr, nullptr, nullptr};
    QLabel *m_tabLabels[4] = {nullptr, nullptr, nullptr, nullptr};
    CustomContainerView *m_vTabContainer = nullptr;
    CustomContainerView *m_vCloseOrderTypeContentView = nullptr;
    QWidget *m_footer = nullptr;
    QLabel *m_lblBGNormal = nullptr;
    QCheckBox *m_chkDisplayConfirm = nullptr;
    QCheckBox *m_chkLeaveOrder = nullptr;
    QLabel *m_lblOrderType = nullptr;
    QPushButton *m_btnOrder = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
