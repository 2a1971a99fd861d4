#pragma once
// The template management window: choose the default template, rename,
// reorder and delete user templates, read each template's description.
// Every command changes the window's tree at once; there is no cancel: when
// the window closes, by any way, the whole tree becomes the in-memory
// template list (the central save stores it later).
//
// The standard templates can only be made the default; folders and the
// last-chart entry enable no command. Move up and move down are enabled
// where the neighbouring row holds a user template to change places with.
//
// A user template is also renamed in place: a double click or F2 on its row
// opens a name field (at most 32 characters) holding its name; Enter or
// leaving the field takes the name, Escape keeps the old one. A taken name
// goes through the rename dialog's checks: an empty or blank name, or
// another user template's, is refused with the dialog's message and the
// field opens again holding what was typed; the unchanged name changes
// nothing. Every command, and closing the window, first takes or refuses
// the name being edited (a refused one keeps the window open).
//
// GUI thread.
#include <optional>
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
    // Opens the name field on the selected user template's row.
    void editTemplateName();
    // Takes the name edited in a row's field (an open field is closed
    // first), or refuses it and opens the field again holding it: false
    // then. True when no name was waiting.
    bool takeEditedName();

    QPushButton *btnDefault() const { return m_btnDefault; }
    QPushButton *btnRename() const { return m_btnRename; }
    QPushButton *btnMoveUp() const { return m_btnMoveUp; }
    QPushButton *btnMoveDown() const { return m_btnMoveDown; }
    QPushButton *btnDelete() const { return m_btnDelete; }
    QPushButton *btnClose() const { return m_btnClose; }

protected:
    void rowSelected(const Node &node) override;
    bool windowShouldClose() override { return takeEditedName(); }
    void windowWillClose() override;
    QString nameToEdit(const QModelIndex &index) const override;
    void nameEdited(const QModelIndex &index, const QString &name) override;
    // Asks before a delete (the confirmation box); true to delete.
    virtual bool confirmDelete();

private:
    void resetAllNodes();
    void setDefaultNode(const Node &node);
    void disbleAllButtons();
    void afterChange();
    void moveTemplate(int step);
    bool canMove(int row, int step) const;
    // The new name of a user template, its default mark kept.
    void renameNode(const Node &node, const QString &name);
    // The names of the user templates but the node's.
    QStringList userTemplateNames(const Node &besides = nullptr) const;
    bool takeWaitingName();

    struct EditedName
    {
        Node node;
        QString name;
    };
    // The name of a field that closed, not taken yet.
    std::optional<EditedName> m_editedName;
    bool m_takingEditedName = false;
    // What the next name field opens with instead of the name (a refused text).
    mutable std::optional<QString> m_textToOpenWith;

    QPushButton *m_btnDefault = nullptr;
    QPushButton *m_btnRename = nullptr;
    QPushButton *m_btnMoveUp = nullptr;
    QPushButton *m_btnMoveDown = nullptr;
    QPushButton *m_btnDelete = nullptr;
    QPushButton *m_btnClose = nullptr;
};
