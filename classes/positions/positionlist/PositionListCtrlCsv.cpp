// The position table's CSV export: every position of the table (before the
// filters) with the account's deposit, in the encoding chosen in the save
// panel, through the lists' one CSV writer (ui/kit/CsvWriter: fields with a
// comma, a quote or a line break quoted, one byte-order mark for UTF-16). A
// file that cannot be written is reported and nothing is left behind.
#include <QComboBox>
#include <QDir>
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/AccountMarginInfoDto.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/CodeTables.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/TextHelpers.h"
#include "positions/positionlist/PositionListCtrl.h"
#include "push/cache/DataProvider.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/CsvExportPanel.h"
#include "ui/kit/CsvWriter.h"

namespace {

// The yen rate of a position's pair: none for a yen pair; the position's
// own when it has one; else the quote currency's yen pair, at the bid for a
// position at a profit or even and the ask for one at a loss. A pair
// without a quote currency, or a yen pair without a rate, gives none.
QString yenConversionRate(const PositionListModel &row)
{
    const QString pair = row.symbolCodeString;
    if (pair.contains(QStringLiteral("JPY")))
        return QString();
    if (isNonEmptyText(row.yenConvertRate))
        return *row.yenConvertRate;
    const QStringList parts = pair.split(u'/');
    if (parts.size() < 2 || parts.at(1).isEmpty())
        return QString();
    const OptionalText code = marketConditionLookup()->searchSymbolCodeFromText(parts.at(1) + QStringLiteral("/JPY"));
    if (!code)
        return QString();
    const auto rate = dataProvider()->getRateBySymbolCode(*code, false);
    if (!rate)
        return QString();
    return textOrEmpty(leadingDouble(row.unfixedYenProfitLoss) >= 0 ? rate->bidRate : rate->askRate);
}

} // namespace

QList<QStringList> PositionListCtrl::csvRows() const
{
    QList<QStringList> lines;
    QStringList header;
    for (const char *key : {"PLS_PositionID", "PLS_CurrencyPair", "PLS_DealingDateTime", "PLS_SellBuy",
                            "PLS_RemainLotNumber", "PLS_Appraisalrate", "PLS_DealingPrice", "PSU_Position_profit_loss",
                            "DHW_Header_YenExchangeRate", "PLS_UnrealizedSwap", "MSV_Deposit_Margin"})
        header.append(localizedString(QLatin1String(key)));
    lines.append(header);
    const auto account = dataProvider()->getAccountDetailForUpdatingUI();
    const QString cash = account ? textOrEmpty(account->cashAmount) : QString();
    // Every position of the table, the filters aside, in the table's order
    // while no filter is set.
    m_model->bringAllUpToDate();
    const Rows rows = m_controls.table && m_controls.currencyPairPopUpButton->currentIndex() == 0
            && m_controls.sellBuyPopUpButton->currentIndex() == 0
        ? dataList()
        : m_dataListOrigin;
    for (const PositionListModel::Ptr &row : rows)
        lines.append({row->positionId, row->symbolCodeString, textOrEmpty(row->execDateTime),
                      textOrEmpty(sideText(row->side)), row->exitPossibleQty, row->evaluationPrice, row->execPrice,
                      row->unfixedYenProfitLoss, yenConversionRate(*row), row->openSwapProfitLoss, cash});
    return lines;
}

bool PositionListCtrl::exportCsv(const QString &path, unsigned long encoding, QString *error,
                                 QFileDevice::FileError *code) const
{
    QString reason;
    if (writeCsv(path, csvRows(), encoding, &reason, code))
        return true;
    // For the log: the file as well as the system's reason.
    if (error)
        *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
    return false;
}

void PositionListCtrl::csvOutPutButton()
{
    const std::optional<csvexport::SaveTarget> target =
        csvexport::runSavePanel(dialogParent(), localizedString(QStringLiteral("PLS_CSV_File_Name")));
    if (!target)
        return;
    QString reason;
    QFileDevice::FileError code = QFileDevice::NoError;
    if (!writeCsv(target->path, csvRows(), target->encoding, &reason, &code))
        csvexport::showFailure(dialogParent(), target->path, code, reason);
}
