/*
 * Asks about locked positions in a modal box and passes the answer to the delegate. Whichever way
 * the box closes, by a button, Esc or the window's close button, control ends in done(), which
 * reports first and then lets QDialog finish. The button handlers record the answer before they
 * close the dialog.
 */
#include "positions/autosettle/WarningInclucdeLockPosotion.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include "core/LocalizedText.h"
#include "ui/kit/ModalWindow.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorDataBases.h"

WarningInclucdeLockPosotion::WarningInclucdeLockPosotion(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("WarningInclucdeLockPosotion"));
    setWindowTitle(localizedString(QStringLiteral("WILP_Window_Title")));
    QPalette p = palette();
    p.setColor(QPalette::Window, ColorDataBases::colorTheme().value_or(QColor(Qt::white)));
    p.setColor(QPalette::WindowText, ColorDataBases::colorString().value_or(QColor(Qt::black)));
    setPalette(p);
    m_textMessage = new QLabel(localizedString(QStringLiteral("WILP_Message")), this);
    m_textMessage->setTextFormat(Qt::PlainText);
    m_textMessage->setWordWrap(true);
    m_textMessage->setMinimumWidth(360);
    m_alwayHideAlertInFuture = new QCheckBox(localizedString(QStringLiteral("WILP_Do_Not_Show_Again")), this);
    m_ok = new QPushButton(localizedString(QStringLiteral("WILP_Ok")), this);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(localizedString(QStringLiteral("WILP_Cancel")), this);
    connect(m_ok, &QPushButton::clicked, this, &WarningInclucdeLockPosotion::okButtonClicked);
    connect(m_cancel, &QPushButton::clicked, this, &WarningInclucdeLockPosotion::cancelButtonClicked);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addWidget(m_textMessage);
    layout->addWidget(m_alwayHideAlertInFuture);
    layout->addLayout(buttons);
    ApplicationFont::applyAppFont(this);
}

void WarningInclucdeLockPosotion::showConfirmWindow(QWidget *parent)
{
    // Reset to a refusal, so a close that goes through neither button reports false.
    m_isAccept = false;
    centerWindowOnWindow(this, parent);
    showModalWindowAboveParent(this, parent);
}

void WarningInclucdeLockPosotion::okButtonClicked()
{
    // Must be set before accept(), which calls done() at once, and done() reads it.
    m_isAccept = true;
    accept();
}

void WarningInclucdeLockPosotion::cancelButtonClicked()
{
    m_isAccept = false;
    reject();
}

// m_told limits the delegate to one answer per object, even if done() runs again. The call comes
// before QDialog::done, so the delegate's code runs while this dialog is still open.
void WarningInclucdeLockPosotion::done(int result)
{
    if (!m_told) {
        m_told = true;
        // A ticked box followed by Cancel gives (false, false).
        if (m_delegate)
            m_delegate->didCloseWithOption(m_isAccept, m_isAccept && m_alwayHideAlertInFuture->isChecked());
    }
    QDialog::done(result);
}
