#pragma once
// While an object of this class lives, every warning, critical or fatal
// message of Qt fails the running test with the message's text (a painter
// used after its end, an unbalanced save and restore, a bad argument): a
// drawing test that provokes one checks less than it says. Debug and info
// messages pass to the handler that was in place. Objects nest; each puts
// back the handler it found.
#include <QtGlobal>

namespace testsupport {

class QtWarningsFail
{
public:
    QtWarningsFail();
    ~QtWarningsFail();
    QtWarningsFail(const QtWarningsFail &) = delete;
    QtWarningsFail &operator=(const QtWarningsFail &) = delete;

private:
    QtMessageHandler m_previous;
};

} // namespace testsupport
