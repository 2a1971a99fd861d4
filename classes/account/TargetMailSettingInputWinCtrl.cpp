#include "account/TargetMailSettingInputWinCtrl.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "WebService/WebService.h"
#include "WebService/dto/MailSettingDto.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "account/AccountServiceCall.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "platform/Format.h"
#include "push/cache/DataProvider.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/formatters/ValidateWithCustomeFormat.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/WindowHelpers.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/ArrowStepper.h"

namespace {

using accountservice::Outcome;

const QString kPlaceholder = QStringLiteral("----");

QRadioButton *radio(QWidget *parent, const char *name, const char *key)
{
    auto *button = new QRadioButton(AccountWindowParts::text(key), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

struct TargetMailSettingInputWinCtrl::Reply
{
    std::optional<SpecifiedRateSettingDtos> dto;
    NSCustomResult result;
};

TargetMailSettingInputWinCtrl::TargetMailSettingInputWinCtrl(const QDate &today, QWidget *parent)
    : AccountDialog(QStringLiteral("TargetMailSettingInputWinCtrl"), parent),
      m_today(today)
{
    AccountWindowParts &p = parts();
    m_popUpCurrency = new QComboBox(this);
    m_popUpCurrency->setObjectName(QStringLiteral("popUp_Currency"));
    m_popUpMailAddress = new QComboBox(this);
    m_popUpMailAddress->setObjectName(QStringLiteral("popUp_MailAddress"));
    m_popUpMailAddress->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_radioLimit = radio(this, "radio_LimitOrderPrice", "TMI_Codition1_Limit_Order_Price");
    m_radioHigh = radio(this, "radio_HighPreviousPrice", "TMI_Codition1_High_Price_Of_Previous_Day");
    m_radioLow = radio(this, "radio_LowPreviousPrice", "TMI_Codition1_Low_Price_Of_Previous_Day");
    m_radioAbove = radio(this, "radio_IfAsAbove", "TMI_Codition2_If_As_Above");
    m_radioBelow = radio(this, "radio_IfAsBelow", "TMI_Codition2_If_As_Below");
    m_kinds = new QButtonGroup(this);
    m_directions = new QButtonGroup(this);
    for (QRadioButton *b : {m_radioLimit, m_radioHigh, m_radioLow})
        m_kinds->addButton(b);
    for (QRadioButton *b : {m_radioAbove, m_radioBelow})
        m_directions->addButton(b);
    m_price = new QLineEdit(this);
    m_price->setObjectName(QStringLiteral("textField_LimitOrderPrice"));
    m_price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_price->setMinimumWidth(120);
    m_price->installEventFilter(this);
    m_validateTraiMargin = new ValidateWithCustomeFormat(m_price);
    m_validateTraiMargin->attachTo(m_price);
    m_stepper = new ArrowStepper(this);
    m_stepper->setObjectName(QStringLiteral("stepper_LimitOrderPrice"));
    m_stepper->setMinValue(0);
    m_datePicker = new PopupDatePicker(this);
    m_datePicker->setObjectName(QStringLiteral("datePicker"));
    m_datePicker->setDelegate(this);
    m_btnDecide = p.newButton("btn_Decide", "TMI_Button_Decide_Title");
    m_btnCancel = p.newButton("btn_Cancel", "TMI_Button_Cancel_Title");
    p.addTooltip(m_btnDecide, "TMI_Button_Decide_Title_ToolTip");
    p.addTooltip(m_btnCancel, "TMI_Button_Cancel_Title_ToolTip");

    auto *grid = new QGridLayout;
    grid->addWidget(p.newLabel("lbl_Currency", text("TMI_Currency_Title")), 0, 0);
    grid->addWidget(m_popUpCurrency, 0, 1, 1, 3);
    grid->addWidget(p.newLabel("lbl_MailAddress", text("TMI_Mail_Address_Title")), 1, 0);
    grid->addWidget(m_popUpMailAddress, 1, 1, 1, 3);
    grid->addWidget(p.newLabel("lbl_Condition1_Bid", text("TMI_Codition1_Title")), 2, 0);
    grid->addWidget(m_radioLimit, 2, 1);
    auto *price = new QHBoxLayout;
    price->setSpacing(1);
    price->addWidget(m_price, 1);
    price->addWidget(m_stepper);
    grid->addLayout(price, 2, 2, 1, 2);
    grid->addWidget(m_radioHigh, 3, 1, 1, 3);
    grid->addWidget(m_radioLow, 4, 1, 1, 3);
    grid->addWidget(p.newLabel("lbl_Condition2", text("TMI_Codition2_Title")), 5, 0);
    grid->addWidget(m_radioAbove, 5, 1);
    grid->addWidget(m_radioBelow, 5, 2, 1, 2);
    grid->addWidget(p.newLabel("lbl_Expiration", text("TMI_Codition_Expiration_Title")), 6, 0);
    grid->addWidget(m_datePicker, 6, 1, 1, 2);
    grid->setColumnStretch(3, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(AccountWindowParts::buttonRow({m_btnDecide, m_btnCancel}));

    connect(m_popUpCurrency, &QComboBox::activated, this, [this] { popUp_Currency_doActionChange(); });
    connect(m_popUpMailAddress, &QComboBox::activated, this, [this] { isButtonDecideEnable(); });
    for (QRadioButton *b : {m_radioLimit, m_radioHigh, m_radioLow, m_radioAbove, m_radioBelow})
        connect(b, &QRadioButton::clicked, this, [this, b] { radio_doCheck(b); });
    connect(m_stepper, &ArrowStepper::clicked, this, [this] { stepper_doClick(); });
    connect(m_price, &QLineEdit::textEdited, this, [this](const QString &typed) {
        m_bidRateString = typed;
        m_bidRateDouble = leadingDouble(typed);
        m_stepper->setValue(m_bidRateDouble);
        isButtonDecideEnable();
    });
    connect(m_price, &QLineEdit::editingFinished, this, [this] {
        if (!m_price->text().isEmpty())
            stepper_doClick();
    });
    connect(m_btnDecide, &QPushButton::clicked, this, [this] { btn_doDecideClick(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { btn_doCancelClick(); });
}

void TargetMailSettingInputWinCtrl::windowDidLoad()
{
    setWindowTitle(text("TMI_Screen_Title"));
    m_btnDecide->setEnabled(false);
    m_popUpCurrency->addItem(kPlaceholder);
    if (const DataProvider *cache = dataProvider())
        for (const auto &pair : cache->getSoftArrMarketConditionServerForUpdatingUI())
            if (pair && pair->symbolText && !pair->symbolText->isEmpty())
                m_popUpCurrency->addItem(*pair->symbolText);
    m_popUpMailAddress->addItems(m_arrayMailAddress);
    const QDateTime start(m_today, QTime(0, 0));
    m_datePicker->setToday(start);
    m_datePicker->setMinimumDate(start);
    m_datePicker->setMaximumDate(start.addDays(29));
    // The captions in the theme's text colour, the indicators in its field
    // colours: the text colour alone left a light dot on a light face.
    for (QRadioButton *b : {m_radioLimit, m_radioHigh, m_radioLow, m_radioAbove, m_radioBelow}) {
        setTextColour(b, ColorDataBases::colorString());
        setIndicatorColours(b);
    }
    m_price->setEnabled(false);
    m_stepper->setEnabled(false);
    setDiginumberForTextFiledAndStepper(2, QStringLiteral("0"));
}

QString TargetMailSettingInputWinCtrl::pricePattern(int d)
{
    return QStringLiteral(R"([0-9]{0,%1}(|(\.{1}[0-9]{0,%2})))").arg(10 - d).arg(d);
}

void TargetMailSettingInputWinCtrl::setDiginumberForTextFiledAndStepper(int decimals, const QString &bidRateString)
{
    m_decimals = decimals;
    m_validateTraiMargin->setNumberFormat(pricePattern(decimals));
    m_intDigit = 10 - decimals;
    m_incrementValue = 1.0 / std::pow(10.0, decimals);
    setBidRateDouble(leadingDouble(bidRateString));
    if (m_stringCurrPairSelected != m_popUpCurrency->currentText()) {
        m_price->clear();
        m_popUpCurrency->setFocus();
    }
    const bool own = m_radioLimit->isChecked();
    m_price->setEnabled(own);
    m_stepper->setEnabled(own);
}

void TargetMailSettingInputWinCtrl::setBidRateDouble(double value)
{
    setBidRateString(formatFixed(m_decimals, value));
}

void TargetMailSettingInputWinCtrl::setBidRateString(const QString &value)
{
    m_bidRateString = value;
    m_bidRateDouble = leadingDouble(value);
    m_stepper->setIncrement(m_incrementValue);
    m_stepper->setMaxValue(std::pow(10.0, m_intDigit) - m_incrementValue);
    m_stepper->setValue(m_bidRateDouble);
}

QString TargetMailSettingInputWinCtrl::findBidFromCurrencyPair(const QString &pairText) const
{
    if (const DataProvider *cache = dataProvider())
        for (const auto &rate : cache->getSoftArrRateListForUpdatingUI())
            if (rate && textOrEmpty(rate->currpairText) == pairText)
                return textOrEmpty(rate->bidRate);
    return QString();
}

void TargetMailSettingInputWinCtrl::popUp_Currency_doActionChange()
{
    m_popUpCurrency->setFocus();
    const QString pair = m_popUpCurrency->currentText();
    WebService *service = accountservice::sessionService();
    if (pair != kPlaceholder && service) {
        const QString code = service->searchSymbolCodeFromText(pair).value_or(QString());
        setDiginumberForTextFiledAndStepper(service->searchMarketConditionPipFromCode(code),
                                            findBidFromCurrencyPair(pair));
        m_stringCurrPairSelected = pair;
    }
    isButtonDecideEnable();
}

void TargetMailSettingInputWinCtrl::radio_doCheck(QRadioButton *button)
{
    if (button == m_radioLimit || button == m_radioHigh || button == m_radioLow) {
        const bool own = button == m_radioLimit;
        m_price->setEnabled(own);
        m_stepper->setEnabled(own);
    }
    button->setFocus();
    isButtonDecideEnable();
}

void TargetMailSettingInputWinCtrl::stepper_doClick()
{
    setBidRateDouble(m_stepper->value());
    m_price->setText(m_bidRateString);
    m_price->setFocus();
    isButtonDecideEnable();
}

void TargetMailSettingInputWinCtrl::step(int direction)
{
    const double next = m_bidRateDouble + direction * m_incrementValue;
    if (next < m_stepper->minValue() - m_incrementValue / 2 || next > m_stepper->maxValue() + m_incrementValue / 2)
        return;
    setBidRateDouble(next);
    stepper_doClick();
}

bool TargetMailSettingInputWinCtrl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_price && m_price->isEnabled()) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                step(key == Qt::Key_Up ? 1 : -1);
                return true;
            }
        } else if (event->type() == QEvent::Wheel && m_price->hasFocus()) {
            step(static_cast<QWheelEvent *>(event)->angleDelta().y() < 0 ? -1 : 1);
            return true;
        }
    }
    return AccountDialog::eventFilter(watched, event);
}

void TargetMailSettingInputWinCtrl::clickPopupDatePicker(const std::optional<QDateTime> &, int)
{
    isButtonDecideEnable();
}

int TargetMailSettingInputWinCtrl::triggerCondition(int kind, bool above)
{
    return 1 + 2 * std::clamp(kind, 0, 2) + (above ? 0 : 1);
}

void TargetMailSettingInputWinCtrl::isButtonDecideEnable()
{
    if (m_deciding)
        return;
    bool enable = m_popUpCurrency->currentText() != kPlaceholder && m_popUpCurrency->currentIndex() >= 0
        && m_directions->checkedButton() && m_kinds->checkedButton() && m_popUpMailAddress->currentIndex() >= 0;
    if (enable && m_radioLimit->isChecked())
        enable = !m_price->text().isEmpty() && leadingDouble(m_price->text()) != 0;
    m_btnDecide->setEnabled(enable && m_datePicker->dateValue().has_value());
}

void TargetMailSettingInputWinCtrl::btn_doDecideClick()
{
    if (m_deciding || !m_btnDecide->isEnabled())
        return;
    WebService *service = accountservice::sessionService();
    const QString symbolCode =
        service ? service->searchSymbolCodeFromText(m_popUpCurrency->currentText()).value_or(QString()) : QString();
    const int kind = m_radioLimit->isChecked() ? 0 : m_radioHigh->isChecked() ? 1 : 2;
    const QString condition = QString::number(triggerCondition(kind, m_radioAbove->isChecked()));
    const QString price = kind == 0 ? m_price->text() : QString();
    const QString expiry = m_datePicker->dateValue()->date().toString(QStringLiteral("yyyy.MM.dd"));
    const QString address = m_popUpMailAddress->currentText();
    m_deciding = true;
    lockWindowInput(this);
    m_btnDecide->setEnabled(false);
    m_btnCancel->setEnabled(false);
    accountservice::call<Reply>(
        this, QStringLiteral("TargetMailSettingInputWinCtrl.Register"),
        [=](WebService &client) {
            Reply reply;
            reply.dto = client.confirmAndUpdate(
                address, symbolCode, condition, price, expiry, reply.result,
                methodTag(QStringLiteral("TargetMailSettingInputWinCtrl"), QStringLiteral("startWebService")));
            return reply;
        },
        [this](const Reply &reply) { updateGUI(reply); });
}

void TargetMailSettingInputWinCtrl::updateGUI(const Reply &reply)
{
    // Deciding until the outcome has been handled (its box answered).
    m_customResult = reply.result;
    unlockWindowInput(this);
    const Outcome outcome = accountservice::outcomeOf(reply.result);
    if (outcome == Outcome::Success && reply.dto && !textOrEmpty(reply.dto->settingId).isEmpty()) {
        const qint64 free = 9 - leadingInt64(m_dataListCount);
        const QString message =
            free > 0 ? localizedString(QStringLiteral("TMI_Alert_Text")).arg(free) : text("TMI_Alert_Text_Full");
        m_isCloseByOK = true;
        AlertDlgCtrl alert(text("TMI_Alert_Tille"), message);
        alert.setImageIcon(MessageDialogBase::informationIcon());
        centerWindowOnWindow(&alert, this);
        showModalWindowAboveParent(&alert, this);
        m_deciding = false;
        closeWindow();
        return;
    }
    if (outcome != Outcome::Refused) {
        // Not sent again: the list shows whether it was registered (the
        // application ends the session for a centrally handled code).
        m_isCloseByOK = true;
        m_deciding = false;
        closeWindow();
        return;
    }
    AlertDlgCtrl alert(QStringLiteral("%1(%2)").arg(text("TMI_Screen_Title"), text("CM_DLG_WD_Error_Title")),
                       textOrEmpty(reply.result.message));
    centerWindowOnWindow(&alert, this);
    showModalWindowAboveParent(&alert, this);
    m_isCloseByOK = true;
    m_btnCancel->setEnabled(true);
    m_deciding = false;
    isButtonDecideEnable();
}

void TargetMailSettingInputWinCtrl::closeEvent(QCloseEvent *event)
{
    if (m_deciding) {
        event->ignore();
        return;
    }
    AccountDialog::closeEvent(event);
}
