// The 76th line of a pair: under each deletion setting the pane deletes by
// itself ("the oldest line") or asks with the limit dialog, and never drops
// the new line without asking; the dialog's choices and what the pane
// deletes for each; the dialog's count fields and its OK.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include "ChartViewTestSupport.h"
#include "chart/screen/ChartRequestsAnswer.h"
#include "chart/tools/TrendlineLimitationDlg.h"
#include "core/settings/DeleteTrendlineSetting.h"
#include "core/settings/OrderSettings.h"
#include "mainwindow/api/ChartRequests.h"
#include "ui/widgets/RadioMatrix.h"

namespace {

const ChartTime kNewest = tokyo("2026.01.13.10.00.00");

// The limit dialog answered as scripted, counting its runs.
class ScriptedLimitDialog : public ChartRequests
{
public:
    ScriptedLimitDialog() { setChartRequests(this); }
    ~ScriptedLimitDialog() override { setChartRequests(nullptr); }
    TrendlineLimitation runTrendlineLimitationDlg(QWidget *, const QString &currencyText) override
    {
        asked.append(currencyText);
        return answer;
    }
    bool canRunTrendlineLimitationDlg() const override { return true; }
    TrendlineLimitation answer;
    QStringList asked;
};

// Line i of pair "1" has the price 1000 + i; the later in the list, the
// earlier its date; the last five are horizontal.
TrendlineData::TrendLines fullPair()
{
    TrendlineData::TrendLines lines;
    for (int i = 0; i < 75; ++i) {
        const bool horizontal = i >= 70;
        const MyPointStruct start{100000.0 - i * 100, 1000.0 + i, 0, 0, 0, -1};
        auto line = TrendLine::initWithStart(start, QColor(Qt::yellow),
                                             horizontal ? TrendLine::TypeHorizontal : TrendLine::TypeStraight,
                                             QStringLiteral("1"), 0, 1.0, 0, 60);
        line->pEnd = start;
        line->pEnd.date += 50;
        line->showAllInterval = true;
        lines.append(line);
    }
    for (int i = 0; i < 2; ++i) {
        auto other = TrendLine::initWithStart(MyPointStruct{1000.0, 500.0 + i, 0, 0, 0, -1}, QColor(Qt::red),
                                              TrendLine::TypeStraight, QStringLiteral("2"), 0, 1.0, 0, 60);
        other->pEnd = other->pStart;
        lines.append(other);
    }
    return lines;
}

// The prices of the shared list's lines of a pair, in list order (a new
// horizontal line shows as -1).
QList<int> pricesOf(const QString &pair)
{
    QList<int> prices;
    for (const auto &line : TrendlineData::getInstance()->listOfTrendLines())
        if (line->currency == OptionalText(pair))
            prices.append(line->pStart.price >= 1000 && line->pStart.price < 1075 ? int(line->pStart.price) : -1);
    return prices;
}

QList<int> range(int from, int to)
{
    QList<int> out;
    for (int i = from; i < to; ++i)
        out.append(1000 + i);
    return out;
}

} // namespace

class ChartTrendLineLimitTest : public ChartPaneTest
{
protected:
    static void setDeleteMethod(int method)
    {
        OrderSettings::getOrderSettings()->DeleteSetting()->deleteMethod = method;
    }
    // A click with the horizontal-line tool: the new line is whole at once.
    void clickHorizontalLine()
    {
        auto pane = makePane();
        ToolState tool;
        tool.pane = pane.get();
        pane->setTlDelegate(&tool);
        loadPane(*pane, makeBars(200, 150, 60, kNewest), 0, 50);
        tool.state->isOpen = true;
        tool.setTrendLineOption(TrendLine::TypeHorizontal);
        tool.handleToolDialogChanged();
        const ChartViewData &v = *pane->data();
        const QPointF p(v.slotCenter(20), v.view().yChart + 0.5 * v.view().hChart);
        sendMouse(*pane, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        sendMouse(*pane, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }
};

TEST_F(ChartTrendLineLimitTest, TheSeventySixthLineUnderEachDeletionSetting)
{
    using Limit = ChartRequests::TrendlineLimitation;
    struct Case
    {
        const char *name;
        int method;
        Limit answer;
        bool asks;
        QList<int> pairAfter; // -1: the new line
        int otherPairAfter;
    };
    const QList<int> all = range(0, 75);
    QList<int> oldestGone = range(1, 75);
    oldestGone.append(-1);
    QList<int> earliestDatedGone = range(0, 67);
    earliestDatedGone += range(70, 75);
    const Case cases[] = {
        {"the oldest line goes by itself", DeleteTrendlineSetting::DeletePast, {}, false, oldestGone, 2},
        {"ask, cancelled", DeleteTrendlineSetting::DeleteOld, {false, 0, 1}, true, all, 2},
        {"ask, all of the pair", DeleteTrendlineSetting::DeleteOld, {true, 0, 1}, true, {}, 2},
        {"ask, the first five", DeleteTrendlineSetting::DeleteOld, {true, 1, 5}, true, range(5, 75), 2},
        {"ask, the three dated earliest", DeleteTrendlineSetting::DeleteOld, {true, 2, 3}, true, earliestDatedGone, 2},
        {"delete nothing asks too", DeleteTrendlineSetting::DeleteNothing, {true, 3, 1}, true, all, 2},
        // A stored value out of range dropped the new line without a word.
        {"a stored 0 asks", 0, {true, 3, 1}, true, all, 2},
        {"a stored 7 asks", 7, {true, 1, 2}, true, range(2, 75), 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TrendlineData::getInstance()->setListOfTrendLines(fullPair());
        setDeleteMethod(c.method);
        ScriptedLimitDialog dialog;
        dialog.answer = c.answer;
        clickHorizontalLine();
        EXPECT_EQ(dialog.asked, c.asks ? QStringList{QStringLiteral("USD/JPY")} : QStringList{});
        EXPECT_EQ(pricesOf(QStringLiteral("1")), c.pairAfter);
        EXPECT_EQ(pricesOf(QStringLiteral("2")).size(), c.otherPairAfter);
    }
}

// Below the limit nothing is asked and the line is added.
TEST_F(ChartTrendLineLimitTest, BelowTheLimitTheLineIsAddedWithoutAsking)
{
    TrendlineData::TrendLines lines = fullPair();
    lines.removeFirst();
    TrendlineData::getInstance()->setListOfTrendLines(lines);
    setDeleteMethod(DeleteTrendlineSetting::DeleteOld);
    ScriptedLimitDialog dialog;
    clickHorizontalLine();
    EXPECT_TRUE(dialog.asked.isEmpty());
    EXPECT_EQ(pricesOf(QStringLiteral("1")).size(), 75);
    EXPECT_EQ(pricesOf(QStringLiteral("1")).last(), -1);
}

class TrendlineLimitationDlgTest : public ChartStoreTest
{};

TEST_F(TrendlineLimitationDlgTest, OpensOnNoneAndOkReportsIt)
{
    TrendlineLimitationDlg dialog(QStringLiteral("USD/JPY"));
    EXPECT_TRUE(dialog.windowTitle().startsWith(QStringLiteral("USD/JPY")));
    EXPECT_EQ(dialog.clearTypeRadioBtn()->selectedTag(), 3);
    EXPECT_FALSE(dialog.numClearFirstTF()->isEnabled());
    EXPECT_FALSE(dialog.numClearLastTF()->isEnabled());
    EXPECT_EQ(dialog.numClearFirstTF()->text(), QStringLiteral("1"));
    EXPECT_TRUE(dialog.OKBtn()->isEnabled());
    dialog.OKBtn()->click();
    EXPECT_TRUE(dialog.isOKPush());
    EXPECT_EQ(dialog.selectedRow(), 3);
}

TEST_F(TrendlineLimitationDlgTest, TheCountFieldsFollowTheOptionAndHoldAtMostSeventyFive)
{
    TrendlineLimitationDlg dialog(QStringLiteral("USD/JPY"));
    dialog.show();
    RadioMatrix *options = dialog.clearTypeRadioBtn();
    options->clickCell(options->cellWithTag(1));
    EXPECT_TRUE(dialog.numClearFirstTF()->isEnabled());
    EXPECT_FALSE(dialog.numClearLastTF()->isEnabled());

    QLineEdit *count = dialog.numClearFirstTF();
    const struct
    {
        const char *typed;
        const char *shown;
        bool ok;
    } typing[] = {{"120", "75", true}, {"07", "7", true}, {"0", "0", true}, {"", "", false}, {"a", "", false}};
    for (const auto &t : typing) {
        SCOPED_TRACE(t.typed);
        count->selectAll();
        QTest::keyClick(count, Qt::Key_Backspace);
        QTest::keyClicks(count, QString::fromLatin1(t.typed));
        EXPECT_EQ(count->text(), QString::fromLatin1(t.shown));
        EXPECT_EQ(dialog.OKBtn()->isEnabled(), t.ok);
    }
    // An empty count disables OK only while its option is chosen.
    options->clickCell(options->cellWithTag(0));
    EXPECT_TRUE(dialog.OKBtn()->isEnabled());
    options->clickCell(options->cellWithTag(1));
    EXPECT_FALSE(dialog.OKBtn()->isEnabled());

    // A count of 0 goes back to 1 and the dialog stays.
    QTest::keyClicks(count, QStringLiteral("0"));
    dialog.OKBtn()->click();
    EXPECT_FALSE(dialog.isOKPush());
    EXPECT_EQ(count->text(), QStringLiteral("1"));
    EXPECT_TRUE(dialog.isVisible());

    options->clickCell(options->cellWithTag(2));
    QLineEdit *last = dialog.numClearLastTF();
    last->selectAll();
    QTest::keyClicks(last, QStringLiteral("99"));
    dialog.OKBtn()->click();
    EXPECT_TRUE(dialog.isOKPush());
    EXPECT_EQ(dialog.selectedRow(), 2);
    EXPECT_EQ(dialog.clearNumber(), 75);
}

// Through the chart family's answer: the modal run ends on OK with the
// choice, and on the close box as on Cancel.
TEST_F(TrendlineLimitationDlgTest, TheAnswerRunsItModallyAndHandsOverTheChoice)
{
    QWidget chart;
    chart.resize(400, 300);
    chart.show();
    const auto answerWith = [](std::function<void(TrendlineLimitationDlg &)> act) {
        QTimer::singleShot(0, [act] {
            if (auto *dialog = qobject_cast<TrendlineLimitationDlg *>(QApplication::activeModalWidget()))
                act(*dialog);
        });
    };
    answerWith([](TrendlineLimitationDlg &d) {
        d.clearTypeRadioBtn()->clickCell(d.clearTypeRadioBtn()->cellWithTag(1));
        d.numClearFirstTF()->setText(QStringLiteral("4"));
        d.OKBtn()->click();
    });
    auto chosen = chartRequestsAnswer().runTrendlineLimitationDlg(&chart, QStringLiteral("USD/JPY"));
    EXPECT_TRUE(chosen.isOKPush);
    EXPECT_EQ(chosen.selectedRow, 1);
    EXPECT_EQ(chosen.clearNumber, 4);

    answerWith([](TrendlineLimitationDlg &d) { d.close(); });
    chosen = chartRequestsAnswer().runTrendlineLimitationDlg(&chart, QStringLiteral("USD/JPY"));
    EXPECT_FALSE(chosen.isOKPush);
}
