// Pushed "MKT" lines read two ways: the direct scan of the usual form, with
// the JSON reader for every other line (readPushLine), against the JSON
// reader alone (readPushLineAsJson). Both must give the same records for
// the input taken as one line and for each line the stream's splitter cuts
// from it; a line the scan reads must be an "MKT" object to the JSON reader;
// no rate read has a price that is no finite decimal.
#include "FuzzSupport.h"
#include "push/lines/PushLineSplitter.h"
#include "core/NumberText.h"
#include "push/records/PushRecord.h"
#include "support/PushLineAgreement.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzStartApplication();
    return 0;
}

static void checkLine(const QString &line)
{
    const PushLine read = readPushLine(line);
    const PushLine json = readPushLineAsJson(line);
    const QString difference = testsupport::pushLineDifference(read, json);
    if (!difference.isEmpty())
        std::fprintf(stderr, "the two readings differ: %s\n", qPrintable(difference));
    FUZZ_CHECK(difference.isEmpty());
    if (RatePushData::scanMarketLine(line))
        FUZZ_CHECK(json.object && json.kind == PushKind::Market);
    // A rate read has no fields, or an ask and a bid that are finite decimals.
    for (const PushRecord &record : read.records)
        if (const auto *rate = std::get_if<RatePushData>(&record); rate && rate->_symbolCode)
            FUZZ_CHECK(finiteDecimal(rate->_askRate) && finiteDecimal(rate->_bidRate));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    checkLine(text);
    PushLineSplitter splitter;
    for (const QString &line : splitter.split(text))
        checkLine(line);
    return 0;
}
