/*
 * Declares the twelve rows of the price-series page and leaves loading, saving and templates to
 * the base class. Each addRow call ties a caption or check box, an optional line-style pop-up and
 * a colour well to fields of ChartSettingsPrimary through pointers to members. The base has taken
 * its working copy before the first row is added, and awakeFromNib fills the controls from it at
 * the end.
 */
#include "chart/design/ChartDisplayGenaralSettingViewCtrl.h"

ChartDisplayGenaralSettingViewCtrl::ChartDisplayGenaralSettingViewCtrl(std::shared_ptr<ChartSettings> chart,
                                                                       QWidget *parent)
    : ChartDesignLinesPage(std::move(chart), &ChartSettings::primarySettings, &ChartSettings::setPrimarySettings,
                           QStringLiteral("ChartDisplayGenaralSettingViewCtrl"), QStringLiteral("CSCD_GenDisplay"),
                           parent)
{
    using P = ChartSettingsPrimary;
    using ChartSettingControls::ColourKind;
    addRow(label("lbGeneralDisplay1", "CSCD_GenDisplayCandlePosFrame"), nullptr, nullptr,
           colour(&P::candleUpBorderColor, "colorWellCandlePosFrame"));
    // A check box in place of a caption binds a second field, so this row edits both showUpFill
    // and its colour.
    addRow(check(&P::showUpFill, "cbFillCandlePos", "CSCD_GenDisplayCandlePosFill"), nullptr, nullptr,
           colour(&P::candleUpFillColor, "colorWellCandlePosFill"));
    addRow(label("lbGeneralDisplay2", "CSCD_GenDisplayCandleNegFrame"), nullptr, nullptr,
           colour(&P::candleDownBorderColor, "colorWellCandleNegFrame"));
    addRow(check(&P::showDownFill, "cbFillCandleNeg", "CSCD_GenDisplayCandleNegFill"), nullptr, nullptr,
           colour(&P::candleDownFillColor, "colorWellCandleNegFill"));
    addRow(label("lbGeneralDisplay3", "CSCD_GenDisplayCandleNoChange"), nullptr, nullptr,
           colour(&P::candleNoChangeColor, "colorWellConcurrectCandle"));
    // The third argument is the line-style slot; rows without a line style pass null there.
    addRow(label("lbGeneralDisplay4", "CSCD_GenDisplayLineChart"), nullptr,
           lineType(&P::lineType, "comboLineChartType"), colour(&P::lineColor, "colorWellLineChart"));
    addRow(label("lbGeneralDisplay5", "CSCD_GenDisplayLineBID"), nullptr, lineType(&P::lineBidType, "comboBidLineType"),
           colour(&P::lineBidColor, "colorWellLineBid"));
    addRow(label("lbGeneralDisplay6", "CSCD_GenDisplayLineASK"), nullptr, lineType(&P::lineAskType, "comboAskLineType"),
           colour(&P::lineAskColor, "colorWellLineAsk"));
    addRow(check(&P::showLineFill, "cbFillBidAsk", "CSCD_GenDisplayLineFill"), nullptr, nullptr,
           colour(&P::lineFillColor, "colorWellLineFill", ColourKind::TranslucentFill));
    addRow(label("lbGeneralDisplay7", "CSCD_GenDisplayTuringMountain"), nullptr, nullptr,
           colour(&P::turningPointMountainColor, "colorWellTurningMountain"));
    addRow(label("lbGeneralDisplay8", "CSCD_GenDisplayLineTurningValley"), nullptr, nullptr,
           colour(&P::turningPointValleyColor, "colorWellTurningValley"));
    addRow(label("lbGeneralDisplay9", "CSCD_GenDisplayLineRate"), nullptr, lineType(&P::lineRateType, "comboRateLine"),
           colour(&P::lineRateColor, "colorWellRateLine"));
    // Must stay last: it sets the tab order and fills the controls, and a row added afterwards
    // would miss both.
    awakeFromNib();
}
