/*
 * Holds the process-wide pair lookup in an atomic pointer and replaces null with a built-in empty
 * lookup on each read, so callers search at once and only have to handle a null record.
 */
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include <atomic>

namespace {

class EmptyLookup final : public MarketConditionLookup
{
public:
    std::shared_ptr<const MarketConditionDtos> searchMarketConditionFromCode(const QString &) const override { return {}; }
    std::shared_ptr<const MarketConditionDtos> searchMarketConditionFromText(const QString &) const override { return {}; }
};

EmptyLookup g_emptyLookup;
std::atomic<MarketConditionLookup *> g_lookup{nullptr};

} // namespace

OptionalText MarketConditionLookup::searchSymbolCodeFromText(const QString &symbolText) const
{
    const auto pair = searchMarketConditionFromText(symbolText);
    if (!pair)
        return std::nullopt;
    return pair->symbolCode;
}

MarketConditionLookup *marketConditionLookup()
{
    // Pairs with the release store in the setter: a thread that sees a new pointer also sees the
    // writes made before it was installed.
    MarketConditionLookup *lookup = g_lookup.load(std::memory_order_acquire);
    return lookup ? lookup : &g_emptyLookup;
}

void setMarketConditionLookup(MarketConditionLookup *lookup)
{
    g_lookup.store(lookup, std::memory_order_release);
}
