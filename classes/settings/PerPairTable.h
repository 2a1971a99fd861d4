#pragma once
// The per-pair tables of the settings windows (the currency-pair page, the
// pip page, the single-window dialog): the rows of the working copy shown
// as texts, one cell at a time opened for input.
//
// The rows' value objects are the storage (core/settings/TextStepperValue):
// the open input is a stepper view (TextStepperViewForOrderSetting, or
// TextStepperTrail for a trail width) made over the cell when it opens,
// seeded from the row and writing every change back at once, so an edit is
// in the working copy whatever the user does next. Closing the input hides
// it and applies the column's rule for an emptied value. Return (and Tab in
// a whole-number input) hides the input too; the next close then applies
// the rule. A keystroke that would take a field out of its range is refused
// with the field's message. GUI thread only.
#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/settings/OrderSettings.h"
#include "ui/widgets/TextStepperViewDelegate.h"

class OrderSettingTableView;
class QMouseEvent;
class QTableView;

// The input of a pair's trail width by its decimal digits d: up to 7 - d
// digits before the point and d after it, printed in a field 7 - d wide
// with d decimals, stepping by 10^-d up to 10^(7-d) - 10^-d.
struct TrailInput
{
    QString pattern;
    QString format;
    double step = 1;
    int intDigit = 7;

    static TrailInput forDecimals(int decimals);
};

// One column of a per-pair table.
struct PerPairColumn
{
    enum Kind { Pair, WholeNumber, Trail };
    QString identifier; // the row field the column shows
    const char *headerKey = nullptr;
    Kind kind = WholeNumber;
    int maximum = 999999999; // whole numbers: the stepper's and the field's limit
    bool zeroWhenClosedEmpty = false;
    bool allowableSpread = false; // at least 1 once set; may stay empty
};

// The rows a table shows: a working copy's order rows or pip rows.
class PerPairRows
{
public:
    virtual ~PerPairRows() = default;
    virtual int count() const = 0;
    virtual QString pairCode(int row) const = 0;
    virtual QString pairText(int row) const = 0;
    // The row's value of the column (null for none).
    virtual WholeNumberStepperValue *wholeNumber(int row, const QString &identifier) const = 0;
    virtual TrailStepperValue *trail(int row, const QString &identifier) const = 0;
    // The value's text whatever its kind.
    QString valueText(int row, const QString &identifier) const;
};

class OrderRows : public PerPairRows
{
public:
    explicit OrderRows(std::shared_ptr<OrderSettings> settings)
        : m_settings(std::move(settings))
    {
    }
    int count() const override { return int(m_settings->tableData().size()); }
    QString pairCode(int row) const override;
    QString pairText(int row) const override;
    WholeNumberStepperValue *wholeNumber(int row, const QString &identifier) const override;
    TrailStepperValue *trail(int row, const QString &identifier) const override;
    std::shared_ptr<OrderSettingTableData> rowAt(int row) const { return m_settings->tableData().value(row); }

private:
    std::shared_ptr<OrderSettings> m_settings;
};

class PipRows : public PerPairRows
{
public:
    explicit PipRows(std::shared_ptr<OrderSettings> settings)
        : m_settings(std::move(settings))
    {
    }
    int count() const override { return int(m_settings->tableDataPip().size()); }
    QString pairCode(int row) const override;
    QString pairText(int row) const override;
    WholeNumberStepperValue *wholeNumber(int row, const QString &identifier) const override;
    TrailStepperValue *trail(int row, const QString &identifier) const override;
    std::shared_ptr<PipOrderSettingTableData> rowAt(int row) const { return m_settings->tableDataPip().value(row); }

private:
    std::shared_ptr<OrderSettings> m_settings;
};

// The texts of the rows: column 0 the pair in the list's pair colour, the
// others in its common colour, on the alternating row colours.
class PerPairTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    PerPairTableModel(QList<PerPairColumn> columns, const PerPairRows *rows, QObject *parent = nullptr);

    const QList<PerPairColumn> &columns() const { return m_columns; }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The shown texts again (the same rows); reset when the number of rows changed.
    void reload();

private:
    QList<PerPairColumn> m_columns;
    const PerPairRows *m_rows;
    int m_shownRows = 0;
};

class TextStepperTrail;
class TextStepperViewForOrderSetting;

class PerPairCellEditors : public QObject, public TextStepperViewDelegate
{
    Q_OBJECT
public:
    // decimals answers a pair code's decimal digits (0 when unknown).
    PerPairCellEditors(OrderSettingTableView *table, PerPairTableModel *model, const PerPairRows *rows,
                       std::function<int(const QString &pairCode)> decimals, QObject *parent = nullptr);

    // The table's mouse-down action: closes the open input and opens the
    // clicked cell's (none for the pair column, below the rows or beside
    // the columns).
    void onMouseDownOnTableView(QMouseEvent *event);
    // Opens or closes the input of one cell.
    void setHiddenViewOnRow(int row, int column, bool hidden);
    // Closes the input last opened.
    void setTableToDefault();

    int mouseOnRow() const { return m_mouseOnRow; }
    int mouseOnCol() const { return m_mouseOnCol; }
    // The input over the cell (null when none is made).
    QWidget *openInput() const { return m_editor; }
    TextStepperViewForOrderSetting *wholeNumberInput() const;
    TextStepperTrail *trailInput() const;

    // TextStepperViewDelegate
    void valueChange(const QString &currencyPairText, const QString &value) override;
    void didEnterPressed() override;

private:
    bool isCell(int row, int column) const;
    void open(int row, int column);
    void close();
    void writeBack();

    OrderSettingTableView *m_table;
    PerPairTableModel *m_model;
    const PerPairRows *m_rows;
    std::function<int(const QString &)> m_decimals;
    int m_mouseOnRow = 0;
    int m_mouseOnCol = 0;
    int m_editorRow = -1;
    int m_editorCol = -1;
    QPointer<QWidget> m_editor;
};

// Rows for the pairs new at this login that the table lacks, by the
// server's pair list: a new pair goes where the list has it, when the row
// there is another pair's, else once at the end. A pair already in the
// table adds nothing.
template <class Row>
void addNewPairRows(QList<std::shared_ptr<Row>> &rows, const QList<std::pair<QString, QString>> &newPairs,
                    const QStringList &serverCodes)
{
    for (const auto &[code, text] : newPairs) {
        bool known = false;
        for (const auto &row : rows)
            if (row && row->currencyCode.value_or(QString()) == code)
                known = true;
        if (known || serverCodes.isEmpty())
            continue;
        qsizetype i = 0;
        for (; i < rows.size(); ++i)
            if (i < serverCodes.size() && serverCodes.at(i) == code
                && rows.at(i)->currencyCode.value_or(QString()) != code) {
                rows.insert(i, Row::initDefaultValueWithMarKetConditon(code, text));
                break;
            }
        if (i == rows.size())
            rows.append(Row::initDefaultValueWithMarKetConditon(code, text));
    }
}

// The value common to every row of a column, or the empty text where they
// differ (nothing to compare: the empty text).
QString commonValue(const PerPairRows &rows, const QString &identifier);

// Sets up a per-pair table view: the model, the header in the program's
// style, fixed rows 22 high, no selection drawn, the mouse-down action.
void setUpPerPairTable(OrderSettingTableView *table, PerPairTableModel *model, PerPairCellEditors *editors);

// The pairs new at this login (code, text) and the server's pair codes in order.
QList<std::pair<QString, QString>> newPairsOfThisLogin();
QStringList serverPairCodes();
// The decimal digits of a pair by the session's service client (0 without one).
int decimalsOfPair(const QString &pairCode);
