#pragma once
// The main window's layout: its frame, full-screen flag, selected tab and
// the list of its tabs.
#include <QSizeF>
#include <functional>
#include "core/settings/TabSetting.h"

class MainWinSetting : public platform::ArchivedObject
{
    CVN_ARCHIVED(MainWinSetting)
public:
    // Size of the main screen, nullopt without one. Installed by the window
    // layer; without a provider there is no main screen.
    using MainScreenSizeProvider = std::function<std::optional<QSizeF>()>;
    static void setMainScreenSizeProvider(MainScreenSizeProvider provider);

    // 1024 x 768 centred on the main screen (its size only), tab 0 selected,
    // one default tab.
    static std::shared_ptr<MainWinSetting> initWithDefault();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;
    // Copies hold a new list of the same tab records.
    std::shared_ptr<MainWinSetting> copyValues() const { return std::make_shared<MainWinSetting>(*this); }

    QRectF mainRect;
    quint64 selectedTabIndex = 0;
    QList<std::shared_ptr<TabSetting>> arrayTab;
    bool isFullScreen = false;
};
CVN_REGISTER_ARCHIVED(MainWinSetting)
