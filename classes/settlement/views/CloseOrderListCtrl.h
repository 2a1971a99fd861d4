#pragma once
// The position being settled as a one-row table. Its column of lots to
// settle shows the lot that is sent: in the settlement and change-settlement
// windows (layout "CloseOrderListCtrl") the lot of the window's page, which
// the window hands on at each change (the lot is edited on the page alone);
// in the confirmation window (layout "CloseOrderConfirmList") the lots being
// settled. Pushed position records refresh the row's open lots and profit
// figures. GUI thread, except refreshUIWithData (see there).
#include <QList>
#include <QMutex>
#include <optional>
#include "WebService/dto/PositionSearchDtos.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "settlement/common/PackagePosListModel.h"

class QTableWidget;

class CloseOrderListCtrl : public NSBaseViewController
{
    Q_OBJECT
public:
    // The columns, by identifier.
    static const QStringList &columnIdentifiers();

    // "CloseOrderListCtrl" (with the lot stepper) or "CloseOrderConfirmList".
    explicit CloseOrderListCtrl(const QString &nibName, QWidget *parent = nullptr);
    ~CloseOrderListCtrl() override;

    void setSide(const QString &side) { m_side = side; }
    void setSymbolCode(const QString &symbolCode) { m_symbolCode = symbolCode; }

    // The row (the only one from now on).
    void loadDataSource(const PackagePosListModel &row);
    // A pushed record of the position: its settleable lots, profit and swap
    // into the row. May be called off the GUI thread: the row changes under
    // the table's lock and the redraw is handed to the GUI thread.
    void refreshUIWithData(const PositionSearchDtos &record);
    using NSBaseViewController::refreshUIWithData;
    // The lot to settle the row shows from now on.
    void showLotToSettle(qint64 lot);

    // The row as it is now (the one empty row before any load).
    PackagePosListModel row() const;
    // The last row loaded or record received.
    std::optional<PositionSearchDtos> currentPositionSearchDtos() const;
    QTableWidget *idTblView() const { return m_idTblView; }
    // The table's colours again (the design colours changed).
    void reloadData();

private:
    void buildTable();
    void setToLanguage();

    QString m_side;
    QString m_symbolCode;
    mutable QMutex m_lock;
    QList<PackagePosListModel> m_dataList;
    std::optional<PositionSearchDtos> m_currentPositionSearchDtos;
    QTableWidget *m_idTblView = nullptr;
};
