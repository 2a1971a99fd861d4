// The application font's family reaches every control; sizes and styles stay.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "ui/dialogs/AlertDlgCtrl.h"
#include "ui/theme/ApplicationFont.h"

namespace {

// An installed family other than the default one, so that a change shows.
QString otherInstalledFamily()
{
    // Families are compared without regard to case, and the system's private ones are passed over.
    // An empty answer means there is no second family, and the calling tests skip themselves.
    const QString current = QApplication::font().family();
    for (const QString &f : QFontDatabase::families())
        if (f.compare(current, Qt::CaseInsensitive) != 0 && !QFontDatabase::isPrivateFamily(f))
            return f;
    return QString();
}

// Starts from the application's font, so the control still has the old family and a later change
// of family can be seen.
QFont sized(double points, bool bold, bool italic)
{
    QFont f = QApplication::font();
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

} // namespace

// Four controls get a size and style of their own before the font is applied, and afterwards their
// family must be new while size, bold and italic are as set. The text edit, the combo box and the
// table keep their default fonts and are checked for the family alone.
TEST(ApplicationFont, ControlsTakeTheFamilyAndKeepSizeAndStyle)
{
    const QString family = otherInstalledFamily();
    if (family.isEmpty())
        GTEST_SKIP() << "only one font family installed";
    const ApplicationFont appFont(family);
    ASSERT_EQ(appFont.appFontFamily(), family);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *button = new QPushButton("Order", &window);
    auto *label = new QLabel("Rate", &window);
    auto *edit = new QLineEdit(&window);
    auto *text = new QTextEdit(&window);
    auto *combo = new QComboBox(&window);
    auto *table = new QTableWidget(2, 2, &window);
    // The casts give the list one element type; without them the differing pointer types would
    // leave the loop nothing to deduce.
    for (QWidget *w : {static_cast<QWidget *>(button), static_cast<QWidget *>(label), static_cast<QWidget *>(edit),
                       static_cast<QWidget *>(text), static_cast<QWidget *>(combo), static_cast<QWidget *>(table)})
        layout->addWidget(w);
    button->setFont(sized(11, true, false));
    label->setFont(sized(14, false, true));
    edit->setFont(sized(9, false, false));
    // The header is a child of the table and is never added to the layout, so its check shows that
    // the font also reaches widgets nested inside a control.
    table->horizontalHeader()->setFont(sized(10, true, false));

    appFont.applyToControls(&window);

    struct Expect
    {
        QWidget *w;
        double points;
        bool bold;
        bool italic;
    };
    // Each row repeats the values given to sized() above, for example 11 points and bold for the
    // button; change both together.
    for (const Expect &e : {Expect{button, 11, true, false}, Expect{label, 14, false, true}, Expect{edit, 9, false, false},
                            Expect{table->horizontalHeader(), 10, true, false}}) {
        EXPECT_EQ(e.w->font().family(), family) << e.w->metaObject()->className();
        EXPECT_DOUBLE_EQ(e.w->font().pointSizeF(), e.points);
        EXPECT_EQ(e.w->font().bold(), e.bold);
        EXPECT_EQ(e.w->font().italic(), e.italic);
    }
    EXPECT_EQ(text->font().family(), family);
    EXPECT_EQ(combo->font().family(), family);
    EXPECT_EQ(table->font().family(), family);
}

TEST(ApplicationFont, DialogControlsTakeTheFamily)
{
    const QString family = otherInstalledFamily();
    if (family.isEmpty())
        GTEST_SKIP() << "only one font family installed";
    AlertDlgCtrl dlg(QString("T"), QString("Message"));
    dlg.loadWindow();
    // Read after loadWindow and before the font is applied, so the later comparison is with the
    // dialog's own size.
    const int buttonSize = dlg.btnOk()->font().pointSize();
    // The ApplicationFont is a temporary that is gone after this statement; the controls have to
    // keep the family without it.
    ApplicationFont(family).applyToControls(&dlg);
    EXPECT_EQ(dlg.btnOk()->font().family(), family);
    EXPECT_EQ(dlg.btnOk()->font().pointSize(), buttonSize);
    EXPECT_EQ(dlg.lblAlertMessage()->font().family(), family);
}

// Runs the same checks for a family that is not installed, for no name at all and for an empty
// name. None of them may yield a family.
TEST(ApplicationFont, MissingFontLeavesControlsAloneAndFallsBackToTheSystemFont)
{
    for (const OptionalText &name : {OptionalText("No Such Font Family 9f3c"), OptionalText(), OptionalText("")}) {
        const ApplicationFont appFont(name);
        EXPECT_FALSE(appFont.appFontFamily().has_value());
        QWidget window;
        auto *button = new QPushButton("Order", &window);
        const QFont before = sized(11, true, false);
        button->setFont(before);
        appFont.applyToControls(&window);
        // Comparing whole fonts covers family, size and weight at once, so any change to the
        // button fails here.
        EXPECT_EQ(button->font(), before);
        // The fallback replaces only the family: the 13 points asked for must still come back.
        const QFont fallback = appFont.appFontWithSize(13);
        EXPECT_EQ(fallback.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        EXPECT_DOUBLE_EQ(fallback.pointSizeF(), 13);
    }
}

// A call without a size must give 12 points. The second action is titled twice, first bold and
// then not, to show that a later call clears the bold left by an earlier one.
TEST(ApplicationFont, MenuTitlesUseTheApplicationFontAtTheirSize)
{
    QAction plain;
    ApplicationFont::setTitleWithAppFont(&plain, "Logout");
    EXPECT_EQ(plain.text(), "Logout");
    EXPECT_DOUBLE_EQ(plain.font().pointSizeF(), 12);

    QAction bold;
    ApplicationFont::setTitleWithAppFont(&bold, "Rates", 14, true);
    EXPECT_TRUE(bold.font().bold());
    EXPECT_DOUBLE_EQ(bold.font().pointSizeF(), 14);
    ApplicationFont::setTitleWithAppFont(&bold, "Rates", 14, false);
    EXPECT_FALSE(bold.font().bold());
}

TEST(ApplicationFont, NameComesFromTheConfigureResource)
{
    const OptionalText name = ApplicationFont::readFontNameFromConfigure();
    ASSERT_TRUE(name.has_value());
    EXPECT_FALSE(name->isEmpty());
    // The shared instance must carry the same name that a direct read of the resource gives.
    EXPECT_EQ(ApplicationFont::shared().appFontName(), name);
}
