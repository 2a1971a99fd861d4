/*
 * Lays out and dresses a frame's title bar: which buttons show, where they stand, which images and
 * tooltips they carry and how much room the title gets. A screen's choices are kept as members
 * first and reach the controls when these exist, so they may be made early. Buttons are hidden or
 * shown first, then placed, and only then is the title measured, because each step reads what the
 * one before it left. The detached and the attached state use different button sets and images.
 */
#include "mainwindow/FrameTitleBar.h"

#include <QColor>
#include <QLabel>
#include <QMenu>
#include "core/LocalizedText.h"
#include "core/settings/SettingScreen.h"
#include "mainwindow/BorderView.h"
#include "mainwindow/CornerView.h"
#include "mainwindow/MainView.h"
#include "mainwindow/MovableViewCtr.h"
#include "mainwindow/TabarView.h"
#include "ui/kit/TooltipSetting.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/widgets/LeftMouseContextMenuImageView.h"

namespace {

constexpr int kButtonGap = 2;
constexpr int kTitleX = 28;

} // namespace

// Hands over the choices made before the controls existed. The buttons must be there by now, as
// they are not tested; a menu that was not chosen leaves its button as it is.
void FrameTitleBar::applyChoices()
{
    if (m_gearMenu)
        m_frame.controls().gearBtn->setMenu(m_gearMenu);
    if (m_paintMenu)
        m_frame.controls().paintBtn->setMenu(m_paintMenu);
    if (m_menuMenu)
        m_frame.controls().menuBtn->setMenu(m_menuMenu);
    m_frame.controls().displayBtn->setText(m_displayButtonTitle);
}

void FrameTitleBar::setTitleColor(const std::optional<QColor> &color)
{
    if (!m_frame.controls().labelTitle || !color)
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{m_frame.controls().labelTitle, m_frame.controls().displayBtn}) {
        if (!w)
            continue;
        // A copy of the palette is changed in one role and set back, so the widget's other colours
        // stay.
        QPalette palette = w->palette();
        palette.setColor(QPalette::WindowText, *color);
        w->setPalette(palette);
    }
}

void FrameTitleBar::onViewBecomeKey()
{
    m_frame.controls().tabarView->setBackgroundImage(frameImageNamed(QStringLiteral("title_bg")));
    const QColor border = ColorDataBases::ratePanelBorder().value_or(QColor());
    // Edges and corners take the colour together. A theme without this colour gives them an
    // invalid QColor.
    for (FrameHandleView *handle : m_frame.controls().handles())
        handle->setColor(border);
    applyButtonImages(true);
}

void FrameTitleBar::onViewResignKey()
{
    m_frame.controls().tabarView->setBackgroundImage(frameImageNamed(QStringLiteral("title_bg_deactive")));
    const QColor border = ColorDataBases::borderColorDeactive().value_or(QColor());
    for (FrameHandleView *handle : m_frame.controls().handles())
        handle->setColor(border);
    applyButtonImages(false);
}

QString FrameTitleBar::getSubStringFrom(const QString &imageName, QChar separator, bool isActive)
{
    const qsizetype at = imageName.indexOf(separator);
    // Cutting at the first separator before adding the suffix makes repeated calls harmless:
    // "close" and "close_deactive" both give "close_deactive" when inactive and "close" when
    // active. A base name must therefore hold no separator itself, or its end is lost.
    const QString base = at < 0 ? imageName : imageName.left(at);
    return isActive ? base : QStringLiteral("%1%2").arg(base, QStringLiteral("_deactive"));
}

void FrameTitleBar::applyButtonImages(bool active)
{
    // The two lists exist because the button types differ; both get the same treatment below.
    QList<FrameImageButton<QAbstractButton> *> plain;
    QList<FrameImageButton<LeftMouseContextMenuButton> *> withMenu{
        m_frame.controls().gearBtn, m_frame.controls().paintBtn, m_frame.controls().menuBtn};
    plain.append(m_frame.controls().switcherBtn);
    if (m_frame.detacher().isSDI()) {
        // When detached, the floating button follows the focus only at the normal level; at
        // another level its image is left alone.
        if (m_frame.screenSetting() && m_frame.screenSetting()->isFloatingWindow == MovableViewCtr::kLevelNormal)
            plain.append(m_frame.controls().windowFloatingButton);
    } else {
        plain.append({m_frame.controls().minBtn, m_frame.controls().maxBtn, m_frame.controls().closeBtn});
    }
    for (auto *b : plain)
        b->setImage(getSubStringFrom(b->image(), u'_', active));
    for (auto *b : withMenu)
        b->setImage(getSubStringFrom(b->image(), u'_', active));
}

void FrameTitleBar::setButtonImages(FrameImageButton<QAbstractButton> *button, const QString &name, bool followFocus)
{
    // Without a loaded view the active image is used. The pressed image does not depend on the
    // focus: "attach" gives "attach_click" either way.
    const bool inactive = followFocus && m_frame.loadedView() && !m_frame.loadedView()->selected();
    button->setImages(inactive ? getSubStringFrom(name, u'_', false) : name, name + QStringLiteral("_click"));
}

void FrameTitleBar::resizeTitleFrame()
{
    if (!m_frame.isAwoken())
        return;
    // The first visible button right of the title. (The detach and keep-in-
    // front buttons count too, so that a title never runs under them.)
    QWidget *reference = nullptr;
    // Listed from left to right as placeTitleBarButtons puts them, so the first one found bounds
    // the title. isHidden is asked rather than isVisible, which would be false for every button
    // while the window is not shown.
    for (QWidget *b : std::initializer_list<QWidget *>{
             m_frame.controls().displayBtn, m_frame.controls().gearBtn, m_frame.controls().paintBtn,
             m_frame.controls().menuBtn, m_frame.controls().switcherBtn, m_frame.controls().windowFloatingButton})
        if (!b->isHidden()) {
            reference = b;
            break;
        }
    if (!reference)
        reference = m_frame.controls().minBtn;
    // With the button at 200 and the title at 28, the title gets 200 - 28 - 3 = 169. The value may
    // be negative in a narrow frame, hence the limit to 0 below.
    const int width = reference->x() - m_frame.controls().labelTitle->x() - 3;
    m_frame.controls().labelTitle->setGeometry(kTitleX, (int(MovableViewCtr::kHeaderHeight) - 16) / 2,
                                               std::max(0, width), 16);
    if (!m_hideDisplayBtn)
        m_frame.controls().displayBtn->setAlphaValue(width <= 0 ? 0.0 : 1.0);
}

void FrameTitleBar::placeTitleBarButtons(bool detached)
{
    if (!m_frame.controls().tabarView)
        return;
    const int width = m_frame.controls().tabarView->width();
    // The height is kept and only x changes: a button 20 wide beside one at 200 goes to 200 - 20 -
    // 2 = 178.
    auto leftOf = [](QWidget *button, const QWidget *reference) {
        button->move(reference->x() - button->width() - kButtonGap, button->y());
    };
    // The three buttons of the attached state keep their places at the right.
    m_frame.controls().closeBtn->move(width - m_frame.controls().closeBtn->width() - kButtonGap,
                                      m_frame.controls().closeBtn->y());
    // The order matters, as each button is measured from the one just placed. They are placed even
    // while hidden.
    leftOf(m_frame.controls().maxBtn, m_frame.controls().closeBtn);
    leftOf(m_frame.controls().minBtn, m_frame.controls().maxBtn);
    QList<QWidget *> chain;
    if (detached) {
        // A detached frame has no minimise, maximise or close button here, so the switcher takes
        // the place at the far right.
        m_frame.controls().switcherBtn->move(width - m_frame.controls().switcherBtn->width() - kButtonGap,
                                             m_frame.controls().switcherBtn->y());
        chain = {m_frame.controls().switcherBtn, m_frame.controls().windowFloatingButton};
    } else {
        chain = {m_frame.controls().minBtn, m_frame.controls().switcherBtn};
    }
    chain.append({m_frame.controls().menuBtn, m_frame.controls().paintBtn, m_frame.controls().gearBtn,
                  m_frame.controls().displayBtn});
    // Each button goes left of the nearest visible one before it.
    for (qsizetype i = 1; i < chain.size(); ++i) {
        const QWidget *reference = nullptr;
        for (qsizetype j = i - 1; j >= 0 && !reference; --j)
            if (!chain.at(j)->isHidden())
                reference = chain.at(j);
        // Hidden buttons are placed but not used as a reference, so they leave no gap. With a
        // switcher at 300, a hidden menu button and a paint button, each 20 wide, both of the
        // latter go to 278. If all before are hidden, the first of the chain serves.
        leftOf(chain.at(i), reference ? reference : chain.first());
    }
}

void FrameTitleBar::hideMaxMinCloseBtn()
{
    if (!m_frame.isAwoken())
        return;
    m_frame.controls().maxBtn->hide();
    m_frame.controls().minBtn->hide();
    m_frame.controls().closeBtn->hide();
    m_frame.controls().windowFloatingButton->show();
    placeTitleBarButtons(true);
    setButtonImages(m_frame.controls().switcherBtn, QStringLiteral("attach"));
    // Image and tag change together, so that the switcher's look and its tag tell the same state.
    // showMaxMinCloseBtn reverses both.
    m_frame.controls().switcherBtn->setTag(MovableViewCtr::kTagAttach);
    resizeTitleFrame();
}

void FrameTitleBar::showMaxMinCloseBtn()
{
    if (!m_frame.isAwoken())
        return;
    m_frame.controls().maxBtn->show();
    m_frame.controls().minBtn->show();
    m_frame.controls().closeBtn->show();
    m_frame.controls().windowFloatingButton->hide();
    placeTitleBarButtons(false);
    setButtonImages(m_frame.controls().switcherBtn, QStringLiteral("detach"));
    m_frame.controls().switcherBtn->setTag(MovableViewCtr::kTagDetach);
    resizeTitleFrame();
}

void FrameTitleBar::showScreenButtons()
{
    // A screen usually chooses its buttons once it is installed: the choice
    // shows at once where the state shows the screen's buttons at all.
    if (!m_frame.isAwoken() || m_frame.states().btnClicked() == MovableViewCtr::kStateMinimized
        || m_frame.states().btnClicked() == MovableViewCtr::kStateMinimizedFromMaximized)
        return;
    // In a minimised or not yet awoken frame the choice just stays in its flag, and a later call
    // from here applies it.
    m_frame.controls().displayBtn->setHidden(m_hideDisplayBtn);
    m_frame.controls().gearBtn->setHidden(m_hideGearBtn);
    m_frame.controls().paintBtn->setHidden(m_hidePaintBtn);
    m_frame.controls().menuBtn->setHidden(m_hideMenuBtn);
    placeTitleBarButtons(m_frame.detacher().isSDI());
    resizeTitleFrame();
}

void FrameTitleBar::showGearButton(bool show)
{
    // The flag is stored before the refresh, which may return early; the choice is then not lost.
    m_hideGearBtn = !show;
    showScreenButtons();
}

void FrameTitleBar::showPaintButton(bool show)
{
    m_hidePaintBtn = !show;
    showScreenButtons();
}

void FrameTitleBar::showMenuButton(bool show)
{
    m_hideMenuBtn = !show;
    showScreenButtons();
}

void FrameTitleBar::showDisplayButton(bool show)
{
    m_hideDisplayBtn = !show;
    showScreenButtons();
}

void FrameTitleBar::setGearContext(QMenu *menu)
{
    // A null menu is ignored, so a menu once given can be replaced but not removed this way.
    if (!menu)
        return;
    m_gearMenu = menu;
    if (m_frame.controls().gearBtn)
        m_frame.controls().gearBtn->setMenu(menu);
}

void FrameTitleBar::setPaintContext(QMenu *menu)
{
    if (!menu)
        return;
    m_paintMenu = menu;
    if (m_frame.controls().paintBtn)
        m_frame.controls().paintBtn->setMenu(menu);
}

void FrameTitleBar::setMenuContext(QMenu *menu)
{
    if (!menu)
        return;
    m_menuMenu = menu;
    if (m_frame.controls().menuBtn)
        m_frame.controls().menuBtn->setMenu(menu);
}

void FrameTitleBar::setDisplayButtonTitle(const QString &title)
{
    // Unlike a null menu, an empty title is accepted and clears the text.
    m_displayButtonTitle = title;
    if (m_frame.controls().displayBtn)
        m_frame.controls().displayBtn->setText(title);
}

void FrameTitleBar::changeStandardTooltip()
{
    if (!m_frame.isViewLoaded() || !m_frame.loadedView())
        return;
    const bool show = TooltipSetting::isShowTooltip();
    // With tooltips switched off an empty text is set, which removes one shown earlier.
    auto tip = [show](QWidget *w, const QString &text) { w->setToolTip(show ? text : QString()); };
    // The texts are chosen from the state at the time of the call, so a change of state or tag
    // shows only after another call.
    tip(m_frame.controls().switcherBtn,
        m_frame.detacher().isSDI() ? localizedString(QStringLiteral("Standard_Tooltip_Button_Switcher_SDI"))
                                   : localizedString(QStringLiteral("Standard_Tooltip_Button_Switcher_MDI")));
    // A frame without a screen setting gets the text for the normal level.
    tip(m_frame.controls().windowFloatingButton,
        m_frame.screenSetting() && m_frame.screenSetting()->isFloatingWindow == MovableViewCtr::kLevelInFront
            ? localizedString(QStringLiteral("Standard_Tooltip_Button_Floating_Top"))
            : localizedString(QStringLiteral("Standard_Tooltip_Button_Floating_Normal")));
    const QString restore = localizedString(QStringLiteral("Standard_Tooltip_Button_Restore"));
    tip(m_frame.controls().minBtn,
        m_frame.controls().minBtn->tag() == MovableViewCtr::kTagMinimize
            ? localizedString(QStringLiteral("Standard_Tooltip_Button_Minimize"))
            : restore);
    m_frame.controls().maxBtn->setToolTip(QString());
    tip(m_frame.controls().maxBtn,
        m_frame.controls().maxBtn->tag() == MovableViewCtr::kTagMaximize
            ? localizedString(QStringLiteral("Standard_Tooltip_Button_Maximize"))
            : restore);
    tip(m_frame.controls().closeBtn, localizedString(QStringLiteral("Standard_Tooltip_Button_Close")));
    // A gear tooltip of the screen's own is not overwritten while this flag is set.
    if (!m_setOtherGearTooltip)
        tip(m_frame.controls().gearBtn, localizedString(QStringLiteral("Gear_Tooltip")));
    tip(m_frame.controls().paintBtn, localizedString(QStringLiteral("Paint_Tooltip")));
}

void FrameTitleBar::setGearToolTip(const QString &tooltip)
{
    if (m_frame.controls().gearBtn)
        m_frame.controls().gearBtn->setToolTip(tooltip);
}
