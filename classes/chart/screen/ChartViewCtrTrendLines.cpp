// The chart screen's trend-line tools: the inline tool bar opened and
// closed, and the chart's trend-line tool state, which the tool bar and the
// price pane read and write.
#include <QToolButton>
#include "chartmodel/records/ChartSettings.h"
#include "chartmodel/records/SettingTrendLineToolBarView.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/pane/ChartView.h"
#include "chart/screen/ChartViewCtr.h"
#include "chart/tools/TrendLineToolBarView.h"

bool ChartViewCtr::isShowTrendLineTool() const
{
    return settings()->trendLineDisplay == ChartSettings::TrendLineToolBar;
}

void ChartViewCtr::openTrendLine()
{
    settings()->trendLineDisplay = ChartSettings::TrendLineToolBar;
    m_trendLineBar->show();
    m_trendLineBar->viewDidLoad();
    m_chartView->updateMenuWhenTrendlineOpened();
    if (QToolButton *button = m_toolbar->controls().btnTrendline)
        button->setChecked(true);
    handleToolDialogChanged();
    mainViewResize();
}

void ChartViewCtr::closeTrendLine()
{
    if (settings()->trendLineDisplay == ChartSettings::TrendLineToolBar)
        settings()->trendLineDisplay = ChartSettings::TrendLineToolHidden;
    if (m_trendLineBar->isVisibleTo(this))
        m_trendLineBar->viewDidHideFromParentView();
    m_trendLineBar->hide();
    m_chartView->updateMenuWhenTrendlineClosed();
    handleToolDialogChanged();
    mainViewResize();
}

std::shared_ptr<SettingTrendLineToolBarView> ChartViewCtr::getSettingTrendLineToolBarView()
{
    std::shared_ptr<SettingTrendLineToolBarView> state = settings()->trendLineToolBarViewSettings();
    if (!state) {
        state = std::make_shared<SettingTrendLineToolBarView>();
        settings()->setTrendLineToolBarViewSettings(state);
    }
    return state;
}

void ChartViewCtr::setTrendLineOption(int option)
{
    getSettingTrendLineToolBarView()->trendLineOption = option;
}
int ChartViewCtr::getTrendLineOption()
{
    return getSettingTrendLineToolBarView()->trendLineOption;
}
void ChartViewCtr::setMagnet()
{
    auto state = getSettingTrendLineToolBarView();
    state->isMagnet = !state->isMagnet;
}
bool ChartViewCtr::isMagnet()
{
    return getSettingTrendLineToolBarView()->isMagnet;
}
void ChartViewCtr::setIsOpen(bool open)
{
    getSettingTrendLineToolBarView()->isOpen = open;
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
    if (!getSettingTrendLineToolBarView()->trendLineColorChosen && color == getTrendLineColor())
        return;
    getSettingTrendLineToolBarView()->chooseTrendLineColor(color);
}
QColor ChartViewCtr::getTrendLineColor()
{
    const OptionalColor chosen = getSettingTrendLineToolBarView()->chosenTrendLineColor();
    if (chosen)
        return *chosen;
    return m_chartView ? m_chartView->chart()->defaultTrendLineColor() : QColor(255, 255, 255);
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
    getSettingTrendLineToolBarView()->lineWidth = width;
}
int ChartViewCtr::getLineStyle()
{
    return getSettingTrendLineToolBarView()->lineStyle;
}
void ChartViewCtr::setLineStyle(int style)
{
    getSettingTrendLineToolBarView()->lineStyle = style;
}
