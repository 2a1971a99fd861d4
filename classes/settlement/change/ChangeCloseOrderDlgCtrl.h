#pragma once
// The change-settlement window ("ORD_Change_Screen_title"): a pending
// settlement order of one position shown in the settlement window's design
// (CloseOrderDlgBase), on the one page of the order's kind (normal,
// OCO or time-specified; the other tabs disabled), filled from the order's
// rows. Order checks the page, tests whether anything was changed (nothing
// changed sends nothing), optionally confirms, hides the window and sends
// the change of the order's legs in one synchronous request; an accepted
// change closes the window (after its box with deal acceptance on), a
// refused one brings the window back with the user's values; one whose
// reply was lost is never sent again: the window closes after a word, in
// turn, that the outcome is not known, and the lists are read again
// (lostreply::tellThenReread). No execution
// is awaited. One window of the class exists at a time (class level). GUI
// thread.
#include <QList>
#include <QPointer>
#include "WebService/dto/OrderSearchDtos.h"
#include "mainwindow/api/SettlementRequests.h"
#include "settlement/single/CloseOrderDlgBase.h"

class ChangeCloseOrderBaseViewCtrl;

class ChangeCloseOrderDlgCtrl : public CloseOrderDlgBase,
                                public ChangeCloseOrderViewDelegate,
                                public ConfirmCloseOrderDelegate
{
    Q_OBJECT
public:
    using OrderRow = std::shared_ptr<const OrderSearchDtos>;

    ChangeCloseOrderDlgCtrl();
    ~ChangeCloseOrderDlgCtrl() override;

    // ---- The one window (class level) ----
    // Opens a new window for the order's rows over the target, or refuses:
    // nothing for the order already open, the "ORDER_ISSHOWING_MESSAGE" box
    // for another one, the bid/ask stop box when the order settings do not
    // offer that execution. The new window, or null.
    static ChangeCloseOrderDlgCtrl *showCloseOrderWindownWithParam(const CloseOrderParam &param, QObject *target,
                                                                   bool contentIsModified);
    // The window exists, is loaded and visible.
    static bool isDisplayingWindow();
    static ChangeCloseOrderDlgCtrl *getChangeCloseOrder();

    // ---- Opening ----
    void setContentIsModified(bool modified) { m_contentIsModified = modified; }
    bool contentIsModified() const { return m_contentIsModified; }
    void setDataList(const QList<OrderRow> &rows) { m_dataList = rows; }
    const QList<OrderRow> &dataList() const { return m_dataList; }
    void setIsOrderChange(bool change);
    bool isOrderChange() const { return m_isOrderChange; }
    void showWindow(QObject *sender) override;

    // ---- What the rows gave ----
    bool isHaveActiveDateTime() const { return m_isHaveActiveDateTime; }
    qint64 timeLimitValue() const { return m_timeLimitValue; }
    const QString &orderBuySellNormalStr() const { return m_orderBuySellNormalStr; }
    void buildParams();
    void buildParamsFirstLoadFromPosition();
    ChangeCloseOrderBaseViewCtrl *currentChangePage() const;

    // ---- Sending ----
    void clickOrder() override;
    void clickConfirmBtn() override;
    void closeOrder();
    bool doChangingOrder(NSCustomResult &result);
    CorrectOrderDto convertInputOrderToCorrectOrder(const InputCloseOrderDto &leg) const;
    // The window's own flag, else the page's answer.
    bool checkContentIsModified();
    bool isModified() const { return m_isModified; }
    const NSCustomResult &errorMessage() const { return m_errorMessage; }

    // ---- ChangeCloseOrderViewDelegate ----
    void relayoutWindowWithViewHeight(double height) override
    {
        CloseOrderDlgBase::relayoutWindowWithViewHeight(height);
    }
    ExitOrderDtos &exitDto() override { return exitDtoRef(); }
    std::shared_ptr<const PriceAndQuotationDtos> pDto() override { return pDtoRef(); }
    std::shared_ptr<const PositionSearchDtos> posItem() override { return positionItem(); }
    QString symbolCodeString() override { return pairTextOfPosition(); }
    void lotToSettleShown(qint64 lot) override { showLotToSettle(lot); }
    bool isTriggerMode() override { return triggerMode(); }
    void setIsTriggerMode(bool mode) override { setTriggerMode(mode); }
    void closeOrderStreaming() override {}

protected:
    QString windowTitleKey() const override { return QStringLiteral("ORD_Change_Screen_title"); }
    bool hasPriceDisplay() const override { return false; }
    bool triggerButtonIsSwitch() const override { return false; }
    void enterPage(CustomOrderTypeView *tab) override;
    std::shared_ptr<OrderSettings> windowOrderSettings() const override;
    void positionRecordChanged(const PositionSearchDtos &record) override;
    PositionSearchDtos countedRecord(const PositionSearchDtos &record) const override;
    void windowWillCloseHook() override;

private:
    void windowDidLoad();
    void disableOrderTypeMenuView();
    // The lots the pending order holds of its position (its first leg's).
    qint64 orderLots() const;
    static QString refusalText(const NSCustomResult &result);

    QList<OrderRow> m_dataList;
    bool m_contentIsModified = false;
    bool m_isOrderChange = false;
    bool m_isHaveActiveDateTime = false;
    qint64 m_timeLimitValue = 0;
    QString m_orderBuySellNormalStr;
    bool m_isModified = false;
    NSCustomResult m_errorMessage;
    bool m_windowLoaded = false;
};
