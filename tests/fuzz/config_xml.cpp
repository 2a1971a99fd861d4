// The bundle's "config.xml" reader and the pair matching fed from it.
#include <memory>
#include "FuzzSupport.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "core/Configuration.h"

// Parses the input as a configuration, then matches the default and hidden code lists it yields
// against a small fixed set of pair records. A failed parse must leave an error text, and the
// getters and the matching still run after it.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzStartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Configuration configuration;
    QString error;
    if (!configuration.parse(fuzzBytes(data, size), &error))
        FUZZ_CHECK(!error.isEmpty());
    (void)configuration.rateListPageDefaultString();
    (void)configuration.ratePanelPageDefaultString();
    const auto hidden = configuration.getInvisibleSpreadList();

    Configuration::PairRecordList records;
    for (const char *text : {"USD/JPY", "EUR/USD", ""}) {
        auto pair = std::make_shared<MarketConditionDtos>();
        pair->symbolText = QString::fromLatin1(text);
        records.append(pair);
    }
    // A null record goes in beside the empty symbol, so matching has to cope with both.
    records.append(nullptr);
    for (const auto &codes : {configuration.getRateListCurrencyPairDefault(),
                              configuration.getRatePanelCurrencyPairDefault(), hidden}) {
        const auto matched = Configuration::matchPairs(codes, records);
        // Matching may drop codes but not add any, and a null code list must match nothing.
        FUZZ_CHECK(matched.size() <= (codes ? codes->size() : 0));
        if (codes)
            for (const QString &code : *codes)
                (void)Configuration::displayTextForCode(code);
    }
    return 0;
}
