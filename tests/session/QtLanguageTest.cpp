// Qt's own texts (the widget-based file dialog, its list's kinds of file,
// the standard buttons, the locale's month names of a calendar pop-up) in
// the language stored at login, following a change of it.
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <thread>

#include "AppTestSupport.h"
#include "session/InitialDataLoading.h"
#include "session/QtLanguage.h"
#include "support/Wait.h"

using namespace apptest;

namespace {

class QtLanguageTest : public AppFixture
{
protected:
    void TearDown() override
    {
        QtLanguage::followLanguage(0);
        AppFixture::TearDown();
    }
};

struct Shown
{
    QString lookIn;
    QString fileName;
    QString save;
    QString cancel;
    QString folder; // the kind the file list gives a folder
    bool operator==(const Shown &) const = default;
};

void PrintTo(const Shown &shown, std::ostream *os)
{
    const QStringList texts{shown.lookIn, shown.fileName, shown.save, shown.cancel, shown.folder};
    *os << texts.join(u'|').toStdString();
}

// A text without its shortcut mark ("&Save", "保存(&S)"), which Qt sets or
// leaves out as the button was made or retranslated.
QString plain(QString text)
{
    static const QRegularExpression mark(QStringLiteral(R"(\(&.\)|&)"));
    return text.remove(mark);
}

Shown shownBy(QFileDialog &panel)
{
    Shown shown;
    if (auto *label = panel.findChild<QLabel *>(QStringLiteral("lookInLabel")))
        shown.lookIn = plain(label->text());
    if (auto *label = panel.findChild<QLabel *>(QStringLiteral("fileNameLabel")))
        shown.fileName = plain(label->text());
    if (auto *box = panel.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))) {
        if (QPushButton *button = box->button(QDialogButtonBox::Save))
            shown.save = plain(button->text());
        if (QPushButton *button = box->button(QDialogButtonBox::Cancel))
            shown.cancel = plain(button->text());
    }
    shown.folder = QFileIconProvider().type(QFileInfo(QDir::tempPath()));
    return shown;
}

void makeSavePanel(QFileDialog &panel)
{
    panel.setOption(QFileDialog::DontUseNativeDialog, true);
    panel.setAcceptMode(QFileDialog::AcceptSave);
}

TEST_F(QtLanguageTest, QtsOwnTextsFollowTheLanguageStoredAtLogin)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    const Shown english{QStringLiteral("Look in:"), QStringLiteral("File name:"), QStringLiteral("Save"),
                        QStringLiteral("Cancel"), QStringLiteral("Folder")};
    // A panel open while the language changes follows it too.
    QFileDialog open;
    makeSavePanel(open);
    struct Case
    {
        int language;
        const char *january;
    };
    for (const Case &c : {Case{0, "1月"}, Case{1, "January"}, Case{0, "1月"}}) {
        SCOPED_TRACE(c.language);
        LoginInputs inputs;
        inputs.languageType = c.language;
        inputs.writeToStore(*store);
        QCoreApplication::processEvents();
        QFileDialog panel;
        makeSavePanel(panel);
        const Shown shown = shownBy(panel);
        if (c.language == 1) {
            EXPECT_EQ(shown, english);
        } else {
            // Every text is Qt's Japanese one, none the English.
            for (const auto &[text, source] : {std::pair{shown.lookIn, english.lookIn},
                                               {shown.fileName, english.fileName},
                                               {shown.save, english.save},
                                               {shown.cancel, english.cancel},
                                               {shown.folder, english.folder}}) {
                EXPECT_FALSE(text.isEmpty()) << qPrintable(source);
                EXPECT_NE(text, source);
                EXPECT_TRUE(std::any_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.unicode() > 0x3000; }))
                    << qPrintable(text);
            }
        }
        EXPECT_EQ(shownBy(open), shown);
        EXPECT_EQ(QLocale().standaloneMonthName(1), QString::fromUtf8(c.january));
    }
}

// The login's load stores the inputs on its own thread: Qt's texts change
// on the GUI thread all the same.
TEST_F(QtLanguageTest, ALanguageStoredOffTheGuiThreadReachesQt)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    QtLanguage::followLanguage(0);
    const QString japanese = QCoreApplication::translate("QFileDialog", "Look in:");
    ASSERT_NE(japanese, QStringLiteral("Look in:"));
    std::thread load([store] {
        LoginInputs inputs;
        inputs.languageType = 1;
        inputs.writeToStore(*store);
    });
    load.join();
    EXPECT_TRUE(testsupport::waitFor(
        [] { return QCoreApplication::translate("QFileDialog", "Look in:") == QStringLiteral("Look in:"); }));
    EXPECT_EQ(QLocale().language(), QLocale::English);
}

} // namespace
