// The user settings root: its members as their own record types, older and
// damaged archives, and the whole root through the settings store.
#include "core/OrderSettingsTestSupport.h"
#include "core/settings/UserSetting.h"
#include "support/ArchiveFixture.h"

using namespace testsupport;
using platform::KeyedArchiver;

namespace {

// Fills a settings root with chosen values and checks that they survive, once through a plain
// archive round trip and once through the store with a save, a reopen and a load. filledRoot and
// expectFilled belong together: a value changed in one has to change in the other, and both tests
// rely on the pair. The remaining tests cover what a default root contains, how the reader treats
// absent or mistyped entries, and whether the store's getters and savers share their lists and
// records with the caller. A store test loads a user's settings before it reads or replaces the
// root.
std::shared_ptr<UserSetting> filledRoot()
{
    auto root = UserSetting::initWithDefault();
    root->menuSetting->fontSize = 3;
    root->menuSetting->isShowToolbar = false;
    root->mainWinSetting->mainRect = QRectF(10, 20, 1200, 900);
    root->mainWinSetting->isFullScreen = true;
    root->soundSetting->dealValue = 35;
    root->soundSetting->alertSoundPlayType = SoundSetting::UserFile;
    root->soundSetting->alertSoundPath = QStringLiteral("/sounds/bell.wav");
    auto stored = std::make_shared<MarketCondition>();
    stored->symbolCode = QStringLiteral("3");
    stored->symbolText = QStringLiteral("EUR/JPY");
    stored->enable = false;
    stored->sortIndex = 2;
    root->arrMarketConditionStored = QList<std::shared_ptr<MarketCondition>>{stored};
    root->transferHistorySettingInfo = TransferHistorySettingInfo::initWithDefault();
    root->transferHistorySettingInfo->cashFlowType = QStringLiteral("2");
    root->orderSettings->quitSetting()->confirmQuit = false;
    // The two themes get records of different classes on purpose: if their keys were swapped or
    // shared, the class names checked in expectFilled would not match.
    root->designSettingDataBlue = QuitSetting::initWithDefault(); // any record stands for the colours
    root->designSettingDataWhite = ForegroundSetting::initWithDefault();
    root->currentOrders = QList<platform::ObjectPtr>{RateSetting::initWithDefault()};
    root->newsDetailsPopupRect = QRectF(1, 2, 300, 400);
    return root;
}

// ASSERT_ macros leave only the function they stand in, so each null or size check here guards the
// lines below it, not the caller's. That is also why the helper returns void.
void expectFilled(const UserSetting &back)
{
    ASSERT_NE(back.menuSetting, nullptr);
    EXPECT_EQ(back.menuSetting->fontSize, 3);
    EXPECT_FALSE(back.menuSetting->isShowToolbar);
    ASSERT_NE(back.mainWinSetting, nullptr);
    EXPECT_EQ(back.mainWinSetting->mainRect, QRectF(10, 20, 1200, 900));
    EXPECT_TRUE(back.mainWinSetting->isFullScreen);
    ASSERT_NE(back.soundSetting, nullptr);
    EXPECT_EQ(back.soundSetting->dealValue, 35);
    EXPECT_EQ(back.soundSetting->alertSoundPath, OptionalText("/sounds/bell.wav"));
    ASSERT_TRUE(back.arrMarketConditionStored.has_value());
    ASSERT_EQ(back.arrMarketConditionStored->size(), 1);
    const auto &pair = back.arrMarketConditionStored->at(0);
    EXPECT_EQ(pair->symbolText, OptionalText("EUR/JPY"));
    EXPECT_FALSE(pair->enable);
    EXPECT_EQ(pair->sortIndex, 2u);
    ASSERT_NE(back.transferHistorySettingInfo, nullptr);
    EXPECT_EQ(back.transferHistorySettingInfo->cashFlowType, OptionalText("2"));
    ASSERT_NE(back.orderSettings, nullptr);
    EXPECT_FALSE(back.orderSettings->quitSetting()->confirmQuit);
    // Both themes' colours, each under its own key, as the class stored.
    ASSERT_NE(back.designSettingDataBlue, nullptr);
    EXPECT_EQ(back.designSettingDataBlue->className(), QStringLiteral("QuitSetting"));
    ASSERT_NE(back.designSettingDataWhite, nullptr);
    EXPECT_EQ(back.designSettingDataWhite->className(), QStringLiteral("ForegroundSetting"));
    ASSERT_TRUE(back.currentOrders.has_value());
    ASSERT_EQ(back.currentOrders->size(), 1);
    // The list holds plain object pointers, so the class name is what shows that the entry came
    // back as the class that was stored.
    EXPECT_EQ(back.currentOrders->at(0)->className(), QStringLiteral("RateSetting"));
    EXPECT_EQ(back.newsDetailsPopupRect, QRectF(1, 2, 300, 400));
    // None, not an empty list. MembersComeBackAsTheirOwnRecords sets this member before its round
    // trip, so there the check shows that the archive does not carry it.
    EXPECT_FALSE(back.orderTriggerData.has_value());
}

} // namespace

TEST(UserSettingRecord, MembersComeBackAsTheirOwnRecords)
{
    auto root = filledRoot();
    // filledRoot leaves this member none. It is set here so that the last check in expectFilled
    // means something: a value goes in, and none must come out.
    root->orderTriggerData = QList<platform::ObjectPtr>{QuitSetting::initWithDefault()};
    const auto back = roundTrip(*root);
    ASSERT_NE(back, nullptr);
    expectFilled(*back);
}

TEST(UserSettingRecord, DefaultsHoldTheMembersRecordsDefaults)
{
    const auto root = UserSetting::initWithDefault();
    ASSERT_NE(root->menuSetting, nullptr);
    EXPECT_TRUE(root->menuSetting->isShowToolbar);
    ASSERT_NE(root->mainWinSetting, nullptr);
    EXPECT_EQ(root->mainWinSetting->mainRect.size(), QSizeF(1024, 768));
    ASSERT_NE(root->soundSetting, nullptr);
    // Compared with the record's own default, not a number, so a new default in SoundSetting needs
    // no change here.
    EXPECT_EQ(root->soundSetting->dealValue, SoundSetting::initWithDefault()->dealValue);
    ASSERT_NE(root->orderSettings, nullptr);
    EXPECT_NE(root->orderSettings->alertSetting(), nullptr);
    // Not every member starts with a record: the transfer history stays null and the trend lines
    // have no list until something sets them.
    EXPECT_EQ(root->transferHistorySettingInfo, nullptr);
    EXPECT_FALSE(root->arrTrendlines.has_value());
}

TEST(UserSettingRecord, OlderOrDamagedArchivesLeaveMembersNone)
{
    // Each case writes one archive by hand; the same expectations then apply to all of them, so a
    // mistyped entry must end up exactly like an absent one.
    struct Case
    {
        const char *name;
        FixtureRecord::Writer writer;
    };
    const QList<Case> cases = {
        {"an archive from before every member", [](KeyedArchiver &) {}},
        {"values of the wrong type",
         [](KeyedArchiver &c) {
             // A number where a record belongs. The lines below do the same with texts, with
             // records of another class, and with numbers in place of lists.
             c.encodeInt(1, UserSetting::kMenuSetting);
             c.encodeString(QStringLiteral("x"), UserSetting::kMainWinSetting);
             c.encodeObject(QuitSetting::initWithDefault(), UserSetting::kSoundSetting); // another class
             c.encodeString(QStringLiteral("x"), UserSetting::kMarketConditionStored);
             c.encodeInt(2, UserSetting::kAlertData);
             c.encodeString(QStringLiteral("x"), UserSetting::kOrderSettings);
             c.encodeObject(QuitSetting::initWithDefault(), UserSetting::kTransferHistorySettingInfo);
             c.encodeString(QStringLiteral("x"), UserSetting::kNewsDetailsPopupRect);
             c.encodeInt(3, UserSetting::kCurrentOrders);
         }},
    };
    for (const Case &c : cases) {
        // Puts the case's name into failure messages, since both cases run through the same lines.
        SCOPED_TRACE(c.name);
        const auto back = readFixture<UserSetting>(c.writer);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->menuSetting, nullptr);
        EXPECT_EQ(back->mainWinSetting, nullptr);
        EXPECT_EQ(back->soundSetting, nullptr);
        EXPECT_EQ(back->orderSettings, nullptr);
        EXPECT_EQ(back->transferHistorySettingInfo, nullptr);
        // These lists share one type and can be checked in a loop; the pair list has typed
        // elements and is checked after it. In the second case only alertData and currentOrders
        // were written, as numbers; the others are absent in both.
        for (const ArchivedObjectList *list : {&back->alertData, &back->commentData, &back->arrTrendlines,
                                               &back->chartTemplates, &back->currentOrders,
                                               &back->settingModalWindowIsHidden, &back->positionData,
                                               &back->orderData})
            EXPECT_FALSE(list->has_value());
        EXPECT_FALSE(back->arrMarketConditionStored.has_value());
        // A rectangle has no none state, so an absent or mistyped one reads as a null QRectF.
        EXPECT_EQ(back->newsDetailsPopupRect, QRectF());
    }
    // A stored pair list keeps its readable entries and skips the others.
    const auto mixed = readFixture<UserSetting>([](KeyedArchiver &c) {
        auto pair = std::make_shared<MarketCondition>();
        pair->symbolCode = QStringLiteral("1");
        // Raw pointers go in: pair outlives the call, and the temporary QuitSetting lives until
        // the end of this statement.
        c.encodeObjectArray({pair.get(), QuitSetting::initWithDefault().get()}, UserSetting::kMarketConditionStored);
    });
    ASSERT_NE(mixed, nullptr);
    ASSERT_TRUE(mixed->arrMarketConditionStored.has_value());
    // Two entries were written and one is left: the QuitSetting is dropped without leaving a null
    // in its place, and it does not cost the list its readable entry.
    ASSERT_EQ(mixed->arrMarketConditionStored->size(), 1);
    EXPECT_EQ(mixed->arrMarketConditionStored->at(0)->symbolCode, OptionalText("1"));
}

TEST_F(OrderSettingsTest, WholeRootThroughTheStoreAndBack)
{
    // Comes before the first load because the default order table is expected to list these two
    // codes, in this order.
    setService({"1", "2"});
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    store->updateUserSettingWithUserId(QString());
    EXPECT_TRUE(store->isDefaultSetting());
    EXPECT_EQ(codes(store->userSetting()->orderSettings->tableData()), QStringList({"1", "2"}));

    auto root = filledRoot();
    // at(0) needs a table with at least one row. The changed cell lies deeper than anything
    // expectFilled checks, so it is compared separately at the end.
    root->orderSettings->tableData().at(0)->lotNum.setValue(QStringLiteral("4"));
    store->setUserSetting(root);
    // Cleared before the save, because the load after the reopen is expected to report settings
    // that are no longer the defaults.
    store->setIsDefaultSetting(false);
    store->saveUserSettingWithUserId(QString());

    // Takes the store that reopen returns; the earlier pointer is not used again. The load below
    // must name the same user id as the save.
    store = reopen();
    ASSERT_NE(store, nullptr);
    store->updateUserSettingWithUserId(QString());
    EXPECT_FALSE(store->isDefaultSetting());
    const auto back = store->userSetting();
    ASSERT_NE(back, nullptr);
    expectFilled(*back);
    EXPECT_EQ(back->orderSettings->tableData().at(0)->lotNum.value, QStringLiteral("4"));
    // The load, the save and the second load must all finish without showing a message box.
    EXPECT_TRUE(m_delegate.boxes().isEmpty());
}

TEST_F(StoreTest, PairListAndTransferHistoryPartsAreCopies)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    ASSERT_NE(store, nullptr);
    // Before any user's settings are loaded both getters answer none or null; the load below comes
    // before the first save.
    EXPECT_FALSE(store->getMarketConditionStoredData().has_value());
    EXPECT_EQ(store->getTransferHistorySettingInfoData(), nullptr);
    store->updateUserSettingWithUserId(QString());

    QList<std::shared_ptr<MarketCondition>> pairs{std::make_shared<MarketCondition>()};
    store->saveMarketConditionStored(pairs);
    // Grows the caller's list after the save. The store must still hold one pair, which shows that
    // it kept a list of its own.
    pairs.append(std::make_shared<MarketCondition>());
    auto got = store->getMarketConditionStoredData();
    ASSERT_TRUE(got.has_value());
    ASSERT_EQ(got->size(), 1);
    EXPECT_EQ(got->at(0), pairs.at(0)); // a new list with the same elements
    // The same in the other direction: emptying the returned list leaves the stored one at size 1.
    got->clear();
    EXPECT_EQ(store->getMarketConditionStoredData()->size(), 1);

    auto transfer = TransferHistorySettingInfo::initWithDefault();
    transfer->pageRowSize = QStringLiteral("50");
    store->saveTransferHistorySettingInfo(transfer);
    // Unlike the pairs, this record is itself copied, both ways. Saved with 50, it stays 50 when
    // the caller's object becomes 100, and again when the object handed out is set to 10.
    transfer->pageRowSize = QStringLiteral("100");
    auto stored = store->getTransferHistorySettingInfoData();
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, transfer);
    EXPECT_EQ(stored->pageRowSize, OptionalText("50"));
    stored->pageRowSize = QStringLiteral("10");
    EXPECT_EQ(store->getTransferHistorySettingInfoData()->pageRowSize, OptionalText("50"));
}
