#pragma once
// A contract checked in code: CVN_ASSERT(cond, action).
//
// In the product a broken contract is a bug to hear about, not a reason to
// end the user's session: the first failure at a site is written to the
// system console (condition, file and line; later failures there are not
// repeated) and `action` runs, a return or a fallback assignment that lets
// the caller go on safely (not break or continue: the macro is a loop of
// its own).
//
// Fatal where bugs are hunted: in the sanitizer and fuzz builds (the
// compile definition CVN_ASSERT_FATAL, cmake/Sanitizers.cmake) and in the
// tests (the test main switches it on) a failure aborts with the message.
//
//     CVN_ASSERT(platform::isMainThread(), return);
//     CVN_ASSERT(index >= 0, index = 0);
#include <QtGlobal>
#include <functional>

class QString;

namespace platform {

// A failed CVN_ASSERT: written once per site (file and line), then abort()
// when asserts are fatal. Any thread.
void reportAssert(const char *condition, const char *file, int line);

// Whether a failed assert aborts: the build's choice (CVN_ASSERT_FATAL)
// until set; the test main sets it, a test of the soft form clears it.
bool assertsAreFatal();
void setAssertsFatal(bool fatal);

// Where the soft form writes its message: the system console unless a test
// puts its own sink here (empty: the system console again). Each sink hears
// a site once, whatever was reported before it.
void setAssertSink(std::function<void(const QString &)> sink);

} // namespace platform

#define CVN_ASSERT(cond, action)                                 \
    do {                                                         \
        if (Q_UNLIKELY(!(cond))) {                               \
            ::platform::reportAssert(#cond, __FILE__, __LINE__); \
            action;                                              \
        }                                                        \
    } while (false)
