/*
 * Gives a screen its life cycle in its frame: construction fixes the type and menus,
 * setMdiDelegate passes the chrome to the host, and the first show runs the set-up. openFanOut
 * then puts an adapter between the screen and the pushed data, whose calls come back through the
 * small forwarding methods at the end. The saved setting is copied on its way in and out, so the
 * stored record is shared with no caller. Closing tells the screen first and cuts its observers
 * and adapter afterwards; the destructor repeats the cutting for a screen that was never closed.
 */
#include "mainwindow/api/NSBaseViewController.h"

#include <QMenu>

#include "WebService/dto/AccountMarginInfoDto.h"
#include "WebService/dto/OtcPositionSummaryDtos.h"
#include "core/LocalizedText.h"
#include "mainwindow/api/MDIDelegate.h"
#include "mainwindow/api/ScreenTypes.h"
#include "mainwindow/api/SettingsRequests.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "ui/kit/PushReceiverAdapter.h"
#include "ui/theme/ApplicationFont.h"

// The type stays -1 and both menus stay null, so installChrome returns early and the frame gets no
// chrome from here.
NSBaseViewController::NSBaseViewController(const QString &nibName, QWidget *parent)
    : QWidget(parent), m_nibName(nibName)
{
}

NSBaseViewController::NSBaseViewController(int screenType, QWidget *parent)
    : QWidget(parent),
      m_screenType(screenType)
{
    // A number without a table row leaves the screen as if made by name alone, with an empty name:
    // type -1, no menus.
    const ScreenType *type = ScreenTypes::find(screenType);
    if (!type) {
        m_screenType = -1;
        return;
    }
    m_nibName = type->className;
    // Made here, before the derived constructor's body runs, so that the screen can add its own
    // items there. The screen is the parent and deletes the menu.
    if (type->chrome.gear)
        m_gearMenu = new QMenu(this);
    if (type->chrome.paint)
        m_paintMenu = new QMenu(this);
}

NSBaseViewController::~NSBaseViewController()
{
    // Out of the fan-out before anything of the screen goes.
    closeFanOut();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// ---- The kit ----

void NSBaseViewController::ensureLoaded()
{
    if (m_isLoaded)
        return;
    // Set before the call: if the set-up itself leads back to ensureLoaded, it does not run twice.
    // isLoaded is therefore already true inside awakeFromNib.
    m_isLoaded = true;
    awakeFromNib();
}

void NSBaseViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ensureLoaded();
}

void NSBaseViewController::closeScreen()
{
    // Both hooks run while the adapter is still open, so they can still use it.
    viewWillDisappear();
    viewWillClose();
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    closeFanOut();
}

void NSBaseViewController::saveLocalSetting()
{
    if (!m_isLoaded || !m_record)
        return; // never set up: the stored setting stays as it came
    // Fills m_record in place; the next call stores a copy, so later edits of the working record
    // do not reach the stored setting until the next save.
    writeSetting();
    setLocalSetting(m_record);
}

void NSBaseViewController::observe(const QString &name, std::function<void()> handler)
{
    // Delivered on the posting thread: a post of another thread reaches the
    // screen on the GUI thread, and not once the screen has gone.
    auto shared = std::make_shared<std::function<void()>>(std::move(handler));
    // The queued call holds its own share of the handler, which thus outlives the removal of the
    // observer.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, name, [this, shared](const platform::Notification &) {
            if (platform::isMainThread())
                (*shared)();
            else
                platform::runOnMain(this, [shared] { (*shared)(); });
        });
}

void NSBaseViewController::setMdiDelegate(MDIDelegate *delegate)
{
    m_mdiDelegate = delegate;
    if (delegate)
        installChrome();
}

void NSBaseViewController::installChrome()
{
    const ScreenType *type = m_screenType >= 0 ? ScreenTypes::find(m_screenType) : nullptr;
    if (!type)
        return;
    const ScreenType::Chrome &chrome = type->chrome;
    // Runs once per screen, because a later frame gets the same menus and would otherwise show the
    // standard items twice. The calls to the delegate further down are repeated for each frame.
    if (!m_chromeItemsAdded) {
        // The standard items, after the screen's own, in the application font.
        m_chromeItemsAdded = true;
        const QFont font = ApplicationFont::shared().appFontWithSize(12);
        if (m_gearMenu && chrome.orderSettingsPage >= 0) {
            // With two items of the screen's own the menu becomes those two, a separator and the
            // order settings; an empty menu gets no leading separator.
            if (!m_gearMenu->isEmpty())
                m_gearMenu->addSeparator();
            QAction *item = m_gearMenu->addAction(localizedString(QStringLiteral("MenuOrderSetting")));
            item->setFont(font);
            const int page = chrome.orderSettingsPage;
            connect(item, &QAction::triggered, this,
                    [page] { settingsRequests().openOrderSettingScreenWithInitialViewCtrlIdx(page); });
        }
        if (m_paintMenu && chrome.designSettingsPage >= 0) {
            QAction *item = m_paintMenu->addAction(localizedString(QStringLiteral("MenuDesignSetting")));
            item->setFont(font);
            const int page = chrome.designSettingsPage;
            connect(item, &QAction::triggered, this,
                    [page] { settingsRequests().openDesignSettingScreenWithInitialViewCtrlIdx(page); });
        }
    }
    m_mdiDelegate->setScreenType(m_screenType);
    m_mdiDelegate->showGearButton(chrome.gear);
    if (m_gearMenu)
        m_mdiDelegate->setGearContext(m_gearMenu);
    m_mdiDelegate->setSetOtherGearTooltip(chrome.ownGearTooltip);
    m_mdiDelegate->showPaintButton(chrome.paint);
    if (m_paintMenu)
        m_mdiDelegate->setPaintContext(m_paintMenu);
    m_mdiDelegate->showMenuButton(chrome.menu);
    m_mdiDelegate->showDisplayButton(chrome.display);
}

bool NSBaseViewController::checkScreenIsMatchCurrency(const QString &symbolCode) const
{
    Q_UNUSED(symbolCode);
    return false;
}

platform::ObjectPtr NSBaseViewController::localSetting() const
{
    return m_localSetting ? m_localSetting->copy() : nullptr;
}

void NSBaseViewController::setLocalSetting(const platform::ObjectPtr &setting)
{
    m_localSetting = setting ? setting->copy() : nullptr;
}

bool NSBaseViewController::tableView(QAbstractItemView *table, int column, int row) const
{
    Q_UNUSED(table);
    Q_UNUSED(column);
    Q_UNUSED(row);
    return false;
}

QRectF NSBaseViewController::editRectBeforeChange(const QRectF &rect, bool needChangeY) const
{
    Q_UNUSED(needChangeY);
    return rect;
}

void NSBaseViewController::openFanOut(int screenType, int tab)
{
    // Leaving first means a move from tab 0 to tab 1 never has two adapters open for the screen.
    closeFanOut();
    m_adapter = PushReceiverAdapter::openScreen(this, this, ScreenKind(screenType), tab);
    // A pair set before the screen joined was only kept in the members, so the new adapter is told
    // of it here.
    if (m_adapter && !m_symbolCode.isEmpty())
        m_adapter->setCurrencyPair(m_symbolCode, m_symbolText);
}

void NSBaseViewController::closeFanOut()
{
    // The member is null before close runs, so a nested or second call finds nothing to do, while
    // the local pointer keeps the adapter alive until close returns.
    if (const std::shared_ptr<PushReceiverAdapter> adapter = std::exchange(m_adapter, nullptr))
        adapter->close();
}

bool NSBaseViewController::isInFanOut() const
{
    return m_adapter && !m_adapter->isClosed();
}

void NSBaseViewController::setScreenCurrencyPair(const QString &symbolCode, const QString &symbolText)
{
    // Kept even without an adapter, for the next openFanOut.
    m_symbolCode = symbolCode;
    m_symbolText = symbolText;
    if (m_adapter)
        m_adapter->setCurrencyPair(symbolCode, symbolText);
}

void NSBaseViewController::updateOrderList(const push::OrderList &changed)
{
    updateListInScreen(changed);
}

// Takes the same record type as updateOrderList but goes to the other hook, so a screen can tell a
// refresh from a list update.
void NSBaseViewController::refreshOrderList(const push::OrderList &orders)
{
    refreshUIWithData(orders);
}

void NSBaseViewController::updatePositionList(const push::PositionList &changed)
{
    updateListInScreen(changed);
}

void NSBaseViewController::updateSummaryList(const push::SummaryRowList &summary)
{
    updateListInScreen(summary);
}

void NSBaseViewController::refreshChartData(const std::optional<push::ChartRefreshData> &chartData)
{
    refreshUIWithData(chartData);
}

void NSBaseViewController::refreshAccount(const push::AccountFigures &account)
{
    refreshUIWithData(account);
}
