// The pair chooser: the shown and hidden lists it starts with (a screen's
// picker and the application menu's dialog), moving and ordering pairs, the
// button states, and what OK hands on (the delegate, the notification, the
// user's stored pair list) and Cancel does not.
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "core/AppState.h"
#include "core/Notifications.h"
#include "core/settings/MarketCondition.h"
#include "platform/NotificationCenter.h"
#include "push/cache/DataProvider.h"
#include "ui/dialogs/MyCurrencyPairSettingDlgCtr.h"

namespace {

PairRecordPtr pair(const QString &code, int sequence, bool enable = true)
{
    auto p = std::make_shared<MarketCondition>();
    p->symbolCode = code;
    p->symbolText = code.left(3) + QLatin1Char('/') + code.mid(3);
    p->symbolSequence = sequence;
    p->enable = enable;
    return p;
}

QStringList codesOf(const PairRecords &list)
{
    QStringList out;
    for (const PairRecordPtr &p : list)
        out.append(p ? p->symbolCode.value_or(QString()) : QString());
    return out;
}

struct Answer : MyCurrencyPairSettingDlgDelegate
{
    void finishSetVisibleCurrPairs(const PairRecords &visible, const PairRecords &invisible) override
    {
        shown = codesOf(visible);
        hidden = codesOf(invisible);
        ++calls;
    }
    QStringList shown, hidden;
    int calls = 0;
};

class PairChooserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppState::resetNewPairStateForTesting();
        setDataProvider(&cache);
        // The user's list: USDJPY and EURJPY shown, GBPJPY switched off.
        cache.setSoftArrMarketConditionStoredForCalculating(
            {pair("USDJPY", 3), pair("GBPJPY", 1, false), pair("EURJPY", 2), pair("AUDJPY", 5), pair("EURUSD", 4)});
    }
    void TearDown() override
    {
        setDataProvider(nullptr);
        AppState::resetNewPairStateForTesting();
    }
    static void select(QListWidget *table, const QList<int> &rows)
    {
        table->clearSelection();
        for (int r : rows)
            table->item(r)->setSelected(true);
    }
    DataProvider cache;
};

} // namespace

// A screen's picker: the screen's pairs that the user's list still holds are
// shown in the screen's order; every other pair of the user's list, enabled
// or not, is offered by sequence (new pairs of this login last, unsorted).
TEST_F(PairChooserTest, AScreensPickerShowsItsPairsAndOffersTheRestOfTheUsersList)
{
    SettingShowCurrPair picker;
    picker.setTempArry({pair("EURJPY", 2), pair("NZDJPY", 9), pair("USDJPY", 3)});
    picker.loadWindow();
    EXPECT_EQ(codesOf(picker.dataDisplay), (QStringList{"EURJPY", "USDJPY"}));
    EXPECT_EQ(codesOf(picker.dataNonDisplay), (QStringList{"GBPJPY", "EURUSD", "AUDJPY"}));
    EXPECT_EQ(picker.tableDisplay()->item(0)->text(), QStringLiteral("EUR/JPY"));
    EXPECT_EQ(picker.windowTitle().isEmpty(), false);

    AppState::setArrNewCurrencyPairIsUpdated(PairRecords{pair("GBPJPY", 1)});
    SettingShowCurrPair withNew;
    withNew.setTempArry({pair("USDJPY", 3)});
    withNew.loadWindow();
    EXPECT_EQ(codesOf(withNew.dataNonDisplay), (QStringList{"EURJPY", "AUDJPY", "EURUSD", "GBPJPY"}));
}

TEST_F(PairChooserTest, TheApplicationMenusDialogListsTheUsersPairsInTheirOrder)
{
    MyCurrencyPairSettingDlgCtr dialog;
    dialog.isAffectMarketCondition = true;
    dialog.loadWindow();
    EXPECT_EQ(codesOf(dialog.dataDisplay), (QStringList{"USDJPY", "EURJPY", "AUDJPY", "EURUSD"}));
    EXPECT_EQ(codesOf(dialog.dataNonDisplay), QStringList{"GBPJPY"});
    EXPECT_EQ(dialog.dataDisplay.at(2)->sortIndex, 2u);
}

// Up, Down, Top and Bottom on the shown list (rows named by their old place).
TEST_F(PairChooserTest, OrderingTheShownPairs)
{
    struct Case
    {
        const char *command;
        QList<int> selected;
        QStringList order;
        QList<int> selectedAfter;
    };
    // Shown at the start: USDJPY EURJPY AUDJPY EURUSD, then GBPJPY moved in.
    const QStringList start{"USDJPY", "EURJPY", "AUDJPY", "EURUSD", "GBPJPY"};
    const Case cases[] = {
        {"up", {0, 2}, start, {0, 2}},
        {"up", {1, 3}, {"EURJPY", "USDJPY", "EURUSD", "AUDJPY", "GBPJPY"}, {0, 2}},
        {"down", {1, 4}, start, {1, 4}},
        {"down", {0, 2}, {"EURJPY", "USDJPY", "EURUSD", "AUDJPY", "GBPJPY"}, {1, 3}},
        {"top", {2, 4}, {"AUDJPY", "GBPJPY", "USDJPY", "EURJPY", "EURUSD"}, {0, 1}},
        {"bottom", {0, 2}, {"EURJPY", "EURUSD", "GBPJPY", "USDJPY", "AUDJPY"}, {3, 4}},
    };
    for (const Case &c : cases) {
        MyCurrencyPairSettingDlgCtr dialog;
        dialog.isAffectMarketCondition = true;
        dialog.loadWindow();
        select(dialog.tableNonDisplay(), {0});
        dialog.btnMoveToShowClick();
        ASSERT_EQ(codesOf(dialog.dataDisplay), start);
        select(dialog.tableDisplay(), c.selected);
        const std::string command = c.command;
        if (command == "up")
            dialog.btnUpClick();
        else if (command == "down")
            dialog.btnDownClick();
        else if (command == "top")
            dialog.btnTopClick();
        else
            dialog.btnBottomClick();
        SCOPED_TRACE(testing::Message() << c.command << " " << c.selected.first());
        EXPECT_EQ(codesOf(dialog.dataDisplay), c.order);
        EXPECT_EQ(MyCurrencyPairSettingDlgCtr::selectedRows(dialog.tableDisplay()), c.selectedAfter);
        EXPECT_EQ(dialog.tableDisplay()->item(0)->text(), dialog.dataDisplay.first()->symbolText.value());
    }
}

TEST_F(PairChooserTest, MovingPairsAndTheButtonStates)
{
    SettingShowCurrPair picker;
    picker.setTempArry({pair("USDJPY", 3), pair("EURJPY", 2)});
    picker.loadWindow();
    EXPECT_TRUE(picker.btnOk()->isEnabled());
    EXPECT_FALSE(picker.btnMoveToShow()->isEnabled());
    EXPECT_FALSE(picker.btnUp()->isEnabled());

    // Show the second hidden pair: it goes to the end, shown, numbered.
    select(picker.tableNonDisplay(), {1});
    EXPECT_TRUE(picker.btnMoveToShow()->isEnabled());
    picker.btnMoveToShowClick();
    ASSERT_EQ(codesOf(picker.dataDisplay), (QStringList{"USDJPY", "EURJPY", "EURUSD"}));
    EXPECT_TRUE(picker.dataDisplay.last()->enable);
    EXPECT_EQ(picker.dataDisplay.last()->sortIndex, 2u);
    EXPECT_TRUE(picker.tableNonDisplay()->selectedItems().isEmpty());

    // A double click on a shown pair hides it.
    select(picker.tableDisplay(), {0});
    picker.tableDisplay()->setCurrentRow(0);
    picker.doubleClickTableDisplay();
    EXPECT_EQ(codesOf(picker.dataDisplay), (QStringList{"EURJPY", "EURUSD"}));
    EXPECT_EQ(codesOf(picker.dataNonDisplay).last(), QStringLiteral("USDJPY"));
    EXPECT_FALSE(picker.dataNonDisplay.last()->enable);

    // Everything hidden: nothing can be confirmed or ordered.
    picker.btnMoveToHideAllClick();
    EXPECT_TRUE(picker.dataDisplay.isEmpty());
    for (QPushButton *b : {picker.btnOk(), picker.btnMoveToHide(), picker.btnUp(), picker.btnDown(), picker.btnTop(),
                           picker.btnBottom(), picker.btnMoveToHideAll()})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(picker.btnMoveToShowAll()->isEnabled());
    Answer answer;
    picker.setDelegate(&answer);
    picker.btnOkClick();
    EXPECT_EQ(answer.calls, 0);

    picker.btnMoveToShowAllClick();
    EXPECT_TRUE(picker.dataNonDisplay.isEmpty());
    EXPECT_FALSE(picker.btnMoveToShowAll()->isEnabled());
    EXPECT_TRUE(picker.btnOk()->isEnabled());
}

// OK reports the hidden pairs by sequence whatever their order, posts the
// notification and, for the application menu's dialog, rewrites the user's
// list; Cancel hands nothing on.
TEST_F(PairChooserTest, OkHandsOnBothListsAndPostsTheNotificationCancelDoesNot)
{
    int posted = 0;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(
        &observer, NOTIFYCATION_CHANGE_CURRENCY_PAIR, [&posted](const platform::Notification &) { ++posted; });

    {
        SettingShowCurrPair picker;
        Answer answer;
        picker.setDelegate(&answer);
        picker.setTempArry({pair("USDJPY", 3)});
        picker.loadWindow();
        select(picker.tableDisplay(), {0});
        picker.btnMoveToHideClick(); // USDJPY goes to the end of the hidden list
        select(picker.tableNonDisplay(), {3});
        picker.btnMoveToShowClick(); // EURUSD, shown
        picker.btnCancelClick();
        EXPECT_EQ(answer.calls, 0);
        EXPECT_EQ(posted, 0);
    }
    {
        SettingShowCurrPair picker;
        Answer answer;
        picker.setDelegate(&answer);
        picker.setTempArry({pair("USDJPY", 3)});
        picker.loadWindow();
        select(picker.tableDisplay(), {0});
        picker.btnMoveToHideClick();
        select(picker.tableNonDisplay(), {1});
        picker.btnMoveToShowClick();
        picker.btnOkClick();
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(answer.shown, QStringList{"EURJPY"});
        EXPECT_EQ(answer.hidden, (QStringList{"GBPJPY", "USDJPY", "EURUSD", "AUDJPY"}));
        EXPECT_EQ(posted, 1);
        // A screen's picker leaves the user's list alone.
        EXPECT_EQ(codesOf(cache.getSoftArrMarketConditionStoredForUpdatingUI()).first(), QStringLiteral("USDJPY"));
    }
    {
        MyCurrencyPairSettingDlgCtr dialog;
        dialog.isAffectMarketCondition = true;
        dialog.loadWindow();
        select(dialog.tableNonDisplay(), {0});
        dialog.btnMoveToShowClick(); // GBPJPY switched on
        select(dialog.tableDisplay(), {0});
        dialog.btnMoveToHideClick(); // USDJPY switched off
        dialog.btnOkClick();
        const PairRecords stored = cache.getSoftArrMarketConditionStoredForUpdatingUI();
        ASSERT_EQ(codesOf(stored), (QStringList{"EURJPY", "AUDJPY", "EURUSD", "GBPJPY", "USDJPY"}));
        EXPECT_TRUE(stored.at(3)->enable);
        EXPECT_FALSE(stored.at(4)->enable);
        EXPECT_EQ(posted, 2);
    }
}
