/*
 * Lays out the swatches, sample labels and three buttons, and passes each button's click to the
 * delegate. It decides nothing about colours itself: the owner reaches the swatches and labels
 * through the accessors, sets their colours and chooses which swatches are visible.
 */
#include "ui/dialogs/ColorPanelCtrl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/LocalizedText.h"
#include "ui/widgets/CustomColorWell.h"

namespace {

// The swatches only show colours: they open no picker of their own.
CustomColorWell *makeSwatch(QWidget *parent, const char *name)
{
    auto *well = new CustomColorWell(parent);
    well->setObjectName(QLatin1String(name));
    // Disabled, so that clicks do not reach the swatch.
    well->setEnabled(false);
    well->setBorderColor(QColor(Qt::darkGray));
    well->setFixedSize(120, 40);
    return well;
}

} // namespace

ColorPanelCtrl::ColorPanelCtrl(QWidget *parent) : QWidget(parent)
{
    m_boxContainer = new QGroupBox(localizedString(QStringLiteral("ColorPanel_boxTitle")), this);
    m_currentColor = makeSwatch(m_boxContainer, "currentColor");
    m_selectedColor = makeSwatch(m_boxContainer, "selectedColor");
    m_commonColor = makeSwatch(m_boxContainer, "commonColor");
    // Twice the height of the other swatches: with no spacing in their column, 40 + 40 equals 80,
    // so changing between the pair and the single swatch keeps the column's height.
    m_commonColor->setFixedSize(120, 80);
    m_lbCurrentColor = new QLabel(localizedString(QStringLiteral("ColorPanel_lbAbove")), m_boxContainer);
    m_lbBetween = new QLabel(localizedString(QStringLiteral("ColorPanel_lbBetween")), m_boxContainer);
    // A label does not paint its own background by default; without this the Window colour that
    // the owner puts in its palette would not show.
    m_lbBetween->setAutoFillBackground(true);
    m_lbBetween->setAlignment(Qt::AlignCenter);
    m_lbSelectedColor = new QLabel(localizedString(QStringLiteral("ColorPanel_lbBottom")), m_boxContainer);

    auto *swatches = new QVBoxLayout;
    swatches->setSpacing(0);
    swatches->addWidget(m_currentColor);
    swatches->addWidget(m_selectedColor);
    swatches->addWidget(m_commonColor);
    auto *labels = new QVBoxLayout;
    labels->addWidget(m_lbCurrentColor);
    labels->addWidget(m_lbBetween);
    labels->addWidget(m_lbSelectedColor);
    auto *boxLayout = new QHBoxLayout(m_boxContainer);
    boxLayout->addLayout(swatches);
    // The stretch gives spare width to the labels, as the swatches have a fixed size.
    boxLayout->addLayout(labels, 1);

    m_btnOk = new QPushButton(localizedString(QStringLiteral("ColorPanel_ok")), this);
    m_btnCancel = new QPushButton(localizedString(QStringLiteral("ColorPanel_cancel")), this);
    m_btnReset = new QPushButton(localizedString(QStringLiteral("ColorPanel_reset")), this);
    m_btnOk->setObjectName(QStringLiteral("btnOk"));
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnReset->setObjectName(QStringLiteral("btnReset"));
    // Push buttons inside a dialog are auto-default unless told otherwise, and Enter typed in one
    // of the chooser's fields could then press one of these and close the picker or reset the
    // colour.
    m_btnOk->setAutoDefault(false);
    m_btnCancel->setAutoDefault(false);
    m_btnReset->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_btnReset);
    // The stretch keeps Reset at one end, apart from Cancel and OK.
    buttons->addStretch(1);
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnOk);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 8);
    layout->addWidget(m_boxContainer);
    layout->addLayout(buttons);

    connect(m_btnOk, &QPushButton::clicked, this, &ColorPanelCtrl::actBtnOkClicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &ColorPanelCtrl::actBtnCancelClicked);
    connect(m_btnReset, &QPushButton::clicked, this, &ColorPanelCtrl::actBtnResetClicked);
}

void ColorPanelCtrl::actBtnOkClicked()
{
    // The delegate is looked up at the time of the click, so it may be set after construction;
    // with none set, the click does nothing. The panel does not own it.
    if (m_delegate)
        m_delegate->actionOkClicked();
}

void ColorPanelCtrl::actBtnCancelClicked()
{
    if (m_delegate)
        m_delegate->actionCancelClicked();
}

void ColorPanelCtrl::actBtnResetClicked()
{
    if (m_delegate)
        m_delegate->actionResetClicked();
}
