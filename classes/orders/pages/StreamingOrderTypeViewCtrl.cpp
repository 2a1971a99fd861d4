/*
 * Runs the page on which a click on the bid or ask price sends a streaming order. Ticks come in
 * through refreshStreaming, which shows and stores the rate; a click then fixes side and price
 * from that stored rate and hands over to the delegate, whose busy flag holds further ticks and
 * clicks off. The checks and the writing of the three legs read the slip and spread from one
 * StepperValue and leave the settlement part to SettlementLegsBox. loadView must have made the
 * widgets before awakeFromNib fills them, and the methods that can be entered early call view()
 * first.
 */
#include "orders/pages/StreamingOrderTypeViewCtrl.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "core/LocalizedText.h"
#include "core/TextHelpers.h"
#include "core/settings/OrderSettings.h"
#include "orders/inputs/OrderNumberField.h"
#include "orders/pages/OrderPageParts.h"
#include "core/OrderRateRules.h"
#include "orders/common/OrderWindowAlerts.h"
#include "orders/pages/SettlementLegsBox.h"
#include "platform/Format.h"
#include "platform/NotificationCenter.h"
#include "ui/design/DesignSettingData.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/formatters/CustomNSFormatter.h"
#include "ui/formatters/ValidateWithCustomeFormat.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperController.h"
#include "ui/widgets/StepperValue.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

namespace {

constexpr int kSpreadRowHeight = 28;

// Without a focus policy a click on the button leaves the keyboard focus where it was, so typing
// can go on in the number field.
QPushButton *rowButton(QWidget *parent, const QString &title)
{
    auto *button = new QPushButton(title, parent);
    button->setFixedWidth(48);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

TextFieldCatchScrollWheel *numberField(QWidget *parent)
{
    auto *field = new TextFieldCatchScrollWheel(parent);
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(64);
    return field;
}

// One price view: the title over the three parts of the price.
TrackingView *priceView(QWidget *parent, QLabel **title, QList<QLabel *> *numbers)
{
    auto *view = new TrackingView(parent);
    view->setMinimumSize(150, 64);
    auto *column = new QVBoxLayout(view);
    column->setContentsMargins(6, 4, 6, 4);
    column->setSpacing(0);
    *title = new QLabel(view);
    (*title)->setAlignment(Qt::AlignCenter);
    column->addWidget(*title);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->addStretch(1);
    // The sizes match the three parts from splitNumbetText: for 123.456 the small "123.", the
    // large bold "45" and the small "6".
    const QList<int> sizes{14, 24, 14};
    for (int part = 0; part < 3; ++part) {
        auto *label = new QLabel(QStringLiteral("0"), view);
        QFont font = label->font();
        font.setPointSize(sizes.at(part));
        font.setBold(part == 1);
        label->setFont(font);
        // The last digit hangs from the top of the row while the other two parts stand on its
        // bottom, which gives the raised final digit.
        label->setAlignment(part == 2 ? Qt::AlignTop : Qt::AlignBottom);
        row->addWidget(label, 0, part == 2 ? Qt::AlignTop : Qt::AlignBottom);
        // The labels are collected from left to right, and showNumbers relies on this order when
        // it fills them by index.
        numbers->append(label);
    }
    row->addStretch(1);
    column->addLayout(row);
    return view;
}

} // namespace

StreamingOrderTypeViewCtrl::StreamingOrderTypeViewCtrl(QWidget *parent)
    : BaseOrderTypeViewCtrl(QStringLiteral("StreamingOrderTypeViewCtrl"), parent)
{
    // The same number is written to the dialog memory as orderMethod by saveOrderParamSetting.
    setOrderType(4);
}

// The price views are child widgets and are destroyed only after this body, in the QWidget
// destructor, so their delegate is cleared here to keep them from calling a page that is half
// gone. The null check covers a page destroyed before its views were made.
StreamingOrderTypeViewCtrl::~StreamingOrderTypeViewCtrl()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    for (TrackingView *view : {m_leftFlashView, m_rightFlashView})
        if (view)
            view->setDelegate(nullptr);
}

// Makes the widgets, the number rules and the connections; titles, validators, colours and the
// price views' delegate follow in awakeFromNib. The pointers set here are used there without a
// check.
void StreamingOrderTypeViewCtrl::loadView()
{
    setFixedWidth(420);
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(0, 2, 0, 2);
    top->setSpacing(2);
    // The layout then puts no size limits on the page, so a section being shown or hidden does not
    // by itself force another page size.
    top->setSizeConstraint(QLayout::SetNoConstraint);
    m_values = new StepperValue(this);
    m_binding = new StepperController(this);
    m_binding->setStpModelObj(m_values);
    m_numberValidation = new ValidateWithCustomeFormat(this);

    m_currencyPairContainerView = new QWidget(this);
    orderpage::plainColumn(m_currencyPairContainerView);

    m_flashContainerView = new QWidget(this);
    auto *flash = new QVBoxLayout(m_flashContainerView);
    flash->setContentsMargins(6, 2, 6, 2);
    flash->setSpacing(2);
    auto *slipRow = new QHBoxLayout;
    m_lblAllowedSlip = new QLabel(m_flashContainerView);
    m_tfSlippage = numberField(m_flashContainerView);
    m_tfSlippage->setObjectName(QStringLiteral("tfSlippage"));
    m_spAllowSlip = new ArrowStepper(m_flashContainerView);
    auto *slipPlus = rowButton(m_flashContainerView, QStringLiteral("+10"));
    auto *slipMinus = rowButton(m_flashContainerView, QStringLiteral("-10"));
    m_btnAllowSlipDefault = rowButton(m_flashContainerView, QString());
    slipRow->addWidget(m_lblAllowedSlip, 1);
    // The list type is spelled out because the pointers are of different widget classes, from
    // which a plain braced list could not deduce a common type.
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_tfSlippage, m_spAllowSlip, slipPlus, slipMinus, m_btnAllowSlipDefault})
        slipRow->addWidget(w);
    flash->addLayout(slipRow);
    // The spread controls sit in a widget of their own so that setAllowableSpreadShown can hide
    // the whole line with one call.
    m_allowableSpreadRow = new QWidget(m_flashContainerView);
    m_allowableSpreadRow->setFixedHeight(kSpreadRowHeight);
    auto *spreadRow = new QHBoxLayout(m_allowableSpreadRow);
    spreadRow->setContentsMargins(0, 0, 0, 0);
    m_lblAllowableSpread = new QLabel(m_allowableSpreadRow);
    m_tfAllowableSpread = numberField(m_allowableSpreadRow);
    m_tfAllowableSpread->setObjectName(QStringLiteral("tfAllowableSpread"));
    m_spAllowableSpread = new ArrowStepper(m_allowableSpreadRow);
    auto *spreadPlus = rowButton(m_allowableSpreadRow, QStringLiteral("+10"));
    auto *spreadMinus = rowButton(m_allowableSpreadRow, QStringLiteral("-10"));
    m_btnAllowableSpreadDefault = rowButton(m_allowableSpreadRow, QString());
    spreadRow->addWidget(m_lblAllowableSpread, 1);
    for (QWidget *w : std::initializer_list<QWidget *>{m_tfAllowableSpread, m_spAllowableSpread, spreadPlus,
                                                       spreadMinus, m_btnAllowableSpreadDefault})
        spreadRow->addWidget(w);
    flash->addWidget(m_allowableSpreadRow);
    auto *prices = new QHBoxLayout;
    prices->setSpacing(8);
    // Left is the bid and right the ask. The click, colour and flash code tells the sides apart
    // only by comparing with m_leftFlashView, so swapping the two would swap sell and buy.
    m_leftFlashView = priceView(m_flashContainerView, &m_labelBIDFrameTitle, &m_bidNumbers);
    m_leftFlashView->setObjectName(QStringLiteral("leftFlashView"));
    m_rightFlashView = priceView(m_flashContainerView, &m_labelASKFrameTitle, &m_askNumbers);
    m_rightFlashView->setObjectName(QStringLiteral("rightFlashView"));
    prices->addWidget(m_leftFlashView, 1);
    prices->addWidget(m_rightFlashView, 1);
    flash->addLayout(prices);

    m_settlement = new SettlementLegsBox(this);

    // The sections from top to bottom; updateLayout hands this same list to stackSections, so a
    // new section has to be added here to take part in the layout.
    m_sections = {m_currencyPairContainerView, m_flashContainerView, m_settlement->cbCloseDlgContainerView(),
                  m_settlement->vLimitStoploss()};
    for (QWidget *section : std::as_const(m_sections))
        top->addWidget(section);
    top->addStretch(1);

    using F = StepperValue::Field;
    // The rule names the number and the text of the slip in m_values. Both are kept side by side
    // because an empty text and a 0 mean different things: the check before an order refuses an
    // empty slip but not a 0.
    OrderNumberField::Rule slip;
    slip.number = F::allowSlip;
    slip.text = F::allowSlipStr;
    slip.maximum = kMaximumSlip;
    slip.buttonStep = 10;
    m_slip = std::make_unique<OrderNumberField>(m_tfSlippage, m_spAllowSlip, m_values, slip, this);
    OrderNumberField::Rule spread;
    spread.number = F::allowableSpread;
    spread.text = F::allowableSpreadStr;
    // The range starts at 1, yet the field may also stay empty. Empty is a setting of its own
    // here: the order then goes out with an empty acceptSpread and the comparison with the current
    // spread is skipped.
    spread.minimum = 1;
    spread.maximum = kMaximumSpread;
    spread.buttonStep = 10;
    spread.mayStayEmpty = true;
    spread.zeroTypedBecomesMinimum = true;
    m_spread = std::make_unique<OrderNumberField>(m_tfAllowableSpread, m_spAllowableSpread, m_values, spread, this);
    // Text fields and arrows are bound to the same entries of m_values that the two rules name, so
    // typing, arrows and the 10-step buttons all work on one value.
    m_binding->bindText(m_tfSlippage, F::allowSlipStr);
    m_binding->bindNumber(m_spAllowSlip, F::allowSlip);
    m_binding->bindText(m_tfAllowableSpread, F::allowableSpreadStr);
    m_binding->bindNumber(m_spAllowableSpread, F::allowableSpread);

    // The lambdas reach the number field through the page's member at the time of the click, with
    // the page as context, so the connection ends with the page.
    connect(slipPlus, &QPushButton::clicked, this, [this] { m_slip->plus(); });
    connect(slipMinus, &QPushButton::clicked, this, [this] { m_slip->minus(); });
    connect(m_btnAllowSlipDefault, &QPushButton::clicked, this, [this] { m_slip->clear(); });
    connect(spreadPlus, &QPushButton::clicked, this, [this] { m_spread->plus(); });
    connect(spreadMinus, &QPushButton::clicked, this, [this] { m_spread->minus(); });
    connect(m_btnAllowableSpreadDefault, &QPushButton::clicked, this, [this] { m_spread->clear(); });
    for (OrderNumberField *field : {m_slip.get(), m_spread.get()})
        connect(field, &OrderNumberField::changed, this, [this] { updateLblPipInfo(); });
    connectSettlementBox(m_settlement);
}

// Fills the widgets made by loadView and starts the page listening. The price views get their
// delegate only after refreshAllRate has set the format and the shown prices, so a click finds a
// format to write its price in.
void StreamingOrderTypeViewCtrl::awakeFromNib()
{
    // 1, 2. The bid/ask stop-loss condition; the pair sub-view (its side
    // hidden: a price click gives the side).
    buildCurrencyPairView(m_currencyPairContainerView);
    // 3. The price area.
    const OptionalColor text = ColorDataBases::colorString();
    m_lblAllowedSlip->setText(localizedString(QStringLiteral("ORD_Allowed_slip")));
    m_lblAllowableSpread->setText(localizedString(QStringLiteral("ORD_Allowable_Spread")));
    m_labelASKFrameTitle->setText(localizedString(QStringLiteral("ORD_Buy_order")));
    m_labelBIDFrameTitle->setText(localizedString(QStringLiteral("ORD_Sell_order")));
    for (QLabel *label : {m_lblAllowedSlip, m_lblAllowableSpread})
        setTextColour(label, text);
    // Without operation settings the spread line counts as switched off.
    const auto operation = OrderSettings::getOrderSettings()->orderOperation();
    // The new row is visible, so the flag starts as true to match it; otherwise a first call with
    // false could be taken for no change and leave the row on show.
    m_showAllowableSpread = true;
    setAllowableSpreadShown(operation && operation->allowableSpread);
    // 4, 5. The settlement box, every box off.
    const QString defaultTitle = localizedString(QStringLiteral("ORD_BTN_Default"));
    m_btnAllowSlipDefault->setText(defaultTitle);
    m_btnAllowableSpreadDefault->setText(defaultTitle);
    m_settlement->build(showBidAskStopLoss());
    // The caption takes two lines, the bid text above the ask text, as one kind covers both.
    m_settlement->setBidAskCaption(platform::format(QStringLiteral("%@\n%@"),
                                                    localizedString(QStringLiteral("ORD_EXECUTION_BID_STOPLOSS")),
                                                    localizedString(QStringLiteral("ORD_EXECUTION_ASK_STOPLOSS"))));
    updateLayout();
    // 6. Whole numbers only in the slip and spread fields.
    m_numberValidation->setNumberFormat(QStringLiteral("(^0[0-9]{0,9}|[0-9]{0,9})"));
    // One validator serves both fields. Its pattern admits an empty text and numbers far above the
    // maximum, so the range is a matter for the number rules and for isValidateInputMultiOrderDto.
    m_tfSlippage->setValidator(m_numberValidation);
    m_tfAllowableSpread->setValidator(m_numberValidation);
    // 7.
    refreshAllRate();
    m_currencyPairAndLotNumberViewCtrl->adjustGuiForStreamingTab();
    m_leftFlashView->setDelegate(this);
    m_rightFlashView->setDelegate(this);
    // 8.
    auto &center = platform::NotificationCenter::defaultCenter();
    // The observer holds a guarded pointer instead of the page itself. The call is passed on to
    // the page's own thread, and since it may wait in the event queue there, the pointer is tested
    // again when it runs.
    QPointer<StreamingOrderTypeViewCtrl> self(this);
    center.addObserver(this, NOTIFICATION_CHANGE_DESIGN_SETTING, [self](const platform::Notification &) {
        if (self)
            QMetaObject::invokeMethod(self.data(), [self] {
                if (self)
                    self->applyDesignSetting();
            });
    });
    // The notification only tells of later changes, so the present design is applied once by hand.
    applyDesignSetting();
    updateLblPipInfo();
    followTooltipSetting([this] { changeToolTip(); });
}

// The flag decides more than the row's visibility: with it off, the spread is neither checked, nor
// sent, nor part of the keyboard loop. The text in the field stays as it is.
void StreamingOrderTypeViewCtrl::setAllowableSpreadShown(bool shown)
{
    if (shown == m_showAllowableSpread)
        return;
    m_showAllowableSpread = shown;
    m_allowableSpreadRow->setVisible(shown);
    updateLayout();
}

void StreamingOrderTypeViewCtrl::changeToolTip()
{
    m_settlement->changeToolTip();
}

QString StreamingOrderTypeViewCtrl::pairTitle() const
{
    // Before the pair sub-view is loaded there is no popup to ask, so the title is empty.
    return m_currencyPairAndLotNumberViewCtrl && m_currencyPairAndLotNumberViewCtrl->isViewLoaded()
        ? m_currencyPairAndLotNumberViewCtrl->popupCurrencyPair()->currentText()
        : QString();
}

// ---- Rates and the price views --------------------------------------------------------

QStringList StreamingOrderTypeViewCtrl::splitNumbetText(const OptionalText &text)
{
    // Cuts from the right, so it works for any number of decimals: "1.23456" gives "1.23", "45"
    // and "6". A missing text or one under three characters is shown as "0.000", that is "0.",
    // "00" and "0", which keeps the cuts inside the string.
    QString value = textOrEmpty(text);
    if (value.size() < 3)
        value = QStringLiteral("0.000");
    return {value.left(value.size() - 3), value.mid(value.size() - 3, 2), value.right(1)};
}

void StreamingOrderTypeViewCtrl::showNumbers(bool isBid, const QStringList &parts)
{
    const QList<QLabel *> &labels = isBid ? m_bidNumbers : m_askNumbers;
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        labels.at(i)->setText(parts.at(i));
}

// Redraws both prices from the stored rates. The digits come first, then the format made from
// them, then the texts; a pair the lookup does not know leaves the former digits in force.
void StreamingOrderTypeViewCtrl::refreshAllRate()
{
    const QString code = delegate() ? textOrEmpty(delegate()->inputOrderDtoFirst().symbolCode) : QString();
    if (const auto pair = marketConditionLookup()->searchMarketConditionFromCode(code))
        setLocalDecimal(CustomNSFormatter::leadingInteger(textOrEmpty(pair->decimalEffectiveDigit)));
    setFormat(OrderRateRules::rateFormat(localDecimal()));
    showNumbers(true, splitNumbetText(OrderRateRules::formatRate(format(), bidValue())));
    showNumbers(false, splitNumbetText(OrderRateRules::formatRate(format(), askValue())));
}

void StreamingOrderTypeViewCtrl::colourSide(bool isBid, const OptionalColor &colour)
{
    setTextColour(isBid ? m_labelBIDFrameTitle : m_labelASKFrameTitle, colour);
    for (QLabel *label : isBid ? m_bidNumbers : m_askNumbers)
        setTextColour(label, colour);
}

// Takes one tick for one side: the number is shown and stored first, and colour and flash follow
// only when asked for.
void StreamingOrderTypeViewCtrl::refreshStreaming(bool isBid, bool isIncrease, const QString &newNumberString,
                                                  bool needFlash)
{
    // While an order is under way the prices stand still: the one sent is the one shown.
    if (delegate() && delegate()->isBusyToOrder())
        return;
    showNumbers(isBid, splitNumbetText(newNumberString));
    // Stored even when no flash is wanted, because a click takes its price from bidValue() or
    // askValue() and not from the labels.
    storeStreamedRate(isBid, newNumberString);
    if (!needFlash)
        return;
    TrackingView *view = isBid ? m_leftFlashView : m_rightFlashView;
    // A disabled view still gets its new number but keeps its colours.
    if (view->disable())
        return;
    const auto design = DesignSettingData::getDesignSettingData();
    colourSide(isBid,
               isIncrease ? design->streamming_increaseValueTextColor() : design->streamming_decreaseValueTextColor());
    // The rise or fall colour set above lasts until flashViewFinishedAnimating puts the general
    // colour back.
    view->doFlash(isIncrease);
}

void StreamingOrderTypeViewCtrl::flashViewFinishedAnimating(TrackingView *view)
{
    colourSide(view == m_leftFlashView, DesignSettingData::getDesignSettingData()->streamming_generalTextColor());
}

void StreamingOrderTypeViewCtrl::resetStreaming()
{
    m_leftFlashView->stopFlash();
    m_rightFlashView->stopFlash();
}

void StreamingOrderTypeViewCtrl::applyDesignSetting()
{
    const auto design = DesignSettingData::getDesignSettingData();
    for (TrackingView *view : {m_leftFlashView, m_rightFlashView}) {
        view->changeColorSetting();
        if (view->disable())
            continue;
        // A view in the middle of a flash gets the rise or fall colour of the new design; the
        // general colour would end the flash's look too early.
        const bool flashing = view->isTickScheduled();
        colourSide(view == m_leftFlashView,
                   !flashing             ? design->streamming_generalTextColor()
                       : view->isRaise() ? design->streamming_increaseValueTextColor()
                                         : design->streamming_decreaseValueTextColor());
    }
}

void StreamingOrderTypeViewCtrl::mouseLeftClick(TrackingView *view)
{
    if (!delegate() || delegate()->isBusyToOrder())
        return;
    // Set before anything else, so that a second click is ignored and refreshStreaming lets no
    // tick change the rate between the click and the order.
    delegate()->setIsBusyToOrder(true);
    m_leftFlashView->stopFlash();
    m_rightFlashView->stopFlash();
    // Side and price are kept in members until saveInputMultiOrderDto copies them into the first
    // leg. A click on the left view with a bid of 123.456 gives side "2" (sell) and that price as
    // text; the right view gives side "1" (buy) at the ask.
    if (view == m_leftFlashView) {
        m_side = QStringLiteral("2");
        m_price = OrderRateRules::formatRate(format(), bidValue());
    } else {
        m_side = QStringLiteral("1");
        m_price = OrderRateRules::formatRate(format(), askValue());
    }
    // Comes last, because the delegate's handling of the click may need the side and price just
    // stored.
    delegate()->mouseLeftClick();
}

// ---- The pair ---------------------------------------------------------------------

void StreamingOrderTypeViewCtrl::selectCurrencyPairWithObject(QComboBox *popup, bool isChoiceDirect)
{
    if (!popup || !delegate())
        return;
    // On a direct choice the slip and spread are remembered before the new pair's settings are
    // loaded below; loadPipOrderSetting then finds the slip and carries it over.
    if (isChoiceDirect) {
        orderpage::refreshPairTables(delegate());
        saveAllowSlip();
        saveAllowableSpread();
    }
    // loadInputMultiOrderDto sets the state to 1, so the first selection after a load only moves
    // it to 2. From the second selection on, the delegate is told of a newly chosen pair.
    if (isFirstLoadCurrencyPair() == 1)
        setIsFirstLoadCurrencyPair(2);
    else if (isFirstLoadCurrencyPair() == 2)
        delegate()->setIsChoiceNewCurrencyPairFromStreaming(true);
    const QString title = popup->currentText();
    // The settlement box needs the new pair's digits and format for its trail input before the
    // pair's default distances are loaded into it.
    const orderpage::PairRates rates = takePairRates(title);
    m_settlement->preparePair(rates.digits, rates.format);
    loadPipOrderSetting();
    updateLblPipInfo();
    delegate()->choiceCurrencyPairAtViewCtrl(this, popup);
}

void StreamingOrderTypeViewCtrl::selectSellBuyWithObject(RadioMatrix *radioSellBuy)
{
    if (!radioSellBuy)
        return;
    setIsSellBuyType(radioSellBuy->selectedTag());
    if (delegate())
        delegate()->choiceSellBuyAtViewCtrl(this, radioSellBuy);
}

// Loads the pair's defaults. With a remembered slip of "5" and a pair setting of 20 the field
// shows 5, while the spread takes the pair's value. A pair without a settings row leaves the
// spread unchanged, but the settlement box is still called and handles the missing row itself.
void StreamingOrderTypeViewCtrl::loadPipOrderSetting()
{
    if (!delegate())
        return;
    const std::shared_ptr<OrderSettings> settings = delegate()->localOrderSettings();
    const QString code = orderpage::symbolCodeOf(pairTitle());
    const auto row = settings ? settings->getSettingsWithCurrencyCode(code) : nullptr;
    // The slip, once remembered, carries over to other pairs; the spread is
    // always the pair's.
    if (m_currentAllowSlip)
        loadAllowSlip();
    else if (row)
        m_slip->setValueAndText(row->allowedSlip.valueNum, row->allowedSlip.value);
    if (row)
        m_spread->setValueAndText(row->allowableSpread.valueNum, row->allowableSpread.value);
    // The remembered spread is brought into line with what the field now holds, so it does not
    // keep the former pair's value.
    saveAllowableSpread();
    m_settlement->loadPipOrderSetting(settings, code);
}

void StreamingOrderTypeViewCtrl::saveAllowSlip()
{
    m_currentAllowSlip = m_values->allowSlipStr();
}

void StreamingOrderTypeViewCtrl::loadAllowSlip()
{
    // The number is read again from the remembered text, so number and text go back into the field
    // together.
    if (m_currentAllowSlip)
        m_slip->setValueAndText(CustomNSFormatter::leadingInteger(*m_currentAllowSlip), m_currentAllowSlip);
}

void StreamingOrderTypeViewCtrl::saveAllowableSpread()
{
    m_currentAllowableSpread = m_tfAllowableSpread->text();
}

void StreamingOrderTypeViewCtrl::loadAllowableSpread()
{
    if (m_currentAllowableSpread)
        m_spread->setValueAndText(CustomNSFormatter::leadingInteger(*m_currentAllowableSpread),
                                  m_currentAllowableSpread);
}

// ---- Loading and writing the legs ----------------------------------------------------

void StreamingOrderTypeViewCtrl::loadInputMultiOrderDto()
{
    view();
    if (!delegate())
        return;
    // Set before the pair data is built, so that a selection following from this load is not
    // reported as a new choice by the user.
    setIsFirstLoadCurrencyPair(1);
    const InputMultiOrderDto &first = delegate()->inputOrderDtoFirst();
    m_currencyPairAndLotNumberViewCtrl->buildCurrencyPairAndLotNumberData(first);
    const std::shared_ptr<OrderSettings> settings = delegate()->localOrderSettings();
    if (settings && settings->orderInitial())
        m_currencyPairAndLotNumberViewCtrl->radioCrossOrder()->selectCellWithTag(settings->orderInitial()->crossOrder);
    StepperValue *lot = m_currencyPairAndLotNumberViewCtrl->stepperValue();
    // An order that already has a quantity keeps it; only an empty one takes the pair's default
    // lot. The text is kept as given while the number is cut to a whole one: "12.9" gives the
    // value 12.
    if (textOrEmpty(first.orderQty).isEmpty()) {
        if (const auto row =
                settings ? settings->getSettingsWithCurrencyCode(orderpage::symbolCodeOf(pairTitle())) : nullptr) {
            lot->setLotValue(row->lotNum.valueNum);
            lot->setLotValueStr(row->lotNum.value);
        }
    } else {
        lot->setLotValueStr(first.orderQty);
        lot->setLotValue(qint32(std::trunc(CustomNSFormatter::leadingDouble(textOrEmpty(first.orderQty)))));
    }
    // True only on the first load of this page object; on later loads this step is left out, so it
    // does not overwrite the slip and spread in the fields.
    if (std::exchange(m_isFirstLoadSinceCreation, false))
        loadPipOrderSetting();
    // Runs after the pair's defaults, so that the shared settlement memory has the last word over
    // them.
    loadLSTCompositData();
    updateLblPipInfo();
    updateNextKeyView();
    refreshAllRate();
}

// Checks size, slip, spread and settlement legs in this order and stops at the first failure, so
// the user sees one message at a time. Nothing is written to the legs here.
bool StreamingOrderTypeViewCtrl::isValidateInputMultiOrderDto()
{
    view();
    if (const OptionalText error =
            orderpage::sizeError(pairTitle(), m_currencyPairAndLotNumberViewCtrl->tfLotNumber()->text()))
        return rejectInput(*error);
    if (textOrEmpty(m_values->allowSlipStr()).isEmpty())
        return rejectInput(localizedString(QStringLiteral("ERR_SLIP_NUMBER_IS_0")));
    const QString maximum = platform::format(QStringLiteral("%d"), kMaximumSlip);
    // A slip of 999 passes and 1000 is refused. The message is two sentences, each given the
    // maximum, on separate lines.
    if (m_values->allowSlip() >= 1000) {
        const QString first =
            platform::format(localizedString(QStringLiteral("ERR_SLIP_NUMBER_MORE_THAN_MAX_1")), maximum);
        const QString second =
            platform::format(localizedString(QStringLiteral("ERR_SLIP_NUMBER_MORE_THAN_MAX_2")), maximum);
        return rejectInput(platform::format(QStringLiteral("%@%@%@"), first, QStringLiteral("\n"), second));
    }
    if (m_showAllowableSpread) {
        if (m_values->allowableSpread() >= 1000)
            return rejectInput(platform::format(
                localizedString(QStringLiteral("ERR_ALLOWABLE_SPREAD_NUMBER_MORE_THAN_MAX")), kMaximumSpread));
        const auto pair = marketConditionLookup()->searchMarketConditionFromText(pairTitle());
        // The digits are taken from the chosen pair's market conditions; the page's own count is
        // used only if the pair is not found.
        const int digits =
            pair ? CustomNSFormatter::leadingInteger(textOrEmpty(pair->decimalEffectiveDigit)) : localDecimal();
        const qint64 current = OrderRateRules::getDisplaySpread(bidValue(), askValue(), digits);
        const auto operation = OrderSettings::getOrderSettings()->orderOperation();
        const bool alertOff = operation && operation->notDisplayAllowableSpreadAlert;
        // With 5 allowed and a current spread of 8 the alert comes up and the order stops; with a
        // current spread of 5 it goes on, as equal is enough. An empty field or the setting that
        // turns the alert off skips the comparison altogether. The alert has its own display,
        // hence the plain false instead of rejectInput.
        if (!m_tfAllowableSpread->text().isEmpty() && m_values->allowableSpread() < current && !alertOff) {
            orderwindow::showAllowableSpreadAlert(window());
            return false;
        }
    }
    if (const OptionalText error = m_settlement->error())
        return rejectInput(*error);
    return true;
}

// Writes the page into the three legs. It relies on a click having set side and price, and does no
// checking of its own, so isValidateInputMultiOrderDto belongs before it.
void StreamingOrderTypeViewCtrl::saveInputMultiOrderDto()
{
    view();
    if (!delegate())
        return;
    // Only provisional: the real value is taken from the settlement box at the end.
    m_isComposite = true;
    // All three legs are emptied first, so that no settlement leg of an earlier order stays behind
    // when its box is now off.
    eraseInputOrderDtoFirst();
    eraseInputOrderDtoSecond();
    eraseInputOrderDtoThird();
    InputMultiOrderDto &first = delegate()->inputOrderDtoFirst();
    const CurrencyPairAndLotNumberViewCtrl *pair = m_currencyPairAndLotNumberViewCtrl;
    first.symbolCode = orderpage::symbolCodeOf(pairTitle());
    first.orderQty = longText(pair->stepperValue()->lotValue());
    first.orderType = QStringLiteral("2");
    first.slippagePrice = textOrEmpty(m_values->allowSlipStr());
    // A hidden spread line sends an empty text, even if the field still holds a number.
    first.acceptSpread = m_showAllowableSpread ? m_tfAllowableSpread->text() : QStringLiteral("");
    first.side = m_side;
    const int cross = pair->radioCrossOrder()->selectedTag();
    // The open/close code follows from the straddle choice: "1" when straddling is allowed, "3"
    // for any other tag. The tag itself goes out as straddle.
    first.openClose = cross == OrderWireCode::StraddleAllowed ? QStringLiteral("1") : QStringLiteral("3");
    first.price = m_price;
    first.straddle = platform::format(QStringLiteral("%li"), cross);
    // Has to follow the first leg's side, since the settlement legs take the opposite one. A buy
    // ("1") with only a limit gets sub id "7" and a selling second leg; with limit and stop it
    // gets "8", with neither "2".
    m_settlement->writeLegs(first, delegate()->inputOrderDtoSecond(), delegate()->inputOrderDtoThird(),
                            QStringLiteral("2"), QStringLiteral("7"), QStringLiteral("8"));
    m_isComposite = m_settlement->isComposite();
    saveLSTCompositData();
}

// ---- The pip line and the memories ------------------------------------------------------

void StreamingOrderTypeViewCtrl::saveOrderParamSetting()
{
    view();
    const std::shared_ptr<OrderParamSetting> &setting = orderParamSetting();
    if (!setting)
        return;
    // The dialog memory takes the texts as they stand, so an empty spread stays distinct from a
    // number. The stop's kind goes under executeCondition1, and loadOrderParamSetting must read it
    // from the same field.
    setting->orderMethod = orderType();
    setting->allowSlip = m_values->allowSlipStr();
    setting->allowableSpread = m_tfAllowableSpread->text();
    setting->showAllowableSpread = m_showAllowableSpread;
    m_settlement->saveOrderParamSetting(*setting, &OrderParamSetting::executeCondition1);
    setting->showBidAskStopLossExecCond = showBidAskStopLoss();
}

void StreamingOrderTypeViewCtrl::loadOrderParamSetting()
{
    view();
    // The pointer is copied, so the record stays alive through the calls below even if the page's
    // own pointer is replaced meanwhile.
    const std::shared_ptr<OrderParamSetting> setting = orderParamSetting();
    if (!setting)
        return;
    // The number is cut to a whole one, while the remembered text is put back unchanged.
    m_slip->setValueAndText(qint64(CustomNSFormatter::leadingDouble(textOrEmpty(setting->allowSlip))),
                            setting->allowSlip);
    m_spread->setValueAndText(qint64(CustomNSFormatter::leadingDouble(textOrEmpty(setting->allowableSpread))),
                              setting->allowableSpread);
    setAllowableSpreadShown(setting->showAllowableSpread);
    m_settlement->loadOrderParamSetting(*setting, &OrderParamSetting::executeCondition1);
    updateNextKeyView();
    updateLblPipInfo();
    m_settlement->setBidAskStopLossOffered(setting->showBidAskStopLossExecCond);
    setShowBidAskStopLoss(setting->showBidAskStopLossExecCond);
    // Laid out last, after the spread line, the settlement box and the offered stop kinds have
    // taken their restored state.
    updateLayout();
}

// ---- Keyboard loop and layout ------------------------------------------------------

void StreamingOrderTypeViewCtrl::updateNextKeyView()
{
    // Without a loaded view there are no controls to chain, and loading it just for this is
    // avoided.
    if (!delegate() || !isViewLoaded())
        return;
    QList<QWidget *> views = pairKeyViews(false);
    views.append(m_tfSlippage);
    // A hidden field is left out, so the Tab key does not lead to a control that cannot be seen.
    // The order of the list is the order of the loop: pair, slip, spread, settlement box.
    if (m_showAllowableSpread)
        views.append(m_tfAllowableSpread);
    m_settlement->appendKeyViews(views);
    handOnKeyViews(views);
}

void StreamingOrderTypeViewCtrl::updateLayout()
{
    stackSections(m_sections);
}
