// Done, Apply and Cancel of the indicator settings window with a recording
// chart: what the chart gets and when, fresh copies at every Apply, what a
// Cancel keeps; the hide check box; and the templates applied to the page
// shown through the template store's interface.
#include <QPointer>
#include <QTimer>
#include "chart/screen/ChartRequestsAnswer.h"
#include "chart/ChartSettingWindowTestSupport.h"

namespace {

using Kind = ChartSettingPageKind;

QByteArray archiveOf(const platform::ObjectPtr &record)
{
    return record ? platform::KeyedArchiver::archivedDataWithRootObject(*record) : QByteArray();
}

class ChartSettingButtons : public ChartSettingWindowTest
{};

} // namespace

TEST_F(ChartSettingButtons, CancelWritesNothing)
{
    chart->stdType = ChartSettings::StdEMA;
    const auto sma = chart->smaSettings();
    const QByteArray before = archiveOf(chart);
    open();
    field("smaShortValue")->setText("8");
    click(overlayRow(1));
    window->cbIsHiddenAllTechnicalChart()->setChecked(true);
    window->pushBtnCancel();
    EXPECT_TRUE(receiver.applied.isEmpty());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(chart->smaSettings(), sma);
    EXPECT_EQ(archiveOf(chart), before);

    // The next window starts from fresh copies of the chart's records.
    open();
    EXPECT_EQ(field("smaShortValue")->text(), QString::number(sma->shortPeriod));
}

TEST_F(ChartSettingButtons, DoneWritesTheKindsShownAndClosesTheWindow)
{
    chart->stdType = ChartSettings::StdSMA | 4096;
    const auto sma = chart->smaSettings();
    const auto ema = chart->emaSettings();
    const auto sto = chart->stoSettings();
    open();
    window->pushBtnDone();
    ASSERT_EQ(receiver.applied.size(), 1);
    EXPECT_EQ(receiver.applied.first().settings, chart);
    EXPECT_EQ(chart->stdType, ChartSettings::StdSMA);
    // The SMA page was shown: a new record of the same content; the rest are the chart's own.
    EXPECT_NE(chart->smaSettings(), sma);
    EXPECT_EQ(archiveOf(chart->smaSettings()), archiveOf(sma));
    EXPECT_EQ(chart->emaSettings(), ema);
    EXPECT_EQ(chart->stoSettings(), sto);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

TEST_F(ChartSettingButtons, ApplyAgainAfterMoreEditsThenCancelKeepsTheLastApply)
{
    chart->techType2 = ChartSettings::TechRSI;
    open(technicalRow(2, 1)); // RSI of slot 2
    field("rsiShortValue")->setText("11");
    window->pushBtnApply();
    ASSERT_EQ(receiver.applied.size(), 1);
    EXPECT_EQ(receiver.applied.at(0).snapshot->rsiSettings2()->shortPeriod, 11);
    EXPECT_EQ(receiver.applied.at(0).snapshot->techType2, 2);
    const auto firstRecord = chart->rsiSettings2();

    field("rsiShortValue")->setText("12");
    click(technicalRow(2, 7)); // MACD chosen for slot 2
    window->pushBtnApply();
    ASSERT_EQ(receiver.applied.size(), 2);
    EXPECT_EQ(receiver.applied.at(1).snapshot->rsiSettings2()->shortPeriod, 12);
    EXPECT_EQ(receiver.applied.at(1).snapshot->techType2, ChartSettings::TechMACD);
    EXPECT_NE(chart->rsiSettings2(), firstRecord); // a fresh copy each time
    EXPECT_TRUE(window->isVisible());

    field("macdEMALongValue")->setText("30");
    box("cbIsHiddenAllTechnicalChart")->setChecked(true);
    window->pushBtnCancel();
    EXPECT_EQ(receiver.applied.size(), 2);
    EXPECT_EQ(chart->rsiSettings2()->shortPeriod, 12);
    EXPECT_EQ(chart->techType2, ChartSettings::TechMACD);
    EXPECT_EQ(chart->macdSettings2()->longEMA, 26);
    EXPECT_FALSE(chart->isHiddenAllTechnicalChart);
}

TEST_F(ChartSettingButtons, EachApplyHandsNewRecordsAsTheArchiveCarriesThem)
{
    QColor half(40, 80, 120);
    half.setAlphaF(0.5);
    chart->smaSettings()->shortColor = half;
    chart->envSettings()->PreCPeriod = 9; // not part of the envelope's archive
    open(overlayRow(5));
    window->pushBtnApply();
    const auto env1 = chart->envSettings();
    const auto sma1 = chart->smaSettings();
    window->pushBtnApply();
    EXPECT_NE(chart->envSettings(), env1);
    EXPECT_EQ(archiveOf(chart->envSettings()), archiveOf(env1));
    EXPECT_EQ(chart->smaSettings(), sma1); // the SMA page was never shown: not written
    EXPECT_DOUBLE_EQ(chart->envSettings()->PreCPeriod, ChartSettingsBoll::init()->PreCPeriod);

    select(overlayRow(0));
    window->pushBtnApply();
    EXPECT_DOUBLE_EQ(chart->smaSettings()->shortColor->alphaF(), 1.0);
}

TEST_F(ChartSettingButtons, PanesKeepTheirOwnRecords)
{
    chart->techType1 = ChartSettings::TechStochastics;
    chart->techType2 = ChartSettings::TechStochastics;
    open(technicalRow(1, 0));
    field("StoDValue")->setText("4");
    click(noneRow(1)); // slot 1 shows no pane, its records stay
    select(technicalRow(2, 0));
    EXPECT_EQ(field("StoDValue")->text(), QStringLiteral("3"));
    window->pushBtnDone();
    EXPECT_EQ(chart->techType1, 0);
    EXPECT_EQ(chart->techType2, ChartSettings::TechStochastics);
    EXPECT_EQ(chart->stoSettings()->dPeriod, 4);
    EXPECT_EQ(chart->stoSettings2()->dPeriod, 3);
}

TEST_F(ChartSettingButtons, TheHideCheckBox)
{
    for (bool before : {false, true}) {
        chart->isHiddenAllTechnicalChart = before;
        open();
        EXPECT_EQ(window->cbIsHiddenAllTechnicalChart()->isChecked(), before);
        window->cbIsHiddenAllTechnicalChart()->setChecked(!before);
        window->pushBtnDone();
        EXPECT_EQ(chart->isHiddenAllTechnicalChart, !before);
    }
}

TEST_F(ChartSettingButtons, WithoutATemplateStoreTheButtonIsOff)
{
    open();
    EXPECT_FALSE(window->btnApplyExistTemplate()->isEnabled());
    window->btnApplyExistTemplateClicked(); // nothing to open
    EXPECT_EQ(window->shownPage()->objectName(), QStringLiteral("smaNib"));
}

TEST_F(ChartSettingButtons, ATemplateReplacesTheCopyOfThePageShownOnly)
{
    FakeTemplates templates;
    templates.answer = ChartSettings::initDefautValueWithWhiteBG();
    templates.answer->rsiSettings3()->shortPeriod = 17;
    templates.answer->rsiSettings4()->shortPeriod = 18;
    templates.answer->smaSettings()->longPeriod = 99;
    templates.answer->techType3 = ChartSettings::TechMACD;
    const auto sma = chart->smaSettings();
    open();
    field("smaLongvalue")->setText("50"); // an overlay edit the template drops
    select(technicalRow(3, 1));
    EXPECT_TRUE(window->btnApplyExistTemplate()->isEnabled());
    QTest::mouseClick(window->btnApplyExistTemplate(), Qt::LeftButton);
    EXPECT_EQ(templates.choosers, 1);
    EXPECT_EQ(field("rsiShortValue")->text(), QStringLiteral("17"));
    EXPECT_EQ(copyOf<ChartSettingsRSI>(Kind::RSI, 3)->shortPeriod, 17);
    EXPECT_EQ(copyOf<ChartSettingsRSI>(Kind::RSI, 4)->shortPeriod, chart->rsiSettings4()->shortPeriod);
    EXPECT_TRUE(boolOfRow(noneRow(3))); // the choices stay
    EXPECT_EQ(window->pageView(Kind::SMA), nullptr);
    EXPECT_FALSE(ChartSettingRootWinCtrl::isTemplateApplied());
    EXPECT_TRUE(receiver.applied.isEmpty());

    window->pushBtnDone();
    EXPECT_EQ(chart->rsiSettings3()->shortPeriod, 17);
    EXPECT_EQ(chart->smaSettings(), sma); // its page was dropped: not written
    EXPECT_EQ(chart->techType3, 0);
}

TEST_F(ChartSettingButtons, ATemplateOnAnOverlayPageAndTheChoosersCancel)
{
    FakeTemplates templates;
    templates.answer = ChartSettings::initDefautValueWithBlackBG();
    templates.answer->hlSettings()->periodHBand = 77;
    chart->emaSettings()->shortPeriod = 6;
    open(overlayRow(9));
    const QPointer<ChartSettingPageView> before = window->pageView(Kind::HLBand);
    window->btnApplyExistTemplateClicked();
    EXPECT_TRUE(before.isNull()); // dropped, and built again
    EXPECT_NE(window->pageView(Kind::HLBand), nullptr);
    EXPECT_EQ(field("lblPeriodHBand")->text(), QStringLiteral("77"));
    // The next overlay copies the chart's record afresh.
    select(overlayRow(1));
    EXPECT_EQ(field("emaShortValue")->text(), QStringLiteral("6"));

    // A cancelled chooser shows the page again: a technical page from its copy.
    templates.answer.reset();
    select(technicalRow(1, 0));
    field("StoKValue")->setText("44");
    window->btnApplyExistTemplateClicked();
    EXPECT_EQ(field("StoKValue")->text(), QStringLiteral("9"));
    window->pushBtnDone();
    EXPECT_EQ(chart->hlSettings()->periodHBand, 77);
}

TEST_F(ChartSettingButtons, TheTemplateButtonLeavesAFieldBeingEmptiedEmptyAndItIsRefused)
{
    FakeTemplates templates;
    open(overlayRow(0));
    QLineEdit *shortPeriod = field("smaShortValue");
    type(shortPeriod, QString());
    window->btnApplyExistTemplateClicked(); // cancelled: the page is put back as it is
    EXPECT_EQ(shortPeriod->text(), QString());
    window->pushBtnDone();
    EXPECT_TRUE(receiver.applied.isEmpty());
    EXPECT_TRUE(window->rangeMessageLabel()->isVisible());
}

// The chart family's door, as a chart screen goes through it: the window runs
// modally on the chart's settings at the row asked for, the handler gets the
// settings at Apply and at Done, and the run ends with the window gone.
TEST_F(ChartSettingButtons, TheChartFamilyRunsTheWindowModallyOnTheChartsSettings)
{
    QList<platform::ObjectPtr> handed;
    auto handler = [&handed](const platform::ObjectPtr &settings) { handed.append(settings); };
    setChartRequests(&chartRequestsAnswer());

    // Not a chart's settings: nothing opens.
    chartRequests().openChartSettings(std::make_shared<ChartSettingsSMA>(), 2, nullptr, handler);
    EXPECT_TRUE(handed.isEmpty());

    chart->techType3 = ChartSettings::TechDMI;
    QPointer<ChartSettingRootWinCtrl> seen;
    qint32 selectedAtOpen = -1;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *shown = qobject_cast<ChartSettingRootWinCtrl *>(QApplication::activeModalWidget());
        if (!shown || !shown->isVisible())
            return;
        poll.stop();
        seen = shown;
        selectedAtOpen = shown->selectedRow();
        shown->findChild<QLineEdit *>(QStringLiteral("dmiTRValue"))->setText(QStringLiteral("20"));
        shown->pushBtnApply();
        shown->findChild<QLineEdit *>(QStringLiteral("dmiTRValue"))->setText(QStringLiteral("21"));
        shown->pushBtnDone();
    });
    poll.start();
    chartRequests().openChartSettings(chart, technicalRow(3, 4), nullptr, handler);
    setChartRequests(nullptr);

    EXPECT_EQ(selectedAtOpen, technicalRow(3, 4));
    ASSERT_EQ(handed.size(), 2);
    EXPECT_EQ(handed.at(0), chart);
    EXPECT_EQ(handed.at(1), chart);
    EXPECT_EQ(chart->dmiSettings3()->tr, 21);
    EXPECT_TRUE(seen.isNull()); // deleted when the run ended
}
