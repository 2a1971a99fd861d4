/*
 * Builds the controls for pair, side, cross order and order size, and turns what the user does in
 * them into calls on the delegate. The size lives in one StepperValue as a number and a text; the
 * code paths that change it write both, because the field and the stepper are each bound to one of
 * them. Pair changes all pass through doSelectionPopupCurrencyPair, whether they come from a
 * click, a request leg or a changed pair list. The delegate has to be set before the view loads,
 * since awakeFromNib and the build methods read the starting pair and side from it.
 */
#include "orders/inputs/CurrencyPairAndLotNumberViewCtrl.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/InputOrderDto.h"
#include "core/LocalizedText.h"
#include "core/OpenOrderParam.h"
#include "core/Utils.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/OrderSettings.h"
#include "platform/Format.h"
#include "platform/NotificationCenter.h"
#include "push/cache/DataProvider.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/ContainerViewBackGround.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperController.h"
#include "ui/widgets/StepperValue.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/formatters/ValidateWithCustomeFormat.h"
#include "ui/theme/WidgetColors.h"

namespace {

// Allows up to nine digits, or a zero followed by up to nine more, and also an empty field. Nine
// digits give at most 999999999, which equals kMaximumLot and fits a qint32.
const QString kLotPattern = QStringLiteral("(^0[0-9]{0,9}|[0-9]{0,9})");

// Gives nothing both for a missing code and for a code the lookup does not know, so callers need a
// single check.
OptionalText symbolTextOfCode(const OptionalText &code)
{
    if (!code)
        return std::nullopt;
    const auto pair = marketConditionLookup()->searchMarketConditionFromCode(*code);
    return pair ? pair->symbolText : std::nullopt;
}

// The texts' integer reading: the leading whole number, 0 when there is none.
qint32 integerValue(const OptionalText &text)
{
    return CustomNSFormatter::leadingInteger(textOrEmpty(text));
}

QString integerText(qint64 value)
{
    return platform::format(QStringLiteral("%d"), value);
}

} // namespace

CurrencyPairAndLotNumberViewCtrl::CurrencyPairAndLotNumberViewCtrl(QWidget *parent)
    : ViewController(QStringLiteral("CurrencyPairAndLotNumberViewCtrl"), parent)
{
    m_stepperValue = new StepperValue(this);
    m_stepperController = new StepperController(this);
    // The controller needs its model before loadView binds the field and the stepper to it.
    m_stepperController->setStpModelObj(m_stepperValue);
    m_returnFromSetting = false;
    auto &center = platform::NotificationCenter::defaultCenter();
    // Registered before the controls exist: they are null until loadView, hence the isViewLoaded
    // test here and in the next observer. A change that arrives earlier is not lost, because the
    // set-up reads the current lists anyway.
    center.addObserver(this, NOTIFYCATION_CHANGE_CURRENCY_PAIR, [this](const platform::Notification &) {
        if (isViewLoaded())
            doUpdateCurrencyPairPopup();
    });
    center.addObserver(this, NOTIFICATION_CHANGE_LOT_NUMBER_SETTING, [this](const platform::Notification &) {
        if (isViewLoaded())
            updateLotNumberFromSetting();
    });
}

CurrencyPairAndLotNumberViewCtrl::~CurrencyPairAndLotNumberViewCtrl()
{
    // The observer lambdas capture this, so their registrations must not outlive the object.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void CurrencyPairAndLotNumberViewCtrl::loadView()
{
    auto *top = new QVBoxLayout(this);
    top->setContentsMargins(6, 4, 6, 2);
    top->setSpacing(4);

    m_popupCurrencyPair = new QComboBox(this);
    m_popupCurrencyPair->setMinimumWidth(120);
    auto *pairRow = new QHBoxLayout;
    pairRow->addWidget(m_popupCurrencyPair);
    pairRow->addStretch(1);
    top->addLayout(pairRow);

    auto *sideRow = new QHBoxLayout;
    m_containerViewSellBuy = new ContainerViewBackGround(this);
    auto *sellBuyLayout = new QHBoxLayout(m_containerViewSellBuy);
    sellBuyLayout->setContentsMargins(2, 1, 2, 1);
    m_radioSellBuy = new RadioMatrix(1, 2, m_containerViewSellBuy);
    sellBuyLayout->addWidget(m_radioSellBuy);
    // Column 0 is sell and column 1 is buy. buildSellBuyView gives the cells their titles and tags
    // by the same positions, and changeToolTip relies on these two pointers, so the columns must
    // be changed together.
    m_buffSellCheck = m_radioSellBuy->cellAtRow(0, 0);
    m_buffBuyCheck = m_radioSellBuy->cellAtRow(0, 1);
    sideRow->addWidget(m_containerViewSellBuy);
    m_containerViewCrossOrder = new ContainerViewBackGround(this);
    auto *crossLayout = new QHBoxLayout(m_containerViewCrossOrder);
    crossLayout->setContentsMargins(6, 1, 2, 1);
    m_lblCrossOrder = new QLabel(m_containerViewCrossOrder);
    m_radioCrossOrder = new RadioMatrix(1, 2, m_containerViewCrossOrder);
    crossLayout->addWidget(m_lblCrossOrder);
    crossLayout->addWidget(m_radioCrossOrder);
    sideRow->addWidget(m_containerViewCrossOrder);
    sideRow->addStretch(1);
    top->addLayout(sideRow);

    auto *lotRow = new QHBoxLayout;
    lotRow->setSpacing(3);
    m_lblLotNumberTitle = new QLabel(this);
    m_lblLotNumberTitleStreaming = new QLabel(this);
    m_lblLotNumberTitleStreaming->hide();
    m_tfLotNumber = new TextFieldCatchScrollWheel(this);
    m_tfLotNumber->setAlignment(Qt::AlignRight);
    m_tfLotNumber->setFixedWidth(90);
    m_spLot = new ArrowStepper(this);
    // The same range as isMinimumLot and isMaximumLot, which guard the keyboard and wheel steps,
    // so all three ways of stepping stop at 0 and 999999999.
    m_spLot->setMinValue(0);
    m_spLot->setMaxValue(kMaximumLot);
    m_spLot->setIncrement(1);
    m_lblLotNumber = new QLabel(this);
    lotRow->addWidget(m_lblLotNumberTitle);
    lotRow->addWidget(m_lblLotNumberTitleStreaming);
    lotRow->addWidget(m_tfLotNumber);
    lotRow->addWidget(m_spLot);
    lotRow->addSpacing(6);
    lotRow->addWidget(m_lblLotNumber);
    lotRow->addStretch(1);
    top->addLayout(lotRow);

    auto *presetRow = new QHBoxLayout;
    presetRow->setSpacing(3);
    // The loop variable is a reference to the array slot, so the new button is stored in
    // m_btnLotNumber. The lambda captures a copy of the pointer and stays valid after the loop.
    for (QPushButton *&button : m_btnLotNumber) {
        button = new QPushButton(this);
        button->setFixedWidth(44);
        button->setFocusPolicy(Qt::NoFocus);
        presetRow->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, button] { setLotValueByBtn(button); });
    }
    m_moreLotContainerView = new QWidget(this);
    auto *moreLayout = new QHBoxLayout(m_moreLotContainerView);
    moreLayout->setContentsMargins(0, 0, 0, 0);
    moreLayout->setSpacing(1);
    m_stpValueList = new QComboBox(m_moreLotContainerView);
    m_stpValueList->setFixedWidth(56);
    m_stpValueList->setFocusPolicy(Qt::NoFocus);
    m_btnDisClosure = new QToolButton(m_moreLotContainerView);
    m_btnDisClosure->setArrowType(Qt::DownArrow);
    m_btnDisClosure->setFocusPolicy(Qt::NoFocus);
    m_btnDisClosure->hide();
    m_btnMore = new QToolButton(m_moreLotContainerView);
    m_btnMore->hide();
    m_btnSetMore = new QToolButton(m_moreLotContainerView);
    m_btnSetMore->hide();
    moreLayout->addWidget(m_stpValueList);
    moreLayout->addWidget(m_btnDisClosure);
    moreLayout->addWidget(m_btnMore);
    moreLayout->addWidget(m_btnSetMore);
    presetRow->addWidget(m_moreLotContainerView);
    presetRow->addStretch(1);
    top->addLayout(presetRow);

    m_bottomLine = new QFrame(this);
    m_bottomLine->setFrameShape(QFrame::HLine);
    top->addWidget(m_bottomLine);

    connect(m_popupCurrencyPair, &QComboBox::activated, this,
            [this] { doSelectionPopupCurrencyPair(m_popupCurrencyPair); });
    connect(m_radioSellBuy, &RadioMatrix::activated, this, [this] { doSelectionRadioSellBuy(m_radioSellBuy); });
    connect(m_radioCrossOrder, &RadioMatrix::activated, this, [this] { doSelectionCrossOrder(m_radioCrossOrder); });
    connect(m_stpValueList, &QComboBox::activated, this, [this](int index) {
        // Item 0 is the blank resting item and carries no size.
        if (index <= 0)
            return;
        // The size is read from the current item, so this must come before the return to the blank
        // item. setCurrentIndex does not emit activated, so the reset does not run this handler
        // again.
        setLotValue(m_stpValueList);
        m_stpValueList->setCurrentIndex(0);
    });
    connect(m_btnDisClosure, &QToolButton::clicked, m_stpValueList, &QComboBox::showPopup);
    // Both bindings are made before the stepper's click is connected: clickLotStepper takes the
    // new number from the model and counts on the binding having put it there.
    m_stepperController->bindText(m_tfLotNumber, StepperValue::Field::lotValueStr);
    m_stepperController->bindNumber(m_spLot, StepperValue::Field::lotValue);
    connect(m_spLot, &ArrowStepper::clicked, this, [this] { clickLotStepper(m_spLot); });
    // textEdited fires for typing only, not for setText, so a size written to the field by code
    // does not come back through controlTextDidChange.
    connect(m_tfLotNumber, &QLineEdit::textEdited, this, [this] { controlTextDidChange(m_tfLotNumber); });
    m_tfLotNumber->setCommandHandler(
        [this](TextFieldCatchScrollWheel::Command command) { return control(m_tfLotNumber, command); });
}

void CurrencyPairAndLotNumberViewCtrl::awakeFromNib()
{
    // Gives the host a starting pair from its first request leg when it has none yet. It has to
    // precede buildUIFirstLoad, where the pair list and the pop-up's selection are both taken from
    // the host's current pair. Without a leg or a known code the host's pair stays nothing.
    if (m_delegate && !m_delegate->getCurrencyPairIsSelected()) {
        const InputMultiOrderDto *first = m_delegate->getDtoFirst();
        m_delegate->setCurrencyPairIsSelected(first ? symbolTextOfCode(first->symbolCode) : std::nullopt);
    }
    buildUIFirstLoad();
    QPalette linePalette = m_bottomLine->palette();
    if (const OptionalColor line = ColorDataBases::colorBorderAndLine())
        linePalette.setColor(QPalette::WindowText, *line);
    m_bottomLine->setPalette(linePalette);
    m_bottomLine->setLineWidth(1);
    m_bottomLine->setFixedHeight(1);
}

// The order matters: the list fills the pop-up, and buildLotNumberView looks up the default size
// by the pop-up's current text. The tooltips are set once directly, because the notification only
// reports later changes.
void CurrencyPairAndLotNumberViewCtrl::buildUIFirstLoad()
{
    getCurrencyPairsList();
    buildPopupCurrencyPairFirstLoad();
    buildSellBuyView();
    buildCrossOrderView();
    buildLotNumberView();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, TooltipSetting::kChangeTooltipNotification, [this](const platform::Notification &) { changeToolTip(); });
    changeToolTip();
}

void CurrencyPairAndLotNumberViewCtrl::changeToolTip()
{
    // An empty text removes a tooltip, so the same method serves switching them on and off.
    const bool show = TooltipSetting::isShowTooltip();
    m_buffBuyCheck->setToolTip(show ? localizedString(QStringLiteral("ORDER_buyTip")) : QString());
    m_buffSellCheck->setToolTip(show ? localizedString(QStringLiteral("ORDER_sellTip")) : QString());
    m_popupCurrencyPair->setToolTip(show ? localizedString(QStringLiteral("Popup_CurrencyPair_Tooltip")) : QString());
}

// ---- Pair pop-up -------------------------------------------------------------

QStringList CurrencyPairAndLotNumberViewCtrl::shownPairTexts() const
{
    QStringList texts;
    // Keeps the order of the stored conditions and leaves out null entries and pairs that are not
    // enabled.
    for (const auto &entry : dataProvider()->getSoftArrMarketConditionStoredForUpdatingUI()) {
        if (entry && entry->enable)
            texts.append(textOrEmpty(entry->symbolText));
    }
    return texts;
}

void CurrencyPairAndLotNumberViewCtrl::getCurrencyPairsList()
{
    // The current pair is put at the head first, then dropped from there once the loop meets it
    // among the shown pairs, so it ends up in its normal place. With B current and A, B, C shown,
    // the list goes B; B, A; A, B; A, B, C. With D current and not shown, it stays at the head: D,
    // A, B, C. This counts on a pair text appearing once among the shown pairs.
    const OptionalText current = m_delegate ? m_delegate->getCurrencyPairIsSelected() : std::nullopt;
    QStringList list;
    if (current)
        list.append(*current);
    for (const QString &text : shownPairTexts()) {
        if (current && text == *current && !list.isEmpty())
            list.removeFirst();
        list.append(text);
    }
    m_currencyPairList = list;
}

void CurrencyPairAndLotNumberViewCtrl::buildPopupCurrencyPairFirstLoad()
{
    // Filling an empty combo box selects its first item, so that item stays selected when the host
    // has no pair or its pair is not in the list. Nothing is reported from here, as neither call
    // emits activated.
    m_popupCurrencyPair->clear();
    m_popupCurrencyPair->addItems(m_currencyPairList);
    const OptionalText current = m_delegate ? m_delegate->getCurrencyPairIsSelected() : std::nullopt;
    if (current) {
        const int index = m_popupCurrencyPair->findText(*current);
        if (index >= 0)
            m_popupCurrencyPair->setCurrentIndex(index);
    }
}

void CurrencyPairAndLotNumberViewCtrl::buildPopupCurrencyPair()
{
    buildPopupCurrencyPairFirstLoad();
    // Passing false gets past the test for an unchanged pair, so the unit label is refreshed even
    // when the same pair stays selected.
    doSelectionPopupCurrencyPair(m_popupCurrencyPair, false);
}

void CurrencyPairAndLotNumberViewCtrl::doSelectionPopupCurrencyPair(QComboBox *popup)
{
    doSelectionPopupCurrencyPair(popup, true);
}

void CurrencyPairAndLotNumberViewCtrl::doSelectionPopupCurrencyPair(QComboBox *popup, bool isChoiceDirect)
{
    if (!popup)
        return;
    const QString selected = popup->currentText();
    // Picking the pair that is already processed does nothing. Calls made by code pass false and
    // always go through.
    if (isChoiceDirect && m_currentCPairIsSelectedInOneTab == selected)
        return;
    m_currentCPairIsSelectedInOneTab = selected;
    // Must come before the comparison below, which may rebuild the pop-up and then finds the
    // selection again through the host's pair.
    if (m_delegate)
        m_delegate->setCurrencyPairIsSelected(selected);

    // The pop-up follows the user's shown pairs; a pair kept at the top
    // differs at the selected item itself and so survives.
    const QStringList shown = shownPairTexts();
    // Finds the first row that differs from the shown pairs; a row beyond their end counts as
    // differing. Take D, A, B, C in the pop-up with A, B, C shown. While D is selected, the
    // difference and the selection are both at row 0 and the list is kept. Once the user picks B
    // at row 2, the difference at row 0 triggers a rebuild to A, B, C, and B is selected again by
    // its text at row 1.
    int differing = -1;
    for (int i = 0; i < popup->count(); ++i) {
        if (i >= shown.size() || popup->itemText(i) != shown.at(i)) {
            differing = i;
            break;
        }
    }
    if (differing >= 0 && differing != popup->currentIndex()) {
        m_currencyPairList = shown;
        popup->clear();
        popup->addItems(shown);
        const OptionalText current = m_delegate ? m_delegate->getCurrencyPairIsSelected() : std::nullopt;
        const int index = current ? popup->findText(*current) : -1;
        if (index >= 0)
            popup->setCurrentIndex(index);
    }

    // Uses the pop-up's text after a possible rebuild, so the label shows the amount for the item
    // that is really selected.
    const auto pair = marketConditionLookup()->searchMarketConditionFromText(popup->currentText());
    m_lblLotNumber->setText(QStringLiteral("1Lot=") + groupedIntegerText(pair ? pair->lotAmount : std::nullopt));

    // One-shot flag from doUpdateCurrencyPairPopup. After a pair-list change the label and the
    // host's pair text are brought up to date, but the host gets no selection call and the focus
    // does not move.
    if (m_returnFromSetting) {
        m_returnFromSetting = false;
        return;
    }
    if (m_delegate) {
        m_delegate->selectCurrencyPairWithObject(popup, isChoiceDirect);
        m_delegate->makeFirstResponderWithObject(popup);
    }
}

void CurrencyPairAndLotNumberViewCtrl::doUpdateCurrencyPairPopup()
{
    // Set before the rebuild, because the selection it runs consumes the flag. That selection is
    // made with isChoiceDirect false, so the early return for an unchanged pair cannot leave the
    // flag standing for the user's next choice.
    m_returnFromSetting = true;
    getCurrencyPairsList();
    buildPopupCurrencyPair();
}

// ---- Side and cross order ------------------------------------------------------

void CurrencyPairAndLotNumberViewCtrl::buildSellBuyView()
{
    // With the side hidden the cells get neither titles nor tags, so the flag must be set before
    // the view is built.
    if (m_isHiddenContainerViewSellBuy)
        return;
    m_radioSellBuy->setCell(0, 0, OrderWireCode::Sell, localizedString(QStringLiteral("ORD_Sell")));
    m_radioSellBuy->setCell(0, 1, OrderWireCode::Buy, localizedString(QStringLiteral("ORD_Buy")));
    m_radioSellBuy->setTextColor(ColorDataBases::colorString());
    if (m_delegate) {
        if (const auto param = m_delegate->getOpenOrderParam())
            m_radioSellBuy->selectCellWithTag(param->orderBuySell);
    }
}

void CurrencyPairAndLotNumberViewCtrl::doSelectionRadioSellBuy(RadioMatrix *radio)
{
    // Reporting the side is separate from asking for focus, so that
    // buildCurrencyPairAndLotNumberData can report a side without moving the focus.
    selectRadioSellBuy();
    if (m_delegate)
        m_delegate->makeFirstResponderWithObject(radio);
}

void CurrencyPairAndLotNumberViewCtrl::selectRadioSellBuy()
{
    if (m_delegate)
        m_delegate->selectSellBuyWithObject(m_radioSellBuy);
}

void CurrencyPairAndLotNumberViewCtrl::buildCrossOrderView()
{
    setTextColour(m_lblCrossOrder, ColorDataBases::colorString());
    m_lblCrossOrder->setText(localizedString(QStringLiteral("ORD_Cross_order")));
    // These tags are what buildCurrencyPairAndLotNumberData selects by, so they must be in place
    // before a leg is filled in.
    m_radioCrossOrder->setCell(0, 0, OrderWireCode::StraddleAllowed,
                               localizedString(QStringLiteral("ORD_STG_CrossOrderYes")));
    m_radioCrossOrder->setCell(0, 1, OrderWireCode::StraddleNotAllowed,
                               localizedString(QStringLiteral("ORD_STG_CrossOrderNo")));
    m_radioCrossOrder->setTextColor(ColorDataBases::colorString());
}

void CurrencyPairAndLotNumberViewCtrl::doSelectionCrossOrder(RadioMatrix *radio)
{
    if (!m_delegate)
        return;
    m_delegate->selectCrossOrderWithObject(radio);
    m_delegate->makeFirstResponderWithObject(radio);
}

void CurrencyPairAndLotNumberViewCtrl::adjustGuiForStreamingTab()
{
    // Asks for the view first, because the container is created in loadView and is null before
    // that.
    view();
    m_containerViewSellBuy->hide();
}

// ---- Order size ----------------------------------------------------------------

void CurrencyPairAndLotNumberViewCtrl::buildLotNumberView()
{
    const QString caption = localizedString(QStringLiteral("ORD_Lot_number"));
    for (QLabel *label : {m_lblLotNumberTitle, m_lblLotNumberTitleStreaming}) {
        label->setText(caption);
        setTextColour(label, ColorDataBases::colorString());
    }
    setTextColour(m_lblLotNumber, ColorDataBases::colorString());
    m_tfLotNumber->setTextFieldDelegate(this);
    updateLotNumberFromSetting();
    // Created once as a child of this object and reused if the method runs again.
    if (!m_lotNumberValidation)
        m_lotNumberValidation = new ValidateWithCustomeFormat(this);
    m_lotNumberValidation->setNumberFormat(kLotPattern);
    m_lotNumberValidation->attachTo(m_tfLotNumber);
    // Writes the default size straight into the model; the delegate is not told.
    setDefaultLotNumberFromSetting();
}

void CurrencyPairAndLotNumberViewCtrl::updateLotNumberFromSetting()
{
    const auto presets = OrderSettings::getOrderSettings()->lotNumberSetting();
    const QStringList list = presets ? presets->lotNumberArray : QStringList();
    // The first four presets go on the buttons and the rest into the list. With six presets, all
    // four buttons show and the list holds the fifth and sixth after its blank item; with two,
    // buttons three and four and the whole list area are hidden. Since this also runs after a
    // settings change, a button hidden earlier is shown again.
    for (int k = 0; k < 4; ++k) {
        QPushButton *button = m_btnLotNumber[k];
        if (list.size() <= k) {
            button->hide();
            continue;
        }
        button->setText(list.at(k));
        button->show();
        shrinkFontToFit(button);
    }
    m_moreLotContainerView->setVisible(list.size() >= 5);
    m_stpValueList->clear();
    // The blank item keeps index 0 free as the resting position that the activated handler
    // ignores.
    m_stpValueList->addItem(QString());
    for (qsizetype i = 4; i < list.size(); ++i)
        m_stpValueList->addItem(list.at(i));
}

void CurrencyPairAndLotNumberViewCtrl::setDefaultLotNumberFromSetting()
{
    const OptionalText code = marketConditionLookup()->searchSymbolCodeFromText(m_popupCurrencyPair->currentText());
    const auto row = OrderSettings::getOrderSettings()->getSettingsWithCurrencyCode(code);
    // A pair without a settings row leaves the size as it is.
    if (!row)
        return;
    m_stepperValue->setLotValue(row->lotNum.valueNum);
    m_stepperValue->setLotValueStr(row->lotNum.value);
}

void CurrencyPairAndLotNumberViewCtrl::setLotFromText(const QString &text)
{
    // Text and number are both written before the delegate is told, so it never sees one without
    // the other. The text is kept exactly as the preset has it.
    m_stepperValue->setLotValueStr(text);
    m_stepperValue->setLotValue(integerValue(text));
    tellLotChanged();
}

void CurrencyPairAndLotNumberViewCtrl::tellLotChanged()
{
    if (m_delegate)
        m_delegate->changeLotNumberAt(m_tfLotNumber, m_stepperValue->lotValue());
}

void CurrencyPairAndLotNumberViewCtrl::setLotValueByBtn(QAbstractButton *button)
{
    if (button)
        setLotFromText(button->text());
}

void CurrencyPairAndLotNumberViewCtrl::setLotValue(QComboBox *list)
{
    if (list)
        setLotFromText(list->currentText());
}

void CurrencyPairAndLotNumberViewCtrl::clickLotStepper(ArrowStepper *)
{
    // The number is already new here, so only the text is rebuilt from it.
    m_stepperValue->setLotValueStr(integerText(m_stepperValue->lotValue()));
    tellLotChanged();
}

void CurrencyPairAndLotNumberViewCtrl::controlTextDidChange(QLineEdit *field)
{
    if (field != m_tfLotNumber)
        return;
    // The number is read from the typed text and the text is then rebuilt from the number, which
    // normalises the input: "007" becomes 7 and then "7", and an emptied field becomes 0 and "0".
    m_stepperValue->setLotValue(integerValue(field->text()));
    m_stepperValue->setLotValueStr(integerText(m_stepperValue->lotValue()));
    tellLotChanged();
}

bool CurrencyPairAndLotNumberViewCtrl::control(TextFieldCatchScrollWheel *field,
                                               TextFieldCatchScrollWheel::Command command)
{
    if (field != m_tfLotNumber)
        return false;
    const qint32 lot = m_stepperValue->lotValue();
    using Command = TextFieldCatchScrollWheel::Command;
    // The bound is tested before adding, so a size of 999999999 is not raised further. A step at a
    // bound falls through to the end like any other command and is returned as not handled.
    if (command == Command::MoveUp && !isMaximumLot(lot)) {
        m_stepperValue->setLotValue(lot + 1);
        m_stepperValue->setLotValueStr(integerText(lot + 1));
        return true;
    }
    if (command == Command::MoveDown && !isMinimumLot(lot)) {
        m_stepperValue->setLotValue(lot - 1);
        m_stepperValue->setLotValueStr(integerText(lot - 1));
        return true;
    }
    tellLotChanged();
    return false;
}

void CurrencyPairAndLotNumberViewCtrl::onTextFieldScrollWheelWithSender(double deltaY,
                                                                        TextFieldCatchScrollWheel *sender)
{
    if (sender != m_tfLotNumber)
        return;
    const qint32 lot = m_stepperValue->lotValue();
    qint32 next = lot;
    // Each wheel event moves the size by one, whatever the length of the delta: from 5, a delta of
    // -3 gives 6 and a delta of 3 gives 4. At a bound or with a delta of 0 the size stays, and the
    // delegate is still told the current value.
    if (deltaY < 0 && !isMaximumLot(lot))
        next = lot + 1;
    else if (deltaY > 0 && !isMinimumLot(lot))
        next = lot - 1;
    if (next != lot) {
        m_stepperValue->setLotValue(next);
        m_stepperValue->setLotValueStr(integerText(next));
    }
    tellLotChanged();
}

bool CurrencyPairAndLotNumberViewCtrl::onTextFieldScrollWheelWithSender(QWheelEvent *event,
                                                                        TextFieldCatchScrollWheel *sender)
{
    onTextFieldScrollWheelWithSender(TextFieldCatchScrollWheel::verticalDelta(event), sender);
    // The event counts as handled even when the size did not change.
    return true;
}

// ---- Filling from a request leg ----------------------------------------------

void CurrencyPairAndLotNumberViewCtrl::buildCurrencyPairAndLotNumberData(const InputMultiOrderDto &dto)
{
    // Loads the view if needed, since everything below works on its controls and on the tags set
    // during the build.
    view();
    // Forgets the last processed pair, so that if the leg's pair is not found in the pop-up, the
    // user's next pick is processed even when it is the pair used before.
    m_currentCPairIsSelectedInOneTab.reset();
    getCurrencyPairsList();
    buildPopupCurrencyPairFirstLoad();
    if (const OptionalText text = symbolTextOfCode(dto.symbolCode)) {
        const int index = m_popupCurrencyPair->findText(*text);
        // A pair is found only if it is shown or is the host's current one. Otherwise the pop-up
        // keeps the host's pair and no selection is reported, while side, cross order and size are
        // still filled in.
        if (index >= 0) {
            m_popupCurrencyPair->setCurrentIndex(index);
            doSelectionPopupCurrencyPair(m_popupCurrencyPair, false);
        }
    }
    // The side arrives as text and is matched by its number: "2" selects sell and "1" selects buy.
    // A missing side reads as 0, a tag that neither cell has.
    m_radioSellBuy->selectCellWithTag(integerValue(dto.side));
    selectRadioSellBuy();
    m_radioCrossOrder->selectCellWithTag(integerValue(dto.straddle));
    // Written straight into the model after the pair and side have been reported; the delegate is
    // not told about the size. A missing quantity gives no text and the number 0.
    m_stepperValue->setLotValueStr(dto.orderQty);
    m_stepperValue->setLotValue(integerValue(dto.orderQty));
}
