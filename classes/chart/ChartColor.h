#pragma once
// Colours of the chart records and how they are archived.
//
// A chart colour is a value that may be empty (no colour). The records keep
// their colours as 0xRRGGBB colour codes in their archives (alpha dropped;
// an empty colour is code 0 and comes back opaque black). Archives of an
// older form held archived colour objects (ArchivedColor) instead; a record
// decides once, by its first colour key, which form it reads, and reads all
// its colours in that form. Trend lines and comments keep colour objects,
// alpha included.
//
// Default colours come from the theme section "Chart.BaseSetting": one
// dictionary per record ("Chart.BaseSetting.<record>"), entries named after
// the field with "_black" or "_white" appended (some records use the bare
// field name), HTML colour strings and Booleans.
#include <QColor>
#include <QString>
#include "platform/KeyedArchive.h"
#include "ui/ColorCorvane.h"

using ChartColor = OptionalColor;

// An archived colour object: the colour's components, alpha included.
class ArchivedColor : public platform::ArchivedObject
{
    CVN_ARCHIVED(ArchivedColor)
public:
    ArchivedColor() = default;
    explicit ArchivedColor(const QColor &c) : color(c) {}

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    QColor color = QColor(0, 0, 0);
};
CVN_REGISTER_ARCHIVED(ArchivedColor)

namespace ChartColorCoding {

enum class Form { Code, Object };

// The form of a record's colours: Object when its first colour key holds an
// archived colour object or a negative integer, else Code.
Form formOf(const platform::KeyedUnarchiver &coder, const QString &firstColorKey);
// One colour in the given form. Code: the opaque colour of the integer (an
// absent key reads 0, black). Object: the stored object's colour, or empty.
ChartColor decode(const platform::KeyedUnarchiver &coder, const QString &key, Form form);
// Writes the colour code; an empty colour is written as 0.
void encodeCode(platform::KeyedArchiver &coder, const ChartColor &color, const QString &key);

// Colour objects (trend lines, tool state): an empty colour is written as
// opaque black; reading answers the stored object's colour, or empty.
void encodeObject(platform::KeyedArchiver &coder, const ChartColor &color, const QString &key);
ChartColor decodeObject(const platform::KeyedUnarchiver &coder, const QString &key);

// "_white" for the white default set, "_black" otherwise.
QString themeSuffix(bool white);
// An entry of the record's dictionary in the theme section loaded now:
// "Chart.BaseSetting." + record. A missing section or entry, or a string
// that is no colour, gives an empty colour; a missing flag reads false.
ChartColor themeColor(const QString &record, const QString &entry);
bool themeFlag(const QString &record, const QString &entry);

} // namespace ChartColorCoding
