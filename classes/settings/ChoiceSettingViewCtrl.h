#pragma once
// The design the foreground, quit and alert pages share: a box with one or
// two labelled pop-ups of two items each, filled from the working copy when
// the page loads, tooltips set once then, written back by updateSettings.
// The item texts are made when the page is made (the language of the
// window's opening).
//
// Foreground page (8): whether order windows and the other screens in
// windows of their own stay in front; each write-back posts both
// foreground notifications (changed or not), before OK copies anything.
// Quit page (10): the quit and logout confirmation and saving at quit.
// Alert page (11): how chart alerts are announced (tags 2 sound and
// message, 1 sound only).
#include <QList>
#include <QStringList>
#include "core/settings/ForegroundSetting.h"
#include "settings/BaseOrderSettingViewCtrl.h"

class QComboBox;
class QLabel;

class ChoiceSettingViewCtrl : public BaseOrderSettingViewCtrl
{
    Q_OBJECT
public:
    struct Choice
    {
        const char *labelKey;
        const char *labelName;
        const char *popupName;
        const char *tooltipKey;
        const char *itemKeys[2];
        int tags[2];
    };

    void initLable();
    void initCombobox();
    void setToolTip();

    QComboBox *popupAt(int index) const { return m_popups.value(index); }
    QLabel *labelAt(int index) const { return m_labels.value(index); }

protected:
    ChoiceSettingViewCtrl(const QString &nibName, const std::shared_ptr<OrderSettings> &orderSettings,
                          QList<Choice> choices, QWidget *parent);
    // The stored value of choice i as a tag, and back.
    virtual int storedTag(int index) const = 0;
    virtual void storeTag(int index, int tag) = 0;
    // After writing back (the foreground page's notifications).
    virtual void didWriteBack() {}

    void updateSettings() override;
    void loadView() override;
    void awakeFromNib() override;

private:
    QList<Choice> m_choices;
    QList<QStringList> m_items;
    QList<QComboBox *> m_popups;
    QList<QLabel *> m_labels;
};

class ForeGroundSettingViewCtrl : public ChoiceSettingViewCtrl
{
    Q_OBJECT
public:
    static inline const QString kChangeForegroundSetting = QStringLiteral("NOTIFICAION_CHANGE_FOREGROUND_SETTING");
    static inline const QString &kChangeForegroundOrderSetting = NOTIFICAION_CHANGE_FOREGROUND_ORDER_SETTING;

    explicit ForeGroundSettingViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings, QWidget *parent = nullptr);
    const char *titleKey() const override { return "ORD_STG_menu_item_foreground"; }
    using ChoiceSettingViewCtrl::updateSettings;

    QComboBox *cbOrderScreen() const { return popupAt(0); }
    QComboBox *cbOtherSreen() const { return popupAt(1); }

protected:
    int storedTag(int index) const override;
    void storeTag(int index, int tag) override;
    void didWriteBack() override;
};

class ExitSettingViewCtrl : public ChoiceSettingViewCtrl
{
    Q_OBJECT
public:
    explicit ExitSettingViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings, QWidget *parent = nullptr);
    const char *titleKey() const override { return "ORD_STG_menu_item_quit"; }
    using ChoiceSettingViewCtrl::updateSettings;

    QComboBox *cbConfirmQuit() const { return popupAt(0); }
    QComboBox *cbSaveSetting() const { return popupAt(1); }

protected:
    int storedTag(int index) const override;
    void storeTag(int index, int tag) override;
};

class AlertSettingViewCtrl : public ChoiceSettingViewCtrl
{
    Q_OBJECT
public:
    explicit AlertSettingViewCtrl(const std::shared_ptr<OrderSettings> &orderSettings, QWidget *parent = nullptr);
    const char *titleKey() const override { return "ORD_STG_menu_item_alert"; }
    using ChoiceSettingViewCtrl::updateSettings;

    QComboBox *alertMethodPopup() const { return popupAt(0); }

protected:
    int storedTag(int index) const override;
    void storeTag(int index, int tag) override;
};
