#pragma once
// The service client's pair lookups, as the record readers and the price
// conversions need them. The service client implements this interface and
// installs itself once its pair tables exist; until then an empty lookup
// answers (no pair is known).
#include <QString>
#include <memory>
#include <optional>
#include "platform/Types.h"

struct MarketConditionDtos;

class MarketConditionLookup
{
public:
    virtual ~MarketConditionLookup() = default;

    // The pair record of a symbol code, or null.
    virtual std::shared_ptr<const MarketConditionDtos> searchMarketConditionFromCode(const QString &symbolCode) const = 0;
    // The pair record of a display text ("USD/JPY"), or null.
    virtual std::shared_ptr<const MarketConditionDtos> searchMarketConditionFromText(const QString &symbolText) const = 0;
    // Counts the changes of the pair tables (records added or replaced):
    // while the count stays, a code gives the same record, so a caller may
    // keep it. A lookup that does not count them answers nothing.
    // (Read before the records it vouches for.)
    virtual std::optional<quint64> pairChanges() const { return std::nullopt; }

    // The symbol code of a display text, or nothing for an unknown pair.
    OptionalText searchSymbolCodeFromText(const QString &symbolText) const;
};

// The installed lookup, or the empty default. Never null.
MarketConditionLookup *marketConditionLookup();
// Installs a lookup (nullptr restores the empty default). Not owned.
void setMarketConditionLookup(MarketConditionLookup *lookup);
