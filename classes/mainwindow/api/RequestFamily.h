#pragma once
// One family of requests of the public face: an interface whose base answers
// every request with nothing (a request does nothing, a query finds
// nothing), and the one answer the application delegate installs for it.
// The family's accessor never gives null: until an answer is installed, and
// after it is taken back, the base answers. Read and replaced whole, any
// thread; the answer is not owned and outlives its installation.
//
//     class NewsRequests { public: virtual ~NewsRequests() = default; virtual void showNotification() {} };
//     NewsRequests &newsRequests();            // in the family's .cpp:
//     void setNewsRequests(NewsRequests *);    //   RequestFamily<NewsRequests> family(&nothing);
#include "platform/Assert.h"
#include "platform/Installed.h"

// The base's answer of a request that opens something: no area answers it.
// Reaching it is a fault, since every control that sends the request is
// enabled only while the request's query (canX() beside X()) says that an
// answer is installed. Reported once per site; fatal in the tests.
#define CVN_UNANSWERED(request) ::platform::reportAssert("an area answers " request, __FILE__, __LINE__)

template <class T>
class RequestFamily
{
public:
    constexpr explicit RequestFamily(T *nothing)
        : m_nothing(nothing),
          m_answer(nothing)
    {
    }
    RequestFamily(const RequestFamily &) = delete;
    RequestFamily &operator=(const RequestFamily &) = delete;

    T &get() const { return *m_answer.get(); }
    // nullptr restores the base.
    void set(T *answer) { m_answer.set(answer); }
    // Some area answers the family (its windows exist).
    bool isInstalled() const { return m_answer.get() != m_nothing; }

private:
    T *m_nothing;
    platform::Installed<T> m_answer;
};
