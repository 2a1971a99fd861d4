// The names of the chart codes and the one-line description of a whole
// chart setting that the template dialogs show.
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "chartmodel/settings/ChartSettings.h"
#include "core/LocalizedText.h"
#include "platform/Format.h"

namespace {

// Pairs a chart code with the key of its localized text. The tables hold keys, not finished texts,
// so each name is looked up when it is asked for.
struct CodeName
{
    qint32 code;
    const char *key;
};

// getStdChartText tests each code here as a bit of stdType, so a new row needs a bit of its own.
// The row order is the order of the names in the summary.
const CodeName kOverlayNames[] = {
    {ChartSettings::StdSMA, "CSCD_SMA"},        {ChartSettings::StdEMA, "CSCD_EMA"},
    {ChartSettings::StdIchimoku, "CSCD_Ichi"},  {ChartSettings::StdBoll, "CSCD_Boll"},
    {ChartSettings::StdParabolic, "CSCD_Para"}, {ChartSettings::StdEnvelope, "CSCD_Envelop"},
    {ChartSettings::StdGMMA, "CSCD_GMMA"},      {ChartSettings::StdSpan, "CSCD_Span"},
    {ChartSettings::StdSBoll, "CSCD_SBoll"},    {ChartSettings::StdHL, "CSCD_HL"},
};

// Unlike the overlay codes, these are compared as whole values, because a slot holds one indicator
// and not a set.
const CodeName kTechNames[] = {
    {ChartSettings::TechStochastics, "CSCD_STO"},
    {ChartSettings::TechRSI, "CSCD_RSI"},
    {ChartSettings::TechRateDeviation, "CSCD_Rate"},
    {ChartSettings::TechPsychological, "CSCD_Psy"},
    {ChartSettings::TechDMI, "CSCD_DMI"},
    {ChartSettings::TechRCI, "CSCD_RCI"},
    {ChartSettings::TechROC, "CSCD_ROC"},
    {ChartSettings::TechMACD, "CSCD_MACD"},
    {ChartSettings::TechRVI, "CSCD_RVI"},
    {ChartSettings::TechWilliams, "CSCD_Willam"},
    {ChartSettings::TechUltimateOscillator, "CSCD_UOSI"},
    {ChartSettings::TechHeikinAshi, "CSCD_Hekein"},
};

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

} // namespace

// Reads the interval as a count of minutes held as text; no interval at all means a tick chart.
// "15" gives 15 with the minute text, "240" gives 4 with the hour text, and an unlisted value such
// as "90" gives an empty string.
QString ChartSettings::getAshiText() const
{
    const OptionalText interval = ashi();
    if (!interval)
        return QStringLiteral("Tick");
    static const QStringList minutes = {"1", "5", "10", "15", "30", "60"};
    static const QStringList hours = {"120", "240", "480", "720"};
    if (minutes.contains(*interval))
        return *interval + text("CINF_MIN");
    // Each listed value is a multiple of 60, so the integer division loses nothing: 720 gives 12.
    // An added "90" would come out as 1.
    if (hours.contains(*interval))
        return QString::number(interval->toInt() / 60) + text("CINF_HOUR");
    // From here on the text carries no number: 1440 minutes are one day, 10080 are seven days, and
    // 43200 are thirty days, shown as a month.
    if (*interval == QLatin1String("1440"))
        return text("CINF_DAY");
    if (*interval == QLatin1String("10080"))
        return text("CINF_WEEK");
    if (*interval == QLatin1String("43200"))
        return text("CINF_MONTH");
    return QString(QLatin1String(""));
}

QString ChartSettings::getChartTypeText() const
{
    // This type shows both prices, so it returns before the suffix that names a single side.
    if (priType == PriBidAskLine)
        return QStringLiteral("BID&ASK");
    QString typeText;
    switch (priType) {
    case PriCandle:
        typeText = text("CINF_CANDLE");
        break;
    case PriLine:
        typeText = text("CINF_LINE");
        break;
    case PriHeikinAshi:
        typeText = text("CINF_HIEKIN");
        break;
    // A type without a case adds no word, and the result is then the side alone, such as "(ASK)".
    default:
        break;
    }
    return typeText + (bid ? QStringLiteral("(BID)") : QStringLiteral("(ASK)"));
}

QString ChartSettings::getCountText() const
{
    return platform::format(QStringLiteral("%d"), unitCount) + text("CINF_ITEM_COUNT");
}

QString ChartSettings::getComCodeText() const
{
    const OptionalText pair = code();
    if (!pair)
        return QString(QLatin1String(""));
    // An unknown pair and a record without a symbol text both end as an empty string, which
    // chartSettingDetailsToString drops.
    const auto record = marketConditionLookup()->searchMarketConditionFromCode(*pair);
    return record && record->symbolText ? *record->symbolText : QString(QLatin1String(""));
}

QString ChartSettings::getStdChartText() const
{
    QStringList names;
    for (const CodeName &overlay : kOverlayNames)
        if (stdType & overlay.code)
            names.append(text(overlay.key));
    return names.join(QStringLiteral(", "));
}

QString ChartSettings::getTechChartText(qint32 techType)
{
    for (const CodeName &tech : kTechNames)
        if (tech.code == techType)
            return text(tech.key);
    return QString(QLatin1String(""));
}

QString ChartSettings::chartSettingDetailsToString() const
{
    // A piece without text (a pair or an interval the lookups do not know)
    // leaves no separator behind.
    QStringList pieces{getComCodeText(), getAshiText(), getChartTypeText(), getCountText(), getStdChartText()};
    // Slots count from 1 up to and including kTechSlotCount. A slot whose code is not in
    // kTechNames adds an empty piece.
    for (int slot = 1; slot <= kTechSlotCount; ++slot)
        pieces.append(getTechChartText(techTypeForSlot(slot)));
    // Qt compares a null QString equal to an empty one, so this removes both kinds. It must come
    // before the join, or an unknown pair would leave the summary starting with ", ".
    pieces.removeAll(QString());
    return pieces.join(QStringLiteral(", "));
}
