#pragma once
// The one tooltip the charts share: a pale yellow borderless window that
// follows the pointer, made on first use and kept until close(). Nothing is
// shown while a modal window runs.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QPoint;
class QMouseEvent;
class ToolTipTextField;

class ToolTip
{
public:
    // Shows the text near the event's point (its global position).
    static void setString(const QString &text, const QMouseEvent *event);
    static void setString(const QString &text, const QPoint &globalPoint);
    // Closes the window and drops the shared tooltip.
    static void close();
    // The shared tooltip, if any (for its window and field).
    static ToolTip *shared();

    ToolTip();
    ~ToolTip();

    void showString(const QString &text, const QPoint &globalPoint);
    void closeToolTipWindow();

    QWidget *window() const { return m_window.data(); }
    ToolTipTextField *textField() const { return m_textField; }

    static QColor backgroundColor();

private:
    QPointer<QWidget> m_window;
    ToolTipTextField *m_textField = nullptr;
};
