/*
 * Fills a window with two texts and an OK button at load, and tells the delegate when it closes.
 * The texts and the caption are read at load, so setters called later don't change what is shown.
 */
#include "ui/dialogs/WarningMediumBox.h"

#include <QLabel>
#include <QPushButton>

WarningMediumBox::WarningMediumBox(const OptionalText &textAbove, const OptionalText &textUnder,
                                   const OptionalText &title, const OptionalText &stringForBtnOk)
    : WarningBoxBase(title), m_warningAbove(textAbove), m_warningUnder(textUnder), m_stringForBtnOk(stringForBtnOk)
{
}

void WarningMediumBox::windowDidLoad()
{
    // Created before finishWarning, which needs the label for its colours and width; until this
    // runs lbUnderMediumBox() returns null.
    m_lbUnder = addLabelUnderMessage(m_warningUnder.value_or(QString()));
    m_lbUnder->setObjectName(QStringLiteral("lbUnderMediumBox"));
    QPushButton *ok = loadWarning(m_warningAbove, m_stringForBtnOk, QStringLiteral("btnOkMediumBox"));
    connect(ok, &QPushButton::clicked, this, &WarningMediumBox::actBtnOkClick);
    finishWarning({lblAlertMessage(), m_lbUnder}, kTextWidth);
}

void WarningMediumBox::windowWillClose()
{
    if (m_delegate)
        m_delegate->btnOkInWarningMediumBoxClicked();
}
