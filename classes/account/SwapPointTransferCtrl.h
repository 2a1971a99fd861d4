#pragma once
// The swap-point transfer: the positions the position list passed, one row
// each with its unrealised swap and an editable amount to transfer
// (SwapTextStepperView, within the swap), a tick, the totals of the ticked
// rows, and the request "swapTransferService/executeSwapTransfer". One in
// the whole program (a SingleDialog of the class SwapPointTransfer): the
// account area keeps it and ignores another opening while it is on
// screen. It rides over the window it was opened from, modeless.
//
// Confirm always checks first: a row must be ticked, and every ticked
// amount be a whole number other than 0; the check box "show the
// confirmation" decides only whether the confirmation window
// (SwapPointTransferConfirmCtrl) comes before the request. The request
// runs on a worker while the window is locked; success closes the window,
// a refusal shows the service's message and keeps rows, ticks and amounts.
// A request whose reply is lost is not sent again: the positions are read
// again from the service and the rows show their swap as it now stands.
//
// Pushed position and order changes refresh the rows (refreshPositions,
// on the GUI thread): every row of a listed position takes its new swap as
// amount and bound and keeps its tick; rows of positions that are gone
// leave; no row is ever added.
//
// GUI thread.
#include <QHash>
#include <QList>
#include <QPointer>
#include <optional>

#include "WebService/NSCustomResult.h"
#include "account/AccountDialog.h"
#include "account/SwapPointTransferConfirmCtrl.h"
#include "account/SwapPointTransferModel.h"
#include "mainwindow/api/SingleDialog.h"
#include "ui/widgets/TextStepperViewDelegate.h"

class QCheckBox;
struct SwapTransferPositionDto;

class SwapPointTransferCtrl : public SingleDialog, public TextStepperViewDelegate
{
    Q_OBJECT
public:
    using PositionList = QList<std::shared_ptr<const PositionSearchDtos>>;

    explicit SwapPointTransferCtrl(QWidget *parent = nullptr);
    ~SwapPointTransferCtrl() override;

    // Set before show.
    void setArrPosDtos(const PositionList &positions) { m_arrPosDtos = positions; }
    void setSymbolCode(const QString &code) { m_symbolCode = code; }
    void setSide(const QString &side) { m_side = side; }
    // Builds the rows from the live positions, joins the push fan-out and
    // shows the window over the sender's window.
    bool show(QWidget *sender, int parentFrm);

    // ---- Actions ----
    void pushConfirmButton();
    void pushCancelButton() { close(); }
    void pushSelectAllButton() { setAllChecked(true); }
    void pushDeSelectAllButton() { setAllChecked(false); }
    void pushDisplayConfirm() { updateConfirmButton(); }
    void pushGearMenuItem();

    // ---- Rows ----
    // The live list for nothing; from the push layer and after a lost reply.
    void refreshSwapPointData(const std::optional<PositionList> &positions);
    void valueChange(const QString &positionId, const QString &value) override;
    void setChecked(int row, bool checked);

    // 0 valid; 1 no row ticked; 2 a ticked amount of 0; 3 no rows.
    static int checkIsValid(const QList<SwapPointTransferModel> &rows);
    // The request rows: each row's position id and amount text.
    static QList<SwapTransferPositionDto> buildParamsForService(const QList<SwapPointTransferModel> &rows);

    const QList<SwapPointTransferModel> &dataList() const { return m_dataList; }
    qint64 totalTransferPos() const { return m_totalTransferPos; }
    qint64 totalTransferAmount() const { return m_totalTransferAmount; }
    const NSCustomResult &errorMessage() const { return m_errorMessage; }
    bool isTransferring() const { return m_transferring; }
    SwapTextStepperView *editorOf(const QString &positionId) const;
    SwapPointTransferConfirmCtrl *confirmTransferCtrl() const { return m_confirmTransferCtrl; }

    AccountListTable *swapPointTransferTable() const { return m_table; }
    QCheckBox *cbDisplayConfirm() const { return m_cbDisplayConfirm; }
    QPushButton *confirmButton() const { return m_confirmButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QPushButton *selectAllButton() const { return m_selectAllButton; }
    QPushButton *deSelectAllButton() const { return m_deSelectAllButton; }
    QPushButton *gearButton() const { return m_gearButton; }
    QLabel *lblTransferPosition() const { return m_lblTransferPosition; }
    QLabel *lblTransferAmout() const { return m_lblTransferAmout; }

protected:
    void refreshPositions(const std::optional<push::PositionList> &positions) override;
    void dialogWillClose() override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void initData();
    void whenLoadWindowsDefault();
    void updateTableOnMainThread();
    void calculate();
    void updateConfirmButton();
    void setAllChecked(bool checked);
    void hostEditors();
    void closeTransfer(const QList<SwapPointTransferModel> &rows);
    void excuteTransferAmount(const QList<SwapTransferPositionDto> &params);
    void showTransferResult(const NSCustomResult &result);
    void showAlert(const QString &message);

    PositionList m_arrPosDtos;
    QString m_symbolCode;
    QString m_side;
    int m_parentFrm = 0;
    QList<SwapPointTransferModel> m_dataList;
    swappoint::RowsModel *m_rows = nullptr;
    QPointer<SwapPointTransferConfirmCtrl> m_confirmTransferCtrl;
    NSCustomResult m_errorMessage;
    qint64 m_totalTransferPos = 0;
    qint64 m_totalTransferAmount = 0;
    bool m_transferring = false;
    bool m_loaded = false;

    AccountWindowParts m_parts{this};
    AccountListTable *m_table = nullptr;
    QCheckBox *m_cbDisplayConfirm = nullptr;
    QPushButton *m_confirmButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_selectAllButton = nullptr;
    QPushButton *m_deSelectAllButton = nullptr;
    QPushButton *m_gearButton = nullptr;
    QLabel *m_lblTransferPosition = nullptr;
    QLabel *m_lblTransferAmout = nullptr;
};
