#pragma once
// Qt's own dialogs in this client: the file dialog, the colour chooser, the
// print preview with its print and page-setup dialogs.
//
// Each runs modally in front of the window that opened it and belongs to
// that window, as the client's own boxes do (ModalWindow.h, BoxStacking.h):
// without a window manager nothing else keeps it there, and a modal window
// it was opened over would be raised in front of it.
//
// A file dialog is made of Qt's widgets (not the desktop's), lists the
// files' sizes and dates in the client's language (Qt's file list would take
// the system's locale, not the language chosen at login), widens those
// columns to what they show and its side bar to the names of its places.
// GUI thread.

class QDialog;
class QFileDialog;
class QWidget;

namespace QtDialogs {

// Runs the dialog modally in front of the opener's window (with no opener,
// its parent's; alone without either) and answers the dialog's result; a
// file dialog is prepared first, and from then on so is every file dialog
// as it shows, also those Qt opens by itself (the print dialog's choice of
// a file to print to). A null dialog: 0.
int runModal(QDialog *dialog, QWidget *opener);

// Sets up a file dialog as above. runModal does it; calling it again does
// nothing more.
void prepareFileDialog(QFileDialog *dialog);

} // namespace QtDialogs
