/*
 * Draws one day cell of the month grid and turns a left click on it into a callback. setData
 * stores the day with its number and schedules a repaint; the mouse handlers change the mouse
 * status and schedule another. paintEvent then derives the colours from the data, the status and
 * the theme before it draws, so the colour fields describe the last painting and not the latest
 * state.
 */
#include "ui/calendar/DateButton.h"

#include <QPainterPath>

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include "ui/calendar/CalendarThemeManager.h"
#include "ui/theme/ThemeUtils.h"

DateButton::DateButton(QWidget *parent) : QWidget(parent), m_theme(CalendarThemeManager::getThemeManager()) {}

void DateButton::setData(const CalendarItemData &data)
{
    if (m_data && data.equalTo(&*m_data)) {
        m_data->type = data.type; // the style is not part of the comparison; keep it current
        return;
    }
    m_data = data;
    // The number is the day in local time: a moment at 20:00 UTC on the 31st shows as 1 at UTC+9.
    if (data.date)
        m_text = QString::number(data.date->toLocalTime().date().day());
    else
        m_text.reset();
    // tracksMouse reads m_data and m_text, so both must be set by now. A cell that stays
    // selectable keeps its status, so the one under the pointer remains highlighted when the grid
    // is refilled.
    if (!tracksMouse())
        m_mouseStatus = Normal;
    setAttribute(Qt::WA_Hover, tracksMouse());
    update();
}

void DateButton::setFont(const std::optional<QFont> &font)
{
    m_font = font;
    update();
}

QFont DateButton::cellFont() const
{
    if (m_font)
        return *m_font;
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(13);
    return arial;
}

bool DateButton::tracksMouse() const { return m_data && m_text && m_data->isSelectable; }

// The first match wins: no date, not selectable, pressed, hover, today, plain. So today's cell
// gives up its own colours and border while the pointer is on it, and a disabled day keeps its
// colours when pressed.
void DateButton::chooseColors()
{
    m_borderColor.reset();
    m_bgColor.reset();
    m_fgColor.reset();
    if (!m_data)
        return;
    if (!m_data->date) {
        m_bgColor = m_theme->emptyCellBackgroundColor();
    } else if (!m_data->isSelectable) {
        m_bgColor = m_theme->dayDisableBackgroundColor();
        m_fgColor = m_theme->dayDisableForegroundColor();
    } else if (m_mouseStatus == Pressed) {
        m_bgColor = m_theme->clickedBackgroundColor();
        m_fgColor = m_theme->clickedForegroundColor();
        m_borderColor = m_theme->clickedBorderColor();
    } else if (m_mouseStatus == Hover) {
        m_bgColor = m_theme->hoverBackgroundColor();
        m_fgColor = m_theme->hoverForegroundColor();
    } else if (m_data->isToday) {
        m_bgColor = m_theme->todayBackgroundColor();
        m_fgColor = m_theme->todayForegroundColor();
        m_borderColor = m_theme->todayBorderColor();
    } else {
        m_bgColor = m_theme->dayBackgroundColor();
        m_fgColor = m_theme->dayForegroundColor();
    }
    if (m_data->date && m_data->isSelectable)
        m_isButtonPDFClick = m_mouseStatus == Pressed;
}

void DateButton::drawDocumentMark(QPainter &p, const QRectF &page) const
{
    // Without the bundle's image: a page with a folded corner and three
    // lines of text, in the cell's text colour.
    const QColor ink = m_fgColor ? *m_fgColor : QColor(Qt::black);
    const double fold = page.width() * 0.35;
    QPainterPath outline;
    outline.moveTo(page.topLeft());
    outline.lineTo(page.right() - fold, page.top());
    outline.lineTo(page.right(), page.top() + fold);
    outline.lineTo(page.bottomRight());
    outline.lineTo(page.bottomLeft());
    outline.closeSubpath();
    // Without the save, antialiasing would stay on for the border that paintEvent draws
    // afterwards.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(ink, 1.2));
    p.setBrush(m_isButtonPDFClick ? ink.lighter(170) : QColor(255, 255, 255, 220));
    p.drawPath(outline);
    p.drawLine(QPointF(page.right() - fold, page.top()), QPointF(page.right() - fold, page.top() + fold));
    p.drawLine(QPointF(page.right() - fold, page.top() + fold), QPointF(page.right(), page.top() + fold));
    // The lines split the space under the fold into four equal parts. On a page 13 wide and 16
    // high the fold is 4.55 and the step 11.45 / 4, so they lie about 7.4, 10.3 and 13.1 below the
    // top.
    for (int line = 1; line <= 3; ++line) {
        const double y = page.top() + fold + line * (page.height() - fold) / 4.0;
        p.drawLine(QPointF(page.left() + 2.5, y), QPointF(page.right() - 2.5, y));
    }
    p.restore();
}

void DateButton::paintEvent(QPaintEvent *)
{
    if (!m_data)
        return;
    chooseColors();
    QPainter p(this);
    const QRectF bounds = rect();
    if (m_bgColor)
        p.fillRect(bounds, *m_bgColor);
    if (m_text && m_fgColor) {
        const QFont font = cellFont();
        p.setFont(font);
        p.setPen(*m_fgColor);
        if (m_data->type == 1) {
            p.drawText(bounds, Qt::AlignCenter, *m_text);
        } else {
            const QFontMetricsF metrics(font);
            const QRectF box(2, 0, metrics.horizontalAdvance(QStringLiteral("ZZ")) + 1, metrics.height());
            p.drawText(box, Qt::AlignLeft | Qt::AlignTop, *m_text);
        }
    }
    if (m_data->hasImage) {
        const QPixmap mark = bundleImageNamed(m_isButtonPDFClick ? QStringLiteral("icon_pdf_click")
                                                                 : QStringLiteral("icon_pdf"));
        if (!mark.isNull()) {
            // Placed from the cell's bottom edge.
            const QRectF target(19.14, bounds.height() - 1.5 - 26, 24, 26);
            p.drawPixmap(target, mark, QRectF(mark.rect()));
        } else {
            // The page is 13 by 16 and ends 4 pixels from the right and bottom edges.
            drawDocumentMark(p, QRectF(bounds.width() - 17, bounds.height() - 20, 13, 16));
        }
    }
    if (m_borderColor) {
        QPen pen(*m_borderColor);
        pen.setWidthF(2);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The pen is 2 wide and centred on the rectangle, so the inset of 1 keeps the whole stroke
        // inside the cell.
        p.drawRect(bounds.adjusted(1, 1, -1, -1));
    }
}

void DateButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_mouseStatus = Pressed;
    update();
}

// The action is sent whether or not the day is selectable, so the receiver has to check data(). It
// runs last, after the cell's own state is settled, because it may refill this cell through
// setData.
void DateButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_mouseStatus = Hover;
    update();
    if (m_action)
        m_action(this);
}

void DateButton::enterEvent(QEnterEvent *)
{
    if (!tracksMouse())
        return;
    m_mouseStatus = Hover;
    update();
}

void DateButton::leaveEvent(QEvent *)
{
    if (!tracksMouse())
        return;
    m_mouseStatus = Normal;
    update();
}
