/*
 * Builds a modal Yes/No question for an order method and delivers one answer per run to the
 * delegate. showConfirmWindow clears the previous answer and starts the modal run; the buttons,
 * Escape and the closing window all end in report, where the first tag wins. The title comes from
 * a table keyed by method code, and the message must be set before windowDidLoad reads it.
 */
#include "rates/RatePanelConfirmDialog.h"

#include <QLabel>
#include <QPushButton>

#include "core/LocalizedText.h"
#include "ui/theme/ColorDataBases.h"

namespace {

const QHash<int, QString> &titleKeys()
{
    static const QHash<int, QString> keys{
        {3, QStringLiteral("RatePanelViewCtr_Order_OneClick_Title")},
        {4, QStringLiteral("RatePanelViewCtr_Order_OCLimit_Title")},
        {5, QStringLiteral("RatePanelViewCtr_Order_OCStoploss_Title")},
        {6, QStringLiteral("RatePanelViewCtr_Order_OCTrail_Title")},
        {7, QStringLiteral("RatePanelViewCtr_Order_OCLimitStoploss_Title")},
        {8, QStringLiteral("RatePanelViewCtr_Order_OCLimitTrail_Title")},
    };
    return keys;
}

} // namespace

RatePanelConfirmDialog::RatePanelConfirmDialog(const QString &windowNibName)
    : RatePanelConfirmDialog(windowNibName, 1)
{
}

RatePanelConfirmDialog::RatePanelConfirmDialog(const QString &windowNibName, qint16 orderMethod)
    : AlertDialogBase(std::nullopt, std::nullopt, QString()), m_orderMethod(orderMethod), m_dictTitle(titleKeys())
{
    setObjectName(windowNibName);
}

RatePanelConfirmDialog::~RatePanelConfirmDialog() = default;

QString RatePanelConfirmDialog::titleKeyOfMethod(int orderMethod)
{
    // A code outside the table, such as 1, yields a null string, which windowDidLoad turns into an
    // empty title without a lookup.
    return titleKeys().value(orderMethod);
}

void RatePanelConfirmDialog::windowDidLoad()
{
    const QString key = m_dictTitle.value(m_orderMethod);
    setLcAlertTitle(key.isNull() ? QString() : localizedString(key));
    setLcAlertMesage(m_msg);
    showTextsInWindow();
    m_noButton = addNamedButton(localizedString(QStringLiteral("RatePanelViewCtr_GeneralConfirmScreen_NoButton_Title")),
                                QStringLiteral("noButton"));
    m_yesButton = addNamedButton(
        localizedString(QStringLiteral("RatePanelViewCtr_GeneralConfirmScreen_YesButton_Title")),
        QStringLiteral("yesButton"));
    connect(m_yesButton, &QPushButton::clicked, this, [this] { buttonClicked(m_yesButton); });
    connect(m_noButton, &QPushButton::clicked, this, [this] { buttonClicked(m_noButton); });
    // The window's background and the message take the theme's colours.
    paintThemeColors({lblAlertMessage()});
    fitWindowToMessage();
    // A stray Return must not switch the user to one-click orders.
    m_noButton->setDefault(true);
    m_noButton->setFocus();
}

int RatePanelConfirmDialog::tagOf(const QPushButton *button) const
{
    // The null check matters before the window loads: both members are still null then, and a null
    // button would otherwise match Yes.
    if (button && button == m_yesButton)
        return kYesButtonTag;
    if (button && button == m_noButton)
        return kNoButtonTag;
    return 0;
}

void RatePanelConfirmDialog::showConfirmWindow(QWidget *parent)
{
    if (!prepareToShow())
        return;
    // Reset for each run, or a dialog shown a second time would drop its answer.
    m_reported = false;
    m_answeredTag = 0;
    runModalAbove(parent);
}

void RatePanelConfirmDialog::buttonClicked(QPushButton *button)
{
    // Reported before closing, because windowWillClose reports No. After a click on Yes, 2001 is
    // already recorded and a following 2002 is ignored.
    report(tagOf(button));
    close();
}

void RatePanelConfirmDialog::closeBtnClicked()
{
    report(kNoButtonTag);
    close();
}

void RatePanelConfirmDialog::escapePressed()
{
    closeBtnClicked();
}

void RatePanelConfirmDialog::windowWillClose()
{
    // Closed by the title bar's button (or by the window system): the
    // answer is No.
    report(kNoButtonTag);
}

void RatePanelConfirmDialog::report(int tag)
{
    if (m_reported)
        return;
    // Set before the delegate is called, so a callback that closes the dialog cannot cause a
    // second report.
    m_reported = true;
    m_answeredTag = tag;
    // The delegate is a plain pointer the dialog does not own, so it must stay alive until the run
    // ends. Without one, the answer is still kept in m_answeredTag.
    if (m_delegate)
        m_delegate->buttonPressed(tag, m_orderMethod);
}
