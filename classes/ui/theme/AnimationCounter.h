#pragma once
// A frame counter over a list of alpha values (0.0 to 1.0). A started counter
// with n frames advances n times (showing frames 1 to n - 1, then back at
// frame 0 and stopped) and then reports that nothing moved.
#include <QList>

class AnimationCounter
{
public:
    // The process-wide default frame list (made as the one frame 1.0).
    AnimationCounter();
    explicit AnimationCounter(const QList<double> &frames);
    virtual ~AnimationCounter() = default;

    void start();
    void blink() { start(); }
    void reset() { m_count = 0; }
    void stop() { m_isAnimating = false; }

    // Advances one frame; false when not animating.
    bool processAnimation();
    // The alpha of the current frame, read as a single-precision number.
    double getAlphaOfColor() const;
    bool isAnimating() const { return m_isAnimating; }
    int count() const { return m_count; }
    const QList<double> &frames() const { return m_frames; }

    static void setFrameData(const QList<double> &frames);
    static QList<double> getFrameData();

private:
    int m_count = 0;
    QList<double> m_frames;
    bool m_isAnimating = false;
};
