// The main window's tab handling: the tab content area of a slot, the tab
// strip's delegate, copying tabs and arranging the frames of a tab.
#include <QHBoxLayout>
#include <QStackedWidget>
#include <limits>
#include "mainwindow/CustomSegmentedCtr.h"
#include "mainwindow/MainView.h"
#include "mainwindow/DesktopBackgroundView.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/MainWinCtrTabSide_p.h"
#include "mainwindow/MainWinDelegate.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "mainwindow/api/MenuRequests.h"
#include "mainwindow/api/ScreenTypes.h"
#include "mainwindow/TabContentView.h"
#include "core/settings/MainWinSetting.h"
#include "core/settings/TabSetting.h"

// ---------------------------------------------------------------------------
// The tab side

MainWinCtr::TabSide::~TabSide()
{
    // The strip holds a plain pointer to this object as its delegate (see initTab), so it is
    // cleared first; otherwise a later call from the strip would reach a deleted side.
    if (w->m_customSegmentCtr)
        w->m_customSegmentCtr->setDelegate(nullptr);
    if (logoutQueue) {
        // The stop request comes before the drain, so a logout still running can give up early
        // instead of being waited for in full.
        logoutStop.request_stop();
        logoutQueue->drain();
    }
}

MainWinCtr::TabSide &MainWinCtr::TabSide::of(MainWinCtr *window)
{
    // Made at the first call and kept in the window, so every later call gets the same object and
    // the strip's delegate pointer stays valid.
    if (!window->m_tabSide)
        window->m_tabSide = new TabSide(window);
    return *window->m_tabSide;
}

void MainWinCtr::deleteTabSide(TabSide *side) { delete side; }

// Never returns null: a slot without a content area gives the plain default record, so callers may
// write to the result unchecked.
std::shared_ptr<TabSetting> MainWinCtr::TabSide::collectTab(quint64 tabIndex) const
{
    auto tab = TabSetting::initWithDefault();
    TabContentView *content = w->getTabContentByIndex(tabIndex);
    if (!content)
        return tab;
    // Screens that the default record may bring are dropped, so the list holds just what is open
    // in the tab; a tab with no screens gives an empty list.
    tab->arrayScreen.clear();
    const QList<ScreenInfoPtr> entries = content->arrScreenInfo();
    for (const ScreenInfoPtr &entry : entries) {
        if (!TabContentView::checkNotNullScreenInfo(entry.get()))
            continue;
        const std::shared_ptr<SettingScreen> current = entry->screen->getScreenSetting();
        if (!current)
            continue;
        std::shared_ptr<SettingScreen> record = current->copyValues();
        // buildScreens skips records that are not marked as shown, so without this mark a copied
        // or reloaded tab would lose the screen.
        record->isShow = true;
        record->screenTag = entry->screenInMenuTag;
        tab->arrayScreen.append(record);
    }
    tab->arrScreenSaved = content->arrScreenSaved();
    return tab;
}

NSBaseViewController *MainWinCtr::TabSide::newScreen(int screenType) const
{
    return screenType == 2 ? w->initChartWithDefaultSetting() : w->makeScreen(screenType);
}

void MainWinCtr::TabSide::buildScreens(const std::shared_ptr<TabSetting> &tab, quint64 tabIndex) const
{
    if (!tab)
        return;
    // The loop runs over its own copy of the list, cheap through Qt's implicit sharing, and stays
    // valid even if adding a screen changes the tab's list.
    const QList<std::shared_ptr<SettingScreen>> records = tab->arrayScreen;
    for (const std::shared_ptr<SettingScreen> &record : records) {
        // Type 13 and numbers outside the table are skipped; the rest is built.
        if (!record || !record->isShow || !ScreenTypes::isScreenType(record->screenType))
            continue;
        const int type = record->screenType;
        // Asked anew for each record, after the screens of the earlier records were added. When
        // the tab can't take another of this type, the existing one is brought forward and the
        // record is not used.
        if (w->checkExistEnoughScreen(type, tabIndex)) {
            w->refocusedScreen(type, tabIndex);
            continue;
        }
        if (NSBaseViewController *screen = newScreen(type))
            w->addChildScreen(screen, tabIndex, record);
    }
}

void MainWinCtr::TabSide::sizeTabContentsToTabView() const
{
    if (!w->m_tabView)
        return;
    const QRect area(QPoint(0, 0), w->m_tabView->size());
    // A stacked widget's layout resizes only its current page, so the hidden ones are set by hand.
    // Pages that already fit are left alone.
    for (int i = 0; i < w->m_tabView->count(); ++i)
        if (QWidget *page = w->m_tabView->widget(i); page && page->geometry() != area)
            page->setGeometry(area);
}

// ---------------------------------------------------------------------------
// Tab view items and lookups

void MainWinCtr::createTabViewItems()
{
    // Filled once only: a second round would append more pages, while the lookups rely on page
    // number and slot number being the same.
    if (!m_tabView || m_tabView->count() > 0)
        return;
    for (int slot = 0; slot < kTabSlots; ++slot) {
        auto *tab = new TabContentView(this, quint64(slot), m_tabView);
        new DesktopBackgroundView(tab);
        m_tabView->addWidget(tab);
    }
}

int MainWinCtr::numberOfTabsInUse() const
{
    return m_customSegmentCtr ? int(m_customSegmentCtr->getCurrentArrayTab().size()) : 0;
}

TabContentView *MainWinCtr::getSelectedTabContent() const
{
    return m_tabView ? qobject_cast<TabContentView *>(m_tabView->currentWidget()) : nullptr;
}

TabContentView *MainWinCtr::getTabContentByIndex(quint64 tabIndex) const
{
    if (tabIndex == kSelectedTab)
        return getSelectedTabContent();
    // Compared as quint64 before the cast to int: 4294967296 would become 0 in the cast and
    // wrongly give the first slot.
    if (!m_tabView || tabIndex >= quint64(m_tabView->count()))
        return nullptr;
    return qobject_cast<TabContentView *>(m_tabView->widget(int(tabIndex)));
}

quint64 MainWinCtr::selectedTabIndex() const
{
    if (m_customSegmentCtr)
        for (CustomTab *tab : m_customSegmentCtr->getCurrentArrayTab())
            if (tab->isSelected())
                return tab->tabIndex();
    // The largest quint64 means that no tab is selected. It lies beyond any page count, so the
    // range checks in selectedSegment and replaceTabFromIndex turn it away.
    return std::numeric_limits<quint64>::max();
}

QList<std::shared_ptr<SettingScreen>> &MainWinCtr::tempArrScreenSaved()
{
    // Returned by reference, so changes go into the list given with the dependencies, or into the
    // window's own when none was given.
    return m_deps.tempArrScreenSaved ? *m_deps.tempArrScreenSaved : m_ownTempArrScreenSaved;
}

void MainWinCtr::cutFramesToTabView()
{
    // Every tab content area follows the tab view, the hidden ones too (their
    // minimised bars keep their distance to the bottom).
    TabSide::of(this).sizeTabContentsToTabView();
    TabContentView *content = getSelectedTabContent();
    if (!content || !m_tabView)
        return;
    const int height = m_tabView->height();
    for (const ScreenInfoPtr &entry : content->arrScreenInfo()) {
        if (!TabContentView::checkNotNullScreenInfo(entry.get()) || !entry->screen->screenSetting()->isMDI)
            continue;
        QWidget *view = entry->screen->view();
        // Frames are only made lower, never higher, and keep their width: with a tab view 600
        // high, a frame of 800 x 700 becomes 800 x 600, and one 500 high stays.
        if (view && entry->screen->hasDefaultAutoresizingMask() && view->height() > height)
            view->resize(view->width(), height);
    }
}

// ---------------------------------------------------------------------------
// The strip

void MainWinCtr::initTab()
{
    TabSide &side = TabSide::of(this);
    if (!m_customSegmentCtr) {
        m_customSegmentCtr = new CustomSegmentedCtr(this);
        // A widget takes one layout only, so a host that already has one is left as it is.
        if (m_customSegment && !m_customSegment->layout()) {
            // The strip fills its host.
            auto *host = new QHBoxLayout(m_customSegment);
            host->setContentsMargins(0, 0, 0, 0);
            host->addWidget(m_customSegmentCtr->view());
        }
    }
    // Set before the setting is read, so that any call the strip makes while loading already finds
    // its delegate.
    m_customSegmentCtr->setDelegate(&side);
    m_customSegmentCtr->initWithSetting(m_mainSetting);
}

void MainWinCtr::updateMenu(QWidget *sender)
{
    menuRequests().setNeedResetMenu(true);
    menuRequests().updateMenu(sender);
}

// Unlike selectedSegment, this leaves the stacked widget's current page alone; it shows the
// screens of the given slot and hides those of all the others.
void MainWinCtr::selectedSegmentOnLoad(quint64 tabIndex)
{
    if (!m_tabView || tabIndex >= quint64(m_tabView->count()))
        return;
    TabContentView *selected = qobject_cast<TabContentView *>(m_tabView->widget(int(tabIndex)));
    if (selected) {
        selected->showSubScreenInTab();
        updateMenu(selected);
    }
    for (int i = 0; i < m_tabView->count(); ++i)
        if (auto *other = qobject_cast<TabContentView *>(m_tabView->widget(i)); other && other != selected)
            other->hidenSubScreenInTab();
}

void MainWinCtr::selectedSegment(quint64 tabIndex)
{
    // Has to come before the page switch, since afterwards the current page is already the new
    // one.
    if (TabContentView *previous = getSelectedTabContent())
        previous->hidenSubScreenInTab();
    if (!m_tabView || tabIndex >= quint64(m_tabView->count()))
        return;
    const int index = int(tabIndex);
    auto *content = qobject_cast<TabContentView *>(m_tabView->widget(index));
    // The frame that was selected in the tab before it was left is again.
    QList<MainView *> frames;
    if (content)
        for (QObject *child : content->children())
            if (auto *frame = qobject_cast<MainView *>(child)) {
                // Noted before the screens are shown and the page changes, as these steps may move
                // the selection; the loop after the switch puts it back, for unselected frames
                // too.
                frame->setPreState(frame->selected());
                frames.append(frame);
            }
    if (content) {
        content->showSubScreenInTab();
        updateMenu(content);
    }
    selectTabViewItemAtIndex(index);
    TabSide::of(this).sizeTabContentsToTabView();
    for (MainView *frame : frames)
        frame->makeViewToSelected(frame->preState());
    selectViewIfNoViewIsSelectedInTabContentView(content);
}

void MainWinCtr::selectViewIfNoViewIsSelectedInTabContentView(TabContentView *tabContent)
{
    if (!tabContent)
        return;
    MainView *topMost = nullptr;
    for (QObject *child : tabContent->children())
        if (auto *frame = qobject_cast<MainView *>(child)) {
            if (frame->selected())
                return;
            // Qt moves a raised widget to the end of its parent's children, so the last frame
            // found is the topmost: of three unselected frames, the third is taken.
            topMost = frame;
        }
    if (topMost)
        topMost->makeViewToSelected(true);
}

void MainWinCtr::addTab(quint64 tabIndex)
{
    // Every slot's tab content area exists from the start.
    Q_UNUSED(tabIndex);
}

// The content area itself stays in its slot and is only emptied, so page numbers don't shift and
// the slot can be filled again.
void MainWinCtr::removeTabAtIndex(quint64 tabIndex)
{
    if (TabContentView *content = getTabContentByIndex(tabIndex))
        content->removeAllSubScreen();
}

void MainWinCtr::replaceTabFromIndex(quint64 fromTabIndex, quint64 toTabIndex)
{
    if (!m_tabView || fromTabIndex >= quint64(m_tabView->count()) || toTabIndex >= quint64(m_tabView->count())
        || fromTabIndex == toTabIndex)
        return;
    auto *a = qobject_cast<TabContentView *>(m_tabView->widget(int(fromTabIndex)));
    auto *b = qobject_cast<TabContentView *>(m_tabView->widget(int(toTabIndex)));
    if (!a || !b)
        return;
    // The views change items; each then stands for its new slot.
    const int low = int(std::min(fromTabIndex, toTabIndex));
    const int high = int(std::max(fromTabIndex, toTabIndex));
    QWidget *lowView = m_tabView->widget(low);
    QWidget *highView = m_tabView->widget(high);
    // Removing a page neither deletes it nor changes its parent. The higher one goes out first and
    // the lower one comes in first, so both numbers hold: swapping 1 and 3 in 0 1 2 3 4 leaves 0 2
    // 4, then gives 0 3 2 4 and 0 3 2 1 4.
    m_tabView->removeWidget(highView);
    m_tabView->removeWidget(lowView);
    m_tabView->insertWidget(low, highView);
    m_tabView->insertWidget(high, lowView);
    a->setTabIndex(toTabIndex);
    b->setTabIndex(fromTabIndex);
    // Taking pages out can change the current one, so the moved tab is selected again under its
    // new number.
    selectedSegment(toTabIndex);
}

// Takes positions in the strip, not slot numbers; the two differ once tabs are out of slot order,
// so each is translated through its tab.
void MainWinCtr::copyTabFromIndex(qint64 fromPosition, qint64 toPosition)
{
    if (!m_customSegmentCtr)
        return;
    const QList<CustomTab *> tabs = m_customSegmentCtr->getCurrentArrayTab();
    if (fromPosition < 0 || fromPosition >= tabs.size() || toPosition < 0 || toPosition >= tabs.size())
        return;
    m_isTabCopying = true;
    menuRequests().clearChartAndHistoryMenu();
    const quint64 from = tabs[fromPosition]->tabIndex();
    const quint64 to = tabs[toPosition]->tabIndex();
    // The source is collected into a record before anything is built, and its screens are then
    // added to those the target slot holds.
    loadTabContentViewFromTabSetting(saveTabContentViewFromIndex(from), to);
    m_isTabCopying = false;
}

std::shared_ptr<TabSetting> MainWinCtr::saveTabContentViewFromIndex(quint64 tabIndex)
{
    return TabSide::of(this).collectTab(tabIndex);
}

void MainWinCtr::loadTabContentViewFromTabSetting(const std::shared_ptr<TabSetting> &setting, quint64 tabIndex)
{
    if (!setting)
        return;
    TabSide::of(this).buildScreens(setting, tabIndex);
    // The saved records are handed over last, after the shown screens are built; a slot without a
    // content area gets none.
    if (TabContentView *content = getTabContentByIndex(tabIndex))
        content->setArrScreenSaved(setting->arrScreenSaved);
}

// ---------------------------------------------------------------------------
// Arranging

void MainWinCtr::arrangeChildViews() { autoArrange(false); }

void MainWinCtr::arrangeChildViewsHorizontal() { autoArrange(true); }

// Acts on the selected tab alone and does nothing when there is none.
void MainWinCtr::autoArrange(bool horizontal)
{
    if (TabContentView *content = getSelectedTabContent())
        content->autoArrange(horizontal);
}
