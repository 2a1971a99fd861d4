#include "rates/RateListColumns.h"

#include <QAction>
#include <QHeaderView>
#include <cmath>

#include "WebService/dto/MarketConditionDtos.h"
#include "core/Configuration.h"
#include "core/settings/MarketCondition.h"
#include "rates/RateListTableModel.h"
#include "rates/RateListViewCtr.h"
#include "ui/kit/ColumnBinding.h"
#include "ui/kit/ListWindowUtils.h"

namespace {
const QString kLot = QStringLiteral("lot");
const QString kUnit = QStringLiteral("strUnit");
const QString kCurrPair = QStringLiteral("currpairText");

// The widths the window layout gives the columns: the least a new column
// gets.
double layoutWidth(const QString &identifier)
{
    const ColumnSpec *column = RateListTableModel::columnCatalogue().find(identifier);
    return column ? column->width : RateListViewCtr::kFitColumnWidth;
}

// The widest text a column shows: prices of three and five decimals have
// seven characters, the change of a five-decimal pair eight (digits share
// one width). The pair column measures the pairs themselves; the lot
// column's stepper has the layout's width.
QString widestText(const QString &identifier)
{
    static const QHash<QString, QString> texts{
        {QStringLiteral("bidRate"), QStringLiteral("000.000")},
        {QStringLiteral("askRate"), QStringLiteral("000.000")},
        {kUnit, QStringLiteral("000000")},
        {QStringLiteral("openPrice"), QStringLiteral("000.000")},
        {QStringLiteral("strRateTimeHigh"), QStringLiteral("000.000  (00:00:00)")},
        {QStringLiteral("strRateTimeLow"), QStringLiteral("000.000  (00:00:00)")},
        {QStringLiteral("changeRatio"), QStringLiteral("-0.00000")},
        {QStringLiteral("previousClosePrice"), QStringLiteral("000.000")},
        {QStringLiteral("strTimeCal"), QStringLiteral("00:00:00")},
    };
    return texts.value(identifier);
}

// Room around a title in its header cell, and around a text in its cell
// (CustomTextFieldCell insets it by 3 points a side).
constexpr int kTitleRoom = 10;
constexpr int kTextRoom = 6 + 4;
const QString kBid = QStringLiteral("bidRate");
const QString kAsk = QStringLiteral("askRate");
} // namespace

void RateListColumns::bind(QHeaderView *header)
{
    // The fixed columns stay shown; the list never sorts.
    m_columns = new ColumnBinding(header, RateListViewCtr::columnIdentifiers(), &m_screen);
    m_columns->setSortable(false);
    m_columns->setFixedColumns({kCurrPair, kBid, kAsk, kLot});
    m_columns->setDefaultWidth([this](const QString &id) { return defaultColumnWidth(id); });
}

void RateListColumns::retitle()
{
    m_titleDict = RateListTableModel::columnCatalogue().titles();
    m_columns->setTitles(m_titleDict);
}

// ---- Widths ----

double RateListColumns::contentWidth(const QString &identifier) const
{
    const QFontMetrics title(m_screen.controls().idTableView->horizontalHeader()->font());
    const QFontMetrics cell(m_screen.controls().idTableView->font());
    int width = title.horizontalAdvance(m_titleDict.value(identifier)) + kTitleRoom;
    QStringList texts{widestText(identifier)};
    if (identifier == kCurrPair) {
        texts = {QStringLiteral("EUR/USD")};
        for (const auto &pair : Configuration::getConfiguration().rateListCurrencyPair())
            if (pair && pair->symbolText)
                texts.append(*pair->symbolText);
        for (const PairRecordPtr &pair : std::as_const(m_screen.dataDisplay()))
            if (pair && pair->symbolText)
                texts.append(*pair->symbolText);
    }
    for (const QString &text : std::as_const(texts))
        if (!text.isEmpty())
            width = std::max(width, cell.horizontalAdvance(text) + kTextRoom);
    return width;
}

double RateListColumns::defaultColumnWidth(const QString &identifier) const
{
    return std::max(layoutWidth(identifier), contentWidth(identifier));
}

double RateListColumns::fittingWidth(const QString &identifier) const
{
    return std::max(RateListViewCtr::kFitColumnWidth, contentWidth(identifier));
}

// ---- Columns of the two modes ----

QStringList RateListColumns::visibleColumnIdentifiers() const
{
    return m_columns->visibleIdentifiers();
}

bool RateListColumns::isLotModeShown() const
{
    return m_screen.controls().mnItemShowLot->isChecked();
}

const ColumnLayout &RateListColumns::columnsOfMode(bool lotShown) const
{
    return lotShown == isLotModeShown() ? m_columns->layout() : m_otherModeColumns;
}

ColumnSettingList RateListColumns::dataColumnsToModeLotIsHidden(bool lotHidden, bool needColumnCopying) const
{
    ColumnSettingList out;
    for (const auto &entry : m_columns->visibleColumns(needColumnCopying)) {
        const QString id = entry->columnSelected->identifier;
        if (!lotHidden || (id != kLot && id != kUnit))
            out.append(entry);
    }
    return out;
}

void RateListColumns::switchLotMode(bool lotShown, QObject *sender)
{
    const QHash<QString, int> widths = m_columns->visibleWidths();
    const bool switching = lotShown != isLotModeShown();
    m_screen.controls().mnItemShowLot->setChecked(lotShown);
    m_screen.controls().mnItemHideLot->setChecked(!lotShown);
    if (switching)
        m_columns->setLayout(std::exchange(m_otherModeColumns, m_columns->layout()));
    else
        m_columns->setLayout(m_columns->layout());
    m_screen.changeFontSize();
    if (sender)
        fitColumnWidth(widths);
}

void RateListColumns::showLotColumn(QObject *sender)
{
    switchLotMode(true, sender);
}

void RateListColumns::hideLotColumn(QObject *sender)
{
    switchLotMode(false, sender);
}

void RateListColumns::fitColumnWidth(const QHash<QString, int> &widths)
{
    // Columns both modes show keep the width the user last gave them; the
    // lot and unit columns keep their mode's; the others fit their texts.
    QHeaderView *header = m_screen.controls().idTableView->horizontalHeader();
    for (const QString &id : visibleColumnIdentifiers()) {
        const int logical = m_columns->logicalIndexOf(id);
        if (widths.contains(id))
            header->resizeSection(logical, widths.value(id));
        else if (id != kLot && id != kUnit)
            header->resizeSection(logical, int(std::lround(fittingWidth(id))));
    }
}
