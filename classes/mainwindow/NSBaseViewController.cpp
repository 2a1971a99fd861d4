/*
 * Joins a screen to the fan-out of pushed data and routes what arrives to the screen's overridable
 * hooks. The adapter made by openFanOut calls the private hooks at the end, each of which picks an
 * overload by record type. The currency pair is stored here as well as in the adapter, so it may
 * be set before or after opening and survives a reopening.
 */
#include "mainwindow/NSBaseViewController.h"

#include "WebService/dto/AccountMarginInfoDto.h"
#include "WebService/dto/OtcPositionSummaryDtos.h"
#include "ui/kit/PushReceiverAdapter.h"

NSBaseViewController::NSBaseViewController(const QString &nibName, QWidget *parent)
    : QWidget(parent), m_nibName(nibName)
{
}

NSBaseViewController::~NSBaseViewController()
{
    // Out of the fan-out before anything of the screen goes.
    closeFanOut();
}

bool NSBaseViewController::checkScreenIsMatchCurrency(const QString &symbolCode) const
{
    Q_UNUSED(symbolCode);
    return false;
}

platform::ObjectPtr NSBaseViewController::localSetting() const
{
    // Copied on the way out as on the way in, so callers do not hold the stored object itself.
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
    // Leaving first keeps a screen from holding two registrations when it moves to another tab.
    closeFanOut();
    m_adapter = PushReceiverAdapter::openScreen(this, this, ScreenKind(screenType), tab);
    // Hands over a pair that was set while no adapter existed; an empty code is not passed on.
    if (m_adapter && !m_symbolCode.isEmpty())
        m_adapter->setCurrencyPair(m_symbolCode, m_symbolText);
}

void NSBaseViewController::closeFanOut()
{
    // The member is emptied before close runs, so a nested or repeated call finds nothing to do,
    // while the local pointer keeps the adapter alive until close returns.
    if (const std::shared_ptr<PushReceiverAdapter> adapter = std::exchange(m_adapter, nullptr))
        adapter->close();
}

bool NSBaseViewController::isInFanOut() const
{
    // An adapter that is still held may already be closed, so the pointer alone is not enough.
    return m_adapter && !m_adapter->isClosed();
}

void NSBaseViewController::setScreenCurrencyPair(const QString &symbolCode, const QString &symbolText)
{
    m_symbolCode = symbolCode;
    m_symbolText = symbolText;
    if (m_adapter)
        m_adapter->setCurrencyPair(symbolCode, symbolText);
}

void NSBaseViewController::updateOrderList(const push::OrderList &changed)
{
    updateListInScreen(changed);
}

// Takes the same record type as updateOrderList but goes to refreshUIWithData; swapping the two
// would still compile.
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
