#pragma once
// What the two order tables share (the order list screen and the order
// table of the positions-and-orders screen): the columns with their header
// texts, cells, colours and sort keys, the default order, and the rules on
// an order's legs (which rows one cancel takes, whether an order may be
// changed).
//
// GUI thread (the columns read the design colours when drawn).
#include <QHash>
#include <QList>
#include <QStringList>
#include "positions/orderlist/OrderModel.h"
#include "ui/kit/ColumnLayout.h"
#include "ui/kit/KeyedSortFilterProxy.h"
#include "ui/kit/KeyedTableModel.h"

class ColumnBinding;

namespace ordertable {

using Rows = QList<OrderModel::Ptr>;
using Model = KeyedTableModel<OrderModel>;

// Every column either table may show, in the model's order; the check-box
// column last.
const QStringList &identifiers();
// The header text key of a column.
QString headerKey(const QString &identifier);
QHash<QString, QString> titles();
// The columns the user may not hide.
const QSet<QString> &mandatoryColumns();
// The width a column has when its entry gives none.
double defaultWidth(const QString &identifier);

// A new model of order rows keyed by orderIdAndSubID.
Model *newModel(QObject *parent);
// The binding's sort: state 2 and the start by received date (newest
// first), order id (highest first), order method; states 0 and 1 by the
// column, then received date (newest first) and order method.
void setUpSorting(KeyedSortFilterProxy *proxy);

// A new layout: the given columns shown, the others hidden, each entry
// titled and marked by whether it may be hidden.
ColumnLayout layoutOf(const QStringList &shown, const QStringList &hidden);
// A new entry of a column added to a setting that did not know it.
std::shared_ptr<OrderListTableSettingModel> versionUpEntry(const QString &identifier);

// Every leg of each order of the selected rows, once: for the selected rows
// in order, all rows of `from` with that order id (in `from`'s order),
// unless that order was gathered already.
Rows gatherLegs(const Rows &selected, const Rows &from);
// Whether the order of the row may be changed, looking at every row of
// `legs` with its order id: not with an other-currency trigger leg (18),
// nor with a time-specified leg (10 to 12) that is an OCO or IF-OCO leg
// (11, 12, 14, 15) or, with `settlementRule`, a settlement order (kind 3).
bool canOrderChange(const OrderModel &row, const Rows &legs, bool settlementRule);
// A trigger-trail order: the row, or another row of `rows` with its order
// id, is a new order (kind 1) of condition 16.
bool isTrailOrder(const OrderModel &row, const Rows &rows);

} // namespace ordertable
