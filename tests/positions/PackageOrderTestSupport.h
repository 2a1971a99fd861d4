#pragma once
// Helpers of the package order tests: the pairs (with their largest lots),
// their rates and default lots in a data cache of the test's own, rows of
// the package table made from short descriptions, and a walk that clicks
// every enabled control of a window.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "PositionsTestSupport.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/settings/OrderSettingTableData.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/PackageOrderSetting.h"
#include "positions/package/PackageOrderData.h"
#include "push/cache/DataProvider.h"
#include "support/OrderSettingsEdit.h"

namespace packagetest {

// The rate row of a pair code.
inline push::RateRow rate(const char *code, const char *bid, const char *ask, const char *unit = "10,000")
{
    auto r = std::make_shared<PriceAndQuotationDtos>();
    r->symbolCode = QLatin1String(code);
    r->bidRate = QLatin1String(bid);
    r->askRate = QLatin1String(ask);
    r->strUnit = QString::fromUtf8(unit);
    return r;
}

// USD/JPY (1), EUR/JPY (2), GBP/JPY (3) and EUR/USD (9) as the service and
// the user offer them, their rates, each pair's default lot (2, 3, 4, 5)
// and largest lot (100, except EUR/USD 50).
class PackageFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setDataProvider(&cache);
        for (const char *code : {"1", "2", "3", "9"}) {
            auto pair =
                std::const_pointer_cast<MarketConditionDtos>(pairs.searchMarketConditionFromCode(QLatin1String(code)));
            pair->orderMaxLot = QLatin1String(code == QLatin1String("9") ? "50" : "100");
        }
        cache.setSoftArrMarketConditionServerForCalculating(pairs.list());
        DataProvider::StoredMarketConditionList stored;
        for (const auto &p : pairs.list()) {
            auto shown = MarketCondition::initWithMarketConditionDto(*p);
            shown->enable = true;
            stored.append(shown);
        }
        cache.setSoftArrMarketConditionStoredForCalculating(stored);
        cache.setRateBySymbolCode(QStringLiteral("1"), rate("1", "110.120", "110.123"));
        cache.setRateBySymbolCode(QStringLiteral("2"), rate("2", "130.500", "130.505"));
        cache.setRateBySymbolCode(QStringLiteral("3"), rate("3", "150.100", "150.110"));
        cache.setRateBySymbolCode(QStringLiteral("9"), rate("9", "1.10000", "1.10012"));
        QList<OrderSettings::ServicePair> servicePairs;
        for (const auto &p : pairs.list())
            servicePairs.append({p->symbolCode, p->symbolText});
        OrderSettings::setServicePairSource([servicePairs] { return servicePairs; });
        OrderSettings::resetSharedInstanceForTesting();
        int lot = 2;
        for (const char *code : {"1", "2", "3", "9"})
            OrderSettings::getOrderSettings()
                ->getSettingsWithCurrencyCode(QLatin1String(code))
                ->lotNum.setValue(QString::number(lot++));
        testsupport::editOrderInitial([](OrderInitialSettings &i) { i.crossOrder = 2; });
    }
    void TearDown() override
    {
        OrderSettings::setServicePairSource(nullptr);
        OrderSettings::resetSharedInstanceForTesting();
        setDataProvider(nullptr);
    }

    positionstest::Pairs pairs;
    DataProvider cache;
};

// Every enabled, visible button and pop-up of the widget, top to bottom,
// left to right (the order the walk clicks them in).
inline QList<QWidget *> enabledControls(QWidget *root)
{
    QList<QWidget *> out;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(root) || !w->isEnabled())
            continue;
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w))
            out.append(w);
    }
    std::stable_sort(out.begin(), out.end(), [root](QWidget *a, QWidget *b) {
        const QPoint pa = a->mapTo(root, QPoint(0, 0));
        const QPoint pb = b->mapTo(root, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return out;
}

// Uses the control as a user would: a click on a button, the next item of
// a pop-up.
inline void use(QWidget *control)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    } else if (auto *popup = qobject_cast<QComboBox *>(control); popup && popup->count() > 0) {
        const int next = (popup->currentIndex() + 1) % popup->count();
        popup->setCurrentIndex(next);
        emit popup->activated(next);
    }
}

} // namespace packagetest
