// The stateful demo account behind the local trading service: users and
// sessions, orders and their execution against the rate walk, positions,
// dealings, cash flows and the account's settings. Handlers read and change
// it; it knows nothing of the wire form except the rows it builds.
#pragma once

#include "DemoRecords.h"
#include "RateWalk.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <QTimer>

class DemoAccount : public QObject
{
    Q_OBJECT
public:
    explicit DemoAccount(quint64 seed, QObject *parent = nullptr);

    void reset();                       // back to the seeded start state
    RateWalk &rates() { return m_rates; }
    const RateWalk &rates() const { return m_rates; }
    quint64 seed() const { return m_seed; }

    // Sessions.
    bool login(const QString &userId, const QString &password, QString *sessionId, SimError *error);
    void logout(const QString &sessionId);
    SimUser *userForSession(const QString &sessionId);
    SimUser *user(const QString &userId);

    // Orders. Each returns false with the service's code on refusal.
    bool placeNormal(SimUser &u, const QJsonObject &leg, QString *orderId, SimError *e);
    bool placeComposite(SimUser &u, const QJsonObject &first, const QJsonObject &second, const QJsonObject &third,
                        QString *orderId, SimError *e);
    bool correct(SimUser &u, const QList<QJsonObject> &legs, SimError *e);
    bool cancel(SimUser &u, const QStringList &orderIds, SimError *e);
    bool exitPositions(SimUser &u, const QJsonArray &items, bool cancelOther, QStringList *orderIds, SimError *e);
    bool settleAll(SimUser &u, const QString &symbolCode, const QString &side, QStringList *orderIds, SimError *e);
    bool lockPositions(SimUser &u, const QJsonArray &items, SimError *e);
    bool transferSwap(SimUser &u, const QJsonArray &items, SimError *e);

    // Settlements at market held back (a test control): from now on they are
    // accepted and keep their position's lots bound, and are dealt after
    // delayMs (0: only when released); a negative delay deals them at once
    // again. releaseSettlementDeals deals every held one now and answers how
    // many.
    void holdSettlementDeals(qint64 delayMs);
    int releaseSettlementDeals();
    QJsonObject settlementDealState() const;

    // Money.
    qint64 paymentPossible(const SimUser &u) const;
    QString requestTransfer(SimUser &u, qint64 amount, const QString &cashFlowType);
    bool cancelPayment(SimUser &u, const QString &cashFlowId, SimError *e);

    // Rows in the service's wire form.
    QJsonObject orderRow(const SimOrder &o) const;
    QJsonObject positionRow(const SimUser &u, const SimPosition &p) const;
    QJsonObject accountMargin(const SimUser &u) const;
    QJsonObject positionSummary(const SimUser &u, const QString &symbolCode) const;
    QJsonObject priceRow(const QString &code) const;
    QJsonObject marketCondition(const PairSpec &p) const;

    double marginRate() const { return 0.04; }
    QString nextId(const char *kind);
    QString operationNumber();

    // Money moved outside of orders (transfers, payments): the push side
    // tells the client to fetch the account again.
    void accountChanged(const SimUser &u) { emit accountEvent(u.userId); }
    // The automatic-settlement setting was written: the push side tells the client.
    void autoSettlementChanged(const SimUser &u) { emit autoSettlementEvent(u.userId, u.autoSettlement); }

signals:
    // For the push side, once per operation: the orders and positions that
    // changed (current state), the positions that are gone, and whether the
    // balance moved.
    void ordersPushed(const QString &userId, const QList<SimOrder> &orders, const QList<SimPosition> &positions,
                      const QStringList &gonePositionIds, bool cashChanged);
    void accountEvent(const QString &userId);
    void autoSettlementEvent(const QString &userId, const QJsonObject &setting);

private:
    void onTick(const QString &code);
    // A held settlement is dealt (its delay ran out or it was released).
    bool dealHeldSettlement(SimUser &u, SimOrder &o);
    // The rules of the order types beyond the plain ones (OrderTypeRules.cpp):
    // a streaming order fills at once within its allowed slip and accepted
    // spread, a time-specified one waits for its moment.
    bool checkOrderTypeRules(const SimOrder &o, SimError *e) const;
    // A repeat order's first leg comes as type "10" whatever its condition:
    // with a price it is kept as a limit (11), with a trigger price as a
    // stop (12), so that from its moment it works as that type.
    static void typeRepeatFirstLeg(SimOrder &o);
    bool isInEffect(const SimOrder &o) const;
    bool fillsAtOnce(const SimOrder &o) const;
    // A repeat order's round (its first leg, repeat interval "1") filled:
    // the next round, its legs as they were placed a day later, waits to be
    // added when the operation ends (appendNextRounds, from flush) while
    // that day is not past the order's end date.
    void queueNextRound(const SimUser &u, const SimOrder &filled);
    void appendNextRounds(SimUser &u);
    void onClock();
    void seedUsers();
    void seedHistory(SimUser &u, bool rich);
    bool validateLeg(const SimUser &u, const SimOrder &o, SimError *e) const;
    SimOrder legFrom(const QJsonObject &leg) const;
    bool tryExecute(SimUser &u, SimOrder &o);
    void fill(SimUser &u, SimOrder &o, double price);
    void afterFill(SimUser &u, const SimOrder &filled, const QString &positionId, double price);
    QString openPosition(SimUser &u, const SimOrder &o, qint64 qty, double price);
    qint64 settlePosition(SimUser &u, SimPosition &p, qint64 qty, double price, const SimOrder &o);
    void releaseReservation(SimUser &u, const SimOrder &o);
    void recordHistory(SimUser &u, const SimOrder &o);
    double marginPerLot(const QString &code) const;
    qint64 requiredForPositions(const SimUser &u) const;
    qint64 requiredForOrders(const SimUser &u) const;
    qint64 unrealised(const SimPosition &p, double *valuation = nullptr, double *yenRate = nullptr) const;
    SimPosition *position(SimUser &u, const QString &positionId);
    void touch(const SimPosition &p) { m_touchedPositions.insert(p.positionId); }
    void flush(SimUser &u); // emits ordersPushed for what the operation touched

    quint64 m_seed;
    RateWalk m_rates;
    QHash<QString, SimUser> m_users;
    QHash<QString, QString> m_sessions; // session id -> user id
    QList<QPair<QString, int>> m_touchedOrders; // order id, leg
    QSet<QString> m_touchedPositions;
    bool m_cashTouched = false;
    QList<QPair<QString, SimOrder>> m_nextRounds; // user id, a leg of a repeat order's next round
    QTimer m_clock; // time-specified orders come into effect
    qint64 m_counter = 0;
    qint64 m_operation = 0;
    qint64 m_settlementDealDelayMs = -1; // below 0: settlements deal at once
    quint64 m_generation = 0;            // counts resets: a delay of the old state deals nothing
};
