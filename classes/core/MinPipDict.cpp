#include "core/MinPipDict.h"

#include <QVariant>
#include <mutex>
#include <optional>

#include "platform/Bundle.h"
#include "platform/PropertyList.h"
#include "core/TypedNumber.h"

namespace {

struct Tables
{
    QHash<QString, int> open;
    QHash<QString, int> close;
};

std::once_flag g_once;
Tables g_tables;
std::mutex g_testMutex;
std::optional<QHash<QString, int>> g_testClose;

} // namespace

QHash<QString, int> MinPipDict::readEntry(const QVariantMap &table, const QString &entry)
{
    QHash<QString, int> out;
    const QVariantMap map = table.value(entry).toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // A number is taken whole, a text by its leading whole number.
        const QVariant &v = it.value();
        const bool number = v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong
            || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::UInt || v.typeId() == QMetaType::ULongLong;
        out.insert(it.key(), number ? int(v.toDouble()) : typedLeadingInteger(v.toString()));
    }
    return out;
}

void MinPipDict::loadMinPip()
{
    std::call_once(g_once, [] {
        const auto bytes = platform::Bundle::readResource(QStringLiteral("minpip"), QStringLiteral("plist"));
        const auto content = bytes ? platform::PropertyList::read(*bytes) : std::nullopt;
        const QVariantMap table = content ? content->toMap() : QVariantMap();
        g_tables.open = readEntry(table, QStringLiteral("open.pip.min"));
        g_tables.close = readEntry(table, QStringLiteral("close.pip.min"));
    });
}

QHash<QString, int> MinPipDict::minPipOpen()
{
    loadMinPip();
    return g_tables.open;
}

QHash<QString, int> MinPipDict::minPipClose()
{
    loadMinPip();
    return g_tables.close;
}

int MinPipDict::minPipCloseFromComCodeText(const QString &symbolText)
{
    {
        std::lock_guard lock(g_testMutex);
        if (g_testClose) {
            const auto it = g_testClose->constFind(symbolText);
            return it == g_testClose->cend() ? kDefaultMinPip : *it;
        }
    }
    loadMinPip();
    const auto it = g_tables.close.constFind(symbolText);
    return it == g_tables.close.cend() ? kDefaultMinPip : *it;
}

void MinPipDict::setTableForTesting(const QVariantMap &table)
{
    QHash<QString, int> close;
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        close.insert(it.key(), it.value().toInt());
    std::lock_guard lock(g_testMutex);
    g_testClose = std::move(close);
}

void MinPipDict::resetForTesting()
{
    std::lock_guard lock(g_testMutex);
    g_testClose.reset();
}
