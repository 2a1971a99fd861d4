#pragma once
// The base of the pages of the settlement window (normal, OCO, streaming,
// time-specified) and, through them, of the change-settlement window's
// pages. The window drives a page only through these template operations
// (set-up, refresh, validation, building the request, the confirmation's
// data, the focus chain, the date input handed between pages); the base
// gives the few shared behaviours: emptying the first leg of the window's
// request and saving and loading date and time input. A page reaches its
// window only through CloseOrderViewDelegate.
//
// The rate sub-view and the expiry sub-view travel with the user from page
// to page: the window hands the page being entered those of the page being
// left. Their widgets belong to the window (see settlementui::removeFromPage);
// the pages hold them by QPointer. GUI thread.
#include <QMap>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include "WebService/dto/DateTimeData.h"
#include "WebService/dto/InputOrderDto.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "platform/Types.h"
#include "ui/theme/ColorCorvane.h"
#include "settlement/views/CloseExpireViewCtrl.h"
#include "settlement/views/CloseOrderViewDelegate.h"
#include "settlement/views/CloseProfitLimitStopLossViewCtrl.h"
#include "ui/kit/ViewController.h"

class OrderSettings;
class QLabel;
class RadioMatrix;
class OrderSettingTableData;

class CloseOrderBaseViewCtrl : public ViewController, public CloseLotViewDelegate, public CloseExpireViewDelegate
{
    Q_OBJECT
public:
    // Page numbers.
    enum Page : int { PageNormal = 0, PageOco = 1, PageStreaming = 2, PageTime = 3 };

    CloseOrderBaseViewCtrl(const QString &nibName, QWidget *parent = nullptr);
    ~CloseOrderBaseViewCtrl() override;

    CloseOrderViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(CloseOrderViewDelegate *delegate) { m_delegate = delegate; }
    const OptionalColor &colorText() const { return m_colorText; }
    CloseProfitLimitStopLossViewCtrl *profitLimitStoplossCtrl() const { return m_profitLimitStoplossCtrl; }
    void setProfitLimitStoplossCtrl(CloseProfitLimitStopLossViewCtrl *ctrl) { m_profitLimitStoplossCtrl = ctrl; }
    CloseExpireViewCtrl *expireCtrl() const { return m_expireCtrl; }
    void setExpireCtrl(CloseExpireViewCtrl *ctrl) { m_expireCtrl = ctrl; }
    qint32 orderType() const { return m_orderType; }
    qint32 backupExecuteType() const { return m_backupExecuteType; }
    void setBackupExecuteType(qint32 type) { m_backupExecuteType = type; }

    // ---- Template operations (the base's do nothing) ----
    virtual void relayoutSubView() {}
    virtual void setupCloseView() {}
    virtual void refreshViewWithNewRate() {}
    virtual void buildParamsForService() {}
    // The localised text of the first failed check; nothing when valid.
    virtual OptionalText validateData() { return std::nullopt; }
    // The confirmation's data: "expireDateFirst" (a date, absent without
    // one), "hourMinute" and "executeTilte" (texts).
    virtual std::optional<QVariantMap> getDataForConfirmOrder() { return std::nullopt; }
    // Empties the first leg of the window's request but its pair and side.
    virtual void resetFirstDto();
    virtual void buildFirstDto() {}
    virtual void prepareDateBeforeSwitching() {}
    virtual void refreshExistView() {}
    virtual QWidget *getFirstFocusCtrl() { return nullptr; }
    // Links the page's controls from the first one; the last one, which the
    // window links to the control after the page.
    virtual QWidget *setFocusControl(QWidget *window, QWidget *nextView)
    {
        (void)window, (void)nextView;
        return nullptr;
    }
    // The date input of the expiry sub-view (tags 8 and 6), for the next page.
    virtual DateTimeData saveDateTimeData();
    // The time-specified input of the page left, into the expiry sub-view.
    virtual void loadDateTimeData(const DateTimeData &data);
    // Makes the expiry sub-view when the page has none (normal and OCO pages).
    virtual void setupExpireCtrlWithOrderExpireType(qint32 expireType) { (void)expireType; }
    // The settleable lots of the window's latest position record.
    qint64 getExitPossibleQty();
    // The normal page: the window's trigger mode changed.
    virtual void triggerModeAction() {}

    // ---- CloseLotViewDelegate, CloseExpireViewDelegate ----
    void onLotValueChange(qint32 lot) override { (void)lot; }
    // The window's position table shows it.
    void onLotShown(qint32 lot) final;
    void resizeLayoutExpireViewCtrl() override {}

protected:
    void setOrderType(qint32 type) { m_orderType = type; }

    // What the pages read of the window.
    ExitOrderDtos *exitDto() const;
    InputCloseOrderDto *firstLeg() const;
    InputCloseOrderDto *secondLeg() const;
    std::shared_ptr<const PositionSearchDtos> position() const;
    // The position side as a number (1 buy, 2 sell; 0 without a position).
    qint64 positionSide() const;
    QString pairText() const;
    double currentBid() const;
    double currentAsk() const;
    // The window's live position record (none: the position itself).
    std::optional<PositionSearchDtos> livePosition() const;
    // The order settings the page reads: the window's copy, else the shared ones.
    std::shared_ptr<OrderSettings> orderSettings() const;
    std::shared_ptr<OrderSettingTableData> pairOrderSettings() const;
    // The settleable lots of the position (the window's latest record, else
    // the position's own).
    qint64 settleableLots() const;
    // Dealt-price mode of the rate sub-views: the basis setting is not 1.
    bool isDealtBasis() const;
    // A new rate sub-view bound to the position, in the page's colour.
    CloseProfitLimitStopLossViewCtrl *newRateSubView(bool withWindowSettings);
    // Computes a rate sub-view for the execution at the current quote.
    void computeRateSubView(CloseProfitLimitStopLossViewCtrl *ctrl, qint64 lots, qint64 excType);
    // A text of the key (the localised text).
    static QString text(const char *key);
    // The execution radio's bid/ask stop-loss cell (tag 17) as the order
    // settings have it: without their switch the cell and its caption are
    // hidden and the radio's second row collapses, the section one row high
    // with the radio's container (25 high) `footMargin` above its foot; with
    // it, the section two rows high.
    void showBidAskStopLossCell(RadioMatrix *radio, QLabel *caption, QWidget *section, QWidget *radioContainer,
                                int oneRowHeight, int twoRowHeight, int footMargin);
    // The confirmation's expiry of the expiry sub-view: the date chosen for
    // the expiry type 8 (a date) or 6 (a date and time), and the hour and
    // minute ("0" and "0" but for type 6).
    void insertExpiryConfirmData(QVariantMap &confirmData, int expireType) const;
    // A new expiry sub-view of the expiry type in the page's area for it,
    // the page its delegate.
    void installExpireCtrl(QWidget *area, qint32 expireType);
    // The first leg made empty (resetFirstDto) for the page to fill; null
    // without the window.
    InputCloseOrderDto *emptiedFirstLeg();

private:
    CloseOrderViewDelegate *m_delegate = nullptr;
    OptionalColor m_colorText;
    QPointer<CloseProfitLimitStopLossViewCtrl> m_profitLimitStoplossCtrl;
    QPointer<CloseExpireViewCtrl> m_expireCtrl;
    qint32 m_orderType = -1;
    qint32 m_backupExecuteType = -1;
};
