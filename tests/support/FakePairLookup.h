#pragma once
// A pair table for tests: pairs by code and by display text, installed as the
// process-wide lookup for the fixture's lifetime; it counts its changes as
// the service client does.
#include <QHash>
#include <atomic>
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"

class FakePairLookup : public MarketConditionLookup
{
public:
    FakePairLookup() { setMarketConditionLookup(this); }
    ~FakePairLookup() override { setMarketConditionLookup(nullptr); }

    void add(const QString &code, const QString &text, const QString &lotAmount, const QString &digits)
    {
        auto pair = std::make_shared<MarketConditionDtos>();
        pair->symbolCode = code;
        pair->symbolText = text;
        pair->lotAmount = lotAmount;
        pair->decimalEffectiveDigit = digits;
        m_byCode.insert(code, pair);
        m_byText.insert(text, pair);
        ++m_changes;
    }

    std::shared_ptr<const MarketConditionDtos> searchMarketConditionFromCode(const QString &code) const override
    {
        return m_byCode.value(code);
    }
    std::shared_ptr<const MarketConditionDtos> searchMarketConditionFromText(const QString &text) const override
    {
        return m_byText.value(text);
    }
    std::optional<quint64> pairChanges() const override { return m_changes.load(); }

private:
    QHash<QString, std::shared_ptr<const MarketConditionDtos>> m_byCode;
    QHash<QString, std::shared_ptr<const MarketConditionDtos>> m_byText;
    std::atomic<quint64> m_changes{0};
};

// A JSON object from compact JSON text (test input only).
#include <QJsonDocument>
inline QJsonObject jsonObject(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

