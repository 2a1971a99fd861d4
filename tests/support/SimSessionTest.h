// A logged-in session at the local trading service for a test: the suite's
// one service (SimSuiteTest), a delegate installed as the application's, and
// a service client signed in as demo01 before each test. For the test areas
// that link the service client (header only: the support library does not).
//
//   class MySimTest : public SimSessionTest<MySimTest>
//   {
//   public:
//       static QStringList simArguments() { return {...}; }
//   };
//
// A fixture that sets up more overrides SetUp (calls SimSessionTest::SetUp()
// first and stops on a fatal failure) and TearDown (ends its own parts, then
// calls SimSessionTest::TearDown()). One that must prepare the service
// before the login (a pinned clock) overrides beforeLogin().
#pragma once

#include <memory>
#include <optional>

#include "WebService/ConnectionTestSupport.h"
#include "WebService/WebService.h"
#include "WebService/dto/UserInfoDto.h"
#include "platform/Types.h"
#include "support/SimProcess.h"

template <class Derived, class Delegate = RecordingDelegate>
class SimSessionTest : public SimSuiteTest<Derived>
{
protected:
    void SetUp() override
    {
        SimSuiteTest<Derived>::SetUp();
        if (::testing::Test::HasFatalFailure())
            return;
        setAppDelegate(&delegate);
        beforeLogin();
        if (::testing::Test::HasFatalFailure())
            return;
        signIn();
    }
    void TearDown() override
    {
        processMainEvents(20);
        service.reset();
        setAppDelegate(nullptr);
    }

    // What must be in place at the service before the login.
    virtual void beforeLogin() {}

    // A new service client signed in as demo01 (again, after a test that
    // ended the session).
    void signIn()
    {
        SimProcess &s = *SimSuiteTest<Derived>::sim;
        service = std::make_unique<WebService>(s.serviceUrl(), s.freeUrl(), s.pushUrl(), SimProcess::certificatePem());
        NSCustomResult envelope;
        user = loginDemoUser(*service, envelope);
        ASSERT_TRUE(user.has_value()) << textOrEmpty(envelope.result).toStdString();
    }

    Delegate delegate;
    std::unique_ptr<WebService> service;
    std::optional<UserInfoDto> user;
};
