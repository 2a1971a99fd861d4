#pragma once
// A few values kept by key for drawings that come back rate after rate: the
// one asked for longest ago gives way to a new one. Meant for a handful of
// entries, found by a walk, and for one thread (declare it thread_local).
#include <QtGlobal>
#include <algorithm>
#include <vector>

template <class Key, class Value>
class KeptFew
{
public:
    explicit KeptFew(size_t capacity)
        : m_capacity(capacity)
    {
    }

    // The value kept for the key, now the one asked for last; null when
    // none is.
    Value *find(const Key &key)
    {
        ++m_asked;
        for (Entry &entry : m_entries) {
            if (entry.key == key) {
                entry.used = m_asked;
                return &entry.value;
            }
        }
        return nullptr;
    }

    // Keeps the value for a key find() did not find, in the place of the
    // one asked for longest ago when every place is taken.
    Value &keep(Key &&key, Value &&value)
    {
        if (m_entries.size() < m_capacity) {
            m_entries.push_back({std::move(key), std::move(value), m_asked});
            return m_entries.back().value;
        }
        Entry &slot = *std::min_element(m_entries.begin(), m_entries.end(),
                                        [](const Entry &a, const Entry &b) { return a.used < b.used; });
        slot = {std::move(key), std::move(value), m_asked};
        return slot.value;
    }

private:
    struct Entry
    {
        Key key;
        Value value;
        quint64 used;
    };
    std::vector<Entry> m_entries;
    size_t m_capacity;
    quint64 m_asked = 0;
};
