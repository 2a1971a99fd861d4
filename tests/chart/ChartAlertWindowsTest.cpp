// The price alert and comment editors and the alert and comment lists
// window on the shared lists: inputs to records and each refusal, the rate
// limits by decimal places, the selection rules of the list pages, edit,
// delete, arming and showing a record on the chart, and the windows'
// pictures in both themes and languages.
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include "appearance/UiSettingsHooks.h"
#include "chart/alerts/ChartAlertDlgCtrl.h"
#include "chart/alerts/ChartCommentDlgCtrl.h"
#include "chart/alerts/ChartDataListPages.h"
#include "chart/alerts/ChartDataSender.h"
#include "chart/alerts/OtherChartDataDlgCtrl.h"
#include "chart/screen/ChartRequestsAnswer.h"
#include "chartmodel/ChartPaneTestSupport.h"
#include "core/LocalizedText.h"
#include "platform/NotificationCenter.h"
#include "support/BoxWatcher.h"
#include "support/Contrast.h"
#include "support/FakePairLookup.h"
#include "support/TestOutput.h"
#include "support/TextFit.h"
#include "support/Wait.h"
#include "ui/design/DesignSettingData.h"

namespace {

using testsupport::waitFor;

// A chart screen that records what the windows asked of it.
struct FakeChart : ChartDataSender
{
    // The overrides count or collect their calls and draw nothing, so a test can tell how often
    // the chart was asked and with which pair or record.
    void displayAlertsOnChart() override { ++alertsOn; }
    void displayCommentsOnChart() override { ++commentsOn; }
    void showAlertOnChart(const QString &pair) override { shownPairs.append(pair); }
    void doChartCommentDisplayAction(const std::shared_ptr<ChartCommentData> &c) override { shownComments.append(c); }
    int alertsOn = 0;
    int commentsOn = 0;
    QStringList shownPairs;
    // Holds the shared pointers themselves, so a test can check that the chart received the very
    // record of the list and not an equal one.
    QList<std::shared_ptr<ChartCommentData>> shownComments;
};

// Fixture for the tests below. The alert list, the comment list and the last font size are static
// and outlive a dialog, so SetUp puts them back to a known start before a test body runs.
class ChartAlertWindowsTest : public ChartStoreTest
{
protected:
    void SetUp() override
    {
        ChartStoreTest::SetUp();
        // The last argument is the number of decimal places: 3 makes 150 read as 150.000, 5 makes
        // 1.08 read as 1.08000. ZZZ/QQQ is left out on purpose of this table, as the unknown pair
        // of the rate test.
        pairs.add(QStringLiteral("1"), QStringLiteral("USD/JPY"), QStringLiteral("10000"), QStringLiteral("3"));
        pairs.add(QStringLiteral("2"), QStringLiteral("EUR/USD"), QStringLiteral("10000"), QStringLiteral("5"));
        pairs.add(QStringLiteral("3"), QStringLiteral("XAU/JPY"), QStringLiteral("1"), QStringLiteral("1"));
        pairs.add(QStringLiteral("4"), QStringLiteral("GBP/USD"), QStringLiteral("10000"), QStringLiteral("4"));
        // Empty lists let the tests count on positions: the first record added gets index 0.
        ChartAlertData::setDataAlert({});
        ChartCommentData::setDataComments({});
        // The size chosen in one dialog is the start of the next, so without this reset the 13pt
        // expected for a first comment would depend on which test ran before.
        ChartCommentDlgCtrl::resetLastFontSizeForTesting();
    }
    // Makes a loose record that is in no list yet; addAlerts or an editor's Done puts it there.
    // Bid and ask are set as opposites, since a record stands for exactly one side.
    static std::shared_ptr<ChartAlertData> newAlert(const char *pair, double rate, bool bid = true)
    {
        auto a = ChartAlertData::init();
        a->code = QLatin1String(pair);
        a->alertVal = rate;
        a->bid = bid;
        a->ask = !bid;
        return a;
    }
    // A comment carries the pair's id, here "1", while an alert carries its name, such as USD/JPY;
    // the list page turns the id into the name. Method 0 shows the text, the other values used
    // here show an icon.
    static std::shared_ptr<ChartCommentData> newComment(const char *text, int method = 0)
    {
        auto c = ChartCommentData::init();
        c->strComment = QLatin1String(text);
        c->code = QStringLiteral("1");
        // A fixed moment in UTC keeps the record the same on each run and in each time zone.
        c->date = QDateTime(QDate(2024, 5, 31), QTime(9, 0), Qt::UTC);
        c->displayMethod = method;
        return c;
    }
    // The list's alerts, added as the editor adds them.
    static void addAlerts(const QList<std::shared_ptr<ChartAlertData>> &alerts)
    {
        // Works on a copy of the list and sets it back at the end, so the shared list changes in
        // one step.
        ChartAlertData::List list = ChartAlertData::getDataAlert();
        for (const auto &a : alerts) {
            // The index is the size before the append and so equals the record's position: with
            // two alerts present, the next gets 2.
            a->index = qint32(list.size());
            list.append(a);
        }
        ChartAlertData::setDataAlert(list);
    }
    // A cell without an item reads as empty text, so a test comparing with an empty string cannot
    // tell a missing item from a blank one.
    static QString cell(QTableWidget *table, int row, int column)
    {
        const QTableWidgetItem *item = table->item(row, column);
        return item ? item->text() : QString();
    }
    FakePairLookup pairs;
};

TEST_F(ChartAlertWindowsTest, TheRateFollowsThePairsDecimalPlaces)
{
    struct Case
    {
        int digits;
        const char *strMax;
        double step;
    };
    // The largest rate has ten digits in all, so one more decimal place costs one before the
    // point: 9999999.999 for 3 places, 999999.9999 for 4. 0 and 7 places fall back to the largest
    // rate of 5 places, yet their step still follows the digits: 1 and 1e-7.
    const Case cases[] = {{1, "999999999.9", 0.1},    {2, "99999999.99", 0.01}, {3, "9999999.999", 0.001},
                          {4, "999999.9999", 0.0001}, {0, "99999.99999", 1},    {5, "99999.99999", 0.00001},
                          {7, "99999.99999", 1e-7}};
    for (const Case &c : cases) {
        const ChartAlertDlgCtrl::RateLimits limits = ChartAlertDlgCtrl::rateLimits(c.digits);
        EXPECT_EQ(limits.strMax, QLatin1String(c.strMax)) << c.digits;
        // Compared within a few units of the last place, because a power of ten below 1 has no
        // exact double.
        EXPECT_DOUBLE_EQ(limits.step, c.step) << c.digits;
    }

    // 3 places: nothing above the largest rate nor below 0.
    ChartAlertDlgCtrl yen;
    yen.prepareAddNew(newAlert("USD/JPY", 9999999.999));
    EXPECT_EQ(yen.stepVal()->text(), QStringLiteral("9999999.999"));
    // The command counts as handled even at the limit, where the text does not change: 9999999.999
    // plus 0.001 would pass the largest rate and is held back.
    EXPECT_TRUE(yen.doCommand(TextFieldCatchScrollWheel::Command::MoveUp));
    EXPECT_EQ(yen.stepVal()->text(), QStringLiteral("9999999.999"));
    yen.stepVal()->setText(QStringLiteral("0.000"));
    EXPECT_TRUE(yen.doCommand(TextFieldCatchScrollWheel::Command::MoveDown));
    EXPECT_EQ(yen.stepVal()->text(), QStringLiteral("0.000"));
    EXPECT_TRUE(yen.doCommand(TextFieldCatchScrollWheel::Command::MoveUp));
    EXPECT_EQ(yen.stepVal()->text(), QStringLiteral("0.001"));
    // A key command that is not a step is answered with false, which tells the caller that it was
    // not used here.
    EXPECT_FALSE(yen.doCommand(TextFieldCatchScrollWheel::Command::InsertTab));

    // 5 places: two steps down from 0.00005.
    ChartAlertDlgCtrl euro;
    // Rates this small also show that the text stays in fixed notation with five places: 0.00004,
    // not 4e-05.
    euro.prepareAddNew(newAlert("EUR/USD", 0.00005));
    euro.doCommand(TextFieldCatchScrollWheel::Command::MoveDown);
    EXPECT_EQ(euro.stepVal()->text(), QStringLiteral("0.00004"));
    euro.doCommand(TextFieldCatchScrollWheel::Command::MoveDown);
    EXPECT_EQ(euro.stepVal()->text(), QStringLiteral("0.00003"));

    // A pair the service does not know: no decimals, a step of 1.
    ChartAlertDlgCtrl unknown;
    // With 0 decimals the opening rate is rounded to a whole number, not cut: 12.6 becomes 13.
    unknown.prepareAddNew(newAlert("ZZZ/QQQ", 12.6));
    EXPECT_EQ(unknown.decimalDigit(), 0);
    EXPECT_EQ(unknown.stepVal()->text(), QStringLiteral("13"));
}

TEST_F(ChartAlertWindowsTest, TheAlertEditorTurnsItsInputsIntoTheRecordOrRefuses)
{
    // Two alerts beforehand, so the first one added by the editor must get index 2, and list[1] is
    // there to be edited further down.
    addAlerts({newAlert("USD/JPY", 140.0), newAlert("USD/JPY", 141.0)});
    struct Case
    {
        const char *pair;
        bool bidOpened;
        bool chooseAsk;
        const char *typed;
        double stored;
    };
    // The second row opens on bid and then chooses ask, so the stored side must come from the
    // radio button and not from the record as it was opened. The last row shows that a typed 0 is
    // a rate and is not treated as an empty field.
    const Case cases[] = {
        {"USD/JPY", true, false, "150.125", 150.125},
        {"USD/JPY", true, true, "150.5", 150.5},
        {"EUR/USD", false, false, "1.08751", 1.08751},
        {"GBP/USD", true, false, "0", 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Read anew on each pass, since the list grows with each case: 2, 3, 4, then 5.
        const qsizetype before = ChartAlertData::getDataAlert().size();
        auto alert = newAlert(c.pair, 1.0, c.bidOpened);
        ChartAlertDlgCtrl dialog;
        dialog.prepareAddNew(alert);
        EXPECT_EQ(dialog.rdBid()->isChecked(), c.bidOpened);
        EXPECT_EQ(dialog.currentcyPairVal()->text(), QLatin1String(c.pair));
        if (c.chooseAsk)
            dialog.actRadioAsk();
        dialog.stepVal()->setText(QLatin1String(c.typed));
        dialog.controlTextDidChange();
        dialog.btnDone();
        const ChartAlertData::List list = ChartAlertData::getDataAlert();
        ASSERT_EQ(list.size(), before + 1);
        // Shared pointers compare by address: the editor fills in and stores the record it was
        // given, so the caller's pointer sees the new values.
        EXPECT_EQ(list.last(), alert);
        // Exact equality is meant: the typed text must be read to the same double as the literal,
        // with no detour through a rounded value.
        EXPECT_EQ(alert->alertVal, c.stored);
        EXPECT_EQ(alert->bid, c.bidOpened && !c.chooseAsk);
        EXPECT_EQ(alert->ask, !alert->bid);
        EXPECT_FALSE(alert->check);
        EXPECT_EQ(alert->index, before);
        EXPECT_EQ(alert->code, QLatin1String(c.pair));
    }

    // An empty rate: the warning, nothing stored.
    testsupport::BoxWatcher boxes;
    ChartAlertDlgCtrl empty;
    empty.prepareAddNew(newAlert("USD/JPY", 1.0));
    empty.stepVal()->clear();
    const qsizetype before = ChartAlertData::getDataAlert().size();
    empty.btnDone();
    // An assert, not an expect, because the next lines read the first box and would run past the
    // end of an empty list.
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].title, localizedString(QStringLiteral("RUA_warnigTitle")));
    EXPECT_EQ(boxes.boxes()[0].message, localizedString(QStringLiteral("RUA_warining")));
    EXPECT_EQ(ChartAlertData::getDataAlert().size(), before);

    // Editing a fired alert keeps its place, index, mark and disarmed state.
    const ChartAlertData::List list = ChartAlertData::getDataAlert();
    // This is the 141.0 alert from the start of the test. The pointer is shared with the list, so
    // the two flags set next are already in the stored record when the editor opens on it.
    const auto fired = list[1];
    fired->isValid = false;
    fired->check = true;
    ChartAlertDlgCtrl edit;
    edit.prepareEditAt(1, fired);
    EXPECT_EQ(edit.windowTitle(), localizedString(QStringLiteral("RUA_title_edit")));
    edit.stepVal()->setText(QStringLiteral("142.5"));
    edit.btnDone();
    // Done after an edit replaces in place: the size stays as it was and position 1 still holds
    // the same object.
    ASSERT_EQ(ChartAlertData::getDataAlert().size(), list.size());
    EXPECT_EQ(ChartAlertData::getDataAlert()[1], fired);
    EXPECT_EQ(fired->alertVal, 142.5);
    EXPECT_EQ(fired->index, 1);
    EXPECT_TRUE(fired->check);
    EXPECT_FALSE(fired->isValid);
}

TEST_F(ChartAlertWindowsTest, OnlyEditorsOpenedFromAChartSwitchItsDisplayOn)
{
    FakeChart chart;
    // The chart passed to the constructor is what Done reports to; the editor built without one
    // below has nobody to tell.
    ChartAlertDlgCtrl fromChart(&chart);
    fromChart.prepareAddNew(newAlert("USD/JPY", 150.0));
    fromChart.btnDone();
    ChartAlertDlgCtrl fromRates;
    fromRates.prepareAddNew(newAlert("USD/JPY", 151.0));
    fromRates.btnDone();
    ChartAlertDlgCtrl cancelled(&chart);
    cancelled.prepareAddNew(newAlert("USD/JPY", 152.0));
    cancelled.btnCancel();
    // Three editors, one call: the second has no chart and the third was cancelled.
    EXPECT_EQ(chart.alertsOn, 1);
    // Storing does not depend on a chart: the 150.0 and 151.0 alerts are both in the list, the
    // cancelled 152.0 is not.
    EXPECT_EQ(ChartAlertData::getDataAlert().size(), 2);

    ChartCommentDlgCtrl comment(&chart);
    // An empty text is accepted here, unlike the alert editor's empty rate, so Done still switches
    // the comments on.
    comment.prepareAddNew(newComment(""));
    comment.btnDone();
    EXPECT_EQ(chart.commentsOn, 1);
}

TEST_F(ChartAlertWindowsTest, TheCommentEditorKeepsTextSizeAndDisplay)
{
    struct Fix
    {
        QString in, out;
    };
    // Line feeds at the end go, however many there are, but the cut stops at the first other
    // character: a carriage return or a space stays. A text made of line feeds alone comes back
    // unchanged instead of becoming empty.
    const Fix fixes[] = {{QStringLiteral("abc\n\n"), QStringLiteral("abc")},
                         {QStringLiteral("abc\r\n"), QStringLiteral("abc\r")},
                         {QStringLiteral("\n\n"), QStringLiteral("\n\n")},
                         {QStringLiteral("a\nb \n"), QStringLiteral("a\nb ")},
                         {QString(), QString()}};
    for (const Fix &f : fixes)
        EXPECT_EQ(ChartCommentDlgCtrl::strFixReturnChar(f.in), f.out) << f.in.toStdString();
    EXPECT_EQ(ChartCommentDlgCtrl::getFontTextFromFontSize(12), QStringLiteral("12pt"));
    EXPECT_EQ(ChartCommentDlgCtrl::getFontSizeFromFontText(QStringLiteral("12pt")), 12);

    // One comment is already in the list, so the added one must land at index 1 and the first can
    // be edited later.
    ChartCommentData::setDataComments({newComment("first")});
    // A pasted text of 150 characters keeps its first 100.
    auto added = newComment("");
    ChartCommentDlgCtrl first;
    first.prepareAddNew(added);
    // 13pt is the start size when nothing was chosen before, which holds because SetUp reset the
    // remembered size.
    EXPECT_EQ(first.popSelectFont()->currentText(), QStringLiteral("13pt"));
    EXPECT_EQ(first.displayMethod()->currentIndex(), 0);
    first.txtComment()->setPlainText(QString(150, QLatin1Char('y')) + QStringLiteral("\n"));
    // The cut happens as the text changes, before Done: of the 150 letters and the line feed, 100
    // letters are left.
    EXPECT_EQ(first.txtComment()->toPlainText().size(), 100);
    first.popSelectFont()->setCurrentText(QStringLiteral("20pt"));
    first.colorOutlet()->setColor(QColor(200, 0, 0));
    first.btnDone();
    ASSERT_EQ(ChartCommentData::getDataComments().size(), 2);
    EXPECT_EQ(ChartCommentData::getDataComments()[1], added);
    EXPECT_EQ(added->strComment, QString(100, QLatin1Char('y')));
    EXPECT_EQ(added->fontSize, 20);
    EXPECT_EQ(added->color, QColor(200, 0, 0));
    EXPECT_EQ(added->index, 1);
    EXPECT_TRUE(added->check); // left as made
    EXPECT_EQ(added->code, QStringLiteral("1"));

    // The next new comment starts at the size chosen last; cancel keeps it.
    ChartCommentDlgCtrl second;
    second.prepareAddNew(newComment(""));
    EXPECT_EQ(second.popSelectFont()->currentText(), QStringLiteral("20pt"));
    // A size that was picked but not confirmed must not be remembered, so after the cancel the
    // last size is still the 20 stored by the first editor's Done.
    second.popSelectFont()->setCurrentText(QStringLiteral("9pt"));
    second.btnCancel();
    EXPECT_EQ(ChartCommentDlgCtrl::lastFontSize(), 20);
    ASSERT_EQ(ChartCommentData::getDataComments().size(), 2);

    // A sun icon opens on item 5; choosing the text stores a text comment.
    auto sun = ChartCommentData::getDataComments()[0];
    // Changed through the shared pointer, so the list's own record is the icon comment that the
    // editor opens on.
    sun->displayMethod = 5;
    // 14 differs from the remembered 20, so the check below proves that an edit starts from the
    // record's size and not from the size chosen last.
    sun->fontSize = 14;
    ChartCommentDlgCtrl edit;
    edit.prepareEditAt(0, sun);
    EXPECT_EQ(edit.displayMethod()->currentIndex(), 5);
    EXPECT_EQ(edit.popSelectFont()->currentText(), QStringLiteral("14pt"));
    EXPECT_EQ(edit.txtComment()->toPlainText(), QStringLiteral("first"));
    // Item 0 is the text display; the box's position is stored as the display method, as item 5
    // was for the sun.
    edit.displayMethod()->setCurrentIndex(0);
    edit.btnDone();
    EXPECT_EQ(sun->displayMethod, 0);
    EXPECT_EQ(sun->fontSize, 14);
    EXPECT_EQ(sun->index, 0);
    EXPECT_EQ(ChartCommentData::getDataComments().size(), 2);
}

TEST_F(ChartAlertWindowsTest, TheListPagesFollowTheSelection)
{
    // Opened from a rate screen: the alerts tab, no comments tab, no chart.
    {
        // The arguments are the tab to open, the row to select, with -1 for none, and the chart,
        // absent here. The inner block destroys this window before the list is filled for the next
        // one.
        OtherChartDataDlgCtrl window(1, -1, nullptr);
        EXPECT_EQ(window.tabView()->currentIndex(), 1);
        EXPECT_FALSE(window.tabView()->isTabEnabled(0));
        AlertListView *page = window.alertListView();
        // An empty list: the header box has nothing to select; turned on
        // all the same, it turns itself off again.
        EXPECT_FALSE(page->selectAll()->isEnabled());
        // Called directly because a disabled box ignores click().
        page->selectAllClicked(true);
        EXPECT_FALSE(page->selectAll()->isChecked());
        EXPECT_FALSE(page->editButton()->isEnabled());
        EXPECT_FALSE(page->deleteButton()->isEnabled());
    }
    addAlerts({newAlert("USD/JPY", 150.0), newAlert("EUR/USD", 1.08, false), newAlert("USD/JPY", 152.0)});
    ChartAlertData::getDataAlert()[1]->isValid = false;
    // A mark left on a stored record must not come back as a selection: opening without a row
    // clears it in the record too, as checked below.
    ChartAlertData::getDataAlert()[2]->check = true; // cleared at opening
    OtherChartDataDlgCtrl window(1, -1, nullptr);
    AlertListView *page = window.alertListView();
    QTableWidget *table = page->contentTable();
    ASSERT_EQ(table->rowCount(), 3);
    // Column 0 holds the check box; the data follow from column 1 as state, pair, side and rate.
    EXPECT_EQ(cell(table, 0, 1), localizedString(QStringLiteral("ALV_text_active")));
    EXPECT_EQ(cell(table, 1, 1), localizedString(QStringLiteral("ALV_text_unActive")));
    EXPECT_EQ(cell(table, 1, 2), QStringLiteral("EUR/USD"));
    EXPECT_EQ(cell(table, 1, 3), QStringLiteral("ASK"));
    // The rate is filled up to the pair's own places: 1.08 gets five for EUR/USD, 150 gets three
    // for USD/JPY.
    EXPECT_EQ(cell(table, 1, 4), QStringLiteral("1.08000"));
    EXPECT_EQ(cell(table, 0, 4), QStringLiteral("150.000"));
    EXPECT_TRUE(page->selectedRows().isEmpty());
    EXPECT_FALSE(ChartAlertData::getDataAlert()[2]->check);

    struct Step
    {
        QList<int> rows;
        bool edit, del, valid, display, header;
    };
    // Edit needs exactly one row, while delete and the two arming buttons accept several. The
    // header box is on as soon as one row is selected, not just when all are. Display stays off
    // throughout because this window has no chart.
    const Step steps[] = {
        {{0}, true, true, true, false, true},
        {{0, 2}, false, true, true, false, true},
        {{}, false, false, false, false, false},
    };
    for (const Step &s : steps) {
        // Starts each step from nothing, since the Select flag below adds to what is selected;
        // this is how {0, 2} builds up. For the last step the clearing alone must switch the
        // buttons off.
        table->clearSelection();
        for (int row : s.rows)
            table->selectionModel()->select(table->model()->index(row, 1),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        SCOPED_TRACE(s.rows.size());
        EXPECT_EQ(page->selectedRows(), s.rows);
        EXPECT_EQ(page->editButton()->isEnabled(), s.edit);
        EXPECT_EQ(page->deleteButton()->isEnabled(), s.del);
        EXPECT_EQ(page->activeButton()->isEnabled(), s.valid);
        EXPECT_EQ(page->deactiveButton()->isEnabled(), s.valid);
        EXPECT_EQ(page->chartDisplayButton()->isEnabled(), s.display);
        EXPECT_EQ(page->selectAll()->isChecked(), s.header);
        // The selection is kept in three places that must agree on each row: the table's
        // selection, the check flag of the stored record and the state of the row's check box.
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(ChartAlertData::getDataAlert()[row]->check, s.rows.contains(row)) << row;
            EXPECT_EQ(table->item(row, 0)->checkState() == Qt::Checked, s.rows.contains(row)) << row;
        }
    }

    // A row's check box adds it to the selection and turns the header box
    // on; the header box then clears all, and turned on again takes all.
    table->item(1, 0)->setCheckState(Qt::Checked);
    // The last step left nothing selected, so row 1 stands alone here.
    EXPECT_EQ(page->selectedRows(), QList<int>{1});
    EXPECT_TRUE(page->selectAll()->isChecked());
    // The box is on although one row of three is selected, so this click turns it off and clears;
    // the second click turns it on and takes all three.
    page->selectAll()->click();
    EXPECT_TRUE(page->selectedRows().isEmpty());
    page->selectAll()->click();
    EXPECT_EQ(page->selectedRows(), (QList<int>{0, 1, 2}));
    table->item(2, 0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(page->selectedRows(), (QList<int>{0, 1}));
}

TEST_F(ChartAlertWindowsTest, ArmDeleteAndEditFromTheListReachTheListAndTheCharts)
{
    addAlerts({newAlert("USD/JPY", 150.0), newAlert("USD/JPY", 151.0), newAlert("USD/JPY", 152.0)});
    // This copy of the list shares the records, so they can still be compared after one of them
    // has been deleted from the shared list.
    const ChartAlertData::List alerts = ChartAlertData::getDataAlert();
    alerts[1]->isValid = false;
    int updates = 0;
    QObject observer;
    // Registered before the window is built, so updates posted while it opens would be counted
    // too. The handler holds a reference to a local counter and has to be removed before the test
    // ends.
    platform::NotificationCenter::defaultCenter().addObserver(&observer, kAlertUpdatedNotification,
                                                              [&](const platform::Notification &) { ++updates; });

    // Opened by a double click on a disarmed bell: its row chosen, armed.
    FakeChart chart;
    // Row 1 is given at opening, which selects it and also arms its alert, although it was
    // disarmed above.
    OtherChartDataDlgCtrl window(1, 1, &chart);
    AlertListView *page = window.alertListView();
    EXPECT_TRUE(alerts[1]->isValid);
    EXPECT_EQ(page->selectedRows(), QList<int>{1});
    EXPECT_TRUE(page->chartDisplayButton()->isEnabled());

    page->deactiveButton()->click();
    EXPECT_FALSE(alerts[1]->isValid);
    EXPECT_EQ(cell(page->contentTable(), 1, 1), localizedString(QStringLiteral("ALV_text_unActive")));
    page->activeButton()->click();
    EXPECT_TRUE(alerts[1]->isValid);
    // Opening with its arming and the two button clicks make two updates in all.
    EXPECT_EQ(updates, 2);

    // Edit: the editor over the list; its Done refreshes the row.
    QTimer::singleShot(0, [] {
        // The click on the edit button below does not return until the editor closes, so this is
        // queued beforehand and runs inside the editor's own event loop, where it finds the open
        // dialog among the top-level windows.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *editor = qobject_cast<ChartAlertDlgCtrl *>(w); editor && editor->isVisible()) {
                editor->stepVal()->setText(QStringLiteral("151.5"));
                // Ends the editor's run, which lets the waiting click return to the test.
                editor->btnDecide()->click();
            }
    });
    page->editButton()->click();
    EXPECT_EQ(alerts[1]->alertVal, 151.5);
    EXPECT_EQ(cell(page->contentTable(), 1, 4), QStringLiteral("151.500"));
    EXPECT_EQ(page->selectedRows(), QList<int>{1});
    EXPECT_EQ(updates, 3);

    // Delete the only selected row of three.
    page->deleteButton()->click();
    EXPECT_EQ(updates, 4);
    const ChartAlertData::List left = ChartAlertData::getDataAlert();
    ASSERT_EQ(left.size(), 2);
    // Pointers from the copy made at the start: the middle record is gone and the other two moved
    // together, so the 152.0 alert is now row 1.
    EXPECT_EQ(left[0], alerts[0]);
    EXPECT_EQ(left[1], alerts[2]);
    EXPECT_EQ(page->contentTable()->rowCount(), 2);
    EXPECT_TRUE(page->selectedRows().isEmpty());
    EXPECT_FALSE(page->deleteButton()->isEnabled());

    // An alert that fires while the list is open shows as not active.
    alerts[2]->isValid = false;
    // Changing the record does not tell the page; the notification does, and the page then reads
    // the state of row 1 again.
    platform::NotificationCenter::defaultCenter().postNotificationName(kAlertFiredNotification);
    EXPECT_EQ(cell(page->contentTable(), 1, 1), localizedString(QStringLiteral("ALV_text_unActive")));

    // Display on chart: the chart shows the pair, the window closes.
    window.show();
    // Nothing is selected after the delete, and the display button needs a row before it can be
    // clicked. The window was shown first, so that being hidden afterwards proves it closed.
    page->contentTable()->selectRow(0);
    page->chartDisplayButton()->click();
    EXPECT_EQ(chart.shownPairs, QStringList{QStringLiteral("USD/JPY")});
    EXPECT_FALSE(window.isVisible());
    // The handler refers to local variables of this test, so a later notification must no longer
    // reach it.
    platform::NotificationCenter::defaultCenter().removeObserver(&observer);
}

TEST_F(ChartAlertWindowsTest, TheCommentsPageShowsEditsAndShowsACommentOnTheChart)
{
    // The first comment shows its text, the second an icon, which covers both forms of the display
    // column.
    ChartCommentData::setDataComments({newComment("two\nlines", 0), newComment("icon", 3)});
    FakeChart chart;
    OtherChartDataDlgCtrl window(0, 1, &chart);
    EXPECT_EQ(window.tabView()->currentIndex(), 0);
    CommentListView *page = window.commentListView();
    QTableWidget *table = page->contentTable();
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(cell(table, 0, 2), QStringLiteral("USD/JPY"));
    // The line break is dropped for the single-line cell and nothing is put in its place, so "two"
    // and "lines" join.
    EXPECT_EQ(cell(table, 0, 3), QStringLiteral("twolines"));
    EXPECT_EQ(cell(table, 0, 4), localizedString(QStringLiteral("REC_displayText")));
    // An icon comment has an icon and no text in this column; the next line makes sure the cell is
    // not simply blank.
    EXPECT_EQ(cell(table, 1, 4), QString());
    EXPECT_FALSE(table->item(1, 4)->icon().isNull());
    EXPECT_EQ(page->selectedRows(), QList<int>{1});

    // Queued before the click for the same reason as in the alert test: the click waits until the
    // editor has closed.
    QTimer::singleShot(0, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *editor = qobject_cast<ChartCommentDlgCtrl *>(w); editor && editor->isVisible()) {
                editor->txtComment()->setPlainText(QStringLiteral("edited"));
                editor->btDone()->click();
            }
    });
    page->editButton()->click();
    EXPECT_EQ(cell(table, 1, 3), QStringLiteral("edited"));
    EXPECT_EQ(chart.commentsOn, 0); // the list's editor has no chart

    window.show();
    page->chartDisplayButton()->click();
    ASSERT_EQ(chart.shownComments.size(), 1);
    // The chart gets the list's own record for the selected row 1, the one edited above.
    EXPECT_EQ(chart.shownComments[0], ChartCommentData::getDataComments()[1]);
    EXPECT_FALSE(window.isVisible());
}

// A parent that goes while one of the windows runs over it takes the window
// with it: the run ends, and nothing deletes the window again.
TEST_F(ChartAlertWindowsTest, AParentGoneDuringTheRunTakesTheWindowOnce)
{
    addAlerts({newAlert("USD/JPY", 150.0)});
    ChartCommentData::setDataComments({newComment("one")});
    const auto plainParent = [] { return new QWidget; };
    FakeChart chart; // the comments page is offered over a chart only
    const struct
    {
        const char *name;
        // std::function lets lambdas with and without captures share one table; the last case
        // captures the chart.
        std::function<QWidget *()> makeParent;
        std::function<void(QWidget *parent)> open;
        // Picks out the window under test by its type, so that other top-level windows are not
        // taken for it.
        std::function<bool(QWidget *)> isWindow;
    } cases[] = {
        {"the alert editor", plainParent,
         [](QWidget *parent) {
             chartRequestsAnswer().showChartAlertAsAddNew(QStringLiteral("1"), 150.5, true, parent);
         },
         [](QWidget *w) { return qobject_cast<ChartAlertDlgCtrl *>(w) != nullptr; }},
        {"the comment editor", plainParent,
         [](QWidget *parent) { chartRequestsAnswer().showCommentAsAddNew(QStringLiteral("1"), 1.7e9, parent); },
         [](QWidget *w) { return qobject_cast<ChartCommentDlgCtrl *>(w) != nullptr; }},
        {"the alert and comment list", plainParent,
         [](QWidget *parent) { chartRequestsAnswer().showOtherChartData(1, 0, parent); },
         [](QWidget *w) { return qobject_cast<OtherChartDataDlgCtrl *>(w) != nullptr; }},
        {"the alert editor over the list", [] { return new OtherChartDataDlgCtrl(1, 0, nullptr); },
         [](QWidget *list) { static_cast<OtherChartDataDlgCtrl *>(list)->alertListView()->editButton()->click(); },
         [](QWidget *w) { return qobject_cast<ChartAlertDlgCtrl *>(w) != nullptr; }},
        {"the comment editor over the list", [&] { return new OtherChartDataDlgCtrl(0, 0, &chart); },
         [](QWidget *list) { static_cast<OtherChartDataDlgCtrl *>(list)->commentListView()->editButton()->click(); },
         [](QWidget *w) { return qobject_cast<ChartCommentDlgCtrl *>(w) != nullptr; }},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // A QPointer turns null when its object is destroyed, which is how the end of the test
        // sees that the parent is gone.
        QPointer<QWidget> parent = test.makeParent();
        parent->show();
        QPointer<QWidget> shown;
        QTimer watch;
        QElapsedTimer waited;
        waited.start();
        // open() blocks while the window runs, so the parent can be deleted from inside that run
        // only by a timer, which looks every 5 milliseconds.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w != parent && test.isWindow(w) && w->isVisible()) {
                    // Stopped first, so the timer cannot fire again into a run that is ending. The
                    // window is noted before the parent is deleted; otherwise its destruction
                    // could not be seen.
                    watch.stop();
                    shown = w;
                    delete parent.data();
                    // Leaves at once: the list being walked was taken before the delete and may
                    // now hold pointers to destroyed widgets.
                    return;
                }
            // Never shown: the run is ended rather than left waiting.
            if (waited.elapsed() > 10000 && QApplication::activeModalWidget()) {
                watch.stop();
                QApplication::activeModalWidget()->close();
            }
        });
        watch.start(5);
        test.open(parent);
        EXPECT_TRUE(parent.isNull());
        // Null either because the window was destroyed with its parent or because it was never
        // seen; the check of the parent above rules out the second, as the parent is deleted only
        // once a window is found.
        EXPECT_TRUE(shown.isNull());
        // Cleans up after a failed case; when the parent is already gone this deletes null, which
        // does nothing.
        delete parent.data();
    }
}

// The list opens wide enough for its dates and comments, within the
// screen: every cell shows its whole text, but for a comment too long for
// any window, which ends in an ellipsis and shows whole as the cell's tip.
TEST_F(ChartAlertWindowsTest, TheListShowsWholeDatesAndComments)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    // 27 characters repeated 12 times make 324, less the last space 323. The record goes straight
    // into the list, so the editor's cut at 100 characters does not apply.
    const QString tooLong = QString(QStringLiteral("a long talk about the rate ")).repeated(12).trimmed();
    addAlerts({newAlert("USD/JPY", 150.125), newAlert("EUR/USD", 1.08751, false)});
    ChartCommentData::setDataComments({newComment("the rate broke out of its range before the close", 0),
                                       newComment(qPrintable(tooLong), 0), newComment("", 4)});
    FakeChart chart;
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        // Set before the window is built, so its captions and column widths are made in this
        // language.
        store->setLanguageType(language);
        OtherChartDataDlgCtrl window(0, -1, &chart);
        window.adjustSize();
        window.show();
        ASSERT_TRUE(waitFor([&] { return window.isVisible(); }));
        // The upper limit of the width; the text checks below set the lower one, so the window can
        // be neither too wide nor too narrow.
        EXPECT_LE(window.width(), window.screen()->availableGeometry().width());
        for (int tab : {0, 1}) {
            window.tabView()->setCurrentIndex(tab);
            ASSERT_TRUE(testsupport::settleLayouts(&window));
            QTableWidget *table = tab == 0 ? static_cast<ChartDataListPage *>(window.commentListView())->contentTable()
                                           : static_cast<ChartDataListPage *>(window.alertListView())->contentTable();
            const QFontMetrics metrics(table->font());
            // Column 0 is left out, as it holds the check box and no text.
            for (int column = 1; column < table->columnCount(); ++column) {
                const QString header = table->horizontalHeaderItem(column)->text();
                EXPECT_LE(metrics.horizontalAdvance(header), table->columnWidth(column)) << qPrintable(header);
                for (int row = 0; row < table->rowCount(); ++row) {
                    const QTableWidgetItem *item = table->item(row, column);
                    const QString text = item->text();
                    // An item returns its whole text even when it is drawn with an ellipsis, so
                    // the long comment is recognised here and judged by its tip instead of its
                    // width.
                    if (text == tooLong) {
                        EXPECT_EQ(item->toolTip(), tooLong);
                        continue;
                    }
                    EXPECT_LT(metrics.horizontalAdvance(text), table->columnWidth(column))
                        << qPrintable(text) << " in column " << column;
                }
            }
            // All columns in view, none behind a scroll.
            EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0) << tab;
        }
    }
    // The language is a shared setting that would otherwise stay at 1 for the tests that follow.
    store->setLanguageType(0);
}

TEST_F(ChartAlertWindowsTest, GalleryInBothThemesAndLanguages)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    addAlerts({newAlert("USD/JPY", 150.125), newAlert("EUR/USD", 1.08751, false)});
    ChartCommentData::setDataComments({newComment("breakout", 0), newComment("", 4)});
    // Static, so the hook below can read it without a capture and see the value of the current
    // pass, even when called after this test returns.
    static int theme = 0;
    // Starts from the hooks in force and replaces one of them, which leaves the others working.
    UiSettingsHooks hooks = uiSettingsHooks();
    hooks.themeType = [] { return theme; };
    setUiSettingsHooks(hooks);
    for (int shot = 0; shot < 4; ++shot) {
        // Four shots cover the pairs: 0 is blue in Japanese, 1 blue in English, 2 white in
        // Japanese, 3 white in English.
        theme = shot / 2;
        const int language = shot % 2;
        SCOPED_TRACE(shot);
        store->setLanguageType(language);
        // The colours of the previous pass are dropped before the new theme's are loaded, and all
        // of this comes before the windows of the pass are built.
        ColorDataBases::reset();
        ColorDataBases::loadColorDatabasesWithThemeName(theme == 0 ? QStringLiteral("blue") : QStringLiteral("white"));
        DesignSettingData::reset();
        const auto check = [&](QWidget &w, const char *name) {
            w.show();
            // An assert inside this lambda leaves the lambda alone; the test then goes on with the
            // next window.
            ASSERT_TRUE(waitFor([&] { return w.isVisible(); }));
            const QString path = QStringLiteral("%1/alerts-%2-%3-%4.png")
                                     .arg(testsupport::testOutputDir(), QLatin1String(name),
                                          theme == 0 ? QStringLiteral("blue") : QStringLiteral("white"),
                                          language == 0 ? QStringLiteral("ja") : QStringLiteral("en"));
            EXPECT_TRUE(w.grab().save(path)) << path.toStdString();
            const QList<testsupport::ClippedText> clipped = testsupport::clippedTexts(&w);
            EXPECT_TRUE(clipped.isEmpty()) << name << testsupport::describeClippedTexts(clipped).toStdString();
            const QImage picture = w.grab().toImage();
            for (QWidget *child : w.findChildren<QWidget *>()) {
                // Widgets on the tab that is not open have no pixels in the picture, and disabled
                // ones are exempt from the contrast limit.
                if (!child->isVisibleTo(&w) || !child->isEnabled())
                    continue;
                // May come back empty for a widget, which is then passed over; a contrast is
                // demanded just where colours were found.
                if (const auto seen = testsupport::captionColours(picture, &w, child)) {
                    EXPECT_GE(seen->contrast(), testsupport::kReadableContrast) << name << seen->describe();
                }
            }
            w.close();
        };
        ChartAlertDlgCtrl alert;
        alert.prepareAddNew(newAlert("USD/JPY", 150.125));
        check(alert, "editor");
        ChartCommentDlgCtrl comment;
        // Opened on a stored comment but never confirmed, so the list is the same for the next
        // shot.
        comment.prepareEditAt(0, ChartCommentData::getDataComments()[0]);
        check(comment, "comment");
        FakeChart chart;
        // Row 0 is selected and a chart is given, so the buttons that need them are enabled and
        // their captions take part in the contrast check.
        OtherChartDataDlgCtrl alerts(1, 0, &chart);
        check(alerts, "list-alerts");
        OtherChartDataDlgCtrl comments(0, 0, &chart);
        check(comments, "list-comments");
    }
    store->setLanguageType(0);
}

} // namespace
