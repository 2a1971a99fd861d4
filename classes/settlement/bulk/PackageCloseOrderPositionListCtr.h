#pragma once
// The positions of a package settlement: one row per open position of the
// package's pair and side, each with a tick (taken into the package) and the
// lots to settle of it, the expected profit or loss of settling them, and a
// line of totals below (ticked positions, lots, the lot-weighted average
// dealt price cut down to the pair's digits, the expected profit or loss).
// After every change of the ticks or the lots the list tells its owner the
// total lot and the two averages [unrounded, cut down]. The package
// dialog's list ("PackageCloseOrderPositionListCtr") edits the lots with a
// stepper per row; the confirmation's ("PackageCloseOrderConfirmPositionListCtr",
// confirm mode) shows the ticked rows it is given, read-only.
//
// Loading (refreshView): the positions the package was opened for come
// first (newest first), ticked, from the data cache's current records (a
// position the cache no longer holds keeps the record it came with); then
// the pair and side's other positions, newest first, not ticked. Opened
// for no positions (the position summary) every position is listed and
// ticked. A pushed position list (refreshUIWithData) refreshes the rows'
// settleable lots and profits, adds a new position at the top (not
// ticked) and drops the rows of positions that have gone; the ticks and
// the lots typed stay. GUI thread.
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include "mainwindow/api/NSBaseViewController.h"
#include "settlement/common/PackagePosListModel.h"

class QLabel;
class QPushButton;
class QTableWidget;
struct PositionSearchDtos;

class PackageCloseOrderPositionListCtr : public NSBaseViewController
{
    Q_OBJECT
public:
    using PositionRow = std::shared_ptr<const PositionSearchDtos>;
    // Told the total lot and [average dealt price, the same cut down].
    using ClickItemAction = std::function<void(qint64 totalLot, const QList<double> &dealtArr)>;

    static constexpr const char *kListNib = "PackageCloseOrderPositionListCtr";
    static constexpr const char *kConfirmNib = "PackageCloseOrderConfirmPositionListCtr";

    // The nib name chooses the dialog's list or the confirmation's (confirm mode).
    explicit PackageCloseOrderPositionListCtr(const QString &nibName, QWidget *parent = nullptr);
    ~PackageCloseOrderPositionListCtr() override;

    void setTagetClickItem(QObject *target, ClickItemAction action);
    void setSymbolCode(const QString &symbolCode) { m_symbolCode = symbolCode; }
    void setSide(const QString &side) { m_side = side; }
    // The positions of the package; nothing: every position of the pair and side.
    void setPosItems(const std::optional<QList<PositionRow>> &positions) { m_posItems = positions; }
    const std::optional<QList<PositionRow>> &posItems() const { return m_posItems; }
    bool isCallFromConfirm() const { return m_isCallFromConfirm; }

    // Loads the rows from the data cache (see above).
    void refreshView();
    // Confirm mode: exactly these rows.
    void loadDataSourceFromArray(const QList<PackagePosListModel> &rows);
    // A pushed position list (nothing: the data cache's).
    void refreshUIWithData(const std::optional<push::PositionList> &positions);
    using NSBaseViewController::refreshUIWithData;

    // ---- The rows and their totals ----
    // The rows with their lots (the stepper's text) as they are now.
    const QList<PackagePosListModel> &dataList() const { return m_dataList; }
    // The lots to settle of a row (its stepper's value; the row's settleable
    // lots in confirm mode).
    static QString closeLotText(const PackagePosListModel &row);
    static int closeLotNum(const PackagePosListModel &row);
    qint64 totalLot() const { return m_totalLot; }
    double avePrice() const { return m_avePrice; }
    qint64 totalExpectedProfitLoss() const { return m_totalExpectedProfitLoss; }
    int pip() const { return m_pip; }
    const QList<double> &dealtArr() const { return m_dealtArr; }

    // ---- Actions ----
    void setChecked(int row, bool checked);
    void btnSelectAll_Click();
    void btnDeSelectAll_Click();
    // A row's lot changed.
    void broadCastTarget();
    // The totals again, told to the owner.
    void calculate();
    void changeToolTip();
    void changeDesignSetting();

    // ---- Controls ----
    QTableWidget *checkboxTable() const { return m_checkboxTable; }
    QTableWidget *idTableView() const { return m_idTableView; }
    QPushButton *selectAllButton() const { return m_selectAllBtn; }
    QPushButton *deSelectAllButton() const { return m_deSelectAllBtn; }
    QLabel *closePosNumTitle() const { return m_closePosNumTitle; }
    QLabel *totalClosedLotTitle() const { return m_totalClosedLotTitle; }
    QLabel *avgDealtPriceTitle() const { return m_avgDealtPriceTitle; }
    QLabel *expectedProfitLossLbl() const { return m_expectedProfitLossLbl; }

    void viewWillClose() override;

private:
    void buildViews();
    void initData();
    void setToLanguage();
    void initThemeDisplay();
    PackagePosListModel makeRow(const PositionSearchDtos &record);
    void setSelectedItems();
    void refreshUIInMainThread();
    void reloadTables();
    void fillRow(int row);
    void setTextColorWithExpectedProfitLoss();
    void relocateTitle();
    QStringList columns() const;

    QString m_symbolCode;
    QString m_side;
    std::optional<QList<PositionRow>> m_posItems;
    QList<PackagePosListModel> m_dataList;
    bool m_enalbeAutoRefresh = false;
    bool m_isCallFromConfirm = false;
    qint64 m_totalLot = 0;
    double m_avePrice = 0;
    qint64 m_totalExpectedProfitLoss = 0;
    int m_pip = 0;
    QList<double> m_dealtArr{0, 0};
    QPointer<QObject> m_targetClick;
    ClickItemAction m_actionClickItem;

    QLabel *m_posTitle = nullptr;
    QPushButton *m_selectAllBtn = nullptr;
    QPushButton *m_deSelectAllBtn = nullptr;
    QTableWidget *m_checkboxTable = nullptr;
    QTableWidget *m_idTableView = nullptr;
    QWidget *m_totalLine = nullptr;
    QLabel *m_closePosNumTitle = nullptr;
    QLabel *m_totalClosedLotTitle = nullptr;
    QLabel *m_avgDealtPriceTitle = nullptr;
    QLabel *m_expectedProfitLossTitle = nullptr;
    QLabel *m_expectedProfitLossLbl = nullptr;
};
