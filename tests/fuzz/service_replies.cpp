// Replies of the trading service: the first byte picks a record family, the
// rest is the reply's JSON. The family reads the whole reply as one record and
// every object inside any list of it (the service's lists of records).
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include "FuzzSupport.h"
#include "WebService/NSCustomResult.h"
#include "WebService/dto/AccountMarginInfoDto.h"
#include "WebService/dto/AgreementDto.h"
#include "WebService/dto/AutoSettlementSettingSearchDto.h"
#include "WebService/dto/CashFlowHistoryDtos.h"
#include "WebService/dto/ChartDtos.h"
#include "WebService/dto/ContractSearchDtos.h"
#include "WebService/dto/HeadLineDtos.h"
#include "WebService/dto/InformationDtos.h"
#include "WebService/dto/MailSettingDto.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/MarketStatus.h"
#include "WebService/dto/OrderSearchDtos.h"
#include "WebService/dto/OtcPositionSummaryDtos.h"
#include "WebService/dto/PositionSearchDtos.h"
#include "WebService/dto/PositionSummaryDto.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "WebService/dto/ProfitLossSummaryResultDto.h"
#include "WebService/dto/ServerSavedSettingDto.h"
#include "WebService/dto/TableResultConditionDto.h"
#include "WebService/dto/TickDtos.h"
#include "WebService/dto/UserInfoDto.h"
#include "support/FakePairLookup.h"

namespace {

// Turns one input into a list of JSON objects and runs one family of record readers over it. The
// entry point parses the bytes after the first, collectObjects flattens the reply, and the first
// byte picks an entry of families(). An entry is built by a family template or written as its own
// lambda; some go on to write the records out and read them again, or to check their sort order.
// The pair lookup is filled once in LLVMFuzzerInitialize, before inputs run.
int sign(int v) { return (v > 0) - (v < 0); }

// A comparison a list is sorted with must be a consistent order, or sorting
// runs off the list.
template <class Record>
void checkOrder(const QList<Record> &records)
{
    for (const Record &a : records) {
        FUZZ_CHECK(a.compare(a) == 0);
        // Swapping the two records must flip the sign. Only signs are compared, so 5 one way and
        // -1 the other passes. Each record meets every other, so the cost grows with the square of
        // the list.
        for (const Record &b : records)
            FUZZ_CHECK(sign(a.compare(b)) == -sign(b.compare(a)));
    }
}

// The reply itself and each object element of any of its lists, nested lists
// of objects included.
void collectObjects(const QJsonObject &object, QList<QJsonObject> &out, int depth = 0)
{
    // The object goes in before its children, so the reply is the first element.
    out.append(object);
    // The reply is at depth 0. An object at depth 4 is still collected but not opened, which
    // bounds the recursion on deeply nested input.
    if (depth > 3)
        return;
    for (auto it = object.begin(); it != object.end(); ++it) {
        // An object held directly as a value is taken like a list element. A list directly inside
        // a list is not entered: {"a":[[{}]]} gives only the reply.
        if (it->isObject())
            collectObjects(it->toObject(), out, depth + 1);
        else if (it->isArray())
            for (const QJsonValue &element : it->toArray())
                if (element.isObject())
                    collectObjects(element.toObject(), out, depth + 1);
    }
}

// Record is named by the caller and Extra deduced from the argument. The closure keeps its own
// copy of extra, since it outlives this call in the table.
template <class Record, class Extra>
std::function<void(const QList<QJsonObject> &)> family(Extra extra)
{
    return [extra](const QList<QJsonObject> &objects) {
        QList<Record> records;
        for (const QJsonObject &o : objects)
            records.append(Record::fromJson(o));
        extra(records);
    };
}

template <class Record>
std::function<void(const QList<QJsonObject> &)> family()
{
    return family<Record>([](const QList<Record> &) {});
}

const QList<std::function<void(const QList<QJsonObject> &)>> &families()
{
    // Built on the first call and kept for the run. An entry's position is what the input's first
    // byte selects, so inserting or removing one sends existing inputs to other families.
    static const QList<std::function<void(const QList<QJsonObject> &)>> all = {
        family<AccountMarginInfoDto>(),
        family<AgreementDto>(),
        family<AutoSettlementSettingSearchDto>([](const QList<AutoSettlementSettingSearchDto> &records) {
            // What toJson writes must be readable by fromJson again; the result is not compared.
            for (const auto &r : records)
                (void)AutoSettlementSettingSearchDto::fromJson(r.toJson());
        }),
        family<CashFlowHistoryDtos>(),
        family<TransferTotal>(),
        family<BondTransferDto>(),
        family<ChartLogDtos>([](const QList<ChartLogDtos> &bars) {
            for (const auto &bar : bars)
                (void)OHLCData::fromBar(bar, QStringLiteral("1"));
        }),
        family<ChartDtos>(),
        family<ContractSearchDtos>(),
        family<DealingTotal>(),
        family<HeadLineDtos>(),
        family<NewsDetails>(),
        family<SecurListSearchResultDtos>(),
        family<InformationDtos>(),
        family<InformationDto>(),
        [](const QList<QJsonObject> &objects) {
            // This type is read through fromReply, not the fromJson that the family template
            // calls.
            for (const QJsonObject &o : objects)
                (void)InformationDetail::fromReply(o);
        },
        family<MailSettingDto>([](const QList<MailSettingDto> &records) {
            for (const auto &r : records)
                (void)MailSettingDto::fromJson(r.toJson());
        }),
        family<SpecifiedRateSettingDtos>(),
        family<MarketConditionDtos>([](const QList<MarketConditionDtos> &r) { checkOrder(r); }),
        family<MarketStatus>(),
        [](const QList<QJsonObject> &objects) {
            QList<OrderSearchDtos> records;
            for (const QJsonObject &o : objects)
                records.append(OrderSearchDtos::fromJson(o));
            checkOrder(records);
        },
        family<OtcPositionSummaryDtos>(),
        [](const QList<QJsonObject> &objects) {
            QList<PositionSearchDtos> records;
            for (const QJsonObject &o : objects)
                records.append(PositionSearchDtos::fromJson(o));
            checkOrder(records);
        },
        family<PositionSearchConditionDto>(),
        family<PositionSummaryDto>(),
        family<PriceAndQuotationDtos>(),
        family<SingleNowPriceDto>(),
        family<ProfitLossSummaryResultDto>(),
        family<ServerSavedSettingDto>(),
        family<TableResultConditionDto>([](const QList<TableResultConditionDto> &records) {
            // Both values of the flag are tried on each record.
            for (const auto &r : records) {
                (void)r.toJson(true);
                (void)r.toJson(false);
            }
        }),
        family<TickLogDtos>(),
        family<TickDtos>(),
        family<UserInfoDto>(),
        [](const QList<QJsonObject> &objects) {
            // The second reader of UserInfoDto, run on the same objects as the entry above.
            for (const QJsonObject &o : objects)
                (void)UserInfoDto::fromLoginReply(o);
        },
    };
    return all;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzStartApplication();
    // Known pairs make the readers rewrite prices to the pair's decimals.
    static FakePairLookup *pairs = new FakePairLookup;
    pairs->add(QStringLiteral("1"), QStringLiteral("USD/JPY"), QStringLiteral("10000"), QStringLiteral("3"));
    pairs->add(QStringLiteral("2"), QStringLiteral("EUR/USD"), QStringLiteral("10000"), QStringLiteral("5"));
    // Texts that are no usable figures: "x" is not a number, and -40 is a negative count of
    // decimals.
    pairs->add(QStringLiteral("7"), QStringLiteral("BAD/PAIR"), QStringLiteral("x"), QStringLiteral("-40"));
    // 2147483647 is the largest 32-bit int: it still parses as one, but adding even 1 to it would
    // overflow.
    pairs->add(QStringLiteral("8"), QStringLiteral("BIG/PAIR"), QStringLiteral("1"), QStringLiteral("2147483647"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first byte must exist before it is read, and with size 0 the size - 1 below would wrap
    // to a huge length.
    if (size < 1)
        return 0;
    const QJsonDocument doc = QJsonDocument::fromJson(fuzzBytes(data + 1, size - 1));
    if (!doc.isObject())
        return 0;
    const QJsonObject reply = doc.object();
    // The envelope of every reply, in both forms.
    (void)NSCustomResult::fromReply(reply);
    (void)NSCustomResult::fromReply(reply, NSCustomResult::MessageForm::asReceived);
    // Every value of the reply is turned to text, whatever its key or JSON type.
    for (auto it = reply.begin(); it != reply.end(); ++it)
        (void)NSCustomResult::textOfValue(*it);

    QList<QJsonObject> objects;
    collectObjects(reply, objects);
    const auto &all = families();
    // The remainder keeps any byte inside the table: with its 34 entries, byte 36 gives index 2,
    // the AutoSettlementSettingSearchDto family. The list passed holds at least the reply itself.
    all.at(data[0] % all.size())(objects);
    return 0;
}
