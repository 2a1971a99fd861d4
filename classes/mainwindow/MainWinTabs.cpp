// The main window's tab handling: the tab content area of a slot, the tab
// strip's delegate, copying tabs and arranging the frames of a tab.
#include <QHBoxLayout>
#include <QStackedWidget>
#include <limits>
#include "mainwindow/CustomSegmentedCtr.h"
#include "mainwindow/MainView.h"
#include "mainwindow/DesktopBackgroundView.h"
#include "mainwindow/MainWinCtr.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "platform/Format.h"
#include "mainwindow/MainWinTabs.h"
#include "mainwindow/MainWinDelegate.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "mainwindow/api/MenuRequests.h"
#include "mainwindow/api/ScreenTypes.h"
#include "mainwindow/TabContentView.h"
#include "core/settings/MainWinSetting.h"
#include "core/settings/TabSetting.h"

#include <QMenu>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QThread>
#include <cmath>
#include "core/LocalizedText.h"
#include "core/WindowRegistry.h"
#include "core/settings/ForegroundSetting.h"
#include "core/settings/MainWinSetting.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/MenuSetting.h"
#include "core/settings/OrderInitialSettings.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/QuickOrderSetting.h"
#include "core/settings/SettingScreen.h"
#include "mainwindow/CustomSegmentedCtr.h"
#include "mainwindow/CustomTab.h"
#include "mainwindow/HoverButton.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/api/ChartRequests.h"
#include "mainwindow/api/HistoryRequests.h"
#include "mainwindow/api/MenuRequests.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "mainwindow/api/OrderRequests.h"
#include "mainwindow/api/PositionRequests.h"
#include "mainwindow/api/ScreenTypes.h"
#include "mainwindow/api/ShellRequests.h"
#include "mainwindow/TabContentView.h"
#include "platform/MainThread.h"
#include "push/cache/DataProvider.h"
#include "ui/theme/ThemeUtils.h"

namespace {

// A registry given with the window's dependencies wins; without one the shared registry is used.
WindowRegistry &registryOf(WindowRegistry *registry)
{
    return registry ? *registry : WindowRegistry::shared();
}

// Halves away from zero, as the layout records are stored.
double roundHalfAway(double v)
{
    return std::round(v);
}

} // namespace

MainWinTabs::~MainWinTabs()
{
    // The strip controller received this object as its delegate in initTab and is not deleted
    // here, so the pointer is taken back before it would dangle.
    if (m_customSegmentCtr)
        m_customSegmentCtr->setDelegate(nullptr);
}

// Counts the pages, one for each slot, whether or not the strip shows a tab for it;
// numberOfTabsInUse counts the strip's tabs. The tab view must have been built.
int MainWinTabs::numberOfTabViewItems() const
{
    return m_tabView->count();
}

QWidget *MainWinTabs::tabViewItemView(int index) const
{
    return index >= 0 && index < m_tabView->count() ? m_tabView->widget(index) : nullptr;
}

// The stack answers -1 while it has no page, which callers have to expect.
int MainWinTabs::indexOfSelectedTabViewItem() const
{
    return m_tabView->currentIndex();
}

void MainWinTabs::selectTabViewItemAtIndex(int index)
{
    if (index >= 0 && index < m_tabView->count())
        m_tabView->setCurrentIndex(index);
    // Published even when the index was out of range and the page in front stayed the same.
    w.publishSelectedTab();
}

int MainWinTabs::getNumberOfChartAllTabs() const
{
    // The loop runs over positions in the strip, not over slots; getNumberOfChartAtTabIndex
    // translates each position to its slot.
    int count = 0;
    for (int position = 0; position < numberOfTabsInUse(); ++position)
        count += getNumberOfChartAtTabIndex(position);
    return count;
}

void MainWinTabs::alertOver64ChartWhenCopyTab()
{
    AlertDlgCtrl alert(localizedString(QStringLiteral("MW_over_chart_dialog_title")),
                       platform::format(localizedString(QStringLiteral("MW_over_chart64_copy_dialog_message")), 64),
                       localizedString(QStringLiteral("TITLE_OK")));
    alert.loadWindow();
    alert.showAlertWindow(&w);
}

// Makes a record of a tab as it stands now, for saving or copying. A slot without a content area
// gives the plain default record, whereas an existing but empty tab gives a record with no
// screens.
std::shared_ptr<TabSetting> MainWinTabs::collectTab(quint64 tabIndex) const
{
    auto tab = TabSetting::initWithDefault();
    TabContentView *content = getTabContentByIndex(tabIndex);
    if (!content)
        return tab;
    // Whatever screens the default record brings are dropped, so that the list holds just the open
    // ones.
    tab->arrayScreen.clear();
    const QList<ScreenInfoPtr> entries = content->arrScreenInfo();
    for (const ScreenInfoPtr &entry : entries) {
        if (!TabContentView::checkNotNullScreenInfo(entry.get()))
            continue;
        const std::shared_ptr<SettingScreen> current = entry->screen->getScreenSetting();
        if (!current)
            continue;
        // The mark and the tag are written to a copy; the record the live screen works with stays
        // as it is.
        std::shared_ptr<SettingScreen> record = current->copyValues();
        record->isShow = true;
        record->screenTag = entry->screenInMenuTag;
        tab->arrayScreen.append(record);
    }
    tab->arrScreenSaved = content->arrScreenSaved();
    return tab;
}

// Opens the screens of a tab record in a slot. They are added to what the tab already holds;
// nothing is removed first.
void MainWinTabs::buildScreens(const std::shared_ptr<TabSetting> &tab, quint64 tabIndex)
{
    if (!tab)
        return;
    // The loop works on its own copy of the list, so a change to the tab record while screens are
    // being built cannot upset it.
    const QList<std::shared_ptr<SettingScreen>> records = tab->arrayScreen;
    for (const std::shared_ptr<SettingScreen> &record : records) {
        // Type 13 and numbers outside the table are skipped; the rest is built.
        if (!record || !record->isShow || !ScreenTypes::isScreenType(record->screenType))
            continue;
        const int type = record->screenType;
        // When the tab already has enough screens of this type, the existing one is brought to
        // focus and the record is passed over.
        if (checkExistEnoughScreen(type, tabIndex)) {
            refocusedScreen(type, tabIndex);
            continue;
        }
        if (NSBaseViewController *screen = makeScreen(type))
            addChildScreen(screen, tabIndex, record);
    }
}

void MainWinTabs::sizeTabContentsToTabView() const
{
    if (!m_tabView)
        return;
    // QStackedWidget's layout sizes just the page in front, so the hidden pages are sized by hand.
    // Pages that already fit are left alone and get no needless resize.
    const QRect area(QPoint(0, 0), m_tabView->size());
    for (int i = 0; i < m_tabView->count(); ++i)
        if (QWidget *page = m_tabView->widget(i); page && page->geometry() != area)
            page->setGeometry(area);
}

void MainWinTabs::fitFramesToTheirScreens() const
{
    if (!m_tabView)
        return;
    for (int i = 0; i < m_tabView->count(); ++i)
        if (auto *tab = qobject_cast<TabContentView *>(m_tabView->widget(i)))
            tab->fitFramesToTheirScreens();
}

void MainWinTabs::buildTabView(QWidget *contentView)
{
    m_customSegment = new QWidget(contentView);
    m_customSegment->setObjectName(QStringLiteral("customSegment"));
    m_tabView = new QStackedWidget(contentView);
    m_tabView->setObjectName(QStringLiteral("tabView"));
}

void MainWinTabs::createTabViewItems()
{
    // A second call must not add pages: the page index is the slot number, and a second set would
    // have indices beyond the slots.
    if (!m_tabView || m_tabView->count() > 0)
        return;
    for (int slot = 0; slot < MainWinCtr::kTabSlots; ++slot) {
        auto *tab = new TabContentView(&w, quint64(slot), m_tabView);
        // Made before the tab gets any frame, so frames added later lie above it. The tab is its
        // parent and deletes it.
        new DesktopBackgroundView(tab);
        m_tabView->addWidget(tab);
    }
}

int MainWinTabs::numberOfTabsInUse() const
{
    return m_customSegmentCtr ? int(m_customSegmentCtr->getCurrentArrayTab().size()) : 0;
}

TabContentView *MainWinTabs::getSelectedTabContent() const
{
    return m_tabView ? qobject_cast<TabContentView *>(m_tabView->currentWidget()) : nullptr;
}

TabContentView *MainWinTabs::getTabContentByIndex(quint64 tabIndex) const
{
    // This value stands for the page in front and not for a slot, so it is resolved before the
    // range test.
    if (tabIndex == MainWinCtr::kSelectedTab)
        return getSelectedTabContent();
    if (!m_tabView || tabIndex >= quint64(m_tabView->count()))
        return nullptr;
    return qobject_cast<TabContentView *>(m_tabView->widget(int(tabIndex)));
}

// Asks the strip which tab is selected, unlike indexOfSelectedTabViewItem, which asks the stack.
// The largest quint64 means that no tab is selected or the strip does not exist yet.
quint64 MainWinTabs::selectedTabIndex() const
{
    if (m_customSegmentCtr)
        for (CustomTab *tab : m_customSegmentCtr->getCurrentArrayTab())
            if (tab->isSelected())
                return tab->tabIndex();
    return std::numeric_limits<quint64>::max();
}

QList<std::shared_ptr<SettingScreen>> &MainWinTabs::tempArrScreenSaved()
{
    // The window puts its own list there when the delegate gives none.
    return *w.dependencies().tempArrScreenSaved;
}

void MainWinTabs::cutFramesToTabView()
{
    // Every tab content area follows the tab view, the hidden ones too (their
    // minimised bars keep their distance to the bottom).
    sizeTabContentsToTabView();
    TabContentView *content = getSelectedTabContent();
    if (!content || !m_tabView)
        return;
    const int height = m_tabView->height();
    for (const ScreenInfoPtr &entry : content->arrScreenInfo()) {
        if (!TabContentView::checkNotNullScreenInfo(entry.get()) || !entry->screen->screenSetting()->isMDI)
            continue;
        QWidget *view = entry->screen->view();
        // Only the height is cut, and only where it exceeds the tab view: at a height of 600 a
        // frame of 720 becomes 600 and one of 500 stays. Frames outside the MDI area, or without
        // the default autoresizing mask, keep their size.
        if (view && entry->screen->hasDefaultAutoresizingMask() && view->height() > height)
            view->resize(view->width(), height);
    }
}

void MainWinTabs::initTab()
{
    // The strip controller is made once. A later call keeps it and its place in the host, and only
    // sets the delegate and the strip's contents again.
    if (!m_customSegmentCtr) {
        m_customSegmentCtr = new CustomSegmentedCtr(&w);
        if (m_customSegment && !m_customSegment->layout()) {
            // The strip fills its host.
            auto *host = new QHBoxLayout(m_customSegment);
            host->setContentsMargins(0, 0, 0, 0);
            host->addWidget(m_customSegmentCtr->view());
        }
    }
    // The delegate is set before the strip is filled, so that calls the strip makes to it
    // meanwhile are not lost.
    m_customSegmentCtr->setDelegate(this);
    m_customSegmentCtr->initWithSetting(w.mainSetting());
}

void MainWinTabs::updateMenu(QWidget *sender)
{
    // The request to rebuild has to stand before updateMenu runs, since that call is the one meant
    // to see it.
    menuRequests().setNeedResetMenu(true);
    menuRequests().updateMenu(sender);
}

// Brings the tabs' screens in line with the chosen slot while loading: its screens are shown and
// those of every other slot hidden. The stack's current page and the selection of the frames are
// not touched, in contrast to selectedSegment.
void MainWinTabs::selectedSegmentOnLoad(quint64 tabIndex)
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

// Switches to another slot: the old tab's screens are hidden, the new one's shown, the page
// changed, and then the frame selection restored. Choosing the tab already in front hides its
// screens and shows them again.
void MainWinTabs::selectedSegment(quint64 tabIndex)
{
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
                // Noted before the screens are shown and the page changes, so that whatever these
                // steps do to the selection is undone by the loop after them.
                frame->setPreState(frame->selected());
                frames.append(frame);
            }
    if (content) {
        content->showSubScreenInTab();
        updateMenu(content);
    }
    selectTabViewItemAtIndex(index);
    sizeTabContentsToTabView();
    for (MainView *frame : frames)
        frame->makeViewToSelected(frame->preState());
    // Covers a tab in which no frame was selected when it was left, for instance one just loaded.
    selectViewIfNoViewIsSelectedInTabContentView(content);
}

void MainWinTabs::selectViewIfNoViewIsSelectedInTabContentView(TabContentView *tabContent)
{
    if (!tabContent)
        return;
    // Qt keeps child widgets in stacking order, and raising one moves it to the end of the list.
    // The last frame found is therefore the topmost.
    MainView *topMost = nullptr;
    for (QObject *child : tabContent->children())
        if (auto *frame = qobject_cast<MainView *>(child)) {
            // One selected frame is enough; the choice made earlier must not be replaced by the
            // topmost frame.
            if (frame->selected())
                return;
            topMost = frame;
        }
    if (topMost)
        topMost->makeViewToSelected(true);
}

void MainWinTabs::addTab(quint64 tabIndex)
{
    // Every slot's tab content area exists from the start.
    Q_UNUSED(tabIndex);
}

// Empties the slot but keeps its page: the number of pages is fixed, and taking one out would
// shift the indices of those behind it.
void MainWinTabs::removeTabAtIndex(quint64 tabIndex)
{
    if (TabContentView *content = getTabContentByIndex(tabIndex))
        content->removeAllSubScreen();
}

// Exchanges the pages of two slots, so the target's content is not lost but ends up in the source
// slot. The target slot is selected afterwards.
void MainWinTabs::replaceTabFromIndex(quint64 fromTabIndex, quint64 toTabIndex)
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
    // Taking a page out of the stack does not delete it. The lower place must be filled first: for
    // slots 1 and 3 of A B C D E, removal leaves A C E, inserting D at 1 gives A D C E, and B at 3
    // gives A D C B E. The other way round B would end up last.
    m_tabView->removeWidget(highView);
    m_tabView->removeWidget(lowView);
    m_tabView->insertWidget(low, highView);
    m_tabView->insertWidget(high, lowView);
    a->setTabIndex(toTabIndex);
    b->setTabIndex(fromTabIndex);
    // Removing pages can change which one is in front, so the target slot is selected outright
    // rather than relying on what the stack chose.
    selectedSegment(toTabIndex);
}

// Takes positions in the strip and translates them to slots, as the two differ once tabs are out
// of slot order: with slots 0, 2, 1 in the strip, position 1 means slot 2. The copy goes through a
// tab record, the same way as a saved layout.
void MainWinTabs::copyTabFromIndex(qint64 fromPosition, qint64 toPosition)
{
    if (!m_customSegmentCtr)
        return;
    const QList<CustomTab *> tabs = m_customSegmentCtr->getCurrentArrayTab();
    if (fromPosition < 0 || fromPosition >= tabs.size() || toPosition < 0 || toPosition >= tabs.size())
        return;
    // Read in addChildScreen, where it keeps copied history screens at their recorded places
    // instead of cascading them. It has to stay up until all screens of the copy are built.
    m_isTabCopying = true;
    menuRequests().clearChartAndHistoryMenu();
    const quint64 from = tabs[fromPosition]->tabIndex();
    const quint64 to = tabs[toPosition]->tabIndex();
    loadTabContentViewFromTabSetting(saveTabContentViewFromIndex(from), to);
    m_isTabCopying = false;
}

std::shared_ptr<TabSetting> MainWinTabs::saveTabContentViewFromIndex(quint64 tabIndex)
{
    return collectTab(tabIndex);
}

// The record's screens are added to the tab, while its list of saved screens replaces the tab's
// own.
void MainWinTabs::loadTabContentViewFromTabSetting(const std::shared_ptr<TabSetting> &setting, quint64 tabIndex)
{
    if (!setting)
        return;
    buildScreens(setting, tabIndex);
    if (TabContentView *content = getTabContentByIndex(tabIndex))
        content->setArrScreenSaved(setting->arrScreenSaved);
}

void MainWinTabs::autoArrange(bool horizontal)
{
    if (TabContentView *content = getSelectedTabContent())
        content->autoArrange(horizontal);
}

// Answered from a snapshot of the window registry, not from a tab's list of screens as
// checkExistScreen does.
bool MainWinTabs::checkExistInCurrentScreen(int screenType) const
{
    return registryOf(w.dependencies().windowRegistry).snapshot()->hasScreen(screenType, true);
}

bool MainWinTabs::checkExistScreen(int screenType, quint64 tabIndex) const
{
    const TabContentView *tab = getTabContentByIndex(tabIndex);
    return tab && tab->checkExistScreen(screenType);
}

bool MainWinTabs::checkExistEnoughScreen(int screenType, quint64 tabIndex)
{
    TabContentView *tab = getTabContentByIndex(tabIndex);
    return tab && tab->checkExistEnoughScreen(screenType);
}

void MainWinTabs::refocusedScreen(int screenType, quint64 tabIndex)
{
    if (TabContentView *tab = getTabContentByIndex(tabIndex))
        tab->refocusedScreen(screenType);
}

// Finds the record a screen of this type was last kept with. The tab's own list goes first; the
// window's temporary list is the fallback, and nothing is taken out of that one.
std::shared_ptr<SettingScreen> MainWinTabs::getSettingScreenFromArrScreenSavedAtTabIndex(quint64 tabIndex,
                                                                                         int screenType)
{
    if (TabContentView *tab = getTabContentByIndex(tabIndex)) {
        // A reference, so that a removal below changes the tab's own list.
        SettingScreenList &saved = tab->arrScreenSaved();
        for (qsizetype i = 0; i < saved.size(); ++i) {
            // This copy of the pointer keeps the record alive after its entry has been removed
            // from the list.
            const std::shared_ptr<SettingScreen> record = saved.at(i);
            if (!record || record->screenType != screenType)
                continue;
            const ScreenType *type = ScreenTypes::find(screenType);
            // A record that may be used once is taken out as it is handed over; other kinds stay
            // for the next opening. A type missing from the table is treated as used up. The loop
            // ends right after the removal, so the shifted indices do no harm.
            if (!type || type->keptRecord == ScreenType::KeptRecord::UsedUp)
                saved.removeAt(i);
            return record;
        }
    }
    for (const std::shared_ptr<SettingScreen> &record : std::as_const(tempArrScreenSaved()))
        if (record && record->screenType == screenType)
            return record;
    return nullptr;
}

std::shared_ptr<SettingScreen> MainWinTabs::getSettingScreenByScreenType(int screenType) const
{
    if (const ScreenInfo *info = getScreenInfoAtTabContent(getSelectedTabContent(), screenType))
        return info->screen->screenSetting();
    return nullptr;
}

// Gives the first match. The entry belongs to the tab's list, so the plain pointer must not be
// kept beyond its removal from there.
ScreenInfo *MainWinTabs::getScreenInfoAtTabContent(TabContentView *tabContent, int screenType) const
{
    if (!tabContent)
        return nullptr;
    for (const ScreenInfoPtr &info : tabContent->arrScreenInfo())
        if (TabContentView::checkNotNullScreenInfo(info.get())
            && info->screen->screenSetting()->screenType == screenType)
            return info.get();
    return nullptr;
}

NSBaseViewController *MainWinTabs::makeScreen(int screenType) const
{
    if (const ScreenType *type = ScreenTypes::find(screenType); type && type->isChart)
        return initChartWithDefaultSetting();
    return ScreenTypes::make(screenType);
}

// Puts a screen into a frame and the frame into a tab. With a record, the screen takes the
// recorded size and place, as when loading or copying; without one, a record is made from the
// type's defaults and the screen is cascaded. The frame takes the screen before the tab is looked
// up, so that a missing tab leaves no screen without an owner.
void MainWinTabs::addChildScreen(NSBaseViewController *screen, quint64 tabIndex, std::shared_ptr<SettingScreen> setting)
{
    if (!screen)
        return;
    if (setting) {
        // The caller's record itself is rounded, not a copy: an x of 10.5 becomes 11, -10.5
        // becomes -11, and a width of 300.4 becomes 300.
        QRectF &r = setting->rectMDI;
        r = QRectF(roundHalfAway(r.x()), roundHalfAway(r.y()), roundHalfAway(r.width()), roundHalfAway(r.height()));
    }
    const MovableViewCtr::Ptr frame = MovableViewCtr::initWithNibName();
    frame->setContentCtr(screen);
    TabContentView *tab = getTabContentByIndex(tabIndex);
    if (!tab)
        return; // the frame (and with it the screen) goes
    const ScreenType *type = nullptr;
    bool cascade = false;
    if (!setting) {
        setting = SettingScreen::initWithDefault();
        const std::shared_ptr<OrderSettings> orderSettings = OrderSettings::getOrderSettings();
        const std::shared_ptr<ForegroundSetting> foreground =
            orderSettings ? orderSettings->foregroundSetting() : nullptr;
        // Without order settings or a foreground setting the frame gets the normal level.
        setting->isFloatingWindow =
            foreground && foreground->otherScreen ? MovableViewCtr::kLevelInFront : MovableViewCtr::kLevelNormal;
        // A screen that comes without a record is known only by its class name, so its type is
        // looked up through that. If no type matches, the record keeps the default type and
        // rectangle.
        for (const ScreenType &t : ScreenTypes::all())
            if (t.className == screen->nibName())
                type = &t;
        if (type) {
            setting->screenType = type->type;
            // The default size depends on the menu's font size. The origin of 0, 0 is no chosen
            // place, as cascading is switched on for this case below.
            const QSize size = type->defaultSize(menuFontSizeIndex());
            setting->rectMDI = QRectF(0, 0, size.width(), size.height());
        }
        cascade = true;
    } else {
        type = ScreenTypes::find(setting->screenType);
    }
    // A history screen is cascaded even with a record when it is opened in normal use. While a
    // layout loads or a tab is copied, the recorded place has to hold.
    if (type && type->isHistory && !w.isLoadedFromSetting() && !m_isTabCopying)
        cascade = true;
    // Both ways of naming the tab in front count: the special value and its actual slot number.
    const bool selected = tabIndex == MainWinCtr::kSelectedTab || qint64(tabIndex) == indexOfSelectedTabViewItem();
    tab->customAddChildView(frame, 1, nullptr, false, setting, cascade, selected);
    // During loading no frame is to stay selected just because it was added last. The test for a
    // loaded view comes first, so that this step works on an existing view only.
    if (w.isLoadedFromSetting() && frame->isViewLoaded())
        frame->view()->makeViewToSelected(false);
}

NSBaseViewController *MainWinTabs::initChartWithDefaultSetting() const
{
    // The chart area's factory reads the default template itself.
    return ScreenTypes::make(int(ScreenKind::Chart));
}

void MainWinTabs::addChartWithSetting(const platform::ObjectPtr &chartSettings)
{
    const int selected = indexOfSelectedTabViewItem();
    // Nothing is opened when the stack has no page (-1) or the tab in front already has enough
    // charts.
    if (selected < 0 || checkExistEnoughScreen(int(ScreenKind::Chart), quint64(selected)))
        return;
    NSBaseViewController *chart = initChartWithDefaultSetting();
    // The given settings are applied before the chart is framed and added; without them it keeps
    // the default template.
    if (chartSettings)
        ScreenTypes::applyChartSettings(chart, chartSettings);
    addChildScreen(chart, quint64(selected), nullptr);
}

// The argument is a position in the strip, which is translated to the tab's slot before counting.
// A position out of range, or a strip not made yet, counts as 0 charts.
int MainWinTabs::getNumberOfChartAtTabIndex(qint64 position) const
{
    if (!m_customSegmentCtr)
        return 0;
    const QList<CustomTab *> tabs = m_customSegmentCtr->getCurrentArrayTab();
    if (position < 0 || position >= tabs.size() || !tabs.at(position))
        return 0;
    const TabContentView *tab = getTabContentByIndex(tabs.at(position)->tabIndex());
    if (!tab)
        return 0;
    int count = 0;
    for (const ScreenInfoPtr &info : tab->arrScreenInfo())
        if (TabContentView::checkNotNullScreenInfo(info.get())
            && info->screen->screenSetting()->screenType == int(ScreenKind::Chart))
            ++count;
    return count;
}

void MainWinTabs::updatChildScreenLayout(int screenType, quint64 tabIndex)
{
    if (TabContentView *tab = getTabContentByIndex(tabIndex))
        tab->updateChildScreenLayout(screenType);
}

// Goes over all slots, including those the strip shows no tab for, and leaves out the tab in
// front.
void MainWinTabs::updateChildScreenLayoutForOtherTab(int screenType)
{
    const TabContentView *selected = getSelectedTabContent();
    for (int i = 0; i < numberOfTabViewItems(); ++i) {
        auto *tab = qobject_cast<TabContentView *>(tabViewItemView(i));
        if (tab && tab != selected)
            tab->updateChildScreenLayout(screenType);
    }
}
