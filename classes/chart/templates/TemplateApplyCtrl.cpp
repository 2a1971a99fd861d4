/*
 * Picks a template and reports the outcome through two handlers, either of which may be empty;
 * choosing and cancelling both end by closing the window.
 */
#include "chart/templates/TemplateApplyCtrl.h"

#include <QPushButton>

TemplateApplyCtrl::TemplateApplyCtrl(ApplyHandler apply, std::function<void()> cancelled, QWidget *parent)
    : TemplateOutlineWindow(Variant::Chooser, "TA_WD_Title", "TA_LBL_Templates", parent),
      m_apply(std::move(apply)),
      m_cancelled(std::move(cancelled))
{
    setObjectName(QStringLiteral("TemplateApplyCtrl"));
    m_btnCancel = addButton("TA_BTN_Title_Cancel", "btnCancel");
    m_btnApply = addButton("TA_BTN_Title_Apply", "btnApply");
    m_btnApply->setDefault(true);
    m_btnApply->setEnabled(false);
    connect(m_btnApply, &QPushButton::clicked, this, &TemplateApplyCtrl::applySeletedTemplate);
    connect(m_btnCancel, &QPushButton::clicked, this, &TemplateApplyCtrl::cancelDialog);
}

void TemplateApplyCtrl::rowSelected(const Node &node)
{
    m_btnApply->setEnabled(isChoosable(node));
}

void TemplateApplyCtrl::applySeletedTemplate()
{
    const Node node = selectedNode();
    // A double click bypasses the disabled button, so an unfit row is turned away here and the
    // window stays open.
    if (!isChoosable(node))
        return;
    // The settings are handed over before the chooser closes.
    if (m_apply)
        m_apply(node->chartSettings());
    closeDialog();
}

void TemplateApplyCtrl::cancelDialog()
{
    if (m_cancelled)
        m_cancelled();
    closeDialog();
}
