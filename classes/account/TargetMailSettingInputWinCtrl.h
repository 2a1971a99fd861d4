#pragma once
// The registration of one target-rate mail: the pair, the address, what
// the pair's bid is compared with (a price of the customer's own, the
// previous day's high or low), the direction (at or above, at or below),
// the price (in the pair's decimals, with a stepper from the current bid)
// and an expiry date up to 29 days ahead. Decide is enabled only when
// everything is chosen (and a price of the customer's own is more than 0);
// it sends "specifiedRateSettingService/confirmAndUpdate" on a worker while
// the window is locked. Success tells how many more may be registered and
// closes the window; a refusal shows the service's message and the window
// stays; a reply that is lost is not sent again: the window closes and the
// list is read again. isCloseByOK tells the list to read itself again.
//
// GUI thread.
#include <QStringList>
#include <optional>

#include "WebService/NSCustomResult.h"
#include "account/AccountDialog.h"
#include "ui/calendar/PopupDatePickerProtocol.h"

class ArrowStepper;
class PopupDatePicker;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;
class ValidateWithCustomeFormat;

class TargetMailSettingInputWinCtrl : public AccountDialog, public PopupDatePickerProtocol
{
    Q_OBJECT
public:
    // `today`: the local clock's date (tests give another).
    explicit TargetMailSettingInputWinCtrl(const QDate &today = QDate::currentDate(), QWidget *parent = nullptr);

    void setArrayMailAddress(const QStringList &addresses) { m_arrayMailAddress = addresses; }
    void setDataListCount(const QString &count) { m_dataListCount = count; }
    bool isCloseByOK() const { return m_isCloseByOK; }

    // ---- Actions ----
    void popUp_Currency_doActionChange();
    void radio_doCheck(QRadioButton *button);
    void stepper_doClick();
    void btn_doDecideClick();
    void btn_doCancelClick() { closeWindow(); }
    void clickPopupDatePicker(const std::optional<QDateTime> &date, int trackId) override;

    // The trigger code (1 to 6) of the choices: own price, high, low by
    // `kind` 0, 1, 2; at or above for `above`.
    static int triggerCondition(int kind, bool above);
    // The price pattern for a pair of d decimals.
    static QString pricePattern(int decimals);

    bool isDeciding() const { return m_deciding; }
    const QString &bidRateString() const { return m_bidRateString; }
    double incrementValue() const { return m_incrementValue; }

    QComboBox *popUp_Currency() const { return m_popUpCurrency; }
    QComboBox *popUp_MailAddress() const { return m_popUpMailAddress; }
    QRadioButton *radio_LimitOrderPrice() const { return m_radioLimit; }
    QRadioButton *radio_HighPreviousPrice() const { return m_radioHigh; }
    QRadioButton *radio_LowPreviousPrice() const { return m_radioLow; }
    QRadioButton *radio_IfAsAbove() const { return m_radioAbove; }
    QRadioButton *radio_IfAsBelow() const { return m_radioBelow; }
    QLineEdit *textField_LimitOrderPrice() const { return m_price; }
    ArrowStepper *stepper_LimitOrderPrice() const { return m_stepper; }
    PopupDatePicker *datePicker() const { return m_datePicker; }
    QPushButton *btn_Decide() const { return m_btnDecide; }
    QPushButton *btn_Cancel() const { return m_btnCancel; }

protected:
    void windowDidLoad() override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Reply;
    void setDiginumberForTextFiledAndStepper(int decimals, const QString &bidRateString);
    void setBidRateDouble(double value);
    void setBidRateString(const QString &text);
    void step(int direction);
    void isButtonDecideEnable();
    void updateGUI(const Reply &reply);
    QString findBidFromCurrencyPair(const QString &pairText) const;

    QDate m_today;
    QStringList m_arrayMailAddress;
    QString m_dataListCount;
    bool m_isCloseByOK = false;
    bool m_deciding = false;
    QString m_bidRateString;
    double m_bidRateDouble = 0;
    double m_incrementValue = 0.01;
    int m_intDigit = 8;
    int m_decimals = 2;
    QString m_stringCurrPairSelected;
    NSCustomResult m_customResult;

    ValidateWithCustomeFormat *m_validateTraiMargin = nullptr;
    QComboBox *m_popUpCurrency = nullptr;
    QComboBox *m_popUpMailAddress = nullptr;
    QButtonGroup *m_kinds = nullptr;
    QButtonGroup *m_directions = nullptr;
    QRadioButton *m_radioLimit = nullptr;
    QRadioButton *m_radioHigh = nullptr;
    QRadioButton *m_radioLow = nullptr;
    QRadioButton *m_radioAbove = nullptr;
    QRadioButton *m_radioBelow = nullptr;
    QLineEdit *m_price = nullptr;
    ArrowStepper *m_stepper = nullptr;
    PopupDatePicker *m_datePicker = nullptr;
    QPushButton *m_btnDecide = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
