/*
 * Collects lots, allowed slip and allowable spread, and turns a click on the price panels into a
 * close order at the current rate. Slip and spread each exist as a number, a text and a stepper
 * value, and typing, stepping or scrolling ends by bringing the three into line. setupCloseView
 * has to run first; from then on refreshViewWithNewRate passes rates to the lot block and the
 * panels. The click only tells the delegate, while validateData checks the input and
 * buildParamsForService writes it into the legs. prepareDateBeforeSwitching keeps typed values so
 * that loadDataToUI can restore them.
 */
#include "settlement/single/CloseOrderStreamingViewCtrl.h"

#include <QLabel>
#include <QPointer>
#include <QWheelEvent>
#include <cmath>

#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettingTableData.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Format.h"
#include "platform/NotificationCenter.h"
#include "settlement/views/CloseLotViewCtrl.h"
#include "settlement/common/SettlementUi.h"
#include "ui/design/DesignSettingData.h"
#include "ui/formatters/ValidateIntFrom0To999.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/ArrowStepper.h"

namespace {

// These heights stack from the top without gaps: the slip row starts at 58, the spread row at 92
// and the panels at 120. loadView and setupCloseView both compute positions from them.
constexpr int kLotHeight = 58;
constexpr int kSlipHeight = 34;
constexpr int kSpreadHeight = 28;
constexpr int kFlashHeight = StreamingPricePanels::kHeight;

} // namespace

CloseOrderStreamingViewCtrl::CloseOrderStreamingViewCtrl(QWidget *parent)
    : CloseOrderBaseViewCtrl(QStringLiteral("CloseOrderStreamingViewCtrl"), parent)
{
    setOrderType(PageStreaming);
}

CloseOrderStreamingViewCtrl::~CloseOrderStreamingViewCtrl()
{
    // The observer is registered in setupCloseView with this object as its key, so it has to be
    // taken out before the object goes.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void CloseOrderStreamingViewCtrl::loadView()
{
    const int w = settlementui::kPageWidth;
    setFixedSize(w, kLotHeight + kSlipHeight + kSpreadHeight + kFlashHeight);
    m_vCloseLotView = new QWidget(this);
    m_vCloseLotView->setGeometry(0, 0, w, kLotHeight);
    // Builds one labelled row. The pointers come in by reference, so the members themselves are
    // filled. Controls are centred in the row: for the slip row (y 58, height 34) the 22 high
    // label lands at 64 and the 24 high field at 63. The tag is what fieldTag later reads to tell
    // the two fields apart.
    const auto field = [this](int y, int height, QLabel *&label, TextFieldCatchScrollWheel *&text,
                              ArrowStepper *&stepper, int tag, const char *name) {
        label = new QLabel(this);
        label->setGeometry(10, y + (height - 22) / 2, 120, 22);
        text = new TextFieldCatchScrollWheel(this);
        text->setObjectName(QLatin1String(name));
        text->setProperty("tag", tag);
        text->setGeometry(136, y + (height - 24) / 2, 80, 24);
        text->setAlignment(Qt::AlignRight);
        stepper = new ArrowStepper(this);
        stepper->setGeometry(218, y + (height - 24) / 2, 16, 24);
        stepper->setIncrement(1);
        stepper->setMaxValue(999);
        (new ValidateIntFrom0To999(this))->attachTo(text);
    };
    field(kLotHeight, kSlipHeight, m_lblAllowedSlip, m_txtAllowedSlip, m_stpAllowedSlip, kSlipTag, "txtAllowedSlip");
    m_stpAllowedSlip->setMinValue(0);
    field(kLotHeight + kSlipHeight, kSpreadHeight, m_lblAllowableSpread, m_txtAllowableSpread, m_stpAllowableSpread,
          kSpreadTag, "txtAllowableSpread");
    // The minimum is 1 here but 0 for the slip: a slip of 0 is valid, a spread of 0 is not, and
    // the typing handler and changeAllowableSpread keep to the same floor.
    m_stpAllowableSpread->setMinValue(1);

    m_flashView = new StreamingPricePanels(w, this);
    m_flashView->move(0, kLotHeight + kSlipHeight + kSpreadHeight);
    m_flashView->setOnClick([this] { mouseLeftClick(); });

    // The stepper has already moved when clicked arrives, so its value is taken over as it is and
    // the change method then rewrites the text.
    connect(m_stpAllowedSlip, &ArrowStepper::clicked, this, [this] {
        m_allowedSlipValue = qint64(m_stpAllowedSlip->value());
        changeAllowSlip();
    });
    connect(m_stpAllowableSpread, &ArrowStepper::clicked, this, [this] {
        m_allowableSpreadValue = qint64(m_stpAllowableSpread->value());
        changeAllowableSpread();
    });
    // textEdited fires for user input only, not for setText, so the change methods and
    // loadDataToUI can write the field without coming back here. The text is kept as typed, and an
    // emptied field stays visible to validateData.
    connect(m_txtAllowedSlip, &QLineEdit::textEdited, this, [this] {
        m_allowedSlipValueStr = m_txtAllowedSlip->text();
        m_allowedSlipValue = leadingInt64(m_allowedSlipValueStr);
        m_stpAllowedSlip->setValue(double(m_allowedSlipValue));
    });
    connect(m_txtAllowableSpread, &QLineEdit::textEdited, this, [this] {
        // A lone 0 is replaced before the text is read back, so the string, the number and the
        // stepper all receive 1.
        if (m_txtAllowableSpread->text() == QLatin1String("0"))
            m_txtAllowableSpread->setText(QStringLiteral("1"));
        m_allowableSpreadValueStr = m_txtAllowableSpread->text();
        m_allowableSpreadValue = leadingInt64(m_allowableSpreadValueStr);
        m_stpAllowableSpread->setValue(double(m_allowableSpreadValue));
    });
    for (TextFieldCatchScrollWheel *f : {m_txtAllowedSlip, m_txtAllowableSpread}) {
        f->setTextFieldDelegate(this);
        // Returning true marks the command as handled; anything but up and down is left to the
        // field.
        f->setCommandHandler([this, f](TextFieldCatchScrollWheel::Command command) {
            if (command == TextFieldCatchScrollWheel::Command::MoveUp) {
                doIncrementStepper(f);
                return true;
            }
            if (command == TextFieldCatchScrollWheel::Command::MoveDown) {
                doDecrementStepper(f);
                return true;
            }
            return false;
        });
    }
}

// ---------------------------------------------------------------- set-up and loading

void CloseOrderStreamingViewCtrl::setupCloseView()
{
    // The labels, fields and panels used below are created in loadView, so the view has to be
    // loaded before they are touched.
    view();
    m_lblAllowedSlip->setText(text("CLO_Label_Allowed_Slip"));
    const auto operation = orderSettings() ? orderSettings()->orderOperation() : nullptr;
    // Read once at set-up. Layout, validation, the request and the focus chain all follow this
    // flag, so they agree with each other even if the setting changes later.
    m_showAllowableSpread = operation && operation->allowableSpread;
    if (!m_showAllowableSpread) {
        // Closes the gap of the hidden row: the panels move from 120 to 92 and the page loses 28
        // pixels. Both steps are relative to the current geometry, so each run of this method
        // would take off another 28.
        m_flashView->move(m_flashView->x(), m_flashView->y() - kSpreadHeight);
        setFixedHeight(height() - kSpreadHeight);
        for (QWidget *w : {static_cast<QWidget *>(m_lblAllowableSpread), static_cast<QWidget *>(m_txtAllowableSpread),
                           static_cast<QWidget *>(m_stpAllowableSpread)})
            w->hide();
    }
    m_lblAllowableSpread->setText(text("ORD_Allowable_Spread"));
    for (QLabel *l : {m_lblAllowedSlip, m_lblAllowableSpread})
        settlementui::paintText(l, colorText());
    loadDataToUI();
    m_flashView->showPrices(delegate() ? delegate()->pDto() : nullptr);
    // The notification may be delivered while the page is being torn down or from another thread,
    // so the lambda holds a QPointer, which turns null with the page, instead of a bare this.
    QPointer<CloseOrderStreamingViewCtrl> self(this);
    platform::NotificationCenter::defaultCenter().addObserver(this, NOTIFICATION_CHANGE_DESIGN_SETTING,
                                                              [self](const platform::Notification &) {
                                                                  if (self)
                                                                      QMetaObject::invokeMethod(self.data(), [self] {
                                                                          // Tested again because invokeMethod queues the call
                                                                          // when the sender is in another thread, and the page
                                                                          // can be gone by the time it runs.
                                                                          if (self)
                                                                              self->applyDesignSetting();
                                                                      });
                                                              });
    // Has to follow loadDataToUI, which derives m_isBid from the side of the position.
    m_flashView->setUpSide(m_isBid);
    applyDesignSetting();
    // Opens the gate in refreshViewWithNewRate, now that the panels and the lot block exist.
    m_setUp = true;
    if (delegate())
        delegate()->relayoutWindowWithViewHeight(height());
}

void CloseOrderStreamingViewCtrl::refreshExistView()
{
    loadDataToUI();
    if (delegate())
        delegate()->relayoutWindowWithViewHeight(height());
}

// Fills the page from the first leg, the pair's settings and the values kept by
// prepareDateBeforeSwitching. It runs at set-up and at each refresh, so whatever it does must bear
// repeating. A missing leg gives 0 lots, which validateData refuses.
void CloseOrderStreamingViewCtrl::loadDataToUI()
{
    const InputCloseOrderDto *first = firstLeg();
    m_orderExpireType = first ? leadingInt(first->orderExpireType) : 0;
    m_orderLotNumber = first ? leadingInt(first->orderQty) : 0;
    const auto row = pairOrderSettings();
    // A value kept from an earlier switch wins over the pair's setting, so what the user typed
    // survives leaving the page and coming back. Spread follows the same rule below.
    if (m_currentAllowSlip) {
        m_allowedSlipValueStr = *m_currentAllowSlip;
        m_allowedSlipValue = qint64(settlementui::textValue(*m_currentAllowSlip));
    } else {
        m_allowedSlipValue = row ? row->allowedSlip.valueNum : 0;
        m_allowedSlipValueStr = platform::format(QStringLiteral("%ld"), m_allowedSlipValue);
    }
    if (m_currentAllowableSpread) {
        m_allowableSpreadValueStr = *m_currentAllowableSpread;
        m_allowableSpreadValue = qint64(settlementui::textValue(*m_currentAllowableSpread));
    } else {
        // Without a settings row the number is 0 and the text empty. An empty spread passes
        // validateData and is sent as empty text.
        m_allowableSpreadValue = row ? row->allowableSpread.valueNum : 0;
        m_allowableSpreadValueStr = row ? row->allowableSpread.value : QString();
    }
    m_txtAllowedSlip->setText(m_allowedSlipValueStr);
    m_stpAllowedSlip->setValue(double(m_allowedSlipValue));
    m_txtAllowableSpread->setText(m_allowableSpreadValueStr);
    m_stpAllowableSpread->setValue(double(m_allowableSpreadValue));
    // Side 1 settles at the bid, any other side at the ask. The same flag picks the live panel and
    // the price in buildParamsForService.
    m_isBid = positionSide() == 1;
    // Made on the first load and reused afterwards, so a refresh only sets it up again with new
    // data.
    if (!m_lotCtrl) {
        m_lotCtrl = new CloseLotViewCtrl(m_vCloseLotView);
        m_lotCtrl->setDelegate(this);
        settlementui::putIntoArea(m_lotCtrl->view(), m_vCloseLotView);
    }
    const auto p = position();
    m_lotCtrl->setupViewWithSellBuyType(positionSide(), first ? first->orderQty : std::nullopt,
                                        p ? p->remainLot : std::nullopt);
    // Sets the fixed inputs of the expected profit or loss, then the live position. A new rate
    // repeats only the second call, in refreshViewWithNewRate.
    m_lotCtrl->setupExpectedProfitLoss(settlementui::textValue(p ? p->execPrice : std::nullopt), pairText());
    m_lotCtrl->updateExpectedProfitLossWithPositionSearchDtos(livePosition());
}

void CloseOrderStreamingViewCtrl::onLotValueChange(qint32 lot)
{
    m_orderLotNumber = lot;
}

// ---------------------------------------------------------------- the price panels

void CloseOrderStreamingViewCtrl::applyDesignSetting()
{
    m_flashView->applyDesignSetting();
}

void CloseOrderStreamingViewCtrl::presentModifiedValues(const std::shared_ptr<const PriceAndQuotationDtos> &rate)
{
    m_flashView->presentModifiedValues(rate);
}

void CloseOrderStreamingViewCtrl::refreshViewWithNewRate()
{
    // Rates can arrive before set-up is finished, when m_flashView may still be null.
    if (!m_setUp)
        return;
    if (m_lotCtrl)
        m_lotCtrl->updateExpectedProfitLossWithPositionSearchDtos(livePosition());
    presentModifiedValues(delegate() ? delegate()->pDto() : nullptr);
}

qint64 CloseOrderStreamingViewCtrl::getDisplaySpread(double bidValue, double askValue, int decimal)
{
    // Rounding comes before the cast because the cast cuts off decimals. With 101.234, 101.237 and
    // 3 decimals the product may come out just under 3, and a bare cast would then show 2. fabs
    // makes the order of the two rates irrelevant.
    return qint64(roundToDigits(std::pow(10.0, decimal) * std::fabs(bidValue - askValue), 0));
}

void CloseOrderStreamingViewCtrl::mouseLeftClick()
{
    if (delegate())
        delegate()->closeOrderStreaming();
}

// ---------------------------------------------------------------- slippage and spread

int CloseOrderStreamingViewCtrl::fieldTag(QWidget *sender) const
{
    // A null sender or a widget without the property gives 0, which matches neither tag, so the
    // step methods then do nothing.
    return sender ? sender->property("tag").toInt() : 0;
}

void CloseOrderStreamingViewCtrl::doIncrementStepper(QWidget *sender)
{
    const int tag = fieldTag(sender);
    if (tag == kSlipTag) {
        // The step starts from the member, not from the stepper. A step past the limit is dropped
        // as a whole instead of being clamped: from 999 the next value is 1000, above the maximum,
        // and 999 stays.
        const qint64 next = qint64(double(m_allowedSlipValue) + m_stpAllowedSlip->increment());
        if (double(next) > m_stpAllowedSlip->maxValue())
            return;
        m_allowedSlipValue = next;
        changeAllowSlip();
    } else if (tag == kSpreadTag) {
        const qint64 next = qint64(double(m_allowableSpreadValue) + m_stpAllowableSpread->increment());
        if (double(next) > m_stpAllowableSpread->maxValue())
            return;
        m_allowableSpreadValue = next;
        changeAllowableSpread();
    }
}

void CloseOrderStreamingViewCtrl::doDecrementStepper(QWidget *sender)
{
    const int tag = fieldTag(sender);
    if (tag == kSlipTag) {
        const qint64 next = qint64(double(m_allowedSlipValue) - m_stpAllowedSlip->increment());
        // The lower limits differ: slip may go down to 0, spread stops at 1.
        if (double(next) < m_stpAllowedSlip->minValue())
            return;
        m_allowedSlipValue = next;
        changeAllowSlip();
    } else if (tag == kSpreadTag) {
        const qint64 next = qint64(double(m_allowableSpreadValue) - m_stpAllowableSpread->increment());
        if (double(next) < m_stpAllowableSpread->minValue())
            return;
        m_allowableSpreadValue = next;
        changeAllowableSpread();
    }
}

// Makes the number the leading value and rewrites text, field and stepper from it. Callers set
// m_allowedSlipValue first.
void CloseOrderStreamingViewCtrl::changeAllowSlip()
{
    m_allowedSlipValueStr = platform::format(QStringLiteral("%ld"), m_allowedSlipValue);
    m_txtAllowedSlip->setText(m_allowedSlipValueStr);
    m_stpAllowedSlip->setValue(double(m_allowedSlipValue));
}

void CloseOrderStreamingViewCtrl::changeAllowableSpread()
{
    // Lifts the value before text and stepper are derived from it, so none of the three can show
    // less than 1.
    if (m_allowableSpreadValue <= 0)
        m_allowableSpreadValue = 1;
    m_allowableSpreadValueStr = platform::format(QStringLiteral("%ld"), m_allowableSpreadValue);
    m_txtAllowableSpread->setText(m_allowableSpreadValueStr);
    m_stpAllowableSpread->setValue(double(m_allowableSpreadValue));
}

bool CloseOrderStreamingViewCtrl::onTextFieldScrollWheelWithSender(QWheelEvent *event,
                                                                   TextFieldCatchScrollWheel *sender)
{
    // A negative delta steps up, a positive one steps down and zero changes nothing. The event is
    // reported as handled in each case, even when a limit stopped the step.
    const double delta = TextFieldCatchScrollWheel::verticalDelta(event);
    if (delta < 0)
        doIncrementStepper(sender);
    else if (delta > 0)
        doDecrementStepper(sender);
    return true;
}

// ---------------------------------------------------------------- ordering

OptionalText CloseOrderStreamingViewCtrl::validateData()
{
    // Checks run in a fixed order and the first failure is returned as its message; nullopt means
    // the page may be sent. Lots come first, then slip, then spread.
    if (m_orderLotNumber <= 0)
        return text("CLO_ERR_LOT_NUMBER_IS_0");
    if (settleableLots() < m_orderLotNumber)
        return text("ERR_LOT_NUMBER_ORVER_MAX");
    // The text is tested, not the number, because a slip of 0 is valid while an empty field is
    // not.
    if (m_allowedSlipValueStr.isEmpty())
        return text("ERR_SLIP_NUMBER_IS_0");
    // 999 passes and 1000 is refused. The number may come from the settings or from a kept value
    // as well as from typing.
    if (m_allowedSlipValue >= 1000)
        return platform::format(text("ERR_ALLOWSLIP_NUMBER_ORVER_MAX"), 999, 999);
    if (!m_showAllowableSpread)
        return std::nullopt;
    const QString spreadText = m_txtAllowableSpread->text();
    if (leadingInt64(spreadText) >= 1000)
        return platform::format(text("ERR_ALLOWABLE_SPREAD_NUMBER_MORE_THAN_MAX"), 999);
    // An empty spread sets no limit, so there is nothing to compare with the current rates.
    if (spreadText.isEmpty())
        return std::nullopt;
    const auto p = position();
    // Uses the rates the panels are showing, so the comparison matches what the user sees.
    const qint64 shown =
        getDisplaySpread(mBIDValue(), mASKValue(), settlementui::decimalsOfCode(p ? p->symbolCode : std::nullopt));
    // The alert switch is read afresh at each check, unlike m_showAllowableSpread, which dates
    // from set-up.
    const auto live = OrderSettings::getOrderSettings()->orderOperation();
    const bool alertOff = live && live->notDisplayAllowableSpreadAlert;
    // With a shown spread of 3, an input of 2 is refused and 3 passes. When the alert is switched
    // off, the order goes through even with the smaller input.
    if (leadingInt64(spreadText) < shown && !alertOff) {
        shellRequests().showAllowableSpreadAlert(window());
        return text("ERR_ALLOWABLE_SPREAD_EXCEED_DISPLAY_SPREAD_MESSAGE");
    }
    return std::nullopt;
}

void CloseOrderStreamingViewCtrl::buildFirstDto()
{
    InputCloseOrderDto *first = emptiedFirstLeg();
    if (!first)
        return;
    first->orderExpireType = platform::format(QStringLiteral("%d"), m_orderExpireType);
    first->orderSubId = QStringLiteral("2");
    first->orderQty = platform::format(QStringLiteral("%d"), m_orderLotNumber);
    first->slippagePrice = m_allowedSlipValueStr;
    // A hidden field may still hold a value from the settings, so empty text is written in its
    // place.
    first->acceptSpread = m_showAllowableSpread ? m_txtAllowableSpread->text() : QString();
}

void CloseOrderStreamingViewCtrl::buildParamsForService()
{
    // Goes first because buildFirstDto obtains the leg through emptiedFirstLeg; order type and
    // price are added on top of its result.
    buildFirstDto();
    InputCloseOrderDto *first = firstLeg();
    if (!first)
        return;
    first->orderType = QStringLiteral("2");
    const auto rate = delegate() ? delegate()->pDto() : nullptr;
    // Takes the delegate's rate at the moment of building, for the side chosen in loadDataToUI.
    // Without a rate the price is empty text.
    first->price = rate ? textOrEmpty(m_isBid ? rate->bidRate : rate->askRate) : QString();
    if (InputCloseOrderDto *second = secondLeg())
        for (OptionalText *field :
             {&second->orderSubId, &second->orderQty, &second->orderType, &second->adjPrice, &second->triggerPrice})
            *field = QString();
}

void CloseOrderStreamingViewCtrl::prepareDateBeforeSwitching()
{
    buildFirstDto();
    // The leg keeps the lots for the next load, but loadDataToUI does not read slip or spread from
    // it, so these two are kept in the page itself.
    m_currentAllowSlip = m_allowedSlipValueStr;
    m_currentAllowableSpread = m_txtAllowableSpread->text();
}

QWidget *CloseOrderStreamingViewCtrl::getFirstFocusCtrl()
{
    return m_lotCtrl ? m_lotCtrl->txtLotNumber() : nullptr;
}

QWidget *CloseOrderStreamingViewCtrl::setFocusControl(QWidget *, QWidget *nextView)
{
    // Links lot field, slip, spread if shown, then nextView, and returns the last field of the
    // page so the caller can go on from it. The window argument is not used.
    if (!m_lotCtrl)
        return nullptr;
    settlementui::linkKeyView(m_lotCtrl->txtLotNumber(), m_txtAllowedSlip);
    QWidget *last = m_txtAllowedSlip;
    if (m_showAllowableSpread) {
        settlementui::linkKeyView(last, m_txtAllowableSpread);
        last = m_txtAllowableSpread;
    }
    settlementui::linkKeyView(last, nextView);
    return last;
}
