/*
 * Supplies what the history frame needs for a dealing search: the request, the columns, the totals
 * and the stored settings. The frame calls makeSearch on the GUI thread and hands the returned
 * closure to its search runner; the finished SearchOutput then comes back to showResult, which
 * fills the totals box. The totals travel in SearchOutput::extra as a DealingTotal, so makeSearch
 * and showResult must agree on that type. loadSetting and writeSetting mirror each other over one
 * DealingHistorySetting record.
 */
#include "history/DealingHistoryViewCtrl.h"

#include "WebService/WebService.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "core/settings/DealingHistorySetting.h"
#include "history/HistoryColumnLists.h"
#include "history/HistoryConditionTexts.h"
#include "history/HistoryRowModels.h"
#include "history/HistoryTotalsBox.h"
#include "ui/theme/ColorCorvane.h"
#include "ui/theme/ThemeUtils.h"

namespace {

using Cell = HistoryColumn::Cell;
using Csv = HistoryColumn::Csv;

// The parameters follow the reading order of the table below, not the member order of
// HistoryColumn: the width and the fixed flag go behind the cell and CSV kinds when the aggregate
// is filled.
HistoryColumn col(const char *id, const char *key, const char *sortName, int width, Cell cell = Cell::Text,
                  bool fixed = false, Csv csv = Csv::Text)
{
    return {QString::fromLatin1(id), QString::fromLatin1(key), QString::fromLatin1(sortName), cell, csv, width, fixed};
}

// The condition stores "-1" for all, while the request expresses "no filter" as an empty string. A
// code of "2" passes through unchanged.
QString emptyForAll(const OptionalText &code)
{
    return textOrEmpty(code) == u"-1" ? QString() : textOrEmpty(code);
}

// The position of a key here is the index of its figure in the box, so this order must match the
// values array in showResult.
const char *const kTotalKeys[] = {"DHW_LBL_TotalLotText", "DHW_LBL_TotalSellBuyProfitLossText",
                                  "DHW_LBL_TotalSwapProfitLossText", "DHW_LBL_TotalCloseProfitLossText",
                                  "DHW_LBL_TotalPipProfitLossText"};

} // namespace

const HistoryColumns &DealingHistoryViewCtrl::dealingColumns()
{
    // Built once, on the first call. The first string identifies a column in stored layouts, so
    // changing it cuts users' saved columns loose; the third is what the service is asked to sort
    // by. Sorting on "rate", for example, sends "specifiedRate".
    static const HistoryColumns columns = {
        col("settleExecDate", "DHW_Header_CloseDealingDateTime", "settleExecDateTime", 172),
        col("orderId", "DHW_Header_OrderNumber", "ciOrderId", 90, Cell::Text, true),
        col("positionId", "DHW_Header_PositionNumber", "positionId", 90),
        col("symbolCode", "DHW_Header_CurrencyPair", "symbolCode", 80, Cell::PairText, true),
        col("straddle", "DHW_Header_CrossOderType", "crossOrderDivision", 70),
        col("orderSubId", "DHW_Header_OrderMethod", "orderMethod", 80),
        col("settleType", "DHW_Header_DealingType", "execDivision", 150),
        col("orderType", "DHW_Header_ExecutionCondition", "orderType", 130),
        col("rate", "DHW_Header_SpecifiedRate", "specifiedRate", 80),
        col("side", "DHW_Header_SellBuy", "side", 50, Cell::SideBadge, true, Csv::SideText),
        col("execQty", "DHW_Header_LotNumber", "execQry", 60, Cell::Text, true),
        col("newsExecDate", "DHW_Header_NewDealingDateTime", "entryExecDateTime", 172),
        col("newsExecRate", "DHW_Header_NewDealtValue", "entryPrice", 80),
        col("settleExecRate", "DHW_Header_CloseDealingValue", "execPrice", 80),
        col("pipProfitLoss", "DHW_Header_PipProfitLoss", "pipsProfitLoss", 70, Cell::SignedText, false,
            Csv::WithoutCommas),
        col("yenConvertRate", "DHW_Header_YenExchangeRate", "liquidatYenPrice", 80),
        col("totalProfitLoss", "DHW_Header_SellBuyProfitLoss", "fixedProfitLoss", 90, Cell::SignedGroupedInteger, false,
            Csv::WithoutCommas),
        col("commission", "DHW_Header_Commission", "commission", 70, Cell::GroupedInteger),
        col("swapProfitLoss", "DHW_Header_SwapProfitLoss", "swapProfitLoss", 80, Cell::SignedGroupedInteger),
        col("settleProfitLoss", "DHW_Header_ClosingProfitLoss", "settleProfitLoss", 90, Cell::SignedGroupedInteger,
            false, Csv::WithoutCommas),
        col("channel", "DHW_Header_Channel", "channel", 70),
    };
    return columns;
}

// The texts are matched to the members of Texts by position, so a key inserted or left out shifts
// those after it.
DealingHistoryViewCtrl::DealingHistoryViewCtrl(QWidget *parent)
    : HistoryListScreen(kScreenType, dealingColumns(),
                        Texts{QStringLiteral("HSC_dealingScreen"), QString(), QStringLiteral("DHW_BTN_ChangeCondition"),
                              QStringLiteral("DHW_BTN_Update"), QStringLiteral("DHW_BTN_CSVOutput"),
                              QStringLiteral("DHW_LBL_SearchingStatus"), QStringLiteral("DHW_LBL_CurInfo"),
                              QStringLiteral("DHW_PrintItem"), QStringLiteral("DHW_GearTooltip"),
                              QStringLiteral("DHW_PrintTooltip"), QStringLiteral("DHW_BTN_Tooltip_ChangeCondition"),
                              QStringLiteral("DHW_BTN_Tooltip_Update"), QStringLiteral("DHW_BTN_Tooltip_CSVOutput"),
                              QStringLiteral("DHW_BTN_Tooltip_ListSetting"), QStringLiteral("HSC_duration"),
                              QStringLiteral("HSC_duration")},
                        Features{true, true, true, true}, parent)
{
    QStringList keys;
    for (const char *key : kTotalKeys)
        keys.append(QString::fromLatin1(key));
    // Ownership goes to the frame: setBottomView puts the box under the table and deletes it if
    // another view replaces it.
    m_totals = new HistoryTotalsBox(keys, QString(), this);
    setBottomView(m_totals);
    // Shows zeros until the first result arrives, coloured as showResult colours an empty result.
    for (int i = 0; i < m_totals->count(); ++i)
        m_totals->setValue(i, QStringLiteral("0"), totalColour(QStringLiteral("0"), isBlueTheme()));
}

QColor DealingHistoryViewCtrl::totalColour(const OptionalText &total, bool blueTheme)
{
    // Zero counts with the gains. In the blue theme "-1200" gives FF0048 and "0" gives 000000; in
    // the other theme they give 4C7EFF and FF4C7E.
    const qint64 value = leadingInt64(total);
    const char *rgb = value < 0 ? (blueTheme ? "FF0048" : "4C7EFF") : (blueTheme ? "000000" : "FF4C7E");
    return ColorCorvane::initWithHTMLStringRGB(QString::fromLatin1(rgb)).value_or(QColor(Qt::black));
}

HistoryListScreen::Search DealingHistoryViewCtrl::makeSearch(const SearchInput &input) const
{
    // The condition must not be null. threadStartWebService passes a copy of the model, so these
    // reads see one consistent state.
    const HistorySearchModel &model = *input.condition;
    const QString from = textOrEmpty(model.strTimeFrom);
    const QString to = textOrEmpty(model.strTimeTo1);
    const QString pair = emptyForAll(model.currencyPairEnum);
    const QString settleType = emptyForAll(model.dealingTypeEnum);
    const QString side = emptyForAll(model.sellBuyTypeEnum);
    TableResultConditionDto paging;
    paging.pageRowSize = input.pageRowSize;
    paging.pageIndex = input.pageIndex;
    paging.sortname = input.sortName;
    paging.sortorder = input.sortOrder;
    // The strings and the paging are captured by value, so a condition changed later does not
    // reach a running search. The lambda is mutable because the service call writes the total
    // count into its copy of the paging.
    return [=](WebService &service) mutable {
        SearchOutput out;
        DealingTotal totals;
        const auto records = service.getContractInformationByCondition(
            from, to, pair, settleType, side, paging, totals, out.result,
            methodTag(QStringLiteral("DealingHistoryViewCtrl"), QStringLiteral("getDataFromWebService")));
        // Read after the call, which fills paging.totalCount. Without records the count stays
        // empty, and the frame then shows the result as having no pages.
        out.totalCount = records ? paging.totalCount : OptionalText();
        // A total of zero leaves the rows empty, whatever the record list holds.
        if (leadingInt64(out.totalCount) != 0)
            for (const ContractSearchDtos &record : records.value_or(QList<ContractSearchDtos>()))
                out.rows.append(DealingHistoryRowModel::initWithDto(record));
        // Set only when records came back; showResult takes a missing DealingTotal as the sign to
        // show zeros.
        if (records)
            out.extra = totals;
        return out;
    };
}

QList<HistoryListScreen::ConditionField> DealingHistoryViewCtrl::conditionFields(HistorySearchModel &model) const
{
    const QString pair = historytexts::currencyPairText(model);
    const QString dealingType = historytexts::dealingTypeText(model);
    const QString side = historytexts::sellBuyText(model);
    // Writes the translated texts back into the model, so that they follow the language in force
    // at each convertDateTime. A code without a translation gets its own former text back, which
    // makes the write harmless.
    model.currencyPair = pair;
    model.dealingType = dealingType;
    model.sellBuyType = side;
    // This order is the order of the fields in the title, the condition line and the CSV block.
    return {{QStringLiteral("HSC_currencyPair"), QStringLiteral("HSC_currencyPair"), pair},
            {QStringLiteral("HSC_dealingType"), QStringLiteral("HSC_dealingType"), dealingType},
            {QStringLiteral("HSC_sellBuyType"), QStringLiteral("HSC_sellBuyType"), side}};
}

void DealingHistoryViewCtrl::showConditionDialog(HistorySearchConditionInputDlgCtrl &dialog, QWidget *parent)
{
    // btnChangingConditionAction has already refreshed the model's texts with convertDateTime when
    // this runs.
    dialog.showSearchHistoryFormDealingDlg(historySearchModel(), parent);
}

void DealingHistoryViewCtrl::showResult(const SearchOutput &output)
{
    const bool blue = isBlueTheme();
    // The pointer form of any_cast gives null for an empty or differently typed extra, where the
    // value form would throw.
    const DealingTotal *totals = std::any_cast<DealingTotal>(&output.extra);
    if (output.rows.isEmpty() || !totals) {
        for (int i = 0; i < m_totals->count(); ++i)
            m_totals->setValue(i, QStringLiteral("0"), totalColour(QStringLiteral("0"), blue));
        return;
    }
    // Same order as kTotalKeys, which is not the member order one might expect: the pip total
    // comes last. The loop runs to the box's count, so the two arrays must keep the same length.
    const OptionalText values[] = {totals->totalExecQty, totals->totalProfitLoss, totals->totalSwapProfitLoss,
                                   totals->totalSettleProfitLoss, totals->totalPipProfitLoss};
    for (int i = 0; i < m_totals->count(); ++i) {
        // The lot total has no gain or loss to show, so it stays black in both themes.
        const QColor colour = i == 0 ? QColor(Qt::black) : totalColour(values[i], blue);
        m_totals->setValue(i, groupedIntegerText(values[i]), colour);
    }
}

void DealingHistoryViewCtrl::loadSetting()
{
    const std::shared_ptr<DealingHistorySetting> setting = settingRecord<DealingHistorySetting>();
    // Without a stored setting the default columns apply and no condition is taken here;
    // awakeFromNib then creates an empty model if the opener gave none.
    if (!setting || !hasStoredSetting()) {
        applyColumnLayout(contentTable()->defaultLayout());
        return;
    }
    ColumnLayout layout = ColumnLayout::ofLists(historycolumns::recordsOf(setting->arrayVisibleColumn),
                                                historycolumns::recordsOf(setting->arrayInvisibleColumn));
    layout.sortState = setting->sortingState;
    // A stored sort column that is now hidden is not restored. The state alone has no effect,
    // since currentSortName needs a shown column.
    if (setting->sortingColumn && layout.isShown(setting->sortingColumn->identifier))
        layout.sortColumn = setting->sortingColumn->identifier;
    applyColumnLayout(std::move(layout));
    takeSettingModel(setting->historySearchModel);
}

void DealingHistoryViewCtrl::writeSetting()
{
    const std::shared_ptr<DealingHistorySetting> setting = settingRecord<DealingHistorySetting>();
    if (!setting)
        return;
    // Works on a copy of the layout, so the lists and the sort fields written below belong to the
    // same state.
    const ColumnLayout layout = columnLayout();
    setting->historySearchModel = historySearchModel();
    setting->arrayVisibleColumn = historycolumns::entriesOf(layout.shown);
    setting->arrayInvisibleColumn = historycolumns::entriesOf(layout.hidden);
    // The counterpart of the check in loadSetting: a hidden sort column is stored as null.
    const auto sorted = layout.isShown(layout.sortColumn) ? layout.find(layout.sortColumn) : nullptr;
    setting->sortingColumn = sorted ? sorted->columnSelected : nullptr;
    // With no sort column the state is written as Unsorted, so that no direction is kept without a
    // column.
    setting->sortingState = layout.sortColumn.isEmpty() ? ColumnLayout::Unsorted : layout.sortState;
}
