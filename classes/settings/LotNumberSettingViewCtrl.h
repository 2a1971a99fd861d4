#pragma once
// Page 6 of the order settings window: the lot presets the windows with a
// lot choice offer, in the user's order, 1 to 16 of them, each from 1 to
// 3000 lots (repeats allowed, never sorted). The page works on a list of its
// own (lotArray, copied from the working copy when the page is made) and
// writes it into the working copy in updateSettings. Add and Change go
// through LotNumberDialogCtrl; Delete asks nothing; Up and Down move the
// selected preset. Add is disabled at 16 presets, Delete at 1.
#include <QStringList>
#include <memory>
#include "settings/BaseOrderSettingViewCtrl.h"

class LotNumberDialogCtrl;
class QListWidget;
class QPushButton;

class LotNumberSettingViewCtrl : public BaseOrderSettingViewCtrl
{
    Q_OBJECT
public:
    static constexpr int kMaxPresets = 16;

    explicit LotNumberSettingViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings, QWidget *parent = nullptr);
    ~LotNumberSettingViewCtrl() override;

    const char *titleKey() const override { return "ORD_STG_menu_item_lot"; }
    void updateSettings() override;

    void addButtonClick();
    void changeButtonClick();
    void deleteButtonClick();
    void upButtonClick();
    void downButtonClick();
    void tableViewSelectionDidChange();

    const QStringList &lotArray() const { return m_lotArray; }
    QListWidget *lotNumberList() const { return m_lotNumberList; }
    QPushButton *addButton() const { return m_addButton; }
    QPushButton *changeButton() const { return m_changeButton; }
    QPushButton *deleteButton() const { return m_deleteButton; }
    QPushButton *upButton() const { return m_upButton; }
    QPushButton *downButton() const { return m_downButton; }
    // The dialog last opened (null before the first add or change).
    LotNumberDialogCtrl *lotDialog() const { return m_lotDialog.get(); }

protected:
    void loadView() override;
    void awakeFromNib() override;

private:
    int selectedRow() const;
    void reload();
    void selectRow(int row);
    // Runs a new dialog over the page; true when it accepted a value.
    bool runDialog(bool add, const QString &value);

    QStringList m_lotArray;
    std::unique_ptr<LotNumberDialogCtrl> m_lotDialog;
    QListWidget *m_lotNumberList = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_changeButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_upButton = nullptr;
    QPushButton *m_downButton = nullptr;
};
