/*
 * Shows one position as a single-row table whose fixed size other windows can measure. The row and
 * the last record lie behind one lock; writers change them under it, release it and then redraw,
 * and reloadData() works from a copy. A pushed record may arrive on another thread, as its redraw
 * is handed to the main thread, while the other fills draw at once and belong on the GUI thread.
 */
#include "settlement/views/CloseOrderListCtrl.h"

#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "platform/MainThread.h"
#include "settlement/common/SettlementUi.h"
#include "ui/design/DesignSettingData.h"
#include "ui/kit/ColumnCatalogue.h"
#include "ui/kit/ListWindowUtils.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ImageSellBuyManager.h"

namespace {

// The catalogue and the text array in reloadData() follow this order, so a new column has to go
// into all three at the same place, before ColumnCount.
enum Column { ColId, ColPair, ColSide, ColRemain, ColClosed, ColProfit, ColExecPrice, ColumnCount };
constexpr int kRowHeight = 22;

// The columns, in the order of Column.
const ColumnCatalogue &catalogue()
{
    static const ColumnCatalogue columns({
        {"positionId", "CLO_Header_Id", 72},
        {"symbolCode", "CLO_Header_Currency", 92},
        {"side", "CLO_Header_Side", 40},
        {"remainLot", "CLO_Header_RemainedLot", 66},
        {"exitPossibleQty", "CLO_Header_ClosedLot", 98},
        {"totalProfitLoss", "PCO_Header_TotalProfit", 86},
        {"execPrice", "CLO_Header_ExecPrice", 80},
    });
    return columns;
}

} // namespace

const QStringList &CloseOrderListCtrl::columnIdentifiers()
{
    return catalogue().identifiers();
}

// The blank row goes in before buildTable(), which ends by drawing the row.
CloseOrderListCtrl::CloseOrderListCtrl(const QString &nibName, QWidget *parent)
    : NSBaseViewController(nibName, parent)
{
    m_dataList.append(PackagePosListModel{});
    buildTable();
}

CloseOrderListCtrl::~CloseOrderListCtrl() = default;

// The size is fixed here from the columns and one row, since the scroll bars are off and anything
// beyond it could not be reached.
void CloseOrderListCtrl::buildTable()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_idTblView = new QTableWidget(1, 0, this);
    m_idTblView->setObjectName(QStringLiteral("idTblView"));
    layout->addWidget(m_idTblView);
    m_idTblView->verticalHeader()->hide();
    m_idTblView->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_idTblView->setSelectionMode(QAbstractItemView::NoSelection);
    m_idTblView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_idTblView->setFocusPolicy(Qt::NoFocus);
    m_idTblView->setSortingEnabled(false);
    m_idTblView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_idTblView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    disableScrollElasticity(m_idTblView);
    const int width = 2 + setTableColumns(m_idTblView, catalogue());
    m_idTblView->horizontalHeader()->setStretchLastSection(true);
    setupTableHeader(m_idTblView);
    applyThemedHeaderCells(m_idTblView, false);
    // Read after the header has been set up, as its height counts: a header of 24 gives 24 + 22 +
    // 4 = 50.
    const int height = m_idTblView->horizontalHeader()->height() + kRowHeight + 4;
    setFixedSize(width, height);
    reloadData();
}

void CloseOrderListCtrl::setToLanguage()
{
    m_idTblView->setHorizontalHeaderLabels(catalogue().titleList());
}

// Replaces the row and keeps the base part of it as the current record.
void CloseOrderListCtrl::loadDataSource(const PackagePosListModel &row)
{
    {
        // The inner block frees the lock before reloadData(), whose call to row() takes it again;
        // a plain QMutex locked twice by one thread would deadlock.
        QMutexLocker locker(&m_lock);
        m_dataList = {row};
        m_currentPositionSearchDtos = static_cast<const PositionSearchDtos &>(row);
    }
    reloadData();
}

// Updates only a row with the same position id. The lots to close are left alone: the record's
// closable quantity goes to the remaining lots.
void CloseOrderListCtrl::refreshUIWithData(const PositionSearchDtos &record)
{
    {
        QMutexLocker locker(&m_lock);
        m_currentPositionSearchDtos = record;
        for (PackagePosListModel &row : m_dataList) {
            if (row.positionId != record.positionId)
                continue;
            row.remainLot = record.exitPossibleQty;
            row.totalProfitLoss = record.totalProfitLoss;
            row.openSwapProfitLoss = record.openSwapProfitLoss;
            row.execDateTime = record.execDateTime;
        }
    }
    QPointer<CloseOrderListCtrl> self(this);
    platform::runOnMain(this, [self] {
        if (self)
            self->reloadData();
    });
}

void CloseOrderListCtrl::showLotToSettle(qint64 lot)
{
    {
        QMutexLocker locker(&m_lock);
        for (PackagePosListModel &row : m_dataList)
            row.exitPossibleQty = QString::number(lot);
    }
    reloadData();
}

PackagePosListModel CloseOrderListCtrl::row() const
{
    QMutexLocker locker(&m_lock);
    // value(0) returns a default row for an empty list, where an index would be out of range.
    return m_dataList.value(0);
}

std::optional<PositionSearchDtos> CloseOrderListCtrl::currentPositionSearchDtos() const
{
    QMutexLocker locker(&m_lock);
    return m_currentPositionSearchDtos;
}

void CloseOrderListCtrl::reloadData()
{
    const PackagePosListModel r = row();
    const auto design = DesignSettingData::getDesignSettingData();
    const OptionalColor background = ColorDataBases::colorRowOddEvenList(true);
    const OptionalColor common = design ? design->list_commonTextColor() : ColorDataBases::colorString();
    settlementui::paintTableBackground(m_idTblView);
    // Cells are created on the first draw and reused afterwards; the table owns them once set.
    const auto item = [this](int column) {
        QTableWidgetItem *cell = m_idTblView->item(0, column);
        if (!cell) {
            cell = new QTableWidgetItem;
            m_idTblView->setItem(0, column, cell);
        }
        return cell;
    };
    const QString texts[ColumnCount] = {textOrEmpty(r.positionId),
                                        textOrEmpty(r.symbolCode),
                                        QString(),
                                        textOrEmpty(r.remainLot),
                                        textOrEmpty(r.exitPossibleQty),
                                        r.totalProfitLoss ? groupedIntegerText(r.totalProfitLoss) : QString(),
                                        textOrEmpty(r.execPrice)};
    for (int c = 0; c < ColumnCount; ++c) {
        QTableWidgetItem *cell = item(c);
        cell->setText(texts[c]);
        cell->setTextAlignment(c == ColId || c == ColPair ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                                          : Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        if (background)
            cell->setBackground(*background);
        // Starts from the common colour; the pair and profit columns replace it only when design
        // settings exist.
        OptionalColor colour = common;
        if (c == ColPair && design)
            colour = design->list_currencyPairTextColor();
        if (c == ColProfit && design) {
            // The grouping commas go before the number is read: "-1,250" becomes -1250 and takes
            // the minus colour.
            const qint64 value = leadingInt64(QString(r.totalProfitLoss.value_or(QString())).remove(u','));
            colour = value > 0 ? design->list_plusValueTextColor()
                : value < 0    ? design->list_minusValueTextColor()
                               : design->list_zeroValueTextColor();
        }
        if (colour)
            cell->setForeground(*colour);
    }
    // This is the position's own side, so for "1" it shows image 3 while the confirmation's order
    // rows show 2.
    const bool buy = m_side == QLatin1String("1");
    item(ColSide)->setData(Qt::DecorationRole, ImageSellBuyManager::sharedInstance().pixmapWithType(buy ? 3 : 2));
    m_idTblView->viewport()->update();
}
