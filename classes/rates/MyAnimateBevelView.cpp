#include "rates/MyAnimateBevelView.h"

#include <QApplication>
#include <QCache>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>
#include <utility>

#include "mainwindow/api/ShellRequests.h"
#include "ui/kit/RateFlashClock.h"
#include "rates/RatePanelFlippedView.h"
#include "rates/RatePanelGeometry.h"
#include "ui/kit/NumericGlyphs.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/design/DesignSettingData.h"
#include "ui/theme/TextContrast.h"
#include "ui/widgets/MyBevelView.h"

using ratepanel::colorOr;
using ratepanel::flipped;
using ratepanel::isZeroRect;

struct MyAnimateBevelView::RateColors
{
    QColor generalBg, generalText, increaseBg, increaseText, decreaseBg, decreaseText;

    static RateColors current()
    {
        const std::shared_ptr<DesignSettingData> d = DesignSettingData::getDesignSettingData();
        return {colorOr(d->rate_generalBgColor(), QColor(0, 40, 80)),
                colorOr(d->rate_generalTextColor(), QColor(255, 255, 255)),
                colorOr(d->rate_increaseValueBgColor(), QColor(200, 30, 30)),
                colorOr(d->rate_increaseValueTextColor(), QColor(255, 255, 255)),
                colorOr(d->rate_decreaseValueBgColor(), QColor(30, 60, 200)),
                colorOr(d->rate_decreaseValueTextColor(), QColor(255, 255, 255))};
    }
};

namespace {

// The theme's colours of a button's edge and of its pointer states, read
// again only when another theme table is put in use. GUI thread.
struct EdgeColors
{
    quint64 generation = 0;
    bool made = false;
    QColor border, pressBackground, pressHighlight, pressShadow, rollover;

    static const EdgeColors &current()
    {
        static EdgeColors colors;
        const quint64 now = ColorDataBases::generation();
        if (!colors.made || colors.generation != now)
            colors = {now,
                      true,
                      colorOr(ColorDataBases::ratePanelBorder(), QColor(0, 0, 0)),
                      colorOr(ColorDataBases::ratePanelPricePressBackground(), QColor(60, 60, 60)),
                      colorOr(ColorDataBases::ratePanelPricePressHighlight(), QColor(90, 90, 90)),
                      colorOr(ColorDataBases::ratePanelPricePressShadow(), QColor(30, 30, 30)),
                      colorOr(ColorDataBases::ratePanelPriceRolloverBackground(), QColor(255, 200, 0))};
        return colors;
    }
};

} // namespace

// The places of a line's texts, kept per text until the font changes: the
// advance of each text's first i characters as the whole text is laid out
// (i = 0 .. length), the line's height and how far the font's glyphs may
// reach past their advance. A glyph before the first character two texts
// differ in sits at the same place in both (a price's digits form no
// ligatures), so only the rest of the line needs drawing again. Texts of
// other characters keep their total advance alone and are treated as one
// piece, with a wide margin.
class MyAnimateBevelView::TextEdges
{
public:
    struct Metrics
    {
        double lineHeight = 0;
        // Beyond the advance, left and right, for the plain texts, and their
        // ink's top and bottom below the line's top.
        double leftOverhang = 0, rightOverhang = 0;
        double inkTop = 0, inkBottom = 0;
    };

    static constexpr QStringView kPlainCharacters = u"0123456789.,+- ";
    static bool isPlain(const QString &text)
    {
        for (const QChar ch : text)
            if (!kPlainCharacters.contains(ch))
                return false;
        return true;
    }

    // The positions of a text's character boundaries (a plain text), or its
    // start and end (any other text).
    const QList<double> &positionsOf(const QString &text, const QFont &font, const QPaintDevice *device)
    {
        return placesOf(text, font, device).positions;
    }
    // Where the glyphs of a text leave ink, from its top-left corner: their
    // outlines' bounds and a point more (a picture taken of it shows
    // whether its ink stays inside).
    const QRectF &glyphInkOf(const QString &text, const QFont &font, const QPaintDevice *device)
    {
        return placesOf(text, font, device).glyphInk;
    }

    const Metrics &metrics() const { return m_metrics; }
    // The font as a widget's painter resolves it, as a number of its own
    // (one number a font of the process).
    int fontId(const QFont &font, const QWidget *widget)
    {
        if (!m_hasKeyFont) {
            m_hasKeyFont = true;
            static QHash<QString, int> ids;
            const QString key = font.resolve(widget->font()).key() + QLatin1Char('@')
                + QString::number(widget->logicalDpiX()) + QLatin1Char('x') + QString::number(widget->logicalDpiY());
            m_fontId = ids.value(key, int(ids.size()));
            ids.insert(key, m_fontId);
        }
        return m_fontId;
    }
    // Every call after this one passes the line's new font.
    void fontChanged()
    {
        m_hasFont = false;
        m_hasKeyFont = false;
    }

private:
    struct Places
    {
        QList<double> positions;
        QRectF glyphInk;
    };
    const Places &placesOf(const QString &text, const QFont &font, const QPaintDevice *device)
    {
        if (!m_hasFont) {
            m_positions.clear();
            m_hasFont = true;
            m_table = NumericGlyphs::forFont(font, device);
            const QFontMetricsF metrics(font, device);
            m_metrics.lineHeight = metrics.height();
            // The bearings of the plain characters' glyphs (the font's own
            // minimum is a combining mark's); antialiasing and a glyph's
            // fractional place add a point or two.
            double left = 0, right = 0, top = 0, bottom = 0;
            for (const QChar ch : kPlainCharacters) {
                left = std::max(left, -metrics.leftBearing(ch));
                right = std::max(right, -metrics.rightBearing(ch));
                const QRectF box = metrics.boundingRect(ch);
                top = std::min(top, box.top());
                bottom = std::max(bottom, box.bottom());
            }
            m_metrics.leftOverhang = left + 2;
            m_metrics.rightOverhang = right + 2;
            // The glyph boxes are around the baseline.
            m_metrics.inkTop = metrics.ascent() + top - 2;
            m_metrics.inkBottom = metrics.ascent() + bottom + 2;
        }
        auto it = m_positions.constFind(text);
        if (it != m_positions.constEnd())
            return *it;
        if (m_positions.size() >= kCapacity)
            m_positions.clear();
        const QFontMetricsF metrics(font, device);
        QList<double> positions{0};
        QRectF glyphs;
        // A plain text in a font whose shaper places these characters one by
        // one is measured from the font's glyph table, without shaping.
        if (m_table && !text.isEmpty() && isPlain(text)) {
            positions = m_table->prefixAdvances(text);
            glyphs = m_table->glyphBounds(text);
        } else {
            if (isPlain(text))
                for (qsizetype i = 1; i < text.size(); ++i)
                    positions.append(metrics.horizontalAdvance(text, int(i)));
            positions.append(metrics.horizontalAdvance(text));
            glyphs = metrics.tightBoundingRect(text);
        }
        const QRectF ink = glyphs.isEmpty() ? QRectF() : glyphs.translated(0, metrics.ascent()).adjusted(-1, -1, 1, 1);
        return *m_positions.insert(text, Places{std::move(positions), ink});
    }
    static constexpr int kCapacity = 256;
    // The font is the line's, told of by fontChanged (not compared at each
    // call).
    bool m_hasFont = false;
    Metrics m_metrics;
    std::shared_ptr<const NumericGlyphs> m_table;
    QHash<QString, Places> m_positions;
    bool m_hasKeyFont = false;
    int m_fontId = 0;
};

// Pictures of texts as a paint of a price button drew them over its plain
// face, copied instead of drawn again: most of a button's paint is the
// blending of its large digits' glyphs, and a price comes back to the same
// few texts on the same few faces. A picture is taken from the device right
// after the glyphs were drawn there, cut to the pixels they changed, so it
// holds exactly what the glyphs gave; it is used again only where the same
// glyphs would give the same pixels: the same text, font, colours and
// place within the pixel (the text's corner and a whole-pixel translation
// to the device), on a device of the same kind and format, and over
// nothing but the face's colour (clear of the edges, the arrow and the
// texts drawn before it; a text drawn after it blends over it as over the
// glyphs). Shared by the buttons; the least used go past a megabyte of
// pixels (the pictures of the prices shown lately, on every face of a
// flash: full within half an hour; two megabytes cost the same processor
// time and were still filling after an hour).
// GUI thread.
class MyAnimateBevelView::TextPictures
{
public:
    struct Key
    {
        QString text;
        int font = 0;
        QRgb textColor = 0, background = 0;
        // The text's corner in the button (the layout's, exact).
        double x = 0, y = 0;
        int deviceType = 0;
        int format = 0;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &k, size_t seed = 0)
    {
        return qHashMulti(seed, k.text, k.font, k.textColor, k.background, k.x, k.y, k.deviceType, k.format);
    }

    static TextPictures &shared()
    {
        static TextPictures pictures;
        return pictures;
    }

    struct Picture
    {
        QImage pixels;
        // Where it goes (button coordinates).
        QRect place;
    };

    // The device pixels of the painter's target and the whole-pixel offset
    // of the painter's coordinates on it; null when the painter draws
    // through anything but a whole-pixel translation onto a 32-bit image.
    static const QImage *deviceImage(QPainter &painter, QPoint &offset, int &deviceType)
    {
        QPaintEngine *engine = painter.paintEngine();
        if (!engine || engine->type() != QPaintEngine::Raster || !painter.device())
            return nullptr;
        QPaintDevice *device = engine->paintDevice();
        if (!device || device->devType() != QInternal::Image)
            return nullptr;
        const auto *image = static_cast<const QImage *>(device);
        if (image->depth() != 32)
            return nullptr;
        const QTransform t = painter.deviceTransform();
        if (t.type() > QTransform::TxTranslate || image->devicePixelRatio() != 1.0 || t.dx() != std::floor(t.dx())
            || t.dy() != std::floor(t.dy()))
            return nullptr;
        offset = QPoint(int(t.dx()), int(t.dy()));
        deviceType = painter.device()->devType();
        return image;
    }
    // A corner whose place in 1/64 pixel the device's rounding could set
    // either way is left to the glyphs.
    static bool placeIsSafe(const QPointF &at)
    {
        for (const double v : {at.x(), at.y()}) {
            const double sixtyFourths = (v - std::floor(v)) * 64;
            if (std::abs(sixtyFourths - std::floor(sixtyFourths) - 0.5) < 1e-6)
                return false;
        }
        return true;
    }

    const Picture *find(const Key &key) const { return m_pictures.object(key); }
    // A text that could not be taken from the device (drawn in part, or
    // over another text's ink) drawn alone over the face in an image of
    // its own, of the device's format, by `draw` (the painter, the text's
    // corner in the image): its picture kept as keep() keeps one. The
    // glyphs are those of the device's paint (the same laid-out line:
    // its glyphs are fixed in pixels), placed as there within the pixel
    // (the image's origin is a whole point of the button); nothing is kept
    // when `draw` says it could not draw so.
    template <class Draw>
    QRect keepDrawn(const Key &key, QImage::Format format, const QRect &area, const QColor &face, QRgb facePixel,
                    Draw &&draw)
    {
        QImage image(area.size(), format);
        {
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(image.rect(), face);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            if (!draw(painter, QPointF(-area.topLeft())))
                return QRect();
        }
        return keep(key, image, area, -area.topLeft(), facePixel);
    }
    // The pixels of `area` (button coordinates, `offset` from the device's)
    // that differ from the face's: kept as the text's picture unless they
    // reach the area's edge (ink may lie beyond it). Where they are, or an
    // empty rectangle when none is kept.
    QRect keep(const Key &key, const QImage &device, const QRect &area, const QPoint &offset, QRgb face)
    {
        const QRect at = area.translated(offset);
        int top = at.bottom() + 1, bottom = at.top() - 1, left = at.right() + 1, right = at.left() - 1;
        for (int y = at.top(); y <= at.bottom(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(device.constScanLine(y));
            for (int x = at.left(); x <= at.right(); ++x)
                if (row[x] != face) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        }
        const QRect ink(QPoint(left, top), QPoint(right, bottom));
        if (ink.isEmpty() || !at.adjusted(1, 1, -1, -1).contains(ink))
            return QRect();
        auto *picture = new Picture{device.copy(ink), ink.translated(-offset)};
        m_pictures.insert(key, picture, picture->pixels.sizeInBytes());
        return picture->place;
    }
    void clear() { m_pictures.clear(); }
    int count() const { return int(m_pictures.size()); }

    int drawn = 0;

private:
    TextPictures()
        : m_pictures(1 << 20)
    {
    }
    QCache<Key, Picture> m_pictures;
};

MyAnimateBevelView::MyAnimateBevelView(QWidget *parent)
    : QWidget(parent),
      m_flashKey(QString::number(quintptr(this), 16))
{
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    // The face covers the whole button: nothing beneath is redrawn with it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (std::unique_ptr<TextEdges> *edges : {&m_sideEdges, &m_wRateEdges, &m_cRateEdges, &m_eRateEdges})
        *edges = std::make_unique<TextEdges>();
}

MyAnimateBevelView::~MyAnimateBevelView()
{
    if (m_rootView)
        m_rootView->stopFlash(flashKey());
}

void MyAnimateBevelView::setRootView(RatePanelFlippedView *root)
{
    if (m_rootView == root)
        return;
    if (m_rootView)
        m_rootView->stopFlash(flashKey());
    m_rootView = root;
}

QString MyAnimateBevelView::flashKey() const
{
    return m_flashKey;
}

void MyAnimateBevelView::setLayoutRect(QRectF &rect, const QRectF &r)
{
    if (rect.x() == r.x() && rect.y() == r.y() && rect.width() == r.width() && rect.height() == r.height())
        return;
    rect = r;
    ++m_layout;
}

void MyAnimateBevelView::setLineFont(QFont &lineFont, TextEdges &edges, const QFont &font)
{
    if (lineFont == font)
        return;
    lineFont = font;
    edges.fontChanged();
    ++m_layout;
}

void MyAnimateBevelView::setSideFont(const QFont &font)
{
    setLineFont(m_sideFont, *m_sideEdges, font);
}

void MyAnimateBevelView::setWRateFont(const QFont &font)
{
    setLineFont(m_wRateFont, *m_wRateEdges, font);
}

void MyAnimateBevelView::setCRateFont(const QFont &font)
{
    setLineFont(m_cRateFont, *m_cRateEdges, font);
}

void MyAnimateBevelView::setERateFont(const QFont &font)
{
    setLineFont(m_eRateFont, *m_eRateEdges, font);
}

void MyAnimateBevelView::setAnimation(const std::shared_ptr<AlphaAnimation> &animation, int status)
{
    // A flash cut short leaves the plain face, which must be drawn.
    const bool wasFlashing = isFlashing();
    m_animation = animation ? animation : std::make_shared<AlphaAnimation>();
    m_upOrDown = status;
    if (wasFlashing)
        redrawChanges();
}

void MyAnimateBevelView::setAnimateMethod(int method)
{
    if (m_animateMethod == method)
        return;
    m_animateMethod = method;
    update();
}

void MyAnimateBevelView::doFlash()
{
    // The frame due is put off to a tick from now (a flash running starts
    // over where it is: its callback and the clock's item stay).
    holdRedraws();
    m_animation->blink();
    if (m_rootView) {
        m_rootView->startFlash(flashKey(), [this] { return doAnimation(); });
    } else {
        if (!m_ownClock)
            m_ownClock = std::make_unique<RateFlashClock>([this](const QString &) { return doAnimation(); });
        m_ownClock->start(flashKey());
    }
    // A flash started over on the face it shows (a price that moves on
    // the same way) redraws nothing but its new texts.
    m_redrawPending = true;
    releaseRedraws();
}

void MyAnimateBevelView::stopFlash()
{
    if (m_rootView)
        m_rootView->stopFlash(flashKey());
    if (m_ownClock)
        m_ownClock->stop(flashKey());
    // A button at rest is not redrawn: its face does not change.
    if (!isFlashing())
        return;
    m_animation->stop();
    redrawChanges();
}

bool MyAnimateBevelView::doAnimation()
{
    const double alpha = m_animation->getAlphaOfColor();
    if (!m_animation->processAnimation())
        return false;
    // A frame of the alpha the button shows already looks the same (the
    // sequences begin with several frames of full colour): nothing to redraw.
    if (!isFlashing() || m_animation->getAlphaOfColor() != alpha)
        redrawChanges();
    return true;
}

void MyAnimateBevelView::processLeftMouse()
{
    if (m_delegate)
        m_delegate->leftMouseClicked(this);
}

// ---- Colours and drawing ----

MyAnimateBevelView::Face MyAnimateBevelView::currentFace() const
{
    const RateColors colors = RateColors::current();
    const QColor background = faceColorOf(colors);
    const bool arrow = m_animateMethod == 2;
    return Face{background,
                textColorOf(colors, background),
                arrow ? arrowColorOf(colors) : QColor(),
                m_mouseStatus,
                m_animateMethod,
                arrow ? m_upOrDown : 0,
                size(),
                m_layout};
}

bool MyAnimateBevelView::isFacePainted() const
{
    // currentFace() == *m_paintedFace, the cheap parts first.
    if (!m_paintedFace)
        return false;
    const Face &p = *m_paintedFace;
    const bool arrow = m_animateMethod == 2;
    if (p.layout != m_layout || p.mouseStatus != m_mouseStatus || p.animateMethod != m_animateMethod
        || p.upOrDown != (arrow ? m_upOrDown : 0) || p.size != size())
        return false;
    const RateColors colors = RateColors::current();
    const QColor background = faceColorOf(colors);
    return p.background == background && p.text == textColorOf(colors, background)
           && p.arrow == (arrow ? arrowColorOf(colors) : QColor());
}

QRect MyAnimateBevelView::inkRect(const QRectF &layoutRect, const QFont &font, const QString &text, TextEdges &edges,
                                  int from) const
{
    if (text.isEmpty())
        return QRect();
    const QPointF topLeft = flipped(layoutRect, height()).topLeft();
    const QList<double> &positions = edges.positionsOf(text, font, this);
    const TextEdges::Metrics &metrics = edges.metrics();
    // A glyph's ink may reach past its advance and the line's height (and
    // antialiasing a point beyond the outline): a quarter of the line on
    // every side, unless the bearings and boxes of the glyphs bound it (a
    // plain text).
    const double margin = std::ceil(metrics.lineHeight / 4) + 1;
    const bool plain = positions.size() == text.size() + 1;
    const double left = plain ? metrics.leftOverhang : margin;
    const double right = plain ? metrics.rightOverhang : margin;
    const double top = plain ? metrics.inkTop : -margin;
    const double bottom = plain ? metrics.inkBottom : metrics.lineHeight + margin;
    const double start = plain && from > 0 && from < positions.size() ? positions[from] : 0;
    const double end = positions.constLast();
    return QRectF(topLeft.x() + start - left, topLeft.y() + top, end - start + left + right, bottom - top)
        .toAlignedRect();
}

QRect MyAnimateBevelView::changedRect(const QRectF &layoutRect, const QFont &font, const QString &painted,
                                      const QString &now, TextEdges &edges) const
{
    if (painted == now)
        return QRect();
    qsizetype same = 0;
    while (same < painted.size() && same < now.size() && painted[same] == now[same])
        ++same;
    if (same > 0 && !(TextEdges::isPlain(painted) && TextEdges::isPlain(now)))
        same = 0;
    return inkRect(layoutRect, font, painted, edges, int(same)) | inkRect(layoutRect, font, now, edges, int(same));
}

void MyAnimateBevelView::releaseRedraws()
{
    if (m_redrawsHeld > 0 && --m_redrawsHeld == 0 && std::exchange(m_redrawPending, false))
        redrawChanges();
}

void MyAnimateBevelView::redrawChanges()
{
    if (m_redrawsHeld > 0) {
        m_redrawPending = true;
        return;
    }
    if (!isFacePainted()) {
        update();
        return;
    }
    // A text's glyphs up to the first that differs are drawn as they were.
    // One rectangle around the changed places: under a clip of one
    // rectangle the raster engine fills and copies pixels at once, under a
    // clip of several it goes span by span (more than the few points
    // between the places cost).
    const QRect changed = changedRect(m_sideRect, m_sideFont, m_paintedSide, m_sideString, *m_sideEdges)
        | changedRect(m_wRateRect, m_wRateFont, m_paintedW, m_wRate, *m_wRateEdges)
        | changedRect(m_cRateRect, m_cRateFont, m_paintedC, m_cRate, *m_cRateEdges)
        | changedRect(m_eRateRect, m_eRateFont, m_paintedE, m_eRate, *m_eRateEdges);
    if (!changed.isEmpty())
        update(changed);
}

QColor MyAnimateBevelView::currentTextColor() const
{
    const RateColors colors = RateColors::current();
    return textColorOf(colors, faceColorOf(colors));
}

QColor MyAnimateBevelView::currentFaceColor() const
{
    return faceColorOf(RateColors::current());
}

QColor MyAnimateBevelView::currentArrowColor() const
{
    return arrowColorOf(RateColors::current());
}

QColor MyAnimateBevelView::textColorOf(const RateColors &c, const QColor &face) const
{
    // The rise and fall text colours belong on the rise and fall faces: the
    // arrow animation keeps the plain face, so its text keeps the plain
    // colour (the rise colour is white on the white theme's white face).
    if (!isFlashing() || m_animateMethod == 2)
        return c.generalText;
    if (m_mouseStatus != Pressed && m_animateMethod == 1 && m_animation->getAlphaOfColor() == 0)
        return c.generalText;
    // The face fades frame by frame towards the plain face: the rise or fall
    // text while it reads on the face of this frame, then the plain text (or
    // black or white, should neither read).
    const QColor &preferred = m_upOrDown == 1 ? c.increaseText : c.decreaseText;
    ReadableText &last = m_lastReadableText[m_upOrDown == 1 ? 0 : 1];
    if (!last.made || last.face != face || last.preferred != preferred || last.alternative != c.generalText)
        last = {true, face, preferred, c.generalText, readableTextColor(face, preferred, c.generalText)};
    return last.text;
}

QColor MyAnimateBevelView::flashBlendOf(const RateColors &c, double alpha) const
{
    const QColor &top = m_upOrDown == 1 ? c.increaseBg : c.decreaseBg;
    Blend &last = m_lastBlend;
    if (!last.made || last.alpha != alpha || last.top != top || last.bottom != c.generalBg)
        last = {true, top, c.generalBg, alpha, AlphaAnimation::makeCompositeColorFromColor(top, c.generalBg, alpha)};
    return last.color;
}

QColor MyAnimateBevelView::faceColorOf(const RateColors &c) const
{
    if (m_mouseStatus == Pressed)
        return EdgeColors::current().pressBackground;
    if (m_animateMethod == 1 && isFlashing())
        return flashBlendOf(c, m_animation->getAlphaOfColor());
    return c.generalBg;
}

QColor MyAnimateBevelView::arrowColorOf(const RateColors &c) const
{
    return flashBlendOf(c, isFlashing() ? m_animation->getAlphaOfColor() : 0.0);
}

QPolygonF MyAnimateBevelView::arrowPolygon(const QRectF &r, bool up)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (up) {
        const double k = std::floor(h / 2);
        return QPolygonF({{x + w / 2, y + h}, {x, y + k}, {x + w / 4, y + k}, {x + w / 4, y},
                          {x + 3 * w / 4, y}, {x + 3 * w / 4, y + k}, {x + w, y + k}});
    }
    const double k = std::ceil(h / 2);
    return QPolygonF({{x + w / 2, y}, {x, y + k}, {x + w / 4, y + k}, {x + w / 4, y + h},
                      {x + 3 * w / 4, y + h}, {x + 3 * w / 4, y + k}, {x + w, y + k}});
}

void MyAnimateBevelView::drawArrow(QPainter &painter, const QRectF &rect)
{
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(Qt::NoPen);
    painter.setBrush(currentArrowColor());
    QPolygonF polygon = arrowPolygon(rect, m_upOrDown == 1);
    const double h = height();
    for (QPointF &p : polygon)
        p.setY(h - p.y());
    painter.drawPolygon(polygon);
    painter.restore();
}

void MyAnimateBevelView::paintEvent(QPaintEvent *event)
{
    // Whole: all of the button that can be seen (a part its panel clips or
    // a sibling covers is never drawn, so a paint of the rest draws the
    // face whole; asking for the rest would ask again without end).
    const bool whole = event->rect().contains(rect()) || event->rect().contains(visibleRegion().boundingRect());
    const Face face = currentFace();
    if (!whole && m_paintedFace != face) {
        // A face drawn anew in part only (an exposed corner): the rest follows.
        update();
        m_paintedFace.reset();
    } else {
        m_paintedFace = face;
    }
    m_paintedSide = m_sideString;
    m_paintedW = m_wRate;
    m_paintedC = m_cRate;
    m_paintedE = m_eRate;
    QPainter painter(this);
    const double h = height();
    const QColor text = face.text;
    const EdgeColors &edgeColors = EdgeColors::current();
    QColor background = face.background, highlight = background, shadow = background;
    if (m_mouseStatus == Pressed) {
        highlight = edgeColors.pressHighlight;
        shadow = edgeColors.pressShadow;
    }
    const QColor &border = edgeColors.border;
    const QRectF bounds = rect();
    const QRectF inner = bounds.adjusted(1, 1, -1, -1);
    const int w = width(), ih = height();
    // A paint of some places draws only what reaches them (the painter is
    // clipped to them: what lies elsewhere would not show), and fills the
    // face rectangle by rectangle of the places, each of which the raster
    // engine fills at once instead of span by span through the clip.
    const QRegion &region = event->region();
    const QRect regionBounds = whole ? rect() : region.boundingRect();
    const auto reaches = [&](const QRect &r) { return whole || regionBounds.intersects(r); };
    // The one-point border, the face, and the bevel: a highlight along the
    // top and left of the face (reaching into the border at the top right
    // and bottom left corners) and a shadow along its bottom and right, one
    // point inside. Thin fills draw the same points the lines did, at a
    // fraction of the cost; a button too small for that keeps the lines.
    const bool fills = w >= 6 && ih >= 6;
    if (fills) {
        for (const QRect &edge :
             {QRect(0, 0, w, 1), QRect(0, ih - 1, w, 1), QRect(0, 1, 1, ih - 2), QRect(w - 1, 1, 1, ih - 2)})
            if (reaches(edge))
                painter.fillRect(edge, border);
    } else {
        painter.fillRect(bounds, border);
    }
    if (whole || !fills) {
        painter.fillRect(inner, background);
    } else {
        const QRect innerRect = inner.toRect();
        for (const QRect &place : region)
            if (const QRect r = place & innerRect; !r.isEmpty())
                painter.fillRect(r, background);
    }
    if (m_mouseStatus == Rollover) {
        painter.setPen(QPen(edgeColors.rollover, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(inner);
    }
    if (fills && m_mouseStatus == Normal) {
        // A bevel of the face's own colour (no rollover frame beneath it)
        // shows only where it reaches into the border.
        for (const QRect &point : {QRect(w - 1, 1, 1, 1), QRect(1, ih - 1, 1, 1)})
            if (reaches(point))
                painter.fillRect(point, highlight);
    } else if (fills) {
        painter.fillRect(QRect(2, ih - 2, w - 3, 1), shadow);
        painter.fillRect(QRect(w - 2, 2, 1, ih - 3), shadow);
        painter.fillRect(QRect(1, 1, w - 1, 1), highlight);
        painter.fillRect(QRect(1, 1, 1, ih - 1), highlight);
    } else {
        auto at = [h](double x, double y) { return QPointF(x, h - y); };
        // Layout coordinates of the inner rectangle.
        const double x = 1, y = 1, right = 1 + inner.width(), top = 1 + inner.height();
        painter.setPen(QPen(shadow, 1));
        painter.drawPolyline(QPolygonF({at(x, y + 1), at(right - 1, y + 1), at(right - 1, top - 1)}));
        painter.setPen(QPen(highlight, 1));
        painter.drawPolyline(QPolygonF({at(x, y), at(x, top), at(right, top)}));
    }
    // The arrow's polygon lies within its rectangle (a point more).
    const bool arrowShown = m_animateMethod == 2 && m_mouseStatus != Pressed && !isZeroRect(m_arrowRect);
    const QRect arrowPlace = arrowShown ? flipped(m_arrowRect, h).toAlignedRect().adjusted(-1, -1, 1, 1) : QRect();
    if (arrowShown && reaches(arrowPlace))
        drawArrow(painter, m_arrowRect);
    // The text colour is set for the first text drawn as glyphs (a paint
    // that copies its texts from pictures needs no pen).
    bool textPenSet = false;
    // Each text from its top-left corner, unclipped; laid out again only
    // when it changes, or copied from a picture of it drawn before on this
    // face. A repaint of some texts' places draws those alone.
    struct Line
    {
        CachedTextLine &line;
        TextEdges &edges;
        DrawnText &drawn;
        const QRectF &layoutRect;
        const QFont &font;
        const QString &text;
    };
    Line lines[] = {{m_sideLine, *m_sideEdges, m_drawnTexts[0], m_sideRect, m_sideFont, m_sideString},
                    {m_cRateLine, *m_cRateEdges, m_drawnTexts[1], m_cRateRect, m_cRateFont, m_cRate},
                    {m_wRateLine, *m_wRateEdges, m_drawnTexts[2], m_wRateRect, m_wRateFont, m_wRate},
                    {m_eRateLine, *m_eRateEdges, m_drawnTexts[3], m_eRateRect, m_eRateFont, m_eRate}};
    QPoint deviceOffset;
    int deviceType = 0;
    const QImage *device =
        face.background.alpha() == 255 ? TextPictures::deviceImage(painter, deviceOffset, deviceType) : nullptr;
    const QRgb facePixel = face.background.rgba() | 0xFF000000u;
    // Where the face shows its colour alone: inside the border (and the
    // bevel and the rollover frame when they show).
    const QRect plainFace = m_mouseStatus == Normal ? rect().adjusted(1, 1, -1, -1) : rect().adjusted(3, 3, -3, -3);
    // The ink drawn so far on the face: the arrow's, then each text's.
    QRect earlier[5];
    int earlierCount = 0;
    if (arrowShown)
        earlier[earlierCount++] = arrowPlace;
    const auto clearOfEarlier = [&](const QRect &r) {
        for (int i = 0; i < earlierCount; ++i)
            if (earlier[i].intersects(r))
                return false;
        return true;
    };
    TextPictures &pictures = TextPictures::shared();
    for (const Line &line : lines) {
        if (line.text.isEmpty())
            continue;
        // A text drawn before as it is now, outside the places asked for.
        if (!whole && line.drawn.text == line.text && line.drawn.font == line.font
            && !region.intersects(inkRect(line.layoutRect, line.font, line.text, line.edges)))
            continue;
        line.drawn.text = line.text;
        line.drawn.font = line.font;
        const QPointF at = flipped(line.layoutRect, h).topLeft();
        bool pictured = device && TextPictures::placeIsSafe(at);
        // Where the glyphs leave ink, as a picture of them shows.
        QRect ink;
        TextPictures::Key key;
        if (pictured) {
            key = {line.text,      line.edges.fontId(line.font, this), text.rgba(), face.background.rgba(), at.x(),
                   at.y(),         deviceType,                          int(device->format())};
            if (const TextPictures::Picture *picture = pictures.find(key)) {
                if (plainFace.contains(picture->place) && clearOfEarlier(picture->place)
                    && device->rect().contains(picture->place.translated(deviceOffset))) {
                    painter.setCompositionMode(QPainter::CompositionMode_Source);
                    painter.drawImage(picture->place.topLeft(), picture->pixels);
                    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                    ++pictures.drawn;
                    earlier[earlierCount++] = picture->place;
                    continue;
                }
                ink = picture->place;
                pictured = false;
            }
        }
        if (!textPenSet) {
            painter.setPen(text);
            textPenSet = true;
        }
        painter.setFont(line.font);
        line.line.draw(painter, at, line.text);
        // Where its glyphs may have left ink; kept as a picture taken from
        // the device when all of that place was drawn in this paint over
        // the face alone, else drawn again alone for its picture.
        const QRect glyphs = line.edges.glyphInkOf(line.text, line.font, this).translated(at).toAlignedRect();
        if (pictured && !glyphs.isEmpty() && plainFace.contains(glyphs)) {
            if (clearOfEarlier(glyphs) && device->rect().contains(glyphs.translated(deviceOffset))
                && (whole || QRegion(glyphs).subtracted(region).isEmpty())) {
                ink = pictures.keep(key, *device, glyphs, deviceOffset, facePixel);
            } else {
                // The line's layout is kept for the painter's font: the
                // same one.
                const QFont &font = painter.font();
                const auto drawAlone = [&](QPainter &alone, const QPointF &origin) {
                    alone.setFont(font);
                    if (alone.font() != font || !line.line.holds(line.text, font))
                        return false;
                    alone.setPen(text);
                    line.line.draw(alone, origin + at, line.text);
                    return true;
                };
                ink = pictures.keepDrawn(key, device->format(), glyphs, face.background, facePixel, drawAlone);
            }
        }
        // No picture: where its ink may be at most.
        earlier[earlierCount++] =
            ink.isEmpty() ? glyphs | inkRect(line.layoutRect, line.font, line.text, line.edges) : ink;
    }
}

void MyAnimateBevelView::forgetTextPictures()
{
    TextPictures::shared().clear();
}

int MyAnimateBevelView::textPicturesDrawn()
{
    return TextPictures::shared().drawn;
}

int MyAnimateBevelView::textPicturesKept()
{
    return TextPictures::shared().count();
}

// ---- Pointer and clicks ----

bool MyAnimateBevelView::isPanelKey() const
{
    return m_rootView && m_rootView->isKeyView();
}

bool MyAnimateBevelView::shouldHanldeMouseEvent(const QPointF &globalPos) const
{
    if (QApplication::activeModalWidget())
        return false;
    if (isPanelKey())
        return true;
    const QWidget *top = window();
    return top && top->childAt(top->mapFromGlobal(globalPos.toPoint())) == this;
}

void MyAnimateBevelView::setStatus(int status)
{
    if (m_mouseStatus == status)
        return;
    m_mouseStatus = status;
    update();
}

void MyAnimateBevelView::enterEvent(QEnterEvent *event)
{
    if (shouldHanldeMouseEvent(event->globalPosition()) && rect().contains(event->position().toPoint()))
        setStatus(Rollover);
    QWidget::enterEvent(event);
}

void MyAnimateBevelView::leaveEvent(QEvent *event)
{
    setStatus(Normal);
    QWidget::leaveEvent(event);
}

void MyAnimateBevelView::pressBegins(QMouseEvent *event, int clickCount)
{
    if (event->button() == Qt::RightButton) {
        if (!isPanelKey()) {
            const QWidget *top = window();
            QWidget *mainWindow = shellRequests().window();
            if (top && mainWindow && top->childAt(top->mapFromGlobal(event->globalPosition().toPoint())) == this) {
                // The main window finds the frame under the press by its own
                // coordinates; this event's are the button's.
                QMouseEvent inWindow(event->type(), mainWindow->mapFromGlobal(event->globalPosition()),
                                     event->globalPosition(), event->button(), event->buttons(), event->modifiers());
                shellRequests().mouseDownOnMainWin(&inWindow);
            }
        }
        m_mouseIsPressing = true;
        m_pressButton = Qt::RightButton;
        m_pressClickCount = clickCount;
        m_mouseStatus = Pressed;
        update();
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (!isPanelKey()) {
        // Not the key screen: the frame under the pointer takes the press.
        event->ignore();
        return;
    }
    m_mouseIsPressing = true;
    m_pressButton = Qt::LeftButton;
    m_pressClickCount = clickCount;
    m_mouseStatus = Pressed;
    update();
    event->accept();
}

void MyAnimateBevelView::mousePressEvent(QMouseEvent *event)
{
    pressBegins(event, 1);
}

void MyAnimateBevelView::mouseDoubleClickEvent(QMouseEvent *event)
{
    pressBegins(event, 2);
}

void MyAnimateBevelView::mouseMoveEvent(QMouseEvent *event)
{
    if (isPanelKey() && (event->buttons() & (Qt::LeftButton | Qt::RightButton))) {
        const bool inside = rect().contains(event->position().toPoint());
        setStatus(inside && m_mouseIsPressing ? Pressed : Normal);
    } else if (!event->buttons() && m_mouseStatus == Normal && shouldHanldeMouseEvent(event->globalPosition())
               && rect().contains(event->position().toPoint())) {
        setStatus(Rollover);
    }
    QWidget::mouseMoveEvent(event);
}

void MyAnimateBevelView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isPanelKey()) {
        m_mouseIsPressing = false;
        return;
    }
    const bool wasPressing = m_mouseIsPressing && event->button() == m_pressButton;
    const bool inside = rect().contains(event->position().toPoint());
    m_mouseIsPressing = false;
    update();
    if (!wasPressing || !inside) {
        if (wasPressing)
            setStatus(Normal);
        return;
    }
    setStatus(Rollover);
    if (!m_clickTimer.shouldAct(m_pressClickCount))
        return;
    if (event->button() == Qt::LeftButton) {
        processLeftMouse();
        return;
    }
    if (m_delegate) {
        setStatus(Normal);
        m_delegate->rightMouseClicked(this);
        if (m_menu)
            m_menu->popup(event->globalPosition().toPoint());
    }
}
