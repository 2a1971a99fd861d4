/*
 * Keeps the window's pair list and carries a chosen pair to everything that depends on it. Choices
 * by the user go through actSelectCurrencyPair(), which either applies the pair here or posts it
 * to the link group; the posted news comes back through linkForceChangeCurrencyPair(). Both ways
 * end in selectCurrencyPair(), the one place that changes the pair. Two flags remember that the
 * list still holds a pair that is no longer shown, so that it can be dropped once the window
 * leaves it.
 */
#include "quickorder/QuickOrderPairChooser.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include "core/Notifications.h"
#include "core/Utils.h"
#include "mainwindow/api/ChartRequests.h"
#include "mainwindow/api/ShellRequests.h"
#include "platform/Format.h"
#include "platform/NotificationCenter.h"
#include "quickorder/QuickOrderWindow.h"

QuickOrderPairChooser::QuickOrderPairChooser(QuickOrderWindow &window)
    : m_window(window)
{
}

// ---- The pair list -------------------------------------------------------------

void QuickOrderPairChooser::getCurrencyPairsList()
{
    const QString current = m_window.currencyPair();
    m_currencyPairList.clear();
    bool isContain = false;
    for (const QString &pair : m_window.core().market().shownPairs()) {
        m_currencyPairList.append(pair);
        if (pair == current)
            isContain = true;
    }
    // The window's pair is not among the shown ones. The first time this only sets
    // m_returnFromSetting; once that is set, the list is marked for a rebuild at the next change
    // of pair. An empty pair is not put into the list.
    if (!isContain) {
        if (m_returnFromSetting)
            m_needToCurrencyPairListUpdate = true;
        else
            m_returnFromSetting = true;
        if (!current.isEmpty())
            m_currencyPairList.prepend(current);
    }
    m_window.controls().btnCurrencyPair->setDelegateLoop(&m_window, m_currencyPairList);
}

// Takes the shown pairs as they are, without keeping the window's own pair, so
// selectCurrencyPair() calls it only after the new pair is set.
void QuickOrderPairChooser::updateCurrencyPairList()
{
    m_currencyPairList = m_window.core().market().shownPairs();
    m_window.controls().btnCurrencyPair->setDelegateLoop(&m_window, m_currencyPairList);
}

bool QuickOrderPairChooser::checkCurrencyPairInSetting() const
{
    return m_window.core().market().isShownPair(m_window.currencyPair());
}

void QuickOrderPairChooser::doUpdateCurrencyPairPopup()
{
    // Set beforehand so that getCurrencyPairsList() marks the list for a rebuild at once if the
    // window's pair has just been removed.
    m_returnFromSetting = true;
    getCurrencyPairsList();
}

// ---- Choosing -------------------------------------------------------------------

void QuickOrderPairChooser::closePopover()
{
    // The guarded pointer is null if the pop-over is already gone; clearing it after the close
    // makes a second call do nothing.
    if (m_popoverController) {
        m_popoverController->close();
        m_popoverController = nullptr;
    }
}

// The title, the focus and the information label are refreshed for any pair; the rest is skipped
// when the pair is empty or the one the window has.
void QuickOrderPairChooser::selectCurrencyPair(const QString &pair)
{
    closePopover();
    const QuickOrderWindow::Controls &ui = m_window.controls();
    QuickOrderCore &core = m_window.core();
    ui.btnCurrencyPair->setText(platform::format(QStringLiteral("  %@"), pair));
    if (!pair.isEmpty() && pair != m_window.currencyPair()) {
        // Asks about the pair being left, so it must be worked out before the machine takes the
        // new one.
        const bool leaving = m_needToCurrencyPairListUpdate && !checkCurrencyPairInSetting();
        m_window.updateCurrencyPairMenu(pair);
        core.setCurrencyPair(pair);
        const auto record = core.market().pairOfText(pair);
        // A pair without a record still reaches the adapter, with an empty symbol code.
        if (m_window.pushAdapter())
            m_window.pushAdapter()->setCurrencyPair(record ? textOrEmpty(record->symbolCode) : QString(), pair);
        // The rate the market holds for the new pair fills the machine, panes and summary now, so
        // they do not keep the old pair's figures until the next push.
        const push::RateRow rate = core.market().rateOfText(pair);
        core.setCurrentRate(rate);
        m_window.ratePanes().presentModifiedValues(rate, false, false);
        if (leaving) {
            updateCurrencyPairList();
            m_needToCurrencyPairListUpdate = false;
        } else if (m_returnFromSetting) {
            m_needToCurrencyPairListUpdate = true;
        }
        m_window.positionSummary().setIsFirstChange(true);
        m_window.positionSummary().buildPostionData(std::nullopt, rate);
    }
    ui.btnCurrencyPair->setFocus();
    m_window.updateInfoLabel();
}

void QuickOrderPairChooser::actSelectCurrencyPair(const QString &pair)
{
    const int group = linkGroup();
    if (group != 0) {
        // The whole group moves, this window with it, when the news comes back.
        platform::NotificationCenter::defaultCenter().postNotificationName(
            NOTIFICATION_CHANGE_CURRENCY_PAIR_LINK, QVariant(QStringList{QString::number(group), pair}));
        closePopover();
        return;
    }
    selectCurrencyPair(pair);
    // selectCurrencyPair() leaves the menu alone when the pair is unchanged; this call brings the
    // entry up to date in that case too.
    m_window.updateCurrencyPairMenu(pair);
}

bool QuickOrderPairChooser::dropCurrencyPair(const QString &pair)
{
    if (!m_window.core().market().isShownPair(pair))
        return false;
    // A drop counts as the user's choice, so it moves the link group as well.
    actSelectCurrencyPair(pair);
    return true;
}

void QuickOrderPairChooser::actCurrencyPairClick()
{
    // An open pop-over is closed first, so the window has one at most.
    closePopover();
    auto *grid = new CurrencyPairViewCtrl(m_currencyPairList);
    grid->setSelectedCPair(m_window.currencyPair());
    grid->setDelegate(&m_window);
    m_currencyPairViewCtrl = grid;
    auto *popover = new CurrencyPairPopover(grid, &m_window);
    m_popoverController = popover;
    const QScreen *screen = QGuiApplication::primaryScreen();
    grid->initViewWithScale(m_window.windowScale(), m_window.isBoldTextStyle(),
                            screen ? screen->geometry().height() : 1080);
    popover->showRelativeTo(m_window.controls().btnCurrencyPair, shellRequests().isFullscreenMode());
    grid->setFirstFocus();
    m_window.updateInfoLabel();
}

// ---- The link group ---------------------------------------------------------------

int QuickOrderPairChooser::linkGroup() const
{
    QComboBox *link = m_window.controls().pubCurrencyPairLink;
    // The index is the group number. A missing pop-up, or one with nothing selected (index -1),
    // counts as no group.
    return link ? std::max(0, link->currentIndex()) : 0;
}

void QuickOrderPairChooser::setLinkGroup(int group)
{
    QComboBox *link = m_window.controls().pubCurrencyPairLink;
    if (link && group >= 0 && group < link->count())
        link->setCurrentIndex(group);
}

// A window joining a group takes the group's pair and does not post its own, so the others stay as
// they are. If neither a chart nor another window is found, it keeps its pair.
void QuickOrderPairChooser::actCurrencyPairLinkChange()
{
    const int group = linkGroup();
    if (group == 0)
        return;
    // A chart of the selected tab in the group gives the pair, else another
    // quick-order window of the group.
    const QString chartPair = chartRequests().currencyPairOfLinkGroup(group);
    if (!chartPair.isEmpty()) {
        selectCurrencyPair(chartPair);
        return;
    }
    for (const QPointer<AttachableWindow> &w : AttachableWindow::openWindows()) {
        auto *other = qobject_cast<QuickOrderWindow *>(w.data());
        // A null here is either a window already destroyed or one of another kind; both are passed
        // over.
        if (!other || other == &m_window || other->isClosed() || other->pairChooser().linkGroup() != group)
            continue;
        selectCurrencyPair(other->currencyPair());
        return;
    }
}

void QuickOrderPairChooser::linkForceChangeCurrencyPair(const QVariant &object)
{
    const QStringList link = object.toStringList();
    // Group 0 is tested by itself because a text that is not a number also converts to 0 and would
    // match a window without a group.
    if (link.size() != 2 || linkGroup() == 0 || link.at(0).toInt() != linkGroup())
        return;
    // Not actSelectCurrencyPair(): that would post the news again from every window that receives
    // it.
    selectCurrencyPair(link.at(1));
}

void QuickOrderPairChooser::showLinkControls(bool show)
{
    const QuickOrderWindow::Controls &ui = m_window.controls();
    ui.btnCurrencyPairLink->setVisible(show);
    ui.pubCurrencyPairLink->setVisible(show);
    // A hidden pop-up left on a group would keep the window following it.
    if (!show)
        ui.pubCurrencyPairLink->setCurrentIndex(0);
}
