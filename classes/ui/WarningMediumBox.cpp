/*
 * Fills a warning box with two texts, one above the other, and an OK button whose caption the
 * caller can choose. The constructor just stores the texts; windowDidLoad builds the widgets from
 * them, and windowWillClose reports to the delegate.
 */
#include "ui/WarningMediumBox.h"

#include <QLabel>
#include <QPushButton>

#include "core/LocalizedText.h"

WarningMediumBox::WarningMediumBox(const OptionalText &textAbove, const OptionalText &textUnder,
                                   const OptionalText &title, const OptionalText &stringForBtnOk)
    : m_warningAbove(textAbove), m_warningUnder(textUnder), m_title(title), m_stringForBtnOk(stringForBtnOk)
{
}

void WarningMediumBox::windowDidLoad()
{
    imgViewIcon()->setPixmap(defaultIcon());
    setWindowTitle(m_title ? *m_title : localizedString(QStringLiteral("ERR_BOX_TITLE")));
    lblAlertMessage()->setText(m_warningAbove.value_or(QString()));
    // A missing lower text still gives a label, an empty one, because the colour and width calls
    // below take m_lbUnder.
    m_lbUnder = addLabelUnderMessage(m_warningUnder.value_or(QString()));
    m_lbUnder->setObjectName(QStringLiteral("lbUnderMediumBox"));
    m_btnOk = addButton(m_stringForBtnOk ? *m_stringForBtnOk : localizedString(QStringLiteral("ERR_BUTTON_OK")));
    m_btnOk->setObjectName(QStringLiteral("btnOkMediumBox"));
    m_btnOk->setDefault(true);
    connect(m_btnOk, &QPushButton::clicked, this, &WarningMediumBox::actBtnOkClick);
    paintThemeColors({lblAlertMessage(), m_lbUnder});
    fixWindowWithLabelWidth({lblAlertMessage(), m_lbUnder}, kTextWidth);
    m_btnOk->setFocus();
}

void WarningMediumBox::windowWillClose()
{
    // A box without a delegate closes without reporting.
    if (m_delegate)
        m_delegate->btnOkInWarningMediumBoxClicked();
}
