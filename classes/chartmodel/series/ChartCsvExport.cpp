/*
 * Writes a chart's bars and indicator values as comma-separated text with two title lines and one
 * line per time slot. write() first fixes the list of slots, then hands that same list to the
 * panes, so one index means the same slot in the bars, the indicator columns and the Heiken
 * series. Title lines and rows are built by separate code that must visit the groups in the same
 * order: date and prices, price-pane blocks, Heiken group, then each technical pane. Missing
 * values become dashes so that later columns keep their place.
 */
#include "chartmodel/series/ChartCsvExport.h"
#include <QLocale>
#include <QSaveFile>
#include <cmath>
#include "chartmodel/common/ChartUtils.h"
#include "chartmodel/bars/ChartTime.h"
#include "chartmodel/settings/ChartSettings.h"
#include "chartmodel/series/CSVData.h"
#include "chartmodel/series/ChartViewData.h"
#include "core/FileErrorText.h"
#include "core/LocalizedText.h"
#include "core/Log.h"
#include "platform/TextEncoding.h"

namespace {

constexpr int kHeikenTechType = 2048;
constexpr int kThreeDigitTechType = 129;

// A text cell: quoted (inner quotes doubled) when it holds a comma, a quote
// or a line break, so a table text can never shift the columns.
QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added, or the outer ones would be doubled
    // too: a,"b" becomes "a,""b""".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString label(const char *key)
{
    // Translations go through csvField as well, since a translated title may contain a comma.
    return csvField(localizedString(QString::fromLatin1(key)));
}

// The box's text: the file and why, in the user's language (the system's
// own words go to the log).
QString writeError(const QString &path, const QFileDevice &file)
{
    writeLog(QStringLiteral("CSV error: "), QStringLiteral("%1: %2").arg(path, file.errorString()), true);
    QString message = localizedString(QStringLiteral("CMW_CSV_WRITE_ERROR")) + u'\n' + path;
    if (const QString reason = fileErrorReason(file.error()); !reason.isEmpty())
        message += u'\n' + reason;
    return message;
}

// The cell brings its own leading comma, so cells can be appended to a line that already has
// content. QString::number writes a decimal point whatever the user's locale, so a number can't
// split into two cells.
QString valueCell(const QVariant &value, int digits)
{
    const double v = value.toDouble();
    if (!value.isValid() || std::isnan(v))
        return QStringLiteral(",-----");
    return u',' + QString::number(ChartUtils::round(v, digits), 'f', std::max(0, digits));
}

void addValueCells(QString &line, const QList<CSVData> &blocks, qsizetype index, int digits)
{
    for (const CSVData &block : blocks)
        for (const QVariantList &column : block.arrPoints())
            line += valueCell(index < column.size() ? column.at(index) : QVariant(), digits);
}

// The block name sits over its first column and commas fill the rest: three titles give the name
// followed by two empty cells. A block without titles adds nothing here, while addValueCells goes
// by arrPoints, so titles and value lists must match in number.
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
    // The label and three empty cells span the four price columns named in the second line,
    // matching the four cells from rowFromBar.
    title1 += u',' + label("CSCD_Hekein") + QStringLiteral(",,,");
    title2 += u',' + label("CMW_OPEN_PRICE") + u',' + label("CMW_HIGH_PRICE") + u',' + label("CMW_LOW_PRICE") + u','
        + label("CMW_CLOSE_PRICE");
}

} // namespace

ChartCsvExport::ChartCsvExport(Chart chart)
    : c(std::move(chart))
{
}

// Returns four cells without a leading comma, so the caller adds the separator. An index outside
// the series gives dashes, which also covers an empty Heiken series.
QString ChartCsvExport::rowFromBar(const ChartSlots &series, qsizetype index, int digits)
{
    if (index < 0 || index >= series.size() || !series[index])
        return QStringLiteral("-----,-----,-----,-----");
    const CandleData &bar = *series[index];
    const int d = std::max(0, digits);
    return QString::number(bar.open, 'f', d) + u',' + QString::number(bar.high, 'f', d) + u','
        + QString::number(bar.low, 'f', d) + u',' + QString::number(bar.close, 'f', d);
}

int ChartCsvExport::futureSlots() const
{
    // The Ichimoku spans and the Bollinger cover reach ahead of the newest bar.
    const int overlays = c.settings->stdType;
    const auto ichi = c.settings->ichiSettings();
    const auto boll = c.settings->bollSettings();
    int ichimokuPart = 0;
    if ((overlays & 4) && ichi) {
        const int m = std::max(ichi->stdLine, ichi->turnLine);
        const int p = ichi->precedind1stLine;
        // With m = 26 and p = 26, 100 valid bars give 25 slots ahead. With 40 bars, 52 exceeds the
        // count and the result is 40 + 1 - 26 = 15; with 20 bars it is held at 0.
        ichimokuPart = m + p > c.validDataCount ? std::max(0, c.validDataCount + 1 - m) : p - 1;
    }
    // Includes the null test of boll, so the branches below may read stdPeriod whenever cover is
    // true. Bollinger bands without the cover fill add no slots.
    const bool cover = (overlays & 8) && boll && boll->showCoverFill;
    int future = 0;
    if ((overlays & 4) && cover)
        future = std::max(ichimokuPart, boll->stdPeriod);
    else if (overlays & 4)
        future = ichimokuPart;
    else if (cover)
        future = boll->stdPeriod;
    return std::max(0, future);
}

ChartSlots ChartCsvExport::exportedSlots() const
{
    ChartSlots copy = c.bars;
    const qsizetype wanted = qsizetype(futureSlots()) + c.validDataCount;
    // Trimming and padding both happen at the old end, which keeps the newest slots in place. With
    // 100 valid bars and 25 slots ahead, 125 are wanted: a list of 130 loses its first 5, one of
    // 120 gets 5 empty slots in front. The isEmpty test ends the loop should the wanted count be
    // negative.
    while (copy.size() > wanted && !copy.isEmpty())
        copy.removeFirst();
    while (copy.size() < wanted)
        copy.prepend(std::nullopt);
    return copy;
}

bool ChartCsvExport::technical() const
{
    return !c.settings->isHiddenAllTechnicalChart;
}

// Returns nothing on success and the message for the user on failure. QSaveFile replaces the
// target only in commit(), so leaving early keeps a file already at that path as it was.
std::optional<QString> ChartCsvExport::write(const QString &path, unsigned long encoding) const
{
    const ChartSlots shown = exportedSlots();
    const QList<CSVData> priceBlocks = c.pricePane->getCSVFromData(shown);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return writeError(path, file);

    // The code text and four empty cells stand over the date and the four price columns.
    QString title1 = csvField(c.codeText) + QStringLiteral(",,,,");
    QString title2 = label("CSV_TITLE_DATE") + u',' + label("CMW_OPEN_PRICE") + u',' + label("CMW_HIGH_PRICE") + u','
        + label("CMW_LOW_PRICE") + u',' + label("CMW_CLOSE_PRICE");
    addGroups(title1, title2, priceBlocks);
    bool anyHeiken = c.priType == 3;
    if (anyHeiken)
        addHeikenGroup(title1, title2);
    // Indexed by pane slot, so a slot without a pane keeps an empty list and the numbers still
    // agree with techPanes and techTypes.
    QList<QList<CSVData>> techBlocks(8);
    if (technical()) {
        for (int slot = 0; slot < 8; ++slot)
            if (c.techPanes[slot])
                techBlocks[slot] = c.techPanes[slot]->getCSVFromData(shown);
        for (int slot = 0; slot < 8; ++slot) {
            if (!c.techPanes[slot])
                continue;
            addGroups(title1, title2, techBlocks[slot]);
            if (c.techTypes[slot] == kHeikenTechType) {
                addHeikenGroup(title1, title2);
                anyHeiken = true;
            }
        }
    }
    // One Heiken series serves every group that needs it and is requested only if there is one. If
    // the pane returns none, the empty list makes those cells dashes.
    const ChartSlots heiken = anyHeiken ? c.pricePane->getHeikenData(shown).value_or(ChartSlots()) : ChartSlots();

    platform::TextEncoding encoder(encoding);
    // The first failed write clears ok, which skips the remaining writes and the commit.
    bool ok = file.write(encoder.encode(title1 + u'\n')) >= 0;
    ok = ok && file.write(encoder.encode(title2 + u'\n')) >= 0;
    for (qsizetype i = 0; i < shown.size() && ok; ++i)
        ok = file.write(encoder.encode(row(shown, i, priceBlocks, techBlocks, heiken))) >= 0;
    if (!ok || !file.commit())
        return writeError(path, file);
    return std::nullopt;
}

// Group order and conditions here must mirror the title code in write(); a group added to one only
// would shift the columns after it.
QString ChartCsvExport::row(const ChartSlots &shown, qsizetype i, const QList<CSVData> &priceBlocks,
                            const QList<QList<CSVData>> &techBlocks, const ChartSlots &heiken) const
{
    // Prices get one more decimal when bid and ask are both set: a decimalDigit of 2 gives 3
    // places. Heiken values get the extra place regardless, and price-pane indicator values do
    // not.
    const int priceDigits = c.settings->bid && c.settings->ask ? c.decimalDigit + 1 : c.decimalDigit;
    // A fixed locale keeps the date column's format the same for every user's regional settings.
    static const QLocale enUS(QLocale::English, QLocale::UnitedStates);
    QString line;
    if (shown[i])
        line = enUS.toString(chartDateTime(shown[i]->date), QStringLiteral("M/d/yyyy HH:mm")) + u',';
    else
        line = QStringLiteral("-----,");
    line += rowFromBar(shown, i, priceDigits);
    addValueCells(line, priceBlocks, i, c.decimalDigit);
    if (c.priType == 3)
        line += u',' + rowFromBar(heiken, i, c.decimalDigit + 1);
    if (technical()) {
        for (int slot = 0; slot < 8; ++slot) {
            if (!c.techPanes[slot])
                continue;
            addValueCells(line, techBlocks[slot], i, c.techTypes[slot] == kThreeDigitTechType ? 3 : 4);
            if (c.techTypes[slot] == kHeikenTechType)
                line += u',' + rowFromBar(heiken, i, c.decimalDigit + 1);
        }
    }
    return line + u'\n';
}
