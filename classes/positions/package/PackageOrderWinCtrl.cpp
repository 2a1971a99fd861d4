/*
 * Keeps at most one package order window, found again through a function-local QPointer, and moves
 * it from construction through registration and showing to a single close routine. Opening from
 * the menu takes the record of the last closed window, restoring takes a saved one, and both
 * refuse while a window is held. The constructor builds the title strip, the table and the
 * observers, and showWindow then decides on the placement from the record. Closing may come from
 * the table, a package run, the user or the destructor. These paths meet in windowWillClose, which
 * runs its body once and files the table's rows for the next opening.
 */
#include "positions/package/PackageOrderWinCtrl.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include "core/LocalizedText.h"
#include "core/settings/ForegroundSetting.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/PackageOrderSetting.h"
#include "mainwindow/api/SettingsRequests.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/LeftMouseContextMenuButton.h"

namespace {

constexpr int kTabarHeight = 24;
constexpr QSize kTitleButton(24, 20);
constexpr QSize kWindowSize(800, 500);

QPointer<PackageOrderWinCtrl> &staticWindow()
{
    // A QPointer, so it turns null by itself when the window is deleted; a plain pointer would
    // dangle after the delete that follows a close.
    static QPointer<PackageOrderWinCtrl> window;
    return window;
}

QString text(const char *key)
{
    return localizedString(QString::fromLatin1(key));
}

bool keepOrderWindowsInFront()
{
    // With no foreground setting loaded the answer is false, so the window starts without being
    // kept in front.
    const auto foreground = OrderSettings::getOrderSettings()->foregroundSetting();
    return foreground && foreground->orderScreen;
}

} // namespace

// ---------------------------------------------------------------- the class's window

PackageOrderWinCtrl *PackageOrderWinCtrl::getStaticPackageOrderWinCtrl()
{
    return staticWindow().data();
}

void PackageOrderWinCtrl::setStatisPackageOrderWinCtrl(PackageOrderWinCtrl *window)
{
    if (!window) {
        // The adapter must be taken from the held window before the pointer is overwritten below,
        // since afterwards nothing here leads to it.
        if (PackageOrderWinCtrl *held = staticWindow().data())
            OrderDialogsSetting::removeOrderDialog(held->pushAdapter().get());
    }
    staticWindow() = window;
}

bool PackageOrderWinCtrl::getIsShowingPackageOrderWinCtrl()
{
    // Asks the list of open order windows, not the static pointer: a window withdrawn from that
    // list counts as not showing even while its object still exists.
    for (const OrderWindowPtr &w : OrderDialogsSetting::getListOfOrderDialog())
        if (w && w->dialogType() == OrderDialogKind::PackageOrder)
            return true;
    return false;
}

PackageOrderWinCtrl *PackageOrderWinCtrl::openPackageOrderScreen()
{
    CVN_ASSERT(platform::isMainThread(), return nullptr);
    if (getStaticPackageOrderWinCtrl())
        return nullptr;
    // The cast gives null when there is no closed record or it is of another type. The window is
    // then built without a setting, and showWindow takes its first branch.
    auto setting = std::dynamic_pointer_cast<PackageOrderLocalSetting>(
        OrderDialogsSetting::getTempOrderDialog(OrderDialogKind::PackageOrder));
    // A window opened again takes its first place, not the saved one.
    if (setting)
        setting->framePackageWin = QRectF();
    auto *w = new PackageOrderWinCtrl(setting);
    // Registration comes before showing, so a refused window never appears. Deleting it still runs
    // windowWillClose from the destructor, which files its rows with the closed windows.
    if (!w->registerPackageWindow()) {
        delete w;
        return nullptr;
    }
    w->showWindow(nullptr);
    w->raise();
    w->activateWindow();
    return w;
}

PackageOrderWinCtrl *PackageOrderWinCtrl::restoreWithSetting(const std::shared_ptr<PackageOrderLocalSetting> &setting)
{
    CVN_ASSERT(platform::isMainThread(), return nullptr);
    if (getStaticPackageOrderWinCtrl())
        return nullptr;
    // A missing record is replaced by the default one, so a restored window has a setting and
    // showWindow goes through the saved-placement branch.
    auto *w = new PackageOrderWinCtrl(setting ? setting : PackageOrderLocalSetting::initDefault());
    if (!w->registerPackageWindow()) {
        delete w;
        return nullptr;
    }
    return w;
}

void PackageOrderWinCtrl::registerOrderDialogFactory()
{
    // A refused restore, for example because a window is already open, hands back an empty
    // pointer.
    OrderDialogsSetting::registerFactory(OrderDialogKind::PackageOrder, [](const platform::ObjectPtr &record) {
        PackageOrderWinCtrl *w = restoreWithSetting(std::dynamic_pointer_cast<PackageOrderLocalSetting>(record));
        return w ? OrderWindowPtr(w->pushAdapter()) : OrderWindowPtr();
    });
}

// ---------------------------------------------------------------- the window

PackageOrderWinCtrl::PackageOrderWinCtrl(const std::shared_ptr<PackageOrderLocalSetting> &setting)
    : AttachableWindow(QStringLiteral("PackageOrderWinCtrl")),
      m_orderParameSetting(setting)
{
    // close() therefore also deletes the object, so callers must not touch the window once control
    // is back in the event loop.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle(text("POCWC_Window_Title"));
    setBackgroundColour(this, ColorDataBases::colorTheme());

    m_tabar = new QWidget(this);
    m_tabar->setObjectName(QStringLiteral("tabar"));
    m_viewRightClick = new ViewHandlerRightClick(m_tabar);
    m_viewRightClick->setDelegate(this);
    m_tabarBackGroundImgView = new QLabel(m_viewRightClick);
    m_tabarBackGroundImgView->setScaledContents(true);
    buildTitleBarButtons(m_tabar, kTitleButton);
    m_gearMenu = new QMenu(this);
    m_gearMenuItem1 = m_gearMenu->addAction(QString());
    ApplicationFont::setTitleWithAppFont(m_gearMenuItem1, text("MenuOrderSetting"));
    connect(m_gearMenuItem1, &QAction::triggered, this, &PackageOrderWinCtrl::clickGearMenuItem1);
    setButtonImage(gearButton(), QStringLiteral("gear"), QStringLiteral("gear_click"));
    gearButton()->setMenu(m_gearMenu);

    m_packageOrderViewCtrl = new PackageOrderViewCtrl(m_orderParameSetting, this);
    m_packageOrderViewCtrl->setDelegateClose(this);

    auto &center = platform::NotificationCenter::defaultCenter();
    QPointer<PackageOrderWinCtrl> self(this);
    // Notifications may arrive on another thread. On the main thread the work runs at once;
    // otherwise it is posted, and the QPointer is tested again when it runs, because the window
    // may be gone by then.
    const auto onMain = [self](std::function<void(PackageOrderWinCtrl &)> f) {
        if (platform::isMainThread()) {
            if (self)
                f(*self);
            return;
        }
        platform::runOnMain(self.data(), [self, f] {
            if (self)
                f(*self);
        });
    };
    center.addObserver(this, TooltipSetting::kChangeTooltipNotification, [onMain](const platform::Notification &) {
        onMain([](PackageOrderWinCtrl &w) { w.changeToolTip(); });
    });
    center.addObserver(this, NOTIFICAION_CHANGE_FOREGROUND_ORDER_SETTING, [onMain](const platform::Notification &n) {
        // The value is read before the hop, since the notification is only a reference that need
        // not outlive this call.
        const bool keep = n.object.toBool();
        onMain([keep](PackageOrderWinCtrl &w) { w.updateForegroundOrderSetting(keep); });
    });

    resize(kWindowSize);
    setMinimumSize(560, 360);
    initTitleBar(keepOrderWindowsInFront());
    layOut();
    changeToolTip();
}

PackageOrderWinCtrl::~PackageOrderWinCtrl()
{
    // Covers a window deleted without a close event. The table is a child widget and is still
    // alive here, because Qt deletes children only in the base destructor.
    windowWillClose();
}

bool PackageOrderWinCtrl::registerPackageWindow()
{
    // No entry in the window-management menu.
    static QStringList noTags;
    if (!registerWindow(WindowClass::PackageOrder, noTags, QString()))
        return false;
    // Published only after registration succeeded, so a refused window never blocks a later
    // opening.
    setStatisPackageOrderWinCtrl(this);
    return true;
}

qint32 PackageOrderWinCtrl::dialogType() const
{
    return OrderDialogKind::PackageOrder;
}

platform::ObjectPtr PackageOrderWinCtrl::orderParamSettingForSave()
{
    return m_packageOrderViewCtrl->getLocalSetting()->copyValues();
}

void PackageOrderWinCtrl::showWindow(QObject *sender)
{
    // Without a sender the main window serves as the opener.
    QObject *opener = sender ? sender : shellRequests().window();
    if (!m_orderParameSetting) {
        if (auto *parent = qobject_cast<QWidget *>(opener))
            move(centredWindowOrigin(frameGeometry().size(), parent->window()->frameGeometry(),
                                     screenForParent(parent)->availableGeometry()));
        showOverOpener(opener, std::nullopt);
    } else {
        const PackageOrderLocalSetting &s = *m_orderParameSetting;
        // An empty frame, as openPackageOrderScreen leaves it, means that no place is saved, so
        // the window is centred on the opener first.
        if (s.framePackageWin.isEmpty())
            if (auto *parent = qobject_cast<QWidget *>(opener))
                move(centredWindowOrigin(frameGeometry().size(), parent->window()->frameGeometry(),
                                         screenForParent(parent)->availableGeometry()));
        // Attached, the saved level is not used: a detach starts from the
        // foreground setting's.
        SavedPlacement placement{s.framePackageWin, s.isSDI ? s.windowLevel : windowLevel(), s.isSDI};
        showOverOpener(opener, placement);
    }
    // Read after the window is shown, so that the alert about restored rows has a visible window
    // to stand over.
    const auto notes = m_packageOrderViewCtrl->restoreNotes();
    if (!notes.isEmpty()) {
        auto *box = new AlertDlgCtrl(text("POVC_Alert_Title"),
                                     text("POVC_Alert_Message_RestoredRowsChecked") + u'\n' + notes.join(u'\n'));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->showLessModelAlertWindow(this);
    }
}

void PackageOrderWinCtrl::onRateUpdated(const push::RateRow &rate)
{
    CVN_ASSERT(platform::isMainThread(), return );
    m_packageOrderViewCtrl->onRateUpdated(rate);
}

void PackageOrderWinCtrl::didClosePackageOrderViewCtrl()
{
    close();
}

void PackageOrderWinCtrl::closeForPackageRun()
{
    // Out of the open windows first: the run that follows may not find it.
    setStatisPackageOrderWinCtrl(nullptr);
    // The static pointer is already null, so windowWillClose skips its own removal and the list is
    // changed once.
    close();
}

QRectF PackageOrderWinCtrl::getPackageOrderWinCtrlFrame() const
{
    return QRectF(frameGeometry());
}

void PackageOrderWinCtrl::updateForegroundOrderSetting(bool keepInFront)
{
    // Only remembered: the window's level and image follow at the next
    // detach or floating click.
    setWindowLevel(keepInFront ? kLevelTop : kLevelNormal);
}

// ---------------------------------------------------------------- the title strip

void PackageOrderWinCtrl::clickGearMenuItem1()
{
    settingsRequests().openOrderSettingScreenWithInitialViewCtrlIdx(0);
}

void PackageOrderWinCtrl::rightClickOnView(ViewHandlerRightClick *view, QMouseEvent *event)
{
    if (view == m_viewRightClick && event)
        m_gearMenu->popup(event->globalPosition().toPoint());
}

void PackageOrderWinCtrl::refreshTitleBar()
{
    // Does nothing until the background label exists.
    if (!m_tabarBackGroundImgView)
        return;
    m_tabarBackGroundImgView->setPixmap(titleBarBackground());
    setBackgroundColour(m_tabar, isBecomeKey() ? ColorDataBases::darkColorTheme() : ColorDataBases::colorTheme());
    refreshTitleBarButtonImages();
}

void PackageOrderWinCtrl::titleBarButtonsMoved()
{
    updateGearButtonFrame();
}

void PackageOrderWinCtrl::changeToolTip()
{
    AttachableWindow::changeToolTip();
    gearButton()->setToolTip(TooltipSetting::isShowTooltip() ? text("Gear_Tooltip") : QString());
}

void PackageOrderWinCtrl::layOut()
{
    const int w = width();
    m_tabar->setGeometry(0, 0, w, kTabarHeight);
    m_viewRightClick->setGeometry(0, 0, w, kTabarHeight);
    m_tabarBackGroundImgView->setGeometry(0, 0, w, kTabarHeight);
    layOutTitleBarButtons(w, 2);
    // The table takes what the strip leaves: at 500 high it starts at 24 and is 476 high.
    m_packageOrderViewCtrl->setGeometry(0, kTabarHeight, w, height() - kTabarHeight);
}

void PackageOrderWinCtrl::resizeEvent(QResizeEvent *event)
{
    AttachableWindow::resizeEvent(event);
    layOut();
    m_packageOrderViewCtrl->viewResize();
}

// ---------------------------------------------------------------- closing

void PackageOrderWinCtrl::closeEvent(QCloseEvent *event)
{
    windowWillClose();
    AttachableWindow::closeEvent(event);
}

void PackageOrderWinCtrl::windowWillClose()
{
    // The close event and the later destructor both come here; the flag keeps the second from
    // filing the record again.
    if (m_closed)
        return;
    m_closed = true;
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    if (staticWindow() == this)
        setStatisPackageOrderWinCtrl(nullptr);
    // Its rows wait in the list of closed windows for the next opening.
    OrderDialogsSetting::addTempOrderDialog(m_packageOrderViewCtrl->getLocalSetting()->copyValues());
    // Last, after the rows have been copied from the table and the window has left the list.
    closeAttachable();
}
