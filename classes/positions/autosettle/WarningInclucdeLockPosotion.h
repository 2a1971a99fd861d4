#pragma once
// The warning that the automatic settlement by amount will include locked
// positions: OK, Cancel and a box that switches the warning off. When it
// closes its delegate learns the answer (accepted only after OK; "do not
// warn again" only after OK with the box ticked). Modal. GUI thread.
#include <QCheckBox>
#include <QDialog>
#include <QLabel>

class WarningIncludeLockPositionDelegate
{
public:
    virtual ~WarningIncludeLockPositionDelegate() = default;
    virtual void didCloseWithOption(bool option, bool ignoreWarning) = 0;
};

class WarningInclucdeLockPosotion : public QDialog
{
    Q_OBJECT
public:
    explicit WarningInclucdeLockPosotion(QWidget *parent = nullptr);

    void setDelegate(WarningIncludeLockPositionDelegate *delegate) { m_delegate = delegate; }
    // Centred over the parent, run modally; returns when closed.
    void showConfirmWindow(QWidget *parent);
    void okButtonClicked();
    void cancelButtonClicked();

    bool isAccept() const { return m_isAccept; }
    QCheckBox *alwayHideAlertInFuture() const { return m_alwayHideAlertInFuture; }
    QLabel *textMessage() const { return m_textMessage; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

protected:
    void done(int result) override;

private:
    bool m_isAccept = false;
    bool m_told = false;
    QCheckBox *m_alwayHideAlertInFuture = nullptr;
    QLabel *m_textMessage = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    WarningIncludeLockPositionDelegate *m_delegate = nullptr;
};
