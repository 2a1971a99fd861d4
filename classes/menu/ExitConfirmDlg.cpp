#include "menu/ExitConfirmDlg.h"

#include <QCheckBox>
#include "core/LocalizedText.h"
#include "core/settings/QuitSetting.h"

namespace {
const SessionEndConfirmDlg::TextKeys kKeys{"ECD_title",    "ECD_info_title", "button_exit",       "button_cancel",
                                           "ECD_not_display_screen", "ECD_save_title", "ECD_not_save_title"};
}

ExitConfirmDlg::ExitConfirmDlg(QWidget *parent)
    : SessionEndConfirmDlg(kKeys, parent)
{
}

void ExitConfirmDlg::tellChangeUnderWay()
{
    setMessage(localizedString(QStringLiteral("ECD_request_under_way")) + QStringLiteral("\n\n")
               + localizedString(QString::fromLatin1(kKeys.message)));
    // Shown for the request where the user asked not to be asked: confirming
    // keeps that choice unless they untick it.
    if (const std::shared_ptr<QuitSetting> quit = quitSetting(); quit && !quit->confirmQuit)
        chkNotDisplayScreen()->setChecked(true);
}

void ExitConfirmDlg::confirmed(bool save)
{
    // The pending automatic-settlement choice first, so that the settings
    // saved on the way out hold it.
    saveAmountSpecifiedSetting(save);
    if (m_quitApplication)
        m_quitApplication(save);
}
