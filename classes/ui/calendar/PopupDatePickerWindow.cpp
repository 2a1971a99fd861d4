/*
 * Reports each hide of a popup to its handler and closes all listed popups on request.
 */
#include "ui/calendar/PopupDatePickerWindow.h"

PopupDatePickerWindow::PopupDatePickerWindow(QWidget *parent) : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    // Closing only hides the window, so its owner can show it again.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

PopupDatePickerWindow::~PopupDatePickerWindow() = default;

QList<QPointer<PopupDatePickerWindow>> &PopupDatePickerWindow::popupDatePickerWindows()
{
    static QList<QPointer<PopupDatePickerWindow>> windows;
    return windows;
}

void PopupDatePickerWindow::closeAllPopupDatePickerWindow()
{
    auto &windows = popupDatePickerWindows();
    // Handlers run during close may change the list, so a copy is walked.
    const auto snapshot = windows;
    for (const auto &window : snapshot)
        if (window)
            window->close();
    windows.removeIf([](const QPointer<PopupDatePickerWindow> &w) { return w.isNull(); });
}

void PopupDatePickerWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (m_willClose)
        m_willClose();
}
