#pragma once
// The main window's bars and chrome: it builds the margin status bar, the
// toolbar (the eleven buttons with their themed looks, the login line, the
// new-account and notice buttons, the margin-call mark) and the news strip,
// lays them out from the top down below the application's menu bar with the
// tab strip and the tab view under them, hides and shows them, writes the
// login line, the buttons' titles, looks and tooltips and the themed images,
// and answers the notice and new-account buttons. One of the main window's
// collaborators (MainWinCtr::bars()), made with the window and living as long
// as it; it reads and changes the window's views (the window keeps them, as
// MainWinTabs does the tab view's).
//
// Threads: GUI thread.
#include <QString>
#include "platform/Types.h"

class HoverButton;
class MainWinCtr;
class QLabel;
class QWidget;

class MainWinBars final
{
public:
    explicit MainWinBars(MainWinCtr &window)
        : w(window)
    {
    }
    MainWinBars(const MainWinBars &) = delete;
    MainWinBars &operator=(const MainWinBars &) = delete;

    // ---- Building and laying out ----
    // Makes the three bars, their filler of the margin status bar and the
    // notice button's blinking (MainWinNotices), and wires the toolbar's
    // buttons to the window's open commands (once, from the window's making).
    void buildBars();
    // The toolbar's buttons of windows an area may not offer follow their
    // family, as the menu's items do: the package-order button is enabled
    // only while the positions family can open that window (from the
    // window's making, and again whenever the families are set up).
    void followFamilies();
    // The bars from the top down below the menu bar, the tab strip and the
    // tab view in the content area below them.
    void layoutBars();
    // The margin status bar's labels and values in the content area's width.
    void layoutMarginStatusBar();
    // The widths of the margin status bar's labels and values in a content
    // area `width` wide, with the widest value text and "..." measured (each
    // already plus 10).
    struct MarginBarWidths
    {
        double label = 0;
        int value = 0;
    };
    static MarginBarWidths marginStatusWidths(double width, int widestValue, int ellipsis);
    // The height the application's menu bar takes across the top of the
    // window; the bars and the tabs start below it.
    void setMenuBarHeight(int height);
    int menuBarHeight() const { return m_menuBarHeight; }
    void hideMarginStatusBar(bool hide);
    void hideToolbar(bool hide);
    void hideNewsMarquee(bool hide);

    // ---- The chrome ----
    // The login line: name, id, the cross-order text when crossOrder, login time.
    void setLoginInfo(bool crossOrder);
    // The login line's text (the customer's full-width digits made ASCII).
    static QString loginInfoText(const QString &customerName, const QString &loginId, const OptionalText &loginDateTime,
                                 bool crossOrder);
    // The margin status bar's items and figures anew.
    void refreshMarginStatusBar();
    void initStringDisplay();
    void initThemeDisplay();
    // A toolbar button's look: 1 normal, 2 mouse over, 3 pressed.
    void changeBgButton(HoverButton *button, int mode);
    void setBgColorForButton(QLabel *background, int mode);
    // The tab strip's and the toolbar's tooltips as the View menu says.
    void changeTooltip();
    void changeMainWinDisplayTooltip(bool show);

    // ---- The buttons ----
    // The notices window (the news family's).
    void showNotification();
    // The notice button: the blinking stops (the poll goes on), then the
    // notices window, or the notices in a plain box while none answers.
    void notificationBtnClick();
    void onClickOpenNewAccount();

private:
    void applyBarVisibility(QWidget *bar, bool hide);
    void setButtonImages(HoverButton *button, int mode);

    MainWinCtr &w;
    int m_menuBarHeight = 0;
};
