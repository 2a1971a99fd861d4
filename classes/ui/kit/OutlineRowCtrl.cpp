/*
 * Picks the colours of selected and unselected outline rows and sets up the painter for drawing
 * one. A RowPainter saves the painter's state and fills the row when made, and restores the state
 * when destroyed, so the font and pen of one row do not leak into the next.
 */
#include "ui/kit/OutlineRowCtrl.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QWidget>
#include "appearance/ColorDataBases.h"
#include "ui/theme/ThemeUtils.h"

QColor OutlineRowCtrl::selectedBackground()
{
    // With no colour from the list the background is transparent, and RowPainter then skips the
    // fill.
    return ColorDataBases::colorHightLightOddEvenList().value_or(QColor(Qt::transparent));
}

QColor OutlineRowCtrl::selectedText()
{
    return isBlueTheme() ? QColor(Qt::white) : QColor(Qt::black);
}

void OutlineRowCtrl::setRowSelected(bool selected)
{
    setBackgroundColor(selected ? selectedBackground() : QColor(Qt::transparent));
    setTextColor(selected ? selectedText() : QColor(Qt::black));
}

OutlineRowCtrl::RowPainter::RowPainter(const OutlineRowCtrl &row, QPainter *painter, const QRect &frame,
                                       const QWidget *view)
    : m_row(row),
      m_painter(painter),
      m_view(view),
      m_font(view ? view->font() : QApplication::font())
{
    m_painter->save();
    if (m_row.backgroundColor().alpha() > 0)
        m_painter->fillRect(frame, m_row.backgroundColor());
}

OutlineRowCtrl::RowPainter::~RowPainter()
{
    m_painter->restore();
}

const QStyle *OutlineRowCtrl::RowPainter::style() const
{
    return m_view ? m_view->style() : QApplication::style();
}

void OutlineRowCtrl::RowPainter::drawText(const QRect &rect, const QString &text, const QColor &color, bool bold)
{
    QFont font = m_font;
    font.setBold(bold);
    m_painter->setFont(font);
    // The default argument is an invalid colour, which selects the row's own.
    m_painter->setPen(color.isValid() ? color : m_row.textColor());
    m_painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}
