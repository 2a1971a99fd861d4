#pragma once
// The table pair every list of the order and position screens is built on:
// the content table (the list's columns, shown, ordered, sized and sorted by
// a ColumnBinding over a KeyedSortFilterProxy, ui/kit) and, at its left, a
// narrow table that scrolls with it and holds the check-box column and the
// rows' buttons (the one-click columns of the position table). Above the
// check-box column sits the header check box (select all), in the content
// table's corner the button that opens the column chooser.
//
// Both tables show the one proxy and share one selection: a row is ticked
// exactly when it is selected, so a tick in the check-box column selects the
// row (beside the others) and a click in the content table ticks it. The
// lists keep their rows as immutable rows in a keyed table model, which
// tells the tables only what changed, so the selection stays on its rows by
// id through every refresh.
//
// The rows' buttons are views (ButtonView, ButtonViewOneClickDotenOrder)
// kept for the rows on show only and placed over their cells: scrolling or a
// new list gives the views their rows again, so a list of thousands of rows
// holds no more views than fit the screen. The left table ends where the
// content table's rows end (above its horizontal scroll bar), so no row
// shows a tick box or buttons where the row itself cannot be seen.
//
// GUI thread.
#include <QHash>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class ColumnBinding;
class KeyedSortFilterProxy;
class KeyedTableModelBase;
class ListCellDelegate;
class QCheckBox;
class QItemSelectionModel;
class QPushButton;
class QTableView;
class RowButtonPool;
class TableCustomForRightClick;

class ListTableView : public QWidget
{
    Q_OBJECT
public:
    // The tags of the two tables: only header clicks of the content table sort.
    static constexpr int kContentTableTag = 100;
    static constexpr int kCheckboxTableTag = 101;
    // The identifier of the check-box column.
    static inline const QString kCheckColumn = QStringLiteral("check");

    // The model's column n is identifiers[n]; leftColumns are the ones the
    // left table shows, left to right (the check-box column first when the
    // list has one). The model is not owned.
    ListTableView(KeyedTableModelBase *model, const QStringList &identifiers, const QStringList &leftColumns,
                  QWidget *parent = nullptr);
    ~ListTableView() override;

    TableCustomForRightClick *contentTable() const { return m_contentTable; }
    QTableView *checkboxTable() const { return m_checkboxTable; }
    QCheckBox *checkboxAll() const { return m_checkboxAll; }
    QPushButton *tableSettingsButton() const { return m_tableSettingsButton; }
    KeyedSortFilterProxy *proxy() const { return m_proxy; }
    ColumnBinding *columns() const { return m_columns; }
    QItemSelectionModel *selection() const;
    ListCellDelegate *cellDelegate() const { return m_delegate; }

    // ---- Rows and selection (rows as shown, top to bottom) ----
    int rowCount() const;
    // The model's row of a shown row; -1 outside.
    int sourceRow(int row) const;
    int rowOfSourceRow(int sourceRow) const;
    QList<int> selectedRows() const;
    QStringList selectedKeys() const;
    // Exactly those rows selected (rows outside the list are ignored).
    void selectRows(const QList<int> &rows);
    void selectAllRows();
    // Nothing selected, the header check box off.
    void deselectAll();
    // The row under a point of the content table's viewport; -1 outside the rows.
    int rowAtViewportPoint(const QPoint &point) const;

    // ---- The left table ----
    bool hasCheckColumn() const { return m_leftColumns.contains(kCheckColumn); }
    // The check-box column and the header check box hidden (the content
    // table takes their room) or shown again.
    void setCheckColumnHidden(bool hidden);
    bool isCheckColumnHidden() const;
    void setLeftColumnHidden(const QString &identifier, bool hidden);
    bool isLeftColumnHidden(const QString &identifier) const;
    void setLeftColumnWidth(const QString &identifier, int width);
    int leftColumnWidth(const QString &identifier) const;
    // The width the left table takes (its shown columns).
    int leftTableWidth() const;
    // A column of the left table holds one view a shown row: `make` makes a
    // new one, `bind` gives one its row (shown row number) each time the
    // rows move under it.
    void setRowViews(const QString &identifier, std::function<QWidget *()> make,
                     std::function<void(QWidget *, int row)> bind);
    // The views a column holds now (the shown rows').
    QList<QWidget *> rowViews(const QString &identifier) const;
    // Gives every view its row again (after a change the pool cannot see:
    // a lock state, a new list of the same rows).
    void rebindRowViews();

    // The right-click menu of the content table (not owned; null: none). A
    // right click on a row not selected selects that row alone first.
    void setContextMenu(QMenu *menu) { m_contextMenu = menu; }

    // ---- Look ----
    // What the content table needs to show its titles and one whole row at
    // the font in force (tableHeightForOneRow).
    int heightForOneRow() const;
    // Row height, fonts and header of the menu's font size; the settings
    // button placed again.
    void changeFontSize();
    // Repaint with the colours in force.
    void changeDesignSetting();
    // The header check box's and the settings button's tooltips.
    void setTooltips(const QString &checkboxAll, const QString &settingsButton);

    // ---- Printing ----
    // The capture of the content table as shown: its header and the rows
    // that can be seen, from the header's left to the last column, in this
    // view's coordinates (printRectForTable).
    QRectF captureRect() const;
    QImage captureImage() const;

signals:
    // The selection changed (by the user, or by a new list that dropped a
    // selected row).
    void selectionChanged();
    // A title of the content table was clicked (after the binding sorted),
    // or of the left table (sorting nothing).
    void headerClicked(bool contentTable);
    // The right-click menu is about to show (its items may be set now).
    void contextMenuAboutToShow();
    // A double click in the content table: the shown row, or -1 outside the rows.
    void doubleClicked(int row);
    // The header check box was clicked to the state.
    void checkboxAllClicked(bool checked);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layOutTables();
    // The left table as high as the content table's header and rows.
    void fitLeftTableToRows();
    void placeCheckboxAll();
    void applyLeftColumns();

    KeyedSortFilterProxy *m_proxy = nullptr;
    TableCustomForRightClick *m_contentTable = nullptr;
    QTableView *m_checkboxTable = nullptr;
    QCheckBox *m_checkboxAll = nullptr;
    QPushButton *m_tableSettingsButton = nullptr;
    ColumnBinding *m_columns = nullptr;
    ListCellDelegate *m_delegate = nullptr;
    QStringList m_identifiers;
    QStringList m_leftColumns;
    QHash<QString, bool> m_leftHidden;
    QHash<QString, int> m_leftWidths;
    QHash<QString, RowButtonPool *> m_pools;
    bool m_checkColumnHidden = false;
    QPointer<QMenu> m_contextMenu;
};
