#pragma once
// The main window's bars and chrome: it builds the margin status bar, the
// toolbar (the eleven buttons with their themed looks, the login line, the
// new-account and notice buttons, the margin-call mark) and the news strip,
// lays them out from the top down below the application's menu bar with the
// tab strip and the tab view under them, hides and shows them, writes the
// login line, the buttons' titles, looks and tooltips and the themed images,
// and answers the notice and new-account buttons. One of the main window's
// collaborators (MainWinCtr::bars()), made with the window and living as long
// as it. It owns the bars and their parts (the window shows them through its
// accessors); it lays out the content area the window made and the tab
// strip and tab view that MainWinTabs owns.
//
// Threads: GUI thread.
#include <QList>
#include <QString>
#include "platform/Types.h"
#include "push/receivers/PushReceivers.h"

class HoverButton;
class MainWinCtr;
class MainWinNotices;
class MarginStatusBar;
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

    // ---- The bars and their parts ----
    QWidget *marginStatusBar() const { return m_marginStatusBar; }
    QWidget *toolbar() const { return m_toolbar; }
    QWidget *newsMarquee() const { return m_newsMarquee; }
    QLabel *loginInfoLabel() const { return m_loginInfoLabel; }
    QWidget *notificationBtn() const { return m_notificationBtn; }
    const QList<QLabel *> &marginStatusLabels() const { return m_marginStatusLabels; }
    const QList<QLabel *> &marginStatusValues() const { return m_marginStatusValues; }
    const QList<HoverButton *> &toolbarButtons() const { return m_toolbarButtons; }
    MarginStatusBar *marginStatusBarCtr() const { return m_marginBar; }
    MainWinNotices *notices() const { return m_notices; }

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
    // At the window's load: the new-account button's image, and the
    // margin-call mark shown while the account has a margin call.
    void initOnLoad(const push::AccountFigures &account);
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
    QWidget *m_marginStatusBar = nullptr;
    QWidget *m_toolbar = nullptr;
    QWidget *m_newsMarquee = nullptr;
    QLabel *m_loginInfoLabel = nullptr;
    QWidget *m_imgOpenNewAccount = nullptr;
    QWidget *m_notificationBtn = nullptr;
    QLabel *m_marginImg = nullptr;
    QList<QLabel *> m_marginStatusLabels;
    QList<QLabel *> m_marginStatusValues;
    MarginStatusBar *m_marginBar = nullptr;
    MainWinNotices *m_notices = nullptr;
    QList<HoverButton *> m_toolbarButtons;
    QList<QLabel *> m_toolbarBackgrounds;
    QList<QLabel *> m_themedImages;
};
