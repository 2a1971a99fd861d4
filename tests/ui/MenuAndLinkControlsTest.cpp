// Controls that turn clicks into menus, the arrow-pointer view, the
// knob-hiding scrollers and the hyperlink button.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/widgets/ArrowCursorView.h"
#include "ui/widgets/CVNHyperLinkButton.h"
#include "ui/widgets/CVNScroller.h"
#include "ui/widgets/CustomizeViewForMenu.h"
#include "ui/widgets/LeftMouseContextMenuButton.h"
#include "ui/widgets/LeftMouseContextMenuImageView.h"
#include "support/Wait.h"

namespace {

// Sends the event straight to the widget, without the window system finding the target, so a
// release outside the widget's area still arrives there. As in real input, the released button no
// longer counts as held, while on a press it does.
void mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A menu that closes itself again after each test.
struct ShownMenu
{
    QMenu menu;
    ShownMenu() { menu.addAction(QStringLiteral("Settings")); }
    ~ShownMenu() { menu.close(); }
};

// Draws without the window background, so whatever the widget leaves unpainted stays transparent.
// The comparisons and the check for an empty left part rely on this. The widget need not be shown.
QImage picture(QWidget &w)
{
    QImage image(w.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

// The menu opens on the press itself, without waiting for the release, and its corner sits at the
// pointer in screen coordinates.
TEST(LeftMouseContextMenuImageView, AnyPressOpensItsMenuAtThePointer)
{
    ShownMenu shown;
    QWidget window;
    window.resize(200, 200);
    auto *icon = new LeftMouseContextMenuImageView(&window);
    icon->setGeometry(20, 20, 32, 32);
    window.show();

    mouse(icon, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton); // no menu yet: nothing
    EXPECT_FALSE(shown.menu.isVisible());

    icon->setMenu(&shown.menu);
    mouse(icon, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    ASSERT_TRUE(shown.menu.isVisible());
    EXPECT_EQ(shown.menu.pos(), icon->mapToGlobal(QPoint(5, 5)));
}

// For the left button the menu comes after the click signal, on the release; the right button
// sends the click signal and never opens the menu.
TEST(LeftMouseContextMenuButton, LeftClickRunsTheClickThenTheMenuRightPressSendsTheAction)
{
    ShownMenu shown;
    QWidget window;
    window.resize(200, 200);
    auto *button = new LeftMouseContextMenuButton(QStringLiteral("Gear"), &window);
    button->setGeometry(10, 10, 40, 20);
    button->setMenu(&shown.menu);
    window.show();
    QSignalSpy clicks(button, &QPushButton::clicked);

    mouse(button, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    EXPECT_FALSE(shown.menu.isVisible()) << "the menu waits for the click to end";
    mouse(button, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    ASSERT_TRUE(shown.menu.isVisible());
    EXPECT_EQ(shown.menu.pos(), button->mapToGlobal(QPoint(5, 5)));
    // Closed before each further step, or a menu left open would satisfy the next visibility check
    // by itself.
    shown.menu.close();

    // Let go outside: no click, but the press was inside, so the menu opens.
    mouse(button, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    mouse(button, QEvent::MouseButtonRelease, {100, 100}, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(shown.menu.isVisible());
    shown.menu.close();

    mouse(button, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton);
    mouse(button, QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton);
    // The count goes from 1 to 2, so a right press and release together send one click, not two.
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_FALSE(shown.menu.isVisible());

    // The right button's click is the control's own addition to QPushButton, so it has to respect
    // the disabled state as well.
    button->setEnabled(false);
    mouse(button, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 2);
}

// The far edges belong to the button: (40, 20) is inside a button of 40 x 20, although its last
// pixel is (39, 19). Half a pixel further out is outside.
TEST(LeftMouseContextMenuButton, ContainsPointsOnItsEdgesOnly)
{
    LeftMouseContextMenuButton button;
    button.resize(40, 20);
    const struct
    {
        QPointF point;
        bool inside;
    } cases[] = {{{0, 0}, true},     {{40, 20}, true},   {{20, 10}, true}, {{-0.5, 10}, false},
                 {{40.5, 10}, false}, {{20, -1}, false}, {{20, 21}, false}};
    for (const auto &c : cases)
        EXPECT_EQ(button.isContainMouseWithEvent(c.point), c.inside) << c.point.x() << "," << c.point.y();
}

// Opening the menu enables its actions, and this changes the actions themselves. An item disabled
// beforehand does not stay disabled.
TEST(CustomizeViewForMenu, ContextRequestShowsItsMenuWithEveryItemEnabled)
{
    ShownMenu shown;
    QAction *disabled = shown.menu.addAction(QStringLiteral("Remove"));
    disabled->setEnabled(false);
    CustomizeViewForMenu view;
    view.resize(100, 100);
    view.show();

    // The accepted flag is stored in the event, so each request needs its own event object.
    QContextMenuEvent none(QContextMenuEvent::Mouse, QPoint(10, 10), view.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&view, &none);
    EXPECT_FALSE(none.isAccepted()) << "without a menu the request goes on to the parent";
    EXPECT_EQ(view.menuForEvent(), nullptr);

    view.setMenu(&shown.menu);
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(10, 10), view.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&view, &request);
    EXPECT_TRUE(request.isAccepted());
    EXPECT_TRUE(shown.menu.isVisible());
    EXPECT_TRUE(disabled->isEnabled());
}

// A widget without a cursor of its own shows its parent's. The plain widget therefore gets the
// text pointer, the view sets the arrow for itself, and its child inherits the arrow from it.
TEST(ArrowCursorView, ShowsTheArrowOverAParentWithAnotherPointer)
{
    QWidget field;
    field.setCursor(Qt::IBeamCursor);
    QWidget plain(&field);
    ArrowCursorView over(&field);
    EXPECT_EQ(plain.cursor().shape(), Qt::IBeamCursor); // what a plain view would show
    EXPECT_EQ(over.cursor().shape(), Qt::ArrowCursor);
    QWidget child(&over);
    EXPECT_EQ(child.cursor().shape(), Qt::ArrowCursor);
}

// The knob follows the content's height against the area of 200: 1000 shows it, 50 hides it, 600
// brings it back. Only the knob goes; the bar keeps its place, so the content's width does not
// jump.
TEST(CVNScroller, TheKnobHidesExactlyWhileEverythingIsVisible)
{
    QScrollArea area;
    area.resize(200, 200);
    auto *content = new QWidget;
    content->resize(150, 1000);
    area.setWidget(content);
    CVNScroller *scroller = installCVNScroller(&area);
    // The returned bar must really be the one the area uses, otherwise the checks below would
    // watch a bar that never changes.
    ASSERT_EQ(area.verticalScrollBar(), scroller);
    area.show();
    ASSERT_TRUE(testsupport::settleLayouts(&area));
    EXPECT_FALSE(scroller->hideKnob());

    content->resize(150, 50);
    // The scroll range follows from resize and layout events, so the knob is checked only after
    // these have been handled.
    ASSERT_TRUE(testsupport::settleLayouts(&area));
    EXPECT_TRUE(scroller->hideKnob());
    EXPECT_TRUE(scroller->isVisible()) << "the slot stays on screen";

    content->resize(150, 600);
    ASSERT_TRUE(testsupport::settleLayouts(&area));
    EXPECT_FALSE(scroller->hideKnob());
}

// All three bars have the same size, range and value, so any difference in their pictures comes
// from the knob. The page step of 50 on a range of 100 would give a knob of 50 / 150, a third of
// the track, so its absence is not due to a lack of anything to scroll.
TEST(CVNScroller, AHiddenKnobIsNotDrawnAndCustomScrollerNeverDrawsOne)
{
    const auto setUp = [](QScrollBar &bar) {
        bar.resize(16, 200);
        bar.setRange(0, 100);
        bar.setPageStep(50);
        bar.setValue(0);
    };
    CVNScroller shown;
    setUp(shown);
    CVNScroller hidden;
    setUp(hidden);
    hidden.setHideKnob(true);
    CustomScroller custom;
    setUp(custom);

    const QImage withKnob = picture(shown);
    const QImage withoutKnob = picture(hidden);
    // Has to hold for the next check to mean anything: if no bar drew a knob, all the pictures
    // would be equal.
    EXPECT_NE(withKnob, withoutKnob);
    EXPECT_EQ(picture(custom), withoutKnob);
    // Hiding leaves nothing behind; the picture with the knob comes back pixel for pixel.
    hidden.setHideKnob(false);
    EXPECT_EQ(picture(hidden), withKnob);
}

TEST(CVNHyperLinkButton, OpensOnlyWebAddressesAndUpgradesPlainHttp)
{
    const struct
    {
        const char *given;
        const char *opened; // nullptr: refused
    } cases[] = {
        {"https://example.com/guide?page=1", "https://example.com/guide?page=1"},
        {"http://example.com/guide", "https://example.com/guide"},
        {"HTTP://example.com/a", "https://example.com/a"},
        {"  https://example.com/a  ", "https://example.com/a"},
        {"http://example.com:80/a", "https://example.com/a"},
        {"ftp://example.com/file", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"example.com/guide", nullptr},
        {"https://", nullptr},
        {"", nullptr},
    };
    QList<QUrl> opened;
    // Takes the place of the real opener for the whole class, so the test records the addresses
    // and starts no browser.
    CVNHyperLinkButton::setUrlOpener([&opened](const QUrl &url) {
        opened.append(url);
        return true;
    });
    for (const auto &c : cases) {
        // Emptied for each case, so a size of 1 means that this very click opened exactly one
        // address.
        opened.clear();
        CVNHyperLinkButton link(QString::fromLatin1(c.given));
        link.setText(QStringLiteral("Tutorial"));
        link.updateButtonTitle();
        link.show();
        QTest::mouseClick(&link, Qt::LeftButton, Qt::NoModifier, link.rect().center());
        if (c.opened) {
            // An assertion, because first() below needs an entry.
            ASSERT_EQ(opened.size(), 1) << c.given;
            EXPECT_EQ(opened.first().toString(), QString::fromLatin1(c.opened)) << c.given;
        } else {
            EXPECT_TRUE(opened.isEmpty()) << c.given;
            EXPECT_FALSE(link.openURL());
        }
    }
    // Takes out the function that refers to the local list, which ends with this test.
    CVNHyperLinkButton::setUrlOpener({});
}

// The width is fitted to the text plus 4 pixels, so it must be updated after the text or font
// changes; setting the text alone does not do it.
TEST(CVNHyperLinkButton, GreyUnderlinedTitleFittedAndNeverFocused)
{
    CVNHyperLinkButton link(QStringLiteral("https://example.com"));
    link.setText(QStringLiteral("A much longer tutorial title"));
    const int before = link.width();
    link.updateButtonTitle();
    EXPECT_GT(link.width(), before);
    EXPECT_EQ(link.width(), link.fontMetrics().horizontalAdvance(link.text()) + 4);
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);

    // Right-aligned: a wider button leaves its left part empty.
    link.resize(link.width() + 100, link.height());
    const QImage image = picture(link);
    bool grey = false;
    bool leftEmpty = true;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Accepts 204 to 208 for red and blue and asks for nearly full opacity, which leaves
            // out the blended edges of the letters.
            if (qAlpha(p) > 200 && qAbs(qRed(p) - 206) <= 2 && qAbs(qBlue(p) - 206) <= 2)
                grey = true;
            // The button is 100 wider than its fitted title, so right-aligned text starts at about
            // 100. Checking only up to 90 leaves 10 pixels of room for letters that reach beyond
            // their advance width.
            if (x < 90 && qAlpha(p) != 0)
                leftEmpty = false;
        }
    EXPECT_TRUE(grey);
    EXPECT_TRUE(leftEmpty);
}
