/*
 * Builds the top-level window that shows a detached screen and turns its window events into stored
 * state and calls to the frame. The event methods keep m_isMinimized and m_restoreRect up to date,
 * and the zoom methods read the latter to find the way back. The frame's MainView objects are
 * expected as direct children of the window, which is how activation finds and restyles them.
 */
#include "mainwindow/SwitcherWindowCtr.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include "core/TextHelpers.h"
#include "mainwindow/api/MDIDelegate.h"
#include "mainwindow/MainView.h"
#include "ui/kit/ChildWindows.h"
#include "ui/theme/ColorDataBases.h"

SwitcherWindowCtr::SwitcherWindowCtr(QObject *parent)
    : NSBaseWindowController(nullptr, parent)
{
}

SwitcherWindowCtr::~SwitcherWindowCtr() = default;

QWidget *SwitcherWindowCtr::contentView() { return window(); }

// Only direct children count: a MainView nested deeper inside a screen is not found and keeps its
// look when the window gains or loses focus.
QList<MainView *> SwitcherWindowCtr::mainViews()
{
    return contentView()->findChildren<MainView *>(QString(), Qt::FindDirectChildrenOnly);
}

qint64 SwitcherWindowCtr::level() { return ChildWindows::windowLevel(window()); }

void SwitcherWindowCtr::setLevel(qint64 level) { ChildWindows::setWindowLevel(window(), level); }

void SwitcherWindowCtr::setMinSize(const QSizeF &size)
{
    window()->setMinimumSize(qRound(size.width()), qRound(size.height()));
}

QWidget *SwitcherWindowCtr::loadWindow()
{
    auto *w = new QWidget(nullptr, Qt::Window);
    w->setObjectName(QStringLiteral("SwitcherWindowCtr"));
    // Without a theme colour the widget keeps its default palette.
    if (const auto background = ColorDataBases::colorTheme()) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, *background);
        w->setPalette(palette);
        w->setAutoFillBackground(true);
    }
    return w;
}

void SwitcherWindowCtr::windowDidLoad()
{
    setMinSize(QSizeF(kMinimumWidth, kMinimumHeight));
    window()->setMouseTracking(true);
}

void SwitcherWindowCtr::windowWillClose()
{
    // Child windows are asked to close first and the frame is told last, so closeSwitcherWindow
    // runs after the dialogs over the screen and the base class have had their turn.
    for (QWidget *child : ChildWindows::childWindows(window()))
        child->close();
    NSBaseWindowController::windowWillClose();
    if (m_mdiDelegate)
        m_mdiDelegate->closeSwitcherWindow();
}

void SwitcherWindowCtr::windowDidBecomeKey()
{
    NSBaseWindowController::windowDidBecomeKey();
    for (MainView *view : mainViews())
        view->makeViewToSelected(true);
}

void SwitcherWindowCtr::windowDidResignKey()
{
    for (MainView *view : mainViews())
        view->makeViewToSelected(false);
}

void SwitcherWindowCtr::windowWillMiniaturize()
{
    NSBaseWindowController::windowWillMiniaturize();
    m_isMinimized = true;
}

void SwitcherWindowCtr::windowDidDeminiaturize()
{
    NSBaseWindowController::windowDidDeminiaturize();
    m_isMinimized = false;
}

void SwitcherWindowCtr::windowWillStartLiveResize() { m_restoreRect = windowFrame(window()); }

QRectF SwitcherWindowCtr::windowWillUseStandardFrame(const QRectF &defaultFrame)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSizeF visible = screen ? QSizeF(screen->availableGeometry().size()) : QSizeF();
    // This makes zoom a toggle. With a visible area and default frame of 1440 x 860, an 800 x 600
    // window gets the default frame; asked again at 1440 x 860, it gets restoreRect.
    if (visible == defaultFrame.size() && windowFrame(window()).size() != defaultFrame.size())
        return defaultFrame;
    return isZeroRect(m_restoreRect) ? defaultFrame : m_restoreRect;
}

void SwitcherWindowCtr::windowDidZoom(bool zoomed)
{
    QWidget *w = window();
    if (zoomed) {
        // The desktop maximises the window: the zoom comes back to the frame
        // it had (its normal geometry, with the desktop's decoration).
        const QRect normal = w->normalGeometry();
        const QRect client = w->geometry();
        const QRect outer = w->frameGeometry();
        // The differences between client and outer rectangle are the decoration. A normal geometry
        // of (100, 130) 800 x 600 under a 30-pixel title bar without side borders gives
        // restoreRect (100, 100) 800 x 630.
        if (normal.isValid())
            m_restoreRect = QRectF(normal.x() - (client.x() - outer.x()), normal.y() - (client.y() - outer.y()),
                                   normal.width() + outer.width() - client.width(),
                                   normal.height() + outer.height() - client.height());
    } else if (!isZeroRect(m_restoreRect)) {
        // Reached only with a stored frame; an all-zero restoreRect leaves the window as the
        // desktop put it.
        setWindowFrame(w, m_restoreRect);
    }
}
