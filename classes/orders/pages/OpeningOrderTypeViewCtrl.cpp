/*
 * Runs the first leg of an opening order: it lays out the page's sections, shows those that suit
 * the chosen execution condition, and moves the entered values to and from the order record, the
 * confirmation rows and the remembered settings. The selected tag of the condition matrix is the
 * central state. Clicks, loading and restoring all pass through
 * selectRadioExecutionConditionByTag(), which shows or hides sections, refreshes the sub-views and
 * restacks the page. The activation rate and trail width sub-views come from the delegate and are
 * moved into containers here. Follow-on hooks called along the way add further legs after the
 * first. The widget pointers are set in loadView(), so the main operations call view() first.
 */
#include "orders/pages/OpeningOrderTypeViewCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/LocalizedText.h"
#include "core/TextHelpers.h"
#include "core/Utils.h"
#include "core/settings/OrderSettings.h"
#include "orders/pages/OrderPageParts.h"
#include "core/OrderRateRules.h"
#include "orders/inputs/RateTrailOpenOrderVC.h"
#include "platform/Format.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/formatters/CustomNSFormatter.h"
#include "ui/kit/WindowHelpers.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/ContainerViewBackGround.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperValue.h"

using orderpage::moveInto;
using orderpage::plainColumn;
using orderpage::setSectionVisible;

namespace {

// Heights of the radio box alone; the container around it takes kOneRowHeight or kTwoRowsHeight.
// setConditionAreaRows() switches both together.
constexpr int kConditionRadioOneRow = 29;
constexpr int kConditionRadioTwoRows = 49;

// True for the conditions whose rate is typed in the order rate sub-view. Market takes no rate and
// trail takes a width instead. Validation, confirmation, dialog memory and the keyboard loop rely
// on this test, but saveInputMultiOrderDto() and the switch in
// selectRadioExecutionConditionByTag() list the conditions themselves, so a new rate condition has
// to be added in all three places.
bool isRateCondition(int condition)
{
    return condition == OpeningOrderTypeViewCtrl::kConditionLimit
        || condition == OpeningOrderTypeViewCtrl::kConditionStop
        || condition == OpeningOrderTypeViewCtrl::kConditionBidAskStopLoss;
}

} // namespace

OpeningOrderTypeViewCtrl::OpeningOrderTypeViewCtrl(const QString &nibName, qint32 type, QWidget *parent)
    : BaseOrderTypeViewCtrl(nibName, parent)
{
    setOrderType(type);
}

OpeningOrderTypeViewCtrl::~OpeningOrderTypeViewCtrl() = default;

// Makes the containers and the bare matrix; texts, colours and cell tags are filled in by
// buildUIFirstLoad(), which needs the pointers set here.
void OpeningOrderTypeViewCtrl::loadView()
{
    setFixedWidth(420);
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 2, 0, 2);
    top->setSpacing(2);
    // Keeps the layout from imposing a minimum or maximum size on the page as sections come and
    // go.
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
    // The caption box stays one row high even when the matrix has two; the top alignment keeps it
    // level with the first row.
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
    // Spans columns 1 to 3 of the second row, beside the single cell in use there, (1,0).
    // buildExecutionCondition() makes the three cells underneath transparent and disabled.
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
    // trail width, order rate, expiry, then the follow-on legs.
    m_sections = {m_currencyPairContainerView, m_activatePriceContainerView,
                  m_exeConditionContainerView, m_rateTrailView,
                  m_orderRateContainerView,    m_expirationContainerView};
    for (QWidget *section : std::as_const(m_sections))
        top->addWidget(section);
    // Appended after the page's own sections are in the layout, so the follow-on legs come below
    // them. updateLayout() stacks this same list, so a section left out of it would not be
    // stacked.
    m_sections.append(buildFollowOnSections(top));
    top->addStretch(1);
    // These four depend on the condition and start without a sub-view, so they stay hidden until
    // the selection code fills and shows them.
    for (QWidget *lent :
         {m_activatePriceContainerView, m_rateTrailView, m_orderRateContainerView, m_expirationContainerView})
        lent->hide();
    // Starts with room for both rows; buildExecutionCondition() shrinks the area to one when the
    // bid/ask stop-loss is not offered.
    setConditionAreaRows(true);

    connect(matrix, &RadioMatrix::activated, this, [this, matrix] { doSelectionExecutionCondition(matrix); });
}

void OpeningOrderTypeViewCtrl::awakeFromNib()
{
    buildUIFirstLoad();
}

// ---- Building ------------------------------------------------------------------

void OpeningOrderTypeViewCtrl::buildUIFirstLoad()
{
    buildCurrencyPairView(m_currencyPairContainerView);
    setTextColour(m_lblOrderTypeTitle1, ColorDataBases::colorString());
    m_lblOrderTypeTitle1->setText(localizedString(headerKey()));
    buildExecutionCondition();
    // Comes after the matrix has its tags, because the test reads the selected condition.
    checkValidActivatePriceView();
    buildFollowOnUI();
}

// Each cell's tag is the condition itself, and saveInputMultiOrderDto() writes that number as the
// order type when no activation rate is used. The constants therefore cannot be renumbered without
// changing the orders written.
void OpeningOrderTypeViewCtrl::buildExecutionCondition()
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
        // With -1 a filler cell is not found when a condition is looked up by its tag.
        m_radioExecutionCondition->setTagOfCell(unused, -1);
    }
    m_radioExecutionCondition->setTextColor(label);
    // The wording depends on the side, so selectSellBuyWithObject() sets it again at each change
    // of side.
    m_lblBidAskStopLossExecCond->setText(orderpage::bidAskStopLossCaption(isSellBuyType()));
    if (!showBidAskStopLoss()) {
        showBidAskStopLossCell(false);
        setConditionAreaRows(false);
    }
}

// Changes the cell and its caption but not the height; callers pair it with setConditionAreaRows()
// when the row itself should appear or go. The cell is made transparent and disabled rather than
// removed, so it can still be found by its tag and shown again.
void OpeningOrderTypeViewCtrl::showBidAskStopLossCell(bool shown)
{
    QRadioButton *cell = m_radioExecutionCondition->cellWithTag(kConditionBidAskStopLoss);
    m_radioExecutionCondition->setCellTransparent(cell, !shown);
    if (cell)
        cell->setEnabled(shown);
    m_lblBidAskStopLossExecCond->setVisible(shown);
}

// Three sizes have to change together: the matrix row, the outer container and the radio box,
// which is 29 high for one row and 49 for two. Changing just one would cut off the second row or
// leave a gap.
void OpeningOrderTypeViewCtrl::setConditionAreaRows(bool twoRows)
{
    m_radioExecutionCondition->setRowCollapsed(1, !twoRows);
    m_exeConditionContainerView->setFixedHeight(twoRows ? kTwoRowsHeight : kOneRowHeight);
    m_containerViewRadioExecutionCondition->setFixedHeight(twoRows ? kConditionRadioTwoRows : kConditionRadioOneRow);
}

// Creates the expiry sub-view the first time a condition needs it. Later calls return at once, so
// an expiry already entered survives a change of condition. While nothing but market has been
// selected the pointer stays null, which is why other methods test it.
void OpeningOrderTypeViewCtrl::buildExpirationOrderView()
{
    if (m_expirationOrderViewCtrl)
        return;
    m_expirationOrderViewCtrl = new ExpirationOrderViewCtrl(m_expirationContainerView);
    m_expirationOrderViewCtrl->setDelegate(this);
    m_expirationContainerView->layout()->addWidget(m_expirationOrderViewCtrl->view());
    m_expirationContainerView->setFixedHeight(m_expirationOrderViewCtrl->height());
}

// Fills the expiry once per page. Date and time data held by the delegate win over the order
// record and local settings. Under market it returns before clearing the first-load flag, so a
// page opened on market still gets its expiry filled when the user first moves to limit, for
// example.
void OpeningOrderTypeViewCtrl::buildTimeExpiration()
{
    if (selectedExecutionCondition() == kConditionMarket || !m_expirationOrderViewCtrl)
        return;
    if (isFirstLoad() && delegate()) {
        std::optional<DateTimeData> &saved = delegate()->dateTimeData();
        if (saved && saved->isHaveData())
            m_expirationOrderViewCtrl->buildDataWithTimeSpecified(*saved);
        else
            m_expirationOrderViewCtrl->buildDataWith(delegate()->inputOrderDtoFirst(),
                                                     delegate()->localOrderSettings());
        setIsFirstLoad(false);
    }
}

// ---- Execution condition and sections ------------------------------------------

int OpeningOrderTypeViewCtrl::selectedExecutionCondition() const
{
    // -1 until loadView() has made the matrix.
    return m_radioExecutionCondition ? m_radioExecutionCondition->selectedTag() : -1;
}

// Clicks and both kinds of loading end here. Sections are shown and sub-views put in place first,
// then refreshed with the new condition, and the layout comes last because it depends on which
// sections are visible.
void OpeningOrderTypeViewCtrl::selectRadioExecutionConditionByTag(int tag)
{
    view();
    if (tag != m_radioExecutionCondition->selectedTag())
        m_radioExecutionCondition->selectCellWithTag(tag);
    // A pair chosen under market or trail is remembered by a flag on the delegate, as the order
    // rate is hidden then. The next rate condition passes it on as a fresh pair choice and clears
    // it. Changing the pair under market and then selecting limit gives true here; going on to
    // stop gives false.
    bool pairNewlyChosen = false;
    // Branches on what the matrix really has selected, not on the argument, so the sections match
    // the visible radio even if no cell took the requested tag.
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
        // Has to precede buildTimeExpiration(), which returns without doing anything while there
        // is no expiry sub-view.
        buildExpirationOrderView();
        buildTimeExpiration();
        if (delegate() && delegate()->isSelectCPairWhenMarketOrTrail()) {
            delegate()->setIsSelectCPairWhenMarketOrTrail(false);
            pairNewlyChosen = true;
        }
        break;
    case kConditionTrail:
        // The trail width replaces the order rate, but the order can still expire.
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
    refreshFollowOn(true);
    updateDataActivatePriceVCWithIsSelectionCPair(false, std::nullopt);
    updateDataRateTrailVCWithIsSelectionCPair(false, std::nullopt);
    updateLayout();
}

// Also called directly by loadOrderParamSetting(). Focus is handed to the matrix after the
// sections have settled.
void OpeningOrderTypeViewCtrl::doSelectionExecutionCondition(RadioMatrix *matrix)
{
    if (!matrix)
        return;
    selectRadioExecutionConditionByTag(matrix->selectedTag());
    if (delegate())
        delegate()->makeFirstResponderWithObject(matrix);
}

// The activation rate is offered for limit and stop when the delegate has it visible. The bid/ask
// stop-loss is left out although it is a rate condition too.
void OpeningOrderTypeViewCtrl::checkValidActivatePriceView()
{
    view();
    const int condition = selectedExecutionCondition();
    if (delegate() && delegate()->isActivatePriceVisible()
        && (condition == kConditionLimit || condition == kConditionStop)) {
        if (ActivatePriceOpenOrderVC *activation = delegate()->getCurrentActivatePriceOpenOrderVC()) {
            // The sub-view belongs to the delegate's side and is not created here, so the page
            // claims it each time: its reports come to this page and its widget moves into this
            // container.
            activation->setDelegate(this);
            moveInto(m_activatePriceContainerView, activation->view());
        }
        setSectionVisible(m_activatePriceContainerView, true);
    } else {
        setSectionVisible(m_activatePriceContainerView, false);
    }
    updateLayout();
}

// Unlike checkValidActivatePriceView(), this does not restack the page;
// selectRadioExecutionConditionByTag() does so at its end. Any other caller has to call
// updateLayout() itself.
void OpeningOrderTypeViewCtrl::checkValidRateTrailView()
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

QString OpeningOrderTypeViewCtrl::pairTitle() const
{
    // Empty until the pair sub-view has loaded, as its popup is not read before then.
    return m_currencyPairAndLotNumberViewCtrl && m_currencyPairAndLotNumberViewCtrl->isViewLoaded()
        ? m_currencyPairAndLotNumberViewCtrl->popupCurrencyPair()->currentText()
        : QString();
}

double OpeningOrderTypeViewCtrl::firstLegRate() const
{
    // 0 stands for a missing rate sub-view, the same value that validation refuses as a rate.
    return m_orderRateViewCtrl ? m_orderRateViewCtrl->stepperValue()->rateFloatValue1() : 0;
}

// The two flags tell the sub-view why it is refreshed: true, false for a newly chosen pair; false,
// true for a streamed rate; false, false for a change of side or condition. Passing the wrong pair
// would make a price tick look like a user's choice.
void OpeningOrderTypeViewCtrl::updateDataOrderRateViewCtrlWithIsSelectionCPair(bool isSelectionCPair, bool isRefresh)
{
    if (!m_orderRateViewCtrl || !delegate())
        return;
    m_orderRateViewCtrl->buildDataRateOrderWithCurrencyPair(
        pairTitle(), isSelectionCPair, isRefresh, selectedExecutionCondition(), 1, localDecimal(), isSellBuyType(),
        bidValue(), askValue(), delegate()->getOpenOrderParam(), delegate()->localOrderSettings());
}

// The pair's name is passed just when a pair has been chosen; other callers give false and no
// text. The sub-view is refreshed even while its section is hidden, so it is up to date when
// shown.
void OpeningOrderTypeViewCtrl::updateDataActivatePriceVCWithIsSelectionCPair(bool isSelectionCPair,
                                                                             const OptionalText &cPair)
{
    if (!delegate())
        return;
    if (ActivatePriceOpenOrderVC *activation = delegate()->getCurrentActivatePriceOpenOrderVC())
        activation->buildDataActivatePriceWithIsSelectionCPair(isSelectionCPair, cPair, localDecimal(), isSellBuyType(),
                                                               bidValue(), askValue());
}

// Follows the same convention for flag and name as the activation rate, and hands over the local
// order settings as well.
void OpeningOrderTypeViewCtrl::updateDataRateTrailVCWithIsSelectionCPair(bool isSelectionCPair,
                                                                         const OptionalText &cPair)
{
    if (!delegate())
        return;
    if (RateTrailOpenOrderVC *trail = delegate()->getCurrentRateTrailOpenOrderVC())
        trail->buildDataRateTrailWithIsSelectionCPair(isSelectionCPair, cPair, localDecimal(), isSellBuyType(),
                                                      bidValue(), askValue(), delegate()->localOrderSettings());
}

// ---- Events ----------------------------------------------------------------------

void OpeningOrderTypeViewCtrl::refreshStreaming(bool isBid, bool, const QString &newNumberString, bool)
{
    // Stored first, because the refreshes below pass on bidValue() and askValue().
    storeStreamedRate(isBid, newNumberString);
    updateDataOrderRateViewCtrlWithIsSelectionCPair(false, true);
    updateDataActivatePriceVCWithIsSelectionCPair(false, std::nullopt);
    refreshFollowOn(false);
    updateDataRateTrailVCWithIsSelectionCPair(false, std::nullopt);
}

// Reacts to a pair chosen by the user or set while loading. The tables are refreshed for a direct
// choice, then the pair's rates are taken, and only then are the sub-views refreshed, since they
// work from those rates. The delegate hears of it last, when the page already agrees with the new
// pair.
void OpeningOrderTypeViewCtrl::selectCurrencyPairWithObject(QComboBox *popup, bool isChoiceDirect)
{
    if (!popup || !delegate())
        return;
    if (isChoiceDirect)
        orderpage::refreshPairTables(delegate());
    const QString title = popup->currentText();
    takePairRates(title);
    updateDataOrderRateViewCtrlWithIsSelectionCPair(true, false);
    updateDataActivatePriceVCWithIsSelectionCPair(true, title);
    refreshFollowOn(true);
    updateDataRateTrailVCWithIsSelectionCPair(true, title);
    // loadInputMultiOrderDto() sets the counter to 1, and the first report after that merely
    // raises it to 2. From the second report on, a pair chosen under market or trail sets the flag
    // that selectRadioExecutionConditionByTag() later uses up. Without the counter, the pair set
    // at loading would count as a new choice.
    if (isFirstLoadCurrencyPair() == 1) {
        setIsFirstLoadCurrencyPair(2);
    } else if (isFirstLoadCurrencyPair() == 2) {
        const int condition = selectedExecutionCondition();
        if (condition == kConditionMarket || condition == kConditionTrail)
            delegate()->setIsSelectCPairWhenMarketOrTrail(true);
    }
    followOnPairChosen(title);
    delegate()->choiceCurrencyPairAtViewCtrl(this, popup);
}

void OpeningOrderTypeViewCtrl::selectSellBuyWithObject(RadioMatrix *radioSellBuy)
{
    if (!radioSellBuy)
        return;
    // The side is stored before anything else, as the refreshes and the caption below all read
    // isSellBuyType(). The follow-on legs adapt to it before they are refreshed.
    setIsSellBuyType(radioSellBuy->selectedTag());
    followOnSideChosen();
    updateDataOrderRateViewCtrlWithIsSelectionCPair(false, false);
    updateDataActivatePriceVCWithIsSelectionCPair(false, std::nullopt);
    refreshFollowOn(false);
    updateDataRateTrailVCWithIsSelectionCPair(false, std::nullopt);
    if (m_lblBidAskStopLossExecCond)
        m_lblBidAskStopLossExecCond->setText(orderpage::bidAskStopLossCaption(isSellBuyType()));
    if (delegate())
        delegate()->choiceSellBuyAtViewCtrl(this, radioSellBuy);
}

void OpeningOrderTypeViewCtrl::selectRadioRateWithObject(RadioMatrix *)
{
    updateNextKeyView();
}

void OpeningOrderTypeViewCtrl::makeFirstResponderWithObject(QWidget *object)
{
    if (delegate())
        delegate()->makeFirstResponderWithObject(object);
}

void OpeningOrderTypeViewCtrl::resizeLayoutExpirationOrderViewCtrl(ExpirationOrderViewCtrl *viewCtrl)
{
    if (!viewCtrl)
        return;
    // The container has a fixed height, so it has to follow the sub-view whenever that grows or
    // shrinks; otherwise the expiry fields would be clipped or leave a gap.
    m_expirationContainerView->setFixedHeight(viewCtrl->height());
    updateLayout();
}

// ---- Loading and writing the first leg -------------------------------------------

int OpeningOrderTypeViewCtrl::expiryTag() const
{
    return orderpage::expiryTag(m_expirationOrderViewCtrl);
}

void OpeningOrderTypeViewCtrl::loadInputMultiOrderDto()
{
    view();
    if (!delegate())
        return;
    // Set before the pair sub-view is filled, so that a report caused by the filling is taken as
    // the initial one and not as a new choice.
    setIsFirstLoadCurrencyPair(1);
    m_currencyPairAndLotNumberViewCtrl->buildCurrencyPairAndLotNumberData(delegate()->inputOrderDtoFirst());
    if (const auto settings = delegate()->localOrderSettings()) {
        if (const auto initial = settings->orderInitial())
            m_currencyPairAndLotNumberViewCtrl->radioCrossOrder()->selectCellWithTag(initialCrossOrder(*initial));
    }
    // Comes before the condition is selected, because the refresh of the order rate does nothing
    // without its sub-view.
    buildOrderRateContainerView(this);
    // The matrix has no cells for the trigger types, so they are turned back into plain limit and
    // stop. This reverses the choice made in saveInputMultiOrderDto(): a limit with an activation
    // rate is stored as TypeTriggerLimit and shown as limit again.
    int condition = CustomNSFormatter::leadingInteger(textOrEmpty(delegate()->inputOrderDtoFirst().orderType));
    if (condition == OrderWireCode::TypeTriggerLimit)
        condition = kConditionLimit;
    else if (condition == OrderWireCode::TypeTriggerStop)
        condition = kConditionStop;
    selectRadioExecutionConditionByTag(condition);
    if (m_expirationOrderViewCtrl)
        m_expirationOrderViewCtrl->doSelectionRadioExpiration(m_expirationOrderViewCtrl->radioExpiration());
    // Has no effect if the selection above has already filled the expiry, since the first-load
    // flag is cleared by then.
    buildTimeExpiration();
    updateLblPipInfo();
    updateLayout();
}

// Checks the size, activation rate, rate or trail width, expiry and follow-on legs in that order.
// The first error is reported through fail() and ends the check, so the user sees one message at a
// time.
bool OpeningOrderTypeViewCtrl::isValidateInputMultiOrderDto()
{
    view();
    if (const OptionalText error =
            orderpage::sizeError(pairTitle(), m_currencyPairAndLotNumberViewCtrl->tfLotNumber()->text())) {
        fail(*error);
        return false;
    }
    if (isEnablingActivatePriceView()) {
        const ActivatePriceOpenOrderVC *activation = delegate()->getCurrentActivatePriceOpenOrderVC();
        // The number has to be positive, and both the kept text and the visible field have to be
        // filled.
        if (activation->activateRateDouble() <= 0 || !isNonEmptyText(activation->activateRateStr())
            || activation->tfRate()->text().isEmpty()) {
            fail(localizedString(QStringLiteral("TRIGGER_IS_WRONG")));
            return false;
        }
    }
    const int condition = selectedExecutionCondition();
    if (isRateCondition(condition)) {
        // The field and the stepper are tested separately, so an emptied field is refused even if
        // the stepper still holds a number. Zero is refused in every case, a negative rate only
        // when m_refusesNegativeRate is set: -0.5 passes without it.
        if (!m_orderRateViewCtrl || m_orderRateViewCtrl->rows().tfRate->text().isEmpty()
            || m_orderRateViewCtrl->stepperValue()->rateFloatValue1() == 0
            || (m_refusesNegativeRate && m_orderRateViewCtrl->stepperValue()->rateFloatValue1() < 0)) {
            fail(localizedString(QStringLiteral("ERR_RATE_INPUT")));
            return false;
        }
    }
    if (condition == kConditionTrail) {
        const RateTrailOpenOrderVC *trail = delegate() ? delegate()->getCurrentRateTrailOpenOrderVC() : nullptr;
        // A missing sub-view counts as an empty width, and zero or less is refused.
        if (!trail || !isNonEmptyText(trail->rateTrailStr()) || trail->rateTrail() <= 0) {
            fail(localizedString(QStringLiteral("ERR_IFOCO_TRAIL_EMPTY")));
            return false;
        }
    }
    if (condition != kConditionMarket) {
        if (const OptionalText error = orderpage::expiryError(m_expirationOrderViewCtrl)) {
            fail(*error);
            return false;
        }
    }
    if (const OptionalText error = followOnError()) {
        fail(*error);
        return false;
    }
    return true;
}

// Writes the widgets' values into the first leg's record and does not check them;
// isValidateInputMultiOrderDto() does that.
void OpeningOrderTypeViewCtrl::saveInputMultiOrderDto()
{
    view();
    if (!delegate())
        return;
    // Clears the leg first, because just the rate field of the chosen condition is written below.
    // Otherwise a price from an earlier limit could remain beside the trigger price of a stop.
    eraseInputOrderDtoFirst();
    InputMultiOrderDto &leg = delegate()->inputOrderDtoFirst();
    const CurrencyPairAndLotNumberViewCtrl *pair = m_currencyPairAndLotNumberViewCtrl;
    const int condition = selectedExecutionCondition();
    const bool activation = isEnablingActivatePriceView();
    leg.orderSubId = firstLegSubId();
    leg.symbolCode = orderpage::symbolCodeOf(pairTitle());
    leg.orderQty = longText(pair->stepperValue()->lotValue());
    // With an activation rate the order takes one of two trigger types. Whatever is not limit
    // becomes the stop type, which works because the section is shown for limit and stop alone.
    if (activation)
        leg.orderType = condition == kConditionLimit ? longText(OrderWireCode::TypeTriggerLimit)
                                                     : longText(OrderWireCode::TypeTriggerStop);
    else
        leg.orderType = longText(condition);
    leg.side = longText(pair->radioSellBuy()->selectedTag());
    const int cross = pair->radioCrossOrder()->selectedTag();
    // Both fields come from the one cross order choice, so they have to be written together to
    // agree.
    leg.openClose = cross == OrderWireCode::StraddleAllowed ? QStringLiteral("1") : QStringLiteral("3");
    leg.straddle = platform::format(QStringLiteral("%li"), cross);
    if (condition != kConditionMarket)
        orderpage::writeExpiry(leg, m_expirationOrderViewCtrl);
    const double rate = firstLegRate();
    // Each condition has its own field: limit fills price, stop and bid/ask stop-loss fill
    // triggerPrice, trail fills adjPrice with the width as text. Market fills none of them.
    if (condition == kConditionLimit)
        leg.price = OrderRateRules::formatRate(format(), rate);
    else if (condition == kConditionStop || condition == kConditionBidAskStopLoss)
        leg.triggerPrice = OrderRateRules::formatRate(format(), rate);
    else if (condition == kConditionTrail) {
        const RateTrailOpenOrderVC *trail = delegate()->getCurrentRateTrailOpenOrderVC();
        leg.adjPrice = trail ? textOrEmpty(trail->rateTrailStr()) : QString();
    }
    if (activation)
        leg.activatePrice = OrderRateRules::formatRate(
            format(), delegate()->getCurrentActivatePriceOpenOrderVC()->activateRateDouble());
    saveFollowOnLegs();
    saveDateTimeData();
}

// ---- Confirmation ----------------------------------------------------------------

OrderConfirmDlgRows OpeningOrderTypeViewCtrl::returnOrderConfirmDlg()
{
    view();
    OrderConfirmDlgRows rows;
    const CurrencyPairAndLotNumberViewCtrl *pair = m_currencyPairAndLotNumberViewCtrl;
    const int condition = selectedExecutionCondition();
    const bool activation = isEnablingActivatePriceView();
    const auto add = [&rows](const QString &label, const QString &value) {
        rows.viewList.append(OrderConfirmItem::withValue(label, value));
    };
    // A separate step because the side has two possible places, depending on whether the first leg
    // has a heading.
    const auto addSide = [&rows, pair] {
        rows.viewList.append(
            OrderConfirmItem::withImage(localizedString(QStringLiteral("ORD_Sell_buy")),
                                        confirmationSideBadgeImage(pair->radioSellBuy()->selectedTag())));
    };
    // With an empty heading the side follows the pair directly. Otherwise the pair, cross order
    // and size come first as shared rows, then the heading, and the side opens the leg's own rows.
    const QString heading = confirmFirstLegHeadingKey();
    add(localizedString(QStringLiteral("ORD_Order_method")), localizedString(confirmMethodKey()));
    add(localizedString(QStringLiteral("ORD_Currency_pair")), pairTitle());
    if (heading.isEmpty())
        addSide();
    const QRadioButton *cross = pair->radioCrossOrder()->selectedCell();
    add(pair->lblCrossOrder()->text(), cross ? cross->text() : QString());
    add(pair->lblLotNumberTitle()->text(), pair->tfLotNumber()->text());
    if (!heading.isEmpty()) {
        add(localizedString(heading), QString());
        addSide();
    }
    QString conditionText;
    // The bid/ask stop-loss cell was given an empty text, so its wording is taken from the caption
    // beside it. With an activation rate, limit and stop get their trigger wording; the other
    // cases use the cell's own text.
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
    if (condition != kConditionMarket) {
        if (isRateCondition(condition) && m_orderRateViewCtrl) {
            add(localizedString(QStringLiteral("ORD_Rate")), m_orderRateViewCtrl->rows().tfRate->text());
        } else if (condition == kConditionTrail) {
            const RateTrailOpenOrderVC *trail = delegate() ? delegate()->getCurrentRateTrailOpenOrderVC() : nullptr;
            add(localizedString(QStringLiteral("ORD_done_Trail_label")),
                trail ? textOrEmpty(trail->rateTrailStr()) : QString());
        }
        orderpage::appendExpiryRows(rows, m_expirationOrderViewCtrl);
    }
    appendFollowOnRows(rows);
    return rows;
}

// ---- Dialog memory ----------------------------------------------------------------

void OpeningOrderTypeViewCtrl::saveOrderParamSetting()
{
    view();
    const int condition = selectedExecutionCondition();
    // The two flags say whether the condition has a rate and whether it has a trail width. No
    // setting returned means nothing is to be remembered.
    OrderParamSetting *setting = settingToSave(condition, isRateCondition(condition), condition == kConditionTrail);
    if (!setting)
        return;
    if (condition != kConditionMarket)
        setting->orderExpireType = expiryTag();
    if (m_expirationOrderViewCtrl) {
        // The expiry type is put back after saveExpiry(), so that saving a market order does not
        // replace the type remembered from an earlier order. For other conditions the kept value
        // is the current tag, set just above.
        const int kept = setting->orderExpireType;
        orderpage::saveExpiry(*setting, m_expirationOrderViewCtrl);
        setting->orderExpireType = kept;
    }
    saveFollowOnSetting(*setting);
    setting->showBidAskStopLossExecCond = showBidAskStopLoss();
}

void OpeningOrderTypeViewCtrl::loadOrderParamSetting()
{
    view();
    const std::shared_ptr<OrderParamSetting> setting = orderParamSetting();
    if (!setting)
        return;
    // The saved rate is restored against a price taken from the present bid or ask, picked by the
    // saved condition and side.
    const double reference =
        orderpage::referencePrice(setting->executeCondition1, setting->sellBuy1, bidValue(), askValue());
    // The condition is selected first because doing so shows the sections and refreshes the
    // sub-views. The saved rate, trail width and expiry are put in afterwards, so that this
    // refresh cannot overwrite them.
    m_radioExecutionCondition->selectCellWithTag(setting->executeCondition1);
    doSelectionExecutionCondition(m_radioExecutionCondition);

    orderpage::restoreRate(m_orderRateViewCtrl, setting->radioRateType, setting->rate1, setting->rateDiff1,
                           setting->sellBuy1, setting->executeCondition1 == kConditionLimit, reference, localDecimal(),
                           format());
    if (isNonEmptyText(setting->rateTrail) && delegate()) {
        if (RateTrailOpenOrderVC *trail = delegate()->getCurrentRateTrailOpenOrderVC())
            trail->loadRateTrail(OrderRateRules::rateValue(setting->rateTrail));
    }
    if (m_expirationOrderViewCtrl)
        orderpage::loadExpiry(*setting, m_expirationOrderViewCtrl);
    loadFollowOnSetting(*setting);
    updateLblPipInfo();
    showBidAskStopLossCell(setting->showBidAskStopLossExecCond);
    showFollowOnBidAskStopLoss(setting->showBidAskStopLossExecCond);
    // Compares the page's present state with the saved one, so setShowBidAskStopLoss() has to come
    // after it. The height changes only when the two differ: hidden before and saved as shown
    // gives two rows, the reverse gives one.
    if (!showBidAskStopLoss() && setting->showBidAskStopLossExecCond)
        setConditionAreaRows(true);
    else if (showBidAskStopLoss() && !setting->showBidAskStopLossExecCond)
        setConditionAreaRows(false);
    setShowBidAskStopLoss(setting->showBidAskStopLossExecCond);
    updateLayout();
}

// ---- Keyboard loop and layout ------------------------------------------------------

void OpeningOrderTypeViewCtrl::updateNextKeyView()
{
    if (!delegate() || !isViewLoaded())
        return;
    // Collected in the order of the sections on screen, so that Tab moves from top to bottom.
    // Sub-views not in use under the present condition are left out, and null widgets are skipped
    // by add().
    QList<QWidget *> views;
    const auto add = [&views](QWidget *view) {
        if (view)
            views.append(view);
    };
    views.append(pairKeyViews(true));
    // isHidden() tells whether the section itself was hidden, so the test also holds while the
    // window is not yet on screen, when isVisible() would be false.
    if (!m_activatePriceContainerView->isHidden()) {
        if (ActivatePriceOpenOrderVC *activation = delegate()->getCurrentActivatePriceOpenOrderVC()) {
            add(activation->cbEnableActivateRate());
            add(activation->tfRate());
        }
    }
    add(m_radioExecutionCondition);
    const int condition = selectedExecutionCondition();
    if (isRateCondition(condition) && m_orderRateViewCtrl) {
        appendRateKeyViews(views, m_orderRateViewCtrl);
    } else if (condition == kConditionTrail) {
        if (RateTrailOpenOrderVC *trail = delegate()->getCurrentRateTrailOpenOrderVC())
            add(trail->tfRateTrail());
    }
    if (condition != kConditionMarket && m_expirationOrderViewCtrl) {
        add(m_expirationOrderViewCtrl->radioExpiration());
        // The date picker joins the loop for an expiry by date; the time picker, hour and minute
        // join for one by date and time. For other kinds the radio alone is reached.
        if (expiryTag() == ExpirationOrderViewCtrl::kExpireDate) {
            add(m_expirationOrderViewCtrl->datePicker());
        } else if (expiryTag() == ExpirationOrderViewCtrl::kExpireDateTime) {
            add(m_expirationOrderViewCtrl->timePicker());
            add(m_expirationOrderViewCtrl->tfTimeHour());
            add(m_expirationOrderViewCtrl->tfTimeMinute());
        }
    }
    appendFollowOnKeyViews(views);
    handOnKeyViews(views);
}

void OpeningOrderTypeViewCtrl::updateLayout()
{
    // The list includes the follow-on sections, so one call restacks the whole page after any
    // section is shown, hidden or resized.
    stackSections(m_sections);
}
