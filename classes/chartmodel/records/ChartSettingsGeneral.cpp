/*
 * Builds, saves and loads the grid and background settings of a chart from one table of fields,
 * archive keys, theme entries and defaults. A new record passes through init(), which applies the
 * table's defaults; the black and white variants then adjust it from the theme, whose entries
 * carry a suffix for the background. Three visibility flags lie outside that default step and are
 * looked up in the theme dictionary by takeThemeFlags. Loading does not consult those three theme
 * flags: it decodes over the record through the table.
 */
#include "chartmodel/records/ChartSettingsGeneral.h"

#include "appearance/ColorDataBases.h"

namespace {
// Names the theme section for both the table's colours and the flag lookup in takeThemeFlags, so
// the two draw on the same group of entries.
const QString kSection = QStringLiteral("Chart.BaseSetting.GeneralSetting");
} // namespace

const ChartRecordLayout<ChartSettingsGeneral> &ChartSettingsGeneral::layout()
{
    using G = ChartSettingsGeneral;
    using namespace ChartFields;
    // "verMiniScaleColorKey" comes first: it decides the colour form.
    static const ChartRecordLayout<G> l{kSection,
                                        true,
                                        {
                                            color(&G::verMiniScaleColor, "verMiniScaleColorKey", "verMiniScaleColor"),
                                            color(&G::bgColor, "bgColorKey", "bgColor"),
                                            color(&G::verScaleColor, "verScaleColorKey", "verScaleColor"),
                                            color(&G::verSubScaleColor, "verSubScaleColorKey", "verSubScaleColor"),
                                            color(&G::verCycleColor1, "verCycleColor1Key", "verCycleColor1"),
                                            color(&G::verCycleColor2, "verCycleColor2Key", "verCycleColor2"),
                                            color(&G::verCycleColor3, "verCycleColor3Key", "verCycleColor3"),
                                            color(&G::verCycleColor4, "verCycleColor4Key", "verCycleColor4"),
                                            color(&G::horMiniScaleColor, "horMiniScaleColorKey", "horMiniScaleColor"),
                                            color(&G::horScaleColor, "horScaleColorKey", "horScaleColor"),
                                            // The keys are written as they stand, "Typer" included.
                                            lineType(&G::verMiniScaleLineType, "verMiniScaleLineTypeKey", 0),
                                            lineType(&G::verScaleLineType, "verScaleLineTypeKey", 0),
                                            lineType(&G::verSubScaleLineType, "verSubScaleLineTyperKey", 0),
                                            lineType(&G::verCycleLineType1, "verCycleLineType1Key", 0),
                                            lineType(&G::verCycleLineType2, "verCycleLineTyper2Key", 0),
                                            lineType(&G::verCycleLineType3, "verCycleLineType3Key", 0),
                                            lineType(&G::verCycleLineType4, "verCycleLineType4Key", 0),
                                            lineType(&G::horMiniScaleLineType, "horMiniScaleLineTypeKey", 0),
                                            lineType(&G::horScaleLineType, "horScaleLineTypeKey", 0),
                                            flag(&G::showVerMiniScale, "showVerMiniKey", false),
                                            flag(&G::showVerScale, "showVerScaleKey", true),
                                            flag(&G::showVerSubScale, "showVerSubKey", false),
                                            flag(&G::showVerCycle1, "showVerCycle1Key", true),
                                            flag(&G::showVerCycle2, "showVerCycle2Key", true),
                                            flag(&G::showVerCycle3, "showVerCycle3Key", true),
                                            flag(&G::showVerCycle4, "showVerCycle4Key", true),
                                            flag(&G::showHorMiniScale, "showHorMiniKey", false),
                                            flag(&G::showHorScale, "showHorScaleKey", true),
                                        },
                                        kColorWellMinimumAlpha};
    return l;
}

std::shared_ptr<ChartSettingsGeneral> ChartSettingsGeneral::init()
{
    auto s = std::make_shared<ChartSettingsGeneral>();
    // Leaves showVerMiniScale, showVerSubScale and showHorMiniScale off, because the table gives
    // them false. The variants below decide them afterwards; a caller that uses init() alone keeps
    // them off.
    layout().setDefaults(*s);
    return s;
}

std::shared_ptr<ChartSettingsGeneral> ChartSettingsGeneral::initWithDefaultBlack()
{
    auto s = init();
    // The colours need no further step here, since the defaults applied by init() are already
    // those of the black entries. Only the three flags remain to be read.
    s->takeThemeFlags(ChartBackground::Black);
    return s;
}

std::shared_ptr<ChartSettingsGeneral> ChartSettingsGeneral::initWithDefaultWhite()
{
    auto s = init();
    // Replaces the black colours that init() has set, so it must come after it; setting the
    // defaults later would bring the black ones back. The line types and the flags outside the
    // theme's three keep the values from init().
    layout().setThemeColors(*s, ChartBackground::White);
    s->takeThemeFlags(ChartBackground::White);
    return s;
}

// The three flags the theme decides; a missing entry reads off.
void ChartSettingsGeneral::takeThemeFlags(ChartBackground background)
{
    // Completes the entry names: for a white background "showVerSubScale" is looked up as
    // "showVerSubScale_white". A background other than White takes the "_black" entries.
    const QString suffix = background == ChartBackground::White ? QStringLiteral("_white") : QStringLiteral("_black");
    QVariantMap dictionary;
    // With no database the dictionary stays empty, each lookup then yields an invalid value, and
    // all three flags end up off instead of the call failing.
    if (const auto base = ColorDataBases::getChartBaseSettingColorDatabase())
        dictionary = base->value(kSection).toMap();
    // Accepts an entry only if it is stored as a real boolean. A number 1 or a text "true" reads
    // off, although QVariant could convert either one to true.
    auto flagOf = [&](const char *entry) {
        const QVariant value = dictionary.value(QLatin1String(entry) + suffix);
        return value.typeId() == QMetaType::Bool && value.toBool();
    };
    // All three are assigned whatever the lookup finds, so a flag that was on before is switched
    // off when its entry is missing.
    showVerMiniScale = flagOf("showVerMiniScale");
    showVerSubScale = flagOf("showVerSubScale");
    showHorMiniScale = flagOf("showHorMiniScale");
}

void ChartSettingsGeneral::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}
void ChartSettingsGeneral::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    // No presets are needed before this call, as no entry in this table is marked to be read only
    // when its key is present. The three flags the theme decides for new records come from the
    // archive here.
    layout().decode(*this, coder);
}
