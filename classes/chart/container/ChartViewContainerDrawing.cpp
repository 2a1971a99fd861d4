// The container's own drawing: on screen the strip under the panes (its
// value bar and controls are the range controls'); on the print copy a title
// line over the panes and grey dividers between them. And the print layout.
#include <QComboBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include "chartmodel/common/ChartContext.h"
#include "chartmodel/common/ChartUtils.h"
#include "chart/pane/ChartView.h"
#include "chartmodel/series/ChartViewColors.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/container/ChartViewContainer_p.h"
#include "core/LocalizedText.h"
#include "push/cache/DataProvider.h"
#include "appearance/UiSettingsHooks.h"
#include "ui/widgets/CVNSplitView.h"
#include "ui/widgets/SliderCustom.h"

namespace {

const QColor kPrintDividerGrey(234, 234, 234);
constexpr double kValueBarHeight = 30;

double printTitleHeight()
{
    return ChartUtils::getTextSize(QStringLiteral("T"), 11).height();
}

} // namespace

void ChartViewContainer::layoutValueBar()
{
    if (!m_range || !m_range->slider())
        return;
    const int W = width(), H = height();
    m_loading->layoutLoadingView(W, H);
    m_range->layoutControls(W, H);
    if (m_printMode) {
        const int T = int(std::ceil(printTitleHeight()));
        m_stack->splitter()->setGeometry(0, T, W, std::max(0, H - T));
        // The value bar prints over the panes' bottom edge, with its values.
        m_range->layoutValueBar(W, H);
        return;
    }
    m_stack->splitter()->setGeometry(0, 0, W, std::max(0, H - int(kValueBarHeight)));
    m_range->layoutValueBar(W, H);
}

void ChartViewContainer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutValueBar();
}

void ChartViewContainer::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    const double W = width(), H = height();
    ChartContext context(painter, H);
    const double splitY = m_printMode ? 0 : kValueBarHeight;
    {
        ChartContextStateSaver saver(context);
        context.setFillColor(chart()->bgChartViewColor());
        context.fillRect(QRectF(0, 0, W, splitY));
        context.setShouldAntialias(false);
        context.setStrokeColor(QColor(0, 0, 0));
        context.setLineWidth(1);
        context.strokeRect(QRectF(0.5, 0.5, W - 1, splitY - 1));
    }
    if (!m_printMode) {
        // Today's values move with every rate: the label follows the paint,
        // the slider (laid out with the text as it was) once the paint is done.
        if (m_range->paintValueBar(context, W, H))
            QTimer::singleShot(0, this, [self = QPointer<ChartViewContainer>(this)] {
                if (self)
                    self->layoutValueBar();
            });
        if (m_stack->savedLayoutWaits())
            QTimer::singleShot(0, this, [self = QPointer<ChartViewContainer>(this)] {
                if (self && self->stack().savedLayoutWaits())
                    self->stack().drawChart();
            });
        return;
    }
    ChartContextStateSaver saver(context);
    const QString title = codeText() + u' ' + ChartUtils::ashiToString(ashi());
    const QFont font = UiSettings::appFontWithSize(11);
    const QSizeF size = ChartUtils::stringToSize(title, font);
    context.setFillColor(QColor(255, 255, 255));
    context.fillRect(QRectF(-1, H - size.height() - 1, W + 2, size.height() + 2));
    ChartUtils::drawStringInRectWithContext(context, title, QRectF(0, H - size.height(), size.width(), size.height()),
                                            font, QColor(0, 0, 0));
    if (m_stack->splitter()->count() == 2) {
        // The dividers in light grey so that they show on paper (splitter
        // coordinates turned into the container's, y up).
        const double top = H - m_stack->splitter()->y();
        const auto fillBar = [&](double yFromSplitterTop, double thickness) {
            context.setFillColor(kPrintDividerGrey);
            context.fillRect(
                QRectF(0, top - yFromSplitterTop - thickness, m_stack->splitter2()->width() - 1, thickness));
        };
        const QList<int> upper = m_stack->splitter()->sizes();
        fillBar(upper.value(0), m_stack->splitter()->dividerThickness());
        const QList<int> lower = m_stack->splitter2()->sizes();
        double y = upper.value(0) + m_stack->splitter()->dividerThickness();
        for (qsizetype i = 0; i + 1 < lower.size(); ++i) {
            y += lower[i];
            fillBar(y, m_stack->splitter2()->dividerThickness());
            y += m_stack->splitter2()->dividerThickness();
        }
    }
}

// ---- Printing ---------------------------------------------------------------------------

void ChartViewContainer::setPrintMode(bool printMode)
{
    m_printMode = printMode;
    {
        platform::Locker l(*m_loading->load()->synchronizedCandleArr);
        m_loading->load()->printMode = printMode;
    }
    m_range->setControlsVisible(!printMode);
    setCrosslineEnabled(!printMode, true);
    layoutValueBar();
    update();
}

void ChartViewContainer::drawChartToPrint()
{
    m_stack->drawChartToPrint();
}

void ChartViewContainer::setChangeColorWhenPrint(bool change)
{
    chart()->setNeedChangeColorAtPrinting(change);
    for (ChartView *pane : m_stack->stackedTechCharts())
        pane->setNeedChangeColorAtPrinting(change);
}

void ChartViewContainer::renderForPrint(QPainter &painter)
{
    render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}
