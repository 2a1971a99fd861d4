/*
 * Holds one lot number as text, as an integer and as the stepper's value, and brings the three
 * together after typing, arrow keys, wheel turns and stepper clicks. Steps change the integer
 * first and finish in lotStepperChange, which writes the other two; typing goes from the field to
 * the integer. Both ways end in tellHost. setupViewWithSellBuyType supplies the upper limit that
 * typing and stepping obey, so it has to run before the user edits. The profit or loss line is
 * worked out from the stored position record and the current lot text.
 */
#include "settlement/views/CloseLotViewCtrl.h"

#include <QLabel>
#include <QWheelEvent>

#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "platform/Format.h"
#include "push/cache/PriceConversions.h"
#include "settlement/views/CloseOrderViewDelegate.h"
#include "settlement/common/SettlementUi.h"
#include "ui/design/DesignSettingData.h"
#include "ui/formatters/ValidateWithCustomeFormat.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ImageSellBuyManager.h"
#include "ui/widgets/ArrowStepper.h"

namespace {
constexpr int kWidth = settlementui::kPageWidth;
constexpr int kHeight = 58;
} // namespace

CloseLotViewCtrl::CloseLotViewCtrl(QWidget *parent)
    : ViewController(QStringLiteral("CloseLotViewCtrl"), parent)
{
    // Made here and owned by this object; its pattern is given at set-up, when it is also attached
    // to the field.
    m_lotNumberValidation = new ValidateWithCustomeFormat(this);
}

CloseLotViewCtrl::~CloseLotViewCtrl() = default;

void CloseLotViewCtrl::loadView()
{
    setFixedSize(kWidth, kHeight);
    m_lblLotNumber = new QLabel(this);
    m_lblLotNumber->setGeometry(10, 6, 120, 22);
    m_txtLotNumber = new TextFieldCatchScrollWheel(this);
    m_txtLotNumber->setObjectName(QStringLiteral("txtLotNumber"));
    m_txtLotNumber->setGeometry(136, 5, 110, 24);
    m_txtLotNumber->setAlignment(Qt::AlignRight);
    m_stpLotNumber = new ArrowStepper(this);
    m_stpLotNumber->setGeometry(248, 5, 16, 24);
    m_stpLotNumber->setMinValue(1);
    m_stpLotNumber->setIncrement(1);
    m_imSellBuyIcon = new QLabel(this);
    m_imSellBuyIcon->setGeometry(276, 6, 40, 22);
    m_vProfitLoss = new QWidget(this);
    m_vProfitLoss->setGeometry(0, 32, kWidth, 22);
    m_lblExpectedProfitLossTitle = new QLabel(m_vProfitLoss);
    m_lblExpectedProfitLossTitle->setGeometry(10, 0, 120, 22);
    m_lblExpectedProfitLossValue = new QLabel(m_vProfitLoss);
    m_lblExpectedProfitLossValue->setGeometry(136, 0, 180, 22);
    m_lblExpectedProfitLossValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_horizontalLine = settlementui::newDivider(this);
    m_horizontalLine->setGeometry(6, kHeight - 1, kWidth - 12, 1);

    // The stepper has already moved when it reports a click, so its value is taken over rather
    // than stepped again.
    connect(m_stpLotNumber, &ArrowStepper::clicked, this, [this] {
        m_lotNumberValue = qint32(m_stpLotNumber->value());
        lotStepperChange();
    });
    // textEdited fires for input by the user and not for setText(), so writing the field from code
    // does not re-enter textDidChange.
    connect(m_txtLotNumber, &QLineEdit::textEdited, this, [this] { textDidChange(); });
    connect(m_txtLotNumber, &TextFieldCatchScrollWheel::editingBegan, this, [this](const QString &before) {
        // The text from before the edit is kept for editingDidEnd, in case the user leaves the
        // field empty. The flag tells a saved empty text from nothing saved.
        m_tempLot = before;
        m_hasTempLot = true;
    });
    connect(m_txtLotNumber, &TextFieldCatchScrollWheel::editingEnded, this, [this] { editingDidEnd(); });
    m_txtLotNumber->setCommandHandler([this](TextFieldCatchScrollWheel::Command command) {
        if (command == TextFieldCatchScrollWheel::Command::MoveUp) {
            doIncrementStepper();
            return true;
        }
        if (command == TextFieldCatchScrollWheel::Command::MoveDown) {
            doDecrementStepper();
            return true;
        }
        return false;
    });
}

void CloseLotViewCtrl::awakeFromNib()
{
    m_horizontalLine->setFixedHeight(1);
}

void CloseLotViewCtrl::setLotNumberStr(const QString &text)
{
    m_lotNumberStr = text;
    // The text is stored even before the view exists. An equal text is not written again, because
    // setText() would move the cursor and drop the selection.
    if (isViewLoaded() && m_txtLotNumber->text() != text)
        m_txtLotNumber->setText(text);
}

void CloseLotViewCtrl::setLotNumberValue(qint32 value)
{
    m_lotNumberValue = value;
    if (isViewLoaded())
        m_stpLotNumber->setValue(value);
    // Setting the number from code reports the lot as shown but not as changed; a change is
    // reported by tellHost.
    if (m_delegate)
        m_delegate->onLotShown(m_lotNumberValue);
}

void CloseLotViewCtrl::setupViewWithSellBuyType(qint64 sellBuyType, const OptionalText &lotNumber,
                                                const OptionalText &remainLot)
{
    view();
    m_txtLotNumber->setTextFieldDelegate(this);
    m_lblLotNumber->setText(localizedString(QStringLiteral("PCO_Header_ClosedLot")));
    m_lblExpectedProfitLossTitle->setText(localizedString(QStringLiteral("CLO_Label_Profit_Loss")));
    settlementui::paintText(m_lblLotNumber, ColorDataBases::colorString());
    settlementui::paintText(m_lblExpectedProfitLossTitle, ColorDataBases::colorString());
    // The pattern admits digits or an empty text: up to nine digits, or ten when the first is 0.
    // The largest number is thus 999999999, which fits qint32.
    m_lotNumberValidation->setNumberFormat(QStringLiteral("(^0[0-9]{0,9}|[0-9]{0,9})"));
    m_txtLotNumber->setValidator(m_lotNumberValidation);

    const qint64 lot = leadingInt64(lotNumber);
    const qint64 remain = leadingInt64(remainLot);
    // With 3 lots asked and 10 remaining, "3" is shown; with 10 asked and 4 remaining, "4". Equal
    // numbers take the remaining lots' text.
    const QString shown = lot < remain ? textOrEmpty(lotNumber) : textOrEmpty(remainLot);
    setLotNumberStr(shown);
    // The remaining lots limit both ways of input: m_standardLot caps typing, and the stepper's
    // maximum caps steps.
    m_standardLot = remain;
    m_stpLotNumber->setMaxValue(double(remain));
    setLotNumberValue(leadingInt(shown));
    // Image types and side codes are numbered differently. Position side 1 gives image 2 and
    // closing side 2; any other side gives image 3 and closing side 1.
    m_imSellBuyIcon->setPixmap(ImageSellBuyManager::sharedInstance().pixmapWithType(sellBuyType == 1 ? 2 : 3));
    m_closeSellBuy = sellBuyType == 1 ? 2 : 1;
}

void CloseLotViewCtrl::setupExpectedProfitLoss(double dealPrice, const QString &currencyPairText)
{
    m_currentDealPrice = dealPrice;
    m_cpText = currencyPairText;
    setHiddenExprectdProfitLoss(false);
}

void CloseLotViewCtrl::updateExpectedProfitLossWithPositionSearchDtos(const std::optional<PositionSearchDtos> &dtos)
{
    m_currentDtos = dtos;
    refreshExpectedProfitLoss();
}

void CloseLotViewCtrl::refreshExpectedProfitLoss()
{
    // Without the label nothing can be drawn; the record stored by the caller stays for a later
    // refresh.
    if (!isViewLoaded())
        return;
    const double lots = settlementui::textValue(m_lotNumberStr);
    // With no position record the amount is 0 and takes the zero colour below.
    const qint64 value = m_currentDtos ? proportionalProfitLoss(*m_currentDtos, lots) : 0;
    m_lblExpectedProfitLossValue->setText(platform::format(QStringLiteral("%.0f"), double(value)));
    const auto design = DesignSettingData::getDesignSettingData();
    // Without design data the new amount still stands, in the colour it had before.
    if (!design)
        return;
    const OptionalColor colour = value > 0 ? design->list_plusValueTextColor()
        : value == 0                       ? design->list_zeroValueTextColor()
                                           : design->list_minusValueTextColor();
    settlementui::paintText(m_lblExpectedProfitLossValue, colour);
}

void CloseLotViewCtrl::setHiddenExprectdProfitLoss(bool hidden)
{
    // Loads the view first, so a host may set the visibility before the block has been shown.
    view();
    m_vProfitLoss->setHidden(hidden);
}

void CloseLotViewCtrl::setHiddenLine(bool hidden)
{
    view();
    m_horizontalLine->setHidden(hidden);
}

void CloseLotViewCtrl::tellHost()
{
    if (!m_delegate)
        return;
    // The order is fixed: the host is shown the lot first and then told that it changed.
    m_delegate->onLotShown(m_lotNumberValue);
    m_delegate->onLotValueChange(m_lotNumberValue);
}

void CloseLotViewCtrl::lotStepperChange()
{
    // m_lotNumberValue must already hold the new lot. The text comes before the refresh because
    // the profit or loss is calculated from m_lotNumberStr.
    setLotNumberStr(platform::format(QStringLiteral("%d"), m_lotNumberValue));
    if (isViewLoaded())
        m_stpLotNumber->setValue(m_lotNumberValue);
    refreshExpectedProfitLoss();
    tellHost();
}

void CloseLotViewCtrl::doIncrementStepper()
{
    view();
    // The sum is made in a wider type than qint32, so it cannot wrap before the comparison. With a
    // maximum of 10, a step from 9 gives 10, while a step from 10 gives 11 and is dropped without
    // telling the host.
    const qint64 next = qint64(double(m_lotNumberValue) + m_stpLotNumber->increment());
    if (double(next) > m_stpLotNumber->maxValue())
        return;
    m_lotNumberValue = qint32(next);
    lotStepperChange();
}

void CloseLotViewCtrl::doDecrementStepper()
{
    view();
    const qint64 next = qint64(double(m_lotNumberValue) - m_stpLotNumber->increment());
    // The minimum is 1, so a step down from 1 would give 0 and is dropped; 2 still goes to 1.
    if (double(next) < m_stpLotNumber->minValue())
        return;
    m_lotNumberValue = qint32(next);
    lotStepperChange();
}

bool CloseLotViewCtrl::onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender)
{
    if (sender != m_txtLotNumber)
        return false;
    const double delta = TextFieldCatchScrollWheel::verticalDelta(event);
    if (delta < 0)
        doIncrementStepper();
    else if (delta > 0)
        doDecrementStepper();
    // The wheel event counts as handled for the lot field even if a limit stopped the step or the
    // vertical delta was 0.
    return true;
}

void CloseLotViewCtrl::textDidChange()
{
    const QString text = m_txtLotNumber->text();
    // With 10 lots remaining, a typed 25 becomes 10 at once, and the number below is read from the
    // corrected field. A typed "007" stays in the field while the text property becomes "7".
    if (leadingInt64(text) > m_standardLot)
        m_txtLotNumber->setText(platform::format(QStringLiteral("%ld"), m_standardLot));
    // The field keeps what is typed; the text property follows the number.
    m_lotNumberValue = leadingInt(m_txtLotNumber->text());
    m_lotNumberStr = platform::format(QStringLiteral("%d"), m_lotNumberValue);
    m_stpLotNumber->setValue(m_lotNumberValue);
    tellHost();
}

void CloseLotViewCtrl::editingDidEnd()
{
    // A field left empty gets back its text from before the edit. setText() does not emit
    // textEdited, so the number, text and stepper are brought into line by the statements that
    // follow.
    if (m_txtLotNumber->text().isEmpty() && m_hasTempLot)
        m_txtLotNumber->setText(m_tempLot);
    // The saved text serves one edit; the next editingBegan stores a new one.
    m_hasTempLot = false;
    m_lotNumberValue = leadingInt(m_txtLotNumber->text());
    m_lotNumberStr = m_txtLotNumber->text();
    m_stpLotNumber->setValue(m_lotNumberValue);
    tellHost();
}
