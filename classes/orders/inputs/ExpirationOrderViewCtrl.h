#pragma once
// The expiry of a pending order: a radio of four kinds and, under it, a date
// picker (until a date) or a date picker with hour and minute fields (until
// a date and time). The dates are bounded to 100 days from the server's
// date; both pickers keep the same date. The sub-view grows and shrinks with
// the shown picker and tells its owner, which re-lays its page out.
//
// Radio tags are the codes sent as orderExpireType:
//   column 0 tag 3 "ORD_Expiration_GTC"              good till cancelled
//   column 1 tag 1 "ORD_Expiration_Day"              the day
//   column 2 tag 8 "ORD_Expiration_Specified_date"   until a date (date picker)
//   column 3 tag 6 "ORD_Specify_time"                until a date and time
// GUI thread.
#include <QDateTime>
#include <QRect>
#include <memory>
#include <optional>
#include "ui/calendar/PopupDatePickerProtocol.h"
#include "ui/kit/ViewController.h"

class CustomFocusTextField;
class ExpirationOrderViewCtrl;
class OrderSettings;
class PopupDatePicker;
class QLabel;
class QLineEdit;
class RadioMatrix;
struct DateTimeData;
struct InputOrderDto;

class ExpirationOrderViewCtrlDelegate
{
public:
    virtual ~ExpirationOrderViewCtrlDelegate() = default;
    // The sub-view's height changed.
    virtual void resizeLayoutExpirationOrderViewCtrl(ExpirationOrderViewCtrl *viewCtrl) = 0;
    // Its new bounds (0, 0, width, height), after the first.
    virtual void viewBoundsDidChanged_ExpirationOrderViewCtrlDelegate(const QRect &bounds) = 0;
    // The owner fills the hour and minute fields (tag 6) from its memory.
    virtual void loadHourAndMinute() = 0;
    // The owner moves the keyboard focus on from the control.
    virtual void makeFirstResponderWithObject(QWidget *object) = 0;
};

class ExpirationOrderViewCtrl : public ViewController, public PopupDatePickerProtocol
{
    Q_OBJECT
public:
    static constexpr int kExpireDay = 1;
    static constexpr int kExpireGoodTillCancelled = 3;
    static constexpr int kExpireDateTime = 6;
    static constexpr int kExpireDate = 8;
    // Fixed heights of the radio row and of each picker row.
    static constexpr int kRadioContainerHeight = 26;
    static constexpr int kPickerContainerHeight = 28;

    explicit ExpirationOrderViewCtrl(QWidget *parent = nullptr);
    ~ExpirationOrderViewCtrl() override;

    ExpirationOrderViewCtrlDelegate *delegate() const { return m_delegate; }
    void setDelegate(ExpirationOrderViewCtrlDelegate *delegate) { m_delegate = delegate; }

    // ---- Controls ----
    QWidget *expirationContainerView() const { return m_expirationContainerView; }
    QWidget *datePickerContainerView() const { return m_datePickerContainerView; }
    QWidget *timePickerContainerView() const { return m_timePickerContainerView; }
    RadioMatrix *radioExpiration() const { return m_radioExpiration; }
    QLabel *lblExpiration() const { return m_lblExpiration; }
    PopupDatePicker *datePicker() const { return m_datePicker; }
    PopupDatePicker *timePicker() const { return m_timePicker; }
    // Grey fields beside the date picker, not read by the pages.
    QLineEdit *tfDateHour() const { return m_tfDateHour; }
    QLineEdit *tfDateMinute() const { return m_tfDateMinute; }
    QLabel *lblHour() const { return m_lblHour; }
    QLabel *lblMinute() const { return m_lblMinute; }
    CustomFocusTextField *tfTimeHour() const { return m_tfTimeHour; }
    CustomFocusTextField *tfTimeMinute() const { return m_tfTimeMinute; }
    QLabel *lblHour2() const { return m_lblHour2; }
    QLabel *lblMinute2() const { return m_lblMinute2; }

    // ---- Operations ----
    // Shows the expiry of a leg: its orderExpireType (empty: the settings'
    // initial expiry; null settings: the shared ones) and, for 6 and 8, its date.
    void buildDataWith(const InputOrderDto &dto, const std::shared_ptr<OrderSettings> &orderSettings);
    // Shows a saved date and time once, then clears the record.
    void buildDataWithTimeSpecified(DateTimeData &dateTimeData);
    // Selects the kind and lays the sub-view out (1, 3, 6 or 8).
    void selectRadioExpirationByTag(int tag);
    bool isShowTime() const;
    void doSelectionRadioExpiration(RadioMatrix *radio);
    void controlTextDidChange(QLineEdit *field);
    void changeToolTip();
    // The server date and the latest date the pickers offer (+100 days).
    static std::optional<QDateTime> serverDate();
    static std::optional<QDateTime> latestDate();

    // From either picker.
    void clickPopupDatePicker(const std::optional<QDateTime> &date, int trackId) override;
    void dateChangedAtPopupDatePicker(PopupDatePicker *picker) override;

protected:
    void loadView() override;
    void awakeFromNib() override;

private:
    void layOut(int tag);

    ExpirationOrderViewCtrlDelegate *m_delegate = nullptr;
    QWidget *m_expirationContainerView = nullptr;
    QWidget *m_datePickerContainerView = nullptr;
    QWidget *m_timePickerContainerView = nullptr;
    RadioMatrix *m_radioExpiration = nullptr;
    QLabel *m_lblExpiration = nullptr;
    PopupDatePicker *m_datePicker = nullptr;
    PopupDatePicker *m_timePicker = nullptr;
    QLineEdit *m_tfDateHour = nullptr;
    QLineEdit *m_tfDateMinute = nullptr;
    QLabel *m_lblHour = nullptr;
    QLabel *m_lblMinute = nullptr;
    CustomFocusTextField *m_tfTimeHour = nullptr;
    CustomFocusTextField *m_tfTimeMinute = nullptr;
    QLabel *m_lblHour2 = nullptr;
    QLabel *m_lblMinute2 = nullptr;
};
