/*
 * Shows one RateSetting record as a radio row with three check boxes and writes the choice back on
 * saving. loadView builds the widgets, awakeFromNib fills them from record(), the click handlers
 * change just the widgets and m_currentRow, and updateSettings copies that state into the record.
 * m_currentRow carries the chosen row between these steps; both the enabling of the boxes and the
 * saved order method follow from it. The two subclasses at the end supply the record, while the
 * rest of the code is shared.
 */
#include "settings/OrderMethodSettingViewCtrl.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/settings/OrderSettings.h"
#include "settings/SettingsPageKit.h"
#include "ui/widgets/RadioMatrix.h"

using namespace settingskit;

namespace {

// Indexed by row, in the order orderMethodOfRow uses; moving an entry without changing that
// mapping would caption one method with another's text.
const char *const kRowTitles[] = {"ORD_STG_rate_method_quick", "ORD_STG_rate_method_normal",
                                  "ORD_STG_rate_method_streaming", "ORD_STG_rate_method_oneClick"};
const char *const kRowTooltips[] = {"ORD_STG_rate_method_quick_tooltip", "ORD_STG_rate_method_normal_tooltip",
                                    "ORD_STG_rate_method_streaming_tooltip", "ORD_STG_rate_method_oneClick_tooltip"};
constexpr int kOneClickRow = 3;

} // namespace

int OrderMethodSettingViewCtrl::orderMethodOfRow(int row)
{
    switch (row) {
    case 1:
        return RateSetting::NewOrderWindow;
    case 2:
        return RateSetting::StreamingWindow;
    case 3:
        return RateSetting::OneClickOrder;
    default:
        return RateSetting::QuickOrderWindow;
    }
}

// Inverse of orderMethodOfRow for the four known methods. An unknown stored value shows as row 0,
// so a later updateSettings replaces it with QuickOrderWindow even if the user touched nothing.
int OrderMethodSettingViewCtrl::rowOfOrderMethod(int orderMethod)
{
    switch (orderMethod) {
    case RateSetting::NewOrderWindow:
        return 1;
    case RateSetting::StreamingWindow:
        return 2;
    case RateSetting::OneClickOrder:
        return 3;
    default:
        return 0;
    }
}

OrderMethodSettingViewCtrl::OrderMethodSettingViewCtrl(const QString &nibName,
                                                       const std::shared_ptr<OrderSettings> &orderSettings,
                                                       QWidget *parent)
    : BaseOrderSettingViewCtrl(nibName, orderSettings, parent)
{
}

void OrderMethodSettingViewCtrl::loadView()
{
    QGroupBox *box = makeGroupBox(titleKey());
    auto *column = new QVBoxLayout(box);
    m_radioOrder = new RadioMatrix(4, 1, box);
    m_radioOrder->setObjectName(QStringLiteral("radioOrder"));
    // The row number is also the cell's tag, which pushRadioGroupOrderMethod reads back as the new
    // row.
    for (int row = 0; row < 4; ++row)
        m_radioOrder->setCell(row, 0, row, text(kRowTitles[row]));
    m_radioOrder->setTextColor(labelColour());
    for (int row = 0; row < 4; ++row)
        styleButton(m_radioOrder->cellAtRow(row, 0));
    column->addWidget(m_radioOrder);
    auto makeBox = [box, column](const char *key, const char *name) {
        auto *check = new QCheckBox(text(key), box);
        check->setObjectName(QString::fromLatin1(name));
        styleButton(check);
        column->addWidget(check);
        return check;
    };
    m_chkLimitPip = makeBox("ORD_STG_rate_limit_pip", "chkLimitPip");
    m_chkStopLossPip = makeBox("ORD_STG_rate_stoploss_pip", "chkStopLossPip");
    m_chkTrailPip = makeBox("ORD_STG_rate_trail_pip", "chkTrailPip");
    column->addStretch(1);
    connect(m_radioOrder, &RadioMatrix::activated, this, [this] { pushRadioGroupOrderMethod(); });
    // clicked, unlike toggled, is not sent by setChecked, so filling the boxes or clearing one
    // from another's handler does not run these handlers.
    connect(m_chkLimitPip, &QCheckBox::clicked, this, [this] { limitChecked(); });
    connect(m_chkStopLossPip, &QCheckBox::clicked, this, [this] { stoplossChecked(); });
    connect(m_chkTrailPip, &QCheckBox::clicked, this, [this] { trailChecked(); });
}

void OrderMethodSettingViewCtrl::awakeFromNib()
{
    const auto setting = record();
    m_currentRow = rowOfOrderMethod(setting->orderMethod);
    m_radioOrder->selectCell(m_radioOrder->cellAtRow(m_currentRow, 0));
    // Pip flags stored with another method are shown unticked, and saving then writes them as
    // false.
    const bool oneClick = m_currentRow == kOneClickRow;
    m_chkLimitPip->setChecked(oneClick && setting->limitPip);
    m_chkStopLossPip->setChecked(oneClick && setting->stopLossPip);
    m_chkTrailPip->setChecked(oneClick && setting->trailPip);
    updateCheckboxState();
    setToolTip();
}

void OrderMethodSettingViewCtrl::setToolTip()
{
    for (int row = 0; row < 4; ++row)
        setToolTipKey(m_radioOrder->cellAtRow(row, 0), kRowTooltips[row]);
    setToolTipKey(m_chkLimitPip, "ORD_STG_rate_limit_pip_tooltip");
    setToolTipKey(m_chkStopLossPip, "ORD_STG_rate_stoploss_pip_tooltip");
    setToolTipKey(m_chkTrailPip, "ORD_STG_rate_trail_pip_tooltip");
}

void OrderMethodSettingViewCtrl::updateCheckboxState()
{
    const bool oneClick = m_currentRow == kOneClickRow;
    for (QCheckBox *check : {m_chkLimitPip, m_chkStopLossPip, m_chkTrailPip}) {
        check->setEnabled(oneClick);
        // Ticks are dropped, not remembered: going from row 3 to row 1 and back leaves three
        // enabled but empty boxes.
        if (!oneClick)
            check->setChecked(false);
    }
}

void OrderMethodSettingViewCtrl::pushRadioGroupOrderMethod()
{
    m_radioOrder->setFocus(Qt::OtherFocusReason);
    QRadioButton *selected = m_radioOrder->selectedCell();
    if (!selected)
        return;
    const int row = m_radioOrder->tagOfCell(selected);
    // A click on the row already chosen ends here, so the ticks stay and the notice is not shown
    // again.
    if (row == m_currentRow)
        return;
    // updateCheckboxState reads m_currentRow, so the row must be stored first.
    m_currentRow = row;
    updateCheckboxState();
    showNotice(this, text(noticeTitleKey()), text(noticeMessageKey()));
}

// The limit may be combined with either of the other two, so no box is cleared here.
void OrderMethodSettingViewCtrl::limitChecked()
{
    m_chkLimitPip->setFocus(Qt::OtherFocusReason);
}

void OrderMethodSettingViewCtrl::stoplossChecked()
{
    m_chkStopLossPip->setFocus(Qt::OtherFocusReason);
    m_chkTrailPip->setChecked(false);
}

void OrderMethodSettingViewCtrl::trailChecked()
{
    m_chkTrailPip->setFocus(Qt::OtherFocusReason);
    m_chkStopLossPip->setChecked(false);
}

void OrderMethodSettingViewCtrl::updateSettings()
{
    // Before the view is loaded the boxes are null and m_currentRow is still 0; returning keeps
    // the stored record of a page that was not opened.
    if (!isViewLoaded())
        return;
    const auto setting = record();
    setting->orderMethod = orderMethodOfRow(m_currentRow);
    setting->limitPip = m_chkLimitPip->isChecked();
    setting->stopLossPip = m_chkStopLossPip->isChecked();
    setting->trailPip = m_chkTrailPip->isChecked();
}

OrderMethodRateListSettingViewCtrl::OrderMethodRateListSettingViewCtrl(
    const std::shared_ptr<OrderSettings> &orderSettings, QWidget *parent)
    : OrderMethodSettingViewCtrl(QStringLiteral("OrderMethodRateListSettingViewCtrl"), orderSettings, parent)
{
}

// Fetched anew at each load and save, so the page keeps no pointer of its own to the record.
std::shared_ptr<RateSetting> OrderMethodRateListSettingViewCtrl::record() const
{
    return orderSettings()->rateListSetting();
}

OrderMethodRatePanelSettingViewCtrl::OrderMethodRatePanelSettingViewCtrl(
    const std::shared_ptr<OrderSettings> &orderSettings, QWidget *parent)
    : OrderMethodSettingViewCtrl(QStringLiteral("OrderMethodRatePanelSettingViewCtrl"), orderSettings, parent)
{
}

std::shared_ptr<RateSetting> OrderMethodRatePanelSettingViewCtrl::record() const
{
    return orderSettings()->ratePanelSetting();
}
