/*
 * Lets the user pick a template and passes its settings to the handler given at construction;
 * selecting a row only switches the open button, while the button and a double click share one
 * action.
 */
#include "chart/templates/AddNewChartCtrl.h"

#include <QPushButton>

AddNewChartCtrl::AddNewChartCtrl(OpenHandler open, QWidget *parent)
    : TemplateOutlineWindow(Variant::NewChart, "ANC_WD_Title", "ANC_LBL_Templates", parent),
      m_open(std::move(open))
{
    setObjectName(QStringLiteral("AddNewChartCtrl"));
    m_btnCancel = addButton("ANC_BTN_Title_Cancel", "btnCancel");
    m_btnOpen = addButton("ANC_BTN_Title_Open", "btnOpen");
    m_btnOpen->setDefault(true);
    m_btnOpen->setEnabled(false);
    connect(m_btnOpen, &QPushButton::clicked, this, &AddNewChartCtrl::openSeletedTemplate);
    connect(m_btnCancel, &QPushButton::clicked, this, &AddNewChartCtrl::closeDialog);
}

void AddNewChartCtrl::rowSelected(const Node &node)
{
    m_btnOpen->setEnabled(isChoosable(node));
}

void AddNewChartCtrl::openSeletedTemplate()
{
    const Node node = selectedNode();
    // A double click gets here without the button, so the row is checked again.
    if (!isChoosable(node))
        return;
    // Closed first: the new screen comes up over the main window.
    closeDialog();
    if (m_open)
        m_open(node->chartSettings());
}
