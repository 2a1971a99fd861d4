/*
 * Holds the drawn objects between the settings store and the chart panes: the first getInstance
 * fills the list from the store, and save hands copies back. Nothing here saves by itself, so
 * reset loses changes that were not saved before.
 */
#include "chartmodel/drawn/TrendlineData.h"

#include "core/SettingInfo.h"

namespace {
std::unique_ptr<TrendlineData> &shared()
{
    static std::unique_ptr<TrendlineData> instance;
    return instance;
}
} // namespace

TrendlineData *TrendlineData::getInstance()
{
    auto &instance = shared();
    if (!instance) {
        instance = std::make_unique<TrendlineData>();
        instance->load();
    }
    return instance.get();
}

// Empties only the list in memory; the store is not told until save runs.
void TrendlineData::sweepout()
{
    getInstance()->m_listOfTrendLines = TrendLines();
}

void TrendlineData::reset()
{
    shared().reset();
}

void TrendlineData::load()
{
    m_listOfTrendLines.clear();
    SettingInfo *store = SettingInfo::getSettingInfo();
    if (!store)
        return;
    const ArchivedObjectList stored = store->getTrendlinesArrayData();
    if (!stored)
        return;
    // Null entries and objects of another class fail the cast and are left out.
    for (const auto &object : *stored)
        if (auto line = std::dynamic_pointer_cast<TrendLine>(object))
            m_listOfTrendLines.append(line);
}

void TrendlineData::save() const
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    if (!store)
        return;
    QList<platform::ObjectPtr> list;
    for (const auto &line : listOfTrendLines())
        list.append(line);
    store->saveTrendlinesArray(list);
}

TrendlineData::TrendLines TrendlineData::listOfTrendLines() const
{
    TrendLines copies;
    copies.reserve(m_listOfTrendLines.size());
    for (const auto &line : m_listOfTrendLines)
        if (line)
            copies.append(line->copyValues());
    return copies;
}
