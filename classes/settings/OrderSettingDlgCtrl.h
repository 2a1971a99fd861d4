#pragma once
// The single-window order settings dialog: the main order settings on one
// screen instead of pages: the initial cross order, expiry and execution
// conditions, the rate list's order method, eight operation switches and the
// per-pair table (without the allowable spread) with its reset and bulk
// change. It edits a working copy made when it opens; Done writes every
// control into it, puts it in force and re-lays out the rate lists and rate
// panels of the selected tab (and the position summary and the positions
// and orders when one-click settlement changed) and refreshes the login
// line; it posts nothing and asks the service nothing. Cancel drops the
// copy. Switching cross orders or one-click settlement on asks first; every
// change of the order method shows its notice. Modal; GUI thread.
#include <QList>
#include <memory>
#include "mainwindow/api/SingleDialog.h"
#include "settings/PackageChangeDialogBase.h"

class OrderRows;
class OrderSettingTableView;
class OrderSettings;
class PackageChangeDlgCtrl;
class PerPairCellEditors;
class PerPairTableModel;
class QComboBox;
class QPushButton;
class RadioMatrix;

class OrderSettingDlgCtrl : public SingleDialog, public PackageChangeDelegate
{
    Q_OBJECT
public:
    explicit OrderSettingDlgCtrl(QWidget *parent = nullptr);
    ~OrderSettingDlgCtrl() override;

    // Reloads the chosen values, centres over the parent's window and runs
    // modally; returns when closed.
    void show(QWidget *parent);

    void pushBtnDone();
    void pushBtnCancel();
    void pushBtnSetToDefault();
    void pushChangePackage();
    void pushComboCrossOrder();
    void pushComboOneClickClose();
    void pushRadioGroupOrderMethod();
    void actChange() override;
    void changeToolTip();

    const std::shared_ptr<OrderSettings> &orderSettings() const { return m_orderSettings; }
    QComboBox *comboCrossOrder() const { return m_comboCrossOrder; }
    QComboBox *comboExp() const { return m_comboExp; }
    QComboBox *comboOpenExeCondition() const { return m_comboOpenExeCondition; }
    QComboBox *comboCloseExeCondition() const { return m_comboCloseExeCondition; }
    QComboBox *comboOrderDlg() const { return m_comboOrderDlg; }
    QComboBox *comboOrderDlgStreaming() const { return m_comboOrderDlgStreaming; }
    QComboBox *comboConfirmScreen() const { return m_comboConfirmScreen; }
    QComboBox *comboConfirmScreenStreaming() const { return m_comboConfirmScreenStreaming; }
    QComboBox *comboConfirmAllClose() const { return m_comboConfirmAllClose; }
    QComboBox *comboDealAcceptance() const { return m_comboDealAcceptance; }
    QComboBox *comboSingleClose() const { return m_comboSingleClose; }
    QComboBox *comboOneClickClose() const { return m_comboOneClickClose; }
    RadioMatrix *radioGroupOrderMethod() const { return m_radioGroupOrderMethod; }
    OrderSettingTableView *tableSetting() const { return m_tableSetting; }
    PerPairTableModel *model() const { return m_model; }
    PerPairCellEditors *editors() const { return m_editors; }
    PackageChangeDlgCtrl *changeDlg() const { return m_changeDlg.get(); }
    QPushButton *btnDone() const { return m_btnDone; }
    QPushButton *btnCancel() const { return m_btnCancel; }
    int chosenOrderMethod() const { return m_orderMethod; }

protected:
    void dialogWillClose() override;

private:
    void windowDidLoad();
    void initAllCombo();
    void reloadChosenValues();

    std::shared_ptr<OrderSettings> m_orderSettings;
    std::unique_ptr<OrderRows> m_rows;
    std::unique_ptr<PackageChangeDlgCtrl> m_changeDlg;
    // The chosen values the guarded choices compare with.
    int m_orderMethod = 1;
    int m_crossOrder = 2;
    bool m_oneClick = false;
    bool m_oneClickAtOpening = false;
    QComboBox *m_comboCrossOrder = nullptr;
    QComboBox *m_comboExp = nullptr;
    QComboBox *m_comboOpenExeCondition = nullptr;
    QComboBox *m_comboCloseExeCondition = nullptr;
    QComboBox *m_comboOrderDlg = nullptr;
    QComboBox *m_comboOrderDlgStreaming = nullptr;
    QComboBox *m_comboConfirmScreen = nullptr;
    QComboBox *m_comboConfirmScreenStreaming = nullptr;
    QComboBox *m_comboConfirmAllClose = nullptr;
    QComboBox *m_comboDealAcceptance = nullptr;
    QComboBox *m_comboSingleClose = nullptr;
    QComboBox *m_comboOneClickClose = nullptr;
    RadioMatrix *m_radioGroupOrderMethod = nullptr;
    OrderSettingTableView *m_tableSetting = nullptr;
    PerPairTableModel *m_model = nullptr;
    PerPairCellEditors *m_editors = nullptr;
    QPushButton *m_btnSetToDefault = nullptr;
    QPushButton *m_btnChangePackage = nullptr;
    QPushButton *m_btnDone = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
