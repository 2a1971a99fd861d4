#pragma once
// The main window's tab strip: eight fixed tabs (CustomTab), one per slot of
// the main window's tab view, of which those in use are shown (1 to 8). The
// strip selects tabs, adds, renames and deletes them, moves and copies them
// (through the name and move/copy dialogs), lets the user drag a tab to
// another place, offers these commands in a context menu, and tells its
// delegate (the main window) what happened. The order of the tabs in use is
// the strip's own list (getCurrentArrayTab), which the layout save reads.
//
// A tab is named by its slot (tabIndex, 0 to 7, fixed) or, in copies, by
// its position among the tabs in use from the left. Tabs lie at y = 2,
// 34 high, position i at x = 5 + 121 i (120 wide).
//
// GUI thread only. The dialogs are modal: the strip's code goes on when
// they have closed.
#include <QList>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>
#include "mainwindow/CustomTab.h"
#include "mainwindow/EditNameTabDlgCtr.h"
#include "mainwindow/MovementAndCopyTabDlgCtr.h"
#include "platform/Types.h"
#include "ui/dialogs/DialogDelegates.h"

class QAction;
class QMenu;
class QWidget;
class MainWinSetting;

// What the strip tells the main window. Every operation is optional: the
// defaults do nothing. (The protocol is named CustomSegmentedCtr in the
// design; C++ needs a name apart from the class.)
class CustomSegmentedCtrDelegate
{
public:
    virtual ~CustomSegmentedCtrDelegate() = default;
    // A tab was selected by the user or by an add, delete or copy.
    virtual void selectedSegment(quint64 tabIndex) { Q_UNUSED(tabIndex); }
    // A tab was selected by selectedTabAtIndexOnLoad.
    virtual void selectedSegmentOnLoad(quint64 tabIndex) { Q_UNUSED(tabIndex); }
    // A tab came into use (restore, add, copy).
    virtual void addTab(quint64 tabIndex) { Q_UNUSED(tabIndex); }
    // A tab went out of use (delete).
    virtual void removeTabAtIndex(quint64 tabIndex) { Q_UNUSED(tabIndex); }
    // After a copy: the screens of the tab at position fromIndex go into the
    // new tab at position toIndex.
    virtual void copyTabFromIndex(qint64 fromIndex, qint64 toIndex) { Q_UNUSED(fromIndex); Q_UNUSED(toIndex); }
    // Declared for completeness; the strip sends neither (moving and
    // dragging change only the strip's order).
    virtual void replaceTabFromIndex(quint64 fromIndex, quint64 toIndex) { Q_UNUSED(fromIndex); Q_UNUSED(toIndex); }
    virtual void movementTabFromIndex(qint64 fromIndex, qint64 toIndex) { Q_UNUSED(fromIndex); Q_UNUSED(toIndex); }

    // What the move/copy dialog asks before it allows a copy: the charts of
    // every tab, of the tab at a position, and the 64-chart alert for copies.
    virtual int getNumberOfChartAllTabs() const { return 0; }
    virtual int getNumberOfChartAtTabIndex(qint64 position) const { Q_UNUSED(position); return 0; }
    virtual void alertOver64ChartWhenCopyTab() {}
};

// The strip's background: clicks on its empty part.
class CustomImageViewHandleCtrlLeftClickDelegate
{
public:
    virtual ~CustomImageViewHandleCtrlLeftClickDelegate() = default;
    // The empty-strip menu (Control-click on the background).
    virtual QMenu *getMenuFromCustomImageViewHandleCtrlLeftClickDelegate() = 0;
    // The menu for a right-button release: that of the tab in use under the
    // pointer, else the empty-strip menu. The point is in the strip's view.
    virtual QMenu *getMenuFromCustomImageHandleCtrlLeftClick(const QPoint &point) = 0;
};

class CustomImageViewHandleCtrlLeftClick : public QLabel
{
    Q_OBJECT
public:
    explicit CustomImageViewHandleCtrlLeftClick(QWidget *parent = nullptr);
    CustomImageViewHandleCtrlLeftClickDelegate *delegate = nullptr;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

class CustomSegmentedCtr : public QObject,
                           public CustomTabDelegate,
                           public CustomTabMovementDelegate,
                           public ConfirmDelegate,
                           public CustomImageViewHandleCtrlLeftClickDelegate,
                           public EditNameTabDlgCtrDelegate,
                           public MovementAndCopyTabDlgCtrDelegate
{
    Q_OBJECT
public:
    static constexpr int kNumberOfTabs = 8;
    static constexpr int kTabY = 2;
    static constexpr int kFirstTabX = 5;
    static constexpr int kTabStep = 121;
    // Items of the context menu.
    enum MenuItem { MenuAdd = 0, MenuRename = 1, MenuDelete = 2, MenuMoveCopy = 3 };

    explicit CustomSegmentedCtr(QObject *parent = nullptr);
    ~CustomSegmentedCtr() override;

    // The strip's view (owned by the strip until it is put into a parent).
    QWidget *view() const { return m_view; }
    CustomSegmentedCtrDelegate *delegate() const { return m_delegate; }
    void setDelegate(CustomSegmentedCtrDelegate *delegate) { m_delegate = delegate; }

    // ---- Called by the main window ----
    // Brings the record's tabs into use with their names, in order (the
    // delegate gets addTab for each); selects none.
    void initWithSetting(const std::shared_ptr<MainWinSetting> &setting);
    // Gives the tabs in use their looks for the saved selected slot and tells
    // the delegate selectedSegmentOnLoad.
    void selectedTabAtIndexOnLoad(quint64 tabIndex);
    // The tabs in use in position order.
    QList<CustomTab *> getCurrentArrayTab() const { return m_arrayTabEnable; }
    // The menu's tooltips from the tooltip setting.
    void changeTooltip();

    // Selects the tab in use with that slot (nothing when it is selected).
    void selectedTabAtIndex(quint64 tabIndex);

    // ---- Fields ----
    const QList<CustomTab *> &arrayTab() const { return m_arrayTab; }
    const QList<CustomTab *> &arrayTabEnable() const { return m_arrayTabEnable; }
    QMenu *tabMenu() const { return m_tabMenu; }
    CustomImageViewHandleCtrlLeftClick *backImg() const { return m_backImg; }
    QLabel *bottomToolbar() const { return m_bottomToolbar; }
    QWidget *bottomHorizonLine() const { return m_bottomHorizonLine; }
    bool addNew() const { return m_addNew; }
    CustomTab *renameTab() const { return m_renameTab; }
    quint64 removeIndex() const { return m_removeIndex; }
    const OptionalText &newName() const { return m_newName; }
    std::shared_ptr<MainWinSetting> mainWinSetting() const { return m_mainWinSetting; }

    // ---- CustomTabDelegate ----
    void mouseDown(QMouseEvent *event, quint64 tabIndex) override;
    // Asks to confirm, then deletes the tab.
    void removeTabAtIndex(quint64 tabIndex) override;
    // The name dialog with the tab's name; renames the tab on OK.
    void renameTabAtIndex(quint64 tabIndex) override;
    // The name dialog, empty; adds a tab on OK. Nothing with 8 tabs in use.
    void addTab() override;
    // The move/copy dialog for the selected tab.
    void movementCopyTab() override;
    int getNumberOfTab() override { return int(m_arrayTabEnable.size()); }
    QMenu *menuForTab(CustomTab *tab) override;

    // ---- CustomTabMovementDelegate ----
    void movementInTab(CustomTab *tab, const QPoint &startPoint, const QPoint &currentPoint) override;
    void endMovementInTab(CustomTab *tab, const QPoint &startPoint, const QPoint &currentPoint) override;

    // ---- ConfirmDelegate (the delete confirmation) ----
    using ConfirmDelegate::actOkClickedOnConfirmDlgCtrl;
    void actOkClickedOnConfirmDlgCtrl() override;

    // ---- CustomImageViewHandleCtrlLeftClickDelegate ----
    QMenu *getMenuFromCustomImageViewHandleCtrlLeftClickDelegate() override;
    QMenu *getMenuFromCustomImageHandleCtrlLeftClick(const QPoint &point) override;

    // ---- The dialogs' answers ----
    // The name dialog's OK.
    void yesButtonClickAtView(EditNameTabDlgCtr *dialog, const QString &name) override;
    void cancelButtonClick() override {}
    // The move/copy dialog's OK (positions; toIndex equal to the number of
    // tabs in use is the end of the row).
    void movementTabFromIndex(qint64 fromIndex, qint64 toIndex) override;
    void copyTabFromIndex(qint64 fromIndex, qint64 toIndex) override;

    // ---- The steps ----
    void doAddTabWithIndex(quint64 tabIndex, const QString &tabName);
    void doAddTab(const QString &tabName);
    void doRenameTab(const QString &tabName);
    void doRemoveTab(quint64 tabIndex);
    // The tab at position k is put at position k + 1 as well (making room
    // for a copy).
    void moveTabToNextLocationAtIndex(qint64 index);
    // The empty-strip menu: only "add", while fewer than 8 tabs are in use.
    QMenu *setUpMenuForStrip();

    // The dialogs' parent: the main window.
    QWidget *mainWindow() const;

private:
    CustomTab *tabInUseWithSlot(quint64 tabIndex) const;
    CustomTab *firstFreeTab() const;
    // x of the place right of the last tab in use.
    int nextTabX() const;
    void placeAtPosition(CustomTab *tab, qint64 position);
    void placeAllAtPositions();
    // The selected look of the tab, the normal look of the others in use,
    // the line between them.
    void applySelectionLooks(CustomTab *selected);
    void setUpMenu(CustomTab *target, bool add, bool rename, bool remove, bool moveCopy);
    void runMenuItem(MenuItem item);
    // One drag step of the tab with its left edge at x.
    void dragStep(CustomTab *tab, int x);
    qint64 positionOf(const CustomTab *tab) const { return m_arrayTabEnable.indexOf(const_cast<CustomTab *>(tab)); }
    // Runs the name dialog; its answer arrives in yesButtonClickAtView.
    void runNameDialog(bool edit, const QString &name, bool keepForCopy);

    QPointer<QWidget> m_view;
    CustomSegmentedCtrDelegate *m_delegate = nullptr;
    QList<CustomTab *> m_arrayTab;
    QList<CustomTab *> m_arrayTabEnable;
    CustomImageViewHandleCtrlLeftClick *m_backImg = nullptr;
    QLabel *m_bottomToolbar = nullptr;
    QWidget *m_bottomHorizonLine = nullptr;
    QMenu *m_tabMenu = nullptr;
    std::array<QAction *, 4> m_menuItems{};
    // Who the menu's items act on: a tab, or the strip itself (null).
    QPointer<CustomTab> m_menuTarget;
    bool m_addNew = false;
    CustomTab *m_renameTab = nullptr;
    quint64 m_removeIndex = 0;
    EditNameTabDlgCtr *m_editNameNewTabClgCtr = nullptr;
    OptionalText m_newName;
    std::shared_ptr<MainWinSetting> m_mainWinSetting;
};
