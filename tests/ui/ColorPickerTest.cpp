/*
 * Drives a colour well and the shared picker it opens through real mouse clicks, and checks what
 * reaches the well afterwards. The picker runs modally inside the click, so the fixture's tests
 * hand their steps to a helper that queues them first and checks once the click returns that the
 * picker has closed. Such steps have to end the run themselves, by OK, cancel or closing. The
 * fixture's well reports to a counting delegate, which tells a colour taken over from one merely
 * tried out in the panel.
 */
#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "RenderCheck.h"
#include "UiTestDoubles.h"
#include "ui/dialogs/AlphaColorPanel.h"
#include "appearance/ColorDataBases.h"
#include "ui/widgets/CustomColorWell.h"

namespace {

// Records how often a well reported a change and which well did so last; it owns neither.
class CountingDelegate : public CustomColorWellDelegate
{
public:
    void colorChanged(CustomColorWell *well) override
    {
        ++calls;
        last = well;
    }
    int calls = 0;
    CustomColorWell *last = nullptr;
};

// Clicks the well and runs the action once the picker's modal run is up; a
// watchdog ends a run the action left open.
void clickWellThen(CustomColorWell *well, const std::function<void(AlphaColorPanel *)> &action)
{
    AlphaColorPanel *picker = AlphaColorPanel::sharedColorPicker();
    // Queued before the click because the click returns only after the modal run has ended; the
    // run's own event loop fires this timer.
    QTimer::singleShot(0, picker, [picker, action] {
        EXPECT_TRUE(picker->isVisible());
        EXPECT_TRUE(picker->isRunning());
        action(picker);
    });
    QTimer::singleShot(5000, picker, [picker] {
        if (picker->isRunning()) {
            ADD_FAILURE() << "picker left open";
            picker->closeColorPicker();
        }
    });
    QTest::mouseClick(well, Qt::LeftButton);
    EXPECT_FALSE(picker->isRunning());
    EXPECT_FALSE(picker->isVisible());
}

class ColorPicker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Settings and theme come before the well, which takes its border colour from the theme
        // when it is built.
        uitest::installFakeSettings();
        uitest::loadTheme(0);
        m_window.resize(300, 200);
        m_well = new CustomColorWell(&m_window);
        m_well->setGeometry(10, 10, 44, 20);
        m_well->setColor(m_start);
        m_well->setDelegate(&m_delegate);
        m_window.show();
        // Zeroed after the setup, so the count covers only what a test itself causes.
        m_delegate.calls = 0;
    }

    QWidget m_window;
    // A child of m_window, which deletes it.
    CustomColorWell *m_well = nullptr;
    CountingDelegate m_delegate;
    const QColor m_start = QColor(0x20, 0x80, 0xc0);
};

} // namespace

TEST(ColorWell, KeepsOpacityAtLeastThreeTenths)
{
    struct Case
    {
        double alpha;
        double stored;
    };
    const QList<Case> cases = {{0.0, 0.3}, {0.1, 0.3}, {0.29, 0.3}, {0.3, 0.3}, {0.5, 0.5}, {1.0, 1.0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.alpha);
        CustomColorWell well;
        QColor colour(10, 20, 30);
        colour.setAlphaF(c.alpha);
        well.setColor(colour);
        // The tolerance absorbs the rounding of a stored alpha, yet 0.29 kept as it is would miss
        // 0.3 by 0.01 and fail.
        EXPECT_NEAR(well.color().alphaF(), c.stored, 0.005);
        // rgb() leaves the alpha out, so this compares the colour channels alone: raising the
        // opacity must not shift the hue.
        EXPECT_EQ(well.color().rgb(), colour.rgb());
        EXPECT_EQ(well.bgColor().alphaF(), 1.0);
        EXPECT_EQ(well.bgColor().rgb(), colour.rgb());
    }
    // A well never given a colour answers black.
    CustomColorWell empty;
    EXPECT_EQ(empty.color(), QColor(Qt::black));
    EXPECT_FALSE(empty.hasColor());
}

TEST(ColorWell, DrawsBorderAndOpaqueSwatch)
{
    uitest::installFakeSettings();
    uitest::loadTheme(0);
    CustomColorWell well;
    well.resize(40, 20);
    QColor half(200, 40, 40);
    // Half opacity lies above the floor and so is kept; the solid pixel expected in the middle can
    // then come only from the drawing. Blended over white, the red of 200 would read about 228.
    half.setAlphaF(0.5);
    well.setColor(half);
    well.setBorderColor(QColor(0x80, 0x88, 0x90));
    const QImage image = well.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0).rgb(), QColor(0x80, 0x88, 0x90).rgb());
    EXPECT_EQ(image.pixelColor(20, 10).rgb(), QColor(200, 40, 40).rgb());
    EXPECT_EQ(image.pixelColor(20, 10).alpha(), 255);
    // Wells made in code take the theme's border colour.
    EXPECT_EQ(CustomColorWell().borderColor(), *CustomColorWell::themeBorderColor());
}

TEST_F(ColorPicker, OkGivesTheWellTheChosenColourAtTheOpacityFloor)
{
    QColor faint(0x10, 0xa0, 0x30);
    faint.setAlphaF(0.1);
    m_well->setShowAlpha(true);
    clickWellThen(m_well, [&](AlphaColorPanel *picker) {
        EXPECT_TRUE(picker->showsAlpha());
        ColorPanelCtrl *acc = picker->accessory();
        // Opening: the single swatch with the well's colour.
        EXPECT_TRUE(acc->commonColor()->isVisible());
        EXPECT_FALSE(acc->currentColor()->isVisible());
        EXPECT_FALSE(acc->selectedColor()->isVisible());
        EXPECT_EQ(acc->commonColor()->color().rgb(), m_start.rgb());
        EXPECT_EQ(picker->colorPanel()->currentColor().rgb(), m_start.rgb());
        // A choice in the panel: the opening and the new swatches.
        picker->colorPanel()->setCurrentColor(faint);
        EXPECT_FALSE(acc->commonColor()->isVisible());
        EXPECT_TRUE(acc->currentColor()->isVisible());
        EXPECT_TRUE(acc->selectedColor()->isVisible());
        EXPECT_EQ(acc->currentColor()->color().rgb(), m_start.rgb());
        // The swatches are wells too, so only the channels are compared, not the faint alpha of
        // 0.1.
        EXPECT_EQ(acc->selectedColor()->color().rgb(), faint.rgb());
        EXPECT_EQ(acc->lbBetween()->palette().color(QPalette::Window).rgb(), faint.rgb());
        EXPECT_EQ(m_delegate.calls, 0); // nothing reaches the well before OK
        acc->btnOk()->click();
    });
    EXPECT_EQ(m_well->color().rgb(), faint.rgb());
    EXPECT_NEAR(m_well->color().alphaF(), 0.3, 0.005);
    // One OK makes one report, however many colours were tried before it.
    EXPECT_EQ(m_delegate.calls, 1);
    EXPECT_EQ(m_delegate.last, m_well);
}

TEST_F(ColorPicker, CancelCloseButtonAndResetLeaveTheWellAsItWas)
{
    const QColor other(0xff, 0x00, 0x80);
    struct Case
    {
        const char *how;
        std::function<void(AlphaColorPanel *)> finish;
    };
    const QList<Case> cases = {
        {"cancel", [](AlphaColorPanel *p) { p->accessory()->btnCancel()->click(); }},
        {"close button", [](AlphaColorPanel *p) { p->close(); }},
        {"escape", [](AlphaColorPanel *p) { QTest::keyClick(p, Qt::Key_Escape); }},
        {"reset then ok",
         [this](AlphaColorPanel *p) {
             p->accessory()->btnReset()->click();
             ColorPanelCtrl *acc = p->accessory();
             // All three swatches with the opening colour; the panel holds it again.
             EXPECT_TRUE(acc->commonColor()->isVisible());
             EXPECT_TRUE(acc->currentColor()->isVisible());
             EXPECT_TRUE(acc->selectedColor()->isVisible());
             // Reset starts from the state with two swatches, since another colour was chosen
             // first, and has to bring back the single one beside them.
             for (CustomColorWell *w : {acc->commonColor(), acc->currentColor(), acc->selectedColor()})
                 EXPECT_EQ(w->color().rgb(), m_start.rgb());
             EXPECT_EQ(p->colorPanel()->currentColor().rgb(), m_start.rgb());
             EXPECT_TRUE(p->isRunning()); // reset keeps the picker open
             // OK applies the panel's choice, which is the opening colour again after the reset,
             // so the well ends up unchanged here as well.
             acc->btnOk()->click();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        m_delegate.calls = 0;
        clickWellThen(m_well, [&](AlphaColorPanel *p) {
            // Chosen before every way out, so that an exit which wrongly applied it would show up
            // in the well.
            p->colorPanel()->setCurrentColor(other);
            c.finish(p);
        });
        EXPECT_EQ(m_well->color().rgb(), m_start.rgb());
    }
}

TEST_F(ColorPicker, OffersOpacityOnlyWhenTheWellAsks)
{
    // The picker is shared between openings; the last false proves that the opacity offered in the
    // second pass does not linger.
    for (bool showAlpha : {false, true, false}) {
        SCOPED_TRACE(showAlpha);
        m_well->setShowAlpha(showAlpha);
        clickWellThen(m_well, [&](AlphaColorPanel *p) {
            EXPECT_EQ(p->showsAlpha(), showAlpha);
            p->accessory()->btnCancel()->click();
        });
    }
}

TEST_F(ColorPicker, DoubleClickOpensThePickerOnce)
{
    int opened = 0;
    AlphaColorPanel *picker = AlphaColorPanel::sharedColorPicker();
    std::function<void()> closeWhenOpen;
    closeWhenOpen = [&] {
        if (picker->isRunning()) {
            ++opened;
            picker->closeColorPicker();
        }
    };
    // Every time a modal run starts, close it at once.
    QTimer timer;
    // With no interval it fires on each pass of the event loop, including the one inside the modal
    // run.
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, closeWhenOpen);
    timer.start();
    // A double click arrives as a click and then a double-click event.
    QTest::mouseClick(m_well, Qt::LeftButton);
    QTest::mouseDClick(m_well, Qt::LeftButton);
    timer.stop();
    // A second opening would be closed by the same timer and counted, giving 2 rather than a test
    // that hangs.
    EXPECT_EQ(opened, 1);
}

class ColorPickerRendering : public ColorPicker, public ::testing::WithParamInterface<int>
{
};

TEST_P(ColorPickerRendering, RendersWithItsAccessory)
{
    // SetUp has already loaded theme 0; the parameter's theme replaces it before the picker opens.
    uitest::loadTheme(GetParam());
    clickWellThen(m_well, [](AlphaColorPanel *p) {
        // A choice in the panel brings up the opening and new swatches, so the picture shows both.
        p->colorPanel()->setCurrentColor(QColor(0x30, 0xc0, 0x60));
        rendercheck::saveAndCheck(p, QString("AlphaColorPanel_%1").arg(GetParam() == 0 ? "blue" : "white"));
        p->accessory()->btnCancel()->click();
    });
}

// Theme 0 is saved as AlphaColorPanel_blue and theme 1 as AlphaColorPanel_white.
INSTANTIATE_TEST_SUITE_P(Themes, ColorPickerRendering, ::testing::Values(0, 1));
