#pragma once
// The confirmation of a settle-several order ("COC_Win_Title"): the rows
// being settled, read-only, with the lots that will be sent and each pair's
// trade unit, and the execution condition (market). Its order button closes
// it with isWindowClose true (the owner sends); Back and the close box with
// false. Run modally over the settle-several window. GUI thread.
#include <QList>
#include "settlement/bulk/CloseOrderFromPositionGatherModel.h"
#include "ui/kit/WindowOrderedModal.h"

class QPushButton;
class QTableWidget;

class CloseOrderFromPostionGatherConfirmDlg : public WindowOrderedModal
{
    Q_OBJECT
public:
    CloseOrderFromPostionGatherConfirmDlg(const QList<CloseOrderFromPositionGatherModel> &dataList, QWidget *parent);
    ~CloseOrderFromPostionGatherConfirmDlg() override;

    bool isWindowClose() const { return m_isWindowClose; }
    void clickOrder();
    void clickBack();

    QTableWidget *orderDataTable() const { return m_orderDataTable; }
    QPushButton *btnOrder() const { return m_btnOrder; }
    QPushButton *btnCancel() const { return m_btnCancel; }

protected:
    void done(int result) override;

private:
    void changeToolTip();

    bool m_isWindowClose = false;
    QTableWidget *m_orderDataTable = nullptr;
    QPushButton *m_btnOrder = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
