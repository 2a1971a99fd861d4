/*
 * Supplies the quit texts to the shared confirmation dialog and passes its confirmed answer to the
 * function set by the opener; with none set, confirming starts no quit.
 */
#include "menu/ExitConfirmDlg.h"

namespace {
const SessionEndConfirmDlg::TextKeys kKeys{"ECD_title",          "ECD_info_title",         "button_exit",
                                           "button_cancel",      "ECD_not_display_screen", "ECD_save_title",
                                           "ECD_not_save_title", "ECD_request_under_way"};
}

ExitConfirmDlg::ExitConfirmDlg(QWidget *parent)
    : SessionEndConfirmDlg(kKeys, parent)
{
}

void ExitConfirmDlg::confirmed(bool save)
{
    if (m_quitApplication)
        m_quitApplication(save);
}
