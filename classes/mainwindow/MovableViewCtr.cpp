// The frame's creation, its view and parts, the screen it holds, focus,
// looks, tooltips, the title, the record and closing.
#include "mainwindow/MovableViewCtr.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include "core/LocalizedText.h"
#include "core/settings/SettingScreen.h"
#include "mainwindow/BorderView.h"
#include "mainwindow/ContentView.h"
#include "mainwindow/CornerView.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MovableViewCtrDelegate.h"
#include "mainwindow/api/NSBaseViewController.h"
#include "mainwindow/SwitcherWindowCtr.h"
#include "mainwindow/TabarView.h"
#include "mainwindow/api/MenuRequests.h"
#include "mainwindow/api/ScreenTypes.h"
#include "platform/Assert.h"
#include "platform/MainThread.h"
#include "platform/NotificationCenter.h"
#include "ui/theme/ApplicationFont.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/LeftMouseContextMenuImageView.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/kit/TooltipSetting.h"

namespace {

// The parts of the frame's view.
constexpr int kButtonSize = 18;
constexpr int kButtonY = 6;
constexpr int kEdge = 4;     // thickness of an edge's grip
constexpr int kCorner = 10;  // side of a corner's grip
// Smaller than an edge's grip, so the grips reach 2 pixels into the content; the corner masks in
// layoutParts build on that difference.
constexpr int kContentInset = 2;
constexpr int kIconSize = 16;
constexpr int kIconX = 7;

// The last holder may let go inside one of the frame's own calls (the tab
// forgets a frame that closes): the frame goes once the call is over.
MovableViewCtr::Ptr adopt(MovableViewCtr *frame)
{
    // deleteLater needs an event loop to carry it out. Without an application object there is none
    // and the frame would leak, so it is deleted directly.
    return MovableViewCtr::Ptr(frame, [](MovableViewCtr *f) {
        if (QCoreApplication::instance())
            f->deleteLater();
        else
            delete f;
    });
}

} // namespace

// ---- Creation ------------------------------------------------------------

MovableViewCtr::MovableViewCtr(bool withWindow)
{
    // The frame without a window starts from a default record and registers for no notification
    // here.
    if (!withWindow) {
        m_screenSetting = SettingScreen::initWithDefault();
        return;
    }
    // Registered under this frame's address, which is how the destructor removes them in one call;
    // the handlers capture the frame and must not outlive it.
    auto &center = platform::NotificationCenter::defaultCenter();
    center.addObserver(this, kForegroundSettingNotification,
                       [this](const platform::Notification &n) { m_detacher.updateForegroundSetting(n); });
    center.addObserver(this, TooltipSetting::kChangeTooltipNotification,
                       [this](const platform::Notification &) { m_titleBar.changeStandardTooltip(); });
    m_detacher.makeWindow(this);
}

MovableViewCtr::Ptr MovableViewCtr::init() { return adopt(new MovableViewCtr(false)); }

// The name is not used: what sets this apart from init is the window and the two observers.
MovableViewCtr::Ptr MovableViewCtr::initWithNibName(const QString &) { return adopt(new MovableViewCtr(true)); }

MovableViewCtr::~MovableViewCtr()
{
    // First of all, so that no notification reaches a frame that is partly taken down.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // The screen may outlast this line or call its frame while it is destroyed, so the link is cut
    // before either goes. A screen already handed to another frame keeps that frame as its
    // delegate.
    if (m_contentCtr && m_contentCtr->mdiDelegate() == this)
        m_contentCtr->setMdiDelegate(nullptr);
    // The view holds the screen once it is installed.
    delete m_view.data();
    // An installed screen is a child of the content view and goes with the view; the pointer is
    // then expected to have cleared itself, which makes this a no-op. It does its work for a
    // screen that was set but never installed.
    delete m_contentCtr.data();
    m_detacher.releaseWindow();
}

void MovableViewCtr::setContentCtr(NSBaseViewController *screen)
{
    // A replaced screen is deleted here only when it has no parent; one with a parent belongs to
    // that parent. Setting the same screen again deletes nothing.
    if (m_contentCtr && m_contentCtr != screen && !m_contentCtr->parent())
        delete m_contentCtr.data();
    m_contentCtr = screen;
    // Before the view is loaded the screen is merely kept, and awakeFromNib installs it.
    if (m_awoken)
        updateContentCtr(screen);
}

NSBaseViewController *MovableViewCtr::contentCtr() const { return m_contentCtr; }

MainView *MovableViewCtr::loadedView() const
{
    // Unlike view(), this does not build the view: it gives null on a frame that has not been
    // loaded.
    return m_view;
}

MainView *MovableViewCtr::view()
{
    // The view is built on first use, so a call to view() can run the whole of loadView and
    // awakeFromNib.
    if (!m_viewLoaded)
        loadView();
    return m_view;
}

void MovableViewCtr::setScreenSetting(const std::shared_ptr<SettingScreen> &setting)
{
    m_screenSetting = setting ? setting->copyValues() : nullptr;
    // Noted before view() is called, because a first load ends in awakeFromNib, which builds the
    // states from the record itself. Without the flag a new frame would be built twice.
    const bool wasLoaded = m_viewLoaded;
    view();
    if (wasLoaded)
        m_states.buildFromSetting();
}

// ---- Loading ---------------------------------------------------------------

void MovableViewCtr::loadView()
{
    // Set before anything is built, so that a call to view() during loading returns the view under
    // construction and does not start a second load.
    m_viewLoaded = true;
    m_view = new MainView;
    m_view->resize(400, 300);

    m_ui.tabarView = new TabarView(m_view);
    m_ui.labelTitle = new QLabel(m_ui.tabarView);
    // Presses on the title pass through to the title bar under it, which would otherwise not get
    // them where the text lies.
    m_ui.labelTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A title that contains markup characters is shown as written, not rendered as rich text.
    m_ui.labelTitle->setTextFormat(Qt::PlainText);
    m_ui.icon = new LeftMouseContextMenuImageView(m_ui.tabarView);
    m_ui.icon->setGeometry(kIconX, (int(kHeaderHeight) - kIconSize) / 2, kIconSize, kIconSize);
    m_ui.icon->setScaledContents(true);
    m_ui.iconMenu = new QMenu(m_view);
    // The entries are created without text; awakeFromNib gives them their localized titles.
    m_ui.restoreMenuItem = m_ui.iconMenu->addAction(QString());
    m_ui.moveMenuItem = m_ui.iconMenu->addAction(QString());
    m_ui.sizeMenuItem = m_ui.iconMenu->addAction(QString());
    m_ui.minimizeMenuItem = m_ui.iconMenu->addAction(QString());
    m_ui.maximizeMenuItem = m_ui.iconMenu->addAction(QString());
    m_ui.iconMenu->addSeparator();
    m_ui.closeMenuItem = m_ui.iconMenu->addAction(QString());
    m_ui.icon->setMenu(m_ui.iconMenu);

    m_ui.displayBtn = new TitleBarMenuButton(m_ui.tabarView);
    m_ui.gearBtn = new TitleBarMenuButton(m_ui.tabarView);
    m_ui.paintBtn = new TitleBarMenuButton(m_ui.tabarView);
    m_ui.menuBtn = new TitleBarMenuButton(m_ui.tabarView);
    m_ui.switcherBtn = new TitleBarButton(m_ui.tabarView);
    m_ui.minBtn = new TitleBarButton(m_ui.tabarView);
    m_ui.maxBtn = new TitleBarButton(m_ui.tabarView);
    m_ui.closeBtn = new TitleBarButton(m_ui.tabarView);
    m_ui.windowFloatingButton = new TitleBarButton(m_ui.tabarView);
    for (QAbstractButton *b :
         std::initializer_list<QAbstractButton *>{m_ui.gearBtn, m_ui.paintBtn, m_ui.menuBtn, m_ui.switcherBtn,
                                                  m_ui.minBtn, m_ui.maxBtn, m_ui.closeBtn, m_ui.windowFloatingButton})
        b->setGeometry(0, kButtonY, kButtonSize, kButtonSize);
    // The x of 0 is only a start, as for the buttons above; layoutParts has the title bar place
    // them.
    m_ui.displayBtn->setGeometry(0, kButtonY, 60, kButtonSize);

    m_ui.contentView = new ContentView(m_view);
    m_ui.borderTop = new BorderView(BorderView::Top, m_view);
    m_ui.borderLeft = new BorderView(BorderView::Left, m_view);
    m_ui.borderRight = new BorderView(BorderView::Right, m_view);
    m_ui.borderBottom = new BorderView(BorderView::Bottom, m_view);
    m_ui.upperLeftCorner = new CornerView(CornerView::UpperLeft, m_view);
    m_ui.lowerLeftCorner = new CornerView(CornerView::LowerLeft, m_view);
    m_ui.upperRightCorner = new CornerView(CornerView::UpperRight, m_view);
    m_ui.lowerRightCorner = new CornerView(CornerView::LowerRight, m_view);

    // The frame is the context object of these connections, so they end with it and a late click
    // cannot reach a destroyed frame.
    connect(m_ui.minBtn, &QAbstractButton::clicked, this, [this] { m_states.minBtnClick(); });
    connect(m_ui.maxBtn, &QAbstractButton::clicked, this, [this] { m_states.maxBtnClick(); });
    connect(m_ui.closeBtn, &QAbstractButton::clicked, this, [this] { closeBtnClick(); });
    connect(m_ui.switcherBtn, &QAbstractButton::clicked, this, [this] { m_detacher.switcherBtnClick(); });
    connect(m_ui.windowFloatingButton, &QAbstractButton::clicked, this, [this] { m_detacher.windowFloatingClick(); });
    connect(m_ui.displayBtn, &QAbstractButton::clicked, this, [this] { displayBtnClick(); });
    connect(m_ui.restoreMenuItem, &QAction::triggered, this, [this] { m_states.onRestoreMenuItem(); });
    connect(m_ui.minimizeMenuItem, &QAction::triggered, this, [this] { m_states.minBtnClick(); });
    connect(m_ui.maximizeMenuItem, &QAction::triggered, this, [this] { m_states.maxBtnClick(); });
    connect(m_ui.closeMenuItem, &QAction::triggered, this, [this] { closeMDIWindow(); });
    // The order matters: layoutParts sets the content view's width, and mainViewResizing passes
    // that width on to the screen.
    connect(m_view, &MainView::frameChanged, this, [this] {
        layoutParts();
        mainViewResizing();
    });
    m_titleBar.applyChoices();
    // A title set before loading was only stored, and reaches its label here.
    m_ui.labelTitle->setText(m_screenTitle);
    awakeFromNib();
}

// Second half of loading, run once at the end of loadView when all parts exist: it fills in texts,
// tags, images and colours, makes the frame the delegate of its parts, installs a screen that was
// set earlier and builds the states from the record.
void MovableViewCtr::awakeFromNib()
{
    m_states.setIsDefaultSetting(true);
    // Added on loading and not in the constructor, so a frame made without a window hears of
    // zooming too once it has a view. The destructor's removal covers it as well.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kZoomingNotification, [this](const platform::Notification &) { m_states.windowIsZooming(); });
    // The icon menu.
    ApplicationFont::setTitleWithAppFont(m_ui.restoreMenuItem,
                                         localizedString(QStringLiteral("MovableViewCtr_IconMenu_Restore_Title")));
    ApplicationFont::setTitleWithAppFont(m_ui.moveMenuItem,
                                         localizedString(QStringLiteral("MovableViewCtr_IconMenu_Move_Title")));
    ApplicationFont::setTitleWithAppFont(m_ui.sizeMenuItem,
                                         localizedString(QStringLiteral("MovableViewCtr_IconMenu_Size_Title")));
    ApplicationFont::setTitleWithAppFont(m_ui.minimizeMenuItem,
                                         localizedString(QStringLiteral("MovableViewCtr_IconMenu_Minimize_Title")));
    ApplicationFont::setTitleWithAppFont(m_ui.maximizeMenuItem,
                                         localizedString(QStringLiteral("MovableViewCtr_IconMenu_Maximize_Title")));
    ApplicationFont::setTitleWithAppFont(m_ui.closeMenuItem,
                                         localizedString(QStringLiteral("MovableViewCtr_IconMenu_Close_Title")));
    m_ui.restoreMenuItem->setEnabled(false);
    m_ui.moveMenuItem->setEnabled(false);
    m_ui.sizeMenuItem->setEnabled(false);
    m_states.setAutoresizingMask(m_view->autoresizingMask());
    m_states.allowAutoresizing(false);
    m_mover.setCanMoving(true);
    m_ui.tabarView->setDelegate(this);
    m_ui.contentView->setDelegate(this);
    // Must precede the installation below: mainViewResizing returns early until this is set, and
    // the screen would not be given its size.
    m_awoken = true;
    updateContentCtr(m_contentCtr);
    m_view->setDelegate(this);
    // Buttons.
    m_ui.maxBtn->setTag(kTagMaximize);
    m_ui.minBtn->setTag(kTagMinimize);
    m_ui.switcherBtn->setTag(kTagDetach);
    m_ui.menuBtn->setTag(kTagMenu);
    m_ui.closeBtn->setTag(kTagClose);
    m_ui.gearBtn->setTag(kTagGear);
    m_ui.paintBtn->setTag(kTagPaint);
    m_ui.displayBtn->setTag(kTagDisplay);
    // The choices kept by the title bar decide which of these four buttons show; the floating
    // button starts hidden in every frame.
    m_ui.displayBtn->setHidden(m_titleBar.hideDisplayBtn());
    m_ui.gearBtn->setHidden(m_titleBar.hideGearBtn());
    m_ui.paintBtn->setHidden(m_titleBar.hidePaintBtn());
    m_ui.menuBtn->setHidden(m_titleBar.hideMenuBtn());
    m_ui.windowFloatingButton->setHidden(true);
    m_ui.minBtn->setImages(QStringLiteral("minimize_deactive"), QStringLiteral("minimize_click"));
    m_ui.gearBtn->setImages(QStringLiteral("gear_deactive"), QStringLiteral("gear_click"));
    m_ui.paintBtn->setImages(QStringLiteral("paint_deactive"), QStringLiteral("paint_click"));
    m_ui.menuBtn->setImages(QStringLiteral("menu_deactive"), QStringLiteral("menu_click"));
    m_ui.maxBtn->setImages(QStringLiteral("maximize_deactive"), QStringLiteral("maximize_click"));
    m_ui.closeBtn->setImages(QStringLiteral("close_deactive"), QStringLiteral("close_click"));
    m_ui.switcherBtn->setImages(QStringLiteral("detach_deactive"), QStringLiteral("detach_click"));
    m_ui.windowFloatingButton->setImages(QStringLiteral("topwin"), QStringLiteral("topwin_click"));
    m_ui.icon->setPixmap(bundleImageNamed(QStringLiteral("app_icon")));
    // Edges and corners.
    for (FrameHandleView *handle : std::initializer_list<FrameHandleView *>{
             m_ui.borderTop, m_ui.borderLeft, m_ui.borderRight, m_ui.borderBottom, m_ui.upperLeftCorner,
             m_ui.lowerLeftCorner, m_ui.upperRightCorner, m_ui.lowerRightCorner}) {
        // Edges and corners report to the same delegate. When the theme has no border colour they
        // get an invalid one.
        handle->setDelegate(this);
        handle->setColor(ColorDataBases::ratePanelBorder().value_or(QColor()));
    }
    // Theme.
    m_view->setBackgroundColor(ColorDataBases::colorTheme().value_or(QColor()));
    m_titleBar.setTitleColor(ColorDataBases::colorString());
    m_ui.tabarView->setBackgroundImage(frameImageNamed(QStringLiteral("title_bg")));
    // Needed even though updateContentCtr lays out as well: without a screen that method returned
    // at once, and the first resize of the view came before its signal was connected.
    layoutParts();
    m_states.buildFromSetting();
    m_detacher.setIsFirstLoaded(true);
    m_states.setIsfirstMinimize(true);
    m_titleBar.changeStandardTooltip();
    m_states.recalculateRatioZoom();
}

void MovableViewCtr::updateContentCtr(NSBaseViewController *screen)
{
    if (!screen || !m_view)
        return;
    m_contentCtr = screen;
    // The screen gets its saved settings and its frame before it is shown, so both are in place
    // when its show event runs.
    screen->setLocalSetting(m_screenSetting ? m_screenSetting->localSetting : nullptr);
    screen->setMdiDelegate(this);
    // A screen that was resized explicitly keeps that size; otherwise its size hint counts. If
    // that is invalid too, the frame stays as large as it is. The frame adds the header's height
    // to the screen's.
    const QSize size = screen->testAttribute(Qt::WA_Resized) ? screen->size() : screen->sizeHint();
    if (size.isValid())
        m_view->resize(size.width(), size.height() + int(kHeaderHeight));
    // setParent hides a widget, so the show call below is needed even for a screen that was
    // visible before.
    screen->setParent(m_ui.contentView);
    screen->move(0, 0);
    screen->show();
    screen->raise();
    // Called outright because the resize above may have changed nothing and sent no signal, and
    // because the screen was not yet in the content view then, so mainViewResizing would have
    // passed it over.
    layoutParts();
    mainViewResizing();
    m_states.recalculateRatioZoom();
}

// The reverse of the height taken in mainViewResizing: a screen 300 high needs 302 plus the
// header, and taking the header and the inset of 2 off again leaves 300.
int MovableViewCtr::frameHeightAround(int screenHeight)
{
    return screenHeight + int(kHeaderHeight) + kContentInset;
}

void MovableViewCtr::layoutParts()
{
    if (!m_view)
        return;
    const int w = m_view->width();
    const int h = m_view->height();
    m_ui.tabarView->setGeometry(0, 0, w, int(kHeaderHeight));
    // The inset is kept at the left, right and bottom, while the header borders the top directly.
    // In a frame 400 wide the content starts at x 2 and is 396 wide. The lower bound of 0 keeps a
    // tiny frame from giving negative sizes.
    m_ui.contentView->setGeometry(kContentInset, int(kHeaderHeight), std::max(0, w - 2 * kContentInset),
                                  std::max(0, h - int(kHeaderHeight) - kContentInset));
    // The edges leave the corners free: at a width of 400 the top grip runs from 10 to 390,
    // between two corners of 10 pixels each.
    m_ui.borderTop->setGeometry(kCorner, 0, std::max(0, w - 2 * kCorner), kEdge);
    m_ui.borderBottom->setGeometry(kCorner, h - kEdge, std::max(0, w - 2 * kCorner), kEdge);
    m_ui.borderLeft->setGeometry(0, kCorner, kEdge, std::max(0, h - 2 * kCorner));
    m_ui.borderRight->setGeometry(w - kEdge, kCorner, kEdge, std::max(0, h - 2 * kCorner));
    m_ui.upperLeftCorner->setGeometry(0, 0, kCorner, kCorner);
    m_ui.lowerLeftCorner->setGeometry(0, h - kCorner, kCorner, kCorner);
    m_ui.upperRightCorner->setGeometry(w - kCorner, 0, kCorner, kCorner);
    m_ui.lowerRightCorner->setGeometry(w - kCorner, h - kCorner, kCorner, kCorner);
    // Over the content a corner grips along the edges' band alone, as far
    // in as an edge: a widget under a grip that may show through is drawn
    // again from the tab's background up at each of its changes, so a
    // corner square over the content's corner made every change there (a
    // price's flash in a row the frame cuts) redraw the tab, the frame and
    // the grip. The screens keep that band clear of what changes.
    const QRect deepContent =
        m_ui.contentView->geometry().adjusted(kEdge - kContentInset, 0, kContentInset - kEdge, kContentInset - kEdge);
    // The rectangle above starts 4 pixels in from the left, right and bottom edges of the frame,
    // as deep as an edge's grip; what a corner covers of it is cut out of that corner.
    for (CornerView *corner :
         {m_ui.upperLeftCorner, m_ui.lowerLeftCorner, m_ui.upperRightCorner, m_ui.lowerRightCorner}) {
        // Moved into the corner's own coordinates, which a mask uses. For the lower left corner,
        // with the content reaching above it, the overlap is 6 by 6 at (4, 0), leaving an L of 4
        // pixels along the left and the bottom.
        const QRect over = deepContent.intersected(corner->geometry()).translated(-corner->pos());
        // A corner clear of the content may still carry the mask of an earlier size, so it is
        // removed explicitly.
        if (over.isEmpty())
            corner->clearMask();
        else
            corner->setMask(QRegion(corner->rect()).subtracted(over));
    }
    // The grips lie over the title bar and the content.
    for (QWidget *grip : std::initializer_list<QWidget *>{m_ui.borderTop, m_ui.borderLeft, m_ui.borderRight,
                                                          m_ui.borderBottom, m_ui.upperLeftCorner, m_ui.lowerLeftCorner,
                                                          m_ui.upperRightCorner, m_ui.lowerRightCorner})
        grip->raise();
    // Comes after the title bar has its new width.
    m_titleBar.placeTitleBarButtons(m_detacher.isSDI());
}

QWidget *MovableViewCtr::tabView() const
{
    // The delegate is not declared as a widget, hence the cast. If it gives none, the view's
    // parent stands in, except when that is the frame's own window: a detached frame then has no
    // tab.
    if (auto *tab = dynamic_cast<QWidget *>(delegate()))
        return tab;
    QWidget *parent = m_view ? m_view->parentWidget() : nullptr;
    return m_detacher.isOwnWindow(parent) ? nullptr : parent;
}

void MovableViewCtr::setDelegate(MovableViewCtrDelegate *delegate)
{
    // Every tab is a widget: it is watched so that a frame never calls one
    // that has gone.
    m_delegate = delegate;
    // The cast finds the QObject side of the same tab; a delegate without one could not be watched
    // and fails the assertion below.
    m_delegateObject = dynamic_cast<QObject *>(delegate);
    CVN_ASSERT(!delegate || m_delegateObject, return );
}

QSizeF MovableViewCtr::tabSize() const
{
    // Without a tab the size is invalid (-1 by -1), not 0 by 0.
    const QWidget *tab = tabView();
    return tab ? QSizeF(tab->size()) : QSizeF();
}

QRectF MovableViewCtr::viewFrame() const { return m_view ? QRectF(m_view->geometry()) : QRectF(); }

void MovableViewCtr::setViewFrame(const QRectF &frame)
{
    // Fractions are rounded to whole pixels, so 10.6 becomes 11. A frame whose view is not loaded
    // ignores the call, and viewFrame gives a null rectangle for it.
    if (m_view)
        m_view->setGeometry(frame.toRect());
}

QList<FrameHandleView *> MovableViewCtr::Controls::handles() const
{
    return {borderTop,       borderLeft,      borderRight,      borderBottom,
            upperLeftCorner, lowerLeftCorner, upperRightCorner, lowerRightCorner};
}

// ---- Focus and looks ---------------------------------------------------------

void MovableViewCtr::makeFocus()
{
    // Loads the view if need be. A frame already selected is left alone, so it is not raised again
    // and the tab is not told.
    if (view() && !m_view->selected())
        bringViewToTop(m_view);
}

void MovableViewCtr::bringViewToTop(QWidget *view)
{
    auto *mainView = qobject_cast<MainView *>(view);
    if (!mainView)
        return;
    // The others are deselected before this one is selected, so two frames of a tab are not
    // selected at once. Only direct children are searched, which leaves out main views nested
    // deeper.
    if (QWidget *tab = mainView->parentWidget()) {
        for (MainView *other : tab->findChildren<MainView *>(QString(), Qt::FindDirectChildrenOnly))
            if (other != mainView && other->selected())
                other->makeViewToSelected(false);
    }
    // Raising also moves the view to the end of the tab's child list, and closeMDIWindow relies on
    // that order to find the next frame.
    mainView->raise();
    if (MovableViewCtrDelegate *tab = delegate())
        tab->updateScreenToTop(this);
    mainView->makeViewToSelected(true);
}

void MovableViewCtr::makeViewToSelected(bool selected)
{
    if (!m_view)
        return;
    if (selected) {
        // The title bar changes its looks first, then its title colour, and the screen is told
        // last; losing the selection runs in the same order.
        m_titleBar.onViewBecomeKey();
        m_titleBar.setTitleColor(ColorDataBases::colorWindowTitleSelect());
        if (m_contentCtr)
            m_contentCtr->viewBecomeKey();
    } else {
        m_titleBar.onViewResignKey();
        m_titleBar.setTitleColor(ColorDataBases::colorWindowTitle());
        if (m_contentCtr)
            m_contentCtr->viewResignKey();
    }
}

// ---- Tooltips, title, sizes --------------------------------------------------

void MovableViewCtr::displayBtnClick()
{
    // Only the margin status screen has a display button of its own to answer.
    if (m_contentCtr && QLatin1String(m_contentCtr->metaObject()->className()) == QLatin1String("MarginStatusViewCtrl"))
        QMetaObject::invokeMethod(m_contentCtr, "setDisplayStatus");
}

void MovableViewCtr::setScreenTitle(const QString &title)
{
    // Only a null string is ignored; an empty one is accepted and clears the title.
    if (title.isNull())
        return;
    // Widgets may be touched on the GUI thread only, so a call from elsewhere is repeated there
    // with its own copy of the title. The title is therefore not yet changed when such a call
    // returns.
    if (!platform::isMainThread()) {
        platform::runOnMain(this, [this, title] { setScreenTitle(title); });
        return;
    }
    m_screenTitle = title;
    setObjectName(title);
    // Until the view exists there is no label to write to; loadView picks up the stored title.
    if (!m_viewLoaded)
        return;
    m_ui.labelTitle->setText(title);
    m_titleBar.resizeTitleFrame();
    m_detacher.setTitle(title);
}

void MovableViewCtr::setScreenType(long screenType)
{
    // Without a record the type is dropped, not kept for a later one.
    if (m_screenSetting)
        m_screenSetting->screenType = qint32(screenType);
}

void MovableViewCtr::setFramesize(const QSizeF &size)
{
    // Calling view() loads a frame that was not loaded yet. An unchanged size stops here, so the
    // zoom ratio is not worked out again for nothing.
    if (!view() || QSizeF(m_view->size()) == size)
        return;
    m_view->resize(size.toSize());
    m_states.recalculateRatioZoom();
}

void MovableViewCtr::mainViewResizing()
{
    if (!m_view || !m_awoken)
        return;
    // The same height as in layoutParts, never below 0: a frame 300 high with a header of 30 would
    // leave 268.
    const int contentHeight = std::max(0, m_view->height() - int(kHeaderHeight) - kContentInset);
    m_ui.contentView->resize(m_ui.contentView->width(), contentHeight);
    // A screen that is not inside the content view, such as one not installed yet, is not resized.
    if (m_contentCtr && m_contentCtr->parentWidget() == m_ui.contentView)
        m_contentCtr->resize(m_ui.contentView->width(), contentHeight);
    m_mover.updateCursorWithRect(viewFrame());
    m_titleBar.resizeTitleFrame();
}

// ---- Closing -------------------------------------------------------------------

std::pair<int, int> MovableViewCtr::windowMenuTagsOfScreenType(int screenType)
{
    // A type that is not found gives the pair (0, 0), as does the -1 that closeMDIWindow passes
    // when there is no record.
    const ScreenType *type = ScreenTypes::find(screenType);
    return type ? std::make_pair(type->menuTag, type->itemTag) : std::make_pair(0, 0);
}

void MovableViewCtr::closeBtnClick()
{
    // A minimized frame has to leave the tab's minimize list while the tab still holds it, hence
    // before the closing below.
    if (MovableViewCtrDelegate *tab = delegate(); tab && m_states.isMinimized())
        tab->removeViewOutMinimizeList(this);
    closeMDIWindow();
}

void MovableViewCtr::closeMDIWindow()
{
    if (!view())
        return;
    // The top-most other frame of the tab becomes the selected one.
    if (m_view->selected()) {
        // Done while the view is still among the tab's children. The list runs from the bottom of
        // the stack to the top, so it is walked from its end; the first view that is not this one
        // is the top-most other. A frame closed without being selected leaves the selection as it
        // is.
        if (QWidget *tab = m_view->parentWidget()) {
            const QList<MainView *> views = tab->findChildren<MainView *>(QString(), Qt::FindDirectChildrenOnly);
            for (auto it = views.crbegin(); it != views.crend(); ++it)
                if (*it != m_view) {
                    (*it)->makeViewToSelected(true);
                    break;
                }
        }
    }
    // The screen hears of it first, and leaves the fan-out before it goes.
    if (m_contentCtr)
        m_contentCtr->closeScreen();
    // Its Window-menu entry.
    const auto [menuTag, itemTag] = windowMenuTagsOfScreenType(m_screenSetting ? m_screenSetting->screenType : -1);
    menuRequests().removeStateSubmenuInTag(menuTag, itemTag);
    m_view->hide();
    // Out of the tab's children, so that the tab no longer finds or deletes the view; from here on
    // the frame's destructor is what deletes it.
    m_view->setParent(nullptr);
    // The last step, because the tab may let go of its hold on the frame in this call.
    if (MovableViewCtrDelegate *tab = delegate())
        tab->closeView(this);
}

void MovableViewCtr::viewWillAppear()
{
    if (m_contentCtr)
        m_contentCtr->viewWillAppear();
    // The buttons are shown only for a frame held in a tab and only once its view is set up, as
    // they do not exist earlier.
    if (m_screenSetting && m_screenSetting->isMDI && m_awoken)
        m_titleBar.showMaxMinCloseBtn();
}

void MovableViewCtr::viewWillDisappear()
{
    if (m_contentCtr)
        m_contentCtr->viewWillDisappear();
}

bool MovableViewCtr::isShowSummary() const
{
    return m_screenSetting && m_screenSetting->isShowSummary;
}

void MovableViewCtr::setIsShowSummary(bool show)
{
    if (m_screenSetting)
        m_screenSetting->isShowSummary = show;
}

QWidget *MovableViewCtr::detachedWindow()
{
    // Needs both a record that says the frame is not in a tab and an existing switcher window;
    // otherwise there is no detached window to give.
    if (m_screenSetting && !m_screenSetting->isMDI && switcherWindow())
        return switcherWindow()->window();
    return nullptr;
}

// ---- The record and the title bar's double click --------------------------

const std::shared_ptr<SettingScreen> &MovableViewCtr::getScreenSetting()
{
    // Without a record there is nothing to fill, and the null pointer itself is returned.
    if (!m_screenSetting)
        return m_screenSetting;
    // The record is brought up to date on each call, so this is more than a getter: states and
    // detacher write their parts into it, and the caller gets the frame's own live record, not a
    // copy.
    m_states.writeToRecord(*m_screenSetting);
    m_detacher.writeToRecord(*m_screenSetting);
    if (m_contentCtr) {
        // The screen stores its current state first; reading its local setting before that would
        // save the previous one. updateContentCtr hands the same setting back to a screen when it
        // is installed.
        m_contentCtr->saveLocalSetting();
        m_screenSetting->localSetting = m_contentCtr->localSetting();
    }
    return m_screenSetting;
}

void MovableViewCtr::doubleClick(QMouseEvent *)
{
    // A detached frame ignores the double click. A frame without a record counts as one in a tab
    // and acts as if its maximize button had been clicked.
    if (m_screenSetting && !m_screenSetting->isMDI)
        return;
    m_states.maxBtnClick();
}
