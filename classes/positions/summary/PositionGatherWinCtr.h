#pragma once
// The position summary (screen type 9): one row per pair in which the
// account holds positions, in the order of the service's pair list, with
// the sell and buy quantities and average prices, the required margin and
// the profit figures (all positions, and without locked ones). Above the
// rows a two-row summary of the account's figures may be shown; at their
// left a column of one-click settle buttons while the one-click setting is
// on. The bar settles the selected pair (through the settlement windows),
// package-settles one side with a close type, settles all, and opens the
// automatic settlement dialog; the title states the automatic-settlement
// setting in force.
//
// Rows are immutable PositionSumUpModel values: a rebuild (refreshUI, after
// each position push) makes the list anew, the 1.0 s snapshot refreshes the
// figures of the pairs listed (updateListInScreen) and neither adds nor
// removes rows. Everything runs on the GUI thread.
#include <QPointer>
#include <optional>
#include "core/settings/OrderListSettingInfo.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "positions/common/DealWait.h"
#include "positions/summary/PositionSumUpModel.h"
#include "ui/dialogs/DisplayCurrencyPairChangeDlgCtr.h"
#include "ui/kit/KeyedTableModel.h"
#include "ui/widgets/ButtonViewDelegate.h"

class AlertDlgCtrl;
class ListTableView;
class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class QStandardItemModel;
class QTableView;
struct AutoSettlementSettingSearchDto;

class PositionGatherWinCtr : public NSBaseViewController,
                             public ButtonViewDelegate,
                             public DisplayCurrencyPairChangeDlgCtrDelegate3
{
    Q_OBJECT
public:
    static constexpr int kScreenType = int(ScreenKind::PositionSummary);
    static constexpr int kButtonColumnWidth = 59;
    static constexpr int kSummaryWidth = 485;
    // The room the screen leaves under its list.
    static constexpr int kSpaceUnderList = 5;
    static inline const QString kButtonColumn = QStringLiteral("buttonColumn");
    using Model = KeyedTableModel<PositionSumUpModel>;
    using Rows = QList<PositionSumUpModel>;

    // The pair table's 14 columns, in the layout's order.
    static const QStringList &columnIdentifiers();
    // The state of the automatic settlement the title states after the
    // screen's title (the empty text when neither is on).
    static QString autoSettlementText(const std::optional<AutoSettlementSettingSearchDto> &setting);

    explicit PositionGatherWinCtr(QWidget *parent = nullptr);
    ~PositionGatherWinCtr() override;

    // ---- Screen hooks ----
    using NSBaseViewController::updateListInScreen;
    void refreshUI() override;
    void updateListInScreen(const push::SummaryRowList &summary) override;
    void showDealtMessage(const push::OrderDetails &details) override;
    void updateScreenLayout() override;
    // The bar, the summary table when it shows, the list's titles and one row.
    int heightForOneRow() const override;
    void saveLocalSetting() override;
    bool isSavedAfterClose() const override { return true; }

    // ---- Rows ----
    Rows models() const;
    ListTableView *listTable() const { return m_table; }
    // The selected row's pair code; empty with none.
    QString selectedSymbolCode() const;
    QTableView *summaryTable() const { return m_summaryTable; }
    QCheckBox *buttonSummaryCheck() const { return m_buttonSummaryCheck; }
    // The summary's value cells (row 0 all positions, 1 without locked).
    QString summaryText(int row, const QString &identifier) const;
    void layoutSummaryTable();
    void updateAutoSettlementSearchDto();
    // The frame's title as last set.
    const QString &screenTitle() const { return m_screenTitle; }

    // ---- Actions ----
    void setButtonState();
    void menuSelectedItem(int tag);
    void showCloseOrderFromPos();
    void showPackageCloseOrderWithType(int closeType, const QString &side);
    void allCloseOrderButton();
    void amountSpecifiedButtonClick();
    void doubleClickTableView(int row);
    void hideButtonTable();
    void hidedButton();
    void onButtonClick(int rowNumber) override;
    // The pair's positions settled at market (the service's all-settlement),
    // sent synchronously; a refusal's message, or after a lost reply the
    // word that the outcome is not known (in turn), in the window's box.
    void execExitOrder(const QString &symbolCode);
    DealWait *dealWait() const { return m_dealWait; }

    // ---- Columns, look, print ----
    void changeTableSettingButton();
    void finishSetVisibleCurrPairs(const ColumnSettingList &visible, const ColumnSettingList &invisible,
                                   bool checkBoxAll) override;
    void changeFontSize();
    void changeDesignSetting();
    void changeToolTip();
    QAction *gearMenuItem1() const { return m_gearMenuItem1; }
    void clickGearMenuItem1();

    // ---- Controls (tests) ----
    QPushButton *closeOrderButton() const { return m_closeOrderButton; }
    QPushButton *packageSellCloseOrderButton() const { return m_packageSellCloseOrderButton; }
    QPushButton *packageSellCloseOrderPopUpButton() const { return m_packageSellCloseOrderPopUpButton; }
    QPushButton *packageBuyCloseOrderButton() const { return m_packageBuyCloseOrderButton; }
    QPushButton *packageBuyCloseOrderPopUpButton() const { return m_packageBuyCloseOrderPopUpButton; }
    QPushButton *allCloseOrderButtonControl() const { return m_allCloseOrderButton; }
    QPushButton *amountSpecifiedButton() const { return m_amountSpecifiedButton; }
    QPushButton *hidedButtonControl() const { return m_hidedButton; }
    QMenu *mainMenu() const { return m_mainMenu; }
    QMenu *subMenu1() const { return m_subMenu1; }
    QMenu *subMenu2() const { return m_subMenu2; }

protected:
    void awakeFromNib() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The summary table's height, and the list's top under the bar and it.
    static int summaryTableHeight();
    int listTop() const;
    void buildViews();
    void addMenu();
    void disableButton();
    void loadSetting();
    void refreshSummaryTable();
    void showDealOnMainThread(const DealWait::Note &note);
    // The box of a deal note (shown only with deal acceptance on).
    void showWarningBox(const DealWait::Note &note);
    // A refusal's or a lost reply's box ("PSU_alertTitle"), the window's one.
    void showAlertBox(const QString &message);
    QWidget *dialogParent() const;

    Model *m_model = nullptr;
    ListTableView *m_table = nullptr;
    QStandardItemModel *m_summaryModel = nullptr;
    QTableView *m_summaryTable = nullptr;
    QWidget *m_topView = nullptr;
    QCheckBox *m_buttonSummaryCheck = nullptr;
    QPushButton *m_closeOrderButton = nullptr;
    QPushButton *m_packageSellCloseOrderButton = nullptr;
    QPushButton *m_packageSellCloseOrderPopUpButton = nullptr;
    QPushButton *m_packageBuyCloseOrderButton = nullptr;
    QPushButton *m_packageBuyCloseOrderPopUpButton = nullptr;
    QPushButton *m_allCloseOrderButton = nullptr;
    QPushButton *m_amountSpecifiedButton = nullptr;
    QPushButton *m_hidedButton = nullptr;
    QMenu *m_mainMenu = nullptr;
    QMenu *m_subMenu1 = nullptr;
    QMenu *m_subMenu2 = nullptr;
    QMenu *m_sellPullDown = nullptr;
    QMenu *m_buyPullDown = nullptr;
    QAction *m_gearMenuItem1 = nullptr;
    std::shared_ptr<OrderListSettingInfo> m_orderSettingInfo;
    QString m_symbolCode;
    QString m_screenTitle;
    // The account's figures in the summary.
    QString m_profitLoss = QStringLiteral("0");
    QString m_profitLossWithoutLock = QStringLiteral("0");
    QString m_openSwap = QStringLiteral("0");
    QString m_openSwapWithoutLock = QStringLiteral("0");
    bool m_isSummaryEnable = false;
    bool m_loadingSummary = true;
    DealWait *m_dealWait = nullptr;
    QPointer<AlertDlgCtrl> m_warningBox;
};
