/*
 * Builds the widgets for naming a template and turns the typed name into a node of the user
 * folder, reusing a child of that name or appending a new one. saveTemplate works on the in-memory
 * tree and sets m_isSaved as its last step before closeDialog. windowWillClose reads that flag and
 * writes the store only when it is set, so leaving by Cancel before a save stores nothing.
 */
#include "chart/templates/TemplateSaveCtrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "chart/templates/TemplateNames.h"
#include "core/LocalizedText.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/theme/WidgetColors.h"

TemplateSaveCtrl::TemplateSaveCtrl(std::shared_ptr<ChartSettings> chartSettings, QWidget *parent)
    : TemplateOutlineWindow(Variant::Save, "TS_WD_Title", "TS_LBL_Templates", parent),
      m_chartSettings(std::move(chartSettings)),
      m_treeDataArr(ChartTemplateStore::getDataTemplates())
{
    setObjectName(QStringLiteral("TemplateSaveCtrl"));
    m_lblChartName = new QLabel(localizedString(QStringLiteral("TS_LBL_ChartName")), this);
    m_lblChartName->setObjectName(QStringLiteral("lblChartName"));
    setTextColour(m_lblChartName, TemplateOutlineWindow::captionColour());
    m_txtChartName = TemplateNames::nameField(this, QStringLiteral("txtChartName"));
    auto *row = new QHBoxLayout;
    row->addWidget(m_lblChartName);
    row->addWidget(m_txtChartName, 1);
    extraArea()->addLayout(row);
    m_btnCancel = addButton("TS_BTN_Title_Cancel", "btnCancel");
    m_btnSave = addButton("TS_BTN_Title_Save", "btnSave");
    m_btnSave->setDefault(true);
    connect(m_btnSave, &QPushButton::clicked, this, &TemplateSaveCtrl::saveTemplate);
    connect(m_btnCancel, &QPushButton::clicked, this, &TemplateSaveCtrl::closeDialog);
}

// Picking a movable template offers its text for overwriting. Any other row leaves the name field
// alone, so a name already typed is not lost.
void TemplateSaveCtrl::rowSelected(const Node &node)
{
    if (isTemplate(node) && node->isMovable())
        m_txtChartName->setText(node->description());
}

void TemplateSaveCtrl::saveTemplate()
{
    m_savedTemplate = nullptr;
    const QString name = m_txtChartName->text();
    if (TemplateNames::refuse(this, "TS_", TemplateNames::problemOf(name)))
        return;
    // Without a user folder there is nowhere to put the node, so the dialog stays open and
    // m_isSaved stays false.
    const Node user = userFolder();
    if (!user)
        return;
    // The comparison is exact and case-sensitive: with "Day" in the folder, typing "day" finds no
    // match and adds a second template.
    for (int k = 0; k < user->countOfChildren(); ++k) {
        const Node node = user->childAt(k);
        if (!node || node->name() != name)
            continue;
        m_savedTemplate = node;
        m_savedTemplateIndex = k;
        if (!confirmOverwrite())
            return;
        node->setChartSettings(m_chartSettings);
        m_isSaved = true;
        closeDialog();
        return;
    }
    auto node = TemplateTreeNode::initWithName(name);
    node->setDisplayName(name);
    node->setIsMovable(true);
    node->setChartSettings(m_chartSettings);
    user->insertObject(node, user->countOfChildren());
    m_savedTemplate = node;
    m_isSaved = true;
    closeDialog();
}

bool TemplateSaveCtrl::confirmOverwrite()
{
    ConfirmDlgCtrl confirm(std::nullopt, localizedString(QStringLiteral("TS_DLG_MSG_Overwrite_Info")),
                           localizedString(QStringLiteral("TS_DLG_BTN_Overwrite")),
                           localizedString(QStringLiteral("TS_DLG_BTN_Cancel")));
    confirm.showConfirmWindow(this);
    return confirm.buttonResult() == ConfirmDlgCtrl::AnsweredOk;
}

void TemplateSaveCtrl::windowWillClose()
{
    // m_treeDataArr holds the archives read when the dialog was built; the user folder supplies
    // the changed part.
    if (m_isSaved)
        ChartTemplateStore::setDataTemplates(TemplateOutlineModel::archivesAfterSave(m_treeDataArr, userFolder()));
}
