#pragma once
// What the order-type pages share beyond the page base: the column layout
// of their sections, the pair's rates as a page takes them on a pair
// choice, the checks of the order size and the expiry with their messages,
// the expiry's leg fields, confirmation rows and dialog memory, the
// reference price of a condition, a rate restored from the dialog memory,
// and the texts every page writes the same way. GUI thread.
#include <QString>
#include <memory>

#include "core/Utils.h"
#include "platform/Types.h"

class AlertDlgCtrl;
class ContainerViewBackGround;
class QLabel;
class RadioMatrix;
class BaseOrderTypeViewCtrlDelegate;
class ExpirationOrderViewCtrl;
class OrderParamSetting;
class OrderRateViewCtrl;
class QVBoxLayout;
class QWidget;
struct InputMultiOrderDto;
struct OrderConfirmDlgRows;

namespace orderpage {

// ---- Layout ----
// A column without margins or spacing in the container.
QVBoxLayout *plainColumn(QWidget *container);
// Moves a sub-view's view into the container's column unless it is there
// already, and shows it.
void moveInto(QWidget *container, QWidget *view);
// Shows or hides a section (a section is touched only when it changes).
void setSectionVisible(QWidget *section, bool visible);
// The height a page's visible sections take, stacked with the layout's
// spacing and margins.
int stackedHeight(QWidget *page, const QList<QWidget *> &sections);

// A labelled radio block of a page (a condition, a side): the label on its
// background at the left, the matrix on its background beside it, and a
// caption in the matrix's second row beside its first cell (the bid/ask
// stop-loss cell's) when the block has one.
struct RadioBlock
{
    QWidget *container = nullptr;
    ContainerViewBackGround *labelBackground = nullptr;
    QLabel *label = nullptr;
    ContainerViewBackGround *radioBackground = nullptr;
    RadioMatrix *radio = nullptr;
    QLabel *caption = nullptr;
};
RadioBlock makeRadioBlock(QWidget *parent, int rows, int columns, bool withCaption);
// The cells of the matrix's second row after the first hold no choice.
void clearSecondRowAfterFirst(RadioMatrix *radio);
// The bid/ask stop-loss cell (tag 17) and its caption offered or not: a
// cell not offered is transparent and disabled, its caption hidden, and
// the matrix's second row collapsed.
void showBidAskStopLossCell(RadioMatrix *radio, QLabel *caption, bool shown);

// ---- The pair ----
// What a page keeps of the pair chosen in its pop-up: the bid and ask of
// its rate row (0 without one), its decimal digits (those of the bid text;
// without a rate, the pair's own digits, so that a typed rate is never cut
// to a whole number) and the rate format made from them.
struct PairRates
{
    double bid = 0;
    double ask = 0;
    int digits = 0;
    QString format = QStringLiteral("%.0f");
};
PairRates pairRatesOf(const QString &pairText);
// A pair chosen directly by the user: the window's copy of the order
// settings takes the per-pair tables of the user's settings anew.
void refreshPairTables(BaseOrderTypeViewCtrlDelegate *window);
// The symbol code of the pair text ("" for an unknown pair).
QString symbolCodeOf(const QString &pairText);

// ---- Checks ----
// The message of an order size that cannot be ordered (0 or less, or above
// the pair's maximum: the two-line text with the maximum in both lines);
// nothing when it can.
OptionalText sizeError(const QString &pairText, const QString &sizeText);
// The message of an expiry that is not complete (no date for 6 and 8, no
// hour or minute for 6); nothing when it is.
OptionalText expiryError(const ExpirationOrderViewCtrl *expiry);
// The error box of a page's check, titled "ORD_result_order_error_title".
std::unique_ptr<AlertDlgCtrl> errorAlert(const QString &message);

// ---- The expiry ----
// The expiry radio's tag, -1 before the sub-view is loaded.
int expiryTag(const ExpirationOrderViewCtrl *expiry);
// orderExpireType, and for 8 the date, for 6 the date and the time.
void writeExpiry(InputMultiOrderDto &leg, const ExpirationOrderViewCtrl *expiry);
// The expiry rows of the confirmation: the kind, the date, the time.
void appendExpiryRows(OrderConfirmDlgRows &rows, const ExpirationOrderViewCtrl *expiry);
// orderExpireType and the date (and time) of 6 and 8 in the dialog memory.
void saveExpiry(OrderParamSetting &setting, const ExpirationOrderViewCtrl *expiry);
void loadExpiry(const OrderParamSetting &setting, ExpirationOrderViewCtrl *expiry);

// ---- Texts ----
// "%d%@%d" of the two fields' integer values and "." (9:05 is "9.5").
QString expireTimeText(const QString &hourText, const QString &minuteText);
// The confirmation's date form, "ORD_Confirm_date_format".
QString confirmDateText(const OptionalDate &date);
// The caption of a first leg's bid/ask stop-loss cell: the bid for a buy,
// the ask for a sell.
QString bidAskStopLossCaption(int side);

// ---- Rates ----
// The price a distance of a condition is measured from: for a sell the
// bid, for a buy the ask; the bid/ask stop-loss (17) the other one.
double referencePrice(int condition, int side, double bid, double ask);
// A rate sub-view restored from the dialog memory: the entry mode (only
// when the sub-view has such a cell), then the rate (mode 10) or the
// distance (11) and the other from it against the reference; false when
// the mode has no cell.
bool restoreRate(OrderRateViewCtrl *view, int radioRateType, const OptionalText &rate, const OptionalText &rateDiff,
                 int side, bool isLimit, double reference, int digits, const QString &format);
// What restoreRate reads back, kept from a rate sub-view: its entry mode,
// then the rate (mode 10) or the distance (11) as shown.
void saveRate(const OrderRateViewCtrl &view, qint32 &radioRateType, OptionalText &rate, OptionalText &rateDiff);

} // namespace orderpage
