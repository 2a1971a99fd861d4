#pragma once
// The position being settled as a one-row table. In the settlement and
// change-settlement windows (layout "CloseOrderListCtrl") its column of
// lots to settle holds a text-and-stepper control whose every change is
// told to the window; in the confirmation window (layout
// "CloseOrderConfirmList") the same row shows the lots being settled as
// text, and nothing is told. Pushed position records refresh the row's open
// lots and profit figures. GUI thread, except refreshUIWithData (see there).
#include <QList>
#include <QMutex>
#include <QPointer>
#include <functional>
#include <optional>
#include "WebService/dto/PositionSearchDtos.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "settlement/common/PackagePosListModel.h"

class QTableWidget;
class TextStepperView;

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
    // Told the stepper's lot (in the settlement windows).
    void setTagetClickItem(QObject *target, std::function<void(int)> action);

    // The row (the only one from now on).
    void loadDataSource(const PackagePosListModel &row);
    // A pushed record of the position: its settleable lots, profit and swap
    // into the row. May be called off the GUI thread: the row changes under
    // the table's lock and the redraw is handed to the GUI thread.
    void refreshUIWithData(const PositionSearchDtos &record);
    using NSBaseViewController::refreshUIWithData;
    // The stepper's change, told to the target.
    void broadCastTarget();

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
    bool hasStepperColumn() const;

    QString m_side;
    QString m_symbolCode;
    QPointer<QObject> m_targetClick;
    std::function<void(int)> m_actionClickItem;
    mutable QMutex m_lock;
    QList<PackagePosListModel> m_dataList;
    std::optional<PositionSearchDtos> m_currentPositionSearchDtos;
    QTableWidget *m_idTblView = nullptr;
};
