#pragma once
// A run of the whole program against the local trading service, up to its
// main window: the service is started once for the suite and reset before
// each test; relaunches and terminations are recorded (AppFixture).
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

#include "app/AppDelegate.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/MainWinCtr.h"
#include "session/AppTestSupport.h"
#include "session/LoginWinCtrl.h"
#include "support/SimProcess.h"
#include "ui/theme/ColorDataBases.h"

namespace apptest {

class MainWindowSimFixture : public SimSuiteTest<MainWindowSimFixture, AppFixture>
{
public:
    static QStringList simArguments() { return {QStringLiteral("--tick-ms"), QString::number(tickMs)}; }
    // The service's rate moves (a suite that needs still rates sets 0 before
    // the service starts, in its own SetUpTestSuite).
    static inline int tickMs = 200;

protected:
    void SetUp() override
    {
        SimSuiteTest::SetUp();
        if (HasFatalFailure())
            return;
        OrderSettings::resetSharedInstanceForTesting();
    }
    void TearDown() override
    {
        endSession();
        OrderSettings::resetSharedInstanceForTesting();
        ColorDataBases::reset();
        AppFixture::TearDown();
    }

    // Logs in as demo01 with the theme and the language (0 Japanese, 1
    // English) chosen in the login window; the main window once shown (null
    // and a failure when it does not come).
    MainWinCtr *logIn(int theme = 0, int language = 0)
    {
        AppSession::Options o = options();
        o.initialDataLoading = nullptr; // the real load
        o.serviceUrl = sim->serviceUrl();
        o.pushUrl = sim->pushUrl();
        o.trustedCertificatePem = SimProcess::certificatePem();
        app = std::make_unique<AppDelegate>(std::move(o));
        setAppDelegate(app.get());
        app->applicationWillFinishLaunching();
        LoginWinCtrl *login = app->loginWinCrl();
        if (!login)
            return nullptr;
        login->themestyleCmb->setCurrentIndex(theme);
        login->languageCmb->setCurrentIndex(language);
        login->usernameTF->setText(QStringLiteral("demo01"));
        login->passwordSTF->setText(QStringLiteral("demo-pass"));
        login->loginClick();
        const bool shown = waitFor([&] { return app->mainWinCtr() && app->mainWinCtr()->isVisible(); }, 40000);
        EXPECT_TRUE(shown) << "no main window";
        EXPECT_FALSE(login->isVisible());
        return shown ? app->mainWinCtr() : nullptr;
    }
    void endSession()
    {
        if (!app)
            return;
        setAppDelegate(nullptr);
        app.reset();
    }
    // How many requests of the service path the service has recorded.
    static int requestsTo(const QString &path)
    {
        int n = 0;
        const QJsonArray all = sim->get(QStringLiteral("sim/requests")).json.value(QStringLiteral("requests")).toArray();
        for (const QJsonValue &v : all)
            if (v.toObject().value(QStringLiteral("path")).toString().endsWith(path))
                ++n;
        return n;
    }

    std::unique_ptr<AppDelegate> app;
};

} // namespace apptest
