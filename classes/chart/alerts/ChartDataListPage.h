#pragma once
// One page of the alert and comment lists window: a table of the records
// of one shared list in list order, a check column whose marks are the
// records' own check fields and always mirror the table's selection, a
// header check box that selects every row, and the page's buttons, enabled
// by the number of selected rows (edit and display on chart for one row;
// delete, and the alerts' valid and invalid, for one or more; display on
// chart only with a chart screen; the header box while there are rows). The alerts and comments pages say what
// a row shows and what the buttons do. GUI thread.
#include <QList>
#include <QWidget>

class ColumnCatalogue;

class ChartDataSender;
class QCheckBox;
class QHBoxLayout;
class QPushButton;
class QTableWidget;

class ChartDataListPage : public QWidget
{
    Q_OBJECT
public:
    // Selects the row (when it is a row of the list) and clears every
    // other mark; the marks are cleared at opening.
    ChartDataListPage(int selectedIndex, ChartDataSender *sender, QWidget *parent);
    ~ChartDataListPage() override;

    QTableWidget *contentTable() const { return m_contentTable; }
    QCheckBox *selectAll() const { return m_selectAll; }
    QPushButton *editButton() const { return m_editButton; }
    QPushButton *deleteButton() const { return m_deleteButton; }
    QPushButton *chartDisplayButton() const { return m_chartDisplayButton; }
    QList<int> selectedRows() const;

    // The header check box: on selects every row, off clears them.
    void selectAllClicked(bool on);
    void editButtonClicked();
    void deleteButtonClicked();
    void chartDisplayButtonClicked();
    // The list read again and shown with its marks as selection.
    void refreshTable();

signals:
    // Display on chart closes the window.
    void closeRequested();

protected:
    // ---- what a page gives ----
    virtual int recordCount() const = 0;
    virtual bool isChecked(int row) const = 0;
    virtual void setChecked(int row, bool on) = 0;
    // The list's columns, the tick column first (no title).
    virtual const ColumnCatalogue &columns() const = 0;
    // Fills the content cells of the row (columns from 1).
    virtual void fillRow(int row) = 0;
    virtual void reloadModels() = 0;
    virtual void editRecord(int row) = 0;
    virtual void removeRecords(const QList<int> &rows) = 0;
    virtual void displayRecordOnChart(int row) = 0;
    // The delete button's tooltip key.
    virtual QString deleteTooltipKey() const = 0;
    // Enables the page's own buttons.
    virtual void setExtraButtonsEnabled(bool enabled) { (void)enabled; }

    // Builds the page (called by the page's constructor once its models are
    // there): the table and the buttons, the extra ones between delete and
    // display on chart.
    void setUp(const QList<QPushButton *> &extraButtons);
    QPushButton *makeButton(const char *objectName, const char *titleKey);
    ChartDataSender *chartSender() const { return m_chartSender; }
    // Row texts and colours for the cell (the theme's odd-even rows, the
    // pair column in the pair colour).
    void setCell(int row, int column, const QString &text, bool pairColumn = false);
    void reloadTable();
    // Each text column widened to its header and its widest cell, up to a
    // limit; a cell that still does not fit shows its whole text as a tip.
    void fitColumns();

private:
    void setButtonState();
    void selectionToModel();
    void modelToSelection();
    void checkCellChanged(int row, int column);
    void applyTooltips();

    int m_selectedIndex = -1;
    ChartDataSender *m_chartSender = nullptr;
    bool m_reloading = false;
    QTableWidget *m_contentTable = nullptr;
    QCheckBox *m_selectAll = nullptr;
    QPushButton *m_editButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_chartDisplayButton = nullptr;
};
