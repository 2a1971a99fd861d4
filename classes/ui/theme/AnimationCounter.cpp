/*
 * Steps through a list of alphas, one frame per call, and keeps the process-wide default list
 * behind a mutex. A counter takes its own copy of the list when it is made, so setFrameData
 * reaches only default counters made afterwards.
 */
#include "ui/theme/AnimationCounter.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

struct DefaultFrames
{
    QMutex mutex;
    QList<double> frames{1.0};
};

DefaultFrames &defaultFrames()
{
    static DefaultFrames d;
    return d;
}

} // namespace

AnimationCounter::AnimationCounter() : m_frames(getFrameData()) {}

AnimationCounter::AnimationCounter(const QList<double> &frames) : m_frames(frames) {}

void AnimationCounter::start()
{
    m_count = 0;
    m_isAnimating = true;
}

bool AnimationCounter::processAnimation()
{
    if (!m_isAnimating)
        return false;
    // With three frames, the calls after start() leave the count at 1, 2 and 0. The third also
    // clears the flag but still returns true, so the caller can redraw the resting frame. An empty
    // list stops on the first call.
    if (m_count < m_frames.size() - 1) {
        ++m_count;
    } else {
        m_count = 0;
        m_isAnimating = false;
    }
    return true;
}

double AnimationCounter::getAlphaOfColor() const
{
    // An empty list shows the plain colour rather than reading past the end.
    if (m_count < 0 || m_count >= m_frames.size())
        return 0.0;
    return double(float(m_frames.at(m_count)));
}

void AnimationCounter::setFrameData(const QList<double> &frames)
{
    DefaultFrames &d = defaultFrames();
    QMutexLocker locker(&d.mutex);
    d.frames = frames;
}

QList<double> AnimationCounter::getFrameData()
{
    DefaultFrames &d = defaultFrames();
    QMutexLocker locker(&d.mutex);
    return d.frames;
}
