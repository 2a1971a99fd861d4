#pragma once
// Helpers of the order and position screen tests: records made from short
// field lists, the pair table, fakes of the families the screens ask (the
// settlement windows, the one-click path of the order windows, the
// swap-point transfer), the theme, and the watching of the boxes and modal
// dialogs that come up.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/dto/OtcPositionSummaryDtos.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "core/SettingInfo.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/AccountRequests.h"
#include "mainwindow/api/OrderRequests.h"
#include "mainwindow/api/SettlementRequests.h"
#include "support/FakePairLookup.h"
#include "support/Wait.h"
#include "ui/design/DesignSettingData.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/UiSettingsHooks.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ImageSellBuyManager.h"

namespace positionstest {

using Fields = std::initializer_list<std::pair<const char *, const char *>>;

inline std::shared_ptr<OrderSearchDtos> order(Fields fields)
{
    QJsonObject o;
    for (const auto &[k, v] : fields)
        o.insert(QLatin1String(k), QString::fromUtf8(v));
    return std::make_shared<OrderSearchDtos>(OrderSearchDtos::fromJson(o));
}

inline std::shared_ptr<PositionSearchDtos> position(Fields fields)
{
    QJsonObject o;
    for (const auto &[k, v] : fields)
        o.insert(QLatin1String(k), QString::fromUtf8(v));
    return std::make_shared<PositionSearchDtos>(PositionSearchDtos::fromJson(o));
}

inline OtcPositionSummaryDtos summary(Fields fields)
{
    QJsonObject o;
    for (const auto &[k, v] : fields)
        o.insert(QLatin1String(k), QString::fromUtf8(v));
    return OtcPositionSummaryDtos::fromJson(o);
}

// USD/JPY (1, 3 decimals, first in the pair list), EUR/USD (9, 5 decimals),
// EUR/JPY (2), GBP/JPY (3).
class Pairs : public FakePairLookup
{
public:
    Pairs()
    {
        add(QStringLiteral("1"), QStringLiteral("USD/JPY"), QStringLiteral("10000"), QStringLiteral("3"));
        add(QStringLiteral("2"), QStringLiteral("EUR/JPY"), QStringLiteral("10000"), QStringLiteral("3"));
        add(QStringLiteral("3"), QStringLiteral("GBP/JPY"), QStringLiteral("10000"), QStringLiteral("3"));
        add(QStringLiteral("9"), QStringLiteral("EUR/USD"), QStringLiteral("10000"), QStringLiteral("5"));
        int sequence = 1;
        for (const char *code : {"1", "2", "3", "9"})
            if (auto pair = searchMarketConditionFromCode(QLatin1String(code)))
                std::const_pointer_cast<MarketConditionDtos>(pair)->symbolSequence = sequence++;
    }
    // The service's pair list in its order.
    QList<std::shared_ptr<const MarketConditionDtos>> list() const
    {
        QList<std::shared_ptr<const MarketConditionDtos>> out;
        for (const char *code : {"1", "2", "3", "9"})
            out.append(searchMarketConditionFromCode(QLatin1String(code)));
        return out;
    }
};

// The settlement family, written down.
class FakeSettlement : public SettlementRequests
{
public:
    FakeSettlement() { setSettlementRequests(this); }
    ~FakeSettlement() override { setSettlementRequests(nullptr); }

    void openCloseOrderWithType(int closeType, const PositionRow &positionItem, QWidget *) override
    {
        calls.append(QStringLiteral("close %1 %2").arg(closeType).arg(textOrEmpty(positionItem->positionId)));
    }
    void showCloseOrderFromPosition(const PositionList &positions, QWidget *, int parentFrm) override
    {
        QStringList ids;
        for (const auto &p : positions)
            ids.append(textOrEmpty(p->positionId));
        calls.append(QStringLiteral("several %1 %2").arg(ids.join(u',')).arg(parentFrm));
    }
    void showPackageCloseOrderDlg(const QString &symbolCode, const QString &side, const PositionList &posItem,
                                  const RateRow &rateItem, int showWith, QWidget *, bool callFromPositionList) override
    {
        QStringList ids;
        for (const auto &p : posItem)
            ids.append(textOrEmpty(p->positionId));
        calls.append(QStringLiteral("package %1 %2 %3 %4 %5 %6")
                         .arg(symbolCode, side, ids.join(u','))
                         .arg(showWith)
                         .arg(rateItem ? QStringLiteral("rate") : QStringLiteral("norate"))
                         .arg(callFromPositionList ? QStringLiteral("list") : QStringLiteral("summary")));
    }
    void showAllCloseOrderDlg(QWidget *) override { calls.append(QStringLiteral("all")); }
    // Every window of the family exists unless a test says otherwise.
    bool canShowCloseOrderFromPosition() const override { return answersAll; }
    bool canShowPackageCloseOrderDlg() const override { return answersAll; }
    bool canShowAllCloseOrderDlg() const override { return answersAll; }

    QStringList calls;
    bool answersAll = true;
};

// The order family's one-click path, written down: the reverse orders and
// the busy state; tells the position list at once that the order ended
// unless holding.
class FakeOrders : public OrderRequests
{
public:
    FakeOrders() { setOrderRequests(this); }
    ~FakeOrders() override { setOrderRequests(nullptr); }

    void oneClickDotenOrderWithSymbolCode(const QString &symbolCode, const QString &side, const QString &quantity,
                                          const OptionalText &rate, QWidget *, QObject *viewCtrl, int method) override
    {
        Q_UNUSED(rate)
        reverses.append(QStringLiteral("%1 %2 %3 %4").arg(symbolCode, side, quantity).arg(method));
        waiting = viewCtrl;
        if (!hold)
            finish();
    }
    void finish()
    {
        if (QPointer<QObject> vc = std::exchange(waiting, nullptr))
            QMetaObject::invokeMethod(vc.data(), "doAfterHaveResultOpen", Qt::DirectConnection);
    }
    void setOneClickCloseInProgress(bool inProgress) override { busy.append(inProgress); }
    void openChangeOrderDialog(const OrderSearchDtos &o, QWidget *, bool contentChanged) override
    {
        changes.append(textOrEmpty(o.orderId) + u'/' + textOrEmpty(o.orderSubId)
                       + (contentChanged ? QStringLiteral("*") : QString()));
    }
    bool canOpenChangeOrderDialog(const OrderSearchDtos &) const override { return true; }

    QStringList reverses;
    QList<bool> busy;
    QStringList changes;
    bool hold = false;
    QPointer<QObject> waiting;
};

class FakeAccount : public AccountRequests
{
public:
    FakeAccount() { setAccountRequests(this); }
    ~FakeAccount() override { setAccountRequests(nullptr); }
    void showSwapPointTransferDlg(const PositionList &positions, const QString &symbolCode, const QString &side,
                                  QWidget *, int parentFrm) override
    {
        calls.append(QStringLiteral("swap %1 %2 %3 %4").arg(positions.size()).arg(symbolCode, side).arg(parentFrm));
    }
    bool canShowSwapPointTransferDlg() const override { return true; }
    QStringList calls;
};

// The blue (0) or white (1) theme, the colours following it.
inline void loadTheme(int themeType)
{
    static int current = 0;
    current = themeType;
    UiSettingsHooks hooks = uiSettingsHooks();
    hooks.themeType = [] { return current; };
    setUiSettingsHooks(hooks);
    ColorDataBases::reset();
    ColorDataBases::loadColorDatabasesWithThemeName(themeType == 0 ? QStringLiteral("blue") : QStringLiteral("white"));
    DesignSettingData::reset();
    ImageSellBuyManager::applyColorForImageSellBuy();
}

// The order settings' operation switches, edited.
inline void setOperation(const std::function<void(OrderOperationSettings &)> &edit)
{
    auto settings = OrderSettings::getOrderSettings();
    auto op = std::make_shared<OrderOperationSettings>(*settings->orderOperation());
    edit(*op);
    settings->setOrderOperation(op);
}

// Answers every modal dialog as it comes up (polled from a timer, so the
// action runs inside the dialog's own event loop), writing down the alert
// boxes' titles and messages. The default action closes a box with OK.
class ModalWatcher
{
public:
    using Action = std::function<void(QDialog *)>;
    explicit ModalWatcher(Action action = nullptr)
        : m_action(std::move(action))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(5);
    }
    void setAction(Action action) { m_action = std::move(action); }
    QStringList messages;
    QStringList titles;
    // Whether each alert showed the information icon (a success).
    QList<bool> informationIcons;
    int seen = 0;

private:
    void poll()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog == m_last)
            return;
        m_last = dialog;
        ++seen;
        if (auto *alert = qobject_cast<AlertDlgCtrl *>(dialog)) {
            messages.append(alert->lcAlertMesage());
            titles.append(alert->lcAlertTitle());
            informationIcons.append(alert->imgIcon().toImage() == AlertDlgCtrl::informationIcon().toImage());
        }
        if (m_action)
            m_action(dialog);
        else if (auto *alert = qobject_cast<AlertDlgCtrl *>(dialog))
            alert->actOk();
        else
            dialog->reject();
    }
    Action m_action;
    QTimer m_timer;
    QPointer<QDialog> m_last;
};

} // namespace positionstest
