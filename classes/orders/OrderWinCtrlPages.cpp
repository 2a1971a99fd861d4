// The order window's pages: choosing, creating and swapping the page of an
// order type, what carries from one page to the next, the layout, and the
// window's side of the page protocol.
#include "orders/OrderWinCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include "WebService/MarketConditionLookup.h"
#include "core/LocalizedText.h"
#include "core/settings/OrderSettings.h"
#include "orders/ActivatePriceOpenOrderVC.h"
#include "orders/CurrencyPairAndLotNumberViewCtrl.h"
#include "orders/ExpirationOrderViewCtrl.h"
#include "orders/OrderRateView2Ctrl.h"
#include "orders/OrderRateViewCtrl.h"
#include "orders/OrderTypePages.h"
#include "orders/OrderTypeTabStrip.h"
#include "orders/OrderWindowColors.h"
#include "orders/RateTrailOpenOrderVC.h"
#include "platform/Format.h"
#include "push/CommonUtils.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/CustomClickButton.h"
#include "ui/widgets/CustomContainerView.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/CustomOrderTypeView.h"
#include "ui/widgets/LeftMouseContextMenuButton.h"
#include "ui/widgets/RadioMatrix.h"

namespace {

constexpr int kMinimumWidth = 380;
constexpr int kTabarHeight = 24;
constexpr int kFooterHeight = 70;
constexpr int kBottomMargin = 6;

bool isTimeOrStreaming(int tag)
{
    return tag == OrderTypePages::kTimeSpecify || tag == OrderTypePages::kStreaming;
}

// Shared by every order window in the process. It holds an empty function until
// setPageFactoryForTesting fills it, and an empty one makes makePage and hasPage use
// OrderTypePages alone.
OrderWinCtrl::PageFactory &pageFactory()
{
    static OrderWinCtrl::PageFactory factory;
    return factory;
}

std::unique_ptr<BaseOrderTypeViewCtrl> makePage(int tag)
{
    // The installed factory is asked first. A null answer falls through to OrderTypePages, so a
    // factory may supply pages for some tags and leave the rest alone.
    if (pageFactory())
        if (auto page = pageFactory()(tag))
            return page;
    return OrderTypePages::makeOrderTypeViewCtrl(tag);
}

bool hasPage(int tag)
{
    // The factory can only be asked by having it make a page, which is dropped at once. A factory
    // with side effects or a call counter will notice these extra calls.
    if (pageFactory() && pageFactory()(tag))
        return true;
    return OrderTypePages::hasOrderTypeViewCtrl(tag);
}

} // namespace

void OrderWinCtrl::setPageFactoryForTesting(PageFactory factory)
{
    // Pages already held in m_pages stay as they are; the new factory counts for pages made later.
    // Passing an empty function brings back the normal pages.
    pageFactory() = std::move(factory);
}

// Null means either a tag outside 0 to 5 or a page that has not been selected yet, since pages are
// made on first selection.
BaseOrderTypeViewCtrl *OrderWinCtrl::orderTypeViewCtrlWithTag(int tag) const
{
    return tag >= 0 && tag < 6 ? m_pages[tag].get() : nullptr;
}

void OrderWinCtrl::selectOrderTypeByTag(int tag)
{
    if (tag < 0 || tag > 5)
        return;
    // A type whose page is not built yet: its tab is disabled; a window
    // opened for it shows the normal page.
    if (!hasPage(tag)) {
        // With a page on show the request is dropped and that page stays. Only a window that has
        // no page yet goes on to the normal one.
        if (m_currentOrderTypeViewCtrl)
            return;
        tag = OrderTypePages::kNormal;
    }
    if (CustomOrderTypeView *tab = m_orderTypeContainerView->orderTypeViewWithTag(tag))
        selectAtOrderTypeView(tab);
}

// Clears the whole strip, so the caller must mark its tab and paint that tab's label afterwards.
// Disabled tabs keep the disabled colour instead of black.
void OrderWinCtrl::deselectAllOrderTypeView()
{
    for (CustomOrderTypeView *tab : m_orderTypeContainerView->orderTypeViews()) {
        tab->setIsSelected(false);
        orderwindow::paintText(m_orderTypeContainerView->labelWithTag(tab->tagName()),
                               tab->isDisableView() ? ColorDataBases::colorStringDisable() : QColor(Qt::black));
    }
}

void OrderWinCtrl::drawLineBorderContainerView()
{
    m_containerView->drawLeftLinePlus1PixelAtBottom();
    m_containerView->drawRightLinePlus1PixelAtBottom();
    m_footerView->drawLeftLinePlus1PixelAtTop();
    m_footerView->drawRightLinePlus1PixelAtTop();
    m_footerView->drawBottomLine();
    // Stays a null rectangle when no tab is selected. The tab and the page container are not
    // ancestors of each other, so the position is mapped through the window: a tab at (60, 70)
    // over a container at (0, 100) gives (60, -30).
    QRectF frame;
    for (int tag : {OrderTypePages::kNormal, OrderTypePages::kTimeSpecify, OrderTypePages::kOco,
                    OrderTypePages::kIfDone, OrderTypePages::kIfOco, OrderTypePages::kStreaming}) {
        CustomOrderTypeView *tab = m_orderTypeContainerView->orderTypeViewWithTag(tag);
        if (tab && tab->isSelected()) {
            // The tab's frame in the page container's coordinates.
            const QPoint topLeft = m_containerView->mapFrom(this, tab->mapTo(this, QPoint(0, 0)));
            frame = QRectF(topLeft, QSizeF(tab->size()));
            break;
        }
    }
    m_containerView->redrawTopLine(frame);
    m_containerView->update();
    m_footerView->update();
}

// The order of the steps matters: the old page saves its input, the window then adjusts
// m_inputOrderDtoFirst and parks what must be carried over, and the new page loads last. It also
// runs in full when the current tab is selected again, in which case old and new are the same
// page.
void OrderWinCtrl::selectAtOrderTypeView(CustomOrderTypeView *orderTypeView)
{
    if (!orderTypeView)
        return;
    const int tag = orderTypeView->tagName();
    // 1. Tabs.
    deselectAllOrderTypeView();
    orderTypeView->setIsSelected(true);
    drawLineBorderContainerView();

    // 2. Leaving the page on show.
    BaseOrderTypeViewCtrl *old = m_currentOrderTypeViewCtrl;
    // -1 stands for no previous page. It equals no tag, so a first selection is treated like
    // arriving from a page that is neither streaming nor time-specified.
    const int oldTag = old ? old->orderType() : -1;
    if (old) {
        // Must come before oldOrderDisappear, which takes the rate view away from the page and,
        // for streaming, overwrites the order type.
        old->saveInputMultiOrderDto();
        oldOrderDisappear();
        old->hide();
    }

    // 3. The cross-order choices as the settings window left them.
    if (const auto user = OrderSettings::getOrderSettings()->orderInitial()) {
        // Works on a copy, so holders of the earlier settings object do not see it change. Just
        // the two cross-order fields come from the user's settings; the window's other initial
        // values are kept.
        auto initial = m_localOrderSettings->orderInitial()
            ? std::make_shared<OrderInitialSettings>(*m_localOrderSettings->orderInitial())
            : OrderInitialSettings::initWithDefault();
        initial->crossOrder = user->crossOrder;
        initial->ifDoneOCOCrossOrder = user->ifDoneOCOCrossOrder;
        m_localOrderSettings->setOrderInitial(initial);
    }
    // 4. Back from the streaming page: the confirmation box as it was.
    if (oldTag == OrderTypePages::kStreaming) {
        m_confirmScreen->setEnabled(true);
        m_confirmScreen->setChecked(m_confirmScreenState);
        orderwindow::paintText(m_lblConfirmScreen, ColorDataBases::colorString());
    }
    // 5, 6.
    saveAllRemainDialog();
    // Runs after the old page has saved and before the new one loads, so the side put back here is
    // the one in place at loading.
    updateDtoFromTab(oldTag, tag);
    // 7.
    if (tag == OrderTypePages::kStreaming) {
        // The restore in step 4 has to run first. When streaming is selected again, the box is set
        // back to its remembered state before being read here; otherwise the forced unchecked
        // state would be remembered instead.
        m_confirmScreenState = m_confirmScreen->isChecked();
        m_confirmScreen->setChecked(false);
        m_confirmScreen->setEnabled(false);
        orderwindow::paintText(m_lblConfirmScreen, ColorDataBases::colorStringDisable());
        m_btnOrder->setEnabled(false);
    } else {
        m_btnOrder->setEnabled(true);
    }
    // deselectAllOrderTypeView has painted this label like the others, so the selected colour has
    // to be applied after it.
    orderwindow::paintText(m_orderTypeContainerView->labelWithTag(tag), ColorDataBases::colorString());

    // 8. The page, made on its first selection.
    if (!m_pages[tag]) {
        m_pages[tag] = makePage(tag);
        if (!m_pages[tag])
            return;
        // Done once, when a page is made after another one. A page that already exists keeps its
        // own bid/ask stop-loss choice on later selections.
        if (old) {
            m_pages[tag]->setDidFirstOrderTypeVCLoad(true);
            m_pages[tag]->setShowBidAskStopLoss(old->showBidAskStopLoss());
        }
        // Set before view() is called below, so the page can already reach the window while its
        // controls are being built.
        m_pages[tag]->setDelegate(this);
    }
    BaseOrderTypeViewCtrl *page = m_pages[tag].get();
    // 9.
    if (tag == OrderTypePages::kStreaming) {
        page->setBidValue(m_statisticViewController->mBIDValue(), m_statisticViewController->mASKValue());
        // The condition is remembered on the first step into the time or streaming pages, not when
        // moving between them. Normal with "2", then time, then streaming: "2" is stored at the
        // first move, left alone at the second, and put back by newOrderWillLoadData on return to
        // a normal page.
        if (oldTag != OrderTypePages::kTimeSpecify)
            m_executionConditionBeforeMoveToTimeTabOrStreamingTab = m_inputOrderDtoFirst.orderType;
    } else if (tag == OrderTypePages::kTimeSpecify && oldTag != OrderTypePages::kStreaming) {
        m_executionConditionBeforeMoveToTimeTabOrStreamingTab = m_inputOrderDtoFirst.orderType;
    }
    // 10, 11. The page's view is built before it is asked anything of its controls.
    if (page->parentWidget() != m_containerView)
        page->setParent(m_containerView);
    QWidget *view = page->view();
    // The layout and the load hooks below work on m_currentOrderTypeViewCtrl, so it must be
    // switched before they run.
    m_currentOrderTypeViewCtrl = page;
    page->setIsFirstLoad(true);
    view->move(0, 0);
    page->checkValidActivatePriceView();
    // Called after checkValidActivatePriceView, so a change of height made there is included in
    // the layout.
    resizeWindowsLayoutWithHeightContainerView(view->height());
    view->show();
    // 12 to 17.
    loadRemainDialog();
    // Must precede loadInputMultiOrderDto: it puts the remembered order type and expiry back into
    // the order data.
    newOrderWillLoadData();
    page->loadInputMultiOrderDto();
    // Applied after the page has loaded its input, so that loading cannot overwrite the restored
    // check box.
    if (page->isNeedLoadActivePriceVCSetting())
        loadActivatePriceVCFromSetting();
    newOrderDidLoadData();
    m_containerView->refreshLayer();
    m_footerView->refreshLayer();
}

void OrderWinCtrl::updateDtoFromTab(int oldTag, int newTag)
{
    // Entering streaming parks the side, and leaving it puts the parked side back, so a side set
    // during streaming does not reach the other pages. A missing or empty side does not replace
    // one parked earlier.
    if (oldTag != OrderTypePages::kStreaming && newTag == OrderTypePages::kStreaming) {
        if (m_inputOrderDtoFirst.side && !m_inputOrderDtoFirst.side->isEmpty())
            m_dtoSideExceptStreaming = m_inputOrderDtoFirst.side;
    } else if (oldTag == OrderTypePages::kStreaming && newTag != OrderTypePages::kStreaming) {
        if (m_dtoSideExceptStreaming)
            m_inputOrderDtoFirst.side = m_dtoSideExceptStreaming;
    }
}

void OrderWinCtrl::oldOrderDisappear()
{
    BaseOrderTypeViewCtrl *page = m_currentOrderTypeViewCtrl;
    if (!page)
        return;
    const int tag = page->orderType();
    if (tag == OrderTypePages::kStreaming) {
        // A provisional value. If a condition was remembered on the way in, newOrderWillLoadData
        // replaces it when a page other than time or streaming is loaded.
        m_inputOrderDtoFirst.orderType = QStringLiteral("1");
    } else if (auto given = page->saveCurrentOrderRateViewCtrl()) {
        m_currentOrderRateViewCtrl = std::move(given);
        // The rate view outlives its stay on the old page. It is hidden and made a child of the
        // window until the next page collects it through getCurrentOrderRateCtrl.
        m_currentOrderRateViewCtrl->hide();
        m_currentOrderRateViewCtrl->setParent(this);
    }
    // Time and streaming pages leave the parked expiry type untouched, so it survives normal,
    // time, normal and is used at the last step.
    if (!isTimeOrStreaming(tag))
        m_currentExpireType = page->saveCurrentExpireType();
    // Hour and minute are read only while the time fields are showing. Otherwise the values parked
    // earlier remain for loadHourAndMinute.
    if (ExpirationOrderViewCtrl *expiry = page->expirationOrderViewCtrl(); expiry && expiry->isShowTime()) {
        m_currentHour = expiry->tfTimeHour() ? OptionalText(expiry->tfTimeHour()->text()) : std::nullopt;
        m_currentMinute = expiry->tfTimeMinute() ? OptionalText(expiry->tfTimeMinute()->text()) : std::nullopt;
    }
}

void OrderWinCtrl::newOrderWillLoadData()
{
    BaseOrderTypeViewCtrl *page = m_currentOrderTypeViewCtrl;
    if (!page || isTimeOrStreaming(page->orderType()))
        return;
    // Both parked values are used once: the exchange empties them, so a later load cannot bring
    // back an old choice. The early return above leaves them parked while time or streaming is on
    // show.
    if (m_executionConditionBeforeMoveToTimeTabOrStreamingTab) {
        m_inputOrderDtoFirst.orderType = std::exchange(m_executionConditionBeforeMoveToTimeTabOrStreamingTab,
                                                       std::nullopt);
    }
    if (m_currentExpireType)
        m_inputOrderDtoFirst.orderExpireType = std::exchange(m_currentExpireType, std::nullopt);
}

void OrderWinCtrl::newOrderDidLoadData()
{
    BaseOrderTypeViewCtrl *page = m_currentOrderTypeViewCtrl;
    if (!page)
        return;
    CurrencyPairAndLotNumberViewCtrl *pair = page->currencyPairAndLotNumberViewCtrl();
    // A pair picked on the streaming page is replayed on the next page that has a pair control.
    // The flag stays set until such a page is loaded.
    if (m_isChoiceNewCurrencyPairFromStreaming && page->orderType() != OrderTypePages::kStreaming && pair) {
        pair->doSelectionPopupCurrencyPair(pair->popupCurrencyPair(), false);
        m_isChoiceNewCurrencyPairFromStreaming = false;
    }
    if (pair && pair->popupCurrencyPair()) {
        pair->popupCurrencyPair()->setFocus();
        // Brings the menu entry, push adapter and rate header into line with the pair the new page
        // shows.
        choiceCurrencyPairAtViewCtrl(page, pair->popupCurrencyPair());
    }
    updateOrderButton();
}

void OrderWinCtrl::loadActivatePriceVCFromSetting()
{
    // A one-time restore: the flag is cleared below, so later page changes leave the check box
    // alone.
    if (!m_orderParameSetting || !m_orderParameSetting->isSaveCurrentActivatePriceVC)
        return;
    if (ActivatePriceOpenOrderVC *vc = getCurrentActivatePriceOpenOrderVC())
        if (vc->cbEnableActivateRate())
            vc->cbEnableActivateRate()->setChecked(m_orderParameSetting->isCbEnableActivatePrice);
    m_orderParameSetting->isSaveCurrentActivatePriceVC = false;
}

// ---------------------------------------------------------------- layout

void OrderWinCtrl::resizeWindowsLayoutWithHeightContainerView(int height)
{
    Q_UNUSED(height) // the page on show gives the height
    QWidget *page = m_currentOrderTypeViewCtrl ? m_currentOrderTypeViewCtrl->view() : nullptr;
    const int pageHeight = page ? page->height() : 0;
    // The page may widen the window but not narrow it below the minimum: a page 350 wide gives
    // 380, one 420 wide gives 420.
    int width = kMinimumWidth;
    if (page)
        width = std::max(width, page->width());

    int y = 0;
    m_tabar->setGeometry(0, y, width, kTabarHeight);
    m_viewRightClick->setGeometry(0, 0, width, kTabarHeight);
    m_tabarBackGroundImgView->setGeometry(0, 0, width, kTabarHeight);
    // The base's buttons and the activation-rate button to the left of them
    // (the images are not touched here: a page may lay the window out again).
    layOutTitleBarButtons(width, 2);
    // Placed from the gear button's position, so layOutTitleBarButtons has to run first.
    m_activatePriceVisibleBtn->move(gearButton()->x() - m_activatePriceVisibleBtn->width() - 1, 2);
    y += kTabarHeight;

    const int headerHeight = m_statisticViewContainer->height();
    m_statisticViewContainer->setFixedSize(width, headerHeight);
    m_statisticViewContainer->move(0, y);
    if (m_statisticViewController)
        m_statisticViewController->view()->setGeometry(0, 0, width, headerHeight);
    y += headerHeight;
    m_orderTypeContainerView->setGeometry(0, y, width, OrderTypeTabStrip::kTabHeight);
    // Covers the right half of the tab strip less a margin of 8: at width 380 it starts at 190 and
    // is 182 wide.
    m_lblPipInfo->setGeometry(width / 2, y + 4, width / 2 - 8, OrderTypeTabStrip::kTabHeight - 8);
    y += OrderTypeTabStrip::kTabHeight;
    m_containerView->setGeometry(0, y, width, pageHeight);
    y += pageHeight;
    m_footerView->setGeometry(0, y, width, kFooterHeight);
    m_footerView->setFixedWidth(width);
    m_bgOrderType2->setGeometry(1, 1, width - 2, 28);
    // The footer buttons are placed from the right, Cancel first because the order button is
    // measured from it. At width 380 with buttons 80 and 100 wide, Cancel goes to 290 and the
    // order button to 182.
    m_cancel->move(width - 10 - m_cancel->width(), m_cancel->y());
    m_btnOrder->move(m_cancel->x() - 8 - m_btnOrder->width(), m_btnOrder->y());
    y += kFooterHeight;
    // resize() keeps the top-left corner: the window grows or shrinks downward.
    setFixedSize(width, y + kBottomMargin);
    // The gap in the top border is worked out from the selected tab's geometry, so the lines are
    // redrawn once everything has its new place.
    drawLineBorderContainerView();
    update();
}

// ---------------------------------------------------------------- the page protocol

void OrderWinCtrl::resizeLayoutAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl)
{
    // The 0 passed below has no effect, because the layout reads the height from the page on show.
    Q_UNUSED(viewCtrl)
    resizeWindowsLayoutWithHeightContainerView(0);
}

void OrderWinCtrl::updateNextKeyViewListAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, const QList<QWidget *> &views)
{
    Q_UNUSED(viewCtrl)
    if (views.isEmpty())
        return;
    // Qt needs both widgets of setTabOrder in the same window. One view that is null or elsewhere
    // leaves the whole existing order unchanged, rather than a half-built chain.
    for (QWidget *v : views)
        if (!v || v->window() != this)
            return; // not in this window (yet)
    for (qsizetype i = 0; i + 1 < views.size(); ++i)
        setTabOrder(views.at(i), views.at(i + 1));
    setTabOrder(views.last(), m_remainOrder);
    setTabOrder(m_remainOrder, m_confirmScreen);
    setTabOrder(m_confirmScreen, m_btnOrder);
    setTabOrder(m_btnOrder, m_cancel);
    // Closes the ring, so Tab on Cancel returns to the page's first control.
    setTabOrder(m_cancel, views.first());
}

void OrderWinCtrl::makeFirstResponderWithObject(QWidget *object)
{
    if (object && object->window() == this)
        object->setFocus();
}

void OrderWinCtrl::retitleMenuEntryForPair(const QString &pairText)
{
    retitleMenuEntry(
        platform::format(QStringLiteral("%@: %@"), localizedString(QStringLiteral("Rate_NormalOrder")), pairText));
}

void OrderWinCtrl::choiceCurrencyPairAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, QComboBox *popupCurrencyPair)
{
    Q_UNUSED(viewCtrl)
    if (!popupCurrencyPair)
        return;
    const QString title = popupCurrencyPair->currentText();
    retitleMenuEntryForPair(title);
    // Called both through the page protocol and from newOrderDidLoadData, so it must give the same
    // result when repeated with an unchanged pair.
    m_currencyPair = title;
    if (pushAdapter()) {
        // A title the lookup does not know gives an empty code, which is still passed on with the
        // title.
        const QString code = marketConditionLookup()->searchSymbolCodeFromText(title).value_or(QString());
        pushAdapter()->setCurrencyPair(code, title);
    }
    if (m_statisticViewController) {
        m_statisticViewController->setCurrencyPair(title);
        m_statisticViewController->labelCurrencyPair()->setText(title);
        m_statisticViewController->presentModifiedValues(CommonUtils::findRateInformationFromSymbolText(title), false,
                                                         false, false);
        m_statisticViewController->resetIcons();
    }
}

void OrderWinCtrl::choiceSellBuyAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, RadioMatrix *radioSellBuy)
{
    Q_UNUSED(viewCtrl)
    if (!m_statisticViewController || !radioSellBuy)
        return;
    // Tag 2 gives 2; every other tag, including the one for no selection, counts as 1.
    m_statisticViewController->setOrderBuySell(radioSellBuy->selectedTag() == 2 ? 2 : 1);
    m_statisticViewController->buildSellOrBuyIcon();
}

// The page protocol reports these three choices too, but the window has nothing to update for
// them.
void OrderWinCtrl::choiceCrossOrderAtViewCtrl(BaseOrderTypeViewCtrl *, RadioMatrix *) {}
void OrderWinCtrl::choiceExecutionConditionAtViewCtrl(BaseOrderTypeViewCtrl *, RadioMatrix *) {}
void OrderWinCtrl::choiceRadioSellBuy2AtViewCtrl(BaseOrderTypeViewCtrl *, RadioMatrix *) {}

void OrderWinCtrl::validateAtViewCtrl(BaseOrderTypeViewCtrl *viewCtrl, std::unique_ptr<AlertDlgCtrl> alert)
{
    Q_UNUSED(viewCtrl)
    if (alert)
        alert->showAlertWindow(this);
}

void OrderWinCtrl::loadHourAndMinute()
{
    BaseOrderTypeViewCtrl *page = m_currentOrderTypeViewCtrl;
    ExpirationOrderViewCtrl *expiry = page ? page->expirationOrderViewCtrl() : nullptr;
    // Hour and minute are restored as a pair or not at all. Unlike the parked expiry type they are
    // not cleared, so they can be applied again.
    if (!expiry || !expiry->isShowTime() || !m_currentHour || !m_currentMinute)
        return;
    if (expiry->tfTimeHour())
        expiry->tfTimeHour()->setText(*m_currentHour);
    if (expiry->tfTimeMinute())
        expiry->tfTimeMinute()->setText(*m_currentMinute);
}

std::unique_ptr<OrderRateViewCtrl> OrderWinCtrl::getCurrentOrderRateCtrl()
{
    // Ownership passes to the caller and the slot becomes null, so a second call returns nothing
    // until another page gives up its rate view. isAvaiableCurrentOrderRateCtrl tells without
    // taking it.
    return std::move(m_currentOrderRateViewCtrl);
}

bool OrderWinCtrl::isAvaiableCurrentOrderRateCtrl()
{
    return m_currentOrderRateViewCtrl != nullptr;
}

namespace {

// A sub-view the window makes once and lends to the pages; its view is
// loaded before it is handed out.
template <class T>
T *lent(QPointer<T> &slot, QWidget *owner)
{
    // The QPointer turns null if the widget is destroyed, for instance together with a page it was
    // lent to, and the next request then makes a new one.
    if (!slot) {
        slot = new T(owner);
        slot->view();
        slot->hide();
    }
    return slot.data();
}

} // namespace

// The pages borrow the same object, so what it holds stays with it from one page to the next. The
// window keeps one slot for each role, so several can be shown together.
OrderRateView2Ctrl *OrderWinCtrl::getCurrentOrderRateDONE()
{
    return lent(m_currentOrderRateDone, this);
}

OrderRateView2Ctrl *OrderWinCtrl::getCurrentOrderRateOCO1()
{
    return lent(m_currentOrderRateOCO1, this);
}

OrderRateView2Ctrl *OrderWinCtrl::getCurrentOrderRateOCO2()
{
    return lent(m_currentOrderRateOCO2, this);
}

ActivatePriceOpenOrderVC *OrderWinCtrl::getCurrentActivatePriceOpenOrderVC()
{
    return lent(m_currentActivatePriceOpenOrderVC, this);
}

RateTrailOpenOrderVC *OrderWinCtrl::getCurrentRateTrailOpenOrderVC()
{
    return lent(m_currentRateTrailOpenOrderVC, this);
}

RateTrailOpenOrderVC *OrderWinCtrl::getCurrentRateTrail2OpenOrderVC()
{
    return lent(m_currentRateTrail2OpenOrderVC, this);
}

void OrderWinCtrl::updateLblPipInfo(const QString &text)
{
    m_lblPipInfo->setText(text);
    // The text is set even while the label is hidden. Visibility is decided again at each update
    // from the page on show, and with no page the label is hidden.
    const bool hidden = !m_currentOrderTypeViewCtrl || m_currentOrderTypeViewCtrl->isHiddenLblInfoOnTop();
    m_lblPipInfo->setVisible(!hidden);
}

void OrderWinCtrl::setIsBusyToOrder(bool busy)
{
    m_isBusyToOrder = busy;
}
