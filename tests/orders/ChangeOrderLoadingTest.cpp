// How the change-order window reads a pending order: which panel shows it
// (by its first leg's sub id and condition), which leg each row fills and
// with which of its fields, and the copies kept as loaded; rows no change
// panel shows open nothing.
#include <gtest/gtest.h>

#include "WebService/dto/OrderSearchDtos.h"
#include "orders/change/ChangeOrderPageHost.h"
#include "orders/change/ChangeOrderWinCtrl.h"

namespace {

using Row = std::shared_ptr<const OrderSearchDtos>;

// A row of an order's leg with every field read by the window set to a
// text naming the field and the sub id ("price@10").
Row row(const QString &subId, const QString &type)
{
    auto r = std::make_shared<OrderSearchDtos>();
    r->orderId = QStringLiteral("O1");
    r->orderSubId = subId;
    r->orderType = type;
    const auto named = [&subId](const char *field) { return QString::fromLatin1(field) + u'@' + subId; };
    r->symbolCode = named("symbolCode");
    r->orderQty = named("orderQty");
    r->buySellType = named("side");
    r->openClose = named("openClose");
    r->orderExpireType = named("orderExpireType");
    r->orderExpireDate = named("orderExpireDate");
    r->orderExpireTime = named("orderExpireTime");
    r->orderPrice = named("price");
    r->triggerPrice = named("triggerPrice");
    r->adjPrice = named("adjPrice");
    r->activatePrice = named("activatePrice");
    r->activateDateTime = named("activateDateTime");
    r->straddle = named("straddle");
    r->pipSpread = named("pipSpread");
    return r;
}

// The leg's fields that hold a text, by name.
QMap<QString, QString> filled(const InputMultiOrderDto &leg)
{
    const QList<std::pair<const char *, const OptionalText *>> fields{{"orderSubId", &leg.orderSubId},
                                                                      {"symbolCode", &leg.symbolCode},
                                                                      {"orderQty", &leg.orderQty},
                                                                      {"orderType", &leg.orderType},
                                                                      {"side", &leg.side},
                                                                      {"openClose", &leg.openClose},
                                                                      {"orderExpireType", &leg.orderExpireType},
                                                                      {"orderExpireDate", &leg.orderExpireDate},
                                                                      {"orderExpireTime", &leg.orderExpireTime},
                                                                      {"price", &leg.price},
                                                                      {"triggerPrice", &leg.triggerPrice},
                                                                      {"adjPrice", &leg.adjPrice},
                                                                      {"activatePrice", &leg.activatePrice},
                                                                      {"activateDateTime", &leg.activateDateTime},
                                                                      {"straddle", &leg.straddle},
                                                                      {"pipSpread", &leg.pipSpread},
                                                                      {"slippagePrice", &leg.slippagePrice},
                                                                      {"acceptSpread", &leg.acceptSpread},
                                                                      {"repeatInterval", &leg.repeatInterval},
                                                                      {"repeatEndDate", &leg.repeatEndDate}};
    QMap<QString, QString> out;
    for (const auto &[name, value] : fields)
        if (value->has_value() && !(*value)->isEmpty())
            out.insert(QString::fromLatin1(name), **value);
    return out;
}

QStringList namesOf(const QMap<QString, QString> &fields)
{
    return fields.keys();
}

TEST(ChangeOrderLoading, ThePanelOfAnOrderByItsFirstLegsSubIdAndCondition)
{
    struct Case
    {
        const char *subId, *condition;
        int panel;
    };
    const QList<Case> cases = {{"1", "1", 0},   {"1", "2", 0},  {"1", "3", 0},  {"1", "9", 0},  {"1", "14", 0},
                               {"1", "15", 0},  {"1", "17", 0}, {"1", "10", 5}, {"1", "12", 5}, {"1", "4", -1},
                               {"1", "16", -1}, {"4", "2", 2},  {"4", "11", 5}, {"11", "3", 1}, {"13", "9", 3},
                               {"13", "10", 5}, {"2", "2", 4},  {"", "2", 4},   {"x", "2", 4}};
    for (const Case &c : cases)
        EXPECT_EQ(ChangeOrderPageHost::convertOrderSubIdToOrderType(QString::fromLatin1(c.subId),
                                                                    QString::fromLatin1(c.condition)),
                  c.panel)
            << c.subId << "/" << c.condition;
    // Rows a change panel does not show: none, a streaming leg, a leg of
    // another kind, an order type without a panel.
    EXPECT_EQ(ChangeOrderPageHost::changePanelOf({}), -1);
    EXPECT_EQ(ChangeOrderPageHost::changePanelOf({row("2", "2")}), -1);
    EXPECT_EQ(ChangeOrderPageHost::changePanelOf({row("4", "2"), row("7", "2")}), -1);
    EXPECT_EQ(ChangeOrderPageHost::changePanelOf({row("1", "4")}), -1);
    EXPECT_FALSE(ChangeOrderWinCtrl::canChange({row("10", "2")})) << "a settlement leg alone has no first leg";
    EXPECT_TRUE(ChangeOrderWinCtrl::canChange({row("13", "2"), row("14", "2"), row("15", "3")}));
}

TEST(ChangeOrderLoading, EachRowFillsItsLegWithTheFieldsOfItsKind)
{
    ChangeOrderWinCtrl window; // not loaded: its page host alone
    ChangeOrderPageHost &host = window.changePageHost();
    const QStringList opening{"orderSubId",   "symbolCode",      "orderQty",        "orderType",        "side",
                              "openClose",    "orderExpireType", "orderExpireDate", "orderExpireTime",  "price",
                              "triggerPrice", "adjPrice",        "activatePrice",   "activateDateTime", "straddle"};
    struct Case
    {
        const char *name;
        QList<Row> rows;
        int panel;
        QStringList first, second, third;
    };
    QStringList ocoFirst = opening;
    ocoFirst.removeAll(QStringLiteral("activatePrice"));
    ocoFirst.removeAll(QStringLiteral("activateDateTime"));
    const QList<Case> cases = {
        {"IFO",
         {row("13", "2"), row("14", "2"), row("15", "9")},
         3,
         opening,
         {"orderSubId", "orderType", "side", "openClose", "orderExpireType", "price", "pipSpread"},
         {"orderSubId", "orderType", "side", "openClose", "triggerPrice", "adjPrice", "pipSpread"}},
        {"IFD",
         {row("4", "2"), row("10", "3")},
         2,
         opening,
         {"orderSubId", "orderType", "side", "openClose", "orderExpireType", "price", "triggerPrice", "adjPrice",
          "pipSpread"},
         {}},
        {"OCO",
         {row("11", "2"), row("12", "3")},
         1,
         ocoFirst,
         {"orderSubId", "orderType", "side", "openClose", "price", "triggerPrice", "adjPrice"},
         {}},
        {"time-specified alone", {row("1", "11")}, 5, opening, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(host.loadOrderRows(c.rows), c.panel);
        QStringList first = c.first;
        std::sort(first.begin(), first.end());
        QStringList second = c.second;
        std::sort(second.begin(), second.end());
        QStringList third = c.third;
        std::sort(third.begin(), third.end());
        EXPECT_EQ(namesOf(filled(host.inputOrderDtoFirst())), first);
        EXPECT_EQ(namesOf(filled(host.inputOrderDtoSecond())), second);
        EXPECT_EQ(namesOf(filled(host.inputOrderDtoThird())), third);
        // Copied as they are: the side is the row's buySellType, the price its orderPrice.
        const QString lead = textOrEmpty(c.rows.first()->orderSubId);
        EXPECT_EQ(host.inputOrderDtoFirst().side, QStringLiteral("side@") + lead);
        EXPECT_EQ(host.inputOrderDtoFirst().price, QStringLiteral("price@") + lead);
        // The copies are the legs as loaded.
        EXPECT_EQ(filled(host.inputOrderDtoFirstForCheck()), filled(host.inputOrderDtoFirst()));
        EXPECT_EQ(filled(host.inputOrderDtoSecondForCheck()), filled(host.inputOrderDtoSecond()));
        EXPECT_EQ(filled(host.inputOrderDtoThirdForCheck()), filled(host.inputOrderDtoThird()));
    }
    // A row of a kind no panel shows: nothing loaded, no copies.
    EXPECT_EQ(host.loadOrderRows({row("4", "2"), row("2", "2")}), -1);
    EXPECT_TRUE(filled(host.inputOrderDtoFirst()).isEmpty());
    EXPECT_TRUE(filled(host.inputOrderDtoFirstForCheck()).isEmpty());
}

TEST(ChangeOrderLoading, TheOpeningParametersOrderTypeOfTheFirstRow)
{
    const QList<std::pair<const char *, int>> cases = {{"4", 2},  {"10", 2}, {"11", 1}, {"12", 1}, {"13", 3},
                                                       {"14", 3}, {"15", 3}, {"2", 4},  {"1", 0},  {"7", 0}};
    for (const auto &[subId, type] : cases)
        EXPECT_EQ(ChangeOrderWinCtrl::convertToOpenParamOrderType(*row(QString::fromLatin1(subId), "2")), type)
            << subId;
}

} // namespace
