/*
 * Fills the window when it loads and tells the delegate when it closes; the text is read at load,
 * so a later setWarning leaves the label as it was.
 */
#include "ui/dialogs/WarningLargerBox.h"

#include <QLabel>
#include <QPushButton>

WarningLargerBox::WarningLargerBox(const OptionalText &text, const OptionalText &title)
    : WarningBoxBase(title), m_warning(text)
{
}

void WarningLargerBox::windowDidLoad()
{
    QPushButton *ok = loadWarning(m_warning, std::nullopt, QStringLiteral("btnLargerBox"));
    connect(ok, &QPushButton::clicked, this, &WarningLargerBox::actBtnOkLargerBox);
    finishWarning({lblAlertMessage()}, kTextWidth);
}

// OK and Escape both end in close(), so notifying here covers both with one call.
void WarningLargerBox::windowWillClose()
{
    if (m_delegate)
        m_delegate->btnOkInWarningLargerBoxClicked();
}
