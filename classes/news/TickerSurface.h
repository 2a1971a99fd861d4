#pragma once
// The news ticker's strip in two windows of the X server inside the main
// window: one of the strip's size and colour, and in it one as wide as the
// headlines that holds their pixels. A step moves the inner window by a
// point: one request, no reply waited for; the server moves the pixels
// itself and asks for the points that come into view, which the window
// hands it from its buffer without drawing them again. The headlines are
// drawn into it once a pass (as the pass lays them out), and again only when
// their pictures or the strip change.
//
// Why: Qt's X platform hands a window's buffer to the server through shared
// memory and, before drawing again where it handed over last, waits for the
// server to have read it (a round trip). Drawing each step into the main
// window's buffer cost one round trip a step, 50 a second.
//
// Both windows let the mouse through to the ticker beneath and never take
// the focus. Made by the ticker on the X platform alone; lives as long as
// the ticker. GUI thread.
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
class QWindow;
class SurfaceWindow;

class TickerSurface
{
public:
    // Where the platform lets a window move what it shows; else nothing.
    static std::unique_ptr<TickerSurface> create();
    ~TickerSurface();

    // Shows the strip at `shown` (the coordinates of topLevel's window) in
    // its colour, and in it the headlines' pixels from `content()` (as wide
    // as they are, the strip's height) with their top-left corner at `at`.
    // The pixels are asked for again only when `contentKey` differs from
    // the last one's; a window made anew is followed.
    void show(QWidget *topLevel, const QRect &shown, const QColor &colour, qint64 contentKey,
              const std::function<QImage()> &content, const QPoint &at);
    void hide();
    bool isShown() const;

private:
    TickerSurface() = default;
    void place();

    QPointer<QWindow> m_parent;
    QPointer<SurfaceWindow> m_strip;
    QPointer<SurfaceWindow> m_content;
    QRect m_shown;
    QColor m_colour;
    std::optional<qint64> m_contentKey;
    QSize m_contentSize;
    QPoint m_at;
    // Where the headlines' window was last put (the strip's coordinates).
    std::optional<QPoint> m_placedAt;
};
