#pragma once
// A window whose content is a vertical stack of row views (viewList), laid
// out from the top with no gaps: the first row topPading() below the top,
// the last bottomPading() above the bottom, every row at x = leftPading().
// Each re-layout sets the content to windowWidth() wide and as high as the
// rows plus both margins, keeping the window's top edge. Views can also be
// placed beside a row or under another view without joining the stack.
//
// Rows and placed views become children of the window. A view "removed from
// the window" is hidden and stays a child (so the window still owns it and a
// caller may put it back later). Positions are in the window's content
// coordinates (y downwards); the title bar is the window manager's.
//
// The window closes itself on the logout notification.
#include <QList>
#include <QPointer>
#include "ui/kit/WindowOrderedModal.h"

class DynamicWindow : public WindowOrderedModal
{
    Q_OBJECT
public:
    static QString logoutNotificationName();

    explicit DynamicWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~DynamicWindow() override;

    QList<QWidget *> viewList() const;
    void setViewList(const QList<QWidget *> &rows);

    double topPading() const { return m_topPading; }
    void setTopPading(double v) { m_topPading = v; }
    double bottomPading() const { return m_bottomPading; }
    void setBottomPading(double v) { m_bottomPading = v; }
    double leftPading() const { return m_leftPading; }
    void setLeftPading(double v) { m_leftPading = v; }
    double windowWidth() const { return m_windowWidth; }
    void setWindowWidth(double v) { m_windowWidth = v; }

    // Re-lays the window out from that row down; nothing for a view that is
    // not a row.
    void refreshViews(QWidget *row);

    // Inserts the view at the index (0 to the number of rows) unless it is a
    // row already; when asked, re-lays out from the row now at the index.
    void addView(QWidget *view, int position, bool needToRefresh);
    // Takes the view out of the window; when it is not a row and the given
    // row is one, makes it the row directly after that row.
    void insertViewWith(QWidget *view, QWidget *bellowView, bool needToRefresh);
    // Puts the new view in the old row's place (nothing when the old view is
    // not a row).
    void replaceView(QWidget *oldRow, QWidget *newView, bool needToRefresh);
    // Removes the row; after removing the last row the window is always
    // re-laid out from the new last row.
    void removeView(QWidget *row, bool needToRefresh);
    // Removes every row after the given one.
    void removeBelowViewsOfView(QWidget *row, bool needToRefresh);

    // Beside a row, top edges aligned, leftPading() apart; not a row.
    void putView(QWidget *view, QWidget *atRightOfView, bool needToRefresh);
    // A column of views beside a row, each under its predecessor.
    void putViews(const QList<QWidget *> &views, QWidget *atRightOfView, bool needToRefresh);
    // Directly under another view, same x; not a row.
    void putViewBellowView(QWidget *view, QWidget *bellowView, bool needToRefresh);

    bool containView(const QWidget *view) const;

    // Closes the window (what the logout notification does).
    void dynamicWindowWillClose();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    int indexOfRow(const QWidget *view) const;
    void removeFromWindow(QWidget *view);
    void removeEffectedViews(int from);
    void locateWindow();
    void pushViews(int from);
    void insertView(QWidget *row);
    void stopObservingLogout();

    QList<QPointer<QWidget>> m_viewList;
    double m_topPading = 0;
    double m_bottomPading = 0;
    double m_leftPading = 0;
    double m_windowWidth = 0;
    double m_remainHeigh = 0; // y of the top of the next row to place
    bool m_observingLogout = false;
};
