#pragma once
// Lists of records stored as lists of separate archives (one complete keyed
// archive per record), as the tab and screen lists of the window layout are.
#include <QVariantList>
#include "core/Log.h"
#include "platform/KeyedArchive.h"

namespace nestedarchive {

template <class T>
void encodeList(platform::KeyedArchiver &coder, const QList<std::shared_ptr<T>> &records, const QString &key)
{
    QVariantList blocks;
    for (const auto &record : records)
        if (record) blocks.append(platform::KeyedArchiver::archivedDataWithRootObject(*record));
    coder.encodeVariant(blocks, key);
}

// A block that does not read back as a T is skipped and logged; the other
// records are kept in list order.
template <class T>
QList<std::shared_ptr<T>> decodeList(const platform::KeyedUnarchiver &coder, const QString &key)
{
    QList<std::shared_ptr<T>> out;
    const QVariant stored = coder.decodeVariantForKey(key);
    if (stored.typeId() != QMetaType::QVariantList) return out;
    const QVariantList blocks = stored.toList();
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        std::shared_ptr<T> record;
        if (blocks[i].typeId() == QMetaType::QByteArray)
            record = platform::KeyedUnarchiver::unarchive<T>(blocks[i].toByteArray());
        if (record)
            out.append(record);
        else
            writeLog(QStringLiteral("[Layout]"),
                     QStringLiteral("skipped unreadable %1 block %2 of %3").arg(T::staticClassName()).arg(i).arg(key),
                     true);
    }
    return out;
}

} // namespace nestedarchive
