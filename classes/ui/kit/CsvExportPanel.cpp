/*
 * Runs the dialogs around a CSV export: the save panel that yields a path and an encoding, and the
 * box shown after a failed write. runSavePanel configures its panel through preparePanel, adds the
 * encoding chooser and reads both answers once the panel has closed. showFailure logs the
 * technical details and shows the text failureMessage composes.
 */
#include "ui/kit/CsvExportPanel.h"

#include <QFileDialog>
#include <QFileInfo>

#include "core/FileErrorText.h"
#include "core/LocalizedText.h"
#include "core/Log.h"
#include "platform/Bundle.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/SavePanelEncodeVC.h"
#include "ui/kit/QtDialogs.h"

namespace csvexport {

void preparePanel(QFileDialog &panel, const QString &fileName)
{
    // Before the folder and the name: the list's model is set up here.
    QtDialogs::prepareFileDialog(&panel);
    panel.setWindowTitle(localizedString(QStringLiteral("HSC_csvSaveTitle")));
    panel.setAcceptMode(QFileDialog::AcceptSave);
    panel.setNameFilters({QStringLiteral("CSV (*.csv *.CSV)")});
    // Completes a name typed without a suffix: "report" becomes "report.csv".
    panel.setDefaultSuffix(QStringLiteral("csv"));
    // The user's documents, not the folder the program was started in.
    panel.setDirectory(platform::StandardFolders::documentsFolder());
    if (!fileName.isEmpty())
        panel.selectFile(fileName);
}

std::optional<SaveTarget> runSavePanel(QWidget *parent, const QString &fileName)
{
    QFileDialog panel(parent);
    preparePanel(panel, fileName);
    auto *encoding = new SavePanelEncodeVC(&panel);
    encoding->installInFileDialog(&panel);
    // An accepted panel without a file counts as cancelled, so constFirst below has an element to
    // read.
    if (QtDialogs::runModal(&panel, parent) != QDialog::Accepted || panel.selectedFiles().isEmpty())
        return std::nullopt;
    // The encoding is read here, while the panel that hosts the chooser still exists.
    return SaveTarget{panel.selectedFiles().constFirst(), encoding->stringEncoding()};
}

QString failureReason(QFileDevice::FileError code)
{
    return fileErrorReason(code);
}

QString failureMessage(const QString &path, QFileDevice::FileError code)
{
    QString message = localizedString(QStringLiteral("PLS_CSV_Write_Error")) + u'\n' + QFileInfo(path).fileName();
    const QString reason = failureReason(code);
    // An unknown kind of failure leaves two lines, the general text and the file name, with no
    // blank third one.
    if (!reason.isEmpty())
        message += u'\n' + reason;
    return message;
}

void showFailure(QWidget *parent, const QString &path, QFileDevice::FileError code, const QString &systemText)
{
    // The two-argument arg fills both places in one pass, so a "%2" inside the path is not taken
    // for a placeholder.
    writeLog(QStringLiteral("CSV error: "), QStringLiteral("%1: %2").arg(path, systemText), true);
    AlertDlgCtrl box(localizedString(QStringLiteral("HSC_csvErrorTitle")), failureMessage(path, code));
    box.showAlertWindow(parent);
}

} // namespace csvexport
