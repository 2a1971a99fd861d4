/*
 * Builds envelopes from canned JSON replies and compares each field with an expected optional
 * text. A reply passes through fromReply, which fills the fields and, depending on the message
 * form, decodes the message or leaves it as received. The result text alone then decides isOK.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>

#include "WebService/NSCustomResult.h"

namespace {

std::optional<QJsonObject> reply(const char *json)
{
    // Text that doesn't parse to an object gives an empty object here, not nullopt, so a typo in a
    // case reads as a reply without fields.
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

OptionalText text(const char *t)
{
    // A null pointer means absent and "" means present but empty, so the cases can tell the two
    // apart.
    return t ? OptionalText(QString::fromUtf8(t)) : std::nullopt;
}

TEST(NSCustomResult, NoReplyLeavesEveryFieldAbsent)
{
    const NSCustomResult envelope = NSCustomResult::fromReply(std::nullopt);
    EXPECT_FALSE(envelope.result);
    EXPECT_FALSE(envelope.message);
    EXPECT_FALSE(envelope.operationNumber);
    EXPECT_FALSE(envelope.isOK());
}

TEST(NSCustomResult, FieldsComeFromTheReply)
{
    struct Case
    {
        const char *json;
        NSCustomResult::MessageForm form;
        const char *result;
        const char *message;
        const char *operationNumber;
    };
    using F = NSCustomResult::MessageForm;
    // Decoding turns the plus into a space as well as the percent codes into characters.
    const Case cases[] = {
        {R"({"result":"OK","message":"%E6%B3%A8%E6%96%87+OK","operationNumber":"A12"})", F::decoded, "OK", "注文 OK", "A12"},
        {R"({"result":"OK","message":"%E6%B3%A8%E6%96%87+OK"})", F::asReceived, "OK", "%E6%B3%A8%E6%96%87+OK", nullptr},
        // an invalid encoding keeps the service's text rather than losing it
        {R"({"result":"WCDA_COMMON_0003","message":"100%"})", F::decoded, "WCDA_COMMON_0003", "100%", nullptr},
        {R"({"result":null,"message":null,"operationNumber":12345678901})", F::decoded, nullptr, nullptr, "12345678901"},
        {R"({"result":"","message":""})", F::decoded, "", "", nullptr},
        {R"({"message":{"x":1}})", F::decoded, nullptr, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        const NSCustomResult envelope = NSCustomResult::fromReply(reply(c.json), c.form);
        EXPECT_EQ(envelope.result, text(c.result));
        EXPECT_EQ(envelope.message, text(c.message));
        EXPECT_EQ(envelope.operationNumber, text(c.operationNumber));
    }
    EXPECT_TRUE(NSCustomResult::fromReply(reply(R"({"result":"OK"})")).isOK());
    // The match is case-sensitive.
    EXPECT_FALSE(NSCustomResult::fromReply(reply(R"({"result":"ok"})")).isOK());
}

} // namespace
