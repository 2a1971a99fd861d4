#pragma once
// The positions-and-orders screen (screen type 1): the position table over
// the order table in one split view; the order table lists the orders of
// the positions selected above. The screen forwards the framework's hooks
// to the tables, keeps the divider's place as a share of the split view's
// height across resizes, maximise and restore and restarts, prints both
// tables on one page from its gear menu, and opens the list colours from
// its paint menu.
//
// The divider: a saved place waits until the split view is exactly as tall
// as when it was saved, then it is applied and the screen records every
// move; until then nothing is recorded and a save writes the saved place
// back unchanged. Without a saved place (and until the user moves it) the
// layout's own divider holds at every size and font: the position table
// takes 0.47 of the split view and never less than its bar, titles and one
// row need while the split view has that room; when the order table is
// left no room for a row it keeps its bar alone. It saves as none.
//
// GUI thread.
#include <QPointer>
#include "core/settings/OrderListCtrlSetting.h"
#include "mainwindow/api/NSBaseViewController.h"

class OrderListCtrl;
class PositionListCtrl;
class QSplitter;

class PositionAndOrderListCtr : public NSBaseViewController
{
    Q_OBJECT
public:
    static constexpr int kScreenType = int(ScreenKind::PositionAndOrderList);
    // The split view is the screen less this much at the bottom.
    static constexpr double kSplitViewMargin = 20;
    static constexpr double kMinimumSplitViewHeight = 28;
    static constexpr double kSmallestRatio = 0.001;

    explicit PositionAndOrderListCtr(QWidget *parent = nullptr);
    ~PositionAndOrderListCtr() override;

    PositionListCtrl *positionList() const { return m_positionList; }
    OrderListCtrl *orderList() const { return m_orderList; }
    QSplitter *splitView() const { return m_splitView; }
    const std::shared_ptr<OrderListCtrlSetting> &orderlist_positionlistSetting() const
    {
        return m_orderlistPositionlistSetting;
    }
    double heightRatio() const { return m_heightRatio; }
    double heightSplitView() const { return m_heightSplitView; }
    bool acceptCreateAndSaveHeightSetting() const { return m_acceptCreateAndSaveHeightSetting; }

    // ---- Screen hooks ----
    using NSBaseViewController::refreshUIWithData;
    using NSBaseViewController::updateListInScreen;
    void refreshUI() override;
    // The tick's orders and positions (nothing: read the data cache).
    void refreshUIWithData(const std::optional<push::ChartRefreshData> &lists) override;
    void updateListInScreen(const push::PositionList &positions) override;
    void updateScreenLayout() override;
    // The position table with a row and the order table's bar (the least
    // the split view leaves it), the divider and the room under them; each
    // table with a row.
    int heightForOneRow() const override;
    int heightForOneRowEach() const override;
    void showDealtMessage(const push::OrderDetails &details) override;
    void saveLocalSetting() override;
    bool isSavedAfterClose() const override { return true; }
    void viewWillClose() override;
    void willUpdateViewWhenClickButton(int state) override;
    void didUpdateViewWhenClickButton(int state) override;

    // ---- The divider ----
    void splitViewDidResizeSubviews();
    void mainViewResize();
    bool acceptCreateHeightSetting(const std::shared_ptr<OrderListCtrlSetting> &setting) const;
    bool acceptLoadHeightSetting(const std::shared_ptr<OrderListCtrlSetting> &setting) const;
    bool acceptSaveHeightSetting(const std::shared_ptr<OrderListCtrlSetting> &setting) const;
    bool isSavedFromDefaultSetting() const;
    void loadHeightFromSetting();
    // Moves the divider to that share of the split view's height (a place
    // chosen: the layout's own divider no longer holds).
    void setDividerRatio(double ratio);
    bool holdsLayoutDivider() const { return m_layoutDivider; }
    // The share of the layout's own divider at the split view's height.
    double layoutDividerRatio() const;

    // ---- Printing ----
    QAction *gearMenuItem1() const { return m_gearMenuItem1; }
    // Both tables with their captions on one image.
    QImage printImage() const;
    void clickGearMenuItem1();
    void changeTooltip();

protected:
    void awakeFromNib() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void loadSetting();
    double splitHeight() const;
    void moveDivider(double ratio);
    // The layout's own divider again, while it holds.
    void followLayoutDivider();

    PositionListCtrl *m_positionList = nullptr;
    OrderListCtrl *m_orderList = nullptr;
    QSplitter *m_splitView = nullptr;
    std::shared_ptr<OrderListCtrlSetting> m_orderlistPositionlistSetting;
    std::shared_ptr<OrderListSettingInfo> m_orderSetting;
    std::shared_ptr<OrderListSettingInfo> m_positionSetting;
    double m_heightRatio = 0;
    double m_heightSplitView = 0;
    double m_heightRatioBeforeUpdateView = 0;
    bool m_acceptCreateAndSaveHeightSetting = false;
    bool m_layoutDivider = true;
    QAction *m_gearMenuItem1 = nullptr;
};
