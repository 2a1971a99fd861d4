#pragma once
// What the settings windows' tests share: a settings store of their own,
// three service pairs for the per-pair tables, the blue or white theme,
// recorded screen and shell requests, recorded notifications, and the
// standard dialogs answered as a test says (every modal box that shows is
// answered by the next answer in the queue; none left means a failure).
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

#include "core/StoreTestSupport.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/ScreenRequests.h"
#include "mainwindow/api/SettlementRequests.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/NotificationCenter.h"
#include "ui/design/DesignSettingData.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/kit/UiSettingsHooks.h"
#include "ui/theme/ColorDataBases.h"

namespace settingstest {

struct RecordedScreens : ScreenRequests
{
    // The screen types (the numbers the layouts store) asked for.
    QList<std::pair<int, Tabs>> relayouts;
    QList<int> openScreens; // what checkExistScreen answers yes for
    bool updateScreenLayoutOfType(ScreenKind type, Tabs tabs) override
    {
        relayouts.append({int(type), tabs});
        return true;
    }
    bool checkExistScreen(ScreenKind type) override { return openScreens.contains(int(type)); }
    QList<int> types() const
    {
        QList<int> out;
        for (const auto &r : relayouts)
            out.append(r.first);
        return out;
    }
};

struct RecordedShell : ShellRequests
{
    int marginBarRefreshes = 0;
    QList<bool> loginInfo;
    QWidget *main = nullptr;
    QWidget *window() override { return main; }
    void refreshMarginStatusBar() override { ++marginBarRefreshes; }
    void setLoginInfo(bool crossOrder) override { loginInfo.append(crossOrder); }
};

struct RecordedSettlement : SettlementRequests
{
    bool amountSpecifiedOpening = false;
    bool isAmountSpecifiedOpening() override { return amountSpecifiedOpening; }
};

// The names posted, in order, with their objects.
class NotificationRecorder : public QObject
{
public:
    explicit NotificationRecorder(const QStringList &names)
    {
        for (const QString &name : names)
            platform::NotificationCenter::defaultCenter().addObserver(
                this, name, [this](const platform::Notification &n) { posted.append({n.name, n.object}); });
    }
    ~NotificationRecorder() override { platform::NotificationCenter::defaultCenter().removeObserver(this); }
    QStringList names() const
    {
        QStringList out;
        for (const auto &p : posted)
            out.append(p.first);
        return out;
    }
    QList<std::pair<QString, QVariant>> posted;
};

// Answers the modal dialogs that show, one answer each, in order.
class ModalAnswerer
{
public:
    using Answer = std::function<void(QDialog *)>;
    ModalAnswerer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(5);
    }
    ~ModalAnswerer()
    {
        m_timer.stop();
        EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " answers left unused";
    }
    void then(Answer answer) { m_answers.push_back(std::move(answer)); }
    // The standard boxes: OK, Cancel, the close box.
    void ok() { then([](QDialog *d) { clickNamed(d, {"btnOK", "btnOk", "okButton"}); }); }
    void cancel() { then([](QDialog *d) { clickNamed(d, {"btnCancel", "cancelButton"}); }); }
    void close() { then([](QDialog *d) { d->close(); }); }
    // The titles of the windows answered, in order.
    const QStringList &seen() const { return m_seen; }

    static void clickNamed(QDialog *d, std::initializer_list<const char *> names)
    {
        for (const char *name : names)
            if (auto *b = d->findChild<QPushButton *>(QString::fromLatin1(name)); b && b->isVisible()) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no button to press in " << d->objectName().toStdString();
        d->done(0);
    }

private:
    void poll()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog == m_last)
            return;
        m_last = dialog;
        m_seen.append(dialog->windowTitle());
        if (m_answers.empty()) {
            ADD_FAILURE() << "an unexpected dialog: " << dialog->windowTitle().toStdString();
            dialog->done(0);
            return;
        }
        Answer answer = std::move(m_answers.front());
        m_answers.pop_front();
        // Answered from the event loop the dialog runs, after it has shown.
        QPointer<QDialog> guard(dialog);
        QTimer::singleShot(0, dialog, [guard, answer] {
            if (guard)
                answer(guard);
        });
    }
    QTimer m_timer;
    std::deque<Answer> m_answers;
    QPointer<QDialog> m_last;
    QStringList m_seen;
};

inline void useTheme(int themeType)
{
    static int current = 0;
    current = themeType;
    UiSettingsHooks hooks = uiSettingsHooks();
    hooks.themeType = [] { return current; };
    setUiSettingsHooks(hooks);
    ColorDataBases::reset();
    ColorDataBases::loadColorDatabasesWithThemeName(themeType == 0 ? QStringLiteral("blue") : QStringLiteral("white"));
    DesignSettingData::reset();
}

// A settings store, the shared order settings made anew with a row per
// service pair, the families recorded.
class SettingsTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        SettingInfo::getSettingInfo();
        useTheme(0);
        TooltipSetting::setSource([] { return true; });
        OrderSettings::setServicePairSource([] {
            return QList<OrderSettings::ServicePair>{{QStringLiteral("USDJPY"), QStringLiteral("USD/JPY")},
                                                     {QStringLiteral("EURUSD"), QStringLiteral("EUR/USD")},
                                                     {QStringLiteral("GBPJPY"), QStringLiteral("GBP/JPY")}};
        });
        OrderSettings::resetSharedInstanceForTesting();
        setScreenRequests(&screens);
        setShellRequests(&shell);
        setSettlementRequests(&settlement);
    }
    void TearDown() override
    {
        setScreenRequests(nullptr);
        setShellRequests(nullptr);
        setSettlementRequests(nullptr);
        TooltipSetting::setSource({});
        OrderSettings::resetSharedInstanceForTesting();
        OrderSettings::setServicePairSource({});
        DesignSettingData::reset();
        StoreTest::TearDown();
    }
    static std::shared_ptr<OrderSettings> shared() { return OrderSettings::getOrderSettings(); }

    RecordedScreens screens;
    RecordedShell shell;
    RecordedSettlement settlement;
};

} // namespace settingstest
