/*
 * Takes one amount from the user and passes it on only when it can be requested. The constructor
 * builds the field, windowDidLoad restores an amount entered earlier, and actConfirmClick cleans
 * the text, judges it and either shows an alert or reports it and closes. A refusal returns before
 * the delegate is called, so the dialog stays open for another try. The cancel callback comes from
 * windowWillClose and so follows a confirmation too.
 */
#include "account/PaymentInputDlgCtrl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/CodeTables.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/formatters/ValidatePositiveInterger10Character.h"
#include "ui/widgets/CustomInputTextField.h"

PaymentInputDlgCtrl::PaymentInputDlgCtrl(const PaymentInputDlgModel &model, const QString &transferRequest,
                                         QWidget *parent)
    : AccountDialog(QStringLiteral("PaymentInputDlgCtrl"), parent),
      m_model(model),
      m_transferRequestAmount(transferRequest)
{
    auto *grid = new QGridLayout;
    const auto possible = parts().addValueRow(grid, "lbTransferableAmountTitle", "PI_LB_TransferableAmountTitle",
                                              "lbTransferableAmount", "lbYen1", "ACCOUNT_UNIT_YEN");
    m_lbTransferableAmount = possible.value;
    // rowCount is the first row after the one addValueRow has just filled, so the caption, the
    // field and the unit share a new row.
    const int row = grid->rowCount();
    grid->addWidget(parts().newLabel("lbRequestTransferAmountTitle", text("PI_LB_RequestTransferAmountTitle")), row, 0);
    m_txtRequestTransferAmount = new CustomInputTextField(this);
    m_txtRequestTransferAmount->setObjectName(QStringLiteral("txtRequestTransferAmount"));
    m_txtRequestTransferAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_txtRequestTransferAmount->setMinimumWidth(140);
    (new ValidatePositiveInterger10Character(m_txtRequestTransferAmount))->attachTo(m_txtRequestTransferAmount);
    grid->addWidget(m_txtRequestTransferAmount, row, 1);
    grid->addWidget(parts().newLabel("lbYen2", text("ACCOUNT_UNIT_YEN")), row, 2);
    grid->setColumnStretch(1, 1);

    m_btnConfirm = parts().newButton("btnConfirm", "PI_BTN_Confirm");
    m_btnConfirm->setDefault(true);
    m_btnCancel = parts().newButton("btnCancel", "PI_BTN_Cancel");
    parts().addTooltip(m_btnConfirm, "PI_BTN_Tooltip_Confirm");
    parts().addTooltip(m_btnCancel, "PI_BTN_Tooltip_Cancel");
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(AccountWindowParts::buttonRow({m_btnConfirm, m_btnCancel}));
    connect(m_btnConfirm, &QPushButton::clicked, this, [this] { actConfirmClick(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { actCancelClick(); });
    connect(m_txtRequestTransferAmount, &QLineEdit::returnPressed, this, [this] { actConfirmClick(); });
}

// Defined here rather than in the header because the unique_ptr needs the complete AlertDlgCtrl to
// delete it, and the header only forward-declares that class.
PaymentInputDlgCtrl::~PaymentInputDlgCtrl() = default;

void PaymentInputDlgCtrl::windowDidLoad()
{
    setWindowTitle(text("PI_WD_Title"));
    // Without an amount in the model the label keeps the text it was built with.
    if (m_model.paymentPossibleAmount)
        m_lbTransferableAmount->setText(*m_model.paymentPossibleAmount);
    // An empty string means a new request, and the field then starts blank.
    if (!m_transferRequestAmount.isEmpty())
        m_txtRequestTransferAmount->setText(textOrEmpty(columnCellText(m_transferRequestAmount, 12)));
    m_txtRequestTransferAmount->setFocus();
}

void PaymentInputDlgCtrl::actConfirmClick()
{
    QString typed = m_txtRequestTransferAmount->text();
    // Grouping commas go first and outer spaces after them, so " 1,200 " is judged as "1200", and
    // a field holding nothing but commas or spaces counts as empty and is cleared.
    typed.remove(u',');
    typed = typed.trimmed();
    const TypedAmount amount = typedAmount(typed);
    // Digits are shown grouped; any other text stays as it was typed.
    if (typed.isEmpty())
        m_txtRequestTransferAmount->clear();
    else if (amount.kind == TypedAmount::Valid)
        m_txtRequestTransferAmount->setText(groupedIntegerText(typed));
    if (amount.kind == TypedAmount::Missing) {
        showInputError("PI_DLG_LBL_InputErrorMessage");
        return;
    }
    // Compared exactly: a transferable amount is a whole number of yen.
    if (amount.kind == TypedAmount::TooLarge || static_cast<long double>(amount.value) > m_model.paymentPossibleValue) {
        // With 50000 transferable, "50,001" ends here while "50,000" passes, because the
        // comparison is strict. TooLarge is tested first, so the value is not compared for such
        // input.
        showInputError("PI_DLG_LBL_InputErrorMessageGreater");
        return;
    }
    // The delegate gets the judged text, not the field's, which by now shows the grouped form.
    if (m_delegate)
        m_delegate->btnConfirmInPaymentInputDlgClick(amount.text);
    if (isVisible())
        closeWindow();
}

void PaymentInputDlgCtrl::showInputError(const char *messageKey)
{
    // The new box replaces and destroys the previous one. It is a member so that alertDlg() can
    // still return it after this method ends.
    m_alertDlg = std::make_unique<AlertDlgCtrl>(text("PI_DLG_WD_InputErrorTitle"), text(messageKey));
    m_alertDlg->showAlertWindow(this);
}

void PaymentInputDlgCtrl::windowWillClose()
{
    if (m_delegate)
        m_delegate->btnCancelInPaymentInputDlgClick();
}
