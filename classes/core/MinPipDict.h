#pragma once
// The smallest close-order distance of a pair, in pips, from the table
// "minpip.plist" of the bundle's resources (a dictionary of pair display
// texts to whole numbers), read on first use. A pair the table does not
// name, and every pair while the bundle holds no table, gets 30. Any thread.
#include <QString>
#include <QVariantMap>

class MinPipDict
{
public:
    static constexpr int kDefaultMinPip = 30;

    static int minPipCloseFromComCodeText(const QString &currencyPairText);
    // Tests: the table in place of the bundle's (an empty map: none).
    static void setTableForTesting(const QVariantMap &table);
    static void resetForTesting();
};
