/*
 * Shows the rows handed over for a swap-point transfer and records whether Transfer was pressed.
 * The opener calls setDataList before the modal run; both buttons close the window, and
 * windowWillClose turns the press into the answer that isWindowClose gives once the run has ended.
 */
#include "account/SwapPointTransferConfirmCtrl.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/theme/WidgetColors.h"

SwapPointTransferConfirmCtrl::SwapPointTransferConfirmCtrl(QWidget *parent)
    : AccountDialog(QStringLiteral("SwapPointTransferConfirmCtrl"), parent)
{
    AccountWindowParts &p = parts();
    QLabel *band = p.newLabel("space1lbl2");
    band->setObjectName(QStringLiteral("space1lbl2"));
    band->setAutoFillBackground(true);
    m_table = new AccountListTable(swappoint::tableColumns(false), this);
    m_table->setObjectName(QStringLiteral("swapPointTransferTable"));
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_rows = swappoint::newRowsModel(false, false, this);
    m_table->setModel(m_rows);
    m_transferButton = p.newButton("transferButton", "Swap_Point_btnConfirm");
    m_transferButton->setDefault(true);
    m_cancelButton = p.newButton("cancelButton", "swap_return_button");
    p.addTooltip(m_transferButton, "SWAP_Toottip_swap_button");
    p.addTooltip(m_cancelButton, "SWAP_Tooltip_return_button");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(band);
    layout->addWidget(m_table, 1);
    layout->addLayout(AccountWindowParts::buttonRow({m_transferButton, m_cancelButton}));
    resize(720, 300);
    connect(m_transferButton, &QPushButton::clicked, this, [this] { pushTransferButton(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { pushCancelButton(); });
}

void SwapPointTransferConfirmCtrl::setDataList(const QList<SwapPointTransferModel> &rows)
{
    // Keeps its own list beside the model's, so dataList still returns the rows as they were
    // shown, whatever happens to the opener's rows meanwhile.
    m_dataList = rows;
    m_rows->setRows(rows);
}

void SwapPointTransferConfirmCtrl::windowDidLoad()
{
    setWindowTitle(text("Swap_Point_Confirm_Win_Title"));
    QLabel *band = findChild<QLabel *>(QStringLiteral("space1lbl2"));
    band->setText(text("Swap_Point_SpaceView1"));
    setBackgroundColour(band, ColorDataBases::darkColorTheme());
    // Row height and font are settled before growToLayout, which has to measure the table in its
    // final form.
    m_table->setControlRowHeight(fixedRowHeight());
    m_table->changeFontSize();
    parts().growToLayout();
}

void SwapPointTransferConfirmCtrl::pushTransferButton()
{
    // Set before closeWindow, because windowWillClose reads it on the way out; Back leaves it
    // false.
    m_transferChosen = true;
    closeWindow();
}

void SwapPointTransferConfirmCtrl::windowWillClose()
{
    // The close comes first: only the transfer button leaves it set.
    m_isWindowClose = m_transferChosen;
    // Cleared so that a later run ended with Back does not inherit this choice.
    m_transferChosen = false;
}
