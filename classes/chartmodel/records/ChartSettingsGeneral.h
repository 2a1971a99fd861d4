#pragma once
// The background and the grid of a chart's panes: the vertical lines through
// the bars, the date lines, the cycle lines (day, week, month, year) and the
// horizontal price lines, each with a visibility flag, a colour and a line
// style (0 to 5, see ChartUtils).
#include "chartmodel/records/ChartRecordLayout.h"

class ChartSettingsGeneral : public platform::ArchivedObject
{
    CVN_ARCHIVED(ChartSettingsGeneral)
public:
    static const ChartRecordLayout<ChartSettingsGeneral> &layout();

    // Empty: colours empty, flags off, line types 0 (decoding starts here).
    ChartSettingsGeneral() = default;
    // Colours of the "_black" entries, the five fixed flags on, the three
    // theme flags off, line types 0.
    static std::shared_ptr<ChartSettingsGeneral> init();
    // init(), then the three theme flags of the "_black" entries.
    static std::shared_ptr<ChartSettingsGeneral> initWithDefaultBlack();
    // init(), then the ten colours and the three theme flags of "_white".
    static std::shared_ptr<ChartSettingsGeneral> initWithDefaultWhite();

    // A copy with every field (colours are values, shared as they stand).
    std::shared_ptr<ChartSettingsGeneral> copyWithZone() const { return std::make_shared<ChartSettingsGeneral>(*this); }

    void encodeWithCoder(platform::KeyedArchiver &coder) const override;
    void initWithCoder(const platform::KeyedUnarchiver &coder) override;

    OptionalColor bgColor;
    OptionalColor verMiniScaleColor;
    OptionalColor verScaleColor;
    OptionalColor verSubScaleColor;
    OptionalColor verCycleColor1; // day
    OptionalColor verCycleColor2; // week
    OptionalColor verCycleColor3; // month
    OptionalColor verCycleColor4; // year
    OptionalColor horMiniScaleColor;
    OptionalColor horScaleColor;
    qint32 verMiniScaleLineType = 0;
    qint32 verScaleLineType = 0;
    qint32 verSubScaleLineType = 0;
    qint32 verCycleLineType1 = 0;
    qint32 verCycleLineType2 = 0;
    qint32 verCycleLineType3 = 0;
    qint32 verCycleLineType4 = 0;
    qint32 horMiniScaleLineType = 0;
    qint32 horScaleLineType = 0;
    bool showVerMiniScale = false;
    bool showVerScale = false;
    bool showVerSubScale = false;
    bool showVerCycle1 = false;
    bool showVerCycle2 = false;
    bool showVerCycle3 = false;
    bool showVerCycle4 = false;
    bool showHorMiniScale = false;
    bool showHorScale = false;

private:
    void takeThemeFlags(ChartBackground background);
};
CVN_REGISTER_ARCHIVED(ChartSettingsGeneral)
