#pragma once
// Helpers for the change-order tests against the local trading service:
// pending orders placed at the service (normal and composite) and read into
// the cache, the change window opened for one as an order list opens it
// (the order family's answer), the change records the service received,
// and small builders of legs.
#include <QApplication>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "OrderSimSession.h"
#include "OrderWindowTestSupport.h"
#include "WebService/dto/InputOrderDto.h"
#include "orders/change/ChangeOrderWinCtrl.h"
#include "orders/inputs/ExpirationOrderViewCtrl.h"
#include "WebService/dto/OrderLegs.h"
#include "push/cache/CommonUtils.h"
#include "push/cache/OrdersAndPositionsSearch.h"
#include "core/OrderRateRules.h"
#include "ui/widgets/CustomClickButton.h"
#include "ui/widgets/RadioMatrix.h"
#include "support/Wait.h"

namespace ordertest {

inline const QString kCorrect = QStringLiteral("orderCorrectService/correctOrder");
inline const QString kUsdJpyCode = QStringLiteral("1");

// The keys of the first change record and of the second and third.
inline const QStringList kFirstChangeKeys{"orderId",         "orderQty",        "openClose",    "orderExpireType",
                                          "orderExpireDate", "orderExpireTime", "orderPrice",   "triggerPrice",
                                          "adjPrice",        "activatePrice",   "repeatEndDate"};
inline const QStringList kFollowOnChangeKeys{"orderId",         "orderQty",        "openClose",  "orderExpireType",
                                             "orderExpireDate", "orderExpireTime", "orderPrice", "triggerPrice",
                                             "adjPrice",        "pipSpread"};

using Fields = QMap<QString, QString>;

// Every key of the record: the named ones with their texts, the others empty.
inline void expectRecord(const QJsonObject &record, const QStringList &keys, const Fields &named, const char *which)
{
    SCOPED_TRACE(which);
    QStringList actual = record.keys();
    QStringList expected = keys;
    std::sort(actual.begin(), actual.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(actual, expected);
    for (const QString &key : std::as_const(expected))
        EXPECT_EQ(record.value(key).toString(), named.value(key)) << key.toStdString();
}

inline void typeInto(QLineEdit *field, const QString &text)
{
    field->setText(text);
    Q_EMIT field->textEdited(text);
    Q_EMIT field->editingFinished();
}

inline QString price(double value, int digits = 3)
{
    return QString::number(value, 'f', digits);
}

// A leg of a new order at the service (the fields the test names; the rest empty).
inline InputMultiOrderDto leg(const Fields &fields)
{
    InputMultiOrderDto dto = orderlegs::emptyLeg();
    const QMap<QString, OptionalText *> fieldOf{{"orderSubId", &dto.orderSubId},
                                                {"symbolCode", &dto.symbolCode},
                                                {"orderQty", &dto.orderQty},
                                                {"orderType", &dto.orderType},
                                                {"side", &dto.side},
                                                {"openClose", &dto.openClose},
                                                {"orderExpireType", &dto.orderExpireType},
                                                {"orderExpireDate", &dto.orderExpireDate},
                                                {"orderExpireTime", &dto.orderExpireTime},
                                                {"price", &dto.price},
                                                {"triggerPrice", &dto.triggerPrice},
                                                {"straddle", &dto.straddle},
                                                {"adjPrice", &dto.adjPrice},
                                                {"activatePrice", &dto.activatePrice},
                                                {"pipSpread", &dto.pipSpread},
                                                {"repeatInterval", &dto.repeatInterval},
                                                {"repeatEndDate", &dto.repeatEndDate}};
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        EXPECT_TRUE(fieldOf.contains(it.key())) << it.key().toStdString();
        if (fieldOf.contains(it.key()))
            *fieldOf.value(it.key()) = it.value();
    }
    return dto;
}

// A fixture of change-order tests: deal acceptance and the confirmation
// off, the bid/ask stop-loss offered; a main window shown.
template <class Derived>
class ChangeOrderSimTest : public OrderSimTest<Derived>
{
protected:
    void SetUp() override
    {
        OrderSimTest<Derived>::SetUp();
        if (::testing::Test::HasFatalFailure())
            return;
        OrderSimSession::setOperation([](OrderOperationSettings &o) {
            o.dealAcceptance = false;
            o.confirmScreen = false;
            o.bidAskStopLoss = true;
        });
        mainWindow.resize(900, 700);
        mainWindow.show();
        this->session.services.mainWindowShown = &mainWindow;
    }
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *change = qobject_cast<ChangeOrderWinCtrl *>(w))
                change->close();
        EXPECT_TRUE(
            testsupport::waitFor([] { return ChangeOrderWinCtrl::getListOfOrderListWindowController().isEmpty(); }));
        this->session.services.mainWindowShown = nullptr;
        OrderSimTest<Derived>::TearDown();
    }

    double bid() const
    {
        return OrderRateRules::rateValue(this->session.cache.getRateBySymbolCode(kUsdJpyCode, false)->bidRate);
    }

    bool reload()
    {
        WebService *c = this->session.client.get();
        DataProvider &cache = this->session.cache;
        Calculation *calc = this->session.services.calculation();
        return runOnWorker([&] { return OrdersAndPositionsSearch::reload(*c, cache, calc); });
    }

    // A pending order placed at the service and read into the cache; its id.
    QString place(const InputMultiOrderDto &first, const std::optional<InputMultiOrderDto> &second = std::nullopt,
                  const std::optional<InputMultiOrderDto> &third = std::nullopt)
    {
        NSCustomResult r;
        WebService *client = this->session.client.get();
        const OptionalText id = runOnWorker([&] {
            if (!second)
                return client->executeNormalOrder(orderlegs::orderOf(first), r, QStringLiteral("test"));
            return client->executeCompositOrder(first, *second, third.value_or(orderlegs::emptyLeg()), r,
                                                QStringLiteral("test"));
        });
        EXPECT_TRUE(id && !id->isEmpty())
            << textOrEmpty(r.result).toStdString() << " " << textOrEmpty(r.message).toStdString();
        EXPECT_TRUE(reload());
        return textOrEmpty(id);
    }

    // The cached rows of the order.
    QList<std::shared_ptr<const OrderSearchDtos>> rowsOf(const QString &orderId) const
    {
        QList<std::shared_ptr<const OrderSearchDtos>> out;
        for (const auto &row : CommonUtils::ordersWithOrderId(orderId))
            out.append(row);
        return out;
    }
    // The cached row of the order's leg.
    std::shared_ptr<const OrderSearchDtos> rowOf(const QString &orderId, const QString &subId) const
    {
        for (const auto &row : rowsOf(orderId))
            if (row->orderSubId == subId)
                return row;
        return nullptr;
    }

    // The change window of the order, opened as the order list opens it
    // (from one row of the order; the first unless named).
    QPointer<ChangeOrderWinCtrl> open(const QString &orderId, const QString &subId = QString(),
                                      bool contentChanged = false)
    {
        const auto rows = rowsOf(orderId);
        EXPECT_FALSE(rows.isEmpty());
        if (rows.isEmpty())
            return nullptr;
        std::shared_ptr<const OrderSearchDtos> row = subId.isEmpty() ? rows.first() : rowOf(orderId, subId);
        EXPECT_TRUE(row);
        if (!row)
            return nullptr;
        EXPECT_TRUE(OrderWinCtrl::orderRequestsAnswer().canOpenChangeOrderDialog(*row));
        OrderWinCtrl::orderRequestsAnswer().openChangeOrderDialog(*row, &mainWindow, contentChanged);
        QPointer<ChangeOrderWinCtrl> w = visibleChangeWindow();
        EXPECT_TRUE(w);
        return w;
    }
    static QPointer<ChangeOrderWinCtrl> visibleChangeWindow()
    {
        for (const QPointer<ChangeOrderWinCtrl> &w : ChangeOrderWinCtrl::getListOfOrderListWindowController())
            if (w && w->isVisible())
                return w;
        return nullptr;
    }

    // Order in the window (it sends at once, the confirmation being off),
    // and its outcome: after a refusal or a lost reply the orders are read
    // again on the window's queue, the window busy until then.
    void order(ChangeOrderWinCtrl *w)
    {
        QPointer<ChangeOrderWinCtrl> window(w);
        w->controls().btnOrder->click();
        ASSERT_TRUE(testsupport::waitFor([&] { return !window || !window->isBusyToOrder(); }));
    }

    // The given leg's record of the last change the service received.
    QJsonObject lastRecord(const char *leg) const
    {
        const QList<QJsonObject> sent = this->session.requestsTo(kCorrect);
        return sent.isEmpty() ? QJsonObject() : sent.last().value(QLatin1String(leg)).toObject();
    }
    // The next changes are recorded and answered "OK" without being performed
    // (count 0: every one until the end of the test).
    void acceptWithoutPerforming(int count = 0) const
    {
        this->session.fault(kCorrect, QStringLiteral("result"), QStringLiteral("OK"), count);
    }

    QWidget mainWindow;
};

} // namespace ordertest
