/*
 * Builds a settings page from a table, one line of controls for each kind of mark. Each control is
 * made for a pointer to a member of ChartSettingsDisplay, and the base class receives the getter
 * and setter by which that group is reached in ChartSettings. The constructor adds the rows first
 * and finishes with awakeFromNib.
 */
#include "chart/design/ChartDisplaySettingViewCtrl.h"

namespace {

using D = ChartSettingsDisplay;

// One line of the page. showIcon and iconColor go together: only showIcon is tested before both
// are used, so a row sets both or leaves both null.
struct MarkRow
{
    const char *name; // the outlets' names follow it: lb…, cbIcon…, colorWellIcon…, cbLine…, comboLine…
    const char *titleKey;
    bool D::*showIcon; // null: the row has no icon
    OptionalColor D::*iconColor;
    bool D::*showLine;
    qint32 D::*lineType;
    OptionalColor D::*lineColor;
};

// The rows appear on the page in this order. A further mark needs its members in
// ChartSettingsDisplay and one entry here.
const MarkRow kRows[] = {
    {"Position", "CSCD_DisplayPosition", &D::showIconPosition, &D::iconPositionColor, &D::showLinePosition,
     &D::positionLineType, &D::linePositionColor},
    {"OpenOrder", "CSCD_DisplayOpenOrder", &D::showIconOpenOrder, &D::iconOpenOrderColor, &D::showLineOpenOrder,
     &D::openOrderLineType, &D::lineOpenOrderColor},
    {"OpenOrderTrigger", "CSCD_DisplayOpenOrderTrigger", &D::showIconOpenOrderTrigger, &D::iconOpenOrderTriggerColor,
     &D::showLineOpenOrderTrigger, &D::openOrderTriggerLineType, &D::lineOpenOrderTriggerColor},
    {"CloseOrder", "CSCD_DisplayCloseOrder", &D::showIconCloseOrder, &D::iconCloseOrderColor, &D::showLineCloseOrder,
     &D::closeOrderLineType, &D::lineCloseOrderColor},
    {"CloseOrderTrigger", "CSCD_DisplayCloseOrderTrigger", &D::showIconCloseOrderTrigger,
     &D::iconCloseOrderTriggerColor, &D::showLineCloseOrderTrigger, &D::closeOrderTriggerLineType,
     &D::lineCloseOrderTriggerColor},
    {"TriggerRate", "CSCD_DisplayTriggerRate", &D::showIconTriggerRate, &D::iconTriggerRateColor,
     &D::showLineTriggerRate, &D::triggerRateLineType, &D::lineTriggerRateColor},
    {"BuyAverageContractPrice", "CSCD_BUY_AVERAGE_PRICE_DISPLAY", nullptr, nullptr, &D::showLineBuyAverageContractPrice,
     &D::buyAverageContractPriceLineType, &D::lineBuyAverageContractPriceColor},
    {"SellAverageContractPrice", "CSCD_SELL_AVERAGE_PRICE_DISPLAY", nullptr, nullptr,
     &D::showLineSellAverageContractPrice, &D::sellAverageContractPriceLineType, &D::lineSellAverageContractPriceColor},
};

// Joins prefix and name: "cbIcon" and "Position" give "cbIconPosition". The result is a temporary
// at the call sites, so a pointer from constData() is valid only until that full expression ends.
QByteArray outlet(const char *prefix, const char *name)
{
    return QByteArray(prefix) + name;
}

} // namespace

ChartDisplaySettingViewCtrl::ChartDisplaySettingViewCtrl(std::shared_ptr<ChartSettings> chart, QWidget *parent)
    : ChartDesignLinesPage(std::move(chart), &ChartSettings::displaySettings, &ChartSettings::setDisplaySettings,
                           QStringLiteral("ChartDisplaySettingViewCtrl"), QStringLiteral("CSCD_DisplayTitle"), parent)
{
    for (const MarkRow &row : kRows) {
        QWidget *iconBox = nullptr;
        QWidget *iconWell = nullptr;
        // The average-price rows skip this and keep both icon cells null.
        if (row.showIcon) {
            iconBox = check(row.showIcon, outlet("cbIcon", row.name).constData(), "CSCD_DisplayIcon");
            iconWell = colour(row.iconColor, outlet("colorWellIcon", row.name).constData());
        }
        // Null cells are passed on rather than left out, so the line's check box, style and colour
        // keep the fourth to sixth places in each row.
        addCells({label(outlet("lb", row.name).constData(), row.titleKey), iconBox, iconWell,
                  check(row.showLine, outlet("cbLine", row.name).constData(), "CSCD_DisplayLine"),
                  lineType(row.lineType, outlet("comboLine", row.name).constData()),
                  colour(row.lineColor, outlet("colorWellLine", row.name).constData())});
    }
    awakeFromNib();
}
