#pragma once
// The one cell of a template window's outline column (the outline kit's
// OutlineRowCell): before each row is drawn the window hands it the row's
// controller (TemplateCustomCellCtrl) and colours, and the controller draws
// the row.
//
// A row the window lets the user rename in place gets a name field of at
// most 32 characters over the row's title, holding the name the window
// gives (nameToEdit). Enter and leaving the field hand its text to the
// window (nameEdited); Escape closes it and hands over nothing.
// commitEditor does for the open field what leaving it does, at once.
//
// GUI thread.
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWidget>
#include "ui/kit/OutlineRowCell.h"

class QLineEdit;
class TemplateCustomCell;
class TemplateCustomCellCtrl;

// What the cell asks of its window.
class TemplateOutlineDataSource
{
public:
    virtual ~TemplateOutlineDataSource() = default;
    // Hands the cell the row's controller and colours before it is drawn.
    virtual void willDisplayCell(TemplateCustomCell &cell, const QModelIndex &index) = 0;
    // The text the row's name field opens with.
    virtual QString nameToEdit(const QModelIndex &index) const = 0;
    // The text of the row's name field as the field closes.
    virtual void nameEdited(const QModelIndex &index, const QString &name) = 0;
};

class TemplateCustomCell : public OutlineRowCell
{
    Q_OBJECT
public:
    explicit TemplateCustomCell(TemplateOutlineDataSource *dataSource, QObject *parent = nullptr);

    void setController(TemplateCustomCellCtrl *controller);
    TemplateCustomCellCtrl *controller() const;

    // The name field open now (null: none), and the row it edits.
    QLineEdit *editor() const;
    QModelIndex editedIndex() const { return m_editedIndex; }
    // Hands the open field's text to the window and closes the field.
    void commitEditor();

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

protected:
    void prepareRow(const QModelIndex &index) override;
    double rowHeight(const QModelIndex &index) const override;

private:
    TemplateOutlineDataSource *m_dataSource;
    mutable QPointer<QWidget> m_editor;
    mutable QPersistentModelIndex m_editedIndex;
};
