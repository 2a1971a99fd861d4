/*
 * Asks for a new template name and hands it to the opener. The constructor lays out the field and
 * buttons; changeName checks the text against the taken names and, once it passes, calls the
 * delegate and then accepts, while cancelling rejects without calling it.
 */
#include "chart/templates/TemplateChangeNameCtrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "chart/templates/TemplateNames.h"
#include "chart/templates/TemplateOutlineWindow.h"
#include "core/LocalizedText.h"
#include "ui/theme/WidgetColors.h"

TemplateChangeNameCtrl::TemplateChangeNameCtrl(const QString &templateName, const QStringList &nameArr,
                                               Delegate delegate, QWidget *parent)
    : QDialog(parent),
      m_templateName(templateName),
      m_nameArr(nameArr),
      m_delegate(std::move(delegate))
{
    setWindowTitle(localizedString(QStringLiteral("TCN_WD_Title")));
    setBackgroundColour(this, TemplateOutlineWindow::windowColour());
    m_lblNameChange = new QLabel(localizedString(QStringLiteral("TCN_LBL_ChangeName")), this);
    m_lblNameChange->setObjectName(QStringLiteral("lblNameChange"));
    setTextColour(m_lblNameChange, TemplateOutlineWindow::captionColour());
    m_txtName = TemplateNames::nameField(this, QStringLiteral("txtName"));
    m_txtName->setText(m_templateName);
    // Room for about twenty capital Ms: at 10 pixels each the field is at least 200 wide.
    m_txtName->setMinimumWidth(m_txtName->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 20);
    m_btnChange = new QPushButton(localizedString(QStringLiteral("TCN_BTN_Change")), this);
    m_btnChange->setObjectName(QStringLiteral("btnChange"));
    m_btnChange->setDefault(true);
    m_btnCancel = new QPushButton(localizedString(QStringLiteral("TCN_BTN_Cancel")), this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Without this the focused cancel button would become the default, and Enter would cancel
    // instead of rename.
    m_btnCancel->setAutoDefault(false);

    auto *row = new QHBoxLayout;
    row->addWidget(m_lblNameChange);
    row->addWidget(m_txtName, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnChange);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    connect(m_btnChange, &QPushButton::clicked, this, &TemplateChangeNameCtrl::changeName);
    connect(m_btnCancel, &QPushButton::clicked, this, &TemplateChangeNameCtrl::cancelChangeName);
}

void TemplateChangeNameCtrl::changeName()
{
    const QString name = m_txtName->text();
    // refuse returns true for a name that has a problem; the dialog then stays open with the typed
    // text.
    if (TemplateNames::refuse(this, "TCN_", TemplateNames::problemOf(name, m_nameArr)))
        return;
    // Runs before accept, so the opener has the name by the time the modal call returns.
    if (m_delegate)
        m_delegate(name);
    accept();
}

void TemplateChangeNameCtrl::cancelChangeName()
{
    reject();
}
