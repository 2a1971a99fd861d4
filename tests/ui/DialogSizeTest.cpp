// Message dialogs fit their message: never narrower than the minimum, never
// clipping the text, growing window and box together.
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <gtest/gtest.h>

#include "ui/dialogs/AlertCbDlgCtrl.h"
#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/dialogs/ConfirmCbDlgCtrl.h"
#include "ui/dialogs/ConfirmDlgCtrl.h"
#include "ui/theme/DialogThemeColors.h"
#include "ui/dialogs/WarningMediumBox.h"
#include "support/TestOutput.h"

namespace {

// Builds one of the four message dialogs by number, so that one loop can put them all through the
// same checks. Any number other than 0, 1 or 2 gives the confirmation with a check box. The caller
// owns the result.
std::unique_ptr<MessageDialogBase> makeDialog(int kind, const QString &message)
{
    switch (kind) {
    case 0: return std::make_unique<AlertDlgCtrl>(QString("Title"), message);
    case 1: return std::make_unique<ConfirmDlgCtrl>(QString("Title"), message, std::nullopt, std::nullopt);
    case 2: return std::make_unique<AlertCbDlgCtrl>(QString("Title"), message);
    default: return std::make_unique<ConfirmCbDlgCtrl>(QString("Title"), message, QString("Do not ask again"));
    }
}

// The label shows its whole text: at its width, it needs no more height than it has.
void expectTextFits(const QLabel *label)
{
    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << label->text().left(40).toStdString();
}

const QString kShort = QStringLiteral("Done.");
// One paragraph without line breaks, so it can only fit by being wrapped.
const QString kLongLine = QString("The order could not be accepted because the market is closed. ").repeated(8);
// Twelve short lines, which need height but hardly any width.
const QString kManyLines = QStringList(12, QStringLiteral("A line of the report")).join('\n');

} // namespace

TEST(MessageDialogSize, WindowFitsShortAndLongMessages)
{
    for (int kind = 0; kind < 4; ++kind) {
        auto shortDlg = makeDialog(kind, kShort);
        auto longDlg = makeDialog(kind, kLongLine);
        auto linesDlg = makeDialog(kind, kManyLines);
        // Borrowed pointers; the three owners above outlive the loop.
        for (auto *d : {shortDlg.get(), longDlg.get(), linesDlg.get()}) {
            // The sizes are read after loadWindow, which lays the dialog out for its message.
            d->loadWindow();
            EXPECT_GE(d->width(), MessageDialogBase::kMinimumWidth) << kind;
            expectTextFits(d->lblAlertMessage());
            EXPECT_LE(d->lblAlertMessage()->width(), MessageDialogBase::kMaximumMessageWidth);
        }
        // A short message keeps the narrowest window.
        EXPECT_EQ(shortDlg->width(), MessageDialogBase::kMinimumWidth) << kind;
        // Long messages grow the window; the box grows by the same amount.
        EXPECT_GT(longDlg->height(), shortDlg->height()) << kind;
        // A long paragraph also widens the window, but its label stays within the maximum message
        // width checked above.
        EXPECT_GT(longDlg->width(), shortDlg->width()) << kind;
        EXPECT_GT(linesDlg->height(), shortDlg->height()) << kind;
        // If the window becomes 150 points taller, the box must become 150 points taller too,
        // otherwise the text would outgrow the box or leave a gap.
        EXPECT_EQ(linesDlg->height() - shortDlg->height(), linesDlg->box()->height() - shortDlg->box()->height()) << kind;
        // The margin between window and box is the same for every message.
        EXPECT_EQ(linesDlg->width() - linesDlg->box()->width(), shortDlg->width() - shortDlg->box()->width()) << kind;
    }
}

TEST(MessageDialogSize, FixedWidthWarningBoxWrapsItsTexts)
{
    // The long paragraph goes above and the twelve lines below, so both labels are tested with
    // text that needs several lines.
    WarningMediumBox box(kLongLine, kManyLines);
    box.loadWindow();
    EXPECT_EQ(box.lbAboveMediumBox()->width(), WarningMediumBox::kTextWidth);
    expectTextFits(box.lbAboveMediumBox());
    expectTextFits(box.lbUnderMediumBox());
}

TEST(MessageDialogSize, ThemeColoursPaintWindowAndMessageUnlessSwitchedOff)
{
    // The sources are global to the process and stay set until they are replaced, so this test has
    // to clear them before it ends.
    DialogThemeColors::setColorThemeSource([] { return QColor("#1d3557"); });
    DialogThemeColors::setColorStringSource([] { return QColor("#f1faee"); });
    AlertDlgCtrl themed(QString("T"), QString("M"));
    // The last argument switches the theme colours off for this dialog, although the sources are
    // set.
    AlertDlgCtrl plain(QString("T"), QString("M"), std::nullopt, false);
    themed.loadWindow();
    plain.loadWindow();
    EXPECT_EQ(themed.palette().color(QPalette::Window), QColor("#1d3557"));
    EXPECT_EQ(themed.lblAlertMessage()->palette().color(QPalette::WindowText), QColor("#f1faee"));
    EXPECT_NE(plain.palette().color(QPalette::Window), QColor("#1d3557"));
    // Without a source (no theme loaded) the palette answers.
    DialogThemeColors::setColorThemeSource({});
    // The other way to have no colour: a source that exists but returns nothing. Both ways must
    // lead to the application palette.
    DialogThemeColors::setColorStringSource([] { return std::nullopt; });
    EXPECT_EQ(DialogThemeColors::colorTheme(), QApplication::palette().color(QPalette::Window));
    EXPECT_EQ(DialogThemeColors::colorString(), QApplication::palette().color(QPalette::WindowText));
    DialogThemeColors::setColorStringSource({});
}

TEST(MessageDialogSize, RendersOffscreenToAPicture)
{
    DialogThemeColors::setColorThemeSource([] { return QColor("#1d3557"); });
    DialogThemeColors::setColorStringSource([] { return QColor("#f1faee"); });
    ConfirmDlgCtrl dlg(QString("Order"), QString("Send the market order for USD/JPY, 10 lots?"), QString("Send"),
                       QString("Cancel"));
    dlg.loadWindow();
    // Taken while the sources are still set, because the colours are looked up from them.
    const QImage image = dlg.grab().toImage();
    // Cleared before the first fatal check below, which could leave the test early and hand these
    // colours on to the tests after it.
    DialogThemeColors::setColorThemeSource({});
    DialogThemeColors::setColorStringSource({});

    const QString path = testsupport::testOutputDir() + "/ConfirmDlgCtrl.png";
    ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();

    // Read back from the file, so the checks cover the saved picture and not the one in memory.
    const QImage read(path);
    ASSERT_FALSE(read.isNull());
    // The picture is in device pixels: a 300 by 150 dialog at a ratio of 2 is saved as 600 by 300.
    EXPECT_EQ(read.size(), dlg.size() * dlg.devicePixelRatio());
    QSet<QRgb> colours;
    // Every second pixel in both directions is plenty for counting colours and quarters the work.
    for (int y = 0; y < read.height(); y += 2)
        for (int x = 0; x < read.width(); x += 2)
            colours.insert(read.pixel(x, y));
    EXPECT_GT(colours.size(), 8) << "picture is blank";
    // The themed background must have reached the saved picture unchanged.
    EXPECT_TRUE(colours.contains(QColor("#1d3557").rgb()));
}
