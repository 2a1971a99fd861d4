// The window of bar slots a chart shows: the bar count (10 to 1000, from the
// combo box or stepped by 10), where the window stands (the slider, a drag,
// the print copy), the empty slots after the newest bar, and the correction
// of the window when a new series arrives. And the strip under the panes
// that shows and moves it: the value bar, the slider, the bar-count combo
// box and its buttons.
#include "chart/container/ChartRangeControls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <cmath>
#include "chartmodel/common/ChartContext.h"
#include "chartmodel/common/ChartUtils.h"
#include "chartmodel/series/ChartViewColors.h"
#include "chart/pane/ChartView.h"
#include "chart/container/ChartViewContainer.h"
#include "chart/container/ChartViewContainer_p.h"
#include "core/LocalizedText.h"
#include "push/cache/DataProvider.h"
#include "appearance/UiSettingsHooks.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/widgets/SliderCustom.h"

namespace {

const QString kEmptyValue = QStringLiteral("          ");
constexpr double kValueBarHeight = 30;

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

ChartRangeControls::ChartRangeControls(ChartViewContainer &container, std::shared_ptr<ChartLoadState> load)
    : m_container(container),
      m_load(std::move(load))
{
}

void ChartRangeControls::build()
{
    QWidget *owner = &m_container;
    m_ui.valueBar = new QLabel(owner);
    m_ui.valueBar->setObjectName(QStringLiteral("valueBar"));
    m_ui.valueBar->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ui.valueBar->setVisible(!m_container.printMode());
    m_ui.slider = new SliderCustom(Qt::Horizontal, owner);
    m_ui.slider->setFocusPolicy(Qt::NoFocus);
    m_ui.slider->setTracking(true);
    connect(m_ui.slider, &QSlider::valueChanged, this, [this] { changePosition(); });
    m_ui.unitCountCb = new QComboBox(owner);
    m_ui.unitCountCb->setEditable(true);
    m_ui.unitCountCb->lineEdit()->setReadOnly(true);
    m_ui.unitCountCb->setFocusPolicy(Qt::NoFocus);
    m_ui.unitCountCb->setFont(UiSettings::appFontWithSize(11));
    QStringList items = {QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("100")};
    for (int n = 200; n <= 1000; n += 100)
        items.append(QString::number(n));
    m_ui.unitCountCb->addItems(items);
    m_ui.unitCountCb->setMaxVisibleItems(12);
    connect(m_ui.unitCountCb, &QComboBox::activated, this, &ChartRangeControls::comboBoxSelectionDidChange);
    // Over the box's text, which shows the count and edits nothing: a click
    // there opens the list too. A part of the box, so that it moves with it.
    m_ui.unitCountFakeBtn = new QPushButton(m_ui.unitCountCb);
    m_ui.unitCountFakeBtn->setGeometry(0, 0, 35, 20);
    m_ui.unitCountFakeBtn->raise();
    m_ui.unitCountFakeBtn->setFlat(true);
    m_ui.unitCountFakeBtn->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    m_ui.unitCountFakeBtn->setFocusPolicy(Qt::NoFocus);
    connect(m_ui.unitCountFakeBtn, &QPushButton::clicked, this, &ChartRangeControls::btnUnitCountFakeClicked);
    const auto makeStepButton = [owner](const char *image, const char *pressed, const char *fallback) {
        auto *button = new QToolButton(owner);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(500);
        button->setAutoRepeatInterval(100);
        setThemedButtonImages(button, QString::fromLatin1(image), QString::fromLatin1(pressed));
        if (button->icon().isNull())
            button->setText(QString::fromLatin1(fallback));
        return button;
    };
    m_ui.incBut = makeStepButton("chart_plus", "chart_plus_click", "+");
    m_ui.decBut = makeStepButton("chart_minus", "chart_minus_click", "-");
    connect(m_ui.incBut, &QToolButton::clicked, this, &ChartRangeControls::increaseCount);
    connect(m_ui.decBut, &QToolButton::clicked, this, &ChartRangeControls::decreaseCount);
}

// ---- The window of slots -------------------------------------------------------------

int ChartRangeControls::validDataCount() const
{
    platform::Locker l(*m_load->synchronizedCandleArr);
    return m_load->validDataCount;
}

int ChartRangeControls::gapDistance() const
{
    platform::Locker l(*m_load->synchronizedCandleArr);
    return m_load->gapDistance;
}

int ChartRangeControls::unitStart() const
{
    platform::Locker l(*m_load->synchronizedCandleArr);
    return m_load->unitStart;
}

int ChartRangeControls::unitCount() const
{
    platform::Locker l(*m_load->synchronizedCandleArr);
    return m_load->unitCount;
}

void ChartRangeControls::setUnitStart(int value)
{
    bool apply;
    int count;
    {
        platform::Locker l(*m_load->synchronizedCandleArr);
        m_load->unitStart = std::max(0, value);
        apply = m_load->slotCount() > 0;
        count = m_load->unitCount;
    }
    if (apply)
        changeChart(value, count);
}

void ChartRangeControls::setUnitCount(int value)
{
    const int n = std::clamp(value, 10, 1000);
    int start;
    {
        platform::Locker l(*m_load->synchronizedCandleArr);
        const int old = m_load->unitCount;
        int unitStartNow = m_load->unitStart + n - old;
        if (old == 10)
            unitStartNow -= 10;
        m_load->unitStart = std::max(0, unitStartNow);
        m_load->gapDistance = n - 10;
        m_load->unitCount = n;
        start = m_load->unitStart;
    }
    const QString text = QString::number(n);
    const int item = m_ui.unitCountCb->findText(text);
    m_ui.unitCountCb->setCurrentIndex(item);
    m_ui.unitCountCb->setEditText(text);
    changeChart(start, n);
}

void ChartRangeControls::changeChart(int start, int count)
{
    Q_UNUSED(start);
    Q_UNUSED(count);
    platform::Locker l(*m_load->synchronizedCandleArr);
    if (m_load->isResetData) {
        m_load->unitStart = std::max(0, int(m_load->gapDistance - m_load->unitCount / 10.0));
        for (ChartView *pane : m_container.stack().shownPanes()) {
            pane->setValidDataCount(m_load->validDataCount);
            pane->setUnitStart(m_load->unitStart);
            pane->setUnitCount(m_load->unitCount);
            pane->resetLocalVariable();
        }
        return;
    }
    m_load->recorrectChartDataCount(m_load->candleArr, false);
    setSliderValue();
    setStartCountAndReDrawChart();
}

void ChartRangeControls::setStartCountAndReDrawChart()
{
    platform::Locker l(*m_load->synchronizedCandleArr);
    const qsizetype total = m_load->slotCount();
    if (!(m_load->unitStart >= 0 && m_load->unitCount <= total
          && qsizetype(m_load->unitStart) + m_load->unitCount <= total))
        return;
    if (const std::shared_ptr<ChartSettings> settings = m_container.settings())
        settings->unitCount = m_load->unitCount;
    for (ChartView *pane : m_container.stack().shownPanes()) {
        pane->setCandleArr(m_load->candleArr);
        pane->setUnitStart(m_load->unitStart);
        pane->setUnitCount(m_load->unitCount);
    }
    m_container.loading().recalcAndDraw();
}

void ChartRangeControls::setSliderValue()
{
    placeSlider(true);
}

void ChartRangeControls::syncSlider()
{
    placeSlider(false);
}

void ChartRangeControls::placeSlider(bool always)
{
    platform::Locker l(*m_load->synchronizedCandleArr);
    const int maximum = int(m_load->slotCount()) - m_load->unitCount;
    if (!always && m_ui.slider->maximum() == maximum)
        return;
    QSignalBlocker blocker(m_ui.slider);
    m_ui.slider->setMaximum(std::max(0, maximum));
    m_ui.slider->setValue(maximum - m_load->unitStart);
}

void ChartRangeControls::dragHorizontal(double deltaX)
{
    SliderCustom *slider = m_ui.slider;
    const int steps = int(deltaX / 4);
    if (deltaX == 0 || steps == 0)
        return;
    if ((deltaX > 0 && slider->value() <= slider->minimum()) || (deltaX < 0 && slider->value() >= slider->maximum()))
        return;
    {
        QSignalBlocker blocker(slider);
        slider->setValue(slider->value() - steps);
    }
    platform::Locker l(*m_load->synchronizedCandleArr);
    m_load->unitStart = int(m_load->slotCount()) - m_load->unitCount - slider->value();
    for (ChartView *pane : m_container.stack().shownPanes())
        pane->setUnitStart(m_load->unitStart);
}

void ChartRangeControls::showCountChange()
{
    setSliderValue();
    m_ui.unitCountCb->setEditText(QString::number(unitCount()));
    emit controlUsed();
}

// ---- The controls' actions -----------------------------------------------------------

void ChartRangeControls::changePosition()
{
    if (m_load->isResetData)
        return;
    {
        platform::Locker l(*m_load->synchronizedCandleArr);
        // Before the first bars the slots do not fill the window: nothing to move.
        const int start = int(m_load->slotCount()) - m_load->unitCount - m_ui.slider->value();
        if (start < 0)
            return;
        m_load->unitStart = start;
        for (ChartView *pane : m_container.stack().shownPanes())
            pane->setUnitStart(m_load->unitStart);
    }
    m_container.loading().recalcMinMaxAndDraw();
    emit controlUsed();
}

void ChartRangeControls::decreaseCount()
{
    if (unitCount() == m_ui.unitCountCb->itemText(0).toInt())
        return;
    setUnitCount(unitCount() - 10);
    m_ui.unitCountCb->setEditText(QString::number(unitCount()));
    emit controlUsed();
}

void ChartRangeControls::increaseCount()
{
    setUnitCount(unitCount() + 10);
    m_ui.unitCountCb->setEditText(QString::number(unitCount()));
    emit controlUsed();
}

void ChartRangeControls::comboBoxSelectionDidChange(int index)
{
    if (index < 0)
        return;
    setUnitCount(m_ui.unitCountCb->itemText(index).toInt());
    emit controlUsed();
}

void ChartRangeControls::btnUnitCountFakeClicked()
{
    m_ui.unitCountCb->showPopup();
}

void ChartRangeControls::updateTooltipRect()
{
    // The bar-count controls carry no tooltip texts of their own.
    m_ui.unitCountCb->setToolTip(QString());
    m_ui.incBut->setToolTip(QString());
    m_ui.decBut->setToolTip(QString());
}

// ---- The strip -------------------------------------------------------------------------

QString ChartRangeControls::valueBarText() const
{
    const OpenHighLowClose values = m_container.loading().OHLC();
    const int digits = m_container.containerSettings().decimalDigit();
    const auto text = [digits](double value) {
        return value == 0 ? kEmptyValue : QString::number(value, 'f', std::max(0, digits));
    };
    QString open = text(values.open), high = text(values.high), low = text(values.low), close = text(values.close);
    if (DataProvider *cache = dataProvider()) {
        const QString code = m_container.code();
        for (const DataProvider::RateRow &row : cache->getDeepArrRateListForUpdatingUI()) {
            if (!row || !row->symbolCode || *row->symbolCode != code)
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

void ChartRangeControls::layoutControls(int W, int H)
{
    // The box, then the plus and the minus button, side by side at the
    // right edge.
    m_ui.unitCountCb->setGeometry(W - 96, H - 4 - 22, 55, 22);
    m_ui.incBut->setGeometry(W - 41, H - 4 - 22, 15, 22);
    m_ui.decBut->setGeometry(W - 25, H - 4 - 22, 15, 22);
}

void ChartRangeControls::layoutValueBar(int W, int H)
{
    const ValueBarLayout bar = valueBarLayout(valueBarText(), W, m_container.chart()->marginLeft());
    const QRect slider = sliderFrame(bar, H);
    if (m_ui.slider->geometry() != slider)
        m_ui.slider->setGeometry(slider);
    updateValueBar(bar.text, bar.font, bar.textRect);
}

void ChartRangeControls::updateValueBar(const QString &text, const QFont &font, const QRectF &rect)
{
    // The text on the bar (the context draws y up from the bottom edge).
    const std::shared_ptr<ChartSettings> settings = m_container.settings();
    const auto detail = settings ? settings->detailSettings() : nullptr;
    const QColor colour = chartcolors::colorOf(detail ? detail->bottomLeft4ValueTextColor : std::nullopt);
    QLabel *label = m_ui.valueBar;
    if (label->text() != text)
        label->setText(text);
    if (label->font() != font)
        label->setFont(font);
    QPalette palette = label->palette();
    if (palette.color(QPalette::WindowText) != colour) {
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
    QRect frame(int(std::floor(rect.x())), int(std::floor(m_container.height() - rect.y() - rect.height())),
                int(std::ceil(rect.width())) + 1, int(std::ceil(rect.height())));
    // The label stays within the bar: a line taller than the bar's room
    // above the text (the Japanese one) would reach over the lowest pane,
    // and every new text would paint that pane's edge again after the
    // pane's own repaint. Such a line is cut at its top, where it draws
    // nothing, and keeps its bottom.
    const int barTop = m_container.height() - int(kValueBarHeight);
    const Qt::Alignment alignment = Qt::AlignLeft | (frame.top() < barTop ? Qt::AlignBottom : Qt::AlignVCenter);
    frame.setTop(std::max(frame.top(), barTop));
    if (label->alignment() != alignment)
        label->setAlignment(alignment);
    if (label->geometry() != frame)
        label->setGeometry(frame);
}

bool ChartRangeControls::paintValueBar(ChartContext &context, double W, double H)
{
    const ValueBarLayout bar = valueBarLayout(valueBarText(), W, m_container.chart()->marginLeft());
    {
        const std::shared_ptr<ChartSettings> settings = m_container.settings();
        const auto detail = settings ? settings->detailSettings() : nullptr;
        ChartContextStateSaver saver(context);
        context.setFillColor(chartcolors::colorOf(detail ? detail->bottomLeft4ValueBackgroundColor : std::nullopt));
        context.fillRect(bar.background);
    }
    updateValueBar(bar.text, bar.font, bar.textRect);
    return sliderFrame(bar, int(H)) != m_ui.slider->geometry();
}

void ChartRangeControls::redrawValueBar()
{
    syncSlider();
    // The container draws the value bar alone (the panes draw themselves);
    // a whole update would repaint the panes under it too.
    if (m_container.printMode())
        m_container.update();
    else
        m_container.update(
            QRect(0, m_container.height() - int(kValueBarHeight), m_container.width(), int(kValueBarHeight)));
}

void ChartRangeControls::setControlsVisible(bool visible)
{
    m_ui.slider->setVisible(visible);
    m_ui.incBut->setVisible(visible);
    m_ui.decBut->setVisible(visible);
    m_ui.unitCountCb->setVisible(visible);
    m_ui.unitCountFakeBtn->setVisible(visible);
}
