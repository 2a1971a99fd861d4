#pragma once
// The lists of the account windows (the withdrawal requests, the positions
// of a swap-point transfer, the target-rate mails): a table of whole rows,
// its columns fixed (its ColumnCatalogue: named, titled by key, a default
// width each at the default text size; no sorting), themed cells (the
// row's background odd and even, the selected row's; a badge, or a text in
// the colour the model gives or the design colour of list texts), rows as
// high as the menu font size asks, and the widths and fonts of that size.
// Its size hint is as wide as all its columns, so that a window that grows
// to its layout's hint shows every column.
//
// The window gives it its model (a keyed table model of its rows).
// GUI thread.
#include <QFont>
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

    // The default widths at the menu font size: each column's width at the
    // default size, wider in proportion to the cells' text at a larger size, and
    // never narrower than its title in the header's font at that size and
    // the language in force.
    void restoreSizeColumns();
    // The widths and fonts of the menu font size: at any size but 12 points
    // the application font at that size in the cells; a new header, the
    // default widths, the row height.
    void changeFontSize();
    // Rows that hold controls: this height at the default size (rather
    // than the plain lists' font size + 13), taller in proportion to the
    // cells' text at a larger size. Takes effect at the next changeFontSize.
    void setControlRowHeight(int height) { m_controlRowHeight = height; }
    // The height of a row at the menu font size, at least a line of the
    // cells' font.
    int defaultRowHeight() const;
    // The rows at least as high as the control a row holds asks.
    void fitRowsToControl(const QWidget *control);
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

    // As wide as the columns, the frame and a vertical scroller.
    QSize sizeHint() const override;

signals:
    void columnHeaderClicked(int column);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The header in place takes the clicks as set.
    void wireHeader();
    // The font the header cells draw their titles with (the menu's text size).
    QFont titleFont() const;
    // How much wider the cells' text is at the menu font size than at the
    // default size (1 at the default size or a smaller one).
    double sizeScale() const;

    ColumnCatalogue m_columns;
    bool m_headersClickable = false;
    int m_controlRowHeight = 0;
};
