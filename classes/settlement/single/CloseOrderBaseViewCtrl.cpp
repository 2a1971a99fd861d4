/*
 * Gives the pages that settle a single position their common access to data and their common
 * sub-views. Position, pair, rates and the order being filled are asked of the delegate at each
 * call, so the pages see its current state; without a delegate the accessors yield null, zero or
 * empty values. The figures feed the rate sub-view, computed by newRateSubView and then
 * computeRateSubView. The expiry sub-view is installed once per area, filled from or saved to
 * DateTimeData, and read again for the confirmation.
 */
#include "settlement/single/CloseOrderBaseViewCtrl.h"

#include <QLabel>
#include <QRadioButton>

#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "platform/Format.h"
#include "settlement/views/CloseExpireViewCtrl.h"
#include "settlement/views/CloseProfitLimitStopLossViewCtrl.h"
#include "settlement/common/SettlementUi.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"

CloseOrderBaseViewCtrl::CloseOrderBaseViewCtrl(const QString &nibName, QWidget *parent)
    : ViewController(nibName, parent),
      m_colorText(ColorDataBases::colorString())
{
}

CloseOrderBaseViewCtrl::~CloseOrderBaseViewCtrl() = default;

QString CloseOrderBaseViewCtrl::text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// Points at the delegate's own object, not a copy: what a page writes through firstLeg or
// secondLeg lands in the order itself. The pointer is null without a delegate, so callers check
// it.
ExitOrderDtos *CloseOrderBaseViewCtrl::exitDto() const
{
    return m_delegate ? &m_delegate->exitDto() : nullptr;
}

InputCloseOrderDto *CloseOrderBaseViewCtrl::firstLeg() const
{
    ExitOrderDtos *dto = exitDto();
    return dto ? &dto->inputOrderDtoOfFirst : nullptr;
}

InputCloseOrderDto *CloseOrderBaseViewCtrl::secondLeg() const
{
    ExitOrderDtos *dto = exitDto();
    return dto ? &dto->inputOrderDtoOfSecond : nullptr;
}

std::shared_ptr<const PositionSearchDtos> CloseOrderBaseViewCtrl::position() const
{
    return m_delegate ? m_delegate->posItem() : nullptr;
}

// The leading integer of the side text; 0 means that there is no position or no number in it.
qint64 CloseOrderBaseViewCtrl::positionSide() const
{
    const auto p = position();
    return p ? leadingInt64(p->side) : 0;
}

QString CloseOrderBaseViewCtrl::pairText() const
{
    return m_delegate ? m_delegate->symbolCodeString() : QString();
}

// 0 stands for no rate as well as for a rate text without a number, so it is not to be taken for a
// price.
double CloseOrderBaseViewCtrl::currentBid() const
{
    const auto rate = m_delegate ? m_delegate->pDto() : nullptr;
    return rate ? settlementui::textValue(rate->bidRate) : 0;
}

double CloseOrderBaseViewCtrl::currentAsk() const
{
    const auto rate = m_delegate ? m_delegate->pDto() : nullptr;
    return rate ? settlementui::textValue(rate->askRate) : 0;
}

// Prefers the delegate's current record and falls back to the position the window was opened with.
// The result is a copy, so it does not follow later changes.
std::optional<PositionSearchDtos> CloseOrderBaseViewCtrl::livePosition() const
{
    if (!m_delegate)
        return std::nullopt;
    if (std::optional<PositionSearchDtos> live = m_delegate->getCurrentPositionSearchDtos())
        return live;
    if (const auto p = position())
        return *p;
    return std::nullopt;
}

std::shared_ptr<OrderSettings> CloseOrderBaseViewCtrl::orderSettings() const
{
    return settlementui::settingsOrShared(m_delegate ? m_delegate->localOrderSettings() : nullptr);
}

std::shared_ptr<OrderSettingTableData> CloseOrderBaseViewCtrl::pairOrderSettings() const
{
    const auto p = position();
    return settlementui::pairSettings(orderSettings(), p ? p->symbolCode : std::nullopt);
}

// Read from the live position, so lots that have been settled or tied up since the window opened
// are taken into account where a current record exists.
qint64 CloseOrderBaseViewCtrl::settleableLots() const
{
    const std::optional<PositionSearchDtos> live = livePosition();
    return live ? leadingInt64(live->exitPossibleQty) : 0;
}

// Only singleClose 1 turns this off; any other value, or missing operation settings, counts as
// true.
bool CloseOrderBaseViewCtrl::isDealtBasis() const
{
    const auto operation = orderSettings() ? orderSettings()->orderOperation() : nullptr;
    return !operation || operation->singleClose != 1;
}

// The sub-view's parent is the top-level window and not this page, so it can be moved between
// pages and goes with the window. It stays hidden until it is put into an area. Settings and text
// colour are handed over before the initial values are set up from them and the position.
CloseProfitLimitStopLossViewCtrl *CloseOrderBaseViewCtrl::newRateSubView(bool withWindowSettings)
{
    auto *ctrl = new CloseProfitLimitStopLossViewCtrl(window());
    ctrl->hide();
    if (withWindowSettings && m_delegate)
        ctrl->setLocalOrderSettings(m_delegate->localOrderSettings());
    ctrl->setColorText(m_colorText);
    ctrl->initValueFromSettingWithPosItem(position(), pairText(), isDealtBasis());
    return ctrl;
}

// The first call sets the starting rates; once the sub-view reports itself inited, later calls
// only refresh it with the new bid, ask and lots.
void CloseOrderBaseViewCtrl::computeRateSubView(CloseProfitLimitStopLossViewCtrl *ctrl, qint64 lots, qint64 excType)
{
    if (!ctrl)
        return;
    if (ctrl->isInited())
        ctrl->refeshUIWithBIDValue(currentBid(), currentAsk(), lots, excType);
    else
        ctrl->initRateValueWithBid(currentBid(), currentAsk(), lots, excType);
}

// The listed fields become present but empty texts, which is not the same as absent ones. The
// second leg and the first leg's other fields keep their values.
void CloseOrderBaseViewCtrl::resetFirstDto()
{
    InputCloseOrderDto *first = firstLeg();
    if (!first)
        return;
    for (OptionalText *field :
         {&first->orderSubId, &first->orderQty, &first->orderType, &first->slippagePrice, &first->acceptSpread,
          &first->orderExpireType, &first->orderExpireDate, &first->orderExpireTime, &first->price,
          &first->triggerPrice, &first->adjPrice, &first->activatePrice})
        *field = QString();
}

// Tag 8 is an expiry by date, tag 6 one by date and time; any other choice, or an expiry view not
// loaded yet, returns the defaults. The values go into the Normal fields, whereas loadDateTimeData
// reads the Specified ones.
DateTimeData CloseOrderBaseViewCtrl::saveDateTimeData()
{
    DateTimeData saved = DateTimeData::initWithDefault();
    CloseExpireViewCtrl *expiry = m_expireCtrl;
    if (!expiry || !expiry->isViewLoaded())
        return saved;
    switch (expiry->selectedTag()) {
    case 8:
        saved.dateNormal = settlementui::dateText(expiry->datePickerGTDD()->dateValue());
        break;
    case 6:
        saved.dateNormal = settlementui::dateText(expiry->timePickerGTD()->dateValue());
        saved.hourNormal = expiry->tfTimeHour()->text();
        saved.minuteNormal = expiry->tfTimeMinute()->text();
        break;
    default:
        break;
    }
    return saved;
}

// Picks tag 6 when the input has a time and 8 otherwise, then switches the existing expiry view to
// it or has one set up.
void CloseOrderBaseViewCtrl::loadDateTimeData(const DateTimeData &input)
{
    const bool withTime = input.isHaveTime();
    const qint32 tag = withTime ? 6 : 8;
    if (m_expireCtrl)
        m_expireCtrl->setupViewWithExpireType(tag);
    else
        setupExpireCtrlWithOrderExpireType(tag);
    CloseExpireViewCtrl *expiry = m_expireCtrl;
    // Checked again because the setup call above may leave no expiry view behind.
    if (!expiry)
        return;
    // An absent or empty date text leaves the pickers as the setup made them. Otherwise both get
    // the same date, whichever tag is active.
    if (input.dateTimeSpecified && !input.dateTimeSpecified->isEmpty()) {
        const std::optional<QDateTime> date = settlementui::dateFromText(input.dateTimeSpecified);
        expiry->datePickerGTDD()->setDateValue(date);
        expiry->timePickerGTD()->setDateValue(date);
    }
    if (withTime) {
        expiry->tfTimeHour()->setText(textOrEmpty(input.hourTimeSpecified));
        expiry->tfTimeMinute()->setText(textOrEmpty(input.minuteTimeSpecified));
    }
}

void CloseOrderBaseViewCtrl::onLotShown(qint32 lot)
{
    if (m_delegate)
        m_delegate->lotToSettleShown(lot);
}

qint64 CloseOrderBaseViewCtrl::getExitPossibleQty()
{
    return settleableLots();
}

// With the setting off, the cell is made transparent and disabled, its row collapsed and the
// section cut to one row. With it on, only the height is set and nothing of the one-row layout is
// undone, so this suits a freshly loaded view.
void CloseOrderBaseViewCtrl::showBidAskStopLossCell(RadioMatrix *radio, QLabel *caption, QWidget *section,
                                                    QWidget *radioContainer, int oneRowHeight, int twoRowHeight,
                                                    int footMargin)
{
    const auto operation = OrderSettings::getOrderSettings()->orderOperation();
    if (operation && operation->bidAskStopLoss) {
        section->setFixedHeight(twoRowHeight);
        return;
    }
    // The matrix must contain a cell with tag 17, as the result is used unchecked.
    QRadioButton *bidAsk = radio->cellWithTag(17);
    radio->setCellTransparent(bidAsk, true);
    bidAsk->setEnabled(false);
    caption->hide();
    radio->setRowCollapsed(1, true);
    section->setFixedHeight(oneRowHeight);
    // Keeps the 25-high row footMargin above the section's lower edge: with a height of 60 and a
    // margin of 10 it starts at 25 and ends at 50.
    radioContainer->setGeometry(radioContainer->x(), oneRowHeight - footMargin - 25, radioContainer->width(), 25);
    radio->setGeometry(2, 0, radio->width(), 25);
}

// The date key is inserted only when the picker of the given type has a date, so readers must
// allow for its absence. The hour and minute text is always inserted, built from "0" and "0"
// unless the type is 6.
void CloseOrderBaseViewCtrl::insertExpiryConfirmData(QVariantMap &confirmData, int expireType) const
{
    CloseExpireViewCtrl *expiry = expireCtrl();
    if (expiry && expireType == 8 && expiry->datePickerGTDD()->dateValue())
        confirmData.insert(QStringLiteral("expireDateFirst"), *expiry->datePickerGTDD()->dateValue());
    else if (expiry && expireType == 6 && expiry->timePickerGTD()->dateValue())
        confirmData.insert(QStringLiteral("expireDateFirst"), *expiry->timePickerGTD()->dateValue());
    const bool withTime = expiry && expireType == 6;
    confirmData.insert(QStringLiteral("hourMinute"),
                       platform::format(text("CLO_Format_Hour_Minute"),
                                        withTime ? expiry->tfTimeHour()->text() : QStringLiteral("0"),
                                        withTime ? expiry->tfTimeMinute()->text() : QStringLiteral("0")));
}

void CloseOrderBaseViewCtrl::installExpireCtrl(QWidget *area, qint32 expireType)
{
    // Called for its effect alone; the returned view is not used.
    view();
    auto *expiry = new CloseExpireViewCtrl(area);
    // Delegate and member are set before the view is created and set up, so that calls back into
    // the page during those steps find both in place. The area is the parent and deletes the
    // controller with itself.
    expiry->setDelegate(this);
    setExpireCtrl(expiry);
    settlementui::putIntoArea(expiry->view(), area);
    expiry->setupViewWithExpireType(expireType);
}

// Clears and returns the leg in one step, so values of an earlier order type cannot linger in the
// listed fields; null without a delegate.
InputCloseOrderDto *CloseOrderBaseViewCtrl::emptiedFirstLeg()
{
    resetFirstDto();
    return firstLeg();
}
