// Qt's own texts (the widget-based file dialog, its list's kinds of file,
// the standard buttons, the locale's month names of a calendar pop-up, the
// print dialog) in the language stored at login, following a change of it.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <thread>

#include "AppTestSupport.h"
#include "session/InitialDataLoading.h"
#include "session/QtLanguage.h"
#include "core/LocalizedText.h"
#include "support/TestOutput.h"
#include "support/Wait.h"
#include <QTest>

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

// The captions of a window, shown or not: buttons, labels, group boxes,
// tabs and tooltips, a line each ("name: text"). (Not the items of its
// pop-ups: paper sizes are named alike in both languages.)
QStringList captionsOf(const QWidget *window)
{
    QStringList out;
    const auto add = [&out](const QWidget *w, const QString &text) {
        if (!text.trimmed().isEmpty())
            out.append(w->objectName() + QStringLiteral(": ") + plain(text));
    };
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            add(w, button->text());
        else if (const auto *label = qobject_cast<const QLabel *>(w))
            add(w, label->text());
        else if (const auto *box = qobject_cast<const QGroupBox *>(w))
            add(w, box->title());
        else if (const auto *tabs = qobject_cast<const QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(w, tabs->tabText(i));
        add(w, w->toolTip());
    }
    return out;
}

bool hasJapanese(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.unicode() >= 0x3000; });
}

// Qt's print dialog with its page range, its printer's properties and its
// word on a page range it cannot read: in Japanese every caption holds
// Japanese (but for a few that are the same in both languages); in English
// Qt's own texts.
TEST_F(QtLanguageTest, ThePrintDialogSpeaksTheLanguageStoredAtLogin)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    const QStringList sameInBoth{QStringLiteral("OK"), QStringLiteral("..."), QStringLiteral("1")};
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        LoginInputs inputs;
        inputs.languageType = language;
        inputs.writeToStore(*store);
        QCoreApplication::processEvents();
        QPrinter printer;
        printer.setOutputFileName(QDir(m_dir.path()).filePath(QStringLiteral("print.pdf")));
        QPrintDialog dialog(&printer);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
        QStringList captions = captionsOf(&dialog);
        auto *properties = dialog.findChild<QPushButton *>(QStringLiteral("properties"));
        auto *pages = dialog.findChild<QAbstractButton *>(QStringLiteral("pagesRadioButton"));
        auto *pagesText = dialog.findChild<QWidget *>(QStringLiteral("pagesLineEdit"));
        ASSERT_TRUE(properties && pages && pagesText);
        EXPECT_EQ(plain(pages->text()), localizedStringForLanguage(QStringLiteral("PRINT_Qt_Pages"), language));
        // The boxes the dialog runs, looked at and closed as they show.
        // The poll's timer belongs to the dialog, so it goes with it whether
        // or not a box came.
        const auto closeNextBox = [&captions, &dialog] {
            auto *poll = new QTimer(&dialog);
            QObject::connect(poll, &QTimer::timeout, &dialog, [&captions, &dialog, poll] {
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (w->isVisible() && w != &dialog && w->isModal()) {
                        captions += w->windowTitle();
                        captions += captionsOf(w);
                        w->close();
                        poll->stop();
                        poll->deleteLater();
                        return;
                    }
            });
            poll->start(10);
        };
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        // Its pictures, for a person to look at: the options shown, each tab.
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            if (button->text().endsWith(QLatin1String(">>")))
                button->click();
        if (auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabs"))) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                tabs->setCurrentIndex(tab);
                ASSERT_TRUE(testsupport::settleLayouts(&dialog));
                const QString path = QStringLiteral("%1/print-dialog-%2-tab%3.png")
                                         .arg(testsupport::testOutputDir(), language == 0 ? "ja" : "en")
                                         .arg(tab);
                EXPECT_TRUE(dialog.grab().save(path)) << qPrintable(path);
            }
        }
        closeNextBox();
        properties->click();
        pages->setChecked(true);
        QMetaObject::invokeMethod(pagesText, "setText", Q_ARG(QString, QStringLiteral("5-3")));
        closeNextBox();
        dialog.accept();
        // The properties and the box were looked at (the English texts are Qt's).
        for (const char *key : {"PRINT_Qt_Double_Sided", "PRINT_Qt_Advanced", "PRINT_Qt_Invalid_Pages"}) {
            const QString text = localizedStringForLanguage(QString::fromLatin1(key), language);
            EXPECT_TRUE(std::any_of(captions.cbegin(), captions.cend(), [&text](const QString &c) {
                return c.endsWith(text);
            })) << qPrintable(text);
        }
        if (language == 0) {
            for (const QString &caption : std::as_const(captions)) {
                const QString text = caption.mid(caption.indexOf(u':') + 1).trimmed();
                EXPECT_TRUE(hasJapanese(text) || sameInBoth.contains(text)) << qPrintable(caption);
            }
        }
    }
}

} // namespace
