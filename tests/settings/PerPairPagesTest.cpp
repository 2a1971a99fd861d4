// The currency-pair and pip pages: the open cell edits the working copy's
// row at once, the closing rules for emptied values, the range refusals,
// the bulk changes (an empty field leaves its column, the allowable spread
// excepted), the reset, the trail input by the pair's digits and the
// minimum pips.
#include <QHeaderView>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "SettingsTestSupport.h"
#include "core/MinPipDict.h"
#include "settings/OrderSettingTableView.h"
#include "settings/PackageChangeDlgCtrl.h"
#include "settings/PackageChangePipDlgCtrl.h"
#include "settings/PerPairSettingViewCtrl.h"
#include "settings/SettingsPageKit.h"
#include "ui/widgets/TextStepperTrail.h"
#include "ui/widgets/TextStepperViewForOrderSetting.h"

using namespace settingstest;

namespace {

// Drives the per-pair settings pages with synthetic mouse and key events and checks what reaches
// the row data behind their tables. A typical test takes a working copy of the shared settings,
// builds a page on it, presses a cell to open its input, types, and presses elsewhere to close the
// input. Expected values are read from the copy, while the shared settings serve as the starting
// state or as proof that nothing leaked out. Bulk changes and resets run modal dialogs, so their
// answers are queued before the page's method is called. The new-row and minimum-pip tests call
// their functions directly, without a page.
class PerPairPages : public SettingsTest
{
protected:
    // A press on the cell, as the user gives it.
    static void pressCell(OrderSettingTableView *table, int row, int column)
    {
        // visualRect answers in viewport coordinates, so the click goes to the viewport and not to
        // the table. The page has to be shown and laid out first for the cell to have a usable
        // rectangle.
        const QRect cell = table->visualRect(table->model()->index(row, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    static void pressBelowTheRows(OrderSettingTableView *table)
    {
        // The point lies 3 pixels above the viewport's lower edge. It misses the rows only while
        // the page is taller than its three rows need, which is why the tests size the page before
        // they press.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(5, table->viewport()->height() - 3));
    }
    static void type(QLineEdit *field, const QString &text)
    {
        // Selecting first makes the typed text replace the old value instead of joining it. The
        // keys arrive one by one, so the field judges every character separately.
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    static void erase(QLineEdit *field)
    {
        // With everything selected, a single Backspace empties the field whatever its length.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
    }
    static QString shown(const PerPairSettingViewCtrl &page, int row, int column)
    {
        // Reads the display text through the model, as the table does, not the row's stored value.
        return page.model()->index(row, column).data().toString();
    }
};

} // namespace

TEST_F(PerPairPages, AnEditLandsInTheRowAtOnceAndClosingAppliesTheColumnsRule)
{
    // The copy has rows of its own: the edits below must show here and stay out of the shared
    // settings.
    auto copy = OrderSettings::copyDataFromInstance();
    CurencyPairSettingViewCtrl page(copy);
    page.view();
    page.resize(900, 300);
    page.show();
    // The presses depend on real cell positions, so the window must be on screen before the first
    // one.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    OrderSettingTableView *table = page.table();
    ASSERT_EQ(page.model()->rowCount(), 3);
    EXPECT_EQ(shown(page, 0, 0), QStringLiteral("USD/JPY"));

    // Lot of row 0: typed, at once in the row; the pair column opens nothing.
    pressCell(table, 0, 1);
    TextStepperViewForOrderSetting *input = page.editors()->wholeNumberInput();
    ASSERT_NE(input, nullptr);
    type(input->textField(), QStringLiteral("25"));
    EXPECT_EQ(copy->tableData().at(0)->lotNum.value, QStringLiteral("25"));
    EXPECT_EQ(shared()->tableData().at(0)->lotNum.value, QStringLiteral("1")) << "the shared row waits for OK";

    // Emptied lot stays empty when the input closes; emptied slippage becomes 0.
    erase(input->textField());
    // This one press does two things: it closes the lot input of row 0 and opens the slippage
    // input of row 1.
    pressCell(table, 1, 3);
    EXPECT_TRUE(copy->tableData().at(0)->lotNum.value.isEmpty());
    // The input is fetched again after each press, because it now belongs to another cell.
    input = page.editors()->wholeNumberInput();
    ASSERT_NE(input, nullptr);
    erase(input->textField());
    // Column 0 has no input of its own, so this press only closes the slippage, and the closing
    // rule writes the 0.
    pressCell(table, 2, 0);
    EXPECT_EQ(copy->tableData().at(1)->allowedSlip.value, QStringLiteral("0"));
    EXPECT_EQ(page.editors()->openInput(), nullptr) << "the pair column opens no input";

    // A fourth digit of the slippage is refused with its message.
    pressCell(table, 1, 3);
    input = page.editors()->wholeNumberInput();
    type(input->textField(), QStringLiteral("9999"));
    // Typed key by key, 9, 99 and 999 are accepted and the last 9 is refused, so the row keeps the
    // last accepted value, not the one before the typing.
    EXPECT_EQ(copy->tableData().at(1)->allowedSlip.value, QStringLiteral("999"));
    EXPECT_EQ(input->textField()->property("refusalMessage").toString(), settingskit::wholeNumberRangeMessage(999));

    // An allowable spread of 0 becomes 1 when the input closes.
    pressCell(table, 0, 4);
    input = page.editors()->wholeNumberInput();
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->isAllowableSpreadInput());
    type(input->textField(), QStringLiteral("0"));
    // The 0 is allowed while the input is open. Only the closing press turns it into 1, so the row
    // must be checked after it.
    pressBelowTheRows(table);
    EXPECT_EQ(copy->tableData().at(0)->allowableSpread.value, QStringLiteral("1"));
    // A press below the last row leaves no row under the mouse, which is reported as -1.
    EXPECT_EQ(page.editors()->mouseOnRow(), -1);
}

TEST_F(PerPairPages, TheTrailInputFollowsThePairsDecimalDigits)
{
    // One row per digit count. In each, intDigit and digits add up to 7, and the format repeats
    // them as width and precision: 3 digits give 4 whole places, "%4.3f" and a step of 0.001.
    struct Case
    {
        int digits;
        const char *pattern;
        const char *format;
        double step;
        int intDigit;
    };
    const Case cases[] = {
        {0, R"((^0[0-9]{0,7}|[0-9]{0,7})(|(\.{1}[0-9]{0,0})))", "%7.0f", 1, 7},
        {3, R"((^0[0-9]{0,4}|[0-9]{0,4})(|(\.{1}[0-9]{0,3})))", "%4.3f", 0.001, 4},
        {5, R"((^0[0-9]{0,2}|[0-9]{0,2})(|(\.{1}[0-9]{0,5})))", "%2.5f", 0.00001, 2},
    };
    for (const Case &c : cases) {
        const TrailInput input = TrailInput::forDecimals(c.digits);
        EXPECT_EQ(input.pattern, QString::fromLatin1(c.pattern)) << c.digits;
        EXPECT_EQ(input.format, QString::fromLatin1(c.format));
        // Compared as doubles with a small tolerance, since 0.001 and 0.00001 have no exact binary
        // form.
        EXPECT_DOUBLE_EQ(input.step, c.step);
        EXPECT_EQ(input.intDigit, c.intDigit);
    }
    // A trail typed as 12 for a pair of no known digits is kept as printed.
    auto copy = OrderSettings::copyDataFromInstance();
    PIPOrderSettingViewCtrl page(copy);
    page.view();
    page.resize(700, 300);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    pressCell(page.table(), 0, 3);
    TextStepperTrail *trail = page.editors()->trailInput();
    ASSERT_NE(trail, nullptr);
    type(trail->textField(), QStringLiteral("12"));
    trail->textField()->clearFocus();
    pressBelowTheRows(page.table());
    // With no decimals the format is "%7.0f", so 12 is padded on the left to seven characters:
    // five spaces and two digits. The spaces are part of the stored value.
    EXPECT_EQ(copy->tableDataPip().at(0)->closePipTrail.value, QStringLiteral("     12"));
}

TEST_F(PerPairPages, TheBulkChangeSeedsCommonValuesAndLeavesEmptyFieldsExceptTheSpread)
{
    // The list holds pointers, so these changes reach the shared rows themselves. They must come
    // before the copy is taken, or the page would not see them.
    auto rows = shared()->tableData();
    rows[0]->allowedSlip.setValue(QStringLiteral("30")); // the slippages differ
    rows[1]->allowableSpread.setValue(QStringLiteral("5")); // so do the spreads
    auto copy = OrderSettings::copyDataFromInstance();
    CurencyPairSettingViewCtrl page(copy);
    page.view();
    ModalAnswerer answers;
    // Queued before the push, because pushChangePackage does not return until the dialog is
    // closed. The answer then runs inside the dialog's own event loop.
    answers.then([](QDialog *d) {
        auto *dialog = qobject_cast<PackageChangeDlgCtrl *>(d);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->strLotnum(), QStringLiteral("1")) << "common to every row";
        // The slippages are 30, 50 and 50. With no common value the field starts empty, and on
        // Change an empty field keeps each row's own.
        EXPECT_TRUE(dialog->strSlip().isEmpty()) << "the rows differ";
        EXPECT_TRUE(dialog->strAllowableSpread().isEmpty());
        dialog->setStrLotnum(QStringLiteral("3"));
        dialog->pushBtnChange();
    });
    page.pushChangePackage();
    for (const auto &row : copy->tableData()) {
        EXPECT_EQ(row->lotNum.value, QStringLiteral("3"));
        EXPECT_TRUE(row->allowableSpread.value.isEmpty()) << "an empty spread empties every row's";
    }
    // Both old slippages survive the change that emptied the spreads in the same pass.
    EXPECT_EQ(copy->tableData().at(0)->allowedSlip.value, QStringLiteral("30"));
    EXPECT_EQ(copy->tableData().at(1)->allowedSlip.value, QStringLiteral("50"));

    // A spread of 0 goes in as 1; Cancel changes nothing.
    answers.then([](QDialog *d) {
        auto *dialog = qobject_cast<PackageChangeDlgCtrl *>(d);
        dialog->setStrAllowableSpread(QStringLiteral("0"));
        dialog->pushBtnChange();
    });
    page.pushChangePackage();
    EXPECT_EQ(copy->tableData().at(2)->allowableSpread.value, QStringLiteral("1"));
    answers.then([](QDialog *d) {
        qobject_cast<PackageChangeDlgCtrl *>(d)->setStrLotnum(QStringLiteral("9"));
        qobject_cast<PackageChangeDlgCtrl *>(d)->pushBtnCancel();
    });
    page.pushChangePackage();
    // The 9 was set in the dialog but then cancelled, so the 3 of the first bulk change remains.
    EXPECT_EQ(copy->tableData().at(2)->lotNum.value, QStringLiteral("3"));
}

TEST_F(PerPairPages, TheBulkDialogStepsWithinItsFieldsLimits)
{
    // The dialog is never shown: the stepper methods are called directly with the tag of the field
    // to step.
    PackageChangeDlgCtrl dialog;
    using T = PackageChangeDlgCtrl;
    // Each field is set to its limit and stepped outward, so the value must stay: 999 at the top
    // for slippage, nine nines for the lot, 0 at the bottom for the lot and 1 for the spread.
    dialog.setStrSlip(QStringLiteral("999"));
    dialog.doIncrementStepperWithTag(T::Slip);
    EXPECT_EQ(dialog.strSlip(), QStringLiteral("999"));
    dialog.setStrLotnum(QStringLiteral("999999999"));
    dialog.doIncrementStepperWithTag(T::LotNum);
    EXPECT_EQ(dialog.strLotnum(), QStringLiteral("999999999")) << "never past what the field takes";
    dialog.setStrLotnum(QStringLiteral("0"));
    dialog.doDecrementStepperWithTag(T::LotNum);
    EXPECT_EQ(dialog.strLotnum(), QStringLiteral("0"));
    dialog.setStrAllowableSpread(QStringLiteral("1"));
    dialog.doDecrementStepperWithTag(T::AllowableSpread);
    EXPECT_EQ(dialog.strAllowableSpread(), QStringLiteral("1"));
    // As a number, -1 stands for an empty field. Stepping down from it must give neither -2 nor
    // the lower limit of 1.
    dialog.setStrAllowableSpread(QStringLiteral("-1"));
    dialog.doDecrementStepperWithTag(T::AllowableSpread);
    EXPECT_TRUE(dialog.strAllowableSpread().isEmpty()) << "an empty spread stays empty";
    dialog.setIntOf(T::Limit, -1);
    EXPECT_TRUE(dialog.strLimit().isEmpty());
}

TEST_F(PerPairPages, ThePipPagesBulkChangeAndResetTouchOnlyTheirColumns)
{
    auto copy = OrderSettings::copyDataFromInstance();
    // The limits become 500, 20 and 500, so the dialog has no common one to offer, while the stop
    // loss is still 500 in every row.
    copy->tableDataPip().at(1)->closePipLimit.setValue(QStringLiteral("20"));
    copy->tableDataPip().at(0)->closePipTrail.setValue(QStringLiteral("0.5"));
    PIPOrderSettingViewCtrl page(copy);
    page.view();
    ModalAnswerer answers;
    answers.then([](QDialog *d) {
        auto *dialog = qobject_cast<PackageChangePipDlgCtrl *>(d);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->strClosePipLimit().isEmpty());
        EXPECT_EQ(dialog->strClosePipStoploss(), QStringLiteral("500"));
        dialog->setStrClosePipStoploss(QStringLiteral("40"));
        dialog->pushBtnChange();
    });
    page.pushChangePackage();
    // The limit field was left empty, so row 1 keeps its own 20 while the stop loss changes in all
    // rows.
    EXPECT_EQ(copy->tableDataPip().at(1)->closePipLimit.value, QStringLiteral("20"));
    EXPECT_EQ(copy->tableDataPip().at(2)->closePipStoploss.value, QStringLiteral("40"));
    EXPECT_EQ(copy->tableDataPip().at(0)->closePipTrail.value, QStringLiteral("0.5")) << "the trail is untouched";

    answers.cancel(); // declined: nothing changes
    page.pushBtnSetToDefault();
    EXPECT_EQ(copy->tableDataPip().at(2)->closePipStoploss.value, QStringLiteral("40"));
    answers.ok();
    page.pushBtnSetToDefault();
    // The accepted reset overwrites the 20 of row 1 and clears the trail of row 0, both of which
    // had outlived the bulk change.
    for (const auto &row : copy->tableDataPip()) {
        EXPECT_EQ(row->closePipLimit.value, QStringLiteral("500"));
        EXPECT_TRUE(row->closePipTrail.value.isEmpty());
    }
    EXPECT_EQ(page.model()->rowCount(), 3);
}

TEST_F(PerPairPages, PairsNewAtThisLoginGetOneRowEachWhereTheServersListHasThem)
{
    QList<std::shared_ptr<OrderSettingTableData>> rows = {
        OrderSettingTableData::initDefaultValueWithMarKetConditon(QStringLiteral("USDJPY"), QStringLiteral("USD/JPY")),
        OrderSettingTableData::initDefaultValueWithMarKetConditon(QStringLiteral("GBPJPY"), QStringLiteral("GBP/JPY"))};
    const QStringList server = {"USDJPY", "EURUSD", "GBPJPY", "AUDJPY", "NZDJPY"};
    // The server's index decides the place. EURUSD has index 1 and goes between the two rows;
    // NZDJPY has index 4 with only three rows present, so it is appended; AUDJPY has index 3 and
    // then fits before it.
    addNewPairRows(rows,
                   {{QStringLiteral("EURUSD"), QStringLiteral("EUR/USD")},
                    {QStringLiteral("USDJPY"), QStringLiteral("USD/JPY")},
                    {QStringLiteral("NZDJPY"), QStringLiteral("NZD/JPY")},
                    {QStringLiteral("AUDJPY"), QStringLiteral("AUD/JPY")}},
                   server);
    QStringList codes;
    for (const auto &r : rows)
        codes.append(*r->currencyCode);
    // EURUSD at its place inside the table, USDJPY known, NZDJPY beyond the
    // end appended once, AUDJPY then at its place before it.
    EXPECT_EQ(codes, QStringList({"USDJPY", "EURUSD", "GBPJPY", "AUDJPY", "NZDJPY"}));
    // Neither pair is in the server's list, which is not empty, so both go to the end in the order
    // given.
    addNewPairRows(rows,
                   {{QStringLiteral("CADJPY"), QStringLiteral("CAD/JPY")},
                    {QStringLiteral("CHFJPY"), QStringLiteral("CHF/JPY")}},
                   server);
    ASSERT_EQ(rows.size(), 7) << "two beyond the end: one row each";
    EXPECT_EQ(*rows.at(5)->currencyCode, QStringLiteral("CADJPY"));
    EXPECT_EQ(*rows.at(6)->currencyCode, QStringLiteral("CHFJPY"));
    // ZARJPY is as unknown to the list as CADJPY was, but with an empty list the call leaves the
    // rows alone.
    addNewPairRows(rows, {{QStringLiteral("ZARJPY"), QStringLiteral("ZAR/JPY")}}, {});
    EXPECT_EQ(rows.size(), 7) << "an empty server list adds nothing";
}

TEST(MinPip, TheTableAnswersItsPairsAndThirtyForAnyOther)
{
    EXPECT_EQ(MinPipDict::minPipCloseFromComCodeText(QStringLiteral("GBP/JPY")), 30);
    EXPECT_EQ(MinPipDict::minPipCloseFromComCodeText(QStringLiteral("USD/JPY")), 10);
    EXPECT_EQ(MinPipDict::minPipCloseFromComCodeText(QStringLiteral("XXX/YYY")), MinPipDict::kDefaultMinPip);
    // The table is nested: the entry's name leads to a map from pair to number. The three values
    // are a number, a number written as text, and a word.
    const QVariantMap table{{QStringLiteral("close.pip.min"),
                             QVariantMap{{QStringLiteral("A"), 50}, {QStringLiteral("B"), QStringLiteral("50")},
                                         {QStringLiteral("C"), QStringLiteral("many")}}}};
    const auto read = MinPipDict::readEntry(table, QStringLiteral("close.pip.min"));
    EXPECT_EQ(read.value(QStringLiteral("A")), 50);
    EXPECT_EQ(read.value(QStringLiteral("B")), 50);
    // The fallback of -1 tells a stored 0 from a missing key: "C" must be present, with 0 as its
    // value.
    EXPECT_EQ(read.value(QStringLiteral("C"), -1), 0) << "a value that is no number reads as 0";
    // A name the table lacks gives an empty map.
    EXPECT_TRUE(MinPipDict::readEntry(table, QStringLiteral("open.pip.min")).isEmpty());
}
