#pragma once
// The settle-several window ("CO_Win_Title"): chosen open positions settled
// at market in one settlement request. From the position list it lists the
// positions selected there (any pairs and sides, in their order); from the
// position summary every open position of the chosen pair. Each row's lot
// to settle can be lowered with its stepper, its expected profit or loss
// follows. A check box keeps the positions' other orders (ticked, they
// stay; unticked, the service cancels them with the settlement).
//
// Order: the lots are checked (none 0, none above what the row may settle),
// the confirmation (CloseOrderFromPostionGatherConfirmDlg) when ticked,
// then the window hides, busy, and sends the one request off the GUI
// thread, each lot cut to what the position may settle now (when that
// leaves nothing, nothing is sent and a box says so). A success closes it
// (with deal acceptance on after the acceptance box); a refusal shows the
// service's message and brings it back; a lost reply reads the orders and
// positions again, says that the outcome is unknown, and the window closes.
//
// Pushed positions ("Corvane.MultiCloseOrder.Push", every second and after
// each change) refresh the rows' figures and settleable lots (a lot above
// them comes down to them) and drop the rows of positions that have gone;
// new positions are not added. One window exists, and it and the settlement
// window of one position exclude each other (SettlementDialogs). GUI thread.
#include <QList>
#include <memory>
#include "WebService/NSCustomResult.h"
#include "WebService/dto/InputOrderDto.h"
#include "settlement/bulk/CloseOrderFromPositionGatherModel.h"
#include "settlement/common/SettlementWindowFrame.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

class CloseOrderFromPostionGatherDlg : public SettlementWindowFrame
{
    Q_OBJECT
public:
    using PositionRow = std::shared_ptr<const PositionSearchDtos>;

    CloseOrderFromPostionGatherDlg();
    ~CloseOrderFromPostionGatherDlg() override;

    void setArrPosDtos(const QList<PositionRow> &positions) { m_arrPosDtos = positions; }
    // Builds the rows (1: the positions by id, 0: the pair's positions) and
    // shows the window over the sender's window.
    void show(QObject *sender, int parentFrm);
    void showWindow(QObject *sender) override;

    // ---- The rows ----
    const QList<CloseOrderFromPositionGatherModel> &dataList() const { return m_dataList; }
    int parentFrm() const { return m_parentFrm; }
    // A row's stepper changed: the expected figures again.
    void valueChange();
    // Pushed positions (nothing: the data cache's).
    void refreshGUI(const std::optional<push::PositionList> &positions);
    void refreshPositions(const std::optional<push::PositionList> &positions) override { refreshGUI(positions); }

    // ---- The order road ----
    // 0 valid (also without rows), 1 a lot of 0, 2 a lot above the row's
    // remaining lots; the first failing row decides.
    int validate() const;
    void pushBtnOrder();
    void closeOrder();
    const QList<ExitOrderDtos> &exitOrderArr() const { return m_exitOrderArr; }
    const NSCustomResult &errorMessage() const { return m_errorMessage; }
    // "0" keeps the positions' other orders, "1" cancels them.
    QString cancelOtherOrder() const;

    // ---- OrderWindowRestorable: never saved nor re-created ----
    qint32 dialogType() const override { return -1; }
    platform::ObjectPtr orderParamSettingForSave() override { return nullptr; }

    // ---- Controls ----
    QTableWidget *orderDataTable() const { return m_orderDataTable; }
    QCheckBox *cbRemainOrder() const { return m_cbRemainOrder; }
    QCheckBox *cbDisplayConfirm() const { return m_cbDisplayConfirm; }
    QPushButton *btnOrder() const { return m_btnOrder; }
    QPushButton *btnCancel() const { return m_btnCancel; }

protected:
    void applyDesignSetting() override;
    void changeToolTip() override;

private:
    void buildViews();
    void loadRows();
    void reloadTable();
    void updateOrderButton();

    QList<PositionRow> m_arrPosDtos;
    int m_parentFrm = 1;
    QList<CloseOrderFromPositionGatherModel> m_dataList;
    QList<ExitOrderDtos> m_exitOrderArr;
    NSCustomResult m_errorMessage;

    QWidget *m_content = nullptr;
    QLabel *m_lblExeConditionValue = nullptr;
    QTableWidget *m_orderDataTable = nullptr;
    QCheckBox *m_cbRemainOrder = nullptr;
    QCheckBox *m_cbDisplayConfirm = nullptr;
    QPushButton *m_btnOrder = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
