/*
 * Turns short strings into pair and rate fixtures, and publishes them through two global hooks.
 * The pair helpers build on one another: modelOf joins a rateRow and a pairRecord, and pairRecord
 * starts from pairDto. PairLookup and RateCache put themselves into their hook on construction and
 * set it to null on destruction, so keep one of each at a time and let it outlive the code that
 * reads it.
 */
#pragma once
// Helpers of the rate panel tests: the pairs the service knows, rate rows
// in the data cache, and a cell model made from a rate.
#include <QHash>
#include <memory>

#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/settings/MarketCondition.h"
#include "push/cache/DataProvider.h"
#include "rates/RatePanelViewCellModel.h"

namespace ratepaneltest {

// The text is the code split after three characters, so "USDJPY" gives "USD/JPY".
inline std::shared_ptr<MarketConditionDtos> pairDto(const QString &code, const QString &digits)
{
    auto dto = std::make_shared<MarketConditionDtos>();
    dto->symbolCode = code;
    dto->symbolText = code.left(3) + QStringLiteral("/") + code.mid(3);
    dto->lotAmount = QStringLiteral("10000");
    dto->decimalEffectiveDigit = digits;
    return dto;
}

inline std::shared_ptr<MarketCondition> pairRecord(const QString &code, const QString &digits)
{
    return MarketCondition::initWithMarketConditionDto(*pairDto(code, digits));
}

// The day's range is just the quote: bid 150.10 and ask 150.13 give low 150.10 and high 150.13.
inline std::shared_ptr<PriceAndQuotationDtos> rateRow(const QString &code, const QString &bid, const QString &ask)
{
    auto row = std::make_shared<PriceAndQuotationDtos>();
    row->symbolCode = code;
    row->currpairText = code.left(3) + QStringLiteral("/") + code.mid(3);
    row->bidRate = bid;
    row->askRate = ask;
    row->highPrice = ask;
    row->lowPrice = bid;
    row->changeRatio = QStringLiteral("0.12");
    return row;
}

// The service's pairs, by code and by text.
class PairLookup : public MarketConditionLookup
{
public:
    PairLookup() { setMarketConditionLookup(this); }
    ~PairLookup() override { setMarketConditionLookup(nullptr); }
    // The code must be set, since it is dereferenced as the key; adding the same code again
    // replaces the earlier pair.
    void add(const std::shared_ptr<MarketConditionDtos> &dto) { m_pairs.insert(*dto->symbolCode, dto); }
    std::shared_ptr<const MarketConditionDtos> searchMarketConditionFromCode(const QString &code) const override
    {
        // An unknown code gives a null pointer, the hash's default value.
        return m_pairs.value(code);
    }
    std::shared_ptr<const MarketConditionDtos> searchMarketConditionFromText(const QString &text) const override
    {
        // The hash is keyed by code, so a text needs a scan, and it must match exactly, slash
        // included.
        for (const auto &dto : m_pairs)
            if (dto->symbolText == text)
                return dto;
        return nullptr;
    }

private:
    QHash<QString, std::shared_ptr<const MarketConditionDtos>> m_pairs;
};

// A data cache with rate rows, installed while it lives.
class RateCache
{
public:
    RateCache() { setDataProvider(&cache); }
    // Runs before the cache member is destroyed, so the hook does not point at a dead cache.
    ~RateCache() { setDataProvider(nullptr); }
    void setRates(const QList<std::shared_ptr<PriceAndQuotationDtos>> &rows)
    {
        DataProvider::RateList list;
        for (const auto &row : rows)
            list.append(row);
        cache.setSoftArrRateListForCalculating(list);
    }
    DataProvider cache;
};

inline std::shared_ptr<RatePanelViewCellModel> modelOf(const QString &code, const QString &digits, const QString &bid,
                                                       const QString &ask,
                                                       const std::shared_ptr<RatePanelViewCellModel> &old = nullptr)
{
    auto model = RatePanelViewCellModel::initFromServiceWithRateData(*rateRow(code, bid, ask),
                                                                     *pairRecord(code, digits), old);
    // Set after the factory call, so the lot is "1" even when an old model is passed in.
    model->lot = QStringLiteral("1");
    return model;
}

} // namespace ratepaneltest
