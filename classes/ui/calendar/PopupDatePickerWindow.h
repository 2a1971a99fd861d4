#pragma once
// The small window that holds a date field's calendar. It pops up over its
// field's window (also over a modal dialog) and closes on any click outside.
// Every such window is listed until the list is cleaned, so that a closing
// host window can close all of them.
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class PopupDatePickerWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PopupDatePickerWindow(QWidget *parent = nullptr);
    ~PopupDatePickerWindow() override;

    // Told each time the window closes, for whatever reason.
    void setWillClose(std::function<void()> handler) { m_willClose = std::move(handler); }

    // The listed windows (destroyed ones read as null until cleaned).
    static QList<QPointer<PopupDatePickerWindow>> &popupDatePickerWindows();
    // Closes every listed window in list order, then drops destroyed entries.
    static void closeAllPopupDatePickerWindow();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    std::function<void()> m_willClose;
};
