// The repeat-order windows shown: the confirmation rows the panel lists for
// each layout of settlement legs (titles, values, the side badges, the
// second column of two legs, the condition and its rate), and the new
// window, its confirmation and the change window drawn in both themes and
// both languages to the tests' output folder, every text fitting and every
// caption reading on its background.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include "../ui/RenderCheck.h"
#include "RepeatOrderTestSupport.h"
#include "core/LocalizedText.h"
#include "orders/change/ChangeRepeatDesignatedTimedViewCtrl.h"
#include "orders/confirm/OrderConfirmRows.h"
#include "support/Contrast.h"
#include "support/TextFit.h"
#include "ui/kit/DynamicWindow.h"
#include "ui/kit/WindowHelpers.h"

using namespace ordertest;

namespace {

// Fixture for both tests, on top of the simulated session. It adds the setting their stop-loss
// cases need and a way to place the order that the change window opens.
class RepeatOrderConfirmGallerySimTest : public RepeatOrderSimTest<RepeatOrderConfirmGallerySimTest>
{
protected:
    void SetUp() override
    {
        RepeatOrderSimTest::SetUp();
        // Both tests use a stop-loss on the other side's price, so the setting is on before a
        // window is opened.
        OrderSimSession::setOperation([](OrderOperationSettings &o) { o.bidAskStopLoss = true; });
    }
    // A repeat limit order with both settlement legs, for the change
    // window; its id.
    QString placeRepeatWithTwoLegs(const QDateTime &start)
    {
        Fields first = repeatFirstLeg("13", start, start.addDays(14));
        // Derived from the current bid, so the limit stays 1.0 below it wherever the simulated
        // rate stands.
        first.insert(QStringLiteral("price"), price(bid() - 1));
        // The first leg has a price, while the two settlement legs have a distance in pips, 40 and
        // 30. Each leg needs its own sub-id.
        return place(
            leg(first),
            leg({{"orderSubId", "14"},
                 {"orderType", "2"},
                 {"side", "2"},
                 {"openClose", "2"},
                 {"orderExpireType", "3"},
                 {"pipSpread", "40"}}),
            leg({{"orderSubId", "15"}, {"orderType", "3"}, {"side", "2"}, {"openClose", "2"}, {"pipSpread", "30"}}));
    }
};

// A row expected: its title's key, and its value (a text, or the side whose
// badge it shows).
struct Row
{
    // A key, not the title itself: it is looked up when the rows are compared, in the language
    // then set.
    const char *titleKey;
    QString value;
    // 0 marks a row of text; 1 or 2 is the side whose badge is expected in place of a value.
    int badge = 0;
};

Row badge(int side)
{
    return {"ORD_Sell_buy", QString(), side};
}

void expectRows(const QList<OrderConfirmItem> &rows, const QList<Row> &expected, const char *column)
{
    SCOPED_TRACE(column);
    // A fatal check, as the loop indexes both lists. It leaves only this function, so the caller
    // goes on with its next column and case.
    ASSERT_EQ(rows.size(), expected.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(rows[i].label, text(expected[i].titleKey));
        if (expected[i].badge) {
            // A badge row must carry no text beside its picture.
            EXPECT_FALSE(rows[i].value);
            EXPECT_EQ(rows[i].image, confirmationSideBadgeImage(expected[i].badge));
        } else {
            EXPECT_EQ(rows[i].value, expected[i].value);
        }
    }
}

// One layout of settlement legs, the rows it adds after the order's.
struct ConfirmCase
{
    const char *name;
    RepeatInput input;
    const char *methodKey;
    // These rows follow the order's own in the main column. An empty list also means a plain
    // order, listed without the heading for its first part.
    QList<Row> settlement;
    QList<Row> secondColumn;
};

TEST_F(RepeatOrderConfirmGallerySimTest, TheConfirmationListsTheOrderAndEachSettlementLeg)
{
    // One window serves all the cases, so fillIn has to overwrite whatever the case before left in
    // the panel.
    QPointer<RepeatDesignatedOrderWinCtrl> w = openRepeat();
    ASSERT_TRUE(w);
    RepeatDesignatedSpecifyViewCtrl *panel = w->repeatDesignatedSpecifyViewCtrl();
    // Sets only what the cases vary. The dates keep the defaults of RepeatInput, and without
    // further arguments the condition is 10 with no rate.
    const auto with = [](int side, std::optional<QString> limit, int stopKind, std::optional<QString> stop,
                         int condition = 10, std::optional<QString> rate = {}) {
        RepeatInput in;
        in.side = side;
        in.limit = std::move(limit);
        in.stopKind = stopKind;
        in.stop = std::move(stop);
        in.condition = condition;
        in.rate = std::move(rate);
        return in;
    };
    const QString gtc = text("ORD_Expiration_GTC");
    const QString limitCondition = text("ORD_done_Execution_Limit");
    // A settlement leg closes the order, so its badge is the opposite side: side 1 expects badge
    // 2. No leg gives the timed method, one leg IFDONE, two legs IFOCO. Kind 9, the trail, is
    // listed with its own title and a price distance such as 0.300, kinds 3 and 17 with pips. A
    // stop kind without a value adds no leg. With two legs, the stop in the second column has a
    // different expiration text from the limit.
    const QList<ConfirmCase> cases = {
        {"no settlement leg", with(1, {}, 3, {}), "OPE_TIME_Confirm", {}, {}},
        {"a limit, no settlement leg", with(1, {}, 3, {}, 11, QStringLiteral("140.250")), "OPE_TIME_Confirm", {}, {}},
        {"a stop with a trail",
         with(2, {}, 9, QStringLiteral("0.300"), 12, QStringLiteral("139.500")),
         "OPE_IFDONE_Confirm_IFDONE",
         {{"OPE_IFDONE_Confirm_DONE", QString()},
          badge(1),
          {"ORD_Execution_condition", text("ORD_done_Execution_Trail")},
          {"ORD_done_Trail_label", QStringLiteral("0.300")},
          {"ORD_Expiration", gtc}},
         {}},
        {"a limit alone",
         with(2, QStringLiteral("40"), 3, {}),
         "OPE_IFDONE_Confirm_IFDONE",
         {{"OPE_IFDONE_Confirm_DONE", QString()},
          badge(1),
          {"ORD_Execution_condition", limitCondition},
          {"Pips_Diff", QStringLiteral("40")},
          {"ORD_Expiration", gtc}},
         {}},
        {"a stop-loss alone",
         with(1, {}, 3, QStringLiteral("25")),
         "OPE_IFDONE_Confirm_IFDONE",
         {{"OPE_IFDONE_Confirm_DONE", QString()},
          badge(2),
          {"ORD_Execution_condition", text("ORD_done_Execution_Reverse_finger")},
          {"Pips_Diff", QStringLiteral("25")},
          {"ORD_Expiration", gtc}},
         {}},
        {"a trail alone",
         with(1, {}, 9, QStringLiteral("0.300")),
         "OPE_IFDONE_Confirm_IFDONE",
         {{"OPE_IFDONE_Confirm_DONE", QString()},
          badge(2),
          {"ORD_Execution_condition", text("ORD_done_Execution_Trail")},
          {"ORD_done_Trail_label", QStringLiteral("0.300")},
          {"ORD_Expiration", gtc}},
         {}},
        {"a stop-loss on the other side's price, sold",
         with(2, {}, 17, QStringLiteral("15")),
         "OPE_IFDONE_Confirm_IFDONE",
         {{"OPE_IFDONE_Confirm_DONE", QString()},
          badge(1),
          {"ORD_Execution_condition", text("ORD_EXECUTION_BID_STOPLOSS")},
          {"Pips_Diff", QStringLiteral("15")},
          {"ORD_Expiration", gtc}},
         {}},
        {"both legs, the stop a trail",
         with(1, QStringLiteral("50"), 9, QStringLiteral("0.250")),
         "OPE_IFOCO_Confirm_IFOCO",
         {{"OPE_IFOCO_Confirm_OCO1", QString()},
          badge(2),
          {"ORD_Execution_condition", limitCondition},
          {"Pips_Diff", QStringLiteral("50")},
          {"ORD_Expiration", gtc}},
         {{"OPE_IFOCO_Confirm_OCO2", QString()},
          badge(2),
          {"ORD_Execution_condition", text("ORD_done_Execution_Trail")},
          {"ORD_done_Trail_label", QStringLiteral("0.250")},
          {"ORD_Expiration", text("ORD_Constant")}}},
    };
    for (const ConfirmCase &c : cases) {
        SCOPED_TRACE(c.name);
        fillIn(panel, c.input);
        // Fixed at 09 and 05, since no case sets a time; both parts are expected with two digits.
        const QString time =
            QStringLiteral("09") + text("ORD_Specify_hour") + u' ' + QStringLiteral("05") + text("ORD_Specify_minute");
        // Dereferenced without a check, so RepeatInput has to come with both dates set. The
        // Japanese characters are not format letters and pass through unchanged.
        const QString start = c.input.start->toString(QStringLiteral("yyyy年 MM月 dd日"));
        const QString end = c.input.end->toString(QStringLiteral("yyyy年 MM月 dd日"));
        const QString crossYes = text("ORD_STG_CrossOrderYes");
        const bool composite = !c.settlement.isEmpty();
        QList<Row> expected{{"ORD_Order_method", text(c.methodKey)}, {"ORD_Currency_pair", QStringLiteral("USD/JPY")}};
        const QList<Row> crossAndSize{{"ORD_Cross_order", crossYes}, {"ORD_Lot_number", QStringLiteral("2")}};
        if (composite) {
            // With settlement legs the cross order and size come first, as they hold for the whole
            // order, and the side follows under the heading of the first part. A plain order has
            // no such heading and lists its side before them.
            expected << crossAndSize << Row{"OPE_IFOCO_Confirm_IF", QString()} << badge(c.input.side);
        } else {
            expected << badge(c.input.side) << crossAndSize;
        }
        // Covers only the conditions used above. Another code would give a null key, so a new case
        // with a new condition needs its entry here.
        static const QHash<int, const char *> conditionKeys{{10, "ORD_Execution_Market_indicate"},
                                                            {11, "ORD_Execution_Limit_indicate"},
                                                            {12, "ORD_Execution_Stoplost_indicate"}};
        expected << Row{"ORD_Execution_condition", text(conditionKeys.value(c.input.condition))};
        // Condition 10 comes without a rate and gets no row; conditions 11 and 12 bring one.
        if (c.input.rate)
            expected << Row{"ORD_Rate", *c.input.rate};
        expected << Row{"ORD_Specify_time", time} << Row{"ORD_Start_Date", start} << Row{"ORD_End_Date", end};
        // Has to be taken before the settlement rows are added, as it is the index of the first of
        // them. With two legs and no rate there are six rows up to the side, one for the condition
        // and three for time and dates, so the index is 10.
        const qsizetype orderRows = expected.size();
        expected << c.settlement;
        const OrderConfirmDlgRows rows = panel->returnOrderConfirmDlg();
        expectRows(rows.viewList, expected, "main");
        expectRows(rows.rightViews, c.secondColumn, "second");
        // The second column begins beside the first OCO part's heading.
        EXPECT_EQ(rows.leftView, c.secondColumn.isEmpty() ? -1 : orderRows);
    }
}

// Every text fits, and the captions of the controls a user may act on read
// on their background.
void expectReadable(QWidget *w, const QString &picture)
{
    // Layouts have to be settled before texts are measured and the picture is taken, or both would
    // show sizes that are still changing.
    ASSERT_TRUE(testsupport::settleLayouts(w));
    const QList<testsupport::ClippedText> clipped = testsupport::clippedTexts(w);
    EXPECT_TRUE(clipped.isEmpty()) << testsupport::describeClippedTexts(clipped).toStdString();
    const QImage image = rendercheck::saveAndCheck(w, picture);
    QList<QWidget *> captions;
    for (QLabel *label : w->findChildren<QLabel *>())
        captions.append(label);
    // Check boxes and radio buttons are found here too, since they derive from QAbstractButton.
    for (QAbstractButton *button : w->findChildren<QAbstractButton *>())
        captions.append(button);
    int sampled = 0;
    for (QWidget *caption : std::as_const(captions)) {
        // Disabled captions are left out, as the contrast is asked only of controls a user may act
        // on. Hidden ones do not appear in the picture.
        if (!caption->isVisibleTo(w) || !caption->isEnabled())
            continue;
        // Some captions yield no colours to compare; they are passed over and not counted.
        if (const auto seen = testsupport::captionColours(image, w, caption)) {
            ++sampled;
            EXPECT_GE(seen->contrast(), testsupport::kReadableContrast) << seen->describe();
        }
    }
    // Keeps the check from passing with little or nothing measured: the loop alone would succeed
    // on a window without a single caption.
    EXPECT_GE(sampled, 8);
}

TEST_F(RepeatOrderConfirmGallerySimTest, TheWindowsInBothThemesAndLanguages)
{
    // Placed once and shared by the four rounds, which only open its change window and close it
    // again.
    const QString id = placeRepeatWithTwoLegs(nextWeekday(Qt::Wednesday));
    ASSERT_FALSE(id.isEmpty());
    // Runs on every way out, including a fatal check halfway, so later tests do not start in
    // English.
    const auto japanese = qScopeGuard([] { SettingInfo::getSettingInfo()->setLanguageType(0); });
    for (const auto &[theme, language] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        ThemeScope scope(theme);
        // Set before the windows are opened, so that they are built with the texts of this round.
        SettingInfo::getSettingInfo()->setLanguageType(language);
        // Also the end of each picture's name, so the rounds do not overwrite each other: theme 1
        // with language 0 gives "white-ja".
        const QString name = QStringLiteral("%1-%2").arg(theme == 0 ? "blue" : "white", language == 0 ? "ja" : "en");
        SCOPED_TRACE(name.toStdString());

        QPointer<RepeatDesignatedOrderWinCtrl> w = openRepeat();
        ASSERT_TRUE(w);
        ASSERT_TRUE(testsupport::waitFor([&] { return w->isVisible(); }));
        // Both settlement legs and a rate are filled in, so the picture shows the window with its
        // fields in use.
        RepeatInput in;
        in.limit = QStringLiteral("40");
        in.stopKind = SettlementLegsBox::kBidAskStopLoss;
        in.stop = QStringLiteral("30");
        in.condition = TimeSpecifyOrderTypeViewCtrl::kConditionLimit;
        in.rate = price(bid() - 1);
        fillIn(w->repeatDesignatedSpecifyViewCtrl(), in);
        w->repeatDesignatedSpecifyViewCtrl()->settlementBox()->cbCloseDlg()->setChecked(true);
        expectReadable(w, QStringLiteral("RepeatDesignatedOrderWinCtrl-") + name);

        // Its confirmation, drawn from within its own modal loop, then
        // answered Back: nothing is sent.
        if (!w->controls().confirmScreen->isChecked())
            w->controls().confirmScreen->click();
        // Counted just before the press, because the order placed for the change window has
        // already been sent.
        const int sent = ordersSent();
        bool drawn = false;
        {
            // Has to exist before the click, since the click leads into the dialog's loop and the
            // drawing and the answer must come from inside it.
            ConfirmAnswer back(ConfirmAnswer::Back, [&](DynamicWindow *dialog) {
                expectReadable(dialog, QStringLiteral("RepeatOrderConfirmDlg-") + name);
                // Shows only that the callback ran; a failure inside expectReadable is recorded on
                // its own.
                drawn = true;
            });
            w->controls().btnOrder->click();
            // Waits for exactly one dialog and for the window to be free again, so that it is not
            // closed in the middle of an order.
            ASSERT_TRUE(testsupport::waitFor([&] { return back.seen() == 1 && !w->isBusyToOrder(); }));
        }
        EXPECT_TRUE(drawn);
        EXPECT_EQ(ordersSent(), sent);

        w->close();
        // The pointer turns null once the closed window is deleted, so this round's window is gone
        // before the change window opens.
        ASSERT_TRUE(testsupport::waitFor([&] { return !w; }));

        const auto rows = rowsOf(id);
        ASSERT_FALSE(rows.isEmpty());
        OrderWinCtrl::orderRequestsAnswer().openChangeOrderDialog(*rows.first(), &mainWindow, false);
        QPointer<ChangeRepeatDesignatedOrderWinCtrl> change;
        // The window is not taken from the call above but searched for in the list of open ones,
        // which may hold empty or hidden entries.
        for (const auto &open : ChangeRepeatDesignatedOrderWinCtrl::getListOfOrderListWindowController())
            if (open && open->isVisible())
                change = open;
        ASSERT_TRUE(change && change->changeRepeatDesignatedSpecifyViewCtrl());
        expectReadable(change, QStringLiteral("ChangeRepeatDesignatedOrderWinCtrl-") + name);
        change->close();
        // Waits for the deletion, so that the search in the next round cannot find this window,
        // drawn in the old theme and language.
        ASSERT_TRUE(testsupport::waitFor([&] { return !change; }));
    }
}

} // namespace
