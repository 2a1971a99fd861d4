#pragma once
// Asserts made soft for a scope: a broken contract is reported, and the
// reports collected here (from any thread), instead of ending the test.
#include <QString>
#include <QStringList>
#include <mutex>
#include "platform/Assert.h"

namespace testsupport {

class SoftAssertScope
{
public:
    SoftAssertScope() : m_wasFatal(platform::assertsAreFatal())
    {
        platform::setAssertsFatal(false);
        platform::setAssertSink([this](const QString &message) {
            std::lock_guard<std::mutex> guard(m_lock);
            m_messages.append(message);
        });
    }
    ~SoftAssertScope()
    {
        platform::setAssertSink({});
        platform::setAssertsFatal(m_wasFatal);
    }
    SoftAssertScope(const SoftAssertScope &) = delete;
    SoftAssertScope &operator=(const SoftAssertScope &) = delete;

    QStringList messages() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_messages;
    }

private:
    mutable std::mutex m_lock;
    QStringList m_messages;
    const bool m_wasFatal;
};

} // namespace testsupport
