#pragma once
// The quit confirmation: whether to save the settings before quitting, and
// whether to ask again. The main window shows it from its close button and
// the menu's quit item while the quit setting asks for confirmation.
// Confirming quits: the settings are saved as chosen, the session is logged
// out at the service and the application ends (quitApplication).
#include "menu/SessionEndConfirmDlg.h"

class ExitConfirmDlg : public SessionEndConfirmDlg
{
    Q_OBJECT
public:
    explicit ExitConfirmDlg(QWidget *parent = nullptr);

    // Saves the settings as told (every setting with true), logs out at the
    // service and ends the application.
    void setQuitApplication(std::function<void(bool save)> quit) { m_quitApplication = std::move(quit); }

    // The quit button / the cancel button.
    void okBtnClick() { confirm(); }
    void cancelBtnClick() { cancel(); }

protected:
    void confirmed(bool save) override;

private:
    std::function<void(bool)> m_quitApplication;
};
