/*
 * Fills the widget from top to bottom with evenly spaced colours, or paints nothing without any.
 */
#include "ui/widgets/GradientView.h"

#include <QLinearGradient>
#include <QPainter>

GradientView::GradientView(QWidget *parent) : QWidget(parent) {}

void GradientView::setColors(const QList<QColor> &colors)
{
    m_colors = colors;
    update();
}

void GradientView::paintEvent(QPaintEvent *)
{
    if (m_colors.isEmpty())
        return;
    QPainter p(this);
    QLinearGradient gradient(0, 0, 0, height());
    const int n = int(m_colors.size());
    // Three colours sit at 0, 0.5 and 1; a single one avoids dividing by zero.
    for (int i = 0; i < n; ++i)
        gradient.setColorAt(n == 1 ? 0.0 : double(i) / (n - 1), m_colors.at(i));
    p.fillRect(rect(), gradient);
}
