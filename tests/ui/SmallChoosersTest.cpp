/*
 * Tests three small widgets used around saving and grouping: the encoding chooser, the file format
 * selector and the titled box. The first tests check values and ownership without showing
 * anything, the box test reads single pixels of a grabbed picture, and the last one renders all
 * three together in both themes and saves the result.
 */
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <gtest/gtest.h>

#include "RenderCheck.h"
#include "UiTestDoubles.h"
#include "core/LocalizedText.h"
#include "platform/TextEncoding.h"
#include "appearance/ColorDataBases.h"
#include "ui/widgets/CustomNSBox.h"
#include "ui/dialogs/FileFormatSelector.h"
#include "ui/dialogs/SavePanelEncodeVC.h"

using platform::TextEncoding;

TEST(SavePanelEncodeVC, OffersTheFourEncodingsWithShiftJisFirst)
{
    SavePanelEncodeVC chooser;
    QStringList shown;
    for (int i = 0; i < chooser.encodePopup()->count(); ++i)
        shown.append(chooser.encodePopup()->itemText(i));
    EXPECT_EQ(shown, (QStringList{"Shift-JIS", "Unicode", "UTF-8", "UTF-16"}));
    EXPECT_EQ(chooser.encodePopup()->currentIndex(), 0);
    EXPECT_EQ(chooser.stringEncoding(), TextEncoding::ShiftJISStringEncoding);

    struct Case
    {
        QString title;
        unsigned long encoding;
    };
    // The numbers are the encoding values callers receive. A title that is not offered, such as
    // "EUC-JP", falls back to 8, the value of Shift-JIS; findText gives -1 for it, so only the
    // static lookup is checked.
    const QList<Case> cases = {
        {"Shift-JIS", 8}, {"Unicode", 10}, {"UTF-8", 4}, {"UTF-16", 10}, {"EUC-JP", 8}, {"", 8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        EXPECT_EQ(SavePanelEncodeVC::stringEncodingForTitle(c.title), c.encoding);
        const int index = chooser.encodePopup()->findText(c.title);
        if (index >= 0) {
            chooser.encodePopup()->setCurrentIndex(index);
            EXPECT_EQ(chooser.stringEncoding(), c.encoding);
        }
    }
    // "Unicode" and "UTF-16" write the same bytes; an untouched chooser writes Shift-JIS.
    const QString row = QString::fromUtf8("ドル円,売,150.25\n");
    EXPECT_EQ(TextEncoding::encodeText(row, SavePanelEncodeVC::stringEncodingForTitle("Unicode")),
              TextEncoding::encodeText(row, SavePanelEncodeVC::stringEncodingForTitle("UTF-16")));
    // A new chooser is needed here, since the loop has left the first one on "UTF-16".
    SavePanelEncodeVC untouched;
    EXPECT_EQ(TextEncoding::encodeText(row, untouched.stringEncoding()), TextEncoding::shiftJisBytes(row));
}

TEST(SavePanelEncodeVC, SitsInASaveDialog)
{
    QFileDialog dialog;
    // Made without a parent: installing it places it under the dialog, which then owns and deletes
    // it. Qt's own dialog has to be used because a native one has no Qt widgets to hold the
    // chooser.
    auto *chooser = new SavePanelEncodeVC;
    chooser->installInFileDialog(&dialog);
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_TRUE(dialog.isAncestorOf(chooser));
}

TEST(FileFormatSelector, ReplacesItsItems)
{
    FileFormatSelector selector;
    EXPECT_EQ(selector.txtLabel()->text(), localizedString("FFS_Label"));
    EXPECT_FALSE(selector.itemList().has_value());
    EXPECT_EQ(selector.btnFileType()->count(), 0);
    selector.setItems({"CSV", "PNG"});
    // The second call must replace the first list, not add to it: 3 entries, not 5.
    selector.setItems({"PDF", "CSV", "PNG"});
    ASSERT_EQ(selector.btnFileType()->count(), 3);
    EXPECT_EQ(selector.btnFileType()->itemText(0), "PDF");
    EXPECT_EQ(*selector.itemList(), (QStringList{"PDF", "CSV", "PNG"}));
}

TEST(CustomNSBox, DrawsNothingWithoutTextAndAGapForItsText)
{
    uitest::installFakeSettings();
    uitest::loadTheme(0);
    QWidget back;
    back.setAutoFillBackground(true);
    QPalette p = back.palette();
    p.setColor(QPalette::Window, Qt::white);
    back.setPalette(p);
    back.resize(240, 120);
    auto *box = new CustomNSBox(&back);
    box->setGeometry(0, 0, 240, 120);

    // No text: nothing at all, not even the frame.
    QImage image = back.grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    // One colour means that only the white of the parent was painted.
    EXPECT_EQ(colours.size(), 1);

    box->setTextString(QStringLiteral("Shown"));
    image = back.grab().toImage();
    const auto isLine = [&](int x, int y) { return image.pixelColor(x, y).lightness() < 245; };
    // Top edge (row 9) left of the text and right of it, with a gap between.
    EXPECT_TRUE(isLine(10, 9));
    EXPECT_FALSE(isLine(17, 9));
    // The end of the gap may be a fraction and is cut to a whole pixel. With 52.6, for example,
    // the probes are 51, still in the gap, and 54, clear of the pixel the line starts in.
    const int gapEnd = int(box->titleGapEnd());
    EXPECT_FALSE(isLine(gapEnd - 1, 9));
    EXPECT_TRUE(isLine(gapEnd + 2, 9));
    // Left, right and bottom edges.
    EXPECT_TRUE(isLine(5, 60));
    // The frame stands 5 pixels in on either side: 240 - 5 = 235.
    EXPECT_TRUE(isLine(235, 60));
    EXPECT_TRUE(isLine(120, 114));
    EXPECT_FALSE(isLine(120, 60)); // inside stays empty
}

// The parameter is the theme's index, passed to loadTheme.
class SmallChoosersRendering : public ::testing::TestWithParam<int>
{
};

TEST_P(SmallChoosersRendering, RenderInTheTheme)
{
    uitest::installFakeSettings();
    uitest::loadTheme(GetParam());
    // Goes into the picture's file name, so that the two runs do not overwrite each other's
    // output.
    const QString theme = GetParam() == 0 ? "blue" : "white";
    QWidget host;
    QPalette p = host.palette();
    // Read after loadTheme, so it is the colour of the theme under test.
    p.setColor(QPalette::Window, *ColorDataBases::colorTheme());
    host.setPalette(p);
    host.setAutoFillBackground(true);
    host.resize(320, 220);
    auto *encode = new SavePanelEncodeVC(&host);
    encode->setGeometry(10, 10, 300, 30);
    auto *format = new FileFormatSelector(&host);
    format->setItems({"CSV", "PNG"});
    format->setGeometry(10, 50, 300, 40);
    auto *box = new CustomNSBox(&host);
    box->setTextString(QStringLiteral("Encoding"));
    box->setGeometry(10, 100, 300, 110);
    host.show();
    const QImage image = rendercheck::saveAndCheck(&host, "SmallChoosers_" + theme);
    // The match is exact, without tolerance, so the host's plain background has to show somewhere
    // between the widgets.
    EXPECT_TRUE(rendercheck::containsColour(image, *ColorDataBases::colorTheme()));
}

INSTANTIATE_TEST_SUITE_P(Themes, SmallChoosersRendering, ::testing::Values(0, 1));
