/*
 * Drives settings pages made only of two-item pop-ups from a table of choices. The base class
 * builds a label and pop-up for each choice, selects the item whose tag storedTag returns, and on
 * updateSettings hands the selected tags to storeTag. A subclass supplies the table and maps each
 * index to a field of the working copy, so the order of its table and its index tests must agree.
 * didWriteBack lets a page act once everything is stored.
 */
#include "settings/ChoiceSettingViewCtrl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "core/settings/OrderSettings.h"
#include "platform/NotificationCenter.h"
#include "settings/SettingsPageKit.h"

using namespace settingskit;

namespace {

// Boolean choices: item 0 (tag 1) is true, item 1 (tag 0) false.
constexpr int kTrue = 1;
// Tags are plain integers so that booleans and the alert methods can go through the same storedTag
// and storeTag.
constexpr int kFalse = 0;

} // namespace

ChoiceSettingViewCtrl::ChoiceSettingViewCtrl(const QString &nibName,
                                             const std::shared_ptr<OrderSettings> &orderSettings, QList<Choice> choices,
                                             QWidget *parent)
    : BaseOrderSettingViewCtrl(nibName, orderSettings, parent),
      m_choices(std::move(choices))
{
    // Filled in the order of m_choices, so m_items[i] holds the two item texts of choice i.
    for (const Choice &c : std::as_const(m_choices))
        m_items.append({text(c.itemKeys[0]), text(c.itemKeys[1])});
}

void ChoiceSettingViewCtrl::loadView()
{
    QGroupBox *box = makeGroupBox(titleKey());
    auto *grid = new QGridLayout(box);
    int row = 0;
    // Labels and pop-ups are appended in table order; the later loops rely on one index meaning
    // the same choice in every list.
    for (const Choice &c : std::as_const(m_choices)) {
        QLabel *l = label(c.labelKey, box, c.labelName);
        QComboBox *p = popup(box, c.popupName);
        m_labels.append(l);
        m_popups.append(p);
        grid->addWidget(l, row, 0);
        grid->addWidget(p, row, 1, Qt::AlignLeft);
        // activated comes only when the user picks an item, so selecting the stored value in code
        // does not move the focus.
        connect(p, &QComboBox::activated, p, [p] { p->setFocus(Qt::OtherFocusReason); });
        ++row;
    }
    // The spare space goes to an empty column and to the row after the last choice: with two
    // choices, in rows 0 and 1, row 2 stretches.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);
}

void ChoiceSettingViewCtrl::awakeFromNib()
{
    initLable();
    initCombobox();
}

void ChoiceSettingViewCtrl::initLable()
{
    for (int i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setText(text(m_choices[i].labelKey));
}

void ChoiceSettingViewCtrl::initCombobox()
{
    for (int i = 0; i < m_popups.size(); ++i) {
        // The items must be in place before one can be selected by its tag.
        fillPopup(m_popups[i], m_items[i], {m_choices[i].tags[0], m_choices[i].tags[1]});
        // A stored value that matches no item leaves the first one selected.
        if (!selectItemWithTag(m_popups[i], storedTag(i)))
            m_popups[i]->setCurrentIndex(0);
    }
    setToolTip();
}

void ChoiceSettingViewCtrl::setToolTip()
{
    for (int i = 0; i < m_popups.size(); ++i)
        setToolTipKey(m_popups[i], m_choices[i].tooltipKey);
}

void ChoiceSettingViewCtrl::updateSettings()
{
    // A page that was never shown has no pop-ups to read, and without this return it would still
    // run didWriteBack.
    if (!isViewLoaded())
        return;
    for (int i = 0; i < m_popups.size(); ++i)
        storeTag(i, selectedTag(m_popups[i]));
    // Comes after the loop, so whatever a page does here finds all its values already in the
    // working copy.
    didWriteBack();
}

// ---------------------------------------------------------------------------

ForeGroundSettingViewCtrl::ForeGroundSettingViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings,
                                                     QWidget *parent)
    : ChoiceSettingViewCtrl(QStringLiteral("ForeGroundSettingViewCtrl"), orderSettings,
                            {{"ORD_STG_foreground_order_screen_label",
                              "lbOrderScreen",
                              "cbOrderScreen",
                              "ORD_STG_foreground_order_screen_tooltip",
                              {"ORD_STG_foreground_yes", "ORD_STG_foreground_no"},
                              {kTrue, kFalse}},
                             {"ORD_STG_foreground_other_screen_label",
                              "lbOtherSreen",
                              "cbOtherSreen",
                              "ORD_STG_foreground_other_screen_tooptip",
                              {"ORD_STG_foreground_yes", "ORD_STG_foreground_no"},
                              {kTrue, kFalse}}},
                            parent)
{
}

int ForeGroundSettingViewCtrl::storedTag(int index) const
{
    // Index 0 is the order screen, the first entry of the constructor's table; any other index
    // means the other screen.
    const auto f = orderSettings()->foregroundSetting();
    return (index == 0 ? f->orderScreen : f->otherScreen) ? kTrue : kFalse;
}

void ForeGroundSettingViewCtrl::storeTag(int index, int tag)
{
    const auto f = orderSettings()->foregroundSetting();
    (index == 0 ? f->orderScreen : f->otherScreen) = tag == kTrue;
}

void ForeGroundSettingViewCtrl::didWriteBack()
{
    // Both notifications go out at every write-back, changed or not. Item 0 is "yes", so an index
    // of 0 posts true, matching the value just stored.
    auto &center = platform::NotificationCenter::defaultCenter();
    // The object carries the value, as the observers read it.
    center.postNotificationName(kChangeForegroundSetting, QVariant(cbOtherSreen()->currentIndex() == 0));
    center.postNotificationName(kChangeForegroundOrderSetting, QVariant(cbOrderScreen()->currentIndex() == 0));
}

ExitSettingViewCtrl::ExitSettingViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings, QWidget *parent)
    : ChoiceSettingViewCtrl(QStringLiteral("ExitSettingViewCtrl"), orderSettings,
                            {{"ORD_STG_quit_confirm_quit_label",
                              "lbConfirmQuit",
                              "cbConfirmQuit",
                              "ORD_STG_quit_confirm_quit_tooltip",
                              {"ORD_STG_quit_show", "ORD_STG_quit_not_show"},
                              {kTrue, kFalse}},
                             {"ORD_STG_quit_save_setting_label",
                              "lbSaveSetting",
                              "cbSaveSetting",
                              "ORD_STG_quit_save_setting_tooltip",
                              {"ORD_STG_quit_save", "ORD_STG_quit_not_save"},
                              {kTrue, kFalse}}},
                            parent)
{
}

int ExitSettingViewCtrl::storedTag(int index) const
{
    // Index 0 is the quit confirmation and index 1 the saving of settings, as in the table above.
    const auto q = orderSettings()->quitSetting();
    return (index == 0 ? q->confirmQuit : q->saveSetting) ? kTrue : kFalse;
}

void ExitSettingViewCtrl::storeTag(int index, int tag)
{
    // Only kTrue stores true; any other tag stores false.
    const auto q = orderSettings()->quitSetting();
    (index == 0 ? q->confirmQuit : q->saveSetting) = tag == kTrue;
}

AlertSettingViewCtrl::AlertSettingViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings, QWidget *parent)
    : ChoiceSettingViewCtrl(QStringLiteral("AlertSettingViewCtrl"), orderSettings,
                            {{"ORD_STG_alert_alertMethodLbl_Title",
                              "alertMethodLbl",
                              "alertMethodPopup",
                              "ORD_STG_alert_alertMethodPopup_Tooltip",
                              {"ORD_STG_alert_SOUND_MESSAGE", "ORD_STG_alert_SOUND"},
                              {AlertSetting::SoundAndMessage, AlertSetting::SoundOnly}}},
                            parent)
{
}

int AlertSettingViewCtrl::storedTag(int) const
{
    // The page has one choice, so the index is not needed. The stored number is itself the tag:
    // one that matches neither item leaves the first, SoundAndMessage, selected, and the next
    // updateSettings writes that in its place.
    return orderSettings()->alertSetting()->alertMethod;
}

void AlertSettingViewCtrl::storeTag(int, int tag)
{
    orderSettings()->alertSetting()->alertMethod = tag;
}
