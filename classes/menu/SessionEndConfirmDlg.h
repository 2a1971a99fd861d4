#pragma once
// What the logout and the quit confirmations share (they are built alike):
// a message, two choices (save the settings, or not), a "do not show again"
// check box and the confirm and cancel buttons, in the theme's colours.
//
// Opening reads the stored quit setting again: the save choice shows its
// saveSetting; the check box is off. A request that changes orders or money
// still waiting for its reply is told first (tellChangeUnderWay), in the
// words of the way out. Confirming stores the choice in the
// quit setting (saveSetting, and confirmQuit unless the check box is on),
// closes and tells the concrete dialog (confirmed). Cancelling closes and
// stores nothing. Run modally over the main window (showModalWindowAboveParent
// after centerWindowOnWindow); the run ends when the window closes. GUI thread.
#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QuitSetting;

class SessionEndConfirmDlg : public QDialog
{
    Q_OBJECT
public:
    // The keys of the dialog's texts.
    struct TextKeys
    {
        const char *title;
        const char *message;
        const char *confirm;
        const char *cancel;
        const char *notDisplayScreen;
        const char *save;
        const char *notSave;
        // Put before the message while a request is under way.
        const char *underWay;
    };

    ~SessionEndConfirmDlg() override;

    // A request that changes orders or money waits for its reply: the
    // message says so first (ending the session now, its outcome will not
    // be known here). Where the quit setting asks for no confirmation, the
    // check box "do not ask again" starts ticked.
    void tellChangeUnderWay();

    QLabel *messageLabel() const { return m_label; }
    // Cell 0 (save) and cell 1 (do not save).
    QRadioButton *saveCell() const { return m_saveCell; }
    QRadioButton *notSaveCell() const { return m_notSaveCell; }
    QCheckBox *chkNotDisplayScreen() const { return m_chkNotDisplayScreen; }
    QPushButton *confirmButton() const { return m_confirmBtn; }
    QPushButton *cancelBtn() const { return m_cancelBtn; }

    // The window background and text colours of the theme.
    void updateTheme();

    // The quit setting in force (the order settings'), and storing one: it
    // becomes the order settings' and is saved under its own key at once.
    static std::shared_ptr<QuitSetting> quitSetting();
    static void storeQuitSetting(const QuitSetting &setting);

protected:
    explicit SessionEndConfirmDlg(const TextKeys &keys, QWidget *parent = nullptr);

    // Confirm: the choice is stored, the dialog closes, then confirmed(save).
    void confirm();
    // Cancel: the dialog closes and nothing is stored.
    void cancel();
    // Another message in the label; the dialog takes the size it needs.
    void setMessage(const QString &message);
    // What the concrete dialog does with the user's choice, once closed.
    virtual void confirmed(bool save) = 0;

    void showEvent(QShowEvent *event) override;

private:
    void readQuitSetting();
    void fitToContents();

    QLabel *m_label = nullptr;
    QRadioButton *m_saveCell = nullptr;
    QRadioButton *m_notSaveCell = nullptr;
    QCheckBox *m_chkNotDisplayScreen = nullptr;
    QPushButton *m_confirmBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    const TextKeys m_keys;
};
