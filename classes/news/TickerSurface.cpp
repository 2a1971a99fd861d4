#include "news/TickerSurface.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

// One of the surface's windows: it keeps its pixels in a buffer of its own
// and hands the window system what it asks for from there, never drawing
// them again to do so.
class SurfaceWindow : public QWindow
{
public:
    SurfaceWindow(QWindow *parent, QWindow *topLevel)
        : QWindow(parent),
          m_store(this)
    {
        setSurfaceType(QSurface::RasterSurface);
        setFlags(Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
        // Qt's X platform waits for the server's reply at every move of a
        // window inside another one, unless the window names a top-level
        // window it belongs to.
        setTransientParent(topLevel);
    }

    // The window at `geometry` (its parent's coordinates) showing `pixels`
    // (the colour where they do not reach).
    void setPixels(const QRect &geometry, const QImage &pixels, const QColor &colour)
    {
        setGeometry(geometry);
        m_store.resize(geometry.size());
        const QRect all(QPoint(), geometry.size());
        m_store.beginPaint(all);
        if (QPaintDevice *device = m_store.paintDevice()) {
            QPainter painter(device);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(all, colour);
            if (!pixels.isNull())
                painter.drawImage(QPoint(), pixels);
        }
        m_store.endPaint();
        m_painted = true;
        if (isExposed())
            m_store.flush(all);
    }

protected:
    // What the window system asks for once the window shows, and after a
    // move for what came into view: copied from the buffer.
    void exposeEvent(QExposeEvent *event) override
    {
        event->accept();
        if (isExposed() && m_painted)
            m_store.flush(QRect(QPoint(), size()));
    }
    void paintEvent(QPaintEvent *event) override
    {
        event->accept();
        if (m_painted)
            m_store.flush(event->region());
    }

private:
    QBackingStore m_store;
    bool m_painted = false;
};

std::unique_ptr<TickerSurface> TickerSurface::create()
{
    // The X server moves a window's pixels with it; other platforms draw
    // each step into the main window's buffer.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return std::unique_ptr<TickerSurface>(new TickerSurface);
}

TickerSurface::~TickerSurface()
{
    delete m_content.data();
    delete m_strip.data();
}

bool TickerSurface::isShown() const
{
    return m_strip && m_strip->isVisible();
}

void TickerSurface::show(QWidget *topLevel, const QRect &shown, const QColor &colour, qint64 contentKey,
                         const std::function<QImage()> &content, const QPoint &at)
{
    QWindow *parent = topLevel ? topLevel->windowHandle() : nullptr;
    if (!parent || shown.isEmpty()) {
        hide();
        return;
    }
    if (parent != m_parent || !m_strip || !m_content) {
        // A window made anew (or none yet): the surface's with it.
        delete m_content.data();
        delete m_strip.data();
        m_parent = parent;
        m_strip = new SurfaceWindow(parent, parent);
        m_content = new SurfaceWindow(m_strip, parent);
        m_shown = QRect();
        m_contentKey.reset();
        m_placedAt.reset();
    }
    m_at = at;
    if (shown != m_shown || colour != m_colour) {
        m_colour = colour;
        m_shown = shown;
        m_strip->setPixels(shown, QImage(), colour);
    }
    if (m_contentKey != contentKey) {
        m_contentKey = contentKey;
        const QImage pixels = content();
        m_contentSize = pixels.deviceIndependentSize().toSize();
        if (m_contentSize.isEmpty())
            m_content->hide();
        else
            m_content->setPixels(QRect(at - shown.topLeft(), m_contentSize), pixels, colour);
        m_placedAt = at - shown.topLeft();
    }
    place();
    if (!m_contentSize.isEmpty())
        m_content->show();
    m_strip->show();
}

void TickerSurface::hide()
{
    if (m_strip)
        m_strip->hide();
    m_shown = QRect();
}

void TickerSurface::place()
{
    const QPoint inStrip = m_at - m_shown.topLeft();
    if (m_content && !m_contentSize.isEmpty() && m_placedAt != inStrip) {
        m_content->setPosition(inStrip);
        m_placedAt = inStrip;
    }
}
