/*
 * Builds the page of the background colour and the grid lines from a table, each row giving a
 * check box, a line style and a colour bound to members of ChartSettingsGeneral. The base class
 * gets the getter and setter of that group, and awakeFromNib closes the construction after the
 * last row.
 */
#include "chart/design/ChartGenaralSettingViewCtrl.h"

namespace {

using G = ChartSettingsGeneral;

// One grid line. Two names are needed because the colour well's name can differ from that of the
// other controls: the first row gives cbVerMiniScale and comboVerMiniScale, but colorWellVerMini.
struct GridRow
{
    const char *name;     // of the check box and the pop-up: cb…, combo…
    const char *wellName; // of the colour well: colorWell…
    const char *titleKey;
    bool G::*show;
    qint32 G::*lineType;
    OptionalColor G::*colour;
};

// The order is that of the rows on the page. The three member pointers of a row must belong to the
// same grid line, since the compiler checks only their types.
const GridRow kRows[] = {
    {"VerMiniScale", "VerMini", "CSCD_GenVerMini", &G::showVerMiniScale, &G::verMiniScaleLineType,
     &G::verMiniScaleColor},
    {"VerScale", "VerScale", "CSCD_GenVerScale", &G::showVerScale, &G::verScaleLineType, &G::verScaleColor},
    {"VerSubScale", "VerSub", "CSCD_GenVerSub", &G::showVerSubScale, &G::verSubScaleLineType, &G::verSubScaleColor},
    {"VerCycle1", "VerCycle1", "CSCD_GenVerCycle1", &G::showVerCycle1, &G::verCycleLineType1, &G::verCycleColor1},
    {"VerCycle2", "VerCycle2", "CSCD_GenVerCycle2", &G::showVerCycle2, &G::verCycleLineType2, &G::verCycleColor2},
    {"VerCycle3", "VerCycle3", "CSCD_GenVerCycle3", &G::showVerCycle3, &G::verCycleLineType3, &G::verCycleColor3},
    {"VerCycle4", "VerCycle4", "CSCD_GenVerCycle4", &G::showVerCycle4, &G::verCycleLineType4, &G::verCycleColor4},
    {"HorMiniScale", "HorMini", "CSCD_GenHorMini", &G::showHorMiniScale, &G::horMiniScaleLineType,
     &G::horMiniScaleColor},
    {"HorScale", "HorScale", "CSCD_GenHorScale", &G::showHorScale, &G::horScaleLineType, &G::horScaleColor},
};

QByteArray outlet(const char *prefix, const char *name)
{
    return QByteArray(prefix) + name;
}

} // namespace

ChartGenaralSettingViewCtrl::ChartGenaralSettingViewCtrl(std::shared_ptr<ChartSettings> chart, QWidget *parent)
    : ChartDesignLinesPage(std::move(chart), &ChartSettings::generalSettings, &ChartSettings::setGeneralSettings,
                           QStringLiteral("ChartGenaralSettingViewCtrl"), QStringLiteral("CSCD_General"), parent)
{
    // The background has neither a switch nor a line style, so a plain label takes the check box's
    // place and the style cell is null.
    addRow(label("lbGeneralSetting", "CSCD_GenBG"), nullptr, nullptr, colour(&G::bgColor, "colorWellBG"));
    for (const GridRow &row : kRows)
        addRow(check(row.show, outlet("cb", row.name).constData(), row.titleKey), nullptr,
               lineType(row.lineType, outlet("combo", row.name).constData()),
               colour(row.colour, outlet("colorWell", row.wellName).constData()));
    awakeFromNib();
}
