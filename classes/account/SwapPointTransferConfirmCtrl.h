#pragma once
// The confirmation of a swap-point transfer: the ticked rows once more
// (position, pair, side, settleable quantity, unrealised swap, the amount
// to transfer, trade date), with Transfer and Back. Run modally over the
// transfer window; isWindowClose tells the opener afterwards whether the
// customer chose to transfer (the close box counts as going back).
//
// GUI thread.
#include <QList>

#include "account/AccountDialog.h"
#include "account/SwapPointTransferModel.h"

class SwapPointTransferConfirmCtrl : public AccountDialog
{
    Q_OBJECT
public:
    explicit SwapPointTransferConfirmCtrl(QWidget *parent = nullptr);

    const QList<SwapPointTransferModel> &dataList() const { return m_dataList; }
    void setDataList(const QList<SwapPointTransferModel> &rows);
    bool isWindowClose() const { return m_isWindowClose; }

    void pushTransferButton();
    void pushCancelButton() { closeWindow(); }

    AccountListTable *swapPointTransferTable() const { return m_table; }
    QPushButton *transferButton() const { return m_transferButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

protected:
    void windowDidLoad() override;
    void windowWillClose() override;

private:
    QList<SwapPointTransferModel> m_dataList;
    bool m_isWindowClose = false;
    bool m_transferChosen = false;
    AccountListTable *m_table = nullptr;
    swappoint::RowsModel *m_rows = nullptr;
    QPushButton *m_transferButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
