#pragma once
// The news ticker's strip in a window of the X server of its own inside the
// main window, the headlines of the pass held by the server in a pixmap: a
// step asks the server to copy the part of the pixmap that now shows into
// the window (and to clear to the strip's colour what the headlines have
// just left), one request, no reply waited for, no event coming back (the
// window neither moves nor is uncovered) and nothing drawn by the client.
// The headlines are handed to the server once a pass (as the pass lays them
// out), and again only when their pictures or the strip change. Where the
// server uncovers the window (shown again, another window moved off it) it
// fills it with the strip's colour, and the window copies the headlines
// again.
//
// Why: Qt's X platform hands a window's buffer to the server through shared
// memory and, before drawing again where it handed over last, waits for the
// server to have read it (a round trip). Drawing each step into the main
// window's buffer cost one round trip a step, 50 a second. Moving a window
// that holds the headlines instead cost more than that buffer: each move of
// a Qt window sends its size hints with it, and the server answered with the
// move, the changed hints and the column come into view, which the window
// handed it again from its buffer.
//
// The window lets the mouse through to the ticker beneath and never takes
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
class StripWindow;
struct xcb_connection_t;

class TickerSurface
{
public:
    // Where the platform lets the server draw the strip; else nothing.
    static std::unique_ptr<TickerSurface> create();
    ~TickerSurface();

    // Shows the strip at `shown` (the coordinates of topLevel's window) in
    // its colour, and in it the headlines' pixels from `content()` (as wide
    // as they are, the strip's height) with their top-left corner at `at`.
    // The pixels are asked for again only when `contentKey` differs from
    // the last one's; a window made anew is followed. false (the strip
    // hidden) where the window's pixels are not of a kind the headlines'
    // can be handed in as they are, not at the headlines' pixel ratio, or
    // the server takes no request as long as a row of them.
    bool show(QWidget *topLevel, const QRect &shown, const QColor &colour, qint64 contentKey,
              const std::function<QImage()> &content, const QPoint &at);
    void hide();
    bool isShown() const;

private:
    friend class StripWindow;
    explicit TickerSurface(xcb_connection_t *connection);
    // The strip's window in `parent` and what the server draws it with;
    // false where its pixels are not 32-bit true colour in the host's order.
    bool makeWindow(QWindow *parent);
    void dropServerObjects();
    // The pixmap of the headlines from `pixels` (none when empty); false
    // where a row of them is longer than a request the server takes.
    bool setContent(const QImage &pixels);
    // The strip drawn whole (`whole`), or what changed since the last draw.
    void draw(bool whole);

    xcb_connection_t *m_connection = nullptr;
    QPointer<QWindow> m_parent;
    QPointer<StripWindow> m_strip;
    // The window's pixels can take the headlines' (known once it is made).
    bool m_drawable = false;
    quint8 m_depth = 0;
    quint32 m_gc = 0;
    quint32 m_pixmap = 0;
    // The pixmap's size in pixels.
    QSize m_pixmapSize;
    int m_ratio = 1;
    QRect m_shown;
    QColor m_colour;
    std::optional<qint64> m_contentKey;
    // The server holds the headlines of that key.
    bool m_contentTaken = false;
    QPoint m_at;
    // Where the headlines were last drawn (their pixmap's rectangle in the
    // strip's pixels); none when the strip is to be drawn whole.
    std::optional<QRect> m_drawn;
};
