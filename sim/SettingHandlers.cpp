/*
 * Registers on the router the operations that read and change the calling user's settings. An
 * operation that writes takes its DTO out of the call body, checks it, and only then touches the
 * user's record, so a refused request leaves the settings as they were. The settings themselves
 * live in c.user; the account is captured only by the two handlers that need its rates and ids or
 * must tell it of a change. Target-rate rows are stored with an expiry date but leave through
 * listed(), which sends the days left instead.
 */
#include "SettingHandlers.h"

#include "DemoAccount.h"
#include "ServiceRouter.h"
#include "SimUtil.h"

#include <QDate>
#include <QJsonArray>

using namespace simutil;

namespace {

// One list serves both the check and the copy in autoSettlementService/update, so a key added here
// is required and stored alike. It is built on the first call and returned by reference from then
// on.
const QStringList &autoSettlementKeys()
{
    static const QStringList keys = {"autoSettlementFlg", "autoSettlementCriterion", "orderDeleteFlg",
                                     "upperBaseAmount", "lowerBaseAmount", "timeAutoSettlementFlg",
                                     "specifiedSettlementDate", "specifiedSettlementTime", "timeOrderDeleteFlg",
                                     "includeLockPositionFlg"};
    return keys;
}

// The refusals built here share one message text, so only the code tells them apart.
SimError invalid(const char *code)
{
    return {QString::fromLatin1(code), QStringLiteral("入力内容に誤りがあります。")};
}

// A target-rate setting is kept with the expiry date it was registered with
// ("yyyy.MM.dd"); the list gives its expiry as the whole days left from the
// service's today (0 on the last day).
QDate expiryOf(const QJsonObject &kept)
{
    // Gives an invalid date when the text is missing or does not fit the pattern. confirmAndUpdate
    // refuses such a setting, so the rows it stores have an expiry that listed() can count from.
    return QDate::fromString(text(kept, "expireDate"), QStringLiteral("yyyy.MM.dd"));
}

// Works on its own copy, because the stored row must keep the date: a day count written back there
// could not be parsed by expiryOf() the next time.
QJsonObject listed(QJsonObject kept)
{
    // The argument is worked out before insert() replaces the date. With today 2024.03.10, an
    // expiry of 2024.03.15 gives 5 and one of 2024.03.08 gives -2.
    kept.insert(QStringLiteral("expireDate"), num(serverNow().date().daysTo(expiryOf(kept))));
    return kept;
}

} // namespace

void SettingHandlers::install(ServiceRouter &router)
{
    // Two of the lambdas below keep this reference after install() has returned, so the account
    // must live as long as the router can call them.
    DemoAccount &account = router.account();

    router.add(QStringLiteral("passwordChangeService/update"), [](const ServiceCall &c) {
        const QJsonObject dto = c.body.value(QStringLiteral("passwordChangeDto")).toObject();
        // Checked first, so a wrong current password gets code 0001 whatever the new one looks
        // like.
        if (text(dto, "loginPasswordOld") != c.user->password)
            return ServiceReply::fail({QStringLiteral("WCDA_PASSWORD_0001"), QStringLiteral("現在のパスワードが正しくありません。")});
        const QString next = text(dto, "loginPasswordNew1");
        // Both limits are inclusive: 8 and 16 characters pass, 7 and 17 do not. The lengths are
        // counted in UTF-16 units, as QString stores them.
        if (next.size() < 8 || next.size() > 16 || next == c.user->password)
            return ServiceReply::fail({QStringLiteral("WCDA_PASSWORD_0002"),
                                       QStringLiteral("新しいパスワードは現在と異なる8文字以上16文字以内で入力してください。")});
        c.user->password = next;
        return ServiceReply::ok();
    });

    router.add(QStringLiteral("specifiedRateSettingService/getSpecifiedRateSetting"), [](const ServiceCall &c) {
        QJsonArray rows;
        for (const QJsonObject &r : std::as_const(c.user->specifiedRates))
            rows.append(listed(r));
        return ServiceReply::ok({{QStringLiteral("specifiedRateSettingDtosCnt"), num(rows.size())},
                                 {QStringLiteral("specifiedRateSettingDtos"), rows}});
    });

    router.add(QStringLiteral("specifiedRateSettingService/confirmAndUpdate"), [&account](const ServiceCall &c) {
        const QJsonObject dto = c.body.value(QStringLiteral("specifiedRateSettingDto")).toObject();
        const qint64 condition = toInt(text(dto, "triggerCondition"));
        // An unknown pair or a condition outside 1 to 6 is refused before the fields that depend
        // on the condition are looked at.
        if (!account.rates().pair(text(dto, "symbolCode")) || condition < 1 || condition > 6)
            return ServiceReply::fail(invalid("WCDA_RATEMAIL_0001"));
        // Only conditions 1 and 2 need a price above zero: condition 2 with price "0" is refused,
        // while condition 3 passes with the price left empty. The mail address and a readable
        // expiry date are needed for all six.
        if ((condition <= 2 && toDouble(text(dto, "settingPrice")) <= 0) || text(dto, "mailAddress").isEmpty()
            || !expiryOf(dto).isValid())
            return ServiceReply::fail(invalid("WCDA_RATEMAIL_0001"));
        // With nine settings kept a tenth is still added; with ten the request is refused. Faulty
        // input is reported before this, even when the list is full.
        if (c.user->specifiedRates.size() >= 10)
            return ServiceReply::fail({QStringLiteral("WCDA_RATEMAIL_0003"), QStringLiteral("登録できる件数を超えています。")});
        QJsonObject r;
        // The id is drawn after the last check, so a refused request does not use one up.
        r.insert(QStringLiteral("settingId"), account.nextId("setting"));
        // Only these fields are taken over, each as text; anything else in the request is not
        // stored.
        for (const char *k : {"symbolCode", "triggerCondition", "settingPrice", "expireDate", "mailAddress"})
            r.insert(QString::fromLatin1(k), text(dto, k));
        r.insert(QStringLiteral("registDateTime"), nowText());
        c.user->specifiedRates.append(r);
        // The reply carries the days left, while the row just appended keeps the date.
        return ServiceReply::ok({{QStringLiteral("specifiedRateSettingDto"), listed(r)}});
    });

    router.add(QStringLiteral("specifiedRateSettingService/cancelSetting"), [](const ServiceCall &c) {
        const QString id = text(c.body.value(QStringLiteral("specifiedRateSettingDto")).toObject(), "settingId");
        for (int i = 0; i < c.user->specifiedRates.size(); ++i) {
            // Both ids go through text(), so they are compared in the same form.
            if (text(c.user->specifiedRates[i], "settingId") == id) {
                // Removing shifts the later rows down, so the handler returns at once instead of
                // going on with an index that no longer fits.
                c.user->specifiedRates.removeAt(i);
                return ServiceReply::ok();
            }
        }
        return ServiceReply::fail({QStringLiteral("WCDA_RATEMAIL_0002"), QStringLiteral("指定された設定はありません。")});
    });

    router.add(QStringLiteral("mailDeliverySettingService/getMailDeliverySetting"), [](const ServiceCall &c) {
        return ServiceReply::ok({{QStringLiteral("mailSettingDto"), c.user->mailSetting}});
    });

    router.add(QStringLiteral("mailDeliverySettingService/updateMailDeliverySetting"), [](const ServiceCall &c) {
        const QJsonObject dto = c.body.value(QStringLiteral("mailSettingDto")).toObject();
        // The update carries the whole setting: every known key, as text.
        for (auto it = c.user->mailSetting.constBegin(); it != c.user->mailSetting.constEnd(); ++it)
            if (!dto.value(it.key()).isString())
                return ServiceReply::fail(invalid("WCDA_MAIL_0001"));
        // The loop has found every stored key in the request, so an equal size means there is no
        // extra key either: the two key sets are the same.
        if (dto.size() != c.user->mailSetting.size() || text(dto, "mailAddress").isEmpty())
            return ServiceReply::fail(invalid("WCDA_MAIL_0001"));
        // Replacing the whole object keeps the key set unchanged, which matters because the stored
        // keys are what the next update is checked against.
        c.user->mailSetting = dto;
        return ServiceReply::ok();
    });

    router.add(QStringLiteral("autoSettlementService/getSetting"), [](const ServiceCall &c) {
        return ServiceReply::ok({{QStringLiteral("autoSettlementSettingSearchDto"), c.user->autoSettlement}});
    });

    router.add(QStringLiteral("autoSettlementService/update"), [&account](const ServiceCall &c) {
        const QJsonObject dto = c.body.value(QStringLiteral("autoSettlementSettingSearchDto")).toObject();
        // Each listed key must be present as a string, though it may be empty. Unlike the mail
        // setting, extra keys do not cause a refusal.
        for (const QString &k : autoSettlementKeys())
            if (!dto.value(k).isString())
                return ServiceReply::fail(invalid("WCDA_AUTOSETTLEMENT_0001"));
        // With the flag on, one of the two amounts is enough: an upper amount of "150000" with an
        // empty lower one passes.
        if (text(dto, "autoSettlementFlg") == u"1" && text(dto, "upperBaseAmount").isEmpty()
            && text(dto, "lowerBaseAmount").isEmpty())
            return ServiceReply::fail(invalid("WCDA_AUTOSETTLEMENT_0002"));
        // The date and the five-character time, such as "15:30", are required only while this flag
        // is "1"; otherwise both may be empty.
        if (text(dto, "timeAutoSettlementFlg") == u"1"
            && (text(dto, "specifiedSettlementDate").isEmpty() || text(dto, "specifiedSettlementTime").size() != 5))
            return ServiceReply::fail(invalid("WCDA_AUTOSETTLEMENT_0003"));
        // Copied key by key, so request keys outside the list are dropped and other keys already
        // in the stored object survive.
        for (const QString &k : autoSettlementKeys())
            c.user->autoSettlement.insert(k, dto.value(k));
        // Called after the copy, so the account finds the new values in the user's record.
        account.autoSettlementChanged(*c.user);
        return ServiceReply::ok();
    });

    router.add(QStringLiteral("serverSavedSettingService/getSetting"), [](const ServiceCall &c) {
        return ServiceReply::ok({{QStringLiteral("serverSavedSettingDto"), c.user->serverSaved}});
    });
}
