/*
 * Lets the user attach closing legs to an order: a limit, a stop or trail, or both. Each distance
 * lives in one shared StepperValue, as a number and as a text, which the input fields, steppers
 * and buttons change together. The summary, the blank check, the confirmation rows and the request
 * legs are then built from those values and the check boxes. Saved input and the legs of a pending
 * order both come back through restore. build has to run before a kind is selected, because it
 * gives the radio cells their tags; user actions are reported by signals.
 */
#include "orders/pages/SettlementLegsBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "WebService/dto/InputOrderDto.h"
#include "core/ChangeCheck.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "core/Utils.h"
#include "core/settings/OrderParamSetting.h"
#include "core/settings/OrderSettings.h"
#include "orders/confirm/OrderConfirmRows.h"
#include "orders/inputs/OrderNumberField.h"
#include "core/OrderRateRules.h"
#include "platform/Format.h"
#include "ui/formatters/ValidateWithCustomeFormat.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/kit/WindowHelpers.h"
#include "ui/widgets/ContainerViewBackGround.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperController.h"
#include "ui/widgets/StepperValue.h"
#include "ui/widgets/TextFieldCatchScrollWheel.h"

namespace {

// The button takes no focus, so a click on it leaves the keyboard focus in the number field being
// edited. The default buttons are made with an empty title, which build fills in.
QPushButton *rowButton(QWidget *parent, const QString &title)
{
    auto *button = new QPushButton(title, parent);
    button->setFixedWidth(48);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

TextFieldCatchScrollWheel *pipField(QWidget *parent)
{
    auto *field = new TextFieldCatchScrollWheel(parent);
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(96);
    return field;
}

// The cast drops the fraction before grouping: 1234.9 is shown as 1234 with its digits grouped.
QString grouped(double value)
{
    return groupedIntegerText(platform::format(QStringLiteral("%d"), qint64(value)));
}

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

// Both stop loss kinds share the pip field and travel in pipSpread, while the trail has its own
// field and travels in adjPrice. Code that only needs to know which input applies asks this
// instead of comparing one tag.
bool isStopLossKind(int kind)
{
    return kind == SettlementLegsBox::kStopLoss || kind == SettlementLegsBox::kBidAskStopLoss;
}

// Field and stepper may each be null, but the number field itself may not. The buttons are passed
// apart because the stop distance and the trail width share one set, which must stay enabled while
// either of the two can still be edited.
void disableField(const OrderNumberField *field, std::initializer_list<QWidget *> buttons)
{
    if (field->field())
        field->field()->setEnabled(false);
    if (field->stepper())
        field->stepper()->setEnabled(false);
    for (QWidget *button : buttons)
        button->setEnabled(false);
}

} // namespace

SettlementLegsBox::SettlementLegsBox(QWidget *page)
    : QObject(page)
{
    // The model comes first, since the binding and the three number fields made below are all
    // handed a pointer to it. Being a child of this object, it is deleted with it.
    m_values = new StepperValue(this);
    m_binding = new StepperController(this);
    m_binding->setStpModelObj(m_values);
    m_validateLimitStoplossTf = new ValidateWithCustomeFormat(this);
    m_validateTrail = new ValidateWithCustomeFormat(this);

    m_cbCloseDlgContainerView = new QWidget(page);
    auto *switchRow = new QHBoxLayout(m_cbCloseDlgContainerView);
    switchRow->setContentsMargins(6, 2, 6, 2);
    m_cbCloseDlg = new QCheckBox(m_cbCloseDlgContainerView);
    m_cbCloseDlg->setObjectName(QStringLiteral("cbCloseDlg"));
    switchRow->addWidget(m_cbCloseDlg);
    switchRow->addStretch(1);

    // Holds both leg rows, so that applySwitch can show or hide them with one call. The switch
    // sits in a container of its own and stays visible when this one is hidden.
    m_vLimitStoploss = new QWidget(page);
    auto *box = new QVBoxLayout(m_vLimitStoploss);
    box->setContentsMargins(6, 0, 6, 2);
    box->setSpacing(2);
    // The limit row.
    auto *limitRow = new QHBoxLayout;
    m_cbCloseLimit = new QCheckBox(m_vLimitStoploss);
    m_tfLimit = pipField(m_vLimitStoploss);
    m_spLimit = new ArrowStepper(m_vLimitStoploss);
    m_btnCloseLimitDefault = rowButton(m_vLimitStoploss, QString());
    m_btnLimitPlus100 = rowButton(m_vLimitStoploss, QStringLiteral("+100"));
    m_btnLimitSubtract100 = rowButton(m_vLimitStoploss, QStringLiteral("-100"));
    limitRow->addWidget(m_cbCloseLimit, 1);
    for (QWidget *w : std::initializer_list<QWidget *>{m_tfLimit, m_spLimit, m_btnCloseLimitDefault, m_btnLimitPlus100,
                                                       m_btnLimitSubtract100})
        limitRow->addWidget(w);
    box->addLayout(limitRow);
    // The stop row: the box, the kinds, then the distance or width.
    auto *stopRow = new QHBoxLayout;
    m_cbCloseStoplossTrail = new QCheckBox(m_vLimitStoploss);
    m_kind = orderpage::makeRadioBlock(m_vLimitStoploss, 2, 2, true);
    m_kind.labelBackground->hide();
    stopRow->addWidget(m_cbCloseStoplossTrail, 1);
    stopRow->addWidget(m_kind.container, 1);
    box->addLayout(stopRow);
    // The stop distance and the trail width lie side by side in this row. showHideStoplossTrail
    // leaves one pair visible, and the three buttons after them serve whichever pair that is.
    auto *stopInput = new QHBoxLayout;
    m_tfStoploss = pipField(m_vLimitStoploss);
    m_spStoploss = new ArrowStepper(m_vLimitStoploss);
    m_tfTrail = pipField(m_vLimitStoploss);
    m_spTrail = new ArrowStepper(m_vLimitStoploss);
    m_btnCloseStopLossDefault = rowButton(m_vLimitStoploss, QString());
    m_btnStoplossTrailPlus100 = rowButton(m_vLimitStoploss, QStringLiteral("+100"));
    m_btnStoplossTrailSubtract100 = rowButton(m_vLimitStoploss, QStringLiteral("-100"));
    stopInput->addStretch(1);
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_tfStoploss, m_spStoploss, m_tfTrail, m_spTrail, m_btnCloseStopLossDefault,
                                          m_btnStoplossTrailPlus100, m_btnStoplossTrailSubtract100})
        stopInput->addWidget(w);
    box->addLayout(stopInput);

    using F = StepperValue::Field;
    // One rule serves both pip distances: after the limit field is made, only the model members
    // are exchanged for the stop, and the maximum carries over.
    OrderNumberField::Rule pips;
    pips.maximum = kMaximumPips;
    pips.number = F::closeLimitMarginValue;
    pips.text = F::closeLimitMarginStr;
    m_limit = std::make_unique<OrderNumberField>(m_tfLimit, m_spLimit, m_values, pips, this);
    pips.number = F::closeStoplossMarginValue;
    pips.text = F::closeStoplossMarginStr;
    m_stoploss = std::make_unique<OrderNumberField>(m_tfStoploss, m_spStoploss, m_values, pips, this);
    // The trail is a rate width with decimals, not a pip count. These are starting values for
    // three decimals, with a button step of 100 * 0.001 = 0.1; preparePair puts the range, button
    // step and format of the actual pair in their place.
    OrderNumberField::Rule trail;
    trail.number = F::closeTrailMarginValue;
    trail.text = F::closeTrailMarginStr;
    trail.maximum = m_rateTrailMaximum;
    trail.decimal = true;
    trail.format = QStringLiteral("%.3f");
    trail.buttonStep = 100 * 0.001;
    trail.keyStep = 0.001;
    m_trail = std::make_unique<OrderNumberField>(m_tfTrail, m_spTrail, m_values, trail, this);
    // Each widget is bound to the same model member that its number field's rule names. If the two
    // ever differed, typing and stepping would work on separate values.
    m_binding->bindText(m_tfLimit, F::closeLimitMarginStr);
    m_binding->bindNumber(m_spLimit, F::closeLimitMarginValue);
    m_binding->bindText(m_tfStoploss, F::closeStoplossMarginStr);
    m_binding->bindNumber(m_spStoploss, F::closeStoplossMarginValue);
    m_binding->bindText(m_tfTrail, F::closeTrailMarginStr);
    m_binding->bindNumber(m_spTrail, F::closeTrailMarginValue);
    for (OrderNumberField *field : {m_limit.get(), m_stoploss.get(), m_trail.get()})
        connect(field, &OrderNumberField::changed, this, &SettlementLegsBox::pipInfoChanged);

    connect(m_btnCloseLimitDefault, &QPushButton::clicked, this, [this] { m_limit->clear(); });
    connect(m_btnLimitPlus100, &QPushButton::clicked, this, [this] { m_limit->plus(); });
    connect(m_btnLimitSubtract100, &QPushButton::clicked, this, [this] { m_limit->minus(); });
    // The stop row's buttons act on the distance or on the width by kind.
    const auto stopField = [this] { return usesTrail() ? m_trail.get() : m_stoploss.get(); };
    // Each connection keeps its own copy of stopField, so the lambda outlives the constructor. It
    // asks for the kind at the moment of the click, and a change of kind needs no reconnecting.
    connect(m_btnCloseStopLossDefault, &QPushButton::clicked, this, [stopField] { stopField()->clear(); });
    connect(m_btnStoplossTrailPlus100, &QPushButton::clicked, this, [stopField] { stopField()->plus(); });
    connect(m_btnStoplossTrailSubtract100, &QPushButton::clicked, this, [stopField] { stopField()->minus(); });
    connect(m_cbCloseDlg, &QCheckBox::clicked, this, &SettlementLegsBox::cbCloseDlg_CheckStateChanged);
    // QCheckBox::clicked fires for user clicks but not for setChecked, so build and restore can
    // set the boxes without moving the focus or raising the warning of the switch.
    for (QCheckBox *box2 : {m_cbCloseLimit, m_cbCloseStoplossTrail})
        connect(box2, &QCheckBox::clicked, this, [this, box2] {
            emit pipInfoChanged();
            emit focusRequested(box2);
        });
    connect(m_kind.radio, &RadioMatrix::activated, this, &SettlementLegsBox::radioSelected);
}

// Defined here because destroying the unique_ptr members needs the complete OrderNumberField type,
// which this file includes.
SettlementLegsBox::~SettlementLegsBox() = default;

// Fills in texts, colours and radio tags, then puts the box in its starting state: plain stop loss
// selected, all three check boxes off. Calling it again also resets what the user had ticked, but
// not the distances.
void SettlementLegsBox::build(bool showBidAskStopLoss)
{
    m_cbCloseDlg->setText(localizedString(QStringLiteral("ORD_Close_Dlg")));
    m_cbCloseLimit->setText(localizedString(QStringLiteral("ORD_Close_Limit")));
    m_cbCloseStoplossTrail->setText(localizedString(QStringLiteral("ORD_Close_Stoploss_Trail")));
    const QString defaultTitle = localizedString(QStringLiteral("ORD_BTN_Default"));
    m_btnCloseLimitDefault->setText(defaultTitle);
    m_btnCloseStopLossDefault->setText(defaultTitle);
    RadioMatrix *radio = m_kind.radio;
    radio->setCell(0, 0, kStopLoss, localizedString(QStringLiteral("ORD_Radio_Stoploss")));
    radio->setCell(0, 1, kTrail, localizedString(QStringLiteral("ORD_Radio_Trail")));
    // The cell gets an empty title because the words for this kind stand in the separate caption
    // label, which setBidAskCaption fills.
    radio->setCell(1, 0, kBidAskStopLoss, QString());
    orderpage::clearSecondRowAfterFirst(radio);
    const OptionalColor text = ColorDataBases::colorString();
    radio->setTextColor(text);
    for (QWidget *w : std::initializer_list<QWidget *>{m_cbCloseDlg, m_cbCloseLimit, m_cbCloseStoplossTrail})
        setTextColour(w, text);
    setBidAskStopLossOffered(showBidAskStopLoss);
    radio->selectCellWithTag(kStopLoss);
    // Needed after the selection above, as the visible input has to match the selected kind.
    showHideStoplossTrail();
    for (QCheckBox *box : {m_cbCloseDlg, m_cbCloseLimit, m_cbCloseStoplossTrail})
        box->setChecked(false);
    // The switch has just been turned off, so only the setting that shows the legs without it can
    // keep them visible here.
    m_vLimitStoploss->setVisible(m_shownWithoutSwitch);
    // The pattern takes digits only: a 0 with up to nine more digits, or up to nine digits, and
    // also the empty text. A field can therefore be left blank, which error reports if its leg is
    // on.
    m_validateLimitStoplossTf->setNumberFormat(QStringLiteral("(^0[0-9]{0,9}|[0-9]{0,9})"));
    m_tfLimit->setValidator(m_validateLimitStoplossTf);
    m_tfStoploss->setValidator(m_validateLimitStoplossTf);
    changeToolTip();
}

void SettlementLegsBox::setShownWithoutSwitch(bool shown)
{
    m_shownWithoutSwitch = shown;
    applySwitch();
}

void SettlementLegsBox::applySwitch()
{
    // Either condition is enough to show the legs. Hiding them clears neither the check boxes nor
    // the distances, so they reappear unchanged when the switch is turned on again.
    m_vLimitStoploss->setVisible(m_shownWithoutSwitch || m_cbCloseDlg->isChecked());
    emit layoutChanged();
}

void SettlementLegsBox::setBidAskStopLossOffered(bool offered)
{
    orderpage::showBidAskStopLossCell(m_kind.radio, m_kind.caption, offered);
    // A hidden cell must not stay selected, or the order would carry a kind the user can no longer
    // see. The selection falls back to the plain stop loss, which uses the same pip field, so the
    // typed distance is kept.
    if (!offered && m_kind.radio->selectedTag() == kBidAskStopLoss) {
        m_kind.radio->selectCellWithTag(kStopLoss);
        showHideStoplossTrail();
    }
}

void SettlementLegsBox::setBidAskCaption(const QString &caption)
{
    if (m_kind.caption)
        m_kind.caption->setText(caption);
}

// Sets the tips again from the current setting, so it has to be called after that setting changes.
// An empty text removes the tip, as Qt shows none for it.
void SettlementLegsBox::changeToolTip()
{
    const bool show = TooltipSetting::isShowTooltip();
    const auto tip = [show](const char *key) { return show ? localizedString(QString::fromLatin1(key)) : QString(); };
    m_cbCloseLimit->setToolTip(tip("ORDER_CloseLimitTip"));
    m_cbCloseDlg->setToolTip(tip("CloseDlg"));
    m_cbCloseStoplossTrail->setToolTip(tip("ORDER_CloseStoplossTip"));
}

// Fits the trail input to the decimals of the pair. The pip distances are whole numbers and need
// no change here. The validator, the stepper increment, the range, the button step and the format
// belong together: updating only some would let typing and stepping disagree.
void SettlementLegsBox::preparePair(int digits, const QString &format)
{
    const double step = OrderRateRules::pipStep(digits);
    m_rateTrailMaximum = OrderRateRules::rateTrailMaximum(digits);
    // The two digit counts add up to 7: a pair with 3 decimals passes 4 and 3, one with 5 decimals
    // passes 2 and 5.
    m_validateTrail->setNumberFormat(OrderRateRules::inputPattern(7 - digits, digits));
    m_tfTrail->setValidator(m_validateTrail);
    m_spTrail->setIncrement(step);
    m_trail->setRange(0, m_rateTrailMaximum);
    m_trail->setButtonStep(100 * step);
    m_trail->setFormat(format);
}

void SettlementLegsBox::loadPipOrderSetting(const std::shared_ptr<OrderSettings> &settings, const QString &symbolCode)
{
    // Missing settings are treated like a pair without an entry, so callers may pass a null
    // pointer.
    const auto pips = settings ? settings->getPipSettingsWithCurrencyCode(symbolCode) : nullptr;
    if (!pips) {
        // No defaults for the pair: the distances are 0 without a text.
        m_limit->setValueAndText(0, std::nullopt);
        m_stoploss->setValueAndText(0, std::nullopt);
        m_trail->setValueAndText(0, std::nullopt);
        return;
    }
    m_limit->setValueAndText(pips->closePipLimit.valueNum, pips->closePipLimit.value);
    m_trail->setValueAndText(pips->closePipTrail.valueNum, pips->closePipTrail.value);
    m_stoploss->setValueAndText(pips->closePipStoploss.valueNum, pips->closePipStoploss.value);
}

// ---- State ------------------------------------------------------------------------

bool SettlementLegsBox::isLimitOn() const
{
    return m_cbCloseLimit->isChecked();
}

bool SettlementLegsBox::isStopOn() const
{
    return m_cbCloseStoplossTrail->isChecked();
}

// The tag doubles as the order type in the request: writeLegs sends it as text and loadOrderLegs
// compares the received type with the same constants. Renumbering a kind would change what is
// sent.
int SettlementLegsBox::stopKind() const
{
    return m_kind.radio->selectedTag();
}

// Sums up the legs in one line. With neither leg on it is empty; with one on, the other is still
// named as absent. A limit of 50 without a stop gives the limit label, ":50pips", and then the
// text for no stop or trail. The format argument matters for the trail alone.
QString SettlementLegsBox::pipInfo(const QString &format) const
{
    if (!isLimitOn() && !isStopOn())
        return QStringLiteral("");
    const QString limitPart = isLimitOn()
        ? platform::format(QStringLiteral("%@:%@pips"), localizedString(QStringLiteral("ORD_Close_Limit")),
                           grouped(m_limit->value()))
        : localizedString(QStringLiteral("ORD_Info_No_Limit"));
    if (!isStopOn())
        return platform::format(QStringLiteral("%@ %@"), limitPart,
                                localizedString(QStringLiteral("ORD_Info_No_StopLoss_Trail")));
    switch (stopKind()) {
    case kStopLoss:
        return platform::format(QStringLiteral("%@ %@:%@pips"), limitPart,
                                localizedString(QStringLiteral("ORD_STG_Con_Stoploss")), grouped(m_stoploss->value()));
    case kBidAskStopLoss:
        return platform::format(QStringLiteral("%@ %@:%@pips"), limitPart,
                                localizedString(QStringLiteral("ORD_EXECUTION_BIDASK_STOPLOSS")),
                                grouped(m_stoploss->value()));
    case kTrail:
        return platform::format(QStringLiteral("%@ %@:%@"), limitPart,
                                localizedString(QStringLiteral("ORD_STG_Con_Trail")),
                                OrderRateRules::formatRate(format, m_trail->value()));
    // A tag that is none of the three kinds leaves the stop out and shows the limit part alone.
    default:
        return limitPart;
    }
}

// Returns the first problem found, the limit before the stop, or nullopt when there is none. Only
// a leg that is on is checked, and for the stop only the field of the selected kind. Blank is the
// sole error here: a typed 0 passes.
OptionalText SettlementLegsBox::error() const
{
    if (isLimitOn() && m_tfLimit->text().isEmpty())
        return localizedString(QStringLiteral("ORDER_CloseLimit_Error_blank"));
    if (isStopOn() && !usesTrail() && m_tfStoploss->text().isEmpty())
        return localizedString(QStringLiteral("ORDER_CloseStoploss_Error_blank"));
    if (isStopOn() && usesTrail() && m_tfTrail->text().isEmpty())
        return localizedString(QStringLiteral("ORDER_CloseTrail_Error_blank"));
    return std::nullopt;
}

// ---- The request --------------------------------------------------------------------

void SettlementLegsBox::writeLegs(InputMultiOrderDto &first, InputMultiOrderDto &second, InputMultiOrderDto &third,
                                  const QString &subIdSingle, const QString &subIdIfd, const QString &subIdIfo) const
{
    // A settlement leg trades against the entry, so its side is derived from the first leg, whose
    // side must be set before this call: "1" gives "2", and anything else gives "1".
    const QString opposite = first.side == QStringLiteral("1") ? QStringLiteral("2") : QStringLiteral("1");
    const QString kind = longText(stopKind());
    const QString limitText = textOrEmpty(m_limit->text());
    const QString stopText = textOrEmpty(m_stoploss->text());
    const QString trailText = textOrEmpty(m_trail->text());
    // Writes both members each time and blanks the one not in use, so a leg filled earlier with
    // the other kind keeps no stale distance.
    const auto stopDistances = [&](InputMultiOrderDto &leg) {
        if (usesTrail()) {
            leg.pipSpread = QStringLiteral("");
            leg.adjPrice = trailText;
        } else {
            leg.pipSpread = stopText;
            leg.adjPrice = QStringLiteral("");
        }
    };
    const auto settlement = [&](InputMultiOrderDto &leg, const QString &subId, const QString &type,
                                const QString &side) {
        leg.orderSubId = subId;
        leg.orderType = type;
        leg.side = side;
        leg.openClose = QStringLiteral("2");
    };
    // Without settlement legs only the sub id of the first leg is written. The second and third
    // stay as the caller passed them, so they need to be blank beforehand.
    if (!isLimitOn() && !isStopOn()) {
        first.orderSubId = subIdSingle;
        return;
    }
    // Both legs: the limit goes into the second and the stop or trail into the third. For a first
    // side of "1", a limit of 50 and a trail of 0.3, the second gets side "2" and pipSpread "50",
    // and the third gets side "2", an empty pipSpread and adjPrice "0.3".
    if (isLimitOn() && isStopOn()) {
        first.orderSubId = subIdIfo;
        settlement(second, QStringLiteral("14"), QStringLiteral("2"), opposite);
        second.orderExpireType = QStringLiteral("3");
        second.pipSpread = limitText;
        settlement(third, QStringLiteral("15"), kind, textOrEmpty(second.side));
        stopDistances(third);
        return;
    }
    // Exactly one leg is on from here, and it always takes the second place, whether it is the
    // limit or the stop. differsFrom and loadOrderLegs rely on this placing.
    first.orderSubId = subIdIfd;
    settlement(second, QStringLiteral("10"), isLimitOn() ? QStringLiteral("2") : kind, opposite);
    second.orderExpireType = QStringLiteral("3");
    if (isLimitOn())
        second.pipSpread = limitText;
    else
        stopDistances(second);
}

void SettlementLegsBox::carryFirstLegInto(const InputMultiOrderDto &first, InputMultiOrderDto &second,
                                          InputMultiOrderDto &third)
{
    // A blank sub id marks a leg that is not in use, and such a leg is left untouched. The sub ids
    // therefore have to be written before this runs.
    for (InputMultiOrderDto *leg : {&second, &third}) {
        if (!isNonEmptyText(leg->orderSubId))
            continue;
        leg->orderQty = first.orderQty;
        leg->openClose = first.openClose;
    }
}

// ---- The confirmation ------------------------------------------------------------------

void SettlementLegsBox::appendConfirmRows(OrderConfirmDlgRows &rows, int side) const
{
    if (!isComposite())
        return;
    // The rows describe the closing trade, so the badge shows the side opposite to the entry: a
    // sell entry shows buy, any other shows sell.
    const int closeSide = side == OrderWireCode::Sell ? OrderWireCode::Buy : OrderWireCode::Sell;
    const auto row = [](QList<OrderConfirmItem> &list, const QString &label, const QString &value) {
        list.append(OrderConfirmItem::withValue(label, value));
    };
    const auto sideRow = [closeSide](QList<OrderConfirmItem> &list) {
        list.append(OrderConfirmItem::withImage(text("ORD_Sell_buy"), confirmationSideBadgeImage(closeSide)));
    };
    QString stopCondition;
    switch (stopKind()) {
    case kStopLoss:
        stopCondition = text("ORD_done_Execution_Reverse_finger");
        break;
    case kBidAskStopLoss:
        // The caption label is optional; without one the condition is shown blank.
        stopCondition = m_kind.caption ? m_kind.caption->text() : QString();
        break;
    default:
        stopCondition = text("ORD_done_Execution_Trail");
        break;
    }
    // Takes the heading and expiry keys from the caller because they differ by layout: next to a
    // limit the stop is the second of a pair, alone it is the single closing leg.
    const auto stopRows = [&](QList<OrderConfirmItem> &list, const char *headingKey, const char *expiryKey) {
        row(list, text(headingKey), QString());
        sideRow(list);
        row(list, text("ORD_Execution_condition"), stopCondition);
        if (usesTrail())
            row(list, text("ORD_done_Trail_label"), textOrEmpty(m_values->closeTrailMarginStr()));
        else
            row(list, text("Pips_Diff"), textOrEmpty(m_values->closeStoplossMarginStr()));
        row(list, text("ORD_Expiration"), text(expiryKey));
    };
    const auto limitRows = [&](QList<OrderConfirmItem> &list, const char *headingKey) {
        row(list, text(headingKey), QString());
        sideRow(list);
        row(list, text("ORD_Execution_condition"), text("ORD_done_Execution_Limit"));
        row(list, text("Pips_Diff"), textOrEmpty(m_values->closeLimitMarginStr()));
        row(list, text("ORD_Expiration"), text("ORD_Expiration_GTC"));
    };
    if (isLimitOn() && isStopOn()) {
        // Records the row count before the limit rows are added, which makes it the index of the
        // first of them. If viewList already holds 6 rows, leftView is 6. Taking the size after
        // limitRows would point past them.
        rows.leftView = rows.viewList.size();
        limitRows(rows.viewList, "OPE_IFOCO_Confirm_OCO1");
        stopRows(rows.rightViews, "OPE_IFOCO_Confirm_OCO2", "ORD_Constant");
    } else if (isLimitOn()) {
        limitRows(rows.viewList, "OPE_IFDONE_Confirm_DONE");
    } else {
        stopRows(rows.viewList, "OPE_IFDONE_Confirm_DONE", "ORD_Expiration_GTC");
    }
}

// ---- The change of a pending order ------------------------------------------------------

void SettlementLegsBox::loadOrderLegs(const InputMultiOrderDto &second, const InputMultiOrderDto &third)
{
    // Starts from the current texts and kind, so an input the order has no leg for keeps what it
    // holds, such as the defaults of the pair. Only what the order really carries is replaced
    // before restore.
    OptionalText limit = m_limit->text();
    OptionalText stopLoss = m_stoploss->text();
    OptionalText trail = m_trail->text();
    bool limitOn = false;
    bool stopOn = false;
    int kind = stopKind();
    // The stop or trail leg of the order: its kind and distance.
    const auto stopLeg = [&](const InputMultiOrderDto &leg) {
        // A leg of any other type changes nothing, so the stop box stays off and the kind stays as
        // it was.
        const int type = leadingInt(leg.orderType);
        if (!isStopLossKind(type) && type != kTrail)
            return;
        stopOn = true;
        kind = type;
        if (type == kTrail)
            trail = leg.adjPrice;
        else
            stopLoss = leg.pipSpread;
    };
    // The sub id of the second leg tells the layout. A single leg may be a limit or a stop, so its
    // type decides; in a pair the second is the limit and the third the stop. Any other id means
    // no settlement legs, and the box is left as it is.
    switch (leadingInt(second.orderSubId)) {
    case OrderWireCode::SubIfdDone:
        if (leadingInt(second.orderType) == OrderWireCode::TypeLimit) {
            limitOn = true;
            limit = second.pipSpread;
        } else {
            stopLeg(second);
        }
        break;
    case OrderWireCode::SubIfoOcoFirst:
        limitOn = true;
        limit = second.pipSpread;
        stopLeg(third);
        break;
    default:
        return;
    }
    restore(true, limitOn, limit, stopOn, stopLoss, trail, kind);
}

// Locks what a change may not touch: the switch always, the leg boxes and the kind once there are
// legs or the caller asks for it. Only distances of existing legs stay editable. It takes the leg
// as loaded, since the layout must come from the order and not from the current input.
void SettlementLegsBox::lockForChange(const InputMultiOrderDto &secondLoaded, bool evenWithoutLegs)
{
    m_cbCloseDlg->setEnabled(false);
    const int layout = leadingInt(secondLoaded.orderSubId);
    const bool hasLegs = layout == OrderWireCode::SubIfdDone || layout == OrderWireCode::SubIfoOcoFirst;
    if (!hasLegs && !evenWithoutLegs)
        return;
    for (QWidget *control : std::initializer_list<QWidget *>{m_cbCloseLimit, m_cbCloseStoplossTrail, m_kind.radio})
        control->setEnabled(false);
    if (!hasLegs) {
        // No settlement leg to change: none of the distances moves.
        disableField(m_limit.get(), {m_btnCloseLimitDefault, m_btnLimitPlus100, m_btnLimitSubtract100});
        disableField(m_stoploss.get(),
                     {m_btnCloseStopLossDefault, m_btnStoplossTrailPlus100, m_btnStoplossTrailSubtract100});
        disableField(m_trail.get(), {});
        return;
    }
    // With a limit and a stop both present, all the distances stay open for editing; the locked
    // radio keeps the stop's kind fixed.
    if (layout != OrderWireCode::SubIfdDone)
        return;
    // One settlement leg: the inputs of the kinds it is not stay still.
    const std::initializer_list<QWidget *> stopButtons{m_btnCloseStopLossDefault, m_btnStoplossTrailPlus100,
                                                       m_btnStoplossTrailSubtract100};
    const int type = leadingInt(secondLoaded.orderType);
    if (type != OrderWireCode::TypeLimit)
        disableField(m_limit.get(), {m_btnCloseLimitDefault, m_btnLimitPlus100, m_btnLimitSubtract100});
    // For a trail leg the shared buttons must keep working, as they now act on the width, so the
    // list is empty. For a limit leg they are disabled along with the stop field.
    if (!isStopLossKind(type))
        disableField(m_stoploss.get(), type == kTrail ? std::initializer_list<QWidget *>{} : stopButtons);
    if (type != kTrail)
        disableField(m_trail.get(), {});
}

bool SettlementLegsBox::differsFrom(const InputMultiOrderDto &second, const InputMultiOrderDto &third, int digits) const
{
    const bool limitOn = isLimitOn();
    const bool stopOn = isStopOn();
    // Compares just the legs that are on. Pip distances are compared with 0 decimals, the trail
    // with the decimals of the pair. The check boxes themselves are not compared, so switching a
    // leg off does not count as a difference here.
    if (limitOn && changecheck::priceDiffers(m_limit->value(), second.pipSpread, 0))
        return true;
    if (!stopOn)
        return false;
    // Mirrors writeLegs: the stop is the third leg when a limit precedes it and the second when it
    // stands alone.
    const InputMultiOrderDto &loaded = limitOn ? third : second;
    if (usesTrail())
        return changecheck::priceDiffers(m_trail->value(), loaded.adjPrice, digits);
    return changecheck::priceDiffers(m_stoploss->value(), loaded.pipSpread, 0);
}

// ---- Memory --------------------------------------------------------------------------

void SettlementLegsBox::saveLSTCompositData(OrderParamSetting &record) const
{
    saveOrderParamSetting(record, &OrderParamSetting::executeCondition1);
}

void SettlementLegsBox::loadLSTCompositData(const OrderParamSetting &record)
{
    loadOrderParamSetting(record, &OrderParamSetting::executeCondition1);
}

// The member pointer lets a caller choose which field of the record holds the stop kind. Both the
// stop and the trail text are saved whatever the kind, so the unselected one survives too. Saving
// and loading must use the same member.
void SettlementLegsBox::saveOrderParamSetting(OrderParamSetting &record, qint32 OrderParamSetting::*kindKey) const
{
    record.checkCbCloseDlg = m_cbCloseDlg->isChecked();
    record.checkPipLimit = isLimitOn();
    record.pipLimit = m_limit->text();
    record.checkPipStoplossTrail = isStopOn();
    record.pipStoploss = m_stoploss->text();
    record.pipTrail = m_trail->text();
    record.*kindKey = stopKind();
}

void SettlementLegsBox::loadOrderParamSetting(const OrderParamSetting &record, qint32 OrderParamSetting::*kindKey)
{
    restore(record.checkCbCloseDlg, record.checkPipLimit, record.pipLimit, record.checkPipStoplossTrail,
            record.pipStoploss, record.pipTrail, record.*kindKey);
}

// Common end of loading saved input and a pending order. It sets the state directly instead of
// imitating clicks, so it has to update the visibility and announce the new summary itself.
void SettlementLegsBox::restore(bool closeDlg, bool limitOn, const OptionalText &pipLimit, bool stopOn,
                                const OptionalText &pipStoploss, const OptionalText &pipTrail, int kind)
{
    m_cbCloseDlg->setChecked(closeDlg);
    applySwitch();
    m_cbCloseLimit->setChecked(limitOn);
    // Pips are whole, so the number is truncated while the text is passed on as it came: "12.7"
    // gives the number 12 beside the text "12.7". A text that cannot be parsed counts as 0. The
    // trail below keeps its fraction.
    m_limit->setValueAndText(std::trunc(parseNumberText(pipLimit).value_or(0)), pipLimit);
    m_cbCloseStoplossTrail->setChecked(stopOn);
    m_stoploss->setValueAndText(std::trunc(parseNumberText(pipStoploss).value_or(0)), pipStoploss);
    m_trail->setValueAndText(parseNumberText(pipTrail).value_or(0), pipTrail);
    m_kind.radio->selectCellWithTag(kind);
    // Has to follow the selection above; done earlier, it would show the input of the previous
    // kind.
    showHideStoplossTrail();
    emit pipInfoChanged();
}

// Lists the inputs in the order they stand on the page. Of the stop field and the trail field only
// the visible one is added, so the list has to be built again after the kind changes.
void SettlementLegsBox::appendKeyViews(QList<QWidget *> &views) const
{
    views.append(m_cbCloseDlg);
    if (!m_cbCloseDlg->isChecked())
        return;
    views.append(m_cbCloseLimit);
    views.append(m_tfLimit);
    views.append(m_cbCloseStoplossTrail);
    views.append(m_kind.radio);
    views.append(usesTrail() ? m_tfTrail : m_tfStoploss);
}

// ---- Actions --------------------------------------------------------------------------

void SettlementLegsBox::cbCloseDlg_CheckStateChanged()
{
    // The visibility is settled before any signal that follows, so listeners to the summary and
    // the warning find the legs already shown or hidden.
    applySwitch();
    emit pipInfoChanged();
    // The legs still go out with the order although the switch is off.
    if (!m_cbCloseDlg->isChecked() && (isLimitOn() || isStopOn()))
        emit warning(localizedString(QStringLiteral("QORDER_Pip_Exist_Warning_Title")),
                     localizedString(QStringLiteral("OPENORDER_Pip_Exist_Warning_Content")));
    emit focusRequested(m_cbCloseDlg);
}

// Swaps the input first, then reports the new summary and layout. The focus request comes last,
// when the row has its final shape.
void SettlementLegsBox::radioSelected()
{
    showHideStoplossTrail();
    emit pipInfoChanged();
    emit layoutChanged();
    emit focusRequested(m_kind.radio);
}

// Changes visibility only: the hidden input keeps its value, so switching from stop to trail and
// back loses nothing. The buttons are left alone because they serve both.
void SettlementLegsBox::showHideStoplossTrail()
{
    const bool trail = usesTrail();
    m_tfStoploss->setVisible(!trail);
    m_spStoploss->setVisible(!trail);
    m_tfTrail->setVisible(trail);
    m_spTrail->setVisible(trail);
}
