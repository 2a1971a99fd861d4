#include "positions/package/ChangeInPackageWinCtrl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/settings/OrderInitialSettings.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/PackageOrderSetting.h"
#include "ui/formatters/ValidateWithCustomeFormat.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/ArrowStepper.h"

namespace {

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

} // namespace

ChangeInPackageWinCtrl::ChangeInPackageWinCtrl(QWidget *parent)
    : WindowOrderedModal(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("ChangeInPackageWinCtrl"));
    buildUIFirstLoad();
}

void ChangeInPackageWinCtrl::buildUIFirstLoad()
{
    setWindowTitle(text("POS_ChangeInPackageWin_Title"));
    setBackgroundColour(this, ColorDataBases::colorTheme());

    m_lblStraddle = new QLabel(text("POS_ChangeInPackageWin_LblStraddle_Title"), this);
    m_lblSellBuy = new QLabel(text("POS_ChangeInPackageWin_LblSellBuy_Title"), this);
    m_lblLot = new QLabel(text("POS_ChangeInPackageWin_LblLot_Title"), this);
    for (QLabel *l : {m_lblStraddle, m_lblSellBuy, m_lblLot})
        setTextColour(l, ColorDataBases::colorString());

    m_cbStraddle = new QComboBox(this);
    m_cbStraddle->setObjectName(QStringLiteral("cbStraddle"));
    m_cbStraddle->addItems(
        {text("POS_ChangeInPackageWin_Straddle_Cross"), text("POS_ChangeInPackageWin_Straddle_NoCross")});
    m_cbSellBuy = new QComboBox(this);
    m_cbSellBuy->setObjectName(QStringLiteral("cbSellBuy"));
    m_cbSellBuy->addItems({text("POS_ChangeInPackageWin_SellBuy_Sell"), text("POS_ChangeInPackageWin_SellBuy_Buy")});
    // Using a pop-up makes it the focused control.
    connect(m_cbStraddle, qOverload<int>(&QComboBox::activated), this, [this] { m_cbStraddle->setFocus(); });
    connect(m_cbSellBuy, qOverload<int>(&QComboBox::activated), this, [this] { m_cbSellBuy->setFocus(); });

    m_tfLot = new TextFieldCatchScrollWheel(this);
    m_tfLot->setObjectName(QStringLiteral("tfLot"));
    m_tfLot->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *digits = new ValidateWithCustomeFormat(m_tfLot);
    digits->setNumberFormat(QStringLiteral("(^0[0-9]{0,9}|[0-9]{0,9})"));
    digits->attachTo(m_tfLot);
    m_tfLot->setTextFieldDelegate(this);
    m_tfLot->setCommandHandler([this](TextFieldCatchScrollWheel::Command command) {
        // The arrow keys step the lot; the key is then handled as usual.
        if (command == TextFieldCatchScrollWheel::Command::MoveUp)
            incrementLot();
        else if (command == TextFieldCatchScrollWheel::Command::MoveDown)
            decrementLot();
        return false;
    });
    connect(m_tfLot, &QLineEdit::textEdited, this, [this] { controlTextDidChange(); });
    m_spLot = new ArrowStepper(this);
    m_spLot->setObjectName(QStringLiteral("spLot"));
    // No bound of its own: the table checks the lot when the package is sent.
    m_spLot->setMinValue(-999999999);
    m_spLot->setMaxValue(999999999);
    m_spLot->setIncrement(1);
    connect(m_spLot, &ArrowStepper::clicked, this, [this] {
        m_lotNum = qint64(m_spLot->value());
        actLot();
    });

    m_okBtn = new QPushButton(text("POS_ChangeInPackageWin_OkBtn_Title"), this);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_okBtn->setDefault(true);
    m_cancelBtn = new QPushButton(text("POS_ChangeInPackageWin_CancelBtn_Title"), this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    connect(m_okBtn, &QPushButton::clicked, this, &ChangeInPackageWinCtrl::actOkBtn);
    connect(m_cancelBtn, &QPushButton::clicked, this, &ChangeInPackageWinCtrl::actCancelBtn);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->addWidget(m_lblStraddle, 0, 0);
    grid->addWidget(m_cbStraddle, 0, 1, 1, 2);
    grid->addWidget(m_lblSellBuy, 1, 0);
    grid->addWidget(m_cbSellBuy, 1, 1, 1, 2);
    grid->addWidget(m_lblLot, 2, 0);
    grid->addWidget(m_tfLot, 2, 1);
    grid->addWidget(m_spLot, 2, 2);
    grid->setColumnMinimumWidth(1, 120);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancelBtn);
    buttons->addWidget(m_okBtn);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    showLot();
}

void ChangeInPackageWinCtrl::loadWithChangeObj(const ChangeInPackgeObj *change)
{
    if (!change) {
        const auto initial = OrderSettings::getOrderSettings()->orderInitial();
        m_cbStraddle->setCurrentIndex(initial && initial->crossOrder == 1 ? 0 : 1);
        m_cbSellBuy->setCurrentIndex(0);
        m_lotNum = 1;
        showLot();
        return;
    }
    if (change->straddle == 1 || change->straddle == 2)
        m_cbStraddle->setCurrentIndex(change->straddle == 1 ? 0 : 1);
    if (change->side == 2 || change->side == 1)
        m_cbSellBuy->setCurrentIndex(change->side == 2 ? 0 : 1);
    m_lotNum = change->lot;
    showLot();
}

void ChangeInPackageWinCtrl::showLot()
{
    m_tfLot->setText(QString::number(m_lotNum));
    m_spLot->setValue(double(m_lotNum));
}

void ChangeInPackageWinCtrl::controlTextDidChange()
{
    m_lotNum = leadingInt64(m_tfLot->text());
    m_spLot->setValue(double(m_lotNum));
}

void ChangeInPackageWinCtrl::incrementLot()
{
    ++m_lotNum;
    showLot();
}

void ChangeInPackageWinCtrl::decrementLot()
{
    --m_lotNum;
    showLot();
}

void ChangeInPackageWinCtrl::actLot()
{
    showLot();
}

bool ChangeInPackageWinCtrl::onTextFieldScrollWheelWithSender(QWheelEvent *event, TextFieldCatchScrollWheel *sender)
{
    Q_UNUSED(sender)
    const double delta = TextFieldCatchScrollWheel::verticalDelta(event);
    if (delta < 0)
        incrementLot();
    else if (delta > 0)
        decrementLot();
    return true;
}

void ChangeInPackageWinCtrl::actOkBtn()
{
    if (m_delegate)
        m_delegate->changeInPackageWithObject(ChangeInPackgeObj(m_cbStraddle->currentIndex() == 0 ? 1 : 2,
                                                                m_cbSellBuy->currentIndex() == 0 ? 2 : 1, m_lotNum));
    close();
}

void ChangeInPackageWinCtrl::actCancelBtn()
{
    close();
}
