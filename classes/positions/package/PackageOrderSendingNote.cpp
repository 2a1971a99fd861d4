/*
 * Puts up a modeless message box whose text can change while it shows. The texts reach the screen
 * in windowDidLoad, and setMessage works before and after that step.
 */
#include "positions/package/PackageOrderSendingNote.h"

#include <QLabel>
#include <QPushButton>

#include "core/LocalizedText.h"
#include "ui/kit/ModalWindow.h"

PackageOrderSendingNote::PackageOrderSendingNote(const QString &message)
    : AlertDialogBase(localizedString(QStringLiteral("POVC_Alert_Title")), message, QStringLiteral("OK"))
{
    setObjectName(QStringLiteral("PackageOrderSendingNote"));
    setImageIcon(informationIcon());
}

void PackageOrderSendingNote::windowDidLoad()
{
    showTextsInWindow();
    m_btnOk = addNamedButton(lcAlertButtonOk(), QStringLiteral("btnOk"));
    m_btnOk->setDefault(true);
    connect(m_btnOk, &QPushButton::clicked, this, &QWidget::close);
    paintThemeColors({lblAlertMessage()});
    fitWindowToMessage();
}

void PackageOrderSendingNote::setMessage(const QString &message)
{
    setLcAlertMesage(message);
    // Before loading, the text is just stored for windowDidLoad to show.
    if (!isWindowLoaded())
        return;
    lblAlertMessage()->setText(message);
    fitWindowToMessage();
}

void PackageOrderSendingNote::showOver(QWidget *parent)
{
    if (!prepareToShow())
        return;
    // Set before show(), since Qt applies a changed modality only when the window is next shown.
    setWindowModality(Qt::NonModal);
    attachWindowAboveParent(this, parent);
    centerWindowOnWindow(this, parent);
    show();
    raise();
}
