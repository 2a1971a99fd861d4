/*
 * Builds the default tab, works out the name to show for it and archives the tab with both of its
 * screen lists. The default name is stored as finished text, not as a marker, so shownName has to
 * recognise it by comparison when the language changes. Screens are archived as nested lists
 * inside the tab.
 */
#include "core/settings/TabSetting.h"

#include "core/LocalizedText.h"
#include "core/ScreenKind.h"
#include "core/settings/NestedArchiveList.h"

namespace {
const QString kTabName = QStringLiteral("TAB_SETTING_TAB_NAME");
const QString kTabIndex = QStringLiteral("TAB_SETTING_TAB_INDEX");
const QString kArrayScreen = QStringLiteral("TAB_SETTING_ARRAY_SCREEN");
const QString kArrScreenSaved = QStringLiteral("TAB_SETTING_ARR_SCREEN_SAVED");
} // namespace

std::shared_ptr<TabSetting> TabSetting::initWithDefault()
{
    auto tab = std::make_shared<TabSetting>();
    tab->tabName = localizedString(QStringLiteral("MW_tabDefault"));
    using K = ScreenKind;
    for (ScreenKind kind : {K::OrderList, K::RatePanel, K::PositionAndOrderList, K::RateList, K::PositionSummary}) {
        auto screen = SettingScreen::initWithDefault();
        screen->screenType = qint32(kind);
        tab->arrayScreen.append(screen);
    }
    return tab;
}

QString TabSetting::shownName() const
{
    const QString name = tabName.value_or(QString());
    const QString key = QStringLiteral("MW_tabDefault");
    // Only the text is compared, so a name the user typed that equals either default is translated
    // too; a missing name is treated as empty.
    for (int language : {0, 1})
        if (name == localizedStringForLanguage(key, language))
            return localizedString(key);
    return name;
}

void TabSetting::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    coder.encodeString(tabName, kTabName);
    coder.encodeInt32(qint32(tabIndex), kTabIndex);
    nestedarchive::encodeList(coder, arrayScreen, kArrayScreen);
    nestedarchive::encodeList(coder, arrScreenSaved, kArrScreenSaved);
}

void TabSetting::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    tabName = coder.decodeStringForKey(kTabName);
    // Widens the archived 32-bit value by sign extension: a tabIndex with all 64 bits set is
    // written as -1 and comes back with all bits set.
    tabIndex = quint64(qint64(coder.decodeInt32ForKey(kTabIndex)));
    arrayScreen = nestedarchive::decodeList<SettingScreen>(coder, kArrayScreen);
    arrScreenSaved = nestedarchive::decodeList<SettingScreen>(coder, kArrScreenSaved);
}
