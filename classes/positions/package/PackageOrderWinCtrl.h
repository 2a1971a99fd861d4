#pragma once
// The package order window: the one window that hosts the package order
// table (PackageOrderViewCtrl). At most one exists at a time; the class
// keeps it, so that the menu opens no second one. Attached to the main window
// or detached (kept in front or not), as every attachable window. The window
// sends nothing: the table checks and hands the rows to the package runner.
//
// Its state and the table's (rows, columns, boxes, ticks) is saved as a
// PackageOrderLocalSetting: with the open order windows when the program
// quits while it is open, and in the order-dialog memory's list of closed
// windows when it closes (also when a package run closes it), so that it
// reopens from the menu with the same rows, at the place the window first
// takes, attached or detached as it was. At the next start a window saved
// open is re-created from its record and shown after the login.
//
// GUI thread.
#include <QPointer>
#include <memory>
#include "mainwindow/api/AttachableWindow.h"
#include "positions/package/PackageOrderViewCtrl.h"
#include "ui/widgets/ViewHandlerRightClick.h"

class PackageOrderLocalSetting;
class QAction;
class QLabel;
class QMenu;

class PackageOrderWinCtrl : public AttachableWindow,
                            public PackageOrderViewCtrlDelegate,
                            public ViewHandlerRightClickDelegate
{
    Q_OBJECT
public:
    // ---- The class's one window ----
    static PackageOrderWinCtrl *getStaticPackageOrderWinCtrl();
    // Given none, the window held leaves the open order windows first.
    static void setStatisPackageOrderWinCtrl(PackageOrderWinCtrl *window);
    // A package window is among the open order windows.
    static bool getIsShowingPackageOrderWinCtrl();
    // The menu's and the toolbar's command: nothing while a window is open;
    // else a new window with the record of the last one closed (at the
    // window's first place), attached over the main window, in front.
    static PackageOrderWinCtrl *openPackageOrderScreen();
    // The window of a saved record, registered and not shown (the
    // order-dialog memory shows it after the login); null when one is open.
    static PackageOrderWinCtrl *restoreWithSetting(const std::shared_ptr<PackageOrderLocalSetting> &setting);
    // The order-dialog memory re-creates saved windows of kind 6 (once).
    static void registerOrderDialogFactory();

    explicit PackageOrderWinCtrl(const std::shared_ptr<PackageOrderLocalSetting> &setting);
    ~PackageOrderWinCtrl() override;

    PackageOrderViewCtrl *packageOrderViewCtrl() const { return m_packageOrderViewCtrl; }
    const std::shared_ptr<PackageOrderLocalSetting> &orderParameSetting() const { return m_orderParameSetting; }

    // ---- OrderWindowRestorable ----
    qint32 dialogType() const override;
    platform::ObjectPtr orderParamSettingForSave() override;
    // Without a setting: attached over the main window, active. With one:
    // its mode, its frame unless that is the zero rectangle, its level when
    // detached; in front without taking the focus.
    void showWindow(QObject *sender) override;

    // ---- Pushed rates (the push adapter's hook, GUI thread) ----
    void onRateUpdated(const push::RateRow &rate) override;

    // ---- PackageOrderViewCtrlDelegate ----
    void didClosePackageOrderViewCtrl() override;
    void closeForPackageRun() override;
    QRectF getPackageOrderWinCtrlFrame() const override;
    bool getIsSDI() const override { return isSDI(); }
    int getWindowLevel() const override { return windowLevel(); }

    // ---- The title strip ----
    void clickGearMenuItem1();
    void rightClickOnView(ViewHandlerRightClick *view, QMouseEvent *event) override;
    // The order settings' foreground choice: the level the next detach or
    // floating click starts from.
    void updateForegroundOrderSetting(bool keepInFront);
    QMenu *gearMenu() const { return m_gearMenu; }
    QWidget *tabar() const { return m_tabar; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void refreshTitleBar() override;
    void titleBarButtonsMoved() override;
    void changeToolTip() override;
    // The package window has no entry in the window-management menu.
    void addWindowMenuEntry(int, const QString &) override {}
    void retitleWindowMenuEntry(int, const QString &) override {}
    void removeWindowMenuEntry(int) override {}

private:
    bool registerPackageWindow();
    void windowWillClose();
    void layOut();

    std::shared_ptr<PackageOrderLocalSetting> m_orderParameSetting;
    PackageOrderViewCtrl *m_packageOrderViewCtrl = nullptr;
    QWidget *m_tabar = nullptr;
    QLabel *m_tabarBackGroundImgView = nullptr;
    ViewHandlerRightClick *m_viewRightClick = nullptr;
    QMenu *m_gearMenu = nullptr;
    QAction *m_gearMenuItem1 = nullptr;
    bool m_closed = false;
};
