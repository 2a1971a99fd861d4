// Behaviour controls: first-letter jumps, the grouped amount field, the
// right-click table and view, the shared tooltip, following scroll areas and
// the margin status root view.
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ui/widgets/CustomInputTextField.h"
#include "ui/widgets/CustomPopupButtonLoop.h"
#include "ui/widgets/MainViewMarginStatusView.h"
#include "ui/widgets/NSSynchronizingScrollView.h"
#include "ui/widgets/TableCustomForRightClick.h"
#include "ui/widgets/ToolTip.h"
#include "ui/widgets/ToolTipTextField.h"
#include "ui/widgets/ViewHandlerRightClick.h"

namespace {

// Sends the press straight to the widget and returns once it is handled, so a test can check the
// result on the next line. No release follows. Positions are in the coordinates of the widget
// given, so a table has to be pressed through its viewport.
void press(QWidget *w, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), w->mapToGlobal(QPointF(at)), button, button, modifiers);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(CustomPopupButtonLoop, TypedLettersJumpToTheNextMatchingItemAndWrap)
{
    struct Case
    {
        int selected;
        Qt::Key key;
        const char *text;
        int expected;
        bool chosen;
    };
    // AUD/JPY, EUR/JPY, EUR/USD, GBP/JPY, EUR/JPY
    const Case cases[] = {
        {1, Qt::Key_E, "e", 2, true},  // the next E after the selected one
        {2, Qt::Key_E, "e", 1, true},  // EUR/JPY again: the first item with that title
        {0, Qt::Key_E, "e", 1, true},  // the search starts at index 1
        {1, Qt::Key_A, "a", 0, true},  // wrap-around search from the top
        {0, Qt::Key_A, "a", 0, false}, // first item selected: nothing before it is searched
        {4, Qt::Key_A, "a", 0, true},  // last item selected: the whole list from the top
        {3, Qt::Key_Z, "z", 3, false},
        {3, Qt::Key_1, "1", 3, false},
    };
    // Each case gets a popup of its own, so no selection or typed letter carries over. With index
    // 2 selected, "e" meets EUR/JPY at index 4, but the popup ends at 1, the first item with that
    // title.
    for (const Case &c : cases) {
        CustomPopupButtonLoop popUp;
        popUp.addItems({"AUD/JPY", "EUR/JPY", "EUR/USD", "GBP/JPY", "EUR/JPY"});
        popUp.setCurrentIndex(c.selected);
        // QComboBox emits activated for a user's choice, not for setCurrentIndex. For "a" typed at
        // index 0 the index is 0 either way, and only this count shows that nothing was chosen.
        QSignalSpy chosen(&popUp, &QComboBox::activated);
        QTest::keyClick(&popUp, c.key, Qt::NoModifier);
        EXPECT_EQ(popUp.currentIndex(), c.expected) << c.text << " from " << c.selected;
        EXPECT_EQ(chosen.size(), c.chosen ? 1 : 0) << c.text << " from " << c.selected;
    }

    // Lower-case titles never match.
    CustomPopupButtonLoop lower;
    lower.addItems({"x", "eur", "y"});
    // From index 0 the search meets "eur" first, so an unchanged index means the title was
    // refused, not passed over.
    lower.setCurrentIndex(0);
    QTest::keyClick(&lower, Qt::Key_E);
    EXPECT_EQ(lower.currentIndex(), 0);
}

TEST(CustomInputTextField, GroupingShowsOnlyWhenNotEdited)
{
    EXPECT_EQ(CustomInputTextField::bareNumber(" 1,234,567.5 "), "1234567.5");
    // At most three decimals are kept and trailing zeros are dropped: .8912 becomes .891, 1000
    // gets no decimal point, and 0.0004 rounds to a plain "0".
    EXPECT_EQ(CustomInputTextField::groupedNumber(1234567.8912), "1,234,567.891");
    EXPECT_EQ(CustomInputTextField::groupedNumber(1000), "1,000");
    EXPECT_EQ(CustomInputTextField::groupedNumber(-1234.5), "-1,234.5");
    EXPECT_EQ(CustomInputTextField::groupedNumber(999), "999");
    EXPECT_EQ(CustomInputTextField::groupedNumber(0.0004), "0");

    CustomInputTextField field;
    field.setText("1,234,567.5");
    // The focus events are sent by hand, so the field needs neither a window nor the real keyboard
    // focus.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&field, &in);
    EXPECT_EQ(field.text(), "1234567.5");
    // Text set during editing stays as typed; the grouping and the cut to three decimals come with
    // the focus-out below.
    field.setText("1234567.8912");
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&field, &out);
    EXPECT_EQ(field.text(), "1,234,567.891");

    // An empty field must stay empty on leaving it and not turn into "0".
    field.setText("");
    QApplication::sendEvent(&field, &out);
    EXPECT_EQ(field.text(), "");
}

TEST(TableCustomForRightClick, RightClicksGoToTheOwnerAndClicksBesideColumnsDoNothing)
{
    QStandardItemModel model(3, 2);
    TableCustomForRightClick table;
    table.setModel(&model);
    table.resize(400, 200);
    // Two columns of 50 fill 100 of the 400 pixels, which leaves room beside them for the press at
    // x = 300.
    table.setColumnWidth(0, 50);
    table.setColumnWidth(1, 50);
    table.show();
    QObject owner;
    int menus = 0;
    table.setTagetContextMenu(&owner, [&menus](QMouseEvent *e) {
        EXPECT_TRUE(e != nullptr);
        ++menus;
    });

    QWidget *cells = table.viewport();
    const QPoint row0(table.columnViewportPosition(0) + 10, table.rowViewportPosition(0) + 5);
    press(cells, row0, Qt::LeftButton);
    // Stops the test here if nothing is selected, since first() below needs a non-empty list.
    ASSERT_EQ(table.selectionModel()->selectedIndexes().size(), 1);

    // This height belongs to row 1 but x = 300 lies past the last column: the selection must
    // neither move to row 1 nor be cleared.
    press(cells, QPoint(300, table.rowViewportPosition(1) + 5), Qt::LeftButton);
    ASSERT_EQ(table.selectionModel()->selectedIndexes().size(), 1);
    EXPECT_EQ(table.selectionModel()->selectedIndexes().first().row(), 0);

    press(cells, QPoint(row0.x(), table.rowViewportPosition(2) + 5), Qt::RightButton);
#ifdef Q_OS_MACOS
    // Qt reports the Control key of a Mac as MetaModifier, so this is the Control-click that
    // stands for a right click there.
    press(cells, QPoint(row0.x(), table.rowViewportPosition(2) + 5), Qt::LeftButton, Qt::MetaModifier);
#else
    press(cells, QPoint(row0.x(), table.rowViewportPosition(2) + 5), Qt::LeftButton, Qt::ControlModifier);
#endif
    // One call for the right button and one for the Control-click. Both were on row 2, yet row 0
    // stays selected.
    EXPECT_EQ(menus, 2);
    EXPECT_EQ(table.selectionModel()->selectedIndexes().first().row(), 0);
}

TEST(ViewHandlerRightClick, TellsItsDelegateOfRightClicksOnly)
{
    struct Owner : ViewHandlerRightClickDelegate
    {
        ViewHandlerRightClick *seen = nullptr;
        int count = 0;
        void rightClickOnView(ViewHandlerRightClick *view, QMouseEvent *) override
        {
            seen = view;
            ++count;
        }
    } owner;
    ViewHandlerRightClick view;
    view.resize(50, 50);
    view.setDelegate(&owner);
    press(&view, {10, 10}, Qt::LeftButton);
    press(&view, {10, 10}, Qt::RightButton);
    EXPECT_EQ(owner.count, 1);
    EXPECT_EQ(owner.seen, &view);
}

TEST(ToolTip, SitsBelowThePointerSizedToItsTextAndStaysAwayDuringModalWindows)
{
    // The tooltip is shared by the whole process, so one left by an earlier test is closed first.
    ToolTip::close();
    ToolTip::setString(QStringLiteral("1.2345"), QPoint(300, 200));
    ToolTip *tip = ToolTip::shared();
    ASSERT_TRUE(tip);
    const QSizeF text = QFontMetricsF(tip->textField()->font()).size(Qt::TextSingleLine, "1.2345");
    const QRect frame = tip->window()->geometry();
    // The window sits 10 pixels below the point given: y = 200 becomes 210. Its size is the text's
    // plus 10 across and 1 down, rounded up.
    EXPECT_EQ(frame.topLeft(), QPoint(300, 210));
    EXPECT_EQ(frame.width(), int(std::ceil(text.width() + 10)));
    EXPECT_EQ(frame.height(), int(std::ceil(text.height() + 1)));
    EXPECT_EQ(tip->textField()->text(), "1.2345");

    ToolTip::setString(QStringLiteral("1.2346"), QPoint(320, 220));
    EXPECT_EQ(ToolTip::shared(), tip); // one shared tooltip, moved
    EXPECT_EQ(tip->window()->geometry().topLeft(), QPoint(320, 230));
    ToolTip::close();
    EXPECT_FALSE(ToolTip::shared());

    QDialog modal;
    bool shownDuringModal = true;
    // exec() blocks until the dialog ends, so the tooltip is requested from a timer that fires
    // inside the modal loop; reject() then lets exec() return. The flag starts as true, so only
    // the timer's own check can clear it.
    QTimer::singleShot(0, &modal, [&] {
        ToolTip::setString(QStringLiteral("x"), QPoint(10, 10));
        shownDuringModal = ToolTip::shared() != nullptr;
        modal.reject();
    });
    modal.exec();
    EXPECT_FALSE(shownDuringModal);
    ToolTip::close();
}

TEST(NSSynchronizingScrollView, FollowsThePartnerVerticallyOnly)
{
    // Content of 600 x 2000 in a 200 x 200 area gives both scroll bars a range to move in. The
    // area takes ownership of the label.
    const auto tall = [](QScrollArea &area) {
        auto *content = new QLabel;
        content->setFixedSize(600, 2000);
        area.setWidget(content);
        area.resize(200, 200);
        area.show();
    };
    QScrollArea partner;
    tall(partner);
    NSSynchronizingScrollView frozen;
    tall(frozen);
    // An offset of its own, set before the two are joined: it must still be 40 after the partner
    // scrolls sideways to 100.
    frozen.horizontalScrollBar()->setValue(40);
    frozen.setSynchronizedScrollView(&partner);

    partner.verticalScrollBar()->setValue(300);
    EXPECT_EQ(frozen.verticalScrollBar()->value(), 300);
    partner.horizontalScrollBar()->setValue(100);
    EXPECT_EQ(frozen.horizontalScrollBar()->value(), 40);

    // Once released, the view keeps the last position it followed, 300, while the partner goes on
    // to 500.
    frozen.stopSynchronizing();
    partner.verticalScrollBar()->setValue(500);
    EXPECT_EQ(frozen.verticalScrollBar()->value(), 300);
}

TEST(MainViewMarginStatusView, EachDrawingAsksForTheLayout)
{
    struct Screen : MarginStatusViewCtrlDelegate
    {
        int layouts = 0;
        void mainViewResize() override { ++layouts; }
    } screen;
    MainViewMarginStatusView view;
    view.setDelegate(&screen);
    view.resize(100, 80);
    QImage image(100, 80, QImage::Format_ARGB32);
    // render() paints at once into the image, without the view being shown, so two calls are
    // exactly two drawings. Setting the delegate and resizing must not add to the count.
    view.render(&image);
    view.render(&image);
    EXPECT_EQ(screen.layouts, 2);
}
