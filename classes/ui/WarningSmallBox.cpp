/*
 * Fills a warning box with one text and an OK button whose caption the caller can choose. The
 * constructor stores the texts, windowDidLoad builds from them, and windowWillClose reports to the
 * delegate.
 */
#include "ui/WarningSmallBox.h"

#include <QLabel>
#include <QPushButton>

#include "core/LocalizedText.h"

WarningSmallBox::WarningSmallBox(const OptionalText &text, const OptionalText &title, const OptionalText &btnOk)
    : m_warning(text), m_title(title), m_titleBtnOk(btnOk)
{
}

void WarningSmallBox::windowDidLoad()
{
    imgViewIcon()->setPixmap(defaultIcon());
    setWindowTitle(m_title ? *m_title : localizedString(QStringLiteral("ERR_BOX_TITLE")));
    lblAlertMessage()->setText(m_warning.value_or(QString()));
    // Only an absent caption falls back to the localized one; an empty one is kept.
    m_btnOk = addButton(m_titleBtnOk ? *m_titleBtnOk : localizedString(QStringLiteral("ERR_BUTTON_OK")));
    m_btnOk->setObjectName(QStringLiteral("btnOkSmallBox"));
    m_btnOk->setDefault(true);
    connect(m_btnOk, &QPushButton::clicked, this, &WarningSmallBox::actBtnOkClick);
    paintThemeColors({lblAlertMessage()});
    fixWindowWithLabelWidth({lblAlertMessage()}, kTextWidth);
    m_btnOk->setFocus();
}

void WarningSmallBox::windowWillClose()
{
    // A box without a delegate closes without reporting.
    if (m_delegate)
        m_delegate->btnOkButtonWarningSmallBoxClicked();
}
