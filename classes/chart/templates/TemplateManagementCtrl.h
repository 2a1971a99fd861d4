#pragma once
// The template management window: choose the default template, rename,
// reorder and delete user templates, read each template's description.
// Every command changes the window's tree at once; there is no cancel: when
// the window closes, by any way, the whole tree becomes the in-memory
// template list (the central save stores it later).
//
// The standard templates can only be made the default; folders and the
// last-chart entry enable no command.
//
// GUI thread.
#include "chart/templates/TemplateOutlineWindow.h"

class TemplateManagementCtrl : public TemplateOutlineWindow
{
    Q_OBJECT
public:
    explicit TemplateManagementCtrl(QWidget *parent = nullptr);
    ~TemplateManagementCtrl() override;

    // The command buttons' actions, on the selected row.
    void setDefaultTemplate();
    void renameTemplate();
    void moveUpTemplate();
    void moveDownTemplate();
    void deleteTemplate();
    // The rename dialog's answer: the selected template's new name.
    void changeTemplateName(const QString &name);
    // The delete confirmation's OK: deletes the selected template.
    void actOkClickedOnConfirmDlgCtrl();
    // Sets or removes the buttons' tooltips by the tooltip setting.
    void changeToolTip();

    QPushButton *btnDefault() const { return m_btnDefault; }
    QPushButton *btnRename() const { return m_btnRename; }
    QPushButton *btnMoveUp() const { return m_btnMoveUp; }
    QPushButton *btnMoveDown() const { return m_btnMoveDown; }
    QPushButton *btnDelete() const { return m_btnDelete; }
    QPushButton *btnClose() const { return m_btnClose; }

protected:
    void rowSelected(const Node &node) override;
    void windowWillClose() override;
    // Asks before a delete (the confirmation box); true to delete.
    virtual bool confirmDelete();

private:
    void resetAllNodes();
    void setDefaultNode(const Node &node);
    void disbleAllButtons();
    void afterChange();
    void moveTemplate(int step);

    QPushButton *m_btnDefault = nullptr;
    QPushButton *m_btnRename = nullptr;
    QPushButton *m_btnMoveUp = nullptr;
    QPushButton *m_btnMoveDown = nullptr;
    QPushButton *m_btnDelete = nullptr;
    QPushButton *m_btnClose = nullptr;
};
