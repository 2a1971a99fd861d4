#pragma once
// The search-condition dialog of the histories: which history (dealings,
// orders or cash flows), the period (an explicit start and end, this month
// or today) and the filters of that history (pair, dealing type and side;
// or transfer type and subject). It writes the choice into a
// HistorySearchModel and hands the record to whoever opened it:
// - a new search (the menu's history search): the kind is chosen here; the
//   opener (the history family's answer) opens a new screen of the kind;
// - a re-search from an open history screen: the kind is fixed, the dialog
//   starts from a copy of the screen's record, and the screen takes the new
//   one. The screen's own record is never changed here.
// In a new search each kind remembers what was set for it while the dialog
// is open, so switching the kind back and forth restores it.
//
// Modal, GUI thread only; it sends no service request (its one lookup is the
// pair table, from a pair's text to its code).
#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <memory>

#include "core/settings/HistorySearchModel.h"
#include "ui/calendar/PopupDatePickerProtocol.h"
#include "ui/kit/WindowOrderedModal.h"

class PopupDatePicker;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimeEdit;

// Who is told of a decided condition: the history family's answer (a new
// search) or the screen (a re-search). Exactly one call per decide, on the
// GUI thread, before the dialog closes; the receiver keeps the record.
class HistorySearchDeligate
{
public:
    virtual ~HistorySearchDeligate() = default;
    virtual void openDealingHistoryDlg(const std::shared_ptr<HistorySearchModel> &model) { (void)model; }
    virtual void openOrderHistoryDlg(const std::shared_ptr<HistorySearchModel> &model) { (void)model; }
    virtual void openTransferHistoryDlg(const std::shared_ptr<HistorySearchModel> &model) { (void)model; }
};

class HistorySearchConditionInputDlgCtrl : public WindowOrderedModal, public PopupDatePickerProtocol
{
    Q_OBJECT
public:
    // searchType: the re-search of one kind, or a new search.
    enum SearchType { DealingReSearch = 0, OrderReSearch = 1, TransferReSearch = 2, NewSearch = 4 };
    // The kinds, as the new search's kind pop-up lists them.
    enum Kind { Dealing = 0, Order = 1, Transfer = 2 };

    explicit HistorySearchConditionInputDlgCtrl(QWidget *parent = nullptr);
    ~HistorySearchConditionInputDlgCtrl() override;

    void setDelegate(HistorySearchDeligate *delegate) { m_delegate = delegate; }
    void setDelegateSubWin(HistorySearchDeligate *delegate) { m_delegateSubWin = delegate; }

    // Runs the dialog modally over the parent; returns when it has closed.
    void showSearchHistoryAsNew(QWidget *parent);
    void showSearchHistoryFormDealingDlg(const std::shared_ptr<HistorySearchModel> &model, QWidget *parent);
    void showSearchHistoryFormOrderDlg(const std::shared_ptr<HistorySearchModel> &model, QWidget *parent);
    void showSearchHistoryFormTransferDlg(const std::shared_ptr<HistorySearchModel> &model, QWidget *parent);
    // What those do before the modal run: the record, the type and the
    // window's set-up (tests drive the dialog from here).
    void prepareAsNew();
    void prepareReSearch(SearchType type, const std::shared_ptr<HistorySearchModel> &model);

    // ---- Actions ----
    void btnDecice();
    void btnCancel();
    void popHistorySearch();
    void popDuration();
    void showPeriodInDateFields();
    void actCurrencyPair();
    void actDealingType();
    void actSellBuyType();
    void actTimeFrom();
    void actTimeTo();
    void actBtnDateFrom();
    void actBtnDateTo();
    void changeToolTip();
    void clickPopupDatePicker(const std::optional<QDateTime> &date, int trackId) override;

    // ---- State ----
    int searchType() const { return m_searchType; }
    bool isFromOldScreen() const { return m_isFromOldScreen; }
    const std::shared_ptr<HistorySearchModel> &historySearch() const { return m_historySearch; }
    const QStringList &currencyPairs() const { return m_currencyPairs; }
    const QStringList &currencyPairsOrigin() const { return m_currencyPairsOrigin; }
    // The kind in force (the fixed one of a re-search).
    Kind currentKind() const;
    QDateTime maximumDateToOfKind(Kind kind) const;
    // The period check refused the decide (the warning was shown).
    bool wasRefused() const { return m_refused; }

    // ---- Controls ----
    QComboBox *popSearchingHistory() const { return m_popSearchingHistory; }
    QComboBox *popDurationBox() const { return m_popDuration; }
    PopupDatePicker *dateFrom() const { return m_dateFrom; }
    PopupDatePicker *dateTo() const { return m_dateTo; }
    QTimeEdit *timeFrom() const { return m_timeFrom; }
    QTimeEdit *timeTo() const { return m_timeTo; }
    QLabel *lblCurrencyPair() const { return m_lblCurrencyPair; }
    QLabel *lblDealingType() const { return m_lblDealingType; }
    QLabel *lblSellBuyType() const { return m_lblSellBuyType; }
    QComboBox *popCurrencyPair() const { return m_popCurrencyPair; }
    QComboBox *popDealingType() const { return m_popDealingType; }
    QComboBox *popSellBuyType() const { return m_popSellBuyType; }
    QPushButton *btnDecide() const { return m_btnDecide; }
    QPushButton *btnCancelButton() const { return m_btnCancel; }

    // Selects the pair title in a re-search: a title no longer among the
    // user's pairs is listed second and selected.
    void selectPopupButtonCurrencyPairFromCode(const QString &title);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildWindow();
    void windowDidLoad();
    void setColorAndLanguageForTextAndOthers();
    void setNextKeyViewForPopupAndButton();
    void buildCurrencyPairs();
    void layoutFiltersForKind(Kind kind);
    void fillPopup(QComboBox *popup, const QStringList &titles);
    static bool selectTitle(QComboBox *popup, const QString &title);
    void enableDateTime();
    void disableDateTime();
    void setDateTimeEnabled(bool on);
    void saveDateTime(int kindIndex, int trackId);
    void restoreDatesOfKind(Kind kind);
    QHash<QString, QDateTime> &dictionaryOf(int kindIndex);
    static QString prefixOf(int kindIndex);
    void cashFlowTypeStringFromEnum(int index, HistorySearchModel &history);
    void cashFlowDivisionStringFromEnum(int index, HistorySearchModel &history);
    void selectRecordTitles();
    void close(bool decided);

    int m_searchType = NewSearch;
    std::shared_ptr<HistorySearchModel> m_historySearch;
    bool m_isFromOldScreen = false;
    bool m_loaded = false;
    bool m_refused = false;
    HistorySearchDeligate *m_delegate = nullptr;
    HistorySearchDeligate *m_delegateSubWin = nullptr;

    QStringList m_currencyPairs;
    QStringList m_currencyPairsOrigin;
    QDateTime m_maximumDateToDealing;
    QDateTime m_maximumDateToOrder;
    QDateTime m_maximumDateToTransfer;
    QDateTime m_maximumDateToDefault;

    // What each kind of a new search remembers.
    QHash<QString, QDateTime> m_dicDealing;
    QHash<QString, QDateTime> m_dicOrder;
    QHash<QString, QDateTime> m_dicTransfer;
    QString m_dealingCurrencyPair;
    QString m_stringDealingType;
    QString m_stringDealingTypeSellBuy;
    QString m_stringDealingDuration;
    QString m_stringOrderCurrencyPair;
    QString m_stringOrderSellBuy;
    QString m_stringOrderDuration;
    QString m_stringTransferType;
    QString m_stringTransferSubject;
    QString m_stringTransferDuration;

    QGroupBox *m_groupBox = nullptr;
    QLabel *m_lblSearchingHistory = nullptr;
    QComboBox *m_popSearchingHistory = nullptr;
    QLabel *m_lblDuration = nullptr;
    QComboBox *m_popDuration = nullptr;
    QLabel *m_lblFrom = nullptr;
    QLabel *m_lblTo = nullptr;
    PopupDatePicker *m_dateFrom = nullptr;
    PopupDatePicker *m_dateTo = nullptr;
    QTimeEdit *m_timeFrom = nullptr;
    QTimeEdit *m_timeTo = nullptr;
    QLabel *m_lblCurrencyPair = nullptr;
    QComboBox *m_popCurrencyPair = nullptr;
    QLabel *m_lblDealingType = nullptr;
    QComboBox *m_popDealingType = nullptr;
    QLabel *m_lblSellBuyType = nullptr;
    QComboBox *m_popSellBuyType = nullptr;
    QPushButton *m_btnDecide = nullptr;
    QPushButton *m_btnCancel = nullptr;
    bool m_closing = false;
};
