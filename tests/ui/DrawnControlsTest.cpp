// Drawn boxes and coloured buttons: their pixels in both themes, and a
// gallery of every control of the kit written as pictures.
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QPainter>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <gtest/gtest.h>

#include <QTest>

#include "UiTestDoubles.h"
#include "ui/widgets/ArrowStepper.h"
#include "ui/theme/BoxTitleColor.h"
#include "ui/widgets/CVNHyperLinkButton.h"
#include "ui/widgets/CVNScroller.h"
#include "ui/widgets/LeftMouseContextMenuButton.h"
#include "ui/widgets/LeftMouseContextMenuImageView.h"
#include "appearance/ColorDataBases.h"
#include "ui/widgets/CustomColorButton.h"
#include "ui/widgets/CustomColorPopUpButtonCell.h"
#include "ui/widgets/CustomColorsNSView.h"
#include "ui/widgets/CustomComboBoxCell.h"
#include "ui/widgets/CustomHighlightCell.h"
#include "ui/calendar/CalendarThemeManager.h"
#include "ui/widgets/CustomDisableButtonCell.h"
#include "ui/widgets/CustomDisablePopUpButtonCell.h"
#include "ui/widgets/CustomNSTextFieldCellNotification.h"
#include "ui/widgets/CustomNotifyButton.h"
#include "ui/widgets/CustomViewLikeNSBox.h"
#include "ui/widgets/CustomViewSurroundedSoundSetting.h"
#include "ui/widgets/SeperatorView.h"
#include "ui/widgets/SliderCustom.h"
#include "ui/widgets/TWIButton.h"
#include "ui/widgets/TextStepperTrail.h"
#include "ui/widgets/TextStepperView.h"
#include "ui/widgets/TextStepperViewForOrderSetting.h"
#include "ui/widgets/TextFieldVertical.h"
#include "ui/widgets/TrailButtonCell.h"
#include "ui/widgets/TransparentView.h"
#include "support/TestOutput.h"
#include "support/Wait.h"

namespace {

// The widget's own drawing on a transparent picture.
QImage paint(QWidget &w, QSize size)
{
    // Sized first, since the controls draw to fit their own size.
    w.resize(size);
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the tests below read transparency as "nothing drawn
    // here".
    image.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out the window background that render would otherwise fill
    // in, so untouched pixels stay transparent.
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QRgb rgbAt(const QImage &image, int x, int y)
{
    return image.pixel(x, y);
}

// Compares channel by channel and also demands a nearly opaque pixel. With the default tolerance a
// red of 252 still matches 255 but 251 does not, and a transparent pixel never passes for black.
bool near(QRgb a, QColor b, int tolerance = 3)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance &&
           qAbs(qBlue(a) - b.blue()) <= tolerance && qAlpha(a) > 200;
}

// Opacity counts as part of a colour, so an untouched transparent picture has exactly one.
int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// The parameter is the theme, 0 for blue and 1 for white.
class DrawnControls : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        // The fake settings go in before the theme is loaded, so that the theme is loaded on top
        // of them.
        uitest::installFakeSettings();
        uitest::loadTheme(GetParam());
    }
    // Goes back to theme 0, because the colour databases are shared with the tests that take no
    // parameter.
    void TearDown() override { uitest::loadTheme(0); }
};

} // namespace

TEST(CustomColorsNSView, DrawsOnlyWhatIsEnabledAndEdgesAfterAFrameAreThin)
{
    CustomColorsNSView view;
    QImage image = paint(view, {40, 40});
    // One colour, and a transparent centre: with nothing enabled the view leaves the picture
    // alone.
    EXPECT_EQ(distinctColours(image), 1);
    EXPECT_EQ(qAlpha(rgbAt(image, 20, 20)), 0);

    view.enabledRectStrokeColor = true;
    view.rectStrokeColor = Qt::red;
    // The same width is used in both halves of this test. The frame takes it at once, the top line
    // only after the frame is switched off.
    view.defaultStrokeWidth = 4;
    view.enabledTopStrokeColor = true;
    view.topStrokeColor = Qt::blue;
    image = paint(view, {40, 40});
    // The top line is drawn over the frame, otherwise this pixel would be red.
    EXPECT_TRUE(near(rgbAt(image, 20, 0), Qt::blue));
    EXPECT_TRUE(near(rgbAt(image, 20, 1), Qt::red)); // the frame shows below a one-point top line
    EXPECT_TRUE(near(rgbAt(image, 1, 20), Qt::red));
    EXPECT_EQ(qAlpha(rgbAt(image, 20, 20)), 0);

    // Without a frame the lines take the default width.
    view.enabledRectStrokeColor = false;
    image = paint(view, {40, 40});
    EXPECT_TRUE(near(rgbAt(image, 20, 1), Qt::blue));
    // Row 3 is already clear although the width is 4, so not all of the width falls inside the
    // view.
    EXPECT_EQ(qAlpha(rgbAt(image, 20, 3)), 0);

    view.enabledFillColor = true;
    view.fillColor = Qt::green;
    image = paint(view, {40, 40});
    EXPECT_TRUE(near(rgbAt(image, 20, 20), Qt::green));
}

TEST(CustomViewLikeNSBox, TheTopLineLeavesAGapBehindTheTitle)
{
    // A box of 200 by 100 with a title of 40 by 15. Half the title's height is 7.5, which is
    // rounded to 8 and moved by 0.5 onto the pixel centre, giving 8.5.
    const auto g = CustomViewLikeNSBox::titledFrameGeometry(QRectF(0, 0, 200, 100), QSizeF(40, 15), true);
    EXPECT_DOUBLE_EQ(g.frame.top(), 8.5); // half of 15 rounded, then aligned to the pixel
    EXPECT_DOUBLE_EQ(g.gapStart - g.frame.x(), 10);
    // The gap starts 10 in, the title 5 after that, and 5 more follow it: 15 + 40 + 5 = 60.
    EXPECT_DOUBLE_EQ(g.gapEnd - g.frame.x(), 60);
    EXPECT_DOUBLE_EQ(g.titleRect.x() - g.frame.x(), 15);
    EXPECT_DOUBLE_EQ(g.titleRect.center().y(), 8.0);
    // Without rounding the line lies at 7.5 + 0.5 = 8.0.
    const auto unrounded = CustomViewLikeNSBox::titledFrameGeometry(QRectF(0, 0, 200, 100), QSizeF(40, 15), false);
    EXPECT_DOUBLE_EQ(unrounded.frame.top(), 8.0);

    CustomViewLikeNSBox box;
    box.borderBoxColor = Qt::red;
    QImage image = paint(box, {200, 100});
    EXPECT_TRUE(near(rgbAt(image, 30, 0), Qt::red)); // no title: a closed frame
    EXPECT_TRUE(near(rgbAt(image, 199, 50), Qt::red));

    box.titleBox = QStringLiteral("Auto");
    // A transparent title keeps the letters out of the picture, so the gap can be tested for empty
    // pixels.
    box.titleBoxColor = Qt::transparent;
    image = paint(box, {200, 100});
    // Measured with the box's own title font, because the gap depends on the width of the text.
    const QSizeF title = QFontMetricsF(CustomViewLikeNSBox::titleFont(13)).size(Qt::TextSingleLine, "Auto");
    const auto drawn = CustomViewLikeNSBox::titledFrameGeometry(QRectF(0, 0, 200, 100), title, true);
    // Cutting off the fraction gives the pixel row that a line centred on a half covers: 8.5 lies
    // in row 8.
    const int lineY = int(drawn.frame.top());
    EXPECT_TRUE(near(rgbAt(image, 5, lineY), Qt::red));
    // Tested two pixels inside either end of the gap, and below three pixels beyond it, so that
    // softened line ends do not matter.
    EXPECT_EQ(qAlpha(rgbAt(image, int(drawn.gapStart) + 2, lineY)), 0);
    EXPECT_EQ(qAlpha(rgbAt(image, int(drawn.gapEnd) - 2, lineY)), 0);
    EXPECT_TRUE(near(rgbAt(image, int(drawn.gapEnd) + 3, lineY), Qt::red));
    EXPECT_EQ(qAlpha(rgbAt(image, 100, 2)), 0); // nothing above the line
}

TEST(CustomViewSurroundedSoundSetting, DrawsNothingUntilTitleAndColourAreSet)
{
    CustomViewSurroundedSoundSetting view;
    view.setTitleSoundSetting(QStringLiteral("Deal"));
    // A title alone is not enough; without a text colour the view stays empty.
    EXPECT_EQ(distinctColours(paint(view, {120, 60})), 1);
    view.setTextColorSoundsetting(Qt::white);
    const QImage image = paint(view, {120, 60});
    // Column 119 is the last one of the 120, where the right side of the border runs.
    EXPECT_TRUE(near(rgbAt(image, 119, 40), CustomViewSurroundedSoundSetting::borderColor(), 2));
}

TEST(CustomColorPopUpButtonCell, AHiddenCellIsOnlyItsColourAndIgnoresClicks)
{
    CustomColorPopUpButtonCell cell;
    cell.addItems({"USD/JPY", "EUR/JPY"});
    // Hiding keeps the control in its place, painted over with this colour, and disables it so
    // that it takes no clicks.
    cell.setHiddenView(true, QColor(10, 200, 30));
    EXPECT_FALSE(cell.isEnabled());
    const QImage image = paint(cell, {100, 24});
    // A single colour means that neither text nor arrow nor frame shows through.
    EXPECT_EQ(distinctColours(image), 1);
    EXPECT_TRUE(near(rgbAt(image, 50, 12), QColor(10, 200, 30)));
    // The colour handed over while showing the cell again is not kept, as the empty background
    // below confirms.
    cell.setHiddenView(false, Qt::red);
    EXPECT_TRUE(cell.isEnabled());
    EXPECT_FALSE(cell.backgroundColorCell());
    EXPECT_GT(distinctColours(paint(cell, {100, 24})), 2);
}

TEST(CustomDisableButtonCell, ADisabledTitleFallsBackToTheLoginScreensColour)
{
    // This test does not use the fixture, so it has to install the settings and the theme itself.
    uitest::installFakeSettings();
    uitest::loadTheme(0);
    EXPECT_EQ(CustomDisableButtonCell::titleColor(true), QColor(0, 0, 0));
    EXPECT_EQ(CustomDisableButtonCell::titleColor(false), *ColorDataBases::textColorDisableButton());
    // A database without any general colours, which leaves the disabled text colour undefined and
    // brings up the fixed grey.
    ColorDataBases::installColorDatabases(QVariantMap{{"General", QVariantMap{}}});
    EXPECT_EQ(CustomDisableButtonCell::titleColor(false), QColor(0x8C, 0x8C, 0x8C));
    // Puts the full theme back, as the emptied database would otherwise remain for the tests that
    // follow.
    uitest::loadTheme(0);
}

TEST(CustomColorButtonCell, DrawsTheGradientOnlyWithBothBaseColours)
{
    QImage image(120, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    CustomColorButtonCell cell;
    cell.colorEnable = QColor(200, 100, 50);
    // One base colour is not enough: the call reports false and the caller has to draw the button
    // some other way.
    EXPECT_FALSE(cell.drawBezelWithFrame(&painter, QRectF(0, 0, 120, 40), true, false));
    // The second colour is required even though the pixels checked below come from the first one.
    cell.colorDisable = QColor(90, 90, 90);
    EXPECT_TRUE(cell.drawBezelWithFrame(&painter, QRectF(0, 0, 120, 40), true, false));
    // Drawing has to be finished before the pixels are read.
    painter.end();
    EXPECT_EQ(qAlpha(rgbAt(image, 0, 20)), 0); // outside the inset bezel
    // The middle of the button lies in a darker band; the wider tolerance allows for the gradient
    // around it.
    EXPECT_TRUE(near(rgbAt(image, 60, 20), CustomColorButtonCell::darker(QColor(200, 100, 50), 30.0 / 255), 6));
    EXPECT_TRUE(near(rgbAt(image, 60, 3), QColor(200, 100, 50), 6)); // above the band
}

TEST(TWIButton, ASetBackgroundMakesTheSolidFixedColourBezel)
{
    TWIButton button(QStringLiteral("OK"), Qt::red);
    // The colour passed here only switches the solid bezel on. The pixel checked below has the
    // fixed frame colour, not red.
    button.setBackgroundColor(Qt::red);
    const QImage image = paint(button, {80, 30});
    EXPECT_TRUE(near(rgbAt(image, 2, 2), TWIButtonCell::solidFrameColor()));
    EXPECT_EQ(button.text(), "OK");
}

TEST(CustomNotifyButton, PulsesBetweenStartAndStop)
{
    CustomNotifyButton button(QStringLiteral("News"));
    EXPECT_FALSE(button.isAnimating());
    button.startAnimation();
    EXPECT_TRUE(button.isAnimating());
    button.stopAnimation();
    EXPECT_FALSE(button.isAnimating());
    // Stopping must leave the background fully opaque, at whatever point of the pulse it comes.
    EXPECT_DOUBLE_EQ(button.bgLayerOpacity(), 1.0);
}

TEST_P(DrawnControls, ThemeColoursOfSeparatorCornerAndFramedField)
{
    SeperatorView separator;
    QImage image = paint(separator, {20, 10});
    // The separator has two colours, so a pixel is taken near either end of its 20 columns.
    EXPECT_TRUE(near(rgbAt(image, 2, 5), SeperatorView::leftColor(), 1));
    EXPECT_TRUE(near(rgbAt(image, 17, 5), SeperatorView::rightColor(), 1));
    EXPECT_EQ(SeperatorView::leftColor(), GetParam() == 0 ? QColor(20, 30, 60) : QColor(250, 250, 250));

    TransparentView corner;
    image = paint(corner, {20, 20});
    EXPECT_TRUE(near(rgbAt(image, 5, 5), *ColorDataBases::colorTheme(), 1));
    // The last column and, below, the top row stay undrawn.
    EXPECT_EQ(qAlpha(rgbAt(image, 19, 5)), 0);
    EXPECT_EQ(qAlpha(rgbAt(image, 5, 0)), 0);

    CustomNSTextFieldCellNotification field;
    image = paint(field, {100, 24});
    // The wide tolerance asks only for a dark or a light frame: black accepts channels up to 60,
    // and light grey, at 192, accepts 132 to 252.
    EXPECT_TRUE(near(rgbAt(image, 0, 12), GetParam() == 0 ? QColor(Qt::black) : QColor(Qt::lightGray), 60));
}

TEST_P(DrawnControls, TheArrowStepperDrawsBothArrowsTheHeldHalfAndTheDisabledLook)
{
    ArrowStepper stepper;
    // Leaves room above the start value, so that the steps below are not stopped by the maximum.
    stepper.setMaxValue(1000);
    // At a height of 22 the halves are 11 rows each, so y = 4 presses the upper one and y = 18 the
    // lower one.
    const QSize size(15, 22);
    const QImage plain = paint(stepper, size);
    // The same white fallback is assumed for a theme that defines no background for the field.
    const QColor background =
        ColorDataBases::ratePanelTextFieldBackground().value_or(QColor(255, 255, 255));
    // The background, and an arrow in the middle of each half.
    EXPECT_TRUE(near(rgbAt(plain, 2, 2), background, 2));
    EXPECT_TRUE(near(rgbAt(plain, 2, 19), background, 2));
    // Columns and rows near the middle of each half, where the arrow is. At least one channel must
    // differ from the background by more than 30.
    EXPECT_FALSE(near(rgbAt(plain, 7, 6), background, 30));
    EXPECT_FALSE(near(rgbAt(plain, 7, 15), background, 30));

    // Held on the upper half: a step up, that half drawn held, the other as before.
    QTest::mousePress(&stepper, Qt::LeftButton, {}, QPoint(7, 4));
    EXPECT_EQ(stepper.pressed(), ArrowStepper::Up);
    // The first step comes with the press itself, not with the release or the first repeat.
    EXPECT_EQ(stepper.value(), 1);
    const QImage held = paint(stepper, size);
    EXPECT_NE(held.copy(0, 0, 15, 11), plain.copy(0, 0, 15, 11));
    // Compares rows 12 to 21 only, leaving out row 11, where the two halves meet.
    EXPECT_EQ(held.copy(0, 12, 15, 10), plain.copy(0, 12, 15, 10));
    // Holding repeats the step until the release.
    ASSERT_TRUE(testsupport::waitFor([&] { return stepper.value() >= 3; }));
    QTest::mouseRelease(&stepper, Qt::LeftButton, {}, QPoint(7, 4));
    EXPECT_EQ(stepper.pressed(), ArrowStepper::None);
    // Pixel for pixel the first picture again, although the value has changed: the stepper draws
    // its arrows but not its value.
    EXPECT_EQ(paint(stepper, size), plain);
    QTest::mousePress(&stepper, Qt::LeftButton, {}, QPoint(7, 18));
    EXPECT_EQ(stepper.pressed(), ArrowStepper::Down);
    QTest::mouseRelease(&stepper, Qt::LeftButton, {}, QPoint(7, 18));

    // Disabled: another look, and a press neither steps nor shows held.
    stepper.setEnabled(false);
    // Taken after the repeats above, whose number depends on timing, so the later check compares
    // with this and not with a fixed value.
    const double before = stepper.value();
    const QImage disabled = paint(stepper, size);
    EXPECT_NE(disabled, plain);
    QTest::mousePress(&stepper, Qt::LeftButton, {}, QPoint(7, 4));
    EXPECT_EQ(stepper.pressed(), ArrowStepper::None);
    EXPECT_EQ(stepper.value(), before);
    // The press on the disabled stepper must not leave a held look behind either.
    EXPECT_EQ(paint(stepper, size), disabled);
    QTest::mouseRelease(&stepper, Qt::LeftButton, {}, QPoint(7, 4));
}

TEST_P(DrawnControls, GalleryOfEveryControlIsWrittenAndNotBlank)
{
    // Everything below is created with the gallery as its parent, so it all goes away together
    // with the gallery.
    QWidget gallery;
    auto *grid = new QGridLayout(&gallery);
    QPalette palette = gallery.palette();
    const QColor background(128, 0, 128); // a colour neither theme uses
    palette.setColor(QPalette::Window, background);
    gallery.setPalette(palette);
    // Fills the area behind the controls with the background colour, which is how the check at the
    // end recognises a control that drew nothing.
    gallery.setAutoFillBackground(true);
    QList<QPair<QString, QWidget *>> controls;
    // Places three controls per line, each with its name above it. The fifth has index 4, so its
    // label goes to row 4 / 3 * 2 = 2, column 1, and the control itself to row 3, column 1.
    const auto add = [&](const QString &name, QWidget *w, QSize size) {
        // A minimum size and not a resize, because the layout decides the final geometry.
        w->setMinimumSize(size);
        controls.append({name, w});
        const int index = int(controls.size()) - 1;
        grid->addWidget(new QLabel(name, &gallery), index / 3 * 2, index % 3);
        grid->addWidget(w, index / 3 * 2 + 1, index % 3);
    };

    auto *stepper = new TextStepperView(&gallery);
    stepper->setValueNum(1200);
    add("TextStepperView", stepper, {120, 24});
    auto *trail = new TextStepperTrail(&gallery);
    // Three decimals, to match the step of 0.001 set next.
    trail->setStrFormat("%6.3f");
    trail->setIncrementValue(0.001);
    trail->setIntDigit(3);
    trail->setValueNum(1.5);
    add("TextStepperTrail", trail, {120, 24});
    auto *orderSetting = new TextStepperViewForOrderSetting(&gallery);
    orderSetting->setValue(QStringLiteral("-1"));
    add("TextStepperViewForOrderSetting", orderSetting, {120, 24});
    add("ArrowStepper", new ArrowStepper(&gallery), {15, 22});
    auto *disabledStepper = new ArrowStepper(&gallery);
    disabledStepper->setEnabled(false);
    add("ArrowStepper disabled", disabledStepper, {15, 22});
    auto *colors = new CustomColorsNSView(&gallery);
    colors->enabledFillColor = true;
    colors->fillColor = ColorDataBases::colorTableBackground().value_or(Qt::white);
    colors->enabledBottomStrokeColor = colors->enabledTopStrokeColor = true;
    colors->topStrokeColor = colors->bottomStrokeColor = ColorDataBases::colorBorderAndLine().value_or(Qt::black);
    add("CustomColorsNSView", colors, {120, 40});
    add("TransparentView", new TransparentView(&gallery), {40, 40});
    add("SeperatorView", new SeperatorView(&gallery), {120, 6});
    auto *box = new CustomViewLikeNSBox(&gallery);
    box->titleBox = QStringLiteral("Settlement");
    box->titleBoxColor = ColorDataBases::colorString().value_or(Qt::white);
    box->borderBoxColor = ColorDataBases::colorBorderAndLine().value_or(Qt::black);
    add("CustomViewLikeNSBox", box, {160, 60});
    auto *sound = new CustomViewSurroundedSoundSetting(&gallery);
    sound->setTitleSoundSetting(QStringLiteral("Deal sound"));
    sound->setTextColorSoundsetting(ColorDataBases::colorString().value_or(Qt::white));
    add("CustomViewSurroundedSoundSetting", sound, {160, 60});
    auto *groupBox = new QGroupBox(&gallery);
    setTitleColor(groupBox, QStringLiteral("Group"), ColorDataBases::colorString().value_or(Qt::white));
    add("BoxTitleColor", groupBox, {120, 50});
    auto *slider = new SliderCustom(Qt::Horizontal, &gallery);
    slider->setValue(40);
    add("SliderCustom", slider, {120, 24});
    auto *colorPopUp = new CustomColorPopUpButtonCell(&gallery);
    colorPopUp->addItems({"USD/JPY", "EUR/JPY"});
    add("CustomColorPopUpButtonCell", colorPopUp, {120, 24});
    auto *hiddenPopUp = new CustomColorPopUpButtonCell(&gallery);
    hiddenPopUp->addItem("USD/JPY");
    // Flat colour on purpose: the check at the end has to accept a control of a single colour as
    // long as it is not the background.
    hiddenPopUp->setHiddenView(true, ColorDataBases::colorTableBackground().value_or(Qt::white));
    add("CustomColorPopUpButtonCell hidden", hiddenPopUp, {120, 24});
    auto *disabledButton = new CustomDisableButtonCell(QStringLiteral("Disabled"), &gallery);
    disabledButton->setEnabled(false);
    add("CustomDisableButtonCell", disabledButton, {120, 28});
    auto *disabledPopUp = new CustomDisablePopUpButtonCell(&gallery);
    disabledPopUp->addItem("Disabled");
    disabledPopUp->setEnabled(false);
    add("CustomDisablePopUpButtonCell", disabledPopUp, {120, 24});
    auto *framed = new CustomNSTextFieldCellNotification(&gallery);
    framed->setText("Notice");
    add("CustomNSTextFieldCellNotification", framed, {120, 24});
    auto *twi = new TWIButton(QStringLiteral("TWI"), Qt::red, &gallery);
    twi->setBackgroundColor(Qt::red);
    add("TWIButton", twi, {120, 28});
    auto *colorButton = new CustomColorButton(QStringLiteral("Settle all"), &gallery);
    colorButton->setBackgroundColorForEnable(QColor(200, 60, 60), QColor(120, 120, 120), QColor(250, 120, 120));
    add("CustomColorButton", colorButton, {140, 44});
    auto *notify = new CustomNotifyButton(QStringLiteral("Notice"), &gallery);
    add("CustomNotifyButton", notify, {120, 28});
    add("TrailButtonCell", new TrailButtonCell(QStringLiteral("Trail"), &gallery), {120, 28});
    add("LeftMouseContextMenuButton", new LeftMouseContextMenuButton(QStringLiteral("Gear"), &gallery), {80, 28});
    auto *icon = new LeftMouseContextMenuImageView(&gallery);
    QPixmap iconPixmap(24, 24);
    // A plain coloured square stands in for an icon, so the view has something to draw without an
    // image file.
    iconPixmap.fill(ColorDataBases::colorString().value_or(Qt::white));
    icon->setPixmap(iconPixmap);
    add("LeftMouseContextMenuImageView", icon, {24, 24});
    auto *link = new CVNHyperLinkButton(QStringLiteral("https://example.com"), &gallery);
    link->setText(QStringLiteral("Chart tutorial"));
    // Called before the size is read below, since the link is added with the size it has for its
    // title.
    link->updateButtonTitle();
    add("CVNHyperLinkButton", link, link->size());
    // Gives each bar a range it can scroll: a page of 40 over a range of 100 makes the knob 40 /
    // 140 of the track, a little under a third. The bar is returned so that the call fits into
    // add.
    const auto scroller = [&](QScrollBar *bar) {
        bar->setRange(0, 100);
        bar->setPageStep(40);
        bar->setValue(30);
        return bar;
    };
    add("CVNScroller", scroller(new CVNScroller(Qt::Vertical, &gallery)), {16, 120});
    auto *hiddenKnob = new CVNScroller(Qt::Vertical, &gallery);
    // With the same range as the bar above, so that the hidden knob is the only difference between
    // the two.
    hiddenKnob->setHideKnob(true);
    add("CVNScroller knob hidden", scroller(hiddenKnob), {16, 120});
    add("CustomScroller", scroller(new CustomScroller(Qt::Vertical, &gallery)), {16, 120});
    CalendarThemeManager::reset(); // the arrow takes the theme just loaded
    auto *combo = new CustomComboBoxCell(&gallery);
    combo->addItems({"Shift-JIS", "UTF-8"});
    add("CustomComboBoxCell", combo, {140, 26});
    auto *highlight = new CustomHighlightCell(QStringLiteral("Highlight"), &gallery);
    highlight->setBordered(true);
    highlight->setBackgroundColor(ColorDataBases::colorTableBackground());
    add("CustomHighlightCell", highlight, {140, 22});
    auto *vertical = new TextFieldVertical(QStringLiteral("Centred"), &gallery);
    vertical->setAutoFillBackground(true);
    add("TextFieldVertical", vertical, {120, 40});

    // Runs the layout, so that the controls have their final places before the picture is taken
    // and cut up.
    gallery.adjustSize();
    const QString folder = testsupport::testOutputDir();
    const QString theme = GetParam() == 0 ? QStringLiteral("blue") : QStringLiteral("white");

    const QImage whole = gallery.grab().toImage();
    EXPECT_GT(distinctColours(whole), 20);
    // The theme is part of the file name, otherwise the second run would overwrite the pictures of
    // the first.
    const QString path = QDir(folder).filePath(QStringLiteral("input-controls-%1.png").arg(theme));
    ASSERT_TRUE(whole.save(path)) << path.toStdString();
    // Loads the file again to show that a readable picture was written.
    EXPECT_FALSE(QImage(path).isNull());

    for (const auto &[name, widget] : controls) {
        // The controls are direct children of the gallery, so their geometry is already in the
        // coordinates of its picture.
        const QImage picture = whole.copy(widget->geometry());
        // Two ways to count as drawn: more than one colour, or one flat colour that is not exactly
        // the background. The second lets the hidden pop-up pass.
        const bool drawn = distinctColours(picture) > 1 || !near(picture.pixel(0, 0), background, 0);
        EXPECT_TRUE(drawn) << name.toStdString() << " is blank in the " << theme.toStdString()
                                               << " theme";
    }
}

// Runs each parameterised test in the blue theme and then in the white one.
INSTANTIATE_TEST_SUITE_P(BothThemes, DrawnControls, ::testing::Values(0, 1));
