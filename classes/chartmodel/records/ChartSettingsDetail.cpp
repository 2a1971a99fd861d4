/*
 * Ties each label colour and text size to its archive key and its default in one table, which
 * saving and loading both go through. Encoding and decoding hand the record to that table, so a
 * field left out of it is neither stored nor restored. Loading first presets the sizes whose keys
 * may be absent, then lets the table overwrite them with what the archive holds.
 */
#include "chartmodel/records/ChartSettingsDetail.h"

// The table is built on the first call and shared by every later one, so it must hold nothing that
// belongs to a single record. Its member pointers only name fields; the record itself is passed to
// encode or decode.
const ChartRecordLayout<ChartSettingsDetail> &ChartSettingsDetail::layout()
{
    using D = ChartSettingsDetail;
    using namespace ChartFields;
    // An entry marked with this leaves its field as it was when the key is absent, so each one
    // needs a preset in initWithCoder. A new entry with this mark and no preset would keep the 0
    // of an empty record.
    constexpr bool kLater = true; // read only when the archive holds the key
    static const ChartRecordLayout<D> l{
        QStringLiteral("Chart.BaseSetting.DetailSetting"),
        false,
        {
            textSize(&D::priceAxisTextSize, "priceAxisTextSize", 11),
            textSize(&D::priceCrosslineTextSize, "priceCrosslineTextSize", 11, kLater),
            textSize(&D::timeCrosslineTextSize, "timeCrosslineTextSize", 11, kLater),
            textSize(&D::timeAxisTextSize, "timeAxisTextSize", 12),
            textSize(&D::currentRateTextSize, "currentRateTextSize", 11, kLater),
            textSize(&D::displayTechnicalTextSize, "displayTechnicalTextSize", 11),
            textSize(&D::topLeft4ValueTextSize, "topLeft4ValueTextSize", 11),
            color(&D::priceAxisTextColor, "priceAxisTextColor", "priceAxisTextColor"),
            color(&D::priceAxisAndTimeAxisBackgroundColor, "priceAxisAndTimeAxisBackgroundColor",
                  "priceAxisAndTimeAxisBackgroundColor"),
            color(&D::borderOfPriceCrosslineColor, "borderOfPriceCrosslineColor", "borderOfPriceCrosslineColor"),
            color(&D::priceCrosslineBackgroundColor, "priceCrosslineBackgroundColor", "priceCrosslineBackgroundColor"),
            color(&D::priceCrosslineTextColor, "priceCrosslineTextColor", "priceCrosslineTextColor"),
            color(&D::borderOfTimeCrosslineColor, "borderOfTimeCrosslineColor", "borderOfTimeCrosslineColor"),
            color(&D::timeCrosslineBackgroundColor, "timeCrosslineBackgroundColor", "timeCrosslineBackgroundColor"),
            color(&D::timeCrosslineTextColor, "timeCrosslineTextColor", "timeCrosslineTextColor"),
            color(&D::timeAxisTextColor, "timeAxisTextColor", "timeAxisTextColor"),
            color(&D::currentRateBorderColor, "currentRateBorderColor", "currentRateBorderColor"),
            color(&D::currentRateBackgroundColor, "currentRateBackgroundColor", "currentRateBackgroundColor"),
            color(&D::currentRateTextColor, "currentRateTextColor", "currentRateTextColor"),
            color(&D::displayTechnicalDetailBackgroundColor, "displayTechnicalDetailBackgroundColor",
                  "displayTechnicalDetailBackgroundColor"),
            color(&D::displayTechnicalTextColor, "displayTechnicalTextColor", "displayTechnicalTextColor"),
            color(&D::topLeft4ValueBackgroundColor, "topLeft4ValueBackgroundColor", "topLeft4ValueBackgroundColor"),
            color(&D::topLeft4ValueTextColor, "topLeft4ValueTextColor", "topLeft4ValueTextColor"),
            color(&D::bottomLeft4ValueBackgroundColor, "bottomLeft4ValueBackgroundColor",
                  "bottomLeft4ValueBackgroundColor"),
            color(&D::bottomLeft4ValueTextColor, "bottomLeft4ValueTextColor", "bottomLeft4ValueTextColor"),
        },
        kColorWellMinimumAlpha};
    return l;
}

void ChartSettingsDetail::encodeWithCoder(platform::KeyedArchiver &coder) const
{
    layout().encode(*this, coder);
}

void ChartSettingsDetail::initWithCoder(const platform::KeyedUnarchiver &coder)
{
    // The three sizes added later read 11 when the archive lacks them.
    priceCrosslineTextSize = 11;
    timeCrosslineTextSize = 11;
    currentRateTextSize = 11;
    // Has to come after the presets: a stored priceCrosslineTextSize of 14 replaces the 11, and an
    // absent key leaves the 11 standing. The other way round, the presets would wipe out the
    // stored sizes.
    layout().decode(*this, coder);
}
