#pragma once
// The alert with a check box under its message ("do not show again"). Modal
// (showAlertWindow) or modeless (showLessModelAlertWindow). After closing,
// buttonCbResult is 0 (closed without OK), 1 (OK, box ticked) or 2 (OK, box
// clear). GUI thread only.
#include <QPointer>
#include <QString>

#include "platform/Types.h"
#include "ui/DialogDelegates.h"
#include "ui/MessageDialogBase.h"

class AlertCbDlgCtrl : public MessageDialogBase
{
    Q_OBJECT
public:
    enum CbResult { ClosedWithoutOk = 0, OkTicked = 1, OkClear = 2 };

    // Texts given as nothing keep their defaults (empty title, message and
    // check-box caption; "OK"). The check-box caption is set with
    // setLcAlertCbTitle (its initialiser has the same shape as the OK one).
    AlertCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage);
    AlertCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage, const OptionalText &alertButtonOk);
    AlertCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage, const OptionalText &alertButtonOk,
                   bool needColorBg);
    AlertCbDlgCtrl(const OptionalText &alertTitle, const OptionalText &alertMessage, const OptionalText &alertButtonOk,
                   bool needColorBg, int callId);

    void showAlertWindow(QWidget *parent);
    void showAlertWindowWithTarget(QObject *target);
    void showLessModelAlertWindow(QWidget *parent);

    QString lcAlertTitle() const { return m_title; }
    void setLcAlertTitle(const QString &t) { m_title = t; }
    QString lcAlertMesage() const { return m_message; }
    void setLcAlertMesage(const QString &t) { m_message = t; }
    QString lcAlertCbTitle() const { return m_cbTitle; }
    void setLcAlertCbTitle(const QString &t) { m_cbTitle = t; }
    QString lcAlertButtonOk() const { return m_buttonOk; }
    void setLcAlertButtonOk(const QString &t) { m_buttonOk = t; }
    int lcAlertCallId() const { return m_callId; }
    void setLcAlertCallId(int id) { m_callId = id; }
    QPixmap imgIcon() const { return m_icon; }
    void setImageIcon(const QPixmap &icon) { m_icon = icon; }
    bool needSetColorBg() const { return m_needSetColorBg; }
    void setNeedSetColorBg(bool v) { m_needSetColorBg = v; }

    bool cbChecked() const { return m_cbChecked; }
    // 2 while open, 1 once closed.
    int alertResult() const { return m_alertResult; }
    int buttonCbResult() const { return m_buttonCbResult; }

    OptionalText alertTag() const { return m_alertTag; }
    void setAlertTag(const OptionalText &tag) { m_alertTag = tag; }
    QWidget *parentWindow() const { return m_parentWindow; }
    void setParentWindow(QWidget *w) { m_parentWindow = w; }
    AlertCbDelegate *delegate() const { return m_delegate; }
    void setDelegate(AlertCbDelegate *d) { m_delegate = d; }

    QPushButton *btnOk() const { return m_btnOk; }
    QCheckBox *cbRemain() const { return m_cbRemain; }

public slots:
    void actOk();
    void actCbRemainClicked();
    void clickCloseButton();

protected:
    void windowDidLoad() override;
    void windowWillClose() override;
    void escapePressed() override { clickCloseButton(); }

private:
    QString m_title;
    QString m_message;
    QString m_cbTitle;
    QString m_buttonOk = QStringLiteral("OK");
    int m_callId = -1;
    QPixmap m_icon = defaultIcon();
    bool m_needSetColorBg = true;
    bool m_cbChecked = false;
    bool m_answered = false;
    int m_alertResult = 2;
    int m_buttonCbResult = ClosedWithoutOk;
    OptionalText m_alertTag;
    QPointer<QWidget> m_parentWindow;
    AlertCbDelegate *m_delegate = nullptr;
    QPushButton *m_btnOk = nullptr;
    QCheckBox *m_cbRemain = nullptr;
};
