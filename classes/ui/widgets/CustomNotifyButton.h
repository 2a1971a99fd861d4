#pragma once
// A standard button that can pulse: startAnimation fades a layer behind its
// title from full to half opacity and back, every half second, until
// stopAnimation.
#include <QPointer>
#include <QPushButton>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

class CustomNotifyButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CustomNotifyButton(const QString &text = QString(), QWidget *parent = nullptr);

    void startAnimation();
    void stopAnimation();
    bool isAnimating() const;

    // The layer behind the title; made on first use.
    QWidget *bgLayer();
    double bgLayerOpacity() const;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    QWidget *m_bgLayer = nullptr;
    QGraphicsOpacityEffect *m_opacity = nullptr;
    QPointer<QPropertyAnimation> m_animation; // under the key "opacity"
};
