#pragma once
// The smallest settlement-order distance in pips the quick-order windows
// accept for a pair, by the pair's display text, from the bundle's table
// "minpip.plist" ("close.pip.min"; "open.pip.min" is read too and used by
// nothing). Loaded once, on the first question, from any thread; a pair the
// table lacks, a missing entry or a missing or unreadable table answers 30.
// A value that is no number reads as 0.
#include <QHash>
#include <QString>
#include <QVariant>

class MinPipDict
{
public:
    static constexpr int kDefaultMinPip = 30;

    static void loadMinPip();
    static int minPipCloseFromComCodeText(const QString &symbolText);

    // The maps as read (text -> pips).
    static QHash<QString, int> minPipOpen();
    static QHash<QString, int> minPipClose();
    // Reads a table's content (what loadMinPip does with the resource).
    static QHash<QString, int> readEntry(const QVariantMap &table, const QString &entry);

    // Tests: minPipCloseFromComCodeText answers from this map of pair texts
    // to pips (an empty map: 30 for every pair) until resetForTesting.
    static void setTableForTesting(const QVariantMap &table);
    static void resetForTesting();
};
