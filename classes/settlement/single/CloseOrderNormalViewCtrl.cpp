/*
 * Runs a page for closing a position with a single order, whose execution condition decides which
 * inputs are shown. loadView builds the fixed areas; setupCloseView fills in the texts and then
 * loads the saved order, settings and pair rules into the controls. From then on
 * doExecuteConditionRadioChange is the hub: it reads the selected tag into m_orderExecuteType,
 * swaps the rate, trail and expiry views, restacks the areas and relinks the focus chain. The
 * condition tags are 1 market, 2 limit, 3 stop loss, 9 trail and 17 bid/ask stop loss, and nearly
 * every method branches on them. For ordering, validateData checks the inputs, and buildFirstDto
 * writes them to the first leg as text.
 */
#include "settlement/single/CloseOrderNormalViewCtrl.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWheelEvent>

#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "core/settings/OrderInitialSettings.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettingTableData.h"
#include "core/settings/OrderSettings.h"
#include "platform/Format.h"
#include "settlement/views/CloseExpireViewCtrl.h"
#include "settlement/views/CloseLotViewCtrl.h"
#include "settlement/views/CloseProfitLimitStopLossViewCtrl.h"
#include "settlement/views/CloseProfitTrailViewCtrl.h"
#include "settlement/common/SettlementUi.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/formatters/ValidateWithCustomeFormat.h"
#include "core/OrderRateRules.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/widgets/ContainerViewBackGround.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/widgets/RadioMatrix.h"

namespace {

// Heights in pixels of the stacked areas. A market order with the full two-row condition area
// takes 58 + 80 = 138, and a visible trigger area would add 36.
constexpr int kLotHeight = 58;
constexpr int kTriggerHeight = 36;
constexpr int kExecuteHeight = 80;
constexpr int kExecuteHeightOneRow = 52;
constexpr int kHeaderHeight = 22;

// Tags 2, 3 and 17 share one rate input view; 9 has its own trail view and 1 needs no value at
// all. A new tag that takes a rate must be added here, because view swapping, layout, validation
// and focus linking all ask this function.
bool isRateCondition(qint32 c)
{
    return c == 2 || c == 3 || c == 17;
}

} // namespace

// Only this constructor sets the page type. Code that comes in through the constructor taking a
// nib name has to set its own.
CloseOrderNormalViewCtrl::CloseOrderNormalViewCtrl(QWidget *parent)
    : CloseOrderNormalViewCtrl(QStringLiteral("CloseOrderNormalViewCtrl"), parent)
{
    setOrderType(PageNormal);
}

CloseOrderNormalViewCtrl::CloseOrderNormalViewCtrl(const QString &nibName, QWidget *parent)
    : CloseOrderBaseViewCtrl(nibName, parent)
{
    m_validateRate = new ValidateWithCustomeFormat(this);
}

CloseOrderNormalViewCtrl::~CloseOrderNormalViewCtrl() = default;

void CloseOrderNormalViewCtrl::loadView()
{
    buildControls();
}

// Creates the widgets with their start geometry and connects them. No texts or pair limits are set
// here; those follow in setupCloseView and readPairRules.
void CloseOrderNormalViewCtrl::buildControls()
{
    const int w = settlementui::kPageWidth;
    setFixedWidth(w);
    m_vCloseLotView = new QWidget(this);
    m_vCloseLotView->setGeometry(0, 0, w, kLotHeight);

    m_vTriggerAreaView = new QWidget(this);
    m_vTriggerAreaView->setGeometry(0, kLotHeight, w, kTriggerHeight);
    m_cbTriggerEnable = new QCheckBox(m_vTriggerAreaView);
    m_cbTriggerEnable->setGeometry(10, 7, 122, 22);
    m_txtTriggerPrice = new TextFieldCatchScrollWheel(m_vTriggerAreaView);
    m_txtTriggerPrice->setObjectName(QStringLiteral("txtTriggerPrice"));
    m_txtTriggerPrice->setGeometry(136, 6, 110, 24);
    m_txtTriggerPrice->setAlignment(Qt::AlignRight);
    m_stpTriggerPrice = new ArrowStepper(m_vTriggerAreaView);
    m_stpTriggerPrice->setGeometry(248, 6, 16, 24);
    m_stpTriggerPrice->setMinValue(0);
    m_btnCurrentPrice = new QPushButton(m_vTriggerAreaView);
    m_btnCurrentPrice->setGeometry(272, 5, 76, 26);
    m_btnPlus100 = new QPushButton(QStringLiteral("+100"), m_vTriggerAreaView);
    m_btnPlus100->setGeometry(352, 5, 60, 26);
    m_btnMinus100 = new QPushButton(QStringLiteral("-100"), m_vTriggerAreaView);
    m_btnMinus100->setGeometry(416, 5, 60, 26);
    for (QPushButton *b : {m_btnCurrentPrice, m_btnPlus100, m_btnMinus100}) {
        // Clicking a price button must not pull keyboard focus away from the field being edited.
        b->setFocusPolicy(Qt::NoFocus);
        settlementui::paintButton(b);
    }
    m_horizontalLine = settlementui::newDivider(m_vTriggerAreaView);
    m_horizontalLine->setGeometry(6, kTriggerHeight - 1, w - 12, 1);

    m_vCloseExecuteView = new QWidget(this);
    m_vCloseExecuteView->setGeometry(0, kLotHeight + kTriggerHeight, w, kExecuteHeight);
    m_lblHeaderNormal = new QLabel(m_vCloseExecuteView);
    m_lblHeaderNormal->setGeometry(0, 0, w, kHeaderHeight);
    m_lblHeaderNormal->setIndent(10);
    m_containerViewLblExcution = new ContainerViewBackGround(m_vCloseExecuteView);
    m_containerViewLblExcution->setGeometry(10, kHeaderHeight + 3, 120, 25);
    m_lblExcution = new QLabel(m_containerViewLblExcution);
    m_lblExcution->setGeometry(4, 1, 112, 23);
    m_containerViewRdExecuteCondition = new ContainerViewBackGround(m_vCloseExecuteView);
    m_containerViewRdExecuteCondition->setGeometry(136, kHeaderHeight + 1, w - 146, kExecuteHeight - kHeaderHeight - 5);
    m_rdExecuteCondition = new RadioMatrix(2, 4, m_containerViewRdExecuteCondition);
    m_rdExecuteCondition->setObjectName(QStringLiteral("rd_ExecuteCondition"));
    m_rdExecuteCondition->setGeometry(2, 1, w - 150, kExecuteHeight - kHeaderHeight - 7);
    m_lblBidAskStopLossExecCond = new QLabel(m_rdExecuteCondition);
    // The label spans columns 1 to 3 of the second row, beside the cell for tag 17. That cell has
    // no text of its own, and setupCloseView makes the three cells under the label transparent and
    // disabled.
    m_rdExecuteCondition->gridLayout()->addWidget(m_lblBidAskStopLossExecCond, 1, 1, 1, 3);

    m_vCloseProfitView = new QWidget(this);
    // The value and expiry areas start with no height; relayoutViewWithExecuteContion sizes them
    // once a condition needs them.
    m_vCloseProfitView->setGeometry(0, 0, w, 0);
    m_vCloseExpireView = new QWidget(this);
    m_vCloseExpireView->setGeometry(0, 0, w, 0);

    connect(m_rdExecuteCondition, &RadioMatrix::activated, this,
            &CloseOrderNormalViewCtrl::doExecuteConditionRadioChange);
    connect(m_btnCurrentPrice, &QPushButton::clicked, this, &CloseOrderNormalViewCtrl::actCurrentPrice);
    connect(m_btnPlus100, &QPushButton::clicked, this, &CloseOrderNormalViewCtrl::actPlus100);
    connect(m_btnMinus100, &QPushButton::clicked, this, &CloseOrderNormalViewCtrl::actMinus100);
    // The stepper has already moved when this runs, so its value is taken over first, and
    // triggerStepperChange then brings the text into line.
    connect(m_stpTriggerPrice, &ArrowStepper::clicked, this, [this] {
        m_triggerValue = m_stpTriggerPrice->value();
        triggerStepperChange();
    });
    // Qt emits textEdited for user edits only, not for setText, so programmatic updates do not
    // come back through here. The text is stored as typed and not reformatted in mid-entry; the
    // stepper gets the number so that its next step starts from it.
    connect(m_txtTriggerPrice, &QLineEdit::textEdited, this, [this] {
        m_triggerValueStr = m_txtTriggerPrice->text();
        m_triggerValue = settlementui::textValue(m_triggerValueStr);
        m_stpTriggerPrice->setValue(m_triggerValue);
    });
    connect(m_txtTriggerPrice, &TextFieldCatchScrollWheel::editingEnded, this, [this] {
        // An empty field stays empty instead of being turned into a formatted zero, which lets
        // buildFirstDto leave the activation price blank.
        if (!reformatsTriggerOnEndEditing() || m_txtTriggerPrice->text().isEmpty())
            return;
        m_triggerValueStr = m_txtTriggerPrice->text();
        m_triggerValue = settlementui::textValue(m_triggerValueStr);
        setTriggerValueStr(OrderRateRules::formatRate(m_formatRate, m_triggerValue));
    });
    // Up and down step the price just as the scroll wheel does. Returning true marks the command
    // as handled; other commands return false.
    m_txtTriggerPrice->setCommandHandler([this](TextFieldCatchScrollWheel::Command command) {
        if (command == TextFieldCatchScrollWheel::Command::MoveUp) {
            doIncrementStepperWithTag(0);
            return true;
        }
        if (command == TextFieldCatchScrollWheel::Command::MoveDown) {
            doDecrementStepperWithTag(0);
            return true;
        }
        return false;
    });
}

void CloseOrderNormalViewCtrl::awakeFromNib()
{
    m_horizontalLine->setFixedHeight(1);
    // Registers this page as the field's delegate; onTextFieldScrollWheelWithSender is the
    // matching handler. The widgets must already exist, so buildControls has to run first.
    m_txtTriggerPrice->setTextFieldDelegate(this);
}

// ---------------------------------------------------------------- first display

void CloseOrderNormalViewCtrl::paintBidAskStopLabel()
{
    settlementui::paintText(m_lblBidAskStopLossExecCond, colorText());
}

void CloseOrderNormalViewCtrl::setupCloseView()
{
    // Asks for the view before any control is touched, since the control pointers are only set
    // once buildControls has run.
    view();
    RadioMatrix *radio = m_rdExecuteCondition;
    radio->setCell(0, 0, 1, text("CLO_Option_Excution_Mark"));
    radio->setCell(0, 1, 2, text("CLO_Option_Excution_Limit"));
    radio->setCell(0, 2, 3, text("CLO_Option_Excution_StopLoss"));
    radio->setCell(0, 3, 9, text("CLO_Option_Excution_Trial"));
    radio->setCell(1, 0, 17, QString());
    for (int column = 1; column < 4; ++column) {
        QRadioButton *unused = radio->cellAtRow(1, column);
        // The three spare cells get tag -1, which matches no execution condition, and are disabled
        // so that the user cannot pick them.
        radio->setTagOfCell(unused, -1);
        radio->setCellTransparent(unused, true);
        unused->setEnabled(false);
    }
    radio->setTextColor(colorText());
    // Side 1 shows the ask wording and any other side the bid wording, the same split
    // actCurrentPrice uses to choose a price.
    m_lblBidAskStopLossExecCond->setText(positionSide() == 1 ? text("ORD_EXECUTION_ASK_STOPLOSS")
                                                             : text("ORD_EXECUTION_BID_STOPLOSS"));
    paintBidAskStopLabel();
    showBidAskStopLossCell(radio, m_lblBidAskStopLossExecCond, m_vCloseExecuteView, m_containerViewRdExecuteCondition,
                           kExecuteHeightOneRow, kExecuteHeight, 4);
    m_lblExcution->setText(text("CLO_Label_Excution_Condition"));
    m_lblHeaderNormal->setText(text("CLO_Header_Normal"));
    settlementui::paintBackground(m_lblHeaderNormal, ColorDataBases::darkColorTheme());
    for (QWidget *l : {static_cast<QWidget *>(m_lblExcution), static_cast<QWidget *>(m_lblHeaderNormal)})
        settlementui::paintText(l, colorText());
    m_cbTriggerEnable->setText(text("CLO_CB_Trigger"));
    m_btnCurrentPrice->setText(text("ORD_BTN_Current"));
    settlementui::paintText(m_cbTriggerEnable, colorText());
    settlementui::paintText(m_btnCurrentPrice, colorText());
    loadDataToUI();
}

void CloseOrderNormalViewCtrl::refreshExistView()
{
    loadDataToUI();
}

// Derives the format, validator, step and maximum of the trigger price from the pair's decimal
// places. It must run before a price is stepped or formatted, and again whenever the position's
// symbol changes.
void CloseOrderNormalViewCtrl::readPairRules()
{
    const auto p = position();
    m_decimalPlace = settlementui::decimalsOfCode(p ? p->symbolCode : std::nullopt);
    const int d = int(m_decimalPlace);
    m_formatRate = OrderRateRules::rateFormat(d);
    // The two arguments add up to ten: 3 decimals give (7, 3) and 5 decimals give (5, 5).
    m_validateRate->setNumberFormat(OrderRateRules::inputPattern(10 - d, d));
    m_txtTriggerPrice->setValidator(m_validateRate);
    m_stpTriggerPrice->setIncrement(OrderRateRules::pipStep(d));
    m_stpTriggerPrice->setMaxValue(OrderRateRules::rateMaximum(d));
}

// Picks the starting condition in order of preference: a known type saved in the first leg, then
// the backup type unless it is -1, then the initial setting, then 1. For example, a saved 9 wins
// over a backup of 3, but with a saved type of 0 the backup 3 is used. An expiry of 0 counts as
// not chosen and falls back to the setting.
void CloseOrderNormalViewCtrl::getValueFromDtoAndSetting()
{
    const InputCloseOrderDto *first = firstLeg();
    const auto initial = orderSettings() ? orderSettings()->orderInitial() : nullptr;
    const qint32 type = first ? leadingInt(first->orderType) : 0;
    if (type == 1 || type == 2 || type == 3 || type == 9 || type == 17)
        m_orderExecuteType = type;
    else if (backupExecuteType() != -1)
        m_orderExecuteType = backupExecuteType();
    else
        m_orderExecuteType = initial ? initial->closeExeType : 1;
    m_orderExpireType = first ? leadingInt(first->orderExpireType) : 0;
    if (m_orderExpireType == 0)
        m_orderExpireType = initial ? initial->expiration : 0;
    m_orderLotNumber = first ? leadingInt(first->orderQty) : 0;
    readPairRules();
}

// Serves both first display and refresh, so the lot controller is created once and then only set
// up again.
void CloseOrderNormalViewCtrl::loadDataToUI()
{
    view();
    getValueFromDtoAndSetting();
    // On the first load this runs before the lot controller exists, which is why
    // checkValidActivatePriceView tests for it. The handler called at the end repeats the check
    // with the controller in place.
    checkValidActivatePriceView();
    if (!m_lotCtrl) {
        m_lotCtrl = new CloseLotViewCtrl(m_vCloseLotView);
        m_lotCtrl->setDelegate(this);
        settlementui::putIntoArea(m_lotCtrl->view(), m_vCloseLotView);
    }
    const auto p = position();
    const InputCloseOrderDto *first = firstLeg();
    m_lotCtrl->setupViewWithSellBuyType(positionSide(), first ? first->orderQty : std::nullopt,
                                        p ? p->remainLot : std::nullopt);
    if (showsExpectedProfitLoss()) {
        m_lotCtrl->setupExpectedProfitLoss(settlementui::textValue(p ? p->execPrice : std::nullopt), pairText());
        m_lotCtrl->updateExpectedProfitLossWithPositionSearchDtos(livePosition());
    } else {
        m_lotCtrl->setHiddenExprectdProfitLoss(true);
    }
    // The selection has to come before the handler, because the handler overwrites
    // m_orderExecuteType with the tag it reads back from the radio matrix.
    m_rdExecuteCondition->selectCellWithTag(m_orderExecuteType);
    doExecuteConditionRadioChange();
}

// ---------------------------------------------------------------- the condition

bool CloseOrderNormalViewCtrl::isActivatePrice() const
{
    const bool triggerMode = delegate() && delegate()->isTriggerMode();
    return triggerMode && (m_orderExecuteType == 2 || m_orderExecuteType == 3 || m_orderExecuteType == 9);
}

void CloseOrderNormalViewCtrl::checkValidActivatePriceView()
{
    const bool applies = isActivatePrice();
    if (m_lotCtrl)
        m_lotCtrl->setHiddenLine(applies);
    m_vTriggerAreaView->setVisible(applies);
}

// Brings the whole page into line with the selected radio cell. The order matters: the sub views
// must be swapped before the layout reads their heights, and the focus chain is linked last
// because it runs through whichever views are now in place.
void CloseOrderNormalViewCtrl::doExecuteConditionRadioChange()
{
    view();
    m_orderExecuteType = m_rdExecuteCondition->selectedTag();
    if (m_lotCtrl) {
        const bool market = m_orderExecuteType == 1;
        // Expected profit and loss is shown for a market order only, and only where
        // showsExpectedProfitLoss allows it.
        m_lotCtrl->setHiddenExprectdProfitLoss(!market || !showsExpectedProfitLoss());
        if (market && showsExpectedProfitLoss())
            m_lotCtrl->updateExpectedProfitLossWithPositionSearchDtos(livePosition());
    }
    checkValidActivatePriceView();
    doCloseExecuteConditionSelection(m_orderExecuteType);
    relayoutViewWithExecuteContion(m_orderExecuteType);
    // Data is also loaded while the page is hidden, and focus should not be moved then.
    if (isVisible())
        m_rdExecuteCondition->setFocus();
    // Relinks with the window and next view remembered from the last setFocusControl call, since a
    // new condition changes which widgets belong to the chain.
    setFocusControl(m_parentWin, m_nextView);
}

// Puts the expiry view into this page's area. An existing controller is reused without setting its
// type again, so the choice already made is kept; only a new one is given a starting type. The
// delegate is set in both cases so that this page receives the callbacks.
void CloseOrderNormalViewCtrl::placeExpiry()
{
    if (CloseExpireViewCtrl *expiry = expireCtrl()) {
        expiry->setDelegate(this);
        settlementui::putIntoArea(expiry->view(), m_vCloseExpireView);
        m_vCloseExpireView->setGeometry(0, m_vCloseExpireView->y(), m_vCloseExpireView->width(),
                                        expiry->view()->height());
        return;
    }
    auto *expiry = new CloseExpireViewCtrl(m_vCloseExpireView);
    expiry->setDelegate(this);
    setExpireCtrl(expiry);
    settlementui::putIntoArea(expiry->view(), m_vCloseExpireView);
    expiry->setupViewWithExpireType(expireTypeForNewExpiry());
}

// Removes the views the condition does not use and installs those it does. Removed controllers are
// kept, not deleted, so a later switch can put them back.
void CloseOrderNormalViewCtrl::doCloseExecuteConditionSelection(qint32 condition)
{
    CloseProfitLimitStopLossViewCtrl *rate = profitLimitStoplossCtrl();
    if (condition == 1) {
        settlementui::removeFromPage(rate);
        settlementui::removeFromPage(m_profitTrailCtrl);
        settlementui::removeFromPage(expireCtrl());
        return;
    }
    if (isRateCondition(condition)) {
        settlementui::removeFromPage(m_profitTrailCtrl);
        // A missing rate controller is created inside this branch, so the check has to come out
        // false for a null one; the else branch dereferences it.
        if (!settlementui::areaHolds(m_vCloseProfitView, rate)) {
            const bool made = !rate;
            if (made) {
                rate = newRateSubView(true);
                setProfitLimitStoplossCtrl(rate);
            }
            // A new view must be told whether it is in limit mode. One that is put back keeps its
            // earlier mode unless setsLimitModeOnPutBack says otherwise, whereas one still in
            // place is updated on each change, as when going from 2 to 3.
            if (made || setsLimitModeOnPutBack())
                rate->setIsLimitType(condition == 2);
            settlementui::putIntoArea(rate->view(), m_vCloseProfitView);
        } else {
            rate->setIsLimitType(condition == 2);
        }
        // Runs for new, returned and already placed views alike, so the rate view receives the
        // current lot number and condition each time.
        computeRateSubView(rate, m_orderLotNumber, condition);
        placeExpiry();
        return;
    }
    if (condition == 9) {
        settlementui::removeFromPage(rate);
        if (!m_profitTrailCtrl) {
            m_profitTrailCtrl = new CloseProfitTrailViewCtrl(m_vCloseProfitView);
            m_profitTrailCtrl->setColorText(colorText());
        }
        settlementui::putIntoArea(m_profitTrailCtrl->view(), m_vCloseProfitView);
        // Without a settings row for the pair, the trail stepper starts from a default-constructed
        // value.
        const auto row = pairOrderSettings();
        m_profitTrailCtrl->setupViewWithDecimal(qint32(m_decimalPlace), row ? row->trailMargin : TrailStepperValue{});
        // Unlike the rate branch, this leaves an expiry view that is already in the area alone.
        if (!settlementui::areaHolds(m_vCloseExpireView, expireCtrl()))
            placeExpiry();
    }
}

// Stacks the visible areas from the top, with y as the running offset, and then reports the total
// to the delegate so that the window can follow. With the trigger area shown, the condition area
// starts at 58 + 36 = 94, otherwise at 58.
void CloseOrderNormalViewCtrl::relayoutViewWithExecuteContion(qint32 condition)
{
    const int w = width();
    int y = 0;
    m_vCloseLotView->setGeometry(0, y, w, kLotHeight);
    y += kLotHeight;
    if (isActivatePrice()) {
        m_vTriggerAreaView->setGeometry(0, y, w, kTriggerHeight);
        y += kTriggerHeight;
    }
    m_vCloseExecuteView->move(m_vCloseExecuteView->x(), y);
    // Uses the area's actual height, not the constant, because setupCloseView passes both a
    // one-row and a two-row height to showBidAskStopLossCell.
    y += m_vCloseExecuteView->height();
    QWidget *value = isRateCondition(condition) ? static_cast<QWidget *>(profitLimitStoplossCtrl())
        : condition == 9                        ? static_cast<QWidget *>(m_profitTrailCtrl)
                                                : nullptr;
    // A value view and the expiry go together: a market order has neither, so both areas are
    // hidden and add no height.
    if (value) {
        m_vCloseProfitView->setGeometry(m_vCloseProfitView->x(), y, m_vCloseProfitView->width(), value->height());
        y += value->height();
        const int expiryHeight = expireCtrl() ? expireCtrl()->view()->height() : 0;
        m_vCloseExpireView->setGeometry(0, y, m_vCloseExpireView->width(), expiryHeight);
        y += expiryHeight;
    }
    m_vCloseProfitView->setVisible(value != nullptr);
    m_vCloseExpireView->setVisible(value != nullptr);
    setFixedHeight(y);
    if (delegate())
        delegate()->relayoutWindowWithViewHeight(y);
}

// Reselects the remembered condition and runs the full handler, because entering or leaving
// trigger mode changes the height and the focus chain as well as the trigger area's visibility.
void CloseOrderNormalViewCtrl::triggerModeAction()
{
    checkValidActivatePriceView();
    m_rdExecuteCondition->selectCellWithTag(m_orderExecuteType);
    doExecuteConditionRadioChange();
}

void CloseOrderNormalViewCtrl::setupExpireCtrlWithOrderExpireType(qint32 expireType)
{
    installExpireCtrl(m_vCloseExpireView, expireType);
}

// The area has to take the expiry view's new height before the page is restacked, so that the
// total passed to the window is current.
void CloseOrderNormalViewCtrl::resizeLayoutExpireViewCtrl()
{
    if (CloseExpireViewCtrl *expiry = expireCtrl())
        m_vCloseExpireView->setGeometry(0, m_vCloseExpireView->y(), m_vCloseExpireView->width(),
                                        expiry->view()->height());
    relayoutViewWithExecuteContion(m_orderExecuteType);
}

// ---------------------------------------------------------------- rates and lots

void CloseOrderNormalViewCtrl::refreshViewWithNewRate()
{
    if (m_orderExecuteType == 1) {
        if (m_lotCtrl && showsExpectedProfitLoss())
            m_lotCtrl->updateExpectedProfitLossWithPositionSearchDtos(livePosition());
        return;
    }
    if (CloseProfitLimitStopLossViewCtrl *rate = profitLimitStoplossCtrl())
        rate->refeshUIWithBIDValue(currentBid(), currentAsk(), m_orderLotNumber, m_orderExecuteType);
}

// Keeps the lot number that validateData and buildFirstDto read later, and passes it on to the
// rate view together with the current prices.
void CloseOrderNormalViewCtrl::onLotValueChange(qint32 lot)
{
    m_orderLotNumber = lot;
    if (CloseProfitLimitStopLossViewCtrl *rate = profitLimitStoplossCtrl())
        rate->refeshUIWithBIDValue(currentBid(), currentAsk(), lot, m_orderExecuteType);
}

// ---------------------------------------------------------------- the activation price

void CloseOrderNormalViewCtrl::setTriggerValue(double value)
{
    m_triggerValue = value;
    // Before the view is loaded only the member is kept, since the controls do not exist yet.
    if (isViewLoaded())
        m_stpTriggerPrice->setValue(value);
}

void CloseOrderNormalViewCtrl::setTriggerValueStr(const QString &text)
{
    m_triggerValueStr = text;
    // Skips setText when nothing changed, because in Qt it moves the cursor to the end and drops
    // the selection.
    if (isViewLoaded() && m_txtTriggerPrice->text() != text)
        m_txtTriggerPrice->setText(text);
}

// Side 2 takes the bid and any other side the ask.
void CloseOrderNormalViewCtrl::actCurrentPrice()
{
    m_triggerValue = positionSide() == 2 ? currentBid() : currentAsk();
    triggerStepperChange();
}

// Moves the price by 100 pip steps. Rounding to the pair's decimals keeps binary fractions from
// building up over repeated clicks: with a step of 0.001, 110.250 becomes 110.350.
void CloseOrderNormalViewCtrl::actPlus100()
{
    m_triggerValue =
        roundToDigits(m_triggerValue + 100 * OrderRateRules::pipStep(int(m_decimalPlace)), int(m_decimalPlace));
    triggerStepperChange();
}

void CloseOrderNormalViewCtrl::actMinus100()
{
    m_triggerValue =
        roundToDigits(m_triggerValue - 100 * OrderRateRules::pipStep(int(m_decimalPlace)), int(m_decimalPlace));
    triggerStepperChange();
}

// Final step for the buttons, stepper, keys and wheel: it writes m_triggerValue to both the
// stepper and the text field. Callers set the member first.
void CloseOrderNormalViewCtrl::triggerStepperChange()
{
    // Anything below one step, negatives included, becomes 0. With a step of 0.001, taking 100
    // steps from 0.050 gives -0.050, which is stored as 0.
    if (m_triggerValue < m_stpTriggerPrice->increment())
        m_triggerValue = 0;
    setTriggerValue(m_triggerValue);
    setTriggerValueStr(OrderRateRules::formatRate(m_formatRate, m_triggerValue));
}

void CloseOrderNormalViewCtrl::doIncrementStepperWithTag(int)
{
    const double next = roundToDigits(m_triggerValue + m_stpTriggerPrice->increment(), int(m_decimalPlace));
    // A step past the maximum is ignored, not cut down to it, so the price stays where it was. The
    // decrement treats the minimum the same way.
    if (next > m_stpTriggerPrice->maxValue())
        return;
    m_triggerValue = next;
    triggerStepperChange();
}

void CloseOrderNormalViewCtrl::doDecrementStepperWithTag(int)
{
    const double next = roundToDigits(m_triggerValue - m_stpTriggerPrice->increment(), int(m_decimalPlace));
    if (next < m_stpTriggerPrice->minValue())
        return;
    m_triggerValue = next;
    triggerStepperChange();
}

bool CloseOrderNormalViewCtrl::onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender)
{
    if (sender != m_txtTriggerPrice)
        return false;
    const double delta = TextFieldCatchScrollWheel::verticalDelta(event);
    // A negative delta raises the price and a positive one lowers it. A zero delta changes
    // nothing, but the event still counts as handled.
    if (delta < 0)
        doIncrementStepperWithTag(0);
    else if (delta > 0)
        doDecrementStepperWithTag(0);
    return true;
}

// ---------------------------------------------------------------- ordering

OptionalText CloseOrderNormalViewCtrl::validateData()
{
    const qint32 c = m_orderExecuteType;
    if (m_orderLotNumber <= 0)
        return text("CLO_ERR_LOT_NUMBER_IS_0");
    if (settleableLots() < m_orderLotNumber)
        return text("ERR_LOT_NUMBER_ORVER_MAX");
    if (c == 9 && (!m_profitTrailCtrl || m_profitTrailCtrl->trailValue() <= 0))
        return text("ERR_IFOCO_TRAIL_EMPTY");
    if (isRateCondition(c) && (!profitLimitStoplossCtrl() || profitLimitStoplossCtrl()->rateValue() <= 0))
        return text("CLO_ERR_RATE_INPUT_NORMAL");
    if (c != 1) {
        CloseExpireViewCtrl *expiry = expireCtrl();
        m_orderExpireType = expiry ? expiry->selectedTag() : 0;
        // A missing expiry controller gives type 0, so within the branches for 6 and 8 the pointer
        // is known to be set. Type 6 needs a date, an hour and a minute; type 8 needs only a date.
        if (m_orderExpireType == 6) {
            if (!expiry->timePickerGTD()->dateValue())
                return text("ERR_BLANK_DATE_INPUT");
            if (expiry->tfTimeHour()->text().isEmpty() || expiry->tfTimeMinute()->text().isEmpty())
                return text("ERR_BLANK_TIME_INPUT");
        } else if (m_orderExpireType == 8 && !expiry->datePickerGTDD()->dateValue()) {
            return text("ERR_BLANK_DATE_INPUT");
        }
    }
    if (validatesActivatePrice() && isActivatePrice() && m_triggerValue <= 0)
        return text("TRIGGER_IS_WRONG");
    return std::nullopt;
}

// Writes the page's state into the first leg as text. Fields the chosen condition does not use are
// set to empty strings, so values from an earlier condition do not linger. Does nothing more if
// there is no first leg.
void CloseOrderNormalViewCtrl::buildFirstDto()
{
    if (resetsFirstLeg())
        resetFirstDto();
    InputCloseOrderDto *first = firstLeg();
    if (!first)
        return;
    CloseExpireViewCtrl *expiry = expireCtrl();
    m_orderExpireType = expiry ? expiry->selectedTag() : 0;
    // A negative tag, such as -1, is stored as 0 so that it never reaches the order data.
    if (m_orderExpireType < 0)
        m_orderExpireType = 0;
    const qint32 c = m_orderExecuteType;
    first->orderSubId = QStringLiteral("1");
    first->orderQty = platform::format(QStringLiteral("%d"), m_orderLotNumber);
    first->orderType = platform::format(QStringLiteral("%ld"), qint64(c));
    first->slippagePrice = QString();
    const bool market = c == 1;
    first->orderExpireType = market ? QString() : platform::format(QStringLiteral("%d"), m_orderExpireType);
    QString date;
    QString time;
    if (!market && expiry) {
        if (m_orderExpireType == 8)
            date = settlementui::dateText(expiry->datePickerGTDD()->dateValue());
        else if (m_orderExpireType == 6) {
            date = settlementui::dateText(expiry->timePickerGTD()->dateValue());
            time = settlementui::timeText(expiry->tfTimeHour()->text(), expiry->tfTimeMinute()->text());
        }
    }
    first->orderExpireDate = date;
    first->orderExpireTime = time;
    CloseProfitLimitStopLossViewCtrl *rate = profitLimitStoplossCtrl();
    // At most one of the next three fields is filled: price for 2, triggerPrice for 3 and 17,
    // adjPrice for 9. A market order leaves all three empty.
    first->price = c == 2 && rate ? rate->rateValueStr() : QString();
    first->triggerPrice = (c == 3 || c == 17) && rate ? rate->rateValueStr() : QString();
    first->adjPrice = c == 9 && m_profitTrailCtrl ? m_profitTrailCtrl->trailValueStr() : QString();
    // Sends the text of the field, not the number, so the formatting the user sees is kept.
    first->activatePrice = !market && isActivatePrice() && !m_triggerValueStr.isEmpty() ? m_triggerValueStr : QString();
}

void CloseOrderNormalViewCtrl::buildParamsForService()
{
    buildFirstDto();
    // This page places one order only, so the second leg's main fields are blanked; its other
    // fields are not touched here.
    if (InputCloseOrderDto *second = secondLeg())
        for (OptionalText *field :
             {&second->orderSubId, &second->orderQty, &second->orderType, &second->adjPrice, &second->triggerPrice})
            *field = QString();
}

// Collects the texts for the confirmation. The expiry comes from m_orderExpireType as last stored,
// so validateData or buildFirstDto should have run before.
std::optional<QVariantMap> CloseOrderNormalViewCtrl::getDataForConfirmOrder()
{
    QVariantMap confirmData;
    insertExpiryConfirmData(confirmData, m_orderExpireType);
    QRadioButton *cell = m_rdExecuteCondition->selectedCell();
    confirmData.insert(QStringLiteral("executeTilte"),
                       m_orderExecuteType == 17 ? m_lblBidAskStopLossExecCond->text()
                           : cell               ? cell->text()
                                                : QString());
    return confirmData;
}

// Takes the rate and expiry views off this page, then saves the inputs in the first leg and the
// condition as the backup type. The controllers remain reachable after removal, so buildFirstDto
// can still read their values.
void CloseOrderNormalViewCtrl::prepareDateBeforeSwitching()
{
    settlementui::removeFromPage(profitLimitStoplossCtrl());
    settlementui::removeFromPage(expireCtrl());
    buildFirstDto();
    setBackupExecuteType(m_orderExecuteType);
}

// ---------------------------------------------------------------- focus

QWidget *CloseOrderNormalViewCtrl::getFirstFocusCtrl()
{
    return m_lotCtrl ? m_lotCtrl->txtLotNumber() : nullptr;
}

// Links the tab order from the lot field through the optional trigger controls, the condition
// radios, the value view and the expiry to nextView. Returns the last widget of the chain, or null
// when the lot controller or the view the condition needs is missing. Both arguments are stored so
// that a change of condition can rebuild the chain.
QWidget *CloseOrderNormalViewCtrl::setFocusControl(QWidget *window, QWidget *nextView)
{
    m_parentWin = window;
    m_nextView = nextView;
    if (!m_lotCtrl)
        return nullptr;
    QWidget *last = m_lotCtrl->txtLotNumber();
    if (isActivatePrice()) {
        if (chainsTriggerCheckBox()) {
            settlementui::linkKeyView(last, m_cbTriggerEnable);
            last = m_cbTriggerEnable;
        }
        settlementui::linkKeyView(last, m_txtTriggerPrice);
        last = m_txtTriggerPrice;
    }
    settlementui::linkKeyView(last, m_rdExecuteCondition);
    const qint32 c = m_orderExecuteType;
    CloseExpireViewCtrl *expiry = expireCtrl();
    if (c == 1) {
        settlementui::linkKeyView(m_rdExecuteCondition, nextView);
        return m_rdExecuteCondition;
    }
    QWidget *value = nullptr;
    if (isRateCondition(c) && profitLimitStoplossCtrl()) {
        settlementui::linkKeyView(m_rdExecuteCondition, profitLimitStoplossCtrl()->controls().rdRate);
        // The rate view is told what follows it: the expiry radios if there are any, otherwise the
        // next view outside the page.
        value = profitLimitStoplossCtrl()->setFocusCtrl(expiry ? expiry->radioExpiration() : nextView);
    } else if (c == 9 && m_profitTrailCtrl) {
        settlementui::linkKeyView(m_rdExecuteCondition, m_profitTrailCtrl->txtTrail());
        value = m_profitTrailCtrl->setFocusCtrl();
    } else {
        return nullptr;
    }
    if (!expiry) {
        settlementui::linkKeyView(value, nextView);
        return value;
    }
    settlementui::linkKeyView(value, expiry->radioExpiration());
    QWidget *expiryLast = expiry->setFocusControl(nextView);
    settlementui::linkKeyView(expiryLast, nextView);
    return expiryLast;
}
