/*
 * Takes three password fields, refuses bad input locally, and sends the current and new password
 * in one service call. One flag, m_changing, spans the time from sending until the outcome has
 * been handled; while it is set, a second Change, Escape and a close are turned away. The window
 * is unlocked before the outcome is shown, so the flag alone holds it open behind the message box.
 * Each password copy made here is zeroed after use, and the fields are wiped both on closing and
 * on destruction.
 */
#include "account/PasswordChangeWinCtrl.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstring>

#include "WebService/NSCustomResult.h"
#include "WebService/WebService.h"
#include "account/AccountServiceCall.h"
#include "core/Utils.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/WindowHelpers.h"

namespace {

using accountservice::Outcome;

// Blanks and tabs, not line breaks, as the blank checks trim them.
bool isBlank(const QString &text)
{
    // Empty text is blank too, as the loop finds no other character. A line break is not blank.
    for (const QChar c : text)
        if (c != u' ' && c != u'\t')
            return false;
    return true;
}

// Overwrites the text's own characters, then empties it.
void overwrite(QString &text)
{
    if (!text.isEmpty()) {
        QChar *chars = text.data(); // detached: this copy only
        // size() counts UTF-16 units, so it is scaled to bytes: 8 characters of the basic plane
        // are 16 bytes.
        std::memset(static_cast<void *>(chars), 0, size_t(text.size()) * sizeof(QChar));
    }
    text.clear();
}

QLineEdit *passwordField(QWidget *parent, const char *name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setEchoMode(QLineEdit::Password);
    field->setMinimumWidth(200);
    // Nothing of a password goes to the clipboard or the undo history.
    field->setContextMenuPolicy(Qt::NoContextMenu);
    field->setAttribute(Qt::WA_InputMethodEnabled, false);
    return field;
}

} // namespace

PasswordChangeWinCtrl::PasswordChangeWinCtrl(QWidget *parent)
    : AccountDialog(QStringLiteral("PasswordChangeWinCtrl"), parent)
{
    AccountWindowParts &p = parts();
    m_current = passwordField(this, "txt_CurrentPassword");
    m_new = passwordField(this, "txt_NewPassword");
    m_confirmation = passwordField(this, "txt_NewPasswordConfirmation");
    auto *grid = new QGridLayout;
    grid->addWidget(p.newLabel("lbl_CurrentPassword"), 0, 0);
    grid->addWidget(m_current, 0, 1);
    grid->addWidget(p.newLabel("lbl_NewPassword"), 1, 0);
    grid->addWidget(m_new, 1, 1);
    grid->addWidget(p.newLabel("lbl_NewPasswordConfirmation"), 2, 0);
    grid->addWidget(m_confirmation, 2, 1);
    grid->setColumnStretch(1, 1);
    m_btnChange = p.newButton("btn_Change", "PCW_Button_Change");
    // Return in one of the fields presses Change.
    m_btnChange->setDefault(true);
    m_btnCancel = p.newButton("btn_Cancel", "PCW_Button_Cancel");
    auto *layout = new QVBoxLayout(this);
    for (const char *name : {"lbl_ScreenMessage_1", "lbl_ScreenMessage_2"}) {
        QLabel *line = p.newLabel(name);
        line->setWordWrap(true);
        line->setMinimumWidth(360);
        layout->addWidget(line);
    }
    layout->addSpacing(6);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(AccountWindowParts::buttonRow({m_btnChange, m_btnCancel}));
    connect(m_btnChange, &QPushButton::clicked, this, [this] { btn_Change_Click(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { btn_Cancel_Click(); });
}

PasswordChangeWinCtrl::~PasswordChangeWinCtrl()
{
    // The fields are children and still exist here, since QWidget deletes them after this body.
    // This reaches a window destroyed without windowWillClose; wiping an empty field again changes
    // nothing.
    for (QLineEdit *field : {m_current, m_new, m_confirmation})
        wipe(field);
}

void PasswordChangeWinCtrl::windowDidLoad()
{
    setWindowTitle(text("PCW_Screen_Title"));
    const std::pair<const char *, const char *> texts[] = {
        {"lbl_CurrentPassword", "PCW_Current_Password"},
        {"lbl_NewPassword", "PCW_New_Password"},
        {"lbl_NewPasswordConfirmation", "PCW_New_Password_Confirmation"},
        {"lbl_ScreenMessage_1", "PCW_Screen_Message_1"},
        {"lbl_ScreenMessage_2", "PCW_Screen_Message_2"},
    };
    // The names must match those given to newLabel in the constructor; a label that is not found
    // is skipped silently.
    for (const auto &[name, key] : texts)
        if (auto *label = findChild<QLabel *>(QString::fromLatin1(name)))
            label->setText(text(key));
    m_current->setFocus();
}

// The first failing check decides the message. Eight spaces are refused as blank before their
// length counts, and "abc1234" typed twice gets as far as the length check and fails it with 7.
const char *PasswordChangeWinCtrl::refusalOf(const QString &current, const QString &fresh, const QString &confirmation)
{
    if (isBlank(current))
        return "PCW_Notice_Current_Password_Blank";
    if (isBlank(fresh))
        return "PCW_Notice_New_Password_Blank";
    if (isBlank(confirmation))
        return "PCW_Notice_New_Password_Confirmation";
    if (fresh != confirmation)
        return "PCW_Notice_New_Password_Diff_New_Password_Confirmation";
    if (fresh.size() < 8)
        return "PCW_Notice_New_Password_Min_Digit";
    return nullptr;
}

void PasswordChangeWinCtrl::btn_Change_Click()
{
    // Needed although the button is disabled during the call: the button is enabled again while
    // the result box is still open.
    if (m_changing)
        return;
    if (const char *refusal = refusalOf(m_current->text(), m_new->text(), m_confirmation->text())) {
        showAlertDlgWin("PCW_Input_Error_Screen_Title", text(refusal));
        return;
    }
    m_changing = true;
    lockWindowInput(this);
    m_btnChange->setEnabled(false);
    m_btnCancel->setEnabled(false);
    // The request's own copies, overwritten once it has been made.
    auto secrets = std::make_shared<std::pair<QString, QString>>(m_current->text(), m_new->text());
    // Each copy needs a buffer of its own. If it still shared one, data() in overwrite would
    // detach first and zero a fresh copy, leaving the sent text in memory.
    secrets->first.detach();
    secrets->second.detach();
    accountservice::call<NSCustomResult>(
        this, QStringLiteral("PasswordChangeWinCtrl.Change"),
        [secrets](WebService &service) {
            NSCustomResult result;
            service.update(secrets->first, secrets->second, result,
                           methodTag(QStringLiteral("PasswordChangeWinCtrl"), QStringLiteral("btn_Change_Click:")));
            // Only after update has returned, as the call reads these same strings.
            overwrite(secrets->first);
            overwrite(secrets->second);
            return result;
        },
        [this](const NSCustomResult &result) { showResult(result); });
}

void PasswordChangeWinCtrl::showResult(const NSCustomResult &result)
{
    // Changing until the outcome has been handled (its box answered).
    unlockWindowInput(this);
    m_btnChange->setEnabled(true);
    m_btnCancel->setEnabled(true);
    // Counted before a box is shown, so the number has already risen while the user still has to
    // answer.
    ++m_attemptsEnded;
    switch (accountservice::outcomeOf(result)) {
    case Outcome::Success:
        showAlertDlgWin("PCW_Changed_Password_OK_Screen_Title", text("PCW_Changed_Password_Right_OK"), true);
        // Must come before closeWindow, because closeEvent ignores a close while the flag is set.
        m_changing = false;
        closeWindow();
        return;
    case Outcome::Refused:
        showAlertDlgWin("PCW_Changed_Password_Error_Screen_Title", textOrEmpty(result.message));
        break;
    case Outcome::Handled:
    case Outcome::NoReply:
        // Told once, by the application or the request machinery.
        break;
    }
    // Reached once the refusal box has been answered; the fields keep their text for another try.
    m_changing = false;
}

void PasswordChangeWinCtrl::showAlertDlgWin(const char *titleKey, const QString &message, bool success)
{
    // The box lives on the stack, so showAlertWindow has to run it to its end before returning.
    AlertDlgCtrl alert(text(titleKey), message);
    if (success)
        alert.setImageIcon(MessageDialogBase::informationIcon());
    alert.showAlertWindow(this);
}

void PasswordChangeWinCtrl::keyPressEvent(QKeyEvent *event)
{
    // Escape closes, but not while the request runs.
    if (event->key() == Qt::Key_Escape && m_changing) {
        // Accepted here so that the key does not reach the base class, which would act on it.
        event->accept();
        return;
    }
    AccountDialog::keyPressEvent(event);
}

void PasswordChangeWinCtrl::closeEvent(QCloseEvent *event)
{
    // The request's answer is still to come.
    if (m_changing) {
        event->ignore();
        return;
    }
    AccountDialog::closeEvent(event);
}

void PasswordChangeWinCtrl::windowWillClose()
{
    for (QLineEdit *field : {m_current, m_new, m_confirmation})
        wipe(field);
}

void PasswordChangeWinCtrl::wipe(QLineEdit *field)
{
    if (!field)
        return;
    // setText, not clear: it leaves no undo step holding the old text.
    QString text = field->text();
    // First as many zero characters as the text had, then nothing: 10 characters become 10 zeros
    // before the field is emptied.
    field->setText(QString(text.size(), QChar(u'\0')));
    field->setText(QString());
    // Done last, once the field has let go of the text. QString shares its buffer, and while the
    // field still held it, data() would detach and zero a copy.
    overwrite(text);
}
