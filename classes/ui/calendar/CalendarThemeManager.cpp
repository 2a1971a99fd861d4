/*
 * Reads the calendar's colours from two optional theme sections and composes its image names, all
 * in the constructor; afterwards the object is only read through its accessors. The shared
 * instance sits in sharedInstance(): getThemeManager() fills the holder when it is empty and
 * reset() empties it again.
 */
#include "ui/calendar/CalendarThemeManager.h"

#include "appearance/ColorDataBases.h"
#include "appearance/UiSettingsHooks.h"

namespace {

// Returned by reference so that getThemeManager() can fill the pointer and reset() can clear the
// same one.
std::shared_ptr<CalendarThemeManager> &sharedInstance()
{
    static std::shared_ptr<CalendarThemeManager> instance;
    return instance;
}

// Gives no colour when the section or the key is absent or the value is not a string.
OptionalColor colorOf(const std::optional<QVariantMap> &section, const QString &key)
{
    if (!section || !section->contains(key))
        return std::nullopt;
    const QVariant value = section->value(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return ColorCorvane::initWithHTMLString(value.toString());
}

// Present keys win even when their value is no colour; only a missing key falls back.
OptionalColor colorOr(const std::optional<QVariantMap> &section, const QString &key, const OptionalColor &fallback)
{
    // A "TodayFG" that holds a number thus gives no colour rather than the day's foreground: the
    // key exists, so colorOf() decides, and it turns down a value that is not a string.
    if (!section || !section->contains(key))
        return fallback;
    return colorOf(section, key);
}

} // namespace

std::shared_ptr<CalendarThemeManager> CalendarThemeManager::getThemeManager()
{
    auto &instance = sharedInstance();
    if (!instance)
        instance = std::make_shared<CalendarThemeManager>(ColorDataBases::getGeneralColorDatabase(),
                                                          ColorDataBases::getCalendarColorDatabase(),
                                                          UiSettings::themeType());
    return instance;
}

// Only the holder lets go. A widget that keeps the old pointer goes on with the old set until it
// asks again.
void CalendarThemeManager::reset() { sharedInstance().reset(); }

CalendarThemeManager::CalendarThemeManager(const std::optional<QVariantMap> &general,
                                           const std::optional<QVariantMap> &calendar, int themeType)
{
    m_dayBackgroundColor = colorOf(general, QStringLiteral("Color.TextFieldBG"));
    m_dayForegroundColor = colorOf(general, QStringLiteral("Color.TextFieldFG"));
    m_dayDisableBackgroundColor = colorOf(general, QStringLiteral("Color.TextFieldBG.disable"));
    // The Calendar section decides which General key applies.
    if (calendar && calendar->contains(QStringLiteral("Color.TextFieldFG.disable")))
        m_dayDisableForegroundColor = colorOf(general, QStringLiteral("Color.TextFieldFG.disable"));
    else
        m_dayDisableForegroundColor = colorOf(general, QStringLiteral("Color.LabelFG.disable"));
    m_emptyCellBackgroundColor = colorOf(calendar, QStringLiteral("NoneDayBG"));
    m_todayBackgroundColor = colorOf(calendar, QStringLiteral("TodayBG"));
    m_todayBorderColor = colorOf(calendar, QStringLiteral("TodayBD"));
    // A fallback is copied at once, so the day colours must be read before this line, and
    // m_clickedBackgroundColor before m_clickedBorderColor.
    m_todayForegroundColor = colorOr(calendar, QStringLiteral("TodayFG"), m_dayForegroundColor);
    m_hoverBackgroundColor = colorOr(calendar, QStringLiteral("RollOverBG"), m_dayBackgroundColor);
    m_hoverBorderColor = colorOf(calendar, QStringLiteral("RollOverBD"));
    m_hoverForegroundColor = colorOr(calendar, QStringLiteral("RollOverFG"), m_dayForegroundColor);
    m_clickedBackgroundColor = colorOf(calendar, QStringLiteral("PressedBG"));
    m_clickedBorderColor = colorOr(calendar, QStringLiteral("PressedBD"), m_clickedBackgroundColor);
    m_clickedForegroundColor = colorOr(calendar, QStringLiteral("PressedFG"), m_dayForegroundColor);
    m_yearHeaderBackgroundColor = colorOf(calendar, QStringLiteral("HeaderBG.YYYYMM"));
    m_weekHeaderBackgroundColor = colorOf(calendar, QStringLiteral("HeaderBG.week"));
    m_headerForegroundColor = colorOf(calendar, QStringLiteral("HeaderFG"));
    m_headerHightlightColor = colorOf(calendar, QStringLiteral("HeaderHL"));
    m_sunHeaderColor = colorOf(calendar, QStringLiteral("HeaderFG.sunday"));
    m_satHeaderColor = colorOf(calendar, QStringLiteral("HeaderFG.saturday"));
    m_borderColor = colorOf(general, QStringLiteral("Color.Border"));

    const QString prefix = themeType == 0 ? QStringLiteral("blue_") : QStringLiteral("gray_");
    // The accessors use fixed indexes, so the order inside these three arrays and the nesting of
    // the loops must stay as they are.
    static const char *const kArrows[] = {"return_month", "return_year", "forward_month", "forward_year"};
    static const char *const kSizes[] = {"_small", "_large"};
    static const char *const kStates[] = {"", "_click", "_disable"};
    // The index is size * 12 + state * 4 + arrow. Large, clicked and forward_month give 12 + 4 + 2
    // = 18, the entry that nextMonthImageClickDefault() returns.
    int i = 0;
    for (const char *size : kSizes)
        for (const char *state : kStates)
            for (const char *arrow : kArrows)
                m_images[i++] = prefix + QLatin1String(arrow) + QLatin1String(size) + QLatin1String(state);
    // The loops have filled 0 to 23; these three take 24 to 26, the end of the array.
    m_images[i++] = prefix + QStringLiteral("combo_arrow");
    m_images[i++] = prefix + QStringLiteral("combo_arrow_click");
    m_images[i++] = prefix + QStringLiteral("combo_arrow_disable");
}
