/*
 * Describes every marker colour, line style and visibility flag in one table of archive keys and
 * fixed defaults, and uses it to fill, save and load a record. A record starts empty; init() fills
 * it from the table's defaults, while loading presets the average price lines and then decodes
 * over them. The two ways of filling a record therefore differ: a default in the table is what a
 * new record gets, not what an absent key reads.
 */
#include "chartmodel/records/ChartSettingsDisplay.h"

namespace {
// Each of these two colours is used twice, as the table's default for new records and as the
// preset for archives without the key. Sharing the constant keeps both cases showing the same
// colour when one is changed.
const QString kBuyAverageColor = QStringLiteral("FF1F1F");
const QString kSellAverageColor = QStringLiteral("3E3EDE");
} // namespace

const ChartRecordLayout<ChartSettingsDisplay> &ChartSettingsDisplay::layout()
{
    using D = ChartSettingsDisplay;
    using namespace ChartFields;
    // Marks six entries: the colour, the line type and the flag of the buy and of the sell average
    // line. The same six fields are preset in initWithCoder, and the two lists have to stay in
    // step.
    constexpr bool kLater = true; // read only when the archive holds the key
    // No theme dictionary: every colour takes its fixed default.
    static const ChartRecordLayout<D> l{
        QString(),
        true,
        {
            color(&D::iconPositionColor, "iconPositionColorKey", {}, "E8E800"),
            color(&D::iconOpenOrderColor, "iconOpenOrderColorKey", {}, "00BF00"),
            color(&D::iconOpenOrderTriggerColor, "iconOpenOrderTriggerColorKey", {}, "CBFEC2"),
            color(&D::iconCloseOrderColor, "iconCloseOrderColorKey", {}, "00B7B7"),
            color(&D::iconCloseOrderTriggerColor, "iconCloseOrderTriggerColorKey", {}, "C0E3FE"),
            color(&D::iconTriggerRateColor, "iconTriggerRateColorKey", {}, "FF0000"),
            color(&D::linePositionColor, "linePositionColorKey", {}, "E8E800"),
            color(&D::lineOpenOrderColor, "lineOpenOrderColorKey", {}, "00BF00"),
            color(&D::lineOpenOrderTriggerColor, "lineOpenOrderTriggerColorKey", {}, "CBFEC2"),
            color(&D::lineCloseOrderColor, "lineCloseOrderColorKey", {}, "00B7B7"),
            color(&D::lineCloseOrderTriggerColor, "lineCloseOrderTriggerColorKey", {}, "C0E3FE"),
            color(&D::lineTriggerRateColor, "lineTriggerRateColorKey", {}, "FF0000"),
            color(&D::lineBuyAverageContractPriceColor, "lineBuyAverageContractPriceColorKey", {}, kBuyAverageColor,
                  kLater),
            color(&D::lineSellAverageContractPriceColor, "lineSellAverageContractPriceColorKey", {}, kSellAverageColor,
                  kLater),
            lineType(&D::positionLineType, "positionLineTypeKey", 0),
            lineType(&D::openOrderLineType, "openOrderLineTypeKey", 1),
            lineType(&D::openOrderTriggerLineType, "openOrderTriggerLineTypeKey", 1),
            lineType(&D::closeOrderLineType, "closeOrderLineTypeKey", 1),
            lineType(&D::closeOrderTriggerLineType, "closeOrderTriggerLineTypeKey", 1),
            lineType(&D::triggerRateLineType, "triggerRateLineTypeKey", 1),
            lineType(&D::buyAverageContractPriceLineType, "buyAverageContractPriceLineTypeKey", 0, kLater),
            lineType(&D::sellAverageContractPriceLineType, "sellAverageContractPriceLineTypeKey", 0, kLater),
            flag(&D::showIconPosition, "showIconPositionKey", true),
            flag(&D::showIconOpenOrder, "showIconOpenOrderKey", true),
            flag(&D::showIconOpenOrderTrigger, "showIconOpenOrderTriggerKey", true),
            flag(&D::showIconCloseOrder, "showIconCloseOrderKey", true),
            flag(&D::showIconCloseOrderTrigger, "showIconCloseOrderTriggerKey", true),
            flag(&D::showIconTriggerRate, "showIconTriggerRateKey", true),
            flag(&D::showLinePosition, "showLinePositionKey", true),
            flag(&D::showLineOpenOrder, "showLineOpenOrderKey", true),
            flag(&D::showLineOpenOrderTrigger, "showLineOpenOrderTriggerKey", true),
            flag(&D::showLineCloseOrder, "showLineCloseOrderKey", true),
            flag(&D::showLineCloseOrderTrigger, "showLineCloseOrderTriggerKey", true),
            flag(&D::showLineTriggerRate, "showLineTriggerRateKey", true),
            flag(&D::showLineBuyAverageContractPrice, "showLineBuyAverageContractPriceKey", true, kLater),
            flag(&D::showLineSellAverageContractPrice, "showLineSellAverageContractPriceKey", true, kLater),
        },
        kColorWellMinimumAlpha};
    return l;
}

std::shared_ptr<ChartSettingsDisplay> ChartSettingsDisplay::init()
{
    auto s = std::make_shared<ChartSettingsDisplay>();
    // Turns the empty record into a usable one: showIconPosition goes from off to on and
    // openOrderLineType from 0 to 1, while positionLineType stays 0. Without this step nothing
    // would be marked as shown and the colours would be empty.
    layout().setDefaults(*s);
    return s;
}

void ChartSettingsDisplay::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}

void ChartSettingsDisplay::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    // What the later keys read when they are absent.
    showLineBuyAverageContractPrice = true;
    // Needed because an empty record has both flags off, so an archive without these keys would
    // otherwise load with the average lines hidden.
    showLineSellAverageContractPrice = true;
    buyAverageContractPriceLineType = 0;
    sellAverageContractPriceLineType = 0;
    // An empty record has no colour here, and decoding does not supply one for an absent later
    // key, so the default is built from its HTML string first.
    lineBuyAverageContractPriceColor = ColorCorvane::initWithHTMLString(kBuyAverageColor);
    lineSellAverageContractPriceColor = ColorCorvane::initWithHTMLString(kSellAverageColor);
    // Runs last so that stored values win: an archive holding showLineBuyAverageContractPriceKey
    // as off turns the preset back off, and one without the key keeps it on.
    layout().decode(*this, coder);
}
