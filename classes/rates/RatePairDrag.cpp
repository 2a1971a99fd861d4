#include "rates/RatePairDrag.h"

#include <QLabel>
#include <QWidget>
#include <climits>

#include "core/settings/MarketCondition.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MainWinCtr.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "mainwindow/ScreenInfo.h"
#include "mainwindow/SwitcherWindowCtr.h"
#include "mainwindow/TabContentView.h"
#include "mainwindow/WindowRequests.h"
#include "push/DataProvider.h"
#include "ui/kit/ChildWindows.h"
#include "ui/kit/WindowOrder.h"

namespace {
constexpr qint64 kModalPanelLevel = 8;
constexpr int kNone = INT_MAX;

QRect globalRectOf(const QWidget *widget)
{
    if (!widget || !widget->isVisible())
        return {};
    if (widget->isWindow())
        return widget->frameGeometry();
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

int orderedIndex(const QWidget *window)
{
    if (!window)
        return kNone;
    const int index = windowOrder()->orderedIndex(window);
    return index < 0 ? kNone : index;
}

// The screen's frame, when it has one.
MovableViewCtr *frameOf(NSBaseViewController *screen)
{
    MDIDelegate *delegate = screen ? screen->mdiDelegate() : nullptr;
    return delegate ? delegate->getMovableViewCtrl() : nullptr;
}

bool isDocked(NSBaseViewController *screen, QWidget *mainWindow)
{
    if (MovableViewCtr *frame = frameOf(screen))
        if (frame->screenSetting())
            return frame->screenSetting()->isMDI;
    return screen && mainWindow && screen->window() == mainWindow;
}

// The area of the screen in the main window: its frame's view, else itself.
QWidget *dockedAreaOf(NSBaseViewController *screen)
{
    if (MovableViewCtr *frame = frameOf(screen))
        if (frame->isViewLoaded())
            return frame->view();
    return screen;
}

QWidget *windowOf(NSBaseViewController *screen)
{
    if (MovableViewCtr *frame = frameOf(screen))
        if (frame->switcherWindow() && frame->switcherWindow()->window())
            return frame->switcherWindow()->window();
    return screen ? screen->window() : nullptr;
}
} // namespace

RatePairDrag &RatePairDrag::dragWindowFor(ScreenClass screenClass)
{
    static RatePairDrag list;
    static RatePairDrag panel;
    return screenClass == RateList ? list : panel;
}

RatePairDrag::~RatePairDrag() = default;

void RatePairDrag::ensureWindow()
{
    if (m_window)
        return;
    m_window = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                                      Qt::WindowDoesNotAcceptFocus);
    m_window->setAttribute(Qt::WA_ShowWithoutActivating);
    m_window->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_window->setObjectName(QStringLiteral("RatePairDragWindow"));
}

QWidget *RatePairDrag::window() const
{
    return m_window.get();
}

void RatePairDrag::show(const QPixmap &image, QWidget *parentWindow, const QPoint &globalTopLeft)
{
    ensureWindow();
    delete m_image;
    m_image = new QLabel(m_window.get());
    m_image->setPixmap(image);
    const QSize size = image.deviceIndependentSize().toSize();
    m_image->setGeometry(0, 0, size.width(), size.height());
    m_window->resize(size);
    if (parentWindow)
        ChildWindows::addChildWindow(parentWindow->window(), m_window.get());
    ChildWindows::setWindowLevel(m_window.get(), kModalPanelLevel);
    m_window->move(globalTopLeft);
    m_window->show();
}

void RatePairDrag::moveTo(const QPoint &globalTopLeft)
{
    if (m_window) {
        m_window->move(globalTopLeft);
        m_window->update();
    }
}

bool RatePairDrag::isVisible() const
{
    return m_window && m_window->isVisible();
}

void RatePairDrag::close()
{
    if (!m_window)
        return;
    delete m_image;
    m_image = nullptr;
    if (QWidget *parent = ChildWindows::parentWindow(m_window.get()))
        ChildWindows::removeChildWindow(parent, m_window.get());
    m_window->close();
}

bool RatePairDrag::myCurrencyPairSettingContainsSymbolText(const QString &symbolText)
{
    DataProvider *provider = dataProvider();
    if (!provider)
        return false;
    for (const auto &pair : provider->getSoftArrMarketConditionStoredForUpdatingUI())
        if (pair && pair->enable && pair->symbolText == symbolText)
            return true;
    return false;
}

RatePairDrag::Drop RatePairDrag::findDropTarget(NSBaseViewController *screen, const QPoint &globalPoint)
{
    Drop drop;
    WindowRequests *requests = windowRequests();
    QWidget *mainWindow = requests->window();
    auto *main = dynamic_cast<MainWinCtr *>(requests);
    const bool docked = isDocked(screen, mainWindow);

    // Candidates: the charts of the selected tab under the point, and the
    // windows that contain it.
    QList<QWidget *> chartsUnderPoint;
    QList<QWidget *> windows;
    if (TabContentView *tab = main ? main->getSelectedTabContent() : nullptr) {
        for (const ScreenInfoPtr &info : tab->arrScreenInfo()) {
            if (!info || !info->screen)
                continue;
            MovableViewCtr *frame = info->screen.get();
            NSBaseViewController *content = frame->contentCtr();
            if (!content)
                continue;
            const bool frameDocked = frame->screenSetting() ? frame->screenSetting()->isMDI : info->isMDI;
            if (content->isChartViewCtrl()) {
                if (frameDocked && frame->isViewLoaded() && globalRectOf(frame->view()).contains(globalPoint))
                    chartsUnderPoint.append(content);
                else if (!frameDocked && frame->switcherWindow() &&
                         globalRectOf(frame->switcherWindow()->window()).contains(globalPoint))
                    windows.append(content);
            } else if (content == screen && docked && frame->isViewLoaded() &&
                       globalRectOf(frame->view()).contains(globalPoint)) {
                windows.append(mainWindow);
            }
        }
    }
    if (docked && screen && !frameOf(screen) && globalRectOf(screen).contains(globalPoint) && mainWindow)
        windows.append(mainWindow); // a screen without a frame (in tests): itself
    for (QWidget *window : requests->pairDropWindows())
        if (window && globalRectOf(window->window()).contains(globalPoint))
            windows.append(window);

    // The front window among them; docked charts count as the main window.
    const int mainIndex = orderedIndex(mainWindow);
    int front = chartsUnderPoint.isEmpty() ? kNone : mainIndex;
    QWidget *frontWindow = nullptr;
    for (QWidget *candidate : std::as_const(windows)) {
        const int index = orderedIndex(candidate->window());
        if (index < front) {
            frontWindow = candidate;
            front = index;
        }
    }

    if (docked) {
        drop.inside = (front == kNone || front == mainIndex) && globalRectOf(dockedAreaOf(screen)).contains(globalPoint);
    } else {
        QWidget *own = windowOf(screen);
        drop.inside = orderedIndex(own) < front && globalRectOf(own).contains(globalPoint);
    }
    if (drop.inside)
        return drop;
    if (!chartsUnderPoint.isEmpty() && front == mainIndex) {
        // The chart whose frame is drawn on top in the tab.
        QWidget *top = nullptr;
        int topIndex = -1;
        for (QWidget *chart : std::as_const(chartsUnderPoint)) {
            QWidget *frameView = chart;
            while (frameView->parentWidget() && !qobject_cast<MainView *>(frameView))
                frameView = frameView->parentWidget();
            const QWidget *area = frameView->parentWidget();
            const int index = area ? int(area->children().indexOf(frameView)) : 0;
            if (index > topIndex) {
                topIndex = index;
                top = chart;
            }
        }
        drop.chart = top;
    } else if (frontWindow && frontWindow != mainWindow) {
        drop.window = frontWindow;
    }
    return drop;
}

bool RatePairDrag::dropOnTarget(const Drop &drop, const QString &symbolText)
{
    if (drop.inside || !myCurrencyPairSettingContainsSymbolText(symbolText))
        return false;
    QWidget *target = drop.chart ? drop.chart.data() : drop.window.data();
    if (!target)
        return false;
    return windowRequests()->dropCurrencyPair(target, symbolText);
}
