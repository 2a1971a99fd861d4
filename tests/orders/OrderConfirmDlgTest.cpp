// The order confirmation dialog on its own: its one- and two-column layout,
// its rows, its buttons and what its delegate is told, and its tooltips.
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "OrderSimSession.h"
#include "core/LocalizedText.h"
#include "orders/pages/BaseOrderTypeViewCtrl.h"
#include "orders/confirm/OrderConfirmDlg.h"
#include "orders/confirm/OrderConfirmItemView.h"
#include "platform/NotificationCenter.h"
#include "ui/kit/DynamicWindow.h"
#include "ui/kit/TooltipSetting.h"
#include "support/Wait.h"


namespace {

// Checks a confirmation dialog built from prepared rows, partly by reading widget geometry and
// partly by running it modally. rows() makes the input, and runWith() queues an action that clicks
// or closes the dialog from inside its own modal loop, so control comes back to the test with the
// result settled. Recorder stands in for the delegate and keeps the names of the calls it gets.
// The dialog's cancel flag is read next to those calls, because closing the window leaves no call
// behind.
class Recorder : public OrderConfirmDelegate
{
public:
    explicit Recorder(bool answersBack = true)
        : m_answersBack(answersBack)
    {
    }
    void orderProcessing() override { calls.append(QStringLiteral("order")); }
    void clickBackOrderConfirm() override { calls.append(QStringLiteral("back")); }
    // With false here the dialog is told that the back call is not answered, so a press on Back
    // must leave calls empty.
    bool respondsToClickBackOrderConfirm() const override { return m_answersBack; }
    // Kept in order of arrival with repeats, so a delegate told twice fails the comparison with a
    // one-entry list.
    QStringList calls;

private:
    bool m_answersBack;
};

OrderConfirmDlgRows rows(int left, int right)
{
    OrderConfirmDlgRows r;
    for (int i = 0; i < left; ++i)
        r.viewList.append(OrderConfirmItem::withValue(QStringLiteral("Label %1").arg(i), QStringLiteral("v%1").arg(i)));
    for (int i = 0; i < right; ++i)
        r.rightViews.append(OrderConfirmItem::withValue(QStringLiteral("Right %1").arg(i), QStringLiteral("r%1").arg(i)));
    // An index into viewList: 1 ties the right column to the second left row, so callers asking
    // for right rows pass at least two left ones. -1 means no such row.
    r.leftView = right > 0 ? 1 : -1;
    return r;
}

// Runs the dialog modally; the action runs once it is up.
void runWith(OrderConfirmDlg &dlg, const std::function<void(DynamicWindow *)> &action)
{
    DynamicWindow *w = dlg.window();
    // Queued before the modal call below, which blocks; the timer fires in the event loop that
    // call runs. The action must end the dialog, or runWith() does not return. It is copied into
    // the timer, with the window as context.
    QTimer::singleShot(0, w, [w, action] {
        // An expectation and not an assertion: if the wait fails the action still runs and can
        // close the dialog.
        EXPECT_TRUE(testsupport::waitFor([w] { return w->isVisible(); }));
        action(w);
    });
    dlg.showModalWindowWithParentWindow(nullptr);
}

TEST(OrderConfirmDlgTest, OneColumnUnlessBothRightRowsAndTheLeftRowAreGiven)
{
    const int rowWidth = OrderConfirmItemView::kWidth;
    struct Case
    {
        const char *name;
        OrderConfirmDlgRows rows;
        int width;
    };
    OrderConfirmDlgRows noLeft = rows(3, 2);
    noLeft.leftView = -1;
    // One column is a row with a margin of 10 on both sides, hence + 20. Two columns add a second
    // row width and a gap of 10 between them, hence + 30.
    const QList<Case> cases = {
        {"one column", rows(4, 0), rowWidth + 20},
        {"right rows without a left row", noLeft, rowWidth + 20},
        {"two columns", rows(4, 2), 2 * rowWidth + 30},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto dlg = OrderConfirmDlg::withRows(c.rows);
        DynamicWindow *w = dlg->window();
        EXPECT_EQ(w->width(), c.width);
        // Rows top to bottom from the top margin; the buttons below them.
        const QList<QWidget *> list = dlg->viewList();
        EXPECT_EQ(list.first()->y(), 10);
        // With four rows the last one starts at 10 + 3 * kHeight, so rows touch without a gap.
        EXPECT_EQ(list.last()->y(), 10 + (list.size() - 1) * OrderConfirmItemView::kHeight);
        // y + height - 1 is the last pixel line of the row, so a button starting directly below it
        // still passes.
        EXPECT_GT(dlg->btnOrder()->y(), list.last()->y() + list.last()->height() - 1);
        // Guards the reads of leftView() and of at(1), for which the two-column case supplies two
        // right rows. There the left row is the second one, so the right column starts at y = 10 +
        // kHeight and not at the top margin.
        if (!dlg->rightViews().isEmpty() && dlg->leftView()) {
            EXPECT_EQ(dlg->rightViews().first()->y(), dlg->leftView()->y());
            EXPECT_EQ(dlg->rightViews().first()->x(), 10 + rowWidth + 10);
            EXPECT_EQ(dlg->rightViews().at(1)->y(), dlg->leftView()->y() + OrderConfirmItemView::kHeight);
        }
        EXPECT_EQ(w->windowTitle(), localizedString(QStringLiteral("ORD_Confirm_order_title")));
        // Nothing has been clicked yet: the dialog counts as cancelled from the start, and
        // pressing Order is what clears it.
        EXPECT_TRUE(dlg->isCancelClick());
    }
}

TEST(OrderConfirmDlgTest, RowsShowTheirLabelAndTextOrImage)
{
    OrderConfirmItemView image;
    QImage badge(21, 21, QImage::Format_RGB32);
    badge.fill(Qt::red);
    image.setDataOrderConfirmItemView(QStringLiteral("Side"), QPixmap::fromImage(badge));
    image.view();
    EXPECT_EQ(image.itemViewTitle()->text(), QStringLiteral("Side"));
    // The row is never shown, so isVisible() would be false for its children whatever their state.
    // isHidden() tells whether the child itself is hidden.
    EXPECT_TRUE(image.itemViewValue()->isHidden());
    EXPECT_FALSE(image.itemViewImage()->isHidden());
    // A badge is shown at its own size, a point a pixel, inside its row
    // (scaled down it loses its border and its word).
    EXPECT_EQ(image.itemViewImage()->size(), badge.size());
    EXPECT_FALSE(image.itemViewImage()->hasScaledContents());
    EXPECT_TRUE(image.rect().contains(image.itemViewImage()->geometry()));

    OrderConfirmItemView bare;
    // No value at all, unlike an empty text: both the text label and the image label have to be
    // hidden.
    bare.setDataOrderConfirmItemView(QStringLiteral("Heading"), std::nullopt);
    bare.view();
    EXPECT_TRUE(bare.itemViewValue()->isHidden());
    EXPECT_TRUE(bare.itemViewImage()->isHidden());

    // A value is shown as text, never as markup.
    OrderConfirmItemView markup;
    markup.setDataOrderConfirmItemView(QStringLiteral("Pair"), QStringLiteral("<b>USD/JPY</b>"));
    markup.view();
    // QLabel detects rich text by default and would draw this value in bold with its tags gone.
    EXPECT_EQ(markup.itemViewValue()->textFormat(), Qt::PlainText);
}

TEST(OrderConfirmDlgTest, OrderBackAndClosingTellTheDelegate)
{
    struct Case
    {
        const char *name;
        bool answersBack;
        std::function<void(OrderConfirmDlg &, DynamicWindow *)> act;
        QStringList calls;
        bool cancelled;
    };
    // In the third case the delegate declines the back call, yet the dialog must still close and
    // count as cancelled. Closing by the window itself gives the same flag with no call, even
    // though this delegate does answer back.
    const QList<Case> cases = {
        {"order", true, [](OrderConfirmDlg &d, DynamicWindow *) { d.btnOrder()->click(); }, {"order"}, false},
        {"back", true, [](OrderConfirmDlg &d, DynamicWindow *) { d.btnBack()->click(); }, {"back"}, true},
        {"back without the optional answer", false,
         [](OrderConfirmDlg &d, DynamicWindow *) { d.btnBack()->click(); }, {}, true},
        {"closed", true, [](OrderConfirmDlg &, DynamicWindow *w) { w->close(); }, {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the dialog, so it is destroyed after it and the pointer given to the
        // dialog stays valid.
        Recorder delegate(c.answersBack);
        auto dlg = OrderConfirmDlg::withRows(rows(2, 0));
        dlg->setOrderConfirmDelegate(&delegate);
        runWith(*dlg, [&](DynamicWindow *w) { c.act(*dlg, w); });
        EXPECT_EQ(delegate.calls, c.calls);
        EXPECT_EQ(dlg->isCancelClick(), c.cancelled);
        EXPECT_FALSE(dlg->window()->isVisible());
    }
}

TEST(OrderConfirmDlgTest, PlacedOverTheRectangleAndTooltipsFollowTheMenu)
{
    bool shown = false;
    // The source is process-wide and captures a local by reference, which is why it is taken back
    // at the end of the test.
    TooltipSetting::setSource([&] { return shown; });
    auto dlg = OrderConfirmDlg::withRows(rows(3, 0));
    DynamicWindow *w = dlg->window();
    const QRect over(100, 100, 600, 400);
    dlg->reLocateWindow(over, nullptr);
    // Centres are whole pixels: this rectangle's is (399, 299), and a window of even or odd size
    // may land one pixel beside it.
    EXPECT_NEAR(w->frameGeometry().center().x(), over.center().x(), 1);
    EXPECT_NEAR(w->frameGeometry().center().y(), over.center().y(), 1);
    EXPECT_TRUE(dlg->btnOrder()->toolTip().isEmpty());
    shown = true;
    runWith(*dlg, [&](DynamicWindow *) {
        // Flipping the variable tells nobody; the notification is what makes an open dialog follow
        // the source. It is posted again below for the way back to empty tooltips.
        platform::NotificationCenter::defaultCenter().postNotificationName(TooltipSetting::kChangeTooltipNotification);
        EXPECT_EQ(dlg->btnOrder()->toolTip(), localizedString(QStringLiteral("ORDER_crossOrderTip")));
        EXPECT_EQ(dlg->btnBack()->toolTip(), localizedString(QStringLiteral("ORDER_backTip")));
        shown = false;
        platform::NotificationCenter::defaultCenter().postNotificationName(TooltipSetting::kChangeTooltipNotification);
        EXPECT_TRUE(dlg->btnOrder()->toolTip().isEmpty());
        // Ends the modal run; without it runWith() would keep waiting.
        dlg->btnBack()->click();
    });
    TooltipSetting::setSource(nullptr);
}

} // namespace
