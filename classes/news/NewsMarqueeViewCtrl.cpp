#include "news/NewsMarqueeViewCtrl.h"

#include <QFontMetrics>
#include <algorithm>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QThread>
#include "WebService/NSCustomResult.h"
#include "WebService/WebService.h"
#include "WebService/dto/TableResultConditionDto.h"
#include "mainwindow/api/SessionServices.h"
#include "mainwindow/api/ShellRequests.h"
#include "news/NewsDetailWinCtrl.h"
#include "news/NewsVendors.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "ui/theme/ColorCorvane.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/DialogThemeColors.h"
#include "ui/kit/TextLineCache.h"
#include "ui/widgets/CustomColorsNSView.h"

namespace {

// While no headline has come, a pass ends at once; the next one waits this
// long so the GUI thread stays free.
constexpr int kEmptyPassPauseMs = 1000;

// A label whose line is laid out once: the strip moves 50 times a second and
// a step redraws the label it uncovers.
class TickerLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        m_line.draw(painter, contentsRect(), alignment(), text());
    }

private:
    TextLineCache m_line{4};
};

QLabel *itemLabel(const QString &text, const QColor &color, QWidget *parent)
{
    auto *label = new TickerLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // 13 pixels: the strip's slot in the main window is 22 pixels high, and
    // a line of Japanese in a 13-point font needs more.
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(13);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

NewsMarqueeViewCtrl::NewsMarqueeViewCtrl(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("NewsMarqueeViewCtrl"));
    setMinimumHeight(kStripHeight);
    m_contentView = new QWidget(this);
    m_contentView->setGeometry(0, 0, 0, kStripHeight);
    m_contentView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_animation = new TickerPass(this);
    m_animation->setStepping(false); // until the strip is shown
    connect(m_animation, &TickerPass::moved, this, &NewsMarqueeViewCtrl::moveContentTo);
    connect(m_animation, &TickerPass::finished, this, &NewsMarqueeViewCtrl::setupAnimateView);
    requestServiceNewsList();
    m_timer60s.setInterval(kRefreshIntervalMs);
    connect(&m_timer60s, &QTimer::timeout, this, &NewsMarqueeViewCtrl::requestServiceNewsList);
    m_timer60s.start();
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
    for (QWidget *item : m_arrayButtons)
        delete item;
    m_arrayButtons.clear();
    m_arrayNewsList.clear();
    m_arrayTempNewsList.clear();
}

void NewsMarqueeViewCtrl::requestServiceNewsList()
{
    QPointer<NewsMarqueeViewCtrl> self(this);
    QThread *thread = QThread::create([self] {
        WebService *service = sessionServices().service();
        if (!service)
            return;
        TableResultConditionDto paging;
        NSCustomResult envelope;
        const auto rows =
            service->searchNews(QString(), QString(), newsvendors::allVendorIds(), QString::asprintf("%d", 5),
                                QStringLiteral("1"), paging, envelope, kScreenId);
        const QList<HeadLineDtos> list = rows.value_or(QList<HeadLineDtos>());
        platform::runOnMain(self.data(), [self, list] {
            if (self)
                self->responseNewsList(list);
        });
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void NewsMarqueeViewCtrl::responseNewsList(const QList<HeadLineDtos> &list)
{
    CVN_ASSERT(platform::isMainThread(), platform::runOnMain(this, [this, list] { responseNewsList(list); }); return );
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

void NewsMarqueeViewCtrl::paintEvent(QPaintEvent *event)
{
    if (const std::optional<QColor> colour = stripColour())
        QPainter(this).fillRect(event->rect(), *colour);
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
}

void NewsMarqueeViewCtrl::moveContentTo(int x)
{
    const int dx = x - m_contentView->x();
    if (dx == 0)
        return;
    // Drawing the strip itself makes the ticker opaque, which lets a scroll
    // move the pixels drawn before.
    const bool drawsStrip = stripColour().has_value();
    setAttribute(Qt::WA_OpaquePaintEvent, drawsStrip);
    if (drawsStrip)
        scroll(dx, 0);
    else
        m_contentView->move(x, m_contentView->y());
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
    m_contentView->move(int(-m_newsContentWidth), m_contentView->y());
    const int seconds = passDurationSeconds(m_newsContentWidth, width());
    m_animation->stop();
    // A pass of no whole second still ends (after a moment) before the next.
    m_animation->start(double(width()), -m_newsContentWidth, qMax(1, seconds) * 1000);
}

void NewsMarqueeViewCtrl::setupItem()
{
    for (QWidget *item : m_arrayButtons)
        delete item;
    m_arrayButtons.clear();
    m_arrayNewsList = m_arrayTempNewsList;
    m_contentView->resize(2560, kStripHeight);
    m_newsContentWidth = 0;
    for (int i = 0; i < m_arrayNewsList.size(); ++i)
        addButtonToArrayButtonsWithHeadLine(m_arrayNewsList.at(i), i);
}

void NewsMarqueeViewCtrl::addButtonToArrayButtonsWithHeadLine(const HeadLineDtos &record, int tag)
{
    auto *item = new QWidget(m_contentView);
    item->setProperty("tag", tag);
    // The time in the table's currency colour of the theme.
    const auto table = ColorDataBases::getTableColorDatabase();
    const OptionalColor currency =
        table ? ColorCorvane::initWithHTMLString(table->value(QStringLiteral("Cell.Currency.Foreground")).toString()) : std::nullopt;
    const QColor timeColor = currency.value_or(DialogThemeColors::colorString());
    const QString headLine = textOrEmpty(record.headLine);
    QLabel *time = itemLabel(newsvendors::tickerTimeText(record.announceDate), timeColor, item);
    // Each text as wide as it is in its own (bold) font.
    const int timeWidth = std::max(45, QFontMetrics(time->font()).horizontalAdvance(time->text()) + 6);
    time->setGeometry(0, 0, timeWidth, kStripHeight);
    QLabel *head = itemLabel(headLine, DialogThemeColors::colorString(), item);
    const int textWidth = QFontMetrics(head->font()).horizontalAdvance(headLine);
    head->setGeometry(timeWidth, 0, textWidth + 20, kStripHeight);
    const int itemWidth = timeWidth + textWidth + 20;
    int x = 0;
    if (!m_arrayButtons.isEmpty()) {
        const QWidget *previous = m_arrayButtons.constLast();
        x = int(previous->x() + previous->width()) + 20;
    }
    item->setGeometry(x, 0, itemWidth, kStripHeight);
    item->show();
    m_arrayButtons.append(item);
    m_newsContentWidth += itemWidth + 30;
    m_contentView->resize(m_contentView->width() + itemWidth + 30, kStripHeight);
}

int NewsMarqueeViewCtrl::getIndexFromOrigin(double x) const
{
    for (int i = 0; i < m_arrayButtons.size(); ++i) {
        const QWidget *item = m_arrayButtons.at(i);
        if (item->x() <= x && x <= item->x() + item->width())
            return i;
    }
    return -1;
}

void NewsMarqueeViewCtrl::mouseReleaseEvent(QMouseEvent *event)
{
    const double d = event->position().x() - m_contentView->x();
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
