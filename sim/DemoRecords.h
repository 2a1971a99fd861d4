// Plain state records of the demo account kept by DemoAccount.
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

struct SimError {
    QString code;
    QString message;
};

// One leg of an order. Legs of one composite order share the order id.
struct SimOrder {
    QString orderId;
    QString orderSubId;
    QString symbolCode;
    QString side;          // 1 buy, 2 sell
    QString openClose;     // 1 new, 2 settlement, 3 FIFO settlement
    QString orderType;
    qint64 qty = 0;
    QString price;
    QString triggerPrice;
    QString adjPrice;
    QString activatePrice;
    QString orderExpireType;
    QString orderExpireDate;
    QString orderExpireTime;
    QString straddle;
    QString slippage;
    QString acceptSpread;
    QString repeatInterval;
    QString repeatEndDate;
    QString pipSpread;
    QString closeSeq;
    QString closeOption;
    QString positionId;    // settlement orders: the position they settle
    QString status = QStringLiteral("3"); // 3 working, 9 waiting, 23/24 the same after a change
    QString orderDiv = QStringLiteral("1");
    QString received;
    QString executeDate;
    QString execPrice;
    qint64 execQty = 0;
    QString cancelDate;
    QString correctionDate;
    int version = 1;
    QString group;         // "", "IFD", "OCO", "IFO"
    int leg = 0;           // 0 first, 1 second, 2 third
    double trailBest = 0;  // best rate seen by a trail order
    bool dealHeld = false; // a settlement accepted whose deal the test controls hold back
};

struct SimPosition {
    QString positionId;
    QString entryOrderId;
    QString symbolCode;
    QString side;
    QString execDateTime;
    qint64 qty = 0;
    qint64 reserved = 0;  // lots held by pending settlement orders
    double execPrice = 0;
    qint64 swap = 0;       // unrealised swap, yen
    int lock = 2;          // 1 locked, 2 not locked
    int version = 1;
    qint64 exitPossible() const { return qty - reserved; }
    // A locked position stays open until it is unlocked: no settlement
    // deals it (settlementrules::checkNotLocked refuses the requests).
    bool isLocked() const { return lock == 1; }
};

struct SimUser {
    QString userId;
    QString password;
    QString customerName;
    QString serverSavedSettingFlg = QStringLiteral("0");
    // Pending document consent: deadlineFlag "0" means none.
    QString deadlineFlag = QStringLiteral("0");
    QString consentDocumentId;
    // The document to read, below the service's public pages ("documents/…");
    // the login reply turns it into a link with the service's own address.
    QString documentPath;
    QString canAgreementMsg;
    QString cantAgreementMsg;
    QString deadlineDate;

    qint64 cash = 0;
    qint64 paymentScheduled = 0;
    QList<SimOrder> orders;
    QList<SimPosition> positions;
    QList<QJsonObject> contracts;   // dealing rows, oldest first
    QList<QJsonObject> cashFlows;   // cash-flow rows, oldest first
    QHash<QString, QList<QJsonObject>> orderHistory; // order id -> row snapshots
    QJsonObject mailSetting;
    QList<QJsonObject> specifiedRates;
    QJsonObject autoSettlement;
    QJsonObject serverSaved;
};
