#pragma once
// What the swap-point list and the trading-conditions screen share: their
// table's look (row backgrounds, the design colours of the cells), the
// column widths kept in the saved record, and printing the visible table.
// GUI thread.
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QStringList>

class ColumnCatalogue;
class QTableWidget;
class QWidget;
class DealingHistorySetting;

namespace marketlist {

// A table of plain-text cells with the catalogue's columns (titles in the
// language in force, widths as setTableColumns gives them), rows in the
// order given (a header click never re-orders them), no editing; in the
// list font (applyPlainTableFont again at a change of the font size).
QTableWidget *makeTable(const ColumnCatalogue &columns, QWidget *parent);
// The text colour of a swap figure: plus, minus, or zero (any text that
// reads as no number counts as zero).
QColor signColor(const QString &value);
QColor commonTextColor();
QColor pairTextColor();
// Puts the texts in row `row` (the table has its rows); `colors` per column.
void setRow(QTableWidget *table, int row, const QStringList &texts, const QList<QColor> &colors);
// The column widths as "%f" texts into the record / from it (as far as the
// list reaches).
void saveWidths(const QTableWidget *table, DealingHistorySetting &record);
void applyWidths(QTableWidget *table, const DealingHistorySetting &record);
// The picture of the table as printed: header and visible rows.
QImage printImage(QWidget *screen, const QTableWidget *table, QRectF *captureRect);
// Prints it under the caption lines.
void print(QWidget *screen, const QTableWidget *table, const QStringList &captions);

} // namespace marketlist
