/*
 * Runs a small modal dialog that asks for one line of text and hands it to a delegate. The caller
 * stores the starting name with setEdit, then shows the dialog, which builds its widgets on first
 * use and blocks until it is closed. Each change of the text updates the confirm button, and
 * either button tells the delegate first and closes the dialog after.
 */
#include "mainwindow/EditNameTabDlgCtr.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "core/LocalizedText.h"
#include "ui/theme/DialogThemeColors.h"
#include "ui/kit/ModalWindow.h"
#include "ui/formatters/Validate8Character.h"

EditNameTabDlgCtr::EditNameTabDlgCtr(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EditNameTabDlgCtr"));
}

EditNameTabDlgCtr::~EditNameTabDlgCtr() = default;

void EditNameTabDlgCtr::setEdit(bool edit, const QString &name)
{
    // Both values are read once, when windowDidLoad builds the field; a later call changes what
    // edit() and name() return but not the text shown.
    m_edit = edit;
    m_name = name;
}

void EditNameTabDlgCtr::windowDidLoad()
{
    // Showing calls this every time. A second pass would make a second set of widgets and connect
    // them again.
    if (m_loaded)
        return;
    m_loaded = true;

    m_tabnameLabel = new QLabel(this);
    m_inputName = new QLineEdit(this);
    m_inputName->setObjectName(QStringLiteral("inputName"));
    m_yesBtn = new QPushButton(this);
    m_yesBtn->setObjectName(QStringLiteral("yesBtn"));
    m_cancelBtn = new QPushButton(this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));

    auto *field = new QHBoxLayout;
    field->addWidget(m_tabnameLabel);
    field->addWidget(m_inputName, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancelBtn);
    buttons->addWidget(m_yesBtn);
    auto *top = new QVBoxLayout(this);
    top->addLayout(field);
    top->addLayout(buttons);
    setFixedWidth(320);

    // Set the given name before the formatter: it may be longer than 8
    // characters and can then only be shortened.
    if (m_edit && !m_name.isNull())
        m_inputName->setText(m_name);
    (new Validate8Character(m_inputName))->attachTo(m_inputName);

    m_yesBtn->setText(localizedString(QStringLiteral("button_done")));
    m_cancelBtn->setText(localizedString(QStringLiteral("button_cancel")));
    m_tabnameLabel->setText(localizedString(QStringLiteral("MW_rename_dialog_tabname")));
    setWindowTitle(localizedString(QStringLiteral("MW_rename_dialog_title")));

    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogThemeColors::colorTheme());
    setPalette(pal);
    setAutoFillBackground(true);
    QPalette labelPal = m_tabnameLabel->palette();
    labelPal.setColor(QPalette::WindowText, DialogThemeColors::colorString());
    m_tabnameLabel->setPalette(labelPal);

    m_yesBtn->setDefault(true);
    connect(m_yesBtn, &QPushButton::clicked, this, &EditNameTabDlgCtr::yesBtnClick);
    connect(m_cancelBtn, &QPushButton::clicked, this, &EditNameTabDlgCtr::cancelBtnClick);
    connect(m_inputName, &QLineEdit::textChanged, this, &EditNameTabDlgCtr::controlTextDidChange);
    // textChanged reports only changes made after the connection, so the button is set here once
    // for the starting text: off for an empty field, on for a given name.
    controlTextDidChange();
}

void EditNameTabDlgCtr::showModalWindowWithParentWindow(QWidget *parent)
{
    windowDidLoad();
    // The window gets its final size before it is centred, as centring depends on it.
    adjustSize();
    if (parent)
        attachWindowAboveParent(this, parent);
    centerWindowOnWindow(this, parent);
    showModalWindowAboveParent(this, parent);
}

void EditNameTabDlgCtr::controlTextDidChange()
{
    // The method is public and may run before windowDidLoad, when both pointers are still null.
    if (m_yesBtn && m_inputName)
        m_yesBtn->setEnabled(!m_inputName->text().isEmpty());
}

void EditNameTabDlgCtr::yesBtnClick()
{
    // The Return key reaches here through the default button even while it
    // is disabled; an empty name is never confirmed.
    if (!m_inputName || m_inputName->text().isEmpty())
        return;
    // The delegate gets the field's text as typed; m_name keeps the name given to setEdit. The
    // dialog is still open during the call, and accept() then ends the modal run.
    const QString text = m_inputName->text();
    if (m_delegate)
        m_delegate->yesButtonClickAtView(this, text);
    accept();
}

void EditNameTabDlgCtr::cancelBtnClick()
{
    if (m_delegate)
        m_delegate->cancelButtonClick();
    reject();
}
