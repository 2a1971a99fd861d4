// The chart's CSV file: one row per bar slot with the bar's date and prices,
// then every shown indicator line of the price pane and of the technical
// panes, and Heikin-Ashi columns where they are drawn; rows for the future
// slots carry what the indicators project ahead of the newest bar.
#include <QLocale>
#include <QSaveFile>
#include <cmath>
#include "chartmodel/series/CSVData.h"
#include "chartmodel/bars/ChartTime.h"
#include "chartmodel/ChartUtils.h"
#include "chart/pane/ChartView.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/container/ChartViewContainer_p.h"
#include "core/LocalizedText.h"
#include "platform/TextEncoding.h"

namespace {

// A text cell: quoted (inner quotes doubled) when it holds a comma, a quote
// or a line break, so a table text can never shift the columns.
QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString label(const char *key)
{
    return csvField(localizedString(QString::fromLatin1(key)));
}

QString valueCell(const QVariant &value, int digits)
{
    const double v = value.toDouble();
    if (!value.isValid() || std::isnan(v))
        return QStringLiteral(",-----");
    return u',' + QString::number(ChartUtils::round(v, digits), 'f', std::max(0, digits));
}

void addGroups(QString &title1, QString &title2, const QList<CSVData> &blocks)
{
    for (const CSVData &block : blocks) {
        const QStringList titles = block.arrInfo();
        if (titles.isEmpty())
            continue;
        title1 += u',' + csvField(block.name()) + QString(titles.size() - 1, u',');
        for (const QString &title : titles)
            title2 += u',' + csvField(title);
    }
}

void addHeikenGroup(QString &title1, QString &title2)
{
    title1 += u',' + label("CSCD_Hekein") + QStringLiteral(",,,");
    title2 += u',' + label("CMW_OPEN_PRICE") + u',' + label("CMW_HIGH_PRICE") + u',' + label("CMW_LOW_PRICE") + u','
        + label("CMW_CLOSE_PRICE");
}

} // namespace

QString ChartViewContainer::getRowFromCandleData(const ChartSlots &series, qsizetype index, int digits)
{
    if (index < 0 || index >= series.size() || !series[index])
        return QStringLiteral("-----,-----,-----,-----");
    const CandleData &bar = *series[index];
    const int d = std::max(0, digits);
    return QString::number(bar.open, 'f', d) + u',' + QString::number(bar.high, 'f', d) + u','
        + QString::number(bar.low, 'f', d) + u',' + QString::number(bar.close, 'f', d);
}

std::optional<QString> ChartViewContainer::exportCSV(const QString &path, unsigned long encoding)
{
    platform::Locker lock(*m_load->synchronizedCandleArr);
    if (!m_settings)
        return localizedString(QStringLiteral("CMW_CSV_WRITE_ERROR"));
    const int valid = m_load->validDataCount;
    ChartSlots copy = m_load->candleArr;

    // Future slots ahead of the newest bar.
    const int overlays = m_settings->stdType;
    const auto ichi = m_settings->ichiSettings();
    const auto boll = m_settings->bollSettings();
    int ichimokuPart = 0;
    if ((overlays & 4) && ichi) {
        const int m = std::max(ichi->stdLine, ichi->turnLine);
        const int p = ichi->precedind1stLine;
        ichimokuPart = m + p > valid ? std::max(0, valid + 1 - m) : p - 1;
    }
    const bool cover = (overlays & 8) && boll && boll->showCoverFill;
    int future = 0;
    if ((overlays & 4) && cover)
        future = std::max(ichimokuPart, boll->stdPeriod);
    else if (overlays & 4)
        future = ichimokuPart;
    else if (cover)
        future = boll->stdPeriod;
    future = std::max(0, future);
    while (copy.size() > qsizetype(future) + valid && !copy.isEmpty())
        copy.removeFirst();
    while (copy.size() < qsizetype(future) + valid)
        copy.prepend(std::nullopt);

    const QList<CSVData> priceBlocks = m_chart->getCSVFromData(copy);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return localizedString(QStringLiteral("CMW_CSV_WRITE_ERROR")) + u'\n' + path + u'\n' + file.errorString();

    QString title1 = csvField(m_codeText) + QStringLiteral(",,,,");
    QString title2 = label("CSV_TITLE_DATE") + u',' + label("CMW_OPEN_PRICE") + u',' + label("CMW_HIGH_PRICE") + u','
        + label("CMW_LOW_PRICE") + u',' + label("CMW_CLOSE_PRICE");
    addGroups(title1, title2, priceBlocks);
    const bool priceHeiken = m_priType == 3;
    if (priceHeiken)
        addHeikenGroup(title1, title2);
    const bool technical = !m_settings->isHiddenAllTechnicalChart;
    QList<QList<CSVData>> techBlocks(8);
    bool anyHeiken = priceHeiken;
    if (technical) {
        for (int slot = 1; slot <= 8; ++slot)
            if (ChartView *pane = m_techCharts[slot - 1])
                techBlocks[slot - 1] = pane->getCSVFromData(copy);
        for (int slot = 1; slot <= 8; ++slot) {
            if (!m_techCharts[slot - 1])
                continue;
            addGroups(title1, title2, techBlocks[slot - 1]);
            if (m_techTypes[slot - 1] == 2048) {
                addHeikenGroup(title1, title2);
                anyHeiken = true;
            }
        }
    }
    const std::optional<ChartSlots> heiken = anyHeiken ? m_chart->getHeikenData(copy) : std::nullopt;
    const ChartSlots heikenSlots = heiken.value_or(ChartSlots());

    platform::TextEncoding encoder(encoding);
    bool ok = file.write(encoder.encode(title1 + u'\n')) >= 0;
    ok = ok && file.write(encoder.encode(title2 + u'\n')) >= 0;
    const int priceDigits = m_settings->bid && m_settings->ask ? m_decimalDigit + 1 : m_decimalDigit;
    const QLocale enUS(QLocale::English, QLocale::UnitedStates);
    for (qsizetype i = 0; i < copy.size() && ok; ++i) {
        QString line;
        if (copy[i])
            line = enUS.toString(chartDateTime(copy[i]->date), QStringLiteral("M/d/yyyy HH:mm")) + u',';
        else
            line = QStringLiteral("-----,");
        line += getRowFromCandleData(copy, i, priceDigits);
        for (const CSVData &block : priceBlocks)
            for (const QVariantList &column : block.arrPoints())
                line += valueCell(i < column.size() ? column.at(i) : QVariant(), m_decimalDigit);
        if (priceHeiken)
            line += u',' + getRowFromCandleData(heikenSlots, i, m_decimalDigit + 1);
        if (technical) {
            for (int slot = 1; slot <= 8; ++slot) {
                if (!m_techCharts[slot - 1])
                    continue;
                const int digits = m_techTypes[slot - 1] == 129 ? 3 : 4;
                for (const CSVData &block : techBlocks[slot - 1])
                    for (const QVariantList &column : block.arrPoints())
                        line += valueCell(i < column.size() ? column.at(i) : QVariant(), digits);
                if (m_techTypes[slot - 1] == 2048)
                    line += u',' + getRowFromCandleData(heikenSlots, i, m_decimalDigit + 1);
            }
        }
        line += u'\n';
        ok = file.write(encoder.encode(line)) >= 0;
    }
    if (!ok || !file.commit())
        return localizedString(QStringLiteral("CMW_CSV_WRITE_ERROR")) + u'\n' + path + u'\n' + file.errorString();
    return std::nullopt;
}
