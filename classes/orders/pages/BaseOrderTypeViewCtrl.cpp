/*
 * Gives the order pages their common base: defaults for the template operations, and the helpers a
 * page calls to build its sub-views, save its settings and report errors. The order legs, the
 * selected pair, the expiry record and the settlement record live with the delegate, so the code
 * here edits them in place through it and does nothing, or returns an empty answer, while no
 * delegate is set. Control also runs the other way: the sub-views ask their questions here and the
 * page passes them on. The order-rate sub-view is the one part that moves between pages, so its
 * owner changes along the way.
 */
#include "orders/pages/BaseOrderTypeViewCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>

#include "core/OrderRateRules.h"
#include "core/Utils.h"
#include "core/settings/OrderSettings.h"
#include "orders/inputs/ActivatePriceOpenOrderVC.h"
#include "orders/pages/OrderPageParts.h"
#include "orders/inputs/OrderRateViewCtrl.h"
#include "orders/inputs/RateTrailOpenOrderVC.h"
#include "orders/pages/SettlementLegsBox.h"
#include "platform/Format.h"
#include "platform/NotificationCenter.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/widgets/RadioMatrix.h"

namespace {

// Year, two-digit month and two-digit day with dots, so 5 March 2024 is kept as 2024.03.05.
const QString kDottedDate = QStringLiteral("yyyy.MM.dd");

// The fields every leg clears; acceptSpread is cleared in the first leg only.
void eraseLeg(InputMultiOrderDto &leg, bool withAcceptSpread)
{
    const QString empty = QStringLiteral("");
    leg.symbolCode = empty;
    leg.orderQty = empty;
    leg.orderType = empty;
    leg.slippagePrice = empty;
    if (withAcceptSpread)
        leg.acceptSpread = empty;
    leg.side = empty;
    leg.openClose = empty;
    leg.orderExpireType = empty;
    leg.orderExpireDate = empty;
    leg.orderExpireTime = empty;
    leg.price = empty;
    leg.triggerPrice = empty;
    leg.adjPrice = empty;
    leg.activatePrice = empty;
    leg.straddle = empty;
    leg.orderSubId = empty;
    leg.pipSpread = empty;
}

} // namespace

BaseOrderTypeViewCtrl::BaseOrderTypeViewCtrl(const QString &nibName, QWidget *parent)
    : ViewController(nibName, parent)
{
    m_orderType = -1;
    if (m_currencyPairAndLotNumberViewCtrl)
        m_currencyPairAndLotNumberViewCtrl->setDelegate(this);
}

BaseOrderTypeViewCtrl::~BaseOrderTypeViewCtrl()
{
    // The sub-views outlive nothing of the page, but the order-rate sub-view
    // may travel to another page: it must not call this one any more.
    if (m_orderRateViewCtrl)
        m_orderRateViewCtrl->setDelegate(nullptr);
    // Child widgets are destroyed by the base class after this body has run, so a call back from
    // this sub-view at that point would reach a page that is already partly gone.
    if (m_currencyPairAndLotNumberViewCtrl)
        m_currencyPairAndLotNumberViewCtrl->setDelegate(nullptr);
}

// ---- Template operations (defaults) -----------------------------------------------

void BaseOrderTypeViewCtrl::setBidValue(double bid, double ask)
{
    // A NaN never equals anything, so it always counts as a change.
    if (!(bid == m_bidValue))
        m_bidValue = bid;
    if (!(ask == m_askValue))
        m_askValue = ask;
}

void BaseOrderTypeViewCtrl::saveInputMultiOrderDto() {}
void BaseOrderTypeViewCtrl::loadInputMultiOrderDto() {}

bool BaseOrderTypeViewCtrl::isValidateInputMultiOrderDto()
{
    // Refuses by default, so a page that brings no check of its own does not pass as valid.
    return false;
}

OrderConfirmDlgRows BaseOrderTypeViewCtrl::returnOrderConfirmDlg()
{
    return {};
}

void BaseOrderTypeViewCtrl::saveOrderParamSetting() {}
void BaseOrderTypeViewCtrl::loadOrderParamSetting() {}
void BaseOrderTypeViewCtrl::updateNextKeyView() {}
void BaseOrderTypeViewCtrl::disableComponents() {}
void BaseOrderTypeViewCtrl::checkValidActivatePriceView() {}
void BaseOrderTypeViewCtrl::refreshStreaming(bool, bool, const QString &, bool) {}
void BaseOrderTypeViewCtrl::updateDataOrderRateViewCtrlWithIsSelectionCPair(bool, bool) {}
void BaseOrderTypeViewCtrl::doSelectionExecutionCondition(RadioMatrix *) {}

bool BaseOrderTypeViewCtrl::isAvaiableCurrentOrderRateCtrl()
{
    return false;
}

bool BaseOrderTypeViewCtrl::isNeedLoadActivePriceVCSetting()
{
    return false;
}

bool BaseOrderTypeViewCtrl::isHiddenLblInfoOnTop()
{
    return true;
}

void BaseOrderTypeViewCtrl::saveLSTCompositData()
{
    SettlementLegsBox *legs = settlementBox();
    if (!m_delegate || !legs)
        return;
    // The record is made on the first save. Loading never makes one, so a page opened before any
    // save keeps its own values instead of having defaults written over them.
    if (!m_delegate->lstCompositData())
        m_delegate->setLstCompositData(OrderParamSetting::initWithDefaultValue());
    legs->saveLSTCompositData(*m_delegate->lstCompositData());
}

void BaseOrderTypeViewCtrl::loadLSTCompositData()
{
    SettlementLegsBox *legs = settlementBox();
    if (!m_delegate || !legs || !m_delegate->lstCompositData())
        return;
    legs->loadLSTCompositData(*m_delegate->lstCompositData());
}

// ---- Operations every page uses ------------------------------------------------

void BaseOrderTypeViewCtrl::eraseInputOrderDtoFirst()
{
    // The delegate hands out its own leg by reference, so the erase takes effect there at once and
    // nothing has to be written back.
    if (m_delegate)
        eraseLeg(m_delegate->inputOrderDtoFirst(), true);
}

void BaseOrderTypeViewCtrl::eraseInputOrderDtoSecond()
{
    if (m_delegate)
        eraseLeg(m_delegate->inputOrderDtoSecond(), false);
}

void BaseOrderTypeViewCtrl::eraseInputOrderDtoThird()
{
    if (m_delegate)
        eraseLeg(m_delegate->inputOrderDtoThird(), false);
}

// Gives the order-rate sub-view away to the caller. The page forgets its pointer first, so its
// destructor no longer touches the object, and a later buildOrderRateContainerView on this page
// has to obtain or make another one. Returns null when there is none to give.
std::unique_ptr<OrderRateViewCtrl> BaseOrderTypeViewCtrl::saveCurrentOrderRateViewCtrl()
{
    if (!m_orderRateViewCtrl)
        return nullptr;
    std::unique_ptr<OrderRateViewCtrl> given(m_orderRateViewCtrl);
    m_orderRateViewCtrl = nullptr;
    // The Qt parent owned the object until now. If it stayed the parent, it would delete the
    // sub-view together with the page while the unique_ptr still holds it.
    given->setParent(nullptr);
    given->setDelegate(nullptr);
    return given;
}

OptionalText BaseOrderTypeViewCtrl::saveCurrentExpireType()
{
    // The radio is read only once the sub-view has loaded its view; before that there is no choice
    // to save.
    if (!m_expirationOrderViewCtrl || !m_expirationOrderViewCtrl->isViewLoaded())
        return std::nullopt;
    const int tag = m_expirationOrderViewCtrl->radioExpiration()->selectedTag();
    switch (tag) {
    case ExpirationOrderViewCtrl::kExpireDay:
    case ExpirationOrderViewCtrl::kExpireGoodTillCancelled:
    case ExpirationOrderViewCtrl::kExpireDateTime:
    case ExpirationOrderViewCtrl::kExpireDate:
        return platform::format(QStringLiteral("%ld"), tag);
    // No selection, or a tag outside the four expiry kinds, is reported as absent, so an unknown
    // number is not stored as an expiry type.
    default:
        return std::nullopt;
    }
}

void BaseOrderTypeViewCtrl::saveDateTimeData()
{
    if (!m_delegate)
        return;
    std::optional<DateTimeData> &record = m_delegate->dateTimeData();
    // The record is made before the expiry view is checked, so the delegate holds one after this
    // call even when there is nothing to read yet.
    if (!record)
        record = DateTimeData::initWithDefault();
    if (!m_expirationOrderViewCtrl || !m_expirationOrderViewCtrl->isViewLoaded())
        return;
    const ExpirationOrderViewCtrl *expiry = m_expirationOrderViewCtrl;
    switch (expiry->radioExpiration()->selectedTag()) {
    // Only the date is replaced here; the hour and minute saved earlier stay in the record and are
    // there again if the user goes back to an expiry with a time.
    case ExpirationOrderViewCtrl::kExpireDate:
        record->dateNormal = dateTextEnUS(expiry->datePicker()->dateValue(), kDottedDate);
        break;
    case ExpirationOrderViewCtrl::kExpireDateTime:
        // The expiry with a time has its own date control, so the date comes from timePicker and
        // not from datePicker.
        record->dateNormal = dateTextEnUS(expiry->timePicker()->dateValue(), kDottedDate);
        record->hourNormal = expiry->tfTimeHour()->text();
        record->minuteNormal = expiry->tfTimeMinute()->text();
        break;
    // The other expiry kinds carry no date, and the record keeps what it held.
    default:
        break;
    }
}

// True only when the activation view is visible and loaded, its box is ticked and the execution
// condition is limit or stop. A box left ticked does not count once another condition is chosen.
bool BaseOrderTypeViewCtrl::isEnablingActivatePriceView() const
{
    if (!m_delegate || !m_delegate->isActivatePriceVisible() || !m_radioExecutionCondition)
        return false;
    const ActivatePriceOpenOrderVC *activation = m_delegate->getCurrentActivatePriceOpenOrderVC();
    if (!activation || !activation->isViewLoaded() || !activation->cbEnableActivateRate()->isChecked())
        return false;
    const int condition = m_radioExecutionCondition->selectedTag();
    return condition == OrderWireCode::TypeLimit || condition == OrderWireCode::TypeStop;
}

void BaseOrderTypeViewCtrl::updateLblPipInfo()
{
    if (!m_delegate)
        return;
    const SettlementLegsBox *legs = settlementBox();
    // A page without a settlement box still reports, with an empty text, so the delegate hears of
    // the change either way.
    m_delegate->updateLblPipInfo(legs ? legs->pipInfo(format()) : QString());
}

// ---- Sub-views' questions ---------------------------------------------------------

OptionalText BaseOrderTypeViewCtrl::getCurrencyPairIsSelected()
{
    return m_delegate ? m_delegate->currencyPairIsSelected() : std::nullopt;
}

void BaseOrderTypeViewCtrl::setCurrencyPairIsSelected(const OptionalText &pairText)
{
    // An absent text is ignored, so the selection cannot be cleared this way; an empty but present
    // text is passed on.
    if (pairText && m_delegate)
        m_delegate->setCurrencyPairIsSelected(*pairText);
}

InputMultiOrderDto *BaseOrderTypeViewCtrl::getDtoFirst()
{
    // Points into the delegate's own leg: changes through it are seen by the delegate, and it must
    // not be kept longer than the delegate lives.
    return m_delegate ? &m_delegate->inputOrderDtoFirst() : nullptr;
}

std::shared_ptr<OpenOrderParam> BaseOrderTypeViewCtrl::getOpenOrderParam()
{
    return m_delegate ? m_delegate->getOpenOrderParam() : nullptr;
}

void BaseOrderTypeViewCtrl::makeFirstResponderWithObject(QWidget *object)
{
    if (m_delegate)
        m_delegate->makeFirstResponderWithObject(object);
}

void BaseOrderTypeViewCtrl::loadHourAndMinute()
{
    if (m_delegate)
        m_delegate->loadHourAndMinute();
}

void BaseOrderTypeViewCtrl::resizeLayoutExpirationOrderViewCtrl(ExpirationOrderViewCtrl *) {}
void BaseOrderTypeViewCtrl::viewBoundsDidChanged_ExpirationOrderViewCtrlDelegate(const QRect &) {}
void BaseOrderTypeViewCtrl::selectCurrencyPairWithObject(QComboBox *, bool) {}
void BaseOrderTypeViewCtrl::selectSellBuyWithObject(RadioMatrix *) {}
void BaseOrderTypeViewCtrl::selectCrossOrderWithObject(RadioMatrix *) {}
void BaseOrderTypeViewCtrl::changeLotNumberAt(QLineEdit *, qint32) {}

// Finds the order-rate sub-view in a fixed order: one handed over by the delegate, else the one
// the page already has, else a new one. Whichever it is then goes into the page's container.
void BaseOrderTypeViewCtrl::buildOrderRateContainerView(OrderRateViewCtrlDelegate *rateDelegate)
{
    if (delegate() && delegate()->isAvaiableCurrentOrderRateCtrl()) {
        if (std::unique_ptr<OrderRateViewCtrl> handed = delegate()->getCurrentOrderRateCtrl()) {
            // The deletion waits for the event loop, so a handler of the old sub-view that is
            // still running can finish first.
            if (m_orderRateViewCtrl)
                m_orderRateViewCtrl->deleteLater();
            // From here the unique_ptr no longer owns the sub-view; the page holds it by plain
            // pointer again, as before saveCurrentOrderRateViewCtrl.
            m_orderRateViewCtrl = handed.release();
            m_orderRateViewCtrl->setDelegate(rateDelegate);
        }
    }
    if (!m_orderRateViewCtrl) {
        m_orderRateViewCtrl = new OrderRateViewCtrl(m_orderRateContainerView);
        m_orderRateViewCtrl->setDelegate(rateDelegate);
    }
    orderpage::moveInto(m_orderRateContainerView, m_orderRateViewCtrl->view());
}

// ---- Set-up steps the pages share ------------------------------------------------

void BaseOrderTypeViewCtrl::buildCurrencyPairView(QWidget *container)
{
    // The stored setting is read only before the first load, so building the view again does not
    // undo a later change. Missing order settings count as off.
    if (!didFirstOrderTypeVCLoad()) {
        const auto operation = OrderSettings::getOrderSettings()->orderOperation();
        setShowBidAskStopLoss(operation && operation->bidAskStopLoss);
    }
    // Built once; a second call leaves the existing sub-view where it is. The container must
    // already have a layout, because the view is added to it.
    if (!m_currencyPairAndLotNumberViewCtrl) {
        m_currencyPairAndLotNumberViewCtrl = new CurrencyPairAndLotNumberViewCtrl(container);
        m_currencyPairAndLotNumberViewCtrl->setDelegate(this);
        container->layout()->addWidget(m_currencyPairAndLotNumberViewCtrl->view());
    }
}

// Call it once for each box: a second call would connect the lambdas again and show each warning
// twice. The delegate is looked up when a signal arrives, so it may be set after this call, and
// the connections end with the page.
void BaseOrderTypeViewCtrl::connectSettlementBox(SettlementLegsBox *box)
{
    connect(box, &SettlementLegsBox::layoutChanged, this, [this] { updateLayout(); });
    connect(box, &SettlementLegsBox::pipInfoChanged, this, [this] { updateLblPipInfo(); });
    connect(box, &SettlementLegsBox::focusRequested, this, [this](QWidget *w) {
        if (delegate())
            delegate()->makeFirstResponderWithObject(w);
    });
    connect(box, &SettlementLegsBox::warning, this, [this](const QString &title, const QString &message) {
        // The alert is handed over with its ownership; the page itself does not show it.
        if (delegate())
            delegate()->validateAtViewCtrl(this, std::make_unique<AlertDlgCtrl>(title, message));
    });
}

void BaseOrderTypeViewCtrl::followTooltipSetting(std::function<void()> changeToolTip)
{
    // The observer keeps its own copy of the function, which runs again at each change of the
    // setting, so whatever it captures must stay valid as long as the page observes.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TooltipSetting::kChangeTooltipNotification,
        [changeToolTip](const platform::Notification &) { changeToolTip(); });
    // The notification reports only later changes, so the present setting is applied by this
    // direct call. The function must not be empty, or the call throws.
    changeToolTip();
}

void BaseOrderTypeViewCtrl::storeStreamedRate(bool isBid, const QString &rateText)
{
    const double value = OrderRateRules::rateValue(rateText);
    if (isBid)
        setBidValue(value);
    else
        setAskValue(value);
}

// Takes the rates, digits and format of the pair in one step, so that updateLblPipInfo, which uses
// the format, does not work with that of the previous pair.
orderpage::PairRates BaseOrderTypeViewCtrl::takePairRates(const QString &pairText)
{
    const orderpage::PairRates rates = orderpage::pairRatesOf(pairText);
    setBidValue(rates.bid);
    setAskValue(rates.ask);
    setLocalDecimal(rates.digits);
    setFormat(rates.format);
    return rates;
}

void BaseOrderTypeViewCtrl::fail(const QString &message)
{
    if (delegate())
        delegate()->validateAtViewCtrl(this, orderpage::errorAlert(message));
}

// Always returns false, so a validation can report and leave in one statement. Without a delegate
// no message appears, but the input is still refused.
bool BaseOrderTypeViewCtrl::rejectInput(const QString &message)
{
    fail(message);
    return false;
}

// Fills the part of the page's setting record that the pages have in common and returns it for the
// rest; the pointer is not the caller's to delete, and it is null when there is no record.
OrderParamSetting *BaseOrderTypeViewCtrl::settingToSave(int condition, bool withRate, bool withTrail)
{
    OrderParamSetting *setting = orderParamSetting().get();
    if (!setting)
        return nullptr;
    setting->orderMethod = orderType();
    setting->executeCondition1 = condition;
    // The rate goes before the trail: with both flags true and a rate sub-view present, only the
    // rate is saved and rateTrail keeps its old value. The trail is reached with withRate false or
    // with no rate sub-view.
    if (withRate && m_orderRateViewCtrl) {
        orderpage::saveRate(*m_orderRateViewCtrl, setting->radioRateType, setting->rate1, setting->rateDiff1);
    } else if (withTrail && delegate()) {
        if (const RateTrailOpenOrderVC *trail = delegate()->getCurrentRateTrailOpenOrderVC())
            setting->rateTrail = trail->rateTrailStr();
    }
    return setting;
}

QList<QWidget *> BaseOrderTypeViewCtrl::pairKeyViews(bool withSide) const
{
    // The order of the appends is the order in which the keyboard focus moves.
    QList<QWidget *> views;
    if (const CurrencyPairAndLotNumberViewCtrl *pair = m_currencyPairAndLotNumberViewCtrl) {
        views.append(pair->popupCurrencyPair());
        if (withSide)
            views.append(pair->radioSellBuy());
        views.append(pair->radioCrossOrder());
        views.append(pair->tfLotNumber());
    }
    return views;
}

void BaseOrderTypeViewCtrl::appendRateKeyViews(QList<QWidget *> &views, OrderRateViewCtrl *view)
{
    if (!view)
        return;
    views.append(view->rows().radioRate);
    // Only the field belonging to the selected rate type joins the chain, so the list has to be
    // built again when that selection changes. The casts give both branches the same pointer type.
    views.append(view->rows().radioRate->selectedTag() == OrderRateViewCtrl::kRadioRate
                     ? static_cast<QWidget *>(view->rows().tfRate)
                     : static_cast<QWidget *>(view->rows().tfRateSpace));
}

void BaseOrderTypeViewCtrl::handOnKeyViews(QList<QWidget *> views)
{
    // Fields a page does not have may be passed as null and are dropped here. If nothing is left,
    // the delegate is not called and keeps the chain it has.
    views.removeAll(nullptr);
    if (!views.isEmpty() && delegate())
        delegate()->updateNextKeyViewListAtViewCtrl(this, views);
}

void BaseOrderTypeViewCtrl::stackSections(const QList<QWidget *> &sections)
{
    if (!isViewLoaded())
        return;
    // The height is fixed before the delegate is called, so that the surrounding layout is worked
    // out from the new size and not the old one.
    setFixedHeight(orderpage::stackedHeight(this, sections));
    updateNextKeyView();
    if (delegate())
        delegate()->resizeLayoutAtViewCtrl(this);
}
