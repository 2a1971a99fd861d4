#pragma once
// The chart container's four menus: the chart menu (the orders, alert and
// comment at the clicked price, then the settings items), the settings menu
// (also the frame's gear menu, less its design item), the position menu (the
// settlement kinds) and the order menu (change, cancel). It keeps what the
// last right click was on, enables each item as its command has a window to
// open, ticks the cross-line and trend-line items, sets the items' tooltips
// and hands a chosen item to the chart screen (the container's delegate) or,
// for a settlement, to the settlement family.
//
// An item is a row of its menu's table in ChartContainerMenus.cpp (tag and
// text key) and a case of menuSelectedItem; the tags are the container's
// MenuTag. GUI thread.
#include <QObject>
#include <memory>
#include "chartmodel/calc/ChartCalc.h"

class ChartLoadState;
class ChartViewContainer;
class QAction;
class QMenu;
class QMouseEvent;
struct OrderSearchDtos;
struct PositionSearchDtos;

class ChartContainerMenus : public QObject
{
    Q_OBJECT
public:
    ChartContainerMenus(ChartViewContainer &container, std::shared_ptr<ChartLoadState> load);

    // Builds the four menus; the container does it once, when it is made.
    void initMenuPopup();
    QMenu *menuChart() const { return m_menuChart; }
    QMenu *getMenuChartSettings() const { return m_menuChartSettings; }
    QMenu *menuPosition() const { return m_menuPosition; }
    QMenu *menuOrder() const { return m_menuOrder; }
    // A copy of the settings menu without the design item, for the frame;
    // made on the first call.
    QMenu *getGearMenu();
    // The item of the tag in the menu; null when it has none.
    static QAction *menuItem(QMenu *menu, int tag);

    // ---- Commands ----
    // Carries out the item of the tag (tags 20 to 31 settle the position
    // right-clicked last, 32 and 33 change or cancel the order).
    void menuSelectedItem(int tag);
    // Whether the command of the tag has a window to open (the delegate's
    // answer; without a delegate every command has).
    bool isCommandAvailable(int tag) const;
    // Each item of the menus enabled as its command has a window to open; an
    // alert needs a bar interval, a comment the bar right-clicked too.
    void enableAvailableCommands();
    void showCloseOrderWithType(int closeType, const std::shared_ptr<PositionSearchDtos> &position);

    // ---- Ticks and tooltips ----
    void updateMenuCrossline(bool on);
    void updateMenuWhenTrendlineOpened() { setTrendlineTicked(true); }
    void updateMenuWhenTrendlineClosed() { setTrendlineTicked(false); }
    // The items' tooltips set or cleared as the tooltip setting says.
    void changeToolTip();

    // ---- Right clicks ----
    // Each keeps what was clicked and pops its menu up.
    void chartRightMouseDown(QMouseEvent *event, double value, const ChartSlot &bar);
    void positionShapeRightMouseDown(QMouseEvent *event, const std::shared_ptr<PositionSearchDtos> &position);
    void orderShapeRightMouseDown(QMouseEvent *event, const std::shared_ptr<OrderSearchDtos> &order);
    double valueRightClick() const { return m_valueRightClick; }
    const ChartSlot &dataRightClick() const { return m_dataRightClick; }
    // Pops the menus up (tests keep them closed).
    void setMenusPopUp(bool popUp) { m_menusPopUp = popUp; }

private:
    // Chosen, the item carries out its tag.
    void connectItem(QAction *action, int tag);
    void setTrendlineTicked(bool on);

    ChartViewContainer &m_container;
    std::shared_ptr<ChartLoadState> m_load;
    QMenu *m_menuChart = nullptr;
    QMenu *m_menuPosition = nullptr;
    QMenu *m_menuOrder = nullptr;
    QMenu *m_menuChartSettings = nullptr;
    QMenu *m_gearMenu = nullptr;
    bool m_menusPopUp = true;
    double m_valueRightClick = 0;
    ChartSlot m_dataRightClick;
    std::shared_ptr<PositionSearchDtos> m_positionRightClicked;
    std::shared_ptr<OrderSearchDtos> m_orderRightClicked;
};
