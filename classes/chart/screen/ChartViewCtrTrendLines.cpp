// The chart screen's trend-line tools: where the chart shows them (its
// inline bar, the shared floating palette, nowhere), the palette following
// the chart selected last, the tool state the panes and the bar read and
// write, and the chart's own properties window.
#include <QComboBox>
#include <QToolButton>
#include "chart/container/ChartViewContainer.h"
#include "chart/pane/ChartView.h"
#include "chart/pane/LastSelectedChart.h"
#include "chart/screen/ChartViewCtr.h"
#include "chart/tools/ChangeTrendTypeDlg.h"
#include "chart/tools/TrendLinePalette.h"
#include "chart/tools/TrendLineToolBarView.h"
#include "chart/tools/TrendLineToolDlg.h"
#include "chartmodel/settings/ChartSettings.h"
#include "chartmodel/records/SettingTrendLineToolBarView.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "ui/kit/ChildWindows.h"
#include "ui/kit/ModalWindow.h"

namespace {

void postPaletteOpened()
{
    platform::NotificationCenter::defaultCenter().postNotificationName(kTrendLineIsOpenedNotification);
}

// The chart the palette asks for: the one the user worked in last.
class PaletteCharts final : public TrendLinePalette::Charts
{
public:
    std::optional<QColor> lastChartTrendLineColor() const override
    {
        if (ChartView *pane = LastSelectedChart::primaryChart())
            return pane->defaultTrendLineColor();
        return std::nullopt;
    }
    QObject *lastChartScreen() const override { return ChartViewCtr::lastChartViewCtrlIsSelected(); }
    std::optional<QString> pairTextOfScreen(QObject *screen) const override
    {
        const auto *chart = qobject_cast<ChartViewCtr *>(screen);
        QComboBox *pairs = chart ? chart->toolbar().controls().pubCurrencyPair : nullptr;
        if (!pairs)
            return std::nullopt;
        return pairs->currentText();
    }
};

} // namespace

void ChartViewCtr::installTrendLinePaletteCharts()
{
    static const PaletteCharts charts;
    TrendLinePalette::setCharts(&charts);
}

// ---- Where the tools show --------------------------------------------------------------

bool ChartViewCtr::isShowTrendLineToolDlg()
{
    return TrendLinePalette::isShown();
}

void ChartViewCtr::showTrendLineToolDlg(bool shown)
{
    TrendLinePalette::setShown(shown);
}

bool ChartViewCtr::isShowTrendLineTool() const
{
    return settings()->trendLineDisplay == ChartSettings::TrendLineToolBar;
}

void ChartViewCtr::openTrendLineToolDlg()
{
    // The palette shown: it closes, and every chart shows no tools.
    if (settings()->trendLineDisplay == ChartSettings::TrendLineToolPalette && isShowTrendLineToolDlg()) {
        TrendLineToolDlg::getTrendLineTool()->close();
        return;
    }
    if (isShowTrendLineTool()) {
        closeTrendLine();
        return;
    }
    const std::shared_ptr<SettingTrendLineToolBarView> own = ownTrendLineState();
    // A frame still at its default goes beside the trend-line button (where
    // the palette opens from this state).
    QToolButton *button = m_toolbar->controls().btnTrendline;
    if (own->rect.topLeft() == QPointF(465, 630) && button) {
        const QPoint below = button->mapToGlobal(QPoint(12, button->height() + 38));
        own->rect.moveTopLeft(QPointF(below.x(), below.y() - own->rect.height()));
    }
    if (own->rect.width() != 536)
        own->rect.setWidth(536);
    if (own->trendLineOption == SettingTrendLineToolBarView::ToolChangeType)
        m_trendLineBar->selectChangeTrendLine();
    else
        m_trendLineBar->setFocus(own->trendLineOption);
    openTrendLine();
}

void ChartViewCtr::openTrendLine()
{
    settings()->trendLineDisplay = ChartSettings::TrendLineToolBar;
    m_trendLineBar->show();
    m_trendLineBar->viewDidLoad();
    m_isTrendLineToolOpenedOneTime = true;
    m_chartView->updateMenuWhenTrendlineOpened();
    m_toolbar->setTrendlineButtonImages(true);
    handleToolDialogChanged();
    if (!m_isTemplateApplying)
        mainViewResize();
    m_isTemplateApplying = false;
}

void ChartViewCtr::closeTrendLine()
{
    if (settings()->trendLineDisplay == ChartSettings::TrendLineToolBar)
        settings()->trendLineDisplay = ChartSettings::TrendLineToolHidden;
    if (m_trendLineBar->isVisibleTo(this))
        m_trendLineBar->viewDidHideFromParentView();
    m_trendLineBar->hide();
    if (settings()->trendLineDisplay == ChartSettings::TrendLineToolHidden)
        m_toolbar->setTrendlineButtonImages(false);
    m_chartView->updateMenuWhenTrendlineClosed();
    handleToolDialogChanged();
    if (!m_isTemplateApplying)
        mainViewResize();
    m_isTemplateApplying = false;
    if (m_changeTrendTypeDlg)
        m_changeTrendTypeDlg->closeWindow();
}

void ChartViewCtr::trendLineToolDlgOpened()
{
    m_toolbar->setTrendlineButtonImages(true);
    const bool hadBar = isShowTrendLineTool();
    settings()->trendLineDisplay = ChartSettings::TrendLineToolPalette;
    if (hadBar)
        closeTrendLine();
}

void ChartViewCtr::trendLineToolDlgClosed()
{
    settings()->trendLineDisplay = ChartSettings::TrendLineToolHidden;
    m_toolbar->setTrendlineButtonImages(false);
}

void ChartViewCtr::showTrendLineToolsOfTemplate()
{
    // A shown palette keeps precedence; otherwise the template's inline bar
    // or no tools.
    if (isShowTrendLineToolDlg()) {
        settings()->trendLineDisplay = ChartSettings::TrendLineToolPalette;
        closeTrendLine();
    } else if (isShowTrendLineTool()) {
        m_isTemplateApplying = m_trendLineBar->isVisibleTo(this);
        openTrendLine();
    } else {
        settings()->trendLineDisplay = ChartSettings::TrendLineToolHidden;
        m_isTemplateApplying = !m_trendLineBar->isVisibleTo(this);
        closeTrendLine();
    }
    if (isShowTrendLineTool())
        showChangeTrendTypeDlgIfNeeded(true);
}

// ---- The palette -------------------------------------------------------------------------

void ChartViewCtr::attachTrendLinePalette()
{
    TrendLineToolDlg *palette = TrendLineToolDlg::getTrendLineTool();
    palette->attachToWindow(chartWindow());
    showTrendLineToolDlg(true);
    palette->loadTrendLineSetting();
    postPaletteOpened();
}

void ChartViewCtr::actOpenTrendLineToolDlg()
{
    TrendLineToolDlg *palette = TrendLineToolDlg::getTrendLineTool();
    palette->attachToWindow(chartWindow());
    showTrendLineToolDlg(true);
    // The palette starts from this chart's tools.
    ownTrendLineState()->copyTrendLineSettingFromCombine2Separate();
    palette->loadTrendLineSetting();
    postPaletteOpened();
}

void ChartViewCtr::setUpTrendLinePalette()
{
    auto &center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, kTrendLineIsOpenedNotification,
                       [this](const platform::Notification &) { trendLineToolDlgOpened(); });
    center.addObserver(this, kTrendLineIsClosedNotification,
                       [this](const platform::Notification &) { trendLineToolDlgClosed(); });
    // A new chart while the palette is shown takes its tools there.
    if (m_isFistLoading && isShowTrendLineToolDlg())
        settings()->trendLineDisplay = ChartSettings::TrendLineToolPalette;
    if (settings()->trendLineDisplay == ChartSettings::TrendLineToolPalette) {
        if (isShowTrendLineToolDlg()) {
            m_toolbar->setTrendlineButtonImages(true);
            return;
        }
        // A chart saved in palette mode opens the palette again, on the
        // shared state the settings store kept.
        SettingTrendLineToolBarView::loadSettingForTrendLineTool();
        attachTrendLinePalette();
        TrendLineToolDlg::getTrendLineTool()->showChangeTrendTypeDlgIfNeeded();
        TrendLineToolDlg::restorePosition();
    }
}

void ChartViewCtr::followTrendLinePalette()
{
    if (!isShowTrendLineToolDlg() || !TrendLineToolDlg::exists())
        return;
    QWidget *host = chartWindow();
    TrendLineToolDlg *palette = TrendLineToolDlg::getTrendLineTool();
    if (!host || palette->hostWindow() == host->window())
        return;
    // Closed (every chart shows no tools), then opened again on this
    // chart's window with the shared state.
    palette->close();
    attachTrendLinePalette();
}

// ---- The tool state --------------------------------------------------------------------

std::shared_ptr<SettingTrendLineToolBarView> ChartViewCtr::ownTrendLineState()
{
    std::shared_ptr<SettingTrendLineToolBarView> state = settings()->trendLineToolBarViewSettings();
    if (!state) {
        state = std::make_shared<SettingTrendLineToolBarView>();
        settings()->setTrendLineToolBarViewSettings(state);
    }
    return state;
}

std::shared_ptr<SettingTrendLineToolBarView> ChartViewCtr::getSettingTrendLineToolBarView()
{
    return isShowTrendLineToolDlg() ? SettingTrendLineToolBarView::getSettingTrendLineTool() : ownTrendLineState();
}

void ChartViewCtr::setTrendLineOption(int option)
{
    ownTrendLineState()->trendLineOption = option;
}

int ChartViewCtr::getTrendLineOption()
{
    return ownTrendLineState()->trendLineOption;
}

void ChartViewCtr::setMagnet()
{
    auto state = ownTrendLineState();
    state->isMagnet = !state->isMagnet;
}

bool ChartViewCtr::isMagnet()
{
    return getSettingTrendLineToolBarView()->isMagnet;
}

void ChartViewCtr::setIsOpen(bool open)
{
    ownTrendLineState()->isOpen = open;
}

bool ChartViewCtr::isOpen()
{
    return getSettingTrendLineToolBarView()->isOpen;
}

// The tool bar writes back the colour it shows with every change of the
// tool: the colour shown while none was chosen stays unchosen, so that it
// follows the pane.
void ChartViewCtr::setTrendLineColor(const QColor &color)
{
    const QColor pane = m_chartView ? m_chartView->chart()->defaultTrendLineColor() : QColor(255, 255, 255);
    ownTrendLineState()->takeShownTrendLineColor(color, pane);
}

QColor ChartViewCtr::getTrendLineColor()
{
    const QColor pane = m_chartView ? m_chartView->chart()->defaultTrendLineColor() : QColor(255, 255, 255);
    return ownTrendLineState()->shownTrendLineColor(pane);
}

void ChartViewCtr::handleToolDialogChanged()
{
    if (m_chartView)
        m_chartView->handleToolDialogChanged();
}

int ChartViewCtr::getLineWidth()
{
    return getSettingTrendLineToolBarView()->lineWidth;
}

void ChartViewCtr::setLineWidth(int width)
{
    ownTrendLineState()->lineWidth = width;
}

int ChartViewCtr::getLineStyle()
{
    return getSettingTrendLineToolBarView()->lineStyle;
}

void ChartViewCtr::setLineStyle(int style)
{
    ownTrendLineState()->lineStyle = style;
}

// ---- The chart's own properties window ------------------------------------------------

ChangeTrendTypeDlg *ChartViewCtr::getChangeTrendTypeDlg()
{
    if (!m_changeTrendTypeDlg) {
        m_changeTrendTypeDlg = new ChangeTrendTypeDlg;
        m_changeTrendTypeDlg->setTrendLineToolViewDelegate(this);
    }
    return m_changeTrendTypeDlg;
}

void ChartViewCtr::openChangeTrendTypeDlg()
{
    ChangeTrendTypeDlg *dlg = getChangeTrendTypeDlg();
    dlg->setDelegate(this);
    ChildWindows::setWindowLevel(dlg, 8);
    keepWindowOnScreen(dlg);
    if (std::exchange(m_isChangeTrendTypeOpenedOneTime, true)) {
        moveWindowOnScreen(dlg, ownTrendLineState()->changeTrendTypeLastPosition.toPoint());
    } else {
        // The first time beside the chart: its top-left corner on the
        // chart's top-right corner, as far as the screen allows.
        moveWindowOnScreen(dlg, mapToGlobal(QPoint(width(), 0)));
        setChangeTrendTypeDlgLastPosition(dlg->pos());
    }
    dlg->show();
    dlg->raise();
    dlg->setupWithTrendLine(nullptr);
}

void ChartViewCtr::closeChangeTrendTypeDlg()
{
    if (m_changeTrendTypeDlg) {
        if (QWidget *host = ChildWindows::parentWindow(m_changeTrendTypeDlg))
            ChildWindows::removeChildWindow(host, m_changeTrendTypeDlg);
        m_changeTrendTypeDlg->closeWindow();
    }
    m_trendLineBar->didChangeTrendTypeDlgClosed();
}

bool ChartViewCtr::isChangeTrendTypeDlgVisible()
{
    return m_changeTrendTypeDlg && m_changeTrendTypeDlg->isVisible();
}

void ChartViewCtr::setChangeTrendTypeDlgLastPosition(const QPointF &position)
{
    ownTrendLineState()->changeTrendTypeLastPosition = position;
}

void ChartViewCtr::setupChangeTrendTypeDlgWithTrendLine(const std::shared_ptr<TrendLine> &line)
{
    settings()->setLastTrendLineSelected(line);
    getChangeTrendTypeDlg()->setupWithTrendLine(line);
}

void ChartViewCtr::trendLinePropertiesDidChanged(const std::shared_ptr<TrendLine> &line)
{
    settings()->setLastTrendLineSelected(line);
    m_chartView->trendLinePropertiesDidChanged(line);
}

void ChartViewCtr::showChangeTrendTypeDlgIfNeeded(bool afterTemplate)
{
    // The chart's own tool is the change-properties tool and its bar is
    // open: the window comes back with the line last loaded into it.
    const std::shared_ptr<SettingTrendLineToolBarView> own = ownTrendLineState();
    if (own->trendLineOption != SettingTrendLineToolBarView::ToolChangeType || !own->isOpen || isShowTrendLineToolDlg())
        return;
    ChangeTrendTypeDlg *dlg = getChangeTrendTypeDlg();
    if (afterTemplate || !dlg->delegate()) {
        dlg->setDelegate(this);
        ChildWindows::setWindowLevel(dlg, afterTemplate ? 3 : 8);
        dlg->move(own->changeTrendTypeLastPosition.toPoint());
        dlg->setupWithTrendLine(settings()->lastTrendLineSelected());
    }
    if (afterTemplate || checkIfChartViewCtrlIsInSelectedTab())
        dlg->show();
}
