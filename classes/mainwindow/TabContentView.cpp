/*
 * Keeps the screens of one tab, attached ones as child views and detached ones in windows of their
 * own, and handles adding, limiting, arranging, hiding and closing them. customAddChildView turns
 * a frame and its record into a ScreenInfo in m_arrScreenInfo; charts and histories also go into
 * m_arrScreenInMenu and are counted. Frames call back through the delegate set there, and
 * closeView takes back the entry, the count and the menu item together. The order of
 * m_arrScreenInfo carries meaning, since updateScreenToTop moves the frame it is given to the end.
 */
#include "mainwindow/TabContentView.h"

#include <QApplication>
#include <QPainter>
#include <cmath>
#include "core/LocalizedText.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "core/settings/MenuSetting.h"
#include "mainwindow/CustomSegmentedCtr.h"
#include "mainwindow/FrameFit.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/api/MenuRequests.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "mainwindow/api/ScreenTypes.h"
#include "mainwindow/SwitcherWindowCtr.h"
#include "platform/Format.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/theme/ColorCorvane.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/dialogs/ConfirmCbDlgCtrl.h"

namespace {

// An attached view no taller than this counts as a minimised bar in autoArrange.
constexpr double kMinimisedHeight = 30.0;

// A closed screen's record takes the place of the tab's earlier records of
// its type when its row says so; otherwise they pile up, one per close.
bool replacesRecordOfItsType(int type)
{
    const ScreenType *row = ScreenTypes::find(type);
    return row && row->closeReplacesRecord;
}

void removeRecordsOfType(SettingScreenList &list, int type)
{
    // Null records in the list are passed over and stay where they are.
    list.removeIf([type](const SettingScreenPtr &r) { return r && r->screenType == type; });
}

} // namespace

TabContentView::TabContentView(MainWinCtr *mainWin, quint64 tabIndex, QWidget *parent)
    : QWidget(parent), m_mainWin(mainWin), m_tabIndex(tabIndex)
{
    setObjectName(QStringLiteral("TabContentView%1").arg(tabIndex));
}

TabContentView::~TabContentView() = default;

void TabContentView::setTabIndex(quint64 tabIndex)
{
    m_tabIndex = tabIndex;
    // Each screen is opened again under the new index, because the pushed data is addressed by
    // screen type and tab index; otherwise the screens would stay registered under the old number.
    for (const ScreenInfoPtr &info : m_arrScreenInfo)
        if (checkNotNullScreenInfo(info.get()))
            if (NSBaseViewController *screen = info->screen->contentCtr())
                screen->openFanOut(typeOf(*info), int(tabIndex));
}

// The guard for typeOf and for the loops that use a record: it is true only when the entry, its
// frame and the frame's record all exist.
bool TabContentView::checkNotNullScreenInfo(const ScreenInfo *info)
{
    return info && info->screen && info->screen->screenSetting();
}

// Dereferences frame and record unchecked, so checkNotNullScreenInfo must have passed for the
// entry.
int TabContentView::typeOf(const ScreenInfo &info) { return info.screen->screenSetting()->screenType; }

bool TabContentView::isHistoryType(int type)
{
    // A type without a row is neither history nor chart, so it falls under the rule of one screen
    // per tab in checkExistEnoughScreen.
    const ScreenType *row = ScreenTypes::find(type);
    return row && row->isHistory;
}

bool TabContentView::isChartType(int type)
{
    const ScreenType *row = ScreenTypes::find(type);
    return row && row->isChart;
}

ScreenInfoPtr TabContentView::firstUsableEntryOf(const MovableViewCtr *frame) const
{
    for (const ScreenInfoPtr &info : m_arrScreenInfo)
        if (checkNotNullScreenInfo(info.get()) && info->screen.get() == frame)
            return info;
    return nullptr;
}

ScreenInfoPtr TabContentView::firstUsableEntryOfType(int type) const
{
    for (const ScreenInfoPtr &info : m_arrScreenInfo)
        if (checkNotNullScreenInfo(info.get()) && typeOf(*info) == type)
            return info;
    return nullptr;
}

// Gives the dialogs their parent; without a main window controller it is whatever top-level window
// holds this widget.
QWidget *TabContentView::mainWindow() const { return m_mainWin ? m_mainWin->window() : window(); }

// ---------------------------------------------------------------------------
// Adding a screen

void TabContentView::customAddChildView(const std::shared_ptr<MovableViewCtr> &frame, int positioned,
                                        QWidget *relativeTo, bool reshow, SettingScreenPtr withScreenSetting,
                                        bool cascade, bool isSelectedTab)
{
    Q_UNUSED(positioned);
    Q_UNUSED(relativeTo);
    if (!frame)
        return;
    SettingScreenPtr setting = std::move(withScreenSetting);
    // Only a record handed in by the caller is cascaded. The frame's own record keeps its stored
    // position, whatever the caller asked for.
    if (!setting) {
        setting = frame->screenSetting();
        cascade = false;
    } else if (cascade) {
        cascadeView(*setting, frame->getHeaderHeight());
    }
    if (!setting)
        return;

    // A frame shown again is already registered, so this whole block is skipped: running it twice
    // would add a second entry and count the screen twice.
    if (!reshow) {
        frame->setDelegate(this);
        if (SwitcherWindowCtr *window = frame->switcherWindow())
            window->setTabDelegate(this);
        frame->setScreenSetting(setting);

        const int type = setting->screenType;
        if (isChartType(type)) {
            // The tab's own limit is tested first and decides the alert, so a tab that is full
            // shows its own message even when the total over all tabs is reached too. In both
            // cases the method ends before an entry is made or a view is shown.
            const bool tabFull = m_numberOfChart >= quint64(ScreenTypes::kChartsPerTab);
            if (tabFull
                || (m_mainWin && m_mainWin->tabs().getNumberOfChartAllTabs() >= ScreenTypes::kChartsInAllTabs)) {
                if (tabFull)
                    alertOverChart();
                else
                    alertAddOver64Chart();
                return;
            }
            ++m_numberOfChart;
            registerEntry(frame, *setting, true);
        } else if (isHistoryType(type)) {
            if (m_numberOfHistory >= quint64(ScreenTypes::kHistoriesPerTab)) {
                alertOverHistory();
                return;
            }
            ++m_numberOfHistory;
            registerEntry(frame, *setting, true);
        } else {
            // Other types are registered without a count or a limit here; their one-per-tab rule
            // is only answered by checkExistEnoughScreen, which the caller has to ask beforehand.
            registerEntry(frame, *setting, false);
        }
        updateMenu(this);
    }

    if (setting->isMDI) {
        // Setting a new parent hides a widget in Qt, so show has to follow setParent.
        if (QWidget *view = frame->view()) {
            view->setParent(this);
            view->show();
            view->raise();
        }
        frame->setMinimizeAndMaximize();
        frame->bringViewToTop(frame->view());
    } else {
        // In a tab that is not selected the detached window is not shown now; showSubScreenInTab
        // does it when the tab's screens are shown.
        if (isSelectedTab)
            frame->showSDI();
        if (setting->isMinimized)
            if (SwitcherWindowCtr *window = frame->switcherWindow())
                if (QWidget *w = window->window()) {
                    w->lower();
                    w->showMinimized();
                }
    }
    if (!reshow)
        frame->viewWillAppear();
}

void TabContentView::registerEntry(const std::shared_ptr<MovableViewCtr> &frame, const SettingScreen &record,
                                   bool inMenu)
{
    auto info = std::make_shared<ScreenInfo>();
    info->setScreen(frame, record.screenTag, record.isMDI);
    // The two lists share one ScreenInfo, so a later change by updateMDI or updateScreenToTop's
    // lookup concerns the same object the menu list holds. Removing a screen therefore means
    // taking it out of both.
    m_arrScreenInfo.append(info);
    if (inMenu) {
        m_arrScreenInMenu.append(info);
        // While the main window is still loading from its settings the menu is not told of single
        // entries.
        if (m_mainWin && !m_mainWin->isLoadedFromSetting())
            menuRequests().addSubMenuScreen(info.get());
    }
    // The screen hears the pushed data of its type as a screen of this tab.
    if (NSBaseViewController *screen = frame->contentCtr())
        screen->openFanOut(record.screenType, int(m_tabIndex));
}

void TabContentView::cascadeView(SettingScreen &screenSetting, double headerHeight)
{
    if (isHistoryType(screenSetting.screenType) && !screenSetting.isMDI) {
        // The counter wraps before use, so the places run from 0 to kCascadePlaces - 1 and the
        // next screen starts at the record's own position again. Attached frames have a separate
        // counter and do not disturb this one.
        if (m_cascadeSDIId > kCascadePlaces - 1)
            m_cascadeSDIId = 0;
        double titleBar = 0;
        // The step is the height of the main window's decoration. Without a main window it is 0
        // and the windows open on top of each other.
        if (QWidget *w = mainWindow())
            titleBar = w->frameGeometry().height() - w->geometry().height();
        const double offset = m_cascadeSDIId * titleBar;
        // Screen coordinates grow downwards here: down the screen is +y.
        screenSetting.rectSDI.translate(offset, offset);
        ++m_cascadeSDIId;
    }
    if (screenSetting.isMDI) {
        if (m_cascadeId > kCascadePlaces - 1)
            m_cascadeId = 0;
        // With a header of 24 the first frame moves by 0, the second by 24 and the third by 48 in
        // both directions, each measured from the position in its own record.
        const double offset = m_cascadeId * headerHeight;
        screenSetting.rectMDI.translate(offset, offset);
        ++m_cascadeId;
        // A new frame opens inside the tab shown (a screen's default size at a
        // large text can be wider than a small main window).
        QRectF &r = screenSetting.rectMDI;
        // Only the size is cut, never the position: in a tab 1000 wide, a frame at x 700 with
        // width 400 becomes 300 wide. A frame that starts beyond the edge has no room left and
        // keeps its size, as does a frame in a tab that is not visible, whose own size may not be
        // settled yet.
        const double roomRight = width() - r.x();
        const double roomBelow = height() - r.y();
        if (isVisible() && roomRight > 0 && r.width() > roomRight)
            r.setWidth(roomRight);
        if (isVisible() && roomBelow > 0 && r.height() > roomBelow)
            r.setHeight(roomBelow);
    }
}

// ---------------------------------------------------------------------------
// Limits

bool TabContentView::checkExistEnoughScreen(int type)
{
    // True means the screen must not be opened, and the user has then been told or asked where a
    // limit or warning applies. The tests run from history to the limit over all tabs, then to the
    // tab's own rules; histories leave here and never reach the chart tests.
    if (isHistoryType(type)) {
        if (m_numberOfHistory >= quint64(ScreenTypes::kHistoriesPerTab)) {
            alertOverHistory();
            return true;
        }
        return false;
    }
    if (isChartType(type) && m_mainWin
        && m_mainWin->tabs().getNumberOfChartAllTabs() >= ScreenTypes::kChartsInAllTabs) {
        alertAddOver64Chart();
        return true;
    }
    if (!firstUsableEntryOfType(type))
        return false; // the first chart of a tab meets only the 64 limit
    // This refusal shows no alert, so a caller that gets true may use refocusedScreen to bring the
    // existing screen forward.
    if (!isChartType(type))
        return true; // one screen of each other type per tab
    if (m_numberOfChart >= quint64(ScreenTypes::kChartsPerTab)) {
        alertOverChart();
        return true;
    }
    // The count does not yet include the new chart, hence the - 1: the question starts with the
    // chart that would be number kChartWarningFrom.
    if (m_numberOfChart < quint64(ScreenTypes::kChartWarningFrom - 1))
        return false;
    // The two methods answer in opposite senses: askChartWarning gives true for going on, this one
    // gives true for stopping.
    return !askChartWarning();
}

bool TabContentView::askChartWarning()
{
    // Returns true when the chart may be added. Nobody is asked if the warning has been switched
    // off, or while settings are loading or a tab is being copied, since those add many charts in
    // a row.
    const std::shared_ptr<OrderSettings> settings = OrderSettings::getOrderSettings();
    const std::shared_ptr<OrderOperationSettings> operation = settings ? settings->orderOperation() : nullptr;
    if ((operation && operation->notDisplayOver8ChartWarning)
        || (m_mainWin && (m_mainWin->isLoadedFromSetting() || m_mainWin->tabs().isTabCopying())))
        return true;
    ConfirmCbDlgCtrl warning(localizedString(QStringLiteral("ADD_CHART_OVER_ALERT_TITLE")),
                             localizedString(QStringLiteral("ADD_CHART_OVER_ALERT_MESSAGE")),
                             localizedString(QStringLiteral("ERR_ALLOWABLE_SPREAD_DONT_SHOW_AGAIN_MESSAGE")),
                             localizedString(QStringLiteral("MW_save_all_settings_confirm_dlg_yes")),
                             localizedString(QStringLiteral("MW_save_all_settings_confirm_dlg_no")));
    warning.showAlertWindow(mainWindow());
    switch (warning.buttonCbResult()) {
    // Results 1 and 2 both go on, but only 1 also stores the wish not to be asked again; any other
    // result, such as a dialog left without an answer, refuses the chart.
    case 1:
        if (settings) {
            // The flag is set on a copy, or on defaults if there was no object yet, and the copy
            // is then handed over through setOrderOperation; the shared object other holders may
            // have is not changed under them.
            auto changed = operation ? std::make_shared<OrderOperationSettings>(*operation)
                                     : OrderOperationSettings::initWithDefault();
            changed->notDisplayOver8ChartWarning = true;
            settings->setOrderOperation(changed);
        }
        return true;
    case 2: return true;
    default: return false;
    }
}

// The alert of a limit, modal over the main window: the message text is a
// format with the limit as its one number.
void TabContentView::showLimitAlert(const QString &titleKey, const QString &messageKey, int limit)
{
    AlertDlgCtrl alert(localizedString(titleKey), platform::format(localizedString(messageKey), limit),
                       localizedString(QStringLiteral("OK")));
    alert.showAlertWindow(mainWindow());
}

void TabContentView::alertOverChart()
{
    showLimitAlert(QStringLiteral("MW_over_chart_dialog_title"), QStringLiteral("MW_over_chart_dialog_message"),
                   ScreenTypes::kChartsPerTab);
}

void TabContentView::alertOverHistory()
{
    showLimitAlert(QStringLiteral("MW_over_history_dialog_title"), QStringLiteral("MW_over_history_dialog_message"),
                   ScreenTypes::kHistoriesPerTab);
}

void TabContentView::alertAddOver64Chart()
{
    showLimitAlert(QStringLiteral("MW_over_chart_dialog_title"),
                   QStringLiteral("MW_over_chart64_add_dialog_message"), ScreenTypes::kChartsInAllTabs);
}

// ---------------------------------------------------------------------------
// Queries and focus

bool TabContentView::checkExistScreen(int type) const { return firstUsableEntryOfType(type) != nullptr; }

void TabContentView::refocusedScreen(int type)
{
    // A tab can hold several charts, so the type alone does not say which one is meant, and
    // nothing is brought forward.
    if (isChartType(type))
        return;
    const ScreenInfoPtr info = firstUsableEntryOfType(type);
    if (!info)
        return;
    if (info->isMDI) {
        info->screen->bringViewToTop(info->screen->view());
    } else if (SwitcherWindowCtr *window = info->screen->switcherWindow()) {
        if (QWidget *w = window->window()) {
            w->raise();
            w->activateWindow();
        }
    }
}

bool TabContentView::checkScreenIsMatchCurrency(int type, const QString &currency) const
{
    // The loop runs over a copy of the list, so it stays valid should a screen's answer lead to
    // entries being added or removed. One matching screen is enough; with no screen of the type
    // the result is false.
    const QList<ScreenInfoPtr> entries = m_arrScreenInfo;
    for (const ScreenInfoPtr &info : entries)
        if (checkNotNullScreenInfo(info.get()) && typeOf(*info) == type)
            if (NSBaseViewController *screen = info->screen->contentCtr())
                if (screen->checkScreenIsMatchCurrency(currency))
                    return true;
    return false;
}

void TabContentView::updateChildScreenLayout(int type)
{
    const QList<ScreenInfoPtr> entries = m_arrScreenInfo;
    // Every screen of the type is laid out before the frames are fitted, because the fitting asks
    // the screens for their row heights.
    for (const ScreenInfoPtr &info : entries)
        if (checkNotNullScreenInfo(info.get()) && typeOf(*info) == type)
            if (NSBaseViewController *screen = info->screen->contentCtr())
                screen->updateScreenLayout();
    // Controls shown or hidden may change the room a list's row needs.
    fitFramesToTheirScreens();
}

void TabContentView::updateMenu(QWidget *sender)
{
    // Without a main window controller there is no menu to reach, so the call is dropped.
    if (m_mainWin)
        menuRequests().updateMenu(sender);
}

// ---------------------------------------------------------------------------
// Leaving, selecting and deleting the tab

void TabContentView::hidenSubScreenInTab()
{
    // Two passes: first the detached windows are hidden and their positions written to the
    // records, then every screen, attached or not, hears viewWillDisappear. Attached views need no
    // hiding of their own, as they are children of this widget.
    const QList<ScreenInfoPtr> entries = m_arrScreenInfo;
    for (const ScreenInfoPtr &info : entries) {
        if (!checkNotNullScreenInfo(info.get()) || info->isMDI)
            continue;
        // This flag marks the window as hidden with its tab, as opposed to closed by the user,
        // which would close the screen.
        info->screen->setHidenSwitcherWindow(true);
        if (SwitcherWindowCtr *window = info->screen->switcherWindow())
            if (QWidget *w = window->window())
                info->screen->screenSetting()->rectSDI = QRectF(w->geometry());
        info->screen->setIsFirstLoaded(true);
    }
    for (const ScreenInfoPtr &info : entries)
        if (checkNotNullScreenInfo(info.get()))
            info->screen->viewWillDisappear();
}

void TabContentView::showSubScreenInTab()
{
    // The counterpart of hidenSubScreenInTab. Here the record's isMDI decides where the screen is
    // shown, while the hiding goes by the entry's flag, so the two have to agree.
    const QList<ScreenInfoPtr> entries = m_arrScreenInfo;
    for (const ScreenInfoPtr &info : entries) {
        if (!checkNotNullScreenInfo(info.get()))
            continue;
        if (info->screen->screenSetting()->isMDI)
            info->screen->showMDI();
        else
            info->screen->showSDI();
        info->screen->viewWillAppear();
    }
}

void TabContentView::removeSubScreenInTab()
{
    // Closing a frame can come back into closeView, which removes entries from m_arrScreenInfo.
    // The copy keeps the loop valid and the local pointer keeps the frame alive until its close
    // has returned.
    const QList<ScreenInfoPtr> entries = m_arrScreenInfo;
    for (const ScreenInfoPtr &info : entries) {
        if (!checkNotNullScreenInfo(info.get()))
            continue;
        const std::shared_ptr<MovableViewCtr> frame = info->screen;
        if (info->isMDI) {
            if (QWidget *view = frame->view())
                view->hide();
        } else {
            // The window is marked as hidden and its position stored before the close, because
            // closeView may save the record for a later reopening.
            frame->setHidenSwitcherWindow(true);
            if (SwitcherWindowCtr *window = frame->switcherWindow())
                if (QWidget *w = window->window())
                    frame->screenSetting()->rectSDI = QRectF(w->geometry());
        }
        frame->closeBtnClick();
    }
}

void TabContentView::removeAllSubScreen()
{
    // The screens are closed first, while their entries can still be found; only then are the
    // lists emptied and the counts reset. Records saved in this tab by those closes are dropped
    // with m_arrScreenSaved, but the copies handed to the program's list and the other tabs
    // remain.
    removeSubScreenInTab();
    m_arrScreenInMenu.clear();
    m_arrScreenInfo.clear();
    m_arrScreenSaved.clear();
    m_numberOfChart = 0;
    m_numberOfHistory = 0;
}

void TabContentView::moveMainWindowToBack()
{
    for (const ScreenInfoPtr &info : m_arrScreenInfo) {
        if (!checkNotNullScreenInfo(info.get()) || info->screen->screenSetting()->isMDI)
            continue;
        // The main window goes directly below the first detached window: that
        // window comes up above it.
        if (SwitcherWindowCtr *window = info->screen->switcherWindow())
            if (QWidget *w = window->window(); w && w->isVisible())
                w->raise();
        // The loop ends at the first detached entry in list order, even if its window is missing
        // or hidden; later ones are not tried.
        return;
    }
}

// ---------------------------------------------------------------------------
// Arranging

void TabContentView::fitFramesToTheirScreens()
{
    // The two lists run in parallel: index i in frames and in rects is the same screen, so both
    // must be filled together and skipped together.
    QList<MovableViewCtr *> frames;
    QList<framefit::Frame> rects;
    for (const ScreenInfoPtr &info : m_arrScreenInfo) {
        if (!checkNotNullScreenInfo(info.get()) || !info->isMDI)
            continue;
        MovableViewCtr *frame = info->screen.get();
        NSBaseViewController *screen = frame->contentCtr();
        // Only frames in the normal state take part; a minimised or maximised frame has a size
        // that does not come from its screen's rows.
        if (!frame->view() || !screen || frame->states().btnClicked() != MovableViewCtr::kStateNormal)
            continue;
        const int least = screen->heightForOneRow();
        // The wanted height is never below the least one: 40 and 25 give 40. A screen that reports
        // 0 for one row passes 0 for both heights and so states no need of its own.
        const int wanted = std::max(least, screen->heightForOneRowEach());
        frames.append(frame);
        rects.append({frame->viewFrame().toRect(), least > 0 ? MovableViewCtr::frameHeightAround(least) : 0,
                      least > 0 ? MovableViewCtr::frameHeightAround(wanted) : 0});
    }
    const QList<QRect> fitted = framefit::fitted(rects, size());
    for (qsizetype i = 0; i < frames.size(); ++i) {
        // Frames whose rectangle did not change are left alone, so finishMoving runs only for
        // those really moved or resized.
        if (fitted[i] == rects[i].rect)
            continue;
        frames[i]->setViewFrame(QRectF(fitted[i]));
        frames[i]->finishMoving();
    }
}

void TabContentView::autoArrange(bool horizontal)
{
    QList<MovableViewCtr *> frames;
    for (const ScreenInfoPtr &info : m_arrScreenInfo) {
        if (!checkNotNullScreenInfo(info.get()) || !info->isMDI)
            continue;
        QWidget *view = info->screen->view();
        if (!view || view->height() <= kMinimisedHeight)
            continue; // minimised bars keep their places
        // The frame goes back to its normal state before the cells are given out, so that the
        // distances below are measured from its normal position.
        info->screen->backToNormalMDI();
        frames.append(info->screen.get());
    }
    const int n = int(frames.size());
    // Leaves before the divisions by n.
    if (n == 0)
        return;

    const float W = float(width());
    const float H = float(height());
    int c = 1;
    float w = W;
    float h = H / float(n);
    if (horizontal) {
        c = n;
        w = W / float(n);
        h = H;
    } else {
        if (n >= 2) {
            // The number of columns at least 300 wide that fit: a width of 1200 gives 4. Below 2
            // the single column stays.
            const int m = int(W / 300.0f);
            if (m >= 2 && W > 2.5f * h) {
                // Columns are added while the cells are wider than 2.5 times their height. For 4
                // frames in 1200 x 800 one column would give 1200 x 200; two columns give 2 rows
                // of 600 x 400, and as 600 is not above 1000 the loop ends there.
                do {
                    ++c;
                    // Rounds up without floating point: 5 frames in 2 columns need (5 - 1) / 2 + 1
                    // = 3 rows.
                    const int r = (n - 1) / c + 1;
                    w = W / float(c);
                    h = H / float(r);
                } while (c < n && c < m && w > 2.5f * h);
            }
        }
        // 31 is just above kMinimisedHeight, so an arranged frame is not taken for a minimised bar
        // the next time. With these lower bounds the grid can reach past the tab's edge: 40 frames
        // in one column of a tab 800 high get 31 each instead of 20.
        h = std::max(h, 31.0f);
        w = std::max(w, 300.0f);
    }
    const int cellW = int(std::lround(w));
    const int cellH = int(std::lround(h));

    for (int i = 0; i < n; ++i) {
        const int column = i % c;
        const int row = i / c;
        // Positions are rounded from the exact product rather than added up from rounded widths,
        // so the error does not grow. Three columns over 1000 start at 0, 333 and 667, each 333
        // wide, and the last ends at the edge.
        const QRect cell(int(std::lround(float(column) * w)), int(std::lround(float(row) * h)), cellW, cellH);
        const QPointF centre(cell.x() + cellW / 2.0, cell.y() + cellH / 2.0);
        // Each cell takes the nearest frame still left, which keeps frames close to where the user
        // had them. The choice is made cell by cell, so an earlier cell can take a frame that
        // would suit a later one better. Squared distances are enough for comparing.
        qsizetype best = -1;
        double bestDistance = 0;
        for (qsizetype k = 0; k < frames.size(); ++k) {
            const QPointF viewCentre = QRectF(frames[k]->view()->geometry()).center();
            const double dx = viewCentre.x() - centre.x();
            const double dy = viewCentre.y() - centre.y();
            const double distance = dx * dx + dy * dy;
            if (best < 0 || distance < bestDistance) {
                best = k;
                bestDistance = distance;
            }
        }
        // Taking the frame out of the list gives it one cell only. There are n cells for n frames,
        // so the list is never empty when a cell looks for its frame and best is always set.
        MovableViewCtr *frame = frames.takeAt(best);
        frame->view()->setGeometry(cell);
        frame->finishMoving();
    }
}

// ---------------------------------------------------------------------------
// What the frames ask

void TabContentView::addViewToMinimizeList(MovableViewCtr *frame)
{
    // The list holds plain pointers and does not keep the frames alive, which is why closeView has
    // to take a closed frame out.
    if (frame)
        m_arrayMinimizeView.append(frame);
}

void TabContentView::removeViewOutMinimizeList(MovableViewCtr *frame) { m_arrayMinimizeView.removeAll(frame); }

QList<MovableViewCtr *> TabContentView::getAllMDIView()
{
    QList<MovableViewCtr *> out;
    // A record is not required here, unlike in most loops of this class, so a caller must not
    // count on screenSetting being there. The pointers are valid only while the entries hold their
    // frames.
    for (const ScreenInfoPtr &info : m_arrScreenInfo)
        if (info && info->screen && info->isMDI)
            out.append(info->screen.get());
    return out;
}

bool TabContentView::isEnableMagnet()
{
    const std::shared_ptr<MenuSetting> setting = m_mainWin ? m_mainWin->menuSetting() : nullptr;
    // Off when there is no main window or no menu setting to ask.
    return setting && setting->isMagnetEnabled;
}

void TabContentView::updateScreenToTop(MovableViewCtr *frame)
{
    // Moving the entry to the end keeps the list in order of use. A frame that is not registered
    // changes nothing in the list, but the views are still raised below.
    if (const ScreenInfoPtr info = firstUsableEntryOf(frame)) {
        m_arrScreenInfo.removeOne(info);
        m_arrScreenInfo.append(info);
    }
    // Every view of the tab again, in its present order: the frame stays on top.
    QWidget *holder = frame && frame->view() ? frame->view()->parentWidget() : this;
    if (!holder)
        return;
    // The views are collected first because raise moves a widget to the end of its parent's
    // children, which would reorder the list under the loop. Child windows are left out, as they
    // are stacked by the desktop.
    QList<QWidget *> views;
    for (QObject *child : holder->children())
        if (auto *w = qobject_cast<QWidget *>(child); w && !w->isWindow())
            views.append(w);
    for (QWidget *w : views)
        w->raise();
}

void TabContentView::closeView(MovableViewCtr *frame)
{
    // The copied list and found keep the entry, and through it the frame, alive to the end of this
    // method, even after both member lists have let go of it. A frame without a usable entry only
    // leads to the menu update.
    const QList<ScreenInfoPtr> entries = m_arrScreenInfo;
    ScreenInfoPtr found;
    for (const ScreenInfoPtr &info : entries)
        if (checkNotNullScreenInfo(info.get()) && info->screen.get() == frame) {
            found = info;
            break;
        }
    if (found) {
        const int type = typeOf(*found);
        MenuRequests *menu = m_mainWin ? &menuRequests() : nullptr;
        // The test against 0 keeps the count from running below zero, which would upset the limit
        // checks that compare it.
        if (isChartType(type) && m_numberOfChart != 0) {
            --m_numberOfChart;
            if (menu)
                menu->deleteSubMenuScreen(found.get());
        } else if (isHistoryType(type) && m_numberOfHistory != 0) {
            --m_numberOfHistory;
            if (menu)
                menu->deleteSubMenuScreen(found.get());
        }
        NSBaseViewController *screen = frame->contentCtr();
        // The record is taken while the screen still has its local setting; that is cleared only
        // further down.
        if (screen && screen->isSavedAfterClose())
            rememberClosedScreen(frame->getScreenSetting());
        m_arrScreenInfo.removeOne(found);
        m_arrScreenInMenu.removeOne(found);
        if (screen)
            screen->setLocalSetting(nullptr);
        // A frame closed while minimised no longer holds a place among the
        // minimised bars (the list keeps no frame that has gone).
        m_arrayMinimizeView.removeAll(frame);
    }
    updateMenu(this);
}

void TabContentView::rememberInTabList(SettingScreenList &list, const SettingScreenPtr &record)
{
    // With a list of types 3 and 5, a new record of type 3 leaves 5 and the new 3 if the type
    // replaces its records, and 3, 5 and the new 3 if not. The record must not be null.
    if (replacesRecordOfItsType(record->screenType))
        removeRecordsOfType(list, record->screenType);
    list.append(record);
}

void TabContentView::rememberClosedScreen(const SettingScreenPtr &record)
{
    if (!record)
        return;
    // The same record object goes into this tab's list, the program's list and those of the other
    // tabs, so a change made through one of them shows in all.
    rememberInTabList(m_arrScreenSaved, record);
    if (m_mainWin) {
        // The program's list keeps one record per type, whatever the type.
        SettingScreenList &program = m_mainWin->tabs().tempArrScreenSaved();
        removeRecordsOfType(program, record->screenType);
        program.append(record);
        if (CustomSegmentedCtr *strip = m_mainWin->tabs().customSegmentCtr())
            for (CustomTab *tab : strip->getCurrentArrayTab())
                if (TabContentView *other = m_mainWin->tabs().getTabContentByIndex(tab->tabIndex());
                    other && other != this)
                    rememberInTabList(other->arrScreenSaved(), record);
    }
}

void TabContentView::reshowView(MovableViewCtr *frame)
{
    // Brings an existing frame back into this tab without touching entries, counts or the menu;
    // closed frames have to go through customAddChildView.
    if (!frame || !frame->view())
        return;
    QWidget *view = frame->view();
    view->setParent(this);
    view->show();
    view->raise();
    frame->bringViewToTop(view);
}

void TabContentView::updateMDI(bool isMDI, MovableViewCtr *object)
{
    // Only the entry's flag changes here; the record's own isMDI is left to the frame.
    for (const ScreenInfoPtr &info : m_arrScreenInfo)
        if (checkNotNullScreenInfo(info.get()) && info->screen.get() == object)
            info->isMDI = isMDI;
}

void TabContentView::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    const std::optional<QVariantMap> general = ColorDataBases::getGeneralColorDatabase();
    // The colour comes from the general colour database at every paint, so a change there shows
    // with the next repaint. If the database or a readable colour is missing, the palette's window
    // colour fills the tab.
    const OptionalColor colour =
        general ? ColorCorvane::initWithHTMLString(general->value(QStringLiteral("Color.DesktopBG")).toString()) : std::nullopt;
    painter.fillRect(rect(), colour.value_or(palette().color(QPalette::Window)));
}
