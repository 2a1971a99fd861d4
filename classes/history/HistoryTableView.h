#pragma once
// The table of a history list: the page's rows (HistoryRow) in a keyed table
// model with one column per column of the list, the column binding that
// shows, orders, sizes and sorts them as the saved setting says, the
// settings button in the corner, the header with its sort indicator, the row
// colours of the list screens (odd and even rows, the selected row, the
// design setting's text colours: plain, pair, and plus, minus and zero
// figures) and the side badge.
//
// GUI thread.
#include <QHash>
#include <QList>
#include <QTableView>

#include "history/HistoryRow.h"
#include "ui/kit/ColumnCatalogue.h"
#include "ui/kit/ColumnLayout.h"
#include "ui/kit/KeyedTableModel.h"
#include "ui/widgets/CVNTableHeaderView.h"

class ColumnBinding;
class QPushButton;

// How one column's cells are drawn and written to CSV.
struct HistoryColumn
{
    enum class Cell {
        Text,                 // the row's text
        PairText,             // the row's text in the pair colour
        SideBadge,            // the buy badge for side 1, else the sell badge
        GroupedInteger,       // the integer part with "," grouping
        SignedText,           // the text, coloured by its sign
        SignedGroupedInteger, // grouped, coloured by its sign
    };
    enum class Csv {
        Text,          // the row's text
        SideText,      // the side as text
        WithoutCommas, // the row's text with every "," removed
    };

    QString identifier;
    QString headerKey;
    QString sortName; // the service's field name; empty: the identifier
    Cell cell = Cell::Text;
    Csv csv = Csv::Text;
    int width = 100;
    bool fixed = false; // stays shown in the column chooser
};
using HistoryColumns = QList<HistoryColumn>;

// The header of the history lists: the header cells of the theme, and the
// sort indicator drawn over them.
class HistoryHeaderView : public CVNTableHeaderView
{
    Q_OBJECT
public:
    using CVNTableHeaderView::CVNTableHeaderView;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
};

class HistoryTableView : public QTableView
{
    Q_OBJECT
public:
    using Model = KeyedTableModel<HistoryRow>;

    explicit HistoryTableView(HistoryColumns columns, QWidget *parent = nullptr);

    const HistoryColumns &columns() const { return m_columns; }
    const HistoryColumn *column(const QString &identifier) const;
    // A new column's width: its own at the menu's font size, at least its title's.
    double defaultWidthOf(const QString &identifier) const;
    Model *rowModel() const { return m_model; }
    ColumnBinding *binding() const { return m_binding; }
    QPushButton *settingsButton() const { return m_settingsButton; }

    void setRows(const QList<HistoryRowPtr> &rows);
    HistoryRowPtr rowAt(int row) const;
    int rowCount() const;
    // The identifiers shown, left to right.
    QStringList shownIdentifiers() const;
    // The titles of the columns in the language in force, by identifier.
    QHash<QString, QString> titles() const;
    QString titleOf(const QString &identifier) const;

    // Every column shown at its width in the table's order, none hidden.
    ColumnLayout defaultLayout() const;
    // The setting's layout, the columns it does not know added (shown or
    // hidden, as `added` says; see ColumnLayout::addColumn).
    void setColumnLayout(ColumnLayout layout, const QList<QPair<QString, bool>> &added = {});

    // The display text of a cell and its CSV field.
    static QString cellText(const HistoryRow &row, const HistoryColumn &column);
    static QString csvText(const HistoryRow &row, const HistoryColumn &column);

    // The fonts of the menu's font size (data, header, row height, the
    // corner button), and the theme's header cells, background and the
    // design setting's text colours.
    void applyFonts();
    void applyTheme();

private:
    QVariant roleOf(const HistoryRow &row, const HistoryColumn &column, int role) const;

    // The design setting's list colours, read when the theme or the design
    // changes (applyTheme).
    struct Colours
    {
        QColor common, pair, plus, minus, zero;
    };
    Colours m_colours;
    HistoryColumns m_columns;
    ColumnCatalogue m_catalogue; // the columns' identifiers, titles and widths
    Model *m_model = nullptr;
    ColumnBinding *m_binding = nullptr;
    QPushButton *m_settingsButton = nullptr;
};
