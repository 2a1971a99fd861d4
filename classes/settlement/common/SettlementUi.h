#pragma once
// What the settlement windows, their pages and sub-views share of small
// helpers: the theme colours on controls, taking a sub-view off a page, the
// pair of the position being settled, the login's server date that bounds
// every date picker, the three parts of a price text, and the numbers read
// from the service's texts (never in the user's locale). GUI thread.
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include "platform/Types.h"
#include "ui/theme/ColorCorvane.h"

class ColumnCatalogue;

class OrderSettings;
class OrderSettingTableData;
class PopupDatePicker;
struct ExitOrderDtos;
struct NSCustomResult;
class QLabel;
class QTableWidget;
class QTableWidgetItem;
class QWidget;
struct PositionSearchDtos;
struct PriceAndQuotationDtos;

namespace settlementui {

// The width of the pages and of the sub-views across them.
inline constexpr int kPageWidth = 520;

using PositionRow = std::shared_ptr<const PositionSearchDtos>;
using RateRow = std::shared_ptr<const PriceAndQuotationDtos>;

// ---- Colours ----
// The text of labels, buttons, radio and check boxes in the colour (in the
// theme's dimmed text colour while the control is disabled).
void paintText(QWidget *widget, const OptionalColor &colour);
void paintBackground(QWidget *widget, const OptionalColor &colour);
// A push button in the theme: its face in the dark band colour, its title in
// the label colour (dimmed while it is disabled).
void paintButton(QWidget *button);
// The foot of a confirmation: the order button ends at `right`, back to its
// left, 8 apart, both at `y` (every confirmation of the program has them so).
void placeConfirmationButtons(QWidget *back, QWidget *order, int right, int y);
// The thin divider of the pages and the lot block: 1 point high, in the
// theme's border and line colour.
QWidget *newDivider(QWidget *parent);

// ---- Tables ----
// The cell's text, alignment, text colour and background (the item made
// when missing; no colour keeps the one it has).
QTableWidgetItem *setTableCell(QTableWidget *table, int row, int column, const QString &text, Qt::Alignment alignment,
                               const OptionalColor &textColour, const OptionalColor &background);
// The design's list colour of a figure by the sign of its leading integer
// (its "," ignored): plus above 0, zero at 0, minus below.
OptionalColor signColour(const OptionalText &figure);
// The design's plain list text colour (the theme's label colour without one).
OptionalColor listTextColour();
// The design's colour of pair names in lists (the plain one without it).
OptionalColor pairTextColour();
// The row's background: the theme's even colour on rows 0, 2, ..., the odd one else.
OptionalColor rowBackground(int row);
// The table's empty part below and beside its rows in the theme's table
// background (a table's viewport paints its base colour otherwise).
void paintTableBackground(QTableWidget *table);
// The column titles of a table, also in the themed header's cells.
void setHeaderTitles(QTableWidget *table, const QStringList &titles);
// A table of the settlement lists: no vertical header, rows of 22 points, no
// selection, editing or sorting, the themed header of 22 points.
void setUpListTable(QTableWidget *table);
// A settlement list's columns from its catalogue (all, or those of
// identifiers in their order: see setTableColumns) on a table set up as
// setUpListTable does. The sum of the widths set.
int setUpListColumns(QTableWidget *table, const ColumnCatalogue &catalogue, const QStringList &identifiers = {});

// ---- Views on pages ----
// Takes a sub-view off the page that shows it: hidden, kept by the
// top-level window (the view's owner), which may put it on another page.
void removeFromPage(QWidget *view);
// Puts the view into the area at (0, 0), shown, with the area's width.
void putIntoArea(QWidget *view, QWidget *area);
// The area holds the view on show.
bool areaHolds(const QWidget *area, const QWidget *view);
// The key view after `first` is `second` (nothing when either is missing or
// they are in different windows).
void linkKeyView(QWidget *first, QWidget *second);

// ---- Numbers ----
// "%d".
QString intText(qint64 value);
// A rate or amount text of the service or of this program as a number
// (its leading number; 0 without one).
double textValue(const OptionalText &text);
qint64 textInt(const OptionalText &text);

// ---- The pair ----
// The display text of the pair of the symbol code ("" when unknown).
QString pairTextOfCode(const OptionalText &symbolCode);
// The pair's decimal digits (0 when unknown).
int decimalsOfCode(const OptionalText &symbolCode);
// The current rate row of the pair (the data cache's calculating copy),
// with its display text filled in; null when there is none.
RateRow currentRateOfCode(const OptionalText &symbolCode);
// The per-pair order defaults of the pair in the settings (null settings:
// the shared ones).
std::shared_ptr<OrderSettingTableData> pairSettings(const std::shared_ptr<OrderSettings> &settings,
                                                    const OptionalText &symbolCode);
// The settings given, or the shared ones.
std::shared_ptr<OrderSettings> settingsOrShared(const std::shared_ptr<OrderSettings> &settings);

// ---- Prices ----
struct PriceParts
{
    QString left;
    QString middle;
    QString right;
};
// A price text of n characters (n at least 3): the first n - 3 characters,
// the next two and the last one; a shorter or absent text has no parts.
std::optional<PriceParts> splitPriceText(const OptionalText &text);

// ---- Dates ----
// The login's server date (the first day the date pickers offer and their
// today); the machine's current date when there is no login record.
QDateTime serverDate();
// The date pickers' range: the server date to 100 days (8,640,000 s) later.
void setUpDatePicker(PopupDatePicker *picker, bool weekendsDisabled);
// "yyyy.MM.dd" (en_US); the empty text without a date.
QString dateText(const std::optional<QDateTime> &date);
// A "yyyy.MM.dd" text (en_US) as a date; nothing when it does not read.
std::optional<QDateTime> dateFromText(const OptionalText &text);
// The hour and minute texts as whole numbers joined by "%d.%d" (09:05 is "9.5").
QString timeText(const QString &hour, const QString &minute);

// ---- The settlement request ----
// Sends the settlement items (cancelOtherOrder "1" cancels the positions'
// other orders) with the screen tag of the class's executePositionExitOrder,
// through the session's service client (none: nothing is sent and the
// envelope stays empty); the order ids, or none. Any thread; the calling
// thread waits (the bulk windows call it on their request's worker).
std::optional<QStringList> executePositionExitOrder(QList<ExitOrderDtos> &items, const QString &cancelOtherOrder,
                                                    const QString &className, NSCustomResult &result);

// ---- Notifications ----
// Until the owner goes (or takes its observers back), the tooltip switch
// and the design colours, each on the GUI thread.
void observeTooltipAndDesign(QObject *owner, std::function<void()> tooltipChanged, std::function<void()> designChanged);

// ---- Texts ----
// The tooltip text of the key while tooltips are on, else the empty text.
QString tooltip(const char *key);

} // namespace settlementui
