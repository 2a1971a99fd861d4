/*
 * Runs the single-order page, where one pair, side, size and execution condition become the
 * window's first request leg. The chosen condition drives everything: it decides which of the
 * activation, trail, order-rate and expiry sections show, which input is checked, and which fields
 * of the leg, the confirmation and the dialog memory are filled. Rate, pair and side events first
 * update the page's own bid, ask, decimals or side, and then pass these values to the sub-views.
 * The order-rate sub-view is handed on from page to page, while the activation and trail sub-views
 * belong to the window and are only moved into this page's containers. A change of sections ends
 * in updateLayout, which measures the visible ones, renews the keyboard loop and has the window
 * lay itself out again.
 */
#include "orders/NormalOrderTypeViewCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/LocalizedText.h"
#include "core/TextHelpers.h"
#include "core/Utils.h"
#include "core/settings/OrderSettings.h"
#include "ui/kit/OrderRateRules.h"
#include "platform/Format.h"
#include "push/CommonUtils.h"
#include "push/PriceConversions.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/ContainerViewBackGround.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/formatters/CustomNSFormatter.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperValue.h"
#include "ui/theme/WidgetColors.h"
#include "ui/kit/WindowHelpers.h"
#include "orders/RateTrailOpenOrderVC.h"

namespace {

// The pattern of the expiry date written into the request leg. The confirmation uses a localized
// pattern instead, so changing the displayed format must not touch this one.
const QString kDottedDate = QStringLiteral("yyyy.MM.dd");
// Heights of the box behind the condition radios with the second row collapsed and shown. The
// caption box beside it keeps the one-row height in both cases.
constexpr int kConditionRadioOneRow = 29;
constexpr int kConditionRadioTwoRows = 49;

// The conditions whose price is entered in the order-rate sub-view. Market has no price and a
// trailing stop takes a width from its own sub-view, so both answer false, as does -1 when nothing
// is selected.
bool isRateCondition(int condition)
{
    return condition == NormalOrderTypeViewCtrl::kConditionLimit || condition == NormalOrderTypeViewCtrl::kConditionStop
           || condition == NormalOrderTypeViewCtrl::kConditionBidAskStopLoss;
}

// Gives a container the layout that moveInto relies on: moveInto uses container->layout() without
// a test, so a container must pass through here before a view is moved into it.
QVBoxLayout *plainColumn(QWidget *container)
{
    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// Moves a sub-view's view into the container's column unless it is there already.
void moveInto(QWidget *container, QWidget *view)
{
    if (!container || !view)
        return;
    // Having the right parent is not enough, because a view can be a child of the container and
    // still be missing from its layout; indexOf then gives -1 and the view is added.
    if (view->parentWidget() != container || container->layout()->indexOf(view) < 0) {
        view->setParent(container);
        container->layout()->addWidget(view);
    }
    // Qt hides a widget when its parent changes, so a view that was just moved would stay
    // invisible inside a visible section without this call.
    view->show();
}

QString integerText(qint64 value)
{
    return platform::format(QStringLiteral("%d"), value);
}

// A buy order gets the bid caption, and any other side value gets the ask caption. This matches
// loadOrderParamSetting, which measures this condition from the bid for a buy and from the ask for
// a sell.
QString bidAskStopLossCaption(int side)
{
    return localizedString(side == OrderWireCode::Buy ? QStringLiteral("ORD_EXECUTION_BID_STOPLOSS")
                                                      : QStringLiteral("ORD_EXECUTION_ASK_STOPLOSS"));
}

} // namespace

NormalOrderTypeViewCtrl::NormalOrderTypeViewCtrl(QWidget *parent)
    : BaseOrderTypeViewCtrl(QStringLiteral("NormalOrderTypeViewCtrl"), parent)
{
    // Replaces the base's -1; saveOrderParamSetting stores this number as the order method in the
    // dialog memory.
    setOrderType(0);
}

NormalOrderTypeViewCtrl::~NormalOrderTypeViewCtrl() = default;

// Creates the six stacked sections with empty containers for the sub-views, which are filled
// later: the pair sub-view by buildUIFirstLoad, the others when a condition or
// loadInputMultiOrderDto needs them. No localized text is set here.
void NormalOrderTypeViewCtrl::loadView()
{
    setFixedWidth(420);
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 2, 0, 2);
    top->setSpacing(2);
    // Keeps the layout from imposing its own minimum size on the page; the height is computed and
    // fixed by updateLayout.
    top->setSizeConstraint(QLayout::SetNoConstraint);

    m_currencyPairContainerView = new QWidget(this);
    auto *pairColumn = plainColumn(m_currencyPairContainerView);
    m_lblOrderTypeTitle1 = new QLabel(m_currencyPairContainerView);
    QFont heading = m_lblOrderTypeTitle1->font();
    heading.setBold(true);
    m_lblOrderTypeTitle1->setFont(heading);
    m_lblOrderTypeTitle1->setContentsMargins(6, 2, 6, 0);
    pairColumn->addWidget(m_lblOrderTypeTitle1);

    m_activatePriceContainerView = new QWidget(this);
    plainColumn(m_activatePriceContainerView);

    m_exeConditionContainerView = new QWidget(this);
    auto *conditionRow = new QHBoxLayout(m_exeConditionContainerView);
    conditionRow->setContentsMargins(6, 0, 6, 0);
    conditionRow->setSpacing(4);
    conditionRow->setAlignment(Qt::AlignTop);
    m_containerViewLblExecutionCondition = new ContainerViewBackGround(m_exeConditionContainerView);
    m_containerViewLblExecutionCondition->setFixedSize(74, kConditionRadioOneRow);
    auto *captionLayout = new QHBoxLayout(m_containerViewLblExecutionCondition);
    captionLayout->setContentsMargins(4, 0, 4, 0);
    m_lblExecutionCondition = new QLabel(m_containerViewLblExecutionCondition);
    captionLayout->addWidget(m_lblExecutionCondition);
    m_containerViewRadioExecutionCondition = new ContainerViewBackGround(m_exeConditionContainerView);
    auto *radioLayout = new QHBoxLayout(m_containerViewRadioExecutionCondition);
    radioLayout->setContentsMargins(1, 1, 1, 1);
    radioLayout->setAlignment(Qt::AlignTop);
    auto *matrix = new RadioMatrix(2, 4, m_containerViewRadioExecutionCondition);
    m_radioExecutionCondition = matrix;
    m_lblBidAskStopLossExecCond = new QLabel(matrix);
    // The caption spans columns 1 to 3 of the second row, beside the bid/ask stop-loss cell in
    // column 0. It is a label of its own because its text changes with the side.
    matrix->gridLayout()->addWidget(m_lblBidAskStopLossExecCond, 1, 1, 1, 3);
    radioLayout->addWidget(matrix);
    conditionRow->addWidget(m_containerViewLblExecutionCondition, 0, Qt::AlignTop);
    conditionRow->addWidget(m_containerViewRadioExecutionCondition, 1, Qt::AlignTop);

    m_rateTrailView = new QWidget(this);
    plainColumn(m_rateTrailView);
    m_orderRateContainerView = new QWidget(this);
    plainColumn(m_orderRateContainerView);
    m_expirationContainerView = new QWidget(this);
    plainColumn(m_expirationContainerView);

    // Top to bottom on screen: pair and size, activation rate, condition,
    // trail width, order rate, expiry.
    for (QWidget *section : {m_currencyPairContainerView, m_activatePriceContainerView, m_exeConditionContainerView,
                             m_rateTrailView, m_orderRateContainerView, m_expirationContainerView})
        top->addWidget(section);
    top->addStretch(1);
    // These four sections start hidden and appear only when the condition calls for them. The pair
    // and condition sections are never hidden by this page.
    for (QWidget *lent : {m_activatePriceContainerView, m_rateTrailView, m_orderRateContainerView, m_expirationContainerView})
        lent->hide();
    // The area starts with two rows, and buildExecutionCondition only ever shrinks it. Starting
    // with one row would leave the bid/ask stop-loss cell collapsed even when the setting turns it
    // on.
    setConditionAreaRows(true);

    connect(matrix, &RadioMatrix::activated, this, [this, matrix] { doSelectionExecutionCondition(matrix); });
}

void NormalOrderTypeViewCtrl::awakeFromNib()
{
    buildUIFirstLoad();
}

// ---- Building ------------------------------------------------------------------

void NormalOrderTypeViewCtrl::buildUIFirstLoad()
{
    // The user's setting decides about the bid/ask stop-loss only while didFirstOrderTypeVCLoad is
    // false; otherwise the value already set on the page is kept. Missing operation settings count
    // as off. This must come before buildExecutionCondition, which reads the flag.
    if (!didFirstOrderTypeVCLoad()) {
        const auto operation = OrderSettings::getOrderSettings()->orderOperation();
        setShowBidAskStopLoss(operation && operation->bidAskStopLoss);
    }
    if (!m_currencyPairAndLotNumberViewCtrl) {
        m_currencyPairAndLotNumberViewCtrl = new CurrencyPairAndLotNumberViewCtrl(m_currencyPairContainerView);
        m_currencyPairAndLotNumberViewCtrl->setDelegate(this);
        m_currencyPairContainerView->layout()->addWidget(m_currencyPairAndLotNumberViewCtrl->view());
    }
    setTextColour(m_lblOrderTypeTitle1, ColorDataBases::colorString());
    m_lblOrderTypeTitle1->setText(localizedString(QStringLiteral("OPE_NORMAL_Header")));
    buildExecutionCondition();
    checkValidActivatePriceView();
}

void NormalOrderTypeViewCtrl::buildExecutionCondition()
{
    const OptionalColor label = ColorDataBases::colorString();
    m_lblExecutionCondition->setText(localizedString(QStringLiteral("ORD_Execution_condition")));
    setTextColour(m_lblExecutionCondition, label);
    setTextColour(m_lblBidAskStopLossExecCond, label);
    m_radioExecutionCondition->setCell(0, 0, kConditionMarket, localizedString(QStringLiteral("ORD_Execution_Market")));
    m_radioExecutionCondition->setCell(0, 1, kConditionLimit, localizedString(QStringLiteral("ORD_Execution_Limit")));
    m_radioExecutionCondition->setCell(0, 2, kConditionStop, localizedString(QStringLiteral("ORD_Execution_Stoplost")));
    m_radioExecutionCondition->setCell(0, 3, kConditionTrail, localizedString(QStringLiteral("ORD_Execution_Trail")));
    m_radioExecutionCondition->setCell(1, 0, kConditionBidAskStopLoss, QString());
    // The rest of the second row holds the bid/ask stop-loss caption, no cells.
    for (int column = 1; column < m_radioExecutionCondition->numberOfColumns(); ++column) {
        QRadioButton *unused = m_radioExecutionCondition->cellAtRow(1, column);
        m_radioExecutionCondition->setCellTransparent(unused, true);
        unused->setEnabled(false);
        // The tag -1 equals none of the condition tags, so these filler cells can't be taken for a
        // real condition.
        m_radioExecutionCondition->setTagOfCell(unused, -1);
    }
    m_radioExecutionCondition->setTextColor(label);
    m_lblBidAskStopLossExecCond->setText(bidAskStopLossCaption(isSellBuyType()));
    // Only the off case needs work, since loadView left the cell shown and the area two rows high.
    if (!showBidAskStopLoss()) {
        showBidAskStopLossCell(false);
        setConditionAreaRows(false);
    }
}

// Hides the cell by making it transparent and disabled, so it stays in the matrix with its tag and
// can be shown again. The height of the area doesn't change here; callers pair this with
// setConditionAreaRows when the row itself comes or goes.
void NormalOrderTypeViewCtrl::showBidAskStopLossCell(bool shown)
{
    QRadioButton *cell = m_radioExecutionCondition->cellWithTag(kConditionBidAskStopLoss);
    m_radioExecutionCondition->setCellTransparent(cell, !shown);
    if (cell)
        cell->setEnabled(shown);
    m_lblBidAskStopLossExecCond->setVisible(shown);
}

// The collapsed row and the two fixed heights must change together. updateLayout takes the height
// of a fixed section as it stands, so a height left behind would show as a gap or cut off the
// second row.
void NormalOrderTypeViewCtrl::setConditionAreaRows(bool twoRows)
{
    m_radioExecutionCondition->setRowCollapsed(1, !twoRows);
    m_exeConditionContainerView->setFixedHeight(twoRows ? kTwoRowsHeight : kOneRowHeight);
    m_containerViewRadioExecutionCondition->setFixedHeight(twoRows ? kConditionRadioTwoRows : kConditionRadioOneRow);
}

void NormalOrderTypeViewCtrl::buildOrderRateContainerView()
{
    // Takes over the order-rate sub-view that the previous page gave up, so its state carries
    // across the tab change. The window hands it over once, so the sub-view is kept here at once
    // and a new one is made only when the page still has none.
    if (delegate() && delegate()->isAvaiableCurrentOrderRateCtrl()) {
        if (std::unique_ptr<OrderRateViewCtrl> handed = delegate()->getCurrentOrderRateCtrl()) {
            if (m_orderRateViewCtrl)
                m_orderRateViewCtrl->deleteLater();
            m_orderRateViewCtrl = handed.release();
            // saveCurrentOrderRateViewCtrl cleared the delegate when the former page gave the
            // sub-view up, so its reports reach this page only after this call.
            m_orderRateViewCtrl->setDelegate(this);
        }
    }
    if (!m_orderRateViewCtrl) {
        m_orderRateViewCtrl = new OrderRateViewCtrl(m_orderRateContainerView);
        m_orderRateViewCtrl->setDelegate(this);
    }
    moveInto(m_orderRateContainerView, m_orderRateViewCtrl->view());
}

void NormalOrderTypeViewCtrl::buildExpirationOrderView()
{
    // The expiry sub-view is made once, on the first condition that has an expiry. A page that has
    // only shown a market order therefore has a null pointer here, which is why the other methods
    // test it.
    if (m_expirationOrderViewCtrl)
        return;
    m_expirationOrderViewCtrl = new ExpirationOrderViewCtrl(m_expirationContainerView);
    m_expirationOrderViewCtrl->setDelegate(this);
    m_expirationContainerView->layout()->addWidget(m_expirationOrderViewCtrl->view());
    // The section is given a fixed height, so a later change in the sub-view's height must come
    // through resizeLayoutExpirationOrderViewCtrl to be seen.
    m_expirationContainerView->setFixedHeight(m_expirationOrderViewCtrl->height());
}

void NormalOrderTypeViewCtrl::buildTimeExpiration()
{
    // A market order returns before isFirstLoad is cleared. If the page opens on market and the
    // user then chooses limit, the flag is still true and the expiry fields get their first
    // filling at that moment.
    if (selectedExecutionCondition() == kConditionMarket || !m_expirationOrderViewCtrl)
        return;
    if (isFirstLoad() && delegate()) {
        std::optional<DateTimeData> &saved = delegate()->dateTimeData();
        // A date and time carried over from another page win over the leg and the settings.
        if (saved && saved->isHaveData())
            m_expirationOrderViewCtrl->buildDataWithTimeSpecified(*saved);
        else
            m_expirationOrderViewCtrl->buildDataWith(delegate()->inputOrderDtoFirst(), delegate()->localOrderSettings());
        // Cleared after the first filling so that later changes of condition leave what the user
        // entered in the expiry fields alone.
        setIsFirstLoad(false);
    }
}

// ---- Execution condition and sections ------------------------------------------

int NormalOrderTypeViewCtrl::selectedExecutionCondition() const
{
    return m_radioExecutionCondition ? m_radioExecutionCondition->selectedTag() : -1;
}

void NormalOrderTypeViewCtrl::setSectionVisible(QWidget *section, bool visible)
{
    // isHidden reports the section's own flag, whereas isVisible would also be false while a
    // parent is not yet shown. The comparison therefore works before the window appears, and
    // setVisible runs only on a real change.
    if (section->isHidden() == visible)
        section->setVisible(visible);
}

// The one route by which a condition takes effect, shared by the user's click, the loading of the
// leg and the restoring of the memory. It sets the sections first, then refreshes the sub-views,
// and measures last.
void NormalOrderTypeViewCtrl::selectRadioExecutionConditionByTag(int tag)
{
    view();
    if (tag != m_radioExecutionCondition->selectedTag())
        m_radioExecutionCondition->selectCellWithTag(tag);
    bool pairNewlyChosen = false;
    // Reads the tag back from the matrix instead of trusting the argument, so the sections follow
    // the cell that is really selected.
    switch (m_radioExecutionCondition->selectedTag()) {
    case kConditionMarket:
        setSectionVisible(m_orderRateContainerView, false);
        setSectionVisible(m_expirationContainerView, false);
        break;
    case kConditionLimit:
    case kConditionStop:
    case kConditionBidAskStopLoss:
        setSectionVisible(m_orderRateContainerView, true);
        setSectionVisible(m_expirationContainerView, true);
        buildExpirationOrderView();
        buildTimeExpiration();
        // A pair was chosen while the order rate was hidden under market or trail. The refresh
        // below is then made as a new pair choice, now with a condition that uses a rate. The
        // window's flag is cleared here so that this happens once.
        if (delegate() && delegate()->isSelectCPairWhenMarketOrTrail()) {
            delegate()->setIsSelectCPairWhenMarketOrTrail(false);
            pairNewlyChosen = true;
        }
        break;
    case kConditionTrail:
        // A trailing stop has no order rate but does have an expiry, so it shares only half of the
        // rate conditions' setup.
        setSectionVisible(m_orderRateContainerView, false);
        setSectionVisible(m_expirationContainerView, true);
        buildExpirationOrderView();
        buildTimeExpiration();
        break;
    default:
        break;
    }
    checkValidActivatePriceView();
    checkValidRateTrailView();
    updateDataOrderRateViewCtrlWithIsSelectionCPair(pairNewlyChosen, false);
    updateDataActivatePriceVCWithIsSelectionCPair(false, std::nullopt);
    updateDataRateTrailVCWithIsSelectionCPair(false, std::nullopt);
    // checkValidActivatePriceView has already laid the page out, but before the trail section was
    // settled. Without this second pass the height could be that of the former trail state.
    updateLayout();
}

void NormalOrderTypeViewCtrl::doSelectionExecutionCondition(RadioMatrix *matrix)
{
    if (!matrix)
        return;
    selectRadioExecutionConditionByTag(matrix->selectedTag());
    if (delegate())
        delegate()->makeFirstResponderWithObject(matrix);
}

void NormalOrderTypeViewCtrl::checkValidActivatePriceView()
{
    view();
    const int condition = selectedExecutionCondition();
    // Only limit and stop can wait for an activation rate. For every other condition the section
    // is hidden even when the window's switch is on.
    if (delegate() && delegate()->isActivatePriceVisible()
        && (condition == kConditionLimit || condition == kConditionStop)) {
        if (ActivatePriceOpenOrderVC *activation = delegate()->getCurrentActivatePriceOpenOrderVC()) {
            // The sub-view belongs to the window and other pages can take it, so the delegate and
            // the parent are claimed again each time the section is shown.
            activation->setDelegate(this);
            moveInto(m_activatePriceContainerView, activation->view());
        }
        setSectionVisible(m_activatePriceContainerView, true);
    } else {
        setSectionVisible(m_activatePriceContainerView, false);
    }
    updateLayout();
}

// Shows the window's trail sub-view for the trailing stop alone. Unlike
// checkValidActivatePriceView it doesn't lay the page out, so the caller has to run updateLayout
// afterwards.
void NormalOrderTypeViewCtrl::checkValidRateTrailView()
{
    if (selectedExecutionCondition() == kConditionTrail && delegate()) {
        if (RateTrailOpenOrderVC *trail = delegate()->getCurrentRateTrailOpenOrderVC())
            moveInto(m_rateTrailView, trail->view());
        setSectionVisible(m_rateTrailView, true);
    } else {
        setSectionVisible(m_rateTrailView, false);
    }
}

// ---- Refreshing the sub-views ----------------------------------------------------

QString NormalOrderTypeViewCtrl::pairTitle() const
{
    // Gives the empty text until the pair sub-view's view is loaded, because the pop-up can't be
    // asked before that.
    return m_currencyPairAndLotNumberViewCtrl && m_currencyPairAndLotNumberViewCtrl->isViewLoaded()
               ? m_currencyPairAndLotNumberViewCtrl->popupCurrencyPair()->currentText()
               : QString();
}

void NormalOrderTypeViewCtrl::updateDataOrderRateViewCtrlWithIsSelectionCPair(bool isSelectionCPair, bool isRefresh)
{
    // Does nothing until buildOrderRateContainerView has given the page a rate sub-view, so
    // earlier events only change the page's stored values.
    if (!m_orderRateViewCtrl || !delegate())
        return;
    m_orderRateViewCtrl->buildDataRateOrderWithCurrencyPair(
        pairTitle(), isSelectionCPair, isRefresh, selectedExecutionCondition(), 1, localDecimal(), isSellBuyType(),
        bidValue(), askValue(), delegate()->getOpenOrderParam(), delegate()->localOrderSettings());
}

// Refreshes the activation sub-view even while its section is hidden, so its figures are current
// when it appears. The window makes the sub-view on the first request, so this call can also
// create it. A missing pair text goes with calls that don't choose a pair.
void NormalOrderTypeViewCtrl::updateDataActivatePriceVCWithIsSelectionCPair(bool isSelectionCPair,
                                                                            const OptionalText &cPair)
{
    if (!delegate())
        return;
    if (ActivatePriceOpenOrderVC *activation = delegate()->getCurrentActivatePriceOpenOrderVC())
        activation->buildDataActivatePriceWithIsSelectionCPair(isSelectionCPair, cPair, localDecimal(), isSellBuyType(),
                                                               bidValue(), askValue());
}

void NormalOrderTypeViewCtrl::updateDataRateTrailVCWithIsSelectionCPair(bool isSelectionCPair, const OptionalText &cPair)
{
    if (!delegate())
        return;
    if (RateTrailOpenOrderVC *trail = delegate()->getCurrentRateTrailOpenOrderVC())
        trail->buildDataRateTrailWithIsSelectionCPair(isSelectionCPair, cPair, localDecimal(), isSellBuyType(),
                                                      bidValue(), askValue(), delegate()->localOrderSettings());
}

// ---- Events ----------------------------------------------------------------------

void NormalOrderTypeViewCtrl::refreshStreaming(bool isBid, bool, const QString &newNumberString, bool)
{
    const double value = OrderRateRules::rateValue(newNumberString);
    // One push carries one side, so only that side is replaced and the other keeps its last value.
    // All three sub-views are then refreshed with both, since the side and condition decide which
    // of the two a sub-view needs.
    if (isBid)
        setBidValue(value);
    else
        setAskValue(value);
    updateDataOrderRateViewCtrlWithIsSelectionCPair(false, true);
    updateDataActivatePriceVCWithIsSelectionCPair(false, std::nullopt);
    updateDataRateTrailVCWithIsSelectionCPair(false, std::nullopt);
}

void NormalOrderTypeViewCtrl::selectCurrencyPairWithObject(QComboBox *popup, bool isChoiceDirect)
{
    if (!popup || !delegate())
        return;
    // On a direct choice the window's own settings take over the user's current tables before the
    // sub-views below are rebuilt from them. When both pointers name the same object there is
    // nothing to copy.
    if (isChoiceDirect) {
        const auto user = OrderSettings::getOrderSettings();
        const auto local = delegate()->localOrderSettings();
        if (local && local != user) {
            local->setTableData(user->tableData());
            local->setTableDataPip(user->tableDataPip());
        }
    }
    const QString title = popup->currentText();
    const auto rate = CommonUtils::findRateInformationFromSymbolText(title);
    // A pair without a rate gets 0 on both sides, so the former pair's prices can't be used for
    // the new one.
    setBidValue(rate ? OrderRateRules::rateValue(rate->bidRate) : 0);
    setAskValue(rate ? OrderRateRules::rateValue(rate->askRate) : 0);
    // The decimals of the pair's bid text; without a rate yet, the pair's own
    // digits, so that a typed rate is never cut to a whole number.
    int digits = 0;
    if (rate) {
        digits = OrderRateRules::decimalsOfRateText(rate->bidRate);
    } else if (const auto pair = marketConditionLookup()->searchMarketConditionFromText(title)) {
        digits = CustomNSFormatter::leadingInteger(textOrEmpty(pair->decimalEffectiveDigit));
    }
    // The digits and the format are set together and before the refreshes. The sub-views receive
    // the digits, while saveInputMultiOrderDto writes prices with the format, so the two must
    // describe the same pair.
    setLocalDecimal(digits);
    setFormat(OrderRateRules::rateFormat(digits));
    updateDataOrderRateViewCtrlWithIsSelectionCPair(true, false);
    updateDataActivatePriceVCWithIsSelectionCPair(true, title);
    updateDataRateTrailVCWithIsSelectionCPair(true, title);
    // loadInputMultiOrderDto sets this state to 1, and the first pair report after it only moves
    // it to 2. From then on, a pair chosen under market or trail raises the window's flag. For
    // example, choosing a pair on market and then limit makes selectRadioExecutionConditionByTag
    // treat the pair as newly chosen.
    if (isFirstLoadCurrencyPair() == 1) {
        setIsFirstLoadCurrencyPair(2);
    } else if (isFirstLoadCurrencyPair() == 2) {
        const int condition = selectedExecutionCondition();
        if (condition == kConditionMarket || condition == kConditionTrail)
            delegate()->setIsSelectCPairWhenMarketOrTrail(true);
    }
    delegate()->choiceCurrencyPairAtViewCtrl(this, popup);
}

void NormalOrderTypeViewCtrl::selectSellBuyWithObject(RadioMatrix *radioSellBuy)
{
    if (!radioSellBuy)
        return;
    // The side is stored first because the three refreshes and the caption below all read it back
    // from the page.
    setIsSellBuyType(radioSellBuy->selectedTag());
    updateDataOrderRateViewCtrlWithIsSelectionCPair(false, false);
    updateDataActivatePriceVCWithIsSelectionCPair(false, std::nullopt);
    updateDataRateTrailVCWithIsSelectionCPair(false, std::nullopt);
    if (m_lblBidAskStopLossExecCond)
        m_lblBidAskStopLossExecCond->setText(bidAskStopLossCaption(isSellBuyType()));
    if (delegate())
        delegate()->choiceSellBuyAtViewCtrl(this, radioSellBuy);
}

void NormalOrderTypeViewCtrl::selectRadioRateWithObject(RadioMatrix *)
{
    // The keyboard loop contains either the rate field or the distance field, depending on this
    // radio, so it has to be rebuilt when the radio changes.
    updateNextKeyView();
}

void NormalOrderTypeViewCtrl::makeFirstResponderWithObject(QWidget *object)
{
    if (delegate())
        delegate()->makeFirstResponderWithObject(object);
}

void NormalOrderTypeViewCtrl::resizeLayoutExpirationOrderViewCtrl(ExpirationOrderViewCtrl *viewCtrl)
{
    if (!viewCtrl)
        return;
    // The new fixed height must be in place before updateLayout, which adds up the sections'
    // heights.
    m_expirationContainerView->setFixedHeight(viewCtrl->height());
    updateLayout();
}

// ---- Loading and writing the first leg -------------------------------------------

int NormalOrderTypeViewCtrl::expiryTag() const
{
    // Gives -1 when there is no loaded expiry sub-view, which falls into the default branch of the
    // switches that use it.
    return m_expirationOrderViewCtrl && m_expirationOrderViewCtrl->isViewLoaded()
               ? m_expirationOrderViewCtrl->radioExpiration()->selectedTag()
               : -1;
}

// Fills the page from the first leg. The order matters: the pair data and the order-rate sub-view
// must be there before the condition is selected, because that selection refreshes the sub-views
// with the pair and the prices.
void NormalOrderTypeViewCtrl::loadInputMultiOrderDto()
{
    view();
    if (!delegate())
        return;
    // Set before the pair data is built, so that a pair report caused by loading is counted as the
    // first one and not as the user's choice.
    setIsFirstLoadCurrencyPair(1);
    m_currencyPairAndLotNumberViewCtrl->buildCurrencyPairAndLotNumberData(delegate()->inputOrderDtoFirst());
    if (const auto settings = delegate()->localOrderSettings()) {
        if (const auto initial = settings->orderInitial())
            m_currencyPairAndLotNumberViewCtrl->radioCrossOrder()->selectCellWithTag(initial->crossOrder);
    }
    buildOrderRateContainerView();
    int condition = CustomNSFormatter::leadingInteger(textOrEmpty(delegate()->inputOrderDtoFirst().orderType));
    // The leg stores an order with an activation rate under its own type, but the radios have no
    // cell for it. The type is turned back into plain limit or stop; the activation part lives in
    // its own sub-view.
    if (condition == OrderWireCode::TypeTriggerLimit)
        condition = kConditionLimit;
    else if (condition == OrderWireCode::TypeTriggerStop)
        condition = kConditionStop;
    selectRadioExecutionConditionByTag(condition);
    if (m_expirationOrderViewCtrl)
        m_expirationOrderViewCtrl->doSelectionRadioExpiration(m_expirationOrderViewCtrl->radioExpiration());
    buildTimeExpiration();
    updateLblPipInfo();
    updateLayout();
}

// Shows one error through the window, which owns the alert from here on and returns once it is
// closed. Without a window nothing is shown, but the caller still returns false, so the order is
// refused either way.
void NormalOrderTypeViewCtrl::fail(const QString &message)
{
    auto alert = std::make_unique<AlertDlgCtrl>(localizedString(QStringLiteral("ORD_result_order_error_title")), message);
    if (delegate())
        delegate()->validateAtViewCtrl(this, std::move(alert));
}

// Checks from the top of the page down and stops at the first failure, so the user sees one
// message at a time. The size always counts; the activation, rate, trail and expiry checks apply
// only when the condition uses them.
bool NormalOrderTypeViewCtrl::isValidateInputMultiOrderDto()
{
    view();
    const auto pair = marketConditionLookup()->searchMarketConditionFromText(pairTitle());
    const double size = CustomNSFormatter::leadingDouble(m_currencyPairAndLotNumberViewCtrl->tfLotNumber()->text());
    if (size <= 0) {
        fail(localizedString(QStringLiteral("ERR_LOT_NUMBER_IS_0")));
        return false;
    }
    const QString maxLot = pair ? textOrEmpty(pair->orderMaxLot) : QString();
    // A size equal to the maximum passes. The size is read with its fraction and the maximum as a
    // whole number, so with a maximum of 100 a size of 100 is accepted and 100.5 is refused.
    if (size > CustomNSFormatter::leadingInteger(maxLot)) {
        // The texts are the formats; the service's figure is only ever an argument.
        const QString first = platform::format(localizedString(QStringLiteral("ERR_LOT_NUMBER_MORE_THAN_MAX_1")), maxLot);
        const QString second = platform::format(localizedString(QStringLiteral("ERR_LOT_NUMBER_MORE_THAN_MAX_2")), maxLot);
        fail(platform::format(QStringLiteral("%@%@%@"), first, QStringLiteral("\n"), second));
        return false;
    }
    if (isEnablingActivatePriceView()) {
        // No null test is needed here: isEnablingActivatePriceView is true only when the window
        // has its switch on and the box in this very sub-view is ticked.
        const ActivatePriceOpenOrderVC *activation = delegate()->getCurrentActivatePriceOpenOrderVC();
        if (activation->activateRateDouble() <= 0 || !isNonEmptyText(activation->activateRateStr())
            || activation->tfRate()->text().isEmpty()) {
            fail(localizedString(QStringLiteral("TRIGGER_IS_WRONG")));
            return false;
        }
    }
    const int condition = selectedExecutionCondition();
    if (isRateCondition(condition)) {
        // Both the visible field and the number behind it are tested. The order is written from
        // the number, so text in the field alone is not enough.
        if (!m_orderRateViewCtrl || m_orderRateViewCtrl->tfRate()->text().isEmpty()
            || m_orderRateViewCtrl->stepperValue()->rateFloatValue1() == 0) {
            fail(localizedString(QStringLiteral("ERR_RATE_INPUT")));
            return false;
        }
    }
    if (condition == kConditionTrail) {
        const RateTrailOpenOrderVC *trail = delegate() ? delegate()->getCurrentRateTrailOpenOrderVC() : nullptr;
        if (!trail || !isNonEmptyText(trail->rateTrailStr()) || trail->rateTrail() <= 0) {
            fail(localizedString(QStringLiteral("ERR_IFOCO_TRAIL_EMPTY")));
            return false;
        }
    }
    // A market order has no expiry, so the check ends here even if an expiry sub-view remains from
    // an earlier condition.
    if (condition == kConditionMarket || !m_expirationOrderViewCtrl)
        return true;
    switch (expiryTag()) {
    case ExpirationOrderViewCtrl::kExpireDate:
        if (!m_expirationOrderViewCtrl->datePicker()->dateValue()) {
            fail(localizedString(QStringLiteral("ERR_BLANK_DATE_INPUT")));
            return false;
        }
        break;
    case ExpirationOrderViewCtrl::kExpireDateTime:
        if (!m_expirationOrderViewCtrl->timePicker()->dateValue()) {
            fail(localizedString(QStringLiteral("ERR_BLANK_DATE_INPUT")));
            return false;
        }
        // Fields holding only spaces count as blank. The date has been checked before this, so a
        // missing date is reported ahead of a missing time.
        if (m_expirationOrderViewCtrl->tfTimeHour()->text().trimmed().isEmpty()
            || m_expirationOrderViewCtrl->tfTimeMinute()->text().trimmed().isEmpty()) {
            fail(localizedString(QStringLiteral("ERR_BLANK_TIME_INPUT")));
            return false;
        }
        break;
    default:
        break;
    }
    return true;
}

// Turns the page into the first request leg and leaves the other two legs alone. It checks nothing
// itself, so the window calls isValidateInputMultiOrderDto first when ordering; on a tab change it
// runs on whatever has been entered.
void NormalOrderTypeViewCtrl::saveInputMultiOrderDto()
{
    view();
    if (!delegate())
        return;
    // Each condition fills only its own fields, so the leg is emptied first. Without this, going
    // from stop to limit would send the new price together with the old trigger price.
    eraseInputOrderDtoFirst();
    InputMultiOrderDto &leg = delegate()->inputOrderDtoFirst();
    const CurrencyPairAndLotNumberViewCtrl *pair = m_currencyPairAndLotNumberViewCtrl;
    const int condition = selectedExecutionCondition();
    const bool activation = isEnablingActivatePriceView();
    leg.orderSubId = QStringLiteral("1");
    leg.symbolCode = marketConditionLookup()->searchSymbolCodeFromText(pairTitle()).value_or(QStringLiteral(""));
    leg.orderQty = longText(pair->stepperValue()->lotValue());
    // An activation rate changes the type sent. Testing for limit alone is enough, because the
    // activation can only be enabled for limit or stop.
    if (activation)
        leg.orderType = condition == kConditionLimit ? longText(OrderWireCode::TypeTriggerLimit)
                                                     : longText(OrderWireCode::TypeTriggerStop);
    else
        leg.orderType = longText(condition);
    leg.side = longText(pair->radioSellBuy()->selectedTag());
    const int cross = pair->radioCrossOrder()->selectedTag();
    leg.openClose = cross == OrderWireCode::StraddleAllowed ? QStringLiteral("1") : QStringLiteral("3");
    leg.straddle = platform::format(QStringLiteral("%li"), cross);
    // For a market order the expiry fields keep the empty texts set by the erase, even when the
    // expiry sub-view still holds a date.
    if (condition != kConditionMarket && m_expirationOrderViewCtrl) {
        const int expiry = expiryTag();
        leg.orderExpireType = longText(expiry);
        if (expiry == ExpirationOrderViewCtrl::kExpireDate) {
            // The date-only and the date-with-time choices have separate pickers, so each branch
            // must read its own one.
            leg.orderExpireDate = dateTextEnUS(m_expirationOrderViewCtrl->datePicker()->dateValue(), kDottedDate);
        } else if (expiry == ExpirationOrderViewCtrl::kExpireDateTime) {
            leg.orderExpireDate = dateTextEnUS(m_expirationOrderViewCtrl->timePicker()->dateValue(), kDottedDate);
            // Hour and minute are written as plain numbers joined by a dot, without leading zeros:
            // 09 and 05 in the fields become 9.5.
            leg.orderExpireTime = platform::format(
                QStringLiteral("%d%@%d"), CustomNSFormatter::leadingInteger(m_expirationOrderViewCtrl->tfTimeHour()->text()),
                QStringLiteral("."), CustomNSFormatter::leadingInteger(m_expirationOrderViewCtrl->tfTimeMinute()->text()));
        }
    }
    const double rate = m_orderRateViewCtrl ? m_orderRateViewCtrl->stepperValue()->rateFloatValue1() : 0;
    // The rate goes into a different field for each kind of condition: price for a limit,
    // triggerPrice for the two stops, and the trail width as typed into adjPrice. The fields not
    // chosen stay empty.
    if (condition == kConditionLimit)
        leg.price = OrderRateRules::formatRate(format(), rate);
    else if (condition == kConditionStop || condition == kConditionBidAskStopLoss)
        leg.triggerPrice = OrderRateRules::formatRate(format(), rate);
    else if (condition == kConditionTrail) {
        const RateTrailOpenOrderVC *trail = delegate()->getCurrentRateTrailOpenOrderVC();
        leg.adjPrice = trail ? textOrEmpty(trail->rateTrailStr()) : QString();
    }
    // Uses the same pair format as the order price, so both rates of the leg go out with the same
    // number of decimals.
    if (activation)
        leg.activatePrice =
            OrderRateRules::formatRate(format(), delegate()->getCurrentActivatePriceOpenOrderVC()->activateRateDouble());
    // Keeps the expiry date and time in the window, where buildTimeExpiration of the next page can
    // pick them up.
    saveDateTimeData();
}

// ---- Confirmation ----------------------------------------------------------------

OrderConfirmDlgRows NormalOrderTypeViewCtrl::returnOrderConfirmDlg()
{
    // Lists the confirmation from the controls, not from the leg, in the order of the page.
    // Everything goes into the one column; leftView and rightViews keep their defaults.
    view();
    OrderConfirmDlgRows rows;
    const CurrencyPairAndLotNumberViewCtrl *pair = m_currencyPairAndLotNumberViewCtrl;
    const int condition = selectedExecutionCondition();
    const bool activation = isEnablingActivatePriceView();
    const auto add = [&rows](const QString &label, const QString &value) {
        rows.viewList.append(OrderConfirmItem::withValue(label, value));
    };
    add(localizedString(QStringLiteral("ORD_Order_method")), localizedString(QStringLiteral("OPE_NORMAL_Confirm")));
    add(localizedString(QStringLiteral("ORD_Currency_pair")), pairTitle());
    rows.viewList.append(OrderConfirmItem::withImage(localizedString(QStringLiteral("ORD_Sell_buy")),
                                                     sideBadgeImage(pair->radioSellBuy()->selectedTag())));
    const QRadioButton *cross = pair->radioCrossOrder()->selectedCell();
    add(pair->lblCrossOrder()->text(), cross ? cross->text() : QString());
    add(pair->lblLotNumberTitle()->text(), pair->tfLotNumber()->text());
    QString conditionText;
    // The bid/ask stop-loss cell has an empty text, so its wording comes from the label beside it.
    // Limit and stop get a different wording when an activation rate is in use; the rest show the
    // text of their cell.
    if (condition == kConditionBidAskStopLoss)
        conditionText = m_lblBidAskStopLossExecCond->text();
    else if (activation && condition == kConditionLimit)
        conditionText = localizedString(QStringLiteral("TRIGGER_LIMIT"));
    else if (activation && condition == kConditionStop)
        conditionText = localizedString(QStringLiteral("TRIGGER_STOPLOSS"));
    else if (const QRadioButton *cell = m_radioExecutionCondition->selectedCell())
        conditionText = cell->text();
    add(m_lblExecutionCondition->text(), conditionText);
    if (activation)
        add(localizedString(QStringLiteral("TRIGGER_PRICE_LABEL")),
            platform::format(QStringLiteral("%.*f"), localDecimal(),
                             delegate()->getCurrentActivatePriceOpenOrderVC()->activateRateDouble()));
    // A market order has neither a rate nor an expiry, so its list ends with the condition.
    if (condition == kConditionMarket)
        return rows;
    if (isRateCondition(condition) && m_orderRateViewCtrl) {
        add(localizedString(QStringLiteral("ORD_Rate")), m_orderRateViewCtrl->tfRate()->text());
    } else if (condition == kConditionTrail) {
        const RateTrailOpenOrderVC *trail = delegate() ? delegate()->getCurrentRateTrailOpenOrderVC() : nullptr;
        add(localizedString(QStringLiteral("ORD_done_Trail_label")), trail ? textOrEmpty(trail->rateTrailStr()) : QString());
    }
    if (!m_expirationOrderViewCtrl)
        return rows;
    const ExpirationOrderViewCtrl *expiry = m_expirationOrderViewCtrl;
    const QString caption = expiry->lblExpiration()->text();
    switch (expiryTag()) {
    case ExpirationOrderViewCtrl::kExpireDay:
    case ExpirationOrderViewCtrl::kExpireGoodTillCancelled:
        add(caption, expiry->radioExpiration()->selectedCell()->text());
        break;
    case ExpirationOrderViewCtrl::kExpireDate:
        add(caption, dateTextEnUS(expiry->datePicker()->dateValue(), localizedString(QStringLiteral("ORD_Confirm_date_format"))));
        break;
    case ExpirationOrderViewCtrl::kExpireDateTime:
        add(caption, dateTextEnUS(expiry->timePicker()->dateValue(), localizedString(QStringLiteral("ORD_Confirm_date_format"))));
        // The time gets a row of its own with an empty label, so it reads as a continuation of the
        // date above. It shows the field texts as typed, with the hour and minute captions after
        // them.
        add(QString(), platform::format(QStringLiteral("%@%@ %@%@"), expiry->tfTimeHour()->text(),
                                        expiry->lblHour2()->text(), expiry->tfTimeMinute()->text(),
                                        expiry->lblMinute2()->text()));
        break;
    default:
        break;
    }
    return rows;
}

// ---- Dialog memory ----------------------------------------------------------------

void NormalOrderTypeViewCtrl::saveOrderParamSetting()
{
    // Copies the page's condition, rate, trail and expiry into the window memory that was set just
    // before the call. The values that the current condition doesn't use are left as they were in
    // the memory.
    view();
    const std::shared_ptr<OrderParamSetting> &setting = orderParamSetting();
    if (!setting)
        return;
    const int condition = selectedExecutionCondition();
    setting->orderMethod = orderType();
    setting->executeCondition1 = condition;
    if (isRateCondition(condition) && m_orderRateViewCtrl) {
        const int radio = m_orderRateViewCtrl->radioRate()->selectedTag();
        setting->radioRateType = radio;
        // Only the value the user worked with is stored: the distance or the rate.
        // loadOrderParamSetting works out the other one from the prices of the moment.
        if (radio == OrderRateViewCtrl::kRadioRateDiff)
            setting->rateDiff1 = m_orderRateViewCtrl->stepperValue()->rateDiffStrValue1();
        else
            setting->rate1 = m_orderRateViewCtrl->stepperValue()->rateStrValue1();
    } else if (condition == kConditionTrail && delegate()) {
        if (const RateTrailOpenOrderVC *trail = delegate()->getCurrentRateTrailOpenOrderVC())
            setting->rateTrail = trail->rateTrailStr();
    }
    // Under market the stored expiry type is left alone, since the expiry section is hidden then.
    if (condition != kConditionMarket)
        setting->orderExpireType = expiryTag();
    if (m_expirationOrderViewCtrl) {
        const ExpirationOrderViewCtrl *expiry = m_expirationOrderViewCtrl;
        if (expiryTag() == ExpirationOrderViewCtrl::kExpireDateTime) {
            setting->orderExpireDate = expiry->timePicker()->dateValue();
            setting->orderExpireHour = expiry->tfTimeHour()->text();
            setting->orderExpireMinute = expiry->tfTimeMinute()->text();
        } else if (expiryTag() == ExpirationOrderViewCtrl::kExpireDate) {
            setting->orderExpireDate = expiry->datePicker()->dateValue();
        }
    }
    setting->showBidAskStopLossExecCond = showBidAskStopLoss();
}

void NormalOrderTypeViewCtrl::loadOrderParamSetting()
{
    view();
    // Holds its own share of the memory, so the object stays alive through the many calls below
    // even if the page is given another one meanwhile.
    const std::shared_ptr<OrderParamSetting> setting = orderParamSetting();
    if (!setting)
        return;
    const bool sells = setting->sellBuy1 == OrderWireCode::Sell;
    // The price from which distances are measured. Normally a sell uses the bid and a buy the ask;
    // the bid/ask stop-loss turns this round. With bid 1.10 and ask 1.12, a sell stop is measured
    // from 1.10 and a sell bid/ask stop-loss from 1.12.
    const double reference = setting->executeCondition1 == kConditionBidAskStopLoss ? (sells ? askValue() : bidValue())
                                                                                   : (sells ? bidValue() : askValue());
    m_radioExecutionCondition->selectCellWithTag(setting->executeCondition1);
    // Runs the full change of condition, which creates the expiry sub-view if needed. It must come
    // before the expiry values are restored, as they are skipped while that sub-view is null.
    doSelectionExecutionCondition(m_radioExecutionCondition);

    if (m_orderRateViewCtrl && m_orderRateViewCtrl->radioRate()->selectCellWithTag(setting->radioRateType)) {
        m_orderRateViewCtrl->doSelectionRadioRate(m_orderRateViewCtrl->radioRate());
        const bool isLimit = setting->executeCondition1 == kConditionLimit;
        double rate = 0;
        qint64 pips = 0;
        // A stored rate is kept and its distance is worked out anew; a stored distance is kept and
        // applied to the current price. An order saved as 20 pips away therefore comes back 20
        // pips from today's price, not at the old rate.
        if (setting->radioRateType == OrderRateViewCtrl::kRadioRate) {
            rate = OrderRateRules::rateValue(setting->rate1);
            pips = pipsBetweenPrices(localDecimal(), setting->sellBuy1, isLimit, rate, reference);
        } else {
            pips = CustomNSFormatter::leadingInteger(textOrEmpty(setting->rateDiff1));
            rate = priceOffsetByPips(int(pips), localDecimal(), setting->sellBuy1, isLimit, reference);
        }
        // Numbers with their texts: the order must go out at the rate shown.
        StepperValue *values = m_orderRateViewCtrl->stepperValue();
        // All four values have to agree because they have different readers:
        // saveInputMultiOrderDto sends the number, while saveOrderParamSetting stores the texts.
        values->setRateFloatValue1(rate);
        values->setRateDiffIntValue1(pips);
        values->setRateStrValue1(OrderRateRules::formatRate(format(), rate));
        values->setRateDiffStrValue1(integerText(pips));
    }
    // The trail width is restored whenever one is stored, whatever the condition, so it is ready
    // if the user changes to the trailing stop.
    if (isNonEmptyText(setting->rateTrail) && delegate()) {
        if (RateTrailOpenOrderVC *trail = delegate()->getCurrentRateTrailOpenOrderVC())
            trail->loadRateTrail(OrderRateRules::rateValue(setting->rateTrail));
    }
    if (m_expirationOrderViewCtrl) {
        ExpirationOrderViewCtrl *expiry = m_expirationOrderViewCtrl;
        expiry->selectRadioExpirationByTag(setting->orderExpireType);
        if (setting->orderExpireType == ExpirationOrderViewCtrl::kExpireDateTime) {
            expiry->timePicker()->setDateValue(setting->orderExpireDate);
            expiry->tfTimeHour()->setText(textOrEmpty(setting->orderExpireHour));
            expiry->tfTimeMinute()->setText(textOrEmpty(setting->orderExpireMinute));
        } else if (setting->orderExpireType == ExpirationOrderViewCtrl::kExpireDate) {
            expiry->datePicker()->setDateValue(setting->orderExpireDate);
        }
    }
    updateLblPipInfo();
    showBidAskStopLossCell(setting->showBidAskStopLossExecCond);
    // Compares the page's present state with the stored one and changes the rows only when they
    // differ. The flag must therefore be set after this test; set earlier, both sides would be
    // equal and the area would keep its old height.
    if (!showBidAskStopLoss() && setting->showBidAskStopLossExecCond)
        setConditionAreaRows(true);
    else if (showBidAskStopLoss() && !setting->showBidAskStopLossExecCond)
        setConditionAreaRows(false);
    setShowBidAskStopLoss(setting->showBidAskStopLossExecCond);
    updateLayout();
}

// ---- Keyboard loop and layout ------------------------------------------------------

void NormalOrderTypeViewCtrl::updateNextKeyView()
{
    if (!delegate() || !isViewLoaded())
        return;
    QList<QWidget *> views;
    // The order of the additions is the Tab order, and it follows the page from top to bottom.
    // Fields of hidden sections are left out, so the focus can't land on a control the user
    // doesn't see.
    const auto add = [&views](QWidget *view) {
        if (view)
            views.append(view);
    };
    if (const CurrencyPairAndLotNumberViewCtrl *pair = m_currencyPairAndLotNumberViewCtrl) {
        add(pair->popupCurrencyPair());
        add(pair->radioSellBuy());
        add(pair->radioCrossOrder());
        add(pair->tfLotNumber());
    }
    if (!m_activatePriceContainerView->isHidden()) {
        if (ActivatePriceOpenOrderVC *activation = delegate()->getCurrentActivatePriceOpenOrderVC()) {
            add(activation->cbEnableActivateRate());
            add(activation->tfRate());
        }
    }
    add(m_radioExecutionCondition);
    const int condition = selectedExecutionCondition();
    if (isRateCondition(condition) && m_orderRateViewCtrl) {
        add(m_orderRateViewCtrl->radioRate());
        // Only the field that belongs to the selected rate radio joins the loop: the rate itself
        // or its distance from the market.
        add(m_orderRateViewCtrl->radioRate()->selectedTag() == OrderRateViewCtrl::kRadioRate
                ? static_cast<QWidget *>(m_orderRateViewCtrl->tfRate())
                : static_cast<QWidget *>(m_orderRateViewCtrl->tfRateSpace()));
    } else if (condition == kConditionTrail) {
        if (RateTrailOpenOrderVC *trail = delegate()->getCurrentRateTrailOpenOrderVC())
            add(trail->tfRateTrail());
    }
    if (condition != kConditionMarket && m_expirationOrderViewCtrl) {
        add(m_expirationOrderViewCtrl->radioExpiration());
        if (expiryTag() == ExpirationOrderViewCtrl::kExpireDate) {
            add(m_expirationOrderViewCtrl->datePicker());
        } else if (expiryTag() == ExpirationOrderViewCtrl::kExpireDateTime) {
            add(m_expirationOrderViewCtrl->timePicker());
            add(m_expirationOrderViewCtrl->tfTimeHour());
            add(m_expirationOrderViewCtrl->tfTimeMinute());
        }
    }
    // The window expects at least one view, so an empty list is not passed on.
    if (!views.isEmpty())
        delegate()->updateNextKeyViewListAtViewCtrl(this, views);
}

void NormalOrderTypeViewCtrl::updateLayout()
{
    if (!isViewLoaded())
        return;
    // The visible sections stacked; hidden ones take no room.
    int height = layout()->contentsMargins().top() + layout()->contentsMargins().bottom();
    int shown = 0;
    for (QWidget *section : {m_currencyPairContainerView, m_activatePriceContainerView, m_exeConditionContainerView,
                             m_rateTrailView, m_orderRateContainerView, m_expirationContainerView}) {
        if (section->isHidden())
            continue;
        // Brings the section's layout up to date first; otherwise the size hint could still be
        // that of the content before the last change.
        if (section->layout())
            section->layout()->activate();
        // Equal minimum and maximum heights mark a section whose height was fixed, and that figure
        // is taken as it is. The other sections are measured by their size hint.
        height += section->minimumHeight() == section->maximumHeight() ? section->height() : section->sizeHint().height();
        ++shown;
    }
    // There is one gap fewer than there are sections. For a market order without the second
    // sections, pair and condition give a single gap of 2, on top of the top and bottom margins of
    // 2 each.
    height += layout()->spacing() * qMax(0, shown - 1);
    // The new height is fixed before the window is told, because the window lays itself out around
    // the page's height.
    setFixedHeight(height);
    updateNextKeyView();
    if (delegate())
        delegate()->resizeLayoutAtViewCtrl(this);
}
