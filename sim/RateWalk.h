// Seeded random walk of the demo currency pairs: the live bid and ask of
// every pair, today's open, high and low, recent ticks and generated bars.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QTimer>

struct PairSpec {
    QString code;        // symbol code ("1", "2", ...)
    QString text;        // "USD/JPY"
    int digits = 3;      // decimal places of the prices
    qint64 lotAmount = 10000;
    int sequence = 0;
    double start = 0;    // first mid price
    double spreadPips = 0.3;
    double volPips = 0.4; // typical move a step, in pips
    int maxLot = 500;
    int positionMaxLot = 3000;

    double pip() const;
    QString base() const { return text.section(u'/', 0, 0); }
    QString quote() const { return text.section(u'/', 1, 1); }
};

struct Tick {
    qint64 seq = 0;
    QDateTime time;
    double bid = 0;
    double ask = 0;
};

struct Quote {
    QString code;
    qint64 seq = 0;
    double bid = 0;
    double ask = 0;
    double open = 0;
    double high = 0;
    double low = 0;
    double previousClose = 0;
    QDateTime highTime;
    QDateTime lowTime;
    QDateTime calcTime;
    double mid() const { return (bid + ask) / 2; }
};

class RateWalk : public QObject
{
    Q_OBJECT
public:
    explicit RateWalk(quint64 seed, QObject *parent = nullptr);

    static QList<PairSpec> demoPairs();

    void reset(quint64 seed);
    void start(int intervalMs);
    void stop();
    void step(); // one move of every pair

    const QList<PairSpec> &pairs() const { return m_pairs; }
    const PairSpec *pair(const QString &code) const;
    const PairSpec *pairByText(const QString &text) const;
    Quote quote(const QString &code) const;
    QList<Tick> ticks(const QString &code, int maxCount) const;

    // Yen value of one unit of the given currency (1 for JPY), from the
    // mid of its yen pair; 0 when the currency has no yen pair.
    double yenRate(const QString &currency) const;

    // Bars of a chart series, newest last: chartType is the interval code,
    // the newest bar (the one holding `until`, or the last before it while the
    // market is shut) ends at the current rate, and is not yet fixed while it
    // holds the present. Bars follow the Tokyo clock and the trading day
    // (07:00, 06:00 in US summer time): intraday bars while the market is
    // open, day bars at each trading day's start, week bars at Monday's,
    // month bars at the first trading day's.
    QList<QJsonObject> bars(const QString &code, int chartType, int count, const QDateTime &until) const;

    static int intervalSeconds(int chartType);
    QString priceText(const QString &code, double v) const;

signals:
    void ticked(const QString &code);
    void stepped(); // after every pair has moved

private:
    QList<PairSpec> m_pairs;
    QHash<QString, Quote> m_quotes;
    QHash<QString, QList<Tick>> m_ticks;
    QRandomGenerator m_rng;
    quint64 m_seed = 0;
    qint64 m_seq = 0;
    QTimer m_timer;
};
