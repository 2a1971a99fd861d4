/*
 * Declares a confirmation dialog that is filled first and shown afterwards. Constructors and
 * setters only store texts, icon and flags, windowDidLoad copies them into the controls, and the
 * slots turn the user's choice into result fields that can be read after closing or received
 * through the delegate.
 */
#pragma once
// The confirmation with a check box under its message. Modal: after
// showAlertWindow returns, buttonCbResult is 0 (cancelled or closed), 1 (OK,
// box ticked) or 2 (OK, box clear). GUI thread only.
#include <QPointer>
#include <QString>

#include "platform/Types.h"
#include "ui/DialogDelegates.h"
#include "ui/MessageDialogBase.h"

class ConfirmCbDlgCtrl : public MessageDialogBase
{
    Q_OBJECT
public:
    // The values double as the int returned by buttonCbResult, so their numbers must stay as they
    // are. A test for non-zero means OK was pressed.
    enum CbResult { ClosedWithoutOk = 0, OkTicked = 1, OkClear = 2 };

    // Texts given as nothing keep their defaults (empty title, message and
    // check-box caption; "OK" and "Cancel").
    ConfirmCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage);
    // The third text is the check-box caption, not a button caption; the button texts come fourth
    // and fifth.
    ConfirmCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage, const OptionalText &alertCbTitle);
    ConfirmCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage, const OptionalText &alertCbTitle,
                     const OptionalText &alertButtonOk, const OptionalText &alertButtonCancel);
    ConfirmCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage, const OptionalText &alertCbTitle,
                     const OptionalText &alertButtonOk, const OptionalText &alertButtonCancel, bool needColorBg);
    ConfirmCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage, const OptionalText &alertCbTitle,
                     const OptionalText &alertButtonOk, const OptionalText &alertButtonCancel, bool needColorBg,
                     int callId);

    void showAlertWindow(QWidget *parent);
    void showAlertWindowWithTarget(QObject *target);

    QString lcAlertTitle() const { return m_title; }
    // Like the other text setters, it changes the stored value only. A call made after
    // windowDidLoad does not alter the label on screen.
    void setLcAlertTitle(const QString &t) { m_title = t; }
    QString lcAlertMesage() const { return m_message; }
    void setLcAlertMesage(const QString &t) { m_message = t; }
    QString lcAlertCbTitle() const { return m_cbTitle; }
    void setLcAlertCbTitle(const QString &t) { m_cbTitle = t; }
    QString lcAlertButtonOk() const { return m_buttonOk; }
    void setLcAlertButtonOk(const QString &t) { m_buttonOk = t; }
    QString lcAlertButtonCancel() const { return m_buttonCancel; }
    void setLcAlertButtonCancel(const QString &t) { m_buttonCancel = t; }
    int lcAlertCallId() const { return m_callId; }
    void setLcAlertCallId(int id) { m_callId = id; }
    QPixmap imgIcon() const { return m_icon; }
    void setImageIcon(const QPixmap &icon) { m_icon = icon; }
    bool needSetColorBg() const { return m_needSetColorBg; }
    void setNeedSetColorBg(bool v) { m_needSetColorBg = v; }

    bool cbChecked() const { return m_cbChecked; }
    // 2 until the dialog closes, then 1. It does not tell OK from Cancel; buttonCbResult does.
    int alertResult() const { return m_alertResult; }
    int buttonCbResult() const { return m_buttonCbResult; }

    OptionalText alertTag() const { return m_alertTag; }
    void setAlertTag(const OptionalText &tag) { m_alertTag = tag; }
    QWidget *parentWindow() const { return m_parentWindow; }
    void setParentWindow(QWidget *w) { m_parentWindow = w; }
    ConfirmCbDelegate *delegate() const { return m_delegate; }
    void setDelegate(ConfirmCbDelegate *d) { m_delegate = d; }

    QPushButton *btnOk() const { return m_btnOk; }
    QPushButton *btnCancel() const { return m_btnCancel; }
    QCheckBox *cbRemain() const { return m_cbRemain; }

public slots:
    void actOk();
    void actCancel();
    void actCbRemainClicked();
    void clickCloseButton();

protected:
    void windowDidLoad() override;
    void windowWillClose() override;
    // Escape takes the same path as the Cancel button.
    void escapePressed() override { actCancel(); }

private:
    QString m_title;
    QString m_message;
    QString m_cbTitle;
    QString m_buttonOk = QStringLiteral("OK");
    QString m_buttonCancel = QStringLiteral("Cancel");
    int m_callId = -1;
    QPixmap m_icon = defaultIcon();
    bool m_needSetColorBg = true;
    // Follows the box while the user toggles it and keeps its value after closing, whatever the
    // answer was.
    bool m_cbChecked = false;
    int m_alertResult = 2;
    int m_buttonCbResult = ClosedWithoutOk;
    OptionalText m_alertTag;
    // A QPointer, so it turns null by itself when the widget is destroyed.
    QPointer<QWidget> m_parentWindow;
    // A plain pointer that is not owned: the delegate must outlive the dialog or be cleared with
    // setDelegate(nullptr).
    ConfirmCbDelegate *m_delegate = nullptr;
    // The control pointers stay null until windowDidLoad has run, so their getters can return null
    // before the first showing.
    QPushButton *m_btnOk = nullptr;
    QPushButton *m_btnCancel = nullptr;
    QCheckBox *m_cbRemain = nullptr;
};
