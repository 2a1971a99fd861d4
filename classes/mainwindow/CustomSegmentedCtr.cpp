/*
 * Runs a row of tabs taken from a fixed set of slots: adding, naming, deleting, selecting,
 * dragging and copying them, with one shared context menu. m_arrayTab holds a tab for each slot
 * and never changes order; m_arrayTabEnable holds the tabs in use in the order shown, so a slot
 * number and a position are different things. Names and confirmations come back from modal dialogs
 * through callbacks, which find their purpose in members set beforehand. The delegate is told of
 * additions, removals, copies and selections, by slot number except for a copy, which goes by
 * position.
 */
#include "mainwindow/CustomSegmentedCtr.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <cmath>
#include "core/LocalizedText.h"
#include "core/TextHelpers.h"
#include "core/settings/MainWinSetting.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/kit/TooltipSetting.h"

namespace {

// The strip's view: the background, the band and the line follow its width.
class StripView : public QWidget
{
public:
    explicit StripView(CustomSegmentedCtr *owner) : m_owner(owner) {}

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        if (auto *back = m_owner->backImg())
            back->setGeometry(rect());
        // The band takes the last two rows and the line the very last: at a height of 30 the band
        // covers rows 28 and 29, the line row 29.
        if (auto *band = m_owner->bottomToolbar())
            band->setGeometry(0, height() - 2, width(), 2);
        if (auto *line = m_owner->bottomHorizonLine())
            line->setGeometry(0, height() - 1, width(), 1);
    }

private:
    CustomSegmentedCtr *m_owner;
};

// The band under the tabs when the bundle has no "tabBar_bg" image.
QPixmap drawnBand(bool blue)
{
    QPixmap pixmap(8, 2);
    pixmap.fill(blue ? QColor(0x21, 0x45, 0x70) : QColor(0xee, 0xf1, 0xf5));
    return pixmap;
}

struct MenuText
{
    const char *title;
    const char *tooltip;
};
// Row i becomes the action of MenuItem(i), so the rows must stay in the order of that enum.
constexpr MenuText kMenuTexts[] = {
    {"MW_addTab", "MW_addTabTooltip"},
    {"MW_renameTab", "MW_renameTabTooltip"},
    {"MW_deleteTab", "MW_deleteTabTooltip"},
    {"MW_movementCopyTab", "MW_movementCopyTabTooltip"},
};

} // namespace

CustomImageViewHandleCtrlLeftClick::CustomImageViewHandleCtrlLeftClick(QWidget *parent) : QLabel(parent) {}

// Ctrl with the left button opens the strip's menu on the press, wherever the pointer is; the
// right button is handled on the release. popup() returns at once, and the chosen action arrives
// later through its triggered signal.
void CustomImageViewHandleCtrlLeftClick::mousePressEvent(QMouseEvent *event)
{
    if (delegate && event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
        if (QMenu *menu = delegate->getMenuFromCustomImageViewHandleCtrlLeftClickDelegate())
            menu->popup(event->globalPosition().toPoint());
        // The click is used up even when the delegate gave no menu.
        return;
    }
    QLabel::mousePressEvent(event);
}

void CustomImageViewHandleCtrlLeftClick::mouseReleaseEvent(QMouseEvent *event)
{
    if (delegate && event->button() == Qt::RightButton) {
        // The event's position counts from this label's corner, while the tabs' rectangles count
        // from the strip's, so it is converted before the delegate looks for a tab there.
        const QPoint inStrip = parentWidget() ? mapToParent(event->position().toPoint()) : event->position().toPoint();
        if (QMenu *menu = delegate->getMenuFromCustomImageHandleCtrlLeftClick(inStrip))
            menu->popup(event->globalPosition().toPoint());
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

CustomSegmentedCtr::CustomSegmentedCtr(QObject *parent) : QObject(parent)
{
    auto *view = new StripView(this);
    view->setObjectName(QStringLiteral("CustomSegmentedCtr"));
    view->setMinimumHeight(kTabY + CustomTab::kHeight - 1);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_view = view;

    m_backImg = new CustomImageViewHandleCtrlLeftClick(view);
    m_backImg->delegate = this;
    m_bottomToolbar = new QLabel(view);
    m_bottomToolbar->setScaledContents(true);
    QPixmap band = themedImageNamed(QStringLiteral("tabBar_bg"));
    m_bottomToolbar->setPixmap(band.isNull() ? drawnBand(isBlueTheme()) : band);
    m_bottomHorizonLine = new QWidget(view);
    // The line lies over the tabs' lower edge, so it must let clicks through to them.
    m_bottomHorizonLine->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The context menu shared by every tab and the empty strip.
    m_tabMenu = new QMenu(view);
    for (int i = 0; i < 4; ++i) {
        auto *item = new QAction(m_tabMenu);
        ApplicationFont::setTitleWithAppFont(item, localizedString(QString::fromLatin1(kMenuTexts[i].title)));
        item->setToolTip(localizedString(QString::fromLatin1(kMenuTexts[i].tooltip)));
        connect(item, &QAction::triggered, this, [this, i] { runMenuItem(MenuItem(i)); });
        m_tabMenu->addAction(item);
        m_menuItems[size_t(i)] = item;
    }
    m_tabMenu->setToolTipsVisible(true);

    // Every tab is made here once and only switched on or off later. Slot and index in m_arrayTab
    // are the same number, which doAddTabWithIndex relies on.
    for (int slot = 0; slot < kNumberOfTabs; ++slot) {
        auto *tab = new CustomTab(quint64(slot), view);
        tab->delegate = this;
        tab->movementDelegate = this;
        tab->setIsEnable(false);
        tab->setIsSelected(false);
        tab->move(kFirstTabX + kTabStep * slot, kTabY);
        m_arrayTab.append(tab);
    }
    view->resize(kFirstTabX + kTabStep * kNumberOfTabs, kTabY + CustomTab::kHeight);
}

// A view without a parent has no other owner and is deleted here; otherwise the parent widget
// deletes it.
CustomSegmentedCtr::~CustomSegmentedCtr()
{
    // The view goes with the strip unless a parent has taken it.
    if (m_view && !m_view->parent())
        delete m_view.data();
}

QWidget *CustomSegmentedCtr::mainWindow() const { return m_view ? m_view->window() : nullptr; }

// ---- Finding tabs and places ----

CustomTab *CustomSegmentedCtr::tabInUseWithSlot(quint64 tabIndex) const
{
    // Searches the tabs in use only, so a valid slot that is switched off gives null.
    for (CustomTab *tab : m_arrayTabEnable)
        if (tab->tabIndex() == tabIndex)
            return tab;
    return nullptr;
}

// The free tab with the lowest slot, or null when all are in use. A deleted tab's slot is
// therefore handed out again.
CustomTab *CustomSegmentedCtr::firstFreeTab() const
{
    for (CustomTab *tab : m_arrayTab)
        if (!m_arrayTabEnable.contains(tab))
            return tab;
    return nullptr;
}

int CustomSegmentedCtr::nextTabX() const
{
    if (m_arrayTabEnable.isEmpty())
        return kFirstTabX;
    // The first + 1 makes up for QRect::right() being the last column inside, the second leaves a
    // gap of one pixel: after a tab over columns 0 to 99 the next starts at 101.
    return m_arrayTabEnable.last()->geometry().right() + 1 + 1;
}

void CustomSegmentedCtr::placeAtPosition(CustomTab *tab, qint64 position)
{
    tab->move(kFirstTabX + kTabStep * int(position), tab->y());
}

void CustomSegmentedCtr::placeAllAtPositions()
{
    for (qsizetype i = 0; i < m_arrayTabEnable.size(); ++i)
        placeAtPosition(m_arrayTabEnable[i], i);
}

// ---- Restoring and adding ----

void CustomSegmentedCtr::initWithSetting(const std::shared_ptr<MainWinSetting> &setting)
{
    m_mainWinSetting = setting ? setting->copyValues() : nullptr;
    if (!m_mainWinSetting)
        return;
    for (const auto &tab : m_mainWinSetting->arrayTab)
        if (tab)
            doAddTabWithIndex(tab->tabIndex, tab->shownName());
}

// Puts a tab with a given slot at the end of the row. Unlike doAddTab it selects nothing, so
// restoring several tabs causes no selection calls; selectedTabAtIndexOnLoad does that separately.
void CustomSegmentedCtr::doAddTabWithIndex(quint64 tabIndex, const QString &tabName)
{
    // A slot that is no tab, or one already in use (a damaged record), adds nothing.
    if (tabIndex >= quint64(kNumberOfTabs) || tabInUseWithSlot(tabIndex))
        return;
    CustomTab *tab = m_arrayTab[qsizetype(tabIndex)];
    tab->setLabel(tabName);
    tab->move(nextTabX(), kTabY);
    tab->setIsEnable(true);
    m_arrayTabEnable.append(tab);
    if (m_delegate)
        m_delegate->addTab(tabIndex);
}

void CustomSegmentedCtr::addTab()
{
    if (m_arrayTabEnable.size() >= kNumberOfTabs)
        return;
    // Tells yesButtonClickAtView that the name is for a new tab and not for m_renameTab.
    m_addNew = true;
    runNameDialog(false, QString(), false);
}

void CustomSegmentedCtr::doAddTab(const QString &tabName)
{
    CustomTab *tab = firstFreeTab();
    if (!tab)
        return;
    tab->setLabel(tabName);
    tab->move(nextTabX(), kTabY);
    tab->setIsEnable(true);
    m_arrayTabEnable.append(tab);
    // The delegate must know the tab before selectedTabAtIndex reports it as selected.
    if (m_delegate)
        m_delegate->addTab(tab->tabIndex());
    selectedTabAtIndex(tab->tabIndex());
}

// ---- Renaming ----

void CustomSegmentedCtr::renameTabAtIndex(quint64 tabIndex)
{
    CustomTab *tab = tabInUseWithSlot(tabIndex);
    if (!tab)
        return;
    // The callback gets only the dialog and the name, so the tab to rename is kept here.
    m_renameTab = tab;
    m_addNew = false;
    runNameDialog(true, tab->getLabel(), false);
}

void CustomSegmentedCtr::doRenameTab(const QString &tabName)
{
    if (m_renameTab)
        m_renameTab->setLabel(tabName);
}

// Shows the name dialog and leaves the answer to yesButtonClickAtView. The dialog lives on the
// stack, so the modal call has to last until it is closed. With keepForCopy its address is noted,
// which marks the answer as one for copyTabFromIndex; the address is cleared afterwards so that it
// never points to a dead dialog.
void CustomSegmentedCtr::runNameDialog(bool edit, const QString &name, bool keepForCopy)
{
    EditNameTabDlgCtr dialog(mainWindow());
    dialog.setEdit(edit, name);
    dialog.setDelegate(this);
    m_editNameNewTabClgCtr = keepForCopy ? &dialog : nullptr;
    dialog.showModalWindowWithParentWindow(mainWindow());
    m_editNameNewTabClgCtr = nullptr;
}

void CustomSegmentedCtr::yesButtonClickAtView(EditNameTabDlgCtr *dialog, const QString &name)
{
    if (dialog && dialog == m_editNameNewTabClgCtr) {
        // In copy mode the name is only stored; copyTabFromIndex goes on with it once the dialog
        // has closed.
        m_newName = name;
        return;
    }
    if (m_addNew)
        doAddTab(name);
    else
        doRenameTab(name);
}

// ---- Deleting ----

void CustomSegmentedCtr::removeTabAtIndex(quint64 tabIndex)
{
    // The confirmation carries no slot number, so it is kept for actOkClickedOnConfirmDlgCtrl.
    m_removeIndex = tabIndex;
    ConfirmDlgCtrl confirm(localizedString(QStringLiteral("MW_delete_dialog_title")),
                           localizedString(QStringLiteral("MW_delete_dialog_message")),
                           localizedString(QStringLiteral("button_done")),
                           localizedString(QStringLiteral("button_cancel")));
    confirm.setDelegate(this);
    confirm.showConfirmWindow(mainWindow());
    confirm.setDelegate(nullptr);
}

void CustomSegmentedCtr::actOkClickedOnConfirmDlgCtrl() { doRemoveTab(m_removeIndex); }

void CustomSegmentedCtr::doRemoveTab(quint64 tabIndex)
{
    CustomTab *tab = tabInUseWithSlot(tabIndex);
    // The last tab in use is never deleted (the menus do not offer it).
    if (!tab || m_arrayTabEnable.size() < 2)
        return;
    // The neighbours are looked up before the walk changes the order.
    const qint64 p = positionOf(tab);
    CustomTab *before = p > 0 ? m_arrayTabEnable[p - 1] : nullptr;
    CustomTab *after = p + 1 < m_arrayTabEnable.size() ? m_arrayTabEnable[p + 1] : nullptr;
    // Walk it to the end of the row: every tab right of it moves one place left.
    for (qint64 q = p; q + 1 < m_arrayTabEnable.size(); ++q) {
        // Each round swaps both the places on screen and the entries in the list, so the two stay
        // in step. Removing A from A B C gives B A C, then B C A, and removeLast drops A.
        CustomTab *a = m_arrayTabEnable[q];
        CustomTab *b = m_arrayTabEnable[q + 1];
        const QPoint pa = a->pos();
        a->move(b->pos());
        b->move(pa);
        m_arrayTabEnable.swapItemsAt(q, q + 1);
    }
    m_arrayTabEnable.removeLast();
    // The tab object is kept, switched off, for firstFreeTab to hand out again.
    tab->setIsEnable(false);
    tab->setIsSelected(false);
    if (m_delegate)
        m_delegate->removeTabAtIndex(tabIndex);
    // The right neighbour is selected, or the left one if the last tab went. This happens after
    // any deletion, also when the deleted tab was not the selected one; a neighbour already
    // selected stays so without a further call to the delegate.
    if (CustomTab *next = after ? after : before)
        selectedTabAtIndex(next->tabIndex());
}

// ---- Selecting ----

void CustomSegmentedCtr::applySelectionLooks(CustomTab *selected)
{
    // Goes over all slots, so a tab that is switched off cannot keep a stale selected mark.
    for (CustomTab *tab : m_arrayTab)
        tab->setIsSelected(tab == selected);
    for (CustomTab *tab : m_arrayTabEnable)
        if (tab != selected)
            tab->setNormalBackground();
    if (selected)
        selected->setSeletedBackground();
    // The line lies over the other tabs, under the selected one.
    m_bottomHorizonLine->raise();
    if (selected)
        selected->raise();
}

void CustomSegmentedCtr::selectedTabAtIndex(quint64 tabIndex)
{
    CustomTab *tab = tabInUseWithSlot(tabIndex);
    // Selecting the selected tab again does nothing, so the delegate hears only of real changes.
    if (!tab || tab->isSelected())
        return;
    applySelectionLooks(tab);
    if (m_delegate)
        m_delegate->selectedSegment(tabIndex);
}

// The selection after a restore. It has no early return: the delegate gets selectedSegmentOnLoad
// even if the tab was already selected or the slot is not in use, in which case no tab in use
// stays selected.
void CustomSegmentedCtr::selectedTabAtIndexOnLoad(quint64 tabIndex)
{
    CustomTab *selected = tabInUseWithSlot(tabIndex);
    for (CustomTab *tab : m_arrayTabEnable) {
        tab->setIsSelected(tab == selected);
        if (tab == selected)
            tab->setSeletedBackground();
        else
            tab->setNormalBackground();
    }
    m_bottomHorizonLine->raise();
    if (selected)
        selected->raise();
    if (m_delegate)
        m_delegate->selectedSegmentOnLoad(tabIndex);
}

void CustomSegmentedCtr::mouseDown(QMouseEvent *, quint64 tabIndex) { selectedTabAtIndex(tabIndex); }

// ---- Moving and copying ----

void CustomSegmentedCtr::movementCopyTab()
{
    // With no tab selected, the dialog starts from the first position.
    qint64 from = 0;
    for (qsizetype i = 0; i < m_arrayTabEnable.size(); ++i)
        if (m_arrayTabEnable[i]->isSelected())
            from = i;
    MovementAndCopyTabDlgCtr dialog(mainWindow());
    dialog.setArrayTabEnable(m_arrayTabEnable);
    dialog.setFromIndex(from);
    dialog.setDelegate(this);
    if (m_delegate) {
        CustomSegmentedCtrDelegate *d = m_delegate;
        dialog.setChartCounts({[d] { return d->getNumberOfChartAllTabs(); },
                               [d](qint64 position) { return d->getNumberOfChartAtTabIndex(position); },
                               [d] { d->alertOver64ChartWhenCopyTab(); }});
    }
    dialog.showModalWindowWithParentWindow(mainWindow());
}

// Moves a tab to x and lets it trade places with the tab whose place is now nearest. Used by the
// mouse and by movementTabFromIndex.
void CustomSegmentedCtr::dragStep(CustomTab *tab, int x)
{
    const qint64 n = m_arrayTabEnable.size();
    const qint64 p = positionOf(tab);
    if (p < 0)
        return;
    // Keeps the tab between the first and the last place in use.
    x = std::clamp(x, kFirstTabX, kFirstTabX + kTabStep * int(n - 1));
    tab->move(x, kTabY);
    // Rounds to the nearest place: 1.4 steps from the first place gives 1, 1.6 steps gives 2.
    const qint64 d = qint64(std::lround(double(x - kFirstTabX) / kTabStep));
    if (d != p && d >= 0 && d < n) {
        // This is a swap, not a shift: a jump over several places would leave the tabs between
        // where they are. Only the other tab is put in its place; the dragged one stays under the
        // pointer until endMovementInTab.
        m_arrayTabEnable.swapItemsAt(p, d);
        placeAtPosition(m_arrayTabEnable[p], p);
    }
}

// toIndex is the position to stand in front of, counted before the move. In A B C D, 0 to 3 gives
// B C A D, and 3 to 1 gives A D B C. A toIndex equal to fromIndex or one above it changes nothing.
// Steps of one place turn dragStep's swaps into a shift of the tabs passed.
void CustomSegmentedCtr::movementTabFromIndex(qint64 fromIndex, qint64 toIndex)
{
    if (fromIndex < 0 || fromIndex >= m_arrayTabEnable.size())
        return;
    CustomTab *tab = m_arrayTabEnable[fromIndex];
    if (fromIndex < toIndex - 1) {
        // One place to the right at a time, until it stands in front of toIndex.
        for (qint64 k = fromIndex; k < toIndex - 1; ++k)
            dragStep(tab, kFirstTabX + kTabStep * int(k + 1));
    } else if (toIndex < fromIndex) {
        for (qint64 k = fromIndex; k > toIndex; --k)
            dragStep(tab, kFirstTabX + kTabStep * int(k - 1));
    }
    placeAllAtPositions();
}

void CustomSegmentedCtr::moveTabToNextLocationAtIndex(qint64 index)
{
    // Copies an entry over its right neighbour and leaves the old entry standing, so for a while
    // the list holds a tab twice. The caller must work from right to left and then overwrite the
    // entry left over.
    if (index < 0 || index >= m_arrayTabEnable.size())
        return;
    if (index + 1 < m_arrayTabEnable.size())
        m_arrayTabEnable[index + 1] = m_arrayTabEnable[index];
    else
        m_arrayTabEnable.append(m_arrayTabEnable[index]);
}

void CustomSegmentedCtr::copyTabFromIndex(qint64 fromIndex, qint64 toIndex)
{
    const qint64 n = m_arrayTabEnable.size();
    // toIndex may equal n, which puts the copy at the end. A free slot is sure to exist past this
    // check.
    if (n >= kNumberOfTabs || fromIndex < 0 || fromIndex >= n || toIndex < 0 || toIndex > n)
        return;

    // 1. The proposed name: the next copy name no tab in use has.
    QSet<QString> names;
    for (CustomTab *tab : m_arrayTabEnable)
        names.insert(tab->getLabel());
    QString proposal = m_arrayTabEnable[fromIndex]->getLabel();
    do
        proposal = nextCopyName(proposal);
    while (names.contains(proposal));

    // 2. The name dialog in copy mode.
    m_newName.reset();
    // m_newName was emptied just before, so no value afterwards means the dialog ended without a
    // confirmed name; nothing has been changed by then.
    runNameDialog(true, proposal, true);
    if (!m_newName)
        return;
    const QString name = *m_newName;

    // 3. Room at toIndex: the tabs from toIndex on move one place right; the
    //    tab added at the end goes out of the list again.
    bool selectedByAdd = false;
    CustomTab *copy = nullptr;
    if (toIndex < n) {
        // In A B C with toIndex 1, doAddTab makes A B C X; then C and B are copied to the right,
        // giving A B B C, and step 4 writes X over position 1: A X B C. A source at or after
        // toIndex has thus moved one place right, which the delegate's copy call allows for.
        for (qint64 k = n - 1; k >= toIndex; --k) {
            if (k == n - 1) {
                doAddTab(QString());
                selectedByAdd = true;
                copy = m_arrayTabEnable.last();
            }
            moveTabToNextLocationAtIndex(k);
        }
    }
    // 4. The new tab, named and put at toIndex.
    if (!copy) {
        // Only for toIndex equal to n: no tab has to move, so the new one is appended directly.
        copy = firstFreeTab();
        if (!copy)
            return;
        copy->setIsEnable(true);
        m_arrayTabEnable.append(copy);
        if (m_delegate)
            m_delegate->addTab(copy->tabIndex());
    } else {
        m_arrayTabEnable[toIndex] = copy;
    }
    copy->setLabel(name);
    copy->setIsEnable(true);
    // 5. Every tab at its position.
    placeAllAtPositions();
    for (CustomTab *tab : m_arrayTabEnable)
        tab->move(tab->x(), kTabY);
    // 6. The screens follow; 7. the copy is selected.
    if (m_delegate)
        m_delegate->copyTabFromIndex(fromIndex >= toIndex ? fromIndex + 1 : fromIndex, toIndex);
    // Where room was made, doAddTab has already selected the copy; a copy at the end is selected
    // here, after the delegate has copied the screens.
    if (!selectedByAdd)
        selectedTabAtIndex(copy->tabIndex());
}

void CustomSegmentedCtr::movementInTab(CustomTab *tab, const QPoint &startPoint, const QPoint &currentPoint)
{
    // The difference is taken as the tab's new left edge.
    dragStep(tab, currentPoint.x() - startPoint.x());
}

void CustomSegmentedCtr::endMovementInTab(CustomTab *tab, const QPoint &, const QPoint &)
{
    // Dragging leaves the tab wherever the pointer was; the release snaps it to the place of its
    // position in the list.
    const qint64 p = positionOf(tab);
    if (p >= 0)
        placeAtPosition(tab, p);
}

// ---- The context menu ----

void CustomSegmentedCtr::setUpMenu(CustomTab *target, bool add, bool rename, bool remove, bool moveCopy)
{
    // One menu serves all tabs and the strip, so the target and the enabled entries must be set
    // anew before each opening. runMenuItem reads the target when an entry is chosen.
    m_menuTarget = target;
    m_menuItems[MenuAdd]->setEnabled(add);
    m_menuItems[MenuRename]->setEnabled(rename);
    m_menuItems[MenuDelete]->setEnabled(remove);
    m_menuItems[MenuMoveCopy]->setEnabled(moveCopy);
}

QMenu *CustomSegmentedCtr::menuForTab(CustomTab *tab)
{
    if (!tab || !m_arrayTabEnable.contains(tab))
        return setUpMenuForStrip();
    const int n = getNumberOfTab();
    // Adding needs a free slot, and deleting needs a second tab to remain.
    setUpMenu(tab, n < kNumberOfTabs, true, n > 1, true);
    return m_tabMenu;
}

QMenu *CustomSegmentedCtr::setUpMenuForStrip()
{
    setUpMenu(nullptr, getNumberOfTab() < kNumberOfTabs, false, false, false);
    return m_tabMenu;
}

void CustomSegmentedCtr::runMenuItem(MenuItem item)
{
    // Holds for direct calls as well: an entry the current target does not allow has no effect.
    if (!m_menuItems[size_t(item)]->isEnabled())
        return;
    CustomTab *target = m_menuTarget;
    // No target means the menu was opened on the empty strip, where only adding is possible.
    if (!target) {
        if (item == MenuAdd)
            addTab();
        return;
    }
    switch (item) {
    case MenuAdd: target->addNewTab(); break;
    case MenuRename: target->renameTab(); break;
    case MenuDelete: target->removeTab(); break;
    case MenuMoveCopy: target->movementCopyTab(); break;
    }
}

QMenu *CustomSegmentedCtr::getMenuFromCustomImageViewHandleCtrlLeftClickDelegate() { return setUpMenuForStrip(); }

QMenu *CustomSegmentedCtr::getMenuFromCustomImageHandleCtrlLeftClick(const QPoint &point)
{
    // The point is in the strip's coordinates, like the tabs' geometry. Beside the tabs, or in the
    // gap between two, the strip's menu is given.
    for (CustomTab *tab : m_arrayTabEnable)
        if (tab->geometry().contains(point))
            return menuForTab(tab);
    return setUpMenuForStrip();
}

void CustomSegmentedCtr::changeTooltip()
{
    // The constructor sets the tooltips without asking the setting, so this has to run for the
    // setting to take effect, and again after it changes.
    const bool show = TooltipSetting::isShowTooltip();
    for (int i = 0; i < 4; ++i)
        m_menuItems[size_t(i)]->setToolTip(show ? localizedString(QString::fromLatin1(kMenuTexts[i].tooltip)) : QString());
}
