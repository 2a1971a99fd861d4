#include "ui/kit/QtDialogs.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QPointer>
#include <QTreeView>
#include <algorithm>

#include "ui/kit/ModalWindow.h"

namespace {

// The file list's columns: name, size, kind, modification date.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// Qt's file list writes sizes and dates in the system's locale; this one
// writes them in the default locale, the client's language.
class LanguageFigures final : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == kDateColumn) {
            const QDateTime modified = files->lastModified(file);
            return modified.isValid() ? QLocale().toString(modified, QLocale::ShortFormat) : QString();
        }
        if (index.column() == kSizeColumn && file.isValid() && !files->isDir(file))
            return QLocale().formattedDataSize(files->size(file));
        return QIdentityProxyModel::data(index, role);
    }
};

// The size, kind and date columns widened to what they show (never made
// narrower than the user left them); the room they take then comes out of
// the names' column, as far as the names leave it.
void widenColumns(QTreeView *list)
{
    int others = 0;
    for (int column = kSizeColumn; column <= kDateColumn; ++column) {
        const int before = list->columnWidth(column);
        list->resizeColumnToContents(column);
        if (list->columnWidth(column) < before)
            list->setColumnWidth(column, before);
        others += list->columnWidth(column);
    }
    const int names = list->columnWidth(0);
    const int room = list->viewport()->width() - others;
    if (names <= room)
        return;
    list->resizeColumnToContents(0);
    const int needed = std::min(list->columnWidth(0), names);
    list->setColumnWidth(0, std::clamp(room, needed, names));
}

// The side bar as wide as its widest name, whatever width the dialog
// restored for it.
void fitSideBar(QListView *sideBar)
{
    if (!sideBar->model())
        return;
    const int widest = sideBar->sizeHintForColumn(0);
    if (widest <= 0)
        return;
    const int needed = widest + 2 * sideBar->frameWidth() + 2 * sideBar->spacing() + 4;
    sideBar->setMinimumWidth(std::max(sideBar->minimumWidth(), needed));
}

// Prepares the file dialogs that Qt opens by itself (the print dialog's
// choice of a file to print to) as they show.
class FileDialogsAsTheyShow final : public QObject
{
public:
    explicit FileDialogsAsTheyShow(QObject *parent)
        : QObject(parent)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *dialog = qobject_cast<QFileDialog *>(watched))
                QtDialogs::prepareFileDialog(dialog);
        return false;
    }
};

void prepareFileDialogsAsTheyShow()
{
    static QPointer<FileDialogsAsTheyShow> preparer;
    if (!preparer && qApp)
        preparer = new FileDialogsAsTheyShow(qApp);
}

} // namespace

namespace QtDialogs {

void prepareFileDialog(QFileDialog *dialog)
{
    if (!dialog || dynamic_cast<LanguageFigures *>(dialog->proxyModel()))
        return;
    if (!dialog->isVisible())
        dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    auto *figures = new LanguageFigures(dialog);
    dialog->setProxyModel(figures);
    if (auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView")))
        if (auto *files = qobject_cast<QFileSystemModel *>(figures->sourceModel()))
            // Once the list has taken the folder's rows.
            QObject::connect(files, &QFileSystemModel::directoryLoaded, list, [list] {
                QMetaObject::invokeMethod(
                    list, [list] { widenColumns(list); }, Qt::QueuedConnection);
            });
    if (auto *sideBar = dialog->findChild<QListView *>(QStringLiteral("sidebar"))) {
        fitSideBar(sideBar);
        // A place's name comes once the file list has read it, and the
        // user may add places.
        if (QAbstractItemModel *places = sideBar->model()) {
            QObject::connect(places, &QAbstractItemModel::rowsInserted, sideBar, [sideBar] { fitSideBar(sideBar); });
            QObject::connect(places, &QAbstractItemModel::dataChanged, sideBar, [sideBar] { fitSideBar(sideBar); });
        }
    }
}

int runModal(QDialog *dialog, QWidget *opener)
{
    if (!dialog)
        return 0;
    if (auto *files = qobject_cast<QFileDialog *>(dialog))
        prepareFileDialog(files);
    prepareFileDialogsAsTheyShow();
    QWidget *parent = dialog->parentWidget();
    QWidget *owner = opener ? opener->window() : parent ? parent->window() : nullptr;
    if (parent && parent->window() == owner) {
        // Qt makes a dialog belong to its parent's window when it shows it.
        // (A window id asked of it before would make every widget beside its
        // parent a native window.)
        dialog->setWindowModality(Qt::ApplicationModal);
        return dialog->exec();
    }
    return showModalWindowAboveParent(dialog, owner);
}

} // namespace QtDialogs
