#pragma once
// Where the order operations of the service client read the pair's current
// rate (the client tick fields sent with an order). The push layer keeps the
// rates: its data cache implements this interface and is installed with the
// cache (setDataProvider). Until then a provider that knows no rate answers,
// and every tick field goes out as the empty text.
#include <QString>
#include <memory>

struct PriceAndQuotationDtos;

class CurrentRateProvider
{
public:
    virtual ~CurrentRateProvider() = default;

    // The pair's current rate row, shared and never changed afterwards (a
    // new rate replaces the row), or null. Any thread.
    virtual std::shared_ptr<const PriceAndQuotationDtos> currentRate(const QString &symbolCode) const = 0;
};

// The installed provider, or the one that knows no rate. Never null.
CurrentRateProvider *currentRateProvider();
// Installs a provider (nullptr restores the empty default). Not owned.
void setCurrentRateProvider(CurrentRateProvider *provider);
