#include "news/NewsMarqueeViewCtrl.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstring>
#include <QBackingStore>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QWindow>
#include "WebService/ConnectionUtils.h"
#include "WebService/NSCustomResult.h"
#include "WebService/WebService.h"
#include "WebService/dto/TableResultConditionDto.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/ShellRequests.h"
#include "news/NewsDetailWinCtrl.h"
#include "news/NewsVendors.h"
#include "news/NewsWorkers.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "ui/kit/TextLineCache.h"
#include "ui/theme/ColorCorvane.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/DialogThemeColors.h"
#include "ui/widgets/CustomColorsNSView.h"

namespace {

// While no headline has come, a pass ends at once; the next one waits this
// long so the GUI thread stays free.
constexpr int kEmptyPassPauseMs = 1000;

// Drawn as a label of the strip draws its line: left, centred in height.
constexpr Qt::Alignment kTextAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// The time in the table's currency colour of the theme.
QColor timeColour()
{
    const auto table = ColorDataBases::getTableColorDatabase();
    const OptionalColor currency = table
        ? ColorCorvane::initWithHTMLString(table->value(QStringLiteral("Cell.Currency.Foreground")).toString())
        : std::nullopt;
    return currency.value_or(DialogThemeColors::colorString());
}

} // namespace

NewsMarqueeViewCtrl::NewsMarqueeViewCtrl(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("NewsMarqueeViewCtrl"));
    setMinimumHeight(kStripHeight);
    m_animation = new TickerPass(this);
    m_animation->setStepping(false); // until the strip is shown
    connect(m_animation, &TickerPass::moved, this, &NewsMarqueeViewCtrl::moveContentTo);
    connect(m_animation, &TickerPass::finished, this, &NewsMarqueeViewCtrl::setupAnimateView);
    requestServiceNewsList();
    m_timer60s.setInterval(kRefreshIntervalMs);
    connect(&m_timer60s, &QTimer::timeout, this, &NewsMarqueeViewCtrl::requestServiceNewsList);
    m_timer60s.start();
    m_surface = TickerSurface::create();
}

NewsMarqueeViewCtrl::~NewsMarqueeViewCtrl()
{
    m_animation->stop();
}

int NewsMarqueeViewCtrl::passDurationSeconds(double contentWidth, double viewWidth)
{
    return int((contentWidth + viewWidth) / 50.0);
}

void NewsMarqueeViewCtrl::runAnimation(bool run)
{
    if (!run || m_isAnimationStarted)
        return;
    m_isAnimationStarted = true;
    setupAnimateView();
}

void NewsMarqueeViewCtrl::cancelUpdate()
{
    m_timer60s.stop();
    m_arrayButtons.clear();
    m_pictures.clear();
    m_picturesValid = false;
    leaveSurface();
    update();
    m_arrayNewsList.clear();
    m_arrayTempNewsList.clear();
}

void NewsMarqueeViewCtrl::requestServiceNewsList()
{
    QPointer<NewsMarqueeViewCtrl> self(this);
    newsworkers::start(QStringLiteral("Corvane.NewsTicker"), [self] {
        WebService *service = sessionServices().service();
        if (!service)
            return;
        TableResultConditionDto paging;
        NSCustomResult envelope;
        const auto rows =
            service->searchNews(QString(), QString(), newsvendors::allVendorIds(), QString::asprintf("%d", 5),
                                QStringLiteral("1"), paging, envelope, ConnectionUtils::newTelopRequestId);
        const QList<HeadLineDtos> list = rows.value_or(QList<HeadLineDtos>());
        platform::runOnMain(self.data(), [self, list] {
            if (self)
                self->responseNewsList(list);
        });
    });
}

void NewsMarqueeViewCtrl::responseNewsList(const QList<HeadLineDtos> &list)
{
    if (!platform::isMainThread()) {
        // A reply comes through the hand-off to the GUI thread; one that
        // reaches the ticker elsewhere breaks that contract: reported, and
        // still shown, from the GUI thread.
        platform::reportAssert("platform::isMainThread()", __FILE__, __LINE__);
        platform::runOnMain(this, [this, list] { responseNewsList(list); });
        return;
    }
    ++m_repliesTaken;
    if (!list.isEmpty())
        m_arrayTempNewsList = list;
}

std::optional<QColor> NewsMarqueeViewCtrl::stripColour() const
{
    const auto *strip = qobject_cast<const CustomColorsNSView *>(parentWidget());
    if (!strip || !strip->enabledFillColor || strip->fillColor.alpha() != 255 || strip->enabledRectStrokeColor
        || strip->enabledLeftStrokeColor || strip->enabledRightStrokeColor || strip->enabledBottomStrokeColor
        || strip->enabledTopStrokeColor)
        return std::nullopt;
    return strip->fillColor;
}

QFont NewsMarqueeViewCtrl::itemFont() const
{
    // 13 pixels: the strip's slot in the main window is 22 pixels high, and
    // a line of Japanese in a 13-point font needs more.
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(13);
    return bold;
}

QRect NewsMarqueeViewCtrl::contentRect(int x) const
{
    if (m_arrayButtons.isEmpty())
        return QRect();
    const QRect last = m_arrayButtons.constLast().frame;
    return QRect(x, 0, last.x() + last.width(), kStripHeight);
}

void NewsMarqueeViewCtrl::makePictures(const std::optional<QColor> &background)
{
    const qreal ratio = devicePixelRatioF();
    if (m_arrayButtons.isEmpty()
        || (m_picturesValid && m_picturesBackground == background && m_picturesRatio == ratio
            && m_pictures.size() == m_arrayButtons.size()))
        return;
    m_picturesValid = true;
    m_picturesBackground = background;
    m_picturesRatio = ratio;
    ++m_picturesMade;
    m_pictures.clear();
    const QFont bold = itemFont();
    const QColor timeColor = timeColour();
    const QColor headColor = DialogThemeColors::colorString();
    TextLineCache lines(2 * int(m_arrayButtons.size()));
    for (const Item &item : std::as_const(m_arrayButtons)) {
        // Over the strip's own colour where it has one, so a copy of the
        // picture is what drawing the texts on the strip gives; opaque then,
        // so that the copy is one of its pixels, not a blend.
        QImage picture(item.frame.size() * ratio,
                       background ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(ratio);
        picture.fill(background.value_or(Qt::transparent));
        QPainter painter(&picture);
        painter.setFont(bold);
        // Each text kept to its own part, as a label keeps its line.
        const QRect timeRect(0, 0, item.timeWidth, kStripHeight);
        const QRect headRect(item.timeWidth, 0, item.frame.width() - item.timeWidth, kStripHeight);
        painter.setClipRect(timeRect);
        painter.setPen(timeColor);
        lines.draw(painter, timeRect, kTextAlignment, item.time);
        painter.setClipRect(headRect);
        painter.setPen(headColor);
        lines.draw(painter, headRect, kTextAlignment, item.headLine);
        painter.end();
        m_pictures.append(std::move(picture));
    }
}

void NewsMarqueeViewCtrl::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintStrip(painter, event->rect(), stripColour());
}

template <class Fill, class Picture>
void NewsMarqueeViewCtrl::forEachRun(const QRect &area, bool filled, Fill &&fill, Picture &&picture) const
{
    // The strip's colour goes only where no picture lies (the pictures carry
    // it beneath their texts), so each pixel is written once.
    int filledTo = area.left();
    const auto fillTo = [&](int right) {
        if (filled && right > filledTo)
            fill(QRect(filledTo, area.top(), right - filledTo, area.height()));
    };
    for (int i = 0; i < m_arrayButtons.size() && i < m_pictures.size(); ++i) {
        const QRect at = m_arrayButtons.at(i).frame.translated(m_contentX, 0);
        if (at.right() < area.left())
            continue;
        if (at.left() > area.right())
            break;
        fillTo(at.left());
        picture(at, m_pictures.at(i));
        filledTo = std::max(filledTo, at.left() + at.width());
        const QRect below = QRect(at.left(), at.bottom() + 1, at.width(), area.bottom() - at.bottom()) & area;
        if (filled && !below.isEmpty()) // a strip taller than its pictures
            fill(below);
    }
    fillTo(area.right() + 1);
}

void NewsMarqueeViewCtrl::paintStrip(QPainter &painter, const QRect &area, const std::optional<QColor> &colour)
{
    makePictures(colour);
    forEachRun(
        area, colour.has_value(), [&](const QRect &run) { painter.fillRect(run, *colour); },
        [&](const QRect &at, const QImage &picture) { painter.drawImage(at.topLeft(), picture); });
}

void NewsMarqueeViewCtrl::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The texts measured again; the pass goes on at its pace.
        layoutItems();
        m_picturesValid = false;
        update();
    } else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        // The theme's colours read again.
        m_picturesValid = false;
        update();
    }
}

void NewsMarqueeViewCtrl::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_animation->setStepping(true);
}

void NewsMarqueeViewCtrl::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_animation->setStepping(false);
    if (m_surface)
        m_surface->hide();
}

void NewsMarqueeViewCtrl::moveContentTo(int x)
{
    const int dx = x - m_contentX;
    if (dx == 0)
        return;
    const QRect before = contentRect(m_contentX);
    m_contentX = x;
    // Drawing the strip itself makes the ticker opaque: painted at once, the
    // step needs no posted repaint and nothing beneath is drawn.
    const std::optional<QColor> colour = stripColour();
    setAttribute(Qt::WA_OpaquePaintEvent, colour.has_value());
    if (colour && showOnSurface(*colour)) {
        ++m_stepsMovedOnSurface;
        return;
    }
    const QRect moved = (before | contentRect(x)) & rect();
    if (!colour)
        update(moved);
    else if (!paintInWindow(moved, *colour))
        repaint(moved);
}

void NewsMarqueeViewCtrl::setSurfaceUsed(bool used)
{
    m_surfaceUsed = used;
    if (!used)
        leaveSurface();
}

bool NewsMarqueeViewCtrl::showOnSurface(const QColor &colour)
{
    if (!m_surface || !m_surfaceUsed)
        return false;
    QWidget *top = window();
    const std::optional<QRect> shown =
        isVisible() && updatesEnabled() && top->windowHandle() ? unoverlappedInWindow(rect()) : std::nullopt;
    if (!shown || shown->isEmpty()) {
        leaveSurface();
        return false;
    }
    // The X server's windows are at most 32767 pixels wide.
    if (contentRect(0).width() * devicePixelRatioF() > 32767) {
        leaveSurface();
        return false;
    }
    makePictures(colour);
    const bool wasShown = m_surface->isShown();
    if (!m_surface->show(
            top, *shown, colour, m_picturesMade, [&] { return surfaceContent(colour); },
            mapTo(top, QPoint(m_contentX, 0)))) {
        // The window's buffer draws the strip again where the surface showed it.
        if (wasShown)
            update();
        return false;
    }
    return true;
}

QImage NewsMarqueeViewCtrl::surfaceContent(const QColor &colour) const
{
    const QRect span = contentRect(0);
    if (span.isEmpty() || m_pictures.size() != m_arrayButtons.size())
        return QImage();
    QImage content(span.size() * m_picturesRatio, QImage::Format_RGB32);
    content.setDevicePixelRatio(m_picturesRatio);
    content.fill(colour);
    QPainter painter(&content);
    for (int i = 0; i < m_arrayButtons.size(); ++i)
        painter.drawImage(m_arrayButtons.at(i).frame.topLeft(), m_pictures.at(i));
    return content;
}

void NewsMarqueeViewCtrl::leaveSurface()
{
    if (!m_surface || !m_surface->isShown())
        return;
    m_surface->hide();
    update();
}

std::optional<QRect> NewsMarqueeViewCtrl::unoverlappedInWindow(const QRect &area) const
{
    // The area in the window's coordinates, cut to what the ancestors show;
    // none where a widget above covers any of it, or a mask or an effect
    // shapes what is shown (the window's repaints draw it then).
    QRect shown = area;
    for (const QWidget *w = this; !w->isWindow(); w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        if (!parent || !w->mask().isEmpty() || w->graphicsEffect())
            return std::nullopt;
        shown = shown.translated(w->pos()) & parent->rect();
        if (shown.isEmpty())
            return shown;
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(w)) + 1; i < siblings.size(); ++i) {
            if (!siblings.at(i)->isWidgetType())
                continue;
            const auto *above = static_cast<const QWidget *>(siblings.at(i));
            if (!above->isWindow() && above->isVisible() && above->geometry().intersects(shown))
                return std::nullopt;
        }
    }
    return shown;
}

bool NewsMarqueeViewCtrl::paintInWindow(const QRect &area, const QColor &colour)
{
    if (area.isEmpty())
        return true;
    QWidget *top = window();
    QBackingStore *store = backingStore();
    QWindow *handle = top->windowHandle();
    if (!store || !handle || !handle->isExposed() || !isVisible() || !updatesEnabled())
        return false;
    // A window that also shows widgets drawn with OpenGL is composed by its
    // own flush, which a plain flush of the buffer would bypass.
    if (handle->surfaceType() != QSurface::RasterSurface)
        return false;
    // Pictures to be drawn again are the repaint's to draw (the buffer's
    // ratio is weighed against theirs below).
    if (!m_picturesValid || m_picturesBackground != colour || m_pictures.size() != m_arrayButtons.size())
        return false;
    const std::optional<QRect> unoverlapped = unoverlappedInWindow(area);
    if (!unoverlapped)
        return false;
    if (unoverlapped->isEmpty())
        return true;
    const QPoint offset = mapTo(top, QPoint());
    store->beginPaint(*unoverlapped);
    const bool painted = copyPixels(store->paintDevice(), *unoverlapped, offset, colour);
    store->endPaint();
    if (!painted)
        return false;
    store->flush(*unoverlapped, handle);
    ++m_stepsPaintedInWindow;
    return true;
}

bool NewsMarqueeViewCtrl::copyPixels(QPaintDevice *device, const QRect &shown, const QPoint &offset,
                                     const QColor &colour) const
{
    // The window's buffer takes the pictures' pixels as they are: 32 bits a
    // pixel, an opaque pixel the same word in each format, and a whole
    // number of pixels a point, the pictures' own.
    if (!device || device->devType() != QInternal::Image)
        return false;
    QImage &image = *static_cast<QImage *>(device);
    const qreal ratio = image.devicePixelRatio();
    const int scale = int(ratio);
    if ((image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32
         && image.format() != QImage::Format_ARGB32_Premultiplied)
        || scale < 1 || ratio != qreal(scale) || ratio != m_picturesRatio)
        return false;
    const QRect inImage = shown & QRect(0, 0, image.width() / scale, image.height() / scale);
    if (inImage.isEmpty())
        return true;
    const QRect area = inImage.translated(-offset);
    const auto pixels = [&](const QRect &run) {
        return QRect(run.topLeft() * scale + offset * scale, run.size() * scale);
    };
    // Written as a painter writes it (the image detached first where shared).
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const auto line = [&](int y) { return reinterpret_cast<QRgb *>(bits + y * stride); };
    const QRgb fill = colour.rgba();
    forEachRun(
        area, true,
        [&](const QRect &run) {
            const QRect to = pixels(run);
            for (int y = to.top(); y <= to.bottom(); ++y)
                std::fill_n(line(y) + to.left(), to.width(), fill);
        },
        [&](const QRect &at, const QImage &picture) {
            const QRect run = at & area;
            if (run.isEmpty())
                return;
            const QRect to = pixels(run);
            const QPoint from = (run.topLeft() - at.topLeft()) * scale;
            for (int y = 0; y < to.height(); ++y)
                std::memcpy(line(to.top() + y) + to.left(),
                            reinterpret_cast<const QRgb *>(picture.constScanLine(from.y() + y)) + from.x(),
                            size_t(to.width()) * sizeof(QRgb));
        });
    return true;
}

void NewsMarqueeViewCtrl::setupAnimateView()
{
    ++m_passesRun;
    if (m_arrayTempNewsList.isEmpty()) {
        // Nothing to move: the next pass after a pause.
        QTimer::singleShot(kEmptyPassPauseMs, this, &NewsMarqueeViewCtrl::setupAnimateView);
        return;
    }
    setupItem();
    m_contentX = int(-m_newsContentWidth);
    update();
    const int seconds = passDurationSeconds(m_newsContentWidth, width());
    m_animation->stop();
    // A pass of no whole second still ends (after a moment) before the next.
    m_animation->start(double(width()), -m_newsContentWidth, qMax(1, seconds) * 1000);
}

void NewsMarqueeViewCtrl::setupItem()
{
    m_arrayButtons.clear();
    m_arrayNewsList = m_arrayTempNewsList;
    for (int i = 0; i < m_arrayNewsList.size(); ++i)
        addButtonToArrayButtonsWithHeadLine(m_arrayNewsList.at(i), i);
    layoutItems();
    m_picturesValid = false;
}

void NewsMarqueeViewCtrl::addButtonToArrayButtonsWithHeadLine(const HeadLineDtos &record, int tag)
{
    Q_UNUSED(tag) // an item's tag is its index in the list
    Item item;
    item.time = newsvendors::tickerTimeText(record.announceDate);
    item.headLine = textOrEmpty(record.headLine);
    m_arrayButtons.append(item);
}

void NewsMarqueeViewCtrl::layoutItems()
{
    const QFontMetrics metrics(itemFont());
    m_newsContentWidth = 0;
    int x = 0;
    for (Item &item : m_arrayButtons) {
        // Each text as wide as it is in its own (bold) font.
        item.timeWidth = std::max(45, metrics.horizontalAdvance(item.time) + 6);
        const int itemWidth = item.timeWidth + metrics.horizontalAdvance(item.headLine) + 20;
        item.frame = QRect(x, 0, itemWidth, kStripHeight);
        x += itemWidth + 20;
        m_newsContentWidth += itemWidth + 30;
    }
}

int NewsMarqueeViewCtrl::getIndexFromOrigin(double x) const
{
    for (int i = 0; i < m_arrayButtons.size(); ++i) {
        const QRect &item = m_arrayButtons.at(i).frame;
        if (item.x() <= x && x <= item.x() + item.width())
            return i;
    }
    return -1;
}

void NewsMarqueeViewCtrl::mouseReleaseEvent(QMouseEvent *event)
{
    const double d = event->position().x() - m_contentX;
    if (d > 0 && d < m_newsContentWidth) {
        const int index = getIndexFromOrigin(d);
        if (index >= 0)
            clickItem(index);
    }
    QWidget::mouseReleaseEvent(event);
}

void NewsMarqueeViewCtrl::clickItem(int index)
{
    if (index < 0 || index >= m_arrayNewsList.size())
        return;
    const HeadLineDtos record = m_arrayNewsList.at(index);
    if (m_newsDetailCtrl && m_newsDetailCtrl->isVisible()) {
        m_newsDetailCtrl->updateHeadLineDto(record);
        m_newsDetailCtrl->raise();
        m_newsDetailCtrl->activateWindow();
        return;
    }
    if (m_newsDetailCtrl)
        m_newsDetailCtrl->deleteLater();
    QWidget *mainWindow = shellRequests().window();
    m_newsDetailCtrl = new NewsDetailWinCtrl(mainWindow ? mainWindow : window());
    m_newsDetailCtrl->setAttribute(Qt::WA_DeleteOnClose, false);
    m_newsDetailCtrl->setHeadLineDto(record);
    const QRectF frame = NewsDetailsSetting::getNewsDetailsSetting()->frame;
    m_newsDetailCtrl->setInitFrame(frame);
    if (frame.isEmpty()) {
        QWidget *over = mainWindow ? mainWindow : window();
        m_newsDetailCtrl->move(over->frameGeometry().center() - m_newsDetailCtrl->rect().center());
    } else {
        m_newsDetailCtrl->setGeometry(frame.toRect());
    }
    m_newsDetailCtrl->show();
}
