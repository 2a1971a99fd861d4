#include "mainwindow/FrameFit.h"

#include <algorithm>

namespace framefit {
namespace {

// Edges nearer than this are one (rectangles rounded on their own).
constexpr int kTolerance = 1;

int top(const QRect &r)
{
    return r.y();
}
int bottom(const QRect &r)
{
    return r.y() + r.height();
}

bool sideBySide(const QRect &a, const QRect &b)
{
    return a.x() < b.x() + b.width() && b.x() < a.x() + a.width();
}

int spare(const Frame &f)
{
    return f.least > 0 ? std::max(0, f.rect.height() - f.least) : 0;
}

// The frames on both sides of the horizontal edge at y that starts at
// frame i (its bottom edge when below, else its top), closed over the
// frames that share it: `over` end at y, `under` start at y.
void edgeFrames(const QList<Frame> &frames, qsizetype i, int y, bool below, QList<qsizetype> &over,
                QList<qsizetype> &under)
{
    QList<qsizetype> &near = below ? over : under;
    near = {i};
    for (bool grew = true; grew;) {
        grew = false;
        for (qsizetype k = 0; k < frames.size(); ++k) {
            const QRect &r = frames[k].rect;
            const bool endsHere = std::abs(bottom(r) - y) <= kTolerance;
            const bool startsHere = std::abs(top(r) - y) <= kTolerance;
            QList<qsizetype> &side = endsHere ? over : under;
            const QList<qsizetype> &other = endsHere ? under : over;
            if ((!endsHere && !startsHere) || side.contains(k))
                continue;
            if (std::any_of(other.cbegin(), other.cend(), [&](qsizetype o) { return sideBySide(frames[o].rect, r); })) {
                side.append(k);
                grew = true;
            }
        }
    }
}

// Moves the edge at y by d (down when below, else up) for the frames along
// it, when the frames it makes lower can spare that, after they took what
// they lack from beyond (recursively, in the same direction).
bool moveEdge(QList<Frame> &frames, qsizetype i, bool below, int d, const QSize &tab)
{
    const QRect r = frames[i].rect;
    const int y = below ? bottom(r) : top(r);
    QList<qsizetype> over, under;
    edgeFrames(frames, i, y, below, over, under);
    const QList<qsizetype> &giving = below ? under : over;
    if (giving.isEmpty()) {
        if (below ? y + d > tab.height() : y - d < 0)
            return false;
        if (below)
            frames[i].rect.setHeight(r.height() + d);
        else
            frames[i].rect.setTop(r.y() - d);
        return true;
    }
    QList<Frame> trial = frames;
    for (qsizetype k : giving) {
        if (trial[k].least <= 0)
            return false;
        const int lacking = d - spare(trial[k]);
        if (lacking > 0 && !moveEdge(trial, k, below, lacking, tab))
            return false;
    }
    if (!std::all_of(giving.cbegin(), giving.cend(), [&](qsizetype k) { return spare(trial[k]) >= d; }))
        return false;
    const int shift = below ? d : -d;
    for (qsizetype k : over)
        trial[k].rect.setBottom(trial[k].rect.bottom() + shift);
    for (qsizetype k : under)
        trial[k].rect.setTop(trial[k].rect.top() + shift);
    frames = trial;
    return true;
}

// Every frame lower than its target (least or wanted) takes what it lacks.
void fitTo(QList<Frame> &frames, const QSize &tab, int Frame::*target)
{
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const int d = frames[i].*target - frames[i].rect.height();
        if (frames[i].least > 0 && d > 0 && !moveEdge(frames, i, true, d, tab))
            moveEdge(frames, i, false, d, tab);
    }
}

} // namespace

QList<QRect> fitted(QList<Frame> frames, const QSize &tab)
{
    fitTo(frames, tab, &Frame::least);
    fitTo(frames, tab, &Frame::wanted);
    QList<QRect> out;
    for (const Frame &f : frames)
        out.append(f.rect);
    return out;
}

} // namespace framefit
