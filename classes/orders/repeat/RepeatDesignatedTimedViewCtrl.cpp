/*
 * Turns the time-specified page into a repeating order by adding an end date, while the page's own
 * date picker serves as the start date. The layout step creates the end picker and both date
 * labels, so it has to run before awakeFromNib fills them and before the dates are checked, saved
 * or shown. Saving the legs and the dialog memory run the base version first and then add what the
 * repeat needs. The checks, the confirmation rows and the keyboard loop are built here in full, so
 * a change to the base page's versions does not reach them.
 */
#include "orders/repeat/RepeatDesignatedTimedViewCtrl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/OrderRateRules.h"
#include "core/TextHelpers.h"
#include "core/Utils.h"
#include "orders/inputs/ExpirationOrderViewCtrl.h"
#include "orders/inputs/OrderRateViewCtrl.h"
#include "orders/pages/SettlementLegsBox.h"
#include "platform/Format.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/kit/WindowHelpers.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/ContainerViewBackGround.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"

namespace {

// The form in which the end date is written to the leg: 7 March 2025 becomes 2025.03.07.
const QString kDottedDate = QStringLiteral("yyyy.MM.dd");

// For literal keys. The blank-date and blank-time keys come from virtual methods as QString and go
// to localizedString directly.
QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

} // namespace

RepeatDesignatedSpecifyViewCtrl::RepeatDesignatedSpecifyViewCtrl(QWidget *parent)
    : TimeSpecifyOrderTypeViewCtrl(parent)
{
    setObjectName(QStringLiteral("RepeatDesignatedSpecifyViewCtrl"));
}

RepeatDesignatedSpecifyViewCtrl::~RepeatDesignatedSpecifyViewCtrl() = default;

void RepeatDesignatedSpecifyViewCtrl::layOutExpirationContainerView()
{
    QWidget *container = expirationContainerView();
    // Made here and not in the constructor because the container is their parent. Until then the
    // pointers are null, which changeToolTip and updateNextKeyView allow for.
    m_lblStartDate = new QLabel(container);
    m_lblEndDate = new QLabel(container);
    m_endDatePicker = new PopupDatePicker(container);
    // Copies the start picker's width, which therefore has to be set before this runs.
    m_endDatePicker->setFixedWidth(startDatePicker()->width());
    // Constructed on the container, the grid becomes its layout at once, so the container must not
    // have one already.
    auto *grid = new QGridLayout(container);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->addWidget(m_lblStartDate, 0, 0);
    grid->addWidget(startDatePicker(), 0, 1, Qt::AlignLeft);
    grid->addWidget(m_lblEndDate, 1, 0);
    grid->addWidget(m_endDatePicker, 1, 1, Qt::AlignLeft);
    auto *time = new QHBoxLayout;
    time->setSpacing(4);
    for (QWidget *w : std::initializer_list<QWidget *>{tfHour(), lblHour(), tfMinute(), lblMinute()})
        time->addWidget(w);
    time->addStretch(1);
    // The label that stands before the date on the base page heads the time-of-day row here.
    grid->addWidget(lblCalendar(), 2, 0);
    grid->addLayout(time, 2, 1);
    grid->setColumnStretch(1, 1);
}

void RepeatDesignatedSpecifyViewCtrl::awakeFromNib()
{
    // The base sets up its own controls first; the lines below then override some of its choices.
    TimeSpecifyOrderTypeViewCtrl::awakeFromNib();
    const OptionalColor colour = ColorDataBases::colorString();
    lblOrderTypeTitle1()->hide();
    conditionBlock().radio->selectCellWithTag(kConditionMarket);
    // The dates: the same span as the start date's, from the server's date
    // for 100 days.
    m_lblStartDate->setText(text("ORD_Start_Date"));
    m_lblEndDate->setText(text("ORD_End_Date"));
    for (QLabel *label : {m_lblStartDate, m_lblEndDate})
        setTextColour(label, colour);
    // The server's date may be missing. The minimum is then passed on empty, and neither today nor
    // the maximum is set.
    const std::optional<QDateTime> server = ExpirationOrderViewCtrl::serverDate();
    m_endDatePicker->setMinimumDate(server);
    if (server) {
        m_endDatePicker->setToday(*server);
        // 8640000 seconds are 100 days of 86400, so a server date of 1 March allows an end date up
        // to 9 June.
        m_endDatePicker->setMaximumDate(server->addSecs(8640000));
    }
    // Saturdays and Sundays stay selectable as an end date.
    m_endDatePicker->setSundayAndSaturdayAreDisableDays(false);
    settlementBox()->setShownWithoutSwitch(true);
    changeToolTip();
    // Comes last, once the title is hidden and the settlement box is shown, since both change
    // which sections need room.
    updateLayout();
}

void RepeatDesignatedSpecifyViewCtrl::changeToolTip()
{
    TimeSpecifyOrderTypeViewCtrl::changeToolTip();
    // The test lets this run before the layout step has made the picker. An empty text removes a
    // tooltip set earlier.
    if (m_endDatePicker)
        m_endDatePicker->setToolTip(TooltipSetting::isShowTooltip() ? text("ORDER_timeSpecifiedTip") : QString());
}

// ---- The legs ----------------------------------------------------------------------

int RepeatDesignatedSpecifyViewCtrl::conditionOfLeg(const InputMultiOrderDto &first)
{
    // Saving writes type 10 for every condition, so a 10 read back does not settle it and the
    // rates decide. A leg with type 10, price 0 and trigger price 149.50 passes the first two
    // tests and comes out as a stop (12).
    const int type = leadingInt(first.orderType);
    if (type == kConditionLimit || type == kConditionStop)
        return type;
    // Price is tested before trigger price, so a leg carrying both counts as a limit.
    if (OrderRateRules::rateValue(first.price) > 0)
        return kConditionLimit;
    if (OrderRateRules::rateValue(first.triggerPrice) > 0)
        return kConditionStop;
    return kConditionMarket;
}

void RepeatDesignatedSpecifyViewCtrl::saveInputMultiOrderDto()
{
    // The base fills the legs first, so the values set below are the ones that stay.
    TimeSpecifyOrderTypeViewCtrl::saveInputMultiOrderDto();
    if (!delegate())
        return;
    // A reference into the delegate's own record: the assignments take effect there without a call
    // to store them.
    InputMultiOrderDto &first = delegate()->inputOrderDtoFirst();
    // The chosen condition is no longer in the type after this. It survives through the rate in
    // the price or trigger price, from which conditionOfLeg recovers it.
    first.orderType = longText(kConditionMarket);
    first.repeatInterval = QStringLiteral("1");
    first.repeatEndDate = dateTextEnUS(m_endDatePicker->dateValue(), kDottedDate);
}

bool RepeatDesignatedSpecifyViewCtrl::isValidateInputMultiOrderDto()
{
    // Makes sure the view is loaded, as the checks read its controls directly.
    view();
    // Each refusal reports its message and ends the checks, so the customer sees one message at a
    // time and the order of the tests decides which.
    const auto reject = [this](const QString &message) {
        fail(message);
        return false;
    };
    if (const OptionalText error =
            orderpage::sizeError(pairTitle(), currencyPairAndLotNumberViewCtrl()->tfLotNumber()->text()))
        return reject(*error);
    if (const OptionalText error = conditionRateError())
        return reject(*error);
    // Both values are empty while no date is chosen, so the two tests that follow must stay ahead
    // of the comparison that dereferences them. Equal days are refused: 10 March to 10 March
    // fails, 10 March to 11 March passes.
    const std::optional<QDateTime> start = startDatePicker()->dateValue();
    const std::optional<QDateTime> end = m_endDatePicker->dateValue();
    if (!start)
        return reject(localizedString(blankStartDateKey()));
    if (!end)
        return reject(text("ERR_BLANK_DATE_TIME_INPUT"));
    // Spaces alone count as empty.
    if (tfHour()->text().trimmed().isEmpty() || tfMinute()->text().trimmed().isEmpty())
        return reject(localizedString(blankTimeKey()));
    // Days as days: the time of day a picker keeps plays no part.
    if (!(start->date() < end->date()))
        return reject(text("ERR_STARTDATE_GREATER_THAN_ENDDATE"));
    if (const OptionalText error = settlementBox()->error())
        return reject(*error);
    return true;
}

// ---- Confirmation ------------------------------------------------------------------

OrderConfirmDlgRows RepeatDesignatedSpecifyViewCtrl::returnOrderConfirmDlg()
{
    view();
    OrderConfirmDlgRows rows;
    const CurrencyPairAndLotNumberViewCtrl *pair = currencyPairAndLotNumberViewCtrl();
    const SettlementLegsBox *box = settlementBox();
    const auto add = [&rows](const QString &label, const QString &value) {
        rows.viewList.append(OrderConfirmItem::withValue(label, value));
    };
    const int side = pair->radioSellBuy()->selectedTag();
    // Null when no cell is selected; the row then shows an empty value.
    const QRadioButton *cross = pair->radioCrossOrder()->selectedCell();
    // The side row and the cross and size rows are kept as two pieces because a single and a
    // composite order show them in opposite order.
    const auto sideRow = [&] {
        rows.viewList.append(OrderConfirmItem::withImage(text("ORD_Sell_buy"), confirmationSideBadgeImage(side)));
    };
    const auto crossAndSize = [&] {
        add(pair->lblCrossOrder()->text(), cross ? cross->text() : QString());
        add(pair->lblLotNumberTitle()->text(), pair->tfLotNumber()->text());
    };
    const bool composite = box->isComposite();
    // No settlement leg gives the time-specified caption, one leg the IFDONE caption, and both
    // legs the IFOCO caption.
    const QString method = !composite         ? text("OPE_TIME_Confirm")
        : box->isLimitOn() && box->isStopOn() ? text("OPE_IFOCO_Confirm_IFOCO")
                                              : text("OPE_IFDONE_Confirm_IFDONE");
    add(text("ORD_Order_method"), method);
    add(text("ORD_Currency_pair"), pairTitle());
    if (composite) {
        crossAndSize();
        // A heading with no value: the side and condition rows after it describe the first leg.
        add(text("OPE_IFOCO_Confirm_IF"), QString());
        sideRow();
    } else {
        sideRow();
        crossAndSize();
    }
    appendConditionRows(rows.viewList);
    // Hour 9 and minute 30 read as 9 with the hour word, a space, then 30 with the minute word.
    add(lblCalendar()->text(),
        platform::format(QStringLiteral("%@%@ %@%@"), tfHour()->text(), text("ORD_Specify_hour"), tfMinute()->text(),
                         text("ORD_Specify_minute")));
    add(m_lblStartDate->text(), orderpage::confirmDateText(startDatePicker()->dateValue()));
    add(m_lblEndDate->text(), orderpage::confirmDateText(m_endDatePicker->dateValue()));
    box->appendConfirmRows(rows, side);
    return rows;
}

// ---- Dialog memory -----------------------------------------------------------------

void RepeatDesignatedSpecifyViewCtrl::saveOrderParamSetting()
{
    TimeSpecifyOrderTypeViewCtrl::saveOrderParamSetting();
    // The end date is kept as a date value here, not as the dotted text the leg carries. Without a
    // setting object nothing is stored.
    if (const std::shared_ptr<OrderParamSetting> &setting = orderParamSetting())
        setting->repeatEndDate = m_endDatePicker->dateValue();
}

void RepeatDesignatedSpecifyViewCtrl::loadOrderParamSetting()
{
    TimeSpecifyOrderTypeViewCtrl::loadOrderParamSetting();
    if (const std::shared_ptr<OrderParamSetting> &setting = orderParamSetting())
        m_endDatePicker->setDateValue(setting->repeatEndDate);
}

// ---- Keyboard loop -----------------------------------------------------------------

void RepeatDesignatedSpecifyViewCtrl::updateNextKeyView()
{
    // Reports from the sub-views can lead here while the page is still being built, so a call that
    // comes too early does nothing.
    if (!delegate() || !isViewLoaded() || !m_endDatePicker)
        return;
    QList<QWidget *> views;
    if (const CurrencyPairAndLotNumberViewCtrl *pair = currencyPairAndLotNumberViewCtrl()) {
        views.append(pair->popupCurrencyPair());
        views.append(pair->radioSellBuy());
        views.append(pair->radioCrossOrder());
        views.append(pair->tfLotNumber());
    }
    views.append(conditionBlock().radio);
    // The rate inputs join the loop for a limit or a stop; a market order skips them.
    if (selectedExecutionCondition() != kConditionMarket && orderRateViewCtrl()) {
        const RateInputRows &rate = orderRateViewCtrl()->rows();
        views.append(rate.radioRate);
        // Whichever field the rate radio selects joins the loop, so the list has to be rebuilt
        // when that choice changes, as selectRadioRateWithObject does. The casts give both
        // branches one pointer type.
        views.append(rate.radioRate->selectedTag() == OrderRateViewCtrl::kRadioRate
                         ? static_cast<QWidget *>(rate.tfRate)
                         : static_cast<QWidget *>(rate.tfRateSpace));
    }
    views.append(startDatePicker());
    views.append(m_endDatePicker);
    views.append(tfHour());
    views.append(tfMinute());
    settlementBox()->appendKeyViews(views);
    // Drops controls that do not exist, so the delegate gets a list without gaps.
    views.removeAll(nullptr);
    delegate()->updateNextKeyViewListAtViewCtrl(this, views);
}
