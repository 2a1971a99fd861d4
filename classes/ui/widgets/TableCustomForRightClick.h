#pragma once
// A table that hands right clicks (and Control-clicks) to its owner instead
// of selecting, and ignores left clicks beside its columns.
#include <QPointer>
#include <QTableView>
#include <functional>

class TableCustomForRightClick : public QTableView
{
    Q_OBJECT
public:
    using ContextMenuAction = std::function<void(QMouseEvent *)>;

    explicit TableCustomForRightClick(QWidget *parent = nullptr);

    // The owner's context-menu action, called with the press while target exists.
    void setTagetContextMenu(QObject *target, ContextMenuAction action);

protected:
    void mousePressEvent(QMouseEvent *e) override;

private:
    bool sendContextMenu(QMouseEvent *e);

    QPointer<QObject> m_targetClick;
    ContextMenuAction m_actionContextMenu;
};
