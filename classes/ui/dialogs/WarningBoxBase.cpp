/*
 * Builds and finishes the content shared by the warning windows. A subclass calls loadWarning,
 * connects the button it returns, then calls finishWarning, which uses the button stored by the
 * first call and would dereference null without it.
 */
#include "ui/dialogs/WarningBoxBase.h"

#include <QLabel>
#include <QPushButton>

#include "core/LocalizedText.h"

QPushButton *WarningBoxBase::loadWarning(const OptionalText &message, const OptionalText &okCaption,
                                         const QString &okObjectName)
{
    imgViewIcon()->setPixmap(imgIcon());
    // Only an absent title takes the default; one that is present but empty is kept as it is.
    setWindowTitle(m_title ? *m_title : localizedString(QStringLiteral("ERR_BOX_TITLE")));
    lblAlertMessage()->setText(message.value_or(QString()));
    m_btnOk = addButton(okCaption ? *okCaption : localizedString(QStringLiteral("ERR_BUTTON_OK")));
    m_btnOk->setObjectName(okObjectName);
    m_btnOk->setDefault(true);
    return m_btnOk;
}

void WarningBoxBase::finishWarning(const QList<QLabel *> &labels, int width)
{
    paintThemeColors({labels.begin(), labels.end()});
    fixWindowWithLabelWidth(labels, width);
    m_btnOk->setFocus();
}
