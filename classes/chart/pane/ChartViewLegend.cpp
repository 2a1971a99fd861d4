// The legend at the top of a pane: the indicator titles with the values of
// one bar (the bar under the cross line while it is on, the newest bar
// otherwise), and on the price pane the bar's date, open, high, low and
// close. It records where each underlined title stands and where the legend
// band lies, for the mouse.
#include <QFontMetricsF>
#include <QLocale>
#include <cmath>
#include <utility>
#include "chartmodel/bars/ChartTime.h"
#include "chartmodel/ChartUtils.h"
#include "chart/pane/ChartView.h"
#include "chart/pane/ChartViewColors.h"
#include "core/LocalizedText.h"
#include "platform/Format.h"
#include "appearance/UiSettingsHooks.h"

using chartcolors::colorOf;

namespace {

// One entry of a legend line: name, parameter (none: no brackets), value
// (NaN: "----") and colour.
struct Entry
{
    QString name;
    OptionalText parameter;
    double value;
    QColor color;
};
using Entries = QList<Entry>;

double at(const ChartValues &values, qsizetype i)
{
    return i >= 0 && size_t(i) < values.size() ? values[size_t(i)] : kChartNoValue;
}

QString k(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}
QString num(qint64 v)
{
    return QString::number(v);
}
QString dec2(double v)
{
    return platform::format(QStringLiteral("%1.2f"), v);
}

template <class Record>
void threeEntries(Entries &out, const Record &s, const ChartValues &shortLine, const ChartValues &mediumLine,
                  const ChartValues &longLine, qsizetype i)
{
    if (s.showShort)
        out.append({k("CSCD_SMAShort"), num(s.shortPeriod), at(shortLine, i), colorOf(s.shortColor)});
    if (s.showMedium)
        out.append({k("CSCD_SMAMedium"), num(s.mediumPeriod), at(mediumLine, i), colorOf(s.mediumColor)});
    if (s.showLong)
        out.append({k("CSCD_SMALong"), num(s.longPeriod), at(longLine, i), colorOf(s.longColor)});
}

} // namespace

// The entries of the legend line being built, read by the line routines
// (GUI thread, one drawing pass at a time).
static Entries g_entries;

bool ChartView::LegendItem::operator==(const LegendItem &other) const
{
    return text == other.text && rect.x() == other.rect.x() && rect.y() == other.rect.y()
        && rect.width() == other.rect.width() && rect.height() == other.rect.height() && font == other.font
        && color == other.color && underline == other.underline;
}

void ChartView::recordLegendItem(const QString &text, const QRectF &rect, const QFont &font, const QColor &color,
                                 bool underline) const
{
    if (m_legendRecording)
        m_legendRecording->append({text, rect, font, color, underline});
}

void ChartView::drawChartInfoWithContext(ChartContext &context)
{
    LegendItems items;
    m_legendRecording = &items;
    drawLegendWithContext(context);
    m_legendRecording = nullptr;
    m_legendChanged = legendDifference(m_legendItems, items);
    m_legendItems = std::move(items);
}

ChartView::LegendItems ChartView::layOutLegend(ChartContext &context)
{
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    // What the pass itself records of its legend is left as it was.
    const double lastUnitMouseDown = v.lastUnitMouseDown, lastValidUnitMoving = v.lastValidUnitMoving;
    const QList<ChartTypeInfoRect> typeRects = v.arrChartTypeInfoRect;
    const QRectF infoArea = m_infoAreaRect;
    LegendItems items;
    m_legendRecording = &items;
    m_legendLayoutOnly = true;
    drawLegendWithContext(context);
    m_legendLayoutOnly = false;
    m_legendRecording = nullptr;
    v.lastUnitMouseDown = lastUnitMouseDown;
    v.lastValidUnitMoving = lastValidUnitMoving;
    v.arrChartTypeInfoRect = typeRects;
    m_infoAreaRect = infoArea;
    return items;
}

QRegion ChartView::legendDifference(const LegendItems &before, const LegendItems &now) const
{
    // A text is laid out from its rectangle's left, in a frame 10 points
    // wider, its line centred in the rectangle's height: its ink stays within
    // half a line's height of that. A rule is a line of one pixel.
    const double paneHeight = height();
    const auto ink = [&](const LegendItem &item) {
        const QRectF r(item.rect.x(), paneHeight - item.rect.y() - item.rect.height(), item.rect.width(),
                       item.rect.height());
        if (item.text.isEmpty())
            return r.adjusted(-2, -2, 2, 2).toAlignedRect();
        const double h = QFontMetricsF(item.font).height() / 2;
        return r.adjusted(-h, -h, 10 + h, h).toAlignedRect();
    };
    QRegion region;
    if (before.size() != now.size()) {
        for (const LegendItems *items : {&before, &now})
            for (const LegendItem &item : *items)
                region += ink(item);
        return region;
    }
    for (qsizetype i = 0; i < now.size(); ++i) {
        if (before[i] == now[i])
            continue;
        region += ink(before[i]);
        region += ink(now[i]);
    }
    return region;
}

void ChartView::drawLegendWithContext(ChartContext &context)
{
    platform::Locker lock(*d->synchronizedCandleArr);
    ChartViewData &v = *d;
    const double W = v.wChartView, H = v.hChartView, T = v.hFirstInfoLineTechChart;
    qsizetype i;
    if (m_crosslineEnable) {
        if (m_isMouseDragged) {
            i = qsizetype(v.lastUnitMouseDown);
        } else {
            i = qsizetype(v.curUnitMoving);
            v.lastUnitMouseDown = double(i);
        }
    } else {
        i = v.newestIndex();
        v.lastValidUnitMoving = double(i);
    }
    if (v.chartView == ChartViewData::PricePane) {
        drawPriceChartInfo(context, int(i));
        return;
    }
    if (v.isInfoHidden) {
        m_infoAreaRect = QRectF(0, H - 5, W, 5);
        return;
    }
    g_entries.clear();
    QString title;
    int digits = 4;
    bool draw = true;
    switch (v.techType) {
    case 0:
        v.arrChartTypeInfoRect.clear();
        draw = false;
        break;
    case 1:
        title = platform::format(QStringLiteral("%@ : "), k("CSCD_STO"));
        if (const auto &s = v.stoSettings) {
            const StochasticData empty;
            const StochasticData &r = v.stoData ? *v.stoData : empty;
            if (s->showK)
                g_entries.append({QStringLiteral("%K"), num(s->kPeriod), at(r.kPoints, i), colorOf(s->kColor)});
            if (s->showD)
                g_entries.append({QStringLiteral("%D"), num(s->dPeriod), at(r.dPoints, i), colorOf(s->dColor)});
            if (s->showSD)
                g_entries.append({QStringLiteral("Slow%D"), num(s->sdPeriod), at(r.sdPoints, i), colorOf(s->sdColor)});
        }
        break;
    case 2:
        title = QStringLiteral("RSI : ");
        if (v.rsiSettings)
            threeEntries(g_entries, *v.rsiSettings, v.rsiShortData, v.rsiMediumData, v.rsiLongData, i);
        break;
    case 4:
        title = platform::format(QStringLiteral("%@: "), k("CSCD_Rate_Info"));
        if (v.rateDeviationSettings)
            threeEntries(g_entries, *v.rateDeviationSettings, v.rodDataShort, v.rodDataMedium, v.rodDataLong, i);
        break;
    case 8:
        title = platform::format(QStringLiteral("%@ : "), k("CSCD_Psy"));
        if (const auto &s = v.pciSettings) {
            const PCIData empty;
            const PCIData &r = v.pciData ? *v.pciData : empty;
            if (s->showPCI)
                g_entries.append({QStringLiteral("PCI"), num(s->PCI), at(r.pciPoints, i), colorOf(s->pciColor)});
            if (s->showPercentPCI)
                g_entries.append(
                    {QStringLiteral("%PCI"), num(s->percentPCI), at(r.pciPercentPoints, i), colorOf(s->perPCIColor)});
            if (s->showSlowPCI)
                g_entries.append({QStringLiteral("Slow%PCI"), num(s->slowPCI), at(r.pciSlowPercentPoints, i),
                                  colorOf(s->slowPCIColor)});
        }
        break;
    case 16:
        title = platform::format(QStringLiteral("%@ :"), k("CSCD_DMI"));
        if (const auto &s = v.dmiSettings) {
            const DMIData empty;
            const DMIData &r = v.dmiData ? *v.dmiData : empty;
            if (s->showPDI)
                g_entries.append({QStringLiteral("+DI"), num(s->pdi), at(r.pdiPoints, i), colorOf(s->pdiColor)});
            if (s->showMDI)
                g_entries.append({QStringLiteral("-DI"), num(s->mdi), at(r.mdiPoints, i), colorOf(s->mdiColor)});
            if (s->showADX)
                g_entries.append({QStringLiteral("ADX"), num(s->adx), at(r.adxPoints, i), colorOf(s->adxColor)});
            if (s->showADXR)
                g_entries.append({QStringLiteral("ADXR"), num(s->adxr), at(r.adxrPoints, i), colorOf(s->adxrColor)});
        }
        break;
    case 32:
        title = platform::format(QStringLiteral("%@: "), k("CSCD_RCI"));
        if (v.rciSettings)
            threeEntries(g_entries, *v.rciSettings, v.rciDataShort, v.rciDataMedium, v.rciDataLong, i);
        break;
    case 64:
        title = platform::format(QStringLiteral("%@: "), k("CSCD_ROC"));
        if (v.rocSettings)
            threeEntries(g_entries, *v.rocSettings, v.rocDataShort, v.rocDataMedium, v.rocDataLong, i);
        break;
    case 128:
        title = platform::format(QStringLiteral("%@ : "), k("CSCD_MACD"));
        if (const auto &s = v.macdSettings) {
            const MACDData empty;
            const MACDData &r = v.macdData ? *v.macdData : empty;
            if (s->showMACD)
                g_entries.append({QStringLiteral("MACD"),
                                  platform::format(QStringLiteral("%d-%d"), s->shortEMA, s->longEMA), at(r.mMacdVal, i),
                                  colorOf(s->macdColor)});
            if (s->showSignal)
                g_entries.append(
                    {k("Chart_Macd_Signal"), num(s->signal), at(r.mSignalVal, i), colorOf(s->signalColor)});
            if (s->showBar)
                g_entries.append(
                    {k("Chart_Macd_Div"), std::nullopt, at(r.mSeperationVal, i), colorOf(s->borderBarUpColor)});
        }
        break;
    case 129:
        title = platform::format(QStringLiteral("%@ : "), k("CSCD_RVI"));
        digits = 3;
        if (const auto &s = v.rviSettings) {
            const RVIData empty;
            const RVIData &r = v.rviData ? *v.rviData : empty;
            if (s->showRVI)
                g_entries.append({QStringLiteral("RVI"), num(s->offset), at(r.rviPoints, i), colorOf(s->rviColor)});
            if (s->showSignal)
                g_entries.append(
                    {QStringLiteral("Signal"), num(s->offset), at(r.signalPoints, i), colorOf(s->signalColor)});
        }
        break;
    case 512:
        title = platform::format(QStringLiteral("%@ : "), k("CSCD_Willam"));
        if (v.willamSettings) {
            threeEntries(g_entries, *v.willamSettings, v.willamShortData, v.willamMediumData, v.willamLongData, i);
            for (Entry &e : g_entries)
                if (!std::isnan(e.value))
                    e.value = 100 - e.value;
        }
        break;
    case 1024:
        title = platform::format(QStringLiteral("%@ : "), k("CSCD_UOSI"));
        if (const auto &s = v.uosiSettings; s && s->showUOSI)
            g_entries.append({QStringLiteral("U-OSI"),
                              platform::format(QStringLiteral("%d-%d-%d"), s->uosiValue1, s->uosiValue2, s->uosiValue3),
                              at(v.uosiData, i), colorOf(s->uosiColor)});
        break;
    case 2048: {
        const bool bar = v.heikenData && i >= 0 && i < v.heikenData->size() && (*v.heikenData)[i];
        const int hd = v.decimalDigit + 1;
        if (bar) {
            const CandleData &b = *(*v.heikenData)[i];
            title = platform::format(QStringLiteral("%@ : %@%.*f %@%.*f %@%.*f %@%.*f"), k("CSCD_Hekein"),
                                     k("CMW_OPEN_PRICE"), hd, b.open, k("CMW_HIGH_PRICE"), hd, b.high,
                                     k("CMW_LOW_PRICE"), hd, b.low, k("CMW_CLOSE_PRICE"), hd, b.close);
        } else {
            title =
                platform::format(QStringLiteral("%@ : %@---- %@---- %@---- %@----"), k("CSCD_Hekein"),
                                 k("CMW_OPEN_PRICE"), k("CMW_HIGH_PRICE"), k("CMW_LOW_PRICE"), k("CMW_CLOSE_PRICE"));
        }
        break;
    }
    default:
        draw = false;
        break;
    }
    if (draw)
        draw4digitInfosWithContext(context, 0, title, v.techType, digits);
    m_infoAreaRect = QRectF(0, H - T + 1, W, T - 1);
}

void ChartView::drawInfosWithContext(ChartContext &context, int idx, const QString &title, int stdChartType)
{
    ChartViewData &v = *d;
    const double H = v.hChartView, P = v.hFirstInfoLinePrimaryChart, T = v.hFirstInfoLineTechChart;
    const double y = H - P - idx * T;
    if (y < 3.0)
        return;
    const auto detail = v.detailSettings;
    const QFont font = UiSettings::appFontWithSize(detail ? detail->displayTechnicalTextSize : 11);
    const QColor textColor = colorOf(detail ? detail->displayTechnicalTextColor : std::nullopt);
    const QSizeF size = ChartUtils::stringToSize(title, font);
    QRectF rect(v.xChart, y, std::ceil(size.width()), std::ceil(size.height()));
    drawStringInRectWithContext(context, title, rect, font, textColor, stdChartType >= 0);
    if (stdChartType >= 0) {
        bool found = false;
        for (ChartTypeInfoRect &info : v.arrChartTypeInfoRect) {
            if (info.chartType == stdChartType) {
                info.infoRect = rect;
                found = true;
                break;
            }
        }
        if (!found)
            v.arrChartTypeInfoRect.append({stdChartType, rect});
    }
    for (const Entry &entry : g_entries) {
        const QString value = std::isnan(entry.value)
            ? QStringLiteral("----")
            : QString::number(ChartUtils::round(entry.value, v.decimalDigit), 'f', std::max(0, v.decimalDigit));
        const QString text = entry.parameter ? entry.name + u'[' + *entry.parameter + u']' + value : entry.name + value;
        const QSizeF s = ChartUtils::stringToSize(text, font);
        rect = QRectF(rect.x() + rect.width() + 2.0, y, std::ceil(s.width()), std::ceil(s.height()));
        drawStringInRectWithContext(context, text, rect, font, entry.color);
    }
}

void ChartView::draw4digitInfosWithContext(ChartContext &context, int idx, const QString &title, int stdChartType,
                                           int digits)
{
    ChartViewData &v = *d;
    const double H = v.hChartView, T = v.hFirstInfoLineTechChart;
    const double y = H - (idx + 1) * T;
    if (y < 3.0)
        return;
    const auto detail = v.detailSettings;
    const QFont font = UiSettings::appFontWithSize(detail ? detail->displayTechnicalTextSize : 11);
    const QColor textColor = colorOf(detail ? detail->displayTechnicalTextColor : std::nullopt);
    const QSizeF size = ChartUtils::stringToSize(title, font);
    QRectF rect(v.xChart, y, std::ceil(size.width()), std::ceil(size.height()));
    drawStringInRectWithContext(context, title, rect, font, textColor, true);
    if (stdChartType >= 0) {
        if (v.arrChartTypeInfoRect.isEmpty())
            v.arrChartTypeInfoRect.append({stdChartType, rect});
        else
            v.arrChartTypeInfoRect.first() = {stdChartType, rect};
    }
    for (const Entry &entry : g_entries) {
        const QString value =
            std::isnan(entry.value) ? QStringLiteral("----") : QString::number(entry.value, 'f', digits);
        const QString text = entry.parameter ? entry.name + u'[' + *entry.parameter + u']' + value : entry.name + value;
        const QSizeF s = ChartUtils::stringToSize(text, font);
        rect = QRectF(rect.x() + rect.width() + 2.0, y, std::ceil(s.width()), std::ceil(s.height()));
        drawStringInRectWithContext(context, text, rect, font, entry.color);
    }
}

void ChartView::drawPriceChartInfo(ChartContext &context, int index)
{
    ChartViewData &v = *d;
    const double W = v.wChartView, H = v.hChartView, P = v.hFirstInfoLinePrimaryChart;
    const double T = v.hFirstInfoLineTechChart;
    const auto detail = v.detailSettings;

    // The bar of the bar line.
    const qsizetype j = qsizetype(v.isInfoHidden ? v.lastValidUnitMoving
                                                 : (m_crosslineEnable ? v.lastUnitMouseDown : v.lastValidUnitMoving));
    const auto firstBar = [&]() -> std::optional<CandleData> {
        for (const ChartSlot &slot : std::as_const(v.candleArr))
            if (slot)
                return slot;
        return std::nullopt;
    };
    std::optional<CandleData> bar;
    if (j >= 0 && j < v.countPoint && j < v.candleArr.size())
        bar = std::as_const(v.candleArr)[j] ? std::as_const(v.candleArr)[j] : firstBar();
    else
        bar = firstBar();
    if (bar) {
        const QLocale enUS(QLocale::English, QLocale::UnitedStates);
        const bool days = v.ashi == 1440 || v.ashi == 43200 || v.ashi == 10080;
        const QString date = enUS.toString(chartDateTime(bar->date),
                                           days ? QStringLiteral("yyyy/MM/dd") : QStringLiteral("yyyy/MM/dd HH:mm"));
        const int size = detail ? detail->topLeft4ValueTextSize : 11;
        const QFont font = UiSettings::appFontWithSize(size);
        const QColor color = colorOf(detail ? detail->topLeft4ValueTextColor : std::nullopt);
        const int dd = v.decimalDigit;
        // A line wider than the pane ends in an ellipsis rather than at the
        // pane's edge.
        const QFontMetricsF metrics(font);
        const auto fitted = [&](const QString &text, double x) {
            return metrics.elidedText(text, Qt::ElideRight, std::max(0.0, W - x - 2));
        };
        if (v.makingType == 9) {
            const QString bid =
                platform::format(QStringLiteral("%@ BID %@:%.*f %@:%.*f %@:%.*f %@:%.*f"), date, k("CMW_OPEN_PRICE"),
                                 dd, bar->bidOpen, k("CMW_HIGH_PRICE"), dd, bar->bidHigh, k("CMW_LOW_PRICE"), dd,
                                 bar->bidLow, k("CMW_CLOSE_PRICE"), dd, bar->bidClose);
            const QString ask =
                platform::format(QStringLiteral("ASK %@:%.*f %@:%.*f %@:%.*f %@:%.*f"), k("CMW_OPEN_PRICE"), dd,
                                 bar->askOpen, k("CMW_HIGH_PRICE"), dd, bar->askHigh, k("CMW_LOW_PRICE"), dd,
                                 bar->askLow, k("CMW_CLOSE_PRICE"), dd, bar->askClose);
            const double askX = v.xChart + ChartUtils::getTextSize(date, size).width();
            drawStringAtPointWithContext(context, fitted(bid, v.xChart), v.xChart, H - P / 2, font, color);
            drawStringAtPointWithContext(context, fitted(ask, askX), askX, H - P, font, color);
        } else {
            const QString line =
                platform::format(QStringLiteral("%@ %@:%.*f %@:%.*f %@:%.*f %@:%.*f"), date, k("CMW_OPEN_PRICE"), dd,
                                 bar->open, k("CMW_HIGH_PRICE"), dd, bar->high, k("CMW_LOW_PRICE"), dd, bar->low,
                                 k("CMW_CLOSE_PRICE"), dd, bar->close);
            drawStringAtPointWithContext(context, fitted(line, v.xChart), v.xChart, H - P, font, color);
        }
    }
    const auto blackLine = [&](double y) {
        recordLegendItem(QString(), QRectF(0, y - 1, W, 1), QFont(), QColor(0, 0, 0), false);
        if (m_legendLayoutOnly)
            return;
        ChartContextStateSaver saver(context);
        context.setShouldAntialias(false);
        context.setStrokeColor(QColor(0, 0, 0));
        ChartUtils::setLineStyleForContext(context, 0);
        context.strokeLine(QPointF(0, y - 0.5), QPointF(W, y - 0.5));
    };
    blackLine(H - P - 1);
    if (v.isInfoHidden) {
        blackLine(H - P - 5);
        m_infoAreaRect = QRectF(0, H - P - 5, W, 4);
        return;
    }

    const qsizetype i = index;
    int line = 1;
    const auto overlay = [&](int bit, const char *key) {
        drawInfosWithContext(context, line, platform::format(QStringLiteral("%@ : "), k(key)), bit);
        ++line;
    };
    for (int bit : {1, 2, 4, 8, 16, 32, 64, 128, 256, 512}) {
        if (!(v.stdType & bit)) {
            for (qsizetype r = 0; r < v.arrChartTypeInfoRect.size(); ++r) {
                if (v.arrChartTypeInfoRect[r].chartType == bit) {
                    v.arrChartTypeInfoRect.removeAt(r);
                    break;
                }
            }
            continue;
        }
        g_entries.clear();
        switch (bit) {
        case 1:
            if (v.smaSettings)
                threeEntries(g_entries, *v.smaSettings, v.smaShortData, v.smaMediumData, v.smaLongData, i);
            overlay(bit, "CSCD_SMA");
            break;
        case 2:
            if (v.emaSettings)
                threeEntries(g_entries, *v.emaSettings, v.emaShortData, v.emaMediumData, v.emaLongData, i);
            overlay(bit, "CSCD_EMA");
            break;
        case 4:
            if (const auto &s = v.ichiSettings) {
                const IchimokuData empty;
                const IchimokuData &r = v.ichiData ? *v.ichiData : empty;
                if (s->showStdLine)
                    g_entries.append(
                        {k("CSCD_IchiStd"), num(s->stdLine), at(r.arrStandardLine, i), colorOf(s->stdColor)});
                if (s->showTurnLine)
                    g_entries.append(
                        {k("CSCD_IchiTuring"), num(s->turnLine), at(r.arrTurningLine, i), colorOf(s->turnColor)});
                if (s->showPre1Line)
                    g_entries.append({k("CSCD_IchiPreA"), num(s->precedind1stLine), at(r.arr1stPrecedingSpan, i),
                                      colorOf(s->precedind1stLineColor)});
                if (s->showPre2Line)
                    g_entries.append({k("CSCD_IchiPreB"), num(s->precedind2ndLine), at(r.arr2ndPrecedingSpan, i),
                                      colorOf(s->precedind2stLineColor)});
                if (s->showDelayLine)
                    g_entries.append(
                        {k("CSCD_IchiDelay"), num(s->delayLine), at(r.arrDelayLine, i), colorOf(s->delayColor)});
            }
            overlay(bit, "CSCD_Ichi");
            break;
        case 8:
            if (const auto &s = v.bollSettings) {
                const BollingerData empty;
                const BollingerData &r = v.bollData ? *v.bollData : empty;
                if (s->showStd)
                    g_entries.append({k("CSCD_BollStd"), num(s->stdPeriod), at(r.stdPoints, i), colorOf(s->stdColor)});
                if (s->showPreA) {
                    g_entries.append(
                        {k("CSCD_BollPreAUp"), dec2(s->PreAPeriod), at(r.preA1Points, i), colorOf(s->PreAColor)});
                    g_entries.append(
                        {k("CSCD_BollPreADown"), dec2(s->PreAPeriod), at(r.preA2Points, i), colorOf(s->PreAColor)});
                }
                if (s->showPreB) {
                    g_entries.append(
                        {k("CSCD_BollPreBUp"), dec2(s->PreBPeriod), at(r.preB1Points, i), colorOf(s->PreBColor)});
                    g_entries.append(
                        {k("CSCD_BollPreBDown"), dec2(s->PreBPeriod), at(r.preB2Points, i), colorOf(s->PreBColor)});
                }
                if (s->showPreC) {
                    g_entries.append(
                        {k("CSCD_BollPreCUp"), dec2(s->PreCPeriod), at(r.preC1Points, i), colorOf(s->PreCColor)});
                    g_entries.append(
                        {k("CSCD_BollPreCDown"), dec2(s->PreCPeriod), at(r.preC2Points, i), colorOf(s->PreCColor)});
                }
            }
            overlay(bit, "CSCD_Boll");
            break;
        case 16:
            if (const auto &s = v.parabolicSettings) {
                const PARABOLICData empty;
                const PARABOLICData &r = v.parabolicData ? *v.parabolicData : empty;
                if (s->showBuy)
                    g_entries.append({k("CSCD_ParaBuy"), std::nullopt, at(r.buyPoints, i), colorOf(s->buyColor)});
                if (s->showSell)
                    g_entries.append({k("CSCD_ParaSell"), std::nullopt, at(r.sellPoints, i), colorOf(s->sellColor)});
            }
            overlay(bit, "CSCD_Para");
            break;
        case 32:
            if (const auto &s = v.envelopSettings) {
                const ENVELOPData empty;
                const ENVELOPData &r = v.envelopData ? *v.envelopData : empty;
                if (s->showStd)
                    g_entries.append({k("CSCD_EnvStd"), num(s->stdPeriod), at(r.stdPoints, i), colorOf(s->stdColor)});
                if (s->showPreA) {
                    g_entries.append(
                        {k("CSCD_EnvPreAUp"), dec2(s->PreAPeriod), at(r.preAUpPoints, i), colorOf(s->PreAColor)});
                    g_entries.append(
                        {k("CSCD_EnvPreADown"), dec2(s->PreAPeriod), at(r.preADownPoints, i), colorOf(s->PreAColor)});
                }
                if (s->showPreB) {
                    g_entries.append(
                        {k("CSCD_EnvPreBUp"), dec2(s->PreBPeriod), at(r.preBUpPoints, i), colorOf(s->PreBColor)});
                    g_entries.append(
                        {k("CSCD_EnvPreBDown"), dec2(s->PreBPeriod), at(r.preBDownPoints, i), colorOf(s->PreBColor)});
                }
            }
            overlay(bit, "CSCD_Envelop");
            break;
        case 64:
            if (const auto &g = v.gmmaSettings) {
                const bool shortShown[6] = {g->showShort1, g->showShort2, g->showShort3,
                                            g->showShort4, g->showShort5, g->showShort6};
                const int shortPeriod[6] = {g->short1Period, g->short2Period, g->short3Period,
                                            g->short4Period, g->short5Period, g->short6Period};
                const OptionalColor shortColor[6] = {g->short1Color, g->short2Color, g->short3Color,
                                                     g->short4Color, g->short5Color, g->short6Color};
                const bool longShown[6] = {g->showLong1, g->showLong2, g->showLong3,
                                           g->showLong4, g->showLong5, g->showLong6};
                const int longPeriod[6] = {g->long1Period, g->long2Period, g->long3Period,
                                           g->long4Period, g->long5Period, g->long6Period};
                const OptionalColor longColor[6] = {g->long1Color, g->long2Color, g->long3Color,
                                                    g->long4Color, g->long5Color, g->long6Color};
                for (int n = 0; n < 6; ++n)
                    if (shortShown[n])
                        g_entries.append({localizedString(QStringLiteral("CSCD_GMMAShort%1").arg(n + 1)),
                                          num(shortPeriod[n]), at(v.gmmaShortData[n], i), colorOf(shortColor[n])});
                for (int n = 0; n < 6; ++n)
                    if (longShown[n])
                        g_entries.append({localizedString(QStringLiteral("CSCD_GMMALong%1").arg(n + 1)),
                                          num(longPeriod[n]), at(v.gmmaLongData[n], i), colorOf(longColor[n])});
            }
            overlay(bit, "CSCD_GMMA");
            break;
        case 128:
            if (const auto &s = v.spanSettings) {
                const SpanModelData empty;
                const SpanModelData &r = v.spanData ? *v.spanData : empty;
                if (s->showSpanA)
                    g_entries.append(
                        {k("CSCD_SpanA"), num(s->spanAPeriod), at(r.arrSpanALine, i), colorOf(s->spanAColor)});
                if (s->showSpanB)
                    g_entries.append(
                        {k("CSCD_SpanB"), num(s->spanBPeriod), at(r.arrSpanBLine, i), colorOf(s->spanBColor)});
                if (s->showSpanChikouLine)
                    g_entries.append({k("CSCD_SpanChikouLine"), num(s->spanChikouPeriod), at(r.arrIchikouLine, i),
                                      colorOf(s->spanChikouColor)});
            }
            overlay(bit, "CSCD_Span");
            break;
        case 256:
            if (const auto &s = v.sbollSettings) {
                const BollingerData empty;
                const BollingerData &l =
                    v.sbollData && v.sbollData->bollingerLines ? *v.sbollData->bollingerLines : empty;
                const ChartValues none;
                const ChartValues &lag = v.sbollData ? v.sbollData->arrIchikouLine : none;
                if (s->showSBollTP)
                    g_entries.append(
                        {k("CSCD_SBollTP"), num(s->sbollTPPeriod), at(l.stdPoints, i), colorOf(s->sbollTPColor)});
                if (s->showSBollPlus1)
                    g_entries.append(
                        {k("CSCD_SBollPlus1"), QStringLiteral("1"), at(l.preA1Points, i), colorOf(s->sbollPlus1Color)});
                if (s->showSBollMinus1)
                    g_entries.append({k("CSCD_SBollMinus1"), QStringLiteral("1"), at(l.preA2Points, i),
                                      colorOf(s->sbollMinus1Color)});
                if (s->showSBollPlus2)
                    g_entries.append(
                        {k("CSCD_SBollPlus2"), QStringLiteral("2"), at(l.preB1Points, i), colorOf(s->sbollPlus2Color)});
                if (s->showSBollMinus2)
                    g_entries.append({k("CSCD_SBollMinus2"), QStringLiteral("2"), at(l.preB2Points, i),
                                      colorOf(s->sbollMinus2Color)});
                if (s->showSBollPlus3)
                    g_entries.append(
                        {k("CSCD_SBollPlus3"), QStringLiteral("3"), at(l.preC1Points, i), colorOf(s->sbollPlus3Color)});
                if (s->showSBollMinus3)
                    g_entries.append({k("CSCD_SBollMinus3"), QStringLiteral("3"), at(l.preC2Points, i),
                                      colorOf(s->sbollMinus3Color)});
                if (s->showSBollChikouLine)
                    g_entries.append({k("CSCD_SBollChikouLine"), num(s->sbollChikouLinePeriod), at(lag, i),
                                      colorOf(s->sbollChikouLineColor)});
            }
            overlay(bit, "CSCD_SBoll");
            break;
        case 512:
            if (const auto &s = v.hlSettings) {
                const HLData empty;
                const HLData &r = v.hlData ? *v.hlData : empty;
                if (s->showHBand)
                    g_entries.append(
                        {k("CSCD_HLShowHBand"), num(s->periodHBand), at(r.arrHBand, i), colorOf(s->colorHBand)});
                if (s->showLBand)
                    g_entries.append(
                        {k("CSCD_HLShowLBand"), num(s->periodLBand), at(r.arrLBand, i), colorOf(s->colorLBand)});
                if (s->showIntermedia)
                    g_entries.append({k("CSCD_HLShowIntermedia"), std::nullopt, at(r.arrIntermedia, i),
                                      colorOf(s->colorIntermedia)});
            }
            overlay(bit, "CSCD_HL");
            break;
        default:
            break;
        }
    }
    if (v.priType == 3) {
        g_entries.clear();
        const int hd = v.decimalDigit + 1;
        QString title;
        if (v.heikenData && i >= 0 && i < v.heikenData->size() && (*v.heikenData)[i]) {
            const CandleData &b = *(*v.heikenData)[i];
            title = platform::format(QStringLiteral("%@ : %@%.*f %@%.*f %@%.*f %@%.*f"), k("CSCD_Hekein"),
                                     k("CMW_OPEN_PRICE"), hd, b.open, k("CMW_HIGH_PRICE"), hd, b.high,
                                     k("CMW_LOW_PRICE"), hd, b.low, k("CMW_CLOSE_PRICE"), hd, b.close);
        } else {
            title =
                platform::format(QStringLiteral("%@ : %@----- %@----- %@----- %@-----"), k("CSCD_Hekein"),
                                 k("CMW_OPEN_PRICE"), k("CMW_HIGH_PRICE"), k("CMW_LOW_PRICE"), k("CMW_CLOSE_PRICE"));
        }
        drawInfosWithContext(context, line, title, -1);
        ++line;
    }
    const int rows = line - 1;
    if (rows == 0) {
        m_infoAreaRect = QRectF();
        return;
    }
    const double yb = H - P - rows * T - 2;
    blackLine(yb);
    m_infoAreaRect = QRectF(0, yb, W, rows * T);
}
