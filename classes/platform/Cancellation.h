#pragma once
// Cutting short blocking work from another thread.
//
// A thread that may have to give up what it waits for runs that work inside a
// CancelScope of a stop token (std::stop_source::get_token()). A blocking call
// made on that thread while the scope stands (a service request waiting for
// its reply) reads the token with currentStopToken() and returns at once, as
// cancelled, when the token's source asks for a stop: it registers a
// std::stop_callback for as long as it blocks. A thread outside every scope
// gets a token that never stops, so its calls block as before.
#include <stop_token>

namespace platform {

// The token of the calling thread's innermost scope; a token without a
// source (stop_possible() false) outside any.
std::stop_token currentStopToken();

// Installs a token for the calling thread until the scope ends (scopes nest;
// the outer token comes back). Made and destroyed on the same thread.
class CancelScope
{
public:
    explicit CancelScope(std::stop_token token);
    ~CancelScope();
    CancelScope(const CancelScope &) = delete;
    CancelScope &operator=(const CancelScope &) = delete;

private:
    std::stop_token m_outer;
};

// A token that stops as soon as either of two tokens does (a task cut short
// by its pool and by its own screen). Made and destroyed on the thread that
// reads it.
class EitherStop
{
public:
    EitherStop(const std::stop_token &first, const std::stop_token &second)
        : m_byFirst(first, Relay{&m_either}),
          m_bySecond(second, Relay{&m_either})
    {
    }
    EitherStop(const EitherStop &) = delete;
    EitherStop &operator=(const EitherStop &) = delete;

    std::stop_token token() const { return m_either.get_token(); }

private:
    struct Relay
    {
        std::stop_source *either;
        void operator()() const { either->request_stop(); }
    };
    std::stop_source m_either;
    std::stop_callback<Relay> m_byFirst;
    std::stop_callback<Relay> m_bySecond;
};

} // namespace platform
