/*
 * Builds a one-field dialog, fills it on load and checks the text with refusalOf when OK is
 * pressed. The constructor makes the widgets, while windowDidLoad adds the title, label text,
 * starting address and colours. A refused text leaves the dialog open. An accepted one goes to the
 * delegate before the dialog closes, so the delegate has the new data by the time windowWillClose
 * sends its report.
 */
#include "account/AddAndEditMailAddressCtrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "BuildConfig.h"
#include "account/ChangeMailModel.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/formatters/Validate128Character.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/TextContrast.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/theme/WidgetColors.h"

namespace {

// The firm's background of the editor in the theme.
std::optional<QColor> brandBackground()
{
    const bool blue = isBlueTheme();
    if (BuildConfig::isMainBrokerBuild)
        return blue ? QColor(52, 95, 130) : QColor(239, 239, 239);
    // This build uses one colour for both themes; a build matching none of the three gets no
    // colour, and windowDidLoad then leaves the dialog's colours alone.
    if (BuildConfig::isSecondBrokerBuild)
        return QColor(38, 38, 38);
    if (BuildConfig::isThirdBrokerBuild)
        return blue ? QColor(91, 92, 96) : QColor(247, 247, 247);
    return std::nullopt;
}

} // namespace

AddAndEditMailAddressCtrl::AddAndEditMailAddressCtrl(const MailSettingDto &mailSettingDto,
                                                     const OptionalText &mailAddress, int numOfMail, bool isEditting,
                                                     QWidget *parent)
    : AccountDialog(QStringLiteral("AddAndEditMailAddressCtrl"), parent),
      m_mailSettingDto(mailSettingDto),
      m_mailAddress(mailAddress),
      m_numOfMail(numOfMail),
      m_isEditting(isEditting)
{
    AccountWindowParts &p = parts();
    m_txtMailAddress = new QLineEdit(this);
    m_txtMailAddress->setObjectName(QStringLiteral("txtMailAddress"));
    m_txtMailAddress->setMinimumWidth(300);
    (new Validate128Character(m_txtMailAddress))->attachTo(m_txtMailAddress);
    m_btnOk = p.newButton("btnOk", "EditMailAddr_btnOk");
    // Enter in the field presses OK.
    m_btnOk->setDefault(true);
    m_btnCancel = p.newButton("btnCancel", "CM_btnCancel");
    p.addTooltip(m_btnOk, "EditMailAddr_btnOkToolTip");
    p.addTooltip(m_btnCancel, "EditMailAddr_btnCancelToolTip");
    auto *row = new QHBoxLayout;
    row->addWidget(p.newLabel("lbMailAddress"));
    row->addWidget(m_txtMailAddress, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addSpacing(8);
    layout->addLayout(AccountWindowParts::buttonRow({m_btnOk, m_btnCancel}));
    connect(m_btnOk, &QPushButton::clicked, this, [this] { actBtnOkClick(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { actBtnCancelClick(); });
}

void AddAndEditMailAddressCtrl::windowDidLoad()
{
    if (m_mailAddress)
        m_txtMailAddress->setText(*m_mailAddress);
    if (const std::optional<QColor> background = brandBackground()) {
        setBackgroundColour(this, *background);
        // The label where it reads on the firm's colour.
        const OptionalColor text = ColorDataBases::colorString();
        if (auto *label = findChild<QLabel *>(QStringLiteral("lbMailAddress")))
            setTextColour(label, readableTextColor(*background, text ? *text : QColor(Qt::black)));
    }
    setWindowTitle(text(m_isEditting ? "EditMailAddr_windowEditTitle" : "EditMailAddr_windowAddTitle"));
    findChild<QLabel *>(QStringLiteral("lbMailAddress"))->setText(text("EditMailAddr_mailAddress"));
    m_txtMailAddress->setFocus();
}

// Walks the text once and returns at the first forbidden character, so that warning wins over the
// blank one: three spaces give the blank key, a space followed by a colon gives the
// forbidden-character key, and "a b" gives null because a space inside is allowed.
const char *AddAndEditMailAddressCtrl::refusalOf(const QString &address)
{
    static const QString forbidden = QStringLiteral("()<>[]:;,\"") + QChar(0x00A5);
    if (address.isEmpty())
        return "DecideMailAddr_textWarningForBlank";
    bool other = false;
    for (const QChar c : address) {
        if (forbidden.contains(c))
            return "DecideMailAddr_textWarning_Has_Space_Content";
        other = other || c != u' ';
    }
    return other ? nullptr : "DecideMailAddr_textWarningForBlank";
}

void AddAndEditMailAddressCtrl::actBtnOkClick()
{
    const QString address = m_txtMailAddress->text();
    if (const char *refusal = refusalOf(address)) {
        // Compares the characters, not the pointers, since equal literals need not share one
        // address.
        const bool blank = qstrcmp(refusal, "DecideMailAddr_textWarningForBlank") == 0;
        AlertDlgCtrl alert(
            text(blank ? "DecideMailAddr_titleWarningForBlank" : "DecideMailAddr_textWarning_Has_Space_Title"),
            text(refusal));
        alert.showAlertWindow(this);
        return;
    }
    if (m_delegate) {
        if (m_isEditting) {
            // The flag tells the delegate which address to replace: number 1 gives true for the
            // first, number 2 gives false for the second.
            m_delegate->editMailDelegate(address, m_numOfMail == 1);
        } else {
            // Changes only the dialog's own copy; the opener's record stays as it was until the
            // delegate takes this one over.
            changemail::addSecondAddress(m_mailSettingDto, address);
            m_delegate->addMailDelegateWithMailSettingDto(m_mailSettingDto);
        }
    }
    closeWindow();
}

void AddAndEditMailAddressCtrl::windowWillClose()
{
    // Sent after an accepted OK as well as after Cancel. ChangeMailCtrl answers false by dropping
    // its column choice.
    if (m_delegate)
        m_delegate->actCancelClickOnAddAndEditMailAddressCtrl(false);
}
