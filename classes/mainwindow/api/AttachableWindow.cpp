/*
 * Keeps a window either tied to a parent window or standing on its own, and moves it between the
 * two on a button click or from a saved placement. switchToMDI and switchToSDI record the mode
 * first, then change window flags and title bar, and settle the parent tie last, because a flag
 * change can replace the native window that holds the tie. Activation events feed the same
 * title-bar refresh. The buttons must be built before initTitleBar or a mode change, since both
 * work directly on them. A static list of live windows lets minimising and restoring the main
 * window reach them.
 */
#include "mainwindow/api/AttachableWindow.h"

#include "ui/kit/ModalWindow.h"

#include <QEvent>
#include <QIcon>
#include <QPalette>
#include <QPushButton>
#include <QWindow>
#include "core/LocalizedText.h"
#include "mainwindow/api/MenuRequests.h"
#include "mainwindow/api/ShellRequests.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/TooltipSetting.h"
#include "appearance/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"
#include "ui/theme/WidgetColors.h"
#include "ui/widgets/LeftMouseContextMenuButton.h"

namespace {

// Function-local, so the list is built on first use, whichever caller comes first. The constructor
// adds to it and the destructor takes out.
QList<QPointer<AttachableWindow>> &existing()
{
    static QList<QPointer<AttachableWindow>> windows;
    return windows;
}

// A glyph for a title-bar button whose image the bundle does not hold.
QString glyphFor(const QString &imageName)
{
    // Matching by prefix gives every state of a picture the same glyph: "topwin", "topwin_on" and
    // "topwin_deactive" all yield the triangle. An unknown name yields an empty string, so the
    // button shows no text.
    if (imageName.startsWith(u"detach"))
        return QStringLiteral("⇱");
    if (imageName.startsWith(u"attach"))
        return QStringLiteral("⇲");
    if (imageName.startsWith(u"gear"))
        return QStringLiteral("⚙");
    if (imageName.startsWith(u"topwin"))
        return QStringLiteral("▲");
    if (imageName.startsWith(u"trigger"))
        return QStringLiteral("◆");
    return QString();
}

} // namespace

// ---------------------------------------------------------------- the windows

QList<QPointer<AttachableWindow>> AttachableWindow::openWindows()
{
    // Callers get a copy, so a window opened or closed while they loop does not disturb their
    // iteration; the QPointer entries turn null if a window dies meanwhile.
    QList<QPointer<AttachableWindow>> out;
    for (const QPointer<AttachableWindow> &w : std::as_const(existing()))
        if (w)
            out.append(w);
    return out;
}

void AttachableWindow::windowWillMiniaturize()
{
    for (const auto &w : openWindows()) {
        // Only windows visible now are marked, so one that was already hidden stays hidden when
        // the main window returns. Detached windows are left alone.
        if (w && !w->isSDI() && w->isVisible() && !w->getIsMinimizeByMainWin()) {
            w->hide();
            w->setIsMinimizeByMainWin(true);
        }
    }
}

void AttachableWindow::windowDidDeminiaturize()
{
    for (const auto &w : openWindows()) {
        if (w && !w->isSDI() && !w->isVisible() && w->getIsMinimizeByMainWin()) {
            w->show();
            w->setIsMinimizeByMainWin(false);
        }
    }
}

QString AttachableWindow::getSubStringFrom(const QString &imageName, const QString &separator, bool isActive)
{
    // With separator "_", "gear_click" is cut at 4 to "gear", or "gear_deactive" when inactive. A
    // name without the separator is kept whole, so "detach" becomes "detach" or "detach_deactive".
    const qsizetype at = imageName.indexOf(separator);
    const QString base = at < 0 ? imageName : imageName.left(at);
    return isActive ? base : base + QStringLiteral("_deactive");
}

AttachableWindow::AttachableWindow(const QString &objectName)
    : DynamicWindow(nullptr, Qt::Window)
{
    setObjectName(objectName);
    existing().append(this);
}

AttachableWindow::~AttachableWindow()
{
    // Covers a window destroyed without its close path having run; after an earlier close this
    // returns at once.
    closeAttachable();
    existing().removeAll(this);
    existing().removeAll(nullptr);
}

// ---------------------------------------------------------------- registration

bool AttachableWindow::registerWindow(WindowClass windowClass, QStringList &tagPool, const QString &menuTitle)
{
    // The adapter comes first because it is the step that can fail: on failure no tag has been
    // taken and no menu entry added.
    m_adapter = PushReceiverAdapter::open(this, this, windowClass);
    if (!m_adapter)
        return false;
    // The pool is kept by address for handing the tag back, so it must outlive the window's close.
    m_tagPool = &tagPool;
    // Tags are taken from the front and returned at the back: from 1, 2, 3 the window gets 1, and
    // closing it leaves 2, 3, 1. An empty pool gives 0, which closeAttachable reads as no tag
    // held.
    m_index = tagPool.isEmpty() ? 0 : tagPool.takeFirst().toInt();
    m_menuTitle = menuTitle;
    addWindowMenuEntry(m_index, m_menuTitle);
    return true;
}

void AttachableWindow::retitleMenuEntry(const QString &menuTitle)
{
    m_menuTitle = menuTitle;
    retitleWindowMenuEntry(m_index, m_menuTitle);
}

void AttachableWindow::addWindowMenuEntry(int tag, const QString &title)
{
    menuRequests().addStateMenuNormalOrderWithIndex(tag, title);
}

void AttachableWindow::retitleWindowMenuEntry(int tag, const QString &title)
{
    menuRequests().addStateMenuQuickOrderWithIndex(tag, title);
}

void AttachableWindow::removeWindowMenuEntry(int tag)
{
    menuRequests().removeNormalOrderMenuAtIndex(tag);
}

void AttachableWindow::closeAttachable()
{
    if (m_closed)
        return;
    // Set before the teardown, so a nested or second call cannot return the same tag twice.
    m_closed = true;
    // Must run while m_customParentWindow is still set, since isChildOfParent compares against it.
    if (isChildOfParent())
        attachToParent(false);
    if (m_index) {
        if (m_tagPool)
            m_tagPool->append(QString::number(m_index));
        removeWindowMenuEntry(m_index);
    }
    m_customParentWindow = nullptr;
    if (m_adapter)
        m_adapter->close();
}

// ---------------------------------------------------------------- the title bar

void AttachableWindow::buildTitleBarButtons(QWidget *titleBar, const QSize &buttonSize)
{
    m_swicherButton = new QPushButton(titleBar);
    m_swicherButton->setObjectName(QStringLiteral("swicherButton"));
    m_windowFloatingButton = new QPushButton(titleBar);
    m_windowFloatingButton->setObjectName(QStringLiteral("windowFloatingButton"));
    m_gearButton = new LeftMouseContextMenuButton(titleBar);
    m_gearButton->setObjectName(QStringLiteral("gearButton"));
    // The cast gives the braced list a single element type. NoFocus keeps a click on these buttons
    // from taking keyboard focus away from the window's content.
    for (QPushButton *b : {m_swicherButton, m_windowFloatingButton, static_cast<QPushButton *>(m_gearButton)}) {
        b->setFixedSize(buttonSize);
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_swicherButton, &QPushButton::clicked, this, &AttachableWindow::swicherButtonClick);
    connect(m_windowFloatingButton, &QPushButton::clicked, this, &AttachableWindow::windowFloatingButtonClick);
}

void AttachableWindow::layOutTitleBarButtons(int width, int top)
{
    // For a bar 300 wide and buttons 20 wide, the switcher lands at 276, the floating button at
    // 255 and the gear at 234. With the floating button hidden, the gear moves up to 255.
    m_swicherButton->move(width - 4 - m_swicherButton->width(), top);
    m_windowFloatingButton->move(m_swicherButton->x() - m_windowFloatingButton->width() - 1, top);
    // isHidden reports the button's own hide state, so this also works before the window is shown,
    // when isVisible would still be false for a button that is due to appear.
    const int right = !m_windowFloatingButton->isHidden() ? m_windowFloatingButton->x() : m_swicherButton->x();
    m_gearButton->move(right - m_gearButton->width() - 1, top);
}

void AttachableWindow::initTitleBar(bool keepOnTop)
{
    m_swicherImage = QStringLiteral("detach");
    setButtonImage(m_swicherButton, m_swicherImage, QString());
    // Only remembered here; the flag is applied when the window is detached.
    m_windowLevel = keepOnTop ? kLevelTop : kLevelNormal;
    m_isSDI = false;
    // Hidden before updateGearButtonFrame, which places the gear against the leftmost button that
    // is not hidden.
    m_windowFloatingButton->hide();
    refreshTitleBar();
    updateGearButtonFrame();
    titleBarButtonsMoved();
}

QPixmap AttachableWindow::titleBarBackground() const
{
    return themedImageNamed(isBecomeKey() ? QStringLiteral("frame/title_bg")
                                          : QStringLiteral("frame/title_bg_deactive"));
}

void AttachableWindow::setButtonImage(QPushButton *button, const QString &name, const QString &alternate)
{
    Q_UNUSED(alternate)
    // The title-bar pictures live with the screen frames' ones.
    QPixmap image = themedImageNamed(name);
    // The bare name is tried first, then the "frame/" folder; the property below keeps the bare
    // name whichever one matched.
    if (image.isNull())
        image = themedImageNamed(QStringLiteral("frame/") + name);
    button->setProperty("imageName", name);
    if (image.isNull()) {
        button->setIcon(QIcon());
        button->setText(glyphFor(name));
        // The glyph in the title's colour, as the bar's pictures are drawn
        // (dimmed with them while the window is not the key one): the
        // style's black vanished on the blue title bar.
        setTextColour(button,
                      name.contains(u"_deactive") ? ColorDataBases::colorWindowTitle()
                                                  : ColorDataBases::colorWindowTitleSelect());
        // Held or on, the style lays a panel of the button colour under it:
        // the window's own background, on which the title's colour reads
        // (the style's light grey left a light glyph unseen).
        if (const OptionalColor panel = ColorDataBases::colorTheme()) {
            QPalette palette = button->palette();
            palette.setColor(QPalette::Button, *panel);
            button->setPalette(palette);
        }
    } else {
        // Text and icon are cleared in turn because the same button can go from glyph to picture
        // and back as its state changes.
        button->setText(QString());
        button->setIcon(QIcon(image));
        button->setIconSize(button->size());
    }
}

void AttachableWindow::refreshTitleBarButtonImages()
{
    updateWindowFloatingImg();
    setButtonImage(m_gearButton, getSubStringFrom(m_gearImage, QStringLiteral("_"), m_isBecomeKey),
                   QStringLiteral("gear_click"));
    setButtonImage(m_swicherButton, getSubStringFrom(m_swicherImage, QStringLiteral("_"), m_isBecomeKey), QString());
    updateGearButtonFrame();
}

void AttachableWindow::updateWindowFloatingImg()
{
    // Kept on top has one picture for both key states; only the normal level has a dimmed form.
    if (m_windowLevel == kLevelTop)
        setButtonImage(m_windowFloatingButton, QStringLiteral("topwin_on"), QStringLiteral("topwin_on_click"));
    else
        setButtonImage(m_windowFloatingButton,
                       m_isBecomeKey ? QStringLiteral("topwin") : QStringLiteral("topwin_deactive"),
                       QStringLiteral("topwin_click"));
}

void AttachableWindow::updateGearButtonFrame()
{
    const int right = !m_windowFloatingButton->isHidden() ? m_windowFloatingButton->x() : m_swicherButton->x();
    m_gearButton->move(right - m_gearButton->width() - 1, m_gearButton->y());
}

void AttachableWindow::changeToolTip()
{
    const bool show = TooltipSetting::isShowTooltip();
    // With tooltips switched off every key gives an empty string, which also clears a tip set
    // earlier.
    const auto tip = [show](const char *key) { return show ? localizedString(QString::fromLatin1(key)) : QString(); };
    m_swicherButton->setToolTip(m_isSDI ? tip("Standard_Tooltip_Button_Switcher_SDI")
                                        : tip("Standard_Tooltip_Button_Switcher_MDI"));
    m_windowFloatingButton->setToolTip(m_windowLevel == kLevelTop ? tip("Standard_Tooltip_Button_Floating_Top")
                                                                  : tip("Standard_Tooltip_Button_Floating_Normal"));
}

// ---------------------------------------------------------------- placement

void AttachableWindow::showOverOpener(QObject *sender, const std::optional<SavedPlacement> &saved)
{
    QWidget *parent = nullptr;
    if (auto *w = qobject_cast<QWidget *>(sender))
        parent = w->window();
    if (!parent)
        parent = shellRequests().window();
    // Set before the mode switch below, because makeSureParent starts from this parent.
    m_customParentWindow = parent;
    if (saved) {
        // Restored: its frame, level and mode, not made active. Kept on a
        // screen: the screens may have changed since the save.
        const bool placed = !saved->frame.isEmpty();
        // Only the saved top-left is used; the window keeps its current size. An empty saved frame
        // leaves the position alone.
        if (placed)
            move(frameOnScreen(QRect(saved->frame.topLeft().toPoint(), frameGeometry().size())).topLeft());
        // Stored before the switch, since switchToSDI applies this level.
        m_windowLevel = saved->windowLevel;
        if (saved->isSDI)
            switchToSDI();
        else
            switchToMDI();
        setAttribute(Qt::WA_ShowWithoutActivating, true);
        show();
        raise();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
        // The desktop's decoration is known once the window is shown.
        if (placed)
            move(frameOnScreen(frameGeometry()).topLeft());
    } else {
        // Tied before the first show, so the window already appears in front of its parent.
        attachToParent(true);
        show();
        raise();
        activateWindow();
    }
}

AttachableWindow::SavedPlacement AttachableWindow::placementToSave() const
{
    return SavedPlacement{QRectF(frameGeometry()), m_windowLevel, m_isSDI};
}

QWidget *AttachableWindow::makeSureParent()
{
    // The opener may have been destroyed, which nulls the QPointer, or hidden; either way the main
    // window takes over as parent.
    if (!m_customParentWindow || !m_customParentWindow->isVisible())
        m_customParentWindow = shellRequests().window();
    QWidget *parent = m_customParentWindow;
    if (parent && !parent->isVisible())
        parent->show();
    return parent;
}

bool AttachableWindow::isChildOfParent() const
{
    // Before the native window exists there is no tie to report, so the answer is false.
    if (!m_customParentWindow || !windowHandle())
        return false;
    return windowHandle()->transientParent() == m_customParentWindow->windowHandle();
}

void AttachableWindow::attachToParent(bool attach)
{
    // Asking for the id forces the native window into being, without which windowHandle can be
    // null; the parent gets the same treatment below.
    winId();
    QWindow *handle = windowHandle();
    if (!handle)
        return;
    QWidget *parent = attach ? m_customParentWindow.data() : nullptr;
    if (parent)
        parent->winId();
    handle->setTransientParent(parent ? parent->windowHandle() : nullptr);
}

void AttachableWindow::applyWindowLevel(int level)
{
    const bool top = level == kLevelTop;
    // Levels 0 and 3 both mean no stay-on-top flag, so moving between them returns here and avoids
    // the hide and show that a flag change costs.
    if (top == bool(windowFlags() & Qt::WindowStaysOnTopHint))
        return;
    const bool visible = isVisible();
    const QPoint pos = this->pos();
    setWindowFlag(Qt::WindowStaysOnTopHint, top); // hides the window
    move(pos);
    if (visible)
        show();
}

void AttachableWindow::reshow()
{
    makeSureParent();
    if (!isChildOfParent())
        attachToParent(true);
}

// ---------------------------------------------------------------- attached and detached

void AttachableWindow::switchToMDI()
{
    m_isSDI = false;
    m_windowFloatingButton->hide();
    // The attached level is applied but not stored: a window at 7 loses its flag here,
    // m_windowLevel stays 7, and the next detach puts it back on top.
    applyWindowLevel(kLevelAttached);
    setModeOfWindow(QStringLiteral("detach"), false);
    makeSureParent();
    if (!isChildOfParent())
        attachToParent(true);
}

void AttachableWindow::switchToSDI()
{
    m_isSDI = true;
    m_windowFloatingButton->show();
    setModeOfWindow(QStringLiteral("attach"), true);
    setWindowFloatingState();
}

void AttachableWindow::setModeOfWindow(const QString &switcherImage, bool minimizable)
{
    m_swicherImage = switcherImage;
    // Changing the buttons of the title bar hides the window; it comes back.
    if (bool(windowFlags() & Qt::WindowMinimizeButtonHint) != minimizable) {
        const bool visible = isVisible();
        const QPoint pos = this->pos();
        setWindowFlag(Qt::WindowMinimizeButtonHint, minimizable);
        move(pos);
        if (visible)
            show();
    }
    refreshTitleBar();
    updateGearButtonFrame();
    titleBarButtonsMoved();
    changeToolTip();
}

void AttachableWindow::swicherButtonClick()
{
    if (m_isSDI)
        switchToMDI();
    else
        switchToSDI();
    changeToolTip();
}

void AttachableWindow::setWindowFloatingState()
{
    // Comes before the parent tie below, which has to be made on the final native window.
    applyWindowLevel(m_windowLevel);
    updateWindowFloatingImg();
    makeSureParent();
    // In full-screen mode a detached window stays the main window's child
    // (a change of level makes a new native window: the tie is made again).
    if (shellRequests().isFullscreenMode())
        attachToParent(true);
    else if (isChildOfParent())
        attachToParent(false);
}

void AttachableWindow::windowFloatingButtonClick()
{
    // Any level other than 0 goes to 0, so this toggles between 0 and 7.
    m_windowLevel = m_windowLevel == kLevelNormal ? kLevelTop : kLevelNormal;
    setWindowFloatingState();
    changeToolTip();
}

// ---------------------------------------------------------------- key window

bool AttachableWindow::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        onWindowBecomeKey();
    else if (e->type() == QEvent::WindowDeactivate)
        onWindowResignKey();
    return DynamicWindow::event(e);
}

void AttachableWindow::onWindowBecomeKey()
{
    if (!isWindowLoaded())
        return;
    if (!m_isSDI) {
        // Attached: taken out of the parent's children and back, above the others.
        makeSureParent();
        if (isChildOfParent())
            attachToParent(false);
        attachToParent(true);
    }
    // The flag changes before the refresh because the button images and the background are chosen
    // from it.
    m_isBecomeKey = true;
    refreshTitleBar();
}

void AttachableWindow::onWindowResignKey()
{
    if (!isWindowLoaded())
        return;
    m_isBecomeKey = false;
    refreshTitleBar();
}
