// The target-rate mails against the local trading service, opened as the
// menu opens them: a setting registered with the input window appears in
// the list, its expiry as the days left, and is cancelled again; Decide
// waits for every choice; a previous-day condition sends no price; a
// refusal keeps the window; a reply that is lost is not sent again and the
// list shows what the service holds.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeZone>
#include <gtest/gtest.h>

#include "AccountTestSupport.h"
#include "account/AccountListTable.h"
#include "account/AccountWindows.h"
#include "account/TargetMailSettingInputWinCtrl.h"
#include "account/TargetMailSettingListWinCtrl.h"
#include "core/LocalizedText.h"
#include "ui/calendar/PopupDatePicker.h"

using namespace accounttest;

namespace {

// Each of these strings serves to count the requests sent to one service call and to read back
// what they carried; the register one also aims the faults.
const QString kRegister = QStringLiteral("specifiedRateSettingService/confirmAndUpdate");
const QString kCancel = QStringLiteral("specifiedRateSettingService/cancelSetting");
const QString kList = QStringLiteral("specifiedRateSettingService/getSpecifiedRateSetting");

// The fixture keeps one list window open for the length of a test. Input windows are reached only
// through its Add button, so a registration runs the same way in every test.
class TargetMailSettingSimTest : public AccountSimTest<TargetMailSettingSimTest>
{
protected:
    void SetUp() override
    {
        AccountSimTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so without this check the
        // list would open on a session that never started.
        if (HasFatalFailure())
            return;
        list = std::make_unique<TargetMailSettingListWinCtrl>();
        list->show();
        // The first read of the list has to be over before a test starts, because the tests wait
        // for later reads by comparing against the reload count.
        ASSERT_TRUE(waitFor([this] { return list->reloads() == 1 && !list->isBusy(); }));
    }
    void TearDown() override
    {
        answers.clear();
        if (list) {
            ASSERT_TRUE(waitFor([this] { return !list->isBusy(); }));
            list->close();
        }
        // The list goes before the base class takes the session down.
        list.reset();
        AccountSimTest::TearDown();
    }
    // Registers one setting through the window; `after` runs once the
    // input window has taken its answer.
    void registerOne(const QString &price, std::function<void(TargetMailSettingInputWinCtrl *)> after)
    {
        // The answer is set before Add is clicked, and its work is put off to the event loop so
        // that the window can finish opening first. With d as the timer's context, nothing fires
        // once the window is gone.
        answers.on<TargetMailSettingInputWinCtrl>([price, after](TargetMailSettingInputWinCtrl *d) {
            QTimer::singleShot(0, d, [d, price, after] {
                fillTargetMailSetting(d, price);
                EXPECT_TRUE(d->btn_Decide()->isEnabled());
                d->btn_doDecideClick();
                auto poll = std::make_shared<std::function<void()>>();
                *poll = [d, after, poll] {
                    // The outcome counts as taken only when the request is over and no box is
                    // showing; until then this looks again every 10 ms.
                    if (d->isDeciding() || BoxWatcher::anyVisible()) {
                        QTimer::singleShot(10, d, *poll);
                        return;
                    }
                    after(d);
                    *poll = nullptr;
                };
                (*poll)();
            });
        });
        // Read before the click, so that a reload caused by this registration shows as a higher
        // count.
        const int reloads = list->reloads();
        list->btn_Add()->click();
        ASSERT_TRUE(waitFor([&] { return !list->isBusy() && answers.answered() > 0; }));
        // A window closed by OK must also be followed by a reload, or the caller would look at the
        // old rows. One closed otherwise, such as by Cancel after a refusal, need not bring a
        // reload, so none is waited for.
        ASSERT_TRUE(waitFor([&] {
            TargetMailSettingInputWinCtrl *input = list->targetMailSettingInputWin();
            return input && !input->isVisible() && !list->isBusy()
                && (list->reloads() > reloads || !input->isCloseByOK());
        }));
        answers.clear();
    }

    std::unique_ptr<TargetMailSettingListWinCtrl> list;
};

} // namespace

TEST_F(TargetMailSettingSimTest, ASettingRegisteredAppearsAndIsCancelledAgain)
{
    EXPECT_TRUE(list->dataList().isEmpty());
    EXPECT_TRUE(list->lbl_ScreenMessage()->text().contains(QStringLiteral("10")));
    EXPECT_TRUE(list->btn_Add()->isEnabled());
    EXPECT_FALSE(list->btn_Cancel()->isEnabled());

    registerOne(QStringLiteral("150.123"), [](TargetMailSettingInputWinCtrl *d) { EXPECT_TRUE(d->isCloseByOK()); });
    ASSERT_EQ(session.countOf(kRegister), 1);
    const QJsonObject dto = inner(session.requestsTo(kRegister).at(0), "specifiedRateSettingDto");
    EXPECT_EQ(dto.value(QStringLiteral("settingPrice")).toString(), QStringLiteral("150.123"));
    EXPECT_EQ(dto.value(QStringLiteral("triggerCondition")).toString(), QStringLiteral("1"));
    EXPECT_EQ(dto.value(QStringLiteral("mailAddress")).toString(), QStringLiteral("demo01@example.com"));
    EXPECT_EQ(dto.value(QStringLiteral("expireDate")).toString(),
              QDate::currentDate().addDays(5).toString(QStringLiteral("yyyy.MM.dd")));
    ASSERT_EQ(boxes.boxes().size(), 1);
    // The box is given 9, one less than the 10 that the screen message contains while the list is
    // empty.
    EXPECT_EQ(boxes.boxes().at(0).message, localizedString(QStringLiteral("TMI_Alert_Text")).arg(9));
    EXPECT_TRUE(boxes.boxes().at(0).informationIcon) << "a success";
    ASSERT_EQ(list->dataList().size(), 1);
    EXPECT_EQ(list->dataList().at(0).symbolCode, OptionalText(QStringLiteral("USD/JPY")));
    // The expiry as the days left from the service's today (Tokyo), not the
    // year of the date that was sent.
    const QDate serviceToday = QDateTime::currentDateTime().toTimeZone(QTimeZone("Asia/Tokyo")).date();
    const qint64 daysLeft = serviceToday.daysTo(QDate::currentDate().addDays(5));
    // The expiry is counted from the machine's date but the days from Tokyo's, and the two can
    // differ by one. At 20:00 UTC on 1 March it is already 2 March in Tokyo, so an expiry of 6
    // March is 4 days off; a machine a day ahead of Tokyo gives 6.
    ASSERT_TRUE(daysLeft == 4 || daysLeft == 5 || daysLeft == 6) << daysLeft;
    const int expiryColumn = list->table_TargetMailSettingList()->columnOf(QStringLiteral("expireDate"));
    EXPECT_EQ(list->table_TargetMailSettingList()->model()->index(0, expiryColumn).data().toString(),
              localizedString(QStringLiteral("TMS_Expire_Days")).arg(daysLeft));

    // The previous day's high: no price.
    registerOne(QString(), [](TargetMailSettingInputWinCtrl *) {});
    // Index 1 is the second registration of the session. toString also gives an empty string for a
    // missing value, so this holds whether the price is left out or sent empty.
    EXPECT_EQ(inner(session.requestsTo(kRegister).at(1), "specifiedRateSettingDto")
                  .value(QStringLiteral("settingPrice"))
                  .toString(),
              QString());
    EXPECT_EQ(inner(session.requestsTo(kRegister).at(1), "specifiedRateSettingDto")
                  .value(QStringLiteral("triggerCondition"))
                  .toString(),
              QStringLiteral("3"));
    ASSERT_EQ(list->dataList().size(), 2);

    // Cancel the newest.
    boxes.clear();
    list->table_TargetMailSettingList()->selectRow(0);
    ASSERT_TRUE(list->btn_Cancel()->isEnabled());
    // Taken before the click, since the reload that follows the cancellation removes this row.
    const QString id = textOrEmpty(list->dataList().at(0).settingId);
    const int reloads = list->reloads();
    list->btn_Cancel()->click();
    ASSERT_TRUE(waitFor([&] { return list->reloads() > reloads && !list->isBusy(); }));
    ASSERT_EQ(session.countOf(kCancel), 1);
    EXPECT_EQ(inner(session.requestsTo(kCancel).at(0), "specifiedRateSettingDto")
                  .value(QStringLiteral("settingId"))
                  .toString(),
              id);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().at(0).message, localizedString(QStringLiteral("TMS_Alert_Content")));
    EXPECT_TRUE(boxes.boxes().at(0).informationIcon) << "a success";
    EXPECT_EQ(list->dataList().size(), 1);
}

TEST_F(TargetMailSettingSimTest, ARefusalKeepsTheWindowAndALostReplyIsNotSentAgain)
{
    session.fault(kRegister, QStringLiteral("result"), QStringLiteral("WCDA_RATEMAIL_0001"), 1,
                  QStringLiteral("bad setting"));
    registerOne(QStringLiteral("150.5"), [](TargetMailSettingInputWinCtrl *d) {
        EXPECT_TRUE(d->isVisible()) << "a refusal keeps the window";
        EXPECT_EQ(d->textField_LimitOrderPrice()->text(), QStringLiteral("150.5")) << "the entries stay";
        EXPECT_TRUE(d->btn_Cancel()->isEnabled());
        // registerOne waits for the window to disappear, and after a refusal only this closes it.
        d->btn_doCancelClick();
    });
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().at(0).message, QStringLiteral("bad setting"));
    EXPECT_FALSE(boxes.boxes().at(0).informationIcon);

    boxes.clear();
    session.fault(kRegister, QStringLiteral("lost"));
    // Earlier reads of the list are counted too, so only a rise above this number shows a new one.
    const int lists = session.countOf(kList);
    registerOne(QStringLiteral("151"), [](TargetMailSettingInputWinCtrl *d) { EXPECT_FALSE(d->isVisible()); });
    // One request was refused and one lost its reply, which makes 2; a resend would make 3.
    EXPECT_EQ(session.countOf(kRegister), 2) << "never sent twice";
    EXPECT_GT(session.countOf(kList), lists) << "the list read again";
    // The refused 150.5 was not stored, so the single row is the 151 whose reply was lost.
    EXPECT_EQ(list->dataList().size(), 1) << "it went through";
    EXPECT_TRUE(boxes.boxes().isEmpty());
}
