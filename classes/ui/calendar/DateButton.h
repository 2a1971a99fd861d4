#pragma once
// One day cell of the month calendar.
#include <QFont>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include "ui/calendar/CalendarItemData.h"
#include "appearance/ColorCorvane.h"

class CalendarThemeManager;

class QPainter;

class DateButton : public QWidget
{
    Q_OBJECT
public:
    enum MouseStatus : qint16 { Pressed = 0, Hover = 1, Normal = 2 };

    explicit DateButton(QWidget *parent = nullptr);

    // Stores the data and redraws unless it equals what is shown.
    void setData(const CalendarItemData &data);
    const std::optional<CalendarItemData> &data() const { return m_data; }
    // The day number shown; nothing for an empty cell.
    const std::optional<QString> &text() const { return m_text; }
    // Sent on release with the cell.
    void setAction(std::function<void(DateButton *)> action) { m_action = std::move(action); }
    // Nothing: Arial at 13 points.
    void setFont(const std::optional<QFont> &font);
    QFont cellFont() const;
    qint16 mouseStatus() const { return m_mouseStatus; }

    // The colours of the last drawing (for inspection).
    const OptionalColor &bgColor() const { return m_bgColor; }
    const OptionalColor &fgColor() const { return m_fgColor; }
    const OptionalColor &borderColor() const { return m_borderColor; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool tracksMouse() const;
    void chooseColors();
    void drawDocumentMark(QPainter &p, const QRectF &page) const;

    std::shared_ptr<CalendarThemeManager> m_theme;
    OptionalColor m_borderColor, m_bgColor, m_fgColor;
    std::optional<QString> m_text;
    qint16 m_mouseStatus = Normal;
    bool m_isButtonPDFClick = false;
    std::optional<CalendarItemData> m_data;
    std::function<void(DateButton *)> m_action;
    std::optional<QFont> m_font;
};
