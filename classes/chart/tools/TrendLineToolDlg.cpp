/*
 * Connects the palette window to the shared tool-state record by acting as the delegate of its own
 * tool bar and of the properties window. The bar's reads and writes arrive as delegate calls and
 * go straight to the record, and changes go out as notifications, so no chart is called to apply
 * them. A small process-wide state beside the window holds the shown flag, the chart lookup and
 * the chart named for clearing; the TrendLinePalette functions expose it without creating a
 * palette. closeEvent is the path on which a visible palette stores its frame and hands the tools
 * back to the charts.
 */
#include "chart/tools/TrendLineToolDlg.h"

#include <QCloseEvent>
#include <QPointer>
#include <QVBoxLayout>
#include "appearance/ColorDataBases.h"
#include "chart/tools/TrendLinePalette.h"
#include "chart/tools/TrendLineToolBarView.h"
#include "chartmodel/records/SettingTrendLineToolBarView.h"
#include "core/LocalizedText.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "ui/kit/ChildWindows.h"
#include "ui/kit/ModalWindow.h"
#include "ui/theme/WidgetColors.h"

namespace {

struct PaletteState
{
    bool shown = false;
    // The chart screen whose pair's lines the next clear-all removes.
    QPointer<QObject> willClear;
    // Not owned: whoever registers it must keep it alive or call setCharts(nullptr) first. Null is
    // a normal value that the readers here check for.
    const TrendLinePalette::Charts *charts = nullptr;
};

PaletteState &state()
{
    static PaletteState s;
    return s;
}

// A QPointer because the widget can be deleted from outside, for instance along with a host
// window. It then reads null, and the next getTrendLineTool() builds a new palette instead of
// returning a dangling one.
QPointer<TrendLineToolDlg> &thePalette()
{
    static QPointer<TrendLineToolDlg> p;
    return p;
}

std::shared_ptr<SettingTrendLineToolBarView> record()
{
    return SettingTrendLineToolBarView::getSettingTrendLineTool();
}

// The colour new lines take while none is chosen: the last chart's own.
QColor unchosenColour()
{
    // Opaque white is the last resort, both when no charts are registered and when the lookup has
    // no colour to give.
    const auto colour = state().charts ? state().charts->lastChartTrendLineColor() : std::nullopt;
    return colour.value_or(QColor::fromRgbF(1, 1, 1, 1));
}

} // namespace

// ---- What the panes, tool bars and the properties window see --------------------------

namespace TrendLinePalette {

void setCharts(const Charts *charts)
{
    state().charts = charts;
}

bool isShown()
{
    return state().shown;
}

void setShown(bool shown)
{
    state().shown = shown;
}

// The screen is fixed at this moment, so selecting another chart afterwards does not redirect the
// pending clear. A screen destroyed in between empties the QPointer, and no pair is reported.
void nameChartToClear()
{
    state().willClear = state().charts ? state().charts->lastChartScreen() : nullptr;
}

std::optional<QString> pairTextOfChartWillClearTrendLine()
{
    QObject *screen = state().willClear;
    if (!screen || !state().charts)
        return std::nullopt;
    return state().charts->pairTextOfScreen(screen);
}

bool propertiesWindowShouldClose(QWidget *window)
{
    // Checking exists() first matters because getTrendLineTool() would otherwise create a palette
    // just to answer. False means the palette did not handle the close and the caller has to.
    if (!isShown() || !TrendLineToolDlg::exists())
        return false;
    TrendLineToolDlg::getTrendLineTool()->windowShouldClose(window);
    return true;
}

} // namespace TrendLinePalette

// ---- The palette ---------------------------------------------------------------------

TrendLineToolDlg *TrendLineToolDlg::getTrendLineTool()
{
    // The application deletes it with the other top-level windows at exit.
    if (!thePalette())
        thePalette() = new TrendLineToolDlg;
    return thePalette();
}

bool TrendLineToolDlg::exists()
{
    return !thePalette().isNull();
}

void TrendLineToolDlg::restorePosition()
{
    if (!exists())
        return;
    // Only the corner of the stored frame is used; the size comes from the layout, which fixes it.
    if (const auto shared = record())
        thePalette()->move(shared->rect.topLeft().toPoint());
}

TrendLineToolDlg::TrendLineToolDlg()
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("TrendLineToolDlg"));
    setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    setWindowTitle(localizedString(QStringLiteral("TLTD_title")));
    setBackgroundColour(this, ColorDataBases::colorTheme());
    m_bar = new TrendLineToolBarView(this, TrendLineToolBarView::Host::Palette);
    m_bar->setObjectName(QStringLiteral("trendLineToolBar"));
    // Set before initialize(), because the bar reaches the tool state only through its delegate.
    m_bar->setDelegate(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_bar);
    // Ties the window to the layout's size hint, so it follows the bar's size and the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_bar->initialize();
    // The callback tests this pointer rather than a bare this, so a logout delivered after the
    // palette is gone does nothing.
    QPointer<TrendLineToolDlg> self(this);
    platform::NotificationCenter::defaultCenter().addObserver(this, NOTIFICATION_LOGOUT,
                                                              [self](const platform::Notification &) {
                                                                  if (self)
                                                                      self->mainWindowDidLogOut();
                                                              });
}

TrendLineToolDlg::~TrendLineToolDlg()
{
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // Gone while shown (its host took it): the charts are not told, but
    // they follow their own tool state again.
    TrendLinePalette::setShown(false);
}

// The old host is released before the new one is attached, so the palette is not a child of two
// windows. With a null host it is still shown, just without a parent window.
void TrendLineToolDlg::attachToWindow(QWidget *host)
{
    if (QWidget *old = hostWindow())
        ChildWindows::removeChildWindow(old, this);
    // At the normal level, a tool window over its host only: an order or
    // quick-order window the user brings forward comes in front of it.
    if (host)
        ChildWindows::addChildWindow(host->window(), this);
    // The first time it goes where the shared record last saw it.
    if (!std::exchange(m_placed, true))
        restorePosition();
    show();
    raise();
}

QWidget *TrendLineToolDlg::hostWindow() const
{
    return ChildWindows::parentWindow(this);
}

void TrendLineToolDlg::loadTrendLineSetting()
{
    m_bar->viewDidLoad();
}

ChangeTrendTypeDlg *TrendLineToolDlg::placedChangeTrendTypeDlg()
{
    ChangeTrendTypeDlg *dlg = ChangeTrendTypeDlg::getChangeTrendTypeDlg();
    dlg->setDelegate(this);
    ChildWindows::setWindowLevel(dlg, 3);
    // QRect::topRight() is the last column inside the frame, hence the extra pixel. A palette
    // frame at x 100 and 200 wide has its right edge at 299, so the window is asked to start at
    // 300.
    keepWindowOnScreen(dlg);
    // Its top-left corner on the palette's top-right corner, as far as the
    // screen allows.
    moveWindowOnScreen(dlg, frameGeometry().topRight() + QPoint(1, 0));
    return dlg;
}

void TrendLineToolDlg::showChangeTrendTypeDlgIfNeeded()
{
    if (record()->trendLineOption != SettingTrendLineToolBarView::ToolChangeType)
        return;
    ChangeTrendTypeDlg *dlg = placedChangeTrendTypeDlg();
    dlg->setupWithTrendLine(nullptr);
    dlg->show();
}

// Any window other than the shared properties window gets true with nothing done. For the shared
// one the window closes first, then the bar goes back to its earlier tool.
bool TrendLineToolDlg::windowShouldClose(QWidget *window)
{
    if (!ChangeTrendTypeDlg::getChangeTrendTypeDlg() || window != ChangeTrendTypeDlg::getChangeTrendTypeDlg())
        return true;
    ChangeTrendTypeDlg::getChangeTrendTypeDlg()->closeWindow();
    // The change-properties tool ends; the tool used before comes back.
    m_bar->didChangeTrendTypeDlgClosed();
    return true;
}

void TrendLineToolDlg::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // A close request on an already hidden palette also arrives here. Returning keeps it from
    // overwriting the stored frame and posting the closed notification a second time.
    if (!isVisible())
        return;
    if (QWidget *host = hostWindow())
        ChildWindows::removeChildWindow(host, this);
    ChangeTrendTypeDlg *dlg = ChangeTrendTypeDlg::getChangeTrendTypeDlg();
    if (QWidget *dlgHost = ChildWindows::parentWindow(dlg))
        ChildWindows::removeChildWindow(dlgHost, dlg);
    // Closed directly and not through windowShouldClose(), so the step that brings the earlier
    // tool back is not run while the palette is going away.
    dlg->closeWindow();
    const auto shared = record();
    // Read while the window is still visible; restorePosition() later uses its top-left corner.
    shared->rect = QRectF(frameGeometry());
    shared->isOpen = false;
    // Each pane reads its own chart's tool state again.
    TrendLinePalette::setShown(false);
    // Comes after the shown flag is cleared, so panes that read their state again in response
    // already find the palette gone.
    m_bar->saveAndSendNotification();
    platform::NotificationCenter::defaultCenter().postNotificationName(kTrendLineIsClosedNotification);
}

void TrendLineToolDlg::mainWindowDidLogOut()
{
    // The record's open flag decides, not the window's visibility; close() then runs the full
    // teardown in closeEvent.
    const auto shared = record();
    if (!shared->isOpen)
        return;
    close();
}

// ---- TrendLineToolBarViewDelegate --------------------------------------------------------

std::shared_ptr<SettingTrendLineToolBarView> TrendLineToolDlg::getSettingTrendLineToolBarView()
{
    return record();
}

void TrendLineToolDlg::setTrendLineOption(int option)
{
    record()->trendLineOption = option;
}

int TrendLineToolDlg::getTrendLineOption()
{
    return record()->trendLineOption;
}

// A toggle, not a setter: calling it twice restores the earlier state, so callers wanting a given
// value must check isMagnet() first.
void TrendLineToolDlg::setMagnet()
{
    const auto shared = record();
    shared->isMagnet = !shared->isMagnet;
}

bool TrendLineToolDlg::isMagnet()
{
    return record()->isMagnet;
}

// Changes the flag alone; the window is neither shown nor closed by it.
void TrendLineToolDlg::setIsOpen(bool open)
{
    record()->isOpen = open;
}

bool TrendLineToolDlg::isOpen()
{
    return record()->isOpen;
}

// The fallback colour goes along with the chosen one, the same fallback getTrendLineColor()
// passes, so that writing and reading are judged against the same last chart.
void TrendLineToolDlg::setTrendLineColor(const QColor &color)
{
    record()->takeShownTrendLineColor(color, unchosenColour());
}

QColor TrendLineToolDlg::getTrendLineColor()
{
    return record()->shownTrendLineColor(unchosenColour());
}

// Carries no data: receivers read the record themselves, so it must be complete before this is
// posted.
void TrendLineToolDlg::handleToolDialogChanged()
{
    platform::NotificationCenter::defaultCenter().postNotificationName(kDrawTrendLineNotification);
}

void TrendLineToolDlg::openChangeTrendTypeDlg()
{
    ChangeTrendTypeDlg *dlg = placedChangeTrendTypeDlg();
    dlg->show();
    dlg->raise();
    // A new default line until a line is picked on a chart.
    dlg->setupWithTrendLine(nullptr);
}

// Goes through windowShouldClose(), so the bar also leaves the change-properties tool.
void TrendLineToolDlg::closeChangeTrendTypeDlg()
{
    windowShouldClose(ChangeTrendTypeDlg::getChangeTrendTypeDlg());
}

bool TrendLineToolDlg::isChangeTrendTypeDlgVisible()
{
    return ChangeTrendTypeDlg::getChangeTrendTypeDlg()->isVisible();
}

void TrendLineToolDlg::setupChangeTrendTypeDlgWithTrendLine(const std::shared_ptr<TrendLine> &line)
{
    ChangeTrendTypeDlg::getChangeTrendTypeDlg()->setupWithTrendLine(line);
}

int TrendLineToolDlg::getLineWidth()
{
    return record()->lineWidth;
}

// Stored as given, with no range check at this level.
void TrendLineToolDlg::setLineWidth(int width)
{
    record()->lineWidth = width;
}

int TrendLineToolDlg::getLineStyle()
{
    return record()->lineStyle;
}

void TrendLineToolDlg::setLineStyle(int style)
{
    record()->lineStyle = style;
}

// The same delegate call opens the palette from an inline bar; here it ends in closeEvent, which
// does the storing and notifying.
void TrendLineToolDlg::actOpenTrendLineToolDlg()
{
    close();
}

// The variant holds its own shared_ptr, so the line stays alive as long as the notification does.
void TrendLineToolDlg::trendLinePropertiesDidChanged(const std::shared_ptr<TrendLine> &line)
{
    platform::NotificationCenter::defaultCenter().postNotificationName(kTrendLineChangeComplete,
                                                                       QVariant::fromValue(line));
}
