#pragma once
// Helpers for tests of keyed-archive records: round trips, and fixture
// archives written key by key under a record's class name (as an older or a
// damaged settings file would hold them).
#include <functional>
#include "platform/KeyedArchive.h"

namespace testsupport {

class FixtureRecord : public platform::ArchivedObject
{
public:
    using Writer = std::function<void(platform::KeyedArchiver &)>;
    FixtureRecord(QString storedClass, Writer writer) : m_class(std::move(storedClass)), m_writer(std::move(writer)) {}
    QString className() const override { return m_class; }
    void encodeWithCoder(platform::KeyedArchiver &coder) const override { if (m_writer) m_writer(coder); }
    void initWithCoder(const platform::KeyedUnarchiver &) override {}
    platform::ObjectPtr copy() const override { return std::make_shared<FixtureRecord>(*this); }

private:
    QString m_class;
    Writer m_writer;
};

// The archive of a record of class T whose keys are the ones the writer writes.
template <class T>
QByteArray fixtureArchive(FixtureRecord::Writer writer)
{
    return platform::KeyedArchiver::archivedDataWithRootObject(FixtureRecord(T::staticClassName(), std::move(writer)));
}

// A T read from such an archive.
template <class T>
std::shared_ptr<T> readFixture(FixtureRecord::Writer writer)
{
    return platform::KeyedUnarchiver::unarchive<T>(fixtureArchive<T>(std::move(writer)));
}

template <class T>
std::shared_ptr<T> roundTrip(const T &record)
{
    return platform::KeyedUnarchiver::unarchive<T>(platform::KeyedArchiver::archivedDataWithRootObject(record));
}

} // namespace testsupport
