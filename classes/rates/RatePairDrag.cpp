/*
 * Shows the image of a dragged currency pair in a floating window and offers the pair to what lies
 * under the release point. A drag runs through show, moveTo and close on one of two shared
 * instances: the window is made at the first show and reused, while close deletes the image. The
 * drop is static and uses none of that state; findDropTarget forwards to screenRequests(), and
 * dropOnTarget acts on its result.
 */
#include "rates/RatePairDrag.h"

#include <QLabel>
#include <QWidget>

#include "core/settings/MarketCondition.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "mainwindow/api/ScreenRequests.h"
#include "push/cache/DataProvider.h"
#include "ui/kit/ChildWindows.h"

namespace {
constexpr qint64 kModalPanelLevel = 8;
} // namespace

RatePairDrag &RatePairDrag::dragWindowFor(ScreenClass screenClass)
{
    static RatePairDrag list;
    static RatePairDrag panel;
    return screenClass == RateList ? list : panel;
}

// Defaulted here because the header only forward-declares QWidget, and unique_ptr needs the
// complete type to delete it.
RatePairDrag::~RatePairDrag() = default;

void RatePairDrag::ensureWindow()
{
    if (m_window)
        return;
    m_window = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                                      Qt::WindowDoesNotAcceptFocus);
    m_window->setAttribute(Qt::WA_ShowWithoutActivating);
    m_window->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_window->setObjectName(QStringLiteral("RatePairDragWindow"));
}

QWidget *RatePairDrag::window() const
{
    return m_window.get();
}

void RatePairDrag::show(const QPixmap &image, QWidget *parentWindow, const QPoint &globalTopLeft)
{
    ensureWindow();
    delete m_image;
    m_image = new QLabel(m_window.get());
    m_image->setPixmap(image);
    // Logical size, not raw pixels: a 200x80 pixmap with a device pixel ratio of 2 gives a 100x40
    // window.
    const QSize size = image.deviceIndependentSize().toSize();
    m_image->setGeometry(0, 0, size.width(), size.height());
    m_window->resize(size);
    if (parentWindow)
        ChildWindows::addChildWindow(parentWindow->window(), m_window.get());
    ChildWindows::setWindowLevel(m_window.get(), kModalPanelLevel);
    m_window->move(globalTopLeft);
    m_window->show();
}

void RatePairDrag::moveTo(const QPoint &globalTopLeft)
{
    if (m_window) {
        m_window->move(globalTopLeft);
        m_window->update();
    }
}

bool RatePairDrag::isVisible() const
{
    return m_window && m_window->isVisible();
}

void RatePairDrag::close()
{
    if (!m_window)
        return;
    delete m_image;
    m_image = nullptr;
    // The parent is looked up rather than stored, as show may have been given none.
    if (QWidget *parent = ChildWindows::parentWindow(m_window.get()))
        ChildWindows::removeChildWindow(parent, m_window.get());
    m_window->close();
}

bool RatePairDrag::myCurrencyPairSettingContainsSymbolText(const QString &symbolText)
{
    DataProvider *provider = dataProvider();
    if (!provider)
        return false;
    for (const auto &pair : provider->getSoftArrMarketConditionStoredForUpdatingUI())
        if (pair && pair->enable && pair->symbolText == symbolText)
            return true;
    return false;
}

RatePairDrag::Drop RatePairDrag::findDropTarget(NSBaseViewController *screen, const QPoint &globalPoint)
{
    return screenRequests().pairDropTarget(screen, globalPoint);
}

bool RatePairDrag::dropOnTarget(const Drop &drop, const QString &symbolText)
{
    if (drop.inside || !myCurrencyPairSettingContainsSymbolText(symbolText))
        return false;
    // A chart wins over a window when the drop names both.
    QWidget *target = drop.chart ? drop.chart.data() : drop.window.data();
    if (!target)
        return false;
    // The cast crosses from QWidget to an unrelated interface, so it needs the run-time type. A
    // target that does not implement it falls back to its top-level window.
    auto *taker = dynamic_cast<PairDropTarget *>(target);
    if (!taker)
        taker = dynamic_cast<PairDropTarget *>(target->window());
    return taker && taker->dropCurrencyPair(symbolText);
}
