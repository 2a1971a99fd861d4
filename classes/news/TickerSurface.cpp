#include "news/TickerSurface.h"

#include <QExposeEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>

// The strip's window: the server fills what it uncovers with the strip's
// colour, and the surface copies the headlines in again.
class StripWindow : public QWindow
{
public:
    StripWindow(QWindow *parent, TickerSurface *surface)
        : QWindow(parent),
          m_surface(surface)
    {
        setSurfaceType(QSurface::RasterSurface);
        setFlags(Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
        // Qt's X platform waits for the server's reply at every move of a
        // window inside another one, unless the window names a top-level
        // window it belongs to.
        setTransientParent(parent);
    }

protected:
    void exposeEvent(QExposeEvent *event) override
    {
        event->accept();
        if (isExposed())
            m_surface->draw(true);
    }
    void paintEvent(QPaintEvent *event) override
    {
        event->accept();
        m_surface->draw(true);
    }

private:
    TickerSurface *m_surface;
};

namespace {

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
ReplyPtr<Reply> owned(Reply *reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

const xcb_visualtype_t *findVisual(const xcb_setup_t *setup, xcb_visualid_t id)
{
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen))
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem; xcb_depth_next(&depth))
            for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual))
                if (visual.data->visual_id == id)
                    return visual.data;
    return nullptr;
}

} // namespace

std::unique_ptr<TickerSurface> TickerSurface::create()
{
    // The X server draws the strip from the headlines it holds; other
    // platforms draw each step into the main window's buffer.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    return std::unique_ptr<TickerSurface>(new TickerSurface(connection));
}

TickerSurface::TickerSurface(xcb_connection_t *connection)
    : m_connection(connection)
{
}

TickerSurface::~TickerSurface()
{
    delete m_strip.data();
    // The connection is the application's: gone with it.
    if (qGuiApp)
        dropServerObjects();
}

bool TickerSurface::isShown() const
{
    return m_strip && m_strip->isVisible();
}

void TickerSurface::dropServerObjects()
{
    if (m_pixmap)
        xcb_free_pixmap(m_connection, m_pixmap);
    if (m_gc)
        xcb_free_gc(m_connection, m_gc);
    m_pixmap = m_gc = 0;
    m_pixmapSize = QSize();
    m_drawable = false;
}

bool TickerSurface::makeWindow(QWindow *parent)
{
    dropServerObjects();
    delete m_strip.data();
    m_parent = parent;
    m_strip = new StripWindow(parent, this);
    m_strip->create();
    const xcb_window_t window = xcb_window_t(m_strip->winId());
    // What the window's pixels are: asked once, when it is made.
    const xcb_get_geometry_cookie_t geometryAsked = xcb_get_geometry(m_connection, window);
    const xcb_get_window_attributes_cookie_t attributesAsked = xcb_get_window_attributes(m_connection, window);
    const auto geometry = owned(xcb_get_geometry_reply(m_connection, geometryAsked, nullptr));
    const auto attributes = owned(xcb_get_window_attributes_reply(m_connection, attributesAsked, nullptr));
    if (!geometry || !attributes)
        return false;
    // 32 bits a pixel in the host's byte order, 8 bits a primary: an opaque
    // pixel of QImage::Format_RGB32 is the server's pixel as it is.
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    m_depth = geometry->depth;
    int bitsPerPixel = 0;
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format))
        if (format.data->depth == m_depth)
            bitsPerPixel = format.data->bits_per_pixel;
    const quint8 hostOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
    const xcb_visualtype_t *visual = findVisual(setup, attributes->visual);
    if ((m_depth != 24 && m_depth != 32) || bitsPerPixel != 32 || setup->image_byte_order != hostOrder || !visual
        || visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR || visual->red_mask != 0xff0000 || visual->green_mask != 0xff00
        || visual->blue_mask != 0xff)
        return false;
    // Its copies ask for no exposure events: the pixmap is whole.
    m_gc = xcb_generate_id(m_connection);
    const quint32 noExposures = 0;
    xcb_create_gc(m_connection, m_gc, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    m_drawable = true;
    return true;
}

bool TickerSurface::show(QWidget *topLevel, const QRect &shown, const QColor &colour, qint64 contentKey,
                         const std::function<QImage()> &content, const QPoint &at)
{
    QWindow *parent = topLevel ? topLevel->windowHandle() : nullptr;
    if (!parent || shown.isEmpty()) {
        hide();
        return false;
    }
    if (parent != m_parent || !m_strip) {
        // A window made anew (or none yet): the strip's with it.
        m_shown = QRect();
        m_colour = QColor();
        m_contentKey.reset();
        m_drawn.reset();
        makeWindow(parent);
    }
    const qreal ratio = m_strip->devicePixelRatio();
    if (!m_drawable || ratio < 1 || ratio != qreal(int(ratio))) {
        hide();
        return false;
    }
    if (int(ratio) != m_ratio) {
        m_ratio = int(ratio);
        m_drawn.reset();
    }
    const xcb_window_t window = xcb_window_t(m_strip->winId());
    if (shown != m_shown) {
        m_shown = shown;
        m_strip->setGeometry(shown);
        m_drawn.reset();
    }
    if (colour != m_colour) {
        // What the server fills the strip with where it uncovers it.
        m_colour = colour;
        const quint32 pixel = colour.rgb() & (m_depth == 32 ? 0xffffffffu : 0x00ffffffu);
        xcb_change_window_attributes(m_connection, window, XCB_CW_BACK_PIXEL, &pixel);
        m_drawn.reset();
    }
    if (m_contentKey != contentKey) {
        const QImage pixels = content();
        if (!pixels.isNull() && pixels.devicePixelRatio() != ratio) {
            // Pictures of another ratio: asked for again at the next step.
            m_contentKey.reset();
            hide();
            return false;
        }
        m_contentKey = contentKey;
        m_contentTaken = setContent(pixels);
        m_drawn.reset();
    }
    if (!m_contentTaken) {
        hide();
        return false;
    }
    m_at = at;
    if (m_strip->isVisible()) {
        draw(false);
    } else {
        // Drawn whole once the server has shown it.
        m_drawn.reset();
        m_strip->show();
    }
    return true;
}

void TickerSurface::hide()
{
    if (m_strip)
        m_strip->hide();
    m_drawn.reset();
}

bool TickerSurface::setContent(const QImage &pixels)
{
    if (m_pixmap)
        xcb_free_pixmap(m_connection, m_pixmap);
    m_pixmap = 0;
    m_pixmapSize = QSize();
    if (pixels.isNull())
        return true;
    const QImage image =
        pixels.format() == QImage::Format_RGB32 ? pixels : pixels.convertToFormat(QImage::Format_RGB32);
    const qsizetype stride = image.bytesPerLine();
    // Handed over in bands of rows, each in one request of the size every
    // server takes (the length the server gave at the connection's start).
    const qsizetype requestBytes = qsizetype(xcb_get_setup(m_connection)->maximum_request_length) * 4;
    const int rows =
        int(std::min<qsizetype>(image.height(), (requestBytes - qsizetype(sizeof(xcb_put_image_request_t))) / stride));
    if (rows < 1)
        return false;
    m_pixmap = xcb_generate_id(m_connection);
    xcb_create_pixmap(m_connection, m_depth, m_pixmap, xcb_window_t(m_strip->winId()), quint16(image.width()),
                      quint16(image.height()));
    for (int y = 0; y < image.height(); y += rows) {
        const int band = std::min(rows, image.height() - y);
        xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_pixmap, m_gc, quint16(image.width()), quint16(band), 0,
                      qint16(y), 0, m_depth, quint32(band * stride), image.constScanLine(y));
    }
    m_pixmapSize = image.size();
    return true;
}

void TickerSurface::draw(bool whole)
{
    if (!m_strip || !m_drawable || !m_strip->isExposed()) {
        m_drawn.reset();
        return;
    }
    const QRect strip(QPoint(), m_shown.size() * m_ratio);
    const QRect content = m_pixmap ? QRect((m_at - m_shown.topLeft()) * m_ratio, m_pixmapSize) : QRect();
    const bool all = whole || !m_drawn;
    if (!all && *m_drawn == content)
        return;
    const xcb_window_t window = xcb_window_t(m_strip->winId());
    const QRect copied = content & strip;
    // The strip's colour where the headlines were and are no more (all of
    // the strip beside them when drawn whole).
    const QRegion cleared = QRegion(all ? strip : *m_drawn & strip).subtracted(copied);
    for (const QRect &rect : cleared)
        xcb_clear_area(m_connection, 0, window, qint16(rect.x()), qint16(rect.y()), quint16(rect.width()),
                       quint16(rect.height()));
    if (!copied.isEmpty())
        xcb_copy_area(m_connection, m_pixmap, window, m_gc, qint16(copied.x() - content.x()),
                      qint16(copied.y() - content.y()), qint16(copied.x()), qint16(copied.y()), quint16(copied.width()),
                      quint16(copied.height()));
    m_drawn = content;
    xcb_flush(m_connection);
}
