#include "core/LocalizedText.h"

#include <QHash>
#include "core/SettingInfo.h"
#include "core/StringsTable.h"
#include "platform/Bundle.h"

namespace {

// The tables are resources of the bundle: an installed copy comes before
// the compiled-in one.
QHash<QString, QString> loadTable(const QString &name)
{
    const auto bytes = platform::Bundle::readResource(name, QStringLiteral("strings"));
    return bytes ? StringsTable::parse(*bytes) : QHash<QString, QString>{};
}

const QHash<QString, QString> &japaneseTable()
{
    static const QHash<QString, QString> table = loadTable(QStringLiteral("localizable-ja"));
    return table;
}

const QHash<QString, QString> &englishTable()
{
    static const QHash<QString, QString> table = loadTable(QStringLiteral("localizable-en"));
    return table;
}

} // namespace

// Language 0 (and no open settings store) reads the Japanese table, 1 the
// English one; any other language setting gives no text at all, a null
// QString. A key missing from the chosen table gives the key itself.
QString localizedString(const QString &key)
{
    const SettingInfo *store = SettingInfo::existingSettingInfo();
    return localizedStringForLanguage(key, store ? store->languageType() : 0);
}

QString localizedStringForLanguage(const QString &key, int languageType)
{
    const QHash<QString, QString> *table = nullptr;
    if (languageType == 0)
        table = &japaneseTable();
    else if (languageType == 1)
        table = &englishTable();
    else
        return QString();
    const auto it = table->constFind(key);
    return it == table->constEnd() ? key : it.value();
}
