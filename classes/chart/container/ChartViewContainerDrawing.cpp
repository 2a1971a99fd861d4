// The container's own drawing: on screen the value bar under the panes
// (today's open, high, low and close, and the layout of the slider and the
// bar-count controls); on the print copy a title line over the panes and
// grey dividers between them. And the print layout.
#include <QComboBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include "chartmodel/ChartContext.h"
#include "chartmodel/ChartUtils.h"
#include "chart/pane/ChartView.h"
#include "chartmodel/series/ChartViewColors.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/container/ChartViewContainer_p.h"
#include "core/LocalizedText.h"
#include "push/DataProvider.h"
#include "appearance/UiSettingsHooks.h"
#include "ui/widgets/CVNSplitView.h"
#include "ui/widgets/SliderCustom.h"

namespace {

const QString kEmptyValue = QStringLiteral("          ");
const QColor kPrintDividerGrey(234, 234, 234);
constexpr double kValueBarHeight = 30;

double printTitleHeight()
{
    return ChartUtils::getTextSize(QStringLiteral("T"), 11).height();
}

} // namespace

QString ChartViewContainer::valueBarText() const
{
    const OpenHighLowClose values = OHLC();
    const auto text = [this](double value) {
        return value == 0 ? kEmptyValue : QString::number(value, 'f', std::max(0, m_decimalDigit));
    };
    QString open = text(values.open), high = text(values.high), low = text(values.low), close = text(values.close);
    if (DataProvider *cache = dataProvider()) {
        for (const DataProvider::RateRow &row : cache->getDeepArrRateListForUpdatingUI()) {
            if (!row || !row->symbolCode || *row->symbolCode != m_code)
                continue;
            if (row->openPrice && row->openPrice->isEmpty())
                open = kEmptyValue;
            if (row->highPrice && row->highPrice->isEmpty())
                high = kEmptyValue;
            if (row->lowPrice && row->lowPrice->isEmpty())
                low = kEmptyValue;
            break;
        }
    }
    return QStringLiteral("%1:%2 %3:%4 %5:%6 %7:%8")
        .arg(localizedString(QStringLiteral("CMW_OPEN_PRICE")), open, localizedString(QStringLiteral("CMW_HIGH_PRICE")),
             high, localizedString(QStringLiteral("CMW_LOW_PRICE")), low,
             localizedString(QStringLiteral("CMW_CLOSE_PRICE")), close);
}

namespace {

// Where the value bar goes: its text at 13 points beside the scroll slider
// when both fit, else the slider at its smallest (50 wide) by the bar-count
// controls and the text in the room left of it, drawn smaller (down to 9
// points) and, should even that not do, cut short with an ellipsis.
struct ValueBarLayout
{
    QString text;
    QFont font;
    QRectF textRect, background, slider;
};

ValueBarLayout valueBarLayout(const QString &text, double W, double m)
{
    constexpr double kFullPoints = 13, kLeastPoints = 9, kLeastSlider = 50;
    ValueBarLayout out{text, UiSettings::appFontWithSize(kFullPoints), {}, {}, {}};
    const double tw = ChartUtils::stringToSize(text, out.font).width();
    // The label takes whole points and one more (updateValueBar): the slider
    // starts after that.
    const double textEnd = m + std::ceil(tw) + 2;
    if (W - textEnd - 105 >= kLeastSlider) {
        out.textRect = QRectF(m, 8, tw, ChartUtils::stringToSize(text, out.font).height());
        out.background = QRectF(1, 1, 1.5 * m + tw, 30);
        out.slider = QRectF(textEnd, 3, W - textEnd - 105, 25);
        return out;
    }
    out.slider = QRectF(W - 155 - m, 3, kLeastSlider, 25);
    out.background = QRectF(1, 1, std::max(0.0, W - 155 - m), 30);
    const double room = std::max(0.0, out.slider.x() - m - 2);
    for (double points = kFullPoints - 1;
         points >= kLeastPoints && QFontMetricsF(out.font).horizontalAdvance(text) > room; --points)
        out.font = UiSettings::appFontWithSize(points);
    out.text = QFontMetricsF(out.font).elidedText(text, Qt::ElideRight, room);
    const QSizeF size = ChartUtils::stringToSize(out.text, out.font);
    out.textRect = QRectF(
        m, 8 + (ChartUtils::stringToSize(text, UiSettings::appFontWithSize(kFullPoints)).height() - size.height()) / 2,
        std::min(size.width(), room), size.height());
    return out;
}

// The slider's frame in widget coordinates (the layout's y runs up from the
// bottom edge of a container H high).
QRect sliderFrame(const ValueBarLayout &bar, int H)
{
    return QRect(int(bar.slider.x()), int(H - bar.slider.y() - bar.slider.height()), int(bar.slider.width()),
                 int(bar.slider.height()));
}

} // namespace

void ChartViewContainer::layoutValueBar()
{
    if (!m_slider)
        return;
    const int W = width(), H = height();
    if (m_loadingView) {
        m_loadingView->setGeometry(0, 0, W, std::max(0, H - int(kValueBarHeight)));
        m_loadingText->setGeometry(1, 1, std::max(0, W - 2), std::max(0, H - 32));
    }
    m_unitCountCb->setGeometry(W - 96, H - 4 - 22, 55, 22);
    m_unitCountFakeBtn->setGeometry(W - 96, H - 6 - 20, 35, 20);
    m_incBut->setGeometry(W - 43, H - 4 - 22, 15, 22);
    m_decBut->setGeometry(W - 27, H - 4 - 22, 15, 22);
    if (m_printMode) {
        const int T = int(std::ceil(printTitleHeight()));
        m_stack->splitter()->setGeometry(0, T, W, std::max(0, H - T));
        return;
    }
    const ValueBarLayout bar = valueBarLayout(valueBarText(), W, chart()->marginLeft());
    m_stack->splitter()->setGeometry(0, 0, W, std::max(0, H - int(kValueBarHeight)));
    const QRect slider = sliderFrame(bar, H);
    if (m_slider->geometry() != slider)
        m_slider->setGeometry(slider);
    updateValueBar(bar.text, bar.font, bar.textRect);
}

void ChartViewContainer::updateValueBar(const QString &text, const QFont &font, const QRectF &rect)
{
    // The text on the bar (the context draws y up from the bottom edge).
    const auto detail = m_settings ? m_settings->detailSettings() : nullptr;
    const QColor colour = chartcolors::colorOf(detail ? detail->bottomLeft4ValueTextColor : std::nullopt);
    if (m_valueBar->text() != text)
        m_valueBar->setText(text);
    if (m_valueBar->font() != font)
        m_valueBar->setFont(font);
    QPalette palette = m_valueBar->palette();
    if (palette.color(QPalette::WindowText) != colour) {
        palette.setColor(QPalette::WindowText, colour);
        m_valueBar->setPalette(palette);
    }
    const QRect frame(int(std::floor(rect.x())), int(std::floor(height() - rect.y() - rect.height())),
                      int(std::ceil(rect.width())) + 1, int(std::ceil(rect.height())));
    if (m_valueBar->geometry() != frame)
        m_valueBar->setGeometry(frame);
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
    const auto detail = m_settings ? m_settings->detailSettings() : nullptr;
    if (!m_printMode) {
        const ValueBarLayout bar = valueBarLayout(valueBarText(), W, chart()->marginLeft());
        {
            ChartContextStateSaver saver(context);
            context.setFillColor(chartcolors::colorOf(detail ? detail->bottomLeft4ValueBackgroundColor : std::nullopt));
            context.fillRect(bar.background);
        }
        // Today's values move with every rate: the label follows the paint,
        // the slider (laid out with the text as it was) once the paint is done.
        updateValueBar(bar.text, bar.font, bar.textRect);
        if (sliderFrame(bar, int(H)) != m_slider->geometry())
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
    const QString title = m_codeText + u' ' + ChartUtils::ashiToString(m_ashi);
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

void ChartViewContainer::redrawValueBar()
{
    syncSlider();
    // The container draws the value bar alone (the panes draw themselves);
    // a whole update would repaint the panes under it too.
    if (m_printMode)
        update();
    else
        update(QRect(0, height() - int(kValueBarHeight), width(), int(kValueBarHeight)));
}

// ---- Printing ---------------------------------------------------------------------------

void ChartViewContainer::setPrintMode(bool printMode)
{
    m_printMode = printMode;
    {
        platform::Locker l(*m_load->synchronizedCandleArr);
        m_load->printMode = printMode;
    }
    m_slider->setVisible(!printMode);
    m_incBut->setVisible(!printMode);
    m_decBut->setVisible(!printMode);
    m_unitCountCb->setVisible(!printMode);
    m_unitCountFakeBtn->setVisible(!printMode);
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
