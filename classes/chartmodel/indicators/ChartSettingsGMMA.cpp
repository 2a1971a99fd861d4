/*
 * Builds the layout of the twelve averages from a table instead of listing its 48 fields by hand.
 * Each row ties four members to a name, a number and a default period. Two passes turn the rows
 * into fields: first the twelve colours, then a flag, a period and a line type for each row. The
 * archive keys are derived from name and number, so changing either in a row changes the keys for
 * writing and reading alike, and values stored under the old keys are no longer matched.
 */
#include "chartmodel/indicators/ChartSettingsGMMA.h"

const ChartRecordLayout<ChartSettingsGMMA> &ChartSettingsGMMA::layout()
{
    using G = ChartSettingsGMMA;
    // The lambda runs once, on the first call; later calls return the same finished layout.
    static const auto l = [] {
        struct Line
        {
            const char *name; // "short" or "long"
            int number;
            bool G::*show;
            qint32 G::*period;
            qint32 G::*lineType;
            OptionalColor G::*color;
            qint32 defaultPeriod;
        };
        // Row order becomes field order in both passes, so the short1 row has to stay on top for
        // its colour to be the first field.
        const Line lines[] = {
            {"short", 1, &G::showShort1, &G::short1Period, &G::short1LineType, &G::short1Color, 3},
            {"short", 2, &G::showShort2, &G::short2Period, &G::short2LineType, &G::short2Color, 5},
            {"short", 3, &G::showShort3, &G::short3Period, &G::short3LineType, &G::short3Color, 8},
            {"short", 4, &G::showShort4, &G::short4Period, &G::short4LineType, &G::short4Color, 10},
            {"short", 5, &G::showShort5, &G::short5Period, &G::short5LineType, &G::short5Color, 12},
            {"short", 6, &G::showShort6, &G::short6Period, &G::short6LineType, &G::short6Color, 15},
            {"long", 1, &G::showLong1, &G::long1Period, &G::long1LineType, &G::long1Color, 30},
            {"long", 2, &G::showLong2, &G::long2Period, &G::long2LineType, &G::long2Color, 35},
            {"long", 3, &G::showLong3, &G::long3Period, &G::long3LineType, &G::long3Color, 40},
            {"long", 4, &G::showLong4, &G::long4Period, &G::long4LineType, &G::long4Color, 45},
            {"long", 5, &G::showLong5, &G::long5Period, &G::long5LineType, &G::long5Color, 50},
            {"long", 6, &G::showLong6, &G::long6Period, &G::long6LineType, &G::long6Color, 60},
        };
        using namespace ChartFields;
        ChartRecordLayout<G> out;
        out.section = QStringLiteral("Chart.BaseSetting.ChartGMMASetting");
        // Colours first: "short1ColorKey" decides the colour form.
        for (const Line &line : lines) {
            // The first row gives "short1", and from it "short1ColorKey" here and "short1ValueKey"
            // and "short1LineTypeKey" in the second pass.
            const QString stem = QString::fromLatin1(line.name) + QString::number(line.number);
            const bool isShort = line.name[0] == 's';
            out.fields.append(color(line.color, stem + "ColorKey", stem + "Color", isShort ? "FF00CCCC" : "FFFF0000"));
        }
        for (const Line &line : lines) {
            const QString stem = QString::fromLatin1(line.name) + QString::number(line.number);
            QString showKey = "show" + stem + "Key";
            // Index 4 is the first letter after "show": "showshort1Key" becomes "showShort1Key"
            // and "showlong6Key" becomes "showLong6Key". The stem itself stays in lower case for
            // the other keys.
            showKey[4] = showKey[4].toUpper();
            out.fields.append(flag(line.show, showKey, true));
            out.fields.append(period(line.period, stem + "ValueKey", line.defaultPeriod));
            out.fields.append(lineType(line.lineType, stem + "LineTypeKey", 0));
        }
        return out;
    }();
    return l;
}

void ChartSettingsGMMA::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}
void ChartSettingsGMMA::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    layout().decode(*this, coder);
}
