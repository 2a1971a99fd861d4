#pragma once
// The price background of the streaming prices: flashes the rise or fall
// colour and fades back to the plain background (one tick every 62.5 ms),
// frames itself while the pointer is over it, reports clicks to its owner and
// plays a short shrink of the frame after an order.
#include <QColor>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include "ui/theme/AlphaAnimation.h"

class TrackingView;

// The owner of a TrackingView; every method is optional.
class FlashViewDelegate
{
public:
    virtual ~FlashViewDelegate() = default;
    virtual void mouseLeftClick() {}
    virtual void mouseLeftClick(TrackingView *) {}
    virtual void flashViewFinishedAnimating(TrackingView *) {}
};

class TrackingView : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kFlashTickSeconds = 0.0625;
    static constexpr int kAfterOrderLastStep = 16;

    explicit TrackingView(QWidget *parent = nullptr);
    ~TrackingView() override;

    // Reloads the rise, fall and plain colours from the design colours and redraws.
    void changeColorSetting();
    // Starts a flash (restarting any running one) in the given direction.
    void doFlash(bool rise);
    // Stops the flash; the plain background shows.
    void stopFlash();
    // Starts the after-order shrink of the hover frame.
    void doAnimAfterOrder();

    // One tick of the flash: advances the counter, schedules the next tick or
    // tells the owner the flash is over. Run by the timer; tests call it.
    void doAnimation();
    // One step of the after-order animation. Run by the timer; tests call it.
    void doAnimAfterOrderOnMainThread();

    // The background the next redraw fills with.
    QColor currentBackgroundColor();

    bool isHighlighted() const { return m_isHighlighted; }
    void setIsHighlighted(bool highlighted) { m_isHighlighted = highlighted; }
    bool disable() const { return m_disable; }
    void setDisable(bool disable) { m_disable = disable; }
    bool isRaise() const { return m_isRaise; }
    void setIsRaise(bool raise) { m_isRaise = raise; }
    AlphaAnimation &animation() { return m_animation; }
    FlashViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(FlashViewDelegate *delegate) { m_delegate = delegate; }
    QColor highlightColor() const { return m_highlightColor; }
    void setHighlightColor(const QColor &color) { m_highlightColor = color; }
    QColor targetColor() const { return m_targetColor; }
    QColor colorRed() const { return m_colorRed; }
    QColor colorBlue() const { return m_colorBlue; }
    QColor priceBackground() const { return m_priceBackground; }
    double shrinkRate() const { return m_shrinkRate; }
    int animCount() const { return m_animCount; }
    // The hover frame's rectangle at the current shrink factor.
    QRectF highlightFrameRect() const;
    // Whether a flash tick or an after-order step is pending.
    bool isTickScheduled() const { return m_tickTimer.isActive(); }
    bool isAfterOrderScheduled() const { return m_afterOrderTimer.isActive(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void scheduleNextTick();
    void cancelPendingCalls();

    QColor m_colorRed;
    QColor m_colorBlue;
    QColor m_priceBackground;
    QColor m_highlightColor;
    QColor m_targetColor;
    double m_shrinkRate = 0;
    int m_animCount = 0;
    bool m_isHighlighted = false;
    bool m_disable = false;
    bool m_isRaise = true;
    AlphaAnimation m_animation;
    FlashViewDelegate *m_delegate = nullptr;

    QTimer m_tickTimer;
    QTimer m_afterOrderTimer;
    QElapsedTimer m_flashClock; // ticks are due at whole multiples of 62.5 ms from the flash start
    int m_ticksDone = 0;
};
