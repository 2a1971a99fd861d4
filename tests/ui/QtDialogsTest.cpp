// Qt's own dialogs in the client: they come in front of the window that
// opened them, also of a window that runs modally itself (the chart's design
// window opens the colour chooser); the file dialog lists sizes and dates in
// the client's language, with columns and a side bar that show them whole.
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

#include "DialogTestHelpers.h"
#include "UiTestDoubles.h"
#include "support/FrontLog.h"
#include "support/Wait.h"
#include "ui/dialogs/AlphaColorPanel.h"
#include "ui/kit/ModalWindow.h"
#include "ui/kit/QtDialogs.h"
#include "ui/widgets/CustomColorWell.h"

using dialogtest::whileModal;

namespace {

// The language's locale made the default for a test, the one before put
// back after it.
class DefaultLocale
{
public:
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_before); }

private:
    QLocale m_before;
};

} // namespace

// The chart's design window runs modally on its own over its chart; a click
// on one of its colour wells opens the colour chooser, which must stay in
// front of it: without a window manager the running modal window was
// raised over the chooser, and a click on it did not bring the chooser back.
TEST(QtDialogs, TheColourChooserStaysInFrontOfTheModalWindowOfItsWell)
{
    uitest::installFakeSettings();
    uitest::loadTheme(0);
    QWidget chart;
    chart.setGeometry(100, 100, 700, 500);
    chart.show();
    QDialog design;
    design.resize(500, 300);
    auto *well = new CustomColorWell(&design);
    well->setGeometry(20, 20, 44, 20);
    well->setColor(QColor(0x20, 0x80, 0xc0));
    AlphaColorPanel *picker = AlphaColorPanel::sharedColorPicker();
    const auto log = std::make_unique<testsupport::FrontLog>();
    whileModal(
        &design,
        [&] {
            QTimer::singleShot(0, picker, [&] {
                EXPECT_TRUE(picker->isRunning());
                EXPECT_TRUE(testsupport::waitFor([&] { return log->inFront(picker, &design); }, 2000))
                    << "the chooser came up behind the design window";
                // The design window brought forward (a click on it, a
                // reply): the chooser comes after it.
                design.raise();
                EXPECT_TRUE(testsupport::waitFor([&] { return log->inFront(picker, &design); }, 2000))
                    << "the design window covers the chooser";
                picker->closeColorPicker();
            });
            QTimer::singleShot(5000, picker, [picker] {
                if (picker->isRunning()) {
                    ADD_FAILURE() << "chooser left open";
                    picker->closeColorPicker();
                }
            });
            QTest::mouseClick(well, Qt::LeftButton);
            design.accept();
        },
        [&] {
            centerWindowOnWindow(&design, &chart);
            showModalWindowAboveParent(&design, nullptr);
        });
    EXPECT_FALSE(picker->isVisible());
}

// Qt's file list writes sizes and dates in the system's locale, which is not
// the language chosen at login; the client's file dialogs write them in the
// language, in columns wide enough for them: the ones it runs, and the ones
// Qt opens by itself from a dialog the client runs (the print dialog's
// choice of a file to print to).
TEST(QtDialogs, AFileDialogListsSizesAndDatesInTheLanguage)
{
    const DefaultLocale japanese(QLocale(QLocale::Japanese, QLocale::Japan));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("Position.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2048, 'x'));
    file.close();
    const QDateTime modified = QFileInfo(file.fileName()).lastModified();

    QWidget window;
    window.resize(700, 500);
    window.show();
    // Checks the file's row once the dialog has read the folder.
    const auto checkList = [&](QFileDialog &dialog) {
        auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
        ASSERT_TRUE(list);
        QModelIndex row;
        ASSERT_TRUE(testsupport::waitFor([&] {
            const QModelIndex root = list->rootIndex();
            for (int r = 0; r < list->model()->rowCount(root); ++r)
                if (list->model()->index(r, 0, root).data().toString() == QStringLiteral("Position.csv"))
                    row = list->model()->index(r, 0, root);
            return row.isValid();
        }));
        EXPECT_EQ(row.siblingAtColumn(1).data().toString(), QLocale().formattedDataSize(2048));
        EXPECT_EQ(row.siblingAtColumn(3).data().toString(), QLocale().toString(modified, QLocale::ShortFormat));
        // Every column shows its widest text whole once the folder is in.
        for (int column = 1; column <= 3; ++column) {
            SCOPED_TRACE(column);
            const QString text = row.siblingAtColumn(column).data().toString();
            EXPECT_TRUE(testsupport::waitFor(
                [&] { return list->columnWidth(column) >= list->fontMetrics().horizontalAdvance(text); }));
        }
    };
    // A file dialog of the folder over `parent`, in the detail view, run by
    // `run`: its list checked while it runs.
    const auto checkDialogOver = [&](QWidget *parent, const std::function<void(QFileDialog &)> &run) {
        QFileDialog dialog(parent, QString(), folder.path());
        dialog.setViewMode(QFileDialog::Detail);
        whileModal(
            &dialog,
            [&] {
                checkList(dialog);
                dialog.reject();
            },
            [&] { run(dialog); });
    };
    {
        SCOPED_TRACE("run by the client");
        checkDialogOver(&window, [&](QFileDialog &dialog) { QtDialogs::runModal(&dialog, &window); });
    }
    {
        SCOPED_TRACE("opened by Qt");
        QDialog print(&window);
        whileModal(
            &print,
            [&] {
                checkDialogOver(&print, [](QFileDialog &dialog) { dialog.exec(); });
                print.reject();
            },
            [&] { QtDialogs::runModal(&print, &window); });
    }
}

// The side bar's places ("Computer" in Japanese, a folder of the user's)
// may be wider than the width the dialog gives the side bar by itself.
TEST(QtDialogs, TheSideBarShowsTheNamesOfItsPlacesWhole)
{
    QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    const QString folder = top.filePath(QStringLiteral("Trading reports of the last year"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QWidget window;
    window.resize(700, 500);
    window.show();
    QFileDialog dialog(&window);
    dialog.setSidebarUrls(dialog.sidebarUrls() << QUrl::fromLocalFile(folder));
    QtDialogs::prepareFileDialog(&dialog);
    auto *sideBar = dialog.findChild<QListView *>(QStringLiteral("sidebar"));
    ASSERT_TRUE(sideBar);
    whileModal(
        &dialog,
        [&] {
            ASSERT_GT(sideBar->model()->rowCount(), 0);
            for (int r = 0; r < sideBar->model()->rowCount(); ++r) {
                const QModelIndex place = sideBar->model()->index(r, 0);
                SCOPED_TRACE(place.data().toString().toStdString());
                EXPECT_TRUE(testsupport::waitFor(
                    [&] { return sideBar->viewport()->width() >= sideBar->sizeHintForIndex(place).width(); }, 2000));
            }
            dialog.reject();
        },
        [&] { QtDialogs::runModal(&dialog, &window); });
}

// A dialog made over a widget inside a window belongs to that window; no
// widget of the window becomes a native window of its own on the way (each
// would be a window of the desktop's).
TEST(QtDialogs, ADialogOverAWidgetBelongsToItsWindowAndLeavesItsWidgetsAlone)
{
    QWidget window;
    window.resize(600, 400);
    auto *screen = new QWidget(&window);
    screen->setGeometry(10, 10, 300, 200);
    auto *neighbour = new QWidget(screen);
    neighbour->setGeometry(10, 10, 100, 100);
    window.show();
    QFileDialog dialog(screen);
    whileModal(
        &dialog,
        [&] {
            ASSERT_TRUE(dialog.windowHandle());
            EXPECT_EQ(dialog.windowHandle()->transientParent(), window.windowHandle());
            EXPECT_TRUE(dialog.isModal());
            dialog.reject();
        },
        [&] { QtDialogs::runModal(&dialog, screen); });
    EXPECT_FALSE(screen->internalWinId());
    EXPECT_FALSE(neighbour->internalWinId());
}
