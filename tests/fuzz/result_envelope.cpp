// The result envelope every service operation reads from its reply.
#include <QJsonDocument>
#include <QJsonObject>
#include "FuzzSupport.h"
#include "WebService/NSCustomResult.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzStartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QJsonDocument doc = QJsonDocument::fromJson(fuzzBytes(data, size));
    if (!doc.isObject()) {
        // No readable reply: the envelope stays empty.
        FUZZ_CHECK(NSCustomResult::fromReply(std::nullopt) == NSCustomResult());
        return 0;
    }
    const QJsonObject reply = doc.object();
    const NSCustomResult decoded = NSCustomResult::fromReply(reply);
    const NSCustomResult received = NSCustomResult::fromReply(reply, NSCustomResult::MessageForm::asReceived);
    FUZZ_CHECK(decoded.result == NSCustomResult::textOfValue(reply.value(QLatin1String("result"))));
    FUZZ_CHECK(decoded.result == received.result);
    FUZZ_CHECK(decoded.operationNumber == received.operationNumber);
    // A message never goes missing because it could not be decoded.
    FUZZ_CHECK(decoded.message.has_value() == received.message.has_value());
    (void)decoded.isOK();
    return 0;
}
