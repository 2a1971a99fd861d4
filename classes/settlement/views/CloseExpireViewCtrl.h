#pragma once
// How long a settlement order stays valid: until cancelled (3), for the day
// (1), until a date (8, the date area) or until a date and time (6, the time
// area). The normal and OCO pages and their change twins put it into their
// expiry area; the settlement window hands one instance from page to page,
// so the choice survives a change of page. It only holds the input: the
// pages read its controls. It tells its page when its height changes.
// GUI thread.
#include <QPointer>
#include "ui/calendar/PopupDatePickerProtocol.h"
#include "ui/kit/ViewController.h"

class CloseExpireViewDelegate;
class CustomFocusTextField;
class PopupDatePicker;
class QLabel;
class QLineEdit;
class RadioMatrix;

class CloseExpireViewCtrl : public ViewController, public PopupDatePickerProtocol
{
    Q_OBJECT
public:
    explicit CloseExpireViewCtrl(QWidget *parent = nullptr);
    ~CloseExpireViewCtrl() override;

    CloseExpireViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(CloseExpireViewDelegate *delegate) { m_delegate = delegate; }

    // Selects the code's cell (a code without one leaves the selection) and
    // shows the code's area.
    void setupViewWithExpireType(qint32 expireType);
    void selectRadioExpirationByTag(qint64 tag);
    // The radio group's action.
    void doSelectionRadioExpiration();
    // Links the sub-view's key chain to the next control; its last control.
    QWidget *setFocusControl(QWidget *nextView);
    // The selected code (-1 when none).
    int selectedTag() const;

    // ---- PopupDatePickerProtocol ----
    void clickPopupDatePicker(const std::optional<QDateTime> &date, int trackId) override;
    void dateChangedAtPopupDatePicker(PopupDatePicker *picker) override;

    // ---- Controls ----
    QWidget *expirationContainerView() const { return m_expirationContainerView; }
    QWidget *datePickerContainerView() const { return m_datePickerContainerView; }
    QWidget *timePickerContainerView() const { return m_timePickerContainerView; }
    RadioMatrix *radioExpiration() const { return m_radioExpiration; }
    PopupDatePicker *datePickerGTDD() const { return m_datePickerGTDD; }
    PopupDatePicker *timePickerGTD() const { return m_timePickerGTD; }
    CustomFocusTextField *tfDateHour() const { return m_tfDateHour; }
    CustomFocusTextField *tfDateMinute() const { return m_tfDateMinute; }
    CustomFocusTextField *tfTimeHour() const { return m_tfTimeHour; }
    CustomFocusTextField *tfTimeMinute() const { return m_tfTimeMinute; }
    QLabel *lblExpiration() const { return m_lblExpiration; }

protected:
    void loadView() override;
    void awakeFromNib() override;

private:
    void buildUIFirstLoad();
    void changeToolTip();

    CloseExpireViewDelegate *m_delegate = nullptr;
    QPointer<QWidget> m_nextView;

    QWidget *m_expirationContainerView = nullptr;
    QWidget *m_datePickerContainerView = nullptr;
    QWidget *m_timePickerContainerView = nullptr;
    QLabel *m_lblExpiration = nullptr;
    QLabel *m_lblHour = nullptr;
    QLabel *m_lblMinute = nullptr;
    QLabel *m_lblHour2 = nullptr;
    QLabel *m_lblMinute2 = nullptr;
    RadioMatrix *m_radioExpiration = nullptr;
    PopupDatePicker *m_datePickerGTDD = nullptr;
    CustomFocusTextField *m_tfDateHour = nullptr;
    CustomFocusTextField *m_tfDateMinute = nullptr;
    PopupDatePicker *m_timePickerGTD = nullptr;
    CustomFocusTextField *m_tfTimeHour = nullptr;
    CustomFocusTextField *m_tfTimeMinute = nullptr;
};
