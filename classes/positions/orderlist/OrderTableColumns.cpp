/*
 * Builds the columns of the order tables from one static catalogue, so that titles, widths, saved
 * layouts and sort columns are all found by the same identifiers. A column's place in the model
 * has to equal its index in identifiers(), because the sorting set-up turns identifiers into
 * column numbers through that list. Cell texts come from OrderModel::text, while alignment, badge,
 * colours and sort keys pass through one role function. The leg rules at the end need no table:
 * they match rows by orderId and skip null entries.
 */
#include "positions/orderlist/OrderTableColumns.h"

#include <QSet>
#include "WebService/dto/OrderSearchDtos.h"
#include "core/LocalizedText.h"
#include "core/NumberText.h"
#include "positions/common/ListCellDelegate.h"
#include "positions/common/ListTableView.h"
#include "ui/kit/ColumnCatalogue.h"
#include "ui/theme/SideImage.h"

namespace ordertable {

namespace {

constexpr int kLeft = ColumnSpec::kLeft;
constexpr int kRight = ColumnSpec::kRight;
constexpr int kCentre = ColumnSpec::kCentre;

const ColumnCatalogue &catalogue()
{
    static const ColumnCatalogue columns(
        {
            {"orderId", "OLS_OrderID", 80, kLeft},
            {"orderStatus", "OLS_OrderStatus", 90, kLeft},
            {"symbolCode", "OLS_CurrencyPair", 96, kLeft},
            {"orderSubId", "OLS_OrtherMethod", 70, kLeft},
            {"buySellType", "OLS_SellBuy", 44, kCentre},
            {"orderDiv", "OLS_OrderType", 70, kLeft},
            {"straddle", "OLS_CrossOrder", 56, kCentre},
            {"closeSeq", "OLS_CloseSeq", 90, kLeft},
            {"closeOption", "OLS_CloseOption", 90, kLeft},
            {"orderType", "OLS_ExecutionCondition", 96, kLeft},
            {"orderPrice", "OLS_SpecifiedRate", 78, kRight},
            {"adjPrice", "OLS_Trial", 64, kRight},
            {"orderQty", "OLS_LotNumber", 56, kRight},
            {"orderReceivedDate", "OLS_OrderAcceptanceDateTime", 160, kLeft},
            {"activateDateTime", "OLS_ActivateDateTime", 160, kLeft},
            {"activatePrice", "OLS_ActivatePrice", 78, kRight},
            {"orderExpireType", "OLS_Expiration", 110, kLeft},
            {"startTime", "OLS_TimeSpecifying", 110, kLeft},
            {"slippage", "OLS_AllowSlip", 64, kRight},
            {"acceptSpread", "ORD_Allowable_Spread", 72, kRight},
            {"triggerSymbolCode", "OHW_Header_TriggerSymbolCode", 86, kLeft},
            {"triggerMonitorRate", "OHW_Header_TriggerMonitorRate", 86, kCentre},
            {"repeatInterval", "OHW_Header_RepeatInterval", 76, kCentre},
            {"repeatEndDate", "OHW_Header_RepeatEndDate", 86, kLeft},
            {"pipSpread", "OLS_Pip", 56, kRight},
        },
        19);
    return columns;
}

// Covers what a cell has besides its text; an invalid QVariant means the column has nothing of its
// own for that role.
QVariant cellRole(const OrderModel &row, const QString &id, int alignment, int role)
{
    switch (role) {
    case Qt::TextAlignmentRole:
        return alignment;
    case Qt::DecorationRole:
        if (id == u"buySellType")
            return sideImage(row.buySellType);
        return {};
    case Qt::ForegroundRole:
        if (id == u"symbolCode" || id == u"triggerSymbolCode")
            return ListCellDelegate::pairTextColor();
        // The sign is read from the text the cell shows, not from pipSpreadCompare.
        if (id == u"pipSpread")
            return ListCellDelegate::signColor(double(leadingInt64(row.pipSpread)));
        return {};
    case KeyedSortFilterProxy::SortKeyRole:
        return row.sortKey(id);
    default:
        return {};
    }
}

} // namespace

const QStringList &identifiers()
{
    // The check-box column is not in the catalogue, so it is appended here, at index 25 after the
    // 25 catalogue entries. newModel has to add its columns in the same order.
    static const QStringList ids = [] {
        QStringList out = catalogue().identifiers();
        out.append(ListTableView::kCheckColumn);
        return out;
    }();
    return ids;
}

QString headerKey(const QString &identifier)
{
    return catalogue().headerKey(identifier);
}

QHash<QString, QString> titles()
{
    return catalogue().titles();
}

const QSet<QString> &mandatoryColumns()
{
    static const QSet<QString> fixed{QStringLiteral("symbolCode"), QStringLiteral("buySellType"),
                                     QStringLiteral("orderQty")};
    return fixed;
}

double defaultWidth(const QString &identifier)
{
    return catalogue().defaultWidth(identifier);
}

Model *newModel(QObject *parent)
{
    Model::Columns columns;
    // Titles are read once, so the model's headers keep the language in force when it was built.
    const QHash<QString, QString> names = titles();
    for (const ColumnSpec &c : catalogue().columns()) {
        // Copied out of the entry because the functions below capture them by value and run long
        // after this loop.
        const QString id = c.identifier;
        const int alignment = c.alignment;
        columns.append(Model::Column(
            names.value(id),
            [id](const OrderModel &row) -> QVariant {
                // The side column gives no text, as its badge comes from cellRole under the
                // decoration role.
                return id == u"buySellType" ? QVariant() : QVariant(row.text(id));
            },
            [id, alignment](const OrderModel &row, int role) { return cellRole(row, id, alignment, role); }));
    }
    // Stands for the check-box column that identifiers() has last; without it the two would differ
    // in length.
    columns.append(Model::Column(QString(), [](const OrderModel &) { return QVariant(); }));
    return new Model([](const OrderModel &row) { return row.orderIdAndSubID; }, columns, parent);
}

void setUpSorting(KeyedSortFilterProxy *proxy)
{
    // Gives the column number of an identifier: orderReceivedDate is 13, orderId 0 and orderSubId
    // 3. A misspelt identifier would give -1.
    const auto col = [](const char *id) { return int(identifiers().indexOf(QLatin1String(id))); };
    // The flag is true for ascending, so dates and ids run downwards and the order method upwards.
    proxy->setDefaultOrder({{col("orderReceivedDate"), false}, {col("orderId"), false}, {col("orderSubId"), true}});
    proxy->setTieBreakers({{col("orderReceivedDate"), false}, {col("orderSubId"), true}});
}

ColumnLayout layoutOf(const QStringList &shown, const QStringList &hidden)
{
    const QHash<QString, QString> names = titles();
    ColumnLayout layout;
    for (const QString &id : shown)
        layout.shown.append(
            ColumnLayout::entry(id, defaultWidth(id), names.value(id), !mandatoryColumns().contains(id)));
    // A hidden entry is marked hideable without asking mandatoryColumns(), unlike the shown ones.
    for (const QString &id : hidden)
        layout.hidden.append(ColumnLayout::entry(id, defaultWidth(id), names.value(id), true));
    return layout;
}

std::shared_ptr<OrderListTableSettingModel> versionUpEntry(const QString &identifier)
{
    return ColumnLayout::entry(identifier, defaultWidth(identifier), localizedString(headerKey(identifier)), true);
}

Rows gatherLegs(const Rows &selected, const Rows &from)
{
    // With A1, B1 and A2 selected and `from` holding A1, B1, A2, B2, the result is A1, A2, B1, B2:
    // A2 adds nothing because order A was gathered at A1.
    Rows out;
    QSet<QString> gathered;
    for (const OrderModel::Ptr &row : selected) {
        if (!row || gathered.contains(row->orderId))
            continue;
        gathered.insert(row->orderId);
        for (const OrderModel::Ptr &leg : from)
            if (leg && leg->orderId == row->orderId)
                out.append(leg);
    }
    return out;
}

bool canOrderChange(const OrderModel &row, const Rows &legs, bool settlementRule)
{
    // The row itself counts only if `legs` holds it; with no matching leg the answer is true.
    for (const OrderModel::Ptr &leg : legs) {
        if (!leg || leg->orderId != row.orderId)
            continue;
        const int condition = leg->orderTypeCode();
        if (condition == 18)
            return false;
        // For example, condition 11 with method 14 refuses the change at once, while condition 11
        // with method 1 and kind 3 refuses it only under settlementRule.
        if (condition >= 10 && condition <= 12) {
            const int method = leg->orderSubIdCode();
            if (method == 11 || method == 12 || method == 14 || method == 15)
                return false;
            if (settlementRule && leg->orderDivCode() == 3)
                return false;
        }
    }
    return true;
}

bool isTrailOrder(const OrderModel &row, const Rows &rows)
{
    // Both codes must be on the same leg: kind 1 on one leg and 16 on another do not make a trail
    // order.
    const auto trail = [](const OrderModel &m) { return m.orderDivCode() == 1 && m.orderTypeCode() == 16; };
    if (trail(row))
        return true;
    for (const OrderModel::Ptr &other : rows)
        if (other && other->orderId == row.orderId && trail(*other))
            return true;
    return false;
}

} // namespace ordertable
