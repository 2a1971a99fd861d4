#include "core/MinPipDict.h"

#include <mutex>
#include <optional>
#include "platform/Bundle.h"
#include "platform/PropertyList.h"

namespace {

std::mutex &tableMutex()
{
    static std::mutex m;
    return m;
}

std::optional<QVariantMap> &table()
{
    static std::optional<QVariantMap> t;
    return t;
}

QVariantMap loadTable()
{
    const std::optional<QByteArray> xml =
        platform::Bundle::readResource(QStringLiteral("minpip"), QStringLiteral("plist"));
    if (!xml)
        return {};
    const std::optional<QVariant> root = platform::PropertyList::read(*xml);
    return root ? root->toMap() : QVariantMap();
}

} // namespace

int MinPipDict::minPipCloseFromComCodeText(const QString &currencyPairText)
{
    std::lock_guard lock(tableMutex());
    if (!table())
        table() = loadTable();
    const QVariant value = table()->value(currencyPairText);
    bool ok = false;
    const int pips = value.toInt(&ok);
    return ok ? pips : kDefaultMinPip;
}

void MinPipDict::setTableForTesting(const QVariantMap &t)
{
    std::lock_guard lock(tableMutex());
    table() = t;
}

void MinPipDict::resetForTesting()
{
    std::lock_guard lock(tableMutex());
    table().reset();
}
