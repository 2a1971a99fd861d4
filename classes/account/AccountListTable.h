#pragma once
// The lists of the account windows (the withdrawal requests, the positions
// of a swap-point transfer, the target-rate mails): a table of whole rows,
// its columns fixed (its ColumnCatalogue: named, titled by key, a default
// width each; no sorting), themed cells (the row's background odd and even, the selected
// row's; a badge, or a text in the colour the model gives or the design
// colour of list texts), rows as high as the menu font
// size asks, and the widths and fonts of that size.
//
// The window gives it its model (a keyed table model of its rows).
// GUI thread.
#include <QList>
#include <QString>
#include <QTableView>
#include "ui/kit/ColumnCatalogue.h"

class AccountListTable : public QTableView
{
    Q_OBJECT
public:
    AccountListTable(ColumnCatalogue columns, QWidget *parent = nullptr);

    const ColumnCatalogue &columns() const { return m_columns; }
    // The column of an id (-1 when it has none).
    int columnOf(const QString &id) const;

    // The default widths.
    void restoreSizeColumns();
    // The widths and fonts of the menu font size: at any size but 12 points
    // the application font at that size and every width wider by the
    // size's extra width; a new header, the row height.
    void changeFontSize();
    // The header cells and the background of the theme.
    void applyTheme();
    // A column's title after the header was made (the address columns of
    // the notification mails).
    void setColumnTitle(int column, const QString &title);
    // The selected row (-1 for none).
    int selectedRow() const;
    // Clicks on the column headers are told (columnHeaderClicked), also
    // after a new header was made; off at the start.
    void setColumnHeadersClickable(bool clickable);

signals:
    void columnHeaderClicked(int column);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The header in place takes the clicks as set.
    void wireHeader();

    ColumnCatalogue m_columns;
    bool m_headersClickable = false;
};
