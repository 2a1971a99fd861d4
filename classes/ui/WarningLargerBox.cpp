/*
 * Fills a warning box with an icon, one text and an OK button, and reports to the delegate as the
 * window closes.
 */
#include "ui/WarningLargerBox.h"

#include <QLabel>
#include <QPushButton>

#include "core/LocalizedText.h"

WarningLargerBox::WarningLargerBox(const OptionalText &text, const OptionalText &title)
    : m_warning(text), m_title(title)
{
}

void WarningLargerBox::windowDidLoad()
{
    imgViewIcon()->setPixmap(defaultIcon());
    // Only an absent title falls back to the default; an empty one is kept.
    setWindowTitle(m_title ? *m_title : localizedString(QStringLiteral("ERR_BOX_TITLE")));
    lblAlertMessage()->setText(m_warning.value_or(QString()));
    m_btnOk = addButton(localizedString(QStringLiteral("ERR_BUTTON_OK")));
    m_btnOk->setObjectName(QStringLiteral("btnLargerBox"));
    m_btnOk->setDefault(true);
    connect(m_btnOk, &QPushButton::clicked, this, &WarningLargerBox::actBtnOkLargerBox);
    paintThemeColors({lblAlertMessage()});
    fixWindowWithLabelWidth({lblAlertMessage()}, kTextWidth);
    m_btnOk->setFocus();
}

void WarningLargerBox::windowWillClose()
{
    // A box without a delegate closes without reporting.
    if (m_delegate)
        m_delegate->btnOkInWarningLargerBoxClicked();
}
