// The password change against the local trading service, opened as the
// menu opens it: the new password works at the next login; the window's
// checks send nothing; the service's refusal is shown once with its
// message, a centrally handled code and a lost reply show no box of the
// window; and no password reaches the log at any level.
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "AccountTestSupport.h"
#include "WebService/ConnectionUtils.h"
#include "account/AccountWindows.h"
#include "account/PasswordChangeWinCtrl.h"
#include "core/LocalizedText.h"

using namespace accounttest;

namespace {

const QString kUpdate = QStringLiteral("passwordChangeService/update");

class PasswordChangeSimTest : public AccountSimTest<PasswordChangeSimTest>
{
protected:
    // Opens the window from the menu's command and types the three fields
    // and Change once it shows; afterwards the window is closed by the
    // handler given (it runs once the attempt has ended).
    void attempt(const QString &current, const QString &fresh, const QString &again,
                 std::function<void(PasswordChangeWinCtrl *)> after)
    {
        answers.on<PasswordChangeWinCtrl>([=](PasswordChangeWinCtrl *d) {
            QTimer::singleShot(0, d, [=] {
                d->txt_CurrentPassword()->setText(current);
                d->txt_NewPassword()->setText(fresh);
                d->txt_NewPasswordConfirmation()->setText(again);
                d->btn_Change_Click();
                // Once the attempt has ended (its box answered).
                auto poll = std::make_shared<std::function<void()>>();
                *poll = [d, after, poll] {
                    if (d->isChanging() || BoxWatcher::anyVisible()) {
                        QTimer::singleShot(10, d, *poll);
                        return;
                    }
                    after(d);
                    *poll = nullptr;
                };
                (*poll)();
            });
        });
        AccountWindows::accountRequestsAnswer().openChangePasswordScreen();
        answers.clear();
    }
};

} // namespace

TEST_F(PasswordChangeSimTest, TheNewPasswordIsTheOneOfTheNextLoginAndNeitherIsLogged)
{
    attempt(QStringLiteral("demo-pass"), QStringLiteral(" new pass 9 "), QStringLiteral(" new pass 9 "),
            [](PasswordChangeWinCtrl *d) { EXPECT_FALSE(d->isVisible()) << "success closes the window"; });
    ASSERT_EQ(session.countOf(kUpdate), 1);
    const QJsonObject dto = inner(session.requestsTo(kUpdate).at(0), "passwordChangeDto");
    EXPECT_EQ(dto.value(QStringLiteral("loginPasswordOld")).toString(), QStringLiteral("demo-pass"));
    EXPECT_EQ(dto.value(QStringLiteral("loginPasswordNew1")).toString(), QStringLiteral(" new pass 9 "))
        << "sent as typed, spaces included";
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().at(0).message, localizedString(QStringLiteral("PCW_Changed_Password_Right_OK")));
    EXPECT_TRUE(boxes.boxes().at(0).informationIcon) << "a success";
    PasswordChangeWinCtrl *window = AccountWindows::accountRequestsAnswer().passwordChangeWin();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->txt_CurrentPassword()->text().isEmpty()) << "emptied when the window closed";
    EXPECT_TRUE(window->txt_NewPassword()->text().isEmpty());
    for (const char *secret : {"demo-pass", " new pass 9 ", "new pass"})
        EXPECT_FALSE(logged().contains(QString::fromLatin1(secret))) << secret;
    EXPECT_TRUE(logged().contains(QStringLiteral("loginPasswordOld"))) << "the request itself is logged, masked";

    // The next login takes the new one, and no longer the old one.
    WebService next(sim->serviceUrl(), sim->freeUrl(), sim->pushUrl(), SimProcess::certificatePem());
    NSCustomResult r;
    const QString code = WebService::applicationVersionCode();
    const auto login = [&](const QString &password) {
        return runOnWorker([&] {
            return next.loginWithUserId(QStringLiteral("demo01"), password, QStringLiteral("1"), QStringLiteral("12"),
                                        WebService::applicationVersionText(code), code,
                                        QString::fromUtf8(BuildConfig::apiKey), QStringLiteral("1"),
                                        QStringLiteral("0"), r);
        });
    };
    EXPECT_FALSE(login(QStringLiteral("demo-pass")).has_value());
    EXPECT_TRUE(login(QStringLiteral(" new pass 9 ")).has_value());
}

TEST_F(PasswordChangeSimTest, ChecksSendNothingAndTheServicesRefusalIsShownOnce)
{
    attempt(QStringLiteral("demo-pass"), QStringLiteral("seven77"), QStringLiteral("seven77"),
            [](PasswordChangeWinCtrl *d) {
                EXPECT_TRUE(d->isVisible());
                EXPECT_EQ(d->txt_NewPassword()->text(), QStringLiteral("seven77")) << "the fields keep the text";
                d->btn_Cancel_Click();
            });
    EXPECT_EQ(session.countOf(kUpdate), 0);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().at(0).message, localizedString(QStringLiteral("PCW_Notice_New_Password_Min_Digit")));

    boxes.clear();
    attempt(QStringLiteral("wrong-pass"), QStringLiteral("newpass12"), QStringLiteral("newpass12"),
            [](PasswordChangeWinCtrl *d) {
                EXPECT_TRUE(d->isVisible());
                EXPECT_EQ(d->txt_CurrentPassword()->text(), QStringLiteral("wrong-pass"));
                d->btn_Cancel_Click();
            });
    ASSERT_EQ(session.countOf(kUpdate), 1);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().at(0).title, localizedString(QStringLiteral("PCW_Changed_Password_Error_Screen_Title")));
    EXPECT_FALSE(boxes.boxes().at(0).informationIcon);
    EXPECT_FALSE(boxes.boxes().at(0).message.isEmpty()) << "the service's message";
    EXPECT_FALSE(logged().contains(QStringLiteral("wrong-pass")));

    // A code the application reports itself, and a reply that is lost: no
    // box of the window (the application and the request machinery tell).
    for (const char *mode : {"result", "lost"}) {
        SCOPED_TRACE(mode);
        boxes.clear();
        session.fault(kUpdate, QString::fromLatin1(mode), QStringLiteral("WCDA_COMMON_0003"));
        attempt(QStringLiteral("wrong-pass"), QStringLiteral("newpass12"), QStringLiteral("newpass12"),
                [](PasswordChangeWinCtrl *d) { d->btn_Cancel_Click(); });
        EXPECT_TRUE(boxes.boxes().isEmpty());
    }
    EXPECT_EQ(session.countOf(kUpdate), 3) << "each attempt once";
}
