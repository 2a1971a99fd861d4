/*
 * Loads the bundled Configure property list once per process and answers from that map. The login
 * screen's part is parsed on first request and kept, while the font getters look their entry up on
 * each call. A resource that is missing or cannot be parsed leaves an empty map, so lookups simply
 * find nothing.
 */
#include "session/Configure.h"

#include "core/Log.h"
#include "platform/Bundle.h"
#include "platform/PropertyList.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ThemeUtils.h"

namespace {

QStringList textList(const QVariant &value)
{
    QStringList out;
    for (const QVariant &item : value.toList()) {
        // Items of another type are dropped and later ones move up: "a", 5, "b" gives two entries,
        // with "b" at index 1.
        if (item.typeId() == QMetaType::QString)
            out.append(item.toString());
    }
    return out;
}

OptionalText textOf(const QVariantMap &map, const QString &key)
{
    const QVariant v = map.value(key);
    // Tested, not converted: the number 12 counts as absent instead of becoming "12", as does a
    // missing key. An empty string still counts as present.
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

} // namespace

LoginConfig LoginConfig::fromDictionary(const QVariantMap &loginScreen)
{
    LoginConfig c;
    if (const auto title = textOf(loginScreen, QStringLiteral("TitleDemo")))
        c.title = *title;
    if (const auto color = ColorCorvane::initWithHTMLString(textOf(loginScreen, QStringLiteral("TextColor"))))
        c.textColor = *color;
    // Assigned even when no colour results, unlike the text colour above, which then keeps its
    // default.
    c.disableTextColor = ColorCorvane::initWithHTMLString(textOf(loginScreen, QStringLiteral("DisableTextColor")));
    c.arrThemeItems = textList(loginScreen.value(QStringLiteral("ColorThemeItems")));
    c.arrLangItems = textList(loginScreen.value(QStringLiteral("LanguageItems")));
    c.showSelectTheme = loginScreen.value(QStringLiteral("ShowSelectTheme")).toBool();
    c.showSelectLanguage = loginScreen.value(QStringLiteral("ShowSelectLanguage")).toBool();
    if (const auto logo = textOf(loginScreen, QStringLiteral("Logo")))
        c.logoImage = bundleImageNamed(*logo);
    if (const auto bg = textOf(loginScreen, QStringLiteral("BackGround")))
        c.background = bundleImageNamed(*bg);
    return c;
}

Configure &Configure::sharedConfig()
{
    static Configure instance(readConfigureResource());
    return instance;
}

Configure::Configure(QVariantMap config)
    : m_config(std::move(config))
{
}

QVariantMap Configure::readConfigureResource()
{
    const QString path = platform::Bundle::resourcePath(QStringLiteral("Configure"), QStringLiteral("plist"));
    writeLog(QStringLiteral("Load: "), path, true);
    const auto bytes = platform::Bundle::readResource(QStringLiteral("Configure"), QStringLiteral("plist"));
    if (!bytes)
        return {};
    const auto root = platform::PropertyList::read(*bytes);
    // A list or plain value at the root is treated like an unreadable file.
    if (!root || root->typeId() != QMetaType::QVariantMap)
        return {};
    return root->toMap();
}

const LoginConfig &Configure::getLoginCofig() const
{
    // Simultaneous first callers wait for one parse; the reference returned stays valid as long as
    // this object.
    std::call_once(m_loginOnce, [this] {
        m_loginConfig = LoginConfig::fromDictionary(m_config.value(QStringLiteral("LoginScreen")).toMap());
    });
    return m_loginConfig;
}

OptionalText Configure::appFontName() const
{
    return textOf(m_config, QStringLiteral("ApplicationFont"));
}

OptionalText Configure::appFontFamily() const
{
    return ApplicationFont(appFontName()).appFontFamily();
}

QFont Configure::appFontWithSize(double pointSize) const
{
    return ApplicationFont(appFontName()).appFontWithSize(pointSize);
}
