#pragma once
// What every window area may use of the session: the service client its
// requests go through and the push calculation whose lock guards the order
// and position lists. The application delegate installs the session's
// answer while the service client lives; until then there is none (no
// request is sent). Any thread.
class Calculation;
class PushManager;
class WebService;

class SessionServices
{
public:
    virtual ~SessionServices() = default;
    // The service client of the session; null while there is none.
    virtual WebService *service() { return nullptr; }
    // The calculation of the push dispatch, which changes the same lists as
    // executions come in; null while there is none.
    virtual Calculation *calculation() { return nullptr; }
    // The push dispatch of the session (today's dealings follow its state of
    // the day's list); null while there is none.
    virtual PushManager *pushManager() { return nullptr; }
    // After an order request got no reply: reads again from the service
    // into the data cache everything a deal changes (the customer's orders
    // and positions, the position summary, the account and the day's profit
    // and loss summary; dealfigures::rereadAll), the lists under the
    // calculation's lock, so that the lists, the summary, the margin figures
    // and the quick-order windows show whether the order went through.
    // With a service that does not answer, each query may wait its full
    // time-out: a window hands the lost reply to the GUI thread (the user
    // is told at once) before its worker calls this.
    // Never on the GUI thread; nothing while there is no service client.
    virtual void reloadOrdersAndPositions();
};

SessionServices &sessionServices();
void setSessionServices(SessionServices *answer);
