/*
 * Helper functions that the order pages call to stack their sections, check input and carry values
 * between sub-views, the order leg, the confirmation rows and the dialog memory. They keep no
 * state of their own: everything goes in through arguments and out through a result, the leg, the
 * rows, the setting or the widgets passed in. The expiry functions branch on expiryTag, so the
 * check, the leg, the rows and the memory follow the same selected kind. The rate functions work
 * as a pair, saveRate keeping what restoreRate later turns back into a price and a distance
 * against the current reference price.
 */
#include "orders/pages/OrderPageParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/InputOrderDto.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/LocalizedText.h"
#include "core/TextHelpers.h"
#include "core/settings/OrderParamSetting.h"
#include "core/settings/OrderSettings.h"
#include "orders/pages/BaseOrderTypeViewCtrlDelegate.h"
#include "orders/inputs/ExpirationOrderViewCtrl.h"
#include "orders/confirm/OrderConfirmRows.h"
#include "core/OrderRateRules.h"
#include "orders/inputs/OrderRateViewCtrl.h"
#include "platform/Format.h"
#include "push/cache/CommonUtils.h"
#include "push/cache/PriceConversions.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/formatters/CustomNSFormatter.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/ContainerViewBackGround.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperValue.h"

namespace orderpage {

namespace {

// Shared by both dated expiry kinds, so the leg's date has one form whichever picker it comes
// from.
const QString kDottedDate = QStringLiteral("yyyy.MM.dd");

} // namespace

// Constructing the layout with the container installs it there and gives the container ownership.
// The container must not have a layout yet, as Qt keeps only one per widget.
QVBoxLayout *plainColumn(QWidget *container)
{
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// The container needs its layout before this call, for instance from plainColumn, because the view
// is looked up in it and added to it.
void moveInto(QWidget *container, QWidget *view)
{
    if (!container || !view)
        return;
    // Both conditions count: a view can be a child of the container without being in its column,
    // and then it would get no place from the layout.
    if (view->parentWidget() != container || container->layout()->indexOf(view) < 0) {
        view->setParent(container);
        container->layout()->addWidget(view);
    }
    // Qt hides a widget when its parent changes, so a view that was just moved has to be shown
    // again.
    view->show();
}

void setSectionVisible(QWidget *section, bool visible)
{
    // isHidden reads the section's own flag, whereas isVisible would also be false while the page
    // itself is not on screen. The two values being equal means the flag is the opposite of what
    // is wanted.
    if (section && section->isHidden() == visible)
        section->setVisible(visible);
}

// Adds up margins, section heights and gaps. With no margins, a spacing of 4 and sections of 30
// and 50 plus a hidden one, the result is 30 + 50 + 4 = 84.
int stackedHeight(QWidget *page, const QList<QWidget *> &sections)
{
    QLayout *layout = page->layout();
    int height = layout ? layout->contentsMargins().top() + layout->contentsMargins().bottom() : 0;
    int shown = 0;
    for (QWidget *section : sections) {
        if (!section || section->isHidden())
            continue;
        // Brings the section's layout up to date first, so that children just shown or hidden
        // count in the size hint read below.
        if (section->layout())
            section->layout()->activate();
        // Equal minimum and maximum mean a fixed height, which is taken as it is; another section
        // reports what its content asks for.
        height +=
            section->minimumHeight() == section->maximumHeight() ? section->height() : section->sizeHint().height();
        ++shown;
    }
    // Gaps lie only between shown sections, one fewer than their number; qMax keeps the count at 0
    // when none is shown.
    if (layout)
        height += layout->spacing() * qMax(0, shown - 1);
    return height;
}

// Each widget gets a parent inside the block, so the returned struct holds plain pointers that
// stay valid only as long as the container's widgets live.
RadioBlock makeRadioBlock(QWidget *parent, int rows, int columns, bool withCaption)
{
    RadioBlock b;
    b.container = new QWidget(parent);
    auto *row = new QHBoxLayout(b.container);
    row->setContentsMargins(6, 0, 6, 0);
    row->setSpacing(4);
    row->setAlignment(Qt::AlignTop);
    b.labelBackground = new ContainerViewBackGround(b.container);
    b.labelBackground->setFixedWidth(74);
    b.labelBackground->setMinimumHeight(25);
    auto *captionLayout = new QHBoxLayout(b.labelBackground);
    captionLayout->setContentsMargins(4, 0, 4, 0);
    b.label = new QLabel(b.labelBackground);
    captionLayout->addWidget(b.label);
    b.radioBackground = new ContainerViewBackGround(b.container);
    auto *radioLayout = new QHBoxLayout(b.radioBackground);
    radioLayout->setContentsMargins(1, 1, 1, 1);
    radioLayout->setAlignment(Qt::AlignTop);
    b.radio = new RadioMatrix(rows, columns, b.radioBackground);
    // The caption starts at column 1 of the second row and spans the rest: columns 1 to 3 in a
    // matrix of four. With a single row it stays null, which showBidAskStopLossCell accepts.
    if (withCaption && rows > 1) {
        b.caption = new QLabel(b.radio);
        b.radio->gridLayout()->addWidget(b.caption, 1, 1, 1, columns - 1);
    }
    radioLayout->addWidget(b.radio);
    row->addWidget(b.labelBackground, 0, Qt::AlignTop);
    row->addWidget(b.radioBackground, 1, Qt::AlignTop);
    const OptionalColor text = ColorDataBases::colorString();
    setTextColour(b.label, text);
    if (b.caption)
        setTextColour(b.caption, text);
    return b;
}

void clearSecondRowAfterFirst(RadioMatrix *radio)
{
    if (!radio || radio->numberOfRows() < 2)
        return;
    for (int column = 1; column < radio->numberOfColumns(); ++column) {
        QRadioButton *unused = radio->cellAtRow(1, column);
        radio->setCellTransparent(unused, true);
        unused->setEnabled(false);
        // Tag -1 keeps a search for a real condition's tag from finding one of these empty cells.
        radio->setTagOfCell(unused, -1);
    }
}

void showBidAskStopLossCell(RadioMatrix *radio, QLabel *caption, bool shown)
{
    if (!radio)
        return;
    // The cell is found by its tag, not its position, so the page has to assign the tags before
    // calling this.
    QRadioButton *cell = radio->cellWithTag(OrderWireCode::TypeBidAskStopLoss);
    radio->setCellTransparent(cell, !shown);
    if (cell)
        cell->setEnabled(shown);
    if (caption)
        caption->setVisible(shown);
    // This collapses the whole second row, so any other choice placed in that row would disappear
    // with the bid/ask stop-loss cell.
    radio->setRowCollapsed(1, !shown);
}

PairRates pairRatesOf(const QString &pairText)
{
    PairRates r;
    const auto rate = CommonUtils::findRateInformationFromSymbolText(pairText);
    r.bid = rate ? OrderRateRules::rateValue(rate->bidRate) : 0;
    r.ask = rate ? OrderRateRules::rateValue(rate->askRate) : 0;
    // The digits come from the bid text when there is a rate, so 1.234 gives 3. The market
    // condition is looked up only without a rate, and if that fails too the digits stay 0.
    if (rate) {
        r.digits = OrderRateRules::decimalsOfRateText(rate->bidRate);
    } else if (const auto pair = marketConditionLookup()->searchMarketConditionFromText(pairText)) {
        r.digits = CustomNSFormatter::leadingInteger(textOrEmpty(pair->decimalEffectiveDigit));
    }
    r.format = OrderRateRules::rateFormat(r.digits);
    return r;
}

void refreshPairTables(BaseOrderTypeViewCtrlDelegate *window)
{
    if (!window)
        return;
    const auto user = OrderSettings::getOrderSettings();
    const auto local = window->localOrderSettings();
    // When the window works directly on the user's settings there is nothing to copy. Otherwise
    // only the two pair tables are replaced, and the window's other settings stay as they are.
    if (local && local != user) {
        local->setTableData(user->tableData());
        local->setTableDataPip(user->tableDataPip());
    }
}

QString symbolCodeOf(const QString &pairText)
{
    return marketConditionLookup()->searchSymbolCodeFromText(pairText).value_or(QStringLiteral(""));
}

OptionalText sizeError(const QString &pairText, const QString &sizeText)
{
    const double size = CustomNSFormatter::leadingDouble(sizeText);
    if (size <= 0)
        return localizedString(QStringLiteral("ERR_LOT_NUMBER_IS_0"));
    const auto pair = marketConditionLookup()->searchMarketConditionFromText(pairText);
    const QString maxLot = pair ? textOrEmpty(pair->orderMaxLot) : QString();
    // The maximum itself is allowed. The size keeps its fraction while the limit is a whole
    // number: with a maximum of 50, a size of 50 passes and 50.5 is refused.
    if (size > CustomNSFormatter::leadingInteger(maxLot)) {
        // The texts are the formats; the service's figure is only ever an argument.
        const QString first =
            platform::format(localizedString(QStringLiteral("ERR_LOT_NUMBER_MORE_THAN_MAX_1")), maxLot);
        const QString second =
            platform::format(localizedString(QStringLiteral("ERR_LOT_NUMBER_MORE_THAN_MAX_2")), maxLot);
        return platform::format(QStringLiteral("%@%@%@"), first, QStringLiteral("\n"), second);
    }
    return std::nullopt;
}

OptionalText expiryError(const ExpirationOrderViewCtrl *expiry)
{
    // A sub-view that was never loaded has no input to check, so it counts as no error.
    if (!expiry || !expiry->isViewLoaded())
        return std::nullopt;
    switch (expiryTag(expiry)) {
    case ExpirationOrderViewCtrl::kExpireDate:
        if (!expiry->datePicker()->dateValue())
            return localizedString(QStringLiteral("ERR_BLANK_DATE_INPUT"));
        break;
    case ExpirationOrderViewCtrl::kExpireDateTime:
        // This kind has its own date picker, separate from the one used for a date alone. The date
        // is checked before the time, so with both blank the date message is the one returned.
        if (!expiry->timePicker()->dateValue())
            return localizedString(QStringLiteral("ERR_BLANK_DATE_INPUT"));
        if (expiry->tfTimeHour()->text().trimmed().isEmpty() || expiry->tfTimeMinute()->text().trimmed().isEmpty())
            return localizedString(QStringLiteral("ERR_BLANK_TIME_INPUT"));
        break;
    default:
        break;
    }
    return std::nullopt;
}

// The caller owns the returned box and has to present it; it is only built here.
std::unique_ptr<AlertDlgCtrl> errorAlert(const QString &message)
{
    return std::make_unique<AlertDlgCtrl>(localizedString(QStringLiteral("ORD_result_order_error_title")), message);
}

int expiryTag(const ExpirationOrderViewCtrl *expiry)
{
    // The -1 matches no expiry kind, so switches on this tag fall through to their default branch.
    return expiry && expiry->isViewLoaded() ? expiry->radioExpiration()->selectedTag() : -1;
}

// Only the fields of the selected kind are written. A date or time already in the leg stays there
// when the kind does not use it.
void writeExpiry(InputMultiOrderDto &leg, const ExpirationOrderViewCtrl *expiry)
{
    if (!expiry || !expiry->isViewLoaded())
        return;
    const int tag = expiryTag(expiry);
    leg.orderExpireType = longText(tag);
    if (tag == ExpirationOrderViewCtrl::kExpireDate) {
        leg.orderExpireDate = dateTextEnUS(expiry->datePicker()->dateValue(), kDottedDate);
    } else if (tag == ExpirationOrderViewCtrl::kExpireDateTime) {
        leg.orderExpireDate = dateTextEnUS(expiry->timePicker()->dateValue(), kDottedDate);
        leg.orderExpireTime = expireTimeText(expiry->tfTimeHour()->text(), expiry->tfTimeMinute()->text());
    }
}

void appendExpiryRows(OrderConfirmDlgRows &rows, const ExpirationOrderViewCtrl *expiry)
{
    if (!expiry || !expiry->isViewLoaded())
        return;
    const QString caption = expiry->lblExpiration()->text();
    const auto add = [&rows](const QString &label, const QString &value) {
        rows.viewList.append(OrderConfirmItem::withValue(label, value));
    };
    switch (expiryTag(expiry)) {
    case ExpirationOrderViewCtrl::kExpireDay:
    case ExpirationOrderViewCtrl::kExpireGoodTillCancelled:
        // selectedCell can be used here because the tag being switched on was just read from the
        // selected cell.
        add(caption, expiry->radioExpiration()->selectedCell()->text());
        break;
    case ExpirationOrderViewCtrl::kExpireDate:
        add(caption, confirmDateText(expiry->datePicker()->dateValue()));
        break;
    case ExpirationOrderViewCtrl::kExpireDateTime:
        add(caption, confirmDateText(expiry->timePicker()->dateValue()));
        // The time gets its own row with an empty label, under the date. It shows the fields' text
        // as typed, so a minute of 05 stays 05, unlike in expireTimeText, which goes through
        // integers.
        add(QString(),
            platform::format(QStringLiteral("%@%@ %@%@"), expiry->tfTimeHour()->text(), expiry->lblHour2()->text(),
                             expiry->tfTimeMinute()->text(), expiry->lblMinute2()->text()));
        break;
    default:
        break;
    }
}

void saveExpiry(OrderParamSetting &setting, const ExpirationOrderViewCtrl *expiry)
{
    // Leaving before the tag is stored keeps the -1 of an unloaded sub-view from replacing the
    // remembered kind.
    if (!expiry || !expiry->isViewLoaded())
        return;
    const int tag = expiryTag(expiry);
    setting.orderExpireType = tag;
    if (tag == ExpirationOrderViewCtrl::kExpireDateTime) {
        setting.orderExpireDate = expiry->timePicker()->dateValue();
        setting.orderExpireHour = expiry->tfTimeHour()->text();
        setting.orderExpireMinute = expiry->tfTimeMinute()->text();
    } else if (tag == ExpirationOrderViewCtrl::kExpireDate) {
        setting.orderExpireDate = expiry->datePicker()->dateValue();
    }
}

void loadExpiry(const OrderParamSetting &setting, ExpirationOrderViewCtrl *expiry)
{
    if (!expiry)
        return;
    // Unlike the functions above, this one does not skip an unloaded sub-view: it asks for the
    // view first, because the radio, pickers and fields are used right after.
    expiry->view();
    expiry->selectRadioExpirationByTag(setting.orderExpireType);
    if (setting.orderExpireType == ExpirationOrderViewCtrl::kExpireDateTime) {
        expiry->timePicker()->setDateValue(setting.orderExpireDate);
        expiry->tfTimeHour()->setText(textOrEmpty(setting.orderExpireHour));
        expiry->tfTimeMinute()->setText(textOrEmpty(setting.orderExpireMinute));
    } else if (setting.orderExpireType == ExpirationOrderViewCtrl::kExpireDate) {
        expiry->datePicker()->setDateValue(setting.orderExpireDate);
    }
}

QString expireTimeText(const QString &hourText, const QString &minuteText)
{
    return platform::format(QStringLiteral("%d%@%d"), CustomNSFormatter::leadingInteger(hourText), QStringLiteral("."),
                            CustomNSFormatter::leadingInteger(minuteText));
}

QString confirmDateText(const OptionalDate &date)
{
    return dateTextEnUS(date, localizedString(QStringLiteral("ORD_Confirm_date_format")));
}

QString bidAskStopLossCaption(int side)
{
    // Any side other than Buy gets the ask caption. The price named is the one referencePrice
    // returns for this condition.
    return localizedString(side == OrderWireCode::Buy ? QStringLiteral("ORD_EXECUTION_BID_STOPLOSS")
                                                      : QStringLiteral("ORD_EXECUTION_ASK_STOPLOSS"));
}

// With a bid of 1.10 and an ask of 1.12, a sell limit is measured from 1.10 and a sell bid/ask
// stop-loss from 1.12; for a buy the two are swapped. Any side other than Sell counts as a buy.
double referencePrice(int condition, int side, double bid, double ask)
{
    const bool sells = side == OrderWireCode::Sell;
    if (condition == OrderWireCode::TypeBidAskStopLoss)
        return sells ? ask : bid;
    return sells ? bid : ask;
}

bool restoreRate(OrderRateViewCtrl *view, int radioRateType, const OptionalText &rate, const OptionalText &rateDiff,
                 int side, bool isLimit, double reference, int digits, const QString &format)
{
    // Selecting the cell is also the test for whether the mode exists. On false the stepper values
    // have not been touched.
    if (!view || !view->rows().radioRate->selectCellWithTag(radioRateType))
        return false;
    view->doSelectionRadioRate(view->rows().radioRate);
    double value = 0;
    qint64 pips = 0;
    // The remembered figure is kept and the other recomputed from the current reference. If the
    // market has moved since saving, a remembered rate keeps its price and gets a new distance,
    // while a remembered distance stays and its price moves.
    if (radioRateType == OrderRateViewCtrl::kRadioRate) {
        value = OrderRateRules::rateValue(rate);
        pips = pipsBetweenPrices(digits, side, isLimit, value, reference);
    } else {
        pips = CustomNSFormatter::leadingInteger(textOrEmpty(rateDiff));
        value = priceOffsetByPips(int(pips), digits, side, isLimit, reference);
    }
    // Numbers with their texts: the order must go out at the rate shown.
    StepperValue *values = view->stepperValue();
    values->setRateFloatValue1(value);
    values->setRateDiffIntValue1(pips);
    values->setRateStrValue1(OrderRateRules::formatRate(format, value));
    values->setRateDiffStrValue1(platform::format(QStringLiteral("%d"), pips));
    return true;
}

void saveRate(const OrderRateViewCtrl &view, qint32 &radioRateType, OptionalText &rate, OptionalText &rateDiff)
{
    radioRateType = view.rows().radioRate->selectedTag();
    // Only the figure of the active mode is stored; the other argument keeps its earlier value,
    // since restoreRate derives that figure again.
    if (radioRateType == OrderRateViewCtrl::kRadioRateDiff)
        rateDiff = view.stepperValue()->rateDiffStrValue1();
    else
        rate = view.stepperValue()->rateStrValue1();
}

} // namespace orderpage
