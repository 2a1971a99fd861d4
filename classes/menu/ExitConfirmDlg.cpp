#include "menu/ExitConfirmDlg.h"

namespace {
const SessionEndConfirmDlg::TextKeys kKeys{"ECD_title",    "ECD_info_title", "button_exit",       "button_cancel",
                                           "ECD_not_display_screen", "ECD_save_title", "ECD_not_save_title"};
}

ExitConfirmDlg::ExitConfirmDlg(QWidget *parent)
    : SessionEndConfirmDlg(kKeys, parent)
{
}

void ExitConfirmDlg::confirmed(bool save)
{
    // The pending automatic-settlement choice first, so that the settings
    // saved on the way out hold it.
    saveAmountSpecifiedSetting(save);
    if (m_quitApplication)
        m_quitApplication(save);
}
