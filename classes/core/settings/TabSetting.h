#pragma once
// One tab of the main window: its name, its place in the tab strip, the
// screens it shows and the screens it keeps after they were closed.
#include <QList>
#include "core/settings/SettingScreen.h"

class TabSetting : public platform::ArchivedObject
{
    CVN_ARCHIVED(TabSetting)
public:
    // Name, index and five default screens: order list, rate panel,
    // positions and orders, rate list, position summary.
    static std::shared_ptr<TabSetting> initWithDefault();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;
    // Copies hold new lists of the same screen records.
    std::shared_ptr<TabSetting> copyValues() const { return std::make_shared<TabSetting>(*this); }

    // The name to show: a default name (the default text of either
    // language, stored when the tab was made) in the current language, any
    // other name as the user gave it.
    QString shownName() const;

    OptionalText tabName;
    quint64 tabIndex = 0;
    QList<std::shared_ptr<SettingScreen>> arrayScreen;
    QList<std::shared_ptr<SettingScreen>> arrScreenSaved;
};
CVN_REGISTER_ARCHIVED(TabSetting)
