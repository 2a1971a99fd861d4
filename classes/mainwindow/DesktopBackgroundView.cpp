/*
 * Fills a widget with one colour and draws a logo pixmap near its bottom right corner. Colour and
 * logo are chosen once, in the constructor, so a view keeps the theme it was made under. From then
 * on the event filter on the parent keeps the two the same size, and painting places the logo anew
 * from the current size.
 */
#include "mainwindow/DesktopBackgroundView.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include "mainwindow/MainWindowImages.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"

DesktopBackgroundView::DesktopBackgroundView(QWidget *parent) : QWidget(parent)
{
    m_logoImage = mainWindowImage(isBlueTheme() ? QStringLiteral("blue_background_logo")
                                                : QStringLiteral("white_background_logo"));
    m_bgColor = ColorDataBases::colorForKey(QStringLiteral("General"), QStringLiteral("Color.DesktopBG"))
                    .value_or(isBlueTheme() ? QColor(0x1d, 0x2a, 0x3d) : QColor(0xe4, 0xe7, 0xeb));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (parent) {
        setGeometry(parent->rect());
        // Siblings made after this one are stacked above it by Qt, so lowering once is enough.
        lower();
        parent->installEventFilter(this);
    }
}

bool DesktopBackgroundView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

QRect DesktopBackgroundView::logoRect(const QSize &viewSize) const
{
    const QSize logo = m_logoImage.size();
    // A 200 x 100 logo in an 800 x 600 view lands at x = 800 - 200 - 20 = 580, y = 600 - 50 - 100
    // = 450.
    return {viewSize.width() - logo.width() - 20, viewSize.height() - 50 - logo.height(), logo.width(),
            logo.height()};
}

void DesktopBackgroundView::paintEvent(QPaintEvent *event)
{
    // Only what is asked: the screens above redraw bits of the desktop
    // at every flash of their rates.
    QPainter painter(this);
    painter.fillRect(event->rect(), m_bgColor);
    if (m_logoImage.isNull())
        return;
    const QRect logo = logoRect(size());
    if (logo.intersects(event->rect()))
        painter.drawPixmap(logo, m_logoImage);
}
