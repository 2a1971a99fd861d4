#pragma once
// The news vendors: display names and service ids, the all-vendors lists and
// the texts of the news screen built from them (the sources button's title,
// the page choices, the headline dates). Vendor names are what the screen's
// setting stores. Any thread.
#include <QString>
#include <QStringList>
#include "platform/Types.h"

namespace newsvendors {

// "Halvern" 1, the Japanese vendor 2, "NV24" 6, "ratewire" 7, "Marlow Wire" 8.
QString halvern();
QString vestra();
QString nv24();
QString ratewire();
QString marlowWire();
// The all-sources choice as the settings store it.
QString allSources();

// "Halvern", "ratewire", "Marlow Wire" and the Japanese vendor, in this
// order (never "NV24").
QStringList getAllDistribution();
// "1", "7", "8", "2".
QStringList allVendorIds();
// The id of a vendor name; empty for a name outside the table.
QString idOfName(const QString &name);
// The ids of a choice: the all-vendors ids for a list holding the
// all-sources choice, for an empty list and for one whose names are all
// unknown; otherwise the known names' ids in the list's order.
QStringList getIdsFromNames(const QStringList &names);
// A stored entry back to a vendor name: an id becomes its name (1, 2, 6, 7,
// 8), anything else is returned as it is; no text gives an empty text.
QString getNewsDeliveryFromVendorId(const OptionalText &entry);
// The sources button's title: the "all" text for no list or four names,
// else the names joined with ", ".
QString titleFromDistributions(const std::optional<QStringList> &names);

// The items of the page pop-up for a total of rows (100 a page), each
// ending with the unit text.
QStringList processQuantity(int total, const QString &unit);
// "yyyy.MM.dd.HH.mm.ss" as "yy/MM/dd HH:mm:ss"; no text when it does not parse.
OptionalText listDateText(const OptionalText &announceDate);
// The time of a headline, HH:mm (characters 11 to 15 with ":"); empty when
// the text is too short.
QString tickerTimeText(const OptionalText &announceDate);
// The article window's heading: "[yy/MM/dd HH:mm] \n\n" and the headline
// (the date and time left out when the date is too short).
QString articleHeading(const OptionalText &announceDate, const OptionalText &headLine);
// The heading, a line of 24 minus signs and the article.
QString articleText(const QString &heading, const QString &content);

} // namespace newsvendors
