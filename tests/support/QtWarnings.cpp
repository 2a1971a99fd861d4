/*
 * Turns Qt's warnings into test failures through a process-wide message handler, installed by the
 * constructor and put back by the destructor, so nested objects must end in reverse order.
 */
#include "support/QtWarnings.h"

#include <QString>
#include <atomic>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

// The handler that was in place when the outermost object was made.
std::atomic<QtMessageHandler> g_outer{nullptr};

void failOnWarning(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtDebugMsg || type == QtInfoMsg) {
        if (const QtMessageHandler outer = g_outer.load())
            outer(type, context, text);
        return;
    }
    ADD_FAILURE() << "Qt warned: " << text.toStdString()
                  << (context.file ? " (" + std::string(context.file) + ":" + std::to_string(context.line) + ")"
                                   : std::string());
}

} // namespace

QtWarningsFail::QtWarningsFail()
    : m_previous(qInstallMessageHandler(failOnWarning))
{
    // For a nested object the previous handler is failOnWarning itself; storing it would make a
    // debug message call it without end.
    if (m_previous != failOnWarning)
        g_outer.store(m_previous);
}

QtWarningsFail::~QtWarningsFail()
{
    qInstallMessageHandler(m_previous);
}

} // namespace testsupport
