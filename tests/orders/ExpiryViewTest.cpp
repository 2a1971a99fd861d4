// The expiry input: its height by the chosen kind, the dates bounded from
// the server's date, both pickers on one date, and filling from a leg or a
// saved date and time.
#include <QLineEdit>

#include "OrdersTestSupport.h"
#include "WebService/dto/DateTimeData.h"
#include "core/settings/OrderSettings.h"
#include "orders/inputs/ExpirationOrderViewCtrl.h"
#include "ui/widgets/CustomFocusTextField.h"
#include "ui/calendar/PopupDatePicker.h"
#include "ui/widgets/RadioMatrix.h"

using namespace orderstest;

namespace {

// Stands in for the view's owner: it keeps what each callback reports, in order, so a test can
// read the latest height and bounds or count the hour-and-minute requests.
struct RecordingExpiryHost : ExpirationOrderViewCtrlDelegate
{
    QList<int> heights;
    QList<QRect> bounds;
    int hourAndMinuteRequests = 0;
    // The height is read from the view during the call, so an entry matches the new height only if
    // the view resized itself before telling its owner.
    void resizeLayoutExpirationOrderViewCtrl(ExpirationOrderViewCtrl *view) override { heights.append(view->height()); }
    void viewBoundsDidChanged_ExpirationOrderViewCtrlDelegate(const QRect &rect) override { bounds.append(rect); }
    void loadHourAndMinute() override { ++hourAndMinuteRequests; }
    void makeFirstResponderWithObject(QWidget *) override {}
};

class ExpiryViewTest : public OrdersTest
{
protected:
    // The delegate is set before view() is called, so that anything reported from then on reaches
    // the host.
    void SetUp() override
    {
        OrdersTest::SetUp();
        view.setDelegate(&host);
        view.view();
    }
    static QDateTime day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }
    // Declared before the view that is given its address, so it is destroyed after the view and
    // outlives it.
    RecordingExpiryHost host;
    ExpirationOrderViewCtrl view;
};

} // namespace

TEST_F(ExpiryViewTest, StartsGoodTillCancelledAndGrowsWithThePicker)
{
    EXPECT_EQ(view.radioExpiration()->selectedTag(), 3);
    EXPECT_EQ(view.height(), ExpirationOrderViewCtrl::kRadioContainerHeight);
    struct Case
    {
        int tag;
        int height;
        bool datePicker;
        bool timePicker;
    };
    const int radio = ExpirationOrderViewCtrl::kRadioContainerHeight;
    const int picker = ExpirationOrderViewCtrl::kPickerContainerHeight;
    // One view runs through the rows in order: 8 to 6 swaps the pickers at the same height, 6 to 1
    // must give the picker's height back, and 1 to 3 stays at the radio height.
    const QList<Case> cases = {
        {8, radio + picker, true, false},
        {6, radio + picker, false, true},
        {1, radio, false, false},
        {3, radio, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        view.selectRadioExpirationByTag(c.tag);
        EXPECT_EQ(view.radioExpiration()->selectedTag(), c.tag);
        EXPECT_EQ(view.height(), c.height);
        // isHidden() reads the container's own flag; isVisible() would also need its ancestors to
        // be on screen.
        EXPECT_EQ(!view.datePickerContainerView()->isHidden(), c.datePicker);
        EXPECT_EQ(!view.timePickerContainerView()->isHidden(), c.timePicker);
        EXPECT_EQ(view.isShowTime(), c.tag == 6);
        // last() may not be called on an empty list, so the test stops here if no height was
        // reported.
        ASSERT_FALSE(host.heights.isEmpty());
        EXPECT_EQ(host.heights.last(), c.height);
        EXPECT_EQ(host.bounds.last(), QRect(0, 0, view.width(), c.height));
    }
}

TEST_F(ExpiryViewTest, TheDatesRunToOneHundredDaysAfterTheServersDate)
{
    EXPECT_EQ(ExpirationOrderViewCtrl::serverDate(), QDateTime(QDate(2026, 3, 12), QTime(10, 0)));
    // 8640000 seconds are 100 days of 86400, which leads from 12 March to 20 June 2026.
    EXPECT_EQ(ExpirationOrderViewCtrl::latestDate(), QDateTime(QDate(2026, 3, 12), QTime(10, 0)).addSecs(8640000));
}

TEST_F(ExpiryViewTest, FillingFromALeg)
{
    // An empty expiry kind: the settings' initial one.
    auto settings = std::make_shared<OrderSettings>(*OrderSettings::getOrderSettings());
    // 8 differs from the 3 the view starts with, so an untouched view can't pass.
    settings->orderInitial()->expiration = 8;
    InputMultiOrderDto leg = openingLeg(kUsdJpy, "2", "1", "1", "1", "");
    view.buildDataWith(leg, settings);
    EXPECT_EQ(view.radioExpiration()->selectedTag(), 8);

    leg.orderExpireType = QStringLiteral("8");
    leg.orderExpireDate = QStringLiteral("2026.03.20");
    view.buildDataWith(leg, settings);
    EXPECT_EQ(view.datePicker()->dateValue(), day(2026, 3, 20));
    EXPECT_EQ(view.timePicker()->dateValue(), day(2026, 3, 20));
    // Still zero after two fills, so the single request counted at the end comes from the
    // date-and-time fill alone.
    EXPECT_EQ(host.hourAndMinuteRequests, 0);

    // Date and time: the owner refills the hour and minute.
    leg.orderExpireType = QStringLiteral("6");
    leg.orderExpireDate = QStringLiteral("2026.03.23");
    view.buildDataWith(leg, settings);
    EXPECT_EQ(view.radioExpiration()->selectedTag(), 6);
    EXPECT_EQ(view.timePicker()->dateValue(), day(2026, 3, 23));
    EXPECT_EQ(host.hourAndMinuteRequests, 1);
}

TEST_F(ExpiryViewTest, APickedDateShowsInBothPickers)
{
    view.timePicker()->setDateValue(day(2026, 4, 1));
    // The handler is called by hand with the picker that changed, which tells it the date to copy.
    // The second half uses another date the other way round: copying from the time picker every
    // time would leave 1 April there and fail.
    view.dateChangedAtPopupDatePicker(view.timePicker());
    EXPECT_EQ(view.datePicker()->dateValue(), day(2026, 4, 1));
    view.datePicker()->setDateValue(day(2026, 4, 2));
    view.dateChangedAtPopupDatePicker(view.datePicker());
    EXPECT_EQ(view.timePicker()->dateValue(), day(2026, 4, 2));
}

TEST_F(ExpiryViewTest, ASavedDateAndTimeIsShownOnceThenCleared)
{
    struct Case
    {
        QString hour;
        QString minute;
        int tag;
    };
    // Either an hour or a minute is enough for kind 6; with both empty the date alone gives 8. The
    // view is reused, so in the second row the empty hour must replace the 9 left by the first.
    for (const Case &c : QList<Case>{{"9", "5", 6}, {"", "30", 6}, {"", "", 8}}) {
        SCOPED_TRACE(c.tag);
        // Built anew on each pass, because filling the view empties the object it is given.
        DateTimeData saved = DateTimeData::initWithDefault();
        saved.dateTimeSpecified = QStringLiteral("2026.03.18");
        saved.hourTimeSpecified = c.hour;
        saved.minuteTimeSpecified = c.minute;
        view.buildDataWithTimeSpecified(saved);
        EXPECT_EQ(view.radioExpiration()->selectedTag(), c.tag);
        EXPECT_EQ(view.datePicker()->dateValue(), day(2026, 3, 18));
        EXPECT_EQ(view.timePicker()->dateValue(), day(2026, 3, 18));
        if (c.tag == 6) {
            EXPECT_EQ(view.tfTimeHour()->text(), c.hour);
            EXPECT_EQ(view.tfTimeMinute()->text(), c.minute);
        }
        EXPECT_FALSE(saved.isHaveData());
        EXPECT_EQ(saved.dateTimeSpecified, OptionalText(QString()));
    }
}
