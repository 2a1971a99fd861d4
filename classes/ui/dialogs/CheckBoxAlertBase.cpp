/*
 * Builds the check box and the OK button for the dialogs derived from it and keeps the tick in a
 * field, so that the result can be worked out without asking the widget.
 */
#include "ui/dialogs/CheckBoxAlertBase.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

CheckBoxAlertBase::CheckBoxAlertBase(const OptionalText &alertTitle, const OptionalText &alertMessage)
    : AlertDialogBase(alertTitle, alertMessage, QStringLiteral("OK"))
{
}

void CheckBoxAlertBase::addRemainCheckBox()
{
    m_cbRemain = addCheckBox(m_cbTitle);
    m_cbRemain->setObjectName(QStringLiteral("cbRemain"));
    // Ticked before the signal is connected, so restoring the kept state does not run the slot.
    m_cbRemain->setChecked(m_cbChecked);
    connect(m_cbRemain, &QCheckBox::toggled, this, &CheckBoxAlertBase::actCbRemainClicked);
}

QPushButton *CheckBoxAlertBase::addOkButton()
{
    m_btnOk = addNamedButton(lcAlertButtonOk(), QStringLiteral("btnOk"));
    m_btnOk->setDefault(true);
    return m_btnOk;
}

// Call it last: it uses the check box and dereferences the OK button made by the two methods
// above.
void CheckBoxAlertBase::finishWindow(bool iconCentred)
{
    if (m_needSetColorBg)
        paintThemeColors({lblAlertMessage(), m_cbRemain});
    if (iconCentred)
        setIconCentredVertically(true);
    fitWindowToMessage();
    m_btnOk->setFocus();
}

void CheckBoxAlertBase::actCbRemainClicked()
{
    m_cbChecked = m_cbRemain && m_cbRemain->isChecked();
}

void CheckBoxAlertBase::resetResults()
{
    m_alertResult = 2;
    m_buttonCbResult = ClosedWithoutOk;
}
