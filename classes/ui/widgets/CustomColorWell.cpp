/*
 * Paints a colour swatch from a cached pixmap and lets a left click edit the colour through a
 * shared picker panel. The setters store colours, mark the cache stale and ask for a repaint; the
 * next paintEvent() rebuilds the pixmap in drawSwatch(), and later paints just copy it. m_color
 * keeps the opacity for callers while m_bgColor is its opaque twin for the swatch, so the two must
 * change together.
 */
#include "ui/widgets/CustomColorWell.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "ui/dialogs/AlphaColorPanel.h"
#include "appearance/ColorDataBases.h"
#include "ui/kit/ModalWindow.h"

namespace {

const QString kBorderKey = QStringLiteral("ColorWell.Boder");

} // namespace

CustomColorWell::CustomColorWell(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Read once, at creation: a well that already exists gets another border only through
    // setBorderColor().
    if (const OptionalColor border = themeBorderColor()) {
        m_borderColor = *border;
        m_hasBorder = true;
    }
}

OptionalColor CustomColorWell::themeBorderColor()
{
    const auto section = ColorDataBases::getChartBaseSettingColorDatabase();
    if (!section)
        return std::nullopt;
    return ColorCorvane::initWithHTMLString(section->value(kBorderKey).toString());
}

OptionalColor CustomColorWell::detailSettingBorderColor()
{
    const auto section = ColorDataBases::getChartBaseSettingColorDatabase();
    if (!section)
        return std::nullopt;
    const QVariantMap detail = section->value(QStringLiteral("Chart.BaseSetting.DetailSetting")).toMap();
    return ColorCorvane::initWithHTMLString(detail.value(kBorderKey).toString());
}

void CustomColorWell::setColor(const QColor &color)
{
    if (!color.isValid())
        return;
    m_color = color.toRgb();
    // An opacity of 0.1, or even 0, is stored as 0.3, while 0.5 stays as it is.
    if (m_color.alphaF() < kMinimumAlpha)
        m_color.setAlphaF(kMinimumAlpha);
    m_bgColor = m_color;
    m_bgColor.setAlphaF(1.0);
    m_hasColor = true;
    m_needToRedraw = true;
    update();
    // Listeners run after the fields are updated, so color() already gives them the raised
    // opacity. They are told even when the colour is unchanged, so a listener that sets this well
    // again without a condition would recurse. The delegate is not owned and must be reset before
    // it dies.
    if (m_delegate)
        m_delegate->colorChanged(this);
    emit colorDidChange(this);
}

void CustomColorWell::setColor(const OptionalColor &color)
{
    if (color)
        setColor(*color);
}

QColor CustomColorWell::color() const { return m_hasColor ? m_color : QColor(Qt::black); }

void CustomColorWell::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    // An invalid colour takes the border away.
    m_hasBorder = color.isValid();
    m_needToRedraw = true;
    update();
}

void CustomColorWell::resizeEvent(QResizeEvent *event)
{
    m_needToRedraw = true;
    QWidget::resizeEvent(event);
}

void CustomColorWell::drawSwatch()
{
    // The pixmap is sized in device pixels but painted in widget points: at ratio 2 a 44 x 20 well
    // gets 88 x 40 pixels.
    const qreal ratio = devicePixelRatioF();
    QPixmap layer(size() * ratio);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The border is a full fill that the colour then covers except for a one-point ring: 42 x 18
    // inside 44 x 20. With no colour set, the whole swatch shows the border colour.
    if (m_hasBorder)
        p.fillRect(QRect(QPoint(0, 0), size()), m_borderColor);
    if (m_hasColor)
        p.fillRect(QRect(1, 1, width() - 2, height() - 2), m_bgColor);
    m_backgroundLayer = layer;
}

void CustomColorWell::paintEvent(QPaintEvent *)
{
    // Nothing until a colour or a border colour has been set.
    if (!m_hasColor && !m_hasBorder)
        return;
    if (m_needToRedraw || m_backgroundLayer.isNull()) {
        m_needToRedraw = false;
        drawSwatch();
    }
    QPainter p(this);
    p.drawPixmap(0, 0, m_backgroundLayer);
}

void CustomColorWell::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    // The panel is shared, so target, alpha choice and position are set on every press before it
    // is shown.
    AlphaColorPanel *picker = AlphaColorPanel::sharedColorPicker();
    picker->setTargetColorWell(this);
    picker->setShowsAlpha(m_isShowAlpha);
    setFrameForColorPicker(picker, window());
    picker->showColorPicker();
}

void CustomColorWell::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }

void CustomColorWell::setFrameForColorPicker(QWidget *panel, QWidget *parent)
{
    if (!panel)
        return;
    QScreen *screen = screenForParent(parent);
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    std::optional<QRect> parentFrame;
    if (parent)
        parentFrame = parent->window()->frameGeometry();
    panel->move(centredWindowOrigin(panel->frameGeometry().size(), parentFrame, area));
}
