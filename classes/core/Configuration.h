#pragma once
// The bundle's "config.xml": the default pairs of a new rate list and of a new
// rate panel, and the pairs whose spread the rate panel does not show. Read
// once per process; nothing is written back.
//
// In the file only three elements matter: a "record" named "Stream" holds
// the hidden-spread pairs, a "field" named "RateListPage.default" holds the
// rate-list default, and the text of any other "string" element is the
// rate-panel default (the last one wins). Codes are six letters ("USDJPY")
// separated by commas.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include "platform/Lock.h"
#include "platform/Types.h"

struct MarketConditionDtos;

class Configuration
{
public:
    using PairRecordList = QList<std::shared_ptr<const MarketConditionDtos>>;

    // The shared instance; made (and the bundle's file read) on first use,
    // exactly once also when two threads ask at once.
    static Configuration &getConfiguration();

    // An instance that has read nothing.
    Configuration();

    // Reads a file; a missing, unreadable or malformed file is reported on the
    // console, keeps what was taken before the fault and answers false.
    bool loadFile(const QString &path);
    // Parses the XML bytes; on malformed XML keeps what was taken before the
    // error, reports it on the console and in *error, and answers false.
    bool parse(const QByteArray &xml, QString *error = nullptr);

    // The raw default codes split at every ","; nothing when the file has none.
    std::optional<QStringList> getRateListCurrencyPairDefault() const;
    std::optional<QStringList> getRatePanelCurrencyPairDefault() const;
    // Pair display texts ("USD/JPY") whose spread is hidden; nothing when the file has none.
    std::optional<QStringList> getInvisibleSpreadList() const;

    OptionalText rateListPageDefaultString() const;
    OptionalText ratePanelPageDefaultString() const;

    // The default pairs matched with the service's pair records (empty until
    // the initial load sets them); replaced whole.
    PairRecordList rateListCurrencyPair() const { return m_rateListCurrencyPair.get(); }
    void setRateListCurrencyPair(const PairRecordList &pairs) { m_rateListCurrencyPair.set(pairs); }
    PairRecordList ratePanelCurrencyPair() const { return m_ratePanelCurrencyPair.get(); }
    void setRatePanelCurrencyPair(const PairRecordList &pairs) { m_ratePanelCurrencyPair.set(pairs); }

    // "USDJPY" -> "USD/JPY"; nothing for a code of two characters or fewer.
    static OptionalText displayTextForCode(const QString &code);

    // For each code in order, the first record whose symbolText equals the
    // code's display text; codes without a match are skipped.
    template <class Row>
    static QList<Row> matchPairs(const std::optional<QStringList> &codes, const QList<Row> &records)
    {
        QList<Row> matched;
        if (!codes)
            return matched;
        for (const QString &code : *codes) {
            const OptionalText text = displayTextForCode(code);
            if (!text)
                continue;
            for (const Row &record : records) {
                if (record && record->symbolText && *record->symbolText == *text) {
                    matched.append(record);
                    break;
                }
            }
        }
        return matched;
    }

private:
    mutable platform::LockObject m_lock;
    OptionalText m_rateListPageDefaultString;
    OptionalText m_ratePanelPageDefaultString;
    std::optional<QStringList> m_invisibleSpreadList;
    platform::Atomic<PairRecordList> m_rateListCurrencyPair;
    platform::Atomic<PairRecordList> m_ratePanelCurrencyPair;
};
