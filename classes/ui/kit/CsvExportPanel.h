#pragma once
// What the lists' CSV export shows around the file: the save panel (titled
// for a CSV export, in the user's documents folder), and the box after a
// file that could not be written: what failed in the user's language with
// the file's name, while the system's own reason and the full path go to
// the log. GUI thread.
#include <QFileDevice>
#include <QString>
#include <optional>

class QFileDialog;
class QWidget;

namespace csvexport {

// Sets up a save panel for a CSV file of that name.
void preparePanel(QFileDialog &panel, const QString &fileName);

// The file the user chose in the save panel and the encoding picked in it.
struct SaveTarget
{
    QString path;
    unsigned long encoding = 0;
};
// Runs the save panel, with the encoding chooser (SavePanelEncodeVC) under
// it, modally over the parent's window (Qt's dialogs, QtDialogs.h); nil when
// the user cancels.
std::optional<SaveTarget> runSavePanel(QWidget *parent, const QString &fileName);

// The reason a write failed, in the user's language; empty for a failure
// of no known kind.
QString failureReason(QFileDevice::FileError code);

// The box message after a failed write of the file at `path`.
QString failureMessage(const QString &path, QFileDevice::FileError code);

// Logs the failure with the system's text and shows the box over parent.
void showFailure(QWidget *parent, const QString &path, QFileDevice::FileError code, const QString &systemText);

} // namespace csvexport
