/*
 * Builds and runs the order page on which the user picks a pair, an execution condition, a rate, a
 * date with hour and minute, and optional settlement legs. User actions arrive as radio, pair and
 * side reports, which update the page, feed the rate sub-view again and are then passed to the
 * delegate. The delegate also holds the three order legs and the date and time record, so loading
 * and saving copy between its data and the widgets. Validation, confirmation rows and the
 * remembered dialog settings read the same widgets. Widgets exist only after loadView(), and the
 * rate view is filled only when a delegate is set.
 */
#include "orders/pages/TimedOrderTypeViewCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/LocalizedText.h"
#include "core/TextHelpers.h"
#include "core/Utils.h"
#include "core/settings/OrderSettings.h"
#include "orders/inputs/ExpirationOrderViewCtrl.h"
#include "core/OrderRateRules.h"
#include "orders/pages/SettlementLegsBox.h"
#include "platform/Format.h"
#include "platform/NotificationCenter.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/formatters/CustomNSFormatter.h"
#include "ui/formatters/ValidatePositiveIntergerFrom0To23.h"
#include "ui/formatters/ValidatePositiveIntergerFrom0To59.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/kit/WindowHelpers.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperValue.h"

using orderpage::moveInto;
using orderpage::setSectionVisible;

namespace {

// Used both to write the order date and to parse the date held in the shared record, so the two
// directions must keep the same pattern.
const QString kDottedDate = QStringLiteral("yyyy.MM.dd");

// True for the two conditions that carry a rate. Market and the spare cell's tag -1 are not rate
// conditions, so saveOrderParamSetting() passes false for them.
bool isRateCondition(int tag)
{
    return tag == TimeSpecifyOrderTypeViewCtrl::kConditionLimit || tag == TimeSpecifyOrderTypeViewCtrl::kConditionStop;
}

} // namespace

TimeSpecifyOrderTypeViewCtrl::TimeSpecifyOrderTypeViewCtrl(QWidget *parent)
    : BaseOrderTypeViewCtrl(QStringLiteral("TimeSpecifyOrderTypeViewCtrl"), parent)
{
    setOrderType(5);
}

TimeSpecifyOrderTypeViewCtrl::~TimeSpecifyOrderTypeViewCtrl()
{
    // The centre is shared and outlives this page, so registrations under this pointer are dropped
    // before the page is gone.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void TimeSpecifyOrderTypeViewCtrl::loadView()
{
    setFixedWidth(420);
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 2, 0, 2);
    top->setSpacing(2);
    // The layout puts no size limits on the page itself; updateLayout() stacks the visible
    // sections through stackSections().
    top->setSizeConstraint(QLayout::SetNoConstraint);

    m_currencyPairViewContainer = new QWidget(this);
    orderpage::plainColumn(m_currencyPairViewContainer);

    m_headerContainerView = new QWidget(this);
    auto *header = new QVBoxLayout(m_headerContainerView);
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(2);
    m_lblOrderTypeTitle1 = new QLabel(m_headerContainerView);
    QFont heading = m_lblOrderTypeTitle1->font();
    heading.setBold(true);
    m_lblOrderTypeTitle1->setFont(heading);
    m_lblOrderTypeTitle1->setContentsMargins(6, 2, 6, 0);
    // The grid has two rows and two columns for three conditions, which leaves cell (0, 1) spare.
    // awakeFromNib() disables that cell.
    m_block = orderpage::makeRadioBlock(m_headerContainerView, 2, 2, false);
    m_radioExecutionCondition = m_block.radio;
    header->addWidget(m_lblOrderTypeTitle1);
    header->addWidget(m_block.container);

    m_orderRateContainerView = new QWidget(this);
    orderpage::plainColumn(m_orderRateContainerView);

    m_expirationContainerView = new QWidget(this);
    m_lblCalendar = new QLabel(m_expirationContainerView);
    m_lblCalendar->setMinimumWidth(74);
    m_timePicker = new PopupDatePicker(m_expirationContainerView);
    m_timePicker->setFixedWidth(120);
    m_tfHour = new CustomFocusTextField(m_expirationContainerView);
    m_tfMinute = new CustomFocusTextField(m_expirationContainerView);
    // Only the width and alignment are set here. What may be typed is governed by the two
    // validators attached below, one for 0 to 23 and one for 0 to 59, so the later checks can
    // concentrate on blank fields.
    for (QLineEdit *field : {static_cast<QLineEdit *>(m_tfHour), static_cast<QLineEdit *>(m_tfMinute)}) {
        field->setFixedWidth(28);
        field->setAlignment(Qt::AlignRight);
    }
    (new ValidatePositiveIntergerFrom0To23(this))->attachTo(m_tfHour);
    (new ValidatePositiveIntergerFrom0To59(this))->attachTo(m_tfMinute);
    m_lblHour = new QLabel(m_expirationContainerView);
    m_lblMinute = new QLabel(m_expirationContainerView);
    layOutExpirationContainerView();

    // The box creates its own switch row and leg area, but this page places them: both are listed
    // as sections below, so hiding or showing them needs a new updateLayout().
    m_settlement = new SettlementLegsBox(this);

    // Top to bottom: pair, condition, rate, moment, settlement switch and box.
    m_sections = {m_currencyPairViewContainer,
                  m_headerContainerView,
                  m_orderRateContainerView,
                  m_expirationContainerView,
                  m_settlement->cbCloseDlgContainerView(),
                  m_settlement->vLimitStoploss()};
    // The same list is handed to stackSections() later. A new section must be added to m_sections,
    // in its place from top to bottom, or neither this layout nor the stacking will know it.
    for (QWidget *section : std::as_const(m_sections))
        top->addWidget(section);
    top->addStretch(1);

    // A user's click takes the doSelectionExecutionCondition() path, which also reports the focus.
    // Loading code calls selectRadioExecutionConditionByTag() directly and leaves the focus alone.
    connect(m_block.radio, &RadioMatrix::activated, this, [this] { doSelectionExecutionCondition(m_block.radio); });
    connectSettlementBox(m_settlement);
}

void TimeSpecifyOrderTypeViewCtrl::layOutExpirationContainerView()
{
    auto *moment = new QHBoxLayout(m_expirationContainerView);
    moment->setContentsMargins(6, 2, 6, 2);
    moment->setSpacing(4);
    // The list type is spelled out because the widgets have different classes, from which no
    // common element type can be deduced.
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_lblCalendar, m_timePicker, m_tfHour, m_lblHour, m_tfMinute, m_lblMinute})
        moment->addWidget(w);
    moment->addStretch(1);
}

void TimeSpecifyOrderTypeViewCtrl::awakeFromNib()
{
    // 1, 2. The bid/ask stop-loss condition; the pair sub-view.
    buildCurrencyPairView(m_currencyPairViewContainer);
    // 3. The conditions.
    const OptionalColor text = ColorDataBases::colorString();
    setTextColour(m_lblOrderTypeTitle1, text);
    m_lblOrderTypeTitle1->setText(localizedString(QStringLiteral("OPE_TIME_Header")));
    m_block.label->setText(localizedString(QStringLiteral("ORD_Execution_condition")));
    RadioMatrix *radio = m_block.radio;
    radio->setCell(0, 0, kConditionMarket, localizedString(QStringLiteral("ORD_Execution_Market_indicate")));
    radio->setCell(1, 0, kConditionLimit, localizedString(QStringLiteral("ORD_Execution_Limit_indicate")));
    radio->setCell(1, 1, kConditionStop, localizedString(QStringLiteral("ORD_Execution_Stoplost_indicate")));
    // The spare fourth cell stays in the grid but is made transparent and disabled. Its tag -1 is
    // also the value selectedExecutionCondition() gives before the radio block exists.
    QRadioButton *unused = radio->cellAtRow(0, 1);
    radio->setCellTransparent(unused, true);
    unused->setEnabled(false);
    radio->setTagOfCell(unused, -1);
    radio->setTextColor(text);
    // 4. The moment: from the server's date for 100 days, weekends included,
    // nothing chosen yet.
    m_lblCalendar->setText(localizedString(QStringLiteral("ORD_Specify_time")));
    m_lblHour->setText(localizedString(QStringLiteral("ORD_Specify_hour")));
    m_lblMinute->setText(localizedString(QStringLiteral("ORD_Specify_minute")));
    for (QLabel *label : {m_lblCalendar, m_lblHour, m_lblMinute})
        setTextColour(label, text);
    // The server date may be absent. The minimum is then set from an empty optional, and neither
    // today nor the maximum is set.
    const std::optional<QDateTime> server = ExpirationOrderViewCtrl::serverDate();
    m_timePicker->setMinimumDate(server);
    if (server) {
        m_timePicker->setToday(*server);
        m_timePicker->setMaximumDate(server->addSecs(8640000));
    }
    m_timePicker->setSundayAndSaturdayAreDisableDays(false);
    // 5. The settlement box.
    m_settlement->build(showBidAskStopLoss());
    m_settlement->setBidAskCaption(bidAskCaption());
    updateLayout();
    // 6, 7.
    updateLblPipInfo();
    // The callback captures this page and applies the tooltip texts through changeToolTip(), so
    // the box and the date picker follow the setting together.
    followTooltipSetting([this] { changeToolTip(); });
}

void TimeSpecifyOrderTypeViewCtrl::changeToolTip()
{
    m_settlement->changeToolTip();
    // With tooltips switched off an empty text is set, which removes a tip shown earlier instead
    // of leaving it in place.
    m_timePicker->setToolTip(TooltipSetting::isShowTooltip() ? localizedString(QStringLiteral("ORDER_timeSpecifiedTip"))
                                                             : QString());
}

// The text depends on the page's current side, so it has to be set again whenever the side
// changes; selectSellBuyWithObject() does this after storing the new side. Each side other than
// Buy gets the bid text.
QString TimeSpecifyOrderTypeViewCtrl::bidAskCaption() const
{
    // The caption of the settlement stop judged on the other side.
    return localizedString(isSellBuyType() == OrderWireCode::Buy ? QStringLiteral("ORD_EXECUTION_ASK_STOPLOSS")
                                                                 : QStringLiteral("ORD_EXECUTION_BID_STOPLOSS"));
}

// Gives an empty title until the pair sub-view is loaded, so callers such as the rate update can
// run early without touching a combo box that is not there.
QString TimeSpecifyOrderTypeViewCtrl::pairTitle() const
{
    return m_currencyPairAndLotNumberViewCtrl && m_currencyPairAndLotNumberViewCtrl->isViewLoaded()
        ? m_currencyPairAndLotNumberViewCtrl->popupCurrencyPair()->currentText()
        : QString();
}

int TimeSpecifyOrderTypeViewCtrl::selectedExecutionCondition() const
{
    return m_block.radio ? m_block.radio->selectedTag() : -1;
}

// Returns no error for Market, which needs no rate. Otherwise a missing rate view, an empty field
// and a value of exactly 0 all give the same message; the tests run in that order, so the view is
// not used when it is null.
OptionalText TimeSpecifyOrderTypeViewCtrl::conditionRateError() const
{
    if (selectedExecutionCondition() == kConditionMarket)
        return std::nullopt;
    if (!m_orderRateViewCtrl || m_orderRateViewCtrl->rows().tfRate->text().isEmpty()
        || m_orderRateViewCtrl->stepperValue()->rateFloatValue1() == 0)
        return localizedString(QStringLiteral("ERR_RATE_INPUT"));
    return std::nullopt;
}

// The rate row appears for each selection other than Market and shows the field's text as it
// stands. The order itself takes the stepper's number, formatted by formatRate().
void TimeSpecifyOrderTypeViewCtrl::appendConditionRows(QList<OrderConfirmItem> &list) const
{
    const QRadioButton *cell = m_block.radio->selectedCell();
    list.append(OrderConfirmItem::withValue(m_block.label->text(), cell ? cell->text() : QString()));
    if (selectedExecutionCondition() != kConditionMarket)
        list.append(
            OrderConfirmItem::withValue(localizedString(QStringLiteral("ORD_Rate")),
                                        m_orderRateViewCtrl ? m_orderRateViewCtrl->rows().tfRate->text() : QString()));
}

// ---- Conditions -------------------------------------------------------------------

void TimeSpecifyOrderTypeViewCtrl::selectRadioExecutionConditionByTag(int tag)
{
    // The radio block is created in loadView(), so the view is asked for before the block is used.
    view();
    // After a click the radio already holds this tag, so it is selected again only when the call
    // comes from loading code with another tag.
    if (tag != m_block.radio->selectedTag())
        m_block.radio->selectCellWithTag(tag);
    // Shown first and hidden again only for Market, so going from Market to Limit or Stop brings
    // the rate row back.
    setSectionVisible(m_orderRateContainerView, true);
    bool pairNewlyChosen = false;
    const int selected = m_block.radio->selectedTag();
    if (selected == kConditionMarket) {
        setSectionVisible(m_orderRateContainerView, false);
    } else if (isRateCondition(selected) && delegate() && delegate()->isSelectCPairWhenMarketOrTrail()) {
        // The flag is raised when the pair changes while Market is selected, and is used up here.
        // For example, choosing a pair under Market and then Limit passes true to the rate view
        // once; going on to Stop passes false.
        delegate()->setIsSelectCPairWhenMarketOrTrail(false);
        pairNewlyChosen = true;
    }
    updateDataOrderRateViewCtrlWithIsSelectionCPair(pairNewlyChosen, false);
    updateLayout();
}

void TimeSpecifyOrderTypeViewCtrl::doSelectionExecutionCondition(RadioMatrix *matrix)
{
    if (!matrix)
        return;
    selectRadioExecutionConditionByTag(matrix->selectedTag());
    if (delegate())
        delegate()->makeFirstResponderWithObject(matrix);
}

// The one way into the rate view after it is built. A rate tick passes (false, true), a new pair
// (true, false), a side change (false, false), and a condition change passes true first only if
// the pair was changed under Market. Without a rate view or a delegate nothing happens.
void TimeSpecifyOrderTypeViewCtrl::updateDataOrderRateViewCtrlWithIsSelectionCPair(bool isSelectionCPair,
                                                                                   bool isRefresh)
{
    if (!m_orderRateViewCtrl || !delegate())
        return;
    m_orderRateViewCtrl->buildDataRateOrderWithCurrencyPair(
        pairTitle(), isSelectionCPair, isRefresh, selectedExecutionCondition(), 2, localDecimal(), isSellBuyType(),
        bidValue(), askValue(), delegate()->getOpenOrderParam(), delegate()->localOrderSettings());
}

void TimeSpecifyOrderTypeViewCtrl::refreshStreaming(bool isBid, bool, const QString &newNumberString, bool)
{
    // The new rate is stored before the update, because the update passes on both bidValue() and
    // askValue(). The direction and flash arguments have no use on this page.
    storeStreamedRate(isBid, newNumberString);
    updateDataOrderRateViewCtrlWithIsSelectionCPair(false, true);
}

void TimeSpecifyOrderTypeViewCtrl::selectCurrencyPairWithObject(QComboBox *popup, bool isChoiceDirect)
{
    if (!popup || !delegate())
        return;
    // The pair tables are refreshed only for a direct choice, and before the rates of the pair are
    // taken.
    if (isChoiceDirect)
        orderpage::refreshPairTables(delegate());
    const QString title = popup->currentText();
    const orderpage::PairRates rates = takePairRates(title);
    updateDataOrderRateViewCtrlWithIsSelectionCPair(true, false);
    // loadInputMultiOrderDto() sets this state to 1, so the first pair report only moves it to 2
    // and does not count as a change by the user. From the second report on, a pair chosen under
    // Market raises the flag that the next switch to Limit or Stop reads.
    if (isFirstLoadCurrencyPair() == 1) {
        setIsFirstLoadCurrencyPair(2);
    } else if (isFirstLoadCurrencyPair() == 2 && selectedExecutionCondition() == kConditionMarket) {
        delegate()->setIsSelectCPairWhenMarketOrTrail(true);
    }
    m_settlement->preparePair(rates.digits, rates.format);
    m_settlement->loadPipOrderSetting(delegate()->localOrderSettings(), orderpage::symbolCodeOf(title));
    updateLblPipInfo();
    // The delegate hears of the choice last, when the rate view, the settlement box and the pip
    // line have been updated for the new pair.
    delegate()->choiceCurrencyPairAtViewCtrl(this, popup);
}

void TimeSpecifyOrderTypeViewCtrl::selectSellBuyWithObject(RadioMatrix *radioSellBuy)
{
    if (!radioSellBuy)
        return;
    // The side is stored first because both the rate update and bidAskCaption() read it back
    // through isSellBuyType().
    setIsSellBuyType(radioSellBuy->selectedTag());
    updateDataOrderRateViewCtrlWithIsSelectionCPair(false, false);
    m_settlement->setBidAskCaption(bidAskCaption());
    if (delegate())
        delegate()->choiceSellBuyAtViewCtrl(this, radioSellBuy);
}

void TimeSpecifyOrderTypeViewCtrl::makeFirstResponderWithObject(QWidget *object)
{
    if (delegate())
        delegate()->makeFirstResponderWithObject(object);
}

// ---- The settlement box and the pip line ------------------------------------------------

void TimeSpecifyOrderTypeViewCtrl::selectCbHideDlg()
{
    // The switch is applied before the layout, so the sections are stacked according to its new
    // state.
    m_settlement->applySwitch();
    updateLayout();
    updateLblPipInfo();
}

// ---- Loading and writing the legs ----------------------------------------------------

void TimeSpecifyOrderTypeViewCtrl::buildTimeExpiration()
{
    if (!delegate())
        return;
    // This is a reference to the delegate's own record, so erasing it below changes what other
    // users of the record see. Only the Normal fields are read here; saveDateTimeData() writes the
    // separate Specified fields. An empty date leaves the picker as it is, while hour and minute
    // are overwritten even with empty text.
    std::optional<DateTimeData> &record = delegate()->dateTimeData();
    if (!record)
        return;
    // The date and time another page last held in its expiry move here.
    if (isNonEmptyText(record->dateNormal))
        m_timePicker->setDateValue(dateFromTextEnUS(record->dateNormal, kDottedDate));
    m_tfHour->setText(textOrEmpty(record->hourNormal));
    m_tfMinute->setText(textOrEmpty(record->minuteNormal));
    record->eraseDateTimeData();
}

// Reverses the text that saveInputMultiOrderDto() writes into orderType, so a saved leg selects
// the same condition again.
int TimeSpecifyOrderTypeViewCtrl::loadedCondition(const InputMultiOrderDto &first) const
{
    return CustomNSFormatter::leadingInteger(textOrEmpty(first.orderType));
}

void TimeSpecifyOrderTypeViewCtrl::loadInputMultiOrderDto()
{
    view();
    if (!delegate())
        return;
    // Must come before the pair data is built, so that the first pair report is taken as part of
    // loading and not as a new choice.
    setIsFirstLoadCurrencyPair(1);
    m_currencyPairAndLotNumberViewCtrl->buildCurrencyPairAndLotNumberData(delegate()->inputOrderDtoFirst());
    // The stored initial cross-order choice, when there is one, is applied after the leg's data
    // and so replaces what that data selected.
    if (const auto settings = delegate()->localOrderSettings())
        if (const auto initial = settings->orderInitial())
            m_currencyPairAndLotNumberViewCtrl->radioCrossOrder()->selectCellWithTag(initial->crossOrder);
    // Comes before the condition is selected, because the rate update made by that selection
    // returns at once while there is no rate view.
    buildOrderRateContainerView(this);
    selectRadioExecutionConditionByTag(loadedCondition(delegate()->inputOrderDtoFirst()));
    selectCbHideDlg();
    loadLSTCompositData();
    updateLblPipInfo();
    buildTimeExpiration();
    updateLayout();
}

// Checks run in a fixed order: size, rate, date, time, settlement legs. The first failure is
// reported and ends the check, so one message appears at a time. The weekday limits are not part
// of it; isTimeSpecified() tests them separately.
bool TimeSpecifyOrderTypeViewCtrl::isValidateInputMultiOrderDto()
{
    view();
    if (const OptionalText error =
            orderpage::sizeError(pairTitle(), m_currencyPairAndLotNumberViewCtrl->tfLotNumber()->text()))
        return rejectInput(*error);
    if (const OptionalText error = conditionRateError())
        return rejectInput(*error);
    if (!m_timePicker->dateValue())
        return rejectInput(localizedString(QStringLiteral("ERR_BLANK_DATE_INPUT")));
    if (m_tfHour->text().trimmed().isEmpty() || m_tfMinute->text().trimmed().isEmpty())
        return rejectInput(localizedString(QStringLiteral("ERR_BLANK_TIME_INPUT")));
    if (const OptionalText error = m_settlement->error())
        return rejectInput(*error);
    return true;
}

void TimeSpecifyOrderTypeViewCtrl::saveInputMultiOrderDto()
{
    view();
    if (!delegate())
        return;
    // All three legs are erased before writing, because only some fields are set below. A Market
    // order writes neither price nor triggerPrice, Limit writes only price and Stop only
    // triggerPrice.
    eraseInputOrderDtoFirst();
    eraseInputOrderDtoSecond();
    eraseInputOrderDtoThird();
    InputMultiOrderDto &first = delegate()->inputOrderDtoFirst();
    const CurrencyPairAndLotNumberViewCtrl *pair = m_currencyPairAndLotNumberViewCtrl;
    const int condition = selectedExecutionCondition();
    first.orderSubId = QStringLiteral("1");
    first.symbolCode = orderpage::symbolCodeOf(pairTitle());
    first.orderQty = textOrEmpty(pair->stepperValue()->lotValueStr());
    first.orderType = longText(condition);
    first.side = longText(pair->radioSellBuy()->selectedTag());
    const int cross = pair->radioCrossOrder()->selectedTag();
    first.openClose = cross == OrderWireCode::StraddleAllowed ? QStringLiteral("1") : QStringLiteral("3");
    first.orderExpireDate = dateTextEnUS(m_timePicker->dateValue(), kDottedDate);
    first.orderExpireTime = orderpage::expireTimeText(m_tfHour->text(), m_tfMinute->text());
    first.straddle = longText(cross);
    // Falls back to 0 when there is no rate view. The text is stored only for Limit or Stop, so
    // for Market it is computed and dropped.
    const QString rate = OrderRateRules::formatRate(
        format(), m_orderRateViewCtrl ? m_orderRateViewCtrl->stepperValue()->rateFloatValue1() : 0);
    if (condition == kConditionLimit)
        first.price = rate;
    else if (condition == kConditionStop)
        first.triggerPrice = rate;
    // The first leg is filled in before this call, and the box receives all three legs, so it can
    // work from the finished first one.
    m_settlement->writeLegs(first, delegate()->inputOrderDtoSecond(), delegate()->inputOrderDtoThird(),
                            QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("13"));
    saveDateTimeData();
    saveLSTCompositData();
}

void TimeSpecifyOrderTypeViewCtrl::saveDateTimeData()
{
    if (!delegate())
        return;
    // The record is created on the first save. Since this is a reference, the new record lands in
    // the delegate and not in a local copy.
    std::optional<DateTimeData> &record = delegate()->dateTimeData();
    if (!record)
        record = DateTimeData::initWithDefault();
    record->dateTimeSpecified = dateTextEnUS(m_timePicker->dateValue(), kDottedDate);
    record->hourTimeSpecified = m_tfHour->text();
    record->minuteTimeSpecified = m_tfMinute->text();
}

// ---- The time rule ---------------------------------------------------------------

bool TimeSpecifyOrderTypeViewCtrl::isTimeSpecified(QString &error)
{
    const int hour = CustomNSFormatter::leadingInteger(m_tfHour->text());
    const int minute = CustomNSFormatter::leadingInteger(m_tfMinute->text());
    // Qt numbers the days from Monday 1 to Sunday 7, and the remainder by 7 plus 1 shifts them:
    // Sunday 7 gives 1, Monday 1 gives 2, Saturday 6 gives 7. Without a date the weekday is 0,
    // which matches no case in isAllowTimeIn().
    const std::optional<QDateTime> date = m_timePicker->dateValue();
    // 1 Sunday ... 7 Saturday, in the machine's calendar.
    const qint64 weekday = date ? date->toLocalTime().date().dayOfWeek() % 7 + 1 : 0;
    return isAllowTimeIn(weekday, hour, minute, error);
}

// The error text is written only when the time is refused; otherwise the caller's string stays
// untouched. Sunday is refused at each hour. On Monday 7:30 is still refused and 7:31 accepted; on
// Saturday 3:59 is accepted and 4:00 refused. Other weekdays have no limit.
bool TimeSpecifyOrderTypeViewCtrl::isAllowTimeIn(qint64 weekday, qint32 hour, qint32 minute, QString &error)
{
    switch (weekday) {
    case 1:
        error = localizedString(QStringLiteral("ORD_Confirm_message_normal_time_sunday"));
        return false;
    case 2:
        if ((hour >= 0 && hour <= 6) || (hour == 7 && minute <= 30)) {
            error = localizedString(QStringLiteral("ORD_Confirm_message_normal_time_monday"));
            return false;
        }
        return true;
    case 7:
        if (hour >= 4 && hour <= 23) {
            error = localizedString(QStringLiteral("ORD_Confirm_message_normal_time_saturday"));
            return false;
        }
        return true;
    default:
        return true;
    }
}

bool TimeSpecifyOrderTypeViewCtrl::isCompositOrder() const
{
    // The box is null until loadView() has run; the page then counts as not composite.
    return m_settlement && m_settlement->isComposite();
}

// ---- Confirmation ----------------------------------------------------------------

OrderConfirmDlgRows TimeSpecifyOrderTypeViewCtrl::returnOrderConfirmDlg()
{
    view();
    OrderConfirmDlgRows rows;
    const CurrencyPairAndLotNumberViewCtrl *pair = m_currencyPairAndLotNumberViewCtrl;
    const SettlementLegsBox *box = m_settlement;
    const auto add = [&rows](const QString &label, const QString &value) {
        rows.viewList.append(OrderConfirmItem::withValue(label, value));
    };
    const auto key = [](const char *k) { return localizedString(QString::fromLatin1(k)); };
    const int side = pair->radioSellBuy()->selectedTag();
    const auto sideRow = [&rows, key](QList<OrderConfirmItem> &list, int tag) {
        Q_UNUSED(rows)
        list.append(OrderConfirmItem::withImage(key("ORD_Sell_buy"), confirmationSideBadgeImage(tag)));
    };
    const QRadioButton *cross = pair->radioCrossOrder()->selectedCell();
    const QString dateText = orderpage::confirmDateText(m_timePicker->dateValue());

    // A plain order uses one flat list, with the side directly below the pair. The composite form
    // below puts the pair, cross order and lot first, then the side and condition under an IF
    // heading.
    if (!box->isComposite()) {
        add(key("ORD_Order_method"), key("OPE_TIME_Confirm"));
        add(key("ORD_Currency_pair"), pairTitle());
        sideRow(rows.viewList, side);
        add(pair->lblCrossOrder()->text(), cross ? cross->text() : QString());
        add(pair->lblLotNumberTitle()->text(), pair->tfLotNumber()->text());
        appendConditionRows(rows.viewList);
        add(m_lblCalendar->text(), dateText);
        // The empty label makes this row read as a continuation of the date above. Hour 9 and
        // minute 30 give "9", the hour caption, a space, "30" and the minute caption.
        add(QString(),
            platform::format(QStringLiteral("%@%@ %@%@"), m_tfHour->text(), m_lblHour->text(), m_tfMinute->text(),
                             m_lblMinute->text()));
        return rows;
    }
    // Both settlement legs together give the IFOCO title; a single one, limit or stop, gives the
    // IFDONE title.
    const bool both = box->isLimitOn() && box->isStopOn();
    add(key("ORD_Order_method"), key(both ? "OPE_IFOCO_Confirm_IFOCO" : "OPE_IFDONE_Confirm_IFDONE"));
    add(key("ORD_Currency_pair"), pairTitle());
    add(pair->lblCrossOrder()->text(), cross ? cross->text() : QString());
    add(pair->lblLotNumberTitle()->text(), pair->tfLotNumber()->text());
    add(key("OPE_IFOCO_Confirm_IF"), QString());
    sideRow(rows.viewList, side);
    appendConditionRows(rows.viewList);
    add(key("ORD_Expiration"), dateText);
    add(QString(),
        platform::format(QStringLiteral("%@%@ %@%@"), m_tfHour->text(), key("ORD_Specify_hour"), m_tfMinute->text(),
                         key("ORD_Specify_minute")));

    // The box adds its own rows after those of the first leg and is given that leg's side.
    box->appendConfirmRows(rows, side);
    return rows;
}

// ---- Dialog memory ----------------------------------------------------------------

void TimeSpecifyOrderTypeViewCtrl::saveOrderParamSetting()
{
    view();
    const int condition = selectedExecutionCondition();
    // A null result means there is nowhere to save, and the page then writes nothing.
    OrderParamSetting *setting = settingToSave(condition, isRateCondition(condition), false);
    if (!setting)
        return;
    setting->orderExpireDate = m_timePicker->dateValue();
    setting->orderExpireHour = m_tfHour->text();
    setting->orderExpireMinute = m_tfMinute->text();
    // The member pointer tells the box which field holds its condition. loadOrderParamSetting()
    // must name the same member, or the box would read back another value; the page's own
    // condition is read from executeCondition1.
    m_settlement->saveOrderParamSetting(*setting, &OrderParamSetting::executeCondition2);
    setting->showBidAskStopLossExecCond = showBidAskStopLoss();
}

void TimeSpecifyOrderTypeViewCtrl::loadOrderParamSetting()
{
    view();
    const std::shared_ptr<OrderParamSetting> setting = orderParamSetting();
    if (!setting)
        return;
    // The rate on the side the order would trade at: bid for a sell, ask otherwise. restoreRate()
    // receives it along with the saved rate and the saved difference.
    const double reference = setting->sellBuy1 == OrderWireCode::Sell ? bidValue() : askValue();
    // The condition is selected before the rate is restored, because selecting it feeds the rate
    // view again. In the other order that update would run on top of the restored rate.
    selectRadioExecutionConditionByTag(setting->executeCondition1);
    orderpage::restoreRate(m_orderRateViewCtrl, setting->radioRateType, setting->rate1, setting->rateDiff1,
                           setting->sellBuy1, setting->executeCondition1 == kConditionLimit, reference, localDecimal(),
                           format());
    m_timePicker->setDateValue(setting->orderExpireDate);
    m_tfHour->setText(textOrEmpty(setting->orderExpireHour));
    m_tfMinute->setText(textOrEmpty(setting->orderExpireMinute));
    m_settlement->loadOrderParamSetting(*setting, &OrderParamSetting::executeCondition2);
    updateLblPipInfo();
    m_settlement->setBidAskStopLossOffered(setting->showBidAskStopLossExecCond);
    setShowBidAskStopLoss(setting->showBidAskStopLossExecCond);
    updateLayout();
}

// ---- Keyboard loop and layout ------------------------------------------------------

void TimeSpecifyOrderTypeViewCtrl::updateNextKeyView()
{
    // An unloaded page has no widgets to chain, so it is left out instead of being loaded just for
    // the keyboard order.
    if (!delegate() || !isViewLoaded())
        return;
    QList<QWidget *> views = pairKeyViews(true);
    views.append(m_block.radio);
    // The rate row is hidden for Market, so its fields join the tab order only for the other
    // conditions. The rest follows the page from top to bottom, so a change in m_sections should
    // be matched here.
    if (selectedExecutionCondition() != kConditionMarket)
        appendRateKeyViews(views, m_orderRateViewCtrl);
    views.append(m_timePicker);
    views.append(m_tfHour);
    views.append(m_tfMinute);
    m_settlement->appendKeyViews(views);
    handOnKeyViews(views);
}

void TimeSpecifyOrderTypeViewCtrl::updateLayout()
{
    stackSections(m_sections);
}
