// The settings windows as a user sees them: every page of the order settings
// window, the lot, bulk-change and bulk-pip dialogs, the sound settings and
// the single-window dialog, in both themes and both languages, every text
// whole; the pictures go to the test output.
#include <QApplication>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

#include "SettingsTestSupport.h"
#include "settings/LotNumberDialogCtrl.h"
#include "settings/MainOrderSettingViewCtrl.h"
#include "settings/OrderSettingDlgCtrl.h"
#include "settings/PackageChangeDlgCtrl.h"
#include "settings/PackageChangePipDlgCtrl.h"
#include "settings/SoundSettingDlg.h"
#include "support/TestOutput.h"
#include "support/TextFit.h"
#include "support/Wait.h"

using namespace settingstest;

namespace {

// Renders the settings windows in each pairing of theme and language, fails on any text that is
// cut off, and saves a picture of each. everyLook switches theme and language and calls the test's
// function with a name for the look; that function builds its windows anew and hands them to
// shoot. The look has to be set before a window is built, and its name goes into the file name so
// that the pictures of different looks do not overwrite each other.
class SettingsGallery : public SettingsTest
{
protected:
    void shoot(QWidget *widget, const QString &name)
    {
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget)) << name.toStdString();
        // Texts are measured only after the layouts have come to rest, since a label may still be
        // too narrow before that.
        ASSERT_TRUE(testsupport::settleLayouts(widget)) << name.toStdString();
        const QList<testsupport::ClippedText> clipped = testsupport::clippedTexts(widget);
        EXPECT_TRUE(clipped.isEmpty()) << name.toStdString() << ":\n"
                                       << testsupport::describeClippedTexts(clipped).toStdString();
        const QString path = testsupport::testOutputDir() + QLatin1Char('/') + name + QStringLiteral(".png");
        EXPECT_TRUE(widget->grab().save(path)) << path.toStdString();
        // Hidden again, so the same window can be shown afresh for its next page.
        widget->hide();
    }
    template <class F>
    void everyLook(F shootAll)
    {
        // Two themes by two languages make four looks, from "blue-ja" to "white-en".
        for (int theme : {0, 1})
            for (int language : {0, 1}) {
                useTheme(theme);
                SettingInfo::getSettingInfo()->setLanguageType(language);
                const QString look = QStringLiteral("%1-%2").arg(theme == 0 ? "blue" : "white",
                                                                 language == 0 ? "ja" : "en");
                // Adds the look to every failure reported from within shootAll.
                SCOPED_TRACE(look.toStdString());
                shootAll(look);
            }
        // useTheme keeps its choice in a static variable, so the first look is put back for
        // whatever runs next.
        SettingInfo::getSettingInfo()->setLanguageType(0);
        useTheme(0);
    }
};

} // namespace

TEST_F(SettingsGallery, EveryPageOfTheOrderSettingsWindow)
{
    everyLook([this](const QString &look) {
        MainOrderSettingViewCtrl window(0);
        // Taken before any page is chosen, as the size to which the window returns for each page.
        const QSize standard = window.size();
        for (int page = 0; page < MainOrderSettingViewCtrl::kPageCount; ++page) {
            window.selectViewAtIndex(page);
            // A page taller than the window scrolls; its picture shows it
            // whole, so every text of it is looked at.
            window.resize(standard);
            if (auto *area = window.findChild<QScrollArea *>(QStringLiteral("pageArea")); area && area->widget()) {
                // If the page wants 700 pixels and the viewport has 500, the window grows by 200.
                // A page that fits gives zero or less and keeps the standard size.
                const int more = area->widget()->sizeHint().height() - area->viewport()->height();
                if (more > 0)
                    window.resize(standard.width(), standard.height() + more);
            }
            // The page number is padded to two digits, as in "page03", so the files sort in page
            // order.
            shoot(&window, QStringLiteral("order-settings-%1-page%2").arg(look).arg(page, 2, 10, QLatin1Char('0')));
        }
        window.resize(standard);
    });
}

TEST_F(SettingsGallery, TheDialogsOfTheSettingsWindows)
{
    platform::setSoundBackend(nullptr);
    everyLook([this](const QString &look) {
        // The dialogs are locals of the callback, so each look gets new ones.
        LotNumberDialogCtrl lot;
        lot.setIsAddDialog(true);
        lot.setStrLot(QStringLiteral("250"));
        shoot(&lot, QStringLiteral("lot-dialog-%1").arg(look));
        PackageChangeDlgCtrl bulk;
        bulk.setStrLotnum(QStringLiteral("1"));
        bulk.setStrSlip(QStringLiteral("50"));
        shoot(&bulk, QStringLiteral("bulk-change-%1").arg(look));
        PackageChangePipDlgCtrl pips;
        pips.setStrClosePipLimit(QStringLiteral("500"));
        shoot(&pips, QStringLiteral("bulk-pip-%1").arg(look));
        // Reset in every look, before the dialog is built, so that no look starts from the track
        // the previous one left.
        SoundSettingDlg::resetSharedTrackForTesting();
        SoundSettingDlg sound;
        shoot(&sound, QStringLiteral("sound-settings-%1").arg(look));
        OrderSettingDlgCtrl single;
        shoot(&single, QStringLiteral("single-window-order-settings-%1").arg(look));
    });
}
