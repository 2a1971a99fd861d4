/*
 * Builds the rows of the settle-several windows and draws the table and surrounding panel that
 * both show. A row starts as a copy of a live position plus display texts and a lot stepper; later
 * refreshes overwrite its live figures and the expected result is reckoned again from the stepper.
 * The table code works from one column catalogue: the kind of window selects the ids, and the
 * filling code picks each cell's content by id. The steppers are shared state, since both the rows
 * and the editing table's cells point at them, so rows can be refilled without losing the typed
 * lots.
 */
#include "settlement/bulk/CloseOrderFromPositionGatherModel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/MarketConditionDtos.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "settlement/common/PackagePosListModel.h"
#include "settlement/common/SettlementUi.h"
#include "ui/kit/ColumnCatalogue.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/formatters/ValidateIntFrom0To999999999.h"
#include "ui/theme/ImageSellBuyManager.h"
#include "ui/widgets/TextStepperView.h"

// The stepper is created without a parent, and the row's QPointer does not own it. Filling a
// Window table with the row hands it to that table, so a row made here is meant to reach fillTable
// soon after.
CloseOrderFromPositionGatherModel CloseOrderFromPositionGatherModel::fromPosition(const PositionSearchDtos &position)
{
    CloseOrderFromPositionGatherModel row;
    // Assigning through the base reference copies all the position's own fields at once. It has to
    // come first, because execDateTime is then replaced by its display form.
    static_cast<PositionSearchDtos &>(row) = position;
    row.currencyText = settlementui::pairTextOfCode(position.symbolCode);
    const std::shared_ptr<const MarketConditionDtos> pair =
        marketConditionLookup()->searchMarketConditionFromCode(textOrEmpty(position.symbolCode));
    // A pair that the market conditions do not know leaves the trade unit empty; the row is still
    // made.
    row.tradeUnit = pair ? textOrEmpty(pair->lotAmount) : QString();
    row.remainLot = position.exitPossibleQty;
    // Formatted from the position's raw time and not from the row's field, which from here on
    // holds display text.
    row.execDateTime = serverDateDisplayText(position.execDateTime, QStringLiteral("yy/MM/dd HH:mm:ss"));
    row.expectedProfitLoss = textOrEmpty(position.unfixedYenProfitLoss);
    auto *stepper = new TextStepperView();
    stepper->setValue(position.exitPossibleQty);
    (new ValidateIntFrom0To999999999(stepper))->attachTo(stepper->textField());
    row.closeLot = stepper;
    return row;
}

QString CloseOrderFromPositionGatherModel::closeLotText() const
{
    // The QPointer turns null once the table has deleted the stepper, for instance with a removed
    // row. The lot then falls back to the copied exitPossibleQty.
    return closeLot ? closeLot->value() : textOrEmpty(exitPossibleQty);
}

int CloseOrderFromPositionGatherModel::closeLotNum() const
{
    return closeLot ? closeLot->valueNum() : leadingInt(exitPossibleQty);
}

// Leaves the stepper and expectedProfitLoss alone: the caller limits the lot to the new remainLot
// and then calls recomputeExpectedProfitLoss(), so that the figure rests on fresh inputs.
void CloseOrderFromPositionGatherModel::refreshFrom(const PositionSearchDtos &position)
{
    totalProfitLoss = position.totalProfitLoss;
    remainLot = position.exitPossibleQty;
    openSwapProfitLoss = position.openSwapProfitLoss;
    profitLossUnit = position.profitLossUnit;
    unfixedYenProfitLoss = position.unfixedYenProfitLoss;
    execDateTime = serverDateDisplayText(position.execDateTime, QStringLiteral("yy/MM/dd HH:mm:ss"));
}

// Reads remainLot and totalProfitLoss as they stand in the row, so after a change of the position
// refreshFrom() must have run first.
void CloseOrderFromPositionGatherModel::recomputeExpectedProfitLoss()
{
    expectedProfitLoss = getExpectedProfitLossWithCloseLot(closeLotText(), remainLot, totalProfitLoss);
}

namespace gathertable {

namespace {

// Holds the columns of both kinds, built once on first use. The ids tie the table code together:
// shows() and fillTable() compare against these very strings, so renaming one here means renaming
// it there too.
const ColumnCatalogue &catalogue()
{
    static const ColumnCatalogue columns({
        {"positionID", "CO_Header_Posid", 76},
        {"currency", "CO_Header_Currency", 96},
        {"sellBuy", "CO_Header_BuySell", 48},
        {"remainLot", "CO_Header_RemainLot", 86},
        {"closeLotNum", "CO_Header_CloseLot", 96},
        {"dealPrice", "CO_Header_DealPrice", 84},
        {"profitLoss", "CO_Header_Profitloss", 96},
        {"expectedProfitLoss", "CLO_Label_Profit_Loss", 96},
        {"tradeUnit", "CO_Header_TradeUnit", 84},
        {"dealDate", "CO_Header_DealDate", 160},
    });
    return columns;
}

// Of the ten columns the window leaves out one and shows nine; the confirmation leaves out the two
// profit columns and shows eight. An id not named here appears in both.
bool shows(Kind kind, const QString &id)
{
    if (kind == Kind::Window)
        return id != QLatin1String("tradeUnit");
    return id != QLatin1String("profitLoss") && id != QLatin1String("expectedProfitLoss");
}

} // namespace

// The position of an id in this list is its column number in the table. setUpTable() and
// fillTable() both take it from here, so a table must be filled with the kind it was set up with.
QStringList columnIdentifiers(Kind kind)
{
    QStringList out;
    for (const QString &id : catalogue().identifiers())
        if (shows(kind, id))
            out.append(id);
    return out;
}

int setUpTable(QTableWidget *table, Kind kind)
{
    const int width = 2 + settlementui::setUpListColumns(table, catalogue(), columnIdentifiers(kind));
    // Fixed sections cannot be dragged by the user, so the width returned here keeps matching the
    // columns.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return width;
}

// Refills in place: rows that remain keep their cell widgets, so this can run after each lot
// change or position update without rebuilding the steppers. Text colours and row backgrounds are
// fetched anew on each call, which is why a refill also takes up a changed theme.
void fillTable(QTableWidget *table, Kind kind, const QList<CloseOrderFromPositionGatherModel> &rows)
{
    using settlementui::setTableCell;
    const QStringList ids = columnIdentifiers(kind);
    table->setRowCount(int(rows.size()));
    const Qt::Alignment centre = Qt::AlignCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const OptionalColor common = settlementui::listTextColour();
    for (int r = 0; r < rows.size(); ++r) {
        const CloseOrderFromPositionGatherModel &row = rows.at(r);
        const OptionalColor background = settlementui::rowBackground(r);
        for (int c = 0; c < ids.size(); ++c) {
            const QString &id = ids.at(c);
            if (id == u"closeLotNum" && kind == Kind::Window) {
                // The item under the stepper has no text, as the stepper itself shows the number;
                // it only gives the cell its background.
                setTableCell(table, r, c, QString(), right, common, background);
                if (row.closeLot) {
                    // setCellWidget() deletes the widget that the cell held before. Setting the
                    // same stepper again would therefore destroy it, and the typed lot with it.
                    if (table->cellWidget(r, c) != row.closeLot)
                        table->setCellWidget(r, c, row.closeLot);
                    // Capped at what the row could settle when first drawn
                    // (the live refresh lowers it as that shrinks).
                    row.closeLot->setStandardLot(row.closeLot->valueNum());
                    settlementui::paintBackground(row.closeLot, background);
                }
            } else if (id == u"sellBuy") {
                QTableWidgetItem *cell = setTableCell(table, r, c, QString(), centre, common, background);
                // Only "1" counts as buy; any other side gets the sell image.
                const bool buy = row.side == QLatin1String("1");
                cell->setData(Qt::DecorationRole, ImageSellBuyManager::sharedInstance().pixmapWithType(buy ? 3 : 2));
            } else if (id == u"profitLoss") {
                setTableCell(table, r, c, groupedIntegerText(row.totalProfitLoss), right,
                             settlementui::signColour(row.totalProfitLoss), background);
            } else if (id == u"expectedProfitLoss") {
                setTableCell(table, r, c, groupedIntegerText(row.expectedProfitLoss), right,
                             settlementui::signColour(row.unfixedYenProfitLoss), background);
            } else if (id == u"currency") {
                setTableCell(table, r, c, row.currencyText, centre, settlementui::pairTextColour(), background);
            } else {
                // The last alternative takes whatever id is left, at present only "dealDate". A
                // column added to the catalogue needs its own case here, or it would show the
                // dealt time.
                const QString value = id == u"positionID" ? textOrEmpty(row.positionId)
                    : id == u"remainLot"                  ? textOrEmpty(row.remainLot)
                    : id == u"closeLotNum"                ? row.closeLotText()
                    : id == u"dealPrice"                  ? textOrEmpty(row.execPrice)
                    : id == u"tradeUnit"                  ? row.tradeUnit
                                                          : textOrEmpty(row.execDateTime);
                const bool centred = id == u"positionID" || id == u"dealDate";
                setTableCell(table, r, c, value, centred ? centre : right, common, background);
            }
        }
    }
    table->viewport()->update();
}

// Lays the parts out from the top down, each below the one before. The table is 22 * 7 + 2 = 156
// high and starts at 24, so its bottom() is 179 and the second band starts at 185; the condition
// line stands at 210 and the view ends up 235 high. The caller places the view and sizes its
// window from it.
Content buildContent(QWidget *parent, Kind kind)
{
    constexpr int kBand = 22;
    constexpr int kRow = 22;
    constexpr int kVisibleRows = 6;
    Content out;
    out.view = new QWidget(parent);
    out.table = new QTableWidget(0, 0, out.view);
    out.table->setObjectName(QStringLiteral("orderDataTable"));
    const int width = setUpTable(out.table, kind) + 16;
    // The title is a child of its band, so its position is relative to the band and the same for
    // both.
    const auto band = [&out, width](int y, const char *name, const char *titleKey) {
        auto *background = new QLabel(out.view);
        background->setObjectName(QLatin1String(name));
        background->setGeometry(0, y, width, kBand);
        settlementui::paintBackground(background, ColorDataBases::darkColorTheme());
        auto *title = new QLabel(background);
        title->setGeometry(6, 0, width - 12, kBand);
        title->setText(localizedString(QLatin1String(titleKey)));
        settlementui::paintText(title, ColorDataBases::colorString());
    };
    band(0, "spaceView1", "CO_SpaceView1");
    out.table->setGeometry(0, kBand + 2, width, kRow * (kVisibleRows + 1) + 2);
    const int y = out.table->geometry().bottom() + 6;
    band(y, "spaceView2", "CO_SpaceView2");
    auto *label = new QLabel(localizedString(QStringLiteral("CO_lblExcCondition")), out.view);
    label->setObjectName(QStringLiteral("lblExeCondition"));
    label->setGeometry(6, y + kBand + 3, 160, kRow);
    auto *value = new QLabel(localizedString(QStringLiteral("ORD_Execution_Market")), out.view);
    value->setObjectName(QStringLiteral("lblExeConditionValue"));
    value->setGeometry(172, y + kBand + 3, 200, kRow);
    for (QLabel *l : {label, value})
        settlementui::paintText(l, ColorDataBases::colorString());
    out.view->resize(width, y + kBand + kRow + 6);
    return out;
}

} // namespace gathertable
