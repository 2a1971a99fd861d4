#pragma once
// The pair of a quick-order window: the list the pair button loops through
// and the pair grid shows (the shown pairs, the window's own pair kept first
// while it is no longer shown), choosing a pair (the machine, the push
// adapter's subscription, the panes, the position summary and the menu entry
// follow), the pair grid's pop-over, and the pair-link group (the link
// pop-up: 0 none, 1 to 5) through which charts and other quick-order
// windows of the group move together. One of the window's collaborators
// (QuickOrderWindow::pairChooser()), made with it and living as long as it;
// it owns the list, its update flags and the pop-over, and reaches the
// window through its public face. GUI thread.
#include <QPointer>
#include <QStringList>
#include "quickorder/CurrencyPairViewCtrl.h"

class QVariant;
class QuickOrderWindow;

class QuickOrderPairChooser final
{
public:
    explicit QuickOrderPairChooser(QuickOrderWindow &window);
    QuickOrderPairChooser(const QuickOrderPairChooser &) = delete;
    QuickOrderPairChooser &operator=(const QuickOrderPairChooser &) = delete;

    // ---- The pair list ----
    const QStringList &currencyPairList() const { return m_currencyPairList; }
    // The shown pairs, the window's pair first while it is not among them.
    void getCurrencyPairsList();
    void updateCurrencyPairList();
    bool checkCurrencyPairInSetting() const;
    // The shown pairs changed (the pair setting was saved).
    void doUpdateCurrencyPairPopup();

    // ---- Choosing ----
    // The window takes the pair (nothing changes for the pair it has).
    void selectCurrencyPair(const QString &pair);
    // The user's choice: the whole link group moves when the window is in one.
    void actSelectCurrencyPair(const QString &pair);
    // A pair dropped on the window: false for a pair not shown.
    bool dropCurrencyPair(const QString &pair);
    // The pair button: the pair grid in its pop-over.
    void actCurrencyPairClick();
    CurrencyPairPopover *popoverController() const { return m_popoverController; }
    CurrencyPairViewCtrl *currencyPairViewCtrl() const { return m_currencyPairViewCtrl; }
    void closePopover();

    // ---- The link group ----
    int linkGroup() const;
    void setLinkGroup(int group);
    // The link pop-up's choice: the pair of a chart of the group, else of
    // another quick-order window of the group.
    void actCurrencyPairLinkChange();
    // The group's news (group number and pair as texts).
    void linkForceChangeCurrencyPair(const QVariant &object);
    // The link controls show only with the link setting; hidden, no group.
    void showLinkControls(bool show);

private:
    QuickOrderWindow &m_window;
    QStringList m_currencyPairList;
    bool m_needToCurrencyPairListUpdate = false;
    bool m_returnFromSetting = false;
    QPointer<CurrencyPairPopover> m_popoverController;
    QPointer<CurrencyPairViewCtrl> m_currencyPairViewCtrl;
};
