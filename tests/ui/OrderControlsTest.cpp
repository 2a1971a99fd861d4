// The controls the order pages are made of: the radio matrix, the stepper
// value holder with its bindings, and the view controller built on demand.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include "UiTestDoubles.h"
#include "support/Contrast.h"
#include "support/TestOutput.h"
#include "ui/widgets/ArrowStepper.h"
#include "appearance/ColorDataBases.h"
#include "ui/widgets/ContainerViewBackGround.h"
#include "ui/widgets/RadioMatrix.h"
#include "ui/widgets/StepperController.h"
#include "ui/widgets/StepperValue.h"
#include "ui/kit/ViewController.h"

TEST(RadioMatrix, OnlyAUsersClickOnAChoosableCellIsReported)
{
    RadioMatrix matrix(2, 2);
    matrix.setCell(0, 0, 1, "Market");
    matrix.setCell(0, 1, 2, "Limit");
    matrix.setCell(1, 0, 17, QString());
    EXPECT_EQ(matrix.selectedTag(), 1) << "the first cell is selected from creation";
    QSignalSpy activated(&matrix, &RadioMatrix::activated);

    EXPECT_TRUE(matrix.selectCellWithTag(2));
    EXPECT_FALSE(matrix.selectCellWithTag(99));
    EXPECT_EQ(matrix.selectedTag(), 2);
    EXPECT_EQ(activated.count(), 0);

    QRadioButton *stopLoss = matrix.cellWithTag(17);
    matrix.setCellTransparent(stopLoss, true);
    matrix.clickCell(stopLoss);
    EXPECT_EQ(matrix.selectedTag(), 2);
    matrix.setCellTransparent(stopLoss, false);
    stopLoss->setEnabled(false);
    matrix.clickCell(stopLoss);
    EXPECT_EQ(activated.count(), 0);

    matrix.clickCell(matrix.cellWithTag(1));
    EXPECT_EQ(matrix.selectedTag(), 1);
    EXPECT_EQ(activated.count(), 1);
}

// Drawn on the theme's background with the theme's label colour (as the
// order window colours its choices), the chosen cell shows a dot and the
// others an empty ring, in both themes: the centre of an unchosen
// indicator is its face, the chosen one's centre stands out from it and
// from the window far more than an unchosen one's.
TEST(RadioMatrix, TheChosenCellHasTheDotAndTheOthersAreEmptyRingsInBothThemes)
{
    uitest::installFakeSettings();
    for (int theme : {0, 1}) {
        SCOPED_TRACE(theme);
        uitest::loadTheme(theme);
        QWidget background;
        QPalette palette = background.palette();
        palette.setColor(QPalette::Window, *ColorDataBases::colorTheme());
        background.setPalette(palette);
        background.setAutoFillBackground(true);
        RadioMatrix matrix(1, 3, &background);
        for (int column = 0; column < 3; ++column)
            matrix.setCell(0, column, column + 1, QStringLiteral("Choice %1").arg(column + 1));
        matrix.setTextColor(ColorDataBases::colorString());
        matrix.selectCellWithTag(2);
        matrix.adjustSize();
        background.resize(matrix.size());
        const QImage image = background.grab().toImage();
        const auto centreOf = [&](int tag) {
            QRadioButton *cell = matrix.cellWithTag(tag);
            QStyleOptionButton option;
            option.initFrom(cell);
            const QRect indicator = cell->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, cell);
            return QColor(image.pixel(cell->mapTo(&background, indicator.center() + QPoint(1, 1))));
        };
        const QColor face = matrix.cellWithTag(1)->palette().color(QPalette::Base);
        EXPECT_EQ(centreOf(1), face) << "an unchosen cell is an empty ring";
        EXPECT_EQ(centreOf(3), face);
        EXPECT_GE(testsupport::contrastRatio(centreOf(2), face), 3.0) << "the chosen cell's dot shows";
        // Against the window: the dot stands out, an unchosen cell does not
        // (a light disc on the dark theme read as the chosen one).
        const QColor window = *ColorDataBases::colorTheme();
        EXPECT_GT(testsupport::contrastRatio(centreOf(2), window), 3 * testsupport::contrastRatio(centreOf(1), window));
        EXPECT_TRUE(image.save(testsupport::testOutputDir()
                               + QStringLiteral("/RadioMatrix-%1.png").arg(theme == 0 ? "blue" : "white")));
    }
}

TEST(StepperValue, TwinsAreSetApartAndTheControlsFollowTheirProperty)
{
    StepperValue holder;
    EXPECT_EQ(holder.lotValue(), 0);
    EXPECT_FALSE(holder.lotValueStr()) << "no text until the owner fills it";

    QLineEdit field;
    QLabel label;
    ArrowStepper stepper;
    stepper.setMaxValue(100);
    StepperController controller;
    controller.setStpModelObj(&holder);
    controller.bindText(&field, StepperValue::Field::lotValueStr);
    controller.bindText(&label, StepperValue::Field::lotValueStr);
    controller.bindNumber(&stepper, StepperValue::Field::lotValue);

    // A number alone leaves the text (and the field) as it was.
    holder.setLotValue(7);
    EXPECT_EQ(stepper.value(), 7);
    EXPECT_EQ(field.text(), QString());
    holder.setLotValueStr(QStringLiteral("7"));
    EXPECT_EQ(field.text(), QStringLiteral("7"));
    EXPECT_EQ(label.text(), QStringLiteral("7"));

    // The stepper writes its number before the owner's action runs.
    int seen = -1;
    QObject::connect(&stepper, &ArrowStepper::clicked, [&] { seen = holder.lotValue(); });
    stepper.clickUp();
    EXPECT_EQ(seen, 8);
    EXPECT_EQ(field.text(), QStringLiteral("7"));
}

namespace {
class CountingViewController : public ViewController
{
public:
    CountingViewController() : ViewController(QStringLiteral("Counting")) {}
    int loads = 0;
    int awakes = 0;

protected:
    void loadView() override { ++loads; }
    void awakeFromNib() override { ++awakes; }
};
} // namespace

TEST(ViewController, ItsControlsAreBuiltOnTheFirstRequestOfItsView)
{
    CountingViewController controller;
    EXPECT_EQ(controller.nibName(), QStringLiteral("Counting"));
    EXPECT_FALSE(controller.isViewLoaded());
    EXPECT_EQ(controller.view(), &controller);
    controller.view();
    EXPECT_EQ(controller.loads, 1);
    EXPECT_EQ(controller.awakes, 1);
}

TEST(ContainerViewBackGround, FramesItsGroupUntilDisabled)
{
    uitest::installFakeSettings();
    uitest::loadTheme(0);
    const OptionalColor line = ColorDataBases::colorBorderAndLine();
    ASSERT_TRUE(line);
    ContainerViewBackGround frame;
    frame.resize(40, 20);
    const auto drawn = [&frame] {
        QImage image(frame.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        frame.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    EXPECT_TRUE(frame.enabled());
    EXPECT_EQ(QColor(drawn().pixel(20, 0)).rgb(), line->rgb());
    EXPECT_EQ(drawn().pixel(20, 10), qRgba(0, 0, 0, 0));
    frame.setEnabled(false);
    EXPECT_EQ(drawn().pixel(20, 0), qRgba(0, 0, 0, 0));
    EXPECT_TRUE(frame.isEnabled()) << "the controls inside stay usable";
}
