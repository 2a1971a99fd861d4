#include <gtest/gtest.h>

#include <QObject>
#include "BuildConfig.h"
#include "UiTestDoubles.h"
#include "platform/NotificationCenter.h"
#include "appearance/ColorDataBases.h"
#include "ui/design/DesignSettingData.h"
#include "ui/theme/ImageSellBuyManager.h"

namespace {

// An archive as older versions wrote it: only the colours they knew.
class OlderDesignRecord : public platform::ArchivedObject
{
public:
    // Archives under the real class's name, so that the unarchiver builds a DesignSettingData from
    // these bytes.
    QString className() const override { return QStringLiteral("DesignSettingData"); }
    void encodeWithCoder(platform::KeyedArchiver &coder) const override
    {
        // Each colour gets a code of its own, 0x102030 for index 0 and 0x102033 for index 3, so a
        // mix-up of keys shows.
        for (int i = 0; i < count; ++i)
            coder.encodeInteger(0x102030 + i, DesignSettingData::archiveKeyAt(i));
        for (const auto &[key, value] : extra)
            coder.encodeVariant(value, key);
    }
    // Left empty because the record is only written; reading is done by DesignSettingData.
    void initWithCoder(const platform::KeyedUnarchiver &) override {}
    std::shared_ptr<platform::ArchivedObject> copy() const override { return std::make_shared<OlderDesignRecord>(*this); }
    // By default the record holds each theme colour and no margin-bar colour. A test that sets it
    // to 0 writes the entries of extra alone.
    int count = DesignSettingData::kThemeColorCount;
    QList<std::pair<QString, QVariant>> extra;
};

// Takes the base type so that a real set and the older record go the same way through the
// archiver. Callers assert the result before they use it.
std::shared_ptr<DesignSettingData> roundTrip(const platform::ArchivedObject &record)
{
    const QByteArray bytes = platform::KeyedArchiver::archivedDataWithRootObject(record);
    return platform::KeyedUnarchiver::unarchive<DesignSettingData>(bytes);
}

QColor yellow() { return QColor::fromRgbF(1, 1, 0); }
QColor black() { return QColor::fromRgbF(0, 0, 0); }

// Runs each of its tests once per theme; the parameter is the number handed to loadTheme.
class DesignColours : public ::testing::TestWithParam<int>
{
protected:
    // The reset comes last, so a set requested by the test is built from the fake settings and the
    // theme just loaded.
    void SetUp() override
    {
        uitest::installFakeSettings();
        uitest::loadTheme(GetParam());
        DesignSettingData::reset();
    }
    // Goes back to theme 0 and fresh settings, so that a run with theme 1 leaves nothing to the
    // tests after it.
    void TearDown() override
    {
        DesignSettingData::reset();
        uitest::installFakeSettings();
        uitest::loadTheme(0);
    }
};

TEST_P(DesignColours, DefaultsComeFromTheThemeTable)
{
    const DesignSettingData set;
    const QMap<QString, QColor> defaults = ColorDataBases::designDatabaseDefault();
    for (int i = 0; i < DesignSettingData::kThemeColorCount; ++i) {
        // The accessor gives an optional, so its presence is asserted before it is dereferenced.
        ASSERT_TRUE(set.colorAt(i)) << i;
        EXPECT_EQ(*set.colorAt(i), defaults.value(DesignSettingData::defaultsKeyAt(i))) << i;
    }
    EXPECT_EQ(set.marginBar_basicTextcolor(), black());
    EXPECT_EQ(set.marginBar_minusValueTextcolor(), ColorDataBases::colorNegativeNumber());
    EXPECT_EQ(set.marginBar_below200ValueTextcolor(), black());
    EXPECT_EQ(set.marginBar_above200ValueTextcolor(), black());
    EXPECT_EQ(set.marginBar_below200ValueBgcolor(), yellow());

    const bool white = GetParam() != 0;
    // The zero and plus texts follow the theme in the second broker's build under both themes, but
    // in the main broker's build only under the white one. The main build with theme 0 therefore
    // expects black for both.
    const bool themeColours = BuildConfig::isSecondBrokerBuild || (BuildConfig::isMainBrokerBuild && white);
    EXPECT_EQ(set.marginBar_zeroValueTextcolor(), themeColours ? ColorDataBases::colorZeroNumber() : black());
    EXPECT_EQ(set.marginBar_plusValueTextcolor(), themeColours ? ColorDataBases::colorPositiveNumber() : black());
}

TEST_P(DesignColours, ArchiveKeepsEveryColourAsItsCode)
{
    DesignSettingData set;
    // The factor gives each index a different code without one channel running into the next:
    // index 0 is 0x010203 and index 40 is 0x29527B.
    for (int i = 0; i < DesignSettingData::kColorCount; ++i)
        set.setColorAt(i, ColorCorvane::colorFromCodeValue(0x010203 * (i + 1)));
    // Alpha is not stored: a half-transparent colour comes back opaque.
    set.setRate_headerBgColor(QColor::fromRgbF(1.0f, 0.0f, 0.0f, 0.5f));
    // An absent colour is written as 0.
    set.setList_commonTextColor(std::nullopt);

    const auto back = roundTrip(set);
    ASSERT_TRUE(back);
    for (int i = 0; i < DesignSettingData::kColorCount; ++i) {
        ASSERT_TRUE(back->colorAt(i)) << i;
        // Compared by code and not as QColor, because the header colour set above is half
        // transparent and comes back with alpha 255.
        EXPECT_EQ(ColorCorvane::colorCodeValue(back->colorAt(i)), ColorCorvane::colorCodeValue(set.colorAt(i))) << i;
        EXPECT_EQ(back->colorAt(i)->alpha(), 255) << i;
    }
    EXPECT_EQ(ColorCorvane::colorCodeValue(back->rate_headerBgColor()), 0xFF0000);
    EXPECT_EQ(*back->list_commonTextColor(), black());
}

TEST_P(DesignColours, OlderArchivesGetTheMarginBarDefaults)
{
    // Its default count leaves out the margin-bar keys, which the reading has to make up for.
    const OlderDesignRecord older;
    const auto back = roundTrip(older);
    ASSERT_TRUE(back);
    for (int i = 0; i < DesignSettingData::kThemeColorCount; ++i)
        EXPECT_EQ(ColorCorvane::colorCodeValue(back->colorAt(i)), 0x102030 + i) << i;
    const DesignSettingData defaults;
    // The margin-bar colours must equal those of a set built under the same theme, not the black
    // that a missing theme colour reads as.
    for (int i = DesignSettingData::kThemeColorCount; i < DesignSettingData::kColorCount; ++i)
        EXPECT_EQ(back->colorAt(i), defaults.colorAt(i)) << i;
    EXPECT_EQ(back->marginBar_basicTextcolor(), black());
    EXPECT_EQ(back->marginBar_below200ValueBgcolor(), yellow());
    EXPECT_EQ(back->marginBar_minusValueTextcolor(), ColorDataBases::colorNegativeNumber());
}

TEST_P(DesignColours, MissingAndDamagedEntriesLoseNothingElse)
{
    OlderDesignRecord record;
    record.count = 0;
    // Three kinds of damage: a text where a number belongs, a negative number, and 0x1000000, one
    // above the largest 24-bit code 0xFFFFFF. The valid entries at 4 and 40 show that reading goes
    // on after them.
    record.extra = {{DesignSettingData::archiveKeyAt(1), QStringLiteral("red")},
                    {DesignSettingData::archiveKeyAt(2), qint64(-5)},
                    {DesignSettingData::archiveKeyAt(3), qint64(0x1000000)},
                    {DesignSettingData::archiveKeyAt(4), qint64(0xABCDEF)},
                    {DesignSettingData::archiveKeyAt(40), qint64(0x00FF00)}};
    const auto back = roundTrip(record);
    ASSERT_TRUE(back);
    const DesignSettingData defaults;
    // Missing: black, as older archives always read.
    EXPECT_EQ(back->colorAt(0), black());
    // Not a colour code: the colour keeps its default.
    EXPECT_EQ(back->colorAt(1), defaults.colorAt(1));
    EXPECT_EQ(back->colorAt(2), defaults.colorAt(2));
    EXPECT_EQ(back->colorAt(3), defaults.colorAt(3));
    EXPECT_EQ(ColorCorvane::colorCodeValue(back->colorAt(4)), 0xABCDEF);
    // The background of the ratio is read on its own, without the other margin-bar keys.
    EXPECT_EQ(ColorCorvane::colorCodeValue(back->marginBar_below200ValueBgcolor()), 0x00FF00);
    EXPECT_EQ(back->marginBar_basicTextcolor(), black());
}

TEST_P(DesignColours, CopiesFillMissingMarginBarColours)
{
    DesignSettingData set;
    set.setRate_headerTextColor(QColor(1, 2, 3));
    set.setMarginBar_basicTextcolor(std::nullopt);
    // Given on purpose while the basic text colour is absent: the copy drops it as well, so the
    // loop over 34 to 39 finds the default in its place.
    set.setMarginBar_zeroValueTextcolor(QColor(9, 9, 9));
    // Lies outside that group of six and is filled in by itself.
    set.setMarginBar_below200ValueBgcolor(std::nullopt);
    set.setList_plusValueTextColor(std::nullopt);

    // copy() returns the archive's base type, so the cast also shows that the copy is a full
    // DesignSettingData.
    const auto copy = std::dynamic_pointer_cast<DesignSettingData>(set.copy());
    ASSERT_TRUE(copy);
    const DesignSettingData defaults;
    EXPECT_EQ(copy->rate_headerTextColor(), QColor(1, 2, 3));
    // An absent list colour stays absent.
    EXPECT_FALSE(copy->list_plusValueTextColor());
    // Without colour 35 the six margin-bar text colours all take their defaults.
    for (int i = 34; i < 40; ++i)
        EXPECT_EQ(copy->colorAt(i), defaults.colorAt(i)) << i;
    EXPECT_EQ(copy->marginBar_below200ValueBgcolor(), yellow());
    // The copy is independent.
    copy->setRate_headerTextColor(QColor(4, 5, 6));
    EXPECT_EQ(set.rate_headerTextColor(), QColor(1, 2, 3));
}

// The last argument only names the runs in the test output, "blue" for 0 and "white" for 1.
INSTANTIATE_TEST_SUITE_P(BothThemes, DesignColours, ::testing::Values(0, 1),
                         [](const auto &param) { return param.param == 0 ? "blue" : "white"; });

// For the tests of the shared set, which need one theme only. Theme 0 stays loaded, so the
// teardown has just the set and the settings to put back.
class ProcessWideDesign : public ::testing::Test
{
protected:
    void SetUp() override
    {
        uitest::installFakeSettings();
        uitest::loadTheme(0);
        DesignSettingData::reset();
    }
    void TearDown() override
    {
        DesignSettingData::reset();
        uitest::installFakeSettings();
    }
};

TEST_F(ProcessWideDesign, FirstRequestGivesDefaultsAndColoursTheBadges)
{
    const auto set = DesignSettingData::getDesignSettingData();
    ASSERT_TRUE(set);
    // A second request returns the same object, not an equal one, so a change made through one
    // pointer is seen by all holders.
    EXPECT_EQ(set, DesignSettingData::getDesignSettingData());
    EXPECT_EQ(set->list_sellIconBgColor(), ColorDataBases::colorForKey("Table", "Cell.Sell.Background"));
    // The badges are read after the set was requested, since that request is what colours them. In
    // these tests types 0 and 2 carry the sell colours, 1 and 3 the buy colours.
    const CustomImageSellBuy *sell = ImageSellBuyManager::sharedInstance().getImageCellWithType(0);
    const CustomImageSellBuy *buy = ImageSellBuyManager::sharedInstance().getImageCellWithType(3);
    EXPECT_EQ(sell->bgColor(), *set->list_sellIconBgColor());
    EXPECT_EQ(sell->borderColor(), *set->list_sellIconBorderColor());
    EXPECT_EQ(buy->textColor(), *set->list_buyIconTextColor());
}

TEST_F(ProcessWideDesign, StoredSetIsReadAsACopyAndSavedAsACopy)
{
    auto stored = std::make_shared<DesignSettingData>();
    stored->setRate_headerBgColor(QColor(10, 20, 30));
    uitest::fakeSettings().storedDesignSet = stored;

    const auto set = DesignSettingData::getDesignSettingData();
    EXPECT_EQ(set->rate_headerBgColor(), QColor(10, 20, 30));
    // Changes the shared set only; the stored object must keep (10, 20, 30), which shows that the
    // two are separate.
    set->setRate_headerBgColor(QColor(40, 50, 60));
    EXPECT_EQ(stored->rate_headerBgColor(), QColor(10, 20, 30));

    // Forgetting the set reads the stored one again: unsaved changes are gone.
    DesignSettingData::reset();
    EXPECT_EQ(DesignSettingData::getDesignSettingData()->rate_headerBgColor(), QColor(10, 20, 30));

    // Edits the shared set in place through the returned pointer, and save() then has to pick up
    // this colour.
    DesignSettingData::getDesignSettingData()->setRate_headerBgColor(QColor(70, 80, 90));
    DesignSettingData::save();
    ASSERT_EQ(uitest::fakeSettings().saveCount, 1);
    const auto saved = std::dynamic_pointer_cast<DesignSettingData>(uitest::fakeSettings().savedDesignSet);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->rate_headerBgColor(), QColor(70, 80, 90));
    // Were the same object handed over, later edits would change the saved set without a save.
    EXPECT_NE(saved.get(), DesignSettingData::getDesignSettingData().get());
}

TEST_F(ProcessWideDesign, SaveWithoutASetStoresNothing)
{
    // The fixture has just dropped the shared set, and saving must not create one merely to store
    // it.
    DesignSettingData::save();
    EXPECT_EQ(uitest::fakeSettings().saveCount, 0);
}

TEST_F(ProcessWideDesign, SweepoutRestoresDefaultsAndRecoloursTheBadges)
{
    auto stored = std::make_shared<DesignSettingData>();
    stored->setList_buyIconBgColor(QColor(1, 1, 1));
    uitest::fakeSettings().storedDesignSet = stored;
    // This request takes the stored colour over and paints the badge with it, so that the sweepout
    // has something to undo.
    const auto set = DesignSettingData::getDesignSettingData();
    EXPECT_EQ(ImageSellBuyManager::sharedInstance().getImageCellWithType(1)->bgColor(), QColor(1, 1, 1));

    DesignSettingData::sweepout();
    const OptionalColor themeBuy = ColorDataBases::colorForKey("Table", "Cell.Buy.Background");
    // Requested anew, because the pointer taken above dates from before the sweepout.
    EXPECT_EQ(DesignSettingData::getDesignSettingData()->list_buyIconBgColor(), themeBuy);
    EXPECT_EQ(ImageSellBuyManager::sharedInstance().getImageCellWithType(1)->bgColor(), *themeBuy);
}

TEST_F(ProcessWideDesign, InstallingASetRecoloursAndTellsObservers)
{
    QObject observer;
    int told = 0;
    QColor seen;
    platform::NotificationCenter::defaultCenter().addObserver(&observer, NOTIFICATION_CHANGE_DESIGN_SETTING,
                                                              [&](const platform::Notification &) {
                                                                  ++told;
                                                                  // Read inside the handler on purpose: the new set
                                                                  // must already be in force when observers are told,
                                                                  // or this would see the old colour.
                                                                  seen = *DesignSettingData::getDesignSettingData()
                                                                              ->list_sellIconTextColor();
                                                              });
    DesignSettingData working;
    working.setList_sellIconTextColor(QColor(200, 100, 50));
    DesignSettingData::installDesignSettingData(working);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(seen, QColor(200, 100, 50));
    EXPECT_EQ(ImageSellBuyManager::sharedInstance().getImageCellWithType(2)->textColor(), QColor(200, 100, 50));
    // The window's working set stays its own.
    working.setList_sellIconTextColor(QColor(0, 0, 0));
    // Installing took a copy, so turning the working set black afterwards leaves (200, 100, 50) in
    // force.
    EXPECT_EQ(DesignSettingData::getDesignSettingData()->list_sellIconTextColor(), QColor(200, 100, 50));
    // The handler refers to local variables of this test, so it must be gone before they are.
    platform::NotificationCenter::defaultCenter().removeObserver(&observer);
}

} // namespace
