// The history screens and dialogs as a trader sees them, with the demo
// account's records: the order, dealing and cash-flow histories, today's
// dealings with its summary, the search dialog and the change history, in
// both themes and both languages, every text whole, and the pictures in the
// test output.
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QLabel>
#include <gtest/gtest.h>

#include "HistoryTestSupport.h"
#include "WebService/dto/InputOrderDto.h"
#include "core/SettingInfo.h"
#include "history/DealingHistoryAutoViewCtrl.h"
#include "history/DealingHistoryViewCtrl.h"
#include "history/HistoryPeriod.h"
#include "history/HistorySearchConditionInputDlgCtrl.h"
#include "history/HistorySearchRunner.h"
#include "history/HistoryTotalsBox.h"
#include "history/OrderHistoryConfirmCtrl.h"
#include "history/OrderHistoryCtrl.h"
#include "history/TransferHistoryViewCtr.h"
#include "support/TestOutput.h"
#include "support/TextFit.h"
#include "ui/design/DesignSettingData.h"
#include "ui/kit/UiSettingsHooks.h"
#include "ui/theme/ColorDataBases.h"
#include "ui/theme/ImageSellBuyManager.h"
#include "ui/widgets/RadioMatrix.h"

namespace {

using historytest::HistorySession;

// Theme 0 loads the "blue" colours, any other number the "white" ones. The order matters: the hook
// and the colour databases are renewed first, and the sell and buy images are made last, when the
// new colours are in place.
void loadTheme(int themeType)
{
    // The hook set below stays installed after this call returns, so the number it reads has to be
    // static. The lambda captures nothing and sees each later change of the value.
    static int current = 0;
    current = themeType;
    // Starts from a copy of the hooks now in force, so that only themeType is replaced and the
    // other hooks keep working.
    UiSettingsHooks hooks = uiSettingsHooks();
    hooks.themeType = [] { return current; };
    setUiSettingsHooks(hooks);
    ColorDataBases::reset();
    ColorDataBases::loadColorDatabasesWithThemeName(themeType == 0 ? QStringLiteral("blue") : QStringLiteral("white"));
    DesignSettingData::reset();
    ImageSellBuyManager::applyColorForImageSellBuy();
}

// Builds a new search condition on each call, so nothing a screen does to its own condition
// reaches the next screen. The days are counted from today, which keeps the range moving with the
// calendar.
std::shared_ptr<HistorySearchModel> lastMonths()
{
    auto m = std::make_shared<HistorySearchModel>();
    m->durationEnum = historyperiod::kRange;
    m->fromDate = QDate::currentDate().addDays(-120).startOfDay();
    m->fromTime = historyperiod::timeOfDay(0, 0, 0);
    // The range runs to the end of tomorrow, so a record stamped today is inside it at any hour.
    m->toDate = QDate::currentDate().addDays(1).startOfDay();
    m->toTime = historyperiod::timeOfDay(23, 59, 59);
    // The two texts repeat the dates and times set above and must be changed together with them.
    m->strTimeFrom = historyperiod::periodText(*m->fromDate, 0, 0, 0);
    m->strTimeTo1 = historyperiod::periodText(*m->toDate, 23, 59, 59);
    // The loop goes over pointers to the five fields; a list of the values would hold copies, and
    // the assignments would be lost.
    for (OptionalText *code :
         {&m->currencyPairEnum, &m->sellBuyTypeEnum, &m->dealingTypeEnum, &m->recepTransferTypeEnum, &m->subjectEnum})
        *code = QStringLiteral("-1");
    return m;
}

class HistoryGallerySimTest : public SimSuiteTest<HistoryGallerySimTest>
{
public:
    static QStringList simArguments() { return HistorySession::simArguments(); }

protected:
    void SetUp() override
    {
        SimSuiteTest::SetUp();
        // A fatal failure in the base's SetUp ends only that function, so it is asked for here
        // before the session is started on the service.
        if (HasFatalFailure())
            return;
        QString why;
        ASSERT_TRUE(session.start(*sim, &why)) << why.toStdString();
    }
    void TearDown() override
    {
        // Running searches end and their queued events are delivered before the session they use
        // is stopped.
        historysearch::waitForIdle();
        processMainEvents(20);
        // Language and theme belong to the whole process. They go back to 0 here rather than at
        // the end of the test, because TearDown also runs after a failed ASSERT. Without a
        // settings store there is no language to put back.
        if (SettingInfo *store = SettingInfo::existingSettingInfo())
            store->setLanguageType(0);
        loadTheme(0);
        session.stop();
    }
    // Theme 1 and language 1 save "orders" as history-orders-white-en.png. A later call with the
    // same three values writes the same path again.
    void save(QWidget &w, const QString &name, int theme, int language)
    {
        const QString path =
            QStringLiteral("%1/history-%2-%3-%4.png")
                .arg(testsupport::testOutputDir(), name, theme == 0 ? QStringLiteral("blue") : QStringLiteral("white"),
                     language == 0 ? QStringLiteral("ja") : QStringLiteral("en"));
        EXPECT_TRUE(w.grab().save(path)) << path.toStdString();
    }
    // Works for screens that can be made without arguments and share the calls used below. A
    // failed ASSERT leaves only this function, so the test goes on with the next screen.
    template <class Screen>
    void shoot(const QString &name, int theme, int language)
    {
        SCOPED_TRACE(name.toStdString());
        Screen screen;
        // The condition is set before the screen is shown; the wait below then expects exactly one
        // finished result.
        screen.setHistorySearchModel(lastMonths());
        screen.resize(1180, 430);
        screen.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
        ASSERT_TRUE(testsupport::waitFor([&] { return screen.resultsShown() == 1; }));
        EXPECT_GT(screen.contentTable()->rowCount(), 0);
        // Comparing the description with an empty text, instead of counting, makes a failure print
        // which texts are cut off.
        EXPECT_EQ(testsupport::describeClippedTexts(testsupport::clippedTexts(&screen)), QString());
        // "Caption:text" in Japanese, "Caption: text" in English.
        const QString line = screen.controls().lblDuration->text();
        const qsizetype colon = line.indexOf(u':');
        // Refuses both a missing colon (-1) and an empty caption (0) before the position is used.
        ASSERT_GT(colon, 0) << qPrintable(line);
        // One comparison checks both ways: language 1 must have the space, language 0 must not.
        EXPECT_EQ(line.at(colon + 1) == u' ', language == 1) << qPrintable(line);
        save(screen, name, theme, language);
    }

    HistorySession session;
    historytest::BoxWatcher boxes;
};

// Four passes, two themes by two languages, save seven pictures each, 28 in all. An ASSERT in this
// body ends the whole test, unlike one inside shoot.
TEST_F(HistoryGallerySimTest, EveryScreenAndDialogInBothThemesAndLanguages)
{
    SettingInfo *store = SettingInfo::getSettingInfo();
    // The order is placed once before the loops and serves all four passes. An empty order id
    // means it was not accepted, and the test stops here.
    ASSERT_NE(store, nullptr);
    // A deal of today for today's dealings.
    ASSERT_FALSE(runOnWorker([this] {
                     const InputOrderDto dto = InputOrderDto::initWithData(
                         QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QString(),
                         QString(), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3"), QString(), QString(),
                         QString(), QString(), QString(), QString(), QStringLiteral("1"), QString(), QString(),
                         QString());
                     NSCustomResult e;
                     return textOrEmpty(session.client->executeNormalOrder(dto, e, QStringLiteral("gallery")));
                 }).isEmpty());
    for (int theme : {0, 1}) {
        loadTheme(theme);
        for (int language : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "theme " << theme << " language " << language);
            store->setLanguageType(language);
            // loadTheme made these images under the language set before this line, so they are
            // made again after the switch.
            ImageSellBuyManager::applyColorForImageSellBuy();
            shoot<OrderHistoryCtrl>(QStringLiteral("orders"), theme, language);
            shoot<DealingHistoryViewCtrl>(QStringLiteral("dealings"), theme, language);
            shoot<TransferHistoryViewCtr>(QStringLiteral("cash-flows"), theme, language);
            {
                // Each window has its own block and is destroyed before the next one opens.
                DealingHistoryAutoViewCtrl today;
                today.resize(1180, 400);
                today.openFanOut(DealingHistoryAutoViewCtrl::kScreenType, 0);
                today.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&today));
                ASSERT_TRUE(testsupport::waitFor([&] { return today.contentTable()->rowCount() > 0; }));
                // The start of the day the order settings hold (by default 00:00).
                EXPECT_EQ(today.startTimeMatrix()->selectedTag(), today.isCalendarBase() ? 0 : 1);
                // Together with the check above this means that tag 0 is the selected one.
                EXPECT_TRUE(today.isCalendarBase());
                today.btnDisplaySummary()->setChecked(true);
                // Setting the check mark in code sends no clicked signal, so the action is called
                // by hand.
                today.actDisplaySummary();
                ASSERT_TRUE(testsupport::waitFor([&] { return today.summaryDto().has_value(); }));
                EXPECT_EQ(testsupport::describeClippedTexts(testsupport::clippedTexts(&today)), QString());
                save(today, QStringLiteral("today"), theme, language);
                today.closeScreen();
            }
            {
                HistorySearchConditionInputDlgCtrl dialog;
                dialog.prepareAsNew();
                dialog.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
                EXPECT_EQ(testsupport::describeClippedTexts(testsupport::clippedTexts(&dialog)), QString());
                save(dialog, QStringLiteral("search-dealings"), theme, language);
                dialog.popSearchingHistory()->setCurrentIndex(HistorySearchConditionInputDlgCtrl::Transfer);
                // Choosing an index in code does not send the combo box's activated signal, so the
                // handler is called directly. The texts are then checked a second time, for the
                // cash-flow form.
                dialog.popHistorySearch();
                EXPECT_EQ(testsupport::describeClippedTexts(testsupport::clippedTexts(&dialog)), QString());
                save(dialog, QStringLiteral("search-cash-flows"), theme, language);
                dialog.btnCancel();
            }
            {
                OrderHistoryConfirmCtrl changes;
                // The three rows expected below belong to this order of the demo records; another
                // id needs its own count.
                changes.setStringOrderId(QStringLiteral("4000004"));
                changes.setStringCurrencyPair(QStringLiteral("USD/JPY"));
                changes.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&changes));
                ASSERT_TRUE(testsupport::waitFor([&] { return changes.isLoadFinished(); }));
                EXPECT_EQ(changes.contentTable()->rowCount(), 3);
                EXPECT_EQ(testsupport::describeClippedTexts(testsupport::clippedTexts(&changes)), QString());
                save(changes, QStringLiteral("changes"), theme, language);
                changes.btnDoneAction();
            }
        }
    }
    // Checked once for all passes: a message box in any of them fails the test.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

} // namespace
