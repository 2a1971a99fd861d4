// The order window's pages: choosing, creating and swapping the page of an
// order type, what carries from one page to the next, and the window's side
// of the page protocol.
#include "orders/window/OrderPageHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include "WebService/MarketConditionLookup.h"
#include "core/LocalizedText.h"
#include "core/settings/OrderSettings.h"
#include "orders/inputs/ActivatePriceOpenOrderVC.h"
#include "orders/inputs/CurrencyPairAndLotNumberViewCtrl.h"
#include "orders/inputs/ExpirationOrderViewCtrl.h"
#include "WebService/dto/OrderLegs.h"
#include "orders/inputs/OrderRateView2Ctrl.h"
#include "orders/inputs/OrderRateViewCtrl.h"
#include "orders/window/OrderSubmission.h"
#include "orders/pages/OrderTypePages.h"
#include "orders/window/OrderTypeTabStrip.h"
#include "orders/window/OrderWinCtrl.h"
#include "orders/common/OrderWindowColors.h"
#include "orders/inputs/RateTrailOpenOrderVC.h"
#include "orders/pages/StreamingOrderTypeViewCtrl.h"
#include "platform/Format.h"
#include "push/cache/CommonUtils.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/CustomClickButton.h"
#include "ui/widgets/CustomContainerView.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/CustomOrderTypeView.h"
#include "ui/widgets/RadioMatrix.h"

namespace {

// These two page types neither take back the remembered execution condition and expiry type nor
// hand over an expiry type of their own, so both values survive a detour through them until
// another page type is chosen.
bool isTimeOrStreaming(int tag)
{
    return tag == OrderTypePages::kTimeSpecify || tag == OrderTypePages::kStreaming;
}

// One factory serves every host in the process. The local static is built on first use, so setting
// it does not depend on the order in which other statics are built.
OrderPageHost::PageFactory &pageFactory()
{
    static OrderPageHost::PageFactory factory;
    return factory;
}

// A sub-view the window makes once and lends to the pages; its view is
// loaded before it is handed out.
template <class T>
T *lent(QPointer<T> &slot, QWidget *owner)
{
    // The slot is a QPointer and turns null when its widget is deleted, for instance along with a
    // parent it was moved to. The next request then builds a new sub-view instead of returning a
    // dangling pointer.
    if (!slot) {
        slot = new T(owner);
        slot->view();
        slot->hide();
    }
    return slot.data();
}

} // namespace

// The legs start from emptyLeg(), so a page that reads them before buildDataBlock runs finds the
// same blank state that an opening starts from.
OrderPageHost::OrderPageHost(OrderWinCtrl &window)
    : m_window(window)
{
    m_inputOrderDtoFirst = orderlegs::emptyLeg();
    m_inputOrderDtoSecond = orderlegs::emptyLeg();
    m_inputOrderDtoThird = orderlegs::emptyLeg();
}

OrderPageHost::~OrderPageHost()
{
    // The pages and the held sub-view go before the window's controls they sit in.
    m_currentOrderTypeViewCtrl = nullptr;
    // This sub-view has both a Qt parent and this unique_ptr as owner. Deleting it here takes it
    // out of the parent's child list, so the parent cannot delete it a second time; the same holds
    // for the pages below.
    m_currentOrderRateViewCtrl.reset();
    for (auto &page : m_pages)
        page.reset();
}

// The setting outlasts any one host. Passing an empty function brings the built pages back.
void OrderPageHost::setPageFactoryForTesting(PageFactory factory)
{
    pageFactory() = std::move(factory);
}

std::unique_ptr<BaseOrderTypeViewCtrl> OrderPageHost::makePage(int tag)
{
    // The factory may decline a single type by returning null, and the built page is then used for
    // that type.
    if (pageFactory())
        if (auto page = pageFactory()(tag))
            return page;
    return OrderTypePages::makeOrderTypeViewCtrl(tag);
}

bool OrderPageHost::hasPage(int tag) const
{
    // Asking the factory means having it make a page, which is dropped at once. A factory is
    // therefore called more often than pages are put on show and must not count on one call for
    // each page.
    if (pageFactory() && pageFactory()(tag))
        return true;
    return OrderTypePages::hasOrderTypeViewCtrl(tag);
}

int OrderPageHost::fallbackPage() const
{
    // An override has to name a type that hasPage accepts and that has a tab, because
    // selectOrderTypeByTag does not check the answer again.
    return OrderTypePages::kNormal;
}

BaseOrderTypeViewCtrl *OrderPageHost::orderTypeViewCtrlWithTag(int tag) const
{
    return tag >= 0 && tag < 6 ? m_pages[tag].get() : nullptr;
}

void OrderPageHost::windowWillClose()
{
    // Pages are made on first selection, so the slots of tabs that were not chosen are still null
    // here.
    for (auto &page : m_pages)
        if (page && page->currencyPairAndLotNumberViewCtrl())
            page->currencyPairAndLotNumberViewCtrl()->setDelegate(nullptr);
}

// ---------------------------------------------------------------- opening

void OrderPageHost::buildDataBlock(const OpenOrderParam &p, const QString &priceText)
{
    // All three legs are cleared, so an earlier opening leaves nothing behind in the second and
    // third, which are not filled below.
    m_inputOrderDtoFirst = orderlegs::emptyLeg();
    m_inputOrderDtoSecond = orderlegs::emptyLeg();
    m_inputOrderDtoThird = orderlegs::emptyLeg();
    const std::shared_ptr<OrderSettings> settings = m_window.localOrderSettings();
    InputMultiOrderDto &first = m_inputOrderDtoFirst;
    first.orderType = platform::format(QStringLiteral("%ld"), qint64(p.orderCondition));
    // A pair the lookup does not know gives an empty symbol code. The code has to be set before
    // the lot size below, which is looked up by it.
    first.symbolCode =
        marketConditionLookup()->searchSymbolCodeFromText(textOrEmpty(p.currencyPair)).value_or(QString());
    // A missing or unreadable size counts as 0 and its text is kept as given. A negative one, such
    // as "-1", is not copied; the size then comes from the settings row of the pair further down.
    const qint64 lot = p.orderLotNumber ? p.orderLotNumber->toLongLong() : 0;
    if (lot >= 0)
        first.orderQty = textOrEmpty(p.orderLotNumber);
    first.side = p.orderBuySell == 2 ? QStringLiteral("2") : QStringLiteral("1");

    // The condition picks the page just for type 0. Type 0 with condition 11 opens the
    // time-specified page and with 100 the streaming page, while type 1 with condition 11 stays on
    // the OCO page.
    int page = p.orderType;
    if (page == 0) {
        if (p.orderCondition == 10 || p.orderCondition == 11 || p.orderCondition == 12)
            page = OrderTypePages::kTimeSpecify;
        else if (p.orderCondition == 100)
            page = OrderTypePages::kStreaming;
    }
    if (lot < 0 && settings) {
        if (auto row = settings->getSettingsWithCurrencyCode(first.symbolCode))
            first.orderQty = platform::format(QStringLiteral("%ld"), qint64(row->lotNum.valueNum));
    }
    // Off the streaming page the side is the opening number unchanged, so 0 becomes "0" and not
    // "1". The streaming page keeps the value set above, which is "2" for 2 and "1" for anything
    // else.
    if (page != OrderTypePages::kStreaming)
        first.side = platform::format(QStringLiteral("%ld"), qint64(p.orderBuySell));
    const auto initial = settings ? settings->orderInitial() : nullptr;
    // IFD and IFO orders have a cross-order choice of their own; the other types share the plain
    // one. Without initial settings the choice is 0.
    const qint32 cross = initial
        ? (page == OrderTypePages::kIfDone || page == OrderTypePages::kIfOco ? initial->ifDoneOCOCrossOrder
                                                                             : initial->crossOrder)
        : 0;
    first.straddle = platform::format(QStringLiteral("%ld"), qint64(cross));
    // The open/close value follows from the cross choice: 1 gives "1", and every other value, the
    // 0 of missing settings included, gives "2".
    first.openClose = cross == 1 ? QStringLiteral("1") : QStringLiteral("2");
    first.orderExpireType = platform::format(QStringLiteral("%ld"), qint64(initial ? initial->expiration : 0));
    // A rate of zero or less means none was given. Condition 2 takes it as the price and condition
    // 3 as the trigger price; under other conditions it is ignored.
    if (p.rateIndicate > 0) {
        const QString rate = platform::format(QStringLiteral("%f"), p.rateIndicate);
        if (p.orderCondition == 2)
            first.price = rate;
        else if (p.orderCondition == 3)
            first.triggerPrice = rate;
    }
    switch (page) {
    case OrderTypePages::kNormal:
    case OrderTypePages::kTimeSpecify:
        first.orderSubId = QStringLiteral("1");
        break;
    case OrderTypePages::kOco:
        first.orderSubId = QStringLiteral("11");
        break;
    case OrderTypePages::kIfDone:
        first.orderSubId = QStringLiteral("4");
        break;
    case OrderTypePages::kIfOco:
        first.orderSubId = QStringLiteral("13");
        break;
    case OrderTypePages::kStreaming:
        first.orderSubId = QStringLiteral("2");
        m_executionConditionBeforeMoveToTimeTabOrStreamingTab = first.orderType;
        first.orderType = QStringLiteral("2");
        first.price = priceText;
        break;
    default:
        break;
    }
    // The legs must be complete by now, since the switch makes the page load its controls from
    // them.
    selectOrderTypeByTag(page);
}

// ---------------------------------------------------------------- the switch

void OrderPageHost::selectOrderTypeByTag(int tag)
{
    if (tag < 0 || tag > 5)
        return;
    // A type this window has no page for (a repeat window has the
    // time-specified page alone, a change window its order's): its tab is
    // disabled; a window opened for it shows its fallback page.
    if (!hasPage(tag)) {
        // With a page already on show the request is dropped and that page stays. The fallback is
        // for a window that has no page yet.
        if (m_currentOrderTypeViewCtrl)
            return;
        tag = fallbackPage();
    }
    if (CustomOrderTypeView *tab = m_window.controls().orderTypeContainerView->orderTypeViewWithTag(tag))
        selectAtOrderTypeView(tab);
}

// Clears every tab, so that the caller can mark one and drawLineBorderContainerView finds exactly
// that one.
void OrderPageHost::deselectAllOrderTypeView()
{
    OrderTypeTabStrip *tabs = m_window.controls().orderTypeContainerView;
    for (CustomOrderTypeView *tab : tabs->orderTypeViews()) {
        tab->setIsSelected(false);
        orderwindow::paintText(tabs->labelWithTag(tab->tagName()),
                               tab->isDisableView() ? ColorDataBases::colorStringDisable() : QColor(Qt::black));
    }
}

// Has to run after the new tab is marked as selected, because the top line is drawn around the
// frame of the selected tab. If none is selected, the frame stays empty.
void OrderPageHost::drawLineBorderContainerView()
{
    const OrderWinCtrl::Controls &ui = m_window.controls();
    ui.containerView->drawLeftLinePlus1PixelAtBottom();
    ui.containerView->drawRightLinePlus1PixelAtBottom();
    ui.footerView->drawLeftLinePlus1PixelAtTop();
    ui.footerView->drawRightLinePlus1PixelAtTop();
    ui.footerView->drawBottomLine();
    QRectF frame;
    for (int tag : {OrderTypePages::kNormal, OrderTypePages::kTimeSpecify, OrderTypePages::kOco,
                    OrderTypePages::kIfDone, OrderTypePages::kIfOco, OrderTypePages::kStreaming}) {
        CustomOrderTypeView *tab = ui.orderTypeContainerView->orderTypeViewWithTag(tag);
        if (tab && tab->isSelected()) {
            // The tab's frame in the page container's coordinates.
            const QPoint topLeft = ui.containerView->mapFrom(&m_window, tab->mapTo(&m_window, QPoint(0, 0)));
            // The tab and the container are not parent and child, so the position goes by way of
            // the window: a tab at x 100 in the window and a container at x 10 give x 90.
            frame = QRectF(topLeft, QSizeF(tab->size()));
            break;
        }
    }
    ui.containerView->redrawTopLine(frame);
    ui.containerView->update();
    ui.footerView->update();
}

void OrderPageHost::selectAtOrderTypeView(CustomOrderTypeView *orderTypeView)
{
    if (!orderTypeView)
        return;
    const OrderWinCtrl::Controls &ui = m_window.controls();
    const int tag = orderTypeView->tagName();
    // 1. Tabs.
    deselectAllOrderTypeView();
    orderTypeView->setIsSelected(true);
    drawLineBorderContainerView();

    // 2. Leaving the page on show.
    BaseOrderTypeViewCtrl *old = m_currentOrderTypeViewCtrl;
    // -1 equals no page tag, so at the first selection the comparisons below treat the window as
    // coming from neither the streaming nor the time-specified page.
    const int oldTag = old ? old->orderType() : -1;
    if (old) {
        // The old page writes its input into the legs first, because the steps after it read them:
        // the side is put aside in updateDtoFromTab and the execution condition is remembered
        // further down.
        old->saveInputMultiOrderDto();
        oldOrderDisappear();
        old->hide();
    }

    // 3. The cross-order choices as the settings window left them.
    const std::shared_ptr<OrderSettings> local = m_window.localOrderSettings();
    if (const auto user = OrderSettings::getOrderSettings()->orderInitial(); user && local) {
        // The settings are changed in a copy that is then set back, so other holders of the shared
        // object do not see it change. Just the two cross-order fields are taken over; the rest
        // stays as this window had it.
        auto initial = local->orderInitial() ? std::make_shared<OrderInitialSettings>(*local->orderInitial())
                                             : OrderInitialSettings::initWithDefault();
        initial->crossOrder = user->crossOrder;
        initial->ifDoneOCOCrossOrder = user->ifDoneOCOCrossOrder;
        local->setOrderInitial(initial);
    }
    // 4 to 7: the footer for the new page kind (around the remain-dialog
    // memory of the page kind on show and the side held for the streaming page).
    m_window.memory().saveAllRemainDialog();
    // Must come after the old page has saved, or the side put aside for the streaming page would
    // be an outdated one.
    updateDtoFromTab(oldTag, tag);
    m_window.adjustFooterForPage(oldTag, tag);
    orderwindow::paintText(ui.orderTypeContainerView->labelWithTag(tag), ColorDataBases::colorString());

    // 8. The page, made on its first selection.
    if (!m_pages[tag]) {
        m_pages[tag] = makePage(tag);
        if (!m_pages[tag])
            return;
        // The first page of the window has no predecessor and keeps its own defaults. A page made
        // later takes over the bid/ask stop-loss display of the page being left.
        if (old) {
            m_pages[tag]->setDidFirstOrderTypeVCLoad(true);
            m_pages[tag]->setShowBidAskStopLoss(old->showBidAskStopLoss());
        }
        // The delegate is set before the view is built below, so a call the page makes while
        // building already reaches the host.
        m_pages[tag]->setDelegate(this);
    }
    BaseOrderTypeViewCtrl *page = m_pages[tag].get();
    // 9.
    if (tag == OrderTypePages::kStreaming) {
        StatisticViewController *header = m_window.statisticViewController();
        page->setBidValue(header->mBIDValue(), header->mASKValue());
        // The condition is remembered when this pair of pages is entered, not when moving between
        // the two. With "3" on the normal page, going to streaming, then time-specified, then OCO
        // still gives "3" back, although leaving streaming puts "1" in the leg.
        if (oldTag != OrderTypePages::kTimeSpecify)
            m_executionConditionBeforeMoveToTimeTabOrStreamingTab = m_inputOrderDtoFirst.orderType;
    } else if (tag == OrderTypePages::kTimeSpecify && oldTag != OrderTypePages::kStreaming) {
        m_executionConditionBeforeMoveToTimeTabOrStreamingTab = m_inputOrderDtoFirst.orderType;
    }
    // 10, 11. The page's view is built before it is asked anything of its controls.
    if (page->parentWidget() != ui.containerView)
        page->setParent(ui.containerView);
    QWidget *view = page->view();
    // Until this line the host still names the old page as current, even while the new view is
    // being built. The load steps below work on the current page, so they have to follow it.
    m_currentOrderTypeViewCtrl = page;
    // Set at each selection, not just when the page is made, so a page that is returned to loads
    // as if for the first time.
    page->setIsFirstLoad(true);
    view->move(0, 0);
    page->checkValidActivatePriceView();
    m_window.resizeWindowsLayoutWithHeightContainerView(view->height());
    view->show();
    // 12 to 17.
    m_window.memory().loadRemainDialog();
    // The remembered condition and expiry go into the first leg here, before the page reads the
    // leg. In the other order the page would show what the page before it left there.
    newOrderWillLoadData();
    page->loadInputMultiOrderDto();
    // Comes after the page has loaded its legs, so that the saved tick is set last.
    if (page->isNeedLoadActivePriceVCSetting())
        loadActivatePriceVCFromSetting();
    newOrderDidLoadData();
    ui.containerView->refreshLayer();
    ui.footerView->refreshLayer();
}

// The streaming page may change the side, so the one in use before it is held and put back after
// it: "2" on the normal page is "2" again on return. An empty side does not replace the held one,
// and moves between other pages change nothing.
void OrderPageHost::updateDtoFromTab(int oldTag, int newTag)
{
    if (oldTag != OrderTypePages::kStreaming && newTag == OrderTypePages::kStreaming) {
        if (m_inputOrderDtoFirst.side && !m_inputOrderDtoFirst.side->isEmpty())
            m_dtoSideExceptStreaming = m_inputOrderDtoFirst.side;
    } else if (oldTag == OrderTypePages::kStreaming && newTag != OrderTypePages::kStreaming) {
        if (m_dtoSideExceptStreaming)
            m_inputOrderDtoFirst.side = m_dtoSideExceptStreaming;
    }
}

// Runs while the current page is still the one being left, and after that page has saved its legs;
// the values set here are meant to stand over what it saved.
void OrderPageHost::oldOrderDisappear()
{
    BaseOrderTypeViewCtrl *page = m_currentOrderTypeViewCtrl;
    if (!page)
        return;
    const int tag = page->orderType();
    if (tag == OrderTypePages::kStreaming) {
        m_inputOrderDtoFirst.orderType = QStringLiteral("1");
        if (auto *streaming = dynamic_cast<StreamingOrderTypeViewCtrl *>(page)) {
            streaming->saveAllowSlip();
            streaming->saveAllowableSpread();
        }
    } else if (auto given = page->saveCurrentOrderRateViewCtrl()) {
        // The host takes over ownership. A page that gives nothing leaves the sub-view already
        // held in place for a later page.
        m_currentOrderRateViewCtrl = std::move(given);
        m_currentOrderRateViewCtrl->hide();
        // Moved to the window so that it no longer belongs to the old page's widget tree while it
        // waits for the next borrower.
        m_currentOrderRateViewCtrl->setParent(&m_window);
    }
    // The other pages' expiry type is kept through a stay on the streaming or time-specified page,
    // since neither overwrites it here.
    if (!isTimeOrStreaming(tag))
        m_currentExpireType = page->saveCurrentExpireType();
    // If the time fields are not shown, the hour and minute of an earlier page stay remembered and
    // can still be given out by loadHourAndMinute.
    if (ExpirationOrderViewCtrl *expiry = page->expirationOrderViewCtrl(); expiry && expiry->isShowTime()) {
        m_currentHour = expiry->tfTimeHour() ? OptionalText(expiry->tfTimeHour()->text()) : std::nullopt;
        m_currentMinute = expiry->tfTimeMinute() ? OptionalText(expiry->tfTimeMinute()->text()) : std::nullopt;
    }
}

void OrderPageHost::newOrderWillLoadData()
{
    BaseOrderTypeViewCtrl *page = m_currentOrderTypeViewCtrl;
    if (auto *streaming = dynamic_cast<StreamingOrderTypeViewCtrl *>(page)) {
        streaming->loadAllowSlip();
        streaming->loadAllowableSpread();
    }
    // Returning here leaves the remembered values untouched, so they wait for the next page that
    // is neither streaming nor time-specified.
    if (!page || isTimeOrStreaming(page->orderType()))
        return;
    if (m_executionConditionBeforeMoveToTimeTabOrStreamingTab) {
        // The exchange clears the memory as it is used. Otherwise a later switch between two
        // ordinary pages would bring back an old condition over the one just chosen.
        m_inputOrderDtoFirst.orderType =
            std::exchange(m_executionConditionBeforeMoveToTimeTabOrStreamingTab, std::nullopt);
    }
    if (m_currentExpireType)
        m_inputOrderDtoFirst.orderExpireType = std::exchange(m_currentExpireType, std::nullopt);
}

void OrderPageHost::newOrderDidLoadData()
{
    BaseOrderTypeViewCtrl *page = m_currentOrderTypeViewCtrl;
    if (!page)
        return;
    CurrencyPairAndLotNumberViewCtrl *pair = page->currencyPairAndLotNumberViewCtrl();
    // A pair picked on the streaming page is played through the selection handler of the next page
    // that has a pair control. The flag stays set until such a page comes, and clearing it keeps
    // the selection from being repeated at each switch.
    if (m_isChoiceNewCurrencyPairFromStreaming && page->orderType() != OrderTypePages::kStreaming && pair) {
        pair->doSelectionPopupCurrencyPair(pair->popupCurrencyPair(), false);
        m_isChoiceNewCurrencyPairFromStreaming = false;
    }
    if (pair && pair->popupCurrencyPair()) {
        pair->popupCurrencyPair()->setFocus();
        // Tells the window the pair the new page shows, since filling the controls need not have
        // counted as a choice by the user.
        choiceCurrencyPairAtViewCtrl(page, pair->popupCurrencyPair());
    }
    m_window.updateOrderButton();
}

void OrderPageHost::loadActivatePriceVCFromSetting()
{
    const std::shared_ptr<OrderParamSetting> &setting = m_window.memory().orderParameSetting();
    if (!setting || !setting->isSaveCurrentActivatePriceVC)
        return;
    // Makes the sub-view if there is none yet, unlike heldActivatePriceOpenOrderVC, which just
    // reports it.
    if (ActivatePriceOpenOrderVC *vc = getCurrentActivatePriceOpenOrderVC())
        if (vc->cbEnableActivateRate())
            vc->cbEnableActivateRate()->setChecked(setting->isCbEnableActivatePrice);
    // The saved tick is used once; later switches leave the box as the user set it.
    setting->isSaveCurrentActivatePriceVC = false;
}

// ---------------------------------------------------------------- the page protocol

void OrderPageHost::resizeLayoutAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl)
{
    Q_UNUSED(viewCtrl)
    m_window.resizeWindowsLayoutWithHeightContainerView(0);
}

void OrderPageHost::updateNextKeyViewListAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, const QList<QWidget *> &views)
{
    Q_UNUSED(viewCtrl)
    if (views.isEmpty())
        return;
    // All or nothing: one null widget, or one that is in another window, leaves the whole tab
    // order as it was, because Qt links widgets of the same window.
    for (QWidget *v : views)
        if (!v || v->window() != &m_window)
            return; // not in this window (yet)
    const OrderWinCtrl::Controls &ui = m_window.controls();
    // The chain is linked from front to back and closed into a ring. Fields a and b give a, b,
    // remain, confirm, Order, cancel and a again; with a single field this loop does nothing.
    for (qsizetype i = 0; i + 1 < views.size(); ++i)
        QWidget::setTabOrder(views.at(i), views.at(i + 1));
    QWidget::setTabOrder(views.last(), ui.remainOrder);
    QWidget::setTabOrder(ui.remainOrder, ui.confirmScreen);
    QWidget::setTabOrder(ui.confirmScreen, ui.btnOrder);
    QWidget::setTabOrder(ui.btnOrder, ui.cancel);
    QWidget::setTabOrder(ui.cancel, views.first());
}

void OrderPageHost::makeFirstResponderWithObject(QWidget *object)
{
    // Focus is not given to a widget outside this window, such as one in a page that has not been
    // put in yet.
    if (object && object->window() == &m_window)
        object->setFocus();
}

void OrderPageHost::choiceCurrencyPairAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, QComboBox *popupCurrencyPair)
{
    Q_UNUSED(viewCtrl)
    if (!popupCurrencyPair)
        return;
    m_window.choiceCurrencyPair(popupCurrencyPair->currentText());
}

void OrderPageHost::choiceSellBuyAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, RadioMatrix *radioSellBuy)
{
    Q_UNUSED(viewCtrl)
    StatisticViewController *header = m_window.statisticViewController();
    if (!header || !radioSellBuy)
        return;
    // Any tag other than 2 counts as 1. The value is set before the icon is rebuilt from it.
    header->setOrderBuySell(radioSellBuy->selectedTag() == 2 ? 2 : 1);
    header->buildSellOrBuyIcon();
}

void OrderPageHost::validateAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, std::unique_ptr<AlertDlgCtrl> alert)
{
    Q_UNUSED(viewCtrl)
    if (alert)
        alert->showAlertWindow(&m_window);
}

void OrderPageHost::mouseLeftClick()
{
    m_window.orderButtonClicked();
}

void OrderPageHost::loadHourAndMinute()
{
    BaseOrderTypeViewCtrl *page = m_currentOrderTypeViewCtrl;
    ExpirationOrderViewCtrl *expiry = page ? page->expirationOrderViewCtrl() : nullptr;
    // Needs both remembered values and visible time fields. The values are not cleared, so a page
    // may ask again after it rebuilds its fields.
    if (!expiry || !expiry->isShowTime() || !m_currentHour || !m_currentMinute)
        return;
    if (expiry->tfTimeHour())
        expiry->tfTimeHour()->setText(*m_currentHour);
    if (expiry->tfTimeMinute())
        expiry->tfTimeMinute()->setText(*m_currentMinute);
}

// Ownership passes to the caller and the host holds nothing afterwards:
// isAvaiableCurrentOrderRateCtrl answers false and a second call returns null until a page gives a
// sub-view back on leaving.
std::unique_ptr<OrderRateViewCtrl> OrderPageHost::getCurrentOrderRateCtrl()
{
    return std::move(m_currentOrderRateViewCtrl);
}

// Unlike the sub-view above, this one is lent as a plain pointer: the slot keeps track of it, and
// the next page to ask gets the same widget with its contents.
OrderRateView2Ctrl *OrderPageHost::getCurrentOrderRateDONE()
{
    return lent(m_currentOrderRateDone, &m_window);
}

OrderRateView2Ctrl *OrderPageHost::getCurrentOrderRateOCO1()
{
    return lent(m_currentOrderRateOCO1, &m_window);
}

// Has a slot apart from OCO1 because a widget can have just one parent, so two legs on the same
// page cannot share one.
OrderRateView2Ctrl *OrderPageHost::getCurrentOrderRateOCO2()
{
    return lent(m_currentOrderRateOCO2, &m_window);
}

ActivatePriceOpenOrderVC *OrderPageHost::getCurrentActivatePriceOpenOrderVC()
{
    return lent(m_currentActivatePriceOpenOrderVC, &m_window);
}

RateTrailOpenOrderVC *OrderPageHost::getCurrentRateTrailOpenOrderVC()
{
    return lent(m_currentRateTrailOpenOrderVC, &m_window);
}

RateTrailOpenOrderVC *OrderPageHost::getCurrentRateTrail2OpenOrderVC()
{
    return lent(m_currentRateTrail2OpenOrderVC, &m_window);
}

void OrderPageHost::updateLblPipInfo(const QString &text)
{
    QLabel *label = m_window.controls().lblPipInfo;
    label->setText(text);
    // Visibility is worked out anew with each text, from the page that is current at that moment;
    // with no page the label is hidden.
    const bool hidden = !m_currentOrderTypeViewCtrl || m_currentOrderTypeViewCtrl->isHiddenLblInfoOnTop();
    label->setVisible(!hidden);
}

std::shared_ptr<OpenOrderParam> OrderPageHost::getOpenOrderParam()
{
    return m_window.openOrderParam();
}

std::shared_ptr<OrderSettings> OrderPageHost::localOrderSettings()
{
    // These are the window's own settings, not the application-wide ones; a switch copies the two
    // cross-order choices from those into these.
    return m_window.localOrderSettings();
}

bool OrderPageHost::isBusyToOrder()
{
    return m_window.isBusyToOrder();
}

void OrderPageHost::setIsBusyToOrder(bool busy)
{
    // The flag lives in the window and is shared with OrderSubmission, which ignores an Order
    // click from a non-streaming page while it is set and clears it when the order ends. The
    // streaming page sets it through here before it calls.
    m_window.setIsBusyToOrder(busy);
}

bool OrderPageHost::isActivatePriceVisible()
{
    return m_window.isActivatePriceVisible();
}
