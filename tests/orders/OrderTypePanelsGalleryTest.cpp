// The time-specified, OCO, IFD, IFO and streaming pages in the order
// window, each with its sections open, drawn in both themes and both
// languages to the tests' output folder; every text of the window fits.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include "../ui/RenderCheck.h"
#include "OrderSimSession.h"
#include "OrderWindowTestSupport.h"
#include "orders/pages/IfDoneOrderTypeViewCtrl.h"
#include "orders/pages/IfOcoOrderTypeViewCtrl.h"
#include "orders/pages/OcoOrderTypeViewCtrl.h"
#include "orders/window/OrderTypeTabStrip.h"
#include "orders/window/OrderWinCtrl.h"
#include "orders/pages/SettlementLegsBox.h"
#include "orders/pages/StreamingOrderTypeViewCtrl.h"
#include "orders/pages/TimedOrderTypeViewCtrl.h"
#include "ui/widgets/CustomContainerView.h"
#include "ui/widgets/RadioMatrix.h"
#include "support/TextFit.h"
#include "support/Wait.h"

using namespace ordertest;

namespace {

// Opens a real order window for each pairing of theme and language, walks it through its pages
// and, for each page, checks the layout and saves a picture. The draw step waits for the layouts
// to settle before it measures, so it runs after a page has been selected and its sections opened.
// Pages are reached by tab tag and cast to their expected class before use. Each round closes its
// window and waits for it to be destroyed, so the next one starts with a new window in the new
// theme and language.
class OrderTypePanelsGallerySimTest : public OrderSimTest<OrderTypePanelsGallerySimTest>
{
protected:
    void TearDown() override
    {
        // Comes before the base class stops the session, because open windows still reach the
        // service client through it. It also covers a test that left early on a failed assertion
        // with its window open.
        closeAllOrderWindows();
        OrderSimTest::TearDown();
    }
};

// The box shown with both legs on (the pages share what the box holds).
void openSettlementBox(SettlementLegsBox *box)
{
    // click() toggles, so boxes already on are skipped: with state shared between pages, a second
    // visit would otherwise switch them off. Unlike setChecked(), click() also emits clicked(), as
    // a user's press does.
    for (QCheckBox *check : {box->cbCloseDlg(), box->cbCloseLimit(), box->cbCloseStoplossTrail()})
        if (!check->isChecked())
            check->click();
}

TEST_F(OrderTypePanelsGallerySimTest, EveryPageInBothThemesAndLanguages)
{
    // Set before the first window opens, so all four rounds are drawn with both options on.
    OrderSimSession::setOperation([](OrderOperationSettings &o) {
        o.bidAskStopLoss = true;
        o.allowableSpread = true;
    });
    // The language setting outlives the test, so it goes back to 0 on every way out, including a
    // failed assertion.
    const auto japanese = qScopeGuard([] { SettingInfo::getSettingInfo()->setLanguageType(0); });
    for (const auto &[theme, language] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        ThemeScope scope(theme);
        SettingInfo::getSettingInfo()->setLanguageType(language);
        // Becomes the end of the picture's name: the first round saves its OCO page as
        // OrderWinCtrl-oco-blue-ja.
        const QString name = QStringLiteral("%1-%2").arg(theme == 0 ? "blue" : "white", language == 0 ? "ja" : "en");
        SCOPED_TRACE(name.toStdString());
        // A QPointer turns null when the window is destroyed, which the end of the round waits
        // for.
        QPointer<OrderWinCtrl> w =
            OrderWinCtrl::showOpenOrder(marketParam(QStringLiteral("USD/JPY"), 1, QStringLiteral("3")), nullptr);
        ASSERT_TRUE(w);
        ASSERT_TRUE(testsupport::waitFor([&] { return w->isVisible(); }));
        const auto draw = [&](const char *page) {
            // A failed assertion inside the lambda leaves the lambda alone; the test goes on with
            // the next page.
            ASSERT_TRUE(testsupport::settleLayouts(w));
            // Every page starts right under its tab; the pip line of the
            // pages that show one stands inside the page, over nothing else.
            const OrderWinCtrl::Controls &ui = w->controls();
            // QRect::bottom() is the last line inside the rectangle, y + height - 1, so + 1 gives
            // the first line below the tabs.
            EXPECT_EQ(ui.containerView->y(), ui.orderTypeContainerView->geometry().bottom() + 1) << page;
            if (ui.lblPipInfo->isVisible()) {
                // Positions are relative to each widget's own parent, so everything is mapped to
                // the window before rectangles are compared.
                const QRect pip(ui.lblPipInfo->mapTo(w, QPoint(0, 0)), ui.lblPipInfo->size());
                EXPECT_TRUE(QRect(ui.containerView->mapTo(w, QPoint(0, 0)), ui.containerView->size()).contains(pip))
                    << page;
                for (QWidget *control : ui.containerView->findChildren<QWidget *>()) {
                    // Limited to widgets that show text or take input. Plain containers are left
                    // out, since one that fills the page would overlap the pip line without
                    // covering any content.
                    const bool shows = qobject_cast<QLabel *>(control) || qobject_cast<QAbstractButton *>(control)
                        || qobject_cast<QComboBox *>(control) || qobject_cast<QLineEdit *>(control);
                    if (shows && control->isVisibleTo(w)) {
                        EXPECT_FALSE(QRect(control->mapTo(w, QPoint(0, 0)), control->size()).intersects(pip))
                            << page << ": " << control->metaObject()->className();
                    }
                }
            }
            const QList<testsupport::ClippedText> clipped = testsupport::clippedTexts(w);
            EXPECT_TRUE(clipped.isEmpty()) << page << ": " << testsupport::describeClippedTexts(clipped).toStdString();
            rendercheck::saveAndCheck(w, QStringLiteral("OrderWinCtrl-%1-").arg(QLatin1String(page)) + name);
        };

        // The page is asked for again after each tab change, because the window's current page is
        // then a different object.
        w->currentOrderTypeViewCtrl()->radioExecutionCondition()->clickCell(
            w->currentOrderTypeViewCtrl()->radioExecutionCondition()->cellWithTag(2));
        draw("normal-limit");

        w->selectOrderTypeByTag(5);
        auto *timed = dynamic_cast<TimeSpecifyOrderTypeViewCtrl *>(w->currentOrderTypeViewCtrl());
        ASSERT_TRUE(timed);
        // Chooses condition 11 through a cell click, so the page reacts as to a user, before the
        // settlement box is opened.
        timed->radioExecutionCondition()->clickCell(timed->radioExecutionCondition()->cellWithTag(11));
        openSettlementBox(timed->settlementBox());
        draw("time");

        w->selectOrderTypeByTag(1);
        auto *oco = dynamic_cast<OcoOrderTypeViewCtrl *>(w->currentOrderTypeViewCtrl());
        // Stops the test if the tag led to another page; drawing on would save a picture under the
        // wrong name.
        ASSERT_TRUE(oco);
        draw("oco");

        w->selectOrderTypeByTag(2);
        auto *ifd = dynamic_cast<IfDoneOrderTypeViewCtrl *>(w->currentOrderTypeViewCtrl());
        ASSERT_TRUE(ifd);
        ifd->radioExecutionCondition()->clickCell(ifd->radioExecutionCondition()->cellWithTag(2));
        draw("ifd");

        w->selectOrderTypeByTag(3);
        ASSERT_TRUE(dynamic_cast<IfOcoOrderTypeViewCtrl *>(w->currentOrderTypeViewCtrl()));
        draw("ifo");

        w->selectOrderTypeByTag(4);
        auto *streaming = dynamic_cast<StreamingOrderTypeViewCtrl *>(w->currentOrderTypeViewCtrl());
        ASSERT_TRUE(streaming);
        openSettlementBox(streaming->settlementBox());
        draw("streaming");

        w->close();
        // Closing does not have to destroy the window at once, so the event loop runs until the
        // pointer is null. The next round would otherwise change theme and language under a window
        // still alive.
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));
    }
}

} // namespace
