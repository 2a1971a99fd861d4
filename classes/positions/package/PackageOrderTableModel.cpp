/*
 * Holds the package order table as two lists of equal, fixed length: the current rows and, at the
 * same positions, the rows they are compared with for the rise and fall colours. Moving, removing
 * and replacing rows must treat both lists alike, or a rate would be coloured against another
 * pair. User edits change the current row in place, while applyRate swaps in a new row and starts
 * its flash. The view is told through dataChanged or a model reset; rowsChanged goes out besides
 * when pairs, ticks, lots, rates or the order of rows may have changed.
 */
#include "positions/package/PackageOrderTableModel.h"

#include <QDataStream>
#include <QMimeData>
#include "WebService/MarketConditionLookup.h"
#include "WebService/dto/PriceAndQuotationDtos.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "core/settings/PackageOrderSetting.h"
#include "platform/Format.h"
#include "positions/common/ListCellDelegate.h"
#include "ui/design/DesignSettingData.h"
#include "ui/theme/TextContrast.h"

namespace {

// Makes a separate object for each position. Rows are edited in place and looked up by address, so
// one shared empty row would not do.
QList<PackageOrderData::Ptr> emptyRows()
{
    QList<PackageOrderData::Ptr> rows;
    for (int i = 0; i < PackageOrderTableModel::kRowCount; ++i)
        rows.append(PackageOrderData::initWithDefault());
    return rows;
}

// The getter is passed as a member pointer so that one helper serves the four flash colours; the
// fallback covers both a missing design and a colour it leaves unset.
QColor designColor(const OptionalColor &(DesignSettingData::*getter)() const, const QColor &fallback)
{
    const auto design = DesignSettingData::getDesignSettingData();
    const OptionalColor c = design ? ((*design).*getter)() : std::nullopt;
    return c.value_or(fallback);
}

// Compares the whole code, so an absent or other value shows a blank cell. The row itself keeps
// the value.
QString straddleText(const OptionalText &straddle)
{
    if (straddle == u"1")
        return localizedString(QStringLiteral("POS_ChangeInPackageWin_Straddle_Cross"));
    if (straddle == u"2")
        return localizedString(QStringLiteral("POS_ChangeInPackageWin_Straddle_NoCross"));
    return QString();
}

QString sideText(const OptionalText &side)
{
    if (side == u"2")
        return localizedString(QStringLiteral("POS_ChangeInPackageWin_SellBuy_Sell"));
    if (side == u"1")
        return localizedString(QStringLiteral("POS_ChangeInPackageWin_SellBuy_Buy"));
    return QString();
}

} // namespace

const QStringList &PackageOrderTableModel::kColumnIdentifiers()
{
    // The order must follow the column numbers, because headerData turns a section number into an
    // identifier through this list.
    static const QStringList ids = {QStringLiteral("check"), QStringLiteral("button"),    QStringLiteral("symbolText"),
                                    QStringLiteral("bid"),   QStringLiteral("ask"),       QStringLiteral("spread"),
                                    QStringLiteral("lot"),   QStringLiteral("tradeUnit"), QStringLiteral("straddle"),
                                    QStringLiteral("side")};
    return ids;
}

PackageOrderTableModel::PackageOrderTableModel(QObject *parent)
    : QAbstractTableModel(parent),
      m_dataList(emptyRows()),
      m_oldDataList(emptyRows())
{
}

// ---------------------------------------------------------------- the rows

void PackageOrderTableModel::setRows(QList<PackageOrderData::Ptr> rows, QList<PackageOrderData::Ptr> oldRows)
{
    // A list of another length is ignored as a whole, without a signal. The fixed length is what
    // lets moveRow and removeRowAt check against kRowCount alone. Entries must not be null, since
    // the searches below dereference them untested.
    if (rows.size() != kRowCount || oldRows.size() != kRowCount)
        return;
    beginResetModel();
    m_dataList = std::move(rows);
    m_oldDataList = std::move(oldRows);
    endResetModel();
    emit rowsChanged();
}

void PackageOrderTableModel::resetToDefault()
{
    setRows(emptyRows(), emptyRows());
}

bool PackageOrderTableModel::hasAnyPair() const
{
    return std::any_of(m_dataList.cbegin(), m_dataList.cend(), [](const auto &r) { return r->hasPair(); });
}

bool PackageOrderTableModel::hasAnyTick() const
{
    return std::any_of(m_dataList.cbegin(), m_dataList.cend(), [](const auto &r) { return r->isCheck; });
}

// Gives the live row objects in table order, not copies. A later edit in place shows through them,
// while a pushed rate puts a new object in the table and leaves these with the old rates.
QList<PackageOrderData::Ptr> PackageOrderTableModel::tickedRows() const
{
    QList<PackageOrderData::Ptr> out;
    for (const auto &r : m_dataList)
        if (r->isCheck)
            out.append(r);
    return out;
}

QList<int> PackageOrderTableModel::tickedIndexes() const
{
    QList<int> out;
    for (int i = 0; i < m_dataList.size(); ++i)
        if (m_dataList.at(i)->isCheck)
            out.append(i);
    return out;
}

int PackageOrderTableModel::rowOfPair(const QString &symbolText) const
{
    // Empty rows have an empty pair text, so without this test the first of them would be found.
    if (symbolText.isEmpty())
        return -1;
    for (int i = 0; i < m_dataList.size(); ++i)
        if (m_dataList.at(i)->symbolText == symbolText)
            return i;
    return -1;
}

// Searches by address among the current rows; a row that a rate has already replaced gives -1.
int PackageOrderTableModel::rowOfObject(const PackageOrderData *row) const
{
    for (int i = 0; i < m_dataList.size(); ++i)
        if (m_dataList.at(i).get() == row)
            return i;
    return -1;
}

void PackageOrderTableModel::rowsReplaced(int first, int last)
{
    emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
    emit rowsChanged();
}

// Redraws one row and sends no rowsChanged, so a caller whose change matters to its listeners
// emits that itself. An index out of range, such as the -1 of a failed search, does nothing.
void PackageOrderTableModel::refreshRow(int row)
{
    if (row >= 0 && row < m_dataList.size())
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

// ---------------------------------------------------------------- the user's edits

void PackageOrderTableModel::choosePair(int row, const QString &symbolText)
{
    if (row < 0 || row >= m_dataList.size() || symbolText.isEmpty())
        return;
    // Both lists get a new row for the same pair with its current rate, so the former pair's rates
    // are not compared with the new ones. Each takes over the cross flag and side of its own
    // predecessor.
    m_oldDataList[row] = PackageOrderData::initWithSymbolText(symbolText, m_oldDataList.at(row));
    m_dataList[row] = PackageOrderData::initWithSymbolText(symbolText, m_dataList.at(row));
    rowsReplaced(row, row);
}

// Offers the pairs no other row has taken, which keeps a pair to one row. With USD/JPY in row 0
// and EUR/USD in row 1, row 1 is offered EUR/USD but not USD/JPY.
QStringList PackageOrderTableModel::pairItemsOfRow(int row, const QStringList &currencyPairList) const
{
    QSet<QString> taken;
    for (int i = 0; i < m_dataList.size(); ++i)
        if (i != row && m_dataList.at(i)->hasPair())
            taken.insert(m_dataList.at(i)->symbolText);
    QStringList items;
    for (const QString &pair : currencyPairList)
        if (!taken.contains(pair))
            items.append(pair);
    // A pair the row already shows stays selectable, at the top, even when the list given no
    // longer has it.
    const PackageOrderData::Ptr own = rowAt(row);
    if (own && own->hasPair() && !currencyPairList.contains(own->symbolText))
        items.prepend(own->symbolText);
    return items;
}

// Returns false when there is no such row or when an empty row was to be ticked; that row then
// stays unticked. Unticking is accepted for an empty row too.
bool PackageOrderTableModel::setTick(int row, bool checked)
{
    const PackageOrderData::Ptr r = rowAt(row);
    if (!r)
        return false;
    const bool accepted = !checked || r->hasPair();
    r->isCheck = checked && r->hasPair();
    // Done after a refusal as well, so that the check box shown goes back to the state kept.
    refreshRow(row);
    emit rowsChanged();
    return accepted;
}

// Returns false and changes nothing when no row has a pair. Otherwise empty rows end up unticked
// whatever was asked, which keeps tickedRows free of rows without a pair.
bool PackageOrderTableModel::selectAll(bool checked)
{
    if (!hasAnyPair())
        return false;
    for (const auto &r : m_dataList)
        r->isCheck = checked && r->hasPair();
    rowsReplaced(0, kRowCount - 1);
    return true;
}

void PackageOrderTableModel::setStraddleItem(int row, int item)
{
    if (const PackageOrderData::Ptr r = rowAt(row)) {
        // Item 0 is cross and any other item no cross.
        r->straddle = item == 0 ? QStringLiteral("1") : QStringLiteral("2");
        refreshRow(row);
    }
}

void PackageOrderTableModel::setSideItem(int row, int item)
{
    if (const PackageOrderData::Ptr r = rowAt(row)) {
        // The items run against the codes: item 0 is sell, code "2", and any other item is buy,
        // code "1".
        r->side = item == 0 ? QStringLiteral("2") : QStringLiteral("1");
        refreshRow(row);
    }
}

void PackageOrderTableModel::setLot(int row, const QString &text)
{
    if (const PackageOrderData::Ptr r = rowAt(row)) {
        // A row without a lot input ignores the text, and the redraw then shows the unchanged row.
        r->setLotValue(text);
        refreshRow(row);
        emit rowsChanged();
    }
}

// The target is a gap between rows, from 0 (before the first) to kRowCount (after the last),
// counted before the row is taken out. The gaps just above and just below the row would leave it
// in place, so they return false.
bool PackageOrderTableModel::moveRow(int from, int to)
{
    if (from < 0 || from >= kRowCount || to < 0 || to > kRowCount || to == from || to == from + 1)
        return false;
    // Taking the row out shifts the later ones up by one. From 1 to gap 4 the row lands at index
    // 3; from 4 to gap 1 it lands at 1.
    const int at = to > from ? to - 1 : to;
    beginResetModel();
    m_dataList.insert(at, m_dataList.takeAt(from));
    m_oldDataList.insert(at, m_oldDataList.takeAt(from));
    endResetModel();
    emit rowsChanged();
    return true;
}

void PackageOrderTableModel::removeRowAt(int row)
{
    if (row < 0 || row >= kRowCount)
        return;
    beginResetModel();
    m_dataList.removeAt(row);
    m_oldDataList.removeAt(row);
    // An empty row at the end of both lists makes up for the one removed, so the length stays
    // kRowCount and the rows below move up together.
    m_dataList.append(PackageOrderData::initWithDefault());
    m_oldDataList.append(PackageOrderData::initWithDefault());
    endResetModel();
    emit rowsChanged();
}

void PackageOrderTableModel::deleteAll()
{
    resetToDefault();
}

// Writes one cross flag, side and lot into every row that has a pair, ticked or not; empty rows
// are left alone.
void PackageOrderTableModel::applyChange(const ChangeInPackgeObj &change)
{
    for (const auto &r : m_dataList) {
        if (!r->hasPair())
            continue;
        r->straddle = platform::format(QStringLiteral("%d"), change.straddle);
        r->side = platform::format(QStringLiteral("%d"), change.side);
        // setLotValue skips a row whose lot is absent, so the lot first gets an empty text.
        if (!r->lot)
            r->lot = QString();
        r->setLotValue(QString::number(change.lot));
    }
    rowsReplaced(0, kRowCount - 1);
}

// Returns the index of the row replaced, or -1 when the record is null, has no code or matches no
// row.
int PackageOrderTableModel::applyRate(const push::RateRow &rate, PackageOrderFlashDelegate &flash)
{
    if (!rate || !rate->symbolCode)
        return -1;
    int row = -1;
    for (int i = 0; i < m_dataList.size() && row < 0; ++i) {
        const PackageOrderData::Ptr &r = m_dataList.at(i);
        // Both sides are optional texts. The record's code is known to be present here, so a pair
        // the lookup cannot resolve does not match.
        if (r->hasPair() && marketConditionLookup()->searchSymbolCodeFromText(r->symbolText) == rate->symbolCode)
            row = i;
    }
    if (row < 0)
        return -1;
    const PackageOrderData::Ptr old = m_dataList.at(row);
    const PackageOrderData::Ptr fresh = PackageOrderData::initWithData(rate, old);
    // The lists are updated before the flash starts, because doFlash draws its first frame at once
    // and the new row must be in place by then. The old row becomes the one compared with.
    m_oldDataList[row] = old;
    m_dataList[row] = fresh;
    // Both rows flash under the same pair key, so stopping the old one after doFlash would end the
    // new flash.
    old->stopFlash(flash);
    // Compared in single precision, so a difference too small for a float starts no flash. Near
    // 150 a float's step is about 0.000015, and a move from 150.123 to 150.124 still counts.
    const bool moved = float(leadingDouble(fresh->bid)) != float(leadingDouble(old->bid))
        || float(leadingDouble(fresh->ask)) != float(leadingDouble(old->ask));
    if (moved)
        fresh->doFlash(flash);
    else
        refreshRow(row);
    emit rowsChanged();
    return row;
}

// ---------------------------------------------------------------- the look

QColor PackageOrderTableModel::rowBackground(int row)
{
    return ListCellDelegate::rowBackground(row, false);
}

PackageOrderTableModel::CellColours PackageOrderTableModel::rateCellColours(int row, int column) const
{
    const QColor plainBack = rowBackground(row);
    const QColor plainText = ListCellDelegate::commonTextColor();
    CellColours plain{plainBack, plainText};
    const PackageOrderData::Ptr now = rowAt(row);
    const PackageOrderData::Ptr before = m_oldDataList.value(row);
    // Outside a flash the cell is plain, even when the two rows hold different rates.
    if (!now || !before || !now->isShowingFlash())
        return plain;
    const bool bid = column == BidColumn;
    const double was = leadingDouble(bid ? before->bid : before->ask);
    const double is = leadingDouble(bid ? now->bid : now->ask);
    // Bid and ask are judged apart: when just the bid moved, the ask cell stays plain while the
    // row flashes.
    if (was == is)
        return plain;
    const bool rise = is > was;
    const QColor back = rise ? designColor(&DesignSettingData::list_increaseValueBgColor, QColor(0xd0, 0x30, 0x30))
                             : designColor(&DesignSettingData::list_decreaseValueBgColor, QColor(0x30, 0x60, 0xd0));
    const QColor fore = rise ? designColor(&DesignSettingData::list_increaseValueTextColor, QColor(Qt::white))
                             : designColor(&DesignSettingData::list_decreaseValueTextColor, QColor(Qt::white));
    // The alpha is that of the frame last recorded, not the counter's present one, so each repaint
    // of a frame gives the same colours.
    const double alpha = now->shownAlpha();
    const QColor background = AlphaAnimation::makeCompositeColorFromColor(back, plainBack, alpha);
    const QColor text = AlphaAnimation::makeCompositeColorFromColor(fore, plainText, alpha);
    // The flash colour while it reads on the frame's face, else the plain one.
    return {background, readableTextColor(background, text, plainText)};
}

// ---------------------------------------------------------------- the table model

int PackageOrderTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so a valid parent, meaning a cell, has no children.
    return parent.isValid() ? 0 : int(m_dataList.size());
}

int PackageOrderTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PackageOrderTableModel::data(const QModelIndex &index, int role) const
{
    const PackageOrderData::Ptr r = rowAt(index.row());
    if (!r)
        return {};
    const int column = index.column();
    if (role == Qt::CheckStateRole && column == CheckColumn)
        return r->isCheck ? Qt::Checked : Qt::Unchecked;
    // Bid and ask take both colours from the flash. Other columns set just the row background, and
    // their text colour role ends in the empty value below.
    if (column == BidColumn || column == AskColumn) {
        if (role == Qt::BackgroundRole)
            return rateCellColours(index.row(), column).background;
        if (role == Qt::ForegroundRole)
            return rateCellColours(index.row(), column).text;
    } else if (role == Qt::BackgroundRole) {
        return rowBackground(index.row());
    }
    if (role == Qt::TextAlignmentRole)
        return int(column == SymbolTextColumn || column == StraddleColumn || column == SideColumn
                       ? Qt::AlignCenter
                       : Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case SymbolTextColumn:
        return r->symbolText;
    case BidColumn:
        return textOrEmpty(r->bid);
    case AskColumn:
        return textOrEmpty(r->ask);
    case SpreadColumn:
        return r->spread;
    case LotColumn:
        return textOrEmpty(r->lot);
    case TradeUnitColumn:
        return r->tradeUnit;
    case StraddleColumn:
        return straddleText(r->straddle);
    case SideColumn:
        return sideText(r->side);
    // The check and button columns have no text of their own.
    default:
        return {};
    }
}

QVariant PackageOrderTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_titles.value(kColumnIdentifiers().value(section));
}

void PackageOrderTableModel::setTitles(const QHash<QString, QString> &titles)
{
    m_titles = titles;
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

Qt::ItemFlags PackageOrderTableModel::flags(const QModelIndex &index) const
{
    // The invalid index stands for the area outside the rows; accepting drops there lets a row be
    // dragged to the end.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    // Neither selectable nor editable: the view's own selection and cell editors stay out of it.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    if (index.column() == CheckColumn)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool PackageOrderTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || index.column() != CheckColumn)
        return false;
    // The result is that of setTick, so ticking an empty row reports false to the view.
    return setTick(index.row(), value.toInt() == Qt::Checked);
}

QStringList PackageOrderTableModel::mimeTypes() const
{
    return {kRowMimeType};
}

QMimeData *PackageOrderTableModel::mimeData(const QModelIndexList &indexes) const
{
    // Several cells of one row count as one, hence the set. A null result gives the view nothing
    // to drag.
    QSet<int> rows;
    for (const QModelIndex &i : indexes)
        rows.insert(i.row());
    // One row at a time.
    if (rows.size() != 1)
        return nullptr;
    auto *data = new QMimeData;
    // The payload is the row number in decimal, so it holds only while the rows keep their order
    // during the drag.
    data->setData(kRowMimeType, QByteArray::number(*rows.cbegin()));
    return data;
}

bool PackageOrderTableModel::canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                             const QModelIndex &parent) const
{
    Q_UNUSED(action)
    Q_UNUSED(row)
    Q_UNUSED(column)
    Q_UNUSED(parent)
    return data && data->hasFormat(kRowMimeType);
}

bool PackageOrderTableModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                                          const QModelIndex &parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    bool ok = false;
    const int from = data->data(kRowMimeType).toInt(&ok);
    if (!ok)
        return false;
    // Qt gives a row number for a drop between rows, and -1 with a valid parent for a drop on a
    // cell, which here means the gap above that row. With neither, the row goes to the end.
    // Dropping row 0 on row 2 gives gap 2, so it lands at index 1.
    const int to = row >= 0 ? row : parent.isValid() ? parent.row() : kRowCount;
    moveRow(from, to);
    // The move is done here: the view removes nothing itself.
    return false;
}
