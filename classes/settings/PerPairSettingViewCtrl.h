#pragma once
// The design the currency-pair and pip pages share: a box holding the
// per-pair table of the working copy's rows (edited in place, so their
// updateSettings has nothing to write), a reset of the whole table to the
// defaults after a confirmation, and a bulk change through a dialog. Rows
// for pairs new at this login are added when the page loads. The open input
// closes on every press in the table, a column resize and either button.
#include <memory>
#include "settings/BaseOrderSettingViewCtrl.h"
#include "settings/PackageChangeDialogBase.h"
#include "settings/PerPairTable.h"

class OrderSettingTableView;
class QPushButton;

class PerPairSettingViewCtrl : public BaseOrderSettingViewCtrl, public PackageChangeDelegate
{
    Q_OBJECT
public:
    void updateSettings() override {}
    void resetFrameTable() override;

    void pushBtnSetToDefault();
    void pushChangePackage();
    void setTableToDefault() { m_editors->setTableToDefault(); }

    OrderSettingTableView *table() const { return m_table; }
    PerPairTableModel *model() const { return m_model; }
    PerPairCellEditors *editors() const { return m_editors; }
    const PerPairRows &rows() const { return *m_rows; }
    QPushButton *btnSetToDefault() const { return m_btnSetToDefault; }
    QPushButton *btnChangePackage() const { return m_btnChangePackage; }
    // The bulk-change dialog last opened.
    PackageChangeDialogBase *changeDlg() const { return m_changeDlg.get(); }

protected:
    struct Texts
    {
        const char *resetButton;
        const char *changeButton;
        const char *resetTooltip;
        const char *changeTooltip;
        const char *resetTitle;
        const char *resetMessage;
        const char *resetYes;
        const char *resetNo;
    };
    PerPairSettingViewCtrl(const QString &nibName, const std::shared_ptr<OrderSettings> &orderSettings,
                           std::unique_ptr<PerPairRows> rows, QList<PerPairColumn> columns, Texts texts,
                           QWidget *parent);
    ~PerPairSettingViewCtrl() override;

    // The pairs new at this login go into the working copy's table.
    virtual void addNewPairs() = 0;
    // The working copy's table becomes the defaults.
    virtual void resetRows() = 0;
    // A new bulk dialog seeded from the rows.
    virtual std::unique_ptr<PackageChangeDialogBase> makeChangeDialog() = 0;

    void loadView() override;
    void awakeFromNib() override;

private:
    std::unique_ptr<PerPairRows> m_rows;
    QList<PerPairColumn> m_columns;
    Texts m_texts;
    OrderSettingTableView *m_table = nullptr;
    PerPairTableModel *m_model = nullptr;
    PerPairCellEditors *m_editors = nullptr;
    QPushButton *m_btnSetToDefault = nullptr;
    QPushButton *m_btnChangePackage = nullptr;
    std::unique_ptr<PackageChangeDialogBase> m_changeDlg;
};

// Page 4: the default order values of each pair (lot, trail, slippage,
// allowable spread, the rate differences of new and settlement limit and
// stop-loss orders), which the order, quick-order and settlement windows
// start from.
class CurencyPairSettingViewCtrl : public PerPairSettingViewCtrl
{
    Q_OBJECT
public:
    explicit CurencyPairSettingViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings, QWidget *parent = nullptr);
    const char *titleKey() const override { return "ORD_STG_menu_item_curencypair"; }
    // The bulk change: the non-empty fields into every row, the allowable
    // spread also when empty (it then empties every row's), 0 as 1.
    void actChange() override;

    static QList<PerPairColumn> columns();

protected:
    void addNewPairs() override;
    void resetRows() override;
    std::unique_ptr<PackageChangeDialogBase> makeChangeDialog() override;
};

// Page 5: the settlement limit and stop-loss distances in pips and the trail
// width of each pair, which one-click and quick orders attach.
class PIPOrderSettingViewCtrl : public PerPairSettingViewCtrl
{
    Q_OBJECT
public:
    explicit PIPOrderSettingViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings, QWidget *parent = nullptr);
    const char *titleKey() const override { return "ORD_STG_menu_item_pip"; }
    void actChange() override;

    static QList<PerPairColumn> columns();

protected:
    void addNewPairs() override;
    void resetRows() override;
    std::unique_ptr<PackageChangeDialogBase> makeChangeDialog() override;
};
