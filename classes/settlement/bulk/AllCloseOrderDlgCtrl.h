#pragma once
// The settle-all window ("ACO_WD_Title"): every open position of the account,
// all pairs and both sides, settled at market with one all-settlement
// request that names no pair and no side. It lists what will be settled:
// one row per pair and side with the lots that may be settled (a side whose
// lots are all bound by settlement orders has no row), the pairs in their
// display order, the sell row first; the position summary pushed every
// second and after each change of the positions rebuilds the rows.
//
// Order (enabled, and reading so, only while there are rows): the
// confirmation box when ticked (Cancel has the first focus; only OK sends),
// then the window hides, busy, and sends off the GUI thread. A success
// closes it (with deal acceptance on after the acceptance box); a refusal
// shows the service's message and brings it back; a lost reply reads the
// orders and positions again, says that the outcome is unknown, and the
// window closes.
//
// An order window of the order-dialog memory (kind 3): its placement, its
// floating state and its confirmation choice are saved with the settings,
// and a window open then reopens after the next login. One window exists
// (the settlement family's rules keep it); the window closes at logout.
// GUI thread.
#include <QList>
#include <memory>
#include "WebService/NSCustomResult.h"
#include "settlement/common/SettlementWindowFrame.h"

class OrderParamSetting;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
struct OtcPositionSummaryDtos;

// One row of the settle-all window.
struct AllCloseOrderModel
{
    QString currencyPair;
    QString symbolCode;
    // "2" the sell row, "1" the buy row.
    QString side;
    QString closedLot;
    int symbolSequence = 0;
};

class AllCloseOrderDlgCtrl : public SettlementWindowFrame
{
    Q_OBJECT
public:
    // A window restored from its saved record (null: opened by a button).
    explicit AllCloseOrderDlgCtrl(const std::shared_ptr<OrderParamSetting> &setting = nullptr);
    ~AllCloseOrderDlgCtrl() override;

    // The rows of the summary rows: sell, then buy, of each pair with lots
    // that may be settled, in the pairs' display order.
    static QList<AllCloseOrderModel> loadData(const QList<OtcPositionSummaryDtos> &summary);

    // Shows the window: restored, in its saved placement without the focus;
    // else over the sender's window, attached, in front and active.
    void showWindow(QObject *sender) override;
    // The summary rows (nothing: the data cache's).
    void refreshGUI(const std::optional<push::SummaryRowList> &summary);
    void refreshSummary(const std::optional<push::SummaryRowList> &summary) override { refreshGUI(summary); }
    const QList<AllCloseOrderModel> &arrayDataLoad() const { return m_arrayDataLoad; }

    // ---- The order road ----
    void actOrder();
    const NSCustomResult &errorMessage() const { return m_errorMessage; }

    // ---- The order-dialog memory ----
    qint32 dialogType() const override;
    // The saved state: kind 3, the mode, level and frame, the confirmation choice.
    platform::ObjectPtr orderParamSettingForSave() override;
    std::shared_ptr<OrderParamSetting> getOrderParamSetting();

    // ---- Controls ----
    QTableWidget *tblContent() const { return m_tblContent; }
    QCheckBox *cbDisplayConfirm() const { return m_cbDisplayConfirm; }
    QCheckBox *cbLeaveOrder() const { return m_cbLeaveOrder; }
    QPushButton *btnOrder() const { return m_btnOrder; }
    QPushButton *btnCancel() const { return m_btnCancel; }

protected:
    void applyDesignSetting() override;
    void changeToolTip() override;

private:
    void buildViews();
    void reloadTable();
    void updateOrderButton();

    std::shared_ptr<OrderParamSetting> m_orderParameSetting;
    bool m_restored = false;
    QList<AllCloseOrderModel> m_arrayDataLoad;
    NSCustomResult m_errorMessage;

    QLabel *m_lblAllClosePositionTitle = nullptr;
    QLabel *m_lblMessage = nullptr;
    QTableWidget *m_tblContent = nullptr;
    QCheckBox *m_cbLeaveOrder = nullptr;
    QCheckBox *m_cbDisplayConfirm = nullptr;
    QPushButton *m_btnOrder = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
