/*
 * Builds a dialog of check boxes and one left/right choice from a table, and copies their state
 * back into a shared settings record when the confirm button is clicked. The row index ties a
 * table row, its check box and a member of the record together, so the building, tooltip and
 * saving loops all walk the same table. Until that click the edits live in the widgets alone. One
 * box depends on another, and that rule is applied once at load and again on each click of either
 * box. A notification observer refreshes the tooltips for as long as the object lives.
 */
#include "chart/design/ChartDisplaySettingDlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "chart/alerts/ChartDataWindows.h"
#include "chartmodel/records/ChartSettingDisplayDlg.h"
#include "appearance/ColorDataBases.h"
#include "core/LocalizedText.h"
#include "platform/NotificationCenter.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/DialogThemeColors.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/RadioMatrix.h"

namespace {

// Ties a check box to its texts and to the bool it edits. The bool is held as a pointer to member,
// so one loop can read or write any switch without naming it.
struct SwitchRow
{
    const char *objectName;
    const char *titleKey;
    const char *tooltipKey;
    bool ChartSettingDisplayDlg::*field;
};

using D = ChartSettingDisplayDlg;
// The order must match the Switch enum: the loops fill m_boxes by row number, while the named
// accessors read it by enum value. DisplayPriceAtTurningPoint is 5, for instance, and row 5 is
// cbDisplayPriceAtTurningPoint. A swapped pair would still compile, and the turning-point rule
// would then act on the wrong boxes.
const SwitchRow kRows[ChartDisplaySettingDlg::kSwitchCount] = {
    {"cbDisplayComment", "CDS_displayComment", "CDS_cbDisplayCommentTooltip", &D::displayComment},
    {"cbDisplayAlert", "CDS_displayAlert", "CDS_cbDisplayAlertTooltip", &D::displayAlert},
    {"cbDisplayPosition", "CDS_displayPosition", "CDS_cbDisplayPositionTooltip", &D::displayPosition},
    {"cbDisplayOpenOrder", "CDS_displayOpenOrder", "CDS_cbDisplayOpenOrderTooltip", &D::displayOpenOrder},
    {"cbDisplayCloseOrder", "CDS_displayCloseORder", "CDS_cbDisplayCloseOrderTooltip", &D::displayCloseOrder},
    {"cbDisplayPriceAtTurningPoint", "CDS_displayPrice", "CDS_cbDisplayPriceAtTurningPointTooltip",
     &D::displayPriceAtTurningPoint},
    {"cbDisplayTurningPointAlert", "CDS_displayTurningPointAlert", "CDS_cbDisplayTurningPointAlertTooltip",
     &D::displayTurningPointAlert},
    {"cbDisplayCurrentRate", "CDS_displayCurrentRate", "CDS_cbDisplayCurrentRateTooltip", &D::displayCurrentRate},
    {"cbDisplayAverageContractPrice", "CDS_AVERAGE_PRICE_DISPLAY", "CDS_AVERAGE_PRICE_DISPLAY_TOOLTIP",
     &D::displayAverageContractPrice},
};

} // namespace

ChartDisplaySettingDlg::ChartDisplaySettingDlg(std::shared_ptr<ChartSettingDisplayDlg> settings, QWidget *parent)
    : QDialog(parent),
      m_settings(std::move(settings))
{
    setObjectName(QStringLiteral("ChartDisplaySettingDlg"));
    windowDidLoad();
}

ChartDisplaySettingDlg::~ChartDisplaySettingDlg()
{
    // The observer's handler captures this, so it has to be gone before the dialog is; a later
    // notification would otherwise call into a destroyed object.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void ChartDisplaySettingDlg::windowDidLoad()
{
    setWindowTitle(localizedString(QStringLiteral("CDS_title")));
    m_box = new QGroupBox(this);
    m_box->setObjectName(QStringLiteral("boxSettingDisplay"));
    auto *column = new QVBoxLayout(m_box);
    // Collects the widgets whose text colour is set by hand after the theme has been applied.
    QList<QWidget *> themed;
    for (int i = 0; i < kSwitchCount; ++i) {
        auto *box = new QCheckBox(localizedString(QLatin1String(kRows[i].titleKey)), m_box);
        box->setObjectName(QLatin1String(kRows[i].objectName));
        // A record may be missing (an older chart): every box off.
        box->setChecked(m_settings && m_settings.get()->*kRows[i].field);
        setIndicatorColours(box);
        column->addWidget(box);
        m_boxes[size_t(i)] = box;
        themed.append(box);
    }

    m_positionLabel = new QLabel(localizedString(QStringLiteral("CDS_AVERAGE_PRICE_DISPLAY_POSITION")), m_box);
    m_positionLabel->setObjectName(QStringLiteral("lblAveragePriceDisplayPosition"));
    themed.append(m_positionLabel);
    // The cells' tags equal their columns, 0 and 1, and the tag is the number stored in the
    // record, so changing a tag changes what is saved.
    m_position = new RadioMatrix(1, 2, m_box);
    m_position->setObjectName(QStringLiteral("cbAveragePriceDisplayPosition"));
    m_position->setCell(0, 0, 0, localizedString(QStringLiteral("CDS_AVERAGE_PRICE_DISPLAY_POSITION_LEFT")));
    m_position->setCell(0, 1, 1, localizedString(QStringLiteral("CDS_AVERAGE_PRICE_DISPLAY_POSITION_RIGHT")));
    for (int c = 0; c < 2; ++c)
        setIndicatorColours(m_position->cellAtRow(0, c));
    // The first cell stays selected for a value the matrix has no cell of.
    m_position->selectCellWithTag(m_settings ? m_settings->averagePriceDisplayPosition : 0);
    // The left margin indents the side choice under the average-price switch, the last row of the
    // table.
    auto *position = new QHBoxLayout;
    position->setContentsMargins(20, 0, 0, 0);
    position->addWidget(m_positionLabel);
    position->addWidget(m_position);
    position->addStretch(1);
    column->addLayout(position);

    m_btnDecide = new QPushButton(localizedString(QStringLiteral("CDS_btnDecide")), this);
    m_btnDecide->setObjectName(QStringLiteral("btnDecide"));
    // Enter presses this button. Cancel gives up auto-default below, so it does not become the
    // default button when it takes the focus.
    m_btnDecide->setDefault(true);
    m_btnCancel = new QPushButton(localizedString(QStringLiteral("CDS_btnCanel")), this);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnCancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnCancel);
    buttons->addWidget(m_btnDecide);
    auto *top = new QVBoxLayout(this);
    top->addWidget(m_box);
    top->addLayout(buttons);

    // The theme goes over the dialog once its widgets exist, and the text colours follow it so
    // that they have the last word.
    ChartDataWindows::applyTheme(this, {});
    ChartDataWindows::applyDisabledButtonText(this);
    // The colour from ColorDataBases wins when it has one; the dialog theme's colour is the
    // fallback.
    const QColor text = ColorDataBases::colorString().value_or(DialogThemeColors::colorString());
    for (QWidget *widget : std::as_const(themed))
        setTextColour(widget, text);
    m_position->setTextColor(text);

    // The slots hang on clicked, which Qt emits for the user's clicks and not for setChecked, so
    // the turning-point rule can change a box without calling itself again.
    connect(m_btnDecide, &QPushButton::clicked, this, &ChartDisplaySettingDlg::btnDecideClicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &ChartDisplaySettingDlg::btnCancelClicked);
    connect(cbDisplayPriceAtTurningPoint(), &QCheckBox::clicked, this,
            &ChartDisplaySettingDlg::cbDisplayPriceAtTurningPoingClicked);
    connect(cbDisplayTurningPointAlert(), &QCheckBox::clicked, this,
            &ChartDisplaySettingDlg::cbDisplayTurningPointAlertClicked);

    platform::NotificationCenter::defaultCenter().addObserver(
        this, TooltipSetting::kChangeTooltipNotification, [this](const platform::Notification &) { changeToolTip(); });
    // The observer reports later changes only, so the present state is applied here by hand.
    changeToolTip();
    // Brings a loaded record in line with the rule: with displayTurningPointAlert true and
    // displayPriceAtTurningPoint false the alert's box opens cleared and disabled, and Decide then
    // stores false.
    updateTurningPointAlertCheckbox();
    ApplicationFont::applyAppFont(this);
}

void ChartDisplaySettingDlg::updateTurningPointAlertCheckbox()
{
    // The rule works one way. Clearing the prices' box also clears the alert's, and ticking it
    // again only enables the alert's box; its earlier tick is not brought back.
    const bool prices = cbDisplayPriceAtTurningPoint()->isChecked();
    if (!prices)
        cbDisplayTurningPointAlert()->setChecked(false);
    cbDisplayTurningPointAlert()->setEnabled(prices);
}

void ChartDisplaySettingDlg::cbDisplayPriceAtTurningPoingClicked()
{
    updateTurningPointAlertCheckbox();
}

void ChartDisplaySettingDlg::cbDisplayTurningPointAlertClicked()
{
    updateTurningPointAlertCheckbox();
}

void ChartDisplaySettingDlg::changeToolTip()
{
    const bool on = TooltipSetting::isShowTooltip();
    for (int i = 0; i < kSwitchCount; ++i)
        m_boxes[size_t(i)]->setToolTip(on ? localizedString(QLatin1String(kRows[i].tooltipKey)) : QString());
}

void ChartDisplaySettingDlg::btnDecideClicked()
{
    // Without a record nothing is written, yet the delegate is still told and the dialog still
    // closes as accepted.
    if (m_settings) {
        for (int i = 0; i < kSwitchCount; ++i)
            m_settings.get()->*kRows[i].field = m_boxes[size_t(i)]->isChecked();
        // Stores 0 for the left cell and 1 for any other tag, so the record gets one of these two
        // values.
        m_settings->averagePriceDisplayPosition = m_position->selectedTag() == 0 ? 0 : 1;
    }
    // The record is already up to date here, so the delegate can read the new values from it
    // during the call.
    if (m_delegate)
        m_delegate->actDecideChartDisplaySettingDlg();
    accept();
}

void ChartDisplaySettingDlg::btnCancelClicked()
{
    // Reached from the Cancel button. Escape goes straight to QDialog::reject, without this call
    // to the delegate.
    if (m_delegate)
        m_delegate->actCancelChartDisplaySettingDlg();
    reject();
}
