#pragma once
// Functions the lists and windows of every screen share: themed headers and
// the list font size, scroll-view fixes, the right-click menu of lists and a
// few small drawing helpers (the server-time text is core/ServerTime.h's,
// the test of centrally handled result codes core/PullErrorTable.h's).
// Nothing is kept; each reads the current settings. Main thread.
#include <QImage>
#include <QPoint>
#include <QString>

class QAbstractScrollArea;
class QMenu;
class QPushButton;
class QTableView;
class QWidget;
class CVNTableHeaderView;
class TableCellDelegate;
class QColor;
class TransparentView;

// ---- Tables and scroll views ----

// The table's header as a CVNTableHeaderView (installed, keeping the section
// sizes, when it is another header).
CVNTableHeaderView *cvnHeaderOf(QTableView *table);
// Themed header cells that keep the current title, font and colour.
void applyCustomHeaderCells(QTableView *table);
// Themed header cells in the theme's text colour; with the flag centred and
// in the menu font size, else in the current header font.
void applyThemedHeaderCells(QTableView *table, bool useMenuFontSize);
// Data fonts at the menu font size; every column width times fontSizeScale.
void applyTableFontSize(QTableView *table);
// The list's rows tableRowHeight high and its header tableHeaderHeight
// high (a CVNTableHeaderView's cells may ask for more): what a list that
// draws at the menu font size gives its rows, the text of which a row
// lower than the font's line would cut.
void applyListRowHeights(QTableView *table);
// A plain table (cells drawn by Qt's own delegate) in the list font: the
// menu font size for its cells, the theme's header (installed the first
// time) with its titles centred at that size, rows and header as
// applyListRowHeights makes them, and every column's width grown or shrunk
// as the font's size changed since the table's last font.
void applyPlainTableFont(QTableView *table);
// A plain table's room without rows (below its last row and right of its
// last column) in the theme's list background, as the other lists have it.
void applyPlainTableBackground(QTableView *table);
// The font a plain table takes before its columns: the list font at the
// default size, at which default widths are given (applyPlainTableFont then
// widens them at a larger size).
void setPlainTableDesignFont(QTableView *table);
// The height a table of such a list needs to show its titles and one whole
// row at the font in force, with its frame and its horizontal scroller.
int tableHeightForOneRow(const QTableView *table);
// Header and data fonts in the application font at the menu font size; a
// column whose font size changes is widened by the ratio of the new size to
// the last one (1 when the last size is unknown).
void applyTableFontSettings(QTableView *table, QWidget *viewToRedisplay = nullptr);
// A new CVNTableHeaderView as high as tableHeaderHeight (the menu font size
// + 13, or what a title of the list font needs), keeping the columns; the
// column at the left of the visible part is scrolled into view.
void installTableHeaderView(QTableView *table, QWidget *viewToRedisplay = nullptr);
// A header 22 points high, a TransparentView as the corner view above the
// vertical scroller and the application font at 12 points in every column.
// Header cells the columns carry (applyCustomHeaderCells) stay with them.
void setupTableHeader(QTableView *table);
// The corner view setupTableHeader installed (null when none).
TransparentView *tableCornerView(QTableView *table);
// The table-settings button of a list (it opens the column chooser): a flat
// button with the theme's "gridview_menu" image (without one, three bars in
// the theme's text colour) on a transparent view in the table's corner above
// the vertical scroller, which then always shows. Made once a table; a
// second call answers the first one's button.
QPushButton *installTableSettingsButton(QTableView *table);
// The button and its corner as high as the header and as wide as the
// scroller (after a font change).
void layoutTableSettingsButton(QTableView *table);
// The horizontal scroller only when the columns are wider than what shows;
// a companion list beside it follows.
void updateTableScrollers(QTableView *table, QAbstractScrollArea *companion = nullptr);
// Hides every descendant whose class is named "NSBannerView".
void hideBannerSubviews(QWidget *view);
// No rubber-band overshoot for kinetic scrolling.
void disableScrollElasticity(QAbstractScrollArea *scrollView);
// The right-click menu of a list at a global position: only over a row
// below rowCount and over a column; an unselected row is first selected
// alone (also in the companion list). true when the menu was shown.
bool showTableContextMenu(QTableView *table, QTableView *companion, qsizetype rowCount, QMenu *menu,
                          const QPoint &globalPos);
// Sets the cell's text colour (the table and the row are not used).
void setFieldTextColor(QTableView *table, int row, TableCellDelegate *cell, const QColor &colour);
// The column's data font (the table's when the column has no font of its own).
QFont columnDataFont(const QTableView *table, int column);
void setColumnDataFont(QTableView *table, int column, const QFont &font);

// ---- Others ----

// A new TransparentView (owned by the caller, or by the parent when given).
TransparentView *newTransparentView(QWidget *parent = nullptr);

// The largest font size (in steps of 0.1 from the current one) at which the
// control's content fits its frame; nothing changes when none fits.
void shrinkFontToFit(QWidget *control);
// A filled w x h triangle in a design colour: 0 up, 1 down, other right.
QImage makeArrowImage(int type, double width, double height);
