#pragma once
// Helpers of the rate screen tests: the requests of the families written
// down as they come, windows that take a dropped pair, the theme the screens are drawn in, answering modal dialogs as they
// come up, and waiting for a condition.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "core/OpenOrderParam.h"
#include "mainwindow/api/ChartRequests.h"
#include "mainwindow/api/OrderRequests.h"
#include "mainwindow/api/QuickOrderRequests.h"
#include "mainwindow/api/ScreenRequests.h"
#include "mainwindow/api/SettingsRequests.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/design/DesignSettingData.h"
#include "ui/theme/RatePanelThemeManager.h"
#include "ui/kit/UiSettingsHooks.h"
#include "support/Wait.h"

namespace ratestest {

// A window that takes a dropped pair, writing it down where it is told.
struct Drop
{
    QWidget *target = nullptr;
    QString pair;
};
class DropWindow : public QWidget, public PairDropTarget
{
public:
    explicit DropWindow(QList<Drop> *drops = nullptr)
        : m_drops(drops)
    {
    }
    void setDrops(QList<Drop> *drops) { m_drops = drops; }
    bool dropCurrencyPair(const QString &pair) override
    {
        if (m_drops)
            m_drops->append({this, pair});
        return true;
    }

private:
    QList<Drop> *m_drops;
};

// The requests a rate screen makes of the order, quick-order, chart and
// settings families (fakes of the four), written down; installed while it
// lives. Drops on DropWindows given `drops` are written down too.
class RecordingRequests : public OrderRequests, public QuickOrderRequests, public ChartRequests, public SettingsRequests
{
public:
    RecordingRequests()
    {
        setOrderRequests(this);
        setQuickOrderRequests(this);
        setChartRequests(this);
        setSettingsRequests(this);
    }
    ~RecordingRequests() override
    {
        setOrderRequests(nullptr);
        setQuickOrderRequests(nullptr);
        setChartRequests(nullptr);
        setSettingsRequests(nullptr);
    }

    struct OneClick
    {
        QString symbolCode, side, quantity;
        OptionalText rate;
        QWidget *parent = nullptr;
        int method = 0;
    };
    struct Quick
    {
        int layout = 0;
        QString pair;
        bool isInitialLot = false;
        int lot = 0;
    };
    using Drop = ratestest::Drop;

    void showOpenOrder(const OpenOrderParam &param, QWidget *target) override
    {
        opened.append(param);
        targets.append(target);
    }
    void oneClickOrderWithSymbolCode(const QString &symbolCode, const QString &side, const QString &quantity,
                                     const OptionalText &rate, QWidget *parent, int method) override
    {
        oneClicks.append({symbolCode, side, quantity, rate, parent, method});
        if (holdOneClick)
            inFlight = true;
    }
    bool isOneClickOrderInFlight() override { return inFlight; }
    void showQuickOrder(int layout, QWidget *, const QString &pair, bool isInitialLot, int lot) override
    {
        quickOrders.append({layout, pair, isInitialLot, lot});
    }
    void showChartAlertAsAddNew(const QString &code, double value, bool bid, QWidget *) override
    {
        alerts.append(QStringLiteral("%1 %2 %3").arg(code).arg(value).arg(bid ? "bid" : "ask"));
    }
    bool canShowChartAlert() const override { return true; }
    bool canOpenQuickOrder() const override { return true; }
    bool canOpenQuickOrder(int) const override { return true; }
    void openOrderSettingScreenWithInitialViewCtrlIdx(int index) override { settingPages.append(index); }
    void openDesignSettingScreenWithInitialViewCtrlIdx(int index) override { designPages.append(index); }

    QList<OpenOrderParam> opened;
    QList<QWidget *> targets;
    QList<OneClick> oneClicks;
    QList<Quick> quickOrders;
    QStringList alerts;
    QList<int> settingPages;
    QList<int> designPages;
    QList<Drop> drops;
    // A one-click order stays in flight once sent (until cleared).
    bool holdOneClick = false;
    bool inFlight = false;
};

// Loads the theme (0 blue, 1 white) and makes the colours follow it.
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
    RatePanelThemeManager::resetThemeManager();
}

// Waits for the condition (fails the test when it does not come in time).
inline bool waitFor(const std::function<bool()> &condition, int timeoutMs = 5000)
{
    const bool met = bool(testsupport::waitFor(condition, timeoutMs));
    EXPECT_TRUE(met) << "condition not met in time";
    return met;
}

// Runs the action on each modal dialog that comes up while it lives (polled
// from a timer, so the action runs inside the dialog's own event loop); a
// dialog the action leaves open is closed after 5 s, failing the test.
class WhenModal
{
public:
    explicit WhenModal(std::function<void(QDialog *)> action) : m_action(std::move(action))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(5);
    }
    int seen() const { return m_seen; }

private:
    void poll()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog == m_last)
            return;
        m_last = dialog;
        ++m_seen;
        QPointer<QDialog> guard(dialog);
        m_action(dialog);
        QTimer::singleShot(5000, [guard] {
            if (guard && guard->isVisible()) {
                ADD_FAILURE() << "dialog left open";
                guard->done(0);
            }
        });
    }
    std::function<void(QDialog *)> m_action;
    QTimer m_timer;
    QPointer<QDialog> m_last;
    int m_seen = 0;
};

// The button of the dialog with the object name.
inline QPushButton *buttonNamed(QDialog *dialog, const QString &name)
{
    return dialog ? dialog->findChild<QPushButton *>(name) : nullptr;
}

} // namespace ratestest
