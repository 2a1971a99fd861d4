#pragma once
// The window states of a screen frame (normal, minimised to a bar at the
// tab's bottom, maximised over the tab), the free place of a minimised bar,
// the title bar's items and the resize grips by state, the frame's part of
// the placement record in both directions, and the proportions kept while
// the main window is resized. One of the frame's collaborators
// (MovableViewCtr::states()), made with the frame and living as long as it;
// it owns the state fields below and reaches the frame through its public
// face.
//
// States and tags as MovableViewCtr.h gives them; geometry in tab
// coordinates. GUI thread.
#include <QRectF>
#include <optional>

class MovableViewCtr;
class SettingScreen;

class FrameWindowStates final
{
public:
    explicit FrameWindowStates(MovableViewCtr &frame);
    FrameWindowStates(const FrameWindowStates &) = delete;
    FrameWindowStates &operator=(const FrameWindowStates &) = delete;

    // ---- Minimise, maximise, restore ----
    // By the minimise button's tag: to the bar, or back from it.
    void minimizeWindow();
    // By the maximise button's tag: over the tab, or back from it.
    void maximizeWindow();
    // The state changes of the title-bar buttons and the icon menu (each
    // also updates the tooltips).
    void minBtnClick();
    void maxBtnClick();
    void onRestoreMenuItem();
    // A maximised frame returns to normal.
    void backToNormalMDI();

    // ---- The title bar and the grips by state ----
    void setLogoMenuItemsAndTitleBarButtonsStatus();
    void allowAutoresizing(bool allow);
    bool hasDefaultAutoresizingMask();
    // Enabling is refused outside the normal state.
    void setAllBorderEnable(bool enable);
    void setAllCornerEnable(bool enable);
    void setBorderEnable(bool enable, int borderType);
    void setCornerEnable(bool enable, int cornerType);

    // ---- The minimised bar's place ----
    // A free place for the bar, asked of the other bars of the tab.
    QRectF getMinimizeRect();
    // This frame's bar, kept at the tab's bottom when the tab's height changed.
    QRectF getMinimizeFrame();
    static bool checkIntersectRect(const QRectF &rect1, const QRectF &rect2);

    // ---- The placement record ----
    // The frame from the record (a detached frame's state at once).
    void buildFromSetting();
    // A saved minimised or maximised state, once the view is in its tab.
    void setMinimizeAndMaximize();
    // The record takes the rectangles and the state.
    void writeToRecord(SettingScreen &record) const;
    // The frame was moved: the record (and a minimised bar) take its place.
    void finishMoving();

    // ---- Proportions in the main window ----
    void recalculateRatioZoom();
    void windowIsZooming();

    // ---- State ----
    int btnClicked() const { return m_btnClicked; }
    int currentStateRestoreWindow() const { return m_currentStateRestoreWindow; }
    QRectF restoreFrame() const { return m_restoreFrame; }
    QRectF minimizeFrame() const { return m_minimizeFrame; }
    QRectF parentRectAtCalcTime() const { return m_parentRectAtCalcTime; }
    QRectF ratioZoom() const { return m_ratioZoom; }
    // The view's mask as loaded (the one the main window's resize keeps).
    quint64 autoresizingMask() const { return m_autoresizingMask; }
    void setAutoresizingMask(quint64 mask) { m_autoresizingMask = mask; }
    bool isMinimized() const { return m_isMinimized; }
    bool isfirstMinimize() const { return m_isfirstMinimize; }
    void setIsfirstMinimize(bool value) { m_isfirstMinimize = value; }
    // True from loading until the user first changes the frame's state.
    bool isDefaultSetting() const { return m_isDefaultSetting; }
    void setIsDefaultSetting(bool value) { m_isDefaultSetting = value; }

private:
    void applyStateRectangle(const QRectF &target, int code, std::optional<quint64> mask);

    MovableViewCtr &m_frame;
    int m_btnClicked;
    int m_currentStateRestoreWindow;
    QRectF m_restoreFrame;
    QRectF m_minimizeFrame;
    QRectF m_parentRectAtCalcTime;
    QRectF m_ratioZoom;
    quint64 m_autoresizingMask = 0;
    bool m_isMinimized = false;
    bool m_isfirstMinimize = true;
    bool m_isDefaultSetting = true;
};
