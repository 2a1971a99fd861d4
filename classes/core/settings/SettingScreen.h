#pragma once
// One screen frame of a tab: screen type, frames inside the main window and
// as a detached window, minimise and maximise state, title-bar state, window
// level, Window-menu tag and the screen's own local setting.
#include <QRectF>
#include "platform/KeyedArchive.h"

class SettingScreen : public platform::ArchivedObject
{
    CVN_ARCHIVED(SettingScreen)
public:
    SettingScreen() = default;
    // Every field copied; the local setting gets a copy of its own.
    SettingScreen(const SettingScreen &other);
    SettingScreen &operator=(const SettingScreen &) = delete;

    static std::shared_ptr<SettingScreen> initWithDefault();

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;
    std::shared_ptr<SettingScreen> copyValues() const { return std::make_shared<SettingScreen>(*this); }

    bool isShow = false;
    bool isMDI = false;               // hosted inside the main window (false: detached)
    bool isShowSummary = false;
    bool isMinimized = false;
    qint32 screenType = 0;
    qint32 stateRestoreWindow = 0;    // 1 minimised, 2 maximised
    qint32 btnClickedState = 0;       // title-bar state 101 to 104
    // A LocalScreenSetting, or the positions-and-orders setting.
    platform::ObjectPtr localSetting;
    qint64 isFloatingWindow = 0;      // window level: 0 normal, 7 in front
    qint64 screenTag = 0;             // Window-menu tag
    QRectF rectMDI;
    QRectF rectSDI;
    QRectF rectBeforeIsSDI;
    QRectF minimizeFrame;
    QRectF parentRectAtCalcTime;
};
CVN_REGISTER_ARCHIVED(SettingScreen)
