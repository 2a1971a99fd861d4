#pragma once
// The automatic settlement dialog: the setting on the trading service that
// settles every position of the account when the judged amount (the
// valuation, or the margin) reaches an upper limit or falls to a lower one,
// or at a date and time; each may also cancel the pending new orders, and
// the settlement by amount may include locked positions. The dialog shows
// the setting the client last received and writes a new one with one
// request (synchronously, the dialog hidden meanwhile): a success closes it
// with a box; a refusal shows the service's message and brings it back with
// the input as it was.
//
// One at a time (getInstance / isOpening), a floating window of the screen
// that opened it. The choice not to be warned again of locked positions
// lasts for the run and is stored when the settings are saved (saveSetting).
//
// GUI thread.
#include <QDialog>
#include <QPointer>
#include "positions/autosettle/WarningInclucdeLockPosotion.h"
#include "ui/dialogs/DialogDelegates.h"

class AlertDlgCtrl;
class CustomFocusTextField;
class CustomViewLikeNSBox;
class PopupDatePicker;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct AutoSettlementSettingSearchDto;

class AmountSpecifiedWinCtrl : public QDialog, public WarningIncludeLockPositionDelegate, public AlertDelegate
{
    Q_OBJECT
public:
    // The open dialog, made when there is none.
    static AmountSpecifiedWinCtrl *getInstance();
    static bool isOpening();
    // With true, a choice not to be warned again (this run) becomes the stored one.
    static void saveSetting(bool save);
    // An amount as the fields show it: digits and a leading "-" only, no
    // leading zeros, at most ten digits, grouped by ","; "-0" is "0".
    static QString validateUpperLowerAmount(const QString &text);
    static QString removeSeparator(const QString &text);

    ~AmountSpecifiedWinCtrl() override;

    // Floating over the screen's window, in front of it.
    void showOver(QWidget *parent);

    // ---- The request ----
    // The record the controls make (the repeat carried over from the
    // setting in force while the time settlement is on).
    AutoSettlementSettingSearchDto pullUpdateAutoSettingSearchDto() const;
    // Sends it and reports; answers whether the service took it.
    bool pullUpdateAutoSettingSearchDto(const AutoSettlementSettingSearchDto &dto);
    void clickOkBtn();
    void clickCancelBtn();
    // The OK button's state for the input.
    void validateOkBtn();
    void updateAutoSettlementSearchDto();

    // ---- Controls (tests) ----
    QRadioButton *judgementStandardCell(int tag) const;
    QCheckBox *upperCb() const { return m_upperCb; }
    QLineEdit *upperTf() const;
    QCheckBox *lowerCb() const { return m_lowerCb; }
    QLineEdit *lowerTf() const;
    QCheckBox *orderDeleteFlgCb() const { return m_orderDeleteFlgCb; }
    QCheckBox *includeLockPositionFlgCb() const { return m_includeLockPositionFlgCb; }
    QCheckBox *timeFlgCb() const { return m_timeFlgCb; }
    PopupDatePicker *datePicker() const { return m_datePicker; }
    QLineEdit *tfHour() const;
    QLineEdit *tfMinute() const;
    QCheckBox *timeDeleteCb() const { return m_timeDeleteCb; }
    QCheckBox *confirmCb() const { return m_confirmCb; }
    QPushButton *okBtn() const { return m_okBtn; }
    QPushButton *cancelBtn() const { return m_cancelBtn; }
    QLabel *tfTimeOrderRepeatInterval() const { return m_tfTimeOrderRepeatInterval; }
    QLabel *tfTimeOrderRepeatEndDate() const { return m_tfTimeOrderRepeatEndDate; }
    bool isOffWarningIncludeLockPosition() const { return m_isOffWarningIncludeLockPosition; }

    // ---- Delegates ----
    void didCloseWithOption(bool option, bool ignoreWarning) override;
    using AlertDelegate::actOkClickedOnAlertDlgCtrl;
    void actOkClickedOnAlertDlgCtrl() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    AmountSpecifiedWinCtrl();
    void buildViews();
    void setLanguage();
    void setColor();
    int selectedCriterion() const;
    void clickJudgementStandardRd();
    void clickUpperBtn();
    void clickLowerBtn();
    void clickIncludeLockPositionBtn();
    void clickTimeFlgBtn();
    void updateLblContent();
    void normaliseAmount(QLineEdit *field);
    void doBeforeFocus();
    void comeBack();

    QButtonGroup *m_judgementStandardRd = nullptr;
    QCheckBox *m_upperCb = nullptr;
    CustomFocusTextField *m_upperTf = nullptr;
    QLabel *m_upperLbl = nullptr;
    QLabel *m_upperYenLbl = nullptr;
    QCheckBox *m_lowerCb = nullptr;
    CustomFocusTextField *m_lowerTf = nullptr;
    QLabel *m_lowerLbl = nullptr;
    QLabel *m_lowerYenLbl = nullptr;
    QCheckBox *m_orderDeleteFlgCb = nullptr;
    QCheckBox *m_includeLockPositionFlgCb = nullptr;
    QLabel *m_includeLockDescriptionLbl = nullptr;
    QLabel *m_detailIncome = nullptr;
    QLabel *m_detailMargin = nullptr;
    QCheckBox *m_timeFlgCb = nullptr;
    PopupDatePicker *m_datePicker = nullptr;
    CustomFocusTextField *m_tfHour = nullptr;
    CustomFocusTextField *m_tfMinute = nullptr;
    QCheckBox *m_timeDeleteCb = nullptr;
    QLabel *m_tfTimeOrderRepeatInterval = nullptr;
    QLabel *m_tfTimeOrderRepeatEndDate = nullptr;
    QCheckBox *m_confirmCb = nullptr;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    CustomViewLikeNSBox *m_amountSpecifiedAllSettlementBox = nullptr;
    CustomViewLikeNSBox *m_dateTimeAllSettlementBox = nullptr;
    bool m_isOffWarningIncludeLockPosition = false;
    QPointer<AlertDlgCtrl> m_resultAlert;
};
