#pragma once
// The small modal Yes/No question a rate screen asks before it switches to a
// one-click order method (codes 3 to 8, RateOrderMethod.h): from then on a
// single click on a price sends an order at once. The dialog only reports
// the answer; the screen that opened it applies the method, and only for the
// Yes button's tag (kYesButtonTag, 2001).
//
// The opener makes the dialog with the method, sets itself as delegate and
// the message (msg), then runs it over its own window (showConfirmWindow:
// centred over the window, modal above it; it returns once the dialog has
// closed, the answer already delivered). RateOrderMethod::askOneClickConfirmation
// does all of that in one call.
//
// Answers: Yes and No send their button's tag; the window's close button
// and Escape send the No button's tag. Without a delegate the dialog still
// closes and ends its modal run. GUI thread only.
#include <QHash>
#include <QString>

#include "ui/dialogs/AlertDialogBase.h"

class QPushButton;

class RatePanelConfirmDialogDelegate
{
public:
    virtual ~RatePanelConfirmDialogDelegate() = default;
    // The tag of the button that ended the dialog, and the method it asked about.
    virtual void buttonPressed(int buttonTag, qint16 orderMethod) = 0;
};

class RatePanelConfirmDialog : public AlertDialogBase
{
    Q_OBJECT
public:
    // The answer codes: the buttons' tags.
    static constexpr int kYesButtonTag = 2001;
    static constexpr int kNoButtonTag = 2002;

    // For the method 1, which has no title (the openers always give a
    // one-click method).
    explicit RatePanelConfirmDialog(const QString &windowNibName = QStringLiteral("RatePanelConfirmDialog"));
    RatePanelConfirmDialog(const QString &windowNibName, qint16 orderMethod);
    ~RatePanelConfirmDialog() override;

    // Centred over the parent's window and run modally above it; returns
    // when the dialog has closed.
    void showConfirmWindow(QWidget *parent);

    // The action of both buttons: reports the button's tag, closes the window.
    void buttonClicked(QPushButton *button);
    // The window's close button: reports the No button's tag, closes the window.
    void closeBtnClicked();

    qint16 orderMethod() const { return m_orderMethod; }
    // The title key of each one-click method (3 to 8).
    const QHash<int, QString> &dictTitle() const { return m_dictTitle; }
    // The window title's key for the method; null for a method without one.
    static QString titleKeyOfMethod(int orderMethod);

    RatePanelConfirmDialogDelegate *delegate() const { return m_delegate; }
    void setDelegate(RatePanelConfirmDialogDelegate *delegate) { m_delegate = delegate; }
    // The message shown; set before the window loads.
    QString msg() const { return m_msg; }
    void setMsg(const QString &msg) { m_msg = msg; }

    // Valid once the window is loaded (loadWindow, or the first show).
    QPushButton *yesButton() const { return m_yesButton; }
    QPushButton *noButton() const { return m_noButton; }
    // The tag a button carries (kYesButtonTag, kNoButtonTag; 0 for another).
    int tagOf(const QPushButton *button) const;
    // The last tag reported (0 before any answer).
    int answeredTag() const { return m_answeredTag; }

protected:
    void windowDidLoad() override;
    void windowWillClose() override;
    void escapePressed() override;

private:
    void report(int tag);

    qint16 m_orderMethod = 1;
    QHash<int, QString> m_dictTitle;
    RatePanelConfirmDialogDelegate *m_delegate = nullptr;
    QString m_msg;
    QPushButton *m_yesButton = nullptr;
    QPushButton *m_noButton = nullptr;
    int m_answeredTag = 0;
    bool m_reported = false;
};
