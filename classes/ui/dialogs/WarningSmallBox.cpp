/*
 * Fills the window at load with the stored text and caption, and reports to the delegate at
 * closing rather than from the button's slot, so that Escape is reported too.
 */
#include "ui/dialogs/WarningSmallBox.h"

#include <QLabel>
#include <QPushButton>

WarningSmallBox::WarningSmallBox(const OptionalText &text, const OptionalText &title, const OptionalText &btnOk)
    : WarningBoxBase(title), m_warning(text), m_titleBtnOk(btnOk)
{
}

void WarningSmallBox::windowDidLoad()
{
    QPushButton *ok = loadWarning(m_warning, m_titleBtnOk, QStringLiteral("btnOkSmallBox"));
    connect(ok, &QPushButton::clicked, this, &WarningSmallBox::actBtnOkClick);
    finishWarning({lblAlertMessage()}, kTextWidth);
}

void WarningSmallBox::windowWillClose()
{
    if (m_delegate)
        m_delegate->btnOkButtonWarningSmallBoxClicked();
}
