// The session's start of the main window: the theme loaded before any window
// of the session, the saved or default layout handed over, the stored pairs
// on a start on the defaults, and the server-saved setting.
#include "AppTestSupport.h"
#include "WebService/dto/ServerSavedSettingDto.h"
#include "core/settings/MainWinSetting.h"
#include "core/settings/MarketCondition.h"
#include "core/settings/MenuSetting.h"
#include "core/settings/OrderInitialSettings.h"
#include "core/settings/OrderOperationSettings.h"
#include "core/settings/OrderSettings.h"
#include "push/cache/DataProvider.h"
#include "session/MainWindowHandOver.h"
#include "ui/calendar/CalendarThemeManager.h"
#include "ui/theme/ColorDataBases.h"

using namespace apptest;

namespace {

// Takes the real main window's place behind the hand-over interface. It keeps the arguments of the
// latest startInitMainWin and logs the two start calls in order, so a test can check what was
// handed over and when. The logout and data notices do nothing and leave no entry, so they never
// disturb a comparison of the whole log.
class RecordingMainWindow : public MainWindowHandOver
{
public:
    void startInitMainWin(const std::shared_ptr<MainWinSetting> &l, const std::shared_ptr<MenuSetting> &m,
                          bool isDefault) override
    {
        layout = l;
        menu = m;
        defaults = isDefault;
        // The colour of the tables loaded when the main window is first told.
        innerBackground = ColorDataBases::colorTheme();
        calls.append(QStringLiteral("startInitMainWin"));
    }
    void startMainWindow(LoginWinCtrl *) override { calls.append(QStringLiteral("startMainWindow")); }
    void getDataNotify() override {}
    void performLogOut() override {}

    std::shared_ptr<MainWinSetting> layout;
    std::shared_ptr<MenuSetting> menu;
    bool defaults = false;
    // Read during the call and kept, so tables loaded after the hand-over cannot change what a
    // test sees here.
    OptionalColor innerBackground;
    QStringList calls;
};

// Gives the code, the sequence and the enabled flag, the three values these tests set on a pair.
std::shared_ptr<MarketCondition> storedPair(const char *code, int sequence, bool enable)
{
    auto pair = std::make_shared<MarketCondition>();
    pair->symbolCode = QString::fromLatin1(code);
    pair->symbolSequence = sequence;
    pair->enable = enable;
    return pair;
}

class MainWindowStartTest : public AppFixture
{
protected:
    // The order settings are one shared instance, so they are reset on both sides of a test:
    // nothing comes in from an earlier test and nothing is left for the next.
    void SetUp() override
    {
        AppFixture::SetUp();
        OrderSettings::resetSharedInstanceForTesting();
    }
    void TearDown() override
    {
        OrderSettings::resetSharedInstanceForTesting();
        ColorDataBases::reset();
        AppFixture::TearDown();
    }
    // The hand-over has to be in the options before the session starts. The session gets a plain
    // pointer to a fixture member, which still exists while TearDown runs.
    AppSession &startWithMainWindow()
    {
        AppSession::Options o = options();
        o.mainWindowHandOver = &mainWindow;
        return start(o);
    }

    RecordingMainWindow mainWindow;
};

} // namespace

TEST_F(MainWindowStartTest, OnTheDefaultsTheWhiteThemeLoadsFirstAndThePairsComeOutEnabledInOrder)
{
    AppSession &session = startWithMainWindow();
    SettingInfo *store = SettingInfo::getSettingInfo();
    store->setThemeType(1);
    store->setIsDefaultSetting(true);
    // Resets the colour tables, so the colour recorded at the hand-over comes from the start
    // itself and not from an earlier load.
    ColorDataBases::reset();
    // Out of order and partly disabled on purpose: sequences 30, 10, 20 must come back as codes 1,
    // 2, 3, and the two disabled pairs must come back enabled.
    session.dataProvider()->setSoftArrMarketConditionStoredForCalculating(
        {storedPair("3", 30, false), storedPair("1", 10, true), storedPair("2", 20, false)});

    session.startInitMainWin();
    session.doneInitial(nullptr);

    // Compares the whole log, so a swapped, repeated or absent start call fails.
    EXPECT_EQ(mainWindow.calls, (QStringList{QStringLiteral("startInitMainWin"), QStringLiteral("startMainWindow")}));
    EXPECT_TRUE(mainWindow.defaults);
    ASSERT_TRUE(mainWindow.layout);
    ASSERT_TRUE(mainWindow.menu);
    // The white theme's tables were in place before the main window heard of anything.
    EXPECT_EQ(mainWindow.innerBackground, QColor(0xF4, 0xF6, 0xF9));
    QStringList codes;
    for (const auto &pair : session.dataProvider()->getSoftArrMarketConditionStoredForCalculating()) {
        EXPECT_TRUE(pair->enable) << pair->symbolCode->toStdString();
        codes.append(*pair->symbolCode);
    }
    EXPECT_EQ(codes, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

// The calendar's colours are built once from the theme in use: a session
// on the defaults in the other theme (a new user after a blue session in
// the same program) gets its own, never the ones of the theme before.
TEST_F(MainWindowStartTest, ASessionInTheOtherThemeGivesTheCalendarThatThemesColours)
{
    AppSession &session = startWithMainWindow();
    SettingInfo *store = SettingInfo::getSettingInfo();
    // Stores the theme and the kind of settings first, then runs a whole start, because the start
    // is what has to bring the calendar in line with the stored theme.
    const auto headerColourIn = [&](int theme, bool isDefault) {
        store->setThemeType(theme);
        store->setIsDefaultSetting(isDefault);
        session.startInitMainWin();
        return CalendarThemeManager::getThemeManager()->headerForegroundColor();
    };
    // The blue start comes first, so calendar colours of the other theme already exist when the
    // first white start runs.
    const OptionalColor blue = headerColourIn(0, false);
    for (const bool isDefault : {true, false}) {
        SCOPED_TRACE(isDefault ? "on the defaults" : "on saved settings");
        const OptionalColor white = headerColourIn(1, isDefault);
        // An empty colour would also differ from blue, so the next check means something only once
        // a colour is there.
        ASSERT_TRUE(white);
        EXPECT_NE(white, blue);
        // Forces a rebuild from the theme now in use. The same colour again shows that the start
        // had already given the calendar this theme's own.
        CalendarThemeManager::reset();
        EXPECT_EQ(CalendarThemeManager::getThemeManager()->headerForegroundColor(), white);
        // Checks the way back too, and leaves blue in place for the second round.
        EXPECT_EQ(headerColourIn(0, isDefault), blue);
    }
    // The fixture's TearDown does not reset the calendar colours itself, so the test does.
    CalendarThemeManager::reset();
}

TEST_F(MainWindowStartTest, OnTheSavedSettingsTheSavedLayoutIsHandedOverAndThePairsStayAsTheyAre)
{
    AppSession &session = startWithMainWindow();
    SettingInfo *store = SettingInfo::getSettingInfo();
    store->setThemeType(0);
    store->setIsDefaultSetting(false);
    auto user = UserSetting::initWithDefault();
    user->mainWinSetting->selectedTabIndex = 5;
    user->menuSetting->isZooming = true;
    // The changed settings go into the store before the start, which hands over the layout and
    // menu from there. Tab index 5 and the zoom flag are the marks looked for afterwards.
    store->setUserSetting(user);
    // Had the start sorted or enabled these as it does on the defaults, code 1 would come first
    // and code 3 would be enabled.
    session.dataProvider()->setSoftArrMarketConditionStoredForCalculating(
        {storedPair("3", 30, false), storedPair("1", 10, true)});

    session.startInitMainWin();

    EXPECT_FALSE(mainWindow.defaults);
    ASSERT_TRUE(mainWindow.layout);
    EXPECT_EQ(mainWindow.layout->selectedTabIndex, 5u);
    EXPECT_TRUE(mainWindow.menu->isZooming);
    EXPECT_EQ(mainWindow.innerBackground, QColor(0x0F, 0x1B, 0x2D));
    const auto pairs = session.dataProvider()->getSoftArrMarketConditionStoredForCalculating();
    // Stops the test on a wrong count, since first() must not be called on an empty list.
    ASSERT_EQ(pairs.size(), 2);
    EXPECT_EQ(pairs.first()->symbolCode, QStringLiteral("3"));
    EXPECT_FALSE(pairs.first()->enable);
}

TEST_F(MainWindowStartTest, TheServerSavedSettingAppliesOnlyWithFlagOneAndASetting)
{
    // Each value differs from the one put in place below (1 against 2, 2 against 1, 1 against 2),
    // so an applied setting shows in every field.
    ServerSavedSettingDto saved;
    saved.straddle = QStringLiteral("1");
    saved.closeSeq = QStringLiteral("2");
    saved.closeOption = QStringLiteral("1");
    const struct
    {
        const char *name;
        // An absent flag and an empty one are separate cases, and neither may apply the setting.
        OptionalText flag;
        std::optional<ServerSavedSettingDto> setting;
        bool applies;
    } cases[] = {
        {"flag 1", QStringLiteral("1"), saved, true},
        {"flag 0", QStringLiteral("0"), saved, false},
        {"flag 2", QStringLiteral("2"), saved, false},
        {"empty flag", QString(), saved, false},
        {"no flag", std::nullopt, saved, false},
        {"flag 1 without a setting", QStringLiteral("1"), std::nullopt, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh instance for each case, so the values applied by the first case cannot reach the
        // later ones.
        OrderSettings::resetSharedInstanceForTesting();
        const auto settings = OrderSettings::getOrderSettings();
        // Changes a copy and sets it back, so the other fields keep their values.
        auto initial = std::make_shared<OrderInitialSettings>(*settings->orderInitial());
        initial->crossOrder = initial->ifDoneOCOCrossOrder = initial->pipcrossOrder = 2;
        settings->setOrderInitial(initial);
        auto operation = std::make_shared<OrderOperationSettings>(*settings->orderOperation());
        operation->closeSeq = 1;
        operation->closeOption = 2;
        settings->setOrderOperation(operation);

        EXPECT_EQ(AppSession::updateServerSavedSetting(c.flag, c.setting), c.applies);
        const auto after = OrderSettings::getOrderSettings();
        // The single straddle value drives all three cross-order fields: text "1" turns them from
        // 2 to 1 when applied, otherwise they stay at 2.
        const int cross = c.applies ? 1 : 2;
        EXPECT_EQ(after->orderInitial()->crossOrder, cross);
        EXPECT_EQ(after->orderInitial()->ifDoneOCOCrossOrder, cross);
        EXPECT_EQ(after->orderInitial()->pipcrossOrder, cross);
        EXPECT_EQ(after->orderOperation()->closeSeq, c.applies ? 2 : 1);
        EXPECT_EQ(after->orderOperation()->closeOption, c.applies ? 1 : 2);
    }
}
