// The order settings root: its archive, copies, the process-wide instance,
// working copies and the rows of pairs that are new at this login.
#include "core/OrderSettingsTestSupport.h"
#include "support/ArchiveFixture.h"

using namespace testsupport;
using platform::KeyedArchiver;

TEST_F(OrderSettingsTest, ArchiveKeepsEveryMemberAndItsClass)
{
    // Sets the service's pair list, from which initWithDefault() makes one row per pair in both
    // tables, so it has to come first.
    setService({"1", "2", "3"});
    auto s = OrderSettings::initWithDefault();
    // The order table is changed at row 1 and the pip table at row 2, so swapped tables or shifted
    // rows would show.
    s->tableData().at(1)->lotNum.setValue(QStringLiteral("7"));
    s->tableDataPip().at(2)->closePipTrail.setValue(QStringLiteral("1.5"));
    // confirmQuit stays at its default, true, and is checked after reading, which proves that the
    // two flags are not mixed up.
    s->quitSetting()->saveSetting = false;
    s->rateListSetting()->orderMethod = RateSetting::OneClickOrder;
    s->ratePanelSetting()->orderMethod = RateSetting::QuickOrderWindow;
    s->marginStatusBarSetting()->isCalendarBase = false;
    s->DeleteSetting()->deleteMethod = DeleteTrendlineSetting::DeleteNothing;

    const auto back = roundTrip(*s);
    ASSERT_NE(back, nullptr);
    // Asserted rather than expected, because the checks below index into these rows.
    ASSERT_EQ(codes(back->tableData()), QStringList({"1", "2", "3"}));
    EXPECT_EQ(codes(back->tableDataPip()), QStringList({"1", "2", "3"}));
    EXPECT_EQ(back->tableData().at(1)->lotNum.value, QStringLiteral("7"));
    EXPECT_EQ(back->tableData().at(0)->currencyText, OptionalText("1/JPY"));
    EXPECT_EQ(back->tableDataPip().at(2)->closePipTrail.value, QStringLiteral("1.5"));
    EXPECT_FALSE(back->quitSetting()->saveSetting);
    EXPECT_TRUE(back->quitSetting()->confirmQuit);
    // The two rate settings are stored apart.
    EXPECT_EQ(back->rateListSetting()->orderMethod, RateSetting::OneClickOrder);
    EXPECT_EQ(back->ratePanelSetting()->orderMethod, RateSetting::QuickOrderWindow);
    EXPECT_FALSE(back->marginStatusBarSetting()->isCalendarBase);
    EXPECT_EQ(back->DeleteSetting()->deleteMethod, DeleteTrendlineSetting::DeleteNothing);
    // Stored records are found again by class name, so renaming one of these classes would break
    // existing settings. The list pins the names.
    const QList<std::pair<platform::ObjectPtr, QString>> classes = {
        {back->tableData().at(0), "OrderSettingTableData"},
        {back->tableDataPip().at(0), "PipOrderSettingTableData"},
        {back->orderInitial(), "OrderInitialSettings"},
        {back->orderOperation(), "OrderOperationSettings"},
        {back->lotNumberSetting(), "LotNumberSetting"},
        {back->quickOrderSetting(), "QuickOrderSetting"},
        {back->foregroundSetting(), "ForegroundSetting"},
        {back->alertSetting(), "AlertSetting"},
        {back->trendlineSetting(), "TrendlineSetting"},
    };
    for (const auto &[record, name] : classes) {
        // A record that was not restored ends the test here, before className() is called on a
        // null pointer.
        ASSERT_NE(record, nullptr) << name.toStdString();
        EXPECT_EQ(record->className(), name);
    }
}

TEST_F(OrderSettingsTest, ArchivesLackingOrMisstoringKeysReadTheirFallbacks)
{
    // Each case writes a small archive by hand, and the same expectations then apply to all of
    // them: a missing key, a value of the wrong type and a record of the wrong class must end
    // alike.
    struct Case
    {
        const char *name;
        FixtureRecord::Writer writer;
    };
    const QList<Case> cases = {
        {"no keys at all", [](KeyedArchiver &) {}},
        {"keys of the wrong type",
         [](KeyedArchiver &c) {
             // Text or a number stands where a list or a record is expected. Reading must get past
             // these without failing as a whole.
             c.encodeString(QStringLiteral("rows"), QStringLiteral("tableDataKey"));
             c.encodeInt(3, QStringLiteral("tableDataPipKey"));
             c.encodeInt(1, QStringLiteral("quitSettingKey"));
             c.encodeString(QStringLiteral("x"), QStringLiteral("orderInitialKey"));
             c.encodeInt(2, QStringLiteral("DeleteSettingKey"));
             c.encodeInt(2, QStringLiteral("MarginStatusBarSettingKey"));
             c.encodeInt(2, QStringLiteral("trendlineSettingKey"));
         }},
        {"records of another class under the keys",
         [](KeyedArchiver &c) {
             // These are well-formed records that decode without trouble, so only a check of their
             // class can turn them down.
             c.encodeObject(QuitSetting::initWithDefault(), QStringLiteral("orderInitialKey"));
             c.encodeObject(QuitSetting::initWithDefault(), QStringLiteral("DeleteSettingKey"));
             c.encodeObject(QuitSetting::initWithDefault(), QStringLiteral("MarginStatusBarSettingKey"));
         }},
    };
    for (const Case &c : cases) {
        // Adds the case name to failure messages, since all cases share the same lines.
        SCOPED_TRACE(c.name);
        const auto s = readFixture<OrderSettings>(c.writer);
        ASSERT_NE(s, nullptr);
        // The tables become empty lists, never null, so callers can loop over them without a
        // check. The older records below can be null and do need one.
        EXPECT_TRUE(s->tableData().isEmpty());
        EXPECT_TRUE(s->tableDataPip().isEmpty());
        // Read unconditionally: nothing readable gives none.
        EXPECT_EQ(s->orderInitial(), nullptr);
        EXPECT_EQ(s->orderOperation(), nullptr);
        EXPECT_EQ(s->lotNumberSetting(), nullptr);
        EXPECT_EQ(s->rateListSetting(), nullptr);
        EXPECT_EQ(s->ratePanelSetting(), nullptr);
        EXPECT_EQ(s->quickOrderSetting(), nullptr);
        EXPECT_EQ(s->foregroundSetting(), nullptr);
        EXPECT_EQ(s->quitSetting(), nullptr);
        // Newer members fall back to a default record.
        ASSERT_NE(s->DeleteSetting(), nullptr);
        // Compared with a fresh default instead of a fixed value, so the test follows the default
        // if it changes.
        EXPECT_EQ(s->DeleteSetting()->deleteMethod, DeleteTrendlineSetting::initWithDefault()->deleteMethod);
        ASSERT_NE(s->alertSetting(), nullptr);
        EXPECT_EQ(s->alertSetting()->alertMethod, AlertSetting::SoundAndMessage);
        ASSERT_NE(s->marginStatusBarSetting(), nullptr);
        EXPECT_TRUE(s->marginStatusBarSetting()->isCalendarBase);
        EXPECT_EQ(s->marginStatusBarSetting()->dataDisplay.size(), 6);
        ASSERT_NE(s->trendlineSetting(), nullptr);
        EXPECT_EQ(s->trendlineSetting()->horizontalPriceAxis, 3);
    }
    // The alert setting is read whenever its key is there, even when what is
    // there cannot be read.
    const auto misstored = readFixture<OrderSettings>(
        [](KeyedArchiver &c) { c.encodeString(QStringLiteral("x"), QStringLiteral("alertSettingKey")); });
    ASSERT_NE(misstored, nullptr);
    // Unlike DeleteSetting, which gets a default even when a number lies under its key, the alert
    // setting falls back only when its key is absent. Text under the key gives null, so users of
    // alertSetting() must allow for that.
    EXPECT_EQ(misstored->alertSetting(), nullptr);
}

TEST_F(OrderSettingsTest, CopiesShareTheRowsButNotTheRecords)
{
    setService({"1", "2"});
    auto s = OrderSettings::initWithDefault();
    const auto copy = std::dynamic_pointer_cast<OrderSettings>(s->copy());
    ASSERT_NE(copy, nullptr);
    // The lists hold shared pointers, so equality means the very same rows: a value changed in a
    // row of the copy also changes in the original.
    EXPECT_EQ(copy->tableData(), s->tableData());       // the same row objects
    EXPECT_EQ(copy->tableDataPip(), s->tableDataPip());
    // Works on a local list and hands it back through the setter; the original must keep both of
    // its rows.
    auto rows = copy->tableData();
    rows.removeLast();
    copy->setTableData(rows);                             // a list of its own
    EXPECT_EQ(s->tableData().size(), 2);
// The record list passes a type, a getter and a setter, of which only the getter is used here. The
// null check comes first because a record lost in copying would also differ from the original's
// and so pass the second check.
#define CVN_EXPECT_OWN_RECORD(Type, getter, setter)   \
    EXPECT_NE(copy->getter(), nullptr) << #getter;     \
    EXPECT_NE(copy->getter(), s->getter()) << #getter;
    // Runs the two checks for every record in the list, so a record added there is covered without
    // a change here.
    CVN_ORDER_SETTINGS_RECORDS(CVN_EXPECT_OWN_RECORD)
#undef CVN_EXPECT_OWN_RECORD
    copy->marginStatusBarSetting()->dataDisplay.removeFirst();
    // The list inside the record must be separate too: after the copy drops one entry, the
    // original still has its 6.
    EXPECT_EQ(s->marginStatusBarSetting()->dataDisplay.size(), 6);
    copy->lotNumberSetting()->lotNumberArray.append(QStringLiteral("1000"));
    // The same in the other direction: appending to the copy leaves the original with its 6
    // default lot numbers.
    EXPECT_EQ(s->lotNumberSetting()->lotNumberArray.size(), 6);
}

TEST_F(OrderSettingsTest, WorkingCopySharesNothingAndIsCopiedBackRowForRow)
{
    setService({"1", "2"});
    const auto instance = OrderSettings::getOrderSettings();
    // Moves one value off its default, so that the working copy is seen to take the instance's
    // values and not fresh defaults.
    instance->tableData().at(0)->lotNum.setValue(QStringLiteral("3"));

    const auto working = OrderSettings::copyDataFromInstance();
    // Distinct objects are the precondition for everything below; with one shared object the later
    // comparisons would prove nothing.
    ASSERT_NE(working, instance);
    ASSERT_EQ(working->tableData().size(), 2);
    ASSERT_EQ(working->tableDataPip().size(), 2);
    for (int i = 0; i < 2; ++i) {
        // Here the rows are new objects as well, in contrast to copy(), which shares them. That is
        // what lets edits be dropped by simply discarding the working copy.
        EXPECT_NE(working->tableData().at(i), instance->tableData().at(i));
        EXPECT_NE(working->tableDataPip().at(i), instance->tableDataPip().at(i));
        EXPECT_EQ(working->tableData().at(i)->currencyText, instance->tableData().at(i)->currencyText);
    }
    EXPECT_EQ(working->tableData().at(0)->lotNum.value, QStringLiteral("3"));
    // Given the value texts, not the numbers: an empty spread stays empty.
    EXPECT_EQ(working->tableData().at(0)->allowableSpread.value, QString());

    working->tableData().at(0)->lotNum.setValue(QStringLiteral("9"));
    working->quitSetting()->saveSetting = false;
    // Until copyDataToInstance() is called, the instance keeps "3" although the working row now
    // says "9".
    EXPECT_EQ(instance->tableData().at(0)->lotNum.value, QStringLiteral("3"));
    EXPECT_TRUE(instance->quitSetting()->saveSetting);

    working->copyDataToInstance();
    // The data is moved into the existing instance, so pointers to it held elsewhere stay valid
    // and see the new settings.
    EXPECT_EQ(OrderSettings::getOrderSettings(), instance);
    // From this point both objects hold the same rows, and a later edit to a working row reaches
    // the instance at once. Further independent editing needs a new working copy.
    EXPECT_EQ(instance->tableData(), working->tableData()); // the rows themselves
    EXPECT_EQ(instance->tableDataPip(), working->tableDataPip());
    // The records, unlike the rows, are copied on the way back, so they stay independent
    // afterwards.
    EXPECT_NE(instance->quitSetting(), working->quitSetting());
    EXPECT_FALSE(instance->quitSetting()->saveSetting);
}

TEST_F(OrderSettingsTest, LookupsByPairCode)
{
    setService({"1", "2"});
    // The instance is created while the service lists only pairs 1 and 2, so pair 9, added below,
    // has no row yet.
    const auto instance = OrderSettings::getOrderSettings();
    setNewPairs({"9"});
    // Being marked as new is not enough: a pair gets rows only if the service's list also contains
    // it, which supplies its text and its place.
    m_service.append({QStringLiteral("9"), QStringLiteral("9/JPY")});

    // No code: nothing, and no rows are added.
    EXPECT_EQ(instance->getSettingsWithCurrencyCode(std::nullopt), nullptr);
    EXPECT_EQ(instance->getPipSettingsWithCurrencyCode(std::nullopt), nullptr);
    // Pair 9 is already pending here, so a lookup without a code that added rows would show up as
    // a third row.
    ASSERT_EQ(codes(instance->tableData()), QStringList({"1", "2"}));

    // The lookup hands out the stored row itself, not a copy, so changing the result changes the
    // settings.
    EXPECT_EQ(instance->getSettingsWithCurrencyCode(QStringLiteral("2")), instance->tableData().at(1));
    EXPECT_EQ(instance->getPipSettingsWithCurrencyCode(QStringLiteral("2")), instance->tableDataPip().at(1));
    // The pip lookup adds no rows; the order lookup does for a new pair.
    EXPECT_EQ(instance->getPipSettingsWithCurrencyCode(QStringLiteral("9")), nullptr);
    // Checked before the order lookup, because that call adds the pip row as well.
    EXPECT_EQ(instance->tableDataPip().size(), 2);
    EXPECT_NE(instance->getSettingsWithCurrencyCode(QStringLiteral("9")), nullptr);
    // One order lookup fills both tables, so code that needs the pip row of a new pair has to make
    // the order lookup first.
    EXPECT_EQ(codes(instance->tableDataPip()), QStringList({"1", "2", "9"}));
    // An unknown pair that is not new finds nothing.
    EXPECT_EQ(instance->getSettingsWithCurrencyCode(QStringLiteral("77")), nullptr);
    // Still the rows 1, 2 and 9: a miss leaves no empty row behind.
    EXPECT_EQ(instance->tableData().size(), 3);
}

TEST_F(OrderSettingsTest, NewPairsGetRowsAtTheirPlaceInTheServiceList)
{
    // A case first builds rows for savedPairs, then switches to the new service list and makes one
    // lookup. orderRows and pipRows are the tables after that lookup, and found tells whether it
    // returned a row.
    struct Case
    {
        const char *name;
        QStringList savedPairs;   // the pairs the stored rows were made for
        QStringList extraPipRows; // pip rows the stored settings hold besides
        QStringList service;      // the service's list at this login
        QStringList newPairs;
        bool flag;
        QString lookup;
        QStringList orderRows;    // afterwards
        QStringList pipRows;
        bool found;
    };
    // One lookup adds rows for every new pair, not just the one asked for: with rows 1 and 2 and
    // new pairs 3 and 4, looking up 4 also adds 3. A pair that already has a pip row is skipped in
    // both tables, so in the fourth case pair 2 gets no order row and the lookup gives null.
    const QList<Case> cases = {
        {"between two known pairs", {"1", "3"}, {}, {"1", "2", "3"}, {"2"}, true, "2",
         {"1", "2", "3"}, {"1", "2", "3"}, true},
        {"two at the end, in the service's order", {"1", "2"}, {}, {"1", "2", "3", "4"}, {"3", "4"}, true, "4",
         {"1", "2", "3", "4"}, {"1", "2", "3", "4"}, true},
        {"at the front", {"2", "3"}, {}, {"1", "2", "3"}, {"1"}, true, "1",
         {"1", "2", "3"}, {"1", "2", "3"}, true},
        {"already has a pip row", {"1", "3"}, {"2"}, {"1", "2", "3"}, {"2"}, true, "2",
         {"1", "3"}, {"1", "3", "2"}, false},
        {"flag off", {"1"}, {}, {"1", "2"}, {"2"}, false, "2", {"1"}, {"1"}, false},
        {"not in the service's list", {"1", "2"}, {}, {"1"}, {"5"}, true, "5", {"1", "2"}, {"1", "2"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both states are process-wide, so without these resets a case would start with the rows
        // and new pairs of the one before.
        OrderSettings::resetSharedInstanceForTesting();
        AppState::resetNewPairStateForTesting();
        // The saved pairs pose as the service's list for a moment, because new settings make their
        // rows from that list.
        setService(c.savedPairs);
        const auto instance = OrderSettings::getOrderSettings();
        auto pip = instance->tableDataPip();
        for (const QString &code : c.extraPipRows)
            pip.append(PipOrderSettingTableData::initDefaultValueWithMarKetConditon(code, code));
        // The local list is a copy, so the extra pip rows take effect only once it is set back.
        instance->setTableDataPip(pip);
        // Replaced after the instance exists, which is the situation at a login where the service
        // offers pairs the settings do not know.
        setService(c.service);
        setNewPairs(c.newPairs);
        // Set last, so that the lookup sees the flag of the case. With the flag off, pair 2 gets
        // no row although it is listed as new.
        AppState::setIsHadNewCurrencyPair(c.flag);

        // The rows are added inside this call, so the tables must be checked after it.
        const auto row = instance->getSettingsWithCurrencyCode(c.lookup);
        EXPECT_EQ(row != nullptr, c.found);
        EXPECT_EQ(codes(instance->tableData()), c.orderRows);
        EXPECT_EQ(codes(instance->tableDataPip()), c.pipRows);
        if (row) {
            EXPECT_EQ(row->currencyCode, OptionalText(c.lookup));
            EXPECT_EQ(row->currencyText, OptionalText(c.lookup + "/JPY"));
            // A row made for a new pair starts with the default lot number "1".
            EXPECT_EQ(row->lotNum.value, QStringLiteral("1"));
            // A second lookup finds the same row and adds nothing.
            EXPECT_EQ(instance->getSettingsWithCurrencyCode(c.lookup), row);
            EXPECT_EQ(codes(instance->tableData()), c.orderRows);
            EXPECT_EQ(codes(instance->tableDataPip()), c.pipRows);
        }
    }
}

// The steps build on each other: what one stores or sets is the starting point of the next, so
// their order matters.
TEST_F(OrderSettingsTest, RestoreSaveAndSweepout)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);

    // Nothing stored and no service pairs: both tables empty, default records.
    setService({});
    auto instance = OrderSettings::getOrderSettings();
    // Gives the instance a row and a changed flag, so that restore() has something visible to
    // undo.
    instance->setTableData({OrderSettingTableData::initDefaultValueWithMarKetConditon(QString("1"), QString("1"))});
    instance->quitSetting()->confirmQuit = false;
    OrderSettings::restore();
    // Without stored settings the existing object is reset in place, not replaced.
    EXPECT_EQ(OrderSettings::getOrderSettings(), instance);
    EXPECT_TRUE(instance->tableData().isEmpty());
    EXPECT_TRUE(instance->tableDataPip().isEmpty());
    EXPECT_TRUE(instance->quitSetting()->confirmQuit);
    // Both have the same class, so one default record shared by the two would make a change to
    // either affect both.
    EXPECT_NE(instance->rateListSetting(), instance->ratePanelSetting());

    // Stored settings: a copy of them becomes the instance.
    store->updateUserSettingWithUserId(QString());
    // Has to come before initWithDefault(), which takes its single row, "5", from this list.
    setService({"5"});
    auto stored = OrderSettings::initWithDefault();
    stored->lotNumberSetting()->updateLotNumberArrayWithArray({"2"});
    store->saveOrderSettingInfo(stored);
    OrderSettings::restore();
    // Fetched again because the instance after restoring from the store need not be the object
    // held so far.
    instance = OrderSettings::getOrderSettings();
    EXPECT_NE(instance, stored);
    EXPECT_EQ(codes(instance->tableData()), QStringList({"5"}));
    // One lot number instead of the default 6 shows that the stored settings were used.
    EXPECT_EQ(instance->lotNumberSetting()->lotNumberArray, QStringList({"2"}));

    // Saving hands the instance to the store as a copy.
    instance->lotNumberSetting()->updateLotNumberArrayWithArray({"3", "4"});
    OrderSettings::save();
    const auto saved = store->getOrderSettingInfoData();
    // Stops the test if nothing was saved, since the next line reads through the pointer.
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->lotNumberSetting()->lotNumberArray, QStringList({"3", "4"}));
    instance->lotNumberSetting()->updateLotNumberArrayWithArray({});
    // The instance's list was emptied after saving, yet the store still has "3" and "4"; changes
    // reach the store only through another save().
    EXPECT_EQ(store->getOrderSettingInfoData()->lotNumberSetting()->lotNumberArray, QStringList({"3", "4"}));

    // Sweepout resets the same instance from the service's list.
    setService({"1", "2"});
    OrderSettings::sweepout();
    EXPECT_EQ(OrderSettings::getOrderSettings(), instance);
    // The rows come from the service's current list, not from the stored settings, which still
    // hold only pair 5.
    EXPECT_EQ(codes(instance->tableData()), QStringList({"1", "2"}));
    EXPECT_EQ(codes(instance->tableDataPip()), QStringList({"1", "2"}));
    // The list emptied above is back to its 6 default entries, so sweepout resets the records
    // along with the tables.
    EXPECT_EQ(instance->lotNumberSetting()->lotNumberArray.size(), 6);

    // A first request with stored settings starts from them.
    OrderSettings::resetSharedInstanceForTesting();
    // The service lists 1 and 2 at this point, so getting "5" shows that stored settings take
    // precedence and that sweepout() left them in place.
    EXPECT_EQ(codes(OrderSettings::getOrderSettings()->tableData()), QStringList({"5"}));

    // The default rows of the settings window's buttons leave the record alone.
    EXPECT_EQ(codes(OrderSettings::setDefaultValue2Table()), QStringList({"1", "2"}));
    EXPECT_EQ(codes(OrderSettings::setDefaultValue2TablePip()), QStringList({"1", "2"}));
    // The two calls only return new rows for pairs 1 and 2; the instance keeps row 5 until someone
    // sets them on it.
    EXPECT_EQ(codes(OrderSettings::getOrderSettings()->tableData()), QStringList({"5"}));
    EXPECT_TRUE(m_delegate.boxes().isEmpty());
}
