/*
 * Runs the page for an OCO order: two legs on one currency pair, each with its own side, condition
 * and rate or trail width, while size, cross order and expiry are entered once. The delegate holds
 * the leg records, the settings and the trail sub-views; the page fills its widgets from them and
 * writes the legs back. A change of condition goes through the doSelection methods, which show the
 * matching section, apply the rule tying the second condition to the first, and refresh the
 * sub-views from the stored bid and ask. Methods that load, check, save or confirm call view()
 * first because they read widgets.
 */
#include "orders/pages/OcoOrderTypeViewCtrl.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/LocalizedText.h"
#include "core/TextHelpers.h"
#include "core/settings/OrderSettings.h"
#include "core/OrderRateRules.h"
#include "orders/inputs/RateTrailOpenOrderVC.h"
#include "platform/Format.h"
#include "platform/NotificationCenter.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/formatters/CustomNSFormatter.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/kit/WindowHelpers.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/ContainerViewBackGround.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperValue.h"

using orderpage::moveInto;
using orderpage::setSectionVisible;

namespace {

// These tags serve both as cell tags in the two condition matrices and as the order type numbers
// written to the legs, so changing one here changes what is saved and what a stored value selects.
constexpr int kLimit = 2;
constexpr int kStop = 3;
constexpr int kTrail = 9;
constexpr int kBidAskStopLoss = 17;

// True for the conditions that take a rate. A trail takes a width instead, and -1 (nothing
// selected) is neither, so callers that test both leave their sections alone in that case.
bool isRateCondition(int tag)
{
    return tag == kLimit || tag == kStop || tag == kBidAskStopLoss;
}

// Groups the conditions that count as a stop when the two legs are matched. Tags 3 and 17 are in
// this group and also take a rate; tag 9 is in this group only.
bool isStopKind(int tag)
{
    return tag == kStop || tag == kTrail || tag == kBidAskStopLoss;
}

QLabel *heading(QWidget *parent)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setContentsMargins(6, 2, 6, 0);
    return label;
}

// Gives both legs the same four choices, three in the first row and one in the second. The bid/ask
// stop-loss cell has an empty text because its wording depends on the side, so it stands in the
// separate caption label, which is rewritten when the side changes.
void fillConditionCells(RadioMatrix *radio)
{
    radio->setCell(0, 0, kLimit, localizedString(QStringLiteral("ORD_Execution_Limit")));
    radio->setCell(0, 1, kStop, localizedString(QStringLiteral("ORD_Execution_Stoplost")));
    radio->setCell(0, 2, kTrail, localizedString(QStringLiteral("ORD_Execution_Trail")));
    radio->setCell(1, 0, kBidAskStopLoss, QString());
    orderpage::clearSecondRowAfterFirst(radio);
    radio->setTextColor(ColorDataBases::colorString());
}

// Enables or disables a cell only when its state differs.
void setCellEnabled(RadioMatrix *radio, int tag, bool enabled)
{
    // A tag without a cell is ignored.
    if (QRadioButton *cell = radio->cellWithTag(tag); cell && cell->isEnabled() != enabled)
        cell->setEnabled(enabled);
}

} // namespace

OcoOrderTypeViewCtrl::OcoOrderTypeViewCtrl(QWidget *parent)
    : BaseOrderTypeViewCtrl(QStringLiteral("OcoOrderTypeViewCtrl"), parent)
{
    // The order type of this page is 1; the normal order page passes 0.
    setOrderType(1);
}

// The child widgets are deleted by the QWidget base destructor, after this class's own part is
// gone. Clearing the delegate here keeps the second rate view from calling back into a page that
// is already half destroyed.
OcoOrderTypeViewCtrl::~OcoOrderTypeViewCtrl()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // Null when awakeFromNib has not run, since the second rate view is created there and not in
    // loadView.
    if (m_orderRate2ViewCtrl)
        m_orderRate2ViewCtrl->setDelegate(nullptr);
}

// Creates the empty containers, labels and matrices and wires their signals. Texts, cells and
// sub-views come later in awakeFromNib, which uses the widgets made here and so must run after it.
void OcoOrderTypeViewCtrl::loadView()
{
    setFixedWidth(420);
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 2, 0, 2);
    top->setSpacing(2);
    // The layout must not force a minimum size on the page, since sections are shown, hidden and
    // resized while it is in use.
    top->setSizeConstraint(QLayout::SetNoConstraint);

    m_currencyPairContainerView = new QWidget(this);
    orderpage::plainColumn(m_currencyPairContainerView);
    m_lblOrderTypeTitle1 = heading(this);
    // A grid of 2 rows by 3 columns, to match the positions that fillConditionCells uses.
    m_block1 = orderpage::makeRadioBlock(this, 2, 3, true);
    m_rateTrailView = new QWidget(this);
    orderpage::plainColumn(m_rateTrailView);
    m_orderRateContainerView = new QWidget(this);
    orderpage::plainColumn(m_orderRateContainerView);
    m_expirationContainerView = new QWidget(this);
    orderpage::plainColumn(m_expirationContainerView);
    m_horizontalLine = new QFrame(this);
    m_horizontalLine->setFrameShape(QFrame::HLine);
    m_horizontalLine->setFixedHeight(1);
    m_lblOrderTypeTitle2 = heading(this);

    // The second leg's side and condition share one container, so they count as a single section
    // in m_sections.
    m_executionCondition2ContainerView = new QWidget(this);
    auto *second = new QVBoxLayout(m_executionCondition2ContainerView);
    second->setContentsMargins(0, 0, 0, 0);
    second->setSpacing(2);
    m_sideBlock = orderpage::makeRadioBlock(m_executionCondition2ContainerView, 1, 2, false);
    m_block2 = orderpage::makeRadioBlock(m_executionCondition2ContainerView, 2, 3, true);
    second->addWidget(m_sideBlock.container);
    second->addWidget(m_block2.container);
    m_rateTrail2View = new QWidget(this);
    orderpage::plainColumn(m_rateTrail2View);
    m_orderRate2ContainerView = new QWidget(this);
    orderpage::plainColumn(m_orderRate2ContainerView);

    // Top to bottom: pair, side, cross order and size; first condition;
    // first trail width or rate; expiry; second side and condition; second
    // trail width or rate.
    m_sections = {
        m_currencyPairContainerView,        m_lblOrderTypeTitle1,      m_block1.container,       m_rateTrailView,
        m_orderRateContainerView,           m_expirationContainerView, m_horizontalLine,         m_lblOrderTypeTitle2,
        m_executionCondition2ContainerView, m_rateTrail2View,          m_orderRate2ContainerView};
    // The list order is the order on screen, and updateLayout stacks from the same list, so a new
    // section has to be added to m_sections to be placed at all.
    for (QWidget *section : std::as_const(m_sections))
        top->addWidget(section);
    top->addStretch(1);
    // Both trail sections start hidden; the condition handlers show them once a trail is selected.
    m_rateTrailView->hide();
    m_rateTrail2View->hide();
    // A second pointer to the first leg's matrix, not a copy. If m_block1 is ever rebuilt, this
    // pointer has to be set again.
    m_radioExecutionCondition = m_block1.radio;

    // The handlers are tied to activated. Code that selects a cell itself, as the load methods do,
    // calls the matching handler straight afterwards so that sections and rates follow.
    connect(m_block1.radio, &RadioMatrix::activated, this, [this] { doSelectionExecutionCondition(m_block1.radio); });
    // Focus is moved here and not inside doSelectionExecutionCondition2, because that method also
    // runs when the first leg changes or the matching rule forces a selection, and focus should
    // not jump to the second matrix then.
    connect(m_block2.radio, &RadioMatrix::activated, this, [this] {
        doSelectionExecutionCondition2();
        if (delegate())
            delegate()->makeFirstResponderWithObject(m_block2.radio);
    });
    connect(m_sideBlock.radio, &RadioMatrix::activated, this, [this] { doSelectionSellBuy2(m_sideBlock.radio); });
}

// Fills the widgets made by loadView with texts, cells and sub-views. The sub-views for expiry and
// second rate are created only when their pointers are still null, so another run would refresh
// the texts without making duplicates.
void OcoOrderTypeViewCtrl::awakeFromNib()
{
    // 1, 2. The bid/ask stop-loss condition; the pair sub-view.
    buildCurrencyPairView(m_currencyPairContainerView);
    const OptionalColor text = ColorDataBases::colorString();
    // 3. The first leg's condition.
    setTextColour(m_lblOrderTypeTitle1, text);
    m_lblOrderTypeTitle1->setText(localizedString(QStringLiteral("OPE_OCO_Header_OCO1")));
    m_block1.label->setText(localizedString(QStringLiteral("ORD_Execution_condition")));
    fillConditionCells(m_block1.radio);
    // Follows the first leg's side; selectSellBuyWithObject sets it again when that side changes.
    m_block1.caption->setText(orderpage::bidAskStopLossCaption(isSellBuyType()));
    // 4. The expiry.
    if (!m_expirationOrderViewCtrl) {
        m_expirationOrderViewCtrl = new ExpirationOrderViewCtrl(m_expirationContainerView);
        // The page is the expiry view's delegate, which is how a height change comes back to
        // resizeLayoutExpirationOrderViewCtrl.
        m_expirationOrderViewCtrl->setDelegate(this);
        m_expirationContainerView->layout()->addWidget(m_expirationOrderViewCtrl->view());
    }
    // 5. The second leg's side and condition.
    setTextColour(m_lblOrderTypeTitle2, text);
    m_lblOrderTypeTitle2->setText(localizedString(QStringLiteral("OPE_OCO_Header_OCO2")));
    m_sideBlock.label->setText(localizedString(QStringLiteral("ORD_Sell_buy")));
    m_sideBlock.radio->setCell(0, 0, OrderWireCode::Sell, localizedString(QStringLiteral("ORD_Sell")));
    m_sideBlock.radio->setCell(0, 1, OrderWireCode::Buy, localizedString(QStringLiteral("ORD_Buy")));
    m_sideBlock.radio->setTextColor(text);
    m_block2.label->setText(localizedString(QStringLiteral("ORD_Execution_condition")));
    fillConditionCells(m_block2.radio);
    // The list holds copies of the two blocks, but these carry pointers to the same widgets, so
    // the calls act on the real matrices and captions.
    for (const orderpage::RadioBlock &block : {m_block1, m_block2})
        orderpage::showBidAskStopLossCell(block.radio, block.caption, showBidAskStopLoss());
    // 6. The second leg's rate sub-view.
    if (!m_orderRate2ViewCtrl) {
        m_orderRate2ViewCtrl = new OrderRateViewCtrl(m_orderRate2ContainerView);
        // The page has two rate views of the same class; the object name tells this one apart.
        m_orderRate2ViewCtrl->setObjectName(QStringLiteral("orderRate2ViewCtrl"));
        m_orderRate2ViewCtrl->setDelegate(this);
        moveInto(m_orderRate2ContainerView, m_orderRate2ViewCtrl->view());
    }
    // 7. Tooltips, and the separator line.
    followTooltipSetting([this] { changeToolTip(); });
    // A plain QFrame line is drawn in the palette's WindowText colour, so that role is the one to
    // change. Without a theme colour the line keeps its default.
    QPalette line = m_horizontalLine->palette();
    if (const auto colour = ColorDataBases::colorBorderAndLine())
        line.setColor(QPalette::WindowText, *colour);
    m_horizontalLine->setPalette(line);
}

// Sets or clears the tips on the second leg's side cells. An empty string removes a tip, so
// switching the setting off also clears tips set earlier.
void OcoOrderTypeViewCtrl::changeToolTip()
{
    const bool show = TooltipSetting::isShowTooltip();
    if (QRadioButton *sell = m_sideBlock.radio->cellWithTag(OrderWireCode::Sell))
        sell->setToolTip(show ? localizedString(QStringLiteral("ORDER_sellTip")) : QString());
    if (QRadioButton *buy = m_sideBlock.radio->cellWithTag(OrderWireCode::Buy))
        buy->setToolTip(show ? localizedString(QStringLiteral("ORDER_buyTip")) : QString());
}

// Fills the expiry view once per page. A saved date and time that holds data wins over the expiry
// in the first leg's record. Clearing the first-load flag keeps later loads from overwriting what
// was chosen since; when the delegate or the view is missing the flag stays set, so a later call
// can still do the work.
void OcoOrderTypeViewCtrl::buildTimeExpiration()
{
    if (!isFirstLoad() || !m_expirationOrderViewCtrl || !delegate())
        return;
    std::optional<DateTimeData> &saved = delegate()->dateTimeData();
    if (saved && saved->isHaveData())
        m_expirationOrderViewCtrl->buildDataWithTimeSpecified(*saved);
    else
        m_expirationOrderViewCtrl->buildDataWith(delegate()->inputOrderDtoFirst(), delegate()->localOrderSettings());
    setIsFirstLoad(false);
}

// ---- Conditions and sides --------------------------------------------------------

int OcoOrderTypeViewCtrl::selectedExecutionCondition() const
{
    // Before loadView there is no matrix and the result is -1, which matches no condition.
    return m_block1.radio ? m_block1.radio->selectedTag() : -1;
}

int OcoOrderTypeViewCtrl::selectedExecutionCondition2() const
{
    return m_block2.radio ? m_block2.radio->selectedTag() : -1;
}

int OcoOrderTypeViewCtrl::sellBuy2() const
{
    return m_sideBlock.radio ? m_sideBlock.radio->selectedTag() : -1;
}

// The popup is read only once the pair sub-view is loaded; until then the title is empty. Rate
// building, the size check, the saved symbol code and the confirmation all take the pair from
// here.
QString OcoOrderTypeViewCtrl::pairTitle() const
{
    return m_currencyPairAndLotNumberViewCtrl && m_currencyPairAndLotNumberViewCtrl->isViewLoaded()
        ? m_currencyPairAndLotNumberViewCtrl->popupCurrencyPair()->currentText()
        : QString();
}

// Keeps the two legs compatible. With equal sides one leg must be a limit and the other a stop
// kind; with opposite sides both are limits or both are stop kinds. Cells that break this are
// disabled, and a selected one is replaced.
void OcoOrderTypeViewCtrl::checkValidSelectableExeConditionOCO2()
{
    // With neither a limit nor a stop kind selected on the first leg there is nothing to match
    // against, so the second leg's cells stay as they are.
    const int first = selectedExecutionCondition();
    if (first != kLimit && !isStopKind(first))
        return;
    const bool sameSides = isSellBuyType() == sellBuy2();
    // Example: a limit sell against a second sell gives true == true, so only stop kinds are open.
    // A limit sell against a buy gives false == true, so only the limit is open. A trailing sell
    // against a buy gives false == false, so stop kinds are open again.
    const bool stopKindsOnly = sameSides == (first == kLimit);
    RadioMatrix *radio = m_block2.radio;
    setCellEnabled(radio, kLimit, !stopKindsOnly);
    for (int tag : {kStop, kTrail, kBidAskStopLoss})
        setCellEnabled(radio, tag, stopKindsOnly);
    // The caption is a label of its own and does not turn grey with the disabled cell, so its
    // colour is set to match.
    if (m_block2.caption) {
        setTextColour(m_block2.caption,
                      stopKindsOnly ? ColorDataBases::colorString() : ColorDataBases::textColorDisableButton());
    }
    const int second = selectedExecutionCondition2();
    // A second leg with no selection matches neither branch and is not forced. Among the stop
    // kinds the plain stop is the replacement; in the other direction the limit is the only cell
    // left.
    bool forced = false;
    if (stopKindsOnly && second == kLimit)
        forced = radio->selectCellWithTag(kStop);
    else if (!stopKindsOnly && isStopKind(second))
        forced = radio->selectCellWithTag(kLimit);
    // Selecting from code needs the handler run by hand. The handler calls this method again, but
    // the new selection now fits the rule, so nothing more is forced and the recursion ends. The
    // rate is then rebuilt, because the old one belonged to the replaced condition.
    if (forced) {
        doSelectionExecutionCondition2();
        resetOrderRate2AfterCheckValid();
    }
}

// Rebuilds the second leg's rate as if the pair had just been chosen (first flag true), so a value
// made for another side or condition is not carried over. Does nothing while the second leg is a
// trail, which has no rate.
void OcoOrderTypeViewCtrl::resetOrderRate2AfterCheckValid()
{
    if (!m_orderRate2ViewCtrl || !delegate() || !isRateCondition(selectedExecutionCondition2()))
        return;
    m_orderRate2ViewCtrl->buildDataRateOrderWithCurrencyPair(pairTitle(), true, false, selectedExecutionCondition2(), 2,
                                                             localDecimal(), sellBuy2(), bidValue(), askValue(),
                                                             nullptr, delegate()->localOrderSettings());
}

// Applies a new first condition. The second leg is settled first, because its allowed conditions
// depend on this one; then the first leg's sections are switched, its data refreshed and the page
// restacked. A null matrix only skips the focus change.
void OcoOrderTypeViewCtrl::doSelectionExecutionCondition(RadioMatrix *matrix)
{
    // 1. The second leg as the rule allows.
    updatelblExecutionConditionValue2();
    doSelectionExecutionCondition2();
    if (m_orderRate2ViewCtrl)
        m_orderRate2ViewCtrl->controlOco2(false, sellBuy2());
    // 2, 3.
    const int first = selectedExecutionCondition();
    bool reload = false;
    if (isRateCondition(first)) {
        setSectionVisible(m_orderRateContainerView, true);
        setSectionVisible(m_rateTrailView, false);
        // A pair chosen while the first leg was a trail did not reach its rate view, as the
        // refresh skips legs without a rate. The flag on the delegate remembers this, and turning
        // to a rate condition uses it up for one full reload.
        if (delegate() && delegate()->isSelectCPairWhenMarketOrTrail()) {
            delegate()->setIsSelectCPairWhenMarketOrTrail(false);
            reload = true;
        }
    } else if (first == kTrail) {
        setSectionVisible(m_orderRateContainerView, false);
        setSectionVisible(m_rateTrailView, true);
    }
    // 4, 5.
    checkValidRateTrailView();
    updateDataOrderRateViewCtrlWithIsSelectionCPair(reload, false);
    updateDataRateTrailVCWithIsSelectionCPair(false, std::nullopt);
    updateLayout();
    if (delegate() && matrix)
        delegate()->makeFirstResponderWithObject(matrix);
}

// Applies the second condition: switches between rate and trail section, then runs the matching
// rule and refreshes. It is also called from the first leg's handler and from the rule itself, so
// it must stay free of focus changes.
void OcoOrderTypeViewCtrl::doSelectionExecutionCondition2()
{
    const int second = selectedExecutionCondition2();
    bool reload = false;
    if (second == kTrail) {
        setSectionVisible(m_orderRate2ContainerView, false);
        setSectionVisible(m_rateTrail2View, true);
    } else if (isRateCondition(second)) {
        setSectionVisible(m_orderRate2ContainerView, true);
        setSectionVisible(m_rateTrail2View, false);
        // Reads and clears the flag in one step, so the reload happens once. It is taken before
        // the rule runs, since the rule may enter this method again; the inner call then sees
        // false and the outer one still reloads.
        reload = std::exchange(m_isSelectCPairWhenTrailOnOCO2, false);
    }
    checkValidSelectableExeConditionOCO2();
    checkValidRateTrail2View();
    // This refreshes the rate views of both legs, so a reload asked for by the second leg is
    // passed to the first as well.
    updateDataOrderRateViewCtrlWithIsSelectionCPair(reload, false);
    updateDataRateTrail2VCWithIsSelectionCPair(false, std::nullopt);
    updateLayout();
}

// Applies a new side of the second leg. Its rate is started afresh because the rate view is built
// for a given side, and the caption of the bid/ask stop-loss is rewritten for it.
void OcoOrderTypeViewCtrl::doSelectionSellBuy2(RadioMatrix *radio)
{
    updatelblExecutionConditionValue2();
    resetOrderRate2AfterCheckValid();
    updateDataRateTrailVCWithIsSelectionCPair(false, std::nullopt);
    updateDataRateTrail2VCWithIsSelectionCPair(false, std::nullopt);
    m_block2.caption->setText(orderpage::bidAskStopLossCaption(sellBuy2()));
    if (delegate() && radio)
        delegate()->makeFirstResponderWithObject(radio);
}

// The trail view comes from the delegate and is not created by this page, so it is moved into this
// page's container each time the first leg is a trail.
void OcoOrderTypeViewCtrl::checkValidRateTrailView()
{
    if (selectedExecutionCondition() == kTrail && delegate()) {
        if (RateTrailOpenOrderVC *trail = delegate()->getCurrentRateTrailOpenOrderVC())
            moveInto(m_rateTrailView, trail->view());
        setSectionVisible(m_rateTrailView, true);
    } else {
        setSectionVisible(m_rateTrailView, false);
    }
}

// Does the same for the second leg, with the delegate's second trail view, so both legs can be
// trails at once without sharing one widget.
void OcoOrderTypeViewCtrl::checkValidRateTrail2View()
{
    if (selectedExecutionCondition2() == kTrail && delegate()) {
        if (RateTrailOpenOrderVC *trail = delegate()->getCurrentRateTrail2OpenOrderVC())
            moveInto(m_rateTrail2View, trail->view());
        setSectionVisible(m_rateTrail2View, true);
    } else {
        setSectionVisible(m_rateTrail2View, false);
    }
}

// ---- Refreshing the sub-views ------------------------------------------------------

void OcoOrderTypeViewCtrl::updateDataOrderRateViewCtrlWithIsSelectionCPair(bool isSelectionCPair, bool isRefresh)
{
    if (!delegate())
        return;
    if (m_orderRateViewCtrl && isRateCondition(selectedExecutionCondition()))
        m_orderRateViewCtrl->buildDataRateOrderWithCurrencyPair(
            pairTitle(), isSelectionCPair, isRefresh, selectedExecutionCondition(), 1, localDecimal(), isSellBuyType(),
            bidValue(), askValue(), delegate()->getOpenOrderParam(), delegate()->localOrderSettings());
    // The second leg gets no open order parameter, so a null is passed where the first leg passes
    // the delegate's.
    if (m_orderRate2ViewCtrl && isRateCondition(selectedExecutionCondition2()))
        m_orderRate2ViewCtrl->buildDataRateOrderWithCurrencyPair(
            pairTitle(), isSelectionCPair, isRefresh, selectedExecutionCondition2(), 2, localDecimal(), sellBuy2(),
            bidValue(), askValue(), nullptr, delegate()->localOrderSettings());
}

// Unlike the rate refresh this does not test the condition: the trail view is kept up to date even
// while hidden, so it is right when shown. An empty cPair means the pair has not changed.
void OcoOrderTypeViewCtrl::updateDataRateTrailVCWithIsSelectionCPair(bool isSelectionCPair, const OptionalText &cPair)
{
    if (!delegate())
        return;
    if (RateTrailOpenOrderVC *trail = delegate()->getCurrentRateTrailOpenOrderVC())
        trail->buildDataRateTrailWithIsSelectionCPair(isSelectionCPair, cPair, localDecimal(), isSellBuyType(),
                                                      bidValue(), askValue(), delegate()->localOrderSettings());
}

void OcoOrderTypeViewCtrl::updateDataRateTrail2VCWithIsSelectionCPair(bool isSelectionCPair, const OptionalText &cPair)
{
    if (!delegate())
        return;
    if (RateTrailOpenOrderVC *trail = delegate()->getCurrentRateTrail2OpenOrderVC())
        trail->buildDataRateTrailWithIsSelectionCPair(isSelectionCPair, cPair, localDecimal(), isSellBuyType(),
                                                      bidValue(), askValue(), delegate()->localOrderSettings());
}

// Handles one streamed price. The rate is stored first because the refresh reads it back through
// bidValue and askValue. The refresh flag is true and the pair flag false, marking it as a price
// update and not a new pair.
void OcoOrderTypeViewCtrl::refreshStreaming(bool isBid, bool, const QString &newNumberString, bool)
{
    storeStreamedRate(isBid, newNumberString);
    updateDataOrderRateViewCtrlWithIsSelectionCPair(false, true);
}

// Takes over a newly chosen pair. Its rates are fetched before the sub-views are refreshed, since
// these are built from bidValue and askValue, and the delegate is told last, when the page is
// already consistent.
void OcoOrderTypeViewCtrl::selectCurrencyPairWithObject(QComboBox *popup, bool isChoiceDirect)
{
    if (!popup || !delegate())
        return;
    if (isChoiceDirect) {
        orderpage::refreshPairTables(delegate());
        // Used up by the next loadInputMultiOrderDto, which then reloads the default rates once.
        m_isNeedReloadDefaultOrderRate = true;
    }
    const QString title = popup->currentText();
    takePairRates(title);
    updateDataOrderRateViewCtrlWithIsSelectionCPair(true, false);
    updateDataRateTrailVCWithIsSelectionCPair(true, title);
    updateDataRateTrail2VCWithIsSelectionCPair(true, title);
    // loadInputMultiOrderDto sets the state to 1. The first choice after it only moves the state
    // to 2; from the second choice on, a first leg on a trail marks its rate view as needing a
    // reload.
    if (isFirstLoadCurrencyPair() == 1) {
        setIsFirstLoadCurrencyPair(2);
    } else if (isFirstLoadCurrencyPair() == 2 && selectedExecutionCondition() == kTrail) {
        delegate()->setIsSelectCPairWhenMarketOrTrail(true);
    }
    // The same reminder for the second leg, kept in the page and not in the delegate. It has no
    // first-choice exception.
    if (selectedExecutionCondition2() == kTrail)
        m_isSelectCPairWhenTrailOnOCO2 = true;
    delegate()->choiceCurrencyPairAtViewCtrl(this, popup);
}

// Applies a new side of the first leg. The side is stored before anything else because the refresh
// and the caption read it back through isSellBuyType.
void OcoOrderTypeViewCtrl::selectSellBuyWithObject(RadioMatrix *radioSellBuy)
{
    if (!radioSellBuy)
        return;
    setIsSellBuyType(radioSellBuy->selectedTag());
    updatelblExecutionConditionValue2();
    updateDataOrderRateViewCtrlWithIsSelectionCPair(false, false);
    if (m_block1.caption)
        m_block1.caption->setText(orderpage::bidAskStopLossCaption(isSellBuyType()));
    if (delegate())
        delegate()->choiceSellBuyAtViewCtrl(this, radioSellBuy);
}

void OcoOrderTypeViewCtrl::makeFirstResponderWithObject(QWidget *object)
{
    if (delegate())
        delegate()->makeFirstResponderWithObject(object);
}

// The expiry view changes height with the kind of expiry. Its container is fixed to the new height
// first, as the restacking works from the section sizes.
void OcoOrderTypeViewCtrl::resizeLayoutExpirationOrderViewCtrl(ExpirationOrderViewCtrl *viewCtrl)
{
    if (!viewCtrl)
        return;
    m_expirationContainerView->setFixedHeight(viewCtrl->height());
    updateLayout();
}

// ---- Loading and writing the legs ----------------------------------------------------

void OcoOrderTypeViewCtrl::loadSellBuy2WhenFirstLoad()
{
    const bool firstSells = delegate() && delegate()->inputOrderDtoFirst().side == QStringLiteral("2");
    m_sideBlock.radio->selectCellWithTag(firstSells ? OrderWireCode::Buy : OrderWireCode::Sell);
    m_block2.caption->setText(localizedString(firstSells ? QStringLiteral("ORD_EXECUTION_BID_STOPLOSS")
                                                         : QStringLiteral("ORD_EXECUTION_ASK_STOPLOSS")));
    checkValidSelectableExeConditionOCO2();
}

// Fills the page from the delegate's two legs. The order matters: pair and side first, then the
// first condition, then the second, whose choices depend on them, and last the remembered second
// rate, which the earlier refreshes would overwrite.
void OcoOrderTypeViewCtrl::loadInputMultiOrderDto()
{
    view();
    if (!delegate())
        return;
    // Set before the pair sub-view is filled, so a pair choice reported from here on counts as the
    // first one.
    setIsFirstLoadCurrencyPair(1);
    // Done once per page, so a later load keeps the second side already chosen.
    if (std::exchange(m_isFirstLoadSellBuy2, false))
        loadSellBuy2WhenFirstLoad();
    m_currencyPairAndLotNumberViewCtrl->buildCurrencyPairAndLotNumberData(delegate()->inputOrderDtoFirst());
    buildOrderRateContainerView(this);
    if (const auto settings = delegate()->localOrderSettings())
        if (const auto initial = settings->orderInitial())
            m_currencyPairAndLotNumberViewCtrl->radioCrossOrder()->selectCellWithTag(initial->crossOrder);
    // The matrix has no cells for a limit or stop that waits for a trigger, so these order types
    // are shown as the plain limit or stop.
    int first = CustomNSFormatter::leadingInteger(textOrEmpty(delegate()->inputOrderDtoFirst().orderType));
    if (first == OrderWireCode::TypeTriggerLimit)
        first = kLimit;
    else if (first == OrderWireCode::TypeTriggerStop)
        first = kStop;
    m_block1.radio->selectCellWithTag(first);
    doSelectionExecutionCondition(m_block1.radio);
    int second = CustomNSFormatter::leadingInteger(textOrEmpty(delegate()->inputOrderDtoSecond().orderType));
    // A second leg without an order type starts as a limit. The handler below may still change it:
    // if the first leg is a stop on the opposite side, the limit is not allowed and becomes a
    // stop, 2 turning into 3.
    if (second == 0)
        second = kLimit;
    m_block2.radio->selectCellWithTag(second);
    doSelectionExecutionCondition2();
    if (std::exchange(m_isNeedReloadDefaultOrderRate, false))
        updateDataOrderRateViewCtrlWithIsSelectionCPair(true, false);
    updateLblPipInfo();
    buildTimeExpiration();
    updateLayout();
    // Puts back the second rate kept by saveInputMultiOrderDto. Text and number are set together
    // so that they agree; a remembered difference of "25" is stored as the text and as the number
    // 25.
    if (m_orderRate2ViewCtrl) {
        StepperValue *values = m_orderRate2ViewCtrl->stepperValue();
        if (m_currentRateStr2) {
            values->setRateStrValue1(m_currentRateStr2);
            values->setRateFloatValue1(OrderRateRules::rateValue(m_currentRateStr2));
        }
        if (m_currentRateDiffStr2) {
            values->setRateDiffStrValue1(m_currentRateDiffStr2);
            values->setRateDiffIntValue1(CustomNSFormatter::leadingInteger(*m_currentRateDiffStr2));
        }
    }
}

// Checks the input from top to bottom and stops at the first failure, so one message is shown at a
// time: size, first rate or trail, expiry, then second rate or trail. Returns true without
// changing the legs.
bool OcoOrderTypeViewCtrl::isValidateInputMultiOrderDto()
{
    view();
    const auto reject = [this](const QString &key) {
        fail(localizedString(key));
        return false;
    };
    if (const OptionalText error =
            orderpage::sizeError(pairTitle(), m_currencyPairAndLotNumberViewCtrl->tfLotNumber()->text())) {
        fail(*error);
        return false;
    }
    // An empty field and a rate of 0 both count as missing, and so does a rate view that has not
    // been created.
    const auto rateMissing = [](const OrderRateViewCtrl *view) {
        return !view || view->rows().tfRate->text().isEmpty() || view->stepperValue()->rateFloatValue1() == 0;
    };
    // A trail needs a non-empty text and a width above 0; without a delegate the null trail view
    // counts as missing too.
    const auto trailMissing = [](const RateTrailOpenOrderVC *trail) {
        return !trail || !isNonEmptyText(trail->rateTrailStr()) || trail->rateTrail() <= 0;
    };
    const int first = selectedExecutionCondition();
    if (isRateCondition(first) && rateMissing(m_orderRateViewCtrl))
        return reject(QStringLiteral("ERR_RATE_INPUT"));
    if (first == kTrail && trailMissing(delegate() ? delegate()->getCurrentRateTrailOpenOrderVC() : nullptr))
        return reject(QStringLiteral("ERR_IFOCO_TRAIL_EMPTY"));
    if (const OptionalText error = orderpage::expiryError(m_expirationOrderViewCtrl)) {
        fail(*error);
        return false;
    }
    const int second = selectedExecutionCondition2();
    // The second leg has separate messages for a limit and for the two stops, while the trail
    // message is shared by both legs.
    if (second == kLimit && rateMissing(m_orderRate2ViewCtrl))
        return reject(QStringLiteral("ERR_IFOCO_RATE_OCO2_LIMIT_EMPTY"));
    if ((second == kStop || second == kBidAskStopLoss) && rateMissing(m_orderRate2ViewCtrl))
        return reject(QStringLiteral("ERR_IFOCO_RATE_OCO2_STOPLOSS_EMPTY"));
    if (second == kTrail && trailMissing(delegate() ? delegate()->getCurrentRateTrail2OpenOrderVC() : nullptr))
        return reject(QStringLiteral("ERR_IFOCO_TRAIL_EMPTY"));
    return true;
}

// Writes the page into the delegate's two legs. Pair, size, expiry and cross order are written to
// the first leg only; the second gets its own type, side and rate and copies openClose. It does no
// checking itself, so isValidateInputMultiOrderDto belongs before it.
void OcoOrderTypeViewCtrl::saveInputMultiOrderDto()
{
    view();
    if (!delegate())
        return;
    const CurrencyPairAndLotNumberViewCtrl *pair = m_currencyPairAndLotNumberViewCtrl;
    const int first = selectedExecutionCondition();
    const int second = selectedExecutionCondition2();
    // Each leg is erased before it is filled, since only the price field of the current condition
    // is written below and a value from an earlier condition must not remain in another one.
    eraseInputOrderDtoFirst();
    InputMultiOrderDto &leg1 = delegate()->inputOrderDtoFirst();
    leg1.orderSubId = QStringLiteral("11");
    leg1.symbolCode = orderpage::symbolCodeOf(pairTitle());
    leg1.orderQty = longText(pair->stepperValue()->lotValue());
    leg1.orderType = longText(first);
    leg1.side = longText(pair->radioSellBuy()->selectedTag());
    const int cross = pair->radioCrossOrder()->selectedTag();
    // Any cross order choice other than the allowed straddle, including none at all, gives "3".
    leg1.openClose = cross == OrderWireCode::StraddleAllowed ? QStringLiteral("1") : QStringLiteral("3");
    orderpage::writeExpiry(leg1, m_expirationOrderViewCtrl);
    // The text is built for every condition, from 0 when there is no rate view, but only the limit
    // and stop branches use it.
    const QString rate1 = OrderRateRules::formatRate(
        format(), m_orderRateViewCtrl ? m_orderRateViewCtrl->stepperValue()->rateFloatValue1() : 0);
    // The condition decides the field: a limit at 150.25 goes to price, a stop or bid/ask
    // stop-loss at 150.25 to triggerPrice, and a trail writes its width to adjPrice.
    if (first == kLimit)
        leg1.price = rate1;
    else if (first == kStop || first == kBidAskStopLoss)
        leg1.triggerPrice = rate1;
    else if (first == kTrail)
        if (const RateTrailOpenOrderVC *trail = delegate()->getCurrentRateTrailOpenOrderVC())
            leg1.adjPrice = textOrEmpty(trail->rateTrailStr());
    leg1.straddle = platform::format(QStringLiteral("%li"), cross);

    eraseInputOrderDtoSecond();
    InputMultiOrderDto &leg2 = delegate()->inputOrderDtoSecond();
    leg2.orderSubId = QStringLiteral("12");
    leg2.orderType = longText(second);
    leg2.side = longText(sellBuy2());
    leg2.openClose = leg1.openClose;
    const QString rate2 = OrderRateRules::formatRate(
        format(), m_orderRate2ViewCtrl ? m_orderRate2ViewCtrl->stepperValue()->rateFloatValue1() : 0);
    if (second == kLimit)
        leg2.price = rate2;
    else if (second == kStop || second == kBidAskStopLoss)
        leg2.triggerPrice = rate2;
    else if (second == kTrail)
        if (const RateTrailOpenOrderVC *trail = delegate()->getCurrentRateTrail2OpenOrderVC())
            leg2.adjPrice = textOrEmpty(trail->rateTrailStr());
    saveDateTimeData();
    // Kept in the page so that the next load can restore the second rate after its refreshes have
    // rebuilt the rate view.
    if (m_orderRate2ViewCtrl) {
        m_currentRateStr2 = m_orderRate2ViewCtrl->stepperValue()->rateStrValue1();
        m_currentRateDiffStr2 = m_orderRate2ViewCtrl->stepperValue()->rateDiffStrValue1();
    }
}

// ---- Confirmation ----------------------------------------------------------------

OrderConfirmDlgRows OcoOrderTypeViewCtrl::returnOrderConfirmDlg()
{
    view();
    OrderConfirmDlgRows rows;
    const CurrencyPairAndLotNumberViewCtrl *pair = m_currencyPairAndLotNumberViewCtrl;
    const auto add = [&rows](const QString &label, const QString &value) {
        rows.viewList.append(OrderConfirmItem::withValue(label, value));
    };
    const auto right = [&rows](const QString &label, const QString &value) {
        rows.rightViews.append(OrderConfirmItem::withValue(label, value));
    };
    const QString sideLabel = localizedString(QStringLiteral("ORD_Sell_buy"));
    add(localizedString(QStringLiteral("ORD_Order_method")), localizedString(QStringLiteral("OPE_OCO_Confirm_OCO")));
    add(localizedString(QStringLiteral("ORD_Currency_pair")), pairTitle());
    const QRadioButton *cross = pair->radioCrossOrder()->selectedCell();
    add(pair->lblCrossOrder()->text(), cross ? cross->text() : QString());
    add(pair->lblLotNumberTitle()->text(), pair->tfLotNumber()->text());
    // Four shared rows have been added by now, so leftView is 4, the index at which the first
    // leg's rows begin.
    rows.leftView = rows.viewList.size();
    add(localizedString(QStringLiteral("OPE_OCO_Confirm_OCO1")), QString());
    rows.viewList.append(
        OrderConfirmItem::withImage(sideLabel, confirmationSideBadgeImage(pair->radioSellBuy()->selectedTag())));
    const int first = selectedExecutionCondition();
    const QRadioButton *cell1 = m_block1.radio->selectedCell();
    // The bid/ask stop-loss cell has no text of its own, so its caption is used instead.
    add(m_block1.label->text(),
        first == kBidAskStopLoss ? m_block1.caption->text() : (cell1 ? cell1->text() : QString()));
    if (first == kTrail) {
        const RateTrailOpenOrderVC *trail = delegate() ? delegate()->getCurrentRateTrailOpenOrderVC() : nullptr;
        add(localizedString(QStringLiteral("ORD_done_Trail_label")),
            trail ? textOrEmpty(trail->rateTrailStr()) : QString());
    } else {
        add(localizedString(QStringLiteral("ORD_Rate")),
            m_orderRateViewCtrl ? m_orderRateViewCtrl->rows().tfRate->text() : QString());
    }
    orderpage::appendExpiryRows(rows, m_expirationOrderViewCtrl);

    const int second = selectedExecutionCondition2();
    right(localizedString(QStringLiteral("OPE_OCO_Confirm_OCO2")), QString());
    rows.rightViews.append(OrderConfirmItem::withImage(sideLabel, confirmationSideBadgeImage(sellBuy2())));
    // Stays empty when no condition is selected.
    QString conditionText;
    switch (second) {
    case kLimit:
        conditionText = localizedString(QStringLiteral("ORD_Execution_Limit"));
        break;
    case kStop:
        conditionText = localizedString(QStringLiteral("ORD_Execution_Stoplost"));
        break;
    case kBidAskStopLoss:
        conditionText = m_block2.caption->text();
        break;
    case kTrail:
        conditionText = localizedString(QStringLiteral("ORD_Execution_Trail"));
        break;
    default:
        break;
    }
    right(m_block2.label->text(), conditionText);
    if (second == kTrail) {
        const RateTrailOpenOrderVC *trail = delegate() ? delegate()->getCurrentRateTrail2OpenOrderVC() : nullptr;
        right(localizedString(QStringLiteral("ORD_done_Trail_label")),
              trail ? textOrEmpty(trail->rateTrailStr()) : QString());
    } else {
        right(localizedString(QStringLiteral("ORD_Rate")),
              m_orderRate2ViewCtrl ? m_orderRate2ViewCtrl->rows().tfRate->text() : QString());
    }
    // The page has a single expiry input and it belongs to the first leg, so the second leg shows
    // a fixed text under the same label.
    right(m_expirationOrderViewCtrl ? m_expirationOrderViewCtrl->lblExpiration()->text() : QString(),
          localizedString(QStringLiteral("ORD_Constant")));
    return rows;
}

// ---- Dialog memory ----------------------------------------------------------------

void OcoOrderTypeViewCtrl::saveOrderParamSetting()
{
    view();
    const int first = selectedExecutionCondition();
    OrderParamSetting *setting = settingToSave(first, isRateCondition(first), first == kTrail);
    if (!setting)
        return;
    orderpage::saveExpiry(*setting, m_expirationOrderViewCtrl);
    const int second = selectedExecutionCondition2();
    setting->executeCondition2 = second;
    if (isRateCondition(second) && m_orderRate2ViewCtrl) {
        setting->sellBuy2 = sellBuy2();
        orderpage::saveRate(*m_orderRate2ViewCtrl, setting->radioRateType2, setting->rate2, setting->rateDiff2);
    } else if (second == kTrail && delegate()) {
        // The width is stored as text; loadOrderParamSetting turns it back into a number.
        if (const RateTrailOpenOrderVC *trail = delegate()->getCurrentRateTrail2OpenOrderVC())
            setting->rateTrail2 = trail->rateTrailStr();
    }
    setting->showBidAskStopLossExecCond = showBidAskStopLoss();
}

// Restores the stored choices. For each leg the condition is selected and its handler run before
// the rate is restored, because the handler rebuilds the rate view and would replace a restored
// value.
void OcoOrderTypeViewCtrl::loadOrderParamSetting()
{
    view();
    const std::shared_ptr<OrderParamSetting> setting = orderParamSetting();
    if (!setting)
        return;
    // Taken from the stored condition and side together with the current bid and ask, so a stored
    // rate is restored against today's market.
    const double reference1 =
        orderpage::referencePrice(setting->executeCondition1, setting->sellBuy1, bidValue(), askValue());
    m_block1.radio->selectCellWithTag(setting->executeCondition1);
    doSelectionExecutionCondition(m_block1.radio);
    if (isRateCondition(setting->executeCondition1))
        orderpage::restoreRate(m_orderRateViewCtrl, setting->radioRateType, setting->rate1, setting->rateDiff1,
                               setting->sellBuy1, setting->executeCondition1 == kLimit, reference1, localDecimal(),
                               format());
    else if (setting->executeCondition1 == kTrail && isNonEmptyText(setting->rateTrail) && delegate())
        if (RateTrailOpenOrderVC *trail = delegate()->getCurrentRateTrailOpenOrderVC())
            trail->loadRateTrail(OrderRateRules::rateValue(setting->rateTrail));
    orderpage::loadExpiry(*setting, m_expirationOrderViewCtrl);
    // The second side goes in before the second condition, since the matching rule compares the
    // sides when the condition is applied.
    m_sideBlock.radio->selectCellWithTag(setting->sellBuy2);
    doSelectionSellBuy2(m_sideBlock.radio);
    m_block2.radio->selectCellWithTag(setting->executeCondition2);
    doSelectionExecutionCondition2();
    // Read back from the matrix because the handler may have forced another condition than the
    // stored one.
    const int second = selectedExecutionCondition2();
    if (isRateCondition(setting->executeCondition2)) {
        const double reference2 =
            orderpage::referencePrice(setting->executeCondition2, setting->sellBuy2, bidValue(), askValue());
        orderpage::restoreRate(m_orderRate2ViewCtrl, setting->radioRateType2, setting->rate2, setting->rateDiff2,
                               setting->sellBuy2, second == kLimit, reference2, localDecimal(), format());
    } else if (setting->executeCondition2 == kTrail && isNonEmptyText(setting->rateTrail2) && delegate()) {
        if (RateTrailOpenOrderVC *trail = delegate()->getCurrentRateTrail2OpenOrderVC())
            trail->loadRateTrail(OrderRateRules::rateValue(setting->rateTrail2));
    }
    updateLblPipInfo();
    for (const orderpage::RadioBlock &block : {m_block1, m_block2})
        orderpage::showBidAskStopLossCell(block.radio, block.caption, setting->showBidAskStopLossExecCond);
    setShowBidAskStopLoss(setting->showBidAskStopLossExecCond);
    updateLayout();
    // The rule runs once more at the end, when sides, conditions and the shown cells are all in
    // their final state.
    checkValidSelectableExeConditionOCO2();
}

// ---- Keyboard loop and layout ------------------------------------------------------

void OcoOrderTypeViewCtrl::updateNextKeyView()
{
    if (!delegate() || !isViewLoaded())
        return;
    QList<QWidget *> views;
    const auto add = [&views](QWidget *view) {
        if (view)
            views.append(view);
    };
    views.append(pairKeyViews(true));
    add(m_block1.radio);
    const int first = selectedExecutionCondition();
    if (isRateCondition(first))
        appendRateKeyViews(views, m_orderRateViewCtrl);
    else if (first == kTrail)
        if (RateTrailOpenOrderVC *trail = delegate()->getCurrentRateTrailOpenOrderVC())
            add(trail->tfRateTrail());
    // The expiry view's widgets are asked for only once its view is loaded. A date expiry adds one
    // field, the date picker; a date with time adds three, the picker, the hour and the minute.
    if (m_expirationOrderViewCtrl && m_expirationOrderViewCtrl->isViewLoaded()) {
        add(m_expirationOrderViewCtrl->radioExpiration());
        const int expiry = orderpage::expiryTag(m_expirationOrderViewCtrl);
        if (expiry == ExpirationOrderViewCtrl::kExpireDate) {
            add(m_expirationOrderViewCtrl->datePicker());
        } else if (expiry == ExpirationOrderViewCtrl::kExpireDateTime) {
            add(m_expirationOrderViewCtrl->timePicker());
            add(m_expirationOrderViewCtrl->tfTimeHour());
            add(m_expirationOrderViewCtrl->tfTimeMinute());
        }
    }
    add(m_sideBlock.radio);
    appendRateKeyViews(views, m_orderRate2ViewCtrl);
    handOnKeyViews(views);
}

// Restacks the sections in the order set by loadView. Callers change visibility or height first
// and call this afterwards.
void OcoOrderTypeViewCtrl::updateLayout()
{
    stackSections(m_sections);
}
