#pragma once
// The background of a tab content area: the desktop colour of the general
// colour table, with the theme's background logo 20 points from the right
// and 50 points from the bottom. It fills its parent, below the parent's
// other children, and lets the mouse through to the parent. GUI thread.
#include <QColor>
#include <QPixmap>
#include <QWidget>

class DesktopBackgroundView : public QWidget
{
    Q_OBJECT
public:
    explicit DesktopBackgroundView(QWidget *parent = nullptr);

    QPixmap logoImage() const { return m_logoImage; }
    QColor bgColor() const { return m_bgColor; }
    // Where the logo is drawn in a view of that size.
    QRect logoRect(const QSize &viewSize) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPixmap m_logoImage;
    QColor m_bgColor;
};
