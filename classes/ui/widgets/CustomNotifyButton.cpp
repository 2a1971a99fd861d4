/*
 * Pulses a button by animating the opacity effect of a child widget. The layer and its effect are
 * built together on first use and then kept, while every run gets an animation object of its own
 * that Qt deletes after it stops.
 */
#include "ui/widgets/CustomNotifyButton.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QResizeEvent>

CustomNotifyButton::CustomNotifyButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

QWidget *CustomNotifyButton::bgLayer()
{
    if (!m_bgLayer) {
        m_bgLayer = new QWidget(this);
        // Clicks pass through the layer to the button.
        m_bgLayer->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_bgLayer->setAutoFillBackground(true);
        QPalette palette = m_bgLayer->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
        m_bgLayer->setPalette(palette);
        m_bgLayer->setGeometry(rect());
        m_opacity = new QGraphicsOpacityEffect(m_bgLayer);
        m_opacity->setOpacity(1.0);
        m_bgLayer->setGraphicsEffect(m_opacity);
        m_bgLayer->lower();
        m_bgLayer->hide();
    }
    return m_bgLayer;
}

double CustomNotifyButton::bgLayerOpacity() const
{
    return m_opacity ? m_opacity->opacity() : 1.0;
}

void CustomNotifyButton::startAnimation()
{
    // Must come first: it creates m_opacity, the animation's target.
    QWidget *layer = bgLayer();
    if (m_animation)
        return;
    layer->show();
    auto *animation = new QPropertyAnimation(m_opacity, "opacity", this);
    // 1.0 to 0.5 in half a second, then back: reversing and repeating.
    animation->setDuration(1000);
    // Both ends of the cycle are 1.0, so the endless loop has no jump; at 250 ms the opacity is
    // 0.75.
    animation->setKeyValueAt(0.0, 1.0);
    animation->setKeyValueAt(0.5, 0.5);
    animation->setKeyValueAt(1.0, 1.0);
    animation->setLoopCount(-1);
    m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void CustomNotifyButton::stopAnimation()
{
    if (m_animation)
        m_animation->stop(); // deletes itself
    // Stopping leaves the opacity wherever the fade had got to.
    if (m_opacity)
        m_opacity->setOpacity(1.0);
    if (m_bgLayer)
        m_bgLayer->hide();
}

bool CustomNotifyButton::isAnimating() const
{
    // The deletion is deferred to the event loop, so the pointer can outlive the stop and the
    // state has to be checked too.
    return m_animation && m_animation->state() == QAbstractAnimation::Running;
}

void CustomNotifyButton::resizeEvent(QResizeEvent *e)
{
    QPushButton::resizeEvent(e);
    // No layout manages the layer, so it has to follow the button's size here.
    if (m_bgLayer)
        m_bgLayer->setGeometry(rect());
}
