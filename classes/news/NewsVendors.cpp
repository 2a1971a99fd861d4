/*
 * Translates between the vendor names that settings hold and the ids a news search takes, and
 * builds the texts that show news counts, times and articles. Names lead to ids through idOfName,
 * and getNewsDeliveryFromVendorId goes the other way; both must agree on every pair. Announcement
 * times are texts laid out as yyyy.MM.dd.HH.mm.ss, which the formatters either parse or cut by
 * position. The functions keep no state, so they can be called in any order.
 */
#include "news/NewsVendors.h"

#include <QDateTime>
#include <QLocale>
#include "core/LocalizedText.h"

namespace newsvendors {

QString halvern()
{
    return QStringLiteral("Halvern");
}
// The settings store the vendor names as the Japanese table writes them,
// whatever the language shown.
QString vestra()
{
    return localizedStringForLanguage(QStringLiteral("NW_Vendor_Vestra"), 0);
}
QString nv24()
{
    return QStringLiteral("NV24");
}
QString ratewire()
{
    return QStringLiteral("ratewire");
}
QString marlowWire()
{
    return QStringLiteral("Marlow Wire");
}
QString allSources()
{
    return localizedStringForLanguage(QStringLiteral("NW_Vendor_AllSources"), 0);
}

QStringList getAllDistribution()
{
    return {halvern(), ratewire(), marlowWire(), vestra()};
}

// The ids of getAllDistribution's names, in the same order; id 6 (NV24) is in neither list, though
// both lookups know it.
QStringList allVendorIds()
{
    return {QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("2")};
}

QString idOfName(const QString &name)
{
    if (name == halvern())
        return QStringLiteral("1");
    if (name == vestra())
        return QStringLiteral("2");
    if (name == nv24())
        return QStringLiteral("6");
    if (name == ratewire())
        return QStringLiteral("7");
    if (name == marlowWire())
        return QStringLiteral("8");
    return QString();
}

QStringList getIdsFromNames(const QStringList &names)
{
    // This one name outweighs the rest of the list.
    if (names.contains(allSources()))
        return allVendorIds();
    QStringList ids;
    for (const QString &name : names) {
        const QString id = idOfName(name);
        if (!id.isEmpty())
            ids.append(id);
    }
    // An empty list, or one with only unknown names, asks for all vendors instead of none.
    return ids.isEmpty() ? allVendorIds() : ids;
}

QString getNewsDeliveryFromVendorId(const OptionalText &entry)
{
    if (!entry)
        return QString();
    bool ok = false;
    const int id = entry->toInt(&ok);
    if (ok) {
        switch (id) {
        case 1:
            return halvern();
        case 2:
            return vestra();
        case 6:
            return nv24();
        case 7:
            return ratewire();
        case 8:
            return marlowWire();
        default:
            break;
        }
    }
    // A text that is no number, such as a name already converted, or an unlisted id comes back
    // unchanged.
    return *entry;
}

QString titleFromDistributions(const std::optional<QStringList> &names)
{
    // The count alone decides: any four names give the all-sources title, while an empty list
    // gives an empty text.
    if (!names || names->size() == 4)
        return localizedString(QStringLiteral("News_Distribution_Source_All"));
    return names->join(QStringLiteral(", "));
}

QStringList processQuantity(int total, const QString &unit)
{
    const QString range = localizedString(QStringLiteral("NW_Quantity_RangeSign"));
    const int n = total < 0 ? 0 : total;
    if (n == 0)
        return {QStringLiteral("0") + unit};
    if (n == 1)
        return {QStringLiteral("1") + unit};
    if (n <= 100)
        return {QStringLiteral("1") + range + QString::number(n) + unit};
    // Full hundreds first, then the remainder: 250 gives 1-100, 101-200 and 201-250; 201 ends with
    // a plain 201, and 200 has no third entry.
    QStringList items;
    const int pages = n / 100;
    for (int k = 1; k <= pages; ++k)
        items.append(QString::number(k * 100 - 99) + range + QString::number(k * 100) + unit);
    const int rest = n % 100;
    if (rest == 1)
        items.append(QString::number(n) + unit);
    else if (rest != 0)
        items.append(QString::number(pages * 100 + 1) + range + QString::number(pages * 100 + rest) + unit);
    return items;
}

OptionalText listDateText(const OptionalText &announceDate)
{
    if (!announceDate)
        return std::nullopt;
    const QLocale c(QLocale::English, QLocale::UnitedStates);
    // A fixed locale keeps parsing and output independent of the user's; a text that doesn't parse
    // gives no value.
    const QDateTime t = c.toDateTime(*announceDate, QStringLiteral("yyyy.MM.dd.HH.mm.ss"));
    if (!t.isValid())
        return std::nullopt;
    return c.toString(t, QStringLiteral("yy/MM/dd HH:mm:ss"));
}

QString tickerTimeText(const OptionalText &announceDate)
{
    const QString text = announceDate.value_or(QString());
    // Sixteen characters reach through the minutes: 2024.05.07.09.30 gives 09:30. Nothing checks
    // that they are digits.
    if (text.size() < 16)
        return QString();
    return text.mid(11, 5).replace(u'.', u':');
}

QString articleHeading(const OptionalText &announceDate, const OptionalText &headLine)
{
    const QString text = announceDate.value_or(QString());
    const QString head = headLine.value_or(QString());
    if (text.size() < 16)
        return QStringLiteral("[] \n\n") + head;
    // Skips the century: 2024.05.07 becomes 24/05/07.
    const QString date = text.mid(2, 8).replace(u'.', u'/');
    const QString time = text.mid(11, 5).replace(u'.', u':');
    return QStringLiteral("[%1 %2] \n\n%3").arg(date, time, head);
}

QString articleText(const QString &heading, const QString &content)
{
    return heading + QStringLiteral("\n") + QString(24, QChar(0x2212)) + QStringLiteral("\n") + content;
}

} // namespace newsvendors
