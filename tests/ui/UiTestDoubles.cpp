// Stand-ins for the log writer, the text lookup, the bundle's resource lookup
// and the notification centre, whose implementations live in other layers.
// They are weak, so the real implementations replace them once they are
// linked into this test program.
#include "UiTestDoubles.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QPointer>
#include <utility>
#include "core/LocalizedText.h"
#include "core/Log.h"
#include "platform/Bundle.h"
#include "platform/NotificationCenter.h"
#include "ui/ColorDataBases.h"
#include "ui/UiSettingsHooks.h"

#define CVN_WEAK __attribute__((weak))

namespace uitest {

QStringList &loggedEntries()
{
    static QStringList entries;
    return entries;
}

QStringList &postedNotifications()
{
    static QStringList names;
    return names;
}

FakeSettings &fakeSettings()
{
    static FakeSettings settings;
    return settings;
}

void installFakeSettings()
{
    fakeSettings() = FakeSettings();
    UiSettingsHooks hooks;
    hooks.themeType = [] { return fakeSettings().themeType; };
    hooks.menuFontSizeIndex = [] { return fakeSettings().fontSizeIndex; };
    hooks.lastMenuFontSizeIndex = [] { return fakeSettings().lastFontSizeIndex; };
    hooks.getDesignSettingInfo = []() -> platform::ObjectPtr {
        const auto &stored = fakeSettings().storedDesignSet;
        return stored ? stored->copy() : nullptr;
    };
    hooks.saveDesignSettingData = [](const platform::ObjectPtr &set) {
        fakeSettings().savedDesignSet = set ? set->copy() : nullptr;
        ++fakeSettings().saveCount;
    };
    setUiSettingsHooks(hooks);
}

void loadTheme(int themeType)
{
    fakeSettings().themeType = themeType;
    ColorDataBases::reset();
    ColorDataBases::loadColorDatabasesWithThemeName(themeType == 0 ? QStringLiteral("blue") : QStringLiteral("white"));
}

} // namespace uitest

CVN_WEAK void writeLog(const QString &prefix, const OptionalText &text, bool)
{
    if (text && !text->isEmpty())
        uitest::loggedEntries().append(prefix + QLatin1Char('|') + *text);
}

CVN_WEAK QString localizedString(const QString &key) { return key; }

namespace platform {

CVN_WEAK QString Bundle::resourcePath(const QString &name, const QString &type)
{
    const QString path = QStringLiteral(":/") + name + (type.isEmpty() ? QString() : QLatin1Char('.') + type);
    return QFile::exists(path) ? path : QString();
}

CVN_WEAK std::optional<QByteArray> Bundle::readResource(const QString &name, const QString &type)
{
    const QString path = resourcePath(name, type);
    if (path.isNull())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

struct NotificationCenter::Private
{
    struct Entry
    {
        QPointer<QObject> observer;
        QString name;
        Handler handler;
    };
    QList<Entry> entries;
};

CVN_WEAK NotificationCenter::NotificationCenter() : d(new Private) {}
CVN_WEAK NotificationCenter::~NotificationCenter() { delete d; }

CVN_WEAK NotificationCenter &NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

CVN_WEAK void NotificationCenter::addObserver(QObject *observer, const QString &name, Handler handler)
{
    d->entries.append({observer, name, std::move(handler)});
}

CVN_WEAK void NotificationCenter::removeObserver(QObject *observer)
{
    d->entries.removeIf([observer](const Private::Entry &e) { return e.observer == observer; });
}

CVN_WEAK void NotificationCenter::removeObserver(QObject *observer, const QString &name)
{
    d->entries.removeIf([&](const Private::Entry &e) { return e.observer == observer && e.name == name; });
}

CVN_WEAK void NotificationCenter::postNotificationName(const QString &name, const QVariant &object,
                                                      const QVariantMap &userInfo)
{
    uitest::postedNotifications().append(name);
    const Notification n{name, object, userInfo};
    const auto entries = d->entries;
    for (const auto &e : entries)
        if (e.observer && e.name == name)
            e.handler(n);
}

} // namespace platform
