#pragma once
// What the account tests share: a signed-in session at the local trading
// service (the service client of demo01, the session services the windows
// use, a main window to parent them), the answers the tests give the
// dialogs as they come up (DialogAnswers, polled from the event loop, so
// dialogs that run modally are answered too), the message boxes answered
// and written down (BoxWatcher), the browser recorded, and the theme and
// language of a look.
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QLineEdit>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include "WebService/ConnectionTestSupport.h"
#include "WebService/ConnectionUtils.h"
#include "WebService/WebService.h"
#include "WebService/dto/CashFlowHistoryDtos.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "push/cache/DataProvider.h"
#include "push/cache/OrdersAndPositionsSearch.h"
#include "account/AccountServiceCall.h"
#include "account/TargetMailSettingInputWinCtrl.h"
#include "core/SettingInfo.h"
#include "platform/Bundle.h"
#include "support/BoxWatcher.h"
#include "support/LostReplyTurns.h"
#include "support/RecordingBrowser.h"
#include "support/SimProcess.h"
#include "support/TradingSimSession.h"
#include "support/Wait.h"
#include "support/WindowAreaServices.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/kit/BrowserUrl.h"
#include "ui/kit/TooltipSetting.h"

namespace accounttest {

using testsupport::BoxWatcher;
using testsupport::RecordingBrowser;
using testsupport::waitFor;

// The session and shell faked, the re-reading of the orders, positions and
// account counted.
class AccountServices : public testsupport::TestServices
{
public:
    void reloadOrdersAndPositions() override
    {
        rereadGate.pass();
        ++reloads;
        TestServices::reloadOrdersAndPositions();
    }
    testsupport::RereadGate rereadGate;
    std::atomic<int> reloads{0};
};

inline void useLook(int themeType, int language)
{
    testsupport::loadTheme(themeType);
    SettingInfo::getSettingInfo()->setLanguageType(language);
}

// Answers each dialog of a type once each time one comes on screen: the
// handler of its type runs with it (the dialog may run modally). A modal
// window left on screen for 15 s, answered or not, fails the test and is
// closed, so a flow that waits for an answer nobody gives ends.
class DialogAnswers
{
public:
    DialogAnswers()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }
    // modalOnly: only while it runs modally.
    template <class T>
    void on(std::function<void(T *)> handler, bool modalOnly = false)
    {
        m_handlers.append([handler, modalOnly](QWidget *w) {
            if (auto *d = qobject_cast<T *>(w); d && (!modalOnly || w->isModal())) {
                handler(d);
                return true;
            }
            return false;
        });
    }
    void clear() { m_handlers.clear(); }
    int answered() const { return m_answered; }

private:
    void poll()
    {
        QSet<QWidget *> visible;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                visible.insert(w);

        // A window that has left the screen is answered again when it comes back.
        for (auto it = m_seen.begin(); it != m_seen.end();) {
            if (!it->data() || !visible.contains(it->data()))
                it = m_seen.erase(it);
            else
                ++it;
        }
        for (auto it = m_modalSince.begin(); it != m_modalSince.end();) {
            if (!visible.contains(it.key()))
                it = m_modalSince.erase(it);
            else
                ++it;
        }
        for (QWidget *w : std::as_const(visible)) {
            if (w->isModal() && !m_modalSince.contains(w))
                m_modalSince[w].start();
            if (w->isModal() && m_modalSince[w].elapsed() > 15000) {
                ADD_FAILURE() << "a modal window was left on screen: " << w->metaObject()->className();
                m_modalSince.remove(w);
                w->close();
                continue;
            }
            if (std::any_of(m_seen.cbegin(), m_seen.cend(), [w](const QPointer<QWidget> &p) { return p == w; }))
                continue;
            const auto handlers = m_handlers;
            for (const auto &handler : handlers) {
                QPointer<QWidget> guard(w);
                m_seen.append(guard);
                if (handler(w)) {
                    ++m_answered;
                    break;
                }
                m_seen.removeLast();
            }
        }
    }

    QTimer m_timer;
    QList<std::function<bool(QWidget *)>> m_handlers;
    QList<QPointer<QWidget>> m_seen;
    QHash<QWidget *, QElapsedTimer> m_modalSince;
    int m_answered = 0;
};

// demo01 signed in, a main window on screen, tooltips on.
class AccountSession : public testsupport::AreaSimSession<AccountServices>
{
public:
    bool start(SimProcess &sim, QString *why) { return TradingSimSession::start(sim, why, Feed::Prices); }

    QList<QJsonObject> requestsTo(const QString &servicePath) const { return sim().requestsTo(servicePath); }
    int countOf(const QString &servicePath) const { return sim().countOf(servicePath); }
    // A fault for the next `count` requests of the path (see sim/README.md).
    void fault(const QString &path, const QString &mode, const QString &result = QString(), int count = 1,
               const QString &message = QString()) const
    {
        ASSERT_TRUE(sim().armFault(path, mode, {result, message, count, 0}));
    }
    // The open positions as the service holds them, into the data cache.
    bool reloadPositions()
    {
        return runOnWorker([&] { return OrdersAndPositionsSearch::reload(*client, cache, nullptr); });
    }
    // The transfer information of demo01 now.
    BondTransferDto transferInfo()
    {
        NSCustomResult r;
        const auto info = runOnWorker([&] { return client->getBondTransferInfo(r, QStringLiteral("test")); });
        return info.value_or(BondTransferDto());
    }

    std::unique_ptr<QWidget> mainWindow;

protected:
    // The open positions too, a main window, the first look, the tooltips on.
    bool installFamilies(QString *why) override
    {
        useLook(0, 0);
        TooltipSetting::setSource([] { return true; });
        if (!reloadPositions()) {
            *why = QStringLiteral("no positions");
            return false;
        }
        mainWindow = std::make_unique<QWidget>();
        mainWindow->resize(1000, 700);
        mainWindow->show();
        services.mainWindow = mainWindow.get();
        return AreaSimSession::installFamilies(why);
    }
    void beforeStop() override { accountservice::waitForIdle(); }
    void takeBackFamilies() override
    {
        AreaSimSession::takeBackFamilies();
        TooltipSetting::setSource({});
        mainWindow.reset();
    }
};

// The suite's service with a signed-in session before each test, the boxes
// answered, the dialogs answered as a test says, the browser and the
// request machinery's log entries (every level) recorded. A fixture that
// needs the service's clock pinned names the moment.
template <class Derived>
class AccountSimTest : public SimSuiteTest<Derived>
{
public:
    static QStringList simArguments() { return AccountSession::simArguments(); }

protected:
    void SetUp() override
    {
        SimSuiteTest<Derived>::SetUp();
        if (::testing::Test::HasFatalFailure())
            return;
        if (const char *now = pinnedClock()) {
            ASSERT_EQ(this->sim->post(QStringLiteral("sim/clock"), {{"now", now}}).status, 200);
        }
        QString why;
        ASSERT_TRUE(session.start(*this->sim, &why)) << why.toStdString();
        ConnectionUtils::setLogObserver([this](const QString &prefix, const QString &text, bool) {
            QMutexLocker lock(&m_logMutex);
            m_logged.append(prefix + text);
        });
    }
    void TearDown() override
    {
        answers.clear();
        accountservice::waitForIdle();
        ConnectionUtils::setLogObserver({});
        session.stop();
    }
    // What the request machinery handed to the log, one entry a line.
    QString logged()
    {
        QMutexLocker lock(&m_logMutex);
        return m_logged.join(u'\n');
    }
    // The service's moment ("yyyy.MM.dd.HH.mm.ss", Tokyo), or its running clock.
    virtual const char *pinnedClock() const { return nullptr; }

    AccountSession session;
    BoxWatcher boxes;
    DialogAnswers answers;
    RecordingBrowser browser;

private:
    QMutex m_logMutex;
    QStringList m_logged;
};

// The body of a recorded request, below its first key.
inline QJsonObject inner(const QJsonObject &body, const char *key)
{
    return body.value(QString::fromLatin1(key)).toObject();
}

// The choices of a target-rate mail setting in the input window; `price`
// empty: the previous day's high.
inline void fillTargetMailSetting(TargetMailSettingInputWinCtrl *d, const QString &price)
{
    d->popUp_Currency()->setCurrentText(QStringLiteral("USD/JPY"));
    d->popUp_Currency_doActionChange();
    QRadioButton *kind = price.isEmpty() ? d->radio_HighPreviousPrice() : d->radio_LimitOrderPrice();
    kind->setChecked(true);
    d->radio_doCheck(kind);
    d->radio_IfAsAbove()->setChecked(true);
    d->radio_doCheck(d->radio_IfAsAbove());
    if (!price.isEmpty()) {
        d->textField_LimitOrderPrice()->setText(price);
        emit d->textField_LimitOrderPrice()->textEdited(price);
    }
    EXPECT_FALSE(d->btn_Decide()->isEnabled()) << "no expiry yet";
    d->datePicker()->setDateValue(QDateTime(QDate::currentDate().addDays(5), QTime(0, 0)));
}

} // namespace accounttest
