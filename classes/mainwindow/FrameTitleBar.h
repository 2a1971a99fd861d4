#pragma once
// The title bar of a screen frame: the title's colour and width, the
// buttons' pictures for the selected and the other frames, where the buttons
// stand in the attached and the detached state, which of the screen's own
// buttons (display, gear, paint, menu) show and the menus they open, and the
// buttons' tooltips. One of the frame's collaborators
// (MovableViewCtr::titleBar()), made with the frame and living as long as
// it; it keeps the screen's choices of buttons and menus and reaches the
// frame through its public face. GUI thread.
#include <QPointer>
#include <QString>
#include <optional>
#include "mainwindow/FrameButton.h"

class MovableViewCtr;
class QColor;
class QMenu;

class FrameTitleBar final
{
public:
    explicit FrameTitleBar(MovableViewCtr &frame)
        : m_frame(frame)
    {
    }
    FrameTitleBar(const FrameTitleBar &) = delete;
    FrameTitleBar &operator=(const FrameTitleBar &) = delete;

    // The menus and the display button's title chosen before the view was
    // loaded go onto the new buttons.
    void applyChoices();

    // ---- Looks ----
    void setTitleColor(const std::optional<QColor> &color);
    // The active and the inactive look.
    void onViewBecomeKey();
    void onViewResignKey();
    // The active (isActive) or inactive form of an image name: the name up
    // to its first separator, the inactive form followed by "_deactive".
    static QString getSubStringFrom(const QString &imageName, QChar separator, bool isActive);
    // The image and its pressed image; with followFocus the inactive form
    // while the frame is not the selected one.
    void setButtonImages(FrameImageButton<QAbstractButton> *button, const QString &name, bool followFocus = true);
    // The title's width up to the first visible button right of it.
    void resizeTitleFrame();

    // ---- The buttons' places ----
    void placeTitleBarButtons(bool detached);
    // Detached: the keep-in-front button instead of minimise, maximise and
    // close, and the detach button becomes attach; attached, the other way.
    void hideMaxMinCloseBtn();
    void showMaxMinCloseBtn();

    // ---- The screen's buttons ----
    // Once the view is loaded the choice shows at once (in the states that
    // show the screen's buttons).
    void showGearButton(bool show);
    void showPaintButton(bool show);
    void showMenuButton(bool show);
    void showDisplayButton(bool show);
    bool hideDisplayBtn() const { return m_hideDisplayBtn; }
    bool hideGearBtn() const { return m_hideGearBtn; }
    bool hidePaintBtn() const { return m_hidePaintBtn; }
    bool hideMenuBtn() const { return m_hideMenuBtn; }
    void setGearContext(QMenu *menu);
    void setPaintContext(QMenu *menu);
    void setMenuContext(QMenu *menu);
    void setDisplayButtonTitle(const QString &title);

    // ---- Tooltips ----
    void changeStandardTooltip();
    void setGearToolTip(const QString &tooltip);
    // The screen sets the gear button's tooltip itself.
    bool setOtherGearTooltip() const { return m_setOtherGearTooltip; }
    void setSetOtherGearTooltip(bool value) { m_setOtherGearTooltip = value; }

private:
    void applyButtonImages(bool active);
    void showScreenButtons();

    MovableViewCtr &m_frame;
    bool m_hideDisplayBtn = true;
    bool m_hideGearBtn = false;
    bool m_hidePaintBtn = false;
    bool m_hideMenuBtn = false;
    bool m_setOtherGearTooltip = false;
    QPointer<QMenu> m_gearMenu;
    QPointer<QMenu> m_paintMenu;
    QPointer<QMenu> m_menuMenu;
    QString m_displayButtonTitle;
};
