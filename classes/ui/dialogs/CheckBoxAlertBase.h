#pragma once
// What the alert and the confirmation with a check box under the message
// share: the check box and its caption, the OK button, the results read after
// closing (alertResult: 2 while open, 1 once closed; buttonCbResult: 0 closed
// without OK, 1 OK with the box ticked, 2 OK with it clear), the tag and the
// parent window. GUI thread only.
#include <QPointer>
#include <QString>

#include "platform/Types.h"
#include "ui/dialogs/AlertDialogBase.h"

class CheckBoxAlertBase : public AlertDialogBase
{
    Q_OBJECT
public:
    enum CbResult { ClosedWithoutOk = 0, OkTicked = 1, OkClear = 2 };

    QString lcAlertCbTitle() const { return m_cbTitle; }
    void setLcAlertCbTitle(const QString &t) { m_cbTitle = t; }
    bool needSetColorBg() const { return m_needSetColorBg; }
    void setNeedSetColorBg(bool v) { m_needSetColorBg = v; }

    bool cbChecked() const { return m_cbChecked; }
    int alertResult() const { return m_alertResult; }
    int buttonCbResult() const { return m_buttonCbResult; }

    OptionalText alertTag() const { return m_alertTag; }
    void setAlertTag(const OptionalText &tag) { m_alertTag = tag; }
    QWidget *parentWindow() const { return m_parentWindow; }
    void setParentWindow(QWidget *w) { m_parentWindow = w; }

    QPushButton *btnOk() const { return m_btnOk; }
    QCheckBox *cbRemain() const { return m_cbRemain; }

public slots:
    void actCbRemainClicked();

protected:
    CheckBoxAlertBase(const OptionalText &alertTitle, const OptionalText &alertMessage);

    // The check box ("cbRemain") under the message, then the default OK
    // button ("btnOk") at the end of the button row.
    void addRemainCheckBox();
    QPushButton *addOkButton();
    // Theme colours (when asked for), the icon's place, the fitting and the
    // focus on OK.
    void finishWindow(bool iconCentred);

    // Before each show: open, not answered.
    void resetResults();
    // OK: the result follows the box.
    void recordOk() { m_buttonCbResult = m_cbChecked ? OkTicked : OkClear; }
    void recordClosedWithoutOk() { m_buttonCbResult = ClosedWithoutOk; }
    void recordClosed() { m_alertResult = 1; }

    void takeCbTitle(const OptionalText &t) { takeText(m_cbTitle, t); }

private:
    QString m_cbTitle;
    bool m_needSetColorBg = true;
    bool m_cbChecked = false;
    int m_alertResult = 2;
    int m_buttonCbResult = ClosedWithoutOk;
    OptionalText m_alertTag;
    QPointer<QWidget> m_parentWindow;
    QPushButton *m_btnOk = nullptr;
    QCheckBox *m_cbRemain = nullptr;
};
