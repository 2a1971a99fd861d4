/*
 * Answers each settings question from the installed hook if there is one, otherwise from the
 * opened settings store or a fixed default. The hooks sit in one process-wide object that the
 * readers look up at call time, so a replacement set takes effect from the next call.
 */
#include "appearance/UiSettingsHooks.h"

#include <QGuiApplication>
#include "core/SettingInfo.h"

namespace {

UiSettingsHooks &hooksStorage()
{
    static UiSettingsHooks hooks;
    return hooks;
}

} // namespace

const UiSettingsHooks &uiSettingsHooks()
{
    return hooksStorage();
}

void setUiSettingsHooks(const UiSettingsHooks &hooks)
{
    // The whole set is replaced: a member left empty in the new set goes back to its default, even
    // if one was installed before.
    hooksStorage() = hooks;
}

namespace UiSettings {

int themeType()
{
    const auto &h = uiSettingsHooks();
    if (h.themeType)
        return h.themeType();
    const SettingInfo *store = SettingInfo::existingSettingInfo();
    return store ? store->themeType() : 0;
}

platform::ObjectPtr getDesignSettingInfo()
{
    const auto &h = uiSettingsHooks();
    if (h.getDesignSettingInfo)
        return h.getDesignSettingInfo();
    const SettingInfo *store = SettingInfo::existingSettingInfo();
    return store ? store->getDesignSettingInfo() : nullptr;
}

void saveDesignSettingData(const platform::ObjectPtr &set)
{
    const auto &h = uiSettingsHooks();
    if (h.saveDesignSettingData) {
        h.saveDesignSettingData(set);
        return;
    }
    if (SettingInfo *store = SettingInfo::existingSettingInfo())
        store->saveDesignSettingData(set);
}

int menuFontSizeIndex()
{
    const auto &h = uiSettingsHooks();
    return h.menuFontSizeIndex ? h.menuFontSizeIndex() : 1;
}

int lastMenuFontSizeIndex()
{
    const auto &h = uiSettingsHooks();
    return h.lastMenuFontSizeIndex ? h.lastMenuFontSizeIndex() : 1;
}

QFont appFontWithSize(double pointSize)
{
    const auto &h = uiSettingsHooks();
    if (h.appFontWithSize)
        return h.appFontWithSize(pointSize);
    QFont font = QGuiApplication::font();
    // QFont takes only sizes above zero; for 0 or less the application font keeps its own size.
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    return font;
}

} // namespace UiSettings
