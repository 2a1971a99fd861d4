#pragma once
// A plain frame around one chart container, standing in for the chart
// screen: it joins the push fan-out as a chart screen of the pair and
// forwards what the push layer hands a chart screen (rates, the half-second
// redraw, the order and position lists) to the container, keeps the chart's
// trend-line tool state, and offers the screen's commands as buttons
// (price-axis zoom, cross line, print, CSV).
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include "ChartViewTestSupport.h"
#include "chart/container/ChartPrinting.h"
#include "chart/pane/LastSelectedChart.h"
#include "chart/tools/TrendLineToolBarView.h"
#include "ui/kit/PushReceiverAdapter.h"

class ChartFrame : public QWidget, public PushReceiverHooks, public ChartViewContainerDelegate
{
public:
    explicit ChartFrame(const std::shared_ptr<ChartSettings> &settings, QSize size = QSize(1100, 760))
    {
        resize(size);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        toolBar = new TrendLineToolBarView(this);
        toolBar->setDelegate(&tools);
        column->addWidget(toolBar);
        container = new ChartViewContainer(QRectF(0, 0, size.width(), size.height() - 70), settings, false, this);
        container->setDelegate(this);
        container->setTlDelegate(&tools);
        tools.pane = container->chart();
        // The chart screen selected last, for the panes.
        LastSelectedChart::set(container->chart(), this);
        toolBar->initialize();
        toolBar->hide();
        column->addWidget(container, 1);
        auto *buttons = new QHBoxLayout;
        const auto button = [&](const char *name, std::function<void()> action) {
            auto *b = new QPushButton(QString::fromLatin1(name), this);
            b->setObjectName(QString::fromLatin1(name));
            QObject::connect(b, &QPushButton::clicked, b, std::move(action));
            buttons->addWidget(b);
            return b;
        };
        button("zoom in", [this] { zoom(1); });
        button("zoom out", [this] { zoom(-1); });
        button("trend lines", [this] { chartSelectMenuTrendline(); });
        button("cross line", [this] { chartSelectMenuCrossline(!container->getCrosslineEnabled(), true); });
        button("print", [this] { ChartPrinting::openPrintDlg(*container, QString()); });
        button("csv", [this] { ChartPrinting::openCSVDlg(*container, this); });
        buttons->addStretch(1);
        column->addLayout(buttons);
    }
    ~ChartFrame() override { leaveFanOut(); }

    // Joins the fan-out as the chart screen of tab 0 showing the pair.
    void joinFanOut(const QString &symbolCode, const QString &symbolText)
    {
        adapter = PushReceiverAdapter::openScreen(this, this, ScreenKind::Chart, 0);
        if (adapter)
            adapter->setCurrencyPair(symbolCode, symbolText);
    }
    void leaveFanOut()
    {
        if (adapter)
            adapter->close();
        adapter.reset();
    }

    // PushReceiverHooks: what the chart screen forwards.
    void onRateUpdated(const push::RateRow &rate) override { container->onRateUpdated(rate); }
    void redrawWithNewData(const QString &symbolCode) override
    {
        ++redraws;
        container->redrawChartWithNewData(symbolCode);
    }
    void refreshChartData(const std::optional<push::ChartRefreshData> &lists) override
    {
        container->notificationDataUpdateAndRedraw(true, lists);
    }

    // ChartViewContainerDelegate: the commands the screen handles itself.
    void chartSelectMenuCrossline(bool on, bool needRedraw) override
    {
        container->setCrosslineEnabled(on, needRedraw);
        container->updateMenuCrossline(on);
    }
    void chartSelectMenuPrint() override { ChartPrinting::openPrintDlg(*container, QString()); }
    void chartSelectMenuCSV() override { ChartPrinting::openCSVDlg(*container, this); }
    // The tool bar shown or hidden; while it shows, the tool draws and the
    // chart does not scroll by dragging.
    void chartSelectMenuTrendline() override
    {
        if (toolBar->isVisible()) {
            toolBar->viewDidHideFromParentView();
            toolBar->hide();
            container->updateMenuWhenTrendlineClosed();
        } else {
            toolBar->show();
            toolBar->viewDidLoad();
            container->updateMenuWhenTrendlineOpened();
        }
        tools.handleToolDialogChanged();
    }

    void zoom(int steps)
    {
        level = std::clamp(level + steps, 0, 20);
        container->changePriceAxis(level, true);
    }

    ChartViewContainer *container = nullptr;
    TrendLineToolBarView *toolBar = nullptr;
    ToolState tools;
    std::shared_ptr<PushReceiverAdapter> adapter;
    std::atomic<int> redraws{0};
    int level = 0;

protected:
    // The screen's scroll wheel zooms the price axis.
    void wheelEvent(QWheelEvent *event) override { zoom(event->angleDelta().y() > 0 ? 1 : -1); }
};
