#pragma once
// One process-wide list of chart records (marker placements, price alerts,
// comments): loaded from the settings store on first use, replaced whole,
// added to or replaced in by key, each change announced. Main thread only;
// the entries are shared, not copied.
#include <QList>
#include <functional>
#include <optional>
#include "core/settings/UserSetting.h"
#include "platform/NotificationCenter.h"

template <class Record>
class ChartPlacementList
{
public:
    using List = QList<std::shared_ptr<Record>>;

    explicit ChartPlacementList(QString notification)
        : m_notification(std::move(notification))
    {
    }

    bool isLoaded() const { return m_list.has_value(); }
    // The list, loading it first when absent: the stored list, or `fallback`.
    List get(const std::function<ArchivedObjectList()> &stored, const std::function<List()> &fallback)
    {
        if (!m_list) {
            const ArchivedObjectList objects = stored();
            if (objects) {
                List list;
                for (const auto &object : *objects)
                    if (auto record = std::dynamic_pointer_cast<Record>(object))
                        list.append(record);
                m_list = list;
            } else {
                m_list = fallback();
            }
        }
        return *m_list;
    }
    void set(const std::optional<List> &list)
    {
        m_list = list;
        post();
    }
    // Replaced without the announcement.
    void setQuietly(const std::optional<List> &list) { m_list = list; }
    void addOrReplace(const std::shared_ptr<Record> &record,
                      const std::function<bool(const Record &, const Record &)> &sameKey)
    {
        if (m_list && record) {
            bool replaced = false;
            for (auto &entry : *m_list) {
                if (entry && sameKey(*entry, *record)) {
                    entry = record;
                    replaced = true;
                    break;
                }
            }
            if (!replaced)
                m_list->append(record);
        }
        post();
    }
    // The list as the settings store keeps it (none while absent).
    ArchivedObjectList forStore() const
    {
        if (!m_list)
            return std::nullopt;
        QList<platform::ObjectPtr> objects;
        for (const auto &record : *m_list)
            objects.append(record);
        return objects;
    }
    void reset() { m_list.reset(); }

private:
    void post() const { platform::NotificationCenter::defaultCenter().postNotificationName(m_notification); }

    QString m_notification;
    std::optional<List> m_list;
};
