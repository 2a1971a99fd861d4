/*
 * Opens and closes sessions and records a customer's consent to a document. Login checks the
 * request's own fields first, then lets the account create the session, and builds its reply from
 * the user's record. The deadline flag links login and consent: login describes the document while
 * the flag is not "0", and the consent handler sets it to "0".
 */
#include "SessionHandlers.h"

#include "DemoAccount.h"
#include "ServiceRouter.h"
#include "SimUtil.h"

using namespace simutil;

void SessionHandlers::install(ServiceRouter &router)
{
    DemoAccount &account = router.account();

    // The router itself is captured, not its public base, so that each login reads the base as it
    // stands then, even if it was set after install(). The router must outlive the handler.
    const ServiceRouter *r = &router;
    // Passing RawMessage alone replaces the default flag, so login needs no session. In this
    // handler c.user is null, and messages go out unencoded.
    router.add(QStringLiteral("loginService/login"), [&account, r](const ServiceCall &c) {
        const QJsonObject info = c.body.value(QStringLiteral("loginInfoDto")).toObject();
        const QString userId = text(info, "userId");
        const QString apiKey = text(c.body, "apiKey");
        // The key is judged by its length alone, and before the password, so a wrong length gives
        // this code whatever the user id.
        if (apiKey.size() != 8)
            return ServiceReply::fail({QStringLiteral("WRMA_LOGIN_0003"), QStringLiteral("APIキーが正しくありません。")});
        if (text(c.body, "companyId") != u"1" || text(c.body, "channel") != u"12")
            return ServiceReply::fail({QStringLiteral("WRMA_LOGIN_0004"), QStringLiteral("接続区分が正しくありません。")});
        QString sessionId;
        SimError e;
        if (!account.login(userId, text(info, "password"), &sessionId, &e))
            return ServiceReply::fail(e);
        const SimUser *u = account.user(userId);
        // One reading of the clock serves both loginDateTime and serverDateTime, so the two agree
        // within a reply.
        const QString now = nowText();
        QJsonObject user;
        user.insert(QStringLiteral("sessionId"), sessionId);
        user.insert(QStringLiteral("loginId"), u->userId);
        user.insert(QStringLiteral("customerName"), u->customerName);
        user.insert(QStringLiteral("loginDateTime"), now);
        user.insert(QStringLiteral("inhouseUserId"), QStringLiteral("IH-") + u->userId);
        user.insert(QStringLiteral("inhouseAuthority"), QStringLiteral("0"));
        user.insert(QStringLiteral("serverSavedSettingFlg"), u->serverSavedSettingFlg);
        QJsonObject agreement;
        agreement.insert(QStringLiteral("deadlineFlag"), u->deadlineFlag);
        // With the flag at "0" the agreement part holds nothing but the flag.
        if (u->deadlineFlag != u"0") {
            agreement.insert(QStringLiteral("documentUrl"), r->publicBase() + u->documentPath);
            agreement.insert(QStringLiteral("deadlineDate"), u->deadlineDate);
            agreement.insert(QStringLiteral("consentDocumentId"), u->consentDocumentId);
            agreement.insert(QStringLiteral("canAgreementMsg"), u->canAgreementMsg);
            agreement.insert(QStringLiteral("cantAgreementMsg"), u->cantAgreementMsg);
        }
        return ServiceReply::ok({{QStringLiteral("userInfoDto"), user},
                                 {QStringLiteral("serverDateTime"), now},
                                 {QStringLiteral("agreementDto"), agreement}});
    }, ServiceRouter::RawMessage);

    // Keeps the default flag, so logging out with an ended session gets the router's session error
    // and never arrives here.
    router.add(QStringLiteral("loginService/logout"), [&account](const ServiceCall &c) {
        account.logout(c.sessionId);
        return ServiceReply::ok();
    });

    router.add(QStringLiteral("agreementService/executeAllAgreement"), [](const ServiceCall &c) {
        SimUser &u = *c.user;
        // The id must match the document on record. Repeating a successful consent fails, because
        // the flag is already "0" by then.
        if (u.deadlineFlag == u"0" || text(c.body, "consentDocumentId") != u.consentDocumentId)
            return ServiceReply::fail({QStringLiteral("WCDA_AGREEMENT_0001"),
                                       QStringLiteral("同意の対象となる書面が見つかりません。")});
        u.deadlineFlag = QStringLiteral("0");
        return ServiceReply::ok();
    });
}
